/*
 * Drives the frame and keeps two lists of hooks around it. frame() applies a waiting scene load,
 * takes the frame's times, then runs hooks, scene and sequences inside a dispatch scope, so a load
 * or unload asked for there waits for apply_deferred() at the end. Hooks removed during a walk are
 * only marked, and compact_hooks() erases them later.
 */
#include "engine/scene/runtime.hpp"

#include <algorithm>

#include "engine/scene/input.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {

void runtime::frame(double raw_real_delta) {
  scenes_.apply_pending();
  last_ = timer_.begin_frame(raw_real_delta);
  {
    const scene_manager::dispatch_scope in_frame(&scenes_);
    walk(start_hooks_);
    // Without a scene, the sequences, hooks and input clearing below still run.
    if (scene* s = scenes_.current()) {
      s->run_start();
      const float fixed_dt = time::fixed_delta_time();
      for (int i = 0; i < last_.fixed_steps; ++i) {
        time::set_in_fixed_step(true);
        s->run_fixed_update(fixed_dt);
        time::set_in_fixed_step(false);
      }
      s->run_update(static_cast<float>(last_.scaled_delta), static_cast<float>(last_.real_delta));
    }
    auto& sched = sequence_scheduler::current();
    sched.tick(time::frame_count(), last_.scaled_delta, last_.real_delta);
    sched.run_end_of_frame();
    walk(hooks_);
    input_state::current().end_frame();
  }
  timer_.end_frame();
  scenes_.apply_deferred();
}

runtime::hook_id runtime::add(hook_list& list, hook h) {
  const hook_id id = ++last_id_;
  list.push_back(std::make_unique<hook_entry>(hook_entry{id, std::move(h)}));
  return id;
}

void runtime::remove_hook(hook_id id) {
  for (hook_list* list : {&start_hooks_, &hooks_}) {
    for (auto& e : *list) {
      if (e->id != id || e->removed) continue;
      e->removed = true;
      removed_pending_ = true;
    }
  }
  compact_hooks();
}

void runtime::walk(hook_list& list) {
  ++walking_;
  // Hooks added during the walk sit past n.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    hook_entry* e = list[i].get();
    if (!e->removed && e->fn) e->fn(last_);
  }
  --walking_;
  compact_hooks();
}

void runtime::compact_hooks() {
  // Erasing during a walk would shift the indices walk() relies on and could destroy the function
  // that is running. The counter covers nested walks, so only the outermost one compacts.
  if (walking_ > 0 || !removed_pending_) return;
  removed_pending_ = false;
  for (hook_list* l : {&start_hooks_, &hooks_}) std::erase_if(*l, [](const auto& e) { return e->removed; });
}

void runtime::notify_pause(bool paused) {
  const scene_manager::dispatch_scope notifying(&scenes_);
  if (scene* s = scenes_.current()) s->notify_pause(paused);
}

void runtime::notify_focus(bool focused) {
  const scene_manager::dispatch_scope notifying(&scenes_);
  if (scene* s = scenes_.current()) s->notify_focus(focused);
}

void runtime::notify_quit() {
  const scene_manager::dispatch_scope notifying(&scenes_);
  if (scene* s = scenes_.current()) s->notify_quit();
}

}  // namespace eng
