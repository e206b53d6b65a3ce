// The dungeon panel and its two runs: the prices (ties to even), the covers and the reward marks, keys paid
// only for a run that starts, the endless wave 3 and the wave that comes back, what the full save keeps of a
// run, the back key and auto play inside one, the summon made ready by the run-in.
#include "engine/render/skeleton_animation.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/archive_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using gm = qm::game_manager;
using ms = qm::monster_script;
using pa = qm::player_act;
using home = qm::home_ui_script;

class dungeon : public fight_fixture {
 protected:
  void SetUp() override {
    fight_fixture::SetUp();
    h->store().set_int("EVENT_OK_COUNT", 20);  // the dungeon opens above story progress 12
  }
  // The village's dungeon panel, as its building opens it.
  void open_panel() {
    ASSERT_TRUE(h->click("btn_dungeon"));
    ASSERT_TRUE(run_until([this] { return gs.home_ui.pop_open_name == "dungeon"; }, 3.0));
    ASSERT_TRUE(run_until([this] { return player().dungeon_pop_obj->active_self(); }, 3.0));
  }
  bool shown(const char* name) { return h->object(name)->active_self(); }
  std::string text_of(const char* name) { return h->find<eng::ui_text>(name)->text(); }
  // The infinite dungeon from the panel, and the frames until its monsters take taps.
  void enter_dungeon() {
    open_panel();
    ASSERT_TRUE(h->click("dungeon_btn_2"));
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 4.0));
  }
  void kill() {
    gs.battle_ui.hp_monster_now = eng::decimal(0);
    player().monster_kill_chk();
    ASSERT_TRUE(run_until([this] { return !gs.battle_ui.monster_defeated; }, 1.0));
  }
};

TEST_F(dungeon, PricesRoundToTheNearestKeyWithTiesToEven) {
  struct row {
    int n, exploration, infinite;
  };
  // n = hero level + stage; 14.5 and 17.5 go to the even neighbour, 11.5 to 12.
  const row rows[] = {{2, 15, 10}, {10, 17, 12}, {30, 21, 14}, {50, 25, 18}, {100, 35, 25}, {1000, 215, 160}};
  for (const row& r : rows) {
    const pa::dungeon_prices p = pa::dungeon_price(r.n);
    EXPECT_EQ(p.exploration, r.exploration) << r.n;
    EXPECT_EQ(p.infinite, r.infinite) << r.n;
  }
}

TEST_F(dungeon, ThePanelShowsThePricesOfLevelAndStageAndCoversWhatTheKeysDoNotPay) {
  h->store().set_int("PLAYER_LEVEL", 20);
  h->store().set_int("STAGE_NUM", 10);  // n = 30: 21 and 14 keys
  h->store().set_int("KEY_TOTAL", 14);
  start_game();
  open_panel();
  EXPECT_EQ(text_of("dungeon_key_text_1"), "21");
  EXPECT_EQ(text_of("dungeon_key_text_2"), "14");
  EXPECT_TRUE(shown("dungeon_no_cost_1"));
  EXPECT_FALSE(shown("dungeon_btn_1"));
  EXPECT_FALSE(shown("dungeon_no_cost_2")) << "exactly the price pays";
  EXPECT_TRUE(shown("dungeon_btn_2"));
  ASSERT_TRUE(h->click("dungeon_pop_close"));
  gs.game.key_total = 13;  // one key short
  gs.game.stage_num = 10;
  gs.game.player_level = 20;
  open_panel();
  EXPECT_TRUE(shown("dungeon_no_cost_2"));
  EXPECT_FALSE(shown("dungeon_btn_2"));
  // A covered offer's button does nothing even if pressed by hand.
  player().dungeon_start_nomal();
  EXPECT_EQ(gs.game.key_total, 13);
  EXPECT_FALSE(gs.player.dungeon_start_normal_bool);
}

TEST_F(dungeon, ARewardMarkOnceShownStaysShown) {
  h->store().set_int("ARTIFACT_28_LEVEL", 1);
  start_game();
  open_panel();
  EXPECT_FALSE(shown("adven_get_1_obj"));
  EXPECT_TRUE(shown("adven_get_2_obj"));
  EXPECT_FALSE(shown("adven_get_3_obj"));
  gs.game.artifact_level[28] = 0;
  player().dungeon_no_cost_chk();
  EXPECT_TRUE(shown("adven_get_2_obj"));
}

TEST_F(dungeon, KeysArePaidOnlyForARunThatStarts) {
  h->store().set_int("KEY_TOTAL", 500);
  start_game();
  player().dungeon_no_cost_chk();
  // Away from the village (a battle under way) neither run can start: nothing is paid, nothing is counted.
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  const int dungeon_count = gs.archive.dungeon_count;
  player().dungeon_start_nomal();
  player().dungeon_start_adven();
  EXPECT_EQ(gs.game.key_total, 500);
  EXPECT_EQ(gs.archive.dungeon_count, dungeon_count);
  EXPECT_FALSE(gs.player.dungeon_start_normal_bool);
  EXPECT_FALSE(gs.player.adven_bool);
  EXPECT_EQ(gs.player.battle_ready, 1);
}

TEST_F(dungeon, TheInfiniteDungeonStaysOnWaveThreeAndTheWaveBeforeItComesBack) {
  h->store().set_int("KEY_TOTAL", 100);
  h->store().set_int("STAGE_SUB_NUM", 2);
  start_game();
  const int stage = gs.game.stage_num;
  const int count = gs.archive.dungeon_count;
  enter_dungeon();
  EXPECT_TRUE(gs.player.dungeon_start_normal_bool);
  EXPECT_EQ(gs.game.key_total, 100 - pa::dungeon_price(gs.game.player_level + stage).infinite);
  EXPECT_EQ(gs.archive.dungeon_count, count + 1);
  EXPECT_EQ(gs.game.stage_sub_num, 3);
  EXPECT_EQ(h->find<eng::ui_text>("stage_num_text")->text(), "STAGE " + std::to_string(stage) + " - 3");
  // Far more kills than the wave's target of 12: the next normal monster comes every time.
  for (int k = 0; k < 30; ++k) {
    kill();
    EXPECT_EQ(gs.game.stage_sub_num, 3);
    EXPECT_EQ(gs.monster.now_monster_num, 1);
  }
  EXPECT_EQ(gs.game.stage_num, stage);
  EXPECT_FALSE(gs.player.player_go_right_bool) << "never a walk to another wave";
  player().battle_out();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 3.0));
  EXPECT_EQ(gs.game.stage_sub_num, 2);
  EXPECT_FALSE(gs.player.dungeon_start_normal_bool);
}

TEST_F(dungeon, BothRunsCountOneEntryEach) {
  h->store().set_int("KEY_TOTAL", 100);
  start_game();
  const int count = gs.archive.dungeon_count;
  enter_dungeon();
  player().battle_out();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 3.0));
  h->advance(1.5);  // the hero runs home and stands still again
  open_panel();
  ASSERT_TRUE(h->click("dungeon_btn_1"));
  EXPECT_TRUE(gs.player.adven_bool);
  EXPECT_EQ(gs.archive.dungeon_count, count + 2);
}

// The run-in ends as a battle's start begins its fight: the equipped summon stands ready, unseen, for its
// count (the wolf's letter: its rig in the wolf's skin, at alpha 0, not yet on the field).
TEST_F(dungeon, TheRunInMakesTheEquippedSummonReadyUnseen) {
  h->store().set_int("KEY_TOTAL", 100);
  h->store().set_string("SUMMON_SAVE_STRING", "b");
  h->store().set_string("SUMMON_NOW_STRING", "b");
  start_game();
  ASSERT_FALSE(h->object("summon_obj")->active_self());
  enter_dungeon();
  EXPECT_TRUE(h->object("summon_obj")->active_self());
  EXPECT_EQ(player().summon_type, 1);
  const eng::skeleton_animation& wolf = *player().summon_skeleton_ani[0];
  EXPECT_TRUE(wolf.object().active_self());
  EXPECT_EQ(wolf.skeleton().skin(), "wolf");
  EXPECT_EQ(wolf.alpha(), 0.0f);
  EXPECT_FALSE(gs.game.summon_active_bool);
}

// The full save during a run keeps the stage's own wave, not the run's.
TEST_F(dungeon, ASaveDuringTheDungeonKeepsTheWaveItWillReturnTo) {
  h->store().set_int("KEY_TOTAL", 100);
  h->store().set_int("STAGE_SUB_NUM", 2);
  start_game();
  enter_dungeon();
  ASSERT_EQ(gs.game.stage_sub_num, 3);
  gm().game_save();
  EXPECT_EQ(h->store().get_int("STAGE_SUB_NUM", -1), 2);
  EXPECT_EQ(gs.game.stage_sub_num, 3) << "the run goes on on its own wave";
}

TEST_F(dungeon, InTheDungeonTheBackKeyAsksToLeave) {
  h->store().set_int("KEY_TOTAL", 100);
  start_game();
  enter_dungeon();
  h->frames(40);  // past the key's debounce
  h->key_press(eng::key::escape);
  EXPECT_EQ(gs.home_ui.pop_open_name, "home_back");
  EXPECT_TRUE(player().home_back_pop_obj->active_self());
}

TEST_F(dungeon, TheAutoButtonInTheDungeonOpensTheNoticeEvenWhilePaused) {
  h->store().set_int("KEY_TOTAL", 100);
  start_game();
  enter_dungeon();
  ASSERT_TRUE(h->click("btn_auto"));
  EXPECT_FALSE(player().auto_play_pop_obj->active_self());
  EXPECT_TRUE(player().auto_play_no_pop_obj->active_self());
  EXPECT_EQ(gs.home_ui.pop_open_name, "auto_no");
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.0f);
  ASSERT_TRUE(h->click("auto_play_no_pop_close"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  // Paused (by another pop-up's time scale), the notice still opens.
  eng::time::set_time_scale(0.0001f);
  player().auto_play_pop_open();
  EXPECT_TRUE(player().auto_play_no_pop_obj->active_self());
  EXPECT_FALSE(gs.game.auto_play);
}

}  // namespace
}  // namespace qm_test
