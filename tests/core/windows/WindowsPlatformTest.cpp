/*
 * Checks the Windows side of the platform layer, mostly where text changes form: file addresses
 * into paths, arguments into a command line, and wide names into narrow ones and back. The file
 * tests work on real folders and list what is left afterwards, so a stray temporary file shows up
 * as an extra name. The remaining tests look up assets from another working directory and make
 * sure that refused addresses start nothing.
 */
#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SystemPlatform.h"
#include "core/windows/WindowsText.h"
#include "save/AtomicFile.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

// Sorted because directory_iterator gives no fixed order, so callers can compare whole lists. An
// entry named assets is left out, which lets the tests expect just the files they made.
std::vector<std::wstring> folderNames(const fs::path& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != L"assets") names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

// Takes a path object, so names beyond the narrow code page open too, and reads in binary so that
// "\r\n" arrives as two bytes.
std::string readWide(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(WindowsPlatformTest, FileAddressesBecomeTheShellsPaths) {
    struct Case {
        const char* address;
        const wchar_t* path;
    };
    // Escapes stand for UTF-8 bytes, so %C3%BC is two bytes but one letter, U+00FC. A cut-off
    // escape such as "%2" at the end stays as it is, and "%25" becomes a plain percent sign.
    const std::vector<Case> cases = {
        {"file:///C:/Program%20Files/Shorewatch/assets/howto/index.html",
         L"C:\\Program Files\\Shorewatch\\assets\\howto\\index.html"},
        // How the game spells an absolute Windows path: the colon escaped, no third slash.
        {"file://C%3A/Games/Shorewatch/assets/howto/index.html", L"C:\\Games\\Shorewatch\\assets\\howto\\index.html"},
        {"file:///C:/Users/J%C3%BCrgen/%E5%B3%B6/index.html", L"C:\\Users\\J\u00fcrgen\\\u5cf6\\index.html"},
        {"file:///C:/a%2", L"C:\\a%2"},
        {"file:///C:/100%25/x.html", L"C:\\100%\\x.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(localPathOfFileAddress(c.address).native(), std::wstring(c.path));
    }
}

TEST(WindowsPlatformTest, ArgumentsAreQuotedForTheCommandLineParser) {
    struct Case {
        const wchar_t* argument;
        const wchar_t* quoted;
    };
    // Quotes are added only for empty arguments and those with blanks or quotes. Backslashes are
    // doubled only in front of a quote, including the closing one, which is why "C:\plain\path" is
    // unchanged. In the last case two backslashes before a quote become four, and a fifth escapes
    // the quote itself.
    const std::vector<Case> cases = {
        {L"https://example.org/howto", L"https://example.org/howto"},
        {L"", L"\"\""},
        {L"a b", L"\"a b\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"C:\\Program Files\\", L"\"C:\\Program Files\\\\\""},
        {L"C:\\plain\\path", L"C:\\plain\\path"},
        {L"a\\\\\"b", L"\"a\\\\\\\\\\\"b\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quotedArgument(c.argument), std::wstring(c.quoted));
    }
}

TEST(WindowsPlatformTest, AtomicWritesReplaceTheFileAndLeaveNoTemporaryFile) {
    ScopedWorkingDirectory folder;
    ASSERT_TRUE(writeFileAtomically("save.cfg", "hearts:5\n"));
    EXPECT_EQ(readFile("save.cfg"), "hearts:5\n");
    // The old text is longer than the new one, so a write that failed to shorten the file would
    // leave a tail behind.
    writeFile("save.cfg", "a much longer old saved game\n");
    ASSERT_TRUE(writeFileAtomically("save.cfg", "new\r\n"));
    // Bytes as they are: no line-end translation.
    EXPECT_EQ(readWide(folder.path / L"save.cfg"), "new\r\n");
    EXPECT_EQ(folderNames(folder.path), std::vector<std::wstring>{L"save.cfg"});
}

TEST(WindowsPlatformTest, AtomicWritesThatCannotHappenLeaveEverythingAsItWas) {
    ScopedWorkingDirectory folder;
    // The missing folder must not be created on the way, which the empty listing proves.
    EXPECT_FALSE(writeFileAtomically("missing/save.cfg", "text"));
    EXPECT_TRUE(folderNames(folder.path).empty());

    // A folder that already has the target's name cannot be replaced by a file. The write must
    // fail, keep the folder's contents and remove its own temporary file.
    fs::create_directory("save.cfg");
    writeFile("save.cfg/inside", "kept");
    EXPECT_FALSE(writeFileAtomically("save.cfg", "text"));
    EXPECT_TRUE(fs::is_directory("save.cfg"));
    EXPECT_EQ(readFile("save.cfg/inside"), "kept");
    EXPECT_EQ(folderNames(folder.path), std::vector<std::wstring>{L"save.cfg"});
}

TEST(WindowsPlatformTest, AtomicWritesReachFoldersWithLettersBeyondAscii) {
    ScopedWorkingDirectory folder;
    const fs::path player = folder.path / L"J\u00fcrgen \u5cf6";
    fs::create_directory(player);
    // The function takes a narrow name, so the wide path goes in as UTF-8 and has to come out as
    // the same folder. The file is then read back through the wide path, independently of that
    // conversion.
    const std::string name = narrowUtf8((player / L"save.cfg").native());
    ASSERT_TRUE(writeFileAtomically(name, "ok"));
    EXPECT_EQ(readWide(player / L"save.cfg"), "ok");
    EXPECT_EQ(folderNames(player), std::vector<std::wstring>{L"save.cfg"});
}

TEST(WindowsPlatformTest, NarrowNamesOpenFilesInFoldersWithLettersBeyondAscii) {
    ScopedWorkingDirectory folder;
    // Plain ASCII, a letter found in Western code pages, and a Japanese and Greek mix that those
    // code pages cannot hold.
    for (const wchar_t* name : {L"plain", L"J\u00fcrgen", L"\u5cf6 \u03a9"}) {
        const fs::path inside = folder.path / name;
        fs::create_directory(inside);
        std::ofstream(inside / L"asset.txt", std::ios::binary) << "found";
        const std::string narrow = nameForNarrowOpen(inside / L"asset.txt");
        SCOPED_TRACE(narrow);
        // SFML opens its files this way.
        std::FILE* file = std::fopen(narrow.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        // Zeroed and longer than the five bytes read, so the text is still terminated when it
        // becomes a string.
        char text[8] = {};
        EXPECT_EQ(std::fread(text, 1, 5, file), 5u);
        std::fclose(file);
        EXPECT_EQ(std::string(text), "found");
    }
}

TEST(WindowsPlatformTest, AssetsAreFoundBesideTheExecutable) {
    ScopedWorkingDirectory folder;
    // Moves away from the test folder, so that a path relative to the working directory cannot
    // find the assets by chance.
    fs::current_path(fs::temp_directory_path());
    const std::string font = assetPath("assets/fonts/pixelmix.ttf");
    EXPECT_TRUE(fs::path(font).is_absolute()) << font;
    sf::Font loaded;
    EXPECT_TRUE(loaded.loadFromFile(font));
    const std::string sounds = assetPath("assets/sounds/");
    // The separator at the end has to survive, so that a file name can be appended directly.
    EXPECT_EQ(sounds.back(), '\\');
    EXPECT_TRUE(fs::is_directory(sounds)) << sounds;
}

TEST(WindowsPlatformTest, OnlyWebAndFileAddressesReachTheShell) {
    // A refused address starts nothing, even with a program as the opener.
    ScopedWorkingDirectory folder;
    SystemPlatform platform;
    // By default no opener program is set; the test puts one in to show that the address check
    // comes before it.
    EXPECT_TRUE(platform.opener.empty());
    platform.opener = "cmd.exe /c echo started > started.txt";
    platform.openWebPage("javascript:alert(1)");
    platform.openWebPage("");
    EXPECT_FALSE(fs::exists("started.txt"));
    EXPECT_FALSE(launchDetached({}));
    EXPECT_FALSE(launchDetached({"shorewatch-no-such-program.exe"}));
}
