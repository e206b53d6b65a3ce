// What the window gives back: the packed pages' resident bytes once decoded (only where they lie in the
// program's own read-only file mapping, never the heap's or a stack's), and a texture's scaled copies with
// the texture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "engine/platform/draw_target.hpp"
#include "engine/platform/resident.hpp"
#include "tests/platform/window_pixels.hpp"

namespace {

using eng::platform::drop_resident;
using eng::platform::in_read_only_image;

// Several pages of bytes in the program's read-only data, none of them zero.
constexpr std::size_t kPackedSize = 5 * 4096 + 123;
struct packed_bytes {
  std::uint8_t b[kPackedSize];
};
constexpr packed_bytes make_packed() {
  packed_bytes p{};
  for (std::size_t i = 0; i < kPackedSize; ++i) p.b[i] = std::uint8_t(1 + (i * 7) % 251);
  return p;
}
const packed_bytes kPacked = make_packed();

std::uint64_t sum(std::span<const std::uint8_t> s) { return std::accumulate(s.begin(), s.end(), std::uint64_t(0)); }

TEST(Resident, OnlyTheProgramsReadOnlyBytesCountAsItsImage) {
  EXPECT_TRUE(in_read_only_image(kPacked.b, kPackedSize));
  EXPECT_TRUE(in_read_only_image("a literal", 9));
  std::vector<std::uint8_t> heap(kPackedSize, 3);
  std::uint8_t stack[64] = {};
  static std::uint8_t writable[64];
  EXPECT_FALSE(in_read_only_image(heap.data(), heap.size()));
  EXPECT_FALSE(in_read_only_image(stack, sizeof stack));
  EXPECT_FALSE(in_read_only_image(writable, sizeof writable));
  EXPECT_FALSE(in_read_only_image(nullptr, 16));
  EXPECT_FALSE(in_read_only_image(kPacked.b, 0));
}

TEST(Resident, DroppedBytesReadTheSameAndOthersAreLeftAlone) {
  const std::span<const std::uint8_t> packed(kPacked.b, kPackedSize);
  const std::uint64_t before = sum(packed);
  ASSERT_TRUE(drop_resident(packed)) << "five whole pages lie inside the span";
  EXPECT_EQ(sum(packed), before) << "read again from the file";
  EXPECT_EQ(kPacked.b[0], 1);
  EXPECT_EQ(kPacked.b[kPackedSize - 1], std::uint8_t(1 + ((kPackedSize - 1) * 7) % 251));

  // The heap is never dropped: its pages would come back as zeros.
  std::vector<std::uint8_t> heap(8 * 4096);
  for (std::size_t i = 0; i < heap.size(); ++i) heap[i] = std::uint8_t(1 + i % 200);
  const std::uint64_t heap_sum = sum(heap);
  EXPECT_FALSE(drop_resident(heap));
  EXPECT_EQ(sum(heap), heap_sum);
  // A span too short to hold a whole page drops nothing.
  EXPECT_FALSE(drop_resident(packed.subspan(1, 100)));
}

// A picture of 200 x 200 pixels in one colour, as a texture the target scales.
SDL_Texture* plain_picture(eng::platform::draw_target& target) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  if (picture == nullptr) return nullptr;
  SDL_FillRect(picture, nullptr, 0xFF336699u);
  SDL_Texture* t = target.texture_from(picture);
  SDL_FreeSurface(picture);
  return t;
}

// The software window recording into its pixels, and the plain picture as a texture it scales.
class ScaledCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(window.renderer, nullptr);
    window.record(target);
    picture = plain_picture(target);
    ASSERT_NE(picture, nullptr);
  }
  // One frame: the whole picture at dst over a clear.
  void frame(const SDL_FRect& dst) {
    target.clear({0, 0, 0, 255});
    target.copy(picture, SDL_Rect{0, 0, 200, 200}, dst, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
    target.finish();
  }
  const window_pixels window{540, 960};
  eng::platform::draw_target target{window.renderer};
  SDL_Texture* picture = nullptr;
};

// A texture drawn scaled, frame after frame, keeps a scaled copy; freeing the texture frees the copy with it,
// not a couple of seconds later when the copy would age out.
TEST_F(ScaledCopies, GoWithTheirTexture) {
  // Moving at one size, 2.5 times its own.
  for (int f = 0; f < 6; ++f) frame(SDL_FRect{float(10 + f), 100.0f, 500.0f, 500.0f});
  ASSERT_GT(target.kept_bytes(), 0u) << "the moving copy was kept at its size";
  target.release(picture);
  EXPECT_EQ(target.kept_bytes(), 0u);
  target.clear({0, 0, 0, 255});
  target.finish();
}

// A large scaled copy (a backdrop's layer) holds megabytes: once no call draws its picture at that size, or, kept
// as it stood, where it stood, it goes within a few frames, not when it would age out two seconds later. A
// battle opens with a zoom and then a camera that follows the hero: each layer once at rest, then at a few of the
// zoom's sizes, then moving.
TEST_F(ScaledCopies, LargeOnesNoCallDrawsAnyMoreGoWithinAFewFrames) {
  struct step {
    const char* what;
    int frames;
    float dx;       // moves this much a frame
    float grow;     // grows this much a frame
    bool drawn;
  };
  struct case_ {
    const char* name;
    std::vector<step> steps;
    std::size_t bytes_after;  // what is kept at the end
  };
  constexpr std::size_t kWhole = 500u * 500u * 4u;  // the picture at the size it moves at
  const case_ cases[] = {
      {"moving, then zooming", {{"moving", 6, 1.0f, 0.0f, true}, {"zooming", 10, 0.0f, 7.0f, true}}, 0},
      {"moving, then gone", {{"moving", 6, 1.0f, 0.0f, true}, {"gone", 10, 0.0f, 0.0f, false}}, 0},
      {"at rest, then gone", {{"at rest", 6, 0.0f, 0.0f, true}, {"gone", 10, 0.0f, 0.0f, false}}, 0},
      {"at rest, then moving", {{"at rest", 6, 0.0f, 0.0f, true}, {"moving", 10, 1.0f, 0.0f, true}}, kWhole},
      {"moving on", {{"moving", 16, 1.0f, 0.0f, true}}, kWhole},
  };
  for (const case_& c : cases) {
    // A target of its own for each case, on the same window.
    eng::platform::draw_target fresh(window.renderer);
    window.record(fresh);
    SDL_Texture* t = plain_picture(fresh);
    ASSERT_NE(t, nullptr);
    const SDL_Rect src{0, 0, 200, 200};
    SDL_FRect dst{10.0f, 100.0f, 500.0f, 500.0f};
    int dots = 0;
    for (const step& s : c.steps) {
      for (int f = 0; f < s.frames; ++f) {
        dst.x += s.dx;
        dst.w += s.grow;
        dst.h += s.grow;
        fresh.clear({0, 0, 0, 255});
        if (s.drawn) fresh.copy(t, src, dst, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
        // Something moves over it every frame, so that it is drawn again where that goes.
        const SDL_FRect dot{float(100 + 3 * ++dots), 300.0f, 10.0f, 10.0f};
        fresh.fill_rects(&dot, 1, {250, 250, 250, 255}, SDL_BLENDMODE_NONE);
        fresh.finish();
      }
      if (&s == &c.steps.front()) {
        EXPECT_GT(fresh.kept_bytes(), 0u) << c.name << ": a copy is kept " << s.what;
      }
    }
    EXPECT_EQ(fresh.kept_bytes(), c.bytes_after) << c.name;
    fresh.release(t);
    fresh.clear({0, 0, 0, 255});
    fresh.finish();
  }
}

// A battle's opening zoom holds a layer's size for two frames now and then: scaling it whole at such a size (two
// or three screens of pixels) for one more frame costs more than scaling what shows, and the copy goes again at
// the next size. Only a size held for three frames running is kept whole.
TEST_F(ScaledCopies, AZoomHoldingEachSizeForTwoFramesIsNotScaledWhole) {
  float x = 10.0f;
  for (int size = 0; size < 8; ++size) {
    const float side = 1000.0f - 40.0f * float(size);
    for (int f = 0; f < 2; ++f) {
      frame(SDL_FRect{x += 1.0f, 100.0f, side, side});
      EXPECT_EQ(target.kept_bytes(), 0u) << "size " << size << ", its frame " << f;
    }
  }
  // Held for a third frame, it is kept at its size.
  for (int f = 0; f < 3; ++f) frame(SDL_FRect{x += 1.0f, 100.0f, 600.0f, 600.0f});
  EXPECT_EQ(target.kept_bytes(), 600u * 600u * 4u);
  target.release(picture);
  target.clear({0, 0, 0, 255});
  target.finish();
}

}  // namespace
