/*
 * Turns the state of a Game into pictures by two routes. The free functions read a const Game and
 * return a fresh DrawList, while several Game methods draw straight away and share the buffers in
 * drawScratch. Entities, shots, effects and weather have both a list builder and a batching
 * method, and the two have to paint the same thing. Menus and the paused battle are composed from
 * the lists and handed to stillFrame with the backdrop's inputs; what must stay live is drawn over
 * it afterwards.
 */
#include "core/GameDrawing.h"

#include <cstring>

#include "core/DebugOverlay.h"
#include "core/Game.h"
#include "core/Watching.h"
#include "hud/BuildOptions.h"
#include "hud/ExpeditionScreens.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "hud/ReportScreen.h"
#include "hud/MenuScreens.h"
#include "hud/OptionsScreen.h"
#include "hud/Almanac.h"
#include "hud/RecordsScreen.h"
#include "hud/ScoreScreen.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "render/PlayField.h"
#include "render/SpriteBatch.h"
#include "world/World.h"

IslandLook lookOf(const Game& game) { return game.lookShown(); }

GroundView groundViewOf(const Game& game) {
    GroundView ground;
    ground.look = lookOf(game);
    // memcpy copies raw bytes, so the two maps have to be arrays of equal size; changing the
    // dimensions of one alone stops the build here instead of running past an end.
    static_assert(sizeof ground.map == sizeof game.battle->world->map, "the ground mirrors the island's map");
    std::memcpy(ground.map, game.battle->world->map, sizeof ground.map);
    ground.projection = game.projection;
    ground.hoveredTile = game.hoveredTile;
    ground.selectedTile = game.battle->selectedTile;
    // The keyboard's cursor is shown wherever the pointer rests.
    ground.pointerOverHud = game.selectedItem != 0 && !game.cursorByKeys;
    ground.paused = game.battle->paused;
    ground.windowHeight = game.windowHeight;
    return ground;
}

BackdropCache::Inputs backdropInputsOf(const Game& game) {
    BackdropCache::Inputs inputs;
    inputs.windowWidth = game.windowWidth;
    inputs.windowHeight = game.windowHeight;
    inputs.withGround = game.gameState == InGame;
    // Off the play field the ground and the look keep their defaults, so a menu's inputs do not
    // change with the hovered tile or the battle's map.
    if (inputs.withGround) {
        inputs.ground = groundViewOf(game);
        inputs.look = inputs.ground.look;
    }
    return inputs;
}

DrawList mapDrawList(const Game& game) { return groundDrawList(groundViewOf(game)); }

namespace {

// Whether the monsters carry the marks of their elements, as the options set it.
bool belongingMarksOf(const Game& game) { return elementMarksShown(game.play.elementMarks, game.battle->world->element); }

}  // namespace

DrawList entityDrawList(const Game& game) {
    DrawList list;
    fillEntityDrawList(*game.battle->world, game.projection, list, belongingMarksOf(game), lookOf(game));
    return list;
}

DrawList projectileDrawList(const Game& game) {
    DrawList list;
    fillProjectileDrawList(game.battle->projectiles, game.projection, list);
    return list;
}

DrawList particleDrawList(const Game& game) {
    DrawList list;
    fillParticleDrawList(game.battle->turretParticles, game.battle->particles, game.projection, list);
    return list;
}

namespace {

// The default level 1 and path 0 serve a turret that is only offered in the build bar. The colour
// is the kind's own with its alpha replaced by reachAlpha.
ReachView reachOf(sf::Vector2i tile, const TurretKind& kind, int level = 1, int path = 0) {
    ReachView reach;
    reach.shown = true;
    reach.square = turretReachSquare(tile.x, tile.y, turretReachOf(kind, level, path));
    reach.colour = sf::Color(kind.colour.r, kind.colour.g, kind.colour.b, reachAlpha);
    return reach;
}

}  // namespace

ReachView reachViewOf(const Game& game) {
    if (game.gameState != InGame || game.battle->paused) return {};
    // The build bar is asked first. A slot that is empty or holds something other than a turret
    // falls through to the hovered tile below.
    if (game.hud->buildBar().shown) {
        const std::optional<Buildable> option = game.battle->buildableInSlot(game.selectedItem);
        if (option && option->turret != nullptr) return reachOf(game.battle->selectedTile, *option->turret);
    }
    // A HUD item under the pointer covers the field, unless the keys move the cursor, since the
    // pointer's place then says nothing about the tile. The tile is checked before getEntity is
    // given its coordinates.
    if ((game.selectedItem != hudId::none && !game.cursorByKeys) || !game.checkIfValidTileHovered()) return {};
    const Entity* entity = game.battle->world->getEntity(game.hoveredTile.x, game.hoveredTile.y);
    if (entity == nullptr || entity->type != turretType) return {};
    return reachOf(game.hoveredTile, turretKind(entity->spriteName), entity->level, entity->path);
}

DrawList reachDrawList(const Game& game) {
    DrawList list;
    fillReachDrawList(reachViewOf(game), game.projection, list);
    return list;
}

namespace {

// The bars over the wounded monsters; none at all when the player turned them off.
void fillHealthBars(const Game& game, DrawList& list) {
    if (game.play.healthBars) {
        fillHealthBarDrawList(*game.battle->world, game.projection, list);
    } else {
        // The list may be drawScratch.list, still holding the commands of a layer drawn before.
        // Left uncleared, drawHealthBars would paint those a second time when the bars are off.
        list.commands.clear();
    }
}

}  // namespace

DrawList healthBarDrawList(const Game& game) {
    DrawList list;
    fillHealthBars(game, list);
    return list;
}

void Game::drawReach() {
    DrawList& list = drawScratch.list;
    fillReachDrawList(reachViewOf(*this), projection, list);
    drawList(list);
}

void Game::drawHealthBars() {
    DrawList& list = drawScratch.list;
    fillHealthBars(*this, list);
    drawList(list);
}

// The ground view and the hovered turret's reach both read hoveredTile, so this has to run after
// the pointer, the key cursor or the projection changes and before they are built.
void Game::mouseTohoveredTile() { hoveredTile = cursorByKeys ? tileCursor : projection.toTile(pointerPosition()); }

// With render false nothing is drawn and the caller only gets the placed sprite. An sf::Sprite
// points to its texture without owning it, so the returned copy is usable only while that texture
// lives.
sf::Sprite Game::drawSprite(float x, float y, const std::string& name, float scaleX, float scaleY, bool render,
                            bool flip) {
    sf::Sprite sprite = placedSprite(assetManager, x, y, name, scaleX, scaleY, flip);
    if (render) window->draw(sprite);
    return sprite;
}

sf::Text Game::drawText(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
                        const std::string& font, bool render) {
    sf::Text result = placedText(assetManager, x, y, text, size, color, centred, font);
    if (render) window->draw(result);
    return result;
}

void Game::drawList(const DrawList& list) { list.drawTo(*window, assetManager, &drawScratch.vertices); }

void Game::drawBackdrop() { backdrop.drawTo(*window, assetManager, backdropInputsOf(*this)); }

void Game::drawMap() {
    DrawList& list = drawScratch.list;
    fillGroundDrawList(groundViewOf(*this), list);
    drawList(list);
}

// Entities, shots and effects go straight into the batch, without a list.
void Game::drawEntities() {
    // The marks and the look are the arguments entityDrawList passes too. Change both together:
    // drawPausedBattle paints the entities from that list, so the picture would otherwise change
    // on pausing.
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    batchEntities(*battle->world, projection, batch, belongingMarksOf(*this), lookOf(*this));
    batch.flush();
}

void Game::drawProjectiles() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    batchProjectiles(battle->projectiles, projection, batch);
    batch.flush();
}

void Game::drawParticles() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    batchParticles(battle->turretParticles, battle->particles, projection, batch);
    batch.flush();
}

DrawList weatherDrawList(const Game& game) {
    DrawList list;
    game.weather.fill(list);
    return list;
}

void Game::moveWeather(double frameTime) {
    if (gameState != InGame) return;
    // The weather follows the look and the window even during a pause, so a resize is still taken
    // up then; only its motion stands still.
    weather.follow(lookOf(*this), windowWidth, windowHeight, projection.scale);
    if (!battle->paused) weather.advance(static_cast<float>(frameTime));
}

void Game::drawWeather() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    weather.batch(batch);
    batch.flush();
}

DrawList unknownStateDrawList(const Game& game) {
    DrawList list;
    list.text(game.windowWidth / 2, game.windowHeight / 2, game.assetManager.text("GameState error has occurred."),
              static_cast<int>(game.projection.tileSize), sf::Color::White, true, "pixelmix");
    return list;
}

void Game::drawUnknownState() { drawList(unknownStateDrawList(*this)); }

// Seven lines of live values in the top left corner, 15 pixels apart.
void Game::drawDebugInfo() {
    const std::vector<std::string> lines = debugInfoLines(*this, pointerPosition());
    DrawList list;
    for (std::size_t i = 0; i < lines.size(); ++i)
        list.text(10, 10 + 15 * static_cast<int>(i), lines[i], 15, sf::Color::White, false, "pixelmix");
    drawList(list);
}

DrawList countdownDrawList(const Game& game) {
    DrawList list;
    if (game.battle->time >= quietStartSeconds) return list;
    const float s = game.projection.scale;
    // Place and size grow with the scale, and the casts cut off the fraction: at 1.5 the text
    // stands at y 13 (from 13.5) with size 24.
    list.text(game.windowWidth / 2, static_cast<int>(s * 9),
              countdownText(game.battle->time, game.assetManager.text(countdownPattern)), static_cast<int>(s * 8 * 2),
              sf::Color::White, true, "pixelmix");
    return list;
}

DrawList battleLayersDrawList(const Game& game) {
    // A list appended later is painted over those before it: the weather passes over shots and
    // effects but under the HUD, and the countdown lies on top.
    DrawList list = reachDrawList(game);
    list.append(entityDrawList(game));
    list.append(healthBarDrawList(game));
    list.append(projectileDrawList(game));
    list.append(particleDrawList(game));
    list.append(weatherDrawList(game));
    list.append(gameHudDrawList(*game.hud));
    if (game.watchingBegun()) list.append(watchingDrawList(game));
    if (showsPractice(game)) list.append(practiceDrawList(game));
    list.append(countdownDrawList(game));
    return list;
}

DrawList screenDrawList(const Game& game) {
    const Hud& hud = *game.hud;
    switch (game.gameState) {
        case MainMenu: return mainMenuDrawList(hud);
        case NewGameScreen: return newGameDrawList(hud);
        case Score: return scoreDrawList(hud);
        case Credits: return creditsDrawList(hud);
        case BattleReportScreen: return reportDrawList(hud);
        case RecordsScreen: return recordsDrawList(hud);
        case Options: return optionsDrawList(hud);
        case ExpeditionMap: return expeditionMapDrawList(hud);
        case ExpeditionEnd: return expeditionEndDrawList(hud);
        case Almanac: return almanacDrawList(hud);
        case InGame: return gameHudDrawList(hud);
        // gameState is a plain int, so a value outside the enum, such as 11, can arrive and ends
        // here.
        default: return unknownStateDrawList(game);
    }
}

DrawList pauseOverlayDrawList(const Game& game) {
    if (game.hud->options.overGame) return optionsDrawList(*game.hud);
    return game.hud->almanac.overGame ? almanacDrawList(*game.hud) : pauseDrawList(*game.hud);
}

namespace {

// The list without its first `count` commands.
DrawList withoutFirst(const DrawList& list, int count) {
    // The count must lie between 0 and the number of commands, or the iterator leaves the list.
    // Callers take it from leadingWindowVeils of the same list.
    DrawList rest;
    rest.commands.assign(list.commands.begin() + count, list.commands.end());
    return rest;
}

}  // namespace

void Game::drawCountdown() { drawList(countdownDrawList(*this)); }

void Game::drawMenuScreen() {
    const DrawList screen = screenDrawList(*this);
    BackdropCache::Inputs inputs = backdropInputsOf(*this);
    // The veil a menu lays over the background first stays in the cached picture.
    inputs.veils = leadingWindowVeils(screen, windowWidth, windowHeight);
    // The leading veils are already counted in the inputs, so they are left out here, or they
    // would be laid twice. A screen of 12 commands with 1 veil passes on 11.
    stillFrame.drawTo(*window, assetManager, backdrop, inputs, withoutFirst(screen, inputs.veils),
                      &drawScratch.vertices);
    if (battle->paused) hud->drawPauseOverlay();
}

void Game::drawPausedBattle() {
    DrawList layers = battleLayersDrawList(*this);
    const DrawList overlay = pauseOverlayDrawList(*this);
    const int veils = leadingWindowVeils(overlay, windowWidth, windowHeight);
    // These veils lie over the battle, not just the backdrop, so they go to the end of the layers
    // and not into the inputs. With 10 overlay commands of which 2 are veils, the still frame
    // takes those 2 and the other 8 are drawn live on top.
    layers.commands.insert(layers.commands.end(), overlay.commands.begin(), overlay.commands.begin() + veils);
    stillFrame.drawTo(*window, assetManager, backdrop, backdropInputsOf(*this), layers, &drawScratch.vertices);
    drawList(withoutFirst(overlay, veils));
}
