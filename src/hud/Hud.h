#pragma once

#include <SFML/Graphics.hpp>
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "hud/AlmanacLayout.h"
#include "hud/ControlsPageLayout.h"
#include "hud/Hints.h"
#include "hud/HudLayout.h"
#include "hud/IslandEntry.h"
#include "hud/RecordsFocus.h"
#include "save/ScoreTable.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"

class Game;
struct RecordingUnderCheck;

// Everything the player can click, the actions behind it, and the drawing of
// every screen but the play field.
class Hud {
public:
    struct hudElement {
        sf::FloatRect rect;
        int id;  // never 0, which stands for "no element"
    };

    explicit Hud(Game* game);
    virtual ~Hud() = default;

    void addHudElement(sf::FloatRect rect, int id);
    // The id of the first element that holds the point; 0 when none does.
    int checkMouse(sf::Vector2f point) const;
    // Lays out the clickable elements of the given screen.
    void updateHudElements(int state);
    // Once a frame of the game: the first island's hints come and go, and the
    // expedition's elements that come and go with the battle (the "Next wave"
    // button, the hint) are laid out again when they do.
    void followBattle();
    // The hint's box on this window, measured around its line.
    sf::FloatRect hintBox(Hint hint) const;
    // The expedition's wave panel as laid out, its button as wide as its name shown.
    WavePanelLayout wavePanel() const;
    // Carries out the click on the element under the pointer.
    void executeMenuAction();
    // Once a frame, outside a battle: when the browser started for the
    // how-to-play page has failed since, a box says where the page is. True
    // when the box was shown (the frame's clock stood still behind it).
    bool tellWhereHowToPlayIsWhenUnopened();
    // A number key: the build bar's button `id`, as a click on it, while the bar is open.
    void pressBuildButton(int id);
    // The build bar's button `id`: the commands that buy its kind on the
    // selected tile (and for the mine, which closes the bar whatever it bought,
    // the bar's closing).
    void buyOption(int id);

    // The build bar of the selected tile: offered only on a free, dry island
    // tile picked with the right button. The pause covers it and its buttons.
    BuildBarLayout buildBar() const;
    // The sell bar of the selected tile: offered only on the player's own
    // turret or mine picked with the right button, at the build bar's place.
    BuildBarLayout sellBar() const;
    // Whether the sell bar shown is the upgrade bar: on the player's turret in
    // the expedition from its second island on, "Sell" and "Upgrade" side by side.
    bool upgradeBarShown() const;
    // Whether the upgrade bar shown offers the two level-IV paths instead of
    // "Upgrade": on a turret at level III on no path yet.
    bool pathBarShown() const;

    void drawMainMenu();
    void drawNewGameScreen();
    void drawCredits();
    void drawReport();
    // The report screen's "Back" as a click finds it.
    sf::FloatRect reportBackArea() const;
    void drawPauseOverlay();
    void drawGameHud(int unused);
    void drawScore();
    void drawRecords();
    // The options screen; over the paused battle drawPauseOverlay draws it instead of the pause lines.
    void drawOptions();
    // The expedition's map and the end of an island (hud/ExpeditionScreens.cpp, as the next three).
    void drawExpeditionMap();
    void drawExpeditionEnd();
    // "OK" in Expedition: the map through the wipe, the keyboard on the lit island.
    void openExpeditionMap();
    // The arrows and Enter on the map: they walk the open islands and play the
    // one they are on. True when the key was the map's.
    bool takeMapKey(const sf::Event& event);
    // Lays out the map's open islands, each one clickable.
    void addMapIslands();
    // O on the main menu and the pause screen; arrows, Enter and Escape on the
    // options. True when the key was the options' (hud/OptionsScreen.cpp).
    bool takeOptionsKey(const sf::Event& event);
    // F11 or Alt+Enter anywhere: full screen or back to a window (hud/OptionsScreen.h).
    bool takeFullScreenKey(const sf::Event& event);
    // Lays out the options' rows: each row's "> text <" as measured.
    void addOptionRows();
    // Lays out the almanac's cells and its "Back" (hud/Almanac.h, as the next one).
    void addAlmanacElements();
    // While the almanac shows, its keys and clicks; true when it took the event.
    bool takeAlmanacEvent(const sf::Event& event);
    // Once a frame: the kinds standing on the island of the player's battle are met.
    void meetKindsOnIsland();
    ControlsPageState controlsPageState;
    // R or the trophy on the main menu: the records through the wipe, the
    // keyboard on "Back" (hud/RecordsScreen.cpp, as the next two).
    void openRecords();
    // The arrows and Enter on the records screen; true when the key was the
    // records'. Escape leaves on its release, as on the other screens.
    bool takeRecordsKey(const sf::Event& event);
    // The battle report of a record's recording on its screen, back to the records afterwards;
    // a record without one, or a recording that cannot be read, is only told of, as for watching.
    void openRecordReport(const RecordsFocus& record);
    // Lays out the records' rows that have a recording, each one clickable, and "Back".
    void addRecordRows();
    // The arrows and Enter on the screens keyLinesOf walks (hud/KeyFocus.h):
    // Up and Down move the marked line, Left and Right change a new-game line's
    // value, Enter takes the line. True when the key was theirs.
    bool takeMenuKey(const sf::Event& event);
    // The line the keyboard marks, once a key was used on the screen; none otherwise.
    int keyFocusedItem() const;
    // Once a frame: on a screen met anew the keyboard's line is its first one.
    void followKeyScreen();
    // A new-game line's next (step 1) or previous (step -1) value: the difficulty, the element or the mode.
    void cycleNewGameLine(int id, int step);
    // "Retry" on the score screen: the difficulty and element of the game that
    // ended, for a new Classic game on a new island; set up by setUpRetriedGame
    // when the wipe covers the score screen (nothing when none was chosen).
    struct ClassicChoice {
        int difficulty = 0;
        int element = 0;
        // A shared game is retried on its own code; the daily island's as practice.
        std::optional<IslandCode> code;
        int day = 0;
    };
    std::optional<ClassicChoice> retryChosen;
    void setUpRetriedGame();
    // The new-game screen's island line (hud/IslandLine.cpp): "Island: Random",
    // "Island: <code>", or while it is written the letters so far and the one picked.
    std::string islandLineText() const;
    // Its keys while it is written (letters, Backspace, the arrows, Enter, Back),
    // and Ctrl+V on the screen at any time; true when the event was the island's.
    bool takeIslandKey(const sf::Event& event);
    // Ctrl+C on the score screen of a battle whose island has a code: the code goes to the clipboard.
    bool takeCodeCopyKey(const sf::Event& event);
    // A shared game of the code begins at once (the wipe opens on it): the daily
    // island's when `day` is its day (yyyymmdd), practice when today's attempt was made.
    void startSharedGame(const IslandCode& code, int day = 0, bool practice = false);

    // What the records screen knows of a record's recording.
    enum class RecordingState {
        None,                 // no file: a record from before battles were recorded
        Unchecked,            // not played again yet
        GivesItsScore,        // played again, it comes to its record's score
        DoesNotGiveItsScore,  // cut short, another score, or unreadable
    };
    RecordingState recordingState(int difficulty, const GameRecord& record) const;
    // Looks in the replays folder for the recordings of the records not seen
    // yet this session (hud/RecordingChecks.cpp, as the next one).
    void lookForRecordings();
    // Plays the records' recordings again, in the table's order, on a game
    // without a window: at most `frames` recorded frames a call, and no more
    // once recordingCheckBudget of the player's time is spent (one frame at
    // least), so that a long one takes a little of many frames instead of
    // freezing one, whatever its frames hold.
    void checkRecordings(std::size_t frames);
    // Recorded frames checked in a frame of the records screen. A frame of the
    // worst battle takes 26 microseconds, 67 at x3 (docs/performance.md), so
    // this is a few milliseconds at most; a 20-minute game is checked in
    // about 12 seconds at 60 frames a second.
    static constexpr std::size_t recordingCheckFrames = 100;
    // The most of a screen frame the checks take: a quarter of a frame at 60 a second.
    std::chrono::microseconds recordingCheckBudget{4000};

    Game* game;
    std::vector<hudElement> hudElements;
    // The first island's hint on the screen.
    Hints hints;
    // Whether the Classic game under way is the first a player starts (no
    // scores.cfg, no hint seen yet when it began): it shows the first
    // island's hints too. Set when a Classic game is set up; a loaded one never teaches.
    bool classicTeaches = false;
    // Whether the "Next wave" button was laid out as clickable, and the hint that
    // was, in its pad's or its keys' words (their boxes differ in width).
    bool nextWaveLaidOut = false;
    std::optional<Hint> hintLaidOut;
    bool hintLaidOutForPad = false;
    // Where the menus put their lines, and how large.
    MenuGrid grid;
    OptionsScreen options;
    AlmanacScreen almanac;
    // The records screen's record or "Back" the keyboard is on.
    RecordsFocus recordsFocus;
    // The records screen's note on a recording that could not be read; empty: none.
    std::string recordsNote;
    // What is known of the records' recordings, by their file names. It is kept
    // for the session: a records screen opened again checks nothing again.
    std::map<std::string, RecordingState> recordingStates;
    // The recording being played again (hud/RecordingChecks.h), or none. It is
    // held by pointer so that the HUD, part of the game's hub, does not include
    // the replay, which includes the game.
    struct DeleteRecordingCheck {
        void operator()(RecordingUnderCheck* check) const;
    };
    std::unique_ptr<RecordingUnderCheck, DeleteRecordingCheck> recordingUnderCheck;
    int selectedDifficulty = 0;
    std::map<int, std::string> difficultyNames{{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
    int selectedElement = 0;
    // The new-game screen's mode; it persists like the difficulty.
    int selectedMode = static_cast<int>(Mode::Classic);
    std::map<int, std::string> modeNames{{0, "Mode: Classic"}, {1, "Mode: Expedition"}, {dailyMode, "Mode: Daily"}};
    // The new-game screen's island: random, or a code's.
    IslandEntry islandEntry;
    // The score screen's code was copied: it says so until the screen is left.
    bool codeCopied = false;
    // The records screen shows the daily islands' page (Tab) instead of the records.
    bool recordsShowDaily = false;
    // Whether the keyboard marks a line on the screens it walks (hud/KeyFocus.h):
    // set by their keys, cleared by the mouse moving. keyFocus is the line, on
    // the screen keyScreen stands for.
    bool focusByKeys = false;
    int keyFocus = 0;
    int keyScreen = -1;
    // The map's island the keyboard is on (0-based), and the way to play it the
    // keyboard chose: the island as it is or, once it is won, a challenge.
    int mapFocus = 0;
    Challenge mapChallenge = Challenge::None;
    std::map<int, std::string> elementNames = elementTexts(&ElementKind::name);
    std::map<int, std::string> elementDescriptions = elementTexts(&ElementKind::description);

private:
    // One text of every element's row, by the element's index.
    static std::map<int, std::string> elementTexts(const char* const ElementKind::*text) {
        std::map<int, std::string> texts;
        for (int element = 0; element < elementCount; ++element) texts[element] = elementKinds[element].*text;
        return texts;
    }
};

// P and Space pause and resume the battle on their release, as Escape does.
inline bool isPauseKey(const Controls& controls, sf::Keyboard::Key key) {
    return keyDoes(controls, Action::Pause, key);
}
inline bool isPauseKey(sf::Keyboard::Key key) {
    static const Controls defaults = defaultControls();
    return isPauseKey(defaults, key);
}

// The button of a build bar of `buttons` buttons that a key stands for: 1 to
// keyedBuildButtons(buttons) on the main keys or the number pad; 0 for any other key.
// The player's build keys, or the default ones.
int buildButtonOfKey(const Controls& controls, sf::Keyboard::Key key, int buttons = BuildBarLayout::slots);
int buildButtonOfKey(sf::Keyboard::Key key, int buttons = BuildBarLayout::slots);
