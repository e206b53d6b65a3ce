// Ten stages played headless from the village's battle button by scripted taps on the buttons and the
// arrow keys: every wave, every boss, every clear and the walk to the next stage, on the virtual clock.
#include "engine/scene/input.hpp"
#include "game/rewards/archive_script.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


class battle_e2e : public battle_fixture {};

TEST_F(battle_e2e, TenStagesByScriptedTaps) {
  h->store().set_int("STAT_ATK", 300);  // a strike of 444: the stages go by in minutes of game time
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  const double began = now();
  int taps = 0;
  int bosses_seen = 0;
  int last_stage = gs.game.stage_num;
  while (gs.game.stage_num <= 10 && now() - began < 900.0) {
    ASSERT_TRUE(gs.battle_ui.hp_player_now > eng::decimal(0)) << "the hero fell at stage " << gs.game.stage_num;
    if (gs.game.stage_num != last_stage) {
      EXPECT_EQ(gs.game.stage_num, last_stage + 1);
      last_stage = gs.game.stage_num;
    }
    if (!gs.game.command_start) {
      h->frame();
      continue;
    }
    if (gs.game.stage_sub_num == 5 && gs.monster.now_monster_num == 0) bosses_seen = gs.game.stage_num;
    const bool right = gs.game.command_now_num == 1;
    if (taps % 2 == 0) {
      ASSERT_TRUE(h->click(right ? "btn_right" : "btn_left"));
    } else {
      h->key_press(right ? eng::key::right : eng::key::left);
    }
    ++taps;
    // About ten taps a second: the strips ease a slot into the hit zone within a few frames.
    h->frames(4);
  }
  EXPECT_EQ(gs.game.stage_num, 11);
  EXPECT_EQ(bosses_seen, 10);
  EXPECT_EQ(gs.archive.monster_kill_count_2, 10) << "one boss per stage";
  EXPECT_EQ(gs.archive.monster_kill_count, 10 * (11 + 10 + 11 + 11)) << "the waves' kills";
  EXPECT_GT(gs.game.player_level, 10);
  EXPECT_EQ(h->store().get_int("STAGE_NUM"), 11) << "each clear reached the store";
  EXPECT_EQ(gs.game.combo_count, gs.archive.combo_max) << "no tap missed";
}

}  // namespace
}  // namespace qm_test
