#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <SFML/Graphics/Text.hpp>

#include "core/SystemPlatform.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

// Sets an environment variable for the length of a test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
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
    EXPECT_FALSE(launchDetached({}));
}

TEST(SystemPlatformTest, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    ScopedWorkingDirectory folder;
    // The fake opener writes how many arguments it got and the first one into a
    // pipe that the test reads; reading waits for the writer, not for a clock.
    ASSERT_EQ(mkfifo("answer", 0600), 0);
    {
        std::ofstream script("opener.sh");
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (folder.path / "answer").string() << "\"\n";
    }
    std::filesystem::permissions("opener.sh", std::filesystem::perms::owner_all);
    SystemPlatform platform;
    platform.opener = (folder.path / "opener.sh").string();
    const std::string url = "https://example.org/a b;touch hacked&x=$(id)";
    platform.openWebPage(url);
    std::ifstream answer("answer");
    std::string got((std::istreambuf_iterator<char>(answer)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists("hacked"));
}

TEST(SystemPlatformTest, RefusedAddressStartsNothing) {
    ScopedWorkingDirectory folder;
    {
        std::ofstream script("opener.sh");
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
    ScopedEnvironment badDisplay("DISPLAY", ":4711");
    EXPECT_FALSE(displayAvailable());
}

TEST(SystemPlatformTest, DisplayOfTheTestsIsFound) {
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
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);

    EXPECT_EQ(wrapText(text, font, 16, 10000), std::vector<std::string>{text});
    // A word longer than the width stands alone rather than being lost.
    EXPECT_EQ(wrapText("a verylongword b", font, 16, 1), (std::vector<std::string>{"a", "verylongword", "b"}));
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
