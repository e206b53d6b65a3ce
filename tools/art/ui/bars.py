"""Bars: the trough (`bar_back`) and the full fills the game crops from the left by the fill amount."""
from kit import *

FILLS = [
    ("bar_hp_player", "#E8453C", 600, 40, "the hero's HP"),
    ("bar_hp_monster", "#C2265A", 600, 40, "the monster's HP"),
    ("bar_exp", "#3CA0F0", 600, 24, "experience"),
    ("bar_fever", "#FF8C1A", 600, 30, "the fever gauge"),
    ("bar_monster_attack", "#FFCC33", 240, 30, "the monster's wind-up"),
    ("bar_counter_time", "#A448E0", 600, 24, "the counter's time"),
    ("bar_archive", "#3FB86E", 400, 24, "an achievement's progress"),
    ("bar_forge", "#22B5AC", 600, 30, "the forging's progress"),
    ("bar_boost", "#FF69B4", 400, 24, "the boost's time"),
]


def fill_bar(name, col, w, h, what):
    d = Doc(name, w, h, fill="horizontal",
            comment="The full fill of %s; the game shows the part left of the fill amount." % what)
    out = outline_of(col)
    r = h / 2 - 1
    g = d.lin("fill", [(0, lighten(col, 0.45)), (0.4, col), (1, darken(col, 0.22))])
    sw = 3.0 if h >= 30 else 2.5
    d.add(rrect(2 + sw / 2, sw / 2, w - 4 - sw, h - sw, r - sw / 2, fill=g, stroke=out, stroke_width=sw))
    gh = (h - 2 * sw) * 0.38
    d.add(rrect(2 + sw + r * 0.5, sw + 1.5, w - 4 - 2 * sw - r, gh, gh / 2, fill=WHITE, opacity=0.35))
    if name in ("bar_fever", "bar_boost"):
        cl = d.clip("c", rrect(2 + sw, sw, w - 4 - 2 * sw, h - 2 * sw, r - sw))
        stripes = "".join("M%s %sL%s %sH%sL%s %sZ" % (n(x), n(h), n(x + h), n(0), n(x + h + 12), n(x + 12), n(h))
                          for x in range(-h, w, 36))
        d.add('<path d="%s" fill="#FFFFFF" opacity="0.16" clip-path="%s"/>' % (stripes, cl))
    d.add('<path d="M%s %sH%s" stroke="%s" stroke-width="2" stroke-opacity="0.5" stroke-linecap="round"/>'
          % (n(2 + r), n(h - sw - 1.5), n(w - 2 - r), darken(col, 0.35)))
    d.write()


def back():
    w, h = 600, 44
    d = Doc("bar_back", w, h, slice=slice_attr(24, 22, 24, 22),
            comment="The trough behind a bar: dark wood rim, recessed dark groove.")
    out = outline_of(DARK_WOOD)
    rim = d.lin("rim", [(0, "#7A5232"), (1, "#3E2616")])
    d.add(rrect(1.75, 1.75, w - 3.5, h - 3.5, 20, fill=rim, stroke=out, stroke_width=OW))
    groove = d.lin("groove", [(0, "#140C08"), (0.5, "#24180F"), (1, "#3A2A1E")])
    d.add(rrect(4.5, 4.5, w - 9, h - 9, 17.5, fill=groove))
    d.add('<path d="M24 6.5H576" stroke="#000000" stroke-opacity="0.45" stroke-width="3" stroke-linecap="round"/>')
    d.add('<path d="M24 %sH576" stroke="%s" stroke-opacity="0.5" stroke-width="1.25" stroke-linecap="round"/>'
          % (n(h - 2.75), lighten(DARK_WOOD, 0.5)))
    d.write()


def warning():
    w, h = 260, 44
    d = Doc("bar_monster_attack_warning", w, h, slice=slice_attr(26, 22, 26, 22),
            comment="A red warning glow behind the monster's wind-up bar.")
    bl = d.blur("b", 4)
    d.add(rrect(6, 6, w - 12, h - 12, 16, fill="#FF3A1E", opacity=0.6, filter=bl))
    d.add(rrect(8, 8, w - 16, h - 16, 14, fill="none", stroke="#FFB09A", stroke_width=2, opacity=0.7))
    d.write()


def build():
    back()
    for row in FILLS:
        fill_bar(*row)
    warning()
