// The built app renders the battle's effects to a picture without a display: a strike's slash, a kill's
// blood burst and the fever banner, each at the reference size and at half of it. Each is told from the
// same battle's picture without it by the colours the effect brings into the part of the view where it plays.
#include "tests/screenshots/app_shot.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using app_shot::run_app;
using app_shot::slurp;

// The picture's pixels, to count colours in a part of it.
struct pixels {
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> rgba;
  bool empty() const { return rgba.empty(); }
  // The share of the pixels in the box (fractions of the picture) that the test holds.
  template <class F>
  double share(double x0, double y0, double x1, double y1, F test) const {
    long hits = 0;
    long all = 0;
    for (int y = int(y0 * h); y < int(y1 * h); y += 2) {
      for (int x = int(x0 * w); x < int(x1 * w); x += 2) {
        const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
        hits += test(p[0], p[1], p[2]) ? 1 : 0;
        ++all;
      }
    }
    return all == 0 ? 0.0 : double(hits) / double(all);
  }
  // The share of the pixels in the box that the test holds here and not in `before` at the same place: what
  // a change brought, whatever the two pictures share (a red monster in both, say).
  template <class F>
  double new_share(const pixels& before, double x0, double y0, double x1, double y1, F test) const {
    long hits = 0;
    long all = 0;
    for (int y = int(y0 * h); y < int(y1 * h); y += 2) {
      for (int x = int(x0 * w); x < int(x1 * w); x += 2) {
        const std::size_t at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        const std::uint8_t* p = &rgba[at];
        const std::uint8_t* q = &before.rgba[at];
        hits += test(p[0], p[1], p[2]) && !test(q[0], q[1], q[2]) ? 1 : 0;
        ++all;
      }
    }
    return all == 0 ? 0.0 : double(hits) / double(all);
  }
};

pixels load_pixels(const std::filesystem::path& png) {
  pixels out;
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (loaded == nullptr) return out;
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (img == nullptr) return out;
  out.w = img->w;
  out.h = img->h;
  out.rgba.resize(std::size_t(img->w) * std::size_t(img->h) * 4);
  for (int y = 0; y < img->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(img->pixels) + std::size_t(img->pitch) * std::size_t(y);
    std::copy(row, row + std::size_t(img->w) * 4, out.rgba.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(img->w) * 4));
  }
  SDL_FreeSurface(img);
  return out;
}

// The colours the effects bring: the slash's white-gold glow and magenta edge, the blood's deep red, the
// banner's flames.
bool glow(int r, int g, int b) { return (r >= 240 && g >= 215 && b >= 120) || (r >= 170 && b >= 190 && g <= 150); }
bool blood(int r, int g, int b) { return r >= 140 && g <= 60 && b <= 70; }
bool flame(int r, int g, int b) { return r >= 200 && g >= 40 && g <= 200 && b <= 110 && r - g >= 60; }

class EffectsScreenshot : public app_shot::fixture {
 protected:
  // A save past the prologue at stage 1, the app's picture of a panel, and its log.
  pixels shot(const std::string& open, const std::string& size, std::string& log) {
    const std::string name = open + "_" + size;
    const auto store = store_in(name, [](eng::kv_store& st) {
      st.set_int("INTRO_CHK", 100);
      st.set_int("EVENT_OK_COUNT", 20);
      st.set_int("STAGE_NUM", 1);
    });
    const auto png = dir / (name + ".png");
    EXPECT_EQ(run_app(dir, {"--screenshot", png.string(), "--store", store.string(), "--scene", "play", "--after",
                            "0.5", "--open", open, "--language", "ENGLISH", "--size", size}),
              0)
        << name << ": " << slurp(dir / "out.txt");
    log = slurp(store.parent_path() / "quillmoor.log");
    pixels p = load_pixels(png);
    EXPECT_EQ(std::to_string(p.w) + "x" + std::to_string(p.h), size) << name;
    return p;
  }
};

TEST_F(EffectsScreenshot, AStrikeAKillAndTheFeverBannerShowAtBothSizes) {
  for (const char* size : {"1080x1920", "540x960"}) {
    std::string log;
    const pixels plain = shot("battle", size, log);
    const pixels strike = shot("strike", size, log);
    EXPECT_NE(log.find("effect_shot_driver: frozen"), std::string::npos) << size;
    const pixels kill = shot("kill", size, log);
    EXPECT_NE(log.find("effect_shot_driver: frozen"), std::string::npos) << size;
    const pixels fever = shot("fever_banner", size, log);
    EXPECT_NE(log.find("effect_shot_driver: frozen"), std::string::npos) << size;
    ASSERT_FALSE(plain.empty() || strike.empty() || kill.empty() || fever.empty()) << size;

    // In front of the hero, where the strike lands, between the status panels and the combo.
    const double x0 = 0.45, y0 = 0.2, x1 = 0.9, y1 = 0.5;
    const double glow_plain = plain.share(x0, y0, x1, y1, glow);
    const double glow_strike = strike.share(x0, y0, x1, y1, glow);
    EXPECT_GT(glow_strike, glow_plain + 0.03) << size << ": the slash and its sparks";
    const double blood_plain = plain.share(0.35, y0, 0.8, y1, blood);
    const double blood_kill = kill.share(0.35, y0, 0.8, y1, blood);
    EXPECT_GT(blood_kill, blood_plain + 0.005) << size << ": the kill's blood";
    // Red the kill brought where there was none: the wave's monster may be red itself (which one comes
    // depends on every draw made before, the village's walkers' too).
    EXPECT_GT(kill.new_share(plain, 0.35, y0, 0.8, y1, blood), 0.005) << size;
    // The banner runs across the whole view at the fighters' height; counted behind the hero, clear of
    // the figures, whose colours are not the banner's.
    const double flame_plain = plain.share(0.0, 0.4, 0.3, 0.47, flame);
    const double flame_fever = fever.share(0.0, 0.4, 0.3, 0.47, flame);
    EXPECT_GT(flame_fever, 0.4) << size << ": the fever banner";
    EXPECT_LT(flame_plain, 0.05) << size;
  }
}

}  // namespace
