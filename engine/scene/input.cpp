/*
 * Turns key events into held flags and one-frame edges that last until end_frame() clears them.
 */
#include "engine/scene/input.hpp"

namespace eng {

input_state& input_state::current() {
  static input_state s;
  return s;
}

void input_state::key_down(key k) {
  // key::count has no slot in the arrays.
  if (k == key::count) return;
  any_pressed_ = true;
  if (captured_) return;
  // A key repeat finds held_ already set and makes no second press.
  if (!held_[idx(k)]) pressed_[idx(k)] = true;
  held_[idx(k)] = true;
}

void input_state::key_up(key k) {
  if (k == key::count) return;
  if (held_[idx(k)]) released_[idx(k)] = true;
  held_[idx(k)] = false;
}

void input_state::other_key_down() { any_pressed_ = true; }

void input_state::end_frame() {
  pressed_.fill(false);
  released_.fill(false);
  any_pressed_ = false;
}

void input_state::reset() {
  held_.fill(false);
  captured_ = false;
  end_frame();
}

}  // namespace eng
