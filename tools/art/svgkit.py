"""Small helpers for drawing the game's vector pictures by code.

Colours are '#rrggbb' strings. Every solid shape is filled with a cel-style radial
gradient lit from the upper left (light, base, then a cooler shadow on the lower
right) and outlined in a darkened tone of its own fill, as the art direction asks.
"""

import colorsys
import math


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexc(t):
    return '#%02X%02X%02X' % tuple(max(0, min(255, round(v * 255))) for v in t)


def mix(a, b, k):
    a, bb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * k for x, y in zip(a, bb)))


def shadow_of(c, k=0.30):
    """The shadow side: darker and a little cooler, never black."""
    return mix(mix(c, '#000000', k), '#2B3A78', 0.12)


def light_of(c, k=0.28):
    return mix(c, '#FFF6E0', k)


def outline_of(c):
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l2 = max(0.07, l * 0.42)
    s2 = min(1.0, s * (0.55 if l > 0.62 else 0.9) + 0.04)
    return mix(hexc(colorsys.hls_to_rgb(h, l2, s2)), '#1A1030', 0.15)


def fmt(v):
    s = '%.2f' % v
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def pts(*p):
    return ' '.join('%s,%s' % (fmt(x), fmt(y)) for x, y in p)


# ---------------------------------------------------------------- geometry

def capsule(x1, y1, r1, x2, y2, r2):
    """A limb: two circles joined by their outer tangents."""
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    if d < 1e-6:
        return circle_d(x1, y1, max(r1, r2))
    ux, uy = dx / d, dy / d
    # angle of the tangent normal
    k = (r1 - r2) / d
    k = max(-0.99, min(0.99, k))
    c = k
    s = math.sqrt(1 - c * c)
    # normals on both sides
    n1 = (ux * c - uy * s, uy * c + ux * s)
    n2 = (ux * c + uy * s, uy * c - ux * s)
    a1 = (x1 + n1[0] * r1, y1 + n1[1] * r1)
    b1 = (x2 + n1[0] * r2, y2 + n1[1] * r2)
    a2 = (x1 + n2[0] * r1, y1 + n2[1] * r1)
    b2 = (x2 + n2[0] * r2, y2 + n2[1] * r2)
    return ('M%s L%s A%s,%s 0 0 1 %s L%s A%s,%s 0 0 1 %s Z' % (
        pts(a2), pts(b2), fmt(r2), fmt(r2), pts(b1), pts(a1), fmt(r1), fmt(r1), pts(a2)))


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def ellipse_d(cx, cy, rx, ry, rot=0.0):
    if rot == 0.0:
        return 'M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z' % (
            fmt(cx - rx), fmt(cy), fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy), fmt(rx), fmt(ry), fmt(cx - rx), fmt(cy))
    a = math.radians(rot)
    p1 = (cx - rx * math.cos(a), cy - rx * math.sin(a))
    p2 = (cx + rx * math.cos(a), cy + rx * math.sin(a))
    return 'M%s A%s,%s %s 1 1 %s A%s,%s %s 1 1 %s Z' % (
        pts(p1), fmt(rx), fmt(ry), fmt(rot), pts(p2), fmt(rx), fmt(ry), fmt(rot), pts(p1))


def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    out = ['M%s' % pts(points[0])]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        out.append('C%s %s %s' % (pts(c1), pts(c2), pts(p2)))
    return ' '.join(out) + ' Z'


def smooth_open(points, tension=1.0):
    n = len(points)
    out = ['M%s' % pts(points[0])]
    for i in range(n - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        out.append('C%s %s %s' % (pts(c1), pts(c2), pts(p2)))
    return ' '.join(out)


def poly_d(points):
    return 'M' + ' L'.join(pts(p) for p in points) + ' Z'


def rot_pt(p, c, deg):
    a = math.radians(deg)
    dx, dy = p[0] - c[0], p[1] - c[1]
    return (c[0] + dx * math.cos(a) - dy * math.sin(a), c[1] + dx * math.sin(a) + dy * math.cos(a))


# ---------------------------------------------------------------- a picture in layers

class Layer:
    """One picture (a figure part, or a whole icon) with its own gradients."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.defs = []
        self.items = []
        self._grads = {}
        self._n = 0

    def uid(self, what='x'):
        self._n += 1
        return '%s-%s%d' % (self.prefix, what, self._n)

    def grad(self, c, style='cel'):
        key = (c, style)
        if key in self._grads:
            return self._grads[key]
        gid = self.uid('g')
        lt, sh = light_of(c), shadow_of(c)
        if style == 'cel':
            self.defs.append(
                '<radialGradient id="%s" cx="0.32" cy="0.26" r="0.88" fx="0.28" fy="0.2">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.38" stop-color="%s"/>'
                '<stop offset="0.66" stop-color="%s"/><stop offset="0.74" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, lt, c, c, sh, mix(sh, '#000000', 0.08)))
        elif style == 'soft':
            self.defs.append(
                '<radialGradient id="%s" cx="0.35" cy="0.3" r="0.8">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, lt, c, sh))
        elif style == 'skin':
            self.defs.append(
                '<radialGradient id="%s" cx="0.36" cy="0.3" r="0.85">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                '<stop offset="0.8" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                % (gid, mix(c, '#FFFFFF', 0.3), c, c, mix(c, sh, 0.6)))
        elif style == 'metal':
            hi = mix(c, '#FFFFFF', 0.55)
            self.defs.append(
                '<linearGradient id="%s" x1="0" y1="0" x2="0.75" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.3" stop-color="%s"/>'
                '<stop offset="0.55" stop-color="%s"/><stop offset="0.62" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, hi, c, c, sh, mix(sh, c, 0.35)))
        elif style == 'vert':
            self.defs.append(
                '<linearGradient id="%s" x1="0" y1="0" x2="0.3" y2="1">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
                '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, lt, c, sh))
        self._grads[key] = gid
        return gid

    def add(self, xml):
        self.items.append(xml)

    def shape(self, d, fill, style='cel', stroke=True, sw=3.5, outline=None, opacity=None, extra=''):
        """A solid shape: shaded fill and an outline in a darker tone of it."""
        if style == 'flat' or fill == 'none':
            f = fill
        else:
            f = 'url(#%s)' % self.grad(fill, style)
        attrs = 'd="%s" fill="%s"' % (d, f)
        if stroke:
            oc = outline or outline_of(fill)
            attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (oc, fmt(sw))
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt(opacity)
        self.items.append('<path %s%s/>' % (attrs, extra))

    def fill(self, d, color, opacity=None):
        """A flat fill without outline (shade patches, glints)."""
        o = '' if opacity is None else ' opacity="%s"' % fmt(opacity)
        self.items.append('<path d="%s" fill="%s"%s/>' % (d, color, o))

    def line(self, d, color, sw=1.8, opacity=None, cap='round'):
        o = '' if opacity is None else ' opacity="%s"' % fmt(opacity)
        self.items.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                          'stroke-linejoin="round"%s/>' % (d, color, fmt(sw), cap, o))

    def shine(self, cx, cy, rx, ry, rot=0.0, opacity=0.85, color='#FFFFFF'):
        self.fill(ellipse_d(cx, cy, rx, ry, rot), color, opacity)

    def clipped(self, clip_d, build):
        """Draw `build(layer)` clipped to a path (shade patches that stay inside a shape)."""
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, clip_d))
        inner = Layer(self.prefix + 'i' + str(self._n))
        build(inner)
        self.defs.extend(inner.defs)
        self.items.append('<g clip-path="url(#%s)">%s</g>' % (cid, ''.join(inner.items)))

    def group(self, other, transform=None):
        self.defs.extend(other.defs)
        t = '' if not transform else ' transform="%s"' % transform
        self.items.append('<g%s>%s</g>' % (t, ''.join(other.items)))

    def xml(self, attrs=''):
        d = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return '<g%s>%s%s</g>' % (attrs, d, '\n'.join(self.items))
