"""Screen covers: plain rectangles of one colour and alpha, rasterized tiny and drawn scaled up."""
from kit import *

COVERS = [
    ("ui_popup_backdrop", 1080, 1920, "#000000", 0.6, "The dim behind a pop-up."),
    ("ui_black", 1080, 1920, "#000000", 1.0, "Black over the screen."),
    ("ui_white", 1080, 1920, "#FFFFFF", 1.0, "White over the screen (flashes)."),
    ("ui_alert", 1080, 1920, "#FF0000", 0.35, "The red alert wash."),
    ("ui_story_black", 1080, 1920, "#000000", 1.0, "Black behind the story."),
    ("bg_all_black", 1080, 1920, "#000000", 1.0, "The black cover that fades out at each scene's start."),
    ("ui_dialog_band", 1080, 560, "#101018", 0.85, "The dark band behind the dialogue."),
]


def build():
    for name, w, h, col, alpha, comment in COVERS:
        d = Doc(name, w, h, comment=comment, raster="0.05")
        op = "" if alpha >= 1 else ' fill-opacity="%s"' % n(alpha)
        d.add('<rect width="%s" height="%s" fill="%s"%s/>' % (n(w), n(h), col, op))
        d.write()
