"""The language buttons: one shared face (the interface kit's button body) with a globe-and-speech emblem at its
left and a plain area where the game writes the language's own name, a tint of its own per language.

Languages are not countries, so no flag: the tints are simply spread round the colour wheel, in the order of the
game's language table, at about one lightness so every name reads alike on them.
"""
import os
import re

from fxkit import Doc, lighten, darken, mix, n, outline_of, el, rrect
from kit import OW, ROOT
from parts import button_body


def codes():
    """The language codes, in the order of the game's table."""
    src = open(os.path.join(ROOT, "game", "content", "sprites.cpp")).read()
    body = re.search(r"k_languages\[\] = \{(.*?)\};", src, re.S).group(1)
    return re.findall(r'\{"(\w+)", 0x', body)


# one tint per language, in the order of the game's table; spread round the wheel, none too close to another
TINTS = ["#4A8FE2", "#E2574C", "#EE7AA6", "#5A62D6", "#20A8A0", "#F08A24", "#A65AD6", "#4CB85A", "#3AB4E0",
         "#A8425E", "#8AB83A", "#C8704A", "#D04A9A", "#7A8AA8", "#A8805A"]


def tint(i, count):
    return TINTS[i % len(TINTS)]


def globe_speech(d, cx, cy, col, key):
    """A small globe with a speech bubble at its upper right; the bubble's dots take the button's tint."""
    ink = "#1E3E6A"
    r = 23
    d.add(el("circle", cx=cx, cy=cy + 2.5, r=r, fill="#000000", opacity=0.22))
    sea = d.rad(key + "_sea", [(0, "#BFEAFF"), (0.5, "#46B3FF"), (1, "#2A6FC0")], 0.36, 0.3, 0.75)
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=sea))
    cl = d.clip(key + "_clip", el("circle", cx=cx, cy=cy, r=r))
    d.open('clip-path="%s"' % cl)
    land = d.lin(key + "_land", [(0, "#9BE06B"), (1, "#3E8C3A")], 0, 0, 1, 1)
    d.add('<path d="M%s %sc6 -4 12 -2 14 4c2 6 -4 8 -2 14c2 5 -6 8 -10 4c-4 -4 -10 -2 -12 -8c-2 -6 4 -10 10 -14Z" '
          'fill="%s"/>' % (n(cx - 14), n(cy - 12), land))
    d.add('<path d="M%s %sc5 -2 10 2 12 8c1 5 -4 9 -8 7c-4 -2 -8 -8 -4 -15Z" fill="%s"/>' % (n(cx + 6), n(cy + 2),
                                                                                            land))
    d.add('<path d="M%s %sH%sM%s %sH%s" stroke="#FFFFFF" stroke-width="1.25" opacity="0.45"/>' % (
        n(cx - r), n(cy - 9), n(cx + r), n(cx - r), n(cy + 9), n(cx + r)))
    d.add(el("ellipse", cx=cx, cy=cy, rx=10, ry=r, fill="none", stroke="#FFFFFF", stroke_width=1.25, opacity=0.45))
    d.close()
    d.add(el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=ink, stroke_width=OW))
    d.add('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round" '
          'opacity="0.8"/>' % (n(cx - r + 5), n(cy - 3), n(r - 5), n(r - 5), n(cx - 3), n(cy - r + 5)))
    # the bubble, overlapping the globe's upper right
    bx, by, bw, bh = cx + 6, cy - 30, 34, 24
    tail = "M%s %sL%s %sL%s %sZ" % (n(bx + 7), n(by + bh - 3), n(bx + 1), n(by + bh + 9), n(bx + 16), n(by + bh - 3))
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (tail, "#FFFFFF", ink,
                                                                                            n(OW)))
    d.add(rrect(bx, by, bw, bh, 11, fill="#FFFFFF", stroke=ink, stroke_width=OW))
    d.add('<path d="%s" fill="#FFFFFF"/>' % "M%s %sL%s %sL%s %sZ" % (n(bx + 6), n(by + bh - 5), n(bx + 2.5),
                                                                     n(by + bh + 5), n(bx + 15), n(by + bh - 5)))
    d.add('<path d="M%s %sH%s" stroke="#DDE6F0" stroke-width="3" stroke-linecap="round"/>' % (
        n(bx + 7), n(by + bh - 4), n(bx + bw - 7)))
    for i in range(3):
        d.add(el("circle", cx=bx + 9 + i * 8, cy=by + bh / 2, r=2.8, fill=darken(col, 0.15)))


def build():
    cs = codes()
    for i, code in enumerate(cs):
        col = tint(i, len(cs))
        d = Doc("ui", "lang_%s" % code, 240, 110,
                comment="A language button (%s): the shared face in its own tint; the game writes the language's "
                        "name in the plain area right of the emblem." % code)
        f = button_body(d, 0, 0, 240, 110, col, lip=6)
        # a faint groove parts the emblem from the name
        x = 86
        d.add('<path d="M%s %sV%s" stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.45"/>'
              % (n(x), n(f.y + 16), n(f.y + f.h - 14), darken(col, 0.35)))
        d.add('<path d="M%s %sV%s" stroke="#FFFFFF" stroke-width="1.25" stroke-linecap="round" opacity="0.4"/>'
              % (n(x + 1.75), n(f.y + 16), n(f.y + f.h - 14)))
        globe_speech(d, 42, f.cy + 6, col, "g")
        d.write()
