// Leaving a battle: the request's three states (opened at once with input open, waiting for a calm
// moment, cancelled by a strike), the leave back to the village with the hero alive or fallen.
#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using pa = qm::player_act;
using home = qm::home_ui_script;
namespace mt = qm::monsters;

// The two helpers tell the request's states apart: neither object shown means no request, the wait
// mark means it is held back, and the pop-up means it was granted. The tests check both, because a
// refused request must not be left waiting either.
class leave : public battle_fixture {
 protected:
  void open_battle() {
    start_game();
    start_battle();
    // A fatal assertion returns only from this helper, so the test body would still go on after a
    // failure here.
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  }
  bool pop_shown() { return player().home_back_pop_obj->active_self(); }
  bool waiting() { return player().home_pop_wait_obj->active_self(); }
};

TEST_F(leave, WithInputOpenThePopUpOpensAtOnceAndStopsTime) {
  open_battle();
  ASSERT_TRUE(h->click("btn_home_battle"));
  EXPECT_TRUE(pop_shown());
  EXPECT_EQ(gs.home_ui.pop_open_name, "home_back");
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.0f);
  EXPECT_FALSE(waiting());
  ASSERT_TRUE(h->click("btn_homeback_pop_close"));
  EXPECT_FALSE(pop_shown());
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  // Closing has to bring the scale back to 1, or the battle would stay frozen behind the closed
  // pop-up.
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
}

TEST_F(leave, DuringAWaveChangeTheRequestWaitsAndOpensAtItsEnd) {
  open_battle();
  // One kill short of the first wave's target, with the monster at 1 hit point, so the next strike
  // ends the wave.
  gs.game.stage_monster_kill = mt::kill_target(1) - 1;
  gs.battle_ui.hp_monster_now = eng::decimal(1);
  // The click has to match the arrow now wanted: 1 asks for the right button, otherwise the left
  // one is pressed.
  ASSERT_TRUE(h->click(gs.game.command_now_num == 1 ? "btn_right" : "btn_left"));
  ASSERT_FALSE(gs.game.command_start);
  ASSERT_TRUE(h->click("btn_home_battle"));
  EXPECT_TRUE(waiting());
  EXPECT_FALSE(pop_shown());
  // Time must keep running while the request waits, since the wave change it waits for could not
  // finish otherwise.
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  // The wave change runs on and honours it when the next monster is there.
  ASSERT_TRUE(run_until([this] { return pop_shown(); }, 3.0));
  EXPECT_FALSE(waiting());
  // The pop-up comes only once input is open again, the same condition under which a click opens
  // it at once.
  EXPECT_TRUE(gs.game.command_start);
}

TEST_F(leave, AStrikeCancelsAWaitingRequest) {
  open_battle();
  // A boss's attack shuts input for half a second while it plays: the request waits.
  gs.game.stage_sub_num = 5;
  monster().boss_name = "stone";
  monster().monster_attack();
  ASSERT_FALSE(gs.game.command_start);
  ASSERT_TRUE(h->click("btn_home_battle"));
  ASSERT_TRUE(waiting());
  EXPECT_FALSE(pop_shown());
  // Input opens again; the hero's next strike cancels the request, and nothing opens it later.
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 1.0));
  // Enough hit points to outlast the strike. A kill could start a wave change, and its end would
  // honour a waiting request.
  gs.battle_ui.hp_monster_now = eng::decimal(100000);
  player().player_act_ani();
  EXPECT_FALSE(waiting());
  h->advance(1.0);
  EXPECT_FALSE(pop_shown());
}

TEST_F(leave, ThePopUpRefusesDuringThePrologueAndWhileTimeIsPaused) {
  open_battle();
  gs.game.intro_chk = 50;
  player().battle_out_pop_open();
  EXPECT_FALSE(pop_shown());
  // Refused outright and not queued, so nothing opens later when the prologue is over.
  EXPECT_FALSE(waiting());
  gs.game.intro_chk = qm::kIntroDone;
  // Half speed already counts as paused here; the scale need not be 0.
  eng::time::set_time_scale(0.5f);
  player().battle_out_pop_open();
  EXPECT_FALSE(pop_shown());
  // The time scale is global to the engine, so it is put back by hand.
  eng::time::set_time_scale(1.0f);
}

TEST_F(leave, LeavingAliveRunsLeftAndEndsInTheVillage) {
  open_battle();
  // Only the number is set, with no boss fight behind it, so that the village's step from 5 back
  // to 4 can be checked below.
  gs.game.stage_sub_num = 5;
  ASSERT_TRUE(h->click("btn_home_battle"));
  ASSERT_TRUE(h->click("btn_homeback_ok"));
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  EXPECT_FALSE(gs.game.battle_start);
  // 4 lasts while the hero runs off and becomes 5 once he is in the village.
  EXPECT_EQ(gs.player.battle_ready, 4);
  EXPECT_LT(player().object().local_scale().x, 0.0f) << "facing left";
  EXPECT_EQ(player().player_skelton_ani->current_animation(0), "run");
  const float start_x = player().object().local_position().x;
  h->frames(30);
  EXPECT_LT(player().object().local_position().x, start_x - 200.0f) << "running left";
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 1.0));
  // He comes in at the village's right end, still facing left, as if the run had gone on.
  EXPECT_FLOAT_EQ(player().object().local_position().x, 700.0f);
  EXPECT_LT(player().object().local_scale().x, 0.0f);
  EXPECT_FALSE(gs.home_ui.home_ui_close);
  EXPECT_EQ(gs.game.stage_sub_num, 4) << "the village turns the boss wave back into wave 4";
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);
  EXPECT_FLOAT_EQ(player().main_camera->orthographic_size(), 900.0f);
  EXPECT_FALSE(monster().monster_set_1_obj->active_self());
  EXPECT_TRUE(player().home_obj->active_self()) << "the village scenery is back";
  // The backdrop and the battle HUD are checked only after one more frame, unlike the village
  // scenery above.
  h->frame();
  EXPECT_FALSE(h->object("battle_bg_set")->active_self()) << "and the battle's backdrop is gone";
  EXPECT_FALSE(h->object("battle_ui_set")->active_self());
  // A second battle can start from there.
  h->frames(90);
  ASSERT_TRUE(h->click("btn_battle_start"));
  EXPECT_TRUE(run_until([this] { return gs.game.command_start; }, 3.0));
}

TEST_F(leave, LeavingFallenTheHeroStaysWhereHeFell) {
  open_battle();
  gs.battle_ui.hp_player_now = eng::decimal(1);
  // The hit is called directly, so the test need not wait for the attack timer. With 1 hit point
  // left it fells the hero.
  hud().monster_attack();
  ASSERT_TRUE(run_until([this] { return player().continue_pop_obj->active_self(); }, 4.0));
  // Read once the continue offer is up, so any movement of the fall itself is already over.
  const float fell_at = player().object().local_position().x;
  ASSERT_TRUE(h->click("btn_continue_leave"));
  h->frames(30);
  // In the same thirty frames a living hero runs more than 200 units to the left.
  EXPECT_FLOAT_EQ(player().object().local_position().x, fell_at);
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 1.0));
  EXPECT_FALSE(player().continue_pop_obj->active_self());
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);
}

TEST_F(leave, ARememberedWaveComesBackAtTheVillagesLeftEnd) {
  open_battle();
  // The remembered wave is written by hand, without entering a run. 3 differs from the first wave
  // just opened, so finding it later proves it was restored.
  player().remember_sub_stage_bool = true;
  player().remember_sub_stage = 3;
  player().battle_out();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 2.0));
  // The mirror of an ordinary leave: x is -700 instead of 700, and the hero faces right instead of
  // left.
  EXPECT_FLOAT_EQ(player().object().local_position().x, -700.0f);
  EXPECT_GT(player().object().local_scale().x, 0.0f);
  EXPECT_EQ(gs.game.stage_sub_num, 3);
}

}  // namespace
}  // namespace qm_test
