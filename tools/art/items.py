"""Pickups (gold coin, iron ingot, key, gem), the two treasure chests closed and open, and the forge's
slot backgrounds (nine-slice panels in canvas units)."""
import math

from svglib import Doc, R, circle, ellipse, f, light_of, mix, outline_of, poly, rect, rrect, shade, shadow_of, star

GOLD, GOLD_SH, GOLD_HI, GOLD_OL = '#FFD24A', '#D99A1E', '#FFF4B0', '#8A5A12'
IRON, IRON_SH, IRON_HI, IRON_OL = '#9DB2C4', '#617587', '#E4EEF6', '#2F3E4E'
WOOD, WOOD_SH, WOOD_OL = '#A86A3D', '#74452A', outline_of('#A86A3D')
GEM, GEM_SH, GEM_HI, GEM_OL = '#46B3FF', '#2E8FE0', '#BFE6FF', '#1C5E99'
RUBY = '#FF4F6D'


# ---------------------------------------------------------------- pickups

def coin_art(d, cx, cy, r, sw=3.0):
    """A gold coin: a rim, a stamped star, the shine on the upper left, the edge thickness on the lower right."""
    d.path(ellipse(cx + r * 0.08, cy + r * 0.1, r, r), GOLD_SH, stroke=GOLD_OL, sw=sw)  # edge
    face = d.radial([(0, '#FFE98A'), (0.7, GOLD), (1, '#F2B733')], cx=0.38, cy=0.34, r=0.7)
    d.path(circle(cx, cy, r), face, stroke=GOLD_OL, sw=sw)
    d.path(circle(cx, cy, r * 0.74), 'none', stroke=GOLD_SH, sw=max(1.5, r * 0.08))
    d.path(circle(cx, cy, r * 0.74), 'none', stroke=GOLD_HI, sw=max(1, r * 0.04),
           extra='transform="translate(%s %s)"' % (f(-r * 0.04), f(-r * 0.04)))
    d.path(star(cx + r * 0.03, cy + r * 0.04, r * 0.44, r * 0.19), GOLD_SH)
    d.path(star(cx, cy, r * 0.44, r * 0.19), '#FFE27A', stroke=GOLD_SH, sw=max(1, r * 0.05))
    d.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(cx - r * 0.78), f(cy - r * 0.1), f(r * 0.8), f(r * 0.8),
                                          f(cx - r * 0.1), f(cy - r * 0.78)), stroke='#FFFFFF', sw=max(1.5, r * 0.1),
           op=0.85)
    d.path(star(cx - r * 0.5, cy - r * 0.5, r * 0.22, r * 0.06, 4, 0), '#FFFFFF')


def drop_gold():
    d = Doc(50, 50)
    coin_art(d, 24, 24, 20)
    d.write('items/drop_gold.svg')


def ingot_art(d, x, y, w, h, sw=3.0):
    """An iron ingot seen from the front and a little above: top face, front face, the right end in shade."""
    inset = w * 0.16
    top_h = h * 0.34
    front = poly([(x, y + h), (x + inset * 0.4, y + top_h), (x + w - inset * 1.2, y + top_h), (x + w - inset * 0.8,
                                                                                                y + h)])
    top = poly([(x + inset * 0.4, y + top_h), (x + inset * 1.2, y), (x + w - inset * 0.2, y),
                (x + w - inset * 1.2, y + top_h)])
    side = poly([(x + w - inset * 1.2, y + top_h), (x + w - inset * 0.2, y), (x + w, y + h - top_h * 0.9),
                 (x + w - inset * 0.8, y + h)])
    d.path(front + ' ' + top + ' ' + side, IRON_OL, stroke=IRON_OL, sw=sw * 2)
    fg = d.linear([(0, '#B5C6D4'), (1, IRON)])
    d.path(front, fg)
    d.path(top, '#D6E2EC')
    d.path(side, IRON_SH)
    d.path(front + ' ' + top + ' ' + side, 'none', stroke=IRON_OL, sw=1.4, op=0.7)
    # Specular glint along the top edge and a stamp on the front.
    d.path('M%s,%s L%s,%s' % (f(x + inset * 1.5), f(y + top_h * 0.35), f(x + w * 0.55), f(y + top_h * 0.35)),
           stroke='#FFFFFF', sw=max(1.5, h * 0.07))
    d.path(rrect(x + w * 0.3, y + top_h + (h - top_h) * 0.3, w * 0.3, (h - top_h) * 0.38, 2), 'none',
           stroke=IRON_SH, sw=max(1.2, h * 0.05))
    d.path(star(x + w * 0.2, y + top_h * 0.4, h * 0.16, h * 0.04, 4, 0), '#FFFFFF')


def drop_iron():
    d = Doc(54, 54)
    ingot_art(d, 5, 14, 44, 28)
    d.write('items/drop_iron.svg')


def key_art(d, x, y, w, h, sw=3.0):
    """A golden key lying sideways: the bow on the left, the bit on the right."""
    col, sh, ol = '#F0B43C', '#C98A1E', '#7A4A0E'
    r = h * 0.36
    bx, by = x + r + sw, y + h / 2
    shaft_y0, shaft_y1 = by - h * 0.1, by + h * 0.1
    sx1 = x + w - sw
    bit = ('M%s,%s H%s V%s H%s V%s H%s V%s H%s V%s H%s Z' % (
        f(bx + r * 0.6), f(shaft_y0), f(sx1), f(shaft_y1 + h * 0.28), f(sx1 - w * 0.1), f(shaft_y1 + h * 0.12),
        f(sx1 - w * 0.17), f(shaft_y1 + h * 0.24), f(sx1 - w * 0.26), f(shaft_y1), f(bx + r * 0.6)))
    hole = circle(bx, by, r * 0.45)
    ring = circle(bx, by, r) + ' ' + hole
    body = ring + ' ' + bit
    d.path(body, ol, stroke=ol, sw=sw * 2, extra='fill-rule="evenodd"')
    d.path(ring, col, extra='fill-rule="evenodd"')
    d.path(bit, col)
    d.path(rect(bx + r * 0.6, by, w, h), sh, op=0.55, extra='clip-path="url(#keyclip)"')
    d.defs.append('<clipPath id="keyclip"><path d="%s"/></clipPath>' % bit)
    # The ring's shade on its lower right, a shine on the upper left.
    d.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(bx + r * 0.72), f(by - r * 0.4), f(r * 0.82), f(r * 0.82),
                                          f(bx - r * 0.3), f(by + r * 0.78)), stroke=sh, sw=r * 0.3)
    d.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(bx - r * 0.7), f(by + r * 0.1), f(r * 0.72), f(r * 0.72),
                                          f(bx + r * 0.1), f(by - r * 0.7)), stroke='#FFF0B0', sw=r * 0.18)
    d.path('M%s,%s H%s' % (f(bx + r * 1.1), f(shaft_y0 + h * 0.05), f(sx1 - w * 0.32)), stroke='#FFF0B0',
           sw=max(1.2, h * 0.05))
    d.path(circle(bx, by, r * 0.45), 'none', stroke=ol, sw=sw * 0.8)
    d.path(star(bx - r * 0.55, by - r * 0.6, h * 0.14, h * 0.035, 4, 0), '#FFFFFF')


def drop_key():
    d = Doc(70, 44)
    key_art(d, 2, 4, 66, 36)
    d.write('items/drop_key.svg')


def gem_art(d, cx, cy, s, col=GEM, sh=GEM_SH, hi=GEM_HI, ol=GEM_OL, sw=3.0):
    """A cut gem: crown facets on top, pavilion below, a sparkle."""
    t = cy - s * 0.62
    g = cy - s * 0.18
    b = cy + s * 0.82
    outer = poly([(cx - s, g), (cx - s * 0.55, t), (cx + s * 0.55, t), (cx + s, g), (cx, b)])
    d.path(outer, ol, stroke=ol, sw=sw * 2)
    d.path(outer, col)
    # Pavilion facets.
    d.path(poly([(cx - s, g), (cx - s * 0.35, g), (cx, b)]), light_of(col, 0.25))
    d.path(poly([(cx + s * 0.35, g), (cx + s, g), (cx, b)]), sh)
    d.path(poly([(cx - s * 0.35, g), (cx + s * 0.35, g), (cx, b)]), col)
    # Crown: the table and its sides.
    d.path(poly([(cx - s * 0.55, t), (cx + s * 0.55, t), (cx + s * 0.35, g), (cx - s * 0.35, g)]), hi)
    d.path(poly([(cx - s, g), (cx - s * 0.55, t), (cx - s * 0.35, g)]), light_of(col, 0.5))
    d.path(poly([(cx + s * 0.55, t), (cx + s, g), (cx + s * 0.35, g)]), mix(col, sh, 0.5))
    d.path('M%s,%s H%s M%s,%s L%s,%s L%s,%s M%s,%s L%s,%s L%s,%s' % (
        f(cx - s), f(g), f(cx + s), f(cx - s * 0.55), f(t), f(cx - s * 0.35), f(g), f(cx), f(b), f(cx + s * 0.55),
        f(t), f(cx + s * 0.35), f(g), f(cx), f(b)), stroke=ol, sw=max(1, sw * 0.45), op=0.6)
    d.path(poly([(cx - s * 0.4, t + s * 0.08), (cx - s * 0.1, t + s * 0.08), (cx - s * 0.3, g - s * 0.06)]), '#FFFFFF',
           op=0.9)
    d.path(star(cx + s * 0.55, t + s * 0.02, s * 0.34, s * 0.08, 4, 0), '#FFFFFF')


def drop_gem():
    d = Doc(54, 54)
    gem_art(d, 27, 28, 22)
    d.write('items/drop_gem.svg')


# ---------------------------------------------------------------- chests

def chest(name, closed, rich):
    """Closed: 170 x 130; open: 170 x 150. The body sits at the same place relative to the centre in both,
    so the open picture can replace the closed one without a jump."""
    w = 170
    h = 130 if closed else 150
    d = Doc(w, h)
    base = 122 if closed else 132  # the bottom of the body
    body_top = base - 62
    if rich:
        mat, mat_sh, mat_hi, mat_ol = GOLD, GOLD_SH, GOLD_HI, GOLD_OL
        band, band_sh, band_ol = '#C9801A', '#9A5E10', '#5A3406'
    else:
        mat, mat_sh, mat_hi, mat_ol = WOOD, WOOD_SH, light_of(WOOD, 0.35), WOOD_OL
        band, band_sh, band_ol = IRON, IRON_SH, IRON_OL
    sh = d.radial([(0, '#000000', 0.3), (1, '#000000', 0)])
    d.path(ellipse(86, base + 1, 78, 8), sh)
    x0, x1 = 16, 154
    if not closed:
        # The open lid stands behind, leaning back: its inside faces us.
        lid_in = poly([(x0 + 8, body_top - 50), (x1 - 8, body_top - 50), (x1 + 2, body_top + 2),
                       (x0 - 2, body_top + 2)])
        d.path(lid_in, mat_ol, stroke=mat_ol, sw=7)
        ig = d.linear([(0, shade(mat_sh, 0.8)), (1, shade(mat_sh, 0.55))])
        d.path(lid_in, ig)
        d.path('M%s,%s H%s' % (f(x0 + 8), f(body_top - 44), f(x1 - 8)), stroke=band, sw=7)
        for bx in (x0 + 24, x1 - 24):
            d.path('M%s,%s L%s,%s' % (f(bx + (4 if bx < 85 else -4)), f(body_top - 50), f(bx), f(body_top)),
                   stroke=band_sh, sw=9)
        # Light pouring out.
        glow = d.radial([(0, '#FFF6C8', 0.95), (0.5, '#FFE07A', 0.45), (1, '#FFD24A', 0)])
        d.path(ellipse(85, body_top - 6, 80, 56), glow)
        rays = []
        for k in range(7):
            a = math.radians(-150 + k * 20)
            rays.append(poly([(85, body_top + 4), (85 + 90 * math.cos(a - 0.06), body_top + 4 + 90 * math.sin(a - 0.06)),
                              (85 + 90 * math.cos(a + 0.06), body_top + 4 + 90 * math.sin(a + 0.06))]))
        rg = d.radial([(0, '#FFFBE0', 0.8), (1, '#FFFBE0', 0)], cx=0.5, cy=1.0, r=1.0)
        d.path(' '.join(rays), rg)
    # The body.
    body = rrect(x0, body_top, x1 - x0, base - body_top, 6)
    bg = d.linear([(0, mat), (1, mix(mat, mat_sh, 0.35))])
    d.solid(body, mat, shadow_d=rect(x1 - 40, body_top - 2, 60, 80), shadow=mat_sh, outline=mat_ol, sw=3.5)
    if not rich:
        for k in range(3):
            yy = body_top + 18 + k * 16
            d.path('M%s,%s H%s' % (f(x0 + 4), f(yy), f(x1 - 4)), stroke=WOOD_SH, sw=1.8, op=0.7)
    else:
        for gx in (x0 + 40, x1 - 40):
            d.path(circle(gx, body_top + 34, 6), RUBY, stroke='#8A1E32', sw=1.8)
            d.path(circle(gx - 2, body_top + 32, 2), '#FFFFFF')
            d.path(circle(gx, body_top + 34, 9), 'none', stroke=GOLD_OL, sw=1.6)
    if not closed:
        # The dark opening and what is inside.
        mouth = rrect(x0 + 4, body_top - 8, x1 - x0 - 8, 16, 6)
        d.path(mouth, shade(mat_sh, 0.45), stroke=mat_ol, sw=2.5)
        if rich:
            for k in range(11):
                cx_ = x0 + 16 + k * 11.5 + (3 if k % 2 else 0)
                cy_ = body_top - 6 - (8 if 2 < k < 8 else 2) - (4 if k % 3 == 0 else 0)
                d.path(ellipse(cx_, cy_, 9, 6), GOLD, stroke=GOLD_OL, sw=1.8)
                d.path(ellipse(cx_ - 2, cy_ - 2, 4, 2), GOLD_HI)
            gem_art(d, 96, body_top - 24, 9, RUBY, '#C02A48', '#FFC2CE', '#6A1226', sw=2)
            gem_art(d, 62, body_top - 18, 7, GEM, GEM_SH, GEM_HI, GEM_OL, sw=2)
        else:
            # A sword hilt and a shield rim peek out.
            d.path('M%s,%s L%s,%s' % (f(70), f(body_top - 2), f(58), f(body_top - 40)), stroke='#2F3440', sw=8)
            d.path('M%s,%s L%s,%s' % (f(70), f(body_top - 2), f(58), f(body_top - 40)), stroke='#DDE7F0', sw=4.5)
            d.path('M%s,%s L%s,%s' % (f(50), f(body_top - 30), f(72), f(body_top - 38)), stroke=GOLD_OL, sw=7)
            d.path('M%s,%s L%s,%s' % (f(50), f(body_top - 30), f(72), f(body_top - 38)), stroke=GOLD, sw=4)
            d.path('M%s,%s A26,26 0 0 1 %s,%s Z' % (f(90), f(body_top - 2), f(142), f(body_top - 2)), '#C0392B',
                   stroke='#5A1A14', sw=2.6)
            d.path('M%s,%s V%s' % (f(116), f(body_top - 26), f(body_top - 2)), stroke=GOLD, sw=4)
            d.path('M%s,%s A6,6 0 0 1 %s,%s Z' % (f(110), f(body_top - 4), f(122), f(body_top - 4)), GOLD,
                   stroke=GOLD_OL, sw=1.5)
        d.path(mouth, 'none', stroke=mat_ol, sw=2.5)
    # Bands over the body (and the lid when closed).
    top = body_top - 50 if closed else body_top
    if closed:
        lid = ('M%s,%s V%s Q%s,%s %s,%s Q%s,%s %s,%s V%s Z' % (
            f(x0 - 4), f(body_top + 6), f(body_top - 30), f(x0 - 2), f(body_top - 52), f(85), f(body_top - 54),
            f(x1 + 2), f(body_top - 52), f(x1 + 4), f(body_top - 30), f(body_top + 6)))
        d.solid(lid, mat, shadow_d=rect(x1 - 40, body_top - 60, 60, 70), shadow=mat_sh,
                light_d='M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (
                    f(x0 + 4), f(body_top - 30), f(x0 + 6), f(body_top - 46), f(85), f(body_top - 47), f(85),
                    f(body_top - 40), f(x0 + 14), f(body_top - 38), f(x0 + 10), f(body_top - 22)),
                light=mat_hi, outline=mat_ol, sw=3.5, light_op=0.8)
        if not rich:
            for k in range(2):
                yy = body_top - 30 + k * 16
                d.path('M%s,%s H%s' % (f(x0 + 2), f(yy), f(x1 - 2)), stroke=WOOD_SH, sw=1.8, op=0.7)
        # The rim band between lid and body.
        d.solid(rrect(x0 - 6, body_top - 2, x1 - x0 + 12, 12, 3), band, shadow_d=rect(x1 - 30, body_top - 6, 50, 20),
                shadow=band_sh, light_d=rect(x0 - 6, body_top - 2, x1 - x0 + 12, 3), light=light_of(band, 0.5),
                outline=band_ol, sw=3)
    else:
        d.solid(rrect(x0 - 4, body_top + 2, x1 - x0 + 8, 10, 3), band, shadow_d=rect(x1 - 30, body_top - 2, 50, 18),
                shadow=band_sh, outline=band_ol, sw=3)
    for bx in (x0 + 22, x1 - 22):
        strap = rect(bx - 7, top + (0 if not closed else -2), 14, base - top + (0 if not closed else 2))
        if closed:
            strap = ('M%s,%s V%s H%s V%s Q%s,%s %s,%s Z' % (
                f(bx - 7), f(base), f(body_top - 44 + (4 if bx < 85 else 4)), f(bx + 7),
                f(base), f(bx), f(base), f(bx - 7), f(base)))
            strap = rect(bx - 7, body_top - 47, 14, base - body_top + 47)
        d.solid(strap, band, shadow_d=rect(bx + 2, top - 60, 10, 200), shadow=band_sh,
                light_d=rect(bx - 6, top - 60, 3, 200), light=light_of(band, 0.5), outline=band_ol, sw=2.8)
        for ry in ((body_top - 36, body_top - 12, body_top + 22, base - 12) if closed else (body_top + 22, base - 12)):
            d.path(circle(bx, ry, 2.8), light_of(band, 0.3), stroke=band_ol, sw=1.2)
    # Corner caps.
    for (cx_, cy_) in ((x0 + 2, base - 4), (x1 - 2, base - 4)):
        d.path(rrect(cx_ - 8, cy_ - 12, 16, 16, 3), band_sh, stroke=band_ol, sw=2.4)
    # The lock plate.
    lx, ly = 85, body_top + (4 if closed else 14)
    plate = rrect(lx - 15, ly - (4 if closed else 0), 30, 32 if closed else 26, 6)
    lock_col, lock_sh = (GOLD, GOLD_SH) if not rich else ('#FFF0B0', GOLD)
    d.solid(plate, lock_col, shadow_d=rect(lx + 3, ly - 10, 20, 50), shadow=lock_sh, outline=GOLD_OL, sw=2.8)
    if closed:
        d.path(circle(lx, ly + 10, 4) + ' ' + poly([(lx - 2.5, ly + 12), (lx + 2.5, ly + 12), (lx + 3.5, ly + 20),
                                                     (lx - 3.5, ly + 20)]), '#3A2410')
        if rich:
            d.path(circle(lx, ly - 12, 7), RUBY, stroke='#6A1226', sw=2)
            d.path(circle(lx - 2, ly - 14, 2.2), '#FFFFFF')
    else:
        d.path(circle(lx, ly + 12, 4) + ' ' + poly([(lx - 2.5, ly + 14), (lx + 2.5, ly + 14), (lx + 3.5, ly + 21),
                                                     (lx - 3.5, ly + 21)]), '#3A2410')
        for (sx, sy, r) in ((36, 22, 6), (132, 16, 7), (104, 6, 4.5), (22, 52, 4)):
            d.path(star(sx, sy, r * 1.6, r * 0.4, 4, 0), '#FFFFFF')
    d.path(star(x0 + 12, body_top + 14, 5, 1.3, 4, 0), '#FFFFFF', op=0.9)
    d.write('items/%s.svg' % name)


# ---------------------------------------------------------------- forge slot backgrounds

def forge_bg(name, state):
    """A framed slot of the forge (900 x 420, nine-slice): dark wood with a gold trim around a recessed
    field whose colour tells the state: empty, selected, forging (embers), finished (green)."""
    w, h = 900, 420
    c = 56
    d = Doc(w, h, raster=1, slice_=(c, c, c, c))
    frame, frame_sh, frame_ol = '#5A3A22', '#3E2616', '#24140A'
    trim, trim_sh = '#E8B64C', '#B07A22'
    field = {'empty': ('#4A3A2A', '#2E2418'), 'selected': ('#8A6A34', '#5E4420'),
             'forging': ('#C45A1E', '#6A2410'), 'finished': ('#3C8A3C', '#1E5424')}[state]
    d.path(rrect(4, 8, w - 8, h - 10, 30), '#000000', op=0.3)
    fg = d.linear([(0, '#6E4A2C'), (0.5, frame), (1, frame_sh)])
    d.path(rrect(2, 2, w - 4, h - 8, 30), fg, stroke=frame_ol, sw=4)
    d.path('M32,6 H%s' % f(w - 32), stroke='#8A6240', sw=2, op=0.8)
    # The field, recessed: a dark inner shadow along its top and left.
    fx, fy, fw, fh = 22, 20, w - 44, h - 46
    if state == 'forging':
        g = d.linear([(0, field[1]), (0.6, mix(field[0], field[1], 0.3)), (1, '#FF9A3A')])
    elif state == 'finished':
        g = d.linear([(0, '#4FA84A'), (1, field[1])])
    else:
        g = d.linear([(0, field[0]), (1, field[1])])
    inner = rrect(fx, fy, fw, fh, 20)
    d.path(inner, g, stroke=frame_ol, sw=3)
    cid = d.clip(inner)
    d.add('<g clip-path="%s"><path d="%s" fill="none" stroke="#000000" stroke-width="14" opacity="0.3" '
          'transform="translate(5 6)"/></g>' % (cid, inner))
    if state == 'selected':
        d.path(rrect(fx + 6, fy + 6, fw - 12, fh - 12, 15), 'none', stroke='#FFE07A', sw=4, op=0.9)
    if state == 'finished':
        d.path(rrect(fx + 6, fy + 6, fw - 12, fh - 12, 15), 'none', stroke='#9BE06B', sw=3, op=0.8)
    # Gold trim around the frame and studs in the corners (the corners keep their size).
    d.path(rrect(11, 10, w - 22, h - 24, 25), 'none', stroke=trim_sh, sw=5)
    d.path(rrect(11, 10, w - 22, h - 24, 25), 'none', stroke=trim, sw=2.6)
    for (sx, sy) in ((24, 22), (w - 24, 22), (24, h - 34), (w - 24, h - 34)):
        d.path(circle(sx, sy, 8), trim, stroke=trim_sh, sw=2.4)
        d.path(circle(sx - 2, sy - 2, 2.6), '#FFF0B0')
    d.write('ui/%s.svg' % name)


def main():
    drop_gold()
    drop_iron()
    drop_key()
    drop_gem()
    chest('chest_weapon_closed', True, False)
    chest('chest_weapon_open', False, False)
    chest('chest_gold_closed', True, True)
    chest('chest_gold_open', False, True)
    for n in ('empty', 'selected', 'forging', 'finished'):
        forge_bg('forge_bg_' + n, n)


if __name__ == '__main__':
    main()
