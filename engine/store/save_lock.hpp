// One game per save: an advisory lock (flock) on a file beside the save, "<save>.lock", held for as long as
// the game runs. The kernel lets go of it when the process ends, however it ends, so a crash never leaves
// a stale lock behind; the lock file itself stays (it holds nothing).
#pragma once
#include <filesystem>
#include <string>

namespace eng {

class save_lock {
 public:
  enum class result {
    held,         // this process has the save to itself
    taken,        // another process holds it
    unavailable,  // no lock could be made (a read-only folder): the game goes on without one
  };

  save_lock() = default;
  ~save_lock() { release(); }
  save_lock(const save_lock&) = delete;
  save_lock& operator=(const save_lock&) = delete;

  // Takes the lock of the save at `save` without waiting (its folders are made private as the store
  // makes them). For `unavailable`, `why` says what stood in the way.
  result acquire(const std::filesystem::path& save, std::string& why);
  void release();
  bool holds() const { return fd_ >= 0; }

  static std::filesystem::path lock_path(const std::filesystem::path& save) { return save.string() + ".lock"; }

 private:
  int fd_ = -1;
};

}  // namespace eng
