"""The village's building buttons (one frame, nine emblems, open and locked looks) and the notice's feature tiles.

The locked look is the frame and emblem in grey. It carries no padlock of its own: the village lays the one
padlock (`icon_lock`) over a locked button's corner, and a second in the picture would show the lock twice.
Run with `--padlock` to draw one into the locked looks instead.
"""
import sys

from kit import *
from parts import padlock
import emblems as em
from emblems import E

# building: the emblem, its size, its turn, the colour of the button's face
BUILDINGS = {
    "weapon": (em.sword, 104, 45, "#D4553E"),
    "blacksmith": (em.anvil, 98, 0, "#D27A2C"),
    "cloth": (em.armor, 98, 0, "#C2488A"),
    "artifact": (em.relic, 98, 0, "#1FA3A0"),
    "dungeon": (em.door, 96, 0, "#7A6450"),
    "shop": (em.bag, 98, 0, "#4CA84E"),
    "archive": (em.trophy, 98, 0, "#3D6FD0"),
    "summon": (em.orb, 98, 0, "#3A3E86"),
    "dark": (lambda e: em.lantern(e, lit=False), 98, 0, "#4E3A7A"),
}


def locked_tone(c):
    return grey(c, 0.04)


locked_tone.tag = "l"


def framed_tile(d, w, h, face_col, tone=ident, lip=6, key="t", glow=False):
    """The building buttons' frame: dark wood with a gold trim round a coloured face with an inner shadow.
    Returns the face's centre."""
    sw = OW
    wood, trim = tone(DARK_WOOD), tone(TRIM)
    out = tone(outline_of(DARK_WOOD))
    r = 30
    body_h = h - lip
    d.add(rrect(sw / 2, sw / 2, w - sw, h - sw, r, fill=tone(darken(DARK_WOOD, 0.45)), stroke=out,
                stroke_width=sw))
    wg = d.lin(key + "_wood", [(0, tone(mix(DARK_WOOD, "#9A6238", 0.4))), (1, tone(darken(DARK_WOOD, 0.15)))])
    d.add(rrect(sw, sw, w - 2 * sw, body_h - 2 * sw, r - sw / 2, fill=wg))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.25" stroke-opacity="0.8" stroke-linecap="round"/>'
          % (top_arc(sw + 1.5, sw + 1.5, w - 2 * sw - 3, r - sw - 1), tone(lighten(DARK_WOOD, 0.6))))
    ins = 11
    fx, fy, fw, fh = ins, ins, w - 2 * ins, body_h - 2 * ins
    fr = r - ins + 4
    d.add(rrect(fx - 2.5, fy - 2.5, fw + 5, fh + 5, fr + 2.5, fill="none", stroke=tone(darken(TRIM, 0.5)),
                stroke_width=2))
    face = d.rad(key + "_face", [(0, tone(lighten(face_col, 0.38))), (0.6, tone(face_col)),
                                 (1, tone(darken(face_col, 0.3)))], 0.35, 0.28, 0.85)
    d.add(rrect(fx, fy, fw, fh, fr, fill=face))
    if glow:
        d.add(rrect(fx, fy, fw, fh, fr, fill=d.rad(key + "_glow", [(0, "#FFE6FF", 0.8), (0.6, "#E08CFF", 0.25),
                                                                   (1, "#E08CFF", 0)], 0.5, 0.5, 0.6)))
    sh = d.blur(key + "_sh", 4)
    cl = d.clip(key + "_cl", rrect(fx, fy, fw, fh, fr))
    d.add('<g clip-path="%s">%s</g>' % (cl, rrect(fx - 4 + 2, fy - 4 + 3, fw + 6, fh + 5, fr + 4, fill="none",
                                                   stroke="#000000", stroke_width=10, stroke_opacity=0.4,
                                                   filter=sh)))
    d.add(rrect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, fr + 1.5, fill="none", stroke=trim, stroke_width=3))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="1" stroke-linecap="round"/>'
          % (top_arc(fx - 1.5, fy - 2.75, fw + 3, fr + 1.5), tone(GOLD_SHINE)))
    return w / 2, fy + fh / 2


def building_button(b, look, bake_lock=False):
    draw, size, rot, col = BUILDINGS[b]
    name = "btn_%s_%s" % (b, ("locked", "open", "present")[look])
    what = {0: "locked: the frame and emblem greyed", 1: "open", 2: "the merchant is here: the lantern lit"}[look]
    d = Doc(name, 150, 150, comment="The %s building's button, %s." % (b, what))
    tone = locked_tone if look == 0 else ident
    if look == 2:
        col = "#8A4FD0"
    cx, cy = framed_tile(d, 150, 150, col, tone, key="t", glow=look == 2)
    if look == 2:
        with E(d, cx, cy, size + 4, key="em") as e:
            em.lantern(e, lit=True)
    else:
        with E(d, cx, cy, size, tone=tone, key="em", rot=rot) as e:
            draw(e)
    if look == 0:
        d.add(rrect(11, 11, 128, 122, 23, fill="#2A2A30", opacity=0.28))
        if bake_lock:
            padlock(d, 112, 38, 52)
    d.write()


INFO = {
    "info_blacksmith": "blacksmith",
    "info_shop": "shop",
    "info_archive": "archive",
    "info_dungeon": "dungeon",
    "info_artifact": "artifact",
    "info_summon": "summon",
}


def info_tile(name, b):
    draw, size, rot, col = BUILDINGS[b]
    d = Doc(name, 140, 140, comment="The notice's tile for a feature that opens: the %s." % b)
    cx, cy = framed_tile(d, 140, 140, col, lip=0, key="t")
    with E(d, cx, cy, size * 0.95, key="em", rot=rot) as e:
        draw(e)
    d.write()


def build(bake_lock=False):
    for b in BUILDINGS:
        building_button(b, 0, bake_lock)
        building_button(b, 1)
    building_button("dark", 2)
    for name, b in INFO.items():
        info_tile(name, b)


if __name__ == "__main__":
    import kit
    build("--padlock" in sys.argv)
    print("wrote %d pictures" % len(kit.WRITTEN))
