#!/usr/bin/env python3
"""Draws the 72 weapons twice: the held weapon (data/art/items/weapon/NNN.svg, upright, grip as pivot) and the
icon (data/art/items/weapon_<n>.svg, the same weapon on the diagonal over a tier backplate); and the forge's
recipe of each forgeable weapon (data/art/items/weapon_<6 + 2n>.svg and nine names for weapons 63..71): the icon
snapped in two and dulled, over a faded plate.

Each weapon is one row of WEAPONS: a kind (sword, axe, spear, ...), the shape of its blade or head, its guard,
grip and pommel, its materials, gem, ornament level and effect. Tiers set the defaults, so a tier reads as one
family and the splendour grows from wood and iron to the radiant legends.

Run by hand from the repository root:  python3 tools/art/weapons.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from itemkit import (Drawing, Pic, Style, bbox, circle, ellipse, fmt, fmt2, gem, glint, lighten, line_of, material,
                    mix, path_el, poly, rotated, rrect, scaled, smooth)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'art', 'items')

# ---------------------------------------------------------------- materials

M = {
    'wood': material('#A86A3D', light='#C98B57', shadow='#74452A', line='#4A2A16'),
    'darkwood': material('#74452A', light='#94603A', shadow='#4F2D1A', line='#2E190C'),
    'palewood': material('#C99A62', light='#E2BC86', shadow='#9C7142', line='#5E4022'),
    'iron': material('#9DB2C4', light='#C9D8E5', shadow='#617587', line='#34404E'),
    'darkiron': material('#76889A', light='#9FB0C0', shadow='#4E5D6E', line='#262F3A'),
    'steel': material('#BCD0E2', light='#EAF3FB', shadow='#7C96AE', line='#3A4C62'),
    'bronze': material('#D28C42', light='#F4B870', shadow='#9A5A26', line='#553012'),
    'silver': material('#DCE3F0', light='#FFFFFF', shadow='#9AA6C4', line='#4C5678'),
    'gold': material('#FFD24A', light='#FFF4B0', shadow='#D99A1E', line='#8A5410'),
    'paleg': material('#FFE48A', light='#FFFBE0', shadow='#E8B040', line='#94621A'),
    'crystal': material('#8AE6F5', light='#E4FDFF', shadow='#3FA9D6', line='#1E5E8C'),
    'ice': material('#BFF2FF', light='#FFFFFF', shadow='#6CC4EC', line='#2C6A9A'),
    'arcane': material('#B46BFF', light='#E3C6FF', shadow='#7236CC', line='#3A1A78'),
    'voidm': material('#4A3A78', light='#7560B0', shadow='#2C2052', line='#140C2C'),
    'demon': material('#8E1326', light='#D23A50', shadow='#520A18', line='#2A050C'),
    'blackm': material('#3E3448', light='#655875', shadow='#262030', line='#100C16'),
    'bone': material('#EFE6CC', light='#FFFBEE', shadow='#BFAF8A', line='#6A5B40'),
    'stone': material('#A7ADB8', light='#CDD2DA', shadow='#6F7683', line='#3C414C'),
    'leather': material('#7A4A2E', light='#9E6A46', shadow='#55311D', line='#301A0C'),
    'redwrap': material('#C2303E', light='#E65A62', shadow='#861C2C', line='#4A0C16'),
    'bluewrap': material('#3466C8', light='#5E8FE8', shadow='#213F8E', line='#101E50'),
    'greenwrap': material('#3E8C3A', light='#5DBB4A', shadow='#2A6030', line='#123014'),
    'purplewrap': material('#6A34A8', light='#9158D0', shadow='#472276', line='#220E40'),
    'whitewrap': material('#F2EEE4', light='#FFFFFF', shadow='#BDB6C8', line='#5A5468'),
    'blackwrap': material('#3A3040', light='#5A4C62', shadow='#241C2A', line='#0E0A12'),
    'ruby': material('#FF4F6D', light='#FF9AAA', shadow='#C0284A', line='#6A0C22'),
    'emerald': material('#3BE08C', light='#A0F5C6', shadow='#1FA066', line='#0C5030'),
    'jade': material('#5CCFA0', light='#B2F0D4', shadow='#2E9070', line='#124A38'),
    'fire': material('#FF8A2E', light='#FFD26A', shadow='#D8441E', line='#6E1A08'),
    'sky': material('#8FD3FF', light='#E4F6FF', shadow='#4E9EE0', line='#1F4C88'),
    'rose': material('#FF7FB8', light='#FFD0E6', shadow='#D8468A', line='#6E1646'),
    'radiant': material('#FFF3CC', light='#FFFFFF', shadow='#F0C062', line='#94601C'),
    'abyss': material('#2E3C8C', light='#5A74D8', shadow='#1A2258', line='#0A0E2E'),
    'redsteel': material('#E2727C', light='#FFB4B8', shadow='#A8404E', line='#561422'),
    'venom': material('#9ED8A8', light='#DDF7DF', shadow='#5A9E78', line='#24503A'),
    'ember': material('#E86A3A', light='#FFB078', shadow='#A83A1E', line='#561808'),
    'feather': material('#FFFFFF', light='#FFFFFF', shadow='#C4D2F0', line='#56628E'),
    'tealwrap': material('#2FA8A0', light='#5CD4C8', shadow='#1E7470', line='#0C3A38'),
}

GEMS = {'blue': '#46B3FF', 'ruby': '#FF4F6D', 'emerald': '#3BE08C', 'amethyst': '#B46BFF', 'topaz': '#FFC23A',
        'white': '#E8F8FF', 'demon': '#FF2A3A', 'cyan': '#5FF2F2', 'orange': '#FF8A2E', 'pink': '#FF7FD0',
        'black': '#4A3A6A'}

# Tier: backplate colours (centre, rim), backplate shape, default materials and ornament.
TIERS = [
    dict(name='wood & iron', plate=('#F0DCB4', '#B4864E'), shape='round', blade='iron', fit='iron', wrap='leather',
         shaft='wood', orn=0),
    dict(name='iron', plate=('#DDE1E7', '#79828F'), shape='round', blade='iron', fit='darkiron', wrap='leather',
         shaft='wood', orn=1),
    dict(name='steel', plate=('#D2E8FA', '#4A8FE2'), shape='round', blade='steel', fit='steel', wrap='bluewrap',
         shaft='darkwood', orn=1),
    dict(name='bronze', plate=('#FFD9B0', '#D8742A'), shape='round', blade='steel', fit='bronze', wrap='redwrap',
         shaft='darkwood', orn=2),
    dict(name='silver', plate=('#F6F3FF', '#A99CE6'), shape='round', blade='silver', fit='silver', wrap='bluewrap',
         shaft='darkwood', orn=2),
    dict(name='gold', plate=('#FFF1B8', '#E0A224'), shape='diamond', blade='silver', fit='gold', wrap='redwrap',
         shaft='darkwood', orn=3),
    dict(name='crystal', plate=('#DDFBFF', '#38B8DA'), shape='diamond', blade='crystal', fit='silver',
         wrap='bluewrap', shaft='silver', orn=3),
    dict(name='arcane', plate=('#F0E0FF', '#8A46E0'), shape='diamond', blade='arcane', fit='gold',
         wrap='purplewrap', shaft='voidm', orn=4),
    dict(name='demon', plate=('#7A1A30', '#1E0610'), ring='#E0304A', shape='diamond', blade='demon', fit='blackm', wrap='blackwrap',
         shaft='blackm', orn=4),
    dict(name='legend', plate=('#FFF8DC', '#FF8FC4'), ring='#FF4FA0', shape='burst', blade='radiant', fit='gold', wrap='whitewrap',
         shaft='gold', orn=5),
]


def tier_of(n):
    if n == 62:
        return 8
    if n >= 63:
        return 9
    return min(n // 8, 7)


# ---------------------------------------------------------------- helpers

def lerp(a, b, t):
    return a + (b - a) * t


def bump(t, c, w):
    """1 at c, falling to 0 at c +- w (smooth)."""
    u = abs(t - c) / w
    return 0.0 if u >= 1 else 0.5 * (1 + math.cos(math.pi * u))


def taper(u):
    """A blade's point: 1 at the start of the point, 0 at the tip, slightly convex sides."""
    u = max(0.0, min(1.0, u))
    return (1 - u) * (1 + 0.55 * u)


def tri(x):
    """Triangle wave in [-1, 1] with period 1."""
    x = x % 1.0
    return 4 * x - 1 if x < 0.5 else 3 - 4 * x


def ribbon(samples):
    """samples: (y, cx, wl, wr) from the base up. Returns left edge (up) and right edge (up)."""
    left = [(cx - wl, y) for y, cx, wl, wr in samples]
    right = [(cx + wr, y) for y, cx, wl, wr in samples]
    return left, right


def band(edge, other, frac):
    """The strip along edge that reaches frac of the way toward other (point lists of equal length)."""
    inner = [(lerp(a[0], b[0], frac), lerp(a[1], b[1], frac)) for a, b in zip(edge, other)]
    return edge + inner[::-1]


# ---------------------------------------------------------------- blades

def blade_profile(shape, W, L, y0, bend=0.0):
    """Sampled outline of a blade of base half-width W and length L rising from y0.
    Returns (samples, tip) where samples are (y, cx, wl, wr) and tip lists the points between the left
    edge's top and the right edge's top (the tip itself, a fork, a flat end)."""
    N = 90
    s = []
    tip = None
    for i in range(N + 1):
        t = i / N
        y = y0 - t * L
        cx = bend * t * t
        wl = wr = W
        if shape == 'straight':
            wl = wr = W * (1 - 0.22 * t) * taper((t - 0.8) / 0.2)
        elif shape == 'long':
            wl = wr = W * (1 - 0.18 * t) * taper((t - 0.87) / 0.13)
        elif shape == 'broad':
            wl = wr = W * (1 - 0.06 * t) * taper((t - 0.88) / 0.12)
        elif shape == 'dagger':
            wl = wr = W * (1 - 0.2 * t) * taper((t - 0.5) / 0.5)
        elif shape == 'leaf':
            wl = wr = W * (0.78 + 0.34 * bump(t, 0.66, 0.5)) * taper((t - 0.78) / 0.22)
        elif shape == 'rapier':
            wl = wr = W * (1 - 0.45 * t) * taper((t - 0.9) / 0.1)
        elif shape == 'wood':
            wl = wr = W * (1 - 0.1 * t) * taper((t - 0.9) / 0.1) ** 0.6
        elif shape == 'saber':
            w = W * (1 - 0.12 * t)
            u = max(0.0, (t - 0.8) / 0.2)
            wl = w * (1 - 0.35 * u)
            wr = w * (1 - 0.35 * u) - 2 * w * (1 - 0.35 * u) * (u ** 1.6) * 0.98
        elif shape == 'goblin':
            wl = W * (0.8 + 0.3 * t) - W * 0.32 * bump(t, 0.4, 0.06)
            wr = W * (0.8 + 0.45 * t) - W * 0.4 * (bump(t, 0.28, 0.05) + bump(t, 0.52, 0.05) + bump(t, 0.7, 0.04))
            u = max(0.0, (t - 0.82) / 0.18)
            wr = wr * (1 - u) - wl * u * 0.55
            wl = wl * (1 - 0.45 * u)
        elif shape == 'wave':
            a = 0.24 * W * math.sin(2 * math.pi * t * 3.5) * bump(t, 0.5, 0.42)
            cx += a
            wl = wr = W * (0.95 - 0.2 * t) * taper((t - 0.86) / 0.14)
        elif shape == 'bolt':
            # a lightning bolt: the middle zigzags with sharp corners, the width stays
            cx += W * 0.5 * tri(min(t, 0.86) * 2.6 + 0.25) * min(1.0, t / 0.12)
            wl = wr = W * (1.0 - 0.22 * t) * taper((t - 0.86) / 0.14)
        elif shape == 'breaker':
            w = W * (1 - 0.12 * t)
            wl = w
            tooth = 0.0
            if 0.1 < t < 0.72:
                ph = ((t - 0.1) / 0.124) % 1.0
                tooth = 0.75 * W if ph < 0.55 else 0.0
            wr = w + tooth
            k = taper((t - 0.84) / 0.16)
            wl *= k
            wr = wr * k
        elif shape == 'exec':
            u = max(0.0, (t - 0.9) / 0.1)
            wl = wr = W * (1 + 0.08 * t) * (1 - u ** 3.5) ** (1 / 3.5)
        elif shape == 'great':
            if t < 0.08:
                w = W * 0.62
            elif t < 0.11:
                w = W * (0.62 + 0.6 * (t - 0.08) / 0.03)
            elif t < 0.13:
                w = W * (1.22 - 0.22 * (t - 0.11) / 0.02)
            else:
                w = W * (1 - 0.1 * t)
            wl = wr = w * taper((t - 0.87) / 0.13)
        elif shape == 'slab':
            w = W * (1 + 0.04 * t)
            u = max(0.0, (t - 0.86) / 0.14)
            wl = w * (1 - 0.1 * u)
            wr = w - 1.9 * w * u ** 1.2
        elif shape == 'twin':
            wl = wr = W * (1 - 0.04 * t)
        elif shape == 'crystal':
            pts = [(0, 0.62), (0.12, 1.0), (0.5, 0.78), (0.76, 1.12), (1.0, 0.0)]
            for (ta, wa), (tb, wb) in zip(pts, pts[1:]):
                if ta <= t <= tb:
                    wl = wr = W * lerp(wa, wb, (t - ta) / (tb - ta))
                    break
        elif shape == 'flame':
            w = W * (0.95 - 0.15 * t)
            e = bump(t, 0.5, 0.46)
            wl = w * (1 + 0.3 * e * math.sin(2 * math.pi * t * 3.2))
            wr = w * (1 + 0.3 * e * math.sin(2 * math.pi * t * 3.2 + math.pi))
            k = taper((t - 0.8) / 0.2)
            wl *= k
            wr *= k
        elif shape == 'serpent':
            cx += 0.42 * W * math.sin(2 * math.pi * t * 1.6) * bump(t, 0.5, 0.5)
            wl = wr = W * (1 - 0.3 * t) * taper((t - 0.82) / 0.18)
        elif shape == 'spiked':
            w = W * (1 - 0.08 * t)
            hooks = 0.0
            for c in (0.3, 0.52, 0.72):
                ph = (t - (c - 0.07)) / 0.07
                if 0 <= ph <= 1:
                    hooks = max(hooks, 0.55 * W * ph ** 1.5)
            wl = (w + hooks) * taper((t - 0.86) / 0.14)
            wr = (w + hooks) * taper((t - 0.86) / 0.14)
        elif shape == 'demon':
            w = W * (1 - 0.1 * t)
            hooks = 0.0
            for c in (0.22, 0.42, 0.62):
                ph = (t - (c - 0.1)) / 0.1
                if 0 <= ph <= 1:
                    hooks = max(hooks, 0.42 * W * ph ** 2)
            k = taper((t - 0.8) / 0.2)
            wl = (w + hooks) * k
            wr = (w + hooks * 0.6) * k
        elif shape == 'elegant':
            wl = wr = W * (0.9 + 0.2 * bump(t, 0.08, 0.08) - 0.25 * t + 0.12 * bump(t, 0.72, 0.16)) * \
                taper((t - 0.8) / 0.2)
        else:
            raise ValueError(shape)
        s.append((y, cx, wl, wr))
    if shape == 'twin':
        y1, cx1, wl1, wr1 = s[-1]
        tip = [(cx1 - wl1 * 0.3, y1 - 18), (cx1, y1 + 12), (cx1 + wr1 * 0.3, y1 - 18)]
    return s, tip


def blade(dr, shape, W, L, y0, mat, edge=None, fuller=0.0, bend=0.0, runes=None, hole=False, glow=None,
          inlay=None):
    """A blade with a lit left face, a ridge, a fuller, bevelled edges and a glint."""
    st = dr.st
    samples, tip = blade_profile(shape, W, L, y0, bend)
    left, right = ribbon(samples)
    tip = tip or []
    outline = left + tip + right[::-1]
    path = poly(outline)
    # the ridge: the middle, nearer the back on single-edged blades
    if shape in ('saber', 'slab', 'goblin'):
        ridge = [(lerp(l[0], r[0], 0.38), l[1]) for l, r in zip(left, right)]
    else:
        ridge = [(lerp(l[0], r[0], 0.5), l[1]) for l, r in zip(left, right)]
    if shape == 'twin':
        ridge = ridge[:-1] + [tip[1]]
    facet = poly(left + tip[:1] + ridge[::-1]) if tip else poly(left + ridge[::-1])
    det = []
    n = len(left)
    edge = edge or mat['light']
    # edges: a bright bevel on both sides
    bl = band(left, ridge, 0.2)
    br = band(right, ridge, 0.2)
    det.append(path_el(poly(br), fill=mix(mat['base'], edge, 0.55)))
    det.append(path_el(poly(bl), fill=mix(mat['light'], '#FFFFFF', 0.5)))
    # the right face darkens toward the edge
    det.append(path_el(poly(band(right, ridge, 0.48)[:]), fill=mat['shadow'], extra=' opacity="0.35"'))
    if fuller > 0:
        i0, i1 = int(n * 0.04), int(n * fuller)
        fl = [(x - W * 0.16, y) for x, y in ridge[i0:i1]]
        fr = [(x + W * 0.16, y) for x, y in ridge[i0:i1]]
        fpath = smooth(fl + fr[::-1])
        det.append(path_el(fpath, fill=mat['shadow'], extra=' opacity="0.75"'))
        det.append(path_el(poly(fr, closed=False), stroke=mix(mat['light'], '#FFFFFF', 0.4), sw=st.inner * 0.7))
    if inlay:
        i0, i1 = int(n * 0.06), int(n * 0.34)
        il = [(x - W * 0.2, y) for x, y in ridge[i0:i1]]
        ir = [(x + W * 0.2, y) for x, y in ridge[i0:i1]]
        det.append(path_el(smooth(il + ir[::-1]), fill=inlay, extra=' opacity="0.9"'))
    if runes:
        det.extend(runes_on(ridge, n, W, runes, st))
    if hole:
        hx, hy = ridge[int(n * 0.88)]
        det.append(path_el(circle(hx, hy, W * 0.28), fill=mat['line']))
    # the ridge line
    det.append(path_el(poly(ridge[:-1] if not tip else ridge, closed=False), stroke=mat['line'],
                       sw=st.inner * 0.55, extra=' opacity="0.45"'))
    dr.part(path, mat, details=det, facet=facet, shade=False)
    # glints on the lit edge
    gx, gy = left[int(n * 0.72)]
    dr.raw(glint(gx + W * 0.35, gy, 4.2 * st.unit, alpha=0.95))
    return path, left, right, ridge


def runes_on(ridge, n, W, colour, st):
    out = []
    for k, t in enumerate((0.14, 0.24, 0.34, 0.44, 0.54)):
        x, y = ridge[int(n * t)]
        r = W * 0.22
        shapes = [poly([(x, y - r * 1.4), (x + r, y), (x, y + r * 1.4), (x - r, y)]),
                  poly([(x - r, y - r), (x + r, y - r), (x, y + r * 1.2)]),
                  circle(x, y, r * 0.8)]
        out.append(path_el(shapes[k % 3], fill=colour, stroke=line_of(colour, 0.45), sw=st.inner * 0.45))
    return out


# ---------------------------------------------------------------- hilts

def sym(right):
    """A closed outline from its right half (points from the top middle, around, to the bottom middle)."""
    left = [(-x, y) for x, y in right[::-1]]
    return right + left


def guard(dr, kind, gy, gw, gh, mat, gemc=None, cut='round', boss=True):
    st = dr.st
    h = gh / 2
    if kind == 'bar':
        dr.part(rrect(-gw, gy - h, gw, gy + h, h * 0.9), mat)
        for sx in (-1, 1):
            dr.part(circle(sx * gw, gy, h * 1.25), mat)
    elif kind == 'cross':
        dr.part(rrect(-gw, gy - h, gw, gy + h, h * 0.6), mat)
    elif kind == 'block':
        dr.part(poly([(-gw, gy - h), (gw, gy - h), (gw * 0.86, gy + h), (-gw * 0.86, gy + h)]), mat)
        dr.part(rrect(-gw * 0.5, gy - h * 1.5, gw * 0.5, gy + h * 1.3, h * 0.5), mat)
    elif kind == 'curl':
        r = [(0, gy - h), (gw * 0.55, gy - h * 0.9), (gw * 0.92, gy - h * 2.1), (gw * 1.12, gy - h * 3.4),
             (gw * 1.28, gy - h * 2.4), (gw * 1.14, gy - h * 0.4), (gw * 0.7, gy + h * 1.05), (0, gy + h * 1.1)]
        dr.part(smooth(sym(r)), mat)
    elif kind == 'down':
        r = [(0, gy - h), (gw * 0.5, gy - h * 0.5), (gw * 0.95, gy + h * 1.6), (gw * 0.78, gy + h * 2.4),
             (gw * 0.42, gy + h * 1.05), (0, gy + h)]
        dr.part(poly(sym(r)), mat)
        for sx in (-1, 1):
            dr.part(circle(sx * gw * 0.92, gy + h * 2.4, h * 1.15), mat)
    elif kind == 'wing':
        r = [(0, gy - h * 1.2), (gw * 0.3, gy - h * 1.6), (gw * 0.75, gy - h * 3.6), (gw * 1.12, gy - h * 6.2),
             (gw * 1.2, gy - h * 4.0), (gw * 1.0, gy - h * 3.0), (gw * 1.08, gy - h * 1.7), (gw * 0.82, gy - h * 1.2),
             (gw * 0.86, gy + h * 0.2), (gw * 0.55, gy + h * 0.2), (gw * 0.5, gy + h * 1.2), (0, gy + h * 1.2)]
        path = poly(sym(r))
        fe = []
        for sx in (-1, 1):
            for a, b in (((0.45, -1.4), (0.95, -4.2)), ((0.45, -0.6), (0.92, -2.2))):
                fe.append(path_el(poly([(sx * gw * a[0], gy + h * a[1]), (sx * gw * b[0], gy + h * b[1])],
                                       closed=False), stroke=mat['shadow'], sw=st.inner * 0.8))
        dr.part(path, mat, details=fe)
    elif kind == 'crescent':
        r = [(0, gy + h * 0.2), (gw * 0.5, gy - h * 0.1), (gw * 0.95, gy - h * 1.4), (gw * 1.05, gy - h * 3.2),
             (gw * 1.3, gy - h * 1.5), (gw * 1.0, gy + h * 0.9), (gw * 0.5, gy + h * 1.6), (0, gy + h * 1.7)]
        dr.part(smooth(sym(r)), mat)
    elif kind == 'disc':
        dr.part(ellipse(0, gy, gw, h * 1.15), mat)
        dr.part(ellipse(0, gy - h * 0.2, gw * 0.55, h * 0.6), mat, shade=False)
    elif kind == 'cup':
        dr.part(ellipse(0, gy + h * 0.4, gw * 0.75, h * 1.6), mat)
        dr.part(rrect(-gw, gy - h * 0.55, gw, gy + h * 0.55, h * 0.5), mat)
        for sx in (-1, 1):
            dr.part(circle(sx * gw, gy, h * 0.9), mat)
    elif kind == 'horns':
        horn = cbez((gw * 0.5, gy - h * 0.9), (gw * 1.05, gy - h * 1.2), (gw * 1.15, gy - h * 3.0),
                    (gw * 0.78, gy - h * 5.4), 10)
        back = cbez((gw * 0.78, gy - h * 5.4), (gw * 1.55, gy - h * 3.6), (gw * 1.5, gy + h * 0.2),
                    (gw * 0.9, gy + h * 1.1), 10)
        r = [(0, gy - h * 0.9)] + horn + back[1:] + [(gw * 0.4, gy + h * 1.4), (0, gy + h * 1.5)]
        dr.part(poly(sym(r)), mat)
    elif kind == 'bat':
        r = [(0, gy - h), (gw * 0.4, gy - h * 1.6), (gw * 0.85, gy - h * 4.2), (gw * 1.15, gy - h * 5.4),
             (gw * 1.2, gy - h * 2.4), (gw * 1.0, gy - h * 2.6), (gw * 0.98, gy - h * 0.6), (gw * 0.72, gy - h * 1.0),
             (gw * 0.62, gy + h * 0.9), (0, gy + h * 1.1)]
        dr.part(poly(sym(r)), mat)
    elif kind == 'spikes':
        r = [(0, gy - h), (gw * 0.42, gy - h), (gw * 0.62, gy - h * 3.2), (gw * 0.74, gy - h), (gw * 0.86, gy - h),
             (gw * 1.12, gy - h * 2.6), (gw * 1.08, gy + h * 0.4), (gw * 0.8, gy + h * 1.1), (0, gy + h * 1.1)]
        dr.part(poly(sym(r)), mat)
    elif kind == 'star':
        pts = []
        for i in range(16):
            a = math.pi * i / 8 - math.pi / 2
            rr = gw if i % 2 == 0 else gw * 0.42
            if i % 4 == 2:
                rr = gw * 0.7
            pts.append((rr * math.cos(a), gy + rr * math.sin(a) * 0.85))
        dr.part(poly(pts), mat)
    elif kind == 'skull':
        dr.part(rrect(-gw, gy - h * 0.6, gw, gy + h * 0.6, h * 0.5), mat)
        for sx in (-1, 1):
            dr.part(poly([(sx * gw * 0.7, gy - h * 0.5), (sx * gw * 1.15, gy - h * 2.0), (sx * gw * 1.0, gy + h * 0.6)]),
                    mat)
        skull(dr, 0, gy - h * 0.1, h * 1.7, M['bone'])
        return
    elif kind == 'fang':
        r = [(0, gy - h), (gw * 0.6, gy - h * 0.8), (gw * 1.05, gy + h * 0.2), (gw * 1.2, gy + h * 2.6),
             (gw * 0.82, gy + h * 1.0), (gw * 0.4, gy + h * 1.2), (0, gy + h * 1.2)]
        dr.part(smooth(sym(r)), mat)
    else:
        raise ValueError(kind)
    if boss:
        if gemc:
            dr.part(circle(0, gy, h * 1.55), mat)
            gem(dr, 0, gy, h * 1.1, gemc, cut)
        else:
            dr.part(poly([(0, gy - h * 1.3), (h * 1.1, gy), (0, gy + h * 1.3), (-h * 1.1, gy)]), mat)


def skull(dr, cx, cy, r, mat):
    head = smooth([(cx, cy - r), (cx + r * 0.85, cy - r * 0.55), (cx + r * 0.8, cy + r * 0.35),
                   (cx + r * 0.4, cy + r * 0.55), (cx + r * 0.35, cy + r * 0.95), (cx - r * 0.35, cy + r * 0.95),
                   (cx - r * 0.4, cy + r * 0.55), (cx - r * 0.8, cy + r * 0.35), (cx - r * 0.85, cy - r * 0.55)])
    eyes = [path_el(ellipse(cx + sx * r * 0.36, cy + r * 0.05, r * 0.24, r * 0.28), fill=mat['line'])
            for sx in (-1, 1)]
    eyes.append(path_el(poly([(cx, cy + r * 0.35), (cx + r * 0.1, cy + r * 0.55), (cx - r * 0.1, cy + r * 0.55)]),
                        fill=mat['line']))
    dr.part(head, mat, details=eyes)


def grip(dr, y0, y1, w, mat, wrap=True):
    st = dr.st
    det = []
    if wrap:
        y = y0 + 3.2
        step = max(4.5, w * 1.1)
        while y < y1 + step:
            det.append(path_el(poly([(-w - 1, y), (w + 1, y - step * 0.55)], closed=False), stroke=mat['line'],
                               sw=st.inner * 0.7, extra=' opacity="0.7"'))
            y += step
    else:
        det.append(path_el(poly([(-w * 0.3, y0 + 3), (-w * 0.2, y1 - 3)], closed=False), stroke=mat['shadow'],
                           sw=st.inner * 0.6))
    dr.part(rrect(-w, y0, w, y1, w * 0.5), mat, details=det)


def pommel(dr, kind, y, r, mat, gemc=None):
    """y: the top of the pommel (where the grip ends)."""
    if kind == 'ball':
        dr.part(circle(0, y + r * 0.85, r), mat)
        dr.raw(glint(-r * 0.35, y + r * 0.5, 2.4 * dr.st.unit, alpha=0.9))
    elif kind == 'disc':
        dr.part(ellipse(0, y + r * 0.75, r * 1.25, r * 0.8), mat)
    elif kind == 'diamond':
        dr.part(poly([(0, y - r * 0.2), (r * 0.95, y + r * 0.8), (0, y + r * 2.0), (-r * 0.95, y + r * 0.8)]), mat)
    elif kind == 'spike':
        dr.part(poly([(-r * 0.9, y), (r * 0.9, y), (r * 0.55, y + r * 0.9), (0, y + r * 2.1), (-r * 0.55, y + r * 0.9)]),
                mat)
    elif kind == 'cap':
        dr.part(rrect(-r, y, r, y + r * 1.2, r * 0.4), mat)
    elif kind == 'crown':
        dr.part(poly([(-r, y), (r, y), (r * 1.1, y + r * 1.6), (r * 0.45, y + r * 1.0), (0, y + r * 1.9),
                      (-r * 0.45, y + r * 1.0), (-r * 1.1, y + r * 1.6)]), mat)
    elif kind == 'skull':
        skull(dr, 0, y + r * 0.95, r * 1.05, M['bone'])
        return
    elif kind == 'fang':
        dr.part(smooth([(-r * 0.8, y), (r * 0.8, y), (r * 0.6, y + r), (r * 0.1, y + r * 2.3), (-r * 0.5, y + r * 1.2)]),
                mat)
    else:
        raise ValueError(kind)
    if gemc:
        gem(dr, 0, y + r * 0.85, r * 0.55, gemc, 'round')


# ---------------------------------------------------------------- swords

BOTTOM = 188.0


def build_sword(dr, w):
    blade_mat = M[w['blade_mat']]
    fit = M[w['fit']]
    pr = w.get('pr', 5.5)
    gl = w.get('gl', 28)
    gh = w.get('gh', 7)
    gw = w.get('gw', 18)
    top_pommel = BOTTOM - pr * 1.75
    if w.get('pommel') in ('spike', 'diamond', 'crown', 'fang'):
        top_pommel = BOTTOM - pr * 2.05
    gy1 = top_pommel + 1
    gy0 = gy1 - gl
    gy = gy0 - gh * 0.35
    grip(dr, gy0, gy1, w.get('gripw', 4.2), M[w['wrap']], wrap=w['wrap'] not in ('wood', 'palewood', 'darkwood'))
    pommel(dr, w.get('pommel', 'ball'), top_pommel - 1, pr, fit, w.get('pgem'))
    bl = w.get('bl', 120)
    blade(dr, w['blade'], w.get('bw', 7), bl, gy + 1, blade_mat, fuller=w.get('fuller', 0.0),
          bend=w.get('bend', 0.0), runes=w.get('runes'), hole=w.get('hole', False), inlay=w.get('inlay'))
    guard(dr, w.get('guard', 'bar'), gy, gw, gh, fit, w.get('gem'), w.get('cut', 'round'),
          boss=w.get('boss', True))
    return (0.0, (gy0 + gy1) / 2)


# ---------------------------------------------------------------- output

BUILDERS = {}


def build(w, style, icon=False):
    pic = Pic()
    dr = Drawing(pic, style)
    dr.icon = icon
    pivot = BUILDERS[w['kind']](dr, w)
    return pic, dr, pivot


def aura(dr, colour, std, alpha):
    f = dr.pic.blur(std)
    dr.under('<g filter="%s" opacity="%s">%s</g>' % (f, fmt2(alpha), dr.silhouette(colour, 2 * dr.st.outer + std)))


HELD_H = 193.0


def held_svg(w):
    style = Style(outer=2.0, inner=1.5, band_dark=2.2, band_light=1.6, unit=1.0)
    pic, dr, (px, py) = build(w, style)
    if w.get('aura'):
        aura(dr, w['aura'], 2.2, 0.75)
    x0, y0, x1, y1 = bbox(dr.shapes)
    margin = 4 + (5 if w.get('aura') else 0)  # the outline, and room for a glow
    half = max(abs(x0), abs(x1)) + margin
    W = max(52.0, math.ceil(half) * 2)
    # a head reaching above the usual height makes the picture a little taller; the grip stays the pivot
    top = max(0, math.ceil(margin - y0))
    H = HELD_H + top
    if y1 > HELD_H - 2:
        print('warning: %s reaches %.1f at the bottom' % (w['id'], y1))
    pic.add('<g transform="translate(%s,%s)">%s</g>' % (fmt(W / 2), fmt(top), dr.svg_body()))
    extra = ' data-units="175" data-pivot="%s %s"' % (fmt(W / 2 + px), fmt(py + top))
    return pic.svg(W, H, extra)


ICON_HAFT = {'axe': 92, 'hammer': 92, 'mace': 90, 'spear': 72, 'trident': 72, 'halberd': 84, 'scythe': 100}
ICON_WIDEN = 1.15  # icons draw the weapon a little stouter than the held one


def icon_transform(w):
    """Scale and placement of the weapon on the diagonal of the 100x100 icon."""
    style = Style(outer=2, inner=2, band_dark=2, band_light=2)
    _, dr, _ = build(w, style, icon=True)
    pts = []
    c = math.sqrt(0.5)
    for p in dr.shapes:
        for _, qs in p:
            for x, y in qs:
                x *= ICON_WIDEN
                pts.append((x * c - y * c, x * c + y * c))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    span = max(max(xs) - min(xs), max(ys) - min(ys))
    s = min(84.0 / span, w.get('icon_max', 0.9))
    cx = (max(xs) + min(xs)) / 2
    cy = (max(ys) + min(ys)) / 2
    return s, cx, cy


def backplate(pic, tier):
    t = TIERS[tier]
    inner, rim = t['plate']
    ring = t.get('ring', rim)
    out = []
    fill = pic.radial([(0, lighten(inner, 0.35)), (0.55, inner), (1, mix(inner, rim, 0.6))], cx=0.42, cy=0.4, r=0.62)
    if t['shape'] == 'round':
        shape = circle(50, 50, 44)
    else:
        k = 45.5
        shape = poly([(50, 50 - k), (50 + k, 50), (50, 50 + k), (50 - k, 50)])
    if t['shape'] == 'burst':
        for i in range(12):
            a = math.pi * i / 6 + math.pi / 12
            r = 50 if i % 2 else 42
            da = 0.13
            ray = poly([(50, 50), (50 + r * math.cos(a - da), 50 + r * math.sin(a - da)),
                        (50 + r * math.cos(a + da), 50 + r * math.sin(a + da))])
            out.append(path_el(ray, fill='#FFE27A', extra=' opacity="0.55"'))
    out.append(path_el(shape, fill=fill, extra=' opacity="0.95"'))
    out.append(path_el(shape, stroke=ring, sw=3))
    inset = scaled(shape, 0.88, 0.88, 50, 50)
    out.append(path_el(inset, stroke=lighten(inner, 0.55), sw=1.5, extra=' opacity="0.6"'))
    return ''.join(out)


def icon_svg(w):
    s, cx, cy = icon_transform(w)
    u = 1.0 / s
    style = Style(outer=2.1 * u, inner=1.9 * u, band_dark=2.2 * u, band_light=1.6 * u, light=(-1.0, 0.0), unit=u)
    pic, dr, _ = build(w, style, icon=True)
    if w.get('aura'):
        aura(dr, w['aura'], 3.2 * u, 0.85)
    pic.add(backplate(pic, w['tier']))
    t = 'translate(50,50) scale(%s) translate(%s,%s) rotate(45) scale(%s,1)' % (
        fmt2(s), fmt2(-cx), fmt2(-cy), fmt2(ICON_WIDEN))
    pic.add('<g transform="translate(1.6,2.6)" opacity="0.28"><g transform="%s">%s</g></g>' % (
        t, dr.silhouette('#1A1030')))
    pic.add('<g transform="%s">%s</g>' % (t, dr.svg_body()))
    for x, y, r in w.get('sparkles', ()):
        pic.add(glint(x, y, r, alpha=0.95))
    return pic.svg(100, 100)


BUILDERS['sword'] = build_sword


# ---------------------------------------------------------------- hafted weapons

def qbez(p0, p1, p2, n=14):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]) for t in (i / n for i in range(n + 1))]


def cbez(p0, p1, p2, p3, n=18):
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def toward(pts, c, d):
    """Points moved d units toward c."""
    out = []
    for x, y in pts:
        dx, dy = c[0] - x, c[1] - y
        L = math.hypot(dx, dy) or 1
        out.append((x + dx / L * d, y + dy / L * d))
    return out


def shaft(dr, y0, y1, w, mat, wrap=None, wrap_y=(150, 178)):
    st = dr.st
    det = []
    if mat is M['wood'] or mat is M['darkwood'] or mat is M['palewood']:
        for fx, a, b in ((-0.35, 0.1, 0.45), (0.3, 0.3, 0.7), (-0.1, 0.55, 0.95)):
            ya, yb = lerp(y0, y1, a), lerp(y0, y1, b)
            det.append(path_el(poly([(w * fx, ya), (w * fx, yb)], closed=False), stroke=mat['shadow'],
                               sw=st.inner * 0.6))
    else:
        det.append(path_el(poly([(-w * 0.4, y0 + 2), (-w * 0.4, y1 - 2)], closed=False),
                           stroke=lighten(mat['light'], 0.4), sw=st.inner * 0.6, extra=' opacity="0.8"'))
    dr.part(rrect(-w, y0, w, y1, w * 0.6), mat, details=det)
    if wrap:
        grip(dr, wrap_y[0], wrap_y[1], w + 0.9, M[wrap])


def collar(dr, y, w, h, mat, gemc=None):
    dr.part(rrect(-w, y - h / 2, w, y + h / 2, h * 0.35), mat)
    if gemc:
        gem(dr, 0, y, min(w, h) * 0.42, gemc)


def butt(dr, kind, y, w, mat):
    if kind == 'cap':
        dr.part(rrect(-w, y - 7, w, y, w * 0.5), mat)
    elif kind == 'spike':
        dr.part(poly([(-w, y - 8), (w, y - 8), (w * 0.55, y - 2), (0, y + 1), (-w * 0.55, y - 2)]), mat)
    elif kind == 'ball':
        dr.part(circle(0, y - 4, w * 1.25), mat)
    elif kind == 'gem':
        dr.part(circle(0, y - 5, w * 1.5), mat)
        return


def axe_blade(reach, hy, h_top, h_bot, neck, bulge=6.0, beard=0.0, sw=3.0):
    """The right-hand blade of an axe head: outline points and its cutting edge."""
    T = (reach, hy - h_top)
    B = (reach - beard * 0.25, hy + h_bot)
    top = qbez((sw, hy - neck), (reach * 0.5, hy - neck - 1), T, 12)
    edge = cbez(T, (reach + bulge, hy - h_top * 0.45), (reach + bulge, hy + h_bot * 0.45), B, 22)
    bot = qbez(B, (reach * 0.45, hy + neck + beard), (sw, hy + neck), 12)
    return top + edge[1:] + bot[1:], edge


def axe_head(dr, hy, reach, h_top, h_bot, neck, mat, double=False, back=None, bulge=6.0, beard=0.0, notches=0,
             edge_col=None):
    st = dr.st
    sides = (1, -1) if double else (1,)
    for sx in sides:
        pts, edge = axe_blade(reach, hy, h_top, h_bot, neck, bulge, beard)
        if notches:
            cut = []
            for i, p in enumerate(edge):
                d = 0.0
                for k in range(notches):
                    c = (k + 1) / (notches + 1)
                    d = max(d, 5.0 * max(0.0, 1 - abs(i / len(edge) - c) / 0.06))
                cut.append((p[0] - d, p[1]))
            pts = pts[:13] + cut[1:] + pts[13 + len(edge) - 1:]
            edge = cut
        if sx < 0:
            pts = [(-x, y) for x, y in pts][::-1]
            edge = [(-x, y) for x, y in edge]
        inner = toward(edge, (sx * reach * 0.2, hy), min(7.0, reach * 0.24))
        bev = poly(edge + inner[::-1])
        det = [path_el(bev, fill=edge_col or mix(mat['light'], '#FFFFFF', 0.45)),
               path_el(poly(inner, closed=False), stroke=mat['line'], sw=st.inner * 0.6, extra=' opacity="0.5"')]
        dr.part(poly(pts), mat, details=det)
        gx, gy = edge[len(edge) // 3]
        dr.raw(glint(gx - sx * 3, gy + 2, 3.6 * st.unit))
    if back == 'spike':
        dr.part(poly([(-2, hy - neck * 0.9), (-reach * 0.7, hy - 1), (-reach * 0.75, hy + 1.5), (-2, hy + neck * 0.9)]),
                mat)
    elif back == 'hammer':
        dr.part(rrect(-reach * 0.5, hy - neck * 1.1, -2, hy + neck * 1.1, 2), mat)


def hammer_head(dr, hy, left, right, hh, mat, face=None, spike_left=False, top_spike=False, bands=None):
    if spike_left:
        dr.part(poly([(-4, hy - hh * 0.42), (-left, hy - 2), (-left - 2, hy + 1), (-4, hy + hh * 0.42)]), mat)
        lx = -4
    else:
        lx = -left
    if top_spike:
        dr.part(poly([(-4, hy - hh / 2 + 1), (0, hy - hh / 2 - 14), (4, hy - hh / 2 + 1)]), mat)
    det = []
    dr.part(rrect(lx, hy - hh / 2, right, hy + hh / 2, 3), mat, details=det)
    f = face or mat
    dr.part(rrect(right - 6, hy - hh / 2 - 3, right + 2, hy + hh / 2 + 3, 2.5), f)
    if not spike_left:
        dr.part(rrect(-left - 2, hy - hh / 2 - 3, -left + 6, hy + hh / 2 + 3, 2.5), f)
    if bands:
        for bx in (-4.5, 4.5):
            dr.part(rrect(bx - 2.2, hy - hh / 2 - 1.5, bx + 2.2, hy + hh / 2 + 1.5, 1.5), M[bands])


def mace_head(dr, hy, r, mat, kind='flanged', spike_mat=None):
    st = dr.st
    sm = spike_mat or mat
    if kind == 'flanged':
        # five flanges fan out behind the body: sides, upper pair and top
        for ang in (-90, -45, 0, 45, 90):
            a = math.radians(ang)
            dx, dy = math.sin(a), -math.cos(a)
            px, py = -dy, dx
            c0 = (dx * r * 0.55, hy + dy * r * 0.6)
            tip = (dx * r * 1.55, hy + dy * r * 1.5)
            wdt = r * 0.42
            pts = [(c0[0] + px * wdt, c0[1] + py * wdt), (tip[0] + px * wdt * 0.45, tip[1] + py * wdt * 0.45),
                   (tip[0] + dx * 2.5, tip[1] + dy * 2.5),
                   (tip[0] - px * wdt * 0.45, tip[1] - py * wdt * 0.45), (c0[0] - px * wdt, c0[1] - py * wdt)]
            dr.part(poly(pts), sm)
        dr.part(ellipse(0, hy, r * 0.95, r * 1.0), mat)
        dr.part(rrect(-r * 0.8, hy + r * 0.55, r * 0.8, hy + r * 1.05, 2), sm)
    elif kind == 'spiked':
        for i in range(10):
            a = 2 * math.pi * i / 10 - math.pi / 2
            ca, sa = math.cos(a), math.sin(a)
            if sa > 0.8:
                continue
            base = r * 0.8
            tipr = r * 1.55
            px, py = -sa, ca
            dr.part(poly([(ca * base + px * r * 0.3, hy + sa * base + py * r * 0.3), (ca * tipr, hy + sa * tipr),
                          (ca * base - px * r * 0.3, hy + sa * base - py * r * 0.3)]), sm)
        dr.part(circle(0, hy, r), mat, details=[path_el(circle(0, hy, r * 0.62), stroke=mat['shadow'], sw=st.inner,
                                                        extra=' opacity="0.6"')])
        dr.raw(glint(-r * 0.5, hy - r * 0.5, 3.4 * st.unit))


def spear_head(dr, y_socket, L, W, mat, shape='leaf', sock_mat=None, barbs=False, wings=None, bw_edge=None):
    """A blade rising from y_socket; a socket cone below it."""
    sm = sock_mat or mat
    if barbs:
        for sx in (-1, 1):
            pts = [(sx * W * 0.5, y_socket - 2), (sx * W * 1.9, y_socket - 14), (sx * W * 1.6, y_socket - 4),
                   (sx * W * 1.0, y_socket + 3)]
            dr.part(poly(pts), sm)
    if wings:
        style = {'stone': 'bat', 'emerald': 'bat', 'fire': 'flame'}.get(wings, 'feather')
        for sx in (-1, 1):
            wing(dr, style, sx, 2.5, y_socket + 2, W * 2.6, 26, M[wings])
    blade(dr, shape, W, L, y_socket, mat, fuller=0.0)
    dr.part(poly([(-W * 0.75, y_socket - 2), (W * 0.75, y_socket - 2), (W * 0.42, y_socket + 14),
                  (-W * 0.42, y_socket + 14)]), sm)
    dr.part(rrect(-W * 0.55, y_socket + 12, W * 0.55, y_socket + 17, 1.5), sm)


def haft(dr, w, top, grip_y=(150, 180), width=3.6):
    bottom = BOTTOM
    if dr.icon:
        # the icon shows a shorter haft so that the head reads at icon size
        bottom = min(BOTTOM, top + w.get('icon_haft', ICON_HAFT.get(w['kind'], 90)))
        grip_y = (bottom - 34, bottom - 10)
    sw = w.get('shaftw', width)
    shaft(dr, top, bottom - 3, sw, M[w['shaft']], wrap=w['wrap'], wrap_y=grip_y)
    fit = M[w['fit']]
    if w['tier'] >= 2:
        # rings along the haft: above the grip, below it, and halfway up for the finer tiers
        rings = [grip_y[0] - 3.5, grip_y[1] + 3.5]
        if w['tier'] >= 4 and not dr.icon:
            rings.append(lerp(top, grip_y[0], 0.5))
        for y in rings:
            dr.part(rrect(-sw - 1.3, y - 2, sw + 1.3, y + 2, 1.2), fit)
    butt(dr, w.get('butt', 'cap'), bottom, sw + 1.2, fit)
    return (0.0, (grip_y[0] + grip_y[1]) / 2)


def build_axe(dr, w):
    hy = w.get('hy', 40)
    h_top, h_bot = w.get('ht', 24), w.get('hb', 24)
    pivot = haft(dr, w, hy - h_top * 0.55, width=w.get('shaftw', 4.0))
    fx_behind(dr, w, hy)
    axe_head(dr, hy, w.get('reach', 30), h_top, h_bot, w.get('neck', 8), M[w['head_mat']], double=w.get('double', False),
             back=w.get('back'), bulge=w.get('bulge', 6), beard=w.get('beard', 0), notches=w.get('notches', 0),
             edge_col=w.get('edge'))
    collar(dr, hy, 6.2, w.get('neck', 8) * 2 + 6, M[w['fit']], w.get('gem'))
    collar(dr, hy + w.get('neck', 8) + 7, 5.2, 4.5, M[w['fit']])
    if w.get('top_spike'):
        dr.part(poly([(-4, hy - w.get('neck', 8) - 2), (0, hy - h_top - 10), (4, hy - w.get('neck', 8) - 2)]),
                M[w['head_mat']])
    return pivot


def build_hammer(dr, w):
    hy = w.get('hy', 34)
    hh = w.get('hh', 26)
    pivot = haft(dr, w, hy - hh / 2 + 2, width=w.get('shaftw', 4.0))
    fx_behind(dr, w, hy)
    hammer_head(dr, hy, w.get('left', 20), w.get('right', 20), hh, M[w['head_mat']], M.get(w.get('face')),
                spike_left=w.get('spike_left', False), top_spike=w.get('top_spike', False), bands=w.get('bands'))
    if w.get('gem'):
        gem(dr, 0, hy, 4.5, w['gem'], w.get('cut', 'round'))
    collar(dr, hy + hh / 2 + 4, 5.5, 5, M[w['fit']])
    return pivot


def build_mace(dr, w):
    hy = w.get('hy', 34)
    r = w.get('r', 15)
    pivot = haft(dr, w, hy, width=w.get('shaftw', 4.0))
    fx_behind(dr, w, hy)
    if w.get('wings'):
        for sx in (-1, 1):
            wing(dr, 'feather', sx, r * 0.6, hy + 2, r * 1.5, r * 1.5, M[w['wings']])
    if w.get('halo'):
        dr.part(ellipse(0, hy - r * 2.0, r * 0.95, r * 0.38), M['gold'],
                details=[path_el(ellipse(0, hy - r * 2.0, r * 0.6, r * 0.16), fill=M['gold']['line'])])
    mace_head(dr, hy, r, M[w['head_mat']], w.get('head', 'flanged'), M.get(w.get('spike_mat')))
    if w.get('gem'):
        gem(dr, 0, hy + (2 if w.get('head') == 'spiked' else 0), r * 0.38, w['gem'], w.get('cut', 'round'))
    collar(dr, hy + r * 1.05 + 3, 5.4, 5, M[w['fit']])
    return pivot


def build_spear(dr, w):
    ys = w.get('ys', 62)
    pivot = haft(dr, w, ys, grip_y=(136, 164), width=w.get('shaftw', 3.4))
    fx_behind(dr, w, ys - 25 if w.get('fx') != 'sun' else ys - 2)
    spear_head(dr, ys, w.get('hl', ys - 8), w.get('hw', 8), M[w['head_mat']], w.get('head', 'leaf'), M[w['fit']],
               barbs=w.get('barbs', False), wings=w.get('wings'))
    if w.get('gem'):
        gem(dr, 0, ys + 6, 3.2, w['gem'])
    collar(dr, ys + 22, 4.8, 4, M[w['fit']])
    return pivot


def build_trident(dr, w):
    yb = w.get('ys', 66)
    pivot = haft(dr, w, yb, grip_y=(136, 164), width=3.4)
    fx_behind(dr, w, yb - 25)
    hm = M[w['head_mat']]
    for sx in (-1, 1):
        pts = [(sx * 2, yb + 4), (sx * 14, yb - 2), (sx * 17, yb - 16), (sx * 17.5, yb - 34), (sx * 22, yb - 28),
               (sx * 17.5, yb - 46), (sx * 13.5, yb - 30), (sx * 12, yb - 12), (sx * 2, yb - 6)]
        dr.part(poly(pts if sx > 0 else pts[::-1]), hm,
                details=[path_el(poly([(sx * 15.5, yb - 14), (sx * 15.7, yb - 36)], closed=False),
                                 stroke=mix(hm['light'], '#FFFFFF', 0.5), sw=dr.st.inner * 0.8)])
    blade(dr, 'leaf', 5.5, yb - 6, yb - 2, hm)
    dr.part(rrect(-9, yb - 4, 9, yb + 6, 3), M[w['fit']])
    if w.get('gem'):
        gem(dr, 0, yb + 1, 3.6, w['gem'], 'diamond')
    collar(dr, yb + 10, 4.8, 4, M[w['fit']])
    return pivot


def build_halberd(dr, w):
    ys = w.get('ys', 46)
    pivot = haft(dr, w, ys, grip_y=(136, 164), width=3.4)
    fx_behind(dr, w, ys)
    hm = M[w['head_mat']]
    # the hook at the back and the axe blade in front
    dr.part(poly([(-2, ys + 10), (-16, ys + 4), (-24, ys - 8), (-14, ys + 12), (-2, ys + 20)]), hm)
    axe_head(dr, ys + 16, 26, 16, 20, 7, hm, bulge=5)
    spear_head(dr, ys, w.get('hl', ys - 10), 6.5, hm, 'long', M[w['fit']])
    if w.get('gem'):
        gem(dr, 0, ys + 16, 3.6, w['gem'])
    collar(dr, ys + 30, 4.8, 4, M[w['fit']])
    return pivot


def build_scythe(dr, w):
    top = 14
    pivot = haft(dr, w, top, grip_y=(140, 168), width=3.6)
    hm = M[w['head_mat']]
    reach = w.get('reach', 40)
    outer = cbez((-6, top - 6), (reach * 0.4, top - 24), (reach * 1.1, top - 10), (reach * 1.0, top + 50), 26)
    inner = cbez((reach * 1.0, top + 50), (reach * 0.84, top + 16), (reach * 0.5, top + 6), (-4, top + 14), 26)
    pts = outer + inner[1:]
    bev = poly(inner + toward(inner, (reach * 0.4, top - 6), 5)[::-1])
    spine = poly(outer[:-3] + toward(outer[:-3], (reach * 0.4, top + 10), 3.5)[::-1])
    dr.part(poly(pts), hm, details=[path_el(bev, fill=mix(hm['light'], '#FFFFFF', 0.45)),
                                    path_el(spine, fill=hm['shadow'], extra=' opacity="0.6"')])
    gx, gy = outer[8]
    dr.raw(glint(gx, gy + 5, 3.6 * dr.st.unit))
    fit = M[w['fit']]
    dr.part(poly([(-6, top - 10), (6, top - 10), (7.5, top + 4), (5, top + 15), (-5, top + 15), (-7.5, top + 4)]), fit)
    dr.part(circle(-9, top - 2, 3.2), fit)
    if w.get('gem'):
        gem(dr, 0, top + 3, 3.6, w['gem'])
    collar(dr, top + 19, 4.8, 4, M[w['fit']])
    return pivot


def wing(dr, style, sx, x0, y0, span, height, mat):
    """A wing rooted at (sx * x0, y0) reaching span out and height up, on the side sx."""
    st = dr.st
    x1 = x0 + span
    lead = qbez((x0, y0 - 3), (x0 + span * 0.35, y0 - height * 0.9), (x1, y0 - height), 10)
    det = []
    if style == 'feather':
        rest = [(x0 + span * 0.93, y0 - height * 0.6), (x0 + span * 0.8, y0 - height * 0.56),
                (x0 + span * 0.8, y0 - height * 0.22), (x0 + span * 0.6, y0 - height * 0.24),
                (x0 + span * 0.55, y0 + height * 0.12), (x0 + span * 0.32, y0 - height * 0.02),
                (x0 + span * 0.2, y0 + height * 0.22), (x0, y0 + 5)]
        for a, b in ((0.8, 0.56), (0.6, 0.24), (0.32, 0.02)):
            det.append(path_el(poly([(sx * (x0 + span * a), y0 - height * b),
                                     (sx * (x0 + span * (a - 0.28)), y0 - height * (b + 0.34))], closed=False),
                               stroke=mat['shadow'], sw=st.inner * 0.8))
        pts = lead + rest
    elif style == 'bat':
        f1 = (x0 + span * 0.96, y0 - height * 0.05)
        f2 = (x0 + span * 0.58, y0 + height * 0.18)
        rest = (qbez((x1, y0 - height), (x0 + span * 0.78, y0 - height * 0.5), f1, 8)[1:] +
                qbez(f1, (x0 + span * 0.7, y0 - height * 0.1), f2, 8)[1:] +
                qbez(f2, (x0 + span * 0.3, y0 - height * 0.05), (x0, y0 + 5), 8)[1:])
        for f in (f1, f2):
            det.append(path_el(poly([(sx * (x0 + 2), y0 - 1), (sx * f[0], f[1])], closed=False),
                               stroke=mat['line'], sw=st.inner * 0.8, extra=' opacity="0.6"'))
        pts = lead + rest
    else:  # flame
        pts = lead + [(x0 + span * 0.78, y0 - height * 0.45), (x0 + span * 0.92, y0 - height * 0.1),
                      (x0 + span * 0.55, y0 - height * 0.2), (x0 + span * 0.6, y0 + height * 0.2),
                      (x0 + span * 0.3, y0), (x0, y0 + 5)]
        det.append(path_el(smooth([(sx * (x0 + 3), y0), (sx * (x0 + span * 0.5), y0 - height * 0.55),
                                   (sx * (x0 + span * 0.7), y0 - height * 0.75), (sx * (x0 + span * 0.4), y0 - height * 0.2)]),
                           fill='#FFE38A', extra=' opacity="0.85"'))
    pts = [(sx * x, y) for x, y in pts]
    if sx < 0:
        pts = pts[::-1]
    dr.part(poly(pts), mat, details=det)


def sun(dr, cx, cy, r, mat):
    pts = []
    for i in range(24):
        a = math.pi * i / 12
        rr = r * (1.5 if i % 2 == 0 else 1.0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    dr.part(poly(pts), mat)
    dr.part(circle(cx, cy, r * 0.8), M['fire'], details=[path_el(circle(cx - r * 0.2, cy - r * 0.2, r * 0.45),
                                                                fill='#FFE38A')])


def fx_behind(dr, w, hy):
    """Effects behind a head: flames, wings of light."""
    fx = w.get('fx')
    if fx == 'sun':
        sun(dr, 0, hy - 6, 13, M['gold'])
    if fx == 'flames':
        for sx, s in ((-1, 0.8), (1, 1.0), (0, 1.15)):
            x = sx * 12
            pts = [(x - 9 * s, hy + 14), (x - 10 * s, hy - 4), (x - 4 * s, hy - 22 * s), (x - 2, hy - 12),
                   (x + 2 * s, hy - 34 * s), (x + 8 * s, hy - 10), (x + 10 * s, hy + 14)]
            dr.part(smooth(pts), M['fire'], details=[path_el(smooth([(x - 4 * s, hy + 10), (x - 2, hy - 8),
                                                                     (x + 2 * s, hy - 20 * s), (x + 5 * s, hy + 10)]),
                                                              fill='#FFE38A', extra=' opacity="0.9"')])


BUILDERS.update(axe=build_axe, hammer=build_hammer, mace=build_mace, spear=build_spear, trident=build_trident,
                halberd=build_halberd, scythe=build_scythe)


# ---------------------------------------------------------------- the catalogue

def row(n, kind, **kw):
    t = TIERS[tier_of(n)]
    w = dict(n=n, kind=kind, tier=tier_of(n), fit=t['fit'], wrap=t['wrap'], shaft=t['shaft'])
    if kind in ('sword',):
        w['blade_mat'] = t['blade']
    else:
        w['head_mat'] = t['blade']
    w.update(kw)
    return w


B, R, E, A, TZ, WH, DM, CY, OR, PK = (GEMS[k] for k in
                                      ('blue', 'ruby', 'emerald', 'amethyst', 'topaz', 'white', 'demon', 'cyan',
                                       'orange', 'pink'))
LEGEND_SPARKS = ((18, 22, 4.5), (82, 78, 3.5), (84, 30, 2.8))

WEAPONS = [
    # wood and iron
    row(0, 'sword', blade='wood', blade_mat='palewood', bw=8, bl=104, guard='cross', gw=14, gh=7, fit='darkwood',
        wrap='leather', pommel='cap', pr=5),
    row(1, 'sword', blade='dagger', bw=7.5, bl=64, guard='cross', gw=12, pommel='ball', gl=24, icon_max=1.05),
    row(2, 'sword', blade='straight', bw=7.5, bl=104, guard='bar', gw=15, pommel='disc', fuller=0.5),
    row(3, 'sword', blade='long', bw=7.5, bl=124, guard='cross', gw=19, pommel='diamond', fuller=0.66, gl=30),
    row(4, 'sword', blade='goblin', bw=8, bl=102, blade_mat='darkiron', guard='fang', gw=13, fit='bone',
        wrap='greenwrap', pommel='fang', boss=False),
    row(5, 'sword', blade='straight', bw=8.5, bl=118, guard='curl', gw=16, fit='steel', wrap='bluewrap', gem=B,
        fuller=0.6),
    row(6, 'sword', blade='rapier', bw=3.8, bl=128, guard='cup', gw=12, wrap='redwrap', pommel='ball'),
    row(7, 'sword', blade='broad', bw=8.5, bl=114, blade_mat='redsteel', guard='crescent', gw=15, fit='gold', gem=R,
        wrap='redwrap', fuller=0.55),
    # iron
    row(8, 'hammer', head_mat='darkiron', left=17, right=17, hh=24, spike_left=True, top_spike=True, face='iron'),
    row(9, 'axe', head_mat='darkiron', reach=30, ht=20, hb=28, beard=10, notches=2, back='spike', shaft='darkwood',
        wrap='greenwrap'),
    row(10, 'mace', head_mat='iron', r=13),
    row(11, 'sword', blade='broad', bw=10.5, bl=110, guard='block', gw=17, pommel='cap', fuller=0.55),
    row(12, 'sword', blade='saber', bw=7, bl=118, bend=-13, guard='bar', gw=13, fit='bronze', wrap='redwrap'),
    row(13, 'axe', head_mat='iron', double=True, reach=26, ht=22, hb=22, top_spike=True),
    row(14, 'hammer', head_mat='stone', left=23, right=23, hh=32, hy=36, bands='darkiron', gem=E, face='stone'),
    row(15, 'spear', head_mat='darkiron', head='leaf', hw=8.5, barbs=True, wrap='greenwrap'),
    # steel
    row(16, 'hammer', head_mat='steel', left=19, right=19, hh=26, bands='bronze', top_spike=True),
    row(17, 'mace', head_mat='steel', head='spiked', r=15),
    row(18, 'spear', head_mat='steel', head='long', hw=7.5, gem=B),
    row(19, 'scythe', head_mat='steel', reach=42),
    row(20, 'sword', blade='saber', bw=7.5, bl=122, bend=-14, guard='disc', gw=11, gem=B, runes='#9FF0FF',
        aura='#7FD8FF'),
    row(21, 'sword', blade='serpent', bw=7.5, bl=120, blade_mat='venom', guard='fang', gw=14, gem=E,
        wrap='greenwrap', cut='drop'),
    row(22, 'spear', head_mat='sky', head='leaf', hw=9, gem=B, aura='#7FD8FF'),
    row(23, 'sword', blade='long', bw=8.5, bl=128, guard='curl', gw=19, pommel='diamond', fuller=0.66, gl=32),
    # bronze
    row(24, 'sword', blade='broad', bw=9.5, bl=120, blade_mat='darkiron', guard='skull', gw=17, wrap='blackwrap',
        pommel='skull', fuller=0.5),
    row(25, 'spear', head_mat='bronze', head='leaf', hw=9, barbs=True, shaft='palewood', wrap='greenwrap', gem=E),
    row(26, 'axe', head_mat='steel', double=True, reach=32, ht=28, hb=28, gem=R, top_spike=True),
    row(27, 'sword', blade='straight', bw=9, bl=120, guard='crescent', gw=16, gem=R, pommel='crown', inlay='#FFD24A',
        fuller=0.0),
    row(28, 'sword', blade='breaker', bw=7, bl=112, guard='curl', gw=17, pommel='diamond'),
    row(29, 'spear', head_mat='steel', head='leaf', hw=8, wings='stone', gem=A),
    row(30, 'sword', blade='broad', bw=10, bl=118, guard='bar', gw=17, gem=E, inlay='#F4B870'),
    row(31, 'sword', blade='long', bw=8.5, bl=128, guard='curl', gw=20, fit='gold', gem=A, pommel='crown',
        fuller=0.62),
    # silver
    row(32, 'sword', blade='long', bw=8.5, bl=136, guard='down', gw=20, fuller=0.6, gl=32, gem=B),
    row(33, 'trident', head_mat='silver', gem=B),
    row(34, 'sword', blade='exec', bw=10, bl=124, hole=True, fuller=0.72, guard='cross', gw=15, wrap='blackwrap', pommel='disc'),
    row(35, 'sword', blade='twin', bw=9, bl=118, guard='spikes', gw=17, gem=B),
    row(36, 'sword', blade='great', bw=10.5, bl=136, guard='block', gw=20, wrap='leather', gl=32, inlay='#46B3FF'),
    row(37, 'halberd', head_mat='silver', gem=E, wrap='tealwrap', aura='#8FF0E0'),
    row(38, 'sword', blade='rapier', bw=4.2, bl=132, guard='cup', gw=13, gem=A, runes='#D9B8FF'),
    row(39, 'axe', head_mat='ember', reach=31, ht=26, hb=26, back='spike', fx='flames', gem=R, edge='#FFD26A'),
    # gold
    row(40, 'sword', blade='bolt', bw=9, bl=124, blade_mat='paleg', guard='spikes', gw=17, gem=B, aura='#FFF27A'),
    row(41, 'sword', blade='spiked', bw=8, bl=126, guard='wing', gw=18, gem=B, runes='#FFD24A'),
    row(42, 'spear', head_mat='ice', head='leaf', hw=9.5, gem=CY, aura='#9FF6FF'),
    row(43, 'sword', blade='slab', bw=11, bl=124, blade_mat='darkiron', guard='horns', gw=15, gem=R, inlay='#FF4F6D'),
    row(44, 'spear', head_mat='blackm', head='leaf', hw=8.5, barbs=True, shaft='blackm', gem=A, aura='#B46BFF'),
    row(45, 'axe', head_mat='silver', reach=33, ht=24, hb=30, notches=3, back='spike', gem=R, wrap='redwrap',
        beard=6),
    row(46, 'mace', head_mat='gold', spike_mat='silver', r=14, gem=WH, aura='#FFF4B0'),
    row(47, 'spear', head_mat='gold', head='leaf', hw=10, gem=R, fx='sun'),
    # crystal
    row(48, 'spear', head_mat='crystal', head='leaf', hw=9, wings='feather', gem=B, aura='#BFF6FF'),
    row(49, 'sword', blade='flame', bw=8.5, bl=126, blade_mat='ruby', guard='horns', gw=14, gem=R, aura='#FF6F8A'),
    row(50, 'spear', head_mat='crystal', head='crystal', hw=10, wings='gold', gem=WH, aura='#FFF4B0'),
    row(51, 'sword', blade='demon', bw=8.5, bl=126, blade_mat='blackm', guard='bat', gw=15, gem=E, pommel='skull',
        runes='#3BE08C', aura='#3BE08C'),
    row(52, 'axe', head_mat='crystal', double=True, reach=32, ht=26, hb=30, notches=1, gem=R, aura='#9FF0FF'),
    row(53, 'sword', blade='broad', bw=10, bl=128, guard='down', gw=19, gem=B, aura='#9FF0FF', fuller=0.6),
    row(54, 'sword', blade='elegant', bw=8.5, bl=132, blade_mat='ice', guard='wing', gw=18, gem=WH, aura='#FFF7B0'),
    row(55, 'mace', head_mat='crystal', head='spiked', spike_mat='silver', r=15, gem=B, aura='#9FF0FF'),
    # arcane
    row(56, 'axe', head_mat='jade', reach=34, ht=28, hb=28, back='hammer', gem=E, aura='#9BE06B'),
    row(57, 'sword', blade='long', bw=9.5, bl=134, blade_mat='paleg', guard='wing', gw=19, gem=WH, aura='#FFE27A',
        runes='#FFFFFF'),
    row(58, 'spear', head_mat='voidm', head='wave', hw=9, barbs=True, gem=A, aura='#B46BFF'),
    row(59, 'axe', head_mat='blackm', double=True, reach=33, ht=28, hb=28, gem=R, edge='#FF7A8A', aura='#C04AFF',
        top_spike=True),
    row(60, 'sword', blade='straight', bw=9.5, bl=128, blade_mat='silver', guard='curl', gw=18, gem=B,
        pommel='crown', inlay='#46B3FF', runes='#46B3FF', aura='#8FD3FF'),
    row(61, 'sword', blade='slab', bw=13, bl=138, blade_mat='steel', guard='block', gw=19, gem=R, runes='#A855F0',
        aura='#B46BFF', gl=32),
    # the demon king's sword
    row(62, 'sword', blade='demon', bw=10, bl=134, guard='horns', gw=17, gem=DM, cut='diamond', pommel='fang',
        runes='#FF4F6D', aura='#FF2A3A'),
    # legends
    row(63, 'axe', head_mat='gold', double=True, reach=34, ht=30, hb=30, edge='#FF9A6A', gem=R, aura='#FF8A4A',
        top_spike=True, sparkles=LEGEND_SPARKS),
    row(64, 'spear', head_mat='radiant', head='leaf', hw=10, wings='emerald', gem=E, aura='#7FF0B0',
        sparkles=LEGEND_SPARKS),
    row(65, 'sword', blade='elegant', bw=9.5, bl=136, guard='star', gw=17, gem=WH, cut='diamond', aura='#FFE98A',
        sparkles=LEGEND_SPARKS),
    row(66, 'axe', head_mat='jade', reach=34, ht=30, hb=26, back='spike', top_spike=True, gem=E, aura='#7FF0C8',
        sparkles=LEGEND_SPARKS),
    row(67, 'spear', head_mat='fire', head='flame', hw=9.5, wings='fire', fx='flames', gem=OR, aura='#FF9A3A',
        sparkles=LEGEND_SPARKS),
    row(68, 'spear', head_mat='abyss', head='leaf', hw=10, barbs=True, shaft='abyss', gem=CY, aura='#6A8CFF',
        sparkles=LEGEND_SPARKS),
    row(69, 'sword', blade='crystal', bw=10, bl=132, blade_mat='abyss', guard='crescent', gw=16, gem=A,
        runes='#9FF6FF', aura='#B46BFF', sparkles=LEGEND_SPARKS),
    row(70, 'mace', head_mat='radiant', spike_mat='gold', r=14, wings='feather', halo=True, hy=42, gem=B, aura='#BFE8FF', sparkles=LEGEND_SPARKS),
    row(71, 'sword', blade='great', bw=11, bl=138, guard='wing', gw=20, gem=PK, cut='diamond', inlay='#FF7FB8',
        aura='#FF7FD0', sparkles=LEGEND_SPARKS, gl=32),
]
assert [w['n'] for w in WEAPONS] == list(range(72))


# ---------------------------------------------------------------- recipes

RECIPE_TINT = '#7E6450'  # the dull brown every material of a broken weapon leans to
RECIPE_TAIL = [231, 229, 227, 233, 235, 237, 239, 241, 243]


def dulled(mat, t=0.55):
    return material(mix(mat['base'], RECIPE_TINT, t))


def recipe_plate(pic, tier):
    """The tier's plate, faded and without its rays: the recipe is not the weapon yet."""
    t = TIERS[tier]
    inner, rim = (mix(c, '#8C7A66', 0.55) for c in t['plate'])
    fill = pic.radial([(0, lighten(inner, 0.3)), (0.6, inner), (1, mix(inner, rim, 0.6))], cx=0.42, cy=0.4, r=0.62)
    shape = circle(50, 50, 44) if t['shape'] == 'round' else poly([(50, 4.5), (95.5, 50), (50, 95.5), (4.5, 50)])
    out = [path_el(shape, fill=fill, extra=' opacity="0.95"'), path_el(shape, stroke=rim, sw=3)]
    out.append(path_el(scaled(shape, 0.88, 0.88, 50, 50), stroke=lighten(inner, 0.45), sw=1.5,
                       extra=' stroke-dasharray="3 3" opacity="0.7"'))
    return ''.join(out)


def break_line(c, jag, n=14, half=80.0):
    """Points across the weapon's diagonal through c, zigzagging along the weapon by jag."""
    k = math.sqrt(0.5)
    pts = []
    for i in range(n + 1):
        t = -half + 2 * half * i / n
        off = jag * (1 if i % 2 else -1) * (0.6 if i % 4 == 1 else 1.0)
        pts.append((c[0] + t * k + off * k, c[1] + t * k - off * k))
    return pts


def recipe_svg(w):
    """The weapon snapped across the middle, its metal dulled: what a chest holds before the forge mends it."""
    w = dict(w)
    for key in ('aura', 'sparkles', 'fx', 'halo', 'runes', 'inlay'):
        w.pop(key, None)
    for key in ('gem', 'pgem'):
        if w.get(key):
            w[key] = mix(w[key], RECIPE_TINT, 0.6)
    saved = dict(M)
    M.update({k: dulled(v) for k, v in saved.items()})
    try:
        s, cx, cy = icon_transform(w)
        u = 1.0 / s
        style = Style(outer=2.1 * u, inner=1.9 * u, band_dark=2.2 * u, band_light=1.6 * u, light=(-1.0, 0.0), unit=u)
        pic, dr, _ = build(w, style, icon=True)
    finally:
        M.clear()
        M.update(saved)
    pic.add(recipe_plate(pic, w['tier']))
    t = 'translate(50,50) scale(%s) translate(%s,%s) rotate(45) scale(%s,1)' % (
        fmt2(s), fmt2(-cx), fmt2(-cy), fmt2(ICON_WIDEN))
    body = '<g transform="translate(1.6,2.6)" opacity="0.28"><g transform="%s">%s</g></g><g transform="%s">%s</g>' % (
        t, dr.silhouette('#1A1030'), t, dr.svg_body())
    # The break lies a little toward the tip; the tip's piece is pushed off along the weapon and turned.
    k = math.sqrt(0.5)
    c = (52.0, 48.0)
    edge = break_line(c, 2.2)
    far = 150.0
    tip_side = edge + [(edge[-1][0] + far * k, edge[-1][1] - far * k), (edge[0][0] + far * k, edge[0][1] - far * k)]
    grip_side = edge + [(edge[-1][0] - far * k, edge[-1][1] + far * k), (edge[0][0] - far * k, edge[0][1] + far * k)]
    tip_clip = pic.clip(poly(tip_side))
    grip_clip = pic.clip(poly(grip_side))
    # The cut faces get the weapon's outline: the zigzag stroked inside the weapon's silhouette.
    sil = pic.uid('c')
    pic.defs.append('<clipPath id="%s">%s</clipPath>' % (
        sil, ''.join('<use href="%s" transform="%s"/>' % (r, t) for r in dr.refs)))
    crack = '<g clip-path="url(#%s)">%s</g>' % (sil, path_el(poly(edge, closed=False), stroke='#2E2018', sw=1.7))
    pic.add('<g clip-path="%s">%s%s</g>' % (grip_clip, body, crack))
    pic.add('<g transform="translate(%s,%s) rotate(12,%s,%s)"><g clip-path="%s">%s%s</g></g>' % (
        fmt2(5.5 * k + 1.0), fmt2(-5.5 * k + 1.0), fmt2(c[0]), fmt2(c[1]), tip_clip, body, crack))
    # Two chips broken off the edge.
    for (x, y, r, a) in ((c[0] + 5.5, c[1] + 6.5, 2.0, 20), (c[0] - 4.0, c[1] - 6.0, 1.6, -35)):
        chip = rotated(poly([(x - r, y), (x, y - r * 0.8), (x + r * 1.1, y + r * 0.2), (x - r * 0.2, y + r)]), a, x, y)
        pic.add(path_el(chip, fill=mix('#9DB2C4', RECIPE_TINT, 0.55), stroke='#3A2A1E', sw=0.8))
    return pic.svg(100, 100)


def recipe_name(n):
    return 'weapon_%d' % (6 + 2 * n if n < 62 else RECIPE_TAIL[n - 63])


def icon_name(n):
    tail = [204, 232, 230, 228, 234, 236, 238, 240, 242, 244]
    return 'weapon_%d' % (7 + 2 * n if n < 62 else tail[n - 62])


def held_name(n):
    """Weapons 63 and 65 hold each other's pictures."""
    shown = {63: 65, 65: 63}.get(n, n)
    return 'weapon/%03d' % shown


def main():
    os.makedirs(os.path.join(OUT, 'weapon'), exist_ok=True)
    for w in WEAPONS:
        w['id'] = str(w['n'])
        with open(os.path.join(OUT, icon_name(w['n']) + '.svg'), 'w') as f:
            f.write(icon_svg(w))
        with open(os.path.join(OUT, held_name(w['n']) + '.svg'), 'w') as f:
            f.write(held_svg(w))
        if 1 <= w['n'] <= 71 and w['n'] != 62:
            with open(os.path.join(OUT, recipe_name(w['n']) + '.svg'), 'w') as f:
                f.write(recipe_svg(w))
    print('wrote %d weapons and their recipes' % len(WEAPONS))


if __name__ == '__main__':
    main()
