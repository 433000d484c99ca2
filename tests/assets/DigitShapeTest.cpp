#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/String.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every digit of the text faces reads as itself beside every letter at the size
// the battle's HUD draws its counters: "Time: 4:27" must not read "4:87", nor
// "Hearts left: 5" read "Hearts left: S".

namespace {

constexpr unsigned hudSize = 16;  // the HUD's counters' character size at 1920 x 1080

// The glyph's coverage, inked or not, in a box around the pen's position that
// every letter and digit of the face fits in, so that two glyphs compare as
// they stand on the line.
struct Ink {
    static constexpr int left = -4, width = 24, top = -24, height = 32;
    std::vector<bool> inked = std::vector<bool>(width * height, false);
};

Ink inkOf(const sf::Font& font, sf::Uint32 c, bool bold)
{
    const sf::Glyph& glyph = font.getGlyph(c, hudSize, bold);
    const sf::Image atlas = font.getTexture(hudSize).copyToImage();
    Ink ink;
    for (int y = 0; y < glyph.textureRect.height; ++y)
        for (int x = 0; x < glyph.textureRect.width; ++x) {
            const int column = static_cast<int>(glyph.bounds.left) + x - Ink::left;
            const int row = static_cast<int>(glyph.bounds.top) + y - Ink::top;
            EXPECT_TRUE(column >= 0 && column < Ink::width && row >= 0 && row < Ink::height)
                << "U+" << std::hex << c << " reaches out of the box the test compares";
            if (column < 0 || column >= Ink::width || row < 0 || row >= Ink::height) continue;
            const sf::Color pixel = atlas.getPixel(static_cast<unsigned>(glyph.textureRect.left + x),
                                                   static_cast<unsigned>(glyph.textureRect.top + y));
            ink.inked[static_cast<std::size_t>(row * Ink::width + column)] = pixel.a >= 128;
        }
    return ink;
}

int differingPixels(const Ink& a, const Ink& b)
{
    int count = 0;
    for (std::size_t k = 0; k < a.inked.size(); ++k) count += a.inked[k] != b.inked[k] ? 1 : 0;
    return count;
}

std::string utf8(sf::Uint32 c)
{
    const std::basic_string<sf::Uint8> bytes = sf::String(c).toUtf8();
    return std::string(bytes.begin(), bytes.end());
}

// Fewer differing pixels than this and a digit passes for a letter at a glance.
// Pixelify Sans's own digits did: its 0 and O, 3 and З, 6 and б, and in bold 8
// and B were the same pixels, its 2 and Z differed by 5, its 5 and S by 12.
constexpr int clearlyDifferent = 14;

struct Face {
    const char* file;
    bool bold;
    bool cyrillic;  // also draws the Russian texts
};

const Face faces[] = {
    {"assets/fonts/pixelmix.ttf", false, false},
    {"assets/fonts/pixelmix_bold.ttf", true, false},
    {"assets/fonts/pixelmix_intl.ttf", false, true},
    {"assets/fonts/pixelmix_intl_bold.ttf", true, true},
};

// The letters a face draws that a digit could be taken for: every Latin letter,
// and in the faces with Cyrillic every Russian one (З beside 3, б beside 6).
std::vector<sf::Uint32> letters(const Face& face)
{
    std::vector<sf::Uint32> found;
    for (sf::Uint32 c = 'A'; c <= 'Z'; ++c) found.push_back(c);
    for (sf::Uint32 c = 'a'; c <= 'z'; ++c) found.push_back(c);
    if (face.cyrillic) {
        for (sf::Uint32 c = 0x0410; c <= 0x044F; ++c) found.push_back(c);
        found.push_back(0x0401);  // Ё
        found.push_back(0x0451);  // ё
    }
    return found;
}

int fewestDifferingPixels(const sf::Font& font, const Face& face, sf::Uint32 digit, sf::Uint32* closest)
{
    const Ink ink = inkOf(font, digit, face.bold);
    int fewest = Ink::width * Ink::height;
    for (const sf::Uint32 letter : letters(face)) {
        const int count = differingPixels(ink, inkOf(font, letter, face.bold));
        if (count < fewest) {
            fewest = count;
            *closest = letter;
        }
    }
    return fewest;
}

}  // namespace

TEST(DigitShape, EveryDigitDiffersClearlyFromEveryLetter)
{
    for (const Face& face : faces) {
        sf::Font font;
        ASSERT_TRUE(font.loadFromFile(face.file)) << face.file;
        for (sf::Uint32 digit = '0'; digit <= '9'; ++digit) {
            sf::Uint32 closest = 0;
            const int fewest = fewestDifferingPixels(font, face, digit, &closest);
            EXPECT_GE(fewest, clearlyDifferent) << face.file << ": \"" << static_cast<char>(digit) << "\" differs from \""
                                                << utf8(closest) << "\" by " << fewest << " pixels only";
        }
    }
}

// The comparison sees what a reader sees: a letter beside itself differs by
// nothing, letters a reader takes for each other at a glance differ by fewer
// pixels than a digit must, and letters that look nothing alike by more.
TEST(DigitShape, TheComparisonTellsLookAlikesFromUnlikeShapes)
{
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile("assets/fonts/pixelmix.ttf"));
    EXPECT_EQ(differingPixels(inkOf(font, 'O', false), inkOf(font, 'O', false)), 0);
    struct Pair {
        char a, b;
        bool alike;
    };
    const Pair pairs[] = {{'O', 'Q', true}, {'c', 'e', true}, {'P', 'R', true}, {'i', 'l', true},
                          {'O', 'L', false}, {'T', 'o', false}, {'u', 'v', false}};
    for (const Pair& pair : pairs) {
        const int count = differingPixels(inkOf(font, pair.a, false), inkOf(font, pair.b, false));
        EXPECT_EQ(count < clearlyDifferent, pair.alike) << pair.a << " and " << pair.b << " differ by " << count;
    }
}
