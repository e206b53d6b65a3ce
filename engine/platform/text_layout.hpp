// Text layout without SDL: the font a language starts with, the split of a string into runs by which font
// has its glyphs, word wrap, and the order of right-to-left and left-to-right runs on each line by the
// Unicode bidirectional algorithm (FriBiDi). The fonts themselves (and real widths)
// come in through text_metrics, so tests can lay out text with fake metrics too.
//
// All lengths are in canvas units; a font size is the em height.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rich_text.hpp"

namespace eng::platform {

// One face per script family. The CJK faces are the regional forms of one font.
enum class font_face : std::uint8_t { latin, arabic, cjk_kr, cjk_jp, cjk_sc, cjk_tc };
inline constexpr std::size_t font_face_count = 6;
std::string_view face_name(font_face f);

// The font a language's texts start with, from the BCP 47 tag the UI carries ("ko", "ja", "zh-Hans",
// "zh-Hant", "ar", and their regional forms); everything else (Latin and Cyrillic scripts, "") is latin.
font_face face_for_language(std::string_view tag);
// Arabic is written right to left: a line without a letter of either direction (numbers, signs) runs right to
// left, and its texts align to the right of their boxes.
inline bool right_to_left(font_face primary) { return primary == font_face::arabic; }
// The ISO 15924 tag of the script a run is shaped in: that of its first letter ("Arab", "Latn", "Cyrl",
// "Hang", "Kana", "Hani"), "Zyyy" for a run of digits, spaces and signs.
const char* script_tag(std::string_view text);

// Decodes the code point at s[i] and moves i past it; a malformed byte decodes as U+FFFD, one byte long.
char32_t decode_utf8(std::string_view s, std::size_t& i);
bool is_arabic_letter(char32_t cp);

class text_metrics {
 public:
  virtual ~text_metrics() = default;
  // Whether the face has a glyph for the code point (false for a face that is not installed).
  virtual bool provides(font_face f, char32_t cp) = 0;
  // Advance width of the text at font size 1 (in ems), shaped in the given direction.
  virtual float width_em(font_face f, bool bold, bool rtl, std::string_view text) = 0;
};

// The face that draws cp: the primary face when it can, else the first of the fallbacks that can (Latin,
// then the CJK form that suits the character, the other CJK forms, Arabic); `current` is kept for spaces,
// digits and punctuation it covers, so they stay in the run they sit in. The primary when none can.
font_face choose_face(char32_t cp, font_face primary, font_face current, text_metrics& m);

struct font_span {
  std::size_t begin = 0;  // bytes
  std::size_t length = 0;
  font_face face = font_face::latin;
  friend bool operator==(const font_span&, const font_span&) = default;
};
// Splits text into maximal runs drawn by one face.
std::vector<font_span> split_by_font(std::string_view text, font_face primary, text_metrics& m);

struct layout_request {
  std::string_view text;           // displayed text (tags already removed)
  std::span<const text_run> runs;  // its styled runs; empty = one plain run over the whole text
  int base_size = 14;              // size of runs without a size tag
  float wrap_width = 0.0f;         // > 0: lines break at spaces (and between CJK characters) to fit
  float line_spacing = 1.0f;
  font_face primary = font_face::latin;
};

// A stretch of one line drawn as one string in one style.
struct layout_piece {
  std::size_t begin = 0;  // bytes into text_layout::text
  std::size_t length = 0;
  int run = -1;           // index of the styled run (-1: the plain run)
  font_face face = font_face::latin;
  bool bold = false;
  bool rtl = false;       // shaped right to left (an odd bidi level)
  bool blank = false;     // only spaces: takes room, draws nothing
  int size = 14;
  float x = 0.0f;         // left edge from the line's left edge (visual order)
  float width = 0.0f;
  int line = 0;
};

struct layout_line {
  float top = 0.0f;     // from the block's top
  float height = 0.0f;
  float width = 0.0f;
  int max_size = 0;     // the largest font size on the line (its baseline follows it)
  std::size_t first_piece = 0;
  std::size_t piece_count = 0;
};

struct text_layout {
  std::string text;
  std::vector<layout_piece> pieces;  // line by line, left to right
  std::vector<layout_line> lines;
  float width = 0.0f;   // widest line
  float height = 0.0f;  // all lines
  std::string_view piece_text(const layout_piece& p) const { return std::string_view(text).substr(p.begin, p.length); }
};

// Line height in ems before the line spacing.
inline constexpr float line_height_em = 1.2f;
// Baseline below a line's centre, in ems of its largest size (centres the em box of the Noto fonts).
inline constexpr float baseline_below_centre_em = 0.388f;

// Lays the text out (overwrites out, reusing its storage). A word longer than the wrap width stays whole
// and sticks out; "\n" always breaks.
void layout_text(const layout_request& req, text_metrics& m, text_layout& out);

}  // namespace eng::platform
