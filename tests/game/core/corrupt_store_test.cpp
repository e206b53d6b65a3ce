// Whatever the store holds, the load finishes: values out of range, of the wrong type, unreadable
// texts and unknown letters each load a safe value and leave a log line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "game/core/state_fields.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace {

using gm = qm::game_manager;

class corrupt_store : public qm::testing::game_fixture {};

struct corrupt_case {
  const char* name;
  std::function<void(eng::kv_store&)> plant;
  std::function<bool()> loaded_safely;
  const char* logged;
};

TEST_F(corrupt_store, EachKindOfBadValueLoadsASafeValue) {
  const corrupt_case cases[] = {
      {"stage below 1", [](eng::kv_store& s) { s.set_int("STAGE_NUM", -7); }, [] { return gm::stage_num == 1; },
       "stage_num: stored -7"},
      {"stage too high", [](eng::kv_store& s) { s.set_int("STAGE_NUM", 2'000'000'000); },
       [] { return gm::stage_num == qm::kMaxStage; }, "stage_num: stored 2000000000"},
      // Clamped to the boss wave 5, which the village start then turns back into wave 4.
      {"wave too high", [](eng::kv_store& s) { s.set_int("STAGE_SUB_NUM", 9); }, [] { return gm::stage_sub_num == 4; },
       "stage_sub_num"},
      {"wave negative", [](eng::kv_store& s) { s.set_int("STAGE_SUB_NUM", -2); }, [] { return gm::stage_sub_num == 1; },
       "stage_sub_num"},
      {"weapon index", [](eng::kv_store& s) { s.set_int("SWORD_NOW_NUM", 72); }, [] { return gm::sword_now_num == 0; },
       "sword_now_num: stored 72"},
      {"armor index", [](eng::kv_store& s) { s.set_int("ARMOR_NOW_NUM", -1); }, [] { return gm::armor_now_num == 0; },
       "armor_now_num: stored -1"},
      {"weapon level", [](eng::kv_store& s) { s.set_int("SWORD_5_LEVEL", -9); }, [] { return gm::sword_level[5] == 0; },
       "sword_5_level"},
      {"summon level", [](eng::kv_store& s) { s.set_int("SUMMON_OGER_LV", 2'147'483'647); },
       [] { return gm::summon_oger_lv == 10; }, "summon_oger_lv"},
      {"hero level", [](eng::kv_store& s) { s.set_int("PLAYER_LEVEL", -3); }, [] { return gm::player_level == 1; },
       "player_level"},
      {"countdown progress",
       [](eng::kv_store& s) {
         s.set_int("BONUS_TIME_ACT_CHK", 1);
         s.set_int("BONUS_TIME_PROGRESS", -50000);
       },
       [] { return gm::bonus_time_progress == 1; }, "bonus_time_progress"},
      {"gold text", [](eng::kv_store& s) { s.set_string("GOLD_TOTAL", "12abc"); },
       [] { return gm::gold_total.is_zero(); }, "gold_total: stored \"12abc\""},
      {"gold in another locale", [](eng::kv_store& s) { s.set_string("GOLD_TOTAL", "1.234,5"); },
       [] { return gm::gold_total.is_zero(); }, "is not a decimal amount"},
      {"experience too large", [](eng::kv_store& s) { s.set_string("PLAYER_NOW_EXP", std::string(40, '9')); },
       [] { return gm::player_now_exp.is_zero(); }, "player_now_exp"},
      {"gold stored as an integer", [](eng::kv_store& s) { s.set_int("GOLD_TOTAL", 5); },
       [] { return gm::gold_total.is_zero(); }, "GOLD_TOTAL"},
      {"gems stored as text", [](eng::kv_store& s) { s.set_string("GEM_TOTAL", "lots"); },
       [] { return gm::gem_total == 0; }, "GEM_TOTAL"},
      {"kill count text", [](eng::kv_store& s) { s.set_string("MONSTER_KILL_COUNT", "x12"); },
       [] { return qm::archive_script::monster_kill_count == 0; }, "monster_kill_count"},
      {"relic letters",
       [](eng::kv_store& s) {
         s.set_string("DARK_ITEM_GET_STRING",
                      "d?Z\xff"
                      "o");
       },
       [] { return qm::dark_shop_script::dark_item_get_string == "do" && gm::dark_o_int == 1000; },
       "dark_item_get_string: dropped"},
      {"armor letters", [](eng::kv_store& s) { s.set_string("ARMOR_SAVE_STRING", "ab0zh"); },
       [] { return gm::armor_save_string == "ab0h" && qm::armor_script::armor_h_get_bool; }, "armor_save_string"},
      {"artifact codes", [](eng::kv_store& s) { s.set_string("TREASURE_SAVE_STRING", "aE1\n"); },
       [] { return qm::treasure_script::treasure_save_string == "a1"; }, "treasure_save_string"},
      {"summon code", [](eng::kv_store& s) { s.set_string("SUMMON_NOW_STRING", "bc"); },
       [] { return gm::summon_now_string.empty(); }, "summon_now_string"},
      {"automatic stats", [](eng::kv_store& s) { s.set_int("AUTO_STAT_INT", 9); },
       [] { return gm::auto_stat_int == 0; }, "auto_stat_int"},
      {"close time", [](eng::kv_store& s) { s.set_string("SAVE_GAME_CLOSE_TIME", "\x01\x02 not a date"); },
       [] { return gm::comback_second == 0; }, "cannot be read"},
      {"close time as an integer", [](eng::kv_store& s) { s.set_int("SAVE_GAME_CLOSE_TIME", 7); },
       [] { return gm::comback_second == 0; }, "SAVE_GAME_CLOSE_TIME"},
  };
  for (const corrupt_case& c : cases) {
    qm::reset_all_statics();
    h.scenes().unload();
    h.store().delete_all();
    h.store().set_int("INTRO_CHK", qm::kIntroDone);
    c.plant(h.store());
    h.clear_log();
    start_game();
    EXPECT_TRUE(c.loaded_safely()) << c.name;
    EXPECT_TRUE(h.log_contains(c.logged)) << c.name << ": no line with \"" << c.logged << "\"";
    // The game goes on normally afterwards.
    h.advance(1.0);
    EXPECT_EQ(h.current()->name(), "play") << c.name;
  }
}

TEST_F(corrupt_store, AForgeOfAWeaponThatDoesNotExistGrantsNothing) {
  finish_prologue();
  h.store().set_int("BLACKSMITH_MAKING_NOW", 1);
  h.store().set_int("BLACKSMITH_TIME_TOTAL", 60);
  h.store().set_int("BLACKSMITH_TIME_PROGRESS", 59);
  h.store().set_int("SELECT_MAKE_SWORD_NUM", 300);
  store_close_time_ago(10);
  start_game();
  EXPECT_EQ(gm::blacksmith_making_now, 0);
  EXPECT_EQ(h.store().get_int("BLACKSMITH_MAKING_NOW", -1), 0);
  EXPECT_TRUE(h.log_contains("is not a weapon"));
}

}  // namespace
