#!/usr/bin/env python3
"""Writes the pets: their rigs (data/art/characters/pet_*), their icons pet_1..pet_4 and the pet skill buttons.

Run by hand after changing a look: `python3 tools/art/pets.py` (from the repository root).

Pudy (pet_pudy) is a round pink healer; her upgraded look (heal_lv) has a halo, angel wings and a bloom. Nero
(pet_nero) is a small blue-black lightning cat on four legs; his upgraded look (cat_lv) wears a crown and sparks.
The dragon (pet_dragon) and Sin (pet_sin) fly: they have wings and no legs, so they hover. Every skin file is
complete. The figures face right, like the people.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Layer, capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of, \
    smooth_closed, smooth_open  # noqa: E402
import rigkit as rk  # noqa: E402

WRITER = 'pets.py'


# ---------------------------------------------------------------- Pudy

PUDY = dict(W=230, H=210, origin=(125, 192))


def pudy_parts(up):
    ox, oy = PUDY['origin']
    pink = '#FF9EC4' if not up else '#FF8FBE'
    belly = '#FFE3EE'
    cx, cy = ox, oy - 50          # the body's centre
    out = []
    out.append(('shadow', rk.shadow_part(ox, oy, 36, 7), (ox, oy), {}))
    if up:
        for back in (True,):
            L = Layer('pwb')
            rk.feather_wing(L, (cx - 14, cy - 22), 60, 1.1, '#F4F4FA', back=True, tip_c='#FFC8DC', out='#8A7E9A')
            out.append(('wing_back', L, (cx - 14, cy - 22), {}))
    # body: a round puff, a little flattened at the bottom, with stubby feet and arms
    L = Layer('pbo')
    for fx in (-16, 14):
        L.shape(ellipse_d(cx + fx, oy - 6, 13, 8), shadow_of(pink, 0.12), sw=3)
    body = smooth_closed([(cx - 44, cy + 8), (cx - 40, cy - 22), (cx - 18, cy - 42), (cx + 8, cy - 45), (cx + 34, cy - 32), (cx + 46, cy - 4),
                          (cx + 42, cy + 26), (cx + 24, cy + 42), (cx - 4, cy + 45), (cx - 30, cy + 38)], 0.9)
    L.shape(body, pink, style='skin', sw=3.5)
    L.clipped(body, lambda C: C.fill(ellipse_d(cx + 10, cy + 22, 30, 24), belly, 0.9))
    L.shape(body, 'none', outline=outline_of(pink), sw=3.5)
    # a soft sheen, lit from the upper left
    L.fill(ellipse_d(cx - 20, cy - 26, 12, 7, -30), '#FFFFFF', 0.55)
    L.fill(circle_d(cx - 30, cy - 14, 3), '#FFFFFF', 0.6)
    # face, turned right
    rk.eye(L, cx + 10, cy - 8, 8.5, 11.5, '#C2366E')
    rk.eye(L, cx + 32, cy - 9, 6.2, 10.5, '#C2366E', near=False)
    L.fill(ellipse_d(cx + 4, cy + 10, 7, 4), '#FF5E96', 0.45)
    L.fill(ellipse_d(cx + 38, cy + 8, 4.5, 3.5), '#FF5E96', 0.4)
    L.line('M%s q3,4 6,0 q3,4 6,0' % pts((cx + 15, cy + 10)), '#8A2A4A', 2.2)
    # little arms
    for ax, ay, rot in ((cx - 40, cy + 8, 30), (cx + 42, cy + 12, -30)):
        L.shape(ellipse_d(ax, ay, 8, 11, rot), mix(pink, shadow_of(pink, 0.1), 0.4), sw=3)
    # the tuft on top: a healing sprout, or a bloom when upgraded
    tx, ty = cx - 2, cy - 44
    L.line('M%s Q%s %s' % (pts((tx, ty + 2)), pts((tx - 2, ty - 10)), pts((tx + 2, ty - 18))), '#2E6A2A', 6)
    L.line('M%s Q%s %s' % (pts((tx, ty + 2)), pts((tx - 2, ty - 10)), pts((tx + 2, ty - 18))), '#5DBB4A', 3.2)
    for side in (-1, 1):
        lf = smooth_closed([(tx + 2, ty - 16), (tx + side * 12, ty - 26), (tx + side * 22, ty - 22), (tx + side * 14, ty - 13)], 0.8)
        L.shape(lf, '#6CC452', sw=2.6)
        L.line('M%s L%s' % (pts((tx + 2, ty - 16)), pts((tx + side * 16, ty - 21))), '#3E8C3A', 1.4)
    if up:
        fx, fy = tx + 2, ty - 22
        for k in range(5):
            a = math.radians(-90 + k * 72)
            L.shape(circle_d(fx + math.cos(a) * 7, fy + math.sin(a) * 7, 6), '#FFFFFF', sw=2)
        L.shape(circle_d(fx, fy, 5), '#FFD24A', sw=1.8)
        # a golden heart pendant
        L.line('M%s Q%s %s' % (pts((cx - 2, cy + 16)), pts((cx + 14, cy + 26)), pts((cx + 34, cy + 14))), '#D99A1E', 1.8)
        L.shape(rk.heart_d(cx + 18, cy + 27, 8), '#FFD24A', style='metal', sw=2.4)
        L.fill(rk.heart_d(cx + 18, cy + 27.5, 4.2), '#FF4F6D')
        L.shine(cx + 15, cy + 23, 1.8, 1.2, 0, 0.9)
    out.append(('body', L, (cx, oy - 4), {}))
    if up:
        L = Layer('pwf')
        rk.feather_wing(L, (cx - 30, cy - 6), 70, 0.85, '#F4F4FA', tip_c='#FFC8DC', out='#8A7E9A')
        out.append(('wing_front', L, (cx - 30, cy - 6), {}))
        L = Layer('pha')
        hx, hy = cx - 2, cy - 82
        rk.glow(L, hx, hy, 34, 14, '#FFE98A', 0.6)
        L.add('<path d="%s" fill="none" stroke="%s" stroke-width="9"/>' % (ellipse_d(hx, hy, 24, 7), '#B8861E'))
        L.add('<path d="%s" fill="none" stroke="%s" stroke-width="5.5"/>' % (ellipse_d(hx, hy, 24, 7), '#FFD24A'))
        L.add('<path d="M%s A24,7 0 0 1 %s" fill="none" stroke="#FFF4B0" stroke-width="2" stroke-linecap="round"/>' % (
            pts((hx - 22, hy - 2)), pts((hx + 4, hy - 7))))
        rk.sparkle(L, hx + 30, hy - 10, 6, '#FFF4B0')
        rk.sparkle(L, cx + 52, cy - 30, 5, '#FFFFFF')
        out.append(('halo', L, (hx, hy), {'data-parent': 'body'}))
    return out


# ---------------------------------------------------------------- Nero

NERO = dict(W=230, H=200, origin=(112, 182))


def nero_parts(up):
    ox, oy = NERO['origin']
    fur = '#2C2F63' if not up else '#33367A'
    fur_sh = shadow_of(fur, 0.2)
    belly = '#5A62A8'
    stripe = '#FFD24A' if not up else '#7CF7FF'
    eye_c = '#FFD24A'
    bx, by = ox - 4, oy - 48     # body centre
    hip_f, hip_h = (bx + 26, by + 6), (bx - 24, by + 4)
    out = [('shadow', rk.shadow_part(ox, oy, 58, 8), (ox, oy), {})]

    def leg(root, near, name):
        L = Layer('nl' + name)
        rx, ry = root
        c = fur if near else mix(fur_sh, fur, 0.2)
        L.shape(capsule(rx, ry, 11, rx + 2, oy - 9, 6.5), c, sw=3.2)
        L.shape(smooth_closed([(rx - 7, oy - 9), (rx + 6, oy - 13), (rx + 15, oy - 7), (rx + 14, oy), (rx - 7, oy)], 0.7), light_of(c, 0.15) if near else c, sw=3)
        if near:
            for k in (3, 8):
                L.line('M%s l0,-4' % pts((rx + k, oy - 1)), outline_of(c), 1.4)
        return L
    out.append(('hind_leg_far', leg((hip_h[0] + 10, hip_h[1]), False, 'hf'), (hip_h[0] + 10, hip_h[1]), {}))
    out.append(('fore_leg_far', leg((hip_f[0] + 10, hip_f[1]), False, 'ff'), (hip_f[0] + 10, hip_f[1]), {}))
    # tail: a zigzag bolt of a tail, curling up behind
    L = Layer('nta')
    tr = (bx - 34, by - 2)
    tail = [(tr[0] + 4, tr[1] - 6), (tr[0] - 20, tr[1] - 22), (tr[0] - 10, tr[1] - 34), (tr[0] - 34, tr[1] - 58), (tr[0] - 20, tr[1] - 60),
            (tr[0] + 2, tr[1] - 36), (tr[0] - 8, tr[1] - 26), (tr[0] + 8, tr[1] + 6)]
    td = poly_d(tail)
    L.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3.2" stroke-linejoin="round"/>' % (td, fur, outline_of(fur)))
    tip = poly_d([(tr[0] - 34, tr[1] - 58), (tr[0] - 20, tr[1] - 60), (tr[0] - 24, tr[1] - 48), (tr[0] - 30, tr[1] - 50)])
    L.shape(tip, stripe, style='flat', sw=2)
    if up:
        rk.glow(L, tr[0] - 26, tr[1] - 56, 18, 18, '#7CF7FF', 0.6)
        rk.sparkle(L, tr[0] - 40, tr[1] - 66, 6, '#FFFFFF')
    out.append(('tail', L, tr, {}))
    # body
    L = Layer('nbo')
    bd = smooth_closed([(bx - 40, by - 4), (bx - 30, by - 22), (bx, by - 26), (bx + 30, by - 22), (bx + 42, by - 6), (bx + 36, by + 16),
                        (bx, by + 22), (bx - 34, by + 18)], 0.9)
    L.shape(bd, fur, style='cel', sw=3.5)
    L.clipped(bd, lambda C: [C.fill(ellipse_d(bx + 8, by + 18, 32, 10), belly, 0.9),
                             C.fill(poly_d([(bx - 8, by - 30), (bx + 2, by - 30), (bx - 6, by - 12)]), stripe, 0.95),
                             C.fill(poly_d([(bx - 24, by - 28), (bx - 16, by - 28), (bx - 22, by - 14)]), stripe, 0.95)])
    L.shape(bd, 'none', outline=outline_of(fur), sw=3.5)
    L.fill(ellipse_d(bx - 12, by - 16, 14, 4, -8), light_of(fur, 0.45), 0.6)
    if up:
        for x, y in ((bx - 6, by - 38), (bx + 30, by - 34), (bx - 44, by - 26)):
            L.shape(rk.bolt_d(x, y, 16), '#7CF7FF', style='flat', sw=1.8, outline='#2A6A9A')
    # a blue scarf with a bell
    L.shape(smooth_closed([(bx + 26, by - 22), (bx + 40, by - 26), (bx + 44, by - 12), (bx + 30, by - 10)], 0.6), '#46B3FF', sw=2.6)
    L.shape(circle_d(bx + 40, by - 6, 5), '#FFD24A', style='metal', sw=2)
    L.fill(circle_d(bx + 40, by - 4, 1.4), '#6A4A10')
    out.append(('body', L, (bx, by), {}))
    out.append(('hind_leg', leg(hip_h, True, 'hn'), hip_h, {}))
    out.append(('fore_leg', leg(hip_f, True, 'fn'), hip_f, {}))
    # head: big and round, ears up, eyes yellow with slit pupils, a bolt on the brow
    L = Layer('nhd')
    hx, hy = bx + 48, by - 40
    for ex, lean, near in ((hx - 18, -6, False), (hx + 12, 6, True)):
        c = fur if near else fur_sh
        ed = poly_d([(ex - 12, hy - 20), (ex + lean, hy - 50), (ex + 14, hy - 18)])
        L.shape(ed, c, style='cel', sw=3.2)
        L.fill(poly_d([(ex - 6, hy - 22), (ex + lean * 0.8, hy - 42), (ex + 8, hy - 21)]), '#8A6AB8', 0.9)
    hd = smooth_closed([(hx - 34, hy + 2), (hx - 28, hy - 22), (hx - 4, hy - 32), (hx + 22, hy - 28), (hx + 36, hy - 8), (hx + 36, hy + 14),
                        (hx + 18, hy + 28), (hx - 8, hy + 30), (hx - 28, hy + 20)], 0.9)
    L.shape(hd, fur, style='cel', sw=3.5)
    L.clipped(hd, lambda C: C.fill(ellipse_d(hx + 16, hy + 18, 20, 13), belly, 0.85))
    L.shape(hd, 'none', outline=outline_of(fur), sw=3.5)
    L.fill(ellipse_d(hx - 14, hy - 20, 10, 5, -25), light_of(fur, 0.5), 0.55)
    L.shape(rk.bolt_d(hx - 2, hy - 18, 16), stripe, style='flat', sw=1.8, outline=outline_of(stripe))
    rk.eye(L, hx + 6, hy + 2, 8, 10, eye_c, slit=True, lid='#12142E')
    rk.eye(L, hx + 27, hy + 1, 6, 9, eye_c, near=False, slit=True, lid='#12142E')
    L.fill(poly_d([(hx + 33, hy + 12), (hx + 39, hy + 12), (hx + 36, hy + 16)]), '#FF8FB2')
    L.line('M%s q-3,5 -7,3 M%s q3,5 7,3' % (pts((hx + 36, hy + 16)), pts((hx + 36, hy + 16))), '#12142E', 1.8)
    for k in (-1, 1):
        L.line('M%s l%s,%s' % (pts((hx + 30, hy + 16 + k * 3)), fmt(16), fmt(k * 4)), light_of(fur, 0.6), 1.4, 0.8)
    if up:
        rk.crown(L, hx - 2, hy - 28, 26, 20)
        rk.sparkle(L, hx + 40, hy - 34, 7, '#7CF7FF')
        rk.sparkle(L, hx - 40, hy - 30, 5, '#FFFFFF')
    out.append(('head', L, (hx - 18, hy + 20), {}))
    if up:
        L = Layer('nsp')
        rk.glow(L, bx + 10, by - 10, 90, 56, '#7CF7FF', 0.25)
        for x, y, h in ((bx - 60, by - 40, 22), (bx + 90, by - 70, 18), (bx - 30, by + 34, 14), (bx + 70, by + 20, 16)):
            L.shape(rk.bolt_d(x, y, h), '#BFFBFF', style='flat', sw=1.8, outline='#2A8ACA')
        out.insert(1, ('sparks', L, (bx, by), {'data-parent': 'body'}))
    return out


# ---------------------------------------------------------------- the dragon

# The flyers are shown smaller than they are drawn (viewBox units per rig unit), so that the pets fly
# over the party under the battle's HUD.
DRAGON = dict(W=280, H=250, origin=(150, 232), units=270)


def dragon_parts():
    ox, oy = DRAGON['origin']
    red = '#D8363A'
    belly = '#FFD98A'
    bx, by = ox - 6, oy - 96          # it hovers: the body floats above the ground
    out = [('shadow', rk.shadow_part(ox, oy, 44, 8), (ox, oy), {})]
    L = Layer('dwb')
    rk.bat_wing(L, (bx + 4, by - 30), 86, 1.15, red, '#FF8A5A', back=True)
    out.append(('wing_back', L, (bx + 4, by - 30), {}))
    # tail with a spade tip
    L = Layer('dta')
    tr = (bx - 30, by + 18)
    td = smooth_closed([(tr[0] + 6, tr[1] - 12), (tr[0] - 24, tr[1] + 4), (tr[0] - 48, tr[1] + 26), (tr[0] - 70, tr[1] + 30),
                        (tr[0] - 48, tr[1] + 16), (tr[0] - 24, tr[1] - 4), (tr[0] + 4, tr[1] + 12)], 0.8)
    L.shape(td, red, sw=3.4)
    sp = poly_d([(tr[0] - 66, tr[1] + 30), (tr[0] - 86, tr[1] + 14), (tr[0] - 92, tr[1] + 38), (tr[0] - 70, tr[1] + 44)])
    L.shape(sp, '#FF9F2E', style='cel', sw=3)
    for k in range(3):
        x = tr[0] - 12 - k * 16
        L.shape(poly_d([(x, tr[1] - 4 + k * 7), (x - 5, tr[1] - 14 + k * 8), (x - 10, tr[1] - 2 + k * 8)]), '#FF9F2E', sw=2)
    out.append(('tail', L, tr, {}))
    # body: a round chubby torso, belly plates, tucked legs and little arms
    L = Layer('dbo')
    for lx in (-12, 14):
        L.shape(smooth_closed([(bx + lx - 10, by + 26), (bx + lx + 10, by + 24), (bx + lx + 16, by + 40), (bx + lx - 6, by + 42)], 0.7),
                shadow_of(red, 0.08), sw=3)
        for k in (0, 6, 12):
            L.shape(poly_d([(bx + lx - 4 + k, by + 41), (bx + lx - 2 + k, by + 47), (bx + lx + k, by + 41)]), '#FFF4DC', sw=1.4)
    bd = smooth_closed([(bx - 34, by - 6), (bx - 24, by - 30), (bx + 4, by - 38), (bx + 30, by - 26), (bx + 38, by), (bx + 28, by + 28),
                        (bx, by + 36), (bx - 28, by + 26)], 0.9)
    L.shape(bd, red, style='cel', sw=3.5)
    bel = smooth_closed([(bx + 2, by - 22), (bx + 28, by - 12), (bx + 32, by + 10), (bx + 18, by + 30), (bx - 4, by + 32), (bx - 8, by + 4)], 0.8)
    L.shape(bel, belly, style='cel', sw=2.4)
    for k in range(4):
        L.line('M%s q12,4 22,-2' % pts((bx - 4 + k * 2, by - 12 + k * 10)), shadow_of(belly, 0.25), 1.6)
    L.fill(ellipse_d(bx - 16, by - 22, 10, 5, -30), '#FFFFFF', 0.5)
    L.shape(ellipse_d(bx + 34, by + 4, 7, 10, -20), red, sw=3)
    out.append(('body', L, (bx, by + 30), {}))
    # head: a big round snout to the right, horns back, a fin crest
    L = Layer('dhd')
    hx, hy = bx + 34, by - 52
    for k, (x, y) in enumerate(((hx - 30, hy - 6), (hx - 26, hy - 22), (hx - 14, hy - 32))):
        L.shape(poly_d([(x + 4, y + 6), (x - 14, y - 6 + k * 2), (x + 2, y - 6)]), '#FF9F2E', sw=2.4)
    for hxo, near in ((-10, False), (4, True)):
        c = '#FFF4DC' if near else '#E8D8B8'
        L.shape(smooth_closed([(hx + hxo - 6, hy - 26), (hx + hxo - 20, hy - 46), (hx + hxo - 34, hy - 54), (hx + hxo - 18, hy - 40), (hx + hxo + 2, hy - 26)], 0.7),
                c, sw=2.6)
    hd = smooth_closed([(hx - 30, hy + 6), (hx - 26, hy - 20), (hx - 4, hy - 32), (hx + 22, hy - 26), (hx + 34, hy - 10), (hx + 52, hy - 2),
                        (hx + 56, hy + 12), (hx + 46, hy + 24), (hx + 18, hy + 30), (hx - 14, hy + 28)], 0.85)
    L.shape(hd, red, style='cel', sw=3.5)
    L.clipped(hd, lambda C: C.fill(smooth_closed([(hx + 6, hy + 18), (hx + 30, hy + 12), (hx + 56, hy + 14), (hx + 46, hy + 34), (hx + 10, hy + 36)], 0.7),
                                   belly))
    L.shape(hd, 'none', outline=outline_of(red), sw=3.5)
    L.fill(ellipse_d(hx - 10, hy - 20, 11, 5, -25), '#FFFFFF', 0.5)
    rk.eye(L, hx + 8, hy - 4, 8, 10, '#3BA86A')
    rk.eye(L, hx + 28, hy - 6, 5.5, 8.5, '#3BA86A', near=False)
    L.fill(ellipse_d(hx + 48, hy + 4, 2.5, 2), '#6A1010')
    L.line('M%s Q%s %s' % (pts((hx + 26, hy + 20)), pts((hx + 40, hy + 24)), pts((hx + 52, hy + 16))), '#6A1010', 2.2)
    L.shape(poly_d([(hx + 40, hy + 21), (hx + 43, hy + 27), (hx + 46, hy + 20)]), '#FFFFFF', sw=1.4)
    L.fill(ellipse_d(hx + 2, hy + 12, 6, 3.5), '#FF8A8A', 0.4)
    out.append(('head', L, (hx - 16, hy + 24), {}))
    L = Layer('dwf')
    rk.bat_wing(L, (bx - 6, by - 18), 100, 0.9, red, '#FF8A5A')
    out.append(('wing_front', L, (bx - 6, by - 18), {}))
    return out


# ---------------------------------------------------------------- Sin

SIN = dict(W=300, H=290, origin=(156, 272), units=270)


def sin_parts(scale=1.0, prefix='s'):
    """Sin, a dark winged spirit: a hooded wisp with horns and glowing eyes, ragged wings, a smoky tail."""
    ox, oy = SIN['origin']
    dark = '#3A1C52'
    glow_c = '#D86BFF'
    bx, by = ox, oy - 112
    out = [('shadow', rk.shadow_part(ox, oy, 40, 8, prefix + 'sh'), (ox, oy), {})]
    L = Layer(prefix + 'au')
    rk.glow(L, bx - 6, by - 20, 96, 96, '#B46BFF', 0.35)
    out.append(('aura', L, (bx, by), {'data-parent': 'body'}))
    L = Layer(prefix + 'wb')
    rk.bat_wing(L, (bx + 2, by - 34), 94, 1.18, '#2A1438', '#6A2A8A', back=True, fingers=4)
    out.append(('wing_back', L, (bx + 2, by - 34), {}))
    # the smoky tail below the body
    L = Layer(prefix + 'ta')
    tr = (bx - 4, by + 34)
    td = smooth_closed([(tr[0] - 26, tr[1] - 10), (tr[0] - 24, tr[1] + 24), (tr[0] - 40, tr[1] + 52), (tr[0] - 66, tr[1] + 62), (tr[0] - 40, tr[1] + 70),
                        (tr[0] - 14, tr[1] + 54), (tr[0] + 8, tr[1] + 28), (tr[0] + 24, tr[1] - 6)], 0.85)
    L.shape(td, '#2E1642', style='vert', sw=3.2)
    L.fill(smooth_closed([(tr[0] - 40, tr[1] + 56), (tr[0] - 62, tr[1] + 63), (tr[0] - 40, tr[1] + 66)], 0.8), glow_c, 0.6)
    out.append(('tail', L, tr, {}))
    # body: a teardrop of shadow with a ragged hem and a glowing heart-gem
    L = Layer(prefix + 'bo')
    bd = smooth_closed([(bx - 40, by + 4), (bx - 36, by - 30), (bx - 10, by - 52), (bx + 20, by - 50), (bx + 40, by - 26), (bx + 42, by + 6),
                        (bx + 30, by + 30), (bx + 18, by + 42), (bx + 6, by + 32), (bx - 6, by + 46), (bx - 16, by + 34), (bx - 30, by + 40),
                        (bx - 34, by + 24)], 0.8)
    L.shape(bd, dark, style='cel', sw=3.5)
    L.fill(ellipse_d(bx - 18, by - 30, 12, 6, -30), '#8A6AB8', 0.5)
    rk.glow(L, bx + 12, by + 10, 18, 18, glow_c, 0.8)
    L.shape(poly_d([(bx + 12, by + 1), (bx + 19, by + 10), (bx + 12, by + 20), (bx + 5, by + 10)]), '#F0A8FF', sw=2, outline='#6A1A8A')
    L.shine(bx + 10, by + 6, 1.8, 1.2, 0, 0.9)
    for ax, ay, rot in ((bx - 38, by + 4, 20), (bx + 40, by + 6, -30)):
        L.shape(ellipse_d(ax, ay, 8, 12, rot), '#2E1642', sw=3)
    out.append(('body', L, (bx, by + 30), {}))
    # head: a hood with two horns and glowing eyes, a crooked grin
    L = Layer(prefix + 'hd')
    hx, hy = bx + 8, by - 58
    for hxo, near in ((-20, False), (10, True)):
        c = '#E8D8F0' if near else '#B8A8C8'
        L.shape(smooth_closed([(hx + hxo - 8, hy - 22), (hx + hxo - 4 + (8 if near else -6), hy - 48), (hx + hxo + (16 if near else 2), hy - 60),
                               (hx + hxo + 8, hy - 42), (hx + hxo + 8, hy - 22)], 0.7), c, sw=2.6)
    hd = smooth_closed([(hx - 34, hy + 10), (hx - 30, hy - 18), (hx - 8, hy - 34), (hx + 20, hy - 32), (hx + 38, hy - 12), (hx + 40, hy + 14),
                        (hx + 24, hy + 32), (hx - 4, hy + 36), (hx - 26, hy + 28)], 0.9)
    L.shape(hd, '#2A1240', style='cel', sw=3.5)
    face = smooth_closed([(hx - 8, hy - 6), (hx + 16, hy - 16), (hx + 36, hy - 6), (hx + 36, hy + 16), (hx + 18, hy + 28), (hx - 4, hy + 22)], 0.8)
    L.fill(face, '#12061E')
    rk.eye(L, hx + 8, hy + 2, 8, 6, '#FF7AF0', look='glow', glow='#FF5AE0')
    rk.eye(L, hx + 28, hy + 1, 6, 5, '#FF7AF0', look='glow', glow='#FF5AE0')
    L.line('M%s q6,6 12,0 q5,5 9,-2' % pts((hx + 8, hy + 15)), '#FF9AF4', 2.2)
    L.fill(ellipse_d(hx - 14, hy - 20, 10, 5, -25), '#8A6AB8', 0.5)
    out.append(('head', L, (hx - 10, hy + 30), {}))
    L = Layer(prefix + 'wf')
    rk.bat_wing(L, (bx - 8, by - 22), 110, 0.95, '#2A1438', '#8A3AAA', fingers=4)
    rk.sparkle(L, bx - 90, by - 100, 6, '#F0A8FF')
    out.append(('wing_front', L, (bx - 8, by - 22), {}))
    return out


# ---------------------------------------------------------------- files

def figure(cfg, parts, comment):
    return rk.figure_file(cfg['W'], cfg['H'], cfg['origin'], parts, WRITER, comment, cfg.get('units', 175))


def rigs():
    files = {
        ('pet_pudy', 'default'): figure(PUDY, pudy_parts(False), 'Pudy, the round pink healer.'),
        ('pet_pudy', 'heal_lv'): figure(PUDY, pudy_parts(True), 'Pudy upgraded: halo, angel wings, a bloom and a golden heart.'),
        ('pet_nero', 'default'): figure(NERO, nero_parts(False), 'Nero, the little lightning cat.'),
        ('pet_nero', 'cat_lv'): figure(NERO, nero_parts(True), 'Nero upgraded: a crown, glowing stripes and sparks.'),
        ('pet_dragon', 'default'): figure(DRAGON, dragon_parts(), 'The little red dragon; it flies.'),
        ('pet_sin', 'default'): figure(SIN, sin_parts(), 'Sin, a dark winged spirit; it flies.'),
    }
    return files


def main():
    n = 0
    for (rig, skin), text in rigs().items():
        rk.write(os.path.join(rk.ART, 'characters', rig, skin + '.svg'), text)
        n += 1
    import pet_ui
    n += pet_ui.main()
    print('wrote %d pictures' % n)


if __name__ == '__main__':
    main()
