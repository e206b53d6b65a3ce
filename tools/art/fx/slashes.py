"""The sword slashes of the four weapon tiers: a crescent of light that sweeps, then thins and fades.

The hero faces right and the slash is shown in front of it, so every crescent bulges to the right. Tier 1 is a
plain white cut, tier 2 an ice-blue rising cut that sheds frost, tier 3 a wide golden cut with a twin edge and
tier 4 a magenta double cut (a slash and its return) with arcane sparks.
"""
import math

from fxkit import Doc, R, crescent, fan, glint, glow, lerp, n, pt, streak, twinkle, star, circle

# name, picture size, frames, the ellipse (centre, radii), sweep (tail angle -> head angle), edge width, colours
# (core, body, trail, glow), the kind of sparks it sheds
TIERS = [
    ("fx_slash_1", 300, 300, 5, (92, 152, 150, 126), (-78, 74), 44,
     ("#FFFFFF", "#F2F8FF", "#B9D4F0", "#DDEBFF"), "plain"),
    ("fx_slash_2", 340, 260, 5, (112, 128, 170, 106), (70, -76), 44,
     ("#FFFFFF", "#BFEFFF", "#46B3FF", "#8FDCFF"), "ice"),
    ("fx_slash_3", 340, 260, 5, (96, 136, 186, 100), (-84, 68), 48,
     ("#FFFDF0", "#FFD86A", "#F5961E", "#FFC84A"), "gold"),
    ("fx_slash_4", 420, 320, 8, (130, 164, 224, 128), (-82, 72), 56,
     ("#FFF6FF", "#FFB0FF", "#D23CE8", "#F08CFF"), "arcane"),
]

# the five-frame cut: (tail, head) as shares of the sweep, edge width share, opacity, radius growth, swept fan
CUT5 = [
    (0.00, 0.46, 0.55, 1.00, 0.97, 0.8),
    (0.00, 1.00, 1.00, 1.00, 1.00, 1.0),
    (0.30, 1.05, 0.76, 0.92, 1.035, 0.45),
    (0.60, 1.09, 0.46, 0.70, 1.065, 0.0),
    (0.84, 1.11, 0.22, 0.40, 1.09, 0.0),
]


def edge(d, cx, cy, rx, ry, a0, a1, tail, head, W, op, grow, fan_k, cols, blur=True, rot=0):
    """One crescent of the cut, its swept fan, glow and hot core (turned by rot degrees round its centre)."""
    core, body, trail, halo = cols
    if rot:
        d.open('transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)))
    span = a1 - a0
    t_a, h_a = a0 + span * tail, a0 + span * head
    rx2, ry2 = rx * grow, ry * grow
    k = ry / rx
    if fan_k > 0:
        g = d.radu([(0.35, trail, 0), (0.78, trail, 0.16 * fan_k), (0.97, body, 0.42 * fan_k), (1, body, 0)],
                   cx, cy, rx2, 1, k)
        d.p(fan(cx, cy, rx2, ry2, t_a, h_a, 0.35), g, op, 'filter="%s"' % d.soft(7))
    if blur:
        d.p(crescent(cx, cy, rx2 + 8, ry2 + 8 * k, t_a, h_a, W * 1.5 + 10), halo, op * 0.55,
            'filter="%s"' % d.soft(9))
    w0 = W / rx2
    g = d.radu([(1 - 1.6 * w0, trail, 0), (1 - 0.95 * w0, trail, 0.8), (1 - 0.55 * w0, body),
                (1 - 0.2 * w0, core), (1, core)], cx, cy, rx2, 1, k)
    d.p(crescent(cx, cy, rx2, ry2, t_a, h_a, W), g, op)
    d.p(crescent(cx, cy, rx2 + 0.5, ry2 + 0.5 * k, t_a + span * 0.04, h_a, W * 0.22), "#FFFFFF", op * 0.95)
    if rot:
        d.close()
    return t_a, h_a, rx2, ry2


def sparks(d, kind, cx, cy, rx, ry, a_from, a_to, spread, op, rng, cols, count):
    """What a cut sheds along its trailing arc: motes of light, frost, gold stars or arcane diamonds."""
    core, body, trail, halo = cols
    for i in range(count):
        s = (i + rng.uniform(0.1, 0.9)) / count
        a = lerp(a_from, a_to, s)
        out = rng.uniform(0.15, 1.0) * spread
        x, y = pt(cx, cy, 1.0, a)
        x, y = cx + (rx + out) * math.cos(math.radians(a)), cy + (ry + out * ry / rx) * math.sin(math.radians(a))
        r = rng.uniform(5, 10)
        o = op * rng.uniform(0.6, 1.0)
        if kind == "ice":
            rot = rng.uniform(0, 180)
            d.p('M%s %sL%s %sL%s %sL%s %sZ' % (n(x), n(y - r * 1.3), n(x + r * 0.5), n(y), n(x), n(y + r * 1.3),
                                              n(x - r * 0.5), n(y)), body, o,
                'transform="rotate(%s %s %s)"' % (n(rot), n(x), n(y)))
            d.p('M%s %sL%s %sL%s %sZ' % (n(x), n(y - r * 1.3), n(x + r * 0.5), n(y), n(x), n(y)), "#FFFFFF", o,
                'transform="rotate(%s %s %s)"' % (n(rot), n(x), n(y)))
        elif kind == "gold":
            glow(d, x, y, r * 1.6, halo, o * 0.6)
            d.p(star(x, y, r, r * 0.45, 5, rng.uniform(-90, -60)), "#FFF4B0", o)
        elif kind == "arcane":
            glow(d, x, y, r * 1.8, halo, o * 0.6)
            d.p('M%s %sL%s %sL%s %sL%s %sZ' % (n(x), n(y - r), n(x + r * 0.6), n(y), n(x), n(y + r),
                                              n(x - r * 0.6), n(y)), "#FFFFFF", o)
        else:
            glint(d, x, y, r * 1.3, "#FFFFFF", o, halo=halo, rot=rng.uniform(0, 45))


def head_flare(d, x, y, r, cols, op):
    glow(d, x, y, r * 1.8, cols[3], op * 0.8)
    d.open('opacity="%s"' % n(op)) if op < 1 else d.open()
    d.p(twinkle(x, y, r * 1.5, 0.12), "#FFFFFF")
    d.p(twinkle(x, y, r * 0.9, 0.14, 45), "#FFFFFF", 0.8)
    d.close()


def head_point(cx, cy, rx, ry, a):
    return cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))


def five(name, w, h, count, ell, sweep, W, cols, kind):
    cx, cy, rx, ry = ell
    a0, a1 = sweep
    for f, (tail, head, wk, op, grow, fan_k) in enumerate(CUT5):
        d = Doc("effects", "%s_%d" % (name, f), w, h, comment="Slash frame %d of %d." % (f + 1, count))
        rng = R(sum(map(ord, name)) * 10 + f)
        t_a, h_a, rx2, ry2 = edge(d, cx, cy, rx, ry, a0, a1, tail, head, W * wk, op, grow, fan_k, cols)
        if kind == "gold":
            # the twin edge: a thinner cut just inside the first, a little behind it
            edge(d, cx - 10, cy, rx * 0.8, ry * 0.8, a0, a1, max(0, tail - 0.05) + 0.08, head - 0.06, W * wk * 0.5,
                 op * 0.85, grow, 0, cols, blur=False)
        if f in (0, 1):
            x, y = head_point(cx, cy, rx2, ry2, h_a - (a1 - a0) * 0.03)
            head_flare(d, x, y, 15 if f == 1 else 10, cols, 1.0)
        if f >= 2:
            count_s = {"plain": 4, "ice": 7, "gold": 6, "arcane": 6}[kind]
            sparks(d, kind, cx, cy, rx2, ry2, t_a - (a1 - a0) * 0.25, h_a, 14 + 12 * (f - 2), op * 1.05, rng, cols,
                   count_s)
        d.write()


def four():
    """Tier 4: a wide cut down, then a return cut up across it, a flash where they cross, arcane sparks."""
    name, w, h, count, ell, sweep, W, cols, kind = TIERS[3]
    cx, cy, rx, ry = ell
    a0, a1 = sweep
    # the return cut: a smaller ellipse, sweeping bottom to top, further right
    ret = (cx + 40, cy + 30, rx * 0.82, ry * 0.9)
    b0, b1, b_rot = 72, -74, -34
    # per frame: first cut (tail, head, width, op, grow, fan) or None, return cut likewise, cross flash
    plan = [
        ((0.00, 0.44, 0.55, 1.0, 0.97, 0.8), None, 0),
        ((0.00, 1.00, 1.00, 1.0, 1.00, 1.0), None, 0),
        ((0.30, 1.05, 0.78, 0.9, 1.03, 0.4), (0.00, 0.50, 0.55, 1.0, 0.97, 0.8), 0),
        ((0.58, 1.08, 0.50, 0.75, 1.05, 0), (0.00, 1.00, 1.00, 1.0, 1.00, 1.0), 0.5),
        ((0.82, 1.10, 0.26, 0.5, 1.07, 0), (0.30, 1.05, 0.76, 0.92, 1.035, 0.4), 1.0),
        (None, (0.60, 1.09, 0.46, 0.7, 1.065, 0), 0.4),
        (None, (0.84, 1.11, 0.22, 0.42, 1.09, 0), 0),
        (None, None, 0),
    ]
    for f, (c1, c2, flash) in enumerate(plan):
        d = Doc("effects", "%s_%d" % (name, f), w, h, comment="Slash frame %d of %d." % (f + 1, count))
        rng = R(4000 + f)
        if c1:
            tail, head, wk, op, grow, fan_k = c1
            t_a, h_a, rx2, ry2 = edge(d, cx, cy, rx, ry, a0, a1, tail, head, W * wk, op, grow, fan_k, cols)
            if f < 2:
                x, y = head_point(cx, cy, rx2, ry2, h_a - (a1 - a0) * 0.03)
                head_flare(d, x, y, 18 if f == 1 else 12, cols, 1.0)
            if f >= 2:
                sparks(d, kind, cx, cy, rx2, ry2, t_a - (a1 - a0) * 0.2, h_a, 14 + 10 * (f - 2), op, rng, cols, 5)
        if c2:
            tail, head, wk, op, grow, fan_k = c2
            rcx, rcy, rrx, rry = ret
            d.open('transform="rotate(%s %s %s)"' % (n(b_rot), n(rcx), n(rcy)))
            t_a, h_a, rx2, ry2 = edge(d, rcx, rcy, rrx, rry, b0, b1, tail, head, W * 0.85 * wk, op, grow, fan_k,
                                      cols)
            if tail == 0:
                x, y = head_point(rcx, rcy, rx2, ry2, h_a - (b1 - b0) * 0.03)
                head_flare(d, x, y, 16, cols, 1.0)
            else:
                sparks(d, kind, rcx, rcy, rx2, ry2, t_a - (b1 - b0) * 0.2, h_a, 16 + 10 * (f - 4), op, rng, cols, 5)
            d.close()
        if flash:
            # where the two cuts cross, at the right of the picture's middle
            fx, fy = cx + rx * 0.95, cy - 4
            glow(d, fx, fy, 80 * (0.6 + 0.4 * flash), cols[3], 0.75 * flash, core="#FFFFFF")
            d.open('opacity="%s"' % n(flash))
            d.p(twinkle(fx, fy, 70 * (0.5 + 0.5 * flash), 0.08), "#FFFFFF")
            d.p(twinkle(fx, fy, 40 * (0.5 + 0.5 * flash), 0.1, 45), "#FFFFFF", 0.8)
            d.close()
        if f == 7:
            # the afterglow: a few sparks drifting away where the cuts were
            for i in range(9):
                a = rng.uniform(-70, 70)
                x, y = head_point(cx + 20, cy, rx * 1.12, ry * 1.12, a)
                r = rng.uniform(5, 9)
                glow(d, x, y, r * 2, cols[3], 0.35)
                d.p('M%s %sL%s %sL%s %sL%s %sZ' % (n(x), n(y - r), n(x + r * 0.6), n(y), n(x), n(y + r),
                                                  n(x - r * 0.6), n(y)), "#FFFFFF", rng.uniform(0.35, 0.6))
        d.write()


def build():
    for row in TIERS[:3]:
        five(*row)
    four()
