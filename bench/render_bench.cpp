// Drawing one frame into the SDL software renderer: the demo scene with about a hundred sprites and thirty
// UI texts (their textures cached after the first frame), plus the text layout of a changing number.
// Built when the bench links the platform library (which brings the SDL headers).
#if __has_include(<SDL_ttf.h>)

#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/demo_scene.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/painter.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"

namespace {

void BM_render_frame_software(benchmark::State& state) {
  eng::platform::register_demo_content();
  eng::platform::text_system text;
  eng::platform::offscreen_target target(1080, 1920);
  eng::platform::scene_painter painter(target.renderer(), text);
  eng::scene s("bench");
  eng::platform::build_demo_scene(s, 80, 30);
  painter.draw_scene(&s);  // warm: textures and layouts made once
  const auto made = painter.texts().stats().textures_made;
  for (auto _ : state) {
    painter.draw_scene(&s);
    benchmark::ClobberMemory();
  }
  state.counters["world_items"] = double(painter.last_frame().world_items);
  state.counters["ui_items"] = double(painter.last_frame().ui_items);
  state.counters["new_textures"] = double(painter.texts().stats().textures_made - made);
}
BENCHMARK(BM_render_frame_software)->Unit(benchmark::kMillisecond);

// The same frame at the window's default size (540 x 960): a quarter of the pixels to fill.
void BM_render_frame_software_small(benchmark::State& state) {
  eng::platform::register_demo_content();
  eng::platform::text_system text;
  eng::platform::offscreen_target target(540, 960);
  eng::platform::scene_painter painter(target.renderer(), text);
  eng::scene s("bench");
  eng::platform::build_demo_scene(s, 80, 30);
  painter.draw_scene(&s);
  for (auto _ : state) {
    painter.draw_scene(&s);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_render_frame_software_small)->Unit(benchmark::kMillisecond);

// A counter that changes every frame: a new layout and a new texture each time.
void BM_render_changing_text(benchmark::State& state) {
  eng::platform::text_system text;
  eng::platform::offscreen_target target(1080, 1920);
  eng::platform::scene_painter painter(target.renderer(), text);
  eng::scene s("bench");
  auto& canvas = s.create_object("Canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& o = s.create_object("gold", &canvas);
  o.add_component<eng::ui_rect>(600.0f, 80.0f);
  auto& t = o.add_component<eng::ui_text>("0");
  t.set_font_size(48);
  long n = 0;
  for (auto _ : state) {
    t.set_text(std::to_string(1234567 + n++));
    painter.draw_scene(&s);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_render_changing_text)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
