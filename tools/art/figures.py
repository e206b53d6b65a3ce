#!/usr/bin/env python3
"""Writes the people of Quillmoor: the hero's 21 armor skins and faces, the companions and the villagers.

Run by hand after changing a look: `python3 tools/art/figures.py` (from the repository root). Every skin of a rig
is composed from one shared body (person.Build) and an outfit (colours, headgear, shoulder pieces), so all skins
of a rig pose alike and stay consistent.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Layer, circle_d, ellipse_d, fmt, light_of, mix, outline_of, shadow_of  # noqa: E402
import person  # noqa: E402
from person import Build, outfit  # noqa: E402
from head import head_picture, worn_picture  # noqa: E402
from cast import RIG_UNITS, hero_skins, others  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'data', 'art')


def head_part(b, o):
    L = Layer('hd')
    inner = head_picture(o, 'hd')
    cx, cy = b.head_c
    L.group(inner, 'translate(%s %s) scale(%s)' % (fmt(cx), fmt(cy), fmt(b.head_s)))
    return L, b.neck


def worn_part(b, o):
    """(name, layer, pivot) of headgear worn as a part of its own, riding the head; None without one."""
    worn = worn_picture(o, 'hw')
    if worn is None:
        return None
    name, inner = worn
    L = Layer('hw')
    cx, cy = b.head_c
    L.group(inner, 'translate(%s %s) scale(%s)' % (fmt(cx), fmt(cy), fmt(b.head_s)))
    return name, L, b.neck


def parts_of(b, o):
    """(name, layer, pivot, extra attributes) in drawing order."""
    out = []
    L, p = person.part_shadow(b, o)
    out.append(('shadow', L, p, {}))
    if o['cape']:
        L, p = person.part_cape(b, o)
        out.append(('cape', L, p, {'data-parent': 'body'}))
    L, p, x = person.arm(b, o, False)
    out.append(('back_arm', L, p, x))
    L, p = person.leg(b, o, False)
    out.append(('back_leg', L, p, {}))
    L, p = person.leg(b, o, True)
    out.append(('front_leg', L, p, {}))
    if o['tail']:
        L, p = person.part_tail(b, o)
        out.append(('tail', L, p, {}))
    L, p = person.body(b, o)
    out.append(('body', L, p, {}))
    L, p = head_part(b, o)
    out.append(('head', L, p, {}))
    worn = worn_part(b, o)
    if worn is not None:
        name, L, p = worn
        out.append((name, L, p, {'data-parent': 'head'}))
    L, p, x = person.arm(b, o, True)
    out.append(('front_arm', L, p, x))
    return out


def attr_pt(p):
    return '%s %s' % (fmt(p[0]), fmt(p[1]))


def figure_svg(b, o, units=175):
    rows = []
    for name, L, pivot, extra in parts_of(b, o):
        a = ' data-part="%s" data-pivot="%s"' % (name, attr_pt(pivot))
        for k, v in extra.items():
            a += ' %s="%s"' % (k, attr_pt(v) if isinstance(v, tuple) else v)
        rows.append(L.xml(a))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s" data-units="%s" '
            'data-origin="%s">\n%s\n</svg>\n' % (fmt(b.W), fmt(b.H), fmt(b.W), fmt(b.H), fmt(units), attr_pt((b.ox, b.oy)),
                                                '\n'.join(rows)))


def face_svg(b, o, bg):
    """A portrait icon: the head and shoulders on a round framed medallion, 140x140 canvas units."""
    S = 140
    L = Layer('pf')
    L.defs.append('<radialGradient id="pf-bg" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="%s"/>'
                  '<stop offset="1" stop-color="%s"/></radialGradient>' % (light_of(bg, 0.45), shadow_of(bg, 0.25)))
    L.defs.append('<clipPath id="pf-clip"><path d="%s"/></clipPath>' % circle_d(70, 70, 58))
    L.fill(circle_d(70, 70, 66), '#5A3A22')
    L.fill(circle_d(70, 70, 58), 'url(#pf-bg)')
    bust = Layer('pfb')
    for name, P, pivot, extra in parts_of(b, o):
        if name in ('body', 'head', 'back_arm', 'front_arm', 'cape'):
            bust.group(P)
    # frame the head: its centre a little above the middle
    hx, hy = b.head_c
    s = 0.7 / b.head_s
    t = 'translate(%s %s) scale(%s) translate(%s %s)' % (fmt(70), fmt(64), fmt(s), fmt(-hx - 2), fmt(-hy + 4))
    L.defs.extend(bust.defs)
    L.add('<g clip-path="url(#pf-clip)"><g transform="%s">%s</g></g>' % (t, ''.join(bust.items)))
    # the gold trim of the frame, with a glint
    L.add('<path d="%s" fill="none" stroke="#E8B64C" stroke-width="5"/>' % circle_d(70, 70, 60.5))
    L.add('<path d="%s" fill="none" stroke="#3A2414" stroke-width="3"/>' % circle_d(70, 70, 67.5))
    L.add('<path d="%s" fill="none" stroke="#8A5A2A" stroke-width="1.5"/>' % circle_d(70, 70, 57.5))
    L.add('<path d="M22,46 A52,52 0 0 1 54,15" fill="none" stroke="#FFF4B0" stroke-width="2.2" stroke-linecap="round" opacity="0.9"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (S, S, S, S, L.xml()))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def main():
    n = 0
    for rig, skin, b, o, face in hero_skins() + others():
        write(os.path.join(ART, 'characters', rig, skin + '.svg'), figure_svg(b, o, RIG_UNITS.get(rig, 175)))
        n += 1
        if face is not None:
            idx, bg = face
            write(os.path.join(ART, 'ui', 'player_face_%d.svg' % idx), face_svg(b, o, bg))
            n += 1
    print('wrote %d pictures' % n)


if __name__ == '__main__':
    main()
