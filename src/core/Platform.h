#pragma once

#include <string>
#include <vector>

// What the game asks of the operating system beyond SFML: a message box, ending
// the process and opening a web page. Tests put a recording platform in its place.
class Platform {
public:
    virtual ~Platform() = default;
    // Blocks until the player dismisses the box.
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
    // Ends the process with the given status; the real platform never returns.
    virtual void exitProcess(int status) = 0;
    // Opens the address in the default browser without waiting for it. False when
    // nothing could be started to open it (no opener installed, a refused address).
    virtual bool openWebPage(const std::string& url) = 0;
    // True once the program started for the last page has ended without showing
    // it: no browser found, or a browser that refuses to run (Chromium as root).
    // Asked every frame and never waits; it says so once per page.
    virtual bool webPageFailed() = 0;
    // The player's language as the system names it, among the game's languages
    // (core/Language.h), or English: on Linux from LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG, on Windows the user's interface language.
    virtual std::string systemLanguage() = 0;
    // The calendar time, in seconds since 1970 (UTC): the daily island's day comes from it.
    virtual long long secondsSince1970() = 0;
};

// The joystick driver under SFML on this system, which says how a pad's buttons
// and axes are numbered (core/Controls.h: defaultPadMapping).
enum class JoystickDriver { Linux, Windows };
JoystickDriver joystickDriver();

// Runs first of all: makes the folder that keeps the player's files (game.cfg,
// save.cfg, sound.cfg, scores.cfg) the current one. On Linux the launcher has done
// that already. False when the game must not go on; status is then what the
// process ends with.
bool enterPlayerFolder(int& status);
// The name under which SFML opens a file of the shipped assets, given as
// "assets/...": as it is where the assets sit in the current folder (Linux),
// or that file beside the executable (Windows).
std::string assetPath(const std::string& name);

// The program's arguments after its name, in UTF-8 (Windows reads them from its
// wide command line, where the narrow one would lose letters of other alphabets).
std::vector<std::string> commandLineArguments(int argc, char** argv);
// Writes standard output and error to the console the game was started from.
// A terminal on Linux already is; a windowed program on Windows has to attach to it.
void attachToParentConsole();
// The UTF-8 path made absolute from the current folder, as a name the C
// library's fopen can open; empty when it cannot be made so.
std::string openablePath(const std::string& path);
