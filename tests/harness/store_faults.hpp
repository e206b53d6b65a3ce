// Ways to make the store's file system fail as a real machine's would, for tests that also run as root
// (whom file permissions do not bind):
// - SQLite file systems (VFS) that refuse what a read-only folder or an unreadable file refuses, for
//   kv_store::set_vfs();
// - running a piece of a test as an ordinary user, so that real permissions apply.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng::testing {

// No new file can be made: opening a file that does not exist fails, as in a read-only folder (the
// store's journal side files included). Files that exist open as usual.
const char* vfs_no_new_files();
// The main store file cannot be opened at all, as one without read permission.
const char* vfs_unreadable_store();

// Files open as usual, but while the disk is set full every write to them fails, as on a disk with no room
// left: SQLite's own answer to that (`SQLITE_FULL`), or, with `as_io_error`, the bare I/O error it gives
// for a full disk met elsewhere, its system error ENOSPC.
const char* vfs_disk_that_fills();
void set_disk_full(bool full, bool as_io_error = false);

// Files open as usual and every call reaches them, but the syncs and writes are counted, by thread: syncs of
// the store's main file and of its journal, and writes to any of its files.
const char* vfs_counting();
struct file_calls {
  int main_syncs = 0;
  int journal_syncs = 0;
  int writes = 0;
};
// Since the last reset_file_calls(): what this thread did through the counting file system, and what all
// the others did.
file_calls file_calls_here();
file_calls file_calls_elsewhere();
void reset_file_calls();

// Runs `body` as a user whom file permissions bind: inline when the tests do not run as root, else in
// a child process that has handed `dir` (and everything in it) to the user "nobody" and become it. The
// body returns "" when everything held, else a description of what did not. nullopt: no such user
// could be had here (the caller skips).
std::optional<std::string> run_unprivileged(const std::filesystem::path& dir, const std::function<std::string()>& body);

}  // namespace eng::testing
