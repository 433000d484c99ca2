#pragma once

// The expedition: a chain of islands, each built from a fixed seed and played
// through a script of waves, won when its last wave is cleared.

// How a new game is played: Classic is the endless stream on a fresh island;
// the expedition plays its islands one after another.
enum class Mode { Classic = 0, Expedition = 1 };

// The islands of the expedition, numbered 1 to this in the game's texts.
inline constexpr int expeditionIslandCount = 10;
