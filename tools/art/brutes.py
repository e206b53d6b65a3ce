"""Humanoid monsters: goblins, orcs, frog-men and skeletons on the person rig (person.py's build and limbs, so they
pose and stand like the hero), with their own heads, bones and weapons.

The person rig's limbs draw into mkit.MLayer here, so a boss's outlines come out heavier; person.held and
person.shield are widened with the monsters' own weapons and a round shield, without touching person.py.
"""

import math

import person
from person import Build, outfit
from svgkit import (capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, rot_pt, shadow_of,
                    smooth_closed, smooth_open)
from mkit import MLayer, blush, brow, eye, fang_mouth, flame_d, shade_patch, spikes_along, spline, spots, star_d, tube

person.Layer = MLayer


def far(c, k=0.22):
    return mix(shadow_of(c, k), c, 0.35)


# ---------------------------------------------------------------- weapons held in the front hand

_held = person.held
_shield = person.shield


def glow(L, x, y, r, c):
    L.fill(circle_d(x, y, r * 2.1), c, 0.18)
    L.fill(circle_d(x, y, r * 1.5), c, 0.3)


def w_club(L, o, hx, hy, k, spiked=False, bone=False):
    c = o.get('haft', '#A86A3D')
    if bone:
        c = o.get('bone', '#EDE6CC')
        L.shape(capsule(hx, hy - 10 * k, 4.2 * k, hx + 4 * k, hy + 52 * k, 5.5 * k), c, sw=2.8)
        for dx in (-6, 6):
            L.shape(circle_d(hx + 4 * k + dx * k, hy + 58 * k, 7 * k), c, sw=2.6)
        L.shape(circle_d(hx - 4 * k, hy - 12 * k, 5 * k), c, sw=2.4)
        L.shape(circle_d(hx + 4 * k, hy - 12 * k, 5 * k), c, sw=2.4)
        return
    d = smooth_closed([(hx - 4 * k, hy - 12 * k), (hx + 4 * k, hy - 12 * k), (hx + 10 * k, hy + 24 * k), (hx + 18 * k, hy + 54 * k),
                       (hx + 10 * k, hy + 70 * k), (hx - 6 * k, hy + 66 * k), (hx - 8 * k, hy + 40 * k)], 0.7)
    L.shape(d, c, sw=3)
    L.line(smooth_open([(hx, hy + 10 * k), (hx + 4 * k, hy + 40 * k)]), outline_of(c), 1.6, 0.6)
    for q in ((hx + 8 * k, hy + 34 * k), (hx + 2 * k, hy + 56 * k)):
        L.fill(ellipse_d(q[0], q[1], 3 * k, 2 * k), outline_of(c), 0.6)
    if spiked:
        for a, q in ((-20, (hx + 16 * k, hy + 44 * k)), (20, (hx + 18 * k, hy + 62 * k)), (160, (hx - 7 * k, hy + 50 * k))):
            t = math.radians(a)
            L.shape(poly_d([(q[0] - 3 * k * math.sin(t), q[1] - 3 * k), (q[0] + 12 * k * math.cos(t), q[1] + 12 * k * math.sin(t)),
                            (q[0] + 3 * k * math.sin(t), q[1] + 3 * k)]), '#D8DEE6', style='metal', sw=2)
    L.shine(hx + 2 * k, hy + 20 * k, 2 * k, 8 * k, -10, 0.4)


def w_staff(L, o, hx, hy, k):
    c = o.get('haft', '#7A4A26')
    # held a little forward, so its head stands ahead of the face
    tx, ty = hx + 40 * k, hy - 80 * k
    bx, by = hx - 14 * k, hy + 44 * k
    L.shape(capsule(tx, ty + 6 * k, 3.6 * k, bx, by, 3.6 * k), c, sw=2.6)
    orb = o.get('orb', '#6FE0FF')
    kind = o.get('staff_head', 'orb')
    hx, top = tx, ty
    if kind == 'skull':
        glow(L, hx, top - 4 * k, 12 * k, orb)
        L.shape(flame_d(hx, top - 10 * k, 9 * k, 30 * k, 3 * k), orb, style='soft', sw=2, outline=shadow_of(orb, 0.4))
        L.fill(flame_d(hx, top - 10 * k, 4.5 * k, 18 * k, 2 * k), light_of(orb, 0.6))
        sk = smooth_closed([(hx - 11 * k, top - 4 * k), (hx - 10 * k, top - 18 * k), (hx + 2 * k, top - 22 * k), (hx + 12 * k, top - 14 * k),
                            (hx + 12 * k, top), (hx + 6 * k, top + 8 * k), (hx - 6 * k, top + 8 * k)], 0.8)
        L.shape(sk, '#EDE6CC', sw=2.6)
        for x in (-3, 6):
            L.fill(ellipse_d(hx + x * k, top - 7 * k, 3.2 * k, 3.8 * k), '#2A1A18')
            L.fill(circle_d(hx + x * k, top - 7 * k, 1.3 * k), orb)
        return
    if kind == 'crook':
        L.shape(tube([(hx, top + 10 * k), (hx + 2 * k, top - 8 * k), (hx + 16 * k, top - 16 * k), (hx + 22 * k, top - 2 * k)], 3.8 * k, 3.2 * k), c, sw=2.6)
        top -= 4 * k
    glow(L, hx, top - 6 * k, 11 * k, orb)
    for a in (-60, 0, 60):
        t = math.radians(a - 90)
        L.shape(tube([(hx, top + 4 * k), (hx + math.cos(t) * 12 * k, top - 6 * k + math.sin(t) * 8 * k)], 2.6 * k, 1.6 * k),
                o.get('prong', '#FFD24A'), style='metal', sw=2)
    L.shape(circle_d(hx, top - 6 * k, 9 * k), orb, style='soft', sw=2.4, outline=shadow_of(orb, 0.45))
    L.shine(hx - 3 * k, top - 9 * k, 3 * k, 2 * k, -30, 0.95)


def w_pickaxe(L, o, hx, hy, k):
    c = o.get('haft', '#A86A3D')
    L.shape(capsule(hx, hy - 12 * k, 3.6 * k, hx + 2 * k, hy + 56 * k, 3.6 * k), c, sw=2.6)
    hx2, hy2 = hx + 2 * k, hy + 52 * k
    head = smooth_closed([(hx2 - 34 * k, hy2 - 8 * k), (hx2 - 12 * k, hy2 - 6 * k), (hx2, hy2 - 10 * k), (hx2 + 12 * k, hy2 - 6 * k),
                          (hx2 + 34 * k, hy2 - 8 * k), (hx2 + 12 * k, hy2 + 4 * k), (hx2 - 12 * k, hy2 + 4 * k)], 0.5)
    L.shape(head, o.get('blade', '#9DB2C4'), style='metal', sw=2.8)
    L.shine(hx2 - 12 * k, hy2 - 4 * k, 6 * k, 1.5 * k, 0, 0.8)


def w_axe(L, o, hx, hy, k, jagged=False):
    if not jagged:
        _held(L, o, 'axe', hx, hy, person_k(k))
        return
    hc = o.get('haft', '#3A2A22')
    L.shape(capsule(hx - 1, hy - 12 * k, 4.4 * k, hx + 8 * k, hy + 66 * k, 4.8 * k), hc, sw=2.8)
    ax, ay = hx + 8 * k, hy + 54 * k
    hd = poly_d([(ax - 4, ay - 18 * k), (ax + 14 * k, ay - 30 * k), (ax + 22 * k, ay - 22 * k), (ax + 34 * k, ay - 20 * k),
                 (ax + 28 * k, ay - 6 * k), (ax + 36 * k, ay + 4 * k), (ax + 26 * k, ay + 14 * k), (ax + 28 * k, ay + 24 * k),
                 (ax + 14 * k, ay + 12 * k), (ax - 4, ay + 8 * k)])
    L.shape(hd, o.get('blade', '#5A5A66'), style='metal', sw=3)
    L.line(smooth_open([(ax + 30 * k, ay - 18 * k), (ax + 30 * k, ay + 2 * k), (ax + 24 * k, ay + 20 * k)]), o.get('edge', '#FF7A3A'), 2.2, 0.9)
    L.shine(ax + 12 * k, ay - 14 * k, 5, 2, -40, 0.7)


def w_sword(L, o, hx, hy, k, flame=False):
    _held(L, o, 'sword', hx, hy, person_k(k))
    if flame:
        blade = 74 * k
        for i, f in enumerate((0.35, 0.6, 0.85)):
            y = hy + 14 * k + blade * f
            L.shape(flame_d(hx + 6 * k + blade * 0.18 * f, y + 6 * k, 7 * k, 20 * k, 6 * k), '#FF8A2A', style='soft', sw=1.8,
                    outline='#B8400E', opacity=0.9)
            L.fill(flame_d(hx + 6 * k + blade * 0.18 * f, y + 6 * k, 3.5 * k, 12 * k, 3 * k), '#FFE070')


def w_spear(L, o, hx, hy, k):
    c = o.get('haft', '#A86A3D')
    L.shape(capsule(hx, hy - 78 * k, 3.4 * k, hx + 2 * k, hy + 46 * k, 3.4 * k), c, sw=2.4)
    tip = o.get('blade', '#C8D0D8')
    top = hy - 78 * k
    L.shape(smooth_closed([(hx - 7 * k, top + 2 * k), (hx - 5 * k, top - 14 * k), (hx, top - 32 * k), (hx + 5 * k, top - 14 * k),
                           (hx + 7 * k, top + 2 * k)], 0.5), tip, style='metal', sw=2.6)
    L.shape(capsule(hx - 6 * k, top + 4 * k, 2.6 * k, hx + 6 * k, top + 4 * k, 2.6 * k), o.get('wrap', '#8A3B1E'), sw=2)
    if o.get('pennant'):
        L.shape(poly_d([(hx + 2 * k, top + 10 * k), (hx + 30 * k, top + 18 * k), (hx + 2 * k, top + 26 * k)]), o['pennant'], sw=2.2)
    L.shine(hx - 2 * k, top - 12 * k, 1.5 * k, 6 * k, 0, 0.8)


class _K:
    def __init__(self, limb):
        self.limb = limb


def person_k(k):
    return _K(k)


WEAPONS = {
    'club': lambda L, o, hx, hy, k: w_club(L, o, hx, hy, k),
    'spiked_club': lambda L, o, hx, hy, k: w_club(L, o, hx, hy, k, spiked=True),
    'bone_club': lambda L, o, hx, hy, k: w_club(L, o, hx, hy, k, bone=True),
    'staff': w_staff,
    'pickaxe': w_pickaxe,
    'jagged_axe': lambda L, o, hx, hy, k: w_axe(L, o, hx, hy, k, jagged=True),
    'axe': lambda L, o, hx, hy, k: w_axe(L, o, hx, hy, k),
    'sword': lambda L, o, hx, hy, k: w_sword(L, o, hx, hy, k),
    'flame_sword': lambda L, o, hx, hy, k: w_sword(L, o, hx, hy, k, flame=True),
    'long_spear': w_spear,
}


def held(L, o, kind, hx, hy, b):
    rot = o.get('held_rot', 0)
    if rot:
        # a monster holds its weapon a little forward, so it shows beside the body
        W = MLayer(L.prefix + 'w')
        held(W, dict(o, held_rot=0), kind, hx, hy, b)
        L.group(W, 'rotate(%s %s %s)' % (fmt(-rot), fmt(hx), fmt(hy)))
        return
    k = b.limb * o.get('weapon_scale', 1.0)
    if kind in WEAPONS:
        WEAPONS[kind](L, o, hx, hy, k)
    else:
        _held(L, o, kind, hx, hy, b)


def shield(L, o, hx, hy, b):
    if o.get('shield_style') != 'round':
        _shield(L, o, hx, hy, b)
        return
    k = b.limb * o.get('shield_scale', 1.0)
    c = o['shield']
    cx, cy = hx + 14 * k, hy - 4 * k
    r = 27 * k
    L.shape(circle_d(cx, cy, r), o.get('shield_rim', '#8A929C'), style='metal', sw=3.4)
    inner = circle_d(cx, cy, r - 5 * k)
    L.shape(inner, c, sw=2.2)
    L.clipped(inner, lambda C: [C.line('M%s L%s' % (pts((cx + dx * k, cy - r)), pts((cx + dx * k, cy + r))), outline_of(c), 1.6, 0.6)
                                for dx in (-10, 0, 10)])
    L.shape(circle_d(cx, cy, 7 * k), o.get('shield_rim', '#8A929C'), style='metal', sw=2.4)
    if o.get('shield_mark'):
        L.shape(star_d(cx, cy, 15 * k, 6 * k, 4, -45), o['shield_mark'], sw=2)
        L.shape(circle_d(cx, cy, 5 * k), o.get('shield_rim', '#8A929C'), style='metal', sw=2)
    L.shine(cx - 4 * k, cy - 4 * k, 2.5 * k, 1.6 * k, 0, 0.9)
    L.shine(cx - r * 0.55, cy - r * 0.55, 6 * k, 2.5 * k, -45, 0.7)


person.held = held
person.shield = shield


# ---------------------------------------------------------------- heads (head-local units: centre 0,0, ~52 to the edge)

def goblin_head(L, o):
    s = o['skin']
    L.shape(smooth_closed([(24, -30), (52, -56), (92, -74), (74, -40), (44, -14)], 0.6), far(s))
    L.fill(smooth_closed([(40, -36), (62, -54), (80, -62), (68, -42), (48, -26)], 0.6), far(o['ear_in']), 0.9)
    if o.get('hg_back'):
        o['hg_back'](L, o)
    skull = smooth_closed([(-4, -48), (30, -44), (50, -22), (54, 6), (50, 28), (34, 44), (10, 50), (-18, 46), (-40, 32), (-50, 6),
                           (-44, -28), (-26, -44)], 0.95)
    L.shape(skull, s, style='skin')
    if o.get('hair'):
        hair_tuft(L, o)
    # the near ear, long and pointed, swept back
    ear = smooth_closed([(-28, -16), (-58, -34), (-106, -46), (-82, -18), (-62, 8), (-34, 14)], 0.6)
    L.shape(ear, s, style='skin')
    L.fill(smooth_closed([(-40, -12), (-64, -26), (-90, -36), (-72, -14), (-56, 2), (-40, 4)], 0.6), o['ear_in'], 0.9)
    face_monster(L, o, (12, 4, 12.5), (39, 3, 9.5))
    L.shape(smooth_closed([(40, -2), (60, 8), (80, 20), (62, 24), (44, 22)], 0.7), s, style='skin', sw=3)
    L.shine(56, 8, 5, 2, 20, 0.5)
    fang_mouth(L, 10, 32, 46, 30, 8, ((0.18, 1.1), (0.72, 0.9)), skin=s, lower=((0.46, 0.8),))
    blush(L, 2, 22, 8, 4)
    for q in ((-20, 30, 2.2), (-30, 20, 1.6)):
        L.fill(circle_d(*q), shadow_of(s, 0.3), 0.6)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def hair_tuft(L, o):
    c = o['hair']
    d = smooth_closed([(-30, -44), (-20, -62), (-6, -56), (6, -74), (14, -54), (30, -60), (24, -42), (0, -44)], 0.6)
    L.shape(d, c)


def face_monster(L, o, near, farr, brows=True):
    s = o['skin']
    look = o.get('look', 'angry')
    eye(L, near[0], near[1], near[2], o['eye'], lid=s, look=look, pupil=o.get('pupil', 'round'))
    eye(L, farr[0], farr[1], farr[2], o['eye'], lid=s, look=look, slant=0.7, pupil=o.get('pupil', 'round'))
    if brows:
        bc = o.get('brow') or outline_of(s)
        brow(L, near[0] - near[2] - 2, near[1] - near[2] - 8, near[0] + near[2], near[1] - near[2] * 0.2 - 2, bc, 4.5)
        brow(L, farr[0] - farr[2] * 0.6, farr[1] - farr[2] * 0.4 - 2, farr[0] + farr[2] + 2, farr[1] - farr[2] - 8, bc, 3.8)


def orc_head(L, o):
    s = o['skin']
    if o.get('hg_back'):
        o['hg_back'](L, o)
    skull = smooth_closed([(-4, -52), (32, -46), (52, -20), (58, 10), (58, 36), (42, 54), (12, 60), (-20, 54), (-44, 36), (-54, 6),
                           (-46, -30), (-26, -48)], 0.95)
    L.shape(skull, s, style='skin')
    if o.get('hair'):
        c = o['hair']
        crest = []
        for i in range(9):
            a = math.radians(-70 - i * 12)
            r = 50 if i % 2 == 0 else 70 - abs(i - 4) * 3
            crest.append((r * math.cos(a), 2 + r * math.sin(a)))
        crest += [(-36, -24), (-14, -40), (12, -46)]
        L.shape(poly_d(crest), c)
    ear = smooth_closed([(-24, -8), (-48, -22), (-66, -30), (-56, -6), (-42, 12), (-26, 12)], 0.6)
    L.shape(ear, s, style='skin')
    L.fill(smooth_closed([(-32, -6), (-52, -18), (-50, 0), (-36, 6)], 0.6), o['ear_in'], 0.8)
    face_monster(L, o, (14, 2, 10), (40, 1, 8), brows=False)
    # the heavy brow ridge over the eyes
    L.shape(smooth_closed([(-6, -10), (20, -16), (52, -14), (60, -8), (44, -4), (20, -6), (0, -2)], 0.7), s, style='skin', sw=3)
    L.shape(smooth_closed([(44, 6), (56, 4), (64, 14), (58, 22), (46, 20)], 0.8), s, style='skin', sw=3)
    L.fill(ellipse_d(58, 17, 2.4, 2), outline_of(s))
    # underbite and tusks
    L.line(smooth_open([(16, 40), (36, 44), (58, 38)]), outline_of(s), 3)
    for x, h in ((22, 16), (50, 14)):
        L.shape(smooth_closed([(x - 4, 42), (x - 3, 34), (x, 40 - h), (x + 4, 34), (x + 4, 42)], 0.6), '#FFF8E0', sw=2.2, outline='#9A8A6A')
    L.fill(ellipse_d(-14, 30, 9, 5), shadow_of(s, 0.25), 0.5)
    L.line(smooth_open([(0, 24), (8, 30)]), outline_of(s), 1.6, 0.6)
    if o.get('paint'):
        for y in (18, 26):
            L.line('M%s l14,2' % pts((-4, y)), o['paint'], 3.2, 0.9)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def frog_head(L, o):
    s = o['skin']
    belly = o.get('belly', '#F2EFA0')
    if o.get('hg_back'):
        o['hg_back'](L, o)
    L.shape(circle_d(40, -40, 17), far(s))
    d = smooth_closed([(-46, -8), (-40, -32), (-10, -42), (30, -42), (58, -28), (70, 0), (62, 26), (36, 40), (0, 42), (-30, 34), (-48, 14)], 0.9)
    L.shape(d, s, style='skin')
    shade_patch(L, d, smooth_closed([(-30, 30), (0, 22), (40, 18), (70, 14), (60, 44), (0, 50)], 0.6), belly, 1.0)
    spots(L, d, [ellipse_d(-30, -14, 7, 5), ellipse_d(-18, -30, 5, 3.5), ellipse_d(-40, 6, 4, 3)], shadow_of(s, 0.25), 0.8)
    L.shape(d, 'none', outline=outline_of(s))
    L.shape(circle_d(6, -42, 20), s, style='skin')
    eye(L, 8, -44, 13, o['eye'], lid=s, look=o.get('look', 'angry'), pupil='slit')
    eye(L, 42, -44, 10, o['eye'], lid=far(s), look=o.get('look', 'angry'), pupil='slit', slant=0.7)
    L.line(smooth_open([(4, 16), (30, 22), (58, 14), (70, 6)]), outline_of(s), 3.2)
    L.shape(poly_d([(40, 19), (45, 18), (43, 27)]), '#FFFBEA', style='flat', sw=1.2, outline='#B8A890')
    L.fill(circle_d(62, -8, 2), outline_of(s))
    blush(L, 8, 6, 9, 4)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def skull_head(L, o):
    bone = o['skin']
    g = o.get('glow', '#7CF7FF')
    if o.get('hg_back'):
        o['hg_back'](L, o)
    cran = smooth_closed([(-4, -52), (30, -46), (52, -22), (56, 4), (50, 22), (30, 30), (10, 32), (-18, 30), (-40, 20), (-52, 0),
                          (-46, -30), (-26, -48)], 0.95)
    jaw = smooth_closed([(6, 24), (50, 20), (54, 34), (40, 48), (14, 50), (0, 40)], 0.7)
    L.shape(jaw, shadow_of(bone, 0.08))
    L.shape(cran, bone)
    L.clipped(cran, lambda C: C.fill(ellipse_d(-30, 10, 24, 30), shadow_of(bone, 0.2), 0.35))
    L.shape(cran, 'none', outline=outline_of(bone))
    for cx, cy, rx, ry in ((14, 4, 13, 14), (42, 2, 9, 12)):
        L.shape(ellipse_d(cx, cy, rx, ry), '#2A1A22', style='flat', sw=2.4, outline=outline_of(bone))
        L.fill(circle_d(cx + 1, cy + 1, rx * 0.7), g, 0.25)
        L.fill(circle_d(cx + 1, cy + 1, rx * 0.36), g)
        L.fill(circle_d(cx - 0.5, cy - 0.5, rx * 0.15), '#FFFFFF', 0.9)
    L.shape('M%s L%s L%s Z' % (pts((50, 14)), pts((56, 24)), pts((46, 24))), '#2A1A22', style='flat', sw=1.8, outline=outline_of(bone))
    # teeth
    for i in range(5):
        x = 16 + i * 8
        L.shape('M%s h7 v9 h-7 Z' % pts((x, 24 + i * 0.2)), '#FFFBEA', style='flat', sw=1.4, outline=outline_of(bone))
    L.line(smooth_open([(-20, -30), (-10, -20), (-14, -8)]), outline_of(bone), 1.6, 0.7)
    L.shine(-16, -36, 12, 5, -30, 0.6)
    if o.get('hg_front'):
        o['hg_front'](L, o)


HEADS = {'goblin': goblin_head, 'orc': orc_head, 'frog': frog_head, 'skull': skull_head}


# ---------------------------------------------------------------- headgear (back, front) pairs

def hg_helmet(c='#9DB2C4', crest=None, horns=None, spikes=False, kettle=False, plume=None):
    def back(L, o):
        if plume:
            L.shape(smooth_closed([(8, -58), (-14, -86), (-48, -92), (-70, -76), (-44, -70), (-20, -60)], 0.8), plume)
        if horns:
            L.shape(smooth_closed([(-30, -40), (-52, -56), (-60, -84), (-50, -100), (-50, -76), (-36, -58), (-20, -50)], 0.8), horns)

    def front(L, o):
        if kettle:
            L.shape(smooth_closed([(-70, -18), (-40, -30), (40, -30), (74, -18), (60, -10), (0, -16), (-56, -10)], 0.6), c, style='metal', sw=3)
        d = smooth_closed([(54, -16), (48, -42), (24, -60), (-6, -64), (-36, -56), (-56, -32), (-58, -8), (-40, -14), (-10, -20), (24, -22)], 0.85)
        L.shape(d, c, style='metal', sw=3.6)
        L.line(smooth_open([(-54, -16), (-10, -24), (52, -20)]), outline_of(c), 2, 0.8)
        for x in (-36, -14, 8, 30):
            L.shape(circle_d(x, -22 + abs(x) * 0.03, 2.2), light_of(c, 0.3), stroke=False)
        if crest:
            L.shape(smooth_closed([(10, -62), (0, -80), (-24, -84), (-46, -70), (-28, -62)], 0.8), crest)
        if spikes:
            for x, h in ((-30, 20), (-6, 26), (18, 20)):
                L.shape(poly_d([(x - 6, -58 + abs(x) * 0.08), (x, -58 - h), (x + 6, -58 + abs(x) * 0.08)]), light_of(c, 0.2), style='metal', sw=2.4)
        if horns:
            L.shape(smooth_closed([(16, -50), (34, -70), (40, -96), (30, -112), (28, -90), (16, -70), (6, -58)], 0.8), light_of(horns, 0.1))
        L.shine(-22, -46, 10, 4, -28, 0.8)
    return back, front


def hg_hood(c, ears=True, mask=None):
    def back(L, o):
        L.shape(smooth_closed([(-10, -62), (-52, -56), (-78, -26), (-84, 16), (-66, 50), (-40, 54), (-26, 20)], 0.85), shadow_of(c, 0.12))

    def front(L, o):
        hood = smooth_closed([(60, -4), (56, -38), (32, -62), (-2, -70), (-42, -58), (-64, -28), (-66, 12), (-54, 44), (-30, 52),
                              (-24, 18), (-8, -12), (22, -22), (46, -16)], 0.85)
        L.shape(hood, c)
        L.fill(smooth_closed([(-8, -12), (22, -22), (48, -14), (54, 2), (30, -6), (0, -2)], 0.7), '#140A22', 0.4)
        L.line(smooth_open([(-44, -34), (-10, -58), (26, -54)]), light_of(c, 0.3), 3, 0.5)
        if mask:
            L.shape(smooth_closed([(2, 24), (30, 22), (56, 24), (62, 32), (52, 46), (24, 52), (0, 44), (-6, 32)], 0.7), mask)
            L.line(smooth_open([(4, 36), (30, 38), (56, 32)]), light_of(mask, 0.3), 1.6, 0.6)
            L.shape(smooth_closed([(-10, 28), (-26, 34), (-36, 52), (-22, 50), (-8, 38)], 0.6), mask)
    return back, front


def hg_hardhat(c='#F2B33A', lamp=True):
    def front(L, o):
        d = smooth_closed([(50, -22), (44, -46), (18, -62), (-12, -64), (-40, -52), (-54, -28), (-20, -30), (20, -30)], 0.85)
        L.shape(d, c, style='metal', sw=3.4)
        L.shape(smooth_closed([(-60, -26), (-20, -34), (30, -32), (68, -22), (56, -14), (0, -20), (-54, -16)], 0.6), shadow_of(c, 0.1), style='metal', sw=3)
        L.line(smooth_open([(-4, -62), (-2, -40), (0, -30)]), outline_of(c), 2, 0.7)
        if lamp:
            L.fill(circle_d(34, -38, 22), '#FFE98A', 0.25)
            L.shape(smooth_closed([(24, -46), (44, -46), (44, -30), (24, -30)], 0.4), '#6A6A72', style='metal', sw=2.6)
            L.shape(circle_d(36, -38, 6), '#FFF4B0', sw=2, outline='#B8861E')
            L.shine(34, -40, 2, 1.5, 0, 0.95)
        L.shine(-22, -48, 10, 4, -28, 0.8)
    return None, front


def hg_horns(c='#3A2020', big=False):
    k = 1.4 if big else 1.0

    def horn(L, x, y, flip, col):
        d = smooth_closed([(x - 8 * k, y + 4), (x - 6 * k + 4 * flip * k, y - 16 * k), (x + 10 * flip * k, y - 32 * k),
                           (x + 4 * flip * k, y - 12 * k), (x + 8 * k, y + 4)], 0.7)
        L.shape(d, col)
        L.fill(smooth_closed([(x + 2 * flip * k, y - 18 * k), (x + 10 * flip * k, y - 32 * k), (x + 5 * flip * k, y - 16 * k)], 0.6),
               light_of(col, 0.5), 0.8)

    def back(L, o):
        horn(L, -26, -42, -1, far(c))

    def front(L, o):
        horn(L, 14, -44, 1, c)
    return back, front


def hg_bone_mask(c='#EDE6CC', feathers='#2A1A2A'):
    def back(L, o):
        for i, a in enumerate((-150, -125, -100, -75)):
            t = math.radians(a)
            tip = (-6 + 86 * math.cos(t), -30 + 86 * math.sin(t))
            L.shape(smooth_closed([(-6 + 30 * math.cos(t - 0.15), -30 + 30 * math.sin(t - 0.15)), tip,
                                   (-6 + 30 * math.cos(t + 0.15), -30 + 30 * math.sin(t + 0.15))], 0.7),
                    feathers if i % 2 else o.get('feather2', '#C8343C'))

    def front(L, o):
        m = smooth_closed([(-10, -44), (28, -48), (56, -30), (62, -6), (54, 10), (30, 14), (4, 10), (-12, -10)], 0.8)
        L.shape(m, c)
        for cx, cy, rx in ((14, -16, 10), (42, -18, 7)):
            L.fill(ellipse_d(cx, cy, rx, rx * 0.8), '#2A1A18')
            L.fill(circle_d(cx + 1, cy, rx * 0.4), o.get('glow', '#FF8A2A'))
        L.shape(poly_d([(-4, -42), (-14, -70), (-26, -88), (-8, -64), (4, -46)]), c, sw=2.4)
        L.shape(poly_d([(30, -46), (40, -74), (52, -90), (44, -66), (40, -44)]), c, sw=2.4)
        for x in (6, 20, 36):
            L.line('M%s l2,8' % pts((x, 4)), outline_of(c), 1.6)
        L.shine(6, -36, 8, 3, -20, 0.6)
    return back, front


def hg_leaf(c='#5DBB4A'):
    def front(L, o):
        L.shape(smooth_closed([(-20, -48), (-6, -78), (20, -88), (14, -62), (0, -44)], 0.7), c)
        L.line(smooth_open([(-8, -48), (4, -70), (16, -84)]), outline_of(c), 1.6)
    return None, front


def hg_shell_hat(c='#F2B8A0'):
    def front(L, o):
        d = smooth_closed([(-44, -36), (-30, -60), (0, -72), (30, -62), (44, -38), (0, -34)], 0.8)
        L.shape(d, c)
        for x in (-24, -8, 8, 24):
            L.clipped(d, lambda C, x=x: C.line('M%s L%s' % (pts((x * 0.3, -70)), pts((x, -34))), outline_of(c), 1.8, 0.7))
        L.shape(circle_d(0, -72, 6), '#9BE8FF', sw=2)
        L.shine(-14, -54, 8, 3, -30, 0.6)
    return None, front


def shifted(pair, dx, dy, sc=1.0, rot=0.0):
    """Headgear moved on the head (a frog's hat sits behind its eyes)."""
    def wrap(fn):
        if fn is None:
            return None

        def draw(L, o):
            inner = MLayer(L.prefix + 's' + str(len(L.items)))
            fn(inner, o)
            L.group(inner, 'translate(%s %s) rotate(%s) scale(%s)' % (fmt(dx), fmt(dy), fmt(rot), fmt(sc)))
        return draw
    return wrap(pair[0]), wrap(pair[1])


def hg_frog_helm(c='#C0CAD6', plume='#E2574C'):
    def back(L, o):
        L.shape(smooth_closed([(-30, -44), (-50, -70), (-80, -76), (-96, -60), (-72, -58), (-50, -44)], 0.8), plume)

    def front(L, o):
        d = smooth_closed([(-12, -40), (-20, -56), (-42, -60), (-58, -44), (-60, -18), (-44, -10), (-22, -20)], 0.8)
        L.shape(d, c, style='metal', sw=3.4)
        L.line(smooth_open([(-56, -24), (-30, -26), (-12, -36)]), outline_of(c), 2, 0.8)
        L.shape(circle_d(-36, -44, 4), '#FFD24A', style='metal', sw=2)
        L.shine(-40, -52, 6, 2.5, -30, 0.8)
    return back, front


# ---------------------------------------------------------------- the person rig with monster heads and bones

def head_part(b, o):
    L = MLayer('hd')
    inner = MLayer('hdi')
    HEADS[o['head_kind']](inner, o)
    cx, cy = b.head_c
    cy += o.get('head_dy', 0) * b.head_s
    L.group(inner, 'translate(%s %s) scale(%s)' % (fmt(cx), fmt(cy), fmt(b.head_s)))
    return L, b.neck


def bone_arm(b, o, front):
    L = MLayer('fa' if front else 'ba')
    sx, sy = b.fsh if front else b.bsh
    c = o['skin'] if front else far(o['skin'], 0.15)
    hx, hy = sx + 2, sy + b.arm_len
    ex, ey = sx + 1, sy + b.arm_len * 0.5
    r = 5.6 * b.limb
    L.shape(capsule(sx, sy, r, ex, ey, r * 0.9), c, sw=2.8)
    L.shape(capsule(ex, ey, r * 0.9, hx, hy - 6, r * 0.8), c, sw=2.8)
    L.shape(circle_d(ex, ey, r * 1.35), c, sw=2.6)
    if o.get('bracer'):
        L.shape(capsule(ex + 0.5, ey + 8, r * 1.6, hx, hy - 10, r * 1.5), o['bracer'] if front else far(o['bracer']), sw=2.6)
    if front and o.get('weapon'):
        held(L, o, o['weapon'], hx, hy, b)
    # a bony hand: palm and knuckles
    L.shape(smooth_closed([(hx - 8, hy - 6), (hx + 6, hy - 8), (hx + 10, hy), (hx + 6, hy + 8), (hx - 6, hy + 8), (hx - 9, hy + 2)], 0.8),
            c, sw=2.6)
    for dx in (-4, 0, 4):
        L.line('M%s l0,4' % pts((hx + dx, hy + 2)), outline_of(c), 1.4)
    if not front and o.get('shield'):
        shield(L, o, hx, hy, b)
    L.shape(circle_d(sx, sy, r * 1.9), c, sw=2.6)
    if o.get('pauldron'):
        person.pauldron(L, b, o, sx, sy, (lambda q: q) if front else (lambda q: far(q, 0.15)), front)
    return L, (sx, sy), ({'data-hand': (hx, hy)} if front else {})


def bone_leg(b, o, front):
    L = MLayer('fl' if front else 'bl')
    px, py = b.fleg if front else b.bleg
    c = o['skin'] if front else far(o['skin'], 0.15)
    r = 6.2 * b.limb
    ky = py + (b.oy - py) * 0.48
    ay = b.oy - 9
    L.shape(capsule(px, py, r * 1.8, px + 2, ky, r), c, sw=2.8)
    L.shape(capsule(px + 2, ky, r, px + 1, ay, r * 0.85), c, sw=2.8)
    L.shape(circle_d(px + 2, ky, r * 1.4), c, sw=2.6)
    if o.get('greave'):
        L.shape(smooth_closed([(px - r - 3, ky + 6), (px + r + 6, ky + 4), (px + r + 5, ay - 2), (px - r - 3, ay - 2)], 0.5),
                o['greave'] if front else far(o['greave']), style='metal', sw=2.6)
    L.shape(smooth_closed([(px - 7, ay - 5), (px + 6, ay - 6), (px + 22, b.oy - 5), (px + 24, b.oy), (px - 8, b.oy)], 0.5), c, sw=2.6)
    for dx in (10, 16):
        L.line('M%s l0,-4' % pts((px + dx, b.oy - 1)), outline_of(c), 1.3)
    return L, (px, py)


def ribcage(b, o):
    L = MLayer('bo')
    c = o['skin']
    hx, hy = b.hip
    nx, ny = b.neck
    t = b.torso_top
    h = b.half
    L.shape(capsule(nx, ny - 12, 5, nx, hy - 8, 5.5), shadow_of(c, 0.12), sw=2.6)
    if o.get('cape_back'):
        pass
    # pelvis
    pel = smooth_closed([(hx - h * 0.9, hy - 6), (hx, hy - 14), (hx + h * 0.95, hy - 6), (hx + h * 0.7, hy + 10), (hx, hy + 4),
                         (hx - h * 0.7, hy + 10)], 0.7)
    L.shape(pel, c)
    rib = smooth_closed([(hx - h * 0.9, t + 10), (nx, t + 1), (hx + h * 0.95, t + 9), (hx + h * 1.05, t + 28), (hx + h * 0.8, hy - 24),
                         (hx, hy - 20), (hx - h * 0.85, hy - 24), (hx - h * 1.0, t + 28)], 0.8)
    if o.get('plate'):
        L.shape(rib, o['plate'], style='metal')
        L.line(smooth_open([(hx - h * 0.6, t + 12), (hx + h * 0.3, t + 22), (hx + h * 0.6, hy - 26)]), outline_of(o['plate']), 1.8, 0.7)
        L.shine(hx + h * 0.3, t + 18, 6, 3, -30, 0.7)
    else:
        L.shape(rib, '#3A2A30', style='flat', outline=outline_of(c))
        for k in range(4):
            y = t + 10 + k * ((hy - 24 - t - 10) / 3.5)
            w = h * (1.0 - k * 0.08)
            L.shape(smooth_closed([(hx - w, y + 2), (hx, y - 3), (hx + w, y + 1), (hx + w * 0.95, y + 6), (hx, y + 3), (hx - w, y + 7)], 0.6),
                    c, sw=2.2)
        L.shape(capsule(hx + 2, t + 6, 3.2, hx + 2, hy - 20, 3.2), c, sw=2)
    if o.get('loin'):
        lc = o['loin']
        L.shape(smooth_closed([(hx - h, hy - 4), (hx + h * 1.1, hy - 6), (hx + h * 0.9, hy + 22), (hx + h * 0.3, hy + 14), (hx - h * 0.2, hy + 26),
                               (hx - h * 0.9, hy + 16)], 0.5), lc, sw=3)
    if o.get('belt'):
        L.shape(smooth_closed([(hx - h * 1.02, hy - 8), (hx + h * 1.08, hy - 10), (hx + h * 1.1, hy - 1), (hx - h * 1.04, hy)], 0.4), o['belt'], sw=2.4)
        if o.get('buckle'):
            L.shape('M%s h9 v9 h-9 Z' % pts((hx + h * 0.5, hy - 9.5)), o['buckle'], style='metal', sw=2)
    return L, b.hip


def monster_tail(b, o):
    L = MLayer('tl')
    hx, hy = b.hip
    rx, ry = hx - b.half * 0.8, hy - 2
    c = o.get('tail_color', o['skin'])
    k = o.get('tail_len', 1.0)
    L.shape(tube([(rx + 6, ry - 4), (rx - 30 * k, ry + 14 * k), (rx - 58 * k, ry + 40 * k), (rx - 80 * k, ry + 56 * k)], 16 * b.limb, 3), c)
    if o.get('tail_spikes'):
        for d in spikes_along([(rx - 10, ry), (rx - 40 * k, ry + 22 * k), (rx - 70 * k, ry + 46 * k)], 10, 5, 4):
            L.shape(d, o['tail_spikes'], sw=2.2)
    return L, (rx, ry)


def person_figure(F, b, o):
    """The person rig's parts, in the order the hero's files use."""
    bone = o.get('limbs') == 'bone'
    L, p = person.part_shadow(b, o)
    F.put('shadow', L, p)
    if o['cape']:
        L, p = person.part_cape(b, o)
        F.put('cape', L, p, **{'data-parent': 'body'})
    L, p, x = (bone_arm if bone else person.arm)(b, o, False)
    F.put('back_arm', L, p, **x)
    L, p = (bone_leg if bone else person.leg)(b, o, False)
    F.put('back_leg', L, p)
    L, p = (bone_leg if bone else person.leg)(b, o, True)
    F.put('front_leg', L, p)
    if o.get('mtail'):
        L, p = monster_tail(b, o)
        F.put('tail', L, p)
    L, p = (ribcage if bone else person.body)(b, o)
    F.put('body', L, p)
    L, p = head_part(b, o)
    F.put('head', L, p)
    L, p, x = (bone_arm if bone else person.arm)(b, o, True)
    F.put('front_arm', L, p, **x)
    hx, hy = b.head_c
    r = 62 * b.head_s
    return dict(face=(hx - F.ox + 4, hy - F.oy + 8, r))


def make_build(F, height, **kw):
    return Build(height, width=F.W, room=F.H - 24 - height, **kw)


GOBLIN_SKIN = dict(held_rot=32, skin='#7DBA4A', ear_in='#E8A0A0', eye='#F0A820', hair=None, head_kind='goblin', boots='#6A9A3A',
                   sole='#4A6A2A', pants='#7A5A3A', sleeve_len='short', glove=None, collar=None, belt='#5A3A22',
                   buckle='#C8B070', mouth='flat')


def goblin(F, p):
    """A goblin of the wave rig: p holds the outfit over the goblin defaults."""
    kw = dict(GOBLIN_SKIN)
    kw.update(p)
    kw.setdefault('sleeve', kw.get('top', '#8A5A34'))
    kw['brow'] = kw.get('brow') or mix(outline_of(kw['skin']), '#000000', 0.2)
    o = outfit(**kw)
    if o.get('hg'):
        o['hg_back'], o['hg_front'] = o['hg']
    b = make_build(F, p.get('height', 240), head=p.get('head_size', 1.08), girth=p.get('girth', 0.92),
                   limb=p.get('limb', 0.92), leg=p.get('leg', 0.82), arm=p.get('arm', 1.0))
    return person_figure(F, b, o)


