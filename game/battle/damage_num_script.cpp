#include "game/battle/damage_num_script.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/core/game_manager.hpp"

namespace qm {

using gm = game_manager;

void damage_num_script::damage_num_show() {
  damage_ran = gm::damage_total;
  battle_ui_script::hp_monster_now -= damage_ran;
  if (hud != nullptr) hud->monster_hp_down();
}

void damage_num_script::damage_num_show_player() {
  const float r = eng::random().range_float(0.8f, 1.2f);
  damage_ran = gm::monster_power * eng::decimal(r);
  const float d = static_cast<float>(gm::defense_bonus) * 0.01f;
  damage_ran = damage_ran - damage_ran * eng::decimal(d);
  if (gm::dark_defence_item_bool) {
    const float t = std::min(d + static_cast<float>(gm::combo_count) * 0.001f, 0.9f);
    damage_ran = damage_ran - damage_ran * eng::decimal(t);
  }
  if (hud != nullptr) hud->fever_minus();
}

}  // namespace qm
