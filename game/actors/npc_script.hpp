// The actors: every figure besides the hero and his party that the village and the story scenes move, the
// settings all their moves share, the village's life (who is there by story progress, the residents'
// wandering, the blacksmith at his anvil while a forge runs, the hiding when a battle starts) and the story's
// fades and single gestures. One instance in the scene "play"; the scene wires the figures.
//
// Every figure's facing is the sign of its x scale, written whole as (signed size, size); which sign looks
// left depends on the figure (the roster below). No move here changes a figure's y, which the scene sets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class skeleton_animation;
}

namespace qm {

namespace walks {
struct walk_row;
}

// The figures, in the roster's order.
enum class actor : std::uint8_t {
  village_blacksmith,
  event_blacksmith,
  cloth_seller,
  shop_keeper,
  soldier_1,
  soldier_2,
  soldier_3,
  people_1,
  people_2,
  people_3,
  artifact_seller,
  dark_merchant,
  friend_1,
  friend_2,
  friend_3,
  friend_4,
  friend_5,
  pet_heal,
  pet_magic,
  orc,
  ent,
  wolf,
  boss_king,
  boss_king_2,
  lilith,
  mammon,
  ares,
  ares_human,
  boss_fire,
  count
};
inline constexpr std::size_t actor_count = std::size_t(actor::count);

struct roster_row {
  actor id;
  std::string_view object;  // the scene object's name
  float size;               // the scale's magnitude
  bool left_at_positive;    // true: a positive x scale looks left
  bool animated;            // has a skeletal animation the component drives
};

// The roster: what each figure is called in the scene, its size and which sign looks left.
inline constexpr std::array<roster_row, actor_count> roster{{
    {actor::village_blacksmith, "npc_blacksmith_obj", 175.0f, false, true},
    {actor::event_blacksmith, "npc_blacksmith_event_obj", 175.0f, false, true},
    {actor::cloth_seller, "npc_cloth_obj", 175.0f, false, true},
    {actor::shop_keeper, "npc_shop_obj", 175.0f, false, true},
    {actor::soldier_1, "soldier_1_obj", 175.0f, false, true},
    {actor::soldier_2, "soldier_2_obj", 175.0f, false, false},
    {actor::soldier_3, "soldier_3_obj", 175.0f, false, true},
    {actor::people_1, "npc_people_1_obj", 175.0f, false, true},
    {actor::people_2, "npc_people_2_obj", 175.0f, false, true},
    {actor::people_3, "npc_people_3_obj", 175.0f, false, true},
    {actor::artifact_seller, "npc_people_treasure_obj", 175.0f, false, true},
    {actor::dark_merchant, "dark_shop_cat", 175.0f, false, true},
    {actor::friend_1, "npc_friend_1_obj", 165.0f, false, true},
    {actor::friend_2, "npc_friend_2_obj", 165.0f, false, true},
    {actor::friend_3, "npc_friend_3_obj", 165.0f, false, true},
    {actor::friend_4, "npc_friend_4_obj", 165.0f, false, true},
    {actor::friend_5, "npc_friend_5_obj", 145.0f, false, true},
    {actor::pet_heal, "npc_pet_heal_obj", 175.0f, false, false},
    {actor::pet_magic, "npc_pet_magic_obj", 175.0f, false, false},
    {actor::orc, "npc_orc_obj", 135.0f, false, true},
    {actor::ent, "npc_ent_obj", 500.0f, true, true},
    {actor::wolf, "npc_wolf_obj", 500.0f, true, true},
    {actor::boss_king, "npc_boss_king_obj", 410.0f, true, true},
    {actor::boss_king_2, "boss_king_2_obj", 470.0f, true, true},
    {actor::lilith, "npc_lilith_obj", 470.0f, true, true},
    {actor::mammon, "npc_mammon_obj", 470.0f, true, true},
    {actor::ares, "npc_ares_obj", 470.0f, true, true},
    {actor::ares_human, "npc_people_ares_obj", 210.0f, false, true},
    {actor::boss_fire, "npc_boss_fire_obj", 400.0f, true, true},
}};
constexpr const roster_row& roster_of(actor a) { return roster[std::size_t(a)]; }

// The wandering residents, in the order of their state.
enum class resident : std::uint8_t {
  blacksmith,
  cloth,
  shop,
  soldier_1,
  soldier_3,
  people_1,
  people_2,
  people_3,
  count
};
inline constexpr std::size_t resident_count = std::size_t(resident::count);

class npc_script : public game_component {
 public:
  using game_component::game_component;

  // ---- shared settings (given at the scene start)
  float move_speed = 0.0f;               // units a story-walk step moves a figure
  float npc_show_home_z_pos = 0.0f;      // the village's depth
  float npc_show_home_z_pos_npc = 0.0f;  // the village's second depth (the numbered residents, the guards)
  float npc_show_battle_z_pos = 0.0f;    // story figures beside the hero
  float npc_hide_z_pos = 0.0f;           // out of sight while active
  eng::sequence_wait wait_ani_time = eng::wait(0.033f);
  eng::sequence_wait wait_01 = eng::wait(0.1f);

  // ---- per resident: the last direction drawn (below 1 walks left), the seconds walked in the current walk
  // (counted at every fixed step), the home x and the length of the current walk (and of the pause after it)
  struct resident_state {
    int ran_dir = 0;
    float time_chk = 0.0f;
    int x_pos_first = 0;
    float wait_time = 0.0f;
  };
  std::array<resident_state, resident_count> residents{};
  resident_state& state(resident r) { return residents[std::size_t(r)]; }

  // ---- the figures (wired by the scene; null ones are skipped)
  eng::scene_object* player_obj = nullptr;
  std::array<eng::scene_object*, actor_count> obj{};
  std::array<eng::skeleton_animation*, actor_count> ani{};
  struct stand_in_state {
    eng::scene_object* own_obj = nullptr;
    eng::skeleton_animation* own_ani = nullptr;
    float left_sign = 0.0f;  // 0: the actor is its own figure; else the sign of x scale that faces left
  };
  std::array<stand_in_state, actor_count> stood_in{};
  eng::scene_object* object_of(actor a) const { return obj[std::size_t(a)]; }
  eng::skeleton_animation* ani_of(actor a) const { return ani[std::size_t(a)]; }
  // For one scene, another figure plays the actor (a character is one figure on the field): its walks,
  // places and turns move that figure at its own size; null gives the actor its own figure back.
  void stand_in(actor a, eng::skeleton_animation* figure);

  // ---- engine calls
  void start() override;
  void fixed_update() override;

  // ---- the village
  // Back from a battle: the village takes its people again by story progress.
  void npc_set_void();
  // A battle starts: every resident, the guards, the merchants and the story's blacksmith and orc leave the
  // village; the dark merchant's visit ends.
  void npc_all_hide();
  // The three numbered residents leave (a revival).
  void npc_people_hide();
  // A forge begins: the blacksmith goes to his anvil and works while it runs.
  void blacksmith_work_play();

  // ---- the story's fades and gestures
  void npc_blacksmith_ghost();
  void npc_blacksmith_overlab_show();
  void npc_blacksmith_overlab_hide();
  void king_boss_overlab();
  void npc_king_boss_bounce();
  void ares_hide_corou_start();
  void wolf_obj_hide();
  void boss_king_2_hide();
  void npc_blacksmith_ani_work();
  void npc_friend_2_dir_right();
  void npc_friend_2_face();
  void boss_king_2_idle();
  void wolf_die();
  void king_boss_view();
  void npc_boss_king_die();
  void npc_boss_king_hide();

  // ---- the story walks (walks.hpp), each by the name the story data calls it. Starts the walk and returns
  // with its figure set up; false for a name that is no walk (logged).
  bool walk(std::string_view name);
  // A walk of this figure is under way.
  bool walking(actor a) const { return walk_token_[std::size_t(a)].running(); }

  // A fade's step in single precision, as the fades count their steps: a - by.
  static float lower_alpha(float a, float by) { return a - by; }

 private:
  eng::sequence npc_set();
  void people_set();
  void start_life(resident r);
  eng::sequence home_life(resident r);
  eng::sequence blacksmith_work_play_corou();
  eng::sequence resident_chain(resident r, bool at_anvil);

  eng::sequence npc_blacksmith_ghost_corou();
  eng::sequence npc_blacksmith_ghost_hide_corou();
  eng::sequence npc_blacksmith_overlab_show_corou();
  eng::sequence npc_blacksmith_overlab_hide_corou();
  eng::sequence king_boss_overlab_corou();
  eng::sequence npc_king_boss_bounce_corou();
  eng::sequence ares_hide_corou();
  eng::sequence wolf_obj_hide_corou();
  eng::sequence boss_king_2_hide_corou();
  eng::sequence walk_corou(const walks::walk_row* row);
  bool walk_stops(const walks::walk_row& row) const;
  void walk_end(const walks::walk_row& row);

  // Figure helpers; all skip a figure the scene did not wire.
  void show(actor a, bool on);
  void face(actor a, bool left);
  void place(actor a, float x, float z);
  void set_alpha(actor a, float alpha);
  float alpha_of(actor a) const;
  void play(actor a, std::string_view animation, bool loop);
  void dress(actor a, std::string_view skin);
  float x_of(actor a) const;
  float hero_x() const;
  float hero_z() const;
  actor figure_of(resident r) const;

  // One live chain (life, walks and pauses, or the blacksmith's work) per resident: a newer one replaces it.
  std::array<eng::cancel_token, resident_count> chain_{};
  // One walk per figure: a newer one supersedes it.
  std::array<eng::cancel_token, actor_count> walk_token_{};
};

}  // namespace qm
