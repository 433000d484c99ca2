/*
 * Turns the battle's events into short-lived marks: notice and noticeWaveBonus add them at age 0,
 * and age moves them on and drops those whose time is up. Lost hearts share one timer and one
 * count instead of a list, so they end together.
 */
#include "hud/Feedback.h"

#include <algorithm>
#include <cmath>

#include "sim/Kinds.h"

void Feedback::notice(const GameEvents& events, std::size_t from) {
    for (std::size_t i = from; i < events.size(); ++i) {
        const GameEvent& event = events[i];
        if (event.what == GameEvent::What::MonsterKilled) {
            rewards.push_back({event.tile, event.crystals, 0});
        } else if (event.what == GameEvent::What::BuildingKnockedDown) {
            lostBuildings.push_back({event.tile, 0});
        } else if (event.what == GameEvent::What::AltarStruck) {
            // Every blow on the altar costs its striker's hearts; a new one starts the flash again.
            heartFlash = 0;
            // A blow without a known striker counts as one heart. The count adds up across blows
            // until the flash runs out.
            heartsLost += event.monster != nullptr ? event.monster->altarHearts : 1;
        }
    }
}

void Feedback::noticeWaveBonus(int crystals) {
    if (crystals > 0) waveBonuses.push_back({crystals, 0});
}

namespace {

template <typename Shown>
void ageShown(std::vector<Shown>& list, double dt, double seconds) {
    for (Shown& item : list) item.age += dt;
    list.erase(std::remove_if(list.begin(), list.end(), [seconds](const Shown& item) { return item.age >= seconds; }),
               list.end());
}

}  // namespace

void Feedback::age(double dt) {
    ageShown(rewards, dt, rewardSeconds);
    ageShown(waveBonuses, dt, rewardSeconds);
    ageShown(lostBuildings, dt, lostBuildingSeconds);
    if (heartsLost == 0) return;
    heartFlash += dt;
    if (heartFlash >= heartFlashSeconds) {
        heartFlash = 0;
        heartsLost = 0;
    }
}

void Feedback::clear() { *this = Feedback(); }

bool Feedback::lostHeartsShown() const {
    // Even stretches of blinkSeconds show the hearts, odd ones hide them: 0.05 s is stretch 0,
    // shown, and 0.15 s is stretch 1, hidden.
    return heartsLost > 0 && static_cast<long>(std::floor(heartFlash / blinkSeconds)) % 2 == 0;
}
