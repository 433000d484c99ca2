#include "sim/IslandCode.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint64_t base = islandCodeLetters.size();
constexpr int bodyLength = islandCodeLength - 1;
// The rules' editions nine letters leave room for beside the seed, difficulty and element.
constexpr std::uint64_t ruleEditions = 16;

int letterValue(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const std::size_t at = islandCodeLetters.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The check letter's value: each letter weighted by its place, modulo the
// (prime) number of letters, so that no change of one letter and no swap of two
// neighbours keeps it.
int checkValue(const int (&values)[bodyLength]) {
    int sum = 0;
    for (int i = 0; i < bodyLength; ++i) sum += values[i] * (i + 2);
    return sum % static_cast<int>(base);
}

}  // namespace

bool isIslandCodeLetter(char letter) { return letterValue(letter) >= 0; }

std::string islandCodeText(const IslandCode& code) {
    std::uint64_t number = code.seed;
    number = number * islandCodeDifficulties + static_cast<std::uint64_t>(code.difficulty);
    number = number * islandCodeElements + static_cast<std::uint64_t>(code.element + 1);
    number = number * ruleEditions + static_cast<std::uint64_t>(code.rules - 1);
    int values[bodyLength];
    for (int i = bodyLength - 1; i >= 0; --i) {
        values[i] = static_cast<int>(number % base);
        number /= base;
    }
    std::string text;
    for (int value : values) text += islandCodeLetters[static_cast<std::size_t>(value)];
    text += islandCodeLetters[static_cast<std::size_t>(checkValue(values))];
    return text;
}

std::optional<IslandCode> readIslandCode(std::string_view text) {
    int values[islandCodeLength];
    int count = 0;
    for (char letter : text) {
        if (letter == ' ' || letter == '-') continue;
        const int value = letterValue(letter);
        if (value < 0 || count == islandCodeLength) return std::nullopt;
        values[count++] = value;
    }
    if (count != islandCodeLength) return std::nullopt;
    int body[bodyLength];
    std::uint64_t number = 0;
    for (int i = 0; i < bodyLength; ++i) {
        body[i] = values[i];
        number = number * base + static_cast<std::uint64_t>(values[i]);
    }
    if (checkValue(body) != values[bodyLength]) return std::nullopt;
    IslandCode code;
    code.rules = static_cast<int>(number % ruleEditions) + 1;
    number /= ruleEditions;
    code.element = static_cast<int>(number % islandCodeElements) - 1;
    number /= islandCodeElements;
    code.difficulty = static_cast<int>(number % islandCodeDifficulties);
    number /= islandCodeDifficulties;
    // Nine letters hold more than a seed: the rest names no island.
    if (number > 0xffffffffu || code.rules != islandCodeRules) return std::nullopt;
    code.seed = static_cast<unsigned>(number);
    return code;
}

SharedGame sharedGameOf(const IslandCode& code) {
    SharedGame game;
    // Not the island's own seed: the arrivals are drawn apart from the island's making.
    const unsigned mixed = code.seed * 2654435761u + static_cast<unsigned>(code.difficulty * islandCodeElements +
                                                                           code.element + 1);
    game.spawns.seed(mixed ^ 0x5bd1e995u);
    return game;
}

int sharedStepsIn(double carry) {
    if (!(carry > 0)) return 0;
    return static_cast<int>(std::floor(carry / sharedStepSeconds + 1e-6));
}
