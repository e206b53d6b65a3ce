// The resident copy of bytes the program carries in its own file (the pictures' packed pages). Once a page is
// decoded its packed bytes are not needed until it is decoded again, and being read-only and mapped from the
// file they need not stay in memory: the system reads them again from the file when they are next touched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace eng::platform {

// Whether [p, p + n) lies wholly in a read-only segment mapped from the file of the program or of a library.
bool in_read_only_image(const void* p, std::size_t n);

// Drops the resident pages wholly inside bytes when they lie in such a segment (their contents stay what they
// were: the next read faults them in from the file); bytes anywhere else (the heap, a stack) are left as they
// are. Returns whether any page was dropped.
bool drop_resident(std::span<const std::uint8_t> bytes);

}  // namespace eng::platform
