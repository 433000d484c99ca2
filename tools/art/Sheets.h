#pragma once

#include "Art.h"

#include <filesystem>
#include <string>

// A full-window picture of a game in progress, drawn from the written files
// the way the game places them.
bool writePreview(const std::filesystem::path& assets, const std::string& out);
// Every picture enlarged, with its name.
bool writeContactSheet(const ArtSet& art, const std::filesystem::path& assets, const std::string& out);
