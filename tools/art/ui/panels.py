"""Panels, plates, rows, boxes, bubbles, banners and the top and bottom bars of the interface kit.

Everything that the game draws at more than one size is nine-sliced (`data-slice`): the corners and the frame
keep their size and the middle is a plain area that stretches cleanly.
"""
from kit import *
from parts import *


# ---------------------------------------------------------------- framed panels

def framed_panel(name, w, h, body=PARCH, edge=PARCH_EDGE, shadow="#7A5428", strength=0.42, frame=30, r=40,
                 comment=None, wood=DARK_WOOD, trim=TRIM, body_op=1.0, extra=None, sliced=True):
    s = frame + 42
    d = Doc(name, w, h, comment=comment, slice=slice_attr(s, s, s, s) if sliced else None)
    wood_frame(d, 0, 0, w, h, r, frame, wood=wood, trim=trim)
    ir = max(6, r - frame + 12)
    d.add(rrect(frame, frame, w - 2 * frame, h - 2 * frame, ir, fill=body, opacity=body_op))
    inner_shadow(d, frame, frame, w - 2 * frame, h - 2 * frame, ir, "in", colour=shadow, strength=strength)
    d.add(rrect(frame + 1.25, frame + 1.25, w - 2 * frame - 2.5, h - 2 * frame - 2.5, ir - 1, fill="none",
                stroke=edge, stroke_width=2.5))
    if extra:
        extra(d)
    d.write()


def panels():
    framed_panel("ui_panel", 960, 1400, comment="The pop-up panel: parchment in a dark-wood frame with gold trim.")
    framed_panel("ui_panel_small", 800, 520, comment="The small pop-up panel (questions, notices).")
    framed_panel("ui_panel_dark", 960, 1400, body="#2E2542", edge="#514476", shadow="#000000", strength=0.55,
                 wood="#4A2F1C", comment="The night panel (the dark merchant's): violet body, gold text on it.")

    # The notice: a light note in a thin frame.
    d = Doc("ui_notice_panel", 900, 240, slice=slice_attr(44, 44, 44, 44),
            comment="A short notice: light parchment in a thin wood frame.")
    wood_frame(d, 0, 0, 900, 240, 26, 16, key="nf", studs=False, grain=False)
    d.add(rrect(16, 16, 868, 208, 12, fill="#FFF7E0"))
    inner_shadow(d, 16, 16, 868, 208, 12, "in", colour="#8A6A3A", strength=0.32, depth=10)
    d.add(rrect(17, 17, 866, 206, 11, fill="none", stroke=PARCH_EDGE, stroke_width=2))
    d.write()

    # The boss counter: a tense violet plate with a crimson glow and a gold-trimmed plum frame.
    d = Doc("ui_counter_panel", 800, 400, slice=slice_attr(70, 70, 70, 70),
            comment="The boss counter panel: translucent plum with a crimson inner glow.")
    wood_frame(d, 0, 0, 800, 400, 36, 24, key="cf", wood="#4A1E3E")
    body = d.rad("cb", [(0, "#5C1A56"), (0.7, "#3A1038"), (1, "#260A26")], 0.5, 0.45, 0.75)
    d.add(rrect(24, 24, 752, 352, 18, fill=body, opacity=0.92))
    inner_shadow(d, 24, 24, 752, 352, 18, "glow", colour="#FF3A5A", strength=0.55, depth=16, dx=0, dy=0)
    d.add(rrect(25, 25, 750, 350, 17, fill="none", stroke="#8A2A6A", stroke_width=2))
    d.write()

    # The auto-battle bar: a translucent blue pill with gold trim.
    d = Doc("ui_auto_bar", 900, 100, slice=slice_attr(58, 46, 58, 46),
            comment="The auto-battle strip: a translucent blue pill with a gold trim.")
    out = outline_of("#204060")
    g = d.lin("ab", [(0, "#3E6E9E"), (0.5, "#204060"), (1, "#16304A")])
    d.add(rrect(2, 2, 896, 96, 48, fill=g, stroke=out, stroke_width=OW, fill_opacity=0.85))
    d.add(rrect(8, 8, 884, 84, 42, fill="none", stroke=TRIM, stroke_width=3))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.25"/>' % (top_arc(8, 7.25, 884, 42), GOLD_SHINE))
    d.add(rrect(18, 12, 864, 34, 17, fill=WHITE, opacity=0.12))
    d.write()

    # The simulated ad: a dark screen in the frame, a faint play mark.
    def play_mark(d):
        d.add(el("circle", cx=450, cy=450, r=120, fill="#FFFFFF", opacity=0.06))
        d.add(el("circle", cx=450, cy=450, r=120, fill="none", stroke="#FFFFFF", stroke_width=6, opacity=0.18))
        d.add('<path d="M415 385L520 450L415 515Z" fill="#FFFFFF" opacity="0.22" stroke="#FFFFFF" '
              'stroke-width="10" stroke-linejoin="round" stroke-opacity="0.22"/>')
    framed_panel("ui_ad_panel", 900, 900, body="#1E2233", edge="#3A4262", shadow="#000000", strength=0.6,
                 comment="The simulated ad: a dark screen in the wood frame with a faint play mark.", sliced=False,
                 extra=play_mark)

    ending_panel()
    scroll_bg()
    lock_cover()


def ending_panel():
    """The last page of the story: a gilded frame, cream paper and gold flourishes in the corners."""
    w, h = 960, 1500
    d = Doc("ui_ending_panel", w, h, slice=slice_attr(170, 170, 170, 170),
            comment="The ending page: a gilded frame, cream paper, gold flourishes in the corners.")
    gg = d.lin("gild", [(0, "#FFF0A0"), (0.4, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    go = outline_of(GOLD_SH)
    d.add(rrect(1.75, 1.75, w - 3.5, h - 3.5, 44, fill=gg, stroke=go, stroke_width=OW))
    d.add(rrect(12, 12, w - 24, h - 24, 36, fill="none", stroke=GOLD_SHINE, stroke_width=2, opacity=0.8))
    d.add(rrect(24, 24, w - 48, h - 48, 28, fill=DARK_WOOD))
    paper = "#FFF3D2"
    d.add(rrect(30, 30, w - 60, h - 60, 24, fill=paper))
    inner_shadow(d, 30, 30, w - 60, h - 60, 24, "in", colour="#9A7034", strength=0.38, depth=16)
    d.add(rrect(52, 52, w - 104, h - 104, 14, fill="none", stroke=GOLD_SH, stroke_width=2.5))
    d.add(rrect(60, 60, w - 120, h - 120, 10, fill="none", stroke=TRIM, stroke_width=1.5, opacity=0.8))
    # one gold corner bracket with scrolled ends, turned into each corner
    curl = ("M0 0H58C70 0 77 8 75 17C73 25 62 25 60 18C58 13 62 9 67 11"
            "M0 0V58C0 70 8 77 17 75C25 73 25 62 18 60C13 58 9 62 11 67"
            "M14 14H38M14 14V38")
    for tx, ty, sx, sy in ((64, 64, 1, 1), (w - 64, 64, -1, 1), (64, h - 64, 1, -1), (w - 64, h - 64, -1, -1)):
        d.add('<g transform="translate(%s %s) scale(%s %s)">' % (tx, ty, n(1.4 * sx), n(1.4 * sy)))
        d.add('  <path d="%s" fill="none" stroke="%s" stroke-width="5.5" stroke-linecap="round"/>' % (curl, go))
        d.add('  <path d="%s" fill="none" stroke="%s" stroke-width="2.75" stroke-linecap="round"/>' % (curl, TRIM))
        d.add('  <path d="M0 -8L8 0L0 8L-8 0Z" fill="%s" stroke="%s" stroke-width="1.75"/>' % (gg, go))
        d.add("</g>")
    d.write()


def scroll_bg():
    """A parchment scroll between two wooden rollers with gold knobs."""
    w, h = 900, 1100
    d = Doc("ui_scroll_bg", w, h, slice=slice_attr(110, 120, 110, 120),
            comment="A scroll: parchment between two wooden rollers with gold knobs.")
    paper = d.lin("paper", [(0, "#E2C98E"), (0.06, "#F3E2B6"), (0.5, PARCH), (0.94, "#F3E2B6"), (1, "#DCC088")],
                  0, 0, 1, 0)
    po = outline_of(PARCH_EDGE)
    d.add('<path d="M62 60H838V1040H62Z" fill="%s" stroke="%s" stroke-width="%s"/>' % (paper, po, n(OW)))
    for y in (60, 1040):
        d.add('<path d="M64 %sH836" stroke="#000000" stroke-opacity="0.14" stroke-width="14"/>'
              % n(y + (12 if y == 60 else -12)))
    roll = d.lin("roll", [(0, "#D08E5A"), (0.3, WOOD), (0.75, WOOD_SH), (1, "#4E2C18")])
    knob = d.rad("knob", [(0, GOLD_SHINE), (0.45, GOLD), (1, GOLD_SH)], 0.38, 0.35, 0.7)
    for cy in (48, 1052):
        d.add(rrect(34, cy - 26, w - 68, 52, 22, fill=roll, stroke=outline_of(WOOD_SH), stroke_width=OW))
        d.add('<path d="M52 %sH848" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>'
              % n(cy - 14))
        for kx in (22, w - 22):
            d.add(el("ellipse", cx=kx, cy=cy, rx=20, ry=30, fill=knob, stroke=outline_of(GOLD_SH), stroke_width=OW))
            d.add(el("ellipse", cx=kx - 6, cy=cy - 11, rx=5, ry=7, fill=WHITE, opacity=0.8))
    d.write()


def lock_cover():
    w, h = 900, 1300
    d = Doc("ui_lock_cover", w, h, comment="The veil over locked content: dark, translucent, one padlock.")
    d.add(rrect(0, 0, w, h, 24, fill="#1C1822", opacity=0.82))
    d.add(el("circle", cx=w / 2, cy=h / 2, r=190, fill=d.rad("halo", [(0, "#000000", 0.5), (1, "#000000", 0)])))
    padlock(d, w / 2, h / 2 + 8, 280)
    d.write()


# ---------------------------------------------------------------- plates, tabs, rows and boxes

def plates():
    # The speaker's name plate: dark wood with a gold trim.
    d = Doc("ui_name_plate", 360, 80, slice=slice_attr(40, 36, 40, 36),
            comment="The speaker's name plate: a dark-wood plate with gold trim (light text on it).")
    wood_frame(d, 0, 0, 360, 80, 22, 14, key="np", studs=False, grain=False)
    g = d.lin("np_in", [(0, "#6E4A2E"), (1, "#4A2E1A")])
    d.add(rrect(14, 14, 332, 52, 10, fill=g))
    d.add(rrect(16, 15, 328, 18, 8, fill=WHITE, opacity=0.08))
    d.write()

    # A tab: parchment-brown, rounded at the top, open at the bottom.
    w, h = 240, 90
    d = Doc("ui_tab", w, h, slice=slice_attr(34, 32, 34, 10),
            comment="A tab of a tabbed panel: rounded top, flat bottom that meets the panel.")
    col = "#D8B98A"
    g = d.lin("tab", [(0, "#F0D9AE"), (0.6, col), (1, "#B8955E")])
    out = outline_of(col)
    path = "M1.75 %sV26A24.25 24.25 0 0 1 26 1.75H214A24.25 24.25 0 0 1 238.25 26V%s" % (n(h), n(h))
    d.add('<path d="%sZ" fill="%s"/>' % (path, g))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (path, out, n(OW)))
    d.add('<path d="M9 %sV28A19 19 0 0 1 28 9H212A19 19 0 0 1 231 28V%s" fill="none" stroke="%s" '
          'stroke-width="3"/>' % (n(h), n(h), TRIM))
    d.add('<path d="M10 27A18 18 0 0 1 28 8.25H212A18 18 0 0 1 230 27" fill="none" stroke="%s" '
          'stroke-width="1.25"/>' % GOLD_SHINE)
    d.add(rrect(14, 14, 212, 26, 12, fill=WHITE, opacity=0.18))
    d.write()

    # List rows: a parchment strip with a soft bottom edge; the locked one greyed with a padlock at its end.
    for name, col, locked in (("ui_list_row", "#F1DFB4", False), ("ui_list_row_locked", "#A9A49A", True)):
        w, h = 900, 105
        d = Doc(name, w, h, slice=slice_attr(120 if locked else 34, 32, 120 if locked else 34, 36),
                comment=("A locked list row: greyed, one padlock at the right end (kept by the slice)." if locked
                         else "A list row on a panel: a parchment strip with a soft lower edge."))
        out = outline_of(col)
        g = d.lin("row", [(0, lighten(col, 0.45)), (0.3, col), (1, darken(col, 0.08))])
        d.add(rrect(1.75, 1.75, w - 3.5, h - 3.5, 22, fill=darken(col, 0.22), stroke=out, stroke_width=OW))
        d.add(rrect(3.5, 3.5, w - 7, h - 11, 20, fill=g))
        d.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="1.25" stroke-opacity="0.9"/>'
              % top_arc(5, 5, w - 10, 18))
        d.add(rrect(10, 10, w - 20, h - 24, 15, fill="none", stroke=darken(col, 0.12), stroke_width=1.75,
                    opacity=0.6))
        if locked:
            d.add(rrect(w - 112, 14, 96, h - 32, 14, fill="#000000", opacity=0.12))
            padlock(d, w - 64, h / 2 - 2, 64)
        d.write()

    boxes()


def boxes():
    """Item slots: parchment, selected (gold and glowing), locked (dark with a padlock)."""
    w = h = 180
    specs = (("ui_box", "#EAD6A6", "A slot for an item: a recessed parchment square.", False),
             ("ui_box_selected", "#FFE48A", "A selected slot: lit gold with a bright rim.", False),
             ("ui_box_locked", "#7A7A80", "A locked slot: dark, one padlock.", True))
    for name, col, comment, locked in specs:
        d = Doc(name, w, h, comment=comment, slice=None if locked else slice_attr(40, 40, 40, 44))
        out = outline_of(col) if name != "ui_box_selected" else outline_of(GOLD_SH)
        rim = d.lin("rim", [(0, lighten(col, 0.35)), (1, darken(col, 0.25))], 0, 0, 1, 1)
        d.add(rrect(1.75, 1.75, w - 3.5, h - 3.5, 26, fill=darken(col, 0.3), stroke=out, stroke_width=OW))
        d.add(rrect(3.5, 3.5, w - 7, h - 11, 24, fill=rim))
        well = d.lin("well", [(0, darken(col, 0.18)), (0.25, col), (1, lighten(col, 0.25))])
        d.add(rrect(14, 14, w - 28, h - 36, 16, fill=well))
        inner_shadow(d, 14, 14, w - 28, h - 36, 16, "in", colour=darken(col, 0.5), strength=0.45, depth=10)
        d.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="1.25" stroke-opacity="0.85"/>'
              % top_arc(5, 5, w - 10, 22))
        if name == "ui_box_selected":
            d.add(rrect(8, 8, w - 16, h - 22, 20, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.75))
            E_sparkle(d, 34, 30, 10)
            E_sparkle(d, 150, 126, 7)
        if locked:
            padlock(d, w / 2, h / 2 - 2, 84)
        d.write()

    # The selection frame: a gold ring with a soft glow, laid over a slot.
    w = h = 190
    d = Doc("ui_frame_select", w, h, slice=slice_attr(46, 46, 46, 46),
            comment="The selection frame laid over a slot: a gold ring with a soft glow; the middle is clear.")
    bl = d.blur("glow", 5)
    d.add(rrect(10, 10, w - 20, h - 20, 28, fill="none", stroke="#FFE27A", stroke_width=12, opacity=0.75,
                filter=bl))
    gg = d.lin("ring", [(0, GOLD_SHINE), (0.4, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    d.add(rrect(12, 12, w - 24, h - 24, 26, fill="none", stroke=outline_of(GOLD_SH), stroke_width=11))
    d.add(rrect(12, 12, w - 24, h - 24, 26, fill="none", stroke=gg, stroke_width=6))
    d.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="1.5" stroke-opacity="0.85"/>'
          % top_arc(11, 10.5, w - 22, 27))
    for cx, cy in ((18, 18), (w - 18, 18), (18, h - 18), (w - 18, h - 18)):
        d.add(el("circle", cx=cx, cy=cy, r=7, fill=gg, stroke=outline_of(GOLD_SH), stroke_width=2))
        d.add(el("circle", cx=cx - 2, cy=cy - 2, r=2, fill=WHITE))
    d.write()


def E_sparkle(d, cx, cy, r, col="#FFFFFF", op=1.0):
    q = r * 0.22
    d.add('<path d="M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" fill="%s" opacity="%s"/>' % (
        n(cx), n(cy - r), n(cx + q), n(cy - q), n(cx + r), n(cy), n(cx + q), n(cy + q), n(cx), n(cy + r),
        n(cx - q), n(cy + q), n(cx - r), n(cy), n(cx - q), n(cy - q), n(cx), n(cy - r), col, n(op)))


# ---------------------------------------------------------------- speech bubbles

def bubbles():
    for name, fill, right in (("ui_bubble_left", "#FFFFFF", False), ("ui_bubble_right", "#FFF4E0", True)):
        w, h = 940, 300
        d = Doc(name, w, h, slice=slice_attr(120, 56, 70, 120) if not right else slice_attr(70, 56, 120, 120),
                comment=("A speech bubble; its tail points %s to the speaker and stays in the corner slice."
                         % ("right" if right else "left")))
        if right:
            d.open('transform="translate(%s 0) scale(-1 1)"' % w)
        out = "#7A6650"
        g = d.lin("fill", [(0, fill), (1, mix(fill, "#E6DCCB", 0.6))])
        # body and tail as one outline, then a soft shadow under it
        body = ("M86 5H895A40 40 0 0 1 935 45V245A40 40 0 0 1 895 285H86A40 40 0 0 1 46 245V238"
                "C38 254 24 266 6 272C22 252 30 226 46 196V45A40 40 0 0 1 86 5Z")
        d.add('<path d="%s" fill="#3A2A1A" opacity="0.18" transform="translate(4 7)"/>' % body)
        d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (body, g, out))
        d.add('<path d="M88 12H893A33 33 0 0 1 928 45" fill="none" stroke="#FFFFFF" stroke-width="2" '
              'stroke-linecap="round" opacity="0.9"/>')
        if right:
            d.close()
        d.write()


# ---------------------------------------------------------------- banners

def banners():
    # The stage banner: a navy ribbon with folded swallowtail ends and gold edges.
    w, h = 900, 220
    d = Doc("ui_stage_banner", w, h, comment="The stage banner: a navy cloth ribbon with folded ends and gold edges.")
    navy = "#2B3D78"
    out = outline_of(navy)
    tail = d.lin("tail", [(0, "#22305E"), (1, "#141C3A")])
    band = d.lin("band", [(0, "#4660A8"), (0.5, navy), (1, "#1E2A58")])
    for sx in (1, -1):
        d.open('transform="translate(%s 0) scale(%s 1)"' % (0 if sx == 1 else w, sx))
        d.add('<path d="M8 64H150V190H8L54 127Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
              % (tail, out, n(OW)))
        d.add('<path d="M110 166L150 190V166Z" fill="#0E1430" stroke="%s" stroke-width="2.5" '
              'stroke-linejoin="round"/>' % out)
        d.close()
    d.add('<path d="M110 34Q450 14 790 34V166Q450 146 110 166Z" fill="%s" stroke="%s" stroke-width="%s" '
          'stroke-linejoin="round"/>' % (band, out, n(OW)))
    d.add('<path d="M112 46Q450 26 788 46M112 154Q450 134 788 154" fill="none" stroke="%s" stroke-width="4"/>'
          % TRIM)
    d.add('<path d="M112 43.5Q450 23.5 788 43.5" fill="none" stroke="%s" stroke-width="1.25"/>' % GOLD_SHINE)
    d.add('<path d="M114 58Q450 38 786 58" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-opacity="0.1"/>')
    for x in (138, 762):
        E_sparkle(d, x, 98, 12, GOLD_SHINE)
    d.write()

    fever_banner()


def flame_row(base, tongues, up=True):
    """One path of flame tongues standing on y = base (hanging from it when not up): (x, width, height, lean)."""
    s = -1 if up else 1
    x0 = tongues[0][0] - tongues[0][1] / 2
    out = "M%s %s" % (n(x0), n(base - s * 2))
    for x, w, h, lean in tongues:
        l, r = x - w / 2, x + w / 2
        tip = (x + lean, base + s * h)
        out += "C%s %s %s %s %s %s" % (n(l + w * 0.05), n(base + s * h * 0.45), n(tip[0] - w * 0.28),
                                       n(base + s * h * 0.7), n(tip[0]), n(tip[1]))
        out += "C%s %s %s %s %s %s" % (n(tip[0] + w * 0.02), n(base + s * h * 0.55), n(r - w * 0.05),
                                       n(base + s * h * 0.35), n(r), n(base - s * 2))
    return out + "Z"


def fever_banner():
    """A blazing band across the screen, flames licking its edges; the game writes the word on it."""
    w, h = 1080, 220
    d = Doc("ui_fever_banner", w, h,
            comment="The fever banner: a blazing band with flame tongues; the game writes the word on it.")
    outer = d.lin("outer", [(0, "#FFB23E"), (1, "#E8402A")])
    inner = d.lin("inner", [(0, "#FFF6B8"), (1, "#FFC43E")])
    band = d.lin("band", [(0, "#FFB640"), (0.45, "#FF7A1E"), (1, "#C82A1A")])
    out = "#7A1E0E"
    import random
    rnd = random.Random(7)
    top, top_in, bot, bot_in = [], [], [], []
    x = -10
    while x < w + 40:
        wd = rnd.uniform(44, 70)
        ht = rnd.uniform(28, 50)
        lean = rnd.uniform(4, 14)
        top.append((x + wd / 2, wd, ht, lean))
        top_in.append((x + wd / 2, wd * 0.62, ht * 0.55, lean * 0.7))
        x += wd - 6
    x = 20
    while x < w + 40:
        wd = rnd.uniform(50, 76)
        ht = rnd.uniform(16, 30)
        lean = rnd.uniform(4, 12)
        bot.append((x + wd / 2, wd, ht, lean))
        bot_in.append((x + wd / 2, wd * 0.6, ht * 0.5, lean * 0.7))
        x += wd - 6
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (flame_row(62, top), outer, out))
    d.add('<path d="%s" fill="%s"/>' % (flame_row(62, top_in), inner))
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (flame_row(160, bot, up=False), outer, out))
    d.add('<path d="%s" fill="%s" opacity="0.8"/>' % (flame_row(160, bot_in, up=False), inner))
    d.add('<path d="M-4 58H1084V164H-4Z" fill="%s" stroke="%s" stroke-width="%s"/>' % (band, out, n(OW)))
    d.add('<path d="M-4 69H1084M-4 153H1084" stroke="%s" stroke-width="4"/>' % GOLD)
    d.add('<path d="M-4 66.5H1084" stroke="%s" stroke-width="1.25"/>' % GOLD_SHINE)
    d.add('<path d="M-4 82H1084" stroke="#FFFFFF" stroke-width="16" stroke-opacity="0.16"/>')
    for x, y, r in ((70, 111, 18), (1010, 111, 18), (150, 92, 9), (930, 130, 9), (240, 128, 6), (840, 94, 6)):
        E_sparkle(d, x, y, r, "#FFF8D0")
    d.write()


# ---------------------------------------------------------------- the top and bottom bars

SLOT_X = (150, 410, 670, 930)  # the game's totals are centred here (x - 540: -390, -130, 130, 390)


def top_bar(name):
    w, h = 1080, 150
    comment = ("The top bar: dark wood, gold trim along its lower edge, four recessed slots for the totals.\n"
               "Slot x centres: 150, 410, 670, 930 (from the bar's centre: -390, -130, 130, 390); each slot is\n"
               "232 wide and 84 tall, centred at y 66; its round icon socket is centred 76 left of the slot's centre.")
    d = Doc(name, w, h, comment=comment)
    wood = d.lin("wood", [(0, "#4A2E1A"), (0.6, DARK_WOOD), (1, "#6E4A2E")])
    out = outline_of(DARK_WOOD)
    d.add('<path d="M0 0H1080V140H0Z" fill="#000000" opacity="0.25" transform="translate(0 6)"/>')
    d.add('<path d="M0 0H1080V134H0Z" fill="%s"/>' % wood)
    d.add('<path d="M0 40H1080M0 88H1080" stroke="%s" stroke-width="1.5" stroke-opacity="0.5" '
          'stroke-dasharray="120 18 60 24 200 16"/>' % darken(DARK_WOOD, 0.4))
    d.add('<path d="M0 134H1080" stroke="%s" stroke-width="8"/>' % darken(TRIM, 0.5))
    d.add('<path d="M0 134H1080" stroke="%s" stroke-width="4.5"/>' % TRIM)
    d.add('<path d="M0 132.5H1080" stroke="%s" stroke-width="1.25"/>' % GOLD_SHINE)
    d.add('<path d="M0 139H1080" stroke="%s" stroke-width="3"/>' % out)
    slot = d.lin("slot", [(0, "#1E120A"), (1, "#3A2616")])
    sock = d.rad("sock", [(0, "#3A2616"), (1, "#1A0E06")], 0.5, 0.4, 0.6)
    for x in SLOT_X:
        d.add(rrect(x - 116, 24, 232, 84, 42, fill=slot, stroke="#1A0E06", stroke_width=3))
        d.add('<path d="M%s 107.5H%s" stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.8"/>'
              % (n(x - 92), n(x + 92), lighten(DARK_WOOD, 0.45)))
        d.add(rrect(x - 113, 27, 226, 22, 11, fill="#000000", opacity=0.25))
        d.add(el("circle", cx=x - 76, cy=66, r=36, fill=sock, stroke=TRIM, stroke_width=3))
        d.add(el("circle", cx=x - 76, cy=66, r=38.5, fill="none", stroke="#1A0E06", stroke_width=2))
    for x in (18, 280, 540, 800, 1062):
        stud(d, x, 66, 5.5, "tb")
    d.write()


def bottom_bar(name, h, comment, wood=DARK_WOOD):
    w = 1080
    d = Doc(name, w, h, slice=slice_attr(40, 44, 40, 20), comment=comment)
    g = d.lin("wood", [(0, lighten(wood, 0.12)), (0.15, wood), (1, darken(wood, 0.35))])
    out = outline_of(wood)
    d.add('<path d="M0 16H1080V%sH0Z" fill="%s"/>' % (n(h), g))
    for y in range(80, h - 10, 70):
        d.add('<path d="M0 %sH1080" stroke="%s" stroke-width="2.5" stroke-opacity="0.55"/>' % (n(y),
                                                                                        darken(wood, 0.5)))
        d.add('<path d="M0 %sH1080" stroke="%s" stroke-width="1.25" stroke-opacity="0.25"/>' % (n(y + 2.5),
                                                                                         lighten(wood, 0.4)))
    d.add('<path d="M0 52H1080M0 %sH1080" stroke="%s" stroke-width="1.5" stroke-opacity="0.4" '
          'stroke-dasharray="140 20 70 26 220 14"/>' % (n(h - 34), darken(wood, 0.45)))
    d.add('<path d="M0 0H1080V16H0Z" fill="#000000" opacity="0.22"/>')
    d.add('<path d="M0 19H1080" stroke="%s" stroke-width="%s"/>' % (out, n(OW)))
    d.add('<path d="M0 25H1080" stroke="%s" stroke-width="8"/>' % darken(TRIM, 0.5))
    d.add('<path d="M0 25H1080" stroke="%s" stroke-width="4.5"/>' % TRIM)
    d.add('<path d="M0 23.5H1080" stroke="%s" stroke-width="1.25"/>' % GOLD_SHINE)
    d.add('<path d="M0 31H1080" stroke="#000000" stroke-width="4" stroke-opacity="0.18"/>')
    for x in (20, 1060):
        stud(d, x, 40, 6, "bb")
    d.write()


def bars():
    top_bar("top_bar")
    top_bar("ui_top_bar")
    bottom_bar("ui_bottom_bar", 280, "The village's bottom bar: dark wood boards under a gold-trimmed top edge.")
    bottom_bar("ui_battle_bottom_bar", 420, "The battle's bottom bar: darker boards under a gold-trimmed top edge.",
               wood="#46301E")


def showcase():
    """The lit stage the status, armor and summon screens show their figures on, above their panels, drawn in
    the world behind the figures: a plank stage with a gold-trimmed front, in a pool of warm light that fades
    out upward (no edge to meet the buttons above it). Its pivot is on the stage, where the feet go."""
    w, h = 720, 420
    top, face, bottom = 322, 350, 402  # the stage's top surface, its front face, its lower edge
    d = Doc("ui_showcase", w, h, pivot="%s %s" % (n(w / 2), n(top + 16)),
            comment="The lit stage over the status, armor and summon panels; the figures stand on it.")
    light = d.rad("light", [(0, "#FFE9B0", 0.55), (0.55, "#FFD98A", 0.22), (1, "#FFD98A", 0)], 0.5, 0.62, 0.62)
    d.add(el("ellipse", cx=w / 2, cy=top - 10, rx=w / 2 - 4, ry=top - 6, fill=light))
    # the top surface: boards seen from above, lit at the back
    surf = d.lin("surface", [(0, "#D9A56C"), (1, "#B77B45")])
    d.add('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="%s" stroke="#6A4026" stroke-width="3" stroke-linejoin="round"/>' % (
        n(40), n(top), n(w - 40), n(top), n(w - 12), n(face), n(12), n(face), surf))
    for k in range(1, 8):
        x0 = 40 + (w - 80) * k / 8.0
        x1 = 12 + (w - 24) * k / 8.0
        d.add('<path d="M%s %sL%s %s" stroke="#8A5634" stroke-width="1.5" stroke-opacity="0.6"/>'
              % (n(x0), n(top + 2), n(x1), n(face - 2)))
    # the front face: darker planks under a gold trim
    front = d.lin("front", [(0, "#9A5E34"), (1, "#5E3820")])
    d.add(rrect(12, face, w - 24, bottom - face, 10, fill=front, stroke="#4A2C18", stroke_width=3))
    d.add('<path d="M%s %sH%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
          % (n(16), n(face + 3), n(w - 16), darken(TRIM, 0.35)))
    d.add('<path d="M%s %sH%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
          % (n(16), n(face + 2), n(w - 16), TRIM))
    for k in range(1, 6):
        x = 12 + (w - 24) * k / 6.0
        d.add('<path d="M%s %sV%s" stroke="#3E2414" stroke-width="2" stroke-opacity="0.6"/>'
              % (n(x), n(face + 9), n(bottom - 6)))
    # the stage's soft shadow under its front
    d.add(el("ellipse", cx=w / 2, cy=bottom + 6, rx=w / 2 - 30, ry=8, fill="#000000", opacity=0.25))
    d.write()


def build():
    panels()
    showcase()
    plates()
    bubbles()
    banners()
    bars()
