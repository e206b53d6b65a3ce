"""The world's simple effects (covers, shadow, auras, light column, explosion, ghost) and particles."""
import math

from svglib import Doc, R, blob, circle, ellipse, f, light_of, mix, outline_of, poly, rect, rrect, smooth, star

from items import coin_art, gem_art


def cover(name, colour, opacity):
    """A screen-wide cover: one plain rect, rasterized tiny (it is one colour)."""
    d = Doc(2400, 2000, raster=0.01)
    d.path(rect(0, 0, 2400, 2000), colour, op=opacity)
    d.write('effects/%s.svg' % name)


def shadow():
    d = Doc(160, 40, raster=0.5)
    g = d.radial([(0, '#000000', 0.25), (0.55, '#000000', 0.25), (1, '#000000', 0)])
    d.path(ellipse(80, 20, 80, 20), g)
    d.write('effects/fx_shadow.svg')


def red_aura():
    d = Doc(260, 400, raster=0.5)
    g = d.radial([(0, '#FF7A5A', 0.12), (0.45, '#FF3B30', 0.4), (0.75, '#FF2020', 0.32), (1, '#FF2020', 0)])
    d.path(ellipse(130, 200, 130, 200), g)
    g2 = d.radial([(0, '#FFB09A', 0.3), (1, '#FF3B30', 0)])
    d.path(ellipse(130, 250, 80, 130), g2)
    d.write('effects/fx_red_aura.svg')


def red_line():
    d = Doc(24, 600, raster=1)
    glow = d.radial([(0, '#FF4040', 0.9), (0.6, '#FF2020', 0.5), (1, '#FF2020', 0)])
    d.path(rect(0, 0, 24, 600), glow)
    core = d.linear([(0, '#FFE0E0', 0), (0.12, '#FFE0E0', 1), (0.88, '#FFE0E0', 1), (1, '#FFE0E0', 0)])
    d.path(rect(10, 20, 4, 560), core)
    d.write('effects/fx_red_line.svg')


def revival_light():
    d = Doc(260, 900, raster=0.5)
    outer = d.radial([(0, '#FFFFE0', 0.5), (0.6, '#FFF4B0', 0.25), (1, '#FFF4B0', 0)])
    d.path(rect(0, 0, 260, 900), outer)
    # Radial gradients on rects twice the picture's height, centred on the ground: they fade sideways
    # and upward at once.
    wide = d.radial([(0, '#FFFFD8', 0.75), (0.5, '#FFF4B0', 0.4), (1, '#FFF4B0', 0)], cx=0.5, cy=1, r=0.5)
    d.path(rect(20, -940, 220, 1800), wide)
    core = d.radial([(0, '#FFFFFF', 1), (0.45, '#FFFFF0', 0.8), (1, '#FFFFE0', 0)], cx=0.5, cy=1, r=0.5)
    d.path(rect(88, -940, 84, 1800), core)
    # A pool of light on the ground and a few motes rising.
    pool = d.radial([(0, '#FFFFFF', 0.9), (0.5, '#FFF4B0', 0.5), (1, '#FFF4B0', 0)])
    d.path(ellipse(130, 860, 120, 34), pool)
    rng = R(91)
    for _ in range(14):
        x, y = rng.uniform(70, 190), rng.uniform(120, 820)
        r = rng.uniform(3, 7)
        d.path(star(x, y, r * 1.8, r * 0.45, 4, 0), '#FFFFFF', op=rng.uniform(0.6, 1))
    d.write('effects/fx_revival_light.svg')


def burst(cx, cy, r_out, r_in, n, rng, jitter=0.18):
    p = []
    for i in range(2 * n):
        a = 2 * math.pi * i / (2 * n) + rng.uniform(-0.05, 0.05)
        r = (r_out if i % 2 == 0 else r_in) * (1 + rng.uniform(-jitter, jitter))
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return smooth(p, True, 0.35)


def explosion():
    rng = R(92)
    d = Doc(900, 900, raster=0.8)
    c = 450
    # Smoke puffs round the rim.
    for k in range(14):
        a = 2 * math.pi * k / 14 + rng.uniform(-0.1, 0.1)
        r = rng.uniform(300, 360)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        pr = rng.uniform(60, 90)
        d.path(circle(x, y, pr), '#8A7A70', stroke='#5A4A44', sw=4, op=0.85)
        d.path(circle(x - pr * 0.25, y - pr * 0.3, pr * 0.55), '#B0A298', op=0.8)
    glow = d.radial([(0, '#FFF6C8', 0.9), (0.5, '#FFB347', 0.5), (1, '#FF8C2E', 0)])
    d.path(circle(c, c, 440), glow)
    layers = [(360, 250, '#FF6A2A', '#B8320E'), (280, 190, '#FF9F2E', '#C4501A'), (200, 130, '#FFD24A', '#D98A1E'),
              (110, 70, '#FFF6C8', '#FFD24A')]
    for (ro, ri, col, ol) in layers:
        p = burst(c, c, ro, ri, 11, rng)
        d.path(p, col, stroke=ol, sw=6)
    # Hot debris flying out.
    for k in range(12):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(330, 420)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        s = rng.uniform(12, 22)
        d.path(star(x, y, s * 1.5, s * 0.5, 4, math.degrees(a)), '#FFE27A', stroke='#D98A1E', sw=3)
    d.write('effects/fx_explosion.svg')


def ghost():
    d = Doc(200, 320)
    glow = d.radial([(0, '#E0E8FF', 0.55), (1, '#E0E8FF', 0)])
    d.path(ellipse(100, 170, 100, 150), glow)
    body = ('M40,140 C40,60 160,60 160,140 L162,262 C150,250 140,282 124,270 C112,262 108,292 94,280 '
            'C82,270 74,296 60,278 C50,266 44,280 38,266 Z')
    d.add('<g opacity="0.88">')
    g = d.linear([(0, '#FFFFFF'), (0.6, '#EEF2FF'), (1, '#C9D3F4')])
    d.path(body, g, stroke='#8E9AD0', sw=3.5)
    cid = d.clip(body)
    d.add('<g clip-path="%s"><path d="%s" fill="#B6C2EC" opacity="0.6" transform="translate(22 6)"/></g>' % (
        cid, ellipse(130, 180, 40, 120)))
    # Little arms.
    for (x, s) in ((40, -1), (160, 1)):
        d.path('M%s,170 c%s,0 %s,26 %s,30 c%s,4 %s,-4 %s,-8 Z' % (f(x), f(s * 18), f(s * 22), f(s * 14), f(-s * 4),
                                                                 f(-s * 10), f(-s * 14)), '#F4F6FF', stroke='#8E9AD0',
               sw=3)
    # Face: big eyes with highlights, a small open mouth, cheeks.
    for ex in (76, 124):
        d.path(ellipse(ex, 132, 13, 17), '#34365E')
        d.path(circle(ex - 4, 125, 5), '#FFFFFF')
        d.path(circle(ex + 4, 139, 2.4), '#FFFFFF')
    d.path(ellipse(100, 166, 9, 7), '#34365E')
    d.path(ellipse(100, 169, 5, 3), '#FF8FB0')
    d.path(ellipse(62, 156, 9, 5) + ' ' + ellipse(138, 156, 9, 5), '#FFB3C8', op=0.7)
    d.path('M62,94 q14,-20 34,-22', stroke='#FFFFFF', sw=6)
    d.add('</g>')
    d.write('effects/fx_ghost.svg')


# ---------------------------------------------------------------- particles

def spark():
    d = Doc(24, 24, raster=2)
    g = d.radial([(0, '#FFFFFF', 1), (0.3, '#FFF8B0', 0.95), (0.6, '#FFF080', 0.5), (1, '#FFE040', 0)])
    d.path(circle(12, 12, 12), g)
    d.path(star(12, 12, 10, 1.6, 4, 0), '#FFFFFF', op=0.9)
    d.write('effects/particle_spark.svg')


def star_p():
    d = Doc(40, 40, raster=2)
    g = d.radial([(0, '#FFFFFF', 0.6), (1, '#FFFFFF', 0)])
    d.path(circle(20, 20, 20), g)
    d.path(star(20, 21, 15, 6.6), '#FFFFFF', stroke='#FFE9A0', sw=2)
    d.path(star(18.5, 19, 6, 2.6), '#FFFFFF')
    d.write('effects/particle_star.svg')


def smoke():
    rng = R(93)
    d = Doc(60, 60, raster=1.5)
    for (x, y, r, op) in ((24, 34, 18, 0.55), (38, 30, 16, 0.5), (30, 22, 15, 0.6)):
        g = d.radial([(0, '#C8C8C8', op), (0.7, '#A0A0A0', op * 0.7), (1, '#909090', 0)])
        d.path(circle(x, y, r + 8), g)
    d.path(circle(26, 24, 10), '#FFFFFF', op=0.12)
    d.write('effects/particle_smoke.svg')


def coin_p():
    d = Doc(30, 30, raster=2)
    coin_art(d, 14.5, 14.5, 12, sw=2)
    d.write('effects/particle_coin.svg')


def blood():
    d = Doc(24, 24, raster=2)
    drop = 'M12,2 C15,8 20,12 20,16 A8,8 0 0 1 4,16 C4,12 9,8 12,2 Z'
    d.path(drop, '#D0202E', stroke='#6A0A14', sw=2)
    d.path('M16,14 A5,5 0 0 1 11,20', stroke='#9A101E', sw=2.4)
    d.path(ellipse(9, 14, 2, 3), '#FFB0B8')
    d.write('effects/particle_blood.svg')


def leaf():
    d = Doc(30, 16, raster=2)
    p = 'M2,8 C8,0 22,0 28,8 C22,16 8,16 2,8 Z'
    d.path(p, '#60C040', stroke='#2C6A2A', sw=1.6)
    d.path('M2,8 C8,16 22,16 28,8 Z', '#3E8C3A', op=0.7)
    d.path('M3,8 H26', stroke='#2C6A2A', sw=1.2)
    d.path('M9,5 q5,-2 10,-1', stroke='#9BE06B', sw=1.4)
    d.write('effects/particle_leaf.svg')


def gem_p():
    d = Doc(30, 30, raster=2)
    gem_art(d, 15, 16, 12, sw=2)
    d.write('effects/particle_gem.svg')


def heal():
    d = Doc(36, 36, raster=2)
    g = d.radial([(0, '#C8FFC8', 0.8), (1, '#80FF80', 0)])
    d.path(circle(18, 18, 18), g)
    plus = rrect(13, 5, 10, 26, 3) + ' ' + rrect(5, 13, 26, 10, 3)
    d.path(plus, '#3ACC5A', stroke='#1E7A34', sw=4)
    d.path(plus, '#6BE07A')
    d.path(rrect(15, 7, 4, 10, 2), '#FFFFFF', op=0.8)
    d.write('effects/particle_heal.svg')


def dust():
    d = Doc(40, 40, raster=1.5)
    for (x, y, r, op) in ((16, 24, 12, 0.55), (26, 22, 11, 0.5), (20, 15, 10, 0.5)):
        g = d.radial([(0, '#D8C4A0', op), (1, '#C8B090', 0)])
        d.path(circle(x, y, r + 6), g)
    d.write('effects/particle_dust.svg')


def main():
    cover('fx_flash', '#FFFFFF', 1)
    cover('fx_dark', '#000000', 0.7)
    shadow()
    red_aura()
    red_line()
    revival_light()
    explosion()
    ghost()
    spark()
    star_p()
    smoke()
    coin_p()
    blood()
    leaf()
    gem_p()
    heal()
    dust()


if __name__ == '__main__':
    main()
