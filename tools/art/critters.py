"""The small creatures of the wave rig: legless critters, flyers and four-legged beasts.

Every function draws one creature into a Fig (mkit) in feet-local units, facing right, from a palette; the hell
variants are the same forms with an infernal palette and a few extra pieces.
"""

import math

from svgkit import (capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, rot_pt, shadow_of,
                    smooth_closed, smooth_open)
from mkit import blush, brow, eye, fang_mouth, flame_d, shade_patch, spikes_along, spline, spots, star_d, tube


def far(c, k=0.22):
    """A far limb: a little darker and cooler than the near one."""
    return mix(shadow_of(c, k), c, 0.35)


def gloss(L, cx, cy, rx, ry, rot=-35, o=0.7):
    L.shine(cx, cy, rx, ry, rot, o)
    L.shine(cx - rx * 0.9, cy + ry * 1.8, rx * 0.25, rx * 0.25, 0, o * 0.9)


# ---------------------------------------------------------------- slime

def slime(F, p):
    c = p['main']
    F.shadow(70, 10)
    L = F.part('body', (0, -6))
    d = smooth_closed([(-66, -2), (-74, -28), (-62, -64), (-40, -96), (-20, -120), (-10, -136), (-14, -152), (4, -138),
                       (24, -114), (52, -86), (70, -50), (74, -18), (60, 0), (0, 4), (-50, 3)], 0.9)
    L.shape(d, c, style='soft')
    # jelly: a lighter core, a darker foot, bubbles
    shade_patch(L, d, ellipse_d(-6, -52, 50, 38), light_of(c, 0.5), 0.35)
    shade_patch(L, d, ellipse_d(10, 10, 90, 20), shadow_of(c, 0.35), 0.5)
    for x, y, r in ((-40, -40, 6), (-28, -22, 3.5), (-50, -60, 3)):
        L.shape(circle_d(x, y, r), light_of(c, 0.5), style='flat', sw=1.4, outline=light_of(c, 0.75), opacity=0.7)
    L.shape(d, 'none', outline=outline_of(c))
    if p.get('drips'):
        for x in (-58, 46):
            L.shape(smooth_closed([(x - 6, -4), (x + 6, -4), (x + 3, 6), (x - 2, 7)], 0.8), c, style='soft', sw=2.5)
    gloss(L, -40, -92, 16, 7, -50, 0.8)
    L.shine(-10, -138, 3, 2, -40, 0.8)
    eye(L, 18, -64, 14, p['eye'], lid=c, look='angry')
    eye(L, 48, -66, 10.5, p['eye'], lid=c, look='angry', slant=0.7)
    fang_mouth(L, 10, -38, 58, -41, 14, ((0.2, 1), (0.72, 0.85)), skin=c)
    blush(L, 8, -44, 8, 4)
    if p.get('crown'):
        pass
    return dict(face=(18, -66, 72))


# ---------------------------------------------------------------- bird

def bird(F, p):
    c, w, belly, beak = p['main'], p['wing'], p['belly'], p['beak']
    F.shadow(44, 8, 4)
    T = F.part('tail', (-40, -58))
    for ang, ln, col in ((-30, 44, far(w)), (10, 46, far(w)), (-10, 54, w)):
        a = math.radians(180 + ang)
        cx, cy = -40 + math.cos(a) * ln * 0.55, -58 + math.sin(a) * ln * 0.55
        T.shape(ellipse_d(cx, cy, ln * 0.55, 10, ang), col)
        T.line('M%s L%s' % (pts((-40, -58)), pts((-40 + math.cos(a) * ln, -58 + math.sin(a) * ln))), outline_of(col), 1.5, 0.6)
    WB = F.part('wing_back', (-10, -84))
    wd = smooth_closed([(-4, -90), (-20, -112), (-44, -138), (-70, -150), (-66, -136), (-80, -134), (-68, -120),
                        (-78, -112), (-58, -104), (-60, -94), (-34, -84), (-14, -78)], 0.6)
    WB.shape(wd, far(w))
    B = F.part('body', (0, -30))
    for x in (-12, 10):
        B.line('M%s L%s' % (pts((x, -30)), pts((x + 2, -6))), outline_of(beak), 6)
        B.line('M%s L%s' % (pts((x, -30)), pts((x + 2, -6))), beak, 3.2)
        B.shape(smooth_closed([(x - 6, -2), (x + 2, -8), (x + 12, -4), (x + 10, 0), (x, 1)], 0.7), beak, sw=2.2)
    bd = smooth_closed([(-46, -62), (-36, -92), (-4, -104), (30, -96), (48, -70), (42, -40), (16, -22), (-18, -22), (-42, -38)], 0.95)
    B.shape(bd, c)
    shade_patch(B, bd, ellipse_d(22, -50, 30, 30), belly, 1.0)
    B.shape(bd, 'none', outline=outline_of(c))
    for k in range(3):
        B.line('M%s q5,5 10,0' % pts((8 + k * 9, -56 + (k % 2) * 8)), shadow_of(belly, 0.2), 1.6, 0.7)
    H = F.part('head', (18, -92))
    hd = smooth_closed([(0, -100), (2, -126), (20, -142), (44, -140), (60, -122), (60, -100), (44, -86), (16, -86)], 0.95)
    # crest
    for dx, ln, ang in ((16, 34, -40), (24, 40, -20), (32, 30, 0)):
        base = (dx, -136)
        tip = (dx + math.sin(math.radians(ang)) * ln - 10, -136 - math.cos(math.radians(ang)) * ln)
        H.shape(smooth_closed([(base[0] - 6, base[1] + 4), tip, (base[0] + 6, base[1] + 2)], 0.6), light_of(w, 0.1))
    H.shape(hd, c)
    shade_patch(H, hd, ellipse_d(54, -96, 14, 12), belly, 0.9)
    H.shape(hd, 'none', outline=outline_of(c))
    eye(H, 30, -114, 11, p['eye'], lid=c, look='angry')
    eye(H, 50, -116, 8, p['eye'], lid=c, look='angry', slant=0.7)
    brow(H, 18, -130, 40, -120, outline_of(c), 4.5)
    # beak: the upper half hooked, the lower open a little
    H.shape(smooth_closed([(52, -108), (70, -110), (84, -100), (74, -98), (54, -96)], 0.6), beak, sw=2.6)
    H.shape(smooth_closed([(54, -96), (72, -96), (66, -88), (54, -90)], 0.6), shadow_of(beak, 0.1), sw=2.4)
    H.shine(62, -106, 4, 1.6, -10, 0.8)
    blush(H, 24, -98, 6, 3)
    WF = F.part('wing_front', (-6, -74))
    wf = smooth_closed([(0, -82), (-20, -88), (-50, -90), (-80, -84), (-96, -72), (-78, -70), (-90, -58), (-70, -56),
                        (-78, -44), (-54, -48), (-30, -54), (-8, -62)], 0.6)
    WF.shape(wf, w)
    for k in range(3):
        WF.line(smooth_open([(-14 - k * 4, -70 + k * 3), (-50 - k * 8, -74 + k * 7), (-74 - k * 4, -72 + k * 8)]), outline_of(w), 1.6, 0.6)
    WF.shine(-30, -80, 10, 3, -5, 0.5)
    return dict(face=(32, -104, 52))


# ---------------------------------------------------------------- cactus

def cactus(F, p):
    c, fl = p['main'], p['flower']
    F.shadow(46, 8)
    B = F.part('body', (0, -10))
    # the arms behind the column
    B.shape(tube([(-24, -82), (-50, -86), (-60, -104), (-60, -126)], 13, 12), shadow_of(c, 0.12))
    B.shape(tube([(24, -62), (50, -66), (60, -82), (62, -104)], 12, 11), c)
    # the column
    d = smooth_closed([(-34, -2), (-37, -50), (-34, -110), (-24, -144), (0, -156), (24, -144), (34, -110), (37, -50), (34, -2), (0, 2)], 0.9)
    B.shape(d, c)
    rib = shadow_of(c, 0.25)
    for x in (-18, 2, 20):
        B.clipped(d, lambda C, x=x: C.line(smooth_open([(x * 0.7, -150), (x, -100), (x * 1.05, -40), (x, 4)]), rib, 2.2, 0.7))
    B.shape(d, 'none', outline=outline_of(c))
    for x, y in ((-25, -120), (-22, -66), (-6, -136), (-5, -30), (14, -128), (30, -74), (28, -24), (-60, -112), (62, -92),
                 (-8, -56), (14, -40)):
        side = -1 if x < 4 else 1
        t = math.radians(-30) if side > 0 else math.radians(210)
        B.line('M%s l%s,%s' % (pts((x, y)), fmt(math.cos(t) * 6), fmt(math.sin(t) * 6)), '#FFF6D8', 1.2, 0.9)
        B.fill(circle_d(x, y, 2.4), '#FFF6D8', 0.95)
    B.shine(-20, -128, 5, 12, 10, 0.45)
    eye(B, 6, -104, 11, p['eye'], lid=c, look='angry')
    eye(B, 28, -106, 8, p['eye'], lid=c, look='angry', slant=0.7)
    fang_mouth(B, 2, -78, 30, -80, 8, ((0.3, 1), (0.75, 0.8)), skin=c)
    # the sand it stands in
    B.shape(smooth_closed([(-44, 2), (-36, -10), (0, -14), (38, -10), (46, 2)], 0.7), p.get('sand', '#E3C48A'), sw=2.5)
    H = F.part('head', (0, -150))
    for i in range(5):
        a = math.radians(-90 + i * 72 + 10)
        cx, cy = 2 + math.cos(a) * 11, -160 + math.sin(a) * 8
        H.shape(ellipse_d(cx, cy, 10, 7, math.degrees(a)), fl, sw=2.4)
    H.shape(circle_d(2, -161, 6), '#FFD24A', sw=2)
    H.shine(0, -163, 2, 1.3, 0, 0.9)
    return dict(face=(16, -104, 58))


# ---------------------------------------------------------------- mushroom

def mushroom(F, p):
    c, stem = p['main'], p['stem']
    F.shadow(56, 9)
    B = F.part('body', (0, -10))
    for x in (-16, 18):
        B.shape(ellipse_d(x, -5, 14, 7), shadow_of(stem, 0.1), sw=2.6)
    d = smooth_closed([(-30, -4), (-35, -32), (-29, -62), (-20, -80), (20, -80), (29, -62), (35, -32), (30, -4), (0, 0)], 0.9)
    B.shape(d, stem)
    shade_patch(B, d, ellipse_d(-24, -40, 14, 40), shadow_of(stem, 0.15), 0.4)
    B.shape(d, 'none', outline=outline_of(stem))
    eye(B, 6, -48, 11, p['eye'], lid=stem, look='angry')
    eye(B, 27, -49, 8.5, p['eye'], lid=stem, look='angry', slant=0.7)
    fang_mouth(B, 4, -24, 30, -25, 8, ((0.28, 1), (0.72, 0.8)), skin=stem)
    blush(B, 0, -32, 6, 3)
    H = F.part('head', (0, -72))
    cap = smooth_closed([(-82, -66), (-76, -98), (-48, -134), (0, -150), (48, -136), (78, -102), (86, -70), (62, -58), (0, -56), (-62, -58)], 0.85)
    # the gills under the rim
    H.shape(smooth_closed([(-74, -64), (0, -72), (78, -66), (60, -54), (0, -50), (-56, -54)], 0.7), shadow_of(stem, 0.05), sw=2.5)
    H.shape(cap, c)
    spots(H, cap, [circle_d(-40, -112, 13), circle_d(4, -130, 11), circle_d(44, -108, 14), circle_d(-6, -90, 9),
                   circle_d(70, -80, 8), circle_d(-70, -80, 8)], p['spot'])
    shade_patch(H, cap, ellipse_d(20, -48, 100, 22), shadow_of(c, 0.3), 0.45)
    H.shape(cap, 'none', outline=outline_of(c))
    H.shine(-36, -126, 14, 5, -30, 0.55)
    return dict(face=(12, -70, 74))


# ---------------------------------------------------------------- bee

def bee(F, p):
    c, dark, wing = p['main'], p['stripe'], p['wing']
    F.shadow(36, 7)

    def wing_shape(L, cx, cy, rx, ry, rot, o):
        d = ellipse_d(cx, cy, rx, ry, rot)
        L.shape(d, wing, style='soft', sw=2.4, outline=p['wing_line'], opacity=o)
        L.line(smooth_open([(cx - 4, cy + ry * 0.8), (cx, cy), (cx + 2, cy - ry * 0.7)]), p['wing_line'], 1.4, 0.7)
        L.shine(cx - rx * 0.3, cy - ry * 0.4, rx * 0.25, ry * 0.3, rot, 0.8)

    WB = F.part('wing_back', (-6, -110))
    wing_shape(WB, -28, -146, 15, 32, -30, 0.8)
    T = F.part('tail', (-50, -74))
    T.shape(smooth_closed([(-50, -84), (-78, -66), (-48, -66)], 0.3), p['sting'], sw=2.6)
    T.shine(-58, -74, 4, 1.5, -30, 0.7)
    B = F.part('body', (-6, -60))
    for x in (-18, -4, 10):
        B.line(smooth_open([(x, -48), (x - 2, -36), (x + 3, -30)]), dark, 3.6)
    d = ellipse_d(-12, -80, 46, 37, -12)
    B.shape(d, c)
    spots(B, d, [poly_d([(-30, -130), (-18, -130), (-40, -30), (-52, -30)]), poly_d([(-6, -130), (6, -130), (-14, -30), (-26, -30)])], dark)
    B.shape(d, 'none', outline=outline_of(c))
    # fuzz at the neck
    B.shape(smooth_closed([(14, -110), (26, -104), (30, -80), (22, -56), (12, -66), (16, -86)], 0.8), light_of(c, 0.35), sw=2.4)
    B.shine(-34, -100, 10, 4, -30, 0.65)
    H = F.part('head', (22, -90))
    hd = circle_d(40, -96, 29)
    for x, y, tx, ty in ((32, -122, 28, -152), (46, -122, 56, -150)):
        H.line(smooth_open([(x, y), ((x + tx) / 2 - 4, (y + ty) / 2), (tx, ty)]), dark, 3)
        H.shape(circle_d(tx, ty, 5), dark, sw=2)
        H.shine(tx - 1.5, ty - 1.5, 1.5, 1, 0, 0.9)
    H.shape(hd, c)
    shade_patch(H, hd, ellipse_d(30, -130, 40, 16), dark, 1.0)
    H.shape(hd, 'none', outline=outline_of(c))
    eye(H, 38, -96, 11, p['eye'], lid=c, look='angry')
    eye(H, 58, -97, 8, p['eye'], lid=c, look='angry', slant=0.7)
    fang_mouth(H, 38, -76, 60, -78, 6, ((0.3, 0.9), (0.7, 0.7)), skin=c, tongue=False)
    blush(H, 30, -84, 6, 3)
    WF = F.part('wing_front', (-4, -108))
    wing_shape(WF, -6, -148, 17, 35, -12, 0.85)
    return dict(face=(36, -98, 50))


# ---------------------------------------------------------------- snake

def snake(F, p, hood=False):
    c, belly, band = p['main'], p['belly'], p['band']
    F.shadow(66, 9)
    T = F.part('tail', (-40, -16))
    T.shape(tube([(-36, -16), (-62, -12), (-80, -22), (-86, -40), (-80, -52)], 10, 2), c)
    if p.get('rattle'):
        T.shape(circle_d(-80, -54, 5), p['rattle'], sw=2.2)
    B = F.part('body', (0, -30))
    low = smooth_closed([(-58, -6), (-62, -24), (-40, -40), (0, -44), (40, -38), (60, -22), (54, -4), (0, 2)], 0.9)
    B.shape(low, c)
    spots(B, low, [ellipse_d(x, -18, 9, 6) for x in (-40, -10, 22, 48)], band)
    B.shape(low, 'none', outline=outline_of(c))
    B.line(smooth_open([(-50, -26), (-10, -32), (40, -28)]), outline_of(c), 1.8, 0.6)
    up = smooth_closed([(-44, -36), (-46, -54), (-24, -70), (10, -72), (36, -60), (42, -42), (0, -36)], 0.9)
    B.shape(up, c)
    spots(B, up, [ellipse_d(x, -54, 8, 5) for x in (-28, 0, 28)], band)
    B.shape(up, 'none', outline=outline_of(c))
    neck = tube([(6, -58), (30, -78), (30, -100), (22, -118)], 16, 14)
    B.shape(neck, c)
    B.clipped(neck, lambda C: C.shape(tube([(16, -58), (40, -78), (42, -100), (34, -118)], 9, 8), belly, sw=1.8))
    B.clipped(neck, lambda C: [C.line('M%s l10,-3' % pts((32, y)), shadow_of(belly, 0.25), 1.6, 0.8) for y in (-70, -82, -94, -106)])
    B.shape(neck, 'none', outline=outline_of(c))
    B.shine(-20, -60, 10, 3, -10, 0.5)
    H = F.part('head', (24, -112))
    if hood:
        hood_d = smooth_closed([(0, -96), (-6, -130), (8, -158), (28, -164), (40, -148), (40, -120), (30, -98)], 0.8)
        H.shape(hood_d, band)
        H.clipped(hood_d, lambda C: C.shape(smooth_closed([(8, -104), (6, -134), (18, -152), (30, -146), (32, -118), (24, -102)], 0.8), belly, sw=2))
        H.shape(hood_d, 'none', outline=outline_of(band))
    hd = smooth_closed([(10, -112), (14, -134), (34, -142), (60, -136), (80, -124), (80, -112), (56, -106), (30, -102)], 0.8)
    H.shape(hd, c)
    shade_patch(H, hd, ellipse_d(60, -100, 28, 8), belly, 0.9)
    H.shape(hd, 'none', outline=outline_of(c))
    # tongue
    H.line(smooth_open([(76, -112), (90, -110), (98, -116)]), '#E0324A', 2.6)
    H.line(smooth_open([(90, -110), (100, -106)]), '#E0324A', 2.4)
    H.line('M%s L%s' % (pts((56, -112)), pts((80, -116))), outline_of(c), 2.4)
    for x in (62, 72):
        H.shape(poly_d([(x - 2.5, -113), (x + 2.5, -113), (x, -104)]), '#FFFBEA', style='flat', sw=1.2, outline='#B8A890')
    eye(H, 36, -126, 10, p['eye'], lid=c, look='angry', pupil='slit')
    eye(H, 56, -128, 7, p['eye'], lid=c, look='angry', pupil='slit', slant=0.7)
    H.line(smooth_open([(24, -140), (46, -132)]), outline_of(c), 3.5)
    H.shape(circle_d(74, -124, 1.8), outline_of(c), style='flat', stroke=False)
    H.shine(28, -136, 8, 2.5, -15, 0.6)
    return dict(face=(40, -120, 52))


# ---------------------------------------------------------------- mandragora

def mandragora(F, p):
    c, leaf = p['main'], p['leaf']
    F.shadow(50, 8)
    B = F.part('body', (0, -20))
    for pts_ in ([(-14, -14), (-22, -2), (-36, 0), (-46, -4)], [(14, -14), (22, -2), (36, 0), (46, -6)]):
        B.shape(tube(pts_, 8, 2), shadow_of(c, 0.08))
    B.shape(tube([(-34, -58), (-54, -48), (-64, -32), (-62, -22)], 7, 2), shadow_of(c, 0.15))
    d = smooth_closed([(-32, -12), (-44, -46), (-36, -82), (-12, -100), (14, -100), (38, -84), (46, -48), (32, -12), (0, -4)], 0.9)
    B.shape(d, c)
    shade_patch(B, d, ellipse_d(-30, -30, 20, 40), shadow_of(c, 0.2), 0.4)
    B.shape(d, 'none', outline=outline_of(c))
    for y, x0, x1 in ((-30, -40, -26), (-62, -42, -30), (-20, 20, 32), (-86, 26, 36)):
        B.line('M%s q%s,-3 %s,0' % (pts((x0, y)), fmt((x1 - x0) / 2), fmt(x1 - x0)), outline_of(c), 1.5, 0.6)
    eye(B, 6, -66, 11, p['eye'], lid=c, look='angry')
    eye(B, 28, -67, 8.5, p['eye'], lid=c, look='angry', slant=0.7)
    # the scream
    m = ellipse_d(18, -38, 9, 11)
    B.shape(m, '#5A1420', style='flat', sw=2.4, outline=outline_of(c))
    B.clipped(m, lambda C: C.fill(ellipse_d(18, -30, 6, 4), '#E0566A'))
    B.shape(poly_d([(13, -48), (17, -48), (15, -42)]), '#FFFBEA', style='flat', sw=1, outline='#B8A890')
    blush(B, 2, -50, 6, 3)
    # the raised root arm, in front
    B.shape(tube([(36, -58), (54, -64), (64, -80), (60, -92)], 7, 2), c)
    B.shine(-18, -84, 8, 4, -30, 0.5)
    H = F.part('head', (0, -96))
    for tip, wdt in (((-44, -142), 13), ((44, -146), 13), ((-16, -168), 14), ((16, -170), 14), ((2, -150), 9)):
        mx, my = tip[0] * 0.5, (tip[1] - 96) * 0.5
        n = (-(tip[1] + 96), tip[0])
        ln = math.hypot(*n) or 1
        nx, ny = n[0] / ln * wdt, n[1] / ln * wdt
        ld = smooth_closed([(0, -96), (mx + nx, my + ny), tip, (mx - nx, my - ny)], 0.9)
        H.shape(ld, leaf if tip[0] > -20 else shadow_of(leaf, 0.1))
        H.line('M%s L%s' % (pts((0, -96)), pts(((tip[0]) * 0.85, -96 + (tip[1] + 96) * 0.85))), outline_of(leaf), 1.6, 0.7)
    H.shine(10, -150, 3, 7, 20, 0.5)
    return dict(face=(16, -62, 60))


# ---------------------------------------------------------------- snail

def snail(F, p):
    c, sh, band = p['main'], p['shell'], p['band']
    F.shadow(72, 9)
    B = F.part('body', (0, -14))
    foot = smooth_closed([(-72, -2), (-70, -14), (-40, -22), (10, -26), (40, -32), (56, -26), (60, -8), (52, 0), (0, 2)], 0.85)
    B.shape(foot, c)
    shade_patch(B, foot, ellipse_d(0, 4, 80, 7), shadow_of(c, 0.3), 0.5)
    B.shape(foot, 'none', outline=outline_of(c))
    shell = circle_d(-14, -70, 50)
    B.shape(shell, sh)
    B.clipped(shell, lambda C: C.fill(ellipse_d(-14, -20, 70, 16), shadow_of(sh, 0.3), 0.5))
    spiral = []
    for i in range(60):
        t = i / 59
        a = math.radians(200 + t * 660)
        r = 44 * (1 - t) + 4
        spiral.append((-8 + r * math.cos(a) * 0.95, -70 + r * math.sin(a)))
    B.line('M' + ' L'.join(pts(q) for q in spiral), outline_of(sh), 4)
    B.line('M' + ' L'.join(pts(q) for q in spiral[:40]), band, 2.2, 0.8)
    B.shape(shell, 'none', outline=outline_of(sh))
    B.shine(-40, -102, 12, 5, -40, 0.65)
    B.shine(-52, -84, 3, 3, 0, 0.6)
    H = F.part('head', (44, -28))
    for base, tip, r in (((52, -70), (44, -112), 8), ((68, -70), (80, -108), 7)):
        H.shape(tube([base, ((base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2 - 2), tip], 4.5, 3.5), c if r == 8 else far(c))
    neck = tube([(42, -22), (56, -40), (60, -62), (58, -72)], 15, 17)
    H.shape(neck, c)
    H.shape(neck, 'none', outline=outline_of(c))
    eye(H, 44, -118, 9, p['eye'], lid=c, look='angry')
    eye(H, 80, -114, 7.5, p['eye'], lid=c, look='angry', slant=0.7)
    fang_mouth(H, 56, -52, 74, -54, 6, ((0.3, 0.8), (0.72, 0.7)), skin=c, tongue=False)
    blush(H, 54, -62, 5, 3)
    H.shine(48, -66, 4, 6, -10, 0.5)
    for x, y in ((-30, -8), (0, -14), (28, -16)):
        B.fill(circle_d(x, y, 2.4), shadow_of(c, 0.3), 0.6)
    return dict(face=(50, -80, 58))


# ---------------------------------------------------------------- four-legged helpers

def hoof_leg(L, root, foot, r0, r1, c, hoof):
    L.shape(tube([root, ((root[0] + foot[0]) / 2 + 2, (root[1] + foot[1]) / 2), (foot[0], foot[1] - 14)], r0, r1), c)
    L.shape(smooth_closed([(foot[0] - r1 - 1, foot[1] - 11), (foot[0] + r1 + 2, foot[1] - 11), (foot[0] + r1 + 4, foot[1]),
                           (foot[0] - r1 - 2, foot[1])], 0.5), hoof, sw=2.6)
    L.line('M%s l-1,-9' % pts((foot[0] + 3, foot[1])), outline_of(hoof), 1.8)
    L.shine(foot[0] - r1 * 0.3, foot[1] - 8, 3, 1.4, 0, 0.5)


# ---------------------------------------------------------------- pig

def pig(F, p, hell=False):
    c, snout, hoof = p['main'], p['snout'], p['hoof']
    F.shadow(76, 10)
    HF = F.part('hind_leg_far', (-20, -40))
    hoof_leg(HF, (-20, -40), (-16, -2), 14, 11, far(c), far(hoof))
    FF = F.part('fore_leg_far', (44, -40))
    hoof_leg(FF, (44, -40), (48, -2), 14, 11, far(c), far(hoof))
    T = F.part('tail', (-60, -68))
    curl = [(-60, -68), (-74, -74), (-82, -66), (-76, -58), (-70, -64), (-76, -76), (-86, -84)]
    T.shape(tube(curl, 4, 2.5), c)
    if hell:
        T.shape(flame_d(-86, -80, 8, 22, -4), '#FF9A2E', sw=2, outline='#B8400E')
        T.fill(flame_d(-86, -82, 4, 12, -2), '#FFE98A')
    HL = F.part('hind_leg', (-36, -36))
    hoof_leg(HL, (-36, -36), (-36, 0), 15, 12, c, hoof)
    FL = F.part('fore_leg', (28, -36))
    hoof_leg(FL, (28, -36), (30, 0), 15, 12, c, hoof)
    B = F.part('body', (0, -60))
    bd = smooth_closed([(-66, -62), (-56, -92), (-22, -106), (24, -104), (58, -86), (66, -58), (56, -34), (20, -24), (-30, -24), (-62, -36)], 0.9)
    if hell:
        for k, x in enumerate((-44, -22, 0, 22)):
            h = (30, 40, 36, 26)[k]
            B.shape(flame_d(x, -96 + abs(x) * 0.08, 13, h, -6), '#FF7A1E', sw=2.4, outline='#A8300C')
            B.fill(flame_d(x, -96 + abs(x) * 0.08, 7, h * 0.6, -4), '#FFE070')
    else:
        for d in spikes_along([(-56, -90), (-24, -104), (14, -104)], lambda k: 14 if k % 2 else 10, 7, 6):
            B.shape(d, p['bristle'], sw=2.2)
    B.shape(bd, c)
    shade_patch(B, bd, ellipse_d(0, -26, 70, 18), shadow_of(c, 0.25), 0.45)
    if hell:
        B.clipped(bd, lambda C: [C.line(smooth_open(q), '#FFB03A', 2.4, 0.9) for q in
                                 ([(-40, -72), (-30, -58), (-36, -44)], [(4, -84), (12, -68), (6, -54), (14, -42)], [(34, -66), (42, -52)])])
    B.shape(bd, 'none', outline=outline_of(c))
    B.shine(-30, -90, 14, 5, -15, 0.45)
    H = F.part('head', (48, -76))
    if hell:
        for x, flip in ((56, -1), (80, 1)):
            H.shape(smooth_closed([(x - 7, -100), (x - 4 + flip * 4, -118), (x + flip * 10, -134), (x + 6, -112), (x + 7, -100)], 0.7),
                    p['horn'])
    else:
        H.shape(smooth_closed([(50, -96), (52, -122), (70, -110), (66, -98)], 0.6), far(c))
    hd = smooth_closed([(40, -86), (48, -106), (74, -114), (96, -104), (106, -84), (100, -60), (78, -50), (52, -56)], 0.9)
    H.shape(hd, c)
    H.shape(hd, 'none', outline=outline_of(c))
    # the near ear, flopping forward
    H.shape(smooth_closed([(64, -104), (70, -128), (90, -116), (84, -104)], 0.6), c)
    H.fill(smooth_closed([(70, -108), (73, -122), (84, -114)], 0.6), snout, 0.8)
    H.shape(ellipse_d(106, -76, 13, 16, -8), snout, sw=3)
    for y in (-82, -70):
        H.fill(ellipse_d(110, y, 2.6, 4), outline_of(snout))
    H.shine(102, -84, 3, 2, 0, 0.7)
    tusk = p['tusk']
    for x, k in ((92, 1.0), (78, 0.8)):
        H.shape(smooth_closed([(x - 4 * k, -58), (x + 4 * k, -60), (x + 8 * k, -64 - 14 * k), (x + 1, -66)], 0.6), tusk, sw=2.2,
                outline='#8A7A5A')
    H.line(smooth_open([(70, -60), (84, -58), (96, -62)]), outline_of(c), 2.4)
    if hell:
        eye(H, 72, -88, 9, '#FFD24A', look='glow', glow='#FFB020')
        eye(H, 90, -90, 7, '#FFD24A', look='glow', glow='#FFB020')
        H.line(smooth_open([(62, -98), (82, -92)]), outline_of(c), 4)
    else:
        eye(H, 72, -88, 9.5, p['eye'], lid=c, look='angry')
        eye(H, 90, -90, 7, p['eye'], lid=c, look='angry', slant=0.7)
        blush(H, 70, -72, 7, 4)
    return dict(face=(76, -82, 50))


# ---------------------------------------------------------------- frog

def frog(F, p):
    c, belly = p['main'], p['belly']
    F.shadow(62, 9)

    def hind(L, root, dk):
        col = dk(c)
        x, y = root
        foot = smooth_closed([(x - 2, y + 26), (x - 30, y + 30), (x - 48, y + 32), (x - 52, y + 38), (x - 40, y + 38),
                              (x - 46, y + 42), (x - 30, y + 41), (x - 6, y + 41), (x + 14, y + 38), (x + 14, y + 28)], 0.6)
        L.shape(foot, dk(mix(c, belly, 0.25)), sw=2.8)
        L.line(smooth_open([(x - 10, y + 34), (x - 36, y + 36)]), outline_of(col), 1.4, 0.6)
        haunch = smooth_closed([(x - 18, y - 6), (x + 2, y - 14), (x + 24, y - 2), (x + 28, y + 22), (x + 12, y + 34),
                                (x - 14, y + 30), (x - 24, y + 12)], 0.9)
        L.shape(haunch, col)
        L.line(smooth_open([(x + 4, y + 30), (x + 18, y + 16), (x + 16, y + 2)]), outline_of(col), 1.6, 0.6)
        L.shine(x - 4, y + 2, 8, 3, -20, 0.4)

    def fore(L, root, dk):
        col = dk(c)
        L.shape(tube([root, (root[0] + 6, root[1] + 16), (root[0] + 8, root[1] + 32)], 7, 5.5), col)
        L.shape(smooth_closed([(root[0] + 2, root[1] + 30), (root[0] + 20, root[1] + 30), (root[0] + 22, root[1] + 36),
                               (root[0], root[1] + 36)], 0.6), dk(mix(c, belly, 0.3)), sw=2.4)

    HF = F.part('hind_leg_far', (-20, -42))
    hind(HF, (-20, -42), far)
    FF = F.part('fore_leg_far', (40, -38))
    fore(FF, (40, -38), far)
    B = F.part('body', (0, -40))
    bd = smooth_closed([(-50, -8), (-58, -34), (-44, -66), (-12, -82), (26, -78), (50, -56), (50, -24), (30, -6), (0, -2)], 0.9)
    B.shape(bd, c)
    shade_patch(B, bd, ellipse_d(30, -22, 28, 24), belly, 1.0)
    spots(B, bd, [ellipse_d(-30, -56, 8, 6), ellipse_d(-14, -70, 6, 4), ellipse_d(-40, -34, 5, 4)], p['spot'])
    B.shape(bd, 'none', outline=outline_of(c))
    B.shine(-26, -70, 10, 4, -20, 0.5)
    HL = F.part('hind_leg', (-30, -40))
    hind(HL, (-30, -40), lambda x: x)
    FL = F.part('fore_leg', (30, -36))
    fore(FL, (30, -36), lambda x: x)
    H = F.part('head', (30, -62))
    hd = smooth_closed([(2, -66), (12, -92), (44, -100), (74, -94), (92, -76), (84, -58), (50, -52), (14, -56)], 0.9)
    for cx, cy, r in ((60, -104, 13),):
        H.shape(circle_d(cx, cy, r + 2), far(c))
    H.shape(hd, c)
    shade_patch(H, hd, ellipse_d(60, -52, 36, 9), belly, 1.0)
    H.shape(hd, 'none', outline=outline_of(c))
    H.shape(circle_d(34, -100, 16), c)
    eye(H, 36, -102, 11, p['eye'], lid=c, look='angry', pupil='slit')
    eye(H, 62, -106, 9, p['eye'], lid=far(c), look='angry', pupil='slit', slant=0.7)
    H.line(smooth_open([(34, -68), (60, -62), (88, -70)]), outline_of(c), 3)
    H.shape(poly_d([(66, -64), (70, -64), (68, -57)]), '#FFFBEA', style='flat', sw=1, outline='#B8A890')
    H.fill(circle_d(86, -82, 1.8), outline_of(c))
    blush(H, 40, -78, 7, 3.5)
    return dict(face=(50, -80, 50))


# ---------------------------------------------------------------- bat

def bat(F, p):
    c, mem = p['main'], p['membrane']
    F.shadow(40, 7)

    def wing(L, root, wrist, tips, end, col):
        # the finger bones from the wrist, and the membrane between them scalloped toward the wrist
        d = 'M%s L%s L%s' % (pts(root), pts(wrist), pts(tips[0]))
        for a, b in zip(tips, tips[1:] + [end]):
            cx = (a[0] + b[0]) / 2 * 0.7 + wrist[0] * 0.3
            cy = (a[1] + b[1]) / 2 * 0.7 + wrist[1] * 0.3
            d += ' Q%s %s' % (pts((cx, cy)), pts(b))
        d += ' Z'
        L.shape(d, col, style='soft')
        for t in tips:
            L.line('M%s L%s' % (pts(wrist), pts(t)), outline_of(col), 2.4, 0.85)
        L.line('M%s L%s' % (pts(root), pts(wrist)), outline_of(col), 3.6)
        L.shape(circle_d(wrist[0], wrist[1], 3.6), col, sw=2)
        L.shape(poly_d([(wrist[0] - 3, wrist[1] - 1), (wrist[0] + 3, wrist[1] - 12), (wrist[0] + 4, wrist[1] + 1)]), '#F4EEDC', sw=1.6)

    WB = F.part('wing_back', (-8, -104))
    wing(WB, (-8, -104), (-26, -148), [(-70, -172), (-102, -140), (-98, -104)], (-18, -84), far(mem))
    B = F.part('body', (0, -80))
    for x in (-8, 6):
        B.line(smooth_open([(x, -62), (x - 1, -50), (x + 3, -46)]), outline_of(c), 3.2)
    bd = ellipse_d(0, -88, 26, 30)
    B.shape(bd, c)
    shade_patch(B, bd, ellipse_d(12, -82, 14, 20), light_of(c, 0.35), 0.6)
    B.shape(bd, 'none', outline=outline_of(c))
    H = F.part('head', (6, -108))
    for base, tip, col in (((-2, -140), (-14, -176), far(c)), ((22, -140), (34, -176), c)):
        ed = smooth_closed([(base[0] - 10, base[1] + 4), tip, (base[0] + 12, base[1] + 2)], 0.4)
        H.shape(ed, col)
        H.fill(smooth_closed([(base[0] - 4, base[1]), ((tip[0] * 3 + base[0]) / 4, (tip[1] * 3 + base[1]) / 4), (base[0] + 6, base[1])], 0.4),
               p['inner_ear'], 0.9)
    hd = circle_d(12, -122, 27)
    H.shape(hd, c)
    H.shape(hd, 'none', outline=outline_of(c))
    eye(H, 12, -124, 9.5, p['eye'], lid=c, look='angry')
    eye(H, 32, -125, 7, p['eye'], lid=c, look='angry', slant=0.7)
    H.shape(ellipse_d(38, -112, 5, 4), light_of(c, 0.2), sw=2)
    fang_mouth(H, 16, -104, 38, -105, 5, ((0.25, 1.2), (0.7, 1.0)), skin=c, tongue=False)
    H.shine(0, -138, 6, 3, -30, 0.5)
    WF = F.part('wing_front', (-4, -96))
    wing(WF, (-4, -96), (-44, -112), [(-98, -124), (-118, -88), (-98, -58)], (-14, -74), mem)
    return dict(face=(18, -122, 50))


# ---------------------------------------------------------------- sapling ent

def entbaby(F, p):
    bark, leaf = p['bark'], p['leaf']
    F.shadow(52, 8)
    B = F.part('body', (0, -20))
    B.shape(tube([(-18, -72), (-40, -82), (-50, -100), (-48, -110)], 6, 3), shadow_of(bark, 0.15))
    B.shape(ellipse_d(-50, -114, 8, 5, -40), shadow_of(leaf, 0.1), sw=2.4)
    for q in ([(-14, -10), (-28, -2), (-44, 0)], [(2, -8), (4, 0), (0, 2)], [(16, -10), (30, -2), (46, -2)]):
        B.shape(tube(q, 8, 3), bark)
    d = smooth_closed([(-26, -4), (-30, -40), (-24, -80), (-18, -98), (18, -98), (24, -80), (30, -40), (26, -4), (0, 0)], 0.85)
    B.shape(d, bark)
    for q in ([(-16, -90), (-20, -50), (-14, -10)], [(12, -90), (16, -60), (20, -20)], [(-2, -30), (2, -10)]):
        B.clipped(d, lambda C, q=q: C.line(smooth_open(q), shadow_of(bark, 0.3), 2, 0.7))
    B.shape(d, 'none', outline=outline_of(bark))
    eye(B, 4, -62, 10, p['eye'], lid=bark, look='angry')
    eye(B, 22, -63, 7.5, p['eye'], lid=bark, look='angry', slant=0.7)
    fang_mouth(B, 4, -36, 24, -37, 7, ((0.3, 0.9), (0.7, 0.8)), skin=bark, tongue=False)
    B.shape(tube([(22, -68), (44, -76), (58, -66), (62, -54)], 6, 3), bark)
    for x, y, a in ((58, -50, 30), (48, -80, -30)):
        B.shape(ellipse_d(x, y, 9, 5, a), leaf, sw=2.4)
    B.shine(-14, -80, 4, 10, 10, 0.35)
    H = F.part('head', (0, -94))
    blobs = [(-34, -112, 24), (34, -114, 24), (-22, -140, 26), (20, -142, 26), (0, -124, 30), (0, -160, 18)]
    for x, y, r in blobs:
        H.shape(circle_d(x, y, r + 1), shadow_of(leaf, 0.2))
    crown = smooth_closed([(-54, -112), (-44, -144), (-20, -166), (4, -178), (30, -164), (48, -140), (56, -112), (30, -96), (0, -100), (-30, -96)], 0.9)
    H.shape(crown, leaf)
    H.clipped(crown, lambda C: [C.fill(circle_d(x + 6, y + 8, r * 0.8), shadow_of(leaf, 0.15), 0.5) for x, y, r in blobs])
    H.clipped(crown, lambda C: [C.fill(circle_d(x - 6, y - 8, r * 0.5), light_of(leaf, 0.35), 0.5) for x, y, r in blobs])
    H.shape(crown, 'none', outline=outline_of(leaf))
    for x, y in ((-24, -150), (28, -128), (-6, -120)):
        H.shape(circle_d(x, y, 4.5), p['fruit'], sw=1.8)
        H.shine(x - 1.5, y - 1.5, 1.3, 1, 0, 0.9)
    return dict(face=(12, -80, 60))


# ---------------------------------------------------------------- mimic

def mimic(F, p):
    wood, band, inside = p['wood'], p['band'], '#3A0E1A'
    F.shadow(66, 9)
    B = F.part('body', (0, -30))
    box = smooth_closed([(-60, -2), (-62, -60), (62, -60), (60, -2)], 0.15)
    # the mouth inside, behind the rim
    B.shape(smooth_closed([(-56, -60), (-40, -84), (20, -96), (56, -80), (58, -60)], 0.6), inside, style='flat', outline=outline_of(wood))
    B.fill(ellipse_d(0, -64, 50, 10), '#1E0610', 0.7)
    B.shape(box, wood)
    for y in (-22, -42):
        B.line('M%s L%s' % (pts((-58, y)), pts((58, y))), outline_of(wood), 2, 0.6)
    for x in (-58, 54):
        B.shape(smooth_closed([(x, -2), (x, -60), (x + 6, -60), (x + 6, -2)], 0.1), band, style='metal', sw=2.6)
    B.shape(smooth_closed([(-60, -62), (62, -62), (62, -54), (-60, -54)], 0.1), band, style='metal', sw=2.6)
    # teeth along the rim
    for i in range(7):
        x = -48 + i * 16
        B.shape(poly_d([(x - 6, -60), (x + 6, -60), (x, -74 + (i % 2) * 4)]), '#FFFBEA', style='flat', sw=1.6, outline='#B8A890')
    # the lock plate
    B.shape(smooth_closed([(14, -50), (34, -50), (34, -26), (24, -20), (14, -26)], 0.3), band, style='metal', sw=2.6)
    B.fill(circle_d(24, -40, 3.2), '#2A1A10')
    B.fill(poly_d([(22.5, -39), (25.5, -39), (26, -31), (22, -31)]), '#2A1A10')
    B.shine(20, -46, 3, 1.5, 0, 0.9)
    # the tongue lolling over the front
    tg = smooth_closed([(-6, -64), (12, -66), (14, -40), (8, -24), (0, -22), (-6, -30), (-4, -50)], 0.8)
    B.shape(tg, '#E0566A', sw=2.6, outline='#8A2436')
    B.line(smooth_open([(4, -62), (4, -34)]), '#B8384C', 1.6, 0.8)
    B.shine(-2, -52, 2, 6, 0, 0.5)
    B.shine(-44, -50, 10, 3, -5, 0.35)
    H = F.part('head', (-58, -60))
    ang = -26

    def R(q):
        return rot_pt(q, (-58, -60), ang)

    lid = [(-60, -60), (-62, -78), (-40, -94), (0, -100), (40, -94), (62, -78), (62, -60)]
    under = [(-58, -60), (62, -60), (54, -52), (-50, -52)]
    H.shape(smooth_closed([R(q) for q in under], 0.3), inside, style='flat', outline=outline_of(wood))
    for i in range(7):
        x = -48 + i * 16
        H.shape(poly_d([R((x - 6, -60)), R((x + 6, -60)), R((x, -46 - (i % 2) * 4))]), '#FFFBEA', style='flat', sw=1.6, outline='#B8A890')
    ld = smooth_closed([R(q) for q in lid], 0.7)
    H.shape(ld, wood)
    H.clipped(ld, lambda C: [C.line('M%s L%s' % (pts(R((-70, y))), pts(R((70, y)))), outline_of(wood), 2, 0.6) for y in (-80, -92)])
    for x in (-58, 54):
        H.clipped(ld, lambda C, x=x: C.shape(poly_d([R((x, -50)), R((x, -110)), R((x + 6, -110)), R((x + 6, -50))]), band, style='metal', sw=2.6))
    H.shape(ld, 'none', outline=outline_of(wood))
    H.shape(smooth_closed([R((-60, -66)), R((62, -66)), R((62, -58)), R((-60, -58))], 0.1), band, style='metal', sw=2.6)
    # eyes glowing in the dark under the lid
    for q, r in (((20, -74), 7), ((40, -76), 5.5)):
        x, y = R(q)
        eye(H, x, y + 12, r, '#FFE040', look='glow', glow='#FFC020')
    H.shine(*R((-30, -92)), 10, 3, -30, 0.5)
    return dict(face=(10, -64, 64))


# ---------------------------------------------------------------- spider

def spider(F, p):
    c, mark = p['main'], p['mark']
    F.shadow(80, 10)

    def legs(L, roots_tips, col):
        for root, knee, tip in roots_tips:
            L.shape(tube([root, ((root[0] + knee[0]) / 2, (root[1] + knee[1]) / 2 - 4), knee], 8.5, 6), col)
            mid = ((knee[0] + tip[0]) / 2 + (tip[0] - knee[0]) * 0.1, (knee[1] + tip[1]) / 2)
            L.shape(tube([knee, mid, tip], 6, 2), col)
            L.shape(circle_d(knee[0], knee[1], 6.5), p['mark'] if col == c else far(p['mark']), sw=2.2)
            q = (knee[0] + (tip[0] - knee[0]) * 0.45, knee[1] + (tip[1] - knee[1]) * 0.45)
            L.shape(ellipse_d(q[0], q[1], 5.2, 3.4, math.degrees(math.atan2(tip[1] - knee[1], tip[0] - knee[0]))),
                    p['mark'] if col == c else far(p['mark']), sw=1.8)

    HF = F.part('hind_leg_far', (-6, -66))
    legs(HF, [((4, -66), (-28, -122), (-74, -4)), ((10, -66), (-2, -126), (-30, -4))], far(c))
    FF = F.part('fore_leg_far', (24, -64))
    legs(FF, [((24, -64), (58, -122), (94, -4)), ((30, -64), (92, -106), (124, -4))], far(c))
    B = F.part('body', (6, -62))
    ab = ellipse_d(-40, -78, 48, 40, -18)
    B.shape(ab, c)
    B.clipped(ab, lambda C: C.shape(poly_d([(-58, -108), (-30, -108), (-44, -88), (-28, -66), (-60, -66), (-46, -88)]), mark, sw=2.2))
    B.clipped(ab, lambda C: C.fill(ellipse_d(-40, -40, 50, 14), shadow_of(c, 0.3), 0.5))
    B.shape(ab, 'none', outline=outline_of(c))
    for d in spikes_along([(-84, -84), (-64, -114), (-30, -120), (0, -104)], 9, 4, 7):
        B.shape(d, c, sw=2.2)
    B.shape(ellipse_d(18, -62, 28, 22), c)
    B.shine(-56, -104, 12, 5, -30, 0.55)
    B.shine(8, -76, 6, 3, -20, 0.5)
    HL = F.part('hind_leg', (4, -58))
    legs(HL, [((4, -58), (-40, -110), (-96, 0)), ((10, -58), (-14, -118), (-50, 0))], c)
    FL = F.part('fore_leg', (20, -56))
    legs(FL, [((20, -56), (50, -114), (100, 0)), ((26, -56), (84, -98), (132, 0))], c)
    H = F.part('head', (32, -60))
    hd = circle_d(48, -62, 23)
    for x, s in ((56, 1), (68, 0.8)):
        H.shape(tube([(x, -48), (x + 7 * s, -36), (x - 1, -26)], 5.5 * s, 2), p['fang'])
    H.shape(hd, c)
    H.shape(hd, 'none', outline=outline_of(c))
    eye(H, 50, -64, 9, p['eye_white'], lid=c, look='angry')
    eye(H, 66, -65, 7, p['eye_white'], lid=c, look='angry', slant=0.7)
    for x, y, r in ((40, -78, 3.4), (52, -81, 3), (63, -79, 2.6)):
        eye(H, x, y, r, p['eye'], look='glow', glow=p['eye'])
    return dict(face=(40, -70, 52))


# ---------------------------------------------------------------- baby turtle

def turtle(F, p):
    c, sh, rim = p['main'], p['shell'], p['rim']
    F.shadow(64, 9)

    def leg(L, root, col):
        x, y = root
        d = smooth_closed([(x - 12, y), (x + 12, y - 2), (x + 14, -14), (x + 20, -6), (x + 18, 0), (x - 12, 0), (x - 14, -12)], 0.7)
        L.shape(d, col)
        for dx in (6, 12, 18):
            L.shape(poly_d([(x + dx - 2.5, -2), (x + dx + 2.5, -2), (x + dx + 1, 3)]), '#FFF6E0', style='flat', sw=1.2, outline='#A89878')
        for q in ((x - 4, y + 10), (x + 4, y + 16)):
            L.fill(circle_d(q[0], q[1], 2.2), shadow_of(col, 0.2), 0.6)

    HF = F.part('hind_leg_far', (-22, -34))
    leg(HF, (-22, -34), far(c))
    FF = F.part('fore_leg_far', (38, -34))
    leg(FF, (38, -34), far(c))
    T = F.part('tail', (-52, -36))
    T.shape(smooth_closed([(-48, -42), (-76, -36), (-50, -28)], 0.5), c)
    HL = F.part('hind_leg', (-34, -30))
    leg(HL, (-34, -30), c)
    FL = F.part('fore_leg', (28, -30))
    leg(FL, (28, -30), c)
    B = F.part('body', (0, -40))
    B.shape(ellipse_d(0, -30, 58, 14), rim, sw=3)
    shell = smooth_closed([(-58, -32), (-52, -68), (-22, -96), (14, -98), (46, -74), (58, -36), (0, -26)], 0.85)
    B.shape(shell, sh)
    plates = [poly_d([(-12, -88), (12, -88), (20, -66), (0, -54), (-20, -66)]),
              poly_d([(-44, -62), (-24, -70), (-18, -46), (-42, -38)]),
              poly_d([(28, -70), (46, -56), (46, -38), (24, -44)]),
              poly_d([(-12, -48), (14, -48), (18, -34), (-16, -34)])]
    B.clipped(shell, lambda C: [C.shape(d, light_of(sh, 0.2), sw=2.2, outline=outline_of(sh)) for d in plates])
    B.shape(shell, 'none', outline=outline_of(sh))
    B.shine(-28, -78, 12, 5, -30, 0.6)
    H = F.part('head', (44, -44))
    H.shape(tube([(44, -42), (60, -52), (70, -60)], 12, 14), c)
    hd = smooth_closed([(52, -70), (60, -92), (84, -98), (104, -84), (104, -62), (86, -50), (62, -52)], 0.9)
    H.shape(hd, c)
    H.shape(hd, 'none', outline=outline_of(c))
    eye(H, 76, -78, 10, p['eye'], lid=c, look='angry')
    eye(H, 95, -80, 7, p['eye'], lid=c, look='angry', slant=0.7)
    H.line(smooth_open([(80, -60), (92, -58), (104, -64)]), outline_of(c), 2.6)
    H.shape(poly_d([(92, -59), (96, -60), (95, -53)]), '#FFFBEA', style='flat', sw=1, outline='#B8A890')
    blush(H, 74, -64, 6, 3)
    H.shine(68, -90, 6, 3, -25, 0.55)
    return dict(face=(80, -74, 40))


# ---------------------------------------------------------------- scorpion

def scorpion(F, p):
    c, dark = p['main'], p['dark']
    F.shadow(82, 10)

    def legs(L, sets, col):
        for root, knee, tip in sets:
            L.shape(tube([root, knee], 7, 6), col)
            L.shape(tube([knee, tip], 6, 2.5), col)
            L.shape(circle_d(knee[0], knee[1], 6), light_of(col, 0.1), sw=2.2)

    HF = F.part('hind_leg_far', (-18, -40))
    legs(HF, [((-18, -42), (-50, -64), (-72, -2)), ((-6, -42), (-26, -68), (-40, -2))], far(c))
    FF = F.part('fore_leg_far', (14, -40))
    legs(FF, [((8, -42), (14, -72), (2, -2)), ((18, -42), (40, -68), (40, -2))], far(c))
    T = F.part('tail', (-50, -50))
    path = [(-50, -50), (-80, -74), (-92, -112), (-76, -146), (-42, -160), (-10, -152)]
    td = tube(path, lambda t: 17 - 8 * t, n=10)
    T.shape(td, c)
    seg = spline(path, 10)
    for i in range(8, len(seg) - 3, 8):
        a, b = seg[i - 1], seg[i + 1]
        dx, dy = b[0] - a[0], b[1] - a[1]
        dd = math.hypot(dx, dy) or 1
        nx, ny = -dy / dd, dx / dd
        r = 17 - 8 * i / (len(seg) - 1)
        q = seg[i]
        T.clipped(td, lambda C, q=q, nx=nx, ny=ny, r=r: C.line('M%s L%s' % (pts((q[0] + nx * r * 1.3, q[1] + ny * r * 1.3)), pts((q[0] - nx * r * 1.3, q[1] - ny * r * 1.3))), outline_of(c), 2.2, 0.8))
    T.shape(td, 'none', outline=outline_of(c))
    T.line(smooth_open([(-74, -84), (-84, -114), (-70, -140)]), light_of(c, 0.45), 3, 0.6)
    bulb = ellipse_d(0, -146, 14, 11, 20)
    T.shape(bulb, light_of(c, 0.1))
    T.shape(smooth_closed([(6, -140), (16, -136), (24, -118), (22, -100), (14, -118), (6, -128)], 0.7), p['dark'])
    T.shine(20, -120, 1.6, 4, 20, 0.7)
    T.shine(-4, -150, 4, 2, 20, 0.7)
    B = F.part('body', (-6, -44))
    bd = smooth_closed([(-64, -40), (-44, -68), (0, -74), (40, -64), (54, -44), (36, -26), (-24, -24), (-60, -28)], 0.9)
    B.shape(bd, c)
    B.clipped(bd, lambda C: [C.line(smooth_open([(x, -78), (x - 5, -50), (x, -20)]), outline_of(c), 2.2, 0.7) for x in (-42, -20, 2, 24)])
    shade_patch(B, bd, ellipse_d(0, -22, 70, 12), shadow_of(c, 0.3), 0.5)
    B.shape(bd, 'none', outline=outline_of(c))
    B.shine(-20, -62, 16, 5, -8, 0.5)
    HL = F.part('hind_leg', (-22, -36))
    legs(HL, [((-24, -36), (-58, -58), (-84, 0)), ((-12, -36), (-34, -62), (-52, 0))], c)
    FL = F.part('fore_leg', (10, -36))
    legs(FL, [((4, -36), (6, -64), (-12, 0)), ((16, -36), (34, -62), (28, 0))], c)
    H = F.part('head', (36, -46))

    def claw(L, base, col, s=1.0):
        s *= 1.2
        L.shape(tube([base, (base[0] + 22 * s, base[1] - 10 * s), (base[0] + 42 * s, base[1] - 18 * s)], 7 * s, 8 * s), col)
        cx, cy = base[0] + 54 * s, base[1] - 20 * s
        L.shape(smooth_closed([(cx - 14 * s, cy - 4 * s), (cx - 4 * s, cy - 18 * s), (cx + 18 * s, cy - 16 * s), (cx + 30 * s, cy - 2 * s),
                               (cx + 14 * s, cy - 4 * s), (cx - 2 * s, cy + 6 * s)], 0.7), col)
        L.shape(smooth_closed([(cx - 8 * s, cy + 6 * s), (cx + 8 * s, cy + 4 * s), (cx + 24 * s, cy + 10 * s), (cx + 8 * s, cy + 14 * s),
                               (cx - 8 * s, cy + 14 * s)], 0.7), shadow_of(col, 0.1))
        L.shine(cx + 2 * s, cy - 12 * s, 5 * s, 2 * s, -10, 0.6)

    claw(H, (40, -58), far(c), 0.9)
    hd = smooth_closed([(28, -56), (48, -68), (66, -60), (70, -44), (54, -34), (30, -36)], 0.9)
    H.shape(hd, c)
    H.shape(hd, 'none', outline=outline_of(c))
    eye(H, 50, -60, 7, p['eye'], lid=c, look='angry')
    eye(H, 62, -60, 5, p['eye'], lid=c, look='angry', slant=0.7)
    fang_mouth(H, 52, -44, 68, -45, 4, ((0.3, 1), (0.75, 0.9)), skin=c, tongue=False)
    claw(H, (46, -40), c)
    return dict(face=(60, -64, 50))
