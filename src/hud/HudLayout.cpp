#include "hud/HudLayout.h"

#include "core/Game.h"
#include "hud/Hud.h"

int menuCentreY(const Hud& hud) { return hud.game->windowHeight / 2; }

int menuLineTop(const Hud& hud, int line) {
    return menuCentreY(hud) + line * (hud.textSize + hud.lineGap);
}

int menuTitleTop(const Hud& hud) { return menuLineTop(hud, -2) - hud.titleSize / 2; }

std::string highlighted(const std::string& label) { return "> " + label + " <"; }

sf::Vector2i buildBarCorner(const Game& game, sf::Vector2i tile) {
    const float ts = game.tileSize;
    const float s = game.scale;
    int x0 = static_cast<int>(ts * tile.x - ts * tile.y - ts + game.mapOriginX);
    int y0 = static_cast<int>((ts * tile.y + ts * tile.x) / 2 + game.mapOriginY);
    x0 = static_cast<int>(x0 + (16 * s - 92 * s));
    if (tile.x >= 20 && tile.y >= 20)
        y0 = static_cast<int>(y0 - 42 * s);
    else
        y0 = static_cast<int>(y0 + 20 * s);
    return {x0, y0};
}
