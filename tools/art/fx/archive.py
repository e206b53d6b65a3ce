"""The achievements: one emblem per track on a gold-rimmed medallion of the track's own colour, and the star row
that shows how many of a track's five steps are claimed.

Emblems are drawn in the interface kit's 100-unit emblem box (tools/art/ui/emblems.py), reusing its swords,
skull, anvil, heart, bolt, door and key where a track needs them.
"""
import math

from fxkit import Doc, lighten, darken, mix, n, outline_of, el, rrect
from kit import GOLD, GOLD_SH, GOLD_SHINE, OW, IRON, IRON_SH, WOOD, RUBY, EMERALD, round_star_path, star_path
from emblems import E, GOLD_O, IRON_O, WOOD_O
import emblems as em
from icons import arrow_up, burst as em_burst


# ---------------------------------------------------------------- emblems of our own (100-unit box)

def flag_on_hill(e):
    """Stage reached: a red pennant on a pole planted on a green hilltop."""
    hill = e.lg("hill", [(0, "#9BE06B"), (0.5, "#5DBB4A"), (1, "#3E8C3A")], 0, 0, 0, 1)
    e.p("M-48 44C-40 14 -20 2 2 2C24 2 42 16 48 44Z", hill, e.c("#245E2A"))
    e.line("M-34 22C-26 12 -14 8 -4 8", "#FFFFFF", e.iw * 1.6, 0.55)
    for x, y in ((-24, 30), (14, 24), (30, 36)):
        e.line("M%s %sl3 -6l3 6" % (x, y), e.c("#2E7A32"), e.iw)
    e.p("M-3 8V-46", "none", e.c(WOOD_O), 6 + 2 * e.ow)
    e.p("M-3 8V-46", "none", e.c("#B07A4A"), 6)
    flag = e.lg("flag", [(0, "#FF8A70"), (0.5, "#E2574C"), (1, "#A8342C")], 0, 0, 1, 1)
    e.p("M0 -44C12 -48 22 -38 40 -42C36 -34 36 -26 42 -18C24 -14 14 -24 0 -20Z", flag, e.c("#5A1A14"))
    e.line("M4 -38C12 -40 20 -34 30 -36", "#FFFFFF", e.iw * 1.3, 0.6)
    e.d.add(el("circle", cx=-3, cy=-48, r=5, fill=em.gold(e, "knob"), stroke=e.c(GOLD_O), stroke_width=e.iw * 1.2))


def star_medal(e):
    """Hero level: a gold star medal hanging from a blue and red ribbon."""
    for sx, col in ((-1, "#4A8FE2"), (1, "#E2574C")):
        g = e.lg("rib%d" % (sx + 1), [(0, lighten(col, 0.3)), (1, darken(col, 0.25))], 0, 0, 1, 1)
        e.p("M%s -46L%s -46L%s -6L%s -6Z" % (n(sx * 4), n(sx * 24), n(sx * 14), n(sx * -6)), g, e.o(col))
    e.d.add(el("circle", cx=0, cy=14, r=32, fill=em.gold(e, "disc"), stroke=e.c(GOLD_O), stroke_width=e.ow))
    e.d.add(el("circle", cx=0, cy=14, r=25, fill="none", stroke=e.c(GOLD_SH), stroke_width=e.iw))
    st = e.lg("st", [(0, "#FFFFFF"), (0.5, GOLD_SHINE), (1, GOLD)], 0, 0, 1, 1)
    e.p(round_star_path(0, 16, 19, 8.5, 5, -90, 0.12), st, e.c(GOLD_O), e.iw * 1.2)
    e.line("M-24 2A26 26 0 0 1 -8 -10", "#FFFFFF", e.iw * 1.6, 0.8)


def slime_skull(e):
    """Monster kills: the skull of a slime: a bone dome with a slime's drips, dark sockets, green goo on top."""
    bone = e.lg("bone", [(0, "#FFFFFF"), (0.5, "#F1EADB"), (1, "#BFB29A")], 0, 0, 1, 1)
    bo = e.c("#4A3A2A")
    body = ("M-42 26C-46 -8 -26 -40 0 -40C26 -40 46 -8 42 26C40 34 34 34 30 28C28 38 20 42 14 34C10 42 -2 44 -6 36"
            "C-10 42 -22 40 -24 32C-28 38 -40 36 -42 26Z")
    e.p(body, bone, bo)
    goo = e.lg("goo", [(0, "#9BF0A0"), (1, "#3BB05A")], 0, 0, 0, 1)
    e.p("M-30 -22C-20 -38 20 -38 30 -22C26 -14 22 -20 18 -14C16 -6 10 -8 10 -16C4 -12 -2 -14 -6 -20C-10 -12 -16 "
        "-12 -18 -20C-22 -14 -26 -14 -30 -22Z", goo, e.c("#1E6A34"), e.iw * 1.3)
    e.line("M-20 -28C-12 -34 0 -35 8 -33", "#FFFFFF", e.iw * 1.5, 0.8)
    for sx in (-1, 1):
        e.p("M%s 2C%s -10 %s -12 %s -10C%s -8 %s 4 %s 10C%s 14 %s 12 %s 2Z" % (
            n(sx * 30), n(sx * 30), n(sx * 18), n(sx * 12), n(sx * 6), n(sx * 6), n(sx * 10), n(sx * 16),
            n(sx * 28), n(sx * 30)), e.c("#3A2418"))
        e.d.add(el("circle", cx=sx * 17, cy=0, r=2.8, fill=e.c("#FF5040")))
    e.p("M0 12L5 20H-5Z", e.c("#3A2418"))
    e.line("M-12 26V32M0 26V33M12 26V32", bo, e.iw)


def crowned_skull(e):
    """Boss kills: a skull wearing a gold crown."""
    e.d.open('transform="translate(0 10) scale(0.86)"')
    em.skull(e)
    e.d.close()
    go = e.c(GOLD_O)
    e.p("M-30 -20L-34 -44L-18 -32L0 -50L18 -32L34 -44L30 -20Z", em.gold(e, "crown"), go)
    e.p("M-31 -24H31V-16H-31Z", em.gold(e, "band"), go, e.iw * 1.6)
    for x, c in ((-16, RUBY), (0, "#46B3FF"), (16, RUBY)):
        e.d.add(el("circle", cx=x, cy=-20, r=3.2, fill=e.c(c), stroke=go, stroke_width=e.iw * 0.8))
    for x, y in ((-34, -44), (0, -50), (34, -44)):
        e.d.add(el("circle", cx=x, cy=y, r=3.6, fill=em.gold(e, "tip"), stroke=go, stroke_width=e.iw))
    e.line("M-24 -26L-28 -38", "#FFFFFF", e.iw * 1.3, 0.75)


def hammer_up(e):
    """Weapon upgrades: a smith's hammer and a green arrow rising beside it."""
    e.d.open('transform="translate(-10 6) rotate(-35)"')
    e.p("M-4 -6H4V46A4 4 0 0 1 -4 46Z", em.woodg(e, "haft"), e.c(WOOD_O))
    e.p("M-24 -26H20A4 4 0 0 1 24 -22V-6A4 4 0 0 1 20 -2H-24A4 4 0 0 1 -28 -6V-22A4 4 0 0 1 -24 -26Z",
        em.steel(e, "head"), e.c(IRON_O))
    e.line("M-22 -21H16", "#FFFFFF", e.iw * 1.2, 0.85)
    e.line("M-28 -10H24", e.c(IRON_SH), e.iw, 0.7)
    e.d.close()
    e.d.open('transform="translate(24 -4) scale(0.6)"')
    arrow_up(e, "#52C84A")
    e.d.close()


def anvil_sparks(e):
    """Forgings: the anvil and hammer with sparks flying."""
    e.d.open('transform="translate(0 4) scale(0.92)"')
    em.anvil(e)
    e.d.close()
    for x, y, r in ((32, -40, 7), (42, -26, 5), (-42, -8, 5)):
        e.sparkle(x, y, r, GOLD_SHINE)
    for x0, y0, x1, y1 in ((8, -30, 22, -46), (14, -26, 34, -34)):
        e.line("M%s %sL%s %s" % (x0, y0, x1, y1), e.c("#FFB23E"), 3.5)
        e.line("M%s %sL%s %s" % (x0 + (x1 - x0) * 0.5, y0 + (y1 - y0) * 0.5, x1, y1), "#FFFFFF", 2)


def hit_chain(e):
    """Combo: three hits in a row, each burst bigger, joined by a slash."""
    e.line("M-40 34Q0 20 38 -34", e.c("#8A2A10"), 10 + 2 * e.ow, 0.9)
    e.line("M-40 34Q0 20 38 -34", e.c("#FFF4B0"), 10)
    for (x, y, s, col) in ((-32, 28, 0.42, ("#FFE27A", GOLD, "#E8860E")), (-2, 12, 0.56, ("#FFD08A", "#FF9A3A",
                                                                                           "#E0482A")),
                           (22, -18, 0.74, ("#FFFFFF", "#FF8A3A", "#D8301E"))):
        e.d.open('transform="translate(%s %s) scale(%s)"' % (n(x), n(y), n(s)))
        em_burst(e, cols=col, spikes=10, R=48, r=30, exclaim=False)
        e.d.close()
    e.sparkle(36, 18, 7, "#FFFFFF")


def key_gate(e):
    """Dungeon runs: the dungeon's arched door and a gold key before it."""
    e.d.open('transform="translate(-8 -6) scale(0.82)"')
    em.door(e)
    e.d.close()
    e.d.open('transform="translate(16 26) rotate(-30) scale(0.62)"')
    em.key(e)
    e.d.close()


def heal_heart(e):
    """Heals: a red heart with a white cross."""
    e.d.open('transform="translate(0 2) scale(1.05)"')
    em.heart(e, "#F0455A", plus=True)
    e.d.close()
    e.sparkle(34, -34, 7, "#FFFFFF")


def bolt(e):
    """Lightning: a yellow bolt."""
    e.d.open('transform="scale(1.05)"')
    em.bolt(e)
    e.d.close()
    e.sparkle(-28, -30, 7, "#FFFFFF")
    e.sparkle(30, 28, 5, "#FFF4B0")


def phoenix_feather(e):
    """Revivals: a phoenix feather, red at the root to gold at its flaming tip, on a quill."""
    e.d.open('transform="rotate(35)"')
    vane = e.lg("vane", [(0, "#FFF2A0"), (0.35, "#FFB23E"), (0.7, "#FF6A1E"), (1, "#C8281A")], 0, 0, 0, 1)
    fo = e.c("#6A1410")
    e.p("M0 -50C14 -40 20 -22 18 -2C17 12 10 24 2 32L-2 32C-10 24 -17 12 -18 -2C-20 -22 -14 -40 0 -50Z", vane, fo)
    # notches cut into the vane
    e.p("M18 -6L8 -2L17 4Z M-18 -14L-8 -10L-18 -6Z M-16 10L-6 12L-13 16Z", e.c("#8A1E10"))
    # barbs
    for y in range(-36, 28, 8):
        w_ = 14 * math.sin(math.pi * (y + 50) / 84)
        e.line("M0 %sL%s %s M0 %sL%s %s" % (n(y), n(w_), n(y - 7), n(y), n(-w_), n(y - 7)), e.c("#FFD24A"),
               e.iw * 0.9, 0.8)
    e.line("M0 -46V44", e.c("#FFF4B0"), 3.2)
    e.line("M0 32V46", e.c("#7A4A2A"), 4)
    # flames licking off the tip
    e.p("M0 -50C-6 -56 -4 -62 2 -66C2 -60 8 -60 6 -54C10 -56 12 -52 8 -48Z", e.c("#FFE27A"), fo, e.iw)
    e.line("M-10 -30C-12 -16 -10 -4 -6 6", "#FFFFFF", e.iw * 1.6, 0.6)
    e.d.close()
    e.sparkle(-30, -26, 6, "#FFF4B0")
    e.sparkle(30, 24, 5, "#FFFFFF")


# track, face colour, emblem, size in the medallion, what it is
TRACKS = [
    (1, "#4A8FE2", flag_on_hill, 74, "stage reached: a flag on a hill"),
    (2, "#8A4FD0", star_medal, 74, "hero level: a star medal"),
    (3, "#D8483E", em.crossed_swords, 84, "attack: crossed swords"),
    (4, "#3FA85A", slime_skull, 70, "monster kills: a slime skull"),
    (5, "#6A2A5A", crowned_skull, 72, "boss kills: a crowned skull"),
    (6, "#1F9A94", hammer_up, 74, "weapon upgrades: a hammer and an arrow up"),
    (7, "#C8702A", anvil_sparks, 74, "forgings: an anvil with sparks"),
    (8, "#F08A1E", hit_chain, 74, "combo: a chain of hits"),
    (9, "#5E6A82", key_gate, 74, "dungeon runs: a key and a gate"),
    (10, "#E85A98", heal_heart, 66, "heals: a heart with a cross"),
    (11, "#5E55C8", bolt, 66, "lightning: a bolt"),
    (12, "#D8502A", phoenix_feather, 76, "revivals: a phoenix feather"),
]


def medallion(d, cx, cy, r, col, key="md"):
    """A round medal: a gold rim (notched like a coin's edge), a face of the track's colour lit from the upper
    left, a soft inner shadow at its top."""
    go = outline_of(GOLD_SH)
    d.add(el("circle", cx=cx, cy=cy + 2.5, r=r - 1.75, fill=darken(GOLD_SH, 0.5)))
    rim = d.lin(key + "_rim", [(0, GOLD_SHINE), (0.4, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    d.add(el("circle", cx=cx, cy=cy, r=r - 1.75, fill=rim, stroke=go, stroke_width=OW))
    d.add(el("circle", cx=cx, cy=cy, r=r - 6, fill="none", stroke=GOLD_SH, stroke_width=1.5,
             stroke_dasharray="2 4", opacity=0.8))
    face = d.rad(key + "_face", [(0, lighten(col, 0.45)), (0.6, col), (1, darken(col, 0.3))], 0.38, 0.32, 0.75)
    d.add(el("circle", cx=cx, cy=cy, r=r - 10, fill=face, stroke=go, stroke_width=2))
    d.add(el("circle", cx=cx, cy=cy - 2, r=r - 13, fill="none", stroke="#000000", stroke_width=4, opacity=0.12))
    d.add('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.75" '
          'stroke-linecap="round"/>' % (n(cx - r + 5), n(cy - 4), n(r - 5), n(r - 5), n(cx - 4), n(cy - r + 5)))


def icons():
    for t, col, draw, size, what in TRACKS:
        d = Doc("ui", "archive_icon_%d" % t, 110, 110, comment="Achievement track %d, %s." % (t, what))
        medallion(d, 55, 55, 53, col)
        with E(d, 55, 56, size, key="a%d" % t) as e:
            draw(e)
        d.write()


# ---------------------------------------------------------------- the star row

# x, y and outer radius of the five slots: a shallow arc, the middle star largest
SLOTS = [(13.5, 72, 12.5), (36.5, 58, 14), (60, 52, 16.5), (83.5, 58, 14), (106.5, 72, 12.5)]


def stars():
    """Five star slots along an arc; the first k lit gold, the rest empty: sunken slots in the parchment."""
    for k in range(6):
        d = Doc("ui", "archive_star_%d" % k, 120, 120, comment="The achievement's stars: %d of 5 lit." % k)
        lit = d.lin("lit", [(0, "#FFF6C0"), (0.4, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
        slot = d.lin("slot", [(0, "#9A7A52"), (1, "#C8AE84")], 0, 0, 0, 1)
        for i, (x, y, r) in enumerate(SLOTS):
            p = round_star_path(x, y + 1.5, r, r * 0.47, 5, -90, 0.14)
            if i < k:
                glow = d.rad("glow", [(0, "#FFF4B0", 0.8), (1, "#FFD24A", 0)])
                d.add(el("circle", cx=x, cy=y, r=r * 1.45, fill=glow))
                d.add('<path d="%s" fill="%s" opacity="0.35" transform="translate(0 2.5)"/>'
                      % (p, darken(GOLD_SH, 0.5)))
                d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                      % (p, lit, outline_of(GOLD_SH)))
                d.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.25" stroke-linejoin="round" '
                      'opacity="0.75"/>' % (round_star_path(x, y + 1.5, r * 0.58, r * 0.27, 5, -90, 0.14),
                                             GOLD_SHINE))
                d.add(el("ellipse", cx=x - r * 0.22, cy=y - r * 0.1, rx=r * 0.17, ry=r * 0.1, fill="#FFFFFF",
                         opacity=0.9, transform="rotate(-35 %s %s)" % (n(x - r * 0.22), n(y - r * 0.1))))
            else:
                d.add('<path d="%s" fill="%s" stroke="#6A4E30" stroke-width="2.5" stroke-linejoin="round"/>'
                      % (p, slot))
                # sunken: a shadow under its upper edges, a faint light along its lower ones
                cl = d.clip("sc%d" % i, '<path d="%s"/>' % p)
                d.add('<path d="%s" fill="none" stroke="#4A3420" stroke-width="4" stroke-linejoin="round" '
                      'opacity="0.45" transform="translate(0.8 2)" clip-path="%s"/>' % (p, cl))
                d.add('<path d="%s" fill="none" stroke="#FFF4DC" stroke-width="1.25" stroke-linejoin="round" '
                      'opacity="0.5" transform="translate(0 1.6)"/>' % p)
                d.add('<path d="%s" fill="none" stroke="#6A4E30" stroke-width="2.5" stroke-linejoin="round"/>' % p)
        d.write()


def build():
    icons()
    stars()
