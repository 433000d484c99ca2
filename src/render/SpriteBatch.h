#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <string>
#include <vector>

class AssetManager;
struct DrawCommand;

// Collects sprites as a draw command on its own would draw them and hands them to the
// window in as few draws as the atlas allows: every picture found in the atlas
// goes into one vertex list, built exactly as a single sprite's corners and
// texture corners would be. A picture the atlas does not hold is drawn on its
// own, before any waiting picture it might cover is drawn and after all of
// them if it overlaps one, so wherever pictures overlap the order is the game's.
class SpriteBatch {
public:
    SpriteBatch(AssetManager& assets, sf::RenderTarget& target);
    // Collects into the given vertex list, which keeps its room from frame to frame.
    SpriteBatch(AssetManager& assets, sf::RenderTarget& target, std::vector<sf::Vertex>& storage);

    // The sprite of that name with its top left corner at (x, y), scaled, and mirrored left to right with flip.
    // A tint other than white multiplies the picture's colours and alpha.
    void add(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip = false,
             sf::Color tint = sf::Color::White);
    void add(const DrawCommand& command);
    // Draws whatever has been collected.
    void flush();
    // Whether a picture covering `bounds` might share a pixel with one still waiting to be drawn.
    bool overlapsWaiting(const sf::FloatRect& bounds) const;

    AssetManager& assets;
    sf::RenderTarget& target;
    std::vector<sf::Vertex> ownVertices;
    std::vector<sf::Vertex>& vertices;
    // Draws handed to the target so far.
    int drawCalls = 0;
};
