#include "Sheets.h"

#include <SFML/Graphics.hpp>

#include <map>
#include <memory>
#include <string>

// Composes one 1920x1080 frame of a game in progress from the written files,
// placing every picture where the game does (scale 2, tile (x, y) at
// 32x - 32y - 32 + 960, 16x + 16y + 156), so the art can be judged in place.

namespace {

const int W = 1920, H = 1080;
const float S = 2.f;

struct Sheet {
    std::map<std::string, std::unique_ptr<sf::Texture>> tex;
    std::filesystem::path root;

    void add(const std::string& name, const std::string& file, sf::IntRect rect = {})
    {
        auto t = std::make_unique<sf::Texture>();
        t->loadFromFile((root / "textures" / (file + ".png")).string(), rect);
        tex[name] = std::move(t);
    }
    void load()
    {
        for (const char* n : {"bg", "cursor", "info_hud", "build_hud", "build_hud_selected", "build_hud_disabled",
                              "overlay", "gem", "heart", "main_base", "mine", "tree", "turret", "turret_ice",
                              "turret_fire", "turret_magic", "turret_poison", "projectile", "projectile_ice",
                              "projectile_fire", "projectile_magic"})
            add(n, n);
        const char* tiles[] = {"tile", "tile_grass", "tile_rocks", "tile_plants", "tile_mine"};
        for (int i = 0; i < 5; ++i)
            add(tiles[i], "tile", {32 * i, 0, 32, 26});
        add("tile_hovered", "tile", {160, 0, 32, 16});
        add("tile_selected", "tile", {192, 0, 34, 18});
        add("water", "water", {0, 0, 32, 26});
        add("water_left", "water", {32, 0, 16, 43});
        add("water_right", "water", {48, 0, 16, 43});
        const char* colours[] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i) {
            add(std::string("slime_") + colours[i], "slime", {16 * i, 0, 16, 16});
            add(std::string("wasp_") + colours[i], "wasp", {22 * i, 0, 22, 19});
        }
        const std::pair<const char*, int> effects[] = {{"gem", 7},  {"explosion", 9}, {"hit", 6},   {"shine", 4},
                                                       {"fire", 5}, {"ice", 5},       {"magic", 5}, {"poison", 5}};
        for (auto& e : effects)
            for (int i = 1; i <= e.second; ++i) {
                const std::string n = std::string("particles/") + e.first + std::to_string(i);
                add(n, n);
            }
    }
};

struct Frame {
    sf::RenderTexture& target;
    Sheet& sheet;
    sf::Font font;

    void sprite(float x, float y, const std::string& name, float sx, float sy, bool flip = false)
    {
        auto it = sheet.tex.find(name);
        if (it == sheet.tex.end())
            return;
        sf::Sprite s(*it->second);
        s.setScale(sx, sy);
        s.setPosition(x, y);
        if (flip) {
            const sf::IntRect r = s.getTextureRect();
            s.setTextureRect({r.width, r.top, -r.width, r.height});
        }
        target.draw(s);
    }
    void text(int x, int y, const std::string& str, int size, sf::Color colour = sf::Color::White)
    {
        sf::Text t(str, font, 30);
        t.setCharacterSize(static_cast<unsigned>(size));
        t.setPosition(static_cast<float>(x), static_cast<float>(y));
        t.setFillColor(colour);
        target.draw(t);
    }
};

int tileX(int x, int y) { return static_cast<int>(32.f * x - 32.f * y - 32.f + 960.f); }
int tileY(int x, int y) { return static_cast<int>((32.f * y + 32.f * x) / 2.f + 156.f); }

// A hand-laid island: 0 plain .. 4 deposit, 5 water, 6 tree ground.
int kindAt(int x, int y)
{
    if (y == 23 && x >= 3 && x <= 9)
        return 5;
    if (x == 23 && y >= 14)
        return 5;
    if (y == 23 && x >= 20)
        return 5;
    if ((x - 4) * (x - 4) + (y - 6) * (y - 6) <= 3)
        return 5;
    if ((x - 17) * (x - 17) + 2 * (y - 16) * (y - 16) <= 4)
        return 5;
    if ((x == 14 && y == 4) || (x == 6 && y == 15) || (x == 19 && y == 8) || (x == 15 && y == 14))
        return 4;
    const unsigned h = static_cast<unsigned>(x * 73856093 ^ y * 19349663) % 11u;
    return h < 5 ? 0 : (h < 7 ? 1 : (h < 9 ? 2 : 3));
}

struct Thing {
    int x, y;
    std::string sprite;
    int ox, oy;
    bool flip;
    float moveX, moveY;
};

} // namespace

bool writePreview(const std::filesystem::path& assets, const std::string& out)
{
    Sheet sheet;
    sheet.root = assets;
    sheet.load();
    sf::RenderTexture target;
    if (!target.create(W, H))
        return false;
    Frame f{target, sheet, {}};
    f.font.loadFromFile((assets / "fonts" / "pixelmix.ttf").string());

    target.clear(sf::Color::Black);
    f.sprite(0, 0, "bg", 3, 3);
    f.sprite(0, 0, "overlay", W, H);

    // Ground, falls and markers, row by row.
    const int hovered[2] = {13, 7}, selected[2] = {8, 13};
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const int k = kindAt(x, y);
            const float sx = static_cast<float>(tileX(x, y)), sy = static_cast<float>(tileY(x, y));
            const char* names[] = {"tile", "tile_grass", "tile_rocks", "tile_plants", "tile_mine", "water", "tile"};
            f.sprite(sx, sy, names[k], S, S);
            if (k == 5) {
                if (y == 23)
                    for (int i = 0; (H - (sy + 19 * S)) / 36.f > i; ++i)
                        f.sprite(sx, sy + 19 * S + 36 * i, "water_left", S, S);
                if (x == 23)
                    for (int i = 0; (H - (sy + 19 * S)) / 36.f > i; ++i)
                        f.sprite(sx + 16 * S, sy + 19 * S + 36 * i, "water_right", S, S);
            }
            if (x == hovered[0] && y == hovered[1])
                f.sprite(sx, sy, "tile_hovered", S, S);
        }
    f.sprite(tileX(selected[0], selected[1]) - S, tileY(selected[0], selected[1]) - S, "tile_selected", S, S);

    // Entities, row by row.
    std::vector<Thing> things = {
        {10, 10, "main_base", -11, 25, false, 0, 0},
        {3, 3, "tree", 8, 15, false, 0, 0},
        {7, 2, "tree", 8, 15, false, 0, 0},
        {18, 4, "tree", 8, 15, false, 0, 0},
        {2, 12, "tree", 8, 15, false, 0, 0},
        {20, 19, "tree", 8, 15, false, 0, 0},
        {12, 19, "tree", 8, 15, false, 0, 0},
        {13, 8, "turret", 7, 8, false, 0, 0},
        {8, 9, "turret_ice", 7, 8, false, 0, 0},
        {13, 13, "turret_fire", 7, 8, false, 0, 0},
        {9, 14, "turret_magic", 7, 8, false, 0, 0},
        {16, 11, "turret_poison", 7, 8, false, 0, 0},
        {15, 14, "mine", 3, 2, false, 0, 0},
        {16, 6, "slime_red", 9, 3, false, 0, 0},
        {17, 8, "slime_green", 9, 3, true, 0, 0},
        {5, 11, "slime_blue", 9, 3, false, 0, 0},
        {14, 2, "wasp_red", 5, 7, false, 0, 0},
        {11, 17, "wasp_green", 5, 7, true, 0, 0},
        {6, 13, "wasp_blue", 5, 7, false, -8, 4},
    };
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            for (const Thing& t : things)
                if (t.x == x && t.y == y)
                    f.sprite(tileX(x, y) + t.ox * S + t.moveX * S, tileY(x, y) - t.oy * S + t.moveY * S, t.sprite, S,
                             S, t.flip);

    // Shots in flight.
    const std::pair<const char*, sf::Vector2f> shots[] = {{"projectile", {1000, 330}},
                                                          {"projectile_ice", {780, 470}},
                                                          {"projectile_fire", {1010, 560}},
                                                          {"projectile_magic", {780, 575}}};
    for (auto& s : shots)
        f.sprite(s.second.x - 2.5f * S, s.second.y - 2.5f * S, s.first, S, S);

    // Turret auras, then the other effects.
    const std::pair<const char*, sf::Vector2i> auras[] = {
        {"particles/poison3", {13, 8}}, {"particles/ice2", {8, 9}},   {"particles/fire4", {13, 13}},
        {"particles/magic1", {9, 14}},  {"particles/poison5", {16, 11}}};
    for (auto& a : auras)
        f.sprite(tileX(a.second.x, a.second.y) + 13 * S, tileY(a.second.x, a.second.y) - S - 9 * S, a.first, S, S);
    f.sprite(tileX(15, 14) + 32 - 6, tileY(15, 14) - 30, "particles/gem4", S, S);
    f.sprite(tileX(16, 9) + 9, tileY(16, 9) - 11, "particles/explosion3", 3, 3);
    f.sprite(tileX(12, 9) + 9, tileY(12, 9) - 11, "particles/hit3", 3, 3);
    f.sprite(tileX(4, 17) + 9, tileY(4, 17) - 11, "particles/explosion6", 3, 3);

    // The in-game HUD.
    f.sprite(16, 16, "gem", 4, 4);
    f.text(64, 18, "1250", 32);
    for (int i = 0; i < 4; ++i)
        f.sprite(W - 16 - 44 - 52 * i, 16, "heart", 4, 4);
    f.sprite(16, H - 112, "info_hud", 3, 3);
    f.sprite(16 + 20, H - 112 + 16, "turret_fire", 3, 3);
    const char* lines[] = {"FIRE TURRET", "Reliable way to deal with monsters.", "Effect: Does double the damage.",
                           "HP: 10/10"};
    for (int k = 0; k < 4; ++k)
        f.text(112, static_cast<int>(H - 112 + 18 * (k + 0.75)), lines[k], 12);
    // A second panel to the right, for the longest lines.
    f.sprite(460, H - 112, "info_hud", 3, 3);
    f.sprite(460 + 12, H - 112 + 20, "mine", 3, 3);
    const char* mine[] = {"MINE", "Mines 20 crystals every 5 seconds.", "Next delivery in 3 seconds...",
                          "HP: 5/5"};
    for (int k = 0; k < 4; ++k)
        f.text(460 + 96, static_cast<int>(H - 112 + 18 * (k + 0.75)), mine[k], 12);
    f.sprite(904, H - 112, "info_hud", 3, 3);
    f.sprite(904 + 8, H - 112 + 12, "main_base", 1.5f, 1.5f);
    const char* altar[] = {"DARK ALTAR", "Filled with unharnessed dark", "power coming from creatures",
                           "out of this world."};
    for (int k = 0; k < 4; ++k)
        f.text(904 + 96, static_cast<int>(H - 112 + 18 * (k + 0.75)), altar[k], 12);

    const int bx = tileX(selected[0], selected[1]) + 32 - 184, by = tileY(selected[0], selected[1]) + 40;
    f.sprite(bx, by, "build_hud", S, S);
    f.sprite(bx + 64 * S, by + 4 * S, "build_hud_selected", S, S);
    f.text(bx + 48, by + 62, "350", 10, sf::Color::Red);
    f.sprite(bx + 124 * S, by + 4 * S, "build_hud_disabled", S, S);
    const char* icons[] = {"turret", "turret_ice", "turret_fire", "turret_magic"};
    for (int i = 0; i < 4; ++i)
        f.sprite(bx + (7 + 30 * i) * S, by + 5 * S, icons[i], S, S);
    f.sprite(bx + 124 * S, by + 7 * S, "mine", S, S);

    f.sprite(1300, 700, "cursor", 1, 1);
    target.display();
    return target.getTexture().copyToImage().saveToFile(out);
}
