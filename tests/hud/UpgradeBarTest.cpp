#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDrawing.h"
#include "core/GameIsland.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "render/DrawListChecks.h"
#include "sim/Kinds.h"
#include "sim/TargetingRule.h"
#include "sim/TurretAura.h"
#include "sim/Upgrades.h"

namespace {

// A battle on an open island with a fire turret on (6, 6) and a mine on (8, 6),
// on the expedition's island `island` (0-based), or in Classic.
class UpgradeBarTest : public OpenIsland {
protected:
    UpgradeBarTest() {
        game.gameState = InGame;
        game.pointerOverride = sf::Vector2i(5, 5);
        addTurret(6, 6, "turret_fire");
        game.battle->addTurretParticle(turretAura(game.projection, 6, 6, "turret_fire"), 6, 6);
        world.map[8][6] = CrystalDeposit;
        addBuilding(8, 6, "mine", "mine", 5);
        playOn(Mode::Expedition, 1);
    }

    void playOn(Mode mode, int island) {
        game.battle->mode = mode;
        game.battle->expedition.island = island;
        game.hud->updateHudElements(InGame);
    }

    void key(sf::Keyboard::Key code) {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = code;
        game.handleEvent(event);
    }

    void rightClick(sf::Vector2i tile) {
        game.hoveredTile = tile;
        game.selectedItem = hudId::none;
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = sf::Mouse::Right;
        game.handleEvent(event);
    }

    void click(int id) {
        game.selectedItem = id;
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = sf::Mouse::Left;
        game.handleEvent(event);
    }

    const Hud::hudElement* element(int id) const {
        for (const Hud::hudElement& e : game.hud->hudElements)
            if (e.id == id) return &e;
        return nullptr;
    }

    std::vector<std::string> textsOf(const DrawList& list) const {
        std::vector<std::string> all;
        for (const DrawCommand& command : texts(list)) all.push_back(command.name);
        return all;
    }

    int level() const { return world.getEntity(6, 6)->level; }
};

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

}  // namespace

// In Classic, on the first island and on a mine the bar is the sell bar as it
// always was: its button and its background, and nothing for the key 2.
TEST_F(UpgradeBarTest, InClassicOnTheFirstIslandAndOnAMineTheSellBarIsAsItWas) {
    struct Case {
        const char* what;
        Mode mode;
        int island;
        sf::Vector2i tile;
    };
    const Case cases[] = {
        {"Classic", Mode::Classic, 1, {6, 6}},
        {"the first island", Mode::Expedition, 0, {6, 6}},
        {"a mine", Mode::Expedition, 1, {8, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playOn(c.mode, c.island);
        rightClick(c.tile);
        const BuildBarLayout bar = game.hud->sellBar();
        ASSERT_TRUE(bar.shown);
        EXPECT_FALSE(game.hud->upgradeBarShown());
        EXPECT_EQ(element(hudId::upgradeButton), nullptr);
        ASSERT_NE(element(hudId::sellBarBackground), nullptr);
        EXPECT_EQ(element(hudId::sellBarBackground)->rect, bar.sellBarArea());
        EXPECT_EQ(element(hudId::sellButton)->rect, bar.buttonArea(1));
        const DrawList list = gameHudDrawList(*game.hud);
        EXPECT_EQ(named(list, "sell_hud").size(), 1u);
        EXPECT_TRUE(named(list, "upgrade_hud").empty());
        key(sf::Keyboard::Num2);
        EXPECT_EQ(level(), 1);
        EXPECT_NE(world.getEntity(c.tile.x, c.tile.y), nullptr) << "the key 2 sells nothing either";
        game.battle->selectedTile = {-1, -1};
    }
}

TEST_F(UpgradeBarTest, OnTheSecondIslandTheBarHasSellAtSlotOneAndUpgradeAtSlotTwo) {
    rightClick({6, 6});
    const BuildBarLayout bar = game.hud->sellBar();
    ASSERT_TRUE(game.hud->upgradeBarShown());
    ASSERT_NE(element(hudId::sellButton), nullptr);
    ASSERT_NE(element(hudId::upgradeButton), nullptr);
    EXPECT_EQ(element(hudId::sellButton)->rect, bar.buttonArea(1));
    EXPECT_EQ(element(hudId::upgradeButton)->rect, bar.buttonArea(2));
    EXPECT_EQ(element(hudId::sellBarBackground)->rect, bar.upgradeBarArea());

    const DrawList list = gameHudDrawList(*game.hud);
    EXPECT_EQ(named(list, "upgrade_hud").size(), 1u);
    EXPECT_EQ(named(list, "upgrade_icon").size(), 1u);
    EXPECT_TRUE(named(list, "sell_hud").empty());
    EXPECT_TRUE(named(list, "build_hud_disabled").empty());
    const std::vector<std::string> lines = textsOf(list);
    EXPECT_TRUE(holds(lines, "Sell"));
    EXPECT_TRUE(holds(lines, "Upgrade"));
    EXPECT_TRUE(holds(lines, "175")) << "the refund";
    EXPECT_TRUE(holds(lines, "150")) << "the price of level II";
}

TEST_F(UpgradeBarTest, TheKeyTwoAndTheButtonUpgradeAndTheBarStaysOpen) {
    rightClick({6, 6});
    key(sf::Keyboard::Num2);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(game.battle->crystals, 850);
    EXPECT_TRUE(game.hud->upgradeBarShown());
    click(hudId::upgradeButton);
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(game.battle->crystals, 600);
    // At III the bar offers the paths instead (their own test below); on a path,
    // at the top, the button is greyed and says so, and upgrades nothing more.
    EXPECT_TRUE(game.hud->pathBarShown());
    world.getEntity(6, 6)->path = 1;
    const DrawList list = gameHudDrawList(*game.hud);
    EXPECT_EQ(named(list, "build_hud_disabled").size(), 1u);
    EXPECT_TRUE(holds(textsOf(list), "max"));
    EXPECT_TRUE(holds(textsOf(list), std::to_string((350 + 150 + 250 + 350) / 2)));
    key(sf::Keyboard::Numpad2);
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(game.battle->crystals, 600);
    // The key 1 still sells, for half of all that was paid.
    key(sf::Keyboard::Num1);
    EXPECT_EQ(world.getEntity(6, 6), nullptr);
    EXPECT_EQ(game.battle->crystals, 600 + 550);
}

TEST_F(UpgradeBarTest, TooFewCrystalsGreyTheButtonAndRefuseTheUpgrade) {
    game.battle->crystals = 149;
    rightClick({6, 6});
    const DrawList list = gameHudDrawList(*game.hud);
    ASSERT_EQ(named(list, "build_hud_disabled").size(), 1u);
    const BuildBarLayout bar = game.hud->sellBar();
    EXPECT_EQ(named(list, "build_hud_disabled")[0].x, bar.highlightCorner(2).x);
    key(sf::Keyboard::Num2);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(game.battle->crystals, 149);
    game.battle->paused = true;
    game.battle->crystals = 1000;
    key(sf::Keyboard::Num2);
    EXPECT_EQ(level(), 1) << "paused";
}

// With the pointer on "Upgrade" the panel shows the next level and its numbers;
// on the turret itself it names its level and states what it does.
TEST_F(UpgradeBarTest, ThePanelTellsWhatTheNextLevelBringsAndWhatTheTurretDoes) {
    rightClick({6, 6});
    game.selectedItem = hudId::upgradeButton;
    std::vector<std::string> lines = textsOf(gameHudDrawList(*game.hud));
    EXPECT_TRUE(holds(lines, "FIRE TURRET I -> II"));
    EXPECT_TRUE(holds(lines, "Damage 2 -> 3"));
    EXPECT_TRUE(holds(lines, "Then: Damage 3, every 0.3 s, reach 3 tiles"));
    EXPECT_TRUE(holds(lines, "Upgrade: 150 crystals"));
    EXPECT_EQ(named(gameHudDrawList(*game.hud), "turret_fire_2").size(), 1u) << "the next level's picture";

    world.getEntity(6, 6)->level = 3;
    game.selectedItem = hudId::none;
    game.hoveredTile = {6, 6};
    lines = textsOf(gameHudDrawList(*game.hud));
    EXPECT_TRUE(holds(lines, "FIRE TURRET III"));
    EXPECT_TRUE(holds(lines, "Damage 4, every 0.3 s, reach 3 tiles"));

    // In Classic the panel is as it always was.
    playOn(Mode::Classic, 1);
    world.getEntity(6, 6)->level = 1;
    lines = textsOf(gameHudDrawList(*game.hud));
    EXPECT_TRUE(holds(lines, "FIRE TURRET"));
    EXPECT_TRUE(holds(lines, "Reliable way to deal with monsters."));
}

// An upgraded turret is drawn with its level's picture, and shows its level's reach.
TEST_F(UpgradeBarTest, AnUpgradedTurretShowsItsLevelsPictureAndReach) {
    world.getEntity(6, 6)->spriteName = "turret_ice";
    world.getEntity(6, 6)->level = 2;
    const DrawList entities = entityDrawList(game);
    EXPECT_EQ(named(entities, "turret_ice_2").size(), 1u);
    EXPECT_TRUE(named(entities, "turret_ice").empty());
    game.hoveredTile = {6, 6};
    game.selectedItem = hudId::none;
    const ReachView reach = reachViewOf(game);
    ASSERT_TRUE(reach.shown);
    EXPECT_EQ(reach.square.left, 2);
    EXPECT_EQ(reach.square.right, 10);
}

// At level III the bar offers the kind's two level-IV paths beside its
// targeting button, the second and fourth of its buttons: each its turret's
// picture and its price, greyed when the crystals are too few; the keys 2 and
// 4 and the buttons take them (the key 3 still sets the rule), and the bar then
// is the upgrade bar at its top.
TEST_F(UpgradeBarTest, AtLevelThreeTheBarOffersTheTwoPathsToTheKeysTwoAndFour) {
    world.getEntity(6, 6)->level = 3;
    game.battle->crystals = 349;
    rightClick({6, 6});
    ASSERT_TRUE(game.hud->pathBarShown());
    const BuildBarLayout bar = game.hud->sellBar();
    EXPECT_EQ(bar.slotCount, BuildBarLayout::pathBarSlots);
    ASSERT_NE(element(hudId::pathButtons[0]), nullptr);
    ASSERT_NE(element(hudId::pathButtons[1]), nullptr);
    EXPECT_EQ(element(hudId::sellButton)->rect, bar.buttonArea(1));
    EXPECT_EQ(element(hudId::pathButtons[0])->rect, bar.pathButtonArea(1));
    EXPECT_EQ(element(hudId::pathButtons[1])->rect, bar.pathButtonArea(2));
    ASSERT_NE(element(hudId::targetingButton), nullptr);
    EXPECT_EQ(element(hudId::targetingButton)->rect, bar.targetingButtonArea());
    EXPECT_GE(bar.targetingButtonArea().left, bar.pathButtonArea(1).left + bar.pathButtonArea(1).width);
    EXPECT_LE(bar.targetingButtonArea().left + bar.targetingButtonArea().width, bar.pathButtonArea(2).left);
    EXPECT_EQ(element(hudId::sellBarBackground)->rect, bar.pathBarArea());
    EXPECT_EQ(element(hudId::upgradeButton), nullptr);
    DrawList list = gameHudDrawList(*game.hud);
    EXPECT_EQ(named(list, "path_hud").size(), 1u);
    EXPECT_TRUE(named(list, "upgrade_hud").empty());
    EXPECT_EQ(named(list, "turret_blast").size(), 1u);
    EXPECT_EQ(named(list, "turret_furnace").size(), 1u);
    EXPECT_EQ(named(list, "build_hud_disabled").size(), 2u) << "349 crystals: both paths cost 350";
    EXPECT_TRUE(holds(textsOf(list), "350"));
    EXPECT_TRUE(holds(textsOf(list), std::to_string((350 + 150 + 250) / 2))) << "the refund";
    key(sf::Keyboard::Num4);
    EXPECT_EQ(world.getEntity(6, 6)->path, 0) << "too few crystals";
    key(sf::Keyboard::Num3);
    EXPECT_EQ(world.getEntity(6, 6)->targeting, TargetingRule::First) << "the key 3 sets the rule on the path bar too";
    EXPECT_EQ(named(gameHudDrawList(*game.hud), "targeting_first").size(), 1u);

    game.battle->crystals = 1000;
    list = gameHudDrawList(*game.hud);
    EXPECT_TRUE(named(list, "build_hud_disabled").empty());
    key(sf::Keyboard::Num4);
    EXPECT_EQ(world.getEntity(6, 6)->path, 2);
    EXPECT_EQ(game.battle->crystals, 650);
    EXPECT_FALSE(game.hud->pathBarShown());
    ASSERT_TRUE(game.hud->upgradeBarShown());
    list = gameHudDrawList(*game.hud);
    EXPECT_EQ(named(list, "upgrade_hud").size(), 1u);
    EXPECT_TRUE(holds(textsOf(list), "max"));
    key(sf::Keyboard::Num2);
    EXPECT_EQ(world.getEntity(6, 6)->path, 2) << "no second path";
    EXPECT_EQ(game.battle->crystals, 650);
    // Drawn on its path's picture; its panel names the path and its rule.
    EXPECT_EQ(named(entityDrawList(game), "turret_furnace").size(), 1u);
    game.selectedItem = hudId::none;
    game.hoveredTile = {6, 6};
    const std::vector<std::string> lines = textsOf(gameHudDrawList(*game.hud));
    EXPECT_TRUE(holds(lines, "FURNACE IV"));
    EXPECT_TRUE(holds(lines, "Damage 4, every 0.3 s, reach 3 tiles"));
    EXPECT_TRUE(holds(lines, "6 more on foes over 20 HP."));

    // Another turret at III takes its first path by its button.
    world.getEntity(8, 6)->health = 5;
    addTurret(4, 4, "turret_magic");
    world.getEntity(4, 4)->level = 3;
    rightClick({4, 4});
    ASSERT_TRUE(game.hud->pathBarShown());
    click(hudId::pathButtons[0]);
    EXPECT_EQ(world.getEntity(4, 4)->path, 1);
    EXPECT_EQ(game.battle->crystals, 650 - 250);
}

// With the pointer on a path: its picture, what it is for, its rule and its price.
TEST_F(UpgradeBarTest, ThePanelOfAPathTellsWhatItIsForItsRuleAndItsPrice) {
    world.getEntity(6, 6)->level = 3;
    game.battle->crystals = 100;
    rightClick({6, 6});
    game.selectedItem = hudId::pathButtons[0];
    const DrawList list = gameHudDrawList(*game.hud);
    const std::vector<std::string> lines = textsOf(list);
    EXPECT_TRUE(holds(lines, "BLAST IV"));
    EXPECT_TRUE(holds(lines, "Burns the whole crowd."));
    EXPECT_TRUE(holds(lines, "Splashes 2 on foes around."));
    EXPECT_TRUE(holds(lines, "Path: 350 crystals (too few)"));
    EXPECT_EQ(named(list, "turret_blast").size(), 2u) << "in its slot and on the panel";
}

// Below level III, and in Classic, the bar is as it was: no path is offered.
TEST_F(UpgradeBarTest, BelowLevelThreeAndInClassicNoPathIsOffered) {
    for (int level = 1; level <= 2; ++level) {
        world.getEntity(6, 6)->level = level;
        rightClick({6, 6});
        EXPECT_FALSE(game.hud->pathBarShown()) << level;
        EXPECT_EQ(element(hudId::pathButtons[0]), nullptr) << level;
        key(sf::Keyboard::Num4);
        EXPECT_EQ(world.getEntity(6, 6)->path, 0) << level;
    }
    world.getEntity(6, 6)->level = 3;
    playOn(Mode::Classic, 1);
    rightClick({6, 6});
    EXPECT_FALSE(game.hud->pathBarShown());
    key(sf::Keyboard::Num4);
    EXPECT_EQ(world.getEntity(6, 6)->path, 0);
}

// The bar's third button names the turret's rule over its icon; it, the key 3
// and its slot walk the rules in turn (with the turret's panel naming the
// rule), and outside the upgrade bar, or paused, neither does anything.
TEST_F(UpgradeBarTest, TheThirdButtonAndTheKeyThreeWalkTheTargetingRules) {
    rightClick({6, 6});
    const BuildBarLayout bar = game.hud->sellBar();
    ASSERT_NE(element(hudId::targetingButton), nullptr);
    EXPECT_EQ(element(hudId::targetingButton)->rect, bar.targetingButtonArea());
    EXPECT_EQ(element(hudId::sellBarBackground)->rect, bar.upgradeBarArea());
    const auto rule = [&] { return world.getEntity(6, 6)->targeting; };
    // The bar alone, without the button's panel (which shows the rule's icon too).
    const auto shows = [&](const char* name, const char* icon) {
        game.selectedItem = hudId::none;
        const DrawList list = gameHudDrawList(*game.hud);
        EXPECT_TRUE(holds(textsOf(list), name)) << name;
        ASSERT_EQ(named(list, icon).size(), 1u) << icon;
        EXPECT_EQ(named(list, icon)[0].x, bar.targetingIconCorner().x);
    };
    shows("Nearest", "targeting_nearest");
    key(sf::Keyboard::Num3);
    EXPECT_EQ(rule(), TargetingRule::First);
    shows("First", "targeting_first");
    click(hudId::targetingButton);
    EXPECT_EQ(rule(), TargetingRule::Strongest);
    EXPECT_TRUE(game.hud->upgradeBarShown()) << "the bar stays open";
    key(sf::Keyboard::Numpad3);
    EXPECT_EQ(rule(), TargetingRule::Weakest);
    shows("Weakest", "targeting_weakest");
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(game.battle->crystals, 1000) << "a rule costs nothing";

    // With the pointer on the button the panel tells the rule, what it does and the next one.
    game.selectedItem = hudId::targetingButton;
    std::vector<std::string> lines = textsOf(gameHudDrawList(*game.hud));
    EXPECT_TRUE(holds(lines, "Targets: Weakest"));
    EXPECT_TRUE(holds(lines, "Shoots the one with the least health."));
    EXPECT_TRUE(holds(lines, "Next: Nearest"));
    // On the turret itself the panel names the rule after its health.
    game.selectedItem = hudId::none;
    game.hoveredTile = {6, 6};
    lines = textsOf(gameHudDrawList(*game.hud));
    EXPECT_TRUE(holds(lines, "HP: 10/10   Targets: Weakest"));

    key(sf::Keyboard::Num3);
    EXPECT_EQ(rule(), TargetingRule::Nearest) << "round again";
    game.battle->paused = true;
    key(sf::Keyboard::Num3);
    EXPECT_EQ(rule(), TargetingRule::Nearest) << "paused";
    game.battle->paused = false;
    for (const auto& [mode, island] : {std::pair{Mode::Classic, 1}, std::pair{Mode::Expedition, 0}}) {
        playOn(mode, island);
        rightClick({6, 6});
        EXPECT_EQ(element(hudId::targetingButton), nullptr);
        key(sf::Keyboard::Num3);
        EXPECT_EQ(rule(), TargetingRule::Nearest);
        EXPECT_NE(world.getEntity(6, 6), nullptr);
    }
}
