#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/IslandCode.h"

// What the game is asked to do by its arguments. With none it plays, as it
// always has; "--replay FILE" opens a recording to watch it; "--verify FILE"
// simulates a recording without a window and says whether it gives the result
// it claims; "--report FILE" prints its battle report as JSON; "--island CODE"
// begins a shared game of the code at once; "--daily" prints the code of today's
// daily island; "--help" and "--version" say what the program is and take nothing else.
struct CommandLine {
    enum class Action { Play, Replay, Verify, Report, Island, Daily, Help, Version, Refuse };
    Action action = Action::Play;
    // The recording, as given (relative to the folder the command was started in).
    std::string file;
    // The island a game is begun on at once ("--island CODE").
    std::optional<IslandCode> island;
    // Why the arguments were refused.
    std::string problem;
};

CommandLine readCommandLine(const std::vector<std::string>& arguments);

// What --help prints: the usage, then a line for each option.
std::string commandLineHelp();
// What --version prints: "Shorewatch " and the version of the build.
std::string versionLine();

// The whole program: the arguments after its name, the status it ends with.
int shorewatchMain(const std::vector<std::string>& arguments);
