// A headless game on the real scenes: the harness with the game's scenes registered, the game state
// reset before and after each test, and helpers to start the game scene and reach its components.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/datetime.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/harness.hpp"

namespace qm::testing {

class game_fixture : public ::testing::Test {
 protected:
  qm::game_state gs;
  game_fixture() {
    register_scenes(gs, h.scenes());
  }

  // Builds the game scene and runs its first frame, in which every component loads.
  game_manager& start_game() {
    EXPECT_TRUE(h.load(std::string(kPlayScene)));
    h.frame();
    game_manager* gm = h.find_component<game_manager>();
    EXPECT_NE(gm, nullptr);
    return *gm;
  }
  // A fresh process on the same store file: the file reopened, the game state at a new game's
  // values, the game scene built again.
  game_manager& restart_game() {
    h.scenes().unload();
    h.reopen_store();
    gs.reset();
    return start_game();
  }
  // The stored close time `seconds` before the harness's clock.
  void store_close_time_ago(std::int64_t seconds) {
    h.store().set_string("SAVE_GAME_CLOSE_TIME", h.now().plus_seconds(-seconds).to_string());
  }
  void finish_prologue() { h.store().set_int("INTRO_CHK", kIntroDone); }

  eng::testing::harness h;
};

}  // namespace qm::testing
