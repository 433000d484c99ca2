#pragma once

#include "Art.h"

#include <filesystem>
#include <string>

// A full-window picture of a game in progress, drawn from the written files
// the way the game places them.
bool writePreview(const std::filesystem::path& assets, const std::string& out);
// The expedition's map and a victory screen with the battle's top left corner,
// drawn from the written files at the game's scale (a sketch of the layout).
bool writeExpeditionPreview(const std::filesystem::path& assets, const std::string& out);
// Every picture enlarged, with its name.
bool writeContactSheet(const ArtSet& art, const std::filesystem::path& assets, const std::string& out);
