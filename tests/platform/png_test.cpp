// The screenshot PNG writer, checked by an independent reader: chunk CRCs computed bit by bit, the zlib
// header and Adler-32, and an inflater for stored deflate blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/platform/png.hpp"

namespace {

using bytes = std::vector<std::uint8_t>;

// Does no bounds check, so the caller must know that four bytes exist from at onwards. Bytes 00 00
// 01 02 give 258.
std::uint32_t be32(const bytes& b, std::size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// CRC-32 the slow way, straight from the definition.
std::uint32_t crc_bitwise(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The register is shifted towards its low end. 0 - (c & 1) is all ones when the low bit is set
    // and zero otherwise, so the polynomial is mixed in only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Reduces after every byte, so the sums cannot overflow however long the input is. Empty input
// gives 1; the single byte 0x01 makes both sums 2, giving 0x00020002.
std::uint32_t adler_plain(const bytes& d) {
  std::uint64_t a = 1, b = 0;
  for (std::uint8_t x : d) {
    a = (a + x) % 65521;
    b = (b + a) % 65521;
  }
  return std::uint32_t((b << 16) | a);
}

// An empty error means the whole file was accepted. The early returns in read_png fill in only the
// error, so the other fields fall back to their defaults.
struct decoded {
  std::string error;
  int width = 0;
  int height = 0;
  int depth = 0;
  int colour_type = 0;
  int blocks = 0;
  bytes pixels;  // RGBA, unfiltered
};

// Reads a PNG whose image data is stored deflate blocks (what the writer makes); anything else is an error.
decoded read_png(const bytes& png) {
  decoded out;
  const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (png.size() < 8 || std::memcmp(png.data(), sig, 8) != 0) return {"bad signature"};
  std::size_t at = 8;
  bytes idat;
  bool seen_end = false;
  std::vector<std::string> order;
  // Length, type and CRC take four bytes each, so even a chunk without data, such as IEND, needs
  // 12.
  while (at + 12 <= png.size()) {
    const std::uint32_t len = be32(png, at);
    // Must come before the CRC is fetched: its position depends on len, which is still unchecked
    // file data here.
    if (at + 12 + len > png.size()) return {"chunk runs past the end"};
    const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    const std::uint32_t crc = be32(png, at + 8 + len);
    // The CRC covers the type and the data but not the length field, hence 4 + len from the type
    // onwards.
    if (crc != crc_bitwise(&png[at + 4], 4 + len)) return {"bad CRC in " + type};
    order.push_back(type);
    if (type == "IHDR") {
      if (len != 13) return {"IHDR length"};
      out.width = int(be32(png, at + 8));
      out.height = int(be32(png, at + 12));
      out.depth = png[at + 16];
      out.colour_type = png[at + 17];
      if (png[at + 18] != 0 || png[at + 19] != 0 || png[at + 20] != 0) return {"IHDR methods"};
    } else if (type == "IDAT") {
      // The data of successive IDAT chunks forms one zlib stream that may be split anywhere, so it
      // is joined before being inflated.
      idat.insert(idat.end(), png.begin() + std::ptrdiff_t(at + 8), png.begin() + std::ptrdiff_t(at + 8 + len));
    } else if (type == "IEND") {
      seen_end = true;
    }
    at += 12 + len;
  }
  if (order.empty() || order.front() != "IHDR") return {"IHDR is not first"};
  // The loop stops when fewer than 12 bytes remain, so comparing at with the size catches a short
  // tail after the last chunk.
  if (!seen_end || order.back() != "IEND" || at != png.size()) return {"IEND is not last"};
  if (idat.size() < 6) return {"no image data"};
  // Read as one big-endian number, the two header bytes must be a multiple of 31: 0x7801 is 30721
  // = 31 * 991. A low nibble of 8 means deflate.
  if (((idat[0] << 8) | idat[1]) % 31 != 0 || (idat[0] & 0x0F) != 8) return {"zlib header"};
  if (idat[1] & 0x20) return {"preset dictionary"};
  bytes raw;
  std::size_t p = 2;
  for (bool final = false; !final;) {
    if (p + 5 > idat.size()) return {"truncated block"};
    // Stored blocks end on a byte boundary, so each block header starts at bit 0 of a fresh byte:
    // one final bit, then two type bits.
    const std::uint8_t head = idat[p];
    final = head & 1;
    if (((head >> 1) & 3) != 0) return {"not a stored block"};
    // Deflate lengths are little-endian, unlike the PNG fields: bytes 21 03 mean 0x0321 = 801, and
    // the complement that follows must be 0xFCDE.
    const unsigned n = idat[p + 1] | (idat[p + 2] << 8);
    const unsigned nn = idat[p + 3] | (idat[p + 4] << 8);
    if ((n ^ 0xFFFFu) != nn) return {"LEN/NLEN mismatch"};
    p += 5;
    if (p + n > idat.size()) return {"block runs past the data"};
    raw.insert(raw.end(), idat.begin() + std::ptrdiff_t(p), idat.begin() + std::ptrdiff_t(p + n));
    p += n;
    ++out.blocks;
  }
  // Exactly the four checksum bytes must be left, which also keeps the be32 read below in range.
  if (p + 4 != idat.size()) return {"trailing bytes after the zlib stream"};
  if (be32(idat, p) != adler_plain(raw)) return {"bad Adler-32"};
  const std::size_t row = std::size_t(out.width) * 4;
  // Each row is preceded by one filter byte: a 200x100 picture needs 801 * 100 = 80100 bytes.
  if (raw.size() != (row + 1) * std::size_t(out.height)) return {"wrong amount of image data"};
  for (int y = 0; y < out.height; ++y) {
    const std::size_t r = std::size_t(y) * (row + 1);
    if (raw[r] != 0) return {"unexpected row filter"};
    out.pixels.insert(out.pixels.end(), raw.begin() + std::ptrdiff_t(r + 1), raw.begin() + std::ptrdiff_t(r + 1 + row));
  }
  return out;
}

// Channels follow different formulas of x and y, so swapped channels or shifted rows show up as
// differences. The stride must be at least w * 4.
bytes pattern(int w, int h, std::size_t stride) {
  bytes px(stride * std::size_t(h), 0xEE);  // padding bytes must not leak into the file
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &px[std::size_t(y) * stride + std::size_t(x) * 4];
      p[0] = std::uint8_t(x * 7 + y);
      p[1] = std::uint8_t(y * 13);
      p[2] = std::uint8_t(x ^ y);
      p[3] = std::uint8_t(255 - x);
    }
  }
  return px;
}

// The expected result of a round trip: the same rows with the padding after each one dropped.
bytes packed(const bytes& px, int w, int h, std::size_t stride) {
  bytes out;
  for (int y = 0; y < h; ++y) {
    const auto* row = &px[std::size_t(y) * stride];
    out.insert(out.end(), row, row + std::size_t(w) * 4);
  }
  return out;
}

TEST(Png, ChecksumsMatchTheirStandardCheckValues) {
  const std::string nine = "123456789";
  const std::span<const std::uint8_t> s(reinterpret_cast<const std::uint8_t*>(nine.data()), nine.size());
  EXPECT_EQ(eng::platform::crc32(s), 0xCBF43926u);
  // Passing the first part's CRC as the seed must give the same value as one pass over all nine
  // bytes.
  EXPECT_EQ(eng::platform::crc32(s.subspan(4), eng::platform::crc32(s.first(4))), 0xCBF43926u);  // chained
  const std::string wiki = "Wikipedia";
  EXPECT_EQ(eng::platform::adler32({reinterpret_cast<const std::uint8_t*>(wiki.data()), wiki.size()}), 0x11E60398u);
  // Long enough that the running sums need their modulo.
  bytes ff(100000, 0xFF);
  // Unreduced, the second sum would pass 10^12, far beyond 32 bits.
  EXPECT_EQ(eng::platform::adler32(ff), adler_plain(ff));
}

struct size_case {
  int w;
  int h;
  std::size_t pad;  // extra bytes per source row
  int min_blocks;
};

class PngRoundTrip : public ::testing::TestWithParam<size_case> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixels) {
  const size_case c = GetParam();
  const std::size_t stride = std::size_t(c.w) * 4 + c.pad;
  const bytes px = pattern(c.w, c.h, stride);
  const bytes png = eng::platform::encode_png_rgba(px, c.w, c.h, stride);
  const decoded d = read_png(png);
  // Fatal, because after a failed read the remaining fields hold only defaults.
  ASSERT_EQ(d.error, "");
  EXPECT_EQ(d.width, c.w);
  EXPECT_EQ(d.height, c.h);
  EXPECT_EQ(d.depth, 8);
  EXPECT_EQ(d.colour_type, 6);
  // A lower bound, so the writer may use smaller blocks. A stored block holds at most 65535 bytes:
  // 320x240 has 1281 * 240 = 307440 raw bytes and needs at least 5.
  EXPECT_GE(d.blocks, c.min_blocks);
  EXPECT_EQ(d.pixels, packed(px, c.w, c.h, stride));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(size_case{1, 1, 0, 1}, size_case{3, 2, 4, 1},
                                           // raw rows of 801 bytes: a block boundary falls inside a row
                                           size_case{200, 100, 0, 2},
                                           // exactly one full stored block (65535 = 257 rows of 255 bytes)
                                           size_case{63, 257, 8, 1}, size_case{320, 240, 12, 5}));

TEST(Png, RefusesImpossibleInput) {
  const bytes px(16, 0);
  EXPECT_TRUE(eng::platform::encode_png_rgba(px, 0, 1, 4).empty());
  EXPECT_TRUE(eng::platform::encode_png_rgba(px, 2, -1, 8).empty());
  EXPECT_TRUE(eng::platform::encode_png_rgba(px, 2, 2, 4).empty());   // stride shorter than a row
  EXPECT_TRUE(eng::platform::encode_png_rgba(px, 2, 3, 8).empty());   // too few bytes
  // The 16 bytes are exactly two rows of 8, so this call must succeed; it shows that the refusals
  // above come from their arguments.
  EXPECT_FALSE(eng::platform::encode_png_rgba(px, 2, 2, 8).empty());
}

TEST(Png, WritesTheFileAndReportsAnUnwritablePath) {
  const auto dir = std::filesystem::temp_directory_path();
  // The process id keeps test runs going on at the same time from sharing a file.
  const auto path = dir / ("qm_png_test_" + std::to_string(::getpid()) + ".png");
  const bytes px = pattern(5, 4, 20);
  ASSERT_TRUE(eng::platform::write_png_rgba(path, px, 5, 4, 20));
  std::ifstream f(path, std::ios::binary);
  const bytes file((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Not fatal, so the file is still removed when its contents are wrong.
  EXPECT_EQ(read_png(file).error, "");
  std::filesystem::remove(path);
  // The parent directory does not exist, so the file cannot be created.
  EXPECT_FALSE(eng::platform::write_png_rgba(dir / "no_such_dir_qm" / "x.png", px, 5, 4, 20));
}

}  // namespace
