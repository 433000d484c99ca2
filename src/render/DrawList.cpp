#include "render/DrawList.h"

#include <algorithm>
#include <utility>

#include "render/AssetManager.h"
#include "render/SpriteBatch.h"

void DrawList::sprite(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip,
                      sf::Color tint) {
    DrawCommand command;
    command.kind = DrawCommand::Sprite;
    command.name = name;
    command.x = x;
    command.y = y;
    command.scaleX = scaleX;
    command.scaleY = scaleY;
    command.flip = flip;
    command.tint = tint;
    commands.push_back(std::move(command));
}

void DrawList::text(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
                    const std::string& font) {
    DrawCommand command;
    command.kind = DrawCommand::Text;
    command.name = text;
    command.x = static_cast<float>(x);
    command.y = static_cast<float>(y);
    command.size = size;
    command.color = color;
    command.centred = centred;
    command.font = font;
    commands.push_back(std::move(command));
}

// The other list must not be this one: a vector cannot insert a range of its own elements.
void DrawList::append(const DrawList& other) {
    commands.insert(commands.end(), other.commands.begin(), other.commands.end());
}

namespace {

// Casting back to int recovers the whole pixels that DrawList::text stored as floats.
sf::Text placedText(AssetManager& assets, const DrawCommand& command) {
    return placedText(assets, static_cast<int>(command.x), static_cast<int>(command.y), command.name, command.size,
                      command.color, command.centred, command.font);
}

}  // namespace

void DrawList::drawTo(sf::RenderTarget& target, AssetManager& assets, std::vector<sf::Vertex>* storage) const {
    // Used when the caller lends no storage; declared before the batch so that it outlives it.
    std::vector<sf::Vertex> ownStorage;
    SpriteBatch batch(assets, target, storage != nullptr ? *storage : ownStorage);
    for (const DrawCommand& command : commands) {
        if (command.kind == DrawCommand::Sprite) {
            batch.add(command);
        } else {
            // A text may cover any picture before it: those go first.
            batch.flush();
            target.draw(placedText(assets, command));
        }
    }
    // Pictures after the last text are still waiting in the batch.
    batch.flush();
}

void DrawList::drawOneByOne(sf::RenderTarget& target, AssetManager& assets) const {
    for (const DrawCommand& command : commands) {
        if (command.kind == DrawCommand::Sprite) {
            target.draw(placedSprite(assets, command.x, command.y, command.name, command.scaleX, command.scaleY,
                                     command.flip, command.tint));
        } else {
            target.draw(placedText(assets, command));
        }
    }
}

sf::Sprite placedSprite(AssetManager& assets, float x, float y, const std::string& name, float scaleX, float scaleY,
                        bool flip, sf::Color tint) {
    // A copy, so that tint, scale and flip do not stick to the catalogue's shared sprite.
    sf::Sprite sprite = assets.getSprite(name);
    sprite.setColor(tint);
    sprite.setScale(scaleX, scaleY);
    sprite.setPosition(x, y);
    if (flip) {
        // Every catalogue sprite's rectangle starts at (0, 0), so this mirrors it in place.
        const sf::IntRect rect = sprite.getTextureRect();
        // A negative width reads the picture from right to left: (0, 0, 16, 16) becomes (16, 0,
        // -16, 16).
        sprite.setTextureRect(sf::IntRect(rect.width, rect.top, -rect.width, rect.height));
    }
    return sprite;
}

namespace {

// The titles' face keeps its lines' tops where its own letters begin: a title
// is raised as a whole to clear the line below it.
const std::string titleFace = "arcade";
// Capitals that carry a mark above them in the catalogues' languages.
const sf::Uint32 capitalsWithMarks[] = {0xC1, 0xC9, 0xCE, 0xD3, 0xDC, 0x15A, 0x17B, 0x401, 0x419};

// Where a face's glyph begins below a line's top, at a size: SFML puts the
// first baseline a whole size below the top.
float glyphTop(sf::Font& face, sf::Uint32 letter, int size) {
    return face.getGlyph(letter, static_cast<unsigned>(size), false).bounds.top + static_cast<float>(size);
}

// The top a centred line stands by. English lines stand by their topmost
// pixel, as they always have. In the other languages a mark over a capital
// (É, Ü, Й) would push its whole line down: there a line stands no lower than
// by its capitals' top, and the marks rise above it.
float lineTop(AssetManager& assets, const sf::FloatRect& bounds, const std::string& font, int size) {
    if (assets.showsEnglish() || font == titleFace) return bounds.top;
    return std::max(bounds.top, glyphTop(assets.getFont(font), 'H', size));
}

}  // namespace

sf::Text placedText(AssetManager& assets, int x, int y, const std::string& text, int size, sf::Color color,
                    bool centred, const std::string& font) {
    // Every text is UTF-8: the catalogues' letters and the game's own.
    sf::Text result(sf::String::fromUtf8(text.begin(), text.end()), assets.getFont(font), 30);
    result.setCharacterSize(static_cast<unsigned>(size));
    result.setPosition(static_cast<float>(x), static_cast<float>(y));
    result.setFillColor(color);
    if (centred) {
        const sf::FloatRect bounds = result.getLocalBounds();
        result.setOrigin(bounds.left + bounds.width / 2, lineTop(assets, bounds, font, size));
    }
    return result;
}

float raisedMarkHeight(AssetManager& assets, const std::string& font, int size) {
    if (assets.showsEnglish() || font == titleFace) return 0;
    sf::Font& face = assets.getFont(font);
    float highest = 0;
    for (const sf::Uint32 capital : capitalsWithMarks)
        highest = std::min(highest, face.getGlyph(capital, static_cast<unsigned>(size), false).bounds.top);
    return std::max(0.f, glyphTop(face, 'H', size) - (highest + static_cast<float>(size)));
}
