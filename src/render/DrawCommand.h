#pragma once

#include <SFML/Graphics/Color.hpp>
#include <string>

// One picture or one line of text, as a draw list holds it. Every screen first
// lists what it draws, then draws the list, so the list can be checked without
// looking at pixels.
struct DrawCommand {
    enum Kind { Sprite, Text };
    Kind kind = Sprite;
    std::string name;  // sprite name, or the text itself
    float x = 0;
    float y = 0;
    // Sprites only.
    float scaleX = 1;
    float scaleY = 1;
    bool flip = false;
    // Multiplies the picture's colours and alpha: white leaves it as drawn.
    sf::Color tint = sf::Color::White;
    // Texts only.
    int size = 0;
    sf::Color color = sf::Color::White;
    bool centred = false;
    std::string font;
};
