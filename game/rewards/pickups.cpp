// The pickups: four fixed pools of bodies that burst from the hero, rest, then home on their currency's
// mark in the top bar on a target joint; the gain each one credits when it arrives; the top bar's totals.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/sound_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/loot_rules.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"

namespace qm {

namespace {


void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

// The frame from which a wait begun now counts: inside a frame it is this one, between frames (a click,
// a key) the next, as the timed sequences count.
std::uint64_t wait_begins() { return eng::time::in_frame() ? eng::time::frame_count() : eng::time::frame_count() + 1; }

// Canvas units of the reference height per half view.
constexpr float canvas_half_height = 960.0f;

// The pulse of a total on arrival: its scale after each 0.03 s step.
constexpr float pulse_scales[] = {1.2f, 1.15f, 1.1f, 1.05f, 1.0f};
constexpr int pulse_steps = 5;
constexpr float pulse_wait = 0.03f;
constexpr float homing_wait = 0.015f;
// The height the pull aims at: above every mark, so a homing pickup passes its mark.
constexpr float pull_height = 800.0f;

struct launch {
  int y_lo, y_hi;  // vertical speed off the boss path
  bool boss_path;  // gold, iron and gems: a sideways burst with their own rest on the boss path
};
constexpr launch k_launch[kCurrencyCount] = {{700, 1000, true}, {800, 1200, true}, {800, 1200, false}, {800, 1200, true}};

}  // namespace

void gold_get_script::start() {
  pools_[0].members = gold_obj.data();
  pools_[0].count = gold_count;
  pools_[1].members = iron_obj.data();
  pools_[1].count = iron_count;
  pools_[2].members = key_obj.data();
  pools_[2].count = key_count;
  pools_[3].members = gem_obj.data();
  pools_[3].count = gem_count;
  for (int c = 0; c < kCurrencyCount; ++c) {
    pickup_pool& p = pools_[std::size_t(c)];
    p.kind = currency(c);
    for (int i = 0; i < p.count; ++i) {
      member& m = p.members[i];
      m.state = flight::free;
      if (m.obj != nullptr) m.obj->set_active(false);
      if (m.joint != nullptr) m.joint->set_enabled(false);
      if (m.image != nullptr) m.image->object().set_active(false);
    }
  }
  gem_drop_sound = true;
  top_ui_text_color = eng::color{0.8f, 0.8f, 0.8f, 1.0f};
  gold_delay_time = 1.0f;
  gs.gold_get.monstet_drop_gold = 1;
  gs.gold_get.monstet_drop_iron = 1;
  gs.gold_get.monstet_drop_key = 1;
  gs.gold_get.monstet_drop_gem = 1;
  for (reward_box* b : {&weapon_box_fly, &armor_box_fly, &summon_box_fly}) {
    if (b->obj != nullptr) b->obj->set_local_position(1000.0f, 1000.0f, b->obj->local_position().z);
  }
}

// ------------------------------------------------------------------ spawn

void gold_get_script::spawn(currency c, bool credit_when_full) {
  const launch& l = k_launch[std::size_t(c)];
  ++dropped_pickups[std::size_t(c)];
  switch (c) {
    case currency::gold:
      sound(gs, &sound_script::coin_drop_play);
      break;
    case currency::iron:
      sound(gs, &sound_script::iron_drop_play);
      break;
    case currency::gem:
      if (gem_drop_sound) sound(gs, &sound_script::gem_drop_play);
      break;
    case currency::key:
      break;
  }
  eng::rng& rng = eng::random();
  ran_x = rng.range_int(230, 240);
  ran_y = rng.range_int(l.y_lo, l.y_hi);
  if (l.boss_path && gs.monster.now_monster_num == 0) {
    ran_x_rigid_pos = rng.range_int(-200, 200);
    ran_y = rng.range_int(1200, 1500);
    gold_delay_time = rng.range_float(1.1f, 1.7f);
  } else {
    ran_x_rigid_pos = 0;
  }

  pickup_pool& p = pool(c);
  member* m = nullptr;
  for (int i = 0; i < p.count; ++i) {
    if (p.members[i].obj != nullptr && !p.members[i].busy()) {
      m = &p.members[i];
      break;
    }
  }
  // Every member is busy: the pickup and its gain are lost, unless the story promised them.
  if (m == nullptr) {
    if (credit_when_full) {
      gain(p);
    } else {
      ++lost_pickups[std::size_t(c)];
    }
    return;
  }

  const eng::vec3 hero = hero_position();
  m->obj->set_active(true);
  m->obj->set_local_position(hero.x + float(ran_x), hero.y + 50.0f, m->obj->local_position().z);
  if (m->joint != nullptr) m->joint->set_enabled(false);
  if (m->shape != nullptr) m->shape->set_enabled(true);
  if (m->body != nullptr) {
    m->body->set_gravity_scale(300.0f);
    m->body->set_velocity(c == currency::key ? 0.0f : float(ran_x_rigid_pos), float(ran_y));
  }
  m->state = flight::resting;
  m->wait = gold_delay_time;
  m->waited = 0.0f;
  m->homing_for = 0.0f;
  m->since = wait_begins();
}

eng::vec3 gold_get_script::hero_position() const {
  return player_obj != nullptr ? player_obj->world_position() : eng::vec3{};
}

int gold_get_script::busy_count(currency c) const {
  const pickup_pool& p = pool(c);
  int n = 0;
  for (int i = 0; i < p.count; ++i) n += p.members[i].busy() ? 1 : 0;
  return n;
}

// ------------------------------------------------------------------ flight

void gold_get_script::update() {
  const float dt = eng::time::delta_time();
  for (pickup_pool& p : pools_) {
    for (int i = 0; i < p.count; ++i) step_flight(p, p.members[i], dt);
    step_pulse(p, dt);
  }
}

void gold_get_script::step_flight(pickup_pool& p, member& m, float dt) {
  if (m.state == flight::free) return;
  if (!m.busy()) {  // put away by someone else
    m.state = flight::free;
    return;
  }
  if (eng::time::frame_count() <= m.since) return;
  m.waited += dt;
  if (m.state == flight::homing) m.homing_for += dt;
  if (float(m.waited) < m.wait) return;

  if (m.state == flight::resting) {
    // The first four gold pickups fly without weight; the others keep a little.
    const bool light = p.kind == currency::gold && (&m - p.members) < 4;
    if (m.body != nullptr) m.body->set_gravity_scale(light ? 0.0f : 100.0f);
    if (m.shape != nullptr) m.shape->set_enabled(false);  // nothing stops a pickup on its way up
    if (m.joint != nullptr) m.joint->set_enabled(true);
    m.state = flight::homing;
    m.homing_for = 0.0f;
  }
  const eng::vec3 mark = p.mark != nullptr ? p.mark->world_position() : eng::vec3{0.0f, mark_ceiling, 0.0f};
  // A pickup held back (a pull that cannot win, a body that lost its world) lands after the time-out.
  if (m.obj->world_position().y > mark.y || m.homing_for >= flight_timeout) {
    arrive(p, m);
    return;
  }
  if (m.joint != nullptr) m.joint->set_target(mark.x, pull_height);
  m.wait = homing_wait;
  m.waited = 0.0;
  m.since = eng::time::frame_count();
}

void gold_get_script::arrive(pickup_pool& p, member& m) {
  m.obj->set_active(false);
  if (m.joint != nullptr) m.joint->set_enabled(false);
  if (m.image != nullptr) m.image->object().set_active(false);
  m.state = flight::free;
  gain(p);
}

// ------------------------------------------------------------------ gain

void gold_get_script::gain(pickup_pool& p) {
  sound(gs, &sound_script::score_up_play);
  const int s = gs.game.stage_num;
  switch (p.kind) {
    case currency::gold: {
      const std::int64_t amount = loot::gold_gain(s, gs.game.gold_bonus);
      gs.gold_get.monstet_drop_gold = amount;
      economy::earn_gold(gs, eng::decimal(amount));
      break;
    }
    case currency::iron: {
      const std::int64_t amount = loot::iron_gain(s, gs.game.iron_bonus);
      gs.gold_get.monstet_drop_iron = amount;
      economy::earn_iron(gs, eng::decimal(amount));
      break;
    }
    case currency::key: {
      const std::int64_t amount = loot::key_gain(s);
      gs.gold_get.monstet_drop_key = amount;
      economy::earn_keys(gs, amount);
      break;
    }
    case currency::gem:
      economy::earn_gems(gs, gs.gold_get.monstet_drop_gem);
      break;
  }
  total_set(p.kind);
  if (p.num_text != nullptr) p.num_text->set_color(eng::color::white());
  // A new arrival restarts the pulse (the latest one shows).
  p.pulse_step = 1;
  p.pulse_waited = 0.0;
  p.pulse_since = eng::time::frame_count();
}

void gold_get_script::step_pulse(pickup_pool& p, float dt) {
  if (p.pulse_step == 0 || eng::time::frame_count() <= p.pulse_since) return;
  p.pulse_waited += dt;
  if (float(p.pulse_waited) < pulse_wait) return;
  const float s = pulse_scales[p.pulse_step - 1];
  if (p.num_obj != nullptr) p.num_obj->set_local_scale(s, s);
  if (p.pulse_step == pulse_steps) {
    if (p.num_text != nullptr) p.num_text->set_color(top_ui_text_color);
    p.pulse_step = 0;
    return;
  }
  ++p.pulse_step;
  p.pulse_waited = 0.0;
  p.pulse_since = eng::time::frame_count();
}

// ------------------------------------------------------------------ totals

void gold_get_script::total_set(currency c) {
  const pickup_pool& p = pool(c);
  if (p.num_text == nullptr) return;
  switch (c) {
    case currency::gold:
      number_string_convert(gs, gs.game.gold_total);
      break;
    case currency::iron:
      number_string_convert(gs, gs.game.iron_total);
      break;
    case currency::key:
      number_string_convert(gs, eng::decimal(gs.game.key_total));
      break;
    case currency::gem:
      number_string_convert(gs, eng::decimal(gs.game.gem_total));
      break;
  }
  p.num_text->set_text(gs.game.number_string);
}

void gold_get_script::gold_total_set() { total_set(currency::gold); }
void gold_get_script::iron_total_set() { total_set(currency::iron); }
void gold_get_script::key_total_set() { total_set(currency::key); }
void gold_get_script::gem_total_set() { total_set(currency::gem); }

// ------------------------------------------------------------------ view

void gold_get_script::view_set() {
  if (main_camera == nullptr) return;
  const eng::vec3 cam = main_camera->position();
  const float units = main_camera->orthographic_size() / canvas_half_height;  // world units per canvas unit
  for (pickup_pool& p : pools_) {
    if (p.mark != nullptr) {
      const float y = std::min(cam.y + p.icon_y * units, mark_ceiling);
      p.mark->set_local_position(cam.x + p.icon_x * units, y, p.mark->local_position().z);
    }
    for (int i = 0; i < p.count; ++i) {
      member& m = p.members[i];
      if (m.image == nullptr) continue;
      eng::scene_object& img = m.image->object();
      const bool shown = m.busy();
      img.set_active(shown);
      if (!shown) continue;
      const eng::vec3 w = m.obj->world_position();
      img.set_local_position((w.x - cam.x) / units, (w.y - cam.y) / units, 0.0f);
      const float scale = 1.0f / units;
      img.set_local_scale(scale, scale);
    }
  }
}

void gold_get_script::fixed_update() {
  // The ground under the pickups and the chest goes where the view goes.
  if (ground_obj != nullptr && camera_obj != nullptr) {
    eng::vec3 g = ground_obj->local_position();
    g.x = camera_obj->world_position().x;
    ground_obj->set_local_position(g);
  }
  // The reward boxes ease in and out.
  const float t = std::clamp(3.0f * eng::time::fixed_delta_time(), 0.0f, 1.0f);
  box_motion(weapon_box_fly.obj, treasure_chest_fly_and_out_step_int, t);
  box_motion(armor_box_fly.obj, armor_treasure_chest_fly_and_out_step_int, t);
  box_motion(summon_box_fly.obj, summon_treasure_chest_fly_and_out_step_int, t);
}

void gold_get_script::box_motion(eng::scene_object* box, int step, float t) {
  if (box == nullptr) return;
  eng::vec3 p = box->local_position();
  if (step == 1) {
    p.x = p.x + (0.0f - p.x) * t;
    p.y = p.y + (400.0f - p.y) * t;
  } else if (step == 2) {
    p.x = 0.0f;
    p.y = p.y + (800.0f - p.y) * t;
  } else {
    p.x = 1000.0f;
    p.y = 1000.0f;
  }
  box->set_local_position(p);
}

}  // namespace qm
