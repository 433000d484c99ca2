#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "OpenIsland.h"
#include "sim/Battle.h"
#include "sim/Challenges.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

const ChallengeNumbers& numbers() { return standardRuleset().challenges; }

// A monster of the wave under way as it came ashore.
struct Arrival {
    int wave;
    std::string type;
    int health;
};

// An expedition's island on a battle alone, without a defender.
class ChallengeBattleTest : public ::testing::Test {
protected:
    static constexpr double frame = 0.01;

    void begin(int island, Challenge challenge) {
        battle.setUpExpeditionIsland(island, 42, challenge);
        battle.world->difficulty = 0;
        battle.time = 0;
    }

    // Frames until the condition holds (or an hour of play); the monsters that came meanwhile.
    template <typename Done>
    std::vector<Arrival> playUntil(Done done, bool keepHearts = true) {
        std::vector<Arrival> arrivals;
        while (!done() && battle.expedition.elapsed < 3600) {
            battle.step(frame);
            if (keepHearts) battle.hearts = Battle::startingHearts;
            for (const GameEvent& event : battle.world->events)
                if (event.what == GameEvent::What::MonsterArrived)
                    if (const Entity* monster = battle.world->getEntity(event.tile.x, event.tile.y))
                        arrivals.push_back({battle.expedition.wave, monster->type, monster->health});
        }
        return arrivals;
    }

    // Every monster on the island is taken off: the wave under way is cleared.
    void clearMonsters() {
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y)
                if (Entity*& entity = battle.world->entities[x][y]; entity != nullptr && entity->isMonster()) {
                    delete entity;
                    entity = nullptr;
                }
    }

    // The island's whole script comes and is cleared, as a won island's is.
    void winTheScript() {
        const int waves = static_cast<int>(battle.islandScript().waves.size());
        playUntil([&] { return battle.expedition.wave == waves && battle.expedition.toCome == 0; });
        clearMonsters();
    }

    Battle battle;
};

}  // namespace

// Heroic: each wave's groups with half again their health (rounded down) and
// their pause at 70 %, and the last wave once more, as tough.
TEST(HeroicWavesTest, AreTheScriptsWavesTougherWithTheLastOnceMore) {
    for (const ExpeditionIsland& island : standardRuleset().islands) {
        SCOPED_TRACE(island.name);
        const std::vector<Wave> heroic = heroicWaves(island.waves, numbers());
        ASSERT_EQ(heroic.size(), island.waves.size() + 1);
        EXPECT_EQ(scriptedWaveCount(island, Challenge::Heroic, numbers()), static_cast<int>(heroic.size()));
        EXPECT_EQ(scriptedWaveCount(island, Challenge::Iron, numbers()), static_cast<int>(island.waves.size()));
        for (std::size_t w = 0; w < heroic.size(); ++w) {
            const Wave& own = island.waves[std::min(w, island.waves.size() - 1)];
            EXPECT_DOUBLE_EQ(heroic[w].pause, own.pause * 0.7) << "wave " << w + 1;
            ASSERT_EQ(heroic[w].groups.size(), own.groups.size());
            for (std::size_t g = 0; g < own.groups.size(); ++g) {
                EXPECT_EQ(heroic[w].groups[g].health, own.groups[g].health * 3 / 2) << "wave " << w + 1;
                EXPECT_EQ(heroic[w].groups[g].count, own.groups[g].count);
                EXPECT_STREQ(heroic[w].groups[g].monster, own.groups[g].monster);
                EXPECT_EQ(heroic[w].groups[g].interval, own.groups[g].interval);
            }
        }
    }
}

// Kept going, the k-th wave after the last is the last one with its health
// raised by k x 20 % and a monster more in each group every second wave.
TEST(KeptGoingWavesTest, AreTheLastWaveTougherEachTime) {
    const std::vector<Wave> script = {{10, {{"slime", "red", 3, 4, 2.0}}}, {12, {{"slime", "red", 5, 10, 2.0},
                                                                              {"tortoise", "", 1, 14, 2.0}}}};
    struct Case {
        int k;
        int slimeHealth;
        int slimes;
        int tortoiseHealth;
        int tortoises;
    };
    const Case cases[] = {{1, 12, 5, 16, 1}, {2, 14, 6, 19, 2}, {3, 16, 6, 22, 2}, {10, 30, 10, 42, 6}};
    for (const Case& c : cases) {
        const Wave wave = keptGoingWave(script, c.k, numbers());
        EXPECT_EQ(wave.pause, 12) << c.k;
        ASSERT_EQ(wave.groups.size(), 2u);
        EXPECT_EQ(wave.groups[0].health, c.slimeHealth) << c.k;
        EXPECT_EQ(wave.groups[0].count, c.slimes) << c.k;
        EXPECT_EQ(wave.groups[1].health, c.tortoiseHealth) << c.k;
        EXPECT_EQ(wave.groups[1].count, c.tortoises) << c.k;
    }
    // The played script's waves come first, then as many kept-going ones as asked for.
    const ExpeditionIsland& first = standardRuleset().islands.front();
    const ExpeditionIsland played = playedScript(first, Challenge::Heroic, true, 12, numbers());
    ASSERT_EQ(played.waves.size(), 12u);
    const std::vector<Wave> heroic = heroicWaves(first.waves, numbers());
    EXPECT_EQ(played.waves[6].groups[0].health, heroic.back().groups[0].health);
    EXPECT_EQ(played.waves[7].groups[0].health, keptGoingWave(heroic, 1, numbers()).groups[0].health);
    EXPECT_EQ(played.waves[11].groups[0].count, keptGoingWave(heroic, 5, numbers()).groups[0].count);
}

TEST_F(ChallengeBattleTest, AHeroicIslandsMonstersComeAsItsWavesSayThroughWholeFrames) {
    begin(0, Challenge::Heroic);
    const std::vector<Wave> heroic = heroicWaves(expeditionIslands()[0].waves, numbers());
    EXPECT_DOUBLE_EQ(battle.expedition.waveTimer, heroic.front().pause);
    const std::vector<Arrival> arrivals = playUntil([&] {
        return battle.expedition.wave == static_cast<int>(heroic.size()) && battle.expedition.toCome == 0;
    });
    std::size_t next = 0;
    for (std::size_t w = 0; w < heroic.size(); ++w)
        for (int i = 0; i < monsterCount(heroic[w]); ++i, ++next) {
            ASSERT_LT(next, arrivals.size());
            EXPECT_EQ(arrivals[next].wave, static_cast<int>(w) + 1);
            EXPECT_EQ(arrivals[next].type, groupOfMonster(heroic[w], i).monster);
            EXPECT_EQ(arrivals[next].health, groupOfMonster(heroic[w], i).health);
        }
    EXPECT_EQ(arrivals.size(), next);
}

// The first heart the altar loses loses a heroic island; the same blow on the
// island played as it is, or once it kept going, costs a heart and no more.
TEST_F(ChallengeBattleTest, AHeroicIslandIsLostWithTheFirstHeartLost) {
    struct Case {
        Challenge challenge;
        bool keptGoing;
        bool lostWithOneHeartGone;
    };
    for (const Case& c : {Case{Challenge::Heroic, false, true}, Case{Challenge::None, false, false},
                          Case{Challenge::Iron, false, false}, Case{Challenge::Heroic, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.challenge) * 2 + c.keptGoing);
        begin(0, c.challenge);
        battle.expedition.keptGoing = c.keptGoing;
        EXPECT_FALSE(battle.lost());
        // No turret stands: the first monster walks to the altar.
        playUntil([&] { return battle.hearts < Battle::startingHearts; }, false);
        ASSERT_EQ(battle.hearts, Battle::startingHearts - 1);
        EXPECT_EQ(battle.lost(), c.lostWithOneHeartGone);
        battle.hearts = 0;
        EXPECT_TRUE(battle.lost());
    }
    // A Classic battle is lost when its hearts are gone, as always.
    Battle classic;
    classic.startClassic(5, 0, -1);
    classic.hearts = 1;
    EXPECT_FALSE(classic.lost());
    classic.hearts = 0;
    EXPECT_TRUE(classic.lost());
}

// Each island's iron rule is one of the three, names a turret row where it
// keeps one kind, asks something else than its neighbours', and forbids
// upgrades only where there are upgrades to forbid.
TEST(IronRulesTest, EachIslandAsksSomethingElseThanItsNeighbours) {
    const Rows<ExpeditionIsland> islands = standardRuleset().islands;
    std::set<IronRule::Kind> kinds;
    for (std::size_t i = 0; i < islands.size(); ++i) {
        const IronRule& rule = islands[i].iron;
        kinds.insert(rule.kind);
        if (rule.kind == IronRule::Kind::OneTurretKind) {
            ASSERT_NE(rule.turret, nullptr) << i;
            EXPECT_NE(standardRuleset().findTurret(rule.turret), nullptr) << rule.turret;
        }
        if (rule.kind == IronRule::Kind::NoUpgrades) {
            ExpeditionBattle battle;
            battle.island = static_cast<int>(i);
            EXPECT_TRUE(upgradesUnlocked(Mode::Expedition, battle)) << "island " << i + 1 << " has no upgrades";
        }
        if (i > 0) {
            EXPECT_NE(rule.kind, islands[i - 1].iron.kind) << "islands " << i << " and " << i + 1;
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
}

class IronRuleTest : public ScreenFreeIsland {
protected:
    // The island's iron challenge on a plain island, crystals to spare.
    void playIron(int island, Challenge challenge = Challenge::Iron) {
        battle.mode = Mode::Expedition;
        battle.expedition = ExpeditionBattle{};
        battle.expedition.island = island;
        battle.expedition.challenge = challenge;
        battle.crystals = 100000;
        world.map[6][6] = CrystalDeposit;
    }

    CommandResult build(const char* kind, sf::Vector2i tile) { return battle.apply(Command::build(kind, tile)); }
};

// What the rule forbids is refused and changes nothing; what it allows is bought.
TEST_F(IronRuleTest, TheBattleRefusesWhatTheIslandsIronRuleForbids) {
    struct Case {
        int island;  // whose rule: 1 no mines, 2 the basic turret only, 3 no upgrades (counted from 0)
        std::vector<const char*> refused;
        std::vector<const char*> bought;
        bool upgrades;
    };
    const Case cases[] = {
        {0, {"mine"}, {"turret", "turret_ice", "turret_fire", "turret_magic"}, false},
        {1, {"turret_ice", "turret_fire", "turret_magic"}, {"turret", "mine"}, true},
        {2, {}, {"turret", "turret_ice", "turret_fire", "turret_magic", "mine"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.island);
        world.clearEntities();
        playIron(c.island);
        int x = 2;
        for (const char* kind : c.refused) {
            const sf::Vector2i tile = std::string_view(kind) == "mine" ? sf::Vector2i{6, 6} : sf::Vector2i{x++, 2};
            EXPECT_EQ(battle.buildRefusal(kind, tile), Battle::BuildRefusal::IronRule) << kind;
            EXPECT_EQ(build(kind, tile), CommandResult::Refused) << kind;
            EXPECT_EQ(world.getEntity(tile.x, tile.y), nullptr) << kind;
        }
        EXPECT_EQ(battle.crystals, 100000);
        for (const char* kind : c.bought) {
            const sf::Vector2i tile = std::string_view(kind) == "mine" ? sf::Vector2i{6, 6} : sf::Vector2i{x++, 2};
            EXPECT_EQ(build(kind, tile), CommandResult::Done) << kind;
        }
        // The basic turret, where the rule lets it stand, is upgraded or not as the rule says.
        const sf::Vector2i turret{12, 12};
        addTurret(turret.x, turret.y);
        const bool island1 = c.island == 0;
        EXPECT_EQ(upgradeRefusal(battle, turret) == UpgradeRefusal::IronRule, !c.upgrades && !island1);
        EXPECT_EQ(battle.apply(Command::upgradeTile(turret)) == CommandResult::Done, c.upgrades);
    }
}

// The rule binds the iron challenge only: the same island played as it is, or
// heroic, builds and upgrades as ever.
TEST_F(IronRuleTest, BindsTheIronChallengeOnly) {
    for (const Challenge challenge : {Challenge::None, Challenge::Heroic}) {
        world.clearEntities();
        playIron(1, challenge);
        EXPECT_EQ(battle.ironRule(), nullptr);
        EXPECT_EQ(build("turret_fire", {3, 3}), CommandResult::Done);
        playIron(2, challenge);
        addTurret(5, 5);
        EXPECT_EQ(battle.apply(Command::upgradeTile({5, 5})), CommandResult::Done);
    }
    playIron(1);
    ASSERT_NE(battle.ironRule(), nullptr);
    EXPECT_EQ(battle.ironRule()->kind, IronRule::Kind::OneTurretKind);
}

// "Keep going" is for a won island alone; then waves made from its script come,
// none of them the last, until the hearts are gone.
TEST_F(ChallengeBattleTest, KeepGoingBringsTheKeptGoingWavesUntilTheHeartsAreGone) {
    begin(0, Challenge::None);
    EXPECT_EQ(battle.apply({Command::Kind::KeepGoing}), CommandResult::Refused) << "not won yet";
    const std::vector<Wave> script = expeditionIslands()[0].waves;
    const int scripted = static_cast<int>(script.size());
    winTheScript();
    ASSERT_TRUE(battle.expeditionCleared());
    EXPECT_EQ(battle.apply({Command::Kind::KeepGoing}), CommandResult::Done);
    EXPECT_TRUE(battle.expedition.keptGoing);
    EXPECT_FALSE(battle.expeditionCleared());
    EXPECT_EQ(battle.apply({Command::Kind::KeepGoing}), CommandResult::Refused) << "once only";
    EXPECT_DOUBLE_EQ(battle.expedition.waveTimer, script.back().pause);
    ASSERT_TRUE(battle.secondsToNextWave().has_value());

    // Three kept-going waves come, each as the rule makes it.
    for (int k = 1; k <= 3; ++k) {
        const std::vector<Arrival> arrivals = playUntil([&] {
            return battle.expedition.wave == scripted + k && battle.expedition.toCome == 0;
        });
        const Wave wave = keptGoingWave(script, k, numbers());
        ASSERT_EQ(static_cast<int>(arrivals.size()), monsterCount(wave)) << k;
        for (int i = 0; i < monsterCount(wave); ++i) {
            EXPECT_EQ(arrivals[i].wave, scripted + k);
            EXPECT_EQ(arrivals[i].health, groupOfMonster(wave, i).health) << k;
        }
        clearMonsters();
        EXPECT_FALSE(battle.expeditionCleared()) << "a kept-going wave is never the last";
        EXPECT_FALSE(battle.lost());
    }
    battle.hearts = 0;
    EXPECT_TRUE(battle.lost());
}

// Neither a lost island, nor one on the first scripts, nor a Classic game keeps going.
TEST_F(ChallengeBattleTest, KeepGoingIsRefusedOnAnIslandNotWon) {
    begin(0, Challenge::Heroic);
    winTheScript();
    battle.hearts = Battle::startingHearts - 1;
    EXPECT_EQ(battle.apply({Command::Kind::KeepGoing}), CommandResult::Refused) << "a heroic island with a heart lost";
    battle.hearts = Battle::startingHearts;
    battle.expedition.scripts = firstScripts;
    EXPECT_EQ(battle.apply({Command::Kind::KeepGoing}), CommandResult::Refused) << "the first scripts";
    Battle classic;
    classic.startClassic(5, 0, -1);
    EXPECT_EQ(classic.apply({Command::Kind::KeepGoing}), CommandResult::Refused);
}

// Whether a place in a script fits the script its challenge plays.
TEST(FitsPlayedScriptTest, BoundsTheWavesByTheScriptPlayed) {
    const ExpeditionIsland& first = standardRuleset().islands.front();
    const int own = static_cast<int>(first.waves.size());
    struct Case {
        Challenge challenge;
        bool keptGoing;
        int wave;
        int toCome;
        int scripts;
        bool fits;
    };
    const int lastCount = monsterCount(first.waves.back());
    const Case cases[] = {
        {Challenge::None, false, own, 0, currentScripts, true},
        {Challenge::None, false, own + 1, 0, currentScripts, false},
        {Challenge::Heroic, false, own + 1, lastCount, currentScripts, true},
        {Challenge::Heroic, false, own + 1, lastCount + 1, currentScripts, false},
        {Challenge::Heroic, false, own + 2, 0, currentScripts, false},
        {Challenge::Iron, false, own, 0, currentScripts, true},
        {Challenge::Iron, false, own, 0, firstScripts, false},
        {Challenge::None, true, own - 1, 0, currentScripts, false},
        {Challenge::None, true, own, 0, currentScripts, true},
        {Challenge::None, true, own + 4, monsterCount(keptGoingWave(first.waves, 4, numbers())), currentScripts, true},
        {Challenge::None, true, own + 4, monsterCount(keptGoingWave(first.waves, 4, numbers())) + 1, currentScripts,
         false},
        {Challenge::None, true, mostKeptGoingWaves, 0, currentScripts, true},
        {Challenge::None, true, mostKeptGoingWaves + 1, 0, currentScripts, false},
        {Challenge::None, true, own, 0, firstScripts, false},
        {Challenge::None, false, 0, 1, currentScripts, false},
    };
    for (const Case& c : cases) {
        ExpeditionBattle battle;
        battle.challenge = c.challenge;
        battle.keptGoing = c.keptGoing;
        battle.wave = c.wave;
        battle.toCome = c.toCome;
        battle.scripts = c.scripts;
        EXPECT_EQ(fitsPlayedScript(first, battle, numbers()), c.fits)
            << static_cast<int>(c.challenge) << " " << c.keptGoing << " " << c.wave << " " << c.toCome;
    }
}

TEST(ChallengeFieldsTest, AreWrittenAndReadBackAndNothingElseIsRead) {
    struct Case {
        Challenge challenge;
        bool keptGoing;
        const char* text;
    };
    for (const Case& c : {Case{Challenge::None, false, ""}, Case{Challenge::Heroic, false, "heroic"},
                          Case{Challenge::Iron, false, "iron"}, Case{Challenge::None, true, "keptgoing"},
                          Case{Challenge::Heroic, true, "heroic keptgoing"}, Case{Challenge::Iron, true, "iron keptgoing"}}) {
        EXPECT_EQ(challengeFields(c.challenge, c.keptGoing), c.text);
        Challenge challenge = Challenge::None;
        bool keptGoing = false;
        EXPECT_EQ(readChallengeFields(c.text, challenge, keptGoing), *c.text != '\0') << c.text;
        if (*c.text == '\0') continue;
        EXPECT_EQ(challenge, c.challenge);
        EXPECT_EQ(keptGoing, c.keptGoing);
    }
    for (const char* text : {"none", "Heroic", "heroic ", " iron", "keptgoing heroic", "heroic iron", "iron  keptgoing"}) {
        Challenge challenge = Challenge::None;
        bool keptGoing = false;
        EXPECT_FALSE(readChallengeFields(text, challenge, keptGoing)) << text;
    }
}
