// The interface texts: every fixed label of the game scene and the three strings other screens compose
// with, one row each in data/texts/interface_labels.tsv, in the order a text set writes them. A row
// either has a text of its own per language (an empty cell shows the ENGLISH one) or copies an earlier
// row: then every cell reads "=<source id>" and the label takes what its source shows at that moment.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts/interface_label_ids.hpp"
#include "game/texts/text_table.hpp"

namespace eng {
class ui_text;
}

namespace qm {

// The three ids that are strings, not labels.
bool is_interface_string(ui_label id);

// The ENGLISH text of an id (a copy gives its source's), which the scene gives its labels before a set
// runs. Empty when the table lacks the row.
std::string_view label_text(ui_label id);
// The text of an id in a language column (0..14; a copy gives its source's, an empty cell the ENGLISH one),
// as a set writes it; the ENGLISH text for a column outside the fifteen.
std::string_view label_text(ui_label id, int column);

// What one application writes into.
struct interface_targets {
  std::array<eng::ui_text*, kInterfaceTextCount> labels{};  // null for the strings and unwired labels
  std::string* use_lv_no = nullptr;
  std::string* king_sword_name = nullptr;
  std::string* pet_sin_name = nullptr;
};

// Writes every label and the three strings in one language column (0..14, the order of kLanguageCodes),
// in write order: a text of its own from its cell (ENGLISH while empty), a copy from what its source
// label shows after its own write. A column outside 0..14 writes nothing.
void apply_interface_texts(int column, interface_targets& targets);
// The same from a given table (the game's is interface_table()).
void apply_interface_texts(const text_table& t, int column, interface_targets& targets);

// A problem of an interface table, with the row's key ("" for the whole table) and its language column
// (-1 for the whole row).
struct interface_problem {
  int line = 0;
  std::string key;
  int column = -1;
  std::string what;
};

// Checks a parsed interface table against the ids and the rules every language keeps: every id once, in
// write order; copies name an earlier label and hold the same "=<source>" in every cell; the stat column
// has 15 lines and the stat points 4; use_lv_no ends in ": "; the rows that show the same text in every set
// do; every number of the ENGLISH text stays; rich-text tags are balanced. Empty cells are not problems.
std::vector<interface_problem> check_interface_table(const text_table& t);

// The rows with a text of their own that still have empty cells, each with those columns.
struct untranslated_row {
  std::string key;
  std::vector<int> columns;
};
std::vector<untranslated_row> untranslated_interface_cells(const text_table& t);

// The game's interface table (data/texts/interface_labels.tsv); checked once at the first call, its
// problems logged.
const text_table& interface_table();

}  // namespace qm
