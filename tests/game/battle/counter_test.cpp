// The boss counter panel on the virtual clock: its opening after the boss's attack, the reveal, the chain of
// six taps, the time bar in slow motion, success and failure, the end of the big attack with the result word,
// the bar's speed by chain, and a fallen hero's input.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using eng::decimal;
using gm = qm::game_manager;
using ms = qm::monster_script;

class counter : public fight_fixture {
 protected:
  void SetUp() override {
    fight_fixture::SetUp();
    open_boss();
    // A boss that takes many strikes and a hero who takes many hits.
    gs.monster.monster_hp = decimal(1000000000);
    gs.battle_ui.hp_monster_now = gs.monster.monster_hp;
    gs.game.player_max_hp = decimal(1000000000);
    calm();
  }
  // The boss attacks as its full timer makes it; the chain takes taps once its arrows are revealed.
  void boss_attacks() {
    monster().monster_attack();
    ASSERT_TRUE(run_until([this] { return gs.game.command_attack_step == 1; }, 3.0));
  }
  void tap(int side) {
    if (side == 0) {
      gm().left_tab();
    } else {
      gm().right_tab();
    }
  }
  int asked(int step) { return gm().command_attack_what[std::size_t(step - 1)]; }
};

TEST_F(counter, TheOpeningShutsInputThenSlowsTimeForTheChain) {
  const double start = now();
  monster().monster_attack();
  EXPECT_FALSE(gs.game.command_start) << "half a second while the attack plays";
  EXPECT_FLOAT_EQ(gs.monster.command_attack_time_bar_speed, 3.0f);
  ASSERT_TRUE(run_until([this] { return gs.monster.boss_big_attack; }, 2.0));
  EXPECT_NEAR(now() - start, 0.5, 2.0 / 60.0);
  EXPECT_TRUE(gs.game.command_start);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.1f);
  EXPECT_EQ(gs.game.command_attack_step, -1) << "the arrows are being revealed";
  EXPECT_EQ(monster().command_attack_y_pos, 0);
  EXPECT_FLOAT_EQ(h->find<eng::sprite_renderer>("bg_black_skill")->alpha(), 1.0f);
  for (int k = 0; k < 6; ++k) {
    const int side = gm().command_attack_what[std::size_t(k)];
    EXPECT_TRUE(side == 0 || side == 1);
    EXPECT_EQ(gm().command_attack_Image[std::size_t(k)]->sprite_name(),
              gm().command_attack_sprite_script[std::size_t(3 + side)])
        << "lit while revealed";
  }
  // 0.05 s of scaled time: half a second of real time.
  const double reveal = now();
  ASSERT_TRUE(run_until([this] { return gs.game.command_attack_step == 1; }, 2.0));
  EXPECT_NEAR(now() - reveal, 0.5, 2.0 / 60.0);
  for (int k = 0; k < 6; ++k) {
    const int side = gm().command_attack_what[std::size_t(k)];
    EXPECT_EQ(gm().command_attack_Image[std::size_t(k)]->sprite_name(),
              gm().command_attack_sprite_script[std::size_t(side)]);
  }
  h->frames(30);
  EXPECT_TRUE(h->object("command_attack_set_obj")->active_in_hierarchy()) << "the panel is in view";
}

TEST_F(counter, ATapDuringTheRevealDoesNothing) {
  monster().monster_attack();
  ASSERT_TRUE(run_until([this] { return gs.game.command_attack_step == -1; }, 2.0));
  tap(0);
  tap(1);
  EXPECT_EQ(gs.game.command_attack_step, -1);
  EXPECT_TRUE(gs.monster.boss_big_attack);
  EXPECT_TRUE(monster().command_attack_active_bool);
}

TEST_F(counter, SixCorrectTapsArePerfect) {
  gs.game.combo_count = 40;
  boss_attacks();
  const decimal hp = gs.battle_ui.hp_monster_now;
  for (int step = 1; step <= 5; ++step) {
    tap(asked(step));
    EXPECT_EQ(gs.game.command_attack_step, step + 1);
    EXPECT_EQ(gm().command_attack_Image[std::size_t(step - 1)]->sprite_name(),
              gm().command_attack_sprite_script[std::size_t(3 + asked(step))]);
    h->frame();
  }
  EXPECT_EQ(gs.game.combo_count, 40) << "the taps of the chain add nothing on their own";
  tap(asked(6));
  EXPECT_EQ(gs.game.combo_count, 46);
  EXPECT_EQ(text_of("combo_text"), "Combo 46");
  EXPECT_EQ(text_of("combo_text_3"), "PERFECT!");
  EXPECT_LT(gs.battle_ui.hp_monster_now, hp) << "and the hero strikes once";
  EXPECT_EQ(gs.game.command_attack_step, 0);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  EXPECT_TRUE(gs.game.command_start);
  EXPECT_FALSE(monster().command_attack_active_bool);
  EXPECT_EQ(monster().command_attack_y_pos, 360);
  // The big attack lasts until the result word has gone: 1.1 s.
  const double result = now();
  EXPECT_TRUE(gs.monster.boss_big_attack);
  tap(0);  // the chain is over: a tap asks nothing of it
  EXPECT_EQ(gs.game.combo_count, 46);
  ASSERT_TRUE(run_until([this] { return !gs.monster.boss_big_attack; }, 3.0));
  // Each 0.03 s step of the word's pulse and shrink takes two frames of 1/60 s.
  EXPECT_NEAR(now() - result, 1.1, 5.0 / 60.0);
  EXPECT_FALSE(h->object("command_attack_set_obj")->active_self());
}

TEST_F(counter, AWrongTapFailsAtOnce) {
  gs.game.combo_count = 30;
  boss_attacks();
  tap(asked(1));
  const decimal hp = gs.battle_ui.hp_player_now;
  tap(1 - asked(2));
  EXPECT_EQ(text_of("combo_text_3"), "FAILED!");
  EXPECT_EQ(gs.game.command_attack_step, 0);
  EXPECT_FALSE(monster().command_attack_active_bool);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  EXPECT_LT(gs.battle_ui.hp_player_now, hp) << "the hero takes the hit at once";
  EXPECT_FALSE(gs.game.command_start) << "the miss shakes with input shut";
  EXPECT_EQ(gs.game.combo_count, 0) << "the hit breaks the combo";
  // Its number shows 0.4 s later with the hit's sound.
  EXPECT_FALSE(qm::damage_num_script::busy(damage().player_num));
  const std::size_t hits = h->audio().one_shot_count("hit_1");
  const std::size_t second_variant = h->audio().one_shot_count("kill_2");
  h->advance(0.45);
  EXPECT_TRUE(qm::damage_num_script::busy(damage().player_num));
  // The kill sound's random variant "kill_2" brings a hit of its own (which it is depends on every draw
  // made before, the village's walkers' too).
  const std::size_t extra = h->audio().one_shot_count("kill_2") - second_variant;
  EXPECT_EQ(h->audio().one_shot_count("hit_1"), hits + 1 + extra);
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 2.0)) << "input comes back for a living hero";
}

TEST_F(counter, TheTimeRunsOutOnlyWhenTheBarIsEmpty) {
  boss_attacks();
  // Almost empty is not empty.
  monster().command_attack_time_bar_x = 0.0001f;
  monster().fixed_update();
  EXPECT_TRUE(monster().command_attack_active_bool);
  monster().command_attack_time_bar_x = 0.0f;
  monster().fixed_update();
  EXPECT_FALSE(monster().command_attack_active_bool);
  EXPECT_EQ(text_of("combo_text_3"), "FAILED!");
}

TEST_F(counter, TheBarEmptiesInOneOverItsSpeedOfScaledTime) {
  monster().monster_attack();
  ASSERT_TRUE(run_until([this] { return gs.monster.boss_big_attack; }, 2.0));
  // The bar starts to shrink once the panel is nearly down; at speed 3 it lasts a third of a second of
  // scaled time, about 3.3 s of real time at a tenth of the speed.
  ASSERT_TRUE(run_until([&] { return monster().command_attack_time_bar_x < 1.0f; }, 2.0));
  const double start = now();
  ASSERT_TRUE(run_until([&] { return !monster().command_attack_active_bool; }, 6.0));
  // The time-out is seen at the next fixed step, a fifth of a second apart at this speed.
  EXPECT_NEAR(now() - start, 10.0 / 3.0 + 0.1, 0.15);
  EXPECT_EQ(text_of("combo_text_3"), "FAILED!");
  h->frames(2);
  EXPECT_FLOAT_EQ(monster().command_attack_time_bar_x, 1.0f) << "refilled once time runs again";
}

TEST_F(counter, EachChainAgainstTheBossGetsLessTime) {
  const float expected[] = {3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 6.5f, 6.5f};
  for (float speed : expected) {
    calm();
    boss_attacks();
    EXPECT_FLOAT_EQ(gs.monster.command_attack_time_bar_speed, speed);
    for (int step = 1; step <= 6; ++step) tap(asked(step));
    ASSERT_TRUE(run_until([this] { return !gs.monster.boss_big_attack; }, 3.0));
  }
  // A new boss starts again from 2.5.
  monster().boss_obj_false();
  EXPECT_FLOAT_EQ(gs.monster.command_attack_time_bar_speed, 2.5f);
}

TEST_F(counter, NoChainDuringAutoPlay) {
  gs.game.auto_play = true;
  monster().monster_attack();
  h->advance(1.0);
  EXPECT_FALSE(gs.monster.boss_big_attack);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
}

TEST_F(counter, AFallenHeroGetsNoInputBack) {
  monster().monster_attack();
  ASSERT_FALSE(gs.game.command_start);
  // The hero falls while the attack plays.
  gs.battle_ui.hp_player_now = decimal(0);
  gs.battle_ui.player_hp_percent = 0.0f;
  h->advance(0.6);
  EXPECT_FALSE(gs.game.command_start);
  EXPECT_FALSE(gs.monster.boss_big_attack) << "and no chain is set up";
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
}

TEST_F(counter, ABattleLeftDuringTheOpeningStartsNoChain) {
  monster().monster_attack();
  ASSERT_FALSE(gs.game.command_start);
  // The hero is on his way out (the leave sequence shuts input itself).
  gs.player.battle_ready = 4;
  h->advance(0.6);
  EXPECT_FALSE(gs.game.command_start) << "input is the leave's business";
  EXPECT_FALSE(gs.monster.boss_big_attack);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f) << "no slow motion on the way to the village";
}

TEST_F(counter, ASuccessNeverOpensInputForAFallenHero) {
  boss_attacks();
  for (int step = 1; step <= 5; ++step) tap(asked(step));
  gs.battle_ui.hp_player_now = decimal(0);
  tap(asked(6));
  EXPECT_FALSE(gs.game.command_start);
}

}  // namespace
}  // namespace qm_test
