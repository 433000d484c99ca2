/*
 * Puts a translated reason into a translated headline; a problem that is neither a full disk nor a
 * read-only folder gets the general reason.
 */
#include "hud/WriteWarnings.h"

#include "core/Catalogue.h"
#include "render/AssetManager.h"

std::string failedWriteText(const AssetManager& assets, std::string_view headline, WriteProblem problem) {
    const char* reason = "the file could not be written";
    if (problem == WriteProblem::DiskFull) reason = "the disk is full";
    if (problem == WriteProblem::ReadOnly) reason = "the folder is read-only";
    return filledIn(assets.text(headline), {assets.text(reason)});
}
