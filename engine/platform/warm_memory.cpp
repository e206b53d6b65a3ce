/*
 * Serves SDL's large allocations from one anonymous mapping that a worker thread makes resident in
 * the background. install_warm_memory builds the pool around SDL's current allocator, routes SDL
 * through it and starts the worker; settle_warm_memory joins the worker, then closes the pool.
 * Blocks are cut by moving one offset forward and are recorded in a small table that free and
 * realloc search by offset. Requests the pool does not take go to the fallback, and a pointer's
 * address decides which allocator releases it.
 */
#include "engine/platform/warm_memory.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.hpp"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace eng::platform {

namespace {
constexpr std::size_t kPage = 4096;
// Rounds up to a page multiple: 262145 bytes become 65 pages, 266240 bytes. A size close to
// SIZE_MAX wraps to a small result, which carve() checks for.
std::size_t whole_pages(std::size_t n) { return (n + kPage - 1) / kPage * kPage; }
}  // namespace

warm_pool::warm_pool(std::size_t bytes, const allocator& fallback) : fallback_(fallback) {
  if (bytes == 0) return;
  const std::size_t size = whole_pages(bytes);
  // This reserves address space only; pages become resident in warm() or when first written. On
  // failure base_ stays null and size_ 0, so carve() refuses every request and owns() is false.
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) {
    log::warn("memory: no room for " + std::to_string(size >> 10) + " KB written ahead; allocating as usual");
    return;
  }
  base_ = static_cast<unsigned char*>(p);
  size_ = size;
}

warm_pool::~warm_pool() {
  if (base_ != nullptr) munmap(base_, size_);
}

bool warm_pool::warm() {
  // Resident and writable, the contents (zero, or a block's pixels) untouched.
  return base_ != nullptr && madvise(base_, size_, MADV_POPULATE_WRITE) == 0;
}

void warm_pool::settle() {
  // Closing comes before the lock: a carve() already holding it finishes and moves next_ past its
  // block, and a later one sees open_ false. The tail dropped below therefore holds no block in
  // use.
  open_.store(false);
  const std::lock_guard<std::mutex> hold(lock_);
  if (base_ != nullptr && next_ < size_) madvise(base_ + next_, size_ - next_, MADV_DONTNEED);
}

void* warm_pool::carve(std::size_t n) {
  const std::size_t pages = whole_pages(n);
  const std::lock_guard<std::mutex> hold(lock_);
  // open_ is read again here because the callers tested it without the lock. `pages < n` catches a
  // rounding that wrapped, and next_ never exceeds size_, so the subtraction cannot underflow.
  if (base_ == nullptr || !open_.load() || pages < n || pages > size_ - next_) return nullptr;
  block* slot = std::find_if(std::begin(blocks_), std::end(blocks_), [](const block& b) { return b.size == 0; });
  if (slot == std::end(blocks_)) return nullptr;
  // Each block starts on a page of its own and is never handed out again once freed, so a new block reads zero.
  *slot = block{next_, n};
  next_ += pages;
  ++made_;
  return base_ + slot->offset;
}

std::size_t warm_pool::slot_of(const void* p) const {
  const std::size_t offset = std::size_t(static_cast<const unsigned char*>(p) - base_);
  for (std::size_t i = 0; i < max_blocks; ++i) {
    if (blocks_[i].size != 0 && blocks_[i].offset == offset) return i;
  }
  return max_blocks;
}

std::size_t warm_pool::size_of(const void* p) const {
  const std::lock_guard<std::mutex> hold(lock_);
  const std::size_t i = slot_of(p);
  return i < max_blocks ? blocks_[i].size : 0;
}

bool warm_pool::owns(const void* p) const {
  const auto* c = static_cast<const unsigned char*>(p);
  return base_ != nullptr && c >= base_ && c < base_ + size_;
}

void* warm_pool::malloc(std::size_t n) {
  if (n >= min_bytes && open_.load(std::memory_order_relaxed)) {
    if (void* p = carve(n)) return p;
  }
  return fallback_.malloc_fn(n);
}

void* warm_pool::calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count <= SIZE_MAX / size && count * size >= min_bytes && open_.load(std::memory_order_relaxed)) {
    if (void* p = carve(count * size)) return p;  // zero: see carve()
  }
  return fallback_.calloc_fn(count, size);
}

void* warm_pool::realloc(void* p, std::size_t n) {
  if (p == nullptr) return malloc(n);
  if (!owns(p)) return fallback_.realloc_fn(p, n);
  // size_of(), malloc() and free() each take the lock themselves, and it is not recursive, so it
  // must not be held across these steps. Once the pool is closed, the block moves to the fallback
  // here.
  const std::size_t old = size_of(p);
  void* q = malloc(n);
  if (q == nullptr) return nullptr;  // p stays as it was
  std::memcpy(q, p, std::min(old, n));
  free(p);
  return q;
}

void warm_pool::free(void* p) {
  if (p == nullptr) return;
  if (!owns(p)) {
    fallback_.free_fn(p);
    return;
  }
  const std::lock_guard<std::mutex> hold(lock_);
  const std::size_t i = slot_of(p);
  if (i == max_blocks) {
    log::warn("memory: a block freed twice or never handed out was ignored");
    return;
  }
  block& b = blocks_[i];
  madvise(base_ + b.offset, whole_pages(b.size), MADV_DONTNEED);  // the memory goes back to the system
  b = block{};
}

std::size_t warm_pool::live_bytes() const {
  const std::lock_guard<std::mutex> hold(lock_);
  std::size_t n = 0;
  for (const block& b : blocks_) n += b.size;
  return n;
}

std::size_t warm_pool::blocks_made() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return made_;
}

namespace {
// The process's pool: SDL may free its blocks until the process ends, so it is never destroyed.
warm_pool* g_pool = nullptr;
// Held by pointer because destroying a std::thread that is still joinable ends the process, as a
// static one would if settle_warm_memory() never ran.
std::thread* g_warmer = nullptr;
void* pool_malloc(std::size_t n) { return g_pool->malloc(n); }
void* pool_calloc(std::size_t count, std::size_t size) { return g_pool->calloc(count, size); }
void* pool_realloc(void* p, std::size_t n) { return g_pool->realloc(p, n); }
void pool_free(void* p) { g_pool->free(p); }
}  // namespace

void install_warm_memory(std::size_t bytes) {
  if (g_pool != nullptr) return;
  warm_pool::allocator sdl{};
  SDL_GetMemoryFunctions(&sdl.malloc_fn, &sdl.calloc_fn, &sdl.realloc_fn, &sdl.free_fn);
  g_pool = new warm_pool(bytes, sdl);
  if (g_pool->capacity() == 0) return;
  // g_pool must be set before this call, since the four functions use it without a check.
  if (SDL_SetMemoryFunctions(pool_malloc, pool_calloc, pool_realloc, pool_free) != 0) {
    log::warn(std::string("memory: SDL kept its own allocator (") + SDL_GetError() + ")");
    g_pool->settle();
    return;
  }
  g_warmer = new std::thread([] { g_pool->warm(); });
}

void settle_warm_memory() {
  if (g_pool == nullptr) return;
  if (g_warmer != nullptr) {
    g_warmer->join();  // long done by the first frame; its pages must not come back after the rest is freed
    delete g_warmer;
    g_warmer = nullptr;
  }
  g_pool->settle();
}

}  // namespace eng::platform
