// The game state after the game scene's load: an empty store, the fix-ups of stored values, the fade-in,
// the relic effects and level limits, the currency update and the key table itself.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/state_fields.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;

// Loads the play scene over a prepared store and checks what the game state holds afterwards. Most
// tests write keys into the store first, then call start_game or restart_game, which read those
// keys into gs, fix up odd values and run the refreshes. The checks then read gs, the store, the
// labels and the log. Order matters: a key set after the start is not part of that load, and a
// field changed in gs reaches the store only through an update or save_now.
class state_load : public qm::testing::game_fixture {};

TEST_F(state_load, EmptyStoreStartsInTheVillageWithTheFreshValues) {
  game_manager& g = start_game();
  EXPECT_EQ(gs.game.stage_num, 1);
  EXPECT_EQ(gs.game.stage_sub_num, 1);
  // With no INTRO_CHK stored the prologue is still ahead, and it is played at this high level
  // rather than at level 1.
  EXPECT_EQ(gs.game.player_level, 4159);
  EXPECT_EQ(gs.game.sword_level[0], 1);
  for (int n = 1; n < qm::kSwordCount; ++n) EXPECT_EQ(gs.game.sword_level[n], 0) << n;
  EXPECT_EQ(gs.game.sword_now_num, 0);
  EXPECT_TRUE(gs.game.gold_total.is_zero());
  EXPECT_TRUE(gs.game.iron_total.is_zero());
  EXPECT_EQ(gs.game.key_total, 0);
  EXPECT_EQ(gs.game.gem_total, 0);
  EXPECT_EQ(gs.game.x2_int, 1);
  EXPECT_EQ(g.x2_time_wait_chk, 1);
  EXPECT_EQ(gs.game.pet_3_level, 0);
  EXPECT_EQ(gs.game.dark_d_int, 0);
  EXPECT_EQ(gs.game.dark_o_int, 0);
  EXPECT_FALSE(gs.game.dark_revival_bonus_bool);
  EXPECT_EQ(gs.game.fever_time, 5.0f);
  EXPECT_EQ(gs.game.cri_damage, 200);
  EXPECT_EQ(gs.game.cri_rate, 5);
  EXPECT_EQ(gs.game.comback_second, 0);
  EXPECT_FALSE(gs.game.battle_start);
  EXPECT_FALSE(gs.game.command_start);
  EXPECT_FALSE(gs.game.auto_play);
  EXPECT_TRUE(gs.game.command_now_num == 0 || gs.game.command_now_num == 1);
  EXPECT_EQ(g.x2_time_total, 1800);
  EXPECT_EQ(g.bonus_time_total, 1800);
  EXPECT_EQ(g.bonus_time_total_2, 3600);
  // The refresh set the auto-play pace: 2 strikes a second.
  EXPECT_EQ(gs.game.auto_play_sec, 0.5f);
  EXPECT_EQ(gs.game.sword_limit[24], 100);
  EXPECT_EQ(h.dev().screen_sleep_timeout(), eng::device::never_sleep);
  EXPECT_TRUE(h.log_contains("event_ok_count = 0"));
  EXPECT_TRUE(h.log_contains("comback_second = 0"));
  // The totals are stored by the refresh even during the prologue, and the options' sign-in at start
  // stores its choice; nothing else is.
  EXPECT_EQ(h.store().size(), 5u);
  EXPECT_EQ(h.store().get_string("GOLD_TOTAL"), "0");
  EXPECT_TRUE(h.store().has_key("GOOGLE_LOGIN_CHK"));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(h.store().get_int("GOOGLE_LOGIN_CHK", -1), 0);
  // No countdown runs.
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  EXPECT_EQ(gs.game.x2_time_progress, 0);
  // The stage label reads the prologue.
  EXPECT_EQ(h.find<eng::ui_text>("stage_num_text")->text(), "PROLOGUE");
}

TEST_F(state_load, StoredLevelAndStageFixUps) {
  struct row {
    int intro;
    int stored_level;
    int level;
  };
  // With the prologue finished, a missing level (0) becomes 1 and 37 stays 37. At step 0 the
  // prologue's 4159 overrides the stored 37, while at step 3 the ordinary rule holds again and 0
  // becomes 1.
  for (const row r : {row{100, 0, 1}, row{100, 37, 37}, row{0, 37, 4159}, row{3, 0, 1}}) {
    // Each row starts from an emptied store, so keys written during the row before cannot reach
    // this load.
    h.store().delete_all();
    h.store().set_int("INTRO_CHK", r.intro);
    h.store().set_int("PLAYER_LEVEL", r.stored_level);
    restart_game();
    EXPECT_EQ(gs.game.player_level, r.level) << r.intro << " " << r.stored_level;
  }
  h.store().delete_all();
  h.store().set_int("SWORD_0_LEVEL", -1);
  h.store().set_int("STAGE_NUM", 12);
  h.store().set_int("STAGE_SUB_NUM", 3);
  // The store was emptied above, so without this the label would read PROLOGUE instead of the
  // stage.
  finish_prologue();
  restart_game();
  EXPECT_EQ(gs.game.sword_level[0], -1);  // a recipe stays a recipe; only 0 becomes 1
  EXPECT_EQ(h.find<eng::ui_text>("stage_num_text")->text(), "STAGE 12 - 3");
}

TEST_F(state_load, OtherComponentsLoadBeforeTheRefreshes) {
  // The refresh computes the summon's values from the level the summon component loaded.
  h.store().set_string("SUMMON_NOW_STRING", "b");
  h.store().set_int("SUMMON_WOLF_LV", 4);
  h.store().set_int("ARMOR_NOW_NUM", 7);
  h.store().set_string("LANGUAGE_STRING", "GERMANY");
  start_game();
  // Level 4 gives 25 * 4 + 250 = 350. A refresh that ran before the summon's level was loaded
  // would miss this value.
  EXPECT_EQ(gs.summon.summon_atk, 25 * 4 + 250);
  EXPECT_EQ(gs.summon.summon_show_combo, 40);
  EXPECT_EQ(gs.game.armor_now_num, 7);
  EXPECT_EQ(gs.text.language_string, "GERMANY");
}

TEST_F(state_load, FadeInStepsThroughFourteenWaits) {
  start_game();
  auto* cover = h.object("bg_all_black");
  auto* image = h.find<eng::ui_image>("bg_all_black");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->active_self());
  EXPECT_EQ(image->color().a, 1.0f);
  // Each 0.033 s wait takes two frames at 60 fps; five waits hold full black.
  h.frames(2 * 5);
  // The first fade step comes as the fifth wait ends. The comparisons are exact, so each step has
  // to land on the literal; repeated subtraction of 0.1f could drift off it.
  EXPECT_EQ(image->color().a, 0.9f);
  // Eight more waits take 0.1 each: 0.9 - 0.8 = 0.1, with the cover still active.
  h.frames(2 * 8);
  EXPECT_EQ(image->color().a, 0.1f);
  EXPECT_TRUE(cover->active_self());
  // The fourteenth wait (5 + 8 + 1) brings the alpha to 0 and switches the cover off in the same
  // step.
  h.frames(2);
  EXPECT_EQ(image->color().a, 0.0f);
  EXPECT_FALSE(cover->active_self());
}

TEST_F(state_load, RelicsSetTheirFieldsAndTheLevelLimits) {
  struct row {
    const char* relics;
    int pet_3;
    int limit_24;
    int limit_71;
  };
  // The order of the letters makes no difference: "ia" and "ai" both cut the limits to 70 percent,
  // 100 to 70 and 7000 to 4900, while the first sword's limit stays 1.
  for (const row r :
       {row{"", 0, 100, 7000}, row{"ia", 1, 70, 4900}, row{"ai", 1, 70, 4900}, row{"dgo", 0, 100, 7000}}) {
    // The state outlives the scene, so it is reset before each row; otherwise one row's relic
    // effects could carry over into the next.
    gs.reset();
    h.store().set_string("DARK_ITEM_GET_STRING", r.relics);
    restart_game();
    EXPECT_EQ(gs.game.pet_3_level, r.pet_3) << r.relics;
    EXPECT_EQ(gs.game.sword_limit[0], 1) << r.relics;
    EXPECT_EQ(gs.game.sword_limit[24], r.limit_24) << r.relics;
    EXPECT_EQ(gs.game.sword_limit[71], r.limit_71) << r.relics;
  }
  // These checks rely on "dgo" being the last row of the loop, since its state is the one left in
  // gs.
  EXPECT_EQ(gs.game.dark_d_int, 2000);
  EXPECT_EQ(gs.game.dark_g_1_int, 1500);
  EXPECT_EQ(gs.game.dark_g_2_int, 300);
  EXPECT_EQ(gs.game.dark_o_int, 1000);
  EXPECT_TRUE(h.log_contains("dark_item_get_string = dgo"));
}

TEST_F(state_load, CurrencyUpdateClearsNegativesAndStoresAtOnce) {
  game_manager& g = start_game();
  gs.game.gem_total = -5;
  gs.game.gold_total = eng::decimal(-3);
  gs.game.iron_total = eng::decimal::parse("12.50").value();
  gs.game.key_total = 0;
  g.get_total_set();
  EXPECT_EQ(gs.game.gem_total, 0);
  EXPECT_TRUE(gs.game.gold_total.is_zero());
  EXPECT_EQ(h.store().get_int("GEM_TOTAL", -1), 0);
  EXPECT_EQ(h.store().get_string("GOLD_TOTAL"), "0");
  // The stored text keeps the fraction and its trailing zero, while the label below shows whole
  // units only.
  EXPECT_EQ(h.store().get_string("IRON_TOTAL"), "12.50");
  EXPECT_EQ(h.find<eng::ui_text>("gem_total_text")->text(), "0");
  EXPECT_EQ(h.find<eng::ui_text>("iron_total_text")->text(), "12");
}

TEST_F(state_load, RefreshCallsTheNeighbourStepsInOrder) {
  game_manager& g = start_game();
  std::string order;
  // The hooks are set after start_game, so calls made during the load leave nothing in the string
  // and only the explicit refresh below is recorded.
  g.hooks.hp_player_refill = [&] { order += "hp,"; };
  g.hooks.player_exp_set = [&] { order += "exp,"; };
  g.hooks.friend_show_chk = [&] { order += "friends,"; };
  g.hooks.home_set = [&] { order += "home"; };
  gs.game.x2_int = 2;
  gs.game.player_level = 10;
  g.player_state_set();
  EXPECT_EQ(order, "hp,exp,friends,home");
  // The boost doubles the hit points the refresh computes (level 10: 109).
  EXPECT_EQ(gs.game.player_max_hp, eng::decimal(218));
}

TEST_F(state_load, TheKeyTableHoldsEveryPersistedKeyOnce) {
  const auto& rows = qm::state::fields();
  // An assertion, because the fixed indices below reach up to 170 and need that many rows.
  ASSERT_EQ(qm::state::saved_count(), 171u);
  std::set<std::string> keys;
  // insert reports false in second when the key is already in the set, so a duplicate is named by
  // its key.
  for (const auto& f : rows) EXPECT_TRUE(keys.insert(f.key).second) << f.key;
  // The full save's rows come first, in its order.
  EXPECT_EQ(rows[0].key, "LANGUAGE_STRING");
  EXPECT_EQ(rows[1].key, "SAVE_GAME_CLOSE_TIME");
  EXPECT_EQ(rows[10].key, "BLACKSMITH_TIME_PROGRESS");
  EXPECT_EQ(rows[22].key, "DARK_ITEM_GET_STRING");
  EXPECT_EQ(rows[24].key, "SWORD_0_LEVEL");
  // The 72 swords fill rows 24 to 95, so sword n sits at row 24 + n.
  EXPECT_EQ(rows[95].key, "SWORD_71_LEVEL");
  EXPECT_EQ(rows[96].key, "TREASURE_SAVE_STRING");
  EXPECT_EQ(rows[120].key, "ARTIFACT_24_LEVEL");
  // Artifact 27 directly follows 24, as numbers 25 and 26 have no row; the find calls below
  // confirm it.
  EXPECT_EQ(rows[121].key, "ARTIFACT_27_LEVEL");
  EXPECT_EQ(rows[148].key, "ARMOR_SAVE_STRING");
  EXPECT_EQ(rows[150].key, "SUMMON_ENT_LV");
  EXPECT_EQ(rows[163].key, "SUMMON_OGER_KING_LV");
  EXPECT_EQ(rows[170].key, "STAT_LUCKY");
  // Saved rows form an unbroken block at the front, 0 to 170. A new saved key placed after an
  // unsaved one fails here.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].saved, i < 171) << rows[i].key;
  EXPECT_EQ(qm::state::find("ARTIFACT_25_LEVEL"), nullptr);
  EXPECT_EQ(qm::state::find("ARTIFACT_26_LEVEL"), nullptr);
  // Keys stored at once by their owners are read but never written by the full save.
  for (const char* k : {"INTRO_CHK", "EVENT_OK_COUNT", "REVIVAL_COUNT", "BLACKSMITH_MAKING_NOW",
                        "BLACKSMITH_TIME_TOTAL", "AUTO_STAT_INT", "AUTO_STAT_GET", "AUTO_SWORD_GET"}) {
    const auto* f = qm::state::find(k);
    ASSERT_NE(f, nullptr) << k;
    EXPECT_FALSE(f->saved) << k;
  }
}

TEST_F(state_load, OwnersStoreTheirKeysAtOnce) {
  start_game();
  gs.game.event_ok_count = 19;
  gs.game.sword_level[12] = 3;
  // save_now copies one field from the state to the store under its key, without a full save; a
  // key outside the table returns false.
  EXPECT_TRUE(qm::state::save_now(gs, "EVENT_OK_COUNT"));
  EXPECT_TRUE(qm::state::save_now(gs, "SWORD_12_LEVEL"));
  EXPECT_FALSE(qm::state::save_now(gs, "NO_SUCH_KEY"));
  EXPECT_EQ(h.store().get_int("EVENT_OK_COUNT"), 19);
  EXPECT_EQ(h.store().get_int("SWORD_12_LEVEL"), 3);
}

}  // namespace
