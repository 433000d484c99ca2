/*
 * Turns bound keys into words in the language shown. keyText() gives the plain name, keyWord()
 * puts the short Escape over it, and the functions for actions and build bars join those words
 * into a line.
 */
#include "hud/KeyWords.h"

#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "hud/HudLayout.h"
#include "render/AssetManager.h"

std::string keyText(const AssetManager& texts, sf::Keyboard::Key key) {
    constexpr std::string_view numpad = "Numpad ";
    const std::string_view label = keyLabel(key);
    // Splitting off the prefix lets one translated pattern serve the whole numpad: "Numpad 7"
    // fills "7" into it. A label shorter than the prefix is compared whole and simply differs.
    if (label.substr(0, numpad.size()) == numpad)
        return filledIn(texts.text("key", "Numpad %1"), {std::string(label.substr(numpad.size()))});
    return texts.text("key", label);
}

namespace {

std::string keyWord(const AssetManager& texts, sf::Keyboard::Key key) {
    if (key == sf::Keyboard::Escape) return texts.text("key", "Esc");
    return keyText(texts, key);
}

// The key that presses a build bar's button: the player's for each build
// option's button, the digit for the buttons of a longer bar.
sf::Keyboard::Key buildButtonKey(const Controls& controls, int button) {
    // Buttons count from 1, and an action's first key slot alone is read, so a second key bound to
    // it goes unnamed here.
    if (button <= buildKeyCount) return controls.keys[actionIndex(buildAction(button))][0];
    // SFML numbers its digit keys in a row, so button 7 gives Num1 + 6, which is Num7; past 9
    // there is no digit.
    return static_cast<sf::Keyboard::Key>(sf::Keyboard::Num1 + button - 1);
}

}  // namespace

std::string firstKeyWord(const AssetManager& texts, const Controls& controls, Action action) {
    for (const sf::Keyboard::Key key : controls.keys[actionIndex(action)])
        if (key != noKey) return keyWord(texts, key);
    return "-";
}

std::string keyWords(const AssetManager& texts, const Controls& controls, Action action) {
    std::string words;
    for (const sf::Keyboard::Key key : controls.keys[actionIndex(action)])
        if (key != noKey) words += (words.empty() ? "" : ", ") + keyWord(texts, key);
    return words.empty() ? "-" : words;
}

std::string buildKeyWords(const AssetManager& texts, const Controls& controls, int buttons) {
    const int keyed = keyedBuildButtons(buttons);
    bool digitsInOrder = true;
    std::vector<std::string> words;
    for (int button = 1; button <= keyed; ++button) {
        const sf::Keyboard::Key key = buildButtonKey(controls, button);
        digitsInOrder = digitsInOrder && key == sf::Keyboard::Num1 + button - 1;
        // A button without a key still adds a word, so each word's place matches its button.
        words.push_back(key == noKey ? "-" : keyWord(texts, key));
    }
    // Five buttons on 1 to 5 give "1-5"; with the third on Q they give "1, 2, Q, 4, 5". A single
    // button skips the range, which would read "1-1".
    if (digitsInOrder && keyed > 1) return "1-" + std::to_string(keyed);
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
    return joined;
}
