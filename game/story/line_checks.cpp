/*
 * Looks for faults in the story's text tables in two separate passes, one over the words and one
 * over their laid-out size, and appends each fault to the caller's list without clearing what is
 * already there. The word pass sends each kind of table through check_rows, varying the names it
 * excuses and one rule for Latin sets. The size pass first probes for real font metrics, then
 * switches the global language hint column by column and measures the cells in a throwaway scene,
 * putting the hint back at the end. kOwnTables picks the checks and boxes by table name; a name
 * not listed there gets the dialog check and the bubble's box.
 */
#include "game/story/line_checks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/script_check.hpp"
#include "game/texts/text_fonts.hpp"
#include "game/texts/text_table.hpp"

namespace qm::story {

namespace {

// Seeds line_names, so it has to be spelled as the ENGLISH cells spell it; otherwise a line of
// nothing but this name would be reported when a Latin set repeats it.
constexpr std::string_view kHero = "Kelvo";

// The result is a view into the argument, so the string behind it must outlive it. Text of blanks
// alone gives an empty view.
std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The text as shown: rich-text tags removed.
std::string shown(std::string_view cell) {
  eng::ui_text t(cell);
  return t.plain_text();
}

// Lists the exceptions, so a code added to kLanguageCodes counts as Latin until it is named here.
bool is_latin_set(std::size_t column) {
  const std::string_view code = kLanguageCodes[column];
  return code != "KOREA" && code != "JAPAN" && code != "RUSIA" && code != "TAIWAN" && code != "CHINA" &&
         code != "EGYPT";
}

// The whole trimmed cell must be the code; a sentence that merely contains one passes.
bool is_placeholder(std::string_view cell) {
  const std::string_view t = trimmed(cell);
  return t == "EGY" || is_language_code(t);
}

// A byte that may belong to a word: an ASCII letter or digit, or any byte of a multi-byte letter (a name
// followed by "'s" is not a name alone).
bool word_byte(char c) {
  // Plain char may be signed, and a byte from 0x80 up would then be negative and fail the first
  // comparison.
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
}

// Whether the text has letters left once every name is taken out of it (whole words only).
bool words_beyond_names(std::string text, const std::vector<std::string>& names) {
  // Works on its own copy. "Kelvo!" becomes blanks and "!", so no letters are left and the result
  // is false; "Kelvo's" keeps its "s" and gives true.
  for (const std::string& name : names) {
    if (name.empty()) continue;
    // Searching on from at + 1 lets a match rejected inside a longer word be followed by a
    // whole-word one later in the text.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
      const std::size_t end = at + name.size();
      if ((at > 0 && word_byte(text[at - 1])) || (end < text.size() && word_byte(text[end]))) continue;
      // Overwriting with spaces instead of erasing keeps the offsets valid and stops the words on
      // either side from joining into a new one.
      std::fill(text.begin() + std::ptrdiff_t(at), text.begin() + std::ptrdiff_t(end), ' ');
    }
  }
  return scripts_of(text) != 0;
}

std::string cell_name(const text_table::row& r, std::size_t column) {
  return "\"" + r.key + "\" " + std::string(kLanguageCodes[column]);
}

struct rules {
  bool latin_may_match_english = false;  // names: a Latin set may write the English name
};

// The row test comes first and settles a row that is alike in every set, with one problem or none.
// Otherwise each cell gets at most one problem, because every finding but the last moves on to the
// next cell.
void check_rows(std::string_view file, const text_table& table, const std::vector<std::string>& names, const rules& how,
                std::vector<problem>& problems) {
  const auto bad = [&](const text_table::row& r, std::string what) {
    problems.push_back({std::string(file), r.line, std::move(what)});
  };
  for (const text_table::row& r : table.rows()) {
    const std::string english = shown(r.cells[kEnglishColumn]);
    // One text in every set: a line declared the same everywhere, fine for dots and outcries only.
    const bool same_everywhere = std::all_of(r.cells.begin(), r.cells.end(), [&](const std::string& c) {
      return trimmed(c) == trimmed(r.cells[kEnglishColumn]);
    });
    // A row empty in every set falls through, so that each of its cells is reported as empty.
    // Names get no exemption here: "Kelvo" in all the sets is reported, even with
    // latin_may_match_english set.
    if (same_everywhere && !trimmed(english).empty()) {
      if (scripts_of(english) != 0) {
        bad(r, "\"" + r.key + "\": the same text in all 15 sets, and it has words (English left in every set)");
      }
      continue;
    }
    for (std::size_t c = 0; c < r.cells.size(); ++c) {
      const std::string& cell = r.cells[c];
      if (trimmed(cell).empty()) {
        bad(r, cell_name(r, c) + ": empty");
        continue;
      }
      if (is_placeholder(cell)) {
        bad(r, cell_name(r, c) + ": placeholder \"" + std::string(trimmed(cell)) + "\"");
        continue;
      }
      const std::string text = shown(cell);
      if (scripts_of(text) != 0) {
        const std::string why = wrong_script(kLanguageCodes[c], text);
        if (!why.empty()) {
          bad(r, cell_name(r, c) + ": " + why);
          continue;
        }
      }
      // The English column is left out because it would match itself. The comparison uses the
      // shown text, so differing tags do not hide a copy: "Kelvo, run!" repeated in a Latin set is
      // reported for "run", while "Kelvo!" is not.
      if (c != std::size_t(kEnglishColumn) && is_latin_set(c) && !how.latin_may_match_english &&
          trimmed(text) == trimmed(english) && words_beyond_names(english, names)) {
        bad(r, cell_name(r, c) + ": reads as the English text");
      }
    }
  }
}

std::string fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", double(v));
  return buf;
}

}  // namespace

std::vector<std::string> line_names(const text_table& speakers) {
  std::vector<std::string> names{std::string(kHero)};
  for (const text_table::row& r : speakers.rows()) {
    // The view from trimmed points into the temporary that shown returns, which lives only to the
    // end of this statement; the name must be copied out here, not kept as a view.
    std::string name(trimmed(shown(r.cells[kEnglishColumn])));
    // Names without letters and repeated names are dropped.
    if (scripts_of(name) != 0 && std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(std::move(name));
    }
  }
  // Longest first, so that "Blacksmith Hans" goes before a shorter name inside it.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  return names;
}

void check_dialog_table(std::string_view file, const text_table& table, std::vector<problem>& problems) {
  check_dialog_table(file, table, game_text_table("speaker_names"), problems);
}

void check_dialog_table(std::string_view file, const text_table& table, const text_table& speakers,
                        std::vector<problem>& problems) {
  check_rows(file, table, line_names(speakers), rules{}, problems);
}

void check_notice_table(std::string_view file, const text_table& table, const text_table& speakers,
                        std::vector<problem>& problems) {
  for (const text_table::row& r : table.rows()) {
    const std::string_view key = r.key;
    // The length tests reject a bare "_title" (6 characters) or "_line" (5), which have no name in
    // front. A rejected key is only reported; its row still goes through the dialog checks below.
    if (!(key.size() > 6 && key.ends_with("_title")) && !(key.size() > 5 && key.ends_with("_line"))) {
      problems.push_back({std::string(file), r.line, "\"" + r.key + "\": not a notice's <name>_title or <name>_line"});
    }
  }
  check_dialog_table(file, table, speakers, problems);
}

void check_name_table(std::string_view file, const text_table& table, std::vector<problem>& problems) {
  rules how;
  how.latin_may_match_english = true;
  // The empty name list has no effect, since latin_may_match_english ends the test before the
  // names are looked at.
  check_rows(file, table, {}, how, problems);
}

bool real_fonts_measure(const fonts_follow& follow) {
  const std::string hint = eng::ui_text::language_hint();
  set_text_language("ENGLISH");
  if (follow) follow();
  // The estimate gives every code point the same width; a real font does not.
  eng::scene s("line_fit_probe");
  eng::scene_object& o = s.create_object("probe");
  o.add_component<eng::ui_rect>(100000.0f, 1000.0f);
  eng::ui_text& t = o.add_component<eng::ui_text>();
  t.set_text("iiiiiiii");
  const float narrow = t.measure(40).x;
  t.set_text("WWWWWWWW");
  const float wide = t.measure(40).x;
  // The hint is global, so it is restored before returning, and follow runs again to bring the
  // text system back to it.
  eng::ui_text::set_language_hint(hint);
  if (follow) follow();
  return narrow > 0.0f && wide > 0.0f && narrow < wide * 0.8f;
}

bool check_line_fit(std::string_view file, const text_table& table, const line_box& box, std::vector<problem>& problems,
                    const fonts_follow& follow) {
  // Capturing box by reference is fine because the function is used only during this call.
  return check_line_fit(file, table, box_for_key([&box](std::string_view) { return &box; }), problems, follow);
}

bool check_line_fit(std::string_view file, const text_table& table, const box_for_key& box,
                    std::vector<problem>& problems, const fonts_follow& follow) {
  // False means nothing was measured. True means only that the check ran; whether the texts fit is
  // told by the problems list.
  if (!box || !real_fonts_measure(follow)) return false;
  const std::string hint = eng::ui_text::language_hint();
  // Marks where this call's entries begin, so the sort at the end leaves the caller's earlier
  // problems in place.
  const std::size_t first = problems.size();
  eng::scene s("line_fit");
  eng::scene_object& o = s.create_object("line");
  eng::ui_rect& rect = o.add_component<eng::ui_rect>();
  eng::ui_text& t = o.add_component<eng::ui_text>();
  for (std::size_t c = 0; c < std::size_t(kTextColumns); ++c) {
    // Hint first, then follow, then measuring: in another order the cells would be measured in the
    // previous column's font. Languages form the outer loop so the font changes once per column,
    // not once per cell.
    set_text_language(kLanguageCodes[c]);
    if (follow) follow();
    for (const text_table::row& r : table.rows()) {
      const line_box* b = box(r.key);
      if (b == nullptr || b->width <= 0.0f || b->height <= 0.0f) continue;
      // Only a truly empty cell falls back to English; one holding just blanks is measured as it
      // stands.
      const std::string& cell = r.cells[c].empty() ? r.cells[kEnglishColumn] : r.cells[c];
      // A minimum above the normal size is capped by it, and the result is at least 1: minimum 20
      // with size 30 gives 20, 40 with 30 gives 30, 0 with 30 gives 1.
      const int size = std::max(1, std::min(b->min_size, b->font_size));
      rect.set_size(b->width, b->height);
      t.set_font_size(size);
      t.set_text(cell);
      const eng::vec2 m = t.measure(size);
      if (!(m.x <= b->width + 0.5f && m.y <= b->height + 0.5f)) {  // a NaN does not fit either
        problems.push_back({std::string(file), r.line,
                            cell_name(r, c) + ": " + fmt(m.x) + " x " + fmt(m.y) + " at size " + std::to_string(size) +
                                " does not fit the " + fmt(b->width) + " x " + fmt(b->height) + " box"});
      }
    }
  }
  eng::ui_text::set_language_hint(hint);
  if (follow) follow();
  // By row, then by language, as the text checks report.
  std::stable_sort(problems.begin() + std::ptrdiff_t(first), problems.end(),
                   [](const problem& a, const problem& b) { return a.line < b.line; });
  return true;
}

namespace {

const line_box* notice_box(std::string_view key) {
  if (key.ends_with("_title")) return &story_boxes::notice_title;
  if (key.ends_with("_line")) return &story_boxes::notice_body;
  return nullptr;  // the text check names a key of neither kind
}

const line_box* prologue_box(std::string_view key) {
  const auto screen = prologue_screen_texts();
  return std::find(screen.begin(), screen.end(), key) != screen.end() ? &story_boxes::black_screen
                                                                      : &story_boxes::bubble_line;
}

const line_box* plate_box(std::string_view) { return &story_boxes::plate; }

// The story's tables that are not a stage's lines, with the check their texts take and the box each of
// their lines must fit; every other story table is a stage's dialog, fitted to the bubble.
using texts_check = void (*)(std::string_view file, const text_table& table, const text_table& speakers,
                             std::vector<problem>& problems);
// Plain function pointers let kOwnTables be constexpr; the lambda below converts to one because it
// captures nothing.
struct own_table {
  std::string_view name;
  texts_check texts;
  const line_box* (*box)(std::string_view key);
};
constexpr own_table kOwnTables[] = {
    {"speaker_names",
     [](std::string_view file, const text_table& table, const text_table&, std::vector<problem>& problems) {
       check_name_table(file, table, problems);
     },
     plate_box},
    {"story_notices", check_notice_table, notice_box},
    {kPrologueLines, check_dialog_table, prologue_box},
};

const own_table* own_table_of(std::string_view name) {
  for (const own_table& t : kOwnTables)
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace

// "story_12" is accepted; "story_", "story_0", "story_012" and "story_1a" are not. The length test
// also guarantees that front() has a character to read.
bool is_story_table(std::string_view name) {
  if (own_table_of(name) != nullptr) return true;
  if (!name.starts_with("story_") || name.size() == 6) return false;
  const std::string_view n = name.substr(6);
  return n.front() != '0' && std::all_of(n.begin(), n.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

void check_story_texts(std::string_view name, std::string_view file, const text_table& table,
                       const text_table& speakers, std::vector<problem>& problems) {
  // An unknown name is not refused but checked as dialog, so is_story_table is the place to filter
  // names. The cast in the next line selects the overload of check_dialog_table that takes the
  // speakers.
  const own_table* own = own_table_of(name);
  (own != nullptr ? own->texts : texts_check(check_dialog_table))(file, table, speakers, problems);
}

bool check_story_fit(std::string_view name, std::string_view file, const text_table& table,
                     std::vector<problem>& problems, const fonts_follow& follow) {
  // Wrapping the pointer in box_for_key selects the overload that asks for a box per row; the
  // fallback below uses one box for the whole table.
  if (const own_table* own = own_table_of(name)) return check_line_fit(file, table, box_for_key(own->box), problems, follow);
  return check_line_fit(file, table, story_boxes::bubble_line, problems, follow);
}

}  // namespace qm::story
