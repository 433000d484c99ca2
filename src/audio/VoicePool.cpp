/*
 * Picks a voice in one pass, returning at the first free one and otherwise keeping the best busy
 * candidate.
 */
#include "audio/VoicePool.h"

int chooseVoice(const std::vector<VoiceState>& voices, int priority) {
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(voices.size()); ++i) {
        const VoiceState& voice = voices[static_cast<std::size_t>(i)];
        if (!voice.busy) {
            return i;
        }
        if (voice.priority > priority) {
            continue;
        }
        if (chosen < 0) {
            chosen = i;
            continue;
        }
        // For priority 5, busy voices with priority and start order (5, 1), (3, 9) and (3, 4) give
        // index 2.
        const VoiceState& best = voices[static_cast<std::size_t>(chosen)];
        if (voice.priority < best.priority ||
            (voice.priority == best.priority && voice.startOrder < best.startOrder)) {
            chosen = i;
        }
    }
    return chosen;
}
