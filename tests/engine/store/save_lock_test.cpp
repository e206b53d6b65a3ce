// One game per save: the lock beside the save is held by one process at a time, and a process that dies
// with it lets it go.
#include "engine/store/save_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using eng::save_lock;

// The mask keeps the permission bits and drops the file type. A failed stat gives 0xffff, which no
// masked mode can equal, so a missing file fails the comparison.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0xffffu;
}

class SaveLock : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so it needs this writable string and not a temporary's
    // c_str().
    std::string tmpl = (fs::temp_directory_path() / "save_lock_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path save() const { return dir_ / "data" / "quillmoor" / "save.db"; }
  fs::path dir_;
};

TEST_F(SaveLock, OneHolderAtATime) {
  std::string why;
  save_lock first;
  // With the umask at zero, the 0600 and 0700 checked below must come from the modes the lock asks
  // for, not from the caller's mask.
  const mode_t old_mask = ::umask(0);
  ASSERT_EQ(first.acquire(save(), why), save_lock::result::held) << why;
  ::umask(old_mask);
  EXPECT_TRUE(first.holds());
  EXPECT_EQ(mode_of(save_lock::lock_path(save())), 0600u);
  EXPECT_EQ(mode_of(dir_ / "data"), 0700u);
  EXPECT_FALSE(fs::exists(save())) << "the lock makes no save";

  save_lock second;
  // Both objects live in one process, so the refusal must hold between two holders there as well
  // as between processes.
  EXPECT_EQ(second.acquire(save(), why), save_lock::result::taken);
  EXPECT_FALSE(second.holds());
  // Another save beside it is another lock.
  save_lock other;
  EXPECT_EQ(other.acquire(dir_ / "data" / "other.db", why), save_lock::result::held) << why;

  first.release();
  EXPECT_EQ(second.acquire(save(), why), save_lock::result::held) << why;
}

TEST_F(SaveLock, AGameThatDiesLetsGoOfItsSave) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(ready[0]);
    save_lock held;
    std::string why;
    const char ok = held.acquire(save(), why) == save_lock::result::held ? 'y' : 'n';
    // The byte is sent after acquire returns, so the parent's blocking read keeps it from trying
    // the lock too early.
    [[maybe_unused]] ssize_t n = ::write(ready[1], &ok, 1);
    for (;;) ::pause();  // killed below, the lock still held
  }
  ::close(ready[1]);
  char got = 0;
  ASSERT_EQ(::read(ready[0], &got, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(got, 'y');
  std::string why;
  save_lock mine;
  EXPECT_EQ(mine.acquire(save(), why), save_lock::result::taken);
  ::kill(pid, SIGKILL);
  // kill only sends the signal. Reaping the child first makes sure it has exited before the retry.
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(mine.acquire(save(), why), save_lock::result::held) << why;
  EXPECT_TRUE(fs::exists(save_lock::lock_path(save()))) << "the file stays; only the lock went";
}

}  // namespace
