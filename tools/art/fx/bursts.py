"""The short bursts: the hit star, the tap ring, the counter's golden strike, the equip sparkles, the forge sparks,
the achievement starburst and the healing sparkles.

Each is a few frames of 0.03 s, so every frame has to read on its own: a flash first, the burst at its widest on
the second frame, then the pieces fly apart and fade.
"""
import math

from fxkit import (Doc, R, burst, circle, clamp, ease_out, ellipse, glint, glow, lerp, n, poly, pt, ray, ring,
                   star, streak, twinkle, smooth, mix, lighten, darken)


def frame(prefix, k, count, w, h, comment, raster=None):
    return Doc("effects", "%s_%d" % (prefix, k), w, h, comment="%s Frame %d of %d." % (comment, k + 1, count),
               raster=raster)


def soft_ring(d, cx, cy, r, width, col, op, sy=1.0, inner=None):
    """A ring of light: brightest on its radius, fading to both sides over `width`."""
    if op <= 0.003:
        return
    R_ = r + width
    a = max(0.0, (r - width) / R_)
    b = r / R_
    stops = [(a, col, 0), (lerp(a, b, 0.6), col, op * 0.5), (b, inner or col, op), (lerp(b, 1, 0.4), col, op * 0.45),
             (1, col, 0)]
    g = d.radu(stops, cx, cy, R_, 1, sy)
    d.p(ring(cx, cy, R_, max(0.1, r - width), sy), g, extra='fill-rule="evenodd"')


def spikes_of(rng, count, lo, hi, hw_lo, hw_hi, jitter=8):
    out = []
    for i in range(count):
        a = i * 360.0 / count + rng.uniform(-jitter, jitter)
        length = rng.uniform(lo, hi) if i % 2 == 0 else rng.uniform(lo, hi) * 0.72
        out.append((a, length, rng.uniform(hw_lo, hw_hi)))
    return out


def scaled(spikes, k, hw_k=1.0):
    return [(a, l * k, hw * hw_k) for a, l, hw in spikes]


# ---------------------------------------------------------------- the hit star

def hit():
    """An impact: a white flash with a cross flare, a chunky pale-gold star with an orange rim, then its rays part
    and a ring fades."""
    w = h = 200
    c = 100
    rng = R(11)
    base = spikes_of(rng, 8, 84, 96, 15, 18, jitter=6)
    fine = spikes_of(rng, 16, 60, 76, 4, 6, jitter=4)
    for k in range(4):
        d = frame("fx_hit", k, 4, w, h, "A hit: an impact star.")
        if k == 0:
            glow(d, c, c, 72, "#FFC850", 0.7, core="#FFFFFF")
            d.p(twinkle(c, c, 74, 0.07, 0), "#FFFFFF", 0.95)
            d.p(burst(c, c, scaled(base, 0.55, 0.9), 22, rot=22), "#FFFFFF")
            d.p(circle(c, c, 22), "#FFFFFF")
        elif k == 1:
            glow(d, c, c, 99, "#FFB030", 0.55, core="#FFF6D0")
            d.p(burst(c, c, fine, 30, rot=11), "#FFF6C8", 0.85)
            g = d.radu([(0, "#FFFFFF"), (0.38, "#FFFFFF"), (0.6, "#FFF0A0"), (0.85, "#FFB84A"), (1, "#FF8A2E")],
                       c, c, 96)
            d.p(burst(c, c, base, 42), g)
            d.p(burst(c, c, scaled(base, 0.6, 0.8), 26, rot=22), "#FFFFFF")
            soft_ring(d, c, c, 70, 9, "#FFFFFF", 0.75)
        elif k == 2:
            glow(d, c, c, 80, "#FFC850", 0.35, core="#FFFFFF")
            for a, length, hw in base:
                g = d.radu([(0.35, "#FFFFFF", 0), (0.6, "#FFF6C8"), (0.86, "#FFC860"), (1, "#FF9A3A", 0.7)], c, c,
                           length * 1.06)
                d.p(ray(c, c, a, 46, length * 1.04, 22, 0), g)
            soft_ring(d, c, c, 82, 8, "#FFF6D0", 0.65)
            glow(d, c, c, 30, "#FFFFFF", 0.8)
        else:
            soft_ring(d, c, c, 91, 6, "#FFF6D0", 0.35)
            for a, length, hw in base:
                x, y = pt(c, c, 86, a + 8)
                d.p(twinkle(x, y, 8, 0.2, a), "#FFFFFF", 0.6)
        d.write()


# ---------------------------------------------------------------- the tap ring

def command():
    """Where a right tap lands: a soft white pulse that opens into a ring and fades."""
    w = h = 160
    c = 80
    steps = [(0, 30, 16, 1.0), (1, 46, 12, 0.95), (2, 58, 9, 0.75), (3, 67, 6, 0.5), (4, 73, 4, 0.28)]
    for k, r, width, op in steps:
        d = frame("fx_command", k, 5, w, h, "A right tap: a soft ring.")
        glow(d, c, c, r + width, "#FFFFFF", op * (0.75 if k == 0 else 0.3 * (1 - k / 5)))
        soft_ring(d, c, c, r, width, "#FFFFFF", op * 0.95, inner="#FFFFFF")
        soft_ring(d, c, c, r * 0.62, width * 0.6, "#EAF6FF", op * 0.45 * (1 - k / 4))
        if 1 <= k <= 3:
            for i in range(4):
                x, y = pt(c, c, r, 45 + 90 * i + k * 8)
                d.p(twinkle(x, y, 6 + 2 * (3 - k), 0.18), "#FFFFFF", op)
        d.write()


# ---------------------------------------------------------------- the counter's golden strike

def command_attack():
    """A counter arrow struck: a golden flash, a sunburst of rays with a star core, sparks and a widening ring."""
    w = h = 220
    c = 110
    rng = R(12)
    rays = [(i * 30 + rng.uniform(-4, 4), rng.uniform(88, 104) if i % 2 == 0 else rng.uniform(64, 78))
            for i in range(12)]
    chips = [(rng.uniform(0, 360), rng.uniform(0.8, 1.1), rng.uniform(6, 10)) for _ in range(9)]
    for k in range(5):
        d = frame("fx_command_attack", k, 5, w, h, "A counter strike: a golden burst.")
        t = k / 4.0
        if k == 0:
            glow(d, c, c, 80, "#FFD24A", 0.9, core="#FFFFFF")
            d.p(star(c, c, 46, 18, 4, -90), "#FFFFFF")
            d.p(star(c, c, 30, 12, 4, -45), "#FFF4B0")
        else:
            reach = [1.0, 1.08, 1.14, 1.18][k - 1]
            width = [16, 12, 8, 5][k - 1]
            op = [1.0, 0.9, 0.6, 0.3][k - 1]
            glow(d, c, c, 104, "#FFD24A", 0.55 * op, core="#FFF8D0")
            start = [18, 36, 52, 66][k - 1]
            for a, L in rays:
                g = d.radu([(0, "#FFFFFF"), (0.5, "#FFF4B0"), (0.8, "#FFD24A"), (1, "#E89A1E", 0.7)], c, c,
                           L * reach)
                d.p(ray(c, c, a, start, L * reach, width, 0), g, op)
            if k <= 2:
                g = d.radu([(0, "#FFFFFF"), (0.5, "#FFF4B0"), (1, "#FFD24A")], c, c, 44)
                d.p(star(c, c, [44, 38][k - 1], [17, 12][k - 1], 4, -90 + 8 * k), g)
                d.p(circle(c, c, [14, 9][k - 1]), "#FFFFFF")
            soft_ring(d, c, c, [56, 74, 88, 98][k - 1], [12, 9, 6, 4][k - 1], "#FFE88A", op * 0.85)
            if k >= 2:
                for a, rr, s in chips:
                    x, y = pt(c, c, lerp(60, 104, t) * rr, a)
                    d.p(star(x, y, s * (1.2 - t * 0.5), s * 0.45 * (1.2 - t * 0.5), 5, a), "#FFE27A", op)
                    d.p(circle(x, y, s * 0.25), "#FFFFFF", op)
        d.write()


# ---------------------------------------------------------------- equip sparkles

def equip(prefix, size, palette, seed, extra):
    """Equip sparkles: a bloom of light, twinkles that pop up one after another round it, and `extra` (the
    family's own mark: a blade's gleam, a rising guard ring, a summoning circle)."""
    core, mid, deep = palette
    c = size / 2.0
    rng = R(seed)
    sparks = []
    for i in range(11):
        a = rng.uniform(0, 360)
        r = rng.uniform(0.16, 0.36) * size
        born = rng.choice([0, 0, 1, 1, 2])
        sparks.append((a, r, born, rng.uniform(0.07, 0.11) * size, rng.uniform(-10, 10)))
    for k in range(5):
        d = frame(prefix, k, 5, size, size, "Equip sparkles.")
        t = k / 4.0
        bloom = [0.55, 1.0, 0.75, 0.4, 0.15][k]
        glow(d, c, c, size * lerp(0.3, 0.5, t), mid, 0.7 * bloom, core=core)
        extra(d, k, c, size, palette)
        for a, r, born, s, rot in sparks:
            age = k - born
            if age < 0:
                continue
            life = [0.6, 1.0, 0.8, 0.5, 0.25][min(age, 4)]
            x, y = pt(c, c, r + age * size * 0.02, a)
            y -= age * size * 0.022
            m = s * 1.1
            x, y = min(max(x, m), size - m), min(max(y, m), size - m)
            glow(d, x, y, s * 1.3 * life, mid, 0.7 * life)
            d.open('opacity="%s"' % n(min(1.0, life + 0.2)))
            d.p(twinkle(x, y, s * life, 0.16, rot), core)
            d.p(twinkle(x, y, s * life * 0.55, 0.2, rot + 45), core, 0.7)
            d.close()
        d.write()


def blade_gleam(d, k, c, size, palette):
    """A gleam sliding along an unseen blade, lower left to upper right."""
    core, mid, deep = palette
    if k > 3:
        return
    t = [0.2, 0.5, 0.75, 0.95][k]
    op = [0.8, 1.0, 0.7, 0.35][k]
    x0, y0, x1, y1 = c - size * 0.38, c + size * 0.38, c + size * 0.38, c - size * 0.38
    x, y = lerp(x0, x1, t), lerp(y0, y1, t)
    g = d.linu([(0, mid, 0), (0.5, core, op), (1, mid, 0)], x0, y0, x1, y1)
    d.p(streak(x0, y0, x1, y1, 8), g)
    glow(d, x, y, size * 0.2, mid, op * 0.8, core="#FFFFFF")
    d.open('opacity="%s"' % n(op))
    d.p(twinkle(x, y, size * 0.2, 0.1, 0), "#FFFFFF")
    d.p(twinkle(x, y, size * 0.11, 0.14, 45), "#FFFFFF", 0.8)
    d.close()


def guard_ring(d, k, c, size, palette):
    """A ring of green light rising round the wearer, as if the armour settled on."""
    core, mid, deep = palette
    y = c + size * lerp(0.34, -0.22, k / 4.0)
    op = [0.9, 1.0, 0.85, 0.55, 0.25][k]
    rx = size * lerp(0.36, 0.3, k / 4.0)
    soft_ring(d, c, y, rx, size * 0.035, core, op, sy=0.3, inner="#FFFFFF")
    # faint walls of light from the ground ring up to the rising one
    g = d.linu([(0, mid, 0), (0.5, mid, 0.25 * op), (1, mid, 0)], c - rx, 0, c + rx, 0)
    top, bot = y, c + size * 0.36
    if bot - top > 4:
        d.p("M%s %sL%s %sL%s %sL%s %sZ" % (n(c - rx), n(top), n(c + rx), n(top), n(c + rx * 1.02), n(bot),
                                           n(c - rx * 1.02), n(bot)), g)
    soft_ring(d, c, c + size * 0.36, size * 0.36, size * 0.03, mid, 0.5 * op, sy=0.3)


def summon_circle(d, k, c, size, palette):
    """A summoning circle that opens and turns: two rings, a six-pointed figure and eight marks."""
    core, mid, deep = palette
    r = size * [0.26, 0.36, 0.4, 0.42, 0.43][k]
    op = [0.7, 1.0, 0.85, 0.55, 0.25][k]
    rot = k * 12
    g = d.radu([(0, deep, 0), (0.5, deep, 0.18 * op), (0.9, mid, 0.35 * op), (1, mid, 0)], c, c, r * 1.05)
    d.p("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (n(c - r * 1.05), n(c), n(r * 1.05), n(r * 1.05),
                                                       n(2.1 * r), n(r * 1.05), n(r * 1.05), n(-2.1 * r)), g)
    soft_ring(d, c, c, r, size * 0.03, mid, op)
    soft_ring(d, c, c, r, size * 0.012, "#FFFFFF", op)
    soft_ring(d, c, c, r * 0.78, size * 0.014, deep, op * 0.9)
    soft_ring(d, c, c, r * 0.78, size * 0.006, "#FFFFFF", op * 0.8)
    hexa = []
    for j in range(6):
        hexa.append(pt(c, c, r * 0.78, rot - 90 + j * 60))
    tri1 = poly([hexa[0], hexa[2], hexa[4]])
    tri2 = poly([hexa[1], hexa[3], hexa[5]])
    d.stroke(tri1 + tri2, core, size * 0.008, op * 0.75)
    for j in range(8):
        x, y = pt(c, c, r * 0.9, rot * 1.5 + j * 45)
        s = size * 0.028
        d.p("M%s %sL%s %sL%s %sL%s %sZ" % (n(x), n(y - s), n(x + s * 0.6), n(y), n(x), n(y + s), n(x - s * 0.6),
                                           n(y)), "#FFFFFF", op)


def weapon_make():
    """The forge: a hot flash where the hammer falls, a fountain of sparks flying up and out in arcs, then embers
    falling and cooling."""
    w = h = 200
    ox, oy = 100, 138
    rng = R(13)
    sparks = []
    for i in range(18):
        a = math.radians(lerp(-165, -15, (i + rng.uniform(0.2, 0.8)) / 18))
        sparks.append((a, rng.uniform(0.6, 1.0), rng.uniform(4.5, 7.0)))
    times = [0.06, 0.15, 0.25, 0.35, 0.44]

    def pos(a, v, t):
        sp = 420 * v
        return ox + math.cos(a) * sp * t, oy + math.sin(a) * sp * t + 620 * t * t

    for k in range(5):
        d = frame("fx_weapon_make", k, 5, w, h, "Forge sparks.")
        t = times[k]
        flash = [1.0, 0.75, 0.45, 0.2, 0.08][k]
        glow(d, ox, oy, [56, 70, 64, 54, 44][k], "#FF8A1E", 0.8 * flash, core="#FFF6C8")
        if k <= 1:
            d.p(burst(ox, oy, [(i * 45, [44, 52][k] if i % 2 == 0 else [26, 32][k], 9) for i in range(8)], 10,
                      rot=-90 + 12 * k), "#FFF4C0", flash)
            d.p(circle(ox, oy, [12, 8][k]), "#FFFFFF")
        glow(d, ox, oy + 4, 40, "#FF6A1E", 0.35 * flash, sy=0.35)
        for a, v, wd in sparks:
            x1, y1 = pos(a, v, t)
            x0, y0 = pos(a, v, max(0.0, t - 0.075))
            if not (6 < x1 < w - 6 and 6 < y1 < h - 6):
                continue
            heat = clamp(1.15 - t * 1.5)
            col = mix("#FF6A1E", "#FFF4B0", heat)
            op = clamp(1.3 - t * 1.8)
            glow(d, x1, y1, wd * 2.6, "#FF8A2E", 0.55 * op)
            d.p(streak(x0, y0, x1, y1, wd), col, op)
            d.p(circle(x1, y1, wd * 0.42), "#FFFFFF", op)
        d.write()


def archive_get():
    """An achievement: a gold star pops up in a sunburst, a ring opens, sparkles fly out and the light fades."""
    w = h = 300
    c = 150
    rng = R(14)
    rays = [(i * 360 / 16, 140 if i % 2 == 0 else 108) for i in range(16)]
    flecks = [(rng.uniform(0, 360), rng.uniform(0.75, 1.0), rng.uniform(7, 12), rng.choice(["#FFF4B0", "#FFFFFF",
                                                                                             "#FFD24A"]))
              for _ in range(14)]
    for k in range(5):
        d = frame("fx_archive_get", k, 5, w, h, "An achievement: a starburst.")
        t = k / 4.0
        op = [0.8, 1.0, 0.95, 0.6, 0.28][k]
        scale = [0.55, 1.18, 1.0, 0.98, 0.94][k]
        glow(d, c, c, 140, "#FFD24A", 0.6 * op, core="#FFF8D0")
        rr = [0.5, 0.85, 1.0, 1.05, 1.08][k]
        for a, L in rays:
            g = d.radu([(0, "#FFF8D0", 0.9), (0.6, "#FFD24A", 0.6), (1, "#FFD24A", 0)], c, c, L * rr)
            d.p(ray(c, c, a + k * 4, 30, L * rr, [22, 26, 22, 16, 10][k], 0), g, op)
        soft_ring(d, c, c, [50, 80, 104, 122, 134][k], [14, 12, 9, 6, 4][k], "#FFF0A0", op * 0.8)
        if k <= 3:
            sop = [1.0, 1.0, 1.0, 0.6][k]
            s = 62 * scale
            d.open('opacity="%s"' % n(sop)) if sop < 1 else d.open()
            g = d.radu([(0, "#FFFFFF"), (0.35, "#FFF4B0"), (0.75, "#FFD24A"), (1, "#F2A92A")], c - s * 0.2,
                       c - s * 0.25, s * 1.2)
            d.p(star(c, c + s * 0.06, s, s * 0.46, 5), g)
            d.p(star(c, c + s * 0.06, s * 0.62, s * 0.28, 5), "#FFFFFF", 0.35)
            d.p(ellipse(c - s * 0.22, c - s * 0.18, s * 0.12, s * 0.07), "#FFFFFF", 0.9,
                'transform="rotate(-40 %s %s)"' % (n(c - s * 0.22), n(c - s * 0.18)))
            d.close()
        if k >= 1:
            for a, rk, s, col in flecks:
                x, y = pt(c, c, lerp(70, 140, t) * rk, a)
                life = [0, 1.0, 0.9, 0.6, 0.3][k]
                d.p(twinkle(x, y, s * (0.6 + 0.4 * life), 0.2, a), col, life)
        d.write()


def heal():
    """Healing: a green bloom, plus-shaped lights rising and twinkling, a ring at the feet."""
    w = h = 240
    c = 120
    rng = R(15)
    crosses = [(lerp(44, 196, (i + rng.uniform(0.2, 0.8)) / 9), rng.uniform(140, 200), rng.uniform(10, 16),
                rng.randint(0, 2)) for i in range(9)]
    for k in range(6):
        d = frame("fx_heal", k, 6, w, h, "Healing sparkles.", raster=1)
        op = [0.7, 1.0, 1.0, 0.85, 0.55, 0.25][k]
        glow(d, c, c + 10, [70, 105, 112, 110, 104, 96][k], "#7CFF8A", 0.55 * op, core="#E8FFE8")
        soft_ring(d, c, 196, [50, 80, 92, 100, 104, 106][k], 8, "#C8FFC8", op * 0.7, sy=0.3)
        for x, y0, s, born in crosses:
            age = k - born
            if age < 0:
                continue
            life = [0.6, 1.0, 1.0, 0.8, 0.55, 0.3][min(age, 5)]
            y = y0 - age * 21
            ss = s * (0.7 + 0.3 * min(1, age))
            glow(d, x, y, ss * 2, "#7CFF8A", 0.6 * life)
            arm = ss * 0.36
            plus = ("M%s %sH%sV%sH%sV%sH%sV%sH%sV%sH%sV%sH%sZ" % (
                n(x - arm), n(y - ss), n(x + arm), n(y - arm), n(x + ss), n(y + arm), n(x + arm), n(y + ss),
                n(x - arm), n(y + arm), n(x - ss), n(y - arm), n(x - arm)))
            g = d.radu([(0, "#FFFFFF"), (0.45, "#B8FFB8"), (1, "#3BE08C")], x - ss * 0.3, y - ss * 0.3, ss * 1.5)
            d.p(plus, g, life, 'stroke="#2FB86A" stroke-width="1.5" stroke-linejoin="round"')
            d.p(circle(x - ss * 0.25, y - ss * 0.55, ss * 0.14), "#FFFFFF", life * 0.9)
        for i in range(6):
            a = rng.uniform(0, 360)
            x, y = pt(c, c, rng.uniform(30, 100), a)
            y -= k * 10
            life = op * rng.uniform(0.5, 1.0)
            d.p(twinkle(x, y, rng.uniform(5, 9), 0.18), "#FFFFFF", life)
        d.write()


def build():
    hit()
    command()
    command_attack()
    equip("fx_weapon_use", 220, ("#FFFFFF", "#DDEBFF", "#9DB2C4"), 21, blade_gleam)
    equip("fx_armor_use", 260, ("#F0FFF0", "#8CF59A", "#3E8C3A"), 22, guard_ring)
    equip("fx_summon_use", 260, ("#F8F0FF", "#B46BFF", "#7B3FD0"), 23, summon_circle)
    weapon_make()
    archive_get()
    heal()
