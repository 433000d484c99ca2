#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/Game.h"
#include "sim/OpenIsland.h"

// The game a fixture holds, made before the island that is laid on its battle.
struct HeldGame {
    explicit HeldGame(std::unique_ptr<Game> made) : owned(std::move(made)) {}
    std::unique_ptr<Game> owned;
};

// The plain island (sim/OpenIsland.h) in a game, on a 1920 x 1080 window unless
// the test makes another one: for the tests that draw it, hear it or show its HUD.
class OpenIsland : public ::testing::Test, private HeldGame, protected PlainIsland {
protected:
    explicit OpenIsland(std::unique_ptr<Game> made = std::make_unique<Game>(1920, 1080, 2.0f, false))
        : HeldGame(std::move(made)), PlainIsland(*owned->battle), game(*owned) {}

    Game& game;
};
