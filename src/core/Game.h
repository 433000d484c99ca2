#pragma once

#include <SFML/Graphics.hpp>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "core/Controls.h"
#include "core/Gamepad.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "core/SystemPlatform.h"
#include "hud/Feedback.h"
#include "render/Weather.h"
#include "render/AssetManager.h"
#include "render/BackdropCache.h"
#include "render/DrawScratch.h"
#include "render/StillPicture.h"
#include "save/Recording.h"
#include "save/Daily.h"
#include "save/MetKinds.h"
#include "save/Progress.h"
#include "save/Records.h"
#include "sim/Battle.h"
#include "sim/BattleReport.h"
#include "sim/Command.h"
#include "sim/Expedition.h"
#include "world/IsoProjection.h"

class Hud;
class World;
struct MonsterKind;
struct Watching;

// The hub of the game: owns the window, the assets, the HUD, the player's
// battle (sim/Battle.h) and the screens around it. The HUD reads the battle on
// the screen and proposes commands; only the battle's own turns and Game::apply
// change it.
class Game {
public:
    Game(int width, int height, float scale, bool fullscreenMode);
    // A game on the display the player asked for: the window, the frame cap and the pixel scale.
    explicit Game(const DisplaySettings& display);
    // A game without a window, pictures or sound: the battle alone, laid out as
    // the battle measures it. It needs no display; replays are checked, the
    // benchmarks play and the simulation's tests run on it.
    struct WithoutWindow {};
    explicit Game(WithoutWindow);
    virtual ~Game();

    // The frame loop; returns once the window has been closed.
    void run();
    void handleEvents();
    // One event, as handleEvents takes it from the window.
    void handleEvent(const sf::Event& event);
    // Measures the frame time and advances the game by it.
    void update();
    // Advances the game by a chosen frame time (everything update does after measuring):
    // in a battle at speed k, k turns of that time.
    void step(double frameTime);
    // One turn of the battle's clocks and, in an unpaused battle, of its island,
    // with what the turn's events make heard and shown.
    void takeTurn();
    void draw();
    // Opens the window the display settings ask for (in full screen a size the
    // display has, or the desktop's) and lays the game out for its real size.
    // An open window is closed first: SFML refuses a second full-screen window.
    void createWindow();
    // Makes the window itself; tests see what is asked of it.
    virtual sf::RenderWindow* openWindow(const sf::VideoMode& mode, sf::Uint32 style,
                                         const sf::ContextSettings& context);
    // Holds the frame loop to the frame cap, or to unfocusedFrameLimit while
    // the window has not the focus; frameCap says which (0: the display's refresh alone).
    void applyFrameCap();
    unsigned frameCap = 0;
    // Lays everything out for a window of this size at this pixel scale: the
    // projection and the HUD's grid and its clickable elements. The battle
    // keeps its own pixels (IsoProjection::battle), so shots, effects and auras
    // go on as they were.
    void layOut(int width, int height, float scale);
    // Makes the window anew for other display settings and lays the game out
    // again; the game in progress goes on.
    void applyDisplay(const DisplaySettings& wanted);

    // Asks for a screen change; it takes effect at the transition's midpoint.
    void changeGameState(int state);
    // The window is being closed: a day's attempt on the screen ends where it stands.
    void windowClosing();
    void drawScreenTransition();
    // The battle's effects and shots, and the HUD's rewards and flashes over them.
    void clearParticlesAndProjectiles();
    bool checkIfValidTileSelected() const { return battle->checkIfValidTileSelected(); }
    bool checkIfValidTileHovered() const;

    // The tile under the pointer becomes the hovered tile; while the keyboard
    // leads, the tile cursor is.
    void mouseTohoveredTile();
    // The arrows, the act key and the bar key in a running battle: the arrows
    // move the tile cursor, the act key is a left click on its tile and the bar
    // key a right click; while a bar is open the left and right keys walk its
    // buttons instead, as the pad's cross does, and the act key takes the one
    // marked. True when the key was the cursor's (core/TileCursor.cpp).
    bool takeCursorKey(const sf::Event& event);
    // A pad's event: its buttons become the keys of the actions they stand for,
    // taken as the keys are; a pad unplugged pauses a running battle. True when
    // the event was the pad's (core/PadPlay.cpp).
    bool takePadEvent(const sf::Event& event);
    // One of the pad's buttons pressed (or a held direction repeating).
    void pressPadButton(PadButton button);
    // The open bar's button the pad or the keys mark while they lead, shown as
    // the pointer's hover would show it; hudId::none otherwise.
    int barMarkedItem() const;
    // How many buttons the bar shown has: the build bar's, the sell bar's one or
    // the upgrade bar's two; 0 when no bar is shown.
    int shownBarButtons() const;
    // The shown bar's button `button` (1 is the first) taken, as its number key
    // takes it: the build bar buys, the sell bar sells and the upgrade bar's
    // second button upgrades.
    void pressBarButton(int button);
    // Drawing primitives: one picture or one line of text, drawn on its own when render is set.
    sf::Sprite drawSprite(float x, float y, const std::string& name, float scaleX, float scaleY,
                          bool render, bool flip);
    sf::Text drawText(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
                      const std::string& font, bool render);

    // Paints a screen's draw list onto the window through the sprite batch.
    void drawList(const DrawList& list);

    // The play field and the debug overlay.
    void drawMap();
    void drawEntities();
    void drawProjectiles();
    void drawParticles();
    void drawWeather();
    // The weather follows the island's look and moves on with the frame, not while paused.
    void moveWeather(double frameTime);
    // The reach of the turret under the pointer or on the build bar's hovered button.
    void drawReach();
    // A health bar over every wounded monster, unless the player turned them off.
    void drawHealthBars();
    void drawDebugInfo();
    // The message for a screen the game does not know.
    void drawUnknownState();
    // The black, the background and its tint and, in the game, the island's
    // ground: what draw paints before anything else, copied from a cache.
    void drawBackdrop();
    // "Starting in 4..." during the quiet start.
    void drawCountdown();
    // A screen other than the battle's: its veils painted with the cached
    // backdrop, then the rest of its list, copied from one picture while it stays still.
    void drawMenuScreen();
    // The paused battle under the pause or the options: the battle, its HUD
    // and the veils copied from one picture while they stay still, the lines over them.
    void drawPausedBattle();

    // Every battle starts here: a new Classic game on an island from the seed,
    // an expedition's island, or a saved game loaded (false, changing nothing,
    // when there is none to load). The HUD's rewards and flashes go too.
    void startClassicBattle(unsigned seed, int difficulty, int element);
    void startExpeditionBattle(int island, unsigned drawSeed, int difficulty, int element,
                               Challenge challenge = Challenge::None);
    // A shared game of an island's code (sim/IslandCode.h).
    void startSharedBattle(const IslandCode& code);
    bool loadSavedBattle();
    // "Keep going" on a won island's end: back to its battle through the wipe,
    // where the KeepGoing command is the first of its new recording.
    void keepGoing();
    // Whether the end screen offers it: the island on the screen was won on the
    // current scripts, with hearts left, and has not kept going yet.
    bool keepGoingOffered() const;

    // The pointer in window pixels; tests may pin it with pointerOverride.
    sf::Vector2i pointerPosition() const;

    // Carries out one of the player's commands on the battle and records it,
    // with the sound it makes. Clicks and keys only make commands; this is the
    // one way they change a battle. Only in a battle.
    CommandResult apply(const Command& command);
    // The window lost or regained the keyboard focus.
    void focusChanged(bool hasFocus);
    // Lays out the clickable elements of the screen shown (none without a window).
    void layOutHud();
    // Shows the game in one of its languages (core/Language.h) from now on:
    // its texts and faces, and the screen laid out again for the new widths.
    // A language whose catalogue cannot be read shows in English.
    void useLanguage(const std::string& code);

    // The recording of the battle under way: it starts at the battle's first
    // frame and ends when the battle's screen gives way to another.
    // Removes what writes cut short left in the player's folder and in the replays folder.
    void removeWriteLeftovers();
    void startRecording();
    // The recording starts from `start` with `before` as its first frames: a
    // battle taken over from a recording keeps what led up to the moment.
    void startRecordingFrom(const BattleStart& start, const std::vector<RecordedFrame>& before);
    void stopRecording();
    // Ends the battle's recording under `name` in the replays folder; false when
    // it went nowhere (recordingProblem says why, when it was a write).
    bool stopRecordingAs(const std::string& name);
    // Moves the last battle's recording to last-battle.rec: a record's recording
    // whose record could not be written names no record.
    void keepRecordingAsLastBattle();
    bool recording() const { return recordingStart.has_value(); }

    // Watching a recorded battle: the wipe opens on its first frame, then it
    // plays as it was played, drawn as in play. F changes the speed (x1, x2,
    // x4, x8), P or Space pause, Escape goes back to the screen it came from.
    void watch(Recording recording, int returnTo);
    // Whether a watched battle is on the screen (its wipe has opened on it).
    bool watchingBegun() const;
    // One frame of watching: as many recorded frames as the speed asks.
    void watchFrame(double frameTime);
    // The keys while watching; true when the event was the watching's.
    bool takeWatchingKey(const sf::Event& event);
    // At the wipe's midpoint: the watched battle begins, or ends and the game's own comes back.
    void switchWatching(int leaving);
    // The window lost the focus while watching: the watching stops where it is.
    void pauseWatching();
    // Ends the watching at once, the game's own battle back in place.
    void endWatching();
    // Puts the watched battle on a recorded frame (the state after that many
    // frames), exactly as playing up to it gives; by the recording's clock,
    // seconds on from the moment shown (back when negative); or where x falls
    // on the time bar. Frames past the recording's end are its end.
    void seekWatching(std::size_t frame);
    void seekWatchingBy(double seconds);
    void seekWatchingToBar(float x);
    // While the watching is paused: `frames` frames on (played as in watching) or back.
    void stepWatchingFrame(int frames);
    // "Take over": the watching ends and the player plays on from the moment
    // shown, in a practice battle, recorded as practice and never entered in the records.
    void takeOver();
    // "REPLAY" and the watching's speed in the bottom left corner, and its keys.
    void drawWatchingLabel();
    // "PRACTICE" over a practice battle, taken over or watched (core/Watching.h's showsPractice).
    void drawPracticeLabel();

    sf::Clock clock;
    sf::Event event{};
    // What the player asked of the display, as game.cfg holds it.
    DisplaySettings display;
    // How the battle is played: health bars, the speed a game starts at; game.cfg holds it too.
    PlaySettings play;
    // Where the options screen writes game.cfg; empty until run(), so tests write nothing.
    std::string displaySettingsPath;
    // Why game.cfg could not be written the last time the options wrote it; None once it was.
    WriteProblem settingsProblem = WriteProblem::None;
    // Why "Save & Exit" could not save; the pause screen says so until the pause ends.
    WriteProblem saveProblem = WriteProblem::None;
    bool fullscreenMode;
    AssetManager assetManager;
    Hud* hud = nullptr;
    // The player's own battle, and the battle on the screen: the player's, or
    // a recorded one while it is watched (core/Watching.h).
    Battle playersBattle;
    Battle* battle = &playersBattle;
    double deltaTime = 0;
    bool showDebugInfo = false;
    double screenTransition = 0;
    double screenTransitionValue = 0;
    double screenTransitionPhase = 0;
    double nextGameState = 0;
    sf::RenderWindow* window = nullptr;
    // Where the island sits on the window and at which pixel scale.
    IsoProjection projection;
    int windowWidth;
    int windowHeight;
    int gameState = MainMenu;
    int selectedItem = 0;
    // Whether the window has the keyboard focus.
    bool focused = true;
    sf::Vector2i hoveredTile{-1, -1};
    // The keys the game reads: the defaults, until the player rebinds them.
    Controls controls = defaultControls();
    // run() reads controls.cfg into controls. One that could not be read was
    // kept aside (the options say so once) and the defaults apply.
    KeptAside controlsKeptAside;
    void loadControls(const std::string& path);
    // Where the Controls page writes them; empty writes nothing, as in tests that do not ask.
    std::string controlsPath;
    // The battle's tile cursor, which the arrows move. It leads, as the hovered
    // tile, from the first arrow until the mouse moves; each battle starts without it.
    sf::Vector2i tileCursor{-1, -1};
    bool cursorByKeys = false;
    // The pad, whether it was used last (the HUD then names its buttons, not
    // the keys), and the button of an open bar the pad or the keys mark (1 is
    // the first; the first again whenever a bar is opened from the cursor).
    Gamepad gamepad;
    bool padUsedLast = false;
    int barButton = 1;

    // A screen change asked for while the bars are opening again; it runs as a
    // new transition once they are open, instead of being lost.
    std::optional<int> queuedGameState;
    // The operating system's services; tests substitute a recording platform.
    SystemPlatform systemPlatform;
    Platform* platform = &systemPlatform;
    std::optional<sf::Vector2i> pointerOverride;
    // Effects and music; silent until run() opens the sound device.
    SoundBoard sound;
    // The backdrop as last painted, reused while it stays the same.
    BackdropCache backdrop;
    // The island look's weather, drawn over the battle (paint only).
    Weather weather;
    // When set, the battle on the screen is painted in this look instead of its
    // island's own: the frame benchmark paints one battle in every look. Paint only.
    std::optional<IslandLook> paintedLook;
    // The look the battle on the screen is painted and heard in: its island's,
    // the meadow for Classic (or paintedLook when set).
    IslandLook lookShown() const;
    // A menu screen or the paused battle as last kept, reused while it stays the same.
    StillPicture stillFrame;
    DrawScratch drawScratch;
    // The best games, read from scores.cfg when the game starts and written when one ends.
    Records records;
    // Rewards rising from fallen monsters and the flash of lost hearts.
    Feedback feedback;
    // The expedition's progress: stars, best times, open islands, hints seen.
    // run() reads progress.cfg and keeps it; otherwise it stays in memory.
    ProgressFile progress;
    bool progressKept = false;
    // Writes progress.cfg when the game keeps it.
    void saveProgress();
    // The kinds the player has met, which the almanac shows: run() reads
    // almanac.cfg and keeps it; otherwise they stay in memory.
    MetKindsFile metKinds;
    bool metKindsKept = false;
    // Why almanac.cfg could not be written the last time; the almanac says so once.
    WriteProblem metKindsProblem = WriteProblem::None;
    // Writes almanac.cfg when the game keeps it.
    void saveMetKinds();
    // The daily island's attempts; run() reads daily.cfg and keeps it, otherwise they stay in memory.
    DailyFile daily;
    bool dailyKept = false;
    // Why daily.cfg could not be written the last time; the score screen says so.
    WriteProblem dailyProblem = WriteProblem::None;
    // How the last expedition island ended, for its end screen.
    std::optional<IslandOutcome> islandOutcome;
    // "Keep going" was chosen: its command comes once the wipe enters the battle.
    bool keepGoingChosen = false;

    // Where battles are recorded (replays/ in the player's folder once run()
    // starts); empty records nothing to disk, as in tests that do not ask.
    std::string replaysFolder;
    // The battle under way: its first frame, the frame being gathered (its
    // commands so far), and the journal on disk.
    std::optional<BattleStart> recordingStart;
    RecordedFrame recordingFrame;
    RecordingJournal journal;
    // Where the last recorded battle's file went, when it went anywhere.
    std::string lastRecordingPath;
    // Why the last battle's recording could not be kept, for its score screen or
    // island end; None while it could (or when no recordings are kept).
    WriteProblem recordingProblem = WriteProblem::None;

    // The battle report on its screen (the report screen), or why the recording
    // could not be read for it, and the screen its "Back" leads to.
    std::optional<BattleReport> shownReport;
    std::string reportProblem;
    int reportReturnsTo = MainMenu;
    // Whether the last battle left a recording to report on.
    bool lastBattleReportable() const { return !lastRecordingPath.empty() && recordingProblem == WriteProblem::None; }
    // The recorded battle being watched, or null (core/Watching.h); owned.
    Watching* watching = nullptr;
    // The battle on the screen was taken over from a recording: it never enters
    // the records or the expedition's progress, and is not saved. Every other
    // battle's start turns it off.
    bool practice = false;
};

// The start countdown shown during the quiet start: "Starting in 4..." and so
// on, in English or in the words of the pattern's translation.
inline const std::string countdownPattern = "Starting in %1...";
std::string countdownText(long double time, const std::string& pattern = countdownPattern);
