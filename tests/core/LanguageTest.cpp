/*
 * Checks how the game picks its language from a locale name, the environment, a Windows language
 * identifier, or the player's choice with the platform's answer behind it. The first three tests
 * run tables of inputs through one function and name the failing row. A locale outside the game's
 * languages gives an empty string, while the environment, Windows and final choices fall back to
 * English.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Language.h"
#include "support/RecordingPlatform.h"

TEST(LanguageTest, ALocaleNameGivesItsLanguageWhenTheGameSpeaksIt) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Territory, codeset and modifier don't decide the match, nor does letter case: "pt_PT.UTF-8"
    // comes down to "pt", which the game has only as "pt_BR". The language part must match whole,
    // so "deu" is not taken for "de".
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"},       {"de_AT", "de"},        {"fr_CA.utf8", "fr"},
        {"es_MX@euro", "es"},  {"pt_BR", "pt_BR"}, {"pt_PT.UTF-8", "pt_BR"}, {"pt", "pt_BR"},
        {"pl_PL", "pl"},       {"ru_RU.KOI8-R", "ru"}, {"en_GB.UTF-8", "en"}, {"en", "en"},
        {"DE_de", "de"},       {"fr-FR", "fr"},
        // None of the game's languages.
        {"it_IT.UTF-8", ""}, {"ja", ""}, {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""}, {"", ""},
        {"deu", ""}, {"_DE", ""}, {".UTF-8", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(languageOfLocale(c.locale), c.language) << '"' << c.locale << '"';
}

TEST(LanguageTest, TheEnvironmentIsReadAsGettextReadsIt) {
    struct Case {
        const char* what;
        // In these four inputs nullptr stands for a variable that is not set, and "" for one set
        // to nothing; both must be passed over.
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The locale is settled first, from LC_ALL, then LC_MESSAGES, then LANG, and an unsupported
    // winner does not pass the turn on: "ja_JP" over "de_DE" gives English. A C or POSIX locale
    // then overrules LANGUAGE.
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, "en"},
        {"LANG alone", nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {"LC_MESSAGES over LANG", nullptr, nullptr, "es_ES", "fr_FR", "es"},
        {"LC_ALL over both", nullptr, "pl_PL", "es_ES", "fr_FR", "pl"},
        {"an empty LC_ALL is not set", nullptr, "", "es_ES", "fr_FR", "es"},
        {"LC_ALL in a language the game lacks: English", nullptr, "ja_JP", nullptr, "de_DE", "en"},
        {"LANGUAGE over the locale", "ru", nullptr, nullptr, "de_DE.UTF-8", "ru"},
        {"the first of LANGUAGE the game speaks", "it:ja:pt_BR:de", nullptr, nullptr, "fr_FR", "pt_BR"},
        {"English first in LANGUAGE", "en_GB:de", nullptr, nullptr, "fr_FR", "en"},
        {"empty entries in LANGUAGE", "::de:", nullptr, nullptr, nullptr, "de"},
        {"LANGUAGE with nothing the game speaks: the locale", "it:ja", nullptr, nullptr, "pl_PL", "pl"},
        {"LANGUAGE with no locale set", "fr", nullptr, nullptr, nullptr, "fr"},
        {"the C locale: English, whatever LANGUAGE says", "de", "C", nullptr, "fr_FR", "en"},
        {"POSIX likewise", "de", nullptr, nullptr, "POSIX", "en"},
        {"C.UTF-8 likewise", nullptr, nullptr, "C.UTF-8", "de_DE", "en"},
        {"an empty LANGUAGE", "", nullptr, nullptr, "es_ES", "es"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOfEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected) << c.what;
}

TEST(LanguageTest, AWindowsLanguageIdentifierGivesItsPrimaryLanguage) {
    struct Case {
        unsigned short id;
        const char* language;
    };
    // The low ten bits hold the primary language and the rest the regional variant: 0x0407 and
    // 0x0c07 both leave 0x007, hence "de" twice.
    const Case cases[] = {
        {0x0407, "de"},    {0x0c07, "de"},    {0x040c, "fr"}, {0x0c0c, "fr"}, {0x0c0a, "es"},
        {0x080a, "es"},    {0x0416, "pt_BR"}, {0x0816, "pt_BR"}, {0x0415, "pl"}, {0x0419, "ru"},
        {0x0409, "en"},    {0x0809, "en"},    {0x0410, "en"}, {0x0411, "en"}, {0x0000, "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(languageOfWindowsLanguage(c.id), c.language) << std::hex << c.id;
}

TEST(LanguageTest, ThePlayersChoiceComesFirstAndTheSystemIsAskedOnlyWithoutOne) {
    RecordingPlatform platform;
    platform.language = "ru";
    EXPECT_EQ(languageToShow("de", platform), "de");
    EXPECT_EQ(languageToShow("en", platform), "en");
    // Still zero after two calls, since a valid choice, English included, must not reach the
    // platform.
    EXPECT_EQ(platform.languageQuestions, 0);
    EXPECT_EQ(languageToShow("", platform), "ru");
    EXPECT_EQ(platform.languageQuestions, 1);
    // Neither a choice nor an answer outside the game's languages counts.
    EXPECT_EQ(languageToShow("it", platform), "ru");
    platform.language = "xx";
    EXPECT_EQ(languageToShow("", platform), "en");
}

TEST(LanguageTest, TheGamesLanguagesAreTheSevenWithEnglishFirst) {
    EXPECT_EQ(english, "en");
    for (const char* code : {"en", "de", "fr", "es", "pt_BR", "pl", "ru"}) EXPECT_TRUE(isLanguage(code)) << code;
    // Codes must match exactly here: "pt" is refused although languageOfLocale maps it to "pt_BR".
    for (const char* code : {"", "pt", "EN", "de_DE", "it"}) EXPECT_FALSE(isLanguage(code)) << code;
}
