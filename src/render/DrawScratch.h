#pragma once

#include <SFML/Graphics/Vertex.hpp>
#include <vector>

#include "render/DrawList.h"

// Room the play field's drawing keeps from one frame to the next: the list of
// what to draw and the vertices of the batches. Building them afresh every
// frame would ask the system for the same memory again and again.
struct DrawScratch {
    DrawList list;
    std::vector<sf::Vertex> vertices;
};
