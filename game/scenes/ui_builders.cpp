/*
 * Assembles UI objects in layers: a positioned rect is the base, images and texts add a component
 * to it, and buttons, lists and panels combine those. Objects are created in the scene under the
 * given parent, and the callers get references or plain pointers to wire up or change further.
 * Nothing is kept between calls. The order of creation matters, since later siblings draw over
 * earlier ones, and a panel comes back inactive so that its owner can fill it before showing it.
 */
#include "game/scenes/ui_builders.hpp"

#include <algorithm>
#include <utility>

#include "game/content/content.hpp"
#include "game/content/small_components.hpp"

namespace qm::ui_build {

// The position is local to the parent, so a child of a panel's body is measured from the body's
// centre.
eng::scene_object& ui_obj(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y, float w,
                          float h) {
  auto& o = s.create_object(std::move(name), parent);
  o.set_local_position(x, y, 0);
  o.add_component<eng::ui_rect>(w, h);
  return o;
}

eng::ui_image& image(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                     float y, float w, float h, bool raycast) {
  auto& o = ui_obj(s, std::move(name), parent, x, y, w, h);
  auto& img = o.add_component<eng::ui_image>(sprite);
  img.set_raycast_target(raycast);
  return img;
}

eng::ui_image& picture(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                       float y, float w, float h) {
  eng::ui_image& img = image(s, std::move(name), parent, sprite, x, y, w, h, false);
  img.set_preserve_aspect(true);
  return img;
}

eng::ui_text& label(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view text, float x,
                    float y, float w, float h, int size, std::uint32_t colour,
                    eng::text_anchor anchor) {
  auto& o = ui_obj(s, std::move(name), parent, x, y, w, h);
  auto& t = o.add_component<eng::ui_text>(text);
  t.set_font_size(size);
  t.set_best_fit(true);
  // For example, size 60 may shrink to 30, and size 44 stops at 28 instead of 22. The outer min
  // keeps the lower bound from passing the upper one: size 20 gives 20.
  t.set_best_fit_min_size(std::min(size, std::max(least_text, size / 2)));
  t.set_best_fit_max_size(size);
  t.set_alignment(anchor);
  t.set_color(eng::color::rgb(colour));
  return t;
}

eng::ui_text& panel_text(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view text, float x,
                         float y, float w, float h, int size, std::uint32_t colour, eng::text_anchor anchor,
                         least_size least) {
  eng::ui_text& t = label(s, std::move(name), parent, text, x, y, w, h, size, colour, anchor);
  // Replaces the bound that label has just set. Nothing caps it at the size, so a call with a size
  // under 28 has to pass its own least.
  t.set_best_fit_min_size(least.value);
  return t;
}

// Call it after label, whose colour it replaces.
void outline_for_world(eng::ui_text& t) {
  t.set_color(eng::color::rgb(world_ink));
  t.set_effect(eng::text_effect::outline, eng::color::rgb(outline_ink), {2.0f, -2.0f});  // reads on a white cloud too
}

built_button button(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                    float y, float w, float h, std::function<void()> on_click, std::string caption_name,
                    std::string_view caption, std::uint32_t caption_colour) {
  built_button b;
  auto& o = ui_obj(s, std::move(name), parent, x, y, w, h);
  b.obj = &o;
  b.img = &o.add_component<eng::ui_image>(sprite);
  auto& feedback = o.add_component<btn_script>();
  b.button = &o.add_component<eng::ui_button>();
  // An empty handler is left unset: the stat-point spend buttons pass none, because they act on
  // press and release.
  if (on_click) b.button->set_on_click(std::move(on_click));
  // Whoever sets other press and release handlers later has to call the feedback component there
  // too, as the spend buttons do.
  b.button->set_on_press([&feedback] { feedback.mouse_down(); });
  b.button->set_on_release([&feedback] { feedback.mouse_up(); });
  if (!caption_name.empty()) {
    // On the face, above the thicker lower edge, with the padding inside the outline.
    const float cw = w - 2 * (button_edge + frame_pad);
    // A low button keeps its caption's box at 0.6 of its height, a line of its text: the letters' ink, smaller
    // than the em, still stays clear of the outline.
    const float ch = std::max(h - 2 * (button_edge + frame_pad) - button_edge, h * 0.6f);
    // A 120 high button gets a box of 76 and text of 43 (0.36 of the height, cut to a whole
    // number). At a height of 72 that share is only 25, so the size rises to 28.
    const int size = std::max(least_text, std::min(int(h * 0.36f), int(ch)));
    // Raised by 2 units because the lower edge is 4 units deeper than the upper one. Without a
    // caption name this pointer stays null.
    b.caption = &label(s, std::move(caption_name), &o, caption, 0, button_edge * 0.5f, cw, ch, size, caption_colour);
  }
  return b;
}

built_list scrolled_list(eng::scene& s, eng::scene_object* parent, std::string_view prefix, std::string_view kind,
                         float y, float frame_w, float frame_h, float scale, float view_w, float view_h, float step,
                         float first_h) {
  const std::string p(prefix);
  const std::string k = p + "_" + std::string(kind);
  // Stays outside the scaled object, so the paper's size is in canvas units.
  image(s, k + "_bg", parent, "ui_scroll_bg", 0, y, frame_w, frame_h);
  // Everything below is in list units.
  auto& scaled = s.create_object(k + "_scale", parent);
  scaled.set_local_position(0, y, 0);
  scaled.set_local_scale(scale, scale);
  auto& view = s.create_object(p + "_scroll", &scaled);
  auto& scroll = view.add_component<eng::ui_scroll_area>(view_w, view_h);
  scroll.set_vertical(true);
  scroll.set_wheel_step(step);
  auto& content = s.create_object(k + "_content", &view);
  scroll.set_content(&content);
  auto& top = s.create_object(k + "_top", &content);
  scroll.set_content_size(view_w, first_h);
  // Puts the band's upper edge on the view's: with a view of 800 and a band of 200 the centre is
  // at 300, and 300 + 100 = 400, half the view. A band taller than the view gets a negative centre
  // and still starts at its top.
  scroll.set_content_position({0.0f, (view_h - first_h) * 0.5f});
  // Half the band above the content's centre, so rows hang downwards from here with negative y.
  top.set_local_position(0.0f, first_h * 0.5f, 0.0f);
  return {&scroll, &top};
}

built_panel panel(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y, float w, float h,
                  std::string title_name, std::string_view title, bool dim,
                  std::string_view sprite) {
  built_panel p;
  // The root spans the whole canvas at its middle; x and y move only the body. The name is copied,
  // not moved, because the two children below still need it.
  auto& root = ui_obj(s, name, parent, 0, 0, 1080, 1920);
  p.root = &root;
  auto& blocker = image(s, name + "_block", &root, "ui_popup_backdrop", 0, 0, 1080, 1920, true);
  // Only the alpha drops to zero; the layer stays active and a raycast target, so it still takes
  // the clicks.
  if (!dim) blocker.set_color(eng::color::rgb(0x000000, 0.0f));
  auto& body_img = image(s, name + "_panel", &root, sprite, x, y, w, h, true);
  p.body = &body_img.object();
  if (!title_name.empty()) {
    // The title's centre is 80 units under the body's upper edge: at y 620 in a panel 1400 high.
    // Its colour follows the sprite's name, so another dark sprite would need adding to this test.
    p.title = &label(s, std::move(title_name), p.body, title, 0, h * 0.5f - 80, w - 200, 90, 60,
                     sprite == "ui_panel_dark" ? gold_ink : ink);
  }
  root.set_active(false);
  return p;
}

eng::scene_object& marker(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite,
                          float x, float y, float size) {
  auto& img = image(s, std::move(name), parent, sprite, x, y, size, size);
  // Callers whose marker shows from the start, such as the locks on the building buttons, turn it
  // on themselves. The image is no raycast target, so a marker on a button leaves the tap to it.
  img.object().set_active(false);
  return img.object();
}

// Only attaches the list; the picture shown at first is the one the image was built with.
sprite_script& looks(eng::scene_object& o, std::string_view list) {
  return o.add_component<sprite_script>(content::sprite_list(list));
}

}  // namespace qm::ui_build
