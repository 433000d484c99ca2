/*
 * Converts between UTF-8 and UTF-16, turns file addresses into local paths, finds names that
 * narrow file functions can open, and quotes command-line arguments. The Windows conversion calls
 * run twice, first to learn the length and then to fill a string of that size. Text that cannot be
 * converted mostly comes back empty or approximated, not as an error.
 */
#include "core/windows/WindowsText.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::wstring decode(const std::string& bytes, UINT codePage, DWORD flags) {
    // The Windows call treats a size of 0 as an error, so empty text is answered here.
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
    return wide;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the sign: "%20" becomes 2 * 16 + 0 = 32, a space. A
        // cut-off or malformed one such as "%2" or "%zz" is kept as it stands.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

bool plainAscii(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 128; });
}

}  // namespace

std::wstring widen(const std::string& utf8) { return decode(utf8, CP_UTF8, 0); }

std::string narrowUtf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::filesystem::path localPathOfFileAddress(const std::string& address) {
    std::string rest = address.compare(0, 7, "file://") == 0 ? address.substr(7) : address;
    std::string bytes = percentDecoded(rest);
    // "/C:/..." is how a drive letter follows the empty host of file:///.
    if (bytes.size() >= 3 && bytes[0] == '/' && std::isalpha(static_cast<unsigned char>(bytes[1])) &&
        bytes[2] == ':') {
        // Decoding comes first, so a colon written as %3A is recognised here too.
        bytes.erase(0, 1);
    }
    // The strict flag makes bytes that are not UTF-8 fail with an empty result, which starts the
    // second reading. "%E9.html" takes that way, since a lone E9 byte is not valid UTF-8.
    std::wstring wide = decode(bytes, CP_UTF8, MB_ERR_INVALID_CHARS);
    if (wide.empty() && !bytes.empty()) wide = decode(bytes, CP_ACP, 0);
    return std::filesystem::path(wide).make_preferred();
}

std::string nameForNarrowOpen(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    if (plainAscii(wide)) return std::string(wide.begin(), wide.end());
    // This length includes the closing zero. It is 0 when no short name can be had, for instance
    // because the file does not exist.
    const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (length > 0) {
        std::vector<wchar_t> buffer(length);
        if (GetShortPathNameW(wide.c_str(), buffer.data(), length) > 0) {
            const std::wstring shortName(buffer.data());
            if (plainAscii(shortName)) return std::string(shortName.begin(), shortName.end());
        }
    }
    const int size = static_cast<int>(wide.size());
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string name(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, name.data(), bytes, nullptr, nullptr);
    return name;
}

std::wstring quotedArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    // Backslashes only escape when a quote follows them.
    std::wstring quoted = L"\"";
    // Backslashes are held back until the next character shows whether they need doubling.
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
        } else if (c == L'"') {
            // Doubles the held backslashes and adds one for the quote itself: one backslash and a
            // quote become three backslashes and a quote.
            quoted.append(backslashes * 2 + 1, L'\\');
            quoted += c;
            backslashes = 0;
        } else {
            quoted.append(backslashes, L'\\');
            quoted += c;
            backslashes = 0;
        }
    }
    // The closing quote follows, so trailing backslashes are doubled, or the last would escape it.
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}
