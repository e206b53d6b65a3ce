// Memory written once before it is needed. Fresh memory costs the system a fault for every 4 KB written first
// (about a millisecond a megabyte here), and a window's first frame writes megabytes on the main thread: the
// first screen's page made a texture, a picture scaled to the window. While SDL opens the window (the longest
// part of the start-up) a worker makes a block of memory resident, and SDL's large allocations of the start-up
// are carved from it; once the first frame is up the rest of the block is given back and SDL allocates as before.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <mutex>

namespace eng::platform {

class warm_pool {
 public:
  struct allocator {
    SDL_malloc_func malloc_fn;
    SDL_calloc_func calloc_fn;
    SDL_realloc_func realloc_fn;
    SDL_free_func free_fn;
  };
  // Allocations of at least this many bytes come from the pool while it has room.
  static constexpr std::size_t min_bytes = 256 * 1024;
  static constexpr std::size_t max_blocks = 64;

  // A pool of `bytes` (rounded up to whole pages), the rest going to `fallback`; empty when the system refuses
  // the mapping (everything then goes to the fallback).
  warm_pool(std::size_t bytes, const allocator& fallback);
  ~warm_pool();
  warm_pool(const warm_pool&) = delete;
  warm_pool& operator=(const warm_pool&) = delete;

  // Makes the whole pool resident without writing to it (so it may run on another thread while blocks are in
  // use). False when the system cannot (the memory is then faulted in as it is written, as anywhere else).
  bool warm();
  // Blocks handed out stay valid; no new one comes from the pool, and its untouched rest is given back.
  void settle();

  void* malloc(std::size_t n);
  void* calloc(std::size_t count, std::size_t size);
  void* realloc(void* p, std::size_t n);
  void free(void* p);

  bool owns(const void* p) const;
  // Bytes of the pool's blocks in use now, and blocks handed out so far.
  std::size_t live_bytes() const;
  std::size_t blocks_made() const;
  std::size_t capacity() const { return size_; }

 private:
  struct block {
    std::size_t offset = 0;
    std::size_t size = 0;  // 0: free slot
  };
  void* carve(std::size_t n);
  // The slot of the block at p (max_blocks: none), with the lock held.
  std::size_t slot_of(const void* p) const;
  std::size_t size_of(const void* p) const;

  allocator fallback_;
  unsigned char* base_ = nullptr;
  std::size_t size_ = 0;
  std::size_t next_ = 0;  // the first byte not handed out
  std::atomic<bool> open_{true};
  mutable std::mutex lock_;
  block blocks_[max_blocks];
  std::size_t made_ = 0;
};

// SDL's allocations go through one process-wide pool of `bytes`, made resident on a thread of its own; call
// before SDL_Init (pointers SDL allocated before are still freed by the allocator that made them).
void install_warm_memory(std::size_t bytes);
// After the first frame: the pool's rest is given back.
void settle_warm_memory();

}  // namespace eng::platform
