#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Vector2.hpp>
#include <functional>
#include <memory>

#include "render/DrawList.h"
#include "render/Ground.h"

class AssetManager;

// How many times its size the background picture is drawn from the window's
// top left corner: three times, as on a 1920 x 1080 window, or the smallest
// whole multiple above that covers a larger window (six at 3840 x 2160).
float backgroundScale(const sf::IntRect& picture, int windowWidth, int windowHeight);

// The picture behind everything else of a frame: the window cleared to black,
// the background, its full-window tint and, on the play field, the island's
// ground with its hover and selection markers. Painting it costs a full window
// of blending several times over, yet it changes only when the ground, the
// markers or the pause do; so it is painted once into a texture of its own,
// painted anew only after such a change, and copied to the window every frame.
// When the driver cannot make that texture (a window larger than its largest
// texture, a driver out of memory) the backdrop is painted straight into the
// window every frame instead, as it was before there was a cache.
// How many of the list's first commands are the one-pixel tint stretched over
// the whole window, as the menus begin: the veils the backdrop may paint instead.
int leadingWindowVeils(const DrawList& list, int windowWidth, int windowHeight);

class BackdropCache {
public:
    // Everything the backdrop is painted from; a different one means painting it again.
    struct Inputs {
        int windowWidth = 0;
        int windowHeight = 0;
        bool withGround = false;
        GroundView ground;  // read only with the ground
        // How many more times the tint is stretched over the window on top:
        // the veil a menu lays over the background first of all.
        int veils = 0;
        // The island's look: its sky and sea behind the ground.
        IslandLook look = IslandLook::Meadow;
        bool operator==(const Inputs& other) const;
    };

    // Copies the backdrop painted from these inputs to the target.
    void drawTo(sf::RenderTarget& target, AssetManager& assets, const Inputs& inputs);

    // Makes the texture the backdrop is painted into; false when the driver
    // refuses. Tests put a failing one in its place.
    std::function<bool(sf::RenderTexture&, unsigned width, unsigned height)> createTexture =
        [](sf::RenderTexture& texture, unsigned width, unsigned height) { return texture.create(width, height); };

    std::unique_ptr<sf::RenderTexture> picture;
    // The window size the texture could not be made for; not asked for again
    // every frame while the window keeps that size.
    sf::Vector2u refusedSize;
    Inputs paintedFrom;
    // How many times the backdrop has been painted.
    int paintings = 0;

private:
    // True when the texture exists at this size, made now if need be.
    bool textureReady(sf::Vector2u size);
    void paint(AssetManager& assets, const Inputs& inputs);
    // The black, the background, its tint and the ground, onto any target.
    static void paintOnto(sf::RenderTarget& target, AssetManager& assets, const Inputs& inputs);
};
