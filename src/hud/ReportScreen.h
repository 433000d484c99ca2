#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <string>

#include "hud/HudLayout.h"
#include "render/DrawList.h"

class Game;
class Hud;

// The battle report's screen: what a battle came to, told from its recording
// played again (sim/BattleReport.h). Its title on top; on the left each
// turret's shots, damage and kills (the most damaging first) and each foe
// kind's fate; on the right the island seen from above with the shore tiles
// the altar's strikers came from, and under it the crystals, the hearts and the
// monsters on the island over the battle's time; the stretch that cost the most
// hearts and "Back" at the foot.

// Where the report's parts stand on a window, in window pixels: values only.
struct ReportLayout {
    int titleTop = 0;
    int titleSize = 0;
    int textSize = 0;  // the tables', the plots' and the map's words
    int rowHeight = 0;
    // The left column: the tables.
    int tablesLeft = 0;
    int tablesWidth = 0;
    int tablesTop = 0;
    int tablesBottom = 0;
    // The right column: the map, then the three plots under it.
    sf::IntRect map;
    int mapCaptionTop = 0;
    sf::IntRect plots[3];
    // The costliest stretch's line and "Back".
    int costliestTop = 0;
    int backTop = 0;
    int backSize = 0;
};
ReportLayout reportLayout(const MenuGrid& grid, int windowWidth, int windowHeight);

// Plays the recording at `path` again for its report and shows it; "Back" then
// leads to `returnTo`. A recording that cannot be read shows why instead.
void openBattleReport(Game& game, const std::string& path, int returnTo);
// Shows a report made already; "Back" then leads to `returnTo`.
struct BattleReport;
void showBattleReport(Game& game, BattleReport report, int returnTo);
// "Back": the screen the report was opened from.
void leaveBattleReport(Game& game);

// What the screen paints; Hud::drawReport draws exactly this list.
DrawList reportDrawList(const Hud& hud);
