// The game scene "play" on the headless harness at 60 frames a second, with a finished prologue, and
// helpers to start a battle from the village and to tap the side the hit zone asks for.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/app_options.hpp"
#include "engine/core/random.hpp"
#include "engine/time/time.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/command_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/game_settings.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"
#include "tests/harness/harness.hpp"

namespace qm_test {

inline void reset_process(qm::game_state& gs) {
  eng::app_options::reset();
  qm::game_settings::reset();
  gs.reset();
}

class battle_fixture : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override { make_harness(eng::testing::harness_options{}); }
  // A fresh harness (frames of the options' length) with a save past the prologue.
  void make_harness(const eng::testing::harness_options& o) {
    h.reset();
    reset_process(gs);
    h = std::make_unique<eng::testing::harness>(o);
    qm::register_content();
    qm::register_scenes(gs, h->scenes());
    h->store().set_int("INTRO_CHK", 100);
    h->store().set_int("EVENT_OK_COUNT", 1000);
  }
  void TearDown() override {
    h.reset();
    reset_process(gs);
  }

  // Builds "play" and runs its first frame, in which every component starts and the game loads.
  void start_game() {
    ASSERT_TRUE(h->load(qm::kPlayScene));
    h->frame();
  }
  // The village's battle button; the hero runs in and the battle starts.
  void start_battle() { ASSERT_TRUE(h->click("btn_battle_start")); }

  // Runs frames until the condition holds or the seconds are over; true when it held.
  template <class F>
  bool run_until(F cond, double seconds) {
    const double end = eng::time::realtime_since_startup() + seconds;
    while (eng::time::realtime_since_startup() < end) {
      if (cond()) return true;
      h->frame();
    }
    return cond();
  }

  // Taps the side the hit zone asks for (either counts as left), as the on-screen button does.
  void tap_correct() {
    if (gs.game.command_now_num == 1) {
      gm().right_tab();
    } else {
      gm().left_tab();
    }
  }
  void tap_wrong() {
    if (gs.game.command_now_num == 1) {
      gm().left_tab();
    } else {
      gm().right_tab();
    }
  }

  qm::game_manager& gm() { return *h->find<qm::game_manager>("game_manager"); }
  qm::player_act& player() { return *h->find<qm::player_act>("player"); }
  qm::monster_script& monster() { return *h->find<qm::monster_script>("monster_manager"); }
  qm::battle_ui_script& hud() { return *h->find<qm::battle_ui_script>("battle_ui_manager"); }
  double now() const { return eng::time::realtime_since_startup(); }

  std::unique_ptr<eng::testing::harness> h;
};

}  // namespace qm_test
