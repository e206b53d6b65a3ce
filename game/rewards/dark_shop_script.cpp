#include "game/rewards/dark_shop_script.hpp"

namespace qm {

void dark_shop_script::reset_statics() {
  dark_item_get_string.clear();
  dark_cat_hide_bool = false;
}

// The offers and the merchant's panel follow with the merchant's screen.
void dark_shop_script::dark_dice_set() {}
void dark_shop_script::dark_shop_set() {}

}  // namespace qm
