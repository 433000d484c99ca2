#pragma once

#include <cstdint>
#include <vector>

#include "world/IslandLook.h"

class SpriteBatch;
class DrawList;

// The look's weather over the island: motes of spray, fireflies, mist, ash or
// rain drifting across the window. Only paint: its motes are drawn from a
// generator of its own, never the battle's, so a battle plays and replays the
// same whatever the weather shows. The motes go into the same batch as the
// rest of the frame's pictures: no draw of its own for each.
class Weather {
public:
    // Starts the look's weather afresh over a window of that size, drawn at the
    // pixel scale; the same look and size again keeps the motes where they are.
    void follow(IslandLook look, int windowWidth, int windowHeight, float scale);
    // Moves every mote on by that many seconds; one that leaves the window comes back in on the far side.
    void advance(float seconds);
    void batch(SpriteBatch& batch) const;
    void fill(DrawList& list) const;

    struct Mote {
        float x = 0;
        float y = 0;
        float phase = 0;  // 0 to 1: where it is in its sway and twinkle
    };
    const std::vector<Mote>& motes() const { return motes_; }

private:
    template <typename Paint>
    void paint(Paint&& paint) const;
    float draw();  // 0 to 1, from the weather's own generator

    IslandLook look = IslandLook::Meadow;
    int width = 0;
    int height = 0;
    float scale = 1;
    std::uint32_t generator = 0x9e3779b9u;
    std::vector<Mote> motes_;
};
