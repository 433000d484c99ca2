#include <gtest/gtest.h>

#include "audio/RecordingSoundSink.h"
#include "sim/Expedition.h"
#include "core/GameIsland.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/TileKind.h"

// Which sound each event of the game asks for, heard through a recorder.
class GameSoundsTest : public OpenIsland {
protected:
    GameSoundsTest() {
        game.sound.sink = &sink;
        sink.lengths.fill(0.0);
    }

    void click(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }

    void openBuildBar(sf::Vector2i tile, int kind = Plain) {
        world.map[tile.x][tile.y] = kind;
        game.gameState = InGame;
        game.battle->selectedTile = tile;
        game.battle->buildMenuOpen = true;
        game.hud->updateHudElements(InGame);
    }

    // The island's events so far, heard as the game hears them after a step.
    void hearEvents() {
        game.sound.hear(world.events);
        world.events.clear();
    }

    // The entity's turn `frames` times, each followed by what it made heard.
    void run(Entity* entity, double dt, int frames) {
        for (int i = 0; i < frames; ++i) {
            entity->performAction(dt);
            hearEvents();
        }
    }

    // One frame as the loop runs it, the transition's step included.
    void frame(double dt) {
        game.step(dt);
        if (game.screenTransition != 0) game.drawScreenTransition();
    }

    static sf::Event keyPress(sf::Keyboard::Key code) {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = code;
        return event;
    }

    RecordingSoundSink sink;
};

TEST_F(GameSoundsTest, EachTurretKindFiresItsOwnShot) {
    struct Case {
        const char* spriteName;
        SoundId shot;
    };
    const Case cases[] = {
        {"turret", SoundId::ShotBasic},
        {"turret_ice", SoundId::ShotIce},
        {"turret_fire", SoundId::ShotFire},
        {"turret_magic", SoundId::ShotMagic},
    };
    for (const Case& c : cases) {
        world.clearEntities();
        sink.effects.clear();
        Building* turret = addTurret(5, 5, c.spriteName);
        addMonster(6, 5, "slime", 7);
        run(turret, 0.125, 2);
        EXPECT_TRUE(sink.effects.empty()) << c.spriteName;  // 0.25 s: not yet
        run(turret, 0.125, 1);
        ASSERT_EQ(sink.effects.size(), 1u) << c.spriteName;
        EXPECT_EQ(sink.effects[0].id, c.shot) << c.spriteName;
    }
}

TEST_F(GameSoundsTest, AMonsterStrikingATurretThumps) {
    addTurret(5, 5);
    Enemy* wasp = addMonster(6, 5, "wasp", 5);
    run(wasp, 0.125, 5);  // a wasp strikes once more than 0.5 s have passed
    ASSERT_EQ(sink.effects.size(), 1u);
    EXPECT_EQ(sink.effects[0].id, SoundId::MonsterHit);
}

TEST_F(GameSoundsTest, ABlowOnTheAltarSoundsTheAlarmAndTheStrikerDies) {
    addAltar();
    Enemy* wasp = addMonster(9, 10, "wasp", 5);
    run(wasp, 0.125, 5);
    EXPECT_EQ(game.battle->hearts, 4);
    EXPECT_EQ(sink.count(SoundId::AltarHit), 1);
    EXPECT_EQ(sink.count(SoundId::MonsterHit), 0);
    // The blow cost the wasp its last 5 health.
    EXPECT_EQ(sink.count(SoundId::MonsterDeath), 1);
}

TEST_F(GameSoundsTest, AKilledMonsterAndADestroyedBuildingExplode) {
    Enemy* slime = addMonster(3, 3, "slime", 2);
    slime->decreaseHealth(1);
    hearEvents();
    EXPECT_EQ(sink.count(SoundId::MonsterDeath), 0);
    slime->decreaseHealth(1);
    hearEvents();
    EXPECT_EQ(sink.count(SoundId::MonsterDeath), 1);
}

// A turret or a mine the monsters knock down crashes with a sound of its own,
// so that a lost building is heard apart from a kill.
TEST_F(GameSoundsTest, AKnockedDownBuildingCrashesApartFromAKill) {
    struct Case {
        const char* type;
        const char* sprite;
        int health;
    };
    int x = 3;
    for (const Case& c : {Case{"mine", "mine", 5}, Case{"turret", "turret_ice", 10}}) {
        SCOPED_TRACE(c.type);
        sink.effects.clear();
        game.sound.update(1.0, InGame, false);  // past the sound's shortest repeat
        Building* building = addBuilding(x, 4, c.type, c.sprite, c.health);
        x += 2;
        building->decreaseHealth(c.health - 1);
        hearEvents();
        EXPECT_EQ(sink.count(SoundId::BuildingLost), 0);
        building->decreaseHealth(1);
        hearEvents();
        EXPECT_EQ(sink.count(SoundId::BuildingLost), 1);
        EXPECT_EQ(sink.count(SoundId::MonsterDeath), 0);
    }
}

TEST_F(GameSoundsTest, AMineRingsWhenItDelivers) {
    Building* mine = addBuilding(4, 4, "mine", "mine", 5);
    run(mine, 0.125, 40);  // 5 s exactly: not yet
    EXPECT_EQ(sink.count(SoundId::MineDelivery), 0);
    run(mine, 0.125, 1);
    EXPECT_EQ(game.battle->crystals, 1020);
    EXPECT_EQ(sink.count(SoundId::MineDelivery), 1);
}

TEST_F(GameSoundsTest, APurchaseChimesAndARefusalSaysNo) {
    struct Case {
        const char* what;
        int id;
        int crystals;
        int tileKind;
        SoundId heard;
    };
    const Case cases[] = {
        {"ice turret paid", 2, 1000, Plain, SoundId::Purchase},
        {"fire turret too dear", 3, 349, Plain, SoundId::PurchaseRefused},
        {"mine on a deposit", 5, 1000, CrystalDeposit, SoundId::Purchase},
        {"mine on plain ground", 5, 1000, Plain, SoundId::PurchaseRefused},
    };
    for (const Case& c : cases) {
        world.clearEntities();
        sink.effects.clear();
        game.battle->crystals = c.crystals;
        openBuildBar({6, 6}, c.tileKind);
        game.sound.update(1.0, InGame, false);  // past the repeat limit of the last case
        click(c.id);
        ASSERT_EQ(sink.effects.size(), 1u) << c.what;
        EXPECT_EQ(sink.effects[0].id, c.heard) << c.what;
    }
}

// In the expedition an upgrade chimes at once, through its event, and a
// refused one says no as a refused purchase does.
TEST_F(GameSoundsTest, AnUpgradeChimesAndARefusalSaysNo) {
    game.battle->mode = Mode::Expedition;
    game.battle->expedition.island = 1;
    addTurret(6, 6, "turret_magic");
    struct Case {
        const char* what;
        int crystals;
        SoundId heard;
    };
    const Case cases[] = {
        {"to level II", 1000, SoundId::Upgrade},
        {"too dear", 149, SoundId::PurchaseRefused},
        {"to level III", 150, SoundId::Upgrade},
        {"at the top", 1000, SoundId::PurchaseRefused},
    };
    for (const Case& c : cases) {
        sink.effects.clear();
        game.battle->crystals = c.crystals;
        openBuildBar({6, 6});
        game.sound.update(1.0, InGame, false);
        click(hudId::upgradeButton);
        ASSERT_EQ(sink.effects.size(), 1u) << c.what;
        EXPECT_EQ(sink.effects[0].id, c.heard) << c.what;
    }
    EXPECT_EQ(world.getEntity(6, 6)->level, 3);
    // At III the bar's paths: refused for too few crystals, then taken with a chime of its own.
    const Case paths[] = {
        {"a path too dear", 249, SoundId::PurchaseRefused},
        {"a path taken", 250, SoundId::PathTaken},
        {"a second path", 1000, SoundId::PurchaseRefused},
    };
    for (const Case& c : paths) {
        sink.effects.clear();
        game.battle->crystals = c.crystals;
        openBuildBar({6, 6});
        game.sound.update(1.0, InGame, false);
        click(hudId::pathButtons[0]);
        ASSERT_EQ(sink.effects.size(), 1u) << c.what;
        EXPECT_EQ(sink.effects[0].id, c.heard) << c.what;
    }
    EXPECT_EQ(world.getEntity(6, 6)->path, 1);
}

TEST_F(GameSoundsTest, AMenuLineClicksAndTheScreenChangeSwooshes) {
    game.gameState = MainMenu;
    game.hud->updateHudElements(MainMenu);
    click(4);  // Credits
    EXPECT_EQ(sink.count(SoundId::MenuClick), 1);
    EXPECT_EQ(sink.count(SoundId::Transition), 1);
    // Asking again during the same wipe only changes its target: no second swoosh.
    game.changeGameState(MainMenu);
    EXPECT_EQ(sink.count(SoundId::Transition), 1);
    // A click on nothing is silent.
    sink.effects.clear();
    game.sound.update(1.0, MainMenu, false);
    click(0);
    EXPECT_TRUE(sink.effects.empty());
}

TEST_F(GameSoundsTest, OnThePlayFieldOnlyThePauseMenuLinesClick) {
    openBuildBar({6, 6});
    click(-3);  // the build bar's background
    EXPECT_TRUE(sink.effects.empty());
    game.battle->paused = true;
    game.hud->updateHudElements(InGame);
    click(-1);  // "Return"
    EXPECT_EQ(sink.count(SoundId::MenuClick), 1);
}

TEST_F(GameSoundsTest, TheFanfarePlaysOnceWhenTheWavesBegin) {
    game.gameState = InGame;
    game.battle->time = 5.0;
    game.battle->callNewWave();
    hearEvents();
    EXPECT_EQ(sink.count(SoundId::WavesStart), 0);
    game.battle->time = 5.01;
    game.battle->callNewWave();
    hearEvents();
    game.sound.update(1.0, InGame, false);
    game.battle->time = 7.0;
    game.battle->callNewWave();
    hearEvents();
    EXPECT_EQ(sink.count(SoundId::WavesStart), 1);
}

TEST_F(GameSoundsTest, TheScoreScreenOpensWithTheGameOverTune) {
    ScopedWorkingDirectory folder;  // the lost game goes into scores.cfg
    game.gameState = InGame;
    game.hud->updateHudElements(InGame);
    game.battle->hearts = 0;
    for (int i = 0; i < 200 && game.gameState != Score; ++i) frame(0.01);
    ASSERT_EQ(game.gameState, Score);
    EXPECT_EQ(sink.count(SoundId::GameOver), 1);
    for (int i = 0; i < 100; ++i) frame(0.01);
    EXPECT_EQ(sink.count(SoundId::GameOver), 1);
}

TEST_F(GameSoundsTest, MMutesAndUnmutes) {
    game.handleEvent(keyPress(sf::Keyboard::M));
    EXPECT_TRUE(game.sound.settings.muted);
    game.handleEvent(keyPress(sf::Keyboard::M));
    EXPECT_FALSE(game.sound.settings.muted);
}

TEST_F(GameSoundsTest, TheMusicFollowsTheScreen) {
    game.gameState = MainMenu;
    frame(2.0);
    EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(MusicId::Menu)], 60.0f);
    EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(MusicId::Battle)], 0.0f);
    game.gameState = InGame;
    frame(2.0);
    EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(MusicId::Menu)], 0.0f);
    EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(MusicId::Battle)], 60.0f);
}

// The island's happenings are heard in the step they happen, before the swoosh
// of a screen change that the same step asks for.
TEST_F(GameSoundsTest, AStepsHappeningsAreHeardInThatStepBeforeTheSwoosh) {
    game.gameState = InGame;
    game.hud->updateHudElements(InGame);
    game.battle->time = -1000;  // no monster arrives
    game.battle->hearts = 1;
    addAltar();
    addMonster(9, 10, "wasp", 5);
    addTurret(3, 3);
    addMonster(4, 3, "slime", 7);
    int shots = 0;
    for (int i = 0; i < 16 && game.battle->hearts > 0; ++i) {
        sink.effects.clear();
        frame(0.0625);
        int fired = 0;
        for (const GameEvent& event : world.events) fired += event.what == GameEvent::What::ShotFired;
        EXPECT_EQ(sink.count(SoundId::ShotBasic), fired) << "frame " << i;
        shots += fired;
    }
    EXPECT_GT(shots, 0);
    ASSERT_EQ(game.battle->hearts, 0);
    std::vector<SoundId> heard;
    for (const RecordingSoundSink::Effect& effect : sink.effects) heard.push_back(effect.id);
    EXPECT_EQ(heard, (std::vector<SoundId>{SoundId::AltarHit, SoundId::MonsterDeath, SoundId::Transition}));
}

// "Exit" used to end the process with the music still streaming on the sound
// library's threads. The sound is stopped and the device closed first.
TEST_F(GameSoundsTest, ExitStopsTheSoundBeforeTheProcessEnds) {
    struct ExitWatcher : RecordingPlatform {
        void exitProcess(int status) override {
            soundClosed = game->sound.sink == &game->sound.silentSink && game->sound.deviceSink == nullptr;
            RecordingPlatform::exitProcess(status);
        }
        Game* game = nullptr;
        bool soundClosed = false;
    } platform;
    platform.game = &game;
    game.platform = &platform;
    game.gameState = MainMenu;
    game.hud->updateHudElements(MainMenu);
    click(5);
    EXPECT_EQ(platform.exitStatuses, std::vector<int>{0});
    EXPECT_TRUE(platform.soundClosed);
    game.platform = &game.systemPlatform;
}

// An expedition island's battle is heard in its look: the look's music and
// ambient loop at the options' volumes, and Classic keeps its own battle music
// with no ambience at all.
TEST_F(GameSoundsTest, AnIslandsBattleIsHeardInItsLookAndClassicAsEver) {
    game.sound.settings = {70, 40, false};
    // The music as the options set it, held down while a wave's call sounds.
    const auto music = [this] {
        return 40.0f * (game.sound.now < game.sound.musicDipUntil ? static_cast<float>(SoundBoard::dippedMusicLevel) : 1.0f);
    };
    for (int island : {0, 3, expeditionIslandCount - 1}) {
        game.startExpeditionBattle(island, 7, 1, 0);
        game.gameState = InGame;
        frame(2.0);
        const LookSounds& row = lookSoundsOf(expeditionIslands()[static_cast<std::size_t>(island)].look);
        ASSERT_NE(row.look, IslandLook::Meadow) << island;
        EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(row.battleMusic)], music()) << island;
        EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(row.ambience)], 70.0f * row.ambienceGain) << island;
        EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(MusicId::Battle)], 0.0f) << island;
    }
    game.startClassicBattle(7, 1, 0);
    game.gameState = InGame;
    frame(2.0);
    EXPECT_FLOAT_EQ(sink.musicVolume[static_cast<int>(MusicId::Battle)], music());
    for (int track = 0; track < musicCount; ++track)
        if (track != static_cast<int>(MusicId::Battle)) {
            EXPECT_FLOAT_EQ(sink.musicVolume[track], 0.0f) << musicFiles[track];
        }
}
