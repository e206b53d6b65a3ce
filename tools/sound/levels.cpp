// Prints game/content/effect_levels.cpp: each effect's level in dB, bringing its loudest 400 ms (EBU R128
// momentary loudness, measured by libebur128) to its group's target. Run after changing an effect:
//
//   cmake --build build/test --target sound_levels && build/test/sound_levels > game/content/effect_levels.cpp
//
// A clip whose level would push its peak past 0.9 is named on stderr: give it more body instead of more gain.
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/content/content.hpp"
#include "game/content/effects.hpp"

namespace {

double loudest_400ms(std::vector<float> s) {
  constexpr unsigned long rate = 44100;
  s.resize(s.size() + rate * 4 / 10, 0.0f);
  ebur128_state* st = ebur128_init(1, rate, EBUR128_MODE_M);
  double best = -HUGE_VAL;
  for (std::size_t i = 0; i < s.size(); i += rate / 100) {
    ebur128_add_frames_float(st, s.data() + i, std::min<std::size_t>(rate / 100, s.size() - i));
    double m = 0.0;
    if (ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS) best = std::max(best, m);
  }
  ebur128_destroy(&st);
  return best;
}

}  // namespace

int main() {
  namespace c = qm::content;
  std::printf(
      "// Each effect's level in dB, bringing the loudest 400 ms of the clip to its group's target. Made by\n"
      "// tools/sound/levels.cpp (build the target sound_levels and run it: it prints this file); the content tests\n"
      "// measure every clip again and fail when a level is out of date.\n"
      "#include <string_view>\n\n#include \"game/content/effects.hpp\"\n\nnamespace qm::content {\n\nnamespace {\n"
      "struct level_row {\n  const char* clip;\n  float db;\n};\nconstexpr level_row k_levels[] = {\n");
  int status = 0;
  for (const auto& name : c::clip_names()) {
    const auto s = c::render_effect_unlevelled(name);
    const double db = std::round((c::group_target(c::group_of(name)) - loudest_400ms(s)) * 10.0) / 10.0;
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    const double levelled_peak = peak * std::pow(10.0, db / 20.0);
    if (levelled_peak > 0.9) {
      std::fprintf(stderr, "%s: peak %.2f at its level\n", name.c_str(), levelled_peak);
      status = 1;
    }
    std::printf("    {\"%s\", %.1ff},\n", name.c_str(), db);
  }
  std::printf(
      "};\n}  // namespace\n\nfloat effect_level_db(std::string_view clip) {\n  for (const auto& r : k_levels)\n"
      "    if (clip == r.clip) return r.db;\n  return 0.0f;\n}\n\n}  // namespace qm::content\n");
  return status;
}
