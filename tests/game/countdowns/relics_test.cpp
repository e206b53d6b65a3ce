// Relic letters and the weapon level limits, applied by the load and by dark_item_set.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/rewards/dark_shop_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/sword_limits.hpp"
#include "play_fixture.hpp"

namespace {

using qm::game_manager;
using qm_test::play_fixture;

// Changes only the letters in the live state, not the store. The fields they control stay as they
// are until dark_item_set or sword_limit_set runs.
void set_relics(qm::game_state& gs, std::string letters) { gs.dark_shop.dark_item_get_string = std::move(letters); }

TEST_F(play_fixture, EachRelicLetterSetsItsFields) {
  start_game();
  // Each predicate reads the live state when called, so the same one proves that its own letter
  // worked and that the other letters left its field alone.
  struct row {
    char letter;
    std::function<bool()> applied;
  };
  const row rows[] = {
      {'a', [this] { return gs.game.pet_3_level == 1; }},
      {'b', [this] { return gs.game.auto_sword_get == 1; }},
      {'c', [this] { return gs.game.auto_stat_get == 1; }},
      {'d', [this] { return gs.game.dark_d_int == 2000; }},
      {'e', [this] { return gs.game.dark_e_int == 2000; }},
      {'f', [this] { return gs.game.dark_f_1_int == 1500 && gs.game.dark_f_2_int == 20; }},
      {'g', [this] { return gs.game.dark_g_1_int == 1500 && gs.game.dark_g_2_int == 300; }},
      {'h', [this] { return gs.game.dark_h_int == 2000; }},
      {'i', [this] { return gs.game.sword_limit[24] == 70; }},
      {'j', [this] { return gs.game.pet_2_up == 1; }},
      {'k', [this] { return gs.game.pet_1_up == 1; }},
      {'l', [this] { return gs.game.dark_defence_item_bool; }},
      {'m', [this] { return gs.game.dark_summon_atk_bool; }},
      {'n', [this] { return gs.game.dark_revival_bonus_bool; }},
      {'o', [this] { return gs.game.dark_o_int == 1000; }},
  };
  for (const row& r : rows) {
    // dark_item_set does not clear fields, so without this reset the letter from the round before
    // would still count as applied and the cross-check would fail.
    gs.reset();
    set_relics(gs, "");
    // Fills the limits from the normal table first, so weapon 24 starts at 100. Only the
    // dark_item_set call below can then bring it to 70, which shows that letter i takes effect
    // without a separate sword_limit_set.
    gm().sword_limit_set();
    set_relics(gs, std::string(1, r.letter));
    gm().dark_item_set();
    EXPECT_TRUE(r.applied()) << r.letter;
    // No other letter's fields were touched.
    for (const row& other : rows) {
      if (other.letter != r.letter) {
        EXPECT_FALSE(other.applied()) << r.letter << " set " << other.letter;
      }
    }
  }
  EXPECT_TRUE(h->log_contains("dark_item_get_string = o"));
}

TEST_F(play_fixture, RelicLettersApplyInAnyOrder) {
  start_game();
  // The last string has letters that match no relic around the real ones; they must be skipped
  // without ending the scan.
  for (const char* owned : {"ia", "ai", "xxaxxi"}) {
    gs.reset();
    set_relics(gs, owned);
    gm().dark_item_set();
    gm().sword_limit_set();
    EXPECT_EQ(gs.game.pet_3_level, 1) << owned;
    EXPECT_EQ(gs.game.sword_limit[24], 70) << owned;
    EXPECT_EQ(gs.game.sword_limit[71], 4900) << owned;
  }
}

// Taking a letter away does not undo its effect: dark_d_int stays at 2000 after the string is
// emptied. Going back to the defaults takes a reset of the state.
TEST_F(play_fixture, RelicFieldsAreOnlyEverSetNeverCleared) {
  start_game();
  set_relics(gs, "dl");
  gm().dark_item_set();
  set_relics(gs, "");
  gm().dark_item_set();
  EXPECT_EQ(gs.game.dark_d_int, 2000);
  EXPECT_TRUE(gs.game.dark_defence_item_bool);
  EXPECT_EQ(gs.game.pet_3_level, 0);
}

TEST_F(play_fixture, WeaponLevelLimitsWithAndWithoutRelicI) {
  start_game();
  struct row {
    int weapon, normal, relic;
  };
  // From weapon 24 up, the relic limits in these rows are 70 % of the normal ones, as 900 and 630.
  // The small ones are whole numbers near that, and weapon 0 has 1 in both.
  const row rows[] = {{0, 1, 1}, {1, 3, 2}, {9, 24, 16}, {24, 100, 70}, {50, 900, 630}, {63, 2500, 1750}, {71, 7000, 4900}};
  set_relics(gs, "");
  gm().sword_limit_set();
  for (const row& r : rows) EXPECT_EQ(gs.game.sword_limit[r.weapon], r.normal) << r.weapon;
  set_relics(gs, "bi");
  // The limits are rewritten by each call, so no reset is needed between the two tables. Letter i
  // is found behind another letter.
  gm().sword_limit_set();
  for (const row& r : rows) EXPECT_EQ(gs.game.sword_limit[r.weapon], r.relic) << r.weapon;
  // The lower table is never above the normal one, and both rise with the weapon number.
  for (int n = 0; n < 72; ++n) {
    // Equality has to be allowed, since weapon 0 has the limit 1 in both tables.
    EXPECT_LE(qm::kSwordLimitRelic[n], qm::kSwordLimitNormal[n]) << n;
    if (n > 0) {
      EXPECT_GT(qm::kSwordLimitNormal[n], qm::kSwordLimitNormal[n - 1]) << n;
      EXPECT_GT(qm::kSwordLimitRelic[n], qm::kSwordLimitRelic[n - 1]) << n;
    }
  }
}

TEST_F(play_fixture, TheLoadAppliesTheStoredRelics) {
  // The string must be in the store before start_game, because the load is what reads and applies
  // it.
  store().set_string("DARK_ITEM_GET_STRING", "ia");
  start_game();
  EXPECT_EQ(gs.game.pet_3_level, 1);
  EXPECT_EQ(gs.game.sword_limit[24], 70);
  // A fresh process with no relics: the limits fall back to the normal table.
  h->scenes().unload();
  // The reset stands for the new process. The store outlives it, so the relic string has to be
  // emptied separately or the load would apply it again.
  gs.reset();
  store().set_string("DARK_ITEM_GET_STRING", "");
  start_game();
  EXPECT_EQ(gs.game.pet_3_level, 0);
  EXPECT_EQ(gs.game.sword_limit[24], 100);
}

}  // namespace
