// The game scene "play" on the headless harness at 60 frames a second, past the prologue, with helpers
// to count the pickups asked for (by their sounds and by the busy members) and to empty the pools.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/app_options.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/time.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/game_settings.hpp"
#include "game/core/game_manager.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"
#include "tests/harness/harness.hpp"

namespace qm_test {

class loot_fixture : public ::testing::Test {
 protected:
  qm::game_state gs;
  using gg = qm::gold_get_script;

  void SetUp() override {
    reset(gs);
    h = std::make_unique<eng::testing::harness>();
    qm::register_content();
    qm::register_scenes(gs, h->scenes());
    h->store().set_int("INTRO_CHK", 100);
    h->store().set_int("EVENT_OK_COUNT", story_progress);
    h->store().set_int("STAGE_NUM", 1);
    ASSERT_TRUE(h->load("play"));
    h->frame();
    gold = h->find<gg>("gold_get_manager");
    ASSERT_NE(gold, nullptr);
  }
  void TearDown() override {
    h.reset();
    reset(gs);
  }
  static void reset(qm::game_state& gs) {
    eng::app_options::reset();
    qm::game_settings::reset();
    gs.reset();
  }

  // The pickups asked for so far, by the sounds of their requests (gems only while they sound).
  std::size_t coins() const {
    return h->audio().one_shot_count("coin_drop_1") + h->audio().one_shot_count("coin_drop_2") +
           h->audio().one_shot_count("coin_drop_3");
  }
  std::size_t irons() const { return h->audio().one_shot_count("iron_drop"); }
  std::size_t gems() const { return h->audio().one_shot_count("gem_drop"); }
  int busy(qm::currency c) const { return gold->busy_count(c); }

  // Puts every pickup away at once, as if they had all landed without paying.
  void clear_pools() {
    for (int c = 0; c < qm::kCurrencyCount; ++c) {
      gg::pickup_pool& p = gold->pool(qm::currency(c));
      for (int i = 0; i < p.count; ++i) p.members[i].obj->set_active(false);
    }
    h->frame();
    h->audio().clear();
  }

  // Runs frames until the condition holds or the seconds are over; true when it held.
  template <class F>
  bool run_until(F cond, double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
      if (cond()) return true;
      h->frame();
    }
    return cond();
  }
  double now() const { return eng::time::realtime_since_startup(); }

  int story_progress = 1000;
  std::unique_ptr<eng::testing::harness> h;
  gg* gold = nullptr;
};

}  // namespace qm_test
