// Any text as controls.cfg. A refused text says why in one line, and only a
// text whose first line names a newer format is called newer. An accepted one
// holds controls without a clash and, in the newest format, is exactly what
// the writer writes for them: written back, it gives the same bytes (one of an
// older format, written anew, reads back as the same controls). A key bound on top of them, a
// pad button and a raw pad input keep them clash-free and readable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ControlsFile.h"

namespace {

bool readsBackTheSame(const Controls& controls) {
    const ControlsRead read = readControls(controlsText(controls));
    return read.controls && *read.controls == controls && read.error.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ControlsRead read = readControls(text);
    if (!read.controls) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos || read.error.size() > 100) std::abort();
        if (read.newer && text.rfind("shorewatch-controls ", 0) != 0) std::abort();
        return 0;
    }
    const Controls& controls = *read.controls;
    if (!read.error.empty() || read.newer || findClash(controls)) std::abort();
    // A file of an older format is written anew in the newest.
    const bool newest = text.rfind("shorewatch-controls " + std::to_string(controlsFormat) + "\n", 0) == 0;
    if ((newest && controlsText(controls) != text) || !readsBackTheSame(controls)) std::abort();

    // A change of its own, picked by the input's length so that every action,
    // key and pad button is tried: taken or refused, the controls stay clean.
    Controls changed = controls;
    const Action action = static_cast<Action>(size % actionCount);
    const auto key = static_cast<sf::Keyboard::Key>(size / actionCount % sf::Keyboard::KeyCount);
    const std::optional<Clash> clash = bindKey(changed, action, key);
    if (clash ? changed != controls : !keyDoes(changed, action, key)) std::abort();
    const PadButton button = static_cast<PadButton>(size % padButtonCount);
    bindPadButton(changed, action, button);
    const PadInput input{static_cast<PadInput::Kind>(size % 3), static_cast<int>(size % padAxes)};
    mapPadInput(changed, JoystickDriver::Linux, static_cast<unsigned>(size), button, input);
    if (findClash(changed) || !readsBackTheSame(changed)) std::abort();
    return 0;
}
