/*
 * Pins down the in-game HUD as a list of draw commands: their names, places, scales, colours and
 * order. Each fixture test sets the battle, the hovered tile and the selected item by hand and
 * then builds the list afresh, with no step of the game in between. Many checks go by index, so
 * the order is part of what is tested: with five hearts the gem, the crystal count and the hearts
 * take 0 to 6, and a hover panel, the speed button and the build bar come after them. The texts of
 * a turret's numbers are tested with an asset manager alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameIsland.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "render/AssetManager.h"
#include "render/DrawListChecks.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/Upgrades.h"
#include "world/World.h"

namespace {

// A default 1920 x 1080 game with 5 hearts and 1000 crystals on an open island,
// no tile hovered or selected, the bar closed.
class GameHudTest : public OpenIsland {
protected:
    // -1, -1 is off the island and stands for no tile, and item 0 for nothing under the pointer.
    // 1000 crystals pay for every option of the bar, the dearest being 350, so a price is red only
    // where a test lowers them.
    GameHudTest() {
        game.battle->hearts = 5;
        game.battle->crystals = 1000;
        game.hoveredTile = {-1, -1};
        game.battle->selectedTile = {-1, -1};
        game.battle->buildMenuOpen = false;
        game.selectedItem = 0;
    }

    DrawList hudList() { return gameHudDrawList(*game.hud); }
};

// Holds for the HUD's left-aligned texts only: a centred one fails. The text goes into most
// messages because a failure is reported at a line in here, not at the caller's.
void expectText(const DrawCommand& command, const std::string& text, int x, int y, int size,
                sf::Color color = sf::Color::White) {
    EXPECT_EQ(command.kind, DrawCommand::Text);
    EXPECT_EQ(command.name, text);
    EXPECT_FLOAT_EQ(command.x, static_cast<float>(x)) << text;
    EXPECT_FLOAT_EQ(command.y, static_cast<float>(y)) << text;
    EXPECT_EQ(command.size, size) << text;
    EXPECT_EQ(command.color, color) << text;
    EXPECT_FALSE(command.centred);
    EXPECT_EQ(command.font, "pixelmix");
}

// The panel's lines stand at x 112, 18 pixels apart from y 981.
void expectPanelLines(const DrawList& list, const std::vector<std::string>& lines) {
    const auto panelTexts = texts(list);
    // This ASSERT leaves only this helper, and the calling test goes on. It also catches a panel
    // with a line too many, which the loop alone would miss.
    ASSERT_EQ(panelTexts.size(), lines.size() + 1);  // after the crystal count
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Index 0 is the crystal count, hence k + 1. Four lines stand at y 981, 999, 1017 and
        // 1035.
        expectText(panelTexts[k + 1], lines[k], 112, 981 + 18 * static_cast<int>(k), 12);
    }
}

}  // namespace

TEST_F(GameHudTest, CrystalCounterAndHeartsAtTheTopCorners) {
    const DrawList list = hudList();
    // The gem, the count, five hearts and the speed button; with no tile hovered or selected there
    // is nothing more.
    ASSERT_EQ(list.commands.size(), 8u);
    expectSprite(list.commands[0], "gem", 16, 16, 4);
    expectText(list.commands[1], "1000", 64, 18, 32);
    // From the right edge leftwards in steps of 52: 1860 - 4 x 52 = 1652.
    const float heartX[] = {1860, 1808, 1756, 1704, 1652};
    for (int i = 0; i < 5; ++i) expectSprite(list.commands[2 + i], "heart", heartX[i], 16, 4);
    // Last, the speed button, right of room for a six-digit count.
    expectSprite(list.commands[7], "speed_button_1", 192, 16, 4);
}

TEST_F(GameHudTest, OneHeartPerLifeAndNoneAtZeroOrBelow) {
    struct Case {
        int hearts;
        std::size_t drawn;
    };
    // Hearts below zero draw none, and more than the usual five are not cut off.
    const Case cases[] = {{5, 5}, {1, 1}, {0, 0}, {-3, 0}, {7, 7}};
    for (const Case& c : cases) {
        game.battle->hearts = c.hearts;
        EXPECT_EQ(named(hudList(), "heart").size(), c.drawn) << c.hearts;
    }
}

TEST_F(GameHudTest, NegativeCrystalsKeepTheirSign) {
    game.battle->crystals = -15;
    expectText(texts(hudList()).at(0), "-15", 64, 18, 32);
}

TEST_F(GameHudTest, AltarPanelOverAnyOfItsTiles) {
    // Only the tile with x 10 is given the sprite name main_base, yet the same picture and words
    // are expected over (11, 11): the panel goes by the type "base". The entities are cleared each
    // time so that a single altar tile stands there.
    for (const sf::Vector2i tile : {sf::Vector2i(10, 10), sf::Vector2i(11, 11)}) {
        game.battle->world->clearEntities();
        addBuilding(tile.x, tile.y, "base", tile.x == 10 ? "main_base" : "", 100);
        game.hoveredTile = tile;
        const DrawList list = hudList();
        expectSprite(named(list, "info_hud").at(0), "info_hud", 16, 968, 3);
        expectSprite(named(list, "main_base").at(0), "main_base", 24, 980, 1.5f);
        expectPanelLines(list, {"DARK ALTAR", "Filled with unharnessed dark", "power coming from creatures",
                                "out of this world."});
    }
}

TEST_F(GameHudTest, TurretPanelNamesItsKindAndHealth) {
    struct Case {
        const char* spriteName;
        int health;
        std::vector<std::string> lines;
    };
    const std::string description = "Reliable way to deal with monsters.";
    // The words go by the sprite name. turret_poison has none of its own, so it gets the basic
    // turret's title while the picture still carries its own name.
    const Case cases[] = {
        {"turret", 10, {"BASIC TURRET", description, "", "HP: 10/10"}},
        {"turret_ice", 3, {"ICE TURRET", description, "Effect: Slows enemies.", "HP: 3/10"}},
        {"turret_fire", 10, {"FIRE TURRET", description, "Effect: Does double the damage.", "HP: 10/10"}},
        {"turret_magic", 1, {"MAGIC TURRET", description, "Effect: Stuns enemies.", "HP: 1/10"}},
        {"turret_poison", 10, {"BASIC TURRET", description, "", "HP: 10/10"}},
    };
    game.hoveredTile = {4, 6};
    for (const Case& c : cases) {
        game.battle->world->clearEntities();
        addBuilding(4, 6, "turret", c.spriteName, c.health);
        const DrawList list = hudList();
        // The gem, the count and the hearts fill 0 to 6 and the panel's frame comes next, so the
        // building's picture is at 8. This holds only while the battle has five hearts.
        expectSprite(list.commands.at(8), c.spriteName, 36, 984, 3);
        expectPanelLines(list, c.lines);
    }
}

TEST_F(GameHudTest, MinePanelCountsDownToTheNextDelivery) {
    struct Case {
        double timer;
        const char* line;
    };
    // Whole seconds gone by are taken from 5: a timer of 2.5 gives 5 - 2 = 3, and 0.999 still
    // gives 5. The larger the timer, the nearer the delivery. The singular is used at 1 only; 0
    // takes the plural.
    const Case cases[] = {{0.0, "Next delivery in 5 seconds..."}, {0.999, "Next delivery in 5 seconds..."},
                          {2.5, "Next delivery in 3 seconds..."}, {4.0, "Next delivery in 1 second..."},
                          {4.999, "Next delivery in 1 second..."}, {5.0, "Next delivery in 0 seconds..."}};
    Entity* mine = addBuilding(8, 2, "mine", "mine", 4);
    game.hoveredTile = {8, 2};
    for (const Case& c : cases) {
        // The same mine serves every case. The panel reads its timer when the list is built, so no
        // time has to pass.
        mine->setTimeToNextMove(c.timer);
        const DrawList list = hudList();
        expectSprite(list.commands.at(8), "mine", 28, 988, 3);
        expectPanelLines(list, {"MINE", "Mines 20 crystals every 5 seconds.", c.line, "HP: 4/5"});
    }
}

// In Russian the count of seconds takes each of its three forms, and the mine's
// line its crystals' and seconds' own.
TEST_F(GameHudTest, MinePanelCountsTheSecondsInTheirRussianForms) {
    struct Case {
        double timer;
        const char* line;
    };
    // The timers give the counts 5, 3 and 1, one for each form of the word.
    const Case cases[] = {{0.0, "Поставка через 5 секунд..."}, {2.5, "Поставка через 3 секунды..."},
                          {4.0, "Поставка через 1 секунду..."}};
    game.useLanguage("ru");
    Entity* mine = addBuilding(8, 2, "mine", "mine", 4);
    game.hoveredTile = {8, 2};
    for (const Case& c : cases) {
        mine->setTimeToNextMove(c.timer);
        expectPanelLines(hudList(), {"ШАХТА", "Даёт 20 кристаллов раз в 5 секунд.", c.line, "ОЗ: 4/5"});
    }
}

TEST_F(GameHudTest, TreePanelHasTwoLines) {
    addBuilding(2, 2, "tree", "tree", 1);
    game.hoveredTile = {2, 2};
    const DrawList list = hudList();
    expectSprite(list.commands.at(8), "tree", 44, 976, 3);
    // The tree has health too, but an "HP" line would make three lines and fail the count in the
    // helper.
    expectPanelLines(list, {"TREE", "Weird looking tree."});
}

TEST_F(GameHudTest, NoPanelOverMonstersEmptyTilesOrOffTheIsland) {
    addMonster(3, 3, "wasp", 5);
    addMonster(4, 3, "slime", 7);
    // Two monsters, a free tile, then tiles off the island. Indexes run from 0 to 23, so 24 is the
    // first one past the end, and the range has to be checked before the tile is looked up.
    for (const sf::Vector2i tile : {sf::Vector2i(3, 3), sf::Vector2i(4, 3), sf::Vector2i(5, 3),
                                    sf::Vector2i(-1, -1), sf::Vector2i(24, 3), sf::Vector2i(3, 24)}) {
        game.hoveredTile = tile;
        const DrawList list = hudList();
        EXPECT_EQ(list.commands.size(), 8u) << tile.x << "," << tile.y;
        EXPECT_TRUE(named(list, "info_hud").empty());
    }
}

TEST_F(GameHudTest, PanelFollowsThePointerNotTheSelection) {
    addBuilding(6, 6, "turret", "turret_fire", 10);
    addBuilding(7, 7, "tree", "tree", 1);
    // The bar stays closed, so the selected turret adds nothing to the list and the texts are the
    // hovered tree's alone.
    game.battle->selectedTile = {6, 6};
    game.hoveredTile = {7, 7};
    expectPanelLines(hudList(), {"TREE", "Weird looking tree."});
}

TEST_F(GameHudTest, BuildBarBelowTheSelectedTileWithDisabledMine) {
    game.battle->selectedTile = {10, 5};
    game.battle->buildMenuOpen = true;
    const DrawList list = hudList();
    // Seven for the gem, the count and the hearts, one speed button, and seven for the bar: its
    // frame, the shade on the mine's button and five pictures.
    ASSERT_EQ(list.commands.size(), 7u + 1u + 7u);
    // The bar comes last, over the rest of the HUD: after the speed button.
    expectSprite(list.commands[7], "speed_button_1", 192, 16, 4);
    expectSprite(list.commands[8], "build_hud", 936, 436, 2);
    // Tile (10, 5) is no crystal deposit, so the mine's button is shaded. The shade is drawn
    // before the pictures and so lies beneath the mine's.
    expectSprite(list.commands[9], "build_hud_disabled", 1184, 444, 2);
    expectSprite(list.commands[10], "turret", 950, 446, 2);
    expectSprite(list.commands[11], "turret_ice", 1010, 446, 2);
    expectSprite(list.commands[12], "turret_fire", 1070, 446, 2);
    expectSprite(list.commands[13], "turret_magic", 1130, 446, 2);
    expectSprite(list.commands[14], "mine", 1184, 450, 2);
}

// The bar has a button for each turret row and a last one for the mine; the
// keys 1 to 9 press as many of them as there are keys, and the keys panel
// names the keys that do. So for today's rows, and for bars of other sizes.
TEST_F(GameHudTest, TheBarsButtonsTheirKeysAndTheKeysPanelFollowTheRows) {
    // Taken from the table of turrets, so that a new row there moves the mine's button and its key
    // without a change here.
    const int buttons = static_cast<int>(std::size(turretKinds)) + 1;
    EXPECT_EQ(BuildBarLayout::slots, buttons);
    game.battle->selectedTile = {10, 5};
    game.battle->buildMenuOpen = true;
    // Buttons are counted from 1, so the last number is the mine's.
    const sf::Vector2f mineButton = game.hud->buildBar().highlightCorner(buttons);
    expectSprite(named(hudList(), "build_hud_disabled").at(0), "build_hud_disabled", mineButton.x, mineButton.y, 2);

    // Relies on SFML numbering the digit keys one after another, in the top row and on the number
    // pad alike.
    auto numberKey = [](sf::Keyboard::Key one, int n) { return static_cast<sf::Keyboard::Key>(one + n - 1); };
    // With 3 buttons the keys 4 to 9 press nothing, which is 0. With 12 the keys end at 9, and
    // buttons 10 to 12 can only be clicked.
    for (const int barButtons : {buttons, 3, 9, 12}) {
        SCOPED_TRACE(testing::Message() << barButtons << " buttons");
        const int keyed = std::min(barButtons, 9);
        for (int n = 1; n <= 9; ++n) {
            const int pressed = n <= keyed ? n : 0;
            EXPECT_EQ(buildButtonOfKey(numberKey(sf::Keyboard::Num1, n), barButtons), pressed) << n;
            EXPECT_EQ(buildButtonOfKey(numberKey(sf::Keyboard::Numpad1, n), barButtons), pressed) << n;
        }
        EXPECT_EQ(buildButtonOfKey(sf::Keyboard::Num0, barButtons), 0);
        EXPECT_EQ(buildButtonOfKey(sf::Keyboard::Numpad0, barButtons), 0);
        // rfind with position 0 finds the text only at the very start, so this checks how the line
        // begins and leaves its rest open.
        EXPECT_EQ(buildKeysLine(barButtons).rfind("1-" + std::to_string(keyed) + ": the build bar's buttons.", 0), 0u);
    }
    // Today's bar is the one the keys and the panel go by.
    for (int n = 1; n <= 9; ++n) {
        const sf::Keyboard::Key key = numberKey(sf::Keyboard::Num1, n);
        EXPECT_EQ(buildButtonOfKey(key), buildButtonOfKey(key, buttons)) << n;
    }
    // The keys panel is drawn while the pointer is on the speed button.
    game.selectedItem = hudId::gameSpeed;
    EXPECT_FALSE(named(hudList(), buildKeysLine(buttons)).empty());
}

TEST_F(GameHudTest, BuildBarGoesAboveTheTileOnlyAtTheBottomCorner) {
    struct Case {
        sf::Vector2i tile;
        float x, y;
    };
    // Below the tile the bar stands at x 776 + 32 (x - y) and y 196 + 16 (x + y): tile (19, 23)
    // gives 776 - 128 = 648 and 196 + 672 = 868. Where both indexes are 20 or more it goes 124
    // higher: (20, 20) gives 836 - 124 = 712. One large index is not enough, as (19, 23) and (23,
    // 19) show.
    const Case cases[] = {{{20, 21}, 744, 728}, {{20, 20}, 776, 712}, {{23, 23}, 776, 808},
                          {{19, 23}, 648, 868}, {{23, 19}, 904, 868}, {{0, 0}, 776, 196}};
    game.battle->buildMenuOpen = true;
    for (const Case& c : cases) {
        game.battle->selectedTile = c.tile;
        expectSprite(named(hudList(), "build_hud").at(0), "build_hud", c.x, c.y, 2);
    }
}

TEST_F(GameHudTest, HoveredOptionIsFramedAndPricedInRedWhenUnaffordable) {
    struct Case {
        int item;
        int crystals;
        float frameX;
        const char* price;
        sf::Color color;
    };
    // The frame moves 60 pixels per option, from 944 for the first to 944 + 4 x 60 = 1184 for the
    // mine. Crystals equal to the price are enough: 100 shows white and 99 red. The mine is framed
    // and priced here although this tile has no deposit for it.
    const Case cases[] = {{1, 1000, 944, "200", sf::Color::White}, {2, 99, 1004, "100", sf::Color::Red},
                          {2, 100, 1004, "100", sf::Color::White}, {3, 349, 1064, "350", sf::Color::Red},
                          {3, 350, 1064, "350", sf::Color::White}, {4, 199, 1124, "200", sf::Color::Red},
                          {5, 200, 1184, "200", sf::Color::White}};
    game.battle->selectedTile = {10, 5};
    game.battle->buildMenuOpen = true;
    for (const Case& c : cases) {
        game.selectedItem = c.item;
        game.battle->crystals = c.crystals;
        const DrawList list = hudList();
        // Right after the bar's own frame at 8 and before the pictures, so the highlight lies
        // beneath them. The price keeps one place whichever option is hovered.
        expectSprite(list.commands.at(9), "build_hud_selected", c.frameX, 444, 2);
        expectText(list.commands.at(10), c.price, 984, 498, 10, c.color);
    }
}

TEST_F(GameHudTest, NoFrameOrPriceWithoutAnOptionUnderThePointer) {
    game.battle->selectedTile = {10, 5};
    game.battle->buildMenuOpen = true;
    // Negative ids belong to other menu items, and 6 is the first number past the bar's five
    // options.
    for (int item : {0, -3, -1, 6}) {
        game.selectedItem = item;
        const DrawList list = hudList();
        EXPECT_TRUE(named(list, "build_hud_selected").empty()) << item;
        EXPECT_EQ(texts(list).size(), 1u) << item;  // only the crystal count
    }
}

TEST_F(GameHudTest, MineOptionLooksEnabledOnlyOnACrystalDeposit) {
    game.battle->selectedTile = {10, 5};
    game.battle->buildMenuOpen = true;
    for (int kind : {Plain, Grass, Rocks, Plants, TreeGround, CrystalDeposit}) {
        game.battle->world->map[10][5] = kind;
        // The money is varied along with the ground, none on rocks and plenty elsewhere, while the
        // expected look follows the ground alone.
        game.battle->crystals = kind == Rocks ? 0 : 5000;
        EXPECT_EQ(named(hudList(), "build_hud_disabled").size(), kind == CrystalDeposit ? 0u : 1u) << kind;
    }
}

TEST_F(GameHudTest, NoBuildBarOnWaterOccupiedClosedOrOffIsland) {
    game.battle->world->map[2][3] = Water;
    addBuilding(4, 4, "tree", "tree", 1);
    struct Case {
        sf::Vector2i tile;
        bool open;
    };
    // Each case breaks one condition: water, an occupied tile, a closed bar, and a tile off either
    // end of the island. (10, 5) is the tile where the other tests do find the bar, so there the
    // closed flag alone hides it.
    const Case cases[] = {{{2, 3}, true}, {{4, 4}, true}, {{10, 5}, false}, {{-1, -1}, true}, {{24, 0}, true}};
    for (const Case& c : cases) {
        game.battle->selectedTile = c.tile;
        game.battle->buildMenuOpen = c.open;
        EXPECT_TRUE(named(hudList(), "build_hud").empty()) << c.tile.x << "," << c.tile.y;
    }
}

// The pause hides the open bar without closing it: the pause's lines stand
// where the bar of a middle tile would, and the bar takes no clicks there.
TEST_F(GameHudTest, PauseHidesTheBarAndKeepsItOpen) {
    game.battle->selectedTile = {10, 5};
    game.battle->buildMenuOpen = true;
    game.battle->paused = true;
    game.selectedItem = -1;  // "Return to game" under the pointer
    const DrawList list = hudList();
    EXPECT_TRUE(named(list, "build_hud").empty());
    EXPECT_TRUE(named(list, "build_hud_selected").empty());
    // buildMenuOpen is not set again: the bar's return shows that the pause left it open.
    game.battle->paused = false;
    game.selectedItem = 0;
    EXPECT_EQ(named(hudList(), "build_hud").size(), 1u);
}

// A turret's numbers in the language shown: each piece translated, joined by
// ", ", the first letter a capital, Cyrillic ones too; in English the sim's own line.
TEST(NumbersShownTest, EachPieceTranslatedAndTheFirstLetterACapital) {
    AssetManager assets;
    for (const TurretKind& kind : turretKinds)
        for (int level = 1; level <= topTurretLevel; ++level) {
            // English is the language before any is chosen. Each kind at each level is compared
            // with the simulation's own text, so a piece lost or joined wrongly shows up, the top
            // level's upgrade text included.
            EXPECT_EQ(numbersShown(assets, turretNumberPieces(kind, level)), turretNumbersText(kind, level));
            EXPECT_EQ(numbersShown(assets, upgradeGainPieces(kind, level)), upgradeGainText(kind, level));
        }
    assets.useLanguage("ru");
    // The words change with the language, but the numbers keep their decimal point, as in 0.3.
    EXPECT_EQ(numbersShown(assets, turretNumberPieces(turretKind("turret"), 1)), "Урон 1, раз в 0.3 с, радиус 3");
    EXPECT_EQ(numbersShown(assets, upgradeGainPieces(turretKind("turret_fire"), 1)), "Урон 2 -> 3");
    assets.useLanguage("fr");
    EXPECT_EQ(numbersShown(assets, turretNumberPieces(turretKind("turret_magic"), 2)), "Assomme 4 s, tir 0.3 s, portée 3");
    // Polish counts its tiles: "3 pola" (five would be "5 pól"), the next level's reach in an upgrade.
    assets.useLanguage("pl");
    EXPECT_EQ(numbersShown(assets, turretNumberPieces(turretKind("turret"), 1)), "Obrażenia 1, co 0.3 s, zasięg 3 pola");
    EXPECT_EQ(numbersShown(assets, upgradeGainPieces(turretKind("turret_ice"), 1)), "Zasięg 3 -> 4 pola");
}

// In another language every line of the HUD is that language's: the panels, the bars' labels.
TEST_F(GameHudTest, ThePanelsAndTheBarsSpeakTheLanguageShown) {
    addAltar();
    addTurret(6, 6, "turret_ice");
    game.useLanguage("de");
    game.hoveredTile = {10, 10};
    // A text command's name is the text it shows, so named() finds lines of text as well as
    // sprites.
    EXPECT_FALSE(named(hudList(), "DUNKLER ALTAR").empty());
    game.hoveredTile = {6, 6};
    EXPECT_FALSE(named(hudList(), "EISTURM").empty());
    EXPECT_FALSE(named(hudList(), "LP: 10/10").empty());
    // On a turret's tile the open bar offers the sale instead of the things to build.
    game.battle->selectedTile = {6, 6};
    game.battle->buildMenuOpen = true;
    EXPECT_FALSE(named(hudList(), "Verkauf").empty());
    // Nothing else is changed, so the same open bar has to turn back to English with the next list
    // built.
    game.useLanguage("en");
    EXPECT_FALSE(named(hudList(), "Sell").empty());
}
