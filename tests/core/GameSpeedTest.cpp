#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "support/BattleText.h"
#include "hud/BuildOptions.h"
#include "render/BattleScenes.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// A battle ten seconds in with two turrets, from the same random draws every time.
void battle(Game& game) {
    game.battle->world->random.seed(16);
    battleScenes::earlyGame(game);
    game.battle->monstersKilled = 300;  // a monster every second
    game.battle->world->random.seed(1616);
}

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code) {
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

void tap(Game& game, sf::Keyboard::Key code) {
    game.handleEvent(keyEvent(sf::Event::KeyPressed, code));
    game.handleEvent(keyEvent(sf::Event::KeyReleased, code));
}

void focus(Game& game, bool gained) {
    sf::Event event{};
    event.type = gained ? sf::Event::GainedFocus : sf::Event::LostFocus;
    game.handleEvent(event);
}

}  // namespace

// A frame at speed k is k frames at speed 1 of the same time, in everything the
// island holds and in the events it records, over twenty seconds of battle.
TEST(GameSpeedTest, AFrameAtSpeedKIsKTurnsOfTheFrameTime) {
    for (const int k : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "speed " << k);
        Game stepped(1920, 1080, 2.0f, false);
        Game fast(1920, 1080, 2.0f, false);
        battle(stepped);
        const std::string start = battleText(stepped);
        battle(fast);
        ASSERT_EQ(battleText(fast), start);
        fast.battle->speed = k;

        const double dt = 1.0 / 60;
        const int killsBefore = stepped.battle->monstersKilled;
        const double timeBefore = static_cast<double>(stepped.battle->time);
        for (int frame = 0; frame < static_cast<int>(20 / (k * dt)); ++frame) {
            stepped.battle->world->random.seed(static_cast<unsigned>(frame));
            std::string steppedEvents;
            for (int turn = 0; turn < k; ++turn) {
                stepped.step(dt);
                steppedEvents += eventsText(stepped.battle->world->events);
            }
            fast.battle->world->random.seed(static_cast<unsigned>(frame));
            fast.step(dt);
            ASSERT_EQ(eventsText(fast.battle->world->events), steppedEvents) << "frame " << frame;
            ASSERT_EQ(battleText(fast), battleText(stepped)) << "frame " << frame;
            ASSERT_EQ(fast.nextGameState, stepped.nextGameState) << "frame " << frame;
        }
        // The comparison covered a battle: time ran, monsters came and fell.
        EXPECT_NEAR(static_cast<double>(fast.battle->time), timeBefore + 20, 0.1);
        EXPECT_GT(fast.battle->monstersKilled, killsBefore);
    }
}

// Paused, the speed does not hurry the clocks: a frame at any speed is the one
// turn a frame at speed 1 takes, for the game clock and the spawn timer alike.
TEST(GameSpeedTest, PausedAFrameIsOneTurnOfTheClocksAtEverySpeed) {
    for (const int k : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "speed " << k);
        Game fast(1920, 1080, 2.0f, false);
        battle(fast);
        fast.battle->paused = true;
        fast.battle->speed = k;
        Game reference(1920, 1080, 2.0f, false);
        battle(reference);
        reference.battle->paused = true;
        const double timeBefore = static_cast<double>(reference.battle->time);
        for (int frame = 0; frame < 60; ++frame) {
            reference.step(1.0 / 60);
            fast.step(1.0 / 60);
            ASSERT_EQ(battleText(fast), battleText(reference)) << "frame " << frame;
        }
        // The clocks did run, one turn a frame.
        EXPECT_NEAR(static_cast<double>(fast.battle->time), timeBefore + 1, 1e-9);
    }
}

class GameKeysTest : public GameFixture {
protected:
    // A battle with the bar open on a free plain tile. The island is a new one
    // each time, drawn from the calendar time: a tree may stand on the tile.
    void openBar(sf::Vector2i tile = {6, 3}) {
        enterGame();
        if (Entity* standing = game.battle->world->getEntity(tile.x, tile.y)) {
            game.battle->world->entities[tile.x][tile.y] = nullptr;
            delete standing;
        }
        game.battle->world->map[tile.x][tile.y] = Plain;
        game.battle->selectedTile = tile;
        game.battle->buildMenuOpen = true;
        game.hud->updateHudElements(InGame);
        ASSERT_TRUE(game.hud->buildBar().shown);
    }
    bool pauseLinesListed() const { return hasElement(hudId::returnToGame) && hasElement(hudId::saveAndExit); }
};

TEST_F(GameKeysTest, FAndTheSpeedButtonCycleOneTwoThreeAndEveryBattleStartsAtOne) {
    enterGame();
    ASSERT_EQ(game.battle->speed, 1);
    for (const int expected : {2, 3, 1, 2}) {
        tap(game, sf::Keyboard::F);
        EXPECT_EQ(game.battle->speed, expected);
    }
    game.selectedItem = hudId::gameSpeed;
    game.hud->executeMenuAction();
    EXPECT_EQ(game.battle->speed, 3);

    // A new or a loaded game asks for the battle screen: it starts at x1.
    game.changeGameState(InGame);
    EXPECT_EQ(game.battle->speed, 1);
}

TEST_F(GameKeysTest, TheSpeedButtonIsListedLastAndHitBesideTheCrystals) {
    openBar();
    ASSERT_EQ(game.hud->hudElements.back().id, hudId::gameSpeed);
    EXPECT_EQ(game.hud->hudElements.back().rect, sf::FloatRect(192, 16, 80, 44));
    EXPECT_EQ(game.hud->checkMouse({192, 16}), hudId::gameSpeed);
    EXPECT_EQ(game.hud->checkMouse({271.9f, 59.9f}), hudId::gameSpeed);
    EXPECT_EQ(game.hud->checkMouse({272, 40}), hudId::none);
    // Paused, the overlay covers it: neither the button nor F changes the speed.
    tap(game, sf::Keyboard::P);
    ASSERT_TRUE(game.battle->paused);
    EXPECT_FALSE(hasElement(hudId::gameSpeed));
    tap(game, sf::Keyboard::F);
    EXPECT_EQ(game.battle->speed, 1);
}

TEST_F(GameKeysTest, PAndSpacePauseAndResumeLikeEscape) {
    for (const sf::Keyboard::Key key : {sf::Keyboard::P, sf::Keyboard::Space, sf::Keyboard::Escape}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        openBar();
        tap(game, key);
        EXPECT_TRUE(game.battle->paused);
        EXPECT_TRUE(pauseLinesListed());
        tap(game, key);
        EXPECT_FALSE(game.battle->paused);
        EXPECT_TRUE(hasElement(1)) << "the bar is back";
        // Acting on release, as Escape does: a press alone changes nothing.
        game.handleEvent(keyEvent(sf::Event::KeyPressed, key));
        EXPECT_FALSE(game.battle->paused);
        game.handleEvent(keyEvent(sf::Event::KeyReleased, key));
        EXPECT_TRUE(game.battle->paused);
        game.battle->paused = false;
    }
}

// Keys 1 to 5 are the bar's buttons, with the click's rules: the price, a free
// tile, a deposit for the mine; and nothing without an open bar.
TEST_F(GameKeysTest, KeysOneToFiveBuyAsTheBarsButtons) {
    struct Case {
        sf::Keyboard::Key key;
        int tileKind;
        int crystals;
        int option;  // the build option bought, 0 for none
        bool barStaysOpen;
    };
    const Case cases[] = {
        {sf::Keyboard::Num1, Plain, 1000, 1, false},   {sf::Keyboard::Num2, Plain, 1000, 2, false},
        {sf::Keyboard::Numpad3, Plain, 1000, 3, false}, {sf::Keyboard::Num4, Plain, 1000, 4, false},
        {sf::Keyboard::Num5, CrystalDeposit, 1000, 5, false}, {sf::Keyboard::Num5, Plain, 1000, 0, false},
        {sf::Keyboard::Num2, Plain, 99, 0, true},      {sf::Keyboard::Num6, Plain, 1000, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " crystals " << c.crystals);
        game.battle->world->clearEntities();
        openBar();
        game.battle->world->map[6][3] = c.tileKind;
        game.hud->updateHudElements(InGame);
        game.battle->crystals = c.crystals;
        game.handleEvent(keyEvent(sf::Event::KeyPressed, c.key));
        const Entity* built = game.battle->world->getEntity(6, 3);
        if (c.option == 0) {
            EXPECT_EQ(built, nullptr);
            EXPECT_EQ(game.battle->crystals, c.crystals);
        } else {
            const BuildOption& option = *buildOptionAt(c.option);
            ASSERT_NE(built, nullptr);
            EXPECT_EQ(built->getSpriteName(), option.spriteName);
            EXPECT_EQ(game.battle->crystals, c.crystals - option.price);
        }
        EXPECT_EQ(game.hud->buildBar().shown, c.barStaysOpen);
    }

    // Without a bar, or with the game paused, the keys buy nothing.
    game.battle->world->clearEntities();
    openBar();
    tap(game, sf::Keyboard::P);
    game.handleEvent(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Num1));
    EXPECT_EQ(game.battle->world->getEntity(6, 3), nullptr);
    tap(game, sf::Keyboard::P);
    game.battle->buildMenuOpen = false;
    game.hud->updateHudElements(InGame);
    game.handleEvent(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Num1));
    EXPECT_EQ(game.battle->world->getEntity(6, 3), nullptr);
    EXPECT_EQ(game.battle->crystals, 1000);
}

TEST_F(GameKeysTest, NoBattleKeyActsOutsideABattle) {
    for (const int state : {MainMenu, NewGameScreen, Score, Credits}) {
        // A bar left selected from the last battle must not be bought from either.
        game.battle->selectedTile = {6, 3};
        game.battle->buildMenuOpen = true;
        game.battle->world->clearEntities();
        game.battle->world->map[6][3] = Plain;
        game.gameState = state;
        game.hud->updateHudElements(state);
        const std::size_t elements = game.hud->hudElements.size();
        for (const sf::Keyboard::Key key : {sf::Keyboard::F, sf::Keyboard::P, sf::Keyboard::Space, sf::Keyboard::Num1,
                                            sf::Keyboard::Num2, sf::Keyboard::Num3, sf::Keyboard::Num4,
                                            sf::Keyboard::Num5, sf::Keyboard::Numpad1}) {
            SCOPED_TRACE(testing::Message() << "state " << state << " key " << key);
            tap(game, key);
            EXPECT_EQ(game.battle->speed, 1);
            EXPECT_FALSE(game.battle->paused);
            EXPECT_EQ(game.battle->crystals, 1000);
            EXPECT_EQ(game.battle->world->getEntity(6, 3), nullptr);
            EXPECT_EQ(game.gameState, state);
            EXPECT_EQ(game.screenTransition, 0);
            EXPECT_EQ(game.hud->hudElements.size(), elements);
        }
        focus(game, false);
        EXPECT_FALSE(game.battle->paused) << "focus lost in state " << state;
        focus(game, true);
    }
}

TEST_F(GameKeysTest, LosingTheFocusPausesABattleAndRegainingItDoesNotResume) {
    openBar();
    focus(game, false);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_TRUE(pauseLinesListed());
    EXPECT_FALSE(game.focused);
    EXPECT_FALSE(game.sound.focused);
    focus(game, true);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_TRUE(game.sound.focused);

    // A game already paused stays paused: the focus never toggles the pause.
    focus(game, false);
    EXPECT_TRUE(game.battle->paused);
    focus(game, true);
    tap(game, sf::Keyboard::Space);
    EXPECT_FALSE(game.battle->paused);
}
