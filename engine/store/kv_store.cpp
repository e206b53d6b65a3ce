#include "engine/store/kv_store.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/datetime.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours, so a foreign SQLite file is never taken for a save.
constexpr int application_id = 0x514d4b56;  // "QMKV"
constexpr int schema_version = 1;

enum stored_type : int { type_int = 1, type_float = 2, type_string = 3 };

const char* type_name(std::size_t variant_index) {
  switch (variant_index) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

std::string quoted(std::string_view key) {
  std::string s;
  s.reserve(key.size() + 2);
  s += '"';
  s += key;
  s += '"';
  return s;
}

// One log line each, whatever bytes a key or an SQLite message holds.
void log_line(std::string line) {
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  log::warn("kv_store: " + line);
}

// Creates each missing folder of dir with mode 0700.
bool ensure_dir(const fs::path& dir, std::string& reason) {
  if (dir.empty()) return true;
  fs::path partial;
  for (const auto& part : dir) {
    partial /= part;
    struct stat st {};
    if (::stat(partial.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        reason = partial.string() + " is not a folder";
        return false;
      }
      continue;
    }
    if (errno != ENOENT) {
      reason = partial.string() + ": " + std::strerror(errno);
      return false;
    }
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      reason = "cannot create " + partial.string() + ": " + std::strerror(errno);
      return false;
    }
    ::chmod(partial.c_str(), 0700);  // whatever the umask
  }
  return true;
}

void bind_bytes(sqlite3_stmt* stmt, int index, std::string_view s) {
  // An empty view may have no data pointer, which SQLite would store as NULL.
  sqlite3_bind_text64(stmt, index, s.data() != nullptr ? s.data() : "", s.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string column_bytes(sqlite3_stmt* stmt, int col) {
  const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
  const int n = sqlite3_column_bytes(stmt, col);
  return p != nullptr && n > 0 ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}

// Runs a one-row query and returns its first column as text; the SQLite code goes to rc.
std::string query_text(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  std::string out;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      out = column_bytes(stmt, 0);
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

constexpr const char* disk_full = "the disk is full";
// Less room than this on the save's disk when a write fails is a full disk.
constexpr std::uint64_t low_space = 256 * 1024;

std::uint64_t statvfs_free(const fs::path& dir) {
  struct statvfs st {};
  if (::statvfs(dir.c_str(), &st) != 0) return UINT64_MAX;  // unknown: not taken for full
  // Root may still fill the blocks kept back for it.
  const std::uint64_t blocks = ::geteuid() == 0 ? st.f_bfree : st.f_bavail;
  return blocks * st.f_frsize;
}

kv_store::free_space_fn& free_space_probe() {
  static kv_store::free_space_fn probe = statvfs_free;
  return probe;
}

bool is_corruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utc_stamp() {
  const date_time::fields f = date_time::now().utc().local();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", f.year, f.month, f.day, f.hour, f.minute, f.second);
  return buf;
}

bool exists(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

// The path as an SQLite URI ("file:" and the absolute path, its three special characters escaped).
std::string file_uri(const fs::path& path) {
  std::error_code ec;
  const fs::path abs = fs::absolute(path, ec);
  std::string out = "file:";
  for (char c : (ec ? path : abs).string()) {
    switch (c) {
      case '%': out += "%25"; break;
      case '?': out += "%3f"; break;
      case '#': out += "%23"; break;
      default: out += c; break;
    }
  }
  return out;
}

// Why a readable save cannot be written, in words ("" when the folder and file both look writable).
std::string writable_why(const fs::path& path) {
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (::access(dir.c_str(), W_OK) != 0) return std::string("its folder is read-only: ") + std::strerror(errno);
  if (::access(path.c_str(), W_OK) != 0) return std::string("the file is read-only: ") + std::strerror(errno);
  return {};
}

}  // namespace

bool make_private_folders(const fs::path& dir, std::string& reason) { return ensure_dir(dir, reason); }

void kv_store::set_free_space(free_space_fn probe) { free_space_probe() = probe != nullptr ? probe : statvfs_free; }

std::string kv_store::failure_words() const {
  if (db_ == nullptr) return "no database";
  const int primary = sqlite3_extended_errcode(db_) & 0xff;
  if (primary == SQLITE_FULL) return disk_full;
  // A disk that fills while the journal or its index grows comes back as a bare I/O error: the room left
  // on the disk tells them apart.
  if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) {
    const int sys = sqlite3_system_errno(db_);
    const fs::path dir = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
    if (sys == ENOSPC || sys == EDQUOT || free_space_probe()(dir) < low_space) return disk_full;
  }
  return sqlite3_errmsg(db_);
}

fs::path default_store_path(std::string_view game) {
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    std::string home_dir = home != nullptr ? home : "";
    if (home_dir.empty()) {
      struct passwd pw {};
      struct passwd* found = nullptr;
      std::vector<char> buf(16384);
      if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr && pw.pw_dir != nullptr)
        home_dir = pw.pw_dir;
    }
    if (home_dir.empty()) return {};
    base = fs::path(home_dir) / ".local" / "share";
  }
  return base / fs::path(std::string(game)) / "save.db";
}

// Checkpoints on a thread of its own, through a connection of its own (SQLite allows one per thread; in WAL
// mode a checkpoint of one connection runs beside another's reads and writes).
class kv_store::checkpointer {
 public:
  checkpointer(std::string path, std::string vfs) : path_(std::move(path)), vfs_(std::move(vfs)) {
    thread_ = std::thread([this] { run(); });
  }
  ~checkpointer() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  checkpointer(const checkpointer&) = delete;
  checkpointer& operator=(const checkpointer&) = delete;

  void request() {
    {
      const std::lock_guard lock(mutex_);
      ++asked_;
    }
    wake_.notify_all();
  }
  bool wait() {
    std::unique_lock lock(mutex_);
    done_cv_.wait(lock, [this] { return done_ >= asked_ || gone_; });
    return done_ >= asked_ && last_whole_;
  }

 private:
  void run() {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, vfs_.empty() ? nullptr : vfs_.c_str());
    if (rc != SQLITE_OK) {
      log_line("cannot open " + path_ + " for its checkpoints (" + (db != nullptr ? sqlite3_errmsg(db) : "no memory") +
               "); the journal keeps the saves");
    } else {
      // A read opens the journal, which a connection that never read has not.
      sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || done_ < asked_; });
      if (stop_ || rc != SQLITE_OK) break;
      const std::uint64_t upto = asked_;
      lock.unlock();
      int frames = 0;
      int copied = 0;
      const int ck = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
      // Busy: another checkpoint runs (the writer's own); the next request does the rest.
      if (ck != SQLITE_OK && ck != SQLITE_BUSY) {
        log_line(std::string("a checkpoint failed (") + sqlite3_errmsg(db) + "); the journal keeps the saves");
      } else if (ck == SQLITE_OK && frames > 0 && copied == frames) {
        // The journal, all copied, starts over with the next commit, which syncs its new header first: made
        // here by a commit that changes nothing (the schema's version written as it is), so the game's
        // next save syncs once, for itself. A commit of the game's own under way: it starts over then.
        sqlite3_exec(db, restart_sql_.c_str(), nullptr, nullptr, nullptr);
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      }
      lock.lock();
      last_whole_ = ck == SQLITE_OK && copied == frames;
      done_ = upto;
      done_cv_.notify_all();
    }
    gone_ = true;
    done_cv_.notify_all();
    lock.unlock();
    sqlite3_close(db);
  }

  const std::string path_;
  const std::string vfs_;
  const std::string restart_sql_ =
      "BEGIN IMMEDIATE; PRAGMA user_version=" + std::to_string(schema_version) + "; COMMIT";
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_cv_;
  std::uint64_t asked_ = 0;
  std::uint64_t done_ = 0;
  bool last_whole_ = false;
  bool stop_ = false;
  bool gone_ = false;
  std::thread thread_;  // last: starts once the rest is made
};

kv_store::~kv_store() { close(); }

bool kv_store::open(const fs::path& path) {
  close();
  values_.clear();
  path_ = path;
  write_error_logged_ = false;
  problem_.clear();
  write_problem_.clear();
  moved_aside_.clear();
  if (path.empty()) {
    fall_back_to_memory("there is no folder to keep the save in (no XDG_DATA_HOME or HOME)");
    return false;
  }
  std::string reason;
  if (!ensure_dir(path.parent_path(), reason)) {
    fall_back_to_memory(reason);
    return false;
  }
  open_result result = open_file(path, reason);
  if (result == open_result::corrupt) {
    log_line(path.string() + " is not a valid store (" + reason + ")");
    close_db();
    values_.clear();
    move_aside(path);
    result = open_file(path, reason);
    if (result == open_result::corrupt) result = open_result::unavailable;
  }
  if (result == open_result::ok) {
    file_matches_ = true;
    return true;
  }
  close_db();
  if (result == open_result::unavailable) values_.clear();  // a read-only load keeps what it read
  fall_back_to_memory(reason);
  return false;
}

void kv_store::open_in_memory() {
  close();
  values_.clear();
  path_.clear();
  problem_.clear();
  write_problem_.clear();
  moved_aside_.clear();
}

bool kv_store::open_copy(const fs::path& path) {
  open_in_memory();
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) {
    log_line("no save at " + (path.empty() ? std::string("-") : path.string()) + "; starting from an empty one in memory");
    return false;
  }
  // SQLite leaves side files beside a database even when it only reads it: the values are read from a
  // copy of the file and its journal in a folder of our own, which goes away at once.
  std::string tmpl = (fs::temp_directory_path(ec) / "kv_store_copy.XXXXXX").string();
  if (ec || ::mkdtemp(tmpl.data()) == nullptr) {
    log_line("cannot read the save " + path.string() + " (no temporary folder); starting from an empty one in memory");
    return false;
  }
  const fs::path dir = tmpl;
  const fs::path copy = dir / "save.db";
  bool copied = fs::copy_file(path, copy, ec) && !ec;
  const fs::path journal = path.string() + "-wal";
  if (copied && fs::is_regular_file(journal, ec)) copied = fs::copy_file(journal, copy.string() + "-wal", ec) && !ec;
  std::string reason = copied ? std::string() : "it cannot be copied: " + ec.message();
  const open_result r = copied ? open_file(copy, reason) : open_result::unavailable;
  close_db();
  fs::remove_all(dir, ec);
  path_.clear();
  if (r == open_result::ok) return true;
  values_.clear();
  log_line("cannot read the save " + path.string() + " (" + reason + "); starting from an empty one in memory");
  return false;
}

void kv_store::close() {
  if (batch_depth_ > 0 && db_ != nullptr) {
    // A save still open here was cut short: none of it may reach the file, and memory goes back to
    // what the file holds.
    if (sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
    log_line("closed while a save batch was open; rolled back, the file keeps the last whole save");
    values_.clear();
    std::string reason;
    if (load_rows(reason) != SQLITE_DONE) log_line(reason);
  }
  ++batch_serial_;  // any guard still alive no longer refers to a batch
  close_db();
}

void kv_store::close_db() {
  stop_checkpointer();
  file_matches_ = false;
  sqlite3_finalize(put_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(erase_all_);
  put_ = erase_ = erase_all_ = nullptr;
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
  batch_depth_ = 0;
  batch_failed_ = false;
}

void kv_store::fall_back_to_memory(const std::string& reason) {
  problem_ = reason;
  log_line("cannot use the store file " + (path_.empty() ? std::string("-") : path_.string()) + " (" + reason +
           "); keeping values in memory only, nothing will be saved");
}

const char* kv_store::vfs() const { return vfs_.empty() ? nullptr : vfs_.c_str(); }

kv_store::open_result kv_store::open_file(const fs::path& path, std::string& reason) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      reason = "the save is not a regular file";
      return open_result::unavailable;
    }
  } else if (errno == ENOENT) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      reason = std::string("the save file cannot be created (") + std::strerror(errno) + ")";
      return open_result::unavailable;
    }
    ::fchmod(fd, 0600);  // whatever the umask; SQLite gives its journal files the same mode
    ::close(fd);
  } else {
    reason = std::string("the save file cannot be reached (") + std::strerror(errno) + ")";
    return open_result::unavailable;
  }
  // A file the player may not read is theirs to mend: it is left where it is, never taken for a bad one.
  if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    ::close(fd);
  } else {
    reason = std::string("the save file cannot be read (") + std::strerror(errno) + ")";
    return open_result::unavailable;
  }

  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, vfs());
  if (rc != SQLITE_OK) {
    const std::string why = db_ != nullptr ? failure_words() : std::string(sqlite3_errstr(rc));
    close_db();
    return open_read_only(path, "the save file cannot be opened (" + why + ")", "it cannot be opened to write: " + why,
                          reason);
  }
  sqlite3_busy_timeout(db_, 2000);  // another copy of the game holding the file briefly

  bool fresh = false;
  std::string why;
  const open_result checked = check_and_load(fresh, why);
  if (checked == open_result::corrupt) {
    reason = why;
    return open_result::corrupt;
  }
  // A file found empty becomes a save now: it is the player's alone, like one the store creates.
  if (checked == open_result::ok && fresh) ::chmod(path.c_str(), 0600);
  if (checked != open_result::ok) {
    // Readable but not writable here, such as a read-only folder where the journal's side files
    // cannot be made: read the values without them.
    close_db();
    values_.clear();
    // On a full disk the side files find no room: that is all there is to say.
    const bool full = why.ends_with(disk_full);
    return open_read_only(path, full ? std::string(disk_full) : "the save file cannot be opened (" + why + ")",
                          full ? std::string(disk_full) : "its journal cannot be written: " + why, reason);
  }

  // From here on the values are loaded: a file that cannot be written is read-only.
  auto read_only = [&](const std::string& what) {
    // A full disk is the whole story: the save itself could be written once there is room.
    reason =
        what == disk_full ? what : "the save can only be read (" + (what.empty() ? writable_why(path) : what) + ")";
    return open_result::read_only;
  };
  if (sqlite3_db_readonly(db_, "main") == 1) return read_only({});
  const std::string mode = query_text(db_, "PRAGMA journal_mode=WAL", rc);
  if (rc != SQLITE_OK) return read_only(failure_words());
  if (mode != "wal") log_line("WAL journal unavailable (journal mode " + mode + "); saves stay atomic");
  if (!exec("PRAGMA synchronous=NORMAL")) return read_only(failure_words());
  if (fresh && !create_schema()) return read_only(failure_words());
  if (!prepare_statements()) return read_only(failure_words());
  return open_result::ok;
}

kv_store::open_result kv_store::check_and_load(bool& fresh, std::string& reason) {
  int rc = SQLITE_OK;
  auto fail = [&](const char* what) {
    reason = std::string(what) + ": " + failure_words();
    return is_corruption(rc) ? open_result::corrupt : open_result::unavailable;
  };
  const std::string app_id = query_text(db_, "PRAGMA application_id", rc);
  if (rc != SQLITE_OK) return fail("cannot read");
  const std::string version = query_text(db_, "PRAGMA user_version", rc);
  if (rc != SQLITE_OK) return fail("cannot read");
  const std::string objects = query_text(db_, "SELECT group_concat(type || ':' || name, ',') FROM sqlite_schema", rc);
  if (rc != SQLITE_OK) return fail("cannot read");

  fresh = objects.empty() && app_id == "0" && version == "0";
  if (fresh) return open_result::ok;
  const std::string columns = query_text(db_, "SELECT group_concat(name, ',') FROM pragma_table_info('kv')", rc);
  if (rc != SQLITE_OK) return fail("cannot read");
  if (objects != "table:kv" || app_id != std::to_string(application_id) ||
      version != std::to_string(schema_version) || columns != "key,type,value") {
    reason = "unexpected schema";
    return open_result::corrupt;
  }
  const std::string check = query_text(db_, "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK) return fail("check failed");
  if (check != "ok") {
    reason = "damaged: " + check;
    return open_result::corrupt;
  }
  rc = load_rows(reason);
  if (rc == SQLITE_DONE) return open_result::ok;
  return is_corruption(rc) ? open_result::corrupt : open_result::unavailable;
}

kv_store::open_result kv_store::open_read_only(const fs::path& path, const std::string& first_reason,
                                               const std::string& cause, std::string& reason) {
  // First as a reader that uses the journal's side files where they exist; then of the main file
  // alone, which is all a read-only folder without side files offers (nothing is ever written
  // through either).
  const std::string uri = file_uri(path);
  for (const char* how : {"?mode=ro", "?immutable=1"}) {
    close_db();
    values_.clear();
    if (sqlite3_open_v2((uri + how).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs()) != SQLITE_OK) {
      continue;
    }
    sqlite3_busy_timeout(db_, 2000);
    bool fresh = false;
    std::string why;
    const open_result r = check_and_load(fresh, why);
    if (r == open_result::corrupt) {
      reason = why;
      return r;
    }
    if (r != open_result::ok) continue;
    struct stat wal {};
    if (std::string_view(how) == "?immutable=1" && ::stat((path.string() + "-wal").c_str(), &wal) == 0 &&
        wal.st_size > 0) {
      log_line("the journal beside " + path.string() + " cannot be read with it; its latest changes are missing");
    }
    const std::string writable = writable_why(path);
    reason = writable.empty() && cause == disk_full
                 ? cause
                 : "the save can only be read (" + (writable.empty() ? cause : writable) + ")";
    return open_result::read_only;
  }
  close_db();
  values_.clear();
  reason = first_reason;
  return open_result::unavailable;
}

bool kv_store::create_schema() {
  const std::string sql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
      "PRAGMA application_id=" + std::to_string(application_id) + ";"
      "PRAGMA user_version=" + std::to_string(schema_version) + ";"
      "COMMIT;";
  if (exec(sql.c_str())) return true;
  if (sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
  return false;
}

int kv_store::load_rows(std::string& reason) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
  std::size_t skipped = 0;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) break;
    std::string key = column_bytes(stmt, 0);
    const int type = sqlite3_column_int(stmt, 1);
    const int held = sqlite3_column_type(stmt, 2);
    if (type == type_int && held == SQLITE_INTEGER) {
      values_.insert_or_assign(std::move(key), value(std::int64_t{sqlite3_column_int64(stmt, 2)}));
    } else if (type == type_float && (held == SQLITE_FLOAT || held == SQLITE_INTEGER || held == SQLITE_NULL)) {
      // SQLite stores NaN as NULL.
      const double d = held == SQLITE_NULL ? std::nan("") : sqlite3_column_double(stmt, 2);
      if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
        ++skipped;
        continue;
      }
      values_.insert_or_assign(std::move(key), value(static_cast<float>(d)));
    } else if (type == type_string && (held == SQLITE_TEXT || held == SQLITE_BLOB)) {
      values_.insert_or_assign(std::move(key), value(column_bytes(stmt, 2)));
    } else {
      ++skipped;
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    reason = std::string("cannot read the values: ") + sqlite3_errstr(rc);
    values_.clear();
    return rc;
  }
  if (skipped > 0) log_line("skipped " + std::to_string(skipped) + " stored values that do not match their type");
  return SQLITE_DONE;
}

bool kv_store::prepare_statements() {
  const char* put =
      "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
  return sqlite3_prepare_v3(db_, put, -1, SQLITE_PREPARE_PERSISTENT, &put_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM kv", -1, SQLITE_PREPARE_PERSISTENT, &erase_all_, nullptr) == SQLITE_OK;
}

void kv_store::move_aside(const fs::path& path) {
  const std::string base = path.string() + ".corrupt-" + utc_stamp();
  std::string aside = base;
  for (int n = 2; exists(aside) && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    log_line("cannot move " + path.string() + " aside: " + std::strerror(errno));
    return;
  }
  // A journal left next to the bad file must not be replayed into the fresh one.
  const std::string wal = path.string() + "-wal";
  if (exists(wal)) std::rename(wal.c_str(), (aside + "-wal").c_str());
  ::unlink((path.string() + "-shm").c_str());
  ::unlink((path.string() + "-journal").c_str());
  moved_aside_ = aside;
  log_line("moved the bad store to " + aside + "; starting a fresh store");
}

const kv_store::value* kv_store::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

namespace {
void log_mismatch(std::string_view key, std::size_t held, const char* wanted) {
  log_line("key " + quoted(key) + " holds a " + type_name(held) + ", read as " + wanted + "; using the default");
}
}  // namespace

std::int32_t kv_store::get_int(std::string_view key, std::int32_t def) const {
  const value* v = find(key);
  if (v == nullptr) return def;
  if (const auto* i = std::get_if<std::int64_t>(v)) {
    if (*i >= INT32_MIN && *i <= INT32_MAX) return static_cast<std::int32_t>(*i);
    log_line("key " + quoted(key) + " holds " + std::to_string(*i) + ", outside int; using the default");
    return def;
  }
  log_mismatch(key, v->index(), "int");
  return def;
}

std::int64_t kv_store::get_int64(std::string_view key, std::int64_t def) const {
  const value* v = find(key);
  if (v == nullptr) return def;
  if (const auto* i = std::get_if<std::int64_t>(v)) return *i;
  log_mismatch(key, v->index(), "int");
  return def;
}

float kv_store::get_float(std::string_view key, float def) const {
  const value* v = find(key);
  if (v == nullptr) return def;
  if (const auto* f = std::get_if<float>(v)) return *f;
  log_mismatch(key, v->index(), "float");
  return def;
}

std::string kv_store::get_string(std::string_view key, std::string_view def) const {
  const value* v = find(key);
  if (v == nullptr) return std::string(def);
  if (const auto* s = std::get_if<std::string>(v)) return *s;
  log_mismatch(key, v->index(), "string");
  return std::string(def);
}

bool kv_store::has_key(std::string_view key) const { return find(key) != nullptr; }

void kv_store::set_int64(std::string_view key, std::int64_t v) { store_value(key, value(v)); }
void kv_store::set_float(std::string_view key, float v) { store_value(key, value(v)); }
void kv_store::set_string(std::string_view key, std::string_view v) { store_value(key, value(std::string(v))); }

namespace {

bool same_value(const std::variant<std::int64_t, float, std::string>& a,
                const std::variant<std::int64_t, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

}  // namespace

void kv_store::store_value(std::string_view key, value v) {
  const auto it = values_.find(key);
  // A full save sets every key, most of them to what they hold: those cost the file nothing.
  if (it != values_.end() && file_matches_ && same_value(it->second, v)) return;
  write_value(key, v);
  if (it != values_.end()) it->second = std::move(v);
  else values_.emplace(std::string(key), std::move(v));
}

bool kv_store::write_value(std::string_view key, const value& v) {
  if (db_ == nullptr) return false;
  if (batch_depth_ > 0 && batch_failed_) return false;  // the batch rolls back anyway
  bind_bytes(put_, 1, key);
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    sqlite3_bind_int(put_, 2, type_int);
    sqlite3_bind_int64(put_, 3, *i);
  } else if (const auto* f = std::get_if<float>(&v)) {
    sqlite3_bind_int(put_, 2, type_float);
    sqlite3_bind_double(put_, 3, static_cast<double>(*f));
  } else {
    sqlite3_bind_int(put_, 2, type_string);
    bind_bytes(put_, 3, std::get<std::string>(v));
  }
  return run(put_, key);
}

void kv_store::delete_key(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  if (db_ == nullptr || (batch_depth_ > 0 && batch_failed_)) return;
  bind_bytes(erase_, 1, key);
  run(erase_, key);
}

void kv_store::delete_all() {
  values_.clear();
  if (db_ == nullptr || (batch_depth_ > 0 && batch_failed_)) return;
  run(erase_all_, "(all keys)");
}

bool kv_store::run(sqlite3_stmt* stmt, std::string_view what) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);  // the bound views must not be read later
  if (rc == SQLITE_DONE) {
    if (batch_depth_ == 0) write_reached_file();
    return true;
  }
  if (batch_depth_ > 0) batch_failed_ = true;
  write_failed(what);
  return false;
}

bool kv_store::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void kv_store::write_failed(std::string_view what) {
  write_problem_ = failure_words();
  file_matches_ = false;
  if (write_error_logged_) return;
  write_error_logged_ = true;
  log_line("writing " + quoted(what) + " to " + path_.string() + " failed (" + write_problem_ +
           "); values are kept in memory");
}

void kv_store::write_reached_file() {
  if (write_problem_.empty()) return;
  write_problem_.clear();
  write_error_logged_ = false;  // a later failure is said again
  log_line("writes reach " + path_.string() + " again");
}

bool kv_store::checkpoint() {
  if (db_ == nullptr || batch_depth_ > 0) return false;
  int frames = 0;
  int copied = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
  if (rc != SQLITE_OK) {
    log_line(std::string("a checkpoint failed (") + failure_words() + "); the journal keeps the saves");
    return false;
  }
  return copied == frames;  // both -1 without a WAL journal: nothing to copy
}

void kv_store::checkpointer_end::operator()(checkpointer* c) const { delete c; }

void kv_store::checkpoint_in_background() {
  if (db_ == nullptr) return;
  if (sqlite3_threadsafe() == 0) {
    checkpoint();  // a SQLite built for one thread: here and now
    return;
  }
  if (checkpointer_ == nullptr) checkpointer_.reset(new checkpointer(path_.string(), vfs_));
  checkpointer_->request();
}

bool kv_store::wait_for_background_checkpoint() { return checkpointer_ != nullptr && checkpointer_->wait(); }

void kv_store::stop_checkpointer() { checkpointer_.reset(); }

kv_store::batch_guard kv_store::batch() {
  begin_batch();
  return batch_guard(this, batch_serial_);
}

void kv_store::batch(const std::function<void()>& fill) {
  batch_guard guard = batch();
  if (fill) fill();
}

void kv_store::batch_guard::commit() {
  if (store_ == nullptr) return;
  store_->end_batch(serial_);
  store_ = nullptr;
}

void kv_store::begin_batch() {
  if (batch_depth_++ > 0) return;
  batch_failed_ = false;
  // The batch's commit syncs the journal: a full save is kept through a power cut, a single set is not.
  if (db_ != nullptr) exec("PRAGMA synchronous=FULL");
  if (db_ != nullptr && !exec("BEGIN IMMEDIATE")) {
    exec("PRAGMA synchronous=NORMAL");
    batch_failed_ = true;
    write_problem_ = failure_words();
    log_line("cannot start a save batch (" + write_problem_ + "); it will not be stored");
  }
}

void kv_store::end_batch(std::uint64_t serial) {
  if (serial != batch_serial_ || batch_depth_ == 0) return;
  if (--batch_depth_ > 0) return;
  if (db_ == nullptr) return;
  if (!batch_failed_ && exec("COMMIT")) {
    exec("PRAGMA synchronous=NORMAL");
    write_reached_file();
    return;
  }
  const std::string why = failure_words();
  write_problem_ = why;
  file_matches_ = false;
  if (sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
  exec("PRAGMA synchronous=NORMAL");
  log_line("a save batch failed (" + why + "); rolled back, none of it was stored");
  batch_failed_ = false;
}

}  // namespace eng
