// The start-up's memory written ahead: large blocks come from the pool, small ones and those past its room from
// the allocator behind it, each freed by the one that made it; a block's bytes survive a realloc, a new block
// reads zero, and once settled the pool hands out nothing more while its blocks stay valid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/warm_memory.hpp"

namespace {

using eng::platform::warm_pool;

// The allocator behind the pool, counting what it is asked.
struct counts {
  int mallocs = 0, callocs = 0, reallocs = 0, frees = 0;
};
counts g_counts;
void* c_malloc(std::size_t n) {
  ++g_counts.mallocs;
  return std::malloc(n);
}
void* c_calloc(std::size_t a, std::size_t b) {
  ++g_counts.callocs;
  return std::calloc(a, b);
}
void* c_realloc(void* p, std::size_t n) {
  ++g_counts.reallocs;
  return std::realloc(p, n);
}
void c_free(void* p) {
  ++g_counts.frees;
  std::free(p);
}
const warm_pool::allocator kBehind{c_malloc, c_calloc, c_realloc, c_free};

constexpr std::size_t kMB = std::size_t(1) << 20;

TEST(WarmPool, LargeBlocksComeFromThePoolAndSmallOnesFromBehindIt) {
  g_counts = {};
  warm_pool pool(8 * kMB, kBehind);
  ASSERT_EQ(pool.capacity(), 8 * kMB);
  EXPECT_TRUE(pool.warm());
  struct case_ {
    std::size_t bytes;
    bool from_pool;
  };
  // A page made a texture (3 MB), a picture scaled to the window (2 MB), a glyph, one just under the pool's
  // smallest, then one larger than the 3.2 MB left.
  const case_ cases[] = {{2965504, true}, {2073600, true}, {4096, false}, {256 * 1024 - 1, false}, {4 * kMB, false}};
  std::vector<void*> blocks;
  for (const case_& c : cases) {
    void* p = pool.malloc(c.bytes);
    ASSERT_NE(p, nullptr) << c.bytes;
    EXPECT_EQ(pool.owns(p), c.from_pool) << c.bytes;
    std::memset(p, 0x5A, c.bytes);  // writable end to end
    blocks.push_back(p);
  }
  EXPECT_EQ(g_counts.mallocs, 3);
  EXPECT_EQ(pool.blocks_made(), 2u);
  EXPECT_EQ(pool.live_bytes(), 2965504u + 2073600u);
  // Two blocks of the pool never overlap, and each starts on a page of its own.
  EXPECT_GE(static_cast<unsigned char*>(blocks[1]) - static_cast<unsigned char*>(blocks[0]), 2965504);
  for (int i : {0, 1}) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[std::size_t(i)]) % 4096, 0u);
  for (void* p : blocks) pool.free(p);
  EXPECT_EQ(g_counts.frees, 3) << "each block goes back to the allocator that made it";
  EXPECT_EQ(pool.live_bytes(), 0u);
}

TEST(WarmPool, ANewBlockReadsZeroAndAReallocKeepsTheBytes) {
  g_counts = {};
  warm_pool pool(8 * kMB, kBehind);
  // Freed blocks are given back, never handed out again: the next block is zero though the last was written.
  void* first = pool.malloc(kMB);
  ASSERT_TRUE(pool.owns(first));
  std::memset(first, 0xFF, kMB);
  pool.free(first);
  auto* zero = static_cast<unsigned char*>(pool.calloc(512, 1024));
  ASSERT_TRUE(pool.owns(zero));
  EXPECT_EQ(g_counts.callocs, 0);
  EXPECT_TRUE(std::all_of(zero, zero + 512 * 1024, [](unsigned char b) { return b == 0; }));
  for (std::size_t i = 0; i < 512 * 1024; ++i) zero[i] = static_cast<unsigned char>(i * 7);
  // Grown within the pool, then shrunk to what the allocator behind it holds: the bytes come along.
  auto* grown = static_cast<unsigned char*>(pool.realloc(zero, 2 * kMB));
  ASSERT_TRUE(pool.owns(grown));
  for (std::size_t i = 0; i < 512 * 1024; i += 4099) ASSERT_EQ(grown[i], static_cast<unsigned char>(i * 7)) << i;
  auto* small = static_cast<unsigned char*>(pool.realloc(grown, 1000));
  ASSERT_FALSE(pool.owns(small));
  for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(small[i], static_cast<unsigned char>(i * 7)) << i;
  EXPECT_EQ(pool.live_bytes(), 0u) << "the pool's blocks were freed by the reallocs";
  // A pointer of the allocator behind reallocs there.
  small = static_cast<unsigned char*>(pool.realloc(small, 2000));
  EXPECT_EQ(g_counts.reallocs, 1);
  pool.free(small);
}

TEST(WarmPool, SettledItHandsOutNothingMoreAndItsBlocksStay) {
  g_counts = {};
  warm_pool pool(8 * kMB, kBehind);
  auto* kept = static_cast<unsigned char*>(pool.malloc(kMB));
  ASSERT_TRUE(pool.owns(kept));
  std::memset(kept, 0x33, kMB);
  pool.settle();
  EXPECT_TRUE(std::all_of(kept, kept + kMB, [](unsigned char b) { return b == 0x33; }));
  void* later = pool.malloc(kMB);
  EXPECT_FALSE(pool.owns(later));
  pool.free(later);
  pool.free(kept);
  EXPECT_EQ(pool.live_bytes(), 0u);
  EXPECT_EQ(pool.blocks_made(), 1u);
}

}  // namespace
