// The speaker table of the dialogs and the status screen: a key, the right bubble's height while that
// speaker talks, and the name in each language set.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace qm {

// The right bubble's two heights: lowered for most speakers, raised for those who talk from above.
inline constexpr int kBubbleLow = 250;
inline constexpr int kBubbleHigh = 320;

struct speaker_row {
  std::string_view key;
  int bubble;                                // the right bubble's local height after the lookup
  std::array<std::string_view, 15> names;    // in the order of kLanguageCodes
};

// The row of a key (compared exactly), or nullptr.
const speaker_row* find_speaker(std::string_view key);
std::span<const speaker_row> speaker_rows();

}  // namespace qm
