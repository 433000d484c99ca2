#include "audio/AudioDeviceProbe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Standard error is sent to /dev/null while the object lives: the audio
// back-ends report each device they fail to open there.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            ::close(nowhere);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, STDERR_FILENO);
            ::close(saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

}  // namespace

bool audioDeviceAvailable() {
    // The same OpenAL library the sound library plays through, reached at run
    // time so that building the game needs no OpenAL headers.
    void* openal = ::dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
    if (openal == nullptr) {
        return false;
    }
    using OpenDevice = void* (*)(const char*);
    using CloseDevice = char (*)(void*);
    auto openDevice = reinterpret_cast<OpenDevice>(::dlsym(openal, "alcOpenDevice"));
    auto closeDevice = reinterpret_cast<CloseDevice>(::dlsym(openal, "alcCloseDevice"));
    bool found = false;
    if (openDevice != nullptr && closeDevice != nullptr) {
        QuietStandardError quiet;
        void* device = openDevice(nullptr);
        if (device != nullptr) {
            found = true;
            closeDevice(device);
        }
    }
    // The library stays loaded: the sound library uses it from now on anyway.
    return found;
}
