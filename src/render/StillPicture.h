#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <memory>
#include <string>
#include <vector>

#include "render/BackdropCache.h"
#include "render/DrawList.h"

class AssetManager;

// A frame's lower layers while nothing in them moves: the backdrop and a list
// drawn over it (a menu screen, or a paused battle with its HUD and the pause's
// veils). They are painted into the window as ever; once a frame paints them
// as the frame before did, they are kept: the window's pixels are copied into
// a texture, which is copied back in every frame that would paint them the
// same, that is while the backdrop's inputs, the list and the language of its
// texts stay as they were. Kept from the window itself, the picture is the
// very one painting gave, pixel for pixel (a texture painted on its own may
// pick other texels where a picture's texel border falls on a pixel's
// centre). A screen that changes in every frame is painted every frame, and
// never copied. A driver that cannot make the texture gets them painted every frame.
class StillPicture {
public:
    void drawTo(sf::RenderWindow& window, AssetManager& assets, BackdropCache& backdrop,
                const BackdropCache::Inputs& inputs, const DrawList& layers, std::vector<sf::Vertex>* storage);

    std::unique_ptr<sf::Texture> picture;
    sf::Vector2u refusedSize;
    // How many times a painting has been kept.
    int paintings = 0;

private:
    // What a frame painted: its backdrop's inputs, its list and its language.
    struct Frame {
        bool valid = false;
        BackdropCache::Inputs inputs;
        DrawList layers;
        std::string language;
        bool same(const BackdropCache::Inputs& otherInputs, const DrawList& otherLayers,
                  const std::string& otherLanguage) const;
    };
    Frame kept;   // what the picture holds
    Frame last;   // what the last frame painted
};
