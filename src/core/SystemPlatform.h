#pragma once

#include <SFML/Graphics/Font.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Platform.h"

// The program that opens addresses for the platform below; empty leaves the
// choice to the system (Windows asks its shell).
std::string defaultOpener();

// A program started without waiting for it, asked later how it ended. Only its
// starter holds it; letting it go leaves the program running.
class StartedProgram {
public:
    enum class End { NotYet, Succeeded, Failed };
    explicit StartedProgram(std::intptr_t handle) : handle(handle) {}
    StartedProgram(StartedProgram&& other) noexcept : handle(other.handle) { other.handle = none; }
    StartedProgram& operator=(StartedProgram&& other) noexcept;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram();
    // How it ended, asked without waiting: a status other than 0, or a signal, is
    // a failure. NotYet while it runs; once it has ended, asked again it is Succeeded.
    End end();
    // Waits until it has ended; end() then says how.
    void waitForEnd();

private:
    static constexpr std::intptr_t none = -1;
    // The read end of a pipe that reports the program's status (POSIX), or the
    // process's handle (Windows).
    std::intptr_t handle;
};

// The operating system's own platform. Each system has its implementation:
// src/core/posix (a modal window of ours, or standard error without a display;
// std::exit; xdg-open started without a shell, and its status watched) and
// src/core/windows (MessageBoxW, ShellExecuteW, which answers at once). CMake
// compiles the one of the system it builds for.
class SystemPlatform : public Platform {
public:
    void showMessageBox(const std::string& title, const std::string& text) override;
    [[noreturn]] void exitProcess(int status) override;
    bool openWebPage(const std::string& url) override;
    bool webPageFailed() override;
    std::string systemLanguage() override;
    long long secondsSince1970() override;

    // The program that opens addresses in the default browser.
    std::string opener = defaultOpener();
    // Waits until the opener started for the last page has ended (for tests: the
    // game itself never waits for it).
    void waitForPageOpener();

private:
    // The opener started for the last page, until it has ended.
    std::optional<StartedProgram> pageOpener;
};

// True when a display can be opened; SFML aborts the process when it creates a
// window, texture or glyph without one, so ask before touching any of them.
bool displayAvailable();
// Only http://, https:// and file:// addresses are ever handed to the opener.
bool isOpenableAddress(const std::string& url);
// Starts the program with these arguments, without a shell and without waiting
// for it to finish; nothing when it could not be started (for example, not
// installed). It never becomes a zombie of the game, asked about or not.
std::optional<StartedProgram> launchDetached(const std::vector<std::string>& arguments);
// Breaks the text at blanks into lines no wider than maxWidth pixels in this font
// and size; a single word wider than that stands on a line of its own.
std::vector<std::string> wrapText(const std::string& text, const sf::Font& font, unsigned size,
                                  float maxWidth);
