/*
 * Keeps the clickable areas of the current screen and turns a point into the id of the area under
 * it. updateHudElements rebuilds the list from nothing for a state, and checkMouse answers with
 * the first area that holds the point, so the order of adding decides which of two overlapping
 * areas takes a click. followBattle feeds the hints from the battle and asks the game for a new
 * layout when the remembered nextWaveLaidOut, hintLaidOut or hintLaidOutForPad no longer fits.
 * buildButtonOfKey gives the keyboard the same button numbers that the build bar's areas carry as
 * ids.
 */
#include "hud/Hud.h"

#include <algorithm>
#include <string_view>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/ExpeditionLayout.h"
#include "render/DrawList.h"
#include "sim/Kinds.h"
#include "sim/SaleRefund.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

// The grid is computed through the member game, so game has to be declared before grid in the
// class, and the Game needs its window size and projection set before it makes its Hud.
Hud::Hud(Game* game_)
    : game(game_),
      grid(menuGridFor(game->windowWidth, game->windowHeight, game->projection.tileSize, game->projection.scale)) {
    selectedDifficulty = 0;
}

void Hud::addHudElement(sf::FloatRect rect, int id) { hudElements.push_back({rect, id}); }

// Answers 0 where no element lies, so 0 cannot serve as an element's id.
int Hud::checkMouse(sf::Vector2f point) const {
    for (const hudElement& element : hudElements) {
        // An element at left 10 with width 20 takes x from 10 up to, but not including, 30; a
        // neighbour starting at 30 takes that point, so two touching elements never both claim it.
        const sf::FloatRect& r = element.rect;
        // Left and top edges belong to the element, right and bottom ones do not.
        if (point.x >= r.left && point.x < r.left + r.width && point.y >= r.top &&
            point.y < r.top + r.height)
            return element.id;
    }
    return 0;
}

// The area of a menu line: the glyphs of the text laid out as the screens draw
// it, centred on the window's centre with its top at y.
static sf::FloatRect measuredLine(Hud& hud, const std::string& text, int y) {
    const sf::Text laidOut = placedText(hud.game->assetManager, hud.grid.windowCentreX, y, text, hud.grid.textSize,
                                        sf::Color::White, true, "pixelmix");
    // The global bounds have the text's position and centring applied, so they can be compared
    // with a point as they are; local bounds would sit near the origin.
    return laidOut.getGlobalBounds();
}

static void addMeasuredLine(Hud& hud, const std::string& text, int line, int id) {
    hud.addHudElement(measuredLine(hud, text, hud.grid.lineTop(line)), id);
}

// A line of a screen, measured as it shows in the language shown: "> label <"
// when `marked`, as the screens that mark their lines measure them.
static void addTranslatedLine(Hud& hud, std::string_view english, int line, int id, bool marked = true) {
    // The area is as wide as the translated words, so a change of language leaves it stale until
    // the elements are laid out again.
    const std::string& label = hud.game->assetManager.text(english);
    addMeasuredLine(hud, marked ? highlighted(label) : label, line, id);
}

BuildBarLayout Hud::buildBar() const {
    const Game& g = *game;
    // The number of slots comes from the battle's rules, so a battle with more buildable kinds
    // gets a longer bar with no change here.
    const int slots = static_cast<int>(g.battle->rules->buildableCount());
    return keptInWindow(buildBarLayout(g.projection, g.battle->selectedTile, g.battle->buildBarOpen(), slots),
                        g.windowWidth, g.windowHeight);
}

// Serves the plain sell bar, the upgrade bar and the path bar. The path bar is passed as shown
// without a further test, because pathBarShown already requires the upgrade bar to be open.
BuildBarLayout Hud::sellBar() const {
    const Game& g = *game;
    // The path bar, four wells wide, is kept in the window as the build bar is.
    if (pathBarShown())
        return readableSellBar(buildBarLayout(g.projection, g.battle->selectedTile, true, BuildBarLayout::pathBarSlots),
                               g.battle->selectedTile, g.windowWidth, g.windowHeight,
                               BuildBarLayout::pathBarPictureWidth);
    return readableSellBar(buildBarLayout(g.projection, g.battle->selectedTile, g.battle->sellBarOpen()),
                           g.battle->selectedTile, g.windowWidth, g.windowHeight);
}

bool Hud::upgradeBarShown() const { return game->battle->upgradeBarOpen(); }

// Whether the selected turret has reached the top level and still has to choose its path; once it
// has one, the bar returns to the upgrade form.
bool Hud::pathBarShown() const {
    if (!upgradeBarShown()) return false;
    // The entity is dereferenced without a null test, which relies on upgradeBarOpen being true
    // only while something stands on the selected tile. The return above must therefore stay
    // first.
    const Entity& turret = *game->battle->world->getEntity(game->battle->selectedTile.x, game->battle->selectedTile.y);
    return turret.level == topTurretLevel && !isPath(turret.path);
}

// Adds the buttons before the background that surrounds them: the background catches clicks
// between the buttons, but added first it would take theirs too.
static void addSellBar(Hud& hud, const BuildBarLayout& bar) {
    hud.addHudElement(bar.buttonArea(1), hudId::sellButton);
    // This case has to come before the upgrade bar's, since upgradeBarShown is true for a path bar
    // as well.
    if (hud.pathBarShown()) {
        // Paths count from 1 and the array of ids from 0, so path 1 takes pathButtons[0].
        for (int path = 1; path <= pathCount; ++path)
            hud.addHudElement(bar.pathButtonArea(path), hudId::pathButtons[path - 1]);
        hud.addHudElement(bar.targetingButtonArea(), hudId::targetingButton);
        hud.addHudElement(bar.pathBarArea(), hudId::sellBarBackground);
        return;
    }
    if (hud.upgradeBarShown()) {
        hud.addHudElement(bar.buttonArea(BuildBarLayout::upgradeSlot), hudId::upgradeButton);
        hud.addHudElement(bar.targetingButtonArea(), hudId::targetingButton);
        hud.addHudElement(bar.upgradeBarArea(), hudId::sellBarBackground);
        return;
    }
    hud.addHudElement(bar.sellBarArea(), hudId::sellBarBackground);
}

static void addBuildBar(Hud& hud, const BuildBarLayout& bar) {
    // The slot's number is itself the element's id, the same number buildButtonOfKey returns for a
    // key, so other ids must keep clear of the slots' range.
    for (int slot = 1; slot <= bar.slotCount; ++slot) hud.addHudElement(bar.buttonArea(slot), slot);
    hud.addHudElement(bar.barArea(), hudId::buildBarBackground);
}

// The expedition's "Next wave" button while the next wave may be called, and
// the hint on the screen (the first island's, or the first Classic game's).
// Both after the bars, so that a bar over them takes the click.
static void addExpeditionElements(Hud& hud) {
    Game& game = *hud.game;
    if (game.battle->paused) return;
    // Uses the values updateHudElements has just stored instead of asking the battle again, so
    // that the areas agree with what followBattle later compares against.
    if (game.battle->mode == Mode::Expedition && hud.nextWaveLaidOut)
        hud.addHudElement(hud.wavePanel().buttonArea(), hudId::nextWave);
    if (hud.hintLaidOut) hud.addHudElement(hud.hintBox(*hud.hintLaidOut), hudId::hint);
}

// Only the width of the line is needed, so the text is placed at 0, 0 and measured by its local
// bounds. The right edge of the information panel goes along for the box to be placed by.
sf::FloatRect Hud::hintBox(Hint hint) const {
    const sf::Text line = placedText(game->assetManager, 0, 0, hintShown(game->assetManager, game->controls, game->padUsedLast, hint),
                                     hudTextSize(HintLayout::textSize, game->projection.scale), sf::Color::White,
                                     false, "pixelmix");
    const sf::FloatRect panel =
        InfoPanelLayout{InfoPanelLayout::scaleFor(game->projection.scale)}.reach(game->windowHeight);
    return HintLayout::box(game->windowWidth, game->windowHeight, game->projection.scale,
                           line.getLocalBounds().width, panel.left + panel.width);
}

// Adds to the counts and sets flags without ever clearing them, so it has to be given a situation
// fresh from its defaults.
static void countBuildings(const World& world, HintSituation& situation) {
    for (int x = 0; x < World::size; ++x) {
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr) {
                // A deposit counts as free only when its tile is empty; one with any entity on it,
                // a mine or not, does not.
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

static bool turretUnderThePointer(const Game& game) {
    // The tile is tested first so that getEntity is not asked about a hovered position outside the
    // valid tiles.
    if (!game.checkIfValidTileHovered()) return false;
    const Entity* entity = game.battle->world->getEntity(game.hoveredTile.x, game.hoveredTile.y);
    return entity != nullptr && entity->type == turretType;
}

// Classic's waves for the hints: the stretches of classicHintWaveSeconds of the
// battle's clock since the quiet start.
static int classicWavesCome(const Battle& battle) {
    const double sinceStart = static_cast<double>(battle.time) - battle.rules->numbers.quietStartSeconds;
    // The cast drops the fraction: with stretches of 30 s, 29 s after the quiet start gives 0 and
    // 65 s gives 2. Without the test, a battle still 40 s short of that start would give -1.
    return sinceStart > 0 ? static_cast<int>(sinceStart / classicHintWaveSeconds) : 0;
}

// What the hints need to know of the battle. Only the player's own battle on
// the first island, or in the first Classic game, teaches: not a watched one,
// nor one on a game without a window.
static HintSituation hintSituationOf(const Hud& hud) {
    const Game& game = *hud.game;
    HintSituation situation;
    const Battle& battle = *game.battle;
    const bool expedition = battle.mode == Mode::Expedition;
    // The expedition's islands count from 0, so 0 is the first one.
    const bool teachingBattle = expedition ? battle.expedition.island == 0 : hud.classicTeaches;
    situation.teaches =
        teachingBattle && game.gameState == InGame && game.watching == nullptr && game.window != nullptr;
    // The other fields may stay at their defaults here: without teaches, Hints::update puts the
    // shown hint away and dueHint returns none before reading them. It also spares the walk over
    // the whole island.
    if (!situation.teaches) return situation;
    countBuildings(*battle.world, situation);
    situation.mineAffordable = battle.crystals >= mineKind.price;
    situation.wavesCalled = expedition ? battle.expedition.wave : 0;
    // A called wave has come only when none of its monsters is still to come: with wave 2 called
    // and 4 monsters left the count is 1, and it becomes 2 when toCome reaches 0, which makes the
    // selling hint due even with no turret damaged.
    situation.wavesCome =
        expedition ? battle.expedition.wave - (battle.expedition.toCome > 0 ? 1 : 0) : classicWavesCome(battle);
    situation.nextWaveCallable = expedition && battle.nextWaveCallable();
    situation.speed = battle.speed;
    situation.sellBarOpen = hud.sellBar().shown;
    situation.turretHovered = turretUnderThePointer(game);
    return situation;
}

// Needs a battle to exist, whatever the game's state. The hints are updated before the comparison
// at the end, so a hint that appears or goes is laid out in the same call.
void Hud::followBattle() {
    meetKindsOnIsland();
    // The pause stops the hints with the battle: none comes or goes behind it.
    bool hintChanged = false;
    if (!game->battle->paused) {
        const Hints::Change change = hints.update(hintSituationOf(*this), game->progress.progress);
        // The progress is written only when a hint has newly counted as seen, not on each frame.
        if (change.seen) game->saveProgress();
        hintChanged = change.shown;
    }
    // The same condition as in updateHudElements. If the two differed, the mismatch would not go
    // away and the layout would be redone at each call.
    const bool callable = game->gameState == InGame && game->battle->nextWaveCallable();
    // The hint's box takes the width of its words, the pad's or the keys'.
    const bool hintReworded = hintLaidOut && hintLaidOutForPad != game->padUsedLast;
    if (hintChanged || hintReworded || callable != nextWaveLaidOut) game->layOutHud();
}

void Hud::updateHudElements(int state) {
    hudElements.clear();
    // These three are stored before the return for a game without a window; otherwise followBattle
    // would keep finding a difference there and ask for a layout again and again. The state is
    // tested first, so the battle is not touched outside InGame.
    nextWaveLaidOut = state == InGame && game->battle->nextWaveCallable();
    hintLaidOut = state == InGame ? hints.shown : std::nullopt;
    hintLaidOutForPad = game->padUsedLast;
    // A game without a window has nothing to click, and no fonts to measure lines with.
    if (game->window == nullptr) return;
    switch (state) {
        case MainMenu:
            // The menu's lines are measured without the "> <" marks, as are the pause menu's two
            // lines; the marks would widen the areas beyond the words.
            for (const MainMenuLine& line : mainMenuLines)
                addTranslatedLine(*this, line.label, lineOfMainMenuId(line.id), line.id, false);
            addHudElement(gearArea(game->windowWidth, game->projection.scale), hudId::openOptions);
            addHudElement(cornerButtonArea(game->windowWidth, game->projection.scale, recordsButtonSlot),
                          hudId::records);
            addHudElement(cornerButtonArea(game->windowWidth, game->projection.scale, almanacButtonSlot),
                          hudId::almanac);
            break;
        case Almanac:
            addAlmanacElements();
            break;
        case NewGameScreen:
            addTranslatedLine(*this, difficultyNames[selectedDifficulty], -1, hudId::difficulty);
            addTranslatedLine(*this, elementNames[selectedElement], elementLine, hudId::element);
            addTranslatedLine(*this, "OK", confirmLine, hudId::startGame);
            addTranslatedLine(*this, modeNames[selectedMode], modeLine, hudId::mode);
            // The island's line belongs to Classic alone, so changing the mode calls for a new
            // layout. Its text is measured as islandLineText gives it, without a further look-up
            // by its English words.
            if (selectedMode == static_cast<int>(Mode::Classic))
                addMeasuredLine(*this, highlighted(islandLineText()), islandLine, hudId::island);
            break;
        case ExpeditionMap:
            addMapIslands();
            addTranslatedLine(*this, "Back", ExpeditionMapLayout::backLine, hudId::leaveScreen);
            break;
        case ExpeditionEnd: {
            // With no outcome stored the island counts as not won, and the labels and lines below
            // follow from that.
            const bool won = game->islandOutcome && game->islandOutcome->won;
            // Settled before the loop because the offer to keep going also decides on which lines
            // the other two actions stand.
            const bool keepGoing = game->keepGoingOffered();
            for (int id : {hudId::toMap, hudId::retryIsland})
                addTranslatedLine(*this, endActionLabel(won, id), endActionLine(won, id, keepGoing), id);
            if (keepGoing)
                addTranslatedLine(*this, endActionLabel(won, hudId::keepGoing), endActionLine(won, hudId::keepGoing, true),
                                  hudId::keepGoing);
            if (game->lastBattleReportable()) addTranslatedLine(*this, "Report", endReportLine, hudId::openReport);
            break;
        }
        case InGame:
            // While paused, one of three sets is laid out: the options, the almanac or the pause
            // menu. The first two are tested before the menu so that its lines cannot be clicked
            // beneath them. The build bar comes last in the chain and so exists only in a running
            // battle.
            if (game->battle->paused && options.overGame) {
                addOptionRows();
            } else if (game->battle->paused && almanac.overGame) {
                addAlmanacElements();
            } else if (game->battle->paused) {
                addTranslatedLine(*this, "Return to game", returnToGameLine, hudId::returnToGame, false);
                addTranslatedLine(*this, pauseLeaveLabel(game->practice), saveAndExitLine, hudId::saveAndExit, false);
                if (game->watching == nullptr)
                    addHudElement(pauseAlmanacArea(game->windowWidth, game->projection.scale), hudId::almanacFromPause);
                addHudElement(pauseGearArea(game->windowWidth, game->projection.scale), hudId::openOptionsFromPause);
            } else if (const BuildBarLayout bar = buildBar(); bar.shown) {
                addBuildBar(*this, bar);
            }
            // Outside the chain above, so it needs its own test for the pause. Both bars are added
            // before the speed button, the wave button and the hint, and so win a click where they
            // overlap.
            if (const BuildBarLayout bar = sellBar(); bar.shown && !game->battle->paused) addSellBar(*this, bar);
            if (!game->battle->paused) addHudElement(SpeedButtonLayout{game->projection.scale}.area(), hudId::gameSpeed);
            addExpeditionElements(*this);
            break;
        case Score:
            addTranslatedLine(*this, "OK", confirmLine, hudId::leaveScreen);
        {
            // Retry and Report have text sizes and places of their own, so they are measured
            // directly instead of through addTranslatedLine, which uses the grid's size and lines.
            // The ended battle is still read here and must outlive the change to this screen.
            const ScoreRetryText retry =
                scoreRetryText(grid, game->windowHeight, findElementKind(game->battle->world->element) != nullptr);
            addHudElement(placedText(game->assetManager, grid.windowCentreX, retry.top,
                                     highlighted(game->assetManager.text("Retry")), retry.size, sf::Color::White, true,
                                     "pixelmix")
                              .getGlobalBounds(),
                          hudId::retryGame);
            if (game->lastBattleReportable()) {
                const ScoreReportText report = scoreReportText(grid, game->windowWidth, game->windowHeight,
                                                               findElementKind(game->battle->world->element) != nullptr);
                addHudElement(placedText(game->assetManager, report.x, report.top,
                                         highlighted(game->assetManager.text("Report")), report.size, sf::Color::White,
                                         true, "pixelmix")
                                  .getGlobalBounds(),
                              hudId::openReport);
            }
        }
            break;
        case Credits:
            addTranslatedLine(*this, "Back", confirmLine, hudId::leaveScreen);
            break;
        case BattleReportScreen: addHudElement(reportBackArea(), hudId::leaveScreen); break;
        case RecordsScreen:
            addRecordRows();
            break;
        case Options:
            addOptionRows();
            break;
        // Other states leave the list empty, so checkMouse answers 0 everywhere.
        default:
            break;
    }
}

// Returns the button's number counted from 1, or 0 when the key belongs to none of this bar's
// keyed buttons.
int buildButtonOfKey(const Controls& controls, sf::Keyboard::Key key, int buttons) {
    const int keyed = keyedBuildButtons(buttons);
    // The build options' buttons are actions the player may rebind; the buttons
    // of a longer bar keep their digits.
    for (int button = 1; button <= std::min(keyed, buildKeyCount); ++button)
        if (keyDoes(controls, buildAction(button), key)) return button;
    for (int button = buildKeyCount + 1; button <= keyed; ++button)
        if (key == sf::Keyboard::Num1 + button - 1 || key == sf::Keyboard::Numpad1 + button - 1) return button;
    return 0;
}

int buildButtonOfKey(sf::Keyboard::Key key, int buttons) {
    // Built once, at the first call, and kept for the later ones.
    static const Controls defaults = defaultControls();
    return buildButtonOfKey(defaults, key, buttons);
}
