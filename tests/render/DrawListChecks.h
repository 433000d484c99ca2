/*
 * Narrows a recorded list of draw commands to those of one name or kind, keeping draw order, and
 * compares a single command with the sprite a test expects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/DrawList.h"

// Checks shared by the tests that read what a screen would draw.

inline std::vector<DrawCommand> named(const DrawList& list, const std::string& name) {
    std::vector<DrawCommand> found;
    for (const DrawCommand& command : list.commands)
        if (command.name == name) found.push_back(command);
    return found;
}

inline std::vector<DrawCommand> texts(const DrawList& list) {
    std::vector<DrawCommand> found;
    for (const DrawCommand& command : list.commands)
        if (command.kind == DrawCommand::Text) found.push_back(command);
    return found;
}

// Failures here are non-fatal, so callers must make sure the command exists before indexing it.
// One scale stands for both axes, and an unexpected mirror fails by default.
inline void expectSprite(const DrawCommand& command, const std::string& name, float x, float y, float scale,
                         bool flip = false) {
    EXPECT_EQ(command.kind, DrawCommand::Sprite);
    EXPECT_EQ(command.name, name);
    EXPECT_FLOAT_EQ(command.x, x) << name;
    EXPECT_FLOAT_EQ(command.y, y) << name;
    EXPECT_FLOAT_EQ(command.scaleX, scale) << name;
    EXPECT_FLOAT_EQ(command.scaleY, scale) << name;
    EXPECT_EQ(command.flip, flip) << name;
}
