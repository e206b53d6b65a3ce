"""The bosses that stand like people: ogres, orcs, golems, the bone king, the minotaur and their kin.

One giant body (Giant: sizes in feet-local units) is dressed by a torso style, a limb style, a head and a weapon;
the parts and pivots are the person rig's (shadow, back_arm, back_leg, front_leg, tail, body, head, front_arm), so
the bosses pose like the hero, only bigger, heavier and with stronger outlines.
"""

import math

import mkit
from svgkit import (capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, rot_pt, shadow_of,
                    smooth_closed, smooth_open)
from mkit import MLayer, blush, brow, eye, fang_mouth, flame_d, shade_patch, spikes_along, spline, spots, star_d, tube
import brutes


def far(c, k=0.2):
    return mix(shadow_of(c, k), c, 0.4)


def slab(p1, p2, r1, r2, t=0.45, bulge=0.0):
    """A chunky block around a segment: a golem's limb, a rock."""
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    d = math.hypot(dx, dy) or 1.0
    ux, uy = dx / d, dy / d
    nx, ny = -uy, ux
    q = [(p1[0] - ux * r1 * 0.5 + nx * r1 * 0.8, p1[1] - uy * r1 * 0.5 + ny * r1 * 0.8),
         (p1[0] + nx * r1 * (1.05 + bulge), p1[1] + ny * r1 * (1.05 + bulge)),
         (p2[0] + nx * r2, p2[1] + ny * r2),
         (p2[0] + ux * r2 * 0.6 + nx * r2 * 0.7, p2[1] + uy * r2 * 0.6 + ny * r2 * 0.7),
         (p2[0] + ux * r2 * 0.6 - nx * r2 * 0.8, p2[1] + uy * r2 * 0.6 - ny * r2 * 0.8),
         (p2[0] - nx * r2 * 1.05, p2[1] - ny * r2 * 1.05),
         (p1[0] - nx * r1 * 1.0, p1[1] - ny * r1 * 1.0),
         (p1[0] - ux * r1 * 0.5 - nx * r1 * 0.7, p1[1] - uy * r1 * 0.5 - ny * r1 * 0.7)]
    return smooth_closed(q, t)


class Giant:
    """Sizes of one boss body, feet-local (feet at 0,0, up negative)."""

    def __init__(self, height=380, head=64, hip=0.27, width=1.0, arm=1.0, limb=1.0, hunch=0.0, head_x=10, neck_drop=0,
                 head_drop=0, torso_top=None, sh_dx=0, bsh_dx=0):
        self.h = height
        self.w = width
        self.limb = limb
        self.head_r = head
        self.head_s = head / 52.0
        self.head_c = (head_x + hunch, -height + head * 1.04 + head_drop)
        self.neck = (self.head_c[0] * 0.7 - 5 + hunch * 0.1, self.head_c[1] + head * 0.8 + neck_drop)
        self.hip_y = -height * hip
        self.hip = (0.0, self.hip_y)
        self.top = self.neck[1] + 6 if torso_top is None else -torso_top
        self.sh_y = self.top + 16 * width ** 0.5 + (neck_drop * 0.2 if torso_top is None else 0)
        self.half = 56 * width
        self.fsh = (-8 * width + hunch * 0.5 + sh_dx, self.sh_y + 10)
        self.bsh = (30 * width + hunch * 0.5 + sh_dx * 0.5 + bsh_dx, self.sh_y + 2)
        self.arm_len = (self.hip_y - self.sh_y) * 1.05 * arm + 18
        self.arm_r = 22 * limb
        self.fist_r = 27 * limb
        self.leg_r = 27 * limb
        self.fleg = (-20 * width, self.hip_y)
        self.bleg = (22 * width, self.hip_y - 4)


def posed(F, o, name, pivot, hand, front):
    """An arm part drawn hanging straight, then turned forward around its shoulder (the setup pose)."""
    ang = o.get('arm_fwd', 16) if front else o.get('arm_fwd_back', 6)
    extra = {'data_hand': rot_pt(hand, pivot, -ang)} if front else {}
    L = F.part(name, pivot, **extra)
    return L, MLayer(L.prefix + 'r'), ang


def finish(L, A, ang, pivot):
    L.group(A, 'rotate(%s %s %s)' % (fmt(-ang), fmt(pivot[0]), fmt(pivot[1])))
    return L


def weapon(A, o, hx, hy, k):
    W = MLayer(A.prefix + 'w')
    brutes.held(W, o, o['weapon'], hx, hy, brutes.person_k(k))
    A.group(W, 'rotate(%s %s %s)' % (fmt(-o.get('weapon_rot', 50)), fmt(hx), fmt(hy)))


# ---------------------------------------------------------------- limbs

def fist(L, hx, hy, r, c, claws=None):
    d = smooth_closed([(hx - r * 0.95, hy - r * 0.4), (hx - r * 0.55, hy - r * 0.95), (hx + r * 0.45, hy - r * 0.9),
                       (hx + r * 1.0, hy - r * 0.25), (hx + r * 0.8, hy + r * 0.7), (hx - r * 0.1, hy + r * 1.0),
                       (hx - r * 0.85, hy + r * 0.55)])
    L.shape(d, c)
    L.line(smooth_open([(hx + r * 0.15, hy - r * 0.55), (hx + r * 0.55, hy - r * 0.05), (hx + r * 0.35, hy + r * 0.35)]), outline_of(c), 2.2)
    for k in range(3):
        L.line('M%s l%s,0' % (pts((hx - r * 0.6, hy + r * (0.05 + 0.25 * k))), fmt(r * 0.35)), outline_of(c), 1.6, 0.6)
    if claws:
        for k in range(3):
            x, y = hx - r * 0.5 + k * r * 0.38, hy + r * 0.95 - k * r * 0.08
            L.shape(poly_d([(x - 4, y - 3), (x + 4, y - 3), (x + 1, y + 10)]), claws, sw=1.8)
    L.shine(hx - r * 0.4, hy - r * 0.5, r * 0.25, r * 0.14, -30, 0.5)


def skin_arm(F, G, o, front):
    name = 'front_arm' if front else 'back_arm'
    sx, sy = G.fsh if front else G.bsh
    L, A, ang = posed(F, o, name, (sx, sy), (sx + 12, sy + G.arm_len), front)
    dk = (lambda c: c) if front else far
    c = dk(o['skin'])
    r = G.arm_r
    ex, ey = sx + 4, sy + G.arm_len * 0.48
    hx, hy = sx + 12, sy + G.arm_len
    sleeve = o.get('sleeve')
    A.shape(tube([(sx, sy), (ex, ey)], r * 1.05, r * 0.85), dk(sleeve) if sleeve else c)
    A.shape(tube([(ex, ey), (hx - 2, hy - G.fist_r * 0.6)], r * 0.95, r * 0.78), c)
    if not sleeve:
        A.line(smooth_open([(sx - r * 0.5, sy + 14), (sx - r * 0.7, ey - 10)]), shadow_of(c, 0.25), 2, 0.5)
    if o.get('bracer'):
        A.shape(tube([(ex + 1, ey + 16), (hx - 2, hy - G.fist_r * 0.9)], r * 1.0, r * 0.9), dk(o['bracer']),
                style='metal' if o.get('bracer_metal') else 'cel', sw=3)
        if o.get('bracer_spikes'):
            for t in (0.3, 0.7):
                y = ey + 16 + (hy - G.fist_r - ey - 16) * t
                A.shape(poly_d([(ex - r * 0.9, y - 5), (ex - r * 0.9 - 14, y), (ex - r * 0.9, y + 5)]), dk('#D8DEE6'), style='metal', sw=2)
    if front and o.get('weapon'):
        weapon(A, o, hx, hy, o.get('weapon_k', 2.0))
    fist(A, hx, hy, G.fist_r, dk(o.get('hand', o['skin'])), o.get('claws'))
    if not front and o.get('shield'):
        big_shield(A, o, hx, hy, G)
    pd = o.get('pauldron')
    if pd:
        pauldron(A, sx, sy + 8, r * 1.42, dk(pd), o.get('spikes'), o.get('pauldron_style', 'plate'))
    elif o.get('shoulder_pad'):
        pass
    return finish(L, A, ang, (sx, sy))


def pauldron(L, sx, sy, r, c, spikes=None, style='plate'):
    if style == 'skull':
        d = smooth_closed([(sx - r, sy + 8), (sx - r * 0.8, sy - r * 0.6), (sx, sy - r * 0.95), (sx + r * 0.8, sy - r * 0.6),
                           (sx + r, sy + 8), (sx, sy + r * 0.4)], 0.8)
        L.shape(d, '#EDE6CC')
        for x in (-0.35, 0.3):
            L.fill(ellipse_d(sx + r * x, sy - r * 0.2, r * 0.22, r * 0.26), '#2A1A18')
        L.fill(poly_d([(sx - 3, sy + 4), (sx + 3, sy + 4), (sx, sy - 4)]), '#2A1A18')
        L.shine(sx - r * 0.4, sy - r * 0.6, r * 0.2, r * 0.1, -30, 0.6)
        return
    if style == 'fur':
        p = []
        n = 11
        for i in range(n + 1):
            a = math.pi + math.pi * i / n
            rr = r + (6 if i % 2 else -2)
            p.append((sx + rr * math.cos(a), sy + 4 + rr * 0.85 * math.sin(a)))
        p += [(sx + r * 0.9, sy + 14), (sx, sy + 18), (sx - r * 0.9, sy + 14)]
        L.shape(smooth_closed(p, 0.7), c)
        return
    d = 'M%s A%s,%s 0 0 1 %s C%s %s %s C%s %s %s Z' % (
        pts((sx - r, sy + 8)), fmt(r), fmt(r * 0.9), pts((sx + r, sy + 8)),
        pts((sx + r, sy + 16)), pts((sx + r * 0.6, sy + 20)), pts((sx, sy + 20)),
        pts((sx - r * 0.6, sy + 20)), pts((sx - r, sy + 16)), pts((sx - r, sy + 8)))
    L.shape(d, c, style='metal')
    L.line('M%s Q%s %s' % (pts((sx - r + 4, sy + 10)), pts((sx, sy + 22)), pts((sx + r - 4, sy + 10))), outline_of(c), 2)
    if spikes:
        for a in (-150, -105, -60, -20):
            t = math.radians(a)
            bx, by = sx + (r - 4) * math.cos(t), sy + 8 + (r - 4) * math.sin(t)
            tx, ty = sx + (r + 20) * math.cos(t), sy + 8 + (r + 20) * math.sin(t)
            nx, ny = -math.sin(t) * 7, math.cos(t) * 7
            L.shape(poly_d([(bx + nx, by + ny), (tx, ty), (bx - nx, by - ny)]), spikes, style='metal', sw=2.6)
    L.shine(sx - r * 0.45, sy - r * 0.35, r * 0.3, r * 0.13, -35, 0.8)


def big_shield(L, o, hx, hy, G):
    c = o['shield']
    cx, cy = hx + 26, hy - 20
    if o.get('shield_style') == 'round':
        r = 64 * G.limb
        L.shape(circle_d(cx, cy, r), o.get('shield_rim', '#8A929C'), style='metal', sw=4)
        inner = circle_d(cx, cy, r - 9)
        L.shape(inner, c, sw=2.6)
        L.shape(circle_d(cx, cy, 16), o.get('shield_rim', '#8A929C'), style='metal', sw=3)
        L.shine(cx - 5, cy - 5, 5, 3, 0, 0.9)
        L.shine(cx - r * 0.55, cy - r * 0.55, 12, 4, -45, 0.7)
        return
    w, h = 58 * G.limb, 86 * G.limb
    d = smooth_closed([(cx - w, cy - h * 0.8), (cx, cy - h), (cx + w, cy - h * 0.8), (cx + w * 0.92, cy + h * 0.3), (cx, cy + h),
                       (cx - w * 0.92, cy + h * 0.3)], 0.5)
    L.shape(d, o.get('shield_rim', '#C0CAD6'), style='metal', sw=4)
    inner = smooth_closed([(cx - w * 0.78, cy - h * 0.64), (cx, cy - h * 0.8), (cx + w * 0.78, cy - h * 0.64), (cx + w * 0.7, cy + h * 0.24),
                           (cx, cy + h * 0.78), (cx - w * 0.7, cy + h * 0.24)], 0.5)
    L.shape(inner, c, sw=2.6)
    if o.get('shield_mark'):
        L.shape(star_d(cx, cy - 6, 26, 10, 4), o['shield_mark'], style='metal', sw=2.4)
    L.shine(cx - w * 0.5, cy - h * 0.6, 12, 4, -25, 0.8)


def skin_leg(F, G, o, front):
    name = 'front_leg' if front else 'back_leg'
    px, py = G.fleg if front else G.bleg
    L = F.part(name, (px, py))
    dk = (lambda c: c) if front else far
    c = dk(o.get('leg', o['skin']))
    r = G.leg_r
    foot = o.get('foot', 'bare')
    ay = -18 if foot != 'hoof' else -24
    L.shape(tube([(px, py), (px + 4, py * 0.5), (px + 2, ay)], r * 1.05, r * 0.8), c)
    if o.get('greave'):
        gc = dk(o['greave'])
        L.shape(smooth_closed([(px - r * 0.9, py * 0.45), (px + r * 1.0, py * 0.47), (px + r * 0.9, ay + 4), (px - r * 0.85, ay + 4)], 0.4), gc,
                style='metal', sw=3)
        L.shine(px - r * 0.3, py * 0.4, 4, 8, 0, 0.6)
    if o.get('pants'):
        L.shape(tube([(px, py), (px + 3, py * 0.6)], r * 1.15, r * 1.05), dk(o['pants']))
    fc = dk(o.get('foot_c', o.get('leg', o['skin'])))
    if foot == 'bare':
        d = smooth_closed([(px - r * 0.9, ay - 6), (px + r * 0.8, ay - 8), (px + r * 1.6, -10), (px + r * 1.75, -2), (px + r * 1.4, 0),
                           (px - r * 0.95, 0), (px - r * 1.05, -8)], 0.7)
        L.shape(d, fc)
        for k in range(3):
            x = px + r * (0.55 + k * 0.42)
            L.line('M%s l0,-8' % pts((x, 0)), outline_of(fc), 1.8)
            if o.get('toe_claws'):
                L.shape(poly_d([(x + 3, -8), (x + 13, -4), (x + 3, -1)]), o['toe_claws'], sw=1.6)
    elif foot == 'boot':
        bc = dk(o.get('boot', '#5A3A24'))
        d = smooth_closed([(px - r * 1.0, ay - 16), (px + r * 0.9, ay - 18), (px + r * 1.1, -12), (px + r * 1.9, -8), (px + r * 1.9, 0),
                           (px - r * 1.0, 0)], 0.6)
        L.shape(d, bc)
        L.line('M%s L%s' % (pts((px - r * 0.9, -4)), pts((px + r * 1.8, -4))), outline_of(bc), 3)
        L.shine(px + r * 1.1, -12, 5, 2, -10, 0.5)
    elif foot == 'hoof':
        hc = dk(o.get('hoof', '#3A2A22'))
        L.shape(tube([(px + 2, ay + 8), (px + 2, -20)], r * 0.85, r * 0.9), c)
        d = smooth_closed([(px - r * 0.95, -22), (px + r * 1.05, -22), (px + r * 1.2, 0), (px - r * 1.0, 0)], 0.4)
        L.shape(d, hc)
        L.line('M%s l-2,-20' % pts((px + r * 0.35, 0)), outline_of(hc), 2.4)
        L.shine(px - r * 0.4, -16, 4, 2, 0, 0.5)
        if o.get('fetlock'):
            L.shape(smooth_closed([(px - r * 1.0, -26), (px + r * 1.05, -28), (px + r * 1.1, -16), (px - r, -16)], 0.7), dk(o['fetlock']), sw=2.6)
    return L


def rock_arm(F, G, o, front):
    name = 'front_arm' if front else 'back_arm'
    sx, sy = G.fsh if front else G.bsh
    hx, hy = sx + 14, sy + G.arm_len
    L, A, ang = posed(F, o, name, (sx, sy), (hx, hy), front)
    dk = (lambda c: c) if front else far
    c = dk(o['skin'])
    st = o.get('rock', 'stone')
    style = 'metal' if st in ('iron', 'crystal') else 'cel'
    r = G.arm_r
    ex, ey = sx + 6, sy + G.arm_len * 0.45
    up = slab((sx, sy - 4), (ex, ey), r * 1.05, r * 0.95)
    A.shape(up, c, style=style)
    fore = slab((ex + 2, ey + 6), (hx, hy - G.fist_r * 0.5), r * 1.15, r * 1.35, bulge=0.1)
    A.shape(fore, c, style=style)
    decorate_rock(A, up, ((sx, sy - 4), (ex, ey), r), o, c, dk)
    decorate_rock(A, fore, ((ex + 2, ey + 6), (hx, hy - G.fist_r * 0.5), r * 1.25), o, c, dk)
    if front and o.get('weapon'):
        weapon(A, o, hx, hy, o.get('weapon_k', 2.0))
    fr = G.fist_r * 1.1
    fd = smooth_closed([(hx - fr, hy - fr * 0.6), (hx - fr * 0.3, hy - fr * 1.0), (hx + fr * 0.7, hy - fr * 0.85), (hx + fr * 1.05, hy - fr * 0.1),
                        (hx + fr * 0.8, hy + fr * 0.8), (hx - fr * 0.2, hy + fr * 1.0), (hx - fr * 0.95, hy + fr * 0.5)], 0.45)
    A.shape(fd, c, style=style)
    decorate_rock(A, fd, ((hx - fr * 0.6, hy - fr * 0.6), (hx + fr * 0.6, hy + fr * 0.6), fr * 0.7), dict(o, moss=None), c, dk)
    for k in range(3):
        A.line('M%s l%s,%s' % (pts((hx - fr * 0.7, hy + fr * (0.0 + 0.28 * k))), fmt(fr * 0.5), fmt(2)), outline_of(c), 2.2, 0.7)
    A.shape(slab((sx - 4, sy - r * 0.6), (sx + 4, sy + r * 0.5), r * 1.25, r * 1.2), c, style=style)
    if o.get('shoulder_deco'):
        o['shoulder_deco'](A, sx, sy - r * 0.7, r, dk)
    return finish(L, A, ang, (sx, sy))


def decorate_rock(L, d, seg, o, c, dk):
    """Cracks, moss, facets, lava veins, strata or rivets on one block, after its material."""
    (x1, y1), (x2, y2), r = seg
    dx, dy = x2 - x1, y2 - y1
    ln = math.hypot(dx, dy) or 1.0
    ux, uy, nx, ny = dx / ln, dy / ln, -dy / ln, dx / ln

    def at(t, n):
        return (x1 + dx * t + nx * r * n, y1 + dy * t + ny * r * n)

    st = o.get('rock', 'stone')
    if st in ('stone', 'sand'):
        L.clipped(d, lambda C: C.line(smooth_open([at(0.2, 0.5), at(0.4, 0.2), at(0.5, 0.45), at(0.75, 0.1)]), outline_of(c), 2, 0.7))
        L.clipped(d, lambda C: C.fill(ellipse_d(*at(0.3, -0.5), r * 0.3, r * 0.2), light_of(c, 0.3), 0.5))
    if st == 'sand':
        L.clipped(d, lambda C: [C.line('M%s L%s' % (pts(at(t, -1.5)), pts(at(t + 0.05, 1.5))), shadow_of(c, 0.15), 2.4, 0.6)
                                for t in (0.25, 0.5, 0.75)])
    if st == 'crystal':
        hi = light_of(c, 0.6)
        L.clipped(d, lambda C: [C.line('M%s L%s L%s' % (pts(at(0.0, -0.9)), pts(at(0.5, 0.1)), pts(at(1.0, 0.8))), hi, 2.2, 0.8),
                                C.line('M%s L%s' % (pts(at(0.5, 0.1)), pts(at(0.9, -0.9))), shadow_of(c, 0.2), 2, 0.7),
                                C.fill(poly_d([at(0.1, -0.7), at(0.45, -0.2), at(0.2, -0.1)]), '#FFFFFF', 0.45)])
    if st == 'lava':
        g = o.get('cracks', '#FF8A2A')
        q = [at(0.1, 0.4), at(0.3, -0.1), at(0.5, 0.3), at(0.7, -0.2), at(0.9, 0.2)]
        L.clipped(d, lambda C: [C.line(smooth_open(q), g, 7, 0.35), C.line(smooth_open(q), g, 3),
                                C.line(smooth_open(q), '#FFE98A', 1.2, 0.9)])
    if st == 'iron':
        L.clipped(d, lambda C: C.line('M%s L%s' % (pts(at(0.0, 0.35)), pts(at(1.0, 0.35))), outline_of(c), 2.2, 0.8))
        for t in (0.2, 0.5, 0.8):
            L.shape(circle_d(*at(t, -0.35), 3.4), light_of(c, 0.25), style='metal', sw=1.6)
    if o.get('moss'):
        L.clipped(d, lambda C: C.fill(ellipse_d(*at(0.05, -0.3), r * 0.9, r * 0.45), o['moss'], 0.9))


def rock_leg(F, G, o, front):
    name = 'front_leg' if front else 'back_leg'
    px, py = G.fleg if front else G.bleg
    L = F.part(name, (px, py))
    dk = (lambda c: c) if front else far
    c = dk(o['skin'])
    style = 'metal' if o.get('rock') in ('iron', 'crystal') else 'cel'
    r = G.leg_r
    sl = slab((px, py - 6), (px + 3, -30), r * 1.05, r * 1.1)
    L.shape(sl, c, style=style)
    decorate_rock(L, sl, ((px, py - 6), (px + 3, -30), r), dict(o, moss=None), c, dk)
    foot = smooth_closed([(px - r * 1.2, -34), (px + r * 1.2, -36), (px + r * 1.9, -14), (px + r * 1.9, 0), (px - r * 1.25, 0)], 0.35)
    L.shape(foot, c, style=style)
    L.line('M%s l0,-12 M%s l0,-12' % (pts((px + r * 0.9, 0)), pts((px + r * 1.4, 0))), outline_of(c), 2.2, 0.8)
    return L


# ---------------------------------------------------------------- torsos

def torso_outline(G, style):
    hx, hy = G.hip
    t = G.top
    h = G.half
    nx = G.neck[0]
    if style == 'belly':
        return smooth_closed([(hx - h * 0.9, t + 18), (nx - 10, t), (hx + h * 0.7, t + 4), (hx + h * 1.08, t + 40), (hx + h * 1.42, hy - 70),
                              (hx + h * 1.4, hy - 20), (hx + h * 1.0, hy + 14), (hx + h * 0.2, hy + 26), (hx - h * 0.8, hy + 16),
                              (hx - h * 1.1, hy - 20), (hx - h * 1.08, t + 60)], 0.85)
    if style == 'rock':
        return smooth_closed([(hx - h * 1.05, t + 20), (hx - h * 0.7, t - 8), (nx + 10, t - 14), (hx + h * 0.9, t - 4), (hx + h * 1.2, t + 30),
                              (hx + h * 1.15, hy - 40), (hx + h * 0.9, hy + 10), (hx, hy + 18), (hx - h * 0.9, hy + 10), (hx - h * 1.1, hy - 40)], 0.5)
    if style == 'hunch':
        return smooth_closed([(hx - h * 1.0, t + 30), (hx - h * 0.6, t - 4), (nx + 6, t - 6), (hx + h * 0.8, t + 10), (hx + h * 1.05, t + 44),
                              (hx + h * 0.95, hy - 30), (hx + h * 1.0, hy + 8), (hx, hy + 20), (hx - h * 0.85, hy + 10), (hx - h * 1.05, hy - 30)], 0.8)
    # a broad chest narrowing to the waist
    return smooth_closed([(hx - h * 1.0, t + 20), (hx - h * 0.6, t + 2), (nx, t - 2), (hx + h * 0.7, t + 2), (hx + h * 1.12, t + 22),
                          (hx + h * 1.15, t + 60), (hx + h * 0.86, hy - 30), (hx + h * 0.95, hy + 8), (hx, hy + 18), (hx - h * 0.85, hy + 8),
                          (hx - h * 0.9, hy - 30), (hx - h * 1.1, t + 60)], 0.85)


def torso(F, G, o):
    L = F.part('body', G.hip)
    hx, hy = G.hip
    t = G.top
    h = G.half
    nx, ny = G.neck
    style = o.get('torso', 'muscle')
    c = o.get('top', o['skin'])
    rocky = style == 'rock'
    mstyle = 'metal' if o.get('rock') in ('iron', 'crystal') else 'cel'
    if o.get('back_deco'):
        o['back_deco'](L, G, o)
    if not rocky:
        L.shape(capsule(nx, ny - 20, 20 * G.w ** 0.5, nx, t + 20, 22 * G.w ** 0.5), shadow_of(o['skin'], 0.15))
    d = torso_outline(G, style)
    L.shape(d, c, style=mstyle if rocky else 'cel')
    if style == 'belly':
        shade_patch(L, d, ellipse_d(hx + h * 0.75, hy - 40, h * 0.62, h * 0.7), light_of(o.get('belly', c), 0.15), 0.55)
        L.clipped(d, lambda C: C.fill(ellipse_d(hx - h * 0.5, hy - 60, h * 0.5, h * 1.2), shadow_of(c, 0.2), 0.35))
        L.shape(d, 'none', outline=outline_of(c))
        L.line(smooth_open([(hx + h * 0.2, t + 40), (hx + h * 0.7, t + 52), (hx + h * 1.1, t + 46)]), shadow_of(c, 0.3), 2.2)
        L.line('M%s q4,6 0,10' % pts((hx + h * 1.05, hy - 36)), shadow_of(c, 0.35), 2.4)
    elif style in ('muscle', 'hunch'):
        L.clipped(d, lambda C: C.fill(ellipse_d(hx - h * 0.6, hy - 40, h * 0.5, h * 1.4), shadow_of(c, 0.2), 0.35))
        L.shape(d, 'none', outline=outline_of(c))
        if o.get('muscles', True):
            L.line(smooth_open([(hx - h * 0.1, t + 46), (hx + h * 0.5, t + 58), (hx + h * 1.05, t + 50)]), shadow_of(c, 0.3), 2.4)
            L.line(smooth_open([(hx + h * 0.45, t + 62), (hx + h * 0.5, hy - 26)]), shadow_of(c, 0.3), 2, 0.8)
            for k in range(2):
                y = t + 76 + k * 20
                L.line('M%s l%s,2' % (pts((hx + h * 0.25, y)), fmt(h * 0.45)), shadow_of(c, 0.3), 1.8, 0.7)
    elif rocky:
        L.shape(d, 'none', outline=outline_of(c))
    if o.get('chest'):
        o['chest'](L, G, o, d)
    if o.get('plate'):
        pc = o['plate']
        pd = smooth_closed([(hx - h * 0.95, t + 26), (nx, t + 6), (hx + h * 1.05, t + 24), (hx + h * 1.14, t + 62), (hx + h * 0.95, hy - 34),
                            (hx, hy - 26), (hx - h * 0.95, hy - 34), (hx - h * 1.05, t + 62)], 0.85)
        L.clipped(d, lambda C: C.shape(pd, pc, style='metal', sw=3.6))
        L.line(smooth_open([(hx - h * 0.3, t + 14), (hx + h * 0.3, t + 40), (hx + h * 0.5, hy - 40)]), outline_of(pc), 2, 0.7)
        L.shine(hx + h * 0.5, t + 40, 12, 5, -30, 0.75)
        if o.get('plate_mark'):
            L.shape(star_d(hx + h * 0.45, t + 70, 14, 6, 4), o['plate_mark'], style='metal', sw=2.4)
            L.shine(hx + h * 0.42, t + 67, 3, 2, 0, 0.9)
    if o.get('strap'):
        sc = o['strap']
        sd = poly_d([(hx - h * 1.0, t + 16), (hx - h * 0.6, t + 4), (hx + h * 1.2, hy - 36), (hx + h * 0.9, hy - 20)])
        L.clipped(d, lambda C: C.shape(sd, sc, sw=3))
        L.shape(circle_d(hx + h * 0.1, t + 50, 8), o.get('buckle', '#C8B070'), style='metal', sw=2.4)
    if o.get('loin'):
        lc = o['loin']
        L.shape(smooth_closed([(hx - h * 0.4, hy - 4), (hx + h * 0.8, hy - 6), (hx + h * 0.85, hy + 46), (hx + h * 0.2, hy + 52),
                               (hx - h * 0.35, hy + 44)], 0.5), lc, sw=3.4)
        L.line(smooth_open([(hx + h * 0.2, hy + 6), (hx + h * 0.3, hy + 44)]), outline_of(lc), 1.8, 0.6)
    if o.get('skirt'):
        sc = o['skirt']
        for k in range(6):
            x = hx - h * 1.0 + k * h * 0.42
            L.shape(capsule(x, hy - 8, 11, x + 3 * (k - 2.5), hy + 40, 11), sc if k % 2 else shadow_of(sc, 0.08), sw=3)
    if o.get('belt'):
        bc = o['belt']
        by = hy - 10
        bd = smooth_closed([(hx - h * 1.12, by - 10), (hx + h * 1.3, by - 12), (hx + h * 1.32, by + 10), (hx - h * 1.12, by + 12)], 0.35)
        L.clipped(d, lambda C: C.shape(bd, bc, sw=3))
        if o.get('buckle'):
            bx = hx + h * 0.85
            if o.get('buckle_skull'):
                L.shape(smooth_closed([(bx - 14, by - 8), (bx, by - 18), (bx + 14, by - 8), (bx + 10, by + 12), (bx - 10, by + 12)], 0.8), '#EDE6CC', sw=2.6)
                for x in (-5, 5):
                    L.fill(ellipse_d(bx + x, by - 4, 3.5, 4), '#2A1A18')
            else:
                L.shape('M%s h24 v22 h-24 Z' % pts((bx - 12, by - 11)), o['buckle'], style='metal', sw=2.6)
                L.fill('M%s h12 v10 h-12 Z' % pts((bx - 6, by - 5)), shadow_of(bc, 0.1))
    if o.get('body_front'):
        o['body_front'](L, G, o, d)
    return L


# ---------------------------------------------------------------- heads

def head_part(F, G, o, draw):
    L = F.part('head', G.neck)
    inner = MLayer('hdi')
    s = G.head_s
    mkit.use_weight(F.weight / F.scale / s * 1.05)
    draw(inner, o)
    mkit.use_weight(F.weight / F.scale)
    cx, cy = G.head_c
    L.group(inner, 'translate(%s %s) scale(%s)' % (fmt(cx), fmt(cy), fmt(s)))
    return L


def ogre_head(L, o):
    s = o['skin']
    if o.get('hg_back'):
        o['hg_back'](L, o)
    L.shape(circle_d(-34, 2, 13), s, style='skin')
    L.fill(circle_d(-35, 3, 6), o.get('ear_in', shadow_of(s, 0.2)), 0.7)
    d = smooth_closed([(-6, -46), (28, -42), (50, -20), (58, 8), (64, 32), (52, 54), (20, 62), (-16, 58), (-42, 40), (-52, 8),
                       (-46, -24), (-28, -42)], 0.95)
    L.shape(d, s, style='skin')
    if o.get('hair'):
        for x, y, a in ((-10, -46, -30), (0, -48, 0), (10, -46, 30)):
            L.line(smooth_open([(x, y), (x + a * 0.2, y - 10), (x + a * 0.4, y - 14)]), o['hair'], 3)
    face_brute(L, o, (12, -4, 9.5), (36, -6, 7.5))
    L.shape(circle_d(56, 8, 12), s, style='skin', sw=3)
    L.shine(52, 4, 4, 2.5, -20, 0.6)
    L.line(smooth_open([(8, 34), (34, 40), (60, 32)]), outline_of(s), 3.2)
    for x, h in ((16, 18), (50, 16)):
        L.shape(smooth_closed([(x - 5, 38), (x - 4, 30), (x, 38 - h), (x + 5, 30), (x + 5, 38)], 0.6), '#FFF8E0', sw=2.4, outline='#9A8A6A')
    for x in (28, 38):
        L.shape('M%s l4,-6 l4,6 Z' % pts((x, 39)), '#FFF8E0', style='flat', sw=1.4, outline='#9A8A6A')
    for q in ((-20, -20, 3), (30, 50, 2.4), (-26, 30, 2.6)):
        L.shape(circle_d(*q), shadow_of(s, 0.1), sw=1.4)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def face_brute(L, o, near, farr, ridge=True):
    s = o['skin']
    eye(L, near[0], near[1], near[2], o['eye'], lid=s, look='angry', pupil=o.get('pupil', 'round'))
    eye(L, farr[0], farr[1], farr[2], o['eye'], lid=s, look='angry', slant=0.7, pupil=o.get('pupil', 'round'))
    if ridge:
        L.shape(smooth_closed([(near[0] - 16, near[1] - 12), (near[0] + 8, near[1] - 20), (farr[0] + 14, farr[1] - 16), (farr[0] + 18, farr[1] - 8),
                               (farr[0], farr[1] - 9), (near[0] + 4, near[1] - 8), (near[0] - 12, near[1] - 4)], 0.7), s, style='skin', sw=3)


def troll_head(L, o):
    s = o['skin']
    hair = o.get('hair', '#2A1A1A')
    L.shape(smooth_closed([(-10, -50), (-50, -54), (-80, -30), (-90, 10), (-70, 50), (-50, 30), (-40, 0)], 0.7), shadow_of(hair, 0.1))
    d = smooth_closed([(-4, -44), (30, -42), (50, -20), (54, 10), (56, 34), (40, 52), (12, 56), (-20, 50), (-42, 32), (-50, 4),
                       (-44, -26), (-26, -42)], 0.95)
    L.shape(d, s, style='skin')
    L.shape(smooth_closed([(-28, -10), (-64, -30), (-100, -44), (-76, -12), (-56, 10), (-30, 10)], 0.6), s, style='skin')
    L.shape(smooth_closed([(-24, -46), (0, -60), (30, -54), (44, -36), (20, -40), (-4, -34), (-30, -26)], 0.7), hair)
    face_brute(L, o, (14, -4, 9), (38, -6, 7))
    L.shape(smooth_closed([(40, -6), (62, 2), (84, 22), (80, 36), (62, 30), (46, 20)], 0.7), s, style='skin', sw=3)
    L.shine(62, 8, 5, 2.5, 30, 0.5)
    fang_mouth(L, 8, 36, 50, 36, 8, ((0.2, 1.2), (0.8, 1.0)), skin=s, lower=((0.35, 1.3), (0.65, 1.1)))
    if o.get('hg_front'):
        o['hg_front'](L, o)


def bull_head(L, o):
    s = o['skin']
    horn = o.get('horn', '#F4EAD2')
    # far horn and ear behind the skull
    L.shape(smooth_closed([(20, -40), (40, -60), (60, -96), (54, -108), (40, -80), (14, -54)], 0.8), far(horn, 0.15))
    L.shape(smooth_closed([(34, -22), (62, -34), (76, -28), (58, -12)], 0.7), far(s))
    d = smooth_closed([(-10, -44), (24, -44), (46, -26), (62, -6), (86, 6), (94, 26), (84, 46), (54, 54), (20, 52), (-16, 48),
                       (-40, 30), (-48, 0), (-40, -28)], 0.9)
    L.shape(d, s, style='skin')
    muzzle = smooth_closed([(46, 4), (70, -2), (92, 8), (98, 28), (86, 48), (56, 52), (40, 36)], 0.85)
    L.shape(muzzle, o.get('muzzle', light_of(s, 0.2)), style='skin')
    for x in (76, 90):
        L.fill(ellipse_d(x, 22, 3.5, 5, 20), '#2A1A14')
    ring = o.get('ring', '#FFD24A')
    L.line('M%s A9,9 0 1 0 %s' % (pts((80, 30)), pts((90, 30))), outline_of(ring), 5)
    L.line('M%s A9,9 0 1 0 %s' % (pts((80, 30)), pts((90, 30))), ring, 3)
    L.shape(smooth_closed([(-34, -8), (-66, -18), (-80, -8), (-60, 6), (-36, 8)], 0.7), s, style='skin')
    L.fill(smooth_closed([(-40, -6), (-64, -12), (-58, 2)], 0.7), '#E8A0A0', 0.7)
    if o.get('mane'):
        L.shape(smooth_closed([(-34, -30), (-10, -56), (18, -50), (34, -40), (10, -34), (-14, -22)], 0.6), o['mane'])
    face_brute(L, o, (16, -8, 10), (42, -10, 7.5))
    L.shape(smooth_closed([(-20, -36), (-44, -58), (-56, -88), (-44, -116), (-8, -132), (-30, -100), (-26, -74), (-4, -44)], 0.8), horn)
    L.line(smooth_open([(-34, -62), (-24, -70)]), outline_of(horn), 1.8, 0.7)
    L.line(smooth_open([(-40, -84), (-30, -90)]), outline_of(horn), 1.8, 0.7)
    L.shine(-42, -96, 3, 8, 30, 0.6)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def croc_head(L, o):
    s = o['skin']
    belly = o.get('belly', '#E8E0A0')
    L.shape(smooth_closed([(20, 18), (60, 22), (120, 26), (130, 36), (110, 44), (50, 44), (0, 38)], 0.6), shadow_of(s, 0.1))
    d = smooth_closed([(-40, -20), (-20, -40), (14, -44), (40, -30), (80, -22), (126, -18), (138, -6), (130, 10), (80, 16), (30, 22),
                       (-10, 34), (-36, 20)], 0.8)
    L.shape(d, s, style='skin')
    shade_patch(L, d, smooth_closed([(-30, 26), (40, 10), (136, 6), (136, 30), (0, 40)], 0.5), belly, 1.0)
    L.shape(d, 'none', outline=outline_of(s))
    for i in range(9):
        x = 30 + i * 11
        L.shape(poly_d([(x - 4, 12 - i * 0.5), (x + 4, 12 - i * 0.5), (x, 22 - i * 0.3)]), '#FFFBEA', style='flat', sw=1.4, outline='#9A8A6A')
        L.shape(poly_d([(x + 1, 26), (x + 8, 26), (x + 4, 17)]), '#FFFBEA', style='flat', sw=1.4, outline='#9A8A6A')
    L.line(smooth_open([(14, 16), (70, 14), (130, 8)]), outline_of(s), 2.6)
    L.shape(ellipse_d(128, -18, 8, 6), s, style='skin', sw=2.6)
    L.fill(ellipse_d(131, -19, 2.2, 1.6), outline_of(s))
    L.shape(ellipse_d(10, -36, 20, 16), s, style='skin')
    eye(L, 12, -36, 11, o['eye'], lid=s, look='angry', pupil='slit')
    eye(L, 38, -34, 7, o['eye'], lid=s, look='angry', pupil='slit', slant=0.7)
    for x in (-30, -14, 2, 22, 44, 66):
        L.shape(poly_d([(x - 6, -24 - (8 if x < 10 else 0)), (x, -34 - (8 if x < 10 else 0)), (x + 6, -24 - (8 if x < 10 else 0))]), shadow_of(s, 0.15), sw=2)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def lizard_head(L, o):
    s = o['skin']
    frill = o.get('frill', '#E2574C')
    for i, a in enumerate((-160, -135, -110, -85)):
        t = math.radians(a)
        L.shape(poly_d([(-10 + 20 * math.cos(t - 0.2), -20 + 20 * math.sin(t - 0.2)), (-10 + 76 * math.cos(t), -20 + 76 * math.sin(t)),
                        (-10 + 20 * math.cos(t + 0.25), -20 + 20 * math.sin(t + 0.25))]), frill if i % 2 else light_of(frill, 0.15), sw=2.6)
    d = smooth_closed([(-40, -10), (-30, -38), (4, -48), (36, -36), (70, -24), (96, -14), (100, 6), (80, 20), (40, 30), (0, 36),
                       (-32, 24)], 0.85)
    L.shape(d, s, style='skin')
    shade_patch(L, d, smooth_closed([(-20, 30), (40, 16), (100, 8), (90, 30), (0, 44)], 0.5), o.get('belly', '#F2E6A0'), 1.0)
    L.shape(d, 'none', outline=outline_of(s))
    eye(L, 20, -20, 11, o['eye'], lid=s, look='angry', pupil='slit')
    eye(L, 46, -20, 8, o['eye'], lid=s, look='angry', pupil='slit', slant=0.7)
    L.line(smooth_open([(30, 16), (60, 12), (96, 4)]), outline_of(s), 2.8)
    for x in (50, 70):
        L.shape(poly_d([(x - 3, 13), (x + 3, 12), (x, 21)]), '#FFFBEA', style='flat', sw=1.2, outline='#9A8A6A')
    L.line(smooth_open([(98, 4), (112, 6), (120, 0)]), '#E0324A', 2.6)
    L.line(smooth_open([(112, 6), (120, 12)]), '#E0324A', 2.4)
    L.fill(ellipse_d(92, -10, 2.2, 1.6), outline_of(s))
    spots(L, d, [ellipse_d(-14, -24, 6, 4), ellipse_d(0, -36, 5, 3), ellipse_d(-26, -6, 4, 3)], shadow_of(s, 0.2), 0.8)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def turtle_head(L, o):
    s = o['skin']
    d = smooth_closed([(-40, -6), (-34, -36), (0, -50), (36, -42), (60, -20), (66, 6), (58, 28), (30, 40), (-6, 40), (-34, 24)], 0.9)
    L.shape(d, s, style='skin')
    L.shape(smooth_closed([(40, 6), (62, 0), (76, 14), (68, 30), (46, 32), (36, 22)], 0.7), o.get('beak', '#E8C070'), sw=3)
    L.line(smooth_open([(40, 20), (56, 22), (74, 16)]), outline_of(o.get('beak', '#E8C070')), 2.2)
    spots(L, d, [ellipse_d(-20, -20, 7, 5), ellipse_d(-6, -38, 5, 4), ellipse_d(-28, 6, 5, 4)], shadow_of(s, 0.2), 0.7)
    face_brute(L, o, (14, -10, 11), (40, -12, 8), ridge=False)
    brow(L, 0, -26, 26, -18, outline_of(s), 5)
    brow(L, 34, -20, 52, -26, outline_of(s), 4)
    if o.get('band'):
        bc = o['band']
        L.shape(smooth_closed([(-40, -22), (0, -36), (50, -30), (54, -20), (0, -26), (-42, -10)], 0.6), bc, sw=3)
        L.shape(smooth_closed([(-40, -18), (-64, -30), (-78, -16), (-58, -12), (-70, 4), (-44, -6)], 0.6), bc)
    if o.get('hg_front'):
        o['hg_front'](L, o)


def visor_head(L, o):
    """The gladiator: a closed helmet with a crest, eyes glowing in the visor."""
    c = o.get('helm', '#D9A441')
    crest = o.get('crest', '#C8343C')
    L.shape(smooth_closed([(30, -54), (50, -80), (40, -104), (6, -108), (-34, -96), (-60, -72), (-48, -56), (0, -68)], 0.85), crest)
    for k in range(7):
        L.line('M%s l-4,-16' % pts((38 - k * 13, -74 - (4 if k in (2, 3, 4) else 0))), outline_of(crest), 1.8, 0.6)
    d = smooth_closed([(60, -6), (56, -38), (32, -58), (0, -62), (-32, -56), (-54, -32), (-58, 6), (-52, 38), (-30, 54), (0, 58), (36, 54),
                       (60, 34)], 0.85)
    L.shape(d, c, style='metal', sw=4)
    L.shape(smooth_closed([(6, -10), (60, -12), (62, 0), (34, 2), (30, 40), (18, 40), (16, 2), (4, 2)], 0.3), '#1A1218', sw=3,
            outline=outline_of(c))
    for x in (22, 46):
        L.fill(ellipse_d(x, -5, 7, 3), o.get('glow', '#FF5A3A'), 0.95)
        L.fill(ellipse_d(x, -5, 3, 1.5), '#FFE0C0')
    L.line(smooth_open([(-56, -10), (-20, -20), (4, -14)]), outline_of(c), 2.2, 0.8)
    for y in (20, 30, 40):
        L.shape(circle_d(-30, y, 2.6), light_of(c, 0.4), stroke=False)
    L.shine(-20, -42, 12, 5, -28, 0.85)
    L.shine(46, 30, 4, 2, -20, 0.6)


def golem_head(L, o):
    c = o['skin']
    st = o.get('rock', 'stone')
    style = 'metal' if st in ('iron', 'crystal') else 'cel'
    if o.get('hg_back'):
        o['hg_back'](L, o)
    if st == 'iron':
        d = smooth_closed([(-40, -40), (40, -44), (52, -30), (52, 30), (40, 42), (-40, 44), (-50, 30), (-50, -30)], 0.35)
    else:
        d = smooth_closed([(-44, -30), (-20, -48), (24, -46), (50, -24), (54, 12), (40, 40), (0, 48), (-38, 38), (-52, 8)], 0.45)
    L.shape(d, c, style=style)
    if st == 'iron':
        L.shape(smooth_closed([(0, -12), (54, -14), (54, 6), (0, 8)], 0.2), '#1A1A24', sw=3, outline=outline_of(c))
        g = o.get('glow', '#7CF7FF')
        L.fill(ellipse_d(34, -3, 18, 7), g, 0.3)
        L.fill(ellipse_d(34, -3, 12, 3.5), g)
        L.fill(ellipse_d(30, -4, 4, 1.4), '#FFFFFF', 0.9)
        for x, y in ((-36, -30), (-36, 30), (40, 30), (40, -32), (-4, 30)):
            L.shape(circle_d(x, y, 3.2), light_of(c, 0.3), style='metal', sw=1.6)
        L.shine(-24, -30, 12, 4, -10, 0.7)
    else:
        g = o.get('glow', '#7CF7FF')
        for x, y, r in ((12, -2, 9), (38, -4, 7)):
            L.fill(ellipse_d(x, y, r + 4, r * 0.8 + 3), '#1A1418', 0.85)
            L.fill(ellipse_d(x, y, r * 1.6, r * 1.2), g, 0.25)
            L.fill(ellipse_d(x, y + 1, r * 0.85, r * 0.6), g)
            L.fill(ellipse_d(x - r * 0.25, y - r * 0.1, r * 0.3, r * 0.2), '#FFFFFF', 0.9)
        L.shape(smooth_closed([(-6, -18), (24, -16), (52, -22), (50, -12), (24, -8), (-4, -8)], 0.5), shadow_of(c, 0.05), style=style, sw=3)
        L.line(smooth_open([(12, 26), (30, 30), (46, 24)]), outline_of(c), 3)
        if o.get('head_cracks'):
            L.clipped(d, lambda C: [C.line(smooth_open(q), o['head_cracks'], 2.6) for q in ([(-30, -40), (-24, -20), (-34, 0)], [(20, 40), (10, 24)])])
        L.shine(-22, -30, 10, 4, -25, 0.5)
    if o.get('hg_front'):
        o['hg_front'](L, o)


# ---------------------------------------------------------------- whole figures

def giant(F, p):
    """A boss that stands like a person."""
    o = dict(p)
    if o.get('hg'):
        o['hg_back'], o['hg_front'] = o['hg']
    G = Giant(**o.get('build', {}))
    F.shadow(o.get('shadow', 96) * G.w ** 0.6, 14)
    if o.get('cape'):
        cape(F, G, o)
    arm = rock_arm if o.get('limbs') == 'rock' else skin_arm
    leg = rock_leg if o.get('limbs') == 'rock' else skin_leg
    arm(F, G, o, False)
    leg(F, G, o, False)
    leg(F, G, o, True)
    if o.get('tail'):
        tail(F, G, o)
    torso(F, G, o)
    head_part(F, G, o, o['head_fn'])
    arm(F, G, o, True)
    hx, hy = G.head_c
    return dict(face=(hx + 6, hy + 6, G.head_r * 1.25))


def cape(F, G, o):
    nx, ny = G.neck
    L = F.part('cape', (nx, G.top), data_parent='body')
    c = o['cape']
    t = G.top
    h = G.half
    hem = -26
    d = smooth_closed([(nx - h * 0.3, t - 8), (nx + h * 0.6, t - 4), (nx + h * 0.1, t + 50), (nx - h * 0.7, hem - 60), (nx - h * 1.0, hem),
                       (nx - h * 1.5, hem - 8), (nx - h * 2.1, hem + 2), (nx - h * 2.2, hem - 40), (nx - h * 1.6, t + 60), (nx - h * 1.0, t + 10)], 0.8)
    L.shape(d, c, style='vert')
    if o.get('cape2'):
        L.clipped(d, lambda C: C.fill(smooth_closed([(nx - h * 0.1, t + 10), (nx + h * 0.5, t + 14), (nx - h * 1.0, hem + 6),
                                                      (nx - h * 1.5, hem + 6)], 0.5), o['cape2'], 0.9))
        L.shape(d, 'none', outline=outline_of(c))
    if o.get('cape_torn'):
        for x in (-1.2, -1.7):
            L.fill(poly_d([(nx + h * x - 10, hem + 4), (nx + h * x, hem - 24), (nx + h * x + 10, hem + 4)]), '#000000', 0)
    for k in range(3):
        L.line(smooth_open([(nx - h * (0.5 + 0.3 * k), t + 30), (nx - h * (0.8 + 0.35 * k), hem - 50), (nx - h * (1.0 + 0.33 * k), hem - 6)]),
               outline_of(c), 2, 0.5)


def tail(F, G, o):
    hx, hy = G.hip
    rx, ry = hx - G.half * 0.8, hy - 10
    L = F.part('tail', (rx, ry))
    c = o.get('tail_color', o['skin'])
    L.shape(tube([(rx + 10, ry - 6), (rx - 50, ry + 24), (rx - 100, ry + 70), (rx - 150, ry + 84)], 34 * G.limb, 4), c)
    if o.get('tail_spikes'):
        for d in spikes_along([(rx - 20, ry - 14), (rx - 70, ry + 22), (rx - 130, ry + 64)], 16, 8, 5):
            L.shape(d, o['tail_spikes'], sw=2.6)
    shade_patch(L, tube([(rx + 10, ry - 6), (rx - 50, ry + 24), (rx - 100, ry + 70), (rx - 150, ry + 84)], 34 * G.limb, 4),
                ellipse_d(rx - 60, ry + 80, 120, 30), o.get('belly', light_of(c, 0.3)), 0.8)


# ---------------------------------------------------------------- big weapons (registered with the person rig's held())

def w_cleaver(L, o, hx, hy, k):
    L.shape(capsule(hx, hy - 12 * k, 4.2 * k, hx + 2 * k, hy + 22 * k, 4.2 * k), o.get('haft', '#5A3A22'), sw=2.8)
    bx, by = hx + 2 * k, hy + 22 * k
    d = smooth_closed([(bx - 10 * k, by), (bx + 14 * k, by - 2 * k), (bx + 30 * k, by + 40 * k), (bx + 26 * k, by + 76 * k),
                       (bx - 2 * k, by + 80 * k), (bx - 12 * k, by + 40 * k)], 0.35)
    L.shape(d, o.get('blade', '#AEB8C4'), style='metal', sw=3.4)
    L.line(smooth_open([(bx + 24 * k, by + 20 * k), (bx + 30 * k, by + 44 * k), (bx + 24 * k, by + 74 * k)]), '#FFFFFF', 2, 0.7)
    L.shape(circle_d(bx + 2 * k, by + 10 * k, 3.5 * k), '#2A2A30', sw=1.6)
    for t in (0.4, 0.62):
        L.fill(poly_d([(bx + 29 * k, by + 80 * k * t), (bx + 22 * k, by + 80 * k * t + 4 * k), (bx + 29 * k, by + 80 * k * t + 8 * k)]),
               o.get('notch', '#6A7480'))
    L.shine(bx + 4 * k, by + 30 * k, 4 * k, 10 * k, 0, 0.5)


def w_great_axe(L, o, hx, hy, k):
    hc = o.get('haft', '#6A4024')
    L.shape(capsule(hx - 2, hy - 30 * k, 4.4 * k, hx + 6 * k, hy + 70 * k, 4.6 * k), hc, sw=2.8)
    ax, ay = hx + 6 * k, hy + 56 * k
    bc = o.get('blade', '#AEB8C4')
    for side in (1, -1):
        d = smooth_closed([(ax, ay - 12 * k), (ax + side * 18 * k, ay - 26 * k), (ax + side * 34 * k, ay - 30 * k), (ax + side * 40 * k, ay),
                           (ax + side * 34 * k, ay + 30 * k), (ax + side * 18 * k, ay + 26 * k), (ax, ay + 12 * k)], 0.6)
        L.shape(d, bc if side > 0 else far(bc), style='metal', sw=3.2)
        L.line(smooth_open([(ax + side * 34 * k, ay - 24 * k), (ax + side * 38 * k, ay), (ax + side * 34 * k, ay + 24 * k)]), '#FFFFFF', 1.8, 0.6)
    L.shape(circle_d(ax, ay, 7 * k), o.get('gem_holder', '#8A929C'), style='metal', sw=2.4)
    if o.get('axe_gem'):
        L.shape(circle_d(ax, ay, 4 * k), o['axe_gem'], sw=1.8)
    L.shine(ax + 16 * k, ay - 16 * k, 6 * k, 2 * k, -30, 0.8)


def w_trident(L, o, hx, hy, k):
    c = o.get('haft', '#8A6A3A')
    L.shape(capsule(hx, hy - 80 * k, 3.6 * k, hx + 2 * k, hy + 50 * k, 3.6 * k), c, sw=2.6)
    top = hy - 80 * k
    m = o.get('blade', '#C8D4E0')
    L.shape(smooth_closed([(hx - 16 * k, top - 22 * k), (hx - 12 * k, top + 4 * k), (hx + 12 * k, top + 4 * k), (hx + 16 * k, top - 22 * k),
                           (hx + 10 * k, top - 4 * k), (hx - 10 * k, top - 4 * k)], 0.3), m, style='metal', sw=2.6)
    for x in (-15, 0, 15):
        L.shape(poly_d([(hx + x * k - 4 * k, top - (18 if x else 6) * k), (hx + x * k, top - (34 if x else 40) * k), (hx + x * k + 4 * k, top - (18 if x else 6) * k)]),
                m, style='metal', sw=2.4)
    L.shine(hx - 2 * k, top - 24 * k, 1.4 * k, 6 * k, 0, 0.8)


def w_scimitar(L, o, hx, hy, k):
    L.shape(capsule(hx, hy - 10 * k, 3.6 * k, hx, hy + 10 * k, 3.6 * k), o.get('grip', '#5A3A22'), sw=2.4)
    m = o.get('blade', '#D8E2EC')
    d = smooth_closed([(hx - 5 * k, hy + 14 * k), (hx + 6 * k, hy + 14 * k), (hx + 20 * k, hy + 50 * k), (hx + 30 * k, hy + 78 * k),
                       (hx + 16 * k, hy + 64 * k), (hx + 2 * k, hy + 40 * k)], 0.6)
    L.shape(d, m, style='metal', sw=2.6)
    L.shape(capsule(hx - 12 * k, hy + 12 * k, 3.4 * k, hx + 12 * k, hy + 12 * k, 3.4 * k), o.get('guard_color', '#FFD24A'), style='metal', sw=2.2)
    L.line(smooth_open([(hx + 4 * k, hy + 22 * k), (hx + 16 * k, hy + 48 * k), (hx + 26 * k, hy + 72 * k)]), '#FFFFFF', 1.6, 0.7)


def w_mace(L, o, hx, hy, k):
    L.shape(capsule(hx, hy - 12 * k, 3.8 * k, hx + 3 * k, hy + 48 * k, 3.8 * k), o.get('haft', '#6A4A2A'), sw=2.6)
    cx, cy = hx + 4 * k, hy + 58 * k
    m = o.get('blade', '#9DB2C4')
    L.shape(star_d(cx, cy, 22 * k, 13 * k, 8), m, style='metal', sw=2.6)
    L.shape(circle_d(cx, cy, 14 * k), m, style='metal', sw=2.6)
    L.shine(cx - 5 * k, cy - 5 * k, 4 * k, 2.4 * k, -30, 0.85)


def w_greatsword(L, o, hx, hy, k):
    L.shape(capsule(hx, hy - 16 * k, 4 * k, hx, hy + 10 * k, 4 * k), o.get('grip', '#3A2A3A'), sw=2.6)
    L.shape(circle_d(hx, hy - 18 * k, 5.5 * k), o.get('guard_color', '#B8A040'), style='metal', sw=2.2)
    m = o.get('blade', '#B8C0CC')
    tip = (hx + 12 * k, hy + 112 * k)
    L.shape(poly_d([(hx - 9 * k, hy + 16 * k), (hx + 9 * k, hy + 16 * k), (tip[0] + 8 * k, tip[1] - 22 * k), tip, (tip[0] - 9 * k, tip[1] - 20 * k)]),
            m, style='metal', sw=3)
    L.line('M%s L%s' % (pts((hx, hy + 20 * k)), pts((tip[0] - 1, tip[1] - 24 * k))), outline_of(m), 1.8, 0.8)
    if o.get('blade_glow'):
        L.line('M%s L%s' % (pts((hx + 2 * k, hy + 24 * k)), pts((tip[0], tip[1] - 28 * k))), o['blade_glow'], 2.2, 0.8)
    gd = smooth_closed([(hx - 22 * k, hy + 8 * k), (hx, hy + 12 * k), (hx + 22 * k, hy + 8 * k), (hx + 18 * k, hy + 18 * k), (hx - 18 * k, hy + 18 * k)], 0.5)
    L.shape(gd, o.get('guard_color', '#B8A040'), style='metal', sw=2.6)
    if o.get('gem'):
        L.shape(circle_d(hx, hy + 14 * k, 4 * k), o['gem'], sw=1.8)


def w_big_hammer(L, o, hx, hy, k):
    L.shape(capsule(hx, hy - 14 * k, 4.2 * k, hx + 4 * k, hy + 60 * k, 4.2 * k), o.get('haft', '#6A4024'), sw=2.8)
    cx, cy = hx + 4 * k, hy + 64 * k
    m = o.get('blade', '#9DA6B4')
    d = smooth_closed([(cx - 30 * k, cy - 18 * k), (cx + 30 * k, cy - 18 * k), (cx + 32 * k, cy + 18 * k), (cx - 32 * k, cy + 18 * k)], 0.2)
    L.shape(d, m, style='metal', sw=3.4)
    for x in (-30, 30):
        L.shape(smooth_closed([(cx + x * k - 5 * k, cy - 22 * k), (cx + x * k + 5 * k, cy - 22 * k), (cx + x * k + 5 * k, cy + 22 * k),
                               (cx + x * k - 5 * k, cy + 22 * k)], 0.2), o.get('band', '#E8B64C'), style='metal', sw=2.6)
    if o.get('hammer_gem'):
        L.shape(poly_d([(cx, cy - 10 * k), (cx + 8 * k, cy), (cx, cy + 10 * k), (cx - 8 * k, cy)]), o['hammer_gem'], sw=2)
        L.shine(cx - 2 * k, cy - 3 * k, 2 * k, 1.4 * k, 0, 0.9)
    L.shine(cx - 16 * k, cy - 12 * k, 8 * k, 2.4 * k, 0, 0.8)


brutes.WEAPONS.update(cleaver=w_cleaver, great_axe=w_great_axe, trident=w_trident, scimitar=w_scimitar, mace=w_mace,
                      greatsword=w_greatsword, big_hammer=w_big_hammer)


# ---------------------------------------------------------------- headgear for the bosses

def hg_crown(c='#FFD24A', gems=('#FF4F6D', '#46B3FF', '#3BE08C'), y=-44, spikes='points'):
    def front(L, o):
        d = poly_d([(-34, y + 4), (-38, y - 30), (-20, y - 12), (-4, y - 40), (12, y - 14), (30, y - 34), (36, y + 4), (2, y + 10)])
        L.shape(d, c, style='metal', sw=3)
        L.shape(smooth_closed([(-36, y), (2, y + 6), (38, y), (38, y + 10), (2, y + 16), (-36, y + 10)], 0.5), shadow_of(c, 0.1), style='metal', sw=2.6)
        for x, g in zip((-18, 4, 24), gems):
            L.shape(circle_d(x, y + 8, 3.6), g, sw=1.6)
            L.shine(x - 1, y + 7, 1.2, 0.8, 0, 0.9)
        for q in ((-38, y - 30), (-4, y - 40), (30, y - 34)):
            L.shape(circle_d(q[0], q[1], 3.4), light_of(c, 0.4), sw=1.6)
        L.shine(-22, y - 6, 2, 7, 10, 0.8)
    return None, front


def hg_bone_crown(c='#EDE6CC', gem='#B46BFF'):
    def front(L, o):
        y = -48
        for x, h in ((-30, 28), (-12, 40), (8, 46), (28, 36)):
            L.shape(poly_d([(x - 7, y + 6), (x - 2, y - h), (x + 3, y - h + 6), (x + 7, y + 6)]), c, sw=2.6)
        L.shape(smooth_closed([(-40, y), (2, y + 4), (42, y - 2), (42, y + 10), (2, y + 14), (-40, y + 10)], 0.5), '#8A7A4A', style='metal', sw=2.6)
        L.shape(poly_d([(6, y - 2), (12, y + 6), (6, y + 14), (0, y + 6)]), gem, sw=2)
        L.shine(5, y + 4, 1.4, 2, 0, 0.9)
    return None, front


def hg_horned_helm(c='#6A707C', horn='#F4EAD2'):
    def back(L, o):
        L.shape(smooth_closed([(-30, -40), (-60, -52), (-80, -80), (-76, -110), (-66, -84), (-44, -62), (-20, -50)], 0.8), far(horn))

    def front(L, o):
        d = smooth_closed([(58, -12), (52, -42), (26, -62), (-6, -66), (-38, -56), (-58, -30), (-60, 6), (-44, 10), (-30, -12), (0, -18), (30, -20)], 0.85)
        L.shape(d, c, style='metal', sw=3.6)
        L.shape(smooth_closed([(36, -16), (52, -14), (56, 12), (46, 16)], 0.5), c, style='metal', sw=3)
        L.line(smooth_open([(-56, -14), (0, -22), (56, -16)]), outline_of(c), 2.4)
        for x in (-40, -20, 0, 20, 40):
            L.shape(circle_d(x, -18 + abs(x) * 0.02, 2.6), light_of(c, 0.3), stroke=False)
        L.shape(smooth_closed([(10, -50), (30, -72), (40, -100), (34, -118), (26, -94), (10, -72), (-4, -58)], 0.8), horn)
        L.shine(-20, -46, 12, 5, -28, 0.8)
    return back, front


def hg_topknot(c='#1E1E18', band='#C8343C'):
    def back(L, o):
        L.shape(smooth_closed([(-20, -48), (-36, -70), (-60, -84), (-80, -76), (-64, -66), (-50, -50)], 0.7), c)

    def front(L, o):
        L.shape(circle_d(-20, -56, 14), c)
        L.shape(smooth_closed([(-34, -56), (-6, -60), (-6, -50), (-34, -46)], 0.4), band, sw=2.4)
    return back, front


def hg_orc_helm_bare(c='#2A2A22'):
    return None, None


def golem_top(kind):
    """What grows on a golem's head: moss, crystals, flames, a headcloth, horns."""
    def front(L, o):
        if kind == 'moss':
            L.shape(smooth_closed([(-46, -26), (-24, -50), (20, -50), (48, -30), (30, -30), (10, -40), (-20, -34)], 0.7), o['moss'])
            for x in (-30, 0, 26):
                L.shape(ellipse_d(x, -50, 6, 4, -20), light_of(o['moss'], 0.2), sw=2)
        elif kind == 'crystal':
            for x, h, a in ((-26, 48, -20), (0, 66, 0), (26, 44, 20)):
                t = math.radians(a)
                tip = (x + math.sin(t) * h, -40 - math.cos(t) * h)
                d = poly_d([(x - 11, -38), (tip[0] - 4, tip[1] + 8), tip, (tip[0] + 4, tip[1] + 8), (x + 11, -38)])
                L.shape(d, light_of(o['skin'], 0.25), style='metal', sw=2.6)
                L.line('M%s L%s' % (pts((x, -38)), pts(tip)), '#FFFFFF', 1.6, 0.7)
        elif kind == 'flame':
            for x, h, col in ((-20, 58, '#FF6A1E'), (18, 50, '#FF6A1E'), (0, 76, '#FF9A2E')):
                L.shape(flame_d(x, -34, 18, h, 4), col, style='soft', sw=2.4, outline='#A8300C')
                L.fill(flame_d(x, -34, 9, h * 0.6, 3), '#FFE070')
        elif kind == 'cloth':
            c = o.get('cloth', '#E8E0C8')
            L.shape(smooth_closed([(-52, -10), (-46, -44), (0, -58), (46, -44), (54, -14), (20, -24), (-20, -24)], 0.7), c)
            L.shape(smooth_closed([(-48, -18), (0, -32), (52, -20), (52, -10), (0, -22), (-50, -8)], 0.5), o.get('cloth2', '#3A6AB0'), sw=2.4)
            L.shape(smooth_closed([(-46, -6), (-70, 10), (-64, 50), (-50, 46), (-40, 10)], 0.6), c)
            L.shape(circle_d(0, -30, 6), '#46B3FF', sw=2)
            L.shine(-2, -32, 2, 1.4, 0, 0.9)
        elif kind == 'horns':
            for x, flip, col in ((-30, -1, far(o['horn'])), (24, 1, o['horn'])):
                L.shape(smooth_closed([(x - 10, -30), (x - 8 + flip * 6, -56), (x + flip * 24, -84), (x + flip * 8, -54), (x + 10, -30)], 0.7), col)
        elif kind == 'iron':
            L.shape(smooth_closed([(-20, -44), (-14, -62), (14, -62), (20, -44)], 0.3), light_of(o['skin'], 0.1), style='metal', sw=2.6)
            L.shape(circle_d(0, -66, 6), '#E2574C', sw=2)
    return None, front


# ---------------------------------------------------------------- decorations of bodies

def rock_chest(kind):
    def chest(L, G, o, d):
        hx, hy = G.hip
        t = G.top
        h = G.half
        c = o['skin']
        mid = (hx + h * 0.35, t + (hy - t) * 0.45)
        if kind == 'core':
            g = o.get('glow', '#7CF7FF')
            L.fill(circle_d(mid[0], mid[1], 30), g, 0.25)
            L.shape(poly_d([(mid[0], mid[1] - 20), (mid[0] + 16, mid[1]), (mid[0], mid[1] + 20), (mid[0] - 16, mid[1])]), g, sw=2.6,
                    outline=shadow_of(g, 0.5))
            L.shine(mid[0] - 4, mid[1] - 6, 4, 2.4, -30, 0.95)
        if o.get('rock') in ('stone', 'sand', 'lava'):
            cc = o.get('cracks') if o.get('rock') == 'lava' else outline_of(c)
            for q in ([(hx - h * 0.8, t + 30), (hx - h * 0.5, t + 60), (hx - h * 0.7, t + 90)], [(hx + h * 0.8, hy - 10), (hx + h * 0.6, hy - 40), (hx + h * 0.9, hy - 70)],
                      [(hx - h * 0.2, hy + 10), (hx - h * 0.1, hy - 20)]):
                if o.get('rock') == 'lava':
                    L.clipped(d, lambda C, q=q: [C.line(smooth_open(q), cc, 8, 0.35), C.line(smooth_open(q), cc, 3.4), C.line(smooth_open(q), '#FFE98A', 1.4)])
                else:
                    L.clipped(d, lambda C, q=q: C.line(smooth_open(q), cc, 2.4, 0.7))
        if o.get('rock') == 'sand':
            L.clipped(d, lambda C: [C.line('M%s L%s' % (pts((hx - h * 1.3, y)), pts((hx + h * 1.3, y - 8))), shadow_of(c, 0.15), 3, 0.5)
                                    for y in (t + 40, t + 80, hy - 30)])
        if o.get('rock') == 'crystal':
            hi = light_of(c, 0.6)
            L.clipped(d, lambda C: [C.line('M%s L%s L%s' % (pts((hx - h, t)), pts(mid), pts((hx + h * 1.2, hy))), hi, 2.4, 0.8),
                                    C.line('M%s L%s' % (pts(mid), pts((hx - h * 0.8, hy + 10))), shadow_of(c, 0.2), 2.4, 0.7),
                                    C.line('M%s L%s' % (pts(mid), pts((hx + h * 1.1, t + 10))), shadow_of(c, 0.2), 2.4, 0.7),
                                    C.fill(poly_d([(hx - h * 0.7, t + 20), (mid[0] - 10, mid[1] - 10), (hx - h * 0.6, mid[1] + 10)]), '#FFFFFF', 0.35)])
        if o.get('rock') == 'iron':
            L.clipped(d, lambda C: [C.line('M%s L%s' % (pts((hx - h * 1.3, y)), pts((hx + h * 1.3, y))), outline_of(c), 2.6, 0.8)
                                    for y in (t + 50, hy - 34)])
            for x in (-0.8, -0.3, 0.2, 0.7):
                for y in (t + 40, hy - 44):
                    L.shape(circle_d(hx + h * x, y, 3.6), light_of(c, 0.25), style='metal', sw=1.6)
        if o.get('moss'):
            L.clipped(d, lambda C: [C.fill(ellipse_d(hx - h * 0.4, t - 4, h * 0.8, 20), o['moss'], 0.95),
                                    C.fill(ellipse_d(hx + h * 0.9, t + 10, h * 0.3, 12), o['moss'], 0.9)])
            for x in (-0.9, -0.5, -0.1):
                L.shape(ellipse_d(hx + h * x, t + 12, 7, 4, 30), light_of(o['moss'], 0.2), sw=2)
        if o.get('scarab'):
            L.shape(ellipse_d(mid[0], mid[1], 18, 14), o['scarab'], style='metal', sw=2.6)
            L.shape(ellipse_d(mid[0], mid[1], 9, 10), '#46B3FF', sw=2)
            L.shine(mid[0] - 3, mid[1] - 4, 3, 2, 0, 0.9)
            for s in (-1, 1):
                L.line(smooth_open([(mid[0] + s * 14, mid[1] - 6), (mid[0] + s * 30, mid[1] - 14), (mid[0] + s * 36, mid[1] - 4)]), o['scarab'], 4)
    return chest


def shoulder_crystals(L, sx, sy, r, dk):
    for dx, h, a in ((-r * 0.6, 50, -25), (0, 70, -5), (r * 0.6, 44, 15)):
        t = math.radians(a)
        base = (sx + dx, sy)
        tip = (base[0] + math.sin(t) * h, base[1] - math.cos(t) * h)
        L.shape(poly_d([(base[0] - 10, base[1] + 6), (tip[0] - 4, tip[1] + 10), tip, (tip[0] + 4, tip[1] + 10), (base[0] + 10, base[1] + 6)]),
                dk('#C8F4FF'), style='metal', sw=2.6)
        L.line('M%s L%s' % (pts(base), pts(tip)), '#FFFFFF', 1.6, 0.6)


def shoulder_flames(L, sx, sy, r, dk):
    for dx, h in ((-r * 0.5, 50), (r * 0.3, 64)):
        L.shape(flame_d(sx + dx, sy + 8, 16, h, 4), '#FF6A1E', style='soft', sw=2.4, outline='#A8300C')
        L.fill(flame_d(sx + dx, sy + 8, 8, h * 0.6, 3), '#FFE070')


def shoulder_spikes(L, sx, sy, r, dk):
    for dx, h, a in ((-r * 0.5, 34, -30), (r * 0.3, 44, 10)):
        t = math.radians(a)
        base = (sx + dx, sy + 4)
        tip = (base[0] + math.sin(t) * h, base[1] - math.cos(t) * h)
        L.shape(poly_d([(base[0] - 9, base[1] + 4), tip, (base[0] + 9, base[1] + 4)]), dk('#1A1216'), sw=2.6)


def shell_back(L, G, o):
    hx, hy = G.hip
    t = G.top
    h = G.half
    c = o['shell']
    d = smooth_closed([(hx - h * 0.4, t - 10), (hx - h * 1.5, t + 10), (hx - h * 1.9, t + 80), (hx - h * 1.6, hy + 10), (hx - h * 0.6, hy + 20),
                       (hx + h * 0.2, hy - 40), (hx + h * 0.2, t + 20)], 0.8)
    L.shape(d, c)
    L.clipped(d, lambda C: [C.shape(smooth_closed([(hx - h * 1.3 + dx, t + 30 + dy), (hx - h * 0.9 + dx, t + 16 + dy), (hx - h * 0.6 + dx, t + 40 + dy),
                                                   (hx - h * 0.9 + dx, t + 70 + dy), (hx - h * 1.3 + dx, t + 64 + dy)], 0.4), light_of(c, 0.15), sw=2.6)
                            for dx, dy in ((0, 0), (-10, 70), (30, 110))])
    L.shape(d, 'none', outline=outline_of(c))
    L.shine(hx - h * 1.2, t + 30, 14, 6, -40, 0.5)


def plastron(L, G, o, d):
    hx, hy = G.hip
    t = G.top
    h = G.half
    c = o.get('plastron', '#F2D890')
    pd = smooth_closed([(hx - h * 0.2, t + 20), (hx + h * 0.8, t + 22), (hx + h * 1.05, t + 70), (hx + h * 0.9, hy - 10), (hx + h * 0.1, hy - 4),
                        (hx - h * 0.3, t + 70)], 0.7)
    L.clipped(d, lambda C: C.shape(pd, c, sw=3))
    for y in (t + 56, t + 90, hy - 40):
        L.clipped(pd, lambda C, y=y: C.line('M%s L%s' % (pts((hx - h, y)), pts((hx + h * 1.2, y - 4))), outline_of(c), 2, 0.8))


# ---------------------------------------------------------------- the bone king's bones

def bone_arm(F, G, o, front):
    name = 'front_arm' if front else 'back_arm'
    sx, sy = G.fsh if front else G.bsh
    hx, hy = sx + 10, sy + G.arm_len
    L, A, ang = posed(F, o, name, (sx, sy), (hx, hy), front)
    dk = (lambda c: c) if front else far
    c = dk(o['skin'])
    r = G.arm_r * 0.45
    ex, ey = sx + 4, sy + G.arm_len * 0.5
    A.shape(capsule(sx, sy, r, ex, ey, r * 0.9), c)
    A.shape(capsule(ex, ey, r * 0.9, hx, hy - 10, r * 0.8), c)
    A.shape(circle_d(ex, ey, r * 1.5), c)
    if o.get('bracer'):
        A.shape(tube([(ex + 1, ey + 18), (hx, hy - 18)], r * 1.9, r * 1.7), dk(o['bracer']), style='metal')
    if front and o.get('weapon'):
        weapon(A, o, hx, hy, o.get('weapon_k', 2.0))
    fr = G.fist_r * 0.75
    A.shape(smooth_closed([(hx - fr, hy - fr * 0.7), (hx + fr * 0.7, hy - fr * 0.9), (hx + fr * 1.1, hy), (hx + fr * 0.7, hy + fr * 0.9),
                           (hx - fr * 0.7, hy + fr * 0.9), (hx - fr * 1.1, hy + fr * 0.2)], 0.8), c)
    for dx in (-0.5, 0, 0.5):
        A.line('M%s l0,%s' % (pts((hx + fr * dx, hy + fr * 0.2)), fmt(fr * 0.6)), outline_of(c), 2)
    A.shape(circle_d(sx, sy, r * 2.2), c)
    if o.get('pauldron'):
        pauldron(A, sx, sy, G.arm_r * 1.6, dk(o['pauldron']), o.get('spikes'))
    return finish(L, A, ang, (sx, sy))


def bone_leg(F, G, o, front):
    name = 'front_leg' if front else 'back_leg'
    px, py = G.fleg if front else G.bleg
    L = F.part(name, (px, py))
    dk = (lambda c: c) if front else far
    c = dk(o['skin'])
    r = G.leg_r * 0.45
    ky = py * 0.5
    L.shape(capsule(px, py, r * 1.5, px + 3, ky, r), c)
    L.shape(capsule(px + 3, ky, r, px + 2, -20, r * 0.9), c)
    L.shape(circle_d(px + 3, ky, r * 1.5), c)
    if o.get('greave'):
        L.shape(smooth_closed([(px - r * 2, ky + 12), (px + r * 2.4, ky + 10), (px + r * 2.2, -22), (px - r * 1.9, -22)], 0.5), dk(o['greave']), style='metal')
    L.shape(smooth_closed([(px - r * 1.6, -24), (px + r * 1.4, -26), (px + r * 4.4, -10), (px + r * 4.6, 0), (px - r * 1.8, 0)], 0.5), c)
    for k in range(3):
        L.line('M%s l0,-9' % pts((px + r * (1.6 + k * 0.9), 0)), outline_of(c), 1.8)
    return L


def ribs(F, G, o):
    L = F.part('body', G.hip)
    c = o['skin']
    hx, hy = G.hip
    t = G.top
    h = G.half * 0.85
    nx, ny = G.neck
    L.shape(capsule(nx, ny - 20, 9, nx, hy - 10, 10), shadow_of(c, 0.12))
    pel = smooth_closed([(hx - h * 0.95, hy - 10), (hx, hy - 24), (hx + h, hy - 10), (hx + h * 0.75, hy + 18), (hx, hy + 8), (hx - h * 0.75, hy + 18)], 0.7)
    L.shape(pel, c)
    rib = smooth_closed([(hx - h * 0.9, t + 14), (nx, t + 2), (hx + h * 0.95, t + 12), (hx + h * 1.1, t + 44), (hx + h * 0.85, hy - 44),
                         (hx, hy - 38), (hx - h * 0.85, hy - 44), (hx - h * 1.05, t + 44)], 0.8)
    L.shape(rib, '#2A1A2A', style='flat', outline=outline_of(c))
    L.fill(ellipse_d(hx + h * 0.2, (t + hy) / 2 - 10, h * 0.5, h * 0.5), o.get('glow', '#B46BFF'), 0.3)
    for k in range(4):
        y = t + 16 + k * ((hy - 44 - t - 16) / 3.4)
        w = h * (1.02 - k * 0.08)
        L.shape(smooth_closed([(hx - w, y + 3), (hx, y - 4), (hx + w, y + 2), (hx + w * 0.95, y + 10), (hx, y + 5), (hx - w, y + 11)], 0.6), c)
    L.shape(capsule(hx + 4, t + 8, 6, hx + 4, hy - 36, 6), c)
    if o.get('belt'):
        L.shape(smooth_closed([(hx - h * 1.1, hy - 16), (hx + h * 1.15, hy - 18), (hx + h * 1.2, hy - 2), (hx - h * 1.1, hy)], 0.4), o['belt'])
        L.shape(circle_d(hx + h * 0.7, hy - 9, 9), o.get('buckle', '#B8A040'), style='metal', sw=2.6)
    if o.get('skirt'):
        sc = o['skirt']
        for k in range(5):
            x = hx - h * 0.9 + k * h * 0.45
            L.shape(poly_d([(x - 10, hy), (x + 10, hy), (x + 6 + (k - 2) * 2, hy + 50), (x - 2, hy + 40), (x - 8 + (k - 2) * 2, hy + 52)]),
                    sc if k % 2 else shadow_of(sc, 0.1), sw=2.6)
    return L


def bone_giant(F, p):
    o = dict(p)
    if o.get('hg'):
        o['hg_back'], o['hg_front'] = o['hg']
    G = Giant(**o.get('build', {}))
    F.shadow(o.get('shadow', 90), 14)
    if o.get('cape'):
        cape(F, G, o)
    bone_arm(F, G, o, False)
    bone_leg(F, G, o, False)
    bone_leg(F, G, o, True)
    ribs(F, G, o)
    head_part(F, G, o, brutes.skull_head)
    bone_arm(F, G, o, True)
    hx, hy = G.head_c
    return dict(face=(hx + 6, hy + 4, G.head_r * 1.3))


# ---------------------------------------------------------------- the ent

def ent(F, p):
    o = dict(p)
    G = Giant(**o.get('build', {}))
    bark, leaf = o['skin'], o['leaf']
    F.shadow(110, 15)

    def branch_arm(front):
        sx, sy = G.fsh if front else G.bsh
        hx, hy = sx + 20, sy + G.arm_len
        L, A, ang = posed(F, o, 'front_arm' if front else 'back_arm', (sx, sy), (hx, hy), front)
        L0 = L
        L = A
        dk = (lambda c: c) if front else far
        c = dk(bark)
        L.shape(tube([(sx, sy), (sx + 8, sy + G.arm_len * 0.5), (hx, hy - 20)], 22, 15), c)
        L.clipped(tube([(sx, sy), (sx + 8, sy + G.arm_len * 0.5), (hx, hy - 20)], 22, 15),
                  lambda C: C.line(smooth_open([(sx - 6, sy + 10), (sx, sy + G.arm_len * 0.5), (hx - 10, hy - 30)]), shadow_of(c, 0.25), 2.4, 0.8))
        for a, ln in ((-30, 40), (10, 46), (50, 38), (90, 30)):
            t = math.radians(a + 40)
            tip = (hx + math.cos(t) * ln, hy - 10 + math.sin(t) * ln)
            L.shape(tube([(hx, hy - 16), ((hx + tip[0]) / 2 + 4, (hy - 16 + tip[1]) / 2), tip], 8, 2), c)
        L.shape(tube([(sx + 6, sy + 40), (sx - 26, sy + 30), (sx - 40, sy + 8)], 7, 2.5), c)
        L.shape(ellipse_d(sx - 42, sy + 2, 16, 10, -30), dk(leaf))
        L.shape(circle_d(sx, sy, 24), c)
        return finish(L0, A, ang, (sx, sy))

    def root_leg(front):
        px, py = G.fleg if front else G.bleg
        L = F.part('front_leg' if front else 'back_leg', (px, py))
        c = bark if front else far(bark)
        L.shape(tube([(px, py), (px + 4, py * 0.5), (px + 2, -20)], 30, 26), c)
        for q in ([(px - 10, -24), (px - 36, -8), (px - 50, 0)], [(px + 10, -24), (px + 40, -6), (px + 62, 0)], [(px + 2, -20), (px + 10, 0)]):
            L.shape(tube(q, 14, 4), c)
        L.line(smooth_open([(px - 8, py + 20), (px - 4, py * 0.5), (px - 10, -30)]), shadow_of(c, 0.25), 2.4, 0.8)
        return L

    branch_arm(False)
    root_leg(False)
    root_leg(True)
    L = F.part('body', G.hip)
    hx, hy = G.hip
    t = G.top
    h = G.half
    d = smooth_closed([(hx - h * 0.9, t + 10), (hx, t), (hx + h * 0.9, t + 8), (hx + h * 1.1, hy - 20), (hx + h * 1.2, hy + 20), (hx, hy + 30),
                       (hx - h * 1.2, hy + 20), (hx - h * 1.05, hy - 20)], 0.8)
    L.shape(d, bark)
    for q in ([(hx - h * 0.6, t), (hx - h * 0.7, hy - 40), (hx - h * 0.5, hy + 30)], [(hx + h * 0.2, t + 20), (hx + h * 0.3, hy - 30), (hx + h * 0.1, hy + 30)],
              [(hx + h * 0.8, t + 10), (hx + h * 0.9, hy)]):
        L.clipped(d, lambda C, q=q: C.line(smooth_open(q), shadow_of(bark, 0.3), 3, 0.8))
    L.clipped(d, lambda C: C.fill(ellipse_d(hx - h * 0.7, hy - 20, h * 0.5, h * 1.5), shadow_of(bark, 0.2), 0.4))
    L.shape(d, 'none', outline=outline_of(bark))
    L.shape(ellipse_d(hx + h * 0.5, hy - 30, 12, 18), shadow_of(bark, 0.35), sw=2.6)
    L.fill(ellipse_d(hx + h * 0.5, hy - 28, 6, 11), '#2A1A10')
    for x, y in ((hx - h * 0.8, hy + 10), (hx + h * 0.9, t + 30)):
        L.shape(ellipse_d(x, y, 16, 8), o['moss'], sw=2.4)
    H = F.part('head', G.neck)
    cx, cy = G.head_c
    r = G.head_r
    blobs = [(-1.1, -0.3, 0.7), (1.1, -0.4, 0.7), (-0.6, -1.0, 0.8), (0.6, -1.0, 0.8), (0, -1.4, 0.6), (-1.4, 0.3, 0.5), (1.4, 0.2, 0.5)]
    for bx, by, br in blobs:
        H.shape(circle_d(cx + bx * r, cy - r * 0.5 + by * r, br * r + 2), shadow_of(leaf, 0.2))
    crown = smooth_closed([(cx - r * 1.9, cy - r * 0.2), (cx - r * 1.6, cy - r * 1.2), (cx - r * 0.8, cy - r * 1.9), (cx + r * 0.2, cy - r * 2.2),
                           (cx + r * 1.2, cy - r * 1.8), (cx + r * 1.9, cy - r * 1.0), (cx + r * 2.0, cy), (cx + r * 1.0, cy + r * 0.1),
                           (cx, cy - r * 0.2), (cx - r * 1.0, cy + r * 0.1)], 0.85)
    H.shape(crown, leaf)
    H.clipped(crown, lambda C: [C.fill(circle_d(cx + bx * r + 10, cy - r * 0.5 + by * r + 14, br * r * 0.8), shadow_of(leaf, 0.15), 0.5) for bx, by, br in blobs])
    H.clipped(crown, lambda C: [C.fill(circle_d(cx + bx * r - 10, cy - r * 0.5 + by * r - 12, br * r * 0.45), light_of(leaf, 0.35), 0.5) for bx, by, br in blobs])
    H.shape(crown, 'none', outline=outline_of(leaf))
    face = smooth_closed([(cx - r * 0.9, cy - r * 0.3), (cx, cy - r * 0.5), (cx + r * 0.95, cy - r * 0.3), (cx + r * 1.0, cy + r * 0.6),
                          (cx + r * 0.7, cy + r * 1.05), (cx - r * 0.7, cy + r * 1.05), (cx - r * 0.95, cy + r * 0.6)], 0.7)
    H.shape(face, bark)
    H.clipped(face, lambda C: C.line(smooth_open([(cx - r * 0.6, cy - r * 0.3), (cx - r * 0.7, cy + r * 0.8)]), shadow_of(bark, 0.3), 2.4, 0.8))
    H.shape(face, 'none', outline=outline_of(bark))
    for ex, er in ((cx + r * 0.1, 0.22), (cx + r * 0.62, 0.17)):
        H.fill(ellipse_d(ex, cy + r * 0.2, r * er * 1.3, r * er * 1.1), '#1A120A')
        eye(H, ex, cy + r * 0.2, r * er, o['eye'], look='glow', glow=o['eye'])
    H.shape(smooth_closed([(cx - r * 0.25, cy - r * 0.02), (cx + r * 0.3, cy + r * 0.1), (cx + r * 0.85, cy - r * 0.06), (cx + r * 0.9, cy + r * 0.04),
                           (cx + r * 0.3, cy + r * 0.2), (cx - r * 0.25, cy + r * 0.08)], 0.6), shadow_of(bark, 0.1), sw=3)
    fang_mouth(H, cx + r * 0.05, cy + r * 0.62, cx + r * 0.85, cy + r * 0.6, r * 0.12, ((0.2, 1.2), (0.5, 1.0), (0.8, 1.1)), skin=bark,
               tongue=False, teeth_c='#E8D8A8')
    for x, y in ((-1.2, -1.0), (0.9, -1.5), (1.5, -0.3), (-0.3, -1.7)):
        H.shape(circle_d(cx + x * r, cy + y * r, 7), o.get('fruit', '#FF6F6F'), sw=2)
        H.shine(cx + x * r - 2, cy + y * r - 2, 2, 1.4, 0, 0.9)
    branch_arm(True)
    return dict(face=(cx + r * 0.2, cy + r * 0.1, r * 1.6))
