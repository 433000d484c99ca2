/*
 * Scatters motes over a window, moves them as time passes and hands them out as tinted pictures.
 * follow sets the look, size and scale that advance and paint read, and fills the list; until it
 * has run there are no motes to move or draw. paint works out position and tint for both outlets,
 * so batch and fill give the same pictures.
 */
#include "render/Weather.h"

#include <SFML/Graphics/Color.hpp>
#include <cmath>
#include <string>

#include "render/DrawList.h"
#include "render/Looks.h"
#include "render/SpriteBatch.h"

namespace {

// The motes a row asks for fill a 1920 x 1080 window.
constexpr float rowArea = 1920.0f * 1080.0f;
constexpr float twoPi = 6.28318530718f;

// fmod keeps the sign of its first argument, so a negative rest gets one size added: -3 in 100
// becomes 97. A size of zero would make it return NaN.
float wrapped(float value, float size) {
    const float room = size;
    if (room <= 0) return 0;
    value = std::fmod(value, room);
    return value < 0 ? value + room : value;
}

}  // namespace

float Weather::draw() {
    // xorshift32: cheap, and the weather's alone.
    generator ^= generator << 13;
    generator ^= generator >> 17;
    generator ^= generator << 5;
    // 24 bits fit a float exactly, so the result stays below 1; all 32 could round up to it.
    return static_cast<float>(generator >> 8) / static_cast<float>(1u << 24);
}

void Weather::follow(IslandLook look_, int windowWidth, int windowHeight, float scale_) {
    if (look_ == look && windowWidth == width && windowHeight == height && scale_ == scale) return;
    look = look_;
    width = windowWidth;
    height = windowHeight;
    scale = scale_;
    motes_.clear();
    const WeatherRow& row = lookKind(look).weather;
    // A 960 x 540 window has a quarter of the area, so it gets a quarter of the row's count.
    const int count = static_cast<int>(std::lround(row.count * (static_cast<float>(width) * height / rowArea)));
    for (int i = 0; i < count; ++i) motes_.push_back({draw() * width, draw() * height, draw()});
}

void Weather::advance(float seconds) {
    // Written this way round, the test also turns away NaN, which would stick in the motes'
    // positions.
    if (!(seconds > 0)) return;
    const WeatherRow& row = lookKind(look).weather;
    for (Mote& mote : motes_) {
        mote.x = wrapped(mote.x + row.drift * scale * seconds, static_cast<float>(width));
        mote.y = wrapped(mote.y + row.fall * scale * seconds, static_cast<float>(height));
        mote.phase = std::fmod(mote.phase + seconds * 0.35f, 1.0f);
    }
}

template <typename Paint>
void Weather::paint(Paint&& paint) const {
    const LookKind& kind = lookKind(look);
    if (kind.mote[0] == '\0') return;
    const std::string name = kind.mote;
    for (const Mote& mote : motes_) {
        const float swing = std::sin(mote.phase * twoPi);
        const float x = mote.x + kind.weather.sway * scale * swing;
        sf::Color tint = sf::Color::White;
        if (kind.weather.twinkles) {
            // A firefly glows and fades once a sway.
            const float glow = 0.5f + 0.5f * std::sin(mote.phase * twoPi * 2);
            tint.a = static_cast<sf::Uint8>(40 + 215 * glow);
        }
        // At a whole-number scale, whole positions keep texel borders off pixel centres, so
        // SpriteBatch::add can leave the mote in its batch.
        paint(std::floor(x), std::floor(mote.y), name, tint);
    }
}

void Weather::batch(SpriteBatch& batch) const {
    paint([&](float x, float y, const std::string& name, sf::Color tint) {
        batch.add(x, y, name, scale, scale, false, tint);
    });
}

void Weather::fill(DrawList& list) const {
    paint([&](float x, float y, const std::string& name, sf::Color tint) {
        list.sprite(x, y, name, scale, scale, false, tint);
    });
}
