#pragma once

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Vector2.hpp>
#include <memory>

class Game;

// The picture behind everything else of a frame: the window cleared to black,
// the background, its full-window tint and, on the play field, the island's
// ground with its hover and selection markers. Painting it costs a full window
// of blending several times over, yet it changes only when the ground, the
// markers or the pause do; so it is painted once into a texture of its own,
// painted anew only after such a change, and copied to the window every frame.
class BackdropCache {
public:
    // Copies the backdrop to the game's window, with the ground when withGround is set.
    void drawTo(Game& game, bool withGround);

    // Everything the backdrop is painted from; a different one means painting it again.
    struct Inputs {
        bool withGround = false;
        int map[24][24] = {};
        sf::Vector2i hoveredTile;
        sf::Vector2i selectedTile;
        bool pointerOverHud = false;
        bool paused = false;
        float scale = 0;
        float tileSize = 0;
        int mapOriginX = 0;
        int mapOriginY = 0;
        int windowWidth = 0;
        int windowHeight = 0;
        bool operator==(const Inputs& other) const;
    };
    static Inputs inputsOf(const Game& game, bool withGround);

    std::unique_ptr<sf::RenderTexture> picture;
    Inputs paintedFrom;
    // How many times the backdrop has been painted.
    int paintings = 0;

private:
    void paint(Game& game, const Inputs& inputs);
};
