"""The big effects: the level-up light, the fever burst, the lightning strike, the dragon's breath, the red tint and
the bomb.

The red tint and the bomb loop (their last frame runs on into their first), so their motion is a phase that
turns once over their frames; the others play once.
"""
import math

from fxkit import (Doc, R, billow, circle, clamp, ellipse, flame, glow, lerp, mix, n, poly, pt, ray, smooth, star, streak,
                   twinkle)
from bursts import soft_ring


def frame(prefix, k, count, w, h, comment, raster=None):
    return Doc("effects", "%s_%d" % (prefix, k), w, h, comment="%s Frame %d of %d." % (comment, k + 1, count),
               raster=raster)


# ---------------------------------------------------------------- level up

def level_up():
    """A column of warm light rising from a ring at the feet, rings of light climbing it, motes rising."""
    w, h = 300, 400
    cx, ground = 150, 362
    rng = R(31)
    motes = [(rng.uniform(78, 222), rng.uniform(150, 350), rng.uniform(6, 11), rng.randint(0, 2)) for _ in range(12)]
    # per frame: column height share, width share, opacity, ring heights (shares of the column)
    plan = [(0.32, 0.6, 1.0, ()), (0.78, 1.0, 1.0, (0.3,)), (1.0, 1.0, 1.0, (0.55, 0.15)),
            (1.0, 0.85, 0.85, (0.8, 0.4)), (1.0, 0.6, 0.6, (0.7,)), (1.0, 0.36, 0.32, ())]
    for k, (hk, wk, op, rings) in enumerate(plan):
        d = frame("fx_level_up", k, 6, w, h, "Level up: a rising column of light.", raster=1)
        H = (ground - 6) * hk
        # the column: elliptical gradients centred on the ground fade it sideways and upward at once
        g = d.radu([(0, "#FFF8C0", 0.75 * op), (0.5, "#FFE36A", 0.4 * op), (1, "#FFD24A", 0)], cx, ground,
                   H, 118 * wk / H, 1.0)
        d.p("M%s %sH%sV%sH%sZ" % (n(cx - 120 * wk), n(ground - H), n(cx + 120 * wk), n(ground), n(cx - 120 * wk)), g)
        g = d.radu([(0, "#FFFFFF", op), (0.55, "#FFFBE0", 0.8 * op), (1, "#FFF4B0", 0)], cx, ground, H,
                   34 * wk / H, 1.0)
        d.p("M%s %sH%sV%sH%sZ" % (n(cx - 36 * wk), n(ground - H), n(cx + 36 * wk), n(ground), n(cx - 36 * wk)), g)
        # the ring at the feet and a pool of light
        glow(d, cx, ground, 130 * (0.7 + 0.3 * wk), "#FFE36A", 0.75 * op, core="#FFFFFF", sy=0.26)
        soft_ring(d, cx, ground, [70, 110, 124, 130, 134, 136][k], 10, "#FFF4B0", op, sy=0.26, inner="#FFFFFF")
        for r_ in rings:
            y = ground - H * r_
            soft_ring(d, cx, y, 96 * wk * (1 - r_ * 0.25), 7, "#FFF8D0", op * (1 - r_ * 0.5), sy=0.24,
                      inner="#FFFFFF")
        for x, y0, s, born in motes:
            age = k - born
            if age < 0:
                continue
            y = y0 - age * 40
            if y < 20 or y > ground - H * 0.02 + 40 or ground - y > H + 10:
                continue
            life = clamp([0.7, 1.0, 1.0, 0.8, 0.55, 0.3, 0.15][age] * (op + 0.3))
            d.open('opacity="%s"' % n(life))
            glow(d, x, y, s * 1.6, "#FFE36A", 0.7)
            d.p(twinkle(x, y, s, 0.16), "#FFFFFF")
            d.close()
        d.write()


# ---------------------------------------------------------------- fever

def fever():
    """A fiery burst: a white-hot fireball, then a ring of fire racing outward, flame tongues streaming off its
    edge, burning away to a few tongues and embers."""
    w = h = 600
    c = 300
    rng = R(32)
    tongues = [(i * 360 / 30 + rng.uniform(-3, 3), rng.uniform(0.7, 1.15) * (1.0 if i % 2 else 0.8),
                rng.uniform(-0.3, 0.3)) for i in range(30)]
    # ring radius, its half thickness, tongue length, opacity, fireball share
    plan = [(40, 40, 55, 1.0, 1.0), (120, 56, 100, 1.0, 0.75), (180, 48, 105, 1.0, 0.12), (222, 38, 84, 0.85, 0.0),
            (250, 26, 58, 0.6, 0.0), (266, 16, 34, 0.35, 0.0)]
    for k, (r, T, L, op, ball) in enumerate(plan):
        d = frame("fx_fever", k, 6, w, h, "Fever: a fiery radial burst.", raster=0.8)
        outer = min(299, r + T + L)
        g = d.radu([(0, "#FF7A1E", 0), (clamp((r - T) / outer), "#FF7A1E", 0), (clamp(r / outer), "#FF7A1E", 0.4 * op),
                    (1, "#FF7A1E", 0)], c, c, outer)
        d.p(circle(c, c, outer), g)
        # flame tongues streaming outward from the ring
        fire = d.radu([(clamp((r - 10) / outer), "#FFD24A"), (clamp((r + T + L * 0.3) / outer), "#FF9A2E"),
                       (clamp((r + T + L * 0.75) / outer), "#FF5A1E"), (1, "#D8281A", 0.8)], c, c, outer)
        hot = d.radu([(clamp(r / outer), "#FFFBE0"), (clamp((r + T + L * 0.3) / outer), "#FFE27A"),
                      (1, "#FFB23E")], c, c, outer)
        d.open('opacity="%s"' % n(op)) if op < 1 else d.open()
        for a, lk, lean in tongues:
            x, y = pt(c, c, r + T * 0.4, a)
            length = (T * 0.6 + L) * lk
            fd, tr = flame(x, y, max(16, length * 0.42), length, lean, a + 90)
            d.p(fd, fire, extra=tr)
        for a, lk, lean in tongues[::2]:
            x, y = pt(c, c, r + T * 0.3, a)
            length = (T * 0.6 + L) * lk * 0.55
            fd, tr = flame(x, y, max(10, length * 0.4), length, lean * 0.6, a + 90)
            d.p(fd, hot, extra=tr)
        # the ring of fire: hottest on its radius
        R_ = r + T
        g = d.radu([(clamp((r - T) / R_), "#FF7A1E", 0), (clamp((r - T * 0.45) / R_), "#FFB23E", 0.9),
                    (clamp(r / R_), "#FFFBE0"), (clamp((r + T * 0.55) / R_), "#FFB23E", 0.95), (1, "#FF6A1E", 0)],
                   c, c, R_)
        d.p(circle(c, c, R_), g)
        d.close()
        if ball > 0:
            glow(d, c, c, r + T * 0.5, "#FFE27A", ball, core="#FFFFFF", falloff=(0, 0.55, 1.0))
        for i in range(14):
            a = rng.uniform(0, 360)
            rr = r + T + L * rng.uniform(0.5, 1.4)
            if rr > 292:
                continue
            x, y = pt(c, c, rr, a)
            x0, y0 = pt(c, c, rr - 30, a)
            d.p(streak(x0, y0, x, y, 7), "#FFE27A", op)
        d.write()


# ---------------------------------------------------------------- lightning

def bolt_path(rng, x0, y0, x1, y1, rough, depth=6):
    """A bolt from (x0, y0) to (x1, y1): a few sharp zigzags (about one per `rough` * 2.4 units of drop), each
    segment roughened by a couple of small kinks."""
    steps = max(2, int(abs(y1 - y0) / (rough * 2.4)))
    pts = [(x0, y0)]
    side = rng.choice([-1, 1])
    for i in range(1, steps):
        t = i / steps
        side = -side
        x = lerp(x0, x1, t) + side * rng.uniform(0.35, 1.0) * rough
        y = lerp(y0, y1, t) + rng.uniform(-0.2, 0.2) * (y1 - y0) / steps
        pts.append((x, y))
    pts.append((x1, y1))
    for _ in range(min(depth, 2)):
        out = [pts[0]]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            L = math.hypot(bx - ax, by - ay)
            out.append(((ax + bx) / 2 + rng.uniform(-1, 1) * L * 0.08, (ay + by) / 2 + rng.uniform(-1, 1) * L * 0.03))
            out.append((bx, by))
        pts = out
    return pts


def clamp_x(pts, lo, hi):
    return [(min(max(x, lo), hi), y) for x, y in pts]


def a_bolt(seed, w, top, bottom):
    """A main bolt from the top to the strike point and a few branches."""
    rng = R(seed)
    cx = w / 2
    main = clamp_x(bolt_path(rng, cx + rng.uniform(-20, 20), top, cx, bottom, 46), 20, w - 20)
    branches = []
    for _ in range(4):
        i = rng.randint(len(main) // 8, len(main) * 3 // 4)
        x, y = main[i]
        side = rng.choice([-1, 1])
        L = rng.uniform(90, 190)
        bx, by = x + side * rng.uniform(40, 80), y + L
        b = clamp_x(bolt_path(rng, x, y, bx, by, 18, 2), 12, w - 12)
        branches.append(b)
    return main, branches


def draw_bolt(d, main, branches, strength, upto=None):
    """Glow, body and white core of a bolt; `upto` cuts the main bolt at that height (the leader)."""
    if upto is not None:
        main = [p for p in main if p[1] <= upto]
        branches = [b for b in branches if b[0][1] <= upto * 0.8]
        branches = [[p for p in b if p[1] <= upto] for b in branches]
    pm = poly(main, False)
    pb = "".join(poly(b, False) for b in branches if len(b) > 1)
    s = strength
    d.stroke(pm, "#4E7CFF", 44 * s + 8, 0.6, 'filter="%s"' % d.soft(12, pad=40))
    if pb:
        d.stroke(pb, "#4E7CFF", 18 * s + 4, 0.5, 'filter="%s"' % d.soft(7, pad=40))
        d.stroke(pb, "#9FD0FF", 7 * s + 1.5, 0.95)
        d.stroke(pb, "#FFFFFF", 3 * s + 0.8)
    d.stroke(pm, "#7FB8FF", 20 * s + 3, 0.95)
    d.stroke(pm, "#D8F0FF", 12 * s + 2)
    d.stroke(pm, "#FFFFFF", 6 * s + 1.5)


def impact(d, x, y, s, rng):
    glow(d, x, y, 100 * s, "#6FA8FF", 0.75, core="#FFFFFF", sy=0.5)
    glow(d, x, y, 46 * s, "#FFFFFF", 1.0)
    for i in range(9):
        a = -180 + i * 22.5 + rng.uniform(-6, 6)
        d.p(ray(x, y, a, 12 * s, rng.uniform(50, 90) * s, 7 * s, 0), "#E8F6FF", 0.9)
    d.p(twinkle(x, y - 4, 60 * s, 0.08), "#FFFFFF")


def lightning():
    w, h = 220, 900
    bottom = 842
    A = a_bolt(41, w, -10, bottom)
    B = a_bolt(47, w, -10, bottom)
    rng = R(43)
    for k in range(8):
        d = frame("fx_lightning", k, 8, w, h, "Lightning striking down.")
        if k == 0:
            glow(d, w / 2, 40, 120, "#6FA8FF", 0.5, core="#DDEBFF", sy=0.7)
            draw_bolt(d, A[0], A[1], 0.35, upto=470)
        elif k in (1, 2, 3):
            s = [1.0, 0.75, 0.42][k - 1]
            glow(d, w / 2, h / 2, 300, "#6FA8FF", 0.3 * s, sy=1.5)
            glow(d, w / 2, 20, 140, "#9FD0FF", 0.7 * s, core="#FFFFFF", sy=0.6)
            draw_bolt(d, A[0], A[1] if k < 3 else A[1][:2], s)
            impact(d, w / 2, bottom, [1.0, 0.85, 0.6][k - 1], rng)
        elif k in (4, 5, 6):
            s = [1.0, 0.6, 0.3][k - 4]
            glow(d, w / 2, h / 2, 300, "#6FA8FF", 0.3 * s, sy=1.5)
            glow(d, w / 2, 20, 140, "#9FD0FF", 0.7 * s, core="#FFFFFF", sy=0.6)
            d.open('opacity="%s"' % n([1, 0.85, 0.55][k - 4]))
            draw_bolt(d, B[0], B[1] if k < 6 else [], s)
            d.close()
            impact(d, w / 2, bottom, [1.0, 0.7, 0.45][k - 4], rng)
        else:
            glow(d, w / 2, bottom, 90, "#6FA8FF", 0.5, core="#DDEBFF", sy=0.45)
        if k >= 5:
            for i in range(7):
                x = w / 2 + rng.uniform(-80, 80)
                y = bottom - rng.uniform(10, 120)
                d.p(twinkle(x, y, rng.uniform(6, 10), 0.18), "#FFFFFF", [0.9, 0.7, 0.45][k - 5])
        d.write()


# ---------------------------------------------------------------- the dragon's breath

def cone(ox, oy, length, x_back, x_front, spread, teeth, phase, reach):
    """The outline of a tongue of breathed fire between x_back and x_front: its upper and lower edges run out along
    the widening cone in flame teeth swept backward, its head rolls round in billows, and a cut back end (once the
    breath has let go) is rounded too."""
    top, bot = [], []
    x0 = x_back
    span = max(1.0, x_front - x0)
    m = max(4, int(teeth * span / length))
    for i in range(m + 1):
        t = i / m
        x = x0 + span * t
        sp = spread(x) * reach
        # the teeth: every other point stands out and leans back toward the mouth
        out = 1.0 + (0.22 if i % 2 else -0.06) * (0.4 + 0.6 * t)
        wob = 1 + 0.08 * math.sin(phase + i * 1.7)
        lean = -14 * t if i % 2 else 0
        top.append((x + lean, oy - sp * out * wob))
        bot.append((x + lean, oy + sp * out * (2 - wob)))
    head_r = spread(x_front) * reach
    cx = x_front - head_r * 0.55
    head = [pt(cx, oy, head_r * (1.0 + 0.08 * math.sin(phase + j)), a_) for j, a_ in
            enumerate((-60, -30, 0, 30, 60))]
    pts = top[:-1] + head + bot[:-1][::-1]
    if x_back > ox + 8:
        r_b = spread(x_back) * reach
        pts += [pt(x_back + r_b * 0.4, oy, r_b, a_) for a_ in (150, 180, 210)]
    else:
        pts += [(x_back - 4, oy)]
    return smooth(pts, True, 0.9)


def breath():
    """Fire breathed from the left: it roars out in a widening cone with a rolling head, then lets go and burns
    away into smoke and embers."""
    w, h = 700, 260
    ox, oy = 24, 128
    length = 600
    rng = R(51)

    def spread(x):
        t = clamp((x - ox) / length)
        return 10 + 104 * t ** 0.8

    front = [0.2, 0.44, 0.7, 0.93, 1.0, 1.0, 1.0, 1.0]
    back = [0, 0, 0, 0, 0.04, 0.26, 0.5, 0.74]
    heat = [1.0, 1.0, 1.0, 1.0, 0.95, 0.82, 0.62, 0.38]
    layers = [  # reach of the cone, colours from the mouth to the far end, teeth
        (1.0, ("#FFB23E", "#FF6A1E", "#D8301E"), 13),
        (0.72, ("#FFF2A0", "#FFB23E", "#FF7A1E"), 11),
        (0.42, ("#FFFFFF", "#FFF2A0", "#FFC43E"), 9),
    ]
    for k in range(8):
        d = frame("fx_breath", k, 8, w, h, "The dragon's fire breath.")
        x_front = ox + length * front[k] - (0 if k < 4 else 20)
        x_back = ox + length * back[k]
        ht = heat[k]
        half = (x_front - x_back) / 2 + 50
        glow(d, (x_back + x_front) / 2 + 30, oy, half, "#FF7A1E", 0.5 * ht, sy=min(1.0, 135 / half))
        # smoke left behind once the breath lets go
        if back[k] > 0:
            for i in range(6):
                t = (i + 0.5) / 6
                x = lerp(ox + 50, x_back + 40, t)
                r = spread(x) * 0.8 + 26
                y = oy - (x_back - x) * 0.12 + 10 * math.sin(i * 2.3)
                g = d.radu([(0, "#5E5452", 0.34 * (1.1 - ht)), (0.55, "#7A6E6A", 0.2 * (1.1 - ht)),
                            (1, "#7A6E6A", 0)], x, y, r)
                d.p(circle(x, y, r), g)
        for reach, (c0, c1, c2), teeth in layers:
            g = d.linu([(0, c0), (0.5, c1), (1, c2)], ox, 0, ox + length, 0)
            fd = cone(ox, oy, length, x_back + (1 - reach) * 30 * (1 if back[k] > 0 else 0), x_front - (1 - reach) * 40,
                      spread, teeth, k * 1.3 + reach * 5, reach)
            d.p(fd, g, 0.3 + 0.7 * ht)
        # hot billows rolling inside the head
        for j in range(3):
            x = x_front - 40 - j * 46
            if x < x_back + 30:
                continue
            r = spread(x) * (0.32 - j * 0.05)
            y = oy + (j - 1) * spread(x) * 0.3
            g = d.radu([(0, "#FFFFFF", 0.9 * ht), (0.7, "#FFF2A0", 0.6 * ht), (1, "#FFF2A0", 0)], x, y, r)
            d.p(circle(x, y, r), g)
        # embers thrown ahead and out of the edges
        for i in range(12):
            s_ = rng.uniform(0.25, 1.0)
            x = lerp(x_back, x_front + 30, s_)
            y = oy + rng.choice([-1, 1]) * spread(x) * rng.uniform(0.7, 1.25)
            if not (10 < x < w - 10 and 10 < y < h - 10):
                continue
            d.p(streak(x - 20, y + (oy - y) * 0.05, x, y, 5), "#FFE27A", 0.9 * ht)
            d.p(circle(x, y, 1.8), "#FFFFFF", 0.9 * ht)
        d.write()


# ---------------------------------------------------------------- the red tint

def red():
    """A red aura over a figure, pulsing, wisps of red light rising and wrapping round (a loop of four)."""
    w, h = 260, 400
    cx = 130
    rng = R(61)
    wisps = [(lerp(50, 210, (i + rng.uniform(0.2, 0.8)) / 9), rng.uniform(0, 1), rng.uniform(14, 20),
              rng.uniform(70, 110)) for i in range(9)]
    for k in range(4):
        d = frame("fx_red", k, 4, w, h, "A red tint aura (it loops).", raster=0.6)
        p = k / 4.0
        pulse = 0.82 + 0.18 * math.cos(2 * math.pi * p)
        g = d.radu([(0, "#FF7A5A", 0.15 * pulse), (0.45, "#FF3B30", 0.42 * pulse), (0.8, "#FF2020", 0.3 * pulse),
                    (1, "#FF2020", 0)], cx, 200, 130, 1, 200 / 130)
        d.p(ellipse(cx, 200, 130, 200), g)
        g = d.radu([(0, "#FFB09A", 0.35 * pulse), (1, "#FF3B30", 0)], cx, 250, 84, 1, 1.55)
        d.p(ellipse(cx, 250, 84, 130), g)
        for x, ph, wd, ht in wisps:
            q = (ph + p) % 1.0
            y = lerp(380, 60, q)
            life = math.sin(math.pi * q)
            fd, tr = flame(x + 10 * math.sin(2 * math.pi * (q + ph)), y, wd, ht, 0.2 * math.sin(2 * math.pi * q))
            g = d.linu([(0, "#FF2A20", 0), (0.45, "#FF5A40", 0.6), (1, "#FFC8B0", 0.9)], 0, y + 10, 0, y - ht)
            d.p(fd, g, life, 'filter="%s"' % d.soft(3))
        d.write()


# ---------------------------------------------------------------- the bomb

def bomb():
    """A ball of fire about to burst: billows of flame churning round a white-hot heart, darker fire at the rim,
    embers thrown off. It loops over six frames: each billow turns by a sixth of its bump spacing (the outer ones
    one way, the inner ones the other) and its bumps swell and sink once."""
    w = h = 400
    c = 200
    count = 6
    for k in range(count):
        d = frame("fx_bomb", k, count, w, h, "A bomb of fire (it loops).", raster=1.6)
        p = k / count
        ph = 2 * math.pi * p
        pulse = 1 + 0.035 * math.sin(ph)
        glow(d, c, c, 199, "#FF5A1E", 0.55, core="#FFB23E", falloff=(0.0, 0.5, 1.0))
        # layers from the rim in: (radius, bumps, turn direction, wave, fill stops, bulge)
        layers = [
            (150, 11, 1, 0.07, [(0.6, "#E8502A"), (0.85, "#C8321E"), (1, "#8E1E14")], 0.66),
            (128, 10, -1, 0.08, [(0.4, "#FFB23E"), (0.8, "#FF7A1E"), (1, "#E8502A")], 0.64),
            (100, 9, 1, 0.09, [(0.2, "#FFF2A0"), (0.7, "#FFD24A"), (1, "#FF9A2E")], 0.62),
            (66, 8, -1, 0.1, [(0, "#FFFFFF"), (0.6, "#FFFBE0"), (1, "#FFE27A")], 0.6),
        ]
        for i, (r, bumps, turn, wave, stops, bulge) in enumerate(layers):
            rot = turn * p * 360.0 / bumps + i * 13
            g = d.radu(stops, c - r * 0.12, c - r * 0.15, r * 1.18)
            d.p(billow(c, c, r * pulse, bumps, rot, wave, ph + i, k=2, bulge=bulge), g)
            if i == 1:
                # five puffs rolling round inside the rim: they turn a fifth of the way round in one loop
                for j in range(5):
                    a = j * 72 + p * 72
                    x, y = pt(c, c, 84, a)
                    rr = 40 + 5 * math.sin(ph + j * 2.1)
                    g2 = d.radu([(0.2, "#FFD24A"), (0.75, "#FF9A2E"), (1, "#F06A24")], x - 10, y - 12, rr * 1.2)
                    d.p(billow(x, y, rr, 7, -a * 2, 0.1, ph + j, k=2), g2)
        glow(d, c - 8, c - 10, 52, "#FFFFFF", 0.9)
        # embers leave the ball and fly out; each returns to its start after one loop
        erng = R(71)
        for i in range(14):
            a = erng.uniform(0, 360)
            q = (erng.uniform(0, 1) + p) % 1.0
            r1 = lerp(140, 196, q)
            x1, y1 = pt(c, c, r1, a)
            x0, y0 = pt(c, c, r1 - 20, a)
            op = math.sin(math.pi * q)
            d.p(streak(x0, y0, x1, y1, 6), "#FFE27A", op)
            d.p(circle(x1, y1, 2), "#FFFFFF", op)
        d.write()


def build():
    level_up()
    fever()
    lightning()
    breath()
    red()
    bomb()
