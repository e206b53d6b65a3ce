// A small PNG writer for screenshots: 8-bit RGBA, no filtering, the image data in "stored" (uncompressed)
// deflate blocks, so it needs no compression library. Files are large (about 4 bytes a pixel) but exact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace eng::platform {

// CRC-32 as PNG chunks use it (ISO 3309, reflected, polynomial 0xEDB88320); chainable through `crc`.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
// Adler-32 as the zlib stream around the image data uses it; chainable through `adler`.
std::uint32_t adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler = 1);

// Encodes width x height RGBA pixels (rows `stride` bytes apart, top row first). Empty for a non-positive
// size, a stride shorter than a row, or too few bytes.
std::vector<std::uint8_t> encode_png_rgba(std::span<const std::uint8_t> rgba, int width, int height, std::size_t stride);

// Writes the encoded image; false (with a log line) when it cannot be encoded or written.
bool write_png_rgba(const std::filesystem::path& path, std::span<const std::uint8_t> rgba, int width, int height,
                    std::size_t stride);

}  // namespace eng::platform
