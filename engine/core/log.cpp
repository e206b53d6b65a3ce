/*
 * Stores log lines in a fixed circular buffer and copies them to stderr and to a size-limited
 * file. The level helpers all go through write(), which takes the one mutex, fills the next slot,
 * then feeds the file and the terminal. Opening a file shifts the earlier ones up by one number,
 * then replays the buffer into the new file through the same limited writer. The mutex is not
 * recursive, so nothing that locks may be called while it is held.
 */
#include "engine/core/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>

namespace eng::log {
namespace {

constexpr std::size_t kCapacity = 4096;

// The mutex guards every other field. The oldest line sits size slots behind next, wrapping round;
// once size reaches kCapacity, each new line overwrites the oldest.
struct ring_state {
  std::mutex mutex;
  std::array<std::string, kCapacity> lines;
  std::array<level, kCapacity> levels{};
  std::size_t next = 0;  // slot the next line goes to
  std::size_t size = 0;  // lines held
  bool quiet = false;
  bool verbose = false;

  std::FILE* file = nullptr;
  std::filesystem::path file_path;
  std::uintmax_t file_bytes = 0;
  std::uintmax_t file_max = 0;
  std::string file_closing;  // the last line of a file that reached file_max, made once when it opens
  bool file_full = false;
};

// A function-local static is built on first use, so logging works even from another file's static
// initialiser.
ring_state& state() {
  static ring_state s;
  return s;
}

std::string_view prefix(level lv) {
  switch (lv) {
    case level::info:
      return "";
    case level::warning:
      return "warning: ";
    case level::error:
      return "error: ";
  }
  return "";
}

// The line that ends a file which reached its size limit.
std::string full_line(std::uintmax_t max) {
  return "log: this file reached its limit of " + std::to_string(max) + " bytes; later lines are not written to it\n";
}

// One line into the open file, or the closing line when it would pass the limit. Called with the lock held.
void file_line(ring_state& s, level lv, std::string_view line) {
  // Once file_full is set, later lines are skipped here until close_file() or open_file() resets
  // it.
  if (s.file == nullptr || s.file_full) return;
  const std::string_view pre = prefix(lv);
  const std::uintmax_t n = pre.size() + line.size() + 1;
  const std::string& closing = s.file_closing;
  // Room for the closing line is held back on each write. With a limit of 1000 and a closing line
  // of 80 bytes, ordinary lines may fill at most 920.
  if (s.file_bytes + n + closing.size() > s.file_max) {
    std::fwrite(closing.data(), 1, closing.size(), s.file);
    std::fflush(s.file);
    s.file_bytes += closing.size();
    s.file_full = true;
    return;
  }
  std::fwrite(pre.data(), 1, pre.size(), s.file);
  std::fwrite(line.data(), 1, line.size(), s.file);
  std::fputc('\n', s.file);
  std::fflush(s.file);  // a crash must not take the last lines with it
  s.file_bytes += n;
}

std::string local_time_now() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  char buf[64] = "";
  if (::localtime_r(&t, &tm) != nullptr) std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S %z", &tm);
  return buf;
}

}  // namespace

// The lock is held through the terminal output too, so lines from different threads do not mix and
// keep the same order in all three places.
void write(level lv, std::string_view line) {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  s.lines[s.next].assign(line);
  s.levels[s.next] = lv;
  s.next = (s.next + 1) % kCapacity;
  if (s.size < kCapacity) ++s.size;
  file_line(s, lv, line);
  if (!s.quiet && (s.verbose || lv != level::info)) {
    const std::string_view pre = prefix(lv);
    std::fwrite(pre.data(), 1, pre.size(), stderr);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

// debug() and info() store the same level, so count() cannot tell them apart.
void debug(std::string_view line) { write(level::info, line); }
void info(std::string_view line) { write(level::info, line); }
void warn(std::string_view line) { write(level::warning, line); }
void error(std::string_view line) { write(level::error, line); }

void set_quiet(bool q) {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  s.quiet = q;
}

bool quiet() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  return s.quiet;
}

void set_verbose(bool v) {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  s.verbose = v;
}

bool verbose() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  return s.verbose;
}

std::filesystem::path rotated_path(const std::filesystem::path& path, int age) {
  if (age <= 0) return path;
  std::filesystem::path p = path;
  // The number goes before the last extension only: a.b.log at age 2 becomes a.b.2.log.
  p.replace_filename(path.stem().string() + "." + std::to_string(age) + path.extension().string());
  return p;
}

bool open_file(const std::filesystem::path& path, file_rules rules) {
  // Runs before the lock below is taken, because close_file() locks the same mutex.
  close_file();
  const int kept = rules.kept < 1 ? 1 : rules.kept;
  // Older runs move one number up; the oldest one kept is overwritten by the one before it.
  std::error_code ec;
  std::filesystem::remove(rotated_path(path, kept - 1), ec);
  // Goes from old to new so that no file is overwritten before it has moved. With kept = 3,
  // name.2.log is removed, then 1 becomes 2 and name.log becomes 1.
  for (int age = kept - 2; age >= 0; --age) {
    const auto from = rotated_path(path, age);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, rotated_path(path, age + 1), ec);
  }
  // Private like the save beside it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::FILE* f = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
  if (f == nullptr) {
    // Read before close(), which may change errno.
    const std::string why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    warn("log: cannot write " + path.string() + " (" + why + "); no log file this run");
    return false;
  }
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  s.file = f;
  s.file_path = path;
  s.file_bytes = 0;
  s.file_max = rules.max_bytes;
  s.file_closing = full_line(rules.max_bytes);
  s.file_full = false;
  // Calls file_line() directly because write() would lock again; this line therefore reaches the
  // file but not the ring.
  file_line(s, level::info, "log started " + local_time_now());
  // The lines of this run so far (window, sound, store) belong in the file too.
  const std::size_t first = (s.next + kCapacity - s.size) % kCapacity;
  for (std::size_t i = 0; i < s.size; ++i) {
    const std::size_t at = (first + i) % kCapacity;
    file_line(s, s.levels[at], s.lines[at]);
  }
  return true;
}

void close_file() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file != nullptr) std::fclose(s.file);
  s.file = nullptr;
  s.file_path.clear();
  s.file_bytes = 0;
  s.file_full = false;
}

std::filesystem::path file_path() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  return s.file_path;
}

std::vector<std::string> lines() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> out;
  out.reserve(s.size);
  // Adding kCapacity first keeps the subtraction from going below zero: next = 5 with a full ring
  // gives slot 5, the oldest.
  std::size_t first = (s.next + kCapacity - s.size) % kCapacity;
  for (std::size_t i = 0; i < s.size; ++i) out.push_back(s.lines[(first + i) % kCapacity]);
  return out;
}

std::size_t ring_capacity() { return kCapacity; }

std::size_t count(std::string_view text, level at_least) {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  std::size_t n = 0;
  std::size_t first = (s.next + kCapacity - s.size) % kCapacity;
  for (std::size_t i = 0; i < s.size; ++i) {
    const std::size_t at = (first + i) % kCapacity;
    // Relies on the levels being declared in rising order. An empty text matches every line, which
    // counts by level alone.
    if (s.levels[at] >= at_least && s.lines[at].find(text) != std::string::npos) ++n;
  }
  return n;
}

bool contains(std::string_view text) { return count(text) > 0; }

// Only the positions are reset; the old strings stay in their slots until overwritten, and the
// open file is untouched.
void clear() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  s.size = 0;
  s.next = 0;
}

}  // namespace eng::log
