#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Almanac.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "sim/Kinds.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"

namespace {

// A player who has met the basic and the fire turret, the mine, the slime and the crab.
void meetSome(Game& game) {
    for (const char* name : {"turret", "turret_fire", "mine", "slime", "crab", "gull"}) game.metKinds.met.meet(name);
}

}  // namespace

// The almanac in English and German at 1920 x 1080 and 1280 x 800, on the fire
// turret: almanac.png, almanac_de.png, almanac_1280x800.png, almanac_1280x800_de.png
// and a foe's page, almanac_foe.png:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=AlmanacScreenTest.Screenshots
TEST(AlmanacScreenTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    ScopedWorkingDirectory scratch;
    struct Shot {
        int width;
        int height;
        const char* language;
        int entry;
        const char* file;
    };
    const int fire = 2;
    const int crab = static_cast<int>(turretKindCount) + 1 + 2;
    for (const Shot& shot : {Shot{1920, 1080, "en", fire, "almanac.png"}, Shot{1920, 1080, "de", fire, "almanac_de.png"},
                             Shot{1280, 800, "en", fire, "almanac_1280x800.png"},
                             Shot{1280, 800, "de", fire, "almanac_1280x800_de.png"},
                             Shot{1920, 1080, "en", crab, "almanac_foe.png"},
                             Shot{1280, 800, "en", 1, "almanac_unmet_1280x800.png"}}) {
        Game game(shot.width, shot.height, automaticScale, false);
        game.useLanguage(shot.language);
        game.pointerOverride = sf::Vector2i(5, 5);
        meetSome(game);
        game.gameState = Almanac;
        game.hud->almanac.focus = shot.entry;
        game.hud->focusByKeys = true;
        game.hud->updateHudElements(Almanac);
        game.drawBackdrop();
        game.drawList(almanacDrawList(*game.hud));
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + shot.file));
    }
}
