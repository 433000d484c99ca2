#pragma once

#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <string>
#include <utility>

// One thing the player does to a battle, named by what it does. Clicks, keys
// and the pad only make commands; the battle checks and carries them out
// (Battle::apply), and a recording keeps them, so that a battle is the same
// battle however its commands came.
struct Command {
    enum class Kind : std::uint8_t {
        SelectTile = 1,  // a left click on the island: the tile is selected, the bars close
        OpenBar = 2,     // a right click: the tile is selected and its build or sell bar opens
        // Recordings made before commands named their kinds (format 3 and
        // earlier) keep the bar's buttons: `option` 1 to 5 bought the kind
        // of that slot on the selected tile, Sell and Upgrade acted on the
        // selected tile while their bar was open. They still replay so.
        Buy = 3,
        Sell = 4,
        TogglePause = 5, // Escape, P or Space
        Pause = 6,       // the window lost the focus
        Resume = 7,      // "Return to game"
        CycleSpeed = 8,  // F or the speed button
        CallNextWave = 9, // N or the "Next wave" button: an expedition's next wave comes at once
        Upgrade = 10,
        Build = 11,       // a building of kind `building` on `tile`
        SellTile = 12,    // the player's building on `tile` is sold
        UpgradeTile = 13, // the player's turret on `tile` takes its next level
        CloseBar = 14,    // the selection is cleared: the bar closes (the mine button, whatever it bought)
        SetTargeting = 15, // the player's turret on `tile` shoots by the targeting rule `option` (sim/TargetingRule.h)
        ChoosePath = 16,   // the player's turret on `tile`, at level III, takes path `option` (1 or 2)
        KeepGoing = 17,    // an expedition's island won: waves made from its script come until the hearts are gone
    };
    static constexpr std::uint8_t lastKind = 17;

    static Command build(std::string building, sf::Vector2i tile) {
        Command command{Kind::Build, tile};
        command.building = std::move(building);
        return command;
    }
    static Command sellTile(sf::Vector2i tile) { return {Kind::SellTile, tile}; }
    static Command upgradeTile(sf::Vector2i tile) { return {Kind::UpgradeTile, tile}; }
    static Command setTargeting(sf::Vector2i tile, int rule) { return {Kind::SetTargeting, tile, rule}; }
    static Command choosePath(sf::Vector2i tile, int path) {
        Command command{Kind::ChoosePath, tile};
        command.option = path;
        return command;
    }

    Kind kind = Kind::SelectTile;
    // SelectTile, OpenBar, Build, SellTile, UpgradeTile, SetTargeting and ChoosePath: the tile (any integers).
    sf::Vector2i tile{-1, -1};
    // Buy: the build bar's button, 1 to the number of buttons. SetTargeting: the rule's number. ChoosePath: the
    // path (any integer; 1 and 2 are paths).
    int option = 0;
    // Build: the building's kind by its stable name, a turret's sprite name ("turret_ice") or "mine".
    std::string building = {};

    bool operator==(const Command& other) const {
        return kind == other.kind && tile == other.tile && option == other.option && building == other.building;
    }
    bool operator!=(const Command& other) const { return !(*this == other); }
};
