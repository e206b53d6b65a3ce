"""The monster kit: figure assembly, stroke weights, tubes, monster eyes and mouths, portraits.

Monster parts are drawn in feet-local units (the point between the feet at 0,0, up is negative y, the creature
faces right) and placed on the rig's canvas by a translate inside each part, so every pivot written to the file is
in viewBox coordinates as data/art/README.md asks.
"""

import math

import svgkit
from svgkit import (Layer, capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of,
                    smooth_closed, smooth_open)

# Outline weight of the figure being drawn: 1.0 for wave monsters (3.5 units), more for bosses.
K = [1.0]


class MLayer(Layer):
    """A Layer whose outlines follow the current figure's weight."""

    def shape(self, d, fill, style='cel', stroke=True, sw=3.5, outline=None, opacity=None, extra=''):
        Layer.shape(self, d, fill, style, stroke, sw * K[0], outline, opacity, extra)

    def clipped(self, clip_d, build):
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, clip_d))
        inner = MLayer(self.prefix + 'i' + str(self._n))
        build(inner)
        self.defs.extend(inner.defs)
        self.items.append('<g clip-path="url(#%s)">%s</g>' % (cid, ''.join(inner.items)))


def use_weight(k):
    K[0] = k


# ---------------------------------------------------------------- geometry helpers

def spline(points, n=8):
    """Samples a Catmull-Rom curve through the points (n samples per segment)."""
    out = []
    m = len(points)
    for i in range(m - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < m else points[i + 1]
        for j in range(n):
            t = j / n
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 +
                       (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 +
                       (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(points[-1])
    return out


def tube(points, r0, r1=None, n=8, cap_end=True):
    """A tapered tube along a smooth centre line: tails, necks, tentacles, branches, spider legs."""
    if r1 is None:
        r1 = r0
    c = spline(points, n)
    m = len(c)
    rad = r0 if callable(r0) else (lambda t: r0 + (r1 - r0) * t)
    left, right = [], []
    for i, p in enumerate(c):
        a = c[max(0, i - 1)]
        b = c[min(m - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d, dx / d
        r = rad(i / (m - 1))
        left.append((p[0] + nx * r, p[1] + ny * r))
        right.append((p[0] - nx * r, p[1] - ny * r))
    re, rs = rad(1.0), rad(0.0)

    def cap(p, t, n, r, start):
        out = []
        for k in range(1, 8):
            th = math.pi * k / 8
            if start:
                out.append((p[0] + r * (-n[0] * math.cos(th) - t[0] * math.sin(th)), p[1] + r * (-n[1] * math.cos(th) - t[1] * math.sin(th))))
            else:
                out.append((p[0] + r * (n[0] * math.cos(th) + t[0] * math.sin(th)), p[1] + r * (n[1] * math.cos(th) + t[1] * math.sin(th))))
        return out

    def frame(i, j):
        dx, dy = c[j][0] - c[i][0], c[j][1] - c[i][1]
        d = math.hypot(dx, dy) or 1.0
        return (dx / d, dy / d), (-dy / d, dx / d)

    ring = list(left)
    if cap_end and re > 0.3:
        t, n = frame(m - 2, m - 1)
        ring += cap(c[-1], t, n, re, False)
    ring += list(reversed(right))
    t, n = frame(0, 1)
    ring += cap(c[0], t, n, max(rs, 0.5), True)
    return 'M' + ' L'.join(pts(q) for q in ring) + ' Z'


def star_d(cx, cy, r1, r2, n, rot=-90):
    p = []
    for i in range(n * 2):
        a = math.radians(rot + 180.0 * i / n)
        r = r1 if i % 2 == 0 else r2
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(p)


def spikes_along(points, length, width, n):
    """Triangles standing out of a curve, to its left (mane, crest, flames)."""
    c = spline(points, 12)
    m = len(c)
    out = []
    for k in range(n):
        i = int((k + 0.5) / n * (m - 1))
        a, b = c[max(0, i - 1)], c[min(m - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        ux, uy = dx / d, dy / d
        nx, ny = uy, -ux
        p = c[i]
        ln = length(k) if callable(length) else length
        out.append(poly_d([(p[0] - ux * width, p[1] - uy * width), (p[0] + nx * ln - ux * width * 0.6, p[1] + ny * ln - uy * width * 0.6),
                           (p[0] + ux * width, p[1] + uy * width)]))
    return out


def flame_d(cx, by, w, h, lean=0.0):
    """A licking flame standing on (cx, by)."""
    return smooth_closed([(cx - w, by), (cx - w * 0.9, by - h * 0.35), (cx - w * 0.35 + lean * 0.3, by - h * 0.6),
                          (cx - w * 0.5 + lean * 0.6, by - h * 0.85), (cx + lean, by - h), (cx + w * 0.2 + lean * 0.5, by - h * 0.62),
                          (cx + w * 0.75, by - h * 0.5), (cx + w, by - h * 0.2), (cx + w * 0.8, by)], 0.85)


# ---------------------------------------------------------------- faces of monsters

def eye(L, cx, cy, r, iris='#2A1A10', lid=None, look='angry', ry=None, pupil='round', slant=1.0, glow=None):
    """A big storybook monster eye: white, a coloured iris, glints, and a heavy lid for the menace.

    `lid` is the skin colour around the eye; `look` 'angry' slants the lid down toward the front, 'sleepy' lowers it
    flat, 'round' leaves the eye open, 'glow' paints a glowing eye with no white."""
    ry = ry or r * 1.12
    ed = ellipse_d(cx, cy, r, ry)
    if look == 'glow':
        g = glow or iris
        L.fill(ellipse_d(cx, cy, r * 1.5, ry * 1.4), g, 0.28)
        L.fill(ed, g)
        L.fill(ellipse_d(cx + r * 0.1, cy + ry * 0.05, r * 0.6, ry * 0.55), light_of(g, 0.6))
        L.fill(ellipse_d(cx - r * 0.3, cy - ry * 0.35, r * 0.3, ry * 0.22), '#FFFFFF', 0.95)
        return
    L.shape(ed, '#FFFFFF', style='flat', sw=2.2 if r > 8 else 1.8, outline=outline_of(lid or '#888888'))

    def inner(C):
        gid = C.uid('ir')
        C.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                      '<stop offset="0.5" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' %
                      (gid, mix(iris, '#0A0A20', 0.55), iris, light_of(iris, 0.45)))
        ix = cx + r * 0.16
        C.add('<path d="%s" fill="url(#%s)"/>' % (ellipse_d(ix, cy + ry * 0.08, r * 0.7, ry * 0.74), gid))
        if pupil == 'slit':
            C.fill(ellipse_d(ix + r * 0.05, cy + ry * 0.06, r * 0.14, ry * 0.55), mix(iris, '#000010', 0.8))
        else:
            C.fill(ellipse_d(ix + r * 0.05, cy + ry * 0.1, r * 0.32, ry * 0.36), mix(iris, '#000010', 0.8))
        C.fill(ellipse_d(ix - r * 0.28, cy - ry * 0.12, r * 0.3, ry * 0.24, -20), '#FFFFFF')
        C.fill(circle_d(ix + r * 0.3, cy + ry * 0.42, r * 0.13), '#FFFFFF', 0.85)
        if lid and look in ('angry', 'sleepy', 'mean'):
            if look == 'angry':
                a = (cx - r * 1.25, cy - ry * (1.05 - 0.25 * (1 - slant)))
                b = (cx + r * 1.25, cy - ry * (0.1 + 0.35 * (1 - slant)))
            elif look == 'mean':
                a = (cx - r * 1.3, cy - ry * 0.7)
                b = (cx + r * 1.3, cy + ry * 0.05)
            else:
                a = (cx - r * 1.3, cy - ry * 0.25)
                b = (cx + r * 1.3, cy - ry * 0.25)
            lid_d = poly_d([a, b, (b[0], cy - ry * 2), (a[0], cy - ry * 2)])
            C.fill(lid_d, lid)
            C.line('M%s L%s' % (pts(a), pts(b)), outline_of(lid), max(2.0, r * 0.26))
    L.clipped(ed, inner)
    L.shape(ed, 'none', sw=2.2 if r > 8 else 1.8, outline=outline_of(lid or '#888888'))


def brow(L, x1, y1, x2, y2, c, w=4.0):
    L.line('M%s L%s' % (pts((x1, y1)), pts((x2, y2))), c, w)


def fang_mouth(L, x1, y1, x2, y2, depth, fangs=((0.2, 1), (0.8, 1)), skin='#60A040', tongue=True, teeth_c='#FFFBEA',
               lower=()):
    """A wide grinning mouth from (x1,y1) to (x2,y2), open `depth` downward, with fangs at fractions of its width."""
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    d = 'M%s Q%s %s Q%s %s Z' % (pts((x1, y1)), pts((mx, my + depth * 0.25)), pts((x2, y2)),
                                  pts((mx + (x2 - x1) * 0.05, my + depth * 1.6)), pts((x1, y1)))
    L.shape(d, '#5A1420', style='flat', sw=2.4, outline=outline_of(skin))

    def inner(C):
        if tongue:
            C.fill(ellipse_d(mx + (x2 - x1) * 0.05, my + depth * 1.05, (x2 - x1) * 0.28, depth * 0.5), '#E0566A')
        for f, s in fangs:
            fx = x1 + (x2 - x1) * f
            fy = y1 + (y2 - y1) * f + depth * 0.12
            h = depth * 0.75 * s
            w = max(2.4, depth * 0.32 * s)
            C.shape(poly_d([(fx - w, fy - 2), (fx + w, fy - 2), (fx + w * 0.15, fy + h)]), teeth_c, style='flat', sw=1.4,
                    outline='#B8A890')
        for f, s in lower:
            fx = x1 + (x2 - x1) * f
            fy = my + depth * 1.15
            h = depth * 0.6 * s
            w = max(2.2, depth * 0.3 * s)
            C.shape(poly_d([(fx - w, fy + 2), (fx + w, fy + 2), (fx, fy - h)]), teeth_c, style='flat', sw=1.4,
                    outline='#B8A890')
    L.clipped(d, inner)
    L.shape(d, 'none', sw=2.4, outline=outline_of(skin))


def blush(L, cx, cy, rx, ry, c='#FF6F7F', o=0.35):
    L.fill(ellipse_d(cx, cy, rx, ry), c, o)


def spots(L, clip, items, c, o=1.0):
    """Patches clipped into a shape (spots on a cap, stripes on a bee)."""
    def b(C):
        for d in items:
            C.fill(d, c, o)
    L.clipped(clip, b)


def shade_patch(L, clip, d, c, o=0.35):
    L.clipped(clip, lambda C: C.fill(d, c, o))


# ---------------------------------------------------------------- figures

class Fig:
    """One skin file of a rig: a canvas, an origin, and parts drawn in feet-local coordinates."""

    def __init__(self, W, H, ox, oy, weight=1.0, scale=1.0):
        self.W, self.H, self.ox, self.oy = W, H, ox, oy
        self.weight = weight
        self.scale = scale
        self.parts = []   # (name, layer, pivot(abs), extra, absolute?)
        use_weight(weight / scale)

    def rescale(self, scale):
        """Draw the local parts `scale` times larger (a small form grown into a boss), outlines kept."""
        assert not self.parts
        self.scale = scale
        use_weight(self.weight / scale)

    def part(self, name, pivot, **extra):
        """A new part, drawn in local coordinates; pivot in local coordinates too."""
        L = MLayer(self._prefix(name))
        s = self.scale
        self.parts.append([name, L, (pivot[0] * s + self.ox, pivot[1] * s + self.oy), self._abs_extra(extra), False])
        return L

    def put(self, name, L, pivot_abs, **extra):
        """A part already drawn in viewBox coordinates (the person rig's parts)."""
        ex = {}
        for k, v in extra.items():
            ex[k] = v
        self.parts.append([name, L, pivot_abs, ex, True])

    def _abs_extra(self, extra):
        out = {}
        for k, v in extra.items():
            k2 = k.replace('_', '-')
            if isinstance(v, tuple):
                v = (v[0] * self.scale + self.ox, v[1] * self.scale + self.oy)
            out[k2] = v
        return out

    def _prefix(self, name):
        base = ''.join(w[0] for w in name.split('_')) + name[-1]
        p = base
        n = 2
        used = {q[1].prefix for q in self.parts}
        while p in used:
            p = base + str(n)
            n += 1
        return p

    def shadow(self, rx, ry=9, cx=0.0):
        L = self.part('shadow', (cx, 0))
        L.fill(ellipse_d(cx, 0, rx, ry), '#000000', 0.25)
        return L

    def part_xml(self, entry, with_attrs=True):
        name, L, pivot, extra, absolute = entry
        a = ''
        if with_attrs:
            a = ' data-part="%s" data-pivot="%s"' % (name, fmt(pivot[0]) + ' ' + fmt(pivot[1]))
            for k, v in extra.items():
                a += ' %s="%s"' % (k, (fmt(v[0]) + ' ' + fmt(v[1])) if isinstance(v, tuple) else v)
        if absolute:
            return L.xml(a)
        outer = Layer(L.prefix + 'o')
        outer.defs.extend(L.defs)
        t = 'translate(%s %s)' % (fmt(self.ox), fmt(self.oy))
        if self.scale != 1.0:
            t += ' scale(%s)' % fmt(self.scale)
        outer.items.append('<g transform="%s">%s</g>' % (t, '\n'.join(L.items)))
        return outer.xml(a)

    def svg(self, base=None):
        rows = [self.part_xml(p) for p in self.parts]
        b = '' if not base else ' data-base="%s"' % base
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s" data-units="175" '
                'data-origin="%s %s"%s>\n%s\n</svg>\n' % (fmt(self.W), fmt(self.H), fmt(self.W), fmt(self.H),
                                                        fmt(self.ox), fmt(self.oy), b, '\n'.join(rows)))

    def names(self):
        return [p[0] for p in self.parts]


# ---------------------------------------------------------------- portraits

FACE = 130


def frame_svg(inner_xml='', defs='', bg='#404040', empty=False):
    """A HUD portrait: a round framed medallion like the hero's, 130x130 canvas units."""
    S = FACE
    c = S / 2
    k = S / 140.0
    L = Layer('mf')
    if empty:
        L.defs.append('<radialGradient id="mf-bg" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#5A4A3E"/>'
                      '<stop offset="1" stop-color="#2A1E18"/></radialGradient>')
    else:
        L.defs.append('<radialGradient id="mf-bg" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="%s"/>'
                      '<stop offset="1" stop-color="%s"/></radialGradient>' % (light_of(bg, 0.45), shadow_of(bg, 0.25)))
    L.defs.append('<clipPath id="mf-clip"><path d="%s"/></clipPath>' % circle_d(c, c, 58 * k))
    L.fill(circle_d(c, c, 66 * k), '#5A3A22')
    L.fill(circle_d(c, c, 58 * k), 'url(#mf-bg)')
    if empty:
        # a faint inner shade where a face will sit
        L.fill(ellipse_d(c + 2, c + 4, 40 * k, 38 * k), '#1A120E', 0.35)
    L.defs.append(defs)
    if inner_xml:
        L.add('<g clip-path="url(#mf-clip)">%s</g>' % inner_xml)
    L.add('<path d="%s" fill="none" stroke="#E8B64C" stroke-width="%s"/>' % (circle_d(c, c, 60.5 * k), fmt(5 * k)))
    L.add('<path d="%s" fill="none" stroke="#3A2414" stroke-width="%s"/>' % (circle_d(c, c, 67.5 * k), fmt(3 * k)))
    L.add('<path d="%s" fill="none" stroke="#8A5A2A" stroke-width="%s"/>' % (circle_d(c, c, 57.5 * k), fmt(1.5 * k)))
    L.add('<path d="M%s A%s,%s 0 0 1 %s" fill="none" stroke="#FFF4B0" stroke-width="%s" stroke-linecap="round" opacity="0.9"/>'
          % (pts((22 * k, 46 * k)), fmt(52 * k), fmt(52 * k), pts((54 * k, 15 * k)), fmt(2.2 * k)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (S, S, S, S, L.xml()))


def figure_face(fig, focus, bg, skip=('shadow',)):
    """A portrait from a figure: the circle `focus` (cx, cy, r in feet-local units) fills the medallion."""
    cx, cy, r = focus[0] * fig.scale, focus[1] * fig.scale, focus[2] * fig.scale
    s = 54.0 / r
    items = []
    defs = []
    for entry in fig.parts:
        if entry[0] in skip:
            continue
        x = fig.part_xml(entry, with_attrs=False)
        items.append(x)
    t = 'translate(%s %s) scale(%s) translate(%s %s)' % (fmt(FACE / 2), fmt(FACE / 2 + 2), fmt(s),
                                                         fmt(-(cx + fig.ox)), fmt(-(cy + fig.oy)))
    # ids: prefix every id of the figure so they never meet the frame's own
    inner = '<g transform="%s">%s</g>' % (t, ''.join(items))
    return frame_svg(inner, ''.join(defs), bg)
