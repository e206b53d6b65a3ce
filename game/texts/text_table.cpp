/*
 * Turns the tab-separated text files embedded in the program into tables looked up by key and
 * language column. Parsing checks the header, resolves the escapes of each cell and indexes the
 * rows by key; one problem anywhere leaves the whole table empty. The embedded files are parsed
 * together on first use into one process-wide store, from which the named lookup hands out
 * references. The markup check stands apart: parsing does not call it.
 */
#include "game/texts/text_table.hpp"

#include <map>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/utf8.hpp"
#include "game/embedded_data.hpp"
#include "game/state/language_codes.hpp"

namespace qm {

namespace {

constexpr std::string_view kFolder = "data/texts/";
constexpr std::string_view kSuffix = ".tsv";

// Splits a line at tabs (an empty line is one empty cell).
void split(std::string_view line, std::vector<std::string_view>& out) {
  // The cells are views into the line, so they last only as long as its bytes. Two neighbouring
  // tabs give an empty cell: "a\t\tb" becomes "a", "", "b".
  out.clear();
  std::size_t from = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', from);
    if (tab == std::string_view::npos) {
      out.push_back(line.substr(from));
      return;
    }
    out.push_back(line.substr(from, tab - from));
    from = tab + 1;
  }
}

// The cell's text with its escapes resolved; false for an unknown escape or a lone backslash at the end.
bool unescape(std::string_view cell, std::string& out, std::string& error) {
  out.clear();
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    // Checked before the index moves on, since the read of the escape letter would otherwise pass
    // the end of the cell.
    if (i + 1 == cell.size()) {
      error = "a backslash ends the cell (write \\\\ for one backslash)";
      return false;
    }
    const char e = cell[++i];
    switch (e) {
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      case 's': out.push_back(' '); break;
      case '\\': out.push_back('\\'); break;
      default:
        error = std::string("unknown escape \\") + e;
        return false;
    }
  }
  return true;
}

}  // namespace

int text_column(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i)
    if (kLanguageCodes[i] == code) return int(i);
  return -1;
}

// Keeps the open tags on a stack, so a closing tag must match the innermost one still open. A '<'
// that does not parse as a tag counts as plain text.
std::string markup_problem(std::string_view text) {
  std::vector<eng::rich_tag> open;
  for (std::size_t i = 0; i < text.size();) {
    eng::rich_tag t;
    if (text[i] != '<' || !eng::parse_rich_tag(text, i, t)) {
      ++i;
      continue;
    }
    const std::string_view tag = text.substr(i, t.len);
    if (!t.closing) {
      open.push_back(t);
    } else if (open.empty()) {
      return std::string(tag) + " at byte " + std::to_string(i) + " closes no tag";
    } else if (open.back().kind != t.kind) {
      return std::string(tag) + " at byte " + std::to_string(i) + " closes " +
             std::string(text.substr(open.back().pos, open.back().len));
    } else {
      open.pop_back();
    }
    i += t.len;
  }
  if (!open.empty()) {
    // Names the innermost tag left open, not the first one in the text.
    return std::string(text.substr(open.back().pos, open.back().len)) + " at byte " +
           std::to_string(open.back().pos) + " is never closed";
  }
  return {};
}

text_table text_table::parse(std::string_view name, std::string_view bytes, std::vector<problem>* problems) {
  text_table t;
  t.name_.assign(name);
  std::vector<problem> local;
  std::vector<problem>& found = problems != nullptr ? *problems : local;
  // The caller's list may already hold entries, so failure is judged by growth, not by the list
  // being non-empty.
  const std::size_t before = found.size();
  auto fail = [&found](int line, std::string what) { found.push_back({line, std::move(what)}); };

  if (!eng::utf8::valid(bytes)) fail(0, "the file is not valid UTF-8");
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") fail(1, "the file starts with a byte-order mark");

  std::vector<std::string_view> cells;
  std::string error;
  int line_no = 0;
  bool header_seen = false;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) fail(line_no, "a carriage return inside the line");
    // An empty line further up does not stop here: it splits into one cell and is reported for its
    // cell count.
    if (line.empty() && at >= bytes.size()) break;  // the last line's own line feed
    split(line, cells);
    if (int(cells.size()) != kTextColumns + 1) {
      fail(line_no, std::to_string(cells.size()) + " cells, expected " + std::to_string(kTextColumns + 1));
      // A first line of the wrong width still counts as the header, so the next line is read as a
      // row and not reported as a bad header too.
      if (!header_seen) header_seen = true;
      continue;
    }
    if (!header_seen) {
      header_seen = true;
      if (cells[0] != "key") fail(line_no, "the header's first cell must be \"key\"");
      for (int c = 0; c < kTextColumns; ++c) {
        if (cells[std::size_t(c) + 1] != kLanguageCodes[std::size_t(c)]) {
          // Columns are counted from 1 and the key is column 1, so language index 0 is column 2.
          fail(line_no, "header column " + std::to_string(c + 2) + " must be " + std::string(kLanguageCodes[std::size_t(c)]));
        }
      }
      continue;
    }
    row r;
    r.line = line_no;
    r.key.assign(cells[0]);
    if (r.key.empty()) fail(line_no, "empty key");
    bool ok = true;
    for (int c = 0; c < kTextColumns; ++c) {
      if (!unescape(cells[std::size_t(c) + 1], r.cells[std::size_t(c)], error)) {
        fail(line_no, std::string(kLanguageCodes[std::size_t(c)]) + ": " + error);
        ok = false;
      }
    }
    // Skipped after a failed escape, which can leave the ENGLISH cell empty or cut short and would
    // add a misleading second problem.
    if (ok && r.cells[kEnglishColumn].empty()) fail(line_no, "key \"" + r.key + "\" has no ENGLISH text");
    if (!r.key.empty()) {
      // The index holds the position the row is about to take. A repeated key skips the push
      // below, so positions and rows stay in step.
      auto [it, inserted] = t.index_.emplace(r.key, t.rows_.size());
      if (!inserted) {
        fail(line_no, "key \"" + r.key + "\" repeats line " + std::to_string(t.rows_[it->second].line));
        continue;
      }
    }
    t.rows_.push_back(std::move(r));
  }
  if (!header_seen) fail(0, "the file has no header");

  // Also drops the rows read before the first problem; the name stays.
  if (found.size() != before) {
    t.rows_.clear();
    t.index_.clear();
  }
  return t;
}

// The pointer leads into the table's own rows, so it must not outlive the table.
const text_table::row* text_table::find_row(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &rows_[it->second];
}

const std::string* text_table::find(std::string_view key, int column) const {
  if (column < 0 || column >= kTextColumns) return nullptr;
  const row* r = find_row(key);
  if (r == nullptr) return nullptr;
  const std::string& cell = r->cells[std::size_t(column)];
  return cell.empty() ? &r->cells[kEnglishColumn] : &cell;
}

std::vector<int> text_table::empty_columns(const row& r) {
  std::vector<int> out;
  for (int c = 0; c < kTextColumns; ++c)
    if (r.cells[std::size_t(c)].empty()) out.push_back(c);
  return out;
}

namespace {

// An unknown name gets a reference to the empty table here, so callers need no null check.
struct table_store {
  std::map<std::string, text_table, std::less<>> tables;
  text_table none;
};

const table_store& tables() {
  static const table_store store = [] {
    table_store s;
    for (const embedded_file& f : game_data().files) {
      std::string_view path = f.path;
      // The length test demands at least one character between folder and suffix.
      // "data/texts/weapon_names.tsv" gives the name "weapon_names".
      if (path.substr(0, kFolder.size()) != kFolder || path.size() <= kFolder.size() + kSuffix.size() ||
          path.substr(path.size() - kSuffix.size()) != kSuffix) {
        continue;
      }
      const std::string_view file = path.substr(kFolder.size());
      const std::string name(file.substr(0, file.size() - kSuffix.size()));
      std::vector<text_table::problem> problems;
      text_table t = text_table::parse(file, f.bytes, &problems);
      for (const auto& p : problems) {
        eng::log::error(std::string(file) + ":" + std::to_string(p.line) + ": " + p.what + " (the table is not used)");
      }
      // A malformed table is stored too, but empty, so asking for it later does not log its name
      // as unknown.
      s.tables.emplace(name, std::move(t));
    }
    return s;
  }();
  return store;
}

}  // namespace

const text_table& game_text_table(std::string_view name) {
  const table_store& s = tables();
  auto it = s.tables.find(name);
  if (it != s.tables.end()) return it->second;
  // One flag serves all names: only the first unknown name in the process is logged.
  static std::once_flag logged;
  std::call_once(logged, [name] { eng::log::error("no text table named " + std::string(name)); });
  return s.none;
}

void load_text_tables() { (void)tables(); }

}  // namespace qm
