#include <cmath>

#include "core/Game.h"

// The inverse of the tile-to-screen mapping: undo the flattening of the diamonds,
// turn the grid back by 45 degrees and divide by a tile's diagonal.
void Game::mouseTohoveredTile() {
    const sf::Vector2i pointer = pointerPosition();
    const int dx = pointer.x - mapOriginX;
    const int dy = (mapOriginY - pointer.y) * 2;
    const double a = dx * 0.7071067811865476 - dy * 0.7071067811865475;
    const double b = dx * 0.7071067811865475 + dy * 0.7071067811865476;
    const double d = tileSize * 1.4142135623730951;
    hoveredTile.x = static_cast<int>(std::floor(a / d));
    hoveredTile.y = static_cast<int>(std::floor(-b / d));
}

sf::Sprite Game::drawSprite(float x, float y, const std::string& name, float scaleX, float scaleY, bool render,
                            bool flip) {
    sf::Sprite sprite = assetManager.getSprite(name);
    sprite.setScale(scaleX, scaleY);
    sprite.setPosition(x, y);
    if (flip) {
        // Every catalogue sprite's rectangle starts at (0, 0), so this mirrors it in place.
        const sf::IntRect rect = sprite.getTextureRect();
        sprite.setTextureRect(sf::IntRect(rect.width, rect.top, -rect.width, rect.height));
    }
    if (render) {
        window->draw(sprite);
    }
    return sprite;
}

sf::Text Game::drawText(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
                        const std::string& font, bool render) {
    sf::Text result(text, assetManager.getFont(font), 30);
    result.setCharacterSize(static_cast<unsigned>(size));
    result.setPosition(static_cast<float>(x), static_cast<float>(y));
    result.setFillColor(color);
    if (centred) {
        const sf::FloatRect bounds = result.getLocalBounds();
        result.setOrigin(bounds.left + bounds.width / 2, bounds.top);
    }
    if (render) {
        window->draw(result);
    }
    return result;
}
