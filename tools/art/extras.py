"""Other world pictures: the battle's wooded foreground strip, the dream overlay, the adventure's ground,
platform, trap and goal, and the dungeon's gate."""
import math

from svglib import (Doc, R, blob, circle, clump, ellipse, f, light_of, mix, outline_of, poly, rect, rrect, shade,
                    shadow_of, smooth, star)

from buildings import B, flame, stone_wall

WOOD, WOOD_SH = '#A86A3D', '#74452A'
WOOD_OL = outline_of(WOOD)
EARTH, EARTH_SH = '#C99A62', '#9C7142'
GRASS, GRASS_SH, GRASS_HI = '#5DBB4A', '#3E8C3A', '#9BE06B'
STONE, STONE_SH = '#A7ADB8', '#6F7683'
IRON, IRON_SH = '#9DB2C4', '#617587'
GOLD, GOLD_SH = '#FFD24A', '#D99A1E'


def blades(x, y, s, col, rng, n=3):
    out = []
    for k in range(n):
        bx = x + (k - (n - 1) / 2) * s * 0.28
        lean = (k - (n - 1) / 2) * s * 0.35 + rng.uniform(-2, 2)
        out.append('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(bx - s * 0.08), f(y), f(bx + lean * 0.3), f(y - s * 0.6), f(bx + lean), f(y - s),
            f(bx + lean * 0.2 + s * 0.05), f(y - s * 0.5), f(bx + s * 0.08), f(y)))
    return '<path d="%s" fill="%s"/>' % (' '.join(out), col)


def bg_wood():
    """The battle's nearest strip: an earth bank with roots, ferns and tufts; its ends meet when tiled."""
    rng = R(101)
    w, h = 1750, 160
    d = Doc(w, h, raster=1.1)
    top = lambda x: 58 + 14 * math.sin(2 * math.pi * x / w * 3) + 8 * math.sin(2 * math.pi * x / w * 7)
    pts = [(x, top(x)) for x in range(0, w + 1, 25)]
    bank = poly([(0, h)] + pts + [(w, h)])
    g = d.linear([(0, '#8A6038'), (0.4, '#6B4A2A'), (1, '#4A321C')])
    d.path(bank, g)
    cid = d.clip(bank)
    inner = []
    # Roots and stones in the earth.
    for _ in range(26):
        x = rng.uniform(20, w - 60)
        y = top(x) + rng.uniform(20, 50)
        inner.append('<path d="M%s,%s q%s,%s %s,%s" fill="none" stroke="#4A2E18" stroke-width="%s" '
                     'stroke-linecap="round"/>' % (f(x), f(y), f(rng.uniform(10, 30)), f(rng.uniform(10, 30)),
                                                   f(rng.uniform(30, 60)), f(rng.uniform(20, 50)),
                                                   f(rng.uniform(3, 6))))
    for _ in range(30):
        x = rng.uniform(20, w - 20)
        y = top(x) + rng.uniform(30, 95)
        r = rng.uniform(5, 12)
        inner.append('<path d="%s" fill="#8E8478" stroke="#4A4038" stroke-width="2"/>' % ellipse(x, y, r * 1.3, r))
        inner.append('<path d="%s" fill="#B8AEA0"/>' % ellipse(x - r * 0.4, y - r * 0.35, r * 0.5, r * 0.3))
    inner.append('<path d="%s" fill="none" stroke="#3A7A34" stroke-width="14"/>' % poly(pts, close=False))
    d.add('<g clip-path="%s">%s</g>' % (cid, ''.join(inner)))
    d.path(poly(pts, close=False), stroke='#2C5A26', sw=3.5)
    # Grass tufts and ferns along the top.
    for _ in range(140):
        x = rng.uniform(10, w - 10)
        d.add(blades(x, top(x) + 6, rng.uniform(14, 30), rng.choice([GRASS, GRASS_SH, '#4FA843']), rng))
    for _ in range(14):
        x = rng.uniform(60, w - 60)
        y = top(x) + 4
        for k in range(5):
            a = math.radians(-150 + k * 30)
            ln = rng.uniform(34, 52)
            ex, ey = x + ln * math.cos(a), y + ln * math.sin(a)
            d.path('M%s,%s Q%s,%s %s,%s' % (f(x), f(y), f((x + ex) / 2), f(ey - 10), f(ex), f(ey)),
                   stroke='#2F7A33', sw=5)
            d.path('M%s,%s Q%s,%s %s,%s' % (f(x), f(y), f((x + ex) / 2), f(ey - 10), f(ex), f(ey)),
                   stroke='#6CC150', sw=2)
    d.write('backdrops/bg_wood.svg')


# The dream backdrop hangs from the battle camera, centred on its view: 1400 x 2000 covers the battle's view
# (size 770) and the village's (size 900) at the reference shape. The camera rests 90 above the fighters' line,
# so a world height y is the picture's row DREAM_ROW0 - y; the feet stand on row 1096.
DREAM_W, DREAM_H, DREAM_ROW0 = 1400, 2000, 1090
# Its lower part again as a picture of its own, drawn in front of the battle's wooded strip, which passes in
# front of the figures: from 30 under the fighters' line (their shadows stay clear) to below the view.
DREAM_FRONT_TOP, DREAM_FRONT_H = 1120, 780


def dream_scene(d, rng):
    """The dream: a deep night of stars over layered banks of cloud, a pale moon to the upper left, a glow where the
    dreamers stand on a floor of mist, and motes drifting in the dark below; opaque all over."""
    W = DREAM_W
    sky = d.linear([(0, '#060919'), (0.3, '#0F1634'), (0.62, '#1D2B4F'), (0.86, '#2B3568'), (1, '#38397A')],
                   0, 0, 0, 1100, units='user')
    d.path(rect(0, 0, W, 1100), sky)
    deep = d.linear([(0, '#2E2A66'), (0.25, '#221F50'), (1, '#0B0A20')], 0, 1100, 0, DREAM_H, units='user')
    d.path(rect(0, 1100, W, DREAM_H - 1100), deep)
    # The glow of the dream around the dreamers.
    glow = d.radial([(0, '#8E6FE0', 0.55), (0.45, '#6A4FB0', 0.3), (1, '#4A3A90', 0)], 700, 1010, 640, units='user')
    d.path(rect(0, 300, W, 1500), glow)
    # Stars, thinning toward the horizon, and a few that sparkle.
    for _ in range(170):
        x, y = rng.uniform(8, W - 8), rng.uniform(30, 980) ** 1.0
        y = 30 + (y - 30) * rng.uniform(0.35, 1.0)
        r = rng.choice([1.4, 1.8, 2.2, 2.8, 3.4])
        col = rng.choice(['#FFFFFF', '#E8E0FF', '#CFE8FF', '#FFF4B0'])
        d.path(circle(x, y, r), col, op=rng.uniform(0.45, 1.0))
    for _ in range(16):
        x, y = rng.uniform(60, W - 60), rng.uniform(60, 820)
        r = rng.uniform(9, 16)
        halo = d.radial([(0, '#E8E0FF', 0.5), (1, '#B46BFF', 0)], x, y, r * 2.6, units='user')
        d.path(circle(x, y, r * 2.6), halo)
        d.path(star(x, y, r, r * 0.22, 4, -90), '#FFFFFF', op=0.95)
    # The moon, lit from the upper left, in its halo, low enough to show under the battle's top bar.
    mx, my = 400, 740
    halo = d.radial([(0, '#F4EEDC', 0.45), (0.35, '#CFC8FF', 0.18), (1, '#8E8AE0', 0)], mx, my, 300, units='user')
    d.path(circle(mx, my, 300), halo)
    moon = d.radial([(0, '#FFFBEA'), (0.7, '#F4EEDC'), (1, '#D8CFB4')], mx - 22, my - 24, 92, units='user')
    d.path(circle(mx, my, 74), moon, stroke='#B8AE94', sw=3)
    for cx, cy, r in ((mx + 22, my + 14, 14), (mx - 18, my + 30, 9), (mx + 8, my - 30, 8)):
        d.path(circle(cx, cy, r), '#E2D8BC', op=0.8)
    d.path('M%s,%s A60,60 0 0 1 %s,%s' % (f(mx - 50), f(my - 28), f(mx - 8), f(my - 62)), stroke='#FFFFFF', sw=5,
           op=0.7)
    # Far hills of cloud: pale, blue and thin with distance.
    far = [(x, 905 + 38 * math.sin(x / 170.0) + 22 * math.sin(x / 61.0 + 1.3)) for x in range(-20, W + 41, 40)]
    d.path(poly([(-20, 1120)] + far + [(W + 20, 1120)]), '#4A5690', op=0.75)
    d.path(poly(far, close=False), stroke='#8E9AD0', sw=2.5, op=0.6)
    # The middle bank: rounded puffs with a lit rim and a shadowed underside.
    x = -60
    while x < W + 60:
        r = rng.uniform(55, 95)
        clump(d, blob(x, 1010 + rng.uniform(-14, 14), r * 1.3, r * 0.75, 7, rng, 0.12), '#5B5EA6',
              shadow='#3E417E', light='#8C8ED6', outline='#2E3164', sw=3)
        x += r * 1.6
    # Wisps drifting over the dark.
    for _ in range(9):
        y = rng.uniform(120, 860)
        x0 = rng.uniform(-100, W - 200)
        ln = rng.uniform(240, 480)
        d.path('M%s,%s C%s,%s %s,%s %s,%s' % (f(x0), f(y), f(x0 + ln * 0.3), f(y - 26), f(x0 + ln * 0.6), f(y + 26),
                                               f(x0 + ln), f(y)), stroke='#B8B0F0', sw=rng.uniform(5, 9),
               op=rng.uniform(0.12, 0.22))
    # The floor of mist the dreamers stand on.
    x = -80
    while x < W + 80:
        r = rng.uniform(60, 100)
        clump(d, blob(x, 1110 + rng.uniform(-10, 10), r * 1.5, r * 0.6, 8, rng, 0.1), '#7C79C4',
              shadow='#57549A', light='#ABA8EC', outline='#3E3B7A', sw=3.5)
        x += r * 1.7
    floor = d.radial([(0, '#D8D0FF', 0.55), (0.6, '#A8A0F0', 0.2), (1, '#A8A0F0', 0)], 700, 1100, 420, units='user')
    d.path(ellipse(700, 1100, 420, 70), floor)
    # Lower banks, darker and farther under the floor.
    for row, (base, sh, li, ol, op) in enumerate((('#4A4690', '#36336E', '#6A66B4', '#26234E', 0.9),
                                                 ('#36336E', '#27245A', '#4E4A94', '#1C1A3E', 0.8))):
        x = -60 + row * 70
        while x < W + 60:
            r = rng.uniform(70, 110)
            clump(d, blob(x, 1300 + row * 230 + rng.uniform(-20, 20), r * 1.4, r * 0.55, 8, rng, 0.12), base,
                  shadow=sh, light=li, outline=ol, sw=3)
            x += r * 1.9
    # Motes of light and dream bubbles, kept off the dreamers.
    for _ in range(60):
        x, y = rng.uniform(10, W - 10), rng.uniform(100, DREAM_H - 40)
        if abs(x - 700) < 320 and 780 < y < 1150:
            continue
        r = rng.uniform(3, 7)
        col = rng.choice(['#B46BFF', '#7CF7FF', '#E8E0FF', '#FFD24A'])
        mote = d.radial([(0, '#FFFFFF', 0.95), (0.35, col, 0.8), (1, col, 0)], x, y, r * 3, units='user')
        d.path(circle(x, y, r * 3), mote)
    for _ in range(14):
        x, y = rng.uniform(40, W - 40), rng.uniform(140, DREAM_H - 100)
        if abs(x - 700) < 360 and 700 < y < 1180:
            continue
        r = rng.uniform(22, 54)
        d.path(circle(x, y, r), '#CFC8FF', stroke='#E8E0FF', sw=2.5, op=0.16)
        d.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(x - r * 0.62), f(y - r * 0.2), f(r * 0.7), f(r * 0.7), f(x - r * 0.1),
                                               f(y - r * 0.66)), stroke='#FFFFFF', sw=3, op=0.55)


def dream_bg():
    """The dream backdrop that fades in over the battle, and its lower part for in front of the wooded strip."""
    d = Doc(DREAM_W, DREAM_H, raster=0.4)
    dream_scene(d, R(102))
    d.write('backdrops/dream_bg.svg')
    # The same drawing shifted up, so that the two meet pixel for pixel (1120 x 0.4 is a whole pixel row).
    front = Doc(DREAM_W, DREAM_FRONT_H, raster=0.4)
    dream_scene(front, R(102))
    front.body = ['<g transform="translate(0 %s)">%s</g>' % (f(-DREAM_FRONT_TOP), ''.join(front.body))]
    front.write('backdrops/dream_bg_front.svg')


def adven_ground():
    """The adventure's ground: turf over earth with stones; seamless when tiled."""
    rng = R(103)
    w, h = 2000, 200
    d = Doc(w, h, raster=1)
    top = 34
    g = d.linear([(0, EARTH), (0.5, '#A87C4C'), (1, '#7A5634')])
    d.path(rect(0, top, w, h - top), g)
    # Strata and stones.
    for k in range(3):
        y = top + 50 + k * 40
        d.path('M0,%s %s' % (f(y), ' '.join('L%s,%s' % (f(x), f(y + 6 * math.sin(2 * math.pi * x / w * (3 + k))))
                                           for x in range(0, w + 1, 40))), stroke=EARTH_SH, sw=4, op=0.5)
    for _ in range(60):
        x, y = rng.uniform(20, w - 20), rng.uniform(top + 30, h - 14)
        r = rng.uniform(6, 16)
        d.path(ellipse(x, y, r * 1.3, r), STONE, stroke=outline_of(STONE), sw=2.4)
        d.path(ellipse(x + r * 0.3, y + r * 0.3, r, r * 0.6), STONE_SH, op=0.6)
        d.path(ellipse(x - r * 0.45, y - r * 0.35, r * 0.45, r * 0.3), '#D4D9E0')
    # The turf band with a scalloped lower edge.
    turf = ['M0,0 H%s V%s' % (f(w), f(top + 8))]
    x = w
    n = 50
    for k in range(n):
        x1 = w - (k + 1) * w / n
        turf.append('A%s,%s 0 0 1 %s,%s' % (f(w / n / 2), f(10), f(x1), f(top + 8)))
    turf.append('Z')
    tp = ' '.join(turf)
    tg = d.linear([(0, '#7CCB5A'), (1, GRASS)])
    d.path(tp, tg, stroke=GRASS_SH, sw=3.5)
    d.path('M0,6 H%s' % f(w), stroke=GRASS_HI, sw=4, op=0.8)
    for _ in range(160):
        x = rng.uniform(5, w - 5)
        d.add(blades(x, 8, rng.uniform(12, 22), rng.choice([GRASS, '#4FA843', '#7CCB5A']), rng))
    d.write('backdrops/adven_ground.svg')


def adven_platform():
    """A floating wooden platform: planks on two beams, turf on top."""
    rng = R(104)
    w, h = 400, 60
    d = Doc(w, h)
    d.solid(rrect(6, 16, w - 12, 34, 8), WOOD, shadow_d=rect(0, 36, w, 20), shadow=WOOD_SH,
            light_d=rect(0, 16, w, 5), light=light_of(WOOD, 0.35), outline=WOOD_OL)
    for k in range(1, 8):
        x = 6 + k * (w - 12) / 8
        d.path('M%s,%s V%s' % (f(x), f(20), f(48)), stroke=WOOD_OL, sw=2, op=0.7)
        d.path(circle(x - 8, 26, 2) + ' ' + circle(x - 8, 42, 2), '#4A3A2E')
    turf = rrect(0, 6, w, 16, 8)
    d.solid(turf, GRASS, shadow_d=rect(0, 16, w, 8), shadow=GRASS_SH, light_d=rect(0, 6, w, 4), light=GRASS_HI,
            outline='#2C6A2A', sw=3)
    for _ in range(26):
        x = rng.uniform(8, w - 8)
        d.add(blades(x, 9, rng.uniform(8, 14), rng.choice([GRASS, '#4FA843', '#7CCB5A']), rng))
    d.write('backdrops/adven_platform.svg')


def adven_trap():
    """Iron spikes on a wooden base, their tips lit red with danger."""
    w, h = 160, 120
    d = Doc(w, h)
    sh = d.radial([(0, '#000000', 0.3), (1, '#000000', 0)])
    d.path(ellipse(82, 112, 76, 8), sh)
    for k in range(5):
        x = 16 + k * 32
        tip = (x, 14 + (k % 2) * 12)
        p = poly([(x - 14, 96), tip, (x + 14, 96)])
        d.solid(p, IRON, shadow_d=poly([tip, (x + 14, 96), (x, 96)]), shadow=IRON_SH, outline='#2F3E4E', sw=3)
        d.path('M%s,%s L%s,%s' % (f(x - 4), f(80), f(tip[0] - 1), f(tip[1] + 10)), stroke='#E4EEF6', sw=2)
        d.path(poly([(tip[0] - 4, tip[1] + 12), tip, (tip[0] + 4, tip[1] + 12)]), '#E2574C')
    d.solid(rrect(4, 92, w - 8, 22, 5), '#8A5530', shadow_d=rect(0, 104, w, 12), shadow=WOOD_SH,
            light_d=rect(0, 92, w, 4), light=light_of('#8A5530', 0.35), outline=WOOD_OL)
    for x in (20, 80, 140):
        d.path(circle(x, 103, 3), '#59606E', stroke='#2F3440', sw=1.2)
    d.write('backdrops/adven_trap.svg')


def adven_goal():
    """The goal: a pole with a golden finial and a red banner with a star, on a stone."""
    w, h = 160, 300
    d = Doc(w, h)
    sh = d.radial([(0, '#000000', 0.3), (1, '#000000', 0)])
    d.path(ellipse(62, 290, 58, 8), sh)
    d.solid(smooth([(6, 292), (12, 264), (44, 254), (80, 264), (86, 292)], True, 0.5), STONE,
            shadow_d=rect(50, 250, 60, 50), shadow=STONE_SH, outline=outline_of(STONE))
    d.solid(rect(36, 26, 12, 240), '#8A5530', shadow_d=rect(43, 20, 10, 260), shadow=WOOD_SH, outline=WOOD_OL)
    d.solid(circle(42, 20, 12), GOLD, shadow_d=rect(44, 6, 14, 30), shadow=GOLD_SH, outline='#8A5A12', sw=3)
    d.path(circle(38, 16, 3.5), '#FFFFFF')
    flag = 'M48,40 C80,32 110,52 150,42 C140,70 144,96 152,118 C112,128 82,108 48,116 Z'
    d.solid(flag, '#E2574C', shadow_d='M100,40 C120,48 140,46 154,42 L156,124 C130,126 112,118 100,116 Z',
            shadow='#B03A32', outline='#6A1E18', sw=3.5)
    d.path('M48,48 C80,40 110,60 144,50', stroke=GOLD, sw=3)
    d.path('M48,108 C82,100 112,120 146,110', stroke=GOLD, sw=3)
    d.path(star(96, 80, 20, 8.5), GOLD, stroke='#8A5A12', sw=2.2)
    d.path(star(93, 77, 7, 3), '#FFF4B0')
    d.write('backdrops/adven_goal.svg')


def dungeon_gate():
    """The dungeon's gate: a great stone arch with a heavy double door, iron bands and two torches."""
    w, h = 400, 500
    b = B(105)
    b.d = Doc(w, h)
    d = b.d
    base = h - 8
    sh = d.radial([(0, '#000000', 0.35), (1, '#000000', 0)])
    d.path(ellipse(200, base, 190, 12), sh)
    arch = b._arch(30, 40, 340, base - 40)
    stone_wall(b, arch, 30, 40, 340, base - 40, col='#8E95A2', block=(40, 28), shadow_from=260)
    # Moss on the top of the arch.
    for (mx, my, mr) in ((120, 70, 26), (170, 50, 22), (280, 78, 24), (70, 130, 18)):
        sh_ = blob(mx, my, mr, mr * 0.6, 7, b.rng, 0.15)
        d.path(sh_, GRASS, stroke='#2C6A2A', sw=2.5)
        d.path(ellipse(mx - mr * 0.3, my - mr * 0.2, mr * 0.4, mr * 0.2), GRASS_HI)
    # The doorway and its two doors.
    dx, dy, dw, dh = 90, 130, 220, base - 130
    d.path(b._arch(dx - 12, dy - 12, dw + 24, dh + 12), '#6F7683', stroke=outline_of(STONE), sw=3.5)
    door = b._arch(dx, dy, dw, dh)
    g = d.linear([(0, '#6A4428'), (1, '#4A2E1A')])
    d.path(door, g, stroke='#2A180C', sw=3.5)
    cid = d.clip(door)
    inner = []
    for k in range(1, 8):
        x = dx + k * dw / 8
        inner.append('<path d="M%s,%s V%s" stroke="#2A180C" stroke-width="2.2" opacity="0.7"/>' % (f(x), f(dy),
                                                                                                 f(base)))
    inner.append('<path d="%s" fill="#000000" opacity="0.25"/>' % rect(dx + dw * 0.7, dy, dw, dh))
    for y in (dy + 110, dy + 230):
        inner.append('<path d="%s" fill="%s" stroke="#1E2228" stroke-width="2.5"/>' % (rect(dx, y, dw, 16), '#59606E'))
        for k in range(8):
            inner.append('<path d="%s" fill="#9AA4B4"/>' % circle(dx + 14 + k * 27.5, y + 8, 3))
    d.add('<g clip-path="%s">%s</g>' % (cid, ''.join(inner)))
    d.path('M%s,%s V%s' % (f(dx + dw / 2), f(dy), f(base)), stroke='#2A180C', sw=4)
    for sx in (-1, 1):
        rx = dx + dw / 2 + sx * 22
        d.path(circle(rx, dy + 190, 12), 'none', stroke='#C9A24A', sw=4)
        d.path(circle(rx, dy + 176, 4), '#C9A24A', stroke='#6A4A12', sw=1.5)
    # The keystone with a skull.
    d.solid(poly([(176, 22), (224, 22), (216, 66), (184, 66)]), '#B3B9C4', shadow_d=rect(204, 16, 30, 60),
            shadow=STONE_SH, outline=outline_of(STONE))
    d.add('<g transform="translate(200 44)">')
    b.e_skull(34)
    d.add('</g>')
    for tx in (52, 348):
        d.solid(poly([(tx - 6, 200), (tx + 6, 200), (tx + 4, 246), (tx - 4, 246)]), WOOD, shadow_d=rect(tx, 196, 10, 60),
                shadow=WOOD_SH, sw=2.4)
        d.path(rrect(tx - 10, 194, 20, 10, 3), '#59606E', stroke='#2F3440', sw=2)
        flame(b, tx, 196, 22)
    d.write('backdrops/dungeon_gate.svg')


def main():
    bg_wood()
    dream_bg()
    adven_ground()
    adven_platform()
    adven_trap()
    adven_goal()
    dungeon_gate()


if __name__ == '__main__':
    main()
