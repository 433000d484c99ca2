#!/usr/bin/python3
"""Merges Fontsource's per-script WOFF subsets of one face into one TrueType file.

usage: merge_subsets.py OUT.ttf UNITS_PER_EM|- SUBSET.woff...

The subsets are the same face cut by script (latin, latin-ext, cyrillic), so they
share their metrics; fontTools' merger joins their glyphs and character maps. A
number instead of "-" sets the units per em (the outlines stay as they are), as
the titles' face needs to keep its capitals 0.45 em tall.

Pixelify Sans's Cyrillic subset lacks two capitals, О and П: the merged file maps
О to the Latin O (the same letter form) and draws П as its small п raised to
the capitals' height, with Н's spacing. Its К and Ќ have each other's outlines
(К carries the acute): the merged file maps each letter to the other's glyph.
"""
import copy
import os
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def fill_in_cyrillic_capitals(font):
    cmap = font.getBestCmap()
    tables = [t for t in font["cmap"].tables if t.isUnicode()]
    glyf, hmtx = font["glyf"], font["hmtx"]
    if 0x41E not in cmap and ord("O") in cmap:
        for table in tables:
            table.cmap[0x41E] = cmap[ord("O")]
        print("О drawn as the Latin O")
    if 0x41F not in cmap and 0x43F in cmap and 0x41D in cmap:
        small = glyf[cmap[0x43F]]
        small_top = max(y for _, y in small.getCoordinates(glyf)[0])
        capital_top = max(y for _, y in glyf[cmap[0x41D]].getCoordinates(glyf)[0])
        capital = copy.deepcopy(small)
        coordinates = capital.coordinates
        middle = small_top / 2
        for index in range(len(coordinates)):
            x, y = coordinates[index]
            if y > middle:
                coordinates[index] = (x, y + capital_top - small_top)
        capital.recalcBounds(glyf)
        name = "uni041F"
        order = font.getGlyphOrder()
        font.setGlyphOrder(order + [name])
        glyf[name] = capital
        hmtx[name] = hmtx[cmap[0x41D]]
        for table in tables:
            table.cmap[0x41F] = name
        print("П drawn as the small п raised to the capitals' height")


def swap_ke_and_kje(font):
    """Maps К (U+041A) and Ќ (U+040C) to each other's glyph when К's glyph is the
    one with the mark: it has more contours than Ќ's and reaches higher."""
    cmap = font.getBestCmap()
    if 0x41A not in cmap or 0x40C not in cmap:
        return
    glyf = font["glyf"]
    ke, kje = glyf[cmap[0x41A]], glyf[cmap[0x40C]]
    if ke.numberOfContours > kje.numberOfContours and ke.yMax > kje.yMax:
        for table in font["cmap"].tables:
            if table.isUnicode() and 0x41A in table.cmap and 0x40C in table.cmap:
                table.cmap[0x41A], table.cmap[0x40C] = table.cmap[0x40C], table.cmap[0x41A]
        print("К and Ќ mapped to each other's glyph")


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
        fill_in_cyrillic_capitals(merged)
        swap_ke_and_kje(merged)
        if units != "-":
            merged["head"].unitsPerEm = int(units)
        merged.save(out)
    font = TTFont(out)
    print(out, "units per em", font["head"].unitsPerEm, "characters", len(font.getBestCmap()))


if __name__ == "__main__":
    main(sys.argv)
