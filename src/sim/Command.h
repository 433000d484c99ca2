#pragma once

#include <SFML/System/Vector2.hpp>
#include <cstdint>

// One thing the player does to a battle. Clicks, keys and (later) a controller
// only make commands; Game::apply carries them out, and a recording keeps them,
// so that a battle is the same battle however its commands came.
struct Command {
    enum class Kind : std::uint8_t {
        SelectTile = 1,  // a left click on the island: the tile is selected, the bars close
        OpenBar = 2,     // a right click: the tile is selected and its build or sell bar opens
        Buy = 3,         // the build bar's button `option` (1 = first), by click or key
        Sell = 4,        // the sell bar's button, by click or key
        TogglePause = 5, // Escape, P or Space
        Pause = 6,       // the window lost the focus
        Resume = 7,      // "Return to game"
        CycleSpeed = 8,  // F or the speed button
        CallNextWave = 9, // N or the "Next wave" button: an expedition's next wave comes at once
        Upgrade = 10,     // the upgrade bar's "Upgrade" button or the key 2: the selected turret's next level
    };
    static constexpr std::uint8_t lastKind = 10;

    Kind kind = Kind::SelectTile;
    // SelectTile and OpenBar: the tile under the pointer as the last frame left it (any integers).
    sf::Vector2i tile{-1, -1};
    // Buy: the build bar's button, 1 to the number of buttons.
    int option = 0;

    bool operator==(const Command& other) const {
        return kind == other.kind && tile == other.tile && option == other.option;
    }
    bool operator!=(const Command& other) const { return !(*this == other); }
};
