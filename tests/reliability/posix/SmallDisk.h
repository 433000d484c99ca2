#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// A small tmpfs mounted on a folder of its own, for the tests of a full disk and
// of a read-only one. Mounting needs root (CI runs as root); without it, or where
// the system refuses, `why` says so and the test skips.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& at, std::size_t bytes) : folder(at) {
        std::filesystem::create_directories(folder);
        if (::geteuid() != 0) {
            why = "mounting a tmpfs needs root";
            return;
        }
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why = std::string("the tmpfs could not be mounted: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }
    ~SmallDisk() {
        if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Fills what room is left with one file, so that the next write runs out of space.
    bool fill() const {
        std::FILE* file = std::fopen((folder / "filling").c_str(), "wb");
        if (file == nullptr) return false;
        const std::vector<char> block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
        }
        std::fclose(file);
        return true;
    }
    // Makes the whole disk read-only, as a read-only medium or mount is.
    bool makeReadOnly() const {
        return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    std::filesystem::path folder;
    bool mounted = false;
    std::string why;
};
