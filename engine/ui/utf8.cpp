/*
 * Steps through UTF-8 by judging the lead byte and its continuation bytes; count(), valid() and
 * offset_of() all advance by sequence_length(), so they agree on where units begin.
 */
#include "engine/ui/utf8.hpp"

namespace eng::utf8 {

namespace {
bool cont(unsigned char b, unsigned char lo = 0x80, unsigned char hi = 0xBF) { return b >= lo && b <= hi; }
}  // namespace

std::size_t sequence_length(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return 1;
  std::size_t len = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  // C0 and C1 are left out because they could only encode values below 0x80, which fit in one
  // byte.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    // Only the second byte has a narrowed range: ED A0 80 fails because A0 is above 9F, so ED
    // counts as a single unit.
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    return 1;
  }
  // A sequence cut off by the end of the string is counted byte by byte.
  if (i + len > s.size()) return 1;
  if (!cont(static_cast<unsigned char>(s[i + 1]), lo, hi)) return 1;
  for (std::size_t k = 2; k < len; ++k) {
    if (!cont(static_cast<unsigned char>(s[i + k]))) return 1;
  }
  return len;
}

std::size_t count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += sequence_length(s, i)) ++n;
  return n;
}

bool valid(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = sequence_length(s, i);
    if (len == 1 && static_cast<unsigned char>(s[i]) >= 0x80) return false;
    i += len;
  }
  return true;
}

std::size_t offset_of(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) i += sequence_length(s, i);
  return i;
}

}  // namespace eng::utf8
