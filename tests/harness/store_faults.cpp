#include "tests/harness/store_faults.hpp"

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace eng::testing {

namespace {

// Both shims forward everything to the default file system and refuse only their one kind of open.
struct shim {
  sqlite3_vfs vfs{};
  sqlite3_vfs* base = nullptr;
};

shim no_new_files_shim;
shim unreadable_shim;

int no_new_files_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  sqlite3_vfs* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
  struct stat st {};
  if (name != nullptr && (flags & SQLITE_OPEN_CREATE) != 0 && ::stat(name, &st) != 0) {
    file->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  return base->xOpen(base, name, file, flags, out_flags);
}

int unreadable_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  sqlite3_vfs* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
  if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
    file->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  return base->xOpen(base, name, file, flags, out_flags);
}

const char* registered(shim& s, const char* name,
                       int (*open)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*)) {
  if (s.base == nullptr) {
    sqlite3_initialize();
    s.base = sqlite3_vfs_find(nullptr);
    s.vfs = *s.base;
    s.vfs.zName = name;
    s.vfs.pAppData = s.base;
    s.vfs.xOpen = open;
    s.vfs.pNext = nullptr;
    sqlite3_vfs_register(&s.vfs, 0);
  }
  return name;
}

void hand_over(const std::filesystem::path& dir, uid_t uid, gid_t gid) {
  std::error_code ec;
  ::chown(dir.c_str(), uid, gid);
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    ::lchown(it->path().c_str(), uid, gid);
  }
}

}  // namespace

const char* vfs_no_new_files() { return registered(no_new_files_shim, "qm_test_no_new_files", no_new_files_open); }
const char* vfs_unreadable_store() { return registered(unreadable_shim, "qm_test_unreadable", unreadable_open); }

std::optional<std::string> run_unprivileged(const std::filesystem::path& dir,
                                            const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();

  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    ::close(fds[0]);
    constexpr uid_t nobody = 65534;
    constexpr gid_t nogroup = 65534;
    hand_over(dir, nobody, nogroup);
    std::string result;
    char verdict = 'r';  // ran
    if (::setgroups(0, nullptr) != 0 || ::setresgid(nogroup, nogroup, nogroup) != 0 ||
        ::setresuid(nobody, nobody, nobody) != 0 || ::geteuid() == 0) {
      verdict = 's';  // skipped
    } else {
      result = body();
    }
    [[maybe_unused]] ssize_t n = ::write(fds[1], &verdict, 1);
    n = ::write(fds[1], result.data(), result.size());
    ::close(fds[1]);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string got;
  char buf[512];
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the unprivileged run did not finish";
  if (got.empty()) return "the unprivileged run said nothing";
  if (got[0] == 's') return std::nullopt;
  return got.substr(1);
}

}  // namespace eng::testing
