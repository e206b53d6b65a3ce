#include "game/equipment/armor_script.hpp"

#include <string>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/state_fields.hpp"

namespace qm {

bool* armor_script::armor_get_flag(char letter) {
  static bool* const flags[] = {&armor_h_get_bool, &armor_i_get_bool, &armor_j_get_bool, &armor_k_get_bool,
                                &armor_l_get_bool, &armor_m_get_bool, &armor_n_get_bool, &armor_o_get_bool,
                                &armor_p_get_bool, &armor_q_get_bool, &armor_r_get_bool, &armor_s_get_bool,
                                &armor_t_get_bool};
  if (letter < 'h' || letter > 't') return nullptr;
  return flags[letter - 'h'];
}

void armor_script::reset_statics() {
  get_armor_num = 0;
  for (char c = 'h'; c <= 't'; ++c) *armor_get_flag(c) = false;
}

void armor_script::start() {
  if (eng::kv_store* st = eng::context().store) {
    state::load_rows(state::by_armor, *st);
    intro_chk = st->get_int(state::keys::intro_chk);
  }
  // Dressing the hero follows with the hero's rig.
  eng::log::debug("armor_save_string = " + game_manager::armor_save_string);
  for (char c : game_manager::armor_save_string) {
    if (bool* flag = armor_get_flag(c)) *flag = true;
  }
}

void armor_script::armor_get_set() {
  std::string& owned = game_manager::armor_save_string;
  std::erase(owned, '0');
  // Story armors could be granted twice; one left-to-right pass per letter collapses each pair.
  for (char c = 'a'; c <= 'g'; ++c) {
    std::string out;
    out.reserve(owned.size());
    for (std::size_t i = 0; i < owned.size(); ++i) {
      out.push_back(owned[i]);
      if (owned[i] == c && i + 1 < owned.size() && owned[i + 1] == c) ++i;
    }
    owned = std::move(out);
  }
  if (owned.size() < 20) owned.resize(20, '0');
  eng::log::debug("armor_save_string = " + owned);
  for (char c : owned) {
    if (bool* flag = armor_get_flag(c)) *flag = true;
  }
  // The panel's boxes follow with the armor screen.
}

void armor_script::armor_box_new_all_hide() { get_armor_num = 0; }

}  // namespace qm
