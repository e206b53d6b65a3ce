// UTF-8 stepping for texts that are revealed, measured or cut by code point.
// Malformed bytes count as one unit each, so nothing here reads past the end or loops forever.
#pragma once
#include <cstddef>
#include <string_view>

namespace eng::utf8 {

// Bytes in the code point starting at s[i]: 1..4 for a well-formed sequence, 1 for a malformed byte,
// 0 when i is at or past the end.
std::size_t sequence_length(std::string_view s, std::size_t i);

// Number of units (code points, malformed bytes counted singly).
std::size_t count(std::string_view s);

// True when every byte belongs to a well-formed sequence (no overlongs, surrogates or values past U+10FFFF).
bool valid(std::string_view s);

// Byte offset just after the first n units (s.size() when there are fewer).
std::size_t offset_of(std::string_view s, std::size_t n);

}  // namespace eng::utf8
