"""Props of the village: fence, bush, flowers, well, lamp, rock and signpost (world units)."""
import math

from svglib import (Doc, R, blob, circle, clump, ellipse, f, light_of, mix, outline_of, poly, rect, rrect, shade,
                    shadow_of, smooth, star)

WOOD, WOOD_SH = '#A86A3D', '#74452A'
WOOD_OL = outline_of(WOOD)
STONE, STONE_SH = '#A7ADB8', '#6F7683'
GRASS, GRASS_SH, GRASS_HI = '#5DBB4A', '#3E8C3A', '#9BE06B'
GOLD, GOLD_SH = '#FFD24A', '#D99A1E'
SW, SW2 = 3.5, 1.8


def soft_shadow(d, cx, cy, rx, ry, op=0.35):
    g = d.radial([(0, '#2C4A22', op), (1, '#2C4A22', 0)])
    d.path(ellipse(cx, cy, rx, ry), g)


def plank(d, x, y, w, h, col=WOOD, pointed=False):
    p = (poly([(x, y + h), (x, y + 8), (x + w / 2, y), (x + w, y + 8), (x + w, y + h)]) if pointed
         else rrect(x, y, w, h, 3))
    d.solid(p, col, shadow_d=rect(x + w * 0.62, y - 2, w, h + 4), shadow=WOOD_SH,
            light_d=rect(x + 2, y + 4, 3, h - 6), light=light_of(col, 0.35), sw=2.8, outline=WOOD_OL)
    d.path('M%s,%s v%s' % (f(x + w * 0.45), f(y + h * 0.3), f(h * 0.35)), stroke=WOOD_SH, sw=1.4, op=0.6)


def fence():
    """A rail fence segment: four posts, two rails, tufts at its feet."""
    rng = R(71)
    w, h = 420, 110
    d = Doc(w, h)
    soft_shadow(d, w / 2 + 8, h - 8, w / 2 - 4, 8, 0.3)
    posts = [12, 140, 268, 386]
    # Back rail ends hidden behind the posts: draw rails first, then posts.
    for ry in (34, 66):
        d.solid(rrect(6, ry, w - 12, 13, 4), WOOD, shadow_d=rect(0, ry + 8, w, 8), shadow=WOOD_SH,
                light_d=rect(0, ry, w, 3.5), light=light_of(WOOD, 0.35), sw=2.8, outline=WOOD_OL)
        for k in range(5):
            x = rng.uniform(20, w - 40)
            d.path('M%s,%s h%s' % (f(x), f(ry + 6), f(rng.uniform(12, 24))), stroke=WOOD_SH, sw=1.4, op=0.6)
    for x in posts:
        plank(d, x, 14, 22, h - 20, pointed=True)
        d.path(circle(x + 7, 40, 1.8) + ' ' + circle(x + 7, 72, 1.8), '#4A3A2E')
    for _ in range(18):
        x = rng.uniform(0, w)
        s = rng.uniform(10, 20)
        col = rng.choice([GRASS, '#4FA843', GRASS_SH])
        blades = []
        for k in range(3):
            bx = x + (k - 1) * s * 0.3
            lean = (k - 1) * s * 0.35
            blades.append('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
                f(bx - 2), f(h - 4), f(bx + lean * 0.3), f(h - 4 - s * 0.6), f(bx + lean), f(h - 4 - s),
                f(bx + lean * 0.2 + 1), f(h - 4 - s * 0.5), f(bx + 2), f(h - 4)))
        d.path(' '.join(blades), col)
    d.write('village/village_fence.svg')


def bush():
    """A round flowering bush."""
    rng = R(72)
    w, h = 200, 130
    d = Doc(w, h)
    soft_shadow(d, w / 2 + 8, h - 10, w / 2 - 12, 10, 0.4)
    clumps = [(62, 72, 38), (138, 74, 38), (100, 54, 44), (44, 92, 28), (156, 92, 28), (100, 88, 36)]
    shapes = [blob(cx, cy, r, r * 0.9, 8, rng, 0.08, rng.uniform(0, 6)) for cx, cy, r in clumps]
    ol = outline_of(GRASS)
    union = ' '.join(shapes)
    d.path(union, ol, stroke=ol, sw=7)
    order = sorted(range(len(clumps)), key=lambda i: -clumps[i][1])
    for i in order:
        cx, cy, r = clumps[i]
        rim = (r * 0.1, r * 0.12) if cy < 85 else (0, 0)
        clump(d, shapes[i], GRASS, shadow_of(GRASS, 0.7), light_of(GRASS, 0.32), ol, 0, off=(-r * 0.2, -r * 0.26),
              rim=rim)
    cid = d.clip(union)
    g = d.linear([(0, GRASS_SH, 0), (0.6, GRASS_SH, 0), (1, GRASS_SH, 0.5)], x1=0, y1=0, x2=1, y2=1)
    d.add('<g clip-path="%s"><path d="%s" fill="%s"/></g>' % (cid, rect(0, 0, w, h), g))
    for (fx, fy) in ((70, 58), (112, 40), (142, 70), (56, 96), (96, 84), (128, 104), (160, 92), (86, 110)):
        for k in range(5):
            a = math.radians(72 * k + fx)
            d.path(circle(fx + 4.5 * math.cos(a), fy + 4.5 * math.sin(a), 3.6), '#FF8FB0', stroke='#B0406A',
                   sw=1.1)
        d.path(circle(fx, fy, 2.4), '#FFE27A')
    d.write('village/village_bush.svg')


def flowers():
    """A bed of wild flowers in a few colours."""
    rng = R(73)
    w, h = 180, 80
    d = Doc(w, h)
    soft_shadow(d, w / 2 + 4, h - 8, w / 2 - 10, 7, 0.3)
    # Leaves first.
    for _ in range(22):
        x = rng.uniform(14, w - 14)
        s = rng.uniform(16, 28)
        lean = rng.uniform(-8, 8)
        d.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x - 3), f(h - 8), f(x + lean * 0.4), f(h - 8 - s * 0.6),
                                                       f(x + lean), f(h - 8 - s), f(x + lean * 0.2 + 2),
                                                       f(h - 8 - s * 0.5), f(x + 3), f(h - 8)),
               rng.choice([GRASS, GRASS_SH, '#4FA843']))
    cols = ['#FFFFFF', '#FFE066', '#FF9EC2', '#B9A4FF', '#FF7F6B']
    spots = sorted([(rng.uniform(16, w - 16), rng.uniform(14, h - 34)) for _ in range(16)], key=lambda p: p[1])
    for (x, y) in spots:
        col = rng.choice(cols)
        r = rng.uniform(6, 8.5)
        d.path('M%s,%s q%s,%s 0,%s' % (f(x), f(y + r * 0.5), f(-3), f((h - 8 - y) * 0.5), f(h - 8 - y - r * 0.5)),
               stroke=GRASS_SH, sw=2)
        pet = []
        rot = rng.uniform(0, 72)
        for k in range(5):
            a = math.radians(rot + 72 * k)
            pet.append(ellipse(x + r * 0.55 * math.cos(a), y + r * 0.5 * math.sin(a), r * 0.5, r * 0.42))
        d.path(' '.join(pet), col, stroke=outline_of(col), sw=1.3)
        d.path(circle(x, y, r * 0.3), '#FFD24A' if col != '#FFE066' else '#FF9F2E')
    d.write('village/village_flowers.svg')


def rock():
    rng = R(74)
    w, h = 150, 96
    d = Doc(w, h)
    soft_shadow(d, w / 2 + 8, h - 10, w / 2 - 8, 10, 0.4)
    big = smooth([(12, 84), (18, 46), (48, 18), (90, 14), (124, 34), (138, 70), (132, 86)], True, 0.7)
    d.solid(big, STONE, shadow_d=smooth([(84, 8), (130, 30), (146, 80), (130, 94), (70, 94), (96, 60)], True, 0.6),
            shadow=STONE_SH, light_d=smooth([(22, 60), (40, 30), (72, 20), (60, 40), (34, 64)], True, 0.6),
            light='#D4D9E0', outline=outline_of(STONE))
    d.path('M62,40 q10,10 6,26 M96,30 q-4,12 4,20', stroke=outline_of(STONE), sw=SW2, op=0.7)
    # Moss on top.
    moss = smooth([(34, 28), (60, 16), (92, 16), (110, 26), (80, 30), (52, 34)], True, 0.6)
    d.path(moss, GRASS, stroke=GRASS_SH, sw=2)
    d.path(ellipse(62, 21, 12, 3), GRASS_HI)
    small = smooth([(104, 88), (110, 70), (126, 64), (140, 76), (138, 90)], True, 0.7)
    d.solid(small, '#B3B9C4', shadow_d=rect(126, 60, 20, 40), shadow=STONE_SH,
            light_d=ellipse(116, 72, 6, 3), light='#D4D9E0', outline=outline_of(STONE))
    for _ in range(10):
        x = rng.uniform(6, w - 6)
        d.path('M%s,%s q-2,-10 -6,-14 M%s,%s q1,-12 4,-16' % (f(x), f(h - 8), f(x + 3), f(h - 8)), stroke=GRASS,
               sw=3)
    d.write('village/village_rock.svg')


def well():
    """A stone well with a little shingled roof, a crank and a bucket."""
    w, h = 200, 260
    d = Doc(w, h)
    base = h - 6
    soft_shadow(d, w / 2 + 8, base, 90, 10, 0.4)
    # Posts.
    for px in (34, 156):
        d.solid(rect(px, 60, 12, 140), WOOD, shadow_d=rect(px + 7, 56, 10, 150), shadow=WOOD_SH, outline=WOOD_OL)
    # Crank beam, rope and bucket.
    d.path('M40,106 H166', stroke=WOOD_OL, sw=9)
    d.path('M40,106 H166', stroke=WOOD, sw=5)
    d.path('M166,106 h12 v18 h8', stroke='#2F3440', sw=3.5)
    d.path('M100,108 V150', stroke='#C9A877', sw=2.5)
    d.path(rrect(94, 104, 14, 8, 3), '#C9A877', stroke='#8A6A4A', sw=1.5)
    bucket = poly([(86, 150), (114, 150), (110, 176), (90, 176)])
    d.solid(bucket, WOOD, shadow_d=rect(102, 146, 20, 34), shadow=WOOD_SH, outline=WOOD_OL, sw=2.6)
    d.path('M88,158 h24 M89,170 h22', stroke='#3A404C', sw=2.5)
    d.path('M86,150 q14,-14 28,0', stroke='#3A404C', sw=2)
    # Roof.
    roof = '#B4533A'
    rp = poly([(8, 70), (100, 12), (192, 70), (176, 78), (100, 34), (24, 78)])
    from buildings import B
    b = B(75)
    b.d = d
    b.shingles(rp, 4, 8, 196, 82, roof, row_h=12, tile_w=16)
    d.path(circle(100, 14, 5), GOLD, stroke=GOLD_SH, sw=1.5)
    # Stone ring: front face of the well.
    ring = rrect(20, 176, 160, base - 176, 10)
    from buildings import stone_wall
    stone_wall(b, ring, 20, 176, 160, base - 176, block=(30, 20), shadow_from=128)
    d.solid(rrect(14, 168, 172, 16, 6), '#C2C6CC', shadow_d=rect(130, 164, 70, 24), shadow=STONE_SH,
            light_d=rect(14, 168, 172, 4), light='#E2E6EC', outline=outline_of(STONE))
    d.path(ellipse(100, 172, 70, 4), '#3A4452', op=0.8)
    d.write('village/village_well.svg')


def lamp():
    """A street lamp: iron post, a lantern with a warm light."""
    w, h = 80, 300
    d = Doc(w, h)
    base = h - 6
    soft_shadow(d, w / 2 + 6, base, 26, 6, 0.4)
    iron, iron_sh, iron_ol = '#4A5260', '#2F3440', '#1E2228'
    d.solid(rrect(24, base - 20, 32, 20, 4), iron, shadow_d=rect(42, base - 24, 20, 30), shadow=iron_sh, sw=2.6,
            outline=iron_ol)
    d.solid(rect(35, 70, 10, base - 90), iron, shadow_d=rect(41, 66, 8, base), shadow=iron_sh, sw=2.6,
            outline=iron_ol)
    d.path('M37,100 V%s' % f(base - 26), stroke='#7A8496', sw=1.6)
    d.solid(rrect(30, 120, 20, 8, 2), iron, sw=2, outline=iron_ol)
    # Glow.
    glow = d.radial([(0, '#FFF2C0', 0.75), (0.5, '#FFD27A', 0.3), (1, '#FFB347', 0)])
    d.path(circle(40, 44, 40), glow)
    # Lantern: cap, glass, base.
    d.solid(poly([(22, 26), (40, 8), (58, 26)]), iron, shadow_d=rect(40, 4, 20, 24), shadow=iron_sh, sw=2.6,
            outline=iron_ol)
    d.path(circle(40, 7, 3.5), GOLD, stroke=GOLD_SH, sw=1.2)
    glass = d.linear([(0, '#FFF7D6'), (1, '#FFC65A')])
    d.path(poly([(26, 28), (54, 28), (50, 62), (30, 62)]), glass, stroke=iron_ol, sw=2.6)
    d.path('M40,28 V62', stroke=iron, sw=2.5)
    d.path(ellipse(40, 50, 5, 8), '#FFFFFF', op=0.8)
    d.solid(rrect(26, 60, 28, 8, 2), iron, shadow_d=rect(42, 56, 20, 16), shadow=iron_sh, sw=2.4, outline=iron_ol)
    d.path('M34,68 L40,76 L46,68', iron, stroke=iron_ol, sw=2)
    d.write('village/village_lamp.svg')


def signpost():
    """A crossroads signpost: two arrow boards and a little roof, no words."""
    w, h = 130, 210
    d = Doc(w, h)
    base = h - 6
    soft_shadow(d, w / 2 + 6, base, 34, 7, 0.4)
    d.solid(rect(58, 40, 14, base - 40), WOOD, shadow_d=rect(66, 36, 10, base), shadow=WOOD_SH, outline=WOOD_OL)
    arrow_r = poly([(34, 58), (106, 58), (124, 74), (106, 90), (34, 90)])
    arrow_l = poly([(96, 104), (26, 104), (8, 120), (26, 136), (96, 136)])
    for a, col in ((arrow_r, '#C98A52'), (arrow_l, '#B9784A')):
        d.solid(a, col, shadow_d=rect(0, 82, w, 10) + ' ' + rect(0, 128, w, 10), shadow=WOOD_SH,
                light_d=rect(0, 58, w, 4) + ' ' + rect(0, 104, w, 4), light=light_of(col, 0.35), outline=WOOD_OL)
    # Painted symbols: a sword one way, a house the other.
    d.path('M48,74 H92 M86,68 L94,74 L86,80', stroke='#5A3A22', sw=3.5)
    d.path(poly([(46, 128), (46, 116), (56, 108), (66, 116), (66, 128)]), '#F4E6C6', stroke='#5A3A22', sw=2.2)
    d.path(poly([(42, 118), (56, 106), (70, 118)]), '#B4533A', stroke='#5A3A22', sw=2)
    for y in (74, 120):
        d.path(circle(65, y, 2.2), '#3A404C')
    d.solid(poly([(48, 44), (65, 24), (82, 44)]), '#B4533A', shadow_d=rect(65, 20, 20, 30), shadow='#7E3626',
            outline=outline_of('#B4533A'))
    for x in (40, 90):
        d.path('M%s,%s q-2,-10 -6,-14 M%s,%s q1,-12 4,-16' % (f(x), f(base), f(x + 3), f(base)), stroke=GRASS, sw=3)
    d.write('village/village_signpost.svg')


def main():
    fence()
    bush()
    flowers()
    rock()
    well()
    lamp()
    signpost()


if __name__ == '__main__':
    main()
