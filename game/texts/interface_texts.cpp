/*
 * Turns the rows of one text table into label texts and tests that table against the rules the
 * writing depends on. interface_table() runs check_interface_table once and logs what it finds,
 * but hands the table out regardless, so the lookups and the writing still cope with missing rows
 * and unknown copy sources. An "=" at the start of the ENGLISH cell makes a row a copy, and
 * copy_source makes that decision. apply_interface_texts goes through the ids by index and a copy
 * reads its source's label, so a source must stand before its copies.
 */
#include "game/texts/interface_texts.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/state/language_codes.hpp"

namespace qm {

namespace {

constexpr std::string_view kTable = "interface_labels";

// Rows that show the same text as another in every language (the first of each pair is the one kept).
constexpr std::pair<ui_label, ui_label> kEqualRows[] = {
    {ui_label::text_summon, ui_label::summon_pop_text},
    {ui_label::shop_item_1_get_text, ui_label::shop_item_2_get_text},
    {ui_label::shop_item_1_get_text, ui_label::shop_item_3_get_text},
    {ui_label::shop_item_1_get_text, ui_label::shop_item_4_get_text},
    {ui_label::shop_item_1_get_text, ui_label::shop_item_5_get_text},
    {ui_label::shop_item_1_get_text, ui_label::shop_item_6_get_text},
    {ui_label::shop_item_1_get_text, ui_label::shop_item_7_get_text},
    {ui_label::shop_item_1_get_text, ui_label::shop_item_8_get_text},
    {ui_label::btn_consumables_ok_1_text, ui_label::btn_consumables_ok_2_text},
    {ui_label::btn_consumables_close_1_text, ui_label::btn_consumables_close_2_text},
};

// Texts shown beside value columns, one line per value.
constexpr std::pair<ui_label, int> kLineCounts[] = {{ui_label::state_text_1_Text, 15}, {ui_label::state_point_text, 4}};

// Only the ENGLISH cell decides: "=text_summon" gives "text_summon", while a lone "=" gives an
// empty view and so counts as a text of its own, which the check then reports. The view points
// into the row and must not outlive it.
std::string_view copy_source(const text_table::row& r) {
  const std::string& english = r.cells[kEnglishColumn];
  return !english.empty() && english.front() == '=' ? std::string_view(english).substr(1) : std::string_view();
}

// The index found is both the place in the write order and the ui_label value, so callers may
// compare two indexes for order or cast one back to an id.
int id_index(std::string_view key) {
  for (std::size_t i = 0; i < kInterfaceTextCount; ++i)
    if (kInterfaceTextIds[i] == key) return int(i);
  return -1;
}

// The numbers of a text, as digit runs (Arabic-Indic digits read as their Western twins).
std::vector<std::string> numbers_of(std::string_view s) {
  // Order and repeats are kept, and any byte that is not a digit splits a run: "1,000" gives "1"
  // and "000", and so does "1.000", so languages may differ in their separators.
  std::vector<std::string> out;
  std::string run;
  auto flush = [&] {
    if (!run.empty()) out.push_back(run);
    run.clear();
  };
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b >= '0' && b <= '9') {
      run.push_back(char(b));
      ++i;
      continue;
    }
    // U+0660..U+0669 and U+06F0..U+06F9 are two bytes: D9 A0..A9 and DB B0..B9.
    if (i + 1 < s.size()) {
      const auto c = static_cast<unsigned char>(s[i + 1]);
      if (b == 0xD9 && c >= 0xA0 && c <= 0xA9) {
        run.push_back(char('0' + (c - 0xA0)));
        i += 2;
        continue;
      }
      if (b == 0xDB && c >= 0xB0 && c <= 0xB9) {
        run.push_back(char('0' + (c - 0xB0)));
        i += 2;
        continue;
      }
    }
    flush();
    ++i;
  }
  // A text that ends in a digit still has its last run pending here.
  flush();
  return out;
}

// Why the rich-text tags of a text do not pair up, or "".
std::string unbalanced_tags(std::string_view s) {
  std::vector<std::string_view> open;
  // The search resumes just after the "<", not after the ">", so a stray "<" hides no later tag:
  // in "a < b <b>" the first try reads " b <b", which is no tag name, and the next one finds "b".
  for (std::size_t i = s.find('<'); i != std::string_view::npos; i = s.find('<', i + 1)) {
    const std::size_t end = s.find('>', i);
    if (end == std::string_view::npos) break;
    std::string_view tag = s.substr(i + 1, end - i - 1);
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    // "color=red" is reduced to "color"; without an "=" the whole tag is the name.
    const std::size_t eq = tag.find('=');
    const std::string_view name = tag.substr(0, eq);
    if (name != "color" && name != "size" && name != "b") continue;  // not a tag: plain text
    if (!closing) {
      open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      // Tags must close innermost first: "<b><size=20></b>" fails here because "size" is on top of
      // the stack.
      return std::string("</").append(name).append("> closes no open <").append(name).append(">");
    } else {
      open.pop_back();
    }
  }
  if (!open.empty()) return std::string("<").append(open.back()).append("> is never closed");
  return "";
}

// An empty text counts as one line, and a newline at the end adds one more.
int line_count(std::string_view s) { return 1 + int(std::count(s.begin(), s.end(), '\n')); }

// The column is not checked here, so callers keep it within the table's columns. On a copy row
// this would give the raw "=" cell.
const std::string& shown(const text_table::row& r, int column) {
  const std::string& cell = r.cells[std::size_t(column)];
  return cell.empty() ? r.cells[kEnglishColumn] : cell;
}

}  // namespace

bool is_interface_string(ui_label id) {
  return id == ui_label::use_lv_no || id == ui_label::king_sword_name || id == ui_label::pet_sin_name;
}

std::vector<interface_problem> check_interface_table(const text_table& t) {
  std::vector<interface_problem> out;
  auto fail = [&out](int line, std::string_view key, int column, std::string what) {
    out.push_back({line, std::string(key), column, std::move(what)});
  };
  // Stopping here leaves one problem instead of a "missing" for each id.
  if (t.empty()) {
    fail(0, "", -1, "the table is empty or malformed");
    return out;
  }
  const auto& rows = t.rows();
  // Every id once and in write order; nothing else.
  std::size_t next = 0;
  for (const text_table::row& r : rows) {
    const int at = id_index(r.key);
    if (at < 0) {
      fail(r.line, r.key, -1, "not an interface text id");
      continue;
    }
    // The expectation restarts from the row just read, so one slip is reported once. With ids 0,
    // 1, 2, 3 and rows 0, 2, 3, row 2 fails, row 3 passes, and id 1 is reported as missing below.
    // A repeated row fails too, since its index is already behind.
    if (std::size_t(at) != next) {
      // After the last id, next equals the count; the min keeps the index inside the list.
      fail(r.line, r.key, -1,
           "out of write order: expected " + std::string(kInterfaceTextIds[std::min(next, kInterfaceTextCount - 1)]));
    }
    next = std::size_t(at) + 1;
  }
  for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
    if (t.find_row(kInterfaceTextIds[i]) == nullptr) fail(0, kInterfaceTextIds[i], -1, "missing");
  }

  for (const text_table::row& r : rows) {
    const int at = id_index(r.key);
    if (at < 0) continue;
    const std::string_view source = copy_source(r);
    if (!source.empty()) {
      const int from = id_index(source);
      // Equal indexes are included, so a row that copies itself fails as well.
      if (from < 0) {
        fail(r.line, r.key, -1, "copies \"" + std::string(source) + "\", which is not an id");
      } else if (from >= at) {
        fail(r.line, r.key, -1, "copies " + std::string(source) + ", which is written later");
      } else if (is_interface_string(ui_label(from)) || is_interface_string(ui_label(at))) {
        // One step is the limit because label_text follows a single copy and returns nothing for a
        // second.
        fail(r.line, r.key, -1, "a string neither copies nor is copied");
      } else if (const text_table::row* s = t.find_row(source); s != nullptr && !copy_source(*s).empty()) {
        fail(r.line, r.key, -1, "copies " + std::string(source) + ", itself a copy");
      }
      for (int c = 0; c < kTextColumns; ++c) {
        // An empty cell in a copy row counts as a difference too; the fallback to ENGLISH is for
        // texts of their own.
        if (r.cells[std::size_t(c)] != r.cells[kEnglishColumn]) {
          fail(r.line, r.key, c, "a copy reads the same \"=" + std::string(source) + "\" in every language");
        }
      }
      continue;
    }
    const std::vector<std::string> english_numbers = numbers_of(r.cells[kEnglishColumn]);
    for (int c = 0; c < kTextColumns; ++c) {
      const std::string& cell = r.cells[std::size_t(c)];
      if (cell.empty()) continue;
      if (cell.front() == '=') fail(r.line, r.key, c, "a text of its own starts with \"=\" (read as a copy)");
      if (const std::string why = unbalanced_tags(cell); !why.empty()) fail(r.line, r.key, c, why);
      // Each match is used up, so an ENGLISH text with "5" twice needs two fives in the cell.
      // Extra numbers in the cell are accepted, and runs compare as text: "05" does not stand for
      // "5".
      std::vector<std::string> have = numbers_of(cell);
      for (const std::string& n : english_numbers) {
        auto it = std::find(have.begin(), have.end(), n);
        if (it == have.end()) {
          fail(r.line, r.key, c, "lacks the number " + n + " of the ENGLISH text");
        } else {
          have.erase(it);
        }
      }
      // The size test comes first because size() - 2 would wrap around on a shorter cell.
      if (at == int(ui_label::use_lv_no) && (cell.size() < 2 || cell.compare(cell.size() - 2, 2, ": ") != 0)) {
        fail(r.line, r.key, c, "must end in \": \" (the level follows)");
      }
      for (const auto& [id, lines] : kLineCounts) {
        if (at == int(id) && line_count(cell) != lines) {
          fail(r.line, r.key, c,
               std::to_string(line_count(cell)) + " lines, expected " + std::to_string(lines) + " (one per value)");
        }
      }
    }
  }
  for (const auto& [keep, same] : kEqualRows) {
    const text_table::row* a = t.find_row(kInterfaceTextIds[index_of(keep)]);
    const text_table::row* b = t.find_row(kInterfaceTextIds[index_of(same)]);
    if (a == nullptr || b == nullptr || !copy_source(*a).empty() || !copy_source(*b).empty()) continue;
    for (int c = 0; c < kTextColumns; ++c) {
      // Compares what would be displayed, so an empty cell on one side is equal to a cell that
      // repeats that row's ENGLISH text.
      if (shown(*a, c) != shown(*b, c)) {
        fail(b->line, b->key, c, "must show the same text as " + a->key);
      }
    }
  }
  return out;
}

std::vector<untranslated_row> untranslated_interface_cells(const text_table& t) {
  std::vector<untranslated_row> out;
  for (const text_table::row& r : t.rows()) {
    if (!copy_source(r).empty()) continue;
    std::vector<int> empty = text_table::empty_columns(r);
    if (!empty.empty()) out.push_back({r.key, std::move(empty)});
  }
  return out;
}

const text_table& interface_table() {
  // The static's initializer runs at the first call only, so later calls neither check nor log
  // again.
  static const text_table& table = []() -> const text_table& {
    const text_table& t = game_text_table(kTable);
    for (const interface_problem& p : check_interface_table(t)) {
      std::string where = std::string(kTable) + ".tsv:" + std::to_string(p.line) + ": " + p.key;
      if (p.column >= 0) where.append(1, ' ').append(kLanguageCodes[std::size_t(p.column)]);
      eng::log::error(where + ": " + p.what);
    }
    return t;
  }();
  return table;
}

std::string_view label_text(ui_label id) { return label_text(id, kEnglishColumn); }

std::string_view label_text(ui_label id, int column) {
  const text_table& t = interface_table();
  const text_table::row* r = t.find_row(kInterfaceTextIds[index_of(id)]);
  if (r == nullptr) return {};
  if (const std::string_view source = copy_source(*r); !source.empty()) {
    r = t.find_row(source);
    // A source that is a copy itself ends the lookup with an empty text, so rows that copy each
    // other cannot loop.
    if (r == nullptr || !copy_source(*r).empty()) return {};
  }
  if (column < 0 || column >= kTextColumns) column = kEnglishColumn;
  return shown(*r, column);
}

void apply_interface_texts(int column, interface_targets& targets) {
  apply_interface_texts(interface_table(), column, targets);
}

void apply_interface_texts(const text_table& t, int column, interface_targets& targets) {
  // Unlike label_text, a bad column does not fall back to ENGLISH: the labels keep what they show.
  if (column < 0 || column >= kTextColumns) return;
  for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
    const text_table::row* r = t.find_row(kInterfaceTextIds[i]);
    if (r == nullptr) continue;  // reported by the check
    const ui_label id = ui_label(i);
    const std::string_view source = copy_source(*r);
    if (!source.empty()) {
      eng::ui_text* to = targets.labels[i];
      const int from = id_index(source);
      if (to == nullptr || from < 0) continue;
      // The source label was written earlier in this same pass, so it already holds the new
      // language. If the copy's index came first, it would take over the text from before the
      // switch.
      if (const eng::ui_text* src = targets.labels[std::size_t(from)]) {
        to->set_text(src->text());
      } else if (const text_table::row* s = t.find_row(source)) {
        to->set_text(shown(*s, column));  // a source the scene lacks still gives its text
      }
      continue;
    }
    const std::string& text = shown(*r, column);
    // The three string ids go to their string pointers and not to a label; a null target is passed
    // over.
    if (id == ui_label::use_lv_no) {
      if (targets.use_lv_no != nullptr) *targets.use_lv_no = text;
    } else if (id == ui_label::king_sword_name) {
      if (targets.king_sword_name != nullptr) *targets.king_sword_name = text;
    } else if (id == ui_label::pet_sin_name) {
      if (targets.pet_sin_name != nullptr) *targets.pet_sin_name = text;
    } else if (eng::ui_text* to = targets.labels[i]) {
      to->set_text(text);
    }
  }
}

}  // namespace qm
