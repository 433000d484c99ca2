/*
 * Finds the how-to-play page for a language and names it in three forms: an address to open, a
 * full path to find it by hand, and a short text to display. Each form comes as a pair, where the
 * function without a setting hands configuredAddress to its "For" twin. The twin prefers a
 * non-empty setting and otherwise falls back on the shipped page, looked up on disk again at each
 * call.
 */
#include "hud/HowToPlayPage.h"

#include <cstdio>
#include <filesystem>

#include "core/Platform.h"

#ifndef SHOREWATCH_HOWTO_URL
#define SHOREWATCH_HOWTO_URL ""
#endif

namespace {

const char* const configuredAddress = SHOREWATCH_HOWTO_URL;
const char* const englishPage = "assets/howto/index.html";

// '%' is not in the list, so one in a folder's name becomes "%25" and cannot be read as the start
// of an escape.
bool keptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string fileAddress(const std::string& absolutePath) {
    std::string address = "file://";
    // The bytes are taken as unsigned: a negative char would widen to "FFFFFFC3" under %02X and be
    // cut short in the four-byte buffer, where "é" in UTF-8 should give "%C3%A9".
    for (unsigned char c : absolutePath) {
        if (keptAsIs(c)) {
            address += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

std::string howToPlayPageName(std::string_view language) {
    if (language == english) return englishPage;
    return "assets/howto/index." + std::string(language) + ".html";
}

std::string shippedHowToPlayPage(std::string_view language) {
    const std::string page = howToPlayPageName(language);
    std::error_code missing;
    // With the error_code overload a failed look-up gives false instead of throwing, and so the
    // English page, whose own presence is not tested.
    return std::filesystem::is_regular_file(assetPath(page), missing) ? page : englishPage;
}

std::string howToPlayAddress(std::string_view language) { return howToPlayAddressFor(configuredAddress, language); }

std::string howToPlayAddressFor(const std::string& configured, std::string_view language) {
    if (!configured.empty()) return configured;
    std::error_code ignored;
    std::filesystem::path page = std::filesystem::absolute(assetPath(shippedHowToPlayPage(language)), ignored);
    return fileAddress(page.lexically_normal().generic_string());
}

std::string howToPlayPlace(std::string_view language) { return howToPlayPlaceFor(configuredAddress, language); }

std::string howToPlayPlaceFor(const std::string& configured, std::string_view language) {
    if (!configured.empty()) return configured;
    std::error_code error;
    const std::filesystem::path page = assetPath(shippedHowToPlayPage(language));
    std::filesystem::path place = std::filesystem::weakly_canonical(page, error);
    // When the links cannot be resolved, the plain absolute path still gives the player a place to
    // look.
    if (error) place = std::filesystem::absolute(page, error).lexically_normal();
    return place.string();
}

std::string withoutScheme(const std::string& address) {
    std::string::size_type end = address.find("://");
    if (end == std::string::npos) return address;
    return address.substr(end + 3);
}

std::string howToPlayAddressForDisplay(std::string_view language) {
    return howToPlayAddressForDisplayFor(configuredAddress, language);
}

std::string howToPlayAddressForDisplayFor(const std::string& configured, std::string_view language) {
    // The shipped page is named by its place in the game's folder: the absolute
    // path would show the player's home folder and run off the screen.
    if (configured.empty()) return shippedHowToPlayPage(language);
    return withoutScheme(configured);
}
