// The cloud save on the desktop: a checked snapshot file next to the save, written whole or not at all,
// read back only when it is exactly what the game writes.
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/cloud_save.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm::SaveData;

// Takes the cloud save through its whole round: game state to snapshot, snapshot to bytes, bytes
// to the backup file, and back into the state with a reload of the game scene. Most tests work the
// real option panels through the fixture's helpers and judge the result by the answer pop-up, the
// scene load count and the file itself. Refusals are tested in both directions, by spoiling the
// file before a load and by spoiling the state before a save. A pop-up left open blocks the next
// step, so tests that go on afterwards close their panels first.
class cloud_save : public qm::testing::village_fixture {
 protected:
  std::filesystem::path backup() { return h.store_path().parent_path() / "cloud_save.txt"; }
  std::string read_backup() {
    // Binary mode on both reading and writing keeps line ends untouched, which matters because the
    // checksum covers the exact bytes. A file that cannot be opened reads as an empty string.
    std::ifstream in(backup(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write_backup(const std::string& bytes) {
    std::ofstream out(backup(), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // A failed ASSERT in this helper leaves only the helper, not the calling test, which then goes
  // on to its own checks.
  void save_through_the_panel() {
    h.click("btn_option");
    h.click("option_btn_cloud_save");
    ASSERT_TRUE(shown("cloud_save_pop"));
    h.click("cloud_save_yes");
  }
  void load_through_the_panel() {
    h.click("btn_option");
    h.click("option_btn_cloud_load");
    ASSERT_TRUE(shown("cloud_load_pop"));
    h.click("cloud_load_yes");
  }
  // The load question, then its button that shows what the backup holds.
  void open_backup_view() {
    h.click("btn_option");
    h.click("option_btn_cloud_load");
    ASSERT_TRUE(h.click("cloud_show_btn"));
  }
};

TEST_F(cloud_save, TheSnapshotHasEveryFieldInOrderAndRoundTrips) {
  start();
  gs.game.stage_num = 321;
  // The gold has 21 digits and a fraction, more than a double or a 64-bit integer can hold
  // exactly, and the kill count is above the 32-bit range. A field narrowed on its way into the
  // snapshot would therefore show.
  gs.game.gold_total = eng::decimal::parse("123456789012345678901.5").value();
  gs.archive.monster_kill_count = 9000000000LL;
  gs.text.language_string = "JAPAN";
  const SaveData d = SaveData::capture(gs);
  EXPECT_EQ(SaveData::layout().front().name, "archive_step_1_stage");
  EXPECT_EQ(SaveData::layout().back().name, "dark_save_string");
  EXPECT_EQ(d.value("stage_num"), "321");
  EXPECT_EQ(d.value("gold_total"), "123456789012345678901.5");
  EXPECT_EQ(d.value("monster_kill_count"), "9000000000");
  EXPECT_EQ(d.value("language_string"), "JAPAN");
  std::string error;
  const auto back = SaveData::FromBytes(d.ToBytes(), error);
  ASSERT_TRUE(back.has_value()) << error;
  // Comparing the bytes again covers every field at once, including those not checked by name
  // above.
  EXPECT_EQ(back->ToBytes(), d.ToBytes());
}

TEST_F(cloud_save, SaveWritesTheBackupAndSaysSo) {
  start();
  gs.game.stage_num = 77;
  save_through_the_panel();
  EXPECT_TRUE(shown("cloud_save_final_pop"));
  EXPECT_EQ(text_of("cloud_save_final_text"), "Saved!");
  EXPECT_EQ(eng::time::time_scale(), 1.0f);
  ASSERT_TRUE(std::filesystem::exists(backup()));
  std::string error;
  const auto d = SaveData::FromBytes(read_backup(), error);
  ASSERT_TRUE(d.has_value()) << error;
  EXPECT_EQ(d->value("stage_num"), "77");
  // A temporary file still lying beside the backup would mean the write had not been finished.
  EXPECT_FALSE(std::filesystem::exists(backup().string() + ".tmp"));
}

TEST_F(cloud_save, ASaveThatCannotBeWrittenSaysWhy) {
  start();
  auto* cloud = h.find_component<qm::cloudsave_script>();
  cloud->path_override = h.temp_dir() / "missing_file_as_folder";
  // The folder takes the very path the backup should have, so the write fails without any change
  // to file permissions.
  std::filesystem::create_directories(cloud->path_override);  // a folder in the way of the file
  const qm::cloud_result r = cloud->cloud_save();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("Save failed"), std::string::npos);
}

TEST_F(cloud_save, LoadAppliesTheBackupAndRestartsTheGameScene) {
  start();
  gs.game.stage_num = 250;
  gs.game.gem_total = 4321;
  gs.game.sword_level[12] = 9;
  save_through_the_panel();
  // The answer pop-up has to be closed before the load goes through the options again.
  h.click("cloud_save_final_btn");
  // Play on, then load the backup.
  gs.game.stage_num = 3;
  // The live values are moved away from the saved ones, so the checks below can pass only if the
  // backup really replaced them.
  gs.game.gem_total = 1;
  gs.game.sword_level[12] = 0;
  const auto loads = h.scenes().load_count();
  load_through_the_panel();
  // Gives the scene change frames to happen before the count and the state are read.
  h.frames(3);
  EXPECT_EQ(h.scenes().load_count(), loads + 1);
  EXPECT_EQ(gs.game.stage_num, 250);
  EXPECT_EQ(gs.game.gem_total, 4321);
  EXPECT_EQ(gs.game.sword_level[12], 9);
  // The loaded stage must also reach the local store, or the next start of the game would bring
  // back the old one.
  EXPECT_EQ(h.store().get_int("STAGE_NUM"), 250);
}

// spoil receives the bytes of a good backup and returns the bad version; says is a fragment that
// the shown message must contain.
struct bad_file {
  const char* what;
  std::function<std::string(std::string)> spoil;
  const char* says;
};

TEST_F(cloud_save, ABadBackupIsRefusedTheErrorShownAndTheCoverRemoved) {
  start();
  const std::string good = SaveData::capture(gs).ToBytes();
  // Signs a changed body with a fresh checksum, so that the load gets past the sum and has to
  // refuse the content itself. The sum covers everything before its own line.
  auto resum = [](std::string body_without_sum) {
    return body_without_sum + "checksum=" + [&] {
      static constexpr char digits[] = "0123456789abcdef";
      std::uint64_t v = qm::cloud_checksum(body_without_sum);
      std::string s(16, '0');
      // Fills the 16 hex digits from the right, four bits at a time: a sum of 0x2F puts f at index
      // 15 and 2 at index 14, and the zeros already there pad the rest.
      for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = digits[v & 0xF];
      return s;
    }() + "\n";
  };
  // Searches from the end, because the checksum is the last line; what remains still ends with the
  // newline of the last field.
  auto body = [](const std::string& bytes) { return bytes.substr(0, bytes.rfind("checksum=")); };
  // The body with one field's value replaced.
  auto with = [](std::string x, const std::string& name, const std::string& value) {
    // The leading newline ties the match to the start of a line, so a longer field name with the
    // same ending is not hit, and the + 1 steps over it. The field must exist: npos + 1 wraps to
    // 0, and the first line would be replaced instead.
    const auto at = x.find("\n" + name + "=") + 1;
    x.replace(at, x.find('\n', at) - at, name + "=" + value);
    return x;
  };
  // The first two cases keep the old ending: the flipped byte no longer fits its sum, and the half
  // file has lost the checksum line. The others are signed again with resum, so each must be
  // caught by the check its message names.
  const bad_file cases[] = {
      {"a flipped byte", [](std::string b) { b[30] ^= 1; return b; }, "damaged"},
      {"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }, "incomplete"},
      {"another game", [&](std::string b) { return resum("something else\n" + body(b).substr(body(b).find('\n') + 1)); },
       "not a backup"},
      {"a newer version",
       [&](std::string b) {
         std::string x = body(b);
         x.replace(x.find("version=1"), 9, "version=2");
         return resum(x);
       },
       "another version"},
      {"an unknown field", [&](std::string b) { return resum(body(b) + "cheat_mode=1\n"); }, "unknown"},
      {"a missing field",
       [&](std::string b) {
         std::string x = body(b);
         const auto at = x.find("stage_num=");
         // The + 1 removes the newline too; otherwise an empty line would stay behind and the file
         // would be wrong in a second way.
         x.erase(at, x.find('\n', at) - at + 1);
         return resum(x);
       },
       "lacks stage_num"},
      {"a level out of range",
       [&](std::string b) {
         std::string x = body(b);
         const auto at = x.find("stage_sub_num=");
         x.replace(at, x.find('\n', at) - at, "stage_sub_num=9");
         return resum(x);
       },
       "out of range"},
      {"an unknown relic letter",
       [&](std::string b) {
         std::string x = body(b);
         const auto at = x.find("dark_save_string=");
         x.replace(at, x.find('\n', at) - at, "dark_save_string=z");
         return resum(x);
       },
       "unknown code"},
      {"not a number",
       [&](std::string b) {
         std::string x = body(b);
         const auto at = x.find("gem_total=");
         // 1e9 is a whole number in value, but the field takes plain digits only.
         x.replace(at, x.find('\n', at) - at, "gem_total=1e9");
         return resum(x);
       },
       "not a whole number"},
      // What the game's own load would mend or refuse, the backup may not bring in either.
      {"negative gems", [&](std::string b) { return resum(with(body(b), "gem_total", "-5")); }, "out of range"},
      {"a prologue step below the start", [&](std::string b) { return resum(with(body(b), "intro_chk", "-7")); },
       "out of range"},
      {"negative experience", [&](std::string b) { return resum(with(body(b), "player_now_exp", "-1.5")); },
       "below zero"},
      {"an artifact above its top level",
       [&](std::string b) { return resum(with(body(b), "artifact_21_level", "11")); }, "out of range"},
      {"more stat points than levels", [&](std::string b) { return resum(with(body(b), "stat_cri", "99999")); },
       "out of range"},
      {"a relic twice", [&](std::string b) { return resum(with(body(b), "dark_save_string", "dd")); }, "twice"},
      {"no language code", [&](std::string b) { return resum(with(body(b), "language_string", "KLINGON")); },
       "not a language"},
  };
  for (const bad_file& c : cases) {
    SCOPED_TRACE(c.what);
    write_backup(c.spoil(good));
    const auto loads = h.scenes().load_count();
    load_through_the_panel();
    h.frames(2);
    // An unchanged count shows that the refusal came before any scene was reloaded.
    EXPECT_EQ(h.scenes().load_count(), loads);
    EXPECT_TRUE(shown("cloud_save_final_pop"));
    EXPECT_NE(text_of("cloud_save_final_text").find(c.says), std::string::npos) << text_of("cloud_save_final_text");
    EXPECT_FALSE(shown("bg_all_black"));
    // Closes the answer, waits out the short delay after a close and then leaves the options, so
    // that the next case can open them from the village again.
    h.click("cloud_save_final_btn");
    run(0.3);
    h.click("btn_option_ok");
  }
}

// A snapshot its own load would refuse is never written as a backup, nor reported as saved: the old
// backup stays.
TEST_F(cloud_save, ASnapshotTheLoadWouldRefuseIsNeitherWrittenNorCalledSaved) {
  start();
  save_through_the_panel();
  ASSERT_EQ(text_of("cloud_save_final_text"), "Saved!");
  h.click("cloud_save_final_btn");
  run(0.3);
  // Taken after a successful save, these bytes are the reference that every refused save below
  // must leave in place.
  const std::string good = read_backup();
  const std::pair<const char*, std::function<void()>> spoilers[] = {
      {"a language that is no code", [this] { gs.text.language_string = "KLINGON"; }},
      {"negative experience", [this] { gs.game.player_now_exp = eng::decimal(-3); }},
      {"a relic twice", [this] { gs.dark_shop.dark_item_get_string = "dd"; }},
      {"an artifact above its top level", [this] { gs.game.artifact_level[5] = 11; }},
  };
  for (const auto& [what, spoil] : spoilers) {
    SCOPED_TRACE(what);
    // Each round starts from a fresh state, and the spoiling comes after the restart so that the
    // restart cannot undo it. Only one value is wrong at a time.
    gs.reset();
    restart();
    spoil();
    save_through_the_panel();
    EXPECT_NE(text_of("cloud_save_final_text"), "Saved!");
    EXPECT_NE(text_of("cloud_save_final_text").find("Save failed"), std::string::npos)
        << text_of("cloud_save_final_text");
    // EXPECT_TRUE on the comparison keeps a failure from printing two whole backups.
    EXPECT_TRUE(read_backup() == good) << "the backup was replaced";
    h.click("cloud_save_final_btn");
    run(0.3);
  }
}

// The view from the load question reads the backup as a load would and shows what it holds, in the game's
// own short forms, and loads nothing.
TEST_F(cloud_save, TheViewShowsWhatTheBackupHoldsAndLoadsNothing) {
  start();
  gs.game.stage_num = 137;
  gs.game.stage_sub_num = 4;
  gs.game.player_level = 150;
  gs.game.gold_total = eng::decimal::parse("1234567").value();  // four digits kept, cut: 1.23M
  gs.game.iron_total = eng::decimal::parse("45678").value();
  gs.game.gem_total = 2500;
  gs.game.key_total = 7;
  gs.game.revival_count = 3;
  gs.game.sword_now_num = 12;
  gs.game.sword_level[12] = 35;
  save_through_the_panel();
  h.click("cloud_save_final_btn");
  run(0.3);
  // The game now differs from the backup, so a view that read the live state would show stage 5
  // and one gem.
  gs.game.stage_num = 5;
  gs.game.gem_total = 1;
  const auto loads = h.scenes().load_count();
  open_backup_view();
  EXPECT_TRUE(shown("cloud_show_pop"));
  EXPECT_TRUE(shown("cloud_show_data"));
  EXPECT_FALSE(shown("cloud_show_chk"));
  EXPECT_EQ(text_of("cloud_show_pop_title"), "View data");
  EXPECT_EQ(text_of("cloud_show_stage"), "STAGE 137 - 4");
  EXPECT_EQ(text_of("cloud_show_level"), "Lv.150");
  EXPECT_EQ(text_of("cloud_show_gold"), "1.23M");
  // 45678 is cut, not rounded, which would give 45.7K; the 2500 gems below are small enough to be
  // written out in full.
  EXPECT_EQ(text_of("cloud_show_iron"), "45.6K");
  EXPECT_EQ(text_of("cloud_show_gem"), "2500");
  EXPECT_EQ(text_of("cloud_show_key"), "7");
  EXPECT_EQ(text_of("cloud_show_revival"), "3");
  EXPECT_EQ(sprite_of("cloud_show_weapon_icon"), "weapon_31");  // weapon n is drawn as weapon_(7 + 2n)
  EXPECT_EQ(text_of("cloud_show_weapon"), "Lv.35");
  // The time of saving changes with every run, so only the length of the form is compared: 16
  // characters.
  EXPECT_EQ(text_of("cloud_show_time").size(), std::string("2026-12-27 01:23").size());
  // Nothing was loaded: the game plays on where it was, and the question still waits under the view.
  h.frames(3);
  EXPECT_EQ(h.scenes().load_count(), loads);
  EXPECT_EQ(gs.game.stage_num, 5);
  EXPECT_EQ(gs.game.gem_total, 1);
  ASSERT_TRUE(h.click("cloud_show_ok"));
  EXPECT_FALSE(shown("cloud_show_pop"));
  // The view closes alone, and the player can still answer the load question beneath it.
  EXPECT_TRUE(shown("cloud_load_pop"));
}

// A backup that a load would refuse shows no data but the request to check the file.
TEST_F(cloud_save, TheViewOfABackupThatWouldNotLoadAsksToCheckIt) {
  start();
  const std::string good = SaveData::capture(gs).ToBytes();
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"no backup", [this] { std::filesystem::remove(backup()); }},
      {"a changed value under the old checksum",
       [this, &good] {
         std::string spoilt = good;
         const std::size_t at = spoilt.find("stage_num=");
         // Puts a 9 in front of the stored digits, so a stage of 1 would read 91. The line is
         // still well formed, and the old checksum is what gives it away.
         spoilt.insert(at + std::string("stage_num=").size(), "9");
         write_backup(spoilt);
       }},
      {"a cut file", [this, &good] { write_backup(good.substr(0, good.size() / 2)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    open_backup_view();
    EXPECT_TRUE(shown("cloud_show_pop"));
    EXPECT_TRUE(shown("cloud_show_chk"));
    EXPECT_FALSE(shown("cloud_show_data"));
    EXPECT_EQ(text_of("cloud_pop_chk_text"), "Please check your\nbackup file!");
    // Closes from the top down: the view, the load question under it, then the options, so the
    // next case starts with nothing open.
    h.click("cloud_show_ok");
    h.click("cloud_load_no");
    home().option_pop_close();
    run(0.3);
  }
}

// The view's title is the caption of the button that opened it and its OK the options' own, in the language
// now shown.
TEST_F(cloud_save, TheViewSpeaksTheLanguageShown) {
  start();
  // The language is switched before the view opens, so its texts must come from the language now
  // in use.
  h.find_component<qm::text_script>()->text_korea_set();
  open_backup_view();
  EXPECT_EQ(text_of("cloud_show_pop_title"), "데이터 보기");
  EXPECT_EQ(text_of("cloud_show_ok_text"), "확인");
  EXPECT_EQ(text_of("cloud_pop_chk_text"), "백업 파일을\n확인해 주세요!");
}

TEST_F(cloud_save, LoadWithoutABackupSaysSo) {
  start();
  load_through_the_panel();
  EXPECT_NE(text_of("cloud_save_final_text").find("no saved data"), std::string::npos);
  // The black cover must be gone after a failed load, or it would hide the game that goes on.
  EXPECT_FALSE(shown("bg_all_black"));
}

}  // namespace
