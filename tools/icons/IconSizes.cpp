// Writes the window icon in the sizes desktops look for: shorewatch_icons <icon.png> <out-dir>
// makes <out-dir>/<N>x<N>/apps/shorewatch.png for N = 16 ... 512. Pixel art is enlarged by
// repeating pixels (never blurred) and reduced by averaging the pixels each target pixel covers.
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Averages the source pixels under a square whose corner and side are measured in source pixels,
// each pixel weighted by the area it shares with the square. With left 1.5 and size 1.5, column 1
// counts half and column 2 in full.
sf::Color averageOver(const sf::Image& source, double left, double top, double size) {
    double red = 0, green = 0, blue = 0, alpha = 0, weight = 0;
    const sf::Vector2u dimensions = source.getSize();
    for (unsigned y = static_cast<unsigned>(top); y < dimensions.y && y < top + size; ++y) {
        for (unsigned x = static_cast<unsigned>(left); x < dimensions.x && x < left + size; ++x) {
            const double coverX = std::min<double>(x + 1, left + size) - std::max<double>(x, left);
            const double coverY = std::min<double>(y + 1, top + size) - std::max<double>(y, top);
            const double cover = coverX * coverY;
            const sf::Color pixel = source.getPixel(x, y);
            const double a = pixel.a / 255.0 * cover;  // weight colours by opacity
            red += pixel.r * a;
            green += pixel.g * a;
            blue += pixel.b * a;
            alpha += a;
            weight += cover;
        }
    }
    // With no opacity under the square, the divisions by alpha below would divide by zero.
    if (alpha <= 0) return sf::Color::Transparent;
    // Adding 0.5 makes the cast round to the nearest value, and the clamp keeps the result within
    // what a byte can hold.
    auto channel = [](double value) { return static_cast<sf::Uint8>(std::clamp(value + 0.5, 0.0, 255.0)); };
    // Colours are divided by the summed opacity, so clear pixels do not tint the edges; opacity is
    // divided by the whole covered area.
    return {channel(red / alpha), channel(green / alpha), channel(blue / alpha), channel(alpha / weight * 255)};
}

sf::Image resized(const sf::Image& source, unsigned size) {
    sf::Image result;
    result.create(size, size, sf::Color::Transparent);
    // The width sets the step for both axes, so the source has to be square. From 64 to 256 pixels
    // the step is 0.25, and target columns 0 to 3 all read source column 0.
    const double step = static_cast<double>(source.getSize().x) / size;
    for (unsigned y = 0; y < size; ++y) {
        for (unsigned x = 0; x < size; ++x) {
            if (step <= 1.0)
                result.setPixel(x, y, source.getPixel(static_cast<unsigned>(x * step), static_cast<unsigned>(y * step)));
            else
                result.setPixel(x, y, averageOver(source, x * step, y * step, step));
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.png> <out-dir>\n", argv[0]);
        return 2;
    }
    sf::Image icon;
    if (!icon.loadFromFile(argv[1]) || icon.getSize().x != icon.getSize().y) {
        std::fprintf(stderr, "%s: the icon must be a square PNG\n", argv[1]);
        return 1;
    }
    for (unsigned size : {16u, 24u, 32u, 48u, 64u, 128u, 256u, 512u}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / name / "apps";
        std::filesystem::create_directories(folder);
        // The first failed write ends the run; sizes already written stay on disk.
        if (!resized(icon, size).saveToFile((folder / "shorewatch.png").string())) return 1;
    }
    return 0;
}
