// Any bytes as a recording. The reader must never crash, and whatever it takes
// holds only what the writer could have written: written again, a recording
// with an end gives the very bytes that were read, and one cut short gives
// them up to its last whole frame; either reads back to the same recording.
// Then it is played, as --verify and the records screen play it, for up to
// playedFrames frames: a battle that hangs or crashes on what the reader takes
// fails the run (fuzz/run.sh gives each input a time limit).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Replay.h"
#include "save/Recording.h"

namespace {

// Ten seconds of a battle at 60 frames a second: enough to reach every rule a
// short recording's commands can, and few enough to keep the run quick.
constexpr std::size_t playedFrames = 600;

bool sameRecording(const Recording& a, const Recording& b) {
    return a.format == b.format && a.gameVersion == b.gameVersion && a.start == b.start && a.frames == b.frames &&
           a.end == b.end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecordingRead read = readRecording(bytes);
    if (!read.recording) {
        // Refused with one line for the player.
        if (read.error.empty() || read.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (!read.error.empty() || read.newer) std::abort();

    const Recording& recording = *read.recording;
    const std::string written = recordingBytes(recording);
    if (recording.end ? written != bytes : bytes.substr(0, written.size()) != written) std::abort();
    const RecordingRead again = readRecording(written);
    if (!again.recording || !sameRecording(*again.recording, recording)) std::abort();

    Verification verification(recording);
    verification.playFrames(playedFrames);
    const Verdict verdict = verification.verdict();
    if (verdict.frames > recording.frames.size() || verdict.frames > playedFrames) std::abort();
    if (verdict.matches && (!recording.end || !verification.finished())) std::abort();
    return 0;
}
