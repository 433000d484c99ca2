#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// Runs a test in a fresh temporary folder that sees the game's assets, so that
// game.cfg and save.cfg written by the test never touch the repository. (On
// Windows the game finds its assets beside the executable, so the link into the
// folder may be missing there.)
class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory() : previous(std::filesystem::current_path()), path(freshFolder()) {
        std::error_code noLink;
        std::filesystem::create_directory_symlink(previous / "assets", path / "assets", noLink);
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

private:
    // A folder of its own: creating it fails while the name is taken.
    static std::filesystem::path freshFolder() {
        std::random_device random;
        for (;;) {
            std::filesystem::path candidate =
                std::filesystem::temp_directory_path() / ("shorewatch-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) return candidate;
        }
    }
};
