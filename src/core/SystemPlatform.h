#pragma once

#include "core/Platform.h"

// The Linux platform: a modal window of ours (or standard error without a
// display), std::exit, and xdg-open started without a shell.
class SystemPlatform : public Platform {
public:
    void showMessageBox(const std::string& title, const std::string& text) override;
    [[noreturn]] void exitProcess(int status) override;
    void openWebPage(const std::string& url) override;
};

// True when an X display can be opened; SFML aborts the process when it creates
// a window, texture or glyph without one, so ask before touching any of them.
bool displayAvailable();
// Only http://, https:// and file:// addresses are ever handed to xdg-open.
bool isOpenableAddress(const std::string& url);
