#!/usr/bin/env python3
"""Writes the battle backdrops: nine sets of four tiles (ground, front, far_1, far_2) into data/art/backdrops/.

Run by hand after changing a look: `python3 tools/art/battle_backdrops.py` (from the repository root).

Each tile repeats side by side without end, so everything wraps around the tile's width (see scenery.py). The
layers, back to front: far_2 (sky and the farthest land, opaque), far_1 (nearer hills over a transparent sky),
ground (the strip the party runs on, opaque below its top edge), front (foliage and rocks that pass in front).
The ground's path runs at PATH_Y units below its top: that is where the figures' feet go.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of, smooth_closed, \
    smooth_open  # noqa: E402
import scenery as sc  # noqa: E402
from scenery import Tile  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'data', 'art', 'backdrops')

W = 1750
SIZES = {'ground': 420, 'front': 260, 'far_1': 700, 'far_2': 1100}
# Pixels per unit: crisp near layers, soft far ones (the far layers are drawn scaled up).
RASTER = {'ground': 1.0, 'front': 1.0, 'far_1': 0.7, 'far_2': 0.5}
PATH_Y = 175          # the middle of the ground's path, below the tile's top
PATH_HALF = 58


def tile(set_no, layer, haze, k=0.0, sat=0.0, sw=3.5, soft=0.0):
    name = {'ground': 'bg_ground_%d', 'front': 'bg_front_%d', 'far_1': 'bg_far_1_%d', 'far_2': 'bg_far_2_%d'}[layer] % set_no
    return Tile(name, W, SIZES[layer], RASTER[layer], haze=haze, k=k, sat=sat, sw=sw, soft=soft, seed=set_no * 10 + len(layer))


# ---------------------------------------------------------------- shared pieces of the sets

def sky(t, top, horizon, low=None, y_h=None):
    y_h = t.H * 0.78 if y_h is None else y_h
    stops = [(0, top), (y_h / t.H, horizon)]
    if low:
        stops.append((1, low))
    g = t.vgrad_abs(0, t.H, [(o, c) for o, c in stops])
    t.raw('<rect x="-10" y="-10" width="%s" height="%s" fill="%s"/>' % (fmt(t.W + 20), fmt(t.H + 20), g))


def clouds(t, n, y0, y1, w0, w1, c='#FFFFFF', shade='#C8DCF4', extra=0.0, sw=None, hi='#FFFFFF', hi_op=0.7):
    for x in t.spread(n, 0.5):
        y = t.rng.uniform(y0, y1)
        w = t.rng.uniform(w0, w1)
        seed = t.rng.randint(0, 10 ** 6)
        t.at(x, w * 0.7, lambda xx, y=y, w=w, seed=seed: sc.cloud(t, xx, y, w, c, shade, extra, sw, seed, hi, hi_op))


def range_of_peaks(t, n, base, h0, h1, w0, w1, c, snow=None, extra=0.0, snow_k=0.3, sw=None):
    xs = t.spread(n, 0.6)
    peaks = [(x, t.rng.uniform(h0, h1), t.rng.uniform(w0, w1), t.rng.randint(0, 10 ** 6)) for x in xs]
    # the lower ones in front
    for x, h, w, seed in sorted(peaks, key=lambda q: -q[1]):
        t.at(x, w * 1.1, lambda xx, h=h, w=w, seed=seed: sc.mountain(t, xx, base, w, h, c, snow, extra, sw=sw, seed=seed,
                                                                     snow_k=snow_k))


def hill_band(t, base, bumps, waves, c, bottom=None, grad=None, sw=None):
    p = sc.profile(t, base, bumps, waves)
    bottom = t.H + 10 if bottom is None else bottom
    if grad is None:
        grad = t.vgrad_abs(min(q[1] for q in p), bottom, [(0, light_of(c, 0.12)), (0.35, c), (1, shadow_of(c, 0.2))])
    sc.band(t, p, bottom, grad, c, sw)
    return p


def rand_bumps(t, n, hw0, hw1, h0, h1):
    return [(x, t.rng.uniform(hw0, hw1), t.rng.uniform(h0, h1)) for x in t.spread(n, 0.6)]


def birds(t, n, y0, y1, c='#5A6A8A'):
    for x in t.spread(n, 0.8):
        y = t.rng.uniform(y0, y1)
        for k in range(t.rng.choice((2, 3))):
            bx, by, s = x + k * 26 + t.rng.uniform(-6, 6), y + t.rng.uniform(-14, 14), t.rng.uniform(7, 11)
            t.at(bx, 20, lambda xx, by=by, s=s: t.line('M%s q%s,%s %s,%s q%s,%s %s,%s' % (
                pts((xx - s, by)), fmt(s * 0.5), fmt(-s * 0.6), fmt(s), fmt(0), fmt(s * 0.5), fmt(-s * 0.6), fmt(s), fmt(0)), c, 2.4))


def haze_band(t, y0, y1, c, op=0.85):
    """Mist over what is drawn so far: clear at y0, thick at y1 and below."""
    g = t.vgrad_abs(y0, y1, [(0, c, 0), (1, c, op)])
    t.raw('<rect x="-10" y="%s" width="%s" height="%s" fill="%s"/>' % (fmt(y0), fmt(t.W + 20), fmt(t.H + 10 - y0), g))


def scatter(t, n, y0, y1, fn, extent=40, jitter=0.8):
    """fn(x, y, s) at n spread spots, s growing toward the bottom (nearer things are larger)."""
    spots = [(x, t.rng.uniform(y0, y1)) for x in t.spread(n, jitter)]
    for x, y in sorted(spots, key=lambda q: q[1]):
        s = 0.65 + 0.7 * (y / t.H)
        seed = t.rng.randint(0, 10 ** 6)
        t.at(x, extent * s, lambda xx, y=y, s=s, seed=seed: fn(xx, y, s, seed))


# ---------------------------------------------------------------- grounds

def ground_base(t, edge_c, top_c, mid_c, low_c, top_y=26, fringe=True):
    """The ground's body below a gently uneven top edge, darker toward the viewer."""
    p = sc.profile(t, top_y, [], [(4, 7, 0.3), (2.5, 13, 1.1), (1.5, 23, 2.0)])
    g = t.vgrad_abs(top_y - 10, t.H, [(0, top_c), (0.3, mid_c), (1, low_c)])
    sc.band(t, p, t.H + 10, g, edge_c)
    return p


def path_band(t, c, edge, y=PATH_Y, half=PATH_HALF, ruts=True):
    """The way the party runs along: a band with soft wavy edges, ruts and worn patches."""
    top = sc.profile(t, y - half, [], [(5, 5, 0.4), (3, 11, 1.7), (2, 19, 0.2)])
    bot = sc.profile(t, y + half, [], [(6, 4, 2.2), (3, 9, 0.9), (2, 17, 2.6)])
    d = 'M' + ' L'.join(pts(q) for q in top) + ' L' + ' L'.join(pts(q) for q in reversed(bot)) + ' Z'
    g = t.vgrad_abs(y - half - 6, y + half + 6, [(0, shadow_of(c, 0.16)), (0.22, c), (0.75, light_of(c, 0.1)), (1, shadow_of(c, 0.1))])
    t.raw('<path d="%s" fill="%s"/>' % (d, g))
    t.line(sc.line_d(top), edge, 3)
    t.line(sc.line_d(bot), edge, 3)
    if ruts:
        for off, a in ((-22, 0.35), (20, 0.35)):
            r = sc.profile(t, y + off, [], [(2, 3, 0.5), (1.5, 7, 1.2)])
            t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="%s" '
                  'stroke-dasharray="160 40 90 70 220 30"/>' % (sc.line_d(r), shadow_of(c, 0.2), fmt(a)))
    return top, bot


def path_specks(t, c, n=70, y=PATH_Y, half=PATH_HALF):
    for x in t.spread(n, 0.9):
        yy = y + t.rng.uniform(-half * 0.8, half * 0.8)
        r = t.rng.uniform(2, 5)
        t.at(x, 8, lambda xx, yy=yy, r=r: t.fill(ellipse_d(xx, yy, r * 1.5, r * 0.7), c, 0.5))


def edge_tufts(t, line, c, n, h0, h1, below=False):
    for x in t.spread(n, 0.8):
        y = sc.ridge_y(line, x, t.W) + (3 if not below else 6)
        h = t.rng.uniform(h0, h1)
        t.at(x, h, lambda xx, y=y, h=h: sc.tuft(t, xx, y, h, c, n=t.rng.choice((3, 4, 5)), lean=t.rng.uniform(-0.2, 0.2)))


# ---------------------------------------------------------------- the sets

def meadow(n):
    """Set 0: green meadows, round trees and a windmill on the hills, snowy blue peaks far away."""
    out = {}
    haze = '#D9F1FF'
    # far_2: sky, clouds, the far peaks and the first blue hills
    t = tile(n, 'far_2', haze, k=0.42, sat=0.35, sw=2.2, soft=0.45)
    sky(t, '#8FD3FF', '#D9F1FF', '#E6F6FF', y_h=900)
    clouds(t, 4, 110, 220, 300, 420, sw=2.2)
    clouds(t, 5, 300, 470, 150, 240, sw=1.8, extra=0.25)
    birds(t, 3, 260, 420)
    range_of_peaks(t, 6, 900, 380, 560, 230, 330, '#7F95C8', snow='#FFFFFF', extra=0.14)
    range_of_peaks(t, 7, 920, 220, 380, 170, 260, '#7F95C8', snow='#FFFFFF', extra=0.02)
    haze_band(t, 700, 960, haze, 0.55)
    hill_band(t, 900, rand_bumps(t, 6, 180, 320, 40, 110), [(8, 3, 0.5)], '#8CC6A8', sw=2.2)
    hill_band(t, 990, rand_bumps(t, 7, 150, 260, 20, 70), [(5, 5, 1.3)], '#79BC7E', sw=2.2)
    out['far_2'] = t

    # far_1: rolling hills with trees, hedges and a windmill
    t = tile(n, 'far_1', haze, k=0.2, sat=0.15, sw=2.8, soft=0.25)
    back = hill_band(t, 250, rand_bumps(t, 5, 170, 300, 90, 170), [(6, 4, 0.2)], '#7CC46A')
    for x in t.spread(9, 0.8):
        y = sc.ridge_y(back, x, W) + t.rng.uniform(4, 30)
        h = t.rng.uniform(70, 110)
        t.at(x, h * 0.5, lambda xx, y=y, h=h: sc.round_tree(t, xx, y, h, '#4FA648', '#8A5A34', extra=0.06))
    mid_bumps = rand_bumps(t, 4, 220, 380, 40, 110)
    mid = hill_band(t, 360, mid_bumps, [(8, 3, 1.0), (4, 7, 0.1)], '#6CBB52')
    wx = mid_bumps[1][0]
    t.at(wx, 80, lambda xx: windmill(t, xx, sc.ridge_y(mid, wx, W) + 8, 150))
    # hedgerows across the slope
    for x in t.spread(10, 0.8):
        y = sc.ridge_y(mid, x, W) + t.rng.uniform(30, 80)
        w = t.rng.uniform(50, 110)
        t.at(x, w, lambda xx, y=y, w=w: sc.blob(t, [(xx - w * 0.3, y, w * 0.22), (xx, y - 6, w * 0.28), (xx + w * 0.32, y, w * 0.2)],
                                                 '#4C9A40', extra=0.02))
    near = hill_band(t, 470, rand_bumps(t, 5, 200, 320, 20, 60), [(5, 6, 0.4)], '#62B24A')
    for x in t.spread(8, 0.8):
        y = sc.ridge_y(near, x, W) + t.rng.uniform(10, 60)
        h = t.rng.uniform(120, 160)
        t.at(x, h * 0.5, lambda xx, y=y, h=h: sc.round_tree(t, xx, y, h, '#4CA544', '#8A5A34'))
    for x in t.spread(9, 0.8):
        y = sc.ridge_y(near, x, W) + t.rng.uniform(70, 120)
        w = t.rng.uniform(70, 130)
        t.at(x, w, lambda xx, y=y, w=w: sc.blob(t, [(xx - w * 0.3, y, w * 0.22), (xx, y - 8, w * 0.3), (xx + w * 0.32, y, w * 0.2)],
                                                 '#4A9A3E'))
    out['far_1'] = t

    # ground
    t = tile(n, 'ground', haze)
    top = ground_base(t, '#5DBB4A', '#7DCB5C', '#5DBB4A', '#3F8F38')
    sc.patches(t, 14, 45, 105, '#9BE06B', 0.45)
    sc.patches(t, 16, 250, 400, '#3E8C3A', 0.35, 50, 120)
    sc.marks(t, 60, 40, 110, '#3E8C3A', 7)
    sc.marks(t, 70, 245, 410, '#3E8C3A', 10)
    edge_tufts(t, top, '#6CC452', 34, 12, 22)
    ptop, pbot = path_band(t, '#D9AE74', '#9C7142')
    path_specks(t, '#9C7142', 60)
    scatter(t, 22, PATH_Y - 30, PATH_Y + 40, lambda x, y, s, seed: sc.pebble(t, x, y, 5 * s, '#B9B2A6'), 12)
    edge_tufts(t, ptop, '#5DBB4A', 22, 12, 20)
    edge_tufts(t, pbot, '#56B244', 26, 16, 28, below=True)
    # the near grass: stones, tufts and flowers, larger toward the bottom
    scatter(t, 12, 40, 100, lambda x, y, s, seed: sc.tuft(t, x, y, 16 * s, '#63BE4C', n=4), 20)
    scatter(t, 7, 60, 100, lambda x, y, s, seed: sc.flower(t, x, y, 14 * s, t.rng.choice(('#FF8FB2', '#FFFFFF', '#FFE27A'))), 10)
    scatter(t, 5, 280, 400, lambda x, y, s, seed: sc.rock(t, x, y, 60 * s, 36 * s, '#A7ADB8', moss='#7CC46A', seed=seed), 50)
    scatter(t, 26, 270, 415, lambda x, y, s, seed: sc.tuft(t, x, y, 24 * s, t.rng.choice(('#5DBB4A', '#4FA642', '#6CC452')), n=5,
                                                           lean=t.rng.uniform(-0.2, 0.2)), 30)
    scatter(t, 16, 280, 410, lambda x, y, s, seed: sc.flower(t, x, y, 22 * s, t.rng.choice(('#FF8FB2', '#FFFFFF', '#FFE27A', '#B46BFF'))), 14)
    out['ground'] = t

    # front: bushes, ferns and tall grass passing in front
    t = tile(n, 'front', haze, sw=3.8)
    front_growth(t, '#3E8C3A', '#4C9E3E', flowers=('#FF4F6D', '#FFFFFF', '#FFD24A'))
    out['front'] = t
    return out


def windmill(t, x, by, h):
    """A little windmill: a stone tower, a cap and four sails."""
    w = h * 0.2
    body = poly_d([(x - w, by), (x - w * 0.6, by - h * 0.62), (x + w * 0.6, by - h * 0.62), (x + w, by)])
    t.shape(body, '#EDE3CF', style='flat')
    t.fill(poly_d([(x + w * 0.15, by), (x + w * 0.05, by - h * 0.62), (x + w * 0.6, by - h * 0.62), (x + w, by)]), '#C9BBA0', 0.8)
    t.shape(smooth_closed([(x - w * 0.8, by - h * 0.6), (x, by - h * 0.82), (x + w * 0.8, by - h * 0.6)], 0.6), '#C8574A', style='flat')
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w * 0.22, by - h * 0.22)), fmt(w * 0.44), fmt(h * 0.22), fmt(-w * 0.44)), '#8A5A34', style='flat',
            sw=2)
    hx, hy = x + w * 0.1, by - h * 0.66
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        ex, ey = hx + math.cos(r) * h * 0.5, hy + math.sin(r) * h * 0.5
        nx, ny = -math.sin(r) * h * 0.07, math.cos(r) * h * 0.07
        mx, my = hx + math.cos(r) * h * 0.12, hy + math.sin(r) * h * 0.12
        t.shape(poly_d([(mx, my), (ex, ey), (ex + nx, ey + ny), (mx + nx * 0.6, my + ny * 0.6)]), '#F6E7C1', style='flat', sw=2)
        t.line('M%s L%s' % (pts((hx, hy)), pts((ex, ey))), '#74452A', 2.5)
    t.shape(circle_d(hx, hy, h * 0.04), '#74452A', style='flat', sw=1.5)


def front_growth(t, dark, mid, flowers=(), clumps=7, ferns=4):
    """Foreground plants along the bottom: bush clumps, ferns, tall grass; a low fringe hides the ground's edge."""
    base = t.H + 6
    spots = t.spread(clumps, 0.6)
    for i, x in enumerate(spots):
        h = t.rng.uniform(90, 200) if i % 3 else t.rng.uniform(170, 245)
        w = h * t.rng.uniform(0.8, 1.2)
        seed = t.rng.randint(0, 10 ** 6)

        def bush(xx, h=h, w=w, seed=seed):
            import random
            r = random.Random(seed)
            circ = []
            for k in range(6):
                u = (k + 0.5) / 6
                rr = w * r.uniform(0.18, 0.26)
                circ.append((xx - w / 2 + w * u, base - rr * 0.6 - h * 0.55 * math.sin(math.pi * u) ** 1.5 * r.uniform(0.7, 1.1), rr))
            circ.append((xx, base - h * 0.55, w * 0.3))
            sc.blob(t, circ, mid if i % 2 else dark)
            for k in range(3):
                fx = xx + r.uniform(-w * 0.35, w * 0.35)
                fy = base - r.uniform(h * 0.3, h * 0.8)
                if flowers and r.random() < 0.7:
                    col = flowers[r.randrange(len(flowers))]
                    d = ' '.join(circle_d(fx + 6 * math.cos(a), fy + 6 * math.sin(a), 5) for a in
                                 [2 * math.pi * q / 5 for q in range(5)])
                    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, col, outline_of(col)))
                    t.raw('<path d="%s" fill="%s"/>' % (d, col))
                    t.raw('<path d="%s" fill="#FFE27A"/>' % circle_d(fx, fy, 3.2))
                else:
                    t.fill(ellipse_d(fx, fy, 7, 3, -30), light_of(mid, 0.45), 0.7)
        t.at(x, w * 0.65, bush)
    for x in t.spread(ferns, 0.7):
        h = t.rng.uniform(110, 170)
        lean = t.rng.uniform(-1, 1)
        t.at(x, h, lambda xx, h=h, lean=lean: sc.fern(t, xx, base - 4, h, mid, lean))
    for x in t.spread(18, 0.9):
        h = t.rng.uniform(50, 110)
        t.at(x, h, lambda xx, h=h: sc.tuft(t, xx, base - 2, h, t.rng.choice((dark, mid)), n=5, lean=t.rng.uniform(-0.25, 0.25)))
    # a low continuous fringe along the very bottom
    p = sc.profile(t, t.H - 18, [], [(6, 11, 0.3), (4, 23, 1.0), (3, 37, 2.0)])
    sc.band(t, p, t.H + 10, shadow_of(dark, 0.15), shadow_of(dark, 0.15))


def desert(n):
    """Set 1: golden dunes, cacti and sandstone buttes under a hot pale sky."""
    out = {}
    haze = '#FBEBCB'
    t = tile(n, 'far_2', haze, k=0.45, sat=0.3, sw=2.2, soft=0.45)
    sky(t, '#7CC6F2', '#FDEFD0', '#FCE6C0', y_h=880)
    # a pale sun glow high on the left of each tile
    t.raw('<circle cx="330" cy="210" r="260" fill="%s"/>' % t.rgrad('#FFFBE8', '#FFF4D0', 0.75, 0))
    clouds(t, 3, 120, 240, 260, 360, sw=2.0, extra=0.2)
    clouds(t, 4, 330, 470, 140, 200, sw=1.6, extra=0.4)
    birds(t, 3, 280, 480, '#7A6A5A')
    for x in t.spread(4, 0.7):
        w, h, seed = t.rng.uniform(180, 300), t.rng.uniform(260, 420), t.rng.randint(0, 10 ** 6)
        t.at(x, w, lambda xx, w=w, h=h, seed=seed: sc.mesa(t, xx, 880, w, h, '#D8906A', extra=0.18, seed=seed))
    for x in t.spread(6, 0.7):
        w, h = t.rng.uniform(260, 420), t.rng.uniform(60, 130)
        t.at(x, w, lambda xx, w=w, h=h: sc.dune(t, xx, 930, w, h, '#EAC489', extra=0.12))
    haze_band(t, 720, 960, haze, 0.5)
    hill_band(t, 980, rand_bumps(t, 6, 200, 320, 20, 60), [(4, 4, 0.4)], '#E9C48A', sw=2.2)
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.18, sat=0.1, sw=2.8, soft=0.25)
    hill_band(t, 300, rand_bumps(t, 4, 240, 380, 60, 150), [(6, 3, 0.5)], '#EDCC92')
    for x in t.spread(3, 0.6):
        w, h, seed = t.rng.uniform(120, 180), t.rng.uniform(150, 230), t.rng.randint(0, 10 ** 6)
        t.at(x, w, lambda xx, w=w, h=h, seed=seed: sc.mesa(t, xx, 330, w, h, '#D8906A', seed=seed, extra=0.04))
    for x in t.spread(5, 0.6):
        w, h = t.rng.uniform(220, 340), t.rng.uniform(80, 150)
        t.at(x, w, lambda xx, w=w, h=h: sc.dune(t, xx, 360, w, h, '#F0CE8E'))
    for x in t.spread(4, 0.8):
        h = t.rng.uniform(90, 140)
        t.at(x, 50, lambda xx, h=h: sc.cactus(t, xx, 380 + t.rng.uniform(0, 30), h, '#6AAE58'))
    for x in t.spread(4, 0.6):
        w, h = t.rng.uniform(240, 360), t.rng.uniform(60, 110)
        t.at(x, w, lambda xx, w=w, h=h: sc.dune(t, xx, 470, w, h, '#E8C27E'))
    near = hill_band(t, 480, rand_bumps(t, 5, 200, 300, 10, 40), [(4, 5, 0.3)], '#E3BB78')
    for x in t.spread(5, 0.8):
        h = t.rng.uniform(120, 170)
        y = sc.ridge_y(near, x, W) + t.rng.uniform(20, 60)
        t.at(x, 60, lambda xx, h=h, y=y: sc.cactus(t, xx, y, h, '#5DAA4A'))
    for x in t.spread(6, 0.8):
        y = sc.ridge_y(near, x, W) + t.rng.uniform(40, 90)
        w = t.rng.uniform(40, 80)
        t.at(x, w, lambda xx, y=y, w=w: sc.rock(t, xx, y, w, w * 0.6, '#C98A5E'))
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#E0C080', '#F3D9A0', '#E8C68A', '#C9A060')
    sc.ripples(t, 60, 40, 120, '#C9A060', 0.5)
    sc.ripples(t, 70, 240, 410, '#B88A50', 0.45, 2.6)
    sc.patches(t, 12, 250, 400, '#FFF0C8', 0.35, 50, 110)
    ptop, pbot = path_band(t, '#D2A66A', '#A87A48')
    path_specks(t, '#A87A48', 70)
    scatter(t, 26, PATH_Y - 34, PATH_Y + 40, lambda x, y, s, seed: sc.pebble(t, x, y, 5 * s, '#C8A07A'), 12)
    scatter(t, 9, 40, 110, lambda x, y, s, seed: sc.dry_shrub(t, x, y, 18 * s), 20)
    scatter(t, 10, 45, 110, lambda x, y, s, seed: sc.pebble(t, x, y, 6 * s, '#C8A07A'), 12)
    scatter(t, 3, 60, 100, lambda x, y, s, seed: sc.rock(t, x, y, 40 * s, 24 * s, '#C98A5E', seed=seed), 30)
    scatter(t, 4, 280, 400, lambda x, y, s, seed: sc.rock(t, x, y, 64 * s, 38 * s, '#C98A5E', seed=seed), 50)
    scatter(t, 3, 300, 400, lambda x, y, s, seed: sc.skull_bone(t, x, y, 1.1 * s), 40)
    scatter(t, 10, 270, 410, lambda x, y, s, seed: sc.dry_shrub(t, x, y, 28 * s), 30)
    scatter(t, 14, 260, 410, lambda x, y, s, seed: sc.pebble(t, x, y, 8 * s, '#C8A07A'), 14)
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    base = t.H + 6
    for i, x in enumerate(t.spread(5, 0.6)):
        w = t.rng.uniform(120, 220)
        h = w * t.rng.uniform(0.55, 0.9)
        seed = t.rng.randint(0, 10 ** 6)
        t.at(x, w, lambda xx, w=w, h=h, seed=seed: sc.rock(t, xx, base, w, h, '#B9744A', seed=seed))
    for x in t.spread(3, 0.6):
        h = t.rng.uniform(180, 240)
        t.at(x, 80, lambda xx, h=h: sc.cactus(t, xx, base, h, '#4E9A42'))
    for x in t.spread(8, 0.9):
        h = t.rng.uniform(50, 90)
        t.at(x, h, lambda xx, h=h: sc.dry_shrub(t, xx, base - 4, h, '#9A7440'))
    for x in t.spread(8, 0.9):
        h = t.rng.uniform(40, 80)
        t.at(x, h, lambda xx, h=h: sc.tuft(t, xx, base - 2, h, '#B8A050', n=5, lean=t.rng.uniform(-0.3, 0.3)))
    p = sc.profile(t, t.H - 16, [], [(5, 9, 0.3), (4, 21, 1.0), (3, 33, 2.0)])
    sc.band(t, p, t.H + 10, '#B98A50', '#B98A50')
    out['front'] = t
    return out


def forest(n):
    """Set 2: a deep green wood: tall old trees, rows of firs in the mist, sun rays, mushrooms and ferns."""
    out = {}
    haze = '#CFE8DA'
    t = tile(n, 'far_2', haze, k=0.45, sat=0.3, sw=2.0, soft=0.5)
    sky(t, '#9ED8F0', '#DDF2E6', '#CFE8DA', y_h=700)
    clouds(t, 3, 110, 230, 240, 330, sw=1.8, extra=0.2)
    for row, (base, h0, h1, ext) in enumerate(((800, 420, 560, 0.3), (980, 360, 480, 0.12))):
        xs = t.spread(14 - row * 3, 0.8)
        for x in xs:
            h = t.rng.uniform(h0, h1)
            yb = base + t.rng.uniform(-20, 20)
            t.at(x, h * 0.4, lambda xx, h=h, yb=yb, ext=ext: sc.pine(t, xx, yb, h, '#3E8C5A', '#5A4A3A', extra=ext, tiers=4))
        if row < 2:
            haze_band(t, base - 260, base + 20, haze, 0.45)
    for x in t.spread(4, 0.6):
        sc.light_shaft(t, x, -10, 1100, 60, op=0.22)
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.18, sat=0.1, sw=2.8, soft=0.25)
    # the wood's depth behind the trunks
    deep = hill_band(t, 250, rand_bumps(t, 9, 80, 150, 30, 90), [(10, 9, 0.2)], '#4F8F4A')
    for x in t.spread(14, 0.9):
        y = sc.ridge_y(deep, x, W) + t.rng.uniform(20, 140)
        h = t.rng.uniform(140, 220)
        t.at(x, h * 0.4, lambda xx, y=y, h=h: sc.pine(t, xx, y, h, '#3A7A48', '#5A4A3A', extra=0.1, tiers=3))
    hill_band(t, 470, rand_bumps(t, 8, 90, 160, 20, 60), [(6, 7, 0.4)], '#4A8A40')
    for x in t.spread(5, 0.6):
        h = t.rng.uniform(440, 530)
        seed = t.rng.randint(0, 10 ** 6)
        t.at(x, h * 0.45, lambda xx, h=h, seed=seed: sc.big_tree(t, xx, 650, h, '#7A5232', '#46944A', seed=seed))
    for x in t.spread(10, 0.8):
        w = t.rng.uniform(80, 140)
        y = 560 + t.rng.uniform(0, 60)
        t.at(x, w, lambda xx, y=y, w=w: sc.blob(t, [(xx - w * 0.3, y, w * 0.24), (xx, y - 10, w * 0.32), (xx + w * 0.32, y, w * 0.22)],
                                                 '#3E8040'))
    for x in t.spread(3, 0.6):
        sc.light_shaft(t, x, -10, 700, 50, op=0.2)
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#3E6B2E', '#5A8A3A', '#44722E', '#2C5220')
    sc.patches(t, 14, 40, 110, '#7AAA4A', 0.4)
    sc.patches(t, 14, 250, 400, '#24461A', 0.35, 50, 120)
    sc.marks(t, 60, 245, 410, '#2A4E1E', 10)
    edge_tufts(t, top, '#4E8A3A', 30, 12, 22)
    ptop, pbot = path_band(t, '#9A6E48', '#5E3E24')
    path_specks(t, '#6A4A2E', 60)
    sc.leaves(t, 40, PATH_Y - 40, PATH_Y + 50, ('#E89A3A', '#D8643A', '#E8C04A'))
    for x in t.spread(4, 0.7):
        w = t.rng.uniform(80, 140)
        t.at(x, w, lambda xx, w=w: sc.root(t, xx, PATH_Y + t.rng.uniform(-30, 30), w))
    edge_tufts(t, ptop, '#44722E', 20, 12, 20)
    edge_tufts(t, pbot, '#3E6B2E', 24, 16, 26, below=True)
    scatter(t, 6, 50, 110, lambda x, y, s, seed: sc.mushroom(t, x, y, 16 * s, t.rng.choice(('#E2574C', '#E89A3A'))), 14)
    scatter(t, 5, 290, 400, lambda x, y, s, seed: sc.rock(t, x, y, 60 * s, 36 * s, '#8E96A0', moss='#6AAA44', seed=seed), 50)
    scatter(t, 7, 280, 405, lambda x, y, s, seed: sc.mushroom(t, x, y, 22 * s, t.rng.choice(('#E2574C', '#E89A3A', '#B46BFF'))), 20)
    scatter(t, 14, 270, 415, lambda x, y, s, seed: sc.fern(t, x, y, 30 * s, '#3E8C3A', t.rng.uniform(-1, 1)), 40)
    sc.leaves(t, 40, 250, 410, ('#E89A3A', '#D8643A', '#E8C04A'))
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    x0 = t.spread(1, 0)[0]
    t.at(x0, 200, lambda xx: sc.log(t, xx, t.H + 4, 300, 70, '#7A4E2E', '#4CA040'))
    for x in t.spread(3, 0.6):
        h = t.rng.uniform(40, 60)
        t.at(x, 30, lambda xx, h=h: sc.mushroom(t, xx, t.H - 8, h, '#E2574C'))
    front_growth(t, '#264A1E', '#336A2A', flowers=(), clumps=6, ferns=6)
    out['front'] = t
    return out


def castle(n):
    """Set 3: the ramparts of a grey castle: red-roofed towers and banners, a paved way, a castle far on the crag."""
    out = {}
    haze = '#E4DDF0'
    t = tile(n, 'far_2', haze, k=0.42, sat=0.3, sw=2.0, soft=0.45)
    sky(t, '#92B4EA', '#F0E2EC', '#E4DDF0', y_h=880)
    clouds(t, 4, 110, 240, 260, 380, sw=2.0, extra=0.15)
    clouds(t, 4, 330, 460, 140, 220, sw=1.6, extra=0.35)
    range_of_peaks(t, 5, 920, 300, 480, 240, 340, '#8C90B8', snow='#FFFFFF', extra=0.12)
    # a far castle on a crag in each tile
    cx = t.spread(1, 0)[0]

    def far_castle(xx):
        for dx, w, h, r in ((-90, 46, 150, '#B85A6A'), (-20, 60, 230, '#B85A6A'), (60, 44, 170, '#B85A6A'), (115, 36, 120, '#B85A6A')):
            sc.tower(t, xx + dx, 700, w, h, '#B8B8D0', r, flag='#E2574C' if h > 200 else None, extra=0.05)
        sc.crenel_band(t, xx - 120, xx + 140, 640, 700, '#B0B0C8', extra=0.05)
        crag = smooth_closed([(xx - 300, 960), (xx - 200, 800), (xx - 150, 690), (xx - 60, 676), (xx + 60, 684), (xx + 170, 690),
                              (xx + 230, 780), (xx + 320, 960)], 0.6)
        t.shape(crag, '#8A8CA8', style='flat', extra=0.08)
        t.fill(smooth_closed([(xx + 20, 690), (xx + 170, 694), (xx + 230, 782), (xx + 320, 962), (xx + 60, 962), (xx + 90, 800)], 0.6),
               shadow_of('#8A8CA8', 0.2), extra=0.08)
    t.at(cx, 300, far_castle)
    haze_band(t, 760, 980, haze, 0.5)
    hill_band(t, 980, rand_bumps(t, 6, 200, 320, 30, 80), [(4, 4, 0.4)], '#8FAE9A', sw=2.0)
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.12, sat=0.1, sw=3.0, soft=0.2)
    towers = t.spread(3, 0.3)
    wall_top = 250
    mw = sc.crenel_wall(t, wall_top, 720, '#9A9AAA', 25)
    for x in t.spread(9, 0.5):
        t.at(x, 20, lambda xx: sc.arrow_slit(t, xx, wall_top + 70, 44))
    for i, x in enumerate(towers):
        t.at(x, 120, lambda xx, i=i: sc.tower(t, xx, 560, 120, 420, '#A4A4B6', '#C8574A', flag='#E2574C'))
    for x in t.spread(6, 0.4):
        if min(abs(sc.wrapd(x - tx, W)) for tx in towers) > 110:
            t.at(x, 30, lambda xx: sc.banner(t, xx, wall_top + 20, 46, 130, '#C8343C'))
    for x in t.spread(7, 0.8):
        if min(abs(sc.wrapd(x - tx, W)) for tx in towers) > 90:
            ln = t.rng.uniform(80, 200)
            t.at(x, 30, lambda xx, ln=ln: sc.ivy(t, xx, wall_top - 6, ln))
    # ivy and bushes at the wall's foot
    for x in t.spread(12, 0.8):
        w = t.rng.uniform(70, 130)
        y = 600 + t.rng.uniform(0, 50)
        t.at(x, w, lambda xx, y=y, w=w: sc.blob(t, [(xx - w * 0.3, y, w * 0.24), (xx, y - 10, w * 0.32), (xx + w * 0.32, y, w * 0.22)],
                                                 '#4E9A48'))
    hill_band(t, 640, [], [(5, 7, 0.2), (3, 13, 1.0)], '#5DA04A')
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#5A9A48', '#6AAA50', '#5DA04A', '#4A8A40')
    rows = [52, 78, 108, 144, 188, 240, 300, 368, 440]
    mortar = sc.profile(t, 50, [], [(2, 9, 0.5), (1.5, 17, 1.1)])
    sc.band(t, mortar, t.H + 10, t.vgrad_abs(50, 420, [(0, '#6F7683'), (1, '#4E5462')]), '#5A9A48')
    sc.flagstones(t, rows, '#A7ADB8', '#6F7683', vary=0.16)
    # shade toward the bottom and moss in the joints
    g = t.vgrad_abs(52, 420, [(0, '#2B2F48', 0.18), (0.4, '#2B2F48', 0), (0.8, '#2B2F48', 0.1), (1, '#2B2F48', 0.3)])
    t.raw('<rect x="-10" y="52" width="%s" height="380" fill="%s"/>' % (fmt(W + 20), g))
    edge_tufts(t, top, '#6AAA50', 30, 10, 18)
    scatter(t, 22, 80, 410, lambda x, y, s, seed: sc.tuft(t, x, y, 14 * s, '#5DA04A', n=4), 14)
    scatter(t, 12, 90, 400, lambda x, y, s, seed: sc.crack(t, x, y, 40 * s, '#5A606C', 2), 30)
    scatter(t, 6, 260, 400, lambda x, y, s, seed: sc.pebble(t, x, y, 9 * s, '#8E94A0'), 14)
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    base = t.H + 6
    xs = t.spread(2, 0.4)
    t.at(xs[0], 60, lambda xx: sc.column(t, xx, base, 80, 200, '#B4B8C4'))
    t.at(xs[1], 60, lambda xx: sc.brazier(t, xx, base - 10, 170))
    for x in t.spread(6, 0.7):
        w = t.rng.uniform(70, 130)
        seed = t.rng.randint(0, 10 ** 6)
        t.at(x, w, lambda xx, w=w, seed=seed: sc.rock(t, xx, base - 2, w, w * 0.6, '#9AA0AC', moss='#6AAA50', seed=seed))
    front_growth(t, '#2E5A2E', '#3E7A3A', flowers=(), clumps=4, ferns=3)
    out['front'] = t
    return out


def hills(n):
    """Set 4: golden-olive farm hills: patchwork fields, hay bales, a farmhouse, rail fences, big summer clouds."""
    out = {}
    haze = '#EAF2D8'
    t = tile(n, 'far_2', haze, k=0.4, sat=0.3, sw=2.0, soft=0.45)
    sky(t, '#86CCF6', '#E8F4E0', '#EAF2D8', y_h=860)
    clouds(t, 3, 200, 300, 420, 560, sw=2.2)
    clouds(t, 4, 420, 560, 160, 240, sw=1.6, extra=0.3)
    birds(t, 3, 300, 480)
    for x in t.spread(5, 0.6):
        w, h = t.rng.uniform(260, 360), t.rng.uniform(260, 380)
        t.at(x, w * 1.1, lambda xx, w=w, h=h: sc.mound(t, xx, 930, w, h, '#8AA8C8', extra=0.1))
    haze_band(t, 640, 940, haze, 0.5)
    for x in t.spread(6, 0.6):
        w, h = t.rng.uniform(200, 300), t.rng.uniform(60, 120)
        t.at(x, w, lambda xx, w=w, h=h: sc.mound(t, xx, 980, w, h, '#B8C878', extra=0.1))
    hill_band(t, 1000, rand_bumps(t, 6, 200, 320, 20, 50), [(4, 4, 0.4)], '#B0C070', sw=2.0)
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.16, sat=0.1, sw=2.8, soft=0.25)
    cols = ('#C8C060', '#A8B860', '#D8B858', '#98B050')
    hill_band(t, 260, rand_bumps(t, 6, 160, 260, 40, 110), [(5, 4, 0.4)], '#B4C070')
    xs = t.spread(5, 0.5)
    for i, x in enumerate(xs):
        w, h = t.rng.uniform(260, 380), t.rng.uniform(170, 260)
        c = cols[i % len(cols)]

        def field(xx, w=w, h=h, c=c):
            d = sc.mound(t, xx, 330, w, h, c)
            sc.striped(t, d, c, shadow_of(c, 0.2), xx, angle=t.rng.choice((-14, 10)))
            t.L.shape(d, 'none', outline=t.O(t.A(c)), sw=t.sw)
        t.at(x, w * 1.1, field)
    for x in t.spread(5, 0.8):
        h = t.rng.uniform(90, 130)
        t.at(x, 60, lambda xx, h=h: sc.round_tree(t, xx, 300 + t.rng.uniform(0, 40), h, '#8AAE3A', '#8A5A34'))
    mid = hill_band(t, 400, rand_bumps(t, 4, 240, 360, 30, 90), [(6, 3, 0.8)], '#A8B858')
    hx = t.spread(1, 0)[0]
    t.at(hx, 80, lambda xx: sc.cottage(t, xx, sc.ridge_y(mid, hx, W) + 30, 100, 90))
    for x in t.spread(6, 0.8):
        y = sc.ridge_y(mid, x, W) + t.rng.uniform(40, 90)
        t.at(x, 30, lambda xx, y=y: sc.hay_bale(t, xx, y, 18))
    fx = t.spread(2, 0.3)
    for x in fx:
        t.at(x, 200, lambda xx: sc.fence(t, xx - 180, xx + 180, 520, 34, gap=45))
    near = hill_band(t, 540, rand_bumps(t, 5, 200, 300, 10, 40), [(4, 5, 0.3)], '#9AAE48')
    for x in t.spread(6, 0.8):
        y = sc.ridge_y(near, x, W) + t.rng.uniform(10, 50)
        h = t.rng.uniform(120, 160)
        t.at(x, 70, lambda xx, y=y, h=h: sc.round_tree(t, xx, y, h, t.rng.choice(('#9AB83A', '#D8A840', '#7EA83A')), '#8A5A34'))
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#8FA040', '#A8B858', '#8FA040', '#6B7A30')
    sc.patches(t, 14, 45, 105, '#D8D070', 0.4)
    sc.patches(t, 14, 250, 400, '#5A6A28', 0.35, 50, 120)
    sc.marks(t, 70, 245, 410, '#5A6A28', 10)
    edge_tufts(t, top, '#A0B050', 30, 12, 22)
    ptop, pbot = path_band(t, '#D0A870', '#9C7142')
    path_specks(t, '#9C7142', 60)
    scatter(t, 22, PATH_Y - 30, PATH_Y + 40, lambda x, y, s, seed: sc.pebble(t, x, y, 5 * s, '#B9B2A6'), 12)
    edge_tufts(t, ptop, '#98A848', 22, 12, 20)
    edge_tufts(t, pbot, '#8A9C40', 26, 16, 28, below=True)
    scatter(t, 10, 40, 100, lambda x, y, s, seed: sc.tuft(t, x, y, 16 * s, '#B8B050', n=4), 20)
    scatter(t, 6, 280, 400, lambda x, y, s, seed: sc.rock(t, x, y, 64 * s, 40 * s, '#B0A898', seed=seed), 50)
    scatter(t, 22, 270, 415, lambda x, y, s, seed: sc.tuft(t, x, y, 26 * s, t.rng.choice(('#8FA040', '#A8B050', '#C8B850')), n=5,
                                                           lean=t.rng.uniform(-0.2, 0.2)), 30)
    scatter(t, 12, 280, 410, lambda x, y, s, seed: sc.flower(t, x, y, 22 * s, t.rng.choice(('#FFD24A', '#FF9F2E', '#FFFFFF'))), 14)
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    fx = t.spread(1, 0)[0]
    t.at(fx, 220, lambda xx: sc.fence(t, xx - 200, xx + 200, t.H - 6, 110, gap=100))
    for x in t.spread(14, 0.9):
        h = t.rng.uniform(110, 190)
        t.at(x, h, lambda xx, h=h: wheat(t, xx, t.H + 2, h))
    front_growth(t, '#5A6A28', '#6B7A30', flowers=('#FFD24A', '#FF9F2E'), clumps=4, ferns=2)
    out['front'] = t
    return out


def wheat(t, x, by, h, c='#E0B850'):
    """A few stalks of ripe wheat leaning in the wind."""
    for k in range(3):
        lean = t.rng.uniform(-0.1, 0.35)
        hh = h * t.rng.uniform(0.8, 1.0)
        tx, ty = x + k * 6 + lean * hh, by - hh
        t.line('M%s Q%s %s' % (pts((x + k * 6, by)), pts((x + k * 6, by - hh * 0.6)), pts((tx, ty))), outline_of(c), 4.5)
        t.line('M%s Q%s %s' % (pts((x + k * 6, by)), pts((x + k * 6, by - hh * 0.6)), pts((tx, ty))), c, 2.2)
        a = math.atan2(ty - (by - hh * 0.6), tx - (x + k * 6))
        t.shape(ellipse_d(tx + math.cos(a) * 10, ty + math.sin(a) * 10, 13, 5, math.degrees(a)), c, style='cel', sw=2.4)
        for j in range(3):
            t.line('M%s l%s,%s' % (pts((tx + math.cos(a) * (4 + 6 * j), ty + math.sin(a) * (4 + 6 * j))), fmt(-5), fmt(-6)), outline_of(c), 1.4)


def snowfield(n):
    """Set 5: a bright snowfield: white peaks, snow-laden firs, a cabin, drifts and ice on a trodden path."""
    out = {}
    haze = '#EEF6FF'
    t = tile(n, 'far_2', haze, k=0.35, sat=0.25, sw=2.0, soft=0.45)
    sky(t, '#9CCEF4', '#EAF4FF', '#EEF6FF', y_h=860)
    clouds(t, 4, 110, 230, 280, 400, sw=2.0, extra=0.1)
    clouds(t, 3, 340, 460, 150, 220, sw=1.6, extra=0.3)
    range_of_peaks(t, 6, 900, 420, 620, 230, 340, '#7A94C8', snow='#FFFFFF', extra=0.1, snow_k=0.42)
    range_of_peaks(t, 7, 930, 240, 380, 170, 250, '#8299CC', snow='#FFFFFF', extra=0.0, snow_k=0.45)
    haze_band(t, 700, 960, haze, 0.5)
    for x in t.spread(6, 0.6):
        w, h = t.rng.uniform(200, 320), t.rng.uniform(60, 120)
        t.at(x, w * 1.1, lambda xx, w=w, h=h: sc.drift(t, xx, 1000, w, h, extra=0.05))
    sc.flakes(t, 60, 0, 1000, 2, 4, 0.7)
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.12, sat=0.1, sw=2.8, soft=0.25)
    p = sc.profile(t, 260, rand_bumps(t, 5, 180, 300, 60, 150), [(6, 4, 0.3)])
    sc.band(t, p, t.H + 10, t.vgrad_abs(100, 700, [(0, '#FFFFFF'), (1, '#D4E4F6')]), '#BCD2F0')
    for x in t.spread(12, 0.8):
        y = sc.ridge_y(p, x, W) + t.rng.uniform(10, 80)
        h = min(y - 8, t.rng.uniform(110, 170))
        t.at(x, h * 0.4, lambda xx, y=y, h=h: sc.pine(t, xx, y, h, '#3E7A6A', '#5A4A3A', extra=0.08, snow='#FFFFFF', tiers=3))
    cx = t.spread(1, 0)[0]
    t.at(cx, 90, lambda xx: sc.cabin(t, xx, sc.ridge_y(p, cx, W) + 90, 110, 100))
    for x in t.spread(5, 0.7):
        w, h = t.rng.uniform(200, 300), t.rng.uniform(60, 110)
        t.at(x, w * 1.1, lambda xx, w=w, h=h: sc.drift(t, xx, 480, w, h))
    for x in t.spread(7, 0.8):
        h = t.rng.uniform(170, 230)
        t.at(x, h * 0.4, lambda xx, h=h: sc.pine(t, xx, 520 + t.rng.uniform(0, 40), h, '#33705E', '#5A4A3A', snow='#FFFFFF', tiers=4))
    near = sc.profile(t, 560, rand_bumps(t, 5, 200, 300, 10, 40), [(4, 5, 0.3)])
    sc.band(t, near, t.H + 10, t.vgrad_abs(520, 700, [(0, '#FFFFFF'), (1, '#DCE8F8')]), '#BCD2F0')
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#BCD2F0', '#FFFFFF', '#F0F8FF', '#D6E4F4')
    sc.patches(t, 16, 250, 400, '#C8DCF4', 0.6, 60, 140)
    sc.ripples(t, 50, 240, 410, '#B0C8E8', 0.5, 2.4)
    ptop, pbot = path_band(t, '#D2E0F0', '#A8C0E0', ruts=True)
    # footprints along the path
    for i in range(0, 44):
        x = i * W / 44
        y = PATH_Y + (10 if i % 2 else -10)
        t.at(x, 10, lambda xx, y=y: t.fill(ellipse_d(xx, y, 9, 4.5), '#A8C0E0', 0.8))
    scatter(t, 5, 60, 110, lambda x, y, s, seed: sc.ice(t, x, y, 40 * s, 8 * s), 50)
    scatter(t, 5, 270, 400, lambda x, y, s, seed: sc.ice(t, x, y, 60 * s, 12 * s), 70)
    scatter(t, 5, 280, 400, lambda x, y, s, seed: sc.rock(t, x, y, 60 * s, 36 * s, '#8E96A8', snow='#FFFFFF', seed=seed), 50)
    scatter(t, 14, 260, 410, lambda x, y, s, seed: sc.tuft(t, x, y, 18 * s, '#A89A70', n=4), 20)
    scatter(t, 8, 40, 110, lambda x, y, s, seed: sc.tuft(t, x, y, 12 * s, '#A89A70', n=3), 14)
    sc.patches(t, 12, 45, 110, '#C8DCF4', 0.7, 40, 90)
    sc.twinkles(t, 26, 40, 410, '#FFFFFF', 3, 6)
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    base = t.H + 6
    for x in t.spread(5, 0.6):
        w, h = t.rng.uniform(160, 260), t.rng.uniform(70, 130)
        t.at(x, w * 1.1, lambda xx, w=w, h=h: sc.mound(t, xx, base, w, h, '#E4EEFA', shade='#A8C0E4'))
    for x in t.spread(5, 0.7):
        w = t.rng.uniform(110, 180)
        t.at(x, w, lambda xx, w=w: sc.snow_bush(t, xx, base - 10, w, w * 0.9, '#2E6A50'))
    for x in t.spread(2, 0.5):
        w = t.rng.uniform(140, 190)
        seed = t.rng.randint(0, 10 ** 6)

        def r(xx, w=w, seed=seed):
            sc.rock(t, xx, base - 4, w, w * 0.7, '#7A849A', snow='#FFFFFF', seed=seed)
        t.at(x, w, r)
    for x in t.spread(10, 0.9):
        h = t.rng.uniform(40, 80)
        t.at(x, h, lambda xx, h=h: sc.tuft(t, xx, base - 2, h, '#9A8A60', n=4, lean=t.rng.uniform(-0.3, 0.3)))
    p = sc.profile(t, t.H - 20, [], [(6, 9, 0.3), (4, 21, 1.0), (3, 33, 2.0)])
    sc.band(t, p, t.H + 10, '#C4D6F0', '#A8C0E4')
    sc.flakes(t, 30, 0, t.H, 2.5, 5, 0.85)
    out['front'] = t
    return out


def coast(n):
    """Set 6: a sunny shore: a turquoise sea to the horizon, islands and a sail, a lighthouse on its rock, a beach."""
    out = {}
    haze = '#E4F6FF'
    t = tile(n, 'far_2', haze, k=0.35, sat=0.25, sw=2.0, soft=0.45)
    sky(t, '#7CC8F4', '#E4F6FF', '#E4F6FF', y_h=720)
    clouds(t, 4, 120, 260, 280, 420, sw=2.0, extra=0.1)
    clouds(t, 4, 380, 560, 150, 230, sw=1.6, extra=0.3)
    birds(t, 4, 300, 600, '#6A7A9A')
    horizon = 760
    for x in t.spread(3, 0.6):
        w, h = t.rng.uniform(160, 260), t.rng.uniform(60, 130)
        t.at(x, w * 1.1, lambda xx, w=w, h=h: sc.mound(t, xx, horizon + 4, w, h, '#6FA890', extra=0.15))
    sea = t.vgrad_abs(horizon, 1100, [(0, '#A8E4F4'), (0.5, '#6CCCE4'), (1, '#48B4D8')])
    t.raw('<rect x="-10" y="%s" width="%s" height="%s" fill="%s"/>' % (fmt(horizon), fmt(W + 20), fmt(1110 - horizon), sea))
    t.line('M-10,%s L%s,%s' % (fmt(horizon), fmt(W + 10), fmt(horizon)), '#FFFFFF', 2.5, 0.8)
    sc.wave_rows(t, horizon + 20, 1080, 9, '#FFFFFF', 0.55)
    bx = t.spread(1, 0)[0]
    t.at(bx, 80, lambda xx: sc.sailboat(t, xx, horizon + 40, 0.9, extra=0.05))
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.1, sat=0.05, sw=2.8, soft=0.25)
    top = sc.profile(t, 40, [], [(4, 5, 0.3), (2, 13, 1.0)])
    sc.band(t, top, t.H + 10, t.vgrad_abs(30, 700, [(0, '#5CC4E0'), (0.6, '#38A8D0'), (1, '#2A98C4')]))
    sc.wave_rows(t, 70, 660, 10, '#FFFFFF', 0.6)
    hx = t.spread(1, 0)[0]

    def headland(xx):
        d = smooth_closed([(xx - 330, 520), (xx - 260, 330), (xx - 170, 250), (xx - 40, 210), (xx + 80, 230), (xx + 200, 300), (xx + 300, 420),
                           (xx + 360, 520)], 0.6)
        t.shape(d, '#B08A6A', style='flat')
        t.L.clipped(d, lambda C: [C.fill(smooth_closed([(xx - 80, 230), (xx + 90, 240), (xx + 220, 320), (xx + 360, 530), (xx + 40, 530)], 0.6),
                                         t.A(shadow_of('#B08A6A', 0.25))),
                                  C.fill(smooth_closed([(xx - 300, 330), (xx - 170, 240), (xx - 30, 200), (xx + 100, 215), (xx + 200, 280),
                                                        (xx + 120, 270), (xx - 40, 250), (xx - 200, 300)], 0.7), t.A('#6CB84A'))])
        t.L.shape(d, 'none', outline=t.O(t.A('#B08A6A')), sw=t.sw)
        sc.lighthouse(t, xx - 30, 232, 190)
        for dx in (-240, 60, 200):
            sc.round_tree(t, xx + dx, 290 - (30 if dx == 60 else 0), 80, '#4CA544')
        sc.foam_line(t, sc.profile(t, 516, [], [(5, 35, 0.3), (3, 71, 1.0)], step=6, x0=xx - 330, x1=xx + 355), '#FFFFFF', 8)
        for k in range(5):
            t.line('M%s q14,-7 28,0' % pts((xx - 250 + k * 120, 540 + (k % 2) * 14)), '#FFFFFF', 4, 0.8)
    t.at(hx, 380, headland)
    for x in t.spread(5, 0.7):
        if abs(sc.wrapd(x - hx, W)) < 420:
            continue
        w = t.rng.uniform(50, 100)
        y = t.rng.uniform(300, 560)
        seed = t.rng.randint(0, 10 ** 6)

        def sea_rock(xx, w=w, y=y, seed=seed):
            sc.rock(t, xx, y, w, w * 0.6, '#8E8A90', seed=seed, moss='#5A9A6A')
            t.line('M%s q%s,%s %s,%s' % (pts((xx - w * 0.7, y)), fmt(w * 0.7), fmt(8), fmt(w * 1.4), fmt(0)), '#FFFFFF', 5, 0.9)
        t.at(x, w, sea_rock)
    # the surf running up the beach, under the ground's edge
    surf = sc.profile(t, 610, [], [(8, 5, 0.3), (4, 11, 1.0)])
    sc.band(t, surf, t.H + 10, '#BDE8F0')
    sc.foam_line(t, surf, '#FFFFFF', 9)
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#7FD0E4', '#D8C890', '#E8D8A0', '#D8C088', top_y=26)
    wet = sc.profile(t, 62, [], [(7, 6, 0.4), (4, 13, 1.3)])
    t.raw('<path d="%s" fill="%s"/>' % (sc.band_d(wet, 30) if False else 'M-12,20 ' + ' L'.join(pts(q) for q in wet) + ' L%s,20 Z' % fmt(W + 12),
                                        t.vgrad_abs(20, 70, [(0, '#C8B884'), (1, '#D8C890')])))
    sc.foam_line(t, sc.profile(t, 30, [], [(5, 7, 0.5), (3, 17, 1.0)]), '#FFFFFF', 8)
    sc.ripples(t, 50, 70, 130, '#C8B080', 0.5)
    ptop, pbot = path_band(t, '#F0E2B4', '#C8B080', ruts=False)
    for i in range(0, 40):
        x = i * W / 40
        y = PATH_Y + (9 if i % 2 else -9)
        t.at(x, 10, lambda xx, y=y: t.fill(ellipse_d(xx, y, 8, 4.5), '#C8B080', 0.7))
    sc.ripples(t, 60, 240, 410, '#C8A870', 0.45, 2.4)
    scatter(t, 10, 240, 405, lambda x, y, s, seed: sc.shell(t, x, y, 0.9 * s, t.rng.choice(('#FFC8B0', '#FFE4D0', '#F4B0C8'))), 14)
    scatter(t, 4, 260, 400, lambda x, y, s, seed: sc.starfish(t, x, y, 1.1 * s, t.rng.choice(('#FF8A5A', '#FF6F8A'))), 16)
    scatter(t, 14, 80, 400, lambda x, y, s, seed: sc.pebble(t, x, y, 6 * s, '#B8B0A8'), 12)
    scatter(t, 3, 290, 400, lambda x, y, s, seed: sc.rock(t, x, y, 60 * s, 34 * s, '#A49A98', seed=seed), 50)
    scatter(t, 5, 280, 400, lambda x, y, s, seed: sc.seaweed(t, x, y, 22 * s), 20)
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    base = t.H + 6
    for x in t.spread(4, 0.6):
        w = t.rng.uniform(130, 220)
        seed = t.rng.randint(0, 10 ** 6)

        def rk(xx, w=w, seed=seed):
            sc.rock(t, xx, base, w, w * 0.65, '#8A8494', seed=seed, moss='#4E9A6A')
            t.fill(ellipse_d(xx - w * 0.1, base - w * 0.52, w * 0.18, w * 0.05), '#40A0C0', 0.9)
            t.fill(ellipse_d(xx - w * 0.13, base - w * 0.535, w * 0.08, w * 0.015), '#FFFFFF', 0.8)
        t.at(x, w, rk)
    for x in t.spread(12, 0.9):
        h = t.rng.uniform(70, 150)
        t.at(x, h, lambda xx, h=h: sc.tuft(t, xx, base - 2, h, t.rng.choice(('#8AB050', '#A8B860')), n=6, lean=t.rng.uniform(0.0, 0.4)))
    for x in t.spread(4, 0.8):
        t.at(x, 30, lambda xx: sc.shell(t, xx, base - 14, 2.0, '#FFC8B0'))
    p = sc.profile(t, t.H - 16, [], [(6, 9, 0.3), (4, 21, 1.0), (3, 33, 2.0)])
    sc.band(t, p, t.H + 10, '#C8B070', '#C8B070')
    out['front'] = t
    return out


def cavern(n):
    """Set 7: a crystal cavern: stalactites, glowing amethyst and blue crystals, glow-worms and still pools."""
    out = {}
    haze = '#A8A0D8'
    t = tile(n, 'far_2', haze, k=0.5, sat=0.2, sw=2.0, soft=0.4)
    sky(t, '#241C3A', '#5A4E88', '#7A70B0', y_h=900)
    # the cave's far glow and the pillars in the mist
    t.raw('<rect x="-10" y="300" width="%s" height="800" fill="%s"/>' % (fmt(W + 20), t.vgrad_abs(300, 1100, [(0, '#8A80C8', 0), (1, '#8A80C8', 0.6)])))
    for x in t.spread(7, 0.7):
        w, h = t.rng.uniform(90, 170), t.rng.uniform(400, 700)
        t.at(x, w, lambda xx, w=w, h=h: sc.spike(t, xx, 1110, w, h, '#5A4E80', extra=0.1, rings=False))
    for x in t.spread(4, 0.6):
        sc.light_shaft(t, x, -10, 1100, 70, lean=0.25, op=0.16, c='#CFF8FF')
    for x in t.spread(9, 0.8):
        w, h = t.rng.uniform(80, 150), t.rng.uniform(200, 420)
        t.at(x, w, lambda xx, w=w, h=h: sc.spike(t, xx, 40, w, h, '#3E3462', down=True, extra=0.02, rings=False))
    ceiling = sc.profile(t, 70, [(x, t.rng.uniform(60, 140), -t.rng.uniform(20, 60)) for x in t.spread(8, 0.7)], [(8, 5, 0.2)])
    t.raw('<path d="M-12,-20 L%s L%s,-20 Z" fill="%s"/>' % (' L'.join(pts(q) for q in ceiling), fmt(W + 12), t.A('#3A3060', 0.02)))
    t.outline_line(sc.line_d(ceiling), '#3A3060')
    for x in t.spread(5, 0.7):
        h = t.rng.uniform(80, 130)
        t.at(x, h, lambda xx, h=h: sc.crystal(t, xx, 760 + t.rng.uniform(0, 160), h, t.rng.choice(('#B46BFF', '#46B3FF')), extra=0.2))
    haze_band(t, 600, 1000, '#8A80C8', 0.45)
    hill_band(t, 980, rand_bumps(t, 7, 120, 220, 40, 110), [(5, 5, 0.4)], '#6A60A0', sw=2.0)
    sc.glow_dots(t, 30, 100, 900, '#9FF4FF', 1.5, 3)
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.22, sat=0.1, sw=2.8, soft=0.25)
    back = hill_band(t, 250, rand_bumps(t, 6, 120, 200, 60, 160), [(6, 5, 0.3)], '#5A4A78')
    for x in t.spread(4, 0.5):
        w = t.rng.uniform(120, 170)
        # a pillar where a stalactite met its stalagmite
        t.at(x, w, lambda xx, w=w: sc.spike(t, xx, 640, w, 540, '#6A5A88', rings=True))
    for x in t.spread(6, 0.8):
        h = t.rng.uniform(110, 170)
        y = sc.ridge_y(back, x, W) + t.rng.uniform(30, 120)
        t.at(x, h, lambda xx, h=h, y=y: sc.crystal(t, xx, y, h, t.rng.choice(('#B46BFF', '#46B3FF', '#FF6FD0')), n=3))
    near = hill_band(t, 480, rand_bumps(t, 6, 140, 240, 30, 90), [(5, 6, 0.4)], '#4E405E')
    for x in t.spread(8, 0.8):
        w, h = t.rng.uniform(50, 90), t.rng.uniform(80, 170)
        y = sc.ridge_y(near, x, W) + 20
        t.at(x, w, lambda xx, w=w, h=h, y=y: sc.spike(t, xx, y, w, h, '#5E4E70'))
    sc.glow_dots(t, 26, 50, 600, '#9FF4FF', 1.8, 3.5)
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#4A3A4A', '#6A5A78', '#54445E', '#3A2C40')
    sc.patches(t, 14, 40, 110, '#8A7AA8', 0.35)
    sc.patches(t, 14, 250, 400, '#2A2030', 0.4, 50, 120)
    rows = [PATH_Y - PATH_HALF, PATH_Y - 18, PATH_Y + 22, PATH_Y + PATH_HALF + 6]
    path = sc.profile(t, PATH_Y - PATH_HALF - 4, [], [(3, 7, 0.5)])
    sc.band(t, path, PATH_Y + PATH_HALF + 10, '#3A2E44')
    sc.flagstones(t, rows, '#7A6E90', '#3A2E44', vary=0.2)
    t.raw('<path d="%s" fill="%s"/>' % (sc.band_d(sc.profile(t, PATH_Y + PATH_HALF + 6, [], [(3, 9, 1.0)]), t.H + 10),
                                        t.vgrad_abs(PATH_Y + PATH_HALF, t.H, [(0, '#4A3C56'), (1, '#2E2236')])))
    scatter(t, 4, 50, 100, lambda x, y, s, seed: sc.puddle(t, x, y, 40 * s, 7 * s), 50)
    scatter(t, 5, 280, 400, lambda x, y, s, seed: sc.puddle(t, x, y, 60 * s, 11 * s), 70)
    scatter(t, 6, 50, 110, lambda x, y, s, seed: sc.crystal(t, x, y, 22 * s, t.rng.choice(('#B46BFF', '#46B3FF')), n=2, glow=False), 20)
    scatter(t, 6, 280, 400, lambda x, y, s, seed: sc.rock(t, x, y, 60 * s, 38 * s, '#6A6080', seed=seed), 50)
    scatter(t, 8, 260, 410, lambda x, y, s, seed: sc.glow_mushroom(t, x, y, 20 * s), 24)
    scatter(t, 6, 270, 410, lambda x, y, s, seed: sc.crystal(t, x, y, 34 * s, t.rng.choice(('#B46BFF', '#46B3FF', '#FF6FD0')), n=3), 30)
    scatter(t, 16, 100, 410, lambda x, y, s, seed: sc.pebble(t, x, y, 6 * s, '#7A6E90'), 12)
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    base = t.H + 6
    for x in t.spread(6, 0.6):
        w, h = t.rng.uniform(60, 110), t.rng.uniform(120, 250)
        t.at(x, w, lambda xx, w=w, h=h: sc.spike(t, xx, base, w, h, '#3E3250'))
    for x in t.spread(4, 0.7):
        h = t.rng.uniform(70, 120)
        t.at(x, h, lambda xx, h=h: sc.crystal(t, xx, base - 4, h, t.rng.choice(('#B46BFF', '#46B3FF')), n=4))
    for x in t.spread(4, 0.7):
        w = t.rng.uniform(120, 200)
        seed = t.rng.randint(0, 10 ** 6)
        t.at(x, w, lambda xx, w=w, seed=seed: sc.rock(t, xx, base, w, w * 0.55, '#3A3048', seed=seed))
    for x in t.spread(5, 0.8):
        t.at(x, 30, lambda xx: sc.glow_mushroom(t, xx, base - 10, 34))
    p = sc.profile(t, t.H - 16, [], [(6, 9, 0.3), (4, 21, 1.0), (3, 33, 2.0)])
    sc.band(t, p, t.H + 10, '#241C2C', '#241C2C')
    out['front'] = t
    return out


def underworld(n):
    """Set 8: the demon realm: a burning sky, volcanoes and the dark castle far off, obsidian spires, lava cracks, bones."""
    out = {}
    haze = '#E87A5A'
    t = tile(n, 'far_2', haze, k=0.35, sat=0.15, sw=2.0, soft=0.4)
    sky(t, '#3A1030', '#D8583A', '#F08A4A', y_h=820)
    clouds(t, 4, 110, 250, 300, 440, c='#5A2A3A', shade='#3A1428', sw=2.0, extra=0.0, hi='#FF9A6A', hi_op=0.45)
    clouds(t, 4, 330, 470, 160, 240, c='#7A3440', shade='#4A1A2E', sw=1.6, extra=0.1, hi='#FFB080', hi_op=0.45)
    cx = t.spread(1, 0)[0]

    def dark_castle(xx):
        sc.mountain(t, xx, 900, 300, 380, '#3A1A2A', extra=0.05, seed=11)
        for dx, w, h in ((-70, 40, 170), (-15, 56, 260), (50, 42, 200), (100, 30, 130)):
            sc.tower(t, xx + dx, 590, w, h, '#2A1420', '#4A1A2A', windows='#FFB040', extra=0.05)
        sc.crenel_band(t, xx - 95, xx + 120, 560, 600, '#2A1420', extra=0.05)
        for dx, dy in ((-15, -170), (50, -110), (-70, -80)):
            t.raw('<rect x="%s" y="%s" width="8" height="14" fill="#FFB040"/>' % (fmt(xx + dx - 4), fmt(590 + dy)))
    t.at(cx, 320, dark_castle)
    for x in t.spread(3, 0.5):
        if abs(sc.wrapd(x - cx, W)) < 450:
            continue
        w, h, seed = t.rng.uniform(260, 340), t.rng.uniform(300, 420), t.rng.randint(0, 10 ** 6)
        t.at(x, w, lambda xx, w=w, h=h, seed=seed: sc.volcano(t, xx, 930, w, h, '#5A2438', extra=0.12, seed=seed))
    range_of_peaks(t, 6, 940, 160, 280, 160, 240, '#4A1E30', extra=0.1)
    haze_band(t, 700, 980, '#F08A4A', 0.45)
    hill_band(t, 990, rand_bumps(t, 6, 160, 260, 30, 80), [(4, 5, 0.4)], '#5A2030', sw=2.0)
    sc.glow_dots(t, 40, 80, 1000, '#FFB040', 1.5, 3)
    out['far_2'] = t

    t = tile(n, 'far_1', haze, k=0.16, sat=0.1, sw=2.8, soft=0.25)
    back = hill_band(t, 250, rand_bumps(t, 6, 130, 220, 60, 150), [(6, 5, 0.3)], '#4A1A26')
    for x in t.spread(7, 0.8):
        w = t.rng.uniform(70, 130)
        y = sc.ridge_y(back, x, W) + t.rng.uniform(60, 160)
        h = min(y - 12, t.rng.uniform(200, 380))
        t.at(x, w, lambda xx, w=w, h=h, y=y: sc.spike(t, xx, y, w, h, '#3A1420'))
    # a lava river across the middle, glowing
    river = sc.profile(t, 470, [], [(6, 4, 0.5), (3, 11, 1.2)])
    sc.band(t, river, t.H + 10, t.vgrad_abs(450, 560, [(0, '#FFD24A'), (0.3, '#FF8A2E'), (1, '#C8341E')]), '#C8341E')
    sc.wave_rows(t, 490, 550, 4, '#FFF4B0', 0.7)
    bank = sc.profile(t, 560, rand_bumps(t, 6, 140, 220, 10, 40), [(5, 6, 0.4)])
    sc.band(t, bank, t.H + 10, t.vgrad_abs(500, 700, [(0, '#5A1A20'), (1, '#3A0E14')]), '#3A0E14')
    for x in t.spread(6, 0.8):
        w, h = t.rng.uniform(50, 90), t.rng.uniform(90, 180)
        y = sc.ridge_y(bank, x, W) + 16
        t.at(x, w, lambda xx, w=w, h=h, y=y: sc.spike(t, xx, y, w, h, '#2E0E18'))
    sc.glow_dots(t, 30, 40, 600, '#FFB040', 1.8, 3.5)
    out['far_1'] = t

    t = tile(n, 'ground', haze)
    top = ground_base(t, '#3A0E14', '#6A2228', '#5A1A20', '#3A0E12')
    sc.patches(t, 14, 40, 110, '#8A3A30', 0.4)
    sc.patches(t, 14, 250, 400, '#2A0808', 0.4, 50, 120)
    ptop, pbot = path_band(t, '#4A2A2E', '#2A1014')
    path_specks(t, '#2A1014', 60)
    scatter(t, 8, 40, 110, lambda x, y, s, seed: sc.lava_crack(t, x, y, 60 * s), 50)
    scatter(t, 8, 250, 410, lambda x, y, s, seed: sc.lava_crack(t, x, y, 90 * s), 80)
    scatter(t, 4, 280, 400, lambda x, y, s, seed: sc.rock(t, x, y, 60 * s, 38 * s, '#4A2A34', seed=seed), 50)
    scatter(t, 4, 270, 400, lambda x, y, s, seed: sc.skull(t, x, y, 0.9 * s), 20)
    scatter(t, 6, 260, 410, lambda x, y, s, seed: sc.bone(t, x, y, 0.8 * s, t.rng.uniform(-30, 30)), 24)
    scatter(t, 5, 270, 405, lambda x, y, s, seed: sc.flame(t, x, y, 30 * s), 20)
    scatter(t, 16, 100, 410, lambda x, y, s, seed: sc.pebble(t, x, y, 6 * s, '#5A3A40'), 12)
    sc.glow_dots(t, 24, 20, 400, '#FFB040', 1.5, 3)
    out['ground'] = t

    t = tile(n, 'front', haze, sw=3.8)
    base = t.H + 6
    rx = t.spread(1, 0)[0]
    t.at(rx, 250, lambda xx: sc.ribs(t, xx, base, 200, '#D8C8A8'))
    for x in t.spread(6, 0.6):
        w, h = t.rng.uniform(60, 110), t.rng.uniform(120, 240)
        if abs(sc.wrapd(x - rx, W)) < 240:
            continue
        t.at(x, w, lambda xx, w=w, h=h: sc.spike(t, xx, base, w, h, '#2A0A12'))
    for x in t.spread(4, 0.7):
        w = t.rng.uniform(120, 200)
        seed = t.rng.randint(0, 10 ** 6)
        t.at(x, w, lambda xx, w=w, seed=seed: sc.rock(t, xx, base, w, w * 0.55, '#3A1A22', seed=seed))
    for x in t.spread(5, 0.8):
        t.at(x, 40, lambda xx: sc.flame(t, xx, base - 12, t.rng.uniform(50, 80)))
    p = sc.profile(t, t.H - 16, [], [(6, 9, 0.3), (4, 21, 1.0), (3, 33, 2.0)])
    sc.band(t, p, t.H + 10, '#1E0608', '#1E0608')
    out['front'] = t
    return out


SETS = [meadow, desert, forest, castle, hills, snowfield, coast, cavern, underworld]


def main():
    os.makedirs(OUT, exist_ok=True)
    only = set(sys.argv[1:])
    count = 0
    for n, make in enumerate(SETS):
        if only and str(n) not in only:
            continue
        for layer, t in make(n).items():
            with open(os.path.join(OUT, t.name + '.svg'), 'w') as f:
                f.write(t.svg('%s, %s layer: %s x %s world units, repeats side by side.' % (make.__name__, layer, t.W, t.H)))
            count += 1
    print('wrote %d pictures' % count)


if __name__ == '__main__':
    main()
