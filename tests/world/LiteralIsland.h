#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "world/TileKind.h"

// Island generation as the game did it while its draws came from the C library's
// std::srand and std::rand: the same steps, with the same draws in the same order,
// written out plainly. On a system whose C library is glibc the game's own
// generator must give exactly these islands.
namespace literalIsland {

struct Piece {
    int x;
    int y;
    std::string type;
    std::string spriteName;
    int xOffset;
    int yOffset;
    int health;
};

struct Island {
    int map[24][24] = {};
    // The altar's four parts, then the trees in the order they were planted.
    std::vector<Piece> pieces;

    const Piece* at(int x, int y) const {
        for (const Piece& piece : pieces)
            if (piece.x == x && piece.y == y) return &piece;
        return nullptr;
    }
};

inline Island generate(unsigned seed) {
    static const char* const ponds[8] = {
        "1100011011111100", "1011011011100100", "0010011101100000", "0000001011110110",
        "1100111011110011", "0000110001110010", "0000011000100000", "0110101101100010",
    };
    const auto clamp = [](int v) { return std::min(std::max(v, 0), 23); };
    Island island;
    std::srand(seed);
    for (auto& column : island.map)
        for (int& cell : column) cell = Plain;

    const int n = std::rand() % 80 + 40;
    for (int i = 0; i < n; ++i) {
        const int kind = std::rand() % 3 + 1;
        const int x = std::rand() % 24;
        const int y = std::rand() % 24;
        island.map[x][y] = kind;
    }

    for (int i = 0; i < 8; ++i) {
        const int x = std::rand() % 24;
        const int y = std::rand() % 24;
        island.map[x][y] = CrystalDeposit;
    }

    const int pondCount = std::rand() % 5 + 4;
    for (int i = 0; i < pondCount; ++i) {
        const int ax = std::rand() % 24;
        const int ay = std::rand() % 24;
        const int pattern = std::rand() % 8;
        for (int m = 0; m < 4; ++m)
            for (int k = 0; k < 4; ++k)
                if (ponds[pattern][4 * m + k] == '1') island.map[clamp(ax - 1 + m)][clamp(ay - 1 + k)] = Water;
    }

    for (int x = 9; x <= 12; ++x)
        for (int y = 9; y <= 12; ++y) island.map[x][y] = std::rand() % 3 + 1;

    island.pieces = {
        {10, 10, "base", "main_base", -11, 25, 9999},
        {10, 11, "base", "", 0, 0, 9999},
        {11, 10, "base", "", 0, 0, 9999},
        {11, 11, "base", "", 0, 0, 9999},
    };

    const int trees = std::rand() % 5 + 7;
    for (int i = 0; i < trees; ++i) {
        int x = std::rand() % 24;
        int y = std::rand() % 24;
        while (island.at(x, y) != nullptr || island.map[x][y] == Water || island.map[x][y] == CrystalDeposit) {
            x = std::rand() % 24;
            y = std::rand() % 24;
        }
        island.pieces.push_back({x, y, "tree", "tree", 8, 15, 9999});
        island.map[x][y] = TreeGround;
    }
    return island;
}

}  // namespace literalIsland
