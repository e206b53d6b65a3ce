// Pointer routing into the UI, fed by the platform (mouse, touch) and by the test harness.
//
// Points are in canvas units (ui_canvas::window_to_canvas converts window pixels). A press goes to the
// topmost raycast target under it (layout.hpp); the first enabled ui_button at or above that object
// is pressed, and a release over the same button clicks it if it is still usable. A non-interactable
// button swallows the press and fires nothing; an inactive ancestor takes the whole subtree out of
// hit testing. Pressing inside a scroll area and moving past the drag threshold turns the press into a
// drag of that area (the pressed button is released without a click).
//
// Handlers run as game code between frames (a dispatch_scope): a scene load they ask for waits for the end
// of the frame that follows. When the host loads a scene between two events, the router notices and forgets
// the old scene's objects instead of touching them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace eng {

class ui_button;
class ui_scroll_area;

class ui_input {
 public:
  // Routes into whatever scene is current.
  explicit ui_input(scene_manager& scenes) : scenes_(&scenes) {}
  // Routes into one fixed scene.
  explicit ui_input(scene& s) : fixed_(&s) {}

  void pointer_down(vec2 canvas_point);
  void pointer_move(vec2 canvas_point);
  void pointer_up(vec2 canvas_point);
  // Wheel notches (positive = up) at the last pointer position, or at a given point.
  void wheel(float notches);
  void wheel_at(vec2 canvas_point, float notches);
  // Ends a press in progress without a click (focus lost, pointer left the window).
  void cancel();

  // Clicks the object's button (the first enabled ui_button at or above it) the way a real press and
  // release at the button's centre would: only if that point reaches the button and it is usable.
  // Returns false with a log line otherwise.
  bool click_object(scene_object& o);
  // The same for the objects of the current scene with that name: clicks the first one reachable.
  bool click_name(std::string_view name);
  // Whether click_object would click it; `why` (optional) gets the reason when not.
  bool reachable(const scene_object& o, std::string* why = nullptr);

  bool pointer_held() const { return down_; }
  ui_button* pressed_button() const { return pressed_; }
  vec2 pointer_position() const { return last_; }
  float drag_threshold() const { return drag_threshold_; }
  void set_drag_threshold(float units) { drag_threshold_ = units; }

  // The first enabled ui_button / ui_scroll_area at or above an object (nullptr for none).
  static ui_button* button_for(const scene_object* o);
  static ui_scroll_area* scroll_area_for(const scene_object* o);

 private:
  scene* target() const;
  // Forgets the state of a scene that has been replaced; true when it had to.
  bool forget_if_replaced();
  void reset_state();

  scene_manager* scenes_ = nullptr;
  scene* fixed_ = nullptr;
  scene* seen_scene_ = nullptr;
  std::uint64_t seen_loads_ = 0;

  bool down_ = false;
  bool dragging_ = false;
  vec2 down_at_{};
  vec2 last_{};
  ui_button* pressed_ = nullptr;
  ui_scroll_area* scroll_ = nullptr;
  float drag_threshold_ = 10.0f;
};

}  // namespace eng
