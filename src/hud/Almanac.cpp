#include "hud/Almanac.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/AlmanacLayout.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuFocus.h"
#include "hud/WriteWarnings.h"
#include "save/MetKinds.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Ruleset.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

const std::string textFont = "pixelmix";
// A kind not met yet: its picture darkened to a silhouette.
const sf::Color silhouetteTint(20, 18, 34, 255);
// The cell under the pointer or the keyboard, and the others.
const sf::Color markedCellTint(104, 92, 168, 255);
const sf::Color cellTint(40, 36, 66, 220);

// The levels a turret row holds: I, its own shot, then one for each of its
// upgrades (a level-IV path is a row of its own, not one of these).
constexpr int rowLevels = 1 + static_cast<int>(std::extent_v<decltype(TurretKind::upgrades)>);

// --- The shelves -------------------------------------------------------------

AlmanacEntry turretEntry(const TurretKind& kind) {
    AlmanacEntry entry{AlmanacEntry::Kind::Turret, kind.spriteName, {}, &kind, nullptr};
    for (int level = 1; level <= rowLevels; ++level)
        entry.pictures.push_back(turretLevelPicture(kind.spriteName, level));
    return entry;
}

// Whether a turret row has that path (a row of other rules may have none).
bool hasPath(const TurretKind& kind, int path) {
    const TurretPath* row = turretPath(kind, path);
    return row != nullptr && row->name != nullptr;
}

AlmanacEntry pathEntry(const TurretKind& kind, int path) {
    const TurretPath& row = *turretPath(kind, path);
    AlmanacEntry entry{AlmanacEntry::Kind::Path, row.name, {row.picture}, &kind, nullptr};
    entry.path = path;
    return entry;
}

AlmanacEntry foeEntry(const MonsterKind& kind) {
    AlmanacEntry entry{AlmanacEntry::Kind::Foe, kind.type, {}, nullptr, &kind};
    if (kind.colourful) {
        for (const char* colour : monsterColours) entry.pictures.push_back(monsterSpriteName(kind, colour));
    } else {
        entry.pictures.push_back(monsterSpriteName(kind, ""));
    }
    return entry;
}

bool listed(const std::vector<AlmanacEntry>& entries, std::string_view name) {
    return std::any_of(entries.begin(), entries.end(), [&](const AlmanacEntry& entry) { return entry.name == name; });
}

// --- The lines ---------------------------------------------------------------

// A count with its noun in the form the language gives that count.
std::string counted(const AssetManager& texts, std::string_view one, std::string_view other, int count) {
    return filledIn(texts.text(one, other, count), {std::to_string(count)});
}

std::string crystals(const AssetManager& texts, int count) {
    return counted(texts, "%1 crystal", "%1 crystals", count);
}

// A turret's numbers at a level, in the pieces the panel writes them in. At
// level I the reload and the reach are the ruleset's shared numbers; above it
// the level's row.
std::vector<NumberPiece> turretPieces(const Ruleset& rules, const TurretKind& kind, int level) {
    const ShotEffect& shot = turretShot(kind, level);
    const double reload = level > 1 ? upgradeTo(kind, level).reloadSeconds : rules.numbers.turretReloadSeconds;
    const int reach = level > 1 ? upgradeTo(kind, level).reach : rules.numbers.turretReach;
    std::vector<NumberPiece> pieces;
    if (shot.damage > 0) pieces.push_back({"damage %1", std::to_string(shot.damage), ""});
    if (shot.slowFactor > 1) pieces.push_back({"slows x%1", std::to_string(shot.slowFactor), ""});
    if (shot.stunSeconds > 0) pieces.push_back({"stuns %1 s", secondsText(shot.stunSeconds), ""});
    pieces.push_back({"every %1 s", secondsText(reload), ""});
    pieces.push_back({"reach %1 tile", std::to_string(reach), "", "reach %1 tiles", reach});
    return pieces;
}

void addTurretLines(const AssetManager& texts, const Ruleset& rules, const TurretKind& kind,
                    std::vector<std::string>& lines) {
    lines.push_back(texts.text(kind.panel.name));
    lines.push_back(texts.text(kind.purpose));
    lines.push_back(filledIn(texts.text(buildPricePattern), {std::to_string(kind.price)}));
    lines.push_back(
        filledIn(texts.text("Level %1: %2"), {levelNumeral(1), numbersShown(texts, turretPieces(rules, kind, 1))}));
    for (int level = 2; level <= rowLevels; ++level)
        lines.push_back(filledIn(texts.text("Level %1 (upgrade: %2): %3"),
                                 {levelNumeral(level), crystals(texts, upgradeTo(kind, level).price),
                                  numbersShown(texts, turretPieces(rules, kind, level))}));
    lines.push_back(texts.text("Upgrades are bought on the expedition's islands from the second on."));
}

// A path: its name, what it is for, the turret it is taken on, its price and
// numbers at level IV, and its rule.
void addPathLines(const AssetManager& texts, const TurretKind& kind, int path, std::vector<std::string>& lines) {
    const TurretPath& row = *turretPath(kind, path);
    lines.push_back(texts.text(row.panel.name));
    lines.push_back(texts.text(row.panel.description));
    lines.push_back(texts.text(kind.panel.name));
    lines.push_back(filledIn(texts.text("Level %1 (upgrade: %2): %3"),
                             {levelNumeral(pathLevel), crystals(texts, row.level.price),
                              numbersShown(texts, pathNumberPieces(kind, path))}));
    lines.push_back(texts.text(row.panel.effect));
    lines.push_back(texts.text("Upgrades are bought on the expedition's islands from the second on."));
}

void addMineLines(const AssetManager& texts, const MineKind& mine, std::vector<std::string>& lines) {
    lines.push_back(texts.text("MINE"));
    lines.push_back(texts.text(mine.purpose));
    lines.push_back(filledIn(texts.text(buildPricePattern), {std::to_string(mine.price)}));
    lines.push_back(filledIn(texts.text("Mines %1 %2."),
                             {crystals(texts, mine.delivery), counted(texts, "every %1 second", "every %1 seconds",
                                                                      static_cast<int>(mine.deliverySeconds))}));
    lines.push_back(texts.text(mineStandsText));
    lines.push_back(numbersShown(texts, {{"health %1", std::to_string(mine.health), ""}}));
}

bool inRows(Rows<MonsterKind> rows, std::string_view type) {
    return std::any_of(rows.begin(), rows.end(), [&](const MonsterKind& kind) { return type == kind.type; });
}

// The expedition's islands whose scripts send the type, by their numbers from 1: "2, 5, 7".
std::string islandsSending(const Ruleset& rules, std::string_view type) {
    std::string numbers;
    for (std::size_t island = 0; island < rules.islands.size(); ++island) {
        const ExpeditionIsland& row = rules.islands[island];
        const bool sends = std::any_of(row.waves.begin(), row.waves.end(), [&](const Wave& wave) {
            return std::any_of(wave.groups.begin(), wave.groups.end(),
                               [&](const WaveGroup& group) { return type == group.monster; });
        });
        if (sends) numbers += (numbers.empty() ? "" : ", ") + std::to_string(island + 1);
    }
    return numbers;
}

void addFoeLines(const AssetManager& texts, const Ruleset& rules, const MonsterKind& kind,
                 std::vector<std::string>& lines) {
    lines.push_back(texts.text(kind.name));
    lines.push_back(texts.text(kind.purpose));
    lines.push_back(numbersShown(texts, {{"health %1", std::to_string(kind.baseHealth), ""},
                                         {"a step every %1 s", secondsText(kind.pause), ""}}));
    const ElementKind* element = findElementKind(kind.element);
    lines.push_back(element != nullptr ? filledIn(texts.text("Element: %1"), {texts.text(element->name)})
                                       : texts.text("Element: the one of its colour"));
    if (kind.armour > 0)
        lines.push_back(counted(texts, "Its armour takes %1 point off every blow.",
                                "Its armour takes %1 points off every blow.", kind.armour));
    if (!kind.slowable) lines.push_back(texts.text("No slow or freeze holds on it."));
    if (kind.flies) lines.push_back(texts.text("It flies over water."));
    if (kind.split.count > 0) {
        const std::string_view leftName = rules.monster(kind.split.type).name;
        lines.push_back(
            filledIn(texts.text("When it dies it leaves %1 x %2 of %3 health."),
                     {std::to_string(kind.split.count), texts.text(leftName), std::to_string(kind.split.health)}));
    }
    lines.push_back(counted(texts, "A blow of it on the altar costs %1 heart.",
                            "A blow of it on the altar costs %1 hearts.", kind.altarHearts));
    if (inRows(rules.classicMonsters, kind.type)) lines.push_back(texts.text("It comes in Classic."));
    const std::string islands = islandsSending(rules, kind.type);
    if (!islands.empty()) lines.push_back(filledIn(texts.text("It comes on the expedition's islands %1."), {islands}));
}

// --- Where the almanac stands --------------------------------------------------

// The entries of the shelves, counted without making them: every turret row,
// the mine, each path once and each foe type once.
int entryCount(const Ruleset& rules) {
    std::vector<std::string_view> foes;
    for (Rows<MonsterKind> rows : {rules.classicMonsters, rules.expeditionMonsters})
        for (const MonsterKind& kind : rows)
            if (std::find(foes.begin(), foes.end(), kind.type) == foes.end()) foes.push_back(kind.type);
    std::vector<std::string_view> paths;
    for (const TurretKind& kind : rules.turrets)
        for (int path = 1; path <= pathCount; ++path)
            if (hasPath(kind, path) && std::find(paths.begin(), paths.end(), kind.paths[path - 1].name) == paths.end())
                paths.push_back(kind.paths[path - 1].name);
    return static_cast<int>(rules.turrets.size()) + 1 + static_cast<int>(paths.size()) + static_cast<int>(foes.size());
}

int entryCount(const Game& game) { return entryCount(*game.battle->rules); }

// The shelves' entry of an index, counted over them all.
const AlmanacEntry& entryAt(const std::vector<AlmanacShelf>& shelves, int index) {
    for (const AlmanacShelf& shelf : shelves) {
        if (index < static_cast<int>(shelf.entries.size())) return shelf.entries[static_cast<std::size_t>(index)];
        index -= static_cast<int>(shelf.entries.size());
    }
    return shelves.back().entries.back();
}

// The rows of cells the keys walk, top to bottom: each the entries' indices, left to right.
std::vector<std::vector<int>> cellRows(const Ruleset& rules) {
    std::vector<std::vector<int>> rows;
    int next = 0;
    for (const AlmanacShelf& shelf : almanacShelves(rules)) {
        const int count = static_cast<int>(shelf.entries.size());
        for (int first = 0; first < count; first += AlmanacLayout::cellsPerRow) {
            std::vector<int>& row = rows.emplace_back();
            for (int k = first; k < std::min(count, first + AlmanacLayout::cellsPerRow); ++k) row.push_back(next + k);
        }
        next += count;
    }
    return rows;
}

AlmanacLayout layoutOf(const Game& game, const std::vector<AlmanacShelf>& shelves) {
    AlmanacLayout layout{game.hud->grid, game.windowWidth, game.windowHeight, game.projection.scale, {}};
    for (const AlmanacShelf& shelf : shelves) layout.shelfCells.push_back(static_cast<int>(shelf.entries.size()));
    return layout;
}

void focusOn(AlmanacScreen& screen, int line, int entries) {
    screen.focus = line;
    if (line < entries) screen.lastEntry = line;
}

// Up or Down from the keyboard's line: the same column of the row above or
// below (its last cell where that row is shorter), "Back" under the last row
// and above the first, round and round.
int verticalStep(const std::vector<std::vector<int>>& rows, int focus, int entries, int step) {
    if (rows.empty()) return entries;
    const int count = static_cast<int>(rows.size());
    int row = -1;
    int column = 0;
    for (int r = 0; r < count; ++r) {
        const auto at = std::find(rows[r].begin(), rows[r].end(), focus);
        if (at != rows[r].end()) {
            row = r;
            column = static_cast<int>(at - rows[r].begin());
        }
    }
    // "Back" stands as the row after the last.
    const int from = row < 0 ? count : row;
    const int to = ((from + step) % (count + 1) + count + 1) % (count + 1);
    if (to == count) return entries;
    const std::vector<int>& target = rows[to];
    return target[std::min<std::size_t>(static_cast<std::size_t>(column), target.size() - 1)];
}

// The walking keys: the menus' on the main menu's almanac; over the battle the
// battle's own, as on the pause screen (the cursor's arrows, the act key).
MenuKey almanacKeyOf(const Game& game, sf::Keyboard::Key key) {
    if (game.gameState != InGame) return menuKeyOf(game.controls, key);
    if (keyDoes(game.controls, Action::CursorUp, key)) return MenuKey::Up;
    if (keyDoes(game.controls, Action::CursorDown, key)) return MenuKey::Down;
    if (keyDoes(game.controls, Action::CursorLeft, key)) return MenuKey::Left;
    if (keyDoes(game.controls, Action::CursorRight, key)) return MenuKey::Right;
    if (keyDoes(game.controls, Action::Act, key)) return MenuKey::Enter;
    return MenuKey::None;
}

void takeWalkingKey(Game& game, MenuKey key) {
    AlmanacScreen& screen = game.hud->almanac;
    const int entries = entryCount(game);
    switch (key) {
        case MenuKey::Up:
        case MenuKey::Down:
            focusOn(screen,
                    verticalStep(cellRows(*game.battle->rules), screen.focus, entries, key == MenuKey::Up ? -1 : 1),
                    entries);
            break;
        case MenuKey::Left:
        case MenuKey::Right:
            // Along the entries, round and round; "Back" stays where it is.
            if (screen.focus < entries && entries > 0)
                focusOn(screen, ((screen.focus + (key == MenuKey::Left ? -1 : 1)) % entries + entries) % entries,
                        entries);
            break;
        case MenuKey::Enter:
            if (screen.focus >= entries) {
                game.sound.play(SoundId::MenuClick);
                leaveAlmanac(game);
            }
            break;
        default:
            break;
    }
}

// --- Drawing -------------------------------------------------------------------

void addBox(DrawList& list, const sf::FloatRect& box, sf::Color tint) {
    list.sprite(box.left, box.top, "pixel", box.width, box.height, false, tint);
}

// A picture's size in texture pixels; nothing for a picture the game lacks.
sf::Vector2f pictureSize(const AssetManager& assets, const std::string& name) {
    const auto sprite = assets.sprites.find(name);
    if (sprite == assets.sprites.end()) return {0, 0};
    const sf::IntRect rect = sprite->second.getTextureRect();
    return {static_cast<float>(rect.width), static_cast<float>(rect.height)};
}

// Pictures side by side, centred in the box, each as large as the box holds
// them all, at a whole number of window pixels per texture pixel (at most
// `largest` times the game's scale), standing on the box's foot line.
void addPictures(DrawList& list, const AssetManager& assets, const std::vector<std::string>& names,
                 const sf::FloatRect& box, float gameScale, float largest, bool silhouettes) {
    float width = 0;
    float height = 0;
    for (const std::string& name : names) {
        const sf::Vector2f size = pictureSize(assets, name);
        width += size.x;
        height = std::max(height, size.y);
    }
    // Pictures the game lacks (a kind of a test's rules) are still named, and draw nothing.
    if (width <= 0 || height <= 0) {
        for (const std::string& name : names) list.sprite(box.left, box.top, name, gameScale, gameScale);
        return;
    }
    const float gaps = static_cast<float>(names.size() - 1) * AlmanacLayout::gap * gameScale;
    const float fit = std::min({(box.width - gaps) / width, box.height / height, largest * gameScale});
    // Below two window pixels a texture pixel, whole pixels would halve the picture: it takes the fit as it is.
    const float scale = fit >= 2 ? std::floor(fit) : fit;
    float left = std::floor(box.left + (box.width - width * scale - gaps) / 2);
    const float foot = std::floor(box.top + (box.height + height * scale) / 2);
    for (const std::string& name : names) {
        const sf::Vector2f size = pictureSize(assets, name);
        list.sprite(left, foot - size.y * scale, name, scale, scale, false,
                    silhouettes ? silhouetteTint : sf::Color::White);
        left += size.x * scale + AlmanacLayout::gap * gameScale;
    }
}

// The text broken at its spaces into lines no wider than `width` window pixels
// (a word wider than that stands alone on its line).
std::vector<std::string> wrapped(AssetManager& assets, const std::string& text, int size, float width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(from, end - from);
        const std::string longer = line.empty() ? word : line + ' ' + word;
        const float measured =
            placedText(assets, 0, 0, longer, size, sf::Color::White, false, textFont).getLocalBounds().width;
        if (!line.empty() && measured > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        from = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The same, measured once for each language, size and width.
const std::vector<std::string>& wrappedOnce(const Hud& hud, const std::string& text, int size, float width) {
    AssetManager& assets = hud.game->assetManager;
    const std::string key = assets.language + '\x04' + std::to_string(size) + '\x04' +
                            std::to_string(static_cast<int>(width)) + '\x04' + text;
    auto& cache = hud.almanac.wrappedTexts;
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    // A few hundred texts at most in a session: every page in every language at a few window sizes.
    if (cache.size() > 2000) cache.clear();
    return cache.emplace(key, wrapped(assets, text, size, width)).first->second;
}

void addPanel(DrawList& list, const Hud& hud, const AlmanacLayout& layout, const AlmanacEntry& entry, bool met) {
    Game& game = *hud.game;
    AssetManager& assets = game.assetManager;
    const sf::FloatRect room = layout.panel();
    const std::vector<std::string> lines = almanacLines(assets, *game.battle->rules, entry, met);
    const int left = static_cast<int>(layout.linesLeft());
    const int bottom = static_cast<int>(room.top + room.height - layout.px(AlmanacLayout::padding));
    // The lines first, so that the panel's box ends under the last of them.
    DrawList texts;
    int top = layout.linesTop();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool name = k == 0;
        const int size = name ? layout.nameSize() : layout.lineSize();
        const sf::Color colour = name ? crystalColour : k == 1 ? sf::Color::White : menuLabelGrey;
        for (const std::string& line : wrappedOnce(hud, lines[k], size, layout.linesWidth())) {
            if (top + size > bottom) break;
            texts.text(left, top, line, size, colour, false, textFont);
            top += name ? size + layout.linePitch() - layout.lineSize() : layout.linePitch();
        }
        // What it is for stands apart from the name above and the numbers below.
        if (k <= 1) top += layout.linePitch() / 2;
    }
    const float height = std::min(room.height, top + layout.px(AlmanacLayout::padding) - room.top);
    addBox(list, {room.left, room.top, room.width, height}, hudPanelTint);
    const std::vector<std::string> pictures = met ? entry.pictures : std::vector<std::string>{entry.pictures.front()};
    addPictures(list, assets, pictures, layout.pictureArea(), layout.scale, AlmanacLayout::largestPictureScale, !met);
    list.append(texts);
}

void addShelves(DrawList& list, const Hud& hud, const AlmanacLayout& layout, const std::vector<AlmanacShelf>& shelves,
                int marked) {
    const Game& game = *hud.game;
    AssetManager& assets = hud.game->assetManager;
    int index = 0;
    for (std::size_t shelf = 0; shelf < shelves.size(); ++shelf) {
        const int s = static_cast<int>(shelf);
        list.text(static_cast<int>(layout.shelvesLeft()), static_cast<int>(layout.shelfTop(s)),
                  assets.text(shelves[shelf].label), layout.labelSize(), menuLabelGrey, false, textFont);
        for (std::size_t k = 0; k < shelves[shelf].entries.size(); ++k, ++index) {
            const AlmanacEntry& entry = shelves[shelf].entries[k];
            const sf::FloatRect cell = layout.cellArea(s, static_cast<int>(k));
            addBox(list, cell, index == marked ? markedCellTint : cellTint);
            const float inset = layout.px(AlmanacLayout::gap) / 2;
            const sf::FloatRect inside{cell.left + inset, cell.top + inset, cell.width - 2 * inset,
                                       cell.height - 2 * inset};
            addPictures(list, assets, {entry.pictures.front()}, inside, layout.scale, AlmanacLayout::largestCellScale,
                        !game.metKinds.met.met(entry.name));
        }
    }
}

}  // namespace

std::vector<AlmanacShelf> almanacShelves(const Ruleset& rules) {
    AlmanacShelf turrets{"Turrets", {}};
    for (const TurretKind& kind : rules.turrets) turrets.entries.push_back(turretEntry(kind));
    turrets.entries.push_back({AlmanacEntry::Kind::Mine, rules.mine.type, {rules.mine.spriteName}, nullptr, nullptr});
    AlmanacShelf paths{"Paths", {}};
    for (const TurretKind& kind : rules.turrets)
        for (int path = 1; path <= pathCount; ++path)
            if (hasPath(kind, path) && !listed(paths.entries, kind.paths[path - 1].name))
                paths.entries.push_back(pathEntry(kind, path));
    AlmanacShelf foes{"Foes", {}};
    for (Rows<MonsterKind> rows : {rules.classicMonsters, rules.expeditionMonsters})
        for (const MonsterKind& kind : rows)
            if (!listed(foes.entries, kind.type)) foes.entries.push_back(foeEntry(kind));
    if (paths.entries.empty()) return {turrets, foes};
    return {turrets, paths, foes};
}

std::vector<AlmanacEntry> almanacEntries(const Ruleset& rules) {
    std::vector<AlmanacEntry> entries;
    for (const AlmanacShelf& shelf : almanacShelves(rules))
        entries.insert(entries.end(), shelf.entries.begin(), shelf.entries.end());
    return entries;
}

std::vector<std::string> almanacLines(const AssetManager& texts, const Ruleset& rules, const AlmanacEntry& entry,
                                      bool met) {
    if (!met) {
        const bool building = entry.kind != AlmanacEntry::Kind::Foe;
        return {"???", texts.text(building ? "Not met yet: build one in a battle to read it here."
                                           : "Not met yet: it shows here once it has come to one of your battles.")};
    }
    std::vector<std::string> lines;
    switch (entry.kind) {
        case AlmanacEntry::Kind::Turret:
            addTurretLines(texts, rules, *entry.turret, lines);
            break;
        case AlmanacEntry::Kind::Mine:
            addMineLines(texts, rules.mine, lines);
            break;
        case AlmanacEntry::Kind::Path:
            addPathLines(texts, *entry.turret, entry.path, lines);
            break;
        case AlmanacEntry::Kind::Foe:
            addFoeLines(texts, rules, *entry.monster, lines);
            break;
    }
    return lines;
}

bool almanacShown(const Game& game) {
    return game.gameState == Almanac || (game.gameState == InGame && game.battle->paused && game.hud->almanac.overGame);
}

void openAlmanac(Game& game) {
    game.hud->almanac.focus = 0;
    game.hud->almanac.lastEntry = 0;
    if (game.gameState == InGame) {
        game.hud->almanac.overGame = true;
        game.hud->updateHudElements(InGame);
    } else {
        game.hud->almanac.overGame = false;
        game.changeGameState(Almanac);
    }
}

void leaveAlmanac(Game& game) {
    // The almanac tells of an unreadable almanac.cfg, and of one it could not write, only once.
    game.metKinds.keptAside.as.reset();
    game.metKindsProblem = WriteProblem::None;
    if (game.hud->almanac.overGame) {
        game.hud->almanac.overGame = false;
        game.hud->updateHudElements(InGame);
    } else {
        game.changeGameState(MainMenu);
    }
}

void almanacAction(Game& game, int id) {
    if (id == hudId::leaveScreen) {
        game.sound.play(SoundId::MenuClick);
        leaveAlmanac(game);
        return;
    }
    const int entry = id - hudId::firstAlmanacEntry;
    if (entry < 0 || entry >= entryCount(game)) return;
    game.sound.play(SoundId::MenuClick);
    focusOn(game.hud->almanac, entry, entryCount(game));
}

bool takeAlmanacEvent(Game& game, const sf::Event& event) {
    if (!almanacShown(game)) return false;
    if (event.type == sf::Event::MouseButtonPressed) {
        if (event.mouseButton.button == sf::Mouse::Left && game.selectedItem != hudId::none)
            game.hud->executeMenuAction();
        return true;
    }
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased) return false;
    const sf::Keyboard::Key key = event.key.code;
    // Escape acts on release, as everywhere in the game.
    if (keyDoes(game.controls, Action::Back, key)) {
        if (!pressed) leaveAlmanac(game);
        return true;
    }
    // Over the paused battle only Back leads back to it: the pause and the options keys stop here.
    if (isPauseKey(game.controls, key) || keyDoes(game.controls, Action::Options, key)) return true;
    const MenuKey walk = almanacKeyOf(game, key);
    if (walk == MenuKey::None) return false;
    if (pressed) {
        game.hud->focusByKeys = true;
        takeWalkingKey(game, walk);
    }
    return true;
}

bool Hud::takeAlmanacEvent(const sf::Event& event) { return ::takeAlmanacEvent(*game, event); }

void Hud::meetKindsOnIsland() { ::meetKindsOnIsland(*game); }

int shownAlmanacEntry(const Hud& hud) {
    const Game& game = *hud.game;
    const int entries = entryCount(game);
    const int hovered = game.selectedItem - hudId::firstAlmanacEntry;
    if (hovered >= 0 && hovered < entries) return hovered;
    const int focus = hud.almanac.focus < entries ? hud.almanac.focus : hud.almanac.lastEntry;
    return std::clamp(focus, 0, std::max(0, entries - 1));
}

int almanacKeyFocusedItem(const Hud& hud) {
    const int focus = hud.almanac.focus;
    return focus < entryCount(*hud.game) ? hudId::firstAlmanacEntry + focus : hudId::leaveScreen;
}

void Hud::addAlmanacElements() {
    const std::vector<AlmanacShelf> shelves = almanacShelves(*game->battle->rules);
    const AlmanacLayout layout = layoutOf(*game, shelves);
    int index = 0;
    for (std::size_t shelf = 0; shelf < shelves.size(); ++shelf)
        for (std::size_t k = 0; k < shelves[shelf].entries.size(); ++k)
            addHudElement(layout.cellArea(static_cast<int>(shelf), static_cast<int>(k)),
                          hudId::firstAlmanacEntry + index++);
    addHudElement(
        placedText(game->assetManager, grid.windowCentreX, layout.backTop(),
                   highlighted(game->assetManager.text("Back")), grid.textSize, sf::Color::White, true, textFont)
            .getGlobalBounds(),
        hudId::leaveScreen);
}

DrawList almanacDrawList(const Hud& hud) {
    Game& game = *hud.game;
    const std::vector<AlmanacShelf> shelves = almanacShelves(*game.battle->rules);
    const AlmanacLayout layout = layoutOf(game, shelves);
    DrawList list;
    // Over the bright island the almanac is veiled as the options are, so that no part of the battle shines through.
    const int veils = hud.almanac.overGame ? 4 : 1;
    for (int layer = 0; layer < veils; ++layer)
        list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    list.text(hud.grid.windowCentreX, layout.titleTop(), game.assetManager.text("ALMANAC"), layout.titleSize(),
              sf::Color::White, true, "arcade");
    const int entriesCount = entryCount(game);
    const int shown = shownAlmanacEntry(hud);
    // The cell marked: the one under the pointer, or the keyboard's once a key was used.
    const int hovered = game.selectedItem - hudId::firstAlmanacEntry;
    const int marked = hovered >= 0 && hovered < entriesCount                ? hovered
                       : hud.focusByKeys && hud.almanac.focus < entriesCount ? hud.almanac.focus
                                                                             : -1;
    addShelves(list, hud, layout, shelves, marked);
    if (entriesCount > 0) {
        const AlmanacEntry& entry = entryAt(shelves, shown);
        addPanel(list, hud, layout, entry, game.metKinds.met.met(entry.name));
    }
    const bool backMarked = game.selectedItem == hudId::leaveScreen ||
                            (hud.focusByKeys && hud.almanac.focus >= entriesCount && hovered < 0);
    addActionableLine(list, hud.grid, layout.backTop(), game.assetManager.text("Back"), backMarked);
    // An almanac.cfg that could not be read was kept aside, or one could not be written: said once, at the top.
    std::vector<std::string> notes;
    if (game.metKinds.keptAside.as)
        notes.push_back(filledIn(game.assetManager.text("almanac.cfg could not be read (%1): kept as %2"),
                                 {game.metKinds.keptAside.why, *game.metKinds.keptAside.as}));
    if (game.metKindsProblem != WriteProblem::None)
        notes.push_back(
            failedWriteText(game.assetManager, "almanac.cfg could not be written: %1.", game.metKindsProblem));
    const int noteSize = smallTextSize(hud.grid);
    for (std::size_t i = 0; i < notes.size(); ++i)
        list.text(hud.grid.windowCentreX, noteSize / 2 + static_cast<int>(i) * (noteSize + hud.grid.lineGap / 2),
                  notes[i], noteSize, warningRed, true, textFont);
    return list;
}

bool meetKindsStanding(const World& world, const Ruleset& rules, MetKinds& met) {
    // The island's kinds, each once, by their rows (a few dozen at most): its
    // hundreds of entities are told apart by address, and only those few names are looked up.
    std::vector<const char*> names;
    const void* lastRow = nullptr;
    std::vector<const void*> rows;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr) continue;
            const void* row = entity->monster != nullptr         ? static_cast<const void*>(entity->monster)
                              : entity->turret != nullptr        ? static_cast<const void*>(entity->turret)
                              : entity->kind == EntityKind::Mine ? static_cast<const void*>(&rules.mine)
                                                                 : nullptr;
            if (row == nullptr || row == lastRow) continue;
            lastRow = row;
            if (std::find(rows.begin(), rows.end(), row) != rows.end()) continue;
            rows.push_back(row);
            names.push_back(entity->monster != nullptr  ? entity->monster->type
                            : entity->turret != nullptr ? entity->turret->spriteName
                                                        : rules.mine.type);
        }
    // A turret on a level-IV path meets its path too.
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr || entity->turret == nullptr) continue;
            if (hasPath(*entity->turret, entity->path)) names.push_back(turretPath(*entity->turret, entity->path)->name);
        }
    bool anyNew = false;
    for (const char* name : names) anyNew = met.meet(name) || anyNew;
    return anyNew;
}

void meetKindsOnIsland(Game& game) {
    // Only the player's own battle on the screen: not a watched one, nor one
    // played again without a window.
    if (game.gameState != InGame || game.watching != nullptr || game.window == nullptr) return;
    if (meetKindsStanding(*game.battle->world, *game.battle->rules, game.metKinds.met)) game.saveMetKinds();
}
