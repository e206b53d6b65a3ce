/*
 * Turns RGBA pixels into a complete PNG in memory and, if asked, writes it to disk. The encoder
 * builds a zlib stream of stored blocks, keeping a running Adler-32 of the image bytes as it
 * appends them, then wraps header and stream in chunks closed by a CRC. The file writer calls the
 * encoder and takes an empty result as failure. The CRC table is computed at compile time, and
 * calls share no changing state.
 */
#include "engine/platform/png.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"

namespace eng::platform {

namespace {

// An entry is the remainder of one byte after eight shift steps, so crc32 needs one lookup a byte.
// For n = 128, seven shifts bring the set bit to the bottom and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = make_crc_table();

void put_be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v >> 24));
  out.push_back(std::uint8_t(v >> 16));
  out.push_back(std::uint8_t(v >> 8));
  out.push_back(std::uint8_t(v));
}

// Appends length, type, data and the CRC over type + data.
void put_chunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
  // The length counts the data alone, without the type or the CRC.
  put_be32(out, std::uint32_t(data.size()));
  // An index, since the inserts below may move the buffer and leave a pointer dangling.
  const std::size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const std::uint32_t crc = crc32(std::span<const std::uint8_t>(out.data() + type_at, 4 + data.size()));
  put_be32(out, crc);
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  // Undoes the inversion at the end of the previous call, so a result passed back in carries on
  // where it stopped.
  std::uint32_t c = crc ^ 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler) {
  constexpr std::uint32_t mod = 65521;
  std::uint32_t a = adler & 0xFFFFu;
  std::uint32_t b = adler >> 16;
  std::size_t i = 0;
  while (i < bytes.size()) {
    // 5552 bytes is the longest stretch whose sums cannot overflow 32 bits before the modulo.
    const std::size_t end = std::min(bytes.size(), i + 5552);
    for (; i < end; ++i) {
      a += bytes[i];
      b += a;
    }
    a %= mod;
    b %= mod;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> encode_png_rgba(std::span<const std::uint8_t> rgba, int width, int height,
                                          std::size_t stride) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t row = std::size_t(width) * 4;
  if (stride < row) return {};
  // The last row needs no padding: 2 x 3 pixels with a stride of 10 need 2 * 10 + 8 = 28 bytes.
  if (rgba.size() < stride * std::size_t(height - 1) + row) return {};

  // The filtered image: each row is a filter byte (0: none) and the row's pixels.
  const std::size_t raw_size = (row + 1) * std::size_t(height);
  constexpr std::size_t kMaxStored = 65535;
  // Rounded up: 1080 x 1920 gives 4321 * 1920 = 8296320 bytes, so 127 blocks, the last of 38910.
  const std::size_t blocks = raw_size == 0 ? 1 : (raw_size + kMaxStored - 1) / kMaxStored;

  std::vector<std::uint8_t> z;
  z.reserve(2 + raw_size + blocks * 5 + 4);
  z.push_back(0x78);  // deflate, 32 KiB window
  z.push_back(0x01);  // no dictionary, fastest; (0x7801 is a multiple of 31)
  std::uint32_t adler = 1;
  std::size_t left = raw_size;
  std::size_t y = 0;       // next source row
  std::size_t in_row = 0;  // bytes of that row (filter byte included) already emitted
  while (left > 0) {
    const std::size_t n = std::min(left, kMaxStored);
    left -= n;
    z.push_back(left == 0 ? 1 : 0);  // BFINAL on the last block, BTYPE 00 (stored)
    // The length and its complement go low byte first, unlike the big-endian numbers put_be32
    // writes.
    z.push_back(std::uint8_t(n));
    z.push_back(std::uint8_t(n >> 8));
    z.push_back(std::uint8_t(~n));
    z.push_back(std::uint8_t(~n >> 8));
    // A block may end in the middle of a row; y and in_row carry the place over into the next
    // block.
    std::size_t todo = n;
    while (todo > 0) {
      const std::size_t start = z.size();
      if (in_row == 0) {
        z.push_back(0);
        in_row = 1;
        --todo;
      } else {
        const std::size_t take = std::min(todo, row + 1 - in_row);
        const std::uint8_t* src = rgba.data() + y * stride + (in_row - 1);
        z.insert(z.end(), src, src + take);
        in_row += take;
        todo -= take;
      }
      // Adler-32 covers the filter bytes and pixels but not the block headers, so start is taken
      // after those.
      adler = adler32(std::span<const std::uint8_t>(z.data() + start, z.size() - start), adler);
      if (in_row == row + 1) {
        in_row = 0;
        ++y;
      }
    }
  }
  put_be32(z, adler);

  std::vector<std::uint8_t> out;
  out.reserve(z.size() + 64);
  const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  out.insert(out.end(), signature, signature + 8);
  std::vector<std::uint8_t> ihdr;
  put_be32(ihdr, std::uint32_t(width));
  put_be32(ihdr, std::uint32_t(height));
  ihdr.push_back(8);  // bits per channel
  ihdr.push_back(6);  // colour type: RGBA
  ihdr.push_back(0);  // compression: deflate
  ihdr.push_back(0);  // filter method 0
  ihdr.push_back(0);  // no interlace
  put_chunk(out, "IHDR", ihdr);
  put_chunk(out, "IDAT", z);
  put_chunk(out, "IEND", {});
  return out;
}

bool write_png_rgba(const std::filesystem::path& path, std::span<const std::uint8_t> rgba, int width, int height,
                    std::size_t stride) {
  const std::vector<std::uint8_t> png = encode_png_rgba(rgba, width, height, stride);
  if (png.empty()) {
    log::debug("png: cannot encode a " + std::to_string(width) + "x" + std::to_string(height) + " image");
    return false;
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) {
    log::debug("png: cannot open " + path.string() + " for writing");
    return false;
  }
  f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  // Closing flushes what the stream still buffers, so the check below also catches a write that
  // fails this late.
  f.close();
  if (!f) {
    log::debug("png: writing " + path.string() + " failed");
    return false;
  }
  return true;
}

}  // namespace eng::platform
