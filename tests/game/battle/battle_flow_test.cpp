// The battle's timeline on the virtual clock: the start from the village, the change of waves, the boss's
// arrival, the stage clear and the next stage, with rush mode on and off; a stage from wave 1 to the next
// stage with its kill counts and experience; the experience rates; the hero's movement states.
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/monster_tables.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using ms = qm::monster_script;
using pa = qm::player_act;
namespace mt = qm::monsters;

constexpr double frame = 1.0 / 60.0;

class flow : public battle_fixture {
 protected:
  // Seconds from now until the condition first holds after a frame (-1 when it does not within `limit`).
  template <class F>
  double time_until(F cond, double limit) {
    const double t0 = now();
    while (now() - t0 < limit) {
      h->frame();
      if (cond()) return now() - t0;
    }
    return -1.0;
  }
  void open_battle() {
    start_game();
    start_battle();
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  }
  // The tap that kills the current monster, as the player's click: it belongs to the frame it runs.
  void kill_by_tap() {
    gs.battle_ui.hp_monster_now = eng::decimal(1);
    ASSERT_TRUE(h->click(gs.game.command_now_num == 1 ? "btn_right" : "btn_left"));
  }
  // Ends the current wave with the next kill.
  void end_wave_by_tap(int wave) {
    gs.game.stage_sub_num = wave;
    gs.game.stage_monster_kill = mt::kill_target(wave) - 1;
    kill_by_tap();
  }
  std::string stage_label() { return h->find<eng::ui_text>("stage_num_text")->text(); }
  bool h_battle_screen_up() { return h->object("battle_ui_set")->active_in_hierarchy(); }
};

TEST_F(flow, InputOpensTwoPointThreeSecondsAfterTheBattleButton) {
  start_game();
  h->frame();
  EXPECT_FALSE(h->object("battle_bg_set")->active_self()) << "the village shows no battle backdrop";
  start_battle();
  // The run-in: 0.9 s running in state 2, 0.7 s fading in, 0.7 s fighting before input opens.
  EXPECT_EQ(gs.player.battle_ready, 2);
  const double fade = time_until([this] { return gs.player.battle_ready == 3; }, 3.0);
  EXPECT_NEAR(fade, 0.9, frame);
  EXPECT_FLOAT_EQ(player().object().local_position().x, -400.0f) << "placed at the start";
  const double fight = time_until([this] { return gs.player.battle_ready == 1; }, 3.0);
  EXPECT_NEAR(fight, 0.7, frame);
  EXPECT_TRUE(monster().monster_set_1_obj->active_self()) << "the first wave has come";
  EXPECT_TRUE(h->object("battle_bg_set")->active_self());
  EXPECT_FALSE(player().home_obj->active_self()) << "the battle's backdrop in place of the village";
  const double input = time_until([this] { return gs.game.command_start; }, 3.0);
  EXPECT_NEAR(fade + fight + input, 2.3, 1.5 * frame);
  // The first strike's check at 1 hit point stepped the walk target 20 forward.
  EXPECT_FLOAT_EQ(player().player_taget_x, -80.0f);
  EXPECT_EQ(h->find<eng::ui_text>("combo_text")->text(), "START!");
}

// The way into a battle is one fade the eye follows: the village darkens as the hero runs off, the battle's
// screen comes up under the black cover once the village's menu has slid away, and the cover clears at once
// from there (never past black, so no stretch of black world while it comes back).
TEST_F(flow, TheBattleComesUpUnderOneFadeAfterTheVillagesMenuHasGone) {
  start_game();
  h->advance(5.0);  // a while in the village first
  eng::scene_object* battle_screen = h->object("battle_ui_set");
  eng::scene_object* menu = h->object("home_bottom_ui_set");
  const float menu_home = menu->local_position().y;
  ASSERT_FALSE(battle_screen->active_in_hierarchy());
  start_battle();
  double black_from = -1.0;
  double black_until = -1.0;
  bool came_up = false;
  float last = 0.0f;
  for (int i = 0; i < 150; ++i) {
    h->frame();
    const float a = player().bg_black_bg_sprite->alpha();
    EXPECT_GE(a, 0.0f);
    EXPECT_LE(a, 1.0f);
    if (a >= 0.999f && black_from < 0.0) black_from = now();
    if (a >= 0.999f) black_until = now();
    if (!came_up && battle_screen->active_in_hierarchy()) {
      came_up = true;
      EXPECT_GT(a, 0.9f) << "the battle's screen comes up under the black cover";
      EXPECT_NEAR(menu->local_position().y, 200.0f, 0.05f * std::fabs(menu_home - 200.0f))
          << "the village's menu has gone";
      EXPECT_FALSE(player().home_obj->active_self());
    }
    if (came_up && gs.player.battle_ready == 3) {
      EXPECT_LE(a, last + 1e-6f) << "clearing";
    }
    last = a;
  }
  EXPECT_TRUE(came_up);
  ASSERT_GE(black_from, 0.0) << "the village went dark";
  EXPECT_LT(black_until - black_from, 0.35) << "black for no longer than a blink";
  EXPECT_FLOAT_EQ(player().bg_black_bg_sprite->alpha(), 0.0f);
}

// Between two battles the monster's panel shows no monster's values: the demon king's level from the
// prologue, or the last battle's monster, stays behind until the next monster writes its own.
TEST_F(flow, TheMonstersPanelKeepsNoOtherMonstersValues) {
  open_battle();
  eng::ui_text* level = h->find<eng::ui_text>("lv_monster_text");
  ASSERT_NE(level->text(), "lv. ?");
  player().battle_out();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 5.0));
  h->advance(1.0);
  start_battle();
  ASSERT_TRUE(run_until([this] { return h_battle_screen_up(); }, 3.0));
  EXPECT_EQ(level->text(), "lv. ?");
  EXPECT_EQ(h->find<eng::ui_text>("hp_monster_text")->text(), "?/?");
  EXPECT_EQ(h->find<eng::ui_image>("monster_face")->sprite_name(), "monster_face_0");
}

TEST_F(flow, AWaveEndWalksOnAndTheNextWaveComesAtTwoPointFiveFive) {
  open_battle();
  ASSERT_FALSE(gs.monster.rush_atk_bool);
  end_wave_by_tap(1);
  EXPECT_EQ(gs.game.stage_sub_num, 2);
  EXPECT_FALSE(gs.game.command_start) << "input shuts at once";
  EXPECT_FALSE(monster().monster_set_1_obj->active_self()) << "the monster is hidden";
  const double walk = time_until([this] { return gs.player.player_go_right_bool; }, 3.0);
  EXPECT_NEAR(walk, 0.5, frame);
  const double banner = time_until([this] { return stage_label() == "STAGE 1 - 2"; }, 3.0);
  EXPECT_NEAR(walk + banner, 1.05, 1.5 * frame);
  const double spawn = time_until([this] { return gs.game.command_start; }, 3.0);
  EXPECT_NEAR(walk + banner + spawn, 2.55, 2.0 * frame);
  EXPECT_FALSE(gs.player.player_go_right_bool);
  EXPECT_TRUE(monster().monster_set_1_obj->active_self());
  EXPECT_EQ(gs.game.stage_monster_kill, 1) << "the next wave's first monster counts one";
}

TEST_F(flow, TheBossComesThreePointZeroFiveAfterWaveFourAndInputAtFourPointZeroFive) {
  open_battle();
  end_wave_by_tap(4);
  EXPECT_EQ(gs.game.stage_sub_num, 5);
  const double walk = time_until([this] { return gs.player.player_go_right_bool; }, 3.0);
  EXPECT_NEAR(walk, 0.5, frame);
  const double banner = time_until([this] { return stage_label() == "STAGE 1 - 5"; }, 3.0);
  EXPECT_NEAR(walk + banner, 1.05, 1.5 * frame);
  const double boss = time_until([this] { return monster().boss_set_obj->active_self(); }, 5.0);
  EXPECT_NEAR(walk + banner + boss, 3.05, 2.0 * frame);
  EXPECT_EQ(gs.monster.now_monster_num, 0);
  EXPECT_FALSE(gs.game.command_start);
  EXPECT_FALSE(gs.player.player_go_right_bool);
  EXPECT_EQ(monster().boss_name, "goblin") << "stage 1's boss";
  const double input = time_until([this] { return gs.game.command_start; }, 3.0);
  EXPECT_NEAR(input, 1.0, frame);
}

TEST_F(flow, InRushModeWavesChainWithoutWalkingButTheBossStillTakesItsTime) {
  h->store().set_int("STAT_ATK", 10000);  // a strike of 14509 outruns stage 1 by far
  open_battle();
  ASSERT_TRUE(gs.monster.rush_atk_bool);
  end_wave_by_tap(1);
  EXPECT_EQ(gs.game.stage_sub_num, 2);
  EXPECT_TRUE(gs.game.command_start) << "input stays open";
  EXPECT_TRUE(monster().monster_set_1_obj->active_self()) << "the next monster is there at once";
  EXPECT_FALSE(gs.player.player_go_right_bool);
  h->frames(5);
  end_wave_by_tap(4);
  EXPECT_FALSE(gs.game.command_start);
  const double walk = time_until([this] { return gs.player.player_go_right_bool; }, 3.0);
  EXPECT_NEAR(walk, 0.5, frame);
  const double boss = time_until([this] { return monster().boss_set_obj->active_self(); }, 5.0);
  EXPECT_NEAR(walk + boss, 3.05, 2.0 * frame);
  const double input = time_until([this] { return gs.game.command_start; }, 3.0);
  EXPECT_NEAR(input, 1.0, frame);
}

TEST_F(flow, TheClearSlowsTimeWaitsForTheDropsWalksAndStartsTheNextStage) {
  open_battle();
  end_wave_by_tap(4);
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 6.0));
  const std::int64_t bosses = gs.archive.monster_kill_count_2;
  kill_by_tap();
  EXPECT_FALSE(gs.game.command_start);
  EXPECT_EQ(gs.archive.monster_kill_count_2, bosses + 1);
  const double slow = time_until([] { return eng::time::time_scale() == 0.1f; }, 2.0);
  EXPECT_NEAR(slow, 0.2, frame);
  // 0.15 s of scaled time is 1.5 s of real time.
  const double normal = time_until([] { return eng::time::time_scale() == 1.0f; }, 3.0);
  EXPECT_NEAR(normal, 1.5, 2.0 * frame);
  // The drops' wait: 2 s, or 4 s when the boss left a chest (the roll at the kill decides).
  const auto* loot = h->find_component<qm::gold_get_script>();
  ASSERT_NE(loot, nullptr);
  const bool chest = loot->ran_treasure_chest_show == 0 || loot->gold_box_random == 0;
  const double walk = time_until([this] { return gs.player.player_go_right_bool; }, 6.0);
  EXPECT_NEAR(walk, chest ? 4.0 : 2.0, 2.0 * frame) << "the drops' wait";
  const double next = time_until([this] { return gs.game.stage_num == 2; }, 4.0);
  EXPECT_NEAR(next, 2.0, 2.0 * frame);
  EXPECT_EQ(gs.game.stage_sub_num, 1);
  EXPECT_EQ(player().revival_ad_count_int, 6);
  EXPECT_EQ(player().game_auto_revival_count, 0);
  const double input = time_until([this] { return gs.game.command_start; }, 3.0);
  EXPECT_NEAR(input, 1.5, 2.0 * frame);
  EXPECT_FALSE(gs.player.player_go_right_bool);
  EXPECT_EQ(stage_label(), "STAGE 2 - 1");
}

TEST_F(flow, TheStoryBossesClearSlowsLongerAndThePartyStays) {
  h->store().set_int("EVENT_OK_COUNT", 249);
  h->store().set_int("STAGE_NUM", 250);
  h->store().set_int("STAT_ATK", 100000);
  open_battle();
  end_wave_by_tap(4);
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 6.0));
  ASSERT_EQ(monster().boss_name, "mammon");
  kill_by_tap();
  const double slow = time_until([] { return eng::time::time_scale() == 0.1f; }, 2.0);
  EXPECT_NEAR(slow, 0.2, frame);
  const double normal = time_until([] { return eng::time::time_scale() == 1.0f; }, 5.0);
  EXPECT_NEAR(normal, 3.0, 2.0 * frame) << "0.3 s of scaled time";
  // The story boss's loot holds the party 4 s for its chest and 2 s more; then the story director takes the
  // stage and opens its scene, the party still standing where it fought.
  const double scene = time_until([this] { return h->object("event_pop_obj")->active_in_hierarchy(); }, 12.0);
  EXPECT_NEAR(scene, 4.0 + 2.0, 2.0 * frame);
  EXPECT_FALSE(gs.player.player_go_right_bool) << "the party stays for the scene";
  EXPECT_EQ(gs.game.stage_num, 250);
  // Pressed through as each button shows, the scene closes; its end holds 2 s and the next stage starts
  // 0.5 s after.
  const double through = time_until(
      [this] {
        if (h->object("event_next_btn")->active_in_hierarchy()) h->click("event_next_btn");
        return !h->object("event_pop_obj")->active_in_hierarchy();
      },
      120.0);
  ASSERT_GE(through, 0.0) << "the scene reached its end";
  EXPECT_FALSE(gs.player.player_go_right_bool) << "the party waits out the scene's end";
  const double next = time_until([this] { return gs.game.stage_num == 251; }, 6.0);
  EXPECT_NEAR(next, 2.0 + 0.5, 2.0 * frame);
  EXPECT_TRUE(gs.player.player_go_right_bool) << "the next stage walks on";
}

TEST_F(flow, AStageFromItsFirstWaveToTheNext) {
  open_battle();
  const std::int64_t kills = gs.archive.monster_kill_count;
  const eng::decimal exp = gs.game.player_now_exp;
  const int level = gs.game.player_level;
  for (int i = 0; i < 5000 && gs.game.stage_num == 1; ++i) {
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    tap_correct();
    h->frames(3);
  }
  ASSERT_EQ(gs.game.stage_num, 2);
  // Wave 1 ends at its 11th kill; waves 2 to 4 count their first monster as one, so they end after 10,
  // 11 and 11 kills (targets 11, 12, 12); then the boss.
  EXPECT_EQ(gs.archive.monster_kill_count - kills, 11 + 10 + 11 + 11);
  EXPECT_TRUE(gs.game.player_level > level || gs.game.player_now_exp > exp);
  EXPECT_GE(gs.game.player_level, 2) << "a stage's experience at stage 1 is more than level 1 needs";
}

TEST_F(flow, TheClearedStageReachesTheStoreWithoutAPause) {
  open_battle();
  end_wave_by_tap(4);
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 6.0));
  kill_by_tap();
  ASSERT_TRUE(run_until([this] { return gs.game.stage_num == 2; }, 8.0));
  // No pause, focus loss or quit came: the clear itself saved.
  EXPECT_EQ(h->store().get_int("STAGE_NUM"), 2);
  EXPECT_EQ(h->store().get_int("STAGE_SUB_NUM"), 1);
}

// ---------------------------------------------------------------- strike and kill check

TEST_F(flow, ADefeatedMonsterCannotBeKilledAgainBeforeTheNextOnesRefill) {
  open_battle();
  const std::int64_t kills = gs.archive.monster_kill_count;
  const int count = gs.game.stage_monster_kill;
  kill_by_tap();
  const eng::decimal exp = gs.game.player_now_exp;
  // A party strike or a lightning would run the kill check again within the refill's 0.03 s.
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  player().player_act_ani();
  EXPECT_EQ(gs.archive.monster_kill_count, kills + 1);
  EXPECT_EQ(gs.game.stage_monster_kill, count + 1);
  EXPECT_EQ(gs.game.player_now_exp, exp);
  // After the refill the next monster can be struck and killed.
  h->frames(4);
  EXPECT_EQ(gs.battle_ui.hp_monster_now, gs.monster.monster_hp);
  kill_by_tap();
  EXPECT_EQ(gs.archive.monster_kill_count, kills + 2);
}

TEST_F(flow, TheSwingCycleAndTheWalkTargetSteps) {
  open_battle();
  const char* expected[] = {"attack_1", "attack_2", "attack_3", "attack_4", "attack_1"};
  for (const char* anim : expected) {
    gs.battle_ui.hp_monster_now = eng::decimal(100000);
    const float target = player().player_taget_x;
    player().player_act_ani();
    EXPECT_EQ(player().player_skelton_ani->current_animation(0), anim);
    EXPECT_FLOAT_EQ(player().player_taget_x, target + 20.0f) << "a hurt step";
  }
  // A kill steps 150, 100 during a fever.
  gs.battle_ui.hp_monster_now = eng::decimal(1);
  float target = player().player_taget_x;
  player().player_act_ani();
  EXPECT_FLOAT_EQ(player().player_taget_x, target + 150.0f);
  h->frames(4);
  gs.battle_ui.fever_bool = true;
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  target = player().player_taget_x;
  player().monster_kill_chk();
  EXPECT_FLOAT_EQ(player().player_taget_x, target + 100.0f);
  gs.battle_ui.fever_bool = false;
}

TEST_F(flow, AStrikeInAutoPlayMovesNoCounters) {
  open_battle();
  gs.game.auto_play = true;
  gs.battle_ui.hp_monster_now = eng::decimal(100000);
  const float fever = gs.battle_ui.fever_num;
  const int summon = player().summon_combo_count;
  player().player_act_ani();
  EXPECT_EQ(gs.battle_ui.fever_num, fever);
  EXPECT_EQ(player().summon_combo_count, summon);
  EXPECT_LT(gs.battle_ui.hp_monster_now, eng::decimal(100000)) << "yet it strikes";
  gs.game.auto_play = false;
}

TEST(Experience, RateByStage) {
  struct row {
    std::int64_t s;
    const char* rate;
  } rows[] = {
      {25, "0.19"},        {26, "0.18"},    {100, "0.16"},   {350, "0.0075"},
      {351, "0.00325"},    {500, "0.0004"}, {501, "0.0002"},  // the row's rate: the 0.33 comes on the product
      {1100, "0.00008"},                                      //
      {1200, "0.0000688"},                                    // 0.00007 - 0.0000012
      {70001, "0"},        {100000, "0"},                     // held at zero where it would turn negative
  };
  for (const row& r : rows) EXPECT_EQ(mt::exp_rate(r.s), *eng::decimal::parse(r.rate)) << "stage " << r.s;
}

// Past the story a monster is worth its hit points times the stage's rate, and that times 0.33: in this
// order, which the last digit shows once the product fills the digits of an amount.
TEST_F(flow, PastTheStoryTheThirdComesOnTheProductOfHitPointsAndRate) {
  start_game();
  const auto dec = [](const char* t) { return *eng::decimal::parse(t); };
  struct row {
    int stage;
    const char* hp;
    const char* exp;
  } rows[] = {
      {500, "1000", "0.4"},        // 1000 x 0.0004, no third before stage 501
      {501, "1000", "0.066"},      // 1000 x 0.0002 x 0.33
      {1100, "1000", "0.0264"},    // 1000 x 0.00008 x 0.33
      {1200, "1000", "0.022704"},  // 1000 x (0.00007 - 0.0000012) x 0.33
  };
  for (const row& r : rows) {
    gs.game.stage_num = r.stage;
    gs.monster.monster_hp = dec(r.hp);
    player().exp_plus_set();
    EXPECT_EQ(gs.player.exp_plus, dec(r.exp)) << "stage " << r.stage;
  }
  // A boss of stage 1785 at level 28664: its 26 digits of hit points times 0.000068215 (0.00007 less
  // 1785 x 10^-9) fill an amount, and the product rounds before the third is taken of it.
  gs.game.stage_num = 1785;
  const eng::decimal hp = dec("11614951540466145000089250");
  gs.monster.monster_hp = hp;
  player().exp_plus_set();
  const eng::decimal in_order = (hp * dec("0.000068215")) * dec("0.33");
  EXPECT_EQ(gs.player.exp_plus, in_order);
  EXPECT_NE(in_order, hp * (dec("0.000068215") * dec("0.33"))) << "the boss shows the order";
}

TEST_F(flow, AThousandHitPointsAtStageThirtyAreWorthOneHundredEighty) {
  start_game();
  gs.game.stage_num = 30;
  gs.game.stage_sub_num = 1;
  gs.game.player_level = 50;  // far from the next level: the experience stays as granted
  struct row {
    int bonus;
    int shop;
    const char* grant;
  } rows[] = {{0, 0, "180"}, {15, 0, "207"}, {15, 1, "414"}};
  for (const row& r : rows) {
    gs.game.exp_bonus = r.bonus;
    gs.game.artifact_shop[4] = r.shop;
    gs.game.player_now_exp = eng::decimal(0);
    gs.monster.monster_hp = eng::decimal(1000);
    gs.monster.now_monster_num = 1;
    gs.battle_ui.monster_defeated = false;
    gs.battle_ui.hp_monster_now = eng::decimal(0);
    player().monster_kill_chk();
    EXPECT_EQ(gs.game.player_now_exp, *eng::decimal::parse(r.grant)) << r.bonus << " " << r.shop;
  }
}

// ---------------------------------------------------------------- movement

TEST_F(flow, TheHeroEasesTowardItsTargetByTheState) {
  start_game();
  gs.game.battle_start = true;
  struct row {
    int state;
    float covered;
  } rows[] = {{1, 32.5f}, {3, 10.0f}};  // 150 x 13 / 60 and 150 x 4 / 60
  for (const row& r : rows) {
    gs.player.battle_ready = r.state;
    player().object().set_local_position(0.0f, -6.0f, -7.0f);
    player().player_taget_x = 150.0f;
    h->frame();
    EXPECT_NEAR(player().object().local_position().x, r.covered, 0.01f) << "state " << r.state;
  }
  // Leaving: a hero without hit points stands still while the screen darkens.
  gs.game.battle_start = false;
  gs.player.battle_ready = 4;
  gs.battle_ui.player_hp_percent = 0.0f;
  player().object().set_local_position(0.0f, -6.0f, -7.0f);
  h->frames(10);
  EXPECT_FLOAT_EQ(player().object().local_position().x, 0.0f);
  gs.battle_ui.player_hp_percent = 1.0f;
  h->frames(6);
  EXPECT_NEAR(player().object().local_position().x, -48.0f, 0.1f) << "480 a second";
  gs.player.battle_ready = 5;
}

TEST_F(flow, TheCameraZoomsInOnKillsOutsideAutoPlayAndFever) {
  open_battle();
  eng::camera* cam = player().main_camera;
  cam->set_orthographic_size(770.0f);
  player().monster_kill_bool = true;
  h->frames(3);
  EXPECT_LT(cam->orthographic_size(), 700.0f);
  cam->set_orthographic_size(770.0f);
  gs.battle_ui.fever_num = 99.0f;
  h->frames(3);
  EXPECT_FLOAT_EQ(cam->orthographic_size(), 770.0f) << "not at fever 99";
  gs.battle_ui.fever_num = 0.0f;
  gs.game.auto_play = true;
  h->frames(3);
  EXPECT_FLOAT_EQ(cam->orthographic_size(), 770.0f) << "nor in auto play";
  gs.game.auto_play = false;
  player().monster_kill_bool = false;
}

}  // namespace
}  // namespace qm_test

namespace qm_test {
namespace {

class prologue : public battle_fixture {
 protected:
  // A new game: the scene starts and the prologue begins.
  qm::player_act& begin_prologue() {
    h->store().set_int("INTRO_CHK", 0);
    h->store().set_int("EVENT_OK_COUNT", 0);
    start_game();
    qm::player_act& p = player();
    p.start_coroutine(p.intro_start());
    h->frames(3);
    return p;
  }
};

TEST_F(prologue, ThePrologueFightsTheDemonKingAtStageFiveHundred) {
  qm::player_act& p = begin_prologue();
  EXPECT_EQ(gs.game.stage_num, 500);
  EXPECT_EQ(p.player_skelton_ani->skeleton().attachment("weapon"), "weapon/036");
  p.battle_start();
  EXPECT_FALSE(p.text_battle_start->object().active_self()) << "no start label in the prologue";
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 1; }, 3.0));
  EXPECT_EQ(monster().boss_name, "king");
  EXPECT_EQ(monster().monster_level, 9999);
  // The panel's portrait shows him, not the empty one of the walk in.
  EXPECT_EQ(h->find<eng::ui_image>("monster_face")->sprite_name(), "monster_face_51");
  EXPECT_EQ(gs.game.stage_sub_num, 5);
  ASSERT_TRUE(run_until([this] { return gs.game.intro_chk == 1; }, 2.0)) << "the prologue's boss scene takes over";
  EXPECT_EQ(h->find<eng::ui_text>("stage_num_text")->text(), "PROLOGUE");
  // A kill of the prologue's boss is the prologue's business: no clear, no drop, no experience.
  const eng::decimal exp = gs.game.player_now_exp;
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  p.monster_kill_chk();
  h->advance(1.0);
  EXPECT_EQ(gs.game.stage_num, 500);
  EXPECT_EQ(gs.game.player_now_exp, exp);
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
}

// The prologue's fight opens without the stage's own steps: input stays shut all through it, and the story
// takes over 2.3 s after the start, when the command strips shake.
TEST_F(prologue, ThePrologueKeepsInputShutAndHandsOverAtTwoPointThree) {
  qm::player_act& p = begin_prologue();
  const double t0 = now();
  p.battle_start();
  bool opened = false;
  ASSERT_TRUE(run_until(
      [&opened, this] {
        opened = opened || gs.game.command_start;
        return gs.game.intro_chk == 1;
      },
      3.0));
  EXPECT_NEAR(now() - t0, 2.3, 2.0 / 60.0);
  EXPECT_FALSE(opened);
  EXPECT_FALSE(gs.game.command_start);
  EXPECT_TRUE(gs.game.battle_start);
}

}  // namespace
}  // namespace qm_test
