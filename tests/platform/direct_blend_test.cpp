// The software window blends copies straight into its own pixels and keeps the frame's unchanging backdrop as
// pixels. Both must draw what SDL's own blitters draw: three painters follow one scene into window-like
// surfaces (32-bit, no alpha of their own): one through SDL alone, one blending directly and redrawing only what
// changed (keeping the backdrop), one blending directly and drawing every frame whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/painter.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/render.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/harness.hpp"
#include "tests/platform/fixture_packs.hpp"
#include "tests/platform/window_pixels.hpp"

namespace {

using eng::platform::scene_painter;

struct difference {
  int most = 0;             // the largest difference of a channel
  std::uint64_t off = 0;    // pixels with any channel off
  std::string where;        // the first pixel at the largest difference
};

difference compare(const window_pixels& a, const window_pixels& b) {
  difference d;
  for (int y = 0; y < a.surface->h; ++y) {
    for (int x = 0; x < a.surface->w; ++x) {
      const std::uint32_t p = a.at(x, y) & 0xFFFFFFu;
      const std::uint32_t q = b.at(x, y) & 0xFFFFFFu;
      if (p == q) continue;
      ++d.off;
      int m = 0;
      for (int sh : {0, 8, 16}) m = std::max(m, std::abs(int((p >> sh) & 0xFF) - int((q >> sh) & 0xFF)));
      if (m > d.most) {
        d.most = m;
        d.where = std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return d;
}

// The three painters on one scene.
struct three_painters {
  three_painters(int w, int h, eng::platform::text_system& text, const eng::sprite_catalog& catalog)
      : sdl_px(w, h), part_px(w, h), whole_px(w, h), sdl(sdl_px.renderer, text, catalog),
        part(part_px.renderer, text, catalog), whole(whole_px.renderer, text, catalog) {
    for (scene_painter* p : {&sdl, &part, &whole}) p->target().set_recording(true);
    part.target().set_output(part_px.surface);
    whole.target().set_output(whole_px.surface);
  }
  // One frame drawn three ways: how far the directly blended frames are from SDL's, and whether the frame
  // drawn in part equals the frame drawn whole ("" when it does).
  std::string frame(const eng::scene* s, difference& from_sdl) {
    whole.target().invalidate();
    for (scene_painter* p : {&sdl, &part, &whole}) {
      p->draw_scene(s);
      (void)p->target().finish();
      SDL_RenderFlush(p->renderer());
    }
    from_sdl = compare(whole_px, sdl_px);
    const difference d = compare(part_px, whole_px);
    return d.off == 0 ? "" : std::to_string(d.off) + " pixels differ, the most at " + d.where;
  }
  window_pixels sdl_px, part_px, whole_px;
  scene_painter sdl, part, whole;
};

// Blended here as SDL's blitters blend, channel by channel: no pixel may differ at all.

TEST(DirectBlend, TintsFadesFlashesAndAStillBackdropDrawAsSdlDrawsThem) {
  eng::ui_text::set_language_hint("");
  eng::sprite_catalog catalog;
  ASSERT_FALSE(fixture_packs::pack("ui").empty()) << "no fixture pack in " << QM_ART_FIXTURES;
  ASSERT_TRUE(eng::load_atlas_pack(catalog, fixture_packs::pack("ui")).ok);
  ASSERT_TRUE(eng::load_atlas_pack(catalog, fixture_packs::pack("characters")).ok);
  eng::rig_library rigs;
  eng::rig_def rig;
  rig.name = "fixture_rig";
  rig.animations = {{"idle", 1.2f}, {"attack", 0.5f}, {"damage", 0.4f}};
  rig.skins = {"default"};
  rigs.add(rig);
  eng::platform::text_system text;

  eng::scene s("blend");
  auto& cam_obj = s.create_object("Main Camera");
  cam_obj.set_local_position(0.0f, 0.0f, -10.0f);
  cam_obj.add_component<eng::camera>(900.0f);
  // A backdrop that stays (kept as pixels after a few frames), a half-clear layer over it, a dot that drifts
  // and changes tint and fade, and a figure that strikes and flashes.
  auto& back = s.create_object("back");
  back.set_local_position(0.0f, 100.0f, 5.0f);
  back.set_local_scale(6.0f, 9.0f);
  auto& back_art = back.add_component<eng::sprite_renderer>("fixture_panel");
  auto& veil_obj = s.create_object("veil");
  veil_obj.set_local_position(40.0f, -60.0f, 4.0f);
  veil_obj.set_local_scale(3.0f, 3.0f);
  veil_obj.add_component<eng::sprite_renderer>("fixture_panel").set_color(eng::color{1.0f, 1.0f, 1.0f, 0.5f});
  auto& dot_obj = s.create_object("dot");
  auto& dot = dot_obj.add_component<eng::sprite_renderer>("fixture_dot");
  dot_obj.set_local_scale(2.3f, 2.3f);
  auto& fig_obj = s.create_object("fig");
  fig_obj.set_local_position(200.0f, -300.0f, 0.0f);
  fig_obj.set_local_scale(175.0f, 175.0f);
  auto& fig = fig_obj.add_component<eng::skeleton_animation>("fixture_rig", rigs);
  fig.set_animation(0, "idle", true);
  auto& canvas = s.create_object("Canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& fade_obj = s.create_object("fade", &canvas);
  fade_obj.set_local_position(300.0f, 700.0f, 0.0f);
  fade_obj.add_component<eng::ui_rect>(160.0f, 160.0f);
  auto& fade = fade_obj.add_component<eng::ui_image>("fixture_dot");

  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{421, 777}}) {
    three_painters p(w, h, text, catalog);
    std::uint64_t kept = 0;
    for (int f = 0; f < 70; ++f) {
      dot_obj.set_local_position(-200.0f + 3.7f * float(f), -100.0f + 2.1f * float(f), 0.0f);
      fade.set_color(eng::color{1.0f, 1.0f, 1.0f, 1.0f - float(f % 35) / 34.0f});
      if (f == 0) back.set_local_position(0.0f, 100.0f, 5.0f);
      if (f == 10) dot.set_color(eng::color{1.0f, 0.6f, 0.3f, 0.8f});
      if (f == 20) fig.set_animation(0, "attack", false);
      if (f == 30) fig.set_animation(1, "damage", false);  // the hit flash
      if (f == 45) back.set_local_position(12.0f, 100.0f, 5.0f);  // the backdrop moves: kept pixels go
      if (f == 55) back_art.set_color(eng::color{0.55f, 0.8f, 0.35f, 1.0f});  // opaque and tinted: copied, not blended
      fig.advance(1.0f / 60.0f);
      difference from_sdl;
      ASSERT_EQ(p.frame(&s, from_sdl), "") << "frame " << f << " at " << w << "x" << h;
      EXPECT_EQ(from_sdl.most, 0) << "frame " << f << " at " << from_sdl.where << ", " << w << "x" << h;
      if (f == 44) kept = p.part.target().stats().base_builds;
    }
    // The still backdrop was kept, and kept again once it stood still after its move.
    EXPECT_GE(kept, 1u) << w << "x" << h;
    EXPECT_GT(p.part.target().stats().base_builds, kept) << w << "x" << h;
    EXPECT_GT(p.part.target().base_size(), 0u) << w << "x" << h;
  }
}

// The game's village at the window's default size, at rest and with its clouds and figures moving.
TEST(DirectBlend, TheVillageDrawsAsSdlDrawsIt) {
  qm::game_state gs;
  {
    eng::testing::harness h;
    qm::register_content();
    qm::register_scenes(gs, h.scenes());
    eng::platform::text_system text;
    h.store().set_int("INTRO_CHK", qm::kIntroDone);
    ASSERT_TRUE(h.load(std::string(qm::kPlayScene)));
    three_painters p(540, 960, text, eng::sprite_catalog::global());
    for (int i = 0; i < 60; ++i) {
      h.frame();
      difference from_sdl;
      ASSERT_EQ(p.frame(h.current(), from_sdl), "") << "frame " << i;
      EXPECT_EQ(from_sdl.most, 0) << "frame " << i << " at " << from_sdl.where;
    }
    h.scenes().unload();
  }
}

// A scaling across most of the window is shared out among threads in bands of rows; it must give the pixels
// of the same copy scaled in small parts, one at a time (a band that begins with the wrong source rows held,
// or misses or repeats a row at its edge, shows here).
TEST(DirectBlend, ALargeScalingInBandsEqualsTheSameScaledInSmallParts) {
  struct picture_case {
    const char* what;
    int w, h;
    SDL_FRect dst;
  } cases[] = {{"enlarged", 300, 200, {40.0f, 60.0f, 1000.0f, 1800.0f}},
               {"shrunk", 900, 1300, {17.5f, 3.25f, 700.0f, 1000.0f}},
               {"squeezed across, stretched down", 1200, 90, {0.0f, 0.0f, 1080.0f, 1920.0f}}};
  for (const picture_case& pc : cases) {
    window_pixels whole_px(1080, 1920), parts_px(1080, 1920);
    eng::platform::draw_target whole(whole_px.renderer), parts(parts_px.renderer);
    whole_px.record(whole);
    parts_px.record(parts);
    // Pixels of every colour and opacity, from a fixed sequence.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, pc.w, pc.h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    std::uint32_t seed = 12345;
    for (int y = 0; y < pc.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                   std::size_t(y) * std::size_t(picture->pitch));
      for (int x = 0; x < pc.w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        row[x] = seed;
      }
    }
    SDL_Texture* a = whole.texture_from(picture);
    SDL_Texture* b = parts.texture_from(picture);
    SDL_FreeSurface(picture);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const SDL_Rect src{0, 0, pc.w, pc.h};
    const SDL_Color mod{255, 255, 255, 255};
    whole.clear({20, 40, 60, 255});
    whole.copy(a, src, pc.dst, mod, SDL_BLENDMODE_BLEND);
    (void)whole.finish();
    const std::uint64_t scaled_whole = whole.stats().scaled_pixels;
    ASSERT_GE(scaled_whole, std::uint64_t(eng::platform::draw_target::parallel_scale_pixels)) << pc.what;
    // The same copy in tiles of 90 x 150, each scaled alone.
    parts.clear({20, 40, 60, 255});
    for (int y = 0; y < 1920; y += 150) {
      for (int x = 0; x < 1080; x += 90) {
        const SDL_Rect tile{x, y, 90, 150};
        parts.set_clip(&tile);
        parts.copy(b, src, pc.dst, mod, SDL_BLENDMODE_BLEND);
      }
    }
    parts.set_clip(nullptr);
    (void)parts.finish();
    EXPECT_EQ(parts.stats().scaled_pixels, scaled_whole) << pc.what << ": every pixel scaled once, in tiles";
    const difference d = compare(parts_px, whole_px);
    EXPECT_EQ(d.off, 0u) << pc.what << ": the most at " << d.where;
    whole.release(a);
    parts.release(b);
  }
}

}  // namespace
