#pragma once

#include <SFML/Graphics/Color.hpp>

// Colours as the three common colour-vision deficiencies see them, and how far
// apart two colours look.
namespace colourVision {

// A deficiency's simulation at full severity (Machado, Oliveira & Fernandes
// 2009), applied to linear RGB; "normal vision" is the identity.
struct Deficiency {
    const char* name;       // the docs' pictures are accessibility_<name>.png
    const char* shownName;  // the table's heading
    double matrix[3][3];
};

inline constexpr Deficiency deficiencies[4] = {
    {"normal", "Normal vision", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"protanopia",
     "Protanopia",
     {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {"deuteranopia",
     "Deuteranopia",
     {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {"tritanopia",
     "Tritanopia",
     {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
};

struct Lab {
    double L, a, b;
};

// sRGB's transfer, one channel from 0 to 1.
double toLinear(double channel);
double fromLinear(double channel);

// The colour as the deficiency sees it: to linear RGB, through the matrix,
// clipped to the gamut and back to sRGB. Alpha stays.
sf::Color simulate(sf::Color colour, const Deficiency& deficiency);

// CIELAB under the D65 white.
Lab toLab(sf::Color colour);

// CIEDE2000 (kL = kC = kH = 1).
double deltaE2000(const Lab& one, const Lab& other);

// How far apart two colours look to someone with the deficiency.
double seenDifference(sf::Color one, sf::Color other, const Deficiency& deficiency);

}  // namespace colourVision
