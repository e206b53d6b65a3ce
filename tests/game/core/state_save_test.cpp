// The full save: the round trip of every persisted key through the SQLite store and a fresh scene, the
// prologue gate, the fold of the countdowns, the moments it runs at, and the erase with its reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"
#include "game/state/state_fields.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "tests/harness/store_faults.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm::state::field;
using qm::state::kind;

class state_save : public qm::testing::game_fixture {};

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A value for each row that differs from the fresh one and passes the row's checks.
struct chosen_value {
  std::int64_t integer = 0;
  eng::decimal amount{};
  std::string text;
};

chosen_value choose(const field& f, std::size_t i) {
  chosen_value v;
  switch (f.type) {
    case kind::int32:
      v.integer = std::min<std::int64_t>(1 + std::int64_t(i % 97), f.hi);
      // The village turns a stored boss wave back into wave 4 when the scene starts.
      if (f.key == "STAGE_SUB_NUM") v.integer = std::min<std::int64_t>(v.integer, 4);
      break;
    case kind::int64_text:
      v.integer = 10'000'000'000LL + std::int64_t(i);
      break;
    case kind::decimal_text:
      v.amount = eng::decimal::parse("98765432109876543210.25").value() + eng::decimal(std::int64_t(i));
      // The load's refresh raises the level while the experience reaches its requirement (1.6 L^4 + 39,
      // 40.6 at level 1): keep the experience below it.
      if (f.key == "PLAYER_NOW_EXP") {
        v.amount = eng::decimal::parse("12.25").value() + eng::decimal(std::int64_t(i % 20));
      }
      break;
    case kind::text:
      if (f.alphabet.empty()) {
        v.text = "FRANCE";
      } else {
        const std::string_view letters = f.alphabet.substr(f.alphabet.front() == '0' ? 1 : 0);
        v.text = std::string(letters.substr(i % (letters.size() - 3), f.max_len == 1 ? 1 : 3));
      }
      break;
    case kind::close_time:
      break;
  }
  return v;
}

void assign(qm::game_state& gs, const field& f, const chosen_value& v) {
  const qm::state::field_ref ref = f.ref_in(gs);
  if (auto* p = std::get_if<int*>(&ref)) **p = static_cast<int>(v.integer);
  if (auto* p = std::get_if<std::int64_t*>(&ref)) **p = v.integer;
  if (auto* p = std::get_if<eng::decimal*>(&ref)) **p = v.amount;
  if (auto* p = std::get_if<std::string*>(&ref)) **p = v.text;
}

::testing::AssertionResult holds(qm::game_state& gs, const field& f, const chosen_value& v) {
  const qm::state::field_ref ref = f.ref_in(gs);
  if (auto* p = std::get_if<int*>(&ref); p && **p != v.integer)
    return ::testing::AssertionFailure() << f.key << " holds " << **p << ", expected " << v.integer;
  if (auto* p = std::get_if<std::int64_t*>(&ref); p && **p != v.integer)
    return ::testing::AssertionFailure() << f.key << " holds " << **p << ", expected " << v.integer;
  if (auto* p = std::get_if<eng::decimal*>(&ref); p && !(*p)->identical(v.amount))
    return ::testing::AssertionFailure() << f.key << " holds " << (*p)->to_string() << ", expected "
                                         << v.amount.to_string();
  if (auto* p = std::get_if<std::string*>(&ref); p && **p != v.text)
    return ::testing::AssertionFailure() << f.key << " holds \"" << **p << "\", expected \"" << v.text << "\"";
  return ::testing::AssertionSuccess();
}

TEST_F(state_save, EveryKeyRoundTripsThroughTheStoreAndAFreshScene) {
  finish_prologue();
  game_manager& g = start_game();

  const auto& rows = qm::state::fields();
  std::vector<chosen_value> chosen(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].saved) continue;
    chosen[i] = choose(rows[i], i);
    assign(gs, rows[i], chosen[i]);
  }
  // Running countdowns, with the remainders they last showed: the save folds the progress from them.
  h.store().set_int("X2_INT", 2);
  h.store().set_int("BONUS_TIME_ACT_CHK", 1);
  h.store().set_int("BONUS_TIME_ACT_CHK_2", 1);
  h.store().set_int("BLACKSMITH_MAKING_NOW", 1);
  h.store().set_int("BLACKSMITH_TIME_TOTAL", 5000);
  gs.game.blacksmith_time_total = 5000;
  g.x2_wait_time_m = 25;  // 1800 - 1500 = 300
  g.x2_wait_time_s = 0;
  g.bonus_time_m = 10;  // 1800 - 605 = 1195
  g.bonus_time_s = 5;
  g.bonus_time_m_2 = 30;  // 3600 - 1800 = 1800
  g.bonus_time_s_2 = 0;
  g.make_time_m = 50;  // 5000 - 3000 = 2000
  g.make_time_s = 0;

  const std::size_t before = h.store().size();
  g.game_save();
  for (const field& f : rows) {
    if (f.saved) {
      EXPECT_TRUE(h.store().has_key(f.key)) << f.key;
    }
  }
  EXPECT_GT(h.store().size(), before);
  EXPECT_EQ(h.store().get_int("X2_TIME_PROGRESS"), 300);
  EXPECT_EQ(h.store().get_int("BONUS_TIME_PROGRESS"), 1195);
  EXPECT_EQ(h.store().get_int("BONUS_TIME_PROGRESS_2"), 1800);
  EXPECT_EQ(h.store().get_int("BLACKSMITH_TIME_PROGRESS"), 2000);
  EXPECT_EQ(h.store().get_string("GOLD_TOTAL"), chosen[2].amount.to_string());
  EXPECT_EQ(h.store().get_string("MONSTER_KILL_COUNT"), std::to_string(chosen[14].integer));
  EXPECT_TRUE(eng::date_time::parse(h.store().get_string("SAVE_GAME_CLOSE_TIME")).has_value());

  game_manager& again = restart_game();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const field& f = rows[i];
    if (!f.saved || f.type == kind::close_time) continue;
    if (f.key.find("_TIME_PROGRESS") != std::string::npos) continue;  // checked below
    EXPECT_TRUE(holds(gs, f, chosen[i]));
  }
  // The countdowns went on from the folded progress; their first step ran during the load.
  EXPECT_EQ(gs.game.x2_time_progress, 301);
  EXPECT_EQ(gs.game.bonus_time_progress, 1196);
  EXPECT_EQ(gs.game.bonus_time_progress_2, 1801);
  EXPECT_EQ(gs.game.blacksmith_time_progress, 2001);
  EXPECT_EQ(gs.game.x2_int, 2);
  EXPECT_EQ(again.x2_time_wait_chk, 2);
  EXPECT_EQ(gs.game.blacksmith_making_now, 1);
  EXPECT_EQ(gs.game.comback_second, 0);
}

// Each full save reaches the main file: a journal whose header is spoilt later (a power cut, a bad
// sector) loses at most what was stored after the last full save, never the saves before it.
TEST_F(state_save, AFullSaveOutlivesADamagedJournal) {
  finish_prologue();
  game_manager& g = start_game();
  gs.game.stage_num = 77;
  gs.game.gem_total = 5;
  g.game_save();
  ASSERT_TRUE(h.store().wait_for_background_checkpoint()) << "the save's checkpoint, on the store's own thread";
  h.store().set_int("ARTIFACT_SHOP_1", 1);  // stored at once after the save
  const std::filesystem::path copy = h.temp_dir() / "copy";
  std::filesystem::create_directory(copy);
  std::filesystem::copy_file(h.store_path(), copy / "save.db");
  std::string wal = read_file(h.store_path().string() + "-wal");
  ASSERT_GE(wal.size(), 32u);
  for (std::size_t i = 0; i < 32; ++i) wal[i] = static_cast<char>(0x5a ^ i);
  write_file(copy / "save.db-wal", wal);
  eng::kv_store back;
  ASSERT_TRUE(back.open(copy / "save.db"));
  EXPECT_EQ(back.get_int("STAGE_NUM"), 77);
  EXPECT_EQ(back.get_int("GEM_TOTAL"), 5);
  EXPECT_EQ(back.get_int("INTRO_CHK"), qm::kIntroDone);
}

// The save of a stage clear is durable and holds up its frame by one sync at most: the journal's, at its
// commit. The checkpoint that follows it syncs on another thread.
TEST_F(state_save, AStageClearSaveSyncsOnlyTheJournalOnceOnTheGamesThread) {
  finish_prologue();
  h.store().set_vfs(eng::testing::vfs_counting());
  h.reopen_store();
  game_manager& g = start_game();
  for (int stage = 40; stage < 44; ++stage) {
    gs.game.stage_num = stage;
    gs.game.gold_total = eng::decimal(1000 * stage);
    eng::testing::reset_file_calls();
    g.stage_clear_save();
    EXPECT_EQ(eng::testing::file_calls_here().journal_syncs, 1) << stage;
    EXPECT_EQ(eng::testing::file_calls_here().main_syncs, 0) << stage;
    ASSERT_TRUE(h.store().wait_for_background_checkpoint());
    EXPECT_GE(eng::testing::file_calls_elsewhere().main_syncs, 1) << stage;
  }
  h.reopen_store();
  EXPECT_EQ(h.store().get_int("STAGE_NUM"), 43);
}

TEST_F(state_save, NothingIsWrittenBeforeThePrologueIsFinished) {
  game_manager& g = start_game();
  for (int step : {0, 1, 4, 6, 99}) {
    gs.game.intro_chk = step;
    gs.game.gold_total = eng::decimal(500);
    const std::size_t before = h.store().size();
    g.on_application_pause(true);
    g.on_application_focus(false);
    g.on_application_quit();
    g.stage_clear_save();
    h.advance(61.0);
    EXPECT_EQ(h.store().size(), before) << step;
    EXPECT_FALSE(h.store().has_key("SAVE_GAME_CLOSE_TIME")) << step;
    EXPECT_EQ(h.store().get_string("GOLD_TOTAL"), "0") << step;
  }
  // So the next start measures no time away.
  h.advance_date(3600);
  restart_game();
  EXPECT_EQ(gs.game.comback_second, 0);
}

TEST_F(state_save, TheFoldTakesTheShownRemainderAndClearsTheOfflineSeconds) {
  finish_prologue();
  game_manager& g = start_game();
  gs.game.blacksmith_time_total = 1200;
  g.make_time_m = 12;
  g.make_time_s = 34;
  gs.game.comback_second = gs.game.comback_second_x2 = gs.game.comback_second_bonus = gs.game.comback_second_bonus_2 = 77;
  g.game_save();
  EXPECT_EQ(h.store().get_int("BLACKSMITH_TIME_PROGRESS"), 446);
  EXPECT_EQ(gs.game.blacksmith_time_progress, 446);
  EXPECT_EQ(gs.game.comback_second, 0);
  EXPECT_EQ(gs.game.comback_second_x2, 0);
  EXPECT_EQ(gs.game.comback_second_bonus, 0);
  EXPECT_EQ(gs.game.comback_second_bonus_2, 0);
}

TEST_F(state_save, SavesOnLeavingTheForegroundAtQuitAndEveryMinute) {
  finish_prologue();
  game_manager& g = start_game();
  auto exp_saved = [&] { return h.store().get_string("PLAYER_NOW_EXP"); };
  gs.game.player_now_exp = eng::decimal(11);
  g.on_application_pause(true);
  EXPECT_EQ(exp_saved(), "11");
  gs.game.player_now_exp = eng::decimal(12);
  g.on_application_focus(false);
  EXPECT_EQ(exp_saved(), "12");
  gs.game.player_now_exp = eng::decimal(13);
  g.on_application_quit();
  EXPECT_EQ(exp_saved(), "13");
  gs.game.player_now_exp = eng::decimal(14);
  g.stage_clear_save();
  EXPECT_EQ(exp_saved(), "14");
  // The periodic save: real seconds, so a paused pop-up does not hold it back.
  gs.game.player_now_exp = eng::decimal(15);
  h.set_time_scale(0.0f);
  h.advance(59.0);
  EXPECT_EQ(exp_saved(), "14");
  h.advance(1.1);
  EXPECT_EQ(exp_saved(), "15");
  h.set_time_scale(1.0f);
}

TEST_F(state_save, FocusLossOpensTheLeavePopUpOnlyInAManualBattleWithOpenInput) {
  finish_prologue();
  game_manager& g = start_game();
  int opened = 0;
  g.hooks.battle_out_pop_open = [&] { ++opened; };
  struct row {
    bool battle, input, autoplay;
    int opens;
  };
  for (const row r :
       {row{true, true, false, 1}, row{true, true, true, 0}, row{true, false, false, 0}, row{false, true, false, 0}}) {
    opened = 0;
    gs.game.battle_start = r.battle;
    gs.game.command_start = r.input;
    gs.game.auto_play = r.autoplay;
    g.on_application_focus(false);
    EXPECT_EQ(opened, r.opens);
  }
  EXPECT_TRUE(h.store().has_key("SAVE_GAME_CLOSE_TIME"));
}

TEST_F(state_save, EraseShowsTheTitleAfterThreeSecondsWithEveryFieldReset) {
  finish_prologue();
  h.store().set_string("DARK_ITEM_GET_STRING", "dkjn");
  h.store().set_string("GOLD_TOTAL", "5000");
  h.store().set_int("STAGE_NUM", 40);
  game_manager& g = start_game();
  ASSERT_EQ(gs.game.dark_d_int, 2000);
  ASSERT_EQ(gs.game.pet_1_up, 1);
  int resets = 0;
  g.hooks.erase_reset = [&] { ++resets; };
  gs.game.battle_start = true;

  g.all_delete();
  EXPECT_EQ(h.store().size(), 0u);
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(gs.game.battle_start);
  // Leaving the foreground during the wait writes nothing back.
  g.on_application_pause(true);
  g.on_application_focus(false);
  g.on_application_quit();
  EXPECT_EQ(h.store().size(), 0u);
  EXPECT_TRUE(h.log_contains("game_save skipped"));

  h.advance(2.9);
  EXPECT_EQ(h.current()->name(), "play");
  h.advance(0.2);
  ASSERT_EQ(h.current()->name(), "kelvo_load");
  EXPECT_EQ(gs.game.dark_d_int, 0);
  EXPECT_EQ(gs.game.pet_1_up, 0);
  EXPECT_FALSE(gs.game.dark_revival_bonus_bool);
  EXPECT_TRUE(gs.game.gold_total.is_zero());
  EXPECT_EQ(gs.game.stage_num, 0);
  EXPECT_EQ(gs.game.intro_chk, 0);
  EXPECT_TRUE(gs.dark_shop.dark_item_get_string.empty());
  EXPECT_EQ(h.store().size(), 0u);

  // The title hands over to a new game on the emptied store: it loads at stage 1, and 0.08 s later the
  // prologue, which a new game opens with, takes its fight to stage 500.
  for (int i = 0; i < 600 && h.current()->name() != "play"; ++i) h.frame();
  ASSERT_EQ(h.current()->name(), "play");
  h.frame();
  EXPECT_EQ(gs.game.stage_num, 1);
  EXPECT_EQ(gs.game.intro_chk, 0);
  EXPECT_EQ(gs.game.player_level, 4159);
  EXPECT_EQ(gs.game.dark_d_int, 0);
  h.advance(0.2);
  EXPECT_EQ(gs.game.intro_chk, 0);
  EXPECT_EQ(gs.game.stage_num, 500);
}

TEST_F(state_save, EraseWithThePrologueSkippedStartsAtLevelOne) {
  finish_prologue();
  h.store().set_int("PLAYER_LEVEL", 250);
  h.store().set_int("STAGE_NUM", 80);
  game_manager& g = start_game();
  ASSERT_EQ(gs.game.player_level, 250);
  g.all_delete_intro_skip();
  EXPECT_EQ(h.store().size(), 1u);
  EXPECT_EQ(h.store().get_int("INTRO_CHK"), 100);
  h.advance(3.1);
  ASSERT_EQ(h.current()->name(), "kelvo_load");
  h.advance(3.5);
  ASSERT_EQ(h.current()->name(), "play");
  EXPECT_EQ(gs.game.intro_chk, 100);
  EXPECT_EQ(gs.game.player_level, 1);
  EXPECT_EQ(gs.game.stage_num, 1);
}

TEST_F(state_save, TheEraseWaitIsInScaledTime) {
  game_manager& g = start_game();
  h.set_time_scale(2.0f);
  g.all_delete();
  h.advance(1.4);
  EXPECT_EQ(h.current()->name(), "play");
  h.advance(0.2);
  EXPECT_EQ(h.current()->name(), "kelvo_load");
  h.set_time_scale(1.0f);
}

TEST_F(state_save, CountdownsRestartInOneSlot) {
  finish_prologue();
  game_manager& g = start_game();
  gs.game.blacksmith_time_total = 300;
  gs.game.blacksmith_time_progress = 0;
  g.blacksmith_make_time_go();
  EXPECT_EQ(g.make_time_m_string + ":" + g.make_time_s_string, "4:59");
  g.blacksmith_make_time_go();  // a second start replaces the first instead of counting twice
  EXPECT_EQ(gs.game.blacksmith_time_progress, 2);
  // Started between frames, its seconds count from the frame that follows.
  h.advance(10.0);
  EXPECT_EQ(gs.game.blacksmith_time_progress, 11);
  h.frame();
  EXPECT_EQ(gs.game.blacksmith_time_progress, 12);
  EXPECT_EQ(h.store().get_int("BLACKSMITH_MAKING_NOW"), 1);
}

}  // namespace
