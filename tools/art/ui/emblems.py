"""Emblems: the small drawings that icons, info tiles and the building buttons share.

Each emblem is drawn in a 100-unit box centred on (0, 0), light from the upper left, and placed with
`E(doc, cx, cy, size, tone)`. Outline widths are given in the picture's own units, so a small placement keeps
3-4 unit outlines. `tone` maps every colour (the locked looks pass `grey`).
"""
import math

from kit import *


class E:
    def __init__(self, d, cx, cy, size, tone=ident, key="e", rot=0, ow=OW, flip=False):
        self.d, self.t, self.key = d, tone, key
        self.k = size / 100.0
        self.ow = ow / self.k
        self.iw = IW / self.k
        tr = "translate(%s %s)" % (n(cx), n(cy))
        if rot:
            tr += " rotate(%s)" % n(rot)
        tr += " scale(%s)" % n(self.k)
        if flip:
            tr += " scale(-1 1)"
        self.tr = tr

    def __enter__(self):
        self.d.open('transform="%s"' % self.tr)
        return self

    def __exit__(self, *a):
        self.d.close()

    # colours through the tone
    def c(self, col):
        return self.t(col)

    def o(self, col):
        return self.t(outline_of(col))

    def lg(self, name, stops, x1=0, y1=0, x2=0, y2=1):
        tag = getattr(self.t, "tag", "") or ("g" if self.t is not ident else "")
        return self.d.lin("%s_%s%s" % (self.key, name, tag), [(s[0], self.t(s[1])) + tuple(s[2:]) for s in stops],
                          x1, y1, x2, y2)

    def rg(self, name, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        tag = getattr(self.t, "tag", "") or ("g" if self.t is not ident else "")
        return self.d.rad("%s_%s%s" % (self.key, name, tag), [(s[0], self.t(s[1])) + tuple(s[2:]) for s in stops],
                          cx, cy, r, fx, fy)

    def p(self, d, fill="none", out=None, w=None, extra=""):
        s = ""
        if out:
            s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                out, n(self.ow if w is None else w))
        self.d.add('<path d="%s" fill="%s"%s%s/>' % (d, fill, s, (" " + extra) if extra else ""))

    def line(self, d, col, w, op=None, extra=""):
        o = "" if op is None else ' stroke-opacity="%s"' % n(op)
        self.d.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                   'stroke-linejoin="round"%s%s/>' % (d, col, n(w), o, (" " + extra) if extra else ""))

    def shine(self, cx, cy, rx, ry, rot=0, op=0.85):
        t = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)) if rot else ""
        self.d.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" opacity="%s"%s/>'
                   % (n(cx), n(cy), n(rx), n(ry), n(op), t))

    def sparkle(self, cx, cy, r, col="#FFFFFF", op=1.0):
        """A four-pointed twinkle."""
        q = r * 0.22
        d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            n(cx), n(cy - r), n(cx + q), n(cy - q), n(cx + r), n(cy), n(cx + q), n(cy + q), n(cx), n(cy + r),
            n(cx - q), n(cy + q), n(cx - r), n(cy), n(cx - q), n(cy - q), n(cx), n(cy - r))
        self.d.add('<path d="%s" fill="%s" opacity="%s"/>' % (d, self.c(col), n(op)))


# ---------------------------------------------------------------- metals and their gradients

def gold(e, name="gold"):
    return e.lg(name, [(0, "#FFF0A0"), (0.35, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)


def steel(e, name="steel"):
    return e.lg(name, [(0, "#F2F6FA"), (0.4, "#C9D6E2"), (1, IRON_SH)], 0, 0, 1, 1)


def iron_dark(e, name="irond"):
    return e.lg(name, [(0, "#9AAABB"), (1, "#4A5664")])


def woodg(e, name="wood"):
    return e.lg(name, [(0, "#C48656"), (0.5, WOOD), (1, WOOD_SH)], 0, 0, 1, 1)


GOLD_O = "#7A4E10"
IRON_O = "#2C3642"
WOOD_O = "#3E2414"


# ---------------------------------------------------------------- the emblems

def sword(e):
    """An upright sword (the caller turns it): steel blade with a ridge, gold guard and pommel."""
    blade = e.lg("blade", [(0, "#FFFFFF"), (0.5, "#DCE6EF"), (0.5, "#A9BBCB"), (1, "#7E93A7")], 0, 0, 1, 0)
    e.p("M0 -60L9 -48V16H-9V-48Z", blade, e.c(IRON_O))
    e.line("M0 -46V10", e.c("#7E93A7"), e.iw)
    e.line("M-4.5 -44V6", "#FFFFFF", 2.2 / e.k * 0.6, 0.9)
    e.p("M-25 12H25A5 5 0 0 1 25 22H-25A5 5 0 0 1 -25 12Z", gold(e), e.c(GOLD_O))
    e.d.add(el("circle", cx=0, cy=17, r=3.2, fill=e.c(RUBY)))
    e.p("M-5.5 22H5.5V43H-5.5Z", e.lg("grip", [(0, "#8A5232"), (1, "#4E2C18")], 0, 0, 1, 0), e.c(WOOD_O))
    e.line("M-5.5 29L5.5 26M-5.5 36L5.5 33", e.c("#2E1A0C"), e.iw * 0.9)
    e.p("M0 43m-8 0a8 8 0 1 0 16 0a8 8 0 1 0 -16 0", gold(e), e.c(GOLD_O))
    e.shine(-2.5, 41, 2.4, 2)


def crossed_swords(e, size=1.0):
    for rot in (-40, 40):
        e.d.open('transform="rotate(%s) scale(%s)"' % (n(rot), n(0.78 * size)))
        sword(e)
        e.d.close()


def anvil(e):
    """An anvil with a hammer resting on it and two sparks."""
    body = e.lg("anvil", [(0, "#8696A6"), (0.55, "#56636F"), (1, "#3A4450")])
    e.p("M-49 -9C-37 -12 -29 -12 -21 -12H41V2H29C19 2 15 8 15 16V22C21 26 29 30 33 34V43H-31V34C-27 30 -19 26 -13 "
        "22V16C-13 6 -21 -1 -33 -3C-41 -5 -46 -6 -49 -9Z", body, e.c(IRON_O))
    e.p("M-21 -12H41V-5H-24C-32 -5 -40 -7 -47 -9C-37 -12 -29 -12 -21 -12Z", e.c("#C3D2DF"))
    e.line("M-13 22H15", e.c("#2C3642"), e.iw)
    e.line("M-31 37H33", e.c("#2C3642"), e.iw, 0.6)
    # the hammer: iron head, wooden haft, leaning on the face
    e.d.open('transform="translate(18 -34) rotate(38)"')
    e.p("M-4 -2H4V40A4 4 0 0 1 -4 40Z", woodg(e, "haft"), e.c(WOOD_O))
    e.p("M-19 -14H17A3 3 0 0 1 20 -11V1A3 3 0 0 1 17 4H-19A3 3 0 0 1 -22 1V-11A3 3 0 0 1 -19 -14Z",
        steel(e, "head"), e.c(IRON_O))
    e.line("M-18 -10H14", "#FFFFFF", e.iw * 1.1, 0.85)
    e.d.close()
    e.sparkle(-30, -30, 9, GOLD_SHINE)
    e.sparkle(-14, -44, 6, GOLD)


def armor(e):
    """A steel breastplate with pauldrons and gold trim."""
    st = steel(e, "plate")
    e.p("M-16 -40C-10 -33 10 -33 16 -40L32 -34C35 -14 34 12 25 34C13 43 -13 43 -25 34C-34 12 -35 -14 -32 -34Z",
        st, e.c(IRON_O))
    e.line("M0 -31V37", e.c(IRON_SH), e.iw)
    e.p("M-22 18C-10 24 10 24 22 18L24 27C10 33 -10 33 -24 27Z", gold(e, "belt"), e.c(GOLD_O), e.ow * 0.8)
    e.line("M-16 -40C-10 -33 10 -33 16 -40", e.c(GOLD), e.ow * 1.3)
    e.line("M-16 -40C-10 -33 10 -33 16 -40", e.c(GOLD_SHINE), e.iw * 0.8, 0.9)
    for sx in (1, -1):
        e.d.open('transform="scale(%s 1)"' % sx)
        e.p("M-48 -16C-52 -30 -44 -44 -30 -44C-20 -44 -13 -38 -12 -31C-22 -29 -30 -24 -34 -13C-40 -11 -45 -12 -48 -16Z",
            steel(e, "paul"), e.c(IRON_O))
        e.line("M-46 -20C-42 -28 -34 -33 -24 -34", e.c(GOLD), e.iw * 1.6)
        e.d.close()
    e.shine(-17, -14, 4, 11, 12, 0.7)
    e.d.add(el("circle", cx=0, cy=-6, r=6.5, fill=e.c(RUBY), stroke=e.c(GOLD_O), stroke_width=e.iw))
    e.shine(-2, -8, 1.8, 1.5)


def relic(e, gem=AMETHYST):
    """An amulet: a gold sunburst medallion holding a large gem, on a loop."""
    e.p("M0 -49a7 7 0 1 0 0.01 0Z", "none", e.c(GOLD_O), e.ow + 5)
    e.p("M0 -49a7 7 0 1 0 0.01 0Z", "none", e.c(GOLD), 5)
    e.p(star_path(0, 4, 46, 35, 10), gold(e, "rays"), e.c(GOLD_O))
    e.d.add(el("circle", cx=0, cy=4, r=31, fill=gold(e, "disc"), stroke=e.c(GOLD_O), stroke_width=e.ow))
    e.d.add(el("circle", cx=0, cy=4, r=25, fill=e.c(GOLD_SH), opacity=0.6))
    g = e.rg("gem", [(0, lighten(gem, 0.7)), (0.45, gem), (1, darken(gem, 0.45))], 0.4, 0.35, 0.7)
    e.d.add(el("circle", cx=0, cy=4, r=21, fill=g, stroke=e.o(gem), stroke_width=e.ow * 0.8))
    e.line("M-14 4A14 14 0 0 1 0 -10", "#FFFFFF", e.iw * 1.3, 0.55)
    e.shine(-7, -4, 5, 3.5, -35, 0.95)
    e.sparkle(9, 14, 4, "#FFFFFF", 0.8)


def door(e, inner="#2A1810"):
    """A dungeon door: a stone arch round an iron-banded plank door."""
    sg = e.lg("stone", [(0, "#C6CBD3"), (0.5, STONE), (1, STONE_SH)], 0, 0, 1, 1)
    e.p("M-42 44V-8A42 42 0 0 1 42 -8V44Z", sg, e.c("#3E434C"))
    for a in (-160, -125, -90, -55, -20):
        r = math.radians(a)
        x1, y1 = 29 * math.cos(r), -8 + 29 * math.sin(r)
        x2, y2 = 42 * math.cos(r), -8 + 42 * math.sin(r)
        e.line("M%s %sL%s %s" % (n(x1), n(y1), n(x2), n(y2)), e.c("#5E646E"), e.iw)
    e.line("M-42 14H-29M29 14H42M-42 32H-29M29 32H42", e.c("#5E646E"), e.iw)
    e.line("M-38 -14A38 38 0 0 1 -10 -45", "#FFFFFF", e.iw * 1.2, 0.5)
    dg = e.lg("door", [(0, "#8A5634"), (1, "#4A2A16")])
    e.p("M-29 44V-8A29 29 0 0 1 29 -8V44Z", dg, e.c(WOOD_O))
    e.line("M-10 -34V44M10 -34V44", e.c("#341E10"), e.iw)
    e.line("M-28 4H28M-28 28H28", e.c(IRON_O), e.ow + 2.5)
    e.line("M-28 4H28M-28 28H28", e.c(IRON), 3.5)
    e.p("M-29 -8A29 29 0 0 1 29 -8", "none", e.c(inner), 0)
    e.d.add(el("circle", cx=16, cy=16, r=5, fill="none", stroke=e.c(GOLD_O), stroke_width=e.ow + 3))
    e.d.add(el("circle", cx=16, cy=16, r=5, fill="none", stroke=e.c(GOLD), stroke_width=3))
    e.p("M-48 42H48V49H-48Z", e.c(STONE_SH), e.c("#3E434C"))


def bag(e):
    """A shop's drawstring sack with a coin on its front."""
    sack = e.lg("sack", [(0, "#E4BC85"), (0.5, EARTH), (1, EARTH_SH)], 0, 0, 1, 1)
    e.p("M-29 -12C-47 2 -48 40 -20 45H20C48 40 47 2 29 -12Z", sack, e.c("#5A3C1C"))
    e.p("M-15 -14C-19 -24 -27 -33 -18 -42C-7 -37 7 -37 18 -42C27 -33 19 -24 15 -14Z", sack, e.c("#5A3C1C"))
    e.line("M-6 -38C-7 -30 -8 -22 -8 -16M6 -38C7 -30 8 -22 8 -16", e.c(EARTH_SH), e.iw)
    e.p("M-21 -19H21A4 4 0 0 1 21 -11H-21A4 4 0 0 1 -21 -19Z", e.c(CANCEL), e.c("#6A1E18"), e.ow * 0.8)
    e.line("M-34 6C-36 18 -34 30 -26 37", "#FFFFFF", e.iw * 1.5, 0.5)
    coin_face(e, 2, 18, 15, "bagcoin")


def coin_face(e, cx, cy, r, name="coin"):
    g = e.lg(name, [(0, "#FFF2A8"), (0.4, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    e.d.add(el("circle", cx=cx, cy=cy, r=r, fill=g, stroke=e.c(GOLD_O), stroke_width=e.ow))
    e.d.add(el("circle", cx=cx, cy=cy, r=r * 0.7, fill="none", stroke=e.c(GOLD_SH), stroke_width=e.iw))
    e.p(star_path(cx, cy, r * 0.45, r * 0.2, 5), e.c(GOLD_SH))
    e.shine(cx - r * 0.45, cy - r * 0.45, r * 0.22, r * 0.15, -40)


def trophy(e, star=True):
    g = e.lg("cup", [(0, "#FFF3A6"), (0.3, GOLD), (0.75, "#E9AE2C"), (1, GOLD_SH)], 0, 0, 1, 0)
    go = e.c(GOLD_O)
    for sx in (1, -1):
        e.d.open('transform="scale(%s 1)"' % sx)
        e.line("M-27 -33C-47 -35 -48 -8 -21 -3", go, 7 + 2 * e.ow)
        e.line("M-27 -33C-47 -35 -48 -8 -21 -3", e.c(GOLD), 7)
        e.d.close()
    e.p("M-30 -38H30C30 -8 20 8 0 10C-20 8 -30 -8 -30 -38Z", g, go)
    e.p("M-34 -44H34A4 4 0 0 1 34 -36H-34A4 4 0 0 1 -34 -44Z", gold(e, "rim"), go)
    e.p("M-6 10H6L9 24H-9Z", gold(e, "stem"), go)
    e.p("M-22 24H22A4 4 0 0 1 26 28V31H-26V28A4 4 0 0 1 -22 24Z", gold(e, "foot"), go)
    e.p("M-28 31H28V44H-28Z", e.lg("plinth", [(0, "#7A4A2A"), (1, "#4A2A16")]), e.c(WOOD_O))
    e.line("M-20 38H20", e.c(GOLD), e.iw * 1.5)
    if star:
        e.p(star_path(0, -17, 12, 5, 5), e.c("#FFF4B0"), e.c(GOLD_SH), e.iw)
    e.line("M-20 -30C-20 -16 -16 -6 -8 0", "#FFFFFF", e.iw * 2, 0.75)


def orb(e, glow=False):
    """A summoning orb on a gold claw stand."""
    if glow:
        e.d.add(el("circle", cx=0, cy=-6, r=50, fill=e.rg("halo", [(0, "#E9C8FF", 0.9), (1, "#B46BFF", 0)])))
    g = e.rg("orb", [(0, "#FBF3FF"), (0.35, "#C99BFF"), (0.75, "#7B3FD0"), (1, "#4A2284")], 0.38, 0.32, 0.72)
    e.p("M-26 42H26L20 30H-20Z", e.lg("base", [(0, "#7A4A2A"), (1, "#4A2A16")]), e.c(WOOD_O))
    e.d.add(el("circle", cx=0, cy=-6, r=33, fill=g, stroke=e.c("#3A1A6A"), stroke_width=e.ow))
    e.line("M-18 -2C-14 10 2 14 12 4C20 -4 12 -18 2 -14C-6 -10 -2 0 4 -2", "#FFFFFF", e.iw * 1.6, 0.55)
    e.shine(-13, -20, 8, 5, -35, 0.9)
    e.p("M-24 16C-22 30 22 30 24 16L18 31H-18Z", gold(e, "claw"), e.c(GOLD_O))
    e.p("M-24 16L-30 8L-20 14ZM24 16L30 8L20 14Z", gold(e, "claw"), e.c(GOLD_O), e.iw * 1.2)
    e.sparkle(30, -34, 8, "#FFFFFF")
    e.sparkle(-34, 0, 5, "#F3E6FF", 0.9)


def lantern(e, lit=False):
    """The dark merchant's hanging lantern: iron cap and frame, violet glass; lit, a flame and a halo."""
    if lit:
        e.d.add(el("circle", cx=0, cy=0, r=50, fill=e.rg("halo", [(0, "#F6C8FF", 0.95), (0.5, "#D07BFF", 0.45),
                                                                   (1, "#B46BFF", 0)])))
    io = e.c(IRON_O)
    e.d.add(el("circle", cx=0, cy=-44, r=6, fill="none", stroke=io, stroke_width=e.ow + 4))
    e.d.add(el("circle", cx=0, cy=-44, r=6, fill="none", stroke=e.c("#4E5A68"), stroke_width=4))
    if lit:
        glass = e.rg("glass", [(0, "#FFFFFF"), (0.3, "#F4C2FF"), (0.75, "#C257F0"), (1, "#7A2AA8")], 0.5, 0.55, 0.6)
    else:
        glass = e.lg("glass", [(0, "#9A86C8"), (0.5, "#5E4A8A"), (1, "#2E2448")], 0, 0, 1, 1)
    e.p("M-20 -26H20L24 22H-24Z", glass, io)
    if lit:
        e.p("M0 12C-9 10 -10 0 -5 -6C-4 -1 -1 0 0 -2C-1 -8 2 -14 6 -17C4 -10 10 -6 9 2C9 8 5 12 0 12Z",
            e.c("#FFF4FF"), e.c("#E070FF"), e.iw)
    else:
        e.line("M-12 -20L-14 12", "#FFFFFF", e.iw * 1.5, 0.35)
    e.line("M-7 -26L-8 22M7 -26L8 22", io, e.iw * 1.4)
    e.p("M-26 -26L0 -40L26 -26Z", iron_dark(e, "cap"), io)
    e.line("M-18 -29L-2 -37", "#FFFFFF", e.iw, 0.45)
    e.p("M-28 22H28L22 33H-22Z", iron_dark(e, "foot"), io)
    e.p("M-6 33H6L3 40H-3Z", e.c("#4E5A68"), io, e.iw * 1.4)
    if lit:
        e.sparkle(-34, -20, 8, "#FFFFFF")
        e.sparkle(33, 6, 6, "#F6D8FF")
        e.sparkle(26, -36, 4.5, "#FFFFFF", 0.9)


def gem(e, col=GEM_BLUE):
    """A brilliant-cut gem seen from the front: lit facets upper left, shadowed lower right, one sparkle."""
    light, mid, dark = lighten(col, 0.55), col, darken(col, 0.35)
    out = e.o(col)
    e.p("M-24 -30H24L44 -8L0 42L-44 -8Z", e.c(mid), out)
    e.p("M-24 -30H24L14 -8H-14Z", e.c(lighten(col, 0.7)))
    e.p("M-24 -30L-14 -8H-44Z", e.c(light))
    e.p("M24 -30L44 -8H14Z", e.c(lighten(col, 0.2)))
    e.p("M-44 -8H-14L0 42Z", e.c(lighten(col, 0.3)))
    e.p("M-14 -8H14L0 42Z", e.c(mid))
    e.p("M14 -8H44L0 42Z", e.c(dark))
    e.line("M-44 -8H44M-24 -30L-14 -8L0 42L14 -8L24 -30", e.c(lighten(col, 0.85)), e.iw, 0.8)
    e.p("M-24 -30H24L44 -8L0 42L-44 -8Z", "none", out)
    e.sparkle(-18, -18, 10, "#FFFFFF")


def coin(e):
    """A gold coin seen a little from below: its edge shows under the face."""
    go = e.c(GOLD_O)
    e.d.add(el("circle", cx=3, cy=6, r=42, fill=e.c(GOLD_SH), stroke=go, stroke_width=e.ow))
    e.d.add(el("circle", cx=3, cy=6, r=42, fill="none", stroke=e.c("#B87A14"), stroke_width=e.iw,
               stroke_dasharray="3 5", opacity=0.7))
    g = e.lg("face", [(0, "#FFF4B0"), (0.35, GOLD), (1, "#E3A52A")], 0, 0, 1, 1)
    e.d.add(el("circle", cx=-2, cy=0, r=40, fill=g, stroke=go, stroke_width=e.ow))
    e.d.add(el("circle", cx=-2, cy=0, r=30, fill=e.lg("inner", [(0, GOLD_SH), (1, "#FFE27A")], 0, 0, 1, 1),
               stroke=e.c("#C98A18"), stroke_width=e.iw))
    e.p(star_path(-2, 1, 18, 8, 5), e.lg("star", [(0, "#FFF4B0"), (1, GOLD)], 0, 0, 1, 1), e.c("#B07012"), e.iw)
    e.line("M-34 -12A33 33 0 0 1 -14 -34", "#FFFFFF", e.iw * 2.2, 0.85)
    e.sparkle(24, -24, 8, "#FFFFFF")


def ingot(e):
    """An iron ingot in three-quarter view: lit top, front in mid tone, shadowed end."""
    io = e.c(IRON_O)
    top = e.lg("top", [(0, "#FFFFFF"), (1, "#C9D7E3")], 0, 0, 1, 1)
    front = e.lg("front", [(0, "#B4C5D4"), (1, "#7D93A8")])
    side = e.lg("side", [(0, "#7D93A8"), (1, "#55697C")])
    e.p("M-36 2H24L36 30H-48Z", front, io)
    e.p("M-36 2L-24 -16H36L24 2Z", top, io)
    e.p("M24 2L36 -16L46 12L36 30Z", side, io)
    e.line("M-26 -8H22", "#FFFFFF", e.iw * 1.6, 0.9)
    e.line("M-40 24H28", e.c("#C9D7E3"), e.iw, 0.6)
    e.sparkle(-20, -6, 7, "#FFFFFF")


def key(e):
    """A gold key lying across: ring bow at the left, bit at the right (drawn in a 100 x 64 area)."""
    go = e.c(GOLD_O)
    g = e.lg("key", [(0, "#FFF2A8"), (0.45, GOLD), (1, GOLD_SH)], 0, 0, 0, 1)
    shaft = "M-14 -6H44V6H-14Z"
    bit = "M26 6H34V20H26ZM38 6H44V16H38Z"
    e.p(shaft + bit, g, go)
    e.d.add(el("circle", cx=-28, cy=0, r=19, fill=g, stroke=go, stroke_width=e.ow))
    e.d.add(el("circle", cx=-28, cy=0, r=8, fill=e.c("#B87A14"), stroke=go, stroke_width=e.iw))
    e.p("M-14 -6H44V6H-14Z", "none", go, e.ow * 0.001)
    e.line("M-10 -2H40", "#FFFFFF", e.iw * 1.3, 0.8)
    e.line("M-41 -7A14 14 0 0 1 -32 -15", "#FFFFFF", e.iw * 1.6, 0.85)
    e.d.add(el("circle", cx=-28, cy=0, r=13.5, fill="none", stroke=e.c(GOLD_SH), stroke_width=e.iw, opacity=0.7))


def heart(e, col="#F0455A", plus=False):
    g = e.lg("heart", [(0, lighten(col, 0.35)), (0.5, col), (1, darken(col, 0.3))], 0, 0, 1, 1)
    e.p("M0 40C-26 22 -46 6 -46 -14C-46 -30 -34 -40 -22 -40C-12 -40 -4 -34 0 -26C4 -34 12 -40 22 -40C34 -40 46 "
        "-30 46 -14C46 6 26 22 0 40Z", g, e.o(col))
    e.shine(-26, -22, 8, 5, -40, 0.9)
    e.d.add(el("circle", cx=-13, cy=-29, r=2.6, fill="#FFFFFF", opacity=0.9))
    if plus:
        e.p("M-6 -20H6V-8H18V4H6V16H-6V4H-18V-8H-6Z", "#FFFFFF", e.o(col), e.iw * 1.2)


def star(e, col=GOLD, rays=False):
    g = e.lg("star", [(0, lighten(col, 0.55)), (0.45, col), (1, darken(col, 0.28))], 0, 0, 1, 1)
    e.p(round_star_path(0, 4, 48, 21, 5, -90, 0.12), g, e.o(col))
    e.p(round_star_path(0, 4, 30, 13, 5, -90, 0.12), "none", e.c(lighten(col, 0.6)), e.iw, 'opacity="0.6"')
    e.shine(-10, -8, 5, 3.5, -40, 0.9)


def skull(e):
    bone = e.lg("bone", [(0, "#FFFFFF"), (0.5, "#F1EADB"), (1, "#BFB29A")], 0, 0, 1, 1)
    bo = e.c("#4A3A2A")
    e.p("M0 -42C24 -42 38 -26 38 -6C38 8 30 16 24 20V32C24 37 20 40 15 40H-15C-20 40 -24 37 -24 32V20C-30 16 -38 "
        "8 -38 -6C-38 -26 -24 -42 0 -42Z", bone, bo)
    e.p("M-26 -6C-26 -16 -18 -20 -11 -18C-4 -16 -4 -6 -8 0C-12 6 -26 6 -26 -6Z", e.c("#3A2418"))
    e.p("M26 -6C26 -16 18 -20 11 -18C4 -16 4 -6 8 0C12 6 26 6 26 -6Z", e.c("#3A2418"))
    e.p("M0 6L6 16H-6Z", e.c("#3A2418"))
    e.line("M-10 28V40M0 28V40M10 28V40", bo, e.iw)
    e.line("M-14 24H14", bo, e.iw)
    e.shine(-20, -28, 8, 4, -35, 0.8)
    e.d.add(el("circle", cx=-16, cy=-8, r=2.8, fill=e.c("#FF5040")))
    e.d.add(el("circle", cx=14, cy=-8, r=2.8, fill=e.c("#FF5040")))


def gear(e, col="#B8C2D8", fill=None, out=None):
    """A gear wheel with eight teeth and a hub hole."""
    k = 8
    R, r, rh = 44, 33, 13
    path = []
    for i in range(k):
        a0 = math.radians(i * 360 / k - 11)
        a1 = math.radians(i * 360 / k + 11)
        b0 = math.radians(i * 360 / k - 15)
        b1 = math.radians(i * 360 / k + 15)
        c0 = math.radians((i + 1) * 360 / k - 15)
        seg = "%s%s %sL%s %sL%s %sL%s %sA%s %s 0 0 1 %s %s" % (
            "M" if i == 0 else "L", n(r * math.cos(b0)), n(r * math.sin(b0)), n(R * math.cos(a0)), n(R * math.sin(a0)),
            n(R * math.cos(a1)), n(R * math.sin(a1)), n(r * math.cos(b1)), n(r * math.sin(b1)), n(r), n(r),
            n(r * math.cos(c0)), n(r * math.sin(c0)))
        path.append(seg)
    d = "".join(path) + "Z" + "M%s 0A%s %s 0 1 0 %s 0A%s %s 0 1 0 %s 0Z" % (n(rh), n(rh), n(rh), n(-rh), n(rh),
                                                                          n(rh), n(rh))
    g = fill or e.lg("gear", [(0, lighten(col, 0.6)), (0.45, col), (1, darken(col, 0.35))], 0, 0, 1, 1)
    e.p(d, g, out or e.o(col), None, 'fill-rule="evenodd"')
    if fill is None:
        e.d.add(el("circle", cx=0, cy=0, r=24, fill="none", stroke=e.c(darken(col, 0.25)), stroke_width=e.iw,
                   opacity=0.7))
        e.line("M-28 -14A31 31 0 0 1 -12 -29", "#FFFFFF", e.iw * 1.6, 0.8)


def bolt(e, col="#FFE14A"):
    g = e.lg("bolt", [(0, "#FFFBE0"), (0.4, col), (1, darken(col, 0.3))], 0, 0, 1, 1)
    e.p("M10 -48L-30 6H-4L-14 48L30 -10H4Z", g, e.o(col))
    e.line("M4 -36L-20 2", "#FFFFFF", e.iw * 1.4, 0.8)


def house(e):
    """A cottage: red roof, timber walls, a door and a window with warm light."""
    wall = e.lg("wall", [(0, "#FFF1D6"), (1, "#E2C79A")], 0, 0, 1, 1)
    roof = e.lg("roof", [(0, "#FF8A70"), (0.5, CANCEL), (1, "#A8342C")], 0, 0, 1, 1)
    e.p("M-32 -2H32V42H-32Z", wall, e.c(WOOD_O))
    e.p("M20 -40H30V-14H20Z", e.c("#B07A5A"), e.c(WOOD_O))
    e.p("M-46 2L0 -38L46 2L38 8L0 -24L-38 8Z", roof, e.c("#5A1A14"))
    e.p("M-10 42V18A10 10 0 0 1 10 18V42Z", woodg(e, "door"), e.c(WOOD_O))
    e.p("M14 10H26V22H14Z", e.c("#FFD86A"), e.c(WOOD_O), e.iw * 1.4)
    e.line("M-40 -2L-2 -34", "#FFFFFF", e.iw * 1.4, 0.6)


def hourglass(e):
    glass = e.lg("glass", [(0, "#FFFFFF", 0.95), (1, "#BFE3FF", 0.9)], 0, 0, 1, 1)
    sand = e.lg("sand", [(0, "#FFE08A"), (1, "#E0A040")])
    wo = e.c(WOOD_O)
    e.p("M-22 -36H22C22 -14 6 -6 4 0C6 6 22 14 22 36H-22C-22 14 -6 6 -4 0C-6 -6 -22 -14 -22 -36Z", glass,
        e.c("#4A6A8A"))
    e.p("M-14 -20H14C10 -12 4 -8 2 -2H-2C-4 -8 -10 -12 -14 -20Z", sand)
    e.p("M-18 34C-14 20 -4 16 0 14C4 16 14 20 18 34Z", sand)
    e.line("M0 -2V16", e.c("#E0A040"), e.iw * 1.5)
    e.line("M-15 -30C-15 -20 -10 -14 -6 -10", "#FFFFFF", e.iw * 1.5, 0.9)
    for y in (-44, 36):
        e.p("M-30 %sH30A4 4 0 0 1 34 %sV%sA4 4 0 0 1 30 %sH-30A4 4 0 0 1 -34 %sV%sA4 4 0 0 1 -30 %sZ" % (
            y, y + 4, y + 4, y + 8, y + 4, y + 4, y), woodg(e, "cap"), wo)
    e.line("M-26 -36V36M26 -36V36", wo, e.ow + 3)
    e.line("M-26 -36V36M26 -36V36", e.c(WOOD), 3.5)


def clover(e):
    col = "#4FC45A"
    g = e.lg("leaf", [(0, "#A6EA7A"), (0.5, col), (1, "#2E8A3A")], 0, 0, 1, 1)
    leaf = "M0 0C-6 -10 -30 -14 -30 -30C-30 -40 -20 -44 -14 -42C-8 -48 4 -46 4 -36C4 -26 2 -12 0 0Z"
    e.line("M0 0C4 16 10 30 20 42", e.c("#2E7A32"), e.ow + 5)
    e.line("M0 0C4 16 10 30 20 42", e.c("#5DBB4A"), 5)
    for a in (0, 90, 180, 270):
        e.d.open('transform="rotate(%s) rotate(-45)"' % a)
        e.p("M0 -2C-10 -8 -30 -8 -32 -24C-34 -36 -22 -42 -14 -38C-10 -46 4 -46 6 -34C8 -22 4 -10 0 -2Z", g,
            e.c("#245E2A"))
        e.d.close()
    e.line("M-30 -12C-30 -20 -26 -26 -20 -28", "#FFFFFF", e.iw * 1.6, 0.7)
    e.d.add(el("circle", cx=0, cy=0, r=4, fill=e.c("#2E8A3A")))


def potion(e, col="#FF69B4"):
    glass = e.lg("glass", [(0, "#FFFFFF", 0.95), (1, "#E8F4FF", 0.9)], 0, 0, 1, 1)
    liq = e.lg("liquid", [(0, lighten(col, 0.3)), (1, darken(col, 0.3))], 0, 0, 1, 1)
    e.p("M-10 -30V-14C-30 -8 -38 6 -38 18C-38 36 -22 46 0 46C22 46 38 36 38 18C38 6 30 -8 10 -14V-30Z", glass,
        e.c("#4A5A7A"))
    e.p("M-33 14C-20 8 -8 18 4 12C16 6 26 10 33 14C34 30 20 41 0 41C-20 41 -34 30 -33 14Z", liq)
    e.p("M-14 -44H14A4 4 0 0 1 14 -30H-14A4 4 0 0 1 -14 -44Z", woodg(e, "cork"), e.c(WOOD_O))
    e.p("M-5 20H5V26H11V34H5V40H-5V34H-11V26H-5Z", "#FFFFFF", e.o(col), e.iw)
    e.line("M-26 8C-30 16 -30 24 -26 30", "#FFFFFF", e.iw * 2, 0.9)
    e.sparkle(24, -16, 6, "#FFFFFF")


def gift(e):
    box = e.lg("box", [(0, "#F2A6F0"), (0.5, "#DA70D6"), (1, "#9A3A9E")], 0, 0, 1, 1)
    rib = e.lg("rib", [(0, "#FFF0A0"), (1, GOLD_SH)], 0, 0, 1, 1)
    o = e.c("#5A1E5E")
    e.p("M-38 -8H38V42H-38Z", box, o)
    e.p("M-44 -22H44V-6H-44Z", box, o)
    e.p("M-7 -22H7V42H-7Z", rib, e.c(GOLD_O), e.iw * 1.4)
    e.p("M0 -22C-8 -40 -34 -44 -30 -30C-28 -24 -14 -22 0 -22Z", rib, e.c(GOLD_O), e.iw * 1.6)
    e.p("M0 -22C8 -40 34 -44 30 -30C28 -24 14 -22 0 -22Z", rib, e.c(GOLD_O), e.iw * 1.6)
    e.line("M-38 -2H38", e.c("#7A2A7E"), e.iw, 0.8)
    e.line("M-32 0V30", "#FFFFFF", e.iw * 1.5, 0.5)
    e.sparkle(38, -36, 8, "#FFFFFF")


def cloud(e, arrow=True):
    g = e.lg("cloud", [(0, "#FFFFFF"), (1, "#BFDDF8")], 0, 0, 0, 1)
    e.p("M-30 28C-44 28 -50 18 -50 10C-50 -2 -40 -8 -32 -8C-30 -24 -16 -34 -2 -32C10 -30 18 -22 20 -14C32 -18 "
        "48 -10 48 6C48 20 38 28 28 28Z", g, e.c("#3E6A9A"))
    e.line("M-40 2C-40 -4 -36 -6 -32 -6M-24 -16C-20 -26 -10 -29 -2 -28", "#FFFFFF", e.iw * 1.5, 0.9)
    if arrow:
        e.p("M-8 24V8H-18L0 -12L18 8H8V24Z", e.c(INFO), e.c("#1E3E7A"), e.iw * 1.6)


def music(e, col="#B080FF"):
    """Two beamed notes."""
    g = e.lg("note", [(0, lighten(col, 0.4)), (1, darken(col, 0.35))], 0, 0, 1, 1)
    o = e.o(col)
    e.p("M-20 30V-22L40 -38V20H32V-26L-12 -14V30Z", g, o)
    for cx, cy in ((-28, 30), (28, 20)):
        e.d.add(el("ellipse", cx=cx, cy=cy, rx=14, ry=10.5, fill=g, stroke=o, stroke_width=e.ow,
                   transform="rotate(-20 %s %s)" % (cx, cy)))
        e.shine(cx - 4, cy - 4, 4, 2.5, -20, 0.8)
    e.line("M-16 -18L36 -32", "#FFFFFF", e.iw * 1.3, 0.7)


def speaker(e, col="#7FAEF0"):
    g = e.lg("spk", [(0, lighten(col, 0.5)), (1, darken(col, 0.3))], 0, 0, 1, 1)
    o = e.o(col)
    e.p("M-40 -14H-22L0 -34V34L-22 14H-40Z", g, o)
    e.line("M12 -14C18 -6 18 6 12 14M22 -26C34 -12 34 12 22 26", o, 7 + 2 * e.ow)
    e.line("M12 -14C18 -6 18 6 12 14M22 -26C34 -12 34 12 22 26", e.c(col), 7)
    e.line("M-36 -10H-24L-4 -28", "#FFFFFF", e.iw * 1.4, 0.8)


def signpost(e):
    wood = woodg(e, "post")
    wo = e.c(WOOD_O)
    e.p("M-6 -40H6V46H-6Z", wood, wo)
    e.p("M-30 -34H24L40 -22L24 -10H-30Z", e.lg("board", [(0, "#8FE07A"), (1, "#2E9A4E")], 0, 0, 1, 1),
        e.c("#1E5A2E"))
    e.p("M30 2H-24L-40 14L-24 26H30Z", e.lg("board2", [(0, "#E4BC85"), (1, EARTH_SH)], 0, 0, 1, 1), e.c("#5A3C1C"))
    e.line("M-24 -28H18", "#FFFFFF", e.iw * 1.4, 0.7)
    e.line("M-16 14H20", e.c("#7A5430"), e.iw)
    e.p("M-18 46C-10 40 10 40 18 46Z", e.c("#5DBB4A"), e.c("#2E6A2A"), e.iw)


def podium(e):
    wo = e.c("#3A2A5A")
    steps = [(-16, -8, 32, 52, "#FFD24A", GOLD_O), (-44, 10, 28, 34, "#D9E2EA", IRON_O), (16, 20, 28, 24, "#E0955A",
                                                                                             "#6A3A1A")]
    for x, y, w, h, c, o in steps:
        g = e.lg("step%d" % x, [(0, lighten(c, 0.4)), (1, darken(c, 0.2))], 0, 0, 1, 1)
        e.p("M%s %sH%sV%sH%sZ" % (n(x), n(y), n(x + w), n(y + h), n(x)), g, e.c(o))
        e.line("M%s %sH%s" % (n(x + 4), n(y + 4), n(x + w - 4)), "#FFFFFF", e.iw * 1.2, 0.8)
    e.p(round_star_path(0, -28, 16, 7, 5, -90, 0.15), gold(e, "top"), e.c(GOLD_O))
    e.sparkle(-30, -16, 6, "#FFFFFF")


def share(e, col="#FFFFFF"):
    o = e.o(col) if col != "#FFFFFF" else e.c("#1E3E7A")
    e.line("M-22 0L20 -24M-22 0L20 24", o, 8 + 2 * e.ow)
    e.line("M-22 0L20 -24M-22 0L20 24", e.c(col), 8)
    for x, y in ((-22, 0), (20, -24), (20, 24)):
        e.d.add(el("circle", cx=x, cy=y, r=13, fill=e.c(col), stroke=o, stroke_width=e.ow))


def person(e, col="#FFFFFF"):
    o = e.c("#1E3E7A")
    e.d.add(el("circle", cx=0, cy=-18, r=18, fill=e.c(col), stroke=o, stroke_width=e.ow))
    e.p("M-34 40C-34 14 -18 6 0 6C18 6 34 14 34 40Z", e.c(col), o)
