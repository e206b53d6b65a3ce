// The game scene "play" on the headless harness, with a finished prologue so that the full save runs,
// and helpers to quit and start again after time away.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/app_options.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/ui.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/game_settings.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"
#include "tests/harness/harness.hpp"

namespace qm_test {

inline void reset_process(qm::game_state& gs) {
  eng::app_options::reset();
  qm::game_settings::reset();
  gs.reset();
}

class play_fixture : public ::testing::Test {
 protected:
  qm::game_state gs;
  // Quarter-second frames keep the long countdowns short to run; ads answer per frame either way.
  static constexpr double kFrame = 0.25;

  void SetUp() override {
    reset_process(gs);
    eng::testing::harness_options o;
    o.frame_delta = kFrame;
    h = std::make_unique<eng::testing::harness>(o);
    qm::register_scenes(gs, h->scenes());
    h->store().set_int("INTRO_CHK", 100);
    h->clear_log();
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
  // Lets the ads service answer: initialised, loaded (or failed), or a show played through.
  void settle() { h->frames(6); }

  // The application quits (full save), stays closed for `seconds` and starts again as a new process.
  void restart_after(std::int64_t seconds) {
    h->loop().notify_quit();
    h->advance_date(seconds);
    h->scenes().unload();
    h->reopen_store();
    gs.reset();
    start_game();
  }

  qm::game_manager& gm() { return *h->find<qm::game_manager>("game_manager"); }
  qm::reward_ad_script& ads() { return *h->find<qm::reward_ad_script>("reward_ad_manager"); }
  qm::blacksmith_script& smith() { return *h->find<qm::blacksmith_script>("blacksmith_manager"); }
  eng::kv_store& store() { return h->store(); }
  std::string text(const char* object) {
    const auto* t = h->find<eng::ui_text>(object);
    return t ? t->text() : "<no " + std::string(object) + ">";
  }
  bool active(const char* object) {
    const auto* o = h->object(object);
    return o && o->active_self();
  }

  std::unique_ptr<eng::testing::harness> h;
};

}  // namespace qm_test
