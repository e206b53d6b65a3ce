// What a language switch rewrites of the item texts that stay on screen: weapon 62's name, every row of
// the artifact panel, and the dark merchant's relic panel with the shop's purchase label on its buttons.
#include "engine/ui/text.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

void text_script::item_texts_refresh() {
  const int column = text_column(language_string);
  if (column < 0) return;
  const text_table& t = game_text_table("interface_texts");
  if (const std::string* king = t.find("king_sword_name", column)) king_sword_name = *king;
  const std::string* purchase = t.find("purchase", column);
  if (shop_buy_btn_ok_text != nullptr && purchase != nullptr) shop_buy_btn_ok_text->set_text(*purchase);
  if (treasure_manager != nullptr) treasure_manager->treasure_text_set();
  // The relic texts have no Arabic set: under it the panel keeps the language applied before.
  const std::string_view three = dark_shop_script::relic_language(language_string);
  if (dark_dark_shop_script != nullptr && !three.empty()) {
    const std::string label = shop_buy_btn_ok_text != nullptr ? shop_buy_btn_ok_text->text()
                              : purchase != nullptr           ? *purchase
                                                              : std::string();
    dark_dark_shop_script->dark_item_name_set(three, label);
  }
}

}  // namespace qm
