// Runs the real app to render screens to PNG files (under Xvfb when it is installed, as a player's
// desktop would) and checks that they show something: not blank, and glyph pixels where the texts are.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
};

std::uint32_t be32(const std::uint8_t* p) { return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Decodes the app's screenshots: 8-bit RGBA, filter 0, deflate in stored blocks.
std::optional<image> read_png(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8 || !std::equal(sig, sig + 8, bytes.begin())) return std::nullopt;
  image img;
  std::vector<std::uint8_t> z;
  for (std::size_t pos = 8; pos + 12 <= bytes.size();) {
    const std::uint32_t len = be32(&bytes[pos]);
    const std::string type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
    if (pos + 12 + len > bytes.size()) return std::nullopt;
    const std::uint8_t* data = &bytes[pos + 8];
    if (type == "IHDR") {
      img.width = int(be32(data));
      img.height = int(be32(data + 4));
      if (data[8] != 8 || data[9] != 6) return std::nullopt;  // 8-bit RGBA only
    } else if (type == "IDAT") {
      z.insert(z.end(), data, data + len);
    }
    pos += 12 + len;
  }
  if (img.width <= 0 || img.height <= 0 || z.size() < 2) return std::nullopt;
  std::vector<std::uint8_t> raw;
  for (std::size_t p = 2; p < z.size();) {
    const std::uint8_t header = z[p];
    if (((header >> 1) & 3) != 0 || p + 5 > z.size()) return std::nullopt;  // stored blocks only
    const std::size_t n = std::size_t(z[p + 1]) | (std::size_t(z[p + 2]) << 8);
    if (p + 5 + n > z.size()) return std::nullopt;
    raw.insert(raw.end(), z.begin() + std::ptrdiff_t(p + 5), z.begin() + std::ptrdiff_t(p + 5 + n));
    p += 5 + n;
    if (header & 1) break;
  }
  const std::size_t row = std::size_t(img.width) * 4;
  if (raw.size() < (row + 1) * std::size_t(img.height)) return std::nullopt;
  img.rgba.reserve(row * std::size_t(img.height));
  for (int y = 0; y < img.height; ++y) {
    const std::uint8_t* r = &raw[std::size_t(y) * (row + 1)];
    if (r[0] != 0) return std::nullopt;  // no filter
    img.rgba.insert(img.rgba.end(), r + 1, r + 1 + row);
  }
  return img;
}

bool have_xvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Renders a screen; the path of the PNG, or empty on failure.
std::filesystem::path shoot(const std::string& name, const std::string& args) {
  const auto dir = std::filesystem::temp_directory_path() / "quillmoor-shots";
  std::filesystem::create_directories(dir);
  const auto out = dir / (name + ".png");
  std::filesystem::remove(out);
  const auto store = dir / (name + ".db");
  std::filesystem::remove(store);
  std::string cmd = std::string(have_xvfb() ? "xvfb-run -a " : "") + "\"" QM_APP_PATH "\" --screenshot \"" +
                    out.string() + "\" --store \"" + store.string() + "\" --size 540x960 " + args + " >\"" +
                    (dir / (name + ".log")).string() + "\" 2>&1";
  if (std::system(cmd.c_str()) != 0) return {};
  return std::filesystem::exists(out) ? out : std::filesystem::path{};
}

// Pixels in a band of rows that match a predicate.
template <class Pred>
int count_in_rows(const image& img, float from, float to, Pred pred) {
  int n = 0;
  for (int y = int(from * float(img.height)); y < int(to * float(img.height)); ++y) {
    for (int x = 0; x < img.width; ++x) n += pred(img.at(x, y)) ? 1 : 0;
  }
  return n;
}

int distinct_colours(const image& img) {
  std::vector<std::uint32_t> seen;
  for (int y = 0; y < img.height; y += 7) {
    for (int x = 0; x < img.width; x += 7) {
      const std::uint8_t* p = img.at(x, y);
      const std::uint32_t c = (std::uint32_t(p[0]) << 16) | (p[1] << 8) | p[2];
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      if (seen.size() > 64) return int(seen.size());
    }
  }
  return int(seen.size());
}

class title_shot : public ::testing::TestWithParam<const char*> {};

TEST_P(title_shot, ShowsTheTitleAndTheNoticeInTheLanguage) {
  const std::string lang = GetParam();
  const auto path = shoot("title_" + lang, "--scene kelvo_load --after 1.5 --language " + lang);
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->width, 540);
  EXPECT_EQ(img->height, 960);
  EXPECT_GT(distinct_colours(*img), 3) << "blank image";
  // The title's warm gold glyphs in the band where the title sits.
  const int gold = count_in_rows(*img, 0.22f, 0.40f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 180 && p[2] > 100 && p[2] < 210;
  });
  EXPECT_GT(gold, 2000) << "no title glyphs";
  // The notice's light glyphs under it.
  const int light = count_in_rows(*img, 0.45f, 0.62f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  });
  EXPECT_GT(light, 300) << "no notice glyphs";
}

INSTANTIATE_TEST_SUITE_P(Languages, title_shot, ::testing::Values("ENGLISH", "KOREA", "JAPAN", "CHINA", "EGYPT"));

TEST(village_shot, ShowsTheVillageWithItsBuildingsAndMenu) {
  const auto path = shoot("village", "--scene play --after 3 --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  EXPECT_GT(distinct_colours(*img), 12) << "too plain for the village";
  // Sky above the rooftops.
  const int sky = count_in_rows(*img, 0.08f, 0.25f, [](const std::uint8_t* p) {
    return p[2] > 200 && p[1] > 170 && p[0] < 190;
  });
  EXPECT_GT(sky, 20000) << "no sky";
  // The building menu's labels along the bottom (light gold on the dark bar; white on stand-in buttons).
  const int labels = count_in_rows(*img, 0.84f, 1.0f, [](const std::uint8_t* p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 140;
  });
  EXPECT_GT(labels, 300) << "no menu labels";
}

TEST(status_shot, ShowsTheStatusScreenWithItsLines) {
  const auto path = shoot("status", "--scene play --after 2 --open state --language ENGLISH");
  ASSERT_FALSE(path.empty()) << "the app did not write a screenshot";
  const auto img = read_png(path);
  ASSERT_TRUE(img.has_value());
  // The light panel in the lower half, with dark text lines on it.
  const int panel = count_in_rows(*img, 0.45f, 0.70f, [](const std::uint8_t* p) {
    return p[0] > 220 && p[1] > 210 && p[2] > 160 && p[2] < 235;
  });
  EXPECT_GT(panel, 40000) << "no status panel";
  const int ink = count_in_rows(*img, 0.45f, 0.70f, [](const std::uint8_t* p) {
    return p[0] < 80 && p[1] < 80 && p[2] < 80;
  });
  EXPECT_GT(ink, 1500) << "no status lines";
}

}  // namespace
