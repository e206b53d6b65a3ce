// The interface table: the game's own passes the check and says which cells await their translation; the
// check finds each kind of fault in a copy of it with that one fault; the English texts are the game's.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/embedded_data.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/script_check.hpp"

namespace {

using qm::text_table;

// Runs the interface text table through its checker, first as the game carries it and then in
// altered copies, and compares a sample of the English texts word for word. The table is taken
// from the embedded files as raw bytes; a test splits it into lines and cells, makes its change,
// joins it again and hands it to check, which parses it and gathers the findings. Nothing is
// changed in place, so each altered copy starts from the game's own table. The other tests read
// the parsed rows directly, for counts, Arabic script and unwanted words. An absent table gives a
// failure and empty bytes.
std::string table_bytes() {
  for (const qm::embedded_file& f : qm::game_data().files) {
    if (f.path == "data/texts/interface_labels.tsv") return std::string(f.bytes);
  }
  ADD_FAILURE() << "the program carries no interface_labels.tsv";
  return {};
}

// getline drops the line break and yields no extra empty line for a break at the very end, so
// join, which puts one after each line, gives back a file that ends in a break.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Keeps empty cells, also at the end of a line: a key followed by two tabs gives three cells.
// Dropping them would shift the columns that with_cell addresses by position.
std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', from);
    out.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) return out;
    from = tab + 1;
  }
}

// Starts at 1 to pass over the header. The tab is part of the comparison, so armor_use_text_1 does
// not match the row of armor_use_text_14.
std::size_t line_of(const std::vector<std::string>& lines, const std::string& key) {
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].substr(0, key.size() + 1) == key + "\t") return i;
  ADD_FAILURE() << "no row " << key;
  return 0;
}

// The game's table with one cell replaced (as written in the file, escapes and all).
std::string with_cell(const std::string& base, const std::string& key, const char* code, const std::string& text) {
  std::vector<std::string> lines = lines_of(base);
  const std::size_t at = line_of(lines, key);
  std::vector<std::string> cells = cells_of(lines[at]);
  // Cell 0 holds the key, so language column n sits in cell n + 1: ENGLISH, column 1, is cells[2].
  cells[std::size_t(qm::text_column(code)) + 1] = text;
  std::string line = cells[0];
  for (std::size_t c = 1; c < cells.size(); ++c) line += "\t" + cells[c];
  lines[at] = line;
  return join(lines);
}

// Starts afresh from the game's table, so a case holds just its own change; the overload with a
// base lets several changes pile up.
std::string with_cell(const std::string& key, const char* code, const std::string& text) {
  return with_cell(std::string(table_bytes()), key, code, text);
}

struct finding {
  std::vector<qm::interface_problem> all;
  // Column -1 stands for a fault of the whole row rather than of one language's cell. The words
  // need only be part of the message, and further findings beside the one sought do not matter.
  bool has(const std::string& key, int column, const std::string& words) const {
    return std::any_of(all.begin(), all.end(), [&](const qm::interface_problem& p) {
      return p.key == key && p.column == column && p.what.find(words) != std::string::npos;
    });
  }
};

// The altered copy must still parse without a problem, so that what is found comes from the
// table's rules and not from a broken file format.
finding check(const std::string& bytes) {
  std::vector<text_table::problem> parse_problems;
  const text_table t = text_table::parse("interface_labels.tsv", bytes, &parse_problems);
  EXPECT_TRUE(parse_problems.empty());
  return {qm::check_interface_table(t)};
}

TEST(interface_table, TheGamesTablePassesAndListsTheCellsAwaitingTranslation) {
  const text_table t = text_table::parse("interface_labels.tsv", table_bytes());
  ASSERT_FALSE(t.empty());
  // Each problem becomes a failure of its own, so one run shows them all. A row fault has column
  // -1, which must not index kLanguageCodes; its language is left blank.
  for (const auto& p : qm::check_interface_table(t)) {
    ADD_FAILURE() << "line " << p.line << " " << p.key << " "
                  << (p.column >= 0 ? std::string(qm::kLanguageCodes[std::size_t(p.column)]) : "") << ": " << p.what;
  }
  // Waiting cells are counted and printed but nothing is expected of them, so an unfinished
  // translation does not fail the test.
  std::size_t waiting = 0;
  for (const auto& r : qm::untranslated_interface_cells(t)) {
    std::string line = "interface_labels.tsv " + r.key + ":";
    for (int c : r.columns) line += " " + std::string(qm::kLanguageCodes[std::size_t(c)]);
    std::cout << line << "\n";
    waiting += r.columns.size();
  }
  std::cout << waiting << " interface cells await their translation (shown in English)\n";
}

TEST(interface_table, HoldsThe312LabelsAndThreeStringsWith98Copies) {
  const text_table t = text_table::parse("interface_labels.tsv", table_bytes());
  // A new or removed id changes this count, and the 98 below as well when its row is a copy.
  ASSERT_EQ(t.rows().size(), 315u);
  int copies = 0;
  // A copy row holds "=" and the id of its source in place of a text, so the first character of
  // the English cell tells the two kinds apart.
  for (const auto& r : t.rows()) copies += r.cells[qm::kEnglishColumn].front() == '=' ? 1 : 0;
  EXPECT_EQ(copies, 98);
}

TEST(interface_table, EachKindOfFaultIsFound) {
  // A clean copy has nothing to report.
  EXPECT_TRUE(check(table_bytes()).all.empty());

  // Each block below alters its own copy of these lines, so one fault does not carry over into the
  // next.
  std::vector<std::string> lines = lines_of(table_bytes());
  {
    std::vector<std::string> l = lines;
    l.erase(l.begin() + std::ptrdiff_t(line_of(l, "option_text_share")));
    EXPECT_TRUE(check(join(l)).has("option_text_share", -1, "missing"));
  }
  {
    std::vector<std::string> l = lines;
    // Both rows keep their texts and ids; it is their order alone that changes.
    std::swap(l[line_of(l, "text_sword")], l[line_of(l, "pop_sword")]);
    EXPECT_TRUE(check(join(l)).has("pop_sword", -1, "out of write order"));
  }
  {
    std::vector<std::string> l = lines;
    // An empty cell, x as the English text and 13 more tabs make 16 cells with the key, one for
    // each of the 15 languages. The row has the right width, which leaves its unknown id as the
    // fault.
    l.push_back("no_such_label\t\tx" + std::string(13, '\t'));
    EXPECT_TRUE(check(join(l)).has("no_such_label", -1, "not an interface text id"));
  }
  // The text is written as the file holds it: a line break is a backslash and an n, which the
  // parser turns into a real one.
  struct cell_case {
    const char* key;
    const char* code;
    std::string text;
    int column;  // where the fault is reported
    const char* words;
  };
  // Writes the copy into all the language columns, because a copy in one cell alone is a different
  // fault, as the KOREA and FRANCE cases with "=" below show.
  auto copy_row = [](const std::string& key, const std::string& source) {
    std::vector<std::string> l = lines_of(table_bytes());
    std::string line = key;
    for (int c = 0; c < qm::kTextColumns; ++c) line += "\t=" + source;
    l[line_of(l, key)] = line;
    return join(l);
  };
  EXPECT_TRUE(check(copy_row("auto_stat_text_hp", "auto_stat_text_close")).has("auto_stat_text_hp", -1, "written later"));
  EXPECT_TRUE(check(copy_row("auto_stat_text_hp", "no_such_label")).has("auto_stat_text_hp", -1, "not an id"));
  EXPECT_TRUE(check(copy_row("auto_stat_text_hp", "armor_use_text_1")).has("auto_stat_text_hp", -1, "written later"));
  // The source here is a copy too. Copies may not be chained, so a copy's text is found in one
  // step.
  EXPECT_TRUE(check(copy_row("summon_use_text_3", "armor_use_text_1")).has("summon_use_text_3", -1, "itself a copy"));
  const int korea = qm::text_column("KOREA");
  const int germany = qm::text_column("GERMANY");
  const int france = qm::text_column("FRANCE");
  const int turkey = qm::text_column("TURKEY");
  // The limits come from the English text of the same row. state_text_1_Text has 15 lines there,
  // so 14 is one short; state_point_text has 4, so 5 is one too many; "For 10 minutes" needs a 10,
  // which "20분" does not give.
  const cell_case cases[] = {
      {"auto_stat_text_hp", "KOREA", "=state_info_text_2", korea, "the same"},
      {"state_text_1_Text", "KOREA", "1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\\n10\\n11\\n12\\n13\\n14", korea, "14 lines"},
      {"state_point_text", "GERMANY", "Vitalität\\nStärke\\nGewandtheit\\nGlück\\nMehr", germany, "5 lines"},
      {"use_lv_no", "GERMANY", "Spielerstufe zu niedrig!! Lv :", germany, "\": \""},
      {"summon_pop_text", "FRANCE", "Invocations", france, "same text as text_summon"},
      {"shop_item_6_get_text", "FRANCE", "Achat fait", france, "same text as shop_item_1_get_text"},
      {"shop_item_4_info_text", "TURKEY", "Deneyim X", turkey, "the number 2"},
      {"shop_ad_atk_info_text", "KOREA", "20분 동안\\n공격력 X2, 체력 X2", korea, "the number 10"},
      {"text_auto", "KOREA", "<color=#FF0000>자동", korea, "never closed"},
      {"text_auto", "GERMANY", "Auto</b>", germany, "closes no open"},
      {"text_auto", "FRANCE", "=text_state", france, "starts with"},
  };
  for (const cell_case& c : cases) {
    EXPECT_TRUE(check(with_cell(c.key, c.code, c.text)).has(c.key, c.column, c.words)) << c.key << " " << c.code;
  }
  // What the rules allow: a translation that adds a number, balanced tags, the equal rows equal.
  const cell_case fine[] = {
      {"shop_ad_atk_info_text", "KOREA", "10분 동안\\n공격력 X2 , 체력 X2", korea, ""},
      {"revival_no_text_1", "GERMANY", "Wiedergeburt ab Stufe 100\\n(1 Mal)", germany, ""},
      {"text_auto", "GERMANY", "<b>Auto</b> <color=#5CCC30>an</color>", germany, ""},
      {"use_lv_no", "FRANCE", "Niveau trop bas !! Nv : ", france, ""},
      {"shop_item_4_info_text", "EGYPT", "الخبرة × ٢", qm::text_column("EGYPT"), ""},
  };
  // Stricter than has: a single finding of whatever kind, on whatever row, fails the case.
  for (const cell_case& c : fine) {
    EXPECT_TRUE(check(with_cell(c.key, c.code, c.text)).all.empty()) << c.key << " " << c.code;
  }
  // Empty cells are listed, never failed; the row is blanked in the fixture, as the game's table may have none left.
  std::string blank = with_cell("text_auto", "KOREA", "자동");
  // These 12 codes leave out KOREA, which keeps its text, ENGLISH, the source, and EGYPT. Each
  // pass feeds its result into the next, so the blanks add up in one row.
  for (const char* code : {"JAPAN", "RUSIA", "TAIWAN", "CHINA", "POLAND", "ITALY", "FRANCE", "GERMANY", "PORTUGAL",
                           "INDONESIA", "SPAIN", "TURKEY"}) {
    blank = with_cell(blank, "text_auto", code, "");
  }
  const text_table t = text_table::parse("f.tsv", blank);
  const auto waiting = qm::untranslated_interface_cells(t);
  const auto it = std::find_if(waiting.begin(), waiting.end(), [](const auto& r) { return r.key == "text_auto"; });
  // Must stop the test when the row is not listed, since the iterator is dereferenced from here
  // on.
  ASSERT_NE(it, waiting.end());
  EXPECT_EQ(std::count(it->columns.begin(), it->columns.end(), korea), 0);
  // ENGLISH, the file's second language column, is the source and is never waiting.
  EXPECT_EQ(std::count(it->columns.begin(), it->columns.end(), 1), 0);
  EXPECT_EQ(std::count(it->columns.begin(), it->columns.end(), qm::text_column("JAPAN")), 1);
  EXPECT_TRUE(std::none_of(waiting.begin(), waiting.end(), [](const auto& r) { return r.key == "armor_use_text_5"; }));
}

TEST(interface_table, TheEnglishTextsAsTheGameWritesThem) {
  using L = qm::ui_label;
  // Expected texts are in their final form, with real line breaks and with the closing space of
  // "Lv : ", not in the escaped form of the file.
  const struct {
    L id;
    const char* english;
  } cases[] = {
      {L::text_auto, "Auto"},
      {L::pop_sword, "Weapon Upgrade"},
      {L::state_text_1_Text,
       "Max HP\nAverage ATK\nCritical ATK\nCritical rate\nAutoplay Attack\nDamage reduction\nFever Time\nGold bonus\n"
       "Iron bonus\nEXP bonus\nWeapon-up cost\nBlacksmith cost\nPet Pudy - Heal\nPet Nero - ATK\nRebirth count"},
      {L::state_point_text, "Vitality\nStrength\nAgility\nLucky"},
      {L::revival_reward_text_1, "Weapon compensation  :"},
      {L::revival_reward_text_3, "Stage compensation :"},
      {L::use_lv_no, "Player level is low!! Lv : "},
      {L::king_sword_name, "Demon King's Sword"},
      {L::pet_sin_name, "Unknown"},
      {L::shop_ad_atk_info_text, "For 10 minutes\nAttack X2 , HP X2"},
      {L::shop_ad_gold_info_text, "Earn  Gold/Iron/Gem"},
      {L::dark_pop_no_text_3, "When you complete 351 stages, it appears randomly!"},
      {L::end_text_2, "You have completed all the stories!\nChallenge 1000 Stage Boss!"},
      // Copies read as their sources.
      {L::armor_use_text_20, "Equip"},
      {L::summon_use_text_14, "Equip"},
      {L::treasure_box_btn_text_33, "Upgrade"},
      {L::archive_item_12_btn_text, "Get"},
      {L::btn_armor_pop_close_text, "Close"},
      {L::dark_item_cancel_btn, "Cancel"},
  };
  for (const auto& c : cases) EXPECT_EQ(qm::label_text(c.id), c.english) << qm::kInterfaceTextIds[qm::index_of(c.id)];
}

TEST(interface_table, EveryArabicTextIsWrittenInArabic) {
  // The Arabic set is complete: no label of it falls back to another language.
  const text_table t = text_table::parse("interface_labels.tsv", table_bytes());
  const int egypt = qm::text_column("EGYPT");
  for (const auto& r : t.rows()) {
    // A copy row holds an id in Latin letters instead of Arabic text, so the script check would
    // wrongly refuse it.
    if (r.cells[qm::kEnglishColumn].front() == '=') continue;
    const std::string& cell = r.cells[std::size_t(egypt)];
    EXPECT_FALSE(cell.empty()) << r.key;
    // An empty cell has already failed above; its script is not checked on top of that.
    if (!cell.empty()) {
      EXPECT_EQ(qm::wrong_script("EGYPT", cell), "") << r.key << ": " << cell;
    }
  }
}

TEST(interface_table, NoTextNamesThePhoneStoresServices) {
  // The desktop build keeps its games on a local panel and its backup in a file beside the save.
  const text_table t = text_table::parse("interface_labels.tsv", table_bytes());
  for (const auto& r : t.rows()) {
    for (int c = 0; c < qm::kTextColumns; ++c) {
      const std::string& cell = r.cells[std::size_t(c)];
      // The search minds upper and lower case, hence both spellings. It covers the cells and not
      // the row's key, so an id such as cloud_show_text is allowed, though a cell that copies from
      // such an id would fail.
      for (const char* word : {"Google", "google", "Cloud", "cloud"}) {
        EXPECT_EQ(cell.find(word), std::string::npos) << r.key << " " << qm::kLanguageCodes[std::size_t(c)];
      }
    }
  }
}

}  // namespace
