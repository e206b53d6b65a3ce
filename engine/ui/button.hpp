// UI button: click handler (plain or with a bound int), interactable flag, press and release events.
//
// The pointer reaches a button through ui_input: a press over it (or over a raycast target inside it)
// presses it, a release over the same button clicks it. A non-interactable button still catches the
// pointer but fires nothing. The hit area is the object's ui_rect and any raycast target below it.
#pragma once

#include <functional>

#include "engine/scene/scene.hpp"
#include "engine/ui/kinds.hpp"

namespace eng {

class ui_button : public component {
 public:
  static constexpr std::uint32_t class_kind_bits = ui_kinds::button;
  // Replaces the plain click handler.
  void set_on_click(std::function<void()> fn) { on_click_ = std::move(fn); }
  // Replaces the int click handler and its bound argument (scene data binds one per button).
  void set_on_click_int(std::function<void(int)> fn, int arg) {
    on_click_int_ = std::move(fn);
    click_arg_ = arg;
  }
  int click_arg() const { return click_arg_; }
  // Press feedback and press-and-hold.
  void set_on_press(std::function<void()> fn) { on_press_ = std::move(fn); }
  void set_on_release(std::function<void()> fn) { on_release_ = std::move(fn); }

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }

  // True when the component is enabled, its object active in the hierarchy, and it is interactable.
  bool usable() const;

  // Runs the click handlers (plain first, then the int one) if usable; returns whether it did.
  // This is the code path (and the tests' direct path); pointer clicks go through ui_input.
  bool click();

  // Pointer edges, called by ui_input. press() fires on_press if usable; release() fires on_release
  // if the button was pressed (even if it has become unusable since, so a hold always ends).
  void press();
  void release();
  bool is_pressed() const { return pressed_; }

 private:
  std::function<void()> on_click_;
  std::function<void(int)> on_click_int_;
  int click_arg_ = 0;
  std::function<void()> on_press_;
  std::function<void()> on_release_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace eng
