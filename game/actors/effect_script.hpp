// The game's visual effects, one component in the scene "play": the particle bursts of strikes, kills and
// pickups (pooled, each pool searched from its first member), the weapon slashes (four kinds of three pooled
// sprites), the white flashes over the view, the fever banner, the level-up and boss banners, the pets'
// lightning and breath, the red tint of the hypnotised orc and the scripted bomb of the story's blasts.
//
// Callers only say when; the component says where (always measured from the hero at the moment of the
// request) and on which pooled object. Every effect runs by itself after its call, as a timed sequence of this
// component or as a particle system's play; nothing stops one, and a second request runs beside the first,
// the last write to a shared display standing. Every object is made with the scene and reused: a request
// allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class particle_system;
class skeleton_animation;
class sprite_renderer;
}  // namespace eng

namespace qm {

class npc_script;

class effect_script : public game_component {
 public:
  using game_component::game_component;

  // ---------------------------------------------------------------- engine
  // The set-up: offsets, waits and colours, every slash and the level-up flash hidden, the fever flash at
  // alpha 0, the real-time stamp.
  void awake() override;
  // The fever banner: in on real time (the fever's start slows the game down), out on scaled time.
  void update() override;

  // ---------------------------------------------------------------- bursts and the faint flash
  // The hit burst at the strike point, from the fourth combo on; nothing when all three are playing.
  void FX_hit();
  // The faint white flash and a burst from each of the two kill pools (a full pool shows nothing).
  void kill_effect_show();
  // The boss's own big burst where the kill bursts play: once per boss kill, after its two kill effects.
  void kill_effect_boss_show();
  // The blast's blood burst, 150 in front of the hero at the burst's own height.
  void kill_effect_aron();
  // Both hero damage bursts, on the hero, 30 above his feet.
  void player_damage_FX_show();
  void FX_item_get_play();
  void FX_command_failed_play();
  // Starts the faint white flash.
  void bg_white_on_void();

  // ---------------------------------------------------------------- slashes
  // One slash of kind 1..4 in front of the hero: the first hidden instance of the kind, else its last one.
  void sword_effect_1_show() { sword_effect_show(1); }
  void sword_effect_2_show() { sword_effect_show(2); }
  void sword_effect_3_show() { sword_effect_show(3); }
  void sword_effect_4_show() { sword_effect_show(4); }
  void sword_effect_show(int kind);
  // At every battle start: each slash runs its frames once unseen, the first hit and kill bursts play far
  // above the view, the faint flash starts.
  void effect_show_first();

  // ---------------------------------------------------------------- flashes, banners, skills
  // The strong white fade (0.4 up to 0.8, held, down to 0), silent or with the level-up sound.
  void bg_white_on_void_2();
  void bg_white_on_big();
  // The fever banner comes in from the right, and the fever flash plays on the hero.
  void fever_text_show();
  // Thunder and the fever flash's frames, slower.
  void summon_effect_show();
  // The skeletal banners at the view's centre.
  void level_up_effect_show();
  void boss_effect_show();
  // The revival's level-up flash (nothing while one shows).
  void level_up_effect_show_no_text();
  void lightning_effect_show();
  void pet_3_effect_show();
  // The red tint over the orc runs until the story stops it.
  void friend_5_red_effect_start();
  void friend_5_red_effect_stop() { gs.effect.friend_5_red_effect_bool = false; }

  // ---------------------------------------------------------------- the bomb
  // Brings the bomb in (fade-in and its frames cycling, a flash at each pass).
  void bomb_effect_start();
  // Its 56-step end: it grows, explodes with flashes, kill bursts and sounds, the story's figures react,
  // it shrinks and is hidden.
  void bomb_effect_end();

  // ---------------------------------------------------------------- values
  int x_pos = 0;  // how far in front of the hero slash kinds 2 to 4 show
  eng::color color_0{1.0f, 1.0f, 1.0f, 0.0f};
  eng::color color_1{1.0f, 1.0f, 1.0f, 1.0f};
  eng::sequence_wait wait_0015 = eng::wait(0.015f);
  eng::sequence_wait wait_003 = eng::wait(0.03f);
  eng::sequence_wait wait_005 = eng::wait(0.05f);
  // Real seconds: since the last fever start while a fever banner is in, else since the game started.
  double real_time = 0.0;
  // The real time of the last fever start, 0 while no banner is in. Always an absolute time, so a second
  // start while a banner is in slides in again from its start.
  double real_time_minus = 0.0;
  int red_effect_int = 0;
  int bomb_ani_count = 0;

  // Where the effects stand relative to the hero, in world units.
  static constexpr float hit_dx = 200.0f;
  static constexpr float slash_1_dx = 170.0f;
  static constexpr float item_dx = 100.0f;
  static constexpr float blast_dx = 150.0f;
  static constexpr float player_damage_dy = 30.0f;
  static constexpr float bomb_dx = 300.0f;
  static constexpr float lightning_dx = 250.0f;
  static constexpr float breath_dx = 230.0f;
  // The warm-up plays its bursts this high, far out of view.
  static constexpr float warm_up_y = 10000.0f;
  // Slash frames per kind; frame 1 is the long one.
  static constexpr std::array<int, 4> slash_frames{5, 5, 5, 8};

  // ---------------------------------------------------------------- the scene's objects (any may be null)
  // A particle burst: the object placed at the hero, the system that plays (on it or a child).
  struct burst {
    eng::scene_object* obj = nullptr;
    eng::particle_system* fx = nullptr;
  };
  // A sprite display on its object.
  struct display {
    eng::scene_object* obj = nullptr;
    eng::sprite_renderer* renderer = nullptr;
  };

  eng::scene_object* player_obj = nullptr;
  eng::scene_object* camera_obj = nullptr;  // the main camera's object

  std::array<burst, 3> hit_pool{};     // FX_blood_nomal, _2, _3
  std::array<burst, 5> kill_pool_1{};  // FX_blood_1 .. FX_blood_5
  std::array<burst, 2> kill_pool_2{};  // FX_blood_1_1, FX_blood_1_2
  burst FX_blood_boss;
  burst FX_blood_aron;
  std::array<burst, 2> FX_blood_player{};
  burst FX_item_get;
  burst FX_command_failed;

  // Kind k (1..4) instance i (1..3) is sword_effect[k - 1][i - 1].
  std::array<std::array<display, 3>, 4> sword_effect{};
  std::array<std::vector<std::string>, 4> sword_effect_sprite_script{};

  eng::scene_object* bg_white_obj = nullptr;
  eng::sprite_renderer* bg_white_renderer = nullptr;
  // The fever banner and its inner text (a child of it), both moved by their local x.
  eng::scene_object* fever_text_obj = nullptr;
  eng::scene_object* fever_text = nullptr;
  display fever_effect;
  std::vector<std::string> fever_effect_sprite_script;
  display level_up_effect;
  std::vector<std::string> level_up_sprite_script;
  eng::scene_object* level_up_banner_obj = nullptr;
  eng::skeleton_animation* level_up_banner_ani = nullptr;
  eng::scene_object* boss_banner_obj = nullptr;
  eng::skeleton_animation* boss_banner_ani = nullptr;
  display lightning_effect;
  std::vector<std::string> lightning_effect_sprite_script;
  display pet_3_effect;
  std::vector<std::string> pet_3_effect_sprite_script;
  eng::sprite_renderer* red_renderer = nullptr;
  std::vector<std::string> red_sprite_script;
  display bomb_effect;
  std::vector<std::string> bomb_effect_sprite_script;
  eng::skeleton_animation* player_skeleton_ani = nullptr;
  eng::scene_object* friend_4_obj = nullptr;
  eng::scene_object* npc_boss_fire_obj = nullptr;
  npc_script* npc_npc_script = nullptr;

 private:
  float hero_x() const;
  float camera_x() const;
  void place(const burst& b, float x, float y);
  void play(const burst& b);
  static burst* first_free(burst* members, std::size_t count);
  void show_frame(eng::sprite_renderer* r, const std::vector<std::string>& frames, std::size_t i);
  void set_x(eng::scene_object* o, float x);

  eng::sequence bg_white_on();
  eng::sequence bg_white_on_2();
  eng::sequence bg_white_on_big_corou();
  eng::sequence sword_effect_corou(int kind, int instance, bool shown);
  eng::sequence fever_effect_show();
  eng::sequence summon_effect_show_corou();
  eng::sequence level_up_effect_show_no_text_corou();
  eng::sequence lightning_effect_show_corou();
  eng::sequence pet_3_effect_show_corou();
  eng::sequence friend_5_red_effect_start_corou();
  eng::sequence bomb_effect_a_plus_corou();
  eng::sequence bomb_effect_start_corou();
  eng::sequence bomb_effect_end_corou();
  void bomb_explosion();
};

}  // namespace qm
