#include "render/DrawList.h"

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

void DrawList::append(const DrawList& other) {
    commands.insert(commands.end(), other.commands.begin(), other.commands.end());
}

namespace {

sf::Text placedText(AssetManager& assets, const DrawCommand& command) {
    return placedText(assets, static_cast<int>(command.x), static_cast<int>(command.y), command.name, command.size,
                      command.color, command.centred, command.font);
}

}  // namespace

void DrawList::drawTo(sf::RenderTarget& target, AssetManager& assets, std::vector<sf::Vertex>* storage) const {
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
    sf::Sprite sprite = assets.getSprite(name);
    sprite.setColor(tint);
    sprite.setScale(scaleX, scaleY);
    sprite.setPosition(x, y);
    if (flip) {
        // Every catalogue sprite's rectangle starts at (0, 0), so this mirrors it in place.
        const sf::IntRect rect = sprite.getTextureRect();
        sprite.setTextureRect(sf::IntRect(rect.width, rect.top, -rect.width, rect.height));
    }
    return sprite;
}

sf::Text placedText(AssetManager& assets, int x, int y, const std::string& text, int size, sf::Color color,
                    bool centred, const std::string& font) {
    // Every text is UTF-8: the catalogues' letters and the game's own.
    sf::Text result(sf::String::fromUtf8(text.begin(), text.end()), assets.getFont(font), 30);
    result.setCharacterSize(static_cast<unsigned>(size));
    result.setPosition(static_cast<float>(x), static_cast<float>(y));
    result.setFillColor(color);
    if (centred) {
        const sf::FloatRect bounds = result.getLocalBounds();
        result.setOrigin(bounds.left + bounds.width / 2, bounds.top);
    }
    return result;
}
