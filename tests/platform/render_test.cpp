// The painter, drawn with the SDL software renderer into memory: where the world and the UI land on the
// canvas, colours and tints, clipping, fills, figure poses, the panels on top, and the text cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/demo_scene.hpp"
#include "engine/platform/figure.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/overlays.hpp"
#include "engine/platform/painter.hpp"
#include "engine/render/render.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/main_thread_queue.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"

namespace {

using eng::color;
using eng::platform::offscreen_target;
using eng::platform::scene_painter;

struct rgb {
  int r, g, b;
};
rgb at(const offscreen_target& t, int x, int y) {
  const std::uint32_t p = t.pixel(x, y);
  return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
}
bool near(rgb a, rgb b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
constexpr rgb kBackdrop{28, 33, 43};  // the painter's empty canvas (0.11, 0.13, 0.17)

// Pixels in a region that differ from the backdrop.
struct box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int count = 0;
  int w() const { return x1 - x0 + 1; }
  int h() const { return y1 - y0 + 1; }
};
box ink(const offscreen_target& t, int x0, int y0, int x1, int y1, int step = 2) {
  box b;
  for (int y = y0; y < y1; y += step) {
    for (int x = x0; x < x1; x += step) {
      if (near(at(t, x, y), kBackdrop, 3)) continue;
      ++b.count;
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x);
      b.y1 = std::max(b.y1, y);
    }
  }
  return b;
}

eng::sprite_def square(const char* name, color fill) {
  eng::sprite_def d;
  d.name = name;
  d.size = {100.0f, 100.0f};
  d.fill = fill;
  return d;
}

class Painter : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ui_text::set_language_hint("");
    eng::platform::register_demo_content();
    eng::sprite_catalog::global().add(square("test_white", color::white()));
    eng::sprite_catalog::global().add(square("test_grey", color{0.2f, 0.2f, 0.2f, 1.0f}));
    ASSERT_TRUE(target.ok());
  }
  eng::scene_object& add_camera(eng::scene& s) {
    auto& cam = s.create_object("Main Camera");
    cam.set_local_position(0.0f, 0.0f, -10.0f);
    cam.add_component<eng::camera>(900.0f);
    return cam;
  }
  eng::sprite_renderer& add_sprite(eng::scene& s, const char* sprite, eng::vec3 pos, color tint = color::white()) {
    auto& o = s.create_object(sprite);
    o.set_local_position(pos);
    return o.add_component<eng::sprite_renderer>(sprite, tint);
  }
  // A text in a rect of w x h on a canvas of its own.
  eng::ui_text& add_text(eng::scene& s, const char* name, float w, float h, const char* words) {
    auto& canvas = s.create_object("Canvas");
    canvas.add_component<eng::ui_canvas>();
    auto& o = s.create_object(name, &canvas);
    o.add_component<eng::ui_rect>(w, h);
    return o.add_component<eng::ui_text>(words);
  }
  eng::platform::text_system text;
  offscreen_target target{1080, 1920};
  scene_painter painter{target.renderer(), text};
};

TEST_F(Painter, TheDemoSceneIsNotBlankAndItsTitleHasGlyphs) {
  eng::scene s("demo");
  eng::platform::build_demo_scene(s);
  painter.draw_scene(&s);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 1920; y += 7) {
    for (int x = 0; x < 1080; x += 7) colours.insert(target.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 60u);
  EXPECT_GT(painter.last_frame().world_items, 15u);
  EXPECT_GT(painter.last_frame().ui_items, 15u);
  // The title sits at canvas y 820: pixel rows 60..220. Its white glyphs are there.
  int white = 0;
  for (int y = 60; y < 220; ++y) {
    for (int x = 100; x < 980; ++x) {
      const rgb c = at(target, x, y);
      white += (c.r > 230 && c.g > 230 && c.b > 230) ? 1 : 0;
    }
  }
  EXPECT_GT(white, 2000);
}

TEST_F(Painter, AnUnchangedFrameMakesNoNewTextTextures) {
  eng::scene s("demo");
  eng::platform::build_demo_scene(s, 0, 30);
  painter.draw_scene(&s);
  const auto made = painter.texts().stats().textures_made;
  const auto built = text.fonts().stats().layouts_built;
  EXPECT_GT(made, 30u);
  painter.draw_scene(&s);
  EXPECT_EQ(painter.texts().stats().textures_made, made);
  EXPECT_EQ(text.fonts().stats().layouts_built, built);

  // A fade reuses the textures; glyphs are rendered in their colour, so a new colour makes new ones
  // (once: drawing it again reuses them), and so do new words.
  auto* label = s.find("text_3")->get_component<eng::ui_text>();
  const color before = label->color();
  label->set_color(color{before.r, before.g, before.b, 0.5f});
  painter.draw_scene(&s);
  EXPECT_EQ(painter.texts().stats().textures_made, made);
  label->set_color(color{1.0f, 0.0f, 0.0f, 0.5f});
  painter.draw_scene(&s);
  const auto recoloured = painter.texts().stats().textures_made;
  EXPECT_GT(recoloured, made);
  painter.draw_scene(&s);
  EXPECT_EQ(painter.texts().stats().textures_made, recoloured);
  label->set_text("Something else");
  painter.draw_scene(&s);
  EXPECT_GT(painter.texts().stats().textures_made, recoloured);
}

TEST_F(Painter, TheWorldIsSeenThroughTheCameraInsideTheLetterbox) {
  eng::scene s("world");
  add_camera(s);
  add_sprite(s, "test_white", {300.0f, -400.0f, 0.0f}, color::rgb(0xFF0000));
  painter.draw_scene(&s);
  // 1920 pixels show 1800 units: (300, -400) lands at (540 + 320, 960 + 426.7).
  EXPECT_TRUE(near(at(target, 860, 1387), {255, 0, 0}));
  EXPECT_TRUE(near(at(target, 860 + 45, 1387 + 45), {255, 0, 0}));
  EXPECT_TRUE(near(at(target, 860 + 60, 1387), kBackdrop));
  EXPECT_TRUE(near(at(target, 860, 1387 - 60), kBackdrop));

  // A landscape output: the canvas shrinks to the height and black bars fill the sides.
  offscreen_target wide(1920, 1080);
  scene_painter p2(wide.renderer(), text);
  p2.draw_scene(&s);
  const float k = 1080.0f / 1920.0f;
  const int x = int(656.25f + 860.0f * k);
  const int y = int(1386.7f * k);
  EXPECT_TRUE(near(at(wide, x, y), {255, 0, 0}));
  EXPECT_TRUE(near(at(wide, 100, 540), {0, 0, 0}));
  EXPECT_TRUE(near(at(wide, 1800, 540), {0, 0, 0}));
  EXPECT_TRUE(near(at(wide, 700, 100), kBackdrop));
}

TEST_F(Painter, SpritesAreTintedAndLiftedByTheirBlackColour) {
  eng::scene s("tint");
  add_camera(s);
  auto& blue = add_sprite(s, "test_white", {-300.0f, 0.0f, 0.0f}, color::rgb(0x0000FF));
  auto& lifted = add_sprite(s, "test_grey", {0.0f, 0.0f, 0.0f});
  lifted.set_material_color("_Black", color{1.0f, 0.0f, 0.0f, 1.0f});
  auto& hidden = add_sprite(s, "test_white", {300.0f, 0.0f, 0.0f}, color{1.0f, 1.0f, 1.0f, 0.0f});
  (void)blue;
  (void)hidden;
  painter.draw_scene(&s);
  EXPECT_TRUE(near(at(target, 540 - 320, 960), {0, 0, 255}));
  // rgb = base * tint + (1 - base) * black: red 0.2 + 0.8, green and blue stay 0.2.
  EXPECT_TRUE(near(at(target, 540, 960), {255, 51, 51}));
  EXPECT_TRUE(near(at(target, 540 + 320, 960), kBackdrop));
}

TEST_F(Painter, NearerSpritesCoverFartherOnesAndRotationTurnsThem) {
  eng::scene s("order");
  add_camera(s);
  auto& far_sprite = add_sprite(s, "test_white", {0.0f, 0.0f, 10.0f}, color::rgb(0x00FF00));
  add_sprite(s, "test_white", {0.0f, 0.0f, 5.0f}, color::rgb(0xFF0000));
  (void)far_sprite;
  auto& turned = add_sprite(s, "test_white", {0.0f, 500.0f, 0.0f});
  turned.object().set_local_rotation(45.0f);
  painter.draw_scene(&s);
  EXPECT_TRUE(near(at(target, 540, 960), {255, 0, 0}));
  // A square turned by 45 degrees reaches further along the axes (to 70.7 units) but not into its old corner.
  const int cy = int(960.0f - 500.0f * 1920.0f / 1800.0f);
  EXPECT_TRUE(near(at(target, 540 + 65, cy), {255, 255, 255}));
  EXPECT_TRUE(near(at(target, 540 + 48, cy - 48), kBackdrop));
}

TEST_F(Painter, ScrollAreasClipTheirContentAndFillsCutImages) {
  eng::scene s("ui");
  auto& canvas = s.create_object("Canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& view = s.create_object("view", &canvas);
  view.add_component<eng::ui_rect>(300.0f, 100.0f);
  auto& area = view.add_component<eng::ui_scroll_area>(300.0f, 100.0f);
  auto& content = s.create_object("content", &view);
  area.set_content(&content);
  area.set_content_size(300.0f, 100.0f);
  auto add_rect = [&](eng::scene_object& parent, const char* name, eng::vec2 p, eng::vec2 size, color c) -> eng::ui_image& {
    auto& o = s.create_object(name, &parent);
    o.set_local_position(p.x, p.y, 0.0f);
    o.add_component<eng::ui_rect>(size.x, size.y);
    auto& img = o.add_component<eng::ui_image>("");
    img.set_color(c);
    return img;
  };
  add_rect(content, "inside", {0.0f, 0.0f}, {200.0f, 50.0f}, color::rgb(0x00FF00));
  add_rect(content, "outside", {0.0f, 200.0f}, {200.0f, 50.0f}, color::rgb(0xFF0000));
  auto& bar = add_rect(canvas, "bar", {0.0f, -400.0f}, {400.0f, 40.0f}, color::white());
  bar.set_fill(eng::image_fill::horizontal);
  bar.set_fill_amount(0.25f);
  painter.draw_scene(&s);
  EXPECT_TRUE(near(at(target, 540, 960), {0, 255, 0}));
  EXPECT_TRUE(near(at(target, 540, 760), kBackdrop));  // canvas y 200: clipped away
  EXPECT_TRUE(near(at(target, 345, 1360), {255, 255, 255}));
  EXPECT_TRUE(near(at(target, 435, 1360), {255, 255, 255}));
  EXPECT_TRUE(near(at(target, 600, 1360), kBackdrop));
}

TEST_F(Painter, UiTextsAlignInTheirRectAndScaleWithTheirObject) {
  eng::scene s("ui");
  auto& canvas = s.create_object("Canvas");
  canvas.add_component<eng::ui_canvas>();
  auto add_text = [&](const char* name, float y, eng::text_anchor a) -> eng::scene_object& {
    auto& o = s.create_object(name, &canvas);
    o.set_local_position(0.0f, y, 0.0f);
    o.add_component<eng::ui_rect>(800.0f, 100.0f);
    auto& t = o.add_component<eng::ui_text>("Mm");
    t.set_font_size(60);
    t.set_alignment(a);
    return o;
  };
  add_text("left", 600.0f, eng::text_anchor::middle_left);
  add_text("right", 300.0f, eng::text_anchor::middle_right);
  auto& big = add_text("big", -300.0f, eng::text_anchor::middle_center);
  painter.draw_scene(&s);
  const box l = ink(target, 0, 300, 1080, 420);
  const box r = ink(target, 0, 600, 1080, 720);
  ASSERT_GT(l.count, 0);
  ASSERT_GT(r.count, 0);
  EXPECT_LT(l.x0, 150);  // the rect's left edge is at pixel 140
  EXPECT_GT(r.x1, 930);  // and its right edge at 940
  const box normal = ink(target, 0, 1200, 1080, 1330);
  big.set_local_scale(2.0f, 2.0f);
  painter.draw_scene(&s);
  const box doubled = ink(target, 0, 1100, 1080, 1430);
  EXPECT_NEAR(double(doubled.w()), 2.0 * normal.w(), 8.0);
}

TEST_F(Painter, FiguresFaceTheirScaleAndFallWhenTheyDie) {
  eng::scene s("fig");
  add_camera(s);
  auto& o = s.create_object("hero");
  o.set_local_position(0.0f, -150.0f, 0.0f);
  const float k = 300.0f / eng::platform::figure_height;  // 300 world units tall
  o.set_local_scale(k, k);
  auto& fig = o.add_component<eng::skeleton_animation>("demo_hero");
  ASSERT_TRUE(fig.has_rig());
  fig.set_animation(0, "idle", true);
  painter.draw_scene(&s);
  const box standing = ink(target, 0, 0, 1080, 1920);
  ASSERT_GT(standing.count, 100);
  EXPECT_GT(standing.h(), standing.w());
  // The sword is held forward: more of the figure lies on the side it faces.
  const int right = ink(target, 542, 0, 1080, 1920).count;
  const int left = ink(target, 0, 0, 538, 1920).count;
  EXPECT_GT(right, left);
  o.set_local_scale(-k, k);
  painter.draw_scene(&s);
  EXPECT_GT(ink(target, 0, 0, 538, 1920).count, ink(target, 542, 0, 1080, 1920).count);

  // The same pictures on a rig that faces left at a positive scale are drawn mirrored.
  const std::shared_ptr<const eng::rig_def> base = eng::rig_library::shared().find("demo_hero");
  ASSERT_NE(base, nullptr);
  eng::rig_def turned = *base;
  turned.name = "demo_hero_facing_left";
  turned.drawn_facing = eng::rig_facing::left;
  eng::rig_library::shared().add(turned);
  auto& o2 = s.create_object("villain");
  o2.set_local_position(0.0f, -150.0f, 0.0f);
  o.set_active(false);
  auto& villain = o2.add_component<eng::skeleton_animation>("demo_hero_facing_left");
  villain.set_animation(0, "idle", true);
  o2.set_local_scale(k, k);
  painter.draw_scene(&s);
  EXPECT_GT(ink(target, 0, 0, 538, 1920).count, ink(target, 542, 0, 1080, 1920).count);
  o2.set_local_scale(-k, k);
  painter.draw_scene(&s);
  EXPECT_GT(ink(target, 542, 0, 1080, 1920).count, ink(target, 0, 0, 538, 1920).count);
  o2.set_active(false);
  o.set_active(true);

  fig.set_animation(0, "die", false);
  fig.advance(1.0f);
  painter.draw_scene(&s);
  const box fallen = ink(target, 0, 0, 1080, 1920);
  EXPECT_GT(fallen.w(), fallen.h());

  fig.set_alpha(0.0f);
  painter.draw_scene(&s);
  EXPECT_EQ(ink(target, 0, 0, 1080, 1920).count, 0);
}

TEST_F(Painter, BrokenNumbersDrawNothingInsteadOfCrashing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  eng::scene s("broken");
  add_camera(s);
  add_sprite(s, "test_white", {nan, 0.0f, 0.0f});
  add_sprite(s, "test_white", {0.0f, 0.0f, 0.0f}).object().set_local_scale(1e30f, -1e30f);
  add_sprite(s, "demo_star", {0.0f, 100.0f, 0.0f}).object().set_local_scale(inf, 1.0f);
  add_sprite(s, "test_white", {0.0f, 200.0f, 0.0f}, color{nan, nan, nan, nan});
  auto& fig = s.create_object("fig");
  fig.set_local_scale(nan, 1.0f);
  fig.add_component<eng::skeleton_animation>("demo_hero").set_animation(0, "walk", true);
  auto& canvas = s.create_object("Canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& t = s.create_object("huge", &canvas);
  t.add_component<eng::ui_rect>(100.0f, 100.0f);
  t.set_local_scale(1e20f, 1e20f);
  t.add_component<eng::ui_text>("Huge").set_font_size(100000);
  auto& img = s.create_object("img", &canvas);
  img.add_component<eng::ui_rect>(nan, 100.0f);
  img.add_component<eng::ui_image>("demo_box").set_color(color{inf, 0.0f, nan, 1.0f});
  painter.draw_scene(&s);
  SUCCEED();
}

TEST(FigureLook, TheSkinsLookComesFirstThenTheRigsAndItsShapeChoosesTheBody) {
  eng::platform::register_demo_content();
  const auto& cat = eng::sprite_catalog::global();
  std::string scratch;
  const eng::sprite_def* blue = eng::platform::figure_look(cat, "demo_hero", "blue", scratch);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->name, "rig/demo_hero/blue");
  const eng::sprite_def* red = eng::platform::figure_look(cat, "demo_hero", "red", scratch);  // no look of its own
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->name, "rig/demo_hero");
  EXPECT_EQ(eng::platform::figure_look(cat, "no_such_rig", "", scratch), nullptr);

  using eng::platform::figure_body;
  auto body = [](eng::shape_kind k, float w, float h) {
    eng::sprite_def d;
    d.shape = k;
    d.size = {w, h};
    return eng::platform::body_of(&d);
  };
  EXPECT_EQ(eng::platform::body_of(nullptr), figure_body::person);
  EXPECT_EQ(body(eng::shape_kind::rounded_rect, 0.9f, 1.6f), figure_body::person);
  EXPECT_EQ(body(eng::shape_kind::rounded_rect, 3.0f, 0.9f), figure_body::banner);
  EXPECT_EQ(body(eng::shape_kind::ellipse, 1.6f, 1.0f), figure_body::crawler);
  EXPECT_EQ(body(eng::shape_kind::circle, 0.8f, 0.8f), figure_body::flyer);
  EXPECT_EQ(body(eng::shape_kind::triangle, 1.4f, 2.0f), figure_body::tree);
  EXPECT_EQ(body(eng::shape_kind::star, 1.0f, 1.0f), figure_body::picture);
}

TEST_F(Painter, AFigureWearsItsLooksColourAndNoNamePlate) {
  eng::scene s("look");
  add_camera(s);
  auto& o = s.create_object("slime");
  const float k = 400.0f / 0.8f;  // the look is 0.8 rig units tall: 400 world units
  o.set_local_scale(k, k);
  o.set_local_position(0.0f, -200.0f, 0.0f);
  auto& fig = o.add_component<eng::skeleton_animation>("demo_slime");
  fig.set_animation(0, "idle", true);
  painter.draw_scene(&s);
  // The body's middle (feet at pixel row 1173, the body centred 0.45 of its height up) has the look's colour.
  const int feet_y = int(960.0f + 200.0f * 1920.0f / 1800.0f);
  EXPECT_TRUE(near(at(target, 540, feet_y - int(0.45f * 400.0f * 1920.0f / 1800.0f)), {0x5C, 0xC6, 0x5C}));
  // A crawler is wider than tall. Figures are told apart by silhouette and colour: nothing (no name plate,
  // though its look has a label) is drawn below its feet.
  const box body = ink(target, 0, 0, 1080, feet_y);
  EXPECT_GT(body.w(), body.h());
  ASSERT_FALSE(eng::sprite_catalog::global().get("rig/demo_slime").label.empty());
  const box plate = ink(target, 0, feet_y + 4, 1080, 1920);
  EXPECT_EQ(plate.count, 0);
}

TEST(FigurePose, AnimationNamesChooseThePose) {
  using eng::platform::pose_kind;
  const std::pair<const char*, pose_kind> cases[] = {
      {"idle", pose_kind::idle},     {"Idle_2", pose_kind::idle},      {"walk", pose_kind::walk},
      {"move", pose_kind::walk},     {"run", pose_kind::run},          {"dash_loop", pose_kind::run},
      {"attack", pose_kind::attack}, {"atk_2", pose_kind::attack},     {"skill1", pose_kind::attack},
      {"damage", pose_kind::hurt},   {"hit", pose_kind::hurt},         {"die", pose_kind::die},
      {"Death", pose_kind::die},     {"jump", pose_kind::jump},        {"win", pose_kind::cheer},
      {"", pose_kind::idle},         {"something", pose_kind::idle},   {"blacksmith_work", pose_kind::attack},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(eng::platform::pose_kind_of(name), kind) << name;

  const auto die0 = eng::platform::pose_for(pose_kind::die, 0.0f);
  const auto die1 = eng::platform::pose_for(pose_kind::die, 1.0f);
  EXPECT_EQ(die0.fall, 0.0f);
  EXPECT_GT(die1.fall, 80.0f);
  EXPECT_GT(eng::platform::pose_for(pose_kind::hurt, 0.0f).flash, 0.9f);
  EXPECT_EQ(eng::platform::pose_for(pose_kind::hurt, 1.0f).flash, 0.0f);
  const auto w1 = eng::platform::pose_for(pose_kind::walk, 0.25f);
  const auto w3 = eng::platform::pose_for(pose_kind::walk, 0.75f);
  EXPECT_GT(w1.front_leg, 20.0f);
  EXPECT_LT(w3.front_leg, -20.0f);  // the legs swap over the cycle
  EXPECT_EQ(eng::platform::palette_for("red", "hero").body, eng::platform::palette_for("red", "other").body);
  EXPECT_NE(eng::platform::palette_for("red", "hero").body, eng::platform::palette_for("blue", "hero").body);
}

TEST_F(Painter, TheAdPanelCoversTheGameAndItsButtonClosesIt) {
  eng::main_thread_queue queue;
  eng::simulated_ads_settings st;
  st.load_delay_frames = 1;
  st.countdown_seconds = 3.0;
  eng::simulated_ads ads(queue, st);
  eng::local_games_service games(queue);
  eng::platform::overlays top(&ads, &games, nullptr);
  ads.load_rewarded("unit");
  for (int f = 1; f <= 3; ++f) queue.pump(f);
  ASSERT_TRUE(ads.is_loaded());
  ASSERT_TRUE(ads.show_rewarded());
  EXPECT_TRUE(top.modal());

  eng::scene s("bright");
  auto& canvas = s.create_object("Canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& bg = s.create_object("bg", &canvas);
  bg.add_component<eng::ui_rect>(1080.0f, 1920.0f);
  bg.add_component<eng::ui_image>("").set_color(color::white());
  painter.draw_scene(&s);
  top.draw(painter);
  // The dimmed game shows around the panel; the panel shows its countdown.
  const rgb dim = at(target, 20, 20);
  EXPECT_LT(dim.r, 80);
  EXPECT_TRUE(near(at(target, 540, 960 - 500), {41, 43, 56}, 8));  // canvas y 500: inside the panel, above its title

  EXPECT_TRUE(top.pointer_down({0.0f, 0.0f}));  // elsewhere on the panel: taken, nothing happens
  EXPECT_TRUE(top.pointer_up({0.0f, 0.0f}));
  EXPECT_TRUE(ads.panel_open());
  const eng::rect b = eng::platform::overlays::ad_button_rect();
  EXPECT_TRUE(top.pointer_down({b.cx, b.cy}));
  EXPECT_TRUE(top.pointer_up({b.cx, b.cy}));
  EXPECT_FALSE(ads.panel_open());
  EXPECT_FALSE(top.modal());
  EXPECT_FALSE(top.pointer_down({0.0f, 0.0f}));

  games.show_leaderboard();
  EXPECT_TRUE(top.modal());
  const eng::rect gb = eng::platform::overlays::games_button_rect();
  top.pointer_down({gb.cx, gb.cy});
  top.pointer_up({gb.cx, gb.cy});
  EXPECT_FALSE(games.panel_open());
}

}  // namespace

// A banner shows only while its animation plays: it comes in from the side it faces, stands still and whole
// in the middle of its time, and fades out over the last part; before and after it is not drawn at all.
TEST(BannerMotion, ItSlidesInStandsAndFadesOutOnlyWhileItsAnimationPlays) {
  using eng::platform::banner_motion_at;
  for (float t : {-0.1f, 1.0f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(banner_motion_at(t).shown) << t;
  }
  const auto start = banner_motion_at(0.0f);
  EXPECT_TRUE(start.shown);
  EXPECT_GT(start.slide, 0.5f) << "off to its side";
  EXPECT_LT(start.pop, 1.0f);
  EXPECT_LT(start.fade, 0.1f);
  float last_slide = start.slide;
  for (float t = 0.02f; t < eng::platform::banner_in; t += 0.02f) {
    const auto m = banner_motion_at(t);
    EXPECT_LT(m.slide, last_slide) << "it keeps coming in, at " << t;
    last_slide = m.slide;
  }
  for (float t : {0.3f, 0.5f, 0.7f}) {
    const auto m = banner_motion_at(t);
    EXPECT_EQ(m.slide, 0.0f) << t;
    EXPECT_EQ(m.pop, 1.0f) << t;
    EXPECT_EQ(m.fade, 1.0f) << t;
  }
  float last_fade = 1.0f;
  for (float t = eng::platform::banner_out + 0.02f; t < 1.0f; t += 0.04f) {
    const auto m = banner_motion_at(t);
    EXPECT_LT(m.fade, last_fade) << t;
    EXPECT_EQ(m.slide, 0.0f) << "it fades where it stands";
    last_fade = m.fade;
  }
  EXPECT_LT(banner_motion_at(0.999f).fade, 0.01f);
}

TEST_F(Painter, AnOutlineClosesAroundTheEndsOfAThinStroke) {
  // A white "I" outlined in red: the outline runs round the bar's top and its sides alike, with no notch
  // where four diagonal copies alone would leave the middle of the bar's end bare.
  eng::scene s("ui");
  auto& t = add_text(s, "bar", 400.0f, 300.0f, "I");
  t.set_font_size(60);
  t.set_alignment(eng::text_anchor::middle_center);
  t.set_color(color::white());
  t.set_effect(eng::text_effect::outline, color::rgb(0xFF0000), {8.0f, -8.0f});
  painter.draw_scene(&s);
  box white;
  for (int y = 760; y < 1160; ++y) {
    for (int x = 340; x < 740; ++x) {
      if (!near(at(target, x, y), {255, 255, 255}, 10)) continue;
      white.x0 = std::min(white.x0, x);
      white.x1 = std::max(white.x1, x);
      white.y0 = std::min(white.y0, y);
      white.y1 = std::max(white.y1, y);
      ++white.count;
    }
  }
  ASSERT_GT(white.count, 0);
  // The bar's middle row: where its white begins and ends (the letter may have wider serifs at its ends).
  const int mid_y = (white.y0 + white.y1) / 2;
  int left = white.x1, right = white.x0;
  for (int x = white.x0; x <= white.x1; ++x) {
    if (!near(at(target, x, mid_y), {255, 255, 255}, 10)) continue;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  ASSERT_LE(left, right);
  const int mid_x = (left + right) / 2;
  const rgb red{255, 0, 0};
  EXPECT_TRUE(near(at(target, mid_x, white.y0 - 4), red, 40)) << "above the bar's top";
  EXPECT_TRUE(near(at(target, mid_x, white.y1 + 4), red, 40)) << "below the bar's foot";
  EXPECT_TRUE(near(at(target, left - 4, mid_y), red, 40)) << "left of the bar";
  EXPECT_TRUE(near(at(target, right + 4, mid_y), red, 40)) << "right of the bar";
}

TEST_F(Painter, ATextFadedOutIsNeitherLaidOutNorDrawn) {
  // A title fading in from nothing, its size fitted to its box: at alpha 0 it draws nothing, so nothing of
  // it is measured or rendered; once it shows it is laid out and drawn.
  eng::scene s("ui");
  auto& t = add_text(s, "title", 720.0f, 124.0f, "A fading title");
  t.set_font_size(124);
  t.set_best_fit(true);
  t.set_best_fit_min_size(60);
  t.set_best_fit_max_size(124);
  t.set_color(color::white());
  t.set_effect(eng::text_effect::outline, color::rgb(0x3A2410), {4.0f, -4.0f});
  for (const float alpha : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
    t.set_alpha(alpha);
    const auto layouts = text.fonts().stats().layouts_built;
    painter.draw_scene(&s);
    EXPECT_EQ(text.fonts().stats().layouts_built, layouts) << alpha;
    EXPECT_EQ(painter.texts().stats().pieces_drawn, 0u) << alpha;
  }
  t.set_alpha(0.02f);
  painter.draw_scene(&s);
  EXPECT_GT(text.fonts().stats().layouts_built, 0u);
  EXPECT_GT(painter.texts().stats().pieces_drawn, 0u);
}

namespace {

// The app opens the fonts of the first screen's texts while its window opens: a text opened ahead at the
// window's scale is drawn there without opening any font, whichever faces its letters need.
TEST(FontsAhead, ATextOpenedAheadDrawsWithoutOpeningAFont) {
  eng::ui_text::set_language_hint("");
  struct row {
    const char* words;
    int size;
  } rows[] = {{"▶", 64}, {"Level 레벨", 40}, {"Quillmoor", 124}};
  for (const row& r : rows) {
    for (const bool ahead : {false, true}) {
      eng::platform::text_system text;
      if (!text.fonts().installed(eng::platform::font_face::latin) ||
          !text.fonts().installed(eng::platform::font_face::cjk_kr)) {
        GTEST_SKIP() << "Noto fonts not installed (fonts-noto-core, fonts-noto-cjk)";
      }
      offscreen_target target{540, 960};  // half the canvas: the default window
      scene_painter painter{target.renderer(), text};
      eng::scene s("t");
      auto& canvas = s.create_object("canvas");
      canvas.add_component<eng::ui_canvas>();
      auto& o = s.create_object("label", &canvas);
      o.add_component<eng::ui_rect>(1000.0f, 200.0f);
      o.add_component<eng::ui_text>(r.words).set_font_size(r.size);
      if (ahead) text.fonts().open_ahead(r.words, r.size, 0.5f, text.primary());
      const auto opened = text.fonts().stats().fonts_opened;
      painter.draw_scene(&s);
      if (ahead) {
        EXPECT_EQ(text.fonts().stats().fonts_opened, opened) << r.words;
      } else {
        EXPECT_GT(text.fonts().stats().fonts_opened, opened) << r.words << ": the draw opens its fonts itself";
      }
      EXPECT_GT(painter.texts().stats().textures_made, 0u) << r.words;
    }
  }
}

}  // namespace
