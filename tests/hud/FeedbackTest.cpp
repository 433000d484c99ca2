/*
 * Checks what the game shows for a moment after an event: a kill's rising reward, lost hearts that
 * blink, the mark of a fallen building; and, beside them, the monsters' health bars. Events enter
 * Feedback through notice(), age() moves its time on, and the draw list built afterwards tells
 * what is still seen. The first two tests use a Feedback alone; the others have a whole game on an
 * open island, where one test lets the game's step pass the events on and the rest call notice()
 * themselves. A list given to notice() twice would be counted twice, so old events are cleared
 * before new ones are made.
 */
#include <gtest/gtest.h>

#include "core/GameDrawing.h"
#include "core/GameIsland.h"
#include "core/GameState.h"
#include "hud/Feedback.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "render/DrawListChecks.h"
#include "render/FieldFeedback.h"

namespace {

// The 5 is the reward, read back below as the crystals. Both pointers stay null, so a reward has
// to come from the tile and the number alone.
GameEvent killedAt(sf::Vector2i tile) { return {GameEvent::What::MonsterKilled, tile, nullptr, nullptr, 5}; }
GameEvent altarStruck() { return {GameEvent::What::AltarStruck, {10, 10}}; }

}  // namespace

TEST(FeedbackTest, AKillsRewardRisesForLessThanASecondThenGoes) {
    Feedback feedback;
    // The shot is there to show that an event other than a kill adds no reward.
    feedback.notice({killedAt({3, 4}), {GameEvent::What::ShotFired, {1, 1}}});
    ASSERT_EQ(feedback.rewards.size(), 1u);
    EXPECT_EQ(feedback.rewards[0].tile, sf::Vector2i(3, 4));
    EXPECT_EQ(feedback.rewards[0].crystals, 5);
    EXPECT_LE(Feedback::rewardSeconds, 1.0);
    // Two kills half a lifetime apart: after the second half the first reward has reached
    // rewardSeconds and is dropped, while the later one is only halfway.
    feedback.age(Feedback::rewardSeconds / 2);
    feedback.notice({killedAt({5, 5})});
    feedback.age(Feedback::rewardSeconds / 2);
    ASSERT_EQ(feedback.rewards.size(), 1u) << "the first one is over";
    EXPECT_EQ(feedback.rewards[0].tile, sf::Vector2i(5, 5));
}

TEST(FeedbackTest, EachBlowOnTheAltarFlashesTheLostHeartsOnAndOff) {
    Feedback feedback;
    EXPECT_FALSE(feedback.lostHeartsShown());
    // Two blows in one list count as two hearts.
    feedback.notice({altarStruck(), altarStruck()});
    EXPECT_EQ(feedback.heartsLost, 2);
    EXPECT_TRUE(feedback.lostHeartsShown());
    // The hearts are on for one blinkSeconds and off for the next: at 1.5 they are off, at 2.5 on
    // again. A further heartFlashSeconds ends the flash and sets the count back to 0.
    feedback.age(Feedback::blinkSeconds * 1.5);
    EXPECT_FALSE(feedback.lostHeartsShown());
    feedback.age(Feedback::blinkSeconds);
    EXPECT_TRUE(feedback.lostHeartsShown());
    feedback.age(Feedback::heartFlashSeconds);
    EXPECT_EQ(feedback.heartsLost, 0);
    EXPECT_FALSE(feedback.lostHeartsShown());
}

// The pointer is pinned near the window's corner, so the real mouse cannot bring a hover panel
// into lists whose texts are counted.
class FeedbackOnScreenTest : public OpenIsland {
protected:
    FeedbackOnScreenTest() {
        game.gameState = InGame;
        game.pointerOverride = sf::Vector2i(5, 5);
    }
};

TEST_F(FeedbackOnScreenTest, AKillInAStepShowsItsRewardInTheCrystalColourFadingAsItRises) {
    addAltar();
    Enemy* wasp = addMonster(4, 4, "wasp", 1);
    // A blow of its whole health kills it and leaves the kill in the world's events. No step runs
    // here, so they are handed over by hand.
    wasp->decreaseHealth(1);
    game.feedback.notice(world.events);
    DrawList list = gameHudDrawList(*game.hud);
    auto lines = texts(list);
    ASSERT_EQ(lines.size(), 3u);  // the reward's shadow, the reward, then the crystal count
    // A copy, because lines is filled again below and the later place and colour are compared with
    // these.
    const DrawCommand first = lines[1];
    EXPECT_EQ(first.name, "+5");
    EXPECT_EQ(first.color, crystalColour);
    EXPECT_TRUE(first.centred);
    EXPECT_EQ(lines[0].name, "+5");
    EXPECT_GT(lines[0].y, first.y) << "the shadow lies below it";

    game.feedback.age(Feedback::rewardSeconds / 2);
    // Half its life is over. Window y grows downwards, so a smaller y means higher up.
    lines = texts(gameHudDrawList(*game.hud));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_LT(lines[1].y, first.y) << "it rises";
    EXPECT_LT(lines[1].color.a, first.color.a) << "it fades";
    EXPECT_EQ(lines[1].color.a, lines[0].color.a) << "with its shadow";
    EXPECT_EQ(lines[1].x, first.x);
}

TEST_F(FeedbackOnScreenTest, TheStepHandsItsKillsAndBlowsToTheFeedbackAndANewGameClearsIt) {
    game.battle->time = 1;  // in the quiet start: no monster comes
    addAltar();
    addMonster(9, 10, "wasp", 20);  // beside the altar: it strikes
    addMonster(3, 4, "slime", 1);   // beside the turret: it falls
    addTurret(3, 3);
    // At most 100 x 0.02 = 2 seconds, left on the frame by which both a kill and a blow have come.
    // Running on would age the reward, which lasts a second at most, out of the list before it is
    // checked.
    for (int frame = 0; frame < 100 && (game.battle->monstersKilled == 0 || game.battle->hearts == 5); ++frame) game.step(0.02);
    ASSERT_EQ(game.battle->monstersKilled, 1);
    ASSERT_LT(game.battle->hearts, 5);
    ASSERT_FALSE(game.feedback.rewards.empty());
    EXPECT_EQ(game.feedback.rewards[0].tile, sf::Vector2i(3, 4));
    EXPECT_GE(game.feedback.heartsLost, 1);

    // Nothing was knocked down in the fight, so a mark is put in by hand to have all three kinds
    // to clear.
    game.feedback.lostBuildings.push_back({{4, 4}, 0});
    game.clearParticlesAndProjectiles();
    EXPECT_TRUE(game.feedback.rewards.empty());
    EXPECT_TRUE(game.feedback.lostBuildings.empty());
    EXPECT_EQ(game.feedback.heartsLost, 0);
}

TEST_F(FeedbackOnScreenTest, LostHeartsBlinkWhereTheyStood) {
    game.battle->hearts = 3;
    // notice() only counts the blow; the battle's own hearts were set to 3 above. The HUD
    // therefore draws 3 + 1 = 4.
    game.feedback.notice({altarStruck()});
    const DrawList shown = gameHudDrawList(*game.hud);
    const auto hearts = named(shown, "heart");
    // Hearts are listed from the right edge leftwards, so index 3 is the lost one.
    ASSERT_EQ(hearts.size(), 4u);
    // The lost one stands left of the three left, 26 texture pixels on.
    EXPECT_FLOAT_EQ(hearts[2].x - hearts[3].x, 52);
    game.feedback.age(Feedback::blinkSeconds * 1.5);
    EXPECT_EQ(named(gameHudDrawList(*game.hud), "heart").size(), 3u);
}

// A turret or a mine the monsters knock down in a step leaves its mark where
// it stood: whole for three seconds, fading out over the fourth, then gone;
// gone at once when the player builds on the tile again. A kill leaves none.
TEST_F(FeedbackOnScreenTest, AKnockedDownBuildingLeavesAMarkWhereItStoodForAFewSeconds) {
    Building* mine = addBuilding(5, 6, "mine", "mine", 2);
    Enemy* slime = addMonster(8, 8, "slime", 1);
    // The slime falls in the same batch as the mine, so the single mark expected below also shows
    // that a kill leaves none.
    slime->decreaseHealth(1);
    mine->decreaseHealth(2);
    game.feedback.notice(world.events);
    ASSERT_EQ(game.feedback.lostBuildings.size(), 1u);
    std::vector<DrawCommand> marks = named(gameHudDrawList(*game.hud), "building_lost");
    ASSERT_EQ(marks.size(), 1u);
    const float s = game.projection.scale;
    const sf::Vector2f corner = game.projection.tileCorner(5, 6);
    // The mark's corner lies 8 texture pixels right of the tile's corner and 10 above it, both
    // multiplied by the field's scale.
    EXPECT_FLOAT_EQ(marks[0].x, corner.x + 8 * s);
    EXPECT_FLOAT_EQ(marks[0].y, corner.y - 10 * s);
    EXPECT_EQ(marks[0].tint.a, 255);

    struct Step {
        double age;
        bool shown;
        bool faded;
    };
    const double fadeFrom = Feedback::lostBuildingSeconds - Feedback::lostBuildingFadeSeconds;
    double age = 0;
    for (const Step& step : {Step{fadeFrom - 0.1, true, false}, Step{fadeFrom + 0.5, true, true},
                             Step{Feedback::lostBuildingSeconds, false, false}}) {
        SCOPED_TRACE(step.age);
        // Step::age counts from the fall while age() takes the time since the last call, hence the
        // difference. With three whole seconds and one of fading, the steps stand at 2.9, 3.5 and
        // 4 seconds.
        game.feedback.age(step.age - age);
        age = step.age;
        marks = named(gameHudDrawList(*game.hud), "building_lost");
        ASSERT_EQ(marks.size(), step.shown ? 1u : 0u);
        if (step.shown) {
            EXPECT_EQ(marks[0].tint.a < 255, step.faded) << static_cast<int>(marks[0].tint.a);
        }
    }

    // Otherwise the mine's fall would be noticed a second time and two marks would be drawn.
    world.events.clear();
    Building* turret = addBuilding(7, 7, "turret", "turret_ice", 1);
    turret->decreaseHealth(1);
    game.feedback.notice(world.events);
    ASSERT_EQ(named(gameHudDrawList(*game.hud), "building_lost").size(), 1u);
    // No time passes and nothing is noticed in between, so it is the building now standing on the
    // tile that hides the mark.
    addBuilding(7, 7, "turret", "turret", 10);
    EXPECT_TRUE(named(gameHudDrawList(*game.hud), "building_lost").empty()) << "built on again";
}

TEST_F(FeedbackOnScreenTest, HealthBarsOnlyOverWoundedMonsters) {
    addMonster(3, 3, "wasp", 5);
    Enemy* slime = addMonster(5, 5, "slime", 8);
    // The health is set directly, which leaves the full health at the 8 it was added with: 1/8 =
    // 0.125. The wasp below has 3/4 = 0.75, and the first wasp is unhurt and gets no bar.
    slime->health = 1;
    Enemy* wasp = addMonster(7, 3, "wasp", 4);
    wasp->health = 3;
    addTurret(9, 9)->health = 2;  // buildings show their health in the panel only
    DrawList list;
    // This call takes the world and not the game, so the player's setting plays no part; the next
    // test goes through the game.
    fillHealthBarDrawList(world, game.projection, list);
    // A frame and a fill per wounded monster, row by row: the wasp on row 3 first.
    ASSERT_EQ(list.commands.size(), 4u);
    const float s = game.projection.scale;
    EXPECT_EQ(list.commands[0].tint.a, 220);
    // A full bar is 12 texture pixels wide, so the wasp's fill covers 9 of them and the slime's
    // 1.5.
    EXPECT_FLOAT_EQ(list.commands[1].scaleX, 12 * 0.75f * s);
    EXPECT_EQ(list.commands[1].tint, healthBarColour(0.75f));
    EXPECT_FLOAT_EQ(list.commands[3].scaleX, 12 * (1.0f / 8) * s);
    EXPECT_EQ(list.commands[3].tint, healthBarColour(0.125f));
    EXPECT_NE(healthBarColour(0.125f), healthBarColour(0.75f));
    // Above the monster's picture, centred on its tile.
    const sf::Vector2i corner = game.projection.tileCornerPixels(7, 3);
    EXPECT_FLOAT_EQ(list.commands[0].x, corner.x + 9 * s);
    EXPECT_FLOAT_EQ(list.commands[0].y, corner.y - (7 + 6) * s);
}

// The options' Play row turns the bars off: then the game draws none, however wounded the monsters.
TEST_F(FeedbackOnScreenTest, NoHealthBarsWhileThePlayerHasThemOff) {
    Enemy* slime = addMonster(5, 5, "slime", 8);
    slime->health = 1;
    // A frame and a fill for the one wounded monster.
    ASSERT_EQ(healthBarDrawList(game).commands.size(), 2u) << "on, as a game.cfg without the key has them";
    game.play.healthBars = false;
    EXPECT_TRUE(healthBarDrawList(game).commands.empty());
    // The setting is looked at each time a list is built, so turning it back on needs nothing
    // else.
    game.play.healthBars = true;
    EXPECT_EQ(healthBarDrawList(game).commands.size(), 2u);
}
