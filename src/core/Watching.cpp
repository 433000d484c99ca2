#include "core/Watching.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "hud/ExpeditionLayout.h"
#include "hud/Hud.h"
#include "hud/KeyWords.h"
#include "hud/HudLayout.h"

void Game::watch(Recording recording, int returnTo) {
    endWatching();
    watching = new Watching(std::move(recording), returnTo);
    // The clocks run on during the wipe, and asking for the battle's screen sets
    // the clock and the speed: keep the game's own as they are now.
    watching->ownTime = playersBattle.time;
    watching->ownSpawnTimer = playersBattle.spawnTimer;
    watching->ownSpeed = playersBattle.speed;
    changeGameState(InGame);
}

bool Game::watchingBegun() const { return watching != nullptr && watching->begun; }

void Game::switchWatching(int leaving) {
    if (watching == nullptr) return;
    if (!watching->begun) {
        // Another screen was asked for during the wipe: the watching is off.
        if (gameState != InGame) {
            endWatching();
            return;
        }
        // The recorded battle plays on an island of its own.
        battle = &watching->battle;
        std::swap(feedback, watching->ownFeedback);
        watching->begun = true;
        watching->replay.begin(*this);
        return;
    }
    if (leaving == InGame && gameState != InGame) endWatching();
}

void Game::endWatching() {
    if (watching == nullptr) return;
    if (watching->begun) {
        battle = &playersBattle;
        std::swap(feedback, watching->ownFeedback);
    }
    playersBattle.time = watching->ownTime;
    playersBattle.spawnTimer = watching->ownSpawnTimer;
    playersBattle.speed = watching->ownSpeed;
    delete watching;
    watching = nullptr;
}

void Game::pauseWatching() {
    if (watching != nullptr) watching->paused = true;
}

void Game::watchFrame(double frameTime) {
    Watching& watched = *watching;
    if (!watched.paused) {
        for (int frame = 0; frame < watched.speed && watched.replay.playFrame(*this); ++frame) {
        }
    }
    // The copies that seeking lands near are taken while the recording is watched.
    watched.snapshots.takeAhead(Watching::framesAheadPerFrame);
    // The wipe and the sound go by the player's clock, whatever the replay's speed.
    deltaTime = frameTime;
    sound.update(deltaTime, gameState, watched.paused, lookShown());
    // The player's pointer opens none of the battle's hover panels: the keys
    // panel would stand under the "REPLAY" corner, whose keys are the ones that
    // act here, and a building's panel would speak of a battle not the player's.
    hoveredTile = {-1, -1};
    selectedItem = hudId::none;
}

void Game::seekWatching(std::size_t frame) {
    if (watching == nullptr) return;
    Watching& watched = *watching;
    frame = std::min(frame, watched.replay.recording.frames.size());
    watched.snapshots.seek(watched.battle, frame);
    watched.replay.next = frame;
    // The rewards and flashes of the moment left behind are not the new moment's.
    feedback.clear();
    layOutHud();
}

void Game::seekWatchingBy(double seconds) {
    if (watching == nullptr) return;
    seekWatching(frameAtSeconds(watching->clock, watchedSeconds(*watching) + seconds));
}

void Game::stepWatchingFrame(int frames) {
    if (watching == nullptr || !watching->paused) return;
    const std::size_t at = watching->replay.next;
    if (frames < 0) {
        seekWatching(at >= static_cast<std::size_t>(-frames) ? at - static_cast<std::size_t>(-frames) : 0);
        return;
    }
    // Forward, the frame plays as it does while watching, heard and shown.
    for (int frame = 0; frame < frames && watching->replay.playFrame(*this); ++frame) {
    }
}

void Game::seekWatchingToBar(float x) {
    const TimeBarLayout bar = timeBarLayout(windowWidth, windowHeight, projection.scale);
    seekWatching(frameAtSeconds(watching->clock, bar.fractionAt(x) * recordingSeconds(*watching)));
}

bool Game::takeWatchingKey(const sf::Event& e) {
    if (!watchingBegun() || gameState != InGame) return false;
    if (e.type == sf::Event::Closed || e.type == sf::Event::LostFocus || e.type == sf::Event::GainedFocus)
        return false;
    // Seeking and the frame steps act on press, so that a held key goes on.
    if (e.type == sf::Event::KeyPressed) {
        const sf::Keyboard::Key key = e.key.code;
        if (keyDoes(controls, Action::SeekBack, key))
            seekWatchingBy(-Watching::seekSeconds);
        else if (keyDoes(controls, Action::SeekForward, key))
            seekWatchingBy(Watching::seekSeconds);
        else if (keyDoes(controls, Action::FrameBack, key))
            stepWatchingFrame(-1);
        else if (keyDoes(controls, Action::FrameForward, key))
            stepWatchingFrame(1);
    }
    if (e.type == sf::Event::KeyReleased) {
        const sf::Keyboard::Key key = e.key.code;
        if (keyDoes(controls, Action::Speed, key))
            watching->speed = watching->speed >= Watching::fastestSpeed ? 1 : watching->speed * 2;
        else if (keyDoes(controls, Action::Pause, key))
            watching->paused = !watching->paused;
        else if (keyDoes(controls, Action::Back, key))
            changeGameState(watching->returnTo);
        else if (keyDoes(controls, Action::TakeOver, key))
            takeOver();
    }
    // A click on the time bar seeks there; held, the bar follows the pointer.
    const TimeBarLayout bar = timeBarLayout(windowWidth, windowHeight, projection.scale);
    if (e.type == sf::Event::MouseButtonPressed && e.mouseButton.button == sf::Mouse::Left &&
        bar.area.contains(static_cast<float>(e.mouseButton.x), static_cast<float>(e.mouseButton.y))) {
        watching->draggingTimeBar = true;
        seekWatchingToBar(static_cast<float>(e.mouseButton.x));
    } else if (e.type == sf::Event::MouseMoved && watching->draggingTimeBar) {
        seekWatchingToBar(static_cast<float>(e.mouseMove.x));
    } else if (e.type == sf::Event::MouseButtonReleased && e.mouseButton.button == sf::Mouse::Left) {
        watching->draggingTimeBar = false;
    }
    // The player's clicks and keys do not reach the recorded battle.
    return true;
}

void Game::takeOver() {
    if (watching == nullptr) return;
    Watching& watched = *watching;
    const Recording& recording = watched.replay.recording;
    const std::size_t at = watched.replay.next;
    // A recording whose commands this game still writes is kept whole up to the
    // moment: the practice battle's recording plays it again from its start, so
    // it is exactly the moment shown. An older one's commands named the bars'
    // buttons, which no new recording may hold: the practice battle then starts
    // from the moment as a saved game keeps it.
    const bool keptWhole = recording.format >= namedCommandsRecordingFormat;
    BattleStart start = keptWhole ? recording.start : battleStartOf(watched.battle);
    start.practice = true;
    std::vector<RecordedFrame> before;
    if (keptWhole) before.assign(recording.frames.begin(), recording.frames.begin() + static_cast<std::ptrdiff_t>(at));
    // Ending the watching deletes its battle and puts the player's clocks back: the moment is kept aside first.
    const Battle moment = watched.battle;
    const bool waiting = watched.paused;
    endWatching();
    if (keptWhole)
        playersBattle = moment;
    else
        enterBattleStart(playersBattle, start);
    battle = &playersBattle;
    practice = true;
    feedback.clear();
    hud->classicTeaches = false;
    tileCursor = {-1, -1};
    cursorByKeys = false;
    startRecordingFrom(start, before);
    // A watching paused on the moment gives the player a paused battle, to look before playing on.
    if (waiting && !battle->paused) apply({Command::Kind::Pause});
    layOutHud();
}

double watchedSeconds(const Watching& watched) {
    return watched.clock[std::min(watched.replay.next, watched.clock.size() - 1)];
}

double recordingSeconds(const Watching& watched) { return watched.clock.back(); }

std::string timeBarClock(double seconds, double length) {
    return minutesAndSeconds(seconds) + " / " + minutesAndSeconds(length);
}

std::string watchingLabel(const Watching& watched, const AssetManager& assets) {
    if (watched.replay.finished()) return assets.text("REPLAY  end");
    if (watched.paused) return assets.text("REPLAY  paused");
    return filledIn(assets.text("REPLAY  x%1"), {std::to_string(watched.speed)});
}

std::string watchingLabel(const Watching& watched) {
    static const AssetManager englishTexts{AssetManager::NoFiles{}};
    return watchingLabel(watched, englishTexts);
}

DrawList watchingDrawList(const Game& game) {
    const float s = game.projection.scale;
    const TimeBarLayout bar = timeBarLayout(game.windowWidth, game.windowHeight, s);
    const int left = static_cast<int>(8 * s);
    // The keys' lines at the HUD's size, never under the readable one on a laptop's window.
    const int keysSize = hudTextSize(8, s);
    // The corner stands on the time bar: the watching's keys, the seeking keys, then the bar.
    const int seekKeysTop = static_cast<int>(bar.row.top) - static_cast<int>(12 * s);
    const int keysTop = seekKeysTop - static_cast<int>(12 * s);
    const int labelTop = keysTop - static_cast<int>(22 * s);
    const AssetManager& assets = game.assetManager;
    const Watching& watched = *game.watching;
    const Controls& keys = game.controls;
    DrawList list;
    // The bar: its track, the part played and the mark of the moment shown, the clock at its left.
    const double length = recordingSeconds(watched);
    const double at = watchedSeconds(watched);
    const float played = length > 0 ? static_cast<float>(std::clamp(at / length, 0.0, 1.0)) : 0.f;
    const sf::FloatRect& track = bar.track;
    list.sprite(bar.row.left, bar.row.top, "pixel", bar.row.width, bar.row.height, false, hudPanelTint);
    list.sprite(track.left, track.top, "pixel", track.width, track.height, false, sf::Color(70, 70, 90));
    list.sprite(track.left, track.top, "pixel", track.width * played, track.height, false, replayGold);
    const float markWidth = 2 * s;
    const float markHeight = track.height + 6 * s;
    list.sprite(track.left + track.width * played - markWidth / 2, track.top + track.height / 2 - markHeight / 2,
                "pixel", markWidth, markHeight, false, sf::Color::White);
    list.text(static_cast<int>(bar.clockCorner.x), static_cast<int>(bar.clockCorner.y), timeBarClock(at, length),
              hudTextSize(TimeBarLayout::clockTextSize, s), sf::Color::White, false, "pixelmix");
    list.text(left, labelTop, watchingLabel(watched, assets), static_cast<int>(16 * s), replayGold, false,
              "pixelmix_bold");
    list.text(left, seekKeysTop,
              filledIn(assets.text("%1/%2: %3 s     %4/%5: a frame     %6: take over"),
                       {firstKeyWord(assets, keys, Action::SeekBack), firstKeyWord(assets, keys, Action::SeekForward),
                        std::to_string(static_cast<int>(Watching::seekSeconds)),
                        firstKeyWord(assets, keys, Action::FrameBack), firstKeyWord(assets, keys, Action::FrameForward),
                        firstKeyWord(assets, keys, Action::TakeOver)}),
              keysSize, sf::Color::White, false, "pixelmix");
    list.text(left, keysTop,
              filledIn(assets.text("%1: speed     %2: pause     %3: back"),
                       {firstKeyWord(assets, keys, Action::Speed), firstKeyWord(assets, keys, Action::Pause),
                        firstKeyWord(assets, keys, Action::Back)}),
              keysSize, sf::Color::White, false, "pixelmix");
    return list;
}

DrawList practiceDrawList(const Game& game) {
    const float s = game.projection.scale;
    DrawList list;
    list.text(game.windowWidth / 2, static_cast<int>(8 * s), game.assetManager.text("PRACTICE"),
              static_cast<int>(16 * s), replayGold, true, "pixelmix_bold");
    return list;
}

bool showsPractice(const Game& game) {
    if (game.watching != nullptr) return game.watchingBegun() && game.watching->replay.recording.start.practice;
    return game.practice;
}

void Game::drawPracticeLabel() {
    if (showsPractice(*this)) drawList(practiceDrawList(*this));
}

void Game::drawWatchingLabel() { drawList(watchingDrawList(*this)); }
