#pragma once

#include <array>
#include <string>
#include <string_view>

class Platform;

// The languages the game speaks, by the code of their catalogue
// (assets/po/<code>.po) and of game.cfg's language= key. English, the first,
// is the game's own and needs no catalogue.
inline constexpr std::array<std::string_view, 7> languages{"en", "de", "fr", "es", "pt_BR", "pl", "ru"};
inline constexpr std::string_view english = languages[0];

bool isLanguage(std::string_view code);

// The game's language a locale name stands for, as the system writes it
// ("de_DE.UTF-8", "pt_BR", "fr-CA", "ru_RU@euro"): its language, any Portuguese
// being Brazilian Portuguese; empty for a language the game does not speak,
// for "C", "POSIX" and for an empty name.
std::string languageOfLocale(std::string_view locale);

// The player's language from the environment as a POSIX system's programs read
// it: the locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty. When it is "C" or "POSIX", English (as for every
// program that uses gettext). Otherwise the first of LANGUAGE's colon-separated
// names the game speaks, else the locale's language if the game speaks it,
// else English. A null pointer stands for a variable that is not set.
std::string languageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                  const char* lang);

// The player's language from a Windows language identifier (a LANGID, as
// GetUserDefaultUILanguage gives it): its primary language in its low ten
// bits; any Portuguese is Brazilian Portuguese; English for the rest.
std::string languageOfWindowsLanguage(unsigned short languageId);

// The language the game shows: the one the player chose in the options
// (game.cfg's language=), or, when none was chosen (empty), the system's.
std::string languageToShow(const std::string& chosen, Platform& platform);
