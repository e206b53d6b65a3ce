"""The level-up and boss banners, played as figures: one part, `body`, a wide banner about 3.0 x 0.9 rig units
whose middle is left plain, since the game writes the word over it.

Their look follows the fever and stage banners of the interface kit: a cloth or plate band with gold trim lines
and a thin shine, outlined in a darkened tone of the fill, a few twinkles.
"""
import math

from fxkit import FigureDoc, lighten, darken, mix, n, outline_of, rrect, el, star, smooth, circle
from kit import GOLD, GOLD_SH, GOLD_SHINE, TRIM, OW
from emblems import E
import emblems as em

W, H = 560, 230
CX, CY = 280, 122  # the banner's middle: its origin and the body's pivot


def sparkle(d, cx, cy, r, col="#FFFFFF", op=1.0):
    q = r * 0.22
    d.add('<path d="M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" fill="%s" opacity="%s"/>' % (
        n(cx), n(cy - r), n(cx + q), n(cy - q), n(cx + r), n(cy), n(cx + q), n(cy + q), n(cx), n(cy + r),
        n(cx - q), n(cy + q), n(cx - r), n(cy), n(cx - q), n(cy - q), n(cx), n(cy - r), col, n(op)))


def path(d, p, fill, out=None, sw=OW, extra=""):
    s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (out, n(sw)) if out else ""
    d.add('<path d="%s" fill="%s"%s%s/>' % (p, fill, s, (" " + extra) if extra else ""))


def line(d, p, col, w, op=None):
    o = "" if op is None else ' stroke-opacity="%s"' % n(op)
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (p, col, n(w), o))


# ---------------------------------------------------------------- level up

def medallion(d, cx, cy, r, key):
    """A gold medallion holding a bright star, at each end of the level-up band."""
    ring = d.lin(key + "_ring", [(0, GOLD_SHINE), (0.45, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    go = outline_of(GOLD_SH)
    d.add(el("circle", cx=cx, cy=cy + 3, r=r, fill="#000000", opacity=0.2))
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=ring, stroke=go, stroke_width=OW))
    face = d.rad(key + "_face", [(0, "#FFF6C8"), (0.6, "#F2A92A"), (1, "#C8641A")], 0.4, 0.35, 0.7)
    d.add(el("circle", cx=cx, cy=cy, r=r - 7, fill=face, stroke=go, stroke_width=1.75))
    st = d.lin(key + "_star", [(0, "#FFFFFF"), (0.5, GOLD_SHINE), (1, GOLD)], 0, 0, 1, 1)
    path(d, star(cx, cy + 1, r * 0.62, r * 0.27), st, go, 2)
    d.add('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.8" '
          'stroke-linecap="round"/>' % (n(cx - r + 4), n(cy - 3), n(r - 4), n(r - 4), n(cx - 3), n(cy - r + 4)))


def level_up():
    d = FigureDoc("effects", "banner_level_up/default", W, H, (CX, CY),
                  comment="The level-up banner: a gold-trimmed amber ribbon with star medallions; its middle is "
                          "left plain for the game's word.")
    band_c = "#F28A1E"
    out = "#7A2E0E"
    # the tails behind the band, folded under it, swallowtailed
    tail = d.lin("tail", [(0, "#E8601E"), (1, "#A8321A")])
    for sx in (1, -1):
        d.open('transform="translate(%s 0) scale(%s 1)"' % (0 if sx == 1 else W, sx))
        path(d, "M22 96H122V176H22L52 136Z", tail, out)
        line(d, "M32 106H116", TRIM, 3)
        line(d, "M32 166H116", TRIM, 3)
        path(d, "M94 176L122 196V176Z", "#6A2410", out, 2.5)
        d.close()
    # the band, arched a little like the stage banner
    band = d.lin("band", [(0, "#FFC24A"), (0.45, band_c), (1, "#D2561A")])
    body = "M82 66Q280 40 478 66V178Q280 152 82 178Z"
    d.add('<path d="%s" fill="#3A1A0A" opacity="0.2" transform="translate(0 6)"/>' % body)
    path(d, body, band, out)
    line(d, "M84 79Q280 53 476 79", TRIM, 4.5)
    line(d, "M84 165Q280 139 476 165", TRIM, 4.5)
    line(d, "M84 76.5Q280 50.5 476 76.5", GOLD_SHINE, 1.25)
    line(d, "M86 92Q280 66 474 92", "#FFFFFF", 14, 0.12)
    line(d, "M86 150Q280 124 474 150", "#8A2A0E", 10, 0.12)
    # a crest: a gold star with short rays over the middle of the band's top edge
    for a in (-150, -120, -60, -30):
        x1, y1 = CX + 30 * math.cos(math.radians(a)), 46 + 30 * math.sin(math.radians(a))
        x2, y2 = CX + 44 * math.cos(math.radians(a)), 46 + 44 * math.sin(math.radians(a))
        line(d, "M%s %sL%s %s" % (n(x1), n(y1), n(x2), n(y2)), GOLD_SHINE, 4)
    st = d.lin("crest", [(0, "#FFFFFF"), (0.4, GOLD_SHINE), (0.7, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    path(d, star(CX, 48, 27, 12), st, outline_of(GOLD_SH))
    d.add(el("ellipse", cx=CX - 7, cy=40, rx=4, ry=2.6, fill="#FFFFFF", opacity=0.85,
             transform="rotate(-35 %s 40)" % n(CX - 7)))
    medallion(d, 96, 122, 34, "ml")
    medallion(d, 464, 122, 34, "mr")
    for x, y, r in ((150, 96, 9), (410, 148, 8), (140, 150, 5), (420, 94, 6), (38, 70, 10), (522, 186, 9),
                    (220, 208, 6), (342, 30, 7)):
        sparkle(d, x, y, r, "#FFF8D0")
    d.part("body", (CX, CY))
    d.write()


# ---------------------------------------------------------------- boss

def horn(d, sx, key):
    """A curled horn rising from the end of the boss plate (drawn for the left end; sx mirrors it)."""
    bone = d.lin(key, [(0, "#FFFFFF"), (0.5, "#EDE3CF"), (1, "#A89878")], 0, 0, 1, 1)
    p = "M78 92C52 86 30 66 30 34C42 52 58 62 86 66Z"
    path(d, p, bone, "#4A3A2A")
    line(d, "M40 50C48 62 60 68 74 72M34 40C40 50 48 56 56 58", "#8A7A5A", 1.75)
    line(d, "M36 38C40 56 54 72 72 80", "#FFFFFF", 2.5, 0.7)


def boss():
    d = FigureDoc("effects", "banner_boss/default", W, H, (CX, CY),
                  comment="The boss banner: a crimson plate in a dark iron frame with horns, spikes and a skull crest; "
                          "its middle is left plain for the game's word.")
    iron_out = "#1A141E"
    for sx in (1, -1):
        d.open('transform="translate(%s 0) scale(%s 1)"' % (0 if sx == 1 else W, sx))
        horn(d, sx, "horn%d" % (0 if sx == 1 else 1))
        d.close()
    # spikes along the top and bottom of the frame
    spike = d.lin("spike", [(0, "#8A8E9E"), (1, "#3A3644")], 0, 0, 1, 1)
    for x in (134, 178, 382, 426):
        path(d, "M%s 66L%s 40L%s 66Z" % (n(x - 12), n(x), n(x + 12)), spike, iron_out, 3)
        line(d, "M%s 62L%s 46" % (n(x - 6), n(x - 1)), "#FFFFFF", 1.5, 0.5)
    for x in (156, 404):
        path(d, "M%s 178L%s 200L%s 178Z" % (n(x - 11), n(x), n(x + 11)), spike, iron_out, 3)
    # the frame and the plate: bevelled ends, light from the upper left
    frame = "M92 60H468L510 122L468 184H92L50 122Z"
    d.add('<path d="%s" fill="#000000" opacity="0.25" transform="translate(0 6)"/>' % frame)
    fg = d.lin("frame", [(0, "#6A6274"), (0.5, "#3E3848"), (1, "#24202C")])
    path(d, frame, fg, iron_out, 4)
    plate = "M100 73H460L494 122L460 171H100L66 122Z"
    pg = d.lin("plate", [(0, "#E8463A"), (0.45, "#B22222"), (1, "#6E1212")])
    path(d, plate, pg, "#3A0A0A", 2.5)
    line(d, "M103 80H457L486 122", TRIM, 3)
    line(d, "M103 164H457L486 122", darken(TRIM, 0.3), 3)
    line(d, "M74 122L103 80", TRIM, 3)
    line(d, "M74 122L103 164", darken(TRIM, 0.3), 3)
    line(d, "M104 77.5H456", GOLD_SHINE, 1.25, 0.9)
    line(d, "M108 92H452", "#FFFFFF", 14, 0.1)
    # a soft dark vignette toward the plate's lower edge
    line(d, "M108 156H452", "#3A0808", 12, 0.25)
    # rivets on the frame
    for x, y in ((84, 70), (476, 70), (84, 174), (476, 174), (60, 122), (500, 122)):
        g = d.rad("rivet", [(0, "#D8DCE6"), (0.5, "#8A8E9E"), (1, "#3A3644")], 0.38, 0.35, 0.7)
        d.add(el("circle", cx=x, cy=y, r=5, fill=g, stroke=iron_out, stroke_width=1.5))
    # the skull crest over the middle of the top edge, on a dark iron boss plate
    crest = "M236 62L252 30H308L324 62L280 80Z"
    path(d, crest, fg, iron_out, 3.5)
    line(d, "M254 34H306", "#FFFFFF", 1.5, 0.4)
    with E(d, CX, 48, 40, key="sk") as e:
        em.skull(e)
    # embers drifting off
    for x, y, r, c in ((30, 170, 5, "#FF7A3A"), (530, 64, 6, "#FF9A3A"), (206, 212, 4, "#FF5A2A"),
                       (360, 206, 5, "#FF7A3A"), (540, 176, 4, "#FFB23E"), (18, 94, 4, "#FFB23E")):
        d.add(el("circle", cx=x, cy=y, r=r * 2, fill=d.rad("ember", [(0, c, 0.7), (1, c, 0)])))
        d.add(el("circle", cx=x, cy=y, r=r * 0.5, fill="#FFF2C0"))
    d.part("body", (CX, CY))
    d.write()


def build():
    level_up()
    boss()
