// The story's and the texts' shared record: the scene flags, the current language and the names looked up last.
// Each record is a plain value owned by the game state; a fresh one holds what a new process starts with.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/numeric/decimal.hpp"

namespace qm {

inline constexpr std::string_view kKingSwordNameEnglish = "Demon King's Sword";

// Shared by the event_script component and the components that read it.
struct event_record {
  // The scene presses its next buttons itself after a countdown (auto play was on when the boss fell).
  bool auto_skip_bool = false;
  // A story scene sent the summon away; the next stage brings it back.
  bool event_sommon_hide_bool = false;
};

// Shared by the text_script component and the components that read it.
struct text_record {
  // The current language code ("ENGLISH", "KOREA", ...).
  std::string language_string;
  // Weapon 62's name in the current language; English until a text set names it.
  std::string king_sword_name = std::string(kKingSwordNameEnglish);
  std::string pet_sin_name;
  // The latest weapon name looked up by sword_name_chk.
  std::string sword_name_string;
  // The latest forge item name looked up by sword_make_name_chk.
  std::string sword_make_name_string;
  // Which shortage the forge's message tells: 1 iron, 2 gems.
  int blacksmith_no_cost_what = 0;
};

}  // namespace qm
