#include "core/Game.h"

#include <cstddef>
#include <utility>

#include "core/Catalogue.h"
#include "core/ControlsFile.h"
#include "core/DisplayModes.h"
#include "hud/Hud.h"
#include "hud/RecordsFocus.h"
#include "hud/HudLayout.h"
#include "save/SaveFile.h"
#include "sim/Rules.h"
#include "sim/Targeting.h"
#include "sim/TurretAura.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

DisplaySettings displayOf(int width, int height, float scale, bool fullscreen) {
    DisplaySettings display;
    display.width = width;
    display.height = height;
    display.fullscreen = fullscreen;
    display.scale = scale;
    return display;
}

}  // namespace

Game::Game(int width, int height, float scale_, bool fullscreen)
    : Game(displayOf(width, height, scale_, fullscreen)) {}

Game::Game(const DisplaySettings& display_)
    : display(display_),
      fullscreenMode(display_.fullscreen),
      windowWidth(display_.width),
      windowHeight(display_.height) {
    createWindow();
    playersBattle.world->createNewWorld();
    hud = new Hud(this);
    hud->updateHudElements(MainMenu);
}

Game::Game(WithoutWindow)
    : fullscreenMode(false),
      assetManager(AssetManager::NoFiles{}),
      windowWidth(IsoProjection::battleWindowWidth),
      windowHeight(IsoProjection::battleWindowHeight) {
    const IsoProjection field = IsoProjection::battle();
    layOut(windowWidth, windowHeight, field.scale);
    playersBattle.world->createNewWorld();
    hud = new Hud(this);
}

Game::~Game() {
    endWatching();
    delete window;
    window = nullptr;
    delete hud;
    hud = nullptr;
}

void Game::createWindow() {
    fullscreenMode = display.fullscreen;
    const sf::Vector2u requested(static_cast<unsigned>(display.width), static_cast<unsigned>(display.height));
    // A window larger than the desktop opens as asked: the player chose it.
    const sf::Vector2u size = fullscreenMode ? fullScreenSize(requested, sf::VideoMode::getFullscreenModes(),
                                                              sf::VideoMode::getDesktopMode())
                                             : requested;
    const sf::VideoMode mode(size.x, size.y, 32);
    const sf::ContextSettings context(0, 0, 0, 1, 1, sf::ContextSettings::Default, false);
    const sf::Uint32 style = fullscreenMode ? sf::Style::Fullscreen : sf::Style::Close;
    // The old window goes first: SFML refuses a full-screen window while
    // another one is open, and the new one then lands off the screen.
    const bool remade = window != nullptr;
    if (remade) {
        window->close();
        delete window;
        window = nullptr;
    }
    window = openWindow(mode, style, context);
    // It takes the keyboard over from the window it replaces.
    if (remade) window->requestFocus();
    const sf::Vector2i real(static_cast<int>(window->getSize().x), static_cast<int>(window->getSize().y));
    if (!fullscreenMode) {
        // Without a window manager SFML leaves the window off-centre; place it ourselves.
        const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        window->setPosition({(static_cast<int>(desktop.width) - real.x) / 2,
                             (static_cast<int>(desktop.height) - real.y) / 2});
    }
    window->setMouseCursorVisible(false);
    // A new window starts without vertical sync; asking for none would only make SFML complain where it has none.
    if (display.frameLimit == verticalSyncFrameLimit) window->setVerticalSyncEnabled(true);
    applyFrameCap();
    sf::Image icon;
    if (icon.loadFromFile(assetPath("assets/icon.png"))) {
        window->setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    }
    layOut(real.x, real.y, display.scale == automaticScale ? fittingScale(real.x, real.y) : display.scale);
}

sf::RenderWindow* Game::openWindow(const sf::VideoMode& mode, sf::Uint32 style, const sf::ContextSettings& context) {
    return new sf::RenderWindow(mode, "Shorewatch", style, context);
}

void Game::applyFrameCap() {
    frameCap = framesASecondCap(display.frameLimit, focused);
    if (window != nullptr) window->setFramerateLimit(frameCap);
}

void Game::layOut(int width, int height, float scale) {
    windowWidth = width;
    windowHeight = height;
    // Shots, effects and auras keep the battle's own pixels: they fly on as before.
    projection = IsoProjection::centredIn(width, height, scale);
    if (hud != nullptr) {
        hud->grid = menuGridFor(width, height, projection.tileSize, projection.scale);
        hud->updateHudElements(gameState);
    }
}

void Game::useLanguage(const std::string& code) {
    assetManager.useLanguage(code);
    if (hud != nullptr) layOutHud();
}

void Game::applyDisplay(const DisplaySettings& wanted) {
    display = wanted;
    createWindow();
}

void Game::run() {
    sound.open();
    records.replaysFolder = replaysFolder = "replays";
    // A game stopped in the middle of a write left its temporary file behind.
    removeWriteLeftovers();
    records.load();
    progressKept = progress.load();
    metKindsKept = metKinds.load();
    dailyKept = daily.load();
    loadControls("controls.cfg");
    displaySettingsPath = "game.cfg";
    while (window->isOpen()) {
        handleEvents();
        update();
        draw();
    }
}

void Game::handleEvents() {
    while (window->pollEvent(event)) {
        handleEvent(event);
    }
}

void Game::handleEvent(const sf::Event& e) {
    if (&e != &event) {
        event = e;
    }
    if (takePadEvent(e)) return;
    if (e.type == sf::Event::KeyPressed || e.type == sf::Event::MouseMoved || e.type == sf::Event::MouseButtonPressed)
        padUsedLast = false;
    if (hud->takeFullScreenKey(e)) return;
    // The new-game screen's island line takes the keys while it is written, and Ctrl+V; the score screen Ctrl+C.
    if (hud->takeIslandKey(e) || hud->takeCodeCopyKey(e)) return;
    if (takeWatchingKey(e)) return;
    // While the almanac shows, its keys and clicks are its own: none reaches the battle under it.
    if (hud->takeAlmanacEvent(e)) return;
    // O opens the options; while they show, they take the arrows, Enter and Escape.
    if (hud->takeOptionsKey(e)) return;
    if (hud->takeRecordsKey(e)) return;
    if (hud->takeMapKey(e)) return;
    if (hud->takeMenuKey(e)) return;
    if (takeCursorKey(e)) return;
    // The mouse moving takes the lead back from the keyboard.
    if (e.type == sf::Event::MouseMoved) {
        hud->focusByKeys = false;
        cursorByKeys = false;
    }
    const bool inGame = gameState == InGame;
    // Clicks on the island act on the tile under the pointer as the last update found it.
    if (e.type == sf::Event::MouseButtonPressed && e.mouseButton.button == sf::Mouse::Left) {
        if (selectedItem != 0) {
            hud->executeMenuAction();
        } else if (inGame) {
            apply({Command::Kind::SelectTile, hoveredTile});
        }
    }
    // A right click on a record's row opens its battle report (a left click watches it).
    if (e.type == sf::Event::MouseButtonPressed && e.mouseButton.button == sf::Mouse::Right && gameState == RecordsScreen)
        if (const std::optional<RecordsFocus> record = recordOfRowId(selectedItem)) hud->openRecordReport(*record);
    // A right click on the play field opens the build menu even over a HUD element.
    if (e.type == sf::Event::MouseButtonPressed && e.mouseButton.button == sf::Mouse::Right && inGame) {
        apply({Command::Kind::OpenBar, hoveredTile});
    }
    if (e.type == sf::Event::KeyPressed && keyDoes(controls, Action::Debug, e.key.code)) {
        showDebugInfo = true;
    }
    if (e.type == sf::Event::KeyPressed && keyDoes(controls, Action::Mute, e.key.code)) sound.toggleMute();
    if (e.type == sf::Event::KeyReleased && keyDoes(controls, Action::Records, e.key.code) && gameState == MainMenu) hud->openRecords();
    if (e.type == sf::Event::KeyReleased) {
        if (keyDoes(controls, Action::Debug, e.key.code)) {
            showDebugInfo = false;
        } else if (keyDoes(controls, Action::Back, e.key.code)) {
            if (gameState == NewGameScreen || gameState == Credits || gameState == RecordsScreen) {
                changeGameState(MainMenu);
            } else if (gameState == ExpeditionMap) {
                changeGameState(NewGameScreen);
            } else if (gameState == ExpeditionEnd) {
                hud->openExpeditionMap();
            } else if (gameState == BattleReportScreen) {
                changeGameState(reportReturnsTo);
            } else if (gameState == InGame && cursorByKeys && !battle->paused && shownBarButtons() > 0) {
                // While the keys walk an open bar, Back closes it, as the pad's B does.
                apply({Command::Kind::SelectTile, {-1, -1}});
            } else if (gameState == InGame) {
                apply({Command::Kind::TogglePause});
            }
        }
    }
    // The pause and speed keys act on release, as Escape does, so that a held
    // key does not repeat; a build key acts on press, as a click does.
    const bool pauseKey = e.type == sf::Event::KeyReleased && keyDoes(controls, Action::Pause, e.key.code);
    if (pauseKey && inGame) apply({Command::Kind::TogglePause});
    if (e.type == sf::Event::KeyReleased && keyDoes(controls, Action::Speed, e.key.code) && inGame && !battle->paused)
        apply({Command::Kind::CycleSpeed});
    if (e.type == sf::Event::KeyReleased && keyDoes(controls, Action::NextWave, e.key.code) && inGame && !battle->paused &&
        battle->mode == Mode::Expedition)
        apply({Command::Kind::CallNextWave});
    // The bar's buttons answer to their number keys as to a click: the build
    // bar's, the sell bar's "Sell" to the key 1 and, where the bar offers
    // upgrades, its "Upgrade" to the key 2 and its targeting button to the key 3.
    if (e.type == sf::Event::KeyPressed) {
        if (const int button = buildButtonOfKey(controls, e.key.code)) pressBarButton(button);
    }
    if (e.type == sf::Event::LostFocus) focusChanged(false);
    if (e.type == sf::Event::GainedFocus) focusChanged(true);
    if (e.type == sf::Event::Closed) {
        windowClosing();
        window->close();
    }
}

CommandResult Game::apply(const Command& command) {
    if (gameState != InGame) return CommandResult::Ignored;
    if (recording()) recordingFrame.commands.push_back(command);
    // What a command makes happen (an upgrade) is heard at once: the frame's
    // turns, which come after its commands, begin with no events.
    const std::size_t eventsBefore = battle->world->events.size();
    const int crystalsBefore = battle->crystals;
    const CommandResult result = battle->apply(command);
    switch (command.kind) {
        case Command::Kind::Buy:
        case Command::Kind::Build:
            if (result != CommandResult::Ignored)
                sound.play(result == CommandResult::Done ? SoundId::Purchase : SoundId::PurchaseRefused);
            break;
        case Command::Kind::Sell:
        case Command::Kind::SellTile:
            if (result == CommandResult::Done) sound.play(SoundId::Purchase);
            break;
        // The upgrade's own sound comes with its event (audio/EventSounds).
        case Command::Kind::Upgrade:
        case Command::Kind::UpgradeTile:
        case Command::Kind::ChoosePath:
            if (result == CommandResult::Refused) sound.play(SoundId::PurchaseRefused);
            break;
        case Command::Kind::SetTargeting:
            if (result != CommandResult::Ignored)
                sound.play(result == CommandResult::Done ? SoundId::MenuClick : SoundId::PurchaseRefused);
            break;
        case Command::Kind::CallNextWave:
            if (result == CommandResult::Done) feedback.noticeWaveBonus(battle->crystals - crystalsBefore);
            break;
        // The pause's warning of a save that failed is said once: it goes with this pause.
        case Command::Kind::Pause:
        case Command::Kind::Resume:
        case Command::Kind::TogglePause:
            if (result == CommandResult::Done) saveProblem = WriteProblem::None;
            break;
        default: break;
    }
    // The bars and the pause lines are laid out from the selection and the
    // pause as they now stand; a refused purchase keeps the bar as it was.
    if (result == CommandResult::Done) layOutHud();
    sound.hear(battle->world->events, eventsBefore);
    return result;
}

void Game::clearParticlesAndProjectiles() {
    battle->clearParticlesAndProjectiles();
    feedback.clear();
}

void Game::startClassicBattle(unsigned seed, int difficulty, int element) {
    feedback.clear();
    practice = false;
    battle->startClassic(seed, difficulty, element);
}

bool Game::loadSavedBattle() {
    // "Load Game" empties the effects and shots whether or not a game is loaded.
    clearParticlesAndProjectiles();
    practice = false;
    return ::loadSavedBattle(*battle);
}

void Game::keepGoing() {
    keepGoingChosen = true;
    changeGameState(InGame);
}

bool Game::keepGoingOffered() const {
    return islandOutcome && islandOutcome->won && watching == nullptr && battle->mode == Mode::Expedition &&
           !battle->expedition.keptGoing && scriptsHaveChallenges(battle->expedition.scripts) && !battle->lost() &&
           battle->expeditionCleared();
}

void Game::startSharedBattle(const IslandCode& code) {
    feedback.clear();
    practice = false;
    battle->startShared(code);
}

void Game::startExpeditionBattle(int island, unsigned drawSeed, int difficulty, int element, Challenge challenge) {
    feedback.clear();
    practice = false;
    battle->setUpExpeditionIsland(island, drawSeed, challenge);
    battle->world->difficulty = difficulty;
    battle->world->element = element;
}

void Game::loadControls(const std::string& path) {
    ControlsFile file;
    file.path = controlsPath = path;
    file.load();
    controls = file.controls;
    controlsKeptAside = file.keptAside;
}

void Game::saveProgress() {
    if (progressKept) progress.save();
}

void Game::saveMetKinds() {
    if (!metKindsKept) return;
    metKindsProblem = metKinds.save() ? WriteProblem::None : lastWriteProblem();
}

void Game::layOutHud() { hud->updateHudElements(gameState); }

IslandLook Game::lookShown() const {
    if (paintedLook) return *paintedLook;
    return battle->mode == Mode::Expedition ? battle->islandScript().look : IslandLook::Meadow;
}

void Game::update() {
    // The time a box stood open is no frame's.
    if (hud->tellWhereHowToPlayIsWhenUnopened()) clock.restart();
    const double frameTime = clock.restart().asSeconds();
    moveWeather(frameTime);
    if (watchingBegun() && gameState == InGame) {
        watchFrame(frameTime);
    } else {
        step(frameTime);
    }
}

void Game::step(double frameTime) {
    deltaTime = frameTime;
    // The commands of this frame came before its time: together they are one recorded frame.
    if (recording()) {
        recordingFrame.frameTime = frameTime;
        if (journal.isOpen()) journal.addFrame(recordingFrame);
        recordingFrame.commands.clear();
    }
    // The frame's events, of every turn, stay readable until the next frame.
    battle->world->events.clear();
    // Sound lives on the player's clock, whatever the game's speed.
    sound.update(deltaTime, gameState, battle->paused, lookShown());
    // At speed k the game takes k turns of the frame's time, never one turn of
    // k times it: a longer turn would change what a shot hits. Paused, a frame
    // is one turn of the clocks, whatever the speed.
    const int turns = gameState == InGame ? battle->turnsPerFrame() : 1;
    for (int turn = 0; turn < turns; ++turn) takeTurn();
    hud->followBattle();
    // A direction held on the pad repeats on the player's frame time, as a held key would.
    for (const PadButton button : gamepad.advance(frameTime)) pressPadButton(button);
    const sf::Vector2i pointer = pointerPosition();
    selectedItem = hud->checkMouse({static_cast<float>(pointer.x), static_cast<float>(pointer.y)});
    // The keyboard's line, once a key was used, is the one marked and taken.
    hud->followKeyScreen();
    if (const int keyed = hud->keyFocusedItem(); keyed != hudId::none) selectedItem = keyed;
    if (const int marked = barMarkedItem(); marked != hudId::none) selectedItem = marked;
    // The records screen plays its records' recordings again, a little every frame it shows.
    if (gameState == RecordsScreen) hud->checkRecordings(Hud::recordingCheckFrames);
}

void Game::takeTurn() {
    // Outside the battle's screen only its clocks run on.
    if (gameState != InGame) {
        battle->turnClocks(deltaTime);
        return;
    }
    if (battle->paused) {
        battle->turn(deltaTime);
        return;
    }
    mouseTohoveredTile();
    const std::size_t eventsBefore = battle->world->events.size();
    battle->turn(deltaTime);
    // The island's sounds come before a screen change's swoosh, as they happened first.
    sound.hear(battle->world->events, eventsBefore);
    feedback.age(deltaTime);
    feedback.notice(battle->world->events, eventsBefore);
    // A watched battle ends with its recording, not on the score screen.
    const bool expedition = battle->mode == Mode::Expedition;
    if (battle->lost() && watching == nullptr) {
        changeGameState(expedition ? ExpeditionEnd : Score);
    } else if (expedition && battle->expeditionCleared() && watching == nullptr) {
        changeGameState(ExpeditionEnd);
    }
}

void Game::focusChanged(bool hasFocus) {
    focused = hasFocus;
    // A window in the background draws no more than unfocusedFrameLimit frames a second.
    applyFrameCap();
    sound.setFocused(hasFocus);
    // A watched battle stops while the player looks elsewhere; the recorded one is not touched.
    // Before it shows, a lost focus is let be: a window that opens (shorewatch
    // --replay) loses and regains it in its first frame under X11.
    if (watching != nullptr) {
        if (!hasFocus && watchingBegun()) pauseWatching();
        return;
    }
    // Monsters must not walk on while the player looks elsewhere; coming back does not resume.
    if (!hasFocus && gameState == InGame && !battle->paused) apply({Command::Kind::Pause});
}

void Game::draw() {
    if (gameState != InGame) {
        drawMenuScreen();
    } else if (battle->paused) {
        drawPausedBattle();
    } else {
        // The black, "bg" at three times its size (or more, to cover a larger
        // window), "overlay" stretched over the window and the ground that
        // drawMap paints: one cached picture.
        drawBackdrop();
        drawReach();
        drawEntities();
        drawHealthBars();
        drawProjectiles();
        drawParticles();
        drawWeather();
        hud->drawGameHud(20);
        if (watchingBegun()) drawWatchingLabel();
        drawPracticeLabel();
        drawCountdown();
    }
    if (screenTransition != 0) {
        drawScreenTransition();
    }
    if (showDebugInfo) {
        drawDebugInfo();
    }
    const sf::Vector2i pointer = pointerPosition();
    drawSprite(static_cast<float>(pointer.x), static_cast<float>(pointer.y), "cursor", 1, 1, true, false);
    window->display();
}

bool Game::checkIfValidTileHovered() const {
    return World::isOnIsland(hoveredTile.x, hoveredTile.y);
}

std::string countdownText(long double time, const std::string& pattern) {
    return filledIn(pattern, {std::to_string(static_cast<int>(quietStartSeconds - time))});
}

sf::Vector2i Game::pointerPosition() const {
    if (pointerOverride) {
        return *pointerOverride;
    }
    // A game without a window has no pointer: it is off the island and off every button.
    if (window == nullptr) return {-1, -1};
    return sf::Mouse::getPosition(*window);
}
