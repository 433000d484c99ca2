#pragma once

#include <SFML/Graphics/Color.hpp>
#include <string>
#include <vector>

class Game;

// One picture or one line of text, as it will be handed to Game::drawSprite or
// Game::drawText. The play field and the HUD first list what they draw, then
// draw the list, so the list can be checked without looking at pixels.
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
    // Texts only.
    int size = 0;
    sf::Color color = sf::Color::White;
    bool centred = false;
    std::string font;
};

// Draw commands in the order they are painted: later ones cover earlier ones.
class DrawList {
public:
    void sprite(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip = false);
    void text(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
              const std::string& font);
    void append(const DrawList& other);
    // Paints every command, in order, through the game's drawing primitives.
    void drawTo(Game& game) const;

    std::vector<DrawCommand> commands;
};
