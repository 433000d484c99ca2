/*
 * Keeps one table row per look and turns the name of a meadow picture into the name the chosen
 * look uses. On its first call lookPicture combines the listed names with each row's folder into a
 * map, which later calls only read. A look without a row, or a name not listed, falls back to the
 * meadow.
 */
#include "render/Looks.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// Weather, each row: motes, fall, drift, sway, twinkle.
const LookKind rows[] = {
    {IslandLook::Meadow, "", "", {}},
    {IslandLook::Sandbar, "sandbar", "weather_spray", {60, 30, 70, 4, false}},
    {IslandLook::Marsh, "marsh", "weather_firefly", {40, -4, 6, 10, true}},
    {IslandLook::Saltcliff, "saltcliff", "weather_mist", {24, 2, 14, 3, false}},
    {IslandLook::Ashland, "ashland", "weather_ash", {90, 18, 10, 6, false}},
    {IslandLook::Stormlit, "stormlit", "weather_rain", {160, 260, -40, 0, false}},
};

// A new file here also needs the names cut from it in lookedNames, or lookPicture keeps returning
// the meadow's name for them.
const char* const lookedFiles[] = {"tile", "water", "tree", "main_base", "bg", "map_island"};

// Every catalogue name cut from a looked picture, as the asset manager names them.
const char* const lookedNames[] = {"tile",        "tile_grass", "tile_rocks", "tile_plants", "tile_mine",
                                   "water",       "water_left", "water_right", "tree",       "main_base",
                                   "bg",          "map_island", "map_island_lit", "map_island_locked", "map_island_2",
                                   "map_island_2_lit", "map_island_2_locked"};

}  // namespace

std::span<const LookKind> lookKinds() { return rows; }

const LookKind& lookKind(IslandLook look) {
    for (const LookKind& row : rows)
        if (row.look == look) return row;
    // The fallback is whichever row stands first, so the meadow's must stay there.
    return rows[0];
}

std::span<const char* const> lookedPictureFiles() { return lookedFiles; }

const std::string& lookPicture(IslandLook look, const std::string& meadowPicture) {
    using Names = std::array<std::string, std::size(rows)>;
    static const std::unordered_map<std::string, Names> names = [] {
        std::unordered_map<std::string, Names> table;
        for (const char* name : lookedNames) {
            Names& each = table[name];
            for (std::size_t i = 0; i < std::size(rows); ++i)
                each[i] = rows[i].folder[0] == '\0' ? std::string(name) : std::string(rows[i].folder) + "/" + name;
        }
        return table;
    }();
    // This hands back the caller's own string, so the result lives only as long as the argument.
    if (look == IslandLook::Meadow) return meadowPicture;
    const auto found = names.find(meadowPicture);
    if (found == names.end()) return meadowPicture;
    // Names were stored by row position, so the enum's values need not match the table's order.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].look == look) return found->second[i];
    return meadowPicture;
}
