// Where the window draws its textures itself, an atlas page is decoded straight into its texture, in the
// texture's own pixel format. The pixels must be those SDL_image gives for the page, in that format, and bytes
// that are not the page's PNG must be refused without writing a picture that would then be drawn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/pictures.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/platform/fixture_packs.hpp"

namespace {

// The page as SDL_image decodes it, converted to 32-bit ARGB: empty when it cannot.
std::vector<std::uint32_t> by_sdl_image(const eng::atlas_page& p) {
  SDL_RWops* rw = SDL_RWFromConstMem(p.png.data(), int(p.png.size()));
  SDL_Surface* s = rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr;
  if (s == nullptr) return {};
  std::vector<std::uint32_t> out(std::size_t(s->w) * std::size_t(s->h));
  const bool ok = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                                    out.data(), s->w * 4) == 0;
  SDL_FreeSurface(s);
  if (!ok) out.clear();
  return out;
}

// Pages with flat fills and hard edges (the fixtures) and with soft alpha and gradients (the game's effects).
TEST(PageDecode, APageDecodedIntoATextureHasSdlImagesPixels) {
  IMG_Init(IMG_INIT_PNG);
  eng::sprite_catalog fixtures;
  ASSERT_TRUE(eng::load_atlas_pack(fixtures, fixture_packs::pack("ui")).ok);
  std::vector<const eng::atlas_page*> pages;
  for (const eng::atlas_page& p : fixtures.pages()) pages.push_back(&p);
  qm::register_content();
  for (const eng::atlas_page& p : eng::sprite_catalog::global().pages()) {
    if (p.half && p.name.rfind("effects ", 0) == 0 && pages.size() < fixtures.pages().size() + 2) pages.push_back(&p);
  }
  ASSERT_GE(pages.size(), fixtures.pages().size() + 2);
  for (const eng::atlas_page* p : pages) {
    const std::vector<std::uint32_t> want = by_sdl_image(*p);
    ASSERT_EQ(want.size(), std::size_t(p->width) * std::size_t(p->height)) << p->name;
    // A row longer than the picture, as a texture's may be, and its tail left alone.
    const int pitch = p->width * 4 + 64;
    std::vector<std::uint8_t> got(std::size_t(pitch) * std::size_t(p->height), 0xA5);
    ASSERT_TRUE(eng::platform::decode_png_into(*p, got.data(), pitch)) << p->name;
    std::size_t differ = 0;
    bool tails = true;
    for (int y = 0; y < p->height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(got.data() + std::size_t(y) * std::size_t(pitch));
      const std::uint32_t* wanted = want.data() + std::size_t(y) * std::size_t(p->width);
      for (int x = 0; x < p->width; ++x) differ += row[x] != wanted[x];
      const std::uint8_t* tail = got.data() + std::size_t(y) * std::size_t(pitch);
      for (int k = p->width * 4; k < pitch; ++k) tails = tails && tail[k] == 0xA5;
    }
    EXPECT_EQ(differ, 0u) << p->name;
    EXPECT_TRUE(tails) << p->name;
  }
}

TEST(PageDecode, BytesThatAreNotThePagesPngAreRefused) {
  eng::log::set_quiet(true);
  eng::log::clear();
  eng::sprite_catalog fixtures;
  ASSERT_TRUE(eng::load_atlas_pack(fixtures, fixture_packs::pack("ui")).ok);
  ASSERT_FALSE(fixtures.pages().empty());
  const eng::atlas_page& page = fixtures.pages().front();
  std::vector<std::uint8_t> pixels(std::size_t(page.width + 1) * std::size_t(page.height + 1) * 4);
  const int pitch = (page.width + 1) * 4;

  const std::vector<std::uint8_t> whole(page.png.begin(), page.png.end());
  const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2));
  std::vector<std::uint8_t> garbled = whole;
  for (std::size_t i = 64; i < garbled.size(); i += 97) garbled[i] ^= 0x5A;
  const std::vector<std::uint8_t> not_png(200, 0x42);
  struct case_ {
    const char* what;
    std::span<const std::uint8_t> bytes;
    int w, h, pitch;
  };
  const case_ cases[] = {
      {"cut short", cut, page.width, page.height, pitch},
      {"garbled", garbled, page.width, page.height, pitch},
      {"not a PNG", not_png, page.width, page.height, pitch},
      {"no bytes", {}, page.width, page.height, pitch},
      {"another width than the page's", whole, page.width + 1, page.height, pitch},
      {"another height than the page's", whole, page.width, page.height + 1, pitch},
      {"rows too short for the page", whole, page.width, page.height, page.width * 4 - 4},
  };
  for (const case_& c : cases) {
    eng::atlas_page p = page;
    p.png = c.bytes;
    p.width = c.w;
    p.height = c.h;
    EXPECT_FALSE(eng::platform::decode_png_into(p, pixels.data(), c.pitch)) << c.what;
  }
  EXPECT_GE(eng::log::count("is not a PNG of"), 4u);
  // And the page itself still decodes.
  EXPECT_TRUE(eng::platform::decode_png_into(page, pixels.data(), pitch));
  eng::log::set_quiet(false);
}

}  // namespace
