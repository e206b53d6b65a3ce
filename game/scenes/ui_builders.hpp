// Small builders of the village's canvas: a rect object, an image, a best-fit label, a button with press
// feedback and a caption, a pop-up panel, a hidden marker, a sprite list. The village and its panels build
// every UI object through these, so their look changes in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/ui.hpp"

namespace qm {
class sprite_script;
}

namespace qm::ui_build {

inline constexpr std::uint32_t ink = 0x3A2410;      // text on the light panels
inline constexpr std::uint32_t gold_ink = 0xFFE9A8;  // text on the dark bars
inline constexpr std::uint32_t world_ink = 0xFFFFFF;  // text over the world, outlined
inline constexpr std::uint32_t outline_ink = 0x2A1C10;

// The art direction's measures, in canvas units: the smallest text, the space between a text and its frame,
// the outline of a button (its lower edge is twice as deep), the frame of a panel.
inline constexpr int least_text = 28;
inline constexpr float frame_pad = 16;
inline constexpr float button_edge = 4;
inline constexpr float panel_frame = 30;

eng::scene_object& ui_obj(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y, float w,
                          float h);

eng::ui_image& image(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                     float y, float w, float h, bool raycast = false);

// An image that lets the pointer through and keeps its picture's shape.
eng::ui_image& picture(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                       float y, float w, float h);

// Best fit between half the size and the size, never below least_text (unless the size itself is).
eng::ui_text& label(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view text, float x,
                    float y, float w, float h, int size, std::uint32_t colour = ink,
                    eng::text_anchor anchor = eng::text_anchor::middle_center);

// The smallest size a best-fit text may shrink to. A type of its own, so that it is never taken for a size
// or a colour: a call that puts it in their place does not compile.
struct least_size {
  int value = least_text;
};

// A panel's best-fit text between `least` and `size` (the village's panels and their lists).
eng::ui_text& panel_text(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view text, float x,
                         float y, float w, float h, int size, std::uint32_t colour = ink,
                         eng::text_anchor anchor = eng::text_anchor::middle_center, least_size least = {});

struct built_button {
  eng::scene_object* obj = nullptr;
  eng::ui_button* button = nullptr;
  eng::ui_image* img = nullptr;
  eng::ui_text* caption = nullptr;
};

// A button with press feedback and an optional caption (the label object gets `caption_name`), kept `frame_pad`
// inside the button's outline.
built_button button(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                    float y, float w, float h, std::function<void()> on_click, std::string caption_name = {},
                    std::string_view caption = {}, std::uint32_t caption_colour = 0xFFFFFF);

// A pop-up: a root that is hidden at start, a full-screen layer that takes every click outside the panel
// (dimmed, or clear where the hero stands in front of the panel), the panel and its title.
struct built_panel {
  eng::scene_object* root = nullptr;
  eng::scene_object* body = nullptr;  // the panel; children are placed relative to its centre
  eng::ui_text* title = nullptr;
};
built_panel panel(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y, float w, float h,
                  std::string title_name, std::string_view title, bool dim = true,
                  std::string_view sprite = "ui_panel");

// White outlined text for over the world.
void outline_for_world(eng::ui_text& t);

// An image that starts hidden.
eng::scene_object& marker(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite,
                          float x, float y, float size);

// A scrolled list on a scroll's paper: the paper image at y, then (scaled by `scale`) a vertical scroll area of
// view_w x view_h wheel-stepping `step`, its content, and the content's top where rows hang. The content starts
// as one band of `first_h`, shown from its top; the list's owner sizes it as rows come. Objects are named
// "<prefix>_<kind>_bg", "<prefix>_<kind>_scale", "<prefix>_scroll", "<prefix>_<kind>_content" and
// "<prefix>_<kind>_top".
struct built_list {
  eng::ui_scroll_area* scroll = nullptr;
  eng::scene_object* top = nullptr;
};
built_list scrolled_list(eng::scene& s, eng::scene_object* parent, std::string_view prefix, std::string_view kind,
                         float y, float frame_w, float frame_h, float scale, float view_w, float view_h, float step,
                         float first_h);

// Attaches the content's sprite list of that name.
sprite_script& looks(eng::scene_object& o, std::string_view list);

}  // namespace qm::ui_build
