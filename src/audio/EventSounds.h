#pragma once

#include <optional>

#include "audio/SoundKinds.h"
#include "sim/GameEvent.h"

// The effect a happening on the island makes heard, if any: a turret's own shot,
// a thump for a struck building, the alarm for a blow on the altar, an
// explosion for anything destroyed, the mine's ring, the fanfare of the waves.
std::optional<SoundId> eventSound(const GameEvent& event);
