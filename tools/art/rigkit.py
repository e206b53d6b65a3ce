"""Helpers shared by the creature and villain generators: the figure file, eyes, wings, glows and medallions.

A figure file follows data/art/README.md: the root has data-units="175" and data-origin (the point between the
feet); each part is a direct child <g data-part data-pivot>, drawn in file order.
"""

import math
import os

from svgkit import Layer, capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of, \
    smooth_closed, smooth_open

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'data', 'art')


def attr_pt(p):
    return '%s %s' % (fmt(p[0]), fmt(p[1]))


def figure_file(W, H, origin, parts, writer, comment='', units=175):
    """parts: [(name, layer, pivot, {extra attributes})] in drawing order; units: viewBox units per rig unit."""
    rows = []
    for name, L, pivot, extra in parts:
        a = ' data-part="%s" data-pivot="%s"' % (name, attr_pt(pivot))
        for k, v in extra.items():
            a += ' %s="%s"' % (k, attr_pt(v) if isinstance(v, tuple) else v)
        rows.append(L.xml(a))
    head = '<!-- Written by tools/art/%s: change the generator, then run it. -->\n' % writer
    if comment:
        head += '<!-- %s -->\n' % comment
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s" data-units="%s" '
            'data-origin="%s">\n%s%s\n</svg>\n' % (fmt(W), fmt(H), fmt(W), fmt(H), fmt(units), attr_pt(origin), head,
                                                '\n'.join(rows)))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def shadow_part(cx, cy, rx, ry=None, prefix='sh'):
    L = Layer(prefix)
    L.fill(ellipse_d(cx, cy, rx, ry if ry is not None else max(6, rx * 0.2)), '#000000', 0.25)
    return L


# ---------------------------------------------------------------- eyes

def eye(L, cx, cy, rx, ry, iris, near=True, look='normal', lid='#2E1C14', slit=False, glow=None):
    """A big chibi eye in the style of the people's: white, an iris dark at the top, a pupil, two glints, a lid."""
    if look == 'glow':
        g = L.uid('eg')
        L.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="0.8"/><stop offset="1" '
                      'stop-color="%s" stop-opacity="0"/></radialGradient>' % (g, glow or iris, glow or iris))
        L.add('<path d="%s" fill="url(#%s)"/>' % (ellipse_d(cx, cy, rx * 2.2, ry * 1.6), g))
        L.fill(ellipse_d(cx, cy, rx, ry), iris)
        L.fill(ellipse_d(cx - rx * 0.1, cy - ry * 0.1, rx * 0.55, ry * 0.45), '#FFFFFF', 0.9)
        return
    if look == 'closed':
        L.line('M%s Q%s %s' % (pts((cx - rx, cy)), pts((cx, cy + ry * 0.5)), pts((cx + rx, cy))), lid, 3.2)
        return
    if look == 'narrow':
        ry *= 0.68
        cy += ry * 0.25
    L.fill(ellipse_d(cx + 0.5, cy + 0.5, rx + 1.5, ry + 1), '#FFFFFF')
    gid = L.uid('e')
    L.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                  '<stop offset="0.45" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' %
                  (gid, mix(iris, '#0A0A20', 0.6), iris, light_of(iris, 0.45)))
    L.add('<path d="%s" fill="url(#%s)"/>' % (ellipse_d(cx + 1, cy + 1, rx, ry), gid))
    if slit:
        L.fill(ellipse_d(cx + 1.5, cy + 1.5, rx * 0.22, ry * 0.75), mix(iris, '#000010', 0.8))
    else:
        L.fill(ellipse_d(cx + 1.5, cy + 2, rx * 0.45, ry * 0.5), mix(iris, '#000010', 0.75))
    L.fill(ellipse_d(cx - rx * 0.3, cy - ry * 0.35, rx * 0.42, ry * 0.3), '#FFFFFF')
    L.fill(circle_d(cx + rx * 0.35, cy + ry * 0.45, rx * 0.18), '#FFFFFF', 0.85)
    if look == 'angry':
        L.line('M%s L%s' % (pts((cx - rx - 2, cy - ry - 1)), pts((cx + rx + 2.5, cy - ry * 0.4))), lid, 3.6 if near else 3.0)
    else:
        L.line('M%s Q%s %s' % (pts((cx - rx - 2, cy - ry * 0.35)), pts((cx, cy - ry - 3.5)), pts((cx + rx + 2.5, cy - ry * 0.5))),
               lid, 3.6 if near else 3.0)


# ---------------------------------------------------------------- wings

def _wing_pt(root, s, lift, x, y):
    return (root[0] + x * s, root[1] + y * s * lift)


def feather_wing(L, root, span, lift, c='#FFFFFF', back=False, feathers=5, tip_c=None, out=None):
    """An angel wing raised from its root, up and back (to the left: figures face right): a rounded leading edge
    up to the wrist, flight feathers ending in round scallops, a band of coverts near the root."""
    col = mix(shadow_of(c, 0.2), c, 0.3) if back else c
    P = lambda x, y: _wing_pt(root, span, lift, x, y)
    wrist, tip, tail = P(-0.42, -1.0), P(-1.0, -0.62), P(-0.12, 0.22)
    edge = [tip]
    for i in range(1, feathers + 1):
        u = i / feathers
        edge.append(P(-1.0 + 0.88 * u ** 1.1, -0.62 + 0.84 * u ** 0.8))
    d = 'M%s C%s %s %s C%s %s %s' % (pts(P(0.08, 0.04)), pts(P(0.06, -0.55)), pts(P(-0.18, -0.98)), pts(wrist),
                                      pts(P(-0.62, -1.02)), pts(P(-0.9, -0.86)), pts(tip))

    def scallops(pts_, k=0.62):
        out = ''
        for a_, b_ in zip(pts_, pts_[1:]):
            mx, my = (a_[0] + b_[0]) / 2, (a_[1] + b_[1]) / 2
            nx, ny = -(b_[1] - a_[1]), (b_[0] - a_[0])
            out += ' Q%s %s' % (pts((mx + nx * k, my + ny * k)), pts(b_))
        return out
    d += scallops(edge) + ' Q%s %s Z' % (pts(P(0.02, 0.2)), pts(P(0.08, 0.04)))
    oc = out or outline_of(col)
    L.shape(d, col, style='cel', sw=3, outline=oc)
    # the covert band: a shorter row of round feathers over the flight feathers
    cov_edge = [P(-0.6, -0.82)]
    for i in range(1, 4):
        u = i / 3
        cov_edge.append(P(-0.6 + 0.58 * u, -0.82 + 0.78 * u))
    cd = 'M%s C%s %s %s C%s %s %s' % (pts(P(0.06, 0.0)), pts(P(0.04, -0.5)), pts(P(-0.16, -0.9)), pts(P(-0.4, -0.94)),
                                       pts(P(-0.52, -0.94)), pts(P(-0.58, -0.88)), pts(cov_edge[0]))
    cd += scallops(cov_edge, 0.5) + ' Z'
    L.shape(cd, col, style='cel', sw=2.4, outline=oc)
    for e_ in edge[1:-1]:
        L.line('M%s L%s' % (pts(e_), pts(((e_[0] * 0.55 + wrist[0] * 0.45), (e_[1] * 0.55 + wrist[1] * 0.45)))), oc, 1.5, 0.55)
    L.line('M%s Q%s %s' % (pts(P(-0.04, -0.4)), pts(P(-0.16, -0.86)), pts(P(-0.42, -0.92))), '#FFFFFF', 2, 0.8)
    if tip_c:
        for e_ in edge[1:]:
            L.fill(circle_d(e_[0], e_[1], 2.4), tip_c, 0.9)
    return d


def bat_wing(L, root, span, lift, c='#3A1A3A', membrane='#8A2A5A', back=False, fingers=3):
    """A bat or devil wing: an arm raised to a clawed wrist, long finger bones fanning back, the membrane curving
    in between them."""
    bone = mix(shadow_of(c, 0.2), c, 0.3) if back else c
    mem = mix(shadow_of(membrane, 0.25), membrane, 0.3) if back else membrane
    P = lambda x, y: _wing_pt(root, span, lift, x, y)
    wrist = P(-0.38, -0.85)
    tips = []
    for i in range(fingers + 1):
        u = i / fingers
        # from the top finger (up-left) down to the last (back and low)
        tips.append(P(-0.62 - 0.38 * math.sin(math.pi * (0.2 + 0.5 * u)), -0.98 + 1.02 * u ** 0.85))
    d = 'M%s L%s' % (pts(P(0.05, 0.05)), pts(wrist))
    d += ' L%s' % pts(tips[0])
    for a_, b_ in zip(tips, tips[1:]):
        mx, my = (a_[0] + b_[0]) / 2, (a_[1] + b_[1]) / 2
        cx_ = mx + (wrist[0] - mx) * 0.42
        cy_ = my + (wrist[1] - my) * 0.42
        d += ' Q%s %s' % (pts((cx_, cy_)), pts(b_))
    d += ' Q%s %s Z' % (pts(P(-0.2, 0.05)), pts(P(0.05, 0.12)))
    L.shape(d, mem, style='soft', sw=3)
    # membrane ribs toward the body
    for tp in tips[1:-1]:
        L.line('M%s Q%s %s' % (pts(P(-0.05, 0.05)), pts(((tp[0] + root[0]) / 2, (tp[1] + root[1]) / 2 + span * lift * 0.06)), pts(tp)),
               outline_of(mem), 1.4, 0.35)
    arm = 'M%s Q%s %s' % (pts(P(0.04, 0.0)), pts(P(-0.1, -0.7)), pts(wrist))
    L.line(arm, outline_of(bone), 10)
    L.line(arm, bone, 6)
    for tp in tips:
        fd = 'M%s Q%s %s' % (pts(wrist), pts(((wrist[0] + tp[0]) / 2, (wrist[1] + tp[1]) / 2 - span * lift * 0.04)), pts(tp))
        L.line(fd, outline_of(bone), 6.5)
        L.line(fd, bone, 3)
    L.line('M%s Q%s %s' % (pts(P(0.0, -0.1)), pts(P(-0.12, -0.66)), pts(P(-0.34, -0.82))), light_of(bone, 0.4), 1.6, 0.8)
    L.shape(poly_d([(wrist[0] - 5, wrist[1] + 2), (wrist[0] - 2, wrist[1] - 14), (wrist[0] + 5, wrist[1] - 1)]), '#F4EAD2', style='flat', sw=2)
    return d


# ---------------------------------------------------------------- glows and sparkles

def glow(L, cx, cy, rx, ry, c, op=0.5):
    g = L.uid('gl')
    L.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/><stop offset="1" '
                  'stop-color="%s" stop-opacity="0"/></radialGradient>' % (g, c, fmt(op), c))
    L.add('<path d="%s" fill="url(#%s)"/>' % (ellipse_d(cx, cy, rx, ry), g))


def sparkle(L, cx, cy, r, c='#FFFFFF', op=1.0):
    q = r * 0.22
    d = 'M%s Q%s %s Q%s %s Q%s %s Q%s %s Z' % (
        pts((cx, cy - r)), pts((cx + q, cy - q)), pts((cx + r, cy)), pts((cx + q, cy + q)), pts((cx, cy + r)),
        pts((cx - q, cy + q)), pts((cx - r, cy)), pts((cx - q, cy - q)), pts((cx, cy - r)))
    L.fill(d, c, op)


def bolt_d(cx, cy, h, w=None):
    """A lightning bolt centred on (cx, cy), h tall."""
    w = h * 0.55 if w is None else w
    p = [(0.15, -0.5), (-0.35, 0.05), (-0.02, 0.05), (-0.2, 0.5), (0.38, -0.12), (0.05, -0.12), (0.25, -0.5)]
    return poly_d([(cx + x * w * 1.6, cy + y * h) for x, y in p])


def heart_d(cx, cy, s):
    return ('M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z' % (
        pts((cx, cy + s * 0.85)), pts((cx - s * 0.2, cy + s * 0.6)), pts((cx - s, cy + s * 0.2)), pts((cx - s, cy - s * 0.25)),
        pts((cx - s, cy - s * 0.85)), pts((cx - s * 0.2, cy - s * 0.95)), pts((cx, cy - s * 0.4)),
        pts((cx + s * 0.2, cy - s * 0.95)), pts((cx + s, cy - s * 0.85)), pts((cx + s, cy - s * 0.25)),
        pts((cx + s, cy + s * 0.2)), pts((cx + s * 0.2, cy + s * 0.6)), pts((cx, cy + s * 0.85))))


def crown(L, cx, base, w, h, gems=('#FF4F6D', '#46B3FF', '#3BE08C')):
    d = poly_d([(cx - w / 2, base), (cx - w / 2 - 2, base - h), (cx - w / 4, base - h * 0.45), (cx, base - h * 1.15),
                (cx + w / 4, base - h * 0.45), (cx + w / 2 + 2, base - h), (cx + w / 2, base)])
    L.shape(d, '#FFD24A', style='metal', sw=2.6)
    L.shape('M%s h%s v%s h%s Z' % (pts((cx - w / 2 - 1, base - h * 0.28)), fmt(w + 2), fmt(h * 0.3), fmt(-w - 2)), '#E8A92A', style='metal', sw=2.2)
    for k, g in enumerate(gems):
        gx = cx - w * 0.28 + w * 0.28 * k
        L.shape(circle_d(gx, base - h * 0.13, h * 0.1), g, sw=1.4)
    for x, y in ((cx - w / 2 - 2, base - h), (cx, base - h * 1.15), (cx + w / 2 + 2, base - h)):
        L.shape(circle_d(x, y, h * 0.1), '#FFF4B0', sw=1.2)
    L.shine(cx - w * 0.3, base - h * 0.6, 1.6, 4, 10, 0.8)
