#include "hud/OptionsScreen.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/DisplayModes.h"
#include "core/Game.h"
#include "core/Catalogue.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "hud/ControlsPage.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuFocus.h"
#include "hud/WriteWarnings.h"

namespace {

// The volumes go from 0 to 100 in steps of 10.
constexpr int volumeStep = 10;
constexpr int loudest = 100;

// The entry `step` places after (or before) the current one, round and round;
// from a value not in the list, forward starts at the first entry and back at the last.
template <typename T>
T stepped(const std::vector<T>& values, const T& current, int step) {
    const auto at = std::find(values.begin(), values.end(), current);
    const int count = static_cast<int>(values.size());
    if (at == values.end()) return step > 0 ? values.front() : values.back();
    const int index = static_cast<int>(at - values.begin());
    return values[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

int steppedVolume(int volume, int step) {
    const int steps = loudest / volumeStep + 1;
    const int index = std::clamp(volume, 0, loudest) / volumeStep;
    return ((index + step) % steps + steps) % steps * volumeStep;
}

// The sizes the size row offers: the display's full-screen modes, or the common window sizes that fit the desktop.
std::vector<sf::Vector2u> offeredSizes(bool fullscreen) {
    return fullscreen ? fullScreenSizes(sf::VideoMode::getFullscreenModes())
                      : windowSizes(sf::VideoMode::getDesktopMode());
}

std::string scaleText(float scale) {
    std::ostringstream text;
    text << scale;
    return text.str();
}

// The window the game shows, asked for again as such.
DisplaySettings shownDisplay(const Game& game) {
    DisplaySettings display = game.display;
    display.width = game.windowWidth;
    display.height = game.windowHeight;
    return display;
}

// game.cfg holds the display and the play settings: both are written, whichever changed.
void saveGameSettings(Game& game) {
    if (game.displaySettingsPath.empty()) return;
    game.settingsProblem =
        saveSettings(game.display, game.play, game.displaySettingsPath) ? WriteProblem::None : lastWriteProblem();
}

void changeDisplay(Game& game, int row, int step) {
    DisplaySettings wanted = shownDisplay(game);
    switch (row) {
        case ScreenRow: {
            // The size shown stays where the other kind offers it. Full screen
            // falls back to the desktop's size by itself; a window takes the
            // largest common size that fits the desktop.
            wanted.fullscreen = !wanted.fullscreen;
            const std::vector<sf::Vector2u> sizes = offeredSizes(false);
            const sf::Vector2u shown(static_cast<unsigned>(wanted.width), static_cast<unsigned>(wanted.height));
            if (!wanted.fullscreen && !sizes.empty() && std::find(sizes.begin(), sizes.end(), shown) == sizes.end()) {
                wanted.width = static_cast<int>(sizes.back().x);
                wanted.height = static_cast<int>(sizes.back().y);
            }
            break;
        }
        case SizeRow: {
            const std::vector<sf::Vector2u> sizes = offeredSizes(wanted.fullscreen);
            if (sizes.empty()) return;
            const sf::Vector2u next = stepped(
                sizes, sf::Vector2u(static_cast<unsigned>(wanted.width), static_cast<unsigned>(wanted.height)), step);
            wanted.width = static_cast<int>(next.x);
            wanted.height = static_cast<int>(next.y);
            break;
        }
        case FrameCapRow:
            wanted.frameLimit = stepped(std::vector<int>(std::begin(frameLimits), std::end(frameLimits)),
                                        wanted.frameLimit, step);
            break;
        case PixelScaleRow:
            wanted.scale = stepped(offeredScales(game.windowWidth, game.windowHeight), wanted.scale, step);
            break;
        default:
            return;
    }
    game.applyDisplay(wanted);
    saveGameSettings(game);
}

// Full screen or back to a window, as the screen row changes it; the screen
// shown is laid out again for the new window's size.
void switchFullScreen(Game& game) {
    changeDisplay(game, ScreenRow, +1);
    game.hud->updateHudElements(game.gameState);
}

void changeSound(Game& game, int row, int step) {
    SoundSettings wanted = game.sound.settings;
    if (row == EffectsRow) wanted.effects = steppedVolume(wanted.effects, step);
    if (row == MusicRow) wanted.music = steppedVolume(wanted.music, step);
    if (row == SoundRow) wanted.muted = !wanted.muted;
    game.sound.changeSettings(wanted);
}

// The next (or the previous) of the languages after the one shown: its texts
// and faces at once; game.cfg keeps it as the player's choice.
void changeLanguage(Game& game, int step) {
    const std::vector<std::string> codes(languages.begin(), languages.end());
    game.play.language = stepped(codes, game.assetManager.language, step);
    game.useLanguage(game.play.language);
}

// The health bars and the element marks show or hide from the next frame; the start speed is the next game's.
void changePlay(Game& game, int row, int step) {
    if (row == LanguageRow) changeLanguage(game, step);
    if (row == ElementMarksRow)
        game.play.elementMarks =
            stepped(std::vector<ElementMarks>{ElementMarks::Auto, ElementMarks::Always, ElementMarks::Never},
                    game.play.elementMarks, step);
    if (row == HealthBarsRow) game.play.healthBars = !game.play.healthBars;
    if (row == StartSpeedRow)
        game.play.startSpeed =
            stepped(std::vector<int>(std::begin(startSpeeds), std::end(startSpeeds)), game.play.startSpeed, step);
    saveGameSettings(game);
}

// The row under the pointer; none (-1) when the pointer is on no row.
int hoveredRow(const Game& game) {
    const int row = game.selectedItem - 1;
    return row >= 0 && row < optionRows ? row : -1;
}

constexpr bool languageNamesFollowLanguages() {
    if (std::size(languageNames) != languages.size()) return false;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languageNames[i].code != languages[i]) return false;
    return true;
}
static_assert(languageNamesFollowLanguages(), "a name for every language, in the order of `languages`");

}  // namespace

bool optionsShown(const Game& game) {
    return game.gameState == Options || (game.gameState == InGame && game.battle->paused && game.hud->options.overGame);
}

void openOptions(Game& game) {
    game.hud->controlsPageState = ControlsPageState{};
    game.hud->options.focus = ScreenRow;
    if (game.gameState == InGame) {
        game.hud->options.overGame = true;
        game.hud->updateHudElements(InGame);
    } else {
        game.hud->options.overGame = false;
        game.changeGameState(Options);
    }
}

void leaveOptions(Game& game) {
    // The options tell of an unreadable controls.cfg only once.
    game.controlsKeptAside.as.reset();
    game.hud->controlsPageState = ControlsPageState{};
    if (game.hud->options.overGame) {
        game.hud->options.overGame = false;
        game.hud->updateHudElements(InGame);
    } else {
        game.changeGameState(MainMenu);
    }
}

bool takeFullScreenKey(Game& game, const sf::Event& event) {
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased) return false;
    const sf::Keyboard::Key key = event.key.code;
    bool& altEnter = game.hud->options.altEnterPressed;
    // The switch comes with the key's release, as Escape's action does: a
    // held key's repeated presses change nothing, and the release is not lost
    // to the window the switch replaces.
    if (key == sf::Keyboard::F11) {
        if (!pressed) switchFullScreen(game);
        return true;
    }
    if (key != sf::Keyboard::Enter) return false;
    if (pressed) {
        if (event.key.alt) altEnter = true;
        return altEnter;
    }
    // Alt may be let go first: the Enter pressed with it still switches.
    if (!altEnter) return false;
    altEnter = false;
    switchFullScreen(game);
    return true;
}

std::vector<float> offeredScales(int windowWidth, int windowHeight) {
    std::vector<float> offered;
    for (const float scale : scales) {
        const bool large = std::find(largeWindowScales.begin(), largeWindowScales.end(), scale) != largeWindowScales.end();
        if (!large || islandFits(windowWidth, windowHeight, scale)) offered.push_back(scale);
    }
    return offered;
}

std::string_view languageName(std::string_view code) {
    for (const LanguageName& name : languageNames)
        if (name.code == code) return name.name;
    return {};
}

std::string optionRowText(const Game& game, int row) {
    const DisplaySettings& display = game.display;
    const SoundSettings& sound = game.sound.settings;
    const AssetManager& texts = game.assetManager;
    switch (row) {
        case ScreenRow: return texts.text(display.fullscreen ? "Screen: Full screen" : "Screen: Window");
        case SizeRow:
            return filledIn(texts.text("Size: %1 x %2"),
                            {std::to_string(game.windowWidth), std::to_string(game.windowHeight)});
        case FrameCapRow:
            if (display.frameLimit == verticalSyncFrameLimit) return texts.text("Frame cap: Display's refresh");
            return filledIn(texts.text("Frame cap: %1"), {std::to_string(display.frameLimit)});
        case PixelScaleRow:
            if (display.scale == automaticScale)
                return filledIn(texts.text("Pixel scale: Automatic (%1)"), {scaleText(game.projection.scale)});
            return filledIn(texts.text("Pixel scale: %1"), {scaleText(display.scale)});
        case EffectsRow: return filledIn(texts.text("Effects volume: %1"), {std::to_string(sound.effects)});
        case MusicRow: return filledIn(texts.text("Music volume: %1"), {std::to_string(sound.music)});
        case SoundRow: return texts.text(sound.muted ? "Sound: Muted" : "Sound: On");
        case HealthBarsRow: return texts.text(game.play.healthBars ? "Health bars: On" : "Health bars: Off");
        case StartSpeedRow: return filledIn(texts.text("Games start at: x%1"), {std::to_string(game.play.startSpeed)});
        case ElementMarksRow: {
            const char* const shown[] = {"Element marks: Auto", "Element marks: Always", "Element marks: Never"};
            return texts.text(shown[static_cast<int>(game.play.elementMarks)]);
        }
        // The language by its own name, whatever the language shown.
        case LanguageRow: return filledIn(texts.text("Language: %1"), {std::string(languageName(texts.language))});
        case ControlsRow: return texts.text("Controls");
        case BackRow: return texts.text("Back");
        default: return "";
    }
}

void changeOption(Game& game, int row, int step) {
    if (row == BackRow) {
        leaveOptions(game);
        return;
    }
    if (row == ControlsRow) {
        game.sound.play(SoundId::MenuClick);
        openControlsPage(game);
        return;
    }
    if (row >= HealthBarsRow) {
        changePlay(game, row, step);
    } else if (row >= EffectsRow) {
        changeSound(game, row, step);
    } else {
        changeDisplay(game, row, step);
    }
    game.sound.play(SoundId::MenuClick);
    // The texts changed width: the rows are measured again.
    game.hud->updateHudElements(game.gameState);
}

namespace {

bool takeKey(Game& game, const sf::Event& event) {
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased) return false;
    const sf::Keyboard::Key key = event.key.code;
    if (!optionsShown(game)) {
        const bool onPauseScreen = game.gameState == InGame && game.battle->paused;
        if (pressed && keyDoes(game.controls, Action::Options, key) && (game.gameState == MainMenu || onPauseScreen)) {
            game.sound.play(SoundId::MenuClick);
            openOptions(game);
            return true;
        }
        return false;
    }
    if (game.hud->controlsPageState.shown) return takeControlsPageKey(game, event);
    // Escape acts on release, as everywhere in the game.
    if (keyDoes(game.controls, Action::Back, key)) {
        if (!pressed) leaveOptions(game);
        return true;
    }
    // Over the paused battle only Escape leads back to it: the pause keys stop here.
    if (isPauseKey(game.controls, key)) return true;
    if (!pressed) return false;
    int& focus = game.hud->options.focus;
    const MenuKey menuKey = menuKeyOf(game.controls, key);
    switch (menuKey) {
        case MenuKey::Up:
        case MenuKey::Down: focus = movedFocus(focus, optionRows, menuKey); return true;
        case MenuKey::Left: changeOption(game, focus, -1); return true;
        case MenuKey::Right:
        case MenuKey::Enter: changeOption(game, focus, +1); return true;
        default: return false;
    }
}

}  // namespace

bool Hud::takeOptionsKey(const sf::Event& event) { return takeKey(*game, event); }
bool Hud::takeFullScreenKey(const sf::Event& event) { return ::takeFullScreenKey(*game, event); }

void optionsAction(Game& game, int id) {
    if (game.hud->controlsPageState.shown) {
        controlsPageAction(game, id);
        return;
    }
    const int row = id - 1;
    if (row < 0 || row >= optionRows) return;
    game.hud->options.focus = row;
    if (row == BackRow) game.sound.play(SoundId::MenuClick);
    changeOption(game, row, +1);
}

void Hud::addOptionRows() {
    if (controlsPageState.shown) {
        addControlsPageRows(*this);
        return;
    }
    for (int row = 0; row < optionRows; ++row) {
        const int top = optionLineTop(grid, game->windowHeight, lineOfOptionRow(row));
        const sf::Text laidOut = placedText(game->assetManager, grid.windowCentreX, top,
                                            highlighted(optionRowText(*game, row)), grid.textSize, sf::Color::White,
                                            true, "pixelmix");
        addHudElement(laidOut.getGlobalBounds(), optionRowId(row));
    }
}

DrawList optionsDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const MenuGrid& grid = hud.grid;
    DrawList list;
    list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    if (hud.options.overGame) {
        // Over the bright island the rows stay legible on a window veiled three
        // times more, all of it, so that no corner of the battle or its HUD shines through.
        for (int layer = 0; layer < 3; ++layer)
            list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    }
    if (hud.controlsPageState.shown) {
        addControlsPageDrawing(list, hud);
        return list;
    }
    // One empty line between the title and the first row.
    list.text(grid.windowCentreX, optionLineTop(grid, game.windowHeight, lineOfOptionRow(0) - 1) - grid.titleSize / 2,
              game.assetManager.text("OPTIONS"),
              grid.titleSize, sf::Color::White, true, "arcade");
    const int marked = markedLine(hoveredRow(game), hud.options.focus);
    for (int row = 0; row < optionRows; ++row)
        addActionableLine(list, grid, optionLineTop(grid, game.windowHeight, lineOfOptionRow(row)),
                          optionRowText(game, row), row == marked);
    // A controls.cfg that could not be read was kept aside: the options say so, below "Back".
    if (game.controlsKeptAside.as)
        list.text(grid.windowCentreX, optionLineTop(grid, game.windowHeight, lineOfOptionRow(optionRows)),
                  filledIn(game.assetManager.text("controls.cfg could not be read (%1): kept as %2"),
                           {game.controlsKeptAside.why, *game.controlsKeptAside.as}),
                  descriptionSize(grid), warningRed, true, "pixelmix");
    // game.cfg or sound.cfg that could not be written: above the title, one under the other.
    std::vector<std::string> notes;
    if (game.settingsProblem != WriteProblem::None)
        notes.push_back(failedWriteText(game.assetManager, "game.cfg could not be written: %1.", game.settingsProblem));
    if (game.sound.settingsProblem != WriteProblem::None)
        notes.push_back(
            failedWriteText(game.assetManager, "sound.cfg could not be written: %1.", game.sound.settingsProblem));
    const int notePitch = descriptionSize(grid) + grid.lineGap / 2;
    for (std::size_t i = 0; i < notes.size(); ++i)
        list.text(grid.windowCentreX, descriptionSize(grid) + static_cast<int>(i) * notePitch, notes[i],
                  descriptionSize(grid), warningRed, true, "pixelmix");
    return list;
}
