#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "hud/BuildOptions.h"
#include "world/IsoProjection.h"

// Where the HUD puts things, computed from values only, and the ids of the
// elements a click can hit. The picture of a screen and its clickable areas
// both come from here, so they cannot drift apart.

// The ids of the HUD's clickable elements. 0 stands for "no element"; the
// screens reuse small numbers, each screen its own.
namespace hudId {
constexpr int none = 0;
// Main menu, top to bottom.
constexpr int newGame = 1;
constexpr int loadGame = 2;
constexpr int howToPlay = 3;
constexpr int credits = 4;
constexpr int exitGame = 5;
// The main menu's trophy button, which opens the records.
constexpr int records = 7;
// The book that opens the almanac: on the main menu, and on the pause screen.
constexpr int almanac = 8;
constexpr int almanacFromPause = -16;
// New-game screen.
constexpr int difficulty = 1;
constexpr int element = 2;
constexpr int startGame = 3;
constexpr int mode = 4;
// The new-game screen's "Island: Random" or "Island: <code>".
constexpr int island = 5;
// The score screen's "OK" and the credits' button.
constexpr int leaveScreen = 1;
// The score screen's "Retry": a new Classic game of the same difficulty and element.
constexpr int retryGame = 2;
// The score screen's and an island's end's "Report": the battle's report (hud/ReportScreen.h).
constexpr int openReport = 3;
// In the game: the build bar's buttons are their build options' ids (1 to BuildBarLayout::slots).
constexpr int returnToGame = -1;
constexpr int saveAndExit = -2;
constexpr int buildBarBackground = -3;
// The game-speed button beside the crystal count.
constexpr int gameSpeed = -4;
// The sell bar's button and the bar behind it.
constexpr int sellButton = -5;
constexpr int sellBarBackground = -6;
// The gear that opens the options: on the main menu, and on the pause screen.
constexpr int openOptions = 6;
constexpr int openOptionsFromPause = -7;
// In an expedition's battle: the wave panel's "Next wave" button, and the hint
// shown on the first island (a click puts it away).
constexpr int nextWave = -8;
constexpr int hint = -9;
// The upgrade bar's "Upgrade" button, beside its "Sell" (sellButton) on the
// player's turret in the expedition from its second island on.
constexpr int upgradeButton = -10;
// The upgrade bar's targeting button, its third: the turret's rule, and a
// click sets the next one.
constexpr int targetingButton = -11;
// The path bar's two paths, beside its "Sell" on the player's turret at level
// III (pathButtons[0] takes path 1); clear of the ids other bars' buttons take.
constexpr int pathButtons[2] = {-21, -22};
// The options screen's rows are 1 to optionRows, top to bottom (hud/OptionsScreen.h).
// The records screen's rows that have a recording to watch: from here on, ten
// to a difficulty (recordRowId in hud/RecordsFocus.h), clear of every other id.
constexpr int firstRecordRow = 100;
// The almanac's cells, one for each of its entries from here on (hud/Almanac.h),
// clear of the records' rows; its "Back" is leaveScreen.
constexpr int firstAlmanacEntry = 300;
}  // namespace hudId

// The menus' colours: grey labels, and the darker grey of "> hovered <" lines.
inline const sf::Color menuLabelGrey(169, 169, 169, 255);
inline const sf::Color menuHighlightGrey(105, 105, 105, 255);
// The gold of the trophy: the newest record, and a game's place among the records.
inline const sf::Color recordGold(230, 189, 78, 255);
// The crystals' colour, as the gem shows it: rewards are written in it.
inline const sf::Color crystalColour(63, 211, 196, 255);
// The expedition's panels in the battle (the wave panel, the hints): dark and
// see-through, over the sea or the island alike. The "Next wave" button on
// the wave panel, and the same button lit while the pointer is on it.
inline const sf::Color hudPanelTint(14, 12, 26, 200);
inline const sf::Color nextWaveButtonTint(62, 54, 102, 255);
inline const sf::Color nextWaveButtonLitTint(104, 92, 168, 255);
// The records screen: the light band behind the record under the pointer or the
// keyboard, and the red of the mark on a recording that does not give its score.
inline const sf::Color markedRecordTint(255, 255, 255, 40);
inline const sf::Color warningRed(235, 80, 64, 255);
// The watched recording's corner, the time played on its time bar, and a practice battle's mark.
inline const sf::Color replayGold(255, 220, 90, 255);

// Where the menus and the score screen put their lines. Every line is centred
// on the window's horizontal centre; lines sit on a grid around half the
// window height, one line pitch (textSize + lineGap) apart.
struct MenuGrid {
    int windowCentreX = 0;
    int windowCentreY = 0;
    int titleSize = 0;
    int textSize = 0;
    int lineGap = 0;

    // The top of the line `line` lines below (negative: above) the centre.
    int lineTop(int line) const { return windowCentreY + line * (textSize + lineGap); }
    // The top of a menu screen's title, two lines above the first menu line.
    int titleTop() const { return lineTop(-2) - titleSize / 2; }
    // The top of a title centred on the window, as the pause screen shows it.
    int centredTitleTop() const { return windowCentreY - titleSize / 2; }
};

// The grid of a window at a pixel scale: sizes formed in floating point, then
// cut to whole character sizes. Above 2 the texts grow with the scale as the
// pictures do, from their sizes at 2: a 3840 x 2160 window at 4 shows a
// 1920 x 1080 window's menus twice as large.
MenuGrid menuGridFor(int windowWidth, int windowHeight, float tileSize, float scale);

// "> label <": how the hovered line is shown, and what a clickable line measures.
std::string highlighted(const std::string& label);

// The main menu's lines, top to bottom; each one's id is its line (-2 .. 2) plus 3.
// A label is in English, the catalogues' message: the menu draws and measures
// it in the language shown.
struct MainMenuLine {
    int id;
    const char* label;
};
constexpr auto mainMenuLines = std::to_array<MainMenuLine>({
    {.id = hudId::newGame, .label = "New Game"},
    {.id = hudId::loadGame, .label = "Load Game"},
    {.id = hudId::howToPlay, .label = "How to play"},
    {.id = hudId::credits, .label = "Credits"},
    {.id = hudId::exitGame, .label = "Exit"},
});
constexpr int lineOfMainMenuId(int id) { return id - 3; }

// The smallest character size at which the text face's capitals stand at least
// 9 pixels tall, the least a reader takes in at a glance: its capitals are
// drawn to whole pixels, 8 tall at size 14 and 10 at size 15.
constexpr int readableTextSize = 15;

// The pixel scales the game is drawn at, largest first. 2 is the scale of a
// 1920 x 1080 window; the others are for smaller screens.
constexpr std::array<float, 3> pixelScales{2.0f, 1.5f, 1.0f};

// The battle HUD's texts are sized in texture pixels. The pixel font blurs
// into smudges below 8 pixels, so none is drawn smaller; and on a laptop's
// window, at a scale between 1 and 2 (1366 x 768 and 1280 x 800 at 1.5), none
// under the readable size, where an 8-texel text's capitals would stand 8
// pixels tall. At 2 and up every text keeps its size.
constexpr int smallestLegibleTextSize = 8;
constexpr bool laptopScale(float scale) { return scale > pixelScales.back() && scale < pixelScales.front(); }
constexpr int hudTextSize(float texels, float scale) {
    return std::max(static_cast<int>(texels * scale), laptopScale(scale) ? readableTextSize : smallestLegibleTextSize);
}
// A small text's size (a description, a story, a note): half a line's, but no
// less than the readable size unless the lines themselves are smaller (at
// pixel scale 1). At 1920 x 1080 it is half a line's; on a laptop's 1366 x 768
// or 1280 x 800 at scale 1.5 it is the readable size.
constexpr int smallTextSize(const MenuGrid& grid) {
    return std::max(grid.textSize / 2, std::min(grid.textSize, readableTextSize));
}

// The new-game screen's element: "Element:" on the line above the name, the
// description on the line below, at descriptionSize (it fits an 800-pixel window).
constexpr int elementCaptionLine = 0;
constexpr int elementLine = 1;
constexpr int elementDescriptionLine = 2;
constexpr int descriptionSize(const MenuGrid& grid) { return smallTextSize(grid); }
// The new-game screen's mode, "Mode: Classic" or "Mode: Expedition", between the
// element's description and "OK".
constexpr int modeLine = 3;

// The line of the new-game and score screens' "OK" and of the credits' button.
constexpr int confirmLine = 4;
// The new-game screen's island, under "OK": a Classic game's is random unless a code names one.
constexpr int islandLine = confirmLine + 1;
// The new-game screen's third mode, after Classic (0) and Expedition (1): the daily island, a Classic
// battle of the day's code.
constexpr int dailyMode = 2;
// The score screen names the game's element under the statistics, on the line
// above "OK". Where the game landed among the records takes that free line too,
// or the line below "OK" when the element's name stands on it.
constexpr int scoreElementLine = confirmLine - 1;
constexpr int scorePlaceLine(bool elementShown) { return elementShown ? confirmLine + 1 : confirmLine - 1; }
// "Retry" stands on the line below both "OK" and the place line.
constexpr int scoreRetryLine(bool elementShown) {
    return (scorePlaceLine(elementShown) > confirmLine ? scorePlaceLine(elementShown) : confirmLine) + 1;
}
// Where "Retry" is written on a window of that height: on its line at the
// menus' size, or on a window too short for that line (800 x 600 at scale 2)
// at half that size at the window's foot, in the gap under the place line.
struct ScoreRetryText {
    int top = 0;
    int size = 0;
};
inline ScoreRetryText scoreRetryText(const MenuGrid& grid, int windowHeight, bool elementShown) {
    const int top = grid.lineTop(scoreRetryLine(elementShown));
    if (top + grid.textSize <= windowHeight) return {top, grid.textSize};
    const int size = grid.textSize / 2;
    return {windowHeight - size - size / 4, size};
}
// Where "Report" is written: on the line below "Retry" at the menus' size, or,
// on a window too short for that line, beside "Retry" on its right, as large.
struct ScoreReportText {
    int x = 0;  // the middle of the line
    int top = 0;
    int size = 0;
};
inline ScoreReportText scoreReportText(const MenuGrid& grid, int windowWidth, int windowHeight, bool elementShown) {
    const int top = grid.lineTop(scoreRetryLine(elementShown) + 1);
    if (top + grid.textSize <= windowHeight) return {grid.windowCentreX, top, grid.textSize};
    const ScoreRetryText retry = scoreRetryText(grid, windowHeight, elementShown);
    return {grid.windowCentreX + windowWidth / 4, retry.top, retry.size};
}
// The pause screen's two lines.
constexpr int returnToGameLine = 1;
constexpr int saveAndExitLine = 2;
// What the score screen and an island's end say of a practice battle.
inline constexpr std::string_view practiceNote = "Practice: not entered in the records.";
// The pause's second line: a practice battle is left, never saved.
constexpr std::string_view pauseLeaveLabel(bool practice) { return practice ? "Leave practice" : "Save & Exit"; }

// The square picture buttons of the main menu's top right corner, counted from
// the corner: slot 0 sits in the corner, slot 1 to its left, and so on. Each is
// `size` texture pixels square, `margin` from the window's edges and `gap` from
// its neighbour.
struct CornerButtons {
    static constexpr int size = 20;
    static constexpr int margin = 6;
    static constexpr int gap = 4;
};
sf::FloatRect cornerButtonArea(int windowWidth, float scale, int slot);
// The options' gear sits in the corner's own slot, the trophy to its left.
constexpr int optionsButtonSlot = 0;
// The trophy's place: left of the corner's own slot.
constexpr int recordsButtonSlot = 1;
// The almanac's book: left of the trophy on the main menu; on the pause
// screen left of the gear, under the hearts as the gear is (pauseAlmanacArea).
constexpr int almanacButtonSlot = 2;
constexpr int pauseAlmanacButtonSlot = 1;

// The gear button: the corner's own slot, its 16-pixel picture drawn at the
// game's scale in the middle of it; the whole slot is what a click hits.
constexpr float gearTexels = 16;
sf::FloatRect gearArea(int windowWidth, float scale);
// The hearts' row in the battle's top right corner: 8 texture pixels below the
// window's top, each heart drawn at twice the game's scale (20 texture pixels tall).
constexpr int heartsTop = 8;
constexpr int heartsHeight = 20;
// On the pause screen the hearts fill the corner, so its gear stands in the
// corner's slot moved down under them.
sf::FloatRect pauseGearArea(int windowWidth, float scale);
sf::FloatRect pauseAlmanacArea(int windowWidth, float scale);

// The options screen's rows, top to bottom. A row's element id is its index
// plus one; it sits on the menu grid's line lineOfOptionRow(row).
// Display first, then Sound, then Play, then the language the game speaks.
enum OptionRow {
    ScreenRow,
    SizeRow,
    FrameCapRow,
    PixelScaleRow,
    EffectsRow,
    MusicRow,
    SoundRow,
    HealthBarsRow,
    StartSpeedRow,
    ElementMarksRow,
    LanguageRow,
    ControlsRow,  // opens the Controls page
    BackRow,
    optionRows
};
constexpr int lineOfOptionRow(int row) { return row - 3; }
constexpr int optionRowId(int row) { return row + 1; }
// The top of the options screen's line `line` (lineOfOptionRow) in a window of
// that height. The screen stands where lineOfOptionRow says wherever the line
// under its last row (a kept-aside controls.cfg's note) ends inside the window;
// on a window too short for that (900 pixels high at scale 2) it stands as many
// lines higher as that line needs.
int optionLineTop(const MenuGrid& grid, int windowHeight, int line);

// Where the options screen stands: the row the keyboard is on, and whether it
// was opened from the pause screen, over the paused battle, rather than
// reached from the main menu through the black wipe.
struct OptionsScreen {
    int focus = ScreenRow;
    bool overGame = false;
    // Enter was pressed with Alt: its release switches full screen.
    bool altEnterPressed = false;
};


// The corner at which the build bar's picture is drawn for a selected tile:
// the tile's corner cut to pixels, moved left and cut again, then moved down
// (or, at the island's bottom corner, up) and cut again.
sf::Vector2i buildBarCornerTruncatedAtEachStep(const IsoProjection& projection, sf::Vector2i tile);

// The build bar of a selected tile: whether it shows, where its picture is
// and where its buttons are. A button's slot is its build option's id, 1 to slots.
struct BuildBarLayout {
    // A button for each turret row, then the mine's.
    static constexpr int slots = static_cast<int>(buildOptionCount);
    // Texture pixels from one button to the next.
    static constexpr int slotPitch = 30;
    // Each button sits in a well of its own, the first this far right of and
    // below the picture's corner; the frame goes on this far right of the last.
    static constexpr int wellInset = 4;
    static constexpr int wellWidth = 28;
    static constexpr int wellHeight = 25;
    static constexpr int frameAfterLastWell = 8;
    // The picture's size in texture pixels: as wide as its wells need.
    static constexpr int pictureWidthFor(int slotCount) {
        return wellInset + slotPitch * (slotCount - 1) + wellWidth + frameAfterLastWell;
    }
    static constexpr int pictureWidth = wellInset + slotPitch * (slots - 1) + wellWidth + frameAfterLastWell;
    static constexpr int pictureHeight = 46;
    // A battle of other rules may offer more buttons than the game's own: its
    // bar is drawn in pieces side by side, "build_hud_open" up to the right
    // edge of the game's last well, then "build_hud_more" (the gap and one
    // more well) for each further button, from the right edge of the well
    // before it, then "build_hud_end", the frame on the right.
    static constexpr int morePieceLeft(int slot) { return wellInset + slotLeft(slot - 1) + wellWidth; }

    bool shown = false;
    // The buttons the bar offers: the game's own count unless the battle's rules offer more.
    int slotCount = slots;
    sf::Vector2i corner;  // the picture's top left
    float scale = 0;

    // The slot's left edge in texture pixels right of the bar's corner.
    static constexpr int slotLeft(int slot) { return slotPitch * (slot - 1); }
    // Where the frame around the hovered button is drawn.
    sf::Vector2f highlightCorner(int slot) const {
        return {corner.x + (slotLeft(slot) + wellInset) * scale, corner.y + wellInset * scale};
    }
    // Where the price of the hovered option is written.
    sf::Vector2i priceCorner() const {
        return {static_cast<int>(corner.x + 24 * scale), static_cast<int>(corner.y + 31 * scale)};
    }
    // What a click hits: the square of each button, and the whole bar behind them.
    sf::FloatRect buttonArea(int slot) const;
    sf::FloatRect barArea() const;

    // The sell bar stands where the build bar would, with its first slot only
    // (the "Sell" button) and the price strip, which shows the refund.
    sf::FloatRect sellBarArea() const;
    // The top middle of the button's label.
    sf::Vector2i sellLabelTop() const {
        return {static_cast<int>(corner.x + 18 * scale), static_cast<int>(corner.y + 7 * scale)};
    }

    // The upgrade bar (its picture upgrade_hud, 104 by 46 texture pixels) stands
    // where the sell bar would: "Sell" in the first slot, "Upgrade" in the
    // second, and under each its own price strip: the refund under "Sell", the
    // next level's price under "Upgrade"; in the third slot, its well a
    // little further on than a pitch so that a long name of its rule clears
    // "Upgrade"'s button, the targeting button, the turret's rule named over its icon.
    static constexpr int upgradeSlot = 2;
    static constexpr int targetingSlot = 3;
    static constexpr int targetingWellLeft = wellInset + 2 * slotPitch + 4;
    sf::FloatRect upgradeBarArea() const;
    sf::Vector2i upgradeLabelTop() const {
        return {static_cast<int>(corner.x + 48 * scale), static_cast<int>(corner.y + 7 * scale)};
    }
    // Where the upgrade's icon (upgrade_icon, 12 by 10) sits in its slot.
    sf::Vector2f upgradeIconCorner() const { return {corner.x + 42 * scale, corner.y + 15 * scale}; }
    // The targeting button's square, where the frame around it is drawn when
    // hovered, the top middle of its rule's name, and where the rule's icon
    // (targeting_<rule>, 12 by 10) sits.
    sf::FloatRect targetingButtonArea() const;
    sf::Vector2f targetingHighlightCorner() const {
        return {corner.x + targetingWellLeft * scale, corner.y + wellInset * scale};
    }
    sf::Vector2i targetingLabelTop() const {
        return {static_cast<int>(corner.x + (targetingWellLeft + wellWidth / 2) * scale),
                static_cast<int>(corner.y + 7 * scale)};
    }
    sf::Vector2f targetingIconCorner() const {
        return {corner.x + (targetingWellLeft + wellWidth / 2 - 6) * scale, corner.y + 15 * scale};
    }
    // Where the refund and the upgrade's price are written in their strips.
    sf::Vector2i upgradeBarRefundCorner() const {
        return {static_cast<int>(corner.x + 12 * scale), static_cast<int>(corner.y + 31 * scale)};
    }
    sf::Vector2i upgradePriceCorner() const {
        return {static_cast<int>(corner.x + 42 * scale), static_cast<int>(corner.y + 31 * scale)};
    }

    // The path bar (its picture path_hud) stands where the upgrade bar would on
    // a turret at level III: "Sell" in the first slot, the first level-IV path
    // in the second, the targeting button in the third where the upgrade bar
    // has it, and the second path a pitch after it; each path shows its
    // turret's picture and has a price strip under it, as "Sell" its refund.
    // The keys and the pad's walk number them as slots 1 to 4.
    static constexpr int pathSlots[2] = {2, 4};
    static constexpr int pathBarSlots = 4;
    static constexpr int pathWellLefts[2] = {wellInset + slotPitch, targetingWellLeft + slotPitch};
    static constexpr int pathBarPictureWidth = pathWellLefts[1] + wellWidth + frameAfterLastWell;
    sf::FloatRect pathBarArea() const;
    sf::FloatRect pathButtonArea(int path) const;
    sf::Vector2f pathHighlightCorner(int path) const {
        return {corner.x + pathWellLefts[path - 1] * scale, corner.y + wellInset * scale};
    }
    // Where a path's picture (its turret, 18 by 20) sits, and where its price is written.
    sf::Vector2f pathIconCorner(int path) const {
        return {corner.x + (pathWellLefts[path - 1] + 5) * scale, corner.y + 5 * scale};
    }
    sf::Vector2i pathPriceCorner(int path) const {
        return {static_cast<int>(corner.x + (pathWellLefts[path - 1] + 8) * scale),
                static_cast<int>(corner.y + 31 * scale)};
    }
};

BuildBarLayout buildBarLayout(const IsoProjection& projection, sf::Vector2i tile, bool shown, int slotCount = BuildBarLayout::slots);

// The keys 1 to 9, on the main keys and on the number pad, press the first of a
// bar's buttons: all of them while it has no more than nine.
constexpr int numberKeys = 9;
constexpr int keyedBuildButtons(int buttons) { return std::min(buttons, numberKeys); }

// The game-speed button: right of the crystal count, with room between them for
// a count of six digits. Its picture is 20 by 11 texture pixels, drawn at twice
// the game's scale like the crystal icon.
struct SpeedButtonLayout {
    static constexpr float left = 96;
    static constexpr float top = 8;
    static constexpr float width = 20;
    static constexpr float height = 11;
    static constexpr float pictureScale = 2;

    float scale = 0;

    sf::Vector2f corner() const { return {left * scale, top * scale}; }
    // What a click hits: the whole picture.
    sf::FloatRect area() const {
        return {left * scale, top * scale, width * pictureScale * scale, height * pictureScale * scale};
    }
};

// The expedition's wave panel, right of the speed button: a dark box with
// "Wave 3/5" and the time to the next wave on its first line, the next wave's
// monsters (an icon and a count for each kind) on its second and, while the
// next wave may be called, the "Next wave" button on its third. All values in
// texture pixels, drawn at the game's scale.
struct WavePanelLayout {
    static constexpr float left = SpeedButtonLayout::left + SpeedButtonLayout::width * SpeedButtonLayout::pictureScale + 6;
    static constexpr float top = 8;
    static constexpr float padding = 4;
    static constexpr float textSize = 8;
    // Where the time to the next wave starts on the first line.
    static constexpr float timeColumn = 72;
    // The monsters' line: each kind's icon in a slot this wide and high, its count after it.
    static constexpr float iconRowTop = padding + textSize + 4;
    static constexpr float iconSlot = 22;
    static constexpr float iconRowHeight = 19;
    // The count stands this far right of its icon's slot, in room for "x16".
    static constexpr float countGap = 2;
    static constexpr float countWidth = 18;
    // The most kinds a wave of the scripts brings (tests/hud check every wave).
    static constexpr int mostKinds = 3;
    static constexpr float width = 2 * padding + mostKinds * (iconSlot + countWidth);
    // The button's line: the button, and the bonus it pays right of it while the pointer is on it.
    static constexpr float buttonTop = iconRowTop + iconRowHeight + 3;
    static constexpr float buttonWidth = 62;
    static constexpr float buttonHeight = 14;
    static constexpr float heightWithoutButton = buttonTop;
    static constexpr float heightWithButton = buttonTop + buttonHeight + padding;

    float scale = 0;
    // The button's name's width in window pixels: the button widens to hold a
    // name wider than it, as a laptop's readable size may make it, with the
    // panel's padding on each side.
    float labelWidth = 0;

    sf::Vector2f corner() const { return {left * scale, top * scale}; }
    // The whole box, with or without the button's line.
    sf::FloatRect box(bool withButton) const {
        const float wide = std::max(width * scale, buttonPixelWidth() + 2 * padding * scale);
        return {left * scale, top * scale, wide, (withButton ? heightWithButton : heightWithoutButton) * scale};
    }
    float buttonPixelWidth() const {
        return labelWidth > buttonWidth * scale ? labelWidth + 2 * padding * scale : buttonWidth * scale;
    }
    // The top left of the monsters' `k`th icon slot, counted from 0.
    sf::Vector2f iconSlotCorner(int k) const {
        return {(left + padding + k * (iconSlot + countWidth)) * scale, (top + iconRowTop) * scale};
    }
    // What a click on the button hits: the button itself.
    sf::FloatRect buttonArea() const {
        return {(left + padding) * scale, (top + buttonTop) * scale, buttonPixelWidth(), buttonHeight * scale};
    }
};

// An expedition's tyrant (a monster whose row has its health shown in the HUD):
// a dark box centred on the window under the HUD's top row (whose lowest part
// is the wave panel with its button), clear of the crystals, the element, the
// speed button, the wave panel, the hearts and the start countdown; its name
// and health on the first line, its bar under them. Texture pixels, drawn at
// the game's scale.
struct BossBarLayout {
    static constexpr float gap = 4;
    static constexpr float top = WavePanelLayout::top + WavePanelLayout::heightWithButton + gap;
    static constexpr float width = 140;
    static constexpr float padding = 4;
    static constexpr float textSize = 8;
    static constexpr float barTop = padding + textSize + 3;
    static constexpr float barHeight = 4;
    static constexpr float height = barTop + barHeight + padding;

    int windowWidth = 0;
    float scale = 0;
    // The name and health line's width in window pixels: the box widens to
    // hold a line that would reach out of it, as a laptop's readable size may
    // make it.
    float textWidth = 0;

    float boxWidth() const {
        return textWidth + padding * scale > width * scale ? textWidth + 2 * padding * scale : width * scale;
    }
    // The bar stands under the line at the size it is drawn at.
    float barTopPixels() const {
        return padding * scale + static_cast<float>(hudTextSize(textSize, scale)) + (barTop - padding - textSize) * scale;
    }
    sf::FloatRect box() const {
        return {(windowWidth - boxWidth()) / 2, top * scale, boxWidth(), barTopPixels() + (barHeight + padding) * scale};
    }
    // The whole bar; its fill is the share of health left, from the left.
    sf::FloatRect bar() const {
        const sf::FloatRect around = box();
        return {around.left + padding * scale, around.top + barTopPixels(), boxWidth() - 2 * padding * scale,
                barHeight * scale};
    }
};

// The information panel in the bottom left corner: its picture (info_hud, 128
// by 32 texture pixels, drawn at 1.5 times the panel's scale), its icon, and
// up to four lines of 6 texture pixels right of the icon. The panel's scale is
// the game's; on a laptop's window it is the one at which those lines stand at
// the readable size (2.5 where the game's is 1.5), and the panel is larger.
struct InfoPanelLayout {
    static constexpr float pictureWidth = 128;
    static constexpr float pictureHeight = 32;
    static constexpr float pictureScale = 1.5f;
    // From the window's left edge, and from its bottom edge to the picture's.
    static constexpr float margin = 8;
    static constexpr float textSize = 6;
    static constexpr float textLeft = 48;
    static constexpr float linePitch = 9;
    // The room the lines may take: a keys' line reaches out of the picture on the right.
    static constexpr float reachWidth = 144;

    float scale = 0;

    static constexpr float scaleFor(float gameScale) {
        return laptopScale(gameScale) ? readableTextSize / textSize : gameScale;
    }
    int left() const { return static_cast<int>(margin * scale); }
    int top(int windowHeight) const {
        return static_cast<int>(windowHeight - (pictureHeight * pictureScale + margin) * scale);
    }
    // The top left of the line `k`, counted from 0.
    sf::Vector2i lineCorner(int windowHeight, int k) const {
        return {static_cast<int>(left() + textLeft * scale),
                static_cast<int>(top(windowHeight) + linePitch * scale * (static_cast<float>(k) + 0.75f))};
    }
    int lineSize() const { return hudTextSize(textSize, scale); }
    sf::FloatRect picture(int windowHeight) const {
        return {margin * scale, windowHeight - (pictureHeight * pictureScale + margin) * scale,
                pictureWidth * pictureScale * scale, pictureHeight * pictureScale * scale};
    }
    // The picture widened to the room its lines may take.
    sf::FloatRect reach(int windowHeight) const {
        sf::FloatRect area = picture(windowHeight);
        area.width = reachWidth * pictureScale * scale;
        return area;
    }
};

// A hint on the first island: one line in a dark box, centred at the bottom of
// the window, its bottom at the HUD's margin, on the information panel's level
// but right of it (the island ends above it on every window it fits): where
// the centred box would reach the panel's room (the laptop's larger panel),
// it stands right of it.
struct HintLayout {
    static constexpr float margin = 8;
    static constexpr float padding = 5;
    static constexpr float textSize = 8;
    static constexpr float height = textSize + 2 * padding;

    // The box around a line `textWidth` window pixels wide, right of `panelRight`.
    static sf::FloatRect box(int windowWidth, int windowHeight, float scale, float textWidth, float panelRight = 0) {
        const float width = textWidth + 2 * padding * scale;
        const float centred = (windowWidth - width) / 2;
        const float left = centred < panelRight + margin * scale ? panelRight + margin * scale : centred;
        return {left, windowHeight - (margin + height) * scale, width, height * scale};
    }
};

// The box beside an open build bar while the pointer or the pad is on one of
// its buttons: that kind's name, what it does, its numbers and reach, and its
// price, a line each, in a dark box as wide as its longest line. It stands
// right of the bar's picture, or left of it where the window would cut it,
// its top at the bar's, moved up where the window's bottom would cut it; it
// never covers the bar. Texture pixels, drawn at the game's scale.
struct BuildInfoLayout {
    static constexpr float gap = 4;
    static constexpr float padding = 5;
    static constexpr float textSize = 8;
    static constexpr float linePitch = 11;
    static constexpr int lines = 4;
    // While the keys walk the bar, a fifth line names them.
    static constexpr int linesWithKeys = lines + 1;
    static constexpr float height = 2 * padding + (lines - 1) * linePitch + textSize;
    static constexpr float heightFor(int lineCount) { return height + (lineCount - lines) * linePitch; }

    // The box around `lineCount` lines `textWidth` window pixels wide, beside this bar.
    static sf::FloatRect box(const BuildBarLayout& bar, int windowWidth, int windowHeight, float textWidth,
                             int lineCount = lines) {
        const float s = bar.scale;
        const float tall = heightFor(lineCount);
        const float width = textWidth + 2 * padding * s;
        const float right = bar.corner.x + BuildBarLayout::pictureWidthFor(bar.slotCount) * s + gap * s;
        const float left = right + width <= windowWidth ? right : bar.corner.x - gap * s - width;
        const float top = std::max(0.f, std::min(static_cast<float>(bar.corner.y), windowHeight - tall * s));
        return {std::max(0.f, left), top, width, tall * s};
    }
    // The top left of the line `k` (0 to lines - 1) in the box.
    static sf::Vector2f lineCorner(const sf::FloatRect& box, float scale, int k) {
        return {box.left + padding * scale, box.top + (padding + k * linePitch) * scale};
    }
};

// Moves the bar so that its whole picture lies on a window of this size. On a
// window large enough for the island at its scale (1920 x 1080 at scale 2) no
// bar needs it; on a smaller one the bars of the left and right corner tiles
// would otherwise stick out of the window.
// pictureWidth, in texture pixels, for a bar whose picture is not its slots' (0: it is).
BuildBarLayout keptInWindow(BuildBarLayout bar, int windowWidth, int windowHeight, int pictureWidth = 0);

// The sell and upgrade bars' labels and prices are 5 texture pixels tall.
constexpr float sellBarTextTexels = 5;
// The widest of those bars' pictures (upgrade_hud), in texture pixels.
constexpr int sellBarsPictureWidth = 104;
// The sell or upgrade bar of `tile` as drawn: at the game's scale, but on a
// laptop's window at the scale at which its labels stand at the readable size
// (3 where the game's is 1.5), from the same corner (lifted by its growth
// where it stands above its tile), and kept on the window. pictureWidth, in
// texture pixels, for a wider bar (the path bar's).
BuildBarLayout readableSellBar(BuildBarLayout bar, sf::Vector2i tile, int windowWidth, int windowHeight,
                               int pictureWidth = sellBarsPictureWidth);

// The scales of windows larger than 1920 x 1080, largest first: 3 from
// 2560 x 1440, 4 at 3840 x 2160. They are chosen and offered only where the
// island fits at them; no smaller window can show them.
constexpr std::array<float, 2> largeWindowScales{4.0f, 3.0f};

// Whether the island's ground with its shore, centred on the window at this
// scale, lies wholly on the window with the HUD's margin of 8 texture pixels
// on every side. The HUD then fits as well: the crystals and the hearts sit in
// the top corners, the information panel in the bottom left one, and the
// build bar is kept inside the window.
bool islandFits(int windowWidth, int windowHeight, float scale);
// The largest of the pixel scales, the large windows' among them, at which
// the island fits the window; the smallest one when none does.
float fittingScale(int windowWidth, int windowHeight);

// The time bar along the bottom of a watched recording: the clock ("1:05 /
// 10:00") at its left end, the track after it. A click anywhere over the track
// seeks to the moment under the pointer; the corner's label and keys stand above the bar.
struct TimeBarLayout {
    // Texture pixels, times the pixel scale in the window.
    static constexpr float height = 14;
    static constexpr float margin = 8;
    // Room for the clock: 13 characters of the keys' face at 8 texels.
    static constexpr float clockRoom = 84;
    static constexpr float trackHeight = 4;
    static constexpr float clockTextSize = 8;

    // The row the bar takes, the whole width of the window.
    sf::FloatRect row;
    // Where a click or a drag seeks: the track, with a little room around it.
    sf::FloatRect area;
    sf::FloatRect track;
    sf::Vector2f clockCorner;

    // How far along the track x lies: 0 at its left end, 1 at its right, clamped.
    float fractionAt(float x) const {
        if (track.width <= 0) return 0;
        return std::clamp((x - track.left) / track.width, 0.f, 1.f);
    }
};
inline TimeBarLayout timeBarLayout(int windowWidth, int windowHeight, float scale) {
    TimeBarLayout bar;
    const float s = scale;
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    bar.row = {0, h - TimeBarLayout::height * s, w, TimeBarLayout::height * s};
    bar.clockCorner = {TimeBarLayout::margin * s, bar.row.top + 3 * s};
    const float trackLeft = (TimeBarLayout::margin + TimeBarLayout::clockRoom) * s;
    const float trackWidth = std::max(0.f, w - TimeBarLayout::margin * s - trackLeft);
    bar.track = {trackLeft, bar.row.top + (TimeBarLayout::height - TimeBarLayout::trackHeight) * s / 2, trackWidth,
                 TimeBarLayout::trackHeight * s};
    bar.area = {trackLeft - 4 * s, bar.row.top, trackWidth + 8 * s, bar.row.height};
    return bar;
}
