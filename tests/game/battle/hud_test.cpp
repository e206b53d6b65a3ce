// The battle HUD: the fever gauge and its start, the monster attack timer, the level-ups with their carry,
// stat points and sound, the level cap, the percent texts, the warning pulse, and the state refresh that
// redraws the bars.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "game/actors/effect_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using eng::decimal;
using gm = qm::game_manager;
using hud_t = qm::battle_ui_script;

// Amounts start as text, so a value such as 40.6 never passes through a binary float before it is
// compared. The parse result is dereferenced unchecked, so pass only literals that parse.
decimal dec(const char* text) { return *decimal::parse(text); }

// Most of these tests write the shared state in gs by hand and then call the HUD method directly,
// so each number is known before the call. Widget texts and alphas are read back by object name.
class battle_hud : public fight_fixture {
 protected:
  // The count runs on for the whole test, so compare it with one taken earlier instead of with a
  // fixed number.
  std::size_t sounds(const char* clip) { return h->audio().one_shot_count(clip); }
};

// ---------------------------------------------------------------- fever

TEST_F(battle_hud, AStrikeThatBringsTheGaugeToExactly100StartsTheFever) {
  open_battle();
  calm();
  // Outside a fever a strike adds 1, so 98 gives 99 after the first call and 100 after the second.
  gs.battle_ui.fever_num = 98.0f;
  hud().fever_plus();
  EXPECT_FALSE(gs.battle_ui.fever_bool) << "99 is not a fever";
  // Taken between the two strikes, so the one extra sound can only belong to the second.
  const std::size_t before = sounds("fever_start");
  hud().fever_plus();
  EXPECT_TRUE(gs.battle_ui.fever_bool);
  EXPECT_EQ(sounds("fever_start"), before + 1);
  EXPECT_EQ(gs.game.command_now_num, 2) << "every arrow is either-side";
  EXPECT_FLOAT_EQ(gs.game.command_now_x_pos_1, 0.0f) << "the strips line up";
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.02f);
  EXPECT_TRUE(gs.effect.fever_bool) << "the banner comes";
  // 0.03 s of scaled time at 0.02: 1.5 s of real time in slow motion.
  const double start = now();
  ASSERT_TRUE(run_until([] { return eng::time::time_scale() == 1.0f; }, 3.0));
  // The allowance is two frames at 60 per second, because the end of the slow motion is only
  // noticed at a frame.
  EXPECT_NEAR(now() - start, 1.5, 2.0 / 60.0);
  EXPECT_FALSE(gs.effect.fever_bool);
  h->frame();
  EXPECT_TRUE(h->object("fever_label")->active_self()) << "the gauge says FEVER while it runs";
}

TEST_F(battle_hud, AStrikeWhileTheGaugeStillStandsAt100StartsItAgain) {
  open_battle();
  calm();
  // One strike short of full: 99 + 1 = 100 starts the first fever.
  gs.battle_ui.fever_num = 99.0f;
  hud().fever_plus();
  ASSERT_TRUE(gs.battle_ui.fever_bool);
  const std::size_t after_first = sounds("fever_start");
  // No frame has drained it yet: the gauge is still exactly 100 and a fever adds nothing to it.
  hud().fever_plus();
  EXPECT_FLOAT_EQ(gs.battle_ui.fever_num, 100.0f);
  EXPECT_EQ(sounds("fever_start"), after_first + 1);
  // One frame drains it below 100; the next strike starts nothing.
  h->frame();
  EXPECT_LT(gs.battle_ui.fever_num, 100.0f);
  // The total stays at one above after_first, so this third strike added no start although the
  // fever still runs.
  hud().fever_plus();
  EXPECT_EQ(sounds("fever_start"), after_first + 1);
}

TEST_F(battle_hud, AutoPlayNeverFillsTheGauge) {
  open_battle();
  // The flag is set directly, without the button and its offer. At 99 a single counted strike
  // would start a fever, so a gauge that still reads 99 shows the strike was ignored.
  gs.game.auto_play = true;
  gs.battle_ui.fever_num = 99.0f;
  hud().fever_plus();
  EXPECT_FLOAT_EQ(gs.battle_ui.fever_num, 99.0f);
  EXPECT_FALSE(gs.battle_ui.fever_bool);
}

TEST_F(battle_hud, TheFeverDrainsInItsTimeAndEnds) {
  open_battle();
  calm();
  gs.game.fever_time = 5.0f;
  // With the bonus at zero the fever lasts exactly fever_time, which makes the drain 100 / 5 = 20
  // units per second.
  gs.game.fever_time_bonus = 0.0f;
  gs.battle_ui.fever_num = 99.0f;
  hud().fever_plus();
  ASSERT_TRUE(run_until([] { return eng::time::time_scale() == 1.0f; }, 3.0));
  // The clock starts after the slow motion. That stretch is 0.03 s of scaled time and drains about
  // 0.6 units, so the rest ends some 0.03 s early, well inside the 0.2 allowed.
  const double start = now();
  // The condition also empties the attack timer at every check. Left alone it would fill in 4.68
  // s, and the monster would strike before the five seconds are over.
  ASSERT_TRUE(run_until([this] {
    gs.battle_ui.monstart_attack_x_pos = qm::battle_ui_script::attack_timer_empty;
    return !gs.battle_ui.fever_bool;
  }, 8.0));
  // 100 units at 100 / 5 per second of scaled time (the slow start drained a little already).
  EXPECT_NEAR(now() - start, 5.0, 0.2);
  EXPECT_FLOAT_EQ(gs.battle_ui.fever_num, 0.0f);
}

// ---------------------------------------------------------------- the attack timer

TEST_F(battle_hud, StrikesPushTheTimerBackByThreeAndHitsByThirty) {
  open_battle();
  calm();
  gs.game.command_start = false;  // the timer stands while these run
  // For a strike, the empty mark at 68 is compared with the value before the push: 69 is above it
  // and drops to 66, while 66 is already below it and is set to 68.
  gs.battle_ui.monstart_attack_x_pos = 69.0f;
  hud().fever_plus();
  EXPECT_FLOAT_EQ(gs.battle_ui.monstart_attack_x_pos, 66.0f);
  hud().fever_plus();
  EXPECT_FLOAT_EQ(gs.battle_ui.monstart_attack_x_pos, 68.0f) << "below empty it comes back to empty";
  // For a hit the result itself is held at empty: 90 - 30 = 60 becomes 68, 150 - 30 stays 120, and
  // 68 does not move.
  struct row {
    float before, after;
  } rows[] = {{90.0f, 68.0f}, {150.0f, 120.0f}, {68.0f, 68.0f}};
  for (const row& r : rows) {
    // This must come before the row's value is written, because calm() also sets the timer to
    // empty. It refills the hero as well, so the rows do not wear him down.
    calm();
    gs.battle_ui.monstart_attack_x_pos = r.before;
    gs.damage_num.damage_ran = decimal(1);
    hud().fever_minus();
    EXPECT_FLOAT_EQ(gs.battle_ui.monstart_attack_x_pos, r.after) << "hit at " << r.before;
  }
}

TEST_F(battle_hud, TheTimerFillsIn468SecondsAndTheMonsterStrikes) {
  open_battle();
  gs.battle_ui.hp_player_now = gs.game.player_max_hp * decimal(1000);  // survives every hit
  // The maximum is raised along with the current value, so the hero is not left with more than his
  // maximum.
  gs.game.player_max_hp = gs.battle_ui.hp_player_now;
  gs.battle_ui.monstart_attack_x_pos = hud_t::attack_timer_empty;
  const decimal hp = gs.battle_ui.hp_player_now;
  const double start = now();
  ASSERT_TRUE(run_until([&] { return gs.battle_ui.hp_player_now < hp; }, 6.0));
  // The timer runs from 68 to 185 at 25 per second: 117 / 25 = 4.68 s.
  EXPECT_NEAR(now() - start, (185.0 - 68.0) / 25.0, 0.05);
  EXPECT_EQ(text_of("combo_text"), "Miss !");
}

TEST_F(battle_hud, AWaveMonsterInAutoPlayNeverAttacks) {
  open_battle();
  gs.game.auto_play = true;
  // A value between empty (68) and full (185), so a move either way would show. At the normal 25
  // per second, two seconds would have carried it to 150.
  gs.battle_ui.monstart_attack_x_pos = 100.0f;
  h->advance(2.0);
  EXPECT_FLOAT_EQ(gs.battle_ui.monstart_attack_x_pos, 100.0f);
}

TEST_F(battle_hud, TheWarningPulsesInTheTimersLastStretch) {
  open_battle();
  calm();
  // With input shut the timer stands, so it stays at 160 for all sixty frames and only the pulse
  // changes.
  gs.game.command_start = false;
  gs.battle_ui.monstart_attack_x_pos = 160.0f;
  float top = 0.0f;
  bool fell = false;
  float last = 0.0f;
  for (int i = 0; i < 60; ++i) {
    h->frame();
    const float a = alpha_of("damage_bar_warning");
    EXPECT_FLOAT_EQ(a, alpha_of("bg_alert"));
    top = std::max(top, a);
    // A single drop between two frames is enough to tell a pulse from a plain fade-in.
    if (a < last) fell = true;
    last = a;
  }
  // The peak is checked as a band, since alpha is sampled only once per frame.
  EXPECT_GE(top, 0.5f);
  EXPECT_LT(top, 0.65f);
  EXPECT_TRUE(fell) << "it pulses";
  // Just outside the stretch: 160 pulses and 149 does not, so the limit lies between them.
  gs.battle_ui.monstart_attack_x_pos = 149.0f;
  h->frames(40);
  EXPECT_FLOAT_EQ(alpha_of("damage_bar_warning"), 0.0f);
}

// ---------------------------------------------------------------- experience and levels

TEST_F(battle_hud, LevelUpsCarryTheExcess) {
  start_game();
  // A level costs 1.6 x level^4 + 39: 40.6 at level 1, 64.6 at level 2, 168.6 at level 3. The two
  // rows just below 40.6 pin the tolerance, where a gap of 0.05 still passes and one of 0.2 does
  // not.
  struct row {
    const char* what;
    int level;
    const char* exp;
    int level_after;
    const char* exp_after;
  } rows[] = {
      {"exactly the requirement", 1, "40.6", 2, "0"},
      {"25 over", 1, "65.6", 2, "25"},
      {"0.05 below levels up all the same", 1, "40.55", 2, "0.05"},
      {"0.2 below does not", 1, "40.4", 1, "40.4"},
      // 40.6 + 64.6 + 168.6 and 10 more.
      {"three levels", 1, "283.8", 4, "10"},
      // Level 10 needs 1.6 x 10^4 + 39.
      {"at level 10", 10, "16039", 11, "0"},
  };
  for (const row& r : rows) {
    // Level and experience are both rewritten for each row, so no row depends on the one before.
    gs.game.player_level = r.level;
    gs.game.player_now_exp = dec(r.exp);
    hud().player_exp_set();
    EXPECT_EQ(gs.game.player_level, r.level_after) << r.what;
    EXPECT_EQ(gs.game.player_now_exp, dec(r.exp_after)) << r.what;
    EXPECT_EQ(text_of("lv_text"), "Lv." + std::to_string(r.level_after)) << r.what;
  }
}

TEST_F(battle_hud, ThreeLevelsInOneCallGiveThreeStatPointsAndOneSound) {
  start_game();
  h->frames(90);  // any earlier level-up sound's lock is over
  gs.game.player_level = 1;
  gs.game.stat_total = 0;
  gs.game.player_now_exp = dec("283.8");
  const std::size_t before = h->audio().one_shot_count("level_up");
  // The three levels cost 40.6 + 64.6 + 168.6 = 273.8, which leaves 10 of the 283.8 for the text
  // below.
  hud().player_exp_set();
  EXPECT_EQ(gs.game.player_level, 4);
  EXPECT_EQ(gs.game.stat_total, 3);
  EXPECT_EQ(h->audio().one_shot_count("level_up"), before + 1);
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp) << "the hero is refilled to the new maximum";
  // 1.6 x 4^4 + 39 = 448.6 for the next level.
  EXPECT_EQ(text_of("exp_text"), "10/448");
}

TEST_F(battle_hud, TheLevelCapShowsMaxLevel) {
  start_game();
  gs.game.player_level = qm::kMaxPlayerLevel;
  gs.game.player_now_exp = dec("1000000000000");
  hud().player_exp_set();
  // The literal pins the constant too: changing kMaxPlayerLevel breaks this test even if the cap
  // still works.
  EXPECT_EQ(gs.game.player_level, 99999);
  EXPECT_EQ(text_of("lv_text"), "Lv.99999");
  EXPECT_EQ(text_of("exp_text"), "MAX LEVEL");
}

TEST_F(battle_hud, EveryStateRefreshRedrawsTheBars) {
  start_game();
  gs.game.player_level = 3;
  // Below the 168.6 that level 3 needs, so the first refresh only redraws and raises nothing.
  gs.game.player_now_exp = decimal(30);
  gs.battle_ui.hp_player_now = decimal(1);
  gm().player_state_set();
  // 1.6 x 3^4 + 39 = 168.6.
  EXPECT_EQ(text_of("exp_text"), "30/168");
  EXPECT_EQ(text_of("lv_text"), "Lv.3");
  // Hit points were set to 1 above, so 100% means the refresh in the village also filled the hero
  // up.
  EXPECT_EQ(text_of("hp_player_text_p"), "100%");
  // A refresh with experience for a level raises it there and then.
  gs.game.player_now_exp = dec("200");
  gm().player_state_set();
  // 200 covers the 168.6 of level 3 but not the next level's 448.6, so exactly one level is
  // gained.
  EXPECT_EQ(gs.game.player_level, 4);
  EXPECT_EQ(text_of("lv_text"), "Lv.4");
}

// ---------------------------------------------------------------- percent texts

TEST_F(battle_hud, PercentTextsNeverRoundToZeroWhileAlive) {
  start_game();
  gs.game.player_max_hp = decimal(1000);
  // 4 of 1000 is 0.4% and shows as 1%, while 99.5% is cut to 99%, so 100% means full. Amounts
  // outside the range are shown at its ends: -30 as 0 and 1500 as 1000.
  struct row {
    const char* now;
    const char* pct;
    const char* text;
  } rows[] = {{"4", "1%", "4/1000"}, {"0", "0%", "0/1000"}, {"-30", "0%", "0/1000"},
              {"995", "99%", "995/1000"}, {"1000", "100%", "1000/1000"}, {"1500", "100%", "1000/1000"}};
  for (const row& r : rows) {
    gs.battle_ui.hp_player_now = dec(r.now);
    hud().hp_player_set();
    EXPECT_EQ(text_of("hp_player_text_p"), r.pct) << r.now;
    EXPECT_EQ(text_of("hp_player_text"), r.text) << r.now;
  }
  gs.monster.monster_hp = decimal(1000);
  // 0.3% also shows as 1%, so the monster's bar follows the same rule as the hero's.
  gs.battle_ui.hp_monster_now = decimal(3);
  hud().monster_hp_down();
  EXPECT_EQ(text_of("hp_monster_text_p"), "1%");
  // The test changes no hit points in between, so the 0% comes from this call.
  hud().hp_boss_die();
  EXPECT_EQ(text_of("hp_monster_text_p"), "0%");
}

}  // namespace
}  // namespace qm_test
