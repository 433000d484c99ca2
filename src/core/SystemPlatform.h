#pragma once

#include <SFML/Graphics/Font.hpp>
#include <string>
#include <vector>

#include "core/Platform.h"

// The Linux platform: a modal window of ours (or standard error without a
// display), std::exit, and xdg-open started without a shell.
class SystemPlatform : public Platform {
public:
    void showMessageBox(const std::string& title, const std::string& text) override;
    [[noreturn]] void exitProcess(int status) override;
    void openWebPage(const std::string& url) override;

    // The program that opens addresses in the default browser.
    std::string opener = "xdg-open";
};

// True when an X display can be opened; SFML aborts the process when it creates
// a window, texture or glyph without one, so ask before touching any of them.
bool displayAvailable();
// Only http://, https:// and file:// addresses are ever handed to xdg-open.
bool isOpenableAddress(const std::string& url);
// Starts the program with these arguments, without a shell and without waiting
// for it to finish; false when it could not be started (for example, not installed).
bool launchDetached(const std::vector<std::string>& arguments);
// Breaks the text at blanks into lines no wider than maxWidth pixels in this font
// and size; a single word wider than that stands on a line of its own.
std::vector<std::string> wrapText(const std::string& text, const sf::Font& font, unsigned size,
                                  float maxWidth);
