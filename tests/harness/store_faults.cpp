/*
 * Builds SQLite file systems that fail or count on demand, and runs test code as an unprivileged
 * user. Each file system is a copy of the default VFS with its open function replaced, registered
 * on the first request for its name. Two of them refuse certain opens outright; the other two wrap
 * the opened file, so that later reads, writes and syncs pass through the w_ functions, which
 * consult the global disk state and the call counters. The user switch is separate: it forks,
 * drops root in the child and brings the answer back through a pipe.
 */
#include "tests/harness/store_faults.hpp"

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/store/kv_store.hpp"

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
  // SQLite passes the create flag for files that already exist too, so only a name that stat()
  // cannot find is refused. A null name, meaning a temporary file, goes through.
  if (name != nullptr && (flags & SQLITE_OPEN_CREATE) != 0 && ::stat(name, &st) != 0) {
    file->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  // The default VFS gets its own pointer, not the shim's, whose pAppData no longer holds what the
  // default put there.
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

// ---- a disk that fills: every file's methods forward to the real file, but writes fail while it is full.
struct full_state {
  bool full = false;
  bool as_io_error = false;
};
full_state disk;

// SQLite allocates one block of szOsFile bytes per file; this header takes its start and the
// default VFS's own file object follows it directly.
struct wrapped_file {
  sqlite3_file base;  // first: SQLite sees this
  sqlite3_file* real;
  int flags;  // as opened: SQLITE_OPEN_MAIN_DB, SQLITE_OPEN_WAL...
};

// The counts of file calls: this thread's, and every thread's.
thread_local file_calls here;
std::atomic<int> all_main_syncs{0};
std::atomic<int> all_journal_syncs{0};
std::atomic<int> all_writes{0};
sqlite3_file* real_of(sqlite3_file* f) { return reinterpret_cast<wrapped_file*>(f)->real; }

int refuse_write() {
  errno = ENOSPC;
  return disk.as_io_error ? SQLITE_IOERR_WRITE : SQLITE_FULL;
}

int w_close(sqlite3_file* f) {
  sqlite3_file* r = real_of(f);
  return r->pMethods != nullptr ? r->pMethods->xClose(r) : SQLITE_OK;
}
int w_read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
  return real_of(f)->pMethods->xRead(real_of(f), b, n, o);
}
int w_write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // Counted before the check, so a refused write counts as well.
  ++here.writes;
  ++all_writes;
  if (disk.full) return refuse_write();
  return real_of(f)->pMethods->xWrite(real_of(f), b, n, o);
}
int w_truncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  // Growing a file needs room and is refused; shrinking it, or a size that cannot be read, goes on
  // to the real file.
  if (disk.full && real_of(f)->pMethods->xFileSize(real_of(f), &now) == SQLITE_OK && size > now) return refuse_write();
  return real_of(f)->pMethods->xTruncate(real_of(f), size);
}
int w_sync(sqlite3_file* f, int flags) {
  // The kind of file comes from the flags it was opened with. A rollback journal carries neither
  // of these flags, so its syncs are passed on uncounted.
  const int opened = reinterpret_cast<wrapped_file*>(f)->flags;
  if ((opened & SQLITE_OPEN_MAIN_DB) != 0) {
    ++here.main_syncs;
    ++all_main_syncs;
  } else if ((opened & SQLITE_OPEN_WAL) != 0) {
    ++here.journal_syncs;
    ++all_journal_syncs;
  }
  return real_of(f)->pMethods->xSync(real_of(f), flags);
}
int w_size(sqlite3_file* f, sqlite3_int64* s) { return real_of(f)->pMethods->xFileSize(real_of(f), s); }
int w_lock(sqlite3_file* f, int l) { return real_of(f)->pMethods->xLock(real_of(f), l); }
int w_unlock(sqlite3_file* f, int l) { return real_of(f)->pMethods->xUnlock(real_of(f), l); }
int w_reserved(sqlite3_file* f, int* out) { return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out); }
int w_control(sqlite3_file* f, int op, void* arg) { return real_of(f)->pMethods->xFileControl(real_of(f), op, arg); }
int w_sector(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int w_device(sqlite3_file* f) { return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f)); }
int w_shm_map(sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
  return real_of(f)->pMethods->xShmMap(real_of(f), pg, sz, extend, p);
}
int w_shm_lock(sqlite3_file* f, int o, int n, int fl) { return real_of(f)->pMethods->xShmLock(real_of(f), o, n, fl); }
void w_shm_barrier(sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); }
int w_shm_unmap(sqlite3_file* f, int del) { return real_of(f)->pMethods->xShmUnmap(real_of(f), del); }
int w_fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
  // Pages read in place would bypass the wrapper's writes; reads through xRead are all there is here.
  (void)f;
  (void)o;
  (void)n;
  *p = nullptr;
  return SQLITE_OK;
}
int w_unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
  (void)f;
  (void)o;
  (void)p;
  return SQLITE_OK;
}

// The entries are positional. Version 3 tells SQLite that the shared-memory methods, which WAL
// uses, and the fetch pair are both present; a lower number would make it ignore the later
// entries.
const sqlite3_io_methods wrapped_methods = {
    3,         w_close,  w_read,   w_write,   w_truncate, w_sync,        w_size,      w_lock,  w_unlock,  w_reserved,
    w_control, w_sector, w_device, w_shm_map, w_shm_lock, w_shm_barrier, w_shm_unmap, w_fetch, w_unfetch,
};

shim disk_shim;
shim counting_shim;

// Serves both wrapping file systems, so a full disk set by set_disk_full() refuses writes in the
// counting one too.
int disk_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  sqlite3_vfs* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
  auto* w = reinterpret_cast<wrapped_file*>(file);
  w->flags = flags;
  w->real = reinterpret_cast<sqlite3_file*>(w + 1);
  // Cleared first, so that an open which fails before setting it leaves null to be read below.
  w->real->pMethods = nullptr;
  const int rc = base->xOpen(base, name, w->real, flags, out_flags);
  // SQLite closes a file whose methods are set even when its open failed.
  file->pMethods = w->real->pMethods != nullptr ? &wrapped_methods : nullptr;
  return rc;
}

// What the disk says of its room: none while full.
std::uint64_t disk_free_space(const std::filesystem::path&) { return disk.full ? 0 : UINT64_MAX; }

int disk_last_error(sqlite3_vfs* vfs, int n, char* out) {
  if (disk.full) return ENOSPC;
  sqlite3_vfs* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
  return base->xGetLastError(base, n, out);
}

const char* registered(shim& s, const char* name,
                       int (*open)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*)) {
  if (s.base == nullptr) {
    sqlite3_initialize();
    s.base = sqlite3_vfs_find(nullptr);
    // The copy keeps the default's other functions. SQLite holds on to the pointer registered
    // below, so a shim must live in static storage.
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

const char* vfs_disk_that_fills() {
  if (disk_shim.base == nullptr) {
    registered(disk_shim, "qm_test_disk_that_fills", disk_open);
    // Room for the real file behind each wrapped one; errors say what the disk says.
    sqlite3_vfs_unregister(&disk_shim.vfs);
    // For example, a 24-byte header and a default file object of 120 bytes ask SQLite for 144.
    disk_shim.vfs.szOsFile = int(sizeof(wrapped_file)) + disk_shim.base->szOsFile;
    disk_shim.vfs.xGetLastError = disk_last_error;
    sqlite3_vfs_register(&disk_shim.vfs, 0);
    eng::kv_store::set_free_space(disk_free_space);
  }
  return "qm_test_disk_that_fills";
}
const char* vfs_counting() {
  if (counting_shim.base == nullptr) {
    registered(counting_shim, "qm_test_counting", disk_open);
    sqlite3_vfs_unregister(&counting_shim.vfs);
    counting_shim.vfs.szOsFile = int(sizeof(wrapped_file)) + counting_shim.base->szOsFile;
    sqlite3_vfs_register(&counting_shim.vfs, 0);
  }
  return "qm_test_counting";
}
file_calls file_calls_here() { return here; }
file_calls file_calls_elsewhere() {
  // With 5 writes in total and 2 of them from this thread, 3 are reported.
  return {all_main_syncs - here.main_syncs, all_journal_syncs - here.journal_syncs, all_writes - here.writes};
}
void reset_file_calls() {
  // Only the calling thread's own count is cleared, so the reset and the later reads belong on the
  // same thread.
  here = {};
  all_main_syncs = 0;
  all_journal_syncs = 0;
  all_writes = 0;
}

void set_disk_full(bool full, bool as_io_error) {
  disk.full = full;
  disk.as_io_error = as_io_error;
}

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
    // Groups go before the user: once the user id has changed, the process may no longer change
    // its groups.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(nogroup, nogroup, nogroup) != 0 ||
        ::setresuid(nobody, nobody, nobody) != 0 || ::geteuid() == 0) {
      verdict = 's';  // skipped
    } else {
      // A gtest failure recorded in here stays in the child; just the returned text reaches the
      // parent.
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
  // Reads until the child's end of the pipe closes, and before waitpid(): a child with more text
  // than the pipe holds would otherwise block in its write while the parent waits for it.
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
  // Drops the verdict byte: "r" alone becomes "", and "rbad mode" becomes "bad mode".
  return got.substr(1);
}

}  // namespace eng::testing
