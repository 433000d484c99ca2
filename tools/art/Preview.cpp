/*
 * Builds one draw list from a hand-made game state, renders it to an off-screen target and saves
 * the image. kindAt supplies the ground, populate fills the world grid, and effect makes particles
 * frozen at a given frame. writePreview appends the layers from back to front: background, ground,
 * entities, shots, effects, HUD and cursor. The world has to be populated before the shots are
 * made, since they aim at the entity in cell 10,10.
 */
#include "Sheets.h"

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

#include "hud/BuildOptions.h"
#include "hud/HudLayout.h"
#include "render/AssetManager.h"
#include "render/DrawList.h"
#include "render/Ground.h"
#include "render/PlayField.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/Particle.h"
#include "sim/Projectile.h"
#include "sim/TurretAura.h"
#include "world/Entity.h"
#include "world/World.h"

// Composes one 1920x1080 frame of a game in progress from the written files,
// drawn by the game's own code (its catalogue, its projection at scale 2, its
// ground, its entities and effects), so the art can be judged in place.

namespace {

const int W = 1920, H = 1080;

// A hand-laid island: 0 plain .. 4 deposit, 5 water, 6 tree ground.
int kindAt(int x, int y)
{
    // The first matching rule wins, so water beats a deposit and both beat the scattered ground at
    // the end.
    if (y == 23 && x >= 3 && x <= 9)
        return 5;
    if (x == 23 && y >= 14)
        return 5;
    if (y == 23 && x >= 20)
        return 5;
    // A squared distance of up to 3 takes in the centre and its eight neighbours, a pond of 3 by 3
    // tiles.
    if ((x - 4) * (x - 4) + (y - 6) * (y - 6) <= 3)
        return 5;
    // Doubling the y term flattens this pond: five tiles in row 16 and three each in rows 15 and
    // 17.
    if ((x - 17) * (x - 17) + 2 * (y - 16) * (y - 16) <= 4)
        return 5;
    // Cell 15,14 is also where populate puts the mine, so the two must move together to keep it on
    // a deposit.
    if ((x == 14 && y == 4) || (x == 6 && y == 15) || (x == 19 && y == 8) || (x == 15 && y == 14))
        return 4;
    // A fixed hash of the cell, so the same ground comes out on every run. The remainders 0 to 10
    // are split 5, 2, 2, 2, which favours kind 0: cell 1,0 leaves 3 and becomes 0. The products
    // are signed, so with a 32-bit int x must not exceed 29.
    const unsigned h = static_cast<unsigned>(x * 73856093 ^ y * 19349663) % 11u;
    return h < 5 ? 0 : (h < 7 ? 1 : (h < 9 ? 2 : 3));
}

// One row of the table in populate. The last three fields are read just for slimes and wasps.
struct Thing {
    int x, y;
    const char* type;
    const char* sprite;
    int ox, oy;
    bool flip;
    float moveX, moveY;
};

// Everything standing on the island, placed on the grid as the game places it.
void populate(World& world)
{
    // Cells must be distinct, as a later row would replace the pointer of an earlier one. The base
    // has to stay at 10,10, where writePreview looks up the target of the shots, and the turret
    // cells are repeated in its aura table.
    const Thing things[] = {
        {10, 10, "base", "main_base", -11, 25, false, 0, 0},
        {3, 3, "tree", "tree", 8, 15, false, 0, 0},
        {7, 2, "tree", "tree", 8, 15, false, 0, 0},
        {18, 4, "tree", "tree", 8, 15, false, 0, 0},
        {2, 12, "tree", "tree", 8, 15, false, 0, 0},
        {20, 19, "tree", "tree", 8, 15, false, 0, 0},
        {12, 19, "tree", "tree", 8, 15, false, 0, 0},
        {13, 8, "turret", "turret", 7, 8, false, 0, 0},
        {8, 9, "turret", "turret_ice", 7, 8, false, 0, 0},
        {13, 13, "turret", "turret_fire", 7, 8, false, 0, 0},
        {9, 14, "turret", "turret_magic", 7, 8, false, 0, 0},
        {16, 11, "turret", "turret_poison", 7, 8, false, 0, 0},
        {15, 14, "mine", "mine", 3, 2, false, 0, 0},
        {16, 6, "slime", "slime_red", 9, 3, false, 0, 0},
        {17, 8, "slime", "slime_green", 9, 3, true, 0, 0},
        {5, 11, "slime", "slime_blue", 9, 3, false, 0, 0},
        {14, 2, "wasp", "wasp_red", 5, 7, false, 0, 0},
        {11, 17, "wasp", "wasp_green", 5, 7, true, 0, 0},
        {6, 13, "wasp", "wasp_blue", 5, 7, false, -8, 4},
    };
    for (const Thing& t : things) {
        const std::string type = t.type;
        Entity* entity = nullptr;
        // Direction and movement are set through Enemy, so slimes and wasps are created as that
        // type and the rest as plain entities.
        if (type == "slime" || type == "wasp") {
            auto* monster = new Enemy();
            // Monsters walking toward -y or +x are drawn mirrored.
            monster->direction = t.flip ? 0 : 2;
            monster->moveX = t.moveX;
            monster->moveY = t.moveY;
            entity = monster;
        } else {
            entity = new Entity();
        }
        entity->createEntity(t.x, t.y, type, t.sprite, t.ox, t.oy, 10, &world);
        // The grid is indexed x first and receives the raw pointer; populate keeps no other hold
        // on the entity.
        world.entities[t.x][t.y] = entity;
    }
}

// A particle of the game's own kind at a chosen frame.
Particle effect(sf::Vector2i at, const char* kind, int frame)
{
    // kind must name an existing particle kind, since the result of the lookup is dereferenced at
    // once.
    const ParticleKind& row = *particleKind(kind);
    Particle particle(at.x, at.y, row.spriteName, row.lastFrame, row.scale);
    particle.frame = frame;
    return particle;
}

} // namespace

bool writePreview(const std::filesystem::path& assets, const std::string& out)
{
    AssetManager catalogue(assets.string());
    sf::RenderTexture target;
    // A false result means that the target could not be created or, from the last line, that the
    // image could not be saved.
    if (!target.create(W, H))
        return false;
    const IsoProjection projection = IsoProjection::centredIn(W, H, 2.0f);
    const float S = projection.scale;

    target.clear(sf::Color::Black);
    DrawList frame;
    frame.sprite(0, 0, "bg", 3, 3);
    frame.sprite(0, 0, "overlay", W, H);

    // Ground, falls and markers, row by row.
    GroundView ground;
    for (int y = 0; y < GroundView::size; ++y)
        for (int x = 0; x < GroundView::size; ++x)
            ground.map[x][y] = kindAt(x, y);
    ground.projection = projection;
    ground.hoveredTile = {13, 7};
    // This tile is used twice: by the ground list and, further down, to place the build bar.
    ground.selectedTile = {8, 13};
    ground.windowHeight = H;
    frame.append(groundDrawList(ground));

    // Entities, row by row.
    World world(nullptr);
    populate(world);
    DrawList part;
    fillEntityDrawList(world, projection, part);
    frame.append(part);

    // Shots in flight.
    Entity* target0 = world.entities[10][10];
    // The shots are given a pointer to the base, which lives in world; world is declared earlier
    // and so is destroyed after them.
    const std::vector<Projectile> shots = {{1000, 330, 0, 0, "projectile", target0},
                                           {780, 470, 0, 0, "projectile_ice", target0},
                                           {1010, 560, 0, 0, "projectile_fire", target0},
                                           {780, 575, 0, 0, "projectile_magic", target0}};
    fillProjectileDrawList(shots, projection, part);
    frame.append(part);

    // Turret auras, then the other effects.
    std::vector<turretParticle> auras;
    // Cells and sprite names repeat the five turrets of populate and must change with them. The
    // frames differ so that the auras are caught at different moments.
    const struct {
        int x, y;
        const char* turret;
        int frame;
    } auraAt[] = {{13, 8, "turret", 3}, {8, 9, "turret_ice", 2}, {13, 13, "turret_fire", 4},
                  {9, 14, "turret_magic", 1}, {16, 11, "turret_poison", 5}};
    for (const auto& a : auraAt) {
        Particle aura = turretAura(projection, a.x, a.y, a.turret);
        aura.frame = a.frame;
        auras.push_back({{a.x, a.y}, aura});
    }
    const std::vector<Particle> effects = {effect(projection.mineGemPoint(15, 14), "particles/gem", 4),
                                           effect(projection.effectPoint(16, 9), "particles/explosion", 3),
                                           effect(projection.effectPoint(12, 9), "particles/hit", 3),
                                           effect(projection.effectPoint(4, 17), "particles/explosion", 6)};
    fillParticleDrawList(auras, effects, projection, part);
    frame.append(part);

    // The in-game HUD.
    const sf::Color white = sf::Color::White;
    frame.sprite(16, 16, "gem", 4, 4);
    frame.text(64, 18, "1250", 32, white, false, "pixelmix");
    // Hearts run from the right edge inward, 52 pixels apart: x is 1860, 1808, 1756 and 1704.
    for (int i = 0; i < 4; ++i)
        frame.sprite(W - 16 - 44 - 52 * i, 16, "heart", 4, 4);
    frame.sprite(16, H - 112, "info_hud", 3, 3);
    frame.sprite(16 + 20, H - 112 + 16, "turret_fire", 3, 3);
    const char* lines[] = {"FIRE TURRET", "Reliable way to deal with monsters.", "Effect: Does double the damage.",
                           "HP: 10/10"};
    for (int k = 0; k < 4; ++k)
        frame.text(112, static_cast<int>(H - 112 + 18 * (k + 0.75)), lines[k], 12, white, false, "pixelmix");
    // A second panel to the right, for the longest lines.
    frame.sprite(460, H - 112, "info_hud", 3, 3);
    frame.sprite(460 + 12, H - 112 + 20, "mine", 3, 3);
    const char* mine[] = {"MINE", "Mines 20 crystals every 5 seconds.", "Next delivery in 3 seconds...",
                          "HP: 5/5"};
    for (int k = 0; k < 4; ++k)
        frame.text(460 + 96, static_cast<int>(H - 112 + 18 * (k + 0.75)), mine[k], 12, white, false, "pixelmix");
    // The panels start at x 16, 460 and 904, and the text of all three is indented by 96 pixels.
    frame.sprite(904, H - 112, "info_hud", 3, 3);
    frame.sprite(904 + 8, H - 112 + 12, "main_base", 1.5f, 1.5f);
    const char* altar[] = {"DARK ALTAR", "Filled with unharnessed dark", "power coming from creatures",
                           "out of this world."};
    for (int k = 0; k < 4; ++k)
        frame.text(904 + 96, static_cast<int>(H - 112 + 18 * (k + 0.75)), altar[k], 12, white, false, "pixelmix");

    // The build bar of the selected tile, its fire turret hovered and too dear.
    const BuildBarLayout bar = buildBarLayout(projection, ground.selectedTile, true);
    frame.sprite(bar.corner.x, bar.corner.y, "build_hud", S, S);
    const sf::Vector2f hovered = bar.highlightCorner(3);
    frame.sprite(hovered.x, hovered.y, "build_hud_selected", S, S);
    frame.text(bar.priceCorner().x, bar.priceCorner().y, "350", static_cast<int>(5 * S), sf::Color::Red, false,
               "pixelmix");
    // Offsets inside the bar are in unscaled pixels and have to be multiplied by S: at scale 2,
    // 124 becomes 248.
    frame.sprite(bar.corner.x + 124 * S, bar.corner.y + 4 * S, "build_hud_disabled", S, S);
    // The icons are added after the bar, the highlight and the disabled overlay, so they lie on
    // top of them.
    for (const BuildOption& option : buildOptions)
        frame.sprite(bar.corner.x + option.iconX * S, bar.corner.y + option.iconY * S, std::string(option.spriteName),
                     S, S);

    frame.sprite(1300, 700, "cursor", 1, 1);
    frame.drawTo(target, catalogue);
    // SFML needs display before the texture is read, or the copied image may lack what was drawn.
    target.display();
    return target.getTexture().copyToImage().saveToFile(out);
}
