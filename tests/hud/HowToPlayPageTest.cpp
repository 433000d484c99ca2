#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "hud/HowToPlayPage.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Upgrades.h"
#include "support/ElementWords.h"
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

namespace {

// The shipped page: in the working folder here, beside the executable on Windows.
std::string shippedPage() {
    std::ifstream file(assetPath("assets/howto/index.html"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// Every key the game answers to is taught on the page, in the table of controls.
TEST(HowToPlayPageTest, ThePageTeachesEveryKey) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    ASSERT_FALSE(page.empty());
    for (const char* key : {"Esc", "P", "Space", "F", "1", "2", "5", "M", "Left Shift", "O", "R", "Enter", "N"}) {
        EXPECT_NE(page.find(std::string("<kbd>") + key + "</kbd>"), std::string::npos) << key;
    }
}

// The upgrades' table states each kind's price and numbers at each level, as the panel does.
TEST(HowToPlayPageTest, TheUpgradesTableStatesEachLevelsPriceAndNumbers) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    const std::size_t table = page.find("<table class=\"upgrades\">");
    ASSERT_NE(table, std::string::npos);
    const std::string text = page.substr(table, page.find("</table>", table) - table);
    for (const TurretKind& kind : turretKinds) {
        std::string name = kind.panel.name;
        for (std::size_t i = 1; i < name.size(); ++i)
            name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        SCOPED_TRACE(name);
        const std::size_t nameCell = text.find(">" + name + "</td>");
        ASSERT_NE(nameCell, std::string::npos);
        const std::string row = text.substr(nameCell, text.find("</tr>", nameCell) - nameCell);
        EXPECT_NE(row.find("<td>" + std::to_string(kind.price) + ": " + turretNumbersText(kind, 1) + "</td>"),
                  std::string::npos);
        for (int level = 2; level <= topTurretLevel; ++level)
            EXPECT_NE(row.find("<td>+" + std::to_string(upgradeTo(kind, level).price) + ": " +
                               turretNumbersText(kind, level) + "</td>"),
                      std::string::npos)
                << level;
    }
}

// The elements' table on the page states the numbers the game plays by.
TEST(HowToPlayPageTest, TheElementsTableStatesEachRowsNumbers) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    ASSERT_FALSE(page.empty());
    for (const ElementKind& kind : elementKinds) {
        SCOPED_TRACE(kind.name);
        const std::size_t nameCell = page.find(std::string(">") + kind.name + "</td><td>");
        ASSERT_NE(nameCell, std::string::npos);
        const std::string row = page.substr(nameCell, page.find("</tr>", nameCell) - nameCell);
        std::string prey = elementKinds[kind.favouredPrey].name;
        for (char& c : prey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::vector<std::string> said{"<td>" + prey + " monsters"};
        if (kind.everyNthShot > 0) said.push_back("Every " + ordinal(kind.everyNthShot) + " shot");
        if (kind.seconds > 0) said.push_back("for " + secondsInWords(kind.seconds) + " second");
        if (kind.effect == ElementEffect::Poison) said.push_back(std::to_string(kind.damage) + " health each second");
        if (kind.effect == ElementEffect::Explode) said.push_back("taking " + std::to_string(kind.damage) + " health");
        for (const std::string& words : said) EXPECT_NE(row.find(words), std::string::npos) << words;
    }
}

// The expedition's section states the numbers the game plays by: the stars and the early call's bonus.
TEST(HowToPlayPageTest, TheExpeditionSectionStatesTheStarsAndTheBonus) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    ASSERT_FALSE(page.empty());
    const std::size_t section = page.find("<h2>Expedition</h2>");
    ASSERT_NE(section, std::string::npos);
    const std::string text = page.substr(section, page.find("<h2>", section + 1) - section);
    ASSERT_EQ(starsForHeartsLeft(3), starsForHeartsLeft(4)) << "the page names three and four hearts together";
    for (const std::string& said :
         {std::to_string(starsForHeartsLeft(5)) + " stars with no heart lost",
          std::to_string(starsForHeartsLeft(4)) + " with three or four hearts left",
          std::to_string(starsForHeartsLeft(2)) + " otherwise",
          "pays " + std::to_string(nextWaveBonusPerSecond) + " crystals for every whole second",
          std::string("<kbd>N</kbd>"), std::string("Next wave"), std::string("Hints")})
        EXPECT_NE(text.find(said), std::string::npos) << said;
}

// Each of the expedition's own monsters has its row, which states its rule's numbers as its kind's row has them.
TEST(HowToPlayPageTest, TheFoesTableStatesEachKindsRule) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    ASSERT_FALSE(page.empty());
    for (const MonsterKind& kind : expeditionMonsterKinds) {
        SCOPED_TRACE(kind.type);
        const std::size_t nameCell = page.find(std::string("<tr><td>") + kind.name + "</td><td>");
        ASSERT_NE(nameCell, std::string::npos);
        const std::string row = page.substr(nameCell, page.find("</tr>", nameCell) - nameCell);
        std::string element = elementKinds[kind.element].name;
        for (char& c : element) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::vector<std::string> said{"<td>" + element + "</td>"};
        if (kind.armour > 0) said.push_back("takes " + std::to_string(kind.armour) + " point off every blow");
        if (!kind.slowable) said.push_back("not slowed by ice shots and not frozen by Water");
        if (kind.split.count > 0)
            said.push_back(std::to_string(kind.split.count) + " small blue slimes with " +
                           std::to_string(kind.split.health) + " health");
        if (kind.flies) said.push_back("flies over ponds");
        if (kind.altarHearts > 1) said.push_back("costs " + std::to_string(kind.altarHearts) + " hearts");
        if (kind.healthBarInHud) said.push_back("health show on a bar");
        for (const std::string& words : said) EXPECT_NE(row.find(words), std::string::npos) << words;
    }
}

// The page says what each element's mark by the monsters' feet looks like, and what the option does.
TEST(HowToPlayPageTest, ThePageNamesEachElementsMarkAndTheOption) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    ASSERT_FALSE(page.empty());
    struct Mark {
        int element;
        const char* said;
    };
    for (const Mark& mark : {Mark{fireElement, "<b>flame</b> for fire"}, Mark{waterElement, "<b>drop</b> for water"},
                             Mark{groundElement, "<b>leaf</b> for ground"}, Mark{airElement, "<b>swirl</b> for air"}}) {
        SCOPED_TRACE(elementKinds[mark.element].badge);
        EXPECT_NE(page.find(mark.said), std::string::npos);
    }
    for (const char* said : {"&ldquo;Element marks&rdquo;", "(Auto)", "(Always)", "(Never)", "<code>elementMarks</code>"})
        EXPECT_NE(page.find(said), std::string::npos) << said;
}
