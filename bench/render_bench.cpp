// Drawing one frame into the SDL software renderer: the demo scene with about a hundred sprites and thirty
// UI texts (their textures cached after the first frame), plus the text layout of a changing number.
// Built when the bench links the platform library (which brings the SDL headers).
#if __has_include(<SDL_ttf.h>)

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/demo_scene.hpp"
#include "engine/platform/draw_target.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/painter.hpp"
#include "engine/platform/pictures.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "game/scenes/scenes.hpp"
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

// The floor of a battle frame in the software window: the backdrop's five layers (an opaque sky and ground,
// trees, grass and bushes clear at their tops) scaled to 540 x 960 and moved a pixel, so the whole window is
// painted again, as when the camera follows the hero; against the bare window's clear of the same pixels.
SDL_Surface* layer_picture(int w, int h, int clear_rows, std::uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // Ragged tops: clear above a line that wanders, a few rows of soft edge, then opaque.
      const int top = clear_rows + int((seed >> 28) & 7);
      const std::uint32_t a = y < top ? 0u : y < top + 3 ? 0x60u + 0x30u * std::uint32_t(y - top) : 0xFFu;
      row[x] = (a << 24) | ((seed >> 8) & 0xFFFFFFu);
    }
  }
  return s;
}

void BM_backdrop_repaint(benchmark::State& state) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
  {
    eng::platform::draw_target target(renderer);
    target.set_recording(true);
    target.set_output(out);
    struct layer {
      SDL_Texture* texture;
      SDL_Rect src;
      SDL_FRect dst;
      SDL_BlendMode blend;
    };
    std::vector<layer> layers;
    const struct {
      int w, h, clear;
      SDL_FRect dst;
      SDL_BlendMode blend;
    } shapes[] = {{438, 275, 0, {-350, -8, 1097, 689}, SDL_BLENDMODE_NONE},
                  {613, 245, 87, {-356, 222, 1097, 438}, SDL_BLENDMODE_BLEND},
                  {27, 48, 0, {-375, 690, 1097, 476}, SDL_BLENDMODE_NONE},
                  {875, 210, 17, {-375, 429, 1097, 263}, SDL_BLENDMODE_BLEND},
                  {875, 103, 60, {-375, 564, 1097, 129}, SDL_BLENDMODE_BLEND}};
    std::uint32_t seed = 7;
    for (const auto& sh : shapes) {
      SDL_Surface* p = layer_picture(sh.w, sh.h, sh.clear, seed += 101);
      layers.push_back({target.texture_from(p), SDL_Rect{0, 0, sh.w, sh.h}, sh.dst, sh.blend});
      SDL_FreeSurface(p);
    }
    int f = 0;
    for (auto _ : state) {
      target.clear({0, 0, 0, 255});
      const float dx = float(f++ % 2);  // a pixel to and fro: the whole window differs every frame
      for (const layer& l : layers) {
        SDL_FRect d = l.dst;
        d.x += dx;
        target.copy(l.texture, l.src, d, {255, 255, 255, 255}, l.blend);
      }
      benchmark::DoNotOptimize(target.finish().size());
    }
    for (const layer& l : layers) target.release(l.texture);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(out);
}
BENCHMARK(BM_backdrop_repaint)->Unit(benchmark::kMicrosecond);

// What the bare window draws: the same pixels cleared.
void BM_bare_clear(benchmark::State& state) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
  for (auto _ : state) {
    SDL_FillRect(out, nullptr, 0);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(out);
}
BENCHMARK(BM_bare_clear)->Unit(benchmark::kMicrosecond);

// A battle's effects page (1024 x 1028, soft alpha) made into a software window's texture, as a battle does on
// its main thread when an effect comes back after its page was freed: decoded straight into the texture (0), or
// decoded by SDL_image into a surface and converted into the texture (1).
void BM_effects_page_to_texture(benchmark::State& state) {
  IMG_Init(IMG_INIT_PNG);
  qm::register_content();
  const eng::atlas_page* page = nullptr;
  for (const eng::atlas_page& p : eng::sprite_catalog::global().pages()) {
    if (p.half && p.name == "effects half/0.png") page = &p;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = out != nullptr ? SDL_CreateSoftwareRenderer(out) : nullptr;
  if (page == nullptr || r == nullptr) {
    state.SkipWithError("no effects page or renderer");
    return;
  }
  const bool direct = state.range(0) == 0;
  for (auto _ : state) {
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, page->width, page->height);
    void* px = nullptr;
    int pitch = 0;
    SDL_LockTexture(t, nullptr, &px, &pitch);
    if (direct) {
      eng::platform::decode_png_into(*page, px, pitch);
    } else {
      SDL_RWops* rw = SDL_RWFromConstMem(page->png.data(), int(page->png.size()));
      SDL_Surface* s = IMG_Load_RW(rw, 1);
      SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, px, pitch);
      SDL_FreeSurface(s);
    }
    SDL_UnlockTexture(t);
    SDL_DestroyTexture(t);
    benchmark::ClobberMemory();
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(out);
}
BENCHMARK(BM_effects_page_to_texture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
