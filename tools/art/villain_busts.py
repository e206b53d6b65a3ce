"""Busts of the villains for the HUD portraits: the demon king Chaos, Lilith, Mammon, Ares, Sin and the shade.

The human-shaped ones use the people's own head (head.py, with villain headgear of our own), so they match the hero's
faces; the spirits are drawn here. A bust is drawn in head-local units (the head's centre at 0,0, about 52 to its
edge) with shoulders below, and framed like every portrait.
"""

import math

from svgkit import (Layer, capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of,
                    smooth_closed, smooth_open)
from person import outfit
from head import head_picture
from mkit import FACE, eye, fang_mouth, flame_d, frame_svg, spikes_along


def horn(L, x, y, flip, c, size=1.0, curl=1.0):
    s = size
    d = smooth_closed([(x - 12 * s, y + 8 * s), (x - 14 * s - 4 * flip * s, y - 20 * s), (x - 2 * s + 14 * flip * s * curl, y - 48 * s),
                       (x + 30 * flip * s * curl, y - 70 * s), (x + 14 * flip * s, y - 40 * s), (x + 12 * s, y - 12 * s), (x + 12 * s, y + 8 * s)], 0.8)
    L.shape(d, c)
    L.line(smooth_open([(x - 6 * s, y - 6 * s), (x + 4 * flip * s, y - 34 * s)]), light_of(c, 0.45), 2.6, 0.7)
    for k in range(3):
        yy = y - (8 + k * 12) * s
        L.line('M%s l%s,-3' % (pts((x - 10 * s + flip * k * 3 * s, yy)), fmt(18 * s)), outline_of(c), 1.6, 0.6)


def shoulders(L, c, trim=None, collar=None, width=1.0, plate=False):
    w = 74 * width
    d = smooth_closed([(-w, 130), (-w * 0.95, 84), (-w * 0.6, 58), (0, 50), (w * 0.65, 58), (w, 86), (w * 1.02, 130)], 0.8)
    L.shape(d, c, style='metal' if plate else 'cel')
    if trim:
        L.clipped(d, lambda C: C.line(smooth_open([(-w * 0.9, 92), (-w * 0.4, 64), (w * 0.4, 64), (w * 0.95, 92)]), trim, 5))
        L.shape(d, 'none', outline=outline_of(c))
    if collar:
        collar(L)
    return d


# ---------------------------------------------------------------- Chaos, the demon king

def chaos(L):
    crimson, black = '#B01828', '#1E1418'

    def back(L2, o):
        horn(L2, -34, -40, -1, '#2A1A20', 1.25)
        # a mantle of black spikes behind the head
        for a in range(-170, -10, 20):
            t = math.radians(a)
            L2.shape(poly_d([(-6 + 40 * math.cos(t - 0.12), 10 + 40 * math.sin(t - 0.12)), (-6 + 96 * math.cos(t), 10 + 90 * math.sin(t)),
                             (-6 + 40 * math.cos(t + 0.12), 10 + 40 * math.sin(t + 0.12))]), black, sw=2.6)

    def front(L2, o):
        # an iron crown with a crimson stone, then the great front horn
        L2.shape(poly_d([(-30, -44), (-34, -72), (-18, -56), (-2, -84), (14, -58), (30, -76), (34, -44), (2, -36)]), '#3A3038', style='metal', sw=3)
        L2.shape(poly_d([(0, -62), (8, -50), (0, -38), (-8, -50)]), '#FF2A3A', sw=2)
        L2.shine(-2, -54, 2, 3, 0, 0.9)
        horn(L2, 22, -40, 1, '#3A2A30', 1.3)
        for x in (26, 40):
            L2.shape(poly_d([(x - 3, 34), (x + 3, 34), (x, 44)]), '#FFFBEA', sw=1.4, outline='#8A7A6A')

    o = outfit(skin='#C8283A', hair='#141014', hair_style='messy', eye='#FFD24A', brow='#140A0E', ears='pointed', mouth='grin',
               head=lambda o: dict(hair='full', back=back, front=front, look='glow'))
    shoulders(L, black, trim=crimson, width=1.1, plate=True)
    for x, f in ((-62, -1), (62, 1)):
        L.shape(poly_d([(x - 16, 70), (x + f * 30, 30), (x + 16, 66)]), '#3A3038', style='metal', sw=2.6)
    L.shape(smooth_closed([(-26, 52), (0, 46), (28, 50), (22, 76), (0, 84), (-22, 76)], 0.7), crimson, sw=3)
    L.group(head_picture(o, 'kh'))


# ---------------------------------------------------------------- Lilith, the devil queen

def lilith(L):
    mag = '#C0308A'

    def back(L2, o):
        horn(L2, -30, -40, -1, '#3A1030', 0.8, 1.3)

    def front(L2, o):
        L2.shape(smooth_closed([(-30, -42), (2, -52), (36, -44), (36, -36), (2, -44), (-30, -34)], 0.6), '#FFD24A', style='metal', sw=2.4)
        L2.shape(poly_d([(4, -64), (10, -52), (4, -42), (-2, -52)]), '#FF4FB0', sw=2)
        L2.shine(3, -55, 1.6, 2.4, 0, 0.9)
        horn(L2, 22, -42, 1, '#4A1440', 0.85, 1.3)
        # dark lips
        L2.shape(smooth_closed([(24, 33), (32, 31), (40, 32), (34, 38), (28, 38)], 0.7), '#8A1050', sw=1.6)

    o = outfit(skin='#F6D2E2', hair='#7A1460', hair_style='long', eye='#FF3FB0', brow='#4A0A3A', mouth='flat',
               head=lambda o: dict(hair='full', back=back, front=front, look='narrow'))

    def collar(C):
        for x, f in ((-40, -1), (40, 1)):
            C.shape(smooth_closed([(x, 60), (x + f * 30, 20), (x + f * 52, 10), (x + f * 40, 40), (x + f * 50, 54), (x + f * 20, 70)], 0.6), '#3A0A30')
    shoulders(L, '#F6D2E2', width=0.9, collar=collar)
    L.shape(smooth_closed([(-70, 130), (-60, 96), (-20, 84), (0, 96), (20, 84), (60, 96), (70, 130)], 0.7), mag)
    L.shape(circle_d(0, 76, 7), '#FF4FB0', sw=2)
    L.shine(-2, 74, 2, 1.5, 0, 0.9)
    L.group(head_picture(o, 'lh'))


# ---------------------------------------------------------------- Mammon, the golden glutton

def mammon(L):
    gold = '#F2C23A'

    def back(L2, o):
        horn(L2, -30, -36, -1, '#7A4A10', 0.7, 0.6)

    def front(L2, o):
        # a crown of stacked coins and a monocle
        for k in range(4):
            L2.shape(ellipse_d(4, -48 - k * 9, 26 - k * 3, 6), '#FFD24A', style='metal', sw=2.2)
        L2.shape(circle_d(6, -84, 6), '#3BE08C', sw=2)
        L2.shine(4, -86, 2, 1.4, 0, 0.9)
        horn(L2, 26, -38, 1, '#8A5A18', 0.75, 0.6)
        L2.shape(circle_d(40, 10, 11), 'none', outline='#FFD24A', sw=3)
        L2.fill(circle_d(40, 10, 10), '#FFFFFF', 0.25)
        L2.line(smooth_open([(30, 16), (22, 40), (26, 60)]), '#FFD24A', 1.6)
        L2.shape(poly_d([(30, 32), (36, 32), (35, 38), (31, 38)]), '#FFD24A', style='metal', sw=1.2)

    o = outfit(skin='#E8B040', hair='#5A3A10', hair_style='bald', eye='#3BE08C', brow='#6A4210', ears='pointed', mouth='grin',
               jaw=2.0, mustache='#6A4210', head=lambda o: dict(hair='full', back=back, front=front, look='narrow'))
    shoulders(L, '#6A1E8A', trim='#FFD24A', width=1.3)
    L.shape(smooth_closed([(-60, 70), (-30, 58), (0, 64), (30, 58), (60, 70), (40, 86), (0, 80), (-40, 86)], 0.7), '#FFD24A', style='metal', sw=3)
    for x, c in ((-34, '#FF4F6D'), (0, '#46B3FF'), (34, '#3BE08C')):
        L.shape(circle_d(x, 74, 6), c, sw=2)
        L.shine(x - 2, 72, 2, 1.4, 0, 0.9)
    L.group(head_picture(o, 'mh'))


# ---------------------------------------------------------------- Ares, the fallen hero

def ares(L):
    red = '#8A1A1E'

    def back(L2, o):
        L2.shape(smooth_closed([(-4, -58), (-20, -86), (-52, -96), (-74, -80), (-56, -66), (-30, -60)], 0.85), '#2A0A0E')

    def front(L2, o):
        d = smooth_closed([(56, -10), (52, -40), (28, -60), (-4, -64), (-36, -56), (-58, -30), (-60, 8), (-52, 36), (-34, 40), (-28, 6),
                           (-10, -10), (20, -18), (40, -16)], 0.85)
        L2.shape(d, red, style='metal', sw=3.6)
        L2.shape(smooth_closed([(-30, -16), (14, -22), (58, -16), (58, -6), (12, -10), (-32, -6)], 0.5), '#3A0A0E', style='metal', sw=2.6)
        for x, f in ((-24, -1), (24, 1)):
            L2.shape(smooth_closed([(x - 6, -50), (x + f * 14, -76), (x + f * 34, -90), (x + f * 20, -64), (x + 8, -48)], 0.7), '#2A1418')
        L2.shape(poly_d([(4, -46), (10, -36), (4, -26), (-2, -36)]), '#FF3A3A', sw=2)
        L2.shine(3, -38, 1.5, 2.4, 0, 0.9)
        L2.line(smooth_open([(8, 10), (18, 22), (16, 34)]), '#A83A3A', 2.2)
        L2.shine(-18, -44, 10, 4, -28, 0.7)

    o = outfit(skin='#E8C8B8', hair='#2A1A1E', hair_style='messy', eye='#FF3A3A', brow='#1A0A0E', mouth='flat',
               head=lambda o: dict(hair='bangs', back=back, front=front, look='angry', ear=False))
    shoulders(L, red, trim='#2A0A0E', width=1.15, plate=True)
    for x in (-60, 60):
        L.shape(ellipse_d(x, 70, 24, 18), '#6A1216', style='metal', sw=3)
        L.shape(poly_d([(x - 6, 58), (x, 36), (x + 6, 58)]), '#2A1418', sw=2)
    L.shape(smooth_closed([(-16, 60), (16, 60), (12, 90), (-12, 90)], 0.5), '#2A0A0E', sw=2.6)
    L.group(head_picture(o, 'ah'))


# ---------------------------------------------------------------- the spirits

def spirit(L, cloak, glow, wings=None, horns=None, tattered=False):
    if wings:
        for f in (-1, 1):
            x0 = f * 30
            d = 'M%s L%s Q%s %s Q%s %s Q%s %s Z' % (
                pts((x0, 40)), pts((f * 120, -60)), pts((f * 96, -30)), pts((f * 120, -6)), pts((f * 86, 10)), pts((f * 104, 40)),
                pts((f * 60, 40)), pts((x0, 60)))
            L.shape(d, wings, style='soft')
            for t in ((f * 120, -60), (f * 120, -6), (f * 104, 40)):
                L.line('M%s L%s' % (pts((x0, 40)), pts(t)), outline_of(wings), 2.2, 0.8)
    # the body: a cloak dissolving into wisps
    body = smooth_closed([(-80, 130), (-70, 80), (-40, 50), (0, 44), (40, 50), (70, 80), (80, 130)], 0.8)
    L.shape(body, cloak, style='vert')
    hood = smooth_closed([(-56, 20), (-60, -20), (-40, -58), (0, -72), (40, -58), (60, -20), (56, 24), (30, 44), (-30, 44)], 0.85)
    if tattered:
        for x in (-50, -20, 20, 50):
            L.shape(poly_d([(x - 12, 40), (x, 70), (x + 12, 40)]), cloak, sw=2.4)
    L.shape(hood, cloak)
    if horns:
        for x, f in ((-30, -1), (30, 1)):
            L.shape(smooth_closed([(x - 8, -50), (x + f * 4, -80), (x + f * 26, -100), (x + f * 12, -70), (x + 8, -50)], 0.7), horns)
    void = smooth_closed([(-38, 16), (-40, -16), (-20, -40), (20, -40), (40, -16), (38, 16), (0, 30)], 0.85)
    L.shape(void, '#0A0612', style='flat', outline=outline_of(cloak))
    L.fill(ellipse_d(0, 0, 40, 30), glow, 0.12)
    for x, r in ((-14, 10), (18, 8.5)):
        L.fill(ellipse_d(x, -4, r * 1.8, r * 1.2), glow, 0.3)
        L.fill(poly_d([(x - r, -4), (x, -4 - r * 0.7), (x + r, -2), (x, -4 + r * 0.5)]), glow)
        L.fill(ellipse_d(x, -3, r * 0.35, r * 0.25), '#FFFFFF', 0.9)
    L.line(smooth_open([(-40, -36), (-10, -62), (26, -60)]), light_of(cloak, 0.35), 3, 0.6)
    for k in range(5):
        x = -60 + k * 30
        L.fill(ellipse_d(x, 120 + (k % 2) * 6, 10, 6), glow, 0.25)


def sin(L):
    spirit(L, '#3A1A5A', '#FF5AE0', wings='#5A2A7A', horns='#1A0A24')


def shade(L):
    spirit(L, '#1E2A4A', '#7CF7FF', tattered=True)


BUSTS = {'king': (chaos, '#4A0010'), 'lilith': (lilith, '#B0306A'), 'mammon': (mammon, '#C8A000'), 'ares': (ares, '#8B0000'),
         'sin': (sin, '#301040'), 'shade': (shade, '#2A3A5A')}


def bust_face(name):
    fn, bg = BUSTS[name]
    L = Layer('vb' + name[:2])
    fn(L)
    s = 0.6
    t = 'translate(%s %s) scale(%s)' % (fmt(FACE / 2 - 2), fmt(FACE / 2 + 4), fmt(s))
    inner = '%s<g transform="%s">%s</g>' % (''.join('<defs>%s</defs>' % d for d in L.defs), t, ''.join(L.items))
    return frame_svg(inner, '', bg)
