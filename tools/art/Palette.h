/*
 * Turns packed 24-bit numbers into SFML colours and groups them into four-step ramps that drawing
 * code indexes by brightness. rgb unpacks a number, and Ramp holds four results and clamps the
 * index, so shading arithmetic may run past either end. The colours are inline constants, so all
 * sources that include them share one object per name.
 */
#pragma once

#include <SFML/Graphics/Color.hpp>

// The one palette every picture of the game is drawn from. Ramps run from
// darkest to lightest; light always falls from the upper left.
namespace pal {

// Each cast keeps the low eight bits, which drops the higher channels left over by the shift:
// 0x1a1626 gives 0x1a, 0x16 and 0x26. Alpha is a separate argument, as bits of v above the lowest
// 24 are discarded.
inline sf::Color rgb(unsigned v, unsigned char a = 255)
{
    return sf::Color(static_cast<sf::Uint8>(v >> 16), static_cast<sf::Uint8>(v >> 8),
                     static_cast<sf::Uint8>(v), a);
}

struct Ramp {
    sf::Color c[4];
    // Steps out of range clamp instead of reading past the array: -1 gives c[0] and 4 gives c[3],
    // so a caller may go one shade up or down without checking.
    const sf::Color& operator[](int i) const { return c[i < 0 ? 0 : (i > 3 ? 3 : i)]; }
};

inline const sf::Color clear = sf::Color(0, 0, 0, 0);
inline const sf::Color ink = rgb(0x1a1626);     // outlines
inline const sf::Color night = rgb(0x2a2540);
inline const sf::Color white = rgb(0xffffff);
inline const sf::Color foam = rgb(0xe8f8ff);

inline const Ramp stone = {{rgb(0x45465c), rgb(0x6d7086), rgb(0x9ca1b4), rgb(0xd2d6e0)}};
inline const Ramp darkStone = {{rgb(0x1f1c30), rgb(0x2f2b46), rgb(0x453f63), rgb(0x5f5883)}};
inline const Ramp soil = {{rgb(0x33201d), rgb(0x563427), rgb(0x7e5034), rgb(0xa8733f)}};
inline const Ramp grass = {{rgb(0x2c5634), rgb(0x43803b), rgb(0x64a646), rgb(0x9bd35a)}};
inline const Ramp leaf = {{rgb(0x1c4041), rgb(0x2a6c59), rgb(0x45a06c), rgb(0x8fd88a)}};
inline const Ramp wood = {{rgb(0x35211a), rgb(0x5a3823), rgb(0x875a33), rgb(0xb98449)}};
inline const Ramp water = {{rgb(0x1b3a73), rgb(0x2759a3), rgb(0x3b86cc), rgb(0x7fc3ee)}};
inline const Ramp crystal = {{rgb(0x15485a), rgb(0x1f8794), rgb(0x3fd3c4), rgb(0xb4fff1)}};
inline const Ramp gold = {{rgb(0x684418), rgb(0xae7c2c), rgb(0xe6bd4e), rgb(0xfff0a6)}};

// Monster colours and the four turret elements.
inline const Ramp red = {{rgb(0x5c1730), rgb(0xa8263c), rgb(0xe2463e), rgb(0xff9a6a)}};
inline const Ramp lime = {{rgb(0x1a4f33), rgb(0x2b9a46), rgb(0x78d94a), rgb(0xdaf78c)}};
inline const Ramp blue = {{rgb(0x1c2468), rgb(0x3049c4), rgb(0x5a8aff), rgb(0xaed2ff)}};
inline const Ramp fire = {{rgb(0x8a2a16), rgb(0xdc561e), rgb(0xf9a02c), rgb(0xffe270)}};
inline const Ramp ice = {{rgb(0x2a5c9e), rgb(0x4fa4e4), rgb(0x9edcff), rgb(0xecfcff)}};
inline const Ramp magic = {{rgb(0x3b1a62), rgb(0x6c34ae), rgb(0xa763e6), rgb(0xe0b4ff)}};
inline const Ramp poison = {{rgb(0x1d4a2c), rgb(0x3b8c3a), rgb(0x8ed93c), rgb(0xdcff8e)}};

// Interface panels.
inline const Ramp panel = {{rgb(0x15131f), rgb(0x24213a), rgb(0x36334f), rgb(0x57537c)}};

// Sky and sea of the background.
inline const Ramp sky = {{rgb(0x2e3f7c), rgb(0x4668a8), rgb(0x6f9bd0), rgb(0xa9d3ee)}};
inline const Ramp sea = {{rgb(0x173264), rgb(0x214c8c), rgb(0x3272b4), rgb(0x6fb2e0)}};

} // namespace pal
