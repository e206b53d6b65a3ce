// What a language switch rewrites of the item texts that stay on screen: weapon 62's name, every row of
// the artifact panel, and the dark merchant's relic panel with the shop's purchase label on its buttons.
#include <string>

#include "engine/ui/text.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

void text_script::item_texts_refresh() {
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  // Both texts are rows of the interface table, which a language set has just written.
  const text_table& t = interface_table();
  if (const std::string* king = t.find(kInterfaceTextIds[index_of(ui_label::king_sword_name)], column)) {
    gs.text.king_sword_name = *king;
  }
  const std::string* purchase = t.find(kInterfaceTextIds[index_of(ui_label::shop_buy_btn_ok_text)], column);
  if (shop_buy_btn_ok_text != nullptr && purchase != nullptr) shop_buy_btn_ok_text->set_text(*purchase);
  if (treasure_text_set) treasure_text_set();
  if (dark_item_name_set) {
    const std::string label = shop_buy_btn_ok_text != nullptr ? shop_buy_btn_ok_text->text()
                              : purchase != nullptr           ? *purchase
                                                              : std::string();
    dark_item_name_set(label);
  }
}

}  // namespace qm
