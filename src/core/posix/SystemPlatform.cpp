#include "core/SystemPlatform.h"

#include <filesystem>
#include <system_error>

#include <SFML/Graphics.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Language.h"

namespace {

// Message box layout, in window pixels.
constexpr unsigned boxWidth = 520;
constexpr unsigned textSize = 16;
constexpr float margin = 20.f;
constexpr float iconSize = 44.f;
constexpr float lineHeight = 24.f;
constexpr float buttonWidth = 96.f;
constexpr float buttonHeight = 32.f;

const sf::Color boxBackground(38, 40, 52);
const sf::Color buttonColour(72, 78, 104);
const sf::Color buttonHoverColour(104, 112, 150);
const sf::Color warningYellow(240, 196, 64);

void drawWarningIcon(sf::RenderWindow& window, const sf::Font& font, sf::Vector2f topLeft) {
    sf::ConvexShape triangle(3);
    triangle.setPoint(0, {iconSize / 2, 0});
    triangle.setPoint(1, {iconSize, iconSize});
    triangle.setPoint(2, {0, iconSize});
    triangle.setFillColor(warningYellow);
    triangle.setPosition(topLeft);
    window.draw(triangle);

    sf::Text mark("!", font, 28);
    mark.setFillColor(sf::Color::Black);
    const sf::FloatRect bounds = mark.getLocalBounds();
    mark.setOrigin(bounds.left + bounds.width / 2, bounds.top + bounds.height / 2);
    mark.setPosition(topLeft.x + iconSize / 2, topLeft.y + iconSize * 0.62f);
    window.draw(mark);
}

void runMessageBox(const std::string& title, const std::string& text, const sf::Font& font) {
    const float textLeft = margin * 2 + iconSize;
    const std::vector<std::string> lines = wrapText(text, font, textSize, boxWidth - textLeft - margin);
    const float textHeight = std::max(iconSize, lineHeight * static_cast<float>(lines.size()));
    const unsigned boxHeight = static_cast<unsigned>(margin * 3 + textHeight + buttonHeight);

    sf::RenderWindow window(sf::VideoMode(boxWidth, boxHeight), sf::String::fromUtf8(title.begin(), title.end()),
                            sf::Style::Titlebar | sf::Style::Close);
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    window.setPosition({(static_cast<int>(desktop.width) - static_cast<int>(boxWidth)) / 2,
                        (static_cast<int>(desktop.height) - static_cast<int>(boxHeight)) / 2});

    const sf::FloatRect button((boxWidth - buttonWidth) / 2, boxHeight - margin - buttonHeight, buttonWidth,
                               buttonHeight);
    bool hovered = false;
    while (window.isOpen()) {
        window.clear(boxBackground);
        drawWarningIcon(window, font, {margin, margin});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            sf::Text line(sf::String::fromUtf8(lines[i].begin(), lines[i].end()), font, textSize);
            line.setPosition(textLeft, margin + lineHeight * static_cast<float>(i));
            window.draw(line);
        }
        sf::RectangleShape buttonShape({button.width, button.height});
        buttonShape.setPosition(button.left, button.top);
        buttonShape.setFillColor(hovered ? buttonHoverColour : buttonColour);
        buttonShape.setOutlineColor(sf::Color::White);
        buttonShape.setOutlineThickness(1.f);
        window.draw(buttonShape);
        sf::Text ok("OK", font, textSize);
        const sf::FloatRect okBounds = ok.getLocalBounds();
        ok.setOrigin(okBounds.left + okBounds.width / 2, okBounds.top + okBounds.height / 2);
        ok.setPosition(button.left + button.width / 2, button.top + button.height / 2);
        window.draw(ok);
        window.display();

        sf::Event event;
        if (!window.waitEvent(event)) {
            break;
        }
        do {
            if (event.type == sf::Event::Closed) {
                window.close();
            } else if (event.type == sf::Event::KeyPressed &&
                       (event.key.code == sf::Keyboard::Enter)) {
                window.close();
            } else if (event.type == sf::Event::MouseMoved) {
                hovered = button.contains(static_cast<float>(event.mouseMove.x),
                                          static_cast<float>(event.mouseMove.y));
            } else if (event.type == sf::Event::MouseButtonPressed &&
                       event.mouseButton.button == sf::Mouse::Left &&
                       button.contains(static_cast<float>(event.mouseButton.x),
                                       static_cast<float>(event.mouseButton.y))) {
                window.close();
            }
        } while (window.isOpen() && window.pollEvent(event));
    }
}

}  // namespace

void SystemPlatform::showMessageBox(const std::string& title, const std::string& text) {
    // A box in another language than English needs the face with its letters.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    sf::Font font;
    if (displayAvailable() &&
        font.loadFromFile(assetPath(plain ? "assets/fonts/pixelmix.ttf" : "assets/fonts/pixelmix_intl.ttf"))) {
        runMessageBox(title, text, font);
    } else {
        std::cerr << title << ": " << text << std::endl;
    }
}

void SystemPlatform::exitProcess(int status) {
    std::exit(status);
}

void SystemPlatform::openWebPage(const std::string& url) {
    if (isOpenableAddress(url)) {
        launchDetached({opener, url});
    }
}

std::string defaultOpener() { return "xdg-open"; }

// The environment as plain strings: std::locale("") would throw for a locale
// that is not installed.
std::string SystemPlatform::systemLanguage() {
    return languageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                 std::getenv("LANG"));
}

// SFML reads pads through joydev (/dev/input/js*).
JoystickDriver joystickDriver() { return JoystickDriver::Linux; }

// The launcher has already made the player's folder the current one and linked
// the assets into it.
bool enterPlayerFolder(int&) { return true; }

std::string assetPath(const std::string& name) { return name; }

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void attachToParentConsole() {}

std::string openablePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? std::string() : absolute.string();
}

bool displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') {
        return false;
    }
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (x11 == nullptr) {
        return false;
    }
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    auto closeDisplay = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    bool available = false;
    if (openDisplay != nullptr && closeDisplay != nullptr) {
        if (void* connection = openDisplay(nullptr)) {
            closeDisplay(connection);
            available = true;
        }
    }
    dlclose(x11);
    return available;
}

bool launchDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec
    // closes it (close-on-exec), so the read below sees the end of the pipe.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return false;
    }
    if (child == 0) {
        // The child starts the program in a grandchild and leaves at once, so the
        // program belongs to init and never becomes a zombie of the game.
        close(pipeEnds[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execvp(argv[0], argv.data());
            const int error = errno;
            ssize_t ignored = write(pipeEnds[1], &error, sizeof error);
            (void)ignored;
            _exit(127);
        }
        if (grandchild < 0) {
            const int error = errno;
            ssize_t ignored = write(pipeEnds[1], &error, sizeof error);
            (void)ignored;
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    do {
        got = read(pipeEnds[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(pipeEnds[0]);
    return got == 0;
}
