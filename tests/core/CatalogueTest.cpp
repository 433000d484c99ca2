#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include <fstream>
#include <vector>

#include "core/Catalogue.h"
#include "tinygettext/dictionary.hpp"
#include "tinygettext/log.hpp"
#include "tinygettext/po_parser.hpp"
#include "core/Language.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

const std::string german = "tests/assets/catalogues/de.po";

}  // namespace

TEST(CatalogueTest, AGermanCatalogueTranslatesItsTextsAndLeavesTheRestInEnglish) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.loadFile(german));
    EXPECT_EQ(catalogue.translate("New Game"), "Neues Spiel");
    EXPECT_EQ(catalogue.translate("Options"), "Optionen");
    EXPECT_EQ(catalogue.translate("Next wave"), "N\xC3\xA4" "chste Welle");
    // A text the catalogue does not translate shows in English: one it leaves
    // empty, one it lacks, and one in other letters.
    EXPECT_EQ(catalogue.translate("Records"), "Records");
    EXPECT_EQ(catalogue.translate("Load Game"), "Load Game");
    EXPECT_EQ(catalogue.translate("new game"), "new game");
}

TEST(CatalogueTest, EnglishAndEveryCatalogueThatCannotBeReadShowTheEnglishTexts) {
    Catalogue catalogue;
    ASSERT_TRUE(catalogue.loadFile(german));
    // English needs no catalogue.
    EXPECT_TRUE(catalogue.load(std::string(english)));
    EXPECT_EQ(catalogue.translate("New Game"), "New Game");

    struct Case {
        const char* what;
        std::string path;
    };
    ScopedWorkingDirectory folder;
    writeFile("empty.po", "");
    const Case cases[] = {
        {"a missing file", "missing.po"},
        {"a folder", "."},
        {"a catalogue in another character set: nothing converts it",
         (folder.previous / "tests/assets/catalogues/latin1.po").string()},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(catalogue.loadFile((folder.previous / german).string())) << c.what;
        EXPECT_FALSE(catalogue.loadFile(c.path)) << c.what;
        EXPECT_EQ(catalogue.translate("Options"), "Options") << c.what;
        EXPECT_EQ(catalogue.translate("Next wave"), "Next wave") << c.what;
    }
    // An empty file is a catalogue without translations.
    EXPECT_TRUE(catalogue.loadFile("empty.po"));
    EXPECT_EQ(catalogue.translate("Options"), "Options");
}

TEST(CatalogueTest, ALanguageIsLoadedFromTheShippedAssetsWhenItsCatalogueIsThere) {
    Catalogue catalogue;
    EXPECT_FALSE(catalogue.load("it"));
    EXPECT_FALSE(catalogue.load("../tests/assets/catalogues/de"));
    EXPECT_EQ(catalogue.translate("Options"), "Options");

    // The game's folder with a German catalogue among its assets.
    ScopedWorkingDirectory folder;
    std::filesystem::remove("assets");
    std::filesystem::create_directories("assets/po");
    writeFile("assets/po/de.po", readFile(folder.previous / german));
    EXPECT_TRUE(catalogue.load("de"));
    EXPECT_EQ(catalogue.translate("Options"), "Optionen");
    EXPECT_FALSE(catalogue.load("fr"));
    EXPECT_EQ(catalogue.translate("Options"), "Options");
}

TEST(CatalogueTest, PlaceholdersTakeTheirValuesInTheirOwnOrder) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string> values;
        const char* shown;
    };
    const Case cases[] = {
        {"Wave %1/%2", {"3", "10"}, "Wave 3/10"},
        // A translation may move a value.
        {"%2 von %1", {"3", "10"}, "10 von 3"},
        {"%1 + %1", {"2"}, "2 + 2"},
        // A '%' that is no placeholder, and one without its value, stay.
        {"100% %a %0 %2 %", {"x"}, "100% %a %0 %2 %"},
        {"", {"x"}, ""},
        // A value's own '%1' is not filled in again.
        {"%1%2", {"%2", "b"}, "%2b"},
    };
    for (const Case& c : cases) EXPECT_EQ(filledIn(c.pattern, c.values), c.shown) << c.pattern;
}

TEST(CatalogueTest, TheFirstLetterBecomesACapitalInEveryLanguagesLetters) {
    const std::pair<const char*, const char*> cases[] = {
        {"damage 3", "Damage 3"},
        {"dégâts 3", "Dégâts 3"},
        {"étage", "Étage"},
        {"ład", "Ład"},
        {"żar", "Żar"},
        {"świat", "Świat"},
        {"урон", "Урон"},
        {"ёж", "Ёж"},
        // Already a capital, no letter, or a broken sequence: unchanged.
        {"Damage", "Damage"},
        {"3 tiles", "3 tiles"},
        {"", ""},
        {"\xC3", "\xC3"},
        {"\xC3(x", "\xC3(x"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(withCapitalFirstLetter(text), shown) << text;
}

// A text with a count takes the form the language's rule gives that count:
// Russian and Polish have three, French gives 0 the form of 1, and English,
// or a catalogue that lacks the text, takes the first form for 1 alone.
TEST(CatalogueTest, ACountedTextTakesTheFormItsLanguageGivesTheCount) {
    struct Case {
        const char* language;
        int count;
        const char* shown;
    };
    const char* const one = "%1 crystal";
    const char* const other = "%1 crystals";
    const Case cases[] = {
        {"en", 1, "%1 crystal"},
        {"en", 0, "%1 crystals"},
        {"en", 2, "%1 crystals"},
        {"en", 21, "%1 crystals"},
        {"de", 1, "%1 Kristall"},
        {"de", 0, "%1 Kristalle"},
        {"de", 5, "%1 Kristalle"},
        {"fr", 0, "%1 cristal"},
        {"fr", 1, "%1 cristal"},
        {"fr", 2, "%1 cristaux"},
        {"pl", 1, "%1 kryształ"},
        {"pl", 2, "%1 kryształy"},
        {"pl", 4, "%1 kryształy"},
        {"pl", 5, "%1 kryształów"},
        {"pl", 12, "%1 kryształów"},
        {"pl", 21, "%1 kryształów"},
        {"pl", 22, "%1 kryształy"},
        {"pl", 0, "%1 kryształów"},
        {"pl", 112, "%1 kryształów"},
        {"ru", 1, "%1 кристалл"},
        {"ru", 21, "%1 кристалл"},
        {"ru", 101, "%1 кристалл"},
        {"ru", 11, "%1 кристаллов"},
        {"ru", 111, "%1 кристаллов"},
        {"ru", 2, "%1 кристалла"},
        {"ru", 24, "%1 кристалла"},
        {"ru", 12, "%1 кристаллов"},
        {"ru", 5, "%1 кристаллов"},
        {"ru", 0, "%1 кристаллов"},
    };
    Catalogue catalogue;
    for (const Case& c : cases) {
        ASSERT_TRUE(catalogue.load(c.language)) << c.language;
        EXPECT_EQ(catalogue.translate(one, other, c.count), c.shown) << c.language << ' ' << c.count;
    }
    // The German catalogue of the tests has no counted text: English's forms show.
    ASSERT_TRUE(catalogue.loadFile(german));
    EXPECT_EQ(catalogue.translate(one, other, 1), one);
    EXPECT_EQ(catalogue.translate(one, other, 3), other);
}

namespace {

std::vector<std::string> parserComplaints;
void keepComplaint(const std::string& line) { parserComplaints.push_back(line); }

}  // namespace

// Catalogues merged from several branches can lose the blank line between two
// entries; the parser then drops an entry without a word to the player. Every
// shipped catalogue and the template read without a single complaint.
TEST(CatalogueTest, EveryShippedCatalogueReadsWithoutAComplaint) {
    tinygettext::Log::set_log_error_callback(keepComplaint);
    tinygettext::Log::set_log_warning_callback(keepComplaint);
    for (const std::string file : {"de.po", "es.po", "fr.po", "pl.po", "pt_BR.po", "ru.po", "shorewatch.pot"}) {
        parserComplaints.clear();
        std::ifstream stream("assets/po/" + file);
        ASSERT_TRUE(stream.is_open()) << file;
        tinygettext::Dictionary dictionary("UTF-8");
        tinygettext::POParser::parse(file, stream, dictionary);
        EXPECT_TRUE(parserComplaints.empty()) << file << ": " << (parserComplaints.empty() ? "" : parserComplaints[0]);
    }
    tinygettext::Log::set_log_error_callback(&tinygettext::Log::default_log_callback);
    tinygettext::Log::set_log_warning_callback(&tinygettext::Log::default_log_callback);
}
