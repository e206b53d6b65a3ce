// The packs without their pages, which every binary that never draws embeds: they must register the same
// pictures, figures and page sizes as the packs with their pages, only with no page bytes; and the binaries that
// do draw or check pictures (this one) hold the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/atlas_index.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "game/content/art.hpp"

namespace {

// A file that cannot be opened raises no error here: the stream starts in a failed state and the
// result is an empty vector, so callers have to check for empty themselves. Binary mode keeps the
// platform from translating line endings inside the pack bytes.
std::vector<std::uint8_t> read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Compares field by field, so a field added to the region type must be added here too, or a
// difference in it passes unnoticed.
bool same_region(const eng::atlas_region& a, const eng::atlas_region& b) {
  return a.page == b.page && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.left == b.left &&
         a.top == b.top && a.width == b.width && a.height == b.height && a.slice_px[0] == b.slice_px[0] &&
         a.slice_px[1] == b.slice_px[1] && a.slice_px[2] == b.slice_px[2] && a.slice_px[3] == b.slice_px[3];
}

TEST(index_pack, registers_what_the_pack_with_pages_does_without_their_bytes) {
  for (const char* group : {"ui", "characters"}) {
    SCOPED_TRACE(group);
    const auto full = read_file(std::filesystem::path(QM_ART_FIXTURES) / (std::string(group) + ".pack"));
    const auto bare = read_file(std::filesystem::path(QM_ART_FIXTURES) / (std::string(group) + ".index.pack"));
    // Stops on an unreadable fixture, which would otherwise show up only as a confusing size or
    // load failure.
    ASSERT_FALSE(full.empty());
    ASSERT_FALSE(bare.empty());
    EXPECT_LT(bare.size(), full.size());
    eng::sprite_catalog with_pages;
    eng::sprite_catalog without;
    ASSERT_TRUE(eng::load_atlas_pack(with_pages, full).ok);
    ASSERT_TRUE(eng::load_atlas_pack(without, bare).ok);
    // Equal name lists let the loop below walk one catalog and still cover both; a name found only
    // in the bare pack fails here.
    EXPECT_EQ(without.names(), with_pages.names());
    for (const std::string& name : with_pages.names()) {
      const eng::sprite_def* a = with_pages.find(name);
      const eng::sprite_def* b = without.find(name);
      // Must stop the test, since b is dereferenced next. The name came from the catalog that a is
      // looked up in.
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(a->size.x, b->size.x) << name;
      EXPECT_EQ(a->size.y, b->size.y) << name;
      EXPECT_EQ(a->art.pivot.x, b->art.pivot.x) << name;
      EXPECT_EQ(a->art.pivot.y, b->art.pivot.y) << name;
      EXPECT_TRUE(same_region(a->art.full, b->art.full)) << name;
      EXPECT_TRUE(same_region(a->art.half, b->art.half)) << name;
      EXPECT_EQ(a->art.opaque, b->art.opaque) << name;
      EXPECT_EQ(a->art.bar, b->art.bar) << name;
    }
    // Fatal because the loop indexes both page lists with one counter.
    ASSERT_EQ(without.pages().size(), with_pages.pages().size());
    for (std::size_t i = 0; i < without.pages().size(); ++i) {
      EXPECT_EQ(without.pages()[i].width, with_pages.pages()[i].width);
      EXPECT_EQ(without.pages()[i].height, with_pages.pages()[i].height);
      // Both halves matter: if the full pack lost its bytes too, the check for empty pages alone
      // would still pass.
      EXPECT_TRUE(without.pages()[i].png.empty());
      EXPECT_FALSE(with_pages.pages()[i].png.empty());
    }
  }
  // The fixture figure's parts come through the index alone.
  const auto bare = read_file(std::filesystem::path(QM_ART_FIXTURES) / "characters.index.pack");
  eng::sprite_catalog without;
  ASSERT_TRUE(eng::load_atlas_pack(without, bare).ok);
  const eng::figure_def* fig = without.figure("rig/fixture_rig/default");
  ASSERT_NE(fig, nullptr);
  EXPECT_FALSE(fig->parts.empty());
}

TEST(index_pack, the_content_checks_read_the_game_with_its_pages) {
  ASSERT_TRUE(qm::content::art_has_pages());
  // With no packs both loops below would run zero times and the test would pass having checked
  // nothing.
  ASSERT_FALSE(qm::content::art_packs().empty());
  eng::sprite_catalog cat;
  for (const auto& p : qm::content::art_packs()) {
    // The end pointer is one past the last byte, so the difference is the length.
    ASSERT_TRUE(eng::load_atlas_pack(cat, std::span<const std::uint8_t>(p.begin, std::size_t(p.end - p.begin))).ok)
        << p.group;
  }
  for (const auto& page : cat.pages()) EXPECT_FALSE(page.png.empty()) << page.name;
}

}  // namespace
