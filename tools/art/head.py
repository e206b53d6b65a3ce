"""Heads, faces, hair and headgear, drawn in head-local units: centre (0, 0), about 52 units to the edge.

The figure is seen from the side in a three-quarter turn, facing right: the face fills the right of the head,
the ear sits left of centre, the hair covers the top and the back.
"""

import math

from svgkit import (Layer, capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of,
                    smooth_closed, smooth_open)

SKULL = [(-4, -52), (30, -45), (50, -18), (52, 8), (46, 30), (30, 46), (8, 52), (-20, 47), (-42, 32), (-53, 6),
         (-46, -30), (-28, -47)]


def skull_d(jaw=0.0):
    p = [list(q) for q in SKULL]
    if jaw:
        p[5][0] += jaw * 4
        p[6][1] += jaw * 5
        p[7][1] += jaw * 4
    return smooth_closed([tuple(q) for q in p], 0.95)


# ---------------------------------------------------------------- hair

def hair_back(L, o):
    st, c = o['hair_style'], o['hair']
    if st in ('none', 'bald'):
        return
    if st == 'long':
        d = smooth_closed([(-10, -56), (30, -50), (40, -30), (20, -20), (-16, -4), (-22, 40), (-26, 74), (-42, 86),
                           (-58, 80), (-68, 50), (-70, 10), (-62, -26), (-40, -50)], 0.9)
        L.shape(d, shadow_of(c, 0.12))
    elif st == 'ponytail':
        d = smooth_closed([(-40, -36), (-56, -30), (-74, -8), (-80, 26), (-70, 56), (-60, 30), (-54, 4), (-44, -14)], 0.9)
        L.shape(d, shadow_of(c, 0.1))
        L.shape(circle_d(-44, -30, 7), o.get('ribbon', '#FF4F6D'), sw=2.5)
    elif st == 'bob':
        d = smooth_closed([(-10, -56), (30, -50), (48, -26), (30, -10), (-10, 0), (-30, 30), (-30, 50), (-50, 52),
                           (-62, 20), (-58, -24), (-40, -48)], 0.9)
        L.shape(d, shadow_of(c, 0.12))


def hair_cap(L, o):
    """The hair over the skull: top and back, leaving the face and the ear."""
    st, c = o['hair_style'], o['hair']
    if st in ('none',):
        return
    if st == 'bald':
        return
    if st == 'spiky':
        d = smooth_closed([(44, -22), (46, -40), (28, -56), (8, -66), (-10, -60), (-26, -68), (-36, -52), (-54, -50),
                           (-52, -34), (-66, -22), (-56, -6), (-64, 10), (-50, 18), (-50, 32), (-34, 28), (-24, 10),
                           (-10, -8), (14, -16), (30, -12)], 0.75)
    elif st == 'short':
        d = smooth_closed([(46, -20), (42, -42), (20, -58), (-10, -60), (-40, -48), (-56, -22), (-56, 8), (-46, 26),
                           (-32, 24), (-24, 6), (-8, -10), (18, -16), (34, -12)], 0.85)
    elif st == 'slick':
        d = smooth_closed([(48, -26), (38, -48), (10, -60), (-24, -58), (-50, -40), (-58, -12), (-54, 14), (-42, 24),
                           (-28, 16), (-20, -4), (0, -22), (28, -28)], 0.85)
    elif st in ('long', 'bob', 'ponytail'):
        d = smooth_closed([(48, -20), (42, -44), (18, -60), (-12, -60), (-42, -48), (-58, -20), (-58, 12), (-50, 34),
                           (-34, 36), (-26, 10), (-8, -6), (18, -14), (36, -10)], 0.85)
    elif st == 'messy':
        d = smooth_closed([(48, -18), (50, -38), (34, -56), (14, -64), (-6, -70), (-20, -62), (-40, -62), (-48, -46),
                           (-64, -36), (-60, -18), (-68, 0), (-54, 10), (-54, 28), (-36, 28), (-26, 8), (-8, -6),
                           (18, -14), (34, -8)], 0.75)
    elif st == 'topknot':
        d = smooth_closed([(46, -22), (40, -44), (18, -58), (-12, -60), (-42, -48), (-56, -20), (-54, 10), (-44, 24),
                           (-30, 18), (-22, 0), (-6, -12), (20, -18), (34, -14)], 0.85)
        L.shape(circle_d(-18, -64, 13), c)
    elif st == 'mohawk':
        # a crest of spikes over the skull, front to back
        crest = []
        for i in range(11):
            a = math.radians(-62 - i * 9.5)
            r = 50 if i % 2 == 0 else 72 - abs(i - 5) * 2
            crest.append((r * math.cos(a), 2 + r * math.sin(a)))
        crest += [(-40, -20), (-20, -38), (8, -44), (26, -38)]
        L.shape(poly_d(crest), c)
        L.line(smooth_open([(16, -56), (-6, -66), (-30, -58)]), light_of(c, 0.4), 2.5, 0.6)
        return
    else:
        return
    L.shape(d, c)
    hl = light_of(c, 0.35)
    # a soft sheen band on the crown
    L.line(smooth_open([(-36, -36), (-16, -48), (8, -50)]), hl, 4, 0.55)
    L.line(smooth_open([(-44, -16), (-40, -28)]), hl, 3, 0.45)


def bangs(L, o):
    st, c = o['hair_style'], o['hair']
    if st == 'spiky':
        d = smooth_closed([(-12, -40), (10, -50), (36, -44), (52, -30), (56, -14), (46, -18), (48, -2), (36, -14),
                           (30, 0), (22, -16), (12, -4), (8, -20), (-4, -14)], 0.55)
    elif st in ('short', 'topknot'):
        d = smooth_closed([(-10, -44), (16, -52), (40, -42), (52, -24), (44, -20), (40, -10), (30, -18), (18, -8),
                           (12, -22), (-2, -20)], 0.6)
    elif st in ('long', 'bob', 'ponytail'):
        d = smooth_closed([(-14, -44), (14, -54), (40, -44), (54, -24), (54, 0), (46, -12), (38, -4), (32, -20),
                           (18, -10), (10, -26), (-4, -24)], 0.6)
    elif st == 'messy':
        d = smooth_closed([(-10, -46), (14, -56), (42, -46), (56, -26), (50, -20), (54, -6), (40, -14), (34, -2),
                           (26, -18), (14, -6), (8, -22), (-6, -18)], 0.55)
    elif st == 'slick':
        d = smooth_closed([(-6, -44), (22, -52), (44, -40), (50, -28), (34, -30), (12, -30)], 0.7)
    else:
        return
    L.shape(d, c)
    L.line(smooth_open([(6, -40), (22, -44), (38, -38)]), light_of(c, 0.4), 3, 0.5)


def sidelock(L, o):
    st, c = o['hair_style'], o['hair']
    if st in ('long', 'bob'):
        d = smooth_closed([(-26, 0), (-12, -4), (-10, 30), (-14, 52), (-26, 46), (-30, 20)], 0.8)
        L.shape(d, c)


# ---------------------------------------------------------------- face

def ear(L, o, x=-17, y=12):
    s = o['skin']
    if o['ears'] == 'pointed':
        d = smooth_closed([(x - 8, y - 8), (x - 30, y - 26), (x - 16, y + 2), (x - 6, y + 14), (x + 6, y + 6), (x + 4, y - 8)], 0.6)
    else:
        d = smooth_closed([(x - 7, y - 7), (x + 2, y - 10), (x + 7, y - 2), (x + 5, y + 10), (x - 3, y + 11), (x - 8, y + 3)], 0.9)
    L.shape(d, s, style='skin', sw=3)
    L.line(smooth_open([(x - 2, y - 5), (x + 3, y), (x - 1, y + 7)]), shadow_of(s, 0.3), 2)


def eyes(L, o, look='normal'):
    ec = o['eye']
    brow = o['brow']
    if look == 'closed':
        for cx, cy, rx in ((12, 10, 10), (40, 9, 7)):
            L.line('M%s Q%s %s' % (pts((cx - rx, cy)), pts((cx, cy + 6)), pts((cx + rx, cy))), '#3A2418', 3.2)
        return
    for cx, cy, rx, ry, near in ((12, 10, 9.5, 13, True), (40, 9, 7, 12.5, False)):
        if look == 'glow':
            L.fill(ellipse_d(cx, cy + 2, rx * 1.05, ry * 0.5), ec)
            L.fill(ellipse_d(cx, cy + 2, rx * 0.7, ry * 0.3), '#FFFFFF', 0.9)
            continue
        if look == 'narrow':
            ry *= 0.7
            cy += 3
        # white
        L.fill(ellipse_d(cx + 0.5, cy + 0.5, rx + 1.5, ry + 1), '#FFFFFF')
        # iris: dark at the top, its colour below
        gid = L.uid('e')
        L.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                      '<stop offset="0.45" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' %
                      (gid, mix(ec, '#0A0A20', 0.6), ec, light_of(ec, 0.45)))
        L.add('<path d="%s" fill="url(#%s)"/>' % (ellipse_d(cx + 1, cy + 1, rx, ry), gid))
        L.fill(ellipse_d(cx + 1.5, cy + 2, rx * 0.45, ry * 0.5), mix(ec, '#000010', 0.75))
        # glints
        L.fill(ellipse_d(cx - rx * 0.3, cy - ry * 0.35, rx * 0.42, ry * 0.3), '#FFFFFF')
        L.fill(circle_d(cx + rx * 0.35, cy + ry * 0.45, rx * 0.18), '#FFFFFF', 0.85)
        # upper lid
        L.line('M%s Q%s %s' % (pts((cx - rx - 2, cy - ry * 0.35)), pts((cx, cy - ry - 3.5)), pts((cx + rx + 2.5, cy - ry * 0.5))),
               '#2E1C14', 3.6 if near else 3.0)
    # brows
    if look in ('angry', 'narrow'):
        L.line('M%s L%s' % (pts((2, -10)), pts((22, -4))), brow, 3.6)
        L.line('M%s L%s' % (pts((34, -5)), pts((47, -10))), brow, 3.0)
    else:
        L.line('M%s Q%s %s' % (pts((3, -8)), pts((12, -12)), pts((21, -8))), brow, 3.2)
        L.line('M%s Q%s %s' % (pts((34, -9)), pts((41, -12)), pts((47, -8))), brow, 2.6)


def mouth(L, o):
    m = o['mouth']
    dark = '#7A2E24'
    if m == 'smile':
        L.line('M%s Q%s %s' % (pts((24, 32)), pts((31, 38)), pts((38, 31))), dark, 2.4)
    elif m == 'grin':
        L.shape('M%s Q%s %s Q%s %s Z' % (pts((22, 30)), pts((31, 33)), pts((40, 29)), pts((32, 44)), pts((22, 30))), '#B8433A',
                outline=dark, sw=2)
        L.fill('M%s Q%s %s Q%s %s Z' % (pts((24, 31)), pts((31, 33.5)), pts((38, 30.5)), pts((31, 35)), pts((24, 31))), '#FFFFFF')
    elif m == 'flat':
        L.line('M%s L%s' % (pts((25, 34)), pts((37, 33))), dark, 2.4)
    elif m == 'smirk':
        L.line('M%s Q%s %s' % (pts((25, 35)), pts((33, 36)), pts((39, 30))), dark, 2.4)
    elif m == 'open':
        L.shape(ellipse_d(31, 34, 5, 4), '#B8433A', outline=dark, sw=2)


def face(L, o, look='normal', show_eyes=True):
    s = o['skin']
    # cheek shade and blush
    L.fill(ellipse_d(14, 28, 9, 5), '#FF8A8A', 0.35)
    L.fill(ellipse_d(44, 26, 5, 4), '#FF8A8A', 0.3)
    if show_eyes:
        eyes(L, o, look)
    # nose
    L.line('M%s q2,2 -1,4' % pts((50, 18)), shadow_of(s, 0.25), 2)
    mouth(L, o)


def skull(L, o):
    s = o['skin']
    d = skull_d(o.get('jaw', 0.0))
    L.shape(d, s, style='skin')


def headgear_of(o):
    hg = o['head']
    gear = HEADGEAR.get(hg, HEADGEAR[None]) if not callable(hg) else hg
    return gear(o) if callable(gear) else gear


def worn_picture(o, prefix='hw'):
    """(part name, layer) of headgear drawn as a part of its own over the head (a mask worn at times), or None."""
    worn = headgear_of(o).get('worn')
    if worn is None:
        return None
    name, draw = worn
    L = Layer(prefix)
    draw(L, o)
    return name, L


def head_picture(o, prefix='hd'):
    """The whole head in head-local units, headgear and all (but headgear worn as a part of its own)."""
    L = Layer(prefix)
    gear = headgear_of(o)
    hair = gear.get('hair', 'full')
    if 'back' in gear:
        gear['back'](L, o)
    if hair == 'full':
        hair_back(L, o)
    skull(L, o)
    if o.get('beard_back'):
        o['beard_back'](L, o)
    if hair == 'full':
        hair_cap(L, o)
    elif hair == 'bangs':
        # tucked under the headgear: only the nape shows below it
        hair_cap(L, dict(o, hair_style='short' if o['hair_style'] not in ('long', 'bob', 'ponytail') else o['hair_style']))
    if gear.get('ear', True):
        ear(L, o)
    if o['tusks'] or o['beard']:
        pass
    if 'under' in gear:
        gear['under'](L, o)
    face(L, o, gear.get('look', o['face']), gear.get('eyes', True))
    if o['beard']:
        beard(L, o)
    if o.get('mustache'):
        mustache(L, o)
    if o['tusks']:
        for x, y in ((26, 38), (42, 36)):
            L.shape('M%s Q%s %s L%s Z' % (pts((x - 3, y + 2)), pts((x - 3, y - 8)), pts((x + 2, y - 11)), pts((x + 3, y + 2))), '#FFF8E8', sw=2)
    if hair in ('full', 'bangs'):
        sidelock(L, o)
        bangs(L, o)
    if o['mask']:
        o['mask'](L, o)
    if o['glasses']:
        glasses(L, o)
    if 'front' in gear:
        gear['front'](L, o)
    return L


def beard(L, o):
    c = o['beard']
    d = smooth_closed([(-14, 22), (4, 30), (20, 42), (34, 44), (48, 34), (52, 44), (40, 62), (14, 66), (-8, 54), (-20, 36)], 0.8)
    L.shape(d, c)
    L.fill(ellipse_d(31, 40, 8, 3.5), '#7A2E24', 0.8)
    L.line('M%s Q%s %s' % (pts((18, 32)), pts((32, 28)), pts((50, 30))), c, 5)
    L.line(smooth_open([(6, 46), (12, 56), (22, 60)]), outline_of(c), 1.5, 0.6)


def mustache(L, o):
    c = o['mustache']
    d = smooth_closed([(30, 24), (40, 22), (54, 26), (56, 34), (46, 31), (34, 34), (22, 36), (16, 30)], 0.8)
    L.shape(d, c, sw=2.5)


def glasses(L, o):
    c = o['glasses']
    for cx, cy, rx, ry in ((12, 11, 12, 9), (41, 10, 8, 8.5)):
        L.shape(ellipse_d(cx, cy, rx, ry), c, sw=2.5, outline='#101018')
        L.fill(ellipse_d(cx - rx * 0.35, cy - ry * 0.3, rx * 0.35, ry * 0.22, -20), '#FFFFFF', 0.75)
    L.line('M%s Q%s %s' % (pts((24, 9)), pts((28, 6)), pts((33, 9))), '#101018', 2.5)
    L.line('M%s L%s' % (pts((0, 9)), pts((-14, 6))), '#101018', 2.5)


# ---------------------------------------------------------------- headgear

def _helmet_dome(L, c, top=-62, back=-58, front=52, brim=-12, style='metal', sw=3.8):
    d = smooth_closed([(front, brim), (front - 4, -40), (30, top + 6), (0, top), (-30, top + 6), (back, -30),
                       (back - 2, 4), (back + 4, 24), (-40, 26), (-36, 4), (-20, brim + 2), (10, brim - 2)], 0.8)
    L.shape(d, c, style=style, sw=sw)
    return d


def hg_guard(o):
    c = o.get('metal', '#A9B4C2')

    def front(L, o):
        _helmet_dome(L, c)
        L.shape(smooth_closed([(-22, -10), (12, -14), (56, -12), (58, -2), (12, -4), (-24, 0)], 0.5), mix(c, '#000000', 0.12),
                style='metal', sw=3)
        for k in range(4):
            L.shape(circle_d(-16 + k * 16, -7, 1.8), '#E8EEF5', stroke=False)
        L.line(smooth_open([(0, -62), (4, -40), (6, -14)]), outline_of(c), 2, 0.7)
        L.shine(-14, -44, 10, 4, -28, 0.85)
        L.shine(6, -52, 3, 2, -10, 0.8)
    return dict(hair='bangs', front=front, ear=False)


def hg_soldier(o):
    c = o.get('metal', '#B9C4D0')

    def back(L, o):
        # the crest, front to back
        L.shape(smooth_closed([(30, -60), (10, -80), (-20, -82), (-48, -70), (-56, -52), (-30, -62), (0, -64)], 0.8), '#D8343C')
        for k in range(5):
            x = 16 - k * 14
            L.line('M%s l-3,-14' % pts((x, -64)), outline_of('#D8343C'), 1.5, 0.6)

    def front(L, o):
        _helmet_dome(L, c, brim=-14)
        # cheek guard
        L.shape(smooth_closed([(-20, -6), (-4, -8), (2, 20), (-6, 34), (-20, 30), (-26, 10)], 0.7), c, style='metal', sw=3)
        # brim and neck guard
        L.shape(smooth_closed([(-64, 6), (-52, -6), (-40, 14), (-50, 30), (-68, 24)], 0.6), mix(c, '#000000', 0.1), style='metal', sw=3)
        L.line(smooth_open([(-30, -18), (10, -20), (54, -16)]), '#D8B04A', 3.2)
        L.shine(-12, -46, 10, 4, -28, 0.85)
    return dict(hair='bangs', back=back, front=front, ear=False)


def hg_viking(o):
    c = o.get('metal', '#A8ADB4')

    def back(L, o):
        # the back horn
        L.shape(smooth_closed([(-40, -34), (-58, -44), (-70, -66), (-66, -88), (-60, -72), (-48, -58), (-30, -48)], 0.8), '#F4EAD2')

    def front(L, o):
        _helmet_dome(L, c, top=-60, brim=-14)
        L.shape(smooth_closed([(-32, -18), (14, -22), (56, -16), (56, -6), (12, -10), (-34, -6)], 0.5), '#B8862E', style='metal', sw=3)
        for k in range(5):
            L.shape(circle_d(-22 + k * 17, -13, 2.2), '#FFE79A', stroke=False)
        L.line('M%s L%s' % (pts((4, -60)), pts((4, -20))), '#B8862E', 4)
        # nose guard
        L.shape(poly_d([(44, -12), (52, -12), (54, 12), (48, 16)]), c, style='metal', sw=2.5)
        # the front horn
        L.shape(smooth_closed([(20, -46), (36, -62), (44, -84), (40, -104), (50, -86), (54, -62), (40, -40)], 0.8), '#FFF4DC')
        L.line(smooth_open([(30, -54), (40, -60)]), '#C9B48E', 1.8)
        L.line(smooth_open([(40, -70), (47, -72)]), '#C9B48E', 1.8)
        L.shine(-14, -44, 10, 4, -28, 0.85)
    return dict(hair='full', back=back, front=front, ear=True)


def hg_duncan(o):
    c = o.get('metal', '#E0A838')

    def back(L, o):
        L.shape(smooth_closed([(0, -58), (-20, -82), (-48, -86), (-70, -70), (-76, -44), (-60, -40), (-40, -58)], 0.85), '#8A3B1E')

    def front(L, o):
        _helmet_dome(L, c, brim=-12)
        L.shape(smooth_closed([(-34, -14), (14, -18), (58, -14), (58, -2), (12, -6), (-36, -2)], 0.5), '#8A5A2A', sw=3)
        L.shape(smooth_closed([(-24, -4), (-8, -6), (-4, 24), (-16, 30), (-28, 14)], 0.7), c, style='metal', sw=3)
        L.shape(circle_d(4, -40, 5.5), '#46B3FF', sw=2.2)
        L.shine(2, -42, 2, 1.3, 0, 0.9)
        L.shine(-18, -46, 10, 4, -28, 0.85)
    return dict(hair='bangs', back=back, front=front, ear=False)


def hg_wolf(o):
    c = o.get('pelt', '#8C6A4A')

    def back(L, o):
        # pelt falling down the back
        L.shape(smooth_closed([(-30, -40), (-60, -30), (-72, 10), (-66, 50), (-50, 60), (-44, 30), (-34, 0)], 0.8), shadow_of(c, 0.1))

    def front(L, o):
        # wolf head hood: skull cap, ears, snout over the brow
        cap = smooth_closed([(56, -16), (50, -40), (24, -58), (-10, -62), (-44, -50), (-60, -22), (-60, 10), (-48, 30),
                             (-34, 20), (-26, -2), (-6, -16), (24, -20)], 0.85)
        L.shape(cap, c)
        for ex, ang in ((-30, -20), (4, 10)):
            base = (ex, -52)
            L.shape(poly_d([(ex - 12, -50), (ex - 4 + ang * 0.3, -86), (ex + 14, -54)]), c, sw=3.5)
            L.fill(poly_d([(ex - 5, -54), (ex - 2 + ang * 0.25, -76), (ex + 7, -56)]), '#E9B8A0')
        snout = smooth_closed([(14, -24), (40, -34), (66, -30), (80, -20), (76, -10), (52, -12), (20, -12)], 0.7)
        L.shape(snout, c)
        L.shape(ellipse_d(77, -20, 5, 4), '#2A1A14', sw=2)
        L.shine(75.5, -21.5, 1.5, 1, 0, 0.9)
        # fangs along the brow
        for x in (32, 44, 56):
            L.shape(poly_d([(x - 3, -13), (x, -5), (x + 3, -13)]), '#FFFFFF', sw=1.6)
        L.fill(ellipse_d(30, -30, 4, 2.5), '#FFD24A')
        L.line(smooth_open([(-36, -36), (-10, -50), (16, -48)]), light_of(c, 0.3), 3, 0.6)
    return dict(hair='bangs', back=back, front=front, ear=False)


def hg_devil(o):
    def horn(L, x, y, flip=1, c='#3A1428'):
        # a thick horn sweeping up and out, its tip lighter
        d = smooth_closed([(x - 11, y + 6), (x - 12 - 6 * flip, y - 14), (x - 6 + 8 * flip, y - 34), (x + 18 * flip, y - 52),
                           (x + 10 * flip, y - 30), (x + 11, y - 10), (x + 10, y + 6)], 0.8)
        L.shape(d, c)
        L.fill(smooth_closed([(x - 2 + 6 * flip, y - 36), (x + 18 * flip, y - 52), (x + 8 * flip, y - 30)], 0.6), '#C8B0C0', 0.9)
        L.line(smooth_open([(x - 6, y - 8), (x + 2 * flip, y - 26)]), light_of(c, 0.5), 2.4, 0.7)

    def back(L, o):
        horn(L, -30, -42, -1)

    def front(L, o):
        L.shape(smooth_closed([(-34, -30), (0, -44), (40, -36), (50, -26), (20, -34), (-20, -26)], 0.7), '#FFD24A', style='metal', sw=2.5)
        L.shape(poly_d([(6, -50), (12, -40), (6, -30), (0, -40)]), '#FF4F6D', sw=2)
        L.shine(4.5, -42, 1.5, 2, 0, 0.9)
        horn(L, 20, -42, 1)
    return dict(hair='full', back=back, front=front, look='angry')


def hg_berserk(o):
    def front(L, o):
        L.shape(smooth_closed([(-46, -24), (0, -38), (48, -30), (52, -18), (0, -26), (-48, -12)], 0.6), '#A01820', sw=3)
        # knot tails
        L.shape(smooth_closed([(-46, -22), (-70, -30), (-84, -18), (-66, -14), (-80, 0), (-52, -10)], 0.6), '#A01820')
        # war paint
        L.line('M%s L%s' % (pts((6, 20)), pts((18, 22))), '#C42A2A', 3)
        L.line('M%s L%s' % (pts((6, 25)), pts((16, 27))), '#C42A2A', 3)
    d = dict(o)
    return dict(hair='full', front=front, look='angry')


def hg_assassin(o):
    c = o.get('hood', '#34345A')

    def back(L, o):
        L.shape(smooth_closed([(-10, -60), (-48, -54), (-70, -24), (-76, 14), (-62, 48), (-40, 52), (-26, 20)], 0.85), shadow_of(c, 0.12))
        # scarf tails
        L.shape(smooth_closed([(-44, 40), (-70, 44), (-96, 58), (-84, 66), (-60, 58), (-40, 54)], 0.7), '#C8343C')

    def front(L, o):
        hood = smooth_closed([(58, -8), (54, -38), (30, -60), (-4, -66), (-40, -56), (-62, -28), (-64, 10), (-54, 40),
                              (-30, 46), (-28, 18), (-12, -14), (18, -22), (44, -20)], 0.85)
        L.shape(hood, c)
        # face mask up to the nose
        mask = smooth_closed([(-24, 16), (10, 20), (36, 18), (56, 14), (54, 34), (40, 50), (12, 56), (-16, 50), (-28, 34)], 0.8)
        L.shape(mask, mix(c, '#000000', 0.25))
        L.line(smooth_open([(-10, 30), (20, 34), (50, 26)]), light_of(c, 0.3), 1.6, 0.6)
        L.line(smooth_open([(-40, -30), (-10, -52), (24, -52)]), light_of(c, 0.3), 3, 0.5)
    return dict(hair='bangs', back=back, front=front, look='narrow', ear=False)


def hg_deathknight(o):
    c = o.get('metal', '#3E3A58')

    def back(L, o):
        for k, (x, y, a) in enumerate(((-40, -50, -40), (-20, -62, -20), (4, -66, 0))):
            L.shape(poly_d([(x - 7, y + 6), (x + math.sin(math.radians(a)) * 30, y - 26), (x + 7, y + 4)]), '#24223A', sw=3)

    def front(L, o):
        d = smooth_closed([(60, -8), (56, -40), (30, -62), (0, -66), (-32, -60), (-56, -36), (-60, 4), (-56, 36), (-34, 56),
                           (0, 62), (40, 56), (60, 36)], 0.85)
        L.shape(d, c, style='metal', sw=4)
        # the visor, with eyes glowing in the slit
        L.shape(smooth_closed([(4, -4), (30, -10), (60, -8), (62, 18), (30, 14), (4, 14)], 0.5), '#141226', sw=3, outline='#0A0814')
        for x, w in ((22, 8), (48, 6)):
            L.fill(ellipse_d(x, 5, w + 4, 5), '#7CF7FF', 0.35)
            L.fill(ellipse_d(x, 5, w, 2.6), '#C8FFFF')
        L.line(smooth_open([(2, 22), (30, 26), (60, 22)]), outline_of(c), 2)
        for k in range(4):
            L.line('M%s l0,8' % pts((16 + k * 12, 30)), outline_of(c), 2)
        L.line(smooth_open([(-2, -64), (2, -30), (0, -4)]), '#9A8FD0', 2.5)
        L.shine(-18, -44, 11, 4, -30, 0.7)
        L.shine(40, 40, 4, 2, -20, 0.5)
    return dict(hair='none', back=back, front=front, ear=False, eyes=False)


def hg_rabbit(o):
    c = o.get('suit', '#FFC9DA')

    def ear_shape(x, lean, length):
        return smooth_closed([(x - 9, -44), (x - 12 + lean * 0.5, -44 - length * 0.6), (x + lean, -44 - length),
                              (x + 12 + lean * 0.5, -44 - length * 0.6), (x + 9, -44)], 0.9)

    def back(L, o):
        L.shape(ear_shape(-26, -26, 78), shadow_of(c, 0.12))
        L.shape(smooth_closed([(-10, -60), (-50, -52), (-68, -20), (-70, 16), (-56, 44), (-34, 48), (-24, 20)], 0.85), shadow_of(c, 0.1))

    def front(L, o):
        hood = smooth_closed([(56, -10), (50, -38), (28, -58), (-4, -64), (-40, -54), (-62, -26), (-62, 12), (-52, 40),
                              (-32, 44), (-28, 16), (-12, -12), (20, -22), (44, -18)], 0.85)
        L.shape(hood, c)
        L.shape(ear_shape(4, 16, 84), c)
        L.fill(smooth_closed([(-1, -52), (10, -118), (14, -56)], 0.9), '#FF8FB2')
        # a button nose on the hood's brim
        L.shape(circle_d(10, -26, 4), '#FF6F9E', sw=2)
        L.line(smooth_open([(-40, -30), (-12, -50), (22, -50)]), '#FFFFFF', 3, 0.7)
    return dict(hair='bangs', back=back, front=front, ear=False)


def hg_wizard(o):
    c = o.get('hat', '#6A2BC0')

    def front(L, o):
        # wide brim and a tall bent cone
        brim = smooth_closed([(-66, -26), (-20, -40), (40, -40), (76, -26), (60, -16), (0, -20), (-56, -14)], 0.7)
        cone = smooth_closed([(-36, -30), (-30, -70), (-10, -104), (20, -126), (40, -122), (20, -104), (12, -70), (30, -32)], 0.7)
        L.shape(cone, c)
        L.shape(smooth_closed([(-36, -36), (30, -38), (30, -28), (-36, -26)], 0.4), '#FFD24A', style='metal', sw=2.5)
        L.shape(brim, c)
        for x, y, r in ((-6, -72, 5), (10, -98, 3.5)):
            star = []
            for i in range(10):
                a = -math.pi / 2 + math.pi * i / 5
                rr = r if i % 2 == 0 else r * 0.45
                star.append((x + rr * math.cos(a), y + rr * math.sin(a)))
            L.fill(poly_d(star), '#FFE98A')
        L.shape(circle_d(42, -122, 6), '#FFD24A', sw=2, style='metal')
        L.line(smooth_open([(-24, -50), (-14, -80), (4, -104)]), light_of(c, 0.35), 3, 0.6)
    return dict(hair='full', front=front)


def hg_dragon(o):
    c = o.get('metal', '#D2283E')

    def back(L, o):
        for k, (x, y) in enumerate(((-44, -40), (-56, -18), (-62, 6))):
            L.shape(poly_d([(x + 6, y - 6), (x - 22, y - 10 + k * 4), (x + 4, y + 8)]), '#FFB347', sw=2.5)

    def front(L, o):
        d = _helmet_dome(L, c, top=-62, brim=-10, style='cel')
        # scales
        L.clipped(d, lambda C: [C.line('M%s a6,6 0 0 0 12,0' % pts((x, y)), outline_of(c), 1.6, 0.6)
                                for y in (-50, -38, -26) for x in range(-40, 50, 14)])
        L.shape(d, 'none', outline=outline_of(c), sw=3.8)
        # brow ridge as a dragon snout with a horn
        L.shape(smooth_closed([(-10, -24), (30, -34), (68, -26), (74, -16), (40, -14), (0, -12)], 0.6), mix(c, '#000000', 0.12), sw=3)
        L.shape(smooth_closed([(8, -54), (-4, -82), (-24, -100), (-10, -76), (-8, -54)], 0.8), '#FFE7B0')
        L.shape(smooth_closed([(-22, -52), (-40, -74), (-64, -86), (-44, -62), (-36, -46)], 0.8), '#FFE7B0')
        L.fill(ellipse_d(58, -22, 4, 2), '#FFD24A')
        for x in (30, 44, 58):
            L.shape(poly_d([(x - 3, -15), (x, -8), (x + 3, -15)]), '#FFFFFF', sw=1.6)
        L.shine(-16, -46, 9, 3.5, -28, 0.6)
    return dict(hair='bangs', back=back, front=front, ear=False)


def hg_pirate(o):
    c = o.get('hat', '#2A3E8A')

    def back(L, o):
        # the big feather sweeping back
        L.shape(smooth_closed([(-10, -60), (-40, -88), (-84, -100), (-110, -84), (-76, -80), (-48, -66)], 0.85), '#FF5A4A')
        L.line(smooth_open([(-10, -62), (-50, -82), (-100, -90)]), '#B82A20', 1.8)
        L.shape(smooth_closed([(-20, -60), (-50, -74), (-84, -74), (-60, -62)], 0.85), '#FFD24A')

    def front(L, o):
        # tricorn: a wide cocked brim and a low crown
        crown = smooth_closed([(-40, -40), (-30, -64), (0, -74), (30, -66), (42, -40)], 0.85)
        L.shape(crown, c)
        brim = smooth_closed([(-74, -44), (-56, -52), (-20, -36), (20, -38), (62, -56), (82, -46), (60, -22), (0, -18),
                              (-56, -24)], 0.7)
        L.shape(brim, c)
        L.line(smooth_open([(-68, -42), (-20, -28), (20, -28), (74, -44)]), '#FFD24A', 3)
        L.shape(circle_d(2, -46, 6), '#FFFFFF', sw=2)
        L.line('M-2,-50 L6,-42 M6,-50 L-2,-42', '#2A2A2A', 1.8)
        L.line(smooth_open([(-26, -54), (-4, -66), (20, -62)]), light_of(c, 0.35), 3, 0.6)
    return dict(hair='full', back=back, front=front)


def hg_engineer(o):
    c = o.get('cap', '#8A5A34')

    def front(L, o):
        cap = smooth_closed([(50, -24), (40, -50), (10, -62), (-24, -60), (-50, -42), (-56, -16), (-20, -24), (14, -28)], 0.8)
        L.shape(cap, c)
        L.shape(smooth_closed([(30, -28), (76, -28), (78, -20), (30, -18)], 0.5), shadow_of(c, 0.15), sw=3)
        # goggles on the cap
        L.shape(smooth_closed([(-50, -34), (50, -40), (52, -30), (-50, -24)], 0.4), '#4A3A2E', sw=2.5)
        for x in (4, 32):
            L.shape(circle_d(x, -40, 11), '#D9A54A', style='metal', sw=3)
            L.shape(circle_d(x, -40, 7), '#6FD6FF', sw=2)
            L.shine(x - 2.5, -43, 2.5, 1.6, -20, 0.95)
        L.line(smooth_open([(-40, -44), (-20, -54)]), light_of(c, 0.3), 3, 0.6)
    return dict(hair='full', front=front)


def hg_crown(o):
    c = '#FFD24A'

    def front(L, o):
        d = poly_d([(-30, -40), (-34, -74), (-18, -56), (-4, -82), (10, -58), (26, -78), (34, -40), (2, -34)])
        L.shape(d, c, style='metal', sw=3)
        L.shape(smooth_closed([(-32, -44), (2, -38), (36, -44), (36, -34), (2, -28), (-32, -34)], 0.5), '#E8A92A', style='metal', sw=2.5)
        for x, col in ((-14, '#FF4F6D'), (6, '#46B3FF'), (24, '#3BE08C')):
            L.shape(circle_d(x, -37, 3.2), col, sw=1.6)
        for x, y in ((-34, -74), (-4, -82), (26, -78)):
            L.shape(circle_d(x, y, 3), '#FFF4B0', sw=1.5)
        L.shine(-22, -52, 2, 6, 10, 0.8)
    return dict(hair='full', front=front)


def hg_valkyrie(o):
    c = o.get('metal', '#E4E8F4')

    def wing(L, x, y, flip, col):
        pts_ = [(x, y), (x - 20 * flip, y - 18), (x - 44 * flip, y - 30), (x - 62 * flip, y - 28), (x - 50 * flip, y - 18),
                (x - 60 * flip, y - 12), (x - 44 * flip, y - 4), (x - 50 * flip, y + 4), (x - 24 * flip, y + 8)]
        L.shape(smooth_closed(pts_, 0.6), col)
        L.line(smooth_open([(x - 8 * flip, y - 4), (x - 36 * flip, y - 14)]), shadow_of(col, 0.2), 1.6)

    def back(L, o):
        wing(L, -36, -40, 1, '#D6DEF2')

    def front(L, o):
        _helmet_dome(L, c, top=-60, brim=-14)
        L.shape(smooth_closed([(-30, -18), (14, -22), (56, -16), (56, -6), (12, -10), (-32, -6)], 0.5), '#FFD24A', style='metal', sw=2.5)
        L.shape(poly_d([(6, -42), (12, -32), (6, -22), (0, -32)]), '#46B3FF', sw=2)
        wing(L, 24, -40, -1, '#FFFFFF')
        L.shine(-14, -44, 10, 4, -28, 0.9)
    return dict(hair='full', back=back, front=front)


def hg_paladin(o):
    c = o.get('metal', '#F2EEDE')

    def back(L, o):
        L.shape(smooth_closed([(-6, -60), (-14, -92), (-40, -108), (-62, -96), (-50, -78), (-30, -62)], 0.85), '#4A8FE2')

    def front(L, o):
        _helmet_dome(L, c, brim=-12)
        L.shape(smooth_closed([(-30, -14), (14, -18), (56, -14), (56, -4), (12, -6), (-32, -2)], 0.5), '#E8B64C', style='metal', sw=2.5)
        L.line(smooth_open([(-2, -64), (2, -40), (4, -16)]), '#E8B64C', 4)
        L.shape(smooth_closed([(-22, -4), (-6, -6), (-2, 22), (-12, 32), (-26, 18)], 0.7), c, style='metal', sw=3)
        L.shine(-16, -46, 10, 4, -28, 0.85)
    return dict(hair='bangs', back=back, front=front, ear=False)


def hg_gladiator(o):
    c = o.get('metal', '#D9A441')

    def back(L, o):
        # griffin crest curling forward
        L.shape(smooth_closed([(30, -56), (48, -80), (40, -100), (10, -102), (-26, -92), (-50, -72), (-40, -58), (0, -68)], 0.85), '#C8343C')
        for k in range(6):
            L.line('M%s l-4,-14' % pts((34 - k * 13, -70 - (3 if k in (2, 3) else 0))), outline_of('#C8343C'), 1.5, 0.6)

    def front(L, o):
        _helmet_dome(L, c, brim=-14)
        brim = smooth_closed([(-70, -8), (-50, -20), (10, -24), (64, -20), (80, -12), (64, -6), (10, -12), (-50, -6)], 0.6)
        L.shape(brim, mix(c, '#000000', 0.08), style='metal', sw=3)
        # the visor grille over the face
        L.shape(smooth_closed([(6, -8), (56, -8), (62, 28), (44, 46), (14, 46), (4, 20)], 0.4), 'none', outline=outline_of(c), sw=3)
        for x in (20, 32, 44):
            L.line('M%s L%s' % (pts((x, -8)), pts((x + 2, 44))), c, 3.2)
            L.line('M%s L%s' % (pts((x, -8)), pts((x + 2, 44))), outline_of(c), 1.2, 0.7)
        L.line(smooth_open([(8, 14), (60, 12)]), c, 3.2)
        L.shine(-14, -44, 10, 4, -28, 0.85)
    return dict(hair='none', back=back, front=front, ear=False)


def hg_golden(o):
    c = '#FFD24A'

    def back(L, o):
        # a radiant ring behind the head
        L.fill(circle_d(-6, -22, 84), '#FFF4B0', 0.22)
        for i in range(12):
            a = math.radians(-180 + i * 30)
            L.fill(poly_d([(-6 + 60 * math.cos(a - 0.08), -22 + 60 * math.sin(a - 0.08)), (-6 + 92 * math.cos(a), -22 + 92 * math.sin(a)),
                           (-6 + 60 * math.cos(a + 0.08), -22 + 60 * math.sin(a + 0.08))]), '#FFE98A', 0.5)
        L.shape(smooth_closed([(-40, -40), (-66, -60), (-90, -58), (-72, -44), (-86, -34), (-56, -28)], 0.7), '#FFF4B0', style='metal')

    def front(L, o):
        d = _helmet_dome(L, c, top=-62, brim=-14)
        L.shape(smooth_closed([(-30, -18), (14, -22), (58, -16), (58, -6), (12, -10), (-32, -6)], 0.5), '#FFF4B0', style='metal', sw=2.5)
        # the crest: three golden blades
        for x, h in ((-22, 26), (-2, 40), (18, 28)):
            L.shape(poly_d([(x - 7, -58), (x, -58 - h), (x + 7, -58)]), c, style='metal', sw=2.5)
        L.shape(poly_d([(6, -46), (14, -34), (6, -22), (-2, -34)]), '#46B3FF', sw=2)
        L.shine(4, -38, 2, 3, 0, 0.95)
        L.shine(-14, -44, 11, 4.5, -28, 0.95)
        L.shine(30, -50, 4, 2, -40, 0.8)
    return dict(hair='bangs', back=back, front=front, ear=False)


def hg_hood(o):
    c = o.get('hood', '#3B2A5A')

    def back(L, o):
        L.shape(smooth_closed([(-10, -64), (-52, -58), (-80, -26), (-84, 20), (-66, 56), (-40, 60), (-26, 20)], 0.85), shadow_of(c, 0.12))

    def front(L, o):
        hood = smooth_closed([(62, 0), (58, -36), (34, -64), (-2, -74), (-44, -60), (-68, -28), (-70, 14), (-58, 48),
                              (-30, 56), (-24, 20), (-8, -12), (24, -24), (48, -16)], 0.85)
        L.shape(hood, c)
        # shadow under the hood over the brow
        L.fill(smooth_closed([(-8, -12), (24, -22), (50, -14), (56, 4), (30, -4), (0, 0)], 0.7), '#140A22', 0.45)
        L.line(smooth_open([(-44, -36), (-10, -60), (28, -56)]), light_of(c, 0.3), 3, 0.5)
        if o.get('veil'):
            L.shape(smooth_closed([(-20, 18), (14, 22), (40, 20), (60, 16), (58, 36), (40, 52), (10, 58), (-16, 52), (-24, 34)], 0.8),
                    o['veil'])
            L.line(smooth_open([(-6, 32), (24, 36), (54, 28)]), light_of(o['veil'], 0.3), 1.6, 0.6)
    return dict(hair='none', back=back, front=front, ear=False, look=o.get('hood_look', 'narrow'))


def hg_bandana(o):
    c = o.get('band', '#3E8C3A')

    def front(L, o):
        L.shape(smooth_closed([(-48, -30), (0, -46), (46, -38), (50, -26), (0, -34), (-50, -16)], 0.6), c, sw=3)
        L.shape(smooth_closed([(-48, -26), (-72, -36), (-84, -22), (-64, -18), (-76, -2), (-50, -12)], 0.6), c)
    return dict(hair='full', front=front)


def hg_feather_cap(o):
    c = o.get('cap', '#2E8B57')

    def back(L, o):
        L.shape(smooth_closed([(-20, -58), (-50, -84), (-86, -96), (-70, -80), (-44, -60)], 0.85), o.get('feather', '#FF4F6D'))
        L.line(smooth_open([(-22, -60), (-56, -84), (-82, -92)]), '#A0283C', 1.6)

    def front(L, o):
        d = smooth_closed([(58, -26), (40, -46), (10, -64), (-26, -64), (-54, -46), (-62, -24), (-30, -34), (10, -36), (40, -30)], 0.8)
        L.shape(d, c)
        L.line(smooth_open([(-58, -28), (-20, -38), (20, -38), (56, -28)]), o.get('cap_band', '#FFD24A'), 3)
        L.line(smooth_open([(-36, -46), (-10, -58), (18, -56)]), light_of(c, 0.35), 3, 0.6)
    return dict(hair='full', back=back, front=front)


def hg_mask_rival(o):
    def visor(L, o):
        # a visored half mask over the eyes
        # deep enough to hide the eyes under it, short of the blush and the mouth
        d = smooth_closed([(-18, -13), (20, -17), (60, -13), (60, 14), (44, 27), (28, 23), (12, 29), (-17, 16)], 0.6)
        L.shape(d, o.get('mask_color', '#5A2A8A'), style='metal', sw=3)
        for x, w in ((13, 8), (41, 6)):
            L.fill(ellipse_d(x, 7, w, 3.4), '#1A0A2A')
            L.fill(ellipse_d(x, 7, w * 0.7, 1.6), '#FF7AF0', 0.9)
        L.shape(poly_d([(-2, -18), (4, -36), (10, -18)]), '#FFD24A', style='metal', sw=2)
        L.shine(30, -8, 8, 2, -8, 0.75)
    # The mask is a part of its own over the face, which the rig shows or takes off by animation.
    return dict(hair='full', worn=('visor', visor))


def hg_straw(o):
    c = o.get('hat', '#E8C872')

    def front(L, o):
        L.shape(smooth_closed([(-34, -36), (-28, -64), (4, -72), (30, -62), (36, -36)], 0.8), c)
        L.shape(smooth_closed([(-40, -42), (36, -42), (36, -34), (-40, -32)], 0.4), o.get('hat_band', '#C8343C'), sw=2.5)
        L.shape(smooth_closed([(-78, -30), (-40, -42), (40, -42), (84, -30), (60, -22), (0, -26), (-60, -22)], 0.7), c)
        for x in (-50, -20, 10, 40, 66):
            L.line('M%s l4,-6' % pts((x, -28)), outline_of(c), 1.4, 0.6)
    return dict(hair='full', front=front)


def hg_beret(o):
    c = o.get('hat', '#C71585')

    def front(L, o):
        L.shape(smooth_closed([(44, -34), (30, -60), (-10, -70), (-52, -58), (-66, -40), (-40, -36), (0, -40)], 0.85), c)
        L.line('M%s l3,-7' % pts((-6, -70)), outline_of(c), 3)
        L.line(smooth_open([(-40, -56), (-10, -64), (16, -60)]), light_of(c, 0.35), 3, 0.5)
    return dict(hair='full', front=front)


def hg_kerchief(o):
    c = o.get('hat', '#BC8F8F')

    def front(L, o):
        d = smooth_closed([(50, -18), (44, -44), (18, -60), (-14, -62), (-44, -50), (-60, -22), (-58, 10), (-44, 22),
                           (-30, 14), (-20, -12), (10, -24), (34, -22)], 0.85)
        L.shape(d, c)
        L.shape(smooth_closed([(-44, 16), (-56, 30), (-46, 40), (-36, 26)], 0.6), c)
        for x, y in ((-30, -40), (0, -48), (20, -40), (-44, -14)):
            L.fill(circle_d(x, y, 3), '#FFFFFF', 0.8)
    return dict(hair='bangs', front=front, ear=False)


def hg_explorer(o):
    c = o.get('hat', '#D9C08A')

    def front(L, o):
        L.shape(smooth_closed([(-40, -30), (-36, -60), (0, -74), (34, -62), (42, -30)], 0.8), c)
        L.shape(smooth_closed([(-44, -36), (44, -36), (44, -28), (-44, -26)], 0.4), o.get('hat_band', '#20B2AA'), sw=2.5)
        L.shape(smooth_closed([(-66, -24), (-40, -34), (40, -34), (70, -26), (50, -18), (0, -22), (-50, -18)], 0.7), c)
        L.line(smooth_open([(-24, -56), (0, -66), (20, -60)]), light_of(c, 0.4), 3, 0.6)
    return dict(hair='full', front=front)


def hg_beanie(o):
    c = o.get('hat', '#4682B4')

    def front(L, o):
        d = smooth_closed([(48, -24), (40, -50), (12, -64), (-24, -62), (-50, -44), (-58, -18), (-30, -26), (10, -30)], 0.85)
        L.shape(d, c)
        L.shape(smooth_closed([(-60, -22), (-30, -30), (12, -32), (50, -26), (52, -16), (10, -20), (-30, -18), (-60, -10)], 0.6),
                shadow_of(c, 0.1))
        L.shape(circle_d(-10, -66, 9), '#F4EEDC')
    return dict(hair='full', front=front)


def hg_headband(o):
    c = o.get('band', '#C8343C')

    def front(L, o):
        L.shape(smooth_closed([(-54, -22), (0, -38), (50, -30), (52, -20), (0, -28), (-56, -10)], 0.6), c, sw=3)
    return dict(hair='full', front=front)


HEADGEAR = {
    None: dict(hair='full'),
    'guard': hg_guard, 'soldier': hg_soldier, 'viking': hg_viking, 'duncan': hg_duncan, 'wolf': hg_wolf,
    'devil': hg_devil, 'berserk': hg_berserk, 'assassin': hg_assassin, 'deathknight': hg_deathknight,
    'rabbit': hg_rabbit, 'wizard': hg_wizard, 'dragon': hg_dragon, 'pirate': hg_pirate, 'engineer': hg_engineer,
    'crown': hg_crown, 'valkyrie': hg_valkyrie, 'paladin': hg_paladin, 'gladiator': hg_gladiator,
    'golden': hg_golden, 'hood': hg_hood, 'bandana': hg_bandana, 'feather_cap': hg_feather_cap,
    'rival_mask': hg_mask_rival, 'straw': hg_straw, 'beret': hg_beret, 'kerchief': hg_kerchief,
    'explorer': hg_explorer, 'beanie': hg_beanie, 'headband': hg_headband,
}
