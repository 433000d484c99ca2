#pragma once

#include <string>
#include <string_view>

#include "save/AtomicFile.h"

class AssetManager;

// A write that failed, in the player's language: the headline's English words
// (with %1 where the reason goes) and the reason in plain words, as the pause,
// score and options screens and an island's end say it.
std::string failedWriteText(const AssetManager& assets, std::string_view headline, WriteProblem problem);
