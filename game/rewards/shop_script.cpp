/*
 * Sells one-time artifacts for gems and trades iron and gold in tenths of the player's total. A
 * purchase goes from shop_gem_click, which remembers the box, to shop_item_get, which takes the
 * gems, and on to shop_item_get_set, which sets and saves the flag, marks the box and plays the
 * flash. In the exchange, set_gold_iron and set_iron_gem turn the step into two shared amounts,
 * which the confirms then spend and pay out. start has to run first: until then the prices are 0
 * and the stored flags are not loaded.
 */
#include "game/rewards/shop_script.hpp"

#include <algorithm>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "game/state/state_fields.hpp"

namespace qm {

namespace {


// The top-bar row: the first owned icon at -330, the next ones 30 apart.
constexpr int top_icon_first_x = -330;
constexpr int top_icon_pitch = 30;
// The detail panel's rows: 25 apart, the first at -5.
constexpr int detail_first_y = 20;
constexpr int detail_pitch = 25;
// The purchase flash plays this far above the bought box's owned marker.
constexpr float effect_rise = 30.0f;
// Exchange rates: 20 gold for 1 iron.
const eng::decimal gold_per_iron(20);
// The inverse of gold_per_iron, so trading back and forth gains nothing: 200 gold give 10 iron,
// and 10 iron give 200 gold.
const eng::decimal iron_per_gold = eng::decimal::from_parts(5, 2, false);  // 0.05

sound_script* sound(game_state& gs) { return gs.sound; }
using ui_ops::set_text;
using ui_ops::show;
std::string short_number(game_state& gs, const eng::decimal& v) {
  // The converter writes into gs.game.number_string, which the next conversion overwrites, so the
  // text is returned as a copy.
  number_string_convert(gs, v);
  return gs.game.number_string;
}
void set_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  const eng::vec3 p = o->local_position();
  o->set_local_position(x, p.y, p.z);
}
void set_y(eng::scene_object* o, float y) {
  if (o == nullptr) return;
  const eng::vec3 p = o->local_position();
  o->set_local_position(p.x, y, p.z);
}

}  // namespace

int shop_script::shown_item(int n) {
  if (n == 2) return 3;
  if (n == 3) return 2;
  return n;
}

int shop_script::price(int n) const {
  switch (n) {
    case 1: return shop_1_cost;
    case 2: return shop_2_cost;
    case 3: return shop_3_cost;
    case 4: return shop_4_cost;
    case 5: return shop_5_cost;
    case 6: return shop_6_cost;
    case 7: return shop_7_cost;
    case 8: return shop_8_cost;
    // A price of zero would look affordable to a player with no gems, so callers check n's range
    // before they compare or spend.
    default: return 0;
  }
}

bool shop_script::owned(int n) const { return n >= 1 && n <= kShopItemCount && gs.game.artifact_shop[n] == 1; }

void shop_script::awake() { wait_effect_delay = eng::wait(0.033f); }

void shop_script::start() {
  shop_1_cost = 1100;
  shop_2_cost = 2200;
  shop_3_cost = 3300;
  shop_4_cost = 5500;
  shop_5_cost = 15400;
  shop_6_cost = 15400;
  shop_7_cost = 20900;
  shop_8_cost = 20900;
  for (int n = 1; n <= kShopItemCount; ++n) set_text(boxes[std::size_t(n)].cost_text, std::to_string(price(n)));
  if (eng::kv_store* st = eng::context().store) state::load_rows(gs, state::by_shop, *st);
}

// ------------------------------------------------------------------------------------------ the artifacts

void shop_script::shop_set() {
  for (int n = 1; n <= kShopItemCount; ++n) {
    if (!owned(n)) continue;
    show(boxes[std::size_t(n)].get_obj, true);
    show(boxes[std::size_t(n)].buy_btn, false);
  }
  top_icon_set();
}

void shop_script::top_icon_set() {
  // Owned icons close up without gaps: with only 2 and 5 owned they stand at -330 and -300.
  top_icon_x_pos = top_icon_first_x;
  for (int n = 1; n <= kShopItemCount; ++n) {
    if (!owned(n)) continue;
    set_x(top_shop_icon_obj[std::size_t(n)], float(top_icon_x_pos));
    top_icon_x_pos += top_icon_pitch;
  }
}

void shop_script::shop_gem_click(int n) {
  if (n < 1 || n > kShopItemCount) return;
  // An owned artifact is not sold again.
  if (owned(n)) return;
  // Having exactly the price is enough: box 1 opens the buy pop-up at 1100 gems and the no-gem one
  // at 1099.
  if (gs.game.gem_total < price(n)) {
    shop_no_gem_pop_open();
    return;
  }
  if (shop_buy_icon_Image != nullptr && shop_buy_icon_sprite_script != nullptr) {
    shop_buy_icon_Image->set_sprite(shop_buy_icon_sprite_script->at(std::size_t(n)));
  }
  shop_buy_pop_open();
  const box_refs& b = boxes[std::size_t(n)];
  set_text(shop_buy_name_text, b.name_text != nullptr ? b.name_text->text() : std::string());
  set_text(shop_buy_info_text, b.info_text != nullptr ? b.info_text->text() : std::string());
  set_text(shop_btn_gem_text, std::to_string(price(n)));
  // The confirm takes no argument and sells the box remembered here.
  gem_buy_chk_num = n;
}

void shop_script::shop_item_get() {
  const int n = gem_buy_chk_num;
  if (n < 1 || n > kShopItemCount) return;
  // The confirm tests again what the button tested.
  if (owned(n)) {
    shop_buy_pop_close();
    return;
  }
  if (!economy::spend_gems(gs, price(n))) {
    shop_buy_pop_close();
    shop_no_gem_pop_open();
    return;
  }
  shop_item_get_set(n);
}

void shop_script::shop_item_get_set(int num) {
  eng::scene_object* anchor = nullptr;
  if (num >= 1 && num <= kShopItemCount) {
    // The sounds play only on the first grant; a repeated one saves and marks the box again in
    // silence.
    if (gs.game.artifact_shop[num] == 0) {
      if (sound_script* snd = sound(gs)) {
        snd->item_get_play();
        snd->get_achive_play();
      }
    }
    gs.game.artifact_shop[num] = 1;
    state::save_now(gs, "ARTIFACT_SHOP_" + std::to_string(num));
    anchor = boxes[std::size_t(num)].get_obj;
    show(anchor, true);
    show(boxes[std::size_t(num)].buy_btn, false);
  } else if (num == 0) {
    anchor = boost_effect_anchor;
  }
  if (anchor != nullptr && shop_get_effect_obj != nullptr) {
    // Moves the flash over the marker in world space, since the two may hang under different
    // parents, but keeps the flash's own depth.
    const eng::vec3 at = anchor->world_position();
    const float z = shop_get_effect_obj->world_position().z;
    shop_get_effect_obj->set_world_position({at.x, at.y + effect_rise, z});
  }
  shop_buy_pop_close();
  // Comes after the flag is set, so this step can already take the new artifact into account.
  run_step(hub.player_state_set);
  start_coroutine(shop_get_effect());
}

eng::sequence shop_script::shop_get_effect() {
  eng::ui_image* img = shop_get_effect_Image;
  if (img == nullptr) co_return;
  const std::size_t count = shop_get_effect_sprite_script != nullptr ? shop_get_effect_sprite_script->sprite_img.size() : 0;
  img->set_color(eng::color{1, 1, 1, 1});
  // The end is tested before the wait: the last picture and the switch to transparent fall in the
  // same step, and with no pictures the sequence ends on the first pass without waiting.
  for (std::size_t i = 0;;) {
    if (i < count) img->set_sprite(shop_get_effect_sprite_script->at(i));
    ++i;
    if (i >= count) {
      img->set_color(eng::color{1, 1, 1, 0});
      co_return;
    }
    co_await wait_effect_delay;
  }
}

void shop_script::shop_buy_pop_open() { show(shop_buy_pop_obj, true); }
void shop_script::shop_buy_pop_close() { show(shop_buy_pop_obj, false); }
void shop_script::shop_no_gem_pop_open() { show(shop_no_gem_pop_obj, true); }
void shop_script::shop_no_gem_pop_close() { show(shop_no_gem_pop_obj, false); }

// ------------------------------------------------------------------------------------------ the exchange

void shop_script::show_step() {
  const std::string t = std::to_string(plus_minus * 10) + "%";
  for (eng::ui_text* s : consumables_step_text) set_text(s, t);
}

// Works out the iron to pay and the gold to receive from the step and the current total. With 400
// iron at step 5 the share is 0.5, so 200 iron bring 4000 gold.
void shop_script::set_gold_iron() {
  plus_minus_chk = float(plus_minus) * 0.1f;
  const eng::decimal f(plus_minus_chk);
  iron_chk = gs.game.iron_total * f;
  set_text(consumables_1_iron_text, short_number(gs, iron_chk));
  gold_chk = iron_chk * gold_per_iron;
  set_text(consumables_1_gold_text, short_number(gs, gold_chk));
  show_step();
}

// The reverse trade: with 400 gold at step 5, 200 gold bring 10 iron. Despite its name,
// consumables_2_gem_text shows the gold.
void shop_script::set_iron_gem() {
  plus_minus_chk = float(plus_minus) * 0.1f;
  const eng::decimal f(plus_minus_chk);
  gold_chk = gs.game.gold_total * f;
  set_text(consumables_2_gem_text, short_number(gs, gold_chk));
  iron_chk = gold_chk * iron_per_gold;
  set_text(consumables_2_iron_text, short_number(gs, iron_chk));
  show_step();
}

void shop_script::gold_change_click(int n) {
  // Both exchanges share the step and the two amounts, so each opening starts from 0 and
  // recomputes them; otherwise the figures of the other exchange would carry over.
  plus_minus = 0;
  if (sound_script* snd = sound(gs)) snd->score_up_play();
  if (n == 1) {
    show(consumables_pop_gold, true);
    set_gold_iron();
  } else if (n == 2) {
    show(consumables_pop_iron, true);
    set_iron_gem();
  }
}

void shop_script::consumables_plus_minus_click(int n) {
  start_coroutine(arrow_up());
  if (n == 1 || n == 3) plus_minus += 1;
  if (n == 2 || n == 4) plus_minus -= 1;
  plus_minus = std::clamp(plus_minus, 0, max_step);
  if (n == 1 || n == 2) set_gold_iron();
  if (n == 3 || n == 4) set_iron_gem();
}

void shop_script::consumables_gold_ok_click() {
  if (plus_minus == 0) return;
  // The iron shown may be more than there is now (spent since the last step): take the same share of
  // what there is, so the exchange never gives gold for iron that is not there.
  if (iron_chk > gs.game.iron_total) set_gold_iron();
  start_coroutine(consumables_ok_effect_corou());
  // Only the step is cleared here; iron_chk and gold_chk still hold the trade that the next lines
  // carry out.
  plus_minus = 0;
  eng::log::debug("gold_chk = " + gold_chk.to_string());
  // Gold is earned only if spending the iron succeeded.
  if (economy::spend_iron(gs, iron_chk)) economy::earn_gold(gs, gold_chk);
  run_step(hub.get_total_set);
  // With the step at 0 this brings both amounts to zero and refreshes the texts, and a second
  // confirm returns at once until a new step is chosen.
  set_gold_iron();
}

void shop_script::consumables_iron_ok_click() {
  if (plus_minus == 0) return;
  if (gold_chk > gs.game.gold_total) set_iron_gem();
  start_coroutine(consumables_ok_effect_corou());
  plus_minus = 0;
  if (economy::spend_gold(gs, gold_chk)) economy::earn_iron(gs, iron_chk);
  run_step(hub.get_total_set);
  set_iron_gem();
}

void shop_script::consumables_pop_close() {
  if (sound_script* snd = sound(gs)) snd->score_up_play();
  show(consumables_pop_gold, false);
  show(consumables_pop_iron, false);
}

eng::sequence shop_script::consumables_ok_effect_corou() {
  if (sound_script* snd = sound(gs)) {
    snd->item_get_play();
    snd->coin_drop_play();
  }
  // Copied so that the final hiding reaches the same images that were lit, even if the member list
  // changes during the waits.
  const std::vector<eng::ui_image*> images = shop_effect_1_Image;
  auto frame = [this, &images](std::size_t k) {
    for (eng::ui_image* img : images) {
      if (img != nullptr && shop_effect_1_sprite_script != nullptr) img->set_sprite(shop_effect_1_sprite_script->at(k));
    }
  };
  for (eng::ui_image* img : images) {
    if (img != nullptr) img->set_color(eng::color{1, 1, 1, 1});
  }
  frame(0);
  // Pictures 0 to 4 each stay for one delay of 0.033 seconds, about 0.17 in all, so the sprite
  // list needs five entries.
  for (std::size_t k = 1; k <= 4; ++k) {
    co_await wait_effect_delay;
    frame(k);
  }
  co_await wait_effect_delay;
  for (eng::ui_image* img : images) {
    if (img != nullptr) img->set_color(eng::color{1, 1, 1, 0});
  }
}

eng::sequence shop_script::arrow_up() {
  if (sound_script* snd = sound(gs)) snd->score_up_play();
  // Offsets from the current height, not positions. They add up to 0 (25 up, then 25 down), so an
  // arrow ends where it began, even when quick clicks let several runs overlap.
  static constexpr float steps[] = {5, 20, -1, -2, -3, -4, -5, -10};
  const std::vector<eng::scene_object*> arrows = consumables_arrow;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    if (i > 0) co_await wait_effect_delay;
    for (eng::scene_object* a : arrows) {
      if (a != nullptr) set_y(a, a->local_position().y + steps[i]);
    }
  }
}

// ------------------------------------------------------------------------------------------ top bar

void shop_script::top_detail_show() {
  bool any = false;
  for (int n = 1; n <= kShopItemCount; ++n) any = any || owned(n);
  if (!any) return;
  show(top_shop_icon_detail_obj, true);
  for (int n = 1; n <= kShopItemCount; ++n) show(top_shop_icon_obj[std::size_t(n)], false);
  for (int n = 1; n <= kShopItemCount; ++n) {
    const eng::ui_text* info = boxes[std::size_t(n)].info_text;
    set_text(top_shop_icon_detail_text[std::size_t(n)], info != nullptr ? info->text() : std::string());
  }
  top_y_pos = detail_first_y;
  int rows = 0;
  for (int n = 1; n <= kShopItemCount; ++n) {
    eng::scene_object* row = top_shop_icon_detail[std::size_t(n)];
    if (owned(n)) {
      show(row, true);
      // Lowered before use, so the rows stand at -5, -30, -55 and so on; owning only 1 and 4 gives
      // -5 and -30, with no gap for 2 and 3.
      top_y_pos -= detail_pitch;
      set_y(row, float(top_y_pos));
      ++rows;
    } else {
      show(row, false);
    }
  }
  if (detail_rows_shown) detail_rows_shown(rows);
}

void shop_script::top_detail_hide() {
  for (int n = 1; n <= kShopItemCount; ++n) show(top_shop_icon_obj[std::size_t(n)], true);
  show(top_shop_icon_detail_obj, false);
}

}  // namespace qm
