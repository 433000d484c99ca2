#include <gtest/gtest.h>

#include <set>
#include <string>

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
