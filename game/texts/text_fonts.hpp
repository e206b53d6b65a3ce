// Tells the renderer which script the game's texts are in, so Korean, Japanese, Chinese and Arabic
// texts get their own fonts (and Arabic its right-to-left shaping).
#pragma once
#include <string_view>

namespace qm {

// The BCP 47 tag the renderer understands for a language code ("" for Latin and Cyrillic sets).
std::string_view font_tag_for_language(std::string_view code);
// Applies a language code's font choice to every text.
void set_text_language(std::string_view code);

}  // namespace qm
