#pragma once

// An element's index: its row of elementKinds (sim/Elements.h), its line
// "element:N" in a saved game, and a monster kind's element (sim/Kinds.h).
inline constexpr int noElement = -1;
inline constexpr int waterElement = 0;
inline constexpr int fireElement = 1;
inline constexpr int groundElement = 2;
inline constexpr int airElement = 3;
