#include "game/rewards/shop_script.hpp"

#include "engine/core/context.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/state_fields.hpp"

namespace qm {

void shop_script::start() {
  shop_1_cost = 1100;
  shop_2_cost = 2200;
  shop_3_cost = 3300;
  shop_4_cost = 5500;
  shop_5_cost = 15400;
  shop_6_cost = 15400;
  shop_7_cost = 20900;
  shop_8_cost = 20900;
  if (eng::kv_store* st = eng::context().store) state::load_rows(state::by_shop, *st);
}

void shop_script::shop_item_get_set(int num) {
  // The effect and the buy pop-up follow with the shop screen.
  if (num == 0 && game_manager_ref != nullptr) game_manager_ref->player_state_set();
}

// The shop panel and the top-bar icons arrive with the shop screen.
void shop_script::shop_set() {}

}  // namespace qm
