/*
 * Turns the program's arguments into one request, then carries that request out and hands back the
 * exit status. Reading prints nothing: a wrong argument becomes a request of its own that holds
 * the reason, and shorewatchMain later writes it to the error stream. Requests that only print are
 * answered there directly, while those that need a window share one path that enters the player's
 * folder, loads the recording if there is one, reads the settings, checks for a display and only
 * then builds the game.
 */
#include "core/CommandLine.h"

#include <cstdio>
#include <utility>

#include "core/Game.h"
#include "core/Language.h"
#include "hud/Hud.h"
#include "core/Settings.h"
#include "core/SystemPlatform.h"
#include "save/RecordingReport.h"
#include "save/Verification.h"

namespace {

// Printed by both --help and a refusal. It ends in a line break, so what follows starts on a line
// of its own.
const char* const usage = "Usage: shorewatch [--replay FILE | --verify FILE | --report FILE]\n"
                          "       shorewatch [--island CODE | --daily | --help | --version]\n";

// The file and the island stay empty in a refused line, so whatever was read before the mistake is
// dropped.
CommandLine refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
}

// Serves plain play, --replay and --island. It returns 1 when the recording or the display fails,
// and whatever status enterPlayerFolder leaves when that call says no.
int play(const CommandLine& line) {
    // The recording is found from where the command was started, before the game enters the player's folder.
    const std::string recordingPath = line.action == CommandLine::Action::Replay ? openablePath(line.file) : "";
    int status = 0;
    if (!enterPlayerFolder(status)) return status;
    SystemPlatform platform;
    std::optional<Recording> recording;
    if (line.action == CommandLine::Action::Replay) {
        // The recording is read before the settings and the window, so one that cannot be played
        // ends the start early. The message goes both to the error stream and to a box, and names
        // the file as it was typed, not the path made from it.
        RecordingRead read = loadRecording(recordingPath);
        if (!read.recording) {
            const std::string text = "Shorewatch cannot play the recording " + line.file + ": " + read.error;
            std::fprintf(stderr, "%s\n", text.c_str());
            platform.showMessageBox("Shorewatch", text);
            return 1;
        }
        recording = std::move(read.recording);
    }
    int settings[3];
    DisplaySettings display;
    PlaySettings playSettings;
    loadSettings(settings, platform, &display, &playSettings);
    // The first start writes game.cfg and ends in loadSettings, with or without a
    // display, as it always has; after it, without a display SFML would abort the
    // process at the first window it opens.
    if (!displayAvailable()) {
        std::fprintf(stderr, "Shorewatch cannot open its window: no display was found (is DISPLAY set?)\n");
        return 1;
    }
    Game* game = new Game(display);
    // The play settings and the language are in place before a recording or a shared island
    // begins, and both of those before run takes over.
    game->play = playSettings;
    game->useLanguage(languageToShow(playSettings.language, platform));
    if (recording) game->watch(std::move(*recording), MainMenu);
    // Never follows a watch call: readCommandLine fills the island only for --island, and a
    // recording is loaded only for --replay.
    if (line.island) game->hud->startSharedGame(*line.island);
    game->run();
    delete game;
    return 0;
}

}  // namespace

std::string commandLineHelp() {
    return std::string(usage) +
    "A small real-time tower-defence game on an isometric island.\n"
    "\n"
    "With no option the game opens its window and its main menu.\n"
    "  --replay FILE   watch the battle recorded in FILE, then go on to the main menu\n"
    "  --verify FILE   play the recording in FILE again without a window and say\n"
    "                  whether it comes to the result it claims (status 0 if so)\n"
    "  --report FILE   play the recording in FILE again without a window and print\n"
    "                  its battle report as JSON: each turret's shots, damage and\n"
    "                  kills, each foe kind's count, the spawns, the crystals,\n"
    "                  hearts and monsters each second, and the hearts lost\n"
    "  --island CODE   play the island of the code at once: every player of a code\n"
    "                  meets the same monsters at the same moments\n"
    "  --daily         print the code of today's daily island and exit\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n";
}

// CMake's project version, the one the Windows version resource shows too.
std::string versionLine() { return std::string("Shorewatch ") + SHOREWATCH_VERSION; }

// The option must come first and match exactly. For example, "--replay" with "a" gives Replay and
// the file "a", while "--replay" alone is refused with "--replay takes one recording".
CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    const std::string& option = arguments[0];
    if (option == "--help" || option == "--version" || option == "--daily") {
        if (arguments.size() != 1) return refused(option + " takes no other argument");
        CommandLine line;
        line.action = option == "--help"    ? CommandLine::Action::Help
                      : option == "--daily" ? CommandLine::Action::Daily
                                            : CommandLine::Action::Version;
        return line;
    }
    if (option == "--island") {
        if (arguments.size() != 2 || arguments[1].empty()) return refused("--island takes one island code");
        CommandLine line;
        line.action = CommandLine::Action::Island;
        // An unreadable code leaves the optional empty, which is the test for refusing it. So an
        // Island line that gets through has its island.
        line.island = readIslandCode(arguments[1]);
        if (!line.island) return refused("Not an island's code: " + arguments[1]);
        return line;
    }
    // This comes before the count is checked, so a lone file name is reported as an unknown
    // argument and not as a missing recording.
    if (option != "--replay" && option != "--verify" && option != "--report")
        return refused("Unknown argument: " + option);
    if (arguments.size() != 2 || arguments[1].empty()) return refused(option + " takes one recording");
    CommandLine line;
    line.action = option == "--replay"   ? CommandLine::Action::Replay
                  : option == "--verify" ? CommandLine::Action::Verify
                                         : CommandLine::Action::Report;
    line.file = arguments[1];
    return line;
}

int shorewatchMain(const std::vector<std::string>& arguments) {
    const CommandLine line = readCommandLine(arguments);
    // Has to come before the switch, whose cases start writing at once.
    if (line.action != CommandLine::Action::Play) attachToParentConsole();
    switch (line.action) {
        case CommandLine::Action::Refuse:
            // Status 2 sets a wrong command line apart from the 1 that play gives for a recording
            // or display failure.
            std::fprintf(stderr, "%s\n%s", line.problem.c_str(), usage);
            return 2;
        case CommandLine::Action::Help:
            std::fputs(commandLineHelp().c_str(), stdout);
            std::fflush(stdout);
            return 0;
        case CommandLine::Action::Version:
            std::printf("%s\n", versionLine().c_str());
            std::fflush(stdout);
            return 0;
        case CommandLine::Action::Daily: {
            SystemPlatform platform;
            // The day is counted in UTC, so the player's time zone does not change the code.
            std::printf("%s\n", islandCodeText(dailyIslandCode(utcDayOf(platform.secondsSince1970()))).c_str());
            std::fflush(stdout);
            return 0;
        }
        case CommandLine::Action::Verify: {
            // No window, no pictures, no sound and no settings: only the recording and the rules.
            std::string output;
            const int status = verifyCommand(openablePath(line.file), output);
            std::fputs(output.c_str(), stdout);
            std::fflush(stdout);
            return status;
        }
        case CommandLine::Action::Report: {
            // As --verify: the report goes to standard output, a recording it cannot read is told on the error stream.
            std::string output;
            const int status = reportCommand(openablePath(line.file), output);
            // Only a successful report reaches standard output, so a program reading the JSON from
            // there never finds an error text in its place.
            std::fputs(output.c_str(), status == 0 ? stdout : stderr);
            std::fflush(status == 0 ? stdout : stderr);
            return status;
        }
        // Play, Replay and Island all end up here.
        default: return play(line);
    }
}
