#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/Hints.h"
#include "hud/HudLayout.h"
#include "render/DrawListChecks.h"
#include "sim/Command.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

bool hintDrawn(const Hud& hud, Hint hint) {
    for (const DrawCommand& command : gameHudDrawList(hud).commands)
        if (command.kind == DrawCommand::Text && command.name == hintText(hint)) return true;
    return false;
}

// A player's first games, in a folder of their own: no scores.cfg, no hint seen.
class FirstGameHintsTest : public GameFixture {
protected:
    // "OK" on the new-game screen in Classic, then the wipe into the battle.
    void startClassicGame() {
        game.gameState = NewGameScreen;
        game.hud->selectedMode = static_cast<int>(Mode::Classic);
        game.selectedItem = hudId::startGame;
        game.hud->executeMenuAction();
        game.deltaTime = 0.1;
        while (game.gameState != InGame) game.drawScreenTransition();
        while (game.screenTransition != 0) game.drawScreenTransition();
        game.pointerOverride = sf::Vector2i(5, 5);
        game.battle->world->createNewWorld(4242u);
    }

    // A frame in which no time passes: the HUD follows the battle as it stands.
    void still() { game.step(0); }

    // A turret bought on a free grass tile by the altar.
    void buildTurret() {
        const sf::Vector2i tile{12, 14};
        World& world = *game.battle->world;
        world.map[tile.x][tile.y] = Plain;
        world.destroyEntity(tile.x, tile.y);
        world.events.clear();
        game.apply({Command::Kind::OpenBar, tile});
        game.apply(Command::build(turretKinds[0].spriteName, tile));
        ASSERT_NE(world.getEntity(tile.x, tile.y), nullptr);
    }
};

}  // namespace

// The first Classic game teaches as the first island does: each hint when its
// moment comes, drawn and kept as seen, one after the other; Classic has no
// early call, so the next wave's hint never comes.
TEST_F(FirstGameHintsTest, TheFirstClassicGameShowsTheFirstIslandsHintsOnceEach) {
    startClassicGame();
    ASSERT_EQ(game.battle->mode, Mode::Classic);
    ASSERT_TRUE(game.hud->classicTeaches);
    still();
    ASSERT_EQ(game.hud->hints.shown, Hint::Build);
    EXPECT_TRUE(hintDrawn(*game.hud, Hint::Build));
    EXPECT_TRUE(hasElement(hudId::hint)) << "a click puts it away";
    EXPECT_TRUE(game.progress.progress.hintSeen(Hint::Build));

    buildTurret();
    still();
    ASSERT_EQ(game.hud->hints.shown, Hint::Reach);
    game.hud->hints.dismiss();
    still();
    ASSERT_EQ(game.hud->hints.shown, Hint::Mine) << "crystals enough for a mine, and a deposit free";
    game.hud->hints.dismiss();
    still();
    EXPECT_FALSE(game.hud->hints.shown.has_value()) << "no wave has come yet";
    game.battle->time = quietStartSeconds + classicHintWaveSeconds;
    still();
    ASSERT_EQ(game.hud->hints.shown, Hint::Speed);
    EXPECT_TRUE(hintDrawn(*game.hud, Hint::Speed));
    game.apply({Command::Kind::CycleSpeed});
    still();
    EXPECT_FALSE(game.hud->hints.shown.has_value()) << "followed";
    game.battle->time = quietStartSeconds + 2 * classicHintWaveSeconds;
    still();
    ASSERT_EQ(game.hud->hints.shown, Hint::Sell);
    game.hud->hints.dismiss();
    game.battle->time = quietStartSeconds + 20 * classicHintWaveSeconds;
    still();
    EXPECT_FALSE(game.hud->hints.shown.has_value());
    EXPECT_FALSE(game.progress.progress.hintSeen(Hint::NextWave));
}

// Only a player's first Classic game teaches: not once scores.cfg is there,
// not once a hint was seen (on an island, or in an earlier game), and not a
// game watched from the records.
TEST_F(FirstGameHintsTest, OnlyTheFirstClassicGameTeaches) {
    startClassicGame();
    still();
    ASSERT_EQ(game.hud->hints.shown, Hint::Build);
    startClassicGame();
    EXPECT_FALSE(game.hud->classicTeaches) << "a hint was seen in the first game";
    still();
    EXPECT_FALSE(game.hud->hints.shown.has_value());

    game.progress.progress = Progress{};
    startClassicGame();
    ASSERT_TRUE(game.hud->classicTeaches);
    std::ofstream(game.records.path) << "";
    startClassicGame();
    EXPECT_FALSE(game.hud->classicTeaches) << "scores.cfg is there";
    still();
    EXPECT_FALSE(game.hud->hints.shown.has_value());
}

// The hints never touch the battle: the same island, played with the same
// commands and frames, comes out the same with the hints as without them.
TEST(FirstGameHintsRulesTest, ATeachingClassicGamePlaysAsAnyOther) {
    struct Outcome {
        int crystals, hearts, kills, earned;
        std::vector<std::string> standing;
        bool operator==(const Outcome& other) const {
            return crystals == other.crystals && hearts == other.hearts && kills == other.kills &&
                   earned == other.earned && standing == other.standing;
        }
    };
    const auto play = [](bool teaching) {
        ScopedWorkingDirectory folder;
        Game game(1920, 1080, 2.0f, false);
        game.pointerOverride = sf::Vector2i(5, 5);
        game.gameState = InGame;
        game.battle->mode = Mode::Classic;
        game.battle->world->createNewWorld(777u);
        game.battle->world->difficulty = 1;
        game.hud->classicTeaches = teaching;
        game.hud->updateHudElements(InGame);
        const sf::Vector2i tile{12, 14};
        game.battle->world->map[tile.x][tile.y] = Plain;
        game.battle->world->destroyEntity(tile.x, tile.y);
        bool shownAny = false;
        for (int frame = 0; frame < 60 * 90; ++frame) {
            if (frame == 60) {
                game.apply({Command::Kind::OpenBar, tile});
                game.apply(Command::build(turretKinds[1].spriteName, tile));
            }
            game.step(1.0 / 60);
            shownAny = shownAny || game.hud->hints.shown.has_value();
        }
        EXPECT_EQ(shownAny, teaching);
        Outcome outcome{game.battle->crystals, game.battle->hearts, game.battle->monstersKilled, game.battle->crystalsEarned, {}};
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y)
                if (const Entity* entity = game.battle->world->getEntity(x, y))
                    outcome.standing.push_back(entity->getType() + " " + std::to_string(x) + "," + std::to_string(y) +
                                               " " + std::to_string(entity->getHealth()));
        return outcome;
    };
    const Outcome taught = play(true);
    const Outcome plain = play(false);
    EXPECT_GT(taught.kills, 0) << "the battle was fought";
    EXPECT_TRUE(taught == plain);
}
