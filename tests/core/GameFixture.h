#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Game.h"
#include "hud/Hud.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"

// A game on a 1920 x 1080 window with the pointer pinned in the top left corner,
// away from every menu element, in a folder of its own: a game it loses writes
// scores.cfg there, not into the repository.
class GameFixture : public testing::Test {
protected:
    GameFixture() : game(1920, 1080, 2.0f, false) {
        game.platform = &recorder;
        game.pointerOverride = sf::Vector2i(5, 5);
    }

    // Puts the game on the play field as the transition's midpoint would.
    void enterGame() {
        game.gameState = InGame;
        game.hud->updateHudElements(InGame);
    }

    // One frame of the loop without the screens: the clocks and the simulation,
    // then the transition's step where draw would take it.
    void frame(double dt) {
        game.step(dt);
        if (game.screenTransition != 0) game.drawScreenTransition();
    }

    bool hasElement(int id) const {
        const auto& elements = game.hud->hudElements;
        return std::any_of(elements.begin(), elements.end(), [id](const Hud::hudElement& e) { return e.id == id; });
    }

    static sf::Event mousePress(sf::Mouse::Button button) {
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = button;
        return event;
    }

    static sf::Event key(sf::Event::EventType type, sf::Keyboard::Key code) {
        sf::Event event{};
        event.type = type;
        event.key.code = code;
        return event;
    }

    ScopedWorkingDirectory folder;
    RecordingPlatform recorder;
    Game game;
};
