#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "core/GameFixture.h"
#include "core/GameState.h"
#include "hud/BuildOptions.h"
#include "hud/ChallengeTexts.h"
#include "hud/ExpeditionLayout.h"
#include "hud/ExpeditionScreens.h"
#include "hud/GameHud.h"
#include "hud/KeyFocus.h"
#include "save/Recording.h"
#include "sim/Challenges.h"
#include "support/LanguageShots.h"
#include "support/WindowShot.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

constexpr unsigned microsoftVendorId = 0x045E;

// A won island's challenges on the map, the island's end and the battle, with
// the keys, the pad and the mouse; islands 1 and 2 won, 3 open.
class ChallengePlayTest : public GameFixture {
protected:
    ChallengePlayTest() {
        game.gamepad.vendorOf = [](unsigned) { return microsoftVendorId; };
        game.gamepad.driver = JoystickDriver::Linux;
        game.progress.progress.recordWin(0, 3, 400000);
        game.progress.progress.recordWin(1, 2, 500000);
        game.progress.progress.recordChallengeWin(0, Challenge::Iron);
    }

    void tap(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }
    void tap(PadButton button) {
        const PadInput input = defaultPadMapping(JoystickDriver::Linux, PadFamily::Xbox)[static_cast<int>(button)];
        sf::Event event{};
        if (input.kind == PadInput::Kind::Button) {
            event.joystickButton.button = input.number;
            event.type = sf::Event::JoystickButtonPressed;
            game.handleEvent(event);
            event.type = sf::Event::JoystickButtonReleased;
            game.handleEvent(event);
            return;
        }
        event.type = sf::Event::JoystickMoved;
        event.joystickMove.axis = static_cast<sf::Joystick::Axis>(input.number);
        event.joystickMove.position = input.kind == PadInput::Kind::AxisPlus ? 100.f : -100.f;
        game.handleEvent(event);
        event.joystickMove.position = 0;
        game.handleEvent(event);
    }
    void finishTransition(int state) {
        for (int i = 0; i < 400 && game.screenTransition != 0; ++i) frame(1.0 / 60);
        ASSERT_EQ(game.screenTransition, 0);
        ASSERT_EQ(game.gameState, state);
    }
    void openMap() {
        game.hud->openExpeditionMap();
        finishTransition(ExpeditionMap);
    }
    void click(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const DrawCommand& command : expeditionMapDrawList(*game.hud).commands)
            if (command.kind == DrawCommand::Text) found.push_back(command.name);
        return found;
    }
    bool showsText(const std::string& text) const {
        const std::vector<std::string> found = texts();
        return std::find(found.begin(), found.end(), text) != found.end();
    }
    std::string ironText(int island) const {
        return ironRuleText(game.assetManager, *game.battle->rules,
                            game.battle->rules->islands[static_cast<std::size_t>(island)].iron);
    }
};

}  // namespace

// Each won island shows both badges beside its stars, lit where the challenge
// is won and dimmed where not; an island not won shows none, and has none to click.
TEST_F(ChallengePlayTest, TheMapDrawsAWonIslandsBadgesLitWhereWon) {
    openMap();
    struct Badge {
        float x;
        float y;
        sf::Color tint;
    };
    std::vector<Badge> heroic, iron;
    for (const DrawCommand& command : expeditionMapDrawList(*game.hud).commands) {
        if (command.name == "badge_heroic") heroic.push_back({command.x, command.y, command.tint});
        if (command.name == "badge_iron") iron.push_back({command.x, command.y, command.tint});
    }
    ASSERT_EQ(heroic.size(), 2u);
    ASSERT_EQ(iron.size(), 2u);
    const ExpeditionMapLayout layout{game.hud->grid, game.windowWidth, game.projection.scale, game.windowHeight};
    for (int island : {0, 1}) {
        const sf::FloatRect heroicArea = layout.badgeArea(island, Challenge::Heroic);
        const sf::FloatRect ironArea = layout.badgeArea(island, Challenge::Iron);
        EXPECT_EQ(heroic[static_cast<std::size_t>(island)].x, heroicArea.left);
        EXPECT_EQ(iron[static_cast<std::size_t>(island)].y, ironArea.top);
        EXPECT_NE(heroic[static_cast<std::size_t>(island)].tint, sf::Color::White) << "heroic not won";
        // Either side of the island's stars, under its foot, clear of its name's plate and of each other.
        const sf::Vector2f stars = layout.starsCorner(island);
        const float starsRight =
            stars.x + ((mostStars - 1) * ExpeditionMapLayout::starPitch + ExpeditionMapLayout::starSize) * layout.scale;
        EXPECT_GE(heroicArea.top, layout.islandCentre(island).y);
        EXPECT_LT(heroicArea.left + heroicArea.width, stars.x);
        EXPECT_GT(ironArea.left, starsRight);
        EXPECT_FALSE(heroicArea.intersects(ironArea));
        EXPECT_FALSE(heroicArea.intersects(islandNameBox(*game.hud, island)));
        EXPECT_FALSE(ironArea.intersects(islandNameBox(*game.hud, island)));
        EXPECT_TRUE(hasElement(mapChallengeId(island, Challenge::Heroic)));
        EXPECT_TRUE(hasElement(mapChallengeId(island, Challenge::Iron)));
    }
    EXPECT_EQ(iron[0].tint, sf::Color::White) << "island 1's iron challenge is won";
    EXPECT_NE(iron[1].tint, sf::Color::White);
    EXPECT_FALSE(hasElement(mapChallengeId(2, Challenge::Heroic)));
    // A badge of an island not won starts nothing, even when asked for by its id.
    click(mapChallengeId(2, Challenge::Heroic));
    EXPECT_EQ(game.screenTransition, 0);
}

// Up and Down walk a won island's ways to play and the lines under the islands
// say what each asks, the iron rule stated before the start; Enter starts it.
TEST_F(ChallengePlayTest, TheKeysChooseAWonIslandsChallengeAndTheMapStatesItsRule) {
    openMap();
    while (game.hud->mapFocus != 1) tap(sf::Keyboard::Right);
    EXPECT_TRUE(showsText(game.assetManager.text(expeditionIslands()[1].story)));
    tap(sf::Keyboard::Down);
    EXPECT_EQ(game.hud->mapChallenge, Challenge::Heroic);
    EXPECT_TRUE(showsText("2. Reedmarsh - Heroic"));
    EXPECT_TRUE(showsText("Heroic: health x1.5, pauses x0.7, one wave more. A heart lost loses the island."));
    tap(sf::Keyboard::Down);
    EXPECT_EQ(game.hud->mapChallenge, Challenge::Iron);
    EXPECT_TRUE(showsText("2. Reedmarsh - Iron"));
    EXPECT_TRUE(showsText("Iron: no turret but the BASIC TURRET may be built."));
    tap(sf::Keyboard::Down);
    EXPECT_EQ(game.hud->mapChallenge, Challenge::None) << "round and round";
    tap(sf::Keyboard::Up);
    EXPECT_EQ(game.hud->mapChallenge, Challenge::Iron);
    // Left and Right walk the islands and leave the challenges.
    tap(sf::Keyboard::Left);
    EXPECT_EQ(game.hud->mapFocus, 0);
    EXPECT_EQ(game.hud->mapChallenge, Challenge::None);
    tap(sf::Keyboard::Up);
    EXPECT_TRUE(showsText("1. Driftwood Key - Iron, won"));
    EXPECT_TRUE(showsText(ironText(0)));
    tap(sf::Keyboard::Enter);
    finishTransition(InGame);
    EXPECT_EQ(game.battle->expedition.island, 0);
    EXPECT_EQ(game.battle->expedition.challenge, Challenge::Iron);
    ASSERT_NE(game.battle->ironRule(), nullptr);
    EXPECT_EQ(game.battle->ironRule()->kind, IronRule::Kind::NoMines);
}

// On an island not won Up and Down walk the islands, as they always did.
TEST_F(ChallengePlayTest, OnAnIslandNotWonUpAndDownStillWalkTheIslands) {
    openMap();
    ASSERT_EQ(game.hud->mapFocus, 2);
    tap(sf::Keyboard::Down);
    EXPECT_EQ(game.hud->mapFocus, 0);
    EXPECT_EQ(game.hud->mapChallenge, Challenge::None);
    tap(sf::Keyboard::Enter);
    finishTransition(InGame);
    EXPECT_EQ(game.battle->expedition.challenge, Challenge::None);
}

TEST_F(ChallengePlayTest, ThePadStartsAHeroicIsland) {
    openMap();
    while (game.hud->mapFocus != 1) tap(PadButton::Right);
    tap(PadButton::Down);
    EXPECT_EQ(game.hud->mapChallenge, Challenge::Heroic);
    tap(PadButton::A);
    finishTransition(InGame);
    EXPECT_EQ(game.battle->expedition.island, 1);
    EXPECT_EQ(game.battle->expedition.challenge, Challenge::Heroic);
    EXPECT_EQ(static_cast<int>(game.battle->islandScript().waves.size()), static_cast<int>(expeditionIslands()[1].waves.size()) + 1);
}

// The pointer on a badge names its challenge and rule; a click on it starts it.
TEST_F(ChallengePlayTest, AClickOnABadgeStartsItsChallenge) {
    openMap();
    game.selectedItem = mapChallengeId(1, Challenge::Iron);
    EXPECT_TRUE(showsText("2. Reedmarsh - Iron"));
    EXPECT_TRUE(showsText(ironText(1)));
    click(mapChallengeId(1, Challenge::Heroic));
    finishTransition(InGame);
    EXPECT_EQ(game.battle->expedition.island, 1);
    EXPECT_EQ(game.battle->expedition.challenge, Challenge::Heroic);
}

// The build bar greys what the iron rule forbids, its box says the rule where
// the price would stand, and the upgrade panel says it too; the bar's buy is refused.
TEST_F(ChallengePlayTest, TheBarsTellTheIronRuleWhereTheyRefuseIt) {
    game.startExpeditionBattle(1, 9, 0, -1, Challenge::Iron);
    enterGame();
    game.battle->time = 10;
    sf::Vector2i tile{-1, -1};
    for (int x = 0; x < World::size && tile.x < 0; ++x)
        for (int y = 0; y < World::size && tile.x < 0; ++y)
            if (game.battle->world->map[x][y] != Water && game.battle->world->getEntity(x, y) == nullptr &&
                game.battle->world->map[x][y] != CrystalDeposit)
                tile = {x, y};
    game.apply({Command::Kind::OpenBar, tile});
    game.layOutHud();
    const std::vector<BuildOption> options = buildOptionsOf(*game.battle->rules);
    const BuildOption& ice = options[1];
    const BuildOption& basic = options[0];
    ASSERT_EQ(ice.spriteName, "turret_ice");
    EXPECT_TRUE(forbiddenByIronRule(*game.battle, ice));
    EXPECT_FALSE(forbiddenByIronRule(*game.battle, basic));
    EXPECT_EQ(buildInfoLines(game, ice).back(), ironText(1));
    EXPECT_NE(buildInfoLines(game, basic).back(), ironText(1));
    game.selectedItem = ice.id;
    const DrawList list = gameHudDrawList(*game.hud);
    const int greyed = static_cast<int>(std::count_if(list.commands.begin(), list.commands.end(), [](const DrawCommand& c) {
        return c.name == "build_hud_disabled";
    }));
    EXPECT_EQ(greyed, static_cast<int>(options.size()) - 1) << "three turrets forbidden, the mine off its deposit";
    const bool boxSaysIt = std::any_of(list.commands.begin(), list.commands.end(), [&](const DrawCommand& c) {
        return c.kind == DrawCommand::Text && c.name == ironText(1) && c.color == sf::Color::Red;
    });
    EXPECT_TRUE(boxSaysIt);
    game.hud->pressBuildButton(ice.id);
    EXPECT_EQ(game.battle->world->getEntity(tile.x, tile.y), nullptr);
    game.hud->pressBuildButton(basic.id);
    ASSERT_NE(game.battle->world->getEntity(tile.x, tile.y), nullptr);

    // Island 3's iron rule: the upgrade bar's panel says no upgrade.
    game.startExpeditionBattle(2, 9, 0, -1, Challenge::Iron);
    game.battle->time = 10;
    game.battle->world->placeNewBuilding(tile.x, tile.y, "turret", "turret", 0, 0, 10);
    game.apply({Command::Kind::OpenBar, tile});
    ASSERT_TRUE(game.battle->upgradeBarOpen());
    EXPECT_EQ(game.apply(Command::upgradeTile(tile)), CommandResult::Refused);
    game.layOutHud();
    game.selectedItem = hudId::upgradeButton;
    const DrawList upgrade = gameHudDrawList(*game.hud);
    EXPECT_TRUE(std::any_of(upgrade.commands.begin(), upgrade.commands.end(), [&](const DrawCommand& c) {
        return c.kind == DrawCommand::Text && c.name == ironText(2);
    }));
}

// Island 1's rule forbids mines: the mine's button on a deposit is refused and
// the bar stays open, as for a refused turret.
TEST_F(ChallengePlayTest, AMineTheIronRuleForbidsKeepsTheBarOpen) {
    game.startExpeditionBattle(0, 9, 0, -1, Challenge::Iron);
    enterGame();
    sf::Vector2i deposit{-1, -1};
    for (int x = 0; x < World::size && deposit.x < 0; ++x)
        for (int y = 0; y < World::size && deposit.x < 0; ++y)
            if (game.battle->world->map[x][y] == CrystalDeposit && game.battle->world->getEntity(x, y) == nullptr)
                deposit = {x, y};
    ASSERT_GE(deposit.x, 0);
    game.apply({Command::Kind::OpenBar, deposit});
    ASSERT_TRUE(game.battle->buildBarOpen());
    game.hud->pressBuildButton(game.battle->rules->mine.slot.id);
    EXPECT_EQ(game.battle->world->getEntity(deposit.x, deposit.y), nullptr);
    EXPECT_TRUE(game.battle->buildBarOpen());
    EXPECT_EQ(game.battle->crystals, 1000);
}

// A heroic island won: its badge is lit in progress.cfg, and "Keep going" takes
// the battle on through the wipe, the command its new recording's first; when
// the hearts are gone the end tells the wave reached, kept as the island's furthest.
TEST_F(ChallengePlayTest, AWonHeroicIslandKeepsGoingUntilItsHeartsAreGone) {
    game.replaysFolder = "replays";
    game.progressKept = true;
    openMap();
    click(mapChallengeId(0, Challenge::Heroic));
    finishTransition(InGame);
    // The script played to its end: every wave called, no monster left.
    const int waves = static_cast<int>(game.battle->islandScript().waves.size());
    game.battle->expedition.wave = waves;
    game.battle->expedition.toCome = 0;
    game.battle->world->clearEntities();
    frame(1.0 / 60);
    finishTransition(ExpeditionEnd);
    ASSERT_TRUE(game.islandOutcome);
    EXPECT_TRUE(game.islandOutcome->won);
    EXPECT_EQ(game.islandOutcome->challenge, Challenge::Heroic);
    EXPECT_TRUE(game.progress.progress.islands[0].heroicWon);
    ProgressFile onDisk;
    ASSERT_TRUE(onDisk.load());
    EXPECT_TRUE(onDisk.progress.islands[0].heroicWon) << "written to progress.cfg";
    EXPECT_EQ(onDisk.progress.islands[0].stars, 3) << "the island's own stars as they were";

    ASSERT_TRUE(game.keepGoingOffered());
    EXPECT_TRUE(hasElement(hudId::keepGoing));
    click(hudId::keepGoing);
    finishTransition(InGame);
    EXPECT_TRUE(game.battle->expedition.keptGoing);
    EXPECT_FALSE(game.keepGoingOffered());
    // The wave panel counts the waves with no last one to count to.
    const DrawList hud = gameHudDrawList(*game.hud);
    EXPECT_TRUE(std::any_of(hud.commands.begin(), hud.commands.end(), [&](const DrawCommand& c) {
        return c.kind == DrawCommand::Text && c.name == "Wave " + std::to_string(waves);
    }));
    // The journal goes to the disk every 240 frames.
    for (int i = 0; i < 250; ++i) frame(1.0 / 60);
    const RecordingRead journal = loadRecording("replays/battle.journal");
    ASSERT_TRUE(journal.recording) << journal.error;
    EXPECT_FALSE(journal.recording->start.expedition.keptGoing);
    ASSERT_FALSE(journal.recording->frames.empty());
    EXPECT_EQ(journal.recording->frames.front().commands, std::vector<Command>{{Command::Kind::KeepGoing}});

    // Three waves later the hearts are gone.
    game.battle->expedition.wave = waves + 3;
    game.battle->hearts = 0;
    frame(1.0 / 60);
    finishTransition(ExpeditionEnd);
    EXPECT_TRUE(game.islandOutcome->keptGoing);
    EXPECT_EQ(game.islandOutcome->wave, waves + 3);
    EXPECT_EQ(game.progress.progress.islands[0].bestWave, waves + 3);
    EXPECT_FALSE(game.keepGoingOffered());
    EXPECT_FALSE(hasElement(hudId::keepGoing));
    const DrawList end = expeditionEndDrawList(*game.hud);
    const auto shows = [&](const std::string& text) {
        return std::any_of(end.commands.begin(), end.commands.end(),
                           [&](const DrawCommand& c) { return c.kind == DrawCommand::Text && c.name == text; });
    };
    EXPECT_TRUE(shows("KEPT GOING"));
    EXPECT_TRUE(shows("Wave reached: " + std::to_string(waves + 3) + ", furthest: " + std::to_string(waves + 3)));
    ASSERT_TRUE(onDisk.load());
    EXPECT_EQ(onDisk.progress.islands[0].bestWave, waves + 3);
}

// The keys walk a won end's three actions in their order, and Enter on the
// third keeps the island going.
TEST_F(ChallengePlayTest, TheKeysTakeKeepGoingOnAWonIslandsEnd) {
    game.startExpeditionBattle(0, 5, 0, -1);
    enterGame();
    game.battle->expedition.wave = static_cast<int>(game.battle->islandScript().waves.size());
    game.battle->world->clearEntities();
    frame(1.0 / 60);
    finishTransition(ExpeditionEnd);
    ASSERT_EQ(keyLinesOf(game), (std::vector<int>{hudId::toMap, hudId::retryIsland, hudId::keepGoing}));
    for (const sf::Keyboard::Key key : {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Enter})
        tap(key);
    finishTransition(InGame);
    EXPECT_TRUE(game.battle->expedition.keptGoing);
}

// A lost island, or one won on a heroic island that lost a heart, has no "Keep going".
TEST_F(ChallengePlayTest, OnlyAWonIslandOffersKeepGoing) {
    for (const bool won : {false, true}) {
        game.startExpeditionBattle(0, 5, 0, -1, Challenge::Heroic);
        enterGame();
        game.battle->expedition.wave = static_cast<int>(game.battle->islandScript().waves.size());
        game.battle->world->clearEntities();
        game.battle->hearts = won ? Battle::startingHearts : Battle::startingHearts - 1;
        frame(1.0 / 60);
        finishTransition(ExpeditionEnd);
        EXPECT_EQ(game.islandOutcome->won, won);
        EXPECT_EQ(game.keepGoingOffered(), won);
        EXPECT_EQ(hasElement(hudId::keepGoing), won);
    }
}

// The map with its badges, an island's iron rule stated on it, and the records'
// challenges, at 1920 x 1080 and 1280 x 800:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=ChallengeScreenshotsTest.*
TEST(ChallengeScreenshotsTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    struct Size {
        int width;
        int height;
        const char* suffix;
    };
    for (const Size& size : {Size{1920, 1080, ""}, Size{1280, 800, "_1280x800"}}) {
        Game game(size.width, size.height, automaticScale, false);
        game.pointerOverride = sf::Vector2i(5, 5);
        game.progress.progress.recordWin(0, 3, 391000);
        game.progress.progress.recordWin(1, 2, 452000);
        game.progress.progress.recordWin(2, 3, 533000);
        game.progress.progress.recordWin(3, 1, 610000);
        game.progress.progress.recordChallengeWin(0, Challenge::Heroic);
        game.progress.progress.recordChallengeWin(0, Challenge::Iron);
        game.progress.progress.recordChallengeWin(2, Challenge::Iron);
        game.progress.progress.recordBestWave(0, 17);
        struct Shot {
            int focus;
            Challenge challenge;
            const char* file;
        };
        for (const Shot& shot : {Shot{0, Challenge::None, "expedition_map_badges"},
                                 Shot{2, Challenge::Iron, "expedition_map_iron_rule"}}) {
            game.gameState = ExpeditionMap;
            game.hud->mapFocus = shot.focus;
            game.hud->mapChallenge = shot.challenge;
            game.hud->updateHudElements(ExpeditionMap);
            game.drawBackdrop();
            game.hud->drawExpeditionMap();
            ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + shot.file + size.suffix + ".png"));
        }
        // A heroic island won, "Keep going" offered under its end's two actions.
        game.battle->setUpExpeditionIsland(0, 1, Challenge::Heroic);
        game.battle->expedition.wave = static_cast<int>(game.battle->islandScript().waves.size());
        game.battle->world->clearEntities();
        IslandOutcome outcome{0, true, 3, 5, 174.4, 67, 1290};
        outcome.challenge = Challenge::Heroic;
        game.islandOutcome = outcome;
        game.gameState = ExpeditionEnd;
        game.hud->updateHudElements(ExpeditionEnd);
        game.selectedItem = hudId::keepGoing;
        game.drawBackdrop();
        game.hud->drawExpeditionEnd();
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/expedition_keep_going" + size.suffix + ".png"));
        game.selectedItem = hudId::none;
        game.gameState = RecordsScreen;
        game.hud->updateHudElements(RecordsScreen);
        game.drawBackdrop();
        game.hud->drawRecords();
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/records_challenges" + size.suffix + ".png"));
    }
}
