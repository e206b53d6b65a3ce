/*
 * Moves the content object under a viewport by writing its local position; no copy of that
 * position is kept in step here. The wheel, drags and clamp_content() each work out the range
 * afresh from the two sizes and limit only the enabled axes, so a size change alone moves nothing
 * until one of them runs. Without a content object nothing moves.
 */
#include "engine/ui/scroll_area.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.hpp"

namespace eng {

vec2 ui_scroll_area::content_position() const {
  if (content_ == nullptr) return {};
  return content_->local_position().xy();
}

void ui_scroll_area::set_content_position(vec2 p) {
  if (content_ == nullptr) return;
  const vec3 cur = content_->local_position();
  content_->set_local_position(p.x, p.y, cur.z);
}

// With a viewport 600 high and content 1000 high, y runs from -200 (tops aligned) to 200 (bottoms
// aligned); content only 400 high gives 100 for both ends.
vec2 ui_scroll_area::min_position() const {
  const float left = (content_size_.x - viewport_.x) * 0.5f;
  const float top = (viewport_.y - content_size_.y) * 0.5f;
  return {left - std::max(0.0f, content_size_.x - viewport_.x), top};
}

vec2 ui_scroll_area::max_position() const {
  const float left = (content_size_.x - viewport_.x) * 0.5f;
  const float top = (viewport_.y - content_size_.y) * 0.5f;
  return {left, top + std::max(0.0f, content_size_.y - viewport_.y)};
}

void ui_scroll_area::clamp_content() {
  if (content_ == nullptr) return;
  const vec2 lo = min_position();
  const vec2 hi = max_position();
  vec2 p = content_position();
  if (horizontal_) p.x = clamp_axis(p.x, lo.x, hi.x);
  if (vertical_) p.y = clamp_axis(p.y, lo.y, hi.y);
  set_content_position(p);
}

void ui_scroll_area::scroll_by_wheel(float notches) {
  if (content_ == nullptr || !std::isfinite(notches)) return;
  const vec2 lo = min_position();
  const vec2 hi = max_position();
  vec2 p = content_position();
  const float move = -notches * wheel_step_;
  if (vertical_) {
    p.y = clamp_axis(p.y + move, lo.y, hi.y);
  } else if (horizontal_) {
    p.x = clamp_axis(p.x - move, lo.x, hi.x);
  } else {
    return;
  }
  set_content_position(p);
}

void ui_scroll_area::begin_drag(vec2 point) {
  dragging_ = true;
  drag_origin_ = point;
  // Drags are measured from this start, not step by step, so a pointer that overshoots the end
  // must come back the same distance before the content moves again.
  drag_content_origin_ = content_position();
}

void ui_scroll_area::drag_to(vec2 point) {
  if (!dragging_ || content_ == nullptr) return;
  const vec2 lo = min_position();
  const vec2 hi = max_position();
  vec2 p = content_position();
  if (horizontal_) p.x = clamp_axis(drag_content_origin_.x + (point.x - drag_origin_.x), lo.x, hi.x);
  if (vertical_) p.y = clamp_axis(drag_content_origin_.y + (point.y - drag_origin_.y), lo.y, hi.y);
  set_content_position(p);
}

rect ui_scroll_area::viewport_rect() const { return ui::canvas_rect(object(), viewport_); }

}  // namespace eng
