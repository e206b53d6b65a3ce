// The gem shop: the eight shop artifacts bought once for gems (their flags live in the game state), their
// icons on the top bar with a detail panel, and the exchange of iron for gold and gold for iron. The panel's
// objects are built by game/scenes/shop_panel.cpp, which wires them here.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class sprite_script;

inline constexpr int kShopItemCount = 8;

class shop_script : public game_component {
 public:
  using game_component::game_component;

  // The texts and picture that describe what buying box n gives: the name and effect texts are numbered
  // by the item they describe, and the wind boots (faster auto-play) are flag 3 while the gold anvil
  // (forging without waiting) is flag 2.
  static int shown_item(int n);
  // The top step of an exchange: ten tenths of the total.
  static constexpr int max_step = 10;

  void awake() override;
  void start() override;
  // Marks the owned shop artifacts in the shop and on the top bar.
  void shop_set();
  void top_icon_set();
  // Box n's buy button, the buy pop-up's confirm, the grant (0: the boost's effect only).
  void shop_gem_click(int n);
  void shop_item_get();
  void shop_item_get_set(int num);
  eng::sequence shop_get_effect();
  void shop_buy_pop_open();
  void shop_buy_pop_close();
  void shop_no_gem_pop_open();
  void shop_no_gem_pop_close();

  // The exchange: open (1 iron for gold, 2 gold for iron), the steps (1/2 plus/minus of the first, 3/4 of
  // the second), the confirms, close.
  void gold_change_click(int n);
  void consumables_plus_minus_click(int n);
  void consumables_gold_ok_click();
  void consumables_iron_ok_click();
  void consumables_pop_close();
  void set_gold_iron();
  void set_iron_gem();
  eng::sequence consumables_ok_effect_corou();
  eng::sequence arrow_up();

  // The detail panel of the top-bar icons.
  void top_detail_show();
  void top_detail_hide();

  // Shop artifact n's price in gems (0 outside 1..8).
  int price(int n) const;

  // ---------------------------------------------------------------- instance state
  // Prices of shop artifacts 1..8, in gems.
  int shop_1_cost = 0, shop_2_cost = 0, shop_3_cost = 0, shop_4_cost = 0;
  int shop_5_cost = 0, shop_6_cost = 0, shop_7_cost = 0, shop_8_cost = 0;
  int gem_buy_chk_num = 0;
  int plus_minus = 0;
  float plus_minus_chk = 0.0f;
  eng::decimal iron_chk{};
  eng::decimal gold_chk{};
  int top_icon_x_pos = 0;
  int top_y_pos = 0;
  eng::sequence_wait wait_effect_delay = eng::wait(0.033f);

  // ---------------------------------------------------------------- scene references (any may be null)
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;

  struct box_refs {
    eng::scene_object* get_obj = nullptr;  // shop_item_<n>_get_obj, the owned marker
    eng::ui_text* name_text = nullptr;
    eng::ui_text* info_text = nullptr;
    eng::ui_text* cost_text = nullptr;    // the price on its buy button
    eng::scene_object* buy_btn = nullptr;  // gives way to the owned marker
  };
  std::array<box_refs, kShopItemCount + 1> boxes{};
  eng::scene_object* shop_buy_pop_obj = nullptr;
  eng::ui_image* shop_buy_icon_Image = nullptr;
  sprite_script* shop_buy_icon_sprite_script = nullptr;  // at n the picture of what box n gives
  eng::ui_text* shop_buy_name_text = nullptr;
  eng::ui_text* shop_buy_info_text = nullptr;
  eng::ui_text* shop_btn_gem_text = nullptr;
  eng::scene_object* shop_no_gem_pop_obj = nullptr;
  eng::scene_object* shop_get_effect_obj = nullptr;
  eng::ui_image* shop_get_effect_Image = nullptr;
  sprite_script* shop_get_effect_sprite_script = nullptr;
  std::array<eng::scene_object*, kShopItemCount + 1> top_shop_icon_obj{};
  eng::scene_object* top_shop_icon_detail_obj = nullptr;
  std::array<eng::scene_object*, kShopItemCount + 1> top_shop_icon_detail{};
  std::array<eng::ui_text*, kShopItemCount + 1> top_shop_icon_detail_text{};
  eng::scene_object* consumables_pop_gold = nullptr;
  eng::scene_object* consumables_pop_iron = nullptr;
  eng::ui_text* consumables_1_iron_text = nullptr;
  eng::ui_text* consumables_1_gold_text = nullptr;
  eng::ui_text* consumables_2_gem_text = nullptr;
  eng::ui_text* consumables_2_iron_text = nullptr;
  // The step as a share of the total, in each exchange pop-up.
  std::array<eng::ui_text*, 2> consumables_step_text{};
  // The bouncing arrows and the exchange flashes (one in each exchange pop-up).
  std::vector<eng::scene_object*> consumables_arrow;
  std::vector<eng::ui_image*> shop_effect_1_Image;
  sprite_script* shop_effect_1_sprite_script = nullptr;
  // Where the purchase flash plays for the boost (the boost's button).
  eng::scene_object* boost_effect_anchor = nullptr;
  // Told how many rows the detail panel shows each time it opens (the panel fits its frame to them).
  std::function<void(int)> detail_rows_shown;

 private:
  bool owned(int n) const;
  void show_step();
};

}  // namespace qm
