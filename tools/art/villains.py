#!/usr/bin/env python3
"""Writes the story's villains and figures: the demon king Chaos (and his second form), Lilith, Mammon, Ares (demon
and man), the fire demon, an orc, the ent and Aron's wolf, and the boss and summon rigs that share their looks.

Run by hand after changing a look: `python3 tools/art/villains.py` (from the repository root).

The people among them are built like the party (person.py, head.py), with headgear and extras of their own
drawn here; the giants are about 2.4 rig units tall (420 viewBox units). Like every figure they face right.
boss_king is Chaos; boss_devil's skins mammon, lilith and ares are the villains' drawings, and its sin is the pet
Sin grown to a boss. Every skin file is complete.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Layer, capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of, \
    smooth_closed, smooth_open  # noqa: E402
import person  # noqa: E402
from person import Build, outfit  # noqa: E402
import head as hd  # noqa: E402
import figures  # noqa: E402
import rigkit as rk  # noqa: E402

WRITER = 'villains.py'


# ---------------------------------------------------------------- shapes

def tapered(centre, w0, w1, tension=0.7):
    """A closed outline around a centre line, w0 wide at its start and w1 at its end (a horn, a flame, a tail)."""
    n = len(centre)
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        a = centre[max(0, i - 1)]
        b = centre[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth_closed(left + list(reversed(right)), tension)


def curve(p0, p1, p2, n=7):
    """Points along a quadratic curve."""
    out = []
    for i in range(n):
        t = i / (n - 1)
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


def horn(L, base, ctrl, tip, w, c='#3A2A34', tip_c='#E8D8C8', rings=True):
    """A thick horn along a curve, light at its tip, with growth rings."""
    cl = curve(base, ctrl, tip, 9)
    d = tapered(cl, w, w * 0.12)
    L.shape(d, c, style='cel', sw=3.2)
    tipd = tapered(cl[5:], w * 0.42, w * 0.1)
    L.fill(tipd, tip_c, 0.9)
    if rings:
        for i in (2, 3, 4):
            (x, y), (x2, y2) = cl[i], cl[i + 1]
            dx, dy = x2 - x, y2 - y
            dd = math.hypot(dx, dy) or 1
            nx, ny = -dy / dd, dx / dd
            ww = (w + (w * 0.12 - w) * i / 8) / 2
            L.line('M%s L%s' % (pts((x + nx * ww * 0.9, y + ny * ww * 0.9)), pts((x - nx * ww * 0.9, y - ny * ww * 0.9))),
                   outline_of(c), 1.6, 0.6)
    L.line(smooth_open([(x + 0, y - 0) for x, y in cl[1:6]]), light_of(c, 0.45), 2.2, 0.6)


def flame_tongue(L, base, h, w, lean, cols=('#FF5A1E', '#FF9F2E', '#FFE27A')):
    """One tongue of fire rising from base, leaning as it goes, in three nested tones."""
    x, y = base
    for k, c in enumerate(cols):
        s = 1 - 0.3 * k
        cl = curve((x, y), (x + lean * 0.3 * h, y - h * 0.55 * s), (x + lean * h * s, y - h * s), 7)
        d = tapered(cl, w * s, 1.0)
        if k == 0:
            L.shape(d, c, style='flat', sw=2.4, outline='#A8240E')
        else:
            L.fill(d, c)


def glow_eyes(L, pts_, c='#FF3A2A', r=(7, 4)):
    for x, y in pts_:
        rk.glow(L, x, y, r[0] * 2.4, r[1] * 3, c, 0.7)
        L.fill(ellipse_d(x, y, r[0], r[1]), c)
        L.fill(ellipse_d(x - r[0] * 0.2, y - r[1] * 0.1, r[0] * 0.55, r[1] * 0.45), '#FFF0C8')


# ---------------------------------------------------------------- headgear of the villains (head-local units)

def hg_chaos(o):
    metal = o.get('metal', '#2E2838')
    trim = o.get('trim_c', '#B0182A')
    eyes_c = o.get('eye_glow', '#FF3A2A')

    def back(L, o):
        horn(L, (-28, -38), (-70, -70), (-64, -128), 22, '#2A2028', '#D8C8B8')
        # the crown's back spikes
        for x, h in ((-40, 26), (-24, 34)):
            L.shape(poly_d([(x - 7, -50), (x - 2, -50 - h), (x + 6, -50)]), trim, style='cel', sw=2.6)

    def front(L, o):
        d = smooth_closed([(62, -6), (56, -40), (30, -62), (-2, -68), (-34, -60), (-56, -36), (-62, 4), (-56, 36), (-34, 56),
                           (2, 64), (40, 56), (62, 34)], 0.85)
        L.shape(d, metal, style='metal', sw=4)
        # a crimson crest ridge and cheek plates
        L.line(smooth_open([(-6, -66), (4, -38), (8, -12)]), trim, 5)
        L.shape(smooth_closed([(-30, 20), (-4, 16), (6, 40), (-8, 56), (-32, 48)], 0.6), mix(metal, '#000000', 0.15), style='metal', sw=3)
        # the visor's slit, burning eyes inside
        L.shape(smooth_closed([(6, -8), (34, -14), (64, -10), (64, 14), (34, 10), (6, 12)], 0.5), '#0A0610', sw=3, outline='#05030A')
        glow_eyes(L, [(24, 1), (50, 0)], eyes_c, (8, 3.6))
        # fangs of the jaw guard
        L.shape(smooth_closed([(14, 20), (62, 18), (58, 40), (40, 54), (16, 48)], 0.5), mix(metal, '#000000', 0.1), style='metal', sw=3)
        for x in (26, 38, 50):
            L.shape(poly_d([(x - 4, 22), (x, 34), (x + 4, 22)]), '#E8D8C8', sw=1.6)
        # the spiked crown
        band = smooth_closed([(-40, -44), (0, -58), (44, -48), (46, -38), (0, -46), (-40, -32)], 0.6)
        L.shape(band, trim, style='metal', sw=3)
        for x, h in ((-14, 30), (8, 40), (30, 30)):
            L.shape(poly_d([(x - 8, -48), (x, -48 - h), (x + 8, -48)]), trim, style='metal', sw=2.6)
        L.shape(poly_d([(6, -60), (12, -50), (6, -42), (0, -50)]), '#FFD24A', sw=2)
        L.shine(-20, -40, 10, 4, -30, 0.6)
        horn(L, (22, -40), (70, -62), (74, -118), 24, '#2E2430', '#E8D8C8')
    return dict(hair='none', back=back, front=front, ear=False, eyes=False)


def hg_chaos_2(o):
    base = hg_chaos(dict(o, metal='#2E2838', trim_c='#E0203A', eye_glow='#FF6A2A'))
    front0, back0 = base['front'], base['back']

    def back(L, o):
        rk.glow(L, 0, -40, 110, 90, '#FF3A2A', 0.35)
        for i, (x, lean, h) in enumerate(((-60, -0.5, 70), (-30, -0.2, 90), (0, 0.1, 100), (30, 0.4, 80))):
            flame_tongue(L, (x, -40), h, 30, lean)
        back0(L, o)
        horn(L, (-38, -20), (-96, -30), (-110, -80), 16, '#1E1622', '#FF9A6A')

    def front(L, o):
        front0(L, o)
        horn(L, (30, -24), (90, -30), (104, -76), 16, '#241C2A', '#FF9A6A')
        # glowing cracks in the helm
        for d in ('M-40,-10 L-26,0 L-32,14', 'M-10,40 L-2,30 L10,36', 'M-48,24 L-36,30'):
            L.line(d, '#FF5A2A', 3.2)
            L.line(d, '#FFD27A', 1.2)
    return dict(base, back=back, front=front)


def hg_lilith(o):
    def back(L, o):
        horn(L, (-22, -44), (-44, -74), (-78, -80), 12, '#3A1030', '#FF9AD0', rings=False)

    def front(L, o):
        # a tiara with a dark gem
        L.shape(smooth_closed([(-30, -42), (0, -54), (38, -46), (40, -38), (0, -46), (-30, -34)], 0.6), '#FFD24A', style='metal', sw=2.6)
        L.shape(poly_d([(4, -66), (12, -52), (4, -42), (-4, -52)]), '#B0306A', sw=2)
        L.shine(2, -56, 1.5, 2.5, 0, 0.9)
        horn(L, (16, -46), (30, -86), (0, -104), 14, '#4A1440', '#FF9AD0', rings=False)
    return dict(hair='full', back=back, front=front, look='narrow')


def hg_mammon(o):
    def back(L, o):
        horn(L, (-30, -36), (-58, -48), (-60, -78), 16, '#6A3A1A', '#FFE7A0')

    def front(L, o):
        # a heavy gold crown set with coins and a ruby
        d = poly_d([(-40, -34), (-44, -72), (-24, -56), (-8, -86), (8, -58), (28, -84), (40, -54), (48, -70), (48, -34), (4, -26)])
        L.shape(d, '#FFD24A', style='metal', sw=3.2)
        L.shape(smooth_closed([(-42, -40), (4, -32), (50, -40), (50, -28), (4, -20), (-42, -28)], 0.5), '#E8A92A', style='metal', sw=2.6)
        for x in (-24, 0, 26):
            L.shape(circle_d(x, -31, 5), '#FFF0A0', style='metal', sw=1.6)
        L.shape(poly_d([(6, -66), (14, -54), (6, -44), (-2, -54)]), '#FF4F6D', sw=2)
        for x, y in ((-44, -72), (-8, -86), (28, -84), (48, -70)):
            L.shape(circle_d(x, y, 4), '#FFF4B0', sw=1.4)
        L.shine(-26, -52, 2, 8, 10, 0.8)
        horn(L, (26, -34), (62, -40), (66, -72), 17, '#7A4420', '#FFE7A0')
        # a greedy grin with a gold tooth
        L.shape('M%s Q%s %s Q%s %s Z' % (pts((14, 30)), pts((34, 36)), pts((54, 26)), pts((36, 52)), pts((14, 30))), '#5A1A2A', outline='#3A0A1A', sw=2.2)
        L.fill('M%s Q%s %s L%s Q%s %s Z' % (pts((17, 31)), pts((34, 36)), pts((51, 28)), pts((49, 33)), pts((34, 40)), pts((18, 35))), '#FFFFFF')
        L.shape('M%s h6 v6 h-6 Z' % pts((36, 33)), '#FFD24A', style='metal', sw=1.2)
    return dict(hair='full', back=back, front=front, look='angry')


def hg_ares(o):
    metal = o.get('metal', '#7A0E14')

    def back(L, o):
        # a plume of dark fire sweeping back
        for i, (x, lean, h) in enumerate(((-40, -1.4, 80), (-20, -1.1, 96), (0, -0.8, 84))):
            flame_tongue(L, (x, -58), h, 26, lean, ('#6A0A14', '#B8182A', '#FF5A3A'))
        horn(L, (-30, -40), (-72, -46), (-86, -92), 16, '#1E1014', '#D8B8A8')

    def front(L, o):
        d = smooth_closed([(62, -4), (58, -40), (32, -62), (0, -66), (-32, -60), (-56, -36), (-60, 4), (-54, 36), (-32, 54),
                           (0, 60), (40, 56), (62, 34)], 0.85)
        L.shape(d, metal, style='metal', sw=4)
        L.shape(smooth_closed([(4, -6), (32, -12), (62, -8), (62, 16), (32, 12), (4, 14)], 0.5), '#100408', sw=3, outline='#080204')
        glow_eyes(L, [(22, 3), (48, 2)], '#FFB040', (7, 3.2))
        L.line(smooth_open([(-2, -64), (2, -30), (0, -6)]), '#1E0A0E', 4)
        for k in range(3):
            L.line('M%s l0,10' % pts((18 + k * 14, 26)), '#1E0A0E', 3)
        L.shape(smooth_closed([(-26, -8), (-8, -10), (-2, 20), (-14, 34), (-30, 22)], 0.7), mix(metal, '#000000', 0.2), style='metal', sw=3)
        L.shine(-18, -42, 11, 4, -30, 0.6)
        horn(L, (20, -44), (60, -52), (72, -100), 18, '#24121A', '#D8B8A8')
    return dict(hair='none', back=back, front=front, ear=False, eyes=False)


def hg_fire(o):
    def back(L, o):
        rk.glow(L, 0, -30, 110, 100, '#FF7A2E', 0.45)
        for x, lean, h, w in ((-64, -0.7, 80, 34), (-40, -0.5, 110, 40), (-12, -0.2, 130, 44), (16, 0.1, 110, 40), (40, 0.4, 80, 32)):
            flame_tongue(L, (x, -20), h, w, lean)

    def front(L, o):
        horn(L, (18, -40), (54, -70), (40, -108), 18, '#2A1410', '#FFE27A')
        # magma cracks on the face
        for d in ('M-44,-8 L-30,4 L-36,20', 'M-20,34 L-8,28 L0,40', 'M-6,-36 L4,-24'):
            L.line(d, '#FF7A2E', 3.4)
            L.line(d, '#FFE27A', 1.3)
        glow_eyes(L, [(14, 8), (40, 7)], '#FFE27A', (8, 5))
        L.shape('M%s Q%s %s Q%s %s Z' % (pts((16, 28)), pts((34, 34)), pts((54, 26)), pts((36, 48)), pts((16, 28))), '#FF9F2E', outline='#6A1A0A', sw=2.2)
        for x in (24, 36, 46):
            L.shape(poly_d([(x - 3, 29), (x, 36), (x + 3, 29)]), '#2A1410', sw=1)
    return dict(hair='none', back=back, front=front, ear=False, eyes=False)


def hg_orc(o):
    c = o.get('metal', '#8A929C')

    def back(L, o):
        horn(L, (-34, -40), (-64, -50), (-70, -84), 13, '#E8DCC0', '#FFFFFF', rings=True)

    def front(L, o):
        hd._helmet_dome(L, c, top=-62, brim=-16)
        L.shape(smooth_closed([(-34, -20), (14, -24), (58, -18), (58, -8), (12, -12), (-36, -8)], 0.5), '#5A4A3A', sw=3)
        for k in range(4):
            L.shape(circle_d(-22 + k * 18, -14, 2.4), '#D8DEE6', stroke=False)
        L.shape(poly_d([(42, -16), (50, -16), (52, 6), (46, 10)]), c, style='metal', sw=2.4)
        L.shine(-14, -44, 10, 4, -28, 0.85)
        horn(L, (20, -46), (48, -60), (52, -92), 14, '#F4EAD2', '#FFFFFF')
    return dict(hair='bangs', back=back, front=front, ear=True, look='angry')


# ---------------------------------------------------------------- body extras

def plate_cracks(color='#FF5A2A'):
    def draw(L, b, o):
        hx, hy = b.hip
        h = b.half
        t = b.torso_top
        for d in ('M%s L%s L%s' % (pts((hx - h * 0.4, t + 20)), pts((hx - h * 0.1, t + 36)), pts((hx - h * 0.3, t + 52))),
                  'M%s L%s L%s' % (pts((hx + h * 0.5, hy - 40)), pts((hx + h * 0.2, hy - 28)), pts((hx + h * 0.4, hy - 14)))):
            L.line(d, color, 3.6)
            L.line(d, '#FFD27A', 1.3)
    return draw


def skull_buckle(L, b, o):
    hx, hy = b.hip
    bx, by = hx + b.half * 0.6, hy - 8
    L.shape(smooth_closed([(bx - 9, by + 4), (bx - 10, by - 6), (bx, by - 12), (bx + 10, by - 6), (bx + 9, by + 4), (bx, by + 8)], 0.7),
            '#E8D8C8', sw=2.2)
    for ex in (-4, 4):
        L.fill(circle_d(bx + ex, by - 3, 2.6), '#FF3A2A')


def belly_gold(L, b, o):
    """Mammon's coin-stuffed sash and chains of gold across the belly."""
    hx, hy = b.hip
    h = b.half
    t = b.torso_top
    for k in range(2):
        y = t + 30 + k * 22
        L.line('M%s Q%s %s' % (pts((hx - h * 0.9, y)), pts((hx + h * 0.1, y + 16)), pts((hx + h * 1.1, y - 4))), '#B8861E', 5)
        L.line('M%s Q%s %s' % (pts((hx - h * 0.9, y)), pts((hx + h * 0.1, y + 16)), pts((hx + h * 1.1, y - 4))), '#FFD24A', 2.6)
    L.shape(circle_d(hx + h * 0.35, t + 62, 9), '#FFD24A', style='metal', sw=2.2)
    L.fill(circle_d(hx + h * 0.35, t + 62, 4), '#46B3FF')


def bark_body(L, b, o):
    """The ent's trunk: bark furrows, a knot, a face."""
    hx, hy = b.hip
    h = b.half
    t = b.torso_top
    for k in range(5):
        x = hx - h * 0.8 + k * h * 0.4
        L.line(smooth_open([(x, t + 10), (x + 4, t + 40), (x - 2, hy - 10)]), shadow_of(o['top'], 0.35), 2.2, 0.7)
    L.shape(ellipse_d(hx - h * 0.45, hy - 30, 8, 12), shadow_of(o['top'], 0.25), sw=2.2)
    L.fill(ellipse_d(hx - h * 0.45, hy - 30, 3, 6), shadow_of(o['top'], 0.45))


# ---------------------------------------------------------------- held things (drawn in the front hand, pointing down at rest)

def gold_sack(L, o, hx, hy, b):
    k = b.limb
    cx, cy = hx + 6 * k, hy + 30 * k
    L.shape(smooth_closed([(cx - 22 * k, cy - 10 * k), (cx - 8 * k, cy - 22 * k), (cx + 10 * k, cy - 22 * k), (cx + 24 * k, cy - 8 * k),
                           (cx + 26 * k, cy + 14 * k), (cx + 10 * k, cy + 26 * k), (cx - 14 * k, cy + 24 * k), (cx - 26 * k, cy + 10 * k)], 0.85),
            '#C8A070', sw=3)
    L.line('M%s Q%s %s' % (pts((cx - 10 * k, cy - 18 * k)), pts((cx, cy - 12 * k)), pts((cx + 10 * k, cy - 18 * k))), '#7A4A26', 3)
    for x, y in ((-8, -24), (4, -28), (14, -22)):
        L.shape(ellipse_d(cx + x * k, cy + y * k, 6 * k, 4 * k), '#FFD24A', style='metal', sw=1.8)
    L.shape(circle_d(cx + 4 * k, cy + 4 * k, 7 * k), '#FFD24A', style='metal', sw=2)
    L.line('M%s l0,%s' % (pts((cx + 4 * k, cy)), fmt(8 * k)), '#B8861E', 1.6)
    L.shine(cx - 12 * k, cy - 8 * k, 4 * k, 2 * k, -30, 0.7)


def scepter(L, o, hx, hy, b):
    k = b.limb
    L.shape(capsule(hx, hy - 24 * k, 3.2 * k, hx + 6 * k, hy + 70 * k, 3.2 * k), '#2A0A2A', sw=2.6)
    tx, ty = hx + 7 * k, hy + 74 * k
    L.shape(rk.heart_d(tx, ty + 6 * k, 10 * k), '#FFD24A', style='metal', sw=2.4)
    L.shape(rk.heart_d(tx, ty + 6.5 * k, 6 * k), '#FF4FA0', sw=1.6)
    L.shine(tx - 3 * k, ty + 2 * k, 1.6 * k, 1.2 * k, 0, 0.9)
    L.shape(circle_d(hx, hy - 26 * k, 5 * k), '#FFD24A', style='metal', sw=2)


def fire_mace(L, o, hx, hy, b):
    k = b.limb
    L.shape(capsule(hx, hy - 10 * k, 4.5 * k, hx + 6 * k, min(hy + 56 * k, b.oy - 34 * k), 4.5 * k), '#2A1410', sw=2.8)
    cx, cy = hx + 8 * k, min(hy + 66 * k, b.oy - 26 * k)
    rk.glow(L, cx, cy, 30 * k, 30 * k, '#FF7A2E', 0.6)
    L.shape(circle_d(cx, cy, 14 * k), '#4A2420', style='metal', sw=3)
    for a in range(0, 360, 45):
        r = math.radians(a)
        L.shape(poly_d([(cx + math.cos(r - 0.3) * 12 * k, cy + math.sin(r - 0.3) * 12 * k), (cx + math.cos(r) * 22 * k, cy + math.sin(r) * 22 * k),
                        (cx + math.cos(r + 0.3) * 12 * k, cy + math.sin(r + 0.3) * 12 * k)]), '#2A1410', sw=2)
    L.line('M%s L%s L%s' % (pts((cx - 8 * k, cy - 4 * k)), pts((cx, cy + 2 * k)), pts((cx - 2 * k, cy + 8 * k))), '#FF9F2E', 2.6)


def great_sword(color='#3A1418', guard='#8B0E16', glow_c=None):
    def draw(L, o, hx, hy, b):
        k = b.limb
        L.shape(capsule(hx, hy - 16 * k, 4 * k, hx, hy + 10 * k, 4 * k), '#1E0A0E', sw=2.6)
        tip = (hx + 10 * k, b.oy - 6)
        w = 6 * k
        blade = 'M%s L%s L%s L%s L%s Z' % (pts((hx - w, hy + 14 * k)), pts((hx + w, hy + 14 * k)), pts((tip[0] + w * 0.8, tip[1] - w * 2.4)),
                                          pts(tip), pts((tip[0] - w, tip[1] - w * 2.2)))
        L.shape(blade, color, style='metal', sw=3)
        L.line('M%s L%s' % (pts((hx + 1, hy + 18 * k)), pts((tip[0] - 2, tip[1] - w * 2.6))), glow_c or '#FFFFFF', 2.2, 0.85)
        L.shape(smooth_closed([(hx - 20 * k, hy + 8 * k), (hx - 8 * k, hy + 12 * k), (hx, hy + 8 * k), (hx + 8 * k, hy + 12 * k), (hx + 20 * k, hy + 8 * k),
                               (hx + 14 * k, hy + 18 * k), (hx - 14 * k, hy + 18 * k)], 0.5), guard, style='metal', sw=2.6)
        L.shape(poly_d([(hx, hy + 10 * k), (hx + 5 * k, hy + 15 * k), (hx, hy + 20 * k), (hx - 5 * k, hy + 15 * k)]), glow_c or '#FF3A2A', sw=1.6)
        L.shape(circle_d(hx, hy - 18 * k, 5 * k), guard, style='metal', sw=2.2)
    return draw


# ---------------------------------------------------------------- builds and looks

# Giants are drawn on a bulky person's build and then scaled up as a whole (SCALE), so they keep the chibi
# proportions of the party and get a boss's heavier outline.
GIANT = dict(height=300, head=1.0, girth=1.9, limb=1.55, leg=1.05, width=300, room=96)
SCALE = 1.4

CHAOS_B = Build(**dict(GIANT, girth=2.0, limb=1.65))
CHAOS2_B = Build(**dict(GIANT, girth=2.0, limb=1.65, width=470, room=120))
CHAOS = dict(skin='#4A3A52', hair='#1A1020', eye='#FF3A2A', head=hg_chaos, metal='#3E3850', top='#2E2838', plate='#48425C', plate2='#6A6280',
             pauldron='#48425C', pauldron_style='layered', spikes='#C8203A', pauldron_gem='#FF3A2A', cape='#A0142A', cape2='#2A1E30',
             greave='#48425C', glove='#3A3448', cuff='#C8203A', pants='#2A2434', boots='#3A3448', boot_cuff='#C8203A', sole='#1A1420',
             belt='#2A1E30', buckle=None, trim='#C8203A', collar=None, emblem='#FF3A2A', weapon=great_sword('#7A7088', '#C8203A', '#FF5A4A'),
             body_extra=skull_buckle, mouth='flat')

CHAOS2 = dict(CHAOS, head=hg_chaos_2, top='#241E2E', plate='#36304A', pauldron='#36304A', cape='#7A0A1C', cape2='#FF5A2A',
              greave='#36304A', spikes='#E0203A', trim='#E0203A', cuff='#E0203A', tail='devil', tail_color='#36304A',
              body_extra=lambda L, b, o: (skull_buckle(L, b, o), plate_cracks()(L, b, o)), weapon=great_sword('#5A4A60', '#E0203A', '#FF7A3A'))

LILITH_B = Build(**dict(GIANT, height=290, head=1.05, girth=1.3, limb=1.15, leg=1.12, width=400))
LILITH = dict(skin='#F6D8E8', hair='#4A1A5A', hair_style='long', eye='#FF4FA0', brow='#3A1040', head=hg_lilith, mouth='smirk',
              top='#C8307A', top2='#3A0A30', collar='high', trim='#FFD24A', plate='#8A1A5A', plate2='#D8408A', pauldron='#8A1A5A',
              pauldron_style='wing', pauldron_gem='#FF4FA0', skirt='#B0306A', skirt_len=44, weapon=scepter, belt='#2A0A2A', buckle='#FFD24A', pants='#3A0A30', boots='#2A0A2A',
              glove='#2A0A2A', cuff='#FFD24A', sleeve='#B0306A', cape='#2A0A2A', cape2='#FF4FA0', tail='devil', tail_color='#4A1440',
              emblem='#FF4FA0', emblem_kind='heart')

MAMMON_B = Build(**dict(GIANT, height=296, head=1.0, girth=2.5, limb=1.7, leg=0.9, width=320))
MAMMON = dict(skin='#8A62B8', hair='#2A1A3A', hair_style='short', beard='#2A1A3A', brow='#1E1028', eye='#FFD24A', jaw=1.5,
              head=hg_mammon, mouth='flat', top='#FFC83A', top_style='robe', top2='#7A1A2A', collar='fur', hem_len=20,
              trim='#7A1A2A', sleeve='#E8A92A', sleeve_len='wide', pauldron='#FFD24A', pauldron_style='round', pauldron_gem='#FF4F6D',
              plate=None, belt='#7A1A2A', buckle='#FFD24A', pants='#5A2A6A', boots='#3A1A4A', boot_cuff='#FFD24A', glove='#8A62B8',
              cuff='#FFD24A', cape='#7A1A2A', cape2='#FFD24A', body_extra=belly_gold, bag='#C8A070', ears='pointed', weapon=gold_sack)

ARES_B = Build(**dict(GIANT, girth=1.85, limb=1.55))
ARES = dict(skin='#C8A090', hair='#3A0A10', eye='#FFB040', head=hg_ares, top='#4A0A10', plate='#8B0E16', plate2='#B8283A',
            pauldron='#8B0E16', pauldron_style='wing', spikes='#2A1014', greave='#8B0E16', glove='#3A0A10', cuff='#2A1014',
            pants='#2A0A0E', boots='#2A1014', boot_cuff='#8B0E16', sole='#120608', belt='#1E0A0E', buckle='#FFB040',
            cape='#3A0A10', cape2='#8B0E16', collar=None, emblem='#FFB040', emblem_kind='sun', weapon=great_sword('#9A8A98', '#2A1014', '#FFB040'),
            mouth='flat')

ARES_MAN_B = Build(292, girth=1.1, limb=1.04)
ARES_MAN = dict(skin='#EAC0A0', hair='#6A1A1A', hair_style='messy', eye='#C8282A', brow='#3A0A0A', mouth='flat', face='narrow',
                top='#7A2020', top2='#D8C8B0', collar='v', trim='#3A2A2A', plate='#8A8A94', pauldron='#8A8A94', pauldron_style='round',
                greave='#8A8A94', cuff='#5A4A4A', glove='#4A3A3A', belt='#3A2418', buckle='#B8C0CA', pants='#3A3030', boots='#2A2020',
                cape='#5A1418', cape2='#2A0A0A', weapon='sword', blade='#C8D0DA', mask=None)

FIRE_B = Build(**dict(GIANT, head=1.0, girth=2.2, limb=1.8, width=440, room=110))
FIRE = dict(skin='#5A2A22', hair='#2A1010', eye='#FFE27A', head=hg_fire, top='#3A1A16', plate='#4A2420', plate2='#7A3A2A',
            pauldron='#4A2420', pauldron_style='layered', spikes='#FF9F2E', greave='#4A2420', glove='#3A1A16', cuff='#FF7A2E',
            pants='#2A1410', boots='#2A1410', sole='#140806', belt='#FF7A2E', buckle='#FFE27A', collar=None, sleeve_len='short',
            sleeve='#3A1A16', body_extra=plate_cracks('#FF7A2E'), tail='devil', tail_color='#3A1A16', mouth='flat', weapon=fire_mace)

ORC_B = Build(300, head=0.96, girth=1.6, limb=1.3, leg=1.05, width=280)
ORC = dict(skin='#6E8E48', hair='#2A2A1A', hair_style='short', eye='#E0402A', brow='#2A3A1A', jaw=1.3, ears='pointed', tusks=True,
           head=hg_orc, metal='#8A929C', top='#6A4A32', sleeve_len='short', sleeve='#6E8E48', collar='fur', top2='#4A3A2A',
           pauldron='#8A929C', pauldron_style='layered', spikes='#D8DEE6', strips='#5A3E2A', cuff='#4A3A2A', glove='#4A3A2A',
           belt='#3A2A1E', buckle='#B8C0CA', pants='#4A4032', boots='#3A2A1E', weapon='axe', blade='#A8B0BA', mouth='flat')

ENT_B = Build(**dict(GIANT, height=270, head=1.15, girth=2.1, limb=1.5, leg=0.9, width=320, room=130))
ENT = dict(skin='#8A6A44', hair='#3C6E28', hair_style='none', eye='#9BE06B', brow='#4A3220', head=None, top='#7A5634',
           collar=None, belt=None, sleeve='#7A5634', glove='#5A8A3A', cuff=None, pants='#6A4A2C', boots='#5A3E24', sole='#3A2A18',
           body_extra=bark_body, mouth='flat')


def ent_head(b, o):
    """The ent's head: a great crown of leaves, a face in the bark under it."""
    L = Layer('enh')
    cx, cy = b.head_c
    s = b.head_s
    import random
    rng = random.Random(5)
    # the crown: big leafy masses, lit on the upper left
    masses = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        masses.append((cx - 6 + math.cos(a) * 60 * s, cy - 40 * s + math.sin(a) * 40 * s, rng.uniform(30, 40) * s))
    masses.append((cx - 8, cy - 46 * s, 50 * s))
    o2 = outline_of('#3C6E28')
    for x, y, r in masses:
        L.add('<path d="%s" fill="%s" stroke="%s" stroke-width="7"/>' % (circle_d(x, y, r), o2, o2))
    for x, y, r in masses:
        L.fill(circle_d(x, y, r), '#2E5A22')
    for x, y, r in masses:
        L.fill(circle_d(x - r * 0.12, y - r * 0.16, r * 0.82), '#4C8A34')
    for x, y, r in sorted(masses, key=lambda q: q[1])[:5]:
        L.fill(ellipse_d(x - r * 0.35, y - r * 0.4, r * 0.32, r * 0.18, -30), '#9BE06B', 0.7)
    for x, y in ((cx - 50 * s, cy - 60 * s), (cx + 30 * s, cy - 80 * s), (cx + 56 * s, cy - 20 * s)):
        L.shape(circle_d(x, y, 6 * s), '#FF6F8A', sw=2)
    # the face: a bark mask below the crown
    face = smooth_closed([(cx - 40 * s, cy + 4 * s), (cx - 20 * s, cy - 12 * s), (cx + 30 * s, cy - 14 * s), (cx + 50 * s, cy + 6 * s),
                          (cx + 46 * s, cy + 40 * s), (cx + 10 * s, cy + 54 * s), (cx - 30 * s, cy + 44 * s)], 0.8)
    L.shape(face, '#8A6A44', style='cel', sw=3.5)
    for ex, ew in ((cx + 6 * s, 9), (cx + 32 * s, 7)):
        L.fill(ellipse_d(ex, cy + 10 * s, ew * s, 7 * s), '#2A1A0E')
        rk.glow(L, ex, cy + 10 * s, ew * s * 2, 10 * s, '#9BE06B', 0.6)
        L.fill(ellipse_d(ex, cy + 10 * s, ew * s * 0.55, 4 * s), '#CFFF9A')
    L.line('M%s L%s' % (pts((cx - 2 * s, cy - 2 * s)), pts((cx + 16 * s, cy + 2 * s))), '#4A3220', 4)
    L.line('M%s L%s' % (pts((cx + 26 * s, cy + 2 * s)), pts((cx + 40 * s, cy - 2 * s))), '#4A3220', 4)
    L.line('M%s Q%s %s' % (pts((cx + 6 * s, cy + 34 * s)), pts((cx + 22 * s, cy + 28 * s)), pts((cx + 40 * s, cy + 34 * s))), '#3A2414', 3.4)
    L.line(smooth_open([(cx - 30 * s, cy + 20 * s), (cx - 24 * s, cy + 34 * s)]), shadow_of('#8A6A44', 0.35), 2)
    return L, b.neck


def ent_arm(b, o, front):
    """A branch for an arm, twigs and leaves for a hand."""
    L = Layer('ena' if front else 'enb')
    sx, sy = b.fsh if front else b.bsh
    c = '#7A5634' if front else mix(shadow_of('#7A5634', 0.2), '#7A5634', 0.3)
    hx, hy = sx + 4, sy + b.arm_len
    L.shape(capsule(sx, sy, b.arm_r * 1.25, hx, hy - 6, b.wrist_r * 0.95), c, sw=3.5)
    L.shape(tapered(curve((sx + 2, sy + b.arm_len * 0.35), (sx + 20, sy + b.arm_len * 0.3), (sx + 34, sy + b.arm_len * 0.1), 5), 10, 3), c, sw=2.6)
    L.shape(circle_d(sx + 36, sy + b.arm_len * 0.08, 8), '#5A9A3A' if front else '#4A7E30', sw=2.4)
    for k in range(3):
        L.line('M%s l%s,%s' % (pts((sx - 4 + k * 5, sy + 20 + k * 18)), fmt(2), fmt(16)), shadow_of(c, 0.35), 2, 0.7)
    for a, ln in ((60, 30), (100, 36), (135, 28)):
        r = math.radians(a)
        ex, ey = hx + math.cos(r) * ln, hy + math.sin(r) * ln
        L.line('M%s L%s' % (pts((hx, hy - 4)), pts((ex, ey))), outline_of(c), 9)
        L.line('M%s L%s' % (pts((hx, hy - 4)), pts((ex, ey))), c, 5)
    leaf = '#5A9A3A' if front else '#4A7E30'
    for x, y, r in ((hx - 10, hy + 8, 14), (hx + 12, hy + 10, 15), (hx, hy - 4, 13)):
        L.shape(circle_d(x, y, r), leaf, sw=3)
    extra = {'data-hand': (hx, hy)} if front else {}
    return L, (sx, sy), extra


def ent_leg(b, o, front):
    L = Layer('enl' if front else 'enm')
    px, py = b.fleg if front else b.bleg
    c = '#6A4A2C' if front else mix(shadow_of('#6A4A2C', 0.2), '#6A4A2C', 0.3)
    L.shape(capsule(px, py, b.thigh_r * 1.2, px + 2, b.oy - 14, b.shin_r * 1.3), c, sw=3.5)
    for dx, ln in ((-22, 26), (-4, 30), (16, 34)):
        d = 'M%s Q%s %s' % (pts((px + 2, b.oy - 16)), pts((px + dx * 0.5, b.oy - 4)), pts((px + dx + ln * 0.3, b.oy)))
        L.line(d, outline_of(c), 12)
        L.line(d, c, 7.5)
    return L, (px, py)


# ---------------------------------------------------------------- parts

def wings_for(kind, b):
    """(wing_back, wing_front) layers and their roots for a look's wings, or None."""
    if not kind:
        return None
    nx, ny = b.neck
    # the far wing's root sits a little higher and further in, so it shows above the near one
    root_b = (nx - b.half * 0.05, b.torso_top + 12)
    root_f = (nx - b.half * 0.55, b.torso_top + 24)
    span = b.H * 0.42
    Lb, Lf = Layer('wgb'), Layer('wgf')
    if kind == 'lilith':
        rk.bat_wing(Lb, root_b, span * 0.9, 1.15, '#3A1030', '#B0306A', back=True, fingers=4)
        rk.bat_wing(Lf, root_f, span, 0.9, '#3A1030', '#D8408A', fingers=4)
    elif kind == 'chaos':
        rk.bat_wing(Lb, root_b, span * 1.0, 1.2, '#1E1622', '#6A0A18', back=True, fingers=4)
        rk.bat_wing(Lf, root_f, span * 1.1, 0.95, '#241C2A', '#A0182A', fingers=4)
    elif kind == 'fire':
        rk.bat_wing(Lb, root_b, span * 0.78, 1.15, '#2A1410', '#C8401E', back=True)
        rk.bat_wing(Lf, root_f, span * 0.85, 0.9, '#3A1A16', '#FF7A2E')
    return (Lb, root_b), (Lf, root_f)


def aura_part(b, c, op=0.3, prefix='au'):
    L = Layer(prefix)
    rk.glow(L, b.W / 2, b.H * 0.54, b.W * 0.46, b.H * 0.42, c, op)
    return L, b.hip


def person_parts(b, o, wings=None, aura=None):
    parts = figures.parts_of(b, o)
    w = wings_for(wings, b)
    if w:
        (Lb, rb), (Lf, rf) = w
        parts.insert(1, ('wing_back', Lb, rb, {}))
        i = [p[0] for p in parts].index('body')
        parts.insert(i + 1, ('wing_front', Lf, rf, {}))
    if aura:
        L, p = aura_part(b, *aura)
        parts.insert(1, ('aura', L, p, {'data-parent': 'body'}))
    return parts


def ent_body(b, o):
    """The ent's trunk: broad at the hips, bark furrows, a knot, moss on the shoulders."""
    L = Layer('ent')
    hx, hy = b.hip
    nx, ny = b.neck
    h = b.half
    t = b.torso_top
    c = '#7A5634'
    d = smooth_closed([(nx - h * 0.7, t - 6), (nx + h * 0.7, t - 8), (hx + h * 1.15, t + 20), (hx + h * 1.05, hy - 30), (hx + h * 1.3, hy + 14),
                       (hx + h * 0.3, hy + 22), (hx - h * 0.9, hy + 18), (hx - h * 1.2, hy + 8), (hx - h * 1.0, hy - 30), (hx - h * 1.1, t + 24)], 0.75)
    L.shape(d, c, style='cel', sw=3.5)

    def inner(C):
        for k in range(6):
            x = hx - h * 0.9 + k * h * 0.36
            C.line(smooth_open([(x, t - 10), (x + 5, t + 30), (x - 3, hy - 10), (x + 2, hy + 24)]), shadow_of(c, 0.35), 2.4, 0.75)
        C.fill(poly_d([(hx + h * 0.4, t - 10), (hx + h * 1.6, t - 10), (hx + h * 1.6, hy + 30), (hx + h * 0.7, hy + 30)]), shadow_of(c, 0.22), 0.6)
        C.fill(smooth_closed([(nx - h * 0.9, t - 8), (nx + h * 0.8, t - 10), (nx + h * 0.9, t + 12), (nx + h * 0.2, t + 20), (nx - h * 0.4, t + 10),
                              (nx - h * 1.0, t + 16)], 0.8), '#5DA040')
    L.clipped(d, inner)
    L.shape(d, 'none', outline=outline_of(c), sw=3.5)
    L.shape(ellipse_d(hx - h * 0.35, hy - 26, 9, 13), shadow_of(c, 0.25), sw=2.4)
    L.fill(ellipse_d(hx - h * 0.35, hy - 26, 4, 7), '#2A1A0E')
    for x, y in ((nx - h * 0.5, t + 2), (nx + h * 0.3, t - 2)):
        L.shape(circle_d(x, y, 7), '#6CB84A', sw=2.2)
    L.shape(smooth_closed([(hx + h * 0.6, hy - 6), (hx + h * 1.0, hy - 16), (hx + h * 1.3, hy - 4), (hx + h * 1.0, hy + 4)], 0.7), '#5DA040', sw=2)
    return L, b.hip


def ent_parts(b, o):
    out = []
    L, p = person.part_shadow(b, o)
    out.append(('shadow', L, p, {}))
    L, p, x = ent_arm(b, o, False)
    out.append(('back_arm', L, p, x))
    L, p = ent_leg(b, o, False)
    out.append(('back_leg', L, p, {}))
    L, p = ent_leg(b, o, True)
    out.append(('front_leg', L, p, {}))
    L, p = ent_body(b, o)
    out.append(('body', L, p, {}))
    L, p = ent_head(b, o)
    out.append(('head', L, p, {}))
    L, p, x = ent_arm(b, o, True)
    out.append(('front_arm', L, p, x))
    return out


# ---------------------------------------------------------------- the wolf

WOLF = dict(W=520, H=390, origin=(252, 370))


def ruff_d(cx, cy, rx, ry, n, spike, a0=0.0, a1=360.0, rot=0.0):
    """A shaggy outline: an ellipse whose edge breaks into pointed tufts."""
    p = []
    for i in range(n * 2 + 1):
        a = math.radians(a0 + (a1 - a0) * i / (n * 2))
        r = 1.0 + (spike if i % 2 else 0.0)
        x, y = math.cos(a) * rx * r, math.sin(a) * ry * r
        c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        p.append((cx + x * c - y * s_, cy + x * s_ + y * c))
    return p


def wolf_parts(fur='#766A8C', dark='#4A405E', belly='#D0C8DE', eye_c='#FFC83A', prefix='w'):
    """Aron's great wolf on four legs: a deep shaggy chest, a strong neck, a big head with a long snout,
    a bushy tail. Four legs that swing in pairs."""
    ox, oy = WOLF['origin']
    bx, by = ox - 20, oy - 150
    out = [('shadow', rk.shadow_part(ox - 10, oy, 130, 13, prefix + 'sh'), (ox - 10, oy), {})]
    fur_far = mix(shadow_of(fur, 0.22), fur, 0.2)

    def paw(L, x, c, near):
        L.shape(smooth_closed([(x - 14, oy - 16), (x + 12, oy - 20), (x + 26, oy - 10), (x + 24, oy), (x - 14, oy)], 0.7),
                light_of(c, 0.08) if near else c, sw=3.4)
        for k in (8, 16):
            L.line('M%s l0,-7' % pts((x + k, oy - 1)), outline_of(c), 1.7)
        for k in (10, 18, 26):
            L.shape(poly_d([(x + k - 2, oy - 3), (x + k + 4, oy + 1), (x + k + 1, oy - 6)]), '#EDE6D8', sw=1)

    def fore(root, near, name):
        L = Layer(prefix + 'l' + name)
        rx, ry = root
        c = fur if near else fur_far
        L.shape(tapered([(rx, ry - 16), (rx + 2, ry + 20), (rx + 6, ry + 60), (rx + 4, ry + 90), (rx + 2, oy - 12)], 50, 24, 0.6), c, sw=3.6)
        L.fill(ellipse_d(rx - 6, ry + 20, 8, 22), light_of(c, 0.2), 0.5)
        paw(L, rx, c, near)
        return L

    def hind(root, near, name):
        L = Layer(prefix + 'l' + name)
        rx, ry = root
        c = fur if near else fur_far
        knee, hock = (rx + 14, ry + 52), (rx - 16, ry + 100)
        L.shape(tapered([(rx - 4, ry - 20), (rx + 8, ry + 20), knee, ((knee[0] + hock[0]) / 2, (knee[1] + hock[1]) / 2), hock,
                         (rx - 8, oy - 40), (rx - 4, oy - 12)], 70, 22, 0.6), c, sw=3.6)
        L.fill(ellipse_d(rx - 10, ry - 6, 14, 20, 20), light_of(c, 0.2), 0.45)
        paw(L, rx - 6, c, near)
        return L
    fore_r, hind_r = (bx + 78, by + 10), (bx - 78, by + 4)
    out.append(('hind_leg_far', hind((hind_r[0] + 22, hind_r[1] - 4), False, 'hf'), (hind_r[0] + 22, hind_r[1] - 4), {}))
    out.append(('fore_leg_far', fore((fore_r[0] + 22, fore_r[1] - 4), False, 'ff'), (fore_r[0] + 22, fore_r[1] - 4), {}))
    # the tail: a bushy plume curving up and back, its tip pale
    L = Layer(prefix + 'ta')
    tr = (bx - 104, by - 30)
    cl = curve(tr, (tr[0] - 70, tr[1] + 10), (tr[0] - 96, tr[1] - 70), 9)
    L.shape(tapered(cl, 34, 30, 0.8), fur, sw=3.6)
    L.shape(smooth_closed(ruff_d(cl[6][0], cl[6][1], 26, 34, 4, 0.2, 0, 360, -30), 0.6), fur, sw=3.6)
    L.fill(smooth_closed(ruff_d(cl[7][0] + 2, cl[7][1] - 6, 14, 20, 3, 0.2, 0, 360, -30), 0.6), belly, 0.9)
    L.line(smooth_open(cl[1:6]), dark, 5, 0.5)
    out.append(('tail', L, tr, {}))
    # body: the back sloping from the withers to the rump, a deep chest, a tucked belly
    L = Layer(prefix + 'bo')
    bd = smooth_closed([(bx + 96, by - 52), (bx + 40, by - 66), (bx - 40, by - 56), (bx - 98, by - 44), (bx - 118, by - 8), (bx - 104, by + 26),
                        (bx - 60, by + 34), (bx, by + 30), (bx + 60, by + 48), (bx + 104, by + 36), (bx + 122, by), (bx + 116, by - 34)], 0.85)
    L.shape(bd, fur, style='cel', sw=4)
    L.clipped(bd, lambda C: [C.fill(smooth_closed([(bx + 20, by + 24), (bx + 120, by + 6), (bx + 120, by + 60), (bx + 30, by + 60)], 0.8), belly, 0.9),
                             C.fill(smooth_closed([(bx - 110, by - 40), (bx - 40, by - 70), (bx + 50, by - 76), (bx + 30, by - 44), (bx - 50, by - 34),
                                                   (bx - 100, by - 22)], 0.8), dark, 0.85)])
    L.shape(bd, 'none', outline=outline_of(fur), sw=4)
    for k in range(5):
        x = bx - 70 + k * 30
        L.line('M%s q6,8 2,18' % pts((x, by - 40 + (k % 2) * 6)), outline_of(fur), 1.8, 0.5)
    L.fill(ellipse_d(bx - 30, by - 50, 36, 7, -6), light_of(fur, 0.4), 0.45)
    # the ruff: a shaggy collar round the neck and chest
    rf = ruff_d(bx + 104, by - 24, 44, 62, 8, 0.22, -110, 120, 0)
    L.shape(smooth_closed(rf, 0.5), light_of(fur, 0.12), sw=3.4)
    L.clipped(smooth_closed(rf, 0.5), lambda C: C.fill(ellipse_d(bx + 128, by + 10, 40, 44), belly, 0.9))
    L.shape(smooth_closed(rf, 0.5), 'none', outline=outline_of(fur), sw=3.4)
    out.append(('body', L, (bx, by), {}))
    out.append(('hind_leg', hind(hind_r, True, 'hn'), hind_r, {}))
    out.append(('fore_leg', fore(fore_r, True, 'fn'), fore_r, {}))
    # head: a round skull with cheek tufts, tall ears, a long snout to the right, amber eyes
    L = Layer(prefix + 'hd')
    hx, hy = bx + 150, by - 94
    for ex, lean, near in ((hx - 40, -12, False), (hx - 12, 2, True)):
        c = fur if near else fur_far
        L.shape(smooth_closed([(ex - 18, hy - 22), (ex + lean - 2, hy - 74), (ex + lean + 4, hy - 76), (ex + 20, hy - 24)], 0.3), c, style='cel', sw=3.6)
        L.fill(poly_d([(ex - 9, hy - 28), (ex + lean * 0.8, hy - 62), (ex + 10, hy - 28)]), '#D8A8C0', 0.8)
    cheeks = ruff_d(hx - 26, hy + 14, 36, 34, 5, 0.25, 90, 230, 0)
    L.shape(smooth_closed(cheeks + [(hx - 10, hy - 10)], 0.5), light_of(fur, 0.1), sw=3.4)
    skull = smooth_closed([(hx - 50, hy + 4), (hx - 44, hy - 26), (hx - 16, hy - 40), (hx + 16, hy - 36), (hx + 40, hy - 20), (hx + 80, hy - 10),
                           (hx + 96, hy + 2), (hx + 92, hy + 18), (hx + 60, hy + 26), (hx + 30, hy + 40), (hx - 6, hy + 44), (hx - 36, hy + 32)], 0.85)
    L.shape(skull, fur, style='cel', sw=4)
    L.clipped(skull, lambda C: [C.fill(smooth_closed([(hx + 4, hy + 18), (hx + 50, hy + 10), (hx + 96, hy + 12), (hx + 70, hy + 34), (hx + 10, hy + 50)], 0.7),
                                       belly, 0.95),
                                C.fill(smooth_closed([(hx - 40, hy - 26), (hx - 10, hy - 44), (hx + 40, hy - 30), (hx + 80, hy - 14), (hx + 40, hy - 16),
                                                      (hx - 10, hy - 20)], 0.7), dark, 0.7)])
    L.shape(skull, 'none', outline=outline_of(fur), sw=4)
    L.shape(ellipse_d(hx + 92, hy - 2, 9, 7), '#1E1620', sw=2)
    L.shine(hx + 89, hy - 4, 3, 1.6, 0, 0.9)
    rk.eye(L, hx + 22, hy - 10, 9, 8.5, eye_c, look='angry', lid='#1E1620', slit=True)
    L.line('M%s Q%s %s' % (pts((hx + 44, hy + 24)), pts((hx + 66, hy + 28)), pts((hx + 86, hy + 18))), '#1E1620', 2.6)
    for x in (58, 72):
        L.shape(poly_d([(hx + x - 3.5, hy + 24), (hx + x, hy + 35), (hx + x + 3.5, hy + 24)]), '#FFFFFF', sw=1.4)
    L.fill(ellipse_d(hx - 24, hy - 26, 14, 6, -25), light_of(fur, 0.45), 0.5)
    out.append(('head', L, (hx - 30, hy + 36), {}))
    return out


# ---------------------------------------------------------------- Sin grown to a boss

def sin_boss_parts():
    import pets
    parts = pets.sin_parts(prefix='sb')
    k = 1.9
    ox, oy = pets.SIN['origin']
    W, H = pets.SIN['W'] * k, pets.SIN['H'] * k
    nox, noy = W / 2, H - 18
    out = []
    for name, L, (px, py), extra in parts:
        G = Layer('sbg' + name[:3])
        G.group(L, 'translate(%s %s) scale(%s) translate(%s %s)' % (fmt(nox), fmt(noy), fmt(k), fmt(-ox), fmt(-oy)))
        out.append((name, G, (nox + (px - ox) * k, noy + (py - oy) * k), extra))
    return W, H, (nox, noy), out


# ---------------------------------------------------------------- files

def person_file(b, parts, comment, k=1.0):
    if k == 1.0:
        return rk.figure_file(b.W, b.H, (b.ox, b.oy), parts, WRITER, comment)
    W, H, origin, parts = scaled(b.W, b.H, (b.ox, b.oy), parts, k)
    return rk.figure_file(W, H, origin, parts, WRITER, comment)


def scaled(W, H, origin, parts, k, prefix='z'):
    """A figure's parts scaled by k about its origin, on a canvas k times larger."""
    ox, oy = origin
    W2, H2 = W * k, H * k
    nox, noy = ox * k, oy * k
    out = []
    for name, L, (px, py), extra in parts:
        G = Layer(prefix + name.replace('_', '')[:6])
        G.group(L, 'scale(%s)' % fmt(k))
        ex = {a: ((v[0] * k, v[1] * k) if isinstance(v, tuple) else v) for a, v in extra.items()}
        out.append((name, G, (px * k, py * k), ex))
    return W2, H2, (nox, noy), out


def looks():
    """Every villain file: (rig, skin) -> SVG text."""
    out = {}
    chaos = person_file(CHAOS_B, person_parts(CHAOS_B, outfit(**CHAOS)), 'Chaos, the demon king: black and crimson plate, horns, a cape.', SCALE)
    out[('npc_chaos', 'default')] = chaos
    out[('boss_king', 'default')] = chaos.replace('<!-- Chaos,', '<!-- As npc_chaos: Chaos,')
    out[('npc_chaos_2', 'default')] = person_file(CHAOS2_B, person_parts(CHAOS2_B, outfit(**CHAOS2), wings='chaos', aura=('#FF3A2A', 0.22)),
                                                  'Chaos awakened: burning horns and crown, wings, glowing cracks.', SCALE)
    lil = person_file(LILITH_B, person_parts(LILITH_B, outfit(**LILITH), wings='lilith'), 'Lilith, the devil queen, in magenta with bat wings.', SCALE)
    mam = person_file(MAMMON_B, person_parts(MAMMON_B, outfit(**MAMMON)), 'Mammon, the heavy golden demon of greed.', SCALE)
    ares = person_file(ARES_B, person_parts(ARES_B, outfit(**ARES)), 'Ares, the fallen hero, in dark red demonic plate.', SCALE)
    out[('npc_lilith', 'default')] = lil
    out[('npc_mammon', 'default')] = mam
    out[('npc_ares', 'default')] = ares
    out[('boss_devil', 'lilith')] = lil
    out[('boss_devil', 'mammon')] = mam
    out[('boss_devil', 'ares')] = ares
    W, H, origin, parts = sin_boss_parts()
    out[('boss_devil', 'sin')] = rk.figure_file(W, H, origin, parts, WRITER, 'Sin grown to a boss: the dark winged spirit.')
    out[('npc_ares_human', 'default')] = person_file(ARES_MAN_B, person_parts(ARES_MAN_B, outfit(**ARES_MAN)), 'Ares as a man.')
    summon_b = Build(300, girth=1.15, limb=1.08, width=340, room=130)
    out[('summon_ares', 'ares')] = person_file(summon_b, person_parts(summon_b, outfit(**ARES), aura=('#9FD8FF', 0.35)),
                                                  'Ares called as a summon: his demon plate at a man\'s size, in a pale glow.')
    out[('npc_fire_boss', 'default')] = person_file(FIRE_B, person_parts(FIRE_B, outfit(**FIRE), wings='fire', aura=('#FF7A2E', 0.3)),
                                                    'The fire demon: magma plates, a head of flame.', SCALE)
    out[('npc_orc', 'default')] = person_file(ORC_B, person_parts(ORC_B, outfit(**ORC)), 'An orc warrior.')
    out[('npc_ent', 'default')] = person_file(ENT_B, ent_parts(ENT_B, outfit(**ENT)), 'The ent: a walking tree.', SCALE)
    out[('npc_wolf', 'default')] = rk.figure_file(WOLF['W'], WOLF['H'], WOLF['origin'], wolf_parts(), WRITER, "Aron's great wolf.")
    return out


# The story scales these figures by their own sizes instead of the common 175 (the demon king by 410, the ent
# by 500, ...): their pictures count that many units to a rig unit, so each still shows at the size drawn here.
STORY_SIZE = {'npc_chaos': 410, 'npc_chaos_2': 470, 'npc_lilith': 470, 'npc_mammon': 470, 'npc_ares': 470,
              'npc_ares_human': 210, 'npc_fire_boss': 400, 'npc_orc': 135, 'npc_ent': 500, 'npc_wolf': 500}


def main():
    n = 0
    for (rig, skin), text in looks().items():
        if rig in STORY_SIZE:
            text = text.replace('data-units="175"', 'data-units="%d"' % STORY_SIZE[rig], 1)
        rk.write(os.path.join(rk.ART, 'characters', rig, skin + '.svg'), text)
        n += 1
    print('wrote %d pictures' % n)


if __name__ == '__main__':
    main()
