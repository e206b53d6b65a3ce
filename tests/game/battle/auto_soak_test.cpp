// Auto play left alone for two hundred stages: the battle never stalls, whatever comes (waves, bosses, the
// stage clears, the hits and the pauses they bring).
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using pa = qm::player_act;
using ms = qm::monster_script;

class auto_soak : public fight_fixture {};

TEST_F(auto_soak, TwoHundredStagesGoByWithoutAStuckState) {
  // Coarse frames: the soak is about the states the battle passes through, and ten a second still gives every
  // wait of the battle (the shortest, the fastest strike pace, is 0.2 s) a frame of its own.
  make_harness(eng::testing::harness_options{.frame_delta = 0.1});
  // A hero strong enough that every stage falls to automatic strikes alone.
  h->store().set_int("STAT_ATK", 1000000);
  h->store().set_int("STAT_HP", 1000000);
  h->store().set_int("STAT_CRI", 300);
  h->store().set_int("PLAYER_LEVEL", 300);
  h->store().set_int("SWORD_NOW_NUM", 71);
  h->store().set_int("SWORD_71_LEVEL", 1000000);
  open_battle();
  start_auto();
  const int first = gs.game.stage_num;
  // Four waves, the boss and the clear: well under a minute of game time each; a minute means stuck.
  constexpr double k_stage_limit = 60.0;
  int stage = gs.game.stage_num;
  double since = now();
  int strikes_seen = 0;
  while (gs.game.stage_num < first + 200) {
    h->frame();
    if (gs.game.stage_num != stage) {
      stage = gs.game.stage_num;
      since = now();
      strikes_seen += gs.game.auto_play || gs.monster.auto_play_true_chk ? 1 : 0;
    }
    ASSERT_LT(now() - since, k_stage_limit)
        << "stuck at stage " << stage << " wave " << gs.game.stage_sub_num << " state " << gs.player.battle_ready
        << " auto " << gs.game.auto_play << " held " << gs.monster.auto_play_true_chk << " input " << gs.game.command_start;
  }
  EXPECT_EQ(strikes_seen, 200) << "auto play was on or held for its resume at every new stage";
  EXPECT_FALSE(gs.game.auto_play_boss_die) << "no boss was lost";
}

}  // namespace
}  // namespace qm_test
