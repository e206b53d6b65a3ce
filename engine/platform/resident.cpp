#include "engine/platform/resident.hpp"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <mutex>
#include <vector>

namespace eng::platform {

namespace {

struct segment {
  std::uintptr_t from;
  std::uintptr_t to;
};

int collect(dl_phdr_info* info, std::size_t, void* data) {
  auto& out = *static_cast<std::vector<segment>*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    // Loaded, not writable, and all of it from the file (no zero-filled tail).
    if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W) != 0 || ph.p_filesz != ph.p_memsz) continue;
    const std::uintptr_t from = info->dlpi_addr + ph.p_vaddr;
    out.push_back({from, from + ph.p_memsz});
  }
  return 0;
}

// The read-only segments of what was loaded when first asked (the program and the libraries it links).
const std::vector<segment>& segments() {
  static std::vector<segment> all;
  static std::once_flag once;
  std::call_once(once, [] { dl_iterate_phdr(collect, &all); });
  return all;
}

}  // namespace

bool in_read_only_image(const void* p, std::size_t n) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  if (p == nullptr || n == 0 || a + n < a) return false;
  for (const segment& s : segments()) {
    if (a >= s.from && a + n <= s.to) return true;
  }
  return false;
}

bool drop_resident(std::span<const std::uint8_t> bytes) {
  if (!in_read_only_image(bytes.data(), bytes.size())) return false;
  static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t from = (start + page - 1) & ~(page - 1);
  const std::uintptr_t to = (start + bytes.size()) & ~(page - 1);
  if (to <= from) return false;
  // A private mapping of the file, never written: dropping it loses nothing.
  return madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0;
}

}  // namespace eng::platform
