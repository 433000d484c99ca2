/*
 * Checks how a list of arguments, given without the program's name, becomes a CommandLine, and
 * what shorewatchMain then prints and returns. Two tests look only at the fields readCommandLine
 * fills in; another runs shorewatchMain with both output streams captured. The last reads the help
 * and version texts themselves, so a new option or a reworded usage has to keep to the layout
 * checked there.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/CommandLine.h"

TEST(CommandLineTest, ArgumentsAreReadAsTheirActionsOrRefused) {
    using Action = CommandLine::Action;
    // Every case compares all three results, so file must stay empty except for the three
    // recording options, and problem must stay empty unless the action is Refuse.
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string file;
        std::string problem;
    };
    // Options match by exact case, and an empty file name counts as none: --verify with "" gets
    // the same answer as --replay with nothing after it.
    const std::vector<Case> cases = {
        {{}, Action::Play, "", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"--replay", "a.rec"}, Action::Replay, "a.rec", ""},
        {{"--verify", "dir/b.rec"}, Action::Verify, "dir/b.rec", ""},
        {{"--report", "c.rec"}, Action::Report, "c.rec", ""},
        {{"--report"}, Action::Refuse, "", "--report takes one recording"},
        {{"--help", "more"}, Action::Refuse, "", "--help takes no other argument"},
        {{"--version", "--help"}, Action::Refuse, "", "--version takes no other argument"},
        {{"--replay"}, Action::Refuse, "", "--replay takes one recording"},
        {{"--verify", ""}, Action::Refuse, "", "--verify takes one recording"},
        {{"-h"}, Action::Refuse, "", "Unknown argument: -h"},
        {{"--HELP"}, Action::Refuse, "", "Unknown argument: --HELP"},
        {{"--daily"}, Action::Daily, "", ""},
        {{"--daily", "2027-01-03"}, Action::Refuse, "", "--daily takes no other argument"},
        {{"--island"}, Action::Refuse, "", "--island takes one island code"},
        {{"--island", "7KQ2M9XAR0"}, Action::Refuse, "", "Not an island's code: 7KQ2M9XAR0"},
        {{"--island", "ABC"}, Action::Refuse, "", "Not an island's code: ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? std::string("no arguments") : c.arguments[0]);
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.problem, c.problem);
    }
}

// --help and --version answer on standard output with status 0, and nothing on
// the error stream; a refused argument says why there, with the usage, status 2.
TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutput) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
        std::string err;
        int status;
    };
    // The usage: the help's first lines, each naming the program and options in brackets.
    const std::string help = commandLineHelp();
    // usageEnd is always the start of a line. The loop steps over a line while "shorewatch ["
    // comes before that line's newline; once the text no longer occurs, find gives npos, the
    // largest value, and the loop ends.
    std::string::size_type usageEnd = 0;
    while (help.find("shorewatch [", usageEnd) < help.find('\n', usageEnd)) usageEnd = help.find('\n', usageEnd) + 1;
    const std::string usage = help.substr(0, usageEnd);
    // With an empty usage the refused case below would expect the reason alone and miss that the
    // usage is absent.
    ASSERT_NE(usage, "");
    const std::vector<Case> cases = {
        {{"--help"}, commandLineHelp(), "", 0},
        {{"--version"}, versionLine() + "\n", "", 0},
        {{"--vers"}, "", "Unknown argument: --vers\n" + usage, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = shorewatchMain(c.arguments);
        // Both captures end before the first expectation, so a failure's message reaches the real
        // output.
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
    }
}

TEST(CommandLineTest, IslandTakesAReadableCodeAndNamesItsIsland) {
    const IslandCode code{islandCodeRules, 99u, 1, 3};
    const CommandLine line = readCommandLine({"--island", islandCodeText(code)});
    EXPECT_EQ(line.action, CommandLine::Action::Island);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(line.island.has_value());
    EXPECT_EQ(*line.island, code);
}

TEST(CommandLineTest, TheHelpNamesEveryOptionAndTheVersionIsANumber) {
    const std::string help = commandLineHelp();
    EXPECT_EQ(help.rfind("Usage: shorewatch [", 0), 0u) << help;
    for (const char* option :
         {"--replay FILE", "--verify FILE", "--report FILE", "--island CODE", "--daily", "--help", "--version"}) {
        // Once in the usage line, once where the option is told.
        const std::string::size_type first = help.find(option);
        ASSERT_NE(first, std::string::npos) << option;
        // Starting at first + 1 with two leading spaces demands a second mention; the first one
        // cannot be found again.
        EXPECT_NE(help.find(std::string("  ") + option, first + 1), std::string::npos) << option;
    }
    // Measures each line without its newline, so exactly 80 characters still pass.
    for (std::string::size_type start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
    // regex_match has to cover the whole line: "Shorewatch 1.2" passes, "Shorewatch 1" or a
    // trailing newline does not.
    EXPECT_TRUE(std::regex_match(versionLine(), std::regex("Shorewatch [0-9]+(\\.[0-9]+)+"))) << versionLine();
}
