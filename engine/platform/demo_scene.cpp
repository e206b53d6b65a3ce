/*
 * Supplies a built-in scene that puts sprites, skeleton figures, particles and UI on one screen.
 * register_demo_content fills the shared sprite catalog and rig library; build_demo_scene then
 * creates objects that refer to those entries by string name, so a name changed in one must be
 * changed in the other. register_demo_scene only hands the builder to a scene manager and does not
 * register the content, which is a separate call. The small helpers at the top give the sprites a
 * common look and the UI objects a common shape.
 */
#include "engine/platform/demo_scene.hpp"

#include <string>

#include "engine/platform/figure.hpp"
#include "engine/render/render.hpp"
#include "engine/scene/scene.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/ui/ui.hpp"

namespace eng::platform {

namespace {

// The demo's figures stand 300 world units tall.
constexpr float kFigureScale = 300.0f / figure_height;

// Gives each demo sprite the same dark outline, corner radius and label colour. The sizes here
// suit sprites measured in world units; a caller working in another scale changes the returned
// definition before adding it.
sprite_def shape(std::string name, shape_kind k, vec2 size, std::uint32_t fill, std::string label = "") {
  sprite_def d;
  d.name = std::move(name);
  d.shape = k;
  d.size = size;
  d.fill = color::rgb(fill);
  d.outline = color::rgb(0x20242C);
  d.outline_width = 6.0f;
  d.corner_radius = 24.0f;
  d.label = std::move(label);
  d.label_color = color::rgb(0x101010);
  return d;
}

// Creates a child with its rect already in place, so callers add only what is drawn or clicked.
// `at` is relative to the parent: the demo button at (-200, -65) in a panel at (0, -150) lies at
// (-200, -215) on the canvas.
scene_object& ui_object(scene& s, scene_object& parent, std::string name, vec2 at, vec2 size) {
  scene_object& o = s.create_object(std::move(name), &parent);
  o.set_local_position(at.x, at.y, 0.0f);
  o.add_component<ui_rect>(size.x, size.y);
  return o;
}

// Returns the text component and not its object, so a caller can go on to set effects or best fit.
ui_text& ui_label(scene& s, scene_object& parent, std::string name, vec2 at, vec2 size, std::string_view text,
                  int font_size, color c, text_anchor align = text_anchor::middle_center) {
  scene_object& o = ui_object(s, parent, std::move(name), at, size);
  ui_text& t = o.add_component<ui_text>(text);
  t.set_font_size(font_size);
  t.set_color(c);
  t.set_alignment(align);
  return t;
}

}  // namespace

// Writes to the process-wide catalog and library, not to a scene, so the entries are shared by
// whatever scene names them.
void register_demo_content() {
  sprite_catalog& cat = sprite_catalog::global();
  cat.add(shape("demo_ground", shape_kind::rect, {1400.0f, 420.0f}, 0x3E7A3A));
  cat.add(shape("demo_box", shape_kind::rounded_rect, {180.0f, 120.0f}, 0xE0B040, "Box"));
  cat.add(shape("demo_circle", shape_kind::circle, {130.0f, 130.0f}, 0x4A90D9, "O"));
  cat.add(shape("demo_ellipse", shape_kind::ellipse, {190.0f, 110.0f}, 0x9B59B6));
  cat.add(shape("demo_triangle", shape_kind::triangle, {140.0f, 130.0f}, 0xE67E22));
  cat.add(shape("demo_diamond", shape_kind::diamond, {130.0f, 160.0f}, 0x1ABC9C));
  cat.add(shape("demo_star", shape_kind::star, {170.0f, 170.0f}, 0xF1C40F));
  cat.add(shape("demo_arrow_left", shape_kind::arrow_left, {150.0f, 110.0f}, 0xECF0F1));
  cat.add(shape("demo_arrow_right", shape_kind::arrow_right, {150.0f, 110.0f}, 0xECF0F1));
  cat.add(shape("demo_arrow_up", shape_kind::arrow_up, {110.0f, 150.0f}, 0xECF0F1));
  cat.add(shape("demo_arrow_down", shape_kind::arrow_down, {110.0f, 150.0f}, 0xECF0F1));
  sprite_def bar = shape("demo_bar", shape_kind::bar, {420.0f, 50.0f}, 0xE74C3C);
  // Both the bar in the world and "hp_bar" in the UI panel draw this sprite, so a change here
  // shows in both.
  bar.fill_amount = 0.65f;
  cat.add(bar);
  sprite_def poly = shape("demo_poly", shape_kind::polygon, {180.0f, 160.0f}, 0x8E44AD);
  poly.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-0.5f, 0.5f}};  // a notched square
  cat.add(poly);
  // Held in a figure's hand, so sized in rig units (a figure is figure_height tall at scale 1).
  sprite_def sword = shape("demo_sword", shape_kind::rect, {0.09f, 0.8f}, 0xD0D6DE);
  // Replaces the helper's outline of 6, which would be far wider than the 0.09 blade.
  sword.outline_width = 0.02f;
  cat.add(sword);
  cat.add(shape("demo_panel", shape_kind::rounded_rect, {400.0f, 200.0f}, 0x2C3E50));
  cat.add(shape("demo_button", shape_kind::rounded_rect, {300.0f, 100.0f}, 0xD4A94A));

  // Figure looks (rig units): the hero's build and name plate, a skin of its own, a crawler and a flyer.
  sprite_def hero = shape("rig/demo_hero", shape_kind::rounded_rect, {0.9f, 1.6f}, 0xC0504D, "Hero");
  hero.label_size = 0.26f;
  cat.add(hero);
  // Copying the hero keeps its size, shape and label size, so the two looks differ only in name,
  // colour and label. The last part of the name matches the "blue" skin that the foe puts on.
  sprite_def blue = hero;
  blue.name = "rig/demo_hero/blue";
  blue.fill = color::rgb(0x3A7BD5);
  blue.label = "Rival";
  cat.add(blue);
  sprite_def slime = shape("rig/demo_slime", shape_kind::ellipse, {1.0f, 0.8f}, 0x5CC65C, "Slime");
  slime.label_size = 0.24f;
  cat.add(slime);
  sprite_def bat = shape("rig/demo_bat", shape_kind::circle, {0.8f, 0.8f}, 0x6A4C93, "Bat");
  bat.label_size = 0.22f;
  cat.add(bat);

  rig_def crawler;
  crawler.name = "demo_slime";
  crawler.animations = {{"idle", 1.0f}, {"walk", 0.8f}, {"attack", 0.6f}, {"damage", 0.4f}, {"die", 1.0f}};
  rig_library::shared().add(crawler);
  // The same definition goes in under a second name, so the bat has the slime's five animations.
  // Neither has "run", "jump" or "win", which only the hero's rig lists.
  crawler.name = "demo_bat";
  rig_library::shared().add(crawler);

  rig_def rig;
  rig.name = "demo_hero";
  rig.animations = {{"idle", 1.2f}, {"walk", 0.8f}, {"run", 0.5f}, {"attack", 0.6f},
                    {"damage", 0.4f}, {"die", 1.0f}, {"jump", 0.7f}, {"win", 1.0f}};
  rig.skins = {"red", "blue", "green"};
  // Puts the sword sprite in the "weapon" slot of the rig itself, so hero and foe, which share
  // this rig, both name it.
  rig.slots = {{"weapon", "demo_sword"}};
  rig_library::shared().add(rig);
}

// `sprites` and `texts` add that many extra sprites and labels on top of the fixed content; zero
// or less adds none. Depth is measured from the camera at z -10: sparks at 5, slime and bat at 8,
// hero and foe at 10, shapes at 20, extras from 30 to 36, and the ground farthest at 60.
void build_demo_scene(scene& s, int sprites, int texts) {
  scene_object& cam = s.create_object("Main Camera");
  cam.set_local_position(0.0f, 0.0f, -10.0f);
  cam.add_component<camera>(900.0f);

  scene_object& ground = s.create_object("ground");
  ground.set_local_position(0.0f, -760.0f, 60.0f);
  ground.add_component<sprite_renderer>("demo_ground");

  const char* row[] = {"demo_box",       "demo_circle",      "demo_ellipse",  "demo_triangle",
                       "demo_diamond",   "demo_star",        "demo_poly",     "demo_arrow_left",
                       "demo_arrow_up",  "demo_arrow_down",  "demo_arrow_right"};
  // The bound must match the number of names in `row`, as must the 11 in the loop for the extras
  // below.
  for (int i = 0; i < 11; ++i) {
    scene_object& o = s.create_object(row[i]);
    // Five columns 200 apart, with integer division giving the row: i = 7 lands at x = 0, y = 200.
    // The eleventh shape is alone in the third row at x = -400, which leaves the middle free for
    // the bar.
    o.set_local_position(-400.0f + 200.0f * float(i % 5), 380.0f - 180.0f * float(i / 5), 20.0f);
    if (i == 5) o.set_local_rotation(15.0f);
    o.add_component<sprite_renderer>(row[i]);
  }
  scene_object& bar = s.create_object("demo_bar");
  bar.set_local_position(0.0f, 60.0f, 20.0f);
  bar.add_component<sprite_renderer>("demo_bar");

  scene_object& hero = s.create_object("hero");
  hero.set_local_position(-330.0f, -640.0f, 10.0f);
  hero.set_local_scale(kFigureScale, kFigureScale);
  auto& fig = hero.add_component<skeleton_animation>("demo_hero");
  fig.set_animation(0, "walk", true);
  fig.skeleton().set_skin("red");

  scene_object& foe = s.create_object("foe");
  foe.set_local_position(330.0f, -640.0f, 10.0f);
  // The negative x scale mirrors the figure, so hero and foe, built from one rig, are turned
  // opposite ways.
  foe.set_local_scale(-kFigureScale, kFigureScale);
  auto& fig2 = foe.add_component<skeleton_animation>("demo_hero");
  fig2.set_animation(0, "attack", true);
  fig2.skeleton().set_skin("blue");

  scene_object& slime_obj = s.create_object("slime");
  slime_obj.set_local_position(0.0f, -720.0f, 8.0f);
  slime_obj.set_local_scale(kFigureScale * 0.6f, kFigureScale * 0.6f);
  slime_obj.add_component<skeleton_animation>("demo_slime").set_animation(0, "walk", true);
  scene_object& bat_obj = s.create_object("bat");
  bat_obj.set_local_position(0.0f, -400.0f, 8.0f);
  bat_obj.set_local_scale(-kFigureScale * 0.5f, kFigureScale * 0.5f);
  bat_obj.add_component<skeleton_animation>("demo_bat").set_animation(0, "idle", true);

  scene_object& sparks = s.create_object("sparks");
  sparks.set_local_position(0.0f, -520.0f, 5.0f);
  particle_settings ps;
  ps.burst = 24;
  ps.loop = true;
  ps.start_color = color::rgb(0xFFE08A);
  // The end colour has zero alpha, so a spark fades out as it reaches the end of its life.
  ps.end_color = color::rgb(0xFF6A00, 0.0f);
  ps.lifetime_min = 0.6f;
  ps.lifetime_max = 1.2f;
  auto& sys = sparks.add_component<particle_system>(ps);
  sys.play();
  // Runs the effect on a little so that the first picture already has sparks spread out. 0.2 is
  // below the shortest lifetime of 0.6, so none of the first burst has run out yet.
  sys.advance(0.2f);

  for (int i = 0; i < sprites; ++i) {
    scene_object& o = s.create_object("extra_" + std::to_string(i));
    // Eleven columns 96 apart, from -480 to 480, in rows 90 apart going down. i = 13 is column 2
    // of row 1: x = -288, y = 730, z = 36. The seven depth steps keep neighbours in a row from
    // sharing one z.
    o.set_local_position(-480.0f + 96.0f * float(i % 11), 820.0f - 90.0f * float(i / 11), 30.0f + float(i % 7));
    o.set_local_scale(0.45f, 0.45f);
    o.add_component<sprite_renderer>(row[i % 11]);
  }

  // ---- UI ----
  scene_object& canvas_obj = s.create_object("Canvas");
  canvas_obj.add_component<ui_canvas>();

  ui_text& title = ui_label(s, canvas_obj, "title", {0.0f, 820.0f}, {1000.0f, 160.0f},
                            "<b>Quillmoor</b> <color=#F1C40F>demo</color>", 96, color::white());
  title.set_effect(text_effect::shadow, color::rgb(0x000000, 0.8f), {4.0f, -4.0f});
  ui_label(s, canvas_obj, "scripts", {0.0f, 690.0f}, {1000.0f, 90.0f}, "Quillmoor 퀼무어 キルモア 奎尔摩 مرحبا 123", 48,
           color::rgb(0xDDE6F0));
  ui_text& wrap = ui_label(s, canvas_obj, "wrapped", {0.0f, 560.0f}, {900.0f, 150.0f},
                           "Long texts wrap inside their rect, and <size=56>sizes</size> and <b>bold</b> mix.", 44,
                           color::rgb(0xB8C4D0), text_anchor::upper_center);
  // The two sizes that follow bound the fit: the text may go from 20 to 60, around the 44 it was
  // created with.
  wrap.set_best_fit(true);
  wrap.set_best_fit_min_size(20);
  wrap.set_best_fit_max_size(60);

  scene_object& panel = ui_object(s, canvas_obj, "panel", {0.0f, -150.0f}, {900.0f, 280.0f});
  panel.add_component<ui_image>("").set_color(color::rgb(0x000000, 0.35f));
  ui_object(s, panel, "hp_bar", {0.0f, 95.0f}, {700.0f, 50.0f}).add_component<ui_image>("demo_bar");
  auto& fill = ui_object(s, panel, "fill_bar", {0.0f, 30.0f}, {700.0f, 40.0f}).add_component<ui_image>("");
  fill.set_color(color::rgb(0x2ECC71));
  fill.set_fill(image_fill::horizontal);
  fill.set_fill_amount(0.4f);

  scene_object& button = ui_object(s, panel, "demo_button", {-200.0f, -65.0f}, {300.0f, 110.0f});
  button.add_component<ui_image>("demo_button");
  ui_label(s, button, "demo_button_label", {0.0f, 0.0f}, {280.0f, 90.0f}, "Attack!", 48, color::rgb(0x1B1B1B));
  // `fig` is itself a reference, so the capture refers to the hero's component and stays valid
  // after this function returns, for as long as that component lives. The attack plays once and
  // the looping walk is queued behind it; without the second call the hero would not go back to
  // walking.
  button.add_component<ui_button>().set_on_click([&fig] {
    fig.set_animation(0, "attack", false);
    fig.add_animation(0, "walk", true);
  });

  scene_object& list = ui_object(s, panel, "list", {250.0f, -55.0f}, {300.0f, 140.0f});
  list.add_component<ui_image>("").set_color(color::rgb(0xFFFFFF, 0.1f));
  auto& area = list.add_component<ui_scroll_area>(300.0f, 140.0f);
  scene_object& content = s.create_object("list_content", &list);
  // The area shows 140 units of a content 400 tall, so 260 are left to scroll. min_position is
  // read further down, once the content and its size are set.
  area.set_content(&content);
  area.set_content_size(300.0f, 400.0f);
  for (int i = 0; i < 8; ++i) {
    // Eight rows 50 apart fill the 400 exactly, with centres running from 175 down to -175. Each
    // label is 46 tall, so the first reaches up to 198 and the last down to -198, just inside the
    // content's edges at 200 and -200. More items need a taller content size and a new start
    // height.
    ui_label(s, content, "item_" + std::to_string(i), {10.0f, 175.0f - 50.0f * float(i)}, {280.0f, 46.0f},
             "Item " + std::to_string(i + 1), 34, color::white(), text_anchor::middle_left);
  }
  area.set_content_position(area.min_position());  // the list starts at its top

  for (int i = 0; i < texts; ++i) {
    // Three columns 360 apart in rows of 45, so i = 4 lands at (0, -375). The top row reaches up
    // to -308, just below the panel, whose lower edge is at -290. Rects of 340 by 44 leave gaps of
    // 20 and 1 between labels.
    ui_label(s, canvas_obj, "text_" + std::to_string(i), {-360.0f + 360.0f * float(i % 3), -330.0f - 45.0f * float(i / 3)},
             {340.0f, 44.0f}, "Label number " + std::to_string(i), 32, color::rgb(0xF0F0F0));
  }
}

void register_demo_scene(scene_manager& scenes) {
  // The builder is called with the scene alone, so the counts of extra sprites and labels are
  // build_demo_scene's defaults. The lambda captures nothing and so depends on no object's
  // lifetime.
  scenes.register_scene(std::string(demo_scene_name), [](scene& s) { build_demo_scene(s); });
}

}  // namespace eng::platform
