#!/usr/bin/env python3
"""Draws the small treasures: the artifacts (artifact_<n>), the dark merchant's relics (relic_<letter>), the gem
shop's artifacts (shop_item_<n>), the devils' artifacts (item_mammon, item_lilith), the summon portraits
(summon_<letter>). All are icons of 110x110 canvas units. The pets' icons are drawn with their figures
(tools/art/pets.py).

Run by hand from the repository root:  python3 tools/art/trinkets.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from itemkit import (Drawing, Pic, Style, bbox, circle, concat, darken, ellipse, fmt, gem, glint, lighten, line_of,
                    material, mix, path_el, poly, rotated, rrect, shadow_of, smooth, star)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'art', 'items')

C = 55.0


def M(c, **kw):
    return material(c, **kw)


GOLD = M('#FFD24A', light='#FFF4B0', shadow='#D99A1E', line='#8A5410')
SILVER = M('#DCE3F0', light='#FFFFFF', shadow='#9AA6C4', line='#4C5678')
IRON = M('#9DB2C4', light='#C9D8E5', shadow='#617587', line='#34404E')
STEEL = M('#BCD0E2', light='#EAF3FB', shadow='#7C96AE', line='#3A4C62')
WOOD = M('#A86A3D', light='#C98B57', shadow='#74452A', line='#4A2A16')
LEATHER = M('#8A5A36', light='#AE7A50', shadow='#5E3A22', line='#331C0C')
DARKLEATHER = M('#4A3A44', light='#6A5864', shadow='#2E2230', line='#140C14')
PARCH = M('#F6E7C1', light='#FFF8E4', shadow='#D9C08A', line='#7A5E30')
BONE = M('#EFE6CC', light='#FFFBEE', shadow='#BFAF8A', line='#6A5B40')
RED = M('#E2574C', light='#FF8A7E', shadow='#A8303A', line='#5A1218')
BLUE = M('#4A8FE2', light='#86B8F2', shadow='#2E62B0', line='#16305E')
GREEN = M('#4CC46B', light='#8EE6A0', shadow='#2E8A48', line='#12401E')
PURPLE = M('#8A4AD0', light='#B98AF0', shadow='#5A2A96', line='#2A1050')
DARK = M('#3A2E4A', light='#5E4E72', shadow='#221A2E', line='#0E0A14')
GLASS = M('#D8F4FF', light='#FFFFFF', shadow='#8CC8E8', line='#2C6A9A')
PINK = M('#FF9EC4', light='#FFD6E6', shadow='#D86A98', line='#7A2A4E')

GEM = {'blue': '#46B3FF', 'ruby': '#FF4F6D', 'emerald': '#3BE08C', 'amethyst': '#B46BFF', 'topaz': '#FFC23A',
       'pink': '#FF7FD0', 'cyan': '#5FF2F2', 'white': '#E8F8FF', 'red': '#FF2A3A'}


def L(dr, pts, colour, w, alpha=1.0, closed=False):
    dr.raw(path_el(poly(pts, closed=closed), stroke=colour, sw=w, extra='' if alpha >= 1 else ' opacity="%s"' % alpha))


def S(dr, pts, colour, w, alpha=1.0):
    dr.raw(path_el(smooth(pts, closed=False), stroke=colour, sw=w,
                   extra='' if alpha >= 1 else ' opacity="%s"' % alpha))


def ring_band(cx, cy, rx, ry, t):
    """An elliptic band (a ring seen from the side): outer and inner ellipse as one even-odd path."""
    return concat(ellipse(cx, cy, rx, ry), ellipse(cx, cy, rx - t, ry - t * 0.8))


def big_gem(dr, cx, cy, r, colour, cut='brilliant', ry=None):
    """A large faceted gem with its own outline."""
    ry = r if ry is None else ry
    m = M(colour, light=lighten(colour, 0.55), shadow=shadow_of(colour, 0.35), line=line_of(colour, 0.62))
    if cut == 'brilliant':
        n = 8
        out = [(cx + r * math.cos(2 * math.pi * (i + 0.5) / n), cy + ry * math.sin(2 * math.pi * (i + 0.5) / n))
               for i in range(n)]
        table = [(cx + r * 0.5 * math.cos(2 * math.pi * (i + 0.5) / n), cy + ry * 0.5 * math.sin(2 * math.pi * (i + 0.5) / n))
                 for i in range(n)]
        det = []
        for i in range(n):
            a, b = out[i], out[(i + 1) % n]
            ta, tb = table[i], table[(i + 1) % n]
            shade = [0.45, 0.3, 0.1, -0.1, -0.25, -0.1, 0.15, 0.35][i]
            col = lighten(colour, shade) if shade > 0 else darken(colour, -shade)
            det.append(path_el(poly([a, b, tb, ta]), fill=col))
        det.append(path_el(poly(table), fill=lighten(colour, 0.3)))
        det.append(path_el(poly(table), stroke=lighten(colour, 0.7), sw=1.0))
        det.append(path_el(ellipse(cx - r * 0.3, cy - ry * 0.35, r * 0.22, ry * 0.14), fill='#FFFFFF', extra=' opacity="0.9"'))
        dr.part(poly(out), m, details=det, shade=False)
    elif cut == 'drop':
        shape = smooth([(cx, cy - ry), (cx + r * 0.8, cy + ry * 0.2), (cx, cy + ry * 0.95), (cx - r * 0.8, cy + ry * 0.2)])
        fill = dr.pic.radial([(0, lighten(colour, 0.6)), (0.5, colour), (1, shadow_of(colour, 0.4))], cx=0.38, cy=0.4,
                             r=0.7)
        dr.part(shape, m, shade=False, fill=fill,
                details=[path_el(ellipse(cx - r * 0.3, cy - ry * 0.1, r * 0.18, ry * 0.3), fill='#FFFFFF',
                                 extra=' opacity="0.85"')])
    elif cut == 'crystal':
        pts = [(cx, cy - ry), (cx + r * 0.62, cy - ry * 0.55), (cx + r * 0.6, cy + ry * 0.55), (cx, cy + ry),
               (cx - r * 0.6, cy + ry * 0.55), (cx - r * 0.62, cy - ry * 0.55)]
        det = [path_el(poly([pts[0], pts[1], pts[2], (cx, cy + ry * 0.2)]), fill=colour),
               path_el(poly([pts[0], (cx, cy + ry * 0.2), pts[4], pts[5]]), fill=lighten(colour, 0.45)),
               path_el(poly([(cx, cy + ry * 0.2), pts[2], pts[3], pts[4]]), fill=darken(colour, 0.18))]
        dr.part(poly(pts), m, details=det, shade=False)
    else:
        gem(dr, cx, cy, r, colour, cut, ry, back=True)
    dr.raw(glint(cx - r * 0.35, cy - ry * 0.4, max(2.5, r * 0.35)))


def chain(dr, pts, m, size=2.6, step=4.6):
    """Links along a polyline."""
    seg = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        n = max(1, int(d / step))
        for i in range(n):
            t = i / n
            seg.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, math.degrees(math.atan2(y1 - y0, x1 - x0))))
    seg.append((pts[-1][0], pts[-1][1], 0))
    for k, (x, y, a) in enumerate(seg):
        link = rotated(ellipse(x, y, size * (1.0 if k % 2 == 0 else 0.75), size * (0.62 if k % 2 == 0 else 0.4)), a, x, y)
        dr.part(link, m, shade=False)


def glove(dr, m, cuff, x=C, y=56, s=1.0, flip=False, knuckles=None):
    """A mitten-like glove, fingers up, thumb to the side, with a cuff below."""
    k = -1 if flip else 1

    def P(pts):
        return [(x + k * px * s, y + py * s) for px, py in pts]
    hand = P([(-14, 14), (-16, -2), (-15, -20), (-12, -27), (-5, -29), (2, -30), (9, -28), (14, -22), (15, -10),
              (22, -14), (27, -10), (24, 0), (16, 12), (12, 16)])
    dr.part(smooth(hand if not flip else hand[::-1]), m,
            details=[path_el(poly(P([(-6, -27), (-6, -12)]), closed=False), stroke=m['shadow'], sw=1.6),
                     path_el(poly(P([(3, -28), (3, -12)]), closed=False), stroke=m['shadow'], sw=1.6)])
    if knuckles:
        for kx in (-9, -1, 7):
            kp = P([(kx - 3.5, -17), (kx + 3.5, -17), (kx + 3, -11), (kx - 3, -11)])
            dr.part(poly(kp), knuckles)
    cuff_pts = P([(-17, 12), (16, 12), (19, 30), (-19, 30)])
    dr.part(poly(cuff_pts if not flip else cuff_pts[::-1]), cuff,
            details=[path_el(poly(P([(-18, 24), (18, 24)]), closed=False), stroke=cuff['shadow'], sw=1.5)])


def bottle(dr, liquid, x=C, y=60, s=1.0, glow=None):
    body = smooth([(x - 6 * s, y - 18 * s), (x - 7 * s, y - 12 * s), (x - 20 * s, y + 2 * s), (x - 19 * s, y + 20 * s),
                   (x, y + 28 * s), (x + 19 * s, y + 20 * s), (x + 20 * s, y + 2 * s), (x + 7 * s, y - 12 * s),
                   (x + 6 * s, y - 18 * s)])
    liquid_shape = smooth([(x - 18 * s, y + 4 * s), (x - 8 * s, y + 0 * s), (x + 8 * s, y + 6 * s),
                           (x + 18 * s, y + 3 * s), (x + 19 * s, y + 20 * s), (x, y + 27 * s), (x - 19 * s, y + 20 * s)])
    dr.part(body, GLASS, details=[path_el(liquid_shape, fill=liquid),
                                  path_el(smooth([(x - 18 * s, y + 4 * s), (x - 8 * s, y + 0 * s), (x + 8 * s, y + 6 * s),
                                                  (x + 18 * s, y + 3 * s)], closed=False), stroke=lighten(liquid, 0.5),
                                          sw=1.6),
                                  path_el(ellipse(x - 10 * s, y + 6 * s, 3 * s, 7 * s), fill='#FFFFFF',
                                          extra=' opacity="0.75"')])
    dr.part(rrect(x - 8 * s, y - 26 * s, x + 8 * s, y - 17 * s, 2 * s), WOOD)
    dr.part(rrect(x - 9.5 * s, y - 19 * s, x + 9.5 * s, y - 14 * s, 2 * s), GOLD)
    for px, py, r in ((x - 4 * s, y + 14 * s, 2.2), (x + 7 * s, y + 18 * s, 1.6), (x + 2 * s, y + 10 * s, 1.3)):
        dr.raw(path_el(circle(px, py, r * s), fill=lighten(liquid, 0.6), extra=' opacity="0.8"'))


def shield_shape(x, y, w, h):
    return smooth([(x, y - h * 0.5), (x + w * 0.5, y - h * 0.42), (x + w * 0.5, y + h * 0.05), (x + w * 0.3, y + h * 0.35),
                   (x, y + h * 0.5), (x - w * 0.3, y + h * 0.35), (x - w * 0.5, y + h * 0.05), (x - w * 0.5, y - h * 0.42)])


def sparkles(dr, pts, colour='#FFFFFF'):
    for x, y, r in pts:
        dr.raw(glint(x, y, r, colour))


# ---------------------------------------------------------------- artifacts

def art_1(dr):
    """A ring of strength: a heavy gold ring with a ruby."""
    dr.part(ring_band(C, 62, 27, 22, 7), GOLD, evenodd=True,
            details=[path_el(ellipse(C, 62, 23.5, 18.5), stroke=GOLD['shadow'], sw=1.5)])
    dr.part(poly([(C - 14, 38), (C + 14, 38), (C + 10, 48), (C - 10, 48)]), GOLD)
    big_gem(dr, C, 33, 13, GEM['ruby'])


def art_2(dr):
    """Demon's necklace: a dark chain with a horned pendant and a blood-red gem."""
    chain(dr, [(C - 30, 16), (C - 24, 40), (C - 9, 56)], DARK)
    chain(dr, [(C + 30, 16), (C + 24, 40), (C + 9, 56)], DARK)
    dr.part(smooth([(C - 17, 54), (C - 22, 42), (C - 12, 50)]), BONE)
    dr.part(smooth([(C + 17, 54), (C + 22, 42), (C + 12, 50)]), BONE)
    dr.part(poly([(C, 50), (C + 17, 62), (C + 10, 86), (C, 96), (C - 10, 86), (C - 17, 62)]), DARK)
    big_gem(dr, C, 70, 9, GEM['red'], 'drop', 13)


def art_3(dr):
    """Stamina bracelet: a bronze cuff with three emeralds."""
    bronze = M('#D28C42', light='#F4B870', shadow='#9A5A26', line='#553012')
    dr.part(concat(ellipse(C, 58, 36, 28), ellipse(C, 54, 28, 18)), bronze, evenodd=True,
            details=[path_el(ellipse(C, 58, 32, 24), stroke=bronze['shadow'], sw=1.4)])
    for dx, dy, r in ((-20, 74, 5), (0, 82, 6.5), (20, 74, 5)):
        big_gem(dr, C + dx, dy, r, GEM['emerald'], 'round')


def art_4(dr):
    """Warrior's belt: a wide leather belt curled round, with a gold buckle."""
    dr.part(concat(ellipse(C, 58, 40, 24), ellipse(C, 56, 32, 15)), LEATHER, evenodd=True,
            details=[path_el(ellipse(C, 58, 36, 20), stroke=LEATHER['shadow'], sw=1.4,
                             extra=' stroke-dasharray="3 3"')])
    dr.part(rrect(C - 14, 64, C + 14, 86, 4), GOLD,
            details=[path_el(rrect(C - 8, 69, C + 8, 81, 2), fill=GOLD['shadow'])])
    dr.part(rrect(C - 2, 66, C + 2, 84, 1), IRON)
    dr.raw(glint(C - 9, 68, 3))


def art_5(dr):
    """Sharp poison teeth: two curved fangs on a cord, dripping green venom."""
    S(dr, [(C - 34, 20), (C - 14, 34), (C + 14, 34), (C + 34, 20)], LEATHER['line'], 4.5)
    S(dr, [(C - 34, 20), (C - 14, 34), (C + 14, 34), (C + 34, 20)], LEATHER['light'], 2.2)
    venom = M('#7CE84A', line='#205A10')
    for sx in (-1, 1):
        x = C + sx * 13
        fang = smooth([(x - 10, 36), (x + 10, 36), (x + 8, 50), (x + sx * 2 + 2, 66), (x - sx * 3, 82),
                       (x - 6 + sx * 1, 62), (x - 9, 48)])
        dr.part(fang, BONE, details=[path_el(smooth([(x - 5, 40), (x - 3, 56), (x - sx * 2, 72)], closed=False),
                                             stroke=BONE['light'], sw=2.4)])
        tip = (x - sx * 3, 82)
        dr.part(smooth([(tip[0] - 3.5, tip[1] + 4), (tip[0], tip[1] - 2), (tip[0] + 3.5, tip[1] + 4), (tip[0], tip[1] + 9)]),
                venom)
    dr.part(rrect(C - 18, 28, C + 18, 36, 3), GOLD)
    dr.part(smooth([(C + 8, 94), (C + 11, 88), (C + 14, 94), (C + 11, 99)]), venom)


def art_6(dr):
    """Evidence of a warrior: a medal on a red ribbon with a crossed-swords star."""
    dr.part(poly([(C - 16, 12), (C - 2, 12), (C + 6, 50), (C - 8, 50)]), RED,
            details=[path_el(poly([(C - 10, 12), (C - 7, 12), (C + 1, 50), (C - 2, 50)]), fill='#FFFFFF')])
    dr.part(poly([(C + 16, 12), (C + 2, 12), (C - 6, 50), (C + 8, 50)]), M('#C2303E'),
            details=[path_el(poly([(C + 10, 12), (C + 7, 12), (C - 1, 50), (C + 2, 50)]), fill='#FFFFFF')])
    dr.part(star(C, 70, 27, 21, 12), GOLD)
    dr.part(circle(C, 70, 17), GOLD, details=[path_el(circle(C, 70, 13.5), stroke=GOLD['shadow'], sw=1.5)])
    for a in (-40, 40):
        blade = rotated(poly([(C - 2, 82), (C + 2, 82), (C + 2, 62), (C, 57), (C - 2, 62)]), a, C, 72)
        dr.part(blade, SILVER)
    dr.part(star(C, 70, 6, 2.6, 5), RED)


def art_7(dr):
    """Assassin's gloves: a pair of dark leather gloves with crossed straps."""
    glove(dr, DARKLEATHER, M('#2A2A40'), x=C - 13, y=52, s=0.95, flip=True)
    glove(dr, DARKLEATHER, M('#2A2A40'), x=C + 13, y=58, s=0.95)
    for x, y in ((C + 6, 48), (C + 22, 54)):
        L(dr, [(x - 9, y - 4), (x + 9, y + 4)], '#6A2A4A', 3)


def art_8(dr):
    """Ring of healing: a silver ring with a heart-shaped pink stone and a glow."""
    dr.part(ring_band(C, 64, 26, 21, 6.5), SILVER, evenodd=True)
    dr.part(poly([(C - 12, 40), (C + 12, 40), (C + 9, 49), (C - 9, 49)]), SILVER)
    heart = smooth([(C, 46), (C - 14, 33), (C - 12, 22), (C - 4, 20), (C, 26), (C + 4, 20), (C + 12, 22), (C + 14, 33)])
    fill = dr.pic.radial([(0, '#FFE0EC'), (0.5, '#FF7FB0'), (1, '#D8407A')], cx=0.38, cy=0.35, r=0.7)
    dr.part(heart, M('#FF7FB0', line='#7A1A44'), shade=False, fill=fill,
            details=[path_el(ellipse(C - 6, 27, 3, 2), fill='#FFFFFF')])
    sparkles(dr, [(C + 22, 24, 4), (C - 24, 44, 3)], '#FFFFFF')


def art_9(dr):
    """Magic stone: a blue stone crackling with lightning."""
    rock = smooth([(C - 22, 38), (C - 6, 22), (C + 16, 26), (C + 28, 46), (C + 22, 78), (C, 90), (C - 22, 80), (C - 30, 58)])
    fill = dr.pic.radial([(0, '#BFF0FF'), (0.5, '#46B3FF'), (1, '#2050B0')], cx=0.4, cy=0.38, r=0.7)
    dr.part(rock, M('#46B3FF', line='#10306A'), shade=False, fill=fill,
            details=[path_el(poly([(C - 8, 32), (C + 2, 48), (C - 6, 52), (C + 8, 74)], closed=False), stroke='#FFFFFF',
                             sw=2.2),
                     path_el(ellipse(C - 12, 40, 5, 3.5), fill='#FFFFFF', extra=' opacity="0.7"')])
    for pts in ([(C + 26, 22), (C + 32, 30), (C + 28, 32), (C + 36, 42)], [(C - 30, 84), (C - 36, 76), (C - 32, 74), (C - 40, 66)]):
        L(dr, pts, '#FFF27A', 3.4)
        L(dr, pts, '#FFFFFF', 1.4)


def art_10(dr):
    """Dwarf hammer: a stout smith's hammer with a bronze-banded head."""
    dr.part(rrect(C - 4.5, 44, C + 4.5, 98, 3), WOOD, details=[path_el(poly([(C - 1.5, 50), (C - 1.5, 92)], closed=False),
                                                                   stroke=WOOD['shadow'], sw=1.4)])
    dr.part(rrect(C - 6, 80, C + 6, 96, 2), LEATHER)
    dr.part(rrect(C - 32, 22, C + 26, 46, 4), IRON)
    dr.part(rrect(C - 36, 19, C - 24, 49, 3), STEEL)
    dr.part(poly([(C + 24, 24), (C + 38, 31), (C + 38, 37), (C + 24, 44)]), STEEL)
    for x in (C - 12, C + 8):
        dr.part(rrect(x - 3, 20, x + 3, 48, 1.5), M('#D28C42', line='#553012'))
    dr.raw(glint(C - 30, 25, 3.5))


def art_11(dr):
    """Duncan's certificate: a rolled letter with a red wax seal and a ribbon."""
    dr.part(rrect(C - 30, 22, C + 30, 86, 4), PARCH,
            details=[path_el(poly([(C - 20, y), (C + 20, y)], closed=False), stroke=PARCH['shadow'], sw=2)
                     for y in (36, 44, 52, 60)])
    dr.part(rrect(C - 34, 16, C + 34, 28, 6), PARCH)
    dr.part(rrect(C - 34, 80, C + 34, 92, 6), PARCH)
    dr.part(poly([(C + 10, 70), (C + 16, 70), (C + 20, 98), (C + 14, 94), (C + 10, 99)]), BLUE)
    dr.part(poly([(C + 20, 70), (C + 26, 70), (C + 28, 96), (C + 23, 93), (C + 19, 97)]), BLUE)
    dr.part(star(C + 18, 72, 11, 9, 10), RED)
    dr.part(circle(C + 18, 72, 7.5), RED, details=[path_el(star(C + 18, 72, 4, 1.8, 5), fill=RED['shadow'])])


def art_12(dr):
    """Cloak of courage: a red cloak with a gold clasp."""
    cloak = smooth([(C - 14, 18), (C + 14, 18), (C + 26, 40), (C + 36, 92), (C + 18, 86), (C, 94), (C - 18, 86),
                    (C - 36, 92), (C - 26, 40)])
    dr.part(cloak, M('#D8343E', line='#5A0A14'),
            details=[path_el(smooth([(C - 8, 30), (C - 14, 60), (C - 18, 88)], closed=False), stroke='#A01C28', sw=2),
                     path_el(smooth([(C + 8, 30), (C + 12, 60), (C + 16, 86)], closed=False), stroke='#A01C28', sw=2)])
    dr.part(smooth([(C - 18, 18), (C, 12), (C + 18, 18), (C + 14, 28), (C, 24), (C - 14, 28)]), GOLD)
    dr.part(circle(C, 22, 6), GOLD)
    big_gem(dr, C, 22, 3.5, GEM['ruby'], 'round')


def art_13(dr):
    """Gloves of madness: red spiked gauntlets."""
    gm = M('#C8303E', line='#4A0610')
    glove(dr, gm, IRON, x=C, y=54, s=1.15, knuckles=IRON)
    for kx in (-9, -1, 7):
        dr.part(poly([(C + kx * 1.15 - 2.5, 36), (C + kx * 1.15, 26), (C + kx * 1.15 + 2.5, 36)]), STEEL)


def art_14(dr):
    """Warrior's shield: a round wooden shield with an iron rim and boss."""
    dr.part(circle(C, 56, 38), IRON)
    dr.part(circle(C, 56, 32), WOOD, details=[path_el(poly([(C + dx, 22), (C + dx, 90)], closed=False),
                                                      stroke=WOOD['shadow'], sw=1.6) for dx in (-16, -5, 6, 17)])
    for a in range(0, 360, 45):
        x = C + 35 * math.cos(math.radians(a))
        y = 56 + 35 * math.sin(math.radians(a))
        dr.part(circle(x, y, 2.2), STEEL)
    dr.part(circle(C, 56, 12), STEEL)
    dr.raw(glint(C - 4, 51, 4))


def art_15(dr):
    """Magic pocket: a purple pouch tied with gold cord, stars spilling out."""
    bag = smooth([(C - 12, 38), (C - 28, 58), (C - 28, 84), (C, 94), (C + 28, 84), (C + 28, 58), (C + 12, 38)])
    dr.part(bag, PURPLE, details=[path_el(star(C + dx, dy, 4, 1.7, 5), fill=GOLD['light'])
                                  for dx, dy in ((-12, 66), (10, 78), (-2, 84))])
    dr.part(smooth([(C - 14, 38), (C - 18, 26), (C, 30), (C + 18, 26), (C + 14, 38)]), PURPLE)
    dr.part(rrect(C - 15, 35, C + 15, 41, 3), GOLD)
    for x, y, r in ((C - 16, 16, 5), (C + 4, 10, 6), (C + 20, 20, 4.5)):
        dr.part(star(x, y, r, r * 0.45, 5), GOLD)


def art_16(dr):
    """Steel gloves: a polished steel gauntlet with riveted plates."""
    glove(dr, STEEL, IRON, x=C, y=54, s=1.15, knuckles=SILVER)
    for y in (68, 72):
        for x in (C - 14, C + 14):
            dr.part(circle(x, y, 1.6), SILVER)


def art_17(dr):
    """Scroll of magic: an unrolled scroll with glowing runes and a blue ribbon."""
    dr.part(rrect(C - 26, 26, C + 26, 86, 3), PARCH,
            details=[path_el(star(C + dx, dy, 4.5, 2, 4), fill='#4A8FE2') for dx, dy in ((-12, 44), (0, 56), (12, 44), (-6, 70), (8, 72))] +
                    [path_el(circle(C, 56, 13), stroke='#4A8FE2', sw=1.6)])
    for y in (22, 90):
        dr.part(rrect(C - 32, y - 6, C + 32, y + 6, 6), PARCH)
        dr.part(circle(C - 34, y, 5), WOOD)
        dr.part(circle(C + 34, y, 5), WOOD)
    dr.part(poly([(C - 4, 16), (C + 4, 16), (C + 8, 34), (C, 30), (C - 8, 34)]), BLUE)


def art_18(dr):
    """An ancient book: a thick tome in worn green leather with brass corners and a clasp."""
    cover = M('#4E7A4A', line='#16301A')
    dr.part(poly([(C - 26, 24), (C + 30, 20), (C + 32, 86), (C - 24, 92)]), PARCH)
    dr.part(poly([(C - 30, 20), (C + 24, 16), (C + 26, 84), (C - 28, 88)]), cover,
            details=[path_el(poly([(C - 14, 34), (C + 12, 32), (C + 13, 56), (C - 13, 58)]), stroke=GOLD['base'], sw=1.8)])
    for x, y in ((C - 30, 20), (C + 24, 16), (C + 26, 84), (C - 28, 88)):
        dr.part(poly([(x - 5, y - 5), (x + 5, y - 5), (x + 5, y + 5), (x - 5, y + 5)]), GOLD)
    dr.part(rrect(C + 20, 46, C + 34, 58, 2), GOLD)
    dr.part(star(C - 1, 45, 6, 2.5, 6), GOLD)


def art_19(dr):
    """Holy water of the goddess: a glass flask of shining water with a gold cap."""
    bottle(dr, '#7FE0FF', y=60, s=1.15)
    sparkles(dr, [(C + 26, 30, 5), (C - 26, 40, 3.5), (C + 22, 88, 3)])


def art_20(dr):
    """Golden necklace: a gold chain with a round pendant and a sapphire."""
    chain(dr, [(C - 30, 14), (C - 26, 40), (C - 12, 58)], GOLD)
    chain(dr, [(C + 30, 14), (C + 26, 40), (C + 12, 58)], GOLD)
    dr.part(circle(C, 72, 20), GOLD, details=[path_el(circle(C, 72, 15), stroke=GOLD['shadow'], sw=1.6)])
    big_gem(dr, C, 72, 10, GEM['blue'])


def art_21(dr):
    """Friendship headband: a red headband tied in a knot with flying tails."""
    hb = M('#E2574C', line='#5A1218')
    dr.part(concat(ellipse(C - 4, 54, 36, 18), ellipse(C - 4, 52, 30, 11)), hb, evenodd=True)
    dr.part(poly([(C + 26, 56), (C + 44, 70), (C + 38, 74), (C + 42, 84), (C + 24, 66)]), hb)
    dr.part(poly([(C + 26, 60), (C + 32, 86), (C + 26, 84), (C + 24, 94), (C + 20, 64)]), hb)
    dr.part(circle(C + 26, 60, 6), hb)
    dr.part(rrect(C - 18, 62, C + 6, 72, 3), SILVER)
    dr.part(star(C - 6, 67, 4, 1.8, 5), BLUE)


def art_22(dr):
    """Gloves of confidence: a pair of blue gloves with gold cuffs."""
    gb = M('#3466C8', line='#101E50')
    glove(dr, gb, GOLD, x=C - 12, y=52, s=0.95, flip=True)
    glove(dr, gb, GOLD, x=C + 13, y=58, s=0.95)


def art_23(dr):
    """Bracelet of faith: a silver bangle with blue stones and a small cross."""
    dr.part(concat(ellipse(C, 58, 34, 26), ellipse(C, 55, 27, 17)), SILVER, evenodd=True)
    for a in (200, 240, 300, 340):
        x = C + 30.5 * math.cos(math.radians(a))
        y = 57 + 22 * math.sin(math.radians(a))
        big_gem(dr, x, y, 3.4, GEM['blue'], 'round')
    dr.part(poly([(C - 3, 76), (C + 3, 76), (C + 3, 82), (C + 8, 82), (C + 8, 87), (C + 3, 87), (C + 3, 97),
                  (C - 3, 97), (C - 3, 87), (C - 8, 87), (C - 8, 82), (C - 3, 82)]), GOLD)


def art_24(dr):
    """Hope earrings: a pair of gold hooks with pink teardrop stones."""
    for x, y in ((C - 16, 30), (C + 16, 40)):
        S(dr, [(x - 6, y - 4), (x - 2, y - 14), (x + 5, y - 10), (x, y)], GOLD['line'], 4.2)
        S(dr, [(x - 6, y - 4), (x - 2, y - 14), (x + 5, y - 10), (x, y)], GOLD['base'], 2.2)
        dr.part(circle(x, y + 2, 3.5), GOLD)
        big_gem(dr, x, y + 24, 11, GEM['pink'], 'drop', 18)
    sparkles(dr, [(C + 30, 22, 4), (C - 30, 80, 3)])


def art_27(dr):
    """Hourglass: gold frame, glass bulbs and falling sand."""
    for y in (20, 92):
        dr.part(rrect(C - 26, y - 5, C + 26, y + 5, 3), WOOD)
    for x in (C - 21, C + 21):
        dr.part(rrect(x - 3, 22, x + 3, 90, 2), GOLD)
    glass = smooth([(C - 17, 26), (C + 17, 26), (C + 16, 40), (C + 4, 54), (C + 4, 58), (C + 16, 72), (C + 17, 86),
                    (C - 17, 86), (C - 16, 72), (C - 4, 58), (C - 4, 54), (C - 16, 40)])
    sand = '#E8B860'
    dr.part(glass, GLASS, details=[path_el(poly([(C - 12, 40), (C + 12, 40), (C + 2, 52), (C - 2, 52)]), fill=sand),
                                   path_el(smooth([(C - 16, 86), (C - 14, 76), (C, 70), (C + 14, 76), (C + 16, 86)]),
                                           fill=sand),
                                   path_el(poly([(C - 0.8, 52), (C + 0.8, 52), (C + 0.8, 72), (C - 0.8, 72)]),
                                           fill=sand),
                                   path_el(ellipse(C - 10, 34, 2.5, 5), fill='#FFFFFF', extra=' opacity="0.8"')])


def art_28(dr):
    """Torchlight: a wooden torch wrapped in cloth with a bright flame."""
    dr.part(poly([(C - 5, 50), (C + 5, 50), (C + 3, 98), (C - 3, 98)]), WOOD)
    dr.part(rrect(C - 8, 46, C + 8, 60, 3), LEATHER, details=[path_el(poly([(C - 8, 52), (C + 8, 48)], closed=False),
                                                                      stroke=LEATHER['shadow'], sw=1.5)])
    flame = smooth([(C - 16, 46), (C - 18, 30), (C - 8, 16), (C - 4, 24), (C + 2, 6), (C + 10, 22), (C + 16, 18),
                    (C + 18, 34), (C + 14, 46)])
    dr.under('<g filter="%s" opacity="0.8">%s</g>' % (dr.pic.blur(5), path_el(circle(C, 32, 22), fill='#FFC23A')))
    dr.part(flame, M('#FF8A2E', light='#FFD26A', shadow='#D8441E', line='#6E1A08'),
            details=[path_el(smooth([(C - 8, 46), (C - 9, 34), (C - 2, 26), (C + 2, 16), (C + 6, 30), (C + 8, 46)]),
                             fill='#FFE38A')])


def art_29(dr):
    """Expedition bags: a leather backpack with a rolled blanket and buckles."""
    dr.part(rrect(C - 28, 34, C + 28, 92, 10), LEATHER)
    dr.part(rrect(C - 24, 30, C + 24, 58, 8), M('#A06A40', line='#3A200C'))
    dr.part(rrect(C - 22, 66, C + 22, 86, 5), M('#A06A40', line='#3A200C'))
    for x in (C - 12, C + 12):
        dr.part(rrect(x - 3, 50, x + 3, 66, 1), DARKLEATHER)
        dr.part(rrect(x - 4.5, 62, x + 4.5, 68, 1), GOLD)
    dr.part(rrect(C - 30, 16, C + 30, 32, 8), M('#3E8C3A', line='#123014'),
            details=[path_el(poly([(C - 16, 16), (C - 16, 32)], closed=False), stroke='#2A6030', sw=1.6),
                     path_el(poly([(C + 16, 16), (C + 16, 32)], closed=False), stroke='#2A6030', sw=1.6)])


def art_30(dr):
    """Power stone: a violet gem pulsing with energy in a gold claw setting."""
    dr.under('<g filter="%s" opacity="0.75">%s</g>' % (dr.pic.blur(6), path_el(circle(C, 52, 30), fill='#C080FF')))
    for a in (-60, 60, 180):
        claw = rotated(poly([(C - 5, 84), (C + 5, 84), (C + 3, 70), (C, 66), (C - 3, 70)]), a, C, 52)
        dr.part(claw, GOLD)
    big_gem(dr, C, 52, 22, GEM['amethyst'])
    sparkles(dr, [(C + 28, 22, 5), (C - 30, 80, 4)])


def art_31(dr):
    """Horn of the unicorn: a spiral pearl horn with a gold base."""
    horn = smooth([(C - 15, 86), (C - 4, 58), (C + 10, 32), (C + 26, 10), (C + 18, 38), (C + 14, 64), (C + 14, 84)])
    pearl = M('#FFF6FA', light='#FFFFFF', shadow='#D8C8E8', line='#6A5A8A')
    det = []
    for k in range(6):
        t = k / 6
        x0, y0 = C - 12 + t * 30, 84 - t * 66
        det.append(path_el(poly([(x0 - 9 + t * 6, y0 - 2), (x0 + 10 - t * 6, y0 - 9 + t * 4)], closed=False),
                           stroke=pearl['shadow'], sw=2))
    dr.part(horn, pearl, details=det)
    dr.part(smooth([(C - 20, 86), (C, 78), (C + 20, 84), (C + 16, 96), (C, 98), (C - 18, 96)]), GOLD)
    sparkles(dr, [(C + 28, 40, 4), (C - 20, 40, 5), (C + 34, 70, 3)], '#FFFFFF')


def art_32(dr):
    """Hero's gloves: golden gauntlets with a blue gem on the back."""
    glove(dr, GOLD, M('#3466C8', line='#101E50'), x=C, y=54, s=1.15, knuckles=SILVER)
    big_gem(dr, C - 1, 46, 5.5, GEM['blue'], 'round')


def art_33(dr):
    """Magic crystal: a cluster of glowing cyan crystals on a rock."""
    dr.under('<g filter="%s" opacity="0.7">%s</g>' % (dr.pic.blur(6), path_el(circle(C, 50, 30), fill='#7FF0FF')))
    rock = M('#8A8098', line='#2E2838')
    dr.part(smooth([(C - 34, 88), (C - 26, 76), (C, 72), (C + 28, 76), (C + 36, 88), (C, 96)]), rock)
    for x, y, r, ry in ((C - 18, 62, 9, 20), (C + 18, 64, 8, 18), (C, 46, 12, 32)):
        big_gem(dr, x, y, r, '#5FE8F2', 'crystal', ry)


# ---------------------------------------------------------------- the dark merchant's relics

def dark_plate(pic, size):
    """Relics sit on a dark velvet plate with a gold rim: precious and a little sinister."""
    f = pic.radial([(0, '#5A3680'), (0.6, '#2E1A48'), (1, '#160C24')], cx=0.42, cy=0.38, r=0.7)
    k = size / 110.0
    shape = rrect(6 * k, 6 * k, 104 * k, 104 * k, 18 * k)
    out = [path_el(shape, fill=f), path_el(shape, stroke='#C89A3A', sw=2.6),
           path_el(rrect(11 * k, 11 * k, 99 * k, 99 * k, 14 * k), stroke='#8A5ACC', sw=1.2, extra=' opacity="0.7"')]
    for x, y in ((14, 14), (96, 14), (14, 96), (96, 96)):
        out.append(path_el(star(x * k, y * k, 4 * k, 1.3 * k, 4), fill='#E8B64C'))
    return ''.join(out)


def glow(dr, x, y, r, colour, alpha=0.75):
    dr.under('<g filter="%s" opacity="%s">%s</g>' % (dr.pic.blur(r * 0.28), alpha, path_el(circle(x, y, r), fill=colour)))


def rel_a(dr):
    """Baby dragon: a cracked dragon egg with a little red dragon peeking out."""
    red = M('#E0403A', line='#5A0A0A')
    glow(dr, C, 58, 30, '#FF8A4A', 0.6)
    egg = smooth([(C, 24), (C + 22, 42), (C + 26, 70), (C, 94), (C - 26, 70), (C - 22, 42)])
    shell = M('#F4E2C4', light='#FFF8EA', shadow='#CFB48A', line='#6A5030')
    dr.part(egg, shell, details=[path_el(circle(C + dx, dy, 3.2), fill='#E8A070')
                                  for dx, dy in ((-12, 70), (8, 80), (14, 62), (-4, 86))])
    head = smooth([(C - 14, 44), (C - 12, 28), (C - 2, 20), (C + 12, 24), (C + 18, 34), (C + 12, 44)])
    for sx in (-1, 1):
        dr.part(poly([(C + sx * 6 - 3, 24), (C + sx * 10, 10), (C + sx * 6 + 3, 23)]), GOLD)
    dr.part(head, red, details=[path_el(ellipse(C - 4, 32, 3.6, 4.2), fill='#FFFFFF'),
                                path_el(ellipse(C + 7, 32, 3.6, 4.2), fill='#FFFFFF'),
                                path_el(circle(C - 3.4, 33, 2), fill='#2A1010'),
                                path_el(circle(C + 7.6, 33, 2), fill='#2A1010'),
                                path_el(ellipse(C + 2, 40, 5, 2), fill=red['shadow'])])
    crack = [(C - 24, 48), (C - 16, 44), (C - 12, 50), (C - 4, 44), (C + 4, 50), (C + 12, 44), (C + 18, 50), (C + 24, 46)]
    dr.part(poly(crack + [(C + 26, 60), (C + 26, 70), (C, 94), (C - 26, 70), (C - 26, 60)]), shell,
            details=[path_el(circle(C + dx, dy, 3.2), fill='#E8A070') for dx, dy in ((-12, 70), (8, 80), (14, 62))])


def rel_b(dr):
    """A soul in the sword: a short sword wrapped in a ghostly blue flame."""
    soul = M('#7FE8FF', light='#E4FDFF', shadow='#3FA9D6', line='#1E5E8C')
    glow(dr, C, 50, 32, '#5FD8FF', 0.6)
    dr.part(smooth([(C - 6, 86), (C - 22, 66), (C - 14, 44), (C - 18, 24), (C - 4, 34), (C, 12), (C + 8, 32),
                    (C + 20, 22), (C + 18, 48), (C + 24, 68), (C + 8, 86)]), soul, alpha=0.85)
    dr.part(poly([(C - 5, 76), (C + 5, 76), (C + 5, 30), (C, 20), (C - 5, 30)]), SILVER,
            details=[path_el(poly([(C, 22), (C, 76), (C - 5, 76), (C - 5, 30)]), fill='#FFFFFF')])
    dr.part(rrect(C - 16, 74, C + 16, 80, 3), GOLD)
    dr.part(rrect(C - 3.5, 80, C + 3.5, 94, 2), M('#3466C8', line='#101E50'))
    dr.part(circle(C, 97, 4), GOLD)
    for x, y in ((C - 12, 52), (C + 12, 46)):
        dr.raw(path_el(ellipse(x, y, 2, 3), fill='#1E5E8C'))


def rel_c(dr):
    """Fruit of the elemental: a glowing golden fruit with green leaves."""
    glow(dr, C, 60, 30, '#FFF27A', 0.7)
    fruit = smooth([(C, 38), (C + 14, 32), (C + 28, 44), (C + 28, 70), (C + 12, 90), (C, 86), (C - 12, 90), (C - 28, 70),
                    (C - 28, 44), (C - 14, 32)])
    fill = dr.pic.radial([(0, '#FFFBD0'), (0.45, '#FFD24A'), (1, '#E08A1E')], cx=0.38, cy=0.35, r=0.7)
    dr.part(fruit, M('#FFD24A', line='#8A5410'), shade=False, fill=fill,
            details=[path_el(smooth([(C - 6, 50), (C + 4, 56), (C - 2, 66), (C + 8, 74)], closed=False), stroke='#FFFFFF',
                             sw=2, extra=' opacity="0.8"'),
                     path_el(ellipse(C - 14, 50, 4, 7), fill='#FFFFFF', extra=' opacity="0.7"')])
    dr.part(rrect(C - 2, 22, C + 2, 40, 1.5), M('#74452A'))
    leaf = M('#5DBB4A', light='#9BE06B', shadow='#3E8C3A', line='#1A4A16')
    dr.part(smooth([(C + 2, 30), (C + 14, 16), (C + 30, 18), (C + 18, 32)]), leaf)
    dr.part(smooth([(C - 2, 32), (C - 14, 22), (C - 24, 28), (C - 12, 36)]), leaf)
    sparkles(dr, [(C + 30, 80, 4), (C - 30, 28, 3.5)])


def rel_d(dr):
    """Ring of darkness: a black ring with a violet stone and dark wisps."""
    glow(dr, C, 44, 26, '#B46BFF', 0.65)
    black = M('#3E3448', light='#6A5A7A', shadow='#221A2C', line='#0C0810')
    dr.part(ring_band(C, 66, 26, 21, 6.5), black, evenodd=True)
    dr.part(poly([(C - 15, 42), (C + 15, 42), (C + 10, 52), (C - 10, 52)]), black)
    for sx in (-1, 1):
        dr.part(poly([(C + sx * 10, 44), (C + sx * 20, 26), (C + sx * 14, 42)]), black)
    big_gem(dr, C, 38, 12, GEM['amethyst'])


def rel_e(dr):
    """Phoenix feather: a long fiery feather."""
    fire = M('#FF8A2E', light='#FFD26A', shadow='#D8441E', line='#6E1A08')
    glow(dr, C, 50, 30, '#FFA040', 0.6)
    vane = smooth([(C + 26, 12), (C + 30, 30), (C + 18, 52), (C + 4, 74), (C - 14, 86), (C - 12, 70), (C - 22, 72),
                   (C - 12, 56), (C - 20, 52), (C - 4, 40), (C - 8, 32), (C + 10, 22)])
    dr.part(vane, fire, details=[path_el(smooth([(C + 20, 20), (C + 20, 34), (C + 8, 54), (C - 6, 70), (C - 2, 50),
                                                 (C + 8, 32)]), fill='#FFE38A'),
                                 path_el(smooth([(C + 26, 14), (C + 14, 40), (C - 2, 66)], closed=False), stroke='#D8441E',
                                         sw=1.4)])
    S(dr, [(C + 26, 12), (C + 8, 50), (C - 10, 80), (C - 22, 98)], GOLD['line'], 4.4)
    S(dr, [(C + 26, 12), (C + 8, 50), (C - 10, 80), (C - 22, 98)], GOLD['light'], 2.2)


def rel_f(dr):
    """Shield of transcendence: a radiant white-gold shield with wings and a great gem."""
    glow(dr, C, 56, 34, '#FFE98A', 0.7)
    white = M('#FFF6E0', light='#FFFFFF', shadow='#E0C890', line='#8A6420')
    for sx in (-1, 1):
        w = [(C + sx * 18, 40), (C + sx * 34, 22), (C + sx * 44, 20), (C + sx * 40, 32), (C + sx * 46, 36), (C + sx * 36, 46),
             (C + sx * 40, 52), (C + sx * 26, 56)]
        dr.part(poly(w if sx > 0 else w[::-1]), white)
    dr.part(shield_shape(C, 58, 48, 64), GOLD)
    dr.part(shield_shape(C, 57, 38, 52), white)
    dr.part(poly([(C - 3, 34), (C + 3, 34), (C + 3, 80), (C - 3, 80)]), GOLD)
    big_gem(dr, C, 54, 9, GEM['blue'])


def rel_g(dr):
    """Dragon's claw: three black talons from a red scaled foot, set in gold."""
    red = M('#C41E3A', line='#4A0610')
    talon = M('#3A3040', light='#6A5C74', shadow='#221A28', line='#0C080E')
    for a, l in ((-28, 34), (0, 40), (28, 34)):
        t = rotated(smooth([(C - 6, 58), (C - 5, 40), (C + 2, 58 - l + 4), (C + 8, 58 - l), (C + 4, 42), (C + 6, 58)]), a, C, 70)
        dr.part(t, talon)
    dr.part(smooth([(C - 22, 60), (C, 52), (C + 22, 60), (C + 18, 82), (C, 90), (C - 18, 82)]), red,
            details=[path_el(poly([(C + dx - 4, dy), (C + dx, dy + 4), (C + dx + 4, dy)], closed=False), stroke=red['shadow'],
                             sw=1.4) for dx, dy in ((-8, 66), (4, 66), (-2, 74), (10, 74), (-12, 74))])
    dr.part(rrect(C - 20, 86, C + 20, 96, 4), GOLD)
    big_gem(dr, C, 91, 4, GEM['ruby'], 'round')


def rel_h(dr):
    """A pocket of darkness: a black pouch leaking violet smoke, two eyes glinting inside."""
    glow(dr, C, 50, 36, '#B46BFF', 0.6)
    bag = smooth([(C - 12, 44), (C - 30, 62), (C - 28, 86), (C, 96), (C + 28, 86), (C + 30, 62), (C + 12, 44)])
    dr.part(bag, DARK, details=[path_el(smooth([(C - 14, 70), (C - 8, 78), (C + 6, 80), (C + 16, 70)], closed=False),
                                        stroke=DARK['light'], sw=1.5)])
    dr.part(smooth([(C - 16, 44), (C - 22, 34), (C, 36), (C + 22, 34), (C + 16, 44)]), DARK)
    dr.part(rrect(C - 15, 41, C + 15, 47, 3), M('#8A4AD0'))
    smoke = M('#9A5AE0', light='#D0A8FF', line='#3A1A78')
    dr.part(smooth([(C - 10, 34), (C - 16, 22), (C - 6, 12), (C + 4, 18), (C + 14, 8), (C + 20, 20), (C + 10, 34)]), smoke,
            alpha=0.9)
    for x in (C - 7, C + 7):
        dr.raw(path_el(ellipse(x, 24, 2.6, 1.8), fill='#FFE27A'))


def rel_i(dr):
    """Stone of dimension: a dark stone holding a swirling star vortex."""
    glow(dr, C, 56, 34, '#7A5AFF', 0.6)
    rock = smooth([(C - 26, 34), (C - 4, 18), (C + 22, 24), (C + 34, 50), (C + 26, 82), (C, 94), (C - 26, 84), (C - 34, 58)])
    fill = dr.pic.radial([(0, '#FFFFFF'), (0.15, '#9FF6FF'), (0.45, '#7A4AE0'), (0.8, '#2A1850'), (1, '#140C24')],
                         cx=0.5, cy=0.52, r=0.55)
    det = []
    for k in range(3):
        a0 = k * 2 * math.pi / 3
        pts = [(C + (4 + 5 * t) * math.cos(a0 + t * 2.2), 56 + (4 + 5 * t) * math.sin(a0 + t * 2.2) * 0.9)
               for t in (i / 6 * 3 for i in range(7))]
        det.append(path_el(smooth(pts, closed=False), stroke='#D8F8FF', sw=1.6, extra=' opacity="0.85"'))
    det.append(path_el(ellipse(C - 16, 40, 4, 2.6), fill='#FFFFFF', extra=' opacity="0.6"'))
    dr.part(rock, M('#4A3A78', line='#140C2C'), shade=False, fill=fill, details=det)
    sparkles(dr, [(C + 20, 40, 3), (C - 14, 70, 2.5), (C + 12, 74, 2)])


def rel_j(dr):
    """Nero's accessories: a blue cat collar with a gold bell and a lightning charm."""
    collar = M('#3466C8', line='#101E50')
    dr.part(concat(ellipse(C, 46, 36, 22), ellipse(C, 43, 29, 14)), collar, evenodd=True,
            details=[path_el(ellipse(C, 46, 32, 18), stroke='#FFD24A', sw=1.4, extra=' stroke-dasharray="2 4"')])
    dr.part(circle(C, 74, 13), GOLD, details=[path_el(poly([(C - 12, 76), (C + 12, 76)], closed=False), stroke=GOLD['shadow'],
                                                     sw=1.6),
                                           path_el(circle(C, 81, 2.6), fill=GOLD['line'])])
    dr.part(rrect(C - 4, 60, C + 4, 64, 1.5), GOLD)
    dr.part(poly([(C + 24, 60), (C + 34, 60), (C + 28, 70), (C + 34, 70), (C + 20, 90), (C + 25, 75), (C + 19, 75)]),
            M('#FFE27A', line='#8A5410'))


def rel_k(dr):
    """Pudy's helm: a small pink helmet with little wings and a heart."""
    pink = M('#FF9EC4', light='#FFD6E6', shadow='#D86A98', line='#7A2A4E')
    feather = M('#FFFFFF', shadow='#D8C8E8', line='#6A5A8A')
    for sx in (-1, 1):
        w = [(C + sx * 26, 50), (C + sx * 40, 30), (C + sx * 46, 34), (C + sx * 42, 44), (C + sx * 46, 48), (C + sx * 36, 58)]
        dr.part(poly(w if sx > 0 else w[::-1]), feather)
    dome = smooth([(C - 30, 72), (C - 30, 48), (C - 16, 28), (C, 24), (C + 16, 28), (C + 30, 48), (C + 30, 72)])
    dr.part(dome, pink, details=[path_el(smooth([(C - 18, 36), (C - 22, 52)], closed=False), stroke='#FFFFFF', sw=3,
                                         extra=' opacity="0.8"')])
    dr.part(rrect(C - 33, 68, C + 33, 80, 5), GOLD)
    heart = smooth([(C, 62), (C - 11, 52), (C - 10, 42), (C - 3, 41), (C, 46), (C + 3, 41), (C + 10, 42), (C + 11, 52)])
    dr.part(heart, M('#FF4F6D', line='#6A0C22'))
    dr.raw(glint(C - 5, 47, 2.6))


def rel_l(dr):
    """Shadow cloak: a tattered dark cloak with a violet lining and a silver clasp."""
    glow(dr, C, 58, 36, '#9A6AE0', 0.55)
    cloak = M('#3A2E4A', light='#5E4E72', shadow='#221A2E', line='#0E0A14')
    dr.part(poly([(C - 14, 20), (C + 14, 20), (C + 28, 44), (C + 36, 94), (C + 26, 86), (C + 20, 96), (C + 10, 86),
                  (C, 98), (C - 10, 86), (C - 20, 96), (C - 26, 86), (C - 36, 94), (C - 28, 44)]), cloak,
            details=[path_el(poly([(C - 6, 26), (C + 6, 26), (C + 8, 90), (C, 96), (C - 8, 90)]), fill='#6A3AA8'),
                     path_el(smooth([(C - 18, 40), (C - 22, 86)], closed=False), stroke=cloak['shadow'], sw=2),
                     path_el(smooth([(C + 18, 40), (C + 22, 86)], closed=False), stroke=cloak['shadow'], sw=2)])
    dr.part(smooth([(C - 20, 20), (C, 12), (C + 20, 20), (C + 16, 30), (C, 26), (C - 16, 30)]), cloak)
    dr.part(circle(C, 22, 5.5), SILVER)
    big_gem(dr, C, 22, 3, GEM['amethyst'], 'round')


def rel_m(dr):
    """Summoner's book: a dark grimoire with a glowing summoning circle."""
    glow(dr, C, 56, 30, '#B46BFF', 0.55)
    cover = M('#4A2A5A', light='#6E4A82', shadow='#2E1838', line='#120818')
    dr.part(poly([(C - 26, 22), (C + 30, 18), (C + 32, 88), (C - 24, 94)]), PARCH)
    dr.part(poly([(C - 30, 18), (C + 26, 14), (C + 28, 86), (C - 28, 90)]), cover,
            details=[path_el(circle(C - 1, 52, 16), stroke='#D8A8FF', sw=2),
                     path_el(star(C - 1, 52, 14, 6, 5), stroke='#D8A8FF', sw=1.4),
                     path_el(circle(C - 1, 52, 3), fill='#FFFFFF')])
    for x, y in ((C - 30, 18), (C + 26, 14), (C + 28, 86), (C - 28, 90)):
        dr.part(poly([(x - 5, y - 4), (x + 5, y - 5), (x + 5, y + 5), (x - 5, y + 5)]), SILVER)
    dr.part(rrect(C + 22, 44, C + 34, 58, 2), SILVER)


def rel_n(dr):
    """Unknown necklace: a silver chain with an eye in a dark setting."""
    chain(dr, [(C - 30, 12), (C - 26, 38), (C - 12, 56)], SILVER)
    chain(dr, [(C + 30, 12), (C + 26, 38), (C + 12, 56)], SILVER)
    dr.part(smooth([(C - 24, 72), (C, 56), (C + 24, 72), (C, 90)]), DARK)
    eye = smooth([(C - 16, 72), (C, 62), (C + 16, 72), (C, 82)])
    dr.part(eye, M('#FFF4E8', line='#3A2A30'), shade=False,
            details=[path_el(circle(C, 72, 7), fill='#FF8A2E'), path_el(ellipse(C, 72, 2.2, 6), fill='#1A0A10'),
                     path_el(circle(C - 2.5, 69, 1.8), fill='#FFFFFF')])
    for sx in (-1, 1):
        dr.part(big_gem_drop(C + sx * 26, 76), M('#B46BFF'))


def big_gem_drop(x, y):
    return smooth([(x, y - 5), (x + 4, y + 2), (x, y + 8), (x - 4, y + 2)])


def rel_o(dr):
    """Devil's belt: a blood-red belt with a horned skull buckle and red eyes."""
    glow(dr, C, 62, 34, '#FF4F6D', 0.45)
    dr.part(concat(ellipse(C, 60, 40, 24), ellipse(C, 58, 32, 15)), M('#8A1A2E', line='#2A0408'), evenodd=True,
            details=[path_el(ellipse(C, 60, 36, 20), stroke='#B0306A', sw=1.4, extra=' stroke-dasharray="3 3"')])
    for sx in (-1, 1):
        dr.part(smooth([(C + sx * 10, 66), (C + sx * 22, 56), (C + sx * 26, 42), (C + sx * 18, 58)]), BONE)
    skull = smooth([(C, 60), (C + 13, 64), (C + 13, 76), (C + 7, 80), (C + 6, 88), (C - 6, 88), (C - 7, 80), (C - 13, 76),
                    (C - 13, 64)])
    dr.part(skull, BONE, details=[path_el(ellipse(C + sx * 5, 73, 3.2, 3.6), fill='#2A0A10') for sx in (-1, 1)] +
                                 [path_el(circle(C + sx * 5, 73, 1.4), fill='#FF2A3A') for sx in (-1, 1)])


RELICS = {'a': rel_a, 'b': rel_b, 'c': rel_c, 'd': rel_d, 'e': rel_e, 'f': rel_f, 'g': rel_g, 'h': rel_h, 'i': rel_i,
          'j': rel_j, 'k': rel_k, 'l': rel_l, 'm': rel_m, 'n': rel_n, 'o': rel_o}


# ---------------------------------------------------------------- the gem shop's artifacts

def shop_1(dr):
    """Resurrection scroll: a red-sealed scroll glowing with a golden phoenix."""
    glow(dr, C, 56, 34, '#FFC23A', 0.55)
    dr.part(rrect(C - 24, 26, C + 24, 86, 3), PARCH,
            details=[path_el(circle(C, 56, 14), stroke='#E08A1E', sw=2),
                     path_el(smooth([(C - 12, 52), (C - 4, 44), (C, 52), (C + 4, 44), (C + 12, 52), (C + 4, 56), (C, 70),
                                     (C - 4, 56)]), fill='#FF8A2E')])
    for y in (22, 90):
        dr.part(rrect(C - 30, y - 6, C + 30, y + 6, 6), PARCH)
        dr.part(circle(C - 32, y, 5), GOLD)
        dr.part(circle(C + 32, y, 5), GOLD)
    dr.part(poly([(C + 14, 78), (C + 20, 78), (C + 23, 100), (C + 17, 96), (C + 13, 100)]), RED)
    dr.part(star(C + 17, 80, 8, 6.5, 10), RED)
    sparkles(dr, [(C + 32, 40, 4), (C - 34, 64, 3)])


def shop_2(dr):
    """Wind boots: a teal boot with white wings at the heel and a swirl of air."""
    boot = M('#2FA8A0', light='#5CD4C8', shadow='#1E7470', line='#0C3A38')
    feather = M('#FFFFFF', shadow='#C4D2F0', line='#56628E')
    w = [(C - 14, 46), (C - 30, 30), (C - 44, 28), (C - 38, 38), (C - 46, 42), (C - 36, 50), (C - 42, 56), (C - 26, 58)]
    dr.part(poly(w[::-1]), feather)
    shape = smooth([(C - 16, 22), (C + 8, 20), (C + 10, 56), (C + 20, 66), (C + 36, 72), (C + 38, 86), (C - 18, 88),
                    (C - 20, 60)])
    dr.part(shape, boot, details=[path_el(rrect(C - 20, 80, C + 40, 90, 3), fill=boot['line']),
                                  path_el(poly([(C - 12, 34), (C + 6, 34)], closed=False), stroke=boot['light'], sw=2)])
    dr.part(rrect(C - 20, 18, C + 12, 28, 3), GOLD)
    for pts in ([(C + 16, 30), (C + 30, 26), (C + 40, 34), (C + 32, 40)], [(C + 18, 46), (C + 36, 46), (C + 42, 54)]):
        S(dr, pts, '#FFFFFF', 2.6, 0.9)


def shop_3(dr):
    """Gold anvil: a shining golden anvil on a wooden block."""
    dr.part(rrect(C - 20, 76, C + 20, 96, 3), WOOD, details=[path_el(poly([(C - 20, 86), (C + 20, 86)], closed=False),
                                                                    stroke=WOOD['shadow'], sw=1.5)])
    anvil = poly([(C - 38, 34), (C + 30, 34), (C + 34, 40), (C + 20, 48), (C + 10, 50), (C + 12, 64), (C + 22, 72), (C + 22, 78),
                  (C - 22, 78), (C - 22, 72), (C - 12, 64), (C - 10, 50), (C - 20, 48), (C - 30, 44)])
    dr.part(anvil, GOLD, details=[path_el(poly([(C - 36, 36), (C + 30, 36), (C + 28, 40), (C - 32, 41)]), fill='#FFF8D8')])
    dr.raw(glint(C - 18, 38, 5))
    sparkles(dr, [(C + 30, 22, 4), (C - 34, 22, 3.2), (C + 36, 60, 2.8)])


def shop_4(dr):
    """Soul of the forest: a green spirit light inside a ring of leaves."""
    glow(dr, C, 56, 32, '#7CE84A', 0.65)
    leaf = M('#5DBB4A', light='#9BE06B', shadow='#3E8C3A', line='#1A4A16')
    for k in range(7):
        a = math.radians(k * 360 / 7 - 90)
        lx, ly = C + 30 * math.cos(a), 56 + 30 * math.sin(a)
        shape = rotated(smooth([(lx, ly - 12), (lx + 7, ly), (lx, ly + 12), (lx - 7, ly)]), math.degrees(a) + 90, lx, ly)
        dr.part(shape, leaf)
    orb = circle(C, 56, 19)
    fill = dr.pic.radial([(0, '#FFFFFF'), (0.35, '#C8FFB0'), (0.8, '#5DD45A'), (1, '#2E8A3A')], cx=0.42, cy=0.4, r=0.6)
    dr.part(orb, M('#6AD860', line='#1A5A1A'), shade=False, fill=fill,
            details=[path_el(smooth([(C - 6, 62), (C, 50), (C + 8, 44), (C + 2, 56), (C - 2, 66)]), fill='#FFFFFF',
                             extra=' opacity="0.7"')])
    sparkles(dr, [(C + 24, 24, 3.5), (C - 28, 86, 3)])


def shop_5(dr):
    """Infinite necklace: a gold chain with an infinity-loop pendant set with two gems."""
    chain(dr, [(C - 32, 12), (C - 28, 40), (C - 18, 58)], GOLD)
    chain(dr, [(C + 32, 12), (C + 28, 40), (C + 18, 58)], GOLD)
    dr.part(concat(ellipse(C - 13, 70, 14, 11), ellipse(C - 13, 70, 7.5, 5)), GOLD, evenodd=True)
    dr.part(concat(ellipse(C + 13, 70, 14, 11), ellipse(C + 13, 70, 7.5, 5)), GOLD, evenodd=True)
    big_gem(dr, C, 70, 6, GEM['cyan'], 'diamond')
    for x in (C - 24, C + 24):
        big_gem(dr, x, 70, 3.2, GEM['pink'], 'round')


def shop_6(dr):
    """Infinite trumpet: a golden herald's trumpet with a blue banner."""
    dr.part(poly([(C - 10, 58), (C + 14, 58), (C + 12, 86), (C + 2, 80), (C - 8, 88)]), BLUE,
            details=[path_el(star(C + 2, 70, 5, 2.2, 5), fill=GOLD['light'])])
    tube = poly([(C - 36, 50), (C + 8, 42), (C + 10, 50), (C - 36, 56)])
    dr.part(tube, GOLD)
    bell = smooth([(C + 6, 40), (C + 24, 30), (C + 38, 18), (C + 40, 50), (C + 38, 78), (C + 24, 62), (C + 6, 54)])
    dr.part(bell, GOLD, details=[path_el(ellipse(C + 39, 48, 4, 29), fill=GOLD['shadow'])])
    dr.part(rrect(C - 42, 48, C - 32, 58, 2), GOLD)
    for x in (C - 20, C - 8):
        dr.part(rrect(x - 2.5, 42, x + 2.5, 58, 1.5), GOLD)
    for pts in ([(C + 44, 30), (C + 52, 26)], [(C + 46, 48), (C + 54, 48)], [(C + 44, 66), (C + 52, 70)]):
        L(dr, pts, '#FFFFFF', 2.4)


def shop_7(dr):
    """Lamp of balance: a brass oil lamp with a blue and gold flame."""
    glow(dr, C + 14, 30, 18, '#9FE0FF', 0.7)
    lamp = smooth([(C - 30, 62), (C - 18, 54), (C + 6, 52), (C + 28, 40), (C + 34, 42), (C + 20, 62), (C + 10, 74),
                   (C - 16, 76), (C - 30, 70)])
    dr.part(lamp, GOLD, details=[path_el(poly([(C - 26, 66), (C + 14, 64)], closed=False), stroke=GOLD['shadow'], sw=1.6)])
    dr.part(smooth([(C - 30, 62), (C - 42, 56), (C - 44, 68), (C - 32, 72)], closed=True), GOLD)
    dr.part(ellipse(C - 6, 52, 12, 4), GOLD)
    dr.part(circle(C - 6, 47, 3.5), GOLD)
    dr.part(rrect(C - 14, 74, C + 4, 84, 2), GOLD)
    dr.part(smooth([(C + 30, 42), (C + 26, 30), (C + 32, 18), (C + 34, 28), (C + 38, 22), (C + 38, 36)]),
            M('#7FD8FF', light='#E4F6FF', line='#1F4C88'),
            details=[path_el(smooth([(C + 31, 40), (C + 30, 32), (C + 33, 26), (C + 35, 38)]), fill='#FFF4B0')])
    big_gem(dr, C - 6, 64, 3.6, GEM['ruby'], 'round')


def shop_8(dr):
    """Protector of balance: a round amulet halved light and dark, with a gem in each half."""
    glow(dr, C, 56, 34, '#FFE98A', 0.5)
    for sx in (-1, 1):
        wing = [(C + sx * 26, 44), (C + sx * 40, 30), (C + sx * 48, 32), (C + sx * 44, 42), (C + sx * 48, 48), (C + sx * 38, 56),
                (C + sx * 40, 64), (C + sx * 26, 66)]
        dr.part(poly(wing if sx > 0 else wing[::-1]), M('#FFFFFF', shadow='#C4D2F0', line='#56628E') if sx < 0 else DARK)
    dr.part(circle(C, 56, 30), GOLD)
    dr.part(circle(C, 56, 24), DARK)
    dr.part(concat([('M', [(C, 32)])], [('C', [(C - 13.2, 32), (C - 24, 42.8), (C - 24, 56)]),
                                        ('C', [(C - 24, 69.2), (C - 13.2, 80), (C, 80)]),
                                        ('C', [(C - 6.6, 80), (C - 12, 74.6), (C - 12, 68)]),
                                        ('C', [(C - 12, 61.4), (C - 6.6, 56), (C, 56)]),
                                        ('C', [(C + 6.6, 56), (C + 12, 50.6), (C + 12, 44)]),
                                        ('C', [(C + 12, 37.4), (C + 6.6, 32), (C, 32)]), ('Z', [])]),
            M('#FFF6E0', light='#FFFFFF', shadow='#E0C890', line='#8A6420'))
    big_gem(dr, C, 44, 4, GEM['blue'], 'round')
    big_gem(dr, C, 68, 4, GEM['ruby'], 'round')


SHOP = {1: shop_1, 2: shop_2, 3: shop_3, 4: shop_4, 5: shop_5, 6: shop_6, 7: shop_7, 8: shop_8}


# ---------------------------------------------------------------- summon portraits

def eye(dr, x, y, r, iris, angry=0, side=1, pupil='#1A1010', white='#FFFFFF', slit=False):
    """A big game eye: white, iris, pupil and a highlight; angry tilts a brow line over it."""
    dr.raw(path_el(ellipse(x, y, r, r * 1.1), fill=white, stroke='#2A1A1A', sw=1.6))
    dr.raw(path_el(ellipse(x + side * r * 0.12, y + r * 0.1, r * 0.68, r * 0.8), fill=iris))
    if slit:
        dr.raw(path_el(ellipse(x + side * r * 0.12, y + r * 0.1, r * 0.18, r * 0.66), fill=pupil))
    else:
        dr.raw(path_el(circle(x + side * r * 0.12, y + r * 0.15, r * 0.38), fill=pupil))
    dr.raw(path_el(circle(x - r * 0.25, y - r * 0.25, r * 0.24), fill='#FFFFFF'))
    if angry:
        dr.raw(path_el(poly([(x - side * r * 1.3, y - r * 1.2 - angry), (x + side * r * 1.2, y - r * 0.9 + angry)],
                            closed=False), stroke='#2A1A1A', sw=3))


def glow_eye(dr, x, y, r, colour):
    dr.raw(path_el(ellipse(x, y, r * 1.6, r * 1.4), fill=colour, extra=' opacity="0.35"'))
    dr.raw(path_el(ellipse(x, y, r, r * 0.8), fill=colour, stroke=line_of(colour, 0.5), sw=1.2))
    dr.raw(path_el(ellipse(x - r * 0.3, y - r * 0.2, r * 0.35, r * 0.25), fill='#FFFFFF'))


def portrait_plate(colour):
    def plate(pic, size):
        f = pic.radial([(0, lighten(colour, 0.7)), (0.6, lighten(colour, 0.35)), (1, mix(colour, '#2A2040', 0.25))],
                       cx=0.45, cy=0.35, r=0.7)
        return path_el(rrect(5, 5, 105, 105, 16), fill=f)
    return plate


def frame_over(colour):
    rim = darken(colour, 0.45)
    return (path_el(rrect(5, 5, 105, 105, 16), stroke=mix(rim, '#3A2A1A', 0.3), sw=4) +
            path_el(rrect(9, 9, 101, 101, 12), stroke='#FFFFFF', sw=1.4, extra=' opacity="0.45"'))


def wolf(dr, fur, eye_col, mark=None):
    light = M(lighten(fur['base'], 0.55), line=fur['line'])
    for sx in (-1, 1):
        ear = [(C + sx * 8, 36), (C + sx * 26, 8), (C + sx * 34, 42)]
        dr.part(poly(ear if sx > 0 else ear[::-1]), fur,
                details=[path_el(poly([(C + sx * 16, 34), (C + sx * 25, 16), (C + sx * 29, 38)]), fill='#E8A0A0')])
    head = smooth([(C, 26), (C + 22, 30), (C + 34, 48), (C + 40, 70), (C + 28, 80), (C + 14, 96), (C, 100), (C - 14, 96),
                   (C - 28, 80), (C - 40, 70), (C - 34, 48), (C - 22, 30)])
    dr.part(head, fur, details=[path_el(poly([(C + sx * 30, 64), (C + sx * 44, 66), (C + sx * 34, 72), (C + sx * 42, 78), (C + sx * 28, 80)]),
                                        fill=light['base']) for sx in (-1, 1)])
    muzzle = smooth([(C, 56), (C + 14, 64), (C + 16, 82), (C, 100), (C - 16, 82), (C - 14, 64)])
    dr.part(muzzle, light)
    if mark:
        dr.raw(path_el(poly([(C, 32), (C + 4, 44), (C, 52), (C - 4, 44)]), fill=mark))
    for sx in (-1, 1):
        eye(dr, C + sx * 15, 56, 6.5, eye_col, angry=2, side=-sx)
    dr.part(smooth([(C - 7, 74), (C + 7, 74), (C + 4, 81), (C, 83), (C - 4, 81)]), M('#2A2230'))
    dr.raw(path_el(poly([(C, 83), (C, 88), (C - 6, 92)], closed=False), stroke=fur['line'], sw=1.8))
    dr.raw(path_el(poly([(C, 88), (C + 6, 92)], closed=False), stroke=fur['line'], sw=1.8))


def sum_a(dr):
    """Ent: a bark face under a crown of leaves, eyes glowing green."""
    bark = M('#8A5A36', light='#AE7A50', shadow='#5E3A22', line='#301A0C')
    leaf = M('#3C6E28', light='#6AA048', shadow='#28501A', line='#102A08')
    for x, y, r in ((C - 30, 30, 14), (C + 30, 30, 14), (C - 16, 18, 15), (C + 16, 18, 15), (C, 12, 14), (C - 38, 48, 10),
                    (C + 38, 48, 10)):
        dr.part(circle(x, y, r), leaf)
    face = smooth([(C - 28, 34), (C + 28, 34), (C + 32, 70), (C + 26, 104), (C - 26, 104), (C - 32, 70)])
    dr.part(face, bark, details=[path_el(smooth([(C + dx, 40), (C + dx + 3, 70), (C + dx - 1, 102)], closed=False),
                                         stroke=bark['shadow'], sw=2) for dx in (-20, -8, 12, 22)])
    dr.part(smooth([(C - 24, 40), (C, 34), (C + 24, 40), (C + 10, 46), (C - 10, 46)]), leaf)
    for sx in (-1, 1):
        dr.raw(path_el(ellipse(C + sx * 12, 60, 8, 6), fill='#2A1A0C'))
        glow_eye(dr, C + sx * 12, 60, 4, '#B8FF6A')
        dr.raw(path_el(poly([(C + sx * 4, 50), (C + sx * 20, 48)], closed=False), stroke=bark['line'], sw=3))
    dr.raw(path_el(smooth([(C - 12, 84), (C, 80), (C + 12, 84), (C, 90)]), fill='#2A1A0C'))
    dr.part(smooth([(C + 26, 70), (C + 38, 64), (C + 44, 56), (C + 40, 68)]), bark)


def sum_b(dr):
    """Wild wolf: a brown wolf with amber eyes."""
    wolf(dr, M('#8B5A2B', light='#AE7A46', shadow='#5E3A1A', line='#2E1A08'), '#FFC23A')


def sum_c(dr):
    """Pure wolf: a white wolf with ice-blue eyes and a blue mark."""
    wolf(dr, M('#E8E8F0', light='#FFFFFF', shadow='#B4B8D0', line='#4A4E6A'), '#46B3FF', mark='#46B3FF')


def sum_d(dr):
    """Lizardman: a green reptile head with a spiny crest and slit yellow eyes."""
    sk = M('#3CB371', light='#7ADCA0', shadow='#24804E', line='#0C3A20')
    belly = M('#E8E0A0', line='#5A5020')
    for i in range(5):
        x = C - 16 + i * 8
        dr.part(poly([(x - 4, 34), (x, 14 + abs(i - 2) * 5), (x + 4, 34)]), M('#E2574C', line='#5A1218'))
    head = smooth([(C - 30, 50), (C - 24, 30), (C, 26), (C + 24, 30), (C + 30, 50), (C + 30, 76), (C + 18, 100), (C - 18, 100),
                   (C - 30, 76)])
    dr.part(head, sk, details=[path_el(circle(C + dx, dy, 2.4), fill=sk['shadow']) for dx, dy in ((-20, 40), (18, 38), (-6, 34), (8, 42))])
    dr.part(smooth([(C - 18, 72), (C + 18, 72), (C + 14, 98), (C - 14, 98)]), belly)
    for sx in (-1, 1):
        eye(dr, C + sx * 15, 54, 7, '#FFD24A', angry=2, side=-sx, slit=True)
        dr.raw(path_el(ellipse(C + sx * 5, 74, 1.6, 1.2), fill=sk['line']))
    dr.raw(path_el(poly([(C - 16, 86), (C, 90), (C + 16, 86)], closed=False), stroke=sk['line'], sw=2))
    for sx in (-1, 1):
        dr.raw(path_el(poly([(C + sx * 10, 87), (C + sx * 8, 93), (C + sx * 6, 88)]), fill='#FFFFFF', stroke=sk['line'], sw=1))


def sum_e(dr):
    """King turtle: a wise teal turtle with a gold crown and a shell behind."""
    shell = M('#6E8B3D', light='#9AB860', shadow='#4A6028', line='#1E2A0C')
    sk = M('#20B2AA', light='#6ADCD4', shadow='#147A76', line='#083A38')
    dr.part(smooth([(C - 46, 100), (C - 44, 66), (C - 22, 48), (C + 22, 48), (C + 44, 66), (C + 46, 100)]), shell,
            details=[path_el(poly([(C + dx - 8, 74), (C + dx, 66), (C + dx + 8, 74), (C + dx + 6, 84), (C + dx - 6, 84)]),
                             stroke=shell['line'], sw=1.6) for dx in (-26, 26)])
    head = smooth([(C - 26, 56), (C - 24, 34), (C, 26), (C + 24, 34), (C + 26, 56), (C + 18, 80), (C, 86), (C - 18, 80)])
    dr.part(head, sk)
    for sx in (-1, 1):
        eye(dr, C + sx * 11, 52, 6, '#5A3A22', side=-sx)
        dr.raw(path_el(poly([(C + sx * 4, 42), (C + sx * 18, 44)], closed=False), stroke='#FFFFFF', sw=3.2))
    dr.raw(path_el(smooth([(C - 8, 70), (C, 73), (C + 8, 70)], closed=False), stroke=sk['line'], sw=2))
    dr.part(smooth([(C - 6, 76), (C, 96), (C + 6, 76)]), M('#FFFFFF', shadow='#C8C8D8', line='#5A5A70'))
    dr.part(poly([(C - 16, 32), (C - 18, 16), (C - 9, 24), (C, 12), (C + 9, 24), (C + 18, 16), (C + 16, 32)]), GOLD)
    big_gem(dr, C, 27, 3, GEM['ruby'], 'round')


def sum_f(dr):
    """Monster crab: a red crab with eyes on stalks and both claws raised."""
    red = M('#FF6347', light='#FF9A80', shadow='#C83A2A', line='#5A1208')
    for sx in (-1, 1):
        claw = [(C + sx * 24, 78), (C + sx * 40, 60), (C + sx * 36, 36), (C + sx * 46, 16), (C + sx * 50, 34), (C + sx * 44, 38),
                (C + sx * 50, 50), (C + sx * 46, 66), (C + sx * 30, 86)]
        dr.part(smooth(claw if sx > 0 else claw[::-1]), red)
    body = smooth([(C - 34, 74), (C - 26, 56), (C, 50), (C + 26, 56), (C + 34, 74), (C + 24, 94), (C, 98), (C - 24, 94)])
    dr.part(body, red, details=[path_el(poly([(C - 14, 86), (C, 90), (C + 14, 86)], closed=False), stroke=red['line'], sw=2)])
    for sx in (-1, 1):
        dr.part(rrect(C + sx * 10 - 2, 36, C + sx * 10 + 2, 56, 2), red)
        eye(dr, C + sx * 10, 34, 6.5, '#1A1010', side=-sx)


def golem(dr, m, eye_col, top=None, cracks=None):
    head = poly([(C - 32, 36), (C - 24, 22), (C + 22, 20), (C + 34, 32), (C + 36, 70), (C + 28, 100), (C - 28, 100),
                 (C - 36, 72)])
    det = [path_el(poly(c, closed=False), stroke=cracks or m['line'], sw=1.8) for c in
           ([(C - 22, 24), (C - 16, 36), (C - 20, 44)], [(C + 26, 70), (C + 18, 78), (C + 22, 90)], [(C - 30, 76), (C - 20, 80)])]
    dr.part(head, m, details=det)
    dr.part(poly([(C - 30, 46), (C + 30, 46), (C + 28, 58), (C - 28, 58)]), M(darken(m['base'], 0.25), line=m['line']))
    for sx in (-1, 1):
        glow_eye(dr, C + sx * 13, 52, 5, eye_col)
    dr.part(rrect(C - 16, 76, C + 16, 86, 2), M(darken(m['base'], 0.3), line=m['line']))


def sum_g(dr):
    """Stone golem: a block of grey stone with moss and cyan eyes."""
    golem(dr, M('#8B8378', light='#B4AEA4', shadow='#5E5850', line='#2A2620'), '#5FF2F2')
    moss = M('#5DBB4A', light='#9BE06B', line='#1A4A16')
    dr.part(smooth([(C - 24, 24), (C - 6, 16), (C + 16, 20), (C + 6, 28), (C - 14, 30)]), moss)


def sum_h(dr):
    """Ice golem: a crystal head with ice spikes and white-blue eyes."""
    ice = M('#7FDBFF', light='#E4F8FF', shadow='#3FA0D6', line='#164A7A')
    for x, h in ((-20, 20), (-6, 8), (10, 12), (24, 22)):
        dr.part(poly([(C + x - 7, 30), (C + x, h), (C + x + 7, 30)]), M('#BFF2FF', light='#FFFFFF', line='#2C6A9A'))
    golem(dr, ice, '#FFFFFF', cracks='#FFFFFF')


def sum_i(dr):
    """Fire golem: dark magma rock with glowing cracks and a crown of fire."""
    fire = M('#FF8A2E', light='#FFD26A', shadow='#D8441E', line='#6E1A08')
    dr.part(smooth([(C - 30, 30), (C - 30, 14), (C - 18, 20), (C - 10, 4), (C, 16), (C + 10, 2), (C + 18, 18), (C + 30, 12),
                    (C + 30, 30)]), fire)
    golem(dr, M('#5A2A22', light='#8A4A3A', shadow='#3A1A14', line='#1A0806'), '#FFE27A', cracks='#FF8A2E')


def sum_j(dr):
    """Desert monster: a head of packed sand, swirling, with orange eyes in dark hollows."""
    sand = M('#D2B48C', light='#F0DCBA', shadow='#A8885E', line='#5A4222')
    head = smooth([(C - 30, 44), (C - 20, 22), (C + 4, 14), (C + 26, 22), (C + 34, 48), (C + 30, 80), (C + 16, 100),
                   (C - 16, 100), (C - 32, 78)])
    dr.part(head, sand, details=[path_el(smooth([(C - 26, 40), (C - 6, 30), (C + 18, 34), (C + 28, 50)], closed=False),
                                         stroke=sand['shadow'], sw=2),
                                 path_el(smooth([(C - 28, 78), (C - 10, 86), (C + 12, 84), (C + 26, 74)], closed=False),
                                         stroke=sand['shadow'], sw=2)])
    for sx in (-1, 1):
        dr.raw(path_el(ellipse(C + sx * 13, 56, 9, 8), fill='#3A2A1A'))
        glow_eye(dr, C + sx * 13, 57, 4, '#FF8A2E')
    dr.raw(path_el(smooth([(C - 10, 78), (C, 74), (C + 10, 78), (C, 84)]), fill='#3A2A1A'))
    for x, y in ((C + 36, 30), (C - 38, 60), (C + 40, 76)):
        dr.raw(path_el(circle(x, y, 2.2), fill=sand['base'], stroke=sand['line'], sw=1))


def sum_k(dr):
    """Iron golem: riveted iron plates and a red-glowing visor."""
    iron = M('#808080', light='#B0B4BA', shadow='#55585E', line='#24262A')
    head = rrect(C - 32, 22, C + 32, 100, 10)
    dr.part(head, iron, details=[path_el(poly([(C, 22), (C, 100)], closed=False), stroke=iron['shadow'], sw=2)] +
                               [path_el(circle(C + dx, dy, 2.2), fill=iron['light'], stroke=iron['line'], sw=1)
                                for dx in (-26, 26) for dy in (30, 50, 70, 92)])
    dr.part(rrect(C - 26, 46, C + 26, 60, 4), M('#2A2A30', line='#0A0A0E'))
    dr.raw(path_el(rrect(C - 22, 50, C + 22, 56, 3), fill='#FF4F4F'))
    dr.raw(path_el(rrect(C - 30, 47, C + 30, 59, 5), fill='#FF4F4F', extra=' opacity="0.25"'))
    for x in range(-16, 20, 8):
        dr.part(rrect(C + x - 2.5, 72, C + x + 2.5, 86, 1), iron)


def sum_l(dr):
    """Skeleton knight: a skull under a dented iron helm, red eye-glints."""
    helm = M('#8A96A4', light='#B8C4D0', shadow='#5E6A78', line='#262E38')
    dr.part(smooth([(C - 30, 56), (C - 30, 30), (C, 14), (C + 30, 30), (C + 30, 56), (C + 20, 48), (C - 20, 48)]), helm,
            details=[path_el(poly([(C, 16), (C, 46)], closed=False), stroke=helm['shadow'], sw=3)])
    skull = smooth([(C - 24, 46), (C + 24, 46), (C + 26, 70), (C + 16, 80), (C + 14, 98), (C - 14, 98), (C - 16, 80),
                    (C - 26, 70)])
    dr.part(skull, M('#E8E2CC', light='#FFFBEE', shadow='#BFB48E', line='#5A5038'),
            details=[path_el(poly([(C + dx, 88), (C + dx, 98)], closed=False), stroke='#5A5038', sw=1.5) for dx in (-8, -3, 3, 8)])
    for sx in (-1, 1):
        dr.raw(path_el(ellipse(C + sx * 11, 62, 8, 8), fill='#1A1414'))
        glow_eye(dr, C + sx * 11, 63, 3, '#FF3A3A')
    dr.raw(path_el(poly([(C, 70), (C + 4, 78), (C - 4, 78)]), fill='#1A1414'))
    dr.part(poly([(C - 34, 56), (C - 30, 40), (C - 26, 58)]), helm)
    dr.part(poly([(C + 34, 56), (C + 30, 40), (C + 26, 58)]), helm)


def ogre(dr, skin, helm=None):
    for sx in (-1, 1):
        dr.part(smooth([(C + sx * 30, 50), (C + sx * 46, 42), (C + sx * 42, 62), (C + sx * 30, 64)]), skin)
    head = smooth([(C - 32, 44), (C - 22, 22), (C, 18), (C + 22, 22), (C + 32, 44), (C + 36, 74), (C + 22, 100), (C - 22, 100),
                   (C - 36, 74)])
    dr.part(head, skin)
    for sx in (-1, 1):
        eye(dr, C + sx * 12, 50, 5, '#E2574C', angry=3, side=-sx)
    dr.part(smooth([(C - 8, 56), (C + 8, 56), (C + 10, 68), (C, 72), (C - 10, 68)]), M(darken(skin['base'], 0.1),
                                                                                       line=skin['line']))
    dr.part(smooth([(C - 20, 80), (C, 76), (C + 20, 80), (C + 16, 92), (C - 16, 92)]), M('#5A1A1A', line='#200404'))
    for sx in (-1, 1):
        dr.part(poly([(C + sx * 16, 86), (C + sx * 14, 70), (C + sx * 9, 84)]), BONE)
    if helm:
        dr.part(smooth([(C - 34, 42), (C - 30, 20), (C, 10), (C + 30, 20), (C + 34, 42), (C, 36)]), helm,
                details=[path_el(circle(C + dx, 28, 2), fill=helm['light']) for dx in (-20, -10, 10, 20)])
        for sx in (-1, 1):
            dr.part(smooth([(C + sx * 24, 24), (C + sx * 40, 12), (C + sx * 44, 0), (C + sx * 36, 22), (C + sx * 30, 32)]),
                    BONE)


def sum_m(dr):
    """Ogre: a big green face with a wide nose and tusks."""
    ogre(dr, M('#6E8B3D', light='#9AB860', shadow='#4A6028', line='#1E2A0C'))


def sum_n(dr):
    """Ogre warrior: a darker ogre under a horned iron helmet."""
    ogre(dr, M('#4B6B2F', light='#739A4A', shadow='#34501E', line='#122008'), helm=M('#7A8290', line='#262A30'))


def sum_o(dr):
    """Ares: the fallen hero in a crimson horned helm, eyes burning in the visor."""
    armor = M('#8B0000', light='#C83A3A', shadow='#5A0000', line='#240000')
    dr.part(smooth([(C - 40, 104), (C - 36, 86), (C - 18, 78), (C + 18, 78), (C + 36, 86), (C + 40, 104)]), armor)
    hair = M('#2A2230', line='#0C080E')
    dr.part(smooth([(C - 30, 40), (C - 38, 70), (C - 30, 90), (C - 20, 72), (C + 20, 72), (C + 30, 90), (C + 38, 70),
                    (C + 30, 40)]), hair)
    helm = smooth([(C - 26, 50), (C - 24, 28), (C, 18), (C + 24, 28), (C + 26, 50), (C + 22, 78), (C, 88), (C - 22, 78)])
    dr.part(helm, armor, details=[path_el(poly([(C, 20), (C, 86)], closed=False), stroke=armor['shadow'], sw=2.5)])
    for sx in (-1, 1):
        dr.part(smooth([(C + sx * 20, 32), (C + sx * 36, 18), (C + sx * 40, 2), (C + sx * 30, 24), (C + sx * 24, 40)]), GOLD)
    dr.part(poly([(C - 20, 50), (C + 20, 50), (C + 16, 60), (C - 16, 60)]), M('#1A0A0A', line='#000000'))
    for sx in (-1, 1):
        glow_eye(dr, C + sx * 9, 55, 3.2, '#FFB03A')
    dr.part(poly([(C - 3, 22), (C + 3, 22), (C + 2, 48), (C - 2, 48)]), GOLD)


SUMMONS = [('a', '#3C6E28', sum_a), ('b', '#8B5A2B', sum_b), ('c', '#E8E8F0', sum_c), ('d', '#3CB371', sum_d),
           ('e', '#20B2AA', sum_e), ('f', '#FF6347', sum_f), ('g', '#8B8378', sum_g), ('h', '#7FDBFF', sum_h),
           ('i', '#FF4500', sum_i), ('j', '#D2B48C', sum_j), ('k', '#808080', sum_k), ('l', '#B0B0A0', sum_l),
           ('m', '#6E8B3D', sum_m), ('n', '#4B6B2F', sum_n), ('o', '#8B0000', sum_o)]


def portrait(draw, colour, size=110):
    pic = Pic()
    dr = Drawing(pic, style())
    draw(dr)
    pic.add(portrait_plate(colour)(pic, size))
    clip = pic.clip(rrect(5, 5, 105, 105, 16))
    pic.add('<g clip-path="%s"><g transform="translate(0,4)">%s</g></g>' % (clip, dr.svg_body()))
    pic.add(frame_over(colour))
    return pic.svg(size, size)


# ---------------------------------------------------------------- pets and the devils' artifacts

def item_mammon(dr):
    """Mammon's artifact: a heavy gold coin with a horned face of greed, coins spilling."""
    glow(dr, C, 52, 34, '#FFE27A', 0.6)
    for x, y in ((C - 28, 86), (C + 26, 90), (C - 8, 94)):
        dr.part(ellipse(x, y, 10, 5), GOLD)
    for sx in (-1, 1):
        dr.part(smooth([(C + sx * 18, 30), (C + sx * 30, 14), (C + sx * 40, 10), (C + sx * 32, 26), (C + sx * 26, 38)]),
                M('#3A2A1A', light='#6A5A44', line='#120A04'))
    dr.part(circle(C, 52, 32), GOLD, details=[path_el(circle(C, 52, 26), stroke=GOLD['shadow'], sw=2)])
    face = smooth([(C - 16, 42), (C, 34), (C + 16, 42), (C + 16, 60), (C, 72), (C - 16, 60)])
    dr.part(face, M('#E8A81E', light='#FFD24A', line='#6A3A08'))
    for sx in (-1, 1):
        dr.raw(path_el(poly([(C + sx * 3, 50), (C + sx * 12, 46), (C + sx * 10, 52)]), fill='#FF2A3A', stroke='#6A0A10',
                       sw=1))
    dr.raw(path_el(smooth([(C - 8, 60), (C, 64), (C + 8, 60)], closed=False), stroke='#6A3A08', sw=2))
    big_gem(dr, C, 38, 3.5, GEM['ruby'], 'round')


def item_lilith(dr):
    """Lilith's artifact: a crimson rose pendant between bat wings, with a heart-cut ruby."""
    glow(dr, C, 54, 32, '#FF6FA8', 0.55)
    wing = M('#5A1A3A', light='#8A3A64', line='#1E0612')
    for sx in (-1, 1):
        w = [(C + sx * 12, 50), (C + sx * 28, 28), (C + sx * 48, 24), (C + sx * 44, 40), (C + sx * 38, 38), (C + sx * 40, 52),
             (C + sx * 32, 48), (C + sx * 28, 62)]
        dr.part(poly(w if sx > 0 else w[::-1]), wing)
    dr.part(rrect(C - 2.5, 64, C + 2.5, 96, 2), M('#3E8C3A', line='#123014'))
    dr.part(smooth([(C + 2, 80), (C + 16, 72), (C + 12, 84)]), M('#5DBB4A', line='#123014'))
    rose = M('#B0306A', light='#E2609A', shadow='#7A1A48', line='#3A0620')
    dr.part(circle(C, 50, 20), rose, details=[path_el(smooth([(C - 12, 50), (C - 4, 40), (C + 8, 42), (C + 12, 52),
                                                               (C + 2, 60), (C - 6, 54)], closed=False),
                                                       stroke=rose['shadow'], sw=2),
                                               path_el(smooth([(C - 4, 50), (C + 2, 46), (C + 6, 52)], closed=False),
                                                       stroke=rose['shadow'], sw=2)])
    heart = smooth([(C, 58), (C - 8, 50), (C - 7, 45), (C - 2, 45), (C, 48), (C + 2, 45), (C + 7, 45), (C + 8, 50)])
    dr.part(heart, M('#FF2A4A', light='#FF8AA0', line='#5A0616'))
    dr.raw(glint(C - 3, 48, 2.6))


ARTIFACTS = {1: art_1, 2: art_2, 3: art_3, 4: art_4, 5: art_5, 6: art_6, 7: art_7, 8: art_8, 9: art_9, 10: art_10,
             11: art_11, 12: art_12, 13: art_13, 14: art_14, 15: art_15, 16: art_16, 17: art_17, 18: art_18,
             19: art_19, 20: art_20, 21: art_21, 22: art_22, 23: art_23, 24: art_24, 27: art_27, 28: art_28,
             29: art_29, 30: art_30, 31: art_31, 32: art_32, 33: art_33}


# ---------------------------------------------------------------- output

def style():
    return Style(outer=2.0, inner=1.6, band_dark=3.6, band_light=2.2)


def fit(dr, box, cap=1.25):
    """Scale and centre that fit the drawing's parts into a box (x0, y0, x1, y1) of the canvas."""
    x0, y0, x1, y1 = bbox(dr.shapes)
    bx0, by0, bx1, by1 = box
    k = min((bx1 - bx0) / (x1 - x0), (by1 - by0) / (y1 - y0), cap)
    return k, (x0 + x1) / 2, (y0 + y1) / 2, (bx0 + bx1) / 2, (by0 + by1) / 2


def icon(draw, size=110, plate=None, shadow=True, scale=1.0, box=None):
    pic = Pic()
    dr = Drawing(pic, style())
    draw(dr)
    if plate:
        pic.add(plate(pic, size))
    if box is None:
        k = size / 110.0 * scale
        t = 'translate(%s,%s) scale(%s) translate(-55,-55)' % (fmt(size / 2), fmt(size / 2), '%.3f' % k)
        bottom = size - 8
    else:
        k, cx, cy, bx, by = fit(dr, box)
        t = 'translate(%s,%s) scale(%s) translate(%s,%s)' % (fmt(bx), fmt(by), '%.3f' % k, fmt(-cx), fmt(-cy))
        bottom = box[3] + 1
    if shadow:
        pic.add('<ellipse cx="%s" cy="%s" rx="30" ry="4.5" fill="#000000" opacity="0.22"/>' % (fmt(size / 2), fmt(bottom)))
    pic.add('<g transform="%s">%s</g>' % (t, dr.svg_body()))
    return pic.svg(size, size)


ICON_BOX = (12, 9, 98, 95)  # where a free-standing icon's drawing goes; its shadow lies below


def write(name, svg):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(svg)


def main():
    for n, draw in ARTIFACTS.items():
        write('artifact_%d' % n, icon(draw, box=ICON_BOX))
    for l, draw in RELICS.items():
        write('relic_' + l, icon(draw, plate=dark_plate, shadow=False, scale=0.8))
    for n, draw in SHOP.items():
        write('shop_item_%d' % n, icon(draw, box=ICON_BOX))
    write('item_mammon', icon(item_mammon, box=ICON_BOX))
    write('item_lilith', icon(item_lilith, box=ICON_BOX))
    for l, colour, draw in SUMMONS:
        write('summon_' + l, portrait(draw, colour))
    print('wrote %d artifacts, %d relics, %d shop items, %d summons' % (len(ARTIFACTS), len(RELICS), len(SHOP),
                                                                       len(SUMMONS)))


if __name__ == '__main__':
    main()
