#!/usr/bin/python3
"""Mends the letters of the other languages' faces that read as other letters.

usage: mend_letters.py FONT.ttf...

- Pixelify Sans (pixelmix_intl*.ttf) draws the small Cyrillic ъ, ы and ь with
  a stem up to the capitals' height, so that "Выход" reads "ВЫход". Their
  outlines are lowered to the x-height: the stem ends at the x-height, the bowl
  keeps its bars' thickness and loses a row of its counter, and ъ's flag comes
  down with the stem.
- Tiny5 (arcade_intl.ttf, the titles) rounds the bottom of its U to one pixel
  less on each side, so that "NEUES" reads "NEVES": every U, with or without a
  mark, stands on a full bottom row. Its Й and й carry the breve a whole pixel
  above the letter, floating apart from it: the breve comes down that pixel,
  onto the letter.

Which face a file holds is read from its name table; a file of another face is
left as it is. Run once on each of the three files.
"""
import sys
import unicodedata

from fontTools.pens.pointInsidePen import PointInsidePen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

from redraw_digits import outlines

# Pixelify Sans's rows, font units: the bottom bar's top, the bowl's top bar's
# bottom and top, and the capitals' height, each taken to its place at the
# x-height; one pair more for ъ's flag, whose bottom comes to the x-height's top row.
LOWERED = {
    400: [(-12, -12), (88, 88), (359, 270), (450, 359), (530, 359), (631, 450)],
    700: [(-11, -11), (125, 125), (331, 241), (467, 377), (501, 377), (638, 467)],
}
SMALL_TALL_LETTERS = "ъыь"

TINY5_CELL = 128  # Tiny5 draws on a grid of 128 font units


def family(font):
    return font["name"].getDebugName(1) or ""


def lowered(y, steps):
    for (y0, to0), (y1, to1) in zip(steps, steps[1:]):
        if y <= y1:
            return to0 if y1 == y0 else to0 + (y - y0) * (to1 - to0) / (y1 - y0)
    return steps[-1][1]


def lower_to_x_height(font):
    steps = LOWERED[font["OS/2"].usWeightClass]
    cmap, glyf = font.getBestCmap(), font["glyf"]
    x_height = glyf[cmap[ord("x")]].yMax
    for letter in SMALL_TALL_LETTERS:
        glyph = glyf[cmap[ord(letter)]]
        if glyph.yMax <= x_height:
            continue  # lowered already
        coordinates = glyph.coordinates
        for k in range(len(coordinates)):
            x, y = coordinates[k]
            coordinates[k] = (x, round(lowered(y, steps)))
        glyph.recalcBounds(glyf)
    print(family(font), font["OS/2"].usWeightClass, ": ъ ы ь lowered to the x-height")


def cells(font, name):
    """The glyph's filled cells of Tiny5's grid, as (column, row) from the origin."""
    glyphs = font.getGlyphSet()
    glyph = font["glyf"][name]
    filled = set()
    for row in range(glyph.yMin // TINY5_CELL, -(-glyph.yMax // TINY5_CELL)):
        for column in range(glyph.xMin // TINY5_CELL, -(-glyph.xMax // TINY5_CELL)):
            pen = PointInsidePen(glyphs, ((column + 0.5) * TINY5_CELL, (row + 0.5) * TINY5_CELL))
            glyphs[name].draw(pen)
            if pen.getResult():
                filled.add((column, row))
    return filled


def redraw_cells(font, name, filled):
    boxes = [(c * TINY5_CELL, r * TINY5_CELL, (c + 1) * TINY5_CELL, (r + 1) * TINY5_CELL) for c, r in filled]
    pen = TTGlyphPen(None)
    for contour in outlines(boxes):
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    glyph = pen.glyph()
    glyph.recalcBounds(font["glyf"])
    font["glyf"][name] = glyph
    font["hmtx"][name] = (font["hmtx"][name][0], glyph.xMin)


def u_glyphs(font):
    """Every drawn (not composite) glyph of a capital U, with a mark or without,
    and the glyphs that composites of them are made of."""
    glyf = font["glyf"]
    names = set()
    for code, name in font.getBestCmap().items():
        base = unicodedata.decomposition(chr(code)).split()
        if chr(code) == "U" or (base and base[0] == "0055"):
            glyph = glyf[name]
            if glyph.isComposite():
                names.update(c.glyphName for c in glyph.components if glyf[c.glyphName].numberOfContours > 0
                             and c.glyphName.startswith("U"))
            else:
                names.add(name)
    return sorted(names)


def square_the_u(font):
    for name in u_glyphs(font):
        filled = cells(font, name)
        stems = [c for c, r in filled if r == 1]
        left, right = min(stems), max(stems)
        filled |= {(left, 0), (right, 0)}
        redraw_cells(font, name, filled)
    print(family(font), ": U stands on a full bottom row:", " ".join(u_glyphs(font)))


def lower_the_breve(font, letter, body_rows):
    """Brings the breve of a letter whose body is body_rows cells tall down by
    the blank row between them."""
    name = font.getBestCmap()[ord(letter)]
    filled = cells(font, name)
    breve = {(c, r) for c, r in filled if r > body_rows}
    if not breve or any(r == body_rows for _, r in filled):
        return  # no breve, or it already stands on the letter
    redraw_cells(font, name, (filled - breve) | {(c, r - 1) for c, r in breve})
    print(family(font), f": the breve of {letter} lowered onto its letter")


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    for path in argv[1:]:
        font = TTFont(path)
        if family(font).startswith("Pixelify Sans"):
            lower_to_x_height(font)
        elif family(font).startswith("Tiny5"):
            square_the_u(font)
            lower_the_breve(font, "Й", 5)
            lower_the_breve(font, "й", 4)
        else:
            print(path, ": not a face this script mends")
            continue
        font.save(path)


if __name__ == "__main__":
    main(sys.argv)
