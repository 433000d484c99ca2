#include "core/Catalogue.h"

#include <tinygettext/dictionary.hpp>
#include <tinygettext/log.hpp>
#include <tinygettext/po_parser.hpp>

#include <exception>
#include <iostream>
#include <sstream>

#include "core/Language.h"
#include "core/Platform.h"
#include "save/Records.h"

namespace {

// A catalogue of the game is far smaller; a larger file is not one.
constexpr std::size_t catalogueByteLimit = 1024 * 1024;

// tinygettext says on standard error which texts a catalogue lacks, once a
// lookup; English looks up every text, so that note stays unsaid. Its warnings
// and errors on a damaged catalogue still show.
void quietenLookups() { tinygettext::Log::set_log_info_callback(nullptr); }

}  // namespace

Catalogue::Catalogue() = default;
Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue&&) noexcept = default;
Catalogue& Catalogue::operator=(Catalogue&&) noexcept = default;

bool Catalogue::load(const std::string& language) {
    dictionary.reset();
    if (!isLanguage(language)) return false;
    if (language == english) return true;
    return loadFile(openablePath(assetPath("assets/po/" + language + ".po")));
}

bool Catalogue::loadFile(const std::string& path) {
    dictionary.reset();
    std::string text;
    if (readAtMost(path, text, catalogueByteLimit + 1) != FileState::Read || text.size() > catalogueByteLimit)
        return false;
    quietenLookups();
    auto read = std::make_unique<tinygettext::Dictionary>("UTF-8");
    try {
        std::istringstream stream(text);
        tinygettext::POParser::parse(path, stream, *read);
    } catch (const std::exception& error) {
        std::cerr << "The catalogue " << path << " could not be read: " << error.what() << '\n';
        return false;
    }
    dictionary = std::move(read);
    return true;
}

std::string Catalogue::translate(const std::string& id) const {
    return dictionary ? dictionary->translate(id) : id;
}

std::string Catalogue::translate(const std::string& context, const std::string& id) const {
    return dictionary ? dictionary->translate_ctxt(context, id) : id;
}

std::string Catalogue::translate(const std::string& one, const std::string& other, int count) const {
    if (!dictionary) return count == 1 ? one : other;
    return dictionary->translate_plural(one, other, count);
}

std::string filledIn(const std::string& pattern, std::initializer_list<std::string> values) {
    std::string result;
    result.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            result += *(values.begin() + index);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

namespace {

// The capital of a small letter among the code points the catalogues use; the
// letter itself for any other.
char32_t capitalOf(char32_t letter) {
    if (letter >= U'a' && letter <= U'z') return letter - 0x20;
    // Latin-1's small letters with marks, but for the division sign and ÿ.
    if (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7) return letter - 0x20;
    // Latin Extended-A pairs its capital and small letters, the capital first,
    // at even points up to U+0137 and at odd ones from U+0139 to U+0148 and
    // from U+0179 to U+017E; from U+014A to U+0177 at even ones again.
    if ((letter >= 0x100 && letter <= 0x137) || (letter >= 0x14A && letter <= 0x177))
        return (letter % 2 == 1) ? letter - 1 : letter;
    if ((letter >= 0x139 && letter <= 0x148) || (letter >= 0x179 && letter <= 0x17E))
        return (letter % 2 == 0) ? letter - 1 : letter;
    // Cyrillic: а-я to А-Я, ѐ-џ (ё among them) to Ѐ-Џ.
    if (letter >= 0x430 && letter <= 0x44F) return letter - 0x20;
    if (letter >= 0x450 && letter <= 0x45F) return letter - 0x50;
    return letter;
}

}  // namespace

std::string withCapitalFirstLetter(const std::string& text) {
    if (text.empty()) return text;
    const auto lead = static_cast<unsigned char>(text[0]);
    // Every letter the catalogues use takes one or two bytes.
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) return text;
    char32_t letter = length == 1 ? lead : ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
    if (length == 2 && (static_cast<unsigned char>(text[1]) & 0xC0) != 0x80) return text;
    const char32_t capital = capitalOf(letter);
    if (capital == letter) return text;
    std::string result;
    if (capital < 0x80) {
        result += static_cast<char>(capital);
    } else {
        result += static_cast<char>(0xC0 | (capital >> 6));
        result += static_cast<char>(0x80 | (capital & 0x3F));
    }
    return result + text.substr(length);
}
