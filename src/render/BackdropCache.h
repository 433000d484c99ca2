#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <memory>

#include "render/Ground.h"

class AssetManager;

// The picture behind everything else of a frame: the window cleared to black,
// the background, its full-window tint and, on the play field, the island's
// ground with its hover and selection markers. Painting it costs a full window
// of blending several times over, yet it changes only when the ground, the
// markers or the pause do; so it is painted once into a texture of its own,
// painted anew only after such a change, and copied to the window every frame.
class BackdropCache {
public:
    // Everything the backdrop is painted from; a different one means painting it again.
    struct Inputs {
        int windowWidth = 0;
        int windowHeight = 0;
        bool withGround = false;
        GroundView ground;  // read only with the ground
        bool operator==(const Inputs& other) const;
    };

    // Copies the backdrop painted from these inputs to the target.
    void drawTo(sf::RenderTarget& target, AssetManager& assets, const Inputs& inputs);

    std::unique_ptr<sf::RenderTexture> picture;
    Inputs paintedFrom;
    // How many times the backdrop has been painted.
    int paintings = 0;

private:
    void paint(AssetManager& assets, const Inputs& inputs);
};
