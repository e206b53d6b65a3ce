// Auto play: the battle screen's offer (or the notice in the dungeon and the adventure run), the start with
// its guard, the driver loop that strikes at the derived pace, the stop with the pets' cool-downs, the
// pause after each hit on the hero and the resume points, and the story scenes' hold on the bar.
#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/services.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// The fastest pace: five strikes a second. A pace that never came from the derived stats (0, negative,
// not a number) takes the slowest, two a second.
constexpr float k_fastest_pause = 0.2f;
constexpr float k_slowest_pause = 0.5f;
float auto_pause(game_state& gs) {
  const float s = gs.game.auto_play_sec;
  if (!(s > 0.0f)) return k_slowest_pause;
  return std::max(s, k_fastest_pause);
}

// Requests to the banner's holder, which decides whether a banner shows.
void banner(banner_ad_script* b, bool on) {
  if (b == nullptr) return;
  if (on) {
    b->banner_show();
  } else {
    b->banner_hide();
  }
}

// A hit leaves this long without automatic strikes.
constexpr float k_hit_pause = 1.01f;

}  // namespace

// ------------------------------------------------------------------ the offer and the notice

void player_act::auto_play_pop_open() {
  if (gs.game.intro_chk != kIntroDone) return;
  if (eng::time::time_scale() == 1.0f && !gs.game.auto_play && gs.game.command_start) {
    show(auto_play_pop_obj, true);
    gs.home_ui.pop_open_name = pop::auto_offer;
    eng::time::set_time_scale(0.0f);
  }
  // The runs bought at the dungeon have no auto play: the notice says so, even while the game is paused.
  if (gs.player.adven_bool || gs.player.dungeon_start_normal_bool) {
    show(auto_play_pop_obj, false);
    show(auto_play_no_pop_obj, true);
    gs.home_ui.pop_open_name = pop::auto_no;
    eng::time::set_time_scale(0.0f);
  }
}

void player_act::auto_play_pop_close() {
  show(auto_play_pop_obj, false);
  eng::time::set_time_scale(1.0f);
  gs.home_ui.pop_open_name.clear();
}

void player_act::auto_play_no_pop_close() {
  show(auto_play_no_pop_obj, false);
  eng::time::set_time_scale(1.0f);
  gs.home_ui.pop_open_name.clear();
}

// ------------------------------------------------------------------ start, driver loop, stop

void player_act::auto_play_btn() {
  gs.home_ui.pop_open_name.clear();
  gs.game.auto_play_boss_die = false;
  gs.game.auto_play = true;
  show(auto_play_text_1, true);
  show(auto_play_text_2, false);
  show(auto_play_boss_icon, false);
  show(auto_play_pop_obj, false);
  eng::time::set_time_scale(1.0f);
  start_coroutine(auto_play_overlab_chk(), &auto_guard_token_);
}

eng::sequence player_act::auto_play_overlab_chk() {
  // A loop still waiting from before wakes into the guard and ends: one loop strikes, never two.
  auto_play_overlab_bool = true;
  co_await eng::wait(auto_pause(gs));
  auto_play_overlab_bool = false;
  auto_play_start();
}

void player_act::auto_play_start() { start_coroutine(auto_play_loop(), &auto_token_); }

eng::sequence player_act::auto_play_loop() {
  show(auto_play_bottom_obj, true);
  gs.monster.auto_play_true_chk = false;
  gs.game.combo_count = 0;
  if (combo_text_text != nullptr) combo_text_text->set_text("");
  banner(banner_ad, true);
  if (main_camera != nullptr) {
    const float size = main_camera->orthographic_size();
    const float f = std::clamp(eng::time::delta_time() * 3.0f, 0.0f, 1.0f);
    main_camera->set_orthographic_size(size + (770.0f - size) * f);
  }
  for (;;) {
    if (auto_play_overlab_bool || !gs.game.auto_play) co_return;
    // Running to the next wave, or with input shut, the loop only waits. It never reads the strips: an
    // automatic strike never misses.
    if (!gs.player.player_go_right_bool && gs.game.command_start) player_act_ani();
    co_await eng::wait(auto_pause(gs));
  }
}

void player_act::auto_play_end() {
  // The death sequence decides between the restart and the continue; its animation holds the stop off.
  if (hero_animation() == "die") return;
  gs.monster.auto_play_true_chk = false;
  // A pause after a hit and a start's guard end here too: neither brings auto play back.
  auto_delay_token_.cancel();
  auto_guard_token_.cancel();
  auto_play_overlab_bool = false;
  show(auto_play_bottom_obj, false);
  gs.game.auto_play = false;
  banner(banner_ad, false);
  // Auto play halted the pets' countdowns: each owned pet starts its 10-second cool-down.
  if (gs.game.pet_1_level >= 1) {
    if (pet_1_count != 0) {
      pet_1_count = 10;
    } else {
      pet_heal_count_start();
    }
  }
  if (gs.game.pet_2_level >= 1) {
    if (pet_2_count != 0) {
      pet_2_count = 10;
    } else {
      pet_magic_count_start();
    }
  }
}

void player_act::auto_play_tap() {
  // A tap during the pause after a hit takes over from auto play as it does while auto play runs.
  if (!auto_delay_token_.running()) return;
  auto_delay_token_.cancel();
  gs.monster.auto_play_true_chk = false;
}

// ------------------------------------------------------------------ suspensions and resume points

eng::sequence player_act::auto_play_damage_delay() {
  gs.game.auto_play = false;
  gs.monster.auto_play_true_chk = true;
  co_await eng::wait(k_hit_pause);
  // Only a pause still standing comes back, in a fight of a living hero: auto play that was stopped or
  // taken over by a tap, a battle that was left and a hero who fell meanwhile stay as they are.
  if (!gs.monster.auto_play_true_chk || !gs.game.battle_start || gs.player.battle_ready != 1 || !hero_alive()) co_return;
  gs.monster.auto_play_true_chk = false;
  gs.game.auto_play = true;
  auto_play_start();
}

void player_act::resume_auto_play() {
  if (!gs.monster.auto_play_true_chk) return;
  gs.monster.auto_play_true_chk = false;
  gs.game.auto_play = true;
  auto_play_start();
}

void player_act::auto_play_end_event() {
  show(auto_play_bottom_obj, false);
  banner(banner_ad, false);
  gs.game.auto_play = false;
}

void player_act::auto_play_event_end_re_show() {
  show(auto_play_bottom_obj, true);
  banner(banner_ad, true);
}

}  // namespace qm
