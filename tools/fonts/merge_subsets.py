#!/usr/bin/python3
"""Merges Fontsource's per-script WOFF subsets of one face into one TrueType file.

usage: merge_subsets.py OUT.ttf UNITS_PER_EM|- SUBSET.woff...

The subsets are the same face cut by script (latin, latin-ext, cyrillic), so they
share their metrics; fontTools' merger joins their glyphs and character maps. A
number instead of "-" sets the units per em (the outlines stay as they are), as
the titles' face needs to keep its capitals 0.45 em tall.
"""
import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    out, units, subsets = argv[1], argv[2], argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        plain = []
        for index, path in enumerate(subsets):
            font = TTFont(path)
            font.flavor = None
            name = os.path.join(folder, f"{index}.ttf")
            font.save(name)
            plain.append(name)
        merged = Merger().merge(plain) if len(plain) > 1 else TTFont(plain[0])
        if units != "-":
            merged["head"].unitsPerEm = int(units)
        merged.save(out)
    font = TTFont(out)
    print(out, "units per em", font["head"].unitsPerEm, "characters", len(font.getBestCmap()))


if __name__ == "__main__":
    main(sys.argv)
