"""Shared pieces of the interface kit's generators: colours, the SVG document and a few shapes.

Every generator in this folder writes plain SVG files into data/art/ui/; run `python3 tools/art/ui/make_ui.py`
after changing one and commit both the script and the files it wrote.
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "data", "art", "ui")

# ---------------------------------------------------------------- palette (the art direction's, plus tints)

GOLD, GOLD_SH, GOLD_SHINE = "#FFD24A", "#D99A1E", "#FFF4B0"
IRON, IRON_SH = "#9DB2C4", "#617587"
WOOD, WOOD_SH = "#A86A3D", "#74452A"
DARK_WOOD, TRIM = "#5A3A22", "#E8B64C"
PARCH, PARCH_EDGE = "#F6E7C1", "#D9C08A"
STONE, STONE_SH = "#A7ADB8", "#6F7683"
EARTH, EARTH_SH = "#C99A62", "#9C7142"
GEM_BLUE, RUBY, EMERALD, AMETHYST = "#46B3FF", "#FF4F6D", "#3BE08C", "#B46BFF"
CONFIRM, CANCEL, INFO, WARN = "#4CC46B", "#E2574C", "#4A8FE2", "#FF9F2E"
INK = "#3B2A1A"
WORLD_INK = "#2A1C10"
WHITE = "#FFFFFF"

# Outline width at the reference size, and the inner lines'.
OW = 3.5
IW = 1.75


# ---------------------------------------------------------------- colours

def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in c)


def mix(a, b, t):
    """a at t=0, b at t=1."""
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    """Towards a warm near-black, so shadows stay in the storybook's brown family."""
    return mix(c, "#1A1008", t)


def outline_of(c):
    """The outline tone of a fill: the fill darkened, leaning to the frame's dark wood."""
    return mix(darken(c, 0.55), "#3A2414", 0.25)


def grey(c, lift=0.0):
    """The fill as a muted grey (for locked looks), with a slight cool cast."""
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 70 + (y - 70) * 0.75 + lift * 255  # flatter contrast: locked things recede
    return mix(hexc((y, y, y)), "#7A8090", 0.15)


def ident(c):
    return c


# ---------------------------------------------------------------- numbers

def n(v):
    """A number for the file: at most two decimals, no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# ---------------------------------------------------------------- the document

class Doc:
    """One SVG picture: root attributes, shared definitions and the drawing, written tidily."""

    def __init__(self, name, w, h, comment=None, **data):
        self.name, self.w, self.h = name, w, h
        self.comment = comment
        self.data = {k.replace("_", "-"): v for k, v in data.items() if v is not None}
        self.defs = []
        self.ids = set()
        self.body = []
        self.indent = 1

    # definitions are keyed by id: a second request for the same id reuses the first
    def define(self, id_, xml):
        if id_ not in self.ids:
            self.ids.add(id_)
            self.defs.append(xml)
        return "url(#%s)" % id_

    def lin(self, id_, stops, x1=0, y1=0, x2=0, y2=1):
        s = "".join(_stop(*st) for st in stops)
        return self.define(id_, '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                           % (id_, n(x1), n(y1), n(x2), n(y2), s))

    def rad(self, id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (n(fx), n(fy))
        s = "".join(_stop(*st) for st in stops)
        return self.define(id_, '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                           % (id_, n(cx), n(cy), n(r), f, s))

    def blur(self, id_, sd):
        return self.define(id_, '<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
                                '<feGaussianBlur stdDeviation="%s"/></filter>' % (id_, n(sd)))

    def clip(self, id_, inner):
        return self.define(id_, '<clipPath id="%s">%s</clipPath>' % (id_, inner))

    def add(self, xml):
        self.body.append("  " * self.indent + xml)

    def note(self, text):
        self.add("<!-- %s -->" % text)

    def open(self, attrs=""):
        self.add("<g%s>" % ((" " + attrs) if attrs else ""))
        self.indent += 1

    def close(self):
        self.indent -= 1
        self.add("</g>")

    def text(self):
        attrs = 'xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"' % (
            n(self.w), n(self.h), n(self.w), n(self.h))
        for k, v in self.data.items():
            attrs += ' data-%s="%s"' % (k, v)
        out = ["<svg %s>" % attrs, "  <!-- Written by tools/art/ui/make_ui.py: change the generator, then run it. -->"]
        if self.comment:
            for line in self.comment.strip().splitlines():
                out.append("  <!-- %s -->" % line.strip())
        if self.defs:
            out.append("  <defs>")
            out += ["    " + d for d in self.defs]
            out.append("  </defs>")
        out += self.body
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def write(self):
        path = os.path.join(OUT, self.name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.text())
        WRITTEN.append(self.name)
        return path


WRITTEN = []


def _stop(off, col, op=None):
    o = "" if op is None or op >= 1 else ' stop-opacity="%s"' % n(op)
    return '<stop offset="%s" stop-color="%s"%s/>' % (n(off), col, o)


def slice_attr(l, t, r, b):
    return "%s %s %s %s" % (n(l), n(t), n(r), n(b))


# ---------------------------------------------------------------- shapes

def rrect(x, y, w, h, r, **attrs):
    a = "".join(' %s="%s"' % (k.replace("_", "-"), n(v) if isinstance(v, (int, float)) else v)
                for k, v in attrs.items())
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (n(x), n(y), n(w), n(h), n(r), a)


def attrs(**kw):
    return "".join(' %s="%s"' % (k.replace("_", "-"), n(v) if isinstance(v, (int, float)) else v)
                   for k, v in kw.items())


def el(tag, **kw):
    return "<%s%s/>" % (tag, attrs(**kw))


def top_arc(x, y, w, r):
    """The top edge of a rounded rectangle, from the left side's end of its corner to the right's."""
    return "M%s %sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %s" % (
        n(x), n(y + r), n(r), n(r), n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r))


def star_path(cx, cy, R, r, k=5, rot=-90):
    import math
    p = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        rr = R if i % 2 == 0 else r
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + "L".join("%s %s" % (n(x), n(y)) for x, y in p) + "Z"


def round_star_path(cx, cy, R, r, k=5, rot=-90, soft=0.18):
    """A star with softened tips: each tip and notch is a short quadratic turn."""
    import math
    pts_ = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        rr = R if i % 2 == 0 else r
        pts_.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    m = len(pts_)
    out = []
    for i in range(m):
        p0, p1, p2 = pts_[i - 1], pts_[i], pts_[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * soft, p1[1] + (p0[1] - p1[1]) * soft)
        b = (p1[0] + (p2[0] - p1[0]) * soft, p1[1] + (p2[1] - p1[1]) * soft)
        out.append(("M" if i == 0 else "L") + "%s %sQ%s %s %s %s" % (n(a[0]), n(a[1]), n(p1[0]), n(p1[1]),
                                                                     n(b[0]), n(b[1])))
    return "".join(out) + "Z"
