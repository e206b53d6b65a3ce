#include "engine/ui/button.hpp"

namespace eng {

bool ui_button::usable() const { return interactable_ && enabled() && object().active_in_hierarchy(); }

bool ui_button::click() {
  if (!usable()) return false;
  // Copies taken first: a handler may rebind the button, or load a scene that destroys it, so nothing
  // of *this is touched once a handler has run.
  auto plain = on_click_;
  auto with_arg = on_click_int_;
  const int arg = click_arg_;
  if (plain) plain();
  if (with_arg) with_arg(arg);
  return true;
}

void ui_button::press() {
  if (!usable() || pressed_) return;
  pressed_ = true;
  if (on_press_) {
    auto fn = on_press_;
    fn();
  }
}

void ui_button::release() {
  if (!pressed_) return;
  pressed_ = false;
  if (on_release_) {
    auto fn = on_release_;
    fn();
  }
}

}  // namespace eng
