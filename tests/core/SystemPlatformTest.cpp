#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include <SFML/Graphics/Text.hpp>

#include "core/SystemPlatform.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

// Sets an environment variable for the length of a test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // Copied into a string before the variable changes, since setenv and unsetenv may
        // invalidate the pointer from getenv. A variable that was unset leaves previous empty, so
        // the destructor can tell it from one set to "".
        if (const char* old = std::getenv(name)) previous = old;
        // A null value removes the variable for the length of the test.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    // Only the pointer is kept and the destructor reads it again, so the name must outlive this
    // object; a string literal does.
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace

TEST(SystemPlatformTest, OnlyWebAndFileAddressesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    const std::vector<Case> cases = {
        {"https://example.org/howto", true},
        {"http://example.org", true},
        {"file:///opt/shorewatch/assets/howto/index.html", true},
        {"", false},
        {"https://", false},
        {"ftp://example.org", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"/etc/passwd", false},
        {"HTTPS://example.org", false},
        {" https://example.org", false},
        {"start https://example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(isOpenableAddress(c.url), c.openable);
    }
}

TEST(SystemPlatformTest, LaunchReportsWhetherTheProgramStarted) {
    EXPECT_TRUE(launchDetached({"true"}));
    EXPECT_FALSE(launchDetached({"shorewatch-no-such-program"}));
    // An empty argument list has no program to start and must be reported as a failure.
    EXPECT_FALSE(launchDetached({}));
}

// How a started program ended is its status, asked without waiting; it never
// stays behind as a zombie of the game.
TEST(SystemPlatformTest, AStartedProgramsEndIsItsStatus) {
    struct Case {
        std::vector<std::string> program;
        StartedProgram::End end;
    };
    const Case cases[] = {
        {{"true"}, StartedProgram::End::Succeeded},
        {{"false"}, StartedProgram::End::Failed},
        // xdg-open's status when the browser it ran refused to.
        {{"sh", "-c", "exit 4"}, StartedProgram::End::Failed},
        {{"sh", "-c", "kill -KILL $$"}, StartedProgram::End::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        std::optional<StartedProgram> program = launchDetached(c.program);
        ASSERT_TRUE(program);
        program->waitForEnd();
        EXPECT_EQ(program->end(), c.end);
        int status = 0;
        EXPECT_LE(waitpid(-1, &status, WNOHANG), 0) << "a process of the game's is left to reap";
    }
}

TEST(SystemPlatformTest, AProgramStillRunningHasNotEnded) {
    ScopedWorkingDirectory folder;
    ASSERT_EQ(mkfifo("go", 0600), 0);
    // The program waits for the test's line; only then does it end.
    std::optional<StartedProgram> program = launchDetached({"sh", "-c", "read line < go; exit 3"});
    ASSERT_TRUE(program);
    EXPECT_EQ(program->end(), StartedProgram::End::NotYet);
    EXPECT_EQ(program->end(), StartedProgram::End::NotYet);
    {
        std::ofstream go("go");
        go << "now\n";
    }
    program->waitForEnd();
    EXPECT_EQ(program->end(), StartedProgram::End::Failed);
}

// The opener that shows the page is never reported; one that fails (xdg-open with
// no browser, or a browser that refuses to run as root) is reported once; with no
// opener at all, opening fails at once.
TEST(SystemPlatformTest, AnOpenerThatFailsIsReportedOnce) {
    struct Case {
        const char* script;  // nullptr: no opener installed
        bool opened;
        bool failedLater;
    };
    const Case cases[] = {
        {"exit 0", true, false},
        {"exit 3", true, true},
        {"echo 'Running as root without --no-sandbox is not supported' >&2; exit 4", true, true},
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script ? c.script : "no opener");
        ScopedWorkingDirectory folder;
        SystemPlatform platform;
        platform.opener = (folder.path / "opener.sh").string();
        if (c.script) {
            std::ofstream("opener.sh") << "#!/bin/sh\n" << c.script << "\n";
            std::filesystem::permissions("opener.sh", std::filesystem::perms::owner_all);
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform.openWebPage("https://example.org/howto"), c.opened);
        platform.waitForPageOpener();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(platform.webPageFailed(), c.failedLater);
        EXPECT_FALSE(platform.webPageFailed());
    }
}

// Only the last page's opener counts: a new page forgets the one before.
TEST(SystemPlatformTest, ANewPageForgetsTheOpenerOfTheOneBefore) {
    ScopedWorkingDirectory folder;
    std::ofstream("opener.sh") << "#!/bin/sh\ncase \"$1\" in *fails*) exit 4 ;; esac\n";
    std::filesystem::permissions("opener.sh", std::filesystem::perms::owner_all);
    SystemPlatform platform;
    platform.opener = (folder.path / "opener.sh").string();
    ASSERT_TRUE(platform.openWebPage("https://example.org/fails"));
    platform.waitForPageOpener();
    ASSERT_TRUE(platform.openWebPage("https://example.org/opens"));
    platform.waitForPageOpener();
    EXPECT_FALSE(platform.webPageFailed());
    EXPECT_FALSE(platform.openWebPage("javascript:alert(1)"));
    EXPECT_FALSE(platform.webPageFailed());
}

TEST(SystemPlatformTest, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    ScopedWorkingDirectory folder;
    // The fake opener writes how many arguments it got and the first one into a
    // pipe that the test reads; reading waits for the writer, not for a clock.
    ASSERT_EQ(mkfifo("answer", 0600), 0);
    {
        // The inner block closes the script before it is run: the text is flushed, and Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream script("opener.sh");
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (folder.path / "answer").string() << "\"\n";
    }
    std::filesystem::permissions("opener.sh", std::filesystem::perms::owner_all);
    SystemPlatform platform;
    platform.opener = (folder.path / "opener.sh").string();
    const std::string url = "https://example.org/a b;touch hacked&x=$(id)";
    platform.openWebPage(url);
    // The read ends when the script exits and closes its end of the pipe, so got holds the
    // complete answer.
    std::ifstream answer("answer");
    std::string got((std::istreambuf_iterator<char>(answer)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists("hacked"));
}

TEST(SystemPlatformTest, RefusedAddressStartsNothing) {
    ScopedWorkingDirectory folder;
    {
        std::ofstream script("opener.sh");
        // The marker is written with its full path, so it lands in the test folder wherever the
        // opener runs.
        script << "#!/bin/sh\ntouch \"" << (folder.path / "started").string() << "\"\n";
    }
    std::filesystem::permissions("opener.sh", std::filesystem::perms::owner_all);
    SystemPlatform platform;
    platform.opener = (folder.path / "opener.sh").string();
    // launchDetached only returns once the opener has been started, so a started
    // opener would be running by now; a refused address never forks at all.
    platform.openWebPage("javascript:alert(1)");
    platform.openWebPage("");
    EXPECT_FALSE(std::filesystem::exists("started"));
}

TEST(SystemPlatformTest, WithoutADisplayTheBoxGoesToStandardError) {
    ScopedEnvironment noDisplay("DISPLAY", nullptr);
    EXPECT_FALSE(displayAvailable());
    SystemPlatform platform;
    testing::internal::CaptureStderr();
    platform.showMessageBox("Error", "game.cfg file doesn't exist or is broken. Generating new one...");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: game.cfg file doesn't exist or is broken. Generating new one...\n");
}

TEST(SystemPlatformTest, UnreachableDisplayCountsAsNone) {
    // DISPLAY is set here but no server is expected to answer, so displayAvailable has to try the
    // connection and not just look for the variable.
    ScopedEnvironment badDisplay("DISPLAY", ":4711");
    EXPECT_FALSE(displayAvailable());
}

TEST(SystemPlatformTest, DisplayOfTheTestsIsFound) {
    // Stops here with a hint, as a missing display would otherwise look like a fault in
    // displayAvailable.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run the tests under xvfb-run";
    EXPECT_TRUE(displayAvailable());
}

TEST(SystemPlatformTest, MessageWrapsAtBlanksWithinTheWidth) {
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile("assets/fonts/pixelmix.ttf"));
    const std::string text = "game.cfg file doesn't exist or is broken. Generating new one...";
    const float maxWidth = 200;
    const std::vector<std::string> lines = wrapText(text, font, 16, maxWidth);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(sf::Text(line, font, 16).getLocalBounds().width, maxWidth) << line;
        // Joining the lines with single blanks must give back the text, which proves that no word
        // is lost, repeated or cut and that the blank at each break is dropped.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);

    EXPECT_EQ(wrapText(text, font, 16, 10000), std::vector<std::string>{text});
    // A word longer than the width stands alone rather than being lost.
    EXPECT_EQ(wrapText("a verylongword b", font, 16, 1), (std::vector<std::string>{"a", "verylongword", "b"}));
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(wrapText("", font, 16, 100).empty());
}

// The system's language comes from each of the four variables, read as plain
// strings: a locale that is not installed on the machine counts all the same.
TEST(SystemPlatformTest, TheSystemsLanguageComesFromTheEnvironment) {
    const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    SystemPlatform platform;
    for (const char* decisive : variables) {
        std::vector<std::unique_ptr<ScopedEnvironment>> environment;
        for (const char* variable : variables)
            environment.push_back(std::make_unique<ScopedEnvironment>(
                variable, variable == decisive ? "pt_BR.ISO-8859-1" : nullptr));
        EXPECT_EQ(platform.systemLanguage(), "pt_BR") << decisive;
    }
    std::vector<std::unique_ptr<ScopedEnvironment>> none;
    for (const char* variable : variables) none.push_back(std::make_unique<ScopedEnvironment>(variable, nullptr));
    EXPECT_EQ(platform.systemLanguage(), "en");
    EXPECT_EQ(joystickDriver(), JoystickDriver::Linux);
}
