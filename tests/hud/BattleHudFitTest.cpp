/*
 * Draws the battle's HUD in every language at many window sizes and scales and measures where its
 * texts land. The fixture holds one game with a small prepared island; forEveryLanguageAndWindow
 * sets the language and the layout, then calls the test's check. A check puts the battle into the
 * state it needs, takes a draw list from battleList, turns it into measured texts and compares
 * their areas with the boxes of the layout classes. Texts are found by their translated words or
 * by where they start. State stays in the shared game between passes, so checks set again whatever
 * an earlier case may have changed.
 */
#include <gtest/gtest.h>

#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "core/DisplayModes.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "hud/GameHud.h"
#include "hud/Hints.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "render/DrawListChecks.h"
#include "sim/Building.h"
#include "sim/Elements.h"
#include "sim/Enemy.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Targeting.h"
#include "support/TextFit.h"
#include "world/World.h"

namespace {

// Touching edges count as inside: a text that ends exactly on the box's right or bottom edge
// passes.
bool inside(const sf::FloatRect& inner, const sf::FloatRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// For the failure messages: left and top, then width x height. std::to_string writes six decimals,
// so 12.5 reads 12.500000.
std::string where(const sf::FloatRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The texts of the list that stand at x, as drawn there.
std::vector<ShownText> textsAt(const std::vector<ShownText>& shown, float x) {
    // Compares the point a text is placed at, not the left edge of its measured area; the two can
    // differ by the space before a glyph. There is no tolerance, so the caller has to pass the
    // exact corner.
    std::vector<ShownText> found;
    for (const ShownText& text : shown)
        if (text.x == x) found.push_back(text);
    return found;
}

// Returns the first text with these words, or null when there is none, so callers assert before
// they use it. The pointer leads into the vector passed in, which has to outlive it. Where the
// same words may be drawn twice, this alone can't tell them apart.
const ShownText* textNamed(const std::vector<ShownText>& shown, const std::string& name) {
    for (const ShownText& text : shown)
        if (text.text == name) return &text;
    return nullptr;
}

// One game, on the expedition's second island (where turrets are upgraded),
// laid out for every language, window size and pixel scale in turn; each test
// puts on its island what its texts speak of.
class BattleHudFitTest : public ::testing::Test {
protected:
    BattleHudFitTest() {
        game.pointerOverride = sf::Vector2i(0, 0);
        // Islands are counted from 0, so 1 is the second. This comes first because it sets up the
        // island that the following lines then empty and flatten.
        game.battle->setUpExpeditionIsland(1, 42);
        game.gameState = InGame;
        game.battle->time = 100;
        world().clearEntities();
        for (auto& column : world().map)
            for (int& cell : column) cell = Plain;
        // A deposit on the tile the mine is put on two lines further down. The build bar's test
        // later clears that mine and opens the bar over the bare deposit.
        world().map[8][6] = CrystalDeposit;
        put(6, 6, "turret", "turret_fire", turretHealth);
        put(8, 6, mineKind.type, mineKind.spriteName, mineKind.health);
        put(10, 10, "base", "main_base", 9999);
        put(12, 12, "tree", "tree", 1);
        // -1, -1 is off the island: no tile is hovered or selected until a case says so.
        game.hoveredTile = game.battle->selectedTile = {-1, -1};
        game.selectedItem = hudId::none;
        // Enough to afford what is offered; cases about too few crystals set 0 themselves. Six
        // digits also make the count in the top row a wide one.
        game.battle->crystals = 999999;
    }

    // Looked up through the battle on every call and not kept, so it still gives the right world
    // after an island is set up again, as the hints' test does.
    World& world() { return *game.battle->world; }

    // The world holds its entities as plain pointers, so the old one is deleted before its slot is
    // overwritten; deleting null on an empty tile does nothing. The new building starts without
    // the level, path or rule that an earlier case gave the old one. Pointers to the old one are
    // dead after this, which is why the cases ask getEntity again.
    void put(int x, int y, const std::string& type, const std::string& sprite, int health) {
        delete world().entities[x][y];
        Building* building = new Building();
        building->createEntity(x, y, type, sprite, 0, 0, health, &world());
        world().entities[x][y] = building;
    }

    // Every language at every window size the options offer and every pixel
    // scale the battle is played at there: those at which the island fits, and
    // the smallest where none does (a larger scale chosen by hand shows the
    // island cut, and its HUD overlapping, in English too); then 2560 x 1440 at
    // 3 and 3840 x 2160 at 4.
    // English comes first; `window` counts the windows in the same order in each language.
    void forEveryLanguageAndWindow(const std::function<void(float s)>& check) {
        // A std::function takes only a callable that fits its signature, so the number of
        // parameters chooses between the two overloads. This lambda takes two and therefore
        // reaches the one below instead of calling this one again.
        forEveryLanguageAndWindow([&](float s, int) { check(s); });
    }
    void forEveryLanguageAndWindow(const std::function<void(float s, int window)>& check) {
        for (const std::string_view language : languages) {
            game.useLanguage(std::string(language));
            // Starts again for each language and counts the checks made, not the sizes tried.
            // Whether a scale is skipped depends on size and scale alone, so the same number means
            // the same window in each language.
            int window = 0;
            for (const sf::Vector2u size : windowSizes(sf::VideoMode(1920, 1080)))
                for (const float s : pixelScales) {
                    const int width = static_cast<int>(size.x);
                    const int height = static_cast<int>(size.y);
                    // Keeps a scale at which the island fits, and also the one fittingScale picks,
                    // so a window too small for the island is still checked once.
                    if (!islandFits(width, height, s) && s != fittingScale(width, height)) continue;
                    SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                                 " at " + std::to_string(s));
                    // The layout is made after the language is set and before the check, so a
                    // check can ask the HUD for its boxes straight away.
                    game.layOut(width, height, s);
                    check(s, window++);
                }
            // The larger windows, at the larger scales they get.
            for (const sf::Vector2i size : {sf::Vector2i(2560, 1440), sf::Vector2i(3840, 2160)}) {
                const float s = fittingScale(size.x, size.y);
                SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                             " at " + std::to_string(s));
                game.layOut(size.x, size.y, s);
                check(s, window++);
            }
        }
        // English again for the next case's setup. A failed ASSERT inside a check leaves only that
        // check's function, so the loop goes on and this line is still reached.
        game.useLanguage("en");
    }

    // The HUD as Game::draw paints it, the start countdown included while it shows.
    DrawList battleList() {
        // The countdown is not part of this list and is added below, on the window's middle. Its
        // height of 9 times the scale is also how the top row's test recognises it, so the two
        // have to change together: at scale 2 it stands at 18 with size 32.
        DrawList list = gameHudDrawList(*game.hud);
        if (game.battle->time < quietStartSeconds) {
            const float s = game.projection.scale;
            list.text(game.windowWidth / 2, static_cast<int>(s * 9),
                      countdownText(game.battle->time, game.assetManager.text(countdownPattern)), static_cast<int>(s * 16),
                      sf::Color::White, true, "pixelmix");
        }
        return list;
    }

    // The helper returns a report of the texts that don't fit, so comparing it with an empty
    // string prints them when the check fails.
    void expectFits(const DrawList& list) {
        EXPECT_EQ(textsThatDoNotFit(list, game.assetManager, game.windowWidth, game.windowHeight), "");
    }

    // The size given here matters little, as the checks run after layOut has set another.
    Game game{800, 600, 1.0f, false};
};

}  // namespace

// The top row: the crystals and the element's name left of the speed button,
// the wave panel's lines in its box and the button's name on the button, and
// the start countdown clear of the panel, the speed button and the hearts.
TEST_F(BattleHudFitTest, TheTopRowFitsInEveryLanguage) {
    struct Case {
        const char* what;
        int wave, toCome;
        double waveTimer;
        long double time;
        bool onButton;
    };
    // A wave counter equal to the number of waves, with nothing left to come, is the state after
    // the last wave was called.
    const int last = static_cast<int>(expeditionIslands()[1].waves.size());
    // Time 0 brings the countdown up. The second case waits between waves and puts the pointer on
    // the button.
    const Case cases[] = {
        {"the countdown", 0, 0, 20, 0, false},
        {"between two waves, the pointer on the button", 2, 0, 8, 60, true},
        {"the last wave called", last, 0, 0, 300, false},
    };
    for (const Case& c : cases)
        for (int element = 0; element < elementCount; ++element) {
            SCOPED_TRACE(std::string(c.what) + ", " + elementKinds[element].name);
            world().element = element;
            // The battle is set by hand and not stepped, so wave, timer and time stay as given
            // through every language and window.
            game.battle->expedition.wave = c.wave;
            game.battle->expedition.toCome = c.toCome;
            game.battle->expedition.waveTimer = c.waveTimer;
            game.battle->time = c.time;
            forEveryLanguageAndWindow([&](float s) {
                game.selectedItem = c.onButton ? hudId::nextWave : hudId::none;
                const DrawList list = battleList();
                expectFits(list);
                const std::vector<ShownText> shown = shownTexts(list, game.assetManager);
                const sf::FloatRect speed = SpeedButtonLayout{s}.area();
                // 22 and 104 times the scale, 126 in all. At scale 2 in a window 800 wide the
                // hearts take 252 pixels and end 16 before the right edge, so they start at 532.
                const float heartsWidth = 2 * 11 * s + 26 * s * 4;
                const sf::FloatRect hearts(game.windowWidth - 8 * s - heartsWidth, heartsTop * s, heartsWidth,
                                           heartsHeight * s);
                const WavePanelLayout panel = game.hud->wavePanel();
                // The box is asked for with the battle's own answer on whether a wave can be
                // called, since its extent depends on that.
                const sf::FloatRect box = panel.box(game.battle->nextWaveCallable());
                for (const ShownText& text : shown) {
                    if (text.area.top > box.top + box.height) continue;  // below the top row
                    SCOPED_TRACE(text.text + " at " + where(text.area));
                    EXPECT_FALSE(text.area.intersects(speed));
                    EXPECT_FALSE(text.area.intersects(hearts));
                    // The countdown is set apart by its height. It must stay clear of the panel
                    // even when its middle falls within the panel's width, so it may not be
                    // counted as one of the panel's lines.
                    const bool countdown = text.y == static_cast<int>(s * 9);
                    // A text belongs to the panel if it starts within the panel's width, left edge
                    // included and right edge not. It then has to lie whole in the box, and a text
                    // that starts elsewhere may not touch it.
                    const bool inPanel = !countdown && text.x >= box.left && text.x < box.left + box.width;
                    if (inPanel) {
                        // A text in the panel's columns that begins with a plus sign may reach out
                        // of the box; the speed button and the hearts still have to stay clear of
                        // it.
                        EXPECT_TRUE(inside(text.area, box) || text.text.rfind('+', 0) == 0) << where(box);
                    } else {
                        EXPECT_FALSE(text.area.intersects(box)) << where(box);
                    }
                }
                if (game.battle->nextWaveCallable()) {
                    // Looked for by its translation while a wave can be called. The text must lie
                    // on the button itself, which is a narrower demand than the box.
                    const ShownText* label = textNamed(shown, game.assetManager.text(nextWaveLabel));
                    ASSERT_NE(label, nullptr);
                    EXPECT_TRUE(inside(label->area, panel.buttonArea())) << where(label->area);
                }
            });
        }
}

// Every panel's lines lie in the panel's picture (info_hud, 128 by 32 texture
// pixels at 1.5 times the panel's scale, InfoPanelLayout): the altar's, the mine's, the tree's, each
// turret's (with each element, and at each level where upgrades are bought),
// the upgrade's, and the keys' and the pad's. Some English lines of the keys'
// and the pad's panels reach out of the picture on the right; there a
// translation's line reaches no further than the English one.
TEST_F(BattleHudFitTest, EveryPanelsLinesLieInThePanel) {
    // The name is a std::string because most are put together in the loops. The setup is a
    // function, run again for every language and window, and does not happen when the case is
    // listed.
    struct Case {
        std::string what;
        std::function<void()> setUp;
    };
    std::vector<Case> cases;
    // Makes a setup that hovers one tile. The tile is captured by value, since the parameter is
    // gone by the time the setup runs.
    const auto hover = [this](sf::Vector2i tile) {
        return [this, tile] {
            game.selectedItem = hudId::none;
            game.hoveredTile = tile;
        };
    };
    cases.push_back({"the altar", hover({10, 10})});
    cases.push_back({"the mine", hover({8, 6})});
    cases.push_back({"the tree", hover({12, 12})});
    // The setups keep a reference to the kind, which is good because the table outlives the test.
    // Loop counters such as element and level are copied, as they change or end before a setup
    // runs.
    for (const TurretKind& kind : turretKinds)
        for (int element = noElement; element < elementCount; ++element)
            for (int level = 0; level <= topTurretLevel; ++level)
                cases.push_back({std::string(kind.spriteName) + " element " + std::to_string(element) + " level " +
                                     std::to_string(level),
                                 [this, &kind, element, level] {
                                     // A new turret for every run, so that no path or level is
                                     // carried over from the case before.
                                     put(6, 6, "turret", kind.spriteName, turretHealth);
                                     world().element = element;
                                     // Level 0: on the first island, where nothing is upgraded.
                                     game.battle->expedition.island = level == 0 ? 0 : 1;
                                     // Level 0 stands for the first island and is not a level a
                                     // turret can have, so the turret itself gets at least 1.
                                     world().getEntity(6, 6)->level = std::max(level, 1);
                                     game.selectedItem = hudId::none;
                                     game.hoveredTile = {6, 6};
                                 }});
    for (const TurretKind& kind : turretKinds)
        for (int level = 1; level <= topTurretLevel; ++level)
            for (const int crystals : {0, 999999})
                cases.push_back({std::string("upgrading ") + kind.spriteName + " from " + std::to_string(level) +
                                     " with " + std::to_string(crystals),
                                 [this, &kind, level, crystals] {
                                     // Here the turret is selected with its bar open and the
                                     // pointer is on the upgrade button. Each level is tried with
                                     // 0 crystals and with plenty, so the panel is checked for a
                                     // price that can be paid and for one that can't.
                                     put(6, 6, "turret", kind.spriteName, turretHealth);
                                     world().getEntity(6, 6)->level = level;
                                     game.battle->crystals = crystals;
                                     game.battle->selectedTile = {6, 6};
                                     game.battle->buildMenuOpen = true;
                                     game.selectedItem = hudId::upgradeButton;
                                 }});
    // Each targeting rule named on a turret's panel, and on the targeting button's.
    for (const TargetingRow& rule : targetingRows)
        for (const bool button : {false, true})
            cases.push_back({std::string(button ? "the targeting button on " : "a turret on ") + rule.stableName,
                             [this, &rule, button] {
                                 // The turret is selected and hovered in both variants. Whether
                                 // the bar is open and the pointer on the targeting button decides
                                 // which panel is drawn.
                                 put(6, 6, "turret", "turret_magic", turretHealth);
                                 world().getEntity(6, 6)->targeting = rule.rule;
                                 game.battle->selectedTile = {6, 6};
                                 game.battle->buildMenuOpen = button;
                                 game.selectedItem = button ? hudId::targetingButton : hudId::none;
                                 game.hoveredTile = {6, 6};
                             }});
    // Each path's panel, with the pointer on its button and on the turret that took it.
    for (const TurretKind& kind : turretKinds)
        for (int path = 1; path <= pathCount; ++path) {
            for (const int crystals : {0, 999999})
                cases.push_back({std::string("choosing ") + kind.paths[path - 1].name + " with " + std::to_string(crystals),
                                 [this, &kind, path, crystals] {
                                     put(6, 6, "turret", kind.spriteName, turretHealth);
                                     world().getEntity(6, 6)->level = topTurretLevel;
                                     game.battle->crystals = crystals;
                                     game.battle->selectedTile = {6, 6};
                                     game.battle->buildMenuOpen = true;
                                     game.selectedItem = hudId::pathButtons[path - 1];
                                 }});
            for (int element = noElement; element < elementCount; ++element)
                cases.push_back({std::string("on ") + kind.paths[path - 1].name + " element " + std::to_string(element),
                                 [this, &kind, path, element] {
                                     put(6, 6, "turret", kind.spriteName, turretHealth);
                                     world().element = element;
                                     game.battle->expedition.island = 1;
                                     // A path goes with the top level, so both are set; the island
                                     // is the second, as paths belong where turrets are upgraded.
                                     world().getEntity(6, 6)->level = topTurretLevel;
                                     world().getEntity(6, 6)->path = path;
                                     game.selectedItem = hudId::none;
                                     game.hoveredTile = {6, 6};
                                 }});
        }
    for (const bool pad : {false, true})
        for (const int island : {0, 1})
            cases.push_back({std::string(pad ? "the pad's" : "the keys'") + " panel on island " + std::to_string(island),
                             [this, pad, island] {
                                 // The pointer rests on the speed button, which brings up the help
                                 // panel; the flag chooses between the keys' text and the pad's.
                                 game.padUsedLast = pad;
                                 game.battle->expedition.island = island;
                                 game.selectedItem = hudId::gameSpeed;
                             }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Per window, how far right each line may reach: the picture's edge, or the English line's.
        std::vector<std::vector<float>> rightEdges;
        forEveryLanguageAndWindow([&](float s, int window) {
            // The cases share one game, so what an earlier one may have changed goes back to its
            // usual value first. The case's own setup comes after this, or the reset would undo
            // it.
            world().element = noElement;
            game.battle->expedition.island = 1;
            game.padUsedLast = false;
            game.battle->buildMenuOpen = false;
            game.battle->crystals = 999999;
            c.setUp();
            const DrawList list = battleList();
            expectFits(list);
            // The panel has a scale of its own, worked out from the HUD's, and picture and line
            // corner both have to be asked of that one.
            const InfoPanelLayout layout{InfoPanelLayout::scaleFor(s)};
            const sf::FloatRect panel = layout.picture(game.windowHeight);
            // The panel's lines are the texts that start at the left of its first line. The demand
            // for at least two keeps an empty panel from passing with nothing measured.
            const std::vector<ShownText> lines = textsAt(shownTexts(list, game.assetManager),
                                                         static_cast<float>(layout.lineCorner(game.windowHeight, 0).x));
            EXPECT_GE(lines.size(), 2u);
            if (game.assetManager.language == "en") {
                rightEdges.emplace_back();
                // The further of the two edges is kept. With the picture ending at 400, an English
                // line that ends at 350 allows its translation 400, and one that ends at 420
                // allows 420.
                for (const ShownText& line : lines)
                    rightEdges.back().push_back(std::max(panel.left + panel.width, line.area.left + line.area.width));
            }
            // Checked before the table is indexed. The number of lines must agree as well, because
            // line k of a translation is held against line k in English.
            ASSERT_LT(static_cast<std::size_t>(window), rightEdges.size());
            ASSERT_EQ(lines.size(), rightEdges[window].size());
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const sf::FloatRect& a = lines[k].area;
                SCOPED_TRACE(lines[k].text + " at " + where(a));
                // The outer rectangle is made to end where the line itself ends, so this tests
                // left, top and bottom. The right side is judged by the stored edge on the next
                // line.
                EXPECT_TRUE(inside(a, {panel.left, panel.top, a.left + a.width - panel.left, panel.height}));
                EXPECT_LE(a.left + a.width, rightEdges[window][k]) << "right of " << where(panel);
            }
        });
    }
    game.battle->buildMenuOpen = false;
}

// The sell bar's and the upgrade bar's labels stay on their own buttons'
// columns of the bar's picture, and the refund and the price in their strips.
TEST_F(BattleHudFitTest, TheBarsLabelsStayOnTheirButtons) {
    // The last two fields have defaults, so the rows about levels and crystals can leave them out.
    // Path 0 is a turret without a path.
    struct Case {
        const char* what;
        sf::Vector2i tile;
        int level;
        int crystals;
        TargetingRule rule = TargetingRule::Nearest;
        int path = 0;
    };
    // At the top level a turret without a path gets the path bar, and one that has taken a path
    // gets the upgrade bar with "max" for a price. The rows cover the sell, upgrade and path bars,
    // the last two with each targeting rule.
    const Case cases[] = {
        {"the mine's sell bar", {8, 6}, 1, 999999},
        {"a turret's upgrade bar", {6, 6}, 1, 999999},
        {"too few crystals", {6, 6}, 2, 0},
        {"the path bar at level III", {6, 6}, topTurretLevel, 999999},
        {"the path bar with too few crystals", {6, 6}, topTurretLevel, 0},
        {"at the top level, on a path", {6, 6}, topTurretLevel, 999999, TargetingRule::Nearest, 1},
        {"shooting the first", {6, 6}, 1, 999999, TargetingRule::First},
        {"shooting the strongest", {6, 6}, 2, 0, TargetingRule::Strongest},
        {"shooting the weakest", {6, 6}, topTurretLevel, 999999, TargetingRule::Weakest},
        {"shooting the weakest, on a path", {6, 6}, topTurretLevel, 999999, TargetingRule::Weakest, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forEveryLanguageAndWindow([&](float) {
            // Written to the turret even in the mine's case, where it has no effect on the bar
            // because the selected tile is the mine's.
            world().getEntity(6, 6)->level = c.level;
            world().getEntity(6, 6)->targeting = c.rule;
            world().getEntity(6, 6)->path = c.path;
            game.battle->crystals = c.crystals;
            game.battle->selectedTile = c.tile;
            game.battle->buildMenuOpen = true;
            game.selectedItem = hudId::sellButton;
            const DrawList list = battleList();
            expectFits(list);
            const BuildBarLayout bar = game.hud->sellBar();
            // An unshown bar has no corner to measure against, so this check stops here.
            ASSERT_TRUE(bar.shown);
            const std::vector<ShownText> shown = shownTexts(list, game.assetManager);
            const ShownText* sell = textNamed(shown, game.assetManager.text("Sell"));
            ASSERT_NE(sell, nullptr);
            EXPECT_GE(sell->area.left, bar.corner.x) << where(sell->area);
            // The mine's bar has the sell button alone, and its label may use the bar's full
            // width. The return ends the check for this window, not the test.
            if (!game.hud->upgradeBarShown()) {
                const sf::FloatRect area = bar.sellBarArea();
                EXPECT_LE(sell->area.left + sell->area.width, area.left + area.width) << where(sell->area);
                return;
            }
            // Asked before the plain upgrade bar's checks, since with the path bar the places to
            // the right of "Sell" hold other buttons.
            if (game.hud->pathBarShown()) {
                // "Sell" left of the first path; each path's price in its own strip; the
                // turret's rule between the first path's button and the second's.
                const sf::FloatRect first = bar.pathButtonArea(1);
                const sf::FloatRect second = bar.pathButtonArea(2);
                EXPECT_LE(sell->area.left + sell->area.width, first.left) << where(sell->area);
                for (int path = 1; path <= pathCount; ++path) {
                    const TurretKind& kind = turretKind(world().getEntity(6, 6)->spriteName);
                    // Both paths may cost the same: the price in this path's column.
                    const sf::FloatRect own = bar.pathButtonArea(path);
                    const std::string price = std::to_string(kind.paths[path - 1].level.price);
                    // Counts the texts that show this price and lie whole within the path's
                    // column. If both paths cost 200 there are two texts "200", and a search by
                    // words would find the first of them for both paths. Exactly one is wanted per
                    // column.
                    int inItsColumn = 0;
                    for (const ShownText& text : shown)
                        inItsColumn += text.text == price && text.area.left >= own.left &&
                                       text.area.left + text.area.width <= own.left + own.width;
                    EXPECT_EQ(inItsColumn, 1) << "path " << path;
                }
                const ShownText* rule = textNamed(shown, game.assetManager.text(targetingRow(c.rule).label));
                ASSERT_NE(rule, nullptr);
                EXPECT_GE(rule->area.left, first.left + first.width) << where(rule->area);
                EXPECT_LE(rule->area.left + rule->area.width, second.left) << where(rule->area);
                return;
            }
            // The sell label has to end before the upgrade button begins, and "Upgrade" further
            // down has to begin after the first button ends, so neither runs onto its neighbour.
            const sf::FloatRect second = bar.buttonArea(BuildBarLayout::upgradeSlot);
            EXPECT_LE(sell->area.left + sell->area.width, second.left) << where(sell->area);
            const ShownText* upgrade = textNamed(shown, game.assetManager.text("Upgrade"));
            ASSERT_NE(upgrade, nullptr);
            const sf::FloatRect first = bar.buttonArea(1);
            const sf::FloatRect area = bar.upgradeBarArea();
            EXPECT_GE(upgrade->area.left, first.left + first.width) << where(upgrade->area);
            EXPECT_LE(upgrade->area.left + upgrade->area.width, area.left + area.width) << where(upgrade->area);
            // The turret's rule stays right of "Upgrade"'s button, in the bar.
            const ShownText* rule = textNamed(shown, game.assetManager.text(targetingRow(c.rule).label));
            ASSERT_NE(rule, nullptr);
            // The targeting rule's label has the space from the upgrade button's right edge to the
            // end of the bar.
            EXPECT_GE(rule->area.left, second.left + second.width) << where(rule->area);
            EXPECT_LE(rule->area.left + rule->area.width, area.left + area.width) << where(rule->area);
            // Null below the top level, where a number is drawn instead; it is therefore asserted
            // inside the condition and not here.
            const ShownText* price = textNamed(shown, game.assetManager.text("max"));
            if (c.level == topTurretLevel) {
                ASSERT_NE(price, nullptr);
                EXPECT_LE(price->area.left + price->area.width, area.left + area.width) << where(price->area);
            }
        });
    }
    game.battle->buildMenuOpen = false;
}

// The box beside the build bar holds its lines in every language, lies on the
// window and never covers the bar, on the island's corner tiles (where the bar
// is moved to stay on the window) and in its middle, for every button.
TEST_F(BattleHudFitTest, TheBuildBarsBoxHoldsItsLinesBesideTheBar) {
    constexpr int last = World::size - 1;
    // The four corners, then the tile with the tree and the tile with the mine.
    const sf::Vector2i tiles[] = {{0, 0}, {last, 0}, {0, last}, {last, last}, {12, 12}, {8, 6}};
    for (const sf::Vector2i tile : tiles) {
        SCOPED_TRACE(std::to_string(tile.x) + "," + std::to_string(tile.y));
        // Frees the tile for building. The slot is set to null straight after the delete, so the
        // world is not left with a pointer to a deleted entity.
        delete world().entities[tile.x][tile.y];
        world().entities[tile.x][tile.y] = nullptr;
        forEveryLanguageAndWindow([&](float s) {
            game.battle->selectedTile = tile;
            game.battle->buildMenuOpen = true;
            const BuildBarLayout bar = game.hud->buildBar();
            ASSERT_TRUE(bar.shown);
            // The bar's picture in window pixels: its corner is in pixels already, and its size is
            // multiplied by the scale.
            const sf::FloatRect picture(static_cast<float>(bar.corner.x), static_cast<float>(bar.corner.y),
                                        BuildBarLayout::pictureWidth * s, BuildBarLayout::pictureHeight * s);
            for (const BuildOption& option : buildOptions) {
                for (const bool keys : {false, true}) {
                    SCOPED_TRACE(std::string(option.spriteName) + (keys ? ", the keys walking the bar" : ""));
                    game.selectedItem = option.id;
                    // With the keys walking the bar, the box gets a further line that names them
                    // and grows taller, so both heights are tried against the window's edges.
                    game.cursorByKeys = keys;
                    const DrawList list = battleList();
                    expectFits(list);
                    const std::vector<ShownText> shown = shownTexts(list, game.assetManager);
                    std::vector<ShownText> lines;
                    // The expected lines come from the function that writes them, in the current
                    // language. Each must then be found among the drawn texts word for word.
                    std::vector<std::string> texts = buildInfoLines(game, option);
                    if (keys) texts.push_back(barKeysLine(game.assetManager, game.controls));
                    for (const std::string& text : texts) {
                        const ShownText* line = textNamed(shown, text);
                        ASSERT_NE(line, nullptr) << text;
                        lines.push_back(*line);
                    }
                    const int lineCount = keys ? BuildInfoLayout::linesWithKeys : BuildInfoLayout::lines;
                    ASSERT_EQ(lines.size(), static_cast<std::size_t>(lineCount));
                    float widest = 0;
                    // Measured from where the line starts, not from its first visible pixel. A
                    // line placed at 100 whose glyphs cover 102 to 152 counts 52, so the small gap
                    // in front is part of the width the box has to hold.
                    for (const ShownText& line : lines) widest = std::max(widest, line.area.left + line.area.width - line.x);
                    // The box is worked out again from the measured width and the number of lines,
                    // and then held against the bar, the window and the lines themselves.
                    const sf::FloatRect box =
                        BuildInfoLayout::box(bar, game.windowWidth, game.windowHeight, widest, lineCount);
                    EXPECT_FALSE(box.intersects(picture)) << where(box) << " over the bar " << where(picture);
                    EXPECT_TRUE(inside(box, {0, 0, static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight)}))
                        << where(box);
                    for (const ShownText& line : lines) {
                        SCOPED_TRACE(line.text + " at " + where(line.area));
                        EXPECT_TRUE(inside(line.area, box)) << where(box);
                    }
                }
            }
        });
        // The last button leaves the keys' mode on. It is switched off so that the next tile's bar
        // is laid out from the same state as the first one's.
        game.cursorByKeys = false;
        game.battle->buildMenuOpen = false;
    }
    game.selectedItem = hudId::none;
}

// Each hint's box holds its line, the keys' and the pad's, clear of the panel
// and the wave panel.
TEST_F(BattleHudFitTest, EachHintsBoxHoldsItsLine) {
    // The first island takes the place of the one the fixture prepared, so the state and the time
    // are set again after it, in the constructor's order.
    game.battle->setUpExpeditionIsland(0, 42);
    game.gameState = InGame;
    game.battle->time = 100;
    for (const HintName& row : hintNames)
        for (const bool pad : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (pad ? " for the pad" : " for the keys"));
            // The hint is put up by hand, without playing to the moment that would bring it.
            // Nothing steps the game, so it stays up for all the windows.
            game.hud->hints.shown = row.hint;
            game.padUsedLast = pad;
            forEveryLanguageAndWindow([&](float s) {
                const DrawList list = battleList();
                expectFits(list);
                const sf::FloatRect box = game.hud->hintBox(row.hint);
                const std::vector<ShownText> shown = shownTexts(list, game.assetManager);
                // Hint texts name controls, so the expected line is built from the same controls
                // and the same choice of keys or pad as the one drawn.
                const ShownText* line = textNamed(shown, hintShown(game.assetManager, game.controls, pad, row.hint));
                ASSERT_NE(line, nullptr);
                EXPECT_TRUE(inside(line->area, box)) << where(line->area) << " in " << where(box);
                // The panel's reach is used here and not its picture, because some of its lines
                // run out of the picture on the right.
                const sf::FloatRect infoPanel = InfoPanelLayout{InfoPanelLayout::scaleFor(s)}.reach(game.windowHeight);
                EXPECT_FALSE(box.intersects(infoPanel));
                // Takes the wave panel's box as it is with its button, whether or not a wave can
                // be called now, so the hint stays clear when the button appears.
                EXPECT_FALSE(box.intersects(WavePanelLayout{s}.box(true)));
            });
        }
    game.hud->hints.shown.reset();
    game.padUsedLast = false;
}

// The tyrant's name and health lie in the boss bar's box, above its bar.
TEST_F(BattleHudFitTest, TheBossBarsNameLiesInItsBox) {
    // Gathered by the flag in both tables of monsters, so a new kind with a bar in the HUD is
    // tested without a change here. The pointers lead into the tables, which outlive the test.
    std::vector<const MonsterKind*> tyrants;
    for (const MonsterKind& kind : monsterKinds)
        if (kind.healthBarInHud) tyrants.push_back(&kind);
    for (const MonsterKind& kind : expeditionMonsterKinds)
        if (kind.healthBarInHud) tyrants.push_back(&kind);
    // Without a tyrant the loop would not run and the test would pass with nothing measured.
    ASSERT_FALSE(tyrants.empty());
    for (const MonsterKind* tyrantKind : tyrants) {
        const MonsterKind& kind = *tyrantKind;
        SCOPED_TRACE(kind.type);
        Enemy* tyrant = new Enemy();
        // The 999 given here is shown as both the present and the full health, which makes the
        // expected text the translated name, two spaces and "999/999".
        tyrant->createEntity(3, 7, kind.type, monsterSpriteName(kind, "red"), kind.xOffset, kind.yOffset, 999, &world());
        // The world takes the tyrant over with this slot; destroyEntity at the end of the round
        // removes it, so the next one finds the tile empty and no second tyrant competes for the
        // bar.
        world().entities[3][7] = tyrant;
        forEveryLanguageAndWindow([&](float s) {
            const DrawList list = battleList();
            expectFits(list);
            const std::vector<ShownText> shown = shownTexts(list, game.assetManager);
            const ShownText* line = textNamed(shown, game.assetManager.text(kind.name) + "  999/999");
            ASSERT_NE(line, nullptr);
            // The box depends on the width of its text, so the measured width is passed in. A
            // longer name in another language thus gets its own box.
            const BossBarLayout layout{game.windowWidth, s, line->area.width};
            EXPECT_TRUE(inside(line->area, layout.box())) << where(line->area);
            // The bottom of the text may touch the top of the health bar but not go below it.
            EXPECT_LE(line->area.top + line->area.height, layout.bar().top) << where(line->area);
        });
        world().destroyEntity(3, 7);
    }
}
