#pragma once

#include <SFML/System/Vector2.hpp>
#include <string>

// A short animated effect at a screen position: an explosion, a hit, a gem, or
// the looping aura of a turret. Frames change a little over every 0.05 s.
class Particle {
public:
    Particle(int x, int y, std::string spriteName, int lastFrame, float scale);

    // Advances the animation; true when a one-shot effect has played out.
    bool update(double dt);
    sf::Vector2i getPosition() const { return {x, y}; }
    float getScale() const { return scale; }
    // The base name followed by the current frame number, e.g. "particles/hit3".
    std::string getSpriteName() const;

    int x;
    int y;
    double frameTimer = 0;
    float scale;
    int frame = 0;
    int lastFrame;
    std::string spriteName;
};

// A turret's aura, bound to the turret's tile so that it goes with the turret.
struct turretParticle {
    sf::Vector2i tile;
    Particle particle;
};
