// The hero's hit reaction, the death with its three outcomes, the continue and the revival light.
#include <algorithm>

#include "engine/numeric/float_math.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


// A null label is skipped, so scene fields that may be unset can be passed straight in.
void set_text(eng::ui_text* t, std::string_view s) {
  if (t != nullptr) t->set_text(s);
}

// The cue is passed as a member pointer, so one null test on the sound script covers each call
// made here.
void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

// The column of light grows through these widths, holds at its widest and shrinks through the others.
constexpr float k_light_grow[] = {0.02f, 0.03f, 0.05f, 0.08f, 0.12f, 0.17f, 0.23f,
                                  0.3f,  0.38f, 0.47f, 0.57f, 0.64f, 0.66f, 0.68f};
constexpr float k_light_widest = 0.7f;
constexpr float k_light_shrink[] = {0.69f, 0.67f, 0.64f, 0.6f, 0.55f, 0.49f, 0.42f,
                                    0.34f, 0.23f, 0.13f, 0.1f, 0.07f, 0.04f, 0.02f};

}  // namespace

// ------------------------------------------------------------------ hit

void player_act::player_damage_ani() {
  // The counters drop here at once, while the visible reaction runs in its own coroutine and may
  // start later.
  gs.game.combo_count = 0;
  summon_combo_count = 0;
  set_text(combo_text_text, gs.game.auto_play ? "Damage!" : "MISS!");
  if (monster != nullptr) monster->monster_attack();
  start_coroutine(player_damage_ani_corou());
  // A hit costs 50 points of the heal combo, stopping at zero: 120 becomes 70, 30 becomes 0.
  heal_combo_count -= 50;
  if (heal_combo_count <= 0) heal_combo_count = 0;
  // The magic combo pays the same 50, and its gauge value is derived again from the reduced count:
  // 85 leaves 35, so 3.5 goes into eng::rhe. At zero the gauge is set directly.
  gs.player.magic_combo_count -= 50;
  if (gs.player.magic_combo_count <= 0) {
    gs.player.magic_combo_count = 0;
    chk_magic_combo_count = 0.0f;
  } else {
    chk_magic_combo_count = eng::rhe(static_cast<float>(gs.player.magic_combo_count) * 0.1f);
  }
  pet_labels_after_hit();
}

eng::sequence player_act::player_damage_ani_corou() {
  // A big attack lands a quarter of a second later, so the whole reaction below is held back with
  // it.
  if (gs.monster.boss_big_attack) co_await eng::wait(0.25f);
  // A fallen hero skips this, otherwise the hit pose would replace the death animation.
  if (player_skelton_ani != nullptr && hero_alive()) {
    player_skelton_ani->set_animation(0, "damage", true);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
  if (effects != nullptr) effects->player_damage_FX_show();
  sound(gs, &sound_script::player_hit_play);
  // A leave request put off during the fight gets its chance once the hit pose has had time to
  // show.
  start_coroutine(chk_home_pop());
  // The token lets player_die_ani and battle_out cancel this pause.
  if (gs.game.auto_play) start_coroutine(auto_play_damage_delay(), &auto_delay_token_);
}

// ------------------------------------------------------------------ death

void player_act::player_die_ani() {
  // One death runs at a time; a further hit on the fallen hero changes nothing.
  if (death_token_.running()) return;
  // Auto play must be remembered before the next line clears it: player_die_slow reads this flag
  // to choose between the popup and the restart.
  if (gs.game.auto_play) gs.monster.auto_play_true_chk = true;
  gs.game.auto_play = false;
  // The pause of an earlier hit ends with the fall: the death's own outcome decides what comes next.
  auto_delay_token_.cancel();
  summon_combo_count = 0;
  gs.monster.command_attack_time_bar_speed = 2.5f;
  gs.game.command_start = false;
  if (monster != nullptr) monster->monster_attack();
  combo_text_ani();
  start_coroutine(player_die_slow(), &death_token_);
  // The fallen hero moves to depth 0; game_continue_corou puts him back at hero_depth.
  eng::vec3 p = object().local_position();
  p.z = 0.0f;
  object().set_local_position(p);
}

eng::sequence player_act::player_die_slow() {
  sound(gs, &sound_script::player_hit_play);
  if (effects != nullptr) effects->player_damage_FX_show();
  co_await eng::wait(gs.monster.boss_big_attack ? 0.2f : 0.1f);
  if (player_skelton_ani != nullptr) player_skelton_ani->set_animation(0, "die", false);
  // The fall plays at a tenth of the speed. battle_out can cancel this routine in the middle, so
  // it sets the scale back to 1 itself.
  eng::time::set_time_scale(0.1f);
  co_await eng::wait(0.2f);
  eng::time::set_time_scale(1.0f);
  gs.game.command_start = false;
  if (gs.game.intro_chk <= 99 && story.intro_3_player_die_start) story.intro_3_player_die_start();
  co_await eng::wait(0.8f);
  // During the intro the death ends here, with neither a continue nor a restart.
  if (gs.game.intro_chk != kIntroDone) co_return;
  // The artifact revives the hero once; the counter is raised first, so the next death takes
  // another branch. Without it, a death in auto play restarts the stage, unless auto_play_boss_die
  // is already set; then, as in manual play, the popup opens.
  if (gs.game.artifact_shop[1] == 1 && game_auto_revival_count == 0) {
    game_auto_revival_count = 1;
    start_coroutine(game_continue_corou(), &continue_token_);
  } else if (!gs.monster.auto_play_true_chk || gs.game.auto_play_boss_die) {
    continue_pop_open();
  } else {
    battle_restart();
  }
}

// ------------------------------------------------------------------ continue

void player_act::continue_pop_open() {
  // The count is spent on opening the popup, not on continuing: 3 becomes 2, and it stops at 0,
  // where game_continue returns at once.
  revival_ad_count_int = std::max(revival_ad_count_int - 1, 0);
  set_text(revivla_ad_count, std::to_string(revival_ad_count_int));
  if (continue_ad_icon_obj != nullptr) continue_ad_icon_obj->set_active(true);
  if (continue_pop_obj != nullptr) continue_pop_obj->set_active(true);
}

void player_act::game_continue() {
  if (revival_ad_count_int == 0) return;
  // With the ad icon hidden the revival is free. The running check keeps a second tap from
  // starting it twice.
  if (continue_ad_icon_obj == nullptr || !continue_ad_icon_obj->active_self()) {
    if (!continue_token_.running()) start_coroutine(game_continue_corou(), &continue_token_);
    return;
  }
  // The flag and the ad name are set before the hub step runs, so both are in place when the video
  // is requested.
  gs.player.reward_ad_wait = true;
  gs.reward_ad.ad_name = "revival";
  run_step(hub.show_rewarded_video);
}

eng::sequence player_act::game_continue_corou() {
  gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
  set_text(combo_text_text, "Revival!");
  if (continue_pop_obj != nullptr) continue_pop_obj->set_active(false);
  if (effects != nullptr) effects->bg_white_on_void();
  revival_light_start();
  if (effects != nullptr) effects->bg_white_on_void();
  co_await eng::wait(0.5f);
  // The three animations share track 0, so the rise leads into the swing and then the idle.
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->set_animation(0, "revival", false);
    player_skelton_ani->add_animation(0, "swing", true, 0.0f);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
  // The health is filled before the HUD is told to update.
  gs.battle_ui.hp_player_now = gs.game.player_max_hp;
  if (hud != nullptr) hud->hp_player_set();
  co_await eng::wait(1.0f);
  eng::vec3 p = object().local_position();
  p.z = hero_depth;
  object().set_local_position(p);
  // Commands open only after the hero has risen and is back at his depth; auto play resumes last.
  gs.game.command_start = true;
  resume_auto_play();
}

void player_act::revival_light_start() { start_coroutine(revival_light_start_corou()); }

eng::sequence player_act::revival_light_start_corou() {
  sound(gs, &sound_script::level_up_play);
  if (effects != nullptr) effects->level_up_effect_show_no_text();
  eng::scene_object* light = revival_light_obj;
  if (light != nullptr) {
    light->set_active(true);
    eng::vec3 p = light->local_position();
    // A hero who is down gets the light 220 units to the left of his position: with the hero at
    // 300 it stands at 80.
    p.x = hero_alive() ? hero_x() : hero_x() - 220.0f;
    light->set_local_position(p);
  }
  // Only the width changes; the height is read back each time and kept.
  auto width = [light](float w) {
    if (light == nullptr) return;
    const eng::vec2 s = light->local_scale();
    light->set_local_scale(w, s.y);
  };
  for (float w : k_light_grow) {
    width(w);
    co_await wait_003;
  }
  width(k_light_widest);
  // At this intro step the hero vanishes while the light is at its widest.
  if (gs.game.intro_chk == 4 && player_skelton_ani != nullptr) player_skelton_ani->set_alpha(0.0f);
  co_await wait_01;
  for (float w : k_light_shrink) {
    width(w);
    co_await wait_003;
  }
  // The width ends at zero before the object is switched off, so no sliver is left for its next
  // showing.
  width(0.0f);
  co_await wait_003;
  if (light != nullptr) light->set_active(false);
}

}  // namespace qm
