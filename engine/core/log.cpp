#include "engine/core/log.hpp"

#include <array>
#include <cstdio>
#include <mutex>

namespace eng::log {
namespace {

constexpr std::size_t kCapacity = 4096;

struct ring_state {
  std::mutex mutex;
  std::array<std::string, kCapacity> lines;
  std::size_t next = 0;   // slot the next line goes to
  std::size_t size = 0;   // lines held
  bool quiet = false;
};

ring_state& state() {
  static ring_state s;
  return s;
}

}  // namespace

void debug(std::string_view line) {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  s.lines[s.next].assign(line);
  s.next = (s.next + 1) % kCapacity;
  if (s.size < kCapacity) ++s.size;
  if (!s.quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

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

std::vector<std::string> lines() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> out;
  out.reserve(s.size);
  std::size_t first = (s.next + kCapacity - s.size) % kCapacity;
  for (std::size_t i = 0; i < s.size; ++i) out.push_back(s.lines[(first + i) % kCapacity]);
  return out;
}

std::size_t ring_capacity() { return kCapacity; }

std::size_t count(std::string_view text) {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  std::size_t n = 0;
  std::size_t first = (s.next + kCapacity - s.size) % kCapacity;
  for (std::size_t i = 0; i < s.size; ++i) {
    if (s.lines[(first + i) % kCapacity].find(text) != std::string::npos) ++n;
  }
  return n;
}

bool contains(std::string_view text) { return count(text) > 0; }

void clear() {
  ring_state& s = state();
  std::lock_guard lock(s.mutex);
  s.size = 0;
  s.next = 0;
}

}  // namespace eng::log
