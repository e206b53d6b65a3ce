#include "game/actors/npc_script.hpp"

#include "game/core/home_ui_script.hpp"

namespace qm {

// The three village people arrive with the residents; the merchant's stall is the one shown so far.
void npc_script::npc_all_hide() {
  npc_people_hide();
  if (dark_shop_cat != nullptr) dark_shop_cat->set_active(false);
  home_ui_script::dark_shop_open_bool = false;
}

void npc_script::npc_people_hide() {}

}  // namespace qm
