"""The title screen: a moonlit moor (canvas units of the 1080 x 1920 screen).

The layout puts the moon at (290, 700), the far moor band at y -650 (1080 x 220), the near one at y -830
(1080 x 260) and five pines standing on the far moor; the title word is drawn at y 380. Here y runs
down the picture: canvas y becomes 960 - y.
"""
import math

from svglib import Doc, R, circle, ellipse, f, mix, poly, rect, rrect, shade, smooth, star

NIGHT_TOP, NIGHT_LOW = '#1D2B4F', '#33477A'
MOON = '#F3E9C6'
MOON_X, MOON_Y = 540 + 290, 960 - 700
RIM = '#9FB4E6'  # moonlight on the edges that face the moon (it stands to the upper right)
WARM = '#FFD98A'


def ridge_fn(ctl):
    def y(x):
        for i in range(len(ctl) - 1):
            (a, ya), (b, yb) = ctl[i], ctl[i + 1]
            if a <= x <= b:
                t = (1 - math.cos(math.pi * (x - a) / (b - a))) / 2
                return ya + (yb - ya) * t
        return ctl[-1][1]
    return y


def sample(fn, x0, x1, step=12, dy=0.0):
    n = int((x1 - x0) / step)
    return [(x0 + (x1 - x0) * i / n, fn(x0 + (x1 - x0) * i / n) + dy) for i in range(n + 1)]


def title_bg():
    rng = R(81)
    d = Doc(1080, 1920, raster=0.75)
    sky = d.linear([(0, '#172443'), (0.15, NIGHT_TOP), (0.62, '#2B3D6C'), (0.76, NIGHT_LOW), (1, '#3B5089')])
    d.path(rect(0, 0, 1080, 1920), sky)
    # The moon's wide glow.
    glow = d.radial([(0, '#C9D4F2', 0.4), (0.35, '#8FA3D8', 0.16), (1, '#5A70AA', 0)])
    d.path(circle(MOON_X, MOON_Y, 560), glow)
    # A soft band of haze over the horizon.
    hz = d.linear([(0, '#5A70AA', 0), (0.6, '#5A70AA', 0.35), (1, '#5A70AA', 0)])
    d.path(rect(0, 1180, 1080, 360), hz)
    # Stars: small dots, a few brighter ones with a sparkle; none inside the moon's glow.
    for _ in range(240):
        x, y = rng.uniform(0, 1080), rng.uniform(0, 1300) ** 1.0
        if math.hypot(x - MOON_X, y - MOON_Y) < 190:
            continue
        fade = 1 - max(0.0, (y - 800) / 600)
        r = rng.choice([1.3, 1.6, 2, 2.4, 3])
        op = rng.uniform(0.45, 1.0) * fade
        col = rng.choice(['#FFFFFF', '#FFF6D8', '#D8E4FF'])
        d.path(circle(x, y, r), col, op=op)
    for _ in range(16):
        x, y = rng.uniform(30, 1050), rng.uniform(30, 900)
        if math.hypot(x - MOON_X, y - MOON_Y) < 220:
            continue
        s = rng.uniform(7, 12)
        d.path(circle(x, y, s * 0.9), '#FFFFFF', op=0.12)
        d.path(star(x, y, s, s * 0.22, 4, 0), '#FFFFFF', op=0.95)
    # Thin night clouds, lit from the moon's side.
    for (cx, cy, cw, ch) in ((300, 820, 300, 26), (760, 430, 240, 18), (880, 900, 220, 20), (160, 360, 180, 14)):
        cl = d.linear([(0, '#6A7EBA', 0), (0.3, '#6A7EBA', 0.45), (0.7, '#8A9CD0', 0.5), (1, '#8A9CD0', 0)],
                      x1=0, y1=0, x2=1, y2=0)
        d.path(smooth([(cx - cw, cy + ch * 0.3), (cx - cw * 0.5, cy - ch * 0.6), (cx, cy - ch), (cx + cw * 0.6, cy - ch * 0.5),
                       (cx + cw, cy + ch * 0.2), (cx + cw * 0.3, cy + ch * 0.6), (cx - cw * 0.4, cy + ch * 0.7)], True,
                      0.8), cl)
    # Far mountains, pale in the moonlight.
    far = ridge_fn([(-20, 1330), (120, 1250), (260, 1310), (420, 1220), (560, 1300), (700, 1240), (860, 1290),
                    (1000, 1200), (1100, 1280)])
    pts = [(-20, 1920)] + sample(far, -20, 1100) + [(1100, 1920)]
    fg = d.linear([(0, '#4D62A0'), (1, '#3F548E')])
    d.path(poly(pts), fg)
    d.path(poly(sample(far, -20, 1100), close=False), stroke='#7486BE', sw=3, op=0.7)
    # The middle hills with the castle and the lights of a hamlet.
    mid = ridge_fn([(-20, 1420), (160, 1380), (330, 1430), (470, 1370), (610, 1360), (760, 1420), (920, 1390),
                    (1100, 1430)])
    pts = [(-20, 1920)] + sample(mid, -20, 1100) + [(1100, 1920)]
    mg = d.linear([(0, '#34477E'), (1, '#2A3B6A')])
    d.path(poly(pts), mg)
    d.path(poly(sample(mid, -20, 1100), close=False), stroke='#5A6EA8', sw=3, op=0.8)
    castle(d, 548, 1366)
    for (lx, ly) in ((180, 1400), (205, 1408), (228, 1398), (840, 1410), (866, 1404), (890, 1414), (372, 1440)):
        lg = d.radial([(0, WARM, 0.7), (1, WARM, 0)])
        d.path(circle(lx, ly, 9), lg)
        d.path(rect(lx - 2.5, ly - 2.5, 5, 5), WARM)
    # Low mist lying in the valleys.
    for (mx, my, mw) in ((300, 1470, 360), (760, 1480, 420), (540, 1500, 300)):
        mg2 = d.radial([(0, '#8FA3D8', 0.35), (1, '#8FA3D8', 0)])
        d.path(ellipse(mx, my, mw, 40), mg2)
    d.write('backdrops/title_bg.svg')


def castle(d, cx, base):
    """A small castle on the middle hill: towers, a keep, lit windows, pennants."""
    body = '#26355F'
    lit = '#4A5E98'
    parts = []
    # Keep and towers as rects with crenellations.
    def tower(x, w, top, roof=True):
        p = rect(x, top, w, base - top + 8)
        d.path(p, body)
        d.path(rect(x + w - 4, top, 4, base - top + 8), lit, op=0.8)
        if roof:
            d.path(poly([(x - 4, top + 2), (x + w / 2, top - w * 1.1), (x + w + 4, top + 2)]), '#22305A')
            d.path(poly([(x + w / 2, top - w * 1.1), (x + w + 4, top + 2), (x + w / 2 + 2, top + 2)]), lit, op=0.8)
            d.path('M%s,%s v-14' % (f(x + w / 2), f(top - w * 1.1)), stroke='#22305A', sw=2)
            d.path(poly([(x + w / 2, top - w * 1.1 - 14), (x + w / 2 + 12, top - w * 1.1 - 10),
                         (x + w / 2, top - w * 1.1 - 6)]), '#E2574C', op=0.9)
        else:
            for k in range(int(w / 8)):
                d.path(rect(x + k * 8, top - 6, 5, 6), body)
    d.path(rect(cx - 70, base - 34, 140, 42), body)
    for k in range(17):
        d.path(rect(cx - 70 + k * 8.4, base - 40, 5, 6), body)
    tower(cx - 86, 26, base - 78)
    tower(cx + 60, 26, base - 70)
    tower(cx - 22, 44, base - 104, roof=False)
    tower(cx - 8, 18, base - 136)
    for (wx, wy) in ((cx - 76, base - 58), (cx - 10, base - 82), (cx + 8, base - 82), (cx + 68, base - 50),
                     (cx + 1, base - 118), (cx - 40, base - 22), (cx + 36, base - 22)):
        g = d.radial([(0, WARM, 0.6), (1, WARM, 0)])
        d.path(circle(wx + 2.5, wy + 4, 10), g)
        d.path(rrect(wx, wy, 5, 8, 2.5), WARM)


def moon():
    d = Doc(240, 240, raster=1)
    c = 120
    glow = d.radial([(0, '#FFF8DC', 0.55), (0.45, '#F3E9C6', 0.28), (0.7, '#C9D4F2', 0.1), (1, '#C9D4F2', 0)])
    d.path(circle(c, c, 120), glow)
    body = d.radial([(0, '#FFFBEA'), (0.7, MOON), (1, '#E2D3A8')], cx=0.42, cy=0.4, r=0.62)
    r = 74
    d.path(circle(c, c, r), body)
    # Craters: soft darker discs with a lit lower edge.
    for (x, y, cr) in ((c - 26, c - 14, 15), (c + 22, c + 20, 11), (c + 4, c - 36, 8), (c - 10, c + 34, 9),
                       (c + 38, c - 12, 6)):
        d.path(circle(x, y, cr), '#D9C9A0', op=0.55)
        d.path('M%s,%s a%s,%s 0 0 0 %s,0' % (f(x - cr * 0.8), f(y + cr * 0.3), f(cr * 0.8), f(cr * 0.7),
                                             f(cr * 1.6)), stroke='#FFF8E0', sw=1.6, op=0.7)
    # The shaded limb away from the light, a rim of light.
    cid = d.clip(circle(c, c, r))
    d.add('<g clip-path="%s"><path d="%s" fill="#C9B888" opacity="0.35"/></g>' % (cid, circle(c - 22, c + 18, r)))
    d.path(circle(c, c, r), stroke='#FFFDF2', sw=2.5, op=0.8)
    d.write('backdrops/title_moon.svg')


def heather(d, pts, base_col, rng, n, y_of, size=(10, 22), rim=True):
    """Tufts and heather sprigs along a ridge, moonlit on their right."""
    for _ in range(n):
        x = rng.uniform(0, 1080)
        y = y_of(x) + rng.uniform(2, 10)
        s = rng.uniform(*size)
        blades = []
        for k in range(4):
            bx = x + (k - 1.5) * s * 0.25
            lean = (k - 1.5) * s * 0.3 + rng.uniform(-2, 2)
            blades.append('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
                f(bx - 2), f(y), f(bx + lean * 0.3), f(y - s * 0.6), f(bx + lean), f(y - s),
                f(bx + lean * 0.2 + 1.5), f(y - s * 0.5), f(bx + 2), f(y)))
        d.path(' '.join(blades), base_col)


def moor_far():
    rng = R(82)
    w, h = 1080, 220
    d = Doc(w, h, raster=1)
    # Hills under the pines on both sides, a dip in the middle for the castle.
    fn = ridge_fn([(-20, 30), (110, 14), (230, 36), (360, 70), (540, 84), (700, 66), (830, 40), (940, 58),
                   (1010, 34), (1100, 46)])
    top = sample(fn, -20, 1100, 10)
    body = poly([(-20, h + 4)] + top + [(1100, h + 4)])
    g = d.linear([(0, '#243A62'), (1, '#1A2A4A')])
    d.path(body, g)
    cid = d.clip(body)
    inner = []
    # Moonlit rim along the crest and rolling folds.
    inner.append('<path d="%s" fill="none" stroke="%s" stroke-width="5" opacity="0.55"/>' % (
        poly(top, close=False), RIM))
    d.add('<g clip-path="%s">%s</g>' % (cid, ''.join(inner)))
    heather(d, top, '#1C2E52', rng, 60, fn)
    # Standing stones on the right hill.
    for (sx, sy, sw_, sh_) in ((720, 70, 14, 30), (742, 64, 11, 24)):
        p = poly([(sx, sy), (sx + 2, sy - sh_), (sx + sw_ - 2, sy - sh_ - 3), (sx + sw_, sy)])
        d.path(p, '#2A3E66')
        d.path(poly([(sx + sw_ * 0.6, sy), (sx + sw_ - 2, sy - sh_ - 3), (sx + sw_, sy)]), RIM, op=0.6)
    d.write('backdrops/title_moor_far.svg')


def moor_near():
    rng = R(83)
    w, h = 1080, 260
    d = Doc(w, h, raster=1)
    fn = ridge_fn([(-20, 40), (140, 20), (320, 52), (520, 34), (700, 60), (880, 26), (1100, 44)])
    top = sample(fn, -20, 1100, 10)
    body = poly([(-20, h + 4)] + top + [(1100, h + 4)])
    g = d.linear([(0, '#17243F'), (1, '#0F1830')])
    d.path(body, g)
    cid = d.clip(body)
    d.add('<g clip-path="%s"><path d="%s" fill="none" stroke="%s" stroke-width="4" opacity="0.5"/></g>' % (
        cid, poly(top, close=False), RIM))
    # Boulders with a moonlit edge.
    for (bx, by, br) in ((170, 60, 34), (930, 58, 26), (640, 90, 20)):
        p = smooth([(bx - br, by + br * 0.4), (bx - br * 0.7, by - br * 0.5), (bx, by - br * 0.8),
                    (bx + br * 0.8, by - br * 0.4), (bx + br, by + br * 0.4)], True, 0.6)
        d.path(p, '#1E2D4E')
        cb = d.clip(p)
        d.add('<g clip-path="%s"><path d="%s" fill="%s" opacity="0.5"/></g>' % (
            cb, ellipse(bx + br * 0.7, by - br * 0.5, br * 0.6, br * 0.5), RIM))
    heather(d, top, '#0C1428', rng, 70, fn, size=(16, 34))
    # Tall blades along the bottom edge, nearest of all.
    heather(d, top, '#0A1122', rng, 50, lambda x: h + 6, size=(40, 80))
    # Softly lit swells of the ground.
    for (sx, sy, sw_) in ((260, 150, 220), (780, 170, 260)):
        sg = d.radial([(0, '#2A3C66', 0.5), (1, '#2A3C66', 0)])
        d.path(ellipse(sx, sy, sw_, 30), sg)
    # Heather flowers catching the light, and a few fireflies.
    for _ in range(60):
        x = rng.uniform(0, w)
        y = fn(x) + rng.uniform(-6, 40)
        d.path(circle(x, y, rng.uniform(2, 3.4)), rng.choice(['#8E6CC8', '#A27ED8', '#6F5AA8']), op=0.9)
    for _ in range(9):
        x, y = rng.uniform(40, w - 40), rng.uniform(0, 60)
        g2 = d.radial([(0, '#FFF2A0', 0.9), (1, '#FFF2A0', 0)])
        d.path(circle(x, y, 10), g2)
        d.path(circle(x, y, 2.2), '#FFFBD0')
    d.write('backdrops/title_moor_near.svg')


def pine():
    rng = R(84)
    w, h = 110, 230
    d = Doc(w, h, raster=1.25)
    cx = w / 2
    body, rim = '#0F1C33', '#3C5488'
    d.path(rect(cx - 5, h - 40, 10, 36), '#1A2238')
    tiers = [(h - 36, 52, 58), (h - 78, 44, 56), (h - 116, 36, 52), (h - 150, 27, 46), (h - 182, 18, 40)]
    for (yb, half, ht) in tiers:
        p = ('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(cx - half), f(yb), f(cx - half * 0.45), f(yb - ht * 0.35), f(cx - half * 0.2), f(yb - ht * 0.75),
            f(cx), f(yb - ht), f(cx + half * 0.2), f(yb - ht * 0.75), f(cx + half * 0.45), f(yb - ht * 0.35),
            f(cx + half), f(yb), f(cx), f(yb - 8), f(cx - half), f(yb)))
        d.path(p, body)
        # Moonlight catches the right edge of each tier.
        edge = 'M%s,%s Q%s,%s %s,%s' % (f(cx + 2), f(yb - ht + 4), f(cx + half * 0.45), f(yb - ht * 0.35),
                                        f(cx + half - 2), f(yb - 2))
        d.path(edge, stroke=rim, sw=3, op=0.8)
    d.write('backdrops/title_pine.svg')


def logo():
    """A dark wooden plaque with gold trim and pointed ends, a crescent-and-quill crest above, for the
    title word the game writes over it."""
    w, h = 900, 300
    d = Doc(w, h, raster=1)
    wood, wood_sh, wood_ol = '#5A3A22', '#3E2616', '#24140A'
    gold, gold_sh, gold_hi = '#E8B64C', '#B07A22', '#FFF0B0'
    cy = 150
    bt, bb = 84, 222  # the band's top and bottom
    # Ribbon tails folding behind at both ends.
    for sgn in (-1, 1):
        x0 = w / 2 + sgn * 380
        x1 = w / 2 + sgn * 446
        tail = poly([(x0, bt + 34), (x1, bt + 34), (x1 - sgn * 22, cy + 26), (x1, bb + 30), (x0, bb + 30)])
        d.solid(tail, '#7A2E3A', shadow_d=rect(min(x0, x1) - 2, cy + 20, 80, 80), shadow='#5A1E2A', sw=3.5,
                outline='#3A1218')
        d.path(poly([(x0, bb + 30), (x0 + sgn * 14, bb + 10), (x0, bb + 10)]), '#3A1218')
    band = poly([(70, bt), (830, bt), (872, cy), (830, bb), (70, bb), (28, cy)])
    d.path(poly([(70, bt + 8), (830, bt + 8), (872, cy + 8), (830, bb + 8), (70, bb + 8), (28, cy + 8)]), '#000000',
           op=0.3)
    g = d.linear([(0, '#6E4A2C'), (0.5, wood), (1, wood_sh)])
    d.path(band, g, stroke=wood_ol, sw=4)
    # Wood grain.
    rng = R(85)
    cid = d.clip(band)
    grain = []
    for k in range(9):
        y = bt + 12 + k * 15 + rng.uniform(-3, 3)
        x = rng.uniform(40, 300)
        grain.append('M%s,%s q%s,%s %s,0' % (f(x), f(y), f(rng.uniform(100, 200)), f(rng.uniform(-4, 4)),
                                              f(rng.uniform(300, 500))))
    d.add('<g clip-path="%s"><path d="%s" fill="none" stroke="%s" stroke-width="2" opacity="0.45"/>'
          '<path d="%s" fill="#FFFFFF" opacity="0.07"/></g>' % (cid, ' '.join(grain), wood_sh, rect(0, bt, w, 30)))
    # Gold trim inside the edge, with studs.
    trim = poly([(80, bt + 12), (820, bt + 12), (856, cy), (820, bb - 12), (80, bb - 12), (44, cy)])
    d.path(trim, 'none', stroke=gold_sh, sw=7)
    d.path(trim, 'none', stroke=gold, sw=4)
    d.path('M84,%s H816' % f(bt + 12), stroke=gold_hi, sw=1.5, op=0.8)
    for (sx, sy) in ((44, cy), (856, cy)):
        d.path(circle(sx, sy, 9), gold, stroke=gold_sh, sw=2.5)
        d.path(circle(sx - 2.5, sy - 2.5, 3), gold_hi)
    # The crest: a crescent moon holding a quill, over the middle of the band.
    cx = w / 2
    d.path(circle(cx, 64, 58), '#000000', op=0.2)
    d.path(circle(cx, 58, 56), wood, stroke=wood_ol, sw=4)
    d.path(circle(cx, 58, 47), 'none', stroke=gold, sw=4)
    cres = 'M%s,%s A38,38 0 1 0 %s,%s A30,30 0 1 1 %s,%s Z' % (f(cx + 14), f(24), f(cx + 26), f(90), f(cx + 14), f(24))
    d.path(cres, '#F3E9C6', stroke='#B59A5A', sw=2.5)
    d.path('M%s,%s A34,34 0 0 0 %s,%s' % (f(cx - 6), f(28), f(cx - 26), f(70)), stroke='#FFFBEA', sw=3, op=0.8)
    # The quill: a feather across the crest.
    qx0, qy0, qx1, qy1 = cx - 30, 96, cx + 36, 18
    vane = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(qx0 + 12), f(qy0 - 16), f(cx - 24), f(48), f(cx + 6), f(26), f(qx1), f(qy1), f(cx + 24), f(40), f(cx + 8),
        f(70), f(qx0 + 12), f(qy0 - 16))
    d.path(vane, '#FFFFFF', stroke='#8A98B8', sw=2.5)
    d.path('M%s,%s L%s,%s' % (f(qx0), f(qy0), f(qx1), f(qy1)), stroke='#8A98B8', sw=2.5)
    for k in range(6):
        t = 0.3 + k * 0.1
        px, py = qx0 + (qx1 - qx0) * t, qy0 + (qy1 - qy0) * t
        d.path('M%s,%s l%s,%s' % (f(px), f(py), f(12), f(6)), stroke='#C8D2E6', sw=1.5)
    d.path('M%s,%s l%s,%s' % (f(qx0), f(qy0), f(-6), f(8)), stroke='#3A2A1A', sw=3.5)
    # A gem under the band.
    gx, gy = cx, bb + 8
    d.path(circle(gx, gy, 24), wood, stroke=wood_ol, sw=4)
    d.path(circle(gx, gy, 17), 'none', stroke=gold, sw=3.5)
    gem = poly([(gx, gy - 12), (gx + 11, gy), (gx, gy + 12), (gx - 11, gy)])
    d.path(gem, '#46B3FF', stroke='#1C5E99', sw=2)
    d.path(poly([(gx, gy - 12), (gx + 11, gy), (gx, gy + 12)]), '#2E8FE0')
    d.path(poly([(gx - 5, gy - 2), (gx, gy - 8), (gx - 1, gy + 1)]), '#FFFFFF')
    # Small laurel sprigs along the band's lower edge.
    for sgn in (-1, 1):
        for k in range(5):
            lx = cx + sgn * (60 + k * 26)
            ly = bb + 6 - k * 1.5
            d.path(ellipse(lx, ly, 10, 4.5), '#8FB85A', stroke='#3E5A22', sw=1.8,
                   extra='transform="rotate(%s %s %s)"' % (f(sgn * -20), f(lx), f(ly)))
    d.write('backdrops/title_logo.svg')


def main():
    title_bg()
    moon()
    moor_far()
    moor_near()
    pine()
    logo()


if __name__ == '__main__':
    main()
