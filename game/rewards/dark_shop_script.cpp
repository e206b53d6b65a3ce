/*
 * Runs a random relic shop around one string of owned letters, kept in the game state and the
 * key-value store. dark_dice_set rolls one or two unowned relics, dark_dice_view prices and places
 * each, and dark_shop_set lays out the owned rows, the percentage and the notices. A purchase goes
 * through dark_buy, which fixes relic and price, then dark_item_buy, which tests again, grants,
 * saves, spends and redraws. Rolling parks every box, owned rows included, so dark_shop_set has to
 * follow it. Both reload the owned string from the store, so a change to it must be saved before
 * either runs.
 */
#include "game/rewards/dark_shop_script.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/numeric/float_math.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/text.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {


// The early pool lacks relics 4 to 8, 10, 11 and 15. Both pools are in letter order, which decides
// the code that a draw leaves out.
constexpr std::string_view early_pool = "abcilmn";
constexpr std::string_view full_pool = "abcdefghijklmno";
constexpr int late_progress = 500;
constexpr std::string_view save_key = "DARK_ITEM_GET_STRING";

// Entry 0 is padding, so relic k's price sits at index k without an offset.
constexpr int base_prices[kRelicCount + 1] = {0,     40000, 15000, 15000, 20000, 20000, 20000, 20000,
                                              20000, 15000, 30000, 30000, 25000, 25000, 30000, 25000};

// The list, in its own units: the offers first, the owned relics below them.
constexpr float list_width = 515.0f;
constexpr int first_offer_y = -65;
constexpr int second_offer_y = -175;
constexpr int first_owned_y = -360;
constexpr int row_pitch = 115;
constexpr float parked_x = 700.0f;  // right of the list, where it does not show
// The list's height: the offers and the collection line take the first 300 units, each owned relic 115.
constexpr float head_height = 300.0f;
// With every relic owned the list opens this far down, past the empty offers.
constexpr float all_owned_scroll = 260.0f;

// The relic texts' three-letter language codes.
constexpr std::pair<std::string_view, std::string_view> relic_codes[] = {
    {"KOREA", "KOR"},    {"ENGLISH", "ENG"},   {"JAPAN", "JPN"},  {"RUSIA", "RUS"},  {"TAIWAN", "TWA"},
    {"CHINA", "CHN"},    {"POLAND", "POL"},    {"ITALY", "ITA"},  {"FRANCE", "FRA"}, {"GERMANY", "GER"},
    {"PORTUGAL", "POR"}, {"INDONESIA", "IND"}, {"SPAIN", "SPA"}, {"TURKEY", "TUR"},
    {"EGYPT", "ARA"}};

sound_script* sound(game_state& gs) { return gs.sound; }
using ui_ops::set_text;
using ui_ops::show;
using ui_ops::shown;
// Ownership is the presence of the letter; its place in the string only sets the row in the list.
bool owns(game_state& gs, char code) { return gs.dark_shop.dark_item_get_string.find(code) != std::string::npos; }

}  // namespace

// Inverse of relic_of_code: 3 gives 'c' and 'c' gives 3. Outside the range both give 0, which
// callers treat as no relic.
char dark_shop_script::relic_code(int k) { return k >= 1 && k <= kRelicCount ? char('a' + k - 1) : 0; }
int dark_shop_script::relic_of_code(char code) { return code >= 'a' && code <= 'o' ? code - 'a' + 1 : 0; }
int dark_shop_script::base_price(int k) { return k >= 1 && k <= kRelicCount ? base_prices[k] : 0; }
// Progress 499 still gives the early pool and 500 the full one. The view refers to a constant, so
// it outlives the call.
std::string_view dark_shop_script::offer_pool_all(const game_state& gs) {
  return gs.game.event_ok_count < late_progress ? early_pool : full_pool;
}

void dark_shop_script::awake() { wait_effect_delay = eng::wait(0.03f); }

void dark_shop_script::start() {
  // The interface text sets apply the relic texts when a language is chosen; the start applies the
  // current one (English under a set without relic texts) so the panel never shows empty rows.
  std::string_view three = relic_language(gs.text.language_string);
  if (three.empty()) three = "ENG";
  const eng::ui_text* first = boxes[1].btn_text;
  dark_item_name_set(three, first != nullptr ? std::string_view(first->text()) : std::string_view());
}

// The match is exact and case-sensitive; an unlisted code gives an empty view, which start() turns
// into "ENG".
std::string_view dark_shop_script::relic_language(std::string_view code) {
  for (const auto& [full, short_code] : relic_codes) {
    if (code == full) return short_code;
  }
  return {};
}

// ------------------------------------------------------------------------------------------ offers

void dark_shop_script::park_boxes() {
  for (int k = 1; k <= kRelicCount; ++k) {
    if (eng::scene_object* o = boxes[std::size_t(k)].obj) o->set_local_position(parked_x, float(row_pitch * k), 0.0f);
  }
}

// The stored string is loaded over the one in memory, so an unsaved purchase could be lost here.
// Without a store the memory copy stands.
void dark_shop_script::read_owned() {
  if (eng::kv_store* st = eng::context().store) {
    if (const state::field* f = state::find(save_key)) state::load(gs, *f, *st);
  }
}

// Filters out owned relics but not those on offer: with "ca" owned at early progress the pool
// becomes "bilmn".
void dark_shop_script::rebuild_pool() {
  gs.dark_shop.dark_all_dice_string.clear();
  for (char c : offer_pool_all(gs)) {
    if (!owns(gs, c)) gs.dark_shop.dark_all_dice_string += c;
  }
}

bool dark_shop_script::merchant_shown() const { return shown(dark_shop_cat); }

void dark_shop_script::dark_dice_set() {
  // Prices return to their base first, so a relic that is not drawn this time does not keep an
  // earlier visit's price.
  for (int k = 1; k <= kRelicCount; ++k) dark_cost_k[std::size_t(k)] = base_prices[k];
  offered_.fill(false);
  park_boxes();
  read_owned();
  rebuild_pool();
  eng::log::debug("dark_all_dice_string = " + gs.dark_shop.dark_all_dice_string);
  if (gs.dark_shop.dark_all_dice_string.empty()) {
    // With nothing left to sell, the boxes stay parked and no relic counts as offered, so dark_buy
    // refuses them all.
    gs.dark_shop.dark_cat_hide_bool = true;
    show(dark_shop_cat, false);
    return;
  }
  gs.dark_shop.dark_cat_hide_bool = false;
  if (dark_scroll != nullptr) {
    // The minimum position is the top of the list, where the offers stand.
    dark_scroll->set_content_position({dark_scroll->content_position().x, dark_scroll->min_position().y});
  }
  if (gs.dark_shop.dark_all_dice_string.size() == 1) {
    dark_sell_1_string = gs.dark_shop.dark_all_dice_string;
    dark_dice_y_pos = first_offer_y;
    dark_dice_view(dark_sell_1_string[0]);
    return;
  }
  // Four equally likely values, 0 to 3; only 0 brings a second offer, so about one visit in four
  // has two when the pool allows it.
  dark_view_1_or_2 = eng::random().range_int(0, 4);
  // Each draw takes an index in [0, L - 1): the last code of the pool is left out unless it is alone.
  const int len = int(gs.dark_shop.dark_all_dice_string.size());
  // For "bilmn" the index runs from 0 to 3; drawing 1 offers 'i' and leaves "blmn".
  ran_dark_num = eng::random().range_int(0, len - 1);
  dark_sell_1_string = gs.dark_shop.dark_all_dice_string.substr(std::size_t(ran_dark_num), 1);
  // Erasing the code keeps the second draw from repeating it. This is temporary: the next
  // rebuild_pool puts an unsold offer back.
  gs.dark_shop.dark_all_dice_string.erase(std::size_t(ran_dark_num), 1);
  dark_dice_y_pos = first_offer_y;
  dark_dice_view(dark_sell_1_string[0]);
  if (dark_view_1_or_2 != 0) return;
  // At least one code remains, since a pool of one returned earlier.
  const int rest = int(gs.dark_shop.dark_all_dice_string.size());
  ran_dark_num = eng::random().range_int(0, rest - 1);
  dark_sell_2_string = gs.dark_shop.dark_all_dice_string.substr(std::size_t(ran_dark_num), 1);
  gs.dark_shop.dark_all_dice_string.erase(std::size_t(ran_dark_num), 1);
  dark_dice_y_pos = second_offer_y;
  dark_dice_view(dark_sell_2_string[0]);
}

// The caller sets dark_dice_y_pos first, as the height is not a parameter. A letter without a
// relic changes nothing.
void dark_shop_script::dark_dice_view(char code) {
  const int k = relic_of_code(code);
  if (k == 0) return;
  box_refs& b = boxes[std::size_t(k)];
  if (b.obj != nullptr) b.obj->set_local_position(0.0f, float(dark_dice_y_pos), 0.0f);
  show(b.btn, true);
  // 80 % to 120 % of the base, in steps of 100, the products in single precision.
  const float base = float(base_prices[k]);
  // The upper bound is exclusive: a base of 40000 gives 320 and 480, so prices run from 32000 to
  // 47900.
  const int lo = int(eng::trunc(base * 0.008f));
  const int hi = int(eng::trunc(base * 0.012f));
  const int price = 100 * eng::random().range_int(lo, hi);
  dark_cost_k[std::size_t(k)] = price;
  dark_cost_k_ran[std::size_t(k)] = price;
  // This flag is what lets dark_buy and dark_item_buy accept the relic.
  offered_[std::size_t(k)] = true;
  set_text(b.cost_text, std::to_string(price));
}

// ------------------------------------------------------------------------------------------ the panel

void dark_shop_script::top_text_chk() {
  const bool away = shown(dark_no_pop_obj);
  show(top_text_2_obj, away);
  show(top_text_1_obj, !away);
}

void dark_shop_script::dark_shop_set() {
  if (!merchant_shown()) {
    // Last visit's offers leave the panel with him.
    park_boxes();
    offered_.fill(false);
  }
  show(dark_away_obj, !merchant_shown());
  top_text_chk();
  read_owned();
  // Comes after top_text_chk, which reads this notice to choose the top text; hiding it earlier
  // would always select the first one.
  if (!gs.dark_shop.dark_item_get_string.empty()) show(dark_no_pop_obj, false);
  const std::string& owned = gs.dark_shop.dark_item_get_string;
  const int n = int(owned.size());
  const float height = head_height + float(row_pitch) * float(n);
  if (dark_scroll != nullptr) {
    // Resizing moves the minimum position, so the distance from the top is measured before and
    // restored after. Going from two relics to three, 530 to 645 units, a view 50 units down stays
    // 50 down.
    const float from_top = dark_scroll->content_position().y - dark_scroll->min_position().y;
    dark_scroll->set_content_size(list_width, height);
    dark_scroll->set_content_position({dark_scroll->content_position().x, dark_scroll->min_position().y + from_top});
    dark_scroll->clamp_content();
  }
  // Half the height up from the content's middle is its top edge, from which all the rows are
  // measured.
  if (dark_list_top != nullptr) dark_list_top->set_local_position(0.0f, height * 0.5f, 0.0f);
  for (int i = 0; i < n; ++i) {
    // The first letter goes to -360, the second to -475, and so on down.
    dark_get_y_pos = first_owned_y - row_pitch * i;
    dark_get_what = relic_of_code(owned[std::size_t(i)]);
    // An unknown letter leaves its row blank but still counts in the height and the percentage.
    if (dark_get_what == 0) continue;
    box_refs& b = boxes[std::size_t(dark_get_what)];
    if (b.obj != nullptr) b.obj->set_local_position(0.0f, float(dark_get_y_pos), 0.0f);
    show(b.btn, false);
  }
  get_dark = float(n);
  // Three relics of fifteen give 20.0%. The whole values 100 and 0 are recognised by their
  // finished text and lose the decimal.
  collect_p_float = get_dark / 15.0f * 100.0f;
  std::string t = eng::text_f(collect_p_float, 1) + "%";
  if (t == "100.0%") {
    t = "100%";
    if (dark_scroll != nullptr) {
      // Replaces the scroll position kept above, on every call while the collection is complete.
      dark_scroll->set_content_position(
          {dark_scroll->content_position().x, dark_scroll->min_position().y + all_owned_scroll});
      dark_scroll->clamp_content();
    }
  } else if (t == "0.0%") {
    t = "0%";
  }
  set_text(collect_text, t);
  show(dark_no_500_text_obj, false);
  rebuild_pool();
  // The pool is empty below 500 progress when every early relic is owned, while later ones are
  // still to come.
  if (gs.dark_shop.dark_all_dice_string.empty() && gs.game.event_ok_count <= 499) show(dark_no_500_text_obj, true);
}

// ------------------------------------------------------------------------------------------ purchase

void dark_shop_script::dark_buy(int k) {
  // Only a relic on offer that is not owned yet can be bought, at its drawn price.
  if (!offered(k) || owns(gs, relic_code(k))) return;
  // The price is kept because dark_item_buy tests and spends dark_cost without looking it up
  // again.
  dark_cost = dark_cost_k[std::size_t(k)];
  if (gs.game.gem_total < dark_cost) {
    show(gem_no_pop, true);
    return;
  }
  select_dark_item_num = k;
  set_text(dark_buy_cost_text, std::to_string(dark_cost));
  if (dark_buy_icon_Image != nullptr && dark_buy_icon_sprite_script != nullptr) {
    dark_buy_icon_Image->set_sprite(dark_buy_icon_sprite_script->at(std::size_t(k)));
  }
  const box_refs& b = boxes[std::size_t(k)];
  set_text(dark_buy_name_text, b.name_text != nullptr ? b.name_text->text() : std::string());
  set_text(dark_buy_info_text, b.info_text != nullptr ? b.info_text->text() : std::string());
  show(dark_buy_pop, true);
}

void dark_shop_script::dark_item_buy() {
  // Still 0 if nothing was ever selected; that gives code 0 and just closes the pop-up.
  const int k = select_dark_item_num;
  const char code = relic_code(k);
  // The confirm tests again what the button tested: the relic still on offer, not owned, the gems there.
  if (code == 0 || !offered(k) || owns(gs, code)) {
    show(dark_buy_pop, false);
    return;
  }
  if (gs.game.gem_total < dark_cost) {
    // The buy pop-up stays open beneath; gem_no_pop_close closes both.
    show(gem_no_pop, true);
    return;
  }
  if (sound_script* snd = sound(gs)) snd->item_get_play();
  // Newest first: buying relic 2 with "ca" owned gives "bca", which puts it in the top row, where
  // the flash plays.
  gs.dark_shop.dark_item_get_string.insert(gs.dark_shop.dark_item_get_string.begin(), code);
  offered_[std::size_t(k)] = false;
  show(boxes[std::size_t(k)].btn, false);
  // These relics also set a field of their own; the others are recorded only by their letter.
  switch (k) {
    case 1: gs.game.pet_3_level = 1; break;
    case 2: gs.game.auto_sword_get = 1; break;
    case 3: gs.game.auto_stat_get = 1; break;
    case 10: gs.game.pet_2_up = 1; break;
    case 11: gs.game.pet_1_up = 1; break;
    case 12: gs.game.dark_defence_item_bool = true; break;
    case 13: gs.game.dark_summon_atk_bool = true; break;
    default: break;
  }
  if (k == 9) run_step(hub.sword_limit_set);
  run_step(hub.dark_item_set);
  run_step(hub.friend_show_chk);
  // Must come before dark_shop_set, which reloads the string from the store and would otherwise
  // read the one without this relic.
  state::save_now(gs, save_key);
  // Held: tested before the relic was granted, and nothing between spends gems.
  static_cast<void>(economy::spend_gems(gs, dark_cost));
  run_step(hub.get_total_set);
  dark_shop_set();
  show(dark_buy_pop, false);
  get_effect_start();
  dark_get_show(k);
}

void dark_shop_script::dark_get_show(int k) {
  if (k < 1 || k > kRelicCount || dark_get_pop == nullptr) return;
  if (dark_get_icon_Image != nullptr) dark_get_icon_Image->set_sprite(content::relic_sprite(relic_code(k)));
  const eng::ui_text* name = boxes[std::size_t(k)].name_text;
  // Without a name label the text is cleared, so the previous relic's name does not remain.
  if (dark_get_name_text != nullptr) dark_get_name_text->set_text(name != nullptr ? name->text() : "");
  show(dark_get_pop, true);
}

void dark_shop_script::dark_get_pop_close() { show(dark_get_pop, false); }

void dark_shop_script::gem_no_pop_close() {
  show(gem_no_pop, false);
  show(dark_buy_pop, false);
}

void dark_shop_script::dark_buy_pop_close() { show(dark_buy_pop, false); }

void dark_shop_script::get_effect_start() { start_coroutine(get_effect_corou()); }

eng::sequence dark_shop_script::get_effect_corou() {
  if (get_effect_obj != nullptr) {
    const eng::vec3 p = get_effect_obj->local_position();
    // Moves only the height, to the first owned row.
    get_effect_obj->set_local_position(p.x, float(first_owned_y), p.z);
  }
  eng::ui_image* img = get_effect_Image;
  if (img == nullptr) co_return;
  // A missing sprite set counts as zero frames, so the loop ends before it reads the set.
  const std::size_t frames = get_effect_sprite_script != nullptr ? get_effect_sprite_script->sprite_img.size() : 0;
  img->set_color(eng::color{1, 1, 1, 1});
  for (std::size_t k = 0;; ++k) {
    // The last frame is never drawn; the image turns transparent in its place. Five frames show 0
    // to 3, one wait each, and a single frame shows nothing.
    if (k + 1 >= frames) {
      img->set_color(eng::color{1, 1, 1, 0});
      co_return;
    }
    img->set_sprite(get_effect_sprite_script->at(k));
    co_await wait_effect_delay;
  }
}

// ------------------------------------------------------------------------------------------ texts

void dark_shop_script::dark_item_name_set(std::string_view code, std::string_view buy_label) {
  // Stays -1 for an unknown code, which leaves names and notices alone while the button labels
  // below are still applied.
  int column = -1;
  for (const auto& [full, three] : relic_codes) {
    if (code == three) {
      column = text_column(full);
      break;
    }
  }
  if (column >= 0) {
    const text_table& t = game_text_table("relic_texts");
    auto put = [&t, column](eng::ui_text* label, const std::string& key) {
      if (label == nullptr) return;
      // A key missing from the table keeps the label's present text.
      if (const std::string* s = t.find(key, column)) label->set_text(*s);
    };
    put(dark_no_500_text, "no_500");
    put(dark_text_2, "no_merchant");
    for (int k = 1; k <= kRelicCount; ++k) {
      put(boxes[std::size_t(k)].name_text, "name_" + std::to_string(k));
      put(boxes[std::size_t(k)].info_text, "info_" + std::to_string(k));
    }
  }
  // An empty label (no caller's label) keeps the buttons' own.
  if (buy_label.empty()) return;
  for (int k = 1; k <= kRelicCount; ++k) set_text(boxes[std::size_t(k)].btn_text, std::string(buy_label));
}

}  // namespace qm
