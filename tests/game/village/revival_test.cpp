// The revival: its reward, the sequence with exactly what it resets and keeps, and its guard.
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "game/battle/player_act.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm::home_ui_script;

// Checks the gem reward as plain arithmetic first, then as the pop-up shows it, and last as the
// revival pays it out. compute_revival_reward needs no scene, so its tables run without start().
// Opening the pop-up works out the reward, and confirming it starts a timed sequence that hides
// the hero, resets the progress in stages and shows him again. The remaining tests try the
// conditions that must keep that sequence from starting.
class revival : public qm::testing::village_fixture {};

// Marks weapons first to last, both included, as owned at level 1. Nothing is written when last is
// below first, and the array must reach index last. The result is always 0 and carries no meaning.
int levels_with_owned(int first, int last, int* levels) {
  for (int n = first; n <= last; ++n) levels[n] = 1;
  return 0;
}

TEST_F(revival, RewardShares) {
  struct row {
    int owned_last;  // weapons 1..owned_last owned
    int level, stage, bonus;
    int weapons, by_level, by_stage, total;
  };
  // The weapon sums fit half of each weapon's number, rounded up: 1 to 20 give 1+1+2+2 and so on
  // up to 10+10, which is 110. The level share is 1.2 per level and the stage share 4.5 per stage,
  // each rounded before the bonus is added.
  const row rows[] = {
      {20, 100, 200, 6, 110, 120, 900, 1197},  // 1130 + 67 (67.8 cut)
      {0, 101, 1, 0, 0, 121, 4, 125},          // 121.2 rounds down; stage 1 -> 4.5 -> 4
      {0, 100, 201, 0, 0, 120, 904, 1024},     // 904.5 goes to the even neighbour
      {0, 100, 3, 0, 0, 120, 14, 134},         // 13.5 -> 14
      {6, 10, 2, 3, 12, 12, 9, 33},            // 3 % of 33 is 0.99: nothing
      {71, 100, 1, 0, 1296, 120, 4, 1420},     // every weapon
  };
  for (const row& r : rows) {
    int levels[72] = {};
    levels[0] = 1;  // weapon 0 gives nothing
    levels_with_owned(1, r.owned_last, levels);
    const qm::revival_reward got = qm::compute_revival_reward(levels, r.level, r.stage, r.bonus);
    EXPECT_EQ(got.weapons, r.weapons);
    EXPECT_EQ(got.level, r.by_level);
    EXPECT_EQ(got.stage, r.by_stage);
    EXPECT_EQ(got.total, r.total);
  }
  // Shares past the 32-bit range are added as they are, and the reward is held at the most gems there are.
  struct wide_row {
    int level, stage;
    // 64 bits, as the largest expected share, 9,663,676,416, does not fit in 32.
    std::int64_t by_level, by_stage;
  };
  // In single precision, values between 2^31 and 2^32 lie 256 apart. 5e8 x 4.5 is 2,250,000,000,
  // halfway between two of them, and lands on 2,249,999,872. Doing the sum in double precision
  // would change these expected numbers.
  const wide_row wide[] = {
      {2'000'000'000, 1, 2'400'000'000, 4},                          // 2e9 x 1.2
      {1, 500'000'000, 1, 2'249'999'872},                            // 5e8 x 4.5 in single precision
      {2'147'483'647, 2'147'483'647, 2'576'980'480, 9'663'676'416},  // 2^31 x 1.2 and x 4.5
  };
  for (const wide_row& r : wide) {
    int levels[72] = {};
    const qm::revival_reward got = qm::compute_revival_reward(levels, r.level, r.stage, 0);
    EXPECT_EQ(got.level, r.by_level) << r.level;
    EXPECT_EQ(got.stage, r.by_stage) << r.stage;
    // Every row passes the limit: the first adds up to 2,400,000,004 and is held at 2,147,483,647.
    EXPECT_EQ(got.total, 2'147'483'647) << r.level << " " << r.stage;
  }
  // A recipe (-1) or a weapon never found (0) adds nothing.
  int levels[72] = {};
  levels[5] = -1;
  levels[6] = 0;
  // Level 3 still gives 4, half of 7 rounded up: owning the weapon counts, not its level.
  levels[7] = 3;
  EXPECT_EQ(qm::compute_revival_reward(levels, 0, 0, 0).weapons, 4);
}

TEST_F(revival, ThePopUpShowsTheRewardFromLevelOneHundred) {
  start();
  // One level short: the pop-up still opens, but with its refusal instead of the reward.
  gs.game.player_level = 99;
  h.click("btn_revival");
  EXPECT_TRUE(shown("revival_pop"));
  EXPECT_TRUE(shown("revival_no_set"));
  EXPECT_FALSE(shown("revival_ok_set"));
  h.click("btn_revival_pop_close_1");
  EXPECT_FALSE(shown("revival_pop"));

  // The same figures as the first row of RewardShares: 110 + 120 + 900 is 1130, and 6 % adds 67.
  // They are set before the click because opening fills in the texts.
  gs.game.player_level = 100;
  gs.game.stage_num = 200;
  for (int n = 1; n <= 20; ++n) gs.game.sword_level[n] = 1;
  gs.game.artifact_level[19] = 2;
  gs.game.revival_gem_bonus = 6;
  h.click("btn_revival");
  EXPECT_TRUE(shown("revival_ok_set"));
  EXPECT_EQ(text_of("revival_reward_gem_1"), "110");
  EXPECT_EQ(text_of("revival_reward_gem_2"), "120");
  EXPECT_EQ(text_of("revival_reward_gem_3"), "900");
  EXPECT_EQ(text_of("revival_gem_text"), "1197<color=#5CCC30><size=1>(+6%)</size></color>");
}

// Starts each test with the pop-up open and with values a reset would visibly change, next to
// others that must survive. SetUp already calls start(), so the tests do not.
class revival_run : public revival {
 protected:
  void SetUp() override {
    start([](eng::kv_store& s) { s.set_int("EVENT_OK_COUNT", 400); });
    gs.game.player_level = 120;
    gs.game.stage_num = 300;
    gs.game.stage_sub_num = 3;
    gs.game.player_now_exp = eng::decimal(5000);
    gs.game.gold_total = eng::decimal(123456);
    gs.game.iron_total = eng::decimal(789);
    gs.game.key_total = 50;
    gs.game.gem_total = 10;
    gs.game.stat_total = 4;
    gs.game.stat_hp = 1;
    gs.game.stat_atk = 2;
    gs.game.stat_cri = 3;
    gs.game.stat_lucky = 5;
    gs.game.sword_now_num = 9;
    // A mix on purpose: raised weapons, missing ones at 0 and a recipe at -1, because the reset
    // treats them differently.
    const int levels[] = {5, 0, 7, -1, 1, 3, 0, 2, 0, 4};
    for (int n = 0; n < 10; ++n) gs.game.sword_level[n] = levels[n];
    gs.game.artifact_level[3] = 4;
    gs.game.armor_now_num = 2;
    gs.game.armor_save_string = "ab";
    gs.game.summon_now_string = "a";
    gs.game.friend_1_get_bool = 1;
    gs.game.pet_1_level = 1;
    gs.game.artifact_shop[2] = 1;
    gs.dark_shop.dark_item_get_string = "c";
    gs.archive.upgrade_count = 77;
    gs.home_ui.dark_shop_open_bool = true;
    h.click("btn_revival");
    // The click above has worked the reward out. It is copied now, since the revival resets the
    // level and stage it comes from.
    reward = home().revival_gem_count;
  }
  int reward = 0;
};

TEST_F(revival_run, ResetsExactlyTheListedStateAndKeepsTheRest) {
  h.click("btn_revival_ok");
  EXPECT_FALSE(shown("revival_pop"));
  // Long enough for the whole sequence, which shows the hero again within 4.6 s.
  run(5.0);
  EXPECT_FALSE(home().revival_running());
  // Reset.
  EXPECT_EQ(gs.game.player_level, 1);
  EXPECT_EQ(gs.game.stage_num, 1);
  EXPECT_EQ(gs.game.stage_sub_num, 1);
  // Experience goes back to 1, not to 0.
  EXPECT_EQ(gs.game.player_now_exp, eng::decimal(1));
  EXPECT_TRUE(gs.game.gold_total.is_zero());
  EXPECT_TRUE(gs.game.iron_total.is_zero());
  EXPECT_EQ(gs.game.key_total, 0);
  EXPECT_EQ(gs.game.stat_total + gs.game.stat_hp + gs.game.stat_atk + gs.game.stat_cri +
                gs.game.stat_lucky,
            0);
  EXPECT_EQ(gs.game.sword_now_num, 0);
  // Raised weapons drop to 1, and the recipe and the missing weapons 6 and 8 stay as they were.
  // Weapon 1 is the exception: it goes in at 0 and comes out at 1.
  const int after[] = {1, 1, 1, -1, 1, 1, 0, 1, 0, 1};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(gs.game.sword_level[n], after[n]) << "weapon " << n;
  EXPECT_EQ(gs.game.revival_count, 1);
  // The reward is added to the 10 gems already there, so gems are the one currency that is not
  // cleared.
  EXPECT_EQ(gs.game.gem_total, 10 + reward);
  EXPECT_FALSE(gs.home_ui.dark_shop_open_bool);
  EXPECT_FALSE(shown("dark_shop_cat"));
  // Stored at once.
  EXPECT_EQ(h.store().get_int("REVIVAL_COUNT"), 1);
  EXPECT_EQ(h.store().get_int("SWORD_NOW_NUM"), 0);
  for (int n = 0; n < 10; ++n) EXPECT_EQ(h.store().get_int("SWORD_" + std::to_string(n) + "_LEVEL"), after[n]);
  // Kept.
  EXPECT_EQ(gs.game.event_ok_count, 400);
  EXPECT_EQ(gs.game.artifact_level[3], 4);
  EXPECT_EQ(gs.game.armor_now_num, 2);
  EXPECT_EQ(gs.game.summon_now_string, "a");
  EXPECT_EQ(gs.game.friend_1_get_bool, 1);
  EXPECT_EQ(gs.game.pet_1_level, 1);
  EXPECT_EQ(gs.game.artifact_shop[2], 1);
  EXPECT_EQ(gs.dark_shop.dark_item_get_string, "c");
  EXPECT_EQ(gs.archive.upgrade_count, 77);
  // The hero is back, cheering.
  auto* hero = h.find<eng::skeleton_animation>("player");
  EXPECT_EQ(hero->alpha(), 1.0f);
  // The rebirth button shows its locked look again at level 1.
  EXPECT_EQ(sprite_of("btn_revival"), "ui_button_grey");
}

TEST_F(revival_run, TheStagesOfTheSequenceComeInOrder) {
  h.click("btn_revival_ok");
  auto* hero = h.find<eng::skeleton_animation>("player");
  // The hero is gone before anything is reset, so the level is still 120.
  run(0.6);
  EXPECT_EQ(hero->alpha(), 0.0f);
  EXPECT_EQ(gs.game.player_level, 120);
  run(1.0);
  // Level and currencies are reset, the weapons not yet.
  EXPECT_EQ(gs.game.player_level, 1);
  EXPECT_EQ(gs.game.sword_level[2], 7);
  // 2.6 s after the start. The weapons have followed the level, and the hero is still hidden.
  run(1.0);
  EXPECT_EQ(gs.game.sword_level[2], 1);
  EXPECT_EQ(hero->alpha(), 0.0f);
  run(2.0);
  EXPECT_EQ(hero->alpha(), 1.0f);
}

TEST_F(revival_run, StartsOnlyInTheVillageWithNothingElseRunning) {
  // Each condition is broken alone: first the battle state in the village, then a battle state of
  // 5 with the village closed. Only with both in order does the last call start the sequence.
  gs.player.battle_ready = 1;
  home().revival_click();
  EXPECT_FALSE(home().revival_running());
  gs.player.battle_ready = 5;
  gs.home_ui.home_ui_close = true;
  home().revival_click();
  EXPECT_FALSE(home().revival_running());
  gs.home_ui.home_ui_close = false;
  home().revival_click();
  ASSERT_TRUE(home().revival_running());
  // This falls between the two resets, with the level already 1 and the weapons still untouched,
  // so the second press comes in the middle of the work.
  run(1.6);
  // A second press while one runs starts nothing new: a single revival is counted.
  home().revival_click();
  run(5.0);
  EXPECT_EQ(gs.game.revival_count, 1);
}

// A fresh game stands at the prologue's level until the prologue has been played: that level is no
// reason for a rebirth, however often the game restarts.
TEST_F(revival, NoRebirthWhileThePrologueIsUnfinished) {
  start({}, false);
  // The second pass runs on what the first one left in the store, which shows that a restart does
  // not open the rebirth either.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first start" : "after a restart");
    // Far above 100, so the level alone would open the rebirth; the unfinished prologue has to
    // hold it back.
    ASSERT_EQ(gs.game.player_level, 4159);
    EXPECT_EQ(sprite_of("btn_revival"), "ui_button_grey");
    EXPECT_TRUE(shown("lock_revival"));
    h.click("btn_revival");
    EXPECT_TRUE(shown("revival_no_set"));
    EXPECT_FALSE(shown("revival_ok_set"));
    const int gems = gs.game.gem_total;
    // Calls the handler directly, since the confirming part of the pop-up is not shown. The
    // refusal must not depend on a hidden button.
    home().revival_click();
    EXPECT_FALSE(home().revival_running());
    run(5.0);
    EXPECT_EQ(gs.game.revival_count, 0);
    EXPECT_EQ(gs.game.gem_total, gems);
    EXPECT_EQ(h.store().get_int("REVIVAL_COUNT"), 0);
    h.click("btn_revival_pop_close_1");
    restart();
  }
}

TEST_F(revival, TheRebirthButtonCannotOpenFromABattle) {
  start();
  gs.player.battle_ready = 1;
  gs.home_ui.home_ui_close = true;
  // Goes straight to the handler, so the check that refuses has to be in or below it, whatever the
  // button lets through.
  home().btn_revival_click();
  EXPECT_FALSE(shown("revival_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
}

}  // namespace
