/*
 * Steps an effect through its numbered pictures by elapsed time, until a one-shot reports its end
 * or an aura starts over.
 */
#include "sim/Particle.h"

#include "sim/Kinds.h"

Particle::Particle(int x_, int y_, std::string name, int last, float scale_)
    : x(x_), y(y_), scale(scale_), lastFrame(last), spriteName(std::move(name)) {}

bool Particle::update(double dt) {
    // The call that changes the picture does not count its dt, so the timer restarts from exactly
    // 0.
    if (frameTimer > 0.05) {
        if (frame == lastFrame) {
            if (!particleLoops(spriteName)) return true;
            // An aura starts over at its first picture.
            frame = 1;
            frameTimer = 0;
            return false;
        }
        frame += 1;
        frameTimer = 0;
        return false;
    }
    frameTimer += dt;
    return false;
}

std::string Particle::getSpriteName() const { return spriteName + std::to_string(frame); }
