// Whatever the store holds, the load finishes: values out of range, of the wrong type, unreadable
// texts and unknown letters each load a safe value and leave a log line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "game/state/state_fields.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;

// Plants unreadable or out-of-range values in the store, starts the real game scene and checks
// what the state holds afterwards. Two tables carry most of the work: rows of the first also let
// the game run one second further, rows of the second run a full save and read the store back.
// Each row starts from a reset state, an unloaded scene and an emptied store, so the order of the
// rows does not matter. The single tests at the end plant their keys by hand, for the summon
// count, the prologue step and the forge.
class corrupt_store : public qm::testing::game_fixture {};

// One row: plant writes to the store before the scene is built, and loaded_safely is asked after
// its first frame. The check takes no argument because its lambda captures the fixture and reads
// gs at that moment. The logged text is a fragment, such as "is not a decimal amount", not the
// whole line.
struct corrupt_case {
  const char* name;
  std::function<void(eng::kv_store&)> plant;
  std::function<bool()> loaded_safely;
  const char* logged;
};

// A bad value ends in one of several ways. Stage 2000000000 is cut to kMaxStage, weapon index 72
// falls back to 0, an unreadable amount becomes zero, and a string of codes loses only its unknown
// letters, so "ab0zh" becomes "ab0h".
TEST_F(corrupt_store, EachKindOfBadValueLoadsASafeValue) {
  const corrupt_case cases[] = {
      {"stage below 1", [](eng::kv_store& s) { s.set_int("STAGE_NUM", -7); }, [this] { return gs.game.stage_num == 1; },
       "stage_num: stored -7"},
      {"stage too high", [](eng::kv_store& s) { s.set_int("STAGE_NUM", 2'000'000'000); },
       [this] { return gs.game.stage_num == qm::kMaxStage; }, "stage_num: stored 2000000000"},
      // Clamped to the boss wave 5, which the village start then turns back into wave 4.
      {"wave too high", [](eng::kv_store& s) { s.set_int("STAGE_SUB_NUM", 9); }, [this] { return gs.game.stage_sub_num == 4; },
       "stage_sub_num"},
      {"wave negative", [](eng::kv_store& s) { s.set_int("STAGE_SUB_NUM", -2); }, [this] { return gs.game.stage_sub_num == 1; },
       "stage_sub_num"},
      {"weapon index", [](eng::kv_store& s) { s.set_int("SWORD_NOW_NUM", 72); }, [this] { return gs.game.sword_now_num == 0; },
       "sword_now_num: stored 72"},
      {"armor index", [](eng::kv_store& s) { s.set_int("ARMOR_NOW_NUM", -1); }, [this] { return gs.game.armor_now_num == 0; },
       "armor_now_num: stored -1"},
      {"weapon level", [](eng::kv_store& s) { s.set_int("SWORD_5_LEVEL", -9); }, [this] { return gs.game.sword_level[5] == 0; },
       "sword_5_level"},
      {"summon level", [](eng::kv_store& s) { s.set_int("SUMMON_OGER_LV", 2'147'483'647); },
       [this] { return gs.game.summon_oger_lv == 10; }, "summon_oger_lv"},
      {"hero level", [](eng::kv_store& s) { s.set_int("PLAYER_LEVEL", -3); }, [this] { return gs.game.player_level == 1; },
       "player_level"},
      {"countdown progress",
       [](eng::kv_store& s) {
         // This row needs two keys, the flag at 1 and the negative progress. The value 1 it
         // expects is read after the first frame has run, not straight after the load.
         s.set_int("BONUS_TIME_ACT_CHK", 1);
         s.set_int("BONUS_TIME_PROGRESS", -50000);
       },
       [this] { return gs.game.bonus_time_progress == 1; }, "bonus_time_progress"},
      {"gold text", [](eng::kv_store& s) { s.set_string("GOLD_TOTAL", "12abc"); },
       [this] { return gs.game.gold_total.is_zero(); }, "gold_total: stored \"12abc\""},
      {"gold in another locale", [](eng::kv_store& s) { s.set_string("GOLD_TOTAL", "1.234,5"); },
       [this] { return gs.game.gold_total.is_zero(); }, "is not a decimal amount"},
      {"experience too large", [](eng::kv_store& s) { s.set_string("PLAYER_NOW_EXP", std::string(40, '9')); },
       [this] { return gs.game.player_now_exp.is_zero(); }, "player_now_exp"},
      {"gold stored as an integer", [](eng::kv_store& s) { s.set_int("GOLD_TOTAL", 5); },
       [this] { return gs.game.gold_total.is_zero(); }, "GOLD_TOTAL"},
      {"gems stored as text", [](eng::kv_store& s) { s.set_string("GEM_TOTAL", "lots"); },
       [this] { return gs.game.gem_total == 0; }, "GEM_TOTAL"},
      {"kill count text", [](eng::kv_store& s) { s.set_string("MONSTER_KILL_COUNT", "x12"); },
       [this] { return gs.archive.monster_kill_count == 0; }, "monster_kill_count"},
      {"relic letters",
       [](eng::kv_store& s) {
         // Of d, ?, Z, the byte 0xFF and o, only d and o are kept, in their order. The check on
         // dark_o_int also shows that a good letter standing behind bad ones still takes effect.
         s.set_string("DARK_ITEM_GET_STRING",
                      "d?Z\xff"
                      "o");
       },
       [this] { return gs.dark_shop.dark_item_get_string == "do" && gs.game.dark_o_int == 1000; },
       "dark_item_get_string: dropped"},
      {"armor letters", [](eng::kv_store& s) { s.set_string("ARMOR_SAVE_STRING", "ab0zh"); },
       [this] { return gs.game.armor_save_string == "ab0h" && gs.armor.armor_h_get_bool; }, "armor_save_string"},
      {"artifact codes", [](eng::kv_store& s) { s.set_string("TREASURE_SAVE_STRING", "aE1\n"); },
       [this] { return gs.treasure.treasure_save_string == "a1"; }, "treasure_save_string"},
      {"summon code", [](eng::kv_store& s) { s.set_string("SUMMON_NOW_STRING", "bc"); },
       [this] { return gs.game.summon_now_string.empty(); }, "summon_now_string"},
      {"automatic stats", [](eng::kv_store& s) { s.set_int("AUTO_STAT_INT", 9); },
       [this] { return gs.game.auto_stat_int == 0; }, "auto_stat_int"},
      {"close time", [](eng::kv_store& s) { s.set_string("SAVE_GAME_CLOSE_TIME", "\x01\x02 not a date"); },
       [this] { return gs.game.comback_second == 0; }, "cannot be read"},
      {"close time as an integer", [](eng::kv_store& s) { s.set_int("SAVE_GAME_CLOSE_TIME", 7); },
       [this] { return gs.game.comback_second == 0; }, "SAVE_GAME_CLOSE_TIME"},
  };
  // The rows share one fixture, so the steps below have to undo what the row before left in the
  // state, the scene, the store and the log.
  for (const corrupt_case& c : cases) {
    // Without the reset, a field the load leaves alone would still hold the last row's value and
    // could pass or fail for the wrong reason.
    gs.reset();
    h.scenes().unload();
    h.store().delete_all();
    // This has to follow delete_all, which would wipe it. It comes before plant, so a row may
    // still overwrite it.
    h.store().set_int("INTRO_CHK", qm::kIntroDone);
    c.plant(h.store());
    // Cleared after planting and before the start, so that only this row's load can supply the
    // line. Both wave rows look for "stage_sub_num", and the second would otherwise pass on the
    // first one's line.
    h.clear_log();
    start_game();
    // EXPECT and not ASSERT: a failing row is reported by its name and the remaining rows still
    // run.
    EXPECT_TRUE(c.loaded_safely()) << c.name;
    EXPECT_TRUE(h.log_contains(c.logged)) << c.name << ": no line with \"" << c.logged << "\"";
    // The game goes on normally afterwards.
    h.advance(1.0);
    // After a second of play the current scene must still be the game scene, so a mended value may
    // not throw the player out of it.
    EXPECT_EQ(h.current()->name(), "play") << c.name;
  }
}

// A value the load mends is what the game goes on with, and so what the next full save writes back:
// the bad value does not survive a save.
struct mended_case {
  const char* name;
  std::function<void(eng::kv_store&)> plant;
  // Asked before the full save, while saved_ok is asked after it, so a failure tells whether the
  // load or the save went wrong.
  std::function<bool()> loaded_safely;
  const char* logged;
  const char* key;                                     // the key the full save writes
  std::function<bool(const eng::kv_store&)> saved_ok;  // what it holds after the save
};

// The largest level an artifact reaches by its upgrades, and the most stat points a hero can hold: one
// per level-up from level 1 to the level cap.
constexpr int kArtifactTop = 10;
constexpr int kStatTop = qm::kMaxPlayerLevel - 1;

// Runs the load as the test above does, then a full save, and checks both the field and the stored
// key. Numbers are cut to a limit or to zero, while strings of codes keep the first of each letter
// and drop the repeats.
TEST_F(corrupt_store, AMendedValueIsWhatTheNextSaveWrites) {
  // The expected language is worked out from the harness's device and not written as a literal, so
  // the language rows hold whatever system language the harness reports.
  const std::string device = std::string(qm::language_code_for_device(h.dev().system_language()));
  auto language_is_device = [device, this] { return gs.text.language_string == device; };
  auto saved_device = [device](const eng::kv_store& s) { return s.get_string("LANGUAGE_STRING") == device; };
  // In the string rows a code counts once but the filler "0" may repeat. "a0a1b10" keeps a, 0, 1,
  // b and 0 and drops the second a and the second 1, which gives "a01b0". The first armor row ends
  // at exactly 20 characters: h, eighteen fillers and i. Two rows plant 100000 repeated characters
  // and one plants ten megabytes, so length alone must not stop the load either.
  const mended_case cases[] = {
      {"a language that is no code", [](eng::kv_store& s) { s.set_string("LANGUAGE_STRING", "KLINGON"); },
       language_is_device, "language_string", "LANGUAGE_STRING", saved_device},
      {"a language of bytes that are no text",
       [](eng::kv_store& s) { s.set_string("LANGUAGE_STRING", "\xff\xfe\x80KOREA"); }, language_is_device,
       "language_string", "LANGUAGE_STRING", saved_device},
      {"ten megabytes of language",
       [](eng::kv_store& s) { s.set_string("LANGUAGE_STRING", std::string(10u << 20, 'K')); }, language_is_device,
       "language_string", "LANGUAGE_STRING", saved_device},
      {"negative experience", [](eng::kv_store& s) { s.set_string("PLAYER_NOW_EXP", "-25.5"); },
       [this] { return gs.game.player_now_exp.is_zero() && !gs.game.player_now_exp.is_negative(); }, "player_now_exp",
       "PLAYER_NOW_EXP", [](const eng::kv_store& s) { return s.get_string("PLAYER_NOW_EXP") == "0"; }},
      {"negative gems", [](eng::kv_store& s) { s.set_int("GEM_TOTAL", -5); }, [this] { return gs.game.gem_total == 0; },
       "gem_total", "GEM_TOTAL", [](const eng::kv_store& s) { return s.get_int("GEM_TOTAL", -1) == 0; }},
      {"an artifact beyond its top level", [](eng::kv_store& s) { s.set_int("ARTIFACT_21_LEVEL", 2'147'483'647); },
       [this] { return gs.game.artifact_level[21] == kArtifactTop; }, "artifact_21_level", "ARTIFACT_21_LEVEL",
       [](const eng::kv_store& s) { return s.get_int("ARTIFACT_21_LEVEL") == kArtifactTop; }},
      {"more stat points than levels", [](eng::kv_store& s) { s.set_int("STAT_CRI", 2'147'483'647); },
       [this] { return gs.game.stat_cri == kStatTop; }, "stat_cri", "STAT_CRI",
       [](const eng::kv_store& s) { return s.get_int("STAT_CRI") == kStatTop; }},
      {"unspent points beyond the levels", [](eng::kv_store& s) { s.set_int("STAT_TOTAL", 150'000); },
       [this] { return gs.game.stat_total == kStatTop; }, "stat_total", "STAT_TOTAL",
       [](const eng::kv_store& s) { return s.get_int("STAT_TOTAL") == kStatTop; }},
      {"a relic bought twice", [](eng::kv_store& s) { s.set_string("DARK_ITEM_GET_STRING", "ddoodd"); },
       [this] { return gs.dark_shop.dark_item_get_string == "do"; }, "dark_item_get_string",
       "DARK_ITEM_GET_STRING", [](const eng::kv_store& s) { return s.get_string("DARK_ITEM_GET_STRING") == "do"; }},
      {"a relic string of any length",
       [](eng::kv_store& s) { s.set_string("DARK_ITEM_GET_STRING", std::string(100000, 'a') + "b"); },
       [this] { return gs.dark_shop.dark_item_get_string == "ab"; }, "dark_item_get_string",
       "DARK_ITEM_GET_STRING", [](const eng::kv_store& s) { return s.get_string("DARK_ITEM_GET_STRING") == "ab"; }},
      {"artifacts twice, filler kept", [](eng::kv_store& s) { s.set_string("TREASURE_SAVE_STRING", "a0a1b10"); },
       [this] { return gs.treasure.treasure_save_string == "a01b0"; }, "treasure_save_string",
       "TREASURE_SAVE_STRING",
       [](const eng::kv_store& s) { return s.get_string("TREASURE_SAVE_STRING") == "a01b0"; }},
      // The armor panel pads its string with "0" to its 20 armors, and the save keeps it padded; filler
      // beyond that many is no armor.
      {"armors twice, the padding kept",
       [](eng::kv_store& s) { s.set_string("ARMOR_SAVE_STRING", "hh" + std::string(18, '0') + "ih"); },
       [this] { return gs.game.armor_save_string == "h" + std::string(18, '0') + "i"; }, "armor_save_string",
       "ARMOR_SAVE_STRING",
       [](const eng::kv_store& s) { return s.get_string("ARMOR_SAVE_STRING") == "h" + std::string(18, '0') + "i"; }},
      {"armor padding of any length",
       [](eng::kv_store& s) { s.set_string("ARMOR_SAVE_STRING", "h" + std::string(100000, '0')); },
       [this] { return gs.game.armor_save_string == "h" + std::string(20, '0'); }, "armor_save_string", "ARMOR_SAVE_STRING",
       [](const eng::kv_store& s) { return s.get_string("ARMOR_SAVE_STRING") == "h" + std::string(20, '0'); }},
      {"summons twice, the padding kept",
       [](eng::kv_store& s) { s.set_string("SUMMON_SAVE_STRING", "aab" + std::string(12, '0')); },
       [this] { return gs.game.summon_save_string == "ab" + std::string(12, '0'); }, "summon_save_string",
       "SUMMON_SAVE_STRING",
       [](const eng::kv_store& s) { return s.get_string("SUMMON_SAVE_STRING") == "ab" + std::string(12, '0'); }},
  };
  // The same clean start as in the first table, with a save at the end of each row.
  for (const mended_case& c : cases) {
    SCOPED_TRACE(c.name);
    gs.reset();
    h.scenes().unload();
    h.store().delete_all();
    h.store().set_int("INTRO_CHK", qm::kIntroDone);
    c.plant(h.store());
    h.clear_log();
    // The manager is kept because the save below goes through it. It belongs to the scene just
    // built, and the next row's unload ends its use.
    game_manager& g = start_game();
    EXPECT_TRUE(c.loaded_safely());
    EXPECT_TRUE(h.log_contains(c.logged)) << "no line with \"" << c.logged << "\"";
    // Saving comes after the checks on the state and the log, so these judge the load alone.
    g.game_save();
    // Reads the key back from the store, not from gs. The gems row passes -1 as the default, so a
    // key that was never written cannot pass for a saved 0.
    EXPECT_TRUE(c.saved_ok(h.store())) << c.key << " was saved as it was stored";
  }
}

// The summon panel counts what the string owns: a summon stored twice is one summon.
TEST_F(corrupt_store, ASummonStoredTwiceIsCountedOnce) {
  // Only writes the finished step into the store, so it has to come before start_game, which reads
  // it.
  finish_prologue();
  h.store().set_string("SUMMON_SAVE_STRING", "aab");
  start_game();
  auto* summons = h.find_component<qm::summon_script>();
  ASSERT_NE(summons, nullptr);
  // Called directly, so the count is taken from the string as the load left it, without opening
  // the panel. The letters a and b make the expected 2.
  summons->summon_get_set();
  EXPECT_EQ(summons->scroll_height, 2);
}

// A prologue step below the start replays the prologue instead of stopping every save for good.
TEST_F(corrupt_store, APrologueStepBelowTheStartLoadsAsANewGame) {
  // finish_prologue is left out here, since the prologue step is itself the bad value.
  h.store().set_int("INTRO_CHK", -7);
  start_game();
  EXPECT_EQ(gs.game.intro_chk, 0);
  // With the prologue at step 0 the hero has level 4159. The first table, where the prologue is
  // done, expects level 1 for a stored level below the range.
  EXPECT_EQ(gs.game.player_level, 4159);
  EXPECT_TRUE(h.log_contains("intro_chk: stored -7"));
}

// The forge is planted one second short of its end, 59 of 60, and the game closed ten seconds ago.
// The time away is enough to finish it, so the first frame already has to deal with weapon number
// 300.
TEST_F(corrupt_store, AForgeOfAWeaponThatDoesNotExistGrantsNothing) {
  finish_prologue();
  h.store().set_int("BLACKSMITH_MAKING_NOW", 1);
  h.store().set_int("BLACKSMITH_TIME_TOTAL", 60);
  h.store().set_int("BLACKSMITH_TIME_PROGRESS", 59);
  h.store().set_int("SELECT_MAKE_SWORD_NUM", 300);
  // Counted back from the harness's clock, and stored before the start because the load works out
  // the offline seconds from it.
  store_close_time_ago(10);
  start_game();
  EXPECT_EQ(gs.game.blacksmith_making_now, 0);
  // The default of -1 tells a written 0 from a missing key. The test calls no save itself, so the
  // cleared flag must reach the store during the start; otherwise the next start would find the
  // forge still running.
  EXPECT_EQ(h.store().get_int("BLACKSMITH_MAKING_NOW", -1), 0);
  EXPECT_TRUE(h.log_contains("is not a weapon"));
}

}  // namespace
