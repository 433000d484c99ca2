// Records the scripted battles of tests/data/recordings/ (its README says what
// each holds): battles played through the player's gestures on games without a
// window, each click or key made into the commands the game makes of it, with
// frame times as a player's machine gives them, and recorded as the game
// records every battle (Game::startRecording writes the journal as the battle
// goes, Game::stopRecording ends it), in the format the game writes.
//
//   shorewatch_record_corpus FOLDER              the ten battles of formats 1 to 4's folders
//   shorewatch_record_corpus FOLDER targeting    format 5's battle (tests/data/recordings/targeting)
//   shorewatch_record_corpus FOLDER challenges   format 5's challenges (tests/data/recordings/challenges)
//
// run from the repository's root. Each battle is a fixed script of gestures
// and a scripted player (the benches' players, bench/SensiblePlayer.h and
// bench/ExpeditionPlayers.h), so a run of the same game writes the same files;
// a game whose rules changed writes other files, which is why the committed
// files are kept as they were recorded and never recorded again to make a
// test pass. A new format's files go to a folder of their own.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <SFML/System/Time.hpp>

#include "ExpeditionPlayers.h"
#include "SensiblePlayer.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "save/Recording.h"
#include "save/SaveFile.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "sim/IslandCode.h"
#include "sim/Targeting.h"
#include "world/World.h"

namespace {

namespace fs = std::filesystem;

constexpr int easy = 0;
constexpr int normal = 1;
constexpr int hard = 2;
constexpr int water = 0;
constexpr int fire = 1;
constexpr int ground = 2;
constexpr int air = 3;

// Frame times as a player's machine measures them: whole microseconds around
// a frame rate, spread evenly within `spread`, and now and then a frame the
// system held back for one to three frames more. Drawn from std::mt19937's own
// numbers, which the standard fixes, never through a distribution, which it
// does not.
class FrameTimes {
public:
    FrameTimes(unsigned seed, int meanMicroseconds, int spreadMicroseconds, int heldBackOneIn = 400)
        : random(seed), mean(meanMicroseconds), spread(spreadMicroseconds), heldBackOneIn(heldBackOneIn) {}

    double next() {
        long us = mean - spread + static_cast<long>(random() % static_cast<std::uint32_t>(2 * spread + 1));
        if (heldBackOneIn > 0 && random() % static_cast<std::uint32_t>(heldBackOneIn) == 0)
            us += mean * static_cast<long>(1 + random() % 3);
        return sf::microseconds(us).asSeconds();
    }

    // Another machine from now on: another rate and spread.
    void change(int meanMicroseconds, int spreadMicroseconds) {
        mean = meanMicroseconds;
        spread = spreadMicroseconds;
    }

private:
    std::mt19937 random;
    int mean;
    int spread;
    int heldBackOneIn;
};

// Something the player does in a frame: a click or a key, which the game turns into its commands.
using Gesture = std::function<void(Game&)>;

// One battle being recorded on a game of its own.
class Recorder {
public:
    Recorder(const fs::path& folder, FrameTimes times)
        : game(std::make_unique<Game>(Game::WithoutWindow{})), times(times), folder(folder) {
        game->replaysFolder = (folder / "replays").string();
        // The scripted players' commands are the player's, recorded by the game.
        commandsGoThrough = [game = this->game.get()](const Command& command) { game->apply(command); };
    }
    ~Recorder() { commandsGoThrough = nullptr; }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The battle's first frame: from here on every command and frame is recorded.
    void begin() {
        game->startRecording();
        frames = 0;
    }

    // One frame: the player's gestures (each makes its commands as the game
    // makes them of a click or a key), then the frame's time.
    void frame(const std::vector<Gesture>& gestures = {}) {
        for (const Gesture& gesture : gestures) gesture(*game);
        game->step(times.next());
        ++frames;
    }
    // One frame of an exact time that is no count of microseconds (written raw).
    void rawFrame(double seconds) {
        game->step(seconds);
        ++frames;
    }
    // Frames without commands.
    void idle(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    // Frames until `done` says so or `seconds` of game time have passed; the
    // player looks at the island twice a game second, `look` is what it does then.
    void playUntil(double seconds, const std::function<void()>& look, const std::function<bool()>& done = [] {
        return false;
    }) {
        double nextLook = static_cast<double>(game->battle->time);
        while (game->battle->time < seconds && !done()) {
            if (game->battle->time >= nextLook) {
                look();
                nextLook += 0.5;
            }
            frame();
        }
    }

    // The player leaves the battle (or it ended): the recording gets its end and its name.
    void end(const std::string& name) {
        game->stopRecording();
        const fs::path target = folder / name;
        std::error_code ignored;
        fs::remove(target, ignored);
        fs::rename(game->lastRecordingPath, target);
        std::printf("%-44s %6ju bytes, %6d frames, %6.1f game s, hearts %d, kills %d, crystals %d\n", name.c_str(),
                    static_cast<std::uintmax_t>(fs::file_size(target)), frames, static_cast<double>(game->battle->time),
                    game->battle->hearts, game->battle->monstersKilled, game->battle->crystals);
    }

    bool lost() const { return game->battle->hearts <= 0; }

    std::unique_ptr<Game> game;
    FrameTimes times;
    fs::path folder;
    int frames = 0;  // recorded
    // Whether a battle's shared start is recorded (begin() at its first frame).
    bool recording = false;
};

// Some tile the wanted kind of ground has, the nearest the altar; {-1, -1} for none.
sf::Vector2i tileOf(const Game& game, int kind) {
    return nearestFreeToAltar(*game.battle, [&](int x, int y) { return game.battle->world->map[x][y] == kind; });
}
// A free tile a turret may stand on, `ring` tiles out from the altar.
sf::Vector2i turretTileOnRing(const Game& game, int ring) {
    return nearestFreeToAltar(*game.battle, [&](int x, int y) { return distanceToAltar(x, y) == ring && turretGround(*game.battle, x, y); });
}
// A free tile of plain ground (no deposit, no water), `ring` tiles out.
sf::Vector2i plainTile(const Game& game, int ring) {
    return nearestFreeToAltar(*game.battle, [&](int x, int y) {
        return distanceToAltar(x, y) == ring && turretGround(*game.battle, x, y) && game.battle->world->map[x][y] != TreeGround;
    });
}

bool entityIsTurret(const Game& game, sf::Vector2i tile) {
    const Entity* entity = game.battle->world->getEntity(tile.x, tile.y);
    return entity != nullptr && entity->type == turretType;
}

// A right click on a tile, a left click on it, a key that makes one command.
Gesture openBar(sf::Vector2i tile) {
    return [tile](Game& game) { game.apply({Command::Kind::OpenBar, tile}); };
}
Gesture selectTile(sf::Vector2i tile) {
    return [tile](Game& game) { game.apply({Command::Kind::SelectTile, tile}); };
}
Gesture command(Command::Kind kind) {
    return [kind](Game& game) { game.apply({kind}); };
}
// A command as a recording may hold it, whether or not a gesture makes it.
Gesture raw(Command command) {
    return [command](Game& game) { game.apply(command); };
}
// The build bar's button (1 = first) or its key, as the HUD takes them: only
// while the bar shows, the battle running.
Gesture buy(int button) {
    return [button](Game& game) { game.hud->pressBuildButton(button); };
}
// The sell bar's "Sell" and the upgrade bar's "Upgrade", or the keys 1 and 2:
// on the selected tile, only while their bar shows, the battle running.
Gesture sell() {
    return [](Game& game) {
        if (!game.battle->paused && game.battle->sellBarOpen()) game.apply(Command::sellTile(game.battle->selectedTile));
    };
}
Gesture upgrade() {
    return [](Game& game) {
        if (!game.battle->paused && game.battle->upgradeBarOpen())
            game.apply(Command::upgradeTile(game.battle->selectedTile));
    };
}

// The upgrade bar's targeting button, or the key 3: the selected turret's next
// rule, only while the bar shows, the battle running.
Gesture target() {
    return [](Game& game) {
        if (!game.battle->paused && game.battle->upgradeBarOpen())
            game.apply(nextTargetingCommand(*game.battle, game.battle->selectedTile));
    };
}

// A standing building of the player's, the first in grid order of that type (and sprite, when given).
sf::Vector2i standing(const Game& game, const std::string& type, const char* spriteName = nullptr) {
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = game.battle->world->getEntity(x, y);
                entity != nullptr && entity->type == type && (spriteName == nullptr || entity->spriteName == spriteName))
                return {x, y};
    return {-1, -1};
}

// What "OK" on the new-game screen does, then the battle's first frame.
void startClassic(Recorder& recorder, unsigned seed, int difficulty, int element) {
    recorder.game->clearParticlesAndProjectiles();
    startIslandGame(*recorder.game->battle, seed, difficulty, element);
    recorder.game->screenTransition = 0;
    recorder.game->gameState = InGame;
    recorder.game->battle->mode = Mode::Classic;
    recorder.game->battle->expedition = ExpeditionBattle{};
}

// What "Play" on the expedition's map does, with the calendar time fixed.
void startExpedition(Recorder& recorder, int island, unsigned drawSeed, int difficulty, int element,
                     Challenge challenge = Challenge::None) {
    Game& game = *recorder.game;
    game.battle->setUpExpeditionIsland(island, drawSeed, challenge);
    game.battle->world->difficulty = difficulty;
    game.battle->world->element = element;
    game.battle->time = 0;
    game.battle->spawnTimer = 0;
    game.battle->speed = 1;
    game.battle->paused = false;
    game.screenTransition = 0;
    game.gameState = InGame;
    game.battle->selectedTile = {-1, -1};
    game.battle->buildMenuOpen = false;
}

// A game begun from an island's code, as `shorewatch --island CODE` begins it.
void startShared(Recorder& recorder, const IslandCode& code) {
    Game& game = *recorder.game;
    game.clearParticlesAndProjectiles();
    game.battle->startShared(code);
    game.battle->speed = 1;
    game.screenTransition = 0;
    game.gameState = InGame;
}

// Where save.cfg of the loaded battles goes, and the working folder to come back to.
fs::path scratchFolder;
fs::path rootFolder;

// "Save and exit", then "Load game", as the menus do them (save.cfg in the
// working folder). `beforeEditions`: the saved game as a game before the
// islands' scripts had editions wrote it, without its "scripts:" line.
void saveAndLoad(Game& game, bool beforeEditions = false) {
    fs::current_path(scratchFolder);
    saveBattle(*game.battle);
    if (beforeEditions) {
        std::ifstream in("save.cfg");
        std::string text, line;
        while (std::getline(in, line))
            if (line.rfind("scripts:", 0) != 0) text += line + "\n";
        in.close();
        std::ofstream("save.cfg", std::ios::trunc) << text;
    }
    game.gameState = MainMenu;
    if (!game.loadSavedBattle()) {
        std::fprintf(stderr, "The saved game could not be loaded again\n");
        std::exit(1);
    }
    fs::current_path(rootFolder);
    game.gameState = InGame;
}

// Every command the game records, refused ones among them, on Easy: each
// turret kind and the mine bought through the bar; the bar pressed while
// paused (it is hidden: nothing), a speed change while paused, too few
// crystals, a mine off a deposit (the bar closes); commands no gesture makes
// but a file may hold (an unknown kind, water, a taken tile, off the island,
// sales and upgrades where there is nothing of the player's, an upgrade in
// Classic); the speeds, the pauses of each kind, sales of a turret and of a
// mine; then the benches' sensible player for three minutes.
void everyCommand(const fs::path& folder) {
    Recorder r(folder, FrameTimes(1, 16667, 900));
    startClassic(r, 35u, easy, noElement);
    Game& game = *r.game;
    r.begin();
    r.idle(5);
    const sf::Vector2i waterTile = tileOf(game, Water);
    r.frame({command(Command::Kind::TogglePause)});
    r.frame({command(Command::Kind::CycleSpeed), openBar(turretTileOnRing(game, 2)), buy(buildButton::basic)});
    r.idle(40);
    r.frame({command(Command::Kind::TogglePause)});
    r.frame({openBar(freeDeposit(*game.battle)), buy(buildButton::mine)});
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::basic)});
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::ice)});
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::magic)});
    // 300 crystals left: too few for a fire turret, enough for a mine, which a plain tile refuses.
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::fire)});
    r.frame({openBar(plainTile(game, 3)), buy(buildButton::mine)});
    const sf::Vector2i taken = standing(game, turretType);
    r.frame({raw(Command::build("turret_laser", plainTile(game, 3))), raw(Command::build("turret_ice", waterTile)),
             raw(Command::build("turret_ice", taken)), raw(Command::build("turret_ice", {-1, -1})),
             raw(Command::build("mine", {30, -7}))});
    r.frame({raw(Command::sellTile(waterTile)), raw(Command::sellTile({-3, 40})), raw(Command::sellTile(plainTile(game, 4))),
             raw(Command::upgradeTile(taken)), raw(Command::upgradeTile(standing(game, mineKind.type)))});
    r.frame({openBar({30, -7}), selectTile({-1, -1}), command(Command::Kind::CloseBar)});
    r.idle(20);
    r.frame({command(Command::Kind::CycleSpeed)});
    r.idle(30);
    r.frame({command(Command::Kind::CycleSpeed)});
    r.idle(60);
    r.frame({command(Command::Kind::Pause)});
    r.frame({command(Command::Kind::Pause)});
    r.idle(30);
    r.frame({command(Command::Kind::Resume)});
    r.frame({command(Command::Kind::Resume), command(Command::Kind::CycleSpeed)});
    SensiblePlayer player(*game.battle);
    r.playUntil(110, [&] { player.decide(); }, [&] { return r.lost(); });
    // Sales: an ice turret and a mine through their bars; a turret selected
    // without its bar, water and a tile off the island show no "Sell".
    r.frame({openBar(standing(game, turretType, turretKinds[1].spriteName)), sell()});
    r.frame({openBar(standing(game, mineKind.type)), sell()});
    r.frame({selectTile(standing(game, turretType)), sell()});
    r.frame({openBar(waterTile), sell(), openBar({-3, 40}), sell()});
    r.frame({sell()});
    r.playUntil(180, [&] { player.decide(); }, [&] { return r.lost(); });
    r.idle(30);
    r.end("classic-easy-every-command.rec");
}

// Normal, water: the sensible player at x3 nearly all the time, and a stretch
// at 240 frames a second.
void normalWaterFast(const fs::path& folder) {
    Recorder r(folder, FrameTimes(2, 16667, 1500));
    startClassic(r, 77001u, normal, water);
    Game& game = *r.game;
    r.begin();
    SensiblePlayer player(*game.battle);
    r.frame({command(Command::Kind::CycleSpeed)});
    r.frame({command(Command::Kind::CycleSpeed)});
    r.playUntil(150, [&] { player.decide(); }, [&] { return r.lost(); });
    r.times.change(4167, 250);
    r.playUntil(190, [&] { player.decide(); }, [&] { return r.lost(); });
    r.times.change(16667, 1500);
    r.playUntil(300, [&] { player.decide(); }, [&] { return r.lost(); });
    r.end("classic-normal-water-fast.rec");
}

// Hard, fire, a thin defence of two basic turrets: the battle is lost, the
// last frames those of the wipe to the score screen.
void hardFireLost(const fs::path& folder) {
    Recorder r(folder, FrameTimes(3, 16667, 700));
    startClassic(r, 5150u, hard, fire);
    Game& game = *r.game;
    r.begin();
    r.idle(10);
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::basic)});
    r.frame({openBar(turretTileOnRing(game, 3)), buy(buildButton::basic)});
    r.frame({command(Command::Kind::CycleSpeed)});
    r.playUntil(1200, [] {}, [&] { return r.lost(); });
    r.idle(30);
    r.end("classic-hard-fire-lost.rec");
}

// Easy, ground: a battle saved after a minute and a half and loaded again, its
// recording starting from the loaded game (monsters under way, turrets and
// mines standing), then two minutes of the sensible player, a sale among them.
void easyGroundLoaded(const fs::path& folder) {
    Recorder r(folder, FrameTimes(4, 16667, 1200));
    startClassic(r, 31337u, easy, ground);
    Game& game = *r.game;
    SensiblePlayer player(*game.battle);
    r.playUntil(90, [&] { player.decide(); });
    saveAndLoad(game);
    r.begin();
    r.playUntil(150, [&] { player.decide(); }, [&] { return r.lost(); });
    r.frame({openBar(standing(game, turretType, turretKinds[0].spriteName)), sell()});
    r.playUntil(210, [&] { player.decide(); }, [&] { return r.lost(); });
    r.end("classic-easy-ground-loaded.rec");
}

// Hard, air: at 30 frames a second, then some frames of exact times that are
// no count of microseconds (a test harness's, written raw), then at 144.
void hardAirUneven(const fs::path& folder) {
    Recorder r(folder, FrameTimes(5, 33333, 3000, 100));
    startClassic(r, 90210u, hard, air);
    Game& game = *r.game;
    r.begin();
    SensiblePlayer player(*game.battle);
    r.playUntil(60, [&] { player.decide(); }, [&] { return r.lost(); });
    for (int i = 0; i < 120; ++i) r.rawFrame(1.0 / 60);
    r.times.change(6944, 400);
    r.playUntil(150, [&] { player.decide(); }, [&] { return r.lost(); });
    r.end("classic-hard-air-uneven.rec");
}

// Calls the next wave whenever it can be called (an early wave, for its bonus).
void callWhenCallable(Recorder& r) {
    if (r.game->battle->nextWaveCallable()) r.frame({command(Command::Kind::CallNextWave)});
}

// The first island, Easy, no element: the sensible player calls every wave as
// soon as it can, at x2, and wins when the giant tortoise of the last wave falls.
void firstIslandWon(const fs::path& folder) {
    Recorder r(folder, FrameTimes(6, 16667, 1000));
    startExpedition(r, 0, 1700000000u, easy, noElement);
    Game& game = *r.game;
    r.begin();
    r.idle(3);
    r.frame({command(Command::Kind::CallNextWave)});  // in the quiet start: refused
    r.frame({command(Command::Kind::CycleSpeed)});
    SensiblePlayer player(*game.battle);
    r.playUntil(
        900,
        [&] {
            player.decide();
            callWhenCallable(r);
        },
        [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-driftwood-key-won.rec");
}

// The second island, Normal, air: turrets upgraded to II and III, one while
// paused; upgrades refused (too few crystals, without the bar, a mine, past
// III), a call refused while paused, an upgraded turret sold at the end.
void secondIslandUpgrades(const fs::path& folder) {
    Recorder r(folder, FrameTimes(7, 16667, 1100));
    startExpedition(r, 1, 1700003600u, normal, air);
    Game& game = *r.game;
    r.begin();
    r.idle(5);
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::fire)});
    const sf::Vector2i first = standing(game, turretType);
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::fire)});
    sf::Vector2i second = first;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (entityIsTurret(game, {x, y}) && sf::Vector2i(x, y) != first) second = {x, y};
    r.frame({openBar(first), upgrade()});
    r.frame({openBar(first), upgrade()});
    r.frame({selectTile(second), upgrade()});
    r.frame({command(Command::Kind::TogglePause)});
    r.frame({openBar(second), upgrade(), command(Command::Kind::CallNextWave)});
    r.idle(20);
    r.frame({command(Command::Kind::TogglePause)});
    Upgrading<SensiblePlayer> player(*game.battle);
    bool calling = false;
    bool mineUpgradeTried = false;
    r.playUntil(
        1200,
        [&] {
            // From the second wave on the player saves up for the first turret's III, buying nothing else till then.
            const Entity* turret = game.battle->world->getEntity(first.x, first.y);
            if (game.battle->expedition.wave >= 2 && turret != nullptr && turret->type == turretType && turret->level == 2) {
                if (game.battle->crystals < nextUpgrade(turretKind(turret->spriteName), 2)->price) return;
                upgradeOnTile(*game.battle, first);
            }
            player.decide();
            // From the fourth wave on, every wave is called early.
            calling = calling || game.battle->expedition.wave >= 4;
            if (calling) callWhenCallable(r);
            // The first mine's bar has no upgrade.
            if (!mineUpgradeTried && countStanding(*game.battle, mineKind.type) > 0) {
                r.frame({openBar(standing(game, mineKind.type)), upgrade()});
                mineUpgradeTried = true;
            }
        },
        [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.frame({openBar(first), upgrade()});
    r.frame({openBar(first), upgrade()});
    r.frame({openBar(first), sell()});
    r.idle(30);
    r.end("expedition-reedmarsh-upgrades.rec");
}

// The sixth island, Hard, fire: jellies split in two when they die. Stun and
// burn, upgraded, the waves called early from the start, to the island's end.
void sixthIslandJellies(const fs::path& folder) {
    Recorder r(folder, FrameTimes(8, 16667, 1300));
    startExpedition(r, 5, 1700007200u, hard, fire);
    Game& game = *r.game;
    r.begin();
    Upgrading<MagicFirePlayer> player(*game.battle);
    r.playUntil(
        1200,
        [&] {
            player.decide();
            callWhenCallable(r);
        },
        [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-coral-teeth-jellies.rec");
}

// The third island, Easy, ground: saved with an upgraded turret and loaded
// again, its recording starting from the loaded game (its turrets' levels on
// the levels line), then the ice wall, upgraded, to the end of the island.
void thirdIslandLoaded(const fs::path& folder) {
    Recorder r(folder, FrameTimes(9, 16667, 800));
    startExpedition(r, 2, 1700010800u, easy, ground);
    Game& game = *r.game;
    Upgrading<IceWallPlayer> player(*game.battle);
    r.playUntil(70, [&] { player.decide(); });
    saveAndLoad(game);
    r.begin();
    r.playUntil(
        1200,
        [&] {
            player.decide();
            callWhenCallable(r);
        },
        [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-saltcliff-loaded.rec");
}

// The fourth island, Normal, water, on the islands' first scripts: a battle
// saved by a game before the upgrades, resumed by this one, is still played on
// those scripts and recorded in their format (2). Waves called early, to the end.
void fourthIslandFirstScripts(const fs::path& folder) {
    Recorder r(folder, FrameTimes(10, 16667, 1000));
    startExpedition(r, 3, 1700014400u, normal, water);
    Game& game = *r.game;
    game.battle->expedition.scripts = firstScripts;
    game.battle->expedition.waveTimer = firstExpeditionIslands()[3].waves.front().pause;
    SensiblePlayer player(*game.battle);
    r.playUntil(40, [&] { player.decide(); });
    saveAndLoad(game, true);
    r.begin();
    r.playUntil(
        1200,
        [&] {
            player.decide();
            callWhenCallable(r);
        },
        [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-emberrock-resumed-first-scripts.rec");
}

// The start of the paths' battles on the second island, Easy, no element: a
// fire turret raised to III, a mine, and its crystals saved up for Furnace,
// whose choice is refused until they are enough. Returns the turret's tile.
sf::Vector2i fireTurretOnFurnace(Recorder& r) {
    startExpedition(r, 1, 1700021600u, easy, noElement);
    Game& game = *r.game;
    if (r.recording) r.begin();
    r.idle(5);
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::fire)});
    const sf::Vector2i fire = standing(game, turretType, "turret_fire");
    r.frame({openBar(fire), upgrade()});
    r.frame({openBar(fire), upgrade()});
    r.frame({openBar(freeDeposit(*game.battle)), buy(buildButton::mine)});
    r.frame({openBar(fire), raw(Command::choosePath(fire, 2))});
    r.playUntil(
        200,
        [&] {
            if (game.battle->crystals >= turretKinds[2].paths[1].level.price)
                r.frame({openBar(fire), raw(Command::choosePath(fire, 2))});
        },
        [&] { return game.battle->world->getEntity(fire.x, fire.y)->path != 0; });
    return fire;
}

// Recorded from the island's start: Furnace refused for too few crystals, then
// taken; choices refused (a second path on it, a path for an ice turret at
// level I) and one ignored while paused; then the upgrading player, who puts
// the fire turrets it raises to III on Furnace too, to the island's end.
void secondIslandPaths(const fs::path& folder) {
    Recorder r(folder, FrameTimes(11, 16667, 900));
    r.recording = true;
    const sf::Vector2i fire = fireTurretOnFurnace(r);
    Game& game = *r.game;
    r.frame({openBar(fire), raw(Command::choosePath(fire, 1))});
    const sf::Vector2i ice = turretTileOnRing(game, 3);
    r.frame({openBar(ice), buy(buildButton::ice)});
    r.frame({openBar(ice), raw(Command::choosePath(ice, 1))});
    r.frame({command(Command::Kind::TogglePause)});
    r.frame({raw(Command::choosePath(ice, 2))});
    r.frame({command(Command::Kind::TogglePause)});
    TakingPath<IceWallPlayer, 2, 2> player(*game.battle);
    r.playUntil(1200, [&] { player.decide(); }, [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-reedmarsh-paths.rec");
}

// The same start unrecorded, saved and loaded with the turret on Furnace
// (save.cfg's paths line), its recording starting from the loaded game (the
// recording's paths line); the upgrading player to the island's end, then the
// Furnace turret sold.
void secondIslandPathsLoaded(const fs::path& folder) {
    Recorder r(folder, FrameTimes(12, 16667, 900));
    const sf::Vector2i fire = fireTurretOnFurnace(r);
    Game& game = *r.game;
    saveAndLoad(game);
    r.begin();
    TakingPath<IceWallPlayer, 2, 2> player(*game.battle);
    r.playUntil(1200, [&] { player.decide(); }, [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.frame({openBar(fire), sell()});
    r.idle(30);
    r.end("expedition-reedmarsh-paths-loaded.rec");
}

// The first island's heroic challenge, Easy, no element: its waves tougher,
// their pauses shorter and one wave more; the sensible player calls every wave
// as soon as it can, to the island's end (a heart lost would lose it). Won, it
// keeps going in a recording of its own (the KeepGoing its first command, as
// the island's end starts it) until the hearts are gone.
void firstIslandHeroicKeptGoing(const fs::path& folder) {
    Recorder r(folder, FrameTimes(11, 16667, 900));
    startExpedition(r, 0, 1700018000u, easy, noElement, Challenge::Heroic);
    Game& game = *r.game;
    r.begin();
    SensiblePlayer player(*game.battle);
    const auto look = [&] {
        player.decide();
        callWhenCallable(r);
    };
    r.playUntil(900, look, [&] { return game.battle->lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-driftwood-key-heroic.rec");
    if (game.battle->lost()) return;
    r.begin();
    r.frame({command(Command::Kind::KeepGoing)});
    r.playUntil(6000, look, [&] { return game.battle->lost(); });
    r.idle(30);
    r.end("expedition-driftwood-key-kept-going.rec");
}

// The fourth island's iron challenge, Normal, fire: no turret but the fire
// turret may be built. A basic and an ice turret are refused, then fire
// turrets only, upgraded, to the island's end.
void fourthIslandIron(const fs::path& folder) {
    Recorder r(folder, FrameTimes(12, 16667, 1000));
    startExpedition(r, 3, 1700021600u, normal, fire, Challenge::Iron);
    Game& game = *r.game;
    r.begin();
    r.idle(3);
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::basic)});
    r.frame({openBar(turretTileOnRing(game, 2)), buy(buildButton::ice)});
    Upgrading<OnlyFirePlayer> player(*game.battle);
    const auto look = [&] {
        player.decide();
        callWhenCallable(r);
    };
    r.playUntil(1500, look, [&] { return game.battle->lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-emberrock-iron.rec");
}

// The second island, Easy, ground, in format 5: played a minute unrecorded by
// the upgrading sensible player whose turrets shoot the first, saved and
// loaded (the rules on the targeting line); the bar's targeting button walks
// one turret through every rule and round again; rules refused on a mine, on
// an empty tile and off the island, and one not for the moment while paused;
// then the same player with its turrets on Strongest, the waves called early,
// to the island's end.
void secondIslandTargeting(const fs::path& folder) {
    Recorder r(folder, FrameTimes(11, 16667, 900));
    startExpedition(r, 1, 1700018000u, easy, ground);
    Game& game = *r.game;
    {
        Targeting<Upgrading<SensiblePlayer>, TargetingRule::First> player(*game.battle);
        r.playUntil(60, [&] { player.decide(); });
    }
    saveAndLoad(game);
    r.begin();
    r.idle(3);
    const sf::Vector2i turret = standing(game, turretType);
    for (int press = 0; press <= targetingRuleCount; ++press) r.frame({openBar(turret), target()});
    r.frame({raw(Command::setTargeting(standing(game, mineKind.type), 1))});
    r.frame({raw(Command::setTargeting(plainTile(game, 6), 2))});
    r.frame({raw(Command::setTargeting({30, -7}, 3))});
    r.frame({command(Command::Kind::TogglePause)});
    r.frame({raw(Command::setTargeting(turret, 3))});
    r.frame({command(Command::Kind::TogglePause)});
    Targeting<Upgrading<SensiblePlayer>, TargetingRule::Strongest> player(*game.battle);
    r.playUntil(
        1200,
        [&] {
            player.decide();
            callWhenCallable(r);
        },
        [&] { return r.lost() || game.battle->expeditionCleared(); });
    r.idle(30);
    r.end("expedition-reedmarsh-targeting.rec");
}

// A shared game of an Easy, ground island: the sensible player at 60 frames a
// second, then 30, 240 and 144, at every speed, with a pause; to its end or ten minutes.
void sharedEasyGroundVaried(const fs::path& folder) {
    Recorder r(folder, FrameTimes(11, 16667, 1500));
    startShared(r, {islandCodeRules, 1767225600u, easy, ground});
    Game& game = *r.game;
    r.begin();
    SensiblePlayer player(*game.battle);
    r.playUntil(15, [&] { player.decide(); }, [&] { return r.lost(); });
    r.times.change(33333, 3000);
    r.frame({command(Command::Kind::CycleSpeed)});
    r.playUntil(30, [&] { player.decide(); }, [&] { return r.lost(); });
    r.frame({command(Command::Kind::TogglePause)});
    r.idle(90);
    r.frame({command(Command::Kind::TogglePause)});
    r.times.change(4167, 250);
    r.frame({command(Command::Kind::CycleSpeed)});
    r.playUntil(45, [&] { player.decide(); }, [&] { return r.lost(); });
    r.times.change(6944, 400);
    r.frame({command(Command::Kind::CycleSpeed)});
    r.playUntil(600, [&] { player.decide(); }, [&] { return r.lost(); });
    r.idle(30);
    r.end("shared-easy-ground-varied.rec");
}

// A Classic game of today on an island of a code: Classic's own draws, the code on its shared line alone.
void classicHardWithCode(const fs::path& folder) {
    Recorder r(folder, FrameTimes(12, 16667, 900));
    Game& game = *r.game;
    game.startClassicBattle(2027u, hard, noElement);
    game.battle->speed = 1;
    game.screenTransition = 0;
    game.gameState = InGame;
    r.begin();
    SensiblePlayer player(*game.battle);
    r.playUntil(180, [&] { player.decide(); }, [&] { return r.lost(); });
    r.end("classic-hard-with-code.rec");
}

// A daily island's practice, saved after 25 seconds and loaded again,
// its recording starting from the loaded game, then on at 30 frames a second to its end or 210 s.
void sharedDailyPracticeLoaded(const fs::path& folder) {
    Recorder r(folder, FrameTimes(13, 16667, 1200));
    startShared(r, {islandCodeRules, 3141592653u, easy, water});
    Game& game = *r.game;
    game.battle->shared->day = 20270103;
    game.battle->shared->practice = true;
    SensiblePlayer player(*game.battle);
    r.playUntil(25, [&] { player.decide(); });
    saveAndLoad(game);
    r.begin();
    r.times.change(33333, 2000);
    r.playUntil(210, [&] { player.decide(); }, [&] { return r.lost(); });
    r.end("shared-daily-practice-loaded.rec");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string part = argc == 3 ? argv[2] : "";
    if (argc != 2 && part != "targeting" && part != "paths" && part != "challenges" && part != "codes") {
        std::fprintf(stderr, "Usage: %s FOLDER [targeting|paths|challenges|codes]   (run from the repository's root)\n",
                     argv[0]);
        return 2;
    }
    const fs::path folder = fs::absolute(argv[1]);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // save.cfg of the loaded battles goes to a folder of its own.
    scratchFolder = fs::temp_directory_path() / ("shorewatch-record-corpus-" +
                                                    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(scratchFolder, ignored);
    rootFolder = fs::current_path();

    // The ten battles of every format's folder, or the battles of format 5's own
    // (targeting/, paths/, challenges/, codes/).
    using Battles = std::vector<void (*)(const fs::path&)>;
    const Battles battles = part == "targeting"    ? Battles{secondIslandTargeting}
                            : part == "paths"      ? Battles{secondIslandPaths, secondIslandPathsLoaded}
                            : part == "challenges" ? Battles{firstIslandHeroicKeptGoing, fourthIslandIron}
                            : part == "codes"      ? Battles{sharedEasyGroundVaried, classicHardWithCode,
                                                             sharedDailyPracticeLoaded}
                                                   : Battles{
                                                         everyCommand,      normalWaterFast,         hardFireLost,
                                                         easyGroundLoaded,  hardAirUneven,           firstIslandWon,
                                                         secondIslandUpgrades, sixthIslandJellies,   thirdIslandLoaded,
                                                         fourthIslandFirstScripts,
                                                     };
    for (auto battle : battles) battle(folder);
    fs::remove_all(folder / "replays", ignored);
    fs::remove_all(scratchFolder, ignored);
    return 0;
}
