#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio/SilentSink.h"
#include "audio/SoundKinds.h"
#include "audio/SoundSettings.h"
#include "save/AtomicFile.h"
#include "sim/GameEvent.h"

class DeviceSink;

// Decides what the player hears: which effects start (each kind at most once
// per short interval and with a few copies at most), how loud and at what
// pitch, which music loop plays and how the loops cross-fade, the player's
// volumes and mute. What it decides goes to a SoundSink; until open() finds a
// sound device that is a silent one, so a game built in a test makes no sound.
class SoundBoard {
public:
    SoundBoard();
    ~SoundBoard();
    SoundBoard(const SoundBoard&) = delete;
    SoundBoard& operator=(const SoundBoard&) = delete;

    // Reads the settings file (the defaults when it is missing; it is written
    // when the player first changes something), looks once for a sound device and, if there is one, loads the sounds.
    // Without a device the game stays silent and says so in one line on
    // standard error.
    void open(const std::string& path = "sound.cfg");

    // Asks for an effect; it may be dropped by the repeat limit, the mute or
    // the pause (only menu sounds are heard while paused).
    void play(SoundId id);
    // Plays what a step's events ask for (audio/EventSounds.h), in their order,
    // from the event at `from` on (a fast frame's list holds several turns).
    void hear(const GameEvents& events, std::size_t from = 0);
    // Once a frame: advances the board's clock and fades the music toward the
    // loop of the screen shown (menus or battle, the battle quieter while
    // paused), a battle's in the variation of its island's look, with the
    // look's ambient loop under it.
    void update(double deltaTime, int gameState, bool paused, IslandLook look = IslandLook::Meadow);
    // Stops every sound and closes the sound device; the board is silent from
    // then on. "Exit" calls it first: the process then ends without the sound
    // library's threads still playing while its globals are torn down.
    void close();
    // M: mutes or unmutes everything and keeps the choice in the settings file.
    void toggleMute();
    // While the window is not focused, effects and music are lowered.
    void setFocused(bool hasFocus);
    // The options screen: takes the player's volumes and mute at once, music
    // included, and keeps them in the settings file.
    void changeSettings(const SoundSettings& wanted);

    // Writes the settings to settingsPath, when there is one, noting whether it could.
    void keepSettings();

    // The loop the given screen plays, a battle in the look of its island.
    static MusicId musicFor(int gameState, IslandLook look = IslandLook::Meadow);
    // The ambient loop under it: MusicId::Count for none (the menus, Classic's meadow).
    static MusicId ambienceFor(int gameState, IslandLook look);

    SoundSettings settings;
    // Where the settings are kept; empty until open(), so tests write nothing.
    std::string settingsPath;
    // Why the settings file could not be written the last time; None once it was.
    WriteProblem settingsProblem = WriteProblem::None;
    SilentSink silentSink;
    std::unique_ptr<DeviceSink> deviceSink;
    SoundSink* sink = &silentSink;

    // Seconds since the board was made, advanced by update.
    double now = 0.0;
    bool paused = false;
    bool focused = true;
    int gameState = 0;
    // Per effect: when it last started, and when each copy still sounding ends.
    std::array<double, soundCount> lastStart;
    std::array<std::vector<double>, soundCount> voiceEnds;
    // Per loop (the music's and the ambient sounds'): how far faded in, 0 to 1,
    // and the volume last sent to the sink; an ambience follows the effects volume.
    std::array<double, musicCount> musicLevel{};
    std::array<float, musicCount> sentMusicVolume;
    // Until then the music is held down to let an important effect through.
    double musicDipUntil = 0.0;
    // Its own generator, so that sound never disturbs the game's random draws.
    std::minstd_rand pitchRandom{20240601u};

    // Seconds a music loop takes to fade fully in or out.
    static constexpr double crossfadeSeconds = 1.5;
    // Share of the battle music heard while the game is paused.
    static constexpr double pausedMusicLevel = 0.4;
    // Share of the music heard while an important effect sounds.
    static constexpr double dippedMusicLevel = 0.5;
    // Share of everything heard while the window is not focused.
    static constexpr double unfocusedLevel = 0.25;

private:
    void sendMusicVolumes();
    bool voiceFree(SoundId id);
};
