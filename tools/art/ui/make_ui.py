"""Writes the interface kit's pictures into data/art/ui/ and checks them against the game's sprite tables.

Run by hand after changing a generator: `python3 tools/art/ui/make_ui.py` (add `--padlock` to draw a padlock
into the building buttons' locked looks; by default the village lays its own lock over them).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kit  # noqa: E402
import covers  # noqa: E402
import panels  # noqa: E402
import buttons  # noqa: E402
import bars  # noqa: E402
import icons  # noqa: E402
import buildings  # noqa: E402


def table_rows():
    """(name, width, height) of every row of k_icons and k_ui, and the building buttons' names."""
    src = open(os.path.join(kit.ROOT, "game", "content", "sprites.cpp")).read()
    rows = []
    for table in ("k_icons", "k_ui"):
        start = src.index("constexpr plain %s[]" % table)
        body = src[start:src.index("};", start)]
        for m in re.finditer(r'\{"(\w+)", sk::\w+, [\w:]+, ([\d.]+), ([\d.]+),', body):
            rows.append((m.group(1), float(m.group(2)), float(m.group(3))))
    names = re.search(r"k_buildings\[\] = \{(.*?)\};", src, re.S).group(1)
    for b in re.findall(r'\{"(\w+)", 0x', names):
        rows.append(("btn_%s_locked" % b, 150.0, 150.0))
        rows.append(("btn_%s_open" % b, 150.0, 150.0))
        if b == "dark":
            rows.append(("btn_dark_present", 150.0, 150.0))
    return rows


# Rows of the icon table whose pictures belong with the items (data/art/items, tools/art/trinkets.py and
# armors.py), where they are drawn in the items' own hand.
DRAWN_ELSEWHERE = {"item_mammon", "item_lilith", "armor_friend_1", "armor_friend_2"}


def check():
    bad = 0
    want = {n: (w, h) for n, w, h in table_rows() if n not in DRAWN_ELSEWHERE}
    for name, (w, h) in sorted(want.items()):
        path = os.path.join(kit.OUT, name + ".svg")
        if not os.path.exists(path):
            print("missing: %s" % name)
            bad += 1
            continue
        t = open(path).read()
        vb = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', t)
        if (float(vb.group(1)), float(vb.group(2))) != (w, h):
            print("size differs from the table: %s %s x %s" % (name, vb.group(1), vb.group(2)))
        raster = re.search(r'data-raster="([\d.]+)"', t)
        k = float(raster.group(1)) if raster else 1.0
        if max(w, h) * k > 2048:
            print("over 2048 px: %s" % name)
            bad += 1
        if "<text" in t or "<image" in t or "href" in t:
            print("text or a reference in %s" % name)
            bad += 1
    extra = sorted(set(kit.WRITTEN) - set(want))
    for name in extra:
        print("not in the tables: %s" % name)
    return bad


def main():
    covers.build()
    panels.build()
    buttons.build()
    bars.build()
    icons.build()
    buildings.build("--padlock" in sys.argv)
    print("wrote %d pictures" % len(kit.WRITTEN))
    sys.exit(1 if check() else 0)


if __name__ == "__main__":
    main()
