// Dialog speaker names by speaker key, from data/texts/speaker_names.tsv (a column per language code in the
// order of kLanguageCodes). The right speech bubble stands raised (320) for the speakers who talk from
// above and lowered (250) for the rest.
#include "game/texts/speaker_names.hpp"

#include <algorithm>
#include <vector>

#include "game/texts/text_table.hpp"

namespace qm {

namespace {

constexpr std::string_view raised[] = {"king_boss", "lilith", "mammon", "ares"};
constexpr int bubble_low = kBubbleLow;
constexpr int bubble_high = kBubbleHigh;

const std::vector<speaker_row>& rows() {
  // Views into the table, which lives as long as the process.
  static const std::vector<speaker_row> out = [] {
    std::vector<speaker_row> v;
    const text_table& t = game_text_table("speaker_names");
    v.reserve(t.rows().size());
    for (const text_table::row& r : t.rows()) {
      speaker_row s{r.key, bubble_low, {}};
      if (std::find(std::begin(raised), std::end(raised), std::string_view(r.key)) != std::end(raised)) {
        s.bubble = bubble_high;
      }
      for (int c = 0; c < kTextColumns; ++c) {
        const std::string& cell = r.cells[std::size_t(c)];
        s.names[std::size_t(c)] = cell.empty() ? r.cells[kEnglishColumn] : cell;
      }
      v.push_back(s);
    }
    return v;
  }();
  return out;
}

}  // namespace

const speaker_row* find_speaker(std::string_view key) {
  for (const speaker_row& r : rows()) {
    if (r.key == key) return &r;
  }
  return nullptr;
}

std::span<const speaker_row> speaker_rows() { return rows(); }

}  // namespace qm
