// The battle backdrop: nine picture sets of four tiled layers (the ground, the wood strip in front of the
// figures, two far layers that the battle slides for depth) chosen by stage and faded from one set to the
// next, the tiles' leapfrog as the party walks on, and the re-roll of the second arrow strip at each battle
// set-up.
//
// The component sits on an object with a trigger collider. In the leapfrog role (l_r_chk false) a tile whose
// collider reaches the trigger jumps ahead of its partner; in the wrap-back role (l_r_chk true) an object of
// one of the wrap-back names that reaches it moves back left. The battle calls the instance that holds the
// layers; a wrap-back instance needs nothing but its trigger.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/physics.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class sprite_renderer;
}

namespace qm {


class bg_repeat_script : public game_part<eng::contact_listener> {
 public:
  using game_part::game_part;

  // Tile pairs stand this far apart after a reset; a tile that has left the view jumps this far ahead of
  // its partner.
  static constexpr float reset_spacing = 1745.0f;
  static constexpr float leapfrog_spacing = 1749.0f;
  // Every layer has a picture per set, at least these many.
  static constexpr std::size_t min_sets = 9;
  static constexpr int dungeon_set = 3;

  // The layers, in the order of the picture lists: the ground, the wood strip (the foreground), far layer 1
  // and far layer 2.
  enum layer_id : std::size_t { ground, wood, bg_1, bg_2, layer_count };
  // The tiles' names, which the leapfrog tells apart.
  static constexpr std::array<std::array<std::string_view, 2>, layer_count> tile_names{{
      {"ground_set_1", "ground_set_2"},
      {"wood_set_1", "wood_set_2"},
      {"bg_1_set_1", "bg_1_set_2"},
      {"bg_2_set_1", "bg_2_set_2"},
  }};
  // What the wrap-back role moves, and how far left.
  struct wrap_row {
    std::string_view name;
    float distance;
  };
  static constexpr std::array<wrap_row, 5> wrap_rows{{
      {"ground_set", 2000.0f},
      {"wood_set", 1800.0f},
      {"bg_top", 1650.0f},
      {"bg_1", 1500.0f},
      {"bg_2", 1416.0f},
  }};

  // The set a stage shows outside the dungeon and the adventure run; -1 for a random one.
  static int set_of_stage(int stage);

  void start() override;

  // The set of the current stage (3 in the dungeon and the adventure run), faded in.
  void bg_set();
  // The set change: the layers dip to black (the wood strip to invisible) in 20 steps of 0.033 s, take the
  // set's pictures and come back in 20 more. A number without pictures is ignored with a log line.
  eng::sequence bg_change(int num);
  // Fades the wood strip out and shows it again at once.
  void bg_dark();
  // Every tile back to its start.
  void bg_reset_position();
  // A random expected side (never "either") and fresh arrows on the second strip's six slots.
  void command_reset();

  // A trigger contact began with `other`: the leapfrog or the wrap-back by its name.
  void trigger_enter(eng::scene_object& other);

  // One layer: its parent (moved by the battle for depth; null for the ground), its two tiles, their
  // pictures and the pictures by set.
  struct layer {
    eng::scene_object* parent = nullptr;
    std::array<eng::scene_object*, 2> tile{};
    std::array<eng::sprite_renderer*, 2> renderer{};
    std::vector<std::string> sprites;
    // Plain fills that travel with the tiles (the earth under the ground), tinted by set.
    std::array<eng::sprite_renderer*, 2> fill{};
    std::vector<eng::color> fill_colours;
  };
  std::array<layer, layer_count> layers{};
  eng::scene_object* home_bg_obj = nullptr;
  // Rolls the arrow strips' arrows again (the battle connects it; skipped while empty).
  std::function<void()> roll_strips;
  // Trigger role, set by the scene: true wraps the named objects back, false leapfrogs the tiles.
  bool l_r_chk = false;
  int now_bg = 0;
  float bg_change_ani = 1.0f;
  float bg_change_ani_bg_front = 1.0f;
  // Sets every layer has pictures for (after the check at the scene start).
  std::size_t set_count() const { return set_count_; }

 protected:
  void contact_begin(eng::scene_object& other) override { trigger_enter(other); }

 private:
  void check_pictures();
  void apply_level(float v);
  void apply_front(float w);
  eng::sequence bg_on();
  eng::sequence bg_dark_corou();

  eng::sequence_wait wait_bg_change_time = eng::wait(0.033f);
  std::size_t set_count_ = 0;
  int shown_set_ = 0;  // the set whose pictures the displays show
  bool checked_ = false;
};

}  // namespace qm
