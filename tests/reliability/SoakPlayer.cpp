/*
 * Plays the game as a player would, through input events, menu actions and simulation steps, and
 * checks the game's counters against books of its own. play and reachPlayField run frame after
 * frame and call decide when game time reaches nextDecision; decide then buys, saves, loads or
 * starts a game. A census of the grid is taken on both sides of a step, and ledger holds what was
 * earned, spent and killed in the current game. Because the totals are compared after steps,
 * purchases, loads and new games, ledger must be replaced together with the game it describes,
 * before the next frame runs. Broken rules are collected by fault and do not stop the play.
 */
#include "reliability/SoakPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

#include "core/Game.h"
#include "hud/BuildOptions.h"
#include "hud/Hud.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// These numbers index figures.killsByShot, and report prints that array in the same order, so
// renumbering one means changing both.
constexpr int basicShot = 0;
constexpr int iceShot = 1;
constexpr int fireShot = 2;
constexpr int magicShot = 3;

// A sprite name other than the three below counts as a basic shot, so a new kind of projectile
// would be booked as basic until it is added here.
int shotKind(const std::string& spriteName) {
    if (spriteName == "projectile_ice") return iceShot;
    if (spriteName == "projectile_fire") return fireShot;
    if (spriteName == "projectile_magic") return magicShot;
    return basicShot;
}

// The arrival count in checkedStep rests on this list: a kill of a monster type left out here
// would raise the kill counter without lowering the census.
bool isMonster(const Entity* e) { return e->getType() == "wasp" || e->getType() == "slime"; }

// Within one tile of the altar's four centre tiles.
bool besideAltar(sf::Vector2i tile) { return tile.x >= 9 && tile.x <= 12 && tile.y >= 9 && tile.y <= 12; }

// A shot in flight, told apart from the others by where it flies and what it is.
using ShotKey = std::tuple<double, double, double, double, int, int, std::string>;

// A multiset, because two shots may share a key and both must count; its sorted order is also what
// std::set_difference needs. A shot is recognised in the next frame only if these fields keep
// their values while it flies.
std::multiset<ShotKey> shotsInFlight(const Game& game) {
    std::multiset<ShotKey> shots;
    for (const Projectile& p : game.battle->projectiles)
        shots.insert({p.startX, p.startY, p.aimX, p.aimY, p.targetTileX, p.targetTileY, p.spriteName});
    return shots;
}

// The pointer's coordinates are not filled in, so a caller chooses the tile through
// game.hoveredTile, as buy does.
sf::Event mousePress(sf::Mouse::Button button) {
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = button;
    return event;
}

sf::Event escapeRelease() {
    sf::Event event{};
    event.type = sf::Event::KeyReleased;
    event.key.code = sf::Keyboard::Escape;
    return event;
}

}  // namespace

// The seed is kept beside the generator because startNewGame also derives the island's number from
// it.
SoakPlayer::SoakPlayer(Game& g, unsigned s) : game(g), seed(s), random(s) {}

// Only the first 20 faults are kept, since one broken rule can repeat on every later frame. Faults
// found inside checkedStep carry the time and frame number from before that frame, because frame
// advances both afterwards.
void SoakPlayer::fault(const std::string& what) {
    if (faults.size() < 20) {
        std::ostringstream text;
        text << "at " << figures.gameTime << " s of game time, frame " << figures.frames << ": " << what;
        faults.push_back(text.str());
    }
}

// Mostly frames of a 60 Hz screen, but also frames of almost nothing (and of
// nothing at all), slow frames, and stalls of up to a whole second.
double SoakPlayer::nextFrameTime() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The first draw picks the band and a second one the length within it. With r = 0.85 and a
    // second draw of 0.5 the frame lasts 0.02 + 0.08 * 0.5 = 0.06 s. The bands are 70% ordinary,
    // 2% zero, 8% tiny, 15% slow, 4% very slow, and 1% of half a second or more, half of those
    // exactly one second.
    const double r = unit(random);
    if (r < 0.70) return 0.012 + 0.008 * unit(random);
    if (r < 0.72) return 0.0;
    if (r < 0.80) return 0.004 * unit(random);
    if (r < 0.95) return 0.02 + 0.08 * unit(random);
    if (r < 0.99) return 0.1 + 0.4 * unit(random);
    if (r < 0.995) return 1.0;
    return 0.5 + 0.5 * unit(random);
}

// Entities are recorded by address, as identities to compare between two censuses. After a step
// the addresses of an earlier census may belong to deleted entities, so they must not be followed.
// Other kinds of entity have their position checked but are not listed.
SoakPlayer::Census SoakPlayer::census() {
    Census c;
    std::set<const Entity*> seen;
    World& world = *game.battle->world;
    for (int x = 0; x < World::size; ++x) {
        for (int y = 0; y < World::size; ++y) {
            const Entity* e = world.entities[x][y];
            if (e == nullptr) continue;
            if (e->getX() != x || e->getY() != y) {
                std::ostringstream text;
                text << "the entity on (" << x << ", " << y << ") believes it stands on (" << e->getX() << ", "
                     << e->getY() << ")";
                fault(text.str());
            }
            // The set refuses an address it already holds, which is how a second cell with the
            // same entity shows.
            if (!seen.insert(e).second) fault("one entity stands on two cells");
            if (isMonster(e))
                c.monsters.insert(e);
            else if (e->getType() == "turret")
                c.turrets.insert(e);
            else if (e->getType() == "mine")
                c.mines.insert(e);
        }
    }
    c.shoreFull = !world.hasSpawnTile();
    return c;
}

void SoakPlayer::checkLedger(const char* where) {
    // 1000 is the balance expected with an empty ledger, as right after New Game. With 45 earned
    // and 200 spent the game must show 845.
    const long long expected = 1000 + ledger.earned - ledger.spent;
    if (game.battle->crystals != expected) {
        std::ostringstream text;
        text << where << ": " << game.battle->crystals << " crystals, but 1000 + " << ledger.earned << " earned - "
             << ledger.spent << " spent = " << expected;
        fault(text.str());
    }
    if (game.battle->monstersKilled != ledger.monstersKilled) {
        std::ostringstream text;
        text << where << ": the kill counter shows " << game.battle->monstersKilled << ", the kills seen were "
             << ledger.monstersKilled;
        fault(text.str());
    }
}

// One frame of the simulation, with the counters checked across it.
void SoakPlayer::checkedStep(double dt) {
    const Census before = census();
    // The tiles are copied now because a monster killed by the step can no longer be asked where
    // it stood.
    std::map<const Entity*, sf::Vector2i> monsterTiles;
    for (const Entity* m : before.monsters) monsterTiles[m] = {m->getX(), m->getY()};
    const std::multiset<ShotKey> shotsBefore = shotsInFlight(game);
    const int killsBefore = game.battle->monstersKilled;
    const int crystalsBefore = game.battle->crystals;
    const int earnedBefore = game.battle->crystalsEarned;
    const int heartsBefore = game.battle->hearts;
    // Integer division makes this true from 400 kills on: 399 / 200 is 1 and leaves 1, 400 / 200
    // is 2 and leaves 0. It is read before the step, so kills of this frame do not count yet.
    const bool spawningEveryFrame = 2 - game.battle->monstersKilled / 200 <= 0;

    game.step(dt);

    const Census after = census();
    const int kills = game.battle->monstersKilled - killsBefore;
    const int earned = game.battle->crystalsEarned - earnedBefore;
    // Purchases happen between steps, so within one the balance may change only by what the game
    // books as earned.
    if (game.battle->crystals - crystalsBefore != earned)
        fault("crystals changed by " + std::to_string(game.battle->crystals - crystalsBefore) + " in a frame that earned " +
              std::to_string(earned));
    // A kill pays 5 and a mine's delivery 20, at most one delivery per mine in a frame. With 2
    // kills and 50 earned, 40 remain, which is two deliveries and needs at least two mines. The
    // variable holds crystals, not a number of deliveries.
    const int deliveries = earned - 5 * kills;
    if (deliveries < 0 || deliveries % 20 != 0 || deliveries / 20 > static_cast<int>(before.mines.size()))
        fault("a frame earned " + std::to_string(earned) + " with " + std::to_string(kills) + " kills and " +
              std::to_string(before.mines.size()) + " mines");
    // Solves after = before - kills + arrivals. With 12 monsters before, 2 kills and 11 after, one
    // arrived. A negative result means a monster vanished without being counted; even a frame of a
    // whole second may bring only one.
    const int arrivals = static_cast<int>(after.monsters.size()) - static_cast<int>(before.monsters.size()) + kills;
    if (arrivals != 0 && arrivals != 1)
        fault(std::to_string(before.monsters.size()) + " monsters, " + std::to_string(kills) + " kills and " +
              std::to_string(after.monsters.size()) + " monsters after the frame");
    if (game.battle->hearts > heartsBefore) fault("hearts grew during a frame");

    ledger.earned += earned;
    ledger.monstersKilled += kills;
    // These totals run on across loads and new games, while ledger goes back or starts again.
    figures.everEarned += earned;
    figures.killsCounted += kills;

    // What killed the monsters that left the grid: a shot that arrived on their tile, or the altar.
    if (kills > 0) {
        const std::multiset<ShotKey> shotsAfter = shotsInFlight(game);
        std::multiset<ShotKey> arrived;
        // Leaves the shots that were flying before the step and are gone after it, counting equal
        // ones: three before and one after give two. A shot fired and landed within the same frame
        // is in neither set, so its kill stays unattributed.
        std::set_difference(shotsBefore.begin(), shotsBefore.end(), shotsAfter.begin(), shotsAfter.end(),
                            std::inserter(arrived, arrived.end()));
        for (const Entity* m : before.monsters) {
            if (after.monsters.count(m)) continue;
            const sf::Vector2i tile = monsterTiles[m];
            int kind = -1;
            for (const ShotKey& shot : arrived)
                if (std::get<4>(shot) == tile.x && std::get<5>(shot) == tile.y) kind = shotKind(std::get<6>(shot));
            // A shot aimed at the monster's last known tile takes precedence over the altar, which
            // counts only if a heart was lost in this frame. Kills that fit neither are left out,
            // so the figures by cause may add up to less than killsCounted.
            if (kind >= 0)
                ++figures.killsByShot[kind];
            else if (game.battle->hearts < heartsBefore && besideAltar(tile))
                ++figures.killsAtAltar;
        }
    }
    for (const Entity* t : before.turrets)
        if (!after.turrets.count(t)) ++figures.turretsLost;
    for (const Entity* m : before.mines)
        if (!after.mines.count(m)) ++figures.minesLost;

    // The state is read after the step, so a frame that ends on another screen or paused is not
    // counted.
    if (game.gameState == InGame && !game.battle->paused) {
        if (after.shoreFull) ++figures.framesWithFullShore;
        if (spawningEveryFrame) ++figures.framesSpawningEveryFrame;
    }
    figures.mostMonsters = std::max(figures.mostMonsters, static_cast<int>(after.monsters.size()));
    figures.highestKillCount = std::max(figures.highestKillCount, game.battle->monstersKilled);
    checkLedger("after a frame");
}

void SoakPlayer::frame() {
    // The step comes before the screen transition, and the clock moves last. A frame of zero
    // length still counts as a frame but leaves game time where it was.
    const double dt = nextFrameTime();
    checkedStep(dt);
    // Where draw would run the screen transition.
    if (game.screenTransition != 0) game.drawScreenTransition();
    figures.gameTime += dt;
    ++figures.frames;
    figures.shortestFrame = std::min(figures.shortestFrame, dt);
    figures.longestFrame = std::max(figures.longestFrame, dt);
}

// Frames until the screen change asked for has happened and the bars are open again.
void SoakPlayer::runTransition() {
    // The guard turns a transition that hangs into a fault instead of an endless loop. The caller
    // goes on after it, and its own check of gameState then reports the wrong screen too.
    for (int guard = 0; game.screenTransition != 0; ++guard) {
        if (guard > 100000) {
            fault("a screen transition never ends");
            return;
        }
        frame();
    }
}

void SoakPlayer::buy(sf::Vector2i tile, int optionId) {
    // The option is used without a check, so optionId must be one that buildOptionAt knows;
    // buySomething passes 1 to 5.
    const BuildOption& option = *buildOptionAt(optionId);
    // A right click on the hovered tile opens the build bar there.
    game.hoveredTile = tile;
    game.handleEvent(mousePress(sf::Mouse::Right));
    const auto& elements = game.hud->hudElements;
    if (std::none_of(elements.begin(), elements.end(), [&](const Hud::hudElement& e) { return e.id == optionId; }))
        fault("the build bar has no button " + std::to_string(optionId));
    // The pointer on the option's button, and a left click.
    const Entity* standing = game.battle->world->entities[tile.x][tile.y];
    const bool deposit = game.battle->world->map[tile.x][tile.y] == CrystalDeposit;
    // Tile and balance are read before the action, because the verdict below must rest on what the
    // game had in front of it when it decided.
    const int crystalsBefore = game.battle->crystals;
    game.selectedItem = optionId;
    game.hud->executeMenuAction();

    const int paid = crystalsBefore - game.battle->crystals;
    const Entity* now = game.battle->world->entities[tile.x][tile.y];
    const bool placed = standing == nullptr && now != nullptr;
    // The purchase rules restated: an empty tile, at least the full price, and a deposit for a
    // mine, while a turret may stand on a deposit too. Water is not considered, so callers must
    // pass dry tiles.
    const bool allowed = standing == nullptr && crystalsBefore >= option.price && (option.type != "mine" || deposit);
    if (placed != allowed)
        fault(std::string("a purchase of ") + std::string(option.spriteName) + (allowed ? " was refused" : " went through"));
    if (placed && (now->getType() != option.type || now->getSpriteName() != option.spriteName))
        fault("a purchase placed the wrong building");
    if (paid != (placed ? option.price : 0))
        fault(std::string("a purchase of ") + std::string(option.spriteName) + " cost " + std::to_string(paid));
    // What was really paid is booked, not the listed price, so a wrong charge is reported once
    // above and not again by each later check of the ledger.
    ledger.spent += paid;
    figures.everSpent += paid;
    ++(placed ? figures.purchases : figures.refusedPurchases);
    checkLedger("after a purchase");
}

void SoakPlayer::buySomething() {
    World& world = *game.battle->world;
    std::vector<sf::Vector2i> deposits;
    std::vector<sf::Vector2i> plain;
    std::vector<sf::Vector2i> ring[3];  // free tiles 1, 2 and 3 tiles away from the altar
    int turrets = 0;
    int mines = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            // Occupied tiles only feed the counts; the lists below hold free ones.
            if (const Entity* e = world.entities[x][y]) {
                turrets += e->getType() == "turret";
                mines += e->getType() == "mine";
                continue;
            }
            if (world.map[x][y] == Water) continue;
            if (world.map[x][y] == CrystalDeposit)
                deposits.push_back({x, y});
            else
                plain.push_back({x, y});
            // Distance in square rings around the centre tiles 10 and 11. Tile (8, 12) gives 2
            // from x and 1 from y, so it lies in ring 2; the centre itself gives 0. A deposit near
            // the altar is in both deposits and ring.
            const int d = std::max(std::max(10 - x, x - 11), std::max(10 - y, y - 11));
            if (d >= 1 && d <= 3) ring[d - 1].push_back({x, y});
        }
    auto pick = [this](const std::vector<sf::Vector2i>& tiles) {
        // The list must not be empty, as size() - 1 would wrap around to a huge index; each caller
        // tests that first.
        return tiles[std::uniform_int_distribution<std::size_t>(0, tiles.size() - 1)(random)];
    };

    if (std::uniform_int_distribution<int>(0, 99)(random) < 5 && !plain.empty()) {
        // Now and then a purchase that must be refused: a mine away from the
        // deposits, or a fire turret the player cannot pay for.
        buy(pick(plain), 5);
        // The tile must be free and dry, so that money is the only ground for a refusal.
        if (game.battle->crystals < 350 && game.battle->world->entities[10][8] == nullptr && game.battle->world->map[10][8] != Water)
            buy({10, 8}, 3);
        return;
    }
    // Turrets first, as walls around the altar; mines once a few turrets stand.
    if (!deposits.empty() && game.battle->crystals >= 200 && turrets >= 4 + 2 * mines) {
        // Two more turrets are asked for per mine: the first mine needs 4 turrets standing, the
        // second 6, the third 8.
        buy(pick(deposits), 5);
        return;
    }
    // Mostly ice and fire, with a basic and a magic turret now and then.
    static const int turretOrder[6] = {2, 3, 2, 1, 3, 4};
    const int optionId = turretOrder[nextTurretKind];
    // nextTurretKind stays as it is, so the player saves up for this kind instead of passing on to
    // a cheaper one.
    if (game.battle->crystals < buildOptionAt(optionId)->price) return;
    // The nearest ring with a free tile is used, so the second fills only once the first is full.
    // With all three full nothing is bought.
    for (const std::vector<sf::Vector2i>& tiles : ring) {
        if (tiles.empty()) continue;
        nextTurretKind = (nextTurretKind + 1) % 6;
        buy(pick(tiles), optionId);
        return;
    }
}

void SoakPlayer::saveAndExit() {
    // Escape pauses; "Save & Exit" in the pause menu.
    game.handleEvent(escapeRelease());
    if (!game.battle->paused) fault("Escape did not pause the game");
    game.selectedItem = -2;
    game.hud->executeMenuAction();
    if (!std::filesystem::is_regular_file("save.cfg")) fault("Save & Exit wrote no save.cfg");
    // Copied before the transition runs, because its frames may still change ledger after the file
    // was written.
    savedLedger = ledger;
    haveSave = true;
    lossesSinceSave = 0;
    ++figures.saves;
    runTransition();
    if (game.gameState != MainMenu) fault("Save & Exit did not end on the main menu");
}

// Expects the main menu and a save whose totals are in savedLedger. The check comes before any
// frame, so it compares the loaded counters themselves.
void SoakPlayer::loadThroughMainMenu() {
    game.selectedItem = 2;
    game.hud->executeMenuAction();
    // The saved counters are back at once; the screen follows.
    ledger = savedLedger;
    ++figures.loads;
    checkLedger("after Load Game");
    runTransition();
    if (game.gameState != InGame) {
        fault("Load Game did not open the saved game");
        return;
    }
    afterEnteringGame();
}

void SoakPlayer::startNewGame() {
    game.selectedItem = 1;
    game.hud->executeMenuAction();
    runTransition();
    if (game.gameState != NewGameScreen) {
        fault("New Game did not open the new-game screen");
        return;
    }
    game.selectedItem = 3;
    game.hud->executeMenuAction();
    // The island of a new game comes from the calendar time; the soak takes one
    // of its own so that a run can be repeated.
    game.battle->world->createNewWorld(seed + static_cast<unsigned>(figures.newGames));
    // The new books must be open before runTransition, whose frames already compare them with the
    // game.
    ledger = Ledger{};
    ++figures.newGames;
    checkLedger("after New Game");
    runTransition();
    if (game.gameState != InGame) {
        fault("Start did not open the play field");
        return;
    }
    afterEnteringGame();
}

void SoakPlayer::afterEnteringGame() {
    // Replaces the earlier time set at the start of decide, so the first decision in a game
    // entered from there waits half a second.
    nextDecision = figures.gameTime + 0.5;
}

void SoakPlayer::decide() {
    // Set before the early returns, so a decision that cannot be made now is tried again 0.4 s
    // later.
    nextDecision = figures.gameTime + 0.4;
    if (game.screenTransition != 0) return;
    if (game.gameState == Score) {
        ++figures.gamesLost;
        ++lossesSinceSave;
        // A click on the score screen goes back to the main menu.
        game.selectedItem = game.hud->hudElements.empty() ? 1 : game.hud->hudElements.front().id;
        game.hud->executeMenuAction();
        runTransition();
        return;
    }
    if (game.gameState == MainMenu) {
        // A saved game lost three times over is given up for a new one.
        if (haveSave && lossesSinceSave < 3)
            loadThroughMainMenu();
        else
            startNewGame();
        return;
    }
    // With no hearts left the battle is lost although the score screen may not be open yet, so
    // nothing is bought or saved.
    if (game.gameState != InGame || game.battle->paused || game.battle->hearts <= 0) return;
    // With fewer than 4 hearts a due save waits, which keeps reloads from starting close to
    // defeat.
    if (figures.gameTime >= nextSave && game.battle->hearts >= 4) {
        nextSave = figures.gameTime + std::uniform_real_distribution<double>(40, 120)(random);
        saveAndExit();
        // Loading at once continues the same battle, so each periodic save is also tested by
        // reading it back.
        loadThroughMainMenu();
        return;
    }
    // Each call scans the grid anew, since the purchase before it may have filled a tile and spent
    // crystals.
    for (int i = 0; i < 3; ++i) buySomething();
}

void SoakPlayer::play(double gameSeconds) {
    // The end can be overrun, because decide may play whole transitions of its own.
    const double end = figures.gameTime + gameSeconds;
    while (figures.gameTime < end) {
        frame();
        if (figures.gameTime >= nextDecision) decide();
    }
}

// For a save.cfg this player did not write. Earned and spent start at zero, so the file must hold
// 1000 crystals and the given kill count, or the check after loading reports a fault. decide loads
// it at the next main menu.
void SoakPlayer::adoptSave(int monstersKilled) {
    savedLedger = Ledger{};
    savedLedger.monstersKilled = monstersKilled;
    haveSave = true;
    lossesSinceSave = 0;
}

bool SoakPlayer::reachPlayField() {
    // The condition is tested before a frame is played, so a field already open returns at once.
    // The limit counts passes of this loop, not the frames that decide plays inside transitions.
    for (int i = 0; i < 100000; ++i) {
        if (game.gameState == InGame && !game.battle->paused && game.screenTransition == 0 && game.battle->hearts > 0) return true;
        frame();
        if (figures.gameTime >= nextDecision) decide();
    }
    fault("the play field never came back");
    return false;
}

// Gives figures only; the collected faults are not part of the text.
std::string SoakPlayer::report() const {
    const SoakFigures& f = figures;
    std::ostringstream text;
    text << "game time " << f.gameTime << " s in " << f.frames << " frames (" << f.shortestFrame << " s to "
         << f.longestFrame << " s)\n"
         << "kills counted " << f.killsCounted << ", highest kill count " << f.highestKillCount << ", at the altar "
         << f.killsAtAltar << ", by basic/ice/fire/magic shots " << f.killsByShot[0] << "/" << f.killsByShot[1]
         << "/" << f.killsByShot[2] << "/" << f.killsByShot[3] << "\n"
         << "purchases " << f.purchases << " (refused " << f.refusedPurchases << "), turrets lost " << f.turretsLost
         << ", mines lost " << f.minesLost << "\n"
         << "saves " << f.saves << ", loads " << f.loads << ", new games " << f.newGames << ", games lost "
         << f.gamesLost << "\n"
         << "frames with a full shore " << f.framesWithFullShore << ", frames spawning every frame "
         << f.framesSpawningEveryFrame << ", most monsters at once " << f.mostMonsters << "\n"
         << "crystals earned " << f.everEarned << ", spent " << f.everSpent << "\n";
    return text.str();
}
