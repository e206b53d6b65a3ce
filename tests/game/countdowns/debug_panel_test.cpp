// The debug panel: only with --debug-panel in builds that carry it; its buttons by name.
#include <gtest/gtest.h>

#include "engine/core/app_options.hpp"
#include "game/core/debug_panel.hpp"
#include "play_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm_test::play_fixture;

// This test sits outside the QM_DEBUG_PANEL block, so it runs in builds with and without the
// panel. The buttons must be missing from the scene, not merely hidden: the lookup gives null,
// where a hidden button would still be found.
TEST_F(play_fixture, PanelIsAbsentWithoutTheSwitch) {
  start_game();
  EXPECT_FALSE(qm::debug_panel_enabled());
  EXPECT_EQ(h->object("test_btn_on_off"), nullptr);
  EXPECT_EQ(h->object("test_btn_set"), nullptr);
}

#if QM_DEBUG_PANEL

class debug_panel_fixture : public play_fixture {
 protected:
  // The order matters: the base SetUp resets the application options, so the switch has to be set
  // after it, and before start_game builds the scene. The last click opens the panel, so each test
  // begins with its buttons showing.
  void SetUp() override {
    play_fixture::SetUp();
    eng::app_options::current().debug_panel = true;
    start_game();
    ASSERT_TRUE(h->click("test_btn_on_off"));
  }
};

TEST_F(debug_panel_fixture, ToggleShowsAndHidesThePanel) {
  EXPECT_TRUE(active("test_btn_set"));
  h->click("test_btn_on_off");
  EXPECT_FALSE(active("test_btn_set"));
  EXPECT_FALSE(h->click("test_gold_get"));  // hidden buttons cannot be pressed
}

// The story count follows the stage as stage minus one: two presses from stage 1 give stage 3 and
// count 2. A minus at stage 1 must leave both alone, or the count would fall below zero.
TEST_F(debug_panel_fixture, StageButtonsStepStageAndStoryTogetherAndStopAtStageOne) {
  ASSERT_EQ(gs.game.stage_num, 1);
  h->click("test_stage_minus");
  EXPECT_EQ(gs.game.stage_num, 1);
  EXPECT_EQ(gs.game.event_ok_count, 0);
  h->click("test_stage_plus");
  h->click("test_stage_plus");
  EXPECT_EQ(gs.game.stage_num, 3);
  EXPECT_EQ(gs.game.event_ok_count, 2);
  EXPECT_EQ(store().get_int("STAGE_NUM"), 0);  // stored only by the next full save
  h->click("test_stage_minus");
  EXPECT_EQ(gs.game.stage_num, 2);
  EXPECT_EQ(gs.game.event_ok_count, 1);
}

TEST_F(debug_panel_fixture, StoryResetIsStoredAtOnce) {
  gs.game.event_ok_count = 40;
  h->click("test_event_reset");
  EXPECT_EQ(gs.game.event_ok_count, 0);
  EXPECT_TRUE(store().has_key("EVENT_OK_COUNT"));
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store().get_int("EVENT_OK_COUNT", -1), 0);
}

TEST_F(debug_panel_fixture, PartyButtonCyclesNineCombinations) {
  // Columns are companions 1 to 5. The ninth press leaves nobody, and the tenth repeats the first
  // row, which proves the cycle wraps.
  const int expected[10][5] = {
      {1, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 0, 0, 1}, {0, 0, 1, 0, 0},
      {0, 0, 1, 1, 0}, {0, 0, 0, 1, 0}, {1, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0},
  };
  for (int press = 0; press < 10; ++press) {
    h->click("test_friend_show");
    const int got[5] = {gs.game.friend_1_get_bool, gs.game.friend_2_get_bool, gs.game.friend_3_get_bool, gs.game.friend_4_get_bool,
                        gs.game.friend_5_get_bool};
    for (int f = 0; f < 5; ++f) EXPECT_EQ(got[f], expected[press][f]) << "press " << press << " companion " << f + 1;
    EXPECT_EQ(gs.game.pet_1_level + gs.game.pet_2_level + gs.game.pet_3_level, 3);
  }
}

TEST_F(debug_panel_fixture, CurrencyButtonAddsAndStoresTheTotals) {
  // Starting from 5 shows that the button adds to the total: 5 + 1000 gives 1005, where
  // overwriting would give 1000.
  gs.game.gem_total = 5;
  h->click("test_gold_get");
  EXPECT_EQ(gs.game.gold_total, eng::decimal(std::int64_t{1111111111111111111}));
  EXPECT_EQ(gs.game.iron_total, eng::decimal(100000));
  EXPECT_EQ(gs.game.key_total, 1000);
  EXPECT_EQ(gs.game.gem_total, 1005);
  EXPECT_EQ(store().get_string("GOLD_TOTAL"), "1111111111111111111");
  EXPECT_EQ(store().get_int("GEM_TOTAL"), 1005);
}

TEST_F(debug_panel_fixture, EraseWithoutPrologueShowsTheTitleAgain) {
  // A value put in beforehand makes the erase visible. INTRO_CHK must then read 100, the same
  // value the fixture uses for a finished prologue.
  store().set_int("STAGE_NUM", 40);
  h->click("test_all_delete_intro_skip");
  EXPECT_FALSE(store().has_key("STAGE_NUM"));
  EXPECT_EQ(store().get_int("INTRO_CHK"), 100);
  h->advance(3.5);
  EXPECT_EQ(h->current()->name(), qm::kTitleScene);
}

#endif

}  // namespace
