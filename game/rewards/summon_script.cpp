#include "game/rewards/summon_script.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/state_fields.hpp"

namespace qm {

namespace {

struct summon_row {
  char letter;
  int* level;  // null for Ares, who has no level
  int show_combo;
  int atk_step;  // attack percent = atk_step * level + atk_base
  int atk_base;
  int speed;
};

using gm = game_manager;

const summon_row kRoster[] = {
    {'a', &gm::summon_ent_lv, 50, 30, 300, 4},
    {'b', &gm::summon_wolf_lv, 40, 25, 250, 4},
    {'c', &gm::summon_white_wolf_lv, 50, 25, 250, 3},
    {'d', &gm::summon_lizard_lv, 40, 20, 200, 3},
    {'e', &gm::summon_turtle_lv, 60, 35, 350, 4},
    {'f', &gm::summon_crab_lv, 60, 35, 350, 4},
    {'g', &gm::summon_golem_lv, 110, 50, 500, 5},
    {'h', &gm::summon_ice_golem_lv, 130, 50, 500, 4},
    {'i', &gm::summon_fire_golem_lv, 130, 60, 600, 5},
    {'j', &gm::summon_sandman_lv, 110, 50, 500, 5},
    {'k', &gm::summon_iron_golem_lv, 150, 60, 600, 4},
    {'l', &gm::summon_skeleton_lv, 120, 45, 450, 4},
    {'m', &gm::summon_oger_lv, 190, 60, 600, 4},
    {'n', &gm::summon_oger_king_lv, 200, 75, 750, 5},
    {'o', nullptr, 300, 0, 1500, 4},
};

}  // namespace

void summon_script::reset_statics() {
  summon_show_combo = summon_atk = summon_speed = 0;
  get_summon_num = 0;
}

void summon_script::start() {
  if (eng::kv_store* st = eng::context().store) state::load_rows(state::by_summon, *st);
  get_summon_num = -1;
  summon_now_set();
}

void summon_script::summon_now_set() {
  const std::string_view now = game_manager::summon_now_string;
  for (const summon_row& r : kRoster) {
    if (now.size() != 1 || now[0] != r.letter) continue;
    const std::int64_t level = r.level != nullptr ? *r.level : 0;
    summon_show_combo = r.show_combo;
    summon_speed = r.speed;
    // Levels are 0..10 once loaded; the sum is formed wide so no stored value can overflow it.
    const std::int64_t atk = std::int64_t(r.atk_step) * level + r.atk_base;
    summon_atk = static_cast<int>(std::clamp<std::int64_t>(atk, INT32_MIN, INT32_MAX));
  }
}

void summon_script::summon_get_set() {
  std::string& owned = game_manager::summon_save_string;
  std::erase(owned, '0');
  scroll_height = static_cast<int>(owned.size());
  if (owned.size() <= 14) owned.resize(15, '0');
  eng::log::debug("summon_save_string = " + owned);
  // The list rows follow with the summon screen.
}

void summon_script::new_summon_box_all_hide() { get_summon_num = -1; }

// The summon figures follow with the summon screen.
void summon_script::summon_pos_reset() {}
void summon_script::summon_pos_up() {}

}  // namespace qm
