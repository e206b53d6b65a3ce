"""Writes the effect frames, the hit-zone glows, the banner rigs, the achievement emblems and the language buttons,
then checks them against the game's sprite tables. Run by hand after changing a generator:

    python3 tools/art/fx/make_fx.py

The generators are seeded, so a run without changes rewrites the same files.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import fxkit  # noqa: E402
import slashes  # noqa: E402
import bursts  # noqa: E402
import big  # noqa: E402
import zones  # noqa: E402
import banners  # noqa: E402
import archive  # noqa: E402
import languages  # noqa: E402


def wanted():
    """(group, name, width, height) of every picture these generators owe, from the game's tables."""
    src = open(os.path.join(fxkit.kit.ROOT, "game", "content", "sprites.cpp")).read()
    out = []
    body = re.search(r"constexpr frames k_frames\[\] = \{(.*?)\};", src, re.S).group(1)
    for m in re.finditer(r'\{"(\w+)", (\d+), sk::\w+, [\w:]+, ([\d.]+), ([\d.]+),', body):
        prefix, count, w, h = m.group(1), int(m.group(2)), float(m.group(3)), float(m.group(4))
        out += [("effects", "%s_%d" % (prefix, k), w, h) for k in range(count)]
    for side in ("left", "right", "either"):
        out += [("ui", "hit_zone_%s_%d" % (side, k), 150 + 12 * k, 150 + 12 * k) for k in range(4)]
    out += [("ui", "archive_icon_%d" % t, 110, 110) for t in range(1, 13)]
    out += [("ui", "archive_star_%d" % s, 120, 120) for s in range(6)]
    out += [("ui", "lang_%s" % c, 240, 110) for c in languages.codes()]
    out += [("effects", "banner_level_up/default", None, None), ("effects", "banner_boss/default", None, None)]
    return out


def check():
    bad = 0
    written = {(g, nm): (w, h, r) for g, nm, w, h, r in fxkit.WRITTEN}
    for group, name, w, h in wanted():
        if (group, name) not in written:
            print("missing: %s/%s" % (group, name))
            bad += 1
            continue
        ww, hh, r = written[(group, name)]
        if w is not None and (ww, hh) != (w, h):
            print("size differs from the table: %s %s x %s (table %s x %s)" % (name, ww, hh, w, h))
            bad += 1
        if max(ww, hh) * r > 2048:
            print("over 2048 px: %s" % name)
            bad += 1
        t = open(os.path.join(fxkit.ART, group, name + ".svg")).read()
        if "<text" in t or "<image" in t or "href" in t:
            print("text or a reference in %s" % name)
            bad += 1
    if len(written) != len(fxkit.WRITTEN):
        print("a picture was written twice")
        bad += 1
    return bad


def main():
    slashes.build()
    bursts.build()
    big.build()
    zones.build()
    banners.build()
    archive.build()
    languages.build()
    print("wrote %d pictures" % len(fxkit.WRITTEN))
    sys.exit(1 if check() else 0)


if __name__ == "__main__":
    main()
