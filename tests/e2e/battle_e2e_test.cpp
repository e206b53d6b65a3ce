// Ten stages played headless from the village's battle button by scripted taps on the buttons and the
// arrow keys: every wave, every boss, every clear and the walk to the next stage, on the virtual clock.
#include "engine/scene/input.hpp"
#include "game/rewards/archive_script.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace qm_test {
namespace {

using gm = qm::game_manager;

class battle_e2e : public battle_fixture {};

TEST_F(battle_e2e, TenStagesByScriptedTaps) {
  h->store().set_int("STAT_ATK", 300);  // a strike of 444: the stages go by in minutes of game time
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([] { return gm::command_start; }, 5.0));
  const double began = now();
  int taps = 0;
  int bosses_seen = 0;
  int last_stage = gm::stage_num;
  while (gm::stage_num <= 10 && now() - began < 900.0) {
    ASSERT_TRUE(qm::battle_ui_script::hp_player_now > eng::decimal(0)) << "the hero fell at stage " << gm::stage_num;
    if (gm::stage_num != last_stage) {
      EXPECT_EQ(gm::stage_num, last_stage + 1);
      last_stage = gm::stage_num;
    }
    if (!gm::command_start) {
      h->frame();
      continue;
    }
    if (gm::stage_sub_num == 5 && qm::monster_script::now_monster_num == 0) bosses_seen = gm::stage_num;
    const bool right = gm::command_now_num == 1;
    if (taps % 2 == 0) {
      ASSERT_TRUE(h->click(right ? "btn_right" : "btn_left"));
    } else {
      h->key_press(right ? eng::key::right : eng::key::left);
    }
    ++taps;
    // About ten taps a second: the strips ease a slot into the hit zone within a few frames.
    h->frames(4);
  }
  EXPECT_EQ(gm::stage_num, 11);
  EXPECT_EQ(bosses_seen, 10);
  EXPECT_EQ(qm::archive_script::monster_kill_count_2, 10) << "one boss per stage";
  EXPECT_EQ(qm::archive_script::monster_kill_count, 10 * (11 + 10 + 11 + 11)) << "the waves' kills";
  EXPECT_GT(gm::player_level, 10);
  EXPECT_EQ(h->store().get_int("STAGE_NUM"), 11) << "each clear reached the store";
  EXPECT_EQ(gm::combo_count, qm::archive_script::combo_max) << "no tap missed";
}

}  // namespace
}  // namespace qm_test
