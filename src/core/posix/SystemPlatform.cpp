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
#include <poll.h>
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
    // The bounds of an SFML text rarely start at 0, so their left and top are part of the origin;
    // without them the mark would sit off centre.
    const sf::FloatRect bounds = mark.getLocalBounds();
    mark.setOrigin(bounds.left + bounds.width / 2, bounds.top + bounds.height / 2);
    // A triangle is widest at its base, so the mark is centred below the middle: 44 * 0.62 puts it
    // about 27 pixels down.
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
    // Runs the exit handlers and flushes the C streams, but does not destroy the local objects of
    // the calling functions.
    std::exit(status);
}

bool SystemPlatform::openWebPage(const std::string& url) {
    pageOpener.reset();
    if (!isOpenableAddress(url)) return false;
    // xdg-open ends with a failure when it finds no browser, or when the one it
    // runs refuses to (Chromium will not run as root without its sandbox).
    pageOpener = launchDetached({opener, url});
    return pageOpener.has_value();
}

// A bare name, which execvp in launchDetached looks up along PATH.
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

// The name stays relative, so it is found only while the current folder holds the assets.
std::string assetPath(const std::string& name) { return name; }

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    // Drops the program's own name: argc 3 gives two arguments. With argc 0 the range has to start
    // at argv itself, or it would begin past its end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void attachToParentConsole() {}

// Makes the path absolute against the current folder, without requiring that the file exists; an
// empty string means failure.
std::string openablePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? std::string() : absolute.string();
}

// A set DISPLAY proves little, as its server may be gone, so a connection is really opened and
// closed again. A library or function that cannot be found counts as no display.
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
    // The two function pointers must not be called after this.
    dlclose(x11);
    return available;
}

namespace {

void writeAll(int fd, const void* data, std::size_t size) {
    ssize_t written;
    do {
        written = write(fd, data, size);
    } while (written < 0 && errno == EINTR);
}

// Runs in the watcher: starts the program and reports its status, then leaves.
[[noreturn]] void watchProgram(std::vector<char*>& argv, int startedEnd, int endedEnd) {
    // Its own session: a Ctrl+C meant for the game reaches neither the program nor its watcher.
    setsid();
    const pid_t program = fork();
    if (program == 0) {
        close(endedEnd);
        execvp(argv[0], argv.data());
        const int error = errno;
        writeAll(startedEnd, &error, sizeof error);
        _exit(127);
    }
    if (program < 0) {
        const int error = errno;
        writeAll(startedEnd, &error, sizeof error);
        _exit(0);
    }
    // The program has its own copy; once it has exec'd, the game reads the end of this pipe.
    close(startedEnd);
    int status = 0;
    while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
    writeAll(endedEnd, &status, sizeof status);
    _exit(0);
}

}  // namespace

std::optional<StartedProgram> launchDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // Three processes: the game's child leaves at once, so that the watcher below
    // it belongs to init, which reaps it; the watcher starts the program and
    // writes its wait status into the "ended" pipe. The program reports a failed
    // exec through the "started" pipe; a successful exec closes its copy
    // (close-on-exec), and the watcher closes its own, so the game's read there
    // sees the end of the pipe once the program runs.
    int started[2];
    int ended[2];
    if (pipe2(started, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    if (pipe2(ended, O_CLOEXEC) != 0) {
        close(started[0]);
        close(started[1]);
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        for (int fd : {started[0], started[1], ended[0], ended[1]}) close(fd);
        return std::nullopt;
    }
    if (child == 0) {
        close(started[0]);
        close(ended[0]);
        const pid_t watcher = fork();
        if (watcher == 0) watchProgram(argv, started[1], ended[1]);
        if (watcher < 0) {
            const int error = errno;
            writeAll(started[1], &error, sizeof error);
        }
        _exit(0);
    }
    close(started[1]);
    close(ended[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    do {
        got = read(started[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(started[0]);
    if (got != 0) {
        close(ended[0]);
        return std::nullopt;
    }
    fcntl(ended[0], F_SETFL, fcntl(ended[0], F_GETFL) | O_NONBLOCK);
    return StartedProgram(ended[0]);
}

StartedProgram::~StartedProgram() {
    // The watcher's report, when it comes, finds the pipe closed and is lost with it.
    if (handle != none) close(static_cast<int>(handle));
}

void StartedProgram::waitForEnd() {
    if (handle == none) return;
    pollfd ready{static_cast<int>(handle), POLLIN, 0};
    while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

StartedProgram::End StartedProgram::end() {
    if (handle == none) return End::Succeeded;
    const int fd = static_cast<int>(handle);
    int status = 0;
    ssize_t got;
    do {
        got = read(fd, &status, sizeof status);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return End::NotYet;
    close(fd);
    handle = none;
    // A watcher that ended before its report (killed) tells nothing: nothing is taken to have failed.
    if (got != static_cast<ssize_t>(sizeof status)) return End::Succeeded;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? End::Succeeded : End::Failed;
}
