#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/Hints.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "render/AssetManager.h"
#include "save/Progress.h"
#include "render/DrawListChecks.h"
#include "sim/Expedition.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/Entity.h"
#include "world/World.h"

#include "support/WindowShot.h"

namespace {

const std::vector<Wave>& firstIslandWaves() { return expeditionIslands()[0].waves; }

bool hasText(const DrawList& list, const std::string& text) {
    const std::vector<DrawCommand> lines = texts(list);
    return std::any_of(lines.begin(), lines.end(), [&](const DrawCommand& line) { return line.name == text; });
}

bool hasElement(const Hud& hud, int id) {
    return std::any_of(hud.hudElements.begin(), hud.hudElements.end(),
                       [id](const Hud::hudElement& element) { return element.id == id; });
}

sf::FloatRect elementArea(const Hud& hud, int id) {
    for (const Hud::hudElement& element : hud.hudElements)
        if (element.id == id) return element.rect;
    ADD_FAILURE() << "no element " << id;
    return {};
}

sf::Event leftClick() {
    sf::Event click{};
    click.type = sf::Event::MouseButtonPressed;
    click.mouseButton.button = sf::Mouse::Left;
    return click;
}

// The first island of the expedition in a 1920 x 1080 window, the battle
// begun, the pointer off every element; the progress stays in memory.
class ExpeditionHudTest : public ::testing::Test {
protected:
    ExpeditionHudTest() {
        game.pointerOverride = sf::Vector2i(5, 1000);
        game.battle->setUpExpeditionIsland(0, 42);
        game.gameState = InGame;
        game.battle->time = 0;
        game.layOutHud();
    }

    // Where the script stands, as the battle would have brought it there.
    void standAt(int wave, int toCome, double waveTimer, long double time) {
        game.battle->expedition.wave = wave;
        game.battle->expedition.toCome = toCome;
        game.battle->expedition.waveTimer = waveTimer;
        game.battle->time = time;
    }

    // A frame in which no time passes: the HUD follows the battle as it stands.
    void frame() { game.step(0); }

    void pointAt(const sf::FloatRect& area) {
        game.pointerOverride = sf::Vector2i(static_cast<int>(area.left + area.width / 2),
                                            static_cast<int>(area.top + area.height / 2));
        frame();
    }

    DrawList hudList() { return gameHudDrawList(*game.hud); }

    Game game{1920, 1080, 2.0f, false};
};

}  // namespace

// The panel names the wave called of all, the time to the next and its monsters.
TEST_F(ExpeditionHudTest, TheWavePanelTellsWhereTheScriptStands) {
    const std::vector<Wave>& waves = firstIslandWaves();
    const std::string total = std::to_string(waves.size());
    const auto in = [](double seconds) { return "in " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s"; };
    struct Case {
        const char* what;
        int wave, toCome;
        double waveTimer;
        long double time;
        std::string title;
        std::optional<std::string> time_;  // none: "Last wave" instead
        std::vector<std::string> icons;
        std::vector<std::string> counts;
    };
    // The first island sends one kind and colour a wave: its icon and count are the next wave's.
    const auto icon = [&](int wave) {
        return "icon_" + std::string(waves[wave].groups[0].monster) + "_" + waves[wave].groups[0].colour;
    };
    const auto count = [&](int wave) { return "x" + std::to_string(waves[wave].groups[0].count); };
    for (int wave : {0, 1, 3}) ASSERT_EQ(waves[wave].groups.size(), 1u);
    const double interval = waves[0].groups[0].interval;
    const Case cases[] = {
        {"before the first wave", 0, 0, waves[0].pause, 0, "Wave 0/" + total, in(quietStartSeconds + waves[0].pause),
         {icon(0)}, {count(0)}},
        {"the first wave coming", 1, 4, 1.5, 30, "Wave 1/" + total, in(1.5 + 3 * interval + waves[1].pause),
         {icon(1)}, {count(1)}},
        {"the third wave come", 3, 0, 9.2, 90, "Wave 3/" + total, in(9.2), {icon(3)}, {count(3)}},
        {"the last wave called", static_cast<int>(waves.size()), 10, 1, 200, "Wave " + total + "/" + total,
         std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(c.wave, c.toCome, c.waveTimer, c.time);
        const DrawList list = hudList();
        EXPECT_TRUE(hasText(list, c.title));
        EXPECT_EQ(hasText(list, lastWaveText), !c.time_.has_value());
        if (c.time_) {
            EXPECT_TRUE(hasText(list, *c.time_)) << *c.time_;
        }
        for (const std::string& icon : c.icons) EXPECT_EQ(named(list, icon).size(), 1u) << icon;
        for (const std::string& count : c.counts) EXPECT_TRUE(hasText(list, count)) << count;
        for (const char* kind : {"slime", "wasp"})
            for (const char* colour : monsterColours) {
                const std::string name = "icon_" + std::string(kind) + "_" + colour;
                if (std::find(c.icons.begin(), c.icons.end(), name) == c.icons.end()) {
                    EXPECT_TRUE(named(list, name).empty()) << name;
                }
            }
    }
}

TEST(NextWaveTimeTextTest, CountsUpToTheWholeSecond) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{25, "in 25 s"}, Case{24.01, "in 25 s"}, Case{0.2, "in 1 s"}, Case{0, "in 0 s"}})
        EXPECT_EQ(nextWaveTimeText(c.seconds), c.text) << c.seconds;
}

// The preview has room for every wave of every island.
TEST(WavePanelLayoutTest, EveryScriptedWaveFitsThePreview) {
    for (const ExpeditionIsland& island : expeditionIslands())
        for (const Wave& wave : island.waves)
            EXPECT_LE(monstersOfWave(wave).size(), static_cast<std::size_t>(WavePanelLayout::mostKinds)) << island.name;
}

// The button stands, and can be clicked, only while the next wave may be called.
TEST_F(ExpeditionHudTest, TheNextWaveButtonOnlyWhileTheNextWaveMayBeCalled) {
    struct Case {
        const char* what;
        int wave, toCome;
        double waveTimer;
        long double time;
        bool paused;
        bool shown;
    };
    const int last = static_cast<int>(firstIslandWaves().size());
    const Case cases[] = {
        {"the quiet start", 0, 0, 20, 2, false, false},
        {"the first wave's pause", 0, 0, 12, 10, false, true},
        {"a wave coming", 1, 3, 1, 30, false, false},
        {"between two waves", 2, 0, 8, 60, false, true},
        {"paused between two waves", 2, 0, 8, 60, true, false},
        {"the last wave called", last, 0, 0, 200, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standAt(c.wave, c.toCome, c.waveTimer, c.time);
        game.apply({c.paused ? Command::Kind::Pause : Command::Kind::Resume});
        frame();
        EXPECT_EQ(hasElement(*game.hud, hudId::nextWave), c.shown);
        EXPECT_EQ(hasText(hudList(), nextWaveLabel), c.shown);
    }
}

TEST_F(ExpeditionHudTest, AClickOnTheButtonCallsTheWaveAndShowsTheBonusRising) {
    standAt(2, 0, 8.5, 60);
    frame();
    game.startRecording();
    pointAt(elementArea(*game.hud, hudId::nextWave));
    ASSERT_EQ(game.selectedItem, hudId::nextWave);
    const int bonus = nextWaveBonus(8.5);
    const std::vector<DrawCommand> bonusTexts = [&] {
        std::vector<DrawCommand> found;
        for (const DrawCommand& text : texts(hudList()))
            if (text.name == "+" + std::to_string(bonus)) found.push_back(text);
        return found;
    }();
    ASSERT_EQ(bonusTexts.size(), 1u) << "the bonus shows while the pointer is on the button";
    EXPECT_EQ(bonusTexts[0].color, crystalColour);

    const int crystals = game.battle->crystals;
    game.handleEvent(leftClick());
    EXPECT_EQ(game.battle->crystals, crystals + bonus);
    ASSERT_EQ(game.recordingFrame.commands.size(), 1u);
    EXPECT_EQ(game.recordingFrame.commands[0].kind, Command::Kind::CallNextWave);
    frame();
    EXPECT_EQ(game.battle->expedition.wave, 3);
    EXPECT_FALSE(hasElement(*game.hud, hudId::nextWave)) << "the wave is coming";
    ASSERT_EQ(game.feedback.waveBonuses.size(), 1u);
    EXPECT_EQ(game.feedback.waveBonuses[0].crystals, bonus);
    EXPECT_TRUE(hasText(hudList(), "+" + std::to_string(bonus)));
    game.stopRecording();
}

// Nothing of the expedition shows in Classic: no panel, no button, no hint.
TEST_F(ExpeditionHudTest, NothingOfItInClassic) {
    standAt(2, 0, 8, 60);
    game.battle->mode = Mode::Classic;
    frame();
    const DrawList list = hudList();
    for (const DrawCommand& command : list.commands) {
        EXPECT_NE(command.name, "pixel");
        EXPECT_EQ(command.name.find("Wave"), std::string::npos) << command.name;
    }
    EXPECT_FALSE(game.hud->hints.shown.has_value());
    EXPECT_FALSE(hasElement(*game.hud, hudId::nextWave));
    EXPECT_FALSE(hasElement(*game.hud, hudId::hint));
}

// Which hint is due, for situations of the first island. Seen hints never come again.
TEST(DueHintTest, TheFirstUnseenHintWhoseMomentCame) {
    struct Case {
        const char* what;
        std::function<void(HintSituation&)> change;
        std::vector<Hint> seen;
        std::optional<Hint> due;
    };
    const auto built = [](HintSituation& s) { s.turrets = 1; };
    const Case cases[] = {
        {"the start", [](HintSituation&) {}, {}, Hint::Build},
        {"the start, build seen", [](HintSituation&) {}, {Hint::Build}, std::nullopt},
        {"a turret stands", built, {Hint::Build}, Hint::Reach},
        {"only a mine stands", [](HintSituation& s) { s.mines = 1; }, {Hint::Build}, std::nullopt},
        {"a turret, a free deposit and crystals for a mine", [](HintSituation& s) {
             s.turrets = 1;
             s.depositFree = s.mineAffordable = true;
         }, {Hint::Build, Hint::Reach}, Hint::Mine},
        {"no free deposit", [](HintSituation& s) {
             s.turrets = 1;
             s.mineAffordable = true;
         }, {Hint::Build, Hint::Reach}, std::nullopt},
        {"too few crystals for a mine", [](HintSituation& s) {
             s.turrets = 1;
             s.depositFree = true;
         }, {Hint::Build, Hint::Reach}, std::nullopt},
        {"the first wave coming", [](HintSituation& s) {
             s.turrets = 1;
             s.wavesCalled = 1;
         }, {Hint::Build, Hint::Reach}, std::nullopt},
        {"the first wave come", [](HintSituation& s) {
             s.turrets = 1;
             s.wavesCalled = s.wavesCome = 1;
         }, {Hint::Build, Hint::Reach}, Hint::Speed},
        {"a turret damaged", [](HintSituation& s) {
             s.turrets = 1;
             s.turretDamaged = true;
         }, {Hint::Build, Hint::Reach}, Hint::Sell},
        {"the second wave come", [](HintSituation& s) {
             s.turrets = 1;
             s.wavesCalled = s.wavesCome = 2;
         }, {Hint::Build, Hint::Reach, Hint::Speed}, Hint::Sell},
        {"the second wave come, nothing built", [](HintSituation& s) { s.wavesCalled = s.wavesCome = 2; },
         {Hint::Build, Hint::Speed}, std::nullopt},
        {"the next wave callable after the first", [](HintSituation& s) {
             s.turrets = 1;
             s.wavesCalled = s.wavesCome = 1;
             s.nextWaveCallable = true;
         }, {Hint::Build, Hint::Reach, Hint::Speed}, Hint::NextWave},
        {"the first wave callable early", [](HintSituation& s) {
             s.turrets = 1;
             s.nextWaveCallable = true;
         }, {Hint::Build, Hint::Reach}, std::nullopt},
    };
    for (const Case& c : cases) {
        HintSituation situation;
        situation.teaches = true;
        c.change(situation);
        Progress progress;
        for (Hint hint : c.seen) progress.sawHint(hint);
        EXPECT_EQ(dueHint(situation, progress), c.due) << c.what;
        // Off the first island, or seen, nothing is due.
        situation.teaches = false;
        EXPECT_EQ(dueHint(situation, progress), std::nullopt) << c.what;
        if (c.due) {
            situation.teaches = true;
            progress.sawHint(*c.due);
            EXPECT_NE(dueHint(situation, progress), c.due) << c.what;
        }
    }
}

// Doing what a hint says puts it away; anything else leaves it.
TEST(HintFollowedTest, DoingWhatItSays) {
    struct Case {
        Hint hint;
        std::function<void(HintSituation&)> doIt;
        std::function<void(HintSituation&)> somethingElse;
    };
    const Case cases[] = {
        {Hint::Build, [](HintSituation& s) { s.turrets = 1; }, [](HintSituation& s) { s.speed = 2; }},
        {Hint::Reach, [](HintSituation& s) { s.turretHovered = true; }, [](HintSituation& s) { s.mines = 1; }},
        {Hint::Mine, [](HintSituation& s) { s.mines = 1; }, [](HintSituation& s) { s.turrets = 2; }},
        {Hint::Speed, [](HintSituation& s) { s.speed = 3; }, [](HintSituation& s) { s.wavesCalled = 2; }},
        {Hint::Sell, [](HintSituation& s) { s.sellBarOpen = true; }, [](HintSituation& s) { s.turretHovered = true; }},
        {Hint::NextWave, [](HintSituation& s) { s.wavesCalled = 2; }, [](HintSituation& s) { s.sellBarOpen = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hintText(c.hint));
        HintSituation then;
        then.teaches = true;
        then.turrets = 1;
        then.wavesCalled = then.wavesCome = 1;
        if (c.hint == Hint::Build) then.turrets = 0;
        if (c.hint == Hint::Mine) then.mines = 0;
        HintSituation done = then;
        c.doIt(done);
        HintSituation other = then;
        c.somethingElse(other);
        EXPECT_TRUE(hintFollowed(c.hint, done, then));
        EXPECT_FALSE(hintFollowed(c.hint, then, then));
        EXPECT_FALSE(hintFollowed(c.hint, other, then));
    }
}

// Frame by frame: a due hint shows and counts as seen at once, stays while the
// player does something else, goes once followed; one followed as it comes never shows.
TEST(HintsTest, AHintStaysUntilFollowedAndOneAlreadyFollowedNeverShows) {
    Progress progress;
    Hints hints;
    HintSituation start;
    start.teaches = true;
    Hints::Change change = hints.update(start, progress);
    EXPECT_EQ(hints.shown, Hint::Build);
    EXPECT_TRUE(change.shown && change.seen);
    EXPECT_TRUE(progress.hintSeen(Hint::Build));

    HintSituation later = start;
    later.speed = 2;
    change = hints.update(later, progress);
    EXPECT_EQ(hints.shown, Hint::Build) << "not what it says";
    EXPECT_FALSE(change.shown || change.seen);

    // Built a turret with the pointer on it: the build hint goes, and the
    // reach hint, followed as it comes, is seen without showing.
    later.turrets = 1;
    later.turretHovered = true;
    change = hints.update(later, progress);
    EXPECT_FALSE(hints.shown.has_value());
    EXPECT_TRUE(change.shown && change.seen);
    EXPECT_TRUE(progress.hintSeen(Hint::Reach));

    // Off the first island nothing shows, and a hint on the screen goes.
    hints.shown = Hint::Sell;
    HintSituation elsewhere;
    change = hints.update(elsewhere, progress);
    EXPECT_FALSE(hints.shown.has_value());
    EXPECT_TRUE(change.shown);
    EXPECT_FALSE(change.seen);
}

// In the battle: the build hint shows at the start, once; a click on it puts it
// away without touching the battle, and building puts the next one's moment in reach.
TEST_F(ExpeditionHudTest, AHintShowsOnceAndGoesOnAClickWithoutACommand) {
    frame();
    ASSERT_EQ(game.hud->hints.shown, Hint::Build);
    EXPECT_TRUE(game.progress.progress.hintSeen(Hint::Build));
    EXPECT_TRUE(hasText(hudList(), hintText(Hint::Build)));
    game.startRecording();
    pointAt(elementArea(*game.hud, hudId::hint));
    ASSERT_EQ(game.selectedItem, hudId::hint);
    game.handleEvent(leftClick());
    EXPECT_TRUE(game.recordingFrame.commands.empty()) << "a hint is no command";
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(-1, -1)) << "the click selected no tile";
    frame();
    EXPECT_FALSE(game.hud->hints.shown.has_value()) << "seen, it does not come again";
    EXPECT_FALSE(hasElement(*game.hud, hudId::hint));
    EXPECT_FALSE(hasText(hudList(), hintText(Hint::Build)));
    game.stopRecording();
}

// Each hint's line as the HUD shows it: the keys' and the mouse's words, or
// the pad's with the name of the button that does it, in the language shown.
TEST(HintShownTest, TheKeysOrThePadsWordsInTheLanguageShown) {
    struct Case {
        Hint hint;
        const char* language;
        bool pad;
        const char* line;
    };
    const Case cases[] = {
        {Hint::Build, "en", false, "Right-click a free tile to build"},
        {Hint::Build, "en", true, "Press A on a free tile to build"},
        {Hint::Reach, "en", true, "A turret shoots within its circle: move the cursor onto it"},
        {Hint::Mine, "en", true, "A mine on a crystal deposit earns crystals"},
        {Hint::Speed, "en", false, "The speed button (or F) plays x1, x2 or x3"},
        {Hint::Speed, "en", true, "Press Y to play x1, x2 or x3"},
        {Hint::Sell, "en", true, "Press X on your turret to sell it"},
        {Hint::NextWave, "en", true, "RB calls the next wave early for crystals"},
        {Hint::Build, "de", false, "Rechtsklick auf ein freies Feld zum Bauen"},
        {Hint::Build, "de", true, "A auf einem freien Feld zum Bauen"},
        {Hint::Speed, "ru", true, "Y: x1, x2 или x3"},
        {Hint::NextWave, "ru", false, "След. волна (или N) зовёт её раньше за кристаллы"},
    };
    AssetManager assets;
    const Controls controls = defaultControls();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.line);
        assets.useLanguage(c.language);
        EXPECT_EQ(hintShown(assets, controls, c.pad, c.hint), c.line);
    }
    // A button the player rebound names the new one; the cross's sides in words of the language.
    Controls rebound = defaultControls();
    rebound.pad[actionIndex(Action::Speed)] = PadButton::Left;
    assets.useLanguage("en");
    EXPECT_EQ(hintShown(assets, rebound, true, Hint::Speed), "Press Left to play x1, x2 or x3");
    assets.useLanguage("ru");
    EXPECT_EQ(hintShown(assets, rebound, true, Hint::Speed), "Влево: x1, x2 или x3");
    rebound.pad[actionIndex(Action::Speed)] = std::nullopt;
    assets.useLanguage("en");
    EXPECT_EQ(hintShown(assets, rebound, true, Hint::Speed), "Press - to play x1, x2 or x3");
}

// The hint on the screen names the pad's buttons from the pad's first button
// on, and the keys again once a key is pressed or the mouse moves; its box
// (and the click area on it) takes the width of the words shown.
TEST_F(ExpeditionHudTest, TheHintFollowsThePadOrTheKeysUsedLast) {
    game.battle->time = 2.4;
    frame();
    ASSERT_EQ(game.hud->hints.shown, Hint::Build);
    const std::string keys = "Right-click a free tile to build";
    const std::string pad = "Press A on a free tile to build";
    EXPECT_TRUE(hasText(hudList(), keys));
    const sf::FloatRect keysArea = elementArea(*game.hud, hudId::hint);
    EXPECT_EQ(keysArea, game.hud->hintBox(Hint::Build));

    const auto padUsed = [&] {
        game.pressPadButton(PadButton::Up);
        ASSERT_TRUE(game.padUsedLast);
        frame();
        EXPECT_TRUE(hasText(hudList(), pad));
        EXPECT_FALSE(hasText(hudList(), keys));
        const sf::FloatRect padArea = elementArea(*game.hud, hudId::hint);
        EXPECT_EQ(padArea, game.hud->hintBox(Hint::Build));
        EXPECT_NE(padArea.width, keysArea.width);
    };
    struct After {
        const char* what;
        sf::Event::EventType type;
    };
    for (const After& after : {After{"a key", sf::Event::KeyPressed}, After{"the mouse", sf::Event::MouseMoved}}) {
        SCOPED_TRACE(after.what);
        padUsed();
        sf::Event event{};
        event.type = after.type;
        if (after.type == sf::Event::KeyPressed) event.key.code = sf::Keyboard::Up;
        game.handleEvent(event);
        frame();
        ASSERT_EQ(game.hud->hints.shown, Hint::Build);
        EXPECT_TRUE(hasText(hudList(), keys));
        EXPECT_FALSE(hasText(hudList(), pad));
        EXPECT_EQ(elementArea(*game.hud, hudId::hint), keysArea);
    }
}

// Each hint in turn, shown in the battle and put away by doing what it says.
TEST_F(ExpeditionHudTest, EachHintGoesWhenThePlayerDoesWhatItSays) {
    World& world = *game.battle->world;
    const auto freeTile = [&](bool deposit) {
        for (int x = 1; x < World::size - 1; ++x)
            for (int y = 1; y < World::size - 1; ++y)
                if (world.getEntity(x, y) == nullptr && (world.map[x][y] == CrystalDeposit) == deposit &&
                    world.map[x][y] != Water)
                    return sf::Vector2i(x, y);
        ADD_FAILURE() << "no free tile";
        return sf::Vector2i(1, 1);
    };
    const sf::Vector2i turret = freeTile(false);
    const auto expectShownThenGone = [&](Hint hint, const std::function<void()>& doIt) {
        SCOPED_TRACE(hintText(hint));
        frame();
        ASSERT_EQ(game.hud->hints.shown, hint);
        EXPECT_TRUE(hasElement(*game.hud, hudId::hint));
        doIt();
        frame();
        EXPECT_NE(game.hud->hints.shown, hint);
        EXPECT_TRUE(game.progress.progress.hintSeen(hint));
    };
    expectShownThenGone(Hint::Build, [&] {
        game.apply({Command::Kind::OpenBar, turret});
        game.apply(Command::build("turret", turret));
        ASSERT_NE(world.getEntity(turret.x, turret.y), nullptr);
    });
    // The pointer on the turret: the frame finds the tile under it.
    const sf::Vector2f corner = game.projection.tileCorner(turret.x, turret.y);
    const sf::Vector2i onTurret(static_cast<int>(corner.x + 16 * game.projection.scale),
                                static_cast<int>(corner.y + 8 * game.projection.scale));
    ASSERT_EQ(game.projection.toTile(onTurret), turret);
    expectShownThenGone(Hint::Reach, [&] { game.pointerOverride = onTurret; });
    game.pointerOverride = sf::Vector2i(5, 1000);
    expectShownThenGone(Hint::Mine, [&] {
        const sf::Vector2i deposit = freeTile(true);
        game.apply({Command::Kind::OpenBar, deposit});
        game.apply(Command::build("mine", deposit));
    });
    standAt(1, 0, 12, 40);
    expectShownThenGone(Hint::Speed, [&] { game.apply({Command::Kind::CycleSpeed}); });
    expectShownThenGone(Hint::NextWave, [&] { game.apply({Command::Kind::CallNextWave}); });
    world.getEntity(turret.x, turret.y)->health = turretHealth - 2;
    expectShownThenGone(Hint::Sell, [&] { game.apply({Command::Kind::OpenBar, turret}); });
    frame();
    EXPECT_FALSE(game.hud->hints.shown.has_value()) << "every hint seen";
}

TEST_F(ExpeditionHudTest, HintsOnlyOnTheFirstIsland) {
    game.battle->setUpExpeditionIsland(1, 42);
    frame();
    EXPECT_FALSE(game.hud->hints.shown.has_value());
    EXPECT_FALSE(game.progress.progress.hintSeen(Hint::Build));
}

// On every window size the game offers, at the scale it fits: the wave panel
// with its button and every hint lie on the window, clear of the countdown,
// the crystals, the speed button, the hearts, the information panel and each other.
TEST(ExpeditionHudFitTest, ThePanelAndTheHintsFitEveryWindow) {
    const sf::Vector2i sizes[] = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 800},  {1366, 768}, {1440, 900},
                                  {1600, 900},  {1680, 1050}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    // One window, laid out for each size in turn: the layout only reads the size and the fonts.
    Game game(800, 600, 1, false);
    for (const sf::Vector2i size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        game.layOut(size.x, size.y, fittingScale(size.x, size.y));
        const float s = game.projection.scale;
        const sf::FloatRect window(0, 0, static_cast<float>(size.x), static_cast<float>(size.y));
        const auto lies = [&](const sf::FloatRect& r) {
            return r.left >= 0 && r.top >= 0 && r.left + r.width <= window.width && r.top + r.height <= window.height;
        };
        const WavePanelLayout panel = game.hud->wavePanel();
        const sf::FloatRect box = panel.box(true);
        EXPECT_TRUE(lies(box));
        // The countdown's widest line, as Game::draw writes it.
        const sf::FloatRect countdown =
            game.drawText(size.x / 2, static_cast<int>(s * 9), countdownText(0), static_cast<int>(s * 16),
                          sf::Color::White, true, "pixelmix", false)
                .getGlobalBounds();
        const sf::FloatRect hearts(size.x - 8 * s - 22 * s - 26 * s * 4, heartsTop * s, 26 * s * 4 + 22 * s,
                                   heartsHeight * s);
        const sf::FloatRect infoPanel = InfoPanelLayout{InfoPanelLayout::scaleFor(s)}.reach(size.y);
        const sf::FloatRect speed = SpeedButtonLayout{s}.area();
        EXPECT_FALSE(box.intersects(countdown));
        EXPECT_FALSE(box.intersects(hearts));
        EXPECT_FALSE(box.intersects(speed));
        // The bonus right of the button stays in the box's column, clear of the countdown too.
        const sf::FloatRect button = panel.buttonArea();
        EXPECT_LE(button.left + button.width + 40 * s, countdown.left);
        for (const HintName& row : hintNames) {
            SCOPED_TRACE(row.name);
            const sf::FloatRect hint = game.hud->hintBox(row.hint);
            EXPECT_TRUE(lies(hint));
            EXPECT_FALSE(hint.intersects(infoPanel));
            EXPECT_FALSE(hint.intersects(box));
            EXPECT_FALSE(hint.intersects(hearts));
        }
    }
}

// Pictures for docs/: a battle of the first island between two waves, the
// pointer on "Next wave", and the island's first hint under the countdown;
// and, in German and Russian too (files ending in _de and _ru), the hint in the
// pad's words, a turret's panel, the keys' panel, and on the second island the
// upgrade bar with the upgrade's panel.
// Written only when SHOREWATCH_SCREENSHOTS names a folder.
TEST_F(ExpeditionHudTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    const auto save = [&](const std::string& file) {
        game.drawBackdrop();
        game.drawReach();
        game.drawEntities();
        game.drawHealthBars();
        game.drawParticles();
        game.hud->drawGameHud(20);
        if (game.battle->time < quietStartSeconds)
            game.drawText(game.windowWidth / 2, static_cast<int>(game.projection.scale * 9),
                          countdownText(game.battle->time, game.assetManager.text(countdownPattern)),
                          static_cast<int>(game.projection.scale * 16), sf::Color::White, true, "pixelmix", true);
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + file));
    };
    const auto placeTurrets = [&] {
        World& world = *game.battle->world;
        for (const sf::Vector2i t : {sf::Vector2i(8, 13), sf::Vector2i(13, 8), sf::Vector2i(8, 9), sf::Vector2i(14, 13)}) {
            if (world.map[t.x][t.y] == Water) world.map[t.x][t.y] = Plain;
            delete world.entities[t.x][t.y];
            world.entities[t.x][t.y] = nullptr;
            world.placeNewBuilding(t.x, t.y, "turret", t.x == 8 ? "turret_ice" : "turret", 7, 8, 10);
        }
    };
    for (const std::string language : {"en", "de", "ru"}) {
        const std::string suffix = language == "en" ? "" : "_" + language;
        game.useLanguage(language);
        game.progress.progress = Progress();
        game.padUsedLast = false;
        game.battle->setUpExpeditionIsland(0, 42);
        game.gameState = InGame;

        // The start: the countdown, the panel before the first wave and the first hint.
        game.battle->time = 2.4;
        frame();
        ASSERT_EQ(game.hud->hints.shown, Hint::Build);
        save("hint" + suffix + ".png");
        game.pressPadButton(PadButton::Up);
        frame();
        save("hint-pad" + suffix + ".png");
        game.handleEvent([] {
            sf::Event moved{};
            moved.type = sf::Event::MouseMoved;
            return moved;
        }());

        // Later: turrets and a mine standing, the third wave's last monsters ashore.
        game.progress.progress.sawHint(Hint::Build);
        game.hud->hints.dismiss();
        World& world = *game.battle->world;
        placeTurrets();
        const sf::Vector2i monsters[] = {{9, 16}, {16, 10}, {5, 9}};
        for (std::size_t i = 0; i < std::size(monsters); ++i) {
            const sf::Vector2i m = monsters[i];
            if (world.map[m.x][m.y] == Water) world.map[m.x][m.y] = Plain;
            delete world.entities[m.x][m.y];
            Enemy* monster = new Enemy();
            const bool wasp = i == 1;
            monster->createEntity(m.x, m.y, wasp ? "wasp" : "slime", wasp ? "wasp_red" : "slime_green", wasp ? 5 : 9,
                                  wasp ? 7 : 3, 6, &world);
            world.entities[m.x][m.y] = monster;
        }
        for (const HintName& row : hintNames) game.progress.progress.sawHint(row.hint);
        standAt(3, 0, 13.4, 95);
        frame();
        pointAt(elementArea(*game.hud, hudId::nextWave));
        save("expedition-battle" + suffix + ".png");
        if (language == "en") continue;

        // The pointer on a turret: its panel.
        game.selectedItem = hudId::none;
        game.hoveredTile = {8, 13};
        save("panel-turret" + suffix + ".png");
        // On the speed button: the keys' panel.
        game.selectedItem = hudId::gameSpeed;
        save("panel-keys" + suffix + ".png");

        // The second island: the upgrade bar open on a turret, the pointer on "Upgrade".
        game.battle->setUpExpeditionIsland(1, 42);
        game.gameState = InGame;
        placeTurrets();
        game.battle->crystals = 40;
        standAt(2, 0, 8, 60);
        frame();
        game.battle->selectedTile = {8, 13};
        game.battle->buildMenuOpen = true;
        game.layOutHud();
        game.selectedItem = hudId::upgradeButton;
        ASSERT_TRUE(game.hud->upgradeBarShown());
        save("upgrade-bar" + suffix + ".png");
    }
    game.useLanguage("en");
}
