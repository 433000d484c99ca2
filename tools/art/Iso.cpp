#include "Art.h"

namespace iso {

bool inDiamond(int x, int y)
{
    if (y < 0 || y > 15)
        return false;
    const int half = y < 8 ? 2 * y + 1 : 2 * (15 - y) + 1;
    return x >= 16 - half && x < 16 + half;
}

int diamondTop(int column)
{
    for (int y = 0; y < 16; ++y)
        if (inDiamond(column, y))
            return y;
    return -1;
}

int diamondBottom(int column)
{
    for (int y = 15; y >= 0; --y)
        if (inDiamond(column, y))
            return y;
    return -1;
}

int lipBottom(int column)
{
    // Steps of two columns, so the lip of one edge tile runs on into the next.
    return column < 16 ? 18 + column / 2 : 18 + (31 - column) / 2;
}

} // namespace iso
