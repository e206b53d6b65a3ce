// Which writing systems a text uses, to tell a cell in its column's language from one left in another
// language: the Korean column is written in Hangul, the Japanese in kana and kanji, the Russian in Cyrillic,
// the Arabic in Arabic letters, the Latin columns in Latin letters only, and the two Chinese columns each in
// their own form of the characters. Digits, punctuation and blanks belong to every script.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// The writing systems scripts_of() tells apart, one bit each.
namespace script {
inline constexpr unsigned latin = 1u << 0;
inline constexpr unsigned cyrillic = 1u << 1;
inline constexpr unsigned arabic = 1u << 2;
inline constexpr unsigned hangul = 1u << 3;
inline constexpr unsigned kana = 1u << 4;
inline constexpr unsigned han = 1u << 5;
}  // namespace script

// Decodes UTF-8 and calls f with each code point (a malformed byte counts as nothing; the table checker
// reports those).
template <class F>
void for_each_code_point(std::string_view s, F f) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + std::size_t(n) > s.size()) {
      ++i;
      continue;
    }
    std::uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1Fu) : n == 3 ? (b & 0x0Fu) : (b & 0x07u);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3Fu);
    f(cp);
    i += std::size_t(n);
  }
}

// The script bits of every letter in the text (0: no letter at all, as in "......" or "!?").
unsigned scripts_of(std::string_view s);

// Characters of one form of Chinese that the other writes differently (simplified, traditional), from the
// words the game's tables use: a traditional text holds none of the first, a simplified one none of the
// second.
inline constexpr std::string_view simplified_only =
    "将贤剑龙战锤枪钉头损与这们为来强说门灵恶气护卫审毁阳帮阔军细锈红骑兽镰创远凤渊发宝贝东买卖铁钢击胜败终绝时间会动边过还让贵级团结国"
    "么吗语话谁请没见对样开关现经给钱铺带坏记猎杀兴宠";
inline constexpr std::string_view traditional_only =
    "將賢劍龍戰鎚槍釘頭損與這們為來強說門靈惡氣護衛審毀陽幫闊軍細鏽紅騎獸鐮創遠鳳淵發寶貝東買賣鐵鋼擊勝敗終絕時間會動邊過還讓貴級團結國"
    "麼嗎語話誰請沒見對樣開關現經給錢鋪帶壞記獵殺興寵";

// Whether the text holds any of the code points of `chars`.
bool holds_any_of(std::string_view text, std::string_view chars);

// Why a text cannot be the cell of this language column ("not in the column's script", "mixes in another
// script", or one form of Chinese in the other's column), or "" when its script fits. A code outside the
// fifteen is judged as a Latin column.
std::string wrong_script(std::string_view code, std::string_view text);

}  // namespace qm
