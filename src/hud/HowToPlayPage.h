#pragma once

#include <string>
#include <string_view>

#include "core/Language.h"

// The how-to-play page shipped for a language, by its place in the game's folder:
// assets/howto/index.html for English, assets/howto/index.<code>.html for the
// others ("index.de.html", "index.pt_BR.html"), side by side in one folder so
// that every page reaches the fonts by the same relative path.
std::string howToPlayPageName(std::string_view language);
// The page to open for a language: its own page when the game has it, otherwise
// the English page.
std::string shippedHowToPlayPage(std::string_view language);

// The address of the how-to-play page: the build's setting when one was given,
// otherwise the page shipped in assets/howto/ for the language shown, as a
// file:// address of its absolute path under the current working directory.
std::string howToPlayAddress(std::string_view language = english);
// The same rule for a given setting: the setting itself unless it is empty.
std::string howToPlayAddressFor(const std::string& configured, std::string_view language = english);
// The page's address as the credits show it: host and path without the scheme,
// or for the shipped page its path inside the game's folder.
std::string howToPlayAddressForDisplay(std::string_view language = english);
std::string howToPlayAddressForDisplayFor(const std::string& configured, std::string_view language = english);

// Where the page is, for a player to open it by hand when no browser did: the
// build's address when one was given, otherwise the shipped page's full path
// with links followed (an installed game's page, not the player's link to it).
std::string howToPlayPlace(std::string_view language = english);
std::string howToPlayPlaceFor(const std::string& configured, std::string_view language = english);

// The address with its "scheme://" prefix removed ("example.org/help" for
// "https://example.org/help"); an address without a scheme comes back unchanged.
std::string withoutScheme(const std::string& address);
// A file:// address for an absolute path, with the characters that may not
// appear in an address (spaces, '%', non-ASCII bytes ...) percent-encoded.
std::string fileAddress(const std::string& absolutePath);
