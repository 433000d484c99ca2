/*
 * Tracks what the player has won, opened and seen, and turns it into text and back. Reading runs
 * from readLineFile through readBody to BodyReader, whose methods take the lines in the fixed
 * order progressText writes them and refuse one out of place. Island lines come before challenge
 * and wave lines because those are accepted only for islands already won. Saving checks the
 * progress, merges in what the file holds and then writes. A change to the text must therefore be
 * made on both the reading and the writing side.
 */
#include "save/Progress.h"

#include <algorithm>
#include <vector>

#include "save/AtomicFile.h"
#include "save/LineFile.h"
#include "save/Records.h"

namespace {

constexpr LineFileKind progressFile{.formatKey = "shorewatch-progress",
                                    .kind = "progress",
                                    .newestFormat = progressFormat,
                                    .byteLimit = progressByteLimit};
const std::string_view unlockedKey = "unlocked";
const std::string_view islandKey = "island";
const std::string_view hintKey = "hint";
const std::string_view challengeKey = "challenge";
const std::string_view waveKey = "wave";

// The challenges in the order of their lines within an island.
constexpr Challenge challengesInOrder[] = {Challenge::Heroic, Challenge::Iron};

// Whether the progress holds anything only format 2 can say.
bool needsChallengeFormat(const Progress& progress) {
    // progressText picks the format number by this and readBody refuses format 2 without it, so
    // both sides agree on when it is used.
    for (const IslandBest& best : progress.islands)
        if (best.heroicWon || best.ironWon || best.bestWave > 0) return true;
    return false;
}

// Indexes without a range check, so callers test the island first; a file's 0 would otherwise
// become index -1.
bool isWon(const Progress& progress, int island) { return progress.islands[static_cast<std::size_t>(island)].stars > 0; }

// The fewest islands open once an island (counted from 0) is won: the next one
// too, if there is one.
int openedByWinning(int island) { return std::min(island + 2, expeditionIslandCount); }

bool isIsland(int island) { return island >= 0 && island < expeditionIslandCount; }

std::optional<Hint> hintNamed(std::string_view name) {
    for (const HintName& row : hintNames)
        if (row.name == name) return row.hint;
    return std::nullopt;
}

// --- Reading -----------------------------------------------------------------

ProgressRead refused(std::string why, bool newer = false) {
    ProgressRead read;
    read.error = std::move(why);
    read.newer = newer;
    return read;
}

ProgressRead damaged(std::size_t lineNumber) { return refused(damagedAtLine(progressFile, lineNumber)); }

// The lines after the first, each read into progress in the order the writer
// writes them; each check says whether its line may come where it stands.
class BodyReader {
public:
    BodyReader(Progress& progress, int format) : progress(progress), format(format) {}

    // Format 2's lines: a won island's challenge won.
    bool challengeLine(const std::vector<std::string_view>& fields) {
        if (fields.size() != 3 || fields[0] != challengeKey || format < progressFormat || nextHint > 0 ||
            lastWaveIsland > 0)
            return false;
        const std::optional<long long> number = parseCount(fields[1], expeditionIslandCount);
        const std::optional<Challenge> challenge = challengeNamed(fields[2]);
        if (!number || *number < 1 || !challenge || !isWon(progress, static_cast<int>(*number) - 1)) return false;
        // Folds island and challenge into one rising number, so a single comparison checks both
        // order and repeats: island 1 gives 2 for heroic and 3 for iron, island 2 gives 4 and 5.
        // After "challenge 2 iron" (5), "challenge 1 heroic" (2) is refused.
        const int order = static_cast<int>(*number) * 2 + (*challenge == Challenge::Iron ? 1 : 0);
        if (order <= lastChallenge) return false;
        progress.recordChallengeWin(static_cast<int>(*number) - 1, *challenge);
        lastChallenge = order;
        return true;
    }

    // And the furthest wave of a won island that kept going.
    bool waveLine(const std::vector<std::string_view>& fields) {
        if (fields.size() != 3 || fields[0] != waveKey || format < progressFormat || nextHint > 0) return false;
        const std::optional<long long> number = parseCount(fields[1], expeditionIslandCount);
        const std::optional<long long> wave = parseCount(fields[2], mostKeptGoingWaves);
        // lastWaveIsland starts at 0, so this comparison also refuses island 0 before isWon would
        // index with -1.
        if (!number || *number <= lastWaveIsland || !wave || *wave < 1 || !isWon(progress, static_cast<int>(*number) - 1))
            return false;
        progress.recordBestWave(static_cast<int>(*number) - 1, static_cast<int>(*wave));
        lastWaveIsland = static_cast<int>(*number);
        return true;
    }

    // readBody calls this for the second line alone, so a repeated "unlocked" line further down
    // matches none of the other readers and is refused.
    bool unlockedLine(const std::vector<std::string_view>& fields) {
        if (fields.size() != 2 || fields[0] != unlockedKey) return false;
        const std::optional<long long> count = parseCount(fields[1], expeditionIslandCount);
        if (!count || *count < 1) return false;
        progress.unlockedIslands = static_cast<int>(*count);
        return true;
    }

    bool islandLine(const std::vector<std::string_view>& fields) {
        if (fields.size() != 4 || fields[0] != islandKey || nextHint > 0 || lastChallenge > 0 || lastWaveIsland > 0)
            return false;
        const std::optional<long long> number = parseCount(fields[1], expeditionIslandCount);
        const std::optional<long long> stars = parseCount(fields[2], mostStars);
        const std::optional<long long> milliseconds = parseCount(fields[3], longestWinMilliseconds);
        if (!number || !stars || !milliseconds || *number <= lastIsland || *stars < 1) return false;
        const int island = static_cast<int>(*number) - 1;
        // The count of open islands was read earlier, so an island line that contradicts it is
        // caught here: "unlocked 1" with island 1 won is refused, as that win opens 2.
        if (progress.unlockedIslands < openedByWinning(island)) return false;
        progress.islands[island] = IslandBest{static_cast<int>(*stars), *milliseconds};
        lastIsland = static_cast<int>(*number);
        return true;
    }

    bool hintLine(const std::vector<std::string_view>& fields) {
        if (fields.size() != 2 || fields[0] != hintKey) return false;
        const std::optional<Hint> hint = hintNamed(fields[1]);
        // "speed" has index 3 and leaves nextHint at 4, so a second "speed" or a later "mine" (2)
        // is refused, while "sell" (4) may follow. Hints may be skipped, not reordered.
        if (!hint || hintIndex(*hint) < nextHint) return false;
        progress.sawHint(*hint);
        nextHint = hintIndex(*hint) + 1;
        return true;
    }

private:
    Progress& progress;
    int format;
    int lastIsland = 0;      // the last island line's island, counted from 1
    int lastChallenge = 0;   // the last challenge line's island (from 1) twice, plus 1 for iron
    int lastWaveIsland = 0;  // the last wave line's island, counted from 1
    int nextHint = 0;        // the first hint a hint line may still name
};

ProgressRead readBody(const std::vector<std::string_view>& lines) {
    Progress progress;
    // The format line was read whole already: its number is the rest of it.
    const std::optional<long long> format = parseCount(lines[0].substr(lines[0].find(' ') + 1), progressFormat);
    BodyReader reader(progress, static_cast<int>(format.value_or(firstProgressFormat)));
    if (lines.size() < 2 || !reader.unlockedLine(splitFields(lines[1]))) return damaged(2);
    for (std::size_t at = 2; at < lines.size(); ++at) {
        const std::vector<std::string_view> fields = splitFields(lines[at]);
        // At most one reader matches, as each asks for its own first word, and a refusal comes
        // before progress is touched, so trying them in turn leaves no half-read line behind.
        if (!reader.islandLine(fields) && !reader.challengeLine(fields) && !reader.waveLine(fields) &&
            !reader.hintLine(fields))
            return damaged(at + 1);
    }
    // Format 2 is written only for a progress that needs it.
    if (format == progressFormat && !needsChallengeFormat(progress))
        return refused(damagedBecause(progressFile, "format 2 without a challenge or a wave"));
    ProgressRead read;
    read.progress = progress;
    return read;
}

// --- The file ----------------------------------------------------------------

// The progress in the file at path: a fresh one when there is none or when the
// file was moved aside (then noted in file); nothing when it cannot be read and
// is still in place.
std::optional<Progress> readOrMoveAside(ProgressFile& file) {
    return readLineFileOrKeepAside(file.path, progressFile, file.keptAside, Progress{},
                                   [](const std::string& text, Progress& progress) {
                                       ProgressRead read = readProgress(text);
                                       if (read.progress) progress = *read.progress;
                                       return read.error;
                                   });
}

}  // namespace

bool isWinRecordable(int island, int stars, long long milliseconds) {
    return isIsland(island) && stars >= 1 && stars <= mostStars && milliseconds >= 0 &&
           milliseconds <= longestWinMilliseconds;
}

bool Progress::recordWin(int island, int stars, long long milliseconds) {
    if (!isWinRecordable(island, stars, milliseconds)) return false;
    IslandBest& best = islands[island];
    best.stars = std::max(best.stars, stars);
    // The first win has no time to beat, so value_or lets it compare with itself. A 3-star win in
    // 400000 followed by a 1-star win in 300000 leaves 3 stars and 300000.
    best.milliseconds = std::min(best.milliseconds.value_or(milliseconds), milliseconds);
    unlockedIslands = std::max(unlockedIslands, openedByWinning(island));
    return true;
}

bool Progress::recordChallengeWin(int island, Challenge challenge) {
    if (!isIsland(island) || !isWon(*this, island) || challenge == Challenge::None) return false;
    IslandBest& best = islands[static_cast<std::size_t>(island)];
    (challenge == Challenge::Heroic ? best.heroicWon : best.ironWon) = true;
    return true;
}

bool Progress::recordBestWave(int island, int wave) {
    if (!isIsland(island) || !isWon(*this, island) || wave < 1 || wave > mostKeptGoingWaves) return false;
    IslandBest& best = islands[static_cast<std::size_t>(island)];
    best.bestWave = std::max(best.bestWave, wave);
    return true;
}

bool Progress::unlocked(int island) const { return isIsland(island) && island < unlockedIslands; }

void Progress::sawHint(Hint hint) {
    // An enum value outside the list is ignored rather than written past the array, and hintSeen
    // answers false for it.
    if (hintIndex(hint) >= 0 && hintIndex(hint) < hintCount) hintsSeen[hintIndex(hint)] = true;
}

bool Progress::hintSeen(Hint hint) const {
    return hintIndex(hint) >= 0 && hintIndex(hint) < hintCount && hintsSeen[hintIndex(hint)];
}

void Progress::merge(const Progress& other) {
    // Stars, challenges and waves can only gain here and times only shrink, so merging two
    // consistent progresses gives a consistent one. save relies on this, as it does not check
    // again after merging.
    for (int island = 0; island < expeditionIslandCount; ++island) {
        IslandBest& best = islands[island];
        const IslandBest& theirs = other.islands[island];
        best.stars = std::max(best.stars, theirs.stars);
        // An island never won in one copy takes the time of the other, and if neither has one it
        // stays empty. An empty time in theirs must not replace a real one.
        if (!best.milliseconds || (theirs.milliseconds && *theirs.milliseconds < *best.milliseconds))
            best.milliseconds = theirs.milliseconds;
        best.heroicWon = best.heroicWon || theirs.heroicWon;
        best.ironWon = best.ironWon || theirs.ironWon;
        best.bestWave = std::max(best.bestWave, theirs.bestWave);
    }
    unlockedIslands = std::max(unlockedIslands, other.unlockedIslands);
    for (int hint = 0; hint < hintCount; ++hint) hintsSeen[hint] = hintsSeen[hint] || other.hintsSeen[hint];
}

bool Progress::isConsistent() const {
    if (unlockedIslands < 1 || unlockedIslands > expeditionIslandCount) return false;
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const IslandBest& best = islands[island];
        if (best.bestWave < 0 || best.bestWave > mostKeptGoingWaves) return false;
        // An island never won may have neither a challenge nor a wave. One with stars but no time,
        // or a time but no stars, falls through and fails the next test.
        if (best.stars == 0 && !best.milliseconds) {
            if (best.heroicWon || best.ironWon || best.bestWave > 0) return false;
            continue;
        }
        if (!best.milliseconds || !isWinRecordable(island, best.stars, *best.milliseconds)) return false;
        if (unlockedIslands < openedByWinning(island)) return false;
    }
    return true;
}

std::string progressText(const Progress& progress) {
    // A copy, because formatLineText writes newestFormat as the number and the older one may be
    // needed here: with just islands and hints the line says 1.
    LineFileKind written = progressFile;
    written.newestFormat = needsChallengeFormat(progress) ? progressFormat : firstProgressFormat;
    std::string text = formatLineText(written);
    text += std::string(unlockedKey) + ' ' + std::to_string(progress.unlockedIslands) + '\n';
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const IslandBest& best = progress.islands[island];
        if (best.stars == 0) continue;
        text += std::string(islandKey) + ' ' + std::to_string(island + 1) + ' ' + std::to_string(best.stars) + ' ' +
                std::to_string(best.milliseconds.value_or(0)) + '\n';
    }
    // A second pass rather than a line beside each island, since islandLine refuses an island once
    // a challenge has been read. Waves follow in a pass of their own because challengeLine
    // likewise refuses after a wave.
    for (int island = 0; island < expeditionIslandCount; ++island)
        for (const Challenge challenge : challengesInOrder)
            if (progress.islands[island].challengeWon(challenge))
                text += std::string(challengeKey) + ' ' + std::to_string(island + 1) + ' ' +
                        std::string(challengeName(challenge)) + '\n';
    for (int island = 0; island < expeditionIslandCount; ++island)
        if (const int wave = progress.islands[island].bestWave; wave > 0)
            text += std::string(waveKey) + ' ' + std::to_string(island + 1) + ' ' + std::to_string(wave) + '\n';
    for (const HintName& row : hintNames)
        if (progress.hintSeen(row.hint)) text += std::string(hintKey) + ' ' + std::string(row.name) + '\n';
    return text;
}

ProgressRead readProgress(std::string_view text) {
    const LineFileRead file = readLineFile(text, progressFile);
    if (!file.error.empty()) return refused(file.error, file.newer);
    return readBody(file.lines);
}

bool ProgressFile::load() {
    const std::optional<Progress> read = readOrMoveAside(*this);
    // Replaced even when false is returned: the progress is then a fresh one, not what was in
    // memory before.
    progress = read.value_or(Progress{});
    return read.has_value();
}

bool ProgressFile::save() {
    // Tested before the file is read, so a progress that cannot be stored leaves the disk
    // untouched and no file is moved aside.
    if (!progress.isConsistent()) return false;
    const std::optional<Progress> onDisk = readOrMoveAside(*this);
    if (!onDisk) return false;
    // Changes the progress in memory too, so after a save it also holds what another copy of the
    // game had written.
    progress.merge(*onDisk);
    return writeFileAtomically(path, progressText(progress));
}
