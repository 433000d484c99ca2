#include "sim/Particle.h"
Particle::Particle(int x_, int y_, std::string name, int last, float scale_)
    : x(x_), y(y_), scale(scale_), lastFrame(last), spriteName(std::move(name)) {}
bool Particle::update(double) { return false; }
std::string Particle::getSpriteName() const { return spriteName + std::to_string(frame); }
