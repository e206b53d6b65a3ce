// The dark merchant: his random relic offers at each visit, their drawn prices, the purchases into the
// owned-relic string (which the game state applies) and his panel. The panel's objects are built by
// game/scenes/dark_panel.cpp, which wires them here.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class ui_image;
class ui_text;
class ui_scroll_area;
}  // namespace eng

namespace qm {

class sprite_script;

inline constexpr int kRelicCount = 15;

class dark_shop_script : public game_component {
 public:
  using game_component::game_component;

  // Relic k's letter ('a' for 1) and the relic of a letter (0 for none).
  static char relic_code(int k);
  static int relic_of_code(char code);
  // Relic k's base price in gems (0 outside 1..15).
  static int base_price(int k);
  // The relics that can be offered at the current story progress, before owned ones are taken out.
  static std::string_view offer_pool_all(const game_state& gs);

  void awake() override;
  void start() override;
  // Rolls the merchant's offers (sets dark_cat_hide_bool when nothing is left).
  void dark_dice_set();
  // Shows one offered relic at dark_dice_y_pos with its drawn price.
  void dark_dice_view(char code);
  // Rebuilds the merchant's panel from the stored relic string.
  void dark_shop_set();
  // The first top text, or the second (the merchant is away) while the away notice shows.
  void top_text_chk();
  // The buy button of relic k, then the confirm button of the buy pop-up.
  void dark_buy(int k);
  void dark_item_buy();
  void gem_no_pop_close();
  void dark_buy_pop_close();
  void get_effect_start();
  eng::sequence get_effect_corou();
  // The notice of the relic just bought: its picture, "acquired" and its name, until its button closes it
  // (the button copies the label of the gem shortage notice's).
  void dark_get_show(int k);
  void dark_get_pop_close();
  // The relics' names and lines and the two notices in a language given by its three-letter code ("ENG",
  // "KOR", ...; other codes leave them), and every buy button's label, which the caller gives.
  void dark_item_name_set(std::string_view code, std::string_view buy_label);
  // The relic texts' three-letter code of a language code ("KOREA" -> "KOR", "EGYPT" -> "ARA"), or "".
  static std::string_view relic_language(std::string_view code);

  // Relic k's price now (its drawn price while it is offered) and whether it is on offer.
  int cost_of(int k) const { return k >= 1 && k <= kRelicCount ? dark_cost_k[std::size_t(k)] : 0; }
  bool offered(int k) const { return k >= 1 && k <= kRelicCount && offered_[std::size_t(k)]; }

  // ---------------------------------------------------------------- instance state
  std::array<int, kRelicCount + 1> dark_cost_k{};      // dark_1_cost .. dark_15_cost
  std::array<int, kRelicCount + 1> dark_cost_k_ran{};  // dark_1_cost_ran .. dark_15_cost_ran
  int dark_cost = 0;
  int select_dark_item_num = 0;
  int dark_view_1_or_2 = 0;
  int ran_dark_num = 0;
  std::string dark_sell_1_string;
  std::string dark_sell_2_string;
  int dark_dice_y_pos = 0;
  int dark_get_y_pos = 0;
  int dark_get_what = 0;
  float get_dark = 0.0f;
  float collect_p_float = 0.0f;
  eng::sequence_wait wait_effect_delay = eng::wait(0.03f);

  // ---------------------------------------------------------------- scene references (any may be null)
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  // The merchant's figure in the village and the notice of his absence, which the hub shows too.
  eng::scene_object* dark_shop_cat = nullptr;
  eng::scene_object* dark_no_pop_obj = nullptr;

  struct box_refs {
    eng::scene_object* obj = nullptr;    // box_<k>
    eng::scene_object* btn = nullptr;    // box_<k>_btn
    eng::ui_text* cost_text = nullptr;   // dark_cost_<k>_text
    eng::ui_text* name_text = nullptr;   // dark_item_<k>_name
    eng::ui_text* info_text = nullptr;   // dark_item_<k>_info
    eng::ui_text* btn_text = nullptr;    // dark_item_<k>_btn
  };
  std::array<box_refs, kRelicCount + 1> boxes{};
  eng::ui_scroll_area* dark_scroll = nullptr;
  eng::scene_object* dark_list_top = nullptr;  // the boxes' parent, at the list's top edge
  eng::ui_text* collect_text = nullptr;
  eng::scene_object* top_text_1_obj = nullptr;
  eng::scene_object* top_text_2_obj = nullptr;
  eng::ui_text* dark_text_2 = nullptr;
  // Shown where the offers stand while the merchant is away.
  eng::scene_object* dark_away_obj = nullptr;
  eng::scene_object* dark_no_500_text_obj = nullptr;
  eng::ui_text* dark_no_500_text = nullptr;
  // The buy pop-up.
  eng::scene_object* dark_buy_pop = nullptr;
  eng::ui_image* dark_buy_icon_Image = nullptr;
  sprite_script* dark_buy_icon_sprite_script = nullptr;  // relic k's picture at k
  eng::ui_text* dark_buy_cost_text = nullptr;
  eng::ui_text* dark_buy_name_text = nullptr;
  eng::ui_text* dark_buy_info_text = nullptr;
  eng::scene_object* gem_no_pop = nullptr;
  // The flash over the newest owned row.
  eng::scene_object* get_effect_obj = nullptr;
  eng::ui_image* get_effect_Image = nullptr;
  sprite_script* get_effect_sprite_script = nullptr;
  // The notice of the relic just bought.
  eng::scene_object* dark_get_pop = nullptr;
  eng::ui_image* dark_get_icon_Image = nullptr;
  eng::ui_text* dark_get_name_text = nullptr;

 private:
  void park_boxes();
  void read_owned();
  void rebuild_pool();
  bool merchant_shown() const;

  std::array<bool, kRelicCount + 1> offered_{};
};

}  // namespace qm
