"""The icons: currencies, stats, menus and special rewards, plus the tutorial's hand and arrows."""
from kit import *
from parts import *
import emblems as em
from emblems import E
from buttons import symbol
from emblems import GOLD_O


def icon(name, w, h, draw, comment, size=None, cy=None, key="i", **kw):
    d = Doc(name, w, h, comment=comment)
    s = size if size is not None else min(w, h) * 0.96
    with E(d, w / 2, cy if cy is not None else h / 2, s, key=key, **kw) as e:
        draw(e)
    d.write()
    return d


def badge(d, cx, cy, r, col, key="bd"):
    """A round glossy badge (check, close, info, share)."""
    out = outline_of(col)
    g = d.rad(key + "_face", [(0, lighten(col, 0.45)), (0.55, col), (1, darken(col, 0.25))], 0.4, 0.32, 0.75)
    d.add(el("circle", cx=cx, cy=cy + 2, r=r - 1.75, fill=darken(col, 0.45)))
    d.add(el("circle", cx=cx, cy=cy, r=r - 1.75, fill=g, stroke=out, stroke_width=OW))
    d.add('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="1.5" stroke-opacity="0.8" '
          'stroke-linecap="round"/>' % (n(cx - r + 7), n(cy - 2), n(r - 7), n(r - 7), n(cx - 2), n(cy - r + 7)))
    d.add(el("ellipse", cx=cx - r * 0.32, cy=cy - r * 0.42, rx=r * 0.34, ry=r * 0.18, fill=WHITE, opacity=0.35,
             transform="rotate(-30 %s %s)" % (n(cx - r * 0.32), n(cy - r * 0.42))))
    return out


# ---------------------------------------------------------------- drawings of their own (100-unit box)

def burst(e, cols=("#FFE27A", GOLD, "#E8860E"), spikes=12, R=48, r=32, exclaim=True, out=None):
    g = e.rg("burst", [(0, cols[0]), (0.6, cols[1]), (1, cols[2])], 0.42, 0.4, 0.6)
    e.p(star_path(0, 0, R, r, spikes, -90), g, out or e.o(cols[2]))
    e.p(star_path(0, 0, R * 0.62, r * 0.62, spikes, -75), e.c(lighten(cols[0], 0.5)), None, None, 'opacity="0.7"')
    if exclaim:
        e.p("M-6 -26H6L4 6H-4Z", "#FFFFFF", e.c("#8A2A10"), e.iw * 1.3)
        e.d.add(el("circle", cx=0, cy=17, r=6, fill="#FFFFFF", stroke=e.c("#8A2A10"), stroke_width=e.iw * 1.3))


def impact(e):
    """A red impact: a jagged burst with a hot core and flying chips."""
    g = e.rg("imp", [(0, "#FFF3A0"), (0.35, "#FFA23A"), (0.7, "#F0462E"), (1, "#B8201E")], 0.5, 0.5, 0.55)
    pts_ = [(0, -48), (10, -22), (34, -36), (24, -10), (48, -4), (24, 8), (38, 34), (10, 22), (2, 48), (-8, 22),
            (-34, 38), (-22, 10), (-48, 4), (-24, -8), (-36, -34), (-10, -22)]
    e.p("M" + "L".join("%s %s" % p for p in pts_) + "Z", g, e.c("#6A1410"))
    e.p("M0 -24L6 -8L22 -6L8 4L14 20L0 10L-14 20L-8 4L-22 -6L-6 -8Z", e.c("#FFF8D0"), None, None, 'opacity="0.85"')
    for x, y, r in ((40, -24, 4), (-42, -18, 3), (34, 42, 3)):
        e.d.add(el("circle", cx=x, cy=y, r=r, fill=e.c("#FF7A3A"), stroke=e.c("#6A1410"), stroke_width=e.iw))


def combo(e):
    """Three slashes in a row over a hot burst."""
    e.p(star_path(0, 0, 44, 28, 12, -90), e.rg("cb", [(0, "#FFE08A"), (0.6, "#FF8A3A"), (1, "#E0482A")], 0.5, 0.5,
                                                0.55), e.c("#8A2A1A"))
    slash = "M-30 28Q14 20 30 -32Q-6 -4 -30 28Z"
    for i, off in enumerate((-16, 0, 16)):
        e.p(slash, e.lg("slash", [(0, "#FFFFFF"), (1, "#FFE9A0")], 0, 1, 1, 0), e.c("#7A2A10"), None,
            'transform="translate(%s %s)"' % (n(off), n(off)))


def shield(e, col=INFO, chevrons=2):
    g = e.lg("shield", [(0, lighten(col, 0.45)), (0.5, col), (1, darken(col, 0.3))], 0, 0, 1, 1)
    e.p("M0 -46C14 -38 28 -36 40 -36C40 4 32 30 0 46C-32 30 -40 4 -40 -36C-28 -36 -14 -38 0 -46Z", g, e.o(col))
    e.p("M0 -36C10 -30 22 -28 31 -28C30 2 24 22 0 36C-24 22 -30 2 -31 -28C-22 -28 -10 -30 0 -36Z", "none",
        e.c(GOLD), e.iw * 2)
    out = e.o(col)
    for i in range(chevrons):
        y = 8 - i * 20
        e.p("M-20 %sL0 %sL20 %sL20 %sL0 %sL-20 %sZ" % (y + 10, y - 8, y + 10, y + 22, y + 4, y + 22), "#FFFFFF", out,
            e.iw * 1.4)
    e.line("M-34 -30C-34 -10 -30 6 -22 18", "#FFFFFF", e.iw * 1.6, 0.55)


def arrow_up(e, col="#52C84A", double=False):
    g = e.lg("arrow", [(0, lighten(col, 0.5)), (0.5, col), (1, darken(col, 0.3))], 0, 0, 1, 1)
    out = e.o(col)
    if double:
        e.p("M0 -48L40 -10H20V4H-20V-10H-40Z", g, out)
        e.p("M0 -6L40 32H20V46H-20V32H-40Z", g, out)
        e.line("M-30 -13L0 -42", "#FFFFFF", e.iw * 1.6, 0.8)
        e.line("M-30 29L0 0", "#FFFFFF", e.iw * 1.6, 0.6)
        e.sparkle(28, -34, 8, "#FFFFFF")
    else:
        e.p("M0 -48L42 -4H18V46H-18V-4H-42Z", g, out)
        e.line("M-32 -8L0 -40", "#FFFFFF", e.iw * 1.8, 0.8)
        e.line("M-10 0V38", "#FFFFFF", e.iw * 1.6, 0.45)


def revival(e):
    """Rebirth: a golden arrow turning round a bright star, in a soft halo."""
    e.d.add(el("circle", cx=0, cy=0, r=50, fill=e.rg("halo", [(0, "#FFF6C8", 0.95), (1, "#FFE27A", 0)])))
    go = e.c(GOLD_O)
    arc = "M30 -22A37 37 0 1 0 36 10"
    e.line(arc, go, 13 + 2 * e.ow)
    e.line(arc, e.lg("arc", [(0, "#FFF0A0"), (1, GOLD_SH)], 0, 0, 1, 1), 13)
    e.p("M16 -42L46 -34L36 -6Z", gold(e), go)
    e.line("M-28 -14A30 30 0 0 1 -6 -30", "#FFFFFF", e.iw * 1.6, 0.85)
    e.p(round_star_path(0, 2, 20, 9, 4, -90, 0.1), e.c("#FFFFFF"), e.c(GOLD_SH), e.iw)


def gold(e, name="g"):
    return em.gold(e, name)


def level_lock(e):
    shield(e, "#8E9198", 2)


def x2(e):
    """The boost badge: a hot orange plaque with a times sign and a two, drawn as shapes."""
    col = "#FF5A1E"
    g = e.lg("plate", [(0, "#FFB060"), (0.5, col), (1, "#C0300E")])
    out = e.c("#6A1808")
    e.p("M-40 -30H40A10 10 0 0 1 50 -20V20A10 10 0 0 1 40 30H-40A10 10 0 0 1 -50 20V-20A10 10 0 0 1 -40 -30Z", g,
        out)
    e.p("M-44 -24H44", "none", e.c(GOLD_SHINE), e.iw, 'opacity="0.7"')
    e.line("M-36 -6L-18 12M-18 -6L-36 12", out, 7 + 2 * e.ow)
    e.line("M-36 -6L-18 12M-18 -6L-36 12", "#FFFFFF", 7)
    two = "M-2 -8C0 -20 28 -22 28 -6C28 6 8 10 0 20H30"
    e.line(two, out, 9 + 2 * e.ow)
    e.line(two, e.lg("two", [(0, "#FFFFFF"), (1, "#FFE7A0")]), 9)


def tv(e):
    """An ad: a little screen with a play mark."""
    frame = e.lg("frame", [(0, "#FFFFFF"), (1, "#C9D2DE")])
    e.p("M-18 34L-26 44M18 34L26 44", "none", e.c("#3A4A66"), 5)
    e.p("M-44 -30H44A8 8 0 0 1 52 -22V26A8 8 0 0 1 44 34H-44A8 8 0 0 1 -52 26V-22A8 8 0 0 1 -44 -30Z", frame,
        e.c("#2A3450"))
    e.p("M-40 -22H40V26H-40Z", e.lg("scr", [(0, "#6A80B0"), (1, "#2A3450")]), e.c("#2A3450"), e.iw)
    e.p("M-10 -12L16 2L-10 16Z", "#FFFFFF", e.c("#2A3450"), e.iw)
    e.line("M-34 -16H4", "#FFFFFF", e.iw * 1.2, 0.35)


def empty_face(e):
    e.d.add(el("circle", cx=0, cy=0, r=46, fill="#1A1A22", opacity=0.45))
    e.d.add(el("circle", cx=0, cy=0, r=44, fill="none", stroke="#BFC4CE", stroke_width=e.ow, opacity=0.6))
    e.d.add(el("circle", cx=0, cy=0, r=36, fill="none", stroke="#BFC4CE", stroke_width=e.iw, opacity=0.35,
               stroke_dasharray="6 6"))


# ---------------------------------------------------------------- the tutorial's hand and arrows

def tutorial():
    w, h = 120, 160
    d = Doc("ui_tutorial_hand", w, h, comment="The tutorial's pointing glove; the fingertip is at (54 8).")
    out = "#5A5048"
    g = d.lin("glove", [(0, "#FFFFFF"), (0.6, "#F2F4F8"), (1, "#CDD4E0")], 0, 0, 1, 1)
    for p in ("M26 2L18 -6M54 -4V-12M82 2L90 -6",):
        d.add('<path d="%s" transform="translate(0 12)" fill="none" stroke="#FFB020" stroke-width="5" '
              'stroke-linecap="round"/>' % p)
    d.add(rrect(40, 128, 60, 28, 7, fill=d.lin("cuff", [(0, "#FFE27A"), (1, GOLD_SH)]), stroke=outline_of(GOLD_SH),
                stroke_width=OW))
    d.add('<path d="M46 136H94" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.7" stroke-linecap="round"/>')
    d.add('<path d="M34 88C34 72 42 64 56 64H86C100 64 108 76 108 94V110C108 126 98 134 82 134H58C44 134 34 124 34 '
          '110Z" fill="%s" stroke="%s" stroke-width="%s"/>' % (g, out, n(OW)))
    for x, y, ww, hh in ((86, 66, 21, 34), (66, 58, 22, 40)):
        d.add(rrect(x, y, ww, hh, 10.5, fill=g, stroke=out, stroke_width=OW))
    d.add(rrect(40, 8, 28, 90, 14, fill=g, stroke=out, stroke_width=OW))
    d.add('<path d="M36 106C22 102 18 86 26 76C32 70 44 74 52 84C57 90 59 98 55 104C51 110 43 109 36 106Z" '
          'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (g, out, n(OW)))
    d.add('<path d="M47 22V64" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round"/>')
    d.add('<path d="M58 116H90M62 124H86" stroke="%s" stroke-width="1.75" stroke-linecap="round" opacity="0.45"/>'
          % out)
    d.add('<path d="M46 18A8 8 0 0 1 62 18" fill="none" stroke="#D6DCE6" stroke-width="2" stroke-linecap="round"/>')
    d.write()

    for side in ("left", "right"):
        w, h = 160, 120
        d = Doc("ui_tutorial_arrow_%s" % side, w, h, comment="The tutorial's arrow, pointing %s." % side)
        if side == "right":
            d.open('transform="translate(160 0) scale(-1 1)"')
        col = "#FFD93A"
        g = d.lin("arrow", [(0, "#FFF4A8"), (0.5, col), (1, "#F0A01E")])
        out = "#8A4A0E"
        path = "M8 60L66 8V36H148A6 6 0 0 1 154 42V78A6 6 0 0 1 148 84H66V112Z"
        d.add('<path d="%s" fill="#5A2A06" opacity="0.3" transform="translate(0 5)"/>' % path)
        d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (path, g, out, n(OW)))
        d.add('<path d="M20 58L60 22M70 44H146" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" '
              'opacity="0.8"/>')
        if side == "right":
            d.close()
        d.write()

    # The jumping arrow of the command tutorial: the same arrow standing on its point.
    w, h = 120, 160
    d = Doc("ui_tutorial_arrow_down", w, h, comment="The tutorial's arrow, pointing down (its tip at the bottom).")
    d.open('transform="translate(0 160) rotate(-90)"')
    g = d.lin("arrow", [(0, "#FFF4A8"), (0.5, "#FFD93A"), (1, "#F0A01E")])
    out = "#8A4A0E"
    path = "M8 60L66 8V36H148A6 6 0 0 1 154 42V78A6 6 0 0 1 148 84H66V112Z"
    d.add('<path d="%s" fill="#5A2A06" opacity="0.3" transform="translate(-5 0)"/>' % path)
    d.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (path, g, out, n(OW)))
    d.add('<path d="M20 58L60 22M70 44H146" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" '
          'opacity="0.8"/>')
    d.close()
    d.write()


# ---------------------------------------------------------------- all icons

def build():
    icon("icon_gold", 96, 96, em.coin, "Gold: a gold coin.", 90)
    icon("icon_iron", 96, 96, em.ingot, "Iron: an iron ingot.", 94)
    icon("icon_key", 110, 70, em.key, "A key: a gold key lying across.", 104, cy=33)
    icon("icon_gem", 96, 96, em.gem, "Gems: a blue brilliant.", 92, cy=50)
    icon("icon_exp", 96, 96, lambda e: (em.star(e, "#6CD84A"), e.sparkle(36, -36, 9), e.sparkle(-38, 30, 6)),
         "Experience: a green star.", 92)
    icon("icon_hp", 96, 96, em.heart, "HP: a red heart.", 92, cy=50)
    icon("icon_attack", 96, 96, em.sword, "Attack: a sword.", 80, rot=45)
    icon("icon_critical", 96, 96, burst, "Critical: a gold burst with an exclamation.", 94)
    icon("icon_luck", 96, 96, em.clover, "Luck: a four-leaf clover.", 96)
    icon("icon_level", 96, 96, shield, "Level: a blue shield with rank chevrons.", 92)
    icon("icon_stat_point", 96, 96, stat_point, "A stat point to spend: an orange star with a plus.", 94)
    icon("icon_time", 96, 96, em.hourglass, "Time: an hourglass.", 92)
    icon("icon_combo", 96, 96, combo, "Combo: three slashes over a burst.", 92)
    icon("icon_stronger", 80, 96, em_arrow(False), "Ready to grow stronger: a green arrow up.", 88)
    icon("up_icon_stronger", 70, 90, em_arrow(False), "Ready to grow stronger: a green arrow up.", 80)
    icon("icon_upgrade", 80, 96, em_arrow(True, GOLD), "Upgrade: a double gold arrow up.", 88)
    icon("icon_level_lock", 96, 96, level_lock_drawing, "Locked by level: a grey rank shield with one padlock.", 92)
    icon("up_icon_level_lock", 90, 90, level_lock_drawing, "Locked by level: a grey rank shield with one padlock.",
         86)
    d = Doc("icon_lock", 96, 96, comment="Locked: one padlock.")
    padlock(d, 48, 52, 88)
    d.write()
    d = Doc("icon_new", 60, 60, comment="Something new: a small red dot badge.")
    badge(d, 30, 29, 26, "#F0402E", "nw")
    d.add(el("circle", cx=30, cy=29, r=22.5, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.9))
    d.write()
    d = Doc("icon_check", 80, 80, comment="Done: a green badge with a check mark.")
    out = badge(d, 40, 39, 37, CONFIRM, "ck")
    symbol(d, 40, 39, 44, "check", out)
    d.write()
    d = Doc("icon_close", 80, 80, comment="Close: a red badge with a cross.")
    out = badge(d, 40, 39, 37, CANCEL, "cl")
    symbol(d, 40, 39, 38, "cross", out)
    d.write()
    d = Doc("icon_info", 80, 80, comment="Information: a blue badge with an i.")
    out = badge(d, 40, 39, 37, INFO, "if")
    d.add(el("circle", cx=40, cy=21, r=6.5, fill="#FFFFFF", stroke=out, stroke_width=2.5))
    d.add(rrect(34, 31, 12, 30, 3, fill="#FFFFFF", stroke=out, stroke_width=2.5))
    d.write()
    d = Doc("icon_share", 120, 96, comment="Share: a blue badge with linked dots.")
    out = badge(d, 60, 47, 44, INFO, "sh")
    with E(d, 62, 47, 58, key="s") as e:
        em.share(e)
    d.write()
    d = Doc("icon_sign_in", 120, 96, comment="Sign in: a green badge with an arrow going in at a door.")
    out = badge(d, 60, 47, 44, CONFIRM, "si")
    symbol(d, 60, 47, 52, "enter", out)
    d.write()
    icon("icon_option", 96, 96, em.gear, "Options: a gear.", 94)
    icon("icon_home", 110, 96, em.house, "Home: a cottage.", 94)
    icon("icon_leaderboard", 120, 96, em.podium, "The leaderboard: a podium with a star.", 92)
    icon("icon_achievements", 120, 96, em.trophy, "Achievements: a trophy.", 92)
    icon("icon_cloud", 130, 90, em.cloud, "Cloud save: a cloud with an arrow.", 118, cy=47)
    icon("icon_music", 96, 96, em.music, "Music: two beamed notes.", 90)
    icon("icon_sound", 96, 96, em.speaker, "Sound: a speaker with waves.", 92)
    icon("icon_revival", 110, 110, revival, "Rebirth: a golden arrow turning round a star.", 104)
    icon("icon_summon", 96, 96, em.orb, "Summon: a summoning orb.", 94)
    icon("icon_dungeon", 110, 96, em.door, "Dungeon: an arched door in stone.", 92)
    icon("icon_adventure", 110, 96, em.signpost, "Adventure: a signpost.", 92)
    icon("icon_kill", 110, 96, em.skull, "Kills: a skull.", 92)
    icon("icon_damage", 96, 96, impact, "Damage: a red impact.", 94)
    icon("icon_forge", 120, 96, em.anvil, "The forge: an anvil and hammer.", 88, cy=53)
    icon("icon_heal", 96, 96, em.potion, "Healing: a pink potion.", 92, cy=46)
    d = Doc("icon_magic", 96, 96, comment="Magic: an indigo badge with a lightning bolt.")
    badge(d, 48, 47, 45, "#5E55C8", "mg")
    with E(d, 48, 47, 70, key="b") as e:
        em.bolt(e)
    d.write()
    d = Doc("icon_auto", 110, 80, comment="Automatic: a small teal button with turning arrows.")
    from parts import button_body
    f = button_body(d, 0, 0, 110, 80, "#1FA8A0", lip=5, r=20)
    symbol(d, f.cx, f.cy, 50, "loop", outline_of("#1FA8A0"))
    d.write()
    icon("icon_x2", 96, 80, x2, "The double boost: a hot plaque with a times sign and a two.", 92)
    icon("icon_bonus", 120, 80, em.gift, "A bonus: a gift box.", 78, cy=42)
    icon("icon_ad", 96, 80, tv, "An ad: a little screen with a play mark.", 86, cy=38)
    icon("summon_face_none", 110, 110, empty_face, "No summon: an empty socket.", 106)
    tutorial()


def em_arrow(double, col="#52C84A"):
    return lambda e: arrow_up(e, col, double)


def stat_point(e):
    em.star(e, "#FF9F2E")
    e.d.add(el("circle", cx=30, cy=30, r=17, fill=e.c(CONFIRM), stroke=e.o(CONFIRM), stroke_width=e.ow))
    e.p("M26 18H34V26H42V34H34V42H26V34H18V26H26Z", "#FFFFFF", e.o(CONFIRM), e.iw)


def level_lock_drawing(e):
    e.d.open('transform="translate(-6 -4) scale(0.9)"')
    shield(e, "#8E9198", 2)
    e.d.close()
    # one padlock on the shield's lower right (drawn in this box's units)
    from parts import padlock as pl
    pl(e.d, 26, 24, 46, key="ll")
