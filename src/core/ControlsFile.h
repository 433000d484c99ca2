#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Controls.h"
#include "save/Records.h"

// controls.cfg, the player's keys and pad buttons, kept in the player's folder
// beside game.cfg.

// The newest format this game writes; every older one keeps being read. Format
// 2 adds the watching's seeking and taking over (the actions after the tile
// cursor's); a format 1 file gives them their default keys and buttons, but
// none the file bound to another action.
constexpr int controlsFormat = 2;
// More than the reader accepts; the largest file the writer makes is under 2 KiB.
constexpr std::size_t controlsByteLimit = 4096;

// The text of controls.cfg, as the writer makes it:
//
//   shorewatch-controls 1
//   key speed F
//   key pause P Space
//   ...                      one line per action
//   pad speed y
//   pad records none
//   ...                      one line per action
//   padinput a button 0
//   padinput up axis PovY -
//   ...                      one line per pad button, only when the player mapped the pad
//
// What the reader accepts (anything else refuses the whole file), which is
// exactly what the writer can produce from controls without a clash:
// - Every line ends with "\n" (no '\r', no empty line, no comment); fields are
//   separated by single spaces. At most controlsByteLimit bytes.
// - First "shorewatch-controls" and the format number, plain digits. A number
//   above controlsFormat is a file of a newer game (ControlsRead::newer).
// - Then a "key" line for every action (in format 1 up to lastActionOfFormat1), in actionRows' order: the action's name
//   and one or two keys by keyName, two different ones; an action after
//   lastActionOfFormat1 may have none (a format 1 file can leave it without one,
//   see controlsFormat).
// - Then a "pad" line for every action, in the same order: its name and a pad
//   button by padButtonName, or "none". These are the game's pad buttons, the
//   ones the Controls page binds, whatever pad presses them.
// - Then either nothing, or a "padinput" line for every pad button in
//   PadButton's order: its name and "button" with a number 0 to 31, or "axis"
//   with an axis (X, Y, Z, R, U, V, PovX, PovY) and "+" or "-". No two pad
//   buttons are the same input.
// - No two actions that are read in a common place share a key or a pad button
//   (findClash).
std::string controlsText(const Controls& controls);

// What reading controls.cfg gave: the controls, or why there are none.
struct ControlsRead {
    std::optional<Controls> controls;
    // Empty on success; otherwise one line for the player, e.g.
    // "damaged controls file (line 3)".
    std::string error;
    bool newer = false;
};

// The strict reader: refuses anything the writer never produces.
ControlsRead readControls(std::string_view text);

// The controls and their file.
struct ControlsFile {
    // Reads the file into controls. A missing file gives the default controls.
    // A file that cannot be read (refused, from a newer game, unreadable, a
    // folder) is never overwritten: it is renamed aside (to
    // controls.cfg.unreadable, or .1, .2 ... when that exists), keptAside
    // says where and why, and the defaults apply. False only when such
    // a file could not be moved aside either; then the controls must not be written.
    bool load();
    // Writes the controls atomically. A file that cannot be read is moved aside
    // first, as load does. False when nothing was written: the controls clash,
    // an unreadable file could not be moved aside, or the write failed (the
    // file is then as it was).
    bool save();

    std::string path = "controls.cfg";
    Controls controls = defaultControls();
    KeptAside keptAside;
};
