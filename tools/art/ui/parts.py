"""Drawn parts shared by several pictures: the button body, the framed wood plate, the padlock."""
from kit import *


class Face:
    """Where a drawn button's face is, for placing a symbol on it."""

    def __init__(self, x, y, w, h, r):
        self.x, self.y, self.w, self.h, self.r = x, y, w, h, r
        self.cx, self.cy = x + w / 2, y + h / 2


def button_body(d, x, y, w, h, base, key="b", r=None, lip=6, pressed=False, gloss=True, shape="rect"):
    """A rounded button: outline, a darker bottom edge of `lip` units, a face lighter at the top, a one-unit
    highlight along its top edge. Pressed: no bottom edge, the face shifted down by it. Returns the face."""
    sw = OW
    if r is None:
        r = min(28.0, h * 0.24)
    if shape == "circle":
        r = (w - sw) / 2
    top, bot = lighten(base, 0.30), darken(base, 0.10)
    lipc, out = darken(base, 0.45), outline_of(base)
    face = d.lin(key + "_face", [(0, top), (0.5, base), (1, bot)])
    if pressed:
        y += lip
        h -= lip
    face_h = h - 2 * sw - (0 if pressed else lip)
    fr = max(2.0, r - sw / 2)
    d.add(rrect(x + sw / 2, y + sw / 2, w - sw, h - sw, r, fill=lipc, stroke=out, stroke_width=sw))
    d.add(rrect(x + sw, y + sw, w - 2 * sw, face_h, fr, fill=face))
    if gloss:
        gh = face_h * 0.46
        d.add(rrect(x + sw + 5, y + sw + 3, w - 2 * sw - 10, gh, max(2.0, fr - 4), fill=WHITE, opacity=0.16))
    hr = max(1.0, fr - 1.5)
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.25" stroke-opacity="0.8" stroke-linecap="round"/>'
          % (top_arc(x + sw + 1.5, y + sw + 1.5, w - 2 * sw - 3, hr), lighten(base, 0.75)))
    return Face(x + sw, y + sw, w - 2 * sw, face_h, fr)


def button_slices(h, r=None, lip=6):
    if r is None:
        r = min(28.0, h * 0.24)
    side = r + OW + 4
    return slice_attr(side, r + OW + 2, side, r + OW + lip + 2)


def padlock(d, cx, cy, s, key="lock"):
    """One padlock, `s` units tall: an iron shackle over a brass body with a keyhole. Light from the upper left."""
    k = s / 100.0
    body = d.lin(key + "_body", [(0, "#FFE07A"), (0.45, GOLD), (1, GOLD_SH)], 0, 0, 1, 1)
    shackle = d.lin(key + "_shackle", [(0, "#E4EDF5"), (0.5, IRON), (1, IRON_SH)], 0, 0, 1, 0)
    ow = OW / k if s < 100 else OW / k * 1.1
    ow = min(ow, 5.5)
    bo, so = outline_of(GOLD_SH), outline_of(IRON_SH)
    d.open('transform="translate(%s %s) scale(%s)"' % (n(cx), n(cy), n(k)))
    # shackle: an arch of a thick iron bar
    d.add('<path d="M-24 -6V-22A24 24 0 0 1 24 -22V-6" fill="none" stroke="%s" stroke-width="%s" '
          'stroke-linecap="round"/>' % (so, n(15 + 2 * ow)))
    d.add('<path d="M-24 -6V-22A24 24 0 0 1 24 -22V-6" fill="none" stroke="%s" stroke-width="15" '
          'stroke-linecap="round"/>' % shackle)
    d.add('<path d="M-28 -14V-22A28 28 0 0 1 -10 -48" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" '
          'stroke-width="3" stroke-linecap="round"/>')
    # body
    d.add(rrect(-36, -10, 72, 58, 12, fill=body, stroke=bo, stroke_width=ow))
    d.add('<path d="M-28 38H28" stroke="%s" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>'
          % darken(GOLD_SH, 0.3))
    d.add('<path d="M-28 -1H26" stroke="#FFF4B0" stroke-opacity="0.9" stroke-width="3" stroke-linecap="round"/>')
    # keyhole
    d.add('<path d="M0 6a8 8 0 0 1 5 14.2L8 34H-8L-5 20.2A8 8 0 0 1 0 6Z" fill="%s"/>' % outline_of(GOLD_SH))
    d.add(el("ellipse", cx=-24, cy=6, rx=4, ry=6, fill="#FFFFFF", opacity=0.7))
    d.close()


def wood_frame(d, x, y, w, h, r, frame, key="wf", wood=DARK_WOOD, trim=TRIM, studs=True, grain=True):
    """A dark-wood frame `frame` units wide with a thin gold trim near its inner edge. Draws the frame only; the
    caller fills the inside (x + frame, y + frame, w - 2 frame, h - 2 frame)."""
    sw = OW
    out = outline_of(wood)
    wg = d.lin(key + "_wood", [(0, mix(wood, "#9A6238", 0.35)), (0.5, wood), (1, darken(wood, 0.2))])
    d.add(rrect(x + sw / 2, y + sw / 2, w - sw, h - sw, r, fill=wg, stroke=out, stroke_width=sw))
    if grain and frame >= 18:
        # a little grain along the straight runs (it stretches with them)
        g = darken(wood, 0.35)
        for f, dash in ((0.36, "140 10 220 14 90 8"), (0.64, "200 12 80 16 260 10")):
            o = frame * f
            d.add('<path d="M%s %sH%sM%s %sH%sM%s %sV%sM%s %sV%s" fill="none" stroke="%s" stroke-width="1.5" '
                  'stroke-opacity="0.45" stroke-dasharray="%s" stroke-linecap="round"/>' % (
                      n(x + r), n(y + o), n(x + w - r), n(x + r), n(y + h - o), n(x + w - r),
                      n(x + o), n(y + r), n(y + h - r), n(x + w - o), n(y + r), n(y + h - r), g, dash))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55" stroke-linecap="round"/>'
          % (top_arc(x + sw + 1.5, y + sw + 1.5, w - 2 * sw - 3, max(2, r - sw - 1.5)), lighten(wood, 0.5)))
    ti = frame - 5
    tr = max(2, r - ti)
    d.add(rrect(x + ti, y + ti, w - 2 * ti, h - 2 * ti, tr, fill="none", stroke=darken(trim, 0.5), stroke_width=6))
    d.add(rrect(x + ti, y + ti, w - 2 * ti, h - 2 * ti, tr, fill="none", stroke=trim, stroke_width=3.5))
    d.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.25" stroke-linecap="round"/>'
          % (top_arc(x + ti, y + ti - 0.75, w - 2 * ti, tr), GOLD_SHINE))
    if studs:
        # on the corner's diagonal, halfway across the band between the outline and the trim
        dist = ((r - ti) + (r - sw)) / 2
        o = r - dist / 2 ** 0.5
        rs = max(3.5, min(7.0, (ti - sw - 2) * 0.36))
        for sx, sy in ((x + o, y + o), (x + w - o, y + o), (x + o, y + h - o), (x + w - o, y + h - o)):
            stud(d, sx, sy, rs, key)


def stud(d, cx, cy, r, key="stud"):
    g = d.rad(key + "_stud", [(0, GOLD_SHINE), (0.45, GOLD), (1, GOLD_SH)], 0.38, 0.35, 0.7)
    d.add(el("circle", cx=cx, cy=cy, r=r, fill=g, stroke=outline_of(GOLD_SH), stroke_width=1.75))
    d.add(el("circle", cx=cx - r * 0.35, cy=cy - r * 0.35, r=r * 0.28, fill=WHITE, opacity=0.85))


def inner_shadow(d, x, y, w, h, r, key, colour="#6B4A22", strength=0.45, depth=14, dx=3, dy=5):
    """A soft shadow inside a rounded area, heavier at the top and left (light from the upper left)."""
    cl = d.clip(key + "_clip", rrect(x, y, w, h, r))
    bl = d.blur(key + "_blur", depth * 0.45)
    d.open('clip-path="%s"' % cl)
    d.add(rrect(x - depth / 2 + dx, y - depth / 2 + dy, w + depth - dx, h + depth - dy, r + depth / 2,
                fill="none", stroke=colour, stroke_width=depth * 2, stroke_opacity=strength, filter=bl))
    d.close()
