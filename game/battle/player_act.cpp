// The hero's movement layer: what each movement state does every frame and every fixed step, the camera
// that follows and zooms, the backdrop layers, the party that follows, and the scene start.
#include "game/battle/player_act.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "game/actors/npc_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/content/content.hpp"


namespace qm {

namespace {


float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Moves a toward b by the share dt * k of the gap: from 0 to 100 with k = 5 and a 0.02 s step it
// gives 10. The clamp stops a long frame from overshooting, so at worst the value lands on b.
float ease(float a, float b, float k, float dt) { return a + (b - a) * clamp01(dt * k); }

// A missing object counts as hidden, so callers need no null test of their own.
bool shown(const eng::scene_object* o) { return o != nullptr && o->active_self(); }

// Where each owned member of the party follows: distance behind the hero, speed and depth offset.
struct follower {
  // Used as the size on both axes; party_follow negates it on x to turn the figure left.
  float scale;
  float depth;
};
constexpr follower k_companion{165.0f, 0.01f};
constexpr follower k_companion_5{145.0f, 0.011f};
constexpr follower k_pet{150.0f, 0.001f};
// The pets' pace by the party: the middle of their random paces.
constexpr float k_pet_pace = 4.0f;

}  // namespace

// ------------------------------------------------------------------ helpers

float player_act::hero_x() const { return object().local_position().x; }

// Exactly 0 points counts as fallen.
bool player_act::hero_alive() const { return gs.battle_ui.hp_player_now > eng::decimal(0); }

// Returns a reference, so the empty name for a missing rig has to be a static that outlives the
// call.
const std::string& player_act::hero_animation() const {
  static const std::string none;
  return player_skelton_ani != nullptr ? player_skelton_ani->current_animation(0) : none;
}

void player_act::move_by(eng::scene_object* o, float dx, float dy) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x += dx;
  p.y += dy;
  o->set_local_position(p);
}

void player_act::place_hero(float x, float y, float z) { object().set_local_position(x, y, z); }

// Only x takes the given value, so a negative one mirrors the hero without changing his height.
// party_follow reads that sign to learn which way he faces.
void player_act::hero_scale_set(float sx) { object().set_local_scale(sx, hero_scale); }

// Centres the black cover on the hero and starts it clear, ready for fixed_update to darken it.
void player_act::cover_to_hero() {
  if (bg_black_bg_obj == nullptr) return;
  eng::vec3 p = bg_black_bg_obj->local_position();
  p.x = hero_x();
  bg_black_bg_obj->set_local_position(p);
  set_cover_alpha(0.0f);
}

void player_act::set_cover_alpha(float a) {
  // Kept between clear and black: a cover that ran on past black would hold the screen black while it comes
  // back, and one that ran on below clear (the village's long stay) would not darken the next time.
  if (bg_black_bg_sprite != nullptr) bg_black_bg_sprite->set_alpha(std::clamp(a, 0.0f, 1.0f));
}

// Without a cover sprite this reads as clear.
float player_act::cover_alpha() const { return bg_black_bg_sprite != nullptr ? bg_black_bg_sprite->alpha() : 0.0f; }

// The rolls serve twice in party_follow, as following distance and as speed, so a new roll changes
// both how far back the pets hang and how quickly they catch up.
void player_act::roll_pet_speeds() {
  ran_pet_skill_speed = eng::random().range_int(2, 4);
  ran_pet_heal_speed = eng::random().range_int(3, 6);
  ran_pet_dragon_speed = eng::random().range_int(4, 8);
  ran_pet_sin_speed = eng::random().range_int(2, 3);
}

// ------------------------------------------------------------------ engine

void player_act::awake() { gs.player.battle_ready = 5; }

// Sets up the scene in its waiting state, 5. The two shared waits must be made before the
// coroutines at the end are started, since pet_skill_ani_delay awaits wait_01.
void player_act::start() {
  // A static body isn't moved by the physics step; the hero's place is written directly by update
  // and fixed_update.
  if (player_body != nullptr) player_body->set_type(eng::body_type::static_body);
  // Wider than the 770 that fixed_update eases toward, so without auto play the scene opens with a
  // slow zoom in.
  if (main_camera != nullptr) main_camera->set_orthographic_size(900.0f);
  friend_scale_direct_right = 165;
  friend_scale_direct_left = -165;
  if (combo_text_obj != nullptr) combo_text_obj->set_active(false);
  if (player_skelton_ani != nullptr) player_skelton_ani->set_animation(0, "idle", true);
  wait_01 = eng::wait(0.1f);
  wait_003 = eng::wait(0.03f);
  gs.player.battle_ready = 5;
  roll_pet_speeds();
  // The milestone and result words wait unseen at scale 0; the labels shimmer from now on.
  for (eng::scene_object* o : {combo_text_2_obj, combo_text_3_obj}) {
    if (o != nullptr) o->set_local_scale(0.0f, 0.0f);
  }
  combo_text_effect();
  sync_music_mute();
  start_coroutine(music_start_corou());
  start_coroutine(pet_skill_ani_delay());
  start_coroutine(friend_idle_delay());
}

// Moves the hero by state first, then the backdrop, the camera and the summon from that new
// position, and the party last. The local copy of his position carries through all of it, so
// changes to it must be written back before party_follow, which reads the object again.
void player_act::update() {
  sync_music_mute();
  const float dt = eng::time::delta_time();
  eng::vec3 hero = object().local_position();
  // State 4 takes him left, but only while he has life left; state 2 takes him right. fixed_update
  // darkens the cover during both.
  if (gs.player.battle_ready == 4 && gs.battle_ui.player_hp_percent > 0.0f) {
    hero.x -= 480.0f * dt;
    object().set_local_position(hero);
  } else if (gs.player.battle_ready == 2) {
    hero.x += 650.0f * dt;
    hero.z = -9.0f;
    object().set_local_position(hero);
  }

  if (gs.game.battle_start) {
    const float bg_k = gs.player.adven_bool ? 14.0f : 7.0f;
    if (bg_1_set != nullptr) {
      eng::vec3 p = bg_1_set->local_position();
      // The layers follow only part of the hero's way, which gives the depth: at x = 1000 this one
      // heads for 650 and the next for 850. Since the camera goes with him, the layer with the
      // larger share seems to slide past more slowly.
      p.x = ease(p.x, hero.x * 0.65f, bg_k, dt);
      bg_1_set->set_local_position(p);
    }
    if (bg_2_set != nullptr) {
      eng::vec3 p = bg_2_set->local_position();
      p.x = ease(p.x, hero.x * 0.85f, bg_k, dt);
      bg_2_set->set_local_position(p);
    }
    float offset = 80.0f;
    if (gs.player.adven_bool) {
      hero.x += 360.0f * dt;
      offset = 280.0f;
    } else {
      // The division is between integers, so the pull weakens in steps: 13 in state 1, 6 in state
      // 2, 3 in state 4, 2 in state 5. battle_ready must not be 0 while battle_start is set.
      hero.x = ease(hero.x, player_taget_x, float(13 / gs.player.battle_ready), dt);
    }
    object().set_local_position(hero);
    if (camera_obj != nullptr) {
      eng::vec3 c = camera_obj->local_position();
      c.x = ease(c.x, hero.x + offset, 8.0f, dt);
      // On the adventure run the view rises with a jump that would take his head under the HUD.
      float view_y = battle_camera_y;
      float view_k = 16.0f;
      if (gs.player.adven_bool && party_room_up > 0.0f) {
        // Measured once, when first needed, and kept: hero_reach stays above 0 afterwards and the
        // figure isn't measured again.
        if (!(hero_reach > 0.0f) && player_skelton_ani != nullptr) {
          hero_reach = content::figure_setup_top(*player_skelton_ani) * hero_scale;
        }
        // With room for the arms he throws up as he jumps.
        constexpr float jump_arms = 90.0f;
        // With 600 of room and a reach of 300, 600 - 300 - 90 = 210 is free, so a jump of 250
        // above his line lifts the view by 40. Lower jumps give a negative number, which the max
        // turns into no lift.
        view_y += std::max(0.0f, hero.y - hero_line_y - (party_room_up - hero_reach - jump_arms));
        view_k = 40.0f;  // close behind him: a jump is fast
      }
      c.y = ease(c.y, view_y, view_k, dt);
      camera_obj->set_local_position(c);
    }
    if (wood_set != nullptr) {
      eng::vec3 p = wood_set->local_position();
      // The negative factor sends this layer against the hero's run: at x = 200 it heads for -100,
      // so it passes faster than the ground.
      p.x = ease(p.x, hero.x * -0.5f, 7.0f, dt);
      wood_set->set_local_position(p);
    }
    if (gs.game.summon_active_bool && summon_obj != nullptr) {
      eng::vec3 p = summon_obj->local_position();
      p.x = ease(p.x, hero.x - summon_pos_x, 5.0f, dt);
      // At rest behind the hero it stands further back, above his line; its strike brings it down to it.
      p.y = ease(p.y, summon_line_y + (summon_pos_x > 0.0f ? summon_rest_lift : 0.0f), 5.0f, dt);
      p.z = hero.z + 0.05f;
      summon_obj->set_local_position(p);
    }
  }

  // The party is left alone under the state pop-up, during an event and on the adventure run. For
  // an event, fixed_update still moves the pets' heights.
  if (gs.home_ui.pop_open_name != pop::state && !shown(event_pop_obj) && !gs.player.adven_bool) party_follow(dt);
}

// Two ways to find a pet's height: a fixed value from pet_y_pos when no party room is set,
// otherwise its lift above the hero's present line. An index past the last pet gives 0.
float player_act::pet_flight_y(std::size_t pet) const {
  if (pet >= pet_stand.size()) return 0.0f;
  if (!(party_room_behind > 0.0f)) return pet_y_pos[pet];
  return object().local_position().y + pet_stand[pet].lift;
}

// Draws the owned companions and pets to their places behind the hero, on whichever side his back
// is, and turns them to face his way.
void player_act::party_follow(float dt) {
  const eng::vec3 hero = object().local_position();
  const bool left = object().local_scale().x < 0.0f;
  const int owned[5] = {gs.game.friend_1_get_bool, gs.game.friend_2_get_bool, gs.game.friend_3_get_bool, gs.game.friend_4_get_bool,
                        gs.game.friend_5_get_bool};
  for (std::size_t i = 0; i < 5; ++i) {
    eng::skeleton_animation* f = friend_skelton_ani[i];
    // Only the value 1 counts as owned here; other values leave the companion where he is.
    if (owned[i] != 1 || f == nullptr) continue;
    // A companion a story walk moves (into a scene, off it, to his place) is the walk's until it ends.
    if (npc != nullptr && npc->walking(actor(std::size_t(actor::friend_1) + i))) continue;
    const follower& row = i == 4 ? k_companion_5 : k_companion;
    // The fifth companion keeps his own size, while the other four take their width from
    // friend_scale_direct_right and their height from the shared row.
    const float sx = i == 4 ? row.scale : float(friend_scale_direct_right);
    f->object().set_local_scale(left ? -sx : sx, row.scale);
    eng::vec3 p = f->object().local_position();
    const stand& at = friend_stand[i];
    const float target = left ? hero.x + at.behind : hero.x - at.behind;
    // At 60 frames a second 15 / 60 closes a quarter of the gap each frame, so companions keep
    // close, while the pets' smaller factors let them trail.
    p.x = ease(p.x, target, 15.0f, dt);
    p.y = ease(p.y, hero.y + at.lift, 15.0f, dt);
    p.z = hero.z + at.depth;
    f->object().set_local_position(p);
  }
  const int pets[4] = {gs.game.pet_1_level, gs.game.pet_2_level, gs.game.pet_3_level, gs.game.pet_4_level};
  // The first two pets take their distance from one roll and their speed from the other's. With
  // ran_pet_skill_speed 3 and ran_pet_heal_speed 4, the first hangs 30 + 50 = 80 back at speed 4
  // and the second 40 + 100 = 140 back at speed 3.
  const float distance[4] = {10.0f * float(ran_pet_skill_speed) + 50.0f, 10.0f * float(ran_pet_heal_speed) + 100.0f,
                             10.0f * float(ran_pet_dragon_speed) + 150.0f, 10.0f * float(ran_pet_sin_speed) + 200.0f};
  const float speed[4] = {float(ran_pet_heal_speed), float(ran_pet_skill_speed), float(ran_pet_dragon_speed),
                          float(ran_pet_sin_speed)};
  for (std::size_t i = 0; i < 4; ++i) {
    eng::skeleton_animation* p = pet_skelton_ani[i];
    if (pets[i] != 1 || p == nullptr) continue;
    p->object().set_local_scale(left ? -k_pet.scale : k_pet.scale, k_pet.scale);
    eng::vec3 q = p->object().local_position();
    // By the party the pets keep their places and one pace, so that a slow one never crosses a quick one.
    const bool lined_up = party_room_behind > 0.0f;
    const float behind = lined_up ? pet_stand[i].behind : distance[i];
    q.x = ease(q.x, left ? hero.x + behind : hero.x - behind, lined_up ? k_pet_pace : speed[i], dt);
    // Height eases at factor 1, far slower than the sideways move, so a pet drifts up or down
    // gently after a change.
    q.y = ease(q.y, pet_flight_y(i), 1.0f, dt);
    q.z = hero.z + k_pet.depth;
    p->object().set_local_position(q);
  }
}

// Holds what must run at an even pace: the zoom, the running target, the combo text, the cover's
// fades and the pets' heights under an event.
void player_act::fixed_update() {
  const float dt = eng::time::fixed_delta_time();
  if (!gs.game.auto_play && main_camera != nullptr) {
    const float size = main_camera->orthographic_size();
    if (monster_kill_bool) {
      if (gs.battle_ui.fever_num < 99.0f && !gs.monster.rush_atk_bool) {
        // The factor is so large that at a 0.02 s step 50 x 0.02 = 1 and the size lands on 620 at
        // once. The way back uses 3, or 6 percent of the gap per step, so the view snaps in and
        // glides out.
        main_camera->set_orthographic_size(ease(size, 620.0f, 50.0f, dt));
      }
    } else if (eng::time::time_scale() == 1.0f) {
      // Only at normal time scale, so the zoom is held where it is during slow motion or a pause.
      main_camera->set_orthographic_size(ease(size, 770.0f, 3.0f, dt));
    }
  }
  // Moves the target and not the hero; update eases him after it.
  if (gs.player.player_go_right_bool) player_taget_x += 300.0f * dt;
  // Restores the usual heights before the switch below, whose case 5 may then lower the third
  // pet's. The other order would undo that.
  if (!gs.game.summon_active_bool || shown(event_pop_obj)) pet_y_pos = {220.0f, 170.0f, 270.0f, 200.0f};

  if (combo_text_obj != nullptr) {
    const std::string& a = hero_animation();
    // The combo text shows only in a running fight at normal speed with a living hero who is
    // neither idle nor running; one of these conditions is enough to hide it.
    const bool hide = shown(event_pop_obj) || a == "idle" || a == "run" || gs.player.battle_ready != 1 || gs.game.auto_play ||
                      gs.battle_ui.player_hp_percent <= 0.0f || eng::time::time_scale() != 1.0f ||
                      gs.game.intro_chk == 1;
    combo_text_obj->set_active(!hide);
  }

  switch (gs.player.battle_ready) {
    case 3:
      // At 2 a second a black cover clears in half a second; the 1.5 of the other states takes
      // about two thirds of one. set_cover_alpha stops it at the ends.
      set_cover_alpha(cover_alpha() - 2.0f * dt);
      for (eng::skeleton_animation* p : pet_skelton_ani) {
        if (p == nullptr) continue;
        eng::vec3 q = p->object().local_position();
        // Repeated on each step of state 3, so the pets stay parked to the left until the state
        // changes.
        p->object().set_local_position(-600.0f, q.y, object().local_position().z + 0.01f);
      }
      break;
    case 5:
      set_cover_alpha(cover_alpha() - 1.5f * dt);
      if (gs.game.pet_3_level == 1) {
        const std::string& n = gs.home_ui.pop_open_name;
        // The third pet flies lower while one of these two pop-ups is open and returns to 270 with
        // any other.
        pet_y_pos[2] = (n == pop::cloth || n == pop::summon) ? 210.0f : 270.0f;
      }
      break;
    case 10: {
      // State 10 walks the hero left here, in fixed steps, while states 2 and 4 are moved by
      // update and only darken below.
      eng::vec3 h = object().local_position();
      h.x -= 300.0f * dt;
      h.z = -8.9f;
      object().set_local_position(h);
      set_cover_alpha(cover_alpha() + 1.5f * dt);
      break;
    }
    case 2:
    case 4:
      set_cover_alpha(cover_alpha() + 1.5f * dt);
      break;
    default:
      break;
  }

  // Under an event pop-up update skips party_follow, so the pets' heights are eased here instead.
  // Their x is left alone and they hover where they were.
  if (shown(event_pop_obj) && gs.home_ui.pop_open_name != pop::state) {
    pet_y_pos = {220.0f, 170.0f, 270.0f, 200.0f};
    for (std::size_t i = 0; i < 4; ++i) {
      eng::skeleton_animation* p = pet_skelton_ani[i];
      if (p == nullptr) continue;
      eng::vec3 q = p->object().local_position();
      q.y = ease(q.y, pet_flight_y(i), 1.0f, dt);
      q.z = object().local_position().z + 0.03f;
      p->object().set_local_position(q);
    }
  }
}

// ------------------------------------------------------------------ party

void player_act::new_battle_home_show() {
  if (new_battle_home != nullptr) new_battle_home->set_active(true);
}

void player_act::new_battle_home_hide() {
  if (new_battle_home == nullptr) return;
  // The mark stays as long as either new item is waiting and goes only when both flags are down.
  new_battle_home->set_active(gs.gold_get.new_home_armor_bool || gs.gold_get.new_home_summon_bool);
}

// Hides by transparency and leaves the objects active, so their animations and places carry on and
// the party can come back with no new set-up. Missing members are skipped.
void player_act::party_alpha(float a) {
  if (player_skelton_ani != nullptr) player_skelton_ani->set_alpha(a);
  for (eng::skeleton_animation* f : friend_skelton_ani) {
    if (f != nullptr) f->set_alpha(a);
  }
  for (eng::skeleton_animation* p : pet_skelton_ani) {
    if (p != nullptr) p->set_alpha(a);
  }
}

void player_act::player_show() { party_alpha(1.0f); }
void player_act::player_hide() { party_alpha(0.0f); }

}  // namespace qm
