// The battle flow: from the village into a stage, from wave to wave and to the boss, from a boss kill to
// the story director and the next stage; the battle-start label; the prologue's start.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/actors/effect_script.hpp"
#include "game/actors/npc_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/monster_tables.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {


// The companions' own idle and run animations, companion 1 to 5.
constexpr const char* k_friend_idle[5] = {"m_idle", "g_idle", "duncan_idle", "aron_idle", "orc_idle"};
constexpr const char* k_friend_run[5] = {"m_run", "g_run", "duncan_run", "aron_run", "orc_run"};

void set_text(eng::ui_text* t, std::string_view s) {
  if (t != nullptr) t->set_text(s);
}

// Changes only x and keeps height and depth. It writes the local position, so the value is a world
// x only while the object's parents add no offset.
void set_world_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x = x;
  o->set_local_position(p);
}

// The stages whose boss is a story boss while their story is ahead.
bool story_boss_stage_ahead(game_state& gs) {
  // Each story boss counts until event_ok_count reaches its stage: at stage 350 a count of 250
  // gives true, a count of 350 gives false. Other stages are false whatever the count.
  const int s = gs.game.stage_num;
  return (s == 250 || s == 350 || s == 400 || s == 500) && gs.game.event_ok_count < s;
}

}  // namespace

// ------------------------------------------------------------------ shared steps

void player_act::battle_off(music_track& theme) {
  // This flag is what battle_start() tests, so once it is up another press no longer starts an
  // opening.
  gs.home_ui.home_ui_close = true;
  // Both flags come back separately: start_line() raises battle_start under the cover, and
  // command_start waits for the end of battle_opening(). In the prologue that sequence never
  // raises it.
  gs.game.battle_start = false;
  gs.game.command_start = false;
  // Full volume goes in before the track is switched on, so a level left low by an earlier fade is
  // not heard.
  theme.set_volume(1.0f);
  theme.set_enabled(true);
}

void player_act::run_in_start(int ready) {
  cover_to_hero();
  gs.player.battle_ready = ready;
  hero_run();
}

// The waiting mark's own active state is the leave request. The battle sequences call this once
// they have settled, so a press made in the middle of a walk or an opening is answered at a point
// where the fight can be left.
void player_act::honour_leave_request() {
  if (home_pop_wait_obj != nullptr && home_pop_wait_obj->active_self()) battle_out_pop_open();
}

// Picture 0 is the resting one. An empty picture list is skipped as well as a missing button,
// since index 0 would be out of range.
void player_act::tap_buttons_at_rest() {
  if (btn_left_Image != nullptr && !btn_left_sprite_script.empty()) {
    btn_left_Image->set_sprite(btn_left_sprite_script[0]);
  }
  if (btn_right_Image != nullptr && !btn_right_sprite_script.empty()) {
    btn_right_Image->set_sprite(btn_right_sprite_script[0]);
  }
}

// The values are set before the HUD calls, so the bars are redrawn from the refilled state. Full
// hit points come from player_max_hp as it stands after damage_total_set().
void player_act::hero_refill(monster_bar bar) {
  game_auto_revival_count = 0;
  if (sword != nullptr) sword->damage_total_set();
  gs.battle_ui.hp_player_now = gs.game.player_max_hp;
  gs.game.stage_monster_kill = 0;
  tap_buttons_at_rest();
  if (hud != nullptr) {
    hud->hp_player_set();
    if (bar == monster_bar::reset) hud->hp_monster_first_set();
    hud->player_exp_set();
  }
  gs.battle_ui.fever_num = 0.0f;
}

// Must run while the cover hides the view, because camera, cover, backdrop and figures all jump at
// once. The hero keeps his height and takes hero_depth, which also undoes the prologue's -9. The
// companions start 400 units behind him (-800 against -400).
void player_act::start_line(bool with_party) {
  player_taget_x = -100.0f;
  if (backdrop != nullptr) backdrop->command_reset();
  if (home_obj != nullptr) home_obj->set_active(false);
  set_world_x(camera_obj, 0.0f);
  set_world_x(bg_black_bg_obj, 0.0f);
  if (backdrop != nullptr) backdrop->bg_reset_position();
  place_hero(-400.0f, object().local_position().y, hero_depth);
  if (with_party) place_companions(-800.0f);
  gs.player.battle_ready = 3;
  gs.game.battle_start = true;
  // The villagers go separately from home_obj, which was hidden above.
  if (npc != nullptr) npc->npc_all_hide();
}

void player_act::fight_ready() {
  gs.player.battle_ready = 1;
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->add_animation(0, "swing", true, 0.0f);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
  party_idle();
}

void player_act::hero_run() {
  if (player_skelton_ani != nullptr) player_skelton_ani->set_animation(0, "run", true);
}

void player_act::hero_idle() {
  if (player_skelton_ani != nullptr) player_skelton_ani->set_animation(0, "idle", true);
}

void player_act::party_run() {
  hero_run();
  for (std::size_t i = 0; i < 5; ++i) {
    if (friend_skelton_ani[i] != nullptr) friend_skelton_ani[i]->set_animation(0, k_friend_run[i], true);
  }
  summon_walk();
}

void player_act::party_idle() {
  for (std::size_t i = 0; i < 5; ++i) {
    if (friend_skelton_ani[i] != nullptr) friend_skelton_ani[i]->set_animation(0, k_friend_idle[i], true);
  }
  summon_idle();
}

// All companions get the same x, and each keeps his own height and depth.
void player_act::place_companions(float x) {
  for (eng::skeleton_animation* f : friend_skelton_ani) {
    if (f == nullptr) continue;
    eng::vec3 p = f->object().local_position();
    f->object().set_local_position(x, p.y, p.z);
  }
}

// ------------------------------------------------------------------ battle start

void player_act::battle_start() {
  if (new_battle_home != nullptr) new_battle_home->set_active(false);
  friend_show_chk();
  if (texts != nullptr) {
    texts->stage_text_view();
    texts->stage_num_set();
  }
  set_text(combo_text_text, "");
  gs.game.combo_count = 0;
  heal_combo_count = 0;
  summon_combo_count = 0;
  gs.player.magic_combo_count = 0;
  if (!gs.home_ui.home_ui_close) start_coroutine(battle_first(), &sequence_token_);
  if (gs.game.intro_chk == kIntroDone) start_coroutine(start_text_ani_corou());
}

// Not a coroutine itself: the choice is made at the moment of the call, and the sequence handed
// back is battle_opening()'s own.
eng::sequence player_act::battle_first() {
  return battle_opening(gs.game.intro_chk == kIntroDone ? opening::village : opening::prologue);
}

// From the village: the hero refilled and the monster's bar and attack timer cleared, the battle theme up and
// the boss theme ready at full volume while the village's fades, and the whole party running in.
void player_act::village_set_off() {
  if (backdrop != nullptr) backdrop->bg_set();
  if (player_collider != nullptr) player_collider->set_trigger(true);
  revival_ad_count_int = 6;
  hero_refill(monster_bar::reset);
  hero_scale_set(hero_scale);
  if (monster != nullptr) monster->monster_reset();
  battle_off(battle_music_source);
  boss_music_source.set_volume(1.0f);
  house_music_off();
  run_in_start(2);
  party_run();
}

// The prologue's fight: the hero alone, in front of the cover, and nothing of the stage's own set-up.
void player_act::prologue_set_off() {
  // hero_refill() is left out here, so hit points, kill count and fever stay as they were.
  if (backdrop != nullptr) backdrop->bg_set();
  tap_buttons_at_rest();
  hero_scale_set(hero_scale);
  battle_off(battle_music_source);
  {
    eng::vec3 p = object().local_position();
    p.z = -9.0f;
    object().set_local_position(p);
  }
  run_in_start(2);
}

// The steps are spaced by waits of 0.9, 0.7 and 0.7 s, so input opens about 2.3 s after the
// set-off. Everything that jumps does so after the first wait, and the monster appears only after
// the second.
eng::sequence player_act::battle_opening(opening how) {
  const bool prologue = how == opening::prologue;
  const bool restart = how == opening::restart;
  switch (how) {
    case opening::village: village_set_off(); break;
    case opening::prologue: prologue_set_off(); break;
    case opening::restart: restart_set_off(); break;
  }
  co_await eng::wait(0.9f);

  if (restart) {
    // The fallen hero is back on his feet at the start line, and the waves start again from their first.
    party_run();
    // The village opening refilled the hero in its set-off; the restart does it here, after the
    // wait. The monster number goes back to 1 before the reset and before monster_first_set()
    // further down.
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    if (hud != nullptr) hud->hp_player_set();
    gs.monster.now_monster_num = 1;
    if (monster != nullptr) monster->monster_reset();
  }
  if (!prologue) set_world_x(cloud_set_obj, 0.0f);
  if (effects != nullptr) effects->effect_show_first();
  if (!restart) {
    // The first fight since the village: the floating numbers and the equipped summon made ready, unseen.
    if (damage != nullptr) damage->first_load_resource();
    summon_first_set();
  }
  // Leaves the monster's face blank until monster_first_set() or king_boss_set() fills it after
  // the next wait.
  if (monster != nullptr) monster->monster_face_empty();
  start_line(!prologue);
  if (restart && summon_obj != nullptr) {
    eng::vec3 s = summon_obj->local_position();
    // Needs start_line() to have placed the hero first, since the depth is taken from him: -7.0 +
    // 0.011 = -6.989, just off his own. The x matches the companions' start.
    summon_obj->set_local_position(-800.0f, s.y, object().local_position().z + 0.011f);
  }
  run_step(hub.first_command_roll);
  if (texts != nullptr) texts->stage_num_set();
  if (!prologue && main_camera != nullptr) main_camera->set_orthographic_size(400.0f);
  // Raised before the strike and lowered only after the next wait, so the strike's whole start
  // falls under it.
  player_act_load_first = true;
  // One strike at the start line, which only rolls the Mammon heal; the restart strikes none.
  if (!restart) player_act_ani();
  // Pets at level 0 are not owned yet and start no cool-down.
  if (how == opening::village) {
    if (gs.game.pet_1_level > 0) pet_heal_count_start();
    if (gs.game.pet_2_level > 0) pet_magic_count_start();
  }
  co_await eng::wait(0.7f);

  player_act_load_first = false;
  if (prologue) {
    // The demon king as the boss; the hero waits for the story.
    if (monster != nullptr) monster->king_boss_set();
    if (hud != nullptr) hud->hp_monster_set();
    gs.player.battle_ready = 1;
    if (player_skelton_ani != nullptr) player_skelton_ani->add_animation(0, "idle", true, 0.0f);
    // 5 is the boss wave, the same value battle_next_corou() tests.
    gs.game.stage_sub_num = 5;
  } else {
    // The restart comes after the boss theme's fade: the battle theme comes back (a sad one goes).
    if (restart) battle_music_on();
    // Forces the cover fully clear, however far the fade-in has come.
    set_cover_alpha(0.0f);
    if (monster != nullptr) monster->monster_first_set();
    if (hud != nullptr) hud->hp_monster_set();
    fight_ready();
    combo_text_ani();
  }
  co_await eng::wait(0.7f);

  command_shake();
  command_shake_2();
  if (damage != nullptr) {
    damage->hit_effect_show();
    damage->command_effect_show();
  }
  if (prologue) {
    // Input stays shut: the story takes the fight over.
    if (story.intro_2_start) story.intro_2_start();
    // Returning here leaves command_start as battle_off() set it, and no companion sequence is
    // started.
    co_return;
  }
  // Input opens first because party_battle_condition() requires it for the companions' strikes.
  // The leave request is answered before auto play resumes.
  gs.game.command_start = true;
  companions_attack_start();
  honour_leave_request();
  // A restart goes on as it fell: in auto play.
  if (restart) resume_auto_play();
}

eng::sequence player_act::start_text_ani_corou() {
  if (gs.sound != nullptr) gs.sound->level_up_play();
  constexpr eng::color gold{1.0f, 0.84f, 0.31f, 1.0f};
  if (text_battle_start != nullptr) text_battle_start->object().set_active(true);
  // 20 rounds of two 0.03 s waits: the label flickers white and gold for about 1.2 s.
  for (int i = 0; i < 20; ++i) {
    if (text_battle_start != nullptr) text_battle_start->set_color(eng::color::white());
    co_await wait_003;
    if (text_battle_start != nullptr) text_battle_start->set_color(gold);
    co_await wait_003;
  }
  // It has said its word: the label makes room for the fight.
  if (text_battle_start != nullptr) text_battle_start->object().set_active(false);
}

// ------------------------------------------------------------------ waves

void player_act::battle_next() {
  // The kill count is cleared even for a fallen hero, but the walk to the next wave starts only
  // for a living one.
  gs.game.stage_monster_kill = 0;
  if (hero_alive()) start_coroutine(battle_next_corou(), &sequence_token_);
}

// The caller must already have moved stage_sub_num to the coming wave; nothing here advances it.
// The boss test is taken once at the start so that the later waits cannot change the path.
eng::sequence player_act::battle_next_corou() {
  const bool boss_next = gs.game.stage_sub_num == 5;
  // Hiding the monster also shuts input, so no tap lands while there is nothing to hit.
  auto hide_monster = [this] {
    if (monster_1_obj != nullptr) monster_1_obj->set_active(false);
    gs.game.command_start = false;
  };
  bool walk_to_boss = false;
  // Without a rush the party walks on. A rush into an ordinary wave skips the walk and sets the
  // next monster at once; a rush into the boss still hides the monster and walks. The flag is read
  // again after 0.5 + 0.05 + 0.2 + 0.3 = 1.05 s, so a rush raised during the walk to the boss adds
  // a second walk.
  if (!gs.monster.rush_atk_bool) {
    hide_monster();
    co_await eng::wait(0.5f);
    gs.player.player_go_right_bool = true;
    if (monster != nullptr) monster->monster_face_empty();
    // A placeholder until hp_monster_set() writes the real numbers.
    set_text(hp_monster_text, "?/?");
    co_await eng::wait(0.05f);
    party_run();
    co_await eng::wait(0.2f);
    combo_text_chk_ani();
    co_await eng::wait(0.3f);
    if (texts != nullptr) texts->stage_text_view();
    if (gs.monster.rush_atk_bool && boss_next) {
      hide_monster();
      co_await eng::wait(0.5f);
      walk_to_boss = true;
    }
  } else if (boss_next) {
    hide_monster();
    co_await eng::wait(0.5f);
    walk_to_boss = true;
  }
  if (walk_to_boss) {
    gs.player.player_go_right_bool = true;
    if (monster != nullptr) monster->monster_face_empty();
    set_text(hp_monster_text, "?/?");
    co_await eng::wait(0.05f);
    party_run();
    co_await eng::wait(0.5f);
    if (texts != nullptr) texts->stage_text_view();
  }

  if (texts != nullptr) texts->stage_num_set();
  if (boss_next) {
    eng::log::debug("BOSS!!!");
    if (story_boss_stage_ahead(gs)) {
      boss_king_music_on();
    } else {
      boss_music_on();
    }
    set_text(hp_monster_text, "?/?");
    set_text(lv_monster_text, "lv. ?");
    co_await eng::wait(2.0f);
    gs.player.player_go_right_bool = false;
    if (player_skelton_ani != nullptr) player_skelton_ani->add_animation(0, "idle", true, 0.0f);
    party_idle();
    // The boss goes by number 0, which must be in place before monster_set().
    gs.monster.now_monster_num = 0;
    if (monster != nullptr) monster->monster_set();
    if (hud != nullptr) hud->hp_monster_set();
    // Input stays shut for one more second while the boss is already standing there.
    gs.game.command_start = false;
    co_await eng::wait(1.0f);
    if (hud != nullptr) hud->hp_monster_set();
    // The hero may have fallen during the waits; input must not reopen for him then.
    gs.game.command_start = hero_alive();
    honour_leave_request();
    co_return;
  }
  set_text(hp_monster_text, "?/?");
  set_text(lv_monster_text, "lv. ?");
  eng::log::debug("NEXT!!!");
  // Without a rush the monster comes 1.05 + 1.5 = 2.55 s after the wave change began. The flag is
  // read afresh here, so a rush raised meanwhile drops this last wait.
  if (!gs.monster.rush_atk_bool) co_await eng::wait(1.5f);
  gs.player.player_go_right_bool = false;
  if (player_skelton_ani != nullptr) player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  party_idle();
  if (monster != nullptr) {
    // The first wave is set up as in the opening and after a stage clear; later waves take the
    // ordinary path.
    if (gs.game.stage_sub_num == 1) {
      monster->monster_first_set();
    } else {
      monster->monster_set();
    }
  }
  if (hud != nullptr) hud->hp_monster_set();
  gs.game.command_start = hero_alive();
  honour_leave_request();
}

// ------------------------------------------------------------------ stage clear and next stage

void player_act::stage_clear() {
  // Decided before the sequence starts and passed by value, so story progress made during the
  // waits cannot change it. A dungeon run never counts as a story boss fight.
  const bool king = story_boss_stage_ahead(gs) && !gs.player.dungeon_start_normal_bool;
  start_coroutine(stage_clear_corou(king), &sequence_token_);
}

eng::sequence player_act::stage_clear_corou(bool king) {
  // Stays up through the story, until next_stage_corou() lowers it.
  event_chk_bool = true;
  boss_music_off();
  co_await eng::wait(0.2f);
  // Party strikes require a time scale of exactly 1, so the slow motion holds them back as well,
  // until the scale is restored below.
  eng::time::set_time_scale(0.1f);
  gs.game.command_start = false;
  co_await eng::wait(king ? 0.3f : 0.15f);
  eng::time::set_time_scale(1.0f);
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->set_animation(0, "swing", true);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
  party_idle();
  co_await eng::wait(gs.player.drop_wait_time);
  // After a story boss the party stays where it is and the monster's face is not emptied; after
  // any other boss they walk on.
  if (!king) {
    gs.player.player_go_right_bool = true;
    party_run();
  }
  co_await eng::wait(2.0f);
  if (!king && monster != nullptr) monster->monster_face_empty();
  // With a story linked, this sequence ends here without advancing the stage;
  // next_stage_corou_start() is the way on. Without one, the next stage follows directly.
  if (story.event_chk) {
    story.event_chk();
  } else {
    next_stage_corou_start();
  }
}

// Shares its token with stage_clear_corou(), which calls this as its last step; anything placed
// after that call could be cut off.
void player_act::next_stage_corou_start() { start_coroutine(next_stage_corou(), &sequence_token_); }

eng::sequence player_act::next_stage_corou() {
  game_auto_revival_count = 0;
  revival_ad_count_int = 6;
  event_chk_bool = false;
  battle_music_on();
  gs.monster.now_monster_num = 1;
  gs.game.stage_sub_num = 1;
  gs.game.stage_monster_kill = 0;
  // At kMaxStage the number stays put, so the last stage repeats: kMaxStage - 1 becomes kMaxStage,
  // and kMaxStage remains. The texts, the backdrop and the save below all come after this change.
  gs.game.stage_num = gs.game.stage_num < kMaxStage ? gs.game.stage_num + 1 : kMaxStage;
  gs.player.player_go_right_bool = true;
  party_run();
  if (texts != nullptr) {
    texts->stage_text_view();
    texts->stage_num_set();
  }
  if (backdrop != nullptr) backdrop->bg_set();
  run_step(hub.auto_stat_up);
  if (sword != nullptr) sword->auto_sword_set();
  // The cleared stage reaches the store now, not only at the next pause or quit.
  run_step(hub.stage_clear_save);
  co_await eng::wait(1.5f);

  hero_idle();
  party_idle();
  // Totals are reckoned again here because auto_stat_up and auto_sword_set() ran above, and before
  // the new monster is set.
  if (sword != nullptr) {
    sword->item_total_set();
    sword->player_hp_total_set();
    sword->damage_total_set();
  }
  if (monster != nullptr) monster->monster_first_set();
  if (hud != nullptr) hud->hp_monster_set();
  gs.player.player_go_right_bool = false;
  gs.game.command_start = hero_alive();
  companions_attack_start();
  // Brings back a summon that an event had hidden. The flag is cleared first, so it returns once
  // per hiding.
  if (!gs.game.summon_active_bool && gs.event.event_sommon_hide_bool) {
    gs.event.event_sommon_hide_bool = false;
    summon_show();
  }
  co_await eng::wait(0.5f);

  honour_leave_request();
  resume_auto_play();
}

// Unlike party_idle(), this touches only companions whose flag is exactly 1, and it sets the hero
// idle too.
void player_act::all_idle() {
  hero_idle();
  const int owned[5] = {gs.game.friend_1_get_bool, gs.game.friend_2_get_bool, gs.game.friend_3_get_bool, gs.game.friend_4_get_bool,
                        gs.game.friend_5_get_bool};
  for (std::size_t i = 0; i < 5; ++i) {
    if (owned[i] == 1 && friend_skelton_ani[i] != nullptr) {
      friend_skelton_ani[i]->set_animation(0, k_friend_idle[i], true);
    }
  }
  summon_idle();
}

eng::sequence player_act::intro_start() {
  // The village theme is silenced by volume alone; the track is not switched off.
  house_music_source.set_volume(0.0f);
  if (player_skelton_ani != nullptr) player_skelton_ani->skeleton().set_attachment("weapon", "weapon/036");
  co_await wait_003;
  // Stage 500 is one of the story boss stages, and it is set before the story's first part begins.
  gs.game.stage_num = 500;
  if (story.intro_1_start) story.intro_1_start();
}

}  // namespace qm
