// The persistent key-value store: integers, floats and strings in one SQLite file.
//
// - Every value is kept in memory (loaded at open); gets never touch SQLite, and a get after a
//   set sees the new value at once.
// - Each set is written through in its own transaction (WAL journal, synchronous=NORMAL), so it
//   survives a crash of the game once the call returns. A set of the value the file already holds
//   writes nothing.
// - batch() groups many sets (a full save) into one transaction: after a crash either all of them
//   are stored or none. Its commit is durable: the journal is synced once (synchronous=FULL), so the
//   save also survives a power cut once the batch ends.
// - A get of a missing key returns the default; a get of a key holding another type returns the
//   default and logs a line.
// - A file that opens but fails SQLite's checks (not a store of ours, damaged) is moved aside to
//   "<name>.corrupt-<UTC time>" and a fresh store is started (moved_aside() says where it went). A file
//   that cannot be opened at all is
//   left alone; one that can be read but not written (a read-only file or folder) has its values
//   loaded read-only. Either way the store says so once in the log, keeps working in memory only and
//   tells why in problem().
// - A write that fails later (a full disk) keeps the value in memory; write_problem() says why until a
//   write reaches the file again.
// Keys and string values are arbitrary bytes (UTF-8 expected), empty ones included.
// One thread only (checkpoint_in_background() works on a connection and a thread of its own).
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// "$XDG_DATA_HOME/<game>/save.db" when XDG_DATA_HOME is set and absolute, else
// "$HOME/.local/share/<game>/save.db"; empty when neither can be found.
std::filesystem::path default_store_path(std::string_view game);

// Creates each missing folder of dir with mode 0700 (whatever the umask). False, with the reason, when a
// part of the path is no folder or cannot be made.
bool make_private_folders(const std::filesystem::path& dir, std::string& reason);

class kv_store {
 public:
  class batch_guard;

  kv_store() = default;  // an empty in-memory store until open()
  ~kv_store();
  kv_store(const kv_store&) = delete;
  kv_store& operator=(const kv_store&) = delete;

  // Opens (creating when missing) the store file and loads it. Missing folders are created with
  // mode 0700, a new file (or an empty one found there) gets mode 0600. Returns true when the values are backed by the
  // file; false when the store fell back to memory (the reason is in the log). Either way it is usable.
  bool open(const std::filesystem::path& path);
  // Drops any file and starts an empty store that lives in memory only.
  void open_in_memory();
  // The file's values in a store that lives in memory only: the file is read and never written, created
  // or moved aside, whatever the store is asked later. A missing, damaged or unreadable file gives an empty
  // store (with a log line). True when the file's values were read.
  bool open_copy(const std::filesystem::path& path);
  // Closes the file; the values stay readable in memory. A batch still open is rolled back (a save
  // cut short never reaches the file) and memory returns to what the file holds.
  void close();

  bool persistent() const { return db_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }
  // Why the values live in memory only, in words for the player ("" while the file backs them, and
  // after open_in_memory(), which is a choice, not a fault).
  const std::string& problem() const { return problem_; }
  // Why the last write to the file did not reach it, in words for the player ("the disk is full"); ""
  // while writes reach the file.
  const std::string& write_problem() const { return write_problem_; }
  // Where the last open() moved a damaged file ("" when it moved none, or once forgotten: the player has
  // been told).
  const std::filesystem::path& moved_aside() const { return moved_aside_; }
  void forget_moved_aside() { moved_aside_.clear(); }
  // The SQLite file system the next open() uses; empty for the default.
  void set_vfs(std::string name) { vfs_ = std::move(name); }
  // The bytes a folder's disk still has room for, asked when a write fails (null: the disk's own count;
  // tests stand in a disk that fills). One for the process.
  using free_space_fn = std::uint64_t (*)(const std::filesystem::path& dir);
  static void set_free_space(free_space_fn probe);
  // Copies every commit from the journal into the main file (after a full save), so that a journal
  // damaged later can lose only what was written after it. False when it could not, or inside a batch.
  bool checkpoint();
  // The same on a thread of the store's own, with a connection of its own to the file: the caller never
  // waits on the disk for it. A request made while one runs is done after it. A failure is logged.
  void checkpoint_in_background();
  // Waits until every checkpoint asked for in the background has run; true when the last one copied
  // the whole journal (false too when there is no file or none was asked for).
  bool wait_for_background_checkpoint();

  std::int32_t get_int(std::string_view key, std::int32_t def = 0) const;
  std::int64_t get_int64(std::string_view key, std::int64_t def = 0) const;
  float get_float(std::string_view key, float def = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view def = {}) const;

  // Integers of both widths share one stored type; get_int of a value outside int32 gives the default.
  void set_int(std::string_view key, std::int32_t value) { set_int64(key, value); }
  void set_int64(std::string_view key, std::int64_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  bool has_key(std::string_view key) const;
  void delete_key(std::string_view key);
  void delete_all();
  std::size_t size() const { return values_.size(); }

  // Groups the sets made while the guard lives into one atomic transaction, committed when the
  // guard ends. Guards nest; the outermost one commits. A guard must not outlive its store.
  [[nodiscard]] batch_guard batch();
  // The same around a function.
  void batch(const std::function<void()>& fill);

  class batch_guard {
   public:
    batch_guard(batch_guard&& other) noexcept : store_(other.store_), serial_(other.serial_) { other.store_ = nullptr; }
    batch_guard& operator=(batch_guard&&) = delete;
    batch_guard(const batch_guard&) = delete;
    ~batch_guard() { commit(); }
    // Ends the batch now (the destructor then does nothing).
    void commit();

   private:
    friend class kv_store;
    batch_guard(kv_store* store, std::uint64_t serial) : store_(store), serial_(serial) {}
    kv_store* store_;
    std::uint64_t serial_;
  };

 private:
  using value = std::variant<std::int64_t, float, std::string>;
  struct key_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using map = std::unordered_map<std::string, value, key_hash, std::equal_to<>>;

  // ok: the file backs the values; corrupt: it opened and failed SQLite's checks (moved aside);
  // read_only: its values are loaded but it cannot be written; unavailable: nothing could be read.
  enum class open_result { ok, corrupt, read_only, unavailable };

  open_result open_file(const std::filesystem::path& path, std::string& reason);
  open_result check_and_load(bool& fresh, std::string& reason);
  // first_reason: why nothing could be read, should the read-only load fail too; cause: why the file
  // cannot be written, should it succeed.
  open_result open_read_only(const std::filesystem::path& path, const std::string& first_reason,
                             const std::string& cause, std::string& reason);
  const char* vfs() const;
  bool create_schema();
  int load_rows(std::string& reason);
  bool prepare_statements();
  void close_db();
  void fall_back_to_memory(const std::string& reason);
  void move_aside(const std::filesystem::path& path);

  const value* find(std::string_view key) const;
  void store_value(std::string_view key, value v);
  bool write_value(std::string_view key, const value& v);
  bool run(sqlite3_stmt* stmt, std::string_view what);
  bool exec(const char* sql);
  // SQLite's words for its last failure, a full disk said plainly.
  std::string failure_words() const;
  void write_failed(std::string_view what);
  void write_reached_file();
  void begin_batch();
  void end_batch(std::uint64_t serial);
  void stop_checkpointer();

  class checkpointer;
  struct checkpointer_end {
    void operator()(checkpointer* c) const;
  };

  map values_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* erase_all_ = nullptr;
  int batch_depth_ = 0;
  std::uint64_t batch_serial_ = 0;
  bool batch_failed_ = false;
  bool write_error_logged_ = false;
  // False once a write failed since the open: memory may then hold what the file does not, and an equal
  // set must still be written.
  bool file_matches_ = false;
  std::unique_ptr<checkpointer, checkpointer_end> checkpointer_;
  std::string problem_;
  std::string write_problem_;
  std::filesystem::path moved_aside_;
  std::string vfs_;
};

}  // namespace eng
