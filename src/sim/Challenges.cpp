/*
 * Builds the waves a heroic or continued battle plays from an island's script, working on copies,
 * and tells whether a battle's place fits them. playedScript applies the heroic rule first and
 * then appends kept-going waves, so those grow from the already toughened last wave. Writing and
 * reading a challenge's text both go through challengeFields, which keeps the two in step. The
 * iron rule's functions only answer what is forbidden and change nothing.
 */
#include "sim/Challenges.h"

#include <string>

namespace {

// Health as the heroic and kept-going rules raise it: a share in per cent, rounded down.
int percentOf(int health, int percent) { return health * percent / 100; }

Wave toughened(const Wave& wave, const ChallengeNumbers& numbers) {
    Wave heroic = wave;
    heroic.pause = wave.pause * numbers.heroicPausePercent / 100.0;
    for (WaveGroup& group : heroic.groups) group.health = percentOf(group.health, numbers.heroicHealthPercent);
    return heroic;
}

}  // namespace

std::vector<Wave> heroicWaves(const std::vector<Wave>& script, const ChallengeNumbers& numbers) {
    std::vector<Wave> waves;
    for (const Wave& wave : script) waves.push_back(toughened(wave, numbers));
    // The extra waves copy the script's last wave, not the toughened one, so the raise applies
    // once: at 150 per cent, 10 health becomes 15, not 22. An empty script has no last wave and
    // stays empty.
    for (int extra = 0; extra < numbers.heroicExtraWaves && !script.empty(); ++extra)
        waves.push_back(toughened(script.back(), numbers));
    return waves;
}

Wave keptGoingWave(const std::vector<Wave>& played, int k, const ChallengeNumbers& numbers) {
    Wave wave = played.back();
    // With one more per 2 waves, k = 5 adds 2 monsters to each group. Zero or less adds none and
    // avoids the division.
    const int more = numbers.keepGoingWavesPerExtraMonster > 0 ? k / numbers.keepGoingWavesPerExtraMonster : 0;
    for (WaveGroup& group : wave.groups) {
        // The raise does not compound: at 20 per cent a wave, 10 health becomes 16 for k = 3.
        group.health += percentOf(group.health, k * numbers.keepGoingHealthPercentPerWave);
        group.count += more;
    }
    return wave;
}

ExpeditionIsland playedScript(const ExpeditionIsland& island, Challenge challenge, bool keptGoing, int waves,
                              const ChallengeNumbers& numbers) {
    ExpeditionIsland played = island;
    if (challenge == Challenge::Heroic) played.waves = heroicWaves(island.waves, numbers);
    if (!keptGoing || played.waves.empty()) return played;
    // The loop appends to played.waves, so the last scripted wave is read from this copy;
    // otherwise each raise would build on the one before.
    const std::vector<Wave> scripted = played.waves;
    for (int k = 1; static_cast<int>(played.waves.size()) < waves; ++k)
        played.waves.push_back(keptGoingWave(scripted, k, numbers));
    return played;
}

int scriptedWaveCount(const ExpeditionIsland& island, Challenge challenge, const ChallengeNumbers& numbers) {
    const int own = static_cast<int>(island.waves.size());
    // Must agree with the number of waves heroicWaves makes, which adds none to an empty script.
    return challenge == Challenge::Heroic && own > 0 ? own + numbers.heroicExtraWaves : own;
}

std::string_view challengeName(Challenge challenge) {
    for (const ChallengeName& row : challengeNames)
        if (row.challenge == challenge) return row.name;
    return {};
}

std::optional<Challenge> challengeNamed(std::string_view name) {
    for (const ChallengeName& row : challengeNames)
        if (row.name == name) return row.challenge;
    return std::nullopt;
}

std::string challengeFields(Challenge challenge, bool keptGoing) {
    std::string text(challengeName(challenge));
    if (keptGoing) text += (text.empty() ? "" : " ") + std::string(keptGoingName);
    return text;
}

bool readChallengeFields(std::string_view text, Challenge& challenge, bool& keptGoing) {
    for (const Challenge named : {Challenge::None, Challenge::Heroic, Challenge::Iron})
        for (const bool kept : {false, true})
            if ((named != Challenge::None || kept) && text == challengeFields(named, kept)) {
                challenge = named;
                keptGoing = kept;
                return true;
            }
    return false;
}

bool fitsPlayedScript(const ExpeditionIsland& island, const ExpeditionBattle& battle, const ChallengeNumbers& numbers) {
    if ((battle.challenge != Challenge::None || battle.keptGoing) && !scriptsHaveChallenges(battle.scripts)) return false;
    const int scripted = scriptedWaveCount(island, battle.challenge, numbers);
    const int most = battle.keptGoing ? mostKeptGoingWaves : scripted;
    if (battle.wave < (battle.keptGoing ? scripted : 0) || battle.wave > most) return false;
    // Before the first wave nothing can be to come, and the index below needs a wave of at least
    // 1.
    if (battle.wave == 0) return battle.toCome == 0;
    // The check against `most` comes first because it limits how many waves are built here.
    const ExpeditionIsland played = playedScript(island, battle.challenge, battle.keptGoing, battle.wave, numbers);
    return battle.toCome >= 0 && battle.toCome <= monsterCount(played.waves[static_cast<std::size_t>(battle.wave - 1)]);
}

bool ironRuleForbidsBuilding(const IronRule& rule, std::string_view kind, bool mine) {
    switch (rule.kind) {
        case IronRule::Kind::NoMines: return mine;
        case IronRule::Kind::NoUpgrades: return false;
        // Mines stay allowed; a rule that names no turret forbids them all.
        case IronRule::Kind::OneTurretKind: return !mine && (rule.turret == nullptr || kind != rule.turret);
    }
    return false;
}

bool ironRuleForbidsUpgrades(const IronRule& rule) { return rule.kind == IronRule::Kind::NoUpgrades; }
