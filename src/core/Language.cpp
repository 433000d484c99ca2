/*
 * Finds the language to show: the player's choice if it is known, else the system's, else English.
 * The helpers reduce locale names, environment variables and Windows language ids to the game's
 * language codes, with English or an empty string when nothing fits.
 */
#include "core/Language.h"

#include <algorithm>
#include <cctype>

#include "core/Platform.h"

namespace {

std::string lowercase(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values other than EOF, which a plain char beyond ASCII can
    // be; hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool isPlainLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

bool isSet(const char* variable) { return variable != nullptr && variable[0] != '\0'; }

}  // namespace

bool isLanguage(std::string_view code) {
    return std::find(languages.begin(), languages.end(), code) != languages.end();
}

std::string languageOfLocale(std::string_view locale) {
    // "ll_CC.encoding@modifier": the language is what comes before the
    // territory, the encoding and the modifier.
    const std::string language = lowercase(locale.substr(0, locale.find_first_of("_-.@")));
    // The territory is cut off by now, so pt_PT ends up as pt_BR too.
    if (language == "pt") return "pt_BR";
    return isLanguage(language) ? language : std::string();
}

std::string languageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                  const char* lang) {
    // The first variable that is set and not empty wins. If it names the plain C or POSIX locale,
    // the result is English whatever the language list says.
    const char* locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : isSet(lang) ? lang : nullptr;
    if (locale != nullptr && isPlainLocale(locale)) return std::string(english);
    if (isSet(language)) {
        std::string_view names(language);
        // Entries are tried from left to right, and unknown ones are skipped.
        while (!names.empty()) {
            const std::size_t colon = names.find(':');
            const std::string found = languageOfLocale(names.substr(0, colon));
            if (!found.empty()) return found;
            names = colon == std::string_view::npos ? std::string_view() : names.substr(colon + 1);
        }
    }
    if (locale != nullptr) {
        const std::string found = languageOfLocale(locale);
        if (!found.empty()) return found;
    }
    return std::string(english);
}

std::string languageOfWindowsLanguage(unsigned short languageId) {
    // The primary language identifiers of winnt.h.
    switch (languageId & 0x3ff) {
        case 0x07: return "de";
        case 0x0c: return "fr";
        case 0x0a: return "es";
        // Brazil's 0x0416 and Portugal's 0x0816 both leave 0x16 under the mask, so both end here.
        case 0x16: return "pt_BR";
        case 0x15: return "pl";
        case 0x19: return "ru";
        default: return std::string(english);
    }
}

std::string languageToShow(const std::string& chosen, Platform& platform) {
    if (isLanguage(chosen)) return chosen;
    const std::string system = platform.systemLanguage();
    return isLanguage(system) ? system : std::string(english);
}
