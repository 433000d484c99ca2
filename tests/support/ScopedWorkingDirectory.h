#pragma once
#include <cstdlib>

#include <filesystem>
#include <string>

// Runs a test in a fresh temporary folder that sees the game's assets, so that
// game.cfg and save.cfg written by the test never touch the repository.
class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory() : previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "shorewatch-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
        std::filesystem::create_directory_symlink(previous / "assets", path / "assets");
        std::filesystem::current_path(path);
    }
    ~ScopedWorkingDirectory() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

    std::filesystem::path previous;
    std::filesystem::path path;
};
