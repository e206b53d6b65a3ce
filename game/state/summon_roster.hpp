// The summons' roster and its rules: each summon's code, level field, skin, rig, the combo at which it
// joins a battle and its attack and speed; its level and attack as a given state has them.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/state/game_state.hpp"

namespace qm {

struct summon_roster {
  static constexpr int kCount = 15;
  static constexpr int kMaxLevel = 10;
  static constexpr int kAres = 14;  // the one summon without a level of its own

  // Which of the four preview rigs dresses a summon.
  enum class rig_kind : std::uint8_t { wolf, golem, oger, ares };

  struct summon_row {
    char letter;  // its code in the owned and the equipped string
    int game_record::*level;  // its level in the game's record; null for Ares
    std::string_view skin;
    rig_kind rig;
    int show_combo;  // the combo at which it joins a battle
    int atk_step;    // attack percent = atk_step x level + atk_base
    int atk_base;
    int speed;  // seconds between its strikes
  };
  static const std::array<summon_row, kCount>& roster();
  // The index of a code, or -1 for any other character (the "0" filler included).
  static int index_of(char letter);
  // A summon's level as its row shows it: Ares is always 10.
  static int level_of(const game_state& gs, int i);
  // A summon's attack percent at its current level (0 for an index outside the roster).
  static int attack_of(const game_state& gs, int i);
  // The rig that draws a summon ("summon_wolf", ...).
  static std::string_view rig_name(rig_kind k);
};

}  // namespace qm
