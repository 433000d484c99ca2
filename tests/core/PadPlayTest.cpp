#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameState.h"
#include "core/Replay.h"
#include "hud/BuildOptions.h"
#include "hud/GameHud.h"
#include "hud/KeyFocus.h"
#include "hud/MenuScreens.h"
#include "save/Recording.h"
#include "sim/Command.h"
#include "sim/Rules.h"
#include "sim/TargetingRule.h"
#include "support/BattleLookups.h"
#include "support/RecordedBattle.h"
#include "support/WindowShot.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

constexpr unsigned microsoftVendorId = 0x045E;

sf::Event padButtonEvent(sf::Event::EventType type, unsigned button, unsigned joystick = 0) {
    sf::Event event{};
    event.type = type;
    event.joystickButton.joystickId = joystick;
    event.joystickButton.button = button;
    return event;
}

sf::Event padAxisEvent(sf::Joystick::Axis axis, float position, unsigned joystick = 0) {
    sf::Event event{};
    event.type = sf::Event::JoystickMoved;
    event.joystickMove.joystickId = joystick;
    event.joystickMove.axis = axis;
    event.joystickMove.position = position;
    return event;
}

sf::Event padConnectEvent(sf::Event::EventType type, unsigned joystick) {
    sf::Event event{};
    event.type = type;
    event.joystickConnect.joystickId = joystick;
    return event;
}

// An Xbox pad on Linux, whatever pads the machine has.
class PadPlayTest : public GameFixture {
protected:
    PadPlayTest() {
        game.gamepad.vendorOf = [](unsigned) { return microsoftVendorId; };
        game.gamepad.driver = JoystickDriver::Linux;
    }
    // A pad button pressed and let go, as the pad sends its raw input: a
    // button, or the cross's axis pushed to its end and back.
    void tap(PadButton button) {
        const PadInput input = defaultPadMapping(JoystickDriver::Linux, PadFamily::Xbox)[static_cast<int>(button)];
        if (input.kind == PadInput::Kind::Button) {
            game.handleEvent(padButtonEvent(sf::Event::JoystickButtonPressed, input.number));
            game.handleEvent(padButtonEvent(sf::Event::JoystickButtonReleased, input.number));
        } else {
            const auto axis = static_cast<sf::Joystick::Axis>(input.number);
            game.handleEvent(padAxisEvent(axis, input.kind == PadInput::Kind::AxisPlus ? 100.f : -100.f));
            game.handleEvent(padAxisEvent(axis, 0.f));
        }
    }
    void play(int frames) {
        for (int i = 0; i < frames; ++i) frame(frameTimeOf(played++));
    }
    void finishTransition(int state) {
        for (int i = 0; i < 400 && game.screenTransition != 0; ++i) play(1);
        ASSERT_EQ(game.screenTransition, 0);
        ASSERT_EQ(game.gameState, state);
    }
    // The cross walks the tile cursor to a tile.
    void cursorTo(sf::Vector2i tile) {
        for (int i = 0; i < 50 && game.tileCursor.x < tile.x; ++i) tap(PadButton::Right);
        for (int i = 0; i < 50 && game.tileCursor.x > tile.x; ++i) tap(PadButton::Left);
        for (int i = 0; i < 50 && game.tileCursor.y < tile.y; ++i) tap(PadButton::Down);
        for (int i = 0; i < 50 && game.tileCursor.y > tile.y; ++i) tap(PadButton::Up);
        ASSERT_EQ(game.tileCursor, tile);
    }
    bool hasText(const std::string& text) const {
        const DrawList list = gameHudDrawList(*game.hud);
        return std::any_of(list.commands.begin(), list.commands.end(), [&](const DrawCommand& command) {
            return command.kind == DrawCommand::Text && command.name == text;
        });
    }
    int played = 0;
};

}  // namespace

// A whole expedition battle on the second island with the pad alone: the menus
// walked with the cross and A, a turret and a mine built at the tile cursor
// (A opens the build bar, the cross's sides walk it, A buys), the turret
// upgraded and the mine sold on the bar X opens, a bar closed with B, the
// speed changed with Y, paused and resumed with Start, saved and left by the
// pause screen and loaded again. Its recording plays again to the same end.
TEST_F(PadPlayTest, AWholeBattleWithThePadAloneIsRecordedAndPlaysAgainToItsEnd) {
    game.replaysFolder = "replays";
    game.progress.progress.unlockedIslands = 2;
    tap(PadButton::Down);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::newGame);
    tap(PadButton::A);
    finishTransition(NewGameScreen);
    tap(PadButton::Down);
    tap(PadButton::Down);
    tap(PadButton::Right);
    EXPECT_EQ(game.hud->selectedMode, static_cast<int>(Mode::Expedition));
    tap(PadButton::Down);
    tap(PadButton::A);
    finishTransition(ExpeditionMap);
    for (int i = 0; i < 4 && game.hud->mapFocus != 1; ++i) tap(PadButton::Right);
    ASSERT_EQ(game.hud->mapFocus, 1);
    tap(PadButton::A);
    finishTransition(InGame);
    ASSERT_EQ(game.battle->expedition.island, 1);
    play(30);

    // The first push of the cross shows the cursor by the altar.
    tap(PadButton::Up);
    EXPECT_TRUE(game.cursorByKeys);
    EXPECT_EQ(game.tileCursor, sf::Vector2i(10, 12));

    const sf::Vector2i turretTile = freeTileNearAltar(game);
    cursorTo(turretTile);
    tap(PadButton::A);
    EXPECT_EQ(game.battle->selectedTile, turretTile);
    ASSERT_TRUE(game.hud->buildBar().shown);
    tap(PadButton::A);
    ASSERT_NE(game.battle->world->getEntity(turretTile.x, turretTile.y), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(turretTile.x, turretTile.y)->type, turretType);
    play(20);

    const sf::Vector2i depositTile = freeDeposit(game);
    ASSERT_TRUE(World::isOnIsland(depositTile.x, depositTile.y));
    cursorTo(depositTile);
    tap(PadButton::A);
    ASSERT_TRUE(game.hud->buildBar().shown);
    // The shoulders walk the bar as the cross does, and stop at its ends.
    tap(PadButton::LeftShoulder);
    EXPECT_EQ(game.barButton, 1);
    tap(PadButton::RightShoulder);
    EXPECT_EQ(game.barButton, 2);
    tap(PadButton::Left);
    for (int i = 1; i < mineButton(); ++i) tap(PadButton::Right);
    EXPECT_EQ(game.barButton, mineButton());
    // The marked button shows as the pointer's hover would.
    play(1);
    EXPECT_EQ(game.selectedItem, mineButton());
    EXPECT_TRUE(game.hud->buildBar().shown);
    tap(PadButton::A);
    ASSERT_NE(game.battle->world->getEntity(depositTile.x, depositTile.y), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(depositTile.x, depositTile.y)->type, mineKind.type);
    play(20);

    // X opens the turret's bar; Right to "Upgrade", A takes it.
    cursorTo(turretTile);
    tap(PadButton::X);
    ASSERT_TRUE(game.hud->upgradeBarShown());
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::sellButton);
    tap(PadButton::Right);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::upgradeButton);
    tap(PadButton::A);
    EXPECT_EQ(game.battle->world->getEntity(turretTile.x, turretTile.y)->level, 2);
    play(20);
    // Right once more to the targeting button, the last: A gives the turret the next rule.
    tap(PadButton::Right);
    tap(PadButton::Right);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::targetingButton);
    tap(PadButton::A);
    EXPECT_EQ(game.battle->world->getEntity(turretTile.x, turretTile.y)->targeting, TargetingRule::First);
    play(20);

    // B closes the bar and pauses nothing.
    tap(PadButton::X);
    ASSERT_TRUE(game.hud->sellBar().shown);
    tap(PadButton::B);
    EXPECT_FALSE(game.hud->sellBar().shown);
    EXPECT_FALSE(game.battle->paused);

    cursorTo(depositTile);
    tap(PadButton::X);
    ASSERT_TRUE(game.hud->sellBar().shown);
    tap(PadButton::A);
    EXPECT_EQ(game.battle->world->getEntity(depositTile.x, depositTile.y), nullptr);
    play(20);

    const int speedBefore = game.battle->speed;
    tap(PadButton::Y);
    EXPECT_NE(game.battle->speed, speedBefore);
    play(20);
    tap(PadButton::Start);
    EXPECT_TRUE(game.battle->paused);
    tap(PadButton::Start);
    EXPECT_FALSE(game.battle->paused);
    play(60);

    // B with no bar open pauses, as Escape does; Down to "Save & Exit" and A.
    tap(PadButton::B);
    ASSERT_TRUE(game.battle->paused);
    tap(PadButton::Down);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::saveAndExit);
    const int crystalsSaved = game.battle->crystals;
    tap(PadButton::A);
    finishTransition(MainMenu);

    const RecordingRead read = loadRecording(game.lastRecordingPath);
    ASSERT_TRUE(read.recording) << read.error;
    const Recording& recording = *read.recording;
    EXPECT_EQ(countOf(recording, Command::Kind::Build), 2);
    EXPECT_EQ(countOf(recording, Command::Kind::UpgradeTile), 1);
    EXPECT_EQ(countOf(recording, Command::Kind::SetTargeting), 1);
    EXPECT_EQ(countOf(recording, Command::Kind::SellTile), 1);
    EXPECT_EQ(countOf(recording, Command::Kind::CycleSpeed), 1);
    EXPECT_EQ(countOf(recording, Command::Kind::TogglePause), 3);
    const Verdict verdict = verifyRecording(recording);
    EXPECT_TRUE(verdict.matches);
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(verdict.result, *recording.end);

    tap(PadButton::Down);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::loadGame);
    tap(PadButton::A);
    finishTransition(InGame);
    EXPECT_EQ(game.battle->expedition.island, 1);
    EXPECT_EQ(game.battle->crystals, crystalsSaved);
    ASSERT_NE(game.battle->world->getEntity(turretTile.x, turretTile.y), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(turretTile.x, turretTile.y)->level, 2);
}

// The cross as an axis, on each system's driver, and the left stick: a push
// counts past the dead zone, once when it crosses it, then again while held:
// first after 0.35 s, then every 0.12 s, until let go.
TEST(GamepadTest, AnAxisPushedPastTheDeadZoneStepsOnceThenRepeatsWhileHeld) {
    struct Case {
        const char* name;
        JoystickDriver driver;
        sf::Joystick::Axis axis;
        float push;
        PadButton expected;
    };
    const Case cases[] = {
        {"Linux cross up", JoystickDriver::Linux, sf::Joystick::PovY, -100.f, PadButton::Up},
        {"Windows cross up", JoystickDriver::Windows, sf::Joystick::PovY, 100.f, PadButton::Up},
        {"cross right", JoystickDriver::Linux, sf::Joystick::PovX, 100.f, PadButton::Right},
        {"stick down", JoystickDriver::Windows, sf::Joystick::Y, 80.f, PadButton::Down},
        {"stick left", JoystickDriver::Linux, sf::Joystick::X, -60.f, PadButton::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gamepad pad;
        pad.vendorOf = [](unsigned) { return microsoftVendorId; };
        pad.driver = c.driver;
        const Controls controls = defaultControls();
        // Within the dead zone nothing happens.
        EXPECT_TRUE(pad.take(padAxisEvent(c.axis, c.push * 0.4f), controls).empty());
        EXPECT_EQ(pad.take(padAxisEvent(c.axis, c.push), controls), std::vector<PadButton>{c.expected});
        // Pushed further, it is still the one step.
        EXPECT_TRUE(pad.take(padAxisEvent(c.axis, c.push * 0.9f), controls).empty());
        EXPECT_TRUE(pad.advance(0.3).empty());
        EXPECT_EQ(pad.advance(0.06), std::vector<PadButton>{c.expected});
        EXPECT_TRUE(pad.advance(0.1).empty());
        EXPECT_EQ(pad.advance(0.03), std::vector<PadButton>{c.expected});
        EXPECT_EQ(pad.advance(0.25).size(), 2u);
        EXPECT_TRUE(pad.take(padAxisEvent(c.axis, 0.f), controls).empty());
        EXPECT_FALSE(pad.held(c.expected));
        EXPECT_TRUE(pad.advance(1.0).empty());
    }
}

// A pad's raw buttons reach the game's buttons through its family's layout on its system.
TEST(GamepadTest, RawButtonsFollowThePadsFamilyAndSystem) {
    struct Case {
        const char* name;
        JoystickDriver driver;
        unsigned vendor;
        unsigned raw;
        PadButton expected;
    };
    const Case cases[] = {
        {"Xbox on Linux", JoystickDriver::Linux, microsoftVendorId, 0, PadButton::A},
        {"Xbox on Windows", JoystickDriver::Windows, microsoftVendorId, 7, PadButton::Start},
        {"PlayStation on Windows", JoystickDriver::Windows, sonyVendorId, 1, PadButton::A},
        {"PlayStation on Linux", JoystickDriver::Linux, sonyVendorId, 9, PadButton::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gamepad pad;
        pad.vendorOf = [&](unsigned) { return c.vendor; };
        pad.driver = c.driver;
        const Controls controls = defaultControls();
        EXPECT_EQ(pad.take(padButtonEvent(sf::Event::JoystickButtonPressed, c.raw), controls),
                  std::vector<PadButton>{c.expected});
        EXPECT_TRUE(pad.held(c.expected));
        EXPECT_TRUE(pad.take(padButtonEvent(sf::Event::JoystickButtonReleased, c.raw), controls).empty());
        EXPECT_FALSE(pad.held(c.expected));
    }
}

// A held cross walks the tile cursor in a battle on the game's frames.
TEST_F(PadPlayTest, AHeldCrossWalksTheCursorOnTheFramesTime) {
    enterGame();
    tap(PadButton::Up);  // shows the cursor
    const sf::Vector2i start = game.tileCursor;
    game.handleEvent(padAxisEvent(sf::Joystick::PovX, 100.f));
    EXPECT_EQ(game.tileCursor.x, start.x + 1);
    for (int i = 0; i < 30; ++i) frame(1.0 / 60);  // 0.5 s: the first repeat and one more
    EXPECT_EQ(game.tileCursor.x, start.x + 3);
    game.handleEvent(padAxisEvent(sf::Joystick::PovX, 0.f));
    for (int i = 0; i < 30; ++i) frame(1.0 / 60);
    EXPECT_EQ(game.tileCursor.x, start.x + 3);
}

// The pad in use unplugged pauses a running battle; another pad does not.
TEST_F(PadPlayTest, ThePadInUseUnpluggedPausesTheBattle) {
    enterGame();
    tap(PadButton::Up);
    game.handleEvent(padConnectEvent(sf::Event::JoystickDisconnected, 3));
    EXPECT_FALSE(game.battle->paused);
    game.handleEvent(padConnectEvent(sf::Event::JoystickDisconnected, 0));
    EXPECT_TRUE(game.battle->paused);
    // Unplugged again while paused, it does not resume.
    game.handleEvent(padConnectEvent(sf::Event::JoystickDisconnected, 0));
    EXPECT_TRUE(game.battle->paused);
}

// The keys panel names the pad's buttons while the pad was used last, the keys again once a key is pressed.
TEST_F(PadPlayTest, TheKeysPanelNamesThePadsButtonsWhileThePadLeads) {
    enterGame();
    game.selectedItem = hudId::gameSpeed;
    EXPECT_TRUE(hasText("KEYS"));
    tap(PadButton::Up);
    EXPECT_TRUE(game.padUsedLast);
    game.selectedItem = hudId::gameSpeed;
    EXPECT_TRUE(hasText("PAD"));
    EXPECT_TRUE(hasText("Y: game speed x1, x2, x3.   Start: pause."));
    EXPECT_FALSE(hasText("KEYS"));
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Up));
    EXPECT_FALSE(game.padUsedLast);
    EXPECT_TRUE(hasText("KEYS"));
}

// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=PadPlayTest.Screenshots
TEST_F(PadPlayTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    const auto save = [&](const char* file) {
        game.window->clear(sf::Color::Black);
        game.drawBackdrop();
        game.drawMap();
        game.drawEntities();
        game.hud->drawGameHud(20);
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + file));
    };
    game.battle->world->createNewWorld(7);
    enterGame();
    play(1);
    tap(PadButton::Up);
    cursorTo(freeTileNearAltar(game));
    tap(PadButton::A);
    tap(PadButton::Right);
    play(1);
    save("pad_bar.png");
    tap(PadButton::B);
    play(1);
    game.selectedItem = hudId::gameSpeed;
    save("pad_panel.png");
}

// On a turret at level III the bar X opens is the path bar: the cross walks
// its four buttons (the targeting button the third) and A on the fourth takes
// the second path, as the key 4 would.
TEST_F(PadPlayTest, ThePathBarIsWalkedAndTheSecondPathTakenWithThePad) {
    game.battle->setUpExpeditionIsland(1, 7);
    game.battle->crystals = 1000;
    game.gameState = InGame;
    game.hud->updateHudElements(InGame);
    const sf::Vector2i tile = freeTileNearAltar(game);
    ASSERT_TRUE(game.battle->world->placeNewBuilding(tile.x, tile.y, turretType, "turret_magic", turretXOffset,
                                                     turretYOffset, turretHealth));
    game.battle->world->getEntity(tile.x, tile.y)->level = topTurretLevel;
    play(1);
    tap(PadButton::Up);
    cursorTo(tile);
    tap(PadButton::X);
    ASSERT_TRUE(game.hud->pathBarShown());
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::sellButton);
    const int marked[] = {hudId::pathButtons[0], hudId::targetingButton, hudId::pathButtons[1], hudId::pathButtons[1]};
    for (const int item : marked) {
        tap(PadButton::Right);
        play(1);
        EXPECT_EQ(game.selectedItem, item);
    }
    tap(PadButton::A);
    EXPECT_EQ(game.battle->world->getEntity(tile.x, tile.y)->path, 2);
    EXPECT_EQ(game.battle->crystals, 1000 - turretKind("turret_magic").paths[1].level.price);
}
