#include "engine/scene/runtime.hpp"

#include "engine/scene/input.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {

void runtime::frame(double raw_real_delta) {
  scenes_.apply_pending();
  last_ = timer_.begin_frame(raw_real_delta);
  scenes_.set_in_frame(true);
  for (auto& h : start_hooks_) h(last_);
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
  for (auto& h : hooks_) h(last_);
  input_state::current().end_frame();
  scenes_.set_in_frame(false);
  scenes_.apply_deferred();
}

void runtime::notify_pause(bool paused) {
  if (scene* s = scenes_.current()) s->notify_pause(paused);
}

void runtime::notify_focus(bool focused) {
  if (scene* s = scenes_.current()) s->notify_focus(focused);
}

void runtime::notify_quit() {
  if (scene* s = scenes_.current()) s->notify_quit();
}

}  // namespace eng
