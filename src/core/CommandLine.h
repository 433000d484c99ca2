#pragma once

#include <string>
#include <vector>

// What the game is asked to do by its arguments. With none it plays, as it
// always has; "--replay FILE" opens a recording to watch it; "--verify FILE"
// simulates a recording without a window and says whether it gives the result
// it claims.
struct CommandLine {
    enum class Action { Play, Replay, Verify, Refuse };
    Action action = Action::Play;
    // The recording, as given (relative to the folder the command was started in).
    std::string file;
    // Why the arguments were refused.
    std::string problem;
};

CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The whole program: the arguments after its name, the status it ends with.
int shorewatchMain(const std::vector<std::string>& arguments);
