/*
 * Tests eng::kv_store, which holds typed values in memory and writes them through to an SQLite
 * file, by reopening that file, reading it through a second store or copying it as a power cut
 * would leave it. The first tests cover values and types, then batches, including a child process
 * killed while writing, then syncs and checkpoints counted through a substitute file layer. The
 * rest cover damaged, foreign, unreadable and read-only files, read-only copies, default paths,
 * file modes and full disks. The fixture gives a test its own folder and cleared log and resets
 * the shared date clock afterwards.
 */
#include "engine/store/kv_store.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/datetime.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "tests/harness/store_faults.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
// string, so callers that rely on the content check its size as well.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so no tail of a longer earlier file remains behind the new bytes.
void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

unsigned mode_of(const fs::path& p) {
  struct stat st {};
  // The mask keeps the permission bits and drops the file type. When stat fails the result is
  // 0xffff, which no masked mode can equal, so a missing file fails the comparison.
  return ::stat(p.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0xffffu;
}

// Finds the files the store renamed aside, by the marker in their names. An empty result is how
// the tests show that a store was left in place.
std::vector<fs::path> corrupt_files(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
  return out;
}

class KvStore : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kv_store_test.XXXXXX").string();
    // mkdtemp writes the unique suffix over the X characters in place, so it needs the string's
    // own buffer, and dir_ is taken from it afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    eng::log::set_quiet(true);
    eng::log::clear();
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code doesn't throw, so a folder that can't be removed doesn't
    // turn into a test failure.
    fs::remove_all(dir_, ec);
    eng::log::set_quiet(false);
    // Some tests install a fixed clock; it is shared by the whole process and would otherwise
    // reach the tests after them.
    eng::reset_date_clock();
  }
  fs::path file() const { return dir_ / "save.db"; }
  fs::path dir_;
};

// ---- values ----

struct int_case {
  std::string key;
  std::int64_t value;
};
struct float_case {
  std::string key;
  float value;
};
struct string_case {
  std::string key;
  std::string value;
};

// KILL_COUNT is 2^53 + 1, the first whole number a double can't hold, so a detour through floating
// point would be seen. An empty key is as valid as any other.
const std::vector<int_case> ints = {
    {"STAGE_NUM", 1}, {"ZERO", 0}, {"NEG", -1}, {"I32_MIN", INT32_MIN}, {"I32_MAX", INT32_MAX},
    {"KILL_COUNT", 9'007'199'254'740'993LL}, {"I64_MIN", INT64_MIN}, {"", 42}, {"켈보의 모험", 7},
};
// Negative zero, the smallest denormal and both infinities are values that a conversion through
// text or a range check could lose.
const std::vector<float_case> floats = {
    {"F_TENTH", 0.1f}, {"F_NEG_ZERO", -0.0f}, {"F_MAX", FLT_MAX}, {"F_DENORMAL", 1e-45f},
    {"F_INF", std::numeric_limits<float>::infinity()}, {"F_NEG_INF", -std::numeric_limits<float>::infinity()},
    {"select_frame_pos_x", -417.25f},
};
// The quotes check that text is never pasted into SQL. The NUL value needs the s suffix, since a
// plain literal would end at the zero byte. The gold total has 29 digits, past what 64 bits hold,
// and so travels as a string.
const std::vector<string_case> strings = {
    {"LANGUAGE_STRING", "KOREA"},
    {"EMPTY", ""},
    {"TITLE_KO", "켈보의 모험"},
    {"TITLE_AR", "مغامرة كيلفو"},
    {"مفتاح", "قيمة"},
    {"QUOTES", "it's \"quoted\"'); DROP TABLE kv; --"},
    {"NUL", "a\0b"s},
    {"NEWLINES", "line 1\nline 2\r\n\t"},
    {"GOLD_TOTAL", "79228162514264337593543950335"},
    {"key with spaces and 'quote'", "x"},
};

void expect_all(const eng::kv_store& s) {
  // The fallbacks -99 and "?" appear in none of the tables, so a lost key can't pass for a stored
  // value.
  for (const auto& c : ints) EXPECT_EQ(s.get_int64(c.key, -99), c.value) << c.key;
  for (const auto& c : floats) {
    const float v = s.get_float(c.key, -99.0f);
    // -0.0f equals 0.0f in a comparison, so the sign bit is compared on its own.
    EXPECT_EQ(v, c.value) << c.key;
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.key;
  }
  for (const auto& c : strings) EXPECT_EQ(s.get_string(c.key, "?"), c.value) << c.key;
}

TEST_F(KvStore, EveryTypeRoundTripsThroughCloseAndReopen) {
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    for (const auto& c : ints) s.set_int64(c.key, c.value);
    for (const auto& c : floats) s.set_float(c.key, c.value);
    for (const auto& c : strings) s.set_string(c.key, c.value);
    // Kept out of the tables because NaN is unequal to itself and expect_all would fail on it; the
    // + 1 in the size check below accounts for it.
    s.set_float("F_NAN", std::nanf(""));
    expect_all(s);  // read-after-write, before anything is reopened
  }
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.size(), ints.size() + floats.size() + strings.size() + 1);
  expect_all(s);
  EXPECT_TRUE(std::isnan(s.get_float("F_NAN", 1.0f)));
  EXPECT_EQ(s.get_int("I32_MIN"), INT32_MIN);
  EXPECT_EQ(s.get_int("I32_MAX"), INT32_MAX);
  EXPECT_FALSE(eng::log::contains("kv_store"));
}

TEST_F(KvStore, MissingKeysGiveTheDefaults) {
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.get_int("NONE"), 0);
  EXPECT_EQ(s.get_int64("NONE"), 0);
  EXPECT_EQ(s.get_float("NONE"), 0.0f);
  EXPECT_EQ(s.get_string("NONE"), "");
  EXPECT_EQ(s.get_int("NONE", 5), 5);
  EXPECT_EQ(s.get_float("NONE", 2.5f), 2.5f);
  EXPECT_EQ(s.get_string("NONE", "fallback"), "fallback");
  EXPECT_FALSE(s.has_key("NONE"));
  EXPECT_FALSE(eng::log::contains("kv_store"));  // a missing key is normal, not worth a line
}

TEST_F(KvStore, GetOfAnotherTypeGivesTheDefaultAndLogs) {
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  s.set_float("SPEED", 2.5f);
  s.set_int("STAGE_NUM", 12);
  s.set_string("NAME", "12");
  // 2^40, or 1099511627776: it fits an int64 but not an int, so get_int returns the default and
  // says why.
  s.set_int64("BIG", 1LL << 40);

  EXPECT_EQ(s.get_int("SPEED", 7), 7);
  EXPECT_TRUE(eng::log::contains("\"SPEED\" holds a float, read as int"));
  EXPECT_EQ(s.get_string("STAGE_NUM", "d"), "d");
  EXPECT_TRUE(eng::log::contains("\"STAGE_NUM\" holds a int, read as string"));
  EXPECT_EQ(s.get_float("NAME", -1.0f), -1.0f);
  EXPECT_TRUE(eng::log::contains("\"NAME\" holds a string, read as float"));
  EXPECT_EQ(s.get_int("BIG", 3), 3);
  EXPECT_TRUE(eng::log::contains("\"BIG\" holds 1099511627776, outside int"));
  // One line for each of the four failed reads. The count comes before the correct reads below,
  // which must add none.
  EXPECT_EQ(eng::log::count("kv_store"), 4u);

  // The stored values are untouched by the failed reads.
  EXPECT_EQ(s.get_float("SPEED"), 2.5f);
  EXPECT_EQ(s.get_int("STAGE_NUM"), 12);
  EXPECT_EQ(s.get_string("NAME"), "12");
  EXPECT_EQ(s.get_int64("BIG"), 1LL << 40);
}

TEST_F(KvStore, ASetOfAnotherTypeReplacesTheValueAndItsType) {
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    s.set_int("K", 1);
    s.set_string("K", "text");
  }
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.get_string("K"), "text");
  // If the old int row had stayed beside the new string, this would read 1.
  EXPECT_EQ(s.get_int("K", -1), -1);
}

TEST_F(KvStore, DeleteKeyAndDeleteAllReachTheFile) {
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    s.set_int("A", 1);
    s.set_int("B", 2);
    s.set_string("C", "3");
    s.delete_key("B");
    // Deleting a missing key is no error and must not disturb the others; the size after reopening
    // is 2.
    s.delete_key("NOT_THERE");
    EXPECT_FALSE(s.has_key("B"));
  }
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    EXPECT_EQ(s.size(), 2u);
    EXPECT_TRUE(s.has_key("A"));
    EXPECT_FALSE(s.has_key("B"));
    // Erases the stored rows, not just the memory: after the last reopening AFTER is the one key
    // there.
    s.delete_all();
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.get_int("A"), 0);
    s.set_int("AFTER", 9);  // the store keeps working after an erase
  }
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(s.get_int("AFTER"), 9);
}

// ---- batches ----

TEST_F(KvStore, BatchIsInvisibleToOtherReadersUntilItsGuardEnds) {
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  s.set_int("GEN", 0);
  {
    // From here until the guard ends, sets go to memory and to one open transaction, so the writer
    // reads its own values while others still see the last commit.
    auto guard = s.batch();
    for (int i = 0; i < 200; ++i) s.set_int("KEY_" + std::to_string(i), i);
    s.set_int("GEN", 1);
    EXPECT_EQ(s.get_int("KEY_199"), 199);  // read-after-write inside the batch
    {
      auto inner = s.batch();  // nested: ends without committing
      s.set_string("INNER", "x");
    }
    // Opened while the batch is running. It must succeed and show GEN as 0, the state before the
    // batch, with none of the new keys.
    eng::kv_store other;  // a second reader sees only committed data
    ASSERT_TRUE(other.open(file()));
    EXPECT_EQ(other.get_int("GEN"), 0);
    EXPECT_FALSE(other.has_key("KEY_0"));
    EXPECT_FALSE(other.has_key("INNER"));
  }
  eng::kv_store other;
  ASSERT_TRUE(other.open(file()));
  EXPECT_EQ(other.get_int("GEN"), 1);
  EXPECT_EQ(other.get_int("KEY_199"), 199);
  // The nested batch's value arrived with the outer commit, not before it.
  EXPECT_EQ(other.get_string("INNER"), "x");
}

TEST_F(KvStore, BatchWithAFunctionAndEarlyCommit) {
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  s.batch([&] {
    s.set_int("A", 1);
    s.delete_key("A");
    s.set_float("B", 0.5f);
  });
  auto guard = s.batch();
  s.set_int("C", 3);
  // Commits while the guard is still alive: the reader below opens before the guard's scope ends
  // and already sees C. The guard's end then has nothing left to commit.
  guard.commit();
  eng::kv_store other;
  ASSERT_TRUE(other.open(file()));
  EXPECT_FALSE(other.has_key("A"));
  EXPECT_EQ(other.get_float("B"), 0.5f);
  EXPECT_EQ(other.get_int("C"), 3);
}

// The full-save promise: a process killed at a random moment, while it keeps writing 200-key
// batches, leaves one whole batch on disk, never keys of two different batches.
TEST_F(KvStore, KillDuringBatchLeavesOneWholeSave) {
  constexpr int keys = 200;
  // Writes one generation as a single batch. All 200 keys carry the generation number, spread over
  // the three types, so a mix of two batches can be told from a whole one whichever type was cut
  // off.
  auto write_generation = [](eng::kv_store& s, std::int64_t gen, int signal_fd) {
    auto guard = s.batch();
    for (int i = 0; i < keys; ++i) {
      const std::string key = "KEY_" + std::to_string(i);
      switch (i % 3) {
        case 0: s.set_int64(key, gen); break;
        case 1: s.set_float(key, static_cast<float>(gen)); break;
        default: s.set_string(key, "gen " + std::to_string(gen)); break;
      }
      // At key 100, halfway, one byte tells the parent that the batch is under way. The descriptor
      // is then closed and set to -1, so the byte is sent once.
      if (i == keys / 2 && signal_fd >= 0) {
        [[maybe_unused]] const auto n = ::write(signal_fd, "x", 1);  // now inside the batch
        ::close(signal_fd);
        signal_fd = -1;
      }
    }
  };
  // Takes the generation from KEY_0 and demands that the other keys agree with it. It returns an
  // assertion result, not a bool, so a failure names the key that differs.
  auto generation_on_disk = [&](std::int64_t& gen) {
    eng::kv_store s;
    if (!s.open(file())) return ::testing::AssertionFailure() << "store did not open";
    gen = s.get_int64("KEY_0", -1);
    for (int i = 0; i < keys; ++i) {
      const std::string key = "KEY_" + std::to_string(i);
      const bool same = i % 3 == 0   ? s.get_int64(key, -1) == gen
                        : i % 3 == 1 ? s.get_float(key, -1.0f) == static_cast<float>(gen)
                                     : s.get_string(key) == "gen " + std::to_string(gen);
      if (!same) return ::testing::AssertionFailure() << key << " is not from generation " << gen;
    }
    return ::testing::AssertionSuccess();
  };

  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    // Generation 0 puts a whole save on disk first, so a kill in the very first run still leaves
    // something complete to find.
    write_generation(s, 0, -1);
  }
  eng::rng delays(20261226);  // fixed seed: the same kill points every run
  std::int64_t last = 0;
  for (int run = 0; run < 50; ++run) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child runs no assertions and leaves through _exit, which skips the parent's gtest state
    // and exit handlers copied by fork.
    if (pid == 0) {
      ::close(fds[0]);
      eng::kv_store s;
      if (!s.open(file())) ::_exit(2);
      // The upper bound just stops a child that nobody kills; a run is expected to end by the
      // signal long before it.
      for (std::int64_t gen = last + 1; gen < last + 100000; ++gen) {
        write_generation(s, gen, fds[1]);
        // write_generation closed the descriptor but got it by value, so this copy is reset as
        // well. Otherwise the next batch would write to a closed descriptor.
        fds[1] = -1;
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    pollfd pfd{fds[0], POLLIN, 0};
    // Waits up to ten seconds for the byte, so the random delay that follows starts inside a batch
    // and not during the child's start-up.
    ASSERT_EQ(::poll(&pfd, 1, 10000), 1) << "the writer never reached its batch";
    char byte = 0;
    ASSERT_EQ(::read(fds[0], &byte, 1), 1);
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(delays.range_int(0, 2500)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Had the child ended by its own exit, the kill would have tested nothing, so that counts as a
    // failure.
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself";

    std::int64_t gen = -1;
    ASSERT_TRUE(generation_on_disk(gen)) << "run " << run;
    // The same generation again is fine, since the kill may come before the first commit. A lower
    // one would mean that a committed save was lost.
    EXPECT_GE(gen, last) << "run " << run;
    // The next child continues from what was found, so numbers never repeat with other contents.
    last = gen;
  }
  EXPECT_TRUE(corrupt_files(dir_).empty());
  EXPECT_FALSE(eng::log::contains("not a valid store"));
}

// A save cut short (the game closing the store while a full save is half written) must not reach the
// file: the batch rolls back and the store holds the last whole save.
TEST_F(KvStore, CloseRollsBackABatchThatIsStillOpen) {
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  s.set_int("GEN", 1);
  s.set_string("NAME", "first");
  {
    auto guard = s.batch();
    s.set_int("GEN", 2);
    s.set_int("HALF", 1);
    s.close();  // the other half of the save never comes
    // The rollback has to undo memory too: GEN goes back from 2 to 1 and HALF disappears, or the
    // game would read values that no file holds.
    EXPECT_EQ(s.get_int("GEN"), 1);  // memory holds what the file holds
    EXPECT_FALSE(s.has_key("HALF"));
  }  // the guard outlives the batch it began; its end does nothing more
  EXPECT_TRUE(eng::log::contains("rolled back"));
  eng::kv_store other;
  ASSERT_TRUE(other.open(file()));
  EXPECT_EQ(other.get_int("GEN"), 1);
  EXPECT_EQ(other.get_string("NAME"), "first");
  EXPECT_FALSE(other.has_key("HALF"));
}

// A checkpoint copies the journal's commits into the main file: a journal whose header is damaged later
// loses only what came after it.
TEST_F(KvStore, AfterACheckpointADamagedJournalLosesOnlyLaterCommits) {
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  s.batch([&] {
    for (int i = 0; i < 50; ++i) s.set_int("KEY_" + std::to_string(i), i);
  });
  // From here the 50 keys are in the main file; LATER, set next, is in the journal alone.
  EXPECT_TRUE(s.checkpoint());
  s.set_int("LATER", 1);
  // The files as a power cut would leave them, the journal's header then spoilt.
  const fs::path copy = dir_ / "copy";
  fs::create_directory(copy);
  // Copied while the store is still open, since a clean close would fold the journal into the main
  // file and leave nothing to damage.
  fs::copy_file(file(), copy / "save.db");
  std::string wal = read_bytes(file().string() + "-wal");
  ASSERT_GE(wal.size(), 32u);
  // SQLite's write-ahead log begins with a 32-byte header that includes a magic number and a
  // checksum. Overwritten like this, the journal is ignored at opening, and what the main file
  // holds is what comes back.
  for (std::size_t i = 0; i < 32; ++i) wal[i] = static_cast<char>(0x5a ^ i);
  write_bytes(copy / "save.db-wal", wal);
  eng::kv_store back;
  ASSERT_TRUE(back.open(copy / "save.db"));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(back.get_int("KEY_" + std::to_string(i), -1), i) << i;
  // A spoilt journal beside a sound main file doesn't make the store bad, so nothing is moved
  // aside.
  EXPECT_TRUE(corrupt_files(copy).empty());
}

// ---- durability and the frame ----

// A batch (a full save) ends synced: its commit syncs the journal once, so it outlives a power cut. A single
// set is written through without a sync, and no commit syncs the main file.
TEST_F(KvStore, ABatchCommitSyncsTheJournalOnceASingleSetNever) {
  eng::kv_store s;
  // The substitute file layer has to be chosen before open, because that is when the files are
  // opened through it.
  s.set_vfs(eng::testing::vfs_counting());
  ASSERT_TRUE(s.open(file()));
  s.set_int("FIRST", 1);  // the journal's header, written (and synced) once with its first commit
  // The counters are shared, so they restart here, after the one-time work of the first commit.
  eng::testing::reset_file_calls();
  s.set_int("ONE", 1);
  EXPECT_EQ(eng::testing::file_calls_here().journal_syncs, 0);
  s.batch([&] {
    for (int i = 0; i < 200; ++i) s.set_int("KEY_" + std::to_string(i), i);
  });
  // 200 sets and one sync: the cost of reaching the disk is paid per batch, not per key.
  EXPECT_EQ(eng::testing::file_calls_here().journal_syncs, 1);
  s.set_string("TWO", "2");
  s.batch([&] { s.set_int("KEY_7", 70); });
  // The single set of TWO added no sync and the one-key batch added one, which makes two.
  EXPECT_EQ(eng::testing::file_calls_here().journal_syncs, 2);
  EXPECT_EQ(eng::testing::file_calls_here().main_syncs, 0);
  // What a power cut leaves: the files as they are, opened afresh.
  s.close();
  eng::kv_store back;
  ASSERT_TRUE(back.open(file()));
  EXPECT_EQ(back.get_int("KEY_199", -1), 199);
  EXPECT_EQ(back.get_int("KEY_7", -1), 70);
}

// The checkpoint after a full save runs on another thread: the caller makes no sync of either file for it,
// and once it has run a journal damaged later loses only what came after it.
TEST_F(KvStore, ABackgroundCheckpointSyncsNothingOnTheCallersThread) {
  eng::kv_store s;
  s.set_vfs(eng::testing::vfs_counting());
  ASSERT_TRUE(s.open(file()));
  s.batch([&] {
    for (int i = 0; i < 50; ++i) s.set_int("KEY_" + std::to_string(i), i);
  });
  // Reset after the batch, whose own commit syncs on this thread and would otherwise be counted
  // against the checkpoint.
  eng::testing::reset_file_calls();
  s.checkpoint_in_background();
  // Waits for the other thread to finish; before that, its counters and the main file could still
  // be changing.
  ASSERT_TRUE(s.wait_for_background_checkpoint());
  EXPECT_EQ(eng::testing::file_calls_here().journal_syncs, 0);
  EXPECT_EQ(eng::testing::file_calls_here().main_syncs, 0);
  EXPECT_EQ(eng::testing::file_calls_here().writes, 0);
  // Shows that the sync did happen, on another thread. Without this, a checkpoint that did nothing
  // would pass the three checks above.
  EXPECT_GE(eng::testing::file_calls_elsewhere().main_syncs, 1) << "the main file, synced by the checkpoint";
  // The files as a power cut would leave them, the journal's header then spoilt.
  s.set_int("LATER", 1);
  const fs::path copy = dir_ / "copy";
  fs::create_directory(copy);
  fs::copy_file(file(), copy / "save.db");
  std::string wal = read_bytes(file().string() + "-wal");
  ASSERT_GE(wal.size(), 32u);
  for (std::size_t i = 0; i < 32; ++i) wal[i] = static_cast<char>(0x5a ^ i);
  write_bytes(copy / "save.db-wal", wal);
  eng::kv_store back;
  ASSERT_TRUE(back.open(copy / "save.db"));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(back.get_int("KEY_" + std::to_string(i), -1), i) << i;
  // Asked again and again, and closed at once: the store closes cleanly and keeps every value.
  for (int i = 0; i < 20; ++i) {
    // A fresh value before each request gives the checkpoint something to move. Requests may
    // overlap, and close must wait for or end the work still going on without losing a value.
    s.set_int("ROUND", i);
    s.checkpoint_in_background();
  }
  s.close();
  eng::kv_store again;
  ASSERT_TRUE(again.open(file()));
  EXPECT_EQ(again.get_int("ROUND", -1), 19);
  EXPECT_EQ(again.get_int("LATER", -1), 1);
}

// A set of the value the file holds writes nothing (a full save sets every key, most to what they were);
// after a write that failed, memory may hold what the file does not, and the same set is written after all.
TEST_F(KvStore, ASetOfTheHeldValueWritesNothingUnlessAWriteFailed) {
  eng::kv_store s;
  s.set_vfs(eng::testing::vfs_counting());
  ASSERT_TRUE(s.open(file()));
  s.set_int("I", 5);
  // Negative zero is stored on purpose: the comparison with the held value has to go by bits, so
  // that the same bits are skipped and 0.0f further down is still written.
  s.set_float("F", -0.0f);
  s.set_string("S", "text");
  eng::testing::reset_file_calls();
  s.set_int("I", 5);
  s.set_float("F", -0.0f);
  s.set_string("S", "text");
  s.batch([&] {
    s.set_int("I", 5);
    s.set_string("S", "text");
  });
  // Covers the batch too: one in which nothing changed must not write to the file at all.
  EXPECT_EQ(eng::testing::file_calls_here().writes, 0);
  s.set_float("F", 0.0f);  // another value, bit for bit
  s.set_int64("I", 5LL << 32);
  EXPECT_GT(eng::testing::file_calls_here().writes, 0);
  s.close();
  eng::kv_store back;
  ASSERT_TRUE(back.open(file()));
  EXPECT_FALSE(std::signbit(back.get_float("F", -1.0f)));
  EXPECT_EQ(back.get_int64("I"), 5LL << 32);
}

TEST_F(KvStore, AfterAFailedWriteTheHeldValueIsWrittenAgain) {
  eng::kv_store s;
  s.set_vfs(eng::testing::vfs_disk_that_fills());
  ASSERT_TRUE(s.open(file()));
  s.set_int("GOLD", 1);
  // From here writes fail, so GOLD becomes 2 in memory while the file keeps 1.
  eng::testing::set_disk_full(true);
  s.set_int("GOLD", 2);
  EXPECT_NE(s.write_problem(), "");
  eng::testing::set_disk_full(false);
  s.set_int("OTHER", 1);  // writes reach the file again
  // Skipping this as unchanged would leave 1 in the file for good. After a failed write, the value
  // in memory is no proof of what the file holds.
  s.set_int("GOLD", 2);   // held in memory, not yet in the file
  s.close();
  eng::kv_store back;
  ASSERT_TRUE(back.open(file()));
  EXPECT_EQ(back.get_int("GOLD"), 2);
}

// ---- bad files ----

struct bad_file {
  // The name goes into failure messages; make writes the bad file at the path it is given.
  const char* name;
  std::function<void(const fs::path&)> make;
};

void make_garbage(const fs::path& p) {
  std::string bytes;
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  eng::rng r(99);
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>(r.range_int(0, 256)));
  write_bytes(p, bytes);
}

// A sound SQLite file without the store's table: opening it works, so the store has to notice from
// the contents that the file isn't its own.
void make_foreign_sqlite(const fs::path& p) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

void make_damaged_store(const fs::path& p) {
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(p));
    s.batch([&] {
      // 400 values of 100 bytes make at least 40,000 bytes, so the file is well over the four
      // blocks of 4096 that the check below asks for.
      for (int i = 0; i < 400; ++i) s.set_string("KEY_" + std::to_string(i), std::string(100, 'v'));
    });
  }
  std::string bytes = read_bytes(p);
  ASSERT_GT(bytes.size(), 4u * 4096u);
  // Spoils bytes 8192 to 12287, the third block. The SQLite header in the first block stays whole,
  // so a look at the start of the file alone wouldn't find the damage.
  for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xa5 ^ (i * 31));
  write_bytes(p, bytes);
}

TEST_F(KvStore, BadFileIsMovedAsideAndAFreshStoreStarts) {
  const std::vector<bad_file> cases = {
      {"garbage bytes", make_garbage},
      {"another program's SQLite file", make_foreign_sqlite},
      {"damaged page", make_damaged_store},
  };
  // 2026-12-26 15:03:05 at +02:00 is 13:03:05 UTC.
  eng::set_date_clock(std::make_shared<eng::manual_date_clock>(
      eng::date_time::parse("2026-12-26T15:03:05+02:00").value()));
  // The name carries the clock's time in UTC, not in the offset it was given in: 15:03:05 at
  // +02:00 becomes T130305Z.
  const fs::path aside = dir_ / "save.db.corrupt-20261226T130305Z";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::log::clear();
    c.make(file());
    // Taken before opening, to compare with the file that was moved aside.
    const std::string bad = read_bytes(file());
    {
      eng::kv_store s;
      // Opening counts as a success: the new store is empty but persistent, and moved_aside is how
      // the game learns that something was lost.
      EXPECT_TRUE(s.open(file()));
      EXPECT_TRUE(s.persistent());
      EXPECT_EQ(s.size(), 0u);
      EXPECT_EQ(s.moved_aside(), aside) << "the game is told where the bad file went";
      s.set_string("AFTER", "fresh");
    }
    EXPECT_EQ(read_bytes(aside), bad);  // kept byte for byte for a later look
    EXPECT_TRUE(eng::log::contains("is not a valid store"));
    EXPECT_TRUE(eng::log::contains(aside.string()));
    eng::kv_store s;
    EXPECT_TRUE(s.open(file()));
    EXPECT_EQ(s.get_string("AFTER"), "fresh");
    EXPECT_TRUE(s.moved_aside().empty()) << "a sound file is moved nowhere";
    // Exactly one: opening the fresh store again moved nothing more.
    EXPECT_TRUE(corrupt_files(dir_).size() == 1);
    s.close();
    // The next case uses the same clock and so the same name; a leftover would push its file to a
    // numbered one.
    fs::remove(aside);
    fs::remove(file());
  }
}

TEST_F(KvStore, SecondBadFileInTheSameSecondGetsItsOwnName) {
  eng::set_date_clock(std::make_shared<eng::manual_date_clock>(
      eng::date_time::parse("2026-12-26T14:03:05+00:00").value()));
  // The clock stands still, so both files ask for the same name. The second gets "-2" instead of
  // overwriting the first, which may be the player's real save.
  for (int i = 0; i < 2; ++i) {
    make_garbage(file());
    eng::kv_store s;
    EXPECT_TRUE(s.open(file()));
  }
  EXPECT_TRUE(fs::exists(dir_ / "save.db.corrupt-20261226T140305Z"));
  EXPECT_TRUE(fs::exists(dir_ / "save.db.corrupt-20261226T140305Z-2"));
}

TEST_F(KvStore, StoredValueThatDoesNotMatchItsTypeIsSkipped) {
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    s.set_int("BROKEN", 1);
    s.set_int("GOOD", 2);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  // Changes the value behind the store's back, so a row recorded as an int now holds text. Just
  // this row is skipped; GOOD still loads, and the file isn't treated as bad.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE kv SET value = 'text' WHERE key = 'BROKEN'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_FALSE(s.has_key("BROKEN"));
  EXPECT_EQ(s.get_int("GOOD"), 2);
  EXPECT_TRUE(eng::log::contains("skipped 1 stored values"));
}

// ---- where the file lives ----

TEST_F(KvStore, UnwritablePlaceFallsBackToMemoryAndSaysSoOnce) {
  write_bytes(dir_ / "plain_file", "x");
  // A folder can't be made below an ordinary file, and this holds for root too, so the test
  // doesn't depend on who runs it.
  const fs::path impossible = dir_ / "plain_file" / "quillmoor" / "save.db";  // a file where a folder should be
  eng::kv_store s;
  EXPECT_FALSE(s.open(impossible));
  EXPECT_FALSE(s.persistent());
  s.set_int("STAGE_NUM", 3);
  s.batch([&] { s.set_string("NAME", "켈보"); });
  s.delete_key("NONE");
  EXPECT_EQ(s.get_int("STAGE_NUM"), 3);
  EXPECT_EQ(s.get_string("NAME"), "켈보");
  // Opening, two writes and a delete together leave one line: the failure is told at opening and
  // not repeated with each set.
  EXPECT_EQ(eng::log::count("kv_store"), 1u);
  EXPECT_TRUE(eng::log::contains("keeping values in memory only"));

  eng::kv_store nowhere;
  // An empty path is refused like an impossible one, and the store still works from memory.
  EXPECT_FALSE(nowhere.open(fs::path()));
  nowhere.set_int("A", 1);
  EXPECT_EQ(nowhere.get_int("A"), 1);
}

// ---- files the game may read but not write, or not even read ----

// Real file permissions, for a user they bind (root is made "nobody" for the purpose).
TEST_F(KvStore, AnUnreadableFileIsLeftAloneAndTheGameRunsFromMemory) {
  const fs::path p = file();
  // The lambda gathers its complaints in a string instead of using EXPECT; an empty string means
  // that all went well. If no ordinary user can be had, the result is empty as an optional and the
  // test is skipped.
  const auto verdict = eng::testing::run_unprivileged(dir_, [&]() -> std::string {
    {
      eng::kv_store s;
      if (!s.open(p)) return "the store did not open";
      s.set_int("STAGE_NUM", 123);
    }
    // Read before the permissions are taken away, as afterwards this user couldn't read it either.
    const std::string bytes = read_bytes(p);
    ::chmod(p.c_str(), 0);
    eng::log::clear();
    std::string out;
    {
      eng::kv_store s;
      if (s.open(p)) out += "opened as if writable; ";
      if (s.persistent()) out += "persistent; ";
      if (s.size() != 0) out += "values loaded from an unreadable file; ";
      // The reason must speak of reading: a file that can't be read may hold a good save, so
      // calling it damaged would be wrong.
      if (s.problem().find("cannot be read") == std::string::npos) out += "problem: \"" + s.problem() + "\"; ";
      s.set_int("STAGE_NUM", 7);
      if (s.get_int("STAGE_NUM") != 7) out += "memory does not keep a set; ";
      if (eng::log::count("nothing will be saved") != 1) out += "the log does not say so once; ";
    }
    if (!corrupt_files(dir_).empty()) out += "moved aside; ";
    ::chmod(p.c_str(), 0600);
    // Compared after the mode is restored. The set of 7 above must not have reached the file.
    if (read_bytes(p) != bytes) out += "the file changed; ";
    return out;
  });
  if (!verdict) GTEST_SKIP() << "running as root without a way to become an ordinary user";
  EXPECT_EQ(*verdict, "");
}

TEST_F(KvStore, InAReadOnlyFolderTheSaveLoadsReadOnly) {
  const fs::path p = file();
  // Here the file itself can be read, but the folder is closed to new files, so SQLite can't
  // create its journal beside it.
  const auto verdict = eng::testing::run_unprivileged(dir_, [&]() -> std::string {
    {
      eng::kv_store s;
      if (!s.open(p)) return "the store did not open";
      s.set_int("STAGE_NUM", 123);
      s.set_string("LANGUAGE_STRING", "KOREA");
    }
    const std::string bytes = read_bytes(p);
    ::chmod(dir_.c_str(), 0555);
    eng::log::clear();
    std::string out;
    {
      eng::kv_store s;
      if (s.open(p)) out += "opened as if writable; ";
      if (s.persistent()) out += "persistent; ";
      if (s.get_int("STAGE_NUM") != 123) out += "STAGE_NUM is " + std::to_string(s.get_int("STAGE_NUM")) + "; ";
      if (s.get_string("LANGUAGE_STRING") != "KOREA") out += "LANGUAGE_STRING is lost; ";
      if (s.problem().find("read-only") == std::string::npos) out += "problem: \"" + s.problem() + "\"; ";
      // The loaded value can be changed in memory, so the game plays on; the byte comparison at
      // the end shows that the file keeps 123.
      s.set_int("STAGE_NUM", 5);
      if (s.get_int("STAGE_NUM") != 5) out += "memory does not keep a set; ";
      if (eng::log::count("nothing will be saved") != 1) out += "the log does not say so once; ";
    }
    ::chmod(dir_.c_str(), 0700);
    if (read_bytes(p) != bytes) out += "the file changed; ";
    if (!corrupt_files(dir_).empty()) out += "moved aside; ";
    return out;
  });
  if (!verdict) GTEST_SKIP() << "running as root without a way to become an ordinary user";
  EXPECT_EQ(*verdict, "");
}

// The same two through file systems that refuse as those would, whoever runs the tests.
TEST_F(KvStore, AFileSQLiteCannotOpenIsNeitherMovedNorReplaced) {
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    s.set_int("STAGE_NUM", 123);
  }
  const std::string bytes = read_bytes(file());
  eng::log::clear();
  {
    eng::kv_store s;
    // This file layer refuses to open the store's file. SQLite then reports an error that says
    // nothing about the contents, so it must not be taken for damage.
    s.set_vfs(eng::testing::vfs_unreadable_store());
    EXPECT_FALSE(s.open(file()));
    EXPECT_FALSE(s.persistent());
    EXPECT_EQ(s.size(), 0u);
    EXPECT_NE(s.problem().find("cannot be opened"), std::string::npos) << s.problem();
    s.set_int("STAGE_NUM", 7);
    EXPECT_EQ(s.get_int("STAGE_NUM"), 7);
    EXPECT_EQ(eng::log::count("nothing will be saved"), 1u);
  }
  EXPECT_TRUE(corrupt_files(dir_).empty());
  EXPECT_FALSE(eng::log::contains("not a valid store"));
  EXPECT_TRUE(read_bytes(file()) == bytes) << "the file changed";
  // Opened through the normal file layer again, the save is intact, which shows that the earlier
  // failure replaced nothing.
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.get_int("STAGE_NUM"), 123);
}

TEST_F(KvStore, WhereNoJournalCanBeMadeTheSaveLoadsReadOnly) {
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    s.batch([&] {
      s.set_int("STAGE_NUM", 123);
      s.set_string("NAME", "켈보");
      s.set_float("SPEED", 2.5f);
    });
  }
  ASSERT_FALSE(fs::exists(file().string() + "-wal"));  // a clean close leaves the main file alone
  const std::string bytes = read_bytes(file());
  eng::log::clear();
  {
    eng::kv_store s;
    // Existing files open, new ones can't be made. The store has to fall back to reading without a
    // journal, and all three types must still load.
    s.set_vfs(eng::testing::vfs_no_new_files());
    EXPECT_FALSE(s.open(file()));
    EXPECT_FALSE(s.persistent());
    EXPECT_EQ(s.get_int("STAGE_NUM"), 123);
    EXPECT_EQ(s.get_string("NAME"), "켈보");
    EXPECT_EQ(s.get_float("SPEED"), 2.5f);
    EXPECT_NE(s.problem().find("can only be read"), std::string::npos) << s.problem();
    s.set_int("STAGE_NUM", 5);  // the game plays on from memory
    EXPECT_EQ(s.get_int("STAGE_NUM"), 5);
    EXPECT_EQ(eng::log::count("nothing will be saved"), 1u);
  }
  EXPECT_TRUE(corrupt_files(dir_).empty());
  EXPECT_TRUE(read_bytes(file()) == bytes) << "the file changed";
}

TEST_F(KvStore, InMemoryStoreTouchesNoFile) {
  eng::kv_store s;
  // Asks for memory outright, so unlike a failed open there is no path involved; the batch works
  // without a file behind it.
  s.open_in_memory();
  s.set_string("A", "a");
  s.batch([&] { s.set_int("B", 2); });
  EXPECT_EQ(s.get_string("A"), "a");
  EXPECT_EQ(s.get_int("B"), 2);
  EXPECT_FALSE(s.persistent());
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A copy reads every value, those still in the journal of a game that runs too, and whatever is set
// afterwards reaches neither the file nor its journal.
TEST_F(KvStore, ACopyReadsTheSaveAndNeverWritesIt) {
  eng::kv_store game;
  ASSERT_TRUE(game.open(file()));
  for (const auto& c : ints) game.set_int64(c.key, c.value);
  for (const auto& c : floats) game.set_float(c.key, c.value);
  for (const auto& c : strings) game.set_string(c.key, c.value);
  ASSERT_TRUE(game.checkpoint());
  // Set after the checkpoint, so this value sits in the journal alone. A copy that read just the
  // main file would miss it.
  game.set_int("IN_THE_JOURNAL", 5);
  // Pairs every path in the folder with its bytes. Sorted, because a directory is listed in no
  // fixed order and two listings are compared as a whole.
  auto listing = [&] {
    std::vector<std::pair<fs::path, std::string>> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.emplace_back(e.path(), read_bytes(e.path()));
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto before = listing();
  ASSERT_EQ(before.size(), 3u) << "the save, its journal and the journal's index";

  eng::kv_store copy;
  EXPECT_TRUE(copy.open_copy(file()));
  expect_all(copy);
  EXPECT_EQ(copy.get_int("IN_THE_JOURNAL"), 5);
  EXPECT_FALSE(copy.persistent());
  // One change of each kind, a set, a batch, a delete and a full erase, so that any path that
  // still wrote to the file would alter the listing.
  copy.set_int("STAGE_NUM", 77);
  copy.batch([&] { copy.set_string("LANGUAGE_STRING", "EGYPT"); });
  copy.delete_key("ZERO");
  copy.delete_all();
  EXPECT_EQ(copy.size(), 0u);
  copy.close();
  // Taken while the game's store is still open, so the journal and its index are compared too and
  // not cleaned up by its close.
  EXPECT_TRUE(listing() == before) << "the files beside it are as they were";
  game.close();
  eng::kv_store again;
  ASSERT_TRUE(again.open(file()));
  expect_all(again);
  EXPECT_EQ(again.get_int("IN_THE_JOURNAL"), 5);
}

TEST_F(KvStore, ACopyOfAMissingOrDamagedSaveIsEmptyAndCreatesOrMovesNothing) {
  eng::kv_store copy;
  // A plain open would create the file here. A copy reports failure instead, stays empty and still
  // accepts values in memory.
  EXPECT_FALSE(copy.open_copy(file()));
  EXPECT_EQ(copy.size(), 0u);
  copy.set_int("A", 1);
  EXPECT_EQ(copy.get_int("A"), 1);
  EXPECT_TRUE(fs::is_empty(dir_)) << "no save created";
  EXPECT_TRUE(eng::log::contains("no save at"));

  write_bytes(file(), "this is not a store of ours, nor SQLite at all");
  eng::kv_store damaged;
  EXPECT_FALSE(damaged.open_copy(file()));
  EXPECT_EQ(damaged.size(), 0u);
  // The same bytes that make open move a file aside leave it in place here, since the running game
  // may own it.
  EXPECT_EQ(read_bytes(file()), "this is not a store of ours, nor SQLite at all");
  EXPECT_TRUE(corrupt_files(dir_).empty()) << "a copy moves nothing aside";
  EXPECT_TRUE(eng::log::contains("cannot read the save"));
}

// Restores an environment variable when the test ends, even after a failed ASSERT returns early.
// The old value is copied, as setenv may overwrite what getenv pointed to, and a variable that was
// unset is unset again. The name is kept as a pointer, so it has to outlive the object; the tests
// pass literals.
class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  void set(const std::string& v) { ::setenv(name_, v.c_str(), 1); }
  void unset() { ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(KvStore, DefaultPathFollowsXdgDataHomeThenHome) {
  ScopedEnv xdg("XDG_DATA_HOME");
  ScopedEnv home("HOME");
  // HOME is pointed into the test's folder, so the expected fallback paths don't depend on the
  // user who runs the tests.
  home.set((dir_ / "home").string());

  xdg.set((dir_ / "xdg").string());
  EXPECT_EQ(eng::default_store_path("quillmoor"), dir_ / "xdg" / "quillmoor" / "save.db");
  xdg.set("relative/data");  // not absolute: ignored, as the XDG rules say
  EXPECT_EQ(eng::default_store_path("quillmoor"), dir_ / "home" / ".local" / "share" / "quillmoor" / "save.db");
  // Set but empty counts as not set: the path falls back to HOME instead of starting at the root
  // folder.
  xdg.set("");
  EXPECT_EQ(eng::default_store_path("other_game"), dir_ / "home" / ".local" / "share" / "other_game" / "save.db");
  xdg.unset();
  EXPECT_EQ(eng::default_store_path("quillmoor"), dir_ / "home" / ".local" / "share" / "quillmoor" / "save.db");
}

TEST_F(KvStore, NewFolderIsPrivateAndNewFileOwnerOnly) {
  ScopedEnv xdg("XDG_DATA_HOME");
  xdg.set((dir_ / "data").string());
  const mode_t old_mask = ::umask(0);  // the modes must not depend on the umask
  const fs::path p = eng::default_store_path("quillmoor");
  {
    eng::kv_store s;
    EXPECT_TRUE(s.open(p));
    s.set_int("A", 1);
    // Checked while the store is open, because a clean close removes the journal. It holds the
    // same values as the save and needs the same mode.
    EXPECT_EQ(mode_of(p.string() + "-wal"), 0600u);
  }
  ::umask(old_mask);
  // Both folders were missing and both were made by the store, so each level gets 0700, not just
  // the last one.
  EXPECT_EQ(mode_of(dir_ / "data"), 0700u);
  EXPECT_EQ(mode_of(dir_ / "data" / "quillmoor"), 0700u);
  EXPECT_EQ(mode_of(p), 0600u);
  eng::kv_store s;
  EXPECT_TRUE(s.open(p));
  EXPECT_EQ(s.get_int("A"), 1);
}

TEST_F(KvStore, AnEmptyFileFoundThereBecomesOwnerOnlyLikeANewOne) {
  const mode_t old_mask = ::umask(0);
  {
    // Makes a file of zero bytes that others may read. O_EXCL fails if the file exists, so the
    // mode is sure to come from this call.
    const int fd = ::open(file().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  ASSERT_EQ(mode_of(file()), 0644u);
  {
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    s.set_int("A", 1);
    EXPECT_EQ(mode_of(file().string() + "-wal"), 0600u);
  }
  ::umask(old_mask);
  // An empty file holds no save, so the store treats it as its own new file and tightens 0644 to
  // 0600.
  EXPECT_EQ(mode_of(file()), 0600u);
  // A save with a game in it keeps the mode its player gave it.
  ::chmod(file().c_str(), 0640);
  eng::kv_store s;
  ASSERT_TRUE(s.open(file()));
  EXPECT_EQ(s.get_int("A"), 1);
  // The contrast to the empty file: once there is data, the store leaves the mode as it finds it.
  EXPECT_EQ(mode_of(file()), 0640u);
}

// A disk that fills while the game plays: the values stay in memory, the store says in plain words that the
// disk is full (whatever code SQLite gave), and once there is room again the next write reaches the file.
TEST_F(KvStore, AFullDiskIsSaidPlainlyAndTheNextWriteAfterItReachesTheFile) {
  // The same fault is reported in two ways, as a full database and as an I/O error, and the store
  // must describe both with the same words.
  for (bool as_io_error : {false, true}) {
    SCOPED_TRACE(as_io_error ? "as an I/O error" : "as a full database");
    eng::log::clear();
    {
      eng::kv_store s;
      s.set_vfs(eng::testing::vfs_disk_that_fills());
      ASSERT_TRUE(s.open(file()));
      s.set_int("STAGE_NUM", 10);
      EXPECT_EQ(s.write_problem(), "");
      eng::testing::set_disk_full(true, as_io_error);
      s.set_int("STAGE_NUM", 11);
      // The batch fails as well. Its values stay in memory all the same, unlike those of a batch
      // cut off by close, which are rolled back.
      s.batch([&] {
        s.set_string("GOLD_TOTAL", "500");
        s.set_int("GEM_TOTAL", 3);
      });
      EXPECT_EQ(s.write_problem(), "the disk is full");
      EXPECT_EQ(s.get_int("STAGE_NUM"), 11);  // play goes on from memory
      EXPECT_EQ(s.get_string("GOLD_TOTAL"), "500");
      EXPECT_TRUE(eng::log::contains("the disk is full"));
      // SQLite's own messages must not reach the log: one hides the cause and the other leaves it
      // open.
      EXPECT_FALSE(eng::log::contains("disk I/O error"));
      EXPECT_FALSE(eng::log::contains("database or disk is full"));
      eng::testing::set_disk_full(false);
      // The first write with room again. It goes through without reopening the store, clears
      // write_problem and logs that saving works once more.
      s.batch([&] {
        s.set_int("STAGE_NUM", 12);
        s.set_string("GOLD_TOTAL", "600");
      });
      EXPECT_EQ(s.write_problem(), "");
      EXPECT_TRUE(eng::log::contains("again"));
    }
    eng::kv_store s;
    ASSERT_TRUE(s.open(file()));
    EXPECT_EQ(s.get_int("STAGE_NUM"), 12);
    EXPECT_EQ(s.get_string("GOLD_TOTAL"), "600");
    s.close();
    // The second round needs to start without a save, since it begins with its own first write.
    fs::remove(file());
  }
}

// A new save on a full disk: nothing can be written, and the reason is the full disk.
TEST_F(KvStore, ANewSaveOnAFullDiskSaysTheDiskIsFull) {
  for (bool as_io_error : {false, true}) {
    eng::kv_store s;
    s.set_vfs(eng::testing::vfs_disk_that_fills());
    eng::testing::set_disk_full(true, as_io_error);
    EXPECT_FALSE(s.open(file()));
    // The switch belongs to the shared test layer, not to this store, so it is turned off before
    // the checks.
    eng::testing::set_disk_full(false);
    EXPECT_EQ(s.problem(), "the disk is full") << as_io_error;
    s.set_int("A", 1);
    EXPECT_EQ(s.get_int("A"), 1);
    s.close();
    std::error_code ec;
    // The failed attempt may have left any of the three files behind; the error code overload
    // ignores those that aren't there.
    for (const char* tail : {"", "-wal", "-shm"}) fs::remove(file().string() + tail, ec);
  }
}

}  // namespace
