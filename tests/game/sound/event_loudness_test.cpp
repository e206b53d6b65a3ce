// The sound player's operations as they play: each one, every clip it starts together (its delayed parts too),
// mixed in stereo by the game's mixer from the recording backend, is as loud as the others of its kind; and a kill
// stands out from the strike it comes with by at most 2 LU.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/event_render.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/time/time.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"
#include "tests/harness/harness.hpp"
#include "tests/harness/sound_measure.hpp"

namespace {

namespace m = eng::testing::measure;
using op = void (qm::sound_script::*)();
using qm::sound_script;

// The operations heard side by side. Strikes: the hero's strike, the hero hit, a story strike. Kills: the kill
// (each variant), the boss counter's and the wave's kill, the multi-kill, the boss falling, the thunder of the
// magic pet. The rest as the interface, the pickups and the fanfares of rewards and upgrades.
struct row {
  const char* name;
  const char* kind;
  op play;
};
const row k_rows[] = {
    {"score_up_play", "interface", &sound_script::score_up_play},
    {"pop_open_play", "interface", &sound_script::pop_open_play},
    {"talk_1_play", "interface", &sound_script::talk_1_play},
    {"talk_2_play", "interface", &sound_script::talk_2_play},
    {"talk_3_play", "interface", &sound_script::talk_3_play},
    {"equip_1_play", "interface", &sound_script::equip_1_play},
    {"equip_2_play", "interface", &sound_script::equip_2_play},
    {"sword_play", "strike", &sound_script::sword_play},
    {"player_hit_play", "strike", &sound_script::player_hit_play},
    {"kill_play_3", "strike", &sound_script::kill_play_3},
    {"kill_play", "kill", &sound_script::kill_play},
    {"kill_play_2", "kill", &sound_script::kill_play_2},
    {"kill_play_boss_many_play", "kill", &sound_script::kill_play_boss_many_play},
    {"boss_kill_play", "kill", &sound_script::boss_kill_play},
    {"thunder_play", "kill", &sound_script::thunder_play},
    {"coin_drop_play", "pickup", &sound_script::coin_drop_play},
    {"iron_drop_play", "pickup", &sound_script::iron_drop_play},
    {"gem_drop_play", "pickup", &sound_script::gem_drop_play},
    {"item_get_play", "pickup", &sound_script::item_get_play},
    {"heal_play", "pickup", &sound_script::heal_play},
    {"level_up_play", "fanfare", &sound_script::level_up_play},
    {"get_achive_play", "fanfare", &sound_script::get_achive_play},
    {"get_friend_play", "fanfare", &sound_script::get_friend_play},
    {"fever_start_play", "fanfare", &sound_script::fever_start_play},
    {"sword_upgrade_play", "fanfare", &sound_script::sword_upgrade_play},
    {"armor_use_play", "fanfare", &sound_script::armor_use_play},
    {"sword_use_play", "fanfare", &sound_script::sword_use_play},
    {"blacksmith_play", "fanfare", &sound_script::blacksmith_play},
};

// The operations that roll are played with these seeds, so that every variant (every pair of the multi-kill's)
// is heard.
constexpr std::uint64_t k_rolled_seeds = 40;

bool rolls(op o) {
  return o == &sound_script::kill_play || o == &sound_script::kill_play_2 ||
         o == &sound_script::kill_play_boss_many_play || o == &sound_script::coin_drop_play;
}

class event_loudness : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    qm::content::register_clips(eng::clip_library::shared());
    eng::clip_library::shared().wait_pending();
    h.register_scene("s", [this](eng::scene& s) {
      player = &s.create_object("sound").add_component<sound_script>(gs, eng::context().effects);
    });
    h.load("s");
    h.frame();
  }

  // The loudest 400 ms, in stereo through the game's mixer, of what the calls played (their delayed parts too).
  double heard(const std::function<void()>& calls) {
    h.advance(2.0);  // every lock and earlier sound over
    h.audio().clear();
    const double from = eng::time::realtime_since_startup();
    calls();
    h.advance(0.6);
    eng::mixer mix;  // as the game opens it
    const auto r = eng::render_events(h.audio().events(), eng::clip_library::shared(), mix, from, from + 2.2);
    return m::momentary_max(r.stereo, 2, r.rate);
  }
  double heard(op o) {
    sound_script* p = player;
    return heard(std::function<void()>([p, o] { (p->*o)(); }));
  }

  eng::testing::harness h;
  sound_script* player = nullptr;
};

TEST_F(event_loudness, each_operation_is_within_2_LU_of_the_others_of_its_kind) {
  struct span {
    double lo = 1e9, hi = -1e9;
    std::string quietest, loudest;
  };
  std::map<std::string, span> kinds;
  auto note = [&](const std::string& kind, const std::string& what, double l) {
    span& s = kinds[kind];
    if (l < s.lo) s.lo = l, s.quietest = what;
    if (l > s.hi) s.hi = l, s.loudest = what;
    EXPECT_GT(l, -45.0) << what << " is heard";
  };
  for (const row& r : k_rows) {
    const std::uint64_t seeds = rolls(r.play) ? k_rolled_seeds : 1;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
      eng::random().seed(seed);
      note(r.kind, std::string(r.name) + " (seed " + std::to_string(seed) + ")", heard(r.play));
    }
  }
  // A kill in a burst, the lock on: its hit alone.
  note("kill", "kill_play locked", heard([&] {
         player->kill_play();
         h.advance(0.1);
         h.audio().clear();
         player->kill_play();
       }));
  for (const auto& [kind, s] : kinds) {
    std::fprintf(stderr, "%-9s %6.1f .. %6.1f LUFS (%s .. %s)\n", kind.c_str(), s.lo, s.hi, s.quietest.c_str(),
                 s.loudest.c_str());
    EXPECT_LE(s.hi - s.lo, 2.0) << kind << ": " << s.quietest << " at " << s.lo << " LUFS, " << s.loudest << " at "
                                << s.hi << " LUFS (refresh game/content/event_levels.cpp with sound_levels --events)";
  }
}

TEST_F(event_loudness, a_kill_is_at_most_2_LU_above_the_strike_also_with_the_strike_that_made_it) {
  const double strike = heard(&sound_script::sword_play);
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    eng::random().seed(seed);
    const double kill = heard(&sound_script::kill_play);
    const int variant = player->ran_kill;
    eng::random().seed(seed);
    // A strike that kills: the strike and the kill in one frame, as the hero's strike plays them.
    const double killing_strike = heard([&] {
      player->sword_play();
      player->kill_play();
    });
    EXPECT_LE(kill - strike, 2.0) << "variant " << variant;
    EXPECT_LE(killing_strike - strike, 2.0) << "variant " << variant;
    EXPECT_GT(killing_strike, strike) << "the kill is heard over its strike";
  }
}

}  // namespace
