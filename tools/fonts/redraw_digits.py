#!/usr/bin/python3
"""Redraws the ten digits of a Pixelify Sans file (regular or bold) in place.

usage: redraw_digits.py FONT.ttf...

Pixelify Sans draws its letters on a grid of 5 x 7 cells, and several of its
digits are its letters' shapes: its 5 is an S, its 2 a Z, its 8 a B with its
dent filled in, so that "Time: 4:27" reads "4:87" at the body text's size. The
digits below keep the face's grid, widths and weight and differ from every
letter: a flat-topped 5 and 3, a 2 with a diagonal, a 0 narrower than the O,
a 1 with its flag and no foot, a 6 with a slanted stroke, an 8 whose upper
loop is the narrower.

The regular face's cells are its letters' own: its H's stems and bar and its
E's bars give their edges. The bold face's letters stand on uneven cells whose
thin middle columns would close a digit's counters at the body text's size, so
its digits take evener cells over the same box, their stems nearly as heavy.
Where a digit's outline turns round a corner cell on its rim (the ".###." over
"#...#" of a round shape), the bold face fills that cell but for a notch at its
outer corner, as its letters do; the regular face leaves it empty, as its
letters do.
"""
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

DIGITS = {
    "zero": [
        ".##..",
        "#..#.",
        "#..#.",
        "#..#.",
        "#..#.",
        "#..#.",
        ".##..",
    ],
    "one": [
        ".#.",
        "##.",
        ".#.",
        ".#.",
        ".#.",
        ".#.",
        ".#.",
    ],
    "two": [
        ".###.",
        "#...#",
        "....#",
        "...#.",
        "..#..",
        ".#...",
        "#####",
    ],
    "three": [
        "#####",
        "...#.",
        "..#..",
        "...#.",
        "....#",
        "#...#",
        ".###.",
    ],
    "four": [
        "...#.",
        "..##.",
        ".#.#.",
        "#..#.",
        "#####",
        "...#.",
        "...#.",
    ],
    "five": [
        "#####",
        "#....",
        "####.",
        "....#",
        "....#",
        "#...#",
        ".###.",
    ],
    "six": [
        "...#.",
        "..#..",
        ".#...",
        "####.",
        "#...#",
        "#...#",
        ".###.",
    ],
    "seven": [
        "#####",
        "....#",
        "...#.",
        "..#..",
        ".#...",
        ".#...",
        ".#...",
    ],
    "eight": [
        ".###.",
        ".#.#.",
        ".#.#.",
        ".###.",
        "#...#",
        "#...#",
        ".###.",
    ],
    "nine": [
        ".###.",
        "#...#",
        "#...#",
        ".####",
        "....#",
        "...#.",
        ".##..",
    ],
}

# The cells' edges, left to right and bottom to top, and the part of a corner
# cell the bold face keeps filled beside its neighbours (in font units). The 1
# is three cells wide in a narrower advance, on the columns of the face's I.
GRIDS = {
    400: {"x": [60, 156, 246, 338, 428, 525], "y": [-12, 83, 174, 265, 355, 445, 535, 631], "corner": (0, 0),
          "narrow x": [60, 161, 241, 343]},
    700: {"x": [61, 180, 253, 350, 423, 542], "y": [-11, 112, 192, 262, 365, 435, 515, 638], "corner": (31, 38),
          "narrow x": [61, 188, 237, 365]},
}


def cell_columns(rows, grid):
    return grid["x"] if len(rows[0]) == 5 else grid["narrow x"]


def rectangles(rows, grid):
    """The filled rectangles of a digit: its cells, and the kept part of each
    corner cell (an empty cell with a filled cell beside it and one above or
    below it, the cell between them empty)."""
    width, height = len(rows[0]), len(rows)
    xs, ys = cell_columns(rows, grid), grid["y"]
    keep_x, keep_y = grid["corner"]

    def filled(column, row):  # row 0 is the top
        return 0 <= row < height and 0 <= column < width and rows[row][column] == "#"

    found = []
    for row in range(height):
        bottom, top = ys[height - 1 - row], ys[height - row]
        for column in range(width):
            left, right = xs[column], xs[column + 1]
            if filled(column, row):
                found.append((left, bottom, right, top))
                continue
            if (keep_x == 0 and keep_y == 0) or 0 < column < width - 1 and 0 < row < height - 1:
                continue  # only a cell on the digit's rim rounds its outline
            for side in (-1, 1):
                for up_down in (-1, 1):
                    if filled(column + side, row) and filled(column, row + up_down) and not filled(column + side, row + up_down):
                        # the kept strips lie along the filled neighbours
                        x0, x1 = (left, left + keep_x) if side < 0 else (right - keep_x, right)
                        y0, y1 = (top - keep_y, top) if up_down < 0 else (bottom, bottom + keep_y)
                        found.append((x0, bottom, x1, top))
                        found.append((left, y0, right, y1))
    return found


def outlines(boxes):
    """The contours of the union of the rectangles, clockwise around what is
    filled (counter-clockwise around a hole), as TrueType wants them."""
    xs = sorted({x for b in boxes for x in (b[0], b[2])})
    ys = sorted({y for b in boxes for y in (b[1], b[3])})
    inside = set()
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            cx, cy = (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2
            if any(b[0] < cx < b[2] and b[1] < cy < b[3] for b in boxes):
                inside.add((i, j))
    # each cell side between filled and empty, directed with the filled side on the right
    edges = {}
    for i, j in inside:
        if (i - 1, j) not in inside:
            edges.setdefault((i, j), []).append((i, j + 1))
        if (i, j + 1) not in inside:
            edges.setdefault((i, j + 1), []).append((i + 1, j + 1))
        if (i + 1, j) not in inside:
            edges.setdefault((i + 1, j + 1), []).append((i + 1, j))
        if (i, j - 1) not in inside:
            edges.setdefault((i + 1, j), []).append((i, j))
    contours = []
    while edges:
        start = min(edges)
        contour = [start]
        point, came = start, None
        while True:
            ends = edges[point]
            if len(ends) > 1 and came is not None:
                # two shapes touching at a corner: keep turning right, so each stays its own
                direction = (point[0] - came[0], point[1] - came[1])
                right = (direction[1], -direction[0])
                ends.sort(key=lambda e: (e[0] - point[0], e[1] - point[1]) != right)
            end = ends.pop(0)
            if not ends:
                del edges[point]
            came, point = point, end
            if point == start:
                break
            contour.append(point)
        # drop the points in the middle of straight runs
        corners = []
        for k, p in enumerate(contour):
            before, after = contour[k - 1], contour[(k + 1) % len(contour)]
            if (p[0] - before[0]) * (after[1] - p[1]) != (p[1] - before[1]) * (after[0] - p[0]):
                corners.append((xs[p[0]], ys[p[1]]))
        contours.append(corners)
    return contours


def redraw(path):
    font = TTFont(path)
    weight = font["OS/2"].usWeightClass
    grid = GRIDS[weight]
    cmap = font.getBestCmap()
    glyf, hmtx = font["glyf"], font["hmtx"]
    for number, (name, rows) in enumerate(DIGITS.items()):
        assert cmap[ord("0") + number] == name, f"{path}: digit {number} is {cmap[ord('0') + number]}"
        contours = outlines(rectangles(rows, grid))
        # a digit narrower than its cells (the 0) stands in the middle of them, as the others do
        columns = cell_columns(rows, grid)
        left, right = min(x for c in contours for x, _ in c), max(x for c in contours for x, _ in c)
        shift = (columns[0] + columns[-1] - left - right) // 2
        pen = TTGlyphPen(None)
        for contour in contours:
            pen.moveTo((contour[0][0] + shift, contour[0][1]))
            for x, y in contour[1:]:
                pen.lineTo((x + shift, y))
            pen.closePath()
        glyph = pen.glyph()
        glyph.recalcBounds(glyf)
        glyf[name] = glyph
        hmtx[name] = (hmtx[name][0], glyph.xMin)
    font.save(path)
    print(path, "digits redrawn on the grid of weight", weight)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    for path in argv[1:]:
        redraw(path)


if __name__ == "__main__":
    main(sys.argv)
