// The full save while a story scene plays: it writes the game as the scene found it, so that what a step
// hands out in memory is kept only once the scene has been seen to its end (quitting in the middle plays
// the scene again from the same state, and cannot hand it out twice); what the scene's end stores at once
// stays stored.
#include "tests/game/story/fixture_story.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

class scene_save : public scene_fixture {};

TEST_F(scene_save, AStepsGrantReachesTheStoreOnlyWithTheScenesProgress) {
  start_at(1, 0);
  gs.game.gem_total = 40;
  gs.game.summon_ent_lv = 1;
  game().game_save();
  ASSERT_EQ(stored("GEM_TOTAL"), 40);

  ev().event_chk();
  h->frame();
  ASSERT_TRUE(ev().scene_running());
  // What a step drops or raises, in memory.
  gs.game.gem_total = 140;
  gs.game.summon_ent_lv = 2;
  // The player leaves the game in the middle of the scene.
  game().on_application_pause(true);
  game().on_application_quit();
  EXPECT_EQ(stored("GEM_TOTAL"), 40) << "the game as the scene found it";
  EXPECT_EQ(stored("SUMMON_ENT_LV"), 1);
  EXPECT_EQ(stored("EVENT_OK_COUNT"), 0) << "so the scene plays again, from the same state";

  game().on_application_pause(false);
  press_to_end();
  ASSERT_TRUE(run_until([this] { return stored("EVENT_OK_COUNT") == 1; }, 10.0));
  game().game_save();
  EXPECT_EQ(stored("GEM_TOTAL"), 140) << "seen to its end, the scene's grants are the game's";
  EXPECT_EQ(stored("SUMMON_ENT_LV"), 2);
}

TEST_F(scene_save, AGrantTheEndStoresAtOnceOutlivesAFullSaveBeforeTheProgress) {
  // Stage 2's end grants the healing pet, stored at once, and stores its progress 3 s later.
  start_at(2, 1);
  gs.game.pet_1_level = 0;
  game().game_save();
  ASSERT_EQ(stored("PET_1_LEVEL"), 0);
  ev().event_chk();
  press_to_end();
  h->advance(1.0);
  ASSERT_EQ(stored("PET_1_LEVEL"), 1);
  ASSERT_EQ(stored("EVENT_OK_COUNT"), 1);
  game().game_save();
  EXPECT_EQ(stored("PET_1_LEVEL"), 1) << "the full save in the end's wait keeps the stored grant";
  EXPECT_EQ(stored("EVENT_OK_COUNT"), 1);
  ASSERT_TRUE(run_until([this] { return stored("EVENT_OK_COUNT") == 2; }, 5.0));
  game().game_save();
  EXPECT_EQ(stored("PET_1_LEVEL"), 1);
  EXPECT_EQ(stored("EVENT_OK_COUNT"), 2);
}

}  // namespace
}  // namespace qm_test
