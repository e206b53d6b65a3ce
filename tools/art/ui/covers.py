"""Screen covers: plain rectangles of one colour and alpha, rasterized tiny and drawn scaled up."""
from kit import *

COVERS = [
    ("ui_popup_backdrop", 1080, 1920, "#000000", 0.6, "The dim behind a pop-up."),
    ("ui_black", 1080, 1920, "#000000", 1.0, "Black over the screen."),
    ("ui_white", 1080, 1920, "#FFFFFF", 1.0, "White over the screen (flashes)."),
    ("ui_alert", 1080, 1920, "#FF0000", 0.35, "The red alert wash."),
    ("ui_story_black", 1080, 1920, "#000000", 1.0, "Black behind the story."),
    ("bg_all_black", 1080, 1920, "#000000", 1.0, "The black cover that fades out at each scene's start."),
    ("ui_dialog_band", 1080, 560, "#101018", 0.85,
     "The dark band behind the dialogue; its top fades in, so it never ends in a hard line across the figures."),
]

# Covers whose top edge fades in: the share of their height the fade takes.
FADE_IN = {"ui_dialog_band": 0.12}


def build():
    for name, w, h, col, alpha, comment in COVERS:
        d = Doc(name, w, h, comment=comment, raster="0.1" if name in FADE_IN else "0.05")
        op = "" if alpha >= 1 else ' fill-opacity="%s"' % n(alpha)
        if name in FADE_IN:
            fade = FADE_IN[name]
            fill = d.lin("fade", [(0, col, 0), (fade * 0.5, col, alpha * 0.55), (fade, col, alpha), (1, col, alpha)])
            d.add('<rect width="%s" height="%s" fill="%s"/>' % (n(w), n(h), fill))
        else:
            d.add('<rect width="%s" height="%s" fill="%s"%s/>' % (n(w), n(h), col, op))
        d.write()
