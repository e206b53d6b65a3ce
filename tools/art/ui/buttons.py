"""The buttons: plain bodies that carry the game's label, buttons with a symbol, and the battle's arrow tokens.

Plain bodies are nine-sliced: the corners, the highlight and the darker bottom edge keep their size at any
button size. Buttons with a symbol in the middle are not sliced (the symbol would stretch).
"""
from kit import *
from parts import *
import emblems as em
from emblems import E


# ---------------------------------------------------------------- white symbols (100-unit box, centred)

def _white(d, key):
    return d.lin(key + "_white", [(0, "#FFFFFF"), (1, "#E4ECF4")])


def symbol(d, cx, cy, size, kind, out, key="sym"):
    """A white symbol with an outline in the button's dark tone and a soft drop below it."""
    k = size / 100.0
    ow = OW / k
    w = _white(d, key)
    paths = SYMBOLS[kind]
    d.open('transform="translate(%s %s) scale(%s)"' % (n(cx), n(cy), n(k)))
    for p in paths:
        kind_, data = p
        if kind_ == "fill":
            d.add('<path d="%s" fill="%s" opacity="0.35" transform="translate(0 %s)"/>' % (data, out, n(3 / k)))
    for p in paths:
        kind_, data = p
        if kind_ == "fill":
            d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                  % (data, w, out, n(ow)))
        elif kind_ == "stroke":
            sw, data = data
            d.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                  'stroke-linejoin="round" opacity="0.35" transform="translate(0 %s)"/>' % (data, out, n(sw + 2 * ow),
                                                                                          n(3 / k)))
            d.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                  'stroke-linejoin="round"/>' % (data, out, n(sw + 2 * ow)))
            d.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                  'stroke-linejoin="round"/>' % (data, w, n(sw)))
        elif kind_ == "hole":
            d.add('<path d="%s" fill="%s"/>' % (data, out))
    d.close()


def _gear_path():
    import math
    k, R, r, rh = 8, 46, 34, 14
    out = []
    for i in range(k):
        a0, a1 = math.radians(i * 45 - 10), math.radians(i * 45 + 10)
        b0, b1 = math.radians(i * 45 - 15), math.radians(i * 45 + 15)
        c0 = math.radians((i + 1) * 45 - 15)
        out.append("%s%s %sL%s %sL%s %sL%s %sA%s %s 0 0 1 %s %s" % (
            "M" if i == 0 else "L", n(r * math.cos(b0)), n(r * math.sin(b0)), n(R * math.cos(a0)),
            n(R * math.sin(a0)), n(R * math.cos(a1)), n(R * math.sin(a1)), n(r * math.cos(b1)),
            n(r * math.sin(b1)), n(r), n(r), n(r * math.cos(c0)), n(r * math.sin(c0))))
    return "".join(out) + "Z"


SYMBOLS = {
    "cross": [("fill", "M-30 -42L0 -12L30 -42L42 -30L12 0L42 30L30 42L0 12L-30 42L-42 30L-12 0L-42 -30Z")],
    "check": [("fill", "M-44 2L-30 -12L-12 6L30 -36L44 -22L-12 34Z")],
    "plus": [("fill", "M-11 -42H11V-11H42V11H11V42H-11V11H-42V-11H-11Z")],
    "next": [("fill", "M-30 -40L38 0L-30 40Z")],
    "left2": [("fill", "M-50 0L-16 -40L6 -40L-28 0L6 40L-16 40Z"), ("fill", "M-8 0L26 -40L48 -40L14 0L48 40L26 40Z")],
    "right2": [("fill", "M50 0L16 -40L-6 -40L28 0L-6 40L16 40Z"), ("fill", "M8 0L-26 -40L-48 -40L-14 0L-48 40L-26 40Z")],
    "left": [("fill", "M-46 0L-6 -40V-16H44V16H-6V40Z")],
    "right": [("fill", "M46 0L6 -40V-16H-44V16H6V40Z")],
    "skip": [("fill", "M-46 -32L-6 0L-46 32Z"), ("fill", "M-8 -32L32 0L-8 32Z"), ("fill", "M34 -32H46V32H34Z")],
    "house": [("fill", "M0 -44L46 -2L38 6L32 1V40H8V16H-8V40H-32V1L-38 6L-46 -2Z")],
    "person": [("fill", "M0 -44A18 18 0 1 1 -0.01 -44Z"), ("fill", "M-36 42C-36 14 -18 4 0 4C18 4 36 14 36 42Z")],
    "gear": [("fill", _gear_path()), ("hole", "M14 0A14 14 0 1 0 -14 0A14 14 0 1 0 14 0Z")],
    "loop": [("stroke", (12, "M28 -20A34 34 0 0 0 -32 -8M-28 20A34 34 0 0 0 32 8")),
             ("fill", "M20 -38L44 -16L14 -8Z"), ("fill", "M-20 38L-44 16L-14 8Z")],
    "jump": [("fill", "M0 -46L40 -6H16V22H-16V-6H-40Z"), ("fill", "M-30 30H30V42H-30Z")],
    "enter": [("fill", "M-6 -44H40V44H-6V30H28V-30H-6Z"), ("fill", "M-44 -10H-16V-28L14 0L-16 28V10H-44Z")],
    "play": [("fill", "M-46 -34H46V34H-46ZM-16 -18V18L16 0Z")],
    "rebirth": [("stroke", (11, "M30 -18A34 34 0 1 0 32 12")), ("fill", "M18 -36L44 -30L36 -4Z"),
                ("fill", "M0 -16L5 -5L16 0L5 5L0 16L-5 5L-16 0L-5 -5Z")],
    "either": [("fill", "M-50 0L-22 -30V-12H22V-30L50 0L22 30V12H-22V30Z")],
}


# ---------------------------------------------------------------- the families

# the label-carrying bodies: name, colour, width, height
PLAIN = [
    ("ui_button", INFO, 320, 120),
    ("ui_button_green", CONFIRM, 320, 120),
    ("ui_button_red", CANCEL, 320, 120),
    ("ui_button_yellow", "#F6B92E", 320, 120),
    ("ui_button_grey", "#8E9198", 320, 120),
    ("ui_button_purple", "#8A4FD0", 320, 120),
    ("btn_stat_active", CONFIRM, 140, 110),
    ("btn_stat_greyed", "#8E9198", 140, 110),
    ("btn_option_on", CONFIRM, 200, 100),
    ("btn_option_off", "#8E9198", 200, 100),
    ("btn_lang_on", "#F6C23A", 240, 110),
    ("btn_lang_off", "#D9C49A", 240, 110),
]

# buttons with a white symbol: name, colour, width, height, symbol, symbol size, round
SYMBOLIC = [
    ("ui_button_close", CANCEL, 100, 100, "cross", 50, True),
    ("ui_button_skip", "#7E828C", 220, 90, "skip", 60, False),
    ("btn_auto", "#1FA8A0", 180, 110, "loop", 68, False),
    ("btn_home", "#B8743A", 180, 110, "house", 66, False),
    ("btn_state", INFO, 180, 100, "person", 74, False),
    ("btn_revival", "#F2C84A", 220, 110, "rebirth", 82, False),
    ("btn_option", "#7F83A8", 110, 110, "gear", 68, True),
]


def plain_bodies():
    for name, col, w, h in PLAIN:
        lip = 6 if h >= 100 else 5
        d = Doc(name, w, h, slice=button_slices(h, lip=lip),
                comment="A plain button body (the game writes its label); nine-sliced.")
        f = button_body(d, 0, 0, w, h, col, lip=lip)
        if name == "btn_lang_on":
            d.add(rrect(f.x + 3, f.y + 3, f.w - 6, f.h - 6, f.r - 3, fill="none", stroke="#FFFFFF",
                        stroke_width=2.5, opacity=0.7))
        d.write()


def symbol_buttons():
    for name, col, w, h, kind, size, rnd in SYMBOLIC:
        d = Doc(name, w, h, comment="A button with its symbol (%s)." % kind)
        f = button_body(d, 0, 0, w, h, col, shape="circle" if rnd else "rect")
        symbol(d, f.cx, f.cy + 1, size, kind, outline_of(col))
        d.write()

    # The story's next button: room for its caption (the game writes it) and the arrow at the right end.
    d = Doc("ui_button_next", 300, 120, comment="The story's next button: its caption's room, the arrow at the right.")
    f = button_body(d, 0, 0, 300, 120, "#F6B92E")
    symbol(d, f.x + f.w - 44, f.cy + 1, 62, "next", outline_of("#F6B92E"))
    d.write()

    # The battle start: red, crossed swords in colour.
    d = Doc("btn_battle_start", 360, 140, comment="Start the battle: a red button with crossed swords.")
    f = button_body(d, 0, 0, 360, 140, CANCEL)
    with E(d, f.cx, f.cy + 2, 124, key="sw") as e:
        em.crossed_swords(e)
    d.write()

    # The ad offer: a light button with a dark play screen.
    d = Doc("btn_ad", 300, 120, comment="Watch an ad: a light button with a play screen.")
    f = button_body(d, 0, 0, 300, 120, "#EEF1F6")
    scr = d.lin("screen", [(0, "#5A6E96"), (1, "#2A3450")])
    d.add(rrect(f.cx - 46, f.cy - 31, 92, 62, 10, fill=scr, stroke="#1E2638", stroke_width=OW))
    d.add(rrect(f.cx - 40, f.cy - 26, 80, 16, 7, fill=WHITE, opacity=0.15))
    d.add('<path d="M%s %sL%s %sL%s %sZ" fill="#FFFFFF" stroke="#1E2638" stroke-width="2.5" stroke-linejoin="round"/>'
          % (n(f.cx - 12), n(f.cy - 17), n(f.cx + 19), n(f.cy), n(f.cx - 12), n(f.cy + 17)))
    d.write()

    # Battle weapons and pets: square and round skill buttons with emblems.
    d = Doc("btn_weapon_battle", 150, 150, comment="The battle's weapon skill: a steel-blue button with a sword.")
    f = button_body(d, 0, 0, 150, 150, "#5C84B1")
    with E(d, f.cx, f.cy, 104, key="sw", rot=45) as e:
        em.sword(e)
    d.write()
    d = Doc("btn_pet_heal", 150, 150, comment="The pet's heal: a round pink button with a heart and a plus.")
    f = button_body(d, 0, 0, 150, 150, "#F46AA8", shape="circle")
    with E(d, f.cx, f.cy + 2, 80, key="h") as e:
        em.heart(e, "#FFF2F6", plus=False)
    symbol(d, f.cx + 24, f.cy + 20, 34, "plus", "#8A1E46", key="p")
    d.write()
    d = Doc("btn_pet_magic", 150, 150, comment="The pet's bolt: a round indigo button with a lightning bolt.")
    f = button_body(d, 0, 0, 150, 150, "#5E55C8", shape="circle")
    with E(d, f.cx, f.cy + 1, 84, key="b") as e:
        em.bolt(e)
    d.write()

    # The main equipment slots: a button with a recessed well where the game draws the equipped item.
    for name, col in (("btn_main_weapon", "#6F8FB0"), ("btn_main_armor", "#A8703E"), ("btn_main_summon", "#8A62D6")):
        d = Doc(name, 150, 150, comment="An equipment slot button: the equipped item is drawn in its well.")
        f = button_body(d, 0, 0, 150, 150, col)
        well = d.lin("well", [(0, darken(col, 0.45)), (1, darken(col, 0.2))])
        d.add(rrect(f.x + 12, f.y + 12, f.w - 24, f.h - 24, 14, fill=well, stroke=outline_of(col), stroke_width=2))
        inner_shadow(d, f.x + 12, f.y + 12, f.w - 24, f.h - 24, 14, "ws", colour="#000000", strength=0.5, depth=8)
        d.add('<path d="M%s %sH%s" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="1.5" stroke-linecap="round"/>'
              % (n(f.x + 24), n(f.y + f.h - 11.5), n(f.x + f.w - 24)))
        d.write()


def attack_buttons():
    """The battle's two big strike buttons; pressed, the face drops onto the bottom edge and lights up."""
    for side, col, lit in (("left", "#3A7BD5", "#6FA6EE"), ("right", "#D8583A", "#F0866A")):
        d = Doc("btn_%s" % side, 420, 260, comment="Strike %s: a big button with a double chevron." % side)
        f = button_body(d, 0, 0, 420, 260, col, r=44, lip=10)
        symbol(d, f.cx, f.cy, 120, side + "2", outline_of(col))
        d.write()
        d = Doc("btn_%s_pressed" % side, 400, 248,
                comment="Strike %s, pressed: no bottom edge, shifted down, lit." % side)
        f = button_body(d, 0, 0, 400, 248, lit, r=42, lip=10, pressed=True)
        symbol(d, f.cx, f.cy, 114, side + "2", outline_of(col))
        d.write()
    # On the adventure run both strike buttons jump: the face that covers each of them, of the same shape.
    d = Doc("btn_jump", 420, 260, comment="Jump: the face the strike buttons wear on the adventure run.")
    f = button_body(d, 0, 0, 420, 260, CONFIRM, r=44, lip=10)
    symbol(d, f.cx, f.cy, 120, "jump", outline_of(CONFIRM))
    d.write()


def tokens():
    """The arrow strip's tokens (rounded tiles) and the boss counter's (round medallions, lit with a glow)."""
    kinds = (("left", "#3A7BD5"), ("right", "#D8583A"), ("either", "#F2B52E"))
    for side, col in kinds:
        d = Doc("arrow_%s" % side, 130, 130, comment="An arrow of the strip: %s." % side)
        tile(d, 65, 65, 118, col, side, "t")
        d.write()
        d = Doc("counter_%s" % side, 150, 150, comment="A counter arrow of the boss: %s." % side)
        medal(d, 75, 75, 140, col, side, "m", lit=False)
        d.write()
        d = Doc("counter_%s_lit" % side, 160, 160, comment="A counter arrow, lit: %s." % side)
        medal(d, 80, 80, 140, lighten(col, 0.28), side, "m", lit=True, out=outline_of(col))
        d.write()


def tile(d, cx, cy, s, col, side, key):
    x, y = cx - s / 2, cy - s / 2
    out = outline_of(col)
    g = d.lin(key + "_face", [(0, lighten(col, 0.35)), (0.5, col), (1, darken(col, 0.15))])
    d.add(rrect(x + 1.75, y + 1.75, s - 3.5, s - 3.5, 26, fill=darken(col, 0.45), stroke=out, stroke_width=OW))
    d.add(rrect(x + 3.5, y + 3.5, s - 7, s - 12, 24, fill=g))
    d.add(rrect(x + 9, y + 7, s - 18, (s - 12) * 0.44, 18, fill=WHITE, opacity=0.16))
    d.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="1.25" stroke-opacity="0.8"/>'
          % top_arc(x + 5, y + 5, s - 10, 22))
    symbol(d, cx, cy - 2, 62, {"left": "left", "right": "right", "either": "either"}[side], out, key)


def medal(d, cx, cy, s, col, side, key, lit, out=None):
    out = out or outline_of(col)
    r = s / 2
    if lit:
        d.add(el("circle", cx=cx, cy=cy, r=r + 10,
                 fill=d.rad(key + "_glow", [(0.8, "#FFFFFF", 1), (0.88, lighten(col, 0.5), 0.85), (1, lighten(col, 0.4), 0)])))
    ring = d.lin(key + "_ring", [(0, GOLD_SHINE), (0.45, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    d.add(el("circle", cx=cx, cy=cy, r=r - 1.75, fill=ring, stroke=outline_of(GOLD_SH), stroke_width=OW))
    face = d.rad(key + "_face", [(0, lighten(col, 0.45)), (0.6, col), (1, darken(col, 0.25))], 0.4, 0.35, 0.75)
    d.add(el("circle", cx=cx, cy=cy, r=r - 12, fill=face, stroke=outline_of(GOLD_SH), stroke_width=2))
    d.add('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.7" '
          'stroke-linecap="round"/>' % (n(cx - r + 17), n(cy - 6), n(r - 17), n(r - 17), n(cx - 6), n(cy - r + 17)))
    if lit:
        d.add(el("circle", cx=cx, cy=cy, r=r - 1.75 + 4, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.9))
        d.add(el("circle", cx=cx, cy=cy, r=r - 12, fill=d.rad(key + "_shine", [(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)],
                                                            0.5, 0.5, 0.5)))
    symbol(d, cx, cy, 64, side, out, key)


def build():
    plain_bodies()
    symbol_buttons()
    attack_buttons()
    tokens()
