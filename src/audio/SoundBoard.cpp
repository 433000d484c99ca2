/*
 * Turns requests for effects and the screen being shown into calls on a sink, the silent one until
 * open() finds a device. play() judges each request against the clock `now`, which moves only in
 * update(), so all requests between two updates share one moment. Music takes another path:
 * update() moves the fade levels, and sendMusicVolumes() turns them into volumes and sends those
 * that changed. Focus, mute, settings and dips feed into the same volumes, so changing one of them
 * calls it again.
 */
#include "audio/SoundBoard.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "audio/AudioDeviceProbe.h"
#include "audio/DeviceSink.h"
#include "audio/EventSounds.h"
#include "core/GameState.h"

SoundBoard::SoundBoard() {
    // Minus infinity lets the first start of each effect pass the interval test even while the
    // clock is still at 0.
    lastStart.fill(-std::numeric_limits<double>::infinity());
    sentMusicVolume.fill(0.0f);
}

SoundBoard::~SoundBoard() = default;

void SoundBoard::open(const std::string& path) {
    settingsPath = path;
    settings = loadSoundSettings(path);
    if (!audioDeviceAvailable()) {
        std::fprintf(stderr, "No sound device found: the game plays without sound.\n");
        return;
    }
    deviceSink = std::make_unique<DeviceSink>();
    sink = deviceSink.get();
    // The record has to describe the sink in use: with it back at 0, each loop that should be
    // audible counts as changed and reaches the new device.
    sentMusicVolume.fill(0.0f);
    sendMusicVolumes();
}

void SoundBoard::close() {
    // The pointer leaves the device before the device is destroyed, so a later play() or update()
    // reaches the silent sink and not a freed object.
    sink = &silentSink;
    deviceSink.reset();
}

MusicId SoundBoard::musicFor(int state, IslandLook look) {
    return state == InGame ? lookSoundsOf(look).battleMusic : MusicId::Menu;
}

MusicId SoundBoard::ambienceFor(int state, IslandLook look) {
    return state == InGame ? lookSoundsOf(look).ambience : MusicId::Count;
}

bool SoundBoard::voiceFree(SoundId id) {
    std::vector<double>& ends = voiceEnds[static_cast<int>(id)];
    // Ended copies are dropped only here, when the next one is asked for: with ends 1.0, 1.4 and
    // 2.0 at time 1.2, two remain, and a limit of 3 admits another.
    ends.erase(std::remove_if(ends.begin(), ends.end(), [this](double end) { return end <= now; }), ends.end());
    return static_cast<int>(ends.size()) < soundKind(id).maxVoices;
}

void SoundBoard::play(SoundId id) {
    const SoundKind& kind = soundKind(id);
    int index = static_cast<int>(id);
    if (settings.muted || settings.effects <= 0 || (paused && !kind.menuSound)) {
        return;
    }
    // A refused request leaves lastStart alone, so asking repeatedly does not lengthen the wait.
    if (now - lastStart[index] < kind.minInterval || !voiceFree(id)) {
        return;
    }
    std::uniform_real_distribution<float> spread(-kind.pitchSpread, kind.pitchSpread);
    float pitch = kind.pitchSpread > 0.0f ? 1.0f + spread(pitchRandom) : 1.0f;
    lastStart[index] = now;
    // A copy lasts longer when pitched down.
    voiceEnds[index].push_back(now + sink->effectLength(id) / pitch);
    const double focusLevel = focused ? 1.0 : unfocusedLevel;
    sink->playEffect(id, static_cast<float>(settings.effects * focusLevel) * kind.gain, pitch);
    if (kind.musicDip > 0.0) {
        // The later end wins: a dip of 2.5 s begun at 10 lasts to 12.5, even if one of 0.8 s
        // begins at 11.
        musicDipUntil = std::max(musicDipUntil, now + kind.musicDip);
        sendMusicVolumes();
    }
}

void SoundBoard::hear(const GameEvents& events, std::size_t from) {
    for (std::size_t i = from; i < events.size(); ++i) {
        if (const std::optional<SoundId> id = eventSound(events[i])) play(*id);
    }
}

void SoundBoard::update(double deltaTime, int state, bool isPaused, IslandLook look) {
    // A negative frame time counts as 0, so the clock never runs backwards.
    now += std::max(0.0, deltaTime);
    gameState = state;
    paused = isPaused;
    const MusicId wanted = musicFor(state, look);
    const MusicId ambience = ambienceFor(state, look);
    double step = std::max(0.0, deltaTime) / crossfadeSeconds;
    for (int track = 0; track < musicCount; ++track) {
        const MusicId id = static_cast<MusicId>(track);
        // MusicId::Count, meaning no ambience, equals no track's id and so raises none.
        double target = id == wanted || id == ambience ? 1.0 : 0.0;
        if (musicLevel[track] < target) {
            musicLevel[track] = std::min(target, musicLevel[track] + step);
        } else {
            musicLevel[track] = std::max(target, musicLevel[track] - step);
        }
    }
    sendMusicVolumes();
}

void SoundBoard::sendMusicVolumes() {
    for (int track = 0; track < musicCount; ++track) {
        const MusicId id = static_cast<MusicId>(track);
        const LookSounds* ambience = ambienceRow(id);
        double level = musicLevel[track];
        // The reductions multiply: a fully faded-in battle loop at music volume 60, paused during
        // a dip, gets 60 × 0.4 × 0.5 = 12.
        if (paused && isBattleLoop(id)) {
            level *= pausedMusicLevel;
        }
        // An important effect pushes the music down; the place's own sound stays.
        if (now < musicDipUntil && ambience == nullptr) {
            level *= dippedMusicLevel;
        }
        if (!focused) {
            level *= unfocusedLevel;
        }
        const double full = ambience != nullptr ? settings.effects * ambience->ambienceGain : settings.music;
        float volume = settings.muted ? 0.0f : static_cast<float>(full * level);
        if (volume != sentMusicVolume[track]) {
            sentMusicVolume[track] = volume;
            sink->setMusicVolume(static_cast<MusicId>(track), volume);
        }
    }
}

void SoundBoard::setFocused(bool hasFocus) {
    focused = hasFocus;
    sendMusicVolumes();
}

void SoundBoard::keepSettings() {
    if (settingsPath.empty()) return;
    // After a failed write the new settings still apply to this run.
    settingsProblem = saveSoundSettings(settingsPath, settings) ? WriteProblem::None : lastWriteProblem();
}

void SoundBoard::toggleMute() {
    settings.muted = !settings.muted;
    keepSettings();
    sendMusicVolumes();
}

void SoundBoard::changeSettings(const SoundSettings& wanted) {
    settings = wanted;
    keepSettings();
    sendMusicVolumes();
}
