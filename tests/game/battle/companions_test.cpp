// The companions in battle on the virtual clock: their figures, looks and spacings, the status screen's
// line-up, each one's attack period with the two speed artifacts, the wind-up and the strike that lands
// only under the battle's condition, a companion who rejoins, and the idle start of a new game.
#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <set>
#include <vector>

#include "tests/game/battle/party_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;

class companions : public party_fixture {};

constexpr const char* k_attack[5] = {"m_attack", "g_attack", "duncan_attack", "aron_attack", "orc_attack_2"};

// ------------------------------------------------------------------ attack periods

struct period_case {
  int artifact_level;                // artifacts 22 and 24 both at this level
  std::array<double, 5> period;      // Robin, Elisha, Duncan, Aron, Kundu
};
void PrintTo(const period_case& c, std::ostream* os) { *os << "artifacts 22 and 24 at level " << c.artifact_level; }

class companion_periods : public companions, public ::testing::WithParamInterface<period_case> {};

TEST_P(companion_periods, EachCompanionStrikesOncePerPeriodTheFirstTimeAFullPeriodAfterTheStart) {
  const period_case& c = GetParam();
  fine_frames(1.0 / 500.0);
  seed_companions({1, 2, 3, 4, 5});
  seed_int("ARTIFACT_22_LEVEL", c.artifact_level);
  seed_int("ARTIFACT_24_LEVEL", c.artifact_level);
  open_battle();
  const double start = now();
  std::array<edges, 5> wind_ups;
  for (int n = 1; n <= 5; ++n) {
    // Robin's spacing 250 makes Aron's swing his far one.
    wind_ups[std::size_t(n - 1)] = {&companion(n), std::string(player().friend_attack_animation(n)), false, {}};
  }
  EXPECT_EQ(wind_ups[3].animation, k_attack[3]);
  hold_for(2.0 * 3.6 + 0.1, [&] {
    for (edges& e : wind_ups) e.sample(now());
  });
  const char* names[5] = {"Robin", "Elisha", "Duncan", "Aron", "Kundu"};
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_GE(wind_ups[i].at.size(), 2u) << names[i];
    EXPECT_NEAR(wind_ups[i].at[0] - start, c.period[i], 0.005) << names[i] << " first strike";
    EXPECT_NEAR(wind_ups[i].at[1] - wind_ups[i].at[0], c.period[i], 0.005) << names[i] << " period";
  }
}

INSTANTIATE_TEST_SUITE_P(ArtifactLevels, companion_periods,
                         ::testing::Values(period_case{0, {2.5, 3.3, 3.1, 3.4, 3.6}},
                                           period_case{10, {2.1, 2.904, 2.704, 3.004, 3.204}}),
                         [](const auto& p) { return "artifact_level_" + std::to_string(p.param.artifact_level); });

// A strike lands 0.5 s after its wind-up, with the companion's damage and its number.
TEST_F(companions, AStrikeLandsHalfASecondAfterItsWindUp) {
  fine_frames(1.0 / 500.0);
  seed_companions({1});
  open_battle();
  edges swing{&companion(1), "m_attack", false, {}};
  eng::decimal before{};
  double landed = 0.0;
  hold_for(3.0, [&] {
    swing.sample(now());
    if (swing.at.empty()) before = gs.battle_ui.hp_monster_now;
    if (!swing.at.empty() && landed == 0.0 && gs.battle_ui.hp_monster_now < before) landed = now();
  });
  ASSERT_EQ(swing.at.size(), 1u);
  EXPECT_NEAR(landed - swing.at[0], 0.5, 0.005);
  // Robin's factor lies in [1.8, 2.2] times the hero's damage.
  const eng::decimal dealt = gs.damage_num.damage_ran;
  EXPECT_GE(dealt, gs.game.damage_total * eng::decimal(1.8f));
  EXPECT_LE(dealt, gs.game.damage_total * eng::decimal(2.2f));
}

// A wound-up strike is dropped when the battle's condition is gone by the time it would land.
TEST_F(companions, AStrikeThatLosesTheBattlesConditionIsDropped) {
  struct drop_case {
    const char* what;
    std::function<void()> spoil;
  };
  const drop_case cases[] = {
      {"the hero fell", [this] { gs.battle_ui.hp_player_now = eng::decimal(0); }},
      {"the time scale is not 1", [] { eng::time::set_time_scale(0.5f); }},
      {"input is shut", [this] { gs.game.command_start = false; }},
  };
  for (const drop_case& c : cases) {
    SCOPED_TRACE(c.what);
    make_harness(eng::testing::harness_options{});
    seed_companions({1});
    open_battle();
    edges swing{&companion(1), "m_attack", false, {}};
    hold_for(2.6, [&] { swing.sample(now()); });
    ASSERT_EQ(swing.at.size(), 1u);
    hold();
    const eng::decimal hp = gs.battle_ui.hp_monster_now;
    c.spoil();
    for (int i = 0; i < 90; ++i) h->frame();  // past the 0.5 s, even at half speed
    EXPECT_EQ(gs.battle_ui.hp_monster_now, hp);
    EXPECT_TRUE(player().f_act_bool[0]) << "the wound-up flag waits for the next wind-up";
    eng::time::set_time_scale(1.0f);
  }
}

// While the party walks on, companions wind up nothing, but their timers keep time.
TEST_F(companions, NoSwingWhileThePartyWalksOnButTheTimerKeepsItsBeat) {
  fine_frames(1.0 / 500.0);
  seed_companions({1});
  open_battle();
  const double start = now();
  edges swing{&companion(1), "m_attack", false, {}};
  hold_for(2.4, [&] { swing.sample(now()); });
  gs.player.player_go_right_bool = true;  // the walk to the next wave
  hold_for(0.3, [&] { swing.sample(now()); });
  gs.player.player_go_right_bool = false;
  hold_for(2.5, [&] { swing.sample(now()); });
  ASSERT_EQ(swing.at.size(), 1u);
  EXPECT_NEAR(swing.at[0] - start, 5.0, 0.005) << "the strike at 2.5 s was skipped, the next one comes on time";
}

// A cleared stage waiting for its story check holds the swings back the same way.
TEST_F(companions, NoSwingWhileAClearedStageAwaitsItsStory) {
  fine_frames(1.0 / 500.0);
  seed_companions({2});
  open_battle();
  const double start = now();
  edges swing{&companion(2), "g_attack", false, {}};
  player().event_chk_bool = true;
  hold_for(3.4, [&] { swing.sample(now()); });
  EXPECT_TRUE(swing.at.empty());
  player().event_chk_bool = false;
  hold_for(3.3, [&] { swing.sample(now()); });
  ASSERT_EQ(swing.at.size(), 1u);
  EXPECT_NEAR(swing.at[0] - start, 6.6, 0.005);
}

// Auto play leaves the companions fighting: their timers test no auto play.
TEST_F(companions, AutoPlayLeavesTheCompanionsFighting) {
  fine_frames(1.0 / 500.0);
  seed_companions({5});
  open_battle();
  const double start = now();
  gs.game.auto_play = true;
  edges swing{&companion(5), "orc_attack_2", false, {}};
  hold_for(3.7, [&] { swing.sample(now()); });
  gs.game.auto_play = false;
  ASSERT_EQ(swing.at.size(), 1u);
  EXPECT_NEAR(swing.at[0] - start, 3.6, 0.005);
}

// A companion who leaves the party mid-battle ends its timer; rejoined, it attacks again at the next start.
TEST_F(companions, ACompanionWhoRejoinsAttacksAgain) {
  seed_companions({1});
  open_battle();
  hold_for(1.0);
  gs.game.friend_1_get_bool = 0;
  player().friend_show_chk();
  hold_for(3.0);  // the timer wakes, finds Robin gone and ends
  EXPECT_FALSE(player().friend_activate_bool[0]);
  gs.game.friend_1_get_bool = 1;
  player().friend_show_chk();
  player().companions_attack_start();  // as the next stage starts
  edges swing{&companion(1), "m_attack", false, {}};
  swing.was = companion(1).current_animation(0) == "m_attack";  // a swing from before Robin left
  const double rejoined = now();
  hold_for(2.6, [&] { swing.sample(now()); });
  ASSERT_EQ(swing.at.size(), 1u);
  EXPECT_NEAR(swing.at[0] - rejoined, 2.5, 0.02);
}

// A start while the timer runs is refused: one timer per companion.
TEST_F(companions, ASecondStartWhileTheTimerRunsChangesNothing) {
  fine_frames(1.0 / 500.0);
  seed_companions({1});
  open_battle();
  const double start = now();
  hold_for(1.0);
  player().companions_attack_start();
  edges swing{&companion(1), "m_attack", false, {}};
  hold_for(4.1, [&] { swing.sample(now()); });
  ASSERT_EQ(swing.at.size(), 2u);
  EXPECT_NEAR(swing.at[0] - start, 2.5, 0.005);
  EXPECT_NEAR(swing.at[1] - start, 5.0, 0.005);
}

// ------------------------------------------------------------------ the party refresh

struct spacing_case {
  std::vector<int> party;
  std::array<int, 5> spacing;  // 0 where the companion is not in the party
};
void PrintTo(const spacing_case& c, std::ostream* os) {
  *os << "companions";
  for (int n : c.party) *os << " " << n;
  if (c.party.empty()) *os << " none";
  *os << ", spaced";
  for (int x : c.spacing) *os << " " << x;
}

class companion_spacings : public companions, public ::testing::WithParamInterface<spacing_case> {};

TEST_P(companion_spacings, TheRefreshShowsThePartyAtItsSpacings) {
  const spacing_case& c = GetParam();
  start_game();
  int* flags[5] = {&gs.game.friend_1_get_bool, &gs.game.friend_2_get_bool, &gs.game.friend_3_get_bool, &gs.game.friend_4_get_bool,
                   &gs.game.friend_5_get_bool};
  for (int* f : flags) *f = 0;
  for (int n : c.party) *flags[n - 1] = 1;
  player().friend_show_chk();
  const std::set<int> in(c.party.begin(), c.party.end());
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(companion(n).object().active_self(), in.count(n) == 1);
    if (c.spacing[std::size_t(n - 1)] != 0) {
      EXPECT_EQ(player().friend_x_pos[std::size_t(n - 1)], c.spacing[std::size_t(n - 1)]);
    }
  }
  EXPECT_EQ(gs.player.friend_total, int(c.party.size()));
  // Aron swings from afar at 250 and close at 130 or 180.
  if (in.count(4) == 1) {
    EXPECT_EQ(player().friend_attack_animation(4), c.spacing[3] == 250 ? "aron_attack" : "aron_s_attack");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parties, companion_spacings,
    ::testing::Values(spacing_case{{1}, {180, 0, 0, 0, 0}}, spacing_case{{1, 2}, {250, 120, 0, 0, 0}},
                      spacing_case{{1, 3, 4}, {250, 0, 120, 250, 0}}, spacing_case{{3, 4}, {0, 0, 120, 250, 0}},
                      spacing_case{{4}, {0, 0, 0, 180, 0}}, spacing_case{{1, 4}, {250, 0, 0, 130, 0}},
                      spacing_case{{1, 3}, {250, 0, 120, 0, 0}}, spacing_case{{1, 5}, {250, 0, 0, 0, 140}},
                      spacing_case{{2, 5}, {0, 120, 0, 0, 140}}, spacing_case{{3}, {0, 0, 180, 0, 0}},
                      spacing_case{{}, {0, 0, 0, 0, 0}},
                      spacing_case{{1, 2, 3, 4, 5}, {250, 120, 120, 250, 140}}),
    [](const auto& p) {
      std::string name = "party";
      for (int n : p.param.party) name += "_" + std::to_string(n);
      return p.param.party.empty() ? std::string("no_party") : name;
    });

TEST_F(companions, TheUpgradedLooksAndTheFallenDuncan) {
  seed_companions({1, 2});
  seed_int("FRIEND_1_UP_BOOL", 1);
  seed_int("FRIEND_2_UP_BOOL", 1);
  start_game();
  EXPECT_EQ(companion(1).skeleton().skin(), "man_new");
  EXPECT_EQ(companion(2).skeleton().skin(), "girl_new");
  // Duncan fell in a story scene: out of the party, his figure stays on the field.
  companion(3).set_animation(0, "duncan_die", false);
  player().friend_show_chk();
  EXPECT_TRUE(companion(3).object().active_self());
  companion(3).set_animation(0, "duncan_idle", true);
  player().friend_show_chk();
  EXPECT_FALSE(companion(3).object().active_self());
}

TEST_F(companions, TheStatusScreenLinesThePartyUpAroundTheHeroAndPutsItBack) {
  seed_companions({1, 3, 4, 5});
  seed_int("PET_1_LEVEL", 1);
  seed_int("PET_2_LEVEL", 1);
  start_game();
  h->advance(1.0);
  const eng::vec3 hero = player().object().local_position();
  std::array<float, 5> before{};
  for (int n = 1; n <= 5; ++n) before[std::size_t(n - 1)] = companion(n).object().local_position().x;
  const eng::vec3 heal_before = pet(1).object().local_position();
  player().state_friend_pos_up();
  // Robin behind the hero; beside him Duncan and Aron in front, and Kundu always in front.
  const float expected[5] = {hero.x - 200.0f, hero.x - 200.0f, hero.x + 200.0f, hero.x + 200.0f, hero.x + 200.0f};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FLOAT_EQ(companion(n).object().local_position().x, expected[n - 1]);
    EXPECT_FLOAT_EQ(companion(n).object().local_position().z, hero.z + 0.01f);
  }
  const float pet_x[4] = {-100.0f, 100.0f, -250.0f, 250.0f};
  const float pet_y[4] = {150.0f, 150.0f, 200.0f, 200.0f};
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_FLOAT_EQ(pet(p).object().local_position().x, hero.x + pet_x[p - 1]);
    EXPECT_FLOAT_EQ(pet(p).object().local_position().y, hero.y + pet_y[p - 1]);
    EXPECT_FLOAT_EQ(pet(p).object().local_position().z, hero.z - 0.01f);
  }
  player().state_friend_pos_down();
  for (int n = 1; n <= 5; ++n) EXPECT_FLOAT_EQ(companion(n).object().local_position().x, before[std::size_t(n - 1)]);
  EXPECT_FLOAT_EQ(pet(1).object().local_position().x, heal_before.x);
  EXPECT_FLOAT_EQ(pet(1).object().local_position().y, heal_before.y);
}

// ------------------------------------------------------------------ scene start

TEST_F(companions, ANewGameStartsThePrologueAndTheCompanionsTakeTheirIdlePoses) {
  h->store().set_int("INTRO_CHK", 0);
  h->store().set_int("EVENT_OK_COUNT", 0);
  start_game();
  EXPECT_EQ(gs.game.stage_num, 1);
  h->advance(0.3);
  // The prologue's fight is at stage 500, the hero holding its sword.
  EXPECT_EQ(gs.game.stage_num, 500);
  EXPECT_EQ(player().player_skelton_ani->skeleton().attachment("weapon"), "weapon/036");
  const char* idle[5] = {"m_idle", "g_idle", "duncan_idle", "aron_idle", "orc_idle"};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(companion(n).current_animation(0), idle[n - 1]);
}

TEST_F(companions, AGamePastThePrologueStartsNoPrologue) {
  seed_int("STAGE_NUM", 42);
  start_game();
  h->advance(0.3);
  EXPECT_EQ(gs.game.stage_num, 42);
  EXPECT_EQ(companion(5).current_animation(0), "orc_idle");
}

}  // namespace
}  // namespace qm_test
