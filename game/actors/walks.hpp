// The story walks as data: one row per walk, run by one walk runner of the actor component (walks.cpp).
//
// A walk sets its figure up at once, inside the call that starts it (shows it, places it by the hero, turns
// it, starts its walking animation), then every wait_ani_time moves it one step sideways until it has
// crossed its stop line, a fixed distance from the hero's x read afresh at every test (strictly: a figure on
// the line takes one more step). Its end actions then leave it standing, turned, parked or hidden.
//
// Walks are pictures only: none of them changes who is in the party (the director's scene end does that).
// A figure has one walk at a time (a new one supersedes the one running), and a walk that has not crossed
// its line after k_walk_step_limit steps gives up and runs its end actions where the figure stands.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/actors/npc_script.hpp"

namespace qm::walks {

// Steps before a walk gives up: 300 waits of 0.033 s, ten seconds of game time, more than twice the
// longest walk a scene makes (an exit from in front of the hero to far behind him).
inline constexpr int k_walk_step_limit = 300;

// A depth: kept, the hero's - 0.01 (just in front of him), + 0.01 (just behind), the story figures' battle
// depth, the fixed -7 and -6.999, or companion 4's + 0.001 or + 0.01 (the wolf beside Aron).
enum class depth : std::uint8_t { own, front, behind, battle, minus_7, minus_6999, aron_001, aron_01 };

enum class turn : std::uint8_t { none, left, right };

enum class end_op : std::uint8_t {
  none,
  idle,               // the idle animation, looping
  idle_queued,        // the idle animation queued behind the running one
  idle_unless_stage,  // the idle animation, except at the row's hold stage (the animation is left as it is)
  face_left,
  face_right,
  hide_depth,  // parked at the hidden depth, x and y kept
  deactivate,
  alpha_zero,
  home_local,  // back to its local spot (30, 0, 0)
  log_name,    // its object's name in the debug log
};

// An animation name, or another from a stage on (Elisha unmasked); empty: none set.
struct anim_pick {
  std::string_view name;
  std::string_view from_name{};
  int from_stage = 0;
  std::string_view at(int stage) const { return from_stage != 0 && stage >= from_stage ? from_name : name; }
};

struct walk_row {
  std::string_view name;  // the operation the story data calls
  actor who;
  bool activate;   // shown first
  bool placed;     // put at the hero's x + start (world x, its own y)
  float start;
  depth place_z;   // its depth when placed
  turn facing;     // turned during the set-up
  anim_pick walk;  // its walking animation
  bool right;      // the way each step goes
  float speed;     // a step, in move_speed
  depth step_z;    // its depth at every step
  float stop;      // the stop line, from the hero's x
  std::array<end_op, 4> end;
  anim_pick idle{};
  std::string_view skin{};   // dressed (and posed afresh) before the walk
  float alpha_below = 0.0f;  // also stops only once its alpha is below this (0: no such test)
  float alpha_step = 0.0f;   // lowered by this at every step
  int hold_stage = 0;        // for idle_unless_stage
};

std::span<const walk_row> all();
const walk_row* find(std::string_view name);

}  // namespace qm::walks
