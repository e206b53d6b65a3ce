/*
 * Runs the enemy side of a battle: it picks the next wave monster or boss, scales it to the stage,
 * shows its figure and portrait, and plays its animations. monster_set is the hub: it counts the
 * kill, refreshes the stage factor and rush threshold, then brings in a wave monster, a boss or
 * the end of the wave. Two values in game_state steer the rest: now_monster_num (1 for the wave, 0
 * for a boss) decides movement and power, and stage_sub_num (5 for a boss) decides whose figure
 * the actions animate. Actions find that figure by name, so the name must be set first.
 */
#include "game/battle/monster_script.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/numeric/float_math.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {

using monsters::boss_rig;

// Bounds the easing fractions used below: a frame long enough to push one past 1 would otherwise
// carry the figure beyond its target.
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}
void show(eng::skeleton_animation* f, bool on) {
  if (f != nullptr) f->object().set_active(on);
}

// Plays an animation once on track 0, with `then` looping behind it ("" for none).
void play(eng::skeleton_animation* f, std::string_view anim, std::string_view then = {}) {
  if (f == nullptr) return;
  // Clearing first drops what the track still holds, so nothing left from the previous action
  // plays on behind the new animation.
  f->skeleton().clear_track(0);
  f->set_animation(0, anim, false);
  if (!then.empty()) f->add_animation(0, then, true, 0.0f);
}
// Clears track 0 and loops an animation.
void loop(eng::skeleton_animation* f, std::string_view anim) {
  if (f == nullptr) return;
  f->skeleton().clear_track(0);
  f->set_animation(0, anim, true);
}

void set_z(eng::skeleton_animation* f, float z) {
  if (f == nullptr) return;
  // The position is read back and only z replaced, so a sideways shift such as the one from
  // lilith_pos_x_left survives a change of depth.
  eng::vec3 p = f->object().local_position();
  p.z = z;
  f->object().set_local_position(p);
}

void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

bool is_devil(std::string_view family) {
  const monsters::boss_traits* t = monsters::boss_traits_of(family);
  return t != nullptr && t->devil;
}

// The depth a boss standing by the hero takes against him: behind at rest, when hit and when dying; in
// front when it attacks.
constexpr float kBehindHero = 0.1f;
// The smaller z lies nearer the viewer: with the hero at z 0, a boss rests at 0.1 and strikes from
// -0.1.
constexpr float kInFrontOfHero = -0.1f;

}  // namespace

// ------------------------------------------------------------------ helpers

float monster_script::hero_x() const { return player_obj != nullptr ? player_obj->local_position().x : 0.0f; }
float monster_script::hero_z() const { return player_obj != nullptr ? player_obj->local_position().z : 0.0f; }

// Feeds the scaling formulas and the roster lookups, which count stages from 1. boss_die hands the
// raw stage_num to the story instead.
std::int64_t monster_script::stage() const {
  // A stage below 1 (a damaged save, a debug button) plays as stage 1.
  if (gs.game.stage_num < 1) {
    eng::log::debug("monster_script: stage " + std::to_string(gs.game.stage_num) + " plays as stage 1");
    return 1;
  }
  return gs.game.stage_num;
}

// The enum's value is the index, so boss_obj has to be filled in boss_rig order. A rig that was
// not wired comes back null, and callers allow for that.
eng::skeleton_animation* monster_script::boss_fig(boss_rig rig) const { return boss_obj[static_cast<std::size_t>(rig)]; }

// Goes from boss_name to the family's traits to the rig. Several families share a figure (mammon,
// lilith, ares and sin all use the devil rig), so the name, not the figure, tells which boss is
// fighting. Null while boss_name matches no family.
eng::skeleton_animation* monster_script::boss_now() const {
  const monsters::boss_traits* t = monsters::boss_traits_of(boss_name);
  return t != nullptr ? boss_fig(t->rig) : nullptr;
}

// Answers from the traits table, where mammon, lilith, ares and sin carry the devil flag; an empty
// or unknown name gives false.
bool monster_script::devil_boss() const { return is_devil(boss_name); }

// The wave's counterpart of boss_now. Null until monster_nomal_set has stored a family name, or
// when the rig was not wired.
eng::skeleton_animation* monster_script::wave_now() const {
  const monsters::wave_traits* t = monsters::wave_traits_of(normal_monster_name);
  if (t == nullptr) return nullptr;
  return t->rig == monsters::wave_rig::slime ? slime_obj : goblin_obj;
}

void monster_script::show_level() {
  if (monster_lv_text != nullptr) monster_lv_text->set_text("lv." + std::to_string(monster_level));
}

// ------------------------------------------------------------------ engine

void monster_script::awake() {
  monster_reset();
  command_attack_y_pos = 360;
}

void monster_script::update() {
  command_attack_panel_update();
  // Anything but 1 in now_monster_num counts as a boss here, while fixed_update takes the 1, so a
  // single group is moved at a time. Both stand still while the hero walks right.
  if (gs.player.player_go_right_bool || gs.monster.now_monster_num == 1 || boss_set_obj == nullptr) return;
  // A boss with no hit points left stays where it fell instead of sliding after the hero.
  if (!(gs.battle_ui.hp_monster_now > eng::decimal(0))) return;
  if (player_obj == nullptr || !(player_obj->local_scale().x > 0.0f)) return;
  eng::vec3 p = boss_set_obj->local_position();
  // Covers a share of the remaining distance to a point 250 right of the hero. At a 0.1 s frame
  // the share is 0.3, so a boss arriving at 700 moves from 700 to 565, then to 470.5, slowing as
  // it nears.
  p.x += (hero_x() + 250.0f - p.x) * clamp01(3.0f * eng::time::delta_time());
  boss_set_obj->set_local_position(p);
}

void monster_script::fixed_update() {
  command_attack_panel_fixed_update();
  if (gs.player.player_go_right_bool || gs.monster.now_monster_num != 1 || monster_set_1_obj == nullptr) return;
  eng::vec3 p = monster_set_1_obj->local_position();
  // Same easing as the boss, but slower and to 300 from the hero: a step of 0.02 s closes 4% of
  // the gap.
  p.x += (hero_x() + 300.0f - p.x) * clamp01(2.0f * eng::time::fixed_delta_time());
  // monster_nomal_set places the group at y 0; the first step that gets this far brings it down to
  // its standing height.
  p.y = -8.0f;
  monster_set_1_obj->set_local_position(p);
}

// ------------------------------------------------------------------ choice and scaling

void monster_script::monster_reset() {
  // Hides both groups and leaves now_monster_num at 0, so the next monster_set would bring a boss
  // unless monster_first_set or monster_dungeon_set_normal puts it back to 1.
  show(boss_set_obj, false);
  show(monster_set_1_obj, false);
  gs.monster.monster_hp = eng::decimal(1);
  gs.monster.now_monster_num = 0;
}

// Caches the factor for the current stage. The wave_hp, boss_hp and other hit-point calls read the
// cached value, so this has to run again before them whenever the stage may have changed.
void monster_script::plus_method_set() { plus_method = monsters::stage_factor(stage()); }

void monster_script::monster_first_set() {
  show(boss_set_obj, false);
  gs.monster.now_monster_num = 1;
  show(monster_set_1_obj, true);
  // monster_set adds 1 before it looks at the count, so starting from -1 makes the first monster
  // number 0, the one that may start rush mode.
  gs.game.stage_monster_kill = -1;
  monster_set();
  if (monster_set_1_obj != nullptr) {
    eng::vec3 p = monster_set_1_obj->local_position();
    // Has to follow monster_set, which puts the group at 500 from the hero; the opening monster
    // comes from further out, at 700.
    monster_set_1_obj->set_local_position(hero_x() + 700.0f, p.y, 0.0f);
  }
}

void monster_script::monster_dungeon_set_normal() {
  show(boss_set_obj, false);
  gs.monster.now_monster_num = 1;
  show(monster_set_1_obj, true);
  gs.game.stage_monster_kill = -1;
  // Set before monster_set because both the kill target and the level range read it.
  gs.game.stage_sub_num = 3;
  monster_set();
  if (monster_set_1_obj != nullptr) {
    eng::vec3 p = monster_set_1_obj->local_position();
    monster_set_1_obj->set_local_position(hero_x() + 500.0f, p.y, 0.0f);
  }
}

// Called for each new opponent. The order matters: count, stage factor, hit points of the
// strongest monster, rush threshold, then the choice, and the power last because it is worked out
// from the chosen monster's hit points.
void monster_script::monster_set() {
  const std::int64_t s = stage();
  // With dungeon_start_normal_bool set the count stands still, so the kill target is not reached
  // through this method.
  if (!gs.player.dungeon_start_normal_bool) gs.game.stage_monster_kill += 1;

  // The rush check compares damage with the toughest wave monster of the stage rather than the one
  // about to appear, so the outcome does not hang on a lucky level roll.
  monster_level_chk = monsters::strongest_level(s);
  plus_method_set();
  monster_hp_chk = monsters::wave_hp(monster_level_chk, s, plus_method);
  rush_attack_chk = monsters::rush_threshold(monster_hp_chk, gs.player.friend_total);
  stage_next_monster_kill_count = monsters::kill_target(gs.game.stage_sub_num);

  // Too little damage ends rush mode at any point, but it can only begin with the first monster of
  // a wave (count 0). Once on, it lasts through the wave while the damage holds, and the story
  // hook is called just once at the start.
  if (gs.game.damage_total < rush_attack_chk) {
    gs.monster.rush_atk_bool = false;
  } else if (gs.monster.now_monster_num == 1 && gs.game.stage_monster_kill == 0 && !gs.monster.rush_atk_bool) {
    gs.monster.rush_atk_bool = true;
    if (story.stage_no_delay) story.stage_no_delay();
  }

  // A boss comes up only while the count is below the target; a count still at the target would
  // take the end-of-wave path, which turns now_monster_num back to 1.
  if (gs.game.stage_monster_kill < stage_next_monster_kill_count) {
    if (gs.monster.now_monster_num == 1) {
      monster_nomal_set();
    } else if (gs.monster.now_monster_num == 0) {
      gs.game.stage_monster_kill = 0;
      gs.game.command_start = false;
      // Story bosses go first because some of their stages also have a fixed boss: stage 400 is
      // listed for the stone look, yet ares comes while his event is still open.
      if (monsters::story_boss(s, gs.game.event_ok_count, gs.game.pet_4_level) != nullptr) {
        king_boss_set();
      } else {
        boss_set();
      }
    }
  } else {
    gs.monster.now_monster_num = 1;
    sound(gs, &sound_script::kill_play_2);
    gs.game.stage_sub_num += 1;
    if (gs.game.stage_sub_num == 5 && gs.game.auto_play && gs.game.auto_play_boss_die) {
      // Auto play that lost the hero to this boss replays wave 4 instead.
      gs.game.stage_monster_kill = 0;
      // Must be back at 4 before monster_nomal_set: the level range uses it, and at 5 monster_idle
      // would animate the boss figure instead of the wave's.
      gs.game.stage_sub_num = 4;
      monster_nomal_set();
    } else if (player != nullptr) {
      player->battle_next();
    }
  }
  // Runs after each branch, so portrait and attack power match the monster that was just placed.
  monster_power_set();
}

void monster_script::monster_nomal_set() {
  const std::int64_t s = stage();
  // Cleared first because it is filled only for looks that have their own attack; otherwise the
  // last monster's value would pick a wrong animation.
  monster_what.clear();
  show(boss_set_obj, false);
  const monsters::level_range r = monsters::wave_level_range(s, gs.game.stage_sub_num);
  // On stage 100, wave 1, the range is 201 to 251 and level_extra adds 70. The hit points below
  // are computed from this level, not from the one used for the rush threshold.
  monster_level = monsters::roll(r.lo, r.hi) + monsters::level_extra(s);
  show_level();
  gs.monster.monster_hp = monsters::wave_hp(monster_level, s, plus_method);

  if (monster_set_1_obj != nullptr) {
    eng::vec3 p = monster_set_1_obj->local_position();
    monster_set_1_obj->set_local_position(hero_x() + 500.0f, 0.0f, p.z);
    monster_set_1_obj->set_active(true);
  }
  show(slime_obj, false);
  show(goblin_obj, false);
  const monsters::number_band band = monsters::wave_band(s);
  // The band names its last look, so roll gets one more. Boss bands are handed to roll as they
  // stand.
  const int n = int(monsters::roll(band.first, band.last + 1));
  ran_monster_number = n;
  const monsters::wave_look* look = monsters::wave_look_of(n);
  // Both rigs are already hidden here, so a number without a look leaves the group empty.
  if (look == nullptr) return;
  eng::skeleton_animation* fig = look->rig == monsters::wave_rig::slime ? slime_obj : goblin_obj;
  show(fig, true);
  if (fig != nullptr) fig->skeleton().set_skin(look->skin);
  // Stored before monster_idle, which finds the figure through this name.
  normal_monster_name = look->rig == monsters::wave_rig::slime ? "slime" : "goblin";
  gs.monster.monster_face_num = look->portrait;
  if (!look->what.empty()) monster_what.assign(look->what);
  monster_idle();
}

// Clears the stage for the next boss: besides hiding every figure it puts the counter panel's bar
// speed back to its starting value, so a speed changed in one fight does not carry over.
void monster_script::boss_obj_false() {
  gs.monster.command_attack_time_bar_speed = 2.5f;
  for (eng::skeleton_animation* f : boss_obj) show(f, false);
}

// Call after the skin is set, since the look decides the height. With scale 175, room 560 and a
// top of 4, the figure would reach 700, so it is drawn at 560 / 4 = 140. A top of 0 never passes
// the test, so the division is not reached with it.
void monster_script::fit_boss(eng::skeleton_animation* fig) const {
  if (fig == nullptr) return;
  float scale = boss_scale;
  const float top = content::figure_setup_top(*fig);
  if (boss_head_room > 0.0f && top * scale > boss_head_room) scale = boss_head_room / top;
  fig->object().set_local_scale(-scale, scale);  // bosses face the hero
}

// Neither hides the previous figure nor empties monster_what; callers do both beforehand.
// boss_arrival depends on the name stored here.
void monster_script::show_boss(const monsters::boss_look& look) {
  boss_name.assign(look.family);
  eng::skeleton_animation* fig = boss_fig(look.rig);
  show(fig, true);
  if (fig != nullptr && !look.skin.empty()) fig->skeleton().set_skin(look.skin);
  fit_boss(fig);
  gs.monster.monster_face_num = look.portrait;
  if (!look.what.empty()) monster_what.assign(look.what);
}

void monster_script::boss_arrival() {
  eng::skeleton_animation* fig = boss_now();
  if (fig == nullptr) return;
  fig->skeleton().set_to_setup_pose();
  const monsters::boss_traits* t = monsters::boss_traits_of(boss_name);
  if (t == nullptr) return;
  // In the traits table goblin is the one family without a walk, so it stands in idle from the
  // start.
  if (t->walks_in) {
    play(fig, "walk", t->idle);
  } else {
    loop(fig, t->idle);
  }
}

// The ordinary boss of a stage. Level and hit points are settled before the look is chosen, so the
// look has no effect on strength. A fixed boss wins over the random band.
void monster_script::boss_set() {
  const std::int64_t s = stage();
  monster_what.clear();
  boss_obj_false();
  const monsters::level_range r = monsters::boss_level_range(s);
  monster_level = monsters::roll(r.lo, r.hi) + monsters::level_extra(s);
  show_level();
  gs.monster.monster_hp = monsters::boss_hp(monster_level, s, plus_method);
  if (boss_set_obj != nullptr) {
    eng::vec3 p = boss_set_obj->local_position();
    boss_set_obj->set_local_position(hero_x() + 700.0f, p.y, p.z);
    boss_set_obj->set_active(true);
  }
  if (const monsters::boss_look* look = monsters::fixed_boss(s)) {
    show_boss(*look);
    boss_arrival();
    return;
  }
  const monsters::number_band band = monsters::random_boss_band(s);
  boss_ran_show(band.first, band.last);
}

void monster_script::boss_ran_show(int num_start, int num_end) {
  // Repeated here because boss_set_dungeon comes straight to this method without clearing it.
  monster_what.clear();
  const int n = int(monsters::roll(num_start, num_end));
  boss_ran = n;
  const monsters::boss_look* look = monsters::random_boss(n, gs.bg_repeat.bg_name);
  // boss_name keeps its old value on this path, while the figures were hidden by the caller.
  if (look == nullptr) return;
  show_boss(*look);
  boss_arrival();
}

void monster_script::king_boss_set() {
  const std::int64_t s = stage();
  // Needed for calls that do not pass through monster_set, which has otherwise just refreshed the
  // factor.
  plus_method_set();
  boss_obj_false();
  if (boss_set_obj != nullptr) {
    eng::vec3 p = boss_set_obj->local_position();
    boss_set_obj->set_local_position(hero_x() + 700.0f, p.y, p.z);
    boss_set_obj->set_active(true);
  }
  if (const monsters::story_boss_look* row = monsters::story_boss(s, gs.game.event_ok_count, gs.game.pet_4_level)) {
    boss_name.assign(row->look.family);
    eng::skeleton_animation* fig = boss_fig(row->look.rig);
    show(fig, true);
    if (fig != nullptr && !row->look.skin.empty()) fig->skeleton().set_skin(row->look.skin);
    if (fig != nullptr) fig->skeleton().set_to_setup_pose();
    fit_boss(fig);
    monster_power_set();
    // Sets the idle loop and, for a boss that stands by the hero, its depth. The walk has to come
    // after it, or this loop would replace the walk.
    monster_idle();
    play(fig, "walk", "idle");
    gs.monster.monster_face_num = row->look.portrait;
    monster_level = row->level;
    // The portrait follows the boss now: the power step above showed the one still in place (the empty
    // portrait of the walk), and the prologue's fight has no wave step after it to put this one up.
    show_face();
  }
  show_level();
  // Comes after the row's fixed level is stored. In a wave step, monster_set then works out the
  // power again from these hit points.
  gs.monster.monster_hp = monsters::story_boss_hp(monster_level, plus_method);
}

// Leaves now_monster_num alone: power and approach both read it, so it has to be 0 already for the
// boss rules to apply.
void monster_script::monster_dungeon_set_boss() {
  boss_set_dungeon();
  gs.game.stage_sub_num = 5;
  monster_power_set();
}

void monster_script::boss_set_dungeon() {
  const std::int64_t s = stage();
  plus_method_set();
  boss_obj_false();
  const monsters::level_range r = monsters::dungeon_boss_level_range(s);
  const std::int64_t sum = monsters::roll(r.lo, r.hi) + gs.game.player_level;
  // The trip through float rounds sums above 16777216 to what a float can hold: 16777217 becomes
  // 16777216. Below that nothing changes.
  monster_level = eng::rhe_i64(static_cast<float>(sum));
  show_level();
  gs.monster.monster_hp = monsters::dungeon_boss_hp(monster_level, plus_method, gs.game.revival_count);
  if (boss_set_obj != nullptr) {
    eng::vec3 p = boss_set_obj->local_position();
    boss_set_obj->set_local_position(hero_x() + 700.0f, p.y, p.z);
    boss_set_obj->set_active(true);
  }
  boss_ran_show(3, 17);
  gs.game.stage_sub_num = 5;
}

void monster_script::show_face() {
  // The sign is tested before the cast, since a negative number would turn into a huge index. A
  // number out of range keeps the present portrait.
  if (monster_face_Image != nullptr && gs.monster.monster_face_num >= 0 &&
      std::size_t(gs.monster.monster_face_num) < monster_face_sprite_script.size()) {
    monster_face_Image->set_sprite(monster_face_sprite_script[std::size_t(gs.monster.monster_face_num)]);
  }
}

void monster_script::monster_power_set() {
  if (player != nullptr) player->exp_plus_set();
  show_face();
  gs.game.monster_power = monsters::monster_power(gs.monster.now_monster_num != 0, boss_name, stage(), gs.monster.monster_hp);
  // While intro_chk is 99 or less the formula is overruled by 29% of the hero's maximum, so 1000
  // hit points give a power of 290 whatever the monster.
  if (gs.game.intro_chk <= 99) {
    gs.game.monster_power = gs.game.player_max_hp * eng::decimal::from_parts(29, 2, false);
  }
}

void monster_script::monster_face_empty() {
  if (monster_face_Image != nullptr && !monster_face_sprite_script.empty()) {
    monster_face_Image->set_sprite(monster_face_sprite_script[0]);
  }
  // No monster stands there: its panel keeps no other monster's level (the next one writes its own).
  if (monster_lv_text != nullptr) monster_lv_text->set_text(std::string(no_level_text));
  gs.battle_ui.monstart_attack_x_pos = 60.0f;
}

// ------------------------------------------------------------------ actions

void monster_script::monster_idle() {
  if (gs.game.stage_sub_num == 5) {
    eng::skeleton_animation* fig = boss_now();
    if (const monsters::boss_traits* t = monsters::boss_traits_of(boss_name); t != nullptr && fig != nullptr) {
      loop(fig, t->idle);
      if (t->by_hero) set_z(fig, hero_z() + kBehindHero);
    }
  } else if (eng::skeleton_animation* fig = wave_now()) {
    fig->skeleton().set_to_setup_pose();
    fig->set_animation(0, "idle", true);
  }
  // Independent of boss_name and stage_sub_num: during these steps the king is put in idle as well
  // as whichever figure was handled above.
  if (gs.game.intro_chk >= 2 && gs.game.intro_chk <= 4) {
    if (eng::skeleton_animation* king = boss_fig(boss_rig::king)) {
      king->skeleton().set_to_setup_pose();
      king->set_animation(0, "idle", true);
    }
  }
}

void monster_script::monster_attack() {
  // auto_play_true_chk counts as auto play too, because boss_die switches auto_play off and leaves
  // this flag to say it had been on.
  if (gs.game.summon_active_bool && !gs.game.auto_play && !gs.monster.auto_play_true_chk && player != nullptr) player->summon_hide();
  if (gs.game.stage_sub_num != 5) {
    if (const monsters::wave_traits* t = monsters::wave_traits_of(normal_monster_name)) {
      std::string_view anim = t->attack;
      if (t->rig == monsters::wave_rig::goblin) {
        // A thief swings with "g_t_attck", while a look with an empty monster_what, such as
        // soldier, keeps the family's "g_w_s_attack".
        if (const std::string_view own = monsters::wave_skin_attack(monster_what); !own.empty()) anim = own;
      }
      play(wave_now(), anim, "idle");
    }
    return;
  }
  const bool big = gs.monster.boss_big_attack;
  eng::skeleton_animation* fig = boss_now();
  if (const monsters::boss_traits* t = monsters::boss_traits_of(boss_name); t != nullptr && fig != nullptr) {
    std::string_view anim = big ? t->attack_2 : t->attack_1;
    if (big && t->skin_big_attack) {
      if (const std::string_view own = monsters::boss_skin_big_attack(monster_what); !own.empty()) anim = own;
    }
    // Undone by the next monster_idle, monster_damage or boss_die, each of which puts the boss
    // behind the hero again.
    if (t->by_hero) set_z(fig, hero_z() + kInFrontOfHero);
    play(fig, anim, t->idle);
  }
  // The chain needs a player at the controls, so neither form of auto play starts it, nor does an
  // attack made while boss_big_attack is set.
  if (!gs.monster.boss_big_attack && !gs.game.auto_play && !gs.monster.auto_play_true_chk) start_coroutine(command_attack_start());
}

void monster_script::monster_damage() {
  if (gs.game.stage_sub_num == 5) {
    ran_boss_hit_sound = eng::random().range_int(1, 7);
    if (ran_boss_hit_sound == 1) sound(gs, &sound_script::kill_play);
    eng::skeleton_animation* fig = boss_now();
    if (const monsters::boss_traits* t = monsters::boss_traits_of(boss_name); t != nullptr && fig != nullptr) {
      if (t->by_hero) set_z(fig, hero_z() + kBehindHero);
      play(fig, t->hurt, t->idle);
    }
    return;
  }
  play(wave_now(), "dmg", "idle");
}

void monster_script::boss_die() {
  // The flag is taken before auto_play is cleared on the next line; the other way round it would
  // never be set.
  if (gs.game.auto_play) gs.monster.auto_play_true_chk = true;
  gs.game.auto_play = false;
  gs.monster.rush_atk_bool = false;
  sound(gs, &sound_script::boss_kill_play);
  eng::skeleton_animation* fig = boss_now();
  if (const monsters::boss_traits* t = monsters::boss_traits_of(boss_name); t != nullptr && fig != nullptr) {
    if (t->by_hero) set_z(fig, hero_z() + kBehindHero);
    // The devils who speak in their stage's scene are still standing when it opens: no death for them
    // while that scene is ahead.
    if (t->speaks && story.scene_ahead && story.scene_ahead(gs.game.stage_num)) {
      eng::log::debug("monster_script: " + boss_name + " stays standing for stage " + std::to_string(gs.game.stage_num) +
                      "'s scene");
      return;
    }
    // Nothing is queued behind the death, so the boss does not return to idle.
    play(fig, t->die);
  }
}

void monster_script::lilith_pos_x_left() {
  eng::skeleton_animation* devil = boss_fig(boss_rig::devil);
  if (devil == nullptr) return;
  eng::vec3 p = devil->object().local_position();
  // Relative to where the figure stands: two calls move it 200.
  p.x -= 100.0f;
  devil->object().set_local_position(p);
}

void monster_script::devil_groggy() {
  if (eng::skeleton_animation* devil = boss_fig(boss_rig::devil)) devil->set_animation(0, "groggy", false);
}

void monster_script::devil_die() {
  if (eng::skeleton_animation* devil = boss_fig(boss_rig::devil)) devil->set_animation(0, "die", false);
}

void monster_script::devil_hide() { start_coroutine(devil_hide_corou()); }

// Fades the devil out over ten steps of 0.1 s, from 0.9 down to 0, then waits once more and hides
// it, 1.1 s in all. The figure is held across the waits and must outlive them.
eng::sequence monster_script::devil_hide_corou() {
  eng::skeleton_animation* devil = boss_fig(boss_rig::devil);
  if (devil == nullptr) co_return;
  devil->set_alpha(1.0f);
  for (int step = 9; step >= 0; --step) {
    co_await eng::wait(0.1f);
    devil->set_alpha(0.1f * float(step));
  }
  co_await eng::wait(0.1f);
  devil->object().set_active(false);
  // Alpha goes back to full once hidden; the rig serves several bosses, and the next one would
  // otherwise appear invisible.
  devil->set_alpha(1.0f);
}

}  // namespace qm
