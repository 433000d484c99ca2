/*
 * Lays the pictures out in rows, draws them with their names into an off-screen target and saves
 * that as one image. Layout is a separate first pass because the target's height is known only
 * once the last row is filled. The result is false if the target can't be created or the file
 * can't be saved.
 */
#include "Sheets.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// A picture's file name, without the "textures/" its path starts with.
std::string label(const Picture& p)
{
    std::string name = p.path;
    // Searching backwards from position 0 can match only at the very start; 9 is the length of
    // that prefix.
    if (name.rfind("textures/", 0) == 0)
        name = name.substr(9);
    return name;
}

} // namespace

// Every picture at four times its size on a neutral board, its file name
// beneath it, in the order the generator draws them.
bool writeContactSheet(const ArtSet& art, const std::filesystem::path& assets, const std::string& out)
{
    sf::Font font;
    // A missing font is no failure: the sheet is then drawn without names and without room for
    // them.
    const bool labels = font.loadFromFile((assets / "fonts" / "pixelmix.ttf").string());
    const int width = 2400, pad = 16, labelHeight = labels ? 22 : 0;

    // Lay the pictures out in rows.
    struct Slot {
        // Points into art, which must stay unchanged while the slots are in use.
        const Picture* picture;
        int x, y, scale;
    };
    std::vector<Slot> slots;
    int x = pad, y = pad, rowHeight = 0;
    for (const Picture& p : art) {
        // Wide pictures are enlarged less: 48 pixels become 192, 192 become 576, and 320 or more
        // stay as they are.
        const int scale = p.canvas.width() >= 320 ? 1 : (p.canvas.width() >= 100 ? 3 : 4);
        // Room for the picture and for its name under it.
        const int labelWidth = labels ? static_cast<int>(sf::Text(label(p), font, 14).getLocalBounds().width) : 0;
        const int w = std::max({p.canvas.width() * scale, labelWidth, 170});
        const int h = p.canvas.height() * scale + labelHeight;
        // The slot would cross the right margin at 2384, so a new row starts below the tallest
        // slot of this one.
        if (x + w > width - pad) {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }
        slots.push_back({&p, x, y, scale});
        x += w + pad;
        rowHeight = std::max(rowHeight, h);
    }
    // The last row never reached a wrap, so its height is added here.
    const int height = y + rowHeight + pad;

    sf::RenderTexture target;
    if (!target.create(width, height))
        return false;
    target.clear(sf::Color(74, 78, 96));
    std::vector<std::unique_ptr<sf::Texture>> keep;
    for (const Slot& s : slots) {
        // A sprite keeps only a pointer to its texture. On the heap the texture stays at one
        // address while keep grows.
        auto tex = std::make_unique<sf::Texture>();
        tex->loadFromImage(s.picture->canvas.toImage());
        sf::RectangleShape board({static_cast<float>(s.picture->canvas.width() * s.scale),
                                  static_cast<float>(s.picture->canvas.height() * s.scale)});
        board.setPosition(static_cast<float>(s.x), static_cast<float>(s.y));
        board.setFillColor(sf::Color(96, 100, 120));
        target.draw(board);
        sf::Sprite sprite(*tex);
        sprite.setScale(static_cast<float>(s.scale), static_cast<float>(s.scale));
        sprite.setPosition(static_cast<float>(s.x), static_cast<float>(s.y));
        target.draw(sprite);
        if (labels) {
            sf::Text text(label(*s.picture), font, 14);
            text.setPosition(static_cast<float>(s.x),
                             static_cast<float>(s.y + s.picture->canvas.height() * s.scale + 2));
            target.draw(text);
        }
        keep.push_back(std::move(tex));
    }
    // Finishes the drawing; the texture must not be read back before this.
    target.display();
    return target.getTexture().copyToImage().saveToFile(out);
}
