// The effects' objects, their looks and wiring, and the screenshot drivers that freeze a battle on an effect.
#include "game/scenes/effects_layout.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/core/game_manager.hpp"
#include "game/scenes/battle_layout.hpp"
#include "game/state/game_component.hpp"

namespace qm {

namespace {

// ================================================================ where things stand (world units)
namespace world {
// In front of the fighters (the hero stands at -8.8, the party just behind him, the monsters at 0) and behind
// the foreground trees (-20).
constexpr float burst_z = -9.6f;
constexpr float slash_z = -9.4f;
constexpr float skill_z = -9.5f;
constexpr float flash_z = -9.7f;
// The banners stand in front of everything of the world but the white flash (-40).
constexpr float banner_z = -30.0f;
// The bomb stands where the blast sets it, behind the fighters.
constexpr float bomb_z = 0.0f;

// The hero's object stands between his feet. Bursts placed at the hero's height play from a point this much
// higher, at the middle of the fighters' bodies.
constexpr float burst_rise = 150.0f;
constexpr float hero_damage_rise = 100.0f;  // above the 30 the hero's bursts are placed at
// The heights of the displays and bursts that keep their own.
constexpr float item_get_y = 170.0f;
constexpr float command_failed_y = 150.0f;
constexpr float blast_y = 150.0f;
constexpr float slash_y = 150.0f;
constexpr float slash_scale = 0.9f;
constexpr float fever_flash_y = 150.0f;
constexpr float level_up_flash_y = 190.0f;  // the column of light stands on the hero's feet
constexpr float lightning_y = 445.0f;       // the bolt's foot on the monster's
constexpr float breath_y = 150.0f;
constexpr float bomb_y = 160.0f;
// The bomb's picture is drawn at this share of its object's size, so that its size 2.35 is a fireball about
// 350 wide and its 5.93 at the explosion fills the view.
constexpr float bomb_picture_scale = 0.375f;
// The banners' rigs are figures of 175 per rig unit. Each is placed where the effect says (the level-up banner
// at y -120, the boss banner at y 100) and drawn this much higher, over the fighters' heads and under the
// status panels.
constexpr float figure_scale = 175.0f;
constexpr float level_up_banner_rise = 330.0f;
constexpr float boss_banner_rise = 110.0f;
// The red tint on the orc: his figure's child, in his rig units.
constexpr float red_tint_y = 0.85f;
constexpr float red_tint_z = -0.005f;
}  // namespace world

// The fever banner on the battle screen (canvas units): it moves by its local x from 700 in to 40 and out to
// -700, in a holder that scales those units so the banner starts and ends fully out of view.
namespace banner {
constexpr float y = 120.0f;
constexpr float scale = 1.8f;
constexpr float w = 1300.0f;  // as drawn; covers the screen's width while it stands at 40
constexpr float h = 220.0f;
constexpr int word_size = 96;
constexpr float pad = 16.0f;
constexpr float start_x = -700.0f;  // out of view until the first fever
}  // namespace banner

// ================================================================ the bursts' looks

struct burst_look {
  const char* sprite;
  int count;
  float speed_min, speed_max;
  float angle_min, angle_max;
  float life_min, life_max;
  float size_start, size_end;
  float gravity;
  eng::color start, end;
  float spawn_radius;
};

// The strike's sparks: white-gold sparkles thrown out of the strike point, gone in a third of a second.
constexpr burst_look k_hit{"particle_spark", 12, 260, 560, 0, 360, 0.18f, 0.32f, 90, 24, 0,
                           {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.55f, 0.0f}, 10};
// A kill's blood: big drops flung up and falling.
constexpr burst_look k_kill_blood{"particle_blood", 18, 320, 760, 25, 155, 0.45f, 0.75f, 50, 28, -1900,
                                  {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.15f}, 20};
// A kill's star burst: a ring of stars around the blood.
constexpr burst_look k_kill_stars{"particle_star", 12, 420, 680, 0, 360, 0.35f, 0.55f, 64, 14, -300,
                                  {1.0f, 0.97f, 0.75f, 1.0f}, {1.0f, 0.75f, 0.3f, 0.0f}, 0};
// The boss's burst: more blood, bigger and longer.
constexpr burst_look k_boss{"particle_blood", 36, 420, 1050, 10, 170, 0.8f, 1.2f, 72, 34, -1700,
                            {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.1f}, 40};
// The blast's blood: as big, spread wide.
constexpr burst_look k_blast{"particle_blood", 40, 500, 1200, 0, 180, 0.8f, 1.3f, 80, 30, -1500,
                             {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.1f}, 60};
// The hero hurt: a splash thrown back from the monster's side, and a red flash of stars.
constexpr burst_look k_hero_blood{"particle_blood", 10, 220, 480, 95, 200, 0.4f, 0.6f, 36, 18, -1500,
                                  {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.2f}, 10};
constexpr burst_look k_hero_stars{"particle_star", 8, 300, 520, 0, 360, 0.2f, 0.3f, 48, 12, 0,
                                  {1.0f, 0.45f, 0.4f, 1.0f}, {1.0f, 0.2f, 0.2f, 0.0f}, 0};
// An item got: gold stars rising.
constexpr burst_look k_item_get{"particle_star", 16, 200, 500, 60, 120, 0.6f, 1.0f, 50, 10, -250,
                                {1.0f, 0.92f, 0.45f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}, 40};
// A failed counter: grey smoke puffing up.
constexpr burst_look k_command_failed{"particle_smoke", 10, 80, 220, 0, 360, 0.5f, 0.8f, 60, 110, 150,
                                      {0.65f, 0.65f, 0.7f, 0.9f}, {0.45f, 0.45f, 0.5f, 0.0f}, 20};

eng::particle_settings settings_of(const burst_look& l, std::uint32_t seed) {
  eng::particle_settings s;
  s.sprite = l.sprite;
  s.burst = l.count;
  s.duration = 0.05f;
  s.rate = 0.0f;
  s.lifetime_min = l.life_min;
  s.lifetime_max = l.life_max;
  s.speed_min = l.speed_min;
  s.speed_max = l.speed_max;
  s.angle_min = l.angle_min;
  s.angle_max = l.angle_max;
  s.start_size = l.size_start;
  s.end_size = l.size_end;
  s.gravity = {0.0f, l.gravity};
  s.start_color = l.start;
  s.end_color = l.end;
  s.spawn_radius = l.spawn_radius;
  // Room for two plays at once: a burst told to play again while its particles fly keeps them.
  s.capacity = 2 * l.count;
  s.seed = seed;
  return s;
}

// A burst object with its system on a child that many units above it.
effect_script::burst make_burst(eng::scene& s, const std::string& name, const burst_look& look, std::uint32_t seed,
                                float y, float rise) {
  auto& o = s.create_object(name);
  o.set_local_position(0, y, world::burst_z);
  auto& emitter = s.create_object(name + "_particles", &o);
  emitter.set_local_position(0, rise, 0);
  auto& fx = emitter.add_component<eng::particle_system>(settings_of(look, seed));
  return {&o, &fx};
}

effect_script::display make_display(eng::scene& s, const std::string& name, const std::vector<std::string>& frames,
                                    float y, float z, float alpha) {
  auto& o = s.create_object(name);
  o.set_local_position(0, y, z);
  auto& r = o.add_component<eng::sprite_renderer>(frames.empty() ? std::string_view() : std::string_view(frames[0]));
  r.set_color({1.0f, 1.0f, 1.0f, alpha});
  return {&o, &r};
}

// A banner rides the camera: placed at the camera's x when it plays, it stays in the middle of the view while
// the camera follows the hero on.
eng::skeleton_animation& make_banner(eng::scene& s, const std::string& name, std::string_view rig,
                                     eng::scene_object* camera, float rise, eng::scene_object*& holder) {
  auto& o = s.create_object(name + "_obj", camera);
  o.set_world_position({0.0f, 0.0f, world::banner_z});
  auto& body = s.create_object(name, &o);
  body.set_local_position(0, rise, 0);
  body.set_local_scale(world::figure_scale, world::figure_scale);
  holder = &o;
  return body.add_component<eng::skeleton_animation>(rig);
}

void build_fever_banner(eng::scene& s, effect_script& fx, eng::scene_object* screen) {
  if (screen == nullptr) return;
  auto& set = s.create_object("fever_text_set", screen);
  set.set_local_position(0, banner::y, 0);
  set.set_local_scale(banner::scale, banner::scale);
  set.add_component<eng::ui_rect>(10.0f, 10.0f);
  auto& obj = s.create_object("fever_text_obj", &set);
  obj.set_local_position(banner::start_x, 0, 0);
  obj.add_component<eng::ui_rect>(banner::w / banner::scale, banner::h / banner::scale);
  obj.add_component<eng::ui_image>("ui_fever_banner").set_raycast_target(false);
  auto& word_obj = s.create_object("fever_text", &obj);
  word_obj.add_component<eng::ui_rect>((banner::w * 0.6f) / banner::scale,
                                       (banner::h - 2.0f * banner::pad) / banner::scale);
  auto& word = word_obj.add_component<eng::ui_text>("FEVER");
  word.set_font_size(int(float(banner::word_size) / banner::scale));
  word.set_alignment(eng::text_anchor::middle_center);
  word.set_color(eng::color::rgb(0xFFFFFF));
  word.set_effect(eng::text_effect::outline, eng::color::rgb(0x2A1C10), {3.0f, -3.0f});
  fx.fever_text_obj = &obj;
  fx.fever_text = &word_obj;
}

// A frame list shorter than its effect shows keeps the last picture it had; say so once, at the build.
void check_frames(std::string_view list, const std::vector<std::string>& frames, std::size_t needed) {
  if (frames.size() >= needed) return;
  eng::log::warn("effects: " + std::string(list) + " has " + std::to_string(frames.size()) + " frames of " +
                 std::to_string(needed));
}

// The bursts, each with a seed of its own.
void build_bursts(eng::scene& s, effect_script& fx) {
  std::uint32_t seed = 101;
  const char* hit_names[3] = {"FX_blood_nomal_obj", "FX_blood_nomal_obj_2", "FX_blood_nomal_obj_3"};
  for (std::size_t i = 0; i < fx.hit_pool.size(); ++i) {
    fx.hit_pool[i] = make_burst(s, hit_names[i], k_hit, seed++, 0, world::burst_rise);
  }
  for (std::size_t i = 0; i < fx.kill_pool_1.size(); ++i) {
    fx.kill_pool_1[i] =
        make_burst(s, "FX_blood_obj_" + std::to_string(i + 1), k_kill_blood, seed++, 0, world::burst_rise);
  }
  for (std::size_t i = 0; i < fx.kill_pool_2.size(); ++i) {
    fx.kill_pool_2[i] =
        make_burst(s, "FX_blood_obj_1_" + std::to_string(i + 1), k_kill_stars, seed++, 0, world::burst_rise);
  }
  fx.FX_blood_boss = make_burst(s, "FX_blood_obj_boss", k_boss, seed++, 0, world::burst_rise);
  fx.FX_blood_aron = make_burst(s, "FX_blood_aron_obj", k_blast, seed++, world::blast_y, 0);
  fx.FX_blood_player[0] = make_burst(s, "FX_blood_obj_player_1", k_hero_blood, seed++, 0, world::hero_damage_rise);
  fx.FX_blood_player[1] = make_burst(s, "FX_blood_obj_player_2", k_hero_stars, seed++, 0, world::hero_damage_rise);
  fx.FX_item_get = make_burst(s, "FX_item_get_obj", k_item_get, seed++, world::item_get_y, 0);
  fx.FX_command_failed = make_burst(s, "FX_command_failed_obj", k_command_failed, seed++, world::command_failed_y, 0);
}

// The slashes: four kinds of three instances, hidden until a strike.
void build_slashes(eng::scene& s, effect_script& fx) {
  for (std::size_t k = 0; k < 4; ++k) {
    fx.sword_effect_sprite_script[k] = content::sprite_list("sword_effect_" + std::to_string(k + 1) + "_sprite_script");
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string name = "sword_effect_" + std::to_string(k + 1) + "_" + std::to_string(i + 1) + "_obj";
      effect_script::display d =
          make_display(s, name, fx.sword_effect_sprite_script[k], world::slash_y, world::slash_z, 0.0f);
      d.obj->set_local_scale(world::slash_scale, world::slash_scale);
      fx.sword_effect[k][i] = d;
    }
  }
}

// The flashes and the skills' pictures, and the red tint over the fifth companion.
void build_flashes(eng::scene& s, effect_script& fx, eng::scene_object* friend_5) {
  fx.fever_effect_sprite_script = content::sprite_list("fever_effect_sprite_script");
  fx.fever_effect = make_display(s, "fever_effect_obj", fx.fever_effect_sprite_script, world::fever_flash_y,
                                 world::flash_z, 0.0f);
  fx.level_up_sprite_script = content::sprite_list("level_up_sprite_script");
  fx.level_up_effect = make_display(s, "level_up_effect_obj", fx.level_up_sprite_script, world::level_up_flash_y,
                                    world::skill_z, 0.0f);
  fx.lightning_effect_sprite_script = content::sprite_list("lightning_effect_sprite_script");
  fx.lightning_effect = make_display(s, "lightning_effect_obj", fx.lightning_effect_sprite_script, world::lightning_y,
                                     world::skill_z, 1.0f);
  fx.lightning_effect.obj->set_active(false);
  fx.pet_3_effect_sprite_script = content::sprite_list("pet_3_effect_sprite_script");
  fx.pet_3_effect = make_display(s, "pet_3_effect_obj", fx.pet_3_effect_sprite_script, world::breath_y,
                                 world::skill_z, 0.0f);
  fx.red_sprite_script = content::sprite_list("red_sprite_script");
  if (friend_5 == nullptr) return;
  auto& red = s.create_object("friend_5_red_effect", friend_5);
  red.set_local_position(0, world::red_tint_y, world::red_tint_z);
  red.set_local_scale(1.0f / world::figure_scale, 1.0f / world::figure_scale);
  auto& r = red.add_component<eng::sprite_renderer>(
      fx.red_sprite_script.empty() ? std::string_view() : std::string_view(fx.red_sprite_script[0]));
  r.set_color({1.0f, 0.0f, 0.0f, 0.0f});
  fx.red_renderer = &r;
}

// The bomb, hidden.
void build_bomb(eng::scene& s, effect_script& fx) {
  auto& bomb = s.create_object("bomb_effect_obj");
  bomb.set_local_position(0, world::bomb_y, world::bomb_z);
  bomb.set_local_scale(2.35f, 2.35f);
  fx.bomb_effect_sprite_script = content::sprite_list("bomb_effect_sprite_script");
  auto& picture = s.create_object("bomb_effect_picture", &bomb);
  picture.set_local_scale(world::bomb_picture_scale, world::bomb_picture_scale);
  auto& r = picture.add_component<eng::sprite_renderer>(
      fx.bomb_effect_sprite_script.empty() ? std::string_view() : std::string_view(fx.bomb_effect_sprite_script[0]));
  r.set_color({1.0f, 1.0f, 1.0f, 0.0f});
  fx.bomb_effect = {&bomb, &r};
}

void check_effect_frames(const effect_script& fx) {
  for (std::size_t k = 0; k < 4; ++k) {
    check_frames("sword_effect_" + std::to_string(k + 1) + "_sprite_script", fx.sword_effect_sprite_script[k],
                 std::size_t(effect_script::slash_frames[k]));
  }
  check_frames("lightning_effect_sprite_script", fx.lightning_effect_sprite_script, 8);
  check_frames("pet_3_effect_sprite_script", fx.pet_3_effect_sprite_script, 8);
  for (const auto& [list, frames] : {std::pair<std::string_view, const std::vector<std::string>*>{
                                         "fever_effect_sprite_script", &fx.fever_effect_sprite_script},
                                     {"level_up_sprite_script", &fx.level_up_sprite_script},
                                     {"red_sprite_script", &fx.red_sprite_script},
                                     {"bomb_effect_sprite_script", &fx.bomb_effect_sprite_script}}) {
    check_frames(list, *frames, 1);
  }
}

}  // namespace

void build_effects(eng::scene& s, const effects_wiring& w) {
  if (w.effects == nullptr) return;
  effect_script& fx = *w.effects;
  fx.player_obj = w.hero;
  fx.camera_obj = w.camera;
  fx.player_skeleton_ani = w.hero_figure;
  fx.friend_4_obj = w.friend_4;
  fx.npc_boss_fire_obj = w.fire_boss;
  fx.npc_npc_script = w.npc;

  build_bursts(s, fx);
  build_slashes(s, fx);
  build_flashes(s, fx, w.friend_5);
  // The skeletal banners, which show nothing until their animation plays.
  fx.level_up_banner_ani = &make_banner(s, "level_up_banner", content::rig::level_up_banner, w.camera,
                                        world::level_up_banner_rise, fx.level_up_banner_obj);
  fx.boss_banner_ani =
      &make_banner(s, "boss_banner", content::rig::boss_banner, w.camera, world::boss_banner_rise, fx.boss_banner_obj);
  build_bomb(s, fx);
  build_fever_banner(s, fx, w.battle_screen);
  check_effect_frames(fx);
}

// ================================================================ screenshots

namespace {

enum class shot : std::uint8_t { strike, kill, level_up, fever_banner, boss_banner, blast };

// Plays the battle up to its effect and then sets the time scale to 0, as a pause pop-up does: every scaled
// sequence and particle stands still where it is, the fever banner (on real time) at its place.
class effect_shot_driver : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (gm == nullptr || player == nullptr || frozen) return;
    if (mode == shot::boss_banner) {
      const eng::skeleton_animation* b = effects->boss_banner_ani;
      if (b != nullptr && b->current_animation(0) == "boss" && b->skeleton().progress(0) >= 0.4f) freeze();
      return;
    }
    if (mode == shot::fever_banner) {
      if (gs.effect.fever_bool && gs.battle_ui.fever_bool) {
        if (since < 0.0) since = eng::time::realtime_since_startup();
        if (eng::time::realtime_since_startup() - since >= 0.75) freeze();
      }
      return;
    }
    if (!gs.game.command_start && !struck) return;
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
    ++frame;
    if (mode == shot::blast) {
      if (!struck) {
        struck = true;
        effects->bomb_effect_start();
        effects->bomb_effect_end();
        frame = 0;
      }
      if (frame >= 52) freeze();
      return;
    }
    if (done_at >= 0) {
      if (frame - done_at >= (mode == shot::level_up ? 26 : mode == shot::kill ? 5 : 3)) freeze();
      return;
    }
    if (frame % 8 != 0 || !gs.game.command_start) return;
    if (mode == shot::level_up) gs.game.player_now_exp = eng::decimal(40);
    const bool last = mode == shot::strike && taps == 3;
    ++taps;
    struck = true;
    if (gs.game.command_now_num == 1) {
      gm->right_tab();
    } else {
      gm->left_tab();
    }
    if (last || (mode != shot::strike && gs.battle_ui.monster_defeated)) done_at = frame;
  }
  void freeze() {
    frozen = true;
    eng::time::set_time_scale(0.0f);
    eng::log::debug("effect_shot_driver: frozen at " + std::to_string(eng::time::realtime_since_startup()));
  }

  shot mode = shot::strike;
  game_manager* gm = nullptr;
  player_act* player = nullptr;
  effect_script* effects = nullptr;
  bool frozen = false;
  bool struck = false;
  int frame = 0;
  int taps = 0;
  int done_at = -1;
  double since = -1.0;
};

struct shot_name {
  std::string_view name;
  shot mode;
};
constexpr shot_name k_shots[] = {{"strike", shot::strike},
                                 {"kill", shot::kill},
                                 {"level_up", shot::level_up},
                                 {"fever_banner", shot::fever_banner},
                                 {"boss_banner", shot::boss_banner},
                                 {"blast", shot::blast}};

}  // namespace

bool is_effects_panel(std::string_view name) {
  for (const shot_name& s : k_shots)
    if (s.name == name) return true;
  return false;
}

bool effects_open(game_state& gs, eng::scene& s, std::string_view name) {
  const shot_name* found = nullptr;
  for (const shot_name& n : k_shots)
    if (n.name == name) found = &n;
  if (found == nullptr) return false;
  player_act* player = s.find_component<player_act>();
  effect_script* fx = s.find_component<effect_script>();
  if (player == nullptr || fx == nullptr) return false;
  const char* battle = found->mode == shot::fever_banner  ? "fever"
                       : found->mode == shot::boss_banner ? "boss"
                                                          : "battle";
  if (!battle_open(gs, s, battle)) return false;
  auto& d = s.create_object("effect_shot_driver").add_component<effect_shot_driver>(gs);
  d.mode = found->mode;
  d.gm = s.find_component<game_manager>();
  d.player = player;
  d.effects = fx;
  return true;
}

}  // namespace qm
