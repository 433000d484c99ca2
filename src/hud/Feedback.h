#pragma once

#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <vector>

#include "sim/GameEvent.h"

// What the HUD shows for a moment after something happened on the island: a
// kill's reward rising from where the monster fell, the hearts flashing
// after a blow on the altar, and a mark where a building was knocked down. It only reads the island's events; no rule reads it.
struct Feedback {
    // A reward is seen rising and fading for this long.
    static constexpr double rewardSeconds = 0.9;
    // Lost hearts blink in their places this long, on and off every blinkSeconds.
    static constexpr double heartFlashSeconds = 1.0;
    static constexpr double blinkSeconds = 0.1;

    // Where a turret or a mine was knocked down a mark stands this long, fading
    // out over its last second, so that a lost mine is noticed.
    static constexpr double lostBuildingSeconds = 4.0;
    static constexpr double lostBuildingFadeSeconds = 1.0;

    // The bonus for calling the next wave early rises from the button as a reward does.
    struct WaveBonus {
        int crystals = 0;
        double age = 0;
    };

    struct Reward {
        sf::Vector2i tile;
        int crystals = 0;
        double age = 0;
    };

    struct LostBuilding {
        sf::Vector2i tile;
        double age = 0;
    };

    // Takes in one step's events: those from index `from` on.
    void notice(const GameEvents& events, std::size_t from = 0);
    // The next wave was called early for this many crystals (none: nothing shows).
    void noticeWaveBonus(int crystals);
    // Game time passes: rewards rise and fade, the flash and the marks run out.
    void age(double dt);
    void clear();
    // Whether the lost hearts are shown at this moment of their flash.
    bool lostHeartsShown() const;

    std::vector<Reward> rewards;
    std::vector<WaveBonus> waveBonuses;
    std::vector<LostBuilding> lostBuildings;
    double heartFlash = 0;  // seconds the flash has been running; over once it reaches heartFlashSeconds
    int heartsLost = 0;     // lost since the flash began; 0 when no flash runs
};
