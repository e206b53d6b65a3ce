// The dark merchant. Here: the owned-relic string that the game state applies at every load.
#pragma once
#include <string>

#include "engine/scene/scene.hpp"

namespace qm {

class dark_shop_script : public eng::component {
 public:
  // One letter "a".."o" per owned relic, newest first.
  static inline std::string dark_item_get_string;
  // The merchant has nothing left to offer.
  static inline bool dark_cat_hide_bool = false;

  static void reset_statics();

  // Rolls the merchant's offers (sets dark_cat_hide_bool when nothing is left).
  void dark_dice_set();
  // Rebuilds the merchant's panel from the stored relic string.
  void dark_shop_set();
};

}  // namespace qm
