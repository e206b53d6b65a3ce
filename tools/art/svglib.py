"""Small helpers for writing the game's SVG pictures by script.

Colours are '#rrggbb' strings. Paths are SVG path strings. A Doc collects <defs> and body
elements and writes one file in the conventions of data/art/README.md.
"""
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'data', 'art')


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    """a blended towards b by t (0: a, 1: b)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, f):
    return hexc(tuple(v * f for v in rgb(c)))


# The shadow side is darker and a little cooler; outlines are a deep tone of the fill.
COOL = '#2E3A78'
INK = '#24160E'


def shadow_of(c, f=0.74):
    return mix(shade(c, f), COOL, 0.14)


def outline_of(c):
    return mix(shade(c, 0.5), INK, 0.35)


def light_of(c, t=0.35):
    return mix(c, '#FFF8E0', t)


def haze(c, t, sky='#CFEAFF'):
    """Atmospheric perspective: far things take the sky's colour."""
    return mix(c, sky, t)


# ---------------------------------------------------------------- numbers and paths

def f(v):
    s = ('%.1f' % v)
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


def poly(points, close=True):
    d = 'M' + ' L'.join('%s,%s' % (f(x), f(y)) for x, y in points)
    return d + (' Z' if close else '')


def rect(x, y, w, h):
    return 'M%s,%s h%s v%s h%s Z' % (f(x), f(y), f(w), f(h), f(-w))


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ('M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s '
            'a%s,%s 0 0 1 %s,%s Z') % (
        f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r), f(r), f(r), f(-r), f(r),
        f(-(w - 2 * r)), f(r), f(r), f(-r), f(-r), f(-(h - 2 * r)), f(r), f(r), f(r), f(-r))


def ellipse(cx, cy, rx, ry):
    return 'M%s,%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z' % (
        f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry), f(-2 * rx))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def smooth(points, close=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly(points, close)
    out = ['M%s,%s' % (f(points[0][0]), f(points[0][1]))]
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (close or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (close or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        out.append('C%s,%s %s,%s %s,%s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if close:
        out.append('Z')
    return ' '.join(out)


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(p)


def blob(cx, cy, rx, ry, bumps, rng, jitter=0.18, start=0.0):
    """A lumpy closed shape (leaf clumps, bushes, clouds) as scalloped arcs."""
    p = []
    for i in range(bumps):
        a = start + 2 * math.pi * i / bumps
        k = 1 + rng.uniform(-jitter, jitter)
        p.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    # Scallops: arcs bulging outward between consecutive points.
    d = ['M%s,%s' % (f(p[0][0]), f(p[0][1]))]
    for i in range(bumps):
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % bumps]
        chord = math.hypot(x2 - x1, y2 - y1)
        r = chord * 0.62
        d.append('A%s,%s 0 0 1 %s,%s' % (f(r), f(r), f(x2), f(y2)))
    d.append('Z')
    return ' '.join(d)


def scallop(points, bulge=0.62, sweep=1):
    """Arcs through the given points (a cloud or a bush top), closed."""
    d = ['M%s,%s' % (f(points[0][0]), f(points[0][1]))]
    n = len(points)
    for i in range(n):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        r = math.hypot(x2 - x1, y2 - y1) * bulge
        d.append('A%s,%s 0 0 %d %s,%s' % (f(r), f(r), sweep, f(x2), f(y2)))
    d.append('Z')
    return ' '.join(d)


# ---------------------------------------------------------------- the document

class Doc:
    def __init__(self, w, h, raster=None, pivot=None, slice_=None, extra=None):
        self.w, self.h = w, h
        self.attrs = {}
        if raster is not None:
            self.attrs['data-raster'] = '%g' % raster
        if pivot is not None:
            self.attrs['data-pivot'] = '%s %s' % (f(pivot[0]), f(pivot[1]))
        if slice_ is not None:
            self.attrs['data-slice'] = ' '.join(f(v) for v in slice_)
        if extra:
            self.attrs.update(extra)
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return '%s%d' % (stem, self._ids)

    # defs
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None, id=None, extra=''):
        gid = id or self.uid('g')
        u = ' gradientUnits="userSpaceOnUse"' if units == 'user' else ''
        s = ''.join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s%s>%s</linearGradient>' % (
            gid, f(x1) if units == 'user' else x1, f(y1) if units == 'user' else y1,
            f(x2) if units == 'user' else x2, f(y2) if units == 'user' else y2, u, extra, s))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None, id=None, extra=''):
        gid = id or self.uid('r')
        u = ' gradientUnits="userSpaceOnUse"' if units == 'user' else ''
        fxy = ''
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (f(fx) if units == 'user' else fx, f(fy) if units == 'user' else fy)
        s = ''.join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s%s>%s</radialGradient>' % (
            gid, f(cx) if units == 'user' else cx, f(cy) if units == 'user' else cy,
            f(r) if units == 'user' else r, fxy, u, extra, s))
        return 'url(#%s)' % gid

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else 1
        o = '' if op == 1 else ' stop-opacity="%s"' % f(op) if op >= 0.1 or op == 0 else ' stop-opacity="%.2f"' % op
        return '<stop offset="%s" stop-color="%s"%s/>' % (off, col, o)

    def clip(self, d, id=None):
        cid = id or self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return 'url(#%s)' % cid

    def blur(self, sd, id=None):
        fid = id or self.uid('b')
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(sd)))
        return 'url(#%s)' % fid

    # body
    def add(self, s):
        self.body.append(s)

    def path(self, d, fill='none', stroke=None, sw=None, op=None, extra='', to=None):
        a = ['d="%s"' % d, 'fill="%s"' % fill]
        if stroke:
            a.append('stroke="%s"' % stroke)
            a.append('stroke-width="%s"' % f(sw if sw is not None else 3.5))
            a.append('stroke-linejoin="round" stroke-linecap="round"')
        if op is not None and op < 1:
            a.append('opacity="%s"' % ('%.2f' % op).rstrip('0').rstrip('.'))
        if extra:
            a.append(extra)
        s = '<path %s/>' % ' '.join(a)
        (to if to is not None else self.body).append(s)
        return s

    def group(self, items, extra=''):
        self.body.append('<g %s>%s</g>' % (extra, ''.join(items)) if extra else '<g>%s</g>' % ''.join(items))

    def solid(self, d, fill, shadow_d=None, shadow=None, light_d=None, light=None, outline=None, sw=3.5,
              light_op=1.0, shadow_op=1.0, to=None, extra=''):
        """A cel-shaded solid: base, shadow and light shapes clipped to the base, then its outline."""
        out = []
        out.append('<path d="%s" fill="%s"%s/>' % (d, fill, (' ' + extra) if extra else ''))
        if shadow_d or light_d:
            cid = self.clip(d)
            inner = []
            if shadow_d:
                inner.append('<path d="%s" fill="%s"%s/>' % (
                    shadow_d, shadow or shadow_of(fill),
                    '' if shadow_op == 1 else ' opacity="%s"' % f(shadow_op) if shadow_op >= 0.1 else
                    ' opacity="%.2f"' % shadow_op))
            if light_d:
                inner.append('<path d="%s" fill="%s"%s/>' % (
                    light_d, light or light_of(fill),
                    '' if light_op == 1 else ' opacity="%.2f"' % light_op))
            out.append('<g clip-path="%s">%s</g>' % (cid, ''.join(inner)))
        if outline != 'none' and sw:
            out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
                d, outline or outline_of(fill), f(sw)))
        s = ''.join(out)
        (to if to is not None else self.body).append(s)
        return s

    def text(self):
        root = ['xmlns="http://www.w3.org/2000/svg"', 'width="%s"' % f(self.w), 'height="%s"' % f(self.h),
                'viewBox="0 0 %s %s"' % (f(self.w), f(self.h))]
        for k, v in self.attrs.items():
            root.append('%s="%s"' % (k, v))
        lines = ['<svg %s>' % ' '.join(root)]
        if self.defs:
            lines.append('<defs>')
            lines.extend(self.defs)
            lines.append('</defs>')
        lines.extend(self.body)
        lines.append('</svg>')
        return '\n'.join(lines) + '\n'

    def write(self, rel):
        path = os.path.join(ART, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as fh:
            fh.write(self.text())
        return path


def R(seed):
    return random.Random(seed)


def clump(d, shape, base, shadow=None, light=None, outline=None, sw=3.5, off=(-7, -9), rim=(4, 5), to=None,
          light_op=0.9):
    """One rounded clump (leaves, a bush, a cloud puff): the shadow on its lower right, a lit rim on its upper left.

    The base is the shape shifted up-left and clipped to the shape, so what is left of the shadow is a crescent.
    """
    shadow = shadow or shadow_of(base)
    light = light or light_of(base, 0.4)
    outline = outline or outline_of(base)
    c_outer = d.clip(shape)
    c_base = d.uid('c')
    d.defs.append('<clipPath id="%s"><path d="%s" transform="translate(%s %s)"/></clipPath>' % (
        c_base, shape, f(off[0]), f(off[1])))
    s = []
    s.append('<path d="%s" fill="%s"/>' % (shape, shadow))
    s.append('<g clip-path="%s"><g clip-path="url(#%s)"><path d="%s" fill="%s"%s/>'
             '<path d="%s" fill="%s" transform="translate(%s %s)"/></g></g>' % (
                 c_outer, c_base, shape, light, '' if light_op == 1 else ' opacity="%s"' % f(light_op), shape,
                 base, f(rim[0]), f(rim[1])))
    if sw:
        s.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            shape, outline, f(sw)))
    out = ''.join(s)
    (to if to is not None else d.body).append(out)
    return out
