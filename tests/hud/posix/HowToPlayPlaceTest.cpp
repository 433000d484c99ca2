#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hud/HowToPlayPage.h"
#include "support/ScopedWorkingDirectory.h"

// The launcher links the installed assets into the player's folder: the box for a
// page no browser opened names the installed page itself, not the player's link.
TEST(HowToPlayPlaceTest, ThePlaceFollowsTheLinkToTheAssets) {
    ScopedWorkingDirectory directory;
    ASSERT_TRUE(std::filesystem::is_symlink("assets"));
    const std::filesystem::path installed = directory.previous / "assets" / "howto";
    EXPECT_EQ(std::filesystem::path(howToPlayPlaceFor("")), std::filesystem::canonical(installed / "index.html"));
    EXPECT_EQ(std::filesystem::path(howToPlayPlaceFor("", "de")),
              std::filesystem::canonical(installed / "index.de.html"));
    EXPECT_EQ(howToPlayPlaceFor("").find(directory.path.string()), std::string::npos);
}
