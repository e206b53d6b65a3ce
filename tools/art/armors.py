#!/usr/bin/env python3
"""Draws the 21 armor icons (data/art/items/armor_<n>.svg, 110x110), one per hero skin, and the two
companions' armors (armor_friend_1, armor_friend_2). Each armor's main colour is its row colour in the game's
armor table, so the icon agrees with the hero's skin.

Run by hand from the repository root:  python3 tools/art/armors.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from itemkit import (Drawing, Pic, Style, circle, darken, ellipse, fmt, gem, glint, lighten, line_of, material, mix,
                    path_el, poly, rrect, shadow_of, smooth, star)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'art', 'items')

CX = 55.0

GOLD = material('#FFD24A', light='#FFF4B0', shadow='#D99A1E', line='#8A5410')
IRON = material('#9DB2C4', light='#C9D8E5', shadow='#617587', line='#34404E')
LEATHER = material('#7A4A2E', light='#9E6A46', shadow='#55311D', line='#301A0C')
BONE = material('#EFE6CC', light='#FFFBEE', shadow='#BFAF8A', line='#6A5B40')
WHITE = material('#F6F4EE', light='#FFFFFF', shadow='#C6C4D4', line='#5C5A70')
FUR = material('#E8DCC4', light='#FFF8EA', shadow='#B8A488', line='#6A5840')
DARKFUR = material('#6E5A48', light='#93806C', shadow='#4A3A2E', line='#241A12')
RED = material('#E2574C', light='#FF8A7E', shadow='#A8303A', line='#5A1218')
CLOTH_BLUE = material('#4A8FE2', light='#86B8F2', shadow='#2E62B0', line='#16305E')


def mat(c, **kw):
    return material(c, **kw)


def sym(right):
    """A closed outline from its right half (from the top middle, round the right, to the bottom middle)."""
    left = [(2 * CX - x, y) for x, y in right[::-1]]
    return right + left


def mx(pts):
    """Mirrored about the icon's middle."""
    return [(2 * CX - x, y) for x, y in pts][::-1]


def L(dr, pts, stroke, w=None, alpha=1.0, closed=False):
    dr.raw(path_el(poly(pts, closed=closed), stroke=stroke, sw=w or dr.st.inner,
                   extra='' if alpha >= 1 else ' opacity="%s"' % alpha))


def torso(top=30, bottom=92, sw=27, ww=21, neck=9, neckd=7, hem=0.0, flare=0.0, smooth_it=True):
    """The body of an armor or a garment: shoulders, waist, hem. hem lowers the middle of the hem (a point)."""
    r = [(CX, top + neckd), (CX + neck * 0.7, top + neckd * 0.6), (CX + neck, top), (CX + sw * 0.75, top + 3),
         (CX + sw, top + 9), (CX + sw - 1, top + 24), (CX + ww, top + (bottom - top) * 0.62),
         (CX + ww + flare, bottom - 3), (CX + ww + flare - 2, bottom), (CX + (ww + flare) * 0.4, bottom + hem * 0.6),
         (CX, bottom + hem)]
    pts = sym(r[:-1] + [r[-1]])
    return poly(pts)


def pauldron(dr, side, x, y, rx, ry, m, layers=2, trim=None, spikes=0, spike_mat=None):
    """A shoulder guard: a dome sloping down and outward, with lames below it."""
    cx = CX + side * x

    def dome(dx, dy, k):
        pts = [(-rx * 0.75, -ry * 0.35), (-rx * 0.2, -ry * 0.95), (rx * 0.55, -ry * 0.8), (rx * 1.0, -ry * 0.05),
               (rx * 1.05, ry * 0.75), (rx * 0.3, ry * 0.55), (-rx * 0.55, ry * 0.3)]
        return [(cx + side * (px * k + dx), y + py * k + dy) for px, py in pts]

    for k in range(layers, 0, -1):
        pts = dome(rx * 0.12 * k, ry * 0.42 * k, 1 - 0.05 * k)
        dr.part(smooth(pts if side > 0 else pts[::-1]), m)
    if spikes:
        for i in range(spikes):
            a = -math.pi / 2 + side * (0.15 + 0.6 * i / max(1, spikes - 1))
            bx, by = cx + math.cos(a) * rx * 0.5, y + math.sin(a) * ry * 0.5
            tx, ty = cx + math.cos(a) * rx * 1.6, y + math.sin(a) * ry * 1.6 - 3
            px, py = -math.sin(a) * 3.0, math.cos(a) * 3.0
            dr.part(poly([(bx + px, by + py), (tx, ty), (bx - px, by - py)]), spike_mat or m)
    pts = dome(0, 0, 1)
    dr.part(smooth(pts if side > 0 else pts[::-1]), m)
    if trim:
        edge = [(cx + side * (rx * 1.0), y + ry * 0.7), (cx + side * rx * 0.3, y + ry * 0.5),
                (cx - side * rx * 0.55, y + ry * 0.25)]
        dr.raw(path_el(smooth(edge, closed=False), stroke=trim, sw=dr.st.inner * 1.3))
    dr.raw(glint(cx - side * rx * 0.05 - rx * 0.2, y - ry * 0.45, 3.0, alpha=0.9))


def belt(dr, y, w, h, m, buckle=GOLD, buckle_w=6):
    dr.part(rrect(CX - w, y - h / 2, CX + w, y + h / 2, 2), m)
    if buckle:
        dr.part(rrect(CX - buckle_w, y - h / 2 - 1.5, CX + buckle_w, y + h / 2 + 1.5, 2), buckle,
                details=[path_el(rrect(CX - buckle_w * 0.45, y - h * 0.2, CX + buckle_w * 0.45, y + h * 0.2, 1),
                                 fill=buckle['shadow'])])


def chest_lines(dr, m, top, mid, spread=11):
    """A breastplate's moulding: two curves and the middle ridge."""
    st = dr.st
    for s in (-1, 1):
        L(dr, [(CX + s * 2, mid), (CX + s * spread * 0.6, mid + 2), (CX + s * spread * 1.3, mid - 3)], m['shadow'],
          st.inner * 0.9)
    L(dr, [(CX, top), (CX, mid + 2)], m['line'], st.inner * 0.7, 0.5)


def tassets(dr, y, w, n, h, m, trim=None):
    """Plates hanging below the belt."""
    step = 2 * w / n
    for i in range(n):
        x0 = CX - w + i * step
        dr.part(poly([(x0 + 0.6, y), (x0 + step - 0.6, y), (x0 + step - 1.6, y + h), (x0 + step / 2, y + h + 2.5),
                      (x0 + 1.6, y + h)]), m)
        if trim:
            dr.raw(path_el(poly([(x0 + 2.4, y + h - 2), (x0 + step / 2, y + h), (x0 + step - 2.4, y + h - 2)],
                                closed=False), stroke=trim, sw=dr.st.inner))


def emblem_lion(dr, x, y, r, m):
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        rr = r * (1.0 if i % 2 == 0 else 0.8)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    dr.part(poly(pts), m)
    face = m['shadow']
    dr.raw(path_el(ellipse(x, y + r * 0.1, r * 0.55, r * 0.6), fill=m['light'], stroke=m['line'], sw=dr.st.inner * 0.8))
    for s in (-1, 1):
        dr.raw(path_el(circle(x + s * r * 0.22, y - r * 0.05, r * 0.09), fill=m['line']))
    dr.raw(path_el(poly([(x - r * 0.15, y + r * 0.25), (x + r * 0.15, y + r * 0.25), (x, y + r * 0.4)]),
                   fill=face))


def cross(dr, x, y, r, m):
    w = r * 0.34
    pts = [(x - w, y - r), (x + w, y - r), (x + w, y - w), (x + r, y - w), (x + r, y + w), (x + w, y + w),
           (x + w, y + r * 1.3), (x - w, y + r * 1.3), (x - w, y + w), (x - r, y + w), (x - r, y - w), (x - w, y - w)]
    dr.part(poly(pts), m)


def skull(dr, x, y, r, m=BONE):
    head = smooth([(x, y - r), (x + r * 0.85, y - r * 0.55), (x + r * 0.8, y + r * 0.35), (x + r * 0.4, y + r * 0.55),
                   (x + r * 0.35, y + r * 0.95), (x - r * 0.35, y + r * 0.95), (x - r * 0.4, y + r * 0.55),
                   (x - r * 0.8, y + r * 0.35), (x - r * 0.85, y - r * 0.55)])
    det = [path_el(ellipse(x + s * r * 0.36, y + r * 0.05, r * 0.24, r * 0.28), fill=m['line']) for s in (-1, 1)]
    det.append(path_el(poly([(x, y + r * 0.35), (x + r * 0.1, y + r * 0.55), (x - r * 0.1, y + r * 0.55)]),
                       fill=m['line']))
    dr.part(head, m, details=det)


def buttons(dr, xs, ys, r, m=GOLD):
    for x in xs:
        for y in ys:
            dr.part(circle(x, y, r), m)


def fur_collar(dr, y, w, h, m, tufts=7):
    pts = []
    for i in range(tufts * 2 + 1):
        t = i / (tufts * 2)
        x = CX - w + 2 * w * t
        base = y + h * 0.5 * math.sin(math.pi * t) * 0.6
        dy = h * (0.55 if i % 2 == 0 else 1.0)
        pts.append((x, base + dy))
    top = [(CX + w, y - h * 0.2), (CX + w * 0.5, y - h * 0.5), (CX, y - h * 0.1), (CX - w * 0.5, y - h * 0.5),
           (CX - w, y - h * 0.2)]
    dr.part(smooth(pts + top), m)
    for i in range(1, tufts):
        t = i / tufts
        x = CX - w + 2 * w * t
        L(dr, [(x, y + h * 0.1), (x + 1, y + h * 0.6)], m['shadow'], dr.st.inner * 0.8)


# ---------------------------------------------------------------- the armors

def a_street(dr, c):
    """Street dress: a blue tunic with a brown belt and rolled sleeves."""
    m = mat(c)
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 22, 32), (CX + 36, 40), (CX + 38, 54), (CX + 27, 57), (CX + 22, 48)])), m)
        dr.part(poly(mx_if(s, [(CX + 27.5, 53), (CX + 38.5, 50), (CX + 39.5, 56), (CX + 28, 59.5)])), mat(lighten(c, 0.3)))
    dr.part(torso(top=30, bottom=90, sw=24, ww=20, neck=9, neckd=9, flare=3), m,
            details=[path_el(poly([(CX - 6, 31), (CX, 47), (CX + 6, 31)], closed=False), stroke=m['shadow'],
                             sw=dr.st.inner)])
    dr.part(poly([(CX - 9, 30), (CX, 40), (CX + 9, 30), (CX + 6, 29), (CX, 35), (CX - 6, 29)]), WHITE)
    belt(dr, 70, 21, 7, LEATHER, buckle=IRON, buckle_w=5)
    L(dr, [(CX - 12, 76), (CX - 13, 88)], m['shadow'])
    L(dr, [(CX + 12, 76), (CX + 13, 88)], m['shadow'])
    buttons(dr, [CX], [45, 54, 62], 1.7, WHITE)


def mx_if(s, pts):
    return pts if s > 0 else mx(pts)


def a_steel(dr, c):
    """Steel armor: a plain breastplate with round pauldrons and tassets."""
    m = mat(c, light=lighten(c, 0.45), shadow=shadow_of(c, 0.3), line=line_of(c, 0.62))
    tassets(dr, 74, 19, 4, 13, m)
    dr.part(torso(top=30, bottom=78, sw=25, ww=19, neck=8, neckd=5), m)
    chest_lines(dr, m, 36, 52)
    belt(dr, 75, 20, 6, LEATHER, buckle=IRON)
    for s in (-1, 1):
        pauldron(dr, s, 25, 35, 11.4, 8.8, m, layers=2)
    dr.part(rrect(CX - 9, 26, CX + 9, 32, 2.5), m)


def a_legion(dr, c):
    """Elite legion: banded steel-blue plates over a red tunic skirt, a crest on the chest."""
    m = mat(c)
    for x0 in range(-20, 20, 8):
        dr.part(poly([(CX + x0 + 0.5, 74), (CX + x0 + 7.5, 74), (CX + x0 + 7, 92), (CX + x0 + 1, 92)]), RED)
    dr.part(torso(top=30, bottom=78, sw=25, ww=20, neck=8, neckd=5), m)
    for y in (56, 63, 70):
        L(dr, [(CX - 19.5, y), (CX, y + 2), (CX + 19.5, y)], m['line'], dr.st.inner * 0.9, 0.8)
    chest_lines(dr, m, 36, 48, 10)
    emblem_wings(dr, CX, 42, 9, GOLD)
    belt(dr, 76, 21, 6, LEATHER, buckle=GOLD)
    for s in (-1, 1):
        pauldron(dr, s, 25, 36, 10.6, 7.9, m, layers=3, trim=GOLD['base'])


def emblem_wings(dr, x, y, r, m):
    for s in (-1, 1):
        pts = [(x + s * 1.5, y - 1), (x + s * r, y - r * 0.7), (x + s * r * 1.15, y - r * 0.2), (x + s * r * 0.7, y),
               (x + s * r * 0.95, y + r * 0.25), (x + s * r * 0.45, y + r * 0.35), (x + s * 1.5, y + r * 0.5)]
        dr.part(poly(pts if s > 0 else pts[::-1]), m)
    dr.part(circle(x, y, r * 0.35), m)


def a_viking(dr, c):
    """Viking: a brown leather and mail vest with a fur collar, bronze studs and a wide belt."""
    m = mat(c)
    mail = mat('#8E9AA8')
    dr.part(torso(top=32, bottom=92, sw=24, ww=21, neck=8, neckd=6, hem=3), mail,
            details=[path_el(circle(CX + dx, y, 1.4), stroke=mail['shadow'], sw=0.8)
                     for y in range(78, 94, 4) for dx in range(-22, 24, 4)])
    dr.part(torso(top=32, bottom=80, sw=24, ww=20, neck=8, neckd=6), m,
            details=[path_el(poly([(CX - 4, 38), (CX - 4, 80)], closed=False), stroke=m['line'], sw=1.4),
                     path_el(poly([(CX + 4, 38), (CX + 4, 80)], closed=False), stroke=m['line'], sw=1.4)])
    for y in (48, 58, 68):
        for s in (-1, 1):
            dr.part(circle(CX + s * 13, y, 2.0), GOLD)
    belt(dr, 76, 22, 8, LEATHER, buckle=GOLD, buckle_w=6)
    mantle = []
    n = 9
    for i in range(n + 1):
        t = i / n
        x = CX - 31 + 62 * t
        y = 40 + 4 * math.sin(math.pi * t) + (5 if i % 2 else 0)
        mantle.append((x, y))
    top = [(CX + 30, 34), (CX + 24, 27), (CX + 8, 25), (CX, 30), (CX - 8, 25), (CX - 24, 27), (CX - 30, 34)]
    dr.part(smooth(mantle + top), FUR,
            details=[path_el(poly([(CX - 31 + 62 * i / n, 33), (CX - 31 + 62 * i / n + 1, 41)], closed=False),
                             stroke=FUR['shadow'], sw=1.3) for i in range(1, n)])


def a_suit(dr, c):
    """Gentleman suit: a black jacket with lapels, a white shirt and a red bow tie."""
    m = mat(c, light=lighten(c, 0.22), shadow=darken(c, 0.3), line='#0C0C10')
    dr.part(torso(top=30, bottom=92, sw=25, ww=20, neck=8, neckd=4, hem=6), m)
    dr.part(poly([(CX - 8, 30), (CX + 8, 30), (CX + 5, 66), (CX, 70), (CX - 5, 66)]), WHITE)
    lap = mat(lighten(c, 0.12), light=lighten(c, 0.3), line='#0C0C10')
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 8, 29), (CX + 13, 33), (CX + 10, 42), (CX + 14, 45), (CX + 5, 66)])), lap)
    bow = mat('#D8343E')
    dr.part(poly([(CX - 9, 31), (CX - 1, 34), (CX - 9, 38)]), bow)
    dr.part(poly([(CX + 9, 31), (CX + 1, 34), (CX + 9, 38)]), bow)
    dr.part(circle(CX, 34.5, 2.4), bow)
    buttons(dr, [CX + 0.5], [72, 80], 1.9, mat('#4A4A52'))
    dr.part(poly([(CX + 12, 50), (CX + 18, 49), (CX + 18.5, 51.5), (CX + 12.5, 52)]), WHITE)


def a_guardian(dr, c):
    """Duncan's guardian armor: heavy dark-gold plate with a lion on the chest and big layered pauldrons."""
    m = mat(c)
    tassets(dr, 74, 21, 5, 14, m, trim=GOLD['light'])
    dr.part(torso(top=30, bottom=78, sw=26, ww=21, neck=8, neckd=5), m)
    chest_lines(dr, m, 36, 56, 12)
    emblem_lion(dr, CX, 48, 9, GOLD)
    belt(dr, 76, 22, 7, mat('#5A3A22'), buckle=GOLD)
    for s in (-1, 1):
        pauldron(dr, s, 26, 35, 13.2, 9.7, m, layers=3, trim=GOLD['light'])
    dr.part(rrect(CX - 11, 24, CX + 11, 32, 3), m)


def a_wolf(dr, c):
    """Wolf warrior: leather armor with a grey wolf pelt over the shoulders and claw straps."""
    m = mat(c)
    dr.part(torso(top=32, bottom=90, sw=24, ww=20, neck=8, neckd=6, hem=4), m,
            details=[path_el(poly([(CX - 20, 58), (CX + 20, 58)], closed=False), stroke=m['shadow'], sw=1.6)])
    L(dr, [(CX - 19, 40), (CX + 19, 70)], LEATHER['line'], 3.6)
    L(dr, [(CX - 19, 40), (CX + 19, 70)], LEATHER['light'], 1.6)
    belt(dr, 78, 21, 7, LEATHER, buckle=IRON)
    pelt = mat('#8A8E9A')
    for s in (-1, 1):
        pts = mx_if(s, [(CX + 4, 28), (CX + 20, 27), (CX + 33, 34), (CX + 37, 46), (CX + 33, 44), (CX + 32, 52),
                        (CX + 28, 46), (CX + 24, 52), (CX + 22, 42), (CX + 12, 38)])
        dr.part(smooth(pts), pelt)
    # the wolf's head on the chest: ears, muzzle, eyes
    head = [(CX, 50), (CX + 8, 44), (CX + 11, 34), (CX + 6, 36), (CX + 3, 32), (CX, 34)]
    dr.part(poly(head + mx(head)[1:-1]), pelt,
            details=[path_el(poly([(CX - 4, 44), (CX + 4, 44), (CX, 50)]), fill=pelt['line'])])
    for s in (-1, 1):
        dr.raw(path_el(poly([(CX + s * 2.5, 40), (CX + s * 6.5, 39), (CX + s * 5.5, 41.5)]), fill='#FFD24A'))
    for s in (-1, 1):
        for k in range(3):
            dr.part(poly([(CX + s * (30 + k * 2.2), 52 + k), (CX + s * (31 + k * 2.2), 58 + k), (CX + s * (29 + k * 2.2), 53 + k)]),
                    BONE)


def a_demon(dr, c):
    """Demon lord: dark crimson plate, horned pauldrons, a glowing red eye-gem and a tattered cape edge."""
    m = mat(c, light=lighten(c, 0.3), shadow=darken(c, 0.35), line='#1A0206')
    black = mat('#2E2434', light='#54465E', line='#0C080E')
    cape = mat('#6A0A16')
    dr.part(poly([(CX - 30, 40), (CX + 30, 40), (CX + 33, 96), (CX + 24, 90), (CX + 18, 97), (CX + 8, 91), (CX, 98),
                  (CX - 8, 91), (CX - 18, 97), (CX - 24, 90), (CX - 33, 96)]), cape)
    tassets(dr, 74, 20, 4, 14, black, trim=mix(c, '#FF4F6D', 0.5))
    dr.part(torso(top=30, bottom=78, sw=25, ww=19, neck=8, neckd=5), m)
    chest_lines(dr, m, 36, 54, 12)
    belt(dr, 76, 20, 6, black, buckle=black)
    dr.part(poly([(CX, 40), (CX + 7, 47), (CX, 57), (CX - 7, 47)]), black)
    gem(dr, CX, 47.5, 4.2, '#FF2A3A', 'diamond')
    for s in (-1, 1):
        horn = mx_if(s, [(CX + 22, 32), (CX + 30, 24), (CX + 34, 12), (CX + 36, 24), (CX + 31, 34)])
        dr.part(smooth(horn), BONE)
        pauldron(dr, s, 26, 36, 11.4, 8.8, black, layers=2, trim='#FF4F6D')


def a_berserk(dr, c):
    """Berserker: dark red plate with spiked pauldrons, chains and battered rivets."""
    m = mat(c)
    iron = mat('#6E7683')
    tassets(dr, 74, 20, 4, 13, iron)
    dr.part(torso(top=30, bottom=78, sw=25, ww=20, neck=8, neckd=5), m,
            details=[path_el(poly([(CX - 14, 40), (CX - 8, 48), (CX - 11, 52)], closed=False), stroke=m['line'],
                             sw=1.4),
                     path_el(poly([(CX + 10, 58), (CX + 16, 64)], closed=False), stroke=m['line'], sw=1.4)])
    chest_lines(dr, m, 36, 54, 11)
    for y in (44, 58, 68):
        for s in (-1, 1):
            dr.part(circle(CX + s * 16, y, 1.7), iron)
    # a chain across the chest
    for k in range(7):
        t = k / 6
        x = CX - 20 + 40 * t
        y = 38 + 14 * t
        dr.part(ellipse(x, y, 3.2, 2.2), iron)
    belt(dr, 76, 21, 7, LEATHER, buckle=iron)
    for s in (-1, 1):
        pauldron(dr, s, 26, 36, 12.3, 8.8, iron, layers=2, spikes=3, spike_mat=mat('#B8C2CC'))


def a_assassin(dr, c):
    """Assassin: a dark hooded leather vest with a scarf, crossed straps and a dagger sheath."""
    m = mat(c, light=lighten(c, 0.3), shadow=darken(c, 0.3), line='#0E0E1A')
    scarf = mat('#6A2A4A')
    # the hood, open in front: its shadowed inside shows above the scarf
    hood = mat(darken(c, 0.1), light=lighten(c, 0.25), line='#0E0E1A')
    dr.part(smooth([(CX - 26, 40), (CX - 24, 18), (CX - 6, 4), (CX + 4, 2), (CX + 22, 14), (CX + 26, 40)]), hood,
            details=[path_el(smooth([(CX - 15, 36), (CX - 14, 20), (CX, 12), (CX + 14, 20), (CX + 15, 36)]),
                             fill='#10101A'),
                     path_el(ellipse(CX - 5.5, 21, 2.2, 1.3), fill='#E2574C'),
                     path_el(ellipse(CX + 5.5, 21, 2.2, 1.3), fill='#E2574C')])
    dr.part(torso(top=30, bottom=92, sw=24, ww=19, neck=8, neckd=6, hem=6), m)
    for s in (-1, 1):
        L(dr, [(CX + s * 20, 38), (CX - s * 14, 74)], LEATHER['line'], 4)
        L(dr, [(CX + s * 20, 38), (CX - s * 14, 74)], LEATHER['base'], 2.2)
    dr.part(circle(CX, 56, 3.0), IRON)
    belt(dr, 76, 20, 6, LEATHER, buckle=IRON, buckle_w=4)
    # the scarf over the neck, a tail hanging
    dr.part(smooth([(CX - 14, 30), (CX, 26), (CX + 14, 30), (CX + 12, 37), (CX, 39), (CX - 12, 37)]), scarf)
    dr.part(poly([(CX + 6, 36), (CX + 13, 35), (CX + 17, 56), (CX + 12, 52), (CX + 10, 57)]), scarf)
    # a dagger hilt at the belt
    dr.part(rrect(CX - 19, 68, CX - 15, 84, 1.5), LEATHER)
    dr.part(rrect(CX - 21, 66, CX - 13, 69, 1), IRON)


def a_deathknight(dr, c):
    """Death knight: black plate with a skull on the chest, ghostly blue glow lines and skull pauldrons."""
    m = mat(c, light='#3E3E62', shadow='#0C0C18', line='#05050C')
    glow = '#5FF2F2'
    tassets(dr, 74, 20, 4, 14, m, trim=glow)
    dr.part(torso(top=30, bottom=78, sw=25, ww=19, neck=8, neckd=5), m)
    for s in (-1, 1):
        L(dr, [(CX + s * 4, 60), (CX + s * 13, 64), (CX + s * 18, 58)], glow, 1.4)
    skull(dr, CX, 46, 8)
    for s in (-1, 1):
        dr.raw(path_el(ellipse(CX + s * 2.9, 46.5, 1.2, 1.4), fill=glow))
    belt(dr, 76, 20, 6, mat('#2A2A40'), buckle=mat('#6A6A8A'))
    for s in (-1, 1):
        pauldron(dr, s, 26, 36, 11.4, 8.8, m, layers=2, trim=glow, spikes=2, spike_mat=mat('#4A4A6A'))
        skull(dr, CX + s * 26, 35, 5)


def a_rabbit(dr, c):
    """Magic rabbit clothes: a pink hoodie with long bunny ears, a pocket and a star."""
    m = mat(c, light='#FFE6EC', shadow='#E8909E', line='#9A4A5C')
    inner = mat('#FF9AB0')
    for s in (-1, 1):
        ear = mx_if(s, [(CX + 6, 22), (CX + 10, 6), (CX + 16, 0), (CX + 19, 6), (CX + 15, 24)])
        dr.part(smooth(ear), m, details=[path_el(smooth(mx_if(s, [(CX + 9, 20), (CX + 12, 8), (CX + 16, 4),
                                                                  (CX + 16, 20)])), fill=inner['base'])])
    dr.part(smooth([(CX - 22, 40), (CX - 20, 22), (CX, 16), (CX + 20, 22), (CX + 22, 40)]), m)
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 21, 34), (CX + 34, 44), (CX + 36, 62), (CX + 27, 64), (CX + 22, 52)])), m)
    dr.part(torso(top=32, bottom=88, sw=23, ww=20, neck=9, neckd=8, flare=2), m)
    dr.part(rrect(CX - 12, 66, CX + 12, 80, 4), m)
    dr.part(rrect(CX - 20, 84, CX + 20, 92, 3), mat('#FFAABC'))
    dr.part(star(CX, 50, 7, 3.2, 5), GOLD)
    for s in (-1, 1):
        L(dr, [(CX + s * 4, 34), (CX + s * 5, 44)], '#FFFFFF', 1.6)


def a_wizard(dr, c):
    """Wizard's clothes: a purple robe with a high collar, gold trim and stars, a rope belt."""
    m = mat(c)
    dr.part(torso(top=32, bottom=96, sw=24, ww=20, neck=8, neckd=6, flare=8), m,
            details=[path_el(star(CX + dx, y, 3.2, 1.3, 5), fill=GOLD['light']) for dx, y in ((-12, 56), (13, 62), (-8, 86), (12, 88))])
    dr.part(poly([(CX - 5, 38), (CX + 5, 38), (CX + 7, 96), (CX - 7, 96)]), GOLD)
    dr.part(poly([(CX - 3, 38), (CX + 3, 38), (CX + 4, 96), (CX - 4, 96)]), mat(lighten(c, 0.15)))
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 4, 38), (CX + 12, 20), (CX + 22, 26), (CX + 18, 36), (CX + 10, 40)])), m)
    belt(dr, 68, 20, 5, GOLD, buckle=None)
    for s in (-1, 1):
        dr.part(rrect(CX + s * 6 - 1.6, 69, CX + s * 6 + 1.6, 80, 1.5), GOLD)
    gem(dr, CX, 40, 3.6, '#46B3FF')


def a_dragon(dr, c):
    """Red dragon armor: red scale plate, a dragon-head pauldron pair, gold horns and a ruby."""
    m = mat(c)
    tassets(dr, 74, 20, 4, 14, mat(darken(c, 0.15)), trim=GOLD['base'])
    scales = []
    for row in range(6):
        y = 46 + row * 5
        for k in range(-3, 4):
            x = CX + k * 6 + (3 if row % 2 else 0)
            scales.append(path_el(poly([(x - 3, y), (x, y + 4), (x + 3, y)], closed=False), stroke=m['shadow'], sw=1.2))
    dr.part(torso(top=30, bottom=78, sw=25, ww=20, neck=8, neckd=5), m, details=scales)
    dr.part(poly([(CX, 36), (CX + 9, 41), (CX + 6, 52), (CX, 55), (CX - 6, 52), (CX - 9, 41)]), GOLD)
    gem(dr, CX, 45, 4, '#FF4F6D', 'diamond')
    belt(dr, 76, 21, 6, mat('#5A1A1A'), buckle=GOLD)
    for s in (-1, 1):
        dr.part(smooth(mx_if(s, [(CX + 20, 32), (CX + 28, 18), (CX + 30, 8), (CX + 34, 18), (CX + 30, 32)])), GOLD)
        pauldron(dr, s, 26, 36, 11.4, 8.8, m, layers=3, trim=GOLD['light'])


def a_pirate(dr, c):
    """Pirate captain: a blue long coat with gold buttons and cuffs, a white shirt and a red sash."""
    m = mat(c)
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 20, 30), (CX + 33, 40), (CX + 37, 66), (CX + 27, 68), (CX + 24, 46)])), m)
        dr.part(poly(mx_if(s, [(CX + 26.5, 62), (CX + 37.5, 60), (CX + 38.5, 68), (CX + 27, 70)])), GOLD)
    dr.part(torso(top=30, bottom=96, sw=25, ww=21, neck=8, neckd=4, flare=5), m)
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 7, 31), (CX + 12, 22), (CX + 19, 25), (CX + 14, 34)])), mat(darken(c, 0.15)))
    dr.part(poly([(CX - 8, 30), (CX + 8, 30), (CX + 6, 74), (CX - 6, 74)]), WHITE,
            details=[path_el(poly([(CX - 6, 32), (CX, 38), (CX + 6, 32)], closed=False), stroke=WHITE['shadow'],
                             sw=1.5)])
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 8, 29), (CX + 15, 32), (CX + 13, 50), (CX + 6, 74), (CX + 6, 96),
                               (CX + 12, 96)])), m)
        buttons(dr, [CX + s * 12], [56, 64, 72], 1.8)
    sash = mat('#D8343E')
    dr.part(poly([(CX - 22, 62), (CX + 22, 62), (CX + 22, 70), (CX - 22, 70)]), sash)
    dr.part(poly([(CX + 10, 66), (CX + 18, 68), (CX + 20, 86), (CX + 14, 84), (CX + 12, 88)]), sash)
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 18, 27), (CX + 32, 30), (CX + 33, 36), (CX + 19, 34)])), GOLD)
        for k in range(4):
            L(dr, [(CX + s * (21 + k * 3.2), 35), (CX + s * (21 + k * 3.2), 40)], GOLD['base'], 1.5)


def a_tech(dr, c):
    """Technician's clothes: tan overalls with a pocket, a wrench, brass goggles and bolts."""
    m = mat(c)
    shirt = mat('#4A8FE2')
    dr.part(torso(top=30, bottom=90, sw=24, ww=20, neck=9, neckd=8), shirt)
    dr.part(poly([(CX - 16, 46), (CX + 16, 46), (CX + 20, 72), (CX + 21, 92), (CX - 21, 92), (CX - 20, 72)]), m)
    for s in (-1, 1):
        dr.part(poly(mx_if(s, [(CX + 10, 46), (CX + 16, 46), (CX + 20, 30), (CX + 15, 29)])), m)
        dr.part(circle(CX + s * 13, 47, 2.2), GOLD)
    dr.part(rrect(CX - 9, 52, CX + 9, 64, 2), mat(darken(c, 0.12)))
    L(dr, [(CX, 70), (CX, 92)], m['shadow'])
    # a wrench in the pocket
    wr = IRON
    dr.part(rrect(CX + 2, 40, CX + 6, 60, 1.5), wr)
    dr.part(smooth([(CX - 1, 38), (CX + 4, 34), (CX + 9, 38), (CX + 7, 42), (CX + 4, 40), (CX + 1, 42)]), wr)
    belt(dr, 74, 21, 6, LEATHER, buckle=GOLD, buckle_w=4)
    # goggles at the neck
    for s in (-1, 1):
        dr.part(circle(CX + s * 7, 32, 5), GOLD)
        dr.raw(path_el(circle(CX + s * 7, 32, 3.2), fill='#7FD8FF', stroke=GOLD['line'], sw=1))
        dr.raw(glint(CX + s * 7 - 1.2, 30.8, 1.8))


def a_royal(dr, c):
    """Kingdom guard: a royal blue uniform with gold epaulettes, a braided cord and a crest."""
    m = mat(c)
    dr.part(torso(top=30, bottom=92, sw=25, ww=20, neck=8, neckd=3, hem=4), m)
    dr.part(poly([(CX - 3, 32), (CX + 3, 32), (CX + 3, 92), (CX - 3, 92)]), GOLD)
    buttons(dr, [CX - 8, CX + 8], [44, 54, 64], 1.8)
    belt(dr, 76, 21, 6, WHITE, buckle=GOLD)
    dr.raw(path_el(poly([(CX - 24, 36), (CX - 14, 50), (CX - 4, 44)], closed=False), stroke=GOLD['line'], sw=3.6))
    dr.raw(path_el(poly([(CX - 24, 36), (CX - 14, 50), (CX - 4, 44)], closed=False), stroke=GOLD['light'], sw=1.6))
    dr.part(rrect(CX - 9, 25, CX + 9, 32, 2.5), mat(darken(c, 0.1)))
    for s in (-1, 1):
        dr.part(ellipse(CX + s * 25, 33, 12, 5), GOLD)
        for k in range(5):
            x = CX + s * (17 + k * 3.8)
            L(dr, [(x, 37), (x, 43)], GOLD['line'], 3.2)
            L(dr, [(x, 37), (x, 43)], GOLD['light'], 1.4)
    emblem_crown(dr, CX + 12, 48, 5)


def emblem_crown(dr, x, y, r):
    dr.part(poly([(x - r, y + r * 0.6), (x - r, y - r * 0.4), (x - r * 0.5, y + r * 0.05), (x, y - r * 0.8),
                  (x + r * 0.5, y + r * 0.05), (x + r, y - r * 0.4), (x + r, y + r * 0.6)]), GOLD)


def a_valkyrie(dr, c):
    """Valkyrie: lavender-silver plate with white wings on the shoulders and gold trim."""
    m = mat(c, light='#FFFFFF', shadow='#A8A6D6', line='#4A4880')
    feather = mat('#FFFFFF', shadow='#C4D2F0', line='#56628E')
    for s in (-1, 1):
        pts = mx_if(s, [(CX + 18, 36), (CX + 30, 20), (CX + 44, 10), (CX + 43, 22), (CX + 49, 24), (CX + 43, 34),
                        (CX + 47, 38), (CX + 38, 44), (CX + 40, 50), (CX + 28, 48)])
        dr.part(poly(pts), feather,
                details=[path_el(poly(mx_if(s, [(CX + 26, 38), (CX + 40, 26)]), closed=False), stroke=feather['shadow'],
                                 sw=1.4),
                         path_el(poly(mx_if(s, [(CX + 28, 44), (CX + 40, 38)]), closed=False), stroke=feather['shadow'],
                                 sw=1.4)])
    dr.part(poly([(CX - 19, 74), (CX + 19, 74), (CX + 22, 94), (CX - 22, 94)]), CLOTH_BLUE)
    dr.part(torso(top=30, bottom=78, sw=24, ww=18, neck=8, neckd=5), m)
    chest_lines(dr, m, 36, 52, 10)
    dr.part(poly([(CX, 40), (CX + 6, 46), (CX, 53), (CX - 6, 46)]), GOLD)
    gem(dr, CX, 46.5, 3, '#46B3FF')
    belt(dr, 76, 19, 6, GOLD, buckle=GOLD)
    for s in (-1, 1):
        pauldron(dr, s, 24, 35, 10.6, 7.9, m, layers=2, trim=GOLD['base'])


def a_paladin(dr, c):
    """Paladin: cream-white plate with gold edges, a blue tabard with a gold cross and a sun gem."""
    m = mat(c, light='#FFFFFF', shadow='#CFC8A8', line='#6A6040')
    tab = mat('#3466C8')
    tassets(dr, 74, 20, 4, 13, m, trim=GOLD['base'])
    dr.part(torso(top=30, bottom=78, sw=25, ww=20, neck=8, neckd=5), m)
    dr.part(poly([(CX - 11, 38), (CX + 11, 38), (CX + 10, 96), (CX, 100), (CX - 10, 96)]), tab)
    cross(dr, CX, 54, 7, GOLD)
    belt(dr, 76, 21, 6, mat('#8A6A3A'), buckle=GOLD)
    for s in (-1, 1):
        pauldron(dr, s, 26, 36, 12.3, 8.8, m, layers=3, trim=GOLD['base'])
    dr.part(rrect(CX - 10, 25, CX + 10, 32, 3), GOLD)
    gem(dr, CX, 42, 3.2, '#FFC23A')


def a_gladiator(dr, c):
    """Gladiator: a bronze manica on one shoulder, leather chest straps and a studded pteruges skirt."""
    m = mat(c)
    skin = mat('#E8B690', light='#FFD8B8', shadow='#C08A68', line='#7A4A30')
    for i in range(6):
        x0 = CX - 21 + i * 7
        dr.part(poly([(x0, 72), (x0 + 6.4, 72), (x0 + 6, 94), (x0 + 0.4, 94)]), LEATHER,
                details=[path_el(circle(x0 + 3.2, 90, 1.2), fill=m['light'])])
    dr.part(torso(top=30, bottom=76, sw=24, ww=19, neck=8, neckd=5), skin,
            details=[path_el(poly([(CX - 12, 50), (CX - 2, 53)], closed=False), stroke=skin['shadow'], sw=1.6),
                     path_el(poly([(CX + 12, 50), (CX + 2, 53)], closed=False), stroke=skin['shadow'], sw=1.6)])
    L(dr, [(CX - 22, 36), (CX + 18, 72)], LEATHER['line'], 6.5)
    L(dr, [(CX - 22, 36), (CX + 18, 72)], LEATHER['base'], 4)
    dr.part(circle(CX - 3, 54, 4.2), m)
    belt(dr, 72, 21, 9, m, buckle=None)
    for x in (-14, -5, 5, 14):
        dr.part(circle(CX + x, 72, 1.7), GOLD)
    # the manica: overlapping bronze lames down the right shoulder and arm
    for k in range(4, -1, -1):
        x, y = CX + 25 + k * 2.4, 31 + k * 6.5
        lame = poly([(x - 9, y - 1), (x - 2, y - 4), (x + 9, y - 2), (x + 11, y + 4), (x + 1, y + 3.5), (x - 8, y + 5)])
        dr.part(lame, m)
    dr.raw(glint(CX + 22, 33, 3))


def a_transcend(dr, c):
    """Armor of transcendence: radiant golden plate with wings of light, white trim and a great gem."""
    m = mat(c, light='#FFF6B8', shadow='#D9A21E', line='#8A5410')
    feather = mat('#FFFFFF', shadow='#E8D28A', line='#9A7020')
    for s in (-1, 1):
        pts = mx_if(s, [(CX + 16, 40), (CX + 28, 20), (CX + 44, 6), (CX + 44, 18), (CX + 52, 18), (CX + 45, 30),
                        (CX + 51, 34), (CX + 42, 42), (CX + 44, 50), (CX + 30, 50)])
        dr.part(poly(pts), feather)
    tassets(dr, 74, 20, 4, 14, m, trim='#FFFFFF')
    dr.part(torso(top=30, bottom=78, sw=25, ww=19, neck=8, neckd=5), m)
    chest_lines(dr, m, 36, 56, 12)
    emblem_wings(dr, CX, 48, 10, WHITE)
    gem(dr, CX, 48, 4.2, '#FF7FD0', 'diamond')
    belt(dr, 76, 20, 6, WHITE, buckle=m)
    for s in (-1, 1):
        pauldron(dr, s, 26, 35, 12.3, 8.8, m, layers=3, trim='#FFFFFF')
    dr.part(rrect(CX - 10, 24, CX + 10, 31, 3), m)
    gem(dr, CX, 27.5, 2.4, '#46B3FF')


def a_robin(dr, c):
    """Robin's golden armor: gold plate over a green tunic, with a green leaf crest."""
    green = mat(c)
    g = mat('#FFD24A', light='#FFF4B0', shadow='#D99A1E', line='#8A5410')
    dr.part(torso(top=34, bottom=94, sw=24, ww=20, neck=8, neckd=6, hem=5), green)
    tassets(dr, 72, 19, 4, 12, g)
    dr.part(torso(top=30, bottom=76, sw=24, ww=19, neck=8, neckd=5), g)
    chest_lines(dr, g, 36, 54, 11)
    leaf = smooth([(CX, 38), (CX + 6, 44), (CX, 58), (CX - 6, 44)])
    dr.part(leaf, green, details=[path_el(poly([(CX, 40), (CX, 56)], closed=False), stroke=green['light'], sw=1.2)])
    belt(dr, 74, 20, 6, LEATHER, buckle=g)
    for s in (-1, 1):
        pauldron(dr, s, 25, 35, 11.4, 8.8, g, layers=2, trim=c)


def a_elisha(dr, c):
    """Elisha's knight armor: purple-lacquered plate with silver edges, a white cape collar and an amethyst."""
    p = mat(c)
    silver = mat('#DCE3F0', light='#FFFFFF', shadow='#9AA6C4', line='#4C5678')
    dr.part(poly([(CX - 28, 36), (CX + 28, 36), (CX + 30, 96), (CX + 15, 92), (CX, 97), (CX - 15, 92), (CX - 30, 96)]),
            mat('#E8E4F4'))
    tassets(dr, 74, 19, 4, 13, silver, trim=c)
    dr.part(torso(top=30, bottom=78, sw=24, ww=18, neck=8, neckd=5), p)
    dr.part(poly([(CX - 4, 34), (CX + 4, 34), (CX + 3, 76), (CX - 3, 76)]), silver)
    chest_lines(dr, p, 36, 52, 10)
    gem(dr, CX, 46, 4, '#B46BFF', 'diamond')
    belt(dr, 76, 19, 6, silver, buckle=silver)
    for s in (-1, 1):
        pauldron(dr, s, 24, 35, 10.6, 7.9, silver, layers=2, trim=c)


# (sprite name, row colour, drawer) in the order of the game's armor table
ARMORS = [
    ('armor_0', '#3A7BD5', a_street),
    ('armor_1', '#A9A9A9', a_steel),
    ('armor_2', '#4682B4', a_legion),
    ('armor_3', '#8B6914', a_viking),
    ('armor_4', '#2A2A2A', a_suit),
    ('armor_5', '#B8860B', a_guardian),
    ('armor_6', '#8B5A2B', a_wolf),
    ('armor_7', '#4B0000', a_demon),
    ('armor_8', '#8B0000', a_berserk),
    ('armor_9', '#2F2F4F', a_assassin),
    ('armor_10', '#1A1A2E', a_deathknight),
    ('armor_11', '#FFC0CB', a_rabbit),
    ('armor_12', '#6A0DAD', a_wizard),
    ('armor_13', '#C41E3A', a_dragon),
    ('armor_14', '#1E90FF', a_pirate),
    ('armor_15', '#CD853F', a_tech),
    ('armor_16', '#4169E1', a_royal),
    ('armor_17', '#E6E6FA', a_valkyrie),
    ('armor_18', '#F5F5DC', a_paladin),
    ('armor_19', '#B8860B', a_gladiator),
    ('armor_20', '#FFD700', a_transcend),
    ('armor_friend_1', '#1E8B4E', a_robin),
    ('armor_friend_2', '#9932CC', a_elisha),
]

GLOWS = {'armor_7': '#FF2A3A', 'armor_10': '#5FF2F2', 'armor_20': '#FFE98A', 'armor_17': '#D8E8FF'}


def picture(name, colour, draw):
    pic = Pic()
    dr = Drawing(pic, Style(outer=2.0, inner=1.6, band_dark=4.0, band_light=2.4))
    draw(dr, colour)
    glow = GLOWS.get(name)
    if glow:
        f = pic.blur(3.0)
        dr.under('<g filter="%s" opacity="0.8">%s</g>' % (f, dr.silhouette(glow, 6)))
    from itemkit import bbox
    x0, y0, x1, y1 = bbox(dr.shapes)
    k = min(88.0 / (x1 - x0), 86.0 / (y1 - y0), 1.3)
    pic.add('<ellipse cx="55" cy="99" rx="32" ry="5" fill="#000000" opacity="0.22"/>')
    pic.add('<g transform="translate(55,53) scale(%.3f) translate(%s,%s)">%s</g>' % (
        k, fmt(-(x0 + x1) / 2), fmt(-(y0 + y1) / 2), dr.svg_body()))
    return pic.svg(110, 110)


def main():
    for name, colour, draw in ARMORS:
        with open(os.path.join(OUT, name + '.svg'), 'w') as f:
            f.write(picture(name, colour, draw))
    print('wrote %d armors' % len(ARMORS))


if __name__ == '__main__':
    main()
