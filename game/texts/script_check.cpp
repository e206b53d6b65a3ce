/*
 * Judges whether a text's letters fit its language column. scripts_of reduces the text to script
 * bits, and wrong_script compares them with the bits the column needs and allows. Both Chinese
 * columns share one bit, so holds_any_of then looks for characters of the other form.
 */
#include "game/texts/script_check.hpp"

namespace qm {

unsigned scripts_of(std::string_view s) {
  unsigned bits = 0;
  for_each_code_point(s, [&](std::uint32_t c) {
    // U+00D7 and U+00F7 are the signs × and ÷ amid the accented letters; left out, they keep "3×4"
    // free of script bits.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)) {
      bits |= script::latin;
    } else if (c >= 0x400 && c <= 0x4FF) {
      bits |= script::cyrillic;
    } else if (c >= 0x600 && c <= 0x6FF) {
      bits |= script::arabic;
    } else if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F)) {
      bits |= script::hangul;
    } else if (c >= 0x3040 && c <= 0x30FF) {
      bits |= script::kana;
    } else if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF)) {
      bits |= script::han;
    }
  });
  return bits;
}

bool holds_any_of(std::string_view text, std::string_view chars) {
  bool found = false;
  for_each_code_point(chars, [&](std::uint32_t c) {
    if (found) return;
    for_each_code_point(text, [&](std::uint32_t t) { found = found || t == c; });
  });
  return found;
}

std::string wrong_script(std::string_view code, std::string_view text) {
  const unsigned s = scripts_of(text);
  const auto only = [&](unsigned must, unsigned allowed) -> std::string {
    // One needed bit is enough, so Japanese in kana alone passes. A text without letters has no
    // bits and fails here.
    if ((s & must) == 0) return "not in the column's script";
    // For KOREA, Latin beside Hangul gives bits 1 and 8; masking out 8 leaves 1, a mix.
    if ((s & ~allowed) != 0) return "mixes in another script";
    return "";
  };
  using namespace script;
  if (code == "KOREA") return only(hangul, hangul);
  if (code == "JAPAN") return only(kana | han, kana | han);
  if (code == "RUSIA") return only(cyrillic, cyrillic);
  if (code == "EGYPT") return only(arabic, arabic);
  if (code == "TAIWAN" || code == "CHINA") {
    std::string why = only(han, han);
    if (!why.empty()) return why;
    if (code == "TAIWAN" && holds_any_of(text, simplified_only)) {
      return "simplified characters in the traditional column";
    }
    if (code == "CHINA" && holds_any_of(text, traditional_only)) {
      return "traditional characters in the simplified column";
    }
    return "";
  }
  return only(latin, latin);
}

}  // namespace qm
