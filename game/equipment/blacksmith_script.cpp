#include "game/equipment/blacksmith_script.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/core/sound_script.hpp"
#include "game/core/state_fields.hpp"

namespace qm {

void blacksmith_script::reset_statics() {
  new_sword_get_num = 0;
  black_make_end_use_autoplay_bool = false;
  blacksmith_select_sword_name.clear();
  select_frame_pos_x = select_frame_pos_y = select_frame_pos_z = 0.0f;
}

void blacksmith_script::blacksmith_make_end() {
  game_manager::blacksmith_making_now = 0;
  eng::kv_store* st = eng::context().store;
  if (st == nullptr) return;
  st->set_int(state::keys::blacksmith_making_now, 0);
  const int num = st->get_int(state::keys::select_make_sword_num);
  if (num < 0 || num >= kSwordCount) {
    eng::log::debug("blacksmith_make_end: stored weapon " + std::to_string(num) + " is not a weapon; nothing forged");
  } else {
    game_manager::sword_level[num] = 1;
    state::save_now("SWORD_" + std::to_string(num) + "_LEVEL");
  }
  // The forge's result panel and its new markers follow with the forge screen.
  if (sound_script::sound_singleton != nullptr) sound_script::sound_singleton->blacksmith_play();
}

void blacksmith_script::blacksmith_make_ad_click() {
  reward_ad_script::ad_name = "blacksmith";
  if (reward_ad_manager != nullptr) reward_ad_manager->ShowRewardedVideo();
}

}  // namespace qm
