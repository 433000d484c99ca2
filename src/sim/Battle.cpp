#include "sim/Battle.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "sim/Challenges.h"
#include "sim/BattleObserver.h"
#include "sim/Kinds.h"
#include "sim/SaleRefund.h"
#include "sim/Selling.h"
#include "sim/Targeting.h"
#include "sim/TurretAura.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// Walks the list front to back, updating every element exactly once, and drops
// those whose update says they are finished. The rest keep their order, and
// each element is moved at most once, so a frame that ends many effects costs
// no more than one that ends none.
template <typename List>
void updateAndDropFinished(List& list, double dt) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].update(dt)) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

// The build bar's buttons as recordings of format 3 and earlier knew them: the
// four turrets in the order of their rows, then the mine. Frozen here, so that a
// new kind of building never changes what an old recording bought.
constexpr const char* recordedBarKinds[] = {"turret", "turret_ice", "turret_fire", "turret_magic", "mine"};

bool isMine(const Buildable& building) { return building.turret == nullptr; }

}  // namespace

Battle::Battle(const Ruleset& rules_) : rules(&rules_), world(new World(this)) {}

std::optional<Buildable> Battle::buildableInSlot(int slot) const {
    if (slot < 1 || slot > static_cast<int>(rules->buildableCount())) return std::nullopt;
    return rules->buildable(static_cast<std::size_t>(slot - 1));
}

Battle::~Battle() { delete world; }

Battle::Battle(const Battle& other) : Battle(*other.rules) { *this = other; }

Battle& Battle::operator=(const Battle& other) {
    if (&other == this) return *this;
    rules = other.rules;
    world->copyIsland(*other.world);
    particles = other.particles;
    turretParticles = other.turretParticles;
    projectiles = other.projectiles;
    // A shot acts on whatever stands on its tile of its own island.
    for (Projectile& shot : projectiles) shot.world = world;
    time = other.time;
    spawnTimer = other.spawnTimer;
    deltaTime = other.deltaTime;
    paused = other.paused;
    speed = other.speed;
    selectedTile = other.selectedTile;
    buildMenuOpen = other.buildMenuOpen;
    pathsInitialized = other.pathsInitialized;
    hearts = other.hearts;
    crystals = other.crystals;
    crystalsEarned = other.crystalsEarned;
    monstersKilled = other.monstersKilled;
    mode = other.mode;
    expedition = other.expedition;
    code = other.code;
    shared = other.shared;
    // The script made for a challenge is made again for the copy's own island when asked for.
    madeScript.reset();
    // Whoever follows the other battle's deeds does not follow the copy's.
    return *this;
}

void Battle::resetCounters() {
    clearParticlesAndProjectiles();
    pathsInitialized = false;
    hearts = startingHearts;
    crystals = 1000;
    monstersKilled = 0;
    crystalsEarned = 0;
    mode = Mode::Classic;
    expedition = ExpeditionBattle{};
    code.reset();
    shared.reset();
}

void Battle::startClassic(unsigned seed, int difficulty, int element) {
    world->createNewWorld(seed);
    resetCounters();
    world->difficulty = difficulty;
    world->element = element;
    code = IslandCode{islandCodeRules, seed, difficulty, element};
}

void Battle::startShared(const IslandCode& islandCode) {
    startClassic(islandCode.seed, islandCode.difficulty, islandCode.element);
    code = islandCode;
    shared = sharedGameOf(islandCode);
    // Every player of the code starts from the same moment: no clock or selection carried over.
    time = 0;
    spawnTimer = 0;
    paused = false;
    selectedTile = {-1, -1};
    buildMenuOpen = false;
}

void Battle::turnClocks(double dt) {
    // A shared game's clocks are its steps': they stop with the battle.
    if (shared) return;
    time += dt;
    spawnTimer += dt;
}

void Battle::turn(double dt) {
    if (!shared) {
        turnClocks(dt);
        if (paused) return;
        playTurn(dt);
        return;
    }
    if (paused) return;
    shared->carry += dt;
    const int steps = sharedStepsIn(shared->carry);
    for (int step = 0; step < steps; ++step) {
        time += sharedStepSeconds;
        spawnTimer += sharedStepSeconds;
        playTurn(sharedStepSeconds);
    }
    // A step a rounding short was counted whole: what it lacked is no time to carry.
    shared->carry = std::max(0.0, shared->carry - steps * sharedStepSeconds);
}

void Battle::playTurn(double dt) {
    deltaTime = dt;
    // Each cell is looked up when it is visited: an entity that moved into a
    // cell not yet visited takes another turn there. An idle building's turn
    // does nothing, so it is not called.
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (Entity* entity = world->getEntity(x, y); entity != nullptr && !entity->isIdle())
                entity->performAction(dt);
    updateAndDropFinished(particles, dt);
    for (turretParticle& aura : turretParticles) aura.particle.update(dt);
    updateAndDropFinished(projectiles, dt);
    callNewWave();
    if (observer != nullptr) observer->turnEnded(*this);
}

void Battle::step(double frameTime) {
    world->events.clear();
    const int turns = turnsPerFrame();
    for (int turn = 0; turn < turns; ++turn) this->turn(frameTime);
}

bool Battle::checkIfValidTileSelected() const { return World::isOnIsland(selectedTile.x, selectedTile.y); }

bool Battle::buildBarOpen() const {
    if (!buildMenuOpen || !checkIfValidTileSelected()) return false;
    return world->map[selectedTile.x][selectedTile.y] != Water &&
           world->getEntity(selectedTile.x, selectedTile.y) == nullptr;
}

bool Battle::sellBarOpen() const {
    if (!buildMenuOpen || !checkIfValidTileSelected()) return false;
    const Entity* building = world->getEntity(selectedTile.x, selectedTile.y);
    return building != nullptr && saleRefundOf(building->type, building->spriteName, building->health).has_value();
}

bool Battle::upgradeBarOpen() const {
    if (!upgradesUnlocked(mode, expedition) || !sellBarOpen()) return false;
    return world->getEntity(selectedTile.x, selectedTile.y)->kind == EntityKind::Turret;
}

Battle::BuildRefusal Battle::buildRefusal(std::string_view kind, sf::Vector2i tile) const {
    const std::optional<Buildable> building = rules->buildableNamed(kind);
    if (!building) return BuildRefusal::UnknownKind;
    if (const IronRule* iron = ironRule(); iron != nullptr && ironRuleForbidsBuilding(*iron, kind, isMine(*building)))
        return BuildRefusal::IronRule;
    if (!World::isOnIsland(tile.x, tile.y)) return BuildRefusal::OffIsland;
    if (crystals < building->price) return BuildRefusal::TooFewCrystals;
    if (world->getEntity(tile.x, tile.y) != nullptr) return BuildRefusal::TileTaken;
    if (world->map[tile.x][tile.y] == Water) return BuildRefusal::Water;
    if (isMine(*building) && world->map[tile.x][tile.y] != CrystalDeposit) return BuildRefusal::NoDeposit;
    return BuildRefusal::None;
}

CommandResult Battle::build(std::string_view kind, sf::Vector2i tile) {
    if (buildRefusal(kind, tile) != BuildRefusal::None) return CommandResult::Refused;
    const Buildable building = *rules->buildableNamed(kind);
    world->placeNewBuilding(tile.x, tile.y, building.type, building.spriteName, building.xOffset, building.yOffset,
                            building.health);
    crystals -= building.price;
    if (building.turret != nullptr)
        addTurretParticle(turretAura(IsoProjection::battle(), tile.x, tile.y, *building.turret, *rules), tile.x, tile.y);
    // A building bought closes its bar.
    if (tile == selectedTile) closeBar();
    return CommandResult::Done;
}

CommandResult Battle::buyFromBar(int button) {
    if (button < 1 || button > static_cast<int>(std::size(recordedBarKinds))) return CommandResult::Ignored;
    // A second click in the same frame may come after the first one closed the bar.
    if (!checkIfValidTileSelected()) return CommandResult::Refused;
    const Buildable building = *standardRuleset().buildableNamed(recordedBarKinds[button - 1]);
    if (crystals < building.price) return CommandResult::Refused;
    const sf::Vector2i tile = selectedTile;
    const auto place = [&] {
        return world->placeNewBuilding(tile.x, tile.y, building.type, building.spriteName, building.xOffset,
                                       building.yOffset, building.health);
    };
    // The mine button closes the bar whatever the ground below.
    if (isMine(building)) {
        const bool bought = world->map[tile.x][tile.y] == CrystalDeposit && place();
        if (bought) crystals -= building.price;
        closeBar();
        return bought ? CommandResult::Done : CommandResult::Refused;
    }
    if (!place()) return CommandResult::Refused;
    crystals -= building.price;
    addTurretParticle(turretAura(IsoProjection::battle(), tile.x, tile.y, *building.turret, *rules), tile.x, tile.y);
    closeBar();
    return CommandResult::Done;
}

CommandResult Battle::sell(sf::Vector2i tile) {
    if (!sellBuilding(*this, tile)) return CommandResult::Refused;
    if (tile == selectedTile) closeBar();
    return CommandResult::Done;
}

CommandResult Battle::upgrade(sf::Vector2i tile) {
    return upgradeTurret(*this, tile) ? CommandResult::Done : CommandResult::Refused;
}

CommandResult Battle::apply(const Command& command) {
    switch (command.kind) {
        case Command::Kind::SelectTile:
        case Command::Kind::OpenBar:
            selectedTile = command.tile;
            buildMenuOpen = command.kind == Command::Kind::OpenBar;
            return CommandResult::Done;
        case Command::Kind::CloseBar: closeBar(); return CommandResult::Done;
        case Command::Kind::Build:
            if (paused) return CommandResult::Ignored;
            return build(command.building, command.tile);
        case Command::Kind::SellTile:
            if (paused) return CommandResult::Ignored;
            return sell(command.tile);
        case Command::Kind::UpgradeTile:
            if (paused) return CommandResult::Ignored;
            return upgrade(command.tile);
        case Command::Kind::SetTargeting:
            if (paused) return CommandResult::Ignored;
            return setTargeting(*this, command.tile, command.option) ? CommandResult::Done : CommandResult::Refused;
        case Command::Kind::ChoosePath:
            if (paused) return CommandResult::Ignored;
            return takePath(*this, command.tile, command.option) ? CommandResult::Done : CommandResult::Refused;
        case Command::Kind::Buy: return buyFromBar(command.option);
        case Command::Kind::Sell: {
            // The bar may have lost its building to the monsters since it opened.
            if (!sellBarOpen()) return CommandResult::Ignored;
            const bool sold = sellBuilding(*this, selectedTile);
            closeBar();
            return sold ? CommandResult::Done : CommandResult::Refused;
        }
        case Command::Kind::Upgrade:
            // As for selling: the turret may have fallen since the bar opened.
            if (!upgradeBarOpen()) return CommandResult::Ignored;
            return upgrade(selectedTile);
        case Command::Kind::TogglePause: paused = !paused; return CommandResult::Done;
        case Command::Kind::Pause:
            if (paused) return CommandResult::Ignored;
            paused = true;
            return CommandResult::Done;
        case Command::Kind::Resume: paused = false; return CommandResult::Done;
        case Command::Kind::CycleSpeed:
            if (paused) return CommandResult::Ignored;
            speed = speed % fastestSpeed + 1;
            return CommandResult::Done;
        case Command::Kind::CallNextWave:
            if (paused) return CommandResult::Ignored;
            return callNextWaveEarly() ? CommandResult::Done : CommandResult::Refused;
        case Command::Kind::KeepGoing: return keepGoing() ? CommandResult::Done : CommandResult::Refused;
    }
    return CommandResult::Ignored;
}
