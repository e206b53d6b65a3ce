// The gem shop. Here: the owned shop artifacts, read back when the scene starts, and their marks.
#pragma once
#include "engine/scene/scene.hpp"

namespace qm {

class game_manager;

class shop_script : public eng::component {
 public:
  static void reset_statics() {}

  void start() override;
  // Marks the owned shop artifacts in the shop and on the top bar.
  void shop_set();
  // The item-get effect of a shop reward (0: the boost), then the state refresh.
  void shop_item_get_set(int num);

  game_manager* game_manager_ref = nullptr;

  // Prices of shop artifacts 1..8, in gems.
  int shop_1_cost = 0, shop_2_cost = 0, shop_3_cost = 0, shop_4_cost = 0;
  int shop_5_cost = 0, shop_6_cost = 0, shop_7_cost = 0, shop_8_cost = 0;
};

}  // namespace qm
