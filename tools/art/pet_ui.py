"""The pets' interface pictures: icons pet_1..pet_4 (120 x 120) and the two skill buttons' looks.

Called by pets.py. The skill buttons are round buttons of the interface kit (tools/art/ui/parts.py) carrying the
pet: `_ready` is the button to press, `_cool` the same button dimmed while the skill recharges, `_up_*` the
upgraded pet's button with a gold rim; `_top_cool` (a dark veil) and `_top_ready` (a glowing ring) are drawn
over the button, 160 units across.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, 'ui'))

import kit  # noqa: E402
import parts as ui_parts  # noqa: E402
from svgkit import Layer, circle_d, fmt, light_of, shadow_of  # noqa: E402
import rigkit as rk  # noqa: E402

WRITER = 'pets.py'


def bust(parts, skip=('shadow',)):
    """The figure's parts (but its shadow) as one layer in the figure's coordinates."""
    L = Layer('b')
    for name, P, pivot, extra in parts:
        if name not in skip:
            L.group(P)
    return L


def medallion(S, bg, inner, transform, prefix):
    """A round framed medallion S units across (the frame style of the portrait faces) around a picture."""
    k = S / 140.0
    c = S / 2
    L = Layer(prefix)
    L.defs.append('<radialGradient id="%s-bg" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="%s"/>'
                  '<stop offset="1" stop-color="%s"/></radialGradient>' % (prefix, light_of(bg, 0.45), shadow_of(bg, 0.25)))
    L.defs.append('<clipPath id="%s-clip"><path d="%s"/></clipPath>' % (prefix, circle_d(c, c, 58 * k)))
    L.fill(circle_d(c, c, 66 * k), '#5A3A22')
    L.fill(circle_d(c, c, 58 * k), 'url(#%s-bg)' % prefix)
    L.defs.extend(inner.defs)
    L.add('<g clip-path="url(#%s-clip)"><g transform="%s">%s</g></g>' % (prefix, transform, ''.join(inner.items)))
    L.add('<path d="%s" fill="none" stroke="#E8B64C" stroke-width="%s"/>' % (circle_d(c, c, 60.5 * k), fmt(5 * k)))
    L.add('<path d="%s" fill="none" stroke="#3A2414" stroke-width="%s"/>' % (circle_d(c, c, 67.5 * k), fmt(3 * k)))
    L.add('<path d="%s" fill="none" stroke="#8A5A2A" stroke-width="%s"/>' % (circle_d(c, c, 57.5 * k), fmt(1.5 * k)))
    L.add('<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#FFF4B0" stroke-width="%s" stroke-linecap="round" opacity="0.9"/>' % (
        fmt(c - 48 * k), fmt(c - 24 * k), fmt(52 * k), fmt(52 * k), fmt(c - 16 * k), fmt(c - 55 * k), fmt(2.2 * k)))
    return L


def ui_svg(S, L, comment, w=None, h=None):
    w = S if w is None else w
    h = S if h is None else h
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            '<!-- Written by tools/art/%s: change the generator, then run it. -->\n<!-- %s -->\n%s\n</svg>\n'
            % (fmt(w), fmt(h), fmt(w), fmt(h), WRITER, comment, L.xml()))


def fit(cx, cy, scale, S):
    """A transform that puts figure point (cx, cy) at the picture's centre, scaled."""
    return 'translate(%s %s) scale(%s) translate(%s %s)' % (fmt(S / 2), fmt(S / 2), fmt(scale), fmt(-cx), fmt(-cy))


def icons(out):
    import pets
    rows = [
        (1, pets.pudy_parts(False), '#FF9EC4', (125, 132), 0.78, 'Pudy, the healing pet.'),
        (2, pets.nero_parts(False), '#6A6AD8', (118, 118), 0.62, 'Nero, the lightning cat.'),
        (3, pets.dragon_parts(), '#F06A5A', (140, 120), 0.52, 'The little red dragon.'),
        (4, pets.sin_parts(), '#8A5AB8', (150, 118), 0.56, 'Sin, the dark spirit.'),
    ]
    for n, parts, bg, (cx, cy), s, comment in rows:
        L = medallion(120, bg, bust(parts), fit(cx, cy, s, 120), 'pi%d' % n)
        out['pet_%d' % n] = ui_svg(120, L, 'Pet icon: ' + comment)


# ---------------------------------------------------------------- skill buttons

class _Doc(kit.Doc):
    def text(self):
        t = super().text()
        return t.replace('<!-- Written by tools/art/ui/make_ui.py: change the generator, then run it. -->',
                         '<!-- Written by tools/art/%s: change the generator, then run it. -->' % WRITER)


def skill_button(name, base, figure, fig_at, fig_scale, badge, up, dim, comment):
    d = _Doc(name, 150, 150, comment=comment)
    f = ui_parts.button_body(d, 0, 0, 150, 150, kit.grey(base) if dim else base, shape='circle')
    # the pet, clipped to the face
    inner = bust(figure)
    clip = d.clip('face', '<circle cx="%s" cy="%s" r="%s"/>' % (kit.n(f.cx), kit.n(f.cy - 2), kit.n(f.w / 2 - 4)))
    d.defs.extend(inner.defs)
    cx, cy = fig_at
    d.add('<g clip-path="%s"><g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g></g>' % (
        clip, kit.n(f.cx), kit.n(f.cy + 4), kit.n(fig_scale), kit.n(-cx), kit.n(-cy), ''.join(inner.items)))
    # the badge: a white symbol in the lower right, as on the kit's pet buttons
    if badge == 'plus':
        d.add('<circle cx="118" cy="112" r="17" fill="%s" stroke="%s" stroke-width="3"/>' % ('#FF4F8A' if not dim else '#8A8090', kit.outline_of('#FF4F8A')))
        d.add('<path d="M118 102v20M108 112h20" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
    else:
        d.add('<circle cx="118" cy="112" r="17" fill="%s" stroke="%s" stroke-width="3"/>' % ('#FFC83A' if not dim else '#8A8090', kit.outline_of('#D99A1E')))
        d.add('<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (rk.bolt_d(118, 112, 22), kit.outline_of('#D99A1E')))
    if up:
        d.add('<circle cx="75" cy="72" r="68.5" fill="none" stroke="#B8861E" stroke-width="6"/>')
        d.add('<circle cx="75" cy="72" r="68.5" fill="none" stroke="#FFD24A" stroke-width="3.2"/>')
        d.add('<path d="M22 44A62 62 0 0 1 60 10" fill="none" stroke="#FFF4B0" stroke-width="2.2" stroke-linecap="round"/>')
    if dim:
        d.add('<circle cx="75" cy="72" r="70" fill="#1E1A2E" opacity="0.42"/>')
    return d.text()


def buttons(out):
    import pets
    pudy0, pudy1 = pets.pudy_parts(False), pets.pudy_parts(True)
    nero0, nero1 = pets.nero_parts(False), pets.nero_parts(True)
    looks = {
        'heal': ('#F46AA8', '#FF1493', (pudy0, (125, 138), 0.86), (pudy1, (120, 120), 0.7), 'plus', 'Pudy heals'),
        'magic': ('#5E55C8', '#483DFF', (nero0, (136, 112), 0.66), (nero1, (136, 108), 0.62), 'bolt', 'Nero strikes'),
    }
    for key, (base, upc, (f0, at0, s0), (f1, at1, s1), badge, what) in looks.items():
        stem = 'pet_' + key
        out[stem + '_ready'] = skill_button(stem + '_ready', base, f0, at0, s0, badge, False, False, what + ': ready.')
        out[stem + '_cool'] = skill_button(stem + '_cool', base, f0, at0, s0, badge, False, True, what + ': recharging, dimmed.')
        out[stem + '_up_ready'] = skill_button(stem + '_up_ready', upc, f1, at1, s1, badge, True, False, what + ', upgraded: ready.')
        out[stem + '_up_cool'] = skill_button(stem + '_up_cool', upc, f1, at1, s1, badge, True, True, what + ', upgraded: recharging.')
        # overlays, 160 across, centred on the button
        L = Layer('tc' + key)
        L.defs.append('<radialGradient id="tc%s-g"><stop offset="0.8" stop-color="#140E20" stop-opacity="0.55"/>'
                      '<stop offset="0.97" stop-color="#140E20" stop-opacity="0.6"/><stop offset="1" stop-color="#140E20" stop-opacity="0"/>'
                      '</radialGradient>' % key)
        L.add('<circle cx="80" cy="80" r="76" fill="url(#tc%s-g)"/>' % key)
        out[stem + '_top_cool'] = ui_svg(160, L, 'Over the %s button while it recharges: a dark veil.' % key)
        L = Layer('tr' + key)
        ring = '#FFE98A' if key == 'heal' else '#9FF4FF'
        L.defs.append('<radialGradient id="tr%s-g"><stop offset="0.78" stop-color="%s" stop-opacity="0"/>'
                      '<stop offset="0.9" stop-color="%s" stop-opacity="0.85"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
                      '</radialGradient>' % (key, ring, ring, ring))
        L.add('<circle cx="80" cy="80" r="80" fill="url(#tr%s-g)"/>' % key)
        L.add('<circle cx="80" cy="80" r="72" fill="none" stroke="#FFFFFF" stroke-width="2.5" opacity="0.9"/>')
        L.add('<path d="M30 52A58 58 0 0 1 66 24" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
        for x, y, r in ((30, 38, 9), (134, 118, 7), (124, 30, 5)):
            rk.sparkle(L, x, y, r, '#FFFFFF')
        out[stem + '_top_ready'] = ui_svg(160, L, 'Over the %s button when it is ready: a glowing ring and twinkles.' % key)


def main():
    out = {}
    icons(out)
    buttons(out)
    for name, text in out.items():
        rk.write(os.path.join(rk.ART, 'ui', name + '.svg'), text)
    return len(out)
