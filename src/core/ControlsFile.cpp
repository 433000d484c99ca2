/*
 * Turns the player's key and pad bindings into strict line-based text and back, and guards the
 * file on disk against being overwritten when it cannot be read. Reading goes from readControls,
 * which checks the format line, to readBody, which hands each line to a reader for its kind and
 * then fills in actions an older format did not list. The line readers return false on the first
 * mismatch, and readBody turns that into a line number for the error. Loading and saving both pass
 * through readOrMoveAside, so a refused file is dealt with before anything is written.
 */
#include "core/ControlsFile.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "save/AtomicFile.h"
#include "save/LineFile.h"
#include "save/SavedGame.h"

namespace {

constexpr LineFileKind controlsFile{.formatKey = "shorewatch-controls",
                                    .kind = "controls",
                                    .newestFormat = controlsFormat,
                                    .byteLimit = controlsByteLimit};
const std::string_view keyKey = "key";
const std::string_view padKey = "pad";
const std::string_view padInputKey = "padinput";
const std::string_view noPadButton = "none";

// SFML's axes by their enum names, in the order of sf::Joystick::Axis.
constexpr std::string_view axisNames[padAxes] = {"X", "Y", "Z", "R", "U", "V", "PovX", "PovY"};

// The position in axisNames is itself the axis number that PadInput stores, so reordering the
// table would change what saved mappings mean.
std::optional<int> axisNamed(std::string_view name) {
    for (int axis = 0; axis < padAxes; ++axis)
        if (axisNames[axis] == name) return axis;
    return std::nullopt;
}

// Indexes axisNames without a check of its own: ControlsFile::save runs mappingIsWhole before this
// text is built.
std::string padInputText(const PadInput& input) {
    if (input.kind == PadInput::Kind::Button) return "button " + std::to_string(input.number);
    return "axis " + std::string(axisNames[input.number]) + (input.kind == PadInput::Kind::AxisPlus ? " +" : " -");
}

bool isPadInput(const PadInput& input) {
    if (input.kind == PadInput::Kind::Button) return input.number >= 0 && input.number < padRawButtons;
    return input.number >= 0 && input.number < padAxes;
}

// Whole means that every input is in range and no two are equal; j stops below i, so each pair is
// compared once.
bool mappingIsWhole(const PadMapping& mapping) {
    for (int i = 0; i < padButtonCount; ++i) {
        if (!isPadInput(mapping[i])) return false;
        for (int j = 0; j < i; ++j)
            if (mapping[j] == mapping[i]) return false;
    }
    return true;
}

// --- Reading -----------------------------------------------------------------

ControlsRead refused(std::string why, bool newer = false) {
    // The controls member stays empty here, which is how callers tell a refusal from a success.
    ControlsRead read;
    read.error = std::move(why);
    read.newer = newer;
    return read;
}

ControlsRead damaged(std::size_t lineNumber) { return refused(damagedAtLine(controlsFile, lineNumber)); }

// "key <action> <key> [<key>]" for the action of that row; no key only for an
// action that came after format 1, which a format 1 file's keys can leave without one.
bool readKeyLine(const std::vector<std::string_view>& fields, int action, Controls& controls) {
    // The count includes the word "key" and the action's name, so 2 allows no key at all and 3
    // demands one. The size test comes first in the condition below because fields[0] and
    // fields[1] are read after it.
    const std::size_t fewest = action > actionIndex(lastActionOfFormat1) ? 2 : 3;
    if (fields.size() < fewest || fields.size() > 2 + keysPerAction || fields[0] != keyKey ||
        fields[1] != actionRows[action].name)
        return false;
    // "key pause P Space" fills slot 0 with P and slot 1 with Space; with one key, slot 1 stays
    // noKey.
    std::array<sf::Keyboard::Key, keysPerAction> keys{noKey, noKey};
    for (std::size_t i = 2; i < fields.size(); ++i) {
        const std::optional<sf::Keyboard::Key> key = keyNamed(fields[i]);
        if (!key) return false;
        keys[i - 2] = *key;
    }
    // Two empty slots are equal too, but they mean an action without keys, not a key given twice.
    if (keys[0] == keys[1] && keys[0] != noKey) return false;
    controls.keys[action] = keys;
    return true;
}

// "pad <action> <button>|none" for the action of that row.
bool readPadLine(const std::vector<std::string_view>& fields, int action, Controls& controls) {
    if (fields.size() != 3 || fields[0] != padKey || fields[1] != actionRows[action].name) return false;
    if (fields[2] == noPadButton) {
        controls.pad[action] = std::nullopt;
        return true;
    }
    const std::optional<PadButton> button = padButtonNamed(fields[2]);
    if (!button) return false;
    controls.pad[action] = *button;
    return true;
}

// "padinput <button> button <n>" or "padinput <button> axis <axis> +|-".
bool readPadInputLine(const std::vector<std::string_view>& fields, int button, PadMapping& mapping) {
    // Four fields is the shorter, "button" form; the "axis" form needs a fifth for the direction,
    // checked further down.
    if (fields.size() < 4 || fields[0] != padInputKey || fields[1] != padButtonName(static_cast<PadButton>(button)))
        return false;
    if (fields[2] == "button" && fields.size() == 4) {
        const std::optional<long long> number = parseCount(fields[3], padRawButtons - 1);
        if (!number) return false;
        mapping[button] = {PadInput::Kind::Button, static_cast<int>(*number)};
        return true;
    }
    if (fields[2] != "axis" || fields.size() != 5 || (fields[4] != "+" && fields[4] != "-")) return false;
    const std::optional<int> axis = axisNamed(fields[3]);
    if (!axis) return false;
    mapping[button] = {fields[4] == "+" ? PadInput::Kind::AxisPlus : PadInput::Kind::AxisMinus, *axis};
    return true;
}

// The actions a file of this format lists: format 1 those up to the tile cursor's, format 2 every one.
int actionsListedIn(int format) { return format == 1 ? actionIndex(lastActionOfFormat1) + 1 : actionCount; }

// An older file does not list the actions that came after it: they get their
// default keys and pad buttons, except any a listed action was bound to where
// both are read (then the new action has that one no more, and the player binds another).
void bindDefaultsOfUnlisted(Controls& controls, int listed) {
    const Controls defaults = defaultControls();
    for (int action = listed; action < actionCount; ++action) {
        controls.keys[action] = defaults.keys[action];
        controls.pad[action] = defaults.pad[action];
    }
    // Each pass takes a key or button from an unlisted action, so the loop runs out of clashes or
    // returns. With every action listed, as in format 2, it changes nothing.
    while (const std::optional<Clash> clash = findClash(controls)) {
        // Unlisted actions have the higher indexes, so the larger of the two is the one to give
        // way; between two unlisted actions the later one does. If even the larger is listed, the
        // file clashes with itself, and readBody refuses it.
        const int unlisted = std::max(actionIndex(clash->first), actionIndex(clash->second));
        if (unlisted < listed) return;
        if (clash->key) {
            // This can empty slot 0 and leave slot 1 bound; controlsText skips the empty slot, so
            // the key comes back in slot 0 after a save and a load.
            for (sf::Keyboard::Key& key : controls.keys[unlisted])
                if (key == *clash->key) key = noKey;
        } else {
            controls.pad[unlisted] = std::nullopt;
        }
    }
}

ControlsRead readBody(const std::vector<std::string_view>& lines) {
    Controls controls;
    // The format line was read already: its number is plain digits, 1 to controlsFormat.
    const int format = std::atoi(std::string(lines[0].substr(lines[0].find(' ') + 1)).c_str());
    const int listed = actionsListedIn(format);
    // Both values are indexes into lines, after the format line at 0. With 10 listed actions, keys
    // are at 1 to 10, pads start at 11 and padinput lines at 21.
    const std::size_t padLines = 1 + static_cast<std::size_t>(listed);
    const std::size_t mappingLines = padLines + static_cast<std::size_t>(listed);
    if (lines.size() != mappingLines && lines.size() != mappingLines + padButtonCount)
        return damaged(std::min(lines.size(), mappingLines) + 1);
    for (int action = 0; action < listed; ++action) {
        if (!readKeyLine(splitFields(lines[1 + action]), action, controls)) return damaged(2 + action);
        if (!readPadLine(splitFields(lines[padLines + action]), action, controls))
            return damaged(padLines + action + 1);
    }
    if (lines.size() > mappingLines) {
        PadMapping mapping{};
        for (int button = 0; button < padButtonCount; ++button)
            if (!readPadInputLine(splitFields(lines[mappingLines + button]), button, mapping))
                return damaged(mappingLines + button + 1);
        if (!mappingIsWhole(mapping)) return refused(damagedBecause(controlsFile, "two pad buttons are one input"));
        controls.padMapping = mapping;
    }
    // Has to come before the clash check: a new action's default that meets a key the player chose
    // is dropped here instead of refusing the whole file.
    bindDefaultsOfUnlisted(controls, listed);
    if (const std::optional<Clash> clash = findClash(controls))
        return refused(damagedBecause(controlsFile, clashMessage(*clash)));
    ControlsRead read;
    read.controls = controls;
    return read;
}

// A file that is not there or reads as controls; anything else is moved aside.
// Nothing when it could not be moved.
std::optional<Controls> readOrMoveAside(ControlsFile& file) {
    return readLineFileOrKeepAside(file.path, controlsFile, file.keptAside, defaultControls(),
                                   [](const std::string& text, Controls& controls) {
                                       ControlsRead read = readControls(text);
                                       // Controls are replaced only on success; the returned
                                       // error, empty when the text was read, tells the caller
                                       // whether to keep the file aside.
                                       if (read.controls) controls = *read.controls;
                                       return read.error;
                                   });
}

}  // namespace

// Lists every action whatever format was loaded, so saving after reading a format 1 file also
// writes the actions that file lacked.
std::string controlsText(const Controls& controls) {
    std::string text = formatLineText(controlsFile);
    for (int action = 0; action < actionCount; ++action) {
        text += std::string(keyKey) + ' ' + std::string(actionRows[action].name);
        for (const sf::Keyboard::Key key : controls.keys[action])
            if (key != noKey) text += ' ' + std::string(keyName(key));
        text += '\n';
    }
    for (int action = 0; action < actionCount; ++action) {
        const std::optional<PadButton>& button = controls.pad[action];
        text += std::string(padKey) + ' ' + std::string(actionRows[action].name) + ' ' +
                std::string(button ? padButtonName(*button) : noPadButton) + '\n';
    }
    if (controls.padMapping) {
        for (int button = 0; button < padButtonCount; ++button)
            text += std::string(padInputKey) + ' ' + std::string(padButtonName(static_cast<PadButton>(button))) + ' ' +
                    padInputText((*controls.padMapping)[button]) + '\n';
    }
    return text;
}

ControlsRead readControls(std::string_view text) {
    const LineFileRead file = readLineFile(text, controlsFile);
    // readBody takes the format number from lines[0] unchecked, so it may run only once this check
    // has passed.
    if (!file.error.empty()) return refused(file.error, file.newer);
    return readBody(file.lines);
}

bool ControlsFile::load() {
    const std::optional<Controls> read = readOrMoveAside(*this);
    // Even when false is returned, controls hold the defaults and the game can be played with
    // them.
    controls = read.value_or(defaultControls());
    return read.has_value();
}

bool ControlsFile::save() {
    // Both checks come before the disk is touched, so controls that the reader would refuse leave
    // the existing file where it is.
    if (findClash(controls)) return false;
    if (controls.padMapping && !mappingIsWhole(*controls.padMapping)) return false;
    // The file is read again because it may have changed since load; the controls it holds are
    // discarded, and only whether the path may be written matters.
    if (!readOrMoveAside(*this)) return false;
    return writeFileAtomically(path, controlsText(controls));
}
