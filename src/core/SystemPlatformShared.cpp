/*
 * Carries the platform code that needs no system calls of its own: handing over a started program,
 * asking after the page opener, checking addresses and breaking text. openWebPage fills pageOpener
 * once the address passes; webPageFailed then polls it and empties it when the program has ended.
 * wrapText keeps no state between calls.
 */
#include "core/SystemPlatform.h"

#include <SFML/Graphics/Text.hpp>
#include <ctime>

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

StartedProgram& StartedProgram::operator=(StartedProgram&& other) noexcept {
    if (this != &other) {
        // Takes the present handle so that its destructor releases it when this block ends;
        // without the self check, assigning to itself would close the handle and leave none.
        StartedProgram old(handle);
        handle = other.handle;
        other.handle = none;
    }
    return *this;
}

long long SystemPlatform::secondsSince1970() { return static_cast<long long>(std::time(nullptr)); }

bool SystemPlatform::webPageFailed() {
    if (!pageOpener) return false;
    const StartedProgram::End end = pageOpener->end();
    if (end == StartedProgram::End::NotYet) return false;
    // Forgotten once ended, so a failure is reported a single time.
    pageOpener.reset();
    return end == StartedProgram::End::Failed;
}

void SystemPlatform::waitForPageOpener() {
    if (pageOpener) pageOpener->waitForEnd();
}

bool isOpenableAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "file://"}) {
        if (startsWith(url, scheme) && url.size() > std::char_traits<char>::length(scheme)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> wrapText(const std::string& text, const sf::Font& font, unsigned size,
                                  float maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    auto widthOf = [&](const std::string& candidate) {
        return sf::Text(sf::String::fromUtf8(candidate.begin(), candidate.end()), font, size)
            .getLocalBounds()
            .width;
    };
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t blank = text.find(' ', position);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        const std::string word = text.substr(position, end - position);
        // After the last word this is size + 1, which ends the loop.
        position = end + 1;
        if (word.empty()) {
            continue;
        }
        const std::string candidate = line.empty() ? word : line + " " + word;
        // With maxWidth 100, a line of 90 that would grow to 130 is pushed and the word starts the
        // next.
        if (!line.empty() && widthOf(candidate) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}
