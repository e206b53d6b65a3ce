// Pieces the artifact, dark merchant and shop panels share: texts with a readable least size, pictures
// that let the pointer through, a gem price, a scaled scrolling list, and a watcher that closes a panel's
// own pop-ups when the hub closes the panel.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/scenes/ui_builders.hpp"

namespace qm::reward_ui {

// The smallest text any of these panels shows, in canvas units.
inline constexpr int min_text = 28;
// Padding inside every frame, in canvas units.
inline constexpr float pad = 16;
// A pop-up's close cross sits this far in from the pop-up's edges: inside its frame.
inline constexpr float x_inset = ui_build::panel_frame + 8;

inline constexpr std::uint32_t red_ink = 0xB02418;
inline constexpr std::uint32_t white = 0xFFFFFF;

// A best-fit text that never shrinks below min_text canvas units (`scale`: the canvas units per local unit
// of its parent, for texts inside a scaled list).
inline eng::ui_text& text(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view t, float x,
                          float y, float w, float h, int size, std::uint32_t colour = ui_build::ink,
                          eng::text_anchor anchor = eng::text_anchor::middle_center, float scale = 1.0f) {
  const int least = int(std::ceil(float(min_text) / scale - 0.001f));
  return ui_build::panel_text(s, std::move(name), parent, t, x, y, w, h, size, colour, anchor,
                              ui_build::least_size{least < size ? least : size});
}

using ui_build::picture;

// A flash picture over another: transparent until its effect plays.
inline eng::ui_image& flash(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y, float size) {
  eng::ui_image& img = picture(s, std::move(name), parent, "", x, y, size, size);
  img.set_color(eng::color{1, 1, 1, 0});
  return img;
}

// A gem icon and a price beside it, the pair centred on (x, y); returns the price text.
inline eng::ui_text& gem_price(eng::scene& s, const std::string& name, eng::scene_object* parent, float x, float y,
                               float w, float icon, int size, std::uint32_t colour = ui_build::ink,
                               float scale = 1.0f) {
  const float gap = icon * 0.25f;
  const float text_w = w - icon - gap;
  picture(s, name + "_gem", parent, "icon_gem", x - w * 0.5f + icon * 0.5f, y, icon, icon);
  return text(s, name, parent, "0", x - w * 0.5f + icon + gap + text_w * 0.5f, y, text_w, icon * 1.1f, size, colour,
              eng::text_anchor::middle_left, scale);
}

// A list that scrolls inside a parchment frame: its content is laid out in the list's own units (`width`
// wide) and drawn `scale` times larger. `top` is the rows' parent, kept at the content's top edge.
struct scaled_list {
  eng::scene_object* frame = nullptr;
  eng::ui_scroll_area* scroll = nullptr;
  eng::scene_object* content = nullptr;
  eng::scene_object* top = nullptr;
  float view_h = 0;  // in list units
};
inline scaled_list list(eng::scene& s, const std::string& name, eng::scene_object* parent, float y, float frame_w,
                        float frame_h, float rim, float width, float scale, float row) {
  scaled_list l;
  l.frame = &ui_build::image(s, name + "_bg", parent, "ui_scroll_bg", 0, y, frame_w, frame_h).object();
  auto& scaled = s.create_object(name + "_scale", parent);
  scaled.set_local_position(0, y, 0);
  scaled.set_local_scale(scale, scale);
  auto& view = s.create_object(name + "_scroll", &scaled);
  l.view_h = (frame_h - 2 * rim) / scale;
  auto& scroll = view.add_component<eng::ui_scroll_area>(width, l.view_h);
  scroll.set_vertical(true);
  scroll.set_wheel_step(row);
  auto& content = s.create_object(name + "_content", &view);
  scroll.set_content(&content);
  scroll.set_content_size(width, row);
  scroll.set_content_position({0.0f, (l.view_h - row) * 0.5f});
  auto& top = s.create_object(name + "_top", &content);
  top.set_local_position(0.0f, row * 0.5f, 0.0f);
  l.scroll = &scroll;
  l.content = &content;
  l.top = &top;
  return l;
}

// Closes a panel's own pop-ups when the panel itself is closed, so they do not come back open with it.
class sub_pop_reset : public eng::component {
 public:
  void update() override {
    const bool open = panel != nullptr && panel->active_in_hierarchy();
    if (was_open_ && !open) {
      for (eng::scene_object* p : pops) {
        if (p != nullptr) p->set_active(false);
      }
      if (on_close) on_close();
    }
    was_open_ = open;
  }
  eng::scene_object* panel = nullptr;
  std::vector<eng::scene_object*> pops;
  std::function<void()> on_close;

 private:
  bool was_open_ = false;
};

}  // namespace qm::reward_ui
