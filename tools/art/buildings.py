"""The nine buildings of the village (380 x 420 world units each, standing on the road's back edge).

They share one timber, one plaster and one shingle roof (each roof in its house's colour), and each
hangs a sign with its emblem: sword, anvil, breastplate, amulet, skull, gem, trophy, rune circle, pouch.
"""
import math

from svglib import (Doc, R, circle, ellipse, f, light_of, mix, outline_of, poly, rect, rrect, shade, shadow_of,
                    smooth, star)

W, H = 380, 420
GY = 414  # the ground line: the foot of every building

WOOD, WOOD_SH, WOOD_OL = '#A86A3D', '#74452A', outline_of('#A86A3D')
DARKWOOD = '#7A4A2A'
PLASTER, PLASTER_SH = '#F4E6C6', '#D8C09C'
STONE, STONE_SH = '#A7ADB8', '#6F7683'
GLASS, GLASS_LIT = '#6FB6E8', '#FFD98A'
IRON, IRON_SH = '#9DB2C4', '#617587'
GOLD, GOLD_SH, GOLD_HI = '#FFD24A', '#D99A1E', '#FFF4B0'
GRASS, GRASS_SH, GRASS_HI = '#5DBB4A', '#3E8C3A', '#9BE06B'
SW, SW2 = 3.5, 1.8


class B:
    """One building's document with drawing helpers."""

    def __init__(self, seed):
        self.d = Doc(W, H)
        self.rng = R(seed)

    # ------------------------------------------------------------ basics

    def solid(self, dpath, fill, shadow_d=None, shadow=None, light_d=None, light=None, sw=SW, outline=None,
              light_op=1.0):
        self.d.solid(dpath, fill, shadow_d=shadow_d, shadow=shadow, light_d=light_d, light=light,
                     outline=outline, sw=sw, light_op=light_op)

    def line(self, dpath, col, sw=SW2, op=None):
        self.d.path(dpath, stroke=col, sw=sw, op=op)

    def ground_shadow(self, x0, x1, y=GY, depth=10):
        g = self.d.radial([(0, '#2C4A22', 0.45), (0.7, '#2C4A22', 0.18), (1, '#2C4A22', 0)])
        self.d.path(ellipse((x0 + x1) / 2 + 8, y, (x1 - x0) / 2 + 22, depth), g)

    def tufts(self, x0, x1, y=GY + 2, n=10, big=14):
        rng = self.rng
        for _ in range(n):
            x = rng.uniform(x0, x1)
            s = rng.uniform(big * 0.6, big)
            col = rng.choice([GRASS, '#4FA843', GRASS_SH])
            blades = []
            for k in range(3):
                bx = x + (k - 1) * s * 0.3
                lean = (k - 1) * s * 0.35 + rng.uniform(-2, 2)
                blades.append('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
                    f(bx - 2), f(y), f(bx + lean * 0.3), f(y - s * 0.6), f(bx + lean), f(y - s),
                    f(bx + lean * 0.2 + 1), f(y - s * 0.5), f(bx + 2), f(y)))
            self.d.path(' '.join(blades), col)

    # ------------------------------------------------------------ materials

    def foundation(self, x, w, h=24, y=GY):
        """A course of rounded stones under a wall."""
        d, rng = self.d, self.rng
        top = y - h
        d.solid(rrect(x - 4, top, w + 8, h + 2, 5), STONE, shadow_d=rect(x + w * 0.62, top, w, h + 4),
                shadow=STONE_SH, sw=SW)
        cx = x
        row = 0
        while cx < x + w - 6:
            sw_ = rng.uniform(22, 34)
            sw_ = min(sw_, x + w - cx)
            for r, (yy, hh) in enumerate(((top + 2, h * 0.5 - 1), (top + h * 0.5 + 1, h * 0.5 - 3))):
                off = 0 if r == 0 else sw_ * 0.5
                xx = cx + off - (0 if r == 0 else sw_ * 0.5)
                xx = max(x, min(xx + (sw_ * 0.5 if r else 0), x + w - 6))
                ww = min(sw_ - 3, x + w - xx)
                if ww < 6:
                    continue
                col = mix(STONE, rng.choice(['#B9B2A6', '#9EA8B8', '#B3B9C4']), 0.5)
                if xx > x + w * 0.62:
                    col = shadow_of(col, 0.82)
                d.path(rrect(xx + 1.5, yy + 1, ww, hh, 4), col, stroke=shade(STONE_SH, 0.8), sw=SW2)
                d.path('M%s,%s h%s' % (f(xx + 5), f(yy + 3.5), f(ww * 0.4)), stroke=light_of(col, 0.55), sw=2)
            cx += sw_
            row += 1

    def plaster(self, x, y, w, h, col=PLASTER, shadow_w=0.0, eave_shadow=14):
        """A plaster wall; the eave's shadow across its top, the far side in shade."""
        d = self.d
        sh = shadow_of(col, 0.84)
        shapes = []
        if eave_shadow:
            shapes.append(rect(x - 2, y - 2, w + 4, eave_shadow))
        if shadow_w:
            shapes.append(rect(x + w - shadow_w, y - 2, shadow_w + 4, h + 4))
        d.solid(rect(x, y, w, h), col, shadow_d=' '.join(shapes) if shapes else None, shadow=sh, sw=SW,
                outline=outline_of(shade(col, 0.85)))

    def beam(self, x0, y0, x1, y1, wdt=10, col=WOOD):
        """A timber beam between two points, with its lit top edge."""
        d = self.d
        ang = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(ang) * wdt / 2, math.cos(ang) * wdt / 2
        p = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
        d.path(poly(p), col, stroke=WOOD_OL, sw=2.2)
        # The lit edge: on the upper-left side of the beam.
        s = -1 if (ny > 0) else 1
        if abs(x1 - x0) < abs(y1 - y0):  # upright: light on the left
            lx = min(x0, x1) - wdt / 2 + 2.5 if x0 == x1 else None
            if x0 == x1:
                d.path('M%s,%s L%s,%s' % (f(x0 - wdt / 2 + 2.5), f(min(y0, y1) + 2), f(x0 - wdt / 2 + 2.5),
                                          f(max(y0, y1) - 2)), stroke=light_of(col, 0.4), sw=1.8)
                d.path('M%s,%s L%s,%s' % (f(x0 + wdt / 2 - 2), f(min(y0, y1) + 2), f(x0 + wdt / 2 - 2),
                                          f(max(y0, y1) - 2)), stroke=shadow_of(col, 0.8), sw=2.2)
                return
        d.path('M%s,%s L%s,%s' % (f(x0 + s * nx * 0.6), f(y0 + s * ny * 0.6), f(x1 + s * nx * 0.6),
                                  f(y1 + s * ny * 0.6)), stroke=light_of(col, 0.4), sw=1.8)

    def timber_box(self, x, y, w, h, braces=True, mid=None, wdt=10):
        """The frame of a timber wall: posts at the sides, plates top and bottom, braces."""
        self.beam(x, y + wdt / 2, x + w, y + wdt / 2, wdt)
        self.beam(x, y + h - wdt / 2, x + w, y + h - wdt / 2, wdt)
        posts = [x + wdt / 2, x + w - wdt / 2] + (mid or [])
        for px in posts:
            self.beam(px, y + wdt, px, y + h - wdt, wdt)
        if braces:
            self.beam(x + wdt, y + h - wdt, x + w * 0.22, y + wdt * 1.2, wdt * 0.8)
            self.beam(x + w - wdt, y + h - wdt, x + w * 0.78, y + wdt * 1.2, wdt * 0.8)

    def shingles(self, clip_d, x0, y0, x1, y1, col, row_h=18, tile_w=24, shade_right=True, ridge=None):
        """Shingle rows in the roof's colour, clipped to the roof; each row's lower edge scalloped."""
        d, rng = self.d, self.rng
        cid = d.clip(clip_d)
        sh = shadow_of(col, 0.72)
        lt = light_of(col, 0.3)
        ol = outline_of(col)
        out = ['<path d="%s" fill="%s"/>' % (clip_d, col)]
        y = y0 - row_h
        row = 0
        while y < y1 + row_h:
            off = (tile_w / 2) * (row % 2)
            x = x0 - tile_w + off
            scal = ['M%s,%s' % (f(x), f(y))]
            while x < x1 + tile_w:
                scal.append('L%s,%s' % (f(x), f(y + row_h * 0.55)))
                scal.append('A%s,%s 0 0 0 %s,%s' % (f(tile_w / 2), f(row_h * 0.45), f(x + tile_w),
                                                   f(y + row_h * 0.55)))
                x += tile_w
            scal.append('L%s,%s Z' % (f(x), f(y)))
            tint = mix(col, rng.choice([lt, col, col, sh]), 0.25)
            out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (' '.join(scal), tint, ol,
                                                                                   f(SW2)))
            # A light tick on each tile's upper left.
            xx = x0 - tile_w + off
            ticks = []
            while xx < x1 + tile_w:
                ticks.append('M%s,%s q%s,%s %s,%s' % (f(xx + 5), f(y + row_h * 0.62), f(0), f(-row_h * 0.35),
                                                      f(tile_w * 0.3), f(-row_h * 0.4)))
                xx += tile_w
            out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" '
                       'opacity="0.7"/>' % (' '.join(ticks), light_of(col, 0.5)))
            y += row_h
            row += 1
        if shade_right:
            g = d.linear([(0, sh, 0), (0.5, sh, 0.08), (1, sh, 0.6)], x1=0, y1=0, x2=1, y2=0)
            out.append('<path d="%s" fill="%s"/>' % (rect(x0, y0, x1 - x0, y1 - y0), g))
        d.add('<g clip-path="%s">%s</g>' % (cid, ''.join(out)))
        d.path(clip_d, stroke=ol, sw=SW)

    def eave_trim(self, x0, y, x1, col):
        """The roof's front edge: a board with the shadow under it."""
        d = self.d
        d.path(rect(x0, y, x1 - x0, 8), shadow_of(col, 0.6), stroke=outline_of(col), sw=2.2)

    def window(self, x, y, w, h, arch=False, lit=False, shutters=None, box=True, cross=True):
        d = self.d
        fr = 6
        outer = (self._arch(x - fr, y - fr, w + 2 * fr, h + 2 * fr) if arch else
                 rrect(x - fr, y - fr, w + 2 * fr, h + 2 * fr, 3))
        inner = self._arch(x, y, w, h) if arch else rect(x, y, w, h)
        if shutters:
            sc = shutters
            for sx in (x - fr - w * 0.5, x + w + fr):
                sp = rrect(sx, y - 2, w * 0.5, h + 4, 3)
                d.solid(sp, sc, shadow_d=rect(sx + w * 0.3, y - 4, w, h + 10), shadow=shadow_of(sc, 0.8))
                d.path('M%s,%s h%s M%s,%s h%s' % (f(sx + 4), f(y + h * 0.3), f(w * 0.5 - 8), f(sx + 4),
                                                  f(y + h * 0.7), f(w * 0.5 - 8)), stroke=outline_of(sc), sw=SW2)
        d.path(outer, WOOD, stroke=WOOD_OL, sw=SW)
        if lit:
            g = d.linear([(0, '#FFF0B8'), (1, '#FFB85A')])
        else:
            g = d.linear([(0, '#A9DCFA'), (0.5, GLASS), (1, '#4E8FC8')])
        d.path(inner, g, stroke=WOOD_OL, sw=SW2)
        # Glare.
        cid = d.clip(inner)
        d.add('<g clip-path="%s"><path d="%s" fill="#FFFFFF" opacity="%s"/></g>' % (
            cid, poly([(x + w * 0.15, y + h), (x + w * 0.55, y - 4), (x + w * 0.75, y - 4), (x + w * 0.35, y + h)]),
            '0.25' if lit else '0.45'))
        if cross:
            d.path('M%s,%s v%s M%s,%s h%s' % (f(x + w / 2), f(y + (w * 0.4 if arch else 0)), f(h - (w * 0.4 if arch else 0)),
                                              f(x), f(y + h * 0.55), f(w)), stroke=WOOD, sw=4)
            d.path('M%s,%s v%s M%s,%s h%s' % (f(x + w / 2), f(y + (w * 0.4 if arch else 0)), f(h - (w * 0.4 if arch else 0)),
                                              f(x), f(y + h * 0.55), f(w)), stroke=WOOD_OL, sw=1.2, op=0.6)
        if box:
            bx, by = x - fr - 4, y + h + fr
            d.solid(rrect(bx, by, w + 2 * fr + 8, 12, 3), WOOD, shadow_d=rect(bx, by + 7, w + 40, 10),
                    shadow=WOOD_SH, sw=2.5)
            rng = self.rng
            for k in range(4):
                fx = bx + 6 + (w + 2 * fr - 4) * k / 3
                col = rng.choice(['#FF6F8E', '#FFD24A', '#FF9F2E', '#FFFFFF'])
                d.path(circle(fx, by - 3, 6), GRASS, stroke=GRASS_SH, sw=1.5)
                d.path(circle(fx + rng.uniform(-2, 2), by - 6, 3.6), col, stroke=outline_of(col), sw=1.2)

    @staticmethod
    def _arch(x, y, w, h):
        r = w / 2
        return 'M%s,%s v%s a%s,%s 0 0 1 %s,0 v%s Z' % (f(x), f(y + h), f(-(h - r)), f(r), f(r), f(w), f(h - r))

    def door(self, x, y, w, h, col=DARKWOOD, arch=True):
        d = self.d
        fr = 5
        d.path(self._arch(x - fr, y - fr, w + 2 * fr, h + fr) if arch else rect(x - fr, y - fr, w + 2 * fr, h + fr),
               STONE if arch else WOOD, stroke=outline_of(STONE) if arch else WOOD_OL, sw=SW)
        dp = self._arch(x, y, w, h) if arch else rect(x, y, w, h)
        d.solid(dp, col, shadow_d=rect(x + w * 0.62, y - 2, w, h + 4), shadow=shadow_of(col, 0.78), sw=SW2)
        planks = ' '.join('M%s,%s v%s' % (f(x + w * k / 4), f(y + (w * 0.25 if arch and k in (1, 3) else 6)),
                                          f(h)) for k in (1, 2, 3))
        self.line(planks, outline_of(col), 1.6, 0.7)
        for hy in (y + h * 0.35, y + h * 0.78):
            d.path(rrect(x + 2, hy, w * 0.55, 5, 2), IRON_SH, stroke=outline_of(IRON), sw=1.2)
        d.path(circle(x + w * 0.78, y + h * 0.58, 3.2), GOLD, stroke=GOLD_SH, sw=1.2)
        # Doorstep.
        d.solid(rrect(x - 10, y + h - 2, w + 20, 8, 3), STONE, shadow_d=rect(x + w * 0.6, y + h - 4, w, 12),
                shadow=STONE_SH, sw=2.2)

    def chimney(self, x, y, w, h, smoke=2):
        d = self.d
        d.solid(rect(x, y, w, h), '#B8705A', shadow_d=rect(x + w * 0.6, y - 2, w, h + 4), shadow='#8A4E46')
        for k in range(int(h / 12)):
            yy = y + 8 + k * 12
            off = 0 if k % 2 == 0 else w * 0.5
            self.line('M%s,%s h%s M%s,%s v12' % (f(x + 2), f(yy), f(w - 4), f(x + off + w * 0.25), f(yy)),
                      '#7A4038', 1.4, 0.6)
        d.solid(rrect(x - 5, y - 9, w + 10, 12, 3), '#A7ADB8', shadow_d=rect(x + w * 0.6, y - 12, w, 20),
                shadow=STONE_SH, sw=2.8)
        self.smoke(x + w / 2, y - 14, smoke)

    def smoke(self, x, y, n):
        d = self.d
        for k in range(n):
            r = 9 + k * 5
            cx, cy = x + 8 + k * 14, y - 12 - k * 22
            d.path(circle(cx, cy, r), '#EEF2F7', stroke='#C3CCD8', sw=2.2, op=0.9 - 0.18 * k)
            d.path(circle(cx - r * 0.3, cy - r * 0.3, r * 0.4), '#FFFFFF', op=0.8 - 0.18 * k)

    # ------------------------------------------------------------ the sign

    def sign(self, ax, ay, emblem, cx=None, board='#8A5530', trim=GOLD, side=1, bw=76, bh=68, hang=14,
             beam=False):
        """A hanging sign. With a bracket: a wrought-iron arm from the wall point (ax, ay) out past the board's
        centre `cx`; with `beam`, the chains hang straight from a beam at height ay."""
        d = self.d
        cx = cx if cx is not None else ax + side * (bw / 2 + 6)
        if not beam:
            ex = cx + side * (bw / 2 - 4)
            bar = 'M%s,%s H%s' % (f(ax), f(ay), f(ex))
            span = ex - ax
            stay = 'M%s,%s Q%s,%s %s,%s' % (f(ax), f(ay + 28), f(ax + span * 0.3), f(ay + 5), f(ax + span * 0.75),
                                            f(ay))
            curl = 'M%s,%s a8,8 0 1 %d %s,%s' % (f(ax + span * 0.42), f(ay + 2), 1 if side > 0 else 0,
                                                f(side * 12), f(7))
            for s_, c in ((6.5, '#2F3440'), (3.2, '#646B7A')):
                d.path(bar, stroke=c, sw=s_)
                d.path(stay, stroke=c, sw=s_ * 0.75)
                d.path(curl, stroke=c, sw=s_ * 0.6)
            d.path(rect(ax - (6 if side > 0 else 0), ay - 8, 6, 16), '#3A404C', stroke='#22262E', sw=1.5)
            d.path(circle(ex, ay, 3.4), '#646B7A', stroke='#2F3440', sw=1.5)
        top = ay + hang
        for hx in (cx - bw * 0.3, cx + bw * 0.3):
            for k in range(max(1, int(hang / 5))):
                d.path(ellipse(hx, ay + 4 + k * 5, 1.7, 2.7), 'none', stroke='#3A404C', sw=1.5)
            d.path(circle(hx, top + 3, 2.4), '#3A404C')
        bx = cx - bw / 2
        shape = rrect(bx, top, bw, bh, 12)
        d.path(rrect(bx + 4, top + 5, bw, bh, 12), '#000000', op=0.18)
        d.solid(shape, board, shadow_d=rect(bx + bw * 0.65, top - 2, bw, bh + 4), shadow=shadow_of(board, 0.8),
                light_d=rect(bx, top, bw, 9), light=light_of(board, 0.25), sw=SW)
        d.path(rrect(bx + 6, top + 6, bw - 12, bh - 12, 8), 'none', stroke=trim, sw=2.6)
        for px, py in ((bx + 6, top + 6), (bx + bw - 6, top + 6), (bx + 6, top + bh - 6), (bx + bw - 6, top + bh - 6)):
            d.path(circle(px, py, 2.8), GOLD, stroke=GOLD_SH, sw=1)
        d.add('<g transform="translate(%s %s)">' % (f(cx), f(top + bh / 2)))
        emblem(self, min(bw, bh) - 12)
        d.add('</g>')
        return cx, top, bw, bh

    # ------------------------------------------------------------ emblems (drawn around (0, 0), size s)

    def e_sword(self, s):
        d = self.d
        k = s / 52
        blade = poly([(-5.5 * k, 8 * k), (-5.5 * k, -19 * k), (0, -27 * k), (5.5 * k, -19 * k), (5.5 * k, 8 * k)])
        d.solid(blade, '#DDE7F0', shadow_d=rect(0, -30 * k, 10 * k, 40 * k), shadow=IRON, sw=2.2,
                outline='#4A5868')
        d.path('M0,%s V%s' % (f(-22 * k), f(6 * k)), stroke='#FFFFFF', sw=1.3, op=0.8)
        d.solid(rrect(-15 * k, 7 * k, 30 * k, 6 * k, 2.5 * k), GOLD, shadow_d=rect(0, 6 * k, 20 * k, 8 * k),
                shadow=GOLD_SH, sw=2, outline='#8A5A12')
        d.solid(rect(-2.8 * k, 13 * k, 5.6 * k, 11 * k), '#7A3E22', shadow_d=rect(0, 12 * k, 5 * k, 14 * k),
                shadow='#52281A', sw=1.8)
        d.solid(circle(0, 27 * k, 4 * k), GOLD, shadow_d=rect(0, 22 * k, 6 * k, 10 * k), shadow=GOLD_SH, sw=1.8,
                outline='#8A5A12')

    def e_anvil(self, s):
        d = self.d
        k = s / 52
        # Simpler: a hand-built polygon.
        p = [(-26, -12), (16, -12), (24, -9), (28, -4), (8, -2), (6, 4), (4, 8), (12, 12), (12, 17), (-14, 17),
             (-14, 12), (-6, 8), (-8, 4), (-10, -2), (-20, -4)]
        body = smooth([(x * k, y * k) for x, y in p], True, 0.15)
        d.solid(body, '#9DB2C4', shadow_d=rect(2 * k, -14 * k, 40 * k, 40 * k), shadow='#617587',
                light_d=rect(-30 * k, -14 * k, 60 * k, 4 * k), light='#DCE7F0', sw=2.2, outline='#2E3742')
        d.path('M%s,%s l%s,%s' % (f(-20 * k), f(-10 * k), f(12 * k), f(0)), stroke='#FFFFFF', sw=1.4, op=0.8)
        # A hammer resting on top.
        d.solid(rrect(-4 * k, -27 * k, 18 * k, 9 * k, 2 * k), '#8A97A6', shadow_d=rect(6 * k, -28 * k, 10 * k, 12 * k),
                shadow='#5E6A78', sw=2, outline='#2E3742')
        d.path('M%s,%s L%s,%s' % (f(2 * k), f(-20 * k), f(-16 * k), f(-26 * k)), stroke='#5A3A22', sw=4.5 * k + 1)
        d.path('M%s,%s L%s,%s' % (f(2 * k), f(-20 * k), f(-16 * k), f(-26 * k)), stroke='#B07A48', sw=2.5 * k)
        # Sparks.
        for (sx, sy, r) in ((18, -24, 3.4), (24, -18, 2.4), (12, -30, 2)):
            d.path(star(sx * k, sy * k, r * k * 1.6, r * k * 0.6, 4, 0), '#FFE07A', stroke='#E0902A', sw=0.8)

    def e_armor(self, s):
        d = self.d
        k = s / 52
        p = [(-12, -22), (-4, -18), (4, -18), (12, -22), (22, -16), (20, -4), (16, -2), (16, 14), (8, 22),
             (-8, 22), (-16, 14), (-16, -2), (-20, -4), (-22, -16)]
        body = poly([(x * k, y * k) for x, y in p])
        d.solid(body, '#C7D3DF', shadow_d=rect(2 * k, -26 * k, 30 * k, 52 * k), shadow='#8A9CB0',
                sw=2.2, outline='#3E4B5A')
        # Neckline, centre ridge and a belt.
        d.path('M%s,%s Q0,%s %s,%s' % (f(-4 * k), f(-18 * k), f(-10 * k), f(4 * k), f(-18 * k)), '#5A6878',
               stroke='#3E4B5A', sw=1.6)
        d.path('M0,%s V%s' % (f(-11 * k), f(12 * k)), stroke='#8A9CB0', sw=1.8)
        d.path('M%s,%s Q0,%s %s,%s' % (f(-14 * k), f(2 * k), f(8 * k), f(14 * k), f(2 * k)), stroke='#3E4B5A',
               sw=1.6, op=0.8)
        d.path(rrect(-16 * k, 10 * k, 32 * k, 5 * k, 2), '#C71585', stroke='#6A0C48', sw=1.4)
        d.path(circle(0, 12.5 * k, 2.4 * k), GOLD, stroke=GOLD_SH, sw=1)
        d.path('M%s,%s q%s,%s %s,%s' % (f(-10 * k), f(-12 * k), f(-2 * k), f(8 * k), f(0), f(14 * k)),
               stroke='#FFFFFF', sw=1.6, op=0.85)

    def e_amulet(self, s):
        d = self.d
        k = s / 52
        d.path('M%s,%s Q0,%s %s,%s' % (f(-14 * k), f(-24 * k), f(-6 * k), f(14 * k), f(-24 * k)), stroke=GOLD_SH,
               sw=2.2)
        ring = circle(0, 4 * k, 19 * k)
        d.solid(ring, GOLD, shadow_d=rect(4 * k, -20 * k, 30 * k, 50 * k), shadow=GOLD_SH, sw=2.2, outline='#8A5A12')
        d.path(circle(0, -16 * k, 4 * k), 'none', stroke=GOLD, sw=2.6)
        gem = poly([(0, -10 * k), (12 * k, 2 * k), (0, 18 * k), (-12 * k, 2 * k)])
        d.solid(gem, '#3BE08C', shadow_d=poly([(0, -10 * k), (12 * k, 2 * k), (0, 18 * k)]), shadow='#1E9E62',
                sw=2, outline='#0E5A36')
        d.path(poly([(-6 * k, 0), (0, -6 * k), (-2 * k, 4 * k)]), '#C8FFE4')
        for a in range(0, 360, 45):
            r = math.radians(a)
            d.path(circle(15.5 * k * math.cos(r), 4 * k + 15.5 * k * math.sin(r), 1.6 * k), GOLD_HI)

    def e_skull(self, s):
        d = self.d
        k = s / 52
        for ang in (35, -35):
            d.add('<g transform="rotate(%s)">' % ang)
            d.solid(rrect(-26 * k, -3.5 * k, 52 * k, 7 * k, 3.5 * k), '#F2EAD8', shadow_d=rect(-30 * k, 0, 60 * k, 6 * k),
                    shadow='#C9BC9F', sw=2, outline='#5A4A36')
            for ex in (-26, 26):
                d.path(circle(ex * k, -3 * k, 4 * k) + ' ' + circle(ex * k, 3 * k, 4 * k), '#F2EAD8', stroke='#5A4A36',
                       sw=1.8)
            d.add('</g>')
        head = smooth([(x * k, y * k) for x, y in [(-15, -4), (-14, -16), (0, -22), (14, -16), (15, -4), (10, 4),
                                                   (9, 12), (-9, 12), (-10, 4)]], True, 0.8)
        d.solid(head, '#FBF5E6', shadow_d=rect(3 * k, -24 * k, 20 * k, 40 * k), shadow='#D9CDB2', sw=2.2,
                outline='#5A4A36')
        d.path(ellipse(-6 * k, -4 * k, 4.4 * k, 5 * k) + ' ' + ellipse(6 * k, -4 * k, 4.4 * k, 5 * k), '#3A2C24')
        d.path(circle(-7 * k, -6 * k, 1.3 * k) + ' ' + circle(5 * k, -6 * k, 1.3 * k), '#FFFFFF')
        d.path(poly([(0, 1 * k), (-2 * k, 5 * k), (2 * k, 5 * k)]), '#3A2C24')
        d.path('M%s,%s v%s M%s,%s v%s M%s,%s v%s' % (f(-4 * k), f(8 * k), f(4 * k), f(0), f(8 * k), f(4 * k),
                                                     f(4 * k), f(8 * k), f(4 * k)), stroke='#5A4A36', sw=1.4)

    def e_gem(self, s):
        d = self.d
        k = s / 52
        outer = poly([(-20 * k, -6 * k), (-10 * k, -18 * k), (10 * k, -18 * k), (20 * k, -6 * k), (0, 22 * k)])
        d.path(outer, '#46B3FF', stroke='#1C5E99', sw=2.4)
        d.path(poly([(-20 * k, -6 * k), (20 * k, -6 * k), (0, 22 * k)]), '#2E8FE0')
        d.path(poly([(-8 * k, -6 * k), (8 * k, -6 * k), (0, 22 * k)]), '#46B3FF')
        d.path(poly([(-10 * k, -18 * k), (10 * k, -18 * k), (8 * k, -6 * k), (-8 * k, -6 * k)]), '#8FD6FF')
        d.path(poly([(10 * k, -18 * k), (20 * k, -6 * k), (8 * k, -6 * k)]), '#2E8FE0')
        d.path(poly([(-20 * k, -6 * k), (20 * k, -6 * k), (0, 22 * k)]) + ' ' + outer, 'none', stroke='#1C5E99',
               sw=1.4)
        d.path(outer, 'none', stroke='#1C5E99', sw=2.4)
        d.path(poly([(-7 * k, -15 * k), (-2 * k, -15 * k), (-5 * k, -9 * k)]), '#FFFFFF', op=0.9)
        d.path(star(15 * k, -18 * k, 6 * k, 1.8 * k, 4, 0), '#FFFFFF')

    def e_trophy(self, s):
        d = self.d
        k = s / 52
        cup = ('M%s,%s H%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
            f(-14 * k), f(-20 * k), f(14 * k), f(15 * k), f(0), f(3 * k), f(7 * k), f(-9 * k), f(1 * k), f(-14 * k),
            f(-20 * k)))
        cup = smooth([(x * k, y * k) for x, y in [(-15, -20), (15, -20), (13, -6), (5, 4), (-5, 4), (-13, -6)]],
                     True, 0.3)
        for sgn in (-1, 1):
            d.path('M%s,%s c%s,%s %s,%s %s,%s' % (f(sgn * 13 * k), f(-16 * k), f(sgn * 12 * k), f(-2 * k),
                                                  f(sgn * 12 * k), f(12 * k), f(sgn * 1 * k), f(14 * k)),
                   stroke='#8A5A12', sw=5.5 * k + 1)
            d.path('M%s,%s c%s,%s %s,%s %s,%s' % (f(sgn * 13 * k), f(-16 * k), f(sgn * 12 * k), f(-2 * k),
                                                  f(sgn * 12 * k), f(12 * k), f(sgn * 1 * k), f(14 * k)),
                   stroke=GOLD, sw=3 * k)
        d.solid(cup, GOLD, shadow_d=rect(3 * k, -24 * k, 20 * k, 30 * k), shadow=GOLD_SH, sw=2.2, outline='#8A5A12')
        d.solid(rect(-3 * k, 4 * k, 6 * k, 8 * k), GOLD, shadow_d=rect(0, 2 * k, 6 * k, 12 * k), shadow=GOLD_SH, sw=1.8,
                outline='#8A5A12')
        d.solid(rrect(-11 * k, 12 * k, 22 * k, 8 * k, 2 * k), '#7A4A2A', shadow_d=rect(2 * k, 10 * k, 12 * k, 12 * k),
                shadow='#52301A', sw=2, outline='#3A2212')
        d.path(star(0, -10 * k, 6 * k, 2.6 * k), '#FFFFFF', op=0.9)
        d.path('M%s,%s q%s,%s %s,%s' % (f(-10 * k), f(-17 * k), f(0), f(7 * k), f(3 * k), f(12 * k)), stroke=GOLD_HI,
               sw=1.6)

    def e_rune(self, s):
        d = self.d
        k = s / 52
        glow = d.radial([(0, '#E6D4FF', 0.9), (1, '#B46BFF', 0)])
        d.path(circle(0, 0, 25 * k), glow)
        d.path(circle(0, 0, 20 * k), 'none', stroke='#E9DCFF', sw=3)
        d.path(circle(0, 0, 20 * k), 'none', stroke='#8A4FD0', sw=1.2)
        pts6 = [(17 * k * math.cos(math.radians(-90 + 60 * i)), 17 * k * math.sin(math.radians(-90 + 60 * i)))
                for i in range(6)]
        tri1 = poly([pts6[0], pts6[2], pts6[4]])
        tri2 = poly([pts6[1], pts6[3], pts6[5]])
        d.path(tri1 + ' ' + tri2, 'none', stroke='#F4ECFF', sw=2.4)
        d.path(circle(0, 0, 6 * k), '#B46BFF', stroke='#5A2A9A', sw=1.6)
        d.path(circle(-2 * k, -2 * k, 2 * k), '#F4ECFF')
        for p in pts6:
            d.path(circle(p[0], p[1], 2.2 * k), '#FFFFFF')

    def e_pouch(self, s):
        d = self.d
        k = s / 52
        bag = smooth([(x * k, y * k) for x, y in [(-6, -12), (6, -12), (16, 0), (18, 12), (10, 20), (-10, 20),
                                                  (-18, 12), (-16, 0)]], True, 0.8)
        d.solid(bag, '#8A4FD0', shadow_d=rect(3 * k, -16 * k, 30 * k, 40 * k), shadow='#5E2E9E', sw=2.2,
                outline='#2E1450')
        d.path(poly([(-7 * k, -12 * k), (-11 * k, -22 * k), (-3 * k, -17 * k), (0, -23 * k), (3 * k, -17 * k),
                     (11 * k, -22 * k), (7 * k, -12 * k)]), '#8A4FD0', stroke='#2E1450', sw=2)
        d.path(rrect(-9 * k, -14 * k, 18 * k, 4.5 * k, 2 * k), GOLD, stroke='#8A5A12', sw=1.4)
        d.path(circle(0, 5 * k, 7 * k), GOLD, stroke='#8A5A12', sw=1.6)
        d.path('M%s,%s v%s' % (f(0), f(1 * k), f(8 * k)), stroke='#8A5A12', sw=1.6)
        d.path(ellipse(-9 * k, 0, 3 * k, 5 * k), '#B58BEA', op=0.8)
        # Coins spilling.
        for (cx, cy) in ((16, 18), (22, 14)):
            d.path(ellipse(cx * k, cy * k, 5 * k, 3.4 * k), GOLD, stroke='#8A5A12', sw=1.3)

    def write(self, name):
        self.d.write('village/building_%s.svg' % name)


# ---------------------------------------------------------------- the nine buildings

def roof_colour(name):
    return {
        'weapon': '#5C7EA8',
        'blacksmith': '#B4533A',
        'cloth': '#C2407F',
        'artifact': '#23A39B',
        'dungeon': '#8A6A4A',
        'shop': '#E39A2C',
        'archive': '#D8A81E',
        'summon': '#8262CC',
        'dark': '#4A3470',
    }[name]


def shield(b, cx, cy, r):
    d = b.d
    p = smooth([(cx - r, cy - r * 0.9), (cx, cy - r * 1.05), (cx + r, cy - r * 0.9), (cx + r * 0.9, cy + r * 0.2),
                (cx, cy + r * 1.15), (cx - r * 0.9, cy + r * 0.2)], True, 0.35)
    d.solid(p, '#C0392B', shadow_d=rect(cx + 2, cy - r * 1.2, r * 2, r * 2.6), shadow='#8E2A22', sw=2.4,
            outline='#5A1A14')
    d.path('M%s,%s V%s M%s,%s H%s' % (f(cx), f(cy - r * 0.9), f(cy + r * 0.95), f(cx - r * 0.85), f(cy - r * 0.15),
                                      f(cx + r * 0.85)), stroke=GOLD, sw=r * 0.28)
    d.path(p, 'none', stroke=GOLD, sw=2.2, extra='transform="translate(%s %s) scale(0.86) translate(%s %s)"' % (
        f(cx), f(cy), f(-cx), f(-cy)))


def weapon():
    b = B(101)
    d = b.d
    roof = roof_colour('weapon')
    x0, x1 = 34, 290
    b.ground_shadow(x0 - 10, x1 + 60)
    b.foundation(x0, x1 - x0)
    b.plaster(x0 + 4, 250, x1 - x0 - 8, 140, shadow_w=38)
    b.timber_box(x0 + 4, 248, x1 - x0 - 8, 144, braces=False, mid=[132, 150 + 0])
    b.plaster(x0 - 6, 140, x1 - x0 + 12, 112, shadow_w=42)
    b.timber_box(x0 - 6, 138, x1 - x0 + 12, 114, braces=True, mid=[(x0 + x1) / 2])
    cx = (x0 + x1) / 2
    # The chimney rises from behind the roof.
    b.chimney(x1 - 66, 26, 28, 60, smoke=0)
    rp = poly([(x0 - 30, 146), (x1 + 30, 146), (x1 - 24, 50), (x0 + 24, 50)])
    b.shingles(rp, x0 - 30, 44, x1 + 30, 150, roof)
    # The front gable over the centre.
    gable = poly([(cx - 70, 150), (cx, 34), (cx + 70, 150)])
    gshape = poly([(cx - 88, 156), (cx, 20), (cx + 88, 156), (cx + 70, 156), (cx, 46), (cx - 70, 156)])
    d.solid(gable, PLASTER, shadow_d=poly([(cx, 30), (cx + 74, 152), (cx, 152)]), shadow=PLASTER_SH, sw=SW)
    b.beam(cx, 52, cx, 148, 9)
    b.beam(cx - 60, 148, cx + 60, 148, 9)
    b.window(cx - 17, 84, 34, 44, arch=True, box=False)
    b.shingles(gshape, cx - 92, 16, cx + 92, 158, roof, row_h=14, tile_w=18)
    b.eave_trim(x0 - 30, 146, x1 + 30, roof)
    # Upper windows.
    b.window(x0 + 26, 168, 40, 50, shutters='#4E78A8')
    b.window(x1 - 66, 168, 40, 50, shutters='#4E78A8')
    # Ground floor: the door on the left, the display window with a sword and a shield on the right.
    b.door(x0 + 22, 300, 50, 86)
    wx, wy, ww, wh = 150, 284, 100, 68
    b.window(wx, wy, ww, wh, box=False, cross=False)
    cid = d.clip(rect(wx, wy, ww, wh))
    d.add('<g clip-path="%s">' % cid)
    d.path(rect(wx, wy + wh - 12, ww, 12), '#8A5530', op=0.9)
    d.add('<g transform="translate(%s %s) rotate(-28)">' % (f(wx + 32), f(wy + 34)))
    b.e_sword(54)
    d.add('</g>')
    shield(b, wx + 72, wy + 34, 19)
    d.add('</g>')
    d.path(rrect(wx - 10, wy + wh + 4, ww + 20, 10, 3), WOOD, stroke=WOOD_OL, sw=2.4)
    # The awning over the display.
    awning(b, wx - 20, wx + ww + 20, wy - 22, 26, '#EEF3F8', '#4E78A8')
    # A weapon rack by the wall: two spears and an axe.
    rack(b, x1 + 18)
    b.sign(x1 - 4, 182, B.e_sword, cx=x1 + 42, bw=72, bh=66, hang=14)
    b.tufts(20, 360, n=12)
    b.write('weapon')


def awning(b, xa, xb, y, h, c1, c2, n=8, slope=8):
    d = b.d
    aw = poly([(xa + slope, y), (xb - slope, y), (xb, y + h), (xa, y + h)])
    d.path(aw, c1)
    cid = d.clip(aw)
    wd = (xb - xa) / n
    d.add('<g clip-path="%s"><path d="%s" fill="%s"/><path d="%s" fill="#1A2440" opacity="0.18"/></g>' % (
        cid, ' '.join(rect(xa + k * wd, y - 4, wd / 2, h + 8) for k in range(n)), c2, rect(xa - 8, y + h * 0.65,
                                                                                            xb - xa + 16, h)))
    ol = outline_of(c2)
    d.path(aw, stroke=ol, sw=SW)
    scal = ['M%s,%s' % (f(xa), f(y + h))]
    for k in range(n):
        x = xa + (k + 1) * wd
        scal.append('A%s,%s 0 0 0 %s,%s' % (f(wd / 2), f(8), f(x), f(y + h)))
    sc = ' '.join(scal) + ' Z'
    d.path(sc, c2, stroke=ol, sw=2.4)
    cid = d.clip(sc)
    d.add('<g clip-path="%s"><path d="%s" fill="%s"/></g>' % (
        cid, ' '.join(rect(xa + k * wd + wd / 2, y + h - 2, wd / 2, 14) for k in range(n)), c1))
    d.path(sc, stroke=ol, sw=2.4)


def rack(b, x):
    d = b.d
    for dx, tip in ((0, 'spear'), (13, 'axe'), (26, 'spear')):
        xx = x + dx
        d.path('M%s,%s V%s' % (f(xx), f(GY - 2), f(GY - 118)), stroke='#4A2C18', sw=5.5)
        d.path('M%s,%s V%s' % (f(xx), f(GY - 2), f(GY - 118)), stroke='#B07A48', sw=3)
        if tip == 'spear':
            d.solid(poly([(xx - 6, GY - 116), (xx, GY - 146), (xx + 6, GY - 116)]), '#DDE7F0',
                    shadow_d=rect(xx, GY - 150, 8, 40), shadow=IRON, sw=2, outline='#4A5868')
            d.path(rect(xx - 4, GY - 118, 8, 4), GOLD, stroke=GOLD_SH, sw=1)
        else:
            d.solid('M%s,%s c14,-4 20,-14 18,-28 c-6,6 -12,8 -18,8 Z' % (f(xx + 1), f(GY - 96)), '#DDE7F0',
                    shadow_d=rect(xx + 10, GY - 130, 12, 40), shadow=IRON, sw=2, outline='#4A5868')
    for yy in (GY - 58, GY - 96):
        d.solid(rrect(x - 10, yy, 46, 8, 3), WOOD, shadow_d=rect(x + 22, yy - 2, 30, 12), shadow=WOOD_SH, sw=2.4)


def stone_wall(b, dpath, x, y, w, h, col=STONE, block=(34, 20), shadow_from=None, clip_extra=''):
    """A wall of stone blocks clipped to `dpath`, darker on its shadowed right part."""
    d, rng = b.d, b.rng
    cid = d.clip(dpath)
    out = ['<path d="%s" fill="%s"/>' % (dpath, col)]
    bw, bh = block
    row = 0
    yy = y
    sh_x = shadow_from if shadow_from is not None else x + w * 0.68
    while yy < y + h:
        xx = x - (bw / 2 if row % 2 else 0)
        while xx < x + w:
            ww = bw * rng.uniform(0.8, 1.2)
            c = mix(col, rng.choice(['#B9B2A6', '#9EA8B8', '#B3B9C4', '#C2C6CC']), 0.45)
            if xx + ww / 2 > sh_x:
                c = shadow_of(c, 0.8)
            out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
                rrect(xx + 1.5, yy + 1.5, ww - 3, bh - 3, 3.5), c, shade(STONE_SH, 0.85), f(SW2)))
            out.append('<path d="M%s,%s h%s" stroke="%s" stroke-width="2" stroke-linecap="round" opacity="0.8"/>' % (
                f(xx + 5), f(yy + 5), f(ww * 0.35), light_of(c, 0.5)))
            xx += ww
        yy += bh
        row += 1
    out.append(clip_extra)
    d.add('<g clip-path="%s">%s</g>' % (cid, ''.join(out)))
    d.path(dpath, stroke=outline_of(col), sw=SW)


def flame(b, x, y, s):
    d = b.d
    glow = d.radial([(0, '#FFD27A', 0.8), (0.5, '#FFB347', 0.3), (1, '#FF8C2E', 0)])
    d.path(circle(x, y - s * 0.4, s * 1.8), glow)
    outer = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x), f(y), f(x - s * 0.7), f(y - s * 0.1), f(x - s * 0.4), f(y - s * 0.8), f(x), f(y - s * 1.3),
        f(x + s * 0.5), f(y - s * 0.8), f(x + s * 0.7), f(y - s * 0.1), f(x), f(y))
    d.path(outer, '#FF8C2E', stroke='#C4501A', sw=1.8)
    inner = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(x), f(y), f(x - s * 0.35), f(y - s * 0.1), f(x - s * 0.2), f(y - s * 0.5), f(x + s * 0.05),
        f(y - s * 0.85), f(x + s * 0.3), f(y - s * 0.45), f(x + s * 0.35), f(y - s * 0.1), f(x), f(y))
    d.path(inner, '#FFE27A')


def torch(b, x, y):
    d = b.d
    d.solid(poly([(x - 5, y), (x + 5, y), (x + 3, y + 34), (x - 3, y + 34)]), WOOD, shadow_d=rect(x, y, 8, 40),
            shadow=WOOD_SH, sw=2.2)
    d.path(rrect(x - 8, y - 4, 16, 8, 2), '#59606E', stroke='#2F3440', sw=1.8)
    flame(b, x, y - 3, 16)


def blacksmith():
    b = B(202)
    d = b.d
    roof = roof_colour('blacksmith')
    b.ground_shadow(20, 350)
    # The chimney first: it rises behind the roof on the left.
    cxs = 54
    d.solid(rect(cxs, 60, 50, 120), '#A7ADB8', shadow_d=rect(cxs + 30, 56, 40, 130), shadow=STONE_SH)
    stone_wall(b, rect(cxs, 60, 50, 120), cxs, 60, 50, 120, block=(25, 16), shadow_from=cxs + 30)
    d.solid(rrect(cxs - 6, 50, 62, 14, 3), '#8E95A2', shadow_d=rect(cxs + 34, 46, 40, 20), shadow=STONE_SH, sw=2.8)
    d.path(rect(cxs + 8, 50, 34, 5), '#3A3A44')
    # Smoke puffs rising and drifting right.
    for k, (px, py, r) in enumerate(((cxs + 30, 36, 13), (cxs + 50, 18, 16), (cxs + 80, 10, 12))):
        d.path(circle(px, py, r), '#E4E8EE', stroke='#B5BECB', sw=2.2, op=0.95 - 0.2 * k)
        d.path(circle(px - r * 0.3, py - r * 0.3, r * 0.45), '#FFFFFF', op=0.85 - 0.2 * k)
    # The workshop: stone below, timber gable above.
    x0, x1 = 30, 262
    wall = rect(x0, 236, x1 - x0, GY - 236)
    stone_wall(b, wall, x0, 236, x1 - x0, GY - 236, shadow_from=x0 + (x1 - x0) * 0.7)
    rp = poly([(x0 - 26, 242), (x1 + 22, 242), (x1 - 18, 128), (x0 + 34, 128)])
    b.shingles(rp, x0 - 26, 122, x1 + 22, 246, roof)
    b.eave_trim(x0 - 26, 240, x1 + 22, roof)
    # The forge: a wide arch with the fire inside.
    fx, fy, fw, fh = 62, 292, 120, GY - 292
    arch = b._arch(fx, fy, fw, fh)
    fire = d.linear([(0, '#3A1A10'), (0.55, '#8A2E12'), (1, '#FF8C2E')])
    d.path(b._arch(fx - 8, fy - 8, fw + 16, fh + 8), '#8E95A2', stroke=outline_of(STONE), sw=SW)
    for k in range(7):
        a = math.pi * (1 - k / 6)
        r = fw / 2 + 4
        px, py = fx + fw / 2 + r * math.cos(a), fy + fw / 2 - r * math.sin(a)
        d.path(circle(px, py, 6.5), '#B3B9C4', stroke=shade(STONE_SH, 0.85), sw=SW2)
    d.path(arch, fire, stroke='#2A140C', sw=SW)
    # Coals and flames in the hearth.
    d.path(rrect(fx + 12, GY - 34, fw - 24, 22, 6), '#3A2A24', stroke='#1E1410', sw=2)
    for k in range(7):
        d.path(ellipse(fx + 22 + k * 13, GY - 34, 8, 5), '#FF6A2A' if k % 2 else '#FFB347', stroke='#8A2E12', sw=1.2)
    flame(b, fx + fw * 0.4, GY - 36, 26)
    flame(b, fx + fw * 0.62, GY - 34, 20)
    # Warm light spilling onto the ground.
    spill = d.radial([(0, '#FFB347', 0.55), (1, '#FFB347', 0)])
    d.path(ellipse(fx + fw / 2, GY, fw * 0.75, 16), spill)
    # A small window with warm light in the gable end and one in the wall.
    b.window(206, 262, 34, 40, lit=True, box=False)
    # Tongs and a hammer hanging on the wall.
    d.path('M%s,%s l8,56 M%s,%s l-3,58' % (f(222), f(324), f(236), f(324)), stroke='#2F3440', sw=4.5)
    d.path('M%s,%s l8,56 M%s,%s l-3,58' % (f(222), f(324), f(236), f(324)), stroke='#9AA4B4', sw=2.2)
    d.path(circle(229, 324, 4), '#59606E', stroke='#2F3440', sw=1.5)
    # The anvil on its stump.
    ax, ay = 318, GY - 44
    d.solid(poly([(ax - 16, GY), (ax - 12, ay + 14), (ax + 14, ay + 14), (ax + 18, GY)]), '#8A5530',
            shadow_d=rect(ax + 4, ay, 20, 60), shadow=WOOD_SH, sw=2.4)
    d.path(ellipse(ax, ay + 14, 14, 4), '#C89A6A', stroke=WOOD_OL, sw=1.8)
    anvil = smooth([(ax - 30, ay - 10), (ax + 18, ay - 10), (ax + 30, ay - 6), (ax + 10, ay - 2), (ax + 8, ay + 4),
                    (ax + 12, ay + 12), (ax - 12, ay + 12), (ax - 8, ay + 4), (ax - 12, ay - 2), (ax - 24, ay - 4)],
                   True, 0.15)
    d.solid(anvil, '#6E7C8C', shadow_d=rect(ax + 2, ay - 14, 40, 30), shadow='#4C5866',
            light_d=rect(ax - 34, ay - 12, 70, 4), light='#B8C6D4', sw=SW, outline='#2E3742')
    # A water barrel.
    bx = 272
    d.solid(rrect(bx - 20, GY - 46, 40, 46, 8), WOOD, shadow_d=rect(bx + 4, GY - 50, 30, 60), shadow=WOOD_SH)
    d.path('M%s,%s h40 M%s,%s h40' % (f(bx - 20), f(GY - 36), f(bx - 20), f(GY - 12)), stroke='#3A404C', sw=3.5)
    d.path(ellipse(bx, GY - 46, 18, 4), '#6FB6E8', stroke=WOOD_OL, sw=1.8)
    b.sign(x1, 262, B.e_anvil, cx=x1 + 46, bw=72, bh=64, hang=14)
    b.tufts(20, 360, n=12)
    b.write('blacksmith')


def cloth():
    b = B(303)
    d = b.d
    roof = roof_colour('cloth')
    wallc = '#F6E4EA'
    x0, x1 = 84, 286
    b.ground_shadow(x0 - 10, x1 + 40)
    b.foundation(x0, x1 - x0)
    b.plaster(x0 + 4, 236, x1 - x0 - 8, 154, col=wallc, shadow_w=36)
    b.timber_box(x0 + 4, 234, x1 - x0 - 8, 158, braces=False, mid=[x0 + 66])
    b.plaster(x0 - 4, 140, x1 - x0 + 8, 96, col=wallc, shadow_w=40)
    b.timber_box(x0 - 4, 138, x1 - x0 + 8, 98, braces=True)
    # A tall gable to the front, its roof a thick shingled hood.
    cx = (x0 + x1) / 2
    gable = poly([(x0 - 4, 146), (cx, 34), (x1 + 4, 146)])
    d.solid(gable, wallc, shadow_d=poly([(cx, 30), (x1 + 8, 150), (cx, 150)]), shadow=shadow_of(wallc, 0.84), sw=SW)
    b.beam(cx, 56, cx, 144, 9)
    b.beam(x0 + 8, 144, x1 - 8, 144, 9)
    # A round window in the gable.
    d.path(circle(cx, 100, 22), WOOD, stroke=WOOD_OL, sw=SW)
    g = d.linear([(0, '#A9DCFA'), (1, '#4E8FC8')])
    d.path(circle(cx, 100, 15), g, stroke=WOOD_OL, sw=SW2)
    d.path('M%s,%s v30 M%s,%s h30' % (f(cx), f(85), f(cx - 15), f(100)), stroke=WOOD, sw=3.5)
    d.path('M%s,%s a12,12 0 0 1 10,-8' % (f(cx - 11), f(96)), stroke='#FFFFFF', sw=2.2, op=0.7)
    hood = poly([(x0 - 34, 160), (cx, 16), (x1 + 34, 160), (x1 + 12, 160), (cx, 44), (x0 - 12, 160)])
    b.shingles(hood, x0 - 38, 10, x1 + 38, 164, roof, row_h=15, tile_w=19)
    d.path(circle(cx, 20, 7), GOLD, stroke=GOLD_SH, sw=2)
    # Upper windows with pink shutters.
    b.window(x0 + 22, 166, 38, 46, shutters='#D05A96')
    b.window(x1 - 60, 166, 38, 46, shutters='#D05A96')
    # Ground floor: door left, the armour on a stand in the display window on the right.
    b.door(x0 + 14, 304, 46, 82, col='#8A3A62')
    wx, wy, ww, wh = x0 + 80, 282, 106, 86
    b.window(wx, wy, ww, wh, box=False, cross=False)
    cid = d.clip(rect(wx, wy, ww, wh))
    d.add('<g clip-path="%s">' % cid)
    d.path(rect(wx, wy + wh - 10, ww, 10), '#8A3A62', op=0.8)
    # Mannequin with a breastplate.
    mx = wx + ww / 2
    d.path('M%s,%s V%s M%s,%s h30' % (f(mx), f(wy + 60), f(wy + wh - 8), f(mx - 15), f(wy + wh - 8)),
           stroke='#5A3A22', sw=4)
    d.add('<g transform="translate(%s %s) scale(1.2)">' % (f(mx), f(wy + 36)))
    b.e_armor(52)
    d.add('</g>')
    d.path(circle(mx, wy + 8, 9), '#E8D2B0', stroke='#8A6A4A', sw=2)
    d.add('</g>')
    d.path(rrect(wx - 10, wy + wh + 4, ww + 20, 10, 3), WOOD, stroke=WOOD_OL, sw=2.4)
    awning(b, wx - 18, wx + ww + 18, wy - 24, 26, '#FFF4F8', '#D0307A', n=7)
    b.sign(x1 + 2, 250, B.e_armor, cx=x1 + 46, bw=68, bh=70, hang=14)
    b.tufts(60, 370, n=10)
    b.write('cloth')


def dungeon():
    b = B(404)
    d = b.d
    rng = b.rng
    b.ground_shadow(10, 330, depth=12)
    # The hill: a grassy mound with rocks; the gate cut into its face.
    mound = smooth([(2, GY + 2), (18, 300), (60, 196), (130, 142), (200, 136), (262, 170), (300, 240), (318, 330),
                    (326, GY + 2)], True, 0.7)
    d.solid(mound, GRASS, shadow_d=smooth([(210, 120), (280, 160), (330, 260), (350, GY + 10), (200, GY + 10)], True,
                                          0.6), shadow=GRASS_SH,
            light_d=smooth([(20, 300), (56, 200), (126, 150), (180, 146), (120, 176), (70, 230), (40, 320)], True, 0.6),
            light='#86D264', outline='#2C6A2A')
    cid = d.clip(mound)
    inner = []
    for _ in range(26):
        x, y = rng.uniform(20, 320), rng.uniform(160, 400)
        inner.append('<path d="M%s,%s q4,-10 8,0" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
                     % (f(x), f(y), rng.choice(['#3E8C3A', '#9BE06B'])))
    d.add('<g clip-path="%s">%s</g>' % (cid, ''.join(inner)))
    # Boulders on the mound.
    for (rx, ry, rr) in ((64, 250, 18), (288, 370, 20), (40, 360, 16), (250, 196, 13)):
        rock = smooth([(rx - rr, ry + rr * 0.5), (rx - rr * 0.8, ry - rr * 0.4), (rx, ry - rr * 0.8),
                       (rx + rr * 0.9, ry - rr * 0.3), (rx + rr, ry + rr * 0.5)], True, 0.6)
        d.solid(rock, STONE, shadow_d=rect(rx + rr * 0.15, ry - rr, rr * 2, rr * 2), shadow=STONE_SH,
                light_d=ellipse(rx - rr * 0.4, ry - rr * 0.4, rr * 0.4, rr * 0.25), light='#D4D9E0')
    # A little tree on top.
    d.path('M200,140 q-4,-30 2,-48', stroke=WOOD_OL, sw=9)
    d.path('M200,140 q-4,-30 2,-48', stroke=WOOD, sw=5)
    for (tx, ty, tr) in ((184, 86, 24), (222, 82, 24), (202, 60, 28)):
        pass
    from svglib import blob as _blob
    crown_shapes = [_blob(tx, ty, tr, tr * 0.9, 7, rng, 0.1) for tx, ty, tr in ((186, 88, 24), (222, 86, 22),
                                                                                 (204, 64, 28))]
    u = ' '.join(crown_shapes)
    d.path(u, '#2C6A2A', stroke='#2C6A2A', sw=7)
    for (tx, ty, tr), sh_ in zip(((186, 88, 24), (222, 86, 22), (204, 64, 28)), crown_shapes):
        from svglib import clump as _clump
        _clump(d, sh_, GRASS, GRASS_SH, '#86D264', '#2C6A2A', 0, off=(-tr * 0.2, -tr * 0.26), rim=(tr * 0.1, tr * 0.13))
    # The stone gate: a deep arch with steps going down, a raised portcullis.
    gx, gy, gw, gh = 108, 250, 112, GY - 250
    frame = b._arch(gx - 24, gy - 26, gw + 48, gh + 26)
    stone_wall(b, frame, gx - 24, gy - 26, gw + 48, gh + 26, block=(30, 22), shadow_from=gx + gw * 0.8)
    dark = d.linear([(0, '#120E18'), (0.6, '#2A2030'), (1, '#4A3A40')])
    gate = b._arch(gx, gy, gw, gh)
    d.path(gate, dark, stroke='#1A1420', sw=SW)
    cid = d.clip(gate)
    steps = []
    for k in range(4):
        sy = GY - 12 - k * 14
        sw_ = gw - 20 - k * 18
        steps.append('<path d="%s" fill="%s" stroke="#1A1420" stroke-width="1.6"/>' % (
            rect(gx + (gw - sw_) / 2, sy, sw_, 12), mix('#6F7683', '#2A2030', k / 4)))
    # The portcullis, raised: its teeth show under the arch.
    bars = ''.join('M%s,%s V%s' % (f(gx + 10 + k * 16), f(gy - 4), f(gy + 46 + (k % 2) * 4)) for k in range(7))
    steps.append('<path d="%s" stroke="#22262E" stroke-width="6" fill="none"/>' % bars)
    steps.append('<path d="%s" stroke="#8A93A3" stroke-width="2.5" fill="none"/>' % bars)
    steps.append('<path d="M%s,%s H%s M%s,%s H%s" stroke="#22262E" stroke-width="5"/>' % (
        f(gx), f(gy + 18), f(gx + gw), f(gx), f(gy + 40), f(gx + gw)))
    steps.append('<path d="%s" fill="#FFFFFF" opacity="0.0"/>' % rect(gx, gy, 1, 1))
    d.add('<g clip-path="%s">%s</g>' % (cid, ''.join(steps)))
    # The keystone.
    d.solid(poly([(gx + gw / 2 - 14, gy - 28), (gx + gw / 2 + 14, gy - 28), (gx + gw / 2 + 9, gy - 4),
                  (gx + gw / 2 - 9, gy - 4)]), '#C2C6CC', shadow_d=rect(gx + gw / 2 + 2, gy - 32, 20, 40),
            shadow=STONE_SH)
    # A little shingled hood over the gate, in the village's roof.
    hood = poly([(gx - 36, gy - 22), (gx + gw / 2, gy - 60), (gx + gw + 36, gy - 22), (gx + gw + 20, gy - 14),
                 (gx + gw / 2, gy - 42), (gx - 20, gy - 14)])
    b.shingles(hood, gx - 40, gy - 64, gx + gw + 40, gy - 10, roof_colour('dungeon'), row_h=12, tile_w=16)
    torch(b, gx - 34, gy + 30)
    torch(b, gx + gw + 32, gy + 30)
    b.sign(gx + gw + 22, 222, B.e_skull, cx=gx + gw + 82, bw=64, bh=62, hang=12)
    b.tufts(0, 330, n=14, big=16)
    b.write('dungeon')


def shop():
    b = B(505)
    d = b.d
    roof = roof_colour('shop')
    wallc = '#FFF1D6'
    x0, x1 = 30, 272
    b.ground_shadow(x0 - 10, x1 + 60)
    b.foundation(x0, x1 - x0)
    b.plaster(x0 + 4, 210, x1 - x0 - 8, 180, col=wallc, shadow_w=36)
    b.timber_box(x0 + 4, 208, x1 - x0 - 8, 184, braces=False)
    rp = poly([(x0 - 28, 216), (x1 + 28, 216), (x1 - 20, 112), (x0 + 20, 112)])
    b.shingles(rp, x0 - 28, 106, x1 + 28, 220, roof)
    b.eave_trim(x0 - 28, 214, x1 + 28, roof)
    # A front gable with a round window, its bargeboard scalloped in gold.
    cx = (x0 + x1) / 2
    gable = poly([(cx - 78, 220), (cx, 104), (cx + 78, 220)])
    d.solid(gable, wallc, shadow_d=poly([(cx, 100), (cx + 82, 224), (cx, 224)]), shadow=shadow_of(wallc, 0.86),
            sw=SW)
    b.beam(cx - 62, 214, cx + 62, 214, 9)
    hood = poly([(cx - 96, 226), (cx, 90), (cx + 96, 226), (cx + 78, 226), (cx, 116), (cx - 78, 226)])
    b.shingles(hood, cx - 100, 86, cx + 100, 230, roof, row_h=14, tile_w=18)
    for sgn in (-1, 1):
        # A gold bargeboard under the hood's inner edge, scalloped.
        n = 7
        pts = [(cx + sgn * 78 * k / n, 116 + 110 * k / n) for k in range(n + 1)]
        edge = ['M%s,%s' % (f(pts[0][0]), f(pts[0][1]))]
        for (px, py) in pts[1:]:
            edge.append('A9,9 0 0 %d %s,%s' % (0 if sgn > 0 else 1, f(px), f(py)))
        back = 'L%s,%s L%s,%s Z' % (f(pts[-1][0] + sgn * 4), f(pts[-1][1] - 8), f(pts[0][0]), f(pts[0][1] - 8))
        d.path(' '.join(edge) + ' ' + back, GOLD, stroke=GOLD_SH, sw=2.2)
    d.path(circle(cx, 92, 7), GOLD, stroke=GOLD_SH, sw=2)
    d.path(circle(cx, 170, 25), WOOD, stroke=WOOD_OL, sw=SW)
    g = d.linear([(0, '#A9DCFA'), (1, '#4E8FC8')])
    d.path(circle(cx, 170, 18), g, stroke=WOOD_OL, sw=SW2)
    d.path('M%s,%s v36 M%s,%s h36' % (f(cx), f(152), f(cx - 18), f(170)), stroke=WOOD, sw=3.5)
    d.path('M%s,%s a13,13 0 0 1 10,-9' % (f(cx - 12), f(166)), stroke='#FFFFFF', sw=2.2, op=0.7)
    # The bay window of gems in the middle.
    wx, wy, ww, wh = x0 + 30, 266, 124, 84
    d.path(b._arch(wx - 10, wy - 10, ww + 20, wh + 14), WOOD, stroke=WOOD_OL, sw=SW)
    glass = d.linear([(0, '#D8F0FF'), (1, '#8FC8F0')])
    arch = b._arch(wx, wy, ww, wh)
    d.path(arch, glass, stroke=WOOD_OL, sw=SW2)
    cid = d.clip(arch)
    d.add('<g clip-path="%s">' % cid)
    d.path(rect(wx, wy + 56, ww, 40), '#9A3A5A')
    d.path(rect(wx, wy + 56, ww, 5), '#C85A7A')
    for (gx_, gy_, col, sz) in ((wx + 24, wy + 48, '#FF4F6D', 14), (wx + 62, wy + 44, '#46B3FF', 18),
                                (wx + 100, wy + 48, '#3BE08C', 14), (wx + 44, wy + 62, '#B46BFF', 10),
                                (wx + 82, wy + 62, '#FFD24A', 10)):
        gem_small(b, gx_, gy_, sz, col)
    d.path(poly([(wx + 10, wy + wh), (wx + 60, wy - 10), (wx + 78, wy - 10), (wx + 28, wy + wh)]), '#FFFFFF',
           op=0.25)
    d.add('</g>')
    d.path('M%s,%s V%s' % (f(wx + ww / 2), f(wy + 10), f(wy + 56)), stroke=WOOD, sw=4)
    d.path(rrect(wx - 14, wy + wh + 4, ww + 28, 10, 3), WOOD, stroke=WOOD_OL, sw=2.4)
    for sx, sy in ((wx + 20, wy + 16), (wx + 104, wy + 26)):
        d.path(star(sx, sy, 7, 2, 4, 0), '#FFFFFF')
    # The door on the right of the window, lamps, flower pots.
    b.door(x1 - 64, 306, 44, 80, col='#B5722E')
    pot(b, x0 + 12, GY)
    pot(b, x1 - 80, GY)
    b.sign(x1 - 2, 236, B.e_gem, cx=x1 + 46, bw=74, bh=68, hang=14)
    b.tufts(20, 360, n=10)
    b.write('shop')


def gem_small(b, x, y, s, col):
    d = b.d
    p = poly([(x - s, y - s * 0.2), (x - s * 0.5, y - s * 0.8), (x + s * 0.5, y - s * 0.8), (x + s, y - s * 0.2),
              (x, y + s)])
    d.path(p, col, stroke=outline_of(col), sw=1.8)
    d.path(poly([(x - s, y - s * 0.2), (x + s, y - s * 0.2), (x, y + s)]), shadow_of(col, 0.8))
    d.path(poly([(x - s * 0.4, y - s * 0.2), (x + s * 0.4, y - s * 0.2), (x, y + s)]), col)
    d.path(poly([(x - s * 0.5, y - s * 0.8), (x + s * 0.5, y - s * 0.8), (x + s * 0.4, y - s * 0.2),
                 (x - s * 0.4, y - s * 0.2)]), light_of(col, 0.45))
    d.path(p, 'none', stroke=outline_of(col), sw=1.8)
    d.path(poly([(x - s * 0.35, y - s * 0.65), (x - s * 0.1, y - s * 0.65), (x - s * 0.25, y - s * 0.35)]), '#FFFFFF')


def pot(b, x, y):
    d = b.d
    d.solid(poly([(x - 14, y - 26), (x + 14, y - 26), (x + 10, y), (x - 10, y)]), '#C86A4A',
            shadow_d=rect(x + 2, y - 30, 20, 34), shadow='#9A4A36', sw=2.4)
    d.path(rrect(x - 16, y - 30, 32, 7, 2), '#D8805E', stroke=outline_of('#C86A4A'), sw=2)
    from svglib import blob as _blob, clump as _clump
    sh = _blob(x, y - 44, 16, 15, 7, b.rng, 0.12)
    _clump(d, sh, GRASS, GRASS_SH, '#86D264', '#2C6A2A', 2.5, off=(-3, -4), rim=(2, 2))
    for k in range(3):
        a = -2.4 + k * 0.9
        d.path(circle(x + 9 * math.cos(a), y - 46 + 9 * math.sin(a), 4), '#FF6F8E', stroke='#A0304E', sw=1.2)


def artifact():
    b = B(606)
    d = b.d
    roof = roof_colour('artifact')
    b.ground_shadow(20, 330)
    # The annex on the left: timber and plaster with a small roof.
    ax0, ax1 = 26, 150
    b.foundation(ax0, ax1 - ax0)
    b.plaster(ax0 + 4, 280, ax1 - ax0 - 8, 110, shadow_w=0)
    b.timber_box(ax0 + 4, 278, ax1 - ax0 - 8, 112, braces=True)
    b.window(ax0 + 40, 312, 40, 44, lit=True)
    rp = poly([(ax0 - 22, 286), (ax1 + 4, 286), (ax1 + 4, 214), (ax0 + 20, 214)])
    b.shingles(rp, ax0 - 22, 208, ax1 + 10, 290, roof, row_h=16, tile_w=20)
    b.eave_trim(ax0 - 22, 284, ax1 + 4, roof)
    # The round tower.
    tx0, tx1 = 140, 272
    tower = rect(tx0, 110, tx1 - tx0, GY - 110)
    cylinder = d.linear([(0, '#8E95A2'), (0.25, '#C4C9D1'), (0.55, '#A7ADB8'), (1, '#6F7683')], x1=0, y1=0, x2=1,
                        y2=0)
    stone_wall(b, tower, tx0, 110, tx1 - tx0, GY - 110, block=(26, 20), shadow_from=tx0 + (tx1 - tx0) * 0.7)
    cid = d.clip(tower)
    d.add('<g clip-path="%s"><path d="%s" fill="%s" opacity="0.55"/></g>' % (cid, tower, cylinder))
    d.path(tower, stroke=outline_of(STONE), sw=SW)
    # A band and a balcony round the tower.
    d.solid(rrect(tx0 - 12, 200, tx1 - tx0 + 24, 14, 4), '#8E95A2', shadow_d=rect(tx0 + 90, 196, 80, 24),
            shadow=STONE_SH, sw=SW)
    for k in range(9):
        xx = tx0 - 6 + k * (tx1 - tx0 + 12) / 8
        d.path('M%s,%s V%s' % (f(xx), f(172), f(200)), stroke='#2F3440', sw=3.2)
    d.path('M%s,%s H%s' % (f(tx0 - 8), f(172), f(tx1 + 8)), stroke='#2F3440', sw=4.5)
    # Arched windows with warm light and a door at the foot.
    b.window(tx0 + 48, 126, 36, 44, arch=True, lit=True, box=False)
    b.window(tx0 + 48, 236, 36, 48, arch=True, lit=True, box=False)
    b.door(tx0 + 40, 318, 52, 70, col='#2E7A74')
    # The cone roof with a golden orb.
    cx = (tx0 + tx1) / 2
    cone = smooth([(tx0 - 22, 118), (cx - 10, 30), (cx, 14), (cx + 10, 30), (tx1 + 22, 118)], False, 0.2) + ' Z'
    cone = poly([(tx0 - 24, 120), (cx, 10), (tx1 + 24, 120)])
    b.shingles(cone, tx0 - 26, 6, tx1 + 26, 124, roof, row_h=16, tile_w=18)
    d.path(ellipse(cx, 120, (tx1 - tx0) / 2 + 24, 6), shadow_of(roof, 0.6), stroke=outline_of(roof), sw=2.4)
    d.path('M%s,%s V%s' % (f(cx), f(12), f(-2)), stroke='#8A5A12', sw=3)
    d.solid(circle(cx, 6, 8), GOLD, shadow_d=rect(cx + 1, -4, 10, 20), shadow=GOLD_SH, sw=2, outline='#8A5A12')
    d.path(circle(cx - 3, 3, 2.2), '#FFFFFF')
    # A telescope peeking from the balcony.
    d.path('M%s,%s l34,-22' % (f(tx1 - 8), f(168)), stroke='#5A3A22', sw=9)
    d.path('M%s,%s l34,-22' % (f(tx1 - 8), f(168)), stroke=GOLD, sw=5)
    b.sign(tx1, 250, B.e_amulet, cx=tx1 + 44, bw=70, bh=70, hang=14)
    b.tufts(20, 360, n=10)
    b.write('artifact')


def banner(b, x, y, w, h, col, symbol):
    d = b.d
    p = poly([(x, y), (x + w, y), (x + w, y + h), (x + w / 2, y + h - 14), (x, y + h)])
    d.solid(p, col, shadow_d=rect(x + w * 0.6, y, w, h), shadow=shadow_of(col, 0.78), sw=2.6)
    d.path(poly([(x + 4, y + 4), (x + w - 4, y + 4), (x + w - 4, y + h - 7), (x + w / 2, y + h - 19),
                 (x + 4, y + h - 7)]), 'none', stroke=GOLD, sw=2)
    d.path('M%s,%s H%s' % (f(x - 5), f(y), f(x + w + 5)), stroke='#5A3A22', sw=5)
    d.path(circle(x - 5, y, 3) + ' ' + circle(x + w + 5, y, 3), GOLD, stroke=GOLD_SH, sw=1)
    if symbol == 'star':
        d.path(star(x + w / 2, y + h * 0.42, w * 0.26, w * 0.11), GOLD, stroke='#8A5A12', sw=1.4)
    elif symbol == 'sword':
        d.add('<g transform="translate(%s %s) scale(%s)">' % (f(x + w / 2), f(y + h * 0.42), f(w / 60)))
        b.e_sword(44)
        d.add('</g>')
    else:
        d.path(circle(x + w / 2, y + h * 0.42, w * 0.2), GOLD, stroke='#8A5A12', sw=1.4)
        d.path(circle(x + w / 2, y + h * 0.42, w * 0.1), col)


def archive():
    b = B(707)
    d = b.d
    roof = roof_colour('archive')
    b.ground_shadow(20, 340)
    x0, x1 = 28, 300
    # Steps.
    for k in range(3):
        d.solid(rrect(x0 - 10 + k * 8, GY - 12 - k * 10, x1 - x0 + 20 - k * 16, 12, 3), '#C2C6CC',
                shadow_d=rect(x1 - 40, GY - 40, 80, 60), shadow=STONE_SH, sw=2.4)
    # The hall wall behind the columns.
    wall = rect(x0 + 10, 196, x1 - x0 - 20, GY - 30 - 196)
    b.plaster(x0 + 10, 196, x1 - x0 - 20, GY - 30 - 196, col='#EFE3C8', shadow_w=40)
    b.door((x0 + x1) / 2 - 30, 296, 60, 88, col='#7A4A2A')
    # Roof behind the pediment.
    rp = poly([(x0 - 20, 176), (x1 + 20, 176), (x1 - 30, 96), (x0 + 30, 96)])
    b.shingles(rp, x0 - 20, 90, x1 + 20, 180, roof)
    # The pediment with a star medallion.
    cx = (x0 + x1) / 2
    ped = poly([(x0 - 12, 188), (cx, 110), (x1 + 12, 188)])
    d.solid(ped, '#E6E1D6', shadow_d=poly([(cx, 106), (x1 + 16, 192), (cx, 192)]), shadow='#BDB6A8', sw=SW,
            outline=outline_of('#C2C6CC'))
    d.path(poly([(x0 + 14, 180), (cx, 126), (x1 - 14, 180)]), 'none', stroke='#BDB6A8', sw=2)
    d.solid(circle(cx, 160, 16), GOLD, shadow_d=rect(cx + 2, 140, 20, 40), shadow=GOLD_SH, sw=2.4, outline='#8A5A12')
    d.path(star(cx, 160, 10, 4.2), '#FFF4B0', stroke='#C47A12', sw=1.2)
    d.solid(rrect(x0 - 16, 186, x1 - x0 + 32, 14, 3), '#D4D0C6', shadow_d=rect(x1 - 30, 182, 60, 20),
            shadow='#A9A294', sw=SW, outline=outline_of('#C2C6CC'))
    # Columns and banners between them.
    cols = [x0 + 14, x0 + 86, x1 - 86 - 22, x1 - 14 - 22]
    cols = [x0 + 10, x0 + 80, x1 - 102, x1 - 32]
    for i, c in enumerate(cols):
        cw = 22
        shaft = rect(c, 206, cw, GY - 30 - 206)
        g = d.linear([(0, '#F2EFE8'), (0.4, '#E2DED4'), (1, '#A9A294')], x1=0, y1=0, x2=1, y2=0)
        d.path(shaft, g, stroke=outline_of('#C2C6CC'), sw=2.6)
        for fl in (0.33, 0.66):
            d.path('M%s,%s V%s' % (f(c + cw * fl), f(210), f(GY - 34)), stroke='#BDB6A8', sw=1.4)
        d.solid(rrect(c - 5, 200, cw + 10, 9, 2), '#E6E1D6', shadow_d=rect(c + cw * 0.6, 196, 20, 16),
                shadow='#BDB6A8', sw=2.2, outline=outline_of('#C2C6CC'))
        d.solid(rrect(c - 5, GY - 38, cw + 10, 9, 2), '#E6E1D6', shadow_d=rect(c + cw * 0.6, GY - 42, 20, 16),
                shadow='#BDB6A8', sw=2.2, outline=outline_of('#C2C6CC'))
    banner(b, cols[0] + 30, 214, 36, 84, '#E2574C', 'star')
    banner(b, cols[2] + 30, 214, 36, 84, '#4A8FE2', 'sword')
    b.sign(x1 - 10, 226, B.e_trophy, cx=x1 + 38, bw=70, bh=70, hang=14)
    b.tufts(10, 370, n=10)
    b.write('archive')


def pagoda_roof(xa, xb, y_eave, y_top, rise, inset):
    """A roof with upturned eaves: curved sides sweeping out and up at the tips."""
    return ('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s '
            'Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z') % (
        f(xa - 30), f(y_eave - rise),
        f(xa - 6), f(y_eave + 6), f(xa + 30), f(y_eave + 4),
        f(xb - 30), f(y_eave + 4),
        f(xb + 6), f(y_eave + 6), f(xb + 30), f(y_eave - rise),
        f(xb - inset * 0.6), f(y_eave - rise * 0.6), f(xb - inset), f(y_top),
        f(xa + inset), f(y_top),
        f(xa + inset * 0.6), f(y_eave - rise * 0.6), f(xa - 30), f(y_eave - rise))


def summon():
    b = B(808)
    d = b.d
    roof = roof_colour('summon')
    lac = '#7A3E9A'
    x0, x1 = 118, 282
    cx = (x0 + x1) / 2
    b.ground_shadow(x0 - 20, x1 + 30)
    # A glowing rune circle on the ground before the shrine.
    ring = d.radial([(0, '#E6D4FF', 0.0), (0.7, '#C9A4FF', 0.55), (0.85, '#F4ECFF', 0.9), (1, '#B46BFF', 0)])
    d.path(ellipse(cx, GY - 4, 110, 14), ring)
    # The stone platform and steps.
    d.solid(rrect(x0 - 18, GY - 30, x1 - x0 + 36, 30, 4), '#B3B9C4', shadow_d=rect(x1 - 30, GY - 34, 80, 40),
            shadow=STONE_SH)
    d.path('M%s,%s H%s' % (f(x0 - 12), f(GY - 24), f(x1 + 12)), stroke='#D4D9E0', sw=2.5)
    d.solid(rrect(cx - 40, GY - 14, 80, 14, 3), '#C2C6CC', shadow_d=rect(cx + 20, GY - 18, 40, 20), shadow=STONE_SH,
            sw=2.4)
    # The inner wall with its round door glowing.
    b.plaster(x0 + 10, 200, x1 - x0 - 20, GY - 30 - 200, col='#EADCF2', shadow_w=30, eave_shadow=22)
    glow = d.radial([(0, '#FFFFFF'), (0.45, '#E6D4FF'), (1, '#9A6AE8')])
    d.path(circle(cx, 304, 50), lac, stroke=outline_of(lac), sw=SW)
    d.path(circle(cx, 304, 50), 'none', stroke=GOLD, sw=2.5, extra='transform="translate(%s 304) scale(0.9) '
           'translate(%s -304)"' % (f(cx), f(-cx)))
    d.path(circle(cx, 304, 40), glow, stroke='#5A2A9A', sw=SW2)
    d.add('<g transform="translate(%s %s)">' % (f(cx), f(304)))
    b.e_rune(56)
    d.add('</g>')
    # Pillars.
    for px in (x0 + 2, x1 - 22):
        d.solid(rect(px, 196, 20, GY - 30 - 196), lac, shadow_d=rect(px + 12, 190, 10, 240),
                shadow=shadow_of(lac, 0.7), light_d=rect(px + 3, 196, 4, 200), light=light_of(lac, 0.35))
        d.solid(rrect(px - 4, GY - 40, 28, 10, 2), GOLD, shadow_d=rect(px + 16, GY - 44, 20, 16), shadow=GOLD_SH,
                sw=2.2, outline='#8A5A12')
        d.solid(rrect(px - 4, 194, 28, 10, 2), GOLD, shadow_d=rect(px + 16, 190, 20, 16), shadow=GOLD_SH,
                sw=2.2, outline='#8A5A12')
    # Two roofs with upturned eaves, a crystal floating over the top.
    r1 = pagoda_roof(x0 - 8, x1 + 8, 196, 150, 26, 40)
    b.shingles(r1, x0 - 50, 140, x1 + 50, 206, roof, row_h=13, tile_w=17)
    d.solid(rect(x0 + 36, 122, x1 - x0 - 72, 30), lac, shadow_d=rect(x1 - 56, 118, 40, 40),
            shadow=shadow_of(lac, 0.7))
    d.path(circle(cx, 137, 8), GOLD, stroke='#8A5A12', sw=2)
    r2 = pagoda_roof(x0 + 22, x1 - 22, 128, 78, 22, 44)
    b.shingles(r2, x0 - 20, 66, x1 + 20, 138, roof, row_h=13, tile_w=17)
    d.path('M%s,%s V%s' % (f(cx), f(80), f(58)), stroke='#8A5A12', sw=4)
    d.path(circle(cx, 58, 5), GOLD, stroke=GOLD_SH, sw=1.5)
    aura = d.radial([(0, '#E6D4FF', 0.9), (1, '#B46BFF', 0)])
    d.path(circle(cx, 30, 28), aura)
    crystal = poly([(cx, 6), (cx + 12, 28), (cx, 50), (cx - 12, 28)])
    d.solid(crystal, '#B46BFF', shadow_d=poly([(cx, 6), (cx + 12, 28), (cx, 50)]), shadow='#7A3ED0', sw=2.4,
            outline='#4A1A8A')
    d.path(poly([(cx - 6, 26), (cx, 12), (cx - 1, 30)]), '#F0E0FF')
    # A lantern on the left eave, the sign on the right.
    lx = x0 - 26
    d.path('M%s,%s V%s' % (f(lx), f(176), f(200)), stroke='#2F3440', sw=2)
    lglow = d.radial([(0, '#FFE8A0', 0.7), (1, '#FFB347', 0)])
    d.path(circle(lx, 214, 22), lglow)
    d.solid(rrect(lx - 9, 200, 18, 26, 7), '#FF9F2E', shadow_d=rect(lx + 2, 196, 10, 34), shadow='#D9701E',
            sw=2.2, outline='#8A3A10')
    d.path('M%s,%s h14 M%s,%s h14' % (f(lx - 7), f(206), f(lx - 7), f(220)), stroke='#8A3A10', sw=1.6)
    b.sign(x1 + 24, 178, B.e_rune, beam=True, cx=x1 + 30, bw=64, bh=64, hang=22, board='#4A2C70')
    # Floating sparkles.
    for (sx, sy, r) in ((x0 - 10, 110, 5), (x1 + 18, 100, 4), (cx - 76, 262, 3.5), (cx + 10, 378, 3)):
        d.path(star(sx, sy, r * 1.8, r * 0.6, 4, 0), '#F4ECFF')
    b.write('summon')


def dark():
    b = B(909)
    d = b.d
    b.ground_shadow(4, 236)
    c1, c2 = '#3B2A5A', '#6A48A0'
    # The tent: a striped cone over a round wall. It keeps to the left of its box, for the shrine
    # next door overlaps its right side.
    x0, x1 = 14, 200
    cx = (x0 + x1) / 2
    wall = rect(x0 + 10, 200, x1 - x0 - 20, GY - 200)
    d.path(wall, c1)
    cid = d.clip(wall)
    stripes = ' '.join(rect(x0 + 10 + k * 30, 196, 15, 230) for k in range(8))
    d.add('<g clip-path="%s"><path d="%s" fill="%s"/><path d="%s" fill="#1A1030" opacity="0.35"/></g>' % (
        cid, stripes, c2, rect(x1 - 60, 196, 60, 230)))
    d.path(wall, stroke=outline_of(c1), sw=SW)
    top = poly([(x0 - 10, 206), (cx, 60), (x1 + 10, 206)])
    d.path(top, c1)
    cid = d.clip(top)
    rays = []
    for k in range(-4, 5):
        rays.append(poly([(cx, 60), (cx + k * 30 - 8, 210), (cx + k * 30 + 8, 210)]))
    d.add('<g clip-path="%s"><path d="%s" fill="%s"/><path d="%s" fill="#1A1030" opacity="0.3"/></g>' % (
        cid, ' '.join(rays), c2, poly([(cx, 60), (x1 + 20, 210), (cx + 30, 210)])))
    d.path(top, stroke=outline_of(c1), sw=SW)
    # The scalloped gold hem.
    scal = ['M%s,%s' % (f(x0 - 10), f(206))]
    n = 9
    for k in range(n):
        xx = x0 - 10 + (k + 1) * (x1 - x0 + 20) / n
        scal.append('A%s,%s 0 0 0 %s,%s' % (f((x1 - x0 + 20) / n / 2), f(10), f(xx), f(206)))
    d.path(' '.join(scal) + ' Z', GOLD, stroke='#8A5A12', sw=2.4)
    # A pennant on top.
    d.path('M%s,%s V%s' % (f(cx), f(62), f(20)), stroke='#3A2212', sw=4)
    d.solid(poly([(cx, 22), (cx + 36, 30), (cx, 40)]), '#E2574C', shadow_d=rect(cx + 18, 18, 30, 30), shadow='#A8362E',
            sw=2.2)
    d.path(circle(cx, 19, 4), GOLD, stroke=GOLD_SH, sw=1.2)
    # The counter in the doorway with wares.
    doorway = b._arch(cx - 50, 250, 100, GY - 250)
    inside = d.linear([(0, '#1A1030'), (1, '#3B2A5A')])
    d.path(doorway, inside, stroke=outline_of(c1), sw=SW)
    glow = d.radial([(0, '#FFD98A', 0.6), (1, '#FFB347', 0)])
    d.path(ellipse(cx, 320, 60, 50), glow)
    # Potions on a shelf.
    d.path(rect(cx - 44, 300, 88, 6), '#7A4A2A', stroke='#3A2212', sw=2)
    for k, col in enumerate(('#FF4F6D', '#3BE08C', '#46B3FF', '#FFD24A')):
        px = cx - 32 + k * 21
        d.path(circle(px, 290, 7), col, stroke=outline_of(col), sw=1.8)
        d.path(rect(px - 2.5, 278, 5, 7), '#E8D8B0', stroke='#8A6A4A', sw=1.2)
        d.path(circle(px - 2.5, 288, 2), '#FFFFFF', op=0.8)
    # Counter.
    d.solid(rect(x0 + 18, 344, x1 - x0 - 36, 16), '#8A5530', shadow_d=rect(cx + 40, 340, 80, 24), shadow=WOOD_SH)
    d.solid(rect(x0 + 24, 358, x1 - x0 - 48, GY - 358), '#6A3E22', shadow_d=rect(cx + 36, 356, 80, 70),
            shadow='#4A2A16')
    d.path('M%s,%s V%s M%s,%s V%s' % (f(x0 + 70), f(362), f(GY - 4), f(x1 - 70), f(362), f(GY - 4)),
           stroke='#3A2212', sw=1.8)
    # A crystal ball on the counter.
    ball = circle(cx, 328, 15)
    bg = d.radial([(0, '#F4ECFF'), (0.6, '#B46BFF'), (1, '#6A2AB0')], cx=0.4, cy=0.35)
    d.path(ball, bg, stroke='#3A1A6A', sw=2.2)
    d.path(circle(cx - 5, 322, 4), '#FFFFFF', op=0.9)
    d.path(rrect(cx - 12, 340, 24, 6, 2), GOLD, stroke='#8A5A12', sw=1.6)
    # Crates and a sack on the right.
    crate(b, x1 - 2, GY, 40)
    crate(b, x1 + 2, GY - 40, 30)
    # A lantern on a pole, and the sign on its arm.
    px = x1 + 22
    d.solid(rect(px - 5, 120, 10, GY - 120), WOOD, shadow_d=rect(px + 1, 116, 10, 300), shadow=WOOD_SH)
    b.beam(px - 70, 124, px + 4, 124, 9)
    b.sign(px - 62, 128, B.e_pouch, beam=True, cx=px - 44, bw=66, bh=60, hang=8, board='#4A2C60', trim=GOLD)
    lglow = d.radial([(0, '#FFE8A0', 0.8), (1, '#FFB347', 0)])
    d.path(circle(px + 14, 156, 26), lglow)
    d.path('M%s,%s v10' % (f(px + 14), f(124)), stroke='#2F3440', sw=2)
    d.solid(rrect(px + 6, 134, 16, 24, 5), '#FFD24A', shadow_d=rect(px + 15, 130, 10, 30), shadow='#E0902A', sw=2,
            outline='#5A3A12')
    d.path('M%s,%s h20' % (f(px + 4), f(134)), stroke='#2F3440', sw=3)
    b.tufts(0, 240, n=10)
    b.write('dark')


def crate(b, x, y, s):
    d = b.d
    p = rect(x - s / 2, y - s, s, s)
    d.solid(p, '#B07A48', shadow_d=rect(x + s * 0.15, y - s - 2, s, s + 4), shadow='#7E5230')
    d.path('M%s,%s L%s,%s M%s,%s L%s,%s' % (f(x - s / 2 + 4), f(y - s + 4), f(x + s / 2 - 4), f(y - 4),
                                            f(x - s / 2 + 4), f(y - 4), f(x + s / 2 - 4), f(y - s + 4)),
           stroke='#6A4226', sw=2.4)
    d.path(rect(x - s / 2 + 3, y - s + 3, s - 6, s - 6), 'none', stroke='#6A4226', sw=2.4)


def main():
    weapon()
    blacksmith()
    cloth()
    dungeon()
    shop()
    artifact()
    archive()
    summon()
    dark()


if __name__ == '__main__':
    main()
