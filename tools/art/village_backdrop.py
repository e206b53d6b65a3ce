"""The village's backdrop: sky, far hills, hill, trees, clouds, road and ground (with tiles).

World coordinates of the village (y up): the sky's centre is at y 150, the hill's at 120, the road
spans y -100..20 and the ground y -930..-90. The road and the ground are drawn as one 4800-wide design
and written twice: whole (soft, low raster: what the layout uses today) and as three 1600-wide tiles
at full raster.
"""
import math

from svglib import (Doc, R, blob, circle, clump, ellipse, f, haze, light_of, mix, outline_of, poly, rect, scallop,
                    shade, shadow_of, smooth)

GRASS, GRASS_SH, GRASS_HI = '#5DBB4A', '#3E8C3A', '#9BE06B'
EARTH, EARTH_SH = '#C99A62', '#9C7142'
STONE, STONE_SH = '#A7ADB8', '#6F7683'
WOOD, WOOD_SH = '#A86A3D', '#74452A'
SKY_TOP, SKY_LOW = '#8FD3FF', '#D9F1FF'
HAZE = '#CFEAFF'

W = 4800


# ---------------------------------------------------------------- sky

def sky():
    d = Doc(W, 1800, raster=0.05)
    # World y 900 (the top of the screen) is 150 down the picture; the horizon is behind the hill.
    g = d.linear([(0, '#79C4F7'), (0.12, SKY_TOP), (0.5, '#C2E7FF'), (0.66, SKY_LOW), (1, '#EAF8FF')])
    d.path(rect(0, 0, W, 1800), g)
    glow = d.radial([(0, '#FFFDF0', 0.85), (0.45, '#FFF6D8', 0.3), (1, '#FFF6D8', 0)], cx=0.5, cy=0.5, r=0.5)
    d.path(ellipse(1500, 420, 900, 520), glow)
    d.write('backdrops/village_sky.svg')


def battle_sky():
    d = Doc(1750, 1800, raster=0.05)
    g = d.linear([(0, '#79C4F7'), (0.12, SKY_TOP), (0.5, '#C2E7FF'), (0.68, SKY_LOW), (1, '#EAF8FF')])
    d.path(rect(0, 0, 1750, 1800), g)
    glow = d.radial([(0, '#FFFDF0', 0.8), (0.5, '#FFF6D8', 0.25), (1, '#FFF6D8', 0)])
    d.path(ellipse(500, 420, 700, 460), glow)
    d.write('backdrops/bg_sky.svg')


# ---------------------------------------------------------------- far hills

def ridge(rng, x0, x1, step, base, amp, sharp=False):
    pts = []
    x = x0
    while x <= x1 + step:
        pts.append((x, base + rng.uniform(-amp, amp)))
        x += step * rng.uniform(0.7, 1.3)
    return pts


def far_hills():
    """Blue distant mountains over a blue-green range, melting into the haze at the foot."""
    rng = R(11)
    H = 600
    d = Doc(W, H, raster=0.4)
    mtn, mtn_lit, mtn_sh = '#A3BFDF', '#C3D8EE', '#8CA9CF'
    # The mountain range: peaks with a lit left face and a shadowed right face.
    peaks = []
    x = -150
    while x < W + 200:
        h = rng.uniform(150, 330) if rng.random() < 0.55 else rng.uniform(80, 170)
        wdt = rng.uniform(260, 520)
        peaks.append((x, h, wdt))
        x += wdt * rng.uniform(0.5, 0.8)
    body = []
    for (px, ph, pw) in peaks:
        top = H - 260 - ph
        left, right = px - pw / 2, px + pw / 2
        shoulder = rng.uniform(0.15, 0.3)
        p = [(left - 80, H), (left, H - 200), (px - pw * shoulder, top + ph * 0.35), (px, top),
             (px + pw * shoulder * 1.2, top + ph * 0.4), (right, H - 210), (right + 80, H)]
        body.append(p)
    grad = d.linear([(0, mtn), (0.75, mix(mtn, HAZE, 0.5)), (1, HAZE)])
    items = []
    for p in body:
        items.append((p, rng.random()))
    for p, k in items:
        px, top = p[3]
        d.path(smooth(p, close=True, tension=0.6), grad)
        # Lit face: the left of the peak line; shadow face: the right.
        lit = [p[1], p[2], p[3], (px - 10, top + 120), (px - 40, H - 150)]
        d.path(smooth(lit, True, 0.5), mtn_lit, op=0.55)
        sh = [p[3], p[4], p[5], (px + 80, H - 150), (px + 10, top + 140)]
        d.path(smooth(sh, True, 0.5), mtn_sh, op=0.45)
        if top < H - 480:
            # A little snow on the tall ones.
            s = [(p[2][0] * 0.35 + px * 0.65, top + 38), (px, top), (p[4][0] * 0.35 + px * 0.65, top + 42),
                 (px + 10, top + 30), (px - 6, top + 44), (px - 16, top + 30)]
            d.path(poly(s), '#F4FAFF', op=0.9)
    # A mist band over the feet of the mountains.
    mist = d.linear([(0, HAZE, 0), (0.55, HAZE, 0.75), (1, HAZE, 0.95)])
    d.path(rect(0, H - 300, W, 300), mist)
    # The blue-green range in front.
    front = ridge(rng, -100, W + 100, 240, H - 190, 40)
    front_fill = d.linear([(0, '#9CCBC6'), (1, mix('#9CCBC6', HAZE, 0.55))])
    pts = [(-100, H)] + front + [(W + 100, H)]
    d.path(smooth(pts, True, 0.8), front_fill)
    # Soft tree clumps along its crest.
    for (x, y) in front[1:-1]:
        for _ in range(rng.randint(1, 3)):
            cx, cy = x + rng.uniform(-90, 90), y + rng.uniform(4, 20)
            r = rng.uniform(12, 22)
            d.path(ellipse(cx, cy, r * 1.2, r), '#86B8B6', op=0.9)
    d.write('backdrops/village_far_hills.svg')


# ---------------------------------------------------------------- hill

def curve(rng, lo, hi, gap_lo, gap_hi, x0=-200, x1=W + 200):
    """A rolling crest as a function of x (cosine between random control points)."""
    ctl = []
    x = x0
    while x < x1 + gap_hi:
        ctl.append((x, rng.uniform(lo, hi)))
        x += rng.uniform(gap_lo, gap_hi)

    def y(xx):
        for i in range(len(ctl) - 1):
            (a, ya), (b, yb) = ctl[i], ctl[i + 1]
            if a <= xx <= b:
                t = (1 - math.cos(math.pi * (xx - a) / (b - a))) / 2
                return ya + (yb - ya) * t
        return ctl[-1][1]
    return y, ctl


def sampled(fn, x0, x1, step=30, dy=0.0):
    n = max(2, int((x1 - x0) / step))
    return [(x0 + (x1 - x0) * i / n, fn(x0 + (x1 - x0) * i / n) + dy) for i in range(n + 1)]


def hill():
    """Rolling farm hills behind the houses: patchwork fields, hedges and little tree clumps."""
    rng = R(21)
    H = 700
    d = Doc(W, H, raster=0.42)
    back = haze(GRASS, 0.45)
    mid = haze(GRASS, 0.28)
    front = haze(GRASS, 0.14)
    hedge_col = haze('#3F8E3D', 0.4)

    def band(fn, fill_top, fill_bottom, rim, inner=''):
        top = sampled(fn, -100, W + 100, 24)
        dpath = poly([(-100, H)] + top + [(W + 100, H)])
        g = d.linear([(0, fill_top), (1, fill_bottom)])
        d.path(dpath, g)
        cid = d.clip(dpath)
        crest = poly(top, close=False)
        d.add('<g clip-path="%s">%s<path d="%s" fill="none" stroke="%s" stroke-width="9" opacity="0.7"/></g>'
              % (cid, inner, crest, rim))
        d.path(crest, stroke=shade(fill_top, 0.86), sw=2.5, op=0.8)

    def fields(fn, offsets, cut_gap, tints, hz):
        out = []
        x = -100
        cuts = []
        while x < W + 100:
            cuts.append(x)
            x += rng.uniform(*cut_gap)
        for i in range(len(cuts) - 1):
            for j in range(len(offsets) - 1):
                o1, o2 = offsets[j], offsets[j + 1]
                lean1, lean2 = o1 * 0.5, o2 * 0.5
                xa1, xb1 = cuts[i] + lean1, cuts[i + 1] + lean1
                xa2, xb2 = cuts[i] + lean2, cuts[i + 1] + lean2
                upper = sampled(fn, xa1, xb1, 30, o1)
                lower = sampled(fn, xa2, xb2, 30, o2)[::-1]
                tint = haze(rng.choice(tints), hz)
                out.append('<path d="%s" fill="%s"/>' % (poly(upper + lower), tint))
                # Furrows on some fields.
                if rng.random() < 0.35:
                    for k in range(1, 4):
                        t = k / 4
                        row = sampled(fn, xa1 + (xa2 - xa1) * t, xb1 + (xb2 - xb1) * t, 40, o1 + (o2 - o1) * t)
                        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" opacity="0.35"/>' % (
                            poly(row, close=False), shade(tint, 0.85)))
            # The hedge along the cut: little shrubs, unevenly spaced.
            x0_, y0_ = cuts[i], fn(cuts[i]) + offsets[0]
            x1_ = cuts[i] + offsets[-1] * 0.5
            y1_ = fn(x1_) + offsets[-1]
            out.append(hedge(x0_, y0_, x1_, y1_))
        for o in offsets[1:-1]:
            row = sampled(fn, -100, W + 100, 30, o)
            for (ax, ay), (bx, by) in zip(row, row[1:]):
                out.append(hedge(ax, ay, bx, by))
        return ''.join(out)

    def hedge(x0_, y0_, x1_, y1_):
        ln = math.hypot(x1_ - x0_, y1_ - y0_)
        n = max(1, int(ln / rng.uniform(9, 14)))
        dots = []
        for k in range(n):
            if rng.random() < 0.12:
                continue
            t = (k + rng.uniform(0, 0.6)) / n
            dots.append(circle(x0_ + (x1_ - x0_) * t + rng.uniform(-1.5, 1.5),
                               y0_ + (y1_ - y0_) * t + rng.uniform(-1.5, 1.5), rng.uniform(3, 5.5)))
        return '<path d="%s" fill="%s"/>' % (' '.join(dots), hedge_col) if dots else ''

    def trees_on(fn, n, dy, r_lo, r_hi, hz, x_lo=0, x_hi=W):
        for _ in range(n):
            cx = rng.uniform(x_lo, x_hi)
            cy = fn(cx) + rng.uniform(*dy)
            r = rng.uniform(r_lo, r_hi)
            leaf = haze('#4DAA44', hz)
            d.path(ellipse(cx + r * 0.4, cy + r * 0.9, r * 1.1, r * 0.28), haze(GRASS_SH, hz), op=0.5)
            d.path(rect(cx - r * 0.12, cy, r * 0.24, r * 0.9), haze(WOOD_SH, hz))
            d.path(circle(cx, cy, r), haze(shadow_of('#4DAA44'), hz))
            d.path(circle(cx - r * 0.18, cy - r * 0.2, r * 0.8), leaf)
            d.path(circle(cx - r * 0.38, cy - r * 0.4, r * 0.35), haze(GRASS_HI, hz), op=0.7)

    back_fn, _ = curve(rng, 40, 150, 420, 640)
    band(back_fn, mix(back, '#FFFFFF', 0.12), haze(back, 0.1), light_of(back, 0.55),
         fields(back_fn, [18, 60, 110, 170, 260], (160, 330),
                ['#B6DB8C', '#A4D48A', '#C9DE96', '#98CE8C', '#BCD98A', '#D6DB98'], 0.42))
    trees_on(back_fn, 46, (6, 26), 7, 12, 0.45)

    # A windmill far off on a crest.
    wx = 3360
    wy = back_fn(wx) + 34
    mill = haze('#EFE4CC', 0.3)
    d.path(poly([(wx - 14, wy), (wx - 9, wy - 56), (wx + 9, wy - 56), (wx + 14, wy)]), mill)
    d.path(poly([(wx - 12, wy - 56), (wx, wy - 70), (wx + 12, wy - 56)]), haze('#C46A4A', 0.4))
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        ex, ey = wx + 42 * math.cos(r), wy - 58 + 42 * math.sin(r)
        d.path('M%s,%s L%s,%s' % (f(wx), f(wy - 58), f(ex), f(ey)), stroke=haze('#8A6A50', 0.4), sw=5)

    mid_fn, _ = curve(rng, 175, 250, 330, 500)
    band(mid_fn, mix(mid, '#FFFFFF', 0.06), haze(mid, 0.06), light_of(mid, 0.5),
         fields(mid_fn, [22, 80, 150, 300], (280, 520), ['#8FCB6A', '#7FC462', '#A2D06E', '#8AC771'], 0.26))
    trees_on(mid_fn, 40, (10, 40), 13, 22, 0.28)
    # Little farmhouses among the fields.
    for hx in (900, 2300, 4200):
        hy = mid_fn(hx) + 58
        wall = haze('#F4E8CE', 0.22)
        roof = haze('#C8573F', 0.28)
        d.path(ellipse(hx + 6, hy + 2, 44, 6), haze(GRASS_SH, 0.3), op=0.5)
        d.path(rect(hx - 26, hy - 28, 52, 30), wall)
        d.path(rect(hx + 4, hy - 28, 22, 30), haze(shadow_of('#F4E8CE'), 0.22))
        d.path(poly([(hx - 32, hy - 26), (hx - 4, hy - 52), (hx + 32, hy - 26)]), roof)
        d.path(rect(hx - 14, hy - 16, 8, 18), haze(WOOD_SH, 0.3))
        d.path(rect(hx + 10, hy - 20, 8, 8), haze('#FFE9A8', 0.2))

    front_fn, _ = curve(rng, 300, 345, 480, 700)
    band(front_fn, front, shade(front, 0.94), light_of(front, 0.45))
    for _ in range(40):
        cx = rng.uniform(0, W)
        cy = front_fn(cx) + rng.uniform(30, 140)
        d.path(ellipse(cx, cy, rng.uniform(30, 70), rng.uniform(5, 10)), shade(front, 0.86), op=0.5)
    d.write('backdrops/village_hill.svg')


# ---------------------------------------------------------------- trees

LEAF = '#4DAA44'


def crown(d, clumps, leaf, rng, sw=3.5, hazed=0.0, lit=3):
    """A crown of clumps drawn bottom to top, so each clump's shadow crescent falls on the ones below;
    the top `lit` clumps catch a light rim. One outline around the whole."""
    base, sh, lt, ol = leaf, shadow_of(leaf, 0.7), light_of(leaf, 0.32), outline_of(leaf)
    hi = GRASS_HI
    if hazed:
        base, sh, lt, ol, hi = (haze(c, hazed) for c in (base, sh, lt, ol, hi))
    order = sorted(clumps, key=lambda c: -c[1])
    shapes = [blob(cx, cy, r, r * 0.94, 8, rng, 0.08, rng.uniform(0, 6.28)) for cx, cy, r in order]
    union = ' '.join(shapes)
    d.path(union, ol, stroke=ol, sw=sw * 2)
    top = sorted(range(len(order)), key=lambda i: order[i][1] + order[i][0] * 0.3)[:lit]
    for i, ((cx, cy, r), shape) in enumerate(zip(order, shapes)):
        rim = (r * 0.1, r * 0.13) if i in top else (0, 0)
        clump(d, shape, base, sh, lt, ol, 0, off=(-r * 0.2, -r * 0.26), rim=rim)
    # The whole crown darkens a little towards the lower right.
    cid = d.clip(union)
    g = d.linear([(0, sh, 0), (0.55, sh, 0), (1, sh, 0.55)], x1=0, y1=0, x2=1, y2=1)
    xs = [c[0] for c in clumps]
    ys = [c[1] for c in clumps]
    rr = max(c[2] for c in clumps)
    d.add('<g clip-path="%s"><path d="%s" fill="%s"/>' % (
        cid, rect(min(xs) - rr, min(ys) - rr, max(xs) - min(xs) + 2 * rr, max(ys) - min(ys) + 2 * rr), g))
    for (cx, cy, r) in [order[i] for i in top]:
        d.add('<path d="M%s,%s q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
              % (f(cx - r * 0.55), f(cy - r * 0.1), f(r * 0.05), f(-r * 0.4), f(r * 0.45), f(-r * 0.5), hi,
                 f(sw * 0.8)))
    d.add('</g>')


def trunk(d, x, y_top, y_bot, w, hazed=0.0):
    bark, bark_sh, ol = WOOD, WOOD_SH, outline_of(WOOD)
    if hazed:
        bark, bark_sh, ol = (haze(c, hazed) for c in (bark, bark_sh, ol))
    p = [(x - w * 0.42, y_top), (x + w * 0.42, y_top), (x + w * 0.5, y_bot - 22), (x + w * 1.05, y_bot),
         (x - w * 1.0, y_bot), (x - w * 0.52, y_bot - 22)]
    dd = smooth(p, True, 0.35)
    d.solid(dd, bark, shadow_d=rect(x + w * 0.08, y_top - 5, w * 2, y_bot - y_top + 10), shadow=bark_sh, outline=ol)
    d.path('M%s,%s q%s,%s %s,%s' % (f(x - w * 0.12), f(y_top + 14), f(-w * 0.15), f((y_bot - y_top) * 0.3),
                                     f(w * 0.05), f((y_bot - y_top) * 0.6)), stroke=ol, sw=1.8, op=0.6)
    # Two branches into the crown.
    d.path('M%s,%s l%s,%s' % (f(x - w * 0.1), f(y_top + 12), f(-w * 0.9), f(-w * 1.3)), stroke=ol, sw=w * 0.36)
    d.path('M%s,%s l%s,%s' % (f(x - w * 0.1), f(y_top + 12), f(-w * 0.9), f(-w * 1.3)), stroke=bark, sw=w * 0.22)
    d.path('M%s,%s l%s,%s' % (f(x + w * 0.1), f(y_top + 8), f(w * 0.8), f(-w * 1.5)), stroke=ol, sw=w * 0.34)
    d.path('M%s,%s l%s,%s' % (f(x + w * 0.1), f(y_top + 8), f(w * 0.8), f(-w * 1.5)), stroke=bark_sh, sw=w * 0.2)


def village_tree():
    rng = R(31)
    d = Doc(220, 340)
    hz = 0.12  # a little hazy: it stands behind the houses
    shadow = d.radial([(0, '#2E5A2A', 0.4), (1, '#2E5A2A', 0)])
    d.path(ellipse(112, 326, 96, 13), shadow)
    trunk(d, 110, 215, 330, 30, hz)
    clumps = [(110, 56, 48), (64, 84, 44), (156, 86, 44), (47, 148, 35), (173, 150, 35), (108, 120, 56),
              (70, 186, 40), (150, 188, 40), (110, 206, 36)]
    crown(d, clumps, LEAF, rng, hazed=hz, lit=4)
    d.write('backdrops/village_tree.svg')


# ---------------------------------------------------------------- clouds

def cloud(name, w, h, seed, n_top):
    """A fluffy cloud: puffs along an arch over a gently scalloped base, shaded on the underside."""
    rng = R(seed)
    d = Doc(w, h)
    pad = 5
    puffs = []
    for i in range(n_top):
        t = i / (n_top - 1)
        arch = math.sin(math.pi * (0.12 + 0.76 * t))
        r = (0.22 + 0.2 * arch) * h * rng.uniform(0.92, 1.06)
        puffs.append((t, r, arch))
    # Base puffs: small and level.
    base = [(i / (n_top + 1), 0.2 * h * rng.uniform(0.92, 1.05), 0) for i in range(n_top + 2)]
    circles = []
    for (t, r, arch) in puffs:
        circles.append((t, 0.52 - 0.22 * arch, r))
    for (t, r, arch) in base:
        circles.append((t, 0.74, r * 1.25))
    # Lay out on the box: x from t, y from the fraction.
    out = []
    for (t, yfrac, r) in circles:
        cx = pad + r + (w - 2 * pad - 2 * r) * t
        cy = yfrac * h
        out.append([cx, cy, r])
    y0 = min(cy - r for cx, cy, r in out)
    y1 = max(cy + r for cx, cy, r in out)
    k = (h - 2 * pad) / (y1 - y0)
    for c in out:
        c[1] = pad + (c[1] - y0) * k
        c[2] *= min(1.0, k)
    union = ' '.join(circle(cx, cy, r) for cx, cy, r in out)
    cid = d.clip(union)
    top_puffs = ' '.join(circle(cx, cy, r) for cx, cy, r in out[:n_top])
    d.path(union, '#B9CDE8', stroke='#B9CDE8', sw=6)
    d.path(union, '#DCE7F6')
    # White where the puffs are lit; the underside keeps the blue along a wavy edge.
    d.add('<g clip-path="%s"><path d="%s" fill="#FFFFFF" transform="translate(0 %s)"/>'
          '<path d="%s" fill="#FFFFFF" transform="translate(%s %s)"/></g>' % (
              cid, union, f(-h * 0.11), top_puffs, f(-w * 0.01), f(-h * 0.02)))
    d.write('village/%s.svg' % name)


# ---------------------------------------------------------------- road and ground (one wide design)

class Wide:
    """Elements of a 4800-wide design with their x extent, so tiles take only what they show."""

    def __init__(self):
        self.items = []  # (x0, x1, svg)
        self.defs = []

    def add(self, x0, x1, s):
        self.items.append((x0, x1, s))


def tufts(x, y, s, col, rng, n=None):
    """A tuft of grass blades standing on (x, y), s high."""
    n = n or rng.randint(3, 5)
    d = []
    for i in range(n):
        bx = x + (i - (n - 1) / 2) * s * 0.22
        lean = rng.uniform(-0.35, 0.35) * s + (i - (n - 1) / 2) * s * 0.12
        hgt = s * rng.uniform(0.6, 1.0)
        d.append('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(bx - s * 0.09), f(y), f(bx + lean * 0.3), f(y - hgt * 0.6), f(bx + lean), f(y - hgt),
            f(bx + lean * 0.2 + s * 0.06), f(y - hgt * 0.5), f(bx + s * 0.09), f(y)))
    return '<path d="%s" fill="%s"/>' % (' '.join(d), col)


def flower(x, y, r, petal, rng, centre='#FFD24A'):
    out = []
    stem = '<path d="M%s,%s q%s,%s 0,%s" stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round"/>' % (
        f(x), f(y + r * 0.6), f(-r * 0.4), f(r * 1.2), f(r * 2.4), GRASS_SH, f(max(1.5, r * 0.28)))
    out.append(stem)
    ol = outline_of(petal)
    pet = []
    rot = rng.uniform(0, 72)
    for k in range(5):
        a = math.radians(rot + 72 * k)
        pet.append(ellipse(x + r * 0.55 * math.cos(a), y + r * 0.5 * math.sin(a), r * 0.5, r * 0.42))
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (' '.join(pet), petal, ol,
                                                                            f(max(1, r * 0.18))))
    out.append('<path d="%s" fill="%s"/>' % (ellipse(x - r * 0.2, y - r * 0.2, r * 0.25, r * 0.2),
                                             light_of(petal, 0.6)))
    out.append('<path d="%s" fill="%s"/>' % (circle(x, y, r * 0.3), centre))
    return ''.join(out)


def pebble(x, y, r, rng, col=STONE):
    rx, ry = r * rng.uniform(1.0, 1.4), r * rng.uniform(0.6, 0.8)
    body = ellipse(x, y, rx, ry)
    sh = shadow_of(col, 0.75)
    return ('<path d="%s" fill="#3E5A2E" opacity="0.25"/>' % ellipse(x + rx * 0.15, y + ry * 0.7, rx * 1.05, ry * 0.45) +
            '<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (body, col, outline_of(col), f(max(1.2, r * 0.22))) +
            '<path d="%s" fill="%s" opacity="0.8"/>' % (ellipse(x + rx * 0.25, y + ry * 0.3, rx * 0.7, ry * 0.55), sh) +
            '<path d="%s" fill="%s"/>' % (ellipse(x - rx * 0.35, y - ry * 0.35, rx * 0.35, ry * 0.25), light_of(col, 0.6)))


ROAD_H = 120
GROUND_H = 840
# The ground's top (y 0) is world y -90; the road's top is world y 20. World x -2000 is x 0 of both.


def build_road(rng):
    wd = Wide()
    body_top, body_bot = 12, 104
    wd.defs.append('<linearGradient id="road" x1="0" y1="0" x2="0" y2="1">'
                   '<stop offset="0" stop-color="#B98A55"/><stop offset="0.25" stop-color="%s"/>'
                   '<stop offset="0.75" stop-color="#D3A872"/><stop offset="1" stop-color="%s"/></linearGradient>'
                   % (EARTH, EARTH_SH))
    wd.add(0, W, '<path d="%s" fill="url(#road)"/>' % rect(0, 0, W, ROAD_H))
    # Wheel ruts: two long soft bands of the earth's shadow, broken here and there.
    for ry in (44, 78):
        x = 0
        while x < W:
            ln = rng.uniform(180, 520)
            y = ry + rng.uniform(-3, 3)
            s = ('<path d="M%s,%s C%s,%s %s,%s %s,%s" stroke="%s" stroke-width="%s" fill="none" '
                 'stroke-linecap="round" opacity="0.45"/>') % (
                f(x), f(y), f(x + ln * 0.3), f(y + rng.uniform(-4, 4)), f(x + ln * 0.7), f(y + rng.uniform(-4, 4)),
                f(x + ln), f(y), EARTH_SH, f(rng.uniform(5, 8)))
            wd.add(x - 10, x + ln + 10, s)
            hi = ('<path d="M%s,%s h%s" stroke="#E4C08E" stroke-width="2" stroke-linecap="round" opacity="0.8"/>'
                  % (f(x + 20), f(y + 5), f(ln - 40)))
            wd.add(x, x + ln, hi)
            x += ln + rng.uniform(30, 140)
    # Lighter worn patches and pebbles.
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(26, 96)
        wd.add(x - 60, x + 60, '<path d="%s" fill="#DDB785" opacity="0.55"/>' % ellipse(
            x, y, rng.uniform(20, 55), rng.uniform(4, 8)))
    for _ in range(260):
        x, y = rng.uniform(0, W), rng.uniform(22, 100)
        r = rng.uniform(2.2, 5.5)
        col = rng.choice([STONE, '#B9AFA0', '#C6B69C', '#9FA6B2'])
        wd.add(x - 10, x + 10, pebble(x, y, r, rng, col))
    for _ in range(160):
        x, y = rng.uniform(0, W), rng.uniform(20, 100)
        wd.add(x - 4, x + 4, '<path d="%s" fill="%s" opacity="0.6"/>' % (
            circle(x, y, rng.uniform(1, 2)), rng.choice([EARTH_SH, '#8A6238'])))
    # The back edge: grass hanging over the road; the front edge: a lip of turf.
    x = 0
    back = ['M0,0']
    while x < W:
        back.append('L%s,%s' % (f(x), f(rng.uniform(8, 16))))
        x += rng.uniform(14, 40)
    back.append('L%s,0 Z' % f(W))
    wd.add(0, W, '<path d="%s" fill="%s"/>' % (' '.join(back), '#4E9E40'))
    wd.add(0, W, '<path d="M0,%s H%s" stroke="#3C7E34" stroke-width="3"/>' % (f(3), f(W)))
    for _ in range(260):
        x = rng.uniform(0, W)
        wd.add(x - 20, x + 20, tufts(x, rng.uniform(12, 18), rng.uniform(10, 18), '#4E9E40', rng))
    # The front lip: a turf band with a rounded edge, shadow on the road above it.
    x = 0
    front = ['M0,%s' % f(ROAD_H)]
    edge = []
    while x <= W + 30:
        y = body_bot + rng.uniform(-4, 4)
        edge.append((x, y))
        x += rng.uniform(60, 120)
    front.append('L0,%s' % f(edge[0][1]))
    for (ex, ey) in edge[1:]:
        front.append('L%s,%s' % (f(ex), f(ey)))
    front.append('L%s,%s Z' % (f(W + 30), f(ROAD_H)))
    fp = ' '.join(front)
    shadow_line = ' '.join(['M%s,%s' % (f(edge[0][0]), f(edge[0][1] - 3))] +
                           ['L%s,%s' % (f(ex), f(ey - 3)) for ex, ey in edge[1:]])
    wd.add(0, W, '<path d="%s" stroke="%s" stroke-width="7" fill="none" opacity="0.5"/>' % (shadow_line, EARTH_SH))
    wd.add(0, W, '<path d="%s" fill="%s"/>' % (fp, '#6CC150'))
    wd.add(0, W, '<path d="%s" stroke="%s" stroke-width="3" fill="none"/>' % (
        ' '.join(['M%s,%s' % (f(edge[0][0]), f(edge[0][1]))] + ['L%s,%s' % (f(ex), f(ey)) for ex, ey in edge[1:]]),
        '#3E8C3A'))
    wd.add(0, W, '<path d="%s" stroke="%s" stroke-width="3" fill="none" opacity="0.8"/>' % (
        ' '.join(['M%s,%s' % (f(edge[0][0]), f(edge[0][1] + 4))] +
                 ['L%s,%s' % (f(ex), f(ey + 4)) for ex, ey in edge[1:]]), GRASS_HI))
    for _ in range(300):
        x = rng.uniform(0, W)
        wd.add(x - 20, x + 20, tufts(x, body_bot + rng.uniform(4, 10), rng.uniform(10, 20),
                                     rng.choice(['#6CC150', '#5DBB4A', '#7FCF5A']), rng))
    return wd


def ground_paths(rng):
    """Footpaths from the road down to the front: (x at the road, curve) in design x."""
    return [(1800, 60, 1), (3400, -80, -1), (900, 40, -1)]


def build_ground(rng):
    wd = Wide()
    H = GROUND_H
    keep_out = []  # (kind, data): places where no tuft, flower or stone grows
    wd.defs.append('<linearGradient id="meadow" x1="0" y1="0" x2="0" y2="1">'
                   '<stop offset="0" stop-color="#7CCB5A"/><stop offset="0.45" stop-color="#68BE4E"/>'
                   '<stop offset="1" stop-color="#4FA843"/></linearGradient>')
    wd.add(0, W, '<path d="%s" fill="url(#meadow)"/>' % rect(0, 0, W, H))

    def depth(y):  # 0 at the back (the road), 1 at the front
        return y / H

    # Rolling swells: wide lighter and darker bands with wavy edges, as a field seen from the side.
    for row in range(7):
        y0 = 40 + row * 115 + rng.uniform(-15, 15)
        x = rng.uniform(-400, 0)
        while x < W:
            ln = rng.uniform(500, 1100)
            k = depth(y0)
            amp = 22 + 40 * k
            col = mix('#8BD465', '#5FB64A', k) if rng.random() < 0.6 else mix('#63B54C', '#3F9A3C', k)
            p = [(x, y0 + amp * 0.6), (x + ln * 0.25, y0 - amp * 0.2), (x + ln * 0.5, y0 - amp * 0.4),
                 (x + ln * 0.75, y0 - amp * 0.1), (x + ln, y0 + amp * 0.6), (x + ln * 0.6, y0 + amp * 1.0),
                 (x + ln * 0.3, y0 + amp * 0.95)]
            wd.add(x - 20, x + ln + 20, '<path d="%s" fill="%s" opacity="0.55"/>' % (smooth(p, True, 0.9), col))
            x += ln + rng.uniform(-100, 200)

    # Footpaths: earth ribbons widening towards the front, edged with stones.
    for (px, bend, side) in ground_paths(rng):
        ys = [i * H / 10 for i in range(11)]
        centres = []
        for i, y in enumerate(ys):
            t = y / H
            cx = px + bend * math.sin(t * math.pi * 1.3) * 2 + side * t * t * 160
            wdt = 52 + 150 * t
            centres.append((cx, y, wdt))
        keep_out.append(('path', centres))
        left = [(cx - w_ / 2, y) for cx, y, w_ in centres]
        right = [(cx + w_ / 2, y) for cx, y, w_ in reversed(centres)]
        x0 = min(p[0] for p in left) - 60
        x1 = max(p[0] for p in right) + 60
        outline_pts = [(left[0][0], -6)] + left[1:] + [(left[-1][0], H + 10), (right[0][0], H + 10)] + right[:-1] + \
                      [(right[-1][0], -6)]
        dpath = smooth(outline_pts, True, 0.7)
        wd.add(x0, x1, '<path d="%s" fill="%s" stroke="%s" stroke-width="8" opacity="0.35"/>' % (
            dpath, 'none', GRASS_SH))
        wd.add(x0, x1, '<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (dpath, EARTH, '#8F6A3E'))
        # Shadow on the right half, light on the left.
        shade_pts = [(cx + w_ * 0.12, y) for cx, y, w_ in centres] + right
        wd.add(x0, x1, '<path d="%s" fill="%s" opacity="0.55"/>' % (smooth(shade_pts, True, 0.7), EARTH_SH))
        lit_pts = [(cx - w_ * 0.38, y) for cx, y, w_ in centres] + [(cx - w_ * 0.2, y) for cx, y, w_ in
                                                                   reversed(centres)]
        wd.add(x0, x1, '<path d="%s" fill="#E2BE8A" opacity="0.7"/>' % smooth(lit_pts, True, 0.7))
        for i in range(1, 10):
            cx, y, w_ = centres[i]
            for sgn in (-1, 1):
                for k in range(2):
                    sx = cx + sgn * (w_ / 2 + rng.uniform(-4, 6))
                    sy = y + rng.uniform(-20, 20)
                    wd.add(sx - 30, sx + 30, pebble(sx, sy, 3 + 7 * depth(sy) * rng.uniform(0.7, 1.2), rng))
            # Stepping pebbles on the path.
            for k in range(2):
                sx = cx + rng.uniform(-0.3, 0.3) * w_
                sy = y + rng.uniform(-30, 30)
                wd.add(sx - 20, sx + 20, pebble(sx, sy, 2 + 4 * depth(sy), rng, '#C9BBA2'))

    # A pond with lily pads and reeds near the dungeon's end.
    px, py, prx, pry = 560, 330, 210, 70
    keep_out.append(('pond', (px, py, prx + 20, pry + 16)))
    pond = ellipse(px, py, prx, pry)
    water = ('<radialGradient id="pond" cx="0.45" cy="0.4" r="0.6"><stop offset="0" stop-color="#A8E2FA"/>'
             '<stop offset="0.7" stop-color="#6CC3EE"/><stop offset="1" stop-color="#4A9FD6"/></radialGradient>')
    wd.defs.append(water)
    s = ['<path d="%s" fill="#3E8C3A" opacity="0.4"/>' % ellipse(px + 6, py + 8, prx + 18, pry + 14)]
    s.append('<path d="%s" fill="url(#pond)" stroke="#3D7FB0" stroke-width="3.5"/>' % pond)
    s.append('<path d="%s" fill="none" stroke="#E8F8FF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>' %
             ('M%s,%s q40,-14 90,-6 M%s,%s q30,-8 60,-2' % (f(px - 130), f(py - 20), f(px + 10), f(py + 18))))
    for (lx, ly, lr) in ((px + 80, py - 10, 22), (px - 70, py + 24, 18), (px + 130, py + 28, 16)):
        s.append('<path d="M%s,%s A%s,%s 0 1 0 %s,%s L%s,%s Z" fill="#4FAE45" stroke="#2F7A33" stroke-width="2.5"/>' % (
            f(lx + lr), f(ly), f(lr), f(lr * 0.5), f(lx + lr * 0.7), f(ly - lr * 0.35), f(lx), f(ly)))
    s.append(flower(px + 84, py - 16, 9, '#FFB3C8', rng, '#FFE27A'))
    for k in range(14):
        rx = px - prx + 10 + k * 9 + rng.uniform(-3, 3) if k < 7 else px + prx - 70 + (k - 7) * 10
        ry = py - pry * 0.3 + rng.uniform(-8, 8) if k < 7 else py + rng.uniform(-10, 0)
        hgt = rng.uniform(50, 90)
        s.append('<path d="M%s,%s q%s,%s %s,%s" stroke="#3E8C3A" stroke-width="4" fill="none" '
                 'stroke-linecap="round"/>' % (f(rx), f(ry), f(rng.uniform(-6, 6)), f(-hgt * 0.6),
                                               f(rng.uniform(-10, 10)), f(-hgt)))
        if k % 3 == 0:
            s.append('<path d="%s" fill="#8A5A32" stroke="#5E3A1E" stroke-width="2"/>' % rrect_path(
                rx - 4, ry - hgt * 0.95, 8, 22, 4))
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        sx, sy = px + prx * 1.02 * math.cos(a), py + pry * 1.05 * math.sin(a)
        s.append(pebble(sx, sy + 4, rng.uniform(7, 11), rng))
    wd.add(px - prx - 40, px + prx + 40, ''.join(s))

    def blocked(x, y, margin=10):
        for kind, data in keep_out:
            if kind == 'pond':
                cx, cy, rx, ry = data
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1:
                    return True
            else:
                for i in range(len(data) - 1):
                    (c0, y0, w0), (c1, y1, w1) = data[i], data[i + 1]
                    if y0 <= y <= y1:
                        t = (y - y0) / (y1 - y0)
                        c, w_ = c0 + (c1 - c0) * t, w0 + (w1 - w0) * t
                        if abs(x - c) < w_ / 2 + margin:
                            return True
        return False

    # Clover patches and flower clusters, denser in drifts; bigger towards the front.
    petals = ['#FFFFFF', '#FFE066', '#FF9EC2', '#B9A4FF', '#FFFFFF', '#FF7F6B', '#8FD3FF']
    for _ in range(70):
        cx, cy = rng.uniform(0, W), rng.uniform(40, H - 60)
        k = depth(cy)
        if abs(cx - px) < prx + 60 and abs(cy - py) < pry + 60:
            continue
        col = rng.choice(petals)
        n = rng.randint(4, 9)
        cl = []
        for _ in range(n):
            x, y = cx + rng.uniform(-60, 60) * (0.6 + k), cy + rng.uniform(-20, 20) * (0.6 + k)
            if blocked(x, y, 14):
                continue
            cl.append(flower(x, y, 4 + 7 * k * rng.uniform(0.8, 1.2), col, rng))
        wd.add(cx - 120, cx + 120, ''.join(cl))
    for _ in range(120):
        cx, cy = rng.uniform(0, W), rng.uniform(20, H - 20)
        k = depth(cy)
        if blocked(cx, cy, 60):
            continue
        wd.add(cx - 80, cx + 80, '<path d="%s" fill="#4B9E3F" opacity="0.45"/>' % ellipse(
            cx, cy, rng.uniform(20, 60) * (0.6 + k), rng.uniform(5, 10) * (0.6 + k)))
    # Tufts everywhere: darker ones and lit ones.
    for _ in range(1500):
        x, y = rng.uniform(0, W), rng.uniform(8, H)
        k = depth(y)
        if blocked(x, y, 6):
            continue
        sz = 9 + 26 * k * rng.uniform(0.7, 1.2)
        col = rng.choice([mix('#4FA843', '#3E8C3A', k), mix('#4FA843', '#3E8C3A', k), mix('#8BD465', '#7CCB5A', k)])
        wd.add(x - sz, x + sz, tufts(x, y, sz, col, rng))
    # Stones.
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(40, H - 20)
        k = depth(y)
        if blocked(x, y, 20):
            continue
        wd.add(x - 40, x + 40, pebble(x, y, 5 + 14 * k * rng.uniform(0.6, 1.2), rng))
    # Foreground: tall blades along the front edge.
    for _ in range(220):
        x = rng.uniform(0, W)
        sz = rng.uniform(40, 80)
        wd.add(x - sz, x + sz, tufts(x, H + 4, sz, rng.choice(['#3E8C3A', '#357F34', '#4A9A3F']), rng,
                                     rng.randint(4, 6)))
    return wd


def rrect_path(x, y, w, h, r):
    from svglib import rrect
    return rrect(x, y, w, h, r)


def write_wide(wd, name, group, height, whole_raster, whole_height=None):
    """The design whole (squashed to whole_height when the layout stretches it) and as three tiles."""
    tw = 1600
    body = ''.join(s for _, _, s in wd.items)
    wh = whole_height or height
    d = Doc(W, wh, raster=whole_raster)
    d.defs.extend(wd.defs)
    if wh != height:
        d.add('<g transform="scale(1 %s)">%s</g>' % (f(wh / height) if wh / height >= 0.1 else wh / height, body))
    else:
        d.add(body)
    d.write('%s/%s.svg' % (group, name))
    for i in range(3):
        x0 = i * tw
        # The village camera shows about 1.07 pixels per unit at the reference size.
        t = Doc(tw, height, raster=1.0)
        t.defs.extend(wd.defs)
        parts = [s for a, b, s in wd.items if b >= x0 - 2 and a <= x0 + tw + 2]
        t.add('<g transform="translate(%s 0)">%s</g>' % (f(-x0), ''.join(parts)))
        t.write('%s/%s_%d.svg' % (group, name, i + 1))


def road_and_ground():
    write_wide(build_road(R(41)), 'village_road', 'backdrops', ROAD_H, 0.42)
    # The layout draws the whole ground at twice its height: that picture is drawn at half height.
    write_wide(build_ground(R(51)), 'village_ground', 'backdrops', GROUND_H, 0.42, whole_height=420)


def main():
    sky()
    battle_sky()
    far_hills()
    hill()
    village_tree()
    cloud('cloud_1', 360, 140, 61, 5)
    cloud('cloud_2', 260, 110, 62, 4)
    cloud('cloud_3', 440, 160, 63, 6)
    road_and_ground()


if __name__ == '__main__':
    main()
