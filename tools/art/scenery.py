"""Scenery for the battle backdrops: tiles that repeat side by side, and the things that stand in them.

A tile is one picture of a parallax layer. It repeats without end, so everything in it wraps around its width:
terrain bands follow periodic profiles, and a thing standing near an edge is drawn a second time one tile width
away, so the right edge continues into the left one. Full-width bands only use vertical gradients (a sideways
gradient would not join at the seam).

Farther layers take the atmosphere: their colours lean to the haze (the sky near the horizon), lose some
saturation and get thinner, softer outlines.
"""

import colorsys
import math
import random

from svgkit import Layer, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, rgb, hexc, shadow_of, \
    smooth_closed, smooth_open


def desat(c, k):
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return hexc(colorsys.hls_to_rgb(h, l, s * (1 - k)))


def wrapd(dx, w):
    """The signed distance along a loop of length w."""
    return (dx + w / 2) % w - w / 2


class Tile:
    """One tile of a layer: its picture, its size and the atmosphere it sits in."""

    def __init__(self, name, w, h, raster, haze='#D9F1FF', k=0.0, sat=0.0, sw=3.5, soft=0.0, seed=1):
        self.name, self.W, self.H, self.raster = name, w, h, raster
        self.L = Layer(name.replace('_', ''))
        self.haze, self.k, self.sat, self.sw, self.soft = haze, k, sat, sw, soft
        self.rng = random.Random(seed)

    # ------------------------------------------------------------ colours

    def A(self, c, extra=0.0):
        """A colour as this layer's atmosphere shows it."""
        if self.k <= 0 and self.sat <= 0 and extra <= 0:
            return c
        return mix(desat(c, self.sat), self.haze, min(1.0, self.k + extra))

    def O(self, c):
        """The outline of a (hazed) fill: its darker tone, softened toward the fill on far layers."""
        return mix(outline_of(c), c, self.soft)

    # ------------------------------------------------------------ drawing

    def shape(self, d, c, style='cel', sw=None, extra=0.0, opacity=None, stroke=True):
        f = self.A(c, extra)
        self.L.shape(d, f, style=style, sw=self.sw if sw is None else sw, outline=self.O(f), opacity=opacity,
                     stroke=stroke and (sw is None or sw > 0))

    def fill(self, d, c, opacity=None, extra=0.0):
        self.L.fill(d, self.A(c, extra), opacity)

    def line(self, d, c, sw=1.8, opacity=None, extra=0.0):
        self.L.line(d, self.A(c, extra), sw, opacity)

    def outline_line(self, d, c, sw=None, extra=0.0):
        """The outline of a band's top edge, drawn along it (a band's sides and bottom have none)."""
        self.L.line(d, self.O(self.A(c, extra)), self.sw if sw is None else sw)

    def vgrad(self, stops):
        """A vertical gradient (x-invariant, so bands stay seamless). stops: [(offset, colour[, opacity])]."""
        gid = self.L.uid('v')
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (fmt(st[0]), self.A(st[1]),
                                                               '' if len(st) < 3 else ' stop-opacity="%s"' % fmt(st[2]))
                    for st in stops)
        self.L.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, s))
        return 'url(#%s)' % gid

    def vgrad_abs(self, y0, y1, stops):
        """A vertical gradient in the tile's own coordinates (the same on every shape that uses it)."""
        gid = self.L.uid('v')
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (fmt(st[0]), self.A(st[1]),
                                                               '' if len(st) < 3 else ' stop-opacity="%s"' % fmt(st[2]))
                    for st in stops)
        self.L.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">%s'
                           '</linearGradient>' % (gid, fmt(y0), fmt(y1), s))
        return 'url(#%s)' % gid

    def rgrad(self, c0, c1, op0=1.0, op1=0.0):
        gid = self.L.uid('r')
        self.L.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                           '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
                           % (gid, self.A(c0), fmt(op0), self.A(c1), fmt(op1)))
        return 'url(#%s)' % gid

    def raw(self, xml):
        self.L.add(xml)

    def at(self, x, extent, fn):
        """Draw fn(x) and, when it reaches over an edge, fn(x ± width) as well. The copies draw the same
        random numbers as the first, so they are the same picture."""
        before = self.rng.getstate()
        fn(x)
        after = self.rng.getstate()
        for dx, over in ((self.W, x - extent < 0), (-self.W, x + extent > self.W)):
            if over:
                self.rng.setstate(before)
                fn(x + dx)
        self.rng.setstate(after)

    def spread(self, n, jitter=0.7, offset=None):
        """n x positions spread along the tile, each in its own slot with some play."""
        off = self.rng.uniform(0, 1) if offset is None else offset
        step = self.W / n
        return [((i + off + self.rng.uniform(-jitter / 2, jitter / 2)) * step) % self.W for i in range(n)]

    def svg(self, comment):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s" data-raster="%s">\n'
                '<!-- Written by tools/art/battle_backdrops.py: change the generator, then run it. -->\n'
                '<!-- %s -->\n%s\n</svg>\n' % (fmt(self.W), fmt(self.H), fmt(self.W), fmt(self.H), fmt(self.raster),
                                               comment, self.L.xml()))


# ---------------------------------------------------------------- profiles

def bell(t):
    t = abs(t)
    return 0.0 if t >= 1 else 0.5 + 0.5 * math.cos(math.pi * t)


def profile(t, base, bumps, waves=(), step=7.0, x0=-12.0, x1=None):
    """Points of a periodic ridge line: base minus rounded bumps (cx, half width, height) and sine waves
    (amplitude, whole periods per tile, phase)."""
    W = t.W
    x1 = W + 12.0 if x1 is None else x1
    out = []
    n = int(math.ceil((x1 - x0) / step))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = base
        for cx, hw, h in bumps:
            y -= h * bell(wrapd(x - cx, W) / hw)
        for a, per, ph in waves:
            y += a * math.sin(2 * math.pi * per * x / W + ph)
        out.append((x, y))
    return out


def line_d(p):
    return 'M' + ' L'.join(pts(q) for q in p)


def band_d(p, bottom):
    return 'M%s L%s L%s Z' % (pts((p[0][0], bottom)), ' L'.join(pts(q) for q in p), pts((p[-1][0], bottom)))


def band(t, p, bottom, fill, outline=None, sw=None):
    """A full-width band under a ridge line, outlined only along its top."""
    t.raw('<path d="%s" fill="%s"/>' % (band_d(p, bottom), fill))
    if outline:
        t.outline_line(line_d(p), outline, sw)


def ridge_y(p, x, W):
    x = x % W
    for (xa, ya), (xb, yb) in zip(p, p[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / max(1e-6, xb - xa)
    return p[-1][1]


# ---------------------------------------------------------------- foliage

def blob(t, circles, c, sw=None, shade=True, hi=True, extra=0.0, shadow_k=0.32, shade_c=None):
    """A clump of round masses (a bush, a tree's crown, a cloud): one outline around all, a darker base, each
    mass lit on its upper left."""
    f = t.A(c, extra)
    sh = t.A(shade_c or shadow_of(c, shadow_k), extra)
    o = t.O(sh if shade_c else f)
    w = t.sw if sw is None else sw
    if w > 0:
        for cx, cy, r in circles:
            t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (circle_d(cx, cy, r), o, o, fmt(w * 2)))
    for cx, cy, r in circles:
        t.raw('<path d="%s" fill="%s"/>' % (circle_d(cx, cy, r), sh if shade else f))
    if shade:
        for cx, cy, r in circles:
            t.raw('<path d="%s" fill="%s"/>' % (circle_d(cx - r * 0.13, cy - r * 0.16, r * 0.8), f))
    if hi:
        lt = t.A(light_of(c, 0.35), extra)
        top = sorted(circles, key=lambda q: q[1] - q[2])[:max(1, len(circles) // 2)]
        for cx, cy, r in top:
            t.raw('<path d="%s" fill="%s" opacity="0.8"/>' % (ellipse_d(cx - r * 0.35, cy - r * 0.42, r * 0.3, r * 0.18, -30), lt))


def crown_circles(rng, cx, cy, w, h, n=6):
    """Round masses filling an ellipse, larger ones low, smaller on top."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.3, 0.3)
        r = min(w, h) * rng.uniform(0.34, 0.46)
        out.append((cx + math.cos(a) * (w - r) * 0.75, cy + math.sin(a) * (h - r) * 0.7, r))
    out.append((cx, cy, min(w, h) * 0.55))
    return out


def round_tree(t, x, by, h, c, trunk='#8A5A34', extra=0.0, sw=None):
    rng = t.rng
    tw = h * 0.07
    th = h * 0.45
    t.shape(smooth_closed([(x - tw, by + 2), (x - tw * 0.7, by - th), (x + tw * 0.7, by - th), (x + tw * 1.1, by + 2)], 0.3),
            trunk, style='cel', extra=extra, sw=sw)
    cw, ch = h * 0.36, h * 0.34
    blob(t, crown_circles(rng, x, by - h + ch, cw, ch, 6), c, extra=extra, sw=sw)


def pine(t, x, by, h, c, trunk='#74452A', extra=0.0, sw=None, snow=None, tiers=3):
    """A fir: stacked drooping tiers, lit on the left, with an optional snow load."""
    w = h * 0.34
    t.shape('M%s h%s v%s h%s Z' % (pts((x - h * 0.04, by - h * 0.2)), fmt(h * 0.08), fmt(h * 0.2 + 2), fmt(-h * 0.08)), trunk,
            extra=extra, sw=sw)
    f = t.A(c, extra)
    sh = t.A(shadow_of(c, 0.3), extra)
    o = t.O(f)
    wsw = t.sw if sw is None else sw
    for i in range(tiers):
        k0 = i / tiers
        top = by - h + h * 0.28 * k0 * 1.1
        bot = by - h * 0.14 - (h * 0.72) * (1 - (i + 1) / tiers) * 0.95
        ww = w * (0.5 + 0.5 * (i + 1) / tiers)
        d = 'M%s C%s %s %s Q%s %s Q%s %s Q%s %s Q%s %s C%s %s %s Z' % (
            pts((x, top)), pts((x - ww * 0.3, top + (bot - top) * 0.4)), pts((x - ww * 0.8, bot - 6)), pts((x - ww, bot)),
            pts((x - ww * 0.55, bot - 7)), pts((x - ww * 0.4, bot + 2)), pts((x - ww * 0.05, bot - 6)), pts((x + ww * 0.15, bot + 2)),
            pts((x + ww * 0.45, bot - 6)), pts((x + ww * 0.6, bot + 2)), pts((x + ww * 0.85, bot - 6)), pts((x + ww, bot)),
            pts((x + ww * 0.8, bot - 6)), pts((x + ww * 0.3, top + (bot - top) * 0.4)), pts((x, top)))
        t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, sh, o, fmt(wsw)))
        lit = 'M%s C%s %s %s Q%s %s Q%s %s L%s Z' % (
            pts((x, top + 1)), pts((x - ww * 0.3, top + (bot - top) * 0.4)), pts((x - ww * 0.78, bot - 7)), pts((x - ww + 2, bot - 1)),
            pts((x - ww * 0.55, bot - 8)), pts((x - ww * 0.4, bot)), pts((x - ww * 0.1, bot - 6)), pts((x + ww * 0.1, bot - 6)),
            pts((x + ww * 0.05, top + 4)))
        t.raw('<path d="%s" fill="%s"/>' % (lit, f))
        if snow:
            sn = t.A(snow, extra)
            sh_ = t.A(SNOW_SH, extra)
            th = min(14.0, h * 0.06)
            # snow lying along the boughs' lower edge, and a cap on the top tier
            sd = 'M%s Q%s %s Q%s %s Q%s %s Q%s %s L%s Q%s %s Q%s %s Z' % (
                pts((x - ww, bot)), pts((x - ww * 0.75, bot - th * 1.6)), pts((x - ww * 0.45, bot - th * 0.7)),
                pts((x - ww * 0.2, bot - th * 1.8)), pts((x + ww * 0.1, bot - th * 0.6)), pts((x + ww * 0.4, bot - th * 1.7)),
                pts((x + ww * 0.65, bot - th * 0.6)), pts((x + ww * 0.85, bot - th * 1.3)), pts((x + ww, bot)), pts((x + ww * 0.6, bot + 2)),
                pts((x + ww * 0.3, bot - th * 0.3)), pts((x, bot + 2)), pts((x - ww * 0.45, bot - th * 0.2)), pts((x - ww, bot)))
            t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (sd, sn, t.O(sh_), fmt(wsw * 0.6)))
            if i == 0:
                cd = 'M%s Q%s %s Q%s %s Q%s %s Z' % (pts((x, top - 2)), pts((x - ww * 0.25, top + (bot - top) * 0.3)), pts((x - ww * 0.35, top + (bot - top) * 0.45)),
                                                    pts((x, top + (bot - top) * 0.35)), pts((x + ww * 0.3, top + (bot - top) * 0.42)),
                                                    pts((x + ww * 0.2, top + (bot - top) * 0.3)), pts((x, top - 2)))
                t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (cd, sn, t.O(sh_), fmt(wsw * 0.6)))


def tuft(t, x, by, h, c, n=5, lean=0.0, extra=0.0, sw=None, spread=1.0):
    """A tuft of grass: pointed blades fanning out of one root."""
    f = t.A(c, extra)
    lt = t.A(light_of(c, 0.3), extra)
    o = t.O(f)
    w = t.sw * 0.7 if sw is None else sw
    blades = []
    for i in range(n):
        k = (i - (n - 1) / 2) / max(1, (n - 1) / 2)
        hh = h * (1 - 0.35 * abs(k)) * t.rng.uniform(0.85, 1.1)
        tip = (x + (k * h * 0.55 + lean * h) * spread, by - hh)
        bw = h * 0.09 + 1.5
        blades.append('M%s Q%s %s Q%s %s Z' % (pts((x + k * h * 0.12 - bw, by)), pts((x + k * h * 0.2 - bw * 0.4, by - hh * 0.55)),
                                               pts(tip), pts((x + k * h * 0.2 + bw * 0.6, by - hh * 0.5)), pts((x + k * h * 0.12 + bw, by))))
    d = ' '.join(blades)
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, f, o, fmt(w)))
    # a lit streak on the left blades
    for i in range(n // 2):
        k = (i - (n - 1) / 2) / max(1, (n - 1) / 2)
        t.raw('<path d="M%s Q%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.8"/>' % (
            pts((x + k * h * 0.12, by - 2)), pts((x + k * h * 0.2, by - h * 0.4)), pts((x + k * h * 0.4, by - h * 0.7)),
            lt, fmt(max(1.0, h * 0.04))))


def flower(t, x, by, h, petal, centre='#FFD24A', stem='#3E8C3A', extra=0.0, r=None):
    r = h * 0.22 if r is None else r
    t.line('M%s Q%s %s' % (pts((x, by)), pts((x + 2, by - h * 0.5)), pts((x, by - h))), t.O(t.A(stem, extra)), 4.2 if h > 30 else 3)
    t.line('M%s Q%s %s' % (pts((x, by)), pts((x + 2, by - h * 0.5)), pts((x, by - h))), stem, 2.2 if h > 30 else 1.5, extra=extra)
    cx, cy = x, by - h
    f = t.A(petal, extra)
    o = t.O(f)
    d = ' '.join(circle_d(cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a), r * 0.55)
                 for a in [2 * math.pi * i / 5 - math.pi / 2 for i in range(5)])
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (d, f, o, fmt(max(1.2, t.sw * 0.5))))
    t.raw('<path d="%s" fill="%s"/>' % (d, f))
    t.shape(circle_d(cx, cy, r * 0.42), centre, sw=max(1.0, t.sw * 0.4), extra=extra)


def fern(t, x, by, h, c, lean=1.0, extra=0.0, fronds=5):
    """A fern or a big leafy plant: long leaves arching out of the ground."""
    f = t.A(c, extra)
    o = t.O(f)
    sh = t.A(shadow_of(c, 0.25), extra)
    for i in range(fronds):
        k = (i - (fronds - 1) / 2) / max(1, (fronds - 1) / 2)
        ang = math.radians(-90 + k * 62 + lean * 8)
        L = h * (1 - 0.25 * abs(k))
        tx, ty = x + math.cos(ang) * L, by + math.sin(ang) * L * 0.95
        mx, my = x + math.cos(ang) * L * 0.5 - k * h * 0.12, by + math.sin(ang) * L * 0.55 - h * 0.12
        w = h * 0.14
        nx, ny = -math.sin(ang) * w, math.cos(ang) * w
        d = 'M%s Q%s %s Q%s %s Z' % (pts((x, by)), pts((mx + nx, my + ny)), pts((tx, ty)), pts((mx - nx, my - ny)), pts((x, by)))
        col = f if k <= 0.2 else sh
        t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, col, o, fmt(t.sw * 0.8)))
        t.raw('<path d="M%s Q%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.7"/>' % (
            pts((x, by)), pts((mx, my)), pts((tx, ty)), o, fmt(t.sw * 0.4)))


# ---------------------------------------------------------------- stone

def rock(t, x, by, w, h, c, extra=0.0, sw=None, moss=None, snow=None, crack=True, seed=None):
    """A boulder sitting on the ground: a lit top-left facet, a shadowed lower right, a crack and a glint."""
    rng = random.Random(seed) if seed is not None else t.rng
    j = lambda v: v * rng.uniform(0.85, 1.15)
    p = [(x - w * 0.5, by), (x - j(w * 0.52), by - h * 0.35), (x - j(w * 0.32), by - j(h * 0.85)), (x - w * 0.02, by - h),
         (x + j(w * 0.3), by - j(h * 0.88)), (x + j(w * 0.5), by - h * 0.42), (x + w * 0.52, by)]
    d = smooth_closed(p, 0.55)
    f = t.A(c, extra)
    t.L.shape(d, f, style='flat', sw=t.sw if sw is None else sw, outline=t.O(f))
    sh = t.A(shadow_of(c, 0.28), extra)

    def inner(C):
        C.fill(smooth_closed([(x + w * 0.05, by + 4), (x + w * 0.2, by - h * 0.55), (x + w * 0.42, by - h * 0.85), (x + w * 0.7, by - h * 0.5),
                              (x + w * 0.7, by + 4)], 0.6), sh)
        C.fill(smooth_closed([(x - w * 0.6, by + 4), (x - w * 0.3, by - h * 0.1), (x + w * 0.3, by - h * 0.06), (x + w * 0.7, by + 4)], 0.6), sh, 0.55)
        C.fill(smooth_closed([(x - w * 0.4, by - h * 0.45), (x - w * 0.25, by - h * 0.82), (x - w * 0.02, by - h * 0.93), (x + w * 0.12, by - h * 0.72),
                              (x - w * 0.12, by - h * 0.55)], 0.7), t.A(light_of(c, 0.25), extra))
        if moss:
            C.fill(smooth_closed([(x - w * 0.6, by - h * 0.75), (x - w * 0.1, by - h * 1.08), (x + w * 0.4, by - h * 0.95), (x + w * 0.1, by - h * 0.8),
                                  (x - w * 0.2, by - h * 0.7)], 0.8), t.A(moss, extra))
        if snow:
            C.fill(smooth_closed([(x - w * 0.7, by - h * 0.6), (x - w * 0.1, by - h * 1.1), (x + w * 0.6, by - h * 0.75), (x + w * 0.3, by - h * 0.68),
                                  (x, by - h * 0.78), (x - w * 0.3, by - h * 0.62)], 0.8), t.A(snow, extra))
    t.L.clipped(d, inner)
    t.L.shape(d, 'none', outline=t.O(f), sw=t.sw if sw is None else sw)
    if crack and w > 30:
        t.line('M%s L%s L%s' % (pts((x + w * 0.12, by - h * 0.7)), pts((x + w * 0.2, by - h * 0.45)), pts((x + w * 0.14, by - h * 0.3))),
               t.O(f), max(1.0, (t.sw if sw is None else sw) * 0.5))
    t.L.shine(x - w * 0.22, by - h * 0.72, max(1.5, w * 0.06), max(1.0, h * 0.04), -30, 0.6, t.A('#FFFFFF', extra))


def pebble(t, x, by, r, c, extra=0.0):
    f = t.A(c, extra)
    d = ellipse_d(x, by - r * 0.45, r, r * 0.55)
    t.L.shape(d, f, style='flat', sw=max(1.2, t.sw * 0.5), outline=t.O(f))
    t.fill(ellipse_d(x + r * 0.2, by - r * 0.3, r * 0.7, r * 0.3), shadow_of(c, 0.25), 0.7, extra=extra)
    t.L.shine(x - r * 0.35, by - r * 0.7, r * 0.3, r * 0.15, -20, 0.7, t.A('#FFFFFF', extra))


def crack(t, x, y, length, c, sw=2.0, extra=0.0):
    rng = t.rng
    p = [(x, y)]
    for i in range(4):
        p.append((p[-1][0] + length / 4 * rng.uniform(0.7, 1.3), p[-1][1] + rng.uniform(-4, 4)))
    t.line(line_d(p), c, sw, extra=extra)
    bx, by = p[2]
    t.line('M%s l%s,%s' % (pts((bx, by)), fmt(length * 0.18), fmt(rng.choice((-1, 1)) * length * 0.1)), c, sw * 0.8, extra=extra)


# ---------------------------------------------------------------- far things

def mountain(t, cx, by, w, h, c, snow=None, extra=0.0, sw=None, jag=0.12, seed=None, snow_k=0.3):
    """A peak: lit left face, shadowed right face split along the ridge, an optional snow cap."""
    rng = random.Random(seed) if seed is not None else t.rng
    top = (cx + rng.uniform(-0.08, 0.08) * w, by - h)
    left = []
    n = 5
    for i in range(1, n):
        k = i / n
        left.append((top[0] - w * k + rng.uniform(-jag, jag) * w * 0.5, top[1] + h * k ** 1.25 + rng.uniform(-jag, jag) * h * 0.5))
    right = []
    for i in range(1, n):
        k = i / n
        right.append((top[0] + w * k + rng.uniform(-jag, jag) * w * 0.5, top[1] + h * k ** 1.25 + rng.uniform(-jag, jag) * h * 0.5))
    outline = [(cx - w * 1.05, by + 2)] + list(reversed(left)) + [top] + right + [(cx + w * 1.05, by + 2)]
    d = poly_d(outline)
    f = t.A(c, extra)
    sh = t.A(shadow_of(c, 0.22), extra)
    wsw = t.sw if sw is None else sw
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, f, t.O(f), fmt(wsw)))
    # the shadow face: from the peak down a wandering ridge to the foot
    ridge = [top]
    for i in range(1, 5):
        k = i / 4
        ridge.append((top[0] + w * 0.22 * k + rng.uniform(-0.06, 0.06) * w, top[1] + h * k))
    sd = poly_d(ridge + [(cx + w * 1.05, by + 2)] + list(reversed(right)))
    t.raw('<path d="%s" fill="%s"/>' % (sd, sh))
    if snow:
        sn = t.A(snow, extra)
        sl = t.A(shadow_of(snow, 0.15), extra)
        k = snow_k
        edge = []
        m = 7
        for i in range(m + 1):
            u = i / m
            ex = top[0] - w * k * 1.05 + 2 * w * k * 1.05 * u
            ey = top[1] + h * k * (1.0 + (0.35 if i % 2 else -0.05)) * (1 - 0.4 * abs(u - 0.5))
            edge.append((ex, ey))
        capd = poly_d([top] + list(reversed(edge))[:1] + list(reversed(edge)) + [])
        capd = poly_d([(top[0], top[1])] + [edge[-1]] + list(reversed(edge)) + [edge[0]])
        clip = t.L.uid('mc')
        t.L.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d))
        t.raw('<g clip-path="url(#%s)"><path d="%s" fill="%s"/><path d="%s" fill="%s"/></g>' % (
            clip, poly_d([(top[0] - w, top[1] - 5), (top[0] + w, top[1] - 5)] + list(reversed(edge))), sn,
            poly_d(ridge[:2] + [(top[0] + w, top[1] + h * k * 1.3), (top[0] + w, top[1] - 5)]), sl))
        t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, t.O(f), fmt(wsw)))
    t.line(line_d(ridge[:3]), light_of(c, 0.4) if not snow else '#FFFFFF', max(1.0, wsw * 0.5), 0.5, extra=extra)


def mound(t, cx, by, w, h, c, extra=0.0, sw=None, lit=True, shade=None):
    """A rounded hill standing on a line, shaded as one body."""
    d = smooth_closed([(cx - w, by + 4), (cx - w * 0.75, by - h * 0.45), (cx - w * 0.3, by - h * 0.96), (cx + w * 0.1, by - h),
                       (cx + w * 0.55, by - h * 0.72), (cx + w * 0.9, by - h * 0.22), (cx + w * 1.05, by + 4)], 0.8)
    f = t.A(c, extra)
    wsw = t.sw if sw is None else sw
    sh = t.A(shade or shadow_of(c, 0.12), extra)
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (d, sh, t.O(sh if shade else f), fmt(wsw)))

    def inner(C):
        C.fill(ellipse_d(cx - w * 0.2, by - h * 0.4, w * 1.05, h * 0.95), f)
        if lit:
            C.fill(ellipse_d(cx - w * 0.3, by - h * 0.8, w * 0.5, h * 0.22, -8), t.A(light_of(c, 0.25), extra), 0.8)
    t.L.clipped(d, inner)
    return d


def cloud(t, cx, cy, w, c='#FFFFFF', shade='#C8DCF4', extra=0.0, sw=None, seed=None, hi='#FFFFFF', hi_op=0.7):
    """A puffy cloud: big round tops over a row of smaller ones, its underside in the cool shade."""
    rng = random.Random(seed) if seed is not None else t.rng
    circles = []
    n = 4
    for i in range(n):
        u = (i + 0.5) / n
        r = w * rng.uniform(0.11, 0.14)
        circles.append((cx - w * 0.42 + w * 0.84 * u, cy - r * 0.2, r))
    for i in range(3):
        u = (i + 0.5) / 3
        r = w * (0.2 + 0.08 * math.sin(math.pi * u)) * rng.uniform(0.85, 1.1)
        circles.append((cx - w * 0.3 + w * 0.6 * u + rng.uniform(-0.04, 0.04) * w, cy - w * 0.1 - r * 0.45 * math.sin(math.pi * u), r))
    f = t.A(c, extra)
    s = t.A(shade, extra)
    o = t.O(mix(shade, '#8AA8D0', 0.5))
    wsw = t.sw if sw is None else sw
    g = []
    if wsw > 0:
        g += ['<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (circle_d(*q), o, o, fmt(wsw * 2)) for q in circles]
    g += ['<path d="%s" fill="%s"/>' % (circle_d(*q), s) for q in circles]
    g += ['<path d="%s" fill="%s"/>' % (circle_d(q[0] - q[2] * 0.1, q[1] - q[2] * 0.24, q[2] * 0.8), f) for q in circles]
    g += ['<path d="%s" fill="%s" opacity="%s"/>' % (ellipse_d(q[0] - q[2] * 0.35, q[1] - q[2] * 0.55, q[2] * 0.3, q[2] * 0.14, -20), t.A(hi, extra), fmt(hi_op))
          for q in circles[n:]]
    t.raw(''.join(g))


def star(cx, cy, R, r, k=4, rot=-90):
    p = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        rr = R if i % 2 == 0 else r
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly_d(p)


def crystal(t, x, by, h, c, n=3, extra=0.0, lean=0.0, glow=True):
    """A cluster of gem crystals with flat facets, a bright lit face and a glint."""
    rng = t.rng
    f = t.A(c, extra)
    if glow:
        t.raw('<path d="%s" fill="%s"/>' % (ellipse_d(x, by - h * 0.45, h * 0.9, h * 0.75), t.rgrad(light_of(c, 0.3), c, 0.45, 0)))
    for i in range(n):
        k = (i - (n - 1) / 2)
        hh = h * (1 - 0.3 * abs(k) / max(1, n / 2)) * rng.uniform(0.8, 1.05)
        ang = math.radians(k * 18 + lean)
        w = h * 0.16
        bx = x + k * w * 1.2
        tx, ty = bx + math.sin(ang) * hh, by - math.cos(ang) * hh
        nx, ny = math.cos(ang) * w, math.sin(ang) * w
        p = [(bx - nx, by - ny + 2), (bx - nx + (tx - bx) * 0.8, by - ny + (ty - by) * 0.8), (tx, ty),
             (bx + nx + (tx - bx) * 0.8, by + ny + (ty - by) * 0.8), (bx + nx, by + ny + 2)]
        t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            poly_d(p), t.A(shadow_of(c, 0.2), extra), t.O(f), fmt(t.sw * 0.8)))
        mid = [(bx, by + 2), (bx + (tx - bx) * 0.8, by + (ty - by) * 0.8)]
        t.raw('<path d="%s" fill="%s"/>' % (poly_d([p[0], p[1], p[2], mid[1], mid[0]]), t.A(light_of(c, 0.25), extra)))
        t.raw('<path d="%s" fill="%s" opacity="0.75"/>' % (poly_d([p[1], p[2], mid[1]]), t.A('#FFFFFF', extra)))
        t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            poly_d(p), t.O(f), fmt(t.sw * 0.8)))
    t.raw('<path d="%s" fill="#FFFFFF" opacity="0.9"/>' % star(x - h * 0.1, by - h * 0.8, h * 0.12, h * 0.03))


# ---------------------------------------------------------------- ground texture

def patches(t, n, y0, y1, c, op=0.5, w0=30, w1=90, extra=0.0):
    """Soft lighter or darker patches that break up a flat fill."""
    for x in t.spread(n, 0.9):
        y = t.rng.uniform(y0, y1)
        w = t.rng.uniform(w0, w1) * (0.7 + 0.6 * y / t.H)
        t.at(x, w, lambda xx, y=y, w=w: t.fill(ellipse_d(xx, y, w, w * 0.16), c, op, extra=extra))


def marks(t, n, y0, y1, c, size=8, sw=2.0, op=0.6, extra=0.0):
    """Little grass ticks ('v' strokes) scattered over a field."""
    for x in t.spread(n, 0.95):
        y = t.rng.uniform(y0, y1)
        s = size * (0.6 + 0.8 * y / t.H)
        t.at(x, s, lambda xx, y=y, s=s: t.line('M%s l%s,%s l%s,%s l%s,%s' % (
            pts((xx - s * 0.6, y - s * 0.7)), fmt(s * 0.5), fmt(s * 0.7), fmt(s * 0.2), fmt(-s), fmt(s * 0.3), fmt(s * 0.8)),
            c, sw, op, extra=extra))


def ripples(t, n, y0, y1, c, op=0.45, sw=2.2, extra=0.0):
    """Wind ripples in sand or snow: short shallow arcs."""
    for x in t.spread(n, 0.95):
        y = t.rng.uniform(y0, y1)
        w = t.rng.uniform(40, 110) * (0.6 + 0.8 * y / t.H)
        t.at(x, w, lambda xx, y=y, w=w: t.line('M%s q%s,%s %s,%s q%s,%s %s,%s' % (
            pts((xx - w / 2, y)), fmt(w * 0.25), fmt(-w * 0.07), fmt(w * 0.5), fmt(0), fmt(w * 0.25), fmt(w * 0.07), fmt(w * 0.5), fmt(0)),
            c, sw, op, extra=extra))


# ---------------------------------------------------------------- desert

def dune(t, cx, by, w, h, c, extra=0.0, sw=None, shade=None):
    """A dune: a gentle windward slope on the left, a sharp crest, a steep shaded lee face on the right."""
    crest = (cx + w * 0.25, by - h)
    d = 'M%s C%s %s %s C%s %s %s C%s %s %s Z' % (
        pts((cx - w, by + 4)), pts((cx - w * 0.5, by - h * 0.1)), pts((cx - w * 0.1, by - h * 0.95)), pts(crest),
        pts((crest[0] + w * 0.12, by - h * 0.92)), pts((crest[0] + w * 0.3, by - h * 0.35)), pts((cx + w * 0.9, by - h * 0.08)),
        pts((cx + w, by)), pts((cx + w, by + 4)), pts((cx + w, by + 4)))
    f = t.A(c, extra)
    wsw = t.sw if sw is None else sw
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, f, t.O(f), fmt(wsw)))
    lee = 'M%s C%s %s %s C%s %s %s L%s C%s %s %s Z' % (
        pts(crest), pts((crest[0] + w * 0.12, by - h * 0.92)), pts((crest[0] + w * 0.3, by - h * 0.35)), pts((cx + w * 0.9, by - h * 0.08)),
        pts((cx + w, by)), pts((cx + w, by + 4)), pts((cx + w, by + 4)), pts((cx + w * 0.2, by + 4)),
        pts((cx + w * 0.05, by - h * 0.4)), pts((crest[0] - w * 0.05, by - h * 0.7)), pts(crest))
    t.raw('<path d="%s" fill="%s"/>' % (lee, t.A(shade or mix(c, '#B0683A', 0.35), extra)))
    t.line('M%s C%s %s %s' % (pts((cx - w * 0.6, by - h * 0.25)), pts((cx - w * 0.3, by - h * 0.5)), pts((cx - w * 0.05, by - h * 0.92)),
                              pts(crest)), light_of(c, 0.45), max(1.2, wsw * 0.7), 0.8, extra=extra)
    t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, t.O(f), fmt(wsw)))


def mesa(t, cx, by, w, h, c, extra=0.0, sw=None, bands=4, seed=None):
    """A flat-topped butte with layered strata and a shaded right face."""
    rng = random.Random(seed) if seed is not None else t.rng
    tw = w * rng.uniform(0.55, 0.75)
    p = [(cx - w, by + 4), (cx - w * 0.85, by - h * 0.3), (cx - tw * 1.02, by - h * 0.78), (cx - tw, by - h),
         (cx + tw * 0.95, by - h), (cx + tw * 1.05, by - h * 0.72), (cx + w * 0.9, by - h * 0.25), (cx + w, by + 4)]
    d = poly_d(p)
    f = t.A(c, extra)
    wsw = t.sw if sw is None else sw
    t.raw('<path d="%s" fill="%s"/>' % (d, f))

    def inner(C):
        for i in range(1, bands + 1):
            y = by - h + h * i / (bands + 1) + rng.uniform(-6, 6)
            C.fill('M%s L%s L%s L%s Z' % (pts((cx - w, y)), pts((cx + w, y + 2)), pts((cx + w, y + 9)), pts((cx - w, y + 8))),
                   shadow_of(c, 0.12), 0.55)
        C.fill(poly_d([(cx + tw * 0.35, by - h - 2), (cx + tw * 1.2, by - h - 2), (cx + w * 1.1, by + 6), (cx + w * 0.3, by + 6)]),
               shadow_of(c, 0.24))
        C.fill('M%s L%s L%s L%s Z' % (pts((cx - tw, by - h)), pts((cx + tw, by - h)), pts((cx + tw, by - h + 7)), pts((cx - tw, by - h + 7))),
               light_of(c, 0.3), 0.8)
    t.L.clipped(d, lambda C: inner(_Atm(C, t, extra)))
    t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, t.O(f), fmt(wsw)))


class _Atm:
    """A clipped sub-layer that still takes the tile's atmosphere."""

    def __init__(self, C, t, extra):
        self.C, self.t, self.extra = C, t, extra

    def fill(self, d, c, opacity=None):
        self.C.fill(d, self.t.A(c, self.extra), opacity)

    def line(self, d, c, sw=1.8, opacity=None):
        self.C.line(d, self.t.A(c, self.extra), sw, opacity)


def cactus(t, x, by, h, c='#5DAA4A', extra=0.0, arms=((0.45, -1, 0.35), (0.6, 1, 0.28))):
    """A saguaro: a ribbed column with upturned arms, lit on the left."""
    r = h * 0.09
    f = t.A(c, extra)
    o = t.O(f)
    sh = t.A(shadow_of(c, 0.25), extra)
    lt = t.A(light_of(c, 0.3), extra)
    shapes = [capsulev(x, by - h + r, by + 2, r)]
    for at, side, length in arms:
        ay = by - h * at
        ax = x + side * (r + length * h * 0.35)
        shapes.append('M%s L%s Q%s %s L%s L%s Q%s %s L%s Z' % (
            pts((x, ay - r * 0.6)), pts((ax - side * r * 0.2, ay - r * 0.6)), pts((ax, ay - r * 0.6)), pts((ax, ay - r * 1.3)),
            pts((ax, ay - length * h + r * 0.8)), pts((ax, ay - length * h + r * 0.8)), pts((ax + side * r * 1.9, ay + r * 1.1)),
            pts((ax - side * r * 0.5, ay + r * 1.1)), pts((x, ay + r * 1.1))))
        shapes.append(capsulev(ax + side * r * 0.95 * 0 + 0, ay - length * h + r * 0.8, ay - r * 0.2, r * 0.8))
    for d in shapes:
        t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, o, o, fmt(t.sw * 2)))
    for d in shapes:
        t.raw('<path d="%s" fill="%s"/>' % (d, sh))
    t.raw('<path d="%s" fill="%s"/>' % (capsulev(x - r * 0.25, by - h + r * 1.05, by, r * 0.7), f))
    for at, side, length in arms:
        ay = by - h * at
        ax = x + side * (r + length * h * 0.35)
        t.raw('<path d="%s" fill="%s"/>' % (capsulev(ax - r * 0.2, ay - length * h + r, ay - r * 0.4, r * 0.55), f))
    t.raw('<path d="M%s L%s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.8"/>' % (
        pts((x - r * 0.5, by - h + r * 1.4)), pts((x - r * 0.5, by - r)), lt, fmt(r * 0.25)))
    t.raw('<path d="M%s L%s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.7"/>' % (
        pts((x + r * 0.35, by - h + r * 1.6)), pts((x + r * 0.35, by - r)), o, fmt(max(1, r * 0.12))))


def capsulev(x, y0, y1, r):
    """A vertical rod with round ends from y0 (top) to y1."""
    return 'M%s A%s,%s 0 0 1 %s L%s A%s,%s 0 0 1 %s Z' % (
        pts((x - r, y0)), fmt(r), fmt(r), pts((x + r, y0)), pts((x + r, y1)), fmt(r), fmt(r), pts((x - r, y1)))


def palm(t, x, by, h, lean=1.0, trunk='#B8864E', leaf='#4FAF48', extra=0.0):
    """A palm: a curved ringed trunk and a crown of drooping fronds."""
    segs = 7
    pts_ = []
    for i in range(segs + 1):
        u = i / segs
        pts_.append((x + lean * h * 0.22 * u ** 1.6, by - h * u))
    for i in range(segs):
        (xa, ya), (xb, yb) = pts_[i], pts_[i + 1]
        r0 = h * (0.05 - 0.015 * i / segs)
        d = smooth_closed([(xa - r0, ya + 2), (xb - r0 * 0.9, yb - 2), (xb + r0 * 0.9, yb - 2), (xa + r0, ya + 2)], 0.2)
        t.shape(d, trunk if i % 2 else shadow_of(trunk, 0.08), style='cel', sw=t.sw * 0.8, extra=extra)
    tx, ty = pts_[-1]
    f = t.A(leaf, extra)
    for k, ang in enumerate((-160, -125, -90, -55, -20, 15, 195)):
        a = math.radians(ang)
        L = h * (0.45 if -140 < ang < -40 else 0.55)
        ex, ey = tx + math.cos(a) * L, ty + math.sin(a) * L * 0.6 + L * 0.35
        mx, my = tx + math.cos(a) * L * 0.5, ty + math.sin(a) * L * 0.5 - L * 0.12
        nx, ny = -math.sin(a) * h * 0.06, math.cos(a) * h * 0.06
        d = 'M%s Q%s %s Q%s %s Z' % (pts((tx, ty)), pts((mx + nx, my + ny)), pts((ex, ey)), pts((mx - nx, my - ny)), pts((tx, ty)))
        col = leaf if ang < -50 or ang > 180 else shadow_of(leaf, 0.2)
        t.shape(d, col, style='flat', sw=t.sw * 0.8, extra=extra)
        t.line('M%s Q%s %s' % (pts((tx, ty)), pts((mx, my)), pts((ex, ey))), t.O(f), max(1, t.sw * 0.4), 0.7)
    for dx in (-5, 4):
        t.shape(circle_d(tx + dx, ty + 6, h * 0.035), '#8A5A2A', sw=t.sw * 0.6, extra=extra)


def skull_bone(t, x, by, s, c='#F4EAD2', extra=0.0):
    """A bleached horned skull half sunk in the sand."""
    f = t.A(c, extra)
    d = smooth_closed([(x - 14 * s, by), (x - 16 * s, by - 12 * s), (x - 6 * s, by - 20 * s), (x + 8 * s, by - 20 * s), (x + 16 * s, by - 10 * s),
                       (x + 12 * s, by)], 0.8)
    for side in (-1, 1):
        t.shape(smooth_closed([(x + side * 8 * s, by - 16 * s), (x + side * 22 * s, by - 22 * s), (x + side * 30 * s, by - 34 * s),
                               (x + side * 20 * s, by - 18 * s), (x + side * 10 * s, by - 12 * s)], 0.7), c, style='flat', sw=t.sw * 0.6, extra=extra)
    t.shape(d, c, style='cel', sw=t.sw * 0.7, extra=extra)
    for side in (-1, 1):
        t.fill(ellipse_d(x + side * 6 * s, by - 11 * s, 3.5 * s, 3 * s), '#5A4030', extra=extra)


def dry_shrub(t, x, by, h, c='#A8864E', extra=0.0):
    """A tumble of dry twigs."""
    f = t.A(c, extra)
    o = t.O(f)
    for k in range(7):
        a = math.radians(-90 + (k - 3) * 24 + t.rng.uniform(-8, 8))
        L = h * t.rng.uniform(0.7, 1.0)
        ex, ey = x + math.cos(a) * L, by + math.sin(a) * L
        d = 'M%s Q%s %s' % (pts((x, by)), pts((x + math.cos(a) * L * 0.5 + 4, by + math.sin(a) * L * 0.5)), pts((ex, ey)))
        t.L.line(d, o, 5.2)
        t.L.line(d, f, 2.6)
        bx, byy = x + math.cos(a) * L * 0.6, by + math.sin(a) * L * 0.6
        d2 = 'M%s l%s,%s' % (pts((bx, byy)), fmt(math.cos(a - 0.6) * L * 0.3), fmt(math.sin(a - 0.6) * L * 0.3))
        t.L.line(d2, o, 4)
        t.L.line(d2, f, 1.8)


# ---------------------------------------------------------------- forest

def big_tree(t, x, by, h, trunk='#7A5030', leaf='#3E8C3A', extra=0.0, crown=True, seed=None):
    """A tall old tree: a tapered trunk flaring into roots, bark lines, one branch, a wide crown."""
    rng = random.Random(seed) if seed is not None else t.rng
    tw = h * 0.055
    top = by - h * 0.8
    d = smooth_closed([(x - tw * 2.6, by + 3), (x - tw * 1.3, by - h * 0.05), (x - tw, by - h * 0.3), (x - tw * 0.75, top),
                       (x + tw * 0.75, top), (x + tw, by - h * 0.3), (x + tw * 1.4, by - h * 0.05), (x + tw * 2.8, by + 3)], 0.45)
    f = t.A(trunk, extra)
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, f, t.O(f), fmt(t.sw)))
    t.L.clipped(d, lambda C: [
        _Atm(C, t, extra).fill(poly_d([(x + tw * 0.15, top - 5), (x + tw * 3, top - 5), (x + tw * 3, by + 5), (x + tw * 0.6, by + 5)]),
                               shadow_of(trunk, 0.25)),
        _Atm(C, t, extra).fill(poly_d([(x - tw * 0.7, top), (x - tw * 0.35, top), (x - tw * 0.5, by), (x - tw * 1.1, by)]),
                               light_of(trunk, 0.2), 0.7)] +
        [_Atm(C, t, extra).line('M%s q%s,%s %s,%s' % (pts((x + rng.uniform(-0.6, 0.6) * tw, by - h * rng.uniform(0.1, 0.7))), fmt(3),
                                                     fmt(-h * 0.05), fmt(-1), fmt(-h * 0.1)), shadow_of(trunk, 0.35), 2.2, 0.8)
         for _ in range(5)])
    t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, t.O(f), fmt(t.sw)))
    # a branch to the right
    by2 = by - h * 0.62
    bd = smooth_closed([(x + tw * 0.5, by2 + 10), (x + tw * 4, by2 - h * 0.08), (x + tw * 4.6, by2 - h * 0.1), (x + tw * 0.6, by2 - 4)], 0.5)
    t.shape(bd, shadow_of(trunk, 0.1), style='flat', extra=extra, sw=t.sw * 0.8)
    if crown:
        cw, ch = h * 0.32, h * 0.2
        circ = []
        for i in range(8):
            a = 2 * math.pi * i / 8 + rng.uniform(-0.2, 0.2)
            r = cw * rng.uniform(0.34, 0.46)
            circ.append((x + math.cos(a) * cw * 0.72, top - ch * 0.35 + math.sin(a) * ch * 0.75, r))
        circ.append((x, top - ch * 0.45, cw * 0.55))
        circ.append((x + tw * 4.6, by2 - h * 0.12, cw * 0.28))
        blob(t, circ, leaf, extra=extra)


def mushroom(t, x, by, h, cap='#E2574C', spots='#FFFFFF', extra=0.0):
    r = h * 0.55
    t.shape(smooth_closed([(x - h * 0.16, by), (x - h * 0.12, by - h * 0.6), (x + h * 0.12, by - h * 0.6), (x + h * 0.18, by)], 0.5),
            '#F4EAD2', style='cel', sw=max(1.5, t.sw * 0.6), extra=extra)
    d = 'M%s C%s %s %s C%s %s %s Q%s %s Z' % (pts((x - r, by - h * 0.55)), pts((x - r, by - h * 1.25)), pts((x + r, by - h * 1.25)),
                                              pts((x + r, by - h * 0.55)), pts((x + r * 0.6, by - h * 0.45)), pts((x - r * 0.6, by - h * 0.45)),
                                              pts((x - r, by - h * 0.55)), pts((x - r, by - h * 0.55)), pts((x - r, by - h * 0.55)))
    t.shape(d, cap, style='cel', sw=max(1.5, t.sw * 0.7), extra=extra)
    for dx, dy, rr in ((-0.45, -0.85, 0.14), (0.1, -1.0, 0.12), (0.5, -0.72, 0.1), (-0.1, -0.7, 0.08)):
        t.fill(circle_d(x + dx * r, by + dy * h, rr * h), spots, 0.95, extra=extra)


def log(t, x, by, w, h, c='#8A5A34', moss='#5DBB4A', extra=0.0):
    """A fallen log with a ringed cut end on the left and moss along its top."""
    d = 'M%s L%s A%s,%s 0 0 1 %s L%s A%s,%s 0 0 1 %s Z' % (pts((x - w / 2, by - h)), pts((x + w / 2, by - h)), fmt(h * 0.3), fmt(h / 2),
                                                          pts((x + w / 2, by)), pts((x - w / 2, by)), fmt(h * 0.3), fmt(h / 2), pts((x - w / 2, by - h)))
    t.shape(d, c, style='vert', extra=extra)
    for k in range(3):
        yy = by - h * (0.3 + 0.2 * k)
        t.line('M%s L%s' % (pts((x - w * 0.4, yy)), pts((x + w * 0.1 + k * 20, yy + 2))), shadow_of(c, 0.3), 2, 0.7, extra=extra)
    t.shape(ellipse_d(x - w / 2, by - h / 2, h * 0.3, h / 2), '#D9B47A', style='flat', extra=extra, sw=t.sw * 0.8)
    for r in (0.22, 0.12):
        t.line(ellipse_d(x - w / 2, by - h / 2, h * r * 1.2, h * r * 2), '#A8804A', 1.8, extra=extra)
    t.shape(smooth_closed([(x - w * 0.4, by - h - 2), (x, by - h - 10), (x + w * 0.4, by - h - 4), (x + w * 0.45, by - h + 8), (x, by - h + 6),
                           (x - w * 0.4, by - h + 8)], 0.6), moss, style='cel', extra=extra, sw=t.sw * 0.7)


def light_shaft(t, x, top, bottom, w, lean=0.45, op=0.18, c='#FFF6D0'):
    """A soft ray of sun slanting down to the right (the light comes from the upper left)."""
    g = t.vgrad_abs(top, bottom, [(0, c, op), (1, c, 0)])
    d = poly_d([(x, top), (x + w, top), (x + w * 1.6 + (bottom - top) * lean, bottom), (x + (bottom - top) * lean, bottom)])
    t.raw('<path d="%s" fill="%s"/>' % (d, g))


def leaves(t, n, y0, y1, cols, extra=0.0):
    for x in t.spread(n, 0.95):
        y = t.rng.uniform(y0, y1)
        s = 4 + 5 * y / t.H
        c = cols[t.rng.randrange(len(cols))]
        a = t.rng.uniform(-60, 60)
        t.at(x, 10, lambda xx, y=y, s=s, c=c, a=a: t.L.shape(ellipse_d(xx, y, s * 1.4, s * 0.6, a), t.A(c, extra), style='flat',
                                                               sw=1.2, outline=t.O(t.A(c, extra))))


def root(t, x, y, w, c='#6A4428', extra=0.0):
    d = 'M%s C%s %s %s' % (pts((x - w / 2, y)), pts((x - w / 4, y - 12)), pts((x + w / 4, y - 8)), pts((x + w / 2, y + 4)))
    t.L.line(d, t.O(t.A(c, extra)), 11)
    t.L.line(d, t.A(c, extra), 7)
    t.L.line('M%s C%s %s %s' % (pts((x - w / 2 + 4, y - 2)), pts((x - w / 4, y - 13)), pts((x, y - 12)), pts((x + w / 6, y - 9))),
             t.A(light_of(c, 0.3), extra), 2, 0.8)


# ---------------------------------------------------------------- stonework

def flagstones(t, rows, c, mortar, vary=0.08, moss=None, seed=None):
    """Paving in rows (y boundaries), each row a whole number of stones across the tile so it joins at the seam."""
    rng = random.Random(seed) if seed is not None else t.rng
    for i in range(len(rows) - 1):
        y0, y1 = rows[i], rows[i + 1]
        h = y1 - y0
        count = max(3, int(round(t.W / (h * 2.3))))
        w = t.W / count
        off = rng.uniform(0, w)
        for k in range(count):
            x0 = off + k * w
            col = mix(c, rng.choice(('#FFFFFF', '#000000', '#B0A080', '#8090B0')), rng.uniform(0, vary))
            tilt = rng.uniform(-1, 1)
            g = 2.5 + h * 0.04

            def one(xx, col=col, tilt=tilt):
                d = smooth_closed([(xx + g, y0 + g), (xx + w - g, y0 + g + tilt), (xx + w - g, y1 - g), (xx + g, y1 - g)], 0.12)
                f = t.A(col)
                t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, f, t.O(f), fmt(t.sw * 0.75)))
                t.raw('<path d="%s" fill="%s" opacity="0.6"/>' % (poly_d([(xx + w * 0.5, y1 - g), (xx + w - g, y0 + h * 0.4), (xx + w - g, y1 - g)]),
                                                                   t.A(shadow_of(col, 0.18))))
                t.raw('<path d="M%s L%s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.7"/>' % (
                    pts((xx + g + 4, y0 + g + 2.5)), pts((xx + w * 0.7, y0 + g + 2.5)), t.A(light_of(col, 0.35)), fmt(1.5 + h * 0.03)))
            one(x0)
            if x0 + w > t.W:
                one(x0 - t.W)


def crenel_wall(t, top, bottom, c, merlons, merlon_h=34, window_c='#3A3A5A', seed=None):
    """A castle wall along the tile: battlements on top (a whole number across), block courses, arrow slits."""
    rng = random.Random(seed) if seed is not None else t.rng
    W = t.W
    mw = W / merlons
    f = t.A(c)
    o = t.O(f)
    parts = ['M-20,%s' % fmt(bottom)]
    parts.append('L-20,%s' % fmt(top))
    for k in range(-1, merlons + 1):
        x = k * mw
        parts.append('L%s L%s L%s L%s' % (pts((x, top)), pts((x, top - merlon_h)), pts((x + mw * 0.55, top - merlon_h)), pts((x + mw * 0.55, top))))
    parts.append('L%s L%s Z' % (pts((W + 20, top)), pts((W + 20, bottom))))
    d = ' '.join(parts)
    g = t.vgrad_abs(top - merlon_h, bottom, [(0, light_of(c, 0.15)), (0.4, c), (1, shadow_of(c, 0.25))])
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, g, o, fmt(t.sw)))
    # block courses
    ch = 26
    y = top + 10
    row = 0
    while y < bottom:
        t.line('M-20,%s L%s,%s' % (fmt(y), fmt(W + 20), fmt(y)), shadow_of(c, 0.3), 1.6, 0.55)
        bw = W / int(W / 64)
        for k in range(int(W / bw) + 1):
            x = k * bw + (bw / 2 if row % 2 else 0)
            t.line('M%s,%s L%s,%s' % (fmt(x), fmt(y), fmt(x), fmt(min(bottom, y + ch))), shadow_of(c, 0.3), 1.6, 0.5)
        y += ch
        row += 1
    for k in range(int(W / 90)):
        bx = (k + rng.uniform(0.1, 0.9)) * 90
        by_ = top + 10 + 26 * rng.randint(0, int((bottom - top - 40) / 26))
        bw_ = rng.choice((28, 60))
        t.fill('M%s h%s v%s h%s Z' % (pts((bx, by_ + 2)), fmt(bw_), fmt(22), fmt(-bw_)), rng.choice((light_of(c, 0.15), shadow_of(c, 0.08))), 0.6)
    t.fill('M-20,%s L%s,%s L%s,%s L-20,%s Z' % (fmt(top), fmt(W + 20), fmt(top), fmt(W + 20), fmt(top + 14), fmt(top + 14)), shadow_of(c, 0.3), 0.5)
    # merlon tops lit
    for k in range(-1, merlons + 1):
        x = k * mw
        t.line('M%s L%s' % (pts((x + 3, top - merlon_h + 3)), pts((x + mw * 0.55 - 3, top - merlon_h + 3))), light_of(c, 0.45), 2.5, 0.8)
    return mw


def crenel_band(t, x0, x1, top, bottom, c, merlon=16, extra=0.0):
    """A short stretch of battlemented wall between two towers."""
    p = [(x0, bottom), (x0, top)]
    x = x0
    while x + merlon < x1:
        p += [(x, top), (x, top - merlon * 0.8), (x + merlon * 0.6, top - merlon * 0.8), (x + merlon * 0.6, top)]
        x += merlon
    p += [(x1, top), (x1, bottom)]
    t.shape(poly_d(p), c, style='vert', extra=extra)


def arrow_slit(t, x, y, h, c='#2E2E48'):
    t.shape('M%s L%s A%s,%s 0 0 1 %s L%s Z' % (pts((x - h * 0.12, y + h)), pts((x - h * 0.12, y + h * 0.12)), fmt(h * 0.12), fmt(h * 0.12),
                                                pts((x + h * 0.12, y + h * 0.12)), pts((x + h * 0.12, y + h))), c, style='flat', sw=t.sw * 0.6)


def tower(t, x, by, w, h, c, roof='#C8574A', flag=None, windows='#2E2E48', extra=0.0, sw=None):
    """A round tower with a cone roof, windows and an optional pennant."""
    wsw = t.sw if sw is None else sw
    body = 'M%s L%s L%s L%s Z' % (pts((x - w / 2, by)), pts((x - w / 2, by - h)), pts((x + w / 2, by - h)), pts((x + w / 2, by)))
    f = t.A(c, extra)
    g = t.L.uid('tw')
    t.L.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="%s"/><stop offset="0.35" stop-color="%s"/>'
                    '<stop offset="0.7" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (
                        g, t.A(light_of(c, 0.2), extra), f, t.A(shadow_of(c, 0.2), extra), t.A(shadow_of(c, 0.3), extra)))
    t.raw('<path d="%s" fill="url(#%s)" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (body, g, t.O(f), fmt(wsw)))
    for k in range(1, int(h / 28)):
        yy = by - k * 28
        t.line('M%s Q%s %s' % (pts((x - w / 2, yy)), pts((x, yy + 5)), pts((x + w / 2, yy))), shadow_of(c, 0.3), max(1, wsw * 0.45), 0.5, extra=extra)
    # battlement ring
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w * 0.6, by - h - 14)), fmt(w * 1.2), fmt(18), fmt(-w * 1.2)), c, style='flat', extra=extra, sw=wsw)
    # roof
    rd = 'M%s Q%s %s Q%s %s Z' % (pts((x - w * 0.7, by - h - 12)), pts((x - w * 0.15, by - h - w * 0.6)), pts((x, by - h - w * 1.5)),
                                 pts((x + w * 0.15, by - h - w * 0.6)), pts((x + w * 0.7, by - h - 12)))
    rf = t.A(roof, extra)
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (rd, rf, t.O(rf), fmt(wsw)))
    t.raw('<path d="%s" fill="%s"/>' % (poly_d([(x, by - h - w * 1.5), (x + w * 0.7, by - h - 12), (x + w * 0.1, by - h - 12)]),
                                        t.A(shadow_of(roof, 0.22), extra)))
    t.line('M%s Q%s %s' % (pts((x - w * 0.5, by - h - 16)), pts((x - w * 0.15, by - h - w * 0.5)), pts((x - w * 0.03, by - h - w * 1.35))),
           light_of(roof, 0.4), max(1, wsw * 0.6), 0.7, extra=extra)
    for k in range(int(h / 90)):
        yy = by - h + 40 + k * 90
        if yy < by - 30:
            arrow_slit(t, x - w * 0.1, yy, 32)
    if flag:
        px, py = x, by - h - w * 1.5
        t.line('M%s L%s' % (pts((px, py)), pts((px, py - 40))), '#5A4A3A', 2.5, extra=extra)
        t.shape('M%s Q%s %s L%s Q%s %s Z' % (pts((px, py - 40)), pts((px + 20, py - 44)), pts((px + 38, py - 34)), pts((px + 38, py - 34)),
                                              pts((px + 20, py - 30)), pts((px, py - 26))), flag, style='flat', extra=extra, sw=max(1.2, wsw * 0.6))


def banner(t, x, y, w, h, c='#C8343C', emblem='#FFD24A', extra=0.0):
    """A hanging banner with a swallowtail and a gold emblem."""
    d = 'M%s L%s L%s L%s L%s L%s Z' % (pts((x - w / 2, y)), pts((x + w / 2, y)), pts((x + w / 2, y + h)), pts((x, y + h * 0.82)),
                                      pts((x - w / 2, y + h)), pts((x - w / 2, y)))
    t.shape(d, c, style='vert', extra=extra)
    t.fill(poly_d([(x + w * 0.1, y + 2), (x + w / 2, y + 2), (x + w / 2, y + h), (x + w * 0.2, y + h * 0.88)]), shadow_of(c, 0.2), 0.6, extra=extra)
    t.shape(star(x, y + h * 0.4, w * 0.28, w * 0.12, 4), emblem, style='flat', extra=extra, sw=1.6)
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w * 0.62, y - 6)), fmt(w * 1.24), fmt(8), fmt(-w * 1.24)), '#8A5A34', style='flat', extra=extra, sw=2)


def column(t, x, by, w, h, c, broken=True, extra=0.0):
    """A fluted stone column, its top snapped off."""
    top = by - h
    if broken:
        td = [(x - w / 2, top + 10), (x - w * 0.2, top - 6), (x, top + 6), (x + w * 0.25, top - 10), (x + w / 2, top + 4)]
    else:
        td = [(x - w / 2, top), (x + w / 2, top)]
    d = poly_d([(x - w / 2, by)] + td + [(x + w / 2, by)])
    f = t.A(c, extra)
    g = t.L.uid('cl')
    t.L.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="%s"/><stop offset="0.35" stop-color="%s"/>'
                    '<stop offset="1" stop-color="%s"/></linearGradient>' % (g, t.A(light_of(c, 0.25), extra), f, t.A(shadow_of(c, 0.3), extra)))
    t.raw('<path d="%s" fill="url(#%s)" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, g, t.O(f), fmt(t.sw)))
    for k in (-0.25, 0, 0.25):
        t.line('M%s L%s' % (pts((x + k * w, by - 16)), pts((x + k * w, top + 14))), shadow_of(c, 0.25), 2, 0.6, extra=extra)
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w * 0.65, by - 18)), fmt(w * 1.3), fmt(18), fmt(-w * 1.3)), c, style='flat', extra=extra)


def brazier(t, x, by, h, metal='#5A5A6A', extra=0.0):
    """An iron fire basket on a stand, its fire lit."""
    t.line('M%s L%s M%s L%s M%s L%s' % (pts((x - h * 0.2, by)), pts((x, by - h * 0.6)), pts((x + h * 0.2, by)), pts((x, by - h * 0.6)),
                                          pts((x, by)), pts((x, by - h * 0.6))), t.O(t.A(metal)), 6)
    t.line('M%s L%s M%s L%s M%s L%s' % (pts((x - h * 0.2, by)), pts((x, by - h * 0.6)), pts((x + h * 0.2, by)), pts((x, by - h * 0.6)),
                                          pts((x, by)), pts((x, by - h * 0.6))), metal, 3)
    bowl = 'M%s L%s Q%s %s Z' % (pts((x - h * 0.28, by - h * 0.78)), pts((x + h * 0.28, by - h * 0.78)), pts((x, by - h * 0.5)),
                                 pts((x - h * 0.28, by - h * 0.78)))
    flame(t, x, by - h * 0.76, h * 0.55, extra=extra)
    t.shape(bowl, metal, style='metal', extra=extra)


def flame(t, x, by, h, outer='#FF7A2E', inner='#FFD24A', core='#FFF4B0', extra=0.0, glow=True):
    if glow:
        t.raw('<path d="%s" fill="%s"/>' % (ellipse_d(x, by - h * 0.4, h * 0.9, h * 0.8), t.rgrad('#FFB040', '#FF7A2E', 0.4, 0)))
    for col, k in ((outer, 1.0), (inner, 0.68), (core, 0.38)):
        w = h * 0.32 * k
        d = 'M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z' % (
            pts((x, by)), pts((x - w * 1.2, by)), pts((x - w * 1.3, by - h * 0.45 * k)), pts((x - w * 0.4, by - h * 0.7 * k)),
            pts((x - w * 0.2, by - h * 0.85 * k)), pts((x - w * 0.1, by - h * 0.9 * k)), pts((x + w * 0.1, by - h * k)),
            pts((x + w * 0.5, by - h * 0.7 * k)), pts((x + w * 1.1, by - h * 0.6 * k)), pts((x + w * 1.0, by - h * 0.3 * k)),
            pts((x + w * 1.2, by - h * 0.05)), pts((x + w * 0.6, by)), pts((x, by)))
        if col == outer:
            t.L.shape(d, t.A(col, extra), style='flat', sw=max(1.5, t.sw * 0.6), outline=t.A('#C8341E', extra))
        else:
            t.fill(d, col, extra=extra)


# ---------------------------------------------------------------- farmland

def hay_bale(t, x, by, r, c='#E8C060', extra=0.0):
    """A round hay bale seen from the side: its spiral face toward the viewer's left."""
    t.shape('M%s L%s A%s,%s 0 0 1 %s L%s A%s,%s 0 0 1 %s Z' % (
        pts((x - r * 0.4, by - r * 1.6)), pts((x + r * 0.9, by - r * 1.6)), fmt(r * 0.5), fmt(r * 0.8), pts((x + r * 0.9, by)),
        pts((x - r * 0.4, by)), fmt(r * 0.5), fmt(r * 0.8), pts((x - r * 0.4, by - r * 1.6))), shadow_of(c, 0.1), style='vert', extra=extra)
    t.shape(ellipse_d(x - r * 0.4, by - r * 0.8, r * 0.5, r * 0.8), c, style='cel', extra=extra)
    t.line('M%s a%s,%s 0 1 1 %s,%s a%s,%s 0 1 1 %s,%s' % (pts((x - r * 0.4, by - r * 0.8)), fmt(r * 0.15), fmt(r * 0.25), fmt(r * 0.3), fmt(0),
                                                          fmt(r * 0.3), fmt(r * 0.5), fmt(-r * 0.6), fmt(0)), shadow_of(c, 0.3), 1.6, 0.8, extra=extra)


def fence(t, x0, x1, by, h, c='#A86A3D', extra=0.0, gap=48):
    """A rail fence from x0 to x1."""
    f = t.A(c, extra)
    for yy in (by - h * 0.75, by - h * 0.38):
        d = 'M%s L%s' % (pts((x0, yy)), pts((x1, yy + 2)))
        t.L.line(d, t.O(f), h * 0.16 + t.sw * 1.4)
        t.L.line(d, f, h * 0.16)
        t.L.line('M%s L%s' % (pts((x0, yy - h * 0.04)), pts((x1, yy - h * 0.04 + 2))), t.A(light_of(c, 0.3), extra), h * 0.04, 0.8)
    x = x0
    while x <= x1 + 1:
        t.shape('M%s L%s L%s L%s L%s Z' % (pts((x - h * 0.08, by + 2)), pts((x - h * 0.08, by - h * 0.95)), pts((x, by - h * 1.05)),
                                            pts((x + h * 0.08, by - h * 0.95)), pts((x + h * 0.08, by + 2))), c, style='cel', extra=extra)
        x += gap


def cottage(t, x, by, w, h, wall='#F4EEDC', roof='#C8574A', extra=0.0):
    """A small farmhouse: whitewashed walls, a steep roof, a chimney, a lit window."""
    t.shape('M%s h%s v%s h%s Z' % (pts((x + w * 0.2, by - h * 1.25)), fmt(w * 0.14), fmt(h * 0.4), fmt(-w * 0.14)), '#A7ADB8', style='flat', extra=extra)
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w / 2, by - h * 0.6)), fmt(w), fmt(h * 0.6 + 2), fmt(-w)), wall, style='flat', extra=extra)
    t.fill('M%s h%s v%s h%s Z' % (pts((x + w * 0.1, by - h * 0.6)), fmt(w * 0.4), fmt(h * 0.6)), shadow_of(wall, 0.15), 0.7, extra=extra) if False else None
    t.fill(poly_d([(x + w * 0.15, by - h * 0.6), (x + w / 2, by - h * 0.6), (x + w / 2, by), (x + w * 0.15, by)]), shadow_of(wall, 0.15), 0.7, extra=extra)
    t.shape(poly_d([(x - w * 0.62, by - h * 0.56), (x, by - h * 1.1), (x + w * 0.62, by - h * 0.56)]), roof, style='flat', extra=extra)
    t.fill(poly_d([(x, by - h * 1.1), (x + w * 0.62, by - h * 0.56), (x + w * 0.1, by - h * 0.56)]), shadow_of(roof, 0.2), 0.8, extra=extra)
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w * 0.3, by - h * 0.42)), fmt(w * 0.2), fmt(h * 0.18), fmt(-w * 0.2)), '#FFE27A', style='flat', extra=extra,
            sw=max(1.2, t.sw * 0.6))
    t.shape('M%s h%s v%s h%s Z' % (pts((x + w * 0.05, by - h * 0.34)), fmt(w * 0.18), fmt(h * 0.34), fmt(-w * 0.18)), '#8A5A34', style='flat', extra=extra,
            sw=max(1.2, t.sw * 0.6))


def striped(t, d, c, stripe, x, n=7, angle=-12, op=0.35, extra=0.0):
    """Field rows over a hill centred at x: parallel stripes clipped to its shape."""
    def inner(C):
        tn = math.tan(math.radians(angle))
        for k in range(-n * 2, n * 4):
            y = k * 22
            C.line('M%s,%s L%s,%s' % (fmt(x - 500), fmt(y - tn * 500), fmt(x + 500), fmt(y + tn * 500)), t.A(stripe, extra), 7, op)
    t.L.clipped(d, inner)


# ---------------------------------------------------------------- snow and ice

SNOW, SNOW_SH = '#FFFFFF', '#BCD2F0'


def drift(t, cx, by, w, h, extra=0.0, sw=None):
    """A snow drift: a soft white mound with a blue shadow side."""
    return mound(t, cx, by, w, h, SNOW, extra=extra, sw=sw, shade=SNOW_SH)


def snow_bush(t, x, by, w, h, leaf='#3E7A5A', extra=0.0):
    """A bush under snow: dark leaves below, a white cushion on top."""
    circ = [(x - w * 0.3, by - h * 0.35, w * 0.26), (x, by - h * 0.55, w * 0.32), (x + w * 0.32, by - h * 0.35, w * 0.24)]
    blob(t, circ, leaf, extra=extra)
    cap = [(cx - r * 0.05, cy - r * 0.35, r * 0.85) for cx, cy, r in circ]
    t.L.clipped(' '.join(circle_d(*q) for q in circ), lambda C: [
        C.fill(' '.join(circle_d(*q) for q in cap), t.A(SNOW_SH, extra)),
        C.fill(' '.join(circle_d(cx - r * 0.08, cy - r * 0.12, r * 0.85) for cx, cy, r in cap), t.A(SNOW, extra))])


def ice(t, x, y, w, h, c='#BFE6FF', extra=0.0):
    """A frozen puddle: a flat pale-blue oval with glints."""
    d = smooth_closed([(x - w, y), (x - w * 0.6, y - h), (x + w * 0.5, y - h * 0.9), (x + w, y + h * 0.1), (x + w * 0.4, y + h),
                       (x - w * 0.5, y + h * 0.9)], 0.8)
    t.shape(d, c, style='flat', sw=max(1.5, t.sw * 0.6), extra=extra)
    t.fill(smooth_closed([(x - w * 0.7, y - h * 0.1), (x - w * 0.4, y - h * 0.7), (x - w * 0.1, y - h * 0.6), (x - w * 0.35, y)], 0.8),
           '#FFFFFF', 0.7, extra=extra)
    t.line('M%s L%s' % (pts((x + w * 0.1, y - h * 0.2)), pts((x + w * 0.5, y + h * 0.1))), '#FFFFFF', 2, 0.9, extra=extra)


def icicles(t, x0, x1, y, h, c='#D8F0FF', extra=0.0):
    x = x0
    i = 0
    while x < x1:
        hh = h * (0.5 + 0.5 * ((i * 7) % 5) / 4)
        t.shape(poly_d([(x, y - 2), (x + 5, y + hh), (x + 10, y - 2)]), c, style='flat', sw=max(1.2, t.sw * 0.5), extra=extra)
        x += 11
        i += 1


def flakes(t, n, y0, y1, r0=2.0, r1=5.0, op=0.8):
    for x in t.spread(n, 0.95):
        y = t.rng.uniform(y0, y1)
        r = t.rng.uniform(r0, r1)
        t.at(x, r, lambda xx, y=y, r=r: t.L.fill(circle_d(xx, y, r), '#FFFFFF', op))


def cabin(t, x, by, w, h, extra=0.0):
    """A log cabin under a snowy roof, its window warm."""
    wood = '#8A5A34'
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w / 2, by - h * 0.6)), fmt(w), fmt(h * 0.6 + 2), fmt(-w)), wood, style='vert', extra=extra)
    for k in range(1, 4):
        t.line('M%s h%s' % (pts((x - w / 2, by - h * 0.15 * k)), fmt(w)), shadow_of(wood, 0.3), 1.6, extra=extra)
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w * 0.25, by - h * 0.42)), fmt(w * 0.22), fmt(h * 0.18), fmt(-w * 0.22)), '#FFD24A', style='flat', extra=extra)
    t.raw('<path d="%s" fill="%s"/>' % (ellipse_d(x - w * 0.14, by - h * 0.33, w * 0.35, h * 0.3), t.rgrad('#FFE27A', '#FFD24A', 0.35, 0)))
    roof = poly_d([(x - w * 0.66, by - h * 0.55), (x, by - h * 1.05), (x + w * 0.66, by - h * 0.55)])
    t.shape(roof, '#74452A', style='flat', extra=extra)
    t.shape(smooth_closed([(x - w * 0.7, by - h * 0.52), (x - w * 0.1, by - h * 1.12), (x + w * 0.1, by - h * 1.12), (x + w * 0.7, by - h * 0.52),
                           (x + w * 0.4, by - h * 0.6), (x, by - h * 0.9), (x - w * 0.4, by - h * 0.6)], 0.4), SNOW, style='flat', extra=extra)
    t.shape('M%s h%s v%s h%s Z' % (pts((x + w * 0.22, by - h * 1.1)), fmt(w * 0.12), fmt(h * 0.3), fmt(-w * 0.12)), '#A7ADB8', style='flat', extra=extra)
    icicles(t, x - w * 0.6, x + w * 0.6, by - h * 0.54, 10, extra=extra)


# ---------------------------------------------------------------- sea

def wave_rows(t, y0, y1, rows, c='#FFFFFF', op=0.7, extra=0.0):
    """Rows of little wave crests over the water, longer and wider apart toward the viewer."""
    for i in range(rows):
        u = i / max(1, rows - 1)
        y = y0 + (y1 - y0) * u ** 1.3
        n = int(26 - 14 * u)
        for x in t.spread(n, 0.9):
            w = 14 + 34 * u
            t.at(x, w, lambda xx, y=y, w=w: t.line('M%s q%s,%s %s,%s q%s,%s %s,%s' % (
                pts((xx - w, y)), fmt(w * 0.5), fmt(-w * 0.25), fmt(w), fmt(0), fmt(w * 0.5), fmt(w * 0.25), fmt(w), fmt(0)),
                c, 1.5 + 2 * u, op, extra=extra))


def foam_line(t, p, c='#FFFFFF', sw=None, scallop=26):
    """A scalloped line of surf along a profile."""
    d = ['M%s' % pts(p[0])]
    for (xa, ya), (xb, yb) in zip(p, p[1:]):
        d.append('L%s' % pts((xb, yb)))
    t.line(' '.join(d), c, 7 if sw is None else sw)


def sailboat(t, x, by, s, sail='#FFFFFF', hull='#A86A3D', extra=0.0):
    t.shape('M%s L%s L%s L%s Z' % (pts((x - 40 * s, by - 14 * s)), pts((x + 44 * s, by - 14 * s)), pts((x + 30 * s, by)), pts((x - 30 * s, by))), hull,
            style='flat', extra=extra, sw=max(1.2, t.sw * 0.6))
    t.line('M%s L%s' % (pts((x, by - 14 * s)), pts((x, by - 96 * s))), '#5A3A22', 2.5 * s, extra=extra)
    t.shape(poly_d([(x + 3 * s, by - 92 * s), (x + 40 * s, by - 24 * s), (x + 3 * s, by - 22 * s)]), sail, style='flat', extra=extra, sw=max(1.2, t.sw * 0.6))
    t.shape(poly_d([(x - 3 * s, by - 80 * s), (x - 3 * s, by - 24 * s), (x - 30 * s, by - 26 * s)]), mix(sail, '#C8D8F0', 0.4), style='flat', extra=extra,
            sw=max(1.2, t.sw * 0.6))
    t.shape(poly_d([(x, by - 96 * s), (x + 16 * s, by - 91 * s), (x, by - 86 * s)]), '#E2574C', style='flat', extra=extra, sw=1.2)


def lighthouse(t, x, by, h, extra=0.0):
    w0, w1 = h * 0.16, h * 0.1
    body = poly_d([(x - w0, by), (x - w1, by - h * 0.78), (x + w1, by - h * 0.78), (x + w0, by)])
    t.shape(body, '#FFFFFF', style='flat', extra=extra)
    t.L.clipped(body, lambda C: [C.fill('M%s L%s L%s L%s Z' % (pts((x - h, by - h * k)), pts((x + h, by - h * k)), pts((x + h, by - h * (k + 0.13))),
                                                                 pts((x - h, by - h * (k + 0.13)))), t.A('#E2574C', extra)) for k in (0.12, 0.4, 0.66)] +
                 [C.fill(poly_d([(x + w1 * 0.2, by - h), (x + w1 * 2, by - h), (x + w0 * 2, by), (x + w0 * 0.3, by)]), t.A('#3A4A7A', extra), 0.2)])
    t.L.shape(body, 'none', outline=t.O(t.A('#C8C8D8', extra)), sw=t.sw)
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w1 * 1.5, by - h * 0.8)), fmt(w1 * 3), fmt(h * 0.05), fmt(-w1 * 3)), '#5A5A6A', style='flat', extra=extra)
    t.raw('<path d="%s" fill="%s"/>' % (circle_d(x, by - h * 0.86, h * 0.2), t.rgrad('#FFF4B0', '#FFD24A', 0.6, 0)))
    t.shape('M%s h%s v%s h%s Z' % (pts((x - w1 * 0.9, by - h * 0.92)), fmt(w1 * 1.8), fmt(h * 0.12), fmt(-w1 * 1.8)), '#FFE27A', style='flat', extra=extra)
    t.shape(poly_d([(x - w1 * 1.2, by - h * 0.92), (x, by - h * 1.04), (x + w1 * 1.2, by - h * 0.92)]), '#E2574C', style='flat', extra=extra)


def shell(t, x, by, s, c='#FFC8B0', extra=0.0):
    d = 'M%s Q%s %s Q%s %s Z' % (pts((x - 10 * s, by)), pts((x - 12 * s, by - 16 * s)), pts((x, by - 15 * s)), pts((x + 12 * s, by - 16 * s)),
                                  pts((x + 10 * s, by)))
    t.shape(d, c, style='cel', sw=max(1.2, t.sw * 0.55), extra=extra)
    for k in (-0.5, 0, 0.5):
        t.line('M%s L%s' % (pts((x + k * 2 * s, by - 1)), pts((x + k * 11 * s, by - 13 * s))), shadow_of(c, 0.25), 1.3, extra=extra)


def starfish(t, x, by, s, c='#FF8A5A', extra=0.0):
    t.shape(star(x, by - 9 * s, 11 * s, 4.5 * s, 5), c, style='cel', sw=max(1.2, t.sw * 0.55), extra=extra)
    for k in range(5):
        a = math.radians(-90 + k * 72)
        t.fill(circle_d(x + math.cos(a) * 5 * s, by - 9 * s + math.sin(a) * 5 * s, 1.2 * s), light_of(c, 0.5), extra=extra)


def seaweed(t, x, by, h, c='#3E8C5A', extra=0.0):
    for k in range(3):
        d = 'M%s C%s %s %s' % (pts((x + k * 5, by)), pts((x + k * 5 - 10, by - h * 0.4)), pts((x + k * 5 + 10, by - h * 0.6)),
                                 pts((x + k * 8 - 4, by - h * (0.8 + 0.1 * k))))
        t.L.line(d, t.O(t.A(c, extra)), 8)
        t.L.line(d, t.A(c, extra), 4.5)


# ---------------------------------------------------------------- caves

def spike(t, x, base, w, h, c, down=False, extra=0.0, sw=None, rings=True, seed=None):
    """A stalagmite (up from base) or a stalactite (down from base): a knobbly cone lit on its left."""
    rng = random.Random(seed) if seed is not None else t.rng
    s = 1 if down else -1
    tip = (x + rng.uniform(-0.15, 0.15) * w, base + s * h)
    p = [(x - w / 2, base - s * 4), (x - w * 0.42, base + s * h * 0.25), (x - w * 0.22, base + s * h * 0.6), (tip[0] - w * 0.04, tip[1] - s * h * 0.05),
         tip, (tip[0] + w * 0.05, tip[1] - s * h * 0.06), (x + w * 0.26, base + s * h * 0.55), (x + w * 0.45, base + s * h * 0.2), (x + w / 2, base - s * 4)]
    d = smooth_closed(p, 0.5)
    f = t.A(c, extra)
    wsw = t.sw if sw is None else sw
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, f, t.O(f), fmt(wsw)))
    t.L.clipped(d, lambda C: [
        C.fill(poly_d([(x + w * 0.05, base - s * 10), (x + w, base - s * 10), (x + w, base + s * h), (tip[0] + 1, tip[1])]), t.A(shadow_of(c, 0.25), extra)),
        C.fill(poly_d([(x - w * 0.38, base), (x - w * 0.2, base), (tip[0] - 2, tip[1] - s * h * 0.2), (x - w * 0.3, base + s * h * 0.5)]),
               t.A(light_of(c, 0.25), extra), 0.8)] +
        ([C.line('M%s q%s,%s %s,%s' % (pts((x - w * 0.5, base + s * h * k)), fmt(w * 0.5 * (1 - k)), fmt(s * 5), fmt(w * (1 - k)), fmt(0)),
                 t.A(shadow_of(c, 0.3), extra), 1.6, 0.6) for k in (0.2, 0.4, 0.6)] if rings else []))
    t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, t.O(f), fmt(wsw)))
    if down:
        t.fill(circle_d(tip[0], tip[1] + 8, 3), '#BFE6FF', 0.8, extra=extra)


def glow_mushroom(t, x, by, h, c='#5AE0E8', extra=0.0):
    t.raw('<path d="%s" fill="%s"/>' % (ellipse_d(x, by - h * 0.7, h * 1.1, h * 0.9), t.rgrad(c, c, 0.4, 0)))
    t.shape(smooth_closed([(x - h * 0.1, by), (x - h * 0.07, by - h * 0.6), (x + h * 0.07, by - h * 0.6), (x + h * 0.12, by)], 0.5),
            '#D8E8F0', style='flat', sw=max(1.2, t.sw * 0.5), extra=extra)
    d = 'M%s C%s %s %s Q%s %s Z' % (pts((x - h * 0.45, by - h * 0.6)), pts((x - h * 0.4, by - h * 1.15)), pts((x + h * 0.4, by - h * 1.15)),
                                     pts((x + h * 0.45, by - h * 0.6)), pts((x, by - h * 0.5)), pts((x - h * 0.45, by - h * 0.6)))
    t.shape(d, c, style='cel', sw=max(1.2, t.sw * 0.6), extra=extra)
    t.fill(ellipse_d(x - h * 0.15, by - h * 0.9, h * 0.12, h * 0.06, -20), '#FFFFFF', 0.85, extra=extra)


def glow_dots(t, n, y0, y1, c='#9FF4FF', r0=2.0, r1=4.5):
    """Fireflies or glow-worms: tiny lights with a soft halo."""
    for x in t.spread(n, 0.95):
        y = t.rng.uniform(y0, y1)
        r = t.rng.uniform(r0, r1)
        g = t.rgrad(c, c, 0.6, 0)
        t.at(x, r * 4, lambda xx, y=y, r=r, g=g: (t.raw('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(xx), fmt(y), fmt(r * 4), g)),
                                                   t.L.fill(circle_d(xx, y, r), '#FFFFFF', 0.95)))


def puddle(t, x, y, w, h, c='#6A78C8', glint='#BFE6FF', extra=0.0):
    d = smooth_closed([(x - w, y), (x - w * 0.5, y - h), (x + w * 0.6, y - h * 0.9), (x + w, y), (x + w * 0.4, y + h), (x - w * 0.6, y + h * 0.9)], 0.8)
    t.shape(d, c, style='flat', sw=max(1.5, t.sw * 0.6), extra=extra)
    t.line('M%s l%s,0' % (pts((x - w * 0.5, y - h * 0.3)), fmt(w * 0.5)), glint, 2.4, 0.9, extra=extra)
    t.line('M%s l%s,0' % (pts((x + w * 0.1, y + h * 0.3)), fmt(w * 0.3)), glint, 2, 0.7, extra=extra)


# ---------------------------------------------------------------- the underworld

def volcano(t, cx, by, w, h, c='#5A2A3A', lava='#FF7A2E', extra=0.0, seed=None):
    rng = random.Random(seed) if seed is not None else t.rng
    cw = w * 0.22
    d = smooth_closed([(cx - w, by + 4), (cx - w * 0.55, by - h * 0.45), (cx - cw * 1.1, by - h * 0.97), (cx - cw * 0.6, by - h),
                       (cx, by - h * 0.94), (cx + cw * 0.6, by - h), (cx + cw * 1.1, by - h * 0.96), (cx + w * 0.5, by - h * 0.4), (cx + w, by + 4)], 0.45)
    f = t.A(c, extra)
    t.raw('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, f, t.O(f), fmt(t.sw)))
    t.L.clipped(d, lambda C: [C.fill(poly_d([(cx + cw * 0.2, by - h * 1.1), (cx + w * 1.2, by - h * 1.1), (cx + w * 1.2, by + 10), (cx + w * 0.25, by + 10)]),
                                     t.A(shadow_of(c, 0.25), extra))])
    # the glow over the crater and lava running down
    t.raw('<path d="%s" fill="%s"/>' % (ellipse_d(cx, by - h, w * 0.5, h * 0.3), t.rgrad('#FFB040', lava, 0.7, 0)))
    for k in (-1, 0.2, 1):
        x0 = cx + k * cw * 0.6
        pts_ = [(x0, by - h * 0.95)]
        for i in range(1, 6):
            pts_.append((x0 + k * w * 0.1 * i + rng.uniform(-8, 8), by - h * 0.95 + h * 0.16 * i * (0.6 + 0.4 * abs(k))))
        d2 = smooth_open(pts_)
        t.L.line(d2, t.A('#C8341E', extra), 9)
        t.L.line(d2, t.A(lava, extra), 5.5)
        t.L.line(d2, t.A('#FFE27A', extra), 2)
    t.shape(ellipse_d(cx, by - h * 0.97, cw * 0.95, h * 0.04), '#FFD24A', style='flat', extra=extra, sw=t.sw * 0.6)


def lava_crack(t, x, y, length, extra=0.0):
    rng = t.rng
    p = [(x, y)]
    for i in range(5):
        p.append((p[-1][0] + length / 5 * rng.uniform(0.7, 1.3), p[-1][1] + rng.uniform(-5, 5)))
    d = line_d(p)
    t.raw('<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" stroke-linejoin="round" opacity="0.25"/>' % (d, t.A('#FF7A2E', extra)))
    t.L.line(d, t.A('#3A0A0A', extra), 6.5)
    t.L.line(d, t.A('#FF8A2E', extra), 3.5)
    t.L.line(d, t.A('#FFE27A', extra), 1.4)
    bx, by = p[2]
    d2 = 'M%s l%s,%s' % (pts((bx, by)), fmt(length * 0.15), fmt(rng.choice((-1, 1)) * length * 0.08))
    t.L.line(d2, t.A('#3A0A0A', extra), 5)
    t.L.line(d2, t.A('#FF8A2E', extra), 2.5)


def skull(t, x, by, s, c='#EDE0C8', extra=0.0):
    """A cartoon skull resting on the ground, facing the viewer's right."""
    d = smooth_closed([(x - 14 * s, by - 4 * s), (x - 16 * s, by - 18 * s), (x - 6 * s, by - 28 * s), (x + 10 * s, by - 27 * s), (x + 17 * s, by - 16 * s),
                       (x + 16 * s, by - 6 * s), (x + 10 * s, by), (x - 6 * s, by)], 0.8)
    t.shape(d, c, style='cel', sw=max(1.5, t.sw * 0.7), extra=extra)
    for ex in (-3, 9):
        t.fill(ellipse_d(x + ex * s, by - 14 * s, 4.2 * s, 5 * s), '#3A1A1A', extra=extra)
    t.fill(poly_d([(x + 3 * s, by - 9 * s), (x + 1 * s, by - 5 * s), (x + 5 * s, by - 5 * s)]), '#3A1A1A', extra=extra)
    for k in range(3):
        t.line('M%s l0,%s' % (pts((x + (-2 + k * 4) * s, by - 3 * s)), fmt(3 * s)), '#8A7A6A', 1.4, extra=extra)


def ribs(t, x, by, h, c='#EDE0C8', extra=0.0):
    """The ribs of some great beast arching out of the ground."""
    f = t.A(c, extra)
    o = t.O(f)
    spine = 'M%s Q%s %s' % (pts((x - h * 0.9, by)), pts((x, by - h * 0.25)), pts((x + h * 0.9, by - h * 0.05)))
    for k in range(5):
        u = (k + 0.5) / 5
        bx = x - h * 0.8 + h * 1.6 * u
        hh = h * (0.6 + 0.4 * math.sin(math.pi * u))
        d = 'M%s C%s %s %s' % (pts((bx, by - h * 0.1)), pts((bx - h * 0.15, by - hh)), pts((bx + h * 0.35, by - hh * 1.05)), pts((bx + h * 0.3, by - hh * 0.55)))
        t.L.line(d, o, h * 0.09 + t.sw * 2)
        t.L.line(d, f, h * 0.09)
        t.L.line(d, t.A(light_of(c, 0.4), extra), h * 0.025, 0.8)
    t.L.line(spine, o, h * 0.12 + t.sw * 2)
    t.L.line(spine, f, h * 0.12)


def bone(t, x, by, s, a=0.0, c='#EDE0C8', extra=0.0):
    f = t.A(c, extra)
    dx, dy = math.cos(math.radians(a)) * 16 * s, math.sin(math.radians(a)) * 16 * s
    for q in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
        pass
    d = 'M%s L%s' % (pts((x - dx, by - 5 * s - dy)), pts((x + dx, by - 5 * s + dy)))
    t.L.line(d, t.O(f), 6 * s + t.sw * 1.4)
    for ex, ey in ((x - dx, by - 5 * s - dy), (x + dx, by - 5 * s + dy)):
        for k in (-1, 1):
            t.L.shape(circle_d(ex - dy / 16 * 3 * s * k, ey + dx / 16 * 3 * s * k, 3.6 * s), f, style='flat', sw=t.sw * 0.6, outline=t.O(f))
    t.L.line(d, f, 6 * s)


def ivy(t, x, top, length, c='#4E9A48', extra=0.0):
    """A strand of ivy hanging down a wall from its top."""
    rng = t.rng
    p = [(x, top)]
    for i in range(6):
        p.append((p[-1][0] + rng.uniform(-10, 10), top + length * (i + 1) / 6))
    t.line(smooth_open(p), '#3E6A2E', 2.4, extra=extra)
    for i, (px, py) in enumerate(p[1:]):
        for side in (-1, 1):
            if rng.random() < 0.8:
                lx, ly = px + side * 8, py - 4
                t.L.shape(smooth_closed([(px, py), (lx, ly - 6), (lx + side * 6, ly + 2), (lx, ly + 6)], 0.7), t.A(c, extra), style='flat',
                          sw=max(1.2, t.sw * 0.5), outline=t.O(t.A(c, extra)))


def twinkles(t, n, y0, y1, c='#FFFFFF', r0=3.0, r1=7.0):
    for x in t.spread(n, 0.95):
        y = t.rng.uniform(y0, y1)
        r = t.rng.uniform(r0, r1)
        q = r * 0.22
        t.at(x, r, lambda xx, y=y, r=r, q=q: t.L.fill('M%s Q%s %s Q%s %s Q%s %s Q%s %s Z' % (
            pts((xx, y - r)), pts((xx + q, y - q)), pts((xx + r, y)), pts((xx + q, y + q)), pts((xx, y + r)), pts((xx - q, y + q)),
            pts((xx - r, y)), pts((xx - q, y - q)), pts((xx, y - r))), c, 0.95))
