// The debug log. Every line goes to an in-memory ring of the newest lines (the tests read it) and, once the app
// has opened one, to a log file beside the save; the terminal (stderr) shows warnings and errors, and every line
// when verbose. A quiet switch silences the terminal (benchmarks, tests); the ring and the file still fill.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

// info: what the game is doing. warning: something failed and the game goes on without it.
// error: something failed that the player has to fix (no display, nowhere to save).
enum class level : std::uint8_t { info, warning, error };

// Writes one line (no trailing newline needed). debug() is the everyday line, at level info.
void debug(std::string_view line);
void info(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);
void write(level lv, std::string_view line);

// Silences the terminal; the ring and the file keep recording.
void set_quiet(bool quiet);
bool quiet();
// Shows every line on the terminal, not only warnings and errors (--verbose).
void set_verbose(bool verbose);
bool verbose();

// ---- the log file

struct file_rules {
  std::uintmax_t max_bytes = 1024 * 1024;  // a file stops growing here, its last line saying so
  int kept = 3;                            // runs kept: name.log (this run), name.1.log, name.2.log, ...
};

// Opens `path` (e.g. .../quillmoor.log) for this run: the older files move one number up, the oldest beyond
// `kept` goes, and the new file starts with the lines logged so far in this run (the ring). False (with a
// warning) when the file cannot be written; the ring and the terminal go on as before.
bool open_file(const std::filesystem::path& path, file_rules rules = {});
void close_file();
// The open log file; empty when there is none.
std::filesystem::path file_path();
// The name a run `age` runs back has: age 0 is `path` itself, age 1 is name.1.log, and so on.
std::filesystem::path rotated_path(const std::filesystem::path& path, int age);

// ---- the ring

// The newest lines, oldest first (at most ring_capacity()).
std::vector<std::string> lines();
std::size_t ring_capacity();
// True when some line in the ring contains the given text.
bool contains(std::string_view text);
// Number of ring lines containing the text (at `at_least` or a higher level).
std::size_t count(std::string_view text, level at_least = level::info);
void clear();

}  // namespace eng::log
