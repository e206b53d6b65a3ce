// Text tables: one file per table under data/texts/ (format in data/texts/README.md), a row per key and a
// column per language code, compiled into the program and parsed once. A lookup by key and language gives
// the cell's text, or the ENGLISH text while that cell is still empty.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

inline constexpr int kTextColumns = 15;  // the language codes, in the order of kLanguageCodes
inline constexpr int kEnglishColumn = 1;

class text_table {
 public:
  struct row {
    std::string key;
    std::array<std::string, kTextColumns> cells;  // unescaped
    int line = 0;                                 // in the file, from 1
  };
  struct problem {
    int line = 0;  // 0: the whole file
    std::string what;
  };

  // Parses a file's bytes. Malformed content is reported in `problems` (when given) and makes the table
  // empty; a table is never half read.
  static text_table parse(std::string_view name, std::string_view bytes, std::vector<problem>* problems = nullptr);

  const std::string& name() const { return name_; }
  bool empty() const { return rows_.empty(); }
  const std::vector<row>& rows() const { return rows_; }

  // The text of a key in a language column (0..14): that cell, or the ENGLISH cell while it is empty. Null
  // for a key without a row or a column outside 0..14.
  const std::string* find(std::string_view key, int column) const;
  const row* find_row(std::string_view key) const;

  // The language columns of a row still empty (ENGLISH is never empty in a well-formed table).
  static std::vector<int> empty_columns(const row& r);

 private:
  struct key_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::string name_;
  std::vector<row> rows_;
  std::unordered_map<std::string, std::size_t, key_hash, std::equal_to<>> index_;
};

// The game's tables, each parsed from the program's embedded files at the first call (the text component
// calls it when the scene starts) and kept for the process. A missing or malformed table is empty and logs
// one line. Names are file names without ".tsv" ("weapon_names").
const text_table& game_text_table(std::string_view name);
// Parses every embedded table now (idempotent).
void load_text_tables();

// A text's language column for a code ("ENGLISH" -> 1), or -1.
int text_column(std::string_view code);

// The first fault of a cell's rich-text markup (a closing tag without its opening tag, or of another kind;
// an opening tag left open), or "" when every tag is paired.
std::string markup_problem(std::string_view text);

}  // namespace qm
