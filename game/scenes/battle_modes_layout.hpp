// The battle screen's auto play (its button, the offer, the notice in the runs bought at the dungeon, the bar
// with its stop control) and the adventure run's course (the ground, the 18 trap sets, the goal), its overlay
// (the top bar with the progress icon, the hint, the jump faces on the tap buttons) and the hero's contacts
// with it (his collider and the ground sensor under his feet). Every position and size is a named constant
// of battle_modes_layout.cpp: canvas units of the 1080 x 1920 reference for the screen, world units for the
// course.
#pragma once

#include <string_view>
#include <vector>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class player_act;
class adven_script;

// One piece of a trap set, relative to the set's origin: a trap ("trap") that fails the run on touch, or a
// stone ("stone"), a slab the hero stands on as on the ground. Traps stand on the ground; a stone's top is
// at `top` above the ground.
struct course_piece {
  enum class kind : unsigned char { trap, stone };
  kind what;
  float dx;
  float top;
};
// The 18 trap sets, "a" to "r".
const std::vector<std::vector<course_piece>>& trap_sets();

// Where the course's ground is (its top, in world units; the hero stands on it) and the goal's x.
inline constexpr float course_ground_top = -6.0f;
inline constexpr float course_goal_x = 28000.0f;
// The trap's and the stone's contact boxes, and the hero's gravity on the run.
inline constexpr float course_trap_w = 110.0f;
inline constexpr float course_trap_h = 70.0f;
inline constexpr float course_stone_w = 400.0f;
inline constexpr float course_stone_h = 60.0f;
inline constexpr float course_hero_gravity_scale = 500.0f;

struct battle_modes_parts {
  adven_script* adven = nullptr;
};

// Builds both under the battle screen ("battle_ui_set") and the world, and wires the hero's component to them.
battle_modes_parts build_battle_modes(game_state& gs, eng::scene& s, player_act& player, eng::scene_object* camera);

// Screenshots and tools: "auto" opens a battle and starts auto play from its offer once input opens;
// "auto_offer" opens the offer itself; "dungeon_run" enters the infinite dungeon, "adventure" and
// "adventure_course" the jump run, from the village's dungeon panel (with the keys it needs). False when the name is unknown or the village
// cannot start it now. "leave" opens a battle's leave question, "wait" shows the notice of a leave request
// that waits for the stage to change, "continue" the question after a lost fight, "battery_save" puts a battle
// in auto play into the battery-saving screen, and "bonus" shows the shop's supply-box pop-up.
bool battle_modes_open(game_state& gs, eng::scene& s, std::string_view name);

// A careful player on the adventure run: jumps as a trap comes near (within trap_lead of the hero's front) or as a
// stone stands in the way. For screenshots and the tests that run the course.
namespace adven_pilot {
inline constexpr float hero_half_width = 44.0f;
inline constexpr float trap_lead = 90.0f;
inline constexpr float stone_lead = 60.0f;
}  // namespace adven_pilot
void add_adven_pilot(game_state& gs, eng::scene& s);

}  // namespace qm
