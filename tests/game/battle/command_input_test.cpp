// The arrow commands: taps of either button or arrow key against the hit zone's side, the correct tap
// with its input lock, the miss, fever and its grace, the strips' slots with their hit-zone and recycling
// contacts, and the arrow roll's change rates by combo and wave.
#include <cmath>

#include "engine/scene/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using gm = qm::game_manager;
using cs = qm::command_script;

// ---------------------------------------------------------------- the arrow roll

// The share of rolls whose arrow differs from the one before, over many rolls.
double change_rate(qm::game_state& gs, int combo, int wave, int rolls) {
  gs.game.combo_count = combo;
  gs.game.stage_sub_num = wave;
  cs pair{gs};
  int changes = 0;
  for (int i = 0; i < rolls; ++i) {
    const int before = gs.command.ran_command;
    pair.ran_set();
    if (gs.command.ran_command != before) ++changes;
    // The pair shows the arrow it rolled.
    EXPECT_EQ(pair.ran_set_command, gs.command.ran_command == 1 ? 2 : 1);
  }
  return double(changes) / double(rolls);
}

TEST(ArrowRoll, ChangesMoreOftenAsTheComboGrowsAndInEveryBossWave) {
  qm::game_state gs;
  eng::random().seed(424242);
  constexpr int rolls = 60000;
  constexpr double tolerance = 0.01;  // about six standard deviations
  struct row {
    int combo;
    int wave;
    double rate;
  } rows[] = {
      {0, 1, 1.0 / 6.0},   {99, 1, 1.0 / 6.0}, {100, 3, 0.5},  {250, 4, 0.5},
      {251, 1, 0.75},      {900, 2, 0.75},     {0, 5, 0.75},   {150, 5, 0.75},
  };
  for (const row& r : rows) {
    EXPECT_NEAR(change_rate(gs, r.combo, r.wave, rolls), r.rate, tolerance) << "combo " << r.combo << " wave " << r.wave;
  }
}

// ---------------------------------------------------------------- taps in a battle

class input_scene : public battle_fixture {
 protected:
  void open_battle() {
    start_game();
    start_battle();
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  }
  // Sets the expected side for the next tap (the strips' contacts change it a few frames after a tap).
  void expect(int side) { gs.game.command_now_num = side; }
  std::string status() { return h->find<eng::ui_text>("combo_text")->text(); }
};

TEST_F(input_scene, ACorrectTapAdvancesTheStripsRaisesTheComboAndStrikes) {
  open_battle();
  const eng::decimal before = gs.battle_ui.hp_monster_now;
  expect(0);
  gm().left_tab();
  EXPECT_EQ(gs.game.combo_count, 1);
  EXPECT_FLOAT_EQ(gs.game.command_now_x_pos_1, -74.0f);
  EXPECT_FLOAT_EQ(gs.game.command_now_x_pos_2, 74.0f);
  EXPECT_EQ(status(), "Combo 1");
  // The strike's own amount, a share of the hero's damage (the formulas have their own tests).
  EXPECT_GT(gs.damage_num.damage_ran, eng::decimal(0));
  EXPECT_EQ(gs.battle_ui.hp_monster_now, before - gs.damage_num.damage_ran);
  EXPECT_EQ(gs.archive.combo_max, 1);
}

TEST_F(input_scene, EitherSideIsCorrectWhenTheZoneShowsBoth) {
  open_battle();
  expect(2);
  gm().left_tab();
  h->frames(2);
  expect(2);
  gm().right_tab();
  EXPECT_EQ(gs.game.combo_count, 2);
}

TEST_F(input_scene, AWrongTapIsAMissThatHurtsAndBreaksTheCombo) {
  open_battle();
  expect(0);
  gm().left_tab();
  h->frames(2);
  const eng::decimal hp = gs.battle_ui.hp_player_now;
  expect(0);
  gm().right_tab();
  EXPECT_EQ(gs.game.combo_count, 0);
  EXPECT_LT(gs.battle_ui.hp_player_now, hp) << "the monster's hit lands";
  EXPECT_FALSE(gs.game.command_start) << "input shuts for the shake";
  EXPECT_EQ(status(), "Miss !");
  EXPECT_EQ(gs.archive.combo_max, 1) << "the best combo stays";
  // Input opens again after the shake, about 0.55 s.
  EXPECT_TRUE(run_until([this] { return gs.game.command_start; }, 0.8));
}

TEST_F(input_scene, ASecondTapWithinTheLockIsLost) {
  eng::testing::harness_options o;
  o.frame_delta = 0.005;
  make_harness(o);
  open_battle();
  expect(0);
  gm().left_tab();
  const eng::decimal after_first = gs.battle_ui.hp_monster_now;
  h->frames(2);  // 0.01 s: still locked
  expect(0);
  gm().left_tab();
  EXPECT_EQ(gs.game.combo_count, 1);
  EXPECT_FLOAT_EQ(gs.game.command_now_x_pos_2, 74.0f);
  EXPECT_EQ(gs.battle_ui.hp_monster_now, after_first);
  // A wrong tap inside the lock is still a miss.
  expect(1);
  gm().left_tab();
  EXPECT_EQ(gs.game.combo_count, 0);
  EXPECT_FALSE(gs.game.command_start);
}

TEST_F(input_scene, TheLockOpensAfterItsWait) {
  eng::testing::harness_options o;
  o.frame_delta = 0.005;
  make_harness(o);
  open_battle();
  expect(0);
  gm().left_tab();
  h->frames(4);  // the lock's 0.015 s from the frame after the tap
  expect(0);
  gm().left_tab();
  EXPECT_EQ(gs.game.combo_count, 2);
}

TEST_F(input_scene, AWrongTapInAFeverOrItsGraceDoesNothing) {
  open_battle();
  const eng::decimal hp = gs.battle_ui.hp_player_now;
  gs.game.combo_count = 7;
  gs.battle_ui.fever_bool = true;
  expect(0);
  gm().right_tab();
  EXPECT_EQ(gs.game.combo_count, 7);
  EXPECT_TRUE(gs.game.command_start);
  gs.battle_ui.fever_bool = false;
  gs.command.fever_end_delay = 3;
  expect(0);
  gm().right_tab();
  EXPECT_EQ(gs.game.combo_count, 7);
  EXPECT_EQ(gs.battle_ui.hp_player_now, hp);
  EXPECT_TRUE(gs.game.command_start);
  // Once the grace is spent the same tap is a miss.
  gs.command.fever_end_delay = 0;
  expect(0);
  gm().right_tab();
  EXPECT_EQ(gs.game.combo_count, 0);
}

TEST_F(input_scene, TapsWhileInputIsShutOrTimeIsSlowOnlyEndAutoPlay) {
  open_battle();
  gs.game.auto_play = true;
  gs.game.command_start = false;
  expect(0);
  gm().left_tab();
  EXPECT_FALSE(gs.game.auto_play);
  EXPECT_EQ(gs.game.combo_count, 0);
  gs.game.command_start = true;
  gs.game.auto_play = true;
  eng::time::set_time_scale(0.5f);
  gm().right_tab();  // a wrong side too: no miss either
  EXPECT_FALSE(gs.game.auto_play);
  EXPECT_TRUE(gs.game.command_start);
  eng::time::set_time_scale(1.0f);
}

TEST_F(input_scene, AFallenHeroStrikesNeitherByKeyNorByButton) {
  open_battle();
  gs.battle_ui.hp_player_now = eng::decimal(0);
  const eng::decimal monster_hp = gs.battle_ui.hp_monster_now;
  expect(0);
  ASSERT_TRUE(h->click("btn_left"));
  EXPECT_EQ(gs.game.combo_count, 0);
  EXPECT_EQ(gs.battle_ui.hp_monster_now, monster_hp);
  h->key_press(eng::key::left);
  EXPECT_EQ(gs.game.combo_count, 0);
  EXPECT_EQ(gs.battle_ui.hp_monster_now, monster_hp);
  // Alive, the same button strikes.
  gs.battle_ui.hp_player_now = gs.game.player_max_hp;
  expect(0);
  ASSERT_TRUE(h->click("btn_left"));
  EXPECT_EQ(gs.game.combo_count, 1);
}

TEST_F(input_scene, TheArrowKeysTapButNotWhileTheStoryOverlayShows) {
  open_battle();
  expect(1);
  h->key_press(eng::key::right);
  EXPECT_EQ(gs.game.combo_count, 1);
  // The story overlay (its scenes come with the story): any shown object in its place.
  gm().event_pop_obj = &h->current()->create_object("story_overlay");
  gm().event_pop_obj->set_active(true);
  h->frames(2);
  expect(1);
  h->key_press(eng::key::right);
  EXPECT_EQ(gs.game.combo_count, 1);
}

TEST_F(input_scene, TheMissWordWaitsForAHeroWithHitPoints) {
  open_battle();
  gs.battle_ui.hp_player_now = eng::decimal(0);
  gs.battle_ui.player_hp_percent = 0.0f;
  h->find<eng::ui_text>("combo_text")->set_text("Combo 9");
  gs.game.combo_count = 9;
  gm().miss_func();
  EXPECT_EQ(gs.game.combo_count, 0);
  EXPECT_NE(status(), "Miss !");
}

TEST_F(input_scene, TheBattleStartRollsTenSlotsAndLaysTheStripsOutAgain) {
  start_game();
  start_battle();
  // The run-in takes 0.9 s; the roll starts then, with "START!".
  ASSERT_TRUE(run_until([this] { return gs.game.command_now_x_pos_2 > 0.0f; }, 1.5));
  EXPECT_EQ(status(), "START!");
  const double began = now();
  float most = 0.0f;
  run_until(
      [&most, this] {
        most = std::max(most, gs.game.command_now_x_pos_2);
        return most > 0.0f && gs.game.command_now_x_pos_2 == 0.0f;
      },
      1.0);
  // Ten shifts of one slot each, the tenth reset at once with the layout, after 18 short waits.
  EXPECT_FLOAT_EQ(most, 666.0f);
  EXPECT_NEAR(now() - began, 0.3, 0.02);
  EXPECT_FLOAT_EQ(gs.game.command_now_x_pos_1, 0.0f);
  EXPECT_FLOAT_EQ(gm().command_set_2_obj->local_position().x, 0.0f);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(gm().command_2_slots[k]->local_position().x, 100.0f + 74.0f * float(k));
    EXPECT_FLOAT_EQ(gm().command_1_slots[k]->local_position().x, -100.0f - 74.0f * float(k));
  }
}

TEST_F(input_scene, TheSlotEnteringTheHitZoneSetsTheNextSideAndTheRecycledOneRollsAgain) {
  open_battle();
  for (int tap = 0; tap < 14; ++tap) {
    // The innermost pair at rest is the next to enter the zone: the one farthest along its strip.
    qm::command_script* next = nullptr;
    float best = -1e9f;
    for (eng::scene_object* slot : gm().command_2_slots) {
      const float x = slot->world_position().x;
      if (x < -40.0f && x > best) {
        best = x;
        next = slot->get_component<qm::command_script>();
      }
    }
    ASSERT_NE(next, nullptr);
    const int arrow = next->ran_set_command;
    const int side = gs.game.command_now_num;
    if (side == 1) {
      gm().right_tab();
    } else {
      gm().left_tab();
    }
    h->frames(20);
    ASSERT_TRUE(gs.game.command_start) << "tap " << tap;
    EXPECT_EQ(gs.game.command_now_num, arrow == 2 ? 1 : 0) << "tap " << tap;
  }
  EXPECT_EQ(gs.game.combo_count, 14) << "every tap matched the zone";
  // Recycled slots went back behind the others: every pair is still on the strip.
  for (eng::scene_object* slot : gm().command_2_slots) {
    EXPECT_LT(slot->world_position().x, 10.0f);
    EXPECT_GT(slot->world_position().x, -560.0f);
  }
}

TEST_F(input_scene, AFeverMakesEverySlotEitherSideAndLightsTheButtons) {
  open_battle();
  gs.battle_ui.fever_bool = true;
  gs.battle_ui.fever_num = 100.0f;  // a full gauge drains over five seconds
  h->frame();
  gm().left_tab();
  h->frames(20);
  EXPECT_EQ(gs.game.command_now_num, 2);
  EXPECT_EQ(gs.command.fever_end_delay, 6);
  EXPECT_EQ(h->find<eng::ui_image>("btn_left")->sprite_name(), "btn_left_pressed");
  for (eng::ui_image* img : hud().command_2_images) EXPECT_EQ(img->sprite_name(), "arrow_either");
  // After the fever the grace counts down one per hit-zone contact.
  gs.battle_ui.fever_bool = false;
  gs.battle_ui.fever_num = 0.0f;
  h->frame();
  for (int i = 0; i < 3; ++i) {
    tap_correct();
    h->frames(20);
  }
  EXPECT_EQ(gs.command.fever_end_delay, 3);
}

TEST_F(input_scene, CoversCloseTheStripsWhileInputIsShut) {
  open_battle();
  h->frame();
  EXPECT_FALSE(h->object("command_hide_1_obj")->active_self());
  gs.game.command_start = false;
  h->frames(2);
  EXPECT_TRUE(h->object("command_hide_1_obj")->active_self());
  EXPECT_TRUE(h->object("command_hide_3_obj")->active_self());
}

}  // namespace
}  // namespace qm_test
