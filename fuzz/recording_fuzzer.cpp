// Any bytes as a recording. The reader must never crash, and whatever it takes
// holds only what the writer could have written: written again, a recording
// with an end gives the very bytes that were read, and one cut short gives
// them up to its last whole frame; either reads back to the same recording.
// Then it is played, as --verify and the records screen play it, for up to
// playedFrames frames: a battle that hangs or crashes on what the reader takes
// fails the run (fuzz/run.sh gives each input a time limit). The same frames
// are played once more for their battle report (--report), which must add up
// to the battle they played and be written as JSON with numbers only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Replay.h"
#include "save/Recording.h"
#include "save/RecordingReport.h"

namespace {

// Ten seconds of a battle at 60 frames a second: enough to reach every rule a
// short recording's commands can, and few enough to keep the run quick.
constexpr std::size_t playedFrames = 600;

bool sameRecording(const Recording& a, const Recording& b) {
    return a.format == b.format && a.gameVersion == b.gameVersion && a.start == b.start && a.frames == b.frames &&
           a.end == b.end;
}

// Outside its strings a JSON text holds no letters but those of null (a number
// is digits, a sign, a point): no "nan" or "inf" a number that is none would print.
bool numbersOnly(const std::string& json) {
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            if (json.compare(i, 4, "null") != 0) return false;
            i += 3;
        }
    }
    return !inString;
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

    Recording played = recording;
    if (played.frames.size() > playedFrames) played.frames.resize(playedFrames);
    const BattleReport report = reportOfRecording(played);
    if (report.totalKills != verdict.result.kills - recording.start.monstersKilled) std::abort();
    if (report.turretKills() + report.killsAtAltar + report.killsByNoTurret != report.totalKills) std::abort();
    for (const FoeRecord& foe : report.foes)
        if (foe.spawned != foe.killed + foe.reachedAltar + foe.left) std::abort();
    if (!numbersOnly(reportJson(report))) std::abort();
    return 0;
}
