#include "hud/Feedback.h"

#include <algorithm>
#include <cmath>

void Feedback::notice(const GameEvents& events, std::size_t from) {
    for (std::size_t i = from; i < events.size(); ++i) {
        const GameEvent& event = events[i];
        if (event.what == GameEvent::What::MonsterKilled) {
            rewards.push_back({event.tile, event.crystals, 0});
        } else if (event.what == GameEvent::What::AltarStruck) {
            // Every blow on the altar costs one heart; a new one starts the flash again.
            heartFlash = 0;
            heartsLost += 1;
        }
    }
}

void Feedback::age(double dt) {
    for (Reward& reward : rewards) reward.age += dt;
    rewards.erase(std::remove_if(rewards.begin(), rewards.end(),
                                 [](const Reward& reward) { return reward.age >= rewardSeconds; }),
                  rewards.end());
    if (heartsLost == 0) return;
    heartFlash += dt;
    if (heartFlash >= heartFlashSeconds) {
        heartFlash = 0;
        heartsLost = 0;
    }
}

void Feedback::clear() { *this = Feedback(); }

bool Feedback::lostHeartsShown() const {
    return heartsLost > 0 && static_cast<long>(std::floor(heartFlash / blinkSeconds)) % 2 == 0;
}
