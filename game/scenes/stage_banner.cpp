#include "game/scenes/stage_banner.hpp"

#include <string>

#include "engine/ui/ui.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {

// Canvas units of the 1080 x 1920 reference. The banner stands over the world between the fever gauge and
// the fighters' heads.
namespace banner {
constexpr float y = 320.0f;
// The ribbon and its number line; the text sits on the ribbon's band, a little above the picture's centre.
constexpr float ribbon_w = 900.0f;
constexpr float ribbon_h = 220.0f;
constexpr float number_y = 18.0f;
constexpr float number_w = 620.0f;
constexpr float number_h = 96.0f;
constexpr int number_size = 72;
// The title plate under the ribbon.
constexpr float title_y = -150.0f;
constexpr float title_w = 860.0f;
constexpr float title_h = 96.0f;
// Inside the plate's gold frame, clear of the stars at its ends.
constexpr float title_text_w = 700.0f;
constexpr float title_text_h = 72.0f;
constexpr int title_size = 48;
constexpr int text_min = 28;
// The objects move along x at twice the canvas's scale: at rest (x 800) a picture as wide as the ribbon
// lies wholly off the screen, and in view (x 0) it stands in the middle.
constexpr float track_scale = 2.0f;
}  // namespace banner

// Text over the world: white, outlined dark.
constexpr std::uint32_t world_ink = 0xFFFFFF;
constexpr std::uint32_t world_outline = 0x2A1C10;

eng::scene_object& object(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y) {
  auto& o = s.create_object(std::move(name), parent);
  o.set_local_position(x, y, 0);
  return o;
}

// What a moving object carries: its own units back at the canvas's scale.
eng::scene_object& view(eng::scene& s, std::string name, eng::scene_object& mover) {
  auto& v = object(s, std::move(name), &mover, 0, 0);
  v.set_local_scale(1.0f / banner::track_scale, 1.0f);
  return v;
}

eng::ui_image& picture(eng::scene& s, std::string name, eng::scene_object& parent, std::string_view sprite, float w,
                       float h) {
  auto& o = object(s, std::move(name), &parent, 0, 0);
  o.add_component<eng::ui_rect>(w, h);
  auto& img = o.add_component<eng::ui_image>(sprite);
  img.set_raycast_target(false);
  return img;
}

eng::ui_text& line(eng::scene& s, std::string name, eng::scene_object& parent, float y, float w, float h, int size) {
  auto& o = object(s, std::move(name), &parent, 0, y);
  o.add_component<eng::ui_rect>(w, h);
  auto& t = o.add_component<eng::ui_text>();
  t.set_font_size(size);
  t.set_best_fit(true);
  t.set_best_fit_min_size(banner::text_min);
  t.set_best_fit_max_size(size);
  t.set_alignment(eng::text_anchor::middle_center);
  t.set_color(eng::color::rgb(world_ink));
  t.set_effect(eng::text_effect::outline, eng::color::rgb(world_outline), {3.0f, -3.0f});
  return t;
}

}  // namespace

void build_stage_banner(eng::scene& s, eng::scene_object& battle_root, text_script& text) {
  auto& track = object(s, "stage_banner_set", &battle_root, 0, banner::y);
  track.set_local_scale(banner::track_scale, 1.0f);

  auto& number = object(s, "stage_num_obj", &track, 800, 0);
  auto& number_view = view(s, "stage_num_view", number);
  picture(s, "stage_num_ribbon", number_view, "ui_stage_banner", banner::ribbon_w, banner::ribbon_h);
  text.stage_num = &line(s, "stage_banner_num", number_view, banner::number_y, banner::number_w, banner::number_h,
                         banner::number_size);
  text.stage_num_obj = &number;

  auto& title = object(s, "stage_name_obj", &track, 800, banner::title_y);
  auto& title_view = view(s, "stage_name_view", title);
  auto& plate = picture(s, "stage_name_plate", title_view, "ui_stage_title", banner::title_w, banner::title_h);
  plate.object().set_active(false);  // until a title is written
  text.stage_name = &line(s, "stage_banner_name", title_view, 0, banner::title_text_w, banner::title_text_h,
                          banner::title_size);
  text.stage_name_obj = &title;
  text.stage_name_plate = &plate.object();
}

}  // namespace qm
