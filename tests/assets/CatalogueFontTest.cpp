#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/String.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

// Every letter of every catalogue is in the font it is drawn in: a title in the
// titles' face, every other text in the text family, regular and bold. A letter
// a font lacks would show as its empty box. The faces' letters read as
// themselves, and every translation keeps its values.

namespace {

struct Message {
    std::string comment;  // the translators' comments ("#."), joined
    std::string id;
    std::string plural;   // the English text for other counts, when the text has a count
    std::string text;     // the translation; a counted text's forms one a line
};

// The quoted string of a .po line, with its escapes resolved.
std::string unquoted(const std::string& line)
{
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    std::string text;
    if (open == std::string::npos || close <= open) return text;
    for (std::size_t at = open + 1; at < close; ++at) {
        if (line[at] == '\\' && at + 1 < close) {
            const char escaped = line[++at];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else {
            text += line[at];
        }
    }
    return text;
}

// The messages of a catalogue, its header aside.
std::vector<Message> readCatalogue(const std::string& path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << path;
    std::vector<Message> messages;
    Message message;
    std::string* field = nullptr;
    auto finish = [&] {
        if (!message.id.empty()) messages.push_back(message);
        message = {};
        field = nullptr;
    };
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("#.", 0) == 0) {
            if (field == &message.text) finish();
            message.comment += line.substr(2);
        } else if (line.rfind("msgctxt ", 0) == 0 || line.rfind("msgid ", 0) == 0) {
            if (field == &message.text) finish();
            if (line.rfind("msgid ", 0) == 0) {
                field = &message.id;
                message.id = unquoted(line);
            } else {
                field = nullptr;
            }
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            field = &message.plural;
            message.plural = unquoted(line);
        } else if (line.rfind("msgstr ", 0) == 0) {
            field = &message.text;
            message.text = unquoted(line);
        } else if (line.rfind("msgstr[", 0) == 0) {
            if (field == &message.text) message.text += '\n';
            field = &message.text;
            message.text += unquoted(line);
        } else if (!line.empty() && line[0] == '"' && field != nullptr) {
            *field += unquoted(line);
        } else if (line.empty()) {
            if (field == &message.text) finish();
        }
    }
    if (field == &message.text) finish();
    return messages;
}

// A title's comment begins with "Title" (assets/po/README.md).
bool isTitle(const Message& message) { return message.comment.find(" Title") == 0; }

// The characters of texts, whitespace aside.
std::set<sf::Uint32> characters(const std::vector<std::string>& texts)
{
    std::set<sf::Uint32> found;
    for (const std::string& text : texts) {
        const sf::String decoded = sf::String::fromUtf8(text.begin(), text.end());
        for (const sf::Uint32 c : decoded)
            if (c != ' ' && c != '\n' && c != '\t') found.insert(c);
    }
    return found;
}

// The glyph's picture at the size the test draws it.
sf::Image glyphPicture(const sf::Font& font, sf::Uint32 c, bool bold)
{
    constexpr unsigned size = 32;
    const sf::Glyph& glyph = font.getGlyph(c, size, bold);
    const sf::Image atlas = font.getTexture(size).copyToImage();
    sf::Image picture;
    picture.create(static_cast<unsigned>(glyph.textureRect.width), static_cast<unsigned>(glyph.textureRect.height));
    picture.copy(atlas, 0, 0, glyph.textureRect);
    return picture;
}

bool samePicture(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize()) return false;
    const std::size_t bytes = static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4;
    return bytes == 0 || std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

// The characters of texts that the font draws as the glyph it gives a code
// point it has none for (FreeType's glyph 0, the box).
std::vector<sf::Uint32> missingCharacters(const std::string& fontPath, bool bold, const std::vector<std::string>& texts)
{
    sf::Font font;
    EXPECT_TRUE(font.loadFromFile(fontPath)) << fontPath;
    constexpr sf::Uint32 unassigned = 0xE000;  // private use: none of the fonts has it
    const sf::Glyph box = font.getGlyph(unassigned, 32, bold);
    const sf::Image boxPicture = glyphPicture(font, unassigned, bold);
    std::vector<sf::Uint32> missing;
    for (const sf::Uint32 c : characters(texts)) {
        const sf::Glyph glyph = font.getGlyph(c, 32, bold);
        if (glyph.advance == box.advance && glyph.bounds == box.bounds && samePicture(glyphPicture(font, c, bold), boxPicture))
            missing.push_back(c);
    }
    return missing;
}

std::string shown(const std::vector<sf::Uint32>& characters)
{
    sf::String text;
    for (const sf::Uint32 c : characters) text += c;
    const std::basic_string<sf::Uint8> utf8 = text.toUtf8();
    return std::string(utf8.begin(), utf8.end());
}

// The texts of a catalogue drawn in the titles' face, or those drawn in the text family.
std::vector<std::string> texts(const std::string& catalogue, bool titles)
{
    std::vector<std::string> found;
    for (const Message& message : readCatalogue(catalogue))
        if (isTitle(message) == titles) {
            found.push_back(message.id);
            found.push_back(message.plural);
            found.push_back(message.text);
        }
    return found;
}

const char* const languages[] = {"de", "fr", "es", "pt_BR", "pl", "ru"};

struct FontUse {
    const char* font;
    bool bold;
    bool titles;  // draws the titles, else every other text
};

const FontUse fontUses[] = {
    {"assets/fonts/pixelmix_intl.ttf", false, false},
    {"assets/fonts/pixelmix_intl_bold.ttf", true, false},
    {"assets/fonts/arcade_intl.ttf", false, true},
};

}  // namespace

TEST(CatalogueFont, EveryLetterOfEveryCatalogueIsInItsFont)
{
    for (const char* language : languages) {
        const std::string catalogue = std::string("assets/po/") + language + ".po";
        ASSERT_GT(texts(catalogue, true).size(), 0u) << catalogue << " has no titles";
        ASSERT_GT(texts(catalogue, false).size(), 0u) << catalogue << " has no texts";
        for (const FontUse& use : fontUses) {
            const std::vector<sf::Uint32> missing = missingCharacters(use.font, use.bold, texts(catalogue, use.titles));
            EXPECT_TRUE(missing.empty()) << use.font << " lacks \"" << shown(missing) << "\" of " << catalogue;
        }
    }
}

// The check finds what a font lacks: the English look's Latin-only fonts have no
// Cyrillic for Russian, nor Polish's ł, while they draw every English text.
TEST(CatalogueFont, TheCheckFindsLettersALatinOnlyFontLacks)
{
    const std::vector<sf::Uint32> russian =
        missingCharacters("assets/fonts/pixelmix.ttf", false, texts("assets/po/ru.po", false));
    EXPECT_NE(shown(russian).find("Д"), std::string::npos) << shown(russian);
    const std::vector<sf::Uint32> polish =
        missingCharacters("assets/fonts/arcade.ttf", false, texts("assets/po/pl.po", true));
    EXPECT_EQ(shown(polish), "Ę") << "the one letter of the Polish titles beyond Latin";
    EXPECT_TRUE(missingCharacters("assets/fonts/pixelmix.ttf", false, texts("assets/po/shorewatch.pot", false)).empty());
    EXPECT_TRUE(missingCharacters("assets/fonts/arcade.ttf", false, texts("assets/po/shorewatch.pot", true)).empty());
}

// The plain capitals of the Cyrillic alphabet stand as tall as Н in every face
// that draws them: a capital with a mark or a tail of its own is no plain one
// (Й's breve; Д, Ц, Щ reach below the line, and Ф may reach past both lines). One face's К once carried Ќ's acute.
TEST(CatalogueFont, PlainCyrillicCapitalsStandAsTallAsTheOthers)
{
    const std::set<sf::Uint32> marked = {0x0419, 0x0414, 0x0424, 0x0426, 0x0429};
    for (const char* file : {"assets/fonts/pixelmix_intl.ttf", "assets/fonts/pixelmix_intl_bold.ttf",
                             "assets/fonts/arcade_intl.ttf"}) {
        sf::Font font;
        ASSERT_TRUE(font.loadFromFile(file)) << file;
        const sf::FloatRect en = font.getGlyph(0x041D, 32, false).bounds;
        for (sf::Uint32 capital = 0x0410; capital <= 0x042F; ++capital) {
            if (marked.count(capital) > 0) continue;
            const sf::FloatRect bounds = font.getGlyph(capital, 32, false).bounds;
            EXPECT_EQ(bounds.top, en.top) << file << " U+" << std::hex << capital;
            EXPECT_EQ(bounds.top + bounds.height, en.top + en.height) << file << " U+" << std::hex << capital;
        }
    }
}

namespace {

// Which rows of a glyph's picture have ink, top to bottom, and how many pixels
// of ink its bottom row and its widest row have.
struct InkRows {
    std::vector<bool> inked;
    int bottomRowInk = 0;
    int widestRowInk = 0;
};

InkRows inkRows(const sf::Font& font, sf::Uint32 c, unsigned size)
{
    const sf::Glyph& glyph = font.getGlyph(c, size, false);
    const sf::Image atlas = font.getTexture(size).copyToImage();
    InkRows rows;
    for (int y = 0; y < glyph.textureRect.height; ++y) {
        int ink = 0;
        for (int x = 0; x < glyph.textureRect.width; ++x)
            ink += atlas.getPixel(static_cast<unsigned>(glyph.textureRect.left + x),
                                  static_cast<unsigned>(glyph.textureRect.top + y)).a >= 128 ? 1 : 0;
        rows.inked.push_back(ink > 0);
        if (ink > 0) rows.bottomRowInk = ink;
        rows.widestRowInk = std::max(rows.widestRowInk, ink);
    }
    return rows;
}

// Blank rows between the first and the last row with ink.
int blankRowsWithin(const InkRows& rows)
{
    const auto first = std::find(rows.inked.begin(), rows.inked.end(), true);
    const auto last = std::find(rows.inked.rbegin(), rows.inked.rend(), true).base();
    return first < last ? static_cast<int>(std::count(first, last, false)) : 0;
}

constexpr unsigned titleSize = 64;  // the titles' character size at 1920 x 1080

const char* const russianFaces[] = {"assets/fonts/pixelmix_intl.ttf", "assets/fonts/pixelmix_intl_bold.ttf",
                                    "assets/fonts/arcade_intl.ttf"};

}  // namespace

// A small letter without an ascender or a mark stands no taller than x: one
// face drew ъ, ы and ь with a stem up to the capitals' height, so that "Выход"
// read "ВЫход".
TEST(CatalogueFont, SmallLettersWithoutAscendersStandNoTallerThanX)
{
    std::vector<sf::Uint32> small;
    for (sf::Uint32 c = 'a'; c <= 'z'; ++c)
        if (std::string("bdfhijklt").find(static_cast<char>(c)) == std::string::npos) small.push_back(c);
    for (sf::Uint32 c = 0x0430; c <= 0x044F; ++c)
        if (c != 0x0431 && c != 0x0439 && c != 0x0444) small.push_back(c);  // б, й and ф rise above x
    for (const char* file : russianFaces) {
        sf::Font font;
        ASSERT_TRUE(font.loadFromFile(file)) << file;
        for (const unsigned size : {16u, 32u}) {
            const float xTop = font.getGlyph('x', size, false).bounds.top;
            for (const sf::Uint32 c : small)
                EXPECT_GE(font.getGlyph(c, size, false).bounds.top, xTop)
                    << file << " at " << size << ": \"" << shown({c}) << "\" stands taller than x";
        }
    }
}

// In the titles' face the breve of Й and й stands on its letter, with no blank
// row between them: a breve a pixel above floats apart from the letter. The
// titles' other marks keep their row of space (É), which the check sees.
TEST(CatalogueFont, TheTitlesBreveStandsOnItsLetter)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile("assets/fonts/arcade_intl.ttf"));
    const float capitalTop = font.getGlyph(0x041D, titleSize, false).bounds.top;  // Н
    for (const sf::Uint32 c : {0x0419u, 0x0439u}) {
        EXPECT_LT(font.getGlyph(c, titleSize, false).bounds.top, c == 0x0419u ? capitalTop : font.getGlyph(0x0438, titleSize, false).bounds.top)
            << shown({c}) << " has its breve";
        EXPECT_EQ(blankRowsWithin(inkRows(font, c, titleSize)), 0) << shown({c});
    }
    EXPECT_GT(blankRowsWithin(inkRows(font, 0x00C9, titleSize)), 0) << "É";
}

// In the titles' face every U stands on a bottom row as wide as the letter: a U
// whose bottom row is narrower reads as V ("NEUES" as "NEVES"). V's is narrower.
TEST(CatalogueFont, TheTitlesUStandsOnAFullBottomRow)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile("assets/fonts/arcade_intl.ttf"));
    const std::string us = "UÜÛÚÙŪŰŮ";
    const sf::String letters = sf::String::fromUtf8(us.begin(), us.end());
    ASSERT_EQ(letters.getSize(), 8u);
    for (const sf::Uint32 c : letters) {
        const InkRows rows = inkRows(font, c, titleSize);
        EXPECT_EQ(rows.bottomRowInk, rows.widestRowInk) << shown({c});
    }
    const InkRows v = inkRows(font, 'V', titleSize);
    EXPECT_LT(v.bottomRowInk, v.widestRowInk);
}

namespace {

// The placeholders %1 to %9 a text names.
std::set<char> placeholders(const std::string& text)
{
    std::set<char> found;
    for (std::size_t at = 0; at + 1 < text.size(); ++at)
        if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') found.insert(text[at + 1]);
    return found;
}

std::vector<std::string> forms(const Message& message)
{
    if (message.plural.empty()) return {message.text};
    std::vector<std::string> found;
    std::size_t start = 0;
    for (std::size_t end; (end = message.text.find('\n', start)) != std::string::npos; start = end + 1)
        found.push_back(message.text.substr(start, end - start));
    found.push_back(message.text.substr(start));
    return found;
}

}  // namespace

// Every translation keeps the values of its English: each form of a text with
// a count too ("%1 kryształy" and "%1 kryształów" both show the number), or
// the game would show a count without its number.
TEST(CatalogueFont, EveryTranslationAndEachOfItsFormsKeepsItsPlaceholders)
{
    for (const char* language : languages) {
        const std::string catalogue = std::string("assets/po/") + language + ".po";
        int counted = 0;
        for (const Message& message : readCatalogue(catalogue)) {
            const std::set<char> english = placeholders(message.id + message.plural);
            counted += message.plural.empty() ? 0 : 1;
            for (const std::string& form : forms(message)) {
                if (form.empty()) continue;  // untranslated: the English shows
                EXPECT_EQ(placeholders(form), english) << catalogue << ": \"" << form << "\" of \"" << message.id << '"';
            }
        }
        EXPECT_GT(counted, 0) << catalogue << " has no text with a count";
    }
}
