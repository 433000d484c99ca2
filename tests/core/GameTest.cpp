/*
 * Drives a Game by events and timed steps and checks what they leave in its fields: screen state,
 * pause, selection, clocks and particles. handleEvent acts at once on selectedItem and
 * hoveredTile, which step derives from the pointer, so tests that set these by hand send their
 * event with no step between. A change of screen is only requested here: screenTransition becomes
 * 1 and nextGameState names the target, while gameState waits for the transition. Most tests share
 * the fixture's game; the geometry test builds one for another window size, and the countdown test
 * needs none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameFixture.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

using GameTest = GameFixture;

TEST_F(GameTest, StartsOnTheMainMenuWithTheDefaultCounters) {
    EXPECT_EQ(game.projection.tileSize, 32.f);
    EXPECT_EQ(game.projection.scale, 2.f);
    EXPECT_EQ(game.projection.originX, 960);
    // The island is 24 tiles of 32 pixels high, 768 in all, and is centred: (1080 - 768) / 2 =
    // 156.
    EXPECT_EQ(game.projection.originY, 156);
    EXPECT_EQ(game.windowWidth, 1920);
    EXPECT_EQ(game.windowHeight, 1080);
    EXPECT_FALSE(game.fullscreenMode);
    EXPECT_EQ(game.gameState, MainMenu);
    EXPECT_EQ(game.battle->hearts, 5);
    EXPECT_EQ(game.battle->crystals, 1000);
    EXPECT_EQ(game.battle->crystalsEarned, 0);
    EXPECT_EQ(game.battle->monstersKilled, 0);
    EXPECT_EQ(game.battle->time, 0);
    EXPECT_EQ(game.battle->spawnTimer, 0);
    // (-1, -1) stands for no tile, both for the hovered and the selected one.
    EXPECT_EQ(game.hoveredTile, sf::Vector2i(-1, -1));
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(-1, -1));
    EXPECT_FALSE(game.battle->paused);
    EXPECT_FALSE(game.battle->buildMenuOpen);
    EXPECT_FALSE(game.battle->pathsInitialized);
    EXPECT_FALSE(game.showDebugInfo);
    EXPECT_EQ(game.screenTransition, 0);
    EXPECT_EQ(game.screenTransitionValue, 0);
    EXPECT_EQ(game.screenTransitionPhase, 0);
    EXPECT_EQ(game.selectedItem, 0);
    EXPECT_TRUE(game.battle->particles.empty());
    EXPECT_TRUE(game.battle->turretParticles.empty());
    EXPECT_TRUE(game.battle->projectiles.empty());
    ASSERT_NE(game.window, nullptr);
    EXPECT_TRUE(game.window->isOpen());
    EXPECT_EQ(game.window->getSize(), sf::Vector2u(1920, 1080));
    ASSERT_NE(game.battle->world, nullptr);
    // The world and the HUD point back at the battle and the game they belong to; these must be
    // this very game's, not those of another instance.
    EXPECT_EQ(game.battle->world->battle, &game.playersBattle);
    ASSERT_NE(game.hud, nullptr);
    EXPECT_EQ(game.hud->game, &game);
    // The main menu's five lines are clickable at once.
    for (int id = 1; id <= 5; ++id) EXPECT_TRUE(hasElement(id)) << id;
    // A fresh island stands from the start: the altar is on the centre tiles.
    EXPECT_NE(game.battle->world->getEntity(11, 11), nullptr);
}

TEST(GameGeometryTest, MapOriginIsTruncatedTowardZero) {
    // (721 - 768) / 2 = -23.5, cut to -23; 1281 / 2 = 640 in integers.
    Game game(1281, 721, 2.0f, false);
    EXPECT_EQ(game.projection.tileSize, 32.f);
    EXPECT_EQ(game.projection.originX, 640);
    EXPECT_EQ(game.projection.originY, -23);
}

TEST_F(GameTest, ValidTilesLieOnTheIsland) {
    struct Case {
        sf::Vector2i tile;
        bool valid;
    };
    // Indices run from 0 to 23. The invalid cases leave the range on one side or on one axis only,
    // so a check that forgets a bound or an axis fails.
    const std::vector<Case> cases = {{{0, 0}, true},   {{23, 23}, true},  {{-1, -1}, false}, {{24, 0}, false},
                                     {{0, 24}, false}, {{16, -17}, false}, {{-16, 11}, false}};
    for (const Case& c : cases) {
        // Both fields get the same tile because the hovered and the selected check must agree on
        // the bounds.
        game.hoveredTile = c.tile;
        game.battle->selectedTile = c.tile;
        EXPECT_EQ(game.checkIfValidTileHovered(), c.valid) << c.tile.x << "," << c.tile.y;
        EXPECT_EQ(game.checkIfValidTileSelected(), c.valid) << c.tile.x << "," << c.tile.y;
    }
}

TEST_F(GameTest, EscapeActsOnReleaseAndOnlyWhereItMeansSomething) {
    struct Case {
        int state;
        bool goesToMainMenu;
        bool pauses;
    };
    const std::vector<Case> cases = {
        {MainMenu, false, false}, {NewGameScreen, true, false}, {InGame, false, true},
        {Score, false, false},    {Credits, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        game.gameState = c.state;
        // One game serves all the cases, so a pause or transition left by the previous case has to
        // be cleared before the next. nextGameState starts as the case's own state, which makes an
        // unwanted request visible.
        game.battle->paused = false;
        game.screenTransition = 0;
        game.nextGameState = c.state;

        // The press alone must do nothing; the release below is what acts.
        game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Escape));
        EXPECT_EQ(game.screenTransition, 0);
        EXPECT_FALSE(game.battle->paused);

        game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Escape));
        EXPECT_EQ(game.screenTransition, c.goesToMainMenu ? 1.0 : 0.0);
        EXPECT_EQ(game.nextGameState, c.goesToMainMenu ? MainMenu : c.state);
        EXPECT_EQ(game.battle->paused, c.pauses);
        // Even where Escape leaves the screen, the state itself is still the old one: the release
        // only starts the transition.
        EXPECT_EQ(game.gameState, c.state);
    }
}

TEST_F(GameTest, EscapeInGameTogglesThePauseMenu) {
    enterGame();
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Escape));
    EXPECT_TRUE(game.battle->paused);
    // The pause menu's lines have negative ids and are listed only while paused, so their presence
    // shows that the HUD's elements were rebuilt along with the flag.
    EXPECT_TRUE(hasElement(-1));
    EXPECT_TRUE(hasElement(-2));
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Escape));
    EXPECT_FALSE(game.battle->paused);
    EXPECT_FALSE(hasElement(-1));
}

TEST_F(GameTest, LeftClickOnAnElementRunsItsAction) {
    // Set by hand, since the pinned pointer is over no element and a step would put this back to
    // 0.
    game.selectedItem = 4;  // "Credits"
    game.handleEvent(mousePress(sf::Mouse::Left));
    EXPECT_EQ(game.screenTransition, 1.0);
    EXPECT_EQ(game.nextGameState, Credits);
    // A click spent on an element does not also select a tile.
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(-1, -1));

    game.selectedItem = 5;  // "Exit"
    game.handleEvent(mousePress(sf::Mouse::Left));
    // The exit reaches the recording platform as status 0 instead of ending the test process.
    EXPECT_EQ(recorder.exitStatuses, std::vector<int>{0});
}

TEST_F(GameTest, LeftClickOnThePlayFieldSelectsTheHoveredTile) {
    enterGame();
    game.hoveredTile = {3, 4};
    // Opened first so that the check after the click shows that a left click closes the bar.
    game.battle->buildMenuOpen = true;
    game.handleEvent(mousePress(sf::Mouse::Left));
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(3, 4));
    EXPECT_FALSE(game.battle->buildMenuOpen);

    // While paused the click still selects the tile hovered in the last unpaused frame.
    game.battle->paused = true;
    game.hoveredTile = {7, 8};
    game.handleEvent(mousePress(sf::Mouse::Left));
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(7, 8));
}

TEST_F(GameTest, ClicksOffThePlayFieldSelectNothing) {
    // The hovered tile is a valid one, so it is the main menu state that makes both buttons do
    // nothing.
    game.hoveredTile = {3, 4};
    game.handleEvent(mousePress(sf::Mouse::Left));
    game.handleEvent(mousePress(sf::Mouse::Right));
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(-1, -1));
    EXPECT_FALSE(game.battle->buildMenuOpen);
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(GameTest, RightClickOpensTheBuildBarEvenOverAHudElement) {
    // A dry, free tile for the bar.
    sf::Vector2i tile{-1, -1};
    // The island differs from game to game, so a tile is searched for rather than fixed. A
    // negative tile.x means none found yet, and testing it in both loops stops the search at the
    // first match.
    for (int x = 0; x < World::size && tile.x < 0; ++x)
        for (int y = 0; y < World::size && tile.x < 0; ++y)
            if (game.battle->world->map[x][y] != Water && game.battle->world->getEntity(x, y) == nullptr) tile = {x, y};
    ASSERT_GE(tile.x, 0);

    enterGame();
    game.hoveredTile = tile;
    // With the left button this item's action would run; the right button passes over it and opens
    // the bar.
    game.selectedItem = 3;
    game.handleEvent(mousePress(sf::Mouse::Right));
    EXPECT_EQ(game.battle->selectedTile, tile);
    EXPECT_TRUE(game.battle->buildMenuOpen);
    for (int id = 1; id <= 5; ++id) EXPECT_TRUE(hasElement(id)) << id;
    EXPECT_TRUE(recorder.exitStatuses.empty());
}

TEST_F(GameTest, LeftShiftHoldsTheDebugOverlay) {
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::LShift));
    EXPECT_TRUE(game.showDebugInfo);
    // The right Shift key counts for neither direction: its release leaves the overlay on, and its
    // press further down does not turn it on.
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::RShift));
    EXPECT_TRUE(game.showDebugInfo);
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::LShift));
    EXPECT_FALSE(game.showDebugInfo);
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::RShift));
    EXPECT_FALSE(game.showDebugInfo);
}

TEST_F(GameTest, CloseRequestClosesTheWindow) {
    sf::Event close{};
    close.type = sf::Event::Closed;
    game.handleEvent(close);
    EXPECT_FALSE(game.window->isOpen());
    // The frame in progress still runs to its end on the closed window...
    game.pointerOverride.reset();
    game.step(0.01);
    game.draw();
    // The step is a double, so the expected value is the double 0.01 widened; 0.01L can be a
    // slightly different number where long double is more precise.
    EXPECT_EQ(game.battle->time, static_cast<long double>(0.01));
    // ...and run ends at its next test of the open window.
    game.run();
    // The time is unchanged, so run took no step at all on the closed window.
    EXPECT_EQ(game.battle->time, static_cast<long double>(0.01));
}

TEST_F(GameTest, UpdateMeasuresTheFrameAndAdvancesTheClocks) {
    // update measures real time, so the frame's length is unknown beforehand. Both clocks start at
    // 0 and must therefore equal the measured deltaTime exactly.
    game.update();
    EXPECT_GT(game.deltaTime, 0);
    EXPECT_EQ(game.battle->time, static_cast<long double>(game.deltaTime));
    EXPECT_EQ(game.battle->spawnTimer, game.deltaTime);
}

TEST_F(GameTest, ClocksRunInEveryStateButTheSimulationOnlyInPlay) {
    // The top corner of tile (1, 1) is 32 pixels below the origin's 156 and its centre another 16,
    // which gives 204; equal x and y keep it on the centre column, 960.
    game.pointerOverride = sf::Vector2i(960, 204);  // over tile (1, 1)
    game.battle->particles.emplace_back(0, 0, "particles/hit", 6, 1.5f);
    game.step(0.25);
    EXPECT_EQ(game.battle->time, 0.25L);
    EXPECT_EQ(game.battle->spawnTimer, 0.25);
    // The pointer is over the island, but outside play no tile is looked up and particles stand
    // still, while both clocks have moved.
    EXPECT_EQ(game.hoveredTile, sf::Vector2i(-1, -1));
    EXPECT_EQ(game.battle->particles[0].frameTimer, 0);

    enterGame();
    game.battle->paused = true;
    game.step(0.5);
    // 0.25 + 0.5 is exact in binary, so the clocks can be compared for equality.
    EXPECT_EQ(game.battle->time, 0.75L);
    EXPECT_EQ(game.battle->spawnTimer, 0.75);
    EXPECT_EQ(game.hoveredTile, sf::Vector2i(-1, -1));
    EXPECT_EQ(game.battle->particles[0].frameTimer, 0);

    game.battle->paused = false;
    game.step(0.03);
    EXPECT_EQ(game.hoveredTile, sf::Vector2i(1, 1));
    EXPECT_EQ(game.battle->particles[0].frameTimer, 0.03);
}

TEST_F(GameTest, FinishedParticlesAreErasedWithoutSkippingTheNext) {
    enterGame();
    // On its last frame, 9 of 9, with the timer so far along that the 0.01 step below ends it.
    auto finished = [] {
        Particle p(0, 0, "particles/explosion", 9, 1.5f);
        p.frame = 9;
        p.frameTimer = 0.06;
        return p;
    };
    Particle fresh(1, 2, "particles/gem", 7, 1.0f);
    // Two finished ones side by side catch a loop that moves on after erasing and so skips the
    // neighbour; the one at the end covers erasing the last element.
    game.battle->particles = {finished(), finished(), fresh, finished()};
    game.step(0.01);
    ASSERT_EQ(game.battle->particles.size(), 1u);
    EXPECT_EQ(game.battle->particles[0].getPosition(), sf::Vector2i(1, 2));
    // The survivor has moved up in the list and was still advanced exactly once.
    EXPECT_EQ(game.battle->particles[0].frameTimer, 0.01);
}

TEST_F(GameTest, AurasAdvanceAndStay) {
    enterGame();
    Particle aura(0, 0, "particles/fire", 5, 1.0f);
    // The same condition that ends an ordinary particle: the last frame, 5 of 5, about to run out.
    // An aura starts again at frame 1 instead of being erased.
    aura.frame = 5;
    aura.frameTimer = 0.06;
    game.battle->turretParticles.push_back({{4, 4}, aura});
    game.step(0.01);
    ASSERT_EQ(game.battle->turretParticles.size(), 1u);
    EXPECT_EQ(game.battle->turretParticles[0].particle.frame, 1);
}

TEST_F(GameTest, ClearingEmptiesTheThreeLists) {
    game.battle->particles.emplace_back(0, 0, "particles/hit", 6, 1.5f);
    game.battle->turretParticles.push_back({{1, 1}, Particle(0, 0, "particles/ice", 5, 1.0f)});
    game.clearParticlesAndProjectiles();
    EXPECT_TRUE(game.battle->particles.empty());
    EXPECT_TRUE(game.battle->turretParticles.empty());
    EXPECT_TRUE(game.battle->projectiles.empty());
}

TEST_F(GameTest, HeartsGoneAsksForTheScoreOnceResumed) {
    enterGame();
    game.battle->time = 2;
    game.battle->hearts = 0;
    // The loss is noticed only by the simulation, which a pause holds back, so no score screen is
    // asked for until the game resumes.
    game.battle->paused = true;
    game.step(0.01);
    EXPECT_EQ(game.screenTransition, 0);

    game.battle->paused = false;
    game.step(0.01);
    EXPECT_EQ(game.screenTransition, 1.0);
    EXPECT_EQ(game.nextGameState, Score);
}

TEST_F(GameTest, SelectedItemFollowsThePointerInEveryState) {
    ASSERT_FALSE(game.hud->hudElements.empty());
    const Hud::hudElement element = game.hud->hudElements.front();
    // The middle of the element's rectangle, cut to whole pixels, lies well inside it.
    game.pointerOverride = sf::Vector2i(static_cast<int>(element.rect.left + element.rect.width / 2),
                                        static_cast<int>(element.rect.top + element.rect.height / 2));
    game.step(0.01);
    EXPECT_EQ(game.selectedItem, element.id);

    game.pointerOverride = sf::Vector2i(5, 5);
    game.step(0.01);
    // 0 means that the pointer is over no element.
    EXPECT_EQ(game.selectedItem, 0);
}

TEST_F(GameTest, PointerComesFromTheWindowUnlessPinned) {
    game.pointerOverride.reset();
    EXPECT_EQ(game.pointerPosition(), sf::Mouse::getPosition(*game.window));
    // A pinned position is returned as it stands, even left of the window.
    game.pointerOverride = sf::Vector2i(-3, 7);
    EXPECT_EQ(game.pointerPosition(), sf::Vector2i(-3, 7));
}

TEST(GameCountdownTest, CountsDownWholeSeconds) {
    struct Case {
        long double time;
        const char* text;
    };
    // The number is 5 minus the time with the fraction cut: 5 - 0.001 = 4.999 shows 4, 5 - 1.5 =
    // 3.5 shows 3. So 5 is shown only at exactly 0, and the last second shows 0.
    const std::vector<Case> cases = {
        {0.0L, "Starting in 5..."}, {0.001L, "Starting in 4..."}, {1.0L, "Starting in 4..."},
        {1.5L, "Starting in 3..."}, {4.0L, "Starting in 1..."},   {4.999L, "Starting in 0..."},
    };
    for (const Case& c : cases) EXPECT_EQ(countdownText(c.time), c.text) << static_cast<double>(c.time);
}
