// The first scene, "kelvo_load": the title over a backdrop, and a full-screen tap target.
#include "game/scenes/title_scene.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/title_script.hpp"
#include "game/scenes/scenes.hpp"

namespace qm {

// Siblings on the canvas draw in the order they are made, so the calls run from back to front:
// backdrop, scenery, plaque, texts, and last the tap button. A new picture made after the plaque
// would cover it.
void build_title_scene(eng::scene& s) {
  auto& cam = s.create_object("Main Camera");
  cam.set_local_position(0, 0, -10);
  cam.add_component<eng::camera>(900.0f);

  auto& canvas = s.create_object("canvas");
  canvas.add_component<eng::ui_canvas>();

  auto& bg = s.create_object("title_bg", &canvas);
  bg.add_component<eng::ui_rect>(1080.0f, 1920.0f);
  bg.add_component<eng::ui_image>("title_bg").set_raycast_target(false);

  // A moonlit moor behind the title.
  auto scenery = [&](const char* name, const char* sprite, float x, float y, float w, float h) {
    auto& o = s.create_object(name, &canvas);
    o.set_local_position(x, y, 0);
    o.add_component<eng::ui_rect>(w, h);
    o.add_component<eng::ui_image>(sprite).set_raycast_target(false);
  };
  scenery("title_moon", "title_moon", 290, 700, 240, 240);
  // The moor is flat bands: upright rectangles are the cheapest thing to draw.
  scenery("title_moor_far", "title_moor_far", 0, -650, 1080, 220);
  // Spans y -960 to -700, so it ends on the canvas's lower edge and overlaps the far band (-760 to
  // -540) by 60 units, leaving no gap between them.
  scenery("title_moor_near", "title_moor_near", 0, -830, 1080, 260);
  // Centres of the pines. Each is 230 high, so its foot is 115 lower: -450 gives -565 and -510
  // gives -625, all on the far band.
  const float pines[][2] = {{-420, -450}, {-330, -480}, {300, -480}, {400, -510}, {470, -470}};
  for (const auto& p : pines) scenery("title_pine", "title_pine", p[0], p[1], 110, 230);

  // The title word on its plaque, fitted inside the plaque's gold trim.
  scenery("title_logo", "title_logo", 0, 380, 900, 300);
  auto& title = s.create_object("title_text", &canvas);
  title.set_local_position(0, 380, 0);
  // The plaque is 900 x 300, so this box leaves 90 units at each side and 88 above and below.
  title.add_component<eng::ui_rect>(720.0f, 124.0f);
  auto& title_text = title.add_component<eng::ui_text>();
  title_text.set_font_size(124);
  title_text.set_best_fit(true);
  title_text.set_best_fit_min_size(60);
  title_text.set_best_fit_max_size(124);
  title_text.set_alignment(eng::text_anchor::middle_center);
  title_text.set_color(eng::color::rgb(0xFFE9A8));
  title_text.set_effect(eng::text_effect::outline, eng::color::rgb(0x3A2410), {4.0f, -4.0f});

  auto& notice = s.create_object("trans_text", &canvas);
  notice.set_local_position(0, -60, 0);
  notice.add_component<eng::ui_rect>(980.0f, 220.0f);
  auto& trans_text = notice.add_component<eng::ui_text>();
  trans_text.set_font_size(44);
  trans_text.set_best_fit(true);
  trans_text.set_best_fit_min_size(28);
  trans_text.set_best_fit_max_size(44);
  trans_text.set_alignment(eng::text_anchor::middle_center);
  trans_text.set_color(eng::color::white());
  trans_text.set_effect(eng::text_effect::outline, eng::color::rgb(0x2A1C10), {2.0f, -2.0f});

  auto& tap = s.create_object("tap_text", &canvas);
  tap.set_local_position(0, -640, 0);
  tap.add_component<eng::ui_rect>(800.0f, 80.0f);
  // No best fit here: the mark is drawn at exactly the size that first_texts reports.
  auto& tap_text = tap.add_component<eng::ui_text>(kTitleTapMark);
  tap_text.set_font_size(kTitleTapMarkSize);
  tap_text.set_alignment(eng::text_anchor::middle_center);
  tap_text.set_color(eng::color::white());
  tap_text.set_effect(eng::text_effect::outline, eng::color::rgb(0x2A1C10), {2.0f, -2.0f});

  auto& holder = s.create_object("title");
  auto& script = holder.add_component<title_script>();
  // Both texts are created empty; the script reaches them only through these pointers.
  script.title_text = &title_text;
  script.trans_text = &trans_text;

  // A tap anywhere starts the game.
  auto& btn = s.create_object("title_btn", &canvas);
  btn.add_component<eng::ui_rect>(1080.0f, 1920.0f);
  // Captures the component itself, not the local name, so the handler stays valid after this
  // function returns, as long as the script lives.
  btn.add_component<eng::ui_button>().set_on_click([&script] { script.loadgame(); });
}

// Must agree with build_title_scene: a text that is to be visible on the title's first frame has
// to be listed here too, with its size.
std::vector<std::pair<std::string, int>> first_texts(std::string_view scene) {
  if (scene != kTitleScene) return {};
  return {{std::string(kTitleTapMark), kTitleTapMarkSize}};
}

}  // namespace qm
