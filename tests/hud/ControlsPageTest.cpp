#include <gtest/gtest.h>

#include <SFML/Graphics/Texture.hpp>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ControlsFile.h"
#include "core/DisplayModes.h"
#include "core/GameFixture.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "hud/ControlsPage.h"
#include "hud/OptionsScreen.h"
#include "support/FileText.h"
#include "support/TextFit.h"
#include "support/WindowShot.h"

namespace fs = std::filesystem;

namespace {

class ControlsPageTest : public GameFixture {
protected:
    // Relative, as the game writes it: into the player's folder, the working one.
    // (An absolute name with letters beyond ASCII, a Windows user's folder, is
    // opened in the system's code page there.)
    ControlsPageTest() { game.controlsPath = relativePath; }

    void tap(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }

    // From the main menu: O, the wipe, Down to "Controls" and Enter.
    void openPage() {
        tap(sf::Keyboard::O);
        for (int i = 0; i < 200 && game.screenTransition != 0; ++i) frame(0.01);
        ASSERT_EQ(game.gameState, Options);
        while (game.hud->options.focus != ControlsRow) tap(sf::Keyboard::Down);
        tap(sf::Keyboard::Enter);
        ASSERT_TRUE(game.hud->controlsPageState.shown);
    }

    // Walks the page's focus down to the row.
    void focusOn(int row) {
        while (game.hud->controlsPageState.focus != row) tap(sf::Keyboard::Down);
    }

    std::vector<int> ids() const {
        std::vector<int> result;
        for (const Hud::hudElement& element : game.hud->hudElements) result.push_back(element.id);
        return result;
    }

    const std::string relativePath = "controls.cfg";
    const fs::path path = folder.path / relativePath;
};

}  // namespace

TEST_F(ControlsPageTest, EveryActionHasARowWithItsKeysAndPadButtonThenResetAndBack) {
    openPage();
    std::vector<int> expected;
    for (int row = 0; row < controlsPage::rows; ++row) expected.push_back(controlsPage::rowId(row));
    EXPECT_EQ(ids(), expected);
    struct Case {
        int row;
        std::string text;
    };
    for (const Case& c : {Case{actionIndex(Action::Speed), "Speed: F (Y)"},
                          Case{actionIndex(Action::Pause), "Pause: P, Space (Start)"},
                          Case{actionIndex(Action::Records), "Records: R"},
                          Case{actionIndex(Action::Build1), "Build 1: 1, Numpad 1"},
                          Case{controlsPage::resetRow, "Reset"}, Case{controlsPage::backRow, "Back"}})
        EXPECT_EQ(controlsRowText(game, c.row), c.text) << c.row;
    // Two columns side by side, the first action at the top of the left one.
    const ControlsPageLayout layout = controlsPageLayout(game.hud->grid, game.windowWidth, game.windowHeight);
    EXPECT_EQ(layout.rowCentreTop(0).y, layout.rowCentreTop(controlsPage::perColumn).y);
    EXPECT_LT(layout.rowCentreTop(0).x, layout.rowCentreTop(controlsPage::perColumn).x);
    EXPECT_GT(layout.rowCentreTop(controlsPage::resetRow).y, layout.rowCentreTop(controlsPage::perColumn - 1).y);
}

TEST_F(ControlsPageTest, ARowTakenWithEnterBindsTheNextKeyWritesTheFileAndTheBattleHonoursIt) {
    openPage();
    focusOn(actionIndex(Action::Speed));
    tap(sf::Keyboard::Enter);
    EXPECT_TRUE(game.hud->controlsPageState.waiting);
    EXPECT_EQ(game.hud->controlsPageState.note, "Press a key for Speed...");
    EXPECT_FALSE(fs::exists(path));
    tap(sf::Keyboard::G);
    EXPECT_FALSE(game.hud->controlsPageState.waiting);
    EXPECT_EQ(controlsRowText(game, actionIndex(Action::Speed)), "Speed: G (Y)");
    EXPECT_EQ(readFile(path), controlsText(game.controls));
    EXPECT_TRUE(keyDoes(game.controls, Action::Speed, sf::Keyboard::G));

    // Escape leads back to the options, on "Controls", and again to the main menu.
    tap(sf::Keyboard::Escape);
    EXPECT_FALSE(game.hud->controlsPageState.shown);
    EXPECT_EQ(game.hud->options.focus, ControlsRow);
    EXPECT_EQ(game.gameState, Options);

    enterGame();
    ASSERT_EQ(game.battle->speed, 1);
    tap(sf::Keyboard::F);
    EXPECT_EQ(game.battle->speed, 1);
    tap(sf::Keyboard::G);
    EXPECT_EQ(game.battle->speed, 2);
}

TEST_F(ControlsPageTest, AClashIsRefusedWithItsMessageAndNothingIsWritten) {
    openPage();
    focusOn(actionIndex(Action::Speed));
    tap(sf::Keyboard::Enter);
    tap(sf::Keyboard::P);
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_EQ(game.hud->controlsPageState.note, "P is already used for Pause");
    EXPECT_FALSE(fs::exists(path));
    bool drawn = false;
    for (const DrawCommand& command : optionsDrawList(*game.hud).commands)
        drawn = drawn || (command.kind == DrawCommand::Text && command.name == "P is already used for Pause" &&
                          command.color == warningRed);
    EXPECT_TRUE(drawn);
}

TEST_F(ControlsPageTest, EscapeWhileWaitingOnlyStopsWaiting) {
    openPage();
    tap(sf::Keyboard::Enter);
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    tap(sf::Keyboard::Escape);
    EXPECT_FALSE(game.hud->controlsPageState.waiting);
    EXPECT_TRUE(game.hud->controlsPageState.shown);
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ControlsPageTest, AClickOnARowWaitsAndResetGivesBackTheDefaultsAndWritesThem) {
    openPage();
    game.selectedItem = controlsPage::rowId(actionIndex(Action::Mute));
    game.hud->executeMenuAction();
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    tap(sf::Keyboard::K);
    ASSERT_TRUE(keyDoes(game.controls, Action::Mute, sf::Keyboard::K));
    game.selectedItem = controlsPage::rowId(controlsPage::resetRow);
    game.hud->executeMenuAction();
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_EQ(readFile(path), controlsText(defaultControls()));
    game.selectedItem = controlsPage::rowId(controlsPage::backRow);
    game.hud->executeMenuAction();
    EXPECT_FALSE(game.hud->controlsPageState.shown);
    EXPECT_EQ(game.gameState, Options);
}

// Every row and the title lie on the window at every size the options offer, at each pixel scale.
TEST(ControlsPageFitTest, TheRowsAndTheTitleFitEveryWindow) {
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1366, 768}, Size{1920, 1080}})
        for (const float scale : {1.f, 1.5f, 2.f}) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " at " << scale);
            Game game(size.width, size.height, scale, false);
            game.gameState = Options;
            openControlsPage(game);
            ASSERT_EQ(game.hud->hudElements.size(), static_cast<std::size_t>(controlsPage::rows));
            const ControlsPageLayout layout = controlsPageLayout(game.hud->grid, size.width, size.height);
            EXPECT_GE(layout.titleTop, 0);
            EXPECT_LE(layout.noteTop() + layout.textSize * 2, size.height);
            for (const Hud::hudElement& row : game.hud->hudElements) {
                EXPECT_GE(row.rect.left, 0) << row.id;
                EXPECT_GE(row.rect.top, layout.titleTop + layout.titleSize) << row.id;
                EXPECT_LE(row.rect.left + row.rect.width, static_cast<float>(size.width)) << row.id;
                EXPECT_LE(row.rect.top + row.rect.height, static_cast<float>(size.height)) << row.id;
                // The left column stays in the left half, the right one in the right half.
                const int index = row.id - controlsPage::firstRowId;
                if (index < controlsPage::perColumn) {
                    EXPECT_LE(row.rect.left + row.rect.width, size.width / 2.f) << row.id;
                } else if (index < actionCount) {
                    EXPECT_GE(row.rect.left, size.width / 2.f) << row.id;
                }
            }
        }
}

// Writes the page for a person to look at, in English, German and Russian
// (the last two waiting for a pad button):
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=ControlsPageFitTest.Screenshot
TEST(ControlsPageFitTest, Screenshot) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    for (const std::string language : {"en", "de", "ru"})
        for (const sf::Vector2i size : {sf::Vector2i(800, 600), sf::Vector2i(1280, 720)}) {
            Game game(size.x, size.y, automaticScale, false);
            game.useLanguage(language);
            game.pointerOverride = sf::Vector2i(5, 5);
            game.gameState = Options;
            openControlsPage(game);
            takeControlsRow(game, actionIndex(Action::Speed), language != "en");
            game.drawBackdrop();
            game.hud->drawOptions();
            const std::string name = "/controls_" + std::string(language == "en" ? "" : language + "_") +
                                     std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
            ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + name));
        }
}

// The page's texts in the language shown: the actions' names, the keys' (the
// letters and digits as they are) and the cross's directions, "Reset", the
// title, a note and a clash's message.
TEST_F(ControlsPageTest, ThePageSpeaksTheLanguageShown) {
    struct Case {
        const char* language;
        const char* speed;
        const char* pause;
        const char* build1;
        const char* menuUp;
        const char* debug;
        const char* reset;
        const char* title;
        const char* waiting;
        const char* clash;
    };
    for (const Case& c : {
             Case{"en", "Speed: F (Y)", "Pause: P, Space (Start)", "Build 1: 1, Numpad 1", "Menu up: Up (Up)",
                  "Debug info: Left Shift", "Reset", "CONTROLS", "Press a pad button for Speed...",
                  "P is already used for Pause"},
             Case{"de", "Tempo: F (Y)", "Pause: P, Leertaste (Start)", "Bauen 1: 1, Ziffernblock 1",
                  "Menü hoch: Hoch (Hoch)", "Debug-Info: Umschalt links", "Zurücksetzen", "STEUERUNG",
                  "Pad-Taste für Tempo drücken...", "P ist schon belegt: Pause"},
             Case{"ru", "Скорость: F (Y)", "Пауза: P, Пробел (Start)", "Стройка 1: 1, Цифр. 1", "Меню вверх: Вверх (Вверх)",
                  "Отладка: Левый Shift", "Сброс", "УПРАВЛЕНИЕ", "Нажмите кнопку геймпада для: Скорость...",
                  "P уже занята: Пауза"},
         }) {
        SCOPED_TRACE(c.language);
        game.useLanguage(c.language);
        openControlsPage(game);
        EXPECT_EQ(controlsRowText(game, actionIndex(Action::Speed)), c.speed);
        EXPECT_EQ(controlsRowText(game, actionIndex(Action::Pause)), c.pause);
        EXPECT_EQ(controlsRowText(game, actionIndex(Action::Build1)), c.build1);
        EXPECT_EQ(controlsRowText(game, actionIndex(Action::MenuUp)), c.menuUp);
        EXPECT_EQ(controlsRowText(game, actionIndex(Action::Debug)), c.debug);
        EXPECT_EQ(controlsRowText(game, controlsPage::resetRow), c.reset);
        takeControlsRow(game, actionIndex(Action::Speed), true);
        EXPECT_EQ(game.hud->controlsPageState.note, c.waiting);
        bindWaitingKey(game, sf::Keyboard::P);
        EXPECT_EQ(game.hud->controlsPageState.note, c.clash);
        std::vector<std::string> drawn;
        for (const DrawCommand& command : optionsDrawList(*game.hud).commands)
            if (command.kind == DrawCommand::Text) drawn.push_back(command.name);
        for (const char* text : {c.title, c.speed, c.reset, c.clash})
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;
    }
}

namespace {

constexpr unsigned microsoftVendorId = 0x045E;

sf::Event padButtonEvent(sf::Event::EventType type, unsigned button) {
    sf::Event event{};
    event.type = type;
    event.joystickButton.joystickId = 0;
    event.joystickButton.button = button;
    return event;
}

sf::Event padAxisEvent(sf::Joystick::Axis axis, float position) {
    sf::Event event{};
    event.type = sf::Event::JoystickMoved;
    event.joystickMove.joystickId = 0;
    event.joystickMove.axis = axis;
    event.joystickMove.position = position;
    return event;
}

// The Controls page played with a pad on Linux: an Xbox pad unless the test
// hands over a PlayStation one.
class ControlsPagePadTest : public ControlsPageTest {
protected:
    ControlsPagePadTest() {
        game.gamepad.vendorOf = [this](unsigned) { return vendor; };
        game.gamepad.driver = JoystickDriver::Linux;
    }

    // The raw input the pad in hand sends for the game's pad button, pressed and let go.
    void press(PadButton button) {
        const PadInput input = defaultPadMapping(JoystickDriver::Linux, padFamilyOf(vendor))[static_cast<int>(button)];
        if (input.kind == PadInput::Kind::Button) {
            game.handleEvent(padButtonEvent(sf::Event::JoystickButtonPressed, static_cast<unsigned>(input.number)));
            game.handleEvent(padButtonEvent(sf::Event::JoystickButtonReleased, static_cast<unsigned>(input.number)));
        } else {
            const auto axis = static_cast<sf::Joystick::Axis>(input.number);
            game.handleEvent(padAxisEvent(axis, input.kind == PadInput::Kind::AxisPlus ? 100.f : -100.f));
            game.handleEvent(padAxisEvent(axis, 0.f));
        }
    }

    // The pad's cross walks down to the row.
    void padFocusOn(int row) {
        while (game.hud->controlsPageState.focus != row) press(PadButton::Down);
    }

    unsigned vendor = microsoftVendorId;
};

}  // namespace

// A row taken with A waits for a pad button; the button pressed is bound to
// the action as the game names it, written to controls.cfg and honoured in the battle.
TEST_F(ControlsPagePadTest, ARowTakenWithABindsTheNextPadButtonWritesTheFileAndTheBattleHonoursIt) {
    openPage();
    padFocusOn(actionIndex(Action::Speed));
    press(PadButton::A);
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    EXPECT_EQ(game.hud->controlsPageState.note, "Press a pad button for Speed...");
    EXPECT_FALSE(fs::exists(path));
    press(PadButton::LeftShoulder);
    EXPECT_FALSE(game.hud->controlsPageState.waiting);
    EXPECT_EQ(game.hud->controlsPageState.note, "");
    EXPECT_EQ(controlsRowText(game, actionIndex(Action::Speed)), "Speed: F (LB)");
    EXPECT_TRUE(padButtonDoes(game.controls, Action::Speed, PadButton::LeftShoulder));
    EXPECT_EQ(readFile(path), controlsText(game.controls));
    EXPECT_NE(readFile(path).find("\npad speed lb\n"), std::string::npos);
    EXPECT_EQ(game.controls.keys, defaultControls().keys) << "the keys stay";

    // B leads back to the options, and again to the main menu.
    press(PadButton::B);
    EXPECT_FALSE(game.hud->controlsPageState.shown);
    EXPECT_EQ(game.gameState, Options);

    enterGame();
    ASSERT_EQ(game.battle->speed, 1);
    press(PadButton::Y);
    EXPECT_EQ(game.battle->speed, 1) << "Y no longer changes the speed";
    press(PadButton::LeftShoulder);
    EXPECT_EQ(game.battle->speed, 2);
}

// The page binds the game's pad button, not the raw number: a button bound on
// a PlayStation pad (its square, raw 3) is the same button on an Xbox pad (its
// X, raw 2), and controls.cfg names it so.
TEST_F(ControlsPagePadTest, ThePadButtonIsBoundAsTheGameNamesItWhateverThePad) {
    vendor = sonyVendorId;
    openPage();
    padFocusOn(actionIndex(Action::Records));
    EXPECT_EQ(controlsRowText(game, actionIndex(Action::Records)), "Records: R");
    press(PadButton::A);
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    game.handleEvent(padButtonEvent(sf::Event::JoystickButtonPressed, 3));
    game.handleEvent(padButtonEvent(sf::Event::JoystickButtonReleased, 3));
    EXPECT_EQ(controlsRowText(game, actionIndex(Action::Records)), "Records: R (X)");
    EXPECT_NE(readFile(path).find("\npad records x\n"), std::string::npos);
    ControlsFile file;
    file.path = relativePath;
    ASSERT_TRUE(file.load());
    // As text first, so that a difference reads as the lines that differ.
    EXPECT_EQ(controlsText(file.controls), controlsText(game.controls)) << "read back as written";
    EXPECT_EQ(file.controls, game.controls) << "read back as written";

    // On the main menu an Xbox pad's X opens the records.
    game.hud->controlsPageState = ControlsPageState{};
    game.gameState = MainMenu;
    game.hud->updateHudElements(MainMenu);
    vendor = microsoftVendorId;
    game.handleEvent(padButtonEvent(sf::Event::JoystickButtonPressed, 2));
    EXPECT_EQ(game.nextGameState, RecordsScreen);
}

// A pad button another action of the same place holds is refused with the
// clash's message; B stops waiting; a row taken with the keyboard or a click
// binds a pad button too; Reset gives the default pad buttons back.
TEST_F(ControlsPagePadTest, AClashIsRefusedBStopsWaitingAndResetGivesBackTheDefaultButtons) {
    openPage();
    padFocusOn(actionIndex(Action::Speed));
    press(PadButton::A);
    press(PadButton::A);
    EXPECT_FALSE(game.hud->controlsPageState.waiting);
    EXPECT_EQ(game.hud->controlsPageState.note, "A is already used for Act");
    press(PadButton::A);
    press(PadButton::Down);
    EXPECT_EQ(game.hud->controlsPageState.note, "Down is already used for Cursor down") << "the cross, read as its name";
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_FALSE(fs::exists(path));

    press(PadButton::A);
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    press(PadButton::B);
    EXPECT_FALSE(game.hud->controlsPageState.waiting);
    EXPECT_TRUE(game.hud->controlsPageState.shown) << "B only stopped waiting";
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_FALSE(fs::exists(path));

    tap(sf::Keyboard::Enter);
    EXPECT_EQ(game.hud->controlsPageState.note, "Press a key for Speed...");
    press(PadButton::RightShoulder);
    EXPECT_EQ(game.hud->controlsPageState.note, "RB is already used for Next wave");
    game.selectedItem = controlsPage::rowId(actionIndex(Action::Mute));
    game.hud->executeMenuAction();
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    press(PadButton::LeftShoulder);
    EXPECT_TRUE(padButtonDoes(game.controls, Action::Mute, PadButton::LeftShoulder));
    EXPECT_EQ(readFile(path), controlsText(game.controls));

    game.selectedItem = controlsPage::rowId(controlsPage::resetRow);
    game.hud->executeMenuAction();
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_EQ(readFile(path), controlsText(defaultControls()));
}

// In every language, at every window size the options offer and every pixel
// scale, each row in turn waiting, marked and its note shown below: no text
// reaches out of the window and none overlaps another.
TEST(ControlsPageFitTest, EveryTextFitsInEveryLanguageAtEverySizeAndScale) {
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = Options;
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2u size : windowSizes(sf::VideoMode(1920, 1080)))
            for (const float scale : pixelScales) {
                const int width = static_cast<int>(size.x);
                const int height = static_cast<int>(size.y);
                SCOPED_TRACE(testing::Message() << language << " " << width << " x " << height << " at " << scale);
                game.layOut(width, height, scale);
                openControlsPage(game);
                for (int row = 0; row < controlsPage::rows; ++row) {
                    ControlsPageState& page = game.hud->controlsPageState;
                    page.focus = row;
                    if (row < actionCount) {
                        takeControlsRow(game, row, true);
                    } else {
                        // "Reset" and "Back" marked, under the longest clash's message.
                        page.note = clashText(game.assetManager, Clash{Action::CursorRight, Action::MenuRight,
                                                                       std::nullopt, PadButton::Right});
                    }
                    EXPECT_EQ(textsThatDoNotFit(optionsDrawList(*game.hud), game.assetManager, width, height), "")
                        << "row " << row;
                    page.waiting = false;
                }
            }
    }
}
