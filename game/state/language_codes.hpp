// The game's language codes and the choice of a code from the device's language.
#pragma once
#include <array>
#include <string_view>

namespace qm {

// Every code, in the order localised lookups compare them (KOREA first, EGYPT last).
inline constexpr std::array<std::string_view, 15> kLanguageCodes = {
    "KOREA",  "ENGLISH", "JAPAN",    "RUSIA",     "TAIWAN", "CHINA",  "POLAND", "ITALY",
    "FRANCE", "GERMANY", "PORTUGAL", "INDONESIA", "SPAIN",  "TURKEY", "EGYPT"};

// The codes a player can choose: all fifteen, each with its text set and language button.
bool is_selectable_language(std::string_view code);
bool is_language_code(std::string_view code);

// The code for a device language given as an ISO form ("ko", "zh_TW", ...): the language's own set, or
// "ENGLISH" for a language without one.
std::string_view language_code_for_device(std::string_view iso);

}  // namespace qm
