/*
 * Drives the menus by item id and checks what each choice does to the battle, the element list and
 * the pending screen change. A test lays out a screen with show or openBuildBar, then click stores
 * an id and runs the action directly, with no pointer involved. What an id does depends on the
 * current game state: 1 buys a turret in battle, changes the difficulty on the new-game screen and
 * opens that screen from the main menu. Exits and opened pages land in a recording platform, so
 * tests can go on after them and inspect the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "hud/HowToPlayPage.h"
#include "hud/Hud.h"
#include "hud/MenuScreens.h"
#include "render/DrawList.h"
#include "sim/Enemy.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// A game on the main menu whose operating system is recorded, not used.
class MenuActionsTest : public testing::Test {
protected:
    MenuActionsTest() : game(1920, 1080, 2.0f, false) { game.platform = &recorder; }

    // Sets the id without checking that such an element is on the screen, which lets tests send
    // stale or unknown ids.
    void click(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }
    // The state and the element list are set together, because the action reads the state while
    // the tests read the list.
    void show(int state) {
        game.gameState = state;
        game.hud->updateHudElements(state);
    }
    // The build bar on a free tile of the given kind, picked with the right button.
    void openBuildBar(sf::Vector2i tile, int kind = Plain) {
        // A generated island may have something on this tile, so the entities are cleared and the
        // tile's kind is set before the bar is laid out.
        game.battle->world->clearEntities();
        game.battle->world->map[tile.x][tile.y] = kind;
        game.battle->selectedTile = tile;
        game.battle->buildMenuOpen = true;
        show(InGame);
        // A failed ASSERT leaves only this helper, which has to return void for it; the calling
        // test still runs on.
        ASSERT_EQ(ids(), barOpen);
    }
    // The battle's elements: the bar's six when it is open, then the speed button.
    std::vector<int> ids() const {
        std::vector<int> listed;
        for (const Hud::hudElement& element : game.hud->hudElements) listed.push_back(element.id);
        return listed;
    }
    const std::vector<int> barOpen{1, 2, 3, 4, 5, hudId::buildBarBackground, hudId::gameSpeed};
    const std::vector<int> barClosed{hudId::gameSpeed};
    // Writes the enemy straight into the world's grid. Call it after openBuildBar, which would
    // clear it away again.
    void putMonsterOn(sf::Vector2i tile) {
        Enemy* slime = new Enemy();
        slime->createEntity(tile.x, tile.y, "slime", "slime_green", 0, 0, 3, game.battle->world);
        game.battle->world->entities[tile.x][tile.y] = slime;
    }
    // Actions only start a transition, so the target is looked for in nextGameState, and
    // screenTransition must be nonzero to show that a change is really under way.
    bool transitionTo(int state) const {
        return game.screenTransition != 0 && game.nextGameState == state;
    }

    // The game keeps a pointer to the recorder, so the recorder is declared first and is destroyed
    // last.
    RecordingPlatform recorder;
    Game game;
};

}  // namespace

TEST_F(MenuActionsTest, TurretPurchasesPayTheirPriceOrNothing) {
    struct Case {
        int id;
        int crystals;
        const char* spriteName;  // nullptr: refused
        int crystalsAfter;
        const char* aura;
    };
    // Prices show at their edges: 350 crystals buy id 3 and leave 0, while 349 buy nothing and
    // stay 349. Id 2 costs 100, ids 1 and 4 cost 200 each, so 1000 crystals become 800 after id 1.
    const Case cases[] = {
        {2, 100, "turret_ice", 0, "particles/ice"},
        {1, 199, nullptr, 199, nullptr},
        {4, 199, nullptr, 199, nullptr},
        {3, 349, nullptr, 349, nullptr},
        {3, 350, "turret_fire", 0, "particles/fire"},
        {1, 1000, "turret", 800, "particles/poison"},
        {4, 200, "turret_magic", 0, "particles/magic"},
    };
    const sf::Vector2i tile{5, 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " with " << c.crystals);
        openBuildBar(tile);
        // The cases share one game. Without this the aura of an earlier purchase would still be
        // counted in the size checks below.
        game.clearParticlesAndProjectiles();
        game.battle->crystals = c.crystals;
        click(c.id);
        EXPECT_EQ(game.battle->crystals, c.crystalsAfter);
        Entity* built = game.battle->world->getEntity(tile.x, tile.y);
        if (c.spriteName == nullptr) {
            EXPECT_EQ(built, nullptr);
            EXPECT_TRUE(game.battle->turretParticles.empty());
            // A refusal for lack of crystals keeps the tile selected and the bar open, so the
            // player can pick something cheaper.
            EXPECT_EQ(game.battle->selectedTile, tile);
            EXPECT_EQ(ids(), barOpen);
            continue;
        }
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->getType(), "turret");
        EXPECT_EQ(built->getSpriteName(), c.spriteName);
        EXPECT_EQ(built->getXOffset(), 7);
        EXPECT_EQ(built->getYOffset(), 8);
        EXPECT_EQ(built->getHealth(), 10);
        ASSERT_EQ(game.battle->turretParticles.size(), 1u);
        const turretParticle& aura = game.battle->turretParticles[0];
        EXPECT_EQ(aura.tile, tile);
        // 32*5 - 32*7 - 32 + 960 + 26 and (32*7 + 32*5) / 2 + 156 - 2 - 18
        EXPECT_EQ(aura.particle.x, 890);
        EXPECT_EQ(aura.particle.y, 328);
        EXPECT_EQ(aura.particle.spriteName, c.aura);
        EXPECT_EQ(aura.particle.lastFrame, 5);
        EXPECT_FLOAT_EQ(aura.particle.scale, 1.0f);
        // (-1, -1) stands for no selected tile; a purchase resets the selection and closes the
        // bar.
        EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(-1, -1));
        EXPECT_EQ(ids(), barClosed);
    }
}

TEST_F(MenuActionsTest, TurretOnATileAMonsterHasSteppedOntoCostsNothing) {
    openBuildBar({8, 2});
    putMonsterOn({8, 2});
    // The game starts with 1000 crystals and this turret costs 100, so only the occupied tile can
    // be the reason for the refusal.
    click(2);
    EXPECT_EQ(game.battle->crystals, 1000);
    EXPECT_EQ(game.battle->world->getEntity(8, 2)->getType(), "slime");
    EXPECT_TRUE(game.battle->turretParticles.empty());
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(8, 2));
    EXPECT_EQ(ids(), barOpen);
}

TEST_F(MenuActionsTest, MineIsBuiltOnlyOnAFreeCrystalDepositButTheBarAlwaysCloses) {
    struct Case {
        const char* what;
        int kind;
        bool monster;
        int crystalsAfter;
        bool built;
    };
    // The mine costs 200, so 500 becomes 300 in the one case that builds. Unlike a turret refused
    // on an occupied tile, a mine refused for its tile still closes the bar.
    for (const Case& c : {Case{"grass", Grass, false, 500, false},
                          Case{"deposit", CrystalDeposit, false, 300, true},
                          Case{"deposit with a monster", CrystalDeposit, true, 500, false}}) {
        SCOPED_TRACE(c.what);
        openBuildBar({3, 14}, c.kind);
        if (c.monster) putMonsterOn({3, 14});
        game.battle->crystals = 500;
        click(5);
        EXPECT_EQ(game.battle->crystals, c.crystalsAfter);
        Entity* there = game.battle->world->getEntity(3, 14);
        // In the monster case the tile holds the slime, so neither branch applies and the
        // unchanged crystals show that nothing was bought.
        if (c.built) {
            ASSERT_NE(there, nullptr);
            EXPECT_EQ(there->getType(), "mine");
            EXPECT_EQ(there->getSpriteName(), "mine");
            EXPECT_EQ(there->getXOffset(), 3);
            EXPECT_EQ(there->getYOffset(), 2);
            EXPECT_EQ(there->getHealth(), 5);
        } else if (!c.monster) {
            EXPECT_EQ(there, nullptr);
        }
        // Only turrets get an aura; a mine adds none.
        EXPECT_TRUE(game.battle->turretParticles.empty());
        EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(-1, -1));
        EXPECT_EQ(ids(), barClosed);
    }
}

TEST_F(MenuActionsTest, MineWithTooFewCrystalsKeepsTheBarOpen) {
    openBuildBar({3, 14}, CrystalDeposit);
    // One crystal below the price on a suitable tile. Lack of crystals leaves the bar open,
    // whereas a wrong tile closes it.
    game.battle->crystals = 199;
    click(5);
    EXPECT_EQ(game.battle->crystals, 199);
    EXPECT_EQ(game.battle->world->getEntity(3, 14), nullptr);
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(3, 14));
    EXPECT_EQ(ids(), barOpen);
}

TEST_F(MenuActionsTest, BarBackgroundAndNothingDoNothing) {
    openBuildBar({5, 5});
    // Ids on either side of the ones in use: 1 to 5 are the buttons, and -1 and -2 are the pause
    // choices tested below.
    for (int id : {-3, 0, 6}) {
        click(id);
        EXPECT_EQ(game.battle->crystals, 1000);
        EXPECT_EQ(game.battle->world->getEntity(5, 5), nullptr);
        EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(5, 5));
        EXPECT_EQ(ids(), barOpen);
        EXPECT_EQ(game.screenTransition, 0);
    }
}

// Two clicks can arrive in one frame: the second still carries the button's id
// after the first purchase closed the bar, and must not build off the island.
TEST_F(MenuActionsTest, SecondClickAfterThePurchaseBuysNothing) {
    openBuildBar({5, 5});
    click(2);
    ASSERT_EQ(game.battle->crystals, 900);
    // The 900 crystals left would pay for any of the five, the dearest costing 350, so the price
    // cannot be what stops them. The missing selection must.
    for (int id : {1, 2, 3, 4, 5}) {
        click(id);
        EXPECT_EQ(game.battle->crystals, 900);
        EXPECT_EQ(game.battle->turretParticles.size(), 1u);
    }
}

TEST_F(MenuActionsTest, ReturnToGameResumesAndRebuildsTheBar) {
    openBuildBar({5, 5});
    // Set before the elements are laid out, so the layout is made for a paused battle. Choosing -1
    // must clear the flag and list the bar again without a screen change.
    game.battle->paused = true;
    game.hud->updateHudElements(InGame);
    click(-1);
    EXPECT_FALSE(game.battle->paused);
    EXPECT_EQ(ids(), barOpen);
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(MenuActionsTest, DifficultyCyclesThroughTheThreeNamesWithoutRelayout) {
    show(NewGameScreen);
    // A copy, not a reference, so each later rectangle is compared with the one laid out for the
    // first difficulty.
    const sf::FloatRect easy = game.hud->hudElements[0].rect;
    // The choice wraps after 2, back to 0. The rectangle stays the same although the name changes,
    // because the click does not lay the screen out again.
    for (int expected : {1, 2, 0, 1}) {
        click(1);
        EXPECT_EQ(game.hud->selectedDifficulty, expected);
        EXPECT_EQ(game.hud->hudElements[0].rect, easy);
    }
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(MenuActionsTest, ElementChoiceOnlyAdvancesItsOwnCounter) {
    show(NewGameScreen);
    // Four elements, so the counter wraps after 3.
    for (int expected : {1, 2, 3, 0}) {
        click(2);
        EXPECT_EQ(game.hud->selectedElement, expected);
    }
    EXPECT_EQ(game.hud->selectedDifficulty, 0);
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(MenuActionsTest, OkStartsAFreshGameWithTheChosenDifficulty) {
    // What a lost game leaves behind.
    game.battle->hearts = 0;
    game.battle->crystals = 37;
    game.battle->monstersKilled = 12;
    game.battle->crystalsEarned = 480;
    game.battle->pathsInitialized = true;
    game.battle->time = 99;
    game.battle->world->clearEntities();
    // Placed before the projectile below, which is given this turret through getEntity(4, 4).
    game.battle->world->placeNewBuilding(4, 4, "turret", "turret", 7, 8, 10);
    game.battle->particles.push_back(Particle(1, 1, "particles/explosion", 9, 1.0f));
    game.battle->turretParticles.push_back({{4, 4}, Particle(1, 1, "particles/poison", 5, 1.0f)});
    game.battle->projectiles.push_back(Projectile(0, 0, 10, 10, "projectile", game.battle->world->getEntity(4, 4)));
    game.battle->selectedTile = {6, 6};
    game.battle->buildMenuOpen = true;
    show(NewGameScreen);
    game.hud->selectedDifficulty = 2;

    // OK resets the battle's counters, builds a new island and copies the difficulty chosen in the
    // HUD into the world.
    click(3);
    EXPECT_TRUE(transitionTo(InGame));
    EXPECT_EQ(game.battle->time, 0);
    EXPECT_FALSE(game.battle->pathsInitialized);
    EXPECT_EQ(game.battle->hearts, 5);
    EXPECT_EQ(game.battle->crystals, 1000);
    EXPECT_EQ(game.battle->monstersKilled, 0);
    EXPECT_EQ(game.battle->crystalsEarned, 0);
    EXPECT_EQ(game.battle->world->difficulty, 2);
    EXPECT_TRUE(game.battle->particles.empty());
    EXPECT_TRUE(game.battle->turretParticles.empty());
    EXPECT_TRUE(game.battle->projectiles.empty());
    // A fresh island: the turret is gone, the altar stands.
    Entity* old = game.battle->world->getEntity(4, 4);
    // The new island may have a tree on this very tile, so an empty tile and a tree are both
    // accepted; only a surviving turret fails.
    EXPECT_TRUE(old == nullptr || old->getType() == "tree");
    ASSERT_NE(game.battle->world->getEntity(10, 10), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(10, 10)->getType(), "base");
    // The selection is left alone, and so is the chosen difficulty.
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(6, 6));
    EXPECT_TRUE(game.battle->buildMenuOpen);
    EXPECT_EQ(game.hud->selectedDifficulty, 2);
    // The next visit to the new-game screen offers the same difficulty.
    game.hud->updateHudElements(NewGameScreen);
    // The difficulty is recognised by the size of its label: the rectangle must equal the bounds
    // of "> Hard <" drawn at the same place, which is the name for difficulty 2.
    EXPECT_EQ(game.hud->hudElements[0].rect,
              game.drawText(960, 492, "> Hard <", 32, sf::Color::White, true, "pixelmix", false)
                  .getGlobalBounds());
}

TEST_F(MenuActionsTest, MainMenuLinesLeadToTheirScreens) {
    struct Case {
        int id;
        int state;
    };
    for (const Case& c : {Case{1, NewGameScreen}, Case{4, Credits}, Case{7, RecordsScreen}}) {
        game.screenTransition = 0;
        show(MainMenu);
        click(c.id);
        EXPECT_TRUE(transitionTo(c.state)) << c.id;
    }
    for (int state : {Score, Credits, RecordsScreen}) {
        // Each of these screens leads to the main menu, so a transition left from the round before
        // would make the check pass even if the click did nothing.
        game.screenTransition = 0;
        show(state);
        click(1);
        EXPECT_TRUE(transitionTo(MainMenu)) << state;
    }
    EXPECT_TRUE(recorder.exitStatuses.empty());
    EXPECT_TRUE(recorder.openedPages.empty());
}

TEST_F(MenuActionsTest, ExitEndsTheProcessWithStatusZero) {
    click(5);
    // Comparing the whole list also proves that the exit was asked for exactly once.
    EXPECT_EQ(recorder.exitStatuses, std::vector<int>{0});
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(MenuActionsTest, HowToPlayOpensTheShippedPage) {
    click(3);
    ASSERT_EQ(recorder.openedPages.size(), 1u);
    EXPECT_EQ(recorder.openedPages[0], howToPlayAddress());
    EXPECT_TRUE(recorder.exitStatuses.empty());
    EXPECT_EQ(game.screenTransition, 0);
}

// In every language the game opens the page in the language it shows, and the credits name that page.
TEST_F(MenuActionsTest, HowToPlayAndTheCreditsFollowTheLanguageShown) {
    for (std::string_view language : languages) {
        SCOPED_TRACE(language);
        game.useLanguage(std::string(language));
        // The recorder keeps adding to its list, so it is emptied for each language to let the
        // size check count one click.
        recorder.openedPages.clear();
        click(3);
        ASSERT_EQ(recorder.openedPages.size(), 1u);
        EXPECT_EQ(recorder.openedPages[0], howToPlayAddress(language));
        // Only the file name is compared here, as the opened address and the page name may differ
        // in the folders before it.
        const std::string page = std::filesystem::path(howToPlayPageName(language)).filename().string();
        EXPECT_EQ(std::filesystem::path(recorder.openedPages[0]).filename().string(), page);
        const DrawList credits = creditsDrawList(*game.hud);
        EXPECT_TRUE(std::any_of(credits.commands.begin(), credits.commands.end(), [&](const DrawCommand& command) {
            return command.kind == DrawCommand::Text && command.name == howToPlayAddressForDisplay(language);
        }));
    }
}

TEST_F(MenuActionsTest, LoadGameWithoutASavedGameStaysOnTheMainMenu) {
    // A directory of its own, so no save.cfg from elsewhere can be loaded.
    ScopedWorkingDirectory directory;
    game.battle->particles.push_back(Particle(1, 1, "particles/explosion", 9, 1.0f));
    game.battle->crystals = 321;
    game.battle->pathsInitialized = true;
    click(2);
    // Effects are cleared even though there is nothing to load, while the crystals and the path
    // flag keep their values.
    EXPECT_TRUE(game.battle->particles.empty());
    EXPECT_EQ(game.battle->crystals, 321);
    EXPECT_TRUE(game.battle->pathsInitialized);
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(MenuActionsTest, SaveAndExitThenLoadGameRestoresTheGame) {
    // The save file has a relative name, so saving and loading must both happen inside this one
    // directory.
    ScopedWorkingDirectory directory;
    game.battle->world->clearEntities();
    game.battle->world->map[3][14] = CrystalDeposit;
    game.battle->world->placeNewBuilding(5, 7, "turret", "turret_ice", 7, 8, 10);
    // placeNewBuilding is called directly here, so the aura is added by hand, with the position a
    // purchase on tile (5, 7) gives.
    game.battle->addTurretParticle(Particle(890, 328, "particles/ice", 5, 1.0f), 5, 7);
    game.battle->world->placeNewBuilding(3, 14, "mine", "mine", 3, 2, 5);
    game.battle->crystals = 700;
    game.battle->hearts = 3;
    game.battle->monstersKilled = 4;
    game.battle->world->difficulty = 1;
    // The explosion and the projectile are passing effects; the checks at the end expect them not
    // to come back with the saved game.
    game.battle->particles.push_back(Particle(1, 1, "particles/explosion", 9, 1.0f));
    game.battle->projectiles.push_back(Projectile(0, 0, 10, 10, "projectile_ice", game.battle->world->getEntity(3, 14)));
    game.battle->paused = true;
    show(InGame);

    // Save and exit writes the file and starts the way back to the main menu, but leaves the
    // battle paused.
    click(-2);
    EXPECT_TRUE(std::filesystem::exists("save.cfg"));
    EXPECT_TRUE(transitionTo(MainMenu));
    EXPECT_TRUE(game.battle->paused);

    // Back on the main menu, in a game that has since changed.
    game.screenTransition = 0;
    game.battle->paused = false;
    // The island and the counters are changed from what was saved, so the values checked after
    // loading must come from the file.
    game.battle->world->createNewWorld();
    game.battle->crystals = 5;
    game.battle->hearts = 1;
    game.battle->monstersKilled = 0;
    game.battle->pathsInitialized = true;
    show(MainMenu);
    click(2);
    EXPECT_TRUE(transitionTo(InGame));
    // Loading clears the flag, as starting a new game does, since the paths belonged to the island
    // that was replaced.
    EXPECT_FALSE(game.battle->pathsInitialized);
    EXPECT_EQ(game.battle->crystals, 700);
    EXPECT_EQ(game.battle->hearts, 3);
    EXPECT_EQ(game.battle->monstersKilled, 4);
    EXPECT_EQ(game.battle->world->difficulty, 1);
    ASSERT_NE(game.battle->world->getEntity(5, 7), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(5, 7)->getSpriteName(), "turret_ice");
    ASSERT_NE(game.battle->world->getEntity(3, 14), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(3, 14)->getType(), "mine");
    // One aura for the one turret: the mine has none, and the aura already in memory must not be
    // added to the loaded one.
    ASSERT_EQ(game.battle->turretParticles.size(), 1u);
    EXPECT_EQ(game.battle->turretParticles[0].tile, sf::Vector2i(5, 7));
    EXPECT_TRUE(game.battle->particles.empty());
    EXPECT_TRUE(game.battle->projectiles.empty());
}
