#!/usr/bin/env python3
"""Writes the dialog portraits portrait_<speaker> (160 x 160 canvas units) into data/art/ui/.

Run by hand after changing a look: `python3 tools/art/portraits.py` (from the repository root).

Each portrait is the speaker's own figure (the same builds and outfits as their rigs, so they match), framed as a
bust in the round medallion of the portrait faces: dark wood, a gold trim, the speaker's colour behind.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Layer, circle_d, ellipse_d, fmt, light_of, mix, outline_of, poly_d, pts, shadow_of, smooth_closed  # noqa: E402
from person import Build, outfit  # noqa: E402
import head as hd  # noqa: E402
import figures  # noqa: E402
import cast  # noqa: E402
import villains as vl  # noqa: E402
import pets  # noqa: E402
import pet_ui  # noqa: E402
import rigkit as rk  # noqa: E402

S = 160
WRITER = 'portraits.py'
BUST = ('cape', 'wing_back', 'back_arm', 'body', 'wing_front', 'head', 'front_arm', 'aura')


def person_bust(b, o, k=1.0, parts=None, zoom=1.0, dx=0.0, dy=0.0):
    """(layer, transform): the figure's upper body, the head a little above the middle of the frame."""
    parts = figures.parts_of(b, o) if parts is None else parts
    L = Layer('pb')
    for name, P, pivot, extra in parts:
        if name in BUST:
            L.group(P)
    hx, hy = b.head_c
    hr = 54 * b.head_s * k
    s = 46.0 / hr * zoom
    cx, cy = hx * k + dx, hy * k + hr * 0.32 + dy
    return L, pet_ui.fit(cx, cy, s, S)


def scaled_parts(b, o, wings=None, aura=None, k=vl.SCALE):
    W, H, origin, parts = vl.scaled(b.W, b.H, (b.ox, b.oy), vl.person_parts(b, outfit(**o), wings, aura), k)
    return parts


def hero_look(skin):
    for name, face, colour, look in cast.HERO_ARMORS:
        if name == skin:
            kw = dict(cast.HERO_BASE)
            kw.update(look)
            return outfit(**kw)


def others(rig, skin):
    for r, s, b, o, face in cast.others():
        if r == rig and s == skin:
            return b, o


def creature(parts, cx, cy, s, skip=('shadow',)):
    return pet_ui.bust(parts, skip), pet_ui.fit(cx, cy, s, S)


def unknown_bust():
    """A stranger in shadow: a hooded silhouette with two pale eyes."""
    L = Layer('uk')
    L.shape(smooth_closed([(20, 170), (30, 120), (58, 104), (102, 104), (130, 120), (140, 170)], 0.6), '#2A2A30', sw=3.5)
    L.shape(smooth_closed([(44, 110), (40, 70), (56, 38), (84, 30), (110, 42), (122, 72), (118, 108), (80, 118)], 0.8), '#34343C', sw=3.5)
    L.fill(smooth_closed([(56, 68), (70, 52), (96, 50), (112, 66), (110, 96), (84, 104), (58, 98)], 0.8), '#121216')
    for x in (76, 98):
        rk.glow(L, x, 78, 12, 8, '#CFE8FF', 0.6)
        L.fill(ellipse_d(x, 78, 6, 3.2), '#E8F4FF')
    L.line('M%s Q%s %s' % (pts((52, 46)), pts((70, 34)), pts((92, 34))), light_of('#34343C', 0.4), 3, 0.6)
    return L, ''


def demon_bust():
    """A lesser demon of the dark army: crimson skin, horns, burning eyes, fangs."""
    b = Build(280, girth=1.2)
    o = outfit(skin='#B0304A', hair='#2A0A14', hair_style='spiky', eye='#FFD24A', brow='#3A0A14', ears='pointed', tusks=True,
               head=hd.hg_devil, top='#3A1020', top2='#1E0810', collar='fur', pauldron='#4A1A2A', pauldron_style='layered',
               spikes='#E8D8C8', mouth='flat')
    return person_bust(b, o)


def rows():
    """(speaker key, background colour, (layer, transform))."""
    hero = hero_look('mdefault')
    out = [
        ('player', '#3A7BD5', person_bust(cast.HERO, hero)),
        ('king_boss', '#4A0010', person_bust(vl.CHAOS_B, outfit(**vl.CHAOS), vl.SCALE, scaled_parts(vl.CHAOS_B, vl.CHAOS), zoom=0.82, dy=-14)),
        ('aron', '#708090', person_bust(cast.ARON, outfit(**cast.ARON_LOOK))),
        ('duncan', '#B8860B', person_bust(cast.DUNCAN, outfit(**cast.DUNCAN_LOOK))),
        ('people', '#A0522D', person_bust(*others('npc_people', 'extra_1'))),
        ('elisha', '#8A2BE2', person_bust(cast.ELISHA, outfit(**cast.ELISHA_LOOK))),
        ('robin', '#2E8B57', person_bust(cast.ROBIN, outfit(**cast.ROBIN_LOOK), zoom=0.92)),
        ('soldier', '#4682B4', person_bust(*others('npc_soldier', 'default'))),
        ('blacksmith', '#8B4513', person_bust(*others('npc_blacksmith', 'blacksmith_1'))),
        ('pudy', '#FF9EC4', creature(pets.pudy_parts(False), 125, 128, 1.05)),
        ('nero', '#4B4BC8', creature(pets.nero_parts(False), 148, 110, 1.05)),
        ('pet_3', '#D03030', creature(pets.dragon_parts(), 160, 104, 0.95)),
        ('dark', '#3B2A5A', person_bust(cast.MERCHANT, outfit(**cast.MERCHANT_LOOK))),
        ('kundu', '#556B2F', person_bust(cast.KUNDU, outfit(**cast.KUNDU_LOOK))),
        ('orc', '#4E6B2A', person_bust(vl.ORC_B, outfit(**vl.ORC))),
        ('lilith', '#B0306A', person_bust(vl.LILITH_B, outfit(**vl.LILITH), vl.SCALE, scaled_parts(vl.LILITH_B, vl.LILITH, 'lilith'), zoom=0.86)),
        ('mammon', '#C8A000', person_bust(vl.MAMMON_B, outfit(**vl.MAMMON), vl.SCALE, scaled_parts(vl.MAMMON_B, vl.MAMMON), zoom=0.84, dy=-10)),
        ('ares', '#8B0000', person_bust(vl.ARES_B, outfit(**vl.ARES), vl.SCALE, scaled_parts(vl.ARES_B, vl.ARES), zoom=0.84, dy=-8)),
        ('ares_people', '#7A2020', person_bust(vl.ARES_MAN_B, outfit(**vl.ARES_MAN))),
        ('rion', '#B0703A', person_bust(*others('npc_blacksmith', 'blacksmith_2'))),
        ('wolf', '#5A4A6A', creature(vl.wolf_parts(prefix='pw'), 394, 136, 0.78)),
        ('ent', '#3C6E28', creature(vl.ent_parts(vl.ENT_B, outfit(**vl.ENT)), vl.ENT_B.head_c[0], vl.ENT_B.head_c[1] + 4, 0.62)),
        ('unknown', '#606060', unknown_bust()),
        ('demon', '#300020', demon_bust()),
    ]
    return out


def main():
    n = 0
    for key, bg, (L, tr) in rows():
        M = pet_ui.medallion(S, bg, L, tr, 'pt' + key.replace('_', ''))
        text = pet_ui.ui_svg(S, M, 'Dialog portrait of the speaker "%s".' % key).replace('tools/art/pets.py', 'tools/art/' + WRITER)
        rk.write(os.path.join(rk.ART, 'ui', 'portrait_%s.svg' % ('unknown' if key == 'unknown' else key)), text)
        n += 1
    print('wrote %d pictures' % n)


if __name__ == '__main__':
    main()
