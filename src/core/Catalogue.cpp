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
