// Canvas-space geometry, the draw list for the renderer and pointer hit testing.
// Both walk the same order (see canvas.hpp): the topmost hit is the last one drawn.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

namespace eng {
class ui_canvas;
class ui_graphic;
}  // namespace eng

namespace eng::ui {

// The nearest canvas at or above the object (nullptr when there is none).
ui_canvas* canvas_of(const scene_object& o);

// A rect of the given size centred on the object, in the space of its nearest canvas (world space
// when under none); the size is scaled by the local scales between the object and the canvas.
rect canvas_rect(const scene_object& o, vec2 size);

// The object's hit rect in canvas space: its ui_rect, or a scroll area's viewport. False when it has
// neither or the rect is empty.
bool element_rect(const scene_object& o, rect& out);

struct draw_item {
  const ui_graphic* graphic = nullptr;
  const scene_object* object = nullptr;
  const ui_canvas* canvas = nullptr;
  rect area{};         // canvas space
  bool clipped = false;
  rect clip{};         // canvas space, when clipped: the enclosing viewports' intersection (w or h 0: nothing shows)
};

// Every drawable graphic of the scene in draw order (back to front): enabled graphics of objects
// active in the hierarchy under enabled canvases. Refills `out`, reusing its storage.
void build_draw_list(const scene& s, std::vector<draw_item>& out);

// The topmost raycast target under a canvas point: an object active in the hierarchy, inside every
// enclosing viewport, whose rect contains the point and which has an enabled raycast graphic, an
// enabled button or an enabled scroll area. nullptr when nothing is hit.
scene_object* hit_test(const scene& s, vec2 canvas_point);

}  // namespace eng::ui
