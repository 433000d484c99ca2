#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <string>

// What the window shows, the whole window, as a picture.
inline sf::Image windowPicture(const sf::RenderWindow& window) {
    sf::Texture texture;
    const sf::Vector2u size = window.getSize();
    if (!texture.create(size.x, size.y)) return {};
    texture.update(window);
    return texture.copyToImage();
}

// Saves what the window shows as a picture file (PNG by its name): the
// screenshot tests' pictures. False when it could not be written.
inline bool savedWindowShot(const sf::RenderWindow& window, const std::string& path) {
    return windowPicture(window).saveToFile(path);
}

// The pixels that differ between two pictures inside a rectangle.
inline int differingPixels(const sf::Image& a, const sf::Image& b, sf::IntRect area) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            count += a.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) !=
                     b.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    return count;
}
