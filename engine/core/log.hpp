// The debug log: plain lines to stderr and an in-memory ring of the newest lines,
// which tests read. A quiet switch silences stderr (benchmarks); the ring still fills.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

// Writes one line (no trailing newline needed).
void debug(std::string_view line);

// Silences stderr output; the ring keeps recording.
void set_quiet(bool quiet);
bool quiet();

// The newest lines, oldest first (at most ring_capacity()).
std::vector<std::string> lines();
std::size_t ring_capacity();
// True when some line in the ring contains the given text.
bool contains(std::string_view text);
// Number of ring lines containing the text.
std::size_t count(std::string_view text);
void clear();

}  // namespace eng::log
