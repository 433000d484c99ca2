#include "Sheets.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "render/Looks.h"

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

// The look a picture belongs to: its folder's, or the look whose weather it
// is; nullptr for the game's own pictures (the meadow's among them).
const LookKind* lookOf(const Picture& p)
{
    const std::string name = label(p);
    for (const LookKind& look : lookKinds()) {
        if (look.folder[0] == '\0')
            continue;
        if (name.rfind(std::string(look.folder) + "/", 0) == 0 || name == std::string(look.mote) + ".png")
            return &look;
    }
    return nullptr;
}

// A picture on the sheet, or the heading of a look's rows.
struct Entry {
    const Picture* picture;
    const LookKind* heading;
};

// The game's own pictures in the order the generator draws them, then each
// look's pictures together under its heading: its ground, water, tree, altar,
// sky, its islands on the chart and its weather's mote.
std::vector<Entry> sheetOrder(const ArtSet& art)
{
    std::vector<Entry> entries;
    for (const Picture& p : art)
        if (lookOf(p) == nullptr)
            entries.push_back({&p, nullptr});
    for (const LookKind& look : lookKinds()) {
        if (look.folder[0] == '\0')
            continue;
        entries.push_back({nullptr, &look});
        // In the order of the look's files, its mote last.
        const std::span<const char* const> files = lookedPictureFiles();
        for (std::size_t file = 0; file <= files.size(); ++file)
            for (const Picture& p : art) {
                const bool mote = label(p) == std::string(look.mote) + ".png";
                const bool wanted = file < files.size()
                                        ? label(p) == std::string(look.folder) + "/" + files[file] + ".png"
                                        : mote;
                if (lookOf(p) == &look && wanted)
                    entries.push_back({&p, nullptr});
            }
    }
    return entries;
}

// How many times its size a picture is shown: the wide ones less.
int sheetScale(const Picture& p)
{
    const int w = p.canvas.width();
    return w >= 400 ? 1 : (w >= 300 ? 2 : (w >= 100 ? 3 : 4));
}

} // namespace

// Every picture at four times its size on a neutral board (a wide one at
// less), its file name beneath it, in the order the generator draws them;
// each island look's pictures together in rows of their own, under the look's name.
bool writeContactSheet(const ArtSet& art, const std::filesystem::path& assets, const std::string& out)
{
    sf::Font font;
    const bool labels = font.loadFromFile((assets / "fonts" / "pixelmix.ttf").string());
    const int width = 2400, pad = 16, labelHeight = labels ? 22 : 0;

    // Lay the pictures out in rows.
    struct Slot {
        const Picture* picture;
        int x, y, scale;
    };
    struct Heading {
        std::string text;
        int x, y;
    };
    std::vector<Slot> slots;
    std::vector<Heading> headings;
    const int headingHeight = labels ? 28 : 0;
    int x = pad, y = pad, rowHeight = 0;
    for (const Entry& entry : sheetOrder(art)) {
        if (entry.heading != nullptr) {
            // A look starts a row of its own, its name over it.
            y += rowHeight + pad;
            x = pad;
            rowHeight = 0;
            headings.push_back({std::string("look: ") + entry.heading->folder, x, y});
            y += headingHeight;
            continue;
        }
        const Picture& p = *entry.picture;
        const int scale = sheetScale(p);
        // Room for the picture and for its name under it.
        const int labelWidth = labels ? static_cast<int>(sf::Text(label(p), font, 14).getLocalBounds().width) : 0;
        const int w = std::max({p.canvas.width() * scale, labelWidth, 170});
        const int h = p.canvas.height() * scale + labelHeight;
        if (x + w > width - pad) {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }
        slots.push_back({&p, x, y, scale});
        x += w + pad;
        rowHeight = std::max(rowHeight, h);
    }
    const int height = y + rowHeight + pad;

    sf::RenderTexture target;
    if (!target.create(width, height))
        return false;
    target.clear(sf::Color(74, 78, 96));
    std::vector<std::unique_ptr<sf::Texture>> keep;
    for (const Slot& s : slots) {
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
    if (labels)
        for (const Heading& h : headings) {
            sf::Text text(h.text, font, 20);
            text.setPosition(static_cast<float>(h.x), static_cast<float>(h.y));
            target.draw(text);
        }
    target.display();
    return target.getTexture().copyToImage().saveToFile(out);
}
