// Any text as almanac.cfg. A refused text says why in one line, and only a
// text whose first line names a newer format is called newer. An accepted one
// is exactly what the writer writes for the kinds it holds: written back, it
// gives the same bytes, which read to the same kinds. A kind met in it and a
// merge with nothing met keep it readable, and lose nothing it held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/MetKinds.h"

namespace {

bool readsBackTheSame(const MetKinds& met) {
    const MetKindsRead read = readMetKinds(metKindsText(met));
    return read.met && *read.met == met && read.error.empty();
}

bool holdsAll(const MetKinds& before, const MetKinds& after) {
    for (const std::string& name : before.names)
        if (!after.met(name)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const MetKindsRead read = readMetKinds(text);
    if (!read.met) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos || read.error.size() > 80) std::abort();
        if (read.newer && text.rfind("shorewatch-almanac ", 0) != 0) std::abort();
        return 0;
    }
    const MetKinds& met = *read.met;
    if (!read.error.empty() || read.newer || met.names.size() > mostMetKinds) std::abort();
    for (const std::string& name : met.names)
        if (!isKindName(name)) std::abort();
    if (metKindsText(met) != text || !readsBackTheSame(met)) std::abort();

    // A kind of its own, named by the input's length, met on top of them.
    MetKinds more = met;
    const bool room = met.names.size() < mostMetKinds;
    const std::string name = "kind_" + std::to_string(size);
    if (more.meet(name) != (room && !met.met(name))) std::abort();
    if (!holdsAll(met, more) || !readsBackTheSame(more)) std::abort();

    MetKinds merged;
    merged.merge(more);
    if (!(merged == more)) std::abort();
    return 0;
}
