/*
 * Turns a language code into the hint the text renderer gets; a code not listed, even an unknown
 * one, gives an empty hint.
 */
#include "game/texts/text_fonts.hpp"

#include "engine/ui/text.hpp"

namespace qm {

std::string_view font_tag_for_language(std::string_view code) {
  if (code == "KOREA") return "ko";
  if (code == "JAPAN") return "ja";
  if (code == "CHINA") return "zh-Hans";
  if (code == "TAIWAN") return "zh-Hant";
  if (code == "EGYPT") return "ar";
  return "";
}

void set_text_language(std::string_view code) { eng::ui_text::set_language_hint(font_tag_for_language(code)); }

}  // namespace qm
