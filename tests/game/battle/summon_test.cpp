// The summon in battle on the virtual clock: prepared unseen at the battle start, on the field at the exact
// strike count, its rig, skin and charges by letter, the pets lifted, its strikes every period plus half a
// second, the charges the monster's attacks spend, one attack sequence per appearance, and the fade.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/rewards/summon_script.hpp"
#include "game/story/event_script.hpp"
#include "tests/game/battle/party_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using pa = qm::player_act;

class summon : public party_fixture {
 protected:
  void open_with(const std::string& letter) {
    seed_string("SUMMON_SAVE_STRING", letter);
    seed_string("SUMMON_NOW_STRING", letter);
    open_battle();
  }
  // The strike that reaches the summon's count, tapped as a player would.
  void call_in() {
    const int at = gs.summon.summon_show_combo;
    player().summon_combo_count = at - 1;
    gs.game.combo_count = at - 1;
    hold();
    tap_correct();
  }
  eng::skeleton_animation& rig(int type) { return *player().summon_skeleton_ani[std::size_t(type - 1)]; }
  // The monster's attack when its timer fills.
  void monster_attacks() {
    gs.battle_ui.monstart_attack_x_pos = hud_t::attack_timer_full;
    h->advance(0.05);  // a fixed step or two
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 2.0)) << "input reopens after the hit";
  }
};

TEST_F(summon, TheWolfComesAtItsCountStrikesAtFourSecondsThenEveryFourAndAHalfAndOneAttackSendsItAway) {
  fine_frames(1.0 / 500.0);
  open_with("b");
  ASSERT_EQ(gs.summon.summon_speed, 4);
  ASSERT_EQ(gs.summon.summon_show_combo, 40);
  // Prepared unseen: the wolf rig in its skin, at alpha 0.
  EXPECT_TRUE(h->object("summon_obj")->active_self());
  EXPECT_TRUE(rig(1).object().active_self());
  EXPECT_FALSE(rig(2).object().active_self());
  EXPECT_EQ(rig(1).skeleton().skin(), "wolf");
  EXPECT_EQ(rig(1).alpha(), 0.0f);
  EXPECT_FALSE(gs.game.summon_active_bool);

  call_in();
  ASSERT_TRUE(gs.game.summon_active_bool);
  const double came = now();
  EXPECT_EQ(rig(1).alpha(), 1.0f);
  EXPECT_EQ(player().summon_hp, 1);
  EXPECT_FLOAT_EQ(h->object("summon_obj")->local_position().x,
                  player().object().local_position().x - 700.0f);
  edges strikes{&rig(1), "attack_2", false, {}};
  std::vector<double> landed;
  eng::decimal hp = gs.battle_ui.hp_monster_now;
  hold_for(13.5, [&] {
    strikes.sample(now());
    if (gs.battle_ui.hp_monster_now < hp && gs.damage_num.damage_ran > eng::decimal(0) &&
        strikes.at.size() > landed.size()) {
      landed.push_back(now());
    }
    hp = gs.battle_ui.hp_monster_now;
  });
  ASSERT_EQ(strikes.at.size(), 3u);
  EXPECT_NEAR(strikes.at[0] - came, 4.0, 0.005);
  EXPECT_NEAR(strikes.at[1] - came, 8.5, 0.005);
  EXPECT_NEAR(strikes.at[2] - came, 13.0, 0.005);
  ASSERT_FALSE(landed.empty());
  EXPECT_NEAR(landed[0] - strikes.at[0], 0.3, 0.005);

  monster_attacks();
  EXPECT_FALSE(gs.game.summon_active_bool);
  EXPECT_EQ(player().summon_combo_count, 0);
  // It fades out, 0.02 each 0.03 s.
  hold_for(0.3);
  EXPECT_GT(rig(1).alpha(), 0.0f);
  EXPECT_LT(rig(1).alpha(), 1.0f);
  hold_for(1.5);
  EXPECT_EQ(rig(1).alpha(), 0.0f);
}

TEST_F(summon, ItComesAtExactlyItsCountAndNotPastIt) {
  open_with("b");
  player().summon_combo_count = 38;
  gs.game.combo_count = 38;
  hold();
  tap_correct();
  EXPECT_FALSE(gs.game.summon_active_bool) << "39";
  h->frames(3);
  player().summon_combo_count = 40;
  gs.game.combo_count = 40;
  tap_correct();
  EXPECT_FALSE(gs.game.summon_active_bool) << "41: the count went past it";
  h->frames(3);
  player().summon_combo_count = 39;
  tap_correct();
  EXPECT_TRUE(gs.game.summon_active_bool) << "40";
}

TEST_F(summon, AresComesWithHisOwnLookAndFiveCharges) {
  open_with("o");
  EXPECT_TRUE(rig(4).object().active_self());
  EXPECT_FALSE(rig(1).object().active_self());
  EXPECT_EQ(rig(4).skeleton().skin(), rig(4).skeleton().rig().default_skin()) << "Ares wears his rig's own look";
  call_in();
  ASSERT_TRUE(gs.game.summon_active_bool);
  EXPECT_EQ(player().summon_hp, 5);
  // Each of the monster's attacks spends one charge: four leave him on the field, the fifth sends him away.
  for (int k = 1; k <= 4; ++k) {
    monster_attacks();
    EXPECT_TRUE(gs.game.summon_active_bool) << "after attack " << k;
    EXPECT_EQ(player().summon_hp, 5 - k);
  }
  monster_attacks();
  EXPECT_FALSE(gs.game.summon_active_bool);
  EXPECT_EQ(player().summon_hp, 0);
}

struct letter_case {
  const char* letter;
  int rig;
  const char* skin;
  int charges;
  std::array<float, 4> pet_heights;
};
void PrintTo(const letter_case& c, std::ostream* os) {
  *os << "letter " << c.letter << ": rig " << c.rig << ", skin " << (c.skin != nullptr ? c.skin : "none") << ", "
      << c.charges << " charges";
}

class summon_letters : public summon, public ::testing::WithParamInterface<letter_case> {};

TEST_P(summon_letters, EachLetterHasItsRigSkinChargesAndPetHeights) {
  const letter_case& c = GetParam();
  open_with(c.letter);
  EXPECT_EQ(player().summon_type, c.rig);
  // No skin named: the rig's own look.
  EXPECT_EQ(rig(c.rig).skeleton().skin(), c.skin != nullptr ? c.skin : rig(c.rig).skeleton().rig().default_skin());
  player().summon_show();
  EXPECT_EQ(player().summon_hp, c.charges);
  EXPECT_EQ(player().pet_y_pos, c.pet_heights);
  // The charges spent, the pets sink back to their own heights.
  for (int k = 0; k < c.charges; ++k) monster_attacks();
  EXPECT_FALSE(gs.game.summon_active_bool);
  h->frames(2);
  EXPECT_EQ(player().pet_y_pos, (std::array<float, 4>{220.0f, 170.0f, 270.0f, 200.0f}));
}

constexpr std::array<float, 4> k_lifted{330.0f, 280.0f, 380.0f, 310.0f};
constexpr std::array<float, 4> k_ogre_lifted{405.0f, 355.0f, 455.0f, 385.0f};

INSTANTIATE_TEST_SUITE_P(
    Letters, summon_letters,
    ::testing::Values(letter_case{"a", 1, "ent", 1, k_lifted}, letter_case{"f", 1, "crab", 1, k_lifted},
                      letter_case{"g", 2, "golem", 2, k_lifted}, letter_case{"l", 2, "sking", 2, k_lifted},
                      letter_case{"m", 3, "oger", 3, k_ogre_lifted}, letter_case{"n", 3, "ogerking", 3, k_ogre_lifted},
                      letter_case{"o", 4, nullptr, 5, k_lifted}),
    [](const auto& p) { return std::string("letter_") + p.param.letter; });

TEST_F(summon, WithoutASummonNothingIsPreparedAndNothingComes) {
  open_battle();
  EXPECT_FALSE(h->object("summon_obj")->active_self());
  player().summon_combo_count = gs.summon.summon_show_combo;
  player().summon_chk();
  EXPECT_FALSE(gs.game.summon_active_bool);
}

// A summon that comes again before the attack sequence of its earlier visit has woken has one attack
// sequence: the new visit's, striking a full period after it came.
TEST_F(summon, OneAttackSequencePerAppearance) {
  fine_frames(1.0 / 500.0);
  open_with("b");
  call_in();
  hold_for(1.0);
  monster_attacks();
  ASSERT_FALSE(gs.game.summon_active_bool);
  hold_for(0.5);
  player().summon_show();
  const double came = now();
  edges strikes{&rig(1), "attack_2", false, {}};
  hold_for(4.2, [&] { strikes.sample(now()); });
  ASSERT_EQ(strikes.at.size(), 1u);
  EXPECT_NEAR(strikes.at[0] - came, 4.0, 0.005);
  // The fade of the first visit, not yet over when it came again, leaves the new visit in full view.
  EXPECT_EQ(rig(1).alpha(), 1.0f);
}

TEST_F(summon, InAutoPlayTheMonstersAttacksSpendNoCharges) {
  open_with("b");
  call_in();
  gs.game.auto_play = true;
  player().player_damage_ani();
  EXPECT_TRUE(gs.game.summon_active_bool);
  EXPECT_EQ(player().summon_hp, 1);
  gs.game.auto_play = false;
}

TEST_F(summon, LeavingTheBattleSendsTheSummonAway) {
  open_with("m");
  call_in();
  ASSERT_EQ(player().summon_hp, 3);
  player().battle_out();
  EXPECT_FALSE(gs.game.summon_active_bool);
  EXPECT_EQ(player().summon_hp, 0);
}

// A story dialog that opens while the ogre stands with all three charges sends him away at once; the
// next stage brings him back with fresh charges, the pets lifted again.
TEST_F(summon, AStoryDialogSendsTheSummonAwayAndTheNextStageBringsItBack) {
  open_with("m");
  call_in();
  ASSERT_EQ(player().summon_hp, 3);
  qm::event_script* story = h->find<qm::event_script>("event_manager");
  ASSERT_NE(story, nullptr);
  story->event_pop_open();
  EXPECT_FALSE(gs.game.summon_active_bool);
  EXPECT_EQ(player().summon_hp, 0);
  EXPECT_TRUE(gs.event.event_sommon_hide_bool);
  EXPECT_EQ(player().summon_combo_count, 0);
  h->object("event_pop_obj")->set_active(false);
  gs.game.auto_play = false;
  player().next_stage_corou_start();
  ASSERT_TRUE(run_until([this] { return gs.game.summon_active_bool; }, 3.0));
  EXPECT_EQ(player().summon_hp, 3);
  EXPECT_FALSE(gs.event.event_sommon_hide_bool);
  EXPECT_EQ(player().pet_y_pos, k_ogre_lifted);
}

}  // namespace
}  // namespace qm_test
