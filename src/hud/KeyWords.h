#pragma once

#include <string>

#include "core/Controls.h"

class AssetManager;

// The player's keys as the game's lines name them ("G: game speed", "Next wave
// (or K)"), in the language shown: a key as the Controls page names it, but
// Escape, which a line calls "Esc". A rebound key is named wherever a line
// names a key; "-" stands for an action that has none.

// A key as the Controls page names it: "Space", "Numpad 1"; letters and digits as they are.
std::string keyText(const AssetManager& texts, sf::Keyboard::Key key);
// The action's first key.
std::string firstKeyWord(const AssetManager& texts, const Controls& controls, Action action);
// All its keys, joined by ", " ("P, Space").
std::string keyWords(const AssetManager& texts, const Controls& controls, Action action);
// The keys of a build bar's first `buttons` buttons (keyedBuildButtons of
// them): "1-5" while they are the digits from 1 in order, as by default;
// otherwise each button's key, joined by ", ".
std::string buildKeyWords(const AssetManager& texts, const Controls& controls, int buttons);
