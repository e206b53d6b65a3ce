"""The hit zone: a glowing frame round the arrow slot where the next arrow must be tapped, in the colour of the side
it asks for (the arrow tokens' blue, red and gold), with pointers on that side. Four frames of a pulse: the frame
keeps its size round the slot while its halo swells and brightens; the picture grows with the halo (150 + 12 k).
"""
from fxkit import Doc, lighten, darken, n, rrect, mix

SIDES = [("left", "#3A7BD5", (-1,)), ("right", "#D8583A", (1,)), ("either", "#F2B52E", (-1, 1))]
TOKEN = 118  # the arrow token's drawn tile (its picture is 130)


def pointer(d, cx, cy, half, sx, col, op):
    """A small arrowhead on the frame's side, pointing out that way."""
    x = cx + sx * (half - 1)
    tip = x + sx * 13
    p = "M%s %sL%s %sL%s %sZ" % (n(x), n(cy - 15), n(tip), n(cy), n(x), n(cy + 15))
    d.add('<path d="%s" fill="%s" opacity="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
          % (p, darken(col, 0.35), n(op * 0.6), darken(col, 0.35)))
    d.add('<path d="%s" fill="%s" opacity="%s" stroke="#FFFFFF" stroke-width="1.6" stroke-linejoin="round"/>'
          % (p, col, n(op)))


def build():
    for side, col, points in SIDES:
        light = lighten(col, 0.45)
        for k in range(4):
            s = 150 + 12 * k
            c = s / 2.0
            d = Doc("ui", "hit_zone_%s_%d" % (side, k), s, s,
                    comment="The hit zone, %s: frame %d of its pulse." % (side, k + 1))
            pulse = [0.55, 0.7, 0.85, 1.0][k]
            half = TOKEN / 2 + 3  # the frame's half size, hugging the token
            # the halo: a blurred band of the side's colour, wider and brighter with the pulse, kept inside the
            # picture (a blur reaches about 2.6 deviations)
            room = c - half
            sw = 6 + 2 * k
            spread = (room - sw / 2 - 1) / 2.6
            d.add(rrect(c - half, c - half, 2 * half, 2 * half, 28, fill="none", stroke=col,
                        stroke_width=sw, opacity=0.55 + 0.4 * pulse, filter=d.soft(spread, "zh", 30)))
            # a faint window of the colour inside, brighter at its edges
            win = d.rad("w%d" % k, [(0.6, col, 0), (0.92, light, 0.22 * pulse), (1, light, 0.35 * pulse)])
            d.add(rrect(c - half, c - half, 2 * half, 2 * half, 28, fill=win))
            # the frame: a dark edge, the bright band and a white core line
            d.add(rrect(c - half, c - half, 2 * half, 2 * half, 28, fill="none", stroke=darken(col, 0.35),
                        stroke_width=7, opacity=0.6))
            d.add(rrect(c - half, c - half, 2 * half, 2 * half, 28, fill="none", stroke=mix(col, light, pulse),
                        stroke_width=5))
            d.add(rrect(c - half, c - half, 2 * half, 2 * half, 28, fill="none", stroke="#FFFFFF",
                        stroke_width=1.6 + 0.6 * k, opacity=0.55 + 0.45 * pulse))
            for sx in points:
                pointer(d, c, c, half, sx, mix(col, light, pulse * 0.6), 0.75 + 0.25 * pulse)
            d.write()
