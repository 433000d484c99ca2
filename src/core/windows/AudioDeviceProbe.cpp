#include "audio/AudioDeviceProbe.h"

#include <windows.h>

bool audioDeviceAvailable() {
    // The openal32.dll beside the game, which the sound library plays through.
    HMODULE openal = LoadLibraryW(L"openal32.dll");
    if (openal == nullptr) {
        return false;
    }
    using OpenDevice = void* (*)(const char*);
    using CloseDevice = char (*)(void*);
    auto openDevice = reinterpret_cast<OpenDevice>(reinterpret_cast<void*>(GetProcAddress(openal, "alcOpenDevice")));
    auto closeDevice = reinterpret_cast<CloseDevice>(reinterpret_cast<void*>(GetProcAddress(openal, "alcCloseDevice")));
    bool found = false;
    if (openDevice != nullptr && closeDevice != nullptr) {
        if (void* device = openDevice(nullptr)) {
            found = true;
            closeDevice(device);
        }
    }
    // The library stays loaded: the sound library uses it from now on anyway.
    return found;
}
