#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "sim/Battle.h"
#include "sim/GameEvent.h"
#include "world/World.h"

// Whole frames of play on an island fixture (sim/OpenIsland.h): turrets, shots,
// monsters and the world together, each frame 1/60 s of the battle, or of the
// game around it where the fixture is a game's; counting the shots that landed,
// the elements' effects taken and the blows on the altar.
template <typename Island>
class FramesOfPlay : public Island {
protected:
    template <typename... Made>
    explicit FramesOfPlay(Made&&... made) : Island(std::forward<Made>(made)...) {
        // Long before the waves: no monster arrives unless a test puts it there.
        battle.time = -1000;
    }

    // One frame's time, of the battle alone unless the fixture plays its game.
    virtual void step(double frameTime) { battle.step(frameTime); }

    // One frame of 1/60 s; counts what happened in it.
    void frame() {
        step(1.0 / 60);
        for (const GameEvent& event : world.events) {
            landed += event.what == GameEvent::What::ShotLanded;
            effects += event.what == GameEvent::What::ElementTook;
            altarBlows += event.what == GameEvent::What::AltarStruck;
        }
    }

    // Frames until the condition holds (at most a minute of play); false if it never did.
    bool playUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3600; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    void playSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
    }

    using Island::battle;
    using Island::world;

    int landed = 0;
    int effects = 0;
    int altarBlows = 0;
};
