#include "hud/GameHud.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "save/Daily.h"
#include "core/Game.h"
#include "hud/BuildOptions.h"
#include "hud/ChallengeTexts.h"
#include "hud/Hints.h"
#include "hud/Hud.h"
#include "hud/KeyWords.h"
#include "render/AssetManager.h"
#include "render/FieldFeedback.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/SaleRefund.h"
#include "sim/Targeting.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

const std::string hudFont = "pixelmix";
const std::string rewardFont = "pixelmix_bold";

// "in 12 s" in the pattern's words, the seconds counted up to the whole second.
std::string secondsToWaveText(const std::string& pattern, double seconds) {
    return filledIn(pattern, {std::to_string(static_cast<int>(std::ceil(seconds)))});
}

// The picture of a targeting rule's icon: "targeting_" and its stable name.
std::string targetingIconOf(const TargetingRow& rule) { return std::string("targeting_") + rule.stableName; }

// The text in the language shown.
const std::string& shown(const Game& game, std::string_view english) { return game.assetManager.text(english); }

// The text of a count in the form the language gives it.
const std::string& counted(const Game& game, std::string_view one, std::string_view other, int count) {
    return game.assetManager.text(one, other, count);
}

// "Mines 20 crystals every 5 seconds.": each of its two numbers takes its
// noun's form (and in Russian the "every" too), so each is a text of its own.
std::string minesLine(const AssetManager& assets, int crystals, int seconds) {
    return filledIn(assets.text("Mines %1 %2."),
                    {filledIn(assets.text("%1 crystal", "%1 crystals", crystals), {std::to_string(crystals)}),
                     filledIn(assets.text("every %1 second", "every %1 seconds", seconds), {std::to_string(seconds)})});
}

// The icon and up to four lines of the panel for one building.
struct PanelContent {
    std::string icon;
    float iconX;  // texture pixels right of the panel's corner
    float iconY;  // texture pixels below it
    float iconScale;  // in multiples of the game's scale
    std::vector<std::string> lines;
};

// Where upgrades are bought a turret's panel names its level and states its numbers.
bool describe(const Game& game, const Entity& entity, bool upgrades, PanelContent& content) {
    const std::string type = entity.getType();
    const std::string health = std::to_string(entity.getHealth());
    const auto healthLine = [&](int full) { return filledIn(shown(game, "HP: %1/%2"), {health, std::to_string(full)}); };
    if (type == "base") {
        content = {"main_base", 4, 6, 0.75f,
                   {shown(game, "DARK ALTAR"), shown(game, "Filled with unharnessed dark"),
                    shown(game, "power coming from creatures"), shown(game, "out of this world.")}};
    } else if (type == turretType) {
        // An unknown turret sprite shows the basic turret's lines.
        const TurretPanel& panel = turretKind(entity.getSpriteName()).panel;
        // In a game with an element the turret tells what its element adds.
        const ElementKind* element = findElementKind(game.battle->world->element);
        content = {entity.getSpriteName(), 10, 8, 1.5f,
                   {shown(game, panel.name), shown(game, element != nullptr ? element->panel : panel.description),
                    shown(game, panel.effect), healthLine(turretHealth)}};
        if (upgrades) {
            const TurretKind& kind = turretKind(entity.getSpriteName());
            content.icon = turretLevelPicture(entity.getSpriteName(), entity.level);
            content.lines[0] = shown(game, panel.name) + " " + levelNumeral(entity.level);
            content.lines[1] = numbersShown(game.assetManager, turretNumberPieces(kind, entity.level));
            // and whom it shoots
            content.lines[3] += "   " + filledIn(shown(game, "Targets: %1"), {shown(game, targetingRow(entity.targeting).label)});
        }
        // On a level-IV path: the path's name, numbers and rule.
        if (const TurretPath* path = upgrades ? turretPath(turretKind(entity.getSpriteName()), entity.path) : nullptr) {
            content.icon = path->picture;
            content.lines[0] = shown(game, path->panel.name) + " " + levelNumeral(pathLevel);
            content.lines[1] = numbersShown(game.assetManager, pathNumberPieces(turretKind(entity.getSpriteName()), entity.path));
            content.lines[2] = shown(game, path->panel.effect);
        }
    } else if (type == mineKind.type) {
        // The mine's timer counts the seconds since its last delivery.
        const int interval = static_cast<int>(mineKind.deliverySeconds);
        const int secondsLeft = interval - static_cast<int>(entity.getTimeToNextMove());
        content = {mineKind.spriteName, 6, 10, 1.5f,
                   {shown(game, "MINE"),
                    minesLine(game.assetManager, mineKind.delivery, interval),
                    filledIn(counted(game, "Next delivery in %1 second...", "Next delivery in %1 seconds...", secondsLeft),
                             {std::to_string(secondsLeft)}),
                    healthLine(mineKind.health)}};
    } else if (type == "tree") {
        content = {"tree", 14, 4, 1.5f, {shown(game, "TREE"), shown(game, "Weird looking tree.")}};
    } else {
        return false;
    }
    return true;
}

void addCrystalCounter(const Game& game, DrawList& list) {
    const float s = game.projection.scale;
    list.sprite(8 * s, 8 * s, "gem", 2 * s, 2 * s);
    list.text(static_cast<int>(8 * s + 24 * s), static_cast<int>(9 * s), std::to_string(game.battle->crystals),
              static_cast<int>(16 * s), sf::Color::White, false, hudFont);
}

// The game's element under the crystal count: its mark and its name.
void addElement(const Game& game, DrawList& list) {
    const ElementKind* element = findElementKind(game.battle->world->element);
    if (element == nullptr) return;
    const float s = game.projection.scale;
    list.sprite(10 * s, 32 * s, element->mark, 2 * s, 2 * s);
    list.text(static_cast<int>(8 * s + 24 * s), static_cast<int>(34 * s), shown(game, element->name), hudTextSize(8, s),
              sf::Color::White, false, hudFont);
}

// The first heart is the rightmost; each further one stands 26 texture pixels to its left.
void addHearts(const Game& game, DrawList& list) {
    const float s = game.projection.scale;
    for (int i = 0; i < game.battle->hearts; ++i) {
        list.sprite(game.windowWidth - 8 * s - 2 * s * 11 - 26 * s * i, heartsTop * s, "heart", 2 * s, 2 * s);
    }
}

// Hearts lost in the last blows blink in the places they stood, left of the rest.
void addLostHearts(const Game& game, DrawList& list) {
    if (!game.feedback.lostHeartsShown()) return;
    const float s = game.projection.scale;
    const int from = std::max(game.battle->hearts, 0);
    for (int i = from; i < from + game.feedback.heartsLost; ++i) {
        list.sprite(game.windowWidth - 8 * s - 2 * s * 11 - 26 * s * i, heartsTop * s, "heart", 2 * s, 2 * s);
    }
}

// "+5" over each fallen monster's tile, rising 12 texture pixels and fading
// out, over a dark shadow that keeps it readable on the grass.
void addFloatingRewards(const Game& game, DrawList& list) {
    const float s = game.projection.scale;
    for (const Feedback::Reward& reward : game.feedback.rewards) {
        const double share = reward.age / Feedback::rewardSeconds;
        const sf::Vector2f corner = game.projection.tileCorner(reward.tile.x, reward.tile.y);
        const int x = static_cast<int>(corner.x + 16 * s);
        const int y = static_cast<int>(corner.y - 14 * s - 12 * s * share);
        const sf::Uint8 alpha = static_cast<sf::Uint8>(255 * (1 - share));
        const std::string text = "+" + std::to_string(reward.crystals);
        // The pixel font is crisp at whole multiples of 8.
        const int size = hudTextSize(8, s);
        list.text(x + static_cast<int>(s), y + static_cast<int>(s), text, size, sf::Color(26, 22, 38, alpha), true,
                  rewardFont);
        list.text(x, y, text, size, sf::Color(crystalColour.r, crystalColour.g, crystalColour.b, alpha), true,
                  rewardFont);
    }
}

// Where a turret or a mine was knocked down: the heap and its red sign, the
// heap's foot on the tile's diamond centre, fading out over its last second;
// gone once the player builds on the tile again.
void addLostBuildings(const Game& game, DrawList& list) {
    const float s = game.projection.scale;
    for (const Feedback::LostBuilding& lost : game.feedback.lostBuildings) {
        const Entity* standing = game.battle->world->getEntity(lost.tile.x, lost.tile.y);
        if (standing != nullptr && !isMonster(standing->type)) continue;
        const double left = Feedback::lostBuildingSeconds - lost.age;
        const double shown = std::min(1.0, left / Feedback::lostBuildingFadeSeconds);
        const sf::Vector2f corner = game.projection.tileCorner(lost.tile.x, lost.tile.y);
        list.sprite(corner.x + 8 * s, corner.y - 10 * s, "building_lost", s, s, false,
                    sf::Color(255, 255, 255, static_cast<sf::Uint8>(255 * shown)));
    }
}

// The speed button shows the speed, and over it the panel teaches the keys.
std::string speedButtonSprite(int speed) { return "speed_button_" + std::to_string(speed); }

void addSpeedButton(const Game& game, DrawList& list) {
    const SpeedButtonLayout button{game.projection.scale};
    const sf::Vector2f at = button.corner();
    const float pictureScale = SpeedButtonLayout::pictureScale * button.scale;
    list.sprite(at.x, at.y, speedButtonSprite(game.battle->speed), pictureScale, pictureScale);
    if (game.selectedItem == hudId::gameSpeed) list.sprite(at.x, at.y, "speed_button_hovered", pictureScale, pictureScale);
}

// With the pointer on "Upgrade": the next level's picture, what it brings and its price.
PanelContent upgradePanel(const Game& game, const Entity& turret) {
    const AssetManager& assets = game.assetManager;
    const TurretKind& kind = turretKind(turret.spriteName);
    const std::string name = assets.text(kind.panel.name);
    const TurretUpgrade* next = nextUpgrade(kind, turret.level);
    if (const TurretPath* path = turretPath(kind, turret.path))
        return {path->picture, 10, 8, 1.5f,
                {assets.text(path->panel.name) + " " + levelNumeral(pathLevel),
                 assets.text("At its top level: no more upgrades."),
                 numbersShown(assets, pathNumberPieces(kind, turret.path))}};
    if (next == nullptr)
        return {turretLevelPicture(turret.spriteName, turret.level), 10, 8, 1.5f,
                {name + " " + levelNumeral(turret.level), assets.text("At its top level: no more upgrades."),
                 numbersShown(assets, turretNumberPieces(kind, turret.level))}};
    // The island's iron rule forbids upgrades: the panel says so instead of the price.
    if (upgradeRefusal(*game.battle, {turret.getX(), turret.getY()}) == UpgradeRefusal::IronRule)
        return {turretLevelPicture(turret.spriteName, turret.level), 10, 8, 1.5f,
                {name + " " + levelNumeral(turret.level),
                 ironRuleText(assets, *game.battle->rules, *game.battle->ironRule()),
                 numbersShown(assets, turretNumberPieces(kind, turret.level))}};
    const std::string price =
        filledIn(game.battle->crystals < next->price
                     ? assets.text("Upgrade: %1 crystal (too few)", "Upgrade: %1 crystals (too few)", next->price)
                     : assets.text("Upgrade: %1 crystal", "Upgrade: %1 crystals", next->price),
                 {std::to_string(next->price)});
    return {turretLevelPicture(turret.spriteName, turret.level + 1), 10, 8, 1.5f,
            {name + " " + levelNumeral(turret.level) + " -> " + levelNumeral(turret.level + 1),
             numbersShown(assets, upgradeGainPieces(kind, turret.level)),
             filledIn(assets.text("Then: %1"), {numbersShown(assets, turretNumberPieces(kind, turret.level + 1))}),
             price}};
}

// With the pointer on a path of the path bar: its picture, what it is for, its rule and its price.
PanelContent pathPanel(const Game& game, const Entity& turret, int path) {
    const AssetManager& assets = game.assetManager;
    const TurretPath& row = *turretPath(turretKind(turret.spriteName), path);
    const int price = row.level.price;
    const std::string priceLine =
        filledIn(game.battle->crystals < price ? assets.text("Path: %1 crystal (too few)", "Path: %1 crystals (too few)", price)
                                               : assets.text("Path: %1 crystal", "Path: %1 crystals", price),
                 {std::to_string(price)});
    return {row.picture, 10, 8, 1.5f,
            {assets.text(row.panel.name) + " " + levelNumeral(pathLevel), assets.text(row.panel.description),
             assets.text(row.panel.effect), priceLine}};
}

// With the pointer on the targeting button: the turret, its rule and what it
// does, and the rule the button gives it next.
PanelContent targetingPanel(const Game& game, const Entity& turret) {
    const AssetManager& assets = game.assetManager;
    const TargetingRow& rule = targetingRow(turret.targeting);
    const TargetingRow& next = targetingRow(nextTargetingRule(turret.targeting));
    return {targetingIconOf(rule), 7, 11, 1.5f,
            {filledIn(assets.text("Targets: %1"), {assets.text(rule.label)}), assets.text(rule.meaning),
             filledIn(assets.text("Next: %1"), {assets.text(next.label)})}};
}

// The keys panel while the pad was used last: its buttons instead of the keys.
PanelContent padPanel(const Game& game, bool upgrades) {
    return {speedButtonSprite(game.battle->speed), 9, 16, 1.5f,
            {shown(game, "PAD"),
             filledIn(shown(game, speedKeysPattern),
                      {padLabelOf(game.assetManager, game.controls, Action::Speed), padLabelOf(game.assetManager, game.controls, Action::Pause)}),
             filledIn(shown(game, upgrades ? "%1: the build bar, Left, Right: its buttons, %1: buy.   %2: sell, upgrade."
                                           : "%1: the build bar, Left, Right: its buttons, %1: buy.   %2: sell."),
                      {padLabelOf(game.assetManager, game.controls, Action::Act), padLabelOf(game.assetManager, game.controls, Action::OpenBar)}),
             filledIn(shown(game, "%1: close a bar, or pause.   Cross, left stick: the cursor."),
                      {padLabelOf(game.assetManager, game.controls, Action::Back)})}};
}

PanelContent controlsPanel(const Game& game) {
    const bool upgrades = upgradesUnlocked(game.battle->mode, game.battle->expedition);
    if (game.padUsedLast) return padPanel(game, upgrades);
    PanelContent content{speedButtonSprite(game.battle->speed), 9, 16, 1.5f, {shown(game, "KEYS")}};
    for (const std::string& line : keysPanelLines(game.assetManager, game.controls, upgrades))
        content.lines.push_back(line);
    return content;
}

// The panel of the building under the pointer, or of the keys while the pointer is on the speed button.
bool panelContent(const Game& game, PanelContent& content) {
    if (game.selectedItem == hudId::gameSpeed) {
        content = controlsPanel(game);
        return true;
    }
    for (int path = 1; path <= pathCount; ++path)
        if (game.selectedItem == hudId::pathButtons[path - 1] && game.hud->pathBarShown()) {
            content = pathPanel(game, *game.battle->world->getEntity(game.battle->selectedTile.x, game.battle->selectedTile.y),
                                path);
            return true;
        }
    if (game.selectedItem == hudId::upgradeButton && game.hud->upgradeBarShown()) {
        content = upgradePanel(game, *game.battle->world->getEntity(game.battle->selectedTile.x, game.battle->selectedTile.y));
        return true;
    }
    if (game.selectedItem == hudId::targetingButton && game.hud->upgradeBarShown()) {
        content = targetingPanel(game, *game.battle->world->getEntity(game.battle->selectedTile.x, game.battle->selectedTile.y));
        return true;
    }
    if (!game.checkIfValidTileHovered()) return false;
    const Entity* entity = game.battle->world->getEntity(game.hoveredTile.x, game.hoveredTile.y);
    const bool upgrades = upgradesUnlocked(game.battle->mode, game.battle->expedition);
    return entity != nullptr && describe(game, *entity, upgrades, content);
}

void addInformationPanel(const Game& game, DrawList& list) {
    PanelContent content;
    if (!panelContent(game, content)) return;

    const InfoPanelLayout panel{InfoPanelLayout::scaleFor(game.projection.scale)};
    const float s = panel.scale;
    const int px = panel.left();
    const int py = panel.top(game.windowHeight);
    list.sprite(px, py, "info_hud", InfoPanelLayout::pictureScale * s, InfoPanelLayout::pictureScale * s);
    const float iconScale = content.iconScale * s;
    list.sprite(px + content.iconX * s, py + content.iconY * s, content.icon, iconScale, iconScale);
    for (std::size_t k = 0; k < content.lines.size(); ++k) {
        const sf::Vector2i at = panel.lineCorner(game.windowHeight, static_cast<int>(k));
        list.text(at.x, at.y, content.lines[k], panel.lineSize(), sf::Color::White, false, hudFont);
    }
}

// The bar's picture: the game's own in one piece, a bar of more buttons in
// pieces side by side (BuildBarLayout::morePieceLeft).
void addBuildBarPicture(const BuildBarLayout& bar, DrawList& list) {
    const float s = bar.scale;
    const float bx = static_cast<float>(bar.corner.x);
    const float by = static_cast<float>(bar.corner.y);
    if (bar.slotCount <= BuildBarLayout::slots) {
        list.sprite(bx, by, "build_hud", s, s);
        return;
    }
    list.sprite(bx, by, "build_hud_open", s, s);
    for (int slot = BuildBarLayout::slots + 1; slot <= bar.slotCount; ++slot)
        list.sprite(bx + BuildBarLayout::morePieceLeft(slot) * s, by, "build_hud_more", s, s);
    list.sprite(bx + BuildBarLayout::morePieceLeft(bar.slotCount + 1) * s, by, "build_hud_end", s, s);
}

void addBuildBar(const Game& game, const BuildBarLayout& bar, DrawList& list) {
    if (!bar.shown) return;
    const float s = bar.scale;
    const int bx = bar.corner.x;
    const int by = bar.corner.y;
    const sf::Vector2i tile = game.battle->selectedTile;

    addBuildBarPicture(bar, list);
    const std::vector<BuildOption> options = buildOptionsOf(*game.battle->rules);
    const auto hovered = std::find_if(options.begin(), options.end(),
                                      [&](const BuildOption& option) { return option.id == game.selectedItem; });
    if (const BuildOption* option = hovered != options.end() ? &*hovered : nullptr) {
        const sf::Vector2f frame = bar.highlightCorner(option->id);
        list.sprite(frame.x, frame.y, "build_hud_selected", s, s);
        const sf::Color priceColor = game.battle->crystals < option->price ? sf::Color::Red : sf::Color::White;
        const sf::Vector2i price = bar.priceCorner();
        list.text(price.x, price.y, std::to_string(option->price), hudTextSize(5, s), priceColor, false, hudFont);
    }
    // Off a crystal deposit the mine's button is greyed out, and so is every
    // button the island's iron rule forbids.
    const bool offDeposit = game.battle->world->map[tile.x][tile.y] != CrystalDeposit;
    if (offDeposit) {
        const sf::Vector2f mineButton = bar.highlightCorner(game.battle->rules->mine.slot.id);
        list.sprite(mineButton.x, mineButton.y, "build_hud_disabled", s, s);
    }
    for (const BuildOption& option : options)
        if (forbiddenByIronRule(*game.battle, option) && !(offDeposit && option.id == game.battle->rules->mine.slot.id)) {
            const sf::Vector2f button = bar.highlightCorner(option.id);
            list.sprite(button.x, button.y, "build_hud_disabled", s, s);
        }
    for (const BuildOption& option : options) {
        list.sprite(bx + option.iconX * s, by + option.iconY * s, std::string(option.spriteName), s, s);
    }
}

// What the upgrade bar and the path bar share: "Sell" and its refund, and the
// targeting button with the turret's rule named over its icon.
void addSellAndTargeting(const Game& game, const BuildBarLayout& bar, const Entity& turret, DrawList& list) {
    const float s = bar.scale;
    for (const auto& [id, frame] : {std::pair{hudId::sellButton, bar.highlightCorner(1)},
                                    {hudId::targetingButton, bar.targetingHighlightCorner()}})
        if (game.selectedItem == id) list.sprite(frame.x, frame.y, "build_hud_selected", s, s);
    const int refund =
        saleRefundOf(turret.type, turret.spriteName, turret.health, turret.level, game.battle->mode, turret.path)
            .value_or(0);
    const int size = static_cast<int>(5 * s);
    const sf::Vector2i sellLabel = bar.sellLabelTop();
    list.text(sellLabel.x, sellLabel.y, shown(game, "Sell"), size, sf::Color::White, true, hudFont);
    const sf::Vector2i refundAt = bar.upgradeBarRefundCorner();
    list.text(refundAt.x, refundAt.y, std::to_string(refund), size, sf::Color::White, false, hudFont);
    const TargetingRow& rule = targetingRow(turret.targeting);
    const sf::Vector2f ruleIcon = bar.targetingIconCorner();
    list.sprite(ruleIcon.x, ruleIcon.y, targetingIconOf(rule), s, s);
    const sf::Vector2i ruleLabel = bar.targetingLabelTop();
    list.text(ruleLabel.x, ruleLabel.y, shown(game, rule.label), size, sf::Color::White, true, hudFont);
}

// The upgrade bar: "Sell" and its refund, "Upgrade" and the next level's price,
// greyed out at the top level or when the crystals are too few, and the
// targeting button: the turret's rule, its icon and its name.
void addUpgradeBar(const Game& game, const BuildBarLayout& bar, DrawList& list) {
    const float s = bar.scale;
    const sf::Vector2i tile = game.battle->selectedTile;
    const Entity& turret = *game.battle->world->getEntity(tile.x, tile.y);
    list.sprite(bar.corner.x, bar.corner.y, "upgrade_hud", s, s);
    if (game.selectedItem == hudId::upgradeButton) {
        const sf::Vector2f frame = bar.highlightCorner(BuildBarLayout::upgradeSlot);
        list.sprite(frame.x, frame.y, "build_hud_selected", s, s);
    }
    addSellAndTargeting(game, bar, turret, list);
    const sf::Vector2f icon = bar.upgradeIconCorner();
    list.sprite(icon.x, icon.y, "upgrade_icon", s, s);
    const UpgradeRefusal refusal = upgradeRefusal(*game.battle, tile);
    if (refusal != UpgradeRefusal::Offered) {
        const sf::Vector2f greyed = bar.highlightCorner(BuildBarLayout::upgradeSlot);
        list.sprite(greyed.x, greyed.y, "build_hud_disabled", s, s);
    }
    const int size = static_cast<int>(5 * s);
    const sf::Vector2i upgradeLabel = bar.upgradeLabelTop();
    list.text(upgradeLabel.x, upgradeLabel.y, shown(game, "Upgrade"), size,
              refusal == UpgradeRefusal::Offered ? sf::Color::White : menuLabelGrey, true, hudFont);
    const sf::Vector2i priceAt = bar.upgradePriceCorner();
    const TurretUpgrade* next = nextUpgrade(turretKind(turret.spriteName), turret.level);
    if (next == nullptr) {
        list.text(priceAt.x, priceAt.y, shown(game, "max"), size, menuLabelGrey, false, hudFont);
    } else {
        const sf::Color colour = game.battle->crystals < next->price ? sf::Color::Red : sf::Color::White;
        list.text(priceAt.x, priceAt.y, std::to_string(next->price), size, colour, false, hudFont);
    }
}

// The path bar: "Sell" and its refund, the targeting button, each path's
// turret and its price, greyed out when the crystals are too few.
void addPathBar(const Game& game, const BuildBarLayout& bar, DrawList& list) {
    const float s = bar.scale;
    const sf::Vector2i tile = game.battle->selectedTile;
    const Entity& turret = *game.battle->world->getEntity(tile.x, tile.y);
    const TurretKind& kind = turretKind(turret.spriteName);
    list.sprite(bar.corner.x, bar.corner.y, "path_hud", s, s);
    addSellAndTargeting(game, bar, turret, list);
    const int size = static_cast<int>(5 * s);
    for (int path = 1; path <= pathCount; ++path) {
        const TurretPath& row = *turretPath(kind, path);
        const sf::Vector2f icon = bar.pathIconCorner(path);
        list.sprite(icon.x, icon.y, row.picture, s, s);
        const sf::Vector2f well = bar.pathHighlightCorner(path);
        if (pathRefusal(*game.battle, tile, path) != PathRefusal::Offered)
            list.sprite(well.x, well.y, "build_hud_disabled", s, s);
        if (game.selectedItem == hudId::pathButtons[path - 1]) list.sprite(well.x, well.y, "build_hud_selected", s, s);
        const sf::Vector2i priceAt = bar.pathPriceCorner(path);
        const sf::Color colour = game.battle->crystals < row.level.price ? sf::Color::Red : sf::Color::White;
        list.text(priceAt.x, priceAt.y, std::to_string(row.level.price), size, colour, false, hudFont);
    }
}

// The sell bar: "Sell" on its one button and the refund in the price strip.
void addSellBar(const Hud& hud, const BuildBarLayout& bar, DrawList& list) {
    if (!bar.shown) return;
    const Game& game = *hud.game;
    if (hud.pathBarShown()) {
        addPathBar(game, bar, list);
        return;
    }
    if (hud.upgradeBarShown()) {
        addUpgradeBar(game, bar, list);
        return;
    }
    const float s = bar.scale;
    const Entity* building = game.battle->world->getEntity(game.battle->selectedTile.x, game.battle->selectedTile.y);
    const int refund =
        saleRefundOf(building->type, building->spriteName, building->health, building->level, game.battle->mode).value_or(0);
    list.sprite(bar.corner.x, bar.corner.y, "sell_hud", s, s);
    if (game.selectedItem == hudId::sellButton) {
        const sf::Vector2f frame = bar.highlightCorner(1);
        list.sprite(frame.x, frame.y, "build_hud_selected", s, s);
    }
    const sf::Vector2i label = bar.sellLabelTop();
    list.text(label.x, label.y, shown(game, "Sell"), static_cast<int>(5 * s), sf::Color::White, true, hudFont);
    const sf::Vector2i price = bar.priceCorner();
    list.text(price.x, price.y, std::to_string(refund), static_cast<int>(5 * s), sf::Color::White, false, hudFont);
}

// The expedition's wave panel: where the island's script stands, what comes next and when.
std::string waveCountText(const Game& game) {
    const ExpeditionBattle& battle = game.battle->expedition;
    const std::size_t waves = game.battle->islandScript().waves.size();
    // Kept going, the waves have no last one to count to.
    if (battle.keptGoing) return filledIn(shown(game, "Wave %1"), {std::to_string(battle.wave)});
    return filledIn(shown(game, "Wave %1/%2"), {std::to_string(battle.wave), std::to_string(waves)});
}

void addBox(DrawList& list, const sf::FloatRect& box, sf::Color tint) {
    list.sprite(box.left, box.top, "pixel", box.width, box.height, false, tint);
}

// The next wave's monsters: each kind's small head at twice the game's scale,
// standing on the slot's floor and centred in it, then how many come.
void addWavePreview(const WavePanelLayout& panel, const Wave& wave, DrawList& list) {
    const float s = panel.scale;
    const float icon = static_cast<float>(monsterIconTexels) * 2;
    const std::vector<WaveMonsters> monsters = monstersOfWave(wave);
    for (std::size_t k = 0; k < monsters.size(); ++k) {
        const sf::Vector2f slot = panel.iconSlotCorner(static_cast<int>(k));
        const float x = slot.x + (WavePanelLayout::iconSlot - icon) / 2 * s;
        const float y = slot.y + (WavePanelLayout::iconRowHeight - icon) * s;
        list.sprite(x, y, "icon_" + monsterSpriteName(monsterKind(monsters[k].monster), monsters[k].colour), 2 * s,
                    2 * s);
        list.text(static_cast<int>(slot.x + (WavePanelLayout::iconSlot + WavePanelLayout::countGap) * s),
                  static_cast<int>(slot.y + (WavePanelLayout::iconRowHeight - WavePanelLayout::textSize) / 2 * s),
                  "x" + std::to_string(monsters[k].count), hudTextSize(WavePanelLayout::textSize, s), sf::Color::White,
                  false, hudFont);
    }
}

// The button is a lit box with its name until it has a picture of its own.
// With the pointer on it, the bonus a call would pay shows right of it.
void addNextWaveButton(const Game& game, const WavePanelLayout& panel, DrawList& list) {
    const float s = panel.scale;
    const sf::FloatRect button = panel.buttonArea();
    const bool hovered = game.selectedItem == hudId::nextWave;
    addBox(list, button, hovered ? nextWaveButtonLitTint : nextWaveButtonTint);
    const int textTop = static_cast<int>(button.top + (WavePanelLayout::buttonHeight - WavePanelLayout::textSize) / 2 * s);
    list.text(static_cast<int>(button.left + button.width / 2), textTop, shown(game, nextWaveLabel),
              hudTextSize(WavePanelLayout::textSize, s), sf::Color::White, true, hudFont);
    if (!hovered) return;
    const int bonusLeft = static_cast<int>(button.left + button.width + WavePanelLayout::padding * s);
    list.text(bonusLeft, textTop, "+" + std::to_string(nextWaveBonus(game.battle->expedition.waveTimer)),
              hudTextSize(WavePanelLayout::textSize, s), crystalColour, false, rewardFont);
}

void addWavePanel(const Game& game, DrawList& list) {
    if (game.battle->mode != Mode::Expedition) return;
    const ExpeditionBattle& battle = game.battle->expedition;
    const std::vector<Wave>& waves = game.battle->islandScript().waves;
    const WavePanelLayout panel = game.hud->wavePanel();
    const float s = panel.scale;
    const bool button = game.battle->nextWaveCallable() && !game.battle->paused;
    addBox(list, panel.box(button), hudPanelTint);
    const sf::Vector2f corner = panel.corner();
    const int textLeft = static_cast<int>(corner.x + WavePanelLayout::padding * s);
    const int textTop = static_cast<int>(corner.y + WavePanelLayout::padding * s);
    const int size = hudTextSize(WavePanelLayout::textSize, s);
    list.text(textLeft, textTop, waveCountText(game), size, sf::Color::White, false, hudFont);
    const std::optional<double> seconds = game.battle->secondsToNextWave();
    if (!seconds) {
        list.text(textLeft, static_cast<int>(panel.iconSlotCorner(0).y + (WavePanelLayout::iconRowHeight - WavePanelLayout::textSize) / 2 * s),
                  shown(game, lastWaveText), size, menuLabelGrey, false, hudFont);
        return;
    }
    list.text(static_cast<int>(corner.x + WavePanelLayout::timeColumn * s), textTop,
              secondsToWaveText(shown(game, inSecondsPattern), *seconds), size,
              menuLabelGrey, false, hudFont);
    addWavePreview(panel, waves[static_cast<std::size_t>(battle.wave)], list);
    if (button) addNextWaveButton(game, panel, list);
}

// The bonus of an early call rises from the button and fades, as a kill's reward does.
void addRisingWaveBonuses(const Game& game, DrawList& list) {
    if (game.battle->mode != Mode::Expedition) return;
    const WavePanelLayout panel = game.hud->wavePanel();
    const float s = panel.scale;
    const sf::FloatRect button = panel.buttonArea();
    for (const Feedback::WaveBonus& bonus : game.feedback.waveBonuses) {
        const double share = bonus.age / Feedback::rewardSeconds;
        const sf::Uint8 alpha = static_cast<sf::Uint8>(255 * (1 - share));
        const int x = static_cast<int>(button.left + button.width + WavePanelLayout::padding * s);
        const int y = static_cast<int>(button.top - 12 * s * share);
        list.text(x, y, "+" + std::to_string(bonus.crystals), hudTextSize(WavePanelLayout::textSize, s),
                  sf::Color(crystalColour.r, crystalColour.g, crystalColour.b, alpha), false, rewardFont);
    }
}

// The first monster on the island (by column, then row) whose kind has its
// health shown in the HUD, or null.
const Entity* tyrantOnIsland(const World& world) {
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = world.getEntity(x, y);
            const MonsterKind* kind = entity != nullptr ? findMonsterKind(entity->type) : nullptr;
            if (kind != nullptr && kind->healthBarInHud) return entity;
        }
    return nullptr;
}

// In an expedition, while a tyrant is on the island: its name, its health and
// its bar (the colours of the monsters' own bars) under the top row.
void addBossBar(const Hud& hud, DrawList& list) {
    Game& game = *hud.game;
    if (game.battle->mode != Mode::Expedition) return;
    const Entity* tyrant = tyrantOnIsland(*game.battle->world);
    if (tyrant == nullptr) return;
    const float s = game.projection.scale;
    const int health = std::max(tyrant->health, 0);
    const int full = std::max(tyrant->fullHealth, 1);
    const std::string line = shown(game, monsterKind(tyrant->type).name) + "  " + std::to_string(health) + "/" +
                             std::to_string(tyrant->fullHealth);
    const int size = hudTextSize(BossBarLayout::textSize, s);
    const float lineWidth =
        placedText(game.assetManager, 0, 0, line, size, sf::Color::White, false, hudFont).getLocalBounds().width;
    const BossBarLayout layout{game.windowWidth, s, lineWidth};
    const sf::FloatRect box = layout.box();
    addBox(list, box, hudPanelTint);
    list.text(static_cast<int>(box.left + BossBarLayout::padding * s), static_cast<int>(box.top + BossBarLayout::padding * s),
              line, size, sf::Color::White, false, hudFont);
    const sf::FloatRect bar = layout.bar();
    const float share = std::min(1.0f, static_cast<float>(health) / static_cast<float>(full));
    addBox(list, bar, sf::Color(26, 22, 38, 255));
    list.sprite(bar.left, bar.top, "pixel", bar.width * share, bar.height, false, healthBarColour(share));
}

// The box beside the open build bar: the lines of the button under the
// pointer or the pad, the price in red while the crystals are too few, as the
// bar's price strip writes it.
void addBuildInfo(const Hud& hud, const BuildBarLayout& bar, DrawList& list) {
    if (!bar.shown) return;
    Game& game = *hud.game;
    const std::vector<BuildOption> options = buildOptionsOf(*game.battle->rules);
    const auto hovered = std::find_if(options.begin(), options.end(),
                                      [&](const BuildOption& option) { return option.id == game.selectedItem; });
    if (hovered == options.end()) return;
    const BuildOption* option = &*hovered;
    const float s = bar.scale;
    const int size = hudTextSize(BuildInfoLayout::textSize, s);
    std::vector<std::string> lines = buildInfoLines(game, *option);
    const std::size_t priceLine = lines.size() - 1;
    if (keysWalkTheBar(game)) lines.push_back(barKeysLine(game.assetManager, game.controls));
    float widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, placedText(game.assetManager, 0, 0, line, size, sf::Color::White, false, hudFont)
                                      .getLocalBounds()
                                      .width);
    const sf::FloatRect box =
        BuildInfoLayout::box(bar, game.windowWidth, game.windowHeight, widest, static_cast<int>(lines.size()));
    addBox(list, box, hudPanelTint);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const sf::Vector2f at = BuildInfoLayout::lineCorner(box, s, static_cast<int>(k));
        const bool refused = game.battle->crystals < option->price || forbiddenByIronRule(*game.battle, *option);
        const sf::Color colour = k == 0 ? crystalColour
                                 : k == priceLine && refused ? sf::Color::Red
                                 : k == priceLine ? sf::Color::White
                                                  : menuLabelGrey;
        list.text(static_cast<int>(at.x), static_cast<int>(at.y), lines[k], size, colour, false, hudFont);
    }
}

// The first island's hint: its line in a dark box at the bottom centre.
void addHint(const Hud& hud, DrawList& list) {
    const Game& game = *hud.game;
    if (!hud.hints.shown || game.battle->paused) return;
    const float s = game.projection.scale;
    const sf::FloatRect box = hud.hintBox(*hud.hints.shown);
    addBox(list, box, hudPanelTint);
    list.text(static_cast<int>(box.left + HintLayout::padding * s), static_cast<int>(box.top + HintLayout::padding * s),
              hintShown(game.assetManager, game.controls, game.padUsedLast, *hud.hints.shown), hudTextSize(HintLayout::textSize, s), sf::Color::White, false, hudFont);
}

}  // namespace

std::string nextWaveTimeText(double seconds) { return secondsToWaveText(inSecondsPattern, seconds); }

std::string numbersShown(const AssetManager& assets, const std::vector<NumberPiece>& pieces) {
    std::string text;
    for (const NumberPiece& piece : pieces) {
        const std::string& pattern = piece.otherPattern != nullptr
                                         ? assets.text(piece.pattern, piece.otherPattern, piece.count)
                                         : assets.text(piece.pattern);
        text += (text.empty() ? "" : ", ") + filledIn(pattern, {piece.first, piece.second});
    }
    return withCapitalFirstLetter(text);
}

bool forbiddenByIronRule(const Battle& battle, const BuildOption& option) {
    return battle.buildRefusal(option.spriteName, battle.selectedTile) == Battle::BuildRefusal::IronRule;
}

std::vector<std::string> buildInfoLines(const Game& game, const BuildOption& option) {
    const AssetManager& assets = game.assetManager;
    const Ruleset& rules = *game.battle->rules;
    // What the iron rule forbids says so where the price would stand.
    const std::string price = forbiddenByIronRule(*game.battle, option)
                                  ? ironRuleText(assets, rules, *game.battle->ironRule())
                                  : filledIn(assets.text(buildPricePattern), {std::to_string(option.price)});
    if (const TurretKind* kind = rules.findTurret(option.spriteName)) {
        const TurretPanel& panel = kind->panel;
        return {assets.text(panel.name), assets.text(*panel.effect != '\0' ? panel.effect : panel.description),
                numbersShown(assets, turretNumberPieces(*kind, 1)), price};
    }
    return {assets.text("MINE"),
            filledIn(assets.text("Mines %1 crystals every %2 seconds."),
                     {std::to_string(rules.mine.delivery), std::to_string(static_cast<int>(rules.mine.deliverySeconds))}),
            assets.text(mineStandsText), price};
}

WavePanelLayout Hud::wavePanel() const {
    const float scale = game->projection.scale;
    const sf::Text label = placedText(game->assetManager, 0, 0, game->assetManager.text(nextWaveLabel),
                                      hudTextSize(WavePanelLayout::textSize, scale), sf::Color::White, true, "pixelmix");
    return WavePanelLayout{scale, label.getLocalBounds().width};
}

std::string barKeysLine(const AssetManager& texts, const Controls& controls) {
    return filledIn(texts.text(barKeysPattern),
                    {firstKeyWord(texts, controls, Action::CursorLeft), firstKeyWord(texts, controls, Action::CursorRight),
                     firstKeyWord(texts, controls, Action::Act), firstKeyWord(texts, controls, Action::Back)});
}

bool keysWalkTheBar(const Game& game) { return game.cursorByKeys && !game.padUsedLast; }

namespace {

// A shared game names its island at the top of the battle, and a daily
// island's practice says it is one.
void addSharedGameLine(const Game& game, DrawList& list) {
    const std::optional<SharedGame>& shared = game.battle->shared;
    if (!shared || !game.battle->code) return;
    const AssetManager& assets = game.assetManager;
    const std::string code = islandCodeText(*game.battle->code);
    const std::string line =
        shared->day == 0
            ? filledIn(assets.text("Island: %1"), {code})
            : filledIn(assets.text(shared->practice ? "Daily island %1, practice: %2" : "Daily island %1: %2"),
                       {dayText(shared->day), code});
    const int size = smallTextSize(game.hud->grid);
    list.text(game.windowWidth / 2, size / 2, line, size, menuLabelGrey, true, "pixelmix");
}

}  // namespace

DrawList gameHudDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    DrawList list;
    addLostBuildings(game, list);
    addFloatingRewards(game, list);
    addCrystalCounter(game, list);
    addElement(game, list);
    addHearts(game, list);
    addLostHearts(game, list);
    addInformationPanel(game, list);
    addSpeedButton(game, list);
    addWavePanel(game, list);
    addBossBar(hud, list);
    addRisingWaveBonuses(game, list);
    addHint(hud, list);
    addSharedGameLine(game, list);
    // A bar the player opened lies over every other part of the HUD. Behind the
    // pause and the options it stays open but is not drawn: it takes no clicks
    // there, and the menus' lines are never covered by it.
    if (!game.battle->paused) {
        const BuildBarLayout buildBar = hud.buildBar();
        addBuildBar(game, buildBar, list);
        addBuildInfo(hud, buildBar, list);
        addSellBar(hud, hud.sellBar(), list);
    }
    return list;
}

std::vector<std::string> keysPanelLines(const AssetManager& texts, const Controls& controls, bool upgrades) {
    const std::string buildKeys = buildKeyWords(texts, controls, BuildBarLayout::slots);
    return {filledIn(texts.text(speedKeysPattern),
                     {keyWords(texts, controls, Action::Speed),
                      keyWords(texts, controls, Action::Pause) + ", " + keyWords(texts, controls, Action::Back)}),
            upgrades ? filledIn(texts.text(upgradeKeysPattern),
                                {buildKeys, firstKeyWord(texts, controls, Action::Build1),
                                 firstKeyWord(texts, controls, buildAction(2))})
                     : filledIn(texts.text(buildKeysPattern), {buildKeys, firstKeyWord(texts, controls, Action::Build1)}),
            filledIn(texts.text(muteKeysPattern),
                     {keyWords(texts, controls, Action::Mute), keyWords(texts, controls, Action::Debug)})};
}

namespace {

const AssetManager& englishTexts() {
    static const AssetManager english{AssetManager::NoFiles{}};
    return english;
}

}  // namespace

std::string buildKeysLine(int buttons) {
    const Controls defaults = defaultControls();
    return filledIn(buildKeysPattern, {buildKeyWords(englishTexts(), defaults, buttons), "1"});
}

std::string upgradeKeysLine(int buttons) {
    const Controls defaults = defaultControls();
    return filledIn(upgradeKeysPattern, {buildKeyWords(englishTexts(), defaults, buttons), "1", "2"});
}

// The argument has no effect on the HUD.
void Hud::drawGameHud(int) { game->drawList(gameHudDrawList(*this)); }
