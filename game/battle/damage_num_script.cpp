/*
 * Rolls the amounts of the party's strikes, takes them off the monster's hit points and flies a
 * number for them beside the hero. A strike writes its launch values, its amount and its text into
 * shared fields, starts the coroutines that show them, and ends in apply_to_monster. The next hit
 * overwrites those fields, so the amount must be rolled before its text is made, and the text
 * before the number starts. The monster's hit on the hero does its sums inside its own coroutine
 * and hands the result to the hud instead. A number's gravity scale doubles as its state: launch
 * raises it, park clears it, and the pool search reads it.
 */
#include "game/battle/damage_num_script.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/number_display.hpp"


namespace qm {

namespace {


// A companion's random factor and what its upgrade adds.
struct companion_factor {
  float lo;
  float hi;
  float upgrade;
};
// Indexed by companion number less one. Only the first two have an upgrade to add: companion 1
// draws around 2 and, upgraded, around 4 times the hero's damage.
constexpr companion_factor k_companions[5] = {
    {1.8f, 2.2f, 2.0f}, {2.8f, 3.2f, 3.0f}, {3.8f, 4.2f, 0.0f}, {3.3f, 3.6f, 0.0f}, {3.6f, 4.0f, 0.0f}};

// The pop of a number as it appears: its scale steps down to its own size; late in its flight it fades,
// so the numbers that slow near the top of their arc do not pile up.
constexpr float k_pop[] = {1.3f, 1.2f, 1.1f, 1.05f};
// The pop takes four steps of 0.03 s, this pause 0.12 s and the fade six steps of 0.03 s: about
// 0.42 s in all, inside the 0.55 s flight. Longer values would let the number be parked in
// mid-fade.
constexpr float k_fade_after = 0.12f;  // after the pop
// The last step stays above 0 on purpose of launch, which leaves a text of alpha 0 hidden: a
// companion's or heal number faded to 0 would not show again.
constexpr float k_fade[] = {0.8f, 0.6f, 0.45f, 0.3f, 0.2f, 0.1f};

int roll(int lo, int hi) { return eng::random().range_int(lo, hi); }

void set_scale(const damage_num_script::number& n, float s) {
  if (n.obj != nullptr) n.obj->set_local_scale(s, s);
}

}  // namespace

// A number without a body counts as free here, so the pool search has to test the body as well.
bool damage_num_script::busy(const number& n) { return n.body != nullptr && n.body->gravity_scale() != 0.0f; }

// ------------------------------------------------------------------ engine

void damage_num_script::start() {
  color_G = green_normal;
  wait_003 = eng::wait(0.03f);
  wait_04 = eng::wait(0.4f);
  wait_damage_num_hide = eng::wait(flight_seconds);
  // Parking also clears the gravity scale; a body that came from the scene with another value
  // would pass for a number in flight and its slot would not be picked.
  for (const number& n : pool) park(n);
  for (const number* n : {&player_num, &summon_num, &dragon_num, &heal_num}) park(*n);
  for (const number& n : friend_num) park(n);
  for (eng::ui_image* img : command_effect_images) {
    if (img != nullptr) img->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  }
  for (eng::ui_image* img : hit_effect_images) {
    if (img != nullptr) img->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  }
}

// ------------------------------------------------------------------ launch and parking

float damage_num_script::hero_screen_x() const {
  // The hero's offset from the camera, a missing object counting as 0. With the hero at 300 and
  // the camera at 500 this gives -200, and a number launched with offset 180 starts at -20.
  const float hero = player_obj != nullptr ? player_obj->world_position().x : 0.0f;
  const float cam = camera_obj != nullptr ? camera_obj->world_position().x : 0.0f;
  return hero - cam;
}

// The height comes from the shared ran_y, not from an argument, so roll_launch or heal_start must
// have set it before.
void damage_num_script::launch(const number& n, std::string_view text, float x_offset, float vx, float vy) {
  // Parking took the body out of the simulation; it goes back in before it gets its velocity.
  if (n.body != nullptr) {
    n.body->set_simulated(true);
    n.body->set_gravity_scale(flying_gravity);
  }
  if (n.text != nullptr) n.text->set_text(text);
  // A text at alpha 0 is left hidden: that is how the warm-up run flies its numbers unseen.
  if (n.text != nullptr && n.text->color().a != 0.0f) n.text->set_alpha(1.0f);
  if (n.obj != nullptr) {
    const eng::vec3 p = n.obj->local_position();
    n.obj->set_local_position(hero_screen_x() + x_offset, float(ran_y), p.z);
  }
  if (n.body != nullptr) n.body->set_velocity(vx, vy);
}

void damage_num_script::park(const number& n) {
  if (n.obj != nullptr) n.obj->set_local_position(damage_num_hide);
  if (n.body != nullptr) {
    // This is what makes busy() report the slot free again, and what ends a fade still running in
    // pop.
    n.body->set_gravity_scale(0.0f);
    // At rest and out of the physics while parked: it waits where it was put and costs the steps nothing.
    n.body->set_velocity(0.0f, 0.0f);
    n.body->set_simulated(false);
  }
}

void damage_num_script::roll_launch(int x_lo, int x_hi, int y_lo, int y_hi, int vx_lo, int vx_hi) {
  ran_x = roll(x_lo, x_hi);
  ran_y = roll(y_lo, y_hi);
  rigid_x = roll(vx_lo, vx_hi);
  rigid_y = roll(1200, 1500);
}

eng::sequence damage_num_script::pop(const number* n, float base) {
  for (float k : k_pop) {
    set_scale(*n, base * k);
    co_await wait_003;
  }
  set_scale(*n, base);
  co_await eng::wait(k_fade_after);
  for (float a : k_fade) {
    // Once parked, the number must not have its alpha changed by a fade left over from that
    // flight.
    if (!busy(*n)) co_return;
    if (n->text != nullptr) n->text->set_alpha(a);
    co_await wait_003;
  }
}

// ------------------------------------------------------------------ the hero's strike

strike_result damage_num_script::damage_num_show() {
  roll_launch(150, 220, 150, 250, 200, 400);
  roll_hero_damage();
  for (std::size_t k = 0; k < pool.size(); ++k) {
    if (busy(pool[k]) || pool[k].body == nullptr) continue;
    // The table counts effects from 1 and the images from 0: slot 5 holds 1 and lights image 0, so
    // seven slots share five images. In automatic play no tap is there to be answered.
    if (!gs.game.auto_play) start_coroutine(command_effect_corou(std::size_t(pool_command_effect[k] - 1), false));
    hit_effect_show();
    start_coroutine(pooled_number_show(k, false));
    break;
  }
  // With every number in the air this strike shows none; its damage stands all the same. It lands after
  // the number and its effects are out, so that a kill's drops draw their chances after the hit effect's.
  return apply_to_monster(gs.damage_num.damage_ran);
}

// The same damage roll as a shown strike, without launch values, number or effects.
strike_result damage_num_script::monster_damage_total_set() {
  roll_hero_damage();
  return apply_to_monster(gs.damage_num.damage_ran);
}

// The steps build on each other in this order: normal or critical amount, then the combo bonus on
// top, then the skill, which replaces both.
void damage_num_script::roll_hero_damage() {
  cri_rate = roll(0, 100);
  // The sum is formed in 64 bits, so large rates cannot overflow it.
  const bool critical = std::int64_t(cri_rate) <= std::int64_t(gs.game.cri_rate) + std::int64_t(gs.game.cri_rate_bonus);
  if (!critical) {
    color_G = green_normal;
    ran_chk = eng::random().range_float(0.8f, 1.21f);
    gs.damage_num.damage_ran = gs.game.damage_total * eng::decimal(ran_chk);
  } else {
    color_G = green_strong;
    const std::int64_t c = std::int64_t(gs.game.stat_cri) + gs.game.cri_damage + gs.game.cri_damage_bonus;
    // The sum is a percentage: 250 makes about 2.5 times the base damage, with no random spread.
    gs.damage_num.damage_ran = gs.game.damage_total * eng::decimal(float(c) * 0.0100001f);
  }
  if (gs.game.dark_o_int != 0) {
    // Each combo adds one percent of the amount rolled so far: a combo of 50 gives 1.5 times, and
    // the cap of 10000 gives 101 times.
    dark_damage_bonus = std::min(gs.game.combo_count, 10000);
    gs.damage_num.damage_ran = gs.damage_num.damage_ran + gs.damage_num.damage_ran * eng::decimal(float(dark_damage_bonus) * 0.01f);
  }
  if (gs.player.skill_attack_bool) {
    color_G = green_strong;
    pet_damage_plus = gs.player.magic_combo_count + gs.game.pet_skill_bonus + 200;
    const float f = float(pet_damage_plus) * 0.0100001f;
    // Starts again from damage_total, so neither the critical nor the combo bonus counts here. A
    // magic combo of 30 and a bonus of 20 make 250, about 2.5 times.
    gs.damage_num.damage_ran = gs.game.damage_total * eng::decimal(f);
    eng::log::debug("SKILL DAMAGE = " + eng::text_g(f));
  }
  damage_view_string_set();
}

strike_result damage_num_script::apply_to_monster(const eng::decimal& amount) {
  gs.battle_ui.hp_monster_now -= amount;
  if (hud != nullptr) hud->monster_hp_down();
  // The amount usually refers to the shared damage_ran; it is copied before the kill check runs,
  // so the result keeps this strike's own value.
  strike_result out{amount, false};
  if (player != nullptr) {
    out.killed = player->monster_kill_chk();
  } else {
    eng::log::debug("damage_num_script: no hero wired, no kill check");
  }
  return out;
}

void damage_num_script::damage_view_string_set() {
  // The conversion leaves its text in gs.game.number_string, which the heal number uses too, so it
  // is copied out at once.
  number_string_convert(gs, gs.damage_num.damage_ran);
  damage_total_string = gs.game.number_string;
}

eng::sequence damage_num_script::pooled_number_show(std::size_t k, bool warm_up) {
  const number& n = pool[k];
  // 0.8 lies between the two greens, 0.59 and 0.89, so the colour also tells the size.
  const bool strong = color_G < 0.8f;
  float s = strong ? 1.0f : 0.8f;
  if (warm_up) {
    // A run that only loads what the numbers need: it shows nothing.
    s = strong ? 1.2f : 1.0f;
    set_scale(n, s);
    if (n.text != nullptr) n.text->set_alpha(0.0f);
  } else if (n.text != nullptr) {
    eng::color c = n.text->color();
    c.g = color_G;
    // The warm-up leaves the slot's text at alpha 0 and launch would keep it so; the number
    // becomes visible here.
    c.a = 1.0f;
    n.text->set_color(c);
  }
  launch(n, damage_total_string, float(ran_x), float(rigid_x), float(rigid_y));
  // The warm-up skips the pop, whose fade would set the alpha to 0.8 and bring the hidden number
  // into view.
  if (!warm_up) start_coroutine(pop(&n, s));
  co_await wait_damage_num_hide;
  park(n);
}

// ------------------------------------------------------------------ the party's strikes

strike_result damage_num_script::damage_num_friend(int which) {
  // The number indexes both the factor table and friend_num, so anything outside 1 to 5 stops here
  // with no damage done.
  if (which < 1 || which > 5) {
    eng::log::debug("damage_num_friend: no companion " + std::to_string(which));
    return {};
  }
  roll_launch(150, 220, 150, 250, 100, 250);
  hit_effect_show();
  const companion_factor& c = k_companions[which - 1];
  ran_chk = eng::random().range_float(c.lo, c.hi);
  if ((which == 1 && gs.game.friend_1_up_bool == 1) || (which == 2 && gs.game.friend_2_up_bool == 1)) ran_chk += c.upgrade;
  // The two artifacts add to the factor, they do not multiply it: a roll of 2.0 with levels 3 and
  // 1 gives 2.0 + 0.6 + 0.2 = 2.8 times the hero's damage.
  const float f = (ran_chk + float(gs.game.artifact_level[21]) * 0.2f) + float(gs.game.artifact_level[23]) * 0.2f;
  gs.damage_num.damage_ran = gs.game.damage_total * eng::decimal(f);
  damage_view_string_set();
  start_coroutine(single_number_show(&friend_num[std::size_t(which - 1)], damage_total_string, float(ran_x), false));
  return apply_to_monster(gs.damage_num.damage_ran);
}

strike_result damage_num_script::damage_num_summon() {
  roll_launch(220, 250, 200, 250, 100, 250);
  hit_effect_show();
  ran_chk = eng::random().range_float(0.8f, 1.2f);
  // summon_atk is a percentage of the hero's damage: 150 with a roll of 1.0 gives 1.5 times, and 3
  // times once doubled below.
  gs.damage_num.damage_ran = gs.game.damage_total * eng::decimal(ran_chk * (float(gs.summon.summon_atk) * 0.01f));
  if (gs.game.dark_summon_atk_bool) gs.damage_num.damage_ran = gs.damage_num.damage_ran * eng::decimal(2);
  damage_view_string_set();
  start_coroutine(single_number_show(&summon_num, damage_total_string, float(ran_x), false));
  return apply_to_monster(gs.damage_num.damage_ran);
}

strike_result damage_num_script::damage_num_pet_3() {
  roll_launch(220, 250, 200, 250, 100, 250);
  hit_effect_show();
  gs.damage_num.damage_ran = gs.game.damage_total * eng::decimal(3);
  damage_view_string_set();
  start_coroutine(single_number_show(&dragon_num, damage_total_string, float(ran_x), false));
  return apply_to_monster(gs.damage_num.damage_ran);
}

// The text is taken by value because damage_total_string may be overwritten while the coroutine
// lives.
eng::sequence damage_num_script::single_number_show(const number* n, std::string text, float x_offset, bool vertical) {
  launch(*n, text, x_offset, vertical ? 0.0f : float(rigid_x), float(rigid_y));
  start_coroutine(pop(n, 1.0f));
  co_await wait_damage_num_hide;
  park(*n);
}

// ------------------------------------------------------------------ the monster's hit on the hero

void damage_num_script::damage_num_show_player() {
  // Left of the hero, flying left: the bounds as the hit draws them, from -20 down to -70 and -150 down to
  // -250, each end that the draw can reach included.
  roll_launch(-69, -19, 150, 250, -249, -149);
  start_coroutine(damage_num_player_show());
}

eng::sequence damage_num_script::damage_num_player_show() {
  ran_chk = eng::random().range_float(0.8f, 1.2f);
  gs.damage_num.damage_ran = gs.game.monster_power * eng::decimal(ran_chk);
  // The defence takes its share of the hit; one of 100 or more takes all of it, and the hit comes to
  // nothing rather than healing the hero. A defence below zero adds nothing.
  const float d = std::max(float(gs.game.defense_bonus) * 0.01f, 0.0f);
  gs.damage_num.damage_ran = gs.damage_num.damage_ran - gs.damage_num.damage_ran * eng::decimal(d);
  if (gs.game.dark_defence_item_bool) {
    // This second cut works on what the first one left: a defence of 30 and a combo of 200 give
    // 0.3 and 0.5, so 100 becomes 70 and then 35. The cap of 0.9 lets at least a tenth of the
    // remainder through.
    const float t = std::min(d + float(gs.game.combo_count) * 0.001f, 0.9f);
    defence_total_chk = t;
    gs.damage_num.damage_ran = gs.damage_num.damage_ran - gs.damage_num.damage_ran * eng::decimal(t);
  }
  // A defence above 100 has made the amount negative by now; it is raised to 0 before the text is
  // made and the hud takes it.
  if (gs.damage_num.damage_ran < eng::decimal(0)) gs.damage_num.damage_ran = eng::decimal(0);
  damage_view_string_set();
  // The number shows this hit's own amount, whatever later hits write meanwhile.
  const std::string text = damage_total_string;
  // The amount is handed over before the pause below, so in a big attack only the sound, the
  // effect and the number come 0.4 s later.
  if (hud != nullptr) hud->fever_minus(gs.damage_num.damage_ran);
  if (gs.monster.boss_big_attack) {
    co_await wait_04;
    if (gs.sound != nullptr) gs.sound->kill_play_2();
    if (effects != nullptr) effects->player_damage_FX_show();
  }
  launch(player_num, text, float(ran_x), float(rigid_x), float(rigid_y));
  start_coroutine(pop(&player_num, 1.0f));
  co_await wait_damage_num_hide;
  park(player_num);
}

// ------------------------------------------------------------------ heal

void damage_num_script::heal_start() {
  // Nothing is rolled for a heal: launch reads ran_y, the upward speed is fixed, and the vertical
  // flag drops whatever rigid_x an earlier strike left.
  ran_y = 100;
  rigid_y = 1200;
  number_string_convert(gs, gs.player.heal_plus);
  damage_total_string = gs.game.number_string;
  start_coroutine(single_number_show(&heal_num, damage_total_string, 20.0f, true));
}

// ------------------------------------------------------------------ effects

void damage_num_script::hit_effect_show() {
  hit_effect_ran = roll(0, 4);
  start_coroutine(hit_effect_corou(std::size_t(hit_effect_ran), false));
}

void damage_num_script::command_effect_show() { start_coroutine(command_effect_corou(0, false)); }

eng::sequence damage_num_script::hit_effect_corou(std::size_t k, bool warm_up) {
  eng::ui_image* img = k < hit_effect_images.size() ? hit_effect_images[k] : nullptr;
  if (img == nullptr) co_return;
  img->set_color({1.0f, 1.0f, 1.0f, warm_up ? 0.0f : 1.0f});
  for (std::size_t f = 0; f < 4; ++f) {
    // With fewer than four sprites the last one set stays on, and the effect still takes its full
    // 0.12 s.
    if (f < hit_effect_sprite_script.size()) img->set_sprite(hit_effect_sprite_script[f]);
    co_await wait_003;
  }
  img->set_color({1.0f, 1.0f, 1.0f, 0.0f});
}

eng::sequence damage_num_script::command_effect_corou(std::size_t k, bool warm_up) {
  // A skill strike is the pet's, not a tap's.
  if (gs.player.skill_attack_bool) co_return;
  eng::ui_image* img = k < command_effect_images.size() ? command_effect_images[k] : nullptr;
  if (img == nullptr) co_return;
  img->set_color({1.0f, 1.0f, 1.0f, warm_up ? 0.0f : 1.0f});
  for (std::size_t f = 0; f < 5; ++f) {
    if (f < command_effect_sprite_script.size()) img->set_sprite(command_effect_sprite_script[f]);
    co_await wait_003;
  }
  img->set_color({1.0f, 1.0f, 1.0f, 0.0f});
}

// Plays every pooled number and effect once, unseen. The pool is busy for the whole flight, so a
// strike during that time does its damage without a number; run it before fighting begins.
void damage_num_script::first_load_resource() {
  for (std::size_t k = 0; k < pool.size(); ++k) start_coroutine(pooled_number_show(k, true));
  for (std::size_t k = 0; k < hit_effect_images.size(); ++k) start_coroutine(hit_effect_corou(k, true));
  for (std::size_t k = 0; k < command_effect_images.size(); ++k) start_coroutine(command_effect_corou(k, true));
}

}  // namespace qm
