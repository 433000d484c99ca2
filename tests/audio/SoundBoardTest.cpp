/*
 * Checks how a SoundBoard turns play requests, elapsed time, screen, pause, mute, focus and
 * settings into effects and music volumes. The board is driven by hand: play() asks for an effect,
 * update() moves its clock on and tells it the screen, the pause and the island's look, and a
 * RecordingSoundSink keeps what the board sends. No real time passes, so fades, dips and the gap
 * between equal effects depend only on the seconds given to update(). Tests that touch the
 * settings file do so inside a ScopedWorkingDirectory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "audio/RecordingSoundSink.h"
#include "audio/SoundBoard.h"
#include "core/GameState.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

// A board that plays into a recorder, in the battle, running.
struct Board {
    // The zero-length update tells the board its screen without moving the clock, so a test starts
    // at time 0 with the battle's music not yet faded in.
    Board() {
        board.sink = &sink;
        board.update(0.0, InGame, false);
    }
    // Declared before the board, which holds a pointer to it: members are destroyed in reverse
    // order, so the sink outlives the board. A copied Board would still point at the first one's
    // sink.
    RecordingSoundSink sink;
    SoundBoard board;
};

// A file that cannot be opened gives an empty string, so comparing with a non-empty expected text
// also fails when the file was never written.
std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(SoundBoardTest, AnEffectPlaysAtTheEffectsVolumeTimesItsShareWithASlightPitchChange) {
    Board b;
    b.board.play(SoundId::ShotIce);
    b.board.play(SoundId::AltarHit);
    ASSERT_EQ(b.sink.effects.size(), 2u);
    EXPECT_EQ(b.sink.effects[0].id, SoundId::ShotIce);
    // 80 is the default effects volume and 0.45 this effect's share: 80 * 0.45 = 36.
    EXPECT_FLOAT_EQ(b.sink.effects[0].volume, 80 * 0.45f);
    EXPECT_GE(b.sink.effects[0].pitch, 0.96f);
    EXPECT_LE(b.sink.effects[0].pitch, 1.04f);
    // A heart lost is heard at full effects volume and its own pitch.
    EXPECT_EQ(b.sink.effects[1].id, SoundId::AltarHit);
    EXPECT_FLOAT_EQ(b.sink.effects[1].volume, 80.0f);
    EXPECT_FLOAT_EQ(b.sink.effects[1].pitch, 1.0f);
}

TEST(SoundBoardTest, PitchVariesFromShotToShotWithinItsSpread) {
    Board b;
    // Copies of zero length leave no voice taken, so the limit on simultaneous copies cannot drop
    // any of the 20 hits.
    b.sink.lengths.fill(0.0);
    for (int i = 0; i < 20; ++i) {
        b.board.play(SoundId::MonsterHit);
        // 0.1 s is more than the 50 ms gap between equal effects; without this step only the first
        // hit would be recorded.
        b.board.update(0.1, InGame, false);
    }
    ASSERT_EQ(b.sink.effects.size(), 20u);
    std::set<float> pitches;
    for (const auto& effect : b.sink.effects) {
        EXPECT_GE(effect.pitch, 0.92f);
        EXPECT_LE(effect.pitch, 1.08f);
        pitches.insert(effect.pitch);
    }
    // Pitches are random, so a few may coincide; more than 10 different ones among 20 still rules
    // out a fixed pitch.
    EXPECT_GT(pitches.size(), 10u);
}

TEST(SoundBoardTest, TheSameEffectStartsAtMostOnceEvery50Milliseconds) {
    Board b;
    // With zero lengths the voice limit plays no part, and only the time since the last start
    // decides.
    b.sink.lengths.fill(0.0);
    b.board.play(SoundId::ShotBasic);
    b.board.play(SoundId::ShotBasic);  // same frame: dropped
    b.board.play(SoundId::ShotFire);   // another effect is not held back
    b.board.update(0.04, InGame, false);
    b.board.play(SoundId::ShotBasic);  // 40 ms later: dropped
    // 0.04 + 0.02 = 0.06 s since the shot that played. The dropped shot at 40 ms must not restart
    // the gap, or only 20 ms would count here and the next shot would be dropped too.
    b.board.update(0.02, InGame, false);
    b.board.play(SoundId::ShotBasic);  // 60 ms after the first: plays
    EXPECT_EQ(b.sink.count(SoundId::ShotBasic), 2);
    EXPECT_EQ(b.sink.count(SoundId::ShotFire), 1);
}

TEST(SoundBoardTest, NoMoreCopiesOfAnEffectThanItsVoicesSoundAtOnce) {
    Board b;
    b.sink.lengths[static_cast<int>(SoundId::ShotBasic)] = 1.0;
    // Copies started 0.1 s apart each last about a second: four fit, the fifth waits.
    for (int i = 0; i < 6; ++i) {
        b.board.play(SoundId::ShotBasic);
        b.board.update(0.1, InGame, false);
    }
    // Starts at 0, 0.1, 0.2 and 0.3 s take the four voices; the tries at 0.4 and 0.5 s are
    // dropped, not queued for later.
    EXPECT_EQ(b.sink.count(SoundId::ShotBasic), soundKind(SoundId::ShotBasic).maxVoices);
    // Once the first copies have ended there is room again.
    b.board.update(0.6, InGame, false);
    b.board.play(SoundId::ShotBasic);
    // The clock stands at 0.6 + 0.6 = 1.2 s, past the end of the copy begun at 0, so the count
    // goes from four to five.
    EXPECT_EQ(b.sink.count(SoundId::ShotBasic), 5);
}

TEST(SoundBoardTest, WhilePausedOnlyMenuSoundsAreHeard) {
    Board b;
    b.board.update(0.1, InGame, true);
    struct Case {
        SoundId id;
        bool heard;
    };
    const Case cases[] = {
        {SoundId::ShotFire, false},     {SoundId::MonsterDeath, false}, {SoundId::AltarHit, false},
        {SoundId::MineDelivery, false}, {SoundId::WavesStart, false},   {SoundId::MenuClick, true},
        {SoundId::Purchase, true},      {SoundId::PurchaseRefused, true}, {SoundId::Transition, true},
    };
    for (const Case& c : cases) {
        // Cleared before each case so that the size is 0 or 1 for this sound alone. Each id occurs
        // once in the table, so the 50 ms gap does not interfere although the clock stands still.
        b.sink.effects.clear();
        b.board.play(c.id);
        EXPECT_EQ(b.sink.effects.size(), c.heard ? 1u : 0u) << soundKind(c.id).file;
    }
    b.board.update(0.1, InGame, false);
    b.sink.effects.clear();
    b.board.play(SoundId::ShotFire);
    EXPECT_EQ(b.sink.effects.size(), 1u);
}

TEST(SoundBoardTest, MusicFadesInAndCrossfadesBetweenMenuAndBattle) {
    // Built by hand instead of with Board, whose constructor would already have put the board in
    // the battle; here the first loop to fade in has to be the menu's.
    RecordingSoundSink sink;
    SoundBoard board;
    board.sink = &sink;
    board.update(0.75, MainMenu, false);
    EXPECT_FLOAT_EQ(sink.musicVolume[0], 30.0f);  // half of music=60
    EXPECT_FLOAT_EQ(sink.musicVolume[1], 0.0f);
    // 0.75 + 1.0 s overshoots the 1.5 s fade, and the volume must stop at 60 instead of rising
    // further.
    board.update(1.0, MainMenu, false);
    EXPECT_FLOAT_EQ(sink.musicVolume[0], 60.0f);
    // Half a fade moves both loops at the same time: the menu's falls from 60 to 30 while the
    // battle's rises from 0 to 30.
    board.update(0.75, InGame, false);
    EXPECT_FLOAT_EQ(sink.musicVolume[0], 30.0f);
    EXPECT_FLOAT_EQ(sink.musicVolume[1], 30.0f);
    board.update(0.75, InGame, false);
    EXPECT_FLOAT_EQ(sink.musicVolume[0], 0.0f);
    EXPECT_FLOAT_EQ(sink.musicVolume[1], 60.0f);
    // The menu loop was stopped once it had faded out: a 0 was sent for it.
    const RecordingSoundSink::MusicChange* lastMenuChange = nullptr;
    for (const auto& change : sink.musicChanges) {
        // Overwritten at each match, so the last change sent for the menu loop remains. The
        // pointer goes into the sink's list and is used before another update could add to it.
        if (change.track == MusicId::Menu) lastMenuChange = &change;
    }
    ASSERT_NE(lastMenuChange, nullptr);
    EXPECT_FLOAT_EQ(lastMenuChange->volume, 0.0f);
    // Paused, the battle goes on more quietly.
    board.update(0.01, InGame, true);
    // 60 * 0.4 = 24, reached after only 0.01 s: the pause level applies at once and is not faded.
    EXPECT_FLOAT_EQ(sink.musicVolume[1], 24.0f);
}

TEST(SoundBoardTest, AHeartLostHoldsTheMusicDownWhileItSounds) {
    Board b;
    // Longer than the whole fade, so the dips below are measured from the full 60.
    b.board.update(2.0, InGame, false);
    ASSERT_FLOAT_EQ(b.sink.musicVolume[1], 60.0f);
    b.board.play(SoundId::ShotFire);  // an ordinary effect leaves the music alone
    EXPECT_FLOAT_EQ(b.sink.musicVolume[1], 60.0f);
    b.board.play(SoundId::AltarHit);
    // The dip to half is sent from within play(), with no update() in between.
    EXPECT_FLOAT_EQ(b.sink.musicVolume[1], 30.0f);
    // The dip still holds 0.7 s after the hit; the next step makes it 0.9 s, and the music is back
    // at 60 without a fade.
    b.board.update(0.7, InGame, false);
    EXPECT_FLOAT_EQ(b.sink.musicVolume[1], 30.0f);
    b.board.update(0.2, InGame, false);  // 0.8 s have passed
    EXPECT_FLOAT_EQ(b.sink.musicVolume[1], 60.0f);
}

TEST(SoundBoardTest, EachScreenHasItsLoop) {
    EXPECT_EQ(SoundBoard::musicFor(MainMenu), MusicId::Menu);
    EXPECT_EQ(SoundBoard::musicFor(NewGameScreen), MusicId::Menu);
    EXPECT_EQ(SoundBoard::musicFor(Credits), MusicId::Menu);
    EXPECT_EQ(SoundBoard::musicFor(Score), MusicId::Menu);
    EXPECT_EQ(SoundBoard::musicFor(InGame), MusicId::Battle);
}

TEST(SoundBoardTest, MuteSilencesEffectsAndMusicAndIsKeptInTheSettingsFile) {
    // Comes before the board so that sound.cfg is written in this folder, and the folder is left
    // only after the board is gone.
    ScopedWorkingDirectory directory;
    Board b;
    b.board.settingsPath = "sound.cfg";
    b.board.update(2.0, InGame, false);
    ASSERT_FLOAT_EQ(b.sink.musicVolume[1], 60.0f);

    // One call does both: it sends the music's new volume without waiting for update(), and writes
    // the settings file.
    b.board.toggleMute();
    EXPECT_FLOAT_EQ(b.sink.musicVolume[1], 0.0f);
    b.board.play(SoundId::AltarHit);
    b.board.play(SoundId::MenuClick);
    EXPECT_TRUE(b.sink.effects.empty());
    EXPECT_EQ(fileText("sound.cfg"), soundSettingsText({80, 60, true}));

    b.board.toggleMute();
    // Back at 60, not 30: the heart lost while muted has started no dip.
    EXPECT_FLOAT_EQ(b.sink.musicVolume[1], 60.0f);
    // No time has passed since the muted AltarHit, yet this one plays, so a muted request does not
    // count towards the 50 ms gap.
    b.board.play(SoundId::AltarHit);
    EXPECT_EQ(b.sink.effects.size(), 1u);
    EXPECT_EQ(loadSoundSettings("sound.cfg"), (SoundSettings{80, 60, false}));
}

TEST(SoundBoardTest, AFreshBoardWritesNoSettingsFile) {
    ScopedWorkingDirectory directory;
    SoundBoard board;
    // The test sets neither a sink nor a settings path; the toggle must still work and change the
    // settings in memory only.
    board.toggleMute();
    EXPECT_TRUE(board.settings.muted);
    EXPECT_FALSE(std::filesystem::exists("sound.cfg"));
}

TEST(SoundBoardTest, VolumesFromTheSettingsApply) {
    Board b;
    b.board.settings = {50, 20, false};
    b.board.play(SoundId::AltarHit);
    // One step of 2 s outlasts both the fade to the menu loop and the dip AltarHit began, so the
    // music stands at its plain 20.
    b.board.update(2.0, MainMenu, false);
    ASSERT_EQ(b.sink.effects.size(), 1u);
    EXPECT_FLOAT_EQ(b.sink.effects[0].volume, 50.0f);
    EXPECT_FLOAT_EQ(b.sink.musicVolume[0], 20.0f);
    // A volume of 0 sends nothing at all.
    b.board.settings.effects = 0;
    b.board.update(1.0, MainMenu, false);
    b.board.play(SoundId::MenuClick);
    // Still the one AltarHit from before: the click was dropped, not sent at volume 0.
    EXPECT_EQ(b.sink.effects.size(), 1u);
}

TEST(SoundBoardTest, OpenReadsTheSettingsAndWritesOnlyWhatThePlayerChanges) {
    {
        // Each block has a folder of its own, so the file written in the first cannot be read by
        // the second.
        ScopedWorkingDirectory directory;
        SoundBoard board;
        board.open("sound.cfg");
        EXPECT_EQ(board.settings, SoundSettings{});
        EXPECT_FALSE(std::filesystem::exists("sound.cfg"));
        board.toggleMute();
        EXPECT_EQ(fileText("sound.cfg"), soundSettingsText({80, 60, true}));
    }
    {
        ScopedWorkingDirectory directory;
        // The temporary stream closes at the end of this statement, so the text is on the disk
        // before open() reads it.
        std::ofstream("sound.cfg") << "effects=35\nmusic=loud\nmuted=true\n";
        SoundBoard board;
        board.open("sound.cfg");
        // Lines are judged one by one: "loud" is no number, so music keeps its default 60, while
        // effects=35 and muted=true still count.
        EXPECT_EQ(board.settings, (SoundSettings{35, 60, true}));
        // The player's file is left as it was, bad line included.
        EXPECT_EQ(fileText("sound.cfg"), "effects=35\nmusic=loud\nmuted=true\n");
    }
}

TEST(SoundBoardTest, WithoutTheFocusEffectsAndMusicAreLowered) {
    Board b;
    b.board.update(SoundBoard::crossfadeSeconds, InGame, false);
    const float music = b.sink.musicVolume[static_cast<int>(MusicId::Battle)];
    // With silent music the lowered level would be 0 as well, and the comparison below would prove
    // nothing.
    ASSERT_GT(music, 0.0f);
    b.board.play(SoundId::ShotIce);

    b.board.setFocused(false);
    EXPECT_FLOAT_EQ(b.sink.musicVolume[static_cast<int>(MusicId::Battle)],
                    music * static_cast<float>(SoundBoard::unfocusedLevel));
    // Takes the clock past the 50 ms gap, or the second ShotIce would be dropped as a repeat.
    b.board.update(1.0, InGame, false);
    b.board.play(SoundId::ShotIce);
    ASSERT_EQ(b.sink.effects.size(), 2u);
    EXPECT_FLOAT_EQ(b.sink.effects[1].volume, b.sink.effects[0].volume * static_cast<float>(SoundBoard::unfocusedLevel));

    b.board.setFocused(true);
    EXPECT_FLOAT_EQ(b.sink.musicVolume[static_cast<int>(MusicId::Battle)], music);
}

// A battle on an expedition island plays its look's variation of the battle
// music and its ambient loop; Classic's meadow the game's own battle music and
// no ambience; the menus the menus' loop whatever the look.
TEST(SoundBoardTest, ABattlePlaysItsLooksMusicAndAmbienceAndClassicItsOwnMusicAlone) {
    for (const LookSounds& row : lookSounds) {
        EXPECT_EQ(SoundBoard::musicFor(InGame, row.look), row.battleMusic);
        EXPECT_EQ(SoundBoard::ambienceFor(InGame, row.look), row.ambience);
        EXPECT_EQ(SoundBoard::musicFor(MainMenu, row.look), MusicId::Menu);
        // MusicId::Count is the answer for "no loop"; used as an index it would lie past the last
        // track.
        EXPECT_EQ(SoundBoard::ambienceFor(ExpeditionMap, row.look), MusicId::Count);
    }
    EXPECT_EQ(SoundBoard::musicFor(InGame, IslandLook::Meadow), MusicId::Battle);
    EXPECT_EQ(SoundBoard::ambienceFor(InGame, IslandLook::Meadow), MusicId::Count);
    // Each look of the expedition its own music and ambience, none shared.
    std::set<MusicId> loops;
    for (const LookSounds& row : lookSounds) {
        if (row.look == IslandLook::Meadow) continue;
        // insert().second is false for a loop already in the set. Music and ambience share one
        // set, so a loop used in both roles is caught too.
        EXPECT_TRUE(loops.insert(row.battleMusic).second);
        EXPECT_TRUE(loops.insert(row.ambience).second);
        EXPECT_NE(row.battleMusic, MusicId::Battle);
        EXPECT_GT(row.ambienceGain, 0.0f);
    }
}

// Faded in, the look's music stands at the music volume and its ambience at
// its share of the effects volume, every other loop silent; pause lowers both,
// mute silences both, and an important effect dips the music only.
TEST(SoundBoardTest, TheLooksLoopsFollowTheVolumesTheOptionsSet) {
    for (const LookSounds& row : lookSounds) {
        if (row.look == IslandLook::Meadow) continue;
        // A new board for each look, so no loop of the look before is still fading out when the
        // others are checked for silence.
        Board b;
        b.board.settings = {50, 30, false};
        b.board.update(SoundBoard::crossfadeSeconds, InGame, false, row.look);
        const int music = static_cast<int>(row.battleMusic), ambience = static_cast<int>(row.ambience);
        EXPECT_FLOAT_EQ(b.sink.musicVolume[music], 30.0f);
        EXPECT_FLOAT_EQ(b.sink.musicVolume[ambience], 50.0f * row.ambienceGain);
        for (int track = 0; track < musicCount; ++track)
            if (track != music && track != ambience) {
                EXPECT_FLOAT_EQ(b.sink.musicVolume[track], 0.0f) << track;
            }

        // changeSettings() reaches the loops at once, with no update() before the checks.
        b.board.changeSettings({80, 10, false});
        EXPECT_FLOAT_EQ(b.sink.musicVolume[music], 10.0f);
        EXPECT_FLOAT_EQ(b.sink.musicVolume[ambience], 80.0f * row.ambienceGain);
        b.board.play(SoundId::AltarHit);
        EXPECT_FLOAT_EQ(b.sink.musicVolume[music], 10.0f * static_cast<float>(SoundBoard::dippedMusicLevel));
        EXPECT_FLOAT_EQ(b.sink.musicVolume[ambience], 80.0f * row.ambienceGain);
        // 1 s outlasts the dip, so only the pause level is left on the music: 10 *
        // pausedMusicLevel, without the dip's factor.
        b.board.update(1.0, InGame, true, row.look);
        EXPECT_FLOAT_EQ(b.sink.musicVolume[music], 10.0f * static_cast<float>(SoundBoard::pausedMusicLevel));
        EXPECT_FLOAT_EQ(b.sink.musicVolume[ambience],
                        80.0f * row.ambienceGain * static_cast<float>(SoundBoard::pausedMusicLevel));
        b.board.toggleMute();
        EXPECT_FLOAT_EQ(b.sink.musicVolume[music], 0.0f);
        EXPECT_FLOAT_EQ(b.sink.musicVolume[ambience], 0.0f);
        b.board.toggleMute();
        // The ambience is a share of the effects volume, so 0 there silences it although the music
        // volume is still 10.
        b.board.changeSettings({0, 10, false});
        EXPECT_FLOAT_EQ(b.sink.musicVolume[ambience], 0.0f) << "no effects, no ambience";

        // Back on the map both fade out, and the menus' loop in.
        b.board.update(SoundBoard::crossfadeSeconds, ExpeditionMap, false, row.look);
        EXPECT_FLOAT_EQ(b.sink.musicVolume[music], 0.0f);
        // The update before this is not paused, so the menu loop, track 0, reaches the full music
        // volume of 10 after one crossfade.
        EXPECT_FLOAT_EQ(b.sink.musicVolume[0], 10.0f);
    }
}
