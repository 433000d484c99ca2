/*
 * Checks that names and ids lead to the right rows of the kind tables and the build bar, and what
 * comes back when no row fits. Some look-ups then fall back to a default row, others answer
 * nullptr. The build options are held field by field against a table written out in the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hud/BuildOptions.h"
#include "sim/Kinds.h"

TEST(KindsTest, OnlyMonsterTypesAreMonsters) {
    for (const char* type : {"wasp", "slime"}) EXPECT_TRUE(isMonster(type)) << type;
    // The whole word must match, capitals included: "wasp_red" and "Wasp" are no monsters.
    for (const char* type : {"turret", "mine", "base", "tree", "wall", "", "wasp_red", "Wasp"})
        EXPECT_FALSE(isMonster(type)) << type;
    EXPECT_STREQ(monsterKind("wasp").type, "wasp");
    EXPECT_STREQ(monsterKind("slime").type, "slime");
    // Anything else moves like a slime.
    EXPECT_STREQ(monsterKind("turret").type, "slime");
}

TEST(KindsTest, EachTurretRowIsFoundByItsSpriteAndByItsShot) {
    std::set<std::string> sprites;
    std::set<std::string> shots;
    for (const TurretKind& kind : turretKinds) {
        SCOPED_TRACE(kind.spriteName);
        // Addresses are compared, so a look-up that wrongly falls back to the basic turret fails
        // here, although it returns a valid row.
        EXPECT_EQ(&turretKind(kind.spriteName), &kind);
        EXPECT_EQ(&turretKindOfShot(kind.projectile), &kind);
        sprites.insert(kind.spriteName);
        shots.insert(kind.projectile);
        // Its aura is an effect the game makes, and it loops for as long as the turret stands.
        ASSERT_NE(particleKind(kind.aura), nullptr);
        EXPECT_TRUE(particleKind(kind.aura)->loops);
    }
    // A set drops duplicates, so full sizes mean that no two turrets share a sprite or a shot.
    EXPECT_EQ(sprites.size(), turretKindCount);
    EXPECT_EQ(shots.size(), turretKindCount);
    // Unknown sprites and shots are the basic turret's.
    EXPECT_STREQ(turretKind("turret_poison").spriteName, "turret");
    // Unlike turretKind, this look-up has no fallback, so its result can be null.
    EXPECT_EQ(findTurretKind("turret_poison"), nullptr);
    EXPECT_STREQ(turretKindOfShot("projectile_poison").spriteName, "turret");
}

// The bar's picture has these five buttons; the rows must land on them.
TEST(KindsTest, TheBuildBarButtonsComeFromTheRowsInTheBarsOrder) {
    struct Expected {
        int id;
        const char* type;
        const char* spriteName;
        int price, xOffset, yOffset, health, iconX, iconY;
    };
    const Expected expected[] = {
        {1, "turret", "turret", 200, 7, 8, 10, 7, 5},
        {2, "turret", "turret_ice", 100, 7, 8, 10, 37, 5},
        {3, "turret", "turret_fire", 350, 7, 8, 10, 67, 5},
        {4, "turret", "turret_magic", 200, 7, 8, 10, 97, 5},
        {5, "mine", "mine", 200, 3, 2, 5, 124, 7},
    };
    // Stops the test before the loop could read past the end of expected.
    ASSERT_EQ(buildOptions.size(), std::size(expected));
    for (std::size_t i = 0; i < buildOptions.size(); ++i) {
        const BuildOption& option = buildOptions[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.spriteName);
        EXPECT_EQ(option.id, e.id);
        EXPECT_EQ(option.type, e.type);
        EXPECT_EQ(option.spriteName, e.spriteName);
        EXPECT_EQ(option.price, e.price);
        EXPECT_EQ(option.xOffset, e.xOffset);
        EXPECT_EQ(option.yOffset, e.yOffset);
        EXPECT_EQ(option.health, e.health);
        EXPECT_EQ(option.iconX, e.iconX);
        EXPECT_EQ(option.iconY, e.iconY);
        EXPECT_EQ(buildOptionAt(e.id), &option);
    }
    // The ids run from 1 to 5, so 0 and 6 lie just outside at either end.
    EXPECT_EQ(buildOptionAt(0), nullptr);
    EXPECT_EQ(buildOptionAt(6), nullptr);
}
