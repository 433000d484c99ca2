#include "hud/ScoreScreen.h"

#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/ScoreFormula.h"
#include "world/World.h"

namespace {

const sf::Color labelGrey(169, 169, 169);
const sf::Color highlightGrey(105, 105, 105);

}  // namespace

DrawList scoreDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const int cx = game.mapOriginX;
    const int cy = game.windowHeight / 2;
    const int pitch = hud.textSize + hud.lineGap;
    const int kills = game.monstersKilled;
    const int earned = game.crystalsEarned;
    const int difficulty = game.world->difficulty;

    DrawList list;
    list.sprite(0, 0, "overlay", game.windowWidth, game.windowHeight);
    list.text(cx, cy - hud.titleSize / 2 - 2 * pitch, "GAME OVER", hud.titleSize, sf::Color::White, true, "arcade");
    const std::string lines[] = {
        "Stats",
        "Crystals earned: " + std::to_string(earned),
        "Monsters killed: " + std::to_string(kills),
        "Difficulty multiplier: " + multiplierLabel(difficulty),
        "Total score: " + scoreToString(totalScore(difficulty, kills, earned)),
    };
    for (int i = -2; i <= 2; ++i) {
        list.text(cx, cy + i * pitch, lines[i + 2], hud.textSize, labelGrey, true, "pixelmix");
    }
    list.text(cx, cy + 4 * pitch, "OK", hud.textSize, sf::Color::White, true, "pixelmix");
    if (game.selectedItem == 1) {
        list.text(cx, cy + 4 * pitch, "> OK <", hud.textSize, highlightGrey, true, "pixelmix");
    }
    return list;
}

void Hud::drawScore() { scoreDrawList(*this).drawTo(*game); }
