#pragma once

#include <SFML/Graphics.hpp>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Catalogue.h"
#include "render/SpriteAtlas.h"

struct LookKind;
struct MonsterKind;
struct ParticleKind;

// The side of a monster's small head in the wave preview, "icon_<type>_<colour>":
// a square cell per colour in "icon_<type>.png", in the order of monsterColours
// ("icon_<type>", the file's one cell, for a kind of one look).
inline constexpr int monsterIconTexels = 10;

// Loads every picture and font once and hands them out by name. A picture that
// is missing still gets its name, with an empty texture that draws nothing.
// It also holds the texts of the language the game shows, and that language's
// faces: English keeps the game's own, every other language the faces with
// its letters (fonts/*_intl.ttf) under the same names.
class AssetManager {
public:
    // Loads from the folder of that name: the game reads assets/ in its working directory.
    explicit AssetManager(std::string folder = "assets");
    // A catalogue with nothing in it, for a game without a window: loading a
    // picture needs a display. Every name then draws nothing.
    struct NoFiles {};
    explicit AssetManager(NoFiles) {}
    virtual ~AssetManager() = default;

    void addSprite(const std::string& file, bool wholeFile, const std::string& variant, int left,
                   int top, int width, int height);
    // A monster kind's picture and its small head, per colour when it has colours.
    void addMonsterPictures(const MonsterKind& kind);
    // A look's own ground, water, tree, altar and background, and its weather's mote.
    void addLookPictures(const LookKind& look);
    // Frames 1 to lastFrame of an effect, each a whole picture.
    void addAnimation(const ParticleKind& kind);
    // An unknown name yields (and from then on keeps) an empty sprite.
    sf::Sprite& getSprite(const std::string& name);
    // An unknown name yields an empty font.
    sf::Font& getFont(const std::string& name);

    // Shows the texts of one of the game's languages (core/Language.h) from
    // now on, in its faces. A language whose catalogue cannot be read shows in
    // English; the result says which one shows.
    std::string useLanguage(const std::string& code);
    // The text with these English words in the language shown; the English
    // words when the language is English or its catalogue lacks the text. The
    // reference stays good as long as the manager lives.
    const std::string& text(std::string_view english) const;
    // The same for a text whose words need their own translation where it shows
    // ("control" for an action's name, "key" for a key's).
    const std::string& text(std::string_view context, std::string_view english) const;
    // The text of a count in the form the language gives that count ("%1
    // second" for 1 in English, "%1 seconds" for every other count); the
    // count still goes into its placeholder with filledIn.
    const std::string& text(std::string_view one, std::string_view other, int count) const;

    // The code of the language shown.
    std::string language = "en";
    bool showsEnglish() const;

    std::string folder;
    std::map<std::string, sf::Texture> textures;
    std::map<std::string, sf::Sprite> sprites;
    std::map<std::string, sf::Font> fonts;
    // The same pictures side by side in one texture, for drawing many at once.
    SpriteAtlas atlas;

private:
    void loadFonts();

    Catalogue catalogue;
    // Every text looked up so far, by its language, context and English words;
    // a frame asks for the same texts again.
    mutable std::unordered_map<std::string, std::string> shown;
    bool loadsFiles = false;
};
