#pragma once

#include <array>
#include <string>

// The languages the screenshot tests write their pictures in: English under
// the pictures' own names, German and Russian (the longest Latin words, and
// Cyrillic) with their code after the name: main_menu.png, main_menu_de.png,
// main_menu_ru.png.
inline constexpr std::array<const char*, 3> screenshotLanguages{"en", "de", "ru"};

inline std::string screenshotName(const std::string& name, const std::string& language) {
    return (language == "en" ? name : name + "_" + language) + ".png";
}
