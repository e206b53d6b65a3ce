// Prints the sounds' level tables. Run after changing an effect or the sound player:
//
//   cmake --build build/test --target sound_levels
//   build/test/sound_levels > game/content/effect_levels.cpp
//   build/test/sound_levels --events > game/content/event_levels.cpp
//
// Without arguments: each effect's level in dB, bringing its loudest 400 ms (EBU R128 momentary loudness,
// measured by libebur128) to its group's target. A clip whose level would push its peak past 0.9 is named on
// stderr: give it more body instead of more gain.
//
// With --events: the level of each operation of the sound player (each roll of it apart), as the player hears it:
// the sound player plays it on a recording backend, the mixer plays the recording (every clip at once, in stereo)
// and its loudest 400 ms is brought to the target of its kind. Run it after the effect levels.
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/event_render.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "game/content/content.hpp"
#include "game/content/effects.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"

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

double loudest_400ms_stereo(const std::vector<float>& stereo) {
  constexpr unsigned long rate = 44100;
  ebur128_state* st = ebur128_init(2, rate, EBUR128_MODE_M);
  double best = -HUGE_VAL;
  const std::size_t frames = stereo.size() / 2;
  for (std::size_t i = 0; i < frames; i += rate / 100) {
    ebur128_add_frames_float(st, stereo.data() + 2 * i, std::min<std::size_t>(rate / 100, frames - i));
    double m = 0.0;
    if (ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS) best = std::max(best, m);
  }
  ebur128_destroy(&st);
  return best;
}

int print_effect_levels() {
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

// ---- the sound player's operations ----

// The kinds of operation heard side by side, and the loudest 400 ms each is set to (stereo, LUFS). A kill comes
// on top of the strike that made it, so it sits 3 LU under a strike: the killing strike is then less than 2 LU
// above a plain one. The interface sits under everything, the fanfares a little over the strikes.
enum class kind { interface, strike, kill, pickup, fanfare };
constexpr double k_strike = -26.0;
double target(kind k) {
  switch (k) {
    case kind::interface:
      return k_strike - 5.0;
    case kind::strike:
      return k_strike;
    case kind::kill:
      return k_strike - 3.0;
    case kind::pickup:
      return k_strike - 3.0;
    case kind::fanfare:
      return k_strike + 1.0;
  }
  return k_strike;
}

using op = void (qm::sound_script::*)();
struct event_row {
  const char* event;
  kind k;
  op play;
  int roll = 0;         // the roll it needs: the kill variant (1..3) or the coin (1..3); 0 for none
  bool locked = false;  // the kill lock set first: the hit alone
};

const event_row k_events[] = {
    {"score_up_play", kind::interface, &qm::sound_script::score_up_play},
    {"pop_open_play", kind::interface, &qm::sound_script::pop_open_play},
    {"talk_1_play", kind::interface, &qm::sound_script::talk_1_play},
    {"talk_2_play", kind::interface, &qm::sound_script::talk_2_play},
    {"talk_3_play", kind::interface, &qm::sound_script::talk_3_play},
    {"equip_1_play", kind::interface, &qm::sound_script::equip_1_play},
    {"equip_2_play", kind::interface, &qm::sound_script::equip_2_play},
    {"sword_play", kind::strike, &qm::sound_script::sword_play},
    {"player_hit_play", kind::strike, &qm::sound_script::player_hit_play},
    {"kill_play_3", kind::strike, &qm::sound_script::kill_play_3},
    {"kill_play.1", kind::kill, &qm::sound_script::kill_play_2, 1},
    {"kill_play.2", kind::kill, &qm::sound_script::kill_play_2, 2},
    {"kill_play.3", kind::kill, &qm::sound_script::kill_play_2, 3},
    {"kill_play.locked", kind::kill, &qm::sound_script::kill_play, 0, true},
    {"boss_kill_play", kind::kill, &qm::sound_script::boss_kill_play},
    {"thunder_play", kind::kill, &qm::sound_script::thunder_play},
    {"coin_drop_play.1", kind::pickup, &qm::sound_script::coin_drop_play, 1},
    {"coin_drop_play.2", kind::pickup, &qm::sound_script::coin_drop_play, 2},
    {"coin_drop_play.3", kind::pickup, &qm::sound_script::coin_drop_play, 3},
    {"iron_drop_play", kind::pickup, &qm::sound_script::iron_drop_play},
    {"gem_drop_play", kind::pickup, &qm::sound_script::gem_drop_play},
    {"item_get_play", kind::pickup, &qm::sound_script::item_get_play},
    {"heal_play", kind::pickup, &qm::sound_script::heal_play},
    {"level_up_play", kind::fanfare, &qm::sound_script::level_up_play},
    {"get_achive_play", kind::fanfare, &qm::sound_script::get_achive_play},
    {"get_friend_play", kind::fanfare, &qm::sound_script::get_friend_play},
    {"fever_start_play", kind::fanfare, &qm::sound_script::fever_start_play},
    {"sword_upgrade_play", kind::fanfare, &qm::sound_script::sword_upgrade_play},
    {"armor_use_play", kind::fanfare, &qm::sound_script::armor_use_play},
    {"sword_use_play", kind::fanfare, &qm::sound_script::sword_use_play},
    {"blacksmith_play", kind::fanfare, &qm::sound_script::blacksmith_play},
};
// The multi-kill: a hit, then two kill variants, each at its kill's level; this sets the whole of it.
constexpr const char* k_many = "kill_play_boss_many_play";

// The sound player in a scene of its own, on a recording backend, on the engine's frame loop.
class player_stage {
  qm::game_state gs;

 public:
  player_stage() : context_(eng::clip_library::shared(), recorder_), source_("effects", context_) {
    context_.set_clock([] { return eng::time::realtime_since_startup(); });
    scenes_.register_scene("sound", [this](eng::scene& s) {
      player_ = &s.create_object("sound").add_component<qm::sound_script>(gs, &source_);
    });
    scenes_.load("sound");
    loop_.frame(1.0 / 60.0);
  }

  // The operation's one-shots from a run with this seed (its delayed parts included), at times from 0.
  std::vector<eng::audio_event> run(const event_row& row, std::uint64_t seed) {
    eng::random().seed(seed);
    recorder_.clear();
    player_->kill_sound_play_bool = row.locked;
    const double at = eng::time::realtime_since_startup();
    (player_->*row.play)();
    for (int i = 0; i < 90; ++i) loop_.frame(1.0 / 60.0);  // the delayed parts and every lock are over
    player_->kill_sound_play_bool = false;
    std::vector<eng::audio_event> out = recorder_.events_of(eng::audio_event_kind::one_shot);
    for (auto& e : out) e.time -= at;
    return out;
  }
  qm::sound_script& player() { return *player_; }

 private:
  eng::recording_audio_backend recorder_;
  eng::audio_context context_;
  eng::effect_source source_;
  eng::scene_manager scenes_;
  eng::runtime loop_{scenes_};
  qm::sound_script* player_ = nullptr;
};

// The loudest 400 ms of the one-shots through the game's mixer in stereo (at a quarter, limiter off, so
// nothing is clamped; the quarter is given back).
double loudness_of(const std::vector<eng::audio_event>& events) {
  eng::mixer mix(44100, eng::mix_levels{1.0f, 1.0f, 0.25f, false});
  const auto r = eng::render_events(events, eng::clip_library::shared(), mix, 0.0, 2.2);
  return loudest_400ms_stereo(r.stereo) + 20.0 * std::log10(4.0);
}

double round_db(double db) { return std::round(db * 10.0) / 10.0; }

int print_event_levels() {
  qm::content::register_clips(eng::clip_library::shared());
  eng::clip_library::shared().wait_pending();
  player_stage stage;
  std::map<std::string, double> db;

  auto roll_of = [&](const event_row& row) {
    if (row.play == &qm::sound_script::coin_drop_play) return stage.player().coin_drop_ran + 1;
    return stage.player().ran_kill;
  };
  for (const auto& row : k_events) {
    std::vector<eng::audio_event> played;
    for (std::uint64_t seed = 1; seed < 1000; ++seed) {
      played = stage.run(row, seed);
      if (row.roll == 0 || roll_of(row) == row.roll) break;
    }
    for (auto& e : played) e.volume = 1.0f;
    db[row.event] = round_db(target(row.k) - loudness_of(played));
  }

  // Each of the nine pairs of variants the multi-kill can roll, at the levels just found; the mean is set.
  const event_row many{k_many, kind::kill, &qm::sound_script::kill_play_boss_many_play};
  std::map<std::string, double> heard;
  for (std::uint64_t seed = 1; seed < 2000 && heard.size() < 9; ++seed) {
    auto played = stage.run(many, seed);
    std::string pair;
    for (auto& e : played) {
      // The hit at once; each variant later, told by its kill clip.
      if (e.time < 0.1) {
        e.volume = static_cast<float>(std::pow(10.0, db["kill_play.locked"] / 20.0));
        continue;
      }
      for (const auto& [clip, variant] : {std::pair{"kill_1", "1"}, {"kill_2", "2"}, {"kill_3", "3"}})
        if (e.clip == clip) pair += variant;
    }
    if (pair.size() != 2 || heard.count(pair)) continue;
    for (auto& e : played) {
      if (e.time < 0.1) continue;
      // The variant of this one-shot: the kill clip started at its time.
      for (const auto& k : played)
        if (std::fabs(k.time - e.time) < 1e-9 && k.clip.rfind("kill_", 0) == 0)
          e.volume = static_cast<float>(std::pow(10.0, db[std::string("kill_play.") + k.clip.back()] / 20.0));
    }
    heard[pair] = loudness_of(played);
  }
  double sum = 0.0;
  for (const auto& [pair, l] : heard) sum += l;
  db[k_many] = heard.empty() ? 0.0 : round_db(target(kind::kill) - sum / static_cast<double>(heard.size()));

  std::printf(
      "// Each operation of the sound player at its level in dB: all the clips it starts, together and in stereo,\n"
      "// brought to the loudest 400 ms its kind is set to (a roll's variants apart). Made by tools/sound/levels.cpp\n"
      "// (sound_levels --events prints this file); the sound tests measure every operation again as it plays.\n"
      "#include <cmath>\n#include <string_view>\n\n#include \"game/content/content.hpp\"\n\nnamespace qm::content {\n\n"
      "namespace {\nstruct level_row {\n  const char* event;\n  float db;\n};\nconstexpr level_row k_levels[] = {\n");
  for (const auto& [event, level] : db) std::printf("    {\"%s\", %.1ff},\n", event.c_str(), level);
  std::printf(
      "};\n}  // namespace\n\nfloat sound_event_gain(std::string_view event) {\n  for (const auto& r : k_levels)\n"
      "    if (event == r.event) return std::pow(10.0f, r.db / 20.0f);\n  return 1.0f;\n}\n\n"
      "}  // namespace qm::content\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  eng::log::set_quiet(true);
  if (argc > 1 && std::strcmp(argv[1], "--events") == 0) return print_event_levels();
  if (argc > 1) {
    std::fprintf(stderr, "usage: sound_levels [--events]\n");
    return 2;
  }
  return print_effect_levels();
}
