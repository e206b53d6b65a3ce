// A boss fight with everyone on the field (five companions, four pets, Ares summoned) allocates nothing
// once its strikes, skills and numbers have been seen: the same again, taps included, adds no allocation.
// (A lightning strike writes its damage line to the debug log, which may allocate: the counted frames
// begin after the upgraded magic pet's second bolt; the after-heals and their sparkles run in them.)
// Counts the operator new calls of the test's own thread.
#include <gtest/gtest.h>

#include "tests/game/battle/party_fixture.hpp"
#include "tests/harness/alloc_count.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;

class party_frames : public party_fixture {};

TEST_F(party_frames, AWholePartyAtTheBossAllocatesNothingOnceWarm) {
  seed_companions({1, 2, 3, 4, 5});
  for (int p = 1; p <= 4; ++p) seed_int("PET_" + std::to_string(p) + "_LEVEL", 1);
  seed_string("SUMMON_SAVE_STRING", "o");
  seed_string("SUMMON_NOW_STRING", "o");
  seed_string("DARK_ITEM_GET_STRING", "jk");  // the upgraded heal and magic pets
  open_boss();
  player().summon_show();
  ASSERT_TRUE(gs.game.summon_active_bool);
  std::size_t landed = 0;
  // Twelve seconds: every companion, the dragon and Ares strike, both skills fire once their cool-downs
  // are over, and the hero strikes every sixth frame.
  auto fight = [&](bool skills) {
    for (int i = 0; i < 720; ++i) {
      hold();
      const eng::decimal hp = gs.battle_ui.hp_monster_now;
      gs.battle_ui.hp_player_now = gs.game.player_max_hp;
      gs.game.combo_count = 10;  // no milestone word
      if (i % 6 == 0) tap_correct();
      if (skills) {
        player().skill_heal();
        player().skill_attack();
      }
      h->frame();
      if (gs.battle_ui.hp_monster_now < hp) ++landed;
    }
  };
  fight(true);
  fight(true);  // the pool and the sequences have now seen a full cycle of both skills
  // Both skills fired together once ready, just before the count: the upgraded heal pet's after-heals
  // and their sparkles play out in the counted frames.
  for (int i = 0; i < 720 && (player().pet_1_count > 0 || player().pet_2_count > 0); ++i) {
    hold();
    h->frame();
  }
  player().skill_heal();
  player().skill_attack();
  ASSERT_EQ(player().pet_1_count, 10);
  ASSERT_EQ(player().pet_2_count, 10);
  hold_for(0.9);
  ASSERT_GT(landed, 200u);
  ASSERT_TRUE(gs.game.summon_active_bool);
  ASSERT_EQ(gs.game.stage_sub_num, 5);
  const long before = qm_test::allocations_here();
  fight(false);
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
}

}  // namespace
}  // namespace qm_test
