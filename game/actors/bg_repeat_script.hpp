// The battle backdrop: nine sets of four layers (ground, the foreground tufts and two far layers) chosen
// by stage, faded from one set to the next, tiled without end as the party walks, and the re-roll of the
// arrow strips at each battle set-up. One instance in the scene "play".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {
class sprite_renderer;
}

namespace qm {

class command_script;

class bg_repeat_script : public eng::component {
 public:
  // The set last asked for; some boss looks depend on it.
  static inline int bg_name = 0;
  static void reset_statics() { bg_name = 0; }

  // Tile pairs stand this far apart after a reset; a tile that has left the view jumps this far
  // ahead of its partner.
  static constexpr float reset_spacing = 1745.0f;
  static constexpr float leapfrog_spacing = 1749.0f;

  void update() override;

  // The set of the current stage (3 in the dungeon and the adventure run), faded in.
  void bg_set();
  eng::sequence bg_change(int num);
  // Fades the foreground out and shows it again.
  void bg_dark();
  // Every tile back to its start.
  void bg_reset_position();
  // A random expected side and fresh arrows on the six slot pairs.
  void command_reset();

  // The set a stage shows outside the dungeon and the adventure run; -1 for a random set.
  static int set_of_stage(int stage);

  // One layer: its two tiles, their pictures and the pictures by set.
  struct layer {
    eng::scene_object* parent = nullptr;
    std::array<eng::scene_object*, 2> tile{};
    std::array<eng::sprite_renderer*, 2> renderer{};
    std::vector<std::string> sprites;
    bool front = false;  // the foreground fades by alpha, the others by darkening
  };
  // Ground, foreground, far layer 1, far layer 2.
  std::array<layer, 4> layers{};
  eng::scene_object* home_bg_obj = nullptr;
  eng::scene_object* camera_obj = nullptr;
  std::array<command_script*, 6> command_scripts{};
  int now_bg = 0;

 private:
  void apply_level(float v);
  eng::sequence bg_dark_corou();
  eng::cancel_token change_token_;
};

}  // namespace qm
