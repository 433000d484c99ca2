/*
 * Checks where the game looks for its how-to-play page and whether the page's words agree with the
 * game's own numbers. The first tests pass a build setting, empty or not, and a language to the
 * address functions and compare the exact strings. The next group reads the English page as plain
 * text and searches it for phrases built at run time from the turret, element, monster and star
 * rules, so a change of balance fails here until the page is edited. The translated pages are
 * compared by structure: tagsOf turns a page into a tag list, which misnested and outline reduce
 * to strings, while localReferences collects the files it names. The last tests lay out or draw
 * the credits through a whole Game. Where a test uses ScopedWorkingDirectory, it is made before
 * any asset is looked up.
 */
#include <gtest/gtest.h>

#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DisplayModes.h"
#include "core/Game.h"
#include "core/Language.h"
#include "core/Platform.h"
#include "hud/HowToPlayPage.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuScreens.h"
#include "render/DrawList.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Upgrades.h"
#include "support/ElementWords.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/TextFit.h"
#include "support/WindowShot.h"

TEST(HowToPlayPageTest, WithoutASettingThePageShippedInAssetsOpens) {
    ScopedWorkingDirectory directory;
    // generic_string writes forward slashes on every platform, which is the form a file address
    // needs.
    const std::string page =
        (std::filesystem::current_path() / "assets" / "howto" / "index.html").generic_string();
    EXPECT_EQ(howToPlayAddressFor(""), "file://" + page);
    // Comparing strings alone would pass for a page that was never shipped, so the file itself is
    // looked up too.
    EXPECT_TRUE(std::filesystem::exists(page));
}

TEST(HowToPlayPageTest, ASettingIsUsedAsItIs) {
    EXPECT_EQ(howToPlayAddressFor("https://example.org/shorewatch/howto"),
              "https://example.org/shorewatch/howto");
}

// The box for a page no browser opened names the shipped page of the language by
// its full path (a language without a page of its own by the English one's); a
// setting is named as it is.
TEST(HowToPlayPageTest, ThePlaceToOpenByHandIsTheShippedPagesFullPath) {
    ScopedWorkingDirectory directory;
    struct Case {
        const char* language;
        const char* page;
    };
    // The last case has no page of its own and stands for the fallback; the first three have one
    // and must not fall back.
    for (const Case& c : {Case{"en", "index.html"}, Case{"de", "index.de.html"}, Case{"pt_BR", "index.pt_BR.html"},
                          Case{"eo", "index.html"}}) {
        SCOPED_TRACE(c.language);
        const std::filesystem::path place = howToPlayPlaceFor("", c.language);
        // The path is checked piece by piece: absolute, an existing file, the right file name, and
        // the right folder above it. A failure then tells which part is off.
        EXPECT_TRUE(place.is_absolute()) << place;
        EXPECT_TRUE(std::filesystem::is_regular_file(place)) << place;
        EXPECT_EQ(place.filename(), c.page);
        EXPECT_EQ(place.parent_path().filename(), "howto");
    }
    EXPECT_EQ(howToPlayPlaceFor("https://example.org/shorewatch/howto", "de"), "https://example.org/shorewatch/howto");
}

TEST(HowToPlayPageTest, FileAddressesEscapeWhatAnAddressCannotHold) {
    EXPECT_EQ(fileAddress("/home/ann/games/shorewatch-1.0/assets/howto/index.html"),
              "file:///home/ann/games/shorewatch-1.0/assets/howto/index.html");
    // The slashes between folders stay, while each character with a meaning in an address becomes
    // a percent sign and its hex code: space %20, percent %25, hash %23, question mark %3F. An
    // unescaped hash or question mark would end the path early, and a bare percent would read as
    // the start of an escape.
    EXPECT_EQ(fileAddress("/home/ann/My Games/100%/a#b?"),
              "file:///home/ann/My%20Games/100%25/a%23b%3F");
    // Escaping works on bytes, not letters: one accented e is the two UTF-8 bytes C3 and A9, so it
    // becomes %C3%A9. The plain t can follow the hex escape directly in the literal because t is
    // not a hex digit; a letter from a to f there would be read as part of the escape.
    EXPECT_EQ(fileAddress("/t/\xC3\xA9t\xC3\xA9"), "file:///t/%C3%A9t%C3%A9");
}

TEST(HowToPlayPageTest, CreditsShowTheAddressWithoutItsScheme) {
    struct Case {
        const char* address;
        const char* shown;
    };
    // A file address keeps its third slash, since only the scheme and its two slashes go: what is
    // left is the absolute path. An address without a scheme comes back unchanged.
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
    // A file that cannot be opened gives an empty string, not an error, so callers assert on the
    // text or on a find in it before they go on.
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
    // Each key is searched together with its kbd tags. A bare P or a comma would be found in
    // ordinary prose and prove nothing; it also means every key needs a tag pair of its own on the
    // page.
    for (const char* key : {"Esc", "P", "Space", "F", "1", "2", "4", "5", "M", "Left Shift", "O", "R", "Enter", "N",
                            "Left", "Right", ",", ".", "T"}) {
        EXPECT_NE(page.find(std::string("<kbd>") + key + "</kbd>"), std::string::npos) << key;
    }
}

// The upgrades' table states each kind's price and numbers at each level, as the panel does.
TEST(HowToPlayPageTest, TheUpgradesTableStatesEachLevelsPriceAndNumbers) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    // The class attribute picks this table out from the others, so the tag must be written exactly
    // like this on the page.
    const std::size_t table = page.find("<table class=\"upgrades\">");
    ASSERT_NE(table, std::string::npos);
    // The cut runs from the table's start to its closing tag. If the closing tag is missing, the
    // length becomes huge and substr stops at the end of the page.
    const std::string text = page.substr(table, page.find("</table>", table) - table);
    for (const TurretKind& kind : turretKinds) {
        std::string name = kind.panel.name;
        // Starting at 1 keeps the first letter as it is: a panel name written FIRE TOWER would be
        // looked for as Fire tower. The cast to unsigned char is needed because tolower is
        // undefined for negative values, which plain char can hold.
        for (std::size_t i = 1; i < name.size(); ++i)
            name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        SCOPED_TRACE(name);
        const std::size_t nameCell = text.find(">" + name + "</td>");
        ASSERT_NE(nameCell, std::string::npos);
        // Searching only this kind's row keeps another kind's equal price or numbers from
        // satisfying the check.
        const std::string row = text.substr(nameCell, text.find("</tr>", nameCell) - nameCell);
        EXPECT_NE(row.find("<td>" + std::to_string(kind.price) + ": " + turretNumbersText(kind, 1) + "</td>"),
                  std::string::npos);
        // Level 1 is the purchase, written as a bare price; from level 2 on the cell holds the
        // price of that one step with a plus sign before it, not the sum paid so far.
        for (int level = 2; level <= topTurretLevel; ++level)
            EXPECT_NE(row.find("<td>+" + std::to_string(upgradeTo(kind, level).price) + ": " +
                               turretNumbersText(kind, level) + "</td>"),
                      std::string::npos)
                << level;
    }
}

// The paths' table states each level-IV path's price and numbers, as the panel
// does, and the numbers of its rule, as its row has them.
TEST(HowToPlayPageTest, ThePathsTableStatesEachPathsPriceNumbersAndRule) {
    ScopedWorkingDirectory directory;
    const std::string page = shippedPage();
    const std::size_t table = page.find("<table class=\"paths\">");
    ASSERT_NE(table, std::string::npos);
    const std::string text = page.substr(table, page.find("</table>", table) - table);
    for (const TurretKind& kind : turretKinds)
        for (int path = 1; path <= pathCount; ++path) {
            // Paths are numbered from 1, and the pointer is used without a test, so every turret
            // kind must have a row for each path up to pathCount.
            const TurretPath& row = *turretPath(kind, path);
            std::string name = row.panel.name;
            for (std::size_t i = 1; i < name.size(); ++i)
                name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
            SCOPED_TRACE(name);
            const std::size_t nameCell = text.find("<td>" + name + "</td>");
            ASSERT_NE(nameCell, std::string::npos);
            const std::string cells = text.substr(nameCell, text.find("</tr>", nameCell) - nameCell);
            // Price and numbers are expected of every path. The phrases after them are added only
            // for the rules this path has, so a field at zero asks nothing of the page.
            std::vector<std::string> said{"<td>+" + std::to_string(row.level.price) + ": " +
                                          pathNumbersText(kind, path) + "</td>"};
            if (row.volley > 1) said.push_back("Shoots " + std::to_string(row.volley) + " monsters at each reload");
            if (row.splash > 0) said.push_back("splashes " + std::to_string(row.splash) + " points on every monster");
            if (row.flierBonus > 0) said.push_back("flies (a gull) takes " + std::to_string(row.flierBonus) + " more points");
            // This phrase carries two numbers of the rule, the health limit and the bonus. With a
            // limit of 100 and a bonus of 20 the page must say "more than 100 health left (the
            // tortoise) takes 20 more points".
            if (row.heavyBonus > 0)
                said.push_back("more than " + std::to_string(row.heavyHealth) + " health left (the tortoise) takes " +
                               std::to_string(row.heavyBonus) + " more points");
            if (row.shatterBonus > 0)
                said.push_back("already holds takes " + std::to_string(row.shatterBonus) + " points");
            if (row.freezeSeconds > 0) said.push_back("freezes the monster for " + secondsInWords(row.freezeSeconds) + " seconds");
            if (row.chain > 0)
                said.push_back("the " + std::to_string(row.chain) + " nearest other monsters within " +
                               std::to_string(row.chainReach) + " tiles");
            if (row.piercing) said.push_back("go through armour whole");
            // The phrases are matched letter for letter, so rewording the page means changing them
            // here as well. Each missing one is reported by itself, as EXPECT lets the loop go on.
            for (const std::string& words : said) EXPECT_NE(cells.find(words), std::string::npos) << words;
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
        // This has to be an ASSERT: substr throws when it is given npos as its start.
        ASSERT_NE(nameCell, std::string::npos);
        const std::string row = page.substr(nameCell, page.find("</tr>", nameCell) - nameCell);
        // favouredPrey is an index into this same table, so reordering the elements without
        // updating it would ask the page for the wrong prey.
        std::string prey = elementKinds[kind.favouredPrey].name;
        for (char& c : prey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::vector<std::string> said{"<td>" + prey + " monsters"};
        if (kind.everyNthShot > 0) said.push_back("Every " + ordinal(kind.everyNthShot) + " shot");
        // The phrase stops at the singular, so as a substring it matches both "second" and
        // "seconds".
        if (kind.seconds > 0) said.push_back("for " + secondsInWords(kind.seconds) + " second");
        // Poison and Explode both take their number from the damage field, but it means health per
        // second for one and health at once for the other, hence two wordings.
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
    // The search for the next heading starts one character on, otherwise it would find this
    // section's own heading and cut an empty text. For the last section on the page the cut runs
    // to the end.
    const std::string text = page.substr(section, page.find("<h2>", section + 1) - section);
    // The page has a single phrase for three and four hearts. Should the rule ever tell them
    // apart, this stops the test and shows that the page needs two phrases.
    ASSERT_EQ(starsForHeartsLeft(3), starsForHeartsLeft(4)) << "the page names three and four hearts together";
    // Five hearts stand for none lost, and two stand for every lower count. The plain words are
    // wrapped in std::string because all elements of a braced list in a range-for must have the
    // same type.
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
        // Including the row's opening tag ties the match to a first cell, so the monster's name in
        // another column or in prose is not taken for its row.
        const std::size_t nameCell = page.find(std::string("<tr><td>") + kind.name + "</td><td>");
        ASSERT_NE(nameCell, std::string::npos);
        const std::string row = page.substr(nameCell, page.find("</tr>", nameCell) - nameCell);
        std::string element = elementKinds[kind.element].name;
        for (char& c : element) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::vector<std::string> said{"<td>" + element + "</td>"};
        // "point" is matched as a substring, so an armour of 2 is satisfied by "2 points".
        if (kind.armour > 0) said.push_back("takes " + std::to_string(kind.armour) + " point off every blow");
        if (!kind.slowable) said.push_back("not slowed by ice shots and not frozen by Water");
        if (kind.split.count > 0)
            said.push_back(std::to_string(kind.split.count) + " small blue slimes with " +
                           std::to_string(kind.split.health) + " health");
        if (kind.flies) said.push_back("flies over ponds");
        // Only a cost above one heart has to be stated; a kind that costs a single heart needs no
        // words in its row.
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
    // The element indices tie each phrase to its row in elementKinds; here the row supplies only
    // the badge name that a failure prints.
    for (const Mark& mark : {Mark{fireElement, "<b>flame</b> for fire"}, Mark{waterElement, "<b>drop</b> for water"},
                             Mark{groundElement, "<b>leaf</b> for ground"}, Mark{airElement, "<b>swirl</b> for air"}}) {
        SCOPED_TRACE(elementKinds[mark.element].badge);
        EXPECT_NE(page.find(mark.said), std::string::npos);
    }
    // The option's label is searched with its quotation marks as HTML entities, so typing the
    // curly quotes directly on the page would fail this.
    for (const char* said : {"&ldquo;Element marks&rdquo;", "(Auto)", "(Always)", "(Never)", "<code>elementMarks</code>"})
        EXPECT_NE(page.find(said), std::string::npos) << said;
}

// Each language opens its own page, named by its code beside the English page; the
// credits name the same page; a build's setting wins in every language.
TEST(HowToPlayPageTest, EachLanguageOpensItsOwnPage) {
    for (std::string_view language : languages) {
        SCOPED_TRACE(language);
        // The English page has no code in its name: en gives index.html, while de gives
        // index.de.html.
        const std::string own =
            language == english ? "index.html" : "index." + std::string(language) + ".html";
        const std::string address = howToPlayAddressFor("", language);
        const std::string ending = "/assets/howto/" + own;
        // rfind from position 0 can match only at the very start, which makes it a test for a
        // prefix.
        EXPECT_EQ(address.rfind("file://", 0), 0u) << address;
        // The min keeps the subtraction from wrapping below zero. An address shorter than the
        // expected ending is then compared whole and fails, where substr would otherwise throw.
        EXPECT_EQ(address.substr(address.size() - std::min(address.size(), ending.size())), ending);
        EXPECT_EQ(howToPlayAddressForDisplayFor("", language), "assets/howto/" + own);
        EXPECT_EQ(howToPlayAddressFor("https://example.org/shorewatch/howto", language),
                  "https://example.org/shorewatch/howto");
        EXPECT_EQ(howToPlayAddressForDisplayFor("https://example.org/shorewatch/howto", language),
                  "example.org/shorewatch/howto");
    }
}

// A language without a page of its own opens the English page, and the credits name it.
TEST(HowToPlayPageTest, ALanguageWithoutItsPageOpensTheEnglishPage) {
    // Guards the test's premise: howToPlayPageName gives the name a language's page would have,
    // whether or not it exists. Should a page for this code ever ship, another code has to be
    // chosen here.
    ASSERT_FALSE(std::filesystem::exists(assetPath(howToPlayPageName("eo"))));
    EXPECT_EQ(shippedHowToPlayPage("eo"), "assets/howto/index.html");
    EXPECT_EQ(howToPlayAddressFor("", "eo"), howToPlayAddressFor("", english));
    EXPECT_EQ(howToPlayAddressForDisplayFor("", "eo"), "assets/howto/index.html");
}

// In a game folder that ships only some of the pages, the others fall back to English.
TEST(HowToPlayPageTest, AMissingPageOfAGameLanguageFallsBackToEnglish) {
    ScopedWorkingDirectory directory;
    // remove deletes a single entry: for a symbolic link that is the link and not its target, and
    // a folder with contents makes it throw instead of being emptied. The real folder made next
    // can then hold just the pages this test writes.
    std::filesystem::remove(directory.path / "assets");
    std::filesystem::create_directories(directory.path / "assets" / "howto");
    // German gets a page and French does not, which gives one language of each sort. Each stream
    // is a temporary that closes at the end of its statement, so the files are complete before any
    // lookup.
    for (const char* name : {"index.html", "index.de.html"})
        std::ofstream(directory.path / "assets" / "howto" / name) << "<!DOCTYPE html>\n";
    const std::string folder = (std::filesystem::current_path() / "assets" / "howto").generic_string();
    EXPECT_EQ(howToPlayAddressFor("", "de"), fileAddress(folder + "/index.de.html"));
    EXPECT_EQ(howToPlayAddressFor("", "fr"), fileAddress(folder + "/index.html"));
    EXPECT_EQ(howToPlayAddressForDisplayFor("", "fr"), "assets/howto/index.html");
}

namespace {

// Reads in binary, so the bytes arrive unchanged on every platform; a missing file gives an empty
// string.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Tag {
    std::string name;  // lower case, without the '/' of a closing tag
    bool closing = false;
    // Starts with the character that ended the name, normally a space, which attribute() relies on
    // to find the first attribute.
    std::string attributes;
};

// The page's tags in order, comments, the doctype and the style's text left out.
std::vector<Tag> tagsOf(const std::string& page) {
    std::vector<Tag> tags;
    std::size_t at = 0;
    while ((at = page.find('<', at)) != std::string::npos) {
        if (page.compare(at, 4, "<!--") == 0) {
            // Left on the end mark of the comment, from where the next search for an opening
            // bracket goes on, so tags inside comments are never listed. An unclosed comment gives
            // npos, and the loop then ends.
            at = page.find("-->", at);
            continue;
        }
        // The tag ends at the first closing bracket, so attribute values on the pages must not
        // contain that character.
        const std::size_t end = page.find('>', at);
        if (end == std::string::npos) break;
        std::string inside = page.substr(at + 1, end - at - 1);
        at = end + 1;
        if (inside.empty() || inside[0] == '!') continue;
        Tag tag;
        tag.closing = inside[0] == '/';
        if (tag.closing) inside.erase(0, 1);
        // The slash is among the stops so that a self-closed br is still named br.
        const std::size_t nameEnd = inside.find_first_of(" \t\n/");
        tag.name = inside.substr(0, nameEnd);
        for (char& c : tag.name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (nameEnd != std::string::npos) tag.attributes = inside.substr(nameEnd);
        tags.push_back(tag);
        // Jumps over the style sheet's text but stops at its closing tag, not after it. The next
        // round lists that tag, and misnested finds the pair complete.
        if (tag.name == "style" && !tag.closing) at = page.find("</style>", at);
    }
    return tags;
}

// An attribute's value in a tag's attributes ("" when it has none).
std::string attribute(const std::string& attributes, const std::string& name) {
    // The leading space keeps a name from matching the end of a longer one: asked for lang, it
    // does not take the value of hreflang. Attributes must therefore be parted by spaces and have
    // double quotes.
    const std::string start = " " + name + "=\"";
    const std::size_t at = attributes.find(start);
    if (at == std::string::npos) return "";
    const std::size_t value = at + start.size();
    return attributes.substr(value, attributes.find('"', value) - value);
}

// Where every tag closes: the names of the tags left open or closed out of turn ("" when none).
std::string misnested(const std::vector<Tag>& tags) {
    // These elements have no closing tag in HTML, so putting them on the stack would report every
    // one as left open.
    const std::vector<std::string> empty{"meta", "link", "img", "br", "hr", "input", "source"};
    std::vector<std::string> open;
    std::string faults;
    for (const Tag& tag : tags) {
        if (std::find(empty.begin(), empty.end(), tag.name) != empty.end()) continue;
        if (!tag.closing) {
            open.push_back(tag.name);
        } else if (!open.empty() && open.back() == tag.name) {
            open.pop_back();
        } else {
            // A closing tag out of turn is noted but removes nothing from the stack. For p, b,
            // closing p, closing b, the closing p is noted because b is on top, then b closes, and
            // p is left to be named as open at the end.
            faults += "</" + tag.name + "> ";
        }
    }
    for (const std::string& name : open) faults += "<" + name + "> ";
    return faults;
}

// The outline of the page's main part: its blocks (headings, paragraphs, lists,
// tables and their cells) in order, with each heading's and section's id.
std::string outline(const std::vector<Tag>& tags) {
    const std::vector<std::string> blocks{"h1", "h2", "h3", "h4", "section", "p", "ul", "ol", "li", "table", "tr", "th", "td"};
    std::string shape;
    bool inMain = false;
    for (const Tag& tag : tags) {
        if (tag.name == "main") inMain = !tag.closing;
        // Only opening tags of block elements count. Bold words, links and key names are passed
        // over, so a translation may place them where its grammar wants them and still match.
        if (!inMain || tag.closing || std::find(blocks.begin(), blocks.end(), tag.name) == blocks.end()) continue;
        const std::string id = attribute(tag.attributes, "id");
        // Testing for a first letter h is enough, since the block list lets through only headings
        // with that letter. A line break before each row, item, heading and paragraph makes a
        // failed comparison readable as a line-by-line difference.
        const bool newLine = tag.name == "tr" || tag.name == "li" || tag.name[0] == 'h' || tag.name == "p";
        shape += (newLine ? "\n" : " ") + (id.empty() ? tag.name : tag.name + "#" + id);
    }
    return shape;
}

// The files a page or a style sheet names by a relative address: links, pictures, url(...).
std::vector<std::string> localReferences(const std::string& text) {
    std::vector<std::string> names;
    // Results are grouped by these three beginnings, not by their order on the page, and a file
    // named twice is listed twice.
    for (const char* start : {"href=\"", "src=\"", "url(\""}) {
        for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
            const std::size_t value = at + std::string(start).size();
            const std::string name = text.substr(value, text.find('"', value) - value);
            // Names with a colon carry a scheme, such as https or mailto, and a leading hash
            // points within the same page; neither is a file to look for.
            if (name.empty() || name[0] == '#' || name.find(':') != std::string::npos) continue;
            // Drops the part that points to a place within a page, so index.de.html#towers becomes
            // index.de.html. Without a hash, find gives npos and the whole name stays.
            names.push_back(name.substr(0, name.find('#')));
        }
    }
    return names;
}

}  // namespace

// Every language's page is there, in UTF-8 and its own language, holds the English
// page's sections in the same order, names only files the game ships, and lists
// the other languages' pages.
TEST(HowToPlayPageTest, EveryLanguagesPageIsThereWithTheEnglishPagesSections) {
    ScopedWorkingDirectory directory;
    const std::vector<Tag> englishTags = tagsOf(shippedPage());
    ASSERT_FALSE(englishTags.empty());
    const std::string englishOutline = outline(englishTags);
    for (std::string_view language : languages) {
        SCOPED_TRACE(language);
        const std::filesystem::path path = assetPath(howToPlayPageName(language));
        const std::string page = fileText(path);
        ASSERT_FALSE(page.empty()) << path;
        const std::vector<Tag> tags = tagsOf(page);
        EXPECT_EQ(misnested(tags), "");

        std::string lang(language);
        // The game writes a region with an underscore, HTML with a hyphen: pt_BR must appear as
        // pt-BR in the lang attribute.
        std::replace(lang.begin(), lang.end(), '_', '-');
        ASSERT_FALSE(tags.empty());
        const auto html = std::find_if(tags.begin(), tags.end(), [](const Tag& tag) { return tag.name == "html"; });
        // The iterator is dereferenced next, so the test must stop here when no html tag was
        // found.
        ASSERT_NE(html, tags.end());
        EXPECT_EQ(attribute(html->attributes, "lang"), lang);
        EXPECT_TRUE(std::any_of(tags.begin(), tags.end(), [](const Tag& tag) {
            std::string charset = attribute(tag.attributes, "charset");
            for (char& c : charset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return tag.name == "meta" && charset == "utf-8";
        }));

        EXPECT_EQ(outline(tags), englishOutline);

        std::vector<std::string> named = localReferences(page);
        // Names inside a style sheet are relative to the sheet, not to the page, so the sheet's
        // folder is put in front: css/page.css naming ../img/a.png gives css/../img/a.png, which
        // resolves from the page's folder like the others.
        for (const Tag& tag : tags)
            if (tag.name == "link" && attribute(tag.attributes, "rel") == "stylesheet")
                for (const std::string& name :
                     localReferences(fileText(path.parent_path() / attribute(tag.attributes, "href"))))
                    named.push_back((std::filesystem::path(attribute(tag.attributes, "href")).parent_path() / name)
                                        .generic_string());
        for (const std::string& name : named)
            EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / name)) << name;

        if (language == english) continue;  // the English page keeps its address and its words
        for (std::string_view other : languages) {
            if (other == language) continue;
            // Only the file name is compared, because the pages lie in one folder and link to each
            // other without a path.
            const std::string otherPage = std::filesystem::path(howToPlayPageName(other)).filename().string();
            EXPECT_TRUE(std::count(named.begin(), named.end(), otherPage) > 0) << otherPage;
        }
    }
}

// The credits name the page of the language shown, and that line stays inside the
// window, clear of the others, at every window size and pixel scale.
TEST(HowToPlayPageTest, TheCreditsNameEachLanguagesPageInsideTheWindow) {
    // One game serves all languages and sizes, so each round sets the language and lays out again
    // before it asks for the credits; otherwise the list would describe the round before.
    Game game{1920, 1080, 2.0f, false};
    for (std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2u size : windowSizes(sf::VideoMode(1920, 1080)))
            for (const float s : pixelScales) {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                             " at " + std::to_string(s));
                game.layOut(static_cast<int>(size.x), static_cast<int>(size.y), s);
                const DrawList credits = creditsDrawList(*game.hud);
                // The address must appear as one whole text command. Asserting this first gives
                // the fit check below its meaning, as a missing line could not be reported as too
                // wide.
                ASSERT_TRUE(std::any_of(credits.commands.begin(), credits.commands.end(), [&](const DrawCommand& c) {
                    return c.kind == DrawCommand::Text && c.name == howToPlayAddressForDisplay(language);
                }));
                EXPECT_EQ(textsThatDoNotFit(credits, game.assetManager, static_cast<int>(size.x),
                                            static_cast<int>(size.y)),
                          "");
            }
    }
}

// Writes the credits in every language, for a person to look at the page's address:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=HowToPlayPageTest.CreditsScreenshots
TEST(HowToPlayPageTest, CreditsScreenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    // Without the variable the test is skipped, so an ordinary run opens no game here and writes
    // no files.
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    Game game{1920, 1080, 2.0f, false};
    for (std::string_view language : languages) {
        game.useLanguage(std::string(language));
        // Each picture starts from a cleared window with the backdrop drawn before the credits, so
        // nothing of the previous language shows through.
        game.window->clear(sf::Color::Black);
        game.drawSprite(0, 0, "bg", 3, 3, true, false);
        game.hud->drawCredits();
        // The language code in the file name keeps the pictures apart; the first one that cannot
        // be saved ends the test.
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/credits_" + std::string(language) + ".png"));
    }
}
