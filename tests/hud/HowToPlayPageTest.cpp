#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Platform.h"
#include "hud/HowToPlayPage.h"
#include "support/ScopedWorkingDirectory.h"

TEST(HowToPlayPageTest, WithoutASettingThePageShippedInAssetsOpens) {
    ScopedWorkingDirectory directory;
    const std::string page =
        (std::filesystem::current_path() / "assets" / "howto" / "index.html").generic_string();
    EXPECT_EQ(howToPlayAddressFor(""), "file://" + page);
    EXPECT_TRUE(std::filesystem::exists(page));
}

TEST(HowToPlayPageTest, ASettingIsUsedAsItIs) {
    EXPECT_EQ(howToPlayAddressFor("https://example.org/shorewatch/howto"),
              "https://example.org/shorewatch/howto");
}

TEST(HowToPlayPageTest, FileAddressesEscapeWhatAnAddressCannotHold) {
    EXPECT_EQ(fileAddress("/home/ann/games/shorewatch-1.0/assets/howto/index.html"),
              "file:///home/ann/games/shorewatch-1.0/assets/howto/index.html");
    EXPECT_EQ(fileAddress("/home/ann/My Games/100%/a#b?"),
              "file:///home/ann/My%20Games/100%25/a%23b%3F");
    EXPECT_EQ(fileAddress("/t/\xC3\xA9t\xC3\xA9"), "file:///t/%C3%A9t%C3%A9");
}

TEST(HowToPlayPageTest, CreditsShowTheAddressWithoutItsScheme) {
    struct Case {
        const char* address;
        const char* shown;
    };
    for (const Case& c : {Case{"https://example.org/shorewatch/howto", "example.org/shorewatch/howto"},
                          Case{"http://example.org", "example.org"},
                          Case{"file:///opt/shorewatch/assets/howto/index.html",
                               "/opt/shorewatch/assets/howto/index.html"},
                          Case{"example.org/help", "example.org/help"}})
        EXPECT_EQ(withoutScheme(c.address), c.shown);
}

TEST(HowToPlayPageTest, CreditsNameTheShippedPageByItsPlaceInTheGamesFolder) {
    ScopedWorkingDirectory directory;
    EXPECT_EQ(howToPlayAddressForDisplayFor(""), "assets/howto/index.html");
    EXPECT_EQ(howToPlayAddressForDisplayFor("https://example.org/shorewatch/howto"),
              "example.org/shorewatch/howto");
}

// Every key the game answers to is taught on the page, in the table of controls.
TEST(HowToPlayPageTest, ThePageTeachesEveryKey) {
    ScopedWorkingDirectory directory;
    // The shipped page: in the working folder here, beside the executable on Windows.
    std::ifstream file(assetPath("assets/howto/index.html"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string page = text.str();
    ASSERT_FALSE(page.empty());
    for (const char* key : {"Esc", "P", "Space", "F", "1", "5", "M", "Left Shift", "O", "R", "Enter"}) {
        EXPECT_NE(page.find(std::string("<kbd>") + key + "</kbd>"), std::string::npos) << key;
    }
}
