"""Small toolkit for the item pictures: paths as command lists, cel shading, gems, sparkles.

Paths are lists of (op, points) with absolute M, L, Q, C and Z only, so they can be mirrored, moved
and measured (the bounding box of a path is that of its points, control points included).
"""

import math

# ---------------------------------------------------------------- colours


def hex2rgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(c):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """a blended toward b by t (0 gives a)."""
    ca, cb = hex2rgb(a), hex2rgb(b)
    return rgb2hex([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def darken(c, t):
    return mix(c, '#000000', t)


def lighten(c, t):
    return mix(c, '#FFFFFF', t)


def shadow_of(c, t=0.32):
    """The shadow tone: darker and a little cooler, never black."""
    return mix(darken(c, t), '#2A3C78', 0.18)


def line_of(c, t=0.58):
    """The outline tone of a fill."""
    return mix(darken(c, t), '#1A1030', 0.15)


def material(base, light=None, shadow=None, line=None, spec='#FFFFFF'):
    return {
        'base': base,
        'light': light or lighten(base, 0.38),
        'shadow': shadow or shadow_of(base),
        'line': line or line_of(base),
        'spec': spec,
    }


# ---------------------------------------------------------------- paths

def fmt(v):
    s = '%.1f' % v
    if s.endswith('.0'):
        s = s[:-2]
    if s == '-0':
        s = '0'
    return s


def d_of(path):
    out = []
    for op, pts in path:
        if op == 'Z':
            out.append('Z')
        else:
            out.append(op + ' '.join('%s,%s' % (fmt(x), fmt(y)) for x, y in pts))
    return ''.join(out)


def simplify(points, tol=0.12):
    """Ramer-Douglas-Peucker: drops points within tol of the line through their neighbours."""
    if len(points) < 3:
        return list(points)
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        i0, i1 = stack.pop()
        (x0, y0), (x1, y1) = points[i0], points[i1]
        dx, dy = x1 - x0, y1 - y0
        L = math.hypot(dx, dy)
        best, bi = -1.0, -1
        for i in range(i0 + 1, i1):
            x, y = points[i]
            d = abs(dy * (x - x0) - dx * (y - y0)) / L if L > 1e-9 else math.hypot(x - x0, y - y0)
            if d > best:
                best, bi = d, i
        if bi >= 0 and best > tol:
            keep[bi] = True
            stack += [(i0, bi), (bi, i1)]
    return [q for q, k in zip(points, keep) if k]


def poly(points, closed=True):
    points = simplify(points)
    p = [('M', [points[0]])] + [('L', [q]) for q in points[1:]]
    if closed:
        p.append(('Z', []))
    return p


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom through the points as cubic segments."""
    if len(points) > 12:
        points = simplify(points, 0.25)
    n = len(points)
    if n < 3:
        return poly(points, closed)
    p = [('M', [points[0]])]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        p.append(('C', [c1, c2, p2]))
    if closed:
        p.append(('Z', []))
    return p


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ellipse(cx, cy, rx, ry):
    k = 0.5523
    return [('M', [(cx - rx, cy)]),
            ('C', [(cx - rx, cy - ry * k), (cx - rx * k, cy - ry), (cx, cy - ry)]),
            ('C', [(cx + rx * k, cy - ry), (cx + rx, cy - ry * k), (cx + rx, cy)]),
            ('C', [(cx + rx, cy + ry * k), (cx + rx * k, cy + ry), (cx, cy + ry)]),
            ('C', [(cx - rx * k, cy + ry), (cx - rx, cy + ry * k), (cx - rx, cy)]),
            ('Z', [])]


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    k = 0.5523 * r
    return [('M', [(x0 + r, y0)]), ('L', [(x1 - r, y0)]),
            ('C', [(x1 - r + k, y0), (x1, y0 + r - k), (x1, y0 + r)]), ('L', [(x1, y1 - r)]),
            ('C', [(x1, y1 - r + k), (x1 - r + k, y1), (x1 - r, y1)]), ('L', [(x0 + r, y1)]),
            ('C', [(x0 + r - k, y1), (x0, y1 - r + k), (x0, y1 - r)]), ('L', [(x0, y0 + r)]),
            ('C', [(x0, y0 + r - k), (x0 + r - k, y0), (x0 + r, y0)]), ('Z', [])]


def star(cx, cy, r_out, r_in, n=4, rot=0.0):
    pts = []
    for i in range(2 * n):
        a = rot + math.pi * i / n - math.pi / 2
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def mapped(path, f):
    return [(op, [f(x, y) for x, y in pts]) for op, pts in path]


def mirror(path, cx=0.0):
    """Mirrored about the vertical line x = cx, with its direction reversed so fills stay the same."""
    return mapped(path, lambda x, y: (2 * cx - x, y))


def moved(path, dx, dy):
    return mapped(path, lambda x, y: (x + dx, y + dy))


def scaled(path, sx, sy=None, cx=0.0, cy=0.0):
    sy = sx if sy is None else sy
    return mapped(path, lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy))


def rotated(path, deg, cx=0.0, cy=0.0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return mapped(path, lambda x, y: (cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c))


def concat(*paths):
    out = []
    for p in paths:
        out.extend(p)
    return out


def points_of(path):
    return [q for _, pts in path for q in pts]


def bbox(paths):
    pts = [q for p in paths for q in points_of(p)]
    xs = [q[0] for q in pts]
    ys = [q[1] for q in pts]
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------- the picture

class Pic:
    """Collects defs and body elements of one SVG file; ids are unique within the file."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, stem):
        self.n += 1
        return '%s%d' % (stem, self.n)

    def add(self, s):
        self.body.append(s)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units='objectBoundingBox'):
        gid = self.uid('g')
        st = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, '' if a >= 1 else ' stop-opacity="%s"' % fmt2(a)) for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" gradientUnits="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, units, fmt2(x1), fmt2(y1), fmt2(x2), fmt2(y2), st))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units='objectBoundingBox'):
        gid = self.uid('g')
        st = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt2(o), c, '' if a >= 1 else ' stop-opacity="%s"' % fmt2(a)) for o, c, a in _stops(stops))
        f = ''
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fmt2(fx), fmt2(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="%s" cx="%s" cy="%s" r="%s"%s>%s'
                         '</radialGradient>' % (gid, units, fmt2(cx), fmt2(cy), fmt2(r), f, st))
        return 'url(#%s)' % gid

    def shape(self, path, evenodd=False):
        """A path written once in the defs; returns its reference."""
        pid = self.uid('p')
        rule = ' fill-rule="evenodd" clip-rule="evenodd"' if evenodd else ''
        self.defs.append('<path id="%s" d="%s"%s/>' % (pid, d_of(path), rule))
        return '#' + pid

    def clip_ref(self, ref, transform=None):
        cid = self.uid('c')
        t = ' transform="%s"' % transform if transform else ''
        self.defs.append('<clipPath id="%s"><use href="%s"%s/></clipPath>' % (cid, ref, t))
        return 'url(#%s)' % cid

    def clip(self, path, transform=None):
        cid = self.uid('c')
        t = ' transform="%s"' % transform if transform else ''
        self.defs.append('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (cid, d_of(path), t))
        return 'url(#%s)' % cid

    def blur(self, std, region=(-300, -300, 600, 600)):
        """A blur filter over a fixed region in user units (a bounding-box region clips thin, turned shapes)."""
        fid = self.uid('f')
        self.defs.append('<filter id="%s" filterUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, fmt(region[0]), fmt(region[1]),
                                                                           fmt(region[2]), fmt(region[3]), fmt2(std)))
        return 'url(#%s)' % fid

    def svg(self, w, h, extra=''):
        vb = '0 0 %s %s' % (fmt(w), fmt(h))
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s"%s>\n'
                % (fmt(w), fmt(h), vb, extra))
        defs = '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n' if self.defs else ''
        return head + defs + '\n'.join(self.body) + '\n</svg>\n'


def fmt2(v):
    if isinstance(v, str):
        return v
    s = '%.3f' % v
    s = s.rstrip('0').rstrip('.')
    return s if s not in ('-0', '') else '0'


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1.0))
        else:
            out.append(s)
    return out


def path_el(path, fill='none', stroke=None, sw=None, extra=''):
    s = '<path d="%s" fill="%s"' % (d_of(path), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt2(sw))
    return s + extra + '/>'


def use(ref, fill='none', stroke=None, sw=None, transform=None):
    s = '<use href="%s" fill="%s"' % (ref, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt2(sw))
    if transform:
        s += ' transform="%s"' % transform
    return s + '/>'


class Style:
    """Line widths and the light's direction in the drawing's own units."""

    def __init__(self, outer, inner, band_dark, band_light, light=(-0.7071, -0.7071), unit=1.0):
        self.unit = unit        # drawing units per unit of the output
        self.outer = outer      # the silhouette's outline, outside the shape
        self.inner = inner      # lines between parts and inside them
        self.band_dark = band_dark
        self.band_light = band_light
        self.light = light      # unit vector toward the light


class Drawing:
    """A figure made of shaded parts: a silhouette backing (the thick outline) and the parts over it."""

    def __init__(self, pic, style):
        self.pic = pic
        self.st = style
        self.backing = []
        self.layers = []
        self.shapes = []
        self.refs = []
        self.icon = False

    def part(self, path, mat, details=(), shade=True, outline=True, facet=None, alpha=1.0, back=True,
             fill=None, evenodd=False):
        """A solid part. details: element strings drawn inside the part (clipped). facet: a path drawn in the
        light tone inside the part (a lit face). The outline is written once and used by reference."""
        st = self.st
        pic = self.pic
        ref = pic.shape(path, evenodd)
        self.shapes.append(path)
        self.refs.append(ref)
        if back:
            self.backing.append(use(ref, fill=mat['line'], stroke=mat['line'], sw=2 * st.outer))
        out = []
        cid = pic.clip_ref(ref)
        lx, ly = st.light
        inner = []
        if shade:
            inner.append(use(ref, fill=mat['light']))
            b, a = st.band_light, st.band_dark
            cid2 = pic.clip_ref(ref, 'translate(%s,%s)' % (fmt2(-lx * b), fmt2(-ly * b)))
            inner.append('<g clip-path="%s">' % cid2)
            inner.append(use(ref, fill=mat['shadow']))
            inner.append(use(ref, fill=fill or mat['base'], transform='translate(%s,%s)' % (fmt2(lx * a), fmt2(ly * a))))
            inner.append('</g>')
        else:
            inner.append(use(ref, fill=fill or mat['base']))
        if facet is not None:
            inner.append(path_el(facet, fill=mat['light']))
        inner.extend(details)
        out.append('<g clip-path="%s">%s</g>' % (cid, ''.join(inner)))
        if outline:
            out.append(use(ref, stroke=mat['line'], sw=st.inner))
        g = ''.join(out)
        if alpha < 1:
            g = '<g opacity="%s">%s</g>' % (fmt2(alpha), g)
        self.layers.append(g)

    def raw(self, s, shape=None):
        """Anything drawn over the parts so far (glints, runes)."""
        self.layers.append(s)
        if shape is not None:
            self.shapes.append(shape)

    def under(self, s):
        """Drawn behind everything, the backing too (auras)."""
        self.backing.insert(0, s)

    def svg_body(self):
        return ''.join(self.backing) + ''.join(self.layers)

    def silhouette(self, colour='#000000', width=None):
        w = 2 * self.st.outer if width is None else width
        return ''.join(use(r, fill=colour, stroke=colour, sw=w) for r in self.refs)


def glint(x, y, r, colour='#FFFFFF', alpha=1.0, rot=0.0):
    """A four-pointed sparkle."""
    return path_el(star(x, y, r, r * 0.22, 4, math.radians(rot)), fill=colour,
                   extra='' if alpha >= 1 else ' opacity="%s"' % fmt2(alpha))


def gem(draw, cx, cy, r, colour, cut='round', ry=None, back=False):
    """A gem set into a part: cabochon ('round'), faceted ('diamond') or a drop ('drop')."""
    pic = draw.pic
    ry = r if ry is None else ry
    m = material(colour, light=lighten(colour, 0.55), shadow=shadow_of(colour, 0.35), line=line_of(colour, 0.6))
    if cut == 'diamond':
        shape = poly([(cx, cy - ry), (cx + r, cy), (cx, cy + ry), (cx - r, cy)])
    elif cut == 'drop':
        shape = smooth([(cx, cy - ry), (cx + r * 0.75, cy + ry * 0.15), (cx, cy + ry * 0.9),
                        (cx - r * 0.75, cy + ry * 0.15)])
    else:
        shape = ellipse(cx, cy, r, ry)
    fill = pic.radial([(0, lighten(colour, 0.6)), (0.45, colour), (1, shadow_of(colour, 0.4))],
                      cx=0.38, cy=0.32, r=0.75)
    det = []
    if cut == 'diamond':
        det.append(path_el(poly([(cx - r, cy), (cx, cy - ry), (cx, cy + ry)]), fill=lighten(colour, 0.25),
                           extra=' opacity="0.7"'))
        det.append(path_el(poly([(cx - r * 0.45, cy), (cx, cy - ry * 0.45), (cx + r * 0.45, cy),
                                 (cx, cy + ry * 0.45)]), fill='none', stroke=lighten(colour, 0.7),
                           sw=max(0.4, draw.st.inner * 0.45)))
    det.append(path_el(ellipse(cx - r * 0.32, cy - ry * 0.36, r * 0.3, ry * 0.2), fill='#FFFFFF',
                       extra=' opacity="0.9"'))
    det.append(path_el(circle(cx + r * 0.35, cy + ry * 0.4, min(r, ry) * 0.1), fill='#FFFFFF',
                       extra=' opacity="0.6"'))
    draw.part(shape, m, details=det, shade=False, fill=fill, back=back)
