// Which writing systems a text uses, to tell a cell in its column's language from one left in another
// language: the Korean column is written in Hangul, the Russian in Cyrillic, the Arabic in Arabic letters,
// the Latin columns in Latin letters only, and the two Chinese columns each in their own form of the
// characters.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qm_test {

enum script_bits : unsigned {
  latin = 1u << 0,
  cyrillic = 1u << 1,
  arabic = 1u << 2,
  hangul = 1u << 3,
  kana = 1u << 4,
  han = 1u << 5,
};

// Decodes UTF-8 (a malformed byte counts as nothing; the table checker reports those).
template <class F>
void for_each_code_point(std::string_view s, F f) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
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

inline unsigned scripts_of(std::string_view s) {
  unsigned bits = 0;
  for_each_code_point(s, [&](std::uint32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) {
      bits |= latin;
    } else if (c >= 0x400 && c <= 0x4FF) {
      bits |= cyrillic;
    } else if (c >= 0x600 && c <= 0x6FF) {
      bits |= arabic;
    } else if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) {
      bits |= hangul;
    } else if (c >= 0x3040 && c <= 0x30FF) {
      bits |= kana;
    } else if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF)) {
      bits |= han;
    }
  });
  return bits;
}

// Characters of one form of Chinese that the other writes differently (simplified, traditional), from
// the words these tables use: a traditional text holds none of the first, a simplified one none of the
// second.
inline constexpr std::string_view simplified_only =
    "将贤剑龙战锤枪钉头损与这们为来强说门灵恶气护卫审毁阳帮阔军细锈红骑兽镰创远凤渊发宝贝东买卖铁钢击胜败终绝时间会动边过还让贵级团结国";
inline constexpr std::string_view traditional_only =
    "將賢劍龍戰鎚槍釘頭損與這們為來強說門靈惡氣護衛審毀陽幫闊軍細鏽紅騎獸鐮創遠鳳淵發寶貝東買賣鐵鋼擊勝敗終絕時間會動邊過還讓貴級團結國";

inline bool holds_any_of(std::string_view text, std::string_view chars) {
  bool found = false;
  for_each_code_point(chars, [&](std::uint32_t c) {
    for_each_code_point(text, [&](std::uint32_t t) { found = found || t == c; });
  });
  return found;
}

// Why a text cannot be the cell of this language column, or "" when its script fits.
inline std::string wrong_script(std::string_view code, std::string_view text) {
  const unsigned s = scripts_of(text);
  const auto only = [&](unsigned must, unsigned allowed) -> std::string {
    if ((s & must) == 0) return "not in the column's script";
    if ((s & ~allowed) != 0) return "mixes in another script";
    return "";
  };
  if (code == "KOREA") return only(hangul, hangul);
  if (code == "JAPAN") return only(kana | han, kana | han);
  if (code == "RUSIA") return only(cyrillic, cyrillic);
  if (code == "EGYPT") return only(arabic, arabic);
  if (code == "TAIWAN" || code == "CHINA") {
    std::string why = only(han, han);
    if (!why.empty()) return why;
    if (code == "TAIWAN" && holds_any_of(text, simplified_only)) return "simplified characters in the traditional column";
    if (code == "CHINA" && holds_any_of(text, traditional_only)) return "traditional characters in the simplified column";
    return "";
  }
  return only(latin, latin);
}

}  // namespace qm_test
