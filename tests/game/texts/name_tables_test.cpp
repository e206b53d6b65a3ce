// The story stage titles and the forge item names as tables: which keys they hold, every cell written in
// its column's language, and no two items of one table with the same text in one language.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/state/language_codes.hpp"
#include "game/texts/text_table.hpp"
#include "game/texts/script_check.hpp"

namespace {

using qm::text_table;

// Both loops below, for script and for shared texts, run over this list, so a table named here
// comes under both rules in every language column. Which keys a table must hold is checked apart,
// in a test of its own.
const char* const checked_tables[] = {"stage_titles", "forge_item_names"};

// The column index is the same one that picks a cell in a row, so a failure names the language the
// cell belongs to. The index is not checked here; callers keep it below the number of columns.
std::string code_of(std::size_t column) { return std::string(qm::kLanguageCodes[column]); }

// The row count and the lookups work as a pair: 91 different keys that are all found in a table of
// 91 rows leave no room for an extra or a doubled row. A title added to or dropped from the table
// needs the same change in this list.
TEST(name_tables, TheTitlesHoldTheStoryStagesButSevenAndTwoMore) {
  // The stages with a story scene, and 501 and 1000.
  const int keys[] = {1,   2,   3,   4,   5,   6,   8,   9,   10,  11,  12,  13,  14,  16,  18,  19,  20,  22,  24,
                      26,  28,  30,  31,  32,  35,  38,  39,  44,  45,  46,  47,  50,  51,  55,  60,  65,  69,  70,
                      77,  85,  90,  95,  99,  100, 101, 102, 103, 110, 120, 130, 140, 150, 160, 169, 170, 171, 180,
                      181, 190, 199, 200, 210, 220, 230, 240, 248, 249, 250, 251, 260, 270, 280, 290, 300, 315, 330,
                      349, 350, 351, 365, 380, 399, 400, 425, 450, 475, 498, 499, 500, 501, 1000};
  const text_table& t = qm::game_text_table("stage_titles");
  EXPECT_EQ(t.rows().size(), std::size(keys));
  for (int k : keys) EXPECT_NE(t.find_row(std::to_string(k)), nullptr) << k;
  EXPECT_EQ(t.find_row("7"), nullptr);
}

// Keys 1 to 71 without 62 make the 70 rows. The loop also asks for 0 and 72, just outside the
// range, and expects no row there, as it does for 62.
TEST(name_tables, TheForgeItemsAreTheWeaponsOneTo71ButTheDemonKingsSword) {
  const text_table& t = qm::game_text_table("forge_item_names");
  EXPECT_EQ(t.rows().size(), 70u);
  for (int n = 0; n <= 72; ++n) EXPECT_EQ(t.find_row(std::to_string(n)) != nullptr, n >= 1 && n <= 71 && n != 62) << n;
}

TEST(name_tables, EveryCellIsWrittenAndInItsColumnsLanguage) {
  for (const char* name : checked_tables) {
    const text_table& t = qm::game_text_table(name);
    // An empty table would run the loops below zero times and pass, so it has to fail here. ASSERT
    // leaves the whole test, and the tables after it in the list are then not looked at.
    ASSERT_FALSE(t.empty()) << name;
    for (const text_table::row& r : t.rows()) {
      const std::string& english = r.cells[qm::kEnglishColumn];
      for (std::size_t c = 0; c < r.cells.size(); ++c) {
        const std::string& cell = r.cells[c];
        EXPECT_FALSE(cell.empty()) << name << " " << r.key << " " << code_of(c) << ": no text of its own";
        // An empty cell has no script bits, so wrong_script would report it a second time as not
        // in the column's script; skipping it leaves one failure per empty cell.
        if (cell.empty()) continue;
        // The answer is empty when the script fits and otherwise gives the reason, which the
        // failure then prints. An Italian cell "Молот гиганта rotto" has Latin and Cyrillic
        // letters and gives "mixes in another script".
        const std::string why = qm::wrong_script(qm::kLanguageCodes[c], cell);
        EXPECT_EQ(why, "") << name << " " << r.key << " " << code_of(c) << ": \"" << cell << "\"";
        // A Latin column holding the English text has been left untranslated.
        if (int(c) != qm::kEnglishColumn && qm::scripts_of(cell) == qm::script::latin) {
          // The comparison is exact, so a name that is rightly spelled the same in English and,
          // say, German fails here too.
          EXPECT_NE(cell, english) << name << " " << r.key << " " << code_of(c);
        }
      }
    }
  }
}

TEST(name_tables, NoTwoItemsOfATableShareATextInOneLanguage) {
  for (const char* name : checked_tables) {
    const text_table& t = qm::game_text_table(name);
    for (std::size_t c = 0; c < std::size_t(qm::kTextColumns); ++c) {
      // The map starts afresh for each column, so the same text may stand in two languages, or in
      // two tables, without a failure.
      std::map<std::string, std::string> seen;
      for (const text_table::row& r : t.rows()) {
        // emplace keeps the entry already there, so on a repeat the iterator points at the first
        // row with that text, and a third row is reported against the first as well. Empty cells
        // are not skipped: two in one column count as a shared text.
        const auto [it, fresh] = seen.emplace(r.cells[c], r.key);
        EXPECT_TRUE(fresh) << name << " " << code_of(c) << ": " << it->second << " and " << r.key << " both read \""
                           << r.cells[c] << "\"";
      }
    }
  }
}

TEST(name_tables, TheMisplacedTextsAreGone) {
  // Texts that said another stage's title or item's name, or were in another language.
  const struct {
    // The table, row key and language code together pick one cell; the text is what that cell must
    // no longer hold.
    const char* table;
    const char* key;
    const char* code;
    const char* text;
  } cells[] = {
      {"stage_titles", "12", "RUSIA", "Начало сказки"},
      {"stage_titles", "18", "RUSIA", "Начало сказки"},
      {"stage_titles", "45", "RUSIA", "Начало сказки"},
      {"stage_titles", "46", "RUSIA", "Начало сказки"},
      {"stage_titles", "16", "FRANCE", "Le début du conte"},
      {"stage_titles", "16", "GERMANY", "Der Anfang der Geschichte"},
      {"stage_titles", "16", "PORTUGAL", "O começo do conto"},
      {"stage_titles", "16", "EGYPT", "Awal cerita"},
      {"stage_titles", "18", "JAPAN", "冒険の始まり"},
      {"stage_titles", "18", "TAIWAN", "故事的開始"},
      {"stage_titles", "18", "CHINA", "故事的开始"},
      {"stage_titles", "18", "EGYPT", "دنكان مشهورة"},
      {"stage_titles", "19", "JAPAN", "召喚モンスター"},
      {"stage_titles", "19", "RUSIA", "Призвать монстра"},
      {"stage_titles", "19", "TAIWAN", "召喚怪物"},
      {"stage_titles", "19", "CHINA", "召唤怪物"},
      {"stage_titles", "19", "FRANCE", "Invoquer monstre"},
      {"stage_titles", "19", "GERMANY", "beschwöre Monster"},
      {"stage_titles", "19", "PORTUGAL", "convocar monstro"},
      {"stage_titles", "19", "INDONESIA", "memanggil monster"},
      {"stage_titles", "19", "SPAIN", "convocar monstruo"},
      {"stage_titles", "19", "TURKEY", "canavarı çağırmak"},
      {"stage_titles", "19", "EGYPT", "استدعاء الوحش"},
      {"stage_titles", "90", "PORTUGAL", "O começo do conto"},
      {"stage_titles", "100", "GERMANY", "Der Anfang der Geschichte"},
      {"stage_titles", "351", "EGYPT", "مبارزة! ليليث!"},
      {"stage_titles", "498", "ITALY", "L'inizio del racconto"},
      {"stage_titles", "501", "EGYPT", "معركة نهائية"},
      {"forge_item_names", "14", "ITALY", "Молот гиганта rotto"},
      {"forge_item_names", "15", "ITALY", "Копье орков rotto"},
      {"forge_item_names", "17", "EGYPT", "جيانت's ميس مكسور"},
      {"forge_item_names", "10", "PORTUGAL", "Quebrado mace"},
      {"forge_item_names", "14", "INDONESIA", "Patah Giant's Hammer"},
      {"forge_item_names", "15", "INDONESIA", "Patah Orc Spear"},
      {"forge_item_names", "16", "INDONESIA", "Patah Warrior's Hammer"},
      {"forge_item_names", "17", "INDONESIA", "Patah Giant's Mace"},
      {"forge_item_names", "37", "INDONESIA", "Patah Halberd of the Wind"},
      {"forge_item_names", "64", "POLAND", "złamany Dragon Spear"},
      {"forge_item_names", "64", "ITALY", "Dragon Spear rotto"},
      {"forge_item_names", "69", "ITALY", "Sword of Dimension rotto"},
      {"forge_item_names", "70", "PORTUGAL", "Quebrado Mace of Heaven"},
      {"forge_item_names", "70", "INDONESIA", "Patah Mace of Heaven"},
      {"forge_item_names", "70", "SPAIN", "Mace of Heaven Roto"},
      {"forge_item_names", "71", "ITALY", "Sword of Transcendence rotto"},
  };
  for (const auto& c : cells) {
    // The code is turned into a column index first, as find takes the row key and a column.
    const std::string* cell = qm::game_text_table(c.table).find(c.key, qm::text_column(c.code));
    // A null pointer must stop the test before the next line reads through it.
    ASSERT_NE(cell, nullptr) << c.table << " " << c.key << " " << c.code;
    // Only this exact text is refused. Whether the cell's present text is filled and in the right
    // script is left to the test of every cell above.
    EXPECT_NE(*cell, c.text) << c.table << " " << c.key << " " << c.code;
  }
  // The nine dragon and last forge items each have an Arabic name of their own.
  for (int n = 63; n <= 71; ++n) {
    // This loop refuses one text for keys 63 to 71; that the nine names also differ from each
    // other follows from the test for shared texts.
    const std::string* cell = qm::game_text_table("forge_item_names").find(std::to_string(n), qm::text_column("EGYPT"));
    ASSERT_NE(cell, nullptr) << n;
    EXPECT_NE(*cell, "تنين القاتل") << n;
  }
}

}  // namespace
