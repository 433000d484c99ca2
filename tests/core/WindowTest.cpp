// The window: made anew with the old one closed first, switched to full screen
// and back with F11 or Alt+Enter (kept in game.cfg as the options keep it),
// and held to fewer frames while it has not the focus.
#include <gtest/gtest.h>

#include <SFML/Window/Event.hpp>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

DisplaySettings windowOf(int width, int height) {
    DisplaySettings display;
    display.width = width;
    display.height = height;
    display.fullscreen = false;
    return display;
}

// A game that notes every window it makes: the style asked for, and whether
// the window before it was still there. It opens a plain window whatever the
// style, as the virtual display switches no modes.
class WatchedWindows : public Game {
public:
    using Game::Game;

    sf::RenderWindow* openWindow(const sf::VideoMode& mode, sf::Uint32 style,
                                 const sf::ContextSettings& context) override {
        styles.push_back(style);
        previousStillThere.push_back(window != nullptr);
        return Game::openWindow(mode, sf::Style::Close, context);
    }

    std::vector<sf::Uint32> styles;
    std::vector<bool> previousStillThere;
};

sf::Event key(sf::Event::EventType type, sf::Keyboard::Key code, bool alt = false) {
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    event.key.alt = alt;
    return event;
}

// What game.cfg holds for full screen: 1 or 0, or -1 when it cannot be read.
int fullScreenKept() {
    const SettingsParse parsed = parseSettings(readFile("game.cfg"));
    return parsed.complete ? parsed.values[2] : -1;
}

}  // namespace

// A change of the display in the options, in full screen or not, makes the
// new window only once the old one is gone: SFML refuses a second full-screen
// window, and every second change left the window off the screen.
TEST(WindowTest, TheOldWindowIsClosedBeforeTheNewOneOpens) {
    ScopedWorkingDirectory folder;
    WatchedWindows game(windowOf(1280, 720));
    game.pointerOverride = sf::Vector2i(5, 5);
    DisplaySettings wanted = game.display;
    for (const bool fullscreen : {true, true, false, false}) {
        wanted.fullscreen = fullscreen;
        wanted.frameLimit = wanted.frameLimit == 60 ? 144 : 60;
        game.applyDisplay(wanted);
        ASSERT_NE(game.window, nullptr);
        EXPECT_TRUE(game.window->isOpen());
    }
    ASSERT_EQ(game.previousStillThere.size(), 4u);
    for (const bool stillThere : game.previousStillThere) EXPECT_FALSE(stillThere);
    EXPECT_EQ(game.styles, (std::vector<sf::Uint32>{sf::Style::Fullscreen, sf::Style::Fullscreen, sf::Style::Close,
                                                    sf::Style::Close}));
}

// F11 and Alt+Enter switch between the window and full screen on any screen,
// as the options' screen row does, when they are let go, and game.cfg keeps
// the choice. A held key's repeated presses change nothing; the Enter is not the menu's.
TEST(WindowTest, F11AndAltEnterSwitchFullScreenAndGameCfgKeepsIt) {
    ScopedWorkingDirectory folder;
    WatchedWindows game(windowOf(1280, 720));
    game.pointerOverride = sf::Vector2i(5, 5);
    game.displaySettingsPath = "game.cfg";
    for (int repeat = 0; repeat < 3; ++repeat) game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::F11));
    EXPECT_FALSE(game.display.fullscreen) << "not before the key is let go";
    EXPECT_TRUE(game.styles.empty());
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::F11));
    EXPECT_TRUE(game.display.fullscreen);
    EXPECT_EQ(fullScreenKept(), 1);
    EXPECT_EQ(game.styles.size(), 1u);

    // Alt+Enter on the main menu, the keyboard on its lines: back to a window, no new game.
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Down));
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Enter, true));
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Enter, true));
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Enter, true));
    EXPECT_FALSE(game.display.fullscreen);
    EXPECT_EQ(fullScreenKept(), 0);
    EXPECT_EQ(game.styles.size(), 2u);
    EXPECT_EQ(game.screenTransition, 0) << "the menu took no Enter";
    // Alt let go before Enter: the Enter pressed with it still switches.
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Enter, true));
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Enter, false));
    EXPECT_TRUE(game.display.fullscreen);
    // An Enter without Alt is the menu's again.
    EXPECT_FALSE(game.hud->takeFullScreenKey(key(sf::Event::KeyPressed, sf::Keyboard::Enter)));
    EXPECT_FALSE(game.hud->takeFullScreenKey(key(sf::Event::KeyReleased, sf::Keyboard::Enter)));

    // In a battle too; the battle goes on as it was.
    game.gameState = InGame;
    game.layOutHud();
    game.battle->crystals = 777;
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::F11));
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::F11));
    EXPECT_FALSE(game.display.fullscreen);
    EXPECT_EQ(game.gameState, InGame);
    EXPECT_EQ(game.battle->crystals, 777);
    for (const bool stillThere : game.previousStillThere) EXPECT_FALSE(stillThere);
    EXPECT_EQ(game.styles.size(), 4u);
}

TEST(WindowTest, AWindowWithoutTheFocusDrawsAtMost30FramesASecond) {
    struct Case {
        int frameLimit;
        unsigned focused, unfocused;
    };
    const Case cases[] = {{240, 240, 30}, {144, 144, 30}, {60, 60, 30}, {verticalSyncFrameLimit, 0, 30}, {30, 30, 30},
                          {24, 24, 24}};
    for (const Case& c : cases) {
        EXPECT_EQ(framesASecondCap(c.frameLimit, true), c.focused) << c.frameLimit;
        EXPECT_EQ(framesASecondCap(c.frameLimit, false), c.unfocused) << c.frameLimit;
    }
    ScopedWorkingDirectory folder;
    Game game(windowOf(800, 600));
    EXPECT_EQ(game.frameCap, 240u);
    sf::Event lost{};
    lost.type = sf::Event::LostFocus;
    game.handleEvent(lost);
    EXPECT_EQ(game.frameCap, 30u);
    sf::Event gained{};
    gained.type = sf::Event::GainedFocus;
    game.handleEvent(gained);
    EXPECT_EQ(game.frameCap, 240u);
}
