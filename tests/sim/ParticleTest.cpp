/*
 * Updates particles by hand with chosen time slices and checks which frame they show, when they
 * finish or loop, and which name, place and scale they hand out. A frame change depends on the
 * time gathered in earlier updates, so the tests count updates rather than seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/Particle.h"

namespace {

// The frames a particle shows, one entry per update, until it reports itself finished
// or `limit` updates have passed.
std::vector<int> framesShown(Particle particle, double dt, int limit, bool* finished) {
    std::vector<int> frames;
    *finished = false;
    for (int i = 0; i < limit && !*finished; ++i) {
        // Taken before the update, so the list starts with frame 0 and still holds the frame shown
        // when the particle finishes.
        frames.push_back(particle.frame);
        *finished = particle.update(dt);
    }
    return frames;
}

// The distinct frames of a sequence, in order.
std::vector<int> distinct(const std::vector<int>& frames) {
    std::vector<int> result;
    // Only repeats in a row are merged; a frame that returns in a later loop is kept.
    for (int frame : frames)
        if (result.empty() || result.back() != frame) result.push_back(frame);
    return result;
}

}  // namespace

TEST(ParticleTest, OneShotEffectsPlayEveryFrameOnceAndFinish) {
    struct Case {
        const char* name;
        int lastFrame;
        float scale;
    };
    const Case cases[] = {{"particles/explosion", 9, 1.5f}, {"particles/hit", 6, 1.5f}, {"particles/gem", 7, 1.0f}};
    for (const Case& c : cases) {
        bool finished = false;
        // Updates of 1/32 s: a frame gathers 0, 1/32, 2/32 (> 0.05), then changes: three updates each.
        const std::vector<int> frames = framesShown(Particle(10, 20, c.name, c.lastFrame, c.scale), 1.0 / 32, 1000, &finished);
        EXPECT_TRUE(finished) << c.name;
        std::vector<int> expected;
        // Each frame stands three times, the last one too: the explosion's 10 frames give 30
        // entries.
        for (int f = 0; f <= c.lastFrame; ++f) expected.insert(expected.end(), 3, f);
        EXPECT_EQ(frames, expected) << c.name;
    }
}

TEST(ParticleTest, AuraLoopsFromItsLastFrameBackToOne) {
    for (const char* name : {"particles/poison", "particles/ice", "particles/fire", "particles/magic"}) {
        bool finished = false;
        // 48 updates at three a frame show 16 frames: 0 to 5, then 1 to 5 twice.
        const std::vector<int> frames = framesShown(Particle(0, 0, name, 5, 1.0f), 1.0 / 32, 3 * 16, &finished);
        EXPECT_FALSE(finished) << name;
        EXPECT_EQ(distinct(frames), (std::vector<int>{0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5})) << name;
    }
}

TEST(ParticleTest, TheFrameChangesInTheUpdateAfterTheTimerPassedAndThatTimeIsNotAdded) {
    Particle hit(0, 0, "particles/hit", 6, 1.5f);
    hit.update(0.05);
    EXPECT_EQ(hit.frame, 0);
    EXPECT_EQ(hit.frameTimer, 0.05);
    hit.update(0.01);
    EXPECT_EQ(hit.frame, 0);
    // The timer stands at 0.06, past the limit, so this update changes the frame and sets the
    // timer to 0; its own 0.5 s is dropped.
    hit.update(0.5);
    EXPECT_EQ(hit.frame, 1);
    EXPECT_EQ(hit.frameTimer, 0);
}

TEST(ParticleTest, SpriteNameCarriesTheFrameNumber) {
    Particle hit(905, 257, "particles/hit", 6, 1.5f);
    EXPECT_EQ(hit.getSpriteName(), "particles/hit0");
    hit.frame = 3;
    EXPECT_EQ(hit.getSpriteName(), "particles/hit3");
    EXPECT_EQ(hit.getPosition(), sf::Vector2i(905, 257));
    EXPECT_FLOAT_EQ(hit.getScale(), 1.5f);
}
