// Auto play: the offer and the notice, the pace from the derived stats, one loop at a time, the stop (held off
// by the death, restarting the pets' cool-downs), the pause after a hit and what ends it, the boss fall-back.
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "engine/ui/text.hpp"
#include "game/equipment/sword_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using ms = qm::monster_script;
using pa = qm::player_act;
using home = qm::home_ui_script;
namespace mt = qm::monsters;

class auto_play : public fight_fixture {
 protected:
  // When the hero struck since a time: each strike plays the sword's sound once.
  std::vector<double> strikes_since(double since) {
    std::vector<double> out;
    for (const auto& e : h->audio().events()) {
      if (e.kind == eng::audio_event_kind::one_shot && e.clip == "sword_1" && e.time > since + 1e-9) {
        out.push_back(e.time);
      }
    }
    return out;
  }
  // Runs frames with the hero standing and the monster neither striking nor falling.
  void hold(double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
      calm();
      gs.battle_ui.hp_monster_now = gs.monster.monster_hp * eng::decimal(1000);
      h->frame();
    }
  }
  // The hero takes a hit that he survives.
  void hit() {
    gs.battle_ui.hp_player_now = gs.game.player_max_hp * eng::decimal(100);
    player().player_damage_ani();
  }
  bool bar_shown() { return player().auto_play_bottom_obj->active_self(); }
  static constexpr double frame = 1.0 / 60.0;
};

TEST_F(auto_play, ThePaceComesFromTheArtifactsAndTheCriticalStatAndNeverPassesFiveStrikesASecond) {
  struct row {
    int lilith, shop_3, cri;
    double pause;
  };
  const row rows[] = {
      {0, 0, 0, 0.5},     {1, 0, 0, 1.0 / 3.0}, {0, 1, 0, 0.25},  {1, 1, 0, 0.2},
      {0, 0, 50, 0.4},    {1, 1, 100, 0.2},     {0, 0, 10000, 0.2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "lilith " << r.lilith << " shop 3 " << r.shop_3 << " cri " << r.cri);
    make_harness({});
    open_battle();
    gs.game.artifact_lilith = r.lilith;
    gs.game.artifact_shop[3] = r.shop_3;
    gs.game.stat_cri = r.cri;
    h->find<qm::sword_script>("sword_manager")->item_total_set();
    start_auto();
    const double t0 = now();
    hold(3.0);
    const std::vector<double> s = strikes_since(t0);
    ASSERT_GE(s.size(), 4u);
    // The guard waits one pause, then the loop strikes at once and after every pause.
    EXPECT_NEAR(s[0] - t0, r.pause, frame);
    for (std::size_t i = 1; i < s.size(); ++i) EXPECT_NEAR(s[i] - s[i - 1], r.pause, frame) << i;
  }
}

TEST_F(auto_play, AStartWhileALoopRunsLeavesOneLoopWhoseFirstStrikeIsAPauseLater) {
  open_battle();
  start_auto();  // 0.5 s a strike
  hold(1.2);     // the loop struck at 0.5 and 1.0 and waits for 1.5
  ASSERT_TRUE(player().auto_play_looping());
  const double press = now();
  player().auto_play_btn();  // the start button again, the old loop still waiting
  hold(2.0);
  const std::vector<double> s = strikes_since(press);
  ASSERT_GE(s.size(), 3u);
  EXPECT_NEAR(s[0] - press, 0.5, frame) << "nothing before one pause after the press";
  for (std::size_t i = 1; i < s.size(); ++i) EXPECT_NEAR(s[i] - s[i - 1], 0.5, frame) << "one loop strikes";
}

TEST_F(auto_play, TheLoopStrikesNothingWhileTheHeroRunsToTheNextWave) {
  open_battle();
  start_auto();
  hold(0.6);
  gs.player.player_go_right_bool = true;
  const double t0 = now();
  hold(1.5);
  EXPECT_TRUE(strikes_since(t0).empty());
  EXPECT_TRUE(gs.game.auto_play) << "it keeps waking";
  gs.player.player_go_right_bool = false;
  hold(0.6);
  EXPECT_FALSE(strikes_since(t0).empty());
}

TEST_F(auto_play, TheOfferRefusesBeforeThePrologueWhilePausedOnceOnAndWithInputShut) {
  open_battle();
  struct row {
    const char* what;
    int intro;
    float scale;
    bool on;
    bool input;
  };
  const row rows[] = {{"in the prologue", 4, 1.0f, false, true},
                      {"paused", 100, 0.0f, false, true},
                      {"already on", 100, 1.0f, true, true},
                      {"input shut", 100, 1.0f, false, false}};
  for (const row& r : rows) {
    gs.game.intro_chk = r.intro;
    eng::time::set_time_scale(r.scale);
    gs.game.auto_play = r.on;
    gs.game.command_start = r.input;
    player().auto_play_pop_open();
    EXPECT_FALSE(player().auto_play_pop_obj->active_self()) << r.what;
    EXPECT_EQ(gs.home_ui.pop_open_name, "") << r.what;
    EXPECT_FLOAT_EQ(eng::time::time_scale(), r.scale) << r.what;
  }
  gs.game.intro_chk = 100;
  eng::time::set_time_scale(1.0f);
  gs.game.auto_play = false;
  gs.game.command_start = true;
  ASSERT_TRUE(h->click("btn_auto"));
  EXPECT_TRUE(player().auto_play_pop_obj->active_self());
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.0f);
  ASSERT_TRUE(h->click("auto_play_pop_close"));
  EXPECT_FALSE(player().auto_play_pop_obj->active_self());
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  EXPECT_FALSE(gs.game.auto_play);
}

TEST_F(auto_play, ATapEndsItButTheBarStaysTillTheStopControl) {
  open_battle();
  start_auto();
  hold(0.8);
  ASSERT_TRUE(bar_shown());
  ASSERT_TRUE(h->click("btn_left"));
  EXPECT_FALSE(gs.game.auto_play);
  const double t0 = now();
  hold(1.5);
  EXPECT_TRUE(strikes_since(t0).empty());
  EXPECT_TRUE(bar_shown());
  ASSERT_TRUE(h->click("auto_play_end"));
  EXPECT_FALSE(bar_shown());
}

TEST_F(auto_play, TheStopPutsEachOwnedPetOnItsTenSecondCoolDown) {
  open_battle();
  gs.game.pet_1_level = 1;
  gs.game.pet_2_level = 1;
  player().pet_1_count = 7;  // a countdown that was still running
  player().pet_2_count = 3;
  start_auto();
  hold(0.6);
  ASSERT_TRUE(h->click("auto_play_end"));
  EXPECT_FALSE(gs.game.auto_play);
  EXPECT_FALSE(gs.monster.auto_play_true_chk);
  EXPECT_EQ(player().pet_1_count, 10);
  EXPECT_EQ(player().pet_2_count, 10);
  // A pet not owned keeps its count.
  gs.game.pet_2_level = 0;
  player().pet_2_count = 3;
  player().pet_1_count = 4;
  player().auto_play_end();
  EXPECT_EQ(player().pet_1_count, 10);
  EXPECT_EQ(player().pet_2_count, 3);
}

TEST_F(auto_play, TheStopIsIgnoredWhileTheHeroDiesSoTheDeathStillRestartsTheStage) {
  open_battle();
  gs.game.stage_sub_num = 5;
  start_auto();
  hold(0.6);
  gs.battle_ui.hp_player_now = eng::decimal(1);
  hud().monster_attack();
  ASSERT_TRUE(run_until([this] { return player().player_skelton_ani->current_animation(0) == "die"; }, 1.0));
  player().auto_play_end();
  EXPECT_TRUE(gs.monster.auto_play_true_chk) << "the death still counts as one in auto play";
  EXPECT_TRUE(bar_shown());
  ASSERT_TRUE(run_until([this] { return gs.game.auto_play_boss_die; }, 4.0));
  EXPECT_FALSE(player().continue_pop_obj->active_self());
  EXPECT_FALSE(player().auto_play_text_1->active_self());
  EXPECT_TRUE(player().auto_play_text_2->active_self());
  EXPECT_TRUE(player().auto_play_boss_icon->active_self());
  ASSERT_TRUE(run_until([this] { return gs.game.auto_play; }, 4.0)) << "the restart resumes it";
}

// The pause after a hit brings auto play back only while it still stands, in a fight of a living hero.
TEST_F(auto_play, WhatEndsThePauseAfterAHitKeepsAutoPlayOff) {
  enum class what { stop, tap, leave, death };
  const std::pair<what, const char*> rows[] = {
      {what::stop, "the stop control"}, {what::tap, "a tap"}, {what::leave, "leaving"}, {what::death, "a death"}};
  for (const auto& [w, name] : rows) {
    SCOPED_TRACE(name);
    make_harness({});
    open_battle();
    start_auto();
    hold(0.6);
    hit();
    ASSERT_FALSE(gs.game.auto_play);
    ASSERT_TRUE(gs.monster.auto_play_true_chk);
    h->frames(20);
    switch (w) {
      case what::stop:
        ASSERT_TRUE(h->click("auto_play_end"));
        break;
      case what::tap:
        ASSERT_TRUE(h->click(gs.game.command_now_num == 1 ? "btn_right" : "btn_left"));
        break;
      case what::leave:
        player().battle_out();
        break;
      case what::death:
        gs.battle_ui.hp_player_now = eng::decimal(1);
        hud().monster_attack();
        break;
    }
    const double t0 = now();
    h->advance(0.8);  // past the pause's end
    EXPECT_FALSE(gs.game.auto_play);
    if (w != what::death) {
      EXPECT_FALSE(gs.monster.auto_play_true_chk);
      EXPECT_TRUE(strikes_since(t0).empty());
    }
  }
}

TEST_F(auto_play, AHitPausesTheStrikesForOnePointZeroOneSeconds) {
  open_battle();
  start_auto();
  hold(0.6);
  const double t = now();
  hit();
  hold(2.0);
  const std::vector<double> s = strikes_since(t);
  ASSERT_FALSE(s.empty());
  // The pause ends with a new loop, which strikes at once (the hit came between frames: its wait counts from the
  // next one).
  EXPECT_NEAR(s[0] - t, 1.01, 2.0 * frame);
}

TEST_F(auto_play, LeavingWhileItWaitsForAResumeLeavesNothingToResumeLater) {
  open_boss();
  start_auto();
  hold(0.6);
  // The boss falls: auto play waits for the next stage, and the player goes home before it comes.
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  ASSERT_TRUE(gs.monster.auto_play_true_chk);
  ASSERT_TRUE(run_until([this] { return gs.player.player_go_right_bool; }, 6.0));
  player().battle_out();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 3.0));
  EXPECT_FALSE(gs.monster.auto_play_true_chk);
  h->frames(5);
  // The next battle is the player's own: its boss's stage clear does not switch auto play on.
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  gs.game.stage_sub_num = 4;
  gs.game.stage_monster_kill = mt::kill_target(4);
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start && gs.game.stage_sub_num == 5; }, 8.0));
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  const int stage = gs.game.stage_num;
  ASSERT_TRUE(run_until([stage, this] { return gs.game.stage_num == stage + 1 && gs.game.command_start; }, 20.0));
  h->advance(1.0);
  EXPECT_FALSE(gs.game.auto_play);
}

TEST_F(auto_play, AfterTheFallBackWaveFourRepeatsUntilTheStartButtonBringsTheBossBack) {
  open_battle();
  start_auto();
  gs.game.auto_play_boss_die = true;  // as the restart after a death against the boss leaves it
  gs.game.stage_sub_num = 4;
  gs.game.stage_monster_kill = mt::kill_target(4);
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  EXPECT_EQ(gs.game.stage_sub_num, 4) << "wave 4 again";
  EXPECT_EQ(gs.game.stage_monster_kill, 0) << "with a fresh count";
  EXPECT_EQ(gs.monster.now_monster_num, 1);
  // The start button clears the fall-back: the next clear of wave 4 brings the boss.
  gs.game.auto_play = false;
  h->frames(40);
  start_auto();
  EXPECT_FALSE(gs.game.auto_play_boss_die);
  EXPECT_TRUE(player().auto_play_text_1->active_self());
  EXPECT_FALSE(player().auto_play_text_2->active_self());
  gs.game.stage_monster_kill = mt::kill_target(4);
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  EXPECT_EQ(gs.game.stage_sub_num, 5);
}

}  // namespace
}  // namespace qm_test
