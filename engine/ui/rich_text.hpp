// Rich-text markup of UI texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <size=N>, <b> and their closers.
//
// Only a tag that is well formed and properly paired counts: an opener without its closer, a closer
// without its opener (or crossing another pair), an unknown or malformed tag all stay in the text as
// literal characters. The translated data holds such strays, and showing them is safer than guessing.
// Tag names are lower case; hex digits may be either case; N is 1..9999.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

// A stretch of the displayed (tag-free) text with one style.
struct text_run {
  std::size_t begin = 0;   // byte offset into the plain text
  std::size_t length = 0;  // bytes
  bool has_color = false;  // a colour tag applies
  color tint{};            // that colour (alpha as written in the tag, FF for #RRGGBB)
  int size = 0;            // a size tag applies when > 0
  bool bold = false;
  friend bool operator==(const text_run&, const text_run&) = default;
};

enum class rich_tag_kind : std::uint8_t { bold, color, size };

struct rich_tag {
  std::size_t pos = 0;  // byte offset of '<' in the source
  std::size_t len = 0;  // bytes up to and including '>'
  rich_tag_kind kind = rich_tag_kind::bold;
  bool closing = false;
  color tint{};
  int size = 0;
};

// Reads one tag at src[pos] (which must be '<'); false when the bytes there are no well-formed tag.
bool parse_rich_tag(std::string_view src, std::size_t pos, rich_tag& out);

// Reusable parser: keeps its scratch buffers between calls.
class rich_text_parser {
 public:
  // The paired tags of src, in source order (valid until the next call).
  const std::vector<rich_tag>& paired_tags(std::string_view src);
  // Writes the displayed text (src without its paired tags) and its runs. Empty runs are dropped and
  // neighbours with equal style are merged.
  void parse(std::string_view src, std::string& plain, std::vector<text_run>& runs);

 private:
  std::vector<rich_tag> all_;
  std::vector<std::size_t> open_;
  std::vector<char> paired_flag_;
  std::vector<rich_tag> paired_;
  std::vector<color> colors_;
  std::vector<int> sizes_;
};

}  // namespace eng
