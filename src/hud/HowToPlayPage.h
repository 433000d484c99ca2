#pragma once

#include <string>

// The address of the how-to-play page: the build's setting when one was given,
// otherwise the page shipped in assets/howto/, as a file:// address of its
// absolute path under the current working directory.
std::string howToPlayAddress();
// The same rule for a given setting: the setting itself unless it is empty.
std::string howToPlayAddressFor(const std::string& configured);
// The page's address as the credits show it: host and path without the scheme,
// or for the shipped page its path inside the game's folder.
std::string howToPlayAddressForDisplay();
std::string howToPlayAddressForDisplayFor(const std::string& configured);

// The address with its "scheme://" prefix removed ("example.org/help" for
// "https://example.org/help"); an address without a scheme comes back unchanged.
std::string withoutScheme(const std::string& address);
// A file:// address for an absolute path, with the characters that may not
// appear in an address (spaces, '%', non-ASCII bytes ...) percent-encoded.
std::string fileAddress(const std::string& absolutePath);
