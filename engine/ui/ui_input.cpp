/*
 * Turns pointer events into button presses, clicks, drags and wheel scrolling, and also clicks
 * objects directly by reference or name. pointer_down() remembers the button and the scroll area
 * under the point, pointer_move() may hand the press over to the area, and pointer_up() or
 * cancel() ends it. The remembered pointers belong to one scene, so forget_if_replaced() runs on
 * entry and again after button calls, before anything from that scene is touched.
 */
#include "engine/ui/ui_input.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_area.hpp"

namespace eng {

scene* ui_input::target() const { return scenes_ ? scenes_->current() : fixed_; }

void ui_input::reset_state() {
  down_ = false;
  dragging_ = false;
  pressed_ = nullptr;
  scroll_ = nullptr;
}

// Compares the load count as well as the pointer, since a new scene may sit at the old one's
// address. The old pointers are dropped without being dereferenced. With a fixed scene it returns
// false at once.
bool ui_input::forget_if_replaced() {
  if (scenes_ == nullptr) return false;
  if (scenes_->current() == seen_scene_ && scenes_->load_count() == seen_loads_) return false;
  seen_scene_ = scenes_->current();
  seen_loads_ = scenes_->load_count();
  reset_state();
  return true;
}

// A disabled button is passed over in favour of one further up, but an enabled one ends the search
// even when it is not usable.
ui_button* ui_input::button_for(const scene_object* o) {
  for (; o != nullptr; o = o->parent()) {
    if (auto* b = o->get_component<ui_button>(); b != nullptr && b->enabled()) return b;
  }
  return nullptr;
}

ui_scroll_area* ui_input::scroll_area_for(const scene_object* o) {
  for (; o != nullptr; o = o->parent()) {
    if (auto* s = o->get_component<ui_scroll_area>(); s != nullptr && s->enabled()) return s;
  }
  return nullptr;
}

void ui_input::pointer_down(vec2 p) {
  const scene_manager::dispatch_scope handlers(scenes_);
  forget_if_replaced();
  if (down_) cancel();  // a press whose release never came
  scene* s = target();
  last_ = p;
  if (s == nullptr) return;
  down_ = true;
  down_at_ = p;
  const scene_object* hit = ui::hit_test(*s, p);
  // Kept even when the button below is not usable, so a drag can still start on top of such a
  // button.
  scroll_ = scroll_area_for(hit);
  ui_button* b = button_for(hit);
  if (b != nullptr && b->usable()) {
    pressed_ = b;
    b->press();
    forget_if_replaced();
  }
}

void ui_input::pointer_move(vec2 p) {
  const scene_manager::dispatch_scope handlers(scenes_);
  forget_if_replaced();
  last_ = p;
  if (!down_ || scroll_ == nullptr) return;
  if (!dragging_) {
    // The distance is taken from the press point and must exceed the threshold: at 10 units, a
    // move of exactly 10 is not yet a drag.
    if (distance(p, down_at_) <= drag_threshold_ || !scroll_->enabled()) return;
    dragging_ = true;
    // Begun at the press point and moved to p below, so the travel spent reaching the threshold is
    // passed on to the area.
    scroll_->begin_drag(down_at_);
    if (pressed_ != nullptr) {
      ui_button* b = pressed_;
      pressed_ = nullptr;
      b->release();
      // A reset has cleared scroll_, so going on to drag_to() would go through a null pointer.
      if (forget_if_replaced()) return;
    }
  }
  scroll_->drag_to(p);
}

void ui_input::pointer_up(vec2 p) {
  const scene_manager::dispatch_scope handlers(scenes_);
  forget_if_replaced();
  last_ = p;
  if (!down_) return;
  down_ = false;
  // dragging_ is set only while scroll_ is non-null and reset_state() clears both, so no null
  // check is needed here.
  if (dragging_) {
    scroll_->drag_to(p);
    scroll_->end_drag();
    dragging_ = false;
    scroll_ = nullptr;
    return;
  }
  scroll_ = nullptr;
  ui_button* b = pressed_;
  pressed_ = nullptr;
  if (b == nullptr) return;
  b->release();
  if (forget_if_replaced()) return;
  scene* s = target();
  if (s == nullptr) return;
  // Tested after release(), so it sees whatever that call changed. Buttons are compared, not hit
  // objects, so the press and release may land on different children of one button.
  if (button_for(ui::hit_test(*s, p)) == b && b->usable()) {
    b->click();
    forget_if_replaced();
  }
}

void ui_input::wheel(float notches) { wheel_at(last_, notches); }

void ui_input::wheel_at(vec2 p, float notches) {
  const scene_manager::dispatch_scope handlers(scenes_);
  forget_if_replaced();
  last_ = p;
  scene* s = target();
  if (s == nullptr) return;
  if (ui_scroll_area* sa = scroll_area_for(ui::hit_test(*s, p))) sa->scroll_by_wheel(notches);
}

void ui_input::cancel() {
  const scene_manager::dispatch_scope handlers(scenes_);
  forget_if_replaced();
  if (dragging_ && scroll_ != nullptr) scroll_->end_drag();
  // Copied before the reset clears it; release() then runs with the router already idle.
  ui_button* b = pressed_;
  reset_state();
  if (b != nullptr) {
    b->release();
    forget_if_replaced();
  }
}

bool ui_input::reachable(const scene_object& o, std::string* why) {
  forget_if_replaced();
  auto fail = [&](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  scene* s = target();
  if (s == nullptr) return fail("no scene");
  ui_button* b = button_for(&o);
  if (b == nullptr) return fail("'" + o.name() + "' has no button");
  const scene_object& bo = b->object();
  if (!bo.active_in_hierarchy()) return fail("button '" + bo.name() + "' is not active in the hierarchy");
  if (ui::canvas_of(bo) == nullptr) return fail("button '" + bo.name() + "' is not under a canvas");
  const rect centre = ui::canvas_rect(bo, {});
  // The button's own centre is probed, even when o is a child placed elsewhere on it.
  const scene_object* hit = ui::hit_test(*s, {centre.cx, centre.cy});
  if (hit == nullptr) return fail("nothing catches the pointer at the centre of '" + bo.name() + "'");
  if (button_for(hit) != b) return fail("button '" + bo.name() + "' is covered by '" + hit->name() + "'");
  if (!b->usable()) return fail("button '" + bo.name() + "' is not interactable");
  return true;
}

bool ui_input::click_object(scene_object& o) {
  const scene_manager::dispatch_scope handlers(scenes_);
  std::string why;
  if (!reachable(o, &why)) {
    log::debug("ui_input: cannot click '" + o.name() + "': " + why);
    return false;
  }
  // Not null, because reachable() has just found it. The calls below leave down_ and pressed_
  // alone.
  ui_button* b = button_for(&o);
  b->press();
  // Once the scene has been replaced, b belongs to the old one and must not be used again.
  if (forget_if_replaced()) return true;
  b->release();
  if (forget_if_replaced()) return true;
  const bool clicked = b->click();
  forget_if_replaced();
  return clicked;
}

bool ui_input::click_name(std::string_view name) {
  const scene_manager::dispatch_scope handlers(scenes_);
  forget_if_replaced();
  scene* s = target();
  if (s == nullptr) {
    log::debug("ui_input: cannot click '" + std::string(name) + "': no scene");
    return false;
  }
  const std::vector<scene_object*> all = s->find_all(name);
  if (all.empty()) {
    log::debug("ui_input: cannot click '" + std::string(name) + "': no such object");
    return false;
  }
  std::string why;
  for (scene_object* o : all) {
    // Each failure overwrites why, so if none is reachable the log gives the reason for the last
    // object.
    if (reachable(*o, &why)) return click_object(*o);
  }
  log::debug("ui_input: cannot click '" + std::string(name) + "': " + why);
  return false;
}

}  // namespace eng
