"""The big beasts among the bosses: the wolves, the crab and the floating hell eye (the hell snake is the wave
snake grown large, in critters.py)."""

import math

from svgkit import (capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, rot_pt, shadow_of,
                    smooth_closed, smooth_open)
from mkit import blush, brow, eye, fang_mouth, flame_d, shade_patch, spikes_along, spline, spots, star_d, tube


def far(c, k=0.22):
    return mix(shadow_of(c, k), c, 0.35)


def fur_edge(points, depth, n, phase=0):
    """A ragged fur outline: every other sample pushed out along the normal."""
    c = spline(points, 10)
    m = len(c)
    out = []
    for k in range(n + 1):
        i = int(k / n * (m - 1))
        a, b = c[max(0, i - 1)], c[min(m - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        nx, ny = dy / d, -dx / d
        p = c[i]
        dd = depth if (k + phase) % 2 else 0
        out.append((p[0] + nx * dd, p[1] + ny * dd))
    return out


# ---------------------------------------------------------------- wolf

def wolf(F, p):
    fur, light, dark = p['fur'], p['light'], p['dark']
    F.shadow(200, 18, -10)

    def paw(L, x, col, claws):
        L.shape(smooth_closed([(x - 26, -4), (x - 24, -26), (x + 10, -30), (x + 34, -18), (x + 38, -4), (x + 30, 0), (x - 20, 0)], 0.7), col)
        for dx in (8, 20, 30):
            L.line('M%s l-2,-10' % pts((x + dx, 0)), outline_of(col), 2)
            L.shape(poly_d([(x + dx + 2, -6), (x + dx + 14, -2), (x + dx + 2, 0)]), claws, sw=1.6)

    def fore(L, root, col):
        x, y = root
        L.shape(tube([(x, y), (x - 4, y + 60), (x + 6, y + 110), (x + 12, -24)], lambda t: 40 - 22 * t ** 0.7), col)
        paw(L, x + 10, col, p['claw'])
        L.line(smooth_open([(x - 20, y + 40), (x - 12, y + 96)]), shadow_of(col, 0.25), 2.4, 0.6)
        for k in range(3):
            L.line('M%s l-8,10' % pts((x - 30 + k * 4, y + 20 + k * 16)), shadow_of(col, 0.25), 2, 0.6)

    def hind(L, root, col):
        x, y = root
        L.shape(ellipse_d(x + 6, y + 34, 54, 62, 15), col)
        L.shape(tube([(x + 24, y + 74), (x - 8, y + 120), (x - 4, -24)], 24, 17), col)
        L.line(smooth_open([(x + 40, y + 10), (x + 50, y + 50), (x + 36, y + 84)]), shadow_of(col, 0.25), 2.4, 0.6)
        paw(L, x, col, p['claw'])

    HF = F.part('hind_leg_far', (-100, -196))
    hind(HF, (-100, -196), far(fur))
    FF = F.part('fore_leg_far', (110, -196))
    fore(FF, (110, -196), far(fur))
    T = F.part('tail', (-176, -206))
    upper = fur_edge([(-166, -222), (-214, -274), (-270, -306), (-326, -302), (-354, -272)], 10, 12)
    lower = fur_edge([(-176, -190), (-214, -198), (-262, -204), (-312, -212), (-348, -238)], -10, 12, 1)
    td = smooth_closed(upper + [(-352, -250)] + list(reversed(lower)), 0.9)
    T.shape(td, fur)
    T.clipped(td, lambda C: C.fill(ellipse_d(-344, -254, 46, 34, -20), light, 0.95))
    T.clipped(td, lambda C: C.fill(ellipse_d(-240, -286, 90, 24, 15), dark, 0.7))
    T.clipped(td, lambda C: [C.line(smooth_open(q), shadow_of(fur, 0.3), 2.2, 0.6) for q in
                             ([(-200, -230), (-250, -250), (-290, -256)], [(-220, -216), (-270, -232)])])
    T.shape(td, 'none', outline=outline_of(fur))
    B = F.part('body', (0, -200))
    top = [(-190, -200), (-150, -250), (-40, -262), (60, -276), (150, -250)]
    bd = smooth_closed([(-196, -190), (-170, -244), (-80, -262), (20, -270), (110, -290), (170, -250), (178, -180), (150, -130),
                        (90, -120), (10, -138), (-60, -132), (-150, -128), (-196, -150)], 0.85)
    B.shape(bd, fur)
    shade_patch(B, bd, smooth_closed([(60, -200), (170, -210), (160, -120), (60, -110), (0, -130)], 0.7), light, 1.0)
    shade_patch(B, bd, smooth_closed([(-200, -250), (-60, -280), (120, -300), (110, -262), (-60, -244), (-190, -222)], 0.7), dark, 0.9)
    B.clipped(bd, lambda C: [C.line(smooth_open(q), shadow_of(fur, 0.3), 2.4, 0.6) for q in
                             ([(-120, -230), (-100, -200)], [(-60, -230), (-44, -196)], [(0, -236), (14, -204)])])
    B.shape(bd, 'none', outline=outline_of(fur))
    # the ruff over the shoulders
    ruff = smooth_closed(fur_edge([(40, -280), (90, -300), (150, -300), (200, -270)], 14, 8) +
                         list(reversed(fur_edge([(60, -170), (120, -150), (180, -170), (214, -220)], -16, 8, 1))), 0.55)
    B.shape(ruff, p.get('ruff', fur))
    B.clipped(ruff, lambda C: C.fill(ellipse_d(170, -190, 50, 40), light, 0.8))
    B.shape(ruff, 'none', outline=outline_of(fur))
    if p.get('marks'):
        for q in ([(-130, -240), (-110, -220), (-126, -200)], [(-90, -246), (-70, -224), (-86, -204)]):
            B.line(smooth_open(q), p['marks'], 6, 0.9)
    B.shine(-100, -246, 30, 8, -5, 0.35)
    HL = F.part('hind_leg', (-130, -186))
    hind(HL, (-130, -186), fur)
    FL = F.part('fore_leg', (90, -180))
    fore(FL, (90, -180), fur)
    H = F.part('head', (170, -250))
    for ex, col in ((150, far(fur)),):
        H.shape(smooth_closed([(ex - 20, -320), (ex - 6, -384), (ex + 26, -330)], 0.3), col)
    skull = smooth_closed([(120, -300), (150, -338), (206, -344), (240, -320), (300, -306), (330, -286), (326, -262), (290, -250),
                           (260, -236), (214, -222), (160, -230), (126, -256)], 0.8)
    jaw = smooth_closed([(220, -244), (270, -246), (318, -250), (312, -232), (270, -222), (226, -222)], 0.7)
    H.shape(jaw, shadow_of(fur, 0.1))
    for x in (250, 272, 294):
        H.shape(poly_d([(x - 4, -246), (x + 4, -246), (x, -236)]), '#FFFBEA', style='flat', sw=1.4, outline='#9A8A6A')
    H.shape(skull, fur)
    shade_patch(H, skull, smooth_closed([(200, -262), (330, -276), (330, -240), (210, -220)], 0.7), light, 1.0)
    shade_patch(H, skull, smooth_closed([(130, -330), (240, -360), (260, -316), (150, -300)], 0.7), dark, 0.8)
    H.shape(skull, 'none', outline=outline_of(fur))
    H.shape(ellipse_d(326, -290, 12, 9, 10), '#2A1A1E', sw=2.4)
    H.shine(322, -294, 4, 2.4, 0, 0.85)
    for x, h in ((290, 16), (310, 12)):
        H.shape(poly_d([(x - 5, -258), (x + 5, -258), (x + 1, -258 + h)]), '#FFFBEA', style='flat', sw=1.6, outline='#9A8A6A')
    H.line(smooth_open([(240, -256), (280, -258), (320, -262)]), outline_of(fur), 3)
    ear = smooth_closed([(168, -326), (186, -396), (218, -334)], 0.3)
    H.shape(ear, fur)
    H.fill(smooth_closed([(180, -332), (188, -380), (206, -336)], 0.4), p['ear_in'], 0.9)
    eye(H, 228, -300, 16, p['eye'], lid=light if p.get('light_lid') else fur, look='angry', pupil='slit')
    eye(H, 262, -302, 11, p['eye'], lid=fur, look='angry', pupil='slit', slant=0.7)
    H.line(smooth_open([(200, -326), (240, -304)]), outline_of(fur), 6)
    H.shine(170, -320, 14, 5, -20, 0.4)
    if p.get('scar'):
        H.line(smooth_open([(220, -336), (232, -310), (240, -296)]), p['scar'], 3)
    return dict(face=(240, -296, 88))


# ---------------------------------------------------------------- crab

def crab(F, p):
    c, belly = p['main'], p['belly']
    F.shadow(190, 16)

    def legs(L, sets, col):
        for root, knee, tip in sets:
            L.shape(tube([root, knee], 19, 15), col)
            L.shape(tube([knee, tip], 15, 4), col)
            L.shape(circle_d(knee[0], knee[1], 12), light_of(col, 0.1), sw=3)

    HF = F.part('hind_leg_far', (-70, -130))
    legs(HF, [((-70, -130), (-150, -190), (-200, -4)), ((-40, -130), (-96, -200), (-124, -4))], far(c))
    FF = F.part('fore_leg_far', (30, -130))
    legs(FF, [((30, -130), (60, -206), (40, -4)), ((60, -130), (120, -196), (130, -4))], far(c))
    CB = F.part('claw_back', (120, -150), data_parent='head')
    claw(CB, (90, -168), far(c), 0.72, p)
    B = F.part('body', (0, -150))
    shell = smooth_closed([(-170, -160), (-150, -220), (-80, -262), (20, -270), (110, -250), (160, -200), (170, -150), (120, -110),
                           (0, -96), (-120, -104)], 0.85)
    B.shape(shell, c)
    shade_patch(B, shell, ellipse_d(0, -90, 190, 40), belly, 0.9)
    for q in ([(-120, -230), (-80, -210)], [(-30, -250), (-10, -224)], [(60, -240), (60, -214)]):
        B.clipped(shell, lambda C, q=q: C.line(smooth_open(q), shadow_of(c, 0.25), 3, 0.7))
    B.shape(shell, 'none', outline=outline_of(c))
    for d in spikes_along([(-168, -170), (-140, -228), (-60, -266), (40, -268), (130, -236), (168, -180)], 18, 9, 9):
        B.shape(d, light_of(c, 0.1), sw=2.6)
    for x, y in ((-80, -220), (-10, -236), (60, -222), (-40, -180), (30, -186)):
        B.shape(circle_d(x, y, 6), light_of(c, 0.35), sw=2)
    B.shine(-80, -236, 34, 10, -15, 0.45)
    HL = F.part('hind_leg', (-90, -120))
    legs(HL, [((-90, -120), (-176, -170), (-226, 0)), ((-56, -116), (-120, -180), (-150, 0))], c)
    FL = F.part('fore_leg', (20, -116))
    legs(FL, [((20, -116), (50, -190), (26, 0)), ((56, -116), (110, -180), (116, 0))], c)
    H = F.part('head', (120, -150))
    for base, tip, r in (((100, -240), (96, -320), 20), ((140, -236), (160, -310), 16)):
        H.shape(tube([base, tip], 9, 7), c if r == 20 else far(c))
    for base, tip, r in (((100, -240), (96, -320), 20), ((140, -236), (160, -310), 16)):
        eye(H, tip[0], tip[1], r, p['eye'], lid=c, look='angry')
    fang_mouth(H, 130, -140, 172, -144, 10, ((0.2, 1), (0.5, 1.2), (0.8, 1)), skin=c, tongue=False)
    claw(H, (120, -132), c, 0.86, p)
    return dict(face=(140, -250, 120))


def claw(L, base, col, s, p):
    x, y = base
    L.shape(tube([(x, y), (x + 40 * s, y - 20 * s), (x + 70 * s, y - 10 * s)], 18 * s, 22 * s), col)
    cx, cy = x + 110 * s, y - 30 * s
    upper = smooth_closed([(cx - 50 * s, cy - 10 * s), (cx - 20 * s, cy - 60 * s), (cx + 40 * s, cy - 70 * s), (cx + 90 * s, cy - 40 * s),
                           (cx + 104 * s, cy - 6 * s), (cx + 60 * s, cy - 16 * s), (cx + 10 * s, cy + 10 * s), (cx - 40 * s, cy + 30 * s)], 0.75)
    L.shape(upper, col)
    lower = smooth_closed([(cx - 30 * s, cy + 20 * s), (cx + 10 * s, cy + 8 * s), (cx + 60 * s, cy + 10 * s), (cx + 88 * s, cy + 24 * s),
                           (cx + 50 * s, cy + 44 * s), (cx - 20 * s, cy + 44 * s)], 0.75)
    L.shape(lower, shadow_of(col, 0.08))
    for k in range(4):
        t = 0.25 + k * 0.18
        L.shape(poly_d([(cx + (10 + 70 * t) * s, cy - (14 - 10 * t) * s), (cx + (16 + 70 * t) * s, cy - (4 - 10 * t) * s),
                        (cx + (22 + 70 * t) * s, cy - (14 - 10 * t) * s)]), '#FFF4E0', style='flat', sw=1.6, outline=outline_of(col))
    for d in spikes_along([(cx - 30 * s, cy - 40 * s), (cx + 20 * s, cy - 68 * s), (cx + 70 * s, cy - 58 * s)], 12 * s, 6 * s, 4):
        L.shape(d, light_of(col, 0.15), sw=2.4)
    L.shine(cx, cy - 44 * s, 24 * s, 8 * s, -15, 0.55)


# ---------------------------------------------------------------- hell eye

def hell_eye(F, p):
    flesh, tent = p['flesh'], p['tentacle']
    F.shadow(150, 16)
    T = F.part('tail', (0, -120))
    for root, pts_, r in (((-40, -130), [(-60, -90), (-110, -50), (-150, -20), (-170, -40)], 20),
                          ((40, -130), [(70, -90), (130, -50), (170, -24), (190, -44)], 20)):
        T.shape(tube([root] + pts_, r, 4), far(tent))
    for root, pts_, r in (((-70, -140), [(-100, -100), (-130, -60), (-120, -10), (-90, 0)], 24),
                          ((0, -120), [(-10, -70), (20, -30), (50, -4), (76, -14)], 26),
                          ((70, -140), [(100, -100), (110, -50), (90, -6), (60, 2)], 22)):
        td = tube([root] + pts_, r, 5)
        T.shape(td, tent)
        cs = spline([root] + pts_, 8)
        for i in range(6, len(cs) - 4, 6):
            T.clipped(td, lambda C, q=cs[i], r=r * (1 - i / len(cs)): C.shape(circle_d(q[0] + r * 0.4, q[1], max(3, r * 0.3)), p['sucker'], sw=1.6))
    B = F.part('body', (0, -220))
    # horns
    for x, flip, col in ((-60, -1, far(p['horn'])), (50, 1, p['horn'])):
        B.shape(smooth_closed([(x - 18, -300), (x - 10 + flip * 6, -340), (x + flip * 40, -392), (x + flip * 14, -330), (x + 18, -300)], 0.7), col)
    ball = circle_d(0, -226, 116)
    B.shape(ball, flesh)
    B.clipped(ball, lambda C: C.fill(ellipse_d(60, -160, 80, 60), shadow_of(flesh, 0.2), 0.4))
    B.shape(ball, 'none', outline=outline_of(flesh))
    # the eye: lids around a great white with veins
    white = smooth_closed([(-84, -226), (-40, -290), (40, -296), (96, -234), (44, -176), (-40, -172)], 0.8)
    B.shape(white, '#FFF6F0', style='soft', outline=outline_of(flesh))
    B.clipped(white, lambda C: [C.line(smooth_open(q), '#E04A5A', 2.2, 0.8) for q in
                                ([(-80, -226), (-60, -236), (-44, -228)], [(-60, -280), (-40, -264), (-30, -270)], [(80, -210), (64, -214), (56, -200)])])
    B.clipped(white, lambda C: [C.fill(circle_d(14, -232, 54), p['iris']), C.fill(circle_d(14, -232, 40), light_of(p['iris'], 0.3)),
                                C.fill(ellipse_d(16, -232, 12, 36), '#1A0A14'),
                                C.fill(ellipse_d(-8, -254, 14, 10, -30), '#FFFFFF'), C.fill(circle_d(36, -206, 6), '#FFFFFF', 0.85)])
    B.shape(smooth_closed([(-92, -220), (-50, -300), (40, -310), (104, -236), (70, -270), (0, -280), (-60, -260)], 0.7), flesh, sw=3.6)
    B.shape(smooth_closed([(-88, -230), (-40, -168), (40, -164), (100, -230), (50, -184), (-40, -182)], 0.7), flesh, sw=3.6)
    fang_mouth(B, -50, -146, 56, -144, 16, ((0.15, 1.1), (0.35, 0.9), (0.65, 0.9), (0.85, 1.1)), skin=flesh,
               lower=((0.25, 0.9), (0.5, 1.0), (0.75, 0.9)))
    for x, y in ((-90, -290), (84, -300), (-100, -170)):
        B.shape(circle_d(x, y, 8), light_of(flesh, 0.2), sw=2)
    B.shine(-60, -300, 26, 9, -35, 0.45)
    return dict(face=(10, -226, 130))
