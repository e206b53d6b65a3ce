// The equipped summon in battle: prepared unseen when the battle begins, it joins when the hero's strikes
// since the last hit reach its count, strikes on its own period, takes the monster's attacks on its
// charges and fades away when they are spent.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


// Each letter's rig (1 wolf, 2 golem, 3 ogre, 4 Ares), its skin on that rig and its charges.
struct summon_letter {
  char letter;
  int rig;
  const char* skin;  // null: the rig's own look
  int charges;
};
constexpr summon_letter k_letters[] = {
    {'a', 1, "ent", 1},       {'b', 1, "wolf", 1},    {'c', 1, "whitewolf", 1}, {'d', 1, "lizardman", 1},
    {'e', 1, "turtleman", 1}, {'f', 1, "crab", 1},    {'g', 2, "golem", 2},     {'h', 2, "crystal", 2},
    {'i', 2, "fire", 2},      {'j', 2, "desert", 2},  {'k', 2, "stone", 2},     {'l', 2, "sking", 2},
    {'m', 3, "oger", 3},      {'n', 3, "ogerking", 3}, {'o', 4, nullptr, 5},
};
constexpr int k_ogre_rig = 3;
// Where the summon walks: behind the hero at rest, past him while it strikes; it runs in from far behind.
constexpr float k_rest_behind = 140.0f;
constexpr float k_strike_behind = -50.0f;
constexpr float k_run_in_from = 700.0f;
// The fade: each 0.03 s every rig loses this much alpha, until all are this faint.
constexpr float k_fade_step = 0.02f;
constexpr float k_faded = 0.04f;
constexpr float k_fade_depth = 0.2f;

const summon_letter* equipped(game_state& gs) {
  const std::string& s = gs.game.summon_now_string;
  if (s.size() != 1) return nullptr;
  for (const summon_letter& l : k_letters) {
    if (l.letter == s[0]) return &l;
  }
  return nullptr;
}

void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

}  // namespace

void player_act::summon_first_set() {
  const summon_letter* l = equipped(gs);
  if (l == nullptr) return;
  if (summon_obj != nullptr) summon_obj->set_active(true);
  summon_setactive(l->rig);
  eng::skeleton_animation* rig = summon_skeleton_ani[std::size_t(l->rig - 1)];
  if (rig == nullptr) return;
  if (l->skin != nullptr) {
    rig->skeleton().set_skin(l->skin);
    rig->skeleton().set_to_setup_pose();
  }
  rig->set_alpha(0.0f);
  rig->set_animation(0, "walk", true);
  rig->add_animation(0, "idle", true, 0.0f);
}

void player_act::summon_setactive(int num) {
  if (num < 1 || num > 4) return;
  summon_type = num;
  for (std::size_t i = 0; i < summon_skeleton_ani.size(); ++i) {
    if (summon_skeleton_ani[i] != nullptr) summon_skeleton_ani[i]->object().set_active(int(i) == num - 1);
  }
}

void player_act::summon_chk() {
  if (!gs.game.summon_now_string.empty() && summon_combo_count == gs.summon.summon_show_combo) summon_show();
}

void player_act::summon_show() {
  const summon_letter* l = equipped(gs);
  if (l == nullptr) {
    eng::log::debug("summon_show: no summon for \"" + gs.game.summon_now_string + "\"");
    return;
  }
  summon_hp = l->charges;
  if (summon_obj != nullptr) summon_obj->set_active(true);
  if (summon_type != l->rig) summon_setactive(l->rig);
  if (eng::skeleton_animation* rig = summon_skeleton_ani[std::size_t(l->rig - 1)]) {
    rig->set_alpha(1.0f);
    rig->set_animation(0, "walk", true);
    rig->add_animation(0, "idle", true, 0.0f);
  }
  // A fade still running from the last departure must not take the new one's alpha.
  summon_fade_token_.cancel();
  if (summon_obj != nullptr) summon_obj->set_local_scale(1.0f, 1.0f);
  gs.game.summon_active_bool = true;
  pet_y_pos = l->rig == k_ogre_rig ? pet_y_ogre : pet_y_summon;
  friend_stand_set();  // where this summon rests by the party
  // One attack sequence per appearance: one still waiting from an earlier appearance ends here.
  start_coroutine(summon_act(), &summon_act_token_);
  if (hud != nullptr) hud->summon_start_effect();
  if (summon_obj != nullptr) {
    const eng::vec3 p = summon_obj->local_position();
    summon_obj->set_local_position(hero_x() - k_run_in_from, p.y, p.z);
  }
}

void player_act::summon_hide() {
  const bool dialog = event_pop_obj != nullptr && event_pop_obj->active_self();
  // A monster's attack comes here twice in its frame, through its hit on the hero and through the attack
  // itself: it spends one charge. (Leaving and the story dialog empty the charges whenever they come.)
  const std::uint64_t frame = eng::time::frame_count();
  if (summon_hp > 0 && !dialog && frame == summon_charge_frame_) return;
  summon_charge_frame_ = frame;
  summon_hp -= 1;
  if (summon_hp < 0 || dialog) summon_hp = 0;
  if (!gs.game.summon_active_bool || summon_hp != 0) return;
  for (eng::skeleton_animation* rig : summon_skeleton_ani) {
    if (rig != nullptr) rig->set_animation(0, "idle", true);
  }
  gs.game.summon_active_bool = false;
  start_coroutine(summon_hide_corou(), &summon_fade_token_);
  summon_combo_count = 0;
}

void player_act::summon_walk() {
  if (!gs.game.summon_active_bool) return;
  for (eng::skeleton_animation* rig : summon_skeleton_ani) {
    if (rig != nullptr) rig->set_animation(0, "walk", true);
  }
}

void player_act::summon_idle() {
  if (!gs.game.summon_active_bool) return;
  for (eng::skeleton_animation* rig : summon_skeleton_ani) {
    if (rig != nullptr) rig->set_animation(0, "idle", true);
  }
}

void player_act::summon_walk_idle() {
  if (!gs.game.summon_active_bool || summon_type < 1 || summon_type > 4) return;
  eng::skeleton_animation* rig = summon_skeleton_ani[std::size_t(summon_type - 1)];
  if (rig == nullptr || rig->current_animation(0) != "idle") return;
  rig->set_animation(0, "walk", true);
  rig->add_animation(0, "idle", true, 0.5f);
}

eng::sequence player_act::summon_act() {
  for (;;) {
    summon_pos_x = k_rest_behind;
    co_await eng::wait(float(gs.summon.summon_speed));
    if (!gs.game.summon_active_bool) co_return;
    if (gs.player.player_go_right_bool || event_chk_bool) continue;
    start_coroutine(summon_effect_show());
    co_await eng::wait(0.5f);
  }
}

eng::sequence player_act::summon_effect_show() {
  if (party_battle_condition()) {
    for (eng::skeleton_animation* rig : summon_skeleton_ani) {
      if (rig == nullptr) continue;
      rig->set_animation(0, "attack_2", false);
      rig->add_animation(0, "idle", true, 0.0f);
    }
    summon_pos_x = k_strike_behind;
    summon_act_bool = true;
  }
  co_await eng::wait(0.3f);
  if (!party_battle_condition() || !summon_act_bool) co_return;
  summon_act_bool = false;
  if (effects != nullptr) effects->FX_hit();
  if (monster != nullptr) monster->monster_damage();
  sound(gs, &sound_script::player_hit_play);
  strike(&damage_num_script::damage_num_summon);
}

eng::sequence player_act::summon_hide_corou() {
  for (;;) {
    bool faded = true;
    for (eng::skeleton_animation* rig : summon_skeleton_ani) {
      if (rig != nullptr && rig->alpha() > k_faded) faded = false;
    }
    if (faded) {
      for (eng::skeleton_animation* rig : summon_skeleton_ani) {
        if (rig != nullptr) rig->set_alpha(0.0f);
      }
      co_return;
    }
    if (summon_obj != nullptr) {
      const eng::vec3 p = summon_obj->local_position();
      summon_obj->set_local_position(p.x, p.y, object().local_position().z + k_fade_depth);
    }
    for (eng::skeleton_animation* rig : summon_skeleton_ani) {
      if (rig != nullptr) rig->set_alpha(rig->alpha() - k_fade_step);
    }
    co_await wait_003;
  }
}

}  // namespace qm
