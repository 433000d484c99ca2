#pragma once

#include <SFML/Graphics/Font.hpp>
#include <string>
#include <vector>

#include "core/Platform.h"

// The program that opens addresses for the platform below; empty leaves the
// choice to the system (Windows asks its shell).
std::string defaultOpener();

// The operating system's own platform. Each system has its implementation:
// src/core/posix (a modal window of ours, or standard error without a display;
// std::exit; xdg-open started without a shell) and src/core/windows (MessageBoxW,
// ShellExecuteW). CMake compiles the one of the system it builds for.
class SystemPlatform : public Platform {
public:
    void showMessageBox(const std::string& title, const std::string& text) override;
    [[noreturn]] void exitProcess(int status) override;
    void openWebPage(const std::string& url) override;
    std::string systemLanguage() override;

    // The program that opens addresses in the default browser.
    std::string opener = defaultOpener();
};

// True when a display can be opened; SFML aborts the process when it creates a
// window, texture or glyph without one, so ask before touching any of them.
bool displayAvailable();
// Only http://, https:// and file:// addresses are ever handed to the opener.
bool isOpenableAddress(const std::string& url);
// Starts the program with these arguments, without a shell and without waiting
// for it to finish; false when it could not be started (for example, not installed).
bool launchDetached(const std::vector<std::string>& arguments);
// Breaks the text at blanks into lines no wider than maxWidth pixels in this font
// and size; a single word wider than that stands on a line of its own.
std::vector<std::string> wrapText(const std::string& text, const sf::Font& font, unsigned size,
                                  float maxWidth);
