#pragma once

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

private:
    std::unique_ptr<tinygettext::Dictionary> dictionary;
};
