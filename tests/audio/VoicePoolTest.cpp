/*
 * Checks which voice index chooseVoice gives a new sound, or -1 when each voice is busy with
 * something more important.
 */
#include <gtest/gtest.h>

#include "audio/VoicePool.h"

TEST(VoicePoolTest, AFreeVoiceFirstThenTheOldestOfTheLeastImportant) {
    struct Case {
        const char* what;
        std::vector<VoiceState> voices;
        int priority;
        int expected;
    };
    // The last number of a voice is its start, smaller being older: among 5, 2 and 9 at equal
    // priority, index 1 is replaced.
    const Case cases[] = {
        {"a free voice", {{true, 1, 0}, {false, 0, 0}, {false, 0, 0}}, 1, 1},
        {"all busy: oldest of equal priority", {{true, 1, 5}, {true, 1, 2}, {true, 1, 9}}, 1, 1},
        {"all busy: lowest priority first", {{true, 3, 0}, {true, 1, 8}, {true, 2, 1}}, 3, 1},
        {"all more important: none", {{true, 5, 0}, {true, 9, 1}}, 1, -1},
        {"only what is not above its own", {{true, 9, 0}, {true, 2, 7}, {true, 9, 1}}, 3, 1},
        {"no voices at all", {}, 9, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseVoice(c.voices, c.priority), c.expected) << c.what;
    }
}
