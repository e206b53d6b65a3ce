"""Shared pieces of the effect generators: the document (the interface kit's, writing into any group), glows,
crescents, bursts and twinkles.

Everything here is light: no outlines, colour comes from radial gradients and opacity. Frames of one effect are
pictures of the same size; the motion is drawn inside the picture, so the game steps frames without moving them.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui"))

import kit  # noqa: E402
from kit import n, mix, lighten, darken, outline_of, rrect, el, attrs  # noqa: E402,F401

ART = os.path.join(kit.ROOT, "data", "art")
WRITTEN = []  # (group, name, w, h, raster)


class Doc(kit.Doc):
    """The interface kit's document, written into data/art/<group>/ and naming this folder's generator."""

    def __init__(self, group, name, w, h, comment=None, **data):
        super().__init__(name, w, h, comment=comment, **data)
        self.group = group
        self._uid = 0

    def uid(self, stem):
        self._uid += 1
        return "%s%d" % (stem, self._uid)

    def text(self):
        return super().text().replace("tools/art/ui/make_ui.py", "tools/art/fx/make_fx.py")

    def write(self):
        path = os.path.join(ART, self.group, self.name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.text())
        raster = float(self.data.get("raster", 1.0 if self.group == "ui" else 1.25))
        WRITTEN.append((self.group, self.name, self.w, self.h, raster))
        return path

    # gradients in the picture's own units, so one gradient can span several shapes
    def radu(self, stops, cx, cy, r, sx=1.0, sy=1.0, rot=0.0, fx=None, fy=None, key="ru"):
        id_ = self.uid(key)
        tr = "translate(%s %s)" % (n(cx), n(cy))
        if rot:
            tr += " rotate(%s)" % n(rot)
        if sx != 1.0 or sy != 1.0:
            tr += " scale(%s %s)" % (n(sx), n(sy))
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (n(fx), n(fy))
        s = "".join(stop(*st) for st in stops)
        return self.define(id_, '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="%s"%s '
                                'gradientTransform="%s">%s</radialGradient>' % (id_, n(r), f, tr, s))

    def linu(self, stops, x1, y1, x2, y2, key="lu"):
        id_ = self.uid(key)
        s = "".join(stop(*st) for st in stops)
        return self.define(id_, '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                                'y2="%s">%s</linearGradient>' % (id_, n(x1), n(y1), n(x2), n(y2), s))

    def soft(self, sd, key="bl", pad=60):
        """A gaussian blur whose region leaves `pad` percent of room on every side."""
        id_ = "%s%s" % (key, n(sd).replace(".", "_"))
        return self.define(id_, '<filter id="%s" x="-%d%%" y="-%d%%" width="%d%%" height="%d%%">'
                                '<feGaussianBlur stdDeviation="%s"/></filter>' % (id_, pad, pad, 100 + 2 * pad,
                                                                                  100 + 2 * pad, n(sd)))

    def p(self, d, fill, op=1.0, extra=""):
        if op <= 0.003:
            return
        o = "" if op >= 0.999 else ' opacity="%s"' % n(op)
        self.add('<path d="%s" fill="%s"%s%s/>' % (d, fill, o, (" " + extra) if extra else ""))

    def stroke(self, d, col, w, op=1.0, extra=""):
        if op <= 0.003:
            return
        o = "" if op >= 0.999 else ' opacity="%s"' % n(op)
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                 'stroke-linejoin="round"%s%s/>' % (d, col, n(w), o, (" " + extra) if extra else ""))


def stop(off, col, op=None):
    o = "" if op is None or op >= 1 else ' stop-opacity="%s"' % n(max(0.0, op))
    return '<stop offset="%s" stop-color="%s"%s/>' % (n(off), col, o)


def R(seed):
    return random.Random(seed)


def ease_out(t):
    return 1 - (1 - t) ** 2


def ease_in(t):
    return t * t


def lerp(a, b, t):
    return a + (b - a) * t


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def pt(cx, cy, r, a_deg, sy=1.0):
    a = math.radians(a_deg)
    return cx + r * math.cos(a), cy + r * sy * math.sin(a)


# ---------------------------------------------------------------- paths

def poly(points, close=True):
    return "M" + "L".join("%s %s" % (n(x), n(y)) for x, y in points) + ("Z" if close else "")


def smooth(points, close=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    m = len(points)
    if m < 3:
        return poly(points, close)
    out = ["M%s %s" % (n(points[0][0]), n(points[0][1]))]
    last = m if close else m - 1
    for i in range(last):
        p0 = points[(i - 1) % m] if (close or i > 0) else points[0]
        p1, p2 = points[i], points[(i + 1) % m]
        p3 = points[(i + 2) % m] if (close or i + 2 < m) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        out.append("C%s %s %s %s %s %s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1])))
    return "".join(out) + ("Z" if close else "")


def circle(cx, cy, r):
    return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (n(cx - r), n(cy), n(r), n(r), n(2 * r), n(r), n(r),
                                                          n(-2 * r))


def ellipse(cx, cy, rx, ry):
    return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (n(cx - rx), n(cy), n(rx), n(ry), n(2 * rx), n(rx), n(ry),
                                                          n(-2 * rx))


def ring(cx, cy, r_out, r_in, sy=1.0):
    """An annulus (even-odd: the outer circle and the inner one wound the other way)."""
    return ("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (n(cx - r_out), n(cy), n(r_out), n(r_out * sy),
                                                           n(2 * r_out), n(r_out), n(r_out * sy), n(-2 * r_out)) +
            "M%s %sa%s %s 0 1 1 %s 0a%s %s 0 1 1 %s 0Z" % (n(cx - r_in), n(cy), n(r_in), n(r_in * sy), n(2 * r_in),
                                                           n(r_in), n(r_in * sy), n(-2 * r_in)))


def twinkle(cx, cy, r, thin=0.2, rot=0.0, arms=4):
    """A twinkle: `arms` long pointed arms with curved sides (the shape of a glint of light)."""
    out = []
    for i in range(arms + 1):
        a = math.radians(rot - 90 + i * 360.0 / arms)
        tip = (cx + r * math.cos(a), cy + r * math.sin(a))
        if i == 0:
            out.append("M%s %s" % (n(tip[0]), n(tip[1])))
            continue
        b = math.radians(rot - 90 + (i - 0.5) * 360.0 / arms)
        q = (cx + r * thin * math.cos(b), cy + r * thin * math.sin(b))
        out.append("Q%s %s %s %s" % (n(q[0]), n(q[1]), n(tip[0]), n(tip[1])))
    return "".join(out) + "Z"


def star(cx, cy, r_out, r_in, k=5, rot=-90.0):
    p = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        rr = r_out if i % 2 == 0 else r_in
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(p)


def burst(cx, cy, spikes, r_in, rot=0.0, sy=1.0):
    """A burst of spikes round a centre: spikes is a list of (angle offset, length, half width in degrees)."""
    p = []
    for a, length, hw in spikes:
        a += rot
        p.append(pt(cx, cy, r_in, a - hw, sy))
        p.append(pt(cx, cy, length, a, sy))
        p.append(pt(cx, cy, r_in, a + hw, sy))
    return poly(p)


def ray(cx, cy, a_deg, r0, r1, w0, w1=0.0):
    """A tapered ray along angle a from radius r0 (width w0) to r1 (width w1)."""
    a = math.radians(a_deg)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    p0 = (cx + ux * r0, cy + uy * r0)
    p1 = (cx + ux * r1, cy + uy * r1)
    pts = [(p0[0] + vx * w0 / 2, p0[1] + vy * w0 / 2), (p1[0] + vx * w1 / 2, p1[1] + vy * w1 / 2)]
    if w1 <= 0.01:
        pts = [pts[0], p1]
    else:
        pts.append((p1[0] - vx * w1 / 2, p1[1] - vy * w1 / 2))
    pts.append((p0[0] - vx * w0 / 2, p0[1] - vy * w0 / 2))
    return poly(pts)


def streak(x0, y0, x1, y1, w):
    """A spark's streak: a thin lens from (x0, y0) (its tail) to (x1, y1) (its hot head)."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1.0
    vx, vy = -dy / L * w / 2, dx / L * w / 2
    mx, my = x0 + dx * 0.7, y0 + dy * 0.7
    return "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (n(x0), n(y0), n(mx + vx), n(my + vy), n(x1), n(y1), n(mx - vx),
                                                n(my - vy), n(x0), n(y0))


def crescent(cx, cy, rx, ry, a0, a1, width, steps=56, profile=None):
    """A crescent along the ellipse (rx, ry) round (cx, cy) from angle a0 (its tail) to a1 (its head): the outer
    edge is the ellipse itself; the inner edge lies `width * profile(s)` inside it (s from 0 at the tail to 1 at
    the head). The default profile is thickest two thirds of the way to the head and pointed at both ends."""
    if profile is None:
        def profile(s):
            return math.sin(math.pi * s ** 0.75) ** 0.9
    k = ry / rx
    outer, inner = [], []
    for i in range(steps + 1):
        s = i / steps
        a = math.radians(a0 + (a1 - a0) * s)
        w = width * profile(s)
        outer.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
        inner.append((cx + (rx - w) * math.cos(a), cy + (ry - w * k) * math.sin(a)))
    return poly(outer + inner[::-1])


def fan(cx, cy, rx, ry, a0, a1, r_in_frac, steps=40):
    """The swept area behind a crescent: a band of the ellipse between r_in_frac * r and r."""
    outer, inner = [], []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        outer.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
        inner.append((cx + rx * r_in_frac * math.cos(a), cy + ry * r_in_frac * math.sin(a)))
    return poly(outer + inner[::-1])


def flame(x, y, w, h, lean=0.0, rot=0.0):
    """One flame tongue standing on (x, y), w wide and h tall, its tip leaning by `lean` (a share of w), turned by
    rot degrees round its foot."""
    tipx, tipy = x + lean * w, y - h
    d = ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(x - w / 2), n(y),
        n(x - w * 0.55), n(y - h * 0.45), n(tipx - w * 0.2), n(y - h * 0.7), n(tipx), n(tipy),
        n(tipx + w * 0.05), n(y - h * 0.6), n(x + w * 0.6), n(y - h * 0.4), n(x + w / 2), n(y),
        n(x + w * 0.3), n(y + w * 0.32), n(x - w * 0.3), n(y + w * 0.32), n(x - w / 2), n(y)))
    if rot:
        return d, 'transform="rotate(%s %s %s)"' % (n(rot), n(x), n(y))
    return d, ""


# ---------------------------------------------------------------- light

def glow(d, cx, cy, r, col, op=1.0, core=None, sy=1.0, falloff=(0.0, 0.35, 1.0), rot=0.0):
    """A soft round light: full at the centre (or `core` colour there), fading to nothing at r."""
    if op <= 0.003 or r <= 0.5:
        return
    c0 = core or col
    a, b, c = falloff
    g = d.radu([(a, c0, op), (b, col, op * 0.55), (c, col, 0)], cx, cy, r, 1.0, sy, rot)
    d.p(ellipse(cx, cy, r, r * sy) if not rot else ellipse(cx, cy, r, r * sy), g,
        extra=('transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy))) if rot else "")


def glint(d, cx, cy, r, col="#FFFFFF", op=1.0, halo=None, rot=0.0, thin=0.18, arms=4):
    """A twinkle with a small halo of its own colour."""
    if op <= 0.003 or r <= 0.5:
        return
    if halo:
        glow(d, cx, cy, r * 0.9, halo, op * 0.7)
    d.p(twinkle(cx, cy, r, thin, rot, arms), col, op)
    d.p(circle(cx, cy, r * 0.16), "#FFFFFF", op)


def scallop(points, bulge=0.62, sweep=1):
    """Arcs bulging outward through the given points, closed (a billow of fire or smoke)."""
    out = ["M%s %s" % (n(points[0][0]), n(points[0][1]))]
    m = len(points)
    for i in range(m):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % m]
        r = math.hypot(x2 - x1, y2 - y1) * bulge
        out.append("A%s %s 0 0 %d %s %s" % (n(r), n(r), sweep, n(x2), n(y2)))
    return "".join(out) + "Z"


def billow(cx, cy, r, bumps, rot, wave, phase, sy=1.0, k=3, bulge=0.62):
    """A round billow of `bumps` scallops whose radius waves with angle: r * (1 + wave * sin(k a + phase)).
    Turning it by whole bump spacings gives the same shape, so a loop can turn it by a share of one."""
    pts = []
    for i in range(bumps):
        a = i * 360.0 / bumps + rot
        rr = r * (1 + wave * math.sin(math.radians(k * a) + phase))
        pts.append(pt(cx, cy, rr, a, sy))
    return scallop(pts, bulge)


class FigureDoc(Doc):
    """A rig's skin file: the root carries data-units and data-origin; each part is a direct child group with its
    name and pivot and its own definitions, so it can be cut out as a picture of its own."""

    def __init__(self, group, name, w, h, origin, comment=None):
        super().__init__(group, name, w, h, comment=comment, units="175", origin="%s %s" % (n(origin[0]),
                                                                                           n(origin[1])))
        self.parts = []

    def part(self, name, pivot, extra=""):
        """Closes the part drawn so far (its body and definitions) under `name`."""
        self.parts.append((name, pivot, extra, self.defs, self.body))
        self.defs, self.ids, self.body = [], set(), []

    def text(self):
        attrs_ = 'xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"' % (
            n(self.w), n(self.h), n(self.w), n(self.h))
        for k, v in self.data.items():
            attrs_ += ' data-%s="%s"' % (k, v)
        out = ["<svg %s>" % attrs_, "  <!-- Written by tools/art/fx/make_fx.py: change the generator, then run it. -->"]
        if self.comment:
            for line in self.comment.strip().splitlines():
                out.append("  <!-- %s -->" % line.strip())
        for name, pivot, extra, defs, body in self.parts:
            out.append('  <g data-part="%s" data-pivot="%s %s"%s>' % (name, n(pivot[0]), n(pivot[1]),
                                                                     (" " + extra) if extra else ""))
            if defs:
                out.append("    <defs>")
                out += ["      " + d for d in defs]
                out.append("    </defs>")
            out += ["  " + b for b in body]
            out.append("  </g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"
