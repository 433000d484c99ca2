#include "core/FinishedGame.h"
#include "core/Game.h"
#include "hud/Hud.h"

namespace {

// The bars close and open at 2000 pixels per second; the window stays black
// until the covered counter passes 250.
constexpr double transitionSpeed = 2 * 1000;
constexpr double coveredLength = 250;
constexpr double closing = 0;
constexpr double covered = 1;
constexpr double opening = 2;

void drawBlack(sf::RenderWindow& window, double left, double width, double height) {
    sf::RectangleShape rectangle({static_cast<float>(width), static_cast<float>(height)});
    rectangle.setPosition(static_cast<float>(left), 0);
    rectangle.setFillColor(sf::Color(0, 0, 0, 255));
    window.draw(rectangle);
}

}  // namespace

void Game::windowClosing() {
    if (gameState == InGame && isDailyAttempt(*this)) keepDailyAttempt(*this, DailyState::Ended);
}

void Game::changeGameState(int state) {
    if (state == InGame) {
        battle->time = 0;
        battle->speed = play.startSpeed;
    }
    if (screenTransition != 0 && screenTransitionPhase != closing && screenTransitionPhase != covered) {
        // The new screen is already showing through the opening bars: run this
        // request as a transition of its own once they are open.
        queuedGameState = state;
        return;
    }
    if (screenTransition == 0) sound.play(SoundId::Transition);
    screenTransition = 1.0;
    nextGameState = state;
}

void Game::drawScreenTransition() {
    const double value = screenTransitionValue;
    const double phase = screenTransitionPhase;
    const double step = deltaTime * transitionSpeed;
    const int halfWidth = windowWidth / 2;

    if (phase == covered) {
        drawBlack(*window, 0, windowWidth, windowHeight);
        if (value >= coveredLength) {
            const int leaving = gameState;
            gameState = static_cast<int>(nextGameState);
            // A day's attempt left ends (its last heart lost) or waits in save.cfg ("Save & Exit").
            if (leaving == InGame && isDailyAttempt(*this))
                keepDailyAttempt(*this, gameState == Score ? DailyState::Ended : DailyState::Saved);
            // Back from the battle's report the game is over already.
            if (gameState == Score && leaving != BattleReportScreen) {
                sound.play(SoundId::GameOver);
                recordFinishedGame(*this);
            }
            if (gameState == ExpeditionEnd && leaving == InGame) {
                finishExpeditionIsland(*this);
                sound.play(islandOutcome && islandOutcome->won ? SoundId::Victory : SoundId::GameOver);
            }
            // The records screen tells of an unreadable scores.cfg only once.
            if (leaving == RecordsScreen) records.keptAsideAs.reset();
            // And of an unreadable daily.cfg on the screen that told it.
            if ((leaving == RecordsScreen && hud->recordsShowDaily) ||
                (leaving == NewGameScreen && hud->selectedMode == dailyMode))
                daily.keptAside.as.reset();
            // "Code copied" is said on the score screen it was copied from.
            if (leaving == Score) hud->codeCopied = false;
            // The map tells of an unreadable progress.cfg only once, too.
            if (leaving == ExpeditionMap) progress.keptAside.as.reset();
            // "Retry" on the score screen: the new island is made now, before its recording starts.
            if (gameState == InGame) hud->setUpRetriedGame();
            // The battle's recording ends with its screen, under the record's name if it made one.
            if (leaving == InGame) stopRecording();
            battle->paused = false;
            if (watching != nullptr) {
                switchWatching(leaving);
            } else if (gameState == InGame) {
                startRecording();
                tileCursor = {-1, -1};
                cursorByKeys = false;
                // The won island goes on: the command is its recording's first.
                if (keepGoingChosen) apply({Command::Kind::KeepGoing});
            }
            keepGoingChosen = false;
            hud->updateHudElements(gameState);
            screenTransitionPhase = opening;
            screenTransitionValue = halfWidth;
        } else {
            screenTransitionValue = value + step;
        }
        return;
    }

    drawBlack(*window, 0, value, windowHeight);
    drawBlack(*window, windowWidth - value, value, windowHeight);
    if (phase == closing) {
        if (value >= halfWidth) {
            screenTransitionPhase = covered;
            screenTransitionValue = 0;
        } else {
            screenTransitionValue = value + step;
        }
        return;
    }
    if (value <= 0) {
        screenTransitionPhase = closing;
        screenTransitionValue = 0;
        screenTransition = 0;
        if (queuedGameState) {
            const int queued = *queuedGameState;
            queuedGameState.reset();
            changeGameState(queued);
        }
    } else {
        screenTransitionValue = value - step;
    }
}
