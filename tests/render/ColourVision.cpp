/*
 * Turns an sRGB colour into what a colour-vision deficiency leaves of it, and measures how
 * different two colours look. A comparison simulates both colours first, converts each through
 * linear RGB and XYZ to Lab, and then takes the CIEDE2000 distance. The functions share no state,
 * so they can be called in any order.
 */
#include "render/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace colourVision {

namespace {

constexpr double pi = 3.14159265358979323846;

double radians(double degrees) { return degrees * pi / 180; }
double degrees(double radians) { return radians * 180 / pi; }

sf::Uint8 toByte(double channel) {
    // The clamp comes before the cast because a value past 255 would not fit the byte; 0.5 gives
    // 127.5 and rounds to 128.
    return static_cast<sf::Uint8>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double hueAngle(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    // atan2 answers from -180 to 180, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

}  // namespace

double toLinear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double fromLinear(double channel) {
    return channel <= 0.0031308 ? channel * 12.92 : 1.055 * std::pow(channel, 1 / 2.4) - 0.055;
}

sf::Color simulate(sf::Color colour, const Deficiency& deficiency) {
    const double in[3] = {toLinear(colour.r / 255.0), toLinear(colour.g / 255.0), toLinear(colour.b / 255.0)};
    double out[3];
    for (int i = 0; i < 3; ++i) {
        out[i] = 0;
        for (int j = 0; j < 3; ++j) out[i] += deficiency.matrix[i][j] * in[j];
        // The matrices have negative entries, so a channel can leave the gamut: pure red under
        // protanopia gets a blue of -0.003882, clipped here to 0.
        out[i] = fromLinear(std::clamp(out[i], 0.0, 1.0));
    }
    return sf::Color(toByte(out[0]), toByte(out[1]), toByte(out[2]), colour.a);
}

Lab toLab(sf::Color colour) {
    const double r = toLinear(colour.r / 255.0), g = toLinear(colour.g / 255.0), b = toLinear(colour.b / 255.0);
    // Each sum is divided by its value for white, so white gives f = 1 three times: L = 100, a = b
    // = 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double delta = 6.0 / 29;
    auto f = [delta](double t) { return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE2000(const Lab& one, const Lab& other) {
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(other.a, other.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    // Near grey g approaches 0.5 and stretches a; for strong colours it approaches 0. The 25^7
    // term keeps the divisor above zero when both are grey.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * other.a;
    const double c1p = std::hypot(a1, one.b), c2p = std::hypot(a2, other.b);
    const double h1 = hueAngle(one.b, a1), h2 = hueAngle(other.b, a2);

    const double dL = other.L - one.L;
    const double dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10, -340 becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

    const double meanL = (one.L + other.L) / 2;
    const double meanCp = (c1p + c2p) / 2;
    // With a grey, whose hue counts as 0, the plain sum is the other colour's hue. Otherwise the
    // mean must also respect the wrap: 350 and 20 give 5, not 185.
    double meanH = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH)) +
                     0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rC = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * (meanL - 50) * (meanL - 50) / std::sqrt(20 + (meanL - 50) * (meanL - 50));
    const double sC = 1 + 0.045 * meanCp;
    const double sH = 1 + 0.015 * meanCp * t;
    // Couples chroma and hue differences, mostly for mean hues near 275, where dTheta peaks.
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double seenDifference(sf::Color one, sf::Color other, const Deficiency& deficiency) {
    return deltaE2000(toLab(simulate(one, deficiency)), toLab(simulate(other, deficiency)));
}

}  // namespace colourVision
