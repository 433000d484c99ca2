#include "Sheets.h"

#include <SFML/Graphics.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "hud/ExpeditionLayout.h"
#include "hud/HudLayout.h"
#include "render/AssetManager.h"
#include "render/DrawList.h"

// Composes, from the written files and through the game's catalogue, two
// 1920x1080 frames one above the other: a map of the expedition (ten islands
// on the sea joined by a dotted route, stars under the ones won, the next one
// lit, the rest locked, each in its look) and a victory screen with the in-game HUD's corner
// (crystals, speed button, "next wave" button and the next wave's monsters).
// The layout is a sketch to judge the pictures at the game's scale, not the
// game's own.

namespace {

const int W = 1920, H = 1080;
const float S = 2.0f; // the pixel scale of a 1920x1080 window

// Where each island's foot stands, in texture pixels of the 960x540 map.
const sf::Vector2f islandAt[10] = {{80, 420}, {180, 340}, {290, 410}, {390, 310}, {490, 400},
                                   {590, 290}, {690, 380}, {780, 260}, {880, 350}, {870, 150}};
const int starsWon[10] = {3, 2, 3, 0, 0, 0, 0, 0, 0, 0};
const int nextIsland = 3; // the fourth, counted from zero

void drawMap(DrawList& frame, float top)
{
    // The open sea, tile by tile, and a few wave marks.
    for (int y = 0; y * 128 * S < H; ++y)
        for (int x = 0; x * 128 * S < W; ++x)
            frame.sprite(x * 128 * S, top + y * 128 * S, "map_sea", S, S);
    // One mark in each cell of a loose grid, shifted about within it.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column) {
            const unsigned h = static_cast<unsigned>(row * 7919 + column * 104729) * 2654435761u;
            const float x = static_cast<float>(column * 120 + (h >> 8) % 100);
            const float y = static_cast<float>(row * 90 + (h >> 20) % 70);
            frame.sprite(x * S, top + y * S, "map_wave", S, S);
        }
    // The route: a stud every 9 texture pixels between two islands' middles,
    // none on the islands themselves; beyond the next island, dimmed.
    for (int i = 0; i + 1 < 10; ++i) {
        const sf::Vector2f a = islandAt[i], b = islandAt[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const sf::Color tint = i < nextIsland ? sf::Color::White : sf::Color(120, 130, 160, 200);
        for (float d = 0; d < length; d += 9) {
            const float x = a.x + dx * d / length, y = a.y + dy * d / length;
            const auto clear = [&](sf::Vector2f c) {
                const float u = (x - c.x) / 36.0f, v = (y - c.y) / 20.0f;
                return u * u + v * v > 1.0f;
            };
            if (clear(a) && clear(b))
                frame.sprite((x - 2.5f) * S, top + (y - 2) * S, "map_path", S, S, false, tint);
        }
    }
    // The islands, their foot's middle 32 pixels right of and below their corner, and the stars under them.
    for (int i = 0; i < 10; ++i) {
        const sf::Vector2f at = islandAt[i];
        // Each island in its look and shape, as the chart shows it.
        frame.sprite((at.x - 32) * S, top + (at.y - 32) * S, chartIslandPicture(i, i <= nextIsland, i == nextIsland), S, S);
        if (i <= nextIsland)
            for (int k = 0; k < 3; ++k)
                frame.sprite((at.x - 17 + 12 * k) * S, top + (at.y + 17) * S, k < starsWon[i] ? "star_full" : "star_empty",
                             S, S);
        frame.text(static_cast<int>(at.x * S), static_cast<int>(top + (at.y - 46) * S), std::to_string(i + 1), 20,
                   i <= nextIsland ? sf::Color::White : sf::Color(150, 150, 170), true, "pixelmix");
    }
    frame.text(W / 2, static_cast<int>(top + 24), "EXPEDITION", 96, sf::Color::White, true, "arcade");
}

void drawVictory(DrawList& frame, float top)
{
    frame.sprite(0, top, "bg", 3, 3);
    frame.sprite(0, top, "overlay", W, H);
    const MenuGrid grid = menuGridFor(W, H, 16 * S, S);
    // The banner at twice the game's scale, above the title.
    frame.sprite(W / 2 - 64 * 2 * S / 2, top + grid.titleTop() - 48 * 2 * S, "victory_banner", 2 * S, 2 * S);
    frame.text(grid.windowCentreX, static_cast<int>(top) + grid.titleTop(), "VICTORY", grid.titleSize,
               sf::Color::White, true, "arcade");
    for (int k = 0; k < 3; ++k)
        frame.sprite(W / 2 - (3 * 12 * 2 * S) / 2 + 12 * 2 * S * k, top + grid.lineTop(-1), k < 2 ? "star_full" : "star_empty",
                     2 * S, 2 * S);
    frame.text(grid.windowCentreX, static_cast<int>(top) + grid.lineTop(1), "Island 4 of 10 won", grid.textSize,
               menuLabelGrey, true, "pixelmix");

    // The battle's top left corner: crystals, the speed button, the "next wave"
    // button beside it (lit, under the pointer), and the next wave's monsters.
    frame.sprite(8 * S, top + 8 * S, "gem", 2 * S, 2 * S);
    frame.text(static_cast<int>(32 * S), static_cast<int>(top + 9 * S), "1250", 32, sf::Color::White, false,
               "pixelmix");
    frame.sprite(SpeedButtonLayout::left * S, top + SpeedButtonLayout::top * S, "speed_button_2", 2 * S, 2 * S);
    frame.sprite((SpeedButtonLayout::left + 44) * S, top + SpeedButtonLayout::top * S, "next_wave", 2 * S, 2 * S);
    frame.sprite((SpeedButtonLayout::left + 88) * S, top + SpeedButtonLayout::top * S, "next_wave_lit", 2 * S, 2 * S);
    const char* icons[] = {"icon_slime_red", "icon_slime_green", "icon_slime_blue",
                           "icon_wasp_red",  "icon_wasp_green",  "icon_wasp_blue"};
    const int counts[] = {6, 4, 2, 3, 1, 5};
    for (int i = 0; i < 6; ++i) {
        const float x = (8 + 40 * i) * S, y = top + 34 * S;
        frame.sprite(x, y, icons[i], 2 * S, 2 * S);
        frame.text(static_cast<int>(x + 21 * S), static_cast<int>(y + 6 * S), "x" + std::to_string(counts[i]), 16,
                   sf::Color::White, false, "pixelmix");
    }
    // The same at the game's scale alone, for the smallest size they may be drawn at.
    for (int i = 0; i < 6; ++i)
        frame.sprite((8 + 16 * i) * S, top + 60 * S, icons[i], S, S);
}

} // namespace

bool writeExpeditionPreview(const std::filesystem::path& assets, const std::string& out)
{
    AssetManager catalogue(assets.string());
    sf::RenderTexture target;
    if (!target.create(W, 2 * H))
        return false;
    target.clear(sf::Color::Black);
    DrawList frame;
    drawMap(frame, 0);
    drawVictory(frame, H);
    frame.drawTo(target, catalogue);
    target.display();
    return target.getTexture().copyToImage().saveToFile(out);
}
