/*
 * Checks the almanac from the rows it reads to the texts and pictures it draws. The earlier tests
 * ask for shelves, entries and lines straight from a ruleset, changing a row first where the
 * answer should follow it. The later ones run a whole Game: they set its screen and focus, mark
 * kinds as met, build a draw list and search its commands. Rulesets hold views into rows kept
 * elsewhere, so the rows have to outlive them, and a ruleset lent to a battle has to outlive the
 * drawing. The meeting tests step a battle and read back what it remembers and writes to
 * almanac.cfg.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/GameIsland.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "hud/Almanac.h"
#include "hud/AlmanacLayout.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "render/DrawList.h"
#include "save/MetKinds.h"
#include "sim/Kinds.h"
#include "sim/Ruleset.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WiderRules.h"

namespace {

// The game's own rules with rows of its own that a test may change.
struct ChangedRules {
    // The two vectors own the rows and the ruleset looks into them, so an edit through turret() or
    // foe() is seen through rules without another assignment. Growing a vector may move its rows,
    // and the view then has to be set again. Pass this struct by reference: a copy's rules would
    // still look into the first one's vectors.
    std::vector<TurretKind> turrets;
    std::vector<MonsterKind> foes;
    Ruleset rules;

    // The copied ruleset at first looks at the game's own rows. These are copied out into the
    // vectors before the views are turned to them; the other way round, the views would be taken
    // over empty vectors.
    ChangedRules() : rules(standardRuleset()) {
        turrets.assign(rules.turrets.begin(), rules.turrets.end());
        foes.assign(rules.expeditionMonsters.begin(), rules.expeditionMonsters.end());
        rules.turrets = turrets;
        rules.expeditionMonsters = foes;
    }
    // The name has to be one of the rows', since the result of the search is dereferenced as it
    // comes. Wrapping the field in std::string compares characters, where two plain character
    // pointers would be compared by address.
    TurretKind& turret(const char* spriteName) {
        return *std::find_if(turrets.begin(), turrets.end(),
                             [&](const TurretKind& kind) { return std::string(kind.spriteName) == spriteName; });
    }
    // Searches the expedition's rows alone, so a monster found just among Classic's can't be asked
    // for here. The type has to exist, as for turret().
    MonsterKind& foe(const char* type) {
        return *std::find_if(foes.begin(), foes.end(),
                             [&](const MonsterKind& kind) { return std::string(kind.type) == type; });
    }
};

std::vector<std::string> namesOf(const std::vector<AlmanacEntry>& entries) {
    std::vector<std::string> names;
    for (const AlmanacEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// Returns a reference into the vector it was given, so that vector must be a named one that
// outlives the use. The name has to be present.
const AlmanacEntry& entryNamed(const std::vector<AlmanacEntry>& entries, const std::string& name) {
    return *std::find_if(entries.begin(), entries.end(), [&](const AlmanacEntry& entry) { return entry.name == name; });
}

// Built on the first call and shared from then on. The tests leave its language alone, so its
// lines can serve as the measure for the translated ones.
const AssetManager& englishTexts() {
    static const AssetManager english{AssetManager::NoFiles{}};
    return english;
}

// The entries are kept in a local because entryNamed hands back a reference into them. The closing
// true asks for the lines of a kind already met, which are the ones with numbers.
std::vector<std::string> linesOf(const Ruleset& rules, const std::string& name) {
    const std::vector<AlmanacEntry> entries = almanacEntries(rules);
    return almanacLines(englishTexts(), rules, entryNamed(entries, name), true);
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The pointers lead into the list's own commands, so the list must stay alive and unchanged while
// they are used.
std::vector<const DrawCommand*> textsOf(const DrawList& list) {
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& command : list.commands)
        if (command.kind == DrawCommand::Text) texts.push_back(&command);
    return texts;
}

// A Text command keeps its words in the field where a Sprite keeps its picture's name, hence the
// check of the kind. The words must match whole.
bool drawsText(const DrawList& list, const std::string& text) {
    return std::any_of(list.commands.begin(), list.commands.end(), [&](const DrawCommand& command) {
        return command.kind == DrawCommand::Text && command.name == text;
    });
}

}  // namespace

// The shelves are the ruleset's rows in their order: every turret row, then
// the mine; Classic's monsters, then the expedition's, each type once. An
// extra turret row of a wider ruleset takes its place before the mine.
TEST(AlmanacTest, TheShelvesAreTheRulesetsRowsInTheirOrder) {
    const std::vector<AlmanacShelf> shelves = almanacShelves(standardRuleset());
    // Stops the test here on a wrong count, because the shelves are reached by index further down.
    ASSERT_EQ(shelves.size(), 3u);
    // The expected names are gathered from the kinds' tables in one walk, so a new turret row
    // moves them along with the shelf. The paths come out turret by turret: the eight asserted
    // below are four turrets with two paths apiece.
    std::vector<std::string> turrets;
    std::vector<std::string> paths;
    for (const TurretKind& kind : turretKinds) {
        turrets.push_back(kind.spriteName);
        for (const TurretPath& path : kind.paths) paths.push_back(path.name);
    }
    turrets.push_back(mineKind.type);
    EXPECT_EQ(namesOf(shelves[0].entries), turrets);
    // The paths, two a turret in the turrets' order, each with its own picture.
    ASSERT_EQ(paths.size(), 8u);
    EXPECT_EQ(namesOf(shelves[1].entries), paths);
    EXPECT_EQ(entryNamed(shelves[1].entries, turretKinds[2].paths[1].name).pictures,
              std::vector<std::string>{turretKinds[2].paths[1].picture});
    EXPECT_EQ(namesOf(shelves[2].entries),
              (std::vector<std::string>{"slime", "wasp", "crab", "gecko", "jelly", "gull", "tortoise"}));
    EXPECT_EQ(entryNamed(shelves[0].entries, "turret_fire").pictures,
              (std::vector<std::string>{"turret_fire", "turret_fire_2", "turret_fire_3"}));
    EXPECT_EQ(entryNamed(shelves[2].entries, "wasp").pictures,
              (std::vector<std::string>{"wasp_red", "wasp_green", "wasp_blue"}));
    EXPECT_EQ(entryNamed(shelves[2].entries, "gull").pictures, std::vector<std::string>{"gull"});

    const WiderRules wider;
    const std::vector<AlmanacEntry> entries = almanacEntries(wider.rules);
    // The mine is the last name at this point, so inserting one place before the end puts the
    // extra turret after the other turrets and ahead of the mine.
    turrets.insert(turrets.end() - 1, WiderRules::storm);
    const std::vector<std::string> names = namesOf(entries);
    // The flat list starts with the turret shelf, so its first turrets.size() names are compared
    // and the rest left alone. The count below grows by one: the extra turret brings its own entry
    // and none for a path.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(turrets.size())), turrets);
    EXPECT_EQ(entries.size(), almanacEntries(standardRuleset()).size() + 1);

    ChangedRules changed;
    // A copy of the gecko's row under a type not used yet, since a repeated type would not get a
    // second entry. The view is assigned again after push_back because the vector may have moved
    // its rows, and its old length would leave the eel out in any case.
    MonsterKind eel = changed.foe("gecko");
    eel.type = "eel";
    changed.foes.push_back(eel);
    changed.rules.expeditionMonsters = changed.foes;
    EXPECT_EQ(namesOf(almanacEntries(changed.rules)).back(), "eel");
}

// Each number of a kind's panel is read from its row in the battle's rules:
// change the row and the line changes with it.
TEST(AlmanacTest, EachNumberIsReadFromItsRow) {
    // One change to a row and the line it should bring or take away. The entry is the name the
    // almanac lists the kind under: a sprite name for a turret, a type for a foe or the mine, and
    // the path's own name for a path.
    struct Case {
        const char* what;
        const char* entry;
        std::function<void(ChangedRules&)> change;
        std::string line;
        bool shown = true;  // false: a line the change takes away
    };
    // The lines fix how figures are written as well as where they come from: 0.25 keeps both
    // decimals, 2.5 keeps one, and a reach of 1 gives "1 tile" where 3 gives "3 tiles".
    const Case cases[] = {
        {"a turret's price", "turret_fire", [](ChangedRules& r) { r.turret("turret_fire").price = 777; },
         "Price: 777 crystals"},
        {"a level's price and shot", "turret_fire",
         [](ChangedRules& r) {
             // The turret's own shot is level I, so upgrades[0] is level II and upgrades[1] level
             // III. Price and damage share a line and are changed together.
             r.turret("turret_fire").upgrades[0].price = 123;
             r.turret("turret_fire").upgrades[0].shot.damage = 9;
         },
         "Level II (upgrade: 123 crystals): Damage 9, every 0.3 s, reach 3 tiles"},
        {"the shared reload and reach", "turret_fire",
         [](ChangedRules& r) {
             // Reload and reach are read from the numbers shared by the turrets, so the turret's
             // own row is left as it is.
             r.rules.numbers.turretReloadSeconds = 0.25;
             r.rules.numbers.turretReach = 1;
         },
         "Level I: Damage 2, every 0.25 s, reach 1 tile"},
        {"a stun", "turret_magic", [](ChangedRules& r) { r.turret("turret_magic").shot.stunSeconds = 2.5; },
         "Level I: Stuns 2.5 s, every 0.3 s, reach 3 tiles"},
        {"a path's price and shot", turretKinds[2].paths[1].name,
         [](ChangedRules& r) {
             // The entry is named through turretKinds[2] and the change made through
             // "turret_fire": both are the same row, and paths[1] is its second path.
             r.turret("turret_fire").paths[1].level.price = 555;
             r.turret("turret_fire").paths[1].level.shot.damage = 9;
         },
         "Level IV (upgrade: 555 crystals): Damage 9, every 0.3 s, reach 3 tiles"},
        {"a slow at level III", "turret_ice",
         [](ChangedRules& r) { r.turret("turret_ice").upgrades[1].shot.slowFactor = 5; },
         "Level III (upgrade: 150 crystals): Slows x5, every 0.3 s, reach 4 tiles"},
        {"the mine's delivery", "mine", [](ChangedRules& r) { r.rules.mine.delivery = 35; },
         "Mines 35 crystals every 5 seconds."},
        {"the mine's health", "mine", [](ChangedRules& r) { r.rules.mine.health = 1; }, "Health 1"},
        {"a foe's health and pause", "crab",
         [](ChangedRules& r) {
             r.foe("crab").baseHealth = 11;
             r.foe("crab").pause = 0.75;
         },
         "Health 11, a step every 0.75 s"},
        {"an armour", "crab", [](ChangedRules& r) { r.foe("crab").armour = 2; },
         "Its armour takes 2 points off every blow."},
        {"no armour", "crab", [](ChangedRules& r) { r.foe("crab").armour = 0; },
         "Its armour takes 1 point off every blow.", false},
        {"the altar's hearts", "tortoise", [](ChangedRules& r) { r.foe("tortoise").altarHearts = 3; },
         "A blow of it on the altar costs 3 hearts."},
        {"a slow that holds", "gecko", [](ChangedRules& r) { r.foe("gecko").slowable = true; },
         "No slow or freeze holds on it.", false},
        {"a foe that walks", "gull", [](ChangedRules& r) { r.foe("gull").flies = false; }, "It flies over water.",
         false},
        {"what a foe leaves", "jelly",
         [](ChangedRules& r) {
             r.foe("jelly").split.count = 4;
             r.foe("jelly").split.health = 6;
         },
         "When it dies it leaves 4 x Slime of 6 health."},
        {"a foe's element", "gecko", [](ChangedRules& r) { r.foe("gecko").element = waterElement; }, "Element: Water"},
        {"the islands sending it", "crab", [](ChangedRules& r) { r.rules.islands = r.rules.islands.first(2); },
         "It comes on the expedition's islands %1.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh rules for each case, so that one case's change can't help or spoil the next.
        ChangedRules changed;
        c.change(changed);
        // The lines are taken under the standard rules too. Without them, a case whose number
        // happened to equal the standard one would pass with no change followed.
        const std::vector<std::string> before = linesOf(standardRuleset(), c.entry);
        const std::vector<std::string> after = linesOf(changed.rules, c.entry);
        if (c.shown) {
            EXPECT_FALSE(holds(before, c.line)) << c.line;
            EXPECT_TRUE(holds(after, c.line)) << c.line;
        } else if (c.line.find("%1") != std::string::npos) {
            // The island numbers belong to the ruleset, so the line is compared up to its %1,
            // closing space included. Cut to the first two islands, the rules have no script that
            // sends the crab, and the line is to go altogether instead of standing with an empty
            // list.
            const std::string start = c.line.substr(0, c.line.find("%1"));
            const auto starting = [&](const std::vector<std::string>& lines) {
                return std::any_of(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.rfind(start, 0) == 0; });
            };
            EXPECT_TRUE(starting(before));
            EXPECT_FALSE(starting(after));
        } else {
            // The line has to be there beforehand, or a misspelt one would count as taken away.
            EXPECT_TRUE(holds(before, c.line)) << c.line;
            EXPECT_FALSE(holds(after, c.line)) << c.line;
        }
    }
}

// A foe says where it comes: in Classic if Classic's rows have it, and on the
// islands whose scripts send it, by their numbers; a wider ruleset's
// eleventh island counts.
TEST(AlmanacTest, AFoeSaysWhereItComes) {
    const std::vector<std::string> slime = linesOf(standardRuleset(), "slime");
    EXPECT_TRUE(holds(slime, "It comes in Classic."));
    const std::vector<std::string> tortoise = linesOf(standardRuleset(), "tortoise");
    EXPECT_FALSE(holds(tortoise, "It comes in Classic."));
    const WiderRules wider;
    const std::vector<std::string> crab = linesOf(standardRuleset(), "crab");
    const std::vector<std::string> widerCrab = linesOf(wider.rules, "crab");
    // The extra island lengthens the last line and adds none, so the counts agree and back() is
    // the islands' line in both.
    ASSERT_EQ(crab.size(), widerCrab.size());
    // The last character, the full stop, is cut from both before they are compared. A line ending
    // in "7." would thus have to become one ending in "7, 11.".
    EXPECT_EQ(widerCrab.back().substr(0, widerCrab.back().size() - 1),
              crab.back().substr(0, crab.back().size() - 1) + ", 11");
}

// On the screen: a wider ruleset's extra turret has its cell, and once met its
// panel with its picture and its row's numbers; a change of its row shows at once.
TEST(AlmanacTest, TheScreenShowsTheBattlesRulesAndFollowsAChangedRow) {
    ScopedWorkingDirectory folder;
    WiderRules wider;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    // The battle keeps a pointer to these rules. They are declared before the game and so are
    // destroyed after it.
    game.battle->rules = &wider.rules;
    game.gameState = Almanac;
    // Lays out the almanac's cells, so it comes after the rules and the state are set; earlier,
    // the extra turret would have no cell to count.
    game.hud->updateHudElements(Almanac);
    // The entries begin with the turret rows, so a row's index is also its entry's index. The
    // extra turret is the last row, and the mine comes after it.
    const int storm = static_cast<int>(wider.turrets.size()) - 1;
    // Cells take their ids from firstAlmanacEntry upward. Counting the ids from there counts the
    // cells of the shelves together, to be set against the flat list of entries.
    EXPECT_EQ(std::count_if(game.hud->hudElements.begin(), game.hud->hudElements.end(),
                            [](const Hud::hudElement& e) { return e.id >= hudId::firstAlmanacEntry; }),
              static_cast<long>(almanacEntries(wider.rules).size()));
    game.hud->almanac.focus = storm;
    game.metKinds.met.meet(WiderRules::storm);
    const auto stormSprites = [&](const DrawList& list) {
        return std::count_if(list.commands.begin(), list.commands.end(), [](const DrawCommand& command) {
            return command.kind == DrawCommand::Sprite && command.name == WiderRules::storm;
        });
    };
    const std::string numbers = "Level I: Damage 2, stuns 0.5 s, every 0.3 s, reach 3 tiles";
    const DrawList shown = almanacDrawList(*game.hud);
    // Its cell and the first of its panel's pictures.
    EXPECT_EQ(stormSprites(shown), 2);
    EXPECT_TRUE(drawsText(shown, "Price: 150 crystals"));
    EXPECT_TRUE(drawsText(shown, numbers));
    // The row is changed in place and the list simply drawn again, with no new layout between. The
    // new numbers can appear only if the drawing reads the row itself, and the old line must be
    // gone.
    wider.turrets.back().price = 175;
    wider.turrets.back().shot.damage = 4;
    const DrawList changed = almanacDrawList(*game.hud);
    EXPECT_TRUE(drawsText(changed, "Price: 175 crystals"));
    EXPECT_FALSE(drawsText(changed, numbers));
    EXPECT_TRUE(drawsText(changed, "Level I: Damage 4, stuns 0.5 s, every 0.3 s, reach 3 tiles"));
}

// A kind not met stands as its picture darkened to a silhouette, in its cell
// and on its panel (one picture only), which says "???" and how to meet it and
// no number; once met it shows in its own colours with its lines.
TEST(AlmanacTest, AKindNotMetStandsAsASilhouetteWithoutItsNumbers) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = Almanac;
    game.hud->updateHudElements(Almanac);
    const std::vector<AlmanacEntry> entries = almanacEntries(*game.battle->rules);
    // The ice turret's place in the entries. Its panel is the open one, so its picture is drawn
    // twice where the other kinds' are drawn once.
    const int ice = 1;
    game.hud->almanac.focus = ice;
    // Each entry's pictures as drawn, with whether they are dark.
    const auto tintsOf = [&](const DrawList& list, const std::string& picture) {
        // One value for each time the picture is drawn, so the length tells how often and the
        // values tell how. {true, true} is a dark cell and a dark panel, {true} a dark cell alone,
        // and an empty vector a picture not drawn. White is the tint that leaves a picture's
        // colours as they are.
        std::vector<bool> dark;
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawCommand::Sprite && command.name == picture)
                dark.push_back(command.tint != sf::Color::White);
        return dark;
    };
    const DrawList unmet = almanacDrawList(*game.hud);
    for (const AlmanacEntry& entry : entries) {
        const std::vector<bool> expected =
            entry.name == "turret_ice" ? std::vector<bool>{true, true} : std::vector<bool>{true};
        EXPECT_EQ(tintsOf(unmet, entry.pictures.front()), expected) << entry.name;
    }
    EXPECT_TRUE(tintsOf(unmet, "turret_ice_2").empty()) << "a silhouette shows the first picture only";
    EXPECT_TRUE(drawsText(unmet, "???"));
    EXPECT_TRUE(drawsText(unmet, "Not met yet: build one in a battle to read it here."));
    // Looks for parts of the texts, unlike drawsText, so that a name or a price inside a longer
    // line is caught too.
    for (const DrawCommand* text : textsOf(unmet)) {
        EXPECT_EQ(text->name.find("ICE TURRET"), std::string::npos);
        EXPECT_EQ(text->name.find("Price"), std::string::npos);
    }

    game.metKinds.met.meet("turret_ice");
    const DrawList met = almanacDrawList(*game.hud);
    // Cell and panel both turn to full colours, and the panel now adds the later levels' pictures,
    // once each. The fire turret stays dark: meeting one kind leaves the others as they were.
    EXPECT_EQ(tintsOf(met, "turret_ice"), (std::vector<bool>{false, false}));
    EXPECT_EQ(tintsOf(met, "turret_ice_3"), std::vector<bool>{false});
    EXPECT_EQ(tintsOf(met, "turret_fire"), std::vector<bool>{true});
    EXPECT_TRUE(drawsText(met, "ICE TURRET"));
    EXPECT_TRUE(drawsText(met, "Price: 100 crystals"));
    EXPECT_FALSE(drawsText(met, "???"));

    // The last entry is a foe, which is met by its coming and not by building, so its note has
    // other words.
    game.hud->almanac.focus = static_cast<int>(entries.size()) - 1;
    EXPECT_TRUE(
        drawsText(almanacDrawList(*game.hud), "Not met yet: it shows here once it has come to one of your battles."));
}

namespace {

// The plain island of a game in a folder of its own, which keeps almanac.cfg.
class AlmanacMeetingTest : public OpenIsland {
protected:
    // Puts the game on the battle's screen, without which a step meets nothing, as the gull shows
    // below.
    AlmanacMeetingTest() {
        game.metKindsKept = true;
        game.gameState = InGame;
        game.pointerOverride = sf::Vector2i(5, 5);
    }
    // A member of the derived class, so it is made after the base's game and undone before it. The
    // almanac's file is written during step(), when the folder is already in force.
    ScopedWorkingDirectory folder;
};

}  // namespace

// A kind is met once one of it stands on the island of the player's battle: a
// foe come ashore, a turret or a mine built. The new ones are kept in
// almanac.cfg at once; a kind met before is not written again.
TEST_F(AlmanacMeetingTest, WhatStandsOnThePlayersIslandIsMetAndKept) {
    addMonster(3, 3, "crab", 8);
    addTurret(5, 5, "turret_fire");
    // The mine goes down under its type, "mine", whereas a turret goes down under its sprite name.
    addBuilding(7, 7, mineKind.type, mineKind.spriteName, mineKind.health);
    game.step(1.0 / 60);
    // The names are kept in a sorted set, so they and the file's lines come out in alphabetical
    // order whatever order the pieces were placed in.
    EXPECT_EQ(game.metKinds.met.names, (std::set<std::string, std::less<>>{"crab", "mine", "turret_fire"}));
    EXPECT_EQ(readFile("almanac.cfg"), "shorewatch-almanac 1\nmet crab\nmet mine\nmet turret_fire\n");
    EXPECT_EQ(game.metKindsProblem, WriteProblem::None);

    // Outside the battle's screen nothing is met, whatever stands on the island.
    addMonster(9, 9, "gull", 5);
    game.gameState = MainMenu;
    game.step(1.0 / 60);
    EXPECT_FALSE(game.metKinds.met.met("gull"));
    // The same gull is met on coming back, without being placed again: a step looks at what stands
    // on the island, not at the moment of arrival. The file then has it between crab and mine, so
    // the new name is set in order and not added at the end.
    game.gameState = InGame;
    game.step(1.0 / 60);
    EXPECT_TRUE(game.metKinds.met.met("gull"));
    EXPECT_EQ(readFile("almanac.cfg"), "shorewatch-almanac 1\nmet crab\nmet gull\nmet mine\nmet turret_fire\n");
}

// A turret on a level-IV path meets its path as well as its kind.
TEST_F(AlmanacMeetingTest, ATurretOnAPathMeetsItsPath) {
    Entity* turret = addTurret(5, 5, "turret_fire");
    // A path is taken at the top ordinary level and counted from 1, so path 2 is paths[1]. Its
    // sibling paths[0] has to stay unmet.
    turret->level = topTurretLevel;
    turret->path = 2;
    game.step(1.0 / 60);
    EXPECT_TRUE(game.metKinds.met.met("turret_fire"));
    EXPECT_TRUE(game.metKinds.met.met(turretKinds[2].paths[1].name));
    EXPECT_FALSE(game.metKinds.met.met(turretKinds[2].paths[0].name));
}

// A write that fails is said on the almanac, once: leaving it drops the note.
TEST_F(AlmanacMeetingTest, AFailedWriteIsSaidOnTheAlmanacOnce) {
    // The folder in this path does not exist, so the file can't be opened for writing. The kind
    // still counts as met in memory; the failure is kept apart in metKindsProblem.
    game.metKinds.path = "no-such-folder/almanac.cfg";
    addMonster(3, 3, "gecko", 3);
    game.step(1.0 / 60);
    EXPECT_TRUE(game.metKinds.met.met("gecko"));
    EXPECT_NE(game.metKindsProblem, WriteProblem::None);
    game.apply({Command::Kind::Pause});
    openAlmanac(game);
    // Draws anew on each call, so it sees the state of that moment. Just the start of the note is
    // compared, since the reason that follows depends on the failure.
    const auto noted = [&] {
        const DrawList list = almanacDrawList(*game.hud);
        return std::any_of(list.commands.begin(), list.commands.end(), [](const DrawCommand& command) {
            return command.kind == DrawCommand::Text &&
                   command.name.rfind("almanac.cfg could not be written: ", 0) == 0;
        });
    };
    EXPECT_TRUE(noted());
    leaveAlmanac(game);
    openAlmanac(game);
    EXPECT_FALSE(noted());
}

namespace {

// The English words of what the almanac writes, as a line of its panel or
// part of one: each has its translation in every catalogue.
const char* const almanacMessages[] = {
    "Almanac",
    "ALMANAC",
    "Turrets",
    "Foes",
    "Level %1: %2",
    "Level %1 (upgrade: %2): %3",
    "Upgrades are bought on the expedition's islands from the second on.",
    "health %1",
    "a step every %1 s",
    "Element: the one of its colour",
    "No slow or freeze holds on it.",
    "It flies over water.",
    "When it dies it leaves %1 x %2 of %3 health.",
    "It comes in Classic.",
    "It comes on the expedition's islands %1.",
    "Not met yet: build one in a battle to read it here.",
    "Not met yet: it shows here once it has come to one of your battles.",
    "almanac.cfg could not be read (%1): kept as %2",
    "almanac.cfg could not be written: %1.",
};
// Singular first, then plural, in the order text() takes them. A missing translation would give
// back the first for a count of 1 and the second for 2 or 5, which is what the test compares with.
const std::pair<const char*, const char*> almanacCounts[] = {
    {"Its armour takes %1 point off every blow.", "Its armour takes %1 points off every blow."},
    {"A blow of it on the altar costs %1 heart.", "A blow of it on the altar costs %1 hearts."},
};

}  // namespace

TEST(AlmanacTest, EveryLineHasItsTranslationInEveryCatalogue) {
    for (const std::string_view code : languages) {
        // English is the language of the messages themselves, so there they are bound to be equal.
        if (code == "en") continue;
        SCOPED_TRACE(std::string(code));
        AssetManager texts{AssetManager::NoFiles{}};
        // useLanguage returns the language it settled on. The test stops if that is another one,
        // as the comparisons would then speak of the wrong catalogue.
        ASSERT_EQ(texts.useLanguage(std::string(code)), code);
        for (const char* message : almanacMessages) EXPECT_NE(texts.text(message), message);
        // Some languages, Polish among them, have separate plural forms for 1, 2 and 5, so these
        // counts reach forms that 1 and 2 alone would miss.
        for (const auto& [one, other] : almanacCounts)
            for (int count : {1, 2, 5}) EXPECT_NE(texts.text(one, other, count), count == 1 ? one : other) << count;
        // What each kind is for, from its row.
        for (const AlmanacEntry& entry : almanacEntries(standardRuleset())) {
            // Both lists are made from the same entry and must be equally long before index 1 is
            // read. That line alone is compared, since a line of figures or a name may rightly be
            // the same in two languages.
            const std::vector<std::string> english = almanacLines(englishTexts(), standardRuleset(), entry, true);
            const std::vector<std::string> shown = almanacLines(texts, standardRuleset(), entry, true);
            ASSERT_EQ(shown.size(), english.size()) << entry.name;
            EXPECT_NE(shown[1], english[1]) << entry.name;
        }
    }
}

// On a laptop's window, a Steam Deck's and at 1920 x 1080, in every language,
// every page of the almanac (each kind met and not met) stands whole in its
// panel: every word of its lines drawn, broken into lines that fit the panel's
// width and end above "Back", and no text under 9 pixels of capital height.
TEST(AlmanacTest, EveryPageFitsItsPanelAndReadsInEveryLanguage) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = Almanac;
    const std::vector<AlmanacEntry> entries = almanacEntries(*game.battle->rules);
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2i size : {sf::Vector2i(1280, 800), sf::Vector2i(1366, 768), sf::Vector2i(1920, 1080)}) {
            game.layOut(size.x, size.y, fittingScale(size.x, size.y));
            // Built after layOut, because it takes over the grid and the scale set there. The
            // shelves' cell counts are filled in before the panel is asked for.
            AlmanacLayout layout{game.hud->grid, size.x, size.y, game.projection.scale, {}};
            for (const AlmanacShelf& shelf : almanacShelves(*game.battle->rules))
                layout.shelfCells.push_back(static_cast<int>(shelf.entries.size()));
            const sf::FloatRect panel = layout.panel();
            for (const bool met : {false, true}) {
                // Forgets what the pass before had met, so the unmet pages are unmet in every
                // language and size. In the met pass the kinds are added one by one, the page's
                // own just before it is drawn.
                game.metKinds.met = MetKinds{};
                for (std::size_t k = 0; k < entries.size(); ++k) {
                    SCOPED_TRACE(testing::Message() << language << ", " << size.x << " x " << size.y << ", "
                                                    << entries[k].name << (met ? ", met" : ", not met"));
                    if (met) game.metKinds.met.meet(entries[k].name);
                    game.hud->almanac.focus = static_cast<int>(k);
                    const DrawList list = almanacDrawList(*game.hud);
                    std::string panelWords;
                    for (const DrawCommand* text : textsOf(list)) {
                        // The height of an H stands for the capital height. It is measured in the
                        // font and size of the command itself, so a language that uses another
                        // font is held to the same 9 pixels.
                        const float capital = game.assetManager.getFont(text->font)
                                                  .getGlyph('H', static_cast<unsigned>(text->size), false)
                                                  .bounds.height;
                        EXPECT_GE(capital, 9.f) << text->name;
                        // The text is placed as the command says and measured, which takes in
                        // centring and the real width of the glyphs.
                        const sf::FloatRect bounds =
                            placedText(game.assetManager, static_cast<int>(text->x), static_cast<int>(text->y),
                                       text->name, text->size, text->color, text->centred, text->font)
                                .getGlobalBounds();
                        EXPECT_GE(bounds.left, 0.f) << text->name;
                        EXPECT_LE(bounds.left + bounds.width, static_cast<float>(size.x)) << text->name;
                        // The panel's lines are told from the other texts by their left edge. The
                        // rest, such as the cells' texts, have to stay within the window's width
                        // and no more.
                        if (text->x != layout.linesLeft()) continue;
                        EXPECT_LE(bounds.left + bounds.width, panel.left + panel.width) << text->name;
                        EXPECT_LE(bounds.top + bounds.height, static_cast<float>(layout.backTop())) << text->name;
                        // Broken lines are joined again with single spaces, so "Damage 2," and
                        // "every 0.3 s" on two rows read as one line once more. The same joining
                        // of the unbroken lines below must give an equal string, which shows a
                        // word dropped, doubled or out of order.
                        panelWords += (panelWords.empty() ? "" : " ") + text->name;
                    }
                    std::string lineWords;
                    for (const std::string& line :
                         almanacLines(game.assetManager, *game.battle->rules, entries[k], met))
                        lineWords += (lineWords.empty() ? "" : " ") + line;
                    EXPECT_EQ(panelWords, lineWords);
                }
            }
        }
    }
}
