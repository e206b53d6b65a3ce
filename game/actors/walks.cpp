// The walk runner: every story walk is one row of walk_table.cpp played by the same loop.
#include "game/actors/walks.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"


namespace qm {

namespace {


// A smaller z is nearer the viewer, so the offsets are tiny, just enough to order two figures
// without moving them visibly in depth.
constexpr float k_front = -0.01f;  // smaller depth is in front
constexpr float k_behind = 0.01f;
constexpr float k_beside_aron = 0.001f;
constexpr float k_beside_aron_step = 0.01f;
constexpr float k_far_z = -7.0f;
constexpr float k_near_far_z = -6.999f;
constexpr float k_king_home_x = 30.0f;

}  // namespace

// Returns false only for a name with no row. A figure missing from the scene still counts as
// handled, so the caller gets true although nothing moves.
bool npc_script::walk(std::string_view name) {
  const walks::walk_row* row = walks::find(name);
  if (row == nullptr) {
    eng::log::warn("walk " + std::string(name) + ": no such walk");
    return false;
  }
  const actor a = row->who;
  if (object_of(a) == nullptr) {
    eng::log::debug("walk " + std::string(name) + ": its figure is not in the scene");
    return true;
  }
  eng::log::debug("npc " + std::string(name) + ": the walk starts");
  if (!row->skin.empty()) dress(a, row->skin);
  if (row->activate) show(a, true);
  // Each figure has its own token slot, so a new walk replaces that figure's running one and
  // leaves the others alone.
  start_coroutine(walk_corou(row), &walk_token_[std::size_t(a)]);
  return true;
}

// The row is held by pointer across the waits, so it must outlive the walk.
eng::sequence npc_script::walk_corou(const walks::walk_row* row) {
  using walks::depth;
  const walks::walk_row& w = *row;
  const actor a = w.who;
  // Worked out afresh at each call, so a figure tied to the hero or to friend_4 follows their
  // depth as they move. Without friend_4 in the scene the hero's depth is the base instead.
  const auto z_for = [&](depth d) {
    switch (d) {
      case depth::front:
        return hero_z() + k_front;
      case depth::behind:
        return hero_z() + k_behind;
      case depth::battle:
        return npc_show_battle_z_pos;
      case depth::minus_7:
        return k_far_z;
      case depth::minus_6999:
        return k_near_far_z;
      case depth::aron_001:
      case depth::aron_01: {
        const eng::scene_object* aron = object_of(actor::friend_4);
        const float base = aron != nullptr ? aron->world_position().z : hero_z();
        return base + (d == depth::aron_001 ? k_beside_aron : k_beside_aron_step);
      }
      case depth::own:
        break;
    }
    const eng::scene_object* o = object_of(a);
    return o != nullptr ? o->world_position().z : 0.0f;
  };

  // The set-up, inside the starter's call. The start is a world x, whatever the figure's parent.
  if (w.placed) place(a, hero_x() + w.start, z_for(w.place_z));
  if (w.facing != walks::turn::none) face(a, w.facing == walks::turn::left);
  // An empty pick leaves the current animation running.
  if (const std::string_view run = w.walk.at(gs.game.stage_num); !run.empty()) play(a, run, true);

  // The step is fixed here for the whole walk, its sign giving the direction, while the stop line
  // and the depth are read again at every step.
  const float step = move_speed * w.speed * (w.right ? 1.0f : -1.0f);
  // The test comes before the first step, so a figure already past its line goes straight to its
  // end actions.
  for (int steps = 0; !walk_stops(w); ++steps) {
    if (steps == walks::k_walk_step_limit) {
      eng::log::info("walk " + std::string(w.name) + ": its line not crossed in " +
                     std::to_string(walks::k_walk_step_limit) + " steps, ends where it stands");
      break;
    }
    co_await wait_ani_time;
    place(a, x_of(a) + step, z_for(w.step_z));
    if (w.alpha_step != 0.0f) set_alpha(a, lower_alpha(alpha_of(a), w.alpha_step));
  }
  walk_end(w);
}

// With the hero at 100 and a stop of 500 the line is 600: walking right, x 600 goes on and 601 has
// crossed. A nonzero alpha_below keeps the figure walking past the line until it has also faded
// below that value.
bool npc_script::walk_stops(const walks::walk_row& w) const {
  const float x = x_of(w.who);
  const float line = hero_x() + w.stop;
  const bool crossed = w.right ? x > line : x < line;
  return crossed && (w.alpha_below == 0.0f || alpha_of(w.who) < w.alpha_below);
}

// The end actions run in the order of the row's array, so a later one can override an earlier one.
// The idle animation is picked by the stage at the end of the walk, not at its start.
void npc_script::walk_end(const walks::walk_row& w) {
  const actor a = w.who;
  const std::string_view idle = w.idle.at(gs.game.stage_num);
  for (walks::end_op op : w.end) {
    switch (op) {
      case walks::end_op::none:
        break;
      case walks::end_op::idle:
        play(a, idle, true);
        break;
      case walks::end_op::idle_queued:
        // Queuing lets the running animation give way to the idle instead of being cut off, as
        // play would do.
        if (eng::skeleton_animation* s = ani_of(a)) s->add_animation(0, idle, true, 0.0f);
        break;
      case walks::end_op::idle_unless_stage:
        if (gs.game.stage_num != w.hold_stage) play(a, idle, true);
        break;
      case walks::end_op::face_left:
        face(a, true);
        break;
      case walks::end_op::face_right:
        face(a, false);
        break;
      case walks::end_op::hide_depth:
        place(a, x_of(a), npc_hide_z_pos);
        break;
      case walks::end_op::deactivate:
        show(a, false);
        break;
      case walks::end_op::alpha_zero:
        set_alpha(a, 0.0f);
        break;
      case walks::end_op::home_local:
        if (eng::scene_object* o = object_of(a)) o->set_local_position(k_king_home_x, 0.0f, 0.0f);
        break;
      case walks::end_op::log_name:
        eng::log::debug(roster_of(a).object);
        break;
    }
  }
}

}  // namespace qm
