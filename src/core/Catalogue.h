#pragma once

#include <initializer_list>
#include <memory>
#include <string>

namespace tinygettext {
class Dictionary;
}

// The texts of one language: a gettext catalogue (assets/po/<language>.po, in
// UTF-8) read through tinygettext. A text is looked up by its English words,
// the catalogue's message id; a text the catalogue does not translate, and
// every text of English, shows as those words.
class Catalogue {
public:
    Catalogue();
    ~Catalogue();
    Catalogue(Catalogue&&) noexcept;
    Catalogue& operator=(Catalogue&&) noexcept;

    // Reads the catalogue of one of the game's languages (core/Language.h)
    // from the shipped assets. English needs none. False, and the catalogue is
    // English, for a language the game does not speak or a catalogue that is
    // missing or cannot be read (not UTF-8 among them).
    bool load(const std::string& language);
    // The same from the catalogue file at path.
    bool loadFile(const std::string& path);

    // The text in the catalogue's language; the id itself when it has none.
    std::string translate(const std::string& id) const;
    // The text of an id that needs its own translation where it shows: msgctxt
    // "control" for an action's name, "key" for a key's.
    std::string translate(const std::string& context, const std::string& id) const;
    // The text of a count, in the form the catalogue's plural rule (its
    // header's Plural-Forms) gives that count: Polish "3 pola" but "5 pól".
    // English, and a catalogue that lacks the text, take `one` for a count
    // of 1 and `other` for every other count.
    std::string translate(const std::string& one, const std::string& other, int count) const;

private:
    std::unique_ptr<tinygettext::Dictionary> dictionary;
};

// A text with its placeholders %1 to %9 replaced by the values, in the order
// given: ("Wave %1/%2", {"3", "10"}) is "Wave 3/10". A placeholder without a
// value, and a '%' before anything but a digit from 1, stay as they stand.
std::string filledIn(const std::string& pattern, std::initializer_list<std::string> values);

// The text with its first letter a capital, in UTF-8: the Latin letters with
// and without marks and the Cyrillic ones ("dégâts" to "Dégâts", "урон" to
// "Урон"). A text that begins otherwise comes back unchanged.
std::string withCapitalFirstLetter(const std::string& text);
