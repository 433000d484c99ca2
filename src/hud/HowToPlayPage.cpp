/*
 * Finds the how-to-play page's address in two spellings, one to open and one to read on the
 * screen. A non-empty configured address wins in both; otherwise the shipped page's path is made
 * absolute and percent-encoded, or shown as it stands.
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
const char* const shippedPage = "assets/howto/index.html";

bool keptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string fileAddress(const std::string& absolutePath) {
    std::string address = "file://";
    // The bytes are walked as unsigned: a negative char would print as FFFFFFC3 instead of C3. A
    // space becomes %20, and a two-byte UTF-8 letter becomes two escapes, such as %C3%A9.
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

std::string howToPlayAddress() { return howToPlayAddressFor(configuredAddress); }

std::string howToPlayAddressFor(const std::string& configured) {
    if (!configured.empty()) return configured;
    // With an error code passed in, absolute() does not throw when the working directory cannot be
    // read.
    std::error_code ignored;
    std::filesystem::path page = std::filesystem::absolute(assetPath(shippedPage), ignored);
    // generic_string gives forward slashes on Windows too, which keptAsIs lets through unescaped.
    return fileAddress(page.lexically_normal().generic_string());
}

std::string withoutScheme(const std::string& address) {
    std::string::size_type end = address.find("://");
    if (end == std::string::npos) return address;
    return address.substr(end + 3);
}

std::string howToPlayAddressForDisplay() { return howToPlayAddressForDisplayFor(configuredAddress); }

std::string howToPlayAddressForDisplayFor(const std::string& configured) {
    // The shipped page is named by its place in the game's folder: the absolute
    // path would show the player's home folder and run off the screen.
    if (configured.empty()) return shippedPage;
    return withoutScheme(configured);
}
