// The software window redraws only the boxes where a frame's draw calls differ from the last frame's. A frame
// drawn that way must equal the same frame drawn whole, pixel for pixel, through movement, fades, texts that
// change, panels that open and close and a camera that moves: two painters follow the same scene, one drawing
// each frame whole, the other only what changed, and every frame's pixels are compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/offscreen.hpp"
#include "engine/platform/painter.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/render.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/harness/alloc_count.hpp"
#include "tests/harness/harness.hpp"
#include "tests/platform/fixture_packs.hpp"

namespace {

using eng::platform::offscreen_target;
using eng::platform::scene_painter;

// The pixels a painter's frame ends with.
std::vector<std::uint8_t> pixels(const offscreen_target& t) {
  SDL_RenderFlush(t.renderer());
  return t.rgba();
}

// Where two frames first differ ("" when they are equal).
std::string first_difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int width) {
  if (a.size() != b.size()) return "sizes differ";
  for (std::size_t i = 0; i < a.size(); i += 4) {
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3]) {
      const std::size_t px = i / 4;
      return "pixel " + std::to_string(px % std::size_t(width)) + "," + std::to_string(px / std::size_t(width)) +
             ": " + std::to_string(a[i]) + "," + std::to_string(a[i + 1]) + "," + std::to_string(a[i + 2]) + " drawn in part, " +
             std::to_string(b[i]) + "," + std::to_string(b[i + 1]) + "," + std::to_string(b[i + 2]) + " whole";
    }
  }
  return {};
}

// Two painters of one size on one scene: `part` redraws what changed, `whole` redraws everything.
struct pair_of_painters {
  pair_of_painters(int w, int h, eng::platform::text_system& text, const eng::sprite_catalog& catalog)
      : width(w), part_target(w, h), whole_target(w, h), part(part_target.renderer(), text, catalog),
        whole(whole_target.renderer(), text, catalog) {
    part.target().set_recording(true);
    whole.target().set_recording(true);
  }
  // Draws the frame both ways; "" when they agree.
  std::string frame(const eng::scene* s) {
    whole.target().invalidate();
    part.draw_scene(s);
    const auto boxes = part.target().finish();
    for (const SDL_Rect& b : boxes) drawn += std::uint64_t(b.w) * std::uint64_t(b.h);
    whole.draw_scene(s);
    (void)whole.target().finish();
    ++frames;
    return first_difference(pixels(part_target), pixels(whole_target), width);
  }
  int width;
  offscreen_target part_target;
  offscreen_target whole_target;
  scene_painter part;
  scene_painter whole;
  std::uint64_t drawn = 0;  // pixels the part painter drew again
  int frames = 0;
};

class IncrementalFrames : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    eng::ui_text::set_language_hint("");
    ASSERT_FALSE(fixture_packs::pack("ui").empty()) << "no fixture pack in " << QM_ART_FIXTURES;
    ASSERT_TRUE(eng::load_atlas_pack(catalog, fixture_packs::pack("ui")).ok);
    ASSERT_TRUE(eng::load_atlas_pack(catalog, fixture_packs::pack("characters")).ok);
    eng::rig_def rig;
    rig.name = "fixture_rig";
    rig.animations = {{"idle", 1.2f}, {"attack", 0.5f}, {"damage", 0.4f}};
    rig.skins = {"default", "green"};
    rigs.add(rig);
  }
  eng::sprite_catalog catalog;
  eng::rig_library rigs;
  eng::platform::text_system text;
};

TEST_F(IncrementalFrames, EqualWholeFramesThroughMovesFadesTextsPanelsAndTheCamera) {
  eng::scene s("mixed");
  auto& cam_obj = s.create_object("Main Camera");
  cam_obj.set_local_position(0.0f, 0.0f, -10.0f);
  cam_obj.add_component<eng::camera>(900.0f);
  // The world: a big sliced panel behind (scaled, cut by every box), a dot that drifts by fractions of a pixel,
  // a procedural shape, a figure that breathes, strikes and flashes.
  auto& back = s.create_object("back");
  back.set_local_position(0.0f, 100.0f, 5.0f);
  back.set_local_scale(6.0f, 9.0f);
  back.add_component<eng::sprite_renderer>("fixture_panel");
  auto& dot_obj = s.create_object("dot");
  auto& dot = dot_obj.add_component<eng::sprite_renderer>("fixture_dot");
  dot_obj.set_local_scale(2.3f, 2.3f);
  eng::sprite_def gem;
  gem.name = "test_gem";
  gem.size = {120.0f, 80.0f};
  gem.shape = eng::shape_kind::rounded_rect;
  gem.corner_radius = 20.0f;
  gem.fill = eng::color{0.2f, 0.6f, 0.9f, 1.0f};
  gem.outline = eng::color{0.1f, 0.2f, 0.4f, 1.0f};
  gem.outline_width = 6.0f;
  catalog.add(gem);
  auto& gem_obj = s.create_object("gem");
  gem_obj.set_local_position(-300.0f, 300.0f, 1.0f);
  gem_obj.add_component<eng::sprite_renderer>("test_gem");
  auto& fig_obj = s.create_object("fig");
  fig_obj.set_local_position(200.0f, -300.0f, 0.0f);
  fig_obj.set_local_scale(175.0f, 175.0f);
  auto& fig = fig_obj.add_component<eng::skeleton_animation>("fixture_rig", rigs);
  fig.set_animation(0, "idle", true);
  // The UI: a panel with a bar and a text, a label that changes, and a fading picture.
  auto& canvas = s.create_object("Canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& panel = s.create_object("panel", &canvas);
  panel.set_local_position(0.0f, -500.0f, 0.0f);
  panel.add_component<eng::ui_rect>(700.0f, 300.0f);
  panel.add_component<eng::ui_image>("fixture_panel");
  auto& bar_obj = s.create_object("bar", &panel);
  bar_obj.set_local_position(0.0f, -60.0f, 0.0f);
  bar_obj.add_component<eng::ui_rect>(500.0f, 40.0f);
  auto& bar = bar_obj.add_component<eng::ui_image>("fixture_bar");
  bar.set_fill(eng::image_fill::horizontal);
  auto& title_obj = s.create_object("title", &panel);
  title_obj.set_local_position(0.0f, 60.0f, 0.0f);
  title_obj.add_component<eng::ui_rect>(600.0f, 80.0f);
  auto& title = title_obj.add_component<eng::ui_text>();
  title.set_text("Forge");
  title.set_font_size(48);
  auto& count_obj = s.create_object("count", &canvas);
  count_obj.set_local_position(-300.0f, 800.0f, 0.0f);
  count_obj.add_component<eng::ui_rect>(400.0f, 70.0f);
  auto& count = count_obj.add_component<eng::ui_text>();
  count.set_font_size(40);
  auto& fade_obj = s.create_object("fade", &canvas);
  fade_obj.set_local_position(300.0f, 700.0f, 0.0f);
  fade_obj.add_component<eng::ui_rect>(160.0f, 160.0f);
  auto& fade = fade_obj.add_component<eng::ui_image>("fixture_dot");

  // Odd sizes, so scaled pictures land on fractions of pixels.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{421, 777}}) {
    pair_of_painters p(w, h, text, catalog);
    for (int f = 0; f < 90; ++f) {
      // Something changes in every frame, most things in few.
      dot_obj.set_local_position(-200.0f + 0.37f * float(f), -100.0f + 0.21f * float(f), 0.0f);
      bar.set_fill_amount(float(f % 30) / 30.0f);
      count.set_text(std::to_string(1000 + f / 7) + " gold");
      fade.set_color(eng::color{1.0f, 1.0f, 1.0f, 1.0f - float(f % 45) / 44.0f});
      if (f == 15) dot.set_color(eng::color{1.0f, 0.6f, 0.6f, 0.8f});  // a tint
      if (f == 20) fig.set_animation(0, "attack", false);
      if (f == 40) fig.set_animation(1, "damage", false);  // the hit flash, from the white pages
      if (f == 30) panel.set_active(false);
      if (f == 50) panel.set_active(true);
      if (f == 55) title.set_text("Armory");
      if (f >= 60 && f < 70) cam_obj.set_local_position(3.3f * float(f - 60), -1.7f * float(f - 60), -10.0f);
      if (f == 75) gem_obj.set_active(false);
      if (f == 80) gem_obj.set_active(true);
      fig.advance(1.0f / 60.0f);
      gem_obj.set_local_rotation(float(f) * 0.5f);
      const std::string d = p.frame(&s);
      ASSERT_EQ(d, "") << "frame " << f << " at " << w << "x" << h;
    }
    // It drew far less than whole frames would have (or this compared nothing partial).
    EXPECT_LT(p.drawn, std::uint64_t(p.frames) * std::uint64_t(w) * std::uint64_t(h) / 2) << w << "x" << h;
    EXPECT_GT(p.drawn, 0u);
  }
}

// A large picture that moves at one size (a backdrop's layer scrolling by) is scaled once, whole, and from then
// on only blitted where it goes; one that grows frame by frame is scaled again each time. Either way each frame
// equals the frame drawn whole.
TEST_F(IncrementalFrames, ALargePictureMovingAtOneSizeIsScaledOnce) {
  eng::scene s("scroll");
  auto& cam_obj = s.create_object("Main Camera");
  cam_obj.set_local_position(0.0f, 0.0f, -10.0f);
  cam_obj.add_component<eng::camera>(900.0f);
  auto& layer = s.create_object("layer");
  layer.set_local_scale(14.0f, 20.0f);
  layer.add_component<eng::sprite_renderer>("fixture_panel");
  pair_of_painters p(540, 960, text, catalog);
  const auto scaled = [&] { return p.part.target().stats().scaled_pixels; };
  // Frames that scaled anything once it has been drawn at its size for two: a pixel more or less of width
  // where its edges fall may come now and then, a scaling every frame may not.
  int frames_scaled = 0;
  for (int f = 0; f < 40; ++f) {
    layer.set_local_position(-150.0f + 15.0f * float(f), 45.0f - 7.5f * float(f), 0.0f);
    const std::uint64_t before = scaled();
    ASSERT_EQ(p.frame(&s), "") << "frame " << f;
    if (f == 0) {
      ASSERT_GT(scaled(), std::uint64_t(320 * 320)) << "a large picture, scaled";
    }
    if (f >= 2 && scaled() > before) ++frames_scaled;
  }
  EXPECT_LE(frames_scaled, 3) << "scaled again while it only moved";
  for (int f = 0; f < 10; ++f) {
    layer.set_local_scale(14.0f + 0.25f * float(f + 1), 20.0f);
    const std::uint64_t before = scaled();
    ASSERT_EQ(p.frame(&s), "") << "growing, frame " << f;
    EXPECT_GT(scaled(), before) << "growing, frame " << f;
  }
}

// A frame with nothing changed draws nothing and shows nothing.
TEST_F(IncrementalFrames, AnUnchangedFrameDrawsNoBox) {
  eng::scene s("still");
  auto& cam_obj = s.create_object("Main Camera");
  cam_obj.set_local_position(0.0f, 0.0f, -10.0f);
  cam_obj.add_component<eng::camera>(900.0f);
  s.create_object("dot").add_component<eng::sprite_renderer>("fixture_dot");
  pair_of_painters p(540, 960, text, catalog);
  ASSERT_EQ(p.frame(&s), "");
  p.part.draw_scene(&s);
  EXPECT_TRUE(p.part.target().finish().empty());
  // Moved by a pixel, it redraws about its own box, old and new, not the frame.
  s.objects().back()->set_local_position(2.0f, 0.0f, 0.0f);
  p.part.draw_scene(&s);
  const auto boxes = p.part.target().finish();
  ASSERT_FALSE(boxes.empty());
  std::uint64_t area = 0;
  for (const SDL_Rect& b : boxes) area += std::uint64_t(b.w) * std::uint64_t(b.h);
  EXPECT_LT(area, std::uint64_t(80 * 80));
}

// The game's own village, with its clouds and figures, a building's panel opened (the camera goes to it) and
// closed, and the options.
TEST(IncrementalVillage, DrawnInPartEqualsDrawnWhole) {
  qm::game_state gs;
  eng::testing::harness h;
  qm::register_content();
  qm::register_scenes(gs, h.scenes());
  eng::platform::text_system text;
  h.store().set_int("INTRO_CHK", qm::kIntroDone);
  ASSERT_TRUE(h.load(std::string(qm::kPlayScene)));
  pair_of_painters p(540, 960, text, eng::sprite_catalog::global());
  auto run = [&](int n, const char* what) {
    for (int i = 0; i < n; ++i) {
      h.frame();
      const std::string d = p.frame(h.current());
      ASSERT_EQ(d, "") << what << ", frame " << i;
    }
  };
  run(40, "at rest");
  auto* home = h.find_component<qm::home_ui_script>();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), qm::pop::weapon));
  run(40, "the weapons opening");
  home->pop_close();
  run(30, "the weapons closing");
  ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), qm::pop::option));
  run(30, "the options");
  EXPECT_LT(p.drawn, std::uint64_t(p.frames) * 540u * 960u);
  h.scenes().unload();
}

// Drawing the village in part allocates nothing once warm, frame after frame of its clouds and figures.
TEST(IncrementalVillage, FramesDrawnInPartAllocateNothingOnceWarm) {
  qm::game_state gs;
  {
    eng::testing::harness h;
    qm::register_content();
    qm::register_scenes(gs, h.scenes());
    h.store().set_int("INTRO_CHK", qm::kIntroDone);
    ASSERT_TRUE(h.load(std::string(qm::kPlayScene)));
    h.advance(2.0);
    eng::platform::text_system text;
    offscreen_target small(540, 960);
    scene_painter p(small.renderer(), text);
    p.target().set_recording(true);
    long drawing = 0;
    std::uint64_t boxes = 0;
    for (int i = 0; i < 150; ++i) {
      h.frame();
      const long before = qm_test::allocations_here();
      p.draw_scene(h.current());
      boxes += p.target().finish().size();
      if (i >= 120) drawing += qm_test::allocations_here() - before;
    }
    EXPECT_GT(boxes, 0u);
    EXPECT_EQ(drawing, 0);
  }
}

}  // namespace
