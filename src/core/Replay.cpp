#include "core/Replay.h"

#include "core/Game.h"
#include "save/Verification.h"

void Replay::begin(Game& game) {
    next = 0;
    // The HUD's rewards and flashes of the battle before go with its effects.
    game.clearParticlesAndProjectiles();
    enterBattleStart(*game.battle, recording.start);
    game.gameState = InGame;
    game.layOutHud();
}

bool Replay::playFrame(Game& game) { return playNextFrameOn(game); }
