"""The person rig: a chibi figure facing right, built from a build (sizes) and an outfit (colours and pieces).

Parts and their pivots follow data/art/README.md: shadow, cape (optional), back_arm, back_leg, front_leg,
tail (optional), body, head, front_arm. Every joint is a round cap centred on its pivot, so a limb swinging
around it never opens a gap, and the body's hem covers the tops of the legs.
"""

import math

from svgkit import (Layer, capsule, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of,
                    smooth_closed, smooth_open)


class Build:
    """Sizes of one figure, in viewBox units (175 per rig unit)."""

    def __init__(self, height=280, head=1.0, girth=1.0, limb=1.0, arm=1.0, leg=1.0, width=240, room=84):
        # `room` above the head leaves space for hats, horns and ears in every skin
        self.W = width
        self.H = height + 24 + room
        self.room = room
        self.ox = width / 2
        self.oy = height + 12 + room   # the feet
        top = self.oy - height          # the top of the head
        self.leg_len = 84 * leg * (height / 280) ** 0.6
        hip_y = self.oy - self.leg_len
        self.hip = (self.ox, hip_y)
        g = girth
        self.g = g
        self.limb = limb
        self.fleg = (self.ox - 7 * g, hip_y)
        self.bleg = (self.ox + 7 * g, hip_y - 2)
        self.thigh_r = 12.5 * limb
        self.shin_r = 10.5 * limb
        # head: centre and scale (the head is drawn in local units, radius ~52)
        self.head_s = head * (height / 280) ** 0.35
        hr = 54 * self.head_s
        self.head_c = (self.ox + 3, top + hr + 4)
        neck_y = self.head_c[1] + 54 * self.head_s
        self.neck = (self.ox - 2, neck_y + 4)
        self.torso_top = neck_y + 2
        self.shoulder_y = self.torso_top + 12 * (g ** 0.5)
        self.fsh = (self.ox - 3 * g, self.shoulder_y + 2)
        self.bsh = (self.ox + 11 * g, self.shoulder_y)
        self.arm_len = (hip_y - self.shoulder_y) * 0.86 * arm
        self.arm_r = 12.5 * limb
        self.wrist_r = 9 * limb
        self.hand_r = 11.5 * limb
        self.hem_y = hip_y + 17
        self.half = 24 * g             # half width of the chest


# ---------------------------------------------------------------- outfit defaults

BASE = dict(
    skin='#FFD9B8', hair='#A5562C', hair_style='spiky', eye='#2F63B8', brow=None,
    top='#3A7BD5', top2='#F4EEDC', top_style='tunic', collar='v', trim=None, emblem=None,
    belt='#7A4A26', buckle='#FFD24A', sash=None,
    sleeve=None, sleeve_len='full', cuff=None, glove=None,
    pants='#C9A271', boots='#8A5330', boot_cuff=None, greave=None, sole='#5A3420',
    plate=None, plate2=None, pauldron=None, pauldron_style='round', spikes=False,
    cape=None, cape2=None, tail=None, fur=None, skirt=None, skirt_len=0, hem_len=0,
    head=None, head_opts={}, mouth='smile', face='normal', extra_back=None, extra_front=None,
    beard=None, tusks=False, ears='human', mask=None, glasses=None, scarf=None, lantern=None, pack=None,
    shield=None, quiver=None, apron=None, bag=None, strips=None, muscles=False, tie='#D8343C',
    pauldron_gem=None,
)


def outfit(**kw):
    o = dict(BASE)
    o.update(kw)
    if o['sleeve'] is None:
        o['sleeve'] = o['top']
    if o['glove'] is None:
        o['glove'] = o['skin']
    if o['brow'] is None:
        o['brow'] = mix(o['hair'], '#2A1A10', 0.35)
    return o


# ---------------------------------------------------------------- parts

def part_shadow(b, o):
    L = Layer('sh')
    w = 46 * b.g ** 0.8
    L.fill(ellipse_d(b.ox, b.oy, w, 9), '#000000', 0.25)
    return L, (b.ox, b.oy)


def leg(b, o, front):
    L = Layer('fl' if front else 'bl')
    px, py = b.fleg if front else b.bleg
    dk = (lambda c: c) if front else (lambda c: mix(shadow_of(c, 0.18), c, 0.35))
    sole_y = b.oy
    boot_top = sole_y - 34 * b.limb
    knee = py + (boot_top - py) * 0.55
    # the leg: round at the hip so it turns under the hem without a gap
    L.shape(capsule(px, py, b.thigh_r, px + 1, boot_top + 4, b.shin_r), dk(o['pants']))
    if o['greave']:
        gd = smooth_closed([(px - b.shin_r - 1, knee - 4), (px + b.shin_r + 3, knee - 6), (px + b.shin_r + 2, boot_top + 6),
                            (px - b.shin_r - 1, boot_top + 6)], 0.6)
        L.shape(gd, dk(o['greave']), style='metal')
        L.shape(ellipse_d(px + 2, knee - 3, 9 * b.limb, 7 * b.limb), dk(light_of(o['greave'], 0.15)), style='metal', sw=2.5)
        if front:
            L.shine(px - 2, knee - 5, 3.5, 2, -20, 0.8)
    # the boot, toe forward
    bw = b.shin_r + 1.5
    toe = px + 21 * b.limb
    heel = px - bw - 1
    bd = ('M%s L%s C%s %s %s C%s %s %s L%s C%s %s %s Z' % (
        pts((heel + 1, boot_top)), pts((heel, sole_y - 6)),
        pts((heel, sole_y - 1)), pts((heel + 3, sole_y)), pts((heel + 8, sole_y)),
        pts((toe + 3, sole_y)), pts((toe + 4, sole_y - 13 * b.limb)), pts((px + 6, sole_y - 17 * b.limb)),
        pts((px + bw, boot_top)),
        pts((px + 5, boot_top - 2)), pts((px - 4, boot_top - 2)), pts((heel + 1, boot_top))))
    L.shape(bd, dk(o['boots']))
    # sole
    sd = 'M%s L%s C%s %s %s L%s Z' % (pts((heel + 2, sole_y - 4)), pts((toe - 2, sole_y - 4)), pts((toe + 3, sole_y - 4)),
                                     pts((toe + 3, sole_y)), pts((toe - 3, sole_y)), pts((heel + 6, sole_y)))
    L.fill(sd, dk(o['sole']))
    L.line('M%s L%s' % (pts((heel + 3, sole_y - 1.5)), pts((toe, sole_y - 1.5))), outline_of(o['boots']), 3)
    cuff = o['boot_cuff']
    if cuff:
        cd = smooth_closed([(heel - 1, boot_top - 3), (px + bw + 2, boot_top - 4), (px + bw + 2, boot_top + 6),
                            (heel - 1, boot_top + 6)], 0.5)
        L.shape(cd, dk(cuff), sw=2.5)
    if front:
        L.shine(toe - 7, sole_y - 11, 4, 2.2, -15, 0.55)
    return L, (px, py)


def arm(b, o, front):
    L = Layer('fa' if front else 'ba')
    sx, sy = b.fsh if front else b.bsh
    dk = (lambda c: c) if front else (lambda c: mix(shadow_of(c, 0.2), c, 0.3))
    hx, hy = sx + 2, sy + b.arm_len
    wy = hy - b.hand_r * 0.9
    if o['cape_arm'] if 'cape_arm' in o else False:
        pass
    sleeve = o['sleeve']
    if o['sleeve_len'] == 'full':
        L.shape(capsule(sx, sy, b.arm_r, hx - 0.5, wy, b.wrist_r), dk(sleeve))
    elif o['sleeve_len'] == 'wide':
        # a robe's bell sleeve
        d = smooth_closed([(sx - b.arm_r, sy), (sx, sy - b.arm_r), (sx + b.arm_r, sy - 2), (hx + b.wrist_r + 7, wy + 2),
                           (hx + 3, wy + 8), (hx - b.wrist_r - 7, wy + 4)], 0.7)
        L.shape(capsule(sx, sy, b.arm_r * 0.9, hx, wy, b.wrist_r * 0.8), dk(o['skin']))
        L.shape(d, dk(sleeve))
    else:
        # short sleeve over a bare arm
        L.shape(capsule(sx, sy + 4, b.arm_r * 0.85, hx - 0.5, wy, b.wrist_r * 0.9), dk(o['skin']))
        L.shape(capsule(sx, sy, b.arm_r + 0.5, sx + 0.5, sy + b.arm_len * 0.35, b.arm_r * 0.95), dk(sleeve))
    if o['cuff']:
        cd = capsule(hx - 0.5, wy - 6, b.wrist_r + 1.8, hx - 0.5, wy + 1, b.wrist_r + 1.8)
        L.shape(cd, dk(o['cuff']), sw=2.5, style='metal' if o['plate'] else 'cel')
    if front and o.get('weapon'):
        held(L, o, o['weapon'], hx, hy, b)
    # the mitten, thumb forward
    r = b.hand_r
    md = smooth_closed([(hx - r * 0.95, hy - r * 0.35), (hx - r * 0.5, hy - r * 0.95), (hx + r * 0.45, hy - r * 0.9),
                        (hx + r * 1.0, hy - r * 0.2), (hx + r * 0.75, hy + r * 0.7), (hx - r * 0.1, hy + r * 1.0),
                        (hx - r * 0.85, hy + r * 0.55)])
    L.shape(md, dk(o['glove']))
    L.line(smooth_open([(hx + r * 0.15, hy - r * 0.55), (hx + r * 0.55, hy - r * 0.05), (hx + r * 0.35, hy + r * 0.35)]),
           outline_of(o['glove']), 1.6)
    if not front and o['shield']:
        shield(L, o, hx, hy, b)
    if front and o['lantern']:
        lantern(L, o, hx, hy, b)
    # the shoulder piece, centred on the pivot
    if o['pauldron']:
        pauldron(L, b, o, sx, sy, dk, front)
    extra = {'data-hand': (hx, hy)} if front else {}
    return L, (sx, sy), extra


def held(L, o, kind, hx, hy, b):
    """A companion's own weapon, drawn in the hand and pointing down along the arm at rest."""
    k = b.limb
    if callable(kind):
        # a figure's own held thing, drawn by its generator
        kind(L, o, hx, hy, b)
    elif kind in ('sword', 'rapier', 'dagger'):
        blade = {'sword': 74, 'rapier': 78, 'dagger': 34}[kind] * k
        w = {'sword': 6.5, 'rapier': 3.2, 'dagger': 5}[kind] * k
        mc = o.get('blade', '#D8E2EC')
        L.shape(capsule(hx, hy - 10 * k, 3.6 * k, hx, hy + 10 * k, 3.6 * k), o.get('grip', '#6A4024'), sw=2.5)
        tip = (hx + blade * 0.18, hy + 12 * k + blade)
        L.shape('M%s L%s L%s L%s L%s Z' % (pts((hx - w, hy + 14 * k)), pts((hx + w, hy + 14 * k)),
                                            pts((tip[0] + w * 0.6, tip[1] - w * 2.2)), pts(tip),
                                            pts((tip[0] - w * 0.8, tip[1] - w * 2.0))), mc, style='metal', sw=2.6)
        L.line('M%s L%s' % (pts((hx, hy + 16 * k)), pts((tip[0] - 1, tip[1] - w * 2.4))), '#FFFFFF', 1.5, 0.8)
        gc = o.get('guard_color', '#FFD24A')
        if kind == 'rapier':
            L.shape(ellipse_d(hx, hy + 12 * k, 11 * k, 5 * k), gc, style='metal', sw=2.4)
        else:
            L.shape(capsule(hx - 13 * k, hy + 12 * k, 3.5 * k, hx + 13 * k, hy + 12 * k, 3.5 * k), gc, style='metal', sw=2.4)
        L.shape(circle_d(hx, hy - 12 * k, 4.2 * k), gc, style='metal', sw=2.2)
    elif kind == 'axe':
        hc = o.get('haft', '#7A4A26')
        L.shape(capsule(hx - 1, hy - 12 * k, 4.2 * k, hx + 8 * k, hy + 64 * k, 4.6 * k), hc, sw=2.8)
        ax, ay = hx + 8 * k, hy + 52 * k
        hd = smooth_closed([(ax - 4, ay - 16 * k), (ax + 18 * k, ay - 26 * k), (ax + 30 * k, ay - 6 * k), (ax + 26 * k, ay + 18 * k),
                            (ax + 16 * k, ay + 10 * k), (ax - 4, ay + 8 * k)], 0.55)
        L.shape(hd, o.get('blade', '#AEB8C4'), style='metal', sw=3)
        L.shape(smooth_closed([(ax - 6, ay - 12 * k), (ax - 18 * k, ay - 8 * k), (ax - 22 * k, ay + 2 * k), (ax - 6, ay + 4 * k)], 0.5),
                o.get('blade', '#AEB8C4'), style='metal', sw=3)
        L.shine(ax + 16 * k, ay - 12 * k, 5, 2, -50, 0.8)
    elif kind == 'hammer':
        hc = o.get('haft', '#7A4A26')
        L.shape(capsule(hx, hy - 10 * k, 3.8 * k, hx + 4 * k, hy + 46 * k, 3.8 * k), hc, sw=2.6)
        L.shape(smooth_closed([(hx - 14 * k, hy + 40 * k), (hx + 20 * k, hy + 40 * k), (hx + 21 * k, hy + 58 * k),
                               (hx - 14 * k, hy + 58 * k)], 0.25), o.get('blade', '#6F7683'), style='metal', sw=3)
        L.shine(hx - 6 * k, hy + 44 * k, 6, 1.8, 0, 0.8)
    elif kind == 'spear':
        L.shape(capsule(hx, hy - 60 * k, 3.2 * k, hx + 3 * k, hy + 40 * k, 3.2 * k), o.get('haft', '#A86A3D'), sw=2.4)
        L.shape(poly_d([(hx - 6 * k, hy - 60 * k), (hx, hy - 88 * k), (hx + 6 * k, hy - 60 * k)]), '#D8E2EC', style='metal', sw=2.4)
    elif kind == 'scissors':
        for dx in (-3, 3):
            L.line('M%s L%s' % (pts((hx, hy + 6)), pts((hx + 10 + dx, hy + 30))), '#6F7683', 5)
            L.line('M%s L%s' % (pts((hx, hy + 6)), pts((hx + 10 + dx, hy + 30))), '#D8E2EC', 2.6)
    elif kind == 'bow':
        bc = o.get('bow', '#A86A3D')
        d = smooth_open([(hx + 6, hy - 54 * k), (hx + 22 * k, hy - 26 * k), (hx + 4, hy), (hx + 22 * k, hy + 26 * k), (hx + 6, hy + 54 * k)], 0.9)
        L.line('M%s L%s' % (pts((hx + 6, hy - 54 * k)), pts((hx + 6, hy + 54 * k))), '#F4EEDC', 1.6)
        L.line(d, outline_of(bc), 8.5)
        L.line(d, bc, 4.8)
        L.line(smooth_open([(hx + 9, hy - 46 * k), (hx + 19 * k, hy - 26 * k)]), light_of(bc, 0.4), 1.8, 0.8)
        for y in (-54, 54):
            L.shape(circle_d(hx + 6, hy + y * k, 3.2), '#FFD24A', style='metal', sw=1.8)


def shield(L, o, hx, hy, b):
    k = b.limb
    c = o['shield']
    cx, cy = hx + 16 * k, hy - 6 * k
    d = smooth_closed([(cx - 24 * k, cy - 30 * k), (cx, cy - 36 * k), (cx + 24 * k, cy - 30 * k), (cx + 22 * k, cy + 8 * k),
                       (cx, cy + 38 * k), (cx - 22 * k, cy + 8 * k)], 0.6)
    L.shape(d, c, style='metal', sw=4)
    inner = smooth_closed([(cx - 17 * k, cy - 23 * k), (cx, cy - 28 * k), (cx + 17 * k, cy - 23 * k), (cx + 15 * k, cy + 6 * k),
                           (cx, cy + 28 * k), (cx - 15 * k, cy + 6 * k)], 0.6)
    L.shape(inner, o.get('shield2', '#8A3B1E'), sw=2.2)
    L.shape(poly_d([(cx, cy - 16 * k), (cx + 8 * k, cy - 2 * k), (cx, cy + 14 * k), (cx - 8 * k, cy - 2 * k)]), c, style='metal', sw=2.2)
    L.shine(cx - 12 * k, cy - 24 * k, 6, 2.5, -20, 0.85)


def lantern(L, o, hx, hy, b):
    c = o['lantern']
    lx, ly = hx + 4, hy + 30
    L.line('M%s L%s' % (pts((hx + 2, hy + 4)), pts((lx, ly - 12))), '#3A2A1A', 2.4)
    L.fill(circle_d(lx, ly, 26), '#FFD24A', 0.18)
    L.fill(circle_d(lx, ly, 15), '#FFE98A', 0.3)
    L.shape(smooth_closed([(lx - 8, ly - 10), (lx + 8, ly - 10), (lx + 10, ly + 8), (lx - 10, ly + 8)], 0.4), '#FFE27A', outline='#7A4A10', sw=2.5)
    L.fill(ellipse_d(lx, ly, 4, 6), '#FFFFFF', 0.9)
    L.shape('M%s L%s L%s L%s Z' % (pts((lx - 10, ly - 12)), pts((lx + 10, ly - 12)), pts((lx + 5, ly - 19)), pts((lx - 5, ly - 19))), c, sw=2.2)
    L.shape('M%s L%s L%s L%s Z' % (pts((lx - 11, ly + 8)), pts((lx + 11, ly + 8)), pts((lx + 8, ly + 13)), pts((lx - 8, ly + 13))), c, sw=2.2)
    for x in (-4, 4):
        L.line('M%s L%s' % (pts((lx + x, ly - 10)), pts((lx + x * 1.2, ly + 8))), c, 1.6)


def pauldron(L, b, o, sx, sy, dk, front):
    c = dk(o['pauldron'])
    r = b.arm_r + 5 * b.g ** 0.5
    st = o['pauldron_style']
    if st == 'round':
        d = 'M%s A%s,%s 0 0 1 %s C%s %s %s C%s %s %s Z' % (
            pts((sx - r, sy + 4)), fmt(r), fmt(r * 0.95), pts((sx + r, sy + 4)),
            pts((sx + r, sy + 9)), pts((sx + r * 0.6, sy + 12)), pts((sx, sy + 12)),
            pts((sx - r * 0.6, sy + 12)), pts((sx - r, sy + 9)), pts((sx - r, sy + 4)))
        L.shape(d, c, style='metal')
        L.line('M%s Q%s %s' % (pts((sx - r + 2, sy + 6)), pts((sx, sy + 14)), pts((sx + r - 2, sy + 6))),
               outline_of(c), 1.8)
    elif st == 'layered':
        for k, dy in enumerate((8, 0)):
            rr = r - k * 1.5
            d = 'M%s A%s,%s 0 0 1 %s C%s %s %s Z' % (
                pts((sx - rr, sy + 4 + dy)), fmt(rr), fmt(rr * 0.8), pts((sx + rr, sy + 4 + dy)),
                pts((sx + rr * 0.5, sy + 12 + dy)), pts((sx - rr * 0.5, sy + 12 + dy)), pts((sx - rr, sy + 4 + dy)))
            L.shape(d, c if k else mix(c, '#000000', 0.1), style='metal', sw=3)
    elif st == 'pad':
        d = smooth_closed([(sx - r, sy + 6), (sx - r * 0.6, sy - r * 0.75), (sx + r * 0.6, sy - r * 0.75),
                           (sx + r, sy + 6), (sx, sy + 11)], 0.8)
        L.shape(d, c)
        L.line('M%s Q%s %s' % (pts((sx - r + 4, sy + 2)), pts((sx, sy + 7)), pts((sx + r - 4, sy + 2))),
               outline_of(c), 1.6)
    elif st == 'fur':
        ptsl = []
        n = 9
        for i in range(n + 1):
            a = math.pi + math.pi * i / n
            rr = r + (3 if i % 2 else -1)
            ptsl.append((sx + rr * math.cos(a), sy + 3 + rr * 0.9 * math.sin(a)))
        ptsl += [(sx + r * 0.9, sy + 10), (sx + r * 0.3, sy + 13), (sx - r * 0.3, sy + 11), (sx - r * 0.9, sy + 12)]
        L.shape(smooth_closed(ptsl, 0.7), c)
    elif st == 'wing':
        d = ('M%s C%s %s %s C%s %s %s L%s L%s L%s Z' % (
            pts((sx - r, sy + 6)), pts((sx - r, sy - r)), pts((sx + r * 0.6, sy - r * 1.1)), pts((sx + r * 1.3, sy - r * 0.6)),
            pts((sx + r * 1.1, sy)), pts((sx + r, sy + 6)), pts((sx + r * 0.7, sy + 10)),
            pts((sx + r * 0.2, sy + 7)), pts((sx - r * 0.3, sy + 12)), pts((sx - r * 0.7, sy + 8))))
        L.shape(d, c, style='metal')
    if st in ('round', 'layered', 'wing'):
        L.shine(sx - r * 0.45, sy - r * 0.45, r * 0.3, r * 0.14, -35, 0.8)
    if o['spikes']:
        sc = dk(o['spikes'] if isinstance(o['spikes'], str) else '#D8DEE6')
        for a in (-150, -90, -30):
            t = math.radians(a)
            bx, by = sx + (r - 2) * math.cos(t), sy + 4 + (r - 2) * math.sin(t)
            tx, ty = sx + (r + 11) * math.cos(t), sy + 4 + (r + 11) * math.sin(t)
            nx, ny = -math.sin(t) * 4.5, math.cos(t) * 4.5
            L.shape(poly_d([(bx + nx, by + ny), (tx, ty), (bx - nx, by - ny)]), sc, style='metal', sw=2.5)
    gem = o.get('pauldron_gem')
    if gem:
        L.shape(circle_d(sx, sy + 2, 3.6), gem, sw=2)
        L.shine(sx - 1.2, sy + 0.8, 1.2, 0.8, 0, 0.9)


def body(b, o):
    L = Layer('bo')
    hx, hy = b.hip
    nx, ny = b.neck
    t = b.torso_top
    h = b.half
    hem = b.hem_y + o['hem_len']
    # the neck, under the head
    L.shape(capsule(nx, ny - 12, 7.5 * b.g ** 0.5, nx, t + 8, 8 * b.g ** 0.5), shadow_of(o['skin'], 0.15), sw=3)
    # robe or long skirt under the tunic
    if o['skirt']:
        sl = o['skirt_len']
        sd = smooth_closed([(hx - h - 1, hy - 8), (hx + h + 3, hy - 8), (hx + h + 10, hy + 22 + sl), (hx + 2, hy + 26 + sl),
                            (hx - h - 8, hy + 22 + sl)], 0.5)
        L.shape(sd, o['skirt'], style='vert')
        for k in (-1, 0, 1):
            L.line('M%s Q%s %s' % (pts((hx + k * 12, hy)), pts((hx + k * 14, hy + 12 + sl / 2)), pts((hx + k * 16, hy + 22 + sl))),
                   outline_of(o['skirt']), 1.6, 0.6)
    if o['pack']:
        pc = o['pack']
        pk = smooth_closed([(hx - h * 0.7, t + 4), (hx - h * 1.6, t + 2), (hx - h * 2.0, t + 30), (hx - h * 1.9, hy - 2),
                            (hx - h * 0.8, hy)], 0.7)
        L.shape(pk, pc)
        L.shape(smooth_closed([(hx - h * 1.9, t + 30), (hx - h * 1.3, t + 24), (hx - h * 1.2, t + 52), (hx - h * 1.95, t + 56)], 0.6),
                shadow_of(pc, 0.1), sw=2.6)
        L.shape(ellipse_d(hx - h * 1.5, t - 4, h * 0.7, 9), o.get('pack2', '#7A5A8A'), sw=3)
        L.line('M%s L%s' % (pts((hx - h * 1.5, t + 14)), pts((hx - h * 1.55, hy - 4))), outline_of(pc), 1.6, 0.7)
    top = o['top']
    # torso: shoulders, chest forward, waist, a hem that covers the leg tops
    tp = [(hx - h * 0.95, t + 14), (hx - h * 0.55, t + 3), (nx, t), (hx + h * 0.6, t + 2), (hx + h * 1.0, t + 13),
          (hx + h * 1.12, t + 32), (hx + h * 1.0, hy - 22), (hx + h * 1.1, hy - 4), (hx + h * 1.25, hem - 2),
          (hx + h * 0.3, hem + 2), (hx - h * 0.9, hem - 1), (hx - h * 1.08, hy - 4), (hx - h * 1.02, hy - 22),
          (hx - h * 1.06, t + 34)]
    if o['top_style'] == 'robe':
        tp[8] = (hx + h * 1.45, hem - 2)
        tp[9] = (hx + h * 0.2, hem + 3)
        tp[10] = (hx - h * 1.2, hem - 1)
    torso_d = smooth_closed(tp, 0.85)
    L.shape(torso_d, top)
    trim = o['trim']
    if trim:
        L.clipped(torso_d, lambda C: C.fill(
            smooth_closed([(hx - h * 2, hem - 7), (hx + h * 2, hem - 9), (hx + h * 2, hem + 8), (hx - h * 2, hem + 8)], 0.3),
            trim))
        L.shape(torso_d, 'none', stroke=True, outline=outline_of(top))
    # chest plate over the tunic
    if o['plate']:
        pc = o['plate']
        pd = smooth_closed([(hx - h * 0.92, t + 12), (nx, t + 3), (hx + h * 0.95, t + 11), (hx + h * 1.13, t + 32),
                            (hx + h * 1.0, hy - 12), (hx + h * 0.2, hy - 6), (hx - h * 1.0, hy - 10),
                            (hx - h * 1.06, t + 32)], 0.85)
        L.shape(pd, pc, style='metal')
        pc2 = o['plate2'] or light_of(pc, 0.2)
        L.line(smooth_open([(hx - h * 0.3, t + 8), (hx + h * 0.25, t + 24), (hx + h * 0.5, hy - 14)]), outline_of(pc), 1.8, 0.7)
        L.line(smooth_open([(hx - h * 0.95, hy - 28), (hx, hy - 24), (hx + h * 1.05, hy - 30)]), outline_of(pc), 1.8, 0.7)
        L.shine(hx + h * 0.45, t + 20, 6, 3, -30, 0.75)
        L.shine(hx + h * 0.2, t + 27, 2, 1.5, 0, 0.6)
    if o['apron']:
        ad = smooth_closed([(hx + h * 0.1, t + 16), (hx + h * 0.9, t + 14), (hx + h * 1.15, hem + 4), (hx + h * 0.1, hem + 6)], 0.4)
        L.shape(ad, o['apron'], sw=3)
    # collar
    col = o['collar']
    c2 = o['top2']
    if col == 'v':
        L.shape('M%s L%s L%s Q%s %s Z' % (pts((nx - 10, t + 1)), pts((nx + 13, t - 1)), pts((nx + 12, t + 16)),
                                          pts((nx + 4, t + 12)), pts((nx - 10, t + 1))), c2, sw=2.5)
    elif col == 'high':
        L.shape(smooth_closed([(nx - 14, t - 2), (nx + 14, t - 4), (nx + 16, t + 8), (nx - 14, t + 10)], 0.6), c2, sw=3)
    elif col == 'fur':
        fp = []
        for i in range(13):
            a = math.pi * (1.05 + 0.9 * i / 12)
            rr = 25 * b.g + (4 if i % 2 else 0)
            fp.append((nx + 2 + rr * math.cos(a) * -1, t + 6 + 8 * math.sin(a) * -1 + (3 if i % 2 else 0)))
        fd = smooth_closed([(nx - 26 * b.g, t + 2), (nx - 16, t - 6), (nx + 4, t - 8), (nx + 22 * b.g, t - 4), (nx + 28 * b.g, t + 6),
                            (nx + 18 * b.g, t + 15), (nx + 4, t + 12), (nx - 10, t + 16), (nx - 24 * b.g, t + 12)], 0.9)
        L.shape(fd, c2)
        for i in range(6):
            x = nx - 20 * b.g + i * 8 * b.g
            L.line('M%s q2,5 -1,9' % pts((x, t + 2)), outline_of(c2), 1.5, 0.7)
    elif col == 'shirt':
        # suit: white shirt, tie
        L.shape('M%s L%s L%s Z' % (pts((nx - 6, t + 1)), pts((nx + 15, t - 1)), pts((nx + 16, t + 26))), c2, sw=2.5)
        L.shape(poly_d([(nx + 9, t + 2), (nx + 14, t + 3), (nx + 16, t + 20), (nx + 12, t + 26), (nx + 9, t + 20)]),
                o.get('tie', '#D8343C'), sw=2)
        L.line('M%s L%s L%s' % (pts((nx - 8, t + 1)), pts((nx + 12, t + 30)), pts((nx + 18, t + 2))), outline_of(top), 2)
    elif col == 'round':
        L.shape(smooth_closed([(nx - 13, t), (nx, t - 5), (nx + 14, t - 2), (nx + 14, t + 6), (nx, t + 7), (nx - 13, t + 6)], 0.7),
                c2, sw=2.5)
    # sash across the chest
    if o['sash']:
        sd = 'M%s L%s L%s L%s Z' % (pts((hx - h * 0.9, t + 8)), pts((hx - h * 0.5, t + 4)), pts((hx + h * 1.1, hy - 16)),
                                   pts((hx + h * 0.9, hy - 6)))
        L.clipped(torso_d, lambda C: C.shape(sd, o['sash'], sw=2.5))
    if o['emblem']:
        ex, ey = hx + h * 0.45, t + 30
        em = o['emblem']
        kind = o.get('emblem_kind', 'diamond')
        if kind == 'diamond':
            L.shape(poly_d([(ex, ey - 8), (ex + 6, ey), (ex, ey + 8), (ex - 6, ey)]), em, sw=2)
        elif kind == 'sun':
            ray = []
            for i in range(16):
                a = math.pi * 2 * i / 16
                rr = 9 if i % 2 == 0 else 5
                ray.append((ex + rr * math.cos(a), ey + rr * math.sin(a)))
            L.shape(poly_d(ray), em, sw=2, style='metal')
        elif kind == 'buttons':
            for k in range(3):
                L.shape(circle_d(hx + h * 0.85, t + 18 + k * 11, 2.6), em, sw=1.5)
        elif kind == 'heart':
            L.shape('M%s C%s %s %s C%s %s %s Z' % (pts((ex, ey + 7)), pts((ex - 10, ey)), pts((ex - 5, ey - 9)), pts((ex, ey - 4)),
                                                   pts((ex + 5, ey - 9)), pts((ex + 10, ey)), pts((ex, ey + 7))), em, sw=2)
        L.shine(ex - 2, ey - 3, 1.8, 1.2, 0, 0.9)
    # belt
    if o['belt']:
        by = hy - 8
        bd = smooth_closed([(hx - h * 1.08, by - 5), (hx + h * 1.1, by - 6), (hx + h * 1.14, by + 5), (hx - h * 1.1, by + 6)], 0.4)
        L.clipped(torso_d, lambda C: C.shape(bd, o['belt'], sw=2.5))
        if o['buckle']:
            bx = hx + h * 0.6
            L.shape('M%s h11 v11 h-11 Z' % pts((bx - 5.5, by - 5.5)), o['buckle'], sw=2.2, style='metal')
            L.fill('M%s h5 v5 h-5 Z' % pts((bx - 2.5, by - 2.5)), shadow_of(o['belt'], 0.1))
        if o['bag']:
            L.shape(smooth_closed([(hx - h * 0.9, by), (hx - h * 0.3, by - 1), (hx - h * 0.25, by + 14), (hx - h * 0.95, by + 13)], 0.5),
                    o['bag'], sw=3)
    if o['strips']:
        sc = o['strips']
        for k in range(5):
            x = hx - h * 0.95 + k * h * 0.5
            L.shape(capsule(x, hy - 4, 5.2, x + 1.5 * (k - 2), hem + 6, 5.2), sc if k % 2 else shadow_of(sc, 0.08), sw=2.4)
    if o['muscles']:
        L.line(smooth_open([(hx + h * 0.1, t + 26), (hx + h * 0.55, t + 32), (hx + h * 1.0, t + 28)]), shadow_of(top, 0.3), 1.8)
        L.line(smooth_open([(hx + h * 0.5, hy - 30), (hx + h * 0.55, hy - 20)]), shadow_of(top, 0.3), 1.6)
    if o['scarf']:
        sc = o['scarf']
        L.shape(smooth_closed([(nx - 16, t - 4), (nx, t - 9), (nx + 18, t - 5), (nx + 19, t + 6), (nx, t + 9), (nx - 17, t + 6)], 0.8), sc)
        L.shape(smooth_closed([(nx - 14, t + 2), (nx - 6, t + 4), (nx - 12, t + 30), (nx - 24, t + 26)], 0.6), sc)
    if o['quiver']:
        qc = o['quiver']
        L.shape('M%s L%s L%s L%s Z' % (pts((hx - h * 1.0, t + 4)), pts((hx - h * 0.55, t + 2)), pts((hx + h * 0.9, hy - 6)),
                                        pts((hx + h * 0.7, hy))), mix(qc, '#000000', 0.2), sw=2.5)
    if o.get('body_extra'):
        o['body_extra'](L, b, o)
    return L, b.hip


def part_cape(b, o):
    L = Layer('cp')
    nx, ny = b.neck
    t = b.torso_top
    h = b.half
    hem = b.oy - 18
    c = o['cape']
    w = max(h, 24)
    d = smooth_closed([(nx - w * 0.4, t - 3), (nx + w * 0.55, t), (nx + w * 0.1, t + 34), (nx - w * 0.6, hem - 40),
                       (nx - w * 0.9, hem), (nx - w * 1.5, hem - 5), (nx - w * 2.1, hem + 1), (nx - w * 2.2, hem - 30),
                       (nx - w * 1.6, t + 40), (nx - w * 1.05, t + 10)], 0.8)
    L.shape(d, c, style='vert')
    if o['cape2']:
        L.clipped(d, lambda C: C.fill(smooth_closed([(nx - h * 0.2, t + 8), (nx + h * 0.4, t + 10), (nx - h * 1.0, hem + 4),
                                                      (nx - h * 1.4, hem + 4)], 0.5), o['cape2'], 0.9))
        L.shape(d, 'none', outline=outline_of(c))
    for k in range(3):
        L.line(smooth_open([(nx - h * (0.5 + 0.25 * k), t + 20), (nx - h * (0.8 + 0.3 * k), hem - 36), (nx - h * (1.0 + 0.28 * k), hem - 4)]),
               outline_of(c), 1.6, 0.5)
    if o.get('cape_ragged'):
        pass
    return L, (nx, t + 2)


def part_tail(b, o):
    L = Layer('tl')
    hx, hy = b.hip
    rx, ry = hx - b.half * 0.95, hy - 4
    kind = o['tail']
    if kind == 'devil':
        c = o.get('tail_color', '#6A1020')
        d = smooth_open([(rx, ry), (rx - 18, ry + 10), (rx - 30, ry + 4), (rx - 34, ry - 14)])
        L.line(d, outline_of(c), 9)
        L.line(d, c, 5)
        tx, ty = rx - 34, ry - 14
        L.shape(poly_d([(tx - 7, ty + 4), (tx - 1, ty - 12), (tx + 7, ty + 2), (tx, ty)]), c, sw=2.5)
    elif kind == 'dragon':
        c = o.get('tail_color', '#C41E3A')
        d = smooth_closed([(rx + 4, ry - 8), (rx - 20, ry + 6), (rx - 44, ry + 24), (rx - 52, ry + 30), (rx - 34, ry + 16),
                           (rx - 10, ry + 12), (rx + 4, ry + 8)], 0.8)
        L.shape(d, c)
        for k in range(3):
            x = rx - 12 - k * 12
            L.shape(poly_d([(x, ry + 2 + k * 5), (x - 4, ry - 6 + k * 6), (x - 8, ry + 5 + k * 6)]), '#FFB347', sw=2)
    elif kind == 'puff':
        L.shape(smooth_closed([(rx - 4, ry - 8), (rx + 4, ry - 10), (rx + 8, ry), (rx + 2, ry + 8), (rx - 9, ry + 7), (rx - 12, ry - 2)]),
                '#FFFFFF', outline='#C9A7B8')
    return L, (rx, ry)
