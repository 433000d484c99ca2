#include "hud/Hints.h"

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "sim/Kinds.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

void countBuildings(const World& world, HintSituation& situation) {
    for (int x = 0; x < World::size; ++x) {
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr) {
                if (world.map[x][y] == CrystalDeposit) situation.depositFree = true;
            } else if (entity->type == turretType) {
                situation.turrets += 1;
                if (entity->health < turretHealth) situation.turretDamaged = true;
            } else if (entity->type == mineKind.type) {
                situation.mines += 1;
            }
        }
    }
}

bool turretUnderThePointer(const Game& game) {
    if (!game.checkIfValidTileHovered()) return false;
    const Entity* entity = game.world->getEntity(game.hoveredTile.x, game.hoveredTile.y);
    return entity != nullptr && entity->type == turretType;
}

// Whether the hint's moment has come; seen or not.
bool momentCame(Hint hint, const HintSituation& now) {
    switch (hint) {
        case Hint::Build: return now.turrets + now.mines == 0;
        case Hint::Reach: return now.turrets > 0;
        case Hint::Mine: return now.turrets > 0 && now.mines == 0 && now.mineAffordable && now.depositFree;
        case Hint::Speed: return now.wavesCome >= 1;
        case Hint::Sell: return now.turrets + now.mines > 0 && (now.turretDamaged || now.wavesCome >= 2);
        case Hint::NextWave: return now.nextWaveCallable && now.wavesCalled >= 1;
    }
    return false;
}

}  // namespace

HintSituation hintSituationOf(const Game& game) {
    HintSituation situation;
    // Only the player's own battle teaches: not a watched one, nor one on a game without a window.
    situation.firstIsland = game.mode == Mode::Expedition && game.expedition.island == 0 &&
                            game.gameState == InGame && game.watching == nullptr && game.window != nullptr;
    if (!situation.firstIsland) return situation;
    countBuildings(*game.world, situation);
    situation.mineAffordable = game.crystals >= mineKind.price;
    situation.wavesCalled = game.expedition.wave;
    situation.wavesCome = game.expedition.wave - (game.expedition.toCome > 0 ? 1 : 0);
    situation.nextWaveCallable = game.nextWaveCallable();
    situation.speed = game.speed;
    situation.sellBarOpen = game.hud->sellBar().shown;
    situation.turretHovered = turretUnderThePointer(game);
    return situation;
}

std::optional<Hint> dueHint(const HintSituation& now, const Progress& progress) {
    if (!now.firstIsland) return std::nullopt;
    for (const HintName& row : hintNames)
        if (!progress.hintSeen(row.hint) && momentCame(row.hint, now)) return row.hint;
    return std::nullopt;
}

bool hintFollowed(Hint hint, const HintSituation& now, const HintSituation& then) {
    switch (hint) {
        case Hint::Build: return now.turrets + now.mines > 0;
        case Hint::Reach: return now.turretHovered;
        case Hint::Mine: return now.mines > 0;
        case Hint::Speed: return now.speed != then.speed;
        case Hint::Sell: return now.sellBarOpen;
        case Hint::NextWave: return now.wavesCalled > then.wavesCalled;
    }
    return false;
}

const char* hintText(Hint hint) {
    switch (hint) {
        case Hint::Build: return "Right-click a free tile to build";
        case Hint::Reach: return "A turret shoots within its circle: point at it";
        case Hint::Mine: return "A mine on a crystal deposit earns crystals";
        case Hint::Speed: return "The speed button (or F) plays x1, x2 or x3";
        case Hint::Sell: return "Right-click your turret to sell it";
        case Hint::NextWave: return "Next wave (or N) calls it early for crystals";
    }
    return "";
}

bool Hints::update(Game& game) {
    // The pause stops the hints with the battle: none comes or goes behind it.
    if (game.paused) return false;
    const std::optional<Hint> before = shown;
    const HintSituation now = hintSituationOf(game);
    if (!now.firstIsland || (shown && hintFollowed(*shown, now, whenShown))) shown.reset();
    if (!shown) {
        if (const std::optional<Hint> due = dueHint(now, game.progress.progress)) {
            // A hint the player is following at this moment (the pointer on a
            // turret, the sell bar open) needs no telling: it counts as seen.
            if (!hintFollowed(*due, now, now)) {
                shown = due;
                whenShown = now;
            }
            // Seen from the moment it shows, so that it never shows again, even if
            // the player leaves the island before putting it away.
            game.progress.progress.sawHint(*due);
            game.saveProgress();
        }
    }
    return shown != before;
}

void Hints::dismiss() { shown.reset(); }
