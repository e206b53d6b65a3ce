// The text tables: the checker of every table the program carries (a malformed file fails, a cell awaiting
// its translation is listed), and the parser's rules on small files.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "game/embedded_data.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_table.hpp"

namespace {

using qm::text_table;

// Checks the text tables in two ways: the first tests walk the files embedded in the program, the
// later ones mostly parse small tables made in memory. Those are put together from this header
// line and the output of row(), then go through text_table::parse, directly or by way of
// problems_of. The column order here is the one lookups count by, from KOREA at 0 and ENGLISH at 1
// to EGYPT at 14; the key is not counted.
const std::string header =
    "key\tKOREA\tENGLISH\tJAPAN\tRUSIA\tTAIWAN\tCHINA\tPOLAND\tITALY\tFRANCE\tGERMANY\tPORTUGAL\tINDONESIA\tSPAIN\t"
    "TURKEY\tEGYPT\n";

// A row with its English text and, optionally, its KOREA text; the other cells empty.
std::string row(const std::string& key, const std::string& english, const std::string& korean = "") {
  std::string r = key + "\t" + korean + "\t" + english;
  // KOREA and ENGLISH are columns 0 and 1, so the padding starts at 2. With fifteen columns it
  // adds 13 tabs to the two above: 15 tabs, hence a key and 15 cells.
  for (int c = 2; c < qm::kTextColumns; ++c) r += "\t";
  return r + "\n";
}

// Parses the bytes and returns what the parser reported. It also holds the parser to refusing a
// file whole: one problem is enough for the table to come back empty, with no good rows kept.
std::vector<text_table::problem> problems_of(const std::string& bytes) {
  std::vector<text_table::problem> p;
  text_table t = text_table::parse("test.tsv", bytes, &p);
  if (!p.empty()) {
    EXPECT_TRUE(t.empty());
  }
  return p;
}

TEST(text_tables, EveryTableTheProgramCarriesIsWellFormed) {
  const auto& files = qm::game_data().files;
  // Without this an empty file list would pass, as the loop below would check nothing.
  ASSERT_FALSE(files.empty());
  std::size_t waiting = 0;
  for (const qm::embedded_file& f : files) {
    // The prefix is 11 characters long, so substr(11) below leaves the bare file name.
    if (f.path.substr(0, 11) != "data/texts/") continue;
    std::vector<text_table::problem> problems;
    const std::string file(f.path.substr(11));
    const text_table t = text_table::parse(file, f.bytes, &problems);
    // ADD_FAILURE does not stop the test, so one run reports the problems of all the tables.
    for (const auto& p : problems) ADD_FAILURE() << file << ":" << p.line << ": " << p.what;
    EXPECT_FALSE(t.empty()) << file;
    // Every cell's colour and size tags are paired; a "head" and its "tail", which a lookup puts around a
    // value, are checked as the one text they make.
    for (const text_table::row& r : t.rows()) {
      // A tail is skipped only when a head exists to be joined with; alone, it is checked like any
      // other row.
      if (r.key == "tail" && t.find_row("head") != nullptr) continue;
      // A head such as "<color=#5CCC30>" and a tail "</color>" would each fail alone. They are
      // joined column by column, so both halves must pair up within the same language.
      const text_table::row* tail = r.key == "head" ? t.find_row("tail") : nullptr;
      for (int c = 0; c < qm::kTextColumns; ++c) {
        const std::string cell = r.cells[std::size_t(c)] + (tail != nullptr ? tail->cells[std::size_t(c)] : "");
        const std::string fault = qm::markup_problem(cell);
        EXPECT_EQ(fault, "") << file << ":" << r.line << " " << qm::kLanguageCodes[std::size_t(c)];
      }
    }
    // The cells still to translate: listed, not failed.
    for (const text_table::row& r : t.rows()) {
      const std::vector<int> empty = text_table::empty_columns(r);
      if (empty.empty()) continue;
      std::string line = file + " " + r.key + ":";
      for (int c : empty) line += " " + std::string(qm::kLanguageCodes[std::size_t(c)]);
      std::cout << line << "\n";
      // Counts cells, not rows: a row lacking three languages adds 3.
      waiting += empty.size();
    }
  }
  std::cout << waiting << " cells await their translation\n";
}

// Hangul, kana, Chinese and Arabic columns write their own words: a cell there that repeats the English
// one with English words in it (tags and {placeholders} aside) was never translated. A copy of another
// interface label ("=id") and a word these languages use as it is are no such cell.
TEST(text_tables, NoCellOfAnotherScriptRepeatsTheEnglishWords) {
  const std::string_view kept_as_is[] = {"OK"};
  const int columns[] = {0, 2, 4, 5, 14};  // KOREA JAPAN TAIWAN CHINA EGYPT
  for (const qm::embedded_file& f : qm::game_data().files) {
    if (f.path.substr(0, 11) != "data/texts/") continue;
    const std::string file(f.path.substr(11));
    const text_table t = text_table::parse(file, f.bytes);
    for (const text_table::row& r : t.rows()) {
      const std::string& english = r.cells[qm::kEnglishColumn];
      for (int c : columns) {
        const std::string& cell = r.cells[std::size_t(c)];
        if (cell != english || cell.starts_with("=") || std::ranges::find(kept_as_is, cell) != std::end(kept_as_is)) {
          continue;
        }
        bool words = false;
        // Holds the character that ends the tag or placeholder being skipped, or 0 outside one.
        // Letters count only while it is 0: "<b>{n}</b>" has no words, "{n} Gold" has. A cell such
        // as "+10%" may therefore equal the English one.
        char close = 0;
        for (char ch : cell) {
          if (close != 0) {
            if (ch == close) close = 0;
          } else if (ch == '<' || ch == '{') {
            close = ch == '<' ? '>' : '}';
          } else {
            words = words || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
          }
        }
        EXPECT_FALSE(words) << file << ":" << r.line << " " << qm::kLanguageCodes[std::size_t(c)] << " \"" << cell
                            << "\"";
      }
    }
  }
}

TEST(text_tables, TheWeaponNamesHoldEveryWeaponButTheDemonKingsSword) {
  const text_table& t = qm::game_text_table("weapon_names");
  // Together with the loop this fixes the exact key set: 71 of the numbers 0 to 71 must be found,
  // and 71 rows leave no room for another key.
  ASSERT_EQ(t.rows().size(), 71u);
  for (int n = 0; n < 72; ++n) EXPECT_EQ(t.find_row(std::to_string(n)) != nullptr, n != 62) << n;
}

TEST(text_tables, LookupsFallBackToEnglishForAnEmptyCell) {
  const text_table t = text_table::parse("t.tsv", header + row("a", "Sword", "검") + row("b", "Axe"));
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(*t.find("a", 0), "검");
  EXPECT_EQ(*t.find("a", 1), "Sword");
  // The KOREA cell of b is empty, so column 0 gives the text of column 1.
  EXPECT_EQ(*t.find("b", 0), "Axe");
  EXPECT_EQ(*t.find("b", 14), "Axe");
  EXPECT_EQ(t.find("c", 1), nullptr);
  // The fallback is for empty cells only: a column outside 0 to 14 gives null, even though the key
  // has an English text.
  EXPECT_EQ(t.find("a", 15), nullptr);
  EXPECT_EQ(t.find("a", -1), nullptr);
  // Counts the cells as stored, before any fallback: 15 less KOREA and ENGLISH is 13.
  EXPECT_EQ(text_table::empty_columns(*t.find_row("a")).size(), 13u);
}

TEST(text_tables, CellsKeepTheirBlanksAndEscapes) {
  const text_table t = text_table::parse(
      "t.tsv", header + row("trail", "Axe of Demon God ") + row("lead", "  two") + row("br", "one\\ntwo") +
                   row("esc", "a\\\\n\\tb\\s") + row("rich", "<color=#5CCC30>+10%</color>"));
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(*t.find("trail", 1), "Axe of Demon God ");
  EXPECT_EQ(*t.find("lead", 1), "  two");
  EXPECT_EQ(*t.find("br", 1), "one\ntwo");
  // The file holds a\\n\tb\s. Escapes are read from left to right, so the doubled backslash
  // becomes one and the n after it stays a letter; \t turns into a tab and \s into a blank.
  EXPECT_EQ(*t.find("esc", 1), "a\\n\tb ");
  EXPECT_EQ(*t.find("rich", 1), "<color=#5CCC30>+10%</color>");
}

TEST(text_tables, LineEndingsAndTheLastLine) {
  std::string crlf = header + row("a", "One") + row("b", "Two");
  // The insert pushes the line feed to at + 1, so the search resumes at at + 2. From at + 1 it
  // would find the same feed for ever.
  for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
  const text_table t1 = text_table::parse("t.tsv", crlf);
  ASSERT_EQ(t1.rows().size(), 2u);
  EXPECT_EQ(*t1.find("b", 1), "Two");
  std::string last = header + row("a", "One");
  last.pop_back();  // no line feed after the last row
  EXPECT_EQ(*text_table::parse("t.tsv", last).find("a", 1), "One");
}

TEST(text_tables, MalformedFilesAreRefusedWithTheirLine) {
  const struct {
    const char* what;
    std::string bytes;
    int line;
  } cases[] = {
      {"too few cells", header + "a\tx\tOne\n", 2},
      {"too many cells", header + row("a", "One").insert(0, "extra\t"), 2},
      {"duplicate key", header + row("a", "One") + row("b", "Two") + row("a", "Three"), 4},
      {"empty key", header + row("", "One"), 2},
      {"no English", header + row("a", "", "검"), 2},
      {"unknown escape", header + row("a", "One\\q"), 2},
      {"lone backslash", header + row("a", "One\\"), 2},
      {"blank line", header + "\n" + row("a", "One"), 2},
      {"carriage return inside", header + row("a", "On\re"), 2},
      {"header out of order", "key\tENGLISH\tKOREA" + header.substr(header.find("\tJAPAN")) + row("a", "One"), 1},
      {"header without key", "id" + header.substr(3) + row("a", "One"), 1},
      {"bad UTF-8", header + row("a", "On\xC3(e"), 0},
      {"overlong UTF-8", header + row("a", "\xC0\xAF"), 0},
      {"byte-order mark", "\xEF\xBB\xBF" + header + row("a", "One"), 1},
      {"empty file", "", 0},
  };
  for (const auto& c : cases) {
    const std::vector<text_table::problem> p = problems_of(c.bytes);
    // Has to stop the test here, because the message below reads p.front().
    ASSERT_FALSE(p.empty()) << c.what;
    bool at_line = false;
    // One problem on the expected line is enough; the parser may report others too.
    for (const auto& q : p) at_line = at_line || q.line == c.line;
    EXPECT_TRUE(at_line) << c.what << ": " << p.front().line << " " << p.front().what;
  }
}

TEST(text_tables, AWellFormedFileHasNoProblems) {
  // Row a has no KOREA text: an empty cell is no problem unless it is the English one.
  EXPECT_TRUE(problems_of(header + row("a", "One") + row("b", "Two", "둘")).empty());
  EXPECT_EQ(qm::text_column("ENGLISH"), 1);
  EXPECT_EQ(qm::text_column("EGYPT"), 14);
  // Codes are matched with their case. The -1 for an unknown code is a column for which find
  // returns null.
  EXPECT_EQ(qm::text_column("english"), -1);
  EXPECT_EQ(qm::text_column(""), -1);
}

}  // namespace
