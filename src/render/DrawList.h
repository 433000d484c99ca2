#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <string>
#include <vector>

#include "render/DrawCommand.h"

class AssetManager;

// Draw commands in the order they are painted: later ones cover earlier ones.
class DrawList {
public:
    void sprite(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip = false,
                sf::Color tint = sf::Color::White);
    void text(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
              const std::string& font);
    void append(const DrawList& other);
    // Paints every command, in order: the pictures through the sprite batch, in
    // as few draws as the atlas allows, each text between them where it stands.
    // With `storage`, the batch collects into a vertex list kept from frame to frame.
    void drawTo(sf::RenderTarget& target, AssetManager& assets, std::vector<sf::Vertex>* storage = nullptr) const;
    // The same picture with every command drawn on its own: what the batch must match.
    void drawOneByOne(sf::RenderTarget& target, AssetManager& assets) const;

    std::vector<DrawCommand> commands;
};

// A catalogue picture with its top left corner at (x, y), scaled, and mirrored
// left to right with flip and tinted, exactly as a command paints it on its own.
sf::Sprite placedSprite(AssetManager& assets, float x, float y, const std::string& name, float scaleX, float scaleY,
                        bool flip, sf::Color tint = sf::Color::White);
// A line of text at (x, y) in the named font; a centred one has its middle at x.
sf::Text placedText(AssetManager& assets, int x, int y, const std::string& text, int size, sf::Color color,
                    bool centred, const std::string& font);
// How far the marks over capitals (É, Й) rise above a centred line's top in a
// face at a size, in the language shown: 0 in English and in the titles' face,
// whose lines stand by their topmost pixel.
float raisedMarkHeight(AssetManager& assets, const std::string& font, int size);
