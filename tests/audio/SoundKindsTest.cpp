#include <gtest/gtest.h>

#include <SFML/Audio/InputSoundFile.hpp>
#include <set>
#include <string>

#include "audio/SoundKinds.h"
#include "sim/Kinds.h"

TEST(SoundKindsTest, TheTableIsInTheOrderOfTheIds) {
    std::set<std::string> files;
    for (int i = 0; i < soundCount; ++i) {
        // Row i must hold id i; a row inserted out of step with the enum fails here.
        EXPECT_EQ(static_cast<int>(soundKinds[i].id), i);
        files.insert(soundKinds[i].file);
    }
    // The set drops duplicates, so a file name used by two sounds makes it smaller than
    // soundCount.
    EXPECT_EQ(files.size(), static_cast<std::size_t>(soundCount));
    // The heart lost outranks every other sound, so it always finds a voice.
    for (const SoundKind& kind : soundKinds) {
        // The heart lost is skipped because the comparison is strict and it cannot be below
        // itself.
        if (kind.id != SoundId::AltarHit) {
            EXPECT_LT(kind.priority, soundKind(SoundId::AltarHit).priority);
        }
    }
}

TEST(SoundKindsTest, EachTurretKindHasItsShot) {
    EXPECT_EQ(turretKind("turret").shotSound, SoundId::ShotBasic);
    EXPECT_EQ(turretKind("turret_ice").shotSound, SoundId::ShotIce);
    EXPECT_EQ(turretKind("turret_fire").shotSound, SoundId::ShotFire);
    EXPECT_EQ(turretKind("turret_magic").shotSound, SoundId::ShotMagic);
    // A mine is looked up like the turrets and carries the basic shot.
    EXPECT_EQ(turretKind("mine").shotSound, SoundId::ShotBasic);
}

// The shipped files open and hold sound; reading a file needs no sound device.
TEST(SoundKindsTest, EverySoundFileIsShippedAndReadable) {
    for (const SoundKind& kind : soundKinds) {
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromFile(std::string("assets/sounds/") + kind.file + ".wav")) << kind.file;
        EXPECT_EQ(file.getChannelCount(), 1u);
        EXPECT_GT(file.getDuration().asSeconds(), 0.02f) << kind.file;
        EXPECT_LT(file.getDuration().asSeconds(), 4.0f) << kind.file;
    }
    // A music loop lasts over 20 s, an ambient loop (the surf, the rain) over
    // 12 s: long enough that its repeat is not heard at once.
    for (int track = 0; track < musicCount; ++track) {
        const char* music = musicFiles[track];
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromFile(std::string("assets/sounds/") + music + ".ogg")) << music;
        EXPECT_EQ(file.getChannelCount(), 1u) << music;
        EXPECT_GT(file.getDuration().asSeconds(), ambienceRow(static_cast<MusicId>(track)) ? 12.0f : 20.0f) << music;
    }
}
