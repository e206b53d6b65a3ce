/*
 * Builds the shop panel: three tabs over sections for artifacts, the iron and gold exchange and
 * advertisement rewards, plus the pop-ups for buying, lacking gems and exchanging, and the
 * artifact icons under the top bar. The builders create the objects, leave pointers to them in
 * shop_script and hook the buttons to its methods, so this code settles look and place while
 * shop_script answers the taps. build_shop_panel has to run first: place_shop_offers then moves
 * the countdowns' buttons, made elsewhere, into the advertisement rows. open_shop_pop works on a
 * shop that is already open and goes through the same shop_script methods as the buttons do.
 */
#include "game/scenes/shop_panel.hpp"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/content.hpp"
#include "game/content/small_components.hpp"
#include "game/content/sound_script.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/rewards/shop_script.hpp"
#include "game/scenes/reward_panel_kit.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/interface_texts.hpp"

namespace qm {

using namespace ui_build;
using namespace reward_ui;

namespace {

// ---- the panel (panel-local coordinates, origin at its centre) ----
constexpr float panel_w = 1000, panel_h = 1560, panel_y = -60;

// The tabs under the title, and the tab sections below them.
constexpr float tab_y = 606, tab_w = 300, tab_h = 112, tab_pitch = 310;  // two lines of caption fit
// Serves as both the font size and the best-fit ceiling of the three captions; the floor is
// min_text, so a caption can shrink from 32 to 28 at most.
constexpr int tab_caption = 32;
constexpr float section_w = 920, section_h = 1100;
constexpr std::uint32_t tab_off = 0xB8A890;  // the tint of a tab not chosen

// The artifacts: two columns of four boxes.
constexpr float item_w = 455, item_h = 270, item_pitch_x = 465, item_pitch_y = 275, item_top_y = 405;
constexpr float item_frame = 100, item_icon = 88;
// The icon frame sits in the box's top left corner, one pad in from both edges: -227.5 + 16 + 50 =
// -161.5 across and 135 - 16 - 50 = 69 up.
constexpr float item_frame_x = -item_w / 2 + pad + item_frame / 2, item_frame_y = item_h / 2 - pad - item_frame / 2;
// The name fills what is left beside the frame, from -161.5 + 50 + 14 = -97.5 to 227.5 - 16 =
// 211.5, which is 309 wide.
constexpr float item_name_left = item_frame_x + item_frame / 2 + 14, item_right = item_w / 2 - pad;
// The buy button on the box's lower edge, the two lines of what the item does between it and the icon.
constexpr float item_buy_h = 84, item_buy_y = -item_h / 2 + 4 + item_buy_h / 2, item_gem = 44;
constexpr int item_price_size = 32;
// The description takes exactly the strip between the frame's lower edge, 69 - 50 = 19, and the
// button's upper edge, -89 + 42 = -47. It is 66 high and centred at -14, so a taller button or a
// larger frame eats into the text.
constexpr float item_info_top = item_frame_y - item_frame / 2, item_info_bottom = item_buy_y + item_buy_h / 2;
constexpr float item_info_y = (item_info_top + item_info_bottom) / 2, item_info_h = item_info_top - item_info_bottom;

// The exchange cards.
constexpr float card_w = 920, card_h = 320, card_1_y = 330, card_2_y = -20;
constexpr float card_icon = 110, card_icon_y = 40, card_from_x = -330, card_arrow_x = -190, card_to_x = -50;
constexpr float card_rate_y = -90, card_rate_w = 440, card_rate_h = 56;
constexpr float card_btn_x = 260, card_btn_w = 300, card_btn_h = 120;

// The advertisement rows.
constexpr float ad_w = 920, ad_h = 250, ad_top_y = 380, ad_pitch = 270;
// The row is worked out from both ends inwards. From the left, the icon is centred at -460 + 16 +
// 20 + 55 = -369 and the text starts at -369 + 55 + 20 = -294.
constexpr float ad_icon = 110, ad_icon_x = -ad_w / 2 + pad + 20 + ad_icon / 2;
constexpr float ad_text_left = ad_icon_x + ad_icon / 2 + 20, ad_btn_w = 300, ad_btn_h = 110;
// From the right, the button is centred at 460 - 16 - 20 - 150 = 274 and the text must end at 274
// - 150 - 20 = 104. That leaves the text 398 units; widening the button narrows it.
constexpr float ad_btn_x = ad_w / 2 - pad - 20 - ad_btn_w / 2, ad_text_right = ad_btn_x - ad_btn_w / 2 - 20;
constexpr float ad_name_y = 55, ad_name_h = 60, ad_info_y = -35, ad_info_h = 100;

constexpr float close_y = -690, close_w = 320, close_h = 120;

// ---- the pop-ups ----
constexpr float x_size = 96;
constexpr float buy_w = 820, buy_h = 1000;
constexpr float buy_icon_y = 250, buy_icon_frame = 240, buy_icon = 200;
constexpr float buy_name_y = 70, buy_info_y = -40, buy_text_w = buy_w - 2 * pad - 40;
constexpr float buy_price_y = -180, buy_price_w = 320, buy_gem = 64;
constexpr float buy_btn_y = -360, buy_btn_w = 300, buy_btn_h = 120, buy_btn_x = 170;
constexpr float no_gem_w = 800, no_gem_h = 520;
constexpr float ex_w = 860, ex_h = 1000;
constexpr float ex_title_y = 380, ex_icon_y = 200, ex_icon = 130, ex_side_x = 250, ex_amount_y = 90;
constexpr float ex_amount_w = 300, ex_arrow_w = 130, ex_arrow_h = 100, ex_flash = 200;
constexpr float ex_step_y = -80, ex_step_btn = 130, ex_step_x = 240, ex_step_w = 300;
constexpr int ex_step_sign = 76;  // a sign: larger than a word, inside the button
constexpr float ex_btn_y = -340, ex_btn_w = 320, ex_btn_h = 120, ex_btn_x = 180;

// ---- the top bar: the owned artifacts' icons and their detail panel ----
// The row in its own units: icons 30 apart from -330, drawn 1.6 times larger, under the top bar's totals.
constexpr float icons_x = 28, icons_y = -100, icons_scale = 1.6f, icon_size = 27, icon_parked_x = 2000;
// The tap area spans -360 to -90 in the row's units. Eight icons 30 apart from -330 end at -120,
// and with half an icon on either side they cover -343.5 to -106.5, so the area holds them all.
constexpr float icons_hit_x = -225, icons_hit_w = 270, icons_hit_h = 30;
// The detail panel (canvas units, from the top bar's centre), its rows in their own units (25 apart),
// drawn 3.2 times larger.
constexpr float detail_top = -140, detail_w = 960, detail_scale = 3.2f;
constexpr float detail_row_icon = 20, detail_icon_x = -130, detail_text_left = -115, detail_text_right = 140;
// One unit less than the pitch of 25, so neighbouring rows do not touch. The frame's height is
// worked out from this value as well.
constexpr float detail_row_h = 24;

// One tab: its button's object name, its caption's object name and the caption. The section under
// it is named after the button with "_set" added.
struct tab_def {
  const char* name;
  const char* label_name;
  const char* caption;
};
// The position in this array, not the number in a name, ties a tab to its section: entry 0 opens
// the artifacts, 1 the exchange, 2 the advertisements. So "shop_bullet_3" is the leftmost tab and
// "shop_bullet_1" the middle one. Reordering the entries means reordering the section builders in
// build_shop_panel too.
constexpr tab_def tabs[] = {{"shop_bullet_3", "shop_bullet_text_3", "Item Purchase"},
                            {"shop_bullet_1", "shop_bullet_text_1", "Consumables"},
                            {"shop_bullet_2", "shop_bullet_text_2", "Advertisement reward"}};

// The interface texts of the shop artifacts, by the item they describe.
struct item_text {
  const char* name;
  const char* info;
};
// Indexed by item number, which starts at 1, so entry 0 is an empty filler. The index is the item
// that shown_item gives, not the number of the box.
constexpr item_text item_texts[kShopItemCount + 1] = {
    {"", ""},
    {"Resurrection Scroll", "Auto resume once\n(Reactivated per stage)"},
    {"Wind boots", "Autoplay Attack Speed\n+2 Hit"},
    {"Gold anvil", "Clear blacksmith\nproduction wait time"},
    {"Soul of the forest", "Experience X 2"},
    {"Infinite Necklace", "Stage X Attack 2%\n(Max : 2000%)"},
    {"Infinite Trumpet", "Stage X HP 2%\n(Max : 2000%)"},
    {"Lamp of Balance", "Level X Attack 1%\n(Max : 4000%)"},
    {"Protector of Balance", "Level X HP 1%\n(Max : 4000%)"},
};

// The advertisement offers: the button and cool-down that the countdowns made, and the row's texts.
struct ad_def {
  const char* button;
  const char* countdown;
  const char* icon;
  const char* name_obj;
  const char* name;
  const char* info_obj;
  const char* info;
  const char* caption_obj;
  const char* caption;
};
// The order gives the row numbers that build_ad_rows puts in the object names and
// place_shop_offers looks up again. The first entry must stay the boost, because its button also
// anchors the boost's purchase flash.
constexpr ad_def ads[] = {
    {"shop_ad_atk_btn", "shop_x2_text", "icon_x2", "shop_ad_atk_text", "Drum of war", "shop_ad_atk_info_text",
     "For 10 minutes\nAttack X2 , HP X2", "shop_ad_atk_btn_text", "Activate"},
    {"bonus_ad_atk_btn", "shop_bonus_text", "icon_bonus", "shop_ad_gold_text", "Small supply box",
     "shop_ad_gold_info_text", "Earn  Gold/Iron/Gem", "shop_ad_gold_btn_text", "Free"},
    {"bonus_ad_atk_btn_2", "shop_bonus_text_2", "icon_ad", "shop_ad_gold_text_2", "Large Supply Box",
     "shop_ad_gold_info_text_2", "Earn  Gold/Iron/Gem", "shop_ad_gold_btn_text_2", "Free"},
};

// Shows a cool-down only while its button is away (a finished one keeps its last text).
class countdown_in_place : public eng::component {
 public:
  void update() override {
    // The button's own flag is read, not its state in the hierarchy: hiding the whole tab must not
    // count as the button being away. With either pointer null the label is left as it is.
    if (label != nullptr && button != nullptr) label->set_active(!button->active_self());
  }
  eng::scene_object* button = nullptr;
  eng::scene_object* label = nullptr;
};

// Takes a box or flag number and goes through shown_item, so the box, the purchase pop-up and the
// top bar show the same picture for the same n.
std::string item_sprite(int n) { return content::shop_item_sprite(shop_script::shown_item(n)); }

// Builds box n and fills shop.boxes[n]. Two numbers are in play: the box, its button and its price
// are named after n, the name and description objects after the item shown there. Swapping them
// would put one item's text beside another's picture.
void build_item_box(eng::scene& s, eng::scene_object* section, shop_script& shop, int n) {
  const std::string k = std::to_string(n);
  // Boxes fill row by row from the left. Box 6 gets column 1 and row 2, so it stands at x = 232.5
  // and y = 405 - 550 = -145.
  const int col = (n - 1) % 2, row = (n - 1) / 2;
  const float x = col == 0 ? -item_pitch_x / 2 : item_pitch_x / 2;
  const float y = item_top_y - item_pitch_y * float(row);
  auto& box = image(s, "shop_item_" + k, section, "ui_list_row", x, y, item_w, item_h).object();
  image(s, "shop_item_" + k + "_frame", &box, "ui_box", item_frame_x, item_frame_y, item_frame, item_frame);
  picture(s, "shop_item_" + k + "_icon", &box, item_sprite(n), item_frame_x, item_frame_y, item_icon, item_icon);
  // Box n sells flag n: its texts are those of the item that flag n is.
  const int shown = shop_script::shown_item(n);
  const std::string t = std::to_string(shown);
  shop_script::box_refs& b = shop.boxes[std::size_t(n)];
  const float name_w = item_right - item_name_left;
  b.name_text = &text(s, "shop_item_" + t + "_text", &box, item_texts[shown].name, item_name_left + name_w / 2,
                      item_frame_y, name_w, item_frame, 34, ink, eng::text_anchor::middle_left);
  b.info_text = &text(s, "shop_item_" + t + "_info_text", &box, item_texts[shown].info, 0, item_info_y,
                      item_w - 2 * pad, item_info_h, min_text, ink);
  // The click handlers keep this plain pointer, so the shop_script must live as long as the
  // buttons. The box number is copied into the handler.
  shop_script* sp = &shop;
  built_button buy = button(s, "shop_item_" + k + "_btn", &box, "ui_button_green", 0, item_buy_y, item_w - 2 * pad,
                            item_buy_h, [sp, n] { sp->shop_gem_click(n); });
  b.buy_btn = buy.obj;
  // The price is a child of the button, so it disappears along with the button when the artifact
  // is owned.
  b.cost_text = &gem_price(s, "shop_item_" + k + "_cost_text", buy.obj, 0, 3, 200, item_gem, item_price_size, white);
  // The owned marker stands where the buy button was.
  auto& owned = image(s, "shop_item_" + k + "_get_obj", &box, "ui_button_grey", 0, item_buy_y, item_w - 2 * pad,
                      item_buy_h, true);
  text(s, "shop_item_" + k + "_get_text", &owned.object(), "Purchased", 0, 2, item_w - 4 * pad, item_buy_h - 44,
       item_price_size, white);
  // Starts hidden because it covers the same area as the buy button; the two are meant to take
  // turns.
  owned.object().set_active(false);
  b.get_obj = &owned.object();
}

void build_items(eng::scene& s, eng::scene_object* section, shop_script& shop) {
  for (int n = 1; n <= kShopItemCount; ++n) build_item_box(s, section, shop, n);
}

// Builds the card that leads to one exchange. With `which` equal to 1 iron is paid for gold;
// another value means gold for iron. The same number goes to gold_change_click, so it has to match
// the numbering in build_exchange_pop.
void build_exchange_card(eng::scene& s, eng::scene_object* section, shop_script& shop, int which) {
  const bool iron_for_gold = which == 1;
  const std::string k = std::to_string(which);
  auto& card = image(s, "shop_consumables_" + k, section, "ui_list_row", 0, iron_for_gold ? card_1_y : card_2_y,
                     card_w, card_h)
                   .object();
  picture(s, "shop_consumables_" + k + "_from", &card, iron_for_gold ? "icon_iron" : "icon_gold", card_from_x,
          card_icon_y, card_icon, card_icon);
  picture(s, "shop_consumables_" + k + "_arrow", &card, "ui_tutorial_arrow_right", card_arrow_x, card_icon_y,
          card_icon, card_icon * 0.75f);
  picture(s, "shop_consumables_" + k + "_to", &card, iron_for_gold ? "icon_gold" : "icon_iron", card_to_x,
          card_icon_y, card_icon, card_icon);
  // The icons above say what goes in and what comes out; the rate is numbers alone, the same in every language.
  text(s, "shop_consumables_" + k + "_rate", &card, iron_for_gold ? "1 : 20" : "20 : 1",
       card_arrow_x, card_rate_y, card_rate_w, card_rate_h, 36);
  shop_script* sp = &shop;
  // The button is named, coloured and captioned after the currency received, not the one paid.
  button(s, iron_for_gold ? "shop_btn_gold_btn" : "shop_btn_iron_btn", &card,
         iron_for_gold ? "ui_button_yellow" : "ui_button", card_btn_x, 0, card_btn_w, card_btn_h,
         [sp, which] { sp->gold_change_click(which); }, iron_for_gold ? "shop_btn_gold" : "shop_btn_iron",
         iron_for_gold ? "Gold" : "Iron", iron_for_gold ? ink : white);
}

// Lays out the pictures and texts, leaving the right end of each row empty. The buttons and
// cool-downs do not exist for this function; place_shop_offers brings them in later and finds the
// rows by their names.
void build_ad_rows(eng::scene& s, eng::scene_object* section) {
  for (std::size_t i = 0; i < std::size(ads); ++i) {
    const ad_def& a = ads[i];
    // Rows stand at 380, 110 and -160. A pitch of 270 against a height of 250 leaves a gap of 20.
    const float y = ad_top_y - ad_pitch * float(i);
    auto& row = image(s, "shop_ad_row_" + std::to_string(i + 1), section, "ui_list_row", 0, y, ad_w, ad_h).object();
    picture(s, std::string(a.name_obj) + "_icon", &row, a.icon, ad_icon_x, 0, ad_icon, ad_icon);
    // Texts are placed by their centre, so the left edge and width become cx = -294 + 199 = -95.
    const float w = ad_text_right - ad_text_left, cx = ad_text_left + w / 2;
    text(s, a.name_obj, &row, a.name, cx, ad_name_y, w, ad_name_h, 42, ink, eng::text_anchor::middle_left);
    text(s, a.info_obj, &row, a.info, cx, ad_info_y, w, ad_info_h, 34, ink, eng::text_anchor::middle_left);
  }
}

// Builds one purchase pop-up that serves all the artifacts. Its picture, name and description
// start empty and its price at "0", so shop_script has to fill them for the chosen box before it
// is seen.
void build_buy_pop(eng::scene& s, eng::scene_object* root, shop_script& shop) {
  built_panel p = panel(s, "shop_buy_pop", root, 0, 0, buy_w, buy_h, "", "");
  eng::scene_object* body = p.body;
  shop.shop_buy_pop_obj = p.root;
  shop_script* sp = &shop;
  button(s, "shop_buy_pop_x", body, "ui_button_close", buy_w / 2 - x_inset - x_size / 2, buy_h / 2 - x_inset - x_size / 2,
         x_size, x_size, [sp] { sp->shop_buy_pop_close(); });
  image(s, "shop_buy_icon_frame", body, "ui_box", 0, buy_icon_y, buy_icon_frame, buy_icon_frame);
  shop.shop_buy_icon_Image = &picture(s, "shop_buy_icon", body, "", 0, buy_icon_y, buy_icon, buy_icon);
  // The empty picture in front shifts the list so that index n is the picture of box n. Without it
  // each artifact would show its neighbour's picture.
  std::vector<std::string> pictures{""};
  for (int n = 1; n <= kShopItemCount; ++n) pictures.push_back(item_sprite(n));
  shop.shop_buy_icon_sprite_script = &p.root->add_component<sprite_script>(pictures);
  shop.shop_buy_name_text = &text(s, "shop_buy_name_text", body, "", 0, buy_name_y, buy_text_w, 70, 48);
  shop.shop_buy_info_text = &text(s, "shop_buy_info_text", body, "", 0, buy_info_y, buy_text_w, 110, 38);
  shop.shop_btn_gem_text = &gem_price(s, "shop_btn_gem_text", body, 0, buy_price_y, buy_price_w, buy_gem, 52);
  button(s, "shop_buy_btn_ok", body, "ui_button_green", -buy_btn_x, buy_btn_y, buy_btn_w, buy_btn_h,
         [sp] { sp->shop_item_get(); }, "shop_buy_btn_ok_text", label_text(ui_label::shop_buy_btn_ok_text));
  button(s, "shop_buy_btn_no", body, "ui_button_red", buy_btn_x, buy_btn_y, buy_btn_w, buy_btn_h,
         [sp] { sp->shop_buy_pop_close(); }, "shop_buy_btn_no_text", label_text(ui_label::shop_buy_btn_no_text));
}

// Builds the notice for a purchase the gems do not cover. Its one button closes the notice and
// nothing else.
void build_no_gem_pop(eng::scene& s, eng::scene_object* root, shop_script& shop) {
  built_panel p = panel(s, "shop_no_gem_pop", root, 0, 0, no_gem_w, no_gem_h, "", "", true, "ui_panel_small");
  shop.shop_no_gem_pop_obj = p.root;
  shop_script* sp = &shop;
  text(s, "shop_no_gem_text", p.body, label_text(ui_label::shop_no_gem_text), 0, 90, no_gem_w - 2 * pad - 40, 140, 52);
  button(s, "shop_no_gem_btn", p.body, "ui_button_green", 0, -150, 300, 110, [sp] { sp->shop_no_gem_pop_close(); },
         "shop_no_gem_btn_text", label_text(ui_label::shop_no_gem_btn_text));
}

// Builds the pop-up of one exchange, with `which` as in build_exchange_card. Call it for 1 and
// then for 2, once each: the flash and the arrow are appended to lists in shop_script, so the call
// order decides their index.
void build_exchange_pop(eng::scene& s, eng::scene_object* root, shop_script& shop, int which) {
  const bool iron_for_gold = which == 1;
  const std::string k = std::to_string(which);
  built_panel p = panel(s, iron_for_gold ? "consumables_pop_gold" : "consumables_pop_iron", root, 0, 0, ex_w, ex_h,
                        "", "");
  eng::scene_object* body = p.body;
  (iron_for_gold ? shop.consumables_pop_gold : shop.consumables_pop_iron) = p.root;
  shop_script* sp = &shop;
  button(s, "consumables_pop_x_" + k, body, "ui_button_close", ex_w / 2 - x_inset - x_size / 2,
         ex_h / 2 - x_inset - x_size / 2, x_size, x_size, [sp] { sp->consumables_pop_close(); });
  text(s, iron_for_gold ? "consumables_pop_gold_text" : "consumables_pop_iron_text", body,
       iron_for_gold ? "Exchange iron for gold" : "Exchange gold for iron", 0, ex_title_y, ex_w - 2 * pad - 2 * x_size,
       80, 52);
  picture(s, "consumables_" + k + "_from_icon", body, iron_for_gold ? "icon_iron" : "icon_gold", -ex_side_x, ex_icon_y,
          ex_icon, ex_icon);
  picture(s, "consumables_" + k + "_to_icon", body, iron_for_gold ? "icon_gold" : "icon_iron", ex_side_x, ex_icon_y,
          ex_icon, ex_icon);
  // The flash lies over the icon of the currency received, on the right. It is 200 wide against
  // the icon's 130, so it shows around the icon's edge.
  shop.shop_effect_1_Image.push_back(&flash(s, "shop_effect_" + k + "_Image", body, ex_side_x, ex_icon_y, ex_flash));
  shop.consumables_arrow.push_back(&picture(s, "consumables_arrow_" + k, body, "ui_tutorial_arrow_right", 0, ex_icon_y,
                                            ex_arrow_w, ex_arrow_h)
                                        .object());
  // The left amount is what is paid, the right one what is received. In the second exchange the
  // paid currency is gold, as its icon shows, although the text object and its field say "gem".
  eng::ui_text& from = text(s, iron_for_gold ? "consumables_1_iron_text" : "consumables_2_gem_text", body, "0",
                            -ex_side_x, ex_amount_y, ex_amount_w, 70, 56);
  eng::ui_text& to = text(s, iron_for_gold ? "consumables_1_gold_text" : "consumables_2_iron_text", body, "0",
                          ex_side_x, ex_amount_y, ex_amount_w, 70, 56);
  if (iron_for_gold) {
    shop.consumables_1_iron_text = &from;
    shop.consumables_1_gold_text = &to;
  } else {
    shop.consumables_2_gem_text = &from;
    shop.consumables_2_iron_text = &to;
  }
  // consumables_plus_minus_click takes one code for both the exchange and the direction: 1 and 2
  // raise and lower the first exchange, 3 and 4 the second.
  const int plus = iron_for_gold ? 1 : 3, minus = iron_for_gold ? 2 : 4;
  for (const bool up : {false, true}) {
    const int step = up ? plus : minus;
    const std::string id = std::string(up ? "consumables_plus_" : "consumables_minus_") + k;
    built_button b = button(s, id, body, up ? "ui_button_green" : "ui_button_red", up ? ex_step_x : -ex_step_x,
                            ex_step_y, ex_step_btn, ex_step_btn, [sp, step] { sp->consumables_plus_minus_click(step); },
                            id + "_text", up ? "+" : "-");
    // Both the size and the best-fit ceiling are raised; with the ceiling left lower, best fit
    // could hold the sign at the size of an ordinary caption.
    b.caption->set_font_size(ex_step_sign);
    b.caption->set_best_fit_max_size(ex_step_sign);
  }
  // The list starts at 0 while `which` starts at 1, hence the subtraction.
  shop.consumables_step_text[std::size_t(which - 1)] =
      &text(s, "consumables_step_" + k + "_text", body, "0%", 0, ex_step_y, ex_step_w, 90, 64);
  button(s, "btn_consumables_ok_" + k, body, "ui_button_green", -ex_btn_x, ex_btn_y, ex_btn_w, ex_btn_h,
         [sp, iron_for_gold] {
           if (iron_for_gold) {
             sp->consumables_gold_ok_click();
           } else {
             sp->consumables_iron_ok_click();
           }
         },
         "btn_consumables_ok_" + k + "_text", "Exchange");
  button(s, "btn_consumables_close_" + k, body, "ui_button_red", ex_btn_x, ex_btn_y, ex_btn_w, ex_btn_h,
         [sp] { sp->consumables_pop_close(); }, "btn_consumables_close_" + k + "_text", "Close");
}

// Builds two things under the top bar: the row of small icons, which opens the detail panel when
// tapped, and the detail panel itself. Both hold all the artifacts from the start; which of them
// are on view is left to shop_script.
void build_top_icons(eng::scene& s, eng::scene_object* top_bar, shop_script& shop) {
  shop_script* sp = &shop;
  auto& row = s.create_object("top_shop_icon_set", top_bar);
  row.set_local_position(icons_x, icons_y, 0);
  row.set_local_scale(icons_scale, icons_scale);
  // The row takes the taps that open the detail panel.
  auto& hit = image(s, "top_shop_icon_btn", &row, "", icons_hit_x, 0, icons_hit_w, icons_hit_h, true);
  // Fully transparent, but still there as the target for taps: the icons are small and are built
  // to let the pointer through.
  hit.set_color(eng::color::rgb(0x000000, 0.0f));
  hit.object().add_component<eng::ui_button>().set_on_click([sp] { sp->top_detail_show(); });
  for (int n = 1; n <= kShopItemCount; ++n) {
    // Icons of artifacts not owned wait off screen.
    shop.top_shop_icon_obj[std::size_t(n)] =
        &picture(s, "top_shop_icon_" + std::to_string(n) + "_obj", &row, item_sprite(n), icon_parked_x, 0, icon_size,
                 icon_size)
             .object();
  }

  // The detail panel: a tap anywhere closes it.
  auto& detail = ui_obj(s, "top_shop_icon_detail_obj", top_bar, 0, -900, 1080, 1920);
  shop.top_shop_icon_detail_obj = &detail;
  auto& closer = image(s, "top_shop_icon_detail_close", &detail, "", 0, 0, 1080, 1920, true);
  closer.set_color(eng::color::rgb(0x000000, 0.0f));
  closer.object().add_component<eng::ui_button>().set_on_click([sp] { sp->top_detail_hide(); });
  // The detail object is centred 900 below the top bar, so 900 is added back: 900 - 140 = 760 in
  // its own space is 140 below the bar's centre. Changing the -900 above means changing this too.
  const float rows_top = 900 + detail_top;  // in the detail object's space: the top bar's centre + detail_top
  // The height of 100 is a placeholder until detail_rows_shown sets the real size.
  auto& bg = image(s, "top_shop_icon_detail_bg", &detail, "ui_notice_panel", 0, rows_top, detail_w, 100);
  auto& rows = s.create_object("top_shop_icon_detail_rows", &detail);
  rows.set_local_position(0, rows_top, 0);
  rows.set_local_scale(detail_scale, detail_scale);
  for (int n = 1; n <= kShopItemCount; ++n) {
    const std::string k = std::to_string(n);
    // All rows are built on the same spot. This function gives them no pitch, so the rows shown
    // must be placed before the panel opens.
    auto& r = ui_obj(s, "top_shop_icon_detail_" + k, &rows, 0, 0, detail_w / detail_scale, detail_row_h);
    picture(s, "top_shop_icon_detail_" + k + "_icon", &r, item_sprite(n), detail_icon_x, 0, detail_row_icon,
            detail_row_icon);
    const float w = detail_text_right - detail_text_left;
    // Size 11 is in row units, which is 35.2 canvas units after scaling. Passing the scale lets
    // text() work out the floor in the same units: 28 / 3.2 = 8.75, rounded up to 9.
    shop.top_shop_icon_detail_text[std::size_t(n)] =
        &text(s, "top_shop_icon_detail_" + k + "_text", &r, "", detail_text_left + w / 2, 0, w, detail_row_h, 11, ink,
              eng::text_anchor::middle_left, detail_scale);
    shop.top_shop_icon_detail[std::size_t(n)] = &r;
  }
  // The frame fits the rows shown: from the first row's top to the last row's bottom, with padding. Row k
  // stands at -5 - 25 k in the rows' units.
  eng::ui_rect* frame = bg.object().get_component<eng::ui_rect>();
  eng::scene_object* frame_obj = &bg.object();
  // Stored for shop_script to call with the number of rows shown. It holds pointers to the frame,
  // so it may be called only while the detail panel exists.
  shop.detail_rows_shown = [frame, frame_obj, rows_top](int count) {
    // For one row, the top is 760 + 7 * 3.2 + 16 = 798.4 and the bottom 760 - 17 * 3.2 - 16 =
    // 689.6, a frame 108.8 high centred at 744. Each further row lowers the bottom by 25 * 3.2 =
    // 80. The padding is in canvas units and so is not scaled.
    const float half = detail_row_h * 0.5f;
    const float top = rows_top + (-5 + half) * detail_scale + pad;
    const float bottom = rows_top + (-5 - 25 * float(count - 1) - half) * detail_scale - pad;
    frame->set_size(detail_w, top - bottom);
    frame_obj->set_local_position(0, (top + bottom) * 0.5f, 0);
  };
  detail.set_active(false);
}

}  // namespace

// Builds the whole panel and returns its root and the section meant for the advertisement buttons.
// The shop and home scripts are kept as plain pointers in the handlers, and gs by reference, so
// all three must outlive the panel.
shop_panel_parts build_shop_panel(game_state& gs, eng::scene& s, eng::scene_object* parent, shop_script& shop, home_ui_script& home) {
  home_ui_script* h = &home;
  shop_panel_parts out;
  built_panel p = panel(s, "shop_pop", parent, 0, panel_y, panel_w, panel_h, "pop_shop", label_text(ui_label::pop_shop));
  p.title->set_best_fit_min_size(min_text);
  out.root = p.root;
  eng::scene_object* body = p.body;

  // The tabs and their sections.
  std::array<eng::scene_object*, 3> sections{};
  std::array<eng::ui_image*, 3> tab_images{};
  for (std::size_t i = 0; i < 3; ++i) {
    sections[i] = &ui_obj(s, std::string(tabs[i].name) + "_set", body, 0, 0, section_w, section_h);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = tab_pitch * (float(i) - 1.0f);
    built_button b = button(s, tabs[i].name, body, "ui_tab", x, tab_y, tab_w, tab_h, {}, tabs[i].label_name,
                            tabs[i].caption, ink);
    // One size for the three, so the longest caption sets it only where it must wrap.
    b.caption->set_best_fit_min_size(min_text);
    b.caption->set_best_fit_max_size(tab_caption);
    b.caption->set_font_size(tab_caption);
    tab_images[i] = b.img;
  }
  // A loop of its own, because each handler copies the arrays of sections and tab pictures. Hooked
  // up in the loop above, the first tab's handler would hold null pictures for the other two.
  for (std::size_t i = 0; i < 3; ++i) {
    eng::ui_button* b = s.find(tabs[i].name)->get_component<eng::ui_button>();
    b->set_on_click([&gs, sections, tab_images, i] {
      // The sound is looked up at the time of the tap, so it may be set after the panel is built;
      // without it the tab still switches.
      if (sound_script* snd = gs.sound) snd->score_up_play();
      for (std::size_t j = 0; j < 3; ++j) {
        sections[j]->set_active(j == i);
        tab_images[j]->set_color(j == i ? eng::color::white() : eng::color::rgb(tab_off));
      }
    });
  }
  // The opening state is set directly rather than by a click on the first tab, which would play
  // the tap sound during building.
  for (std::size_t j = 0; j < 3; ++j) {
    sections[j]->set_active(j == 0);
    tab_images[j]->set_color(j == 0 ? eng::color::white() : eng::color::rgb(tab_off));
  }

  build_items(s, sections[0], shop);
  build_exchange_card(s, sections[1], shop, 1);
  build_exchange_card(s, sections[1], shop, 2);
  build_ad_rows(s, sections[2]);
  // Handed to the caller because the offers' buttons are created outside this function.
  out.offers_parent = sections[2];

  // The purchase flash, over whatever it plays on.
  auto& fx = flash(s, "shop_get_effect_obj", body, 0, 0, 200);
  shop.shop_get_effect_obj = &fx.object();
  shop.shop_get_effect_Image = &fx;
  shop.shop_get_effect_sprite_script = &looks(*p.root, "archive_get_effect_sprite_script");

  button(s, "shop_pop_close", body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
         "btn_shop_pop_close_text", label_text(ui_label::btn_shop_pop_close_text));

  // The pop-ups hang under the panel's root, not its body. They must be built before the back
  // layers and the reset list below, which copy the pointers these calls store.
  build_buy_pop(s, p.root, shop);
  build_no_gem_pop(s, p.root, shop);
  build_exchange_pop(s, p.root, shop, 1);
  build_exchange_pop(s, p.root, shop, 2);
  shop.shop_effect_1_sprite_script = &looks(*p.root, "command_attack_effect_sprite_script");
  // Without a top bar the icon row and detail panel are left out, and detail_rows_shown stays
  // unset.
  if (eng::scene_object* top_bar = s.find("top_ui")) build_top_icons(s, top_bar, shop);

  shop_script* sp = &shop;
  // Each entry pairs a pop-up with the method that closes it, so going back runs the same code as
  // its close button. Both exchange pop-ups share one method.
  home.back_layers.push_back({shop.shop_no_gem_pop_obj, [sp] { sp->shop_no_gem_pop_close(); }});
  home.back_layers.push_back({shop.shop_buy_pop_obj, [sp] { sp->shop_buy_pop_close(); }});
  home.back_layers.push_back({shop.consumables_pop_gold, [sp] { sp->consumables_pop_close(); }});
  home.back_layers.push_back({shop.consumables_pop_iron, [sp] { sp->consumables_pop_close(); }});
  // The watcher stands outside the panel so that it does not go inactive with it; it has to see
  // the moment the panel closes.
  auto& reset = s.create_object("shop_pop_reset").add_component<sub_pop_reset>();
  reset.panel = p.root;
  reset.pops = {shop.shop_buy_pop_obj, shop.shop_no_gem_pop_obj, shop.consumables_pop_gold, shop.consumables_pop_iron};
  return out;
}

// Moves the advertisement buttons and cool-downs into their rows. Call it once, after the panel
// and the countdowns are built: it renames the captions, so a second call would not find them
// under their old names, and it would add a second countdown_in_place to the row.
void place_shop_offers(eng::scene& s) {
  // The boost's purchase flash plays over its button.
  if (shop_script* shop = s.find_component<shop_script>()) shop->boost_effect_anchor = s.find(ads[0].button);
  for (std::size_t i = 0; i < std::size(ads); ++i) {
    const ad_def& a = ads[i];
    eng::scene_object* row = s.find("shop_ad_row_" + std::to_string(i + 1));
    eng::scene_object* btn = s.find(a.button);
    eng::scene_object* count = s.find(a.countdown);
    // An offer lacking its row or button is skipped and the others still get placed. A missing
    // cool-down is no reason to skip, as the button works without one.
    if (row == nullptr || btn == nullptr) continue;
    // The parent is changed first because the position that follows is meant in the row's own
    // space.
    btn->set_parent(row);
    btn->set_local_position(ad_btn_x, 0, 0);
    if (auto* r = btn->get_component<eng::ui_rect>()) r->set_size(ad_btn_w, ad_btn_h);
    if (eng::scene_object* cap = btn->find_child(std::string(a.button) + "_caption")) {
      // The caption takes the name from the table, so later lookups by that name find it.
      cap->set_name(a.caption_obj);
      if (auto* r = cap->get_component<eng::ui_rect>()) r->set_size(ad_btn_w - 2 * pad, ad_btn_h - 12);
      if (auto* t = cap->get_component<eng::ui_text>()) {
        t->set_text(a.caption);
        t->set_best_fit(true);
        t->set_best_fit_max_size(40);
        t->set_best_fit_min_size(min_text);
      }
    }
    if (count != nullptr) {
      count->set_parent(row);
      // The cool-down gets the button's exact place and size, since it appears there while the
      // button is away.
      count->set_local_position(ad_btn_x, 0, 0);
      if (auto* r = count->get_component<eng::ui_rect>()) r->set_size(ad_btn_w, ad_btn_h);
      if (auto* t = count->get_component<eng::ui_text>()) {
        t->set_color(eng::color::rgb(ink));
        t->set_effect(eng::text_effect::none);
        t->set_font_size(48);
      }
      // It sits on the row rather than on the label, because it switches the label off and must be
      // able to switch it on again.
      auto& sync = row->add_component<countdown_in_place>();
      sync.button = btn;
      sync.label = count;
    }
  }
}

// Opens one of the shop's pop-ups by name. The shop must already be the open panel, otherwise
// nothing happens and the result is false, as it is for an unknown name.
bool open_shop_pop(game_state& gs, eng::scene& s, std::string_view name) {
  shop_script* shop = s.find_component<shop_script>();
  if (shop == nullptr || gs.home_ui.pop_open_name != pop::shop) return false;
  if (name == shop_buy_panel) {
    // Picks the first artifact not yet owned. If flags 1 and 2 are set, box 3 is tapped; with all
    // of them owned there is nothing to sell and the result is false.
    for (int n = 1; n <= kShopItemCount; ++n) {
      if (gs.game.artifact_shop[n] == 1) continue;
      shop->shop_gem_click(n);
      return shop->shop_buy_pop_obj != nullptr && shop->shop_buy_pop_obj->active_self();
    }
    return false;
  }
  if (name == shop_exchange_panel) {
    // The exchange tab is clicked first, so that the section behind the pop-up is the one it
    // belongs to.
    if (eng::scene_object* tab = s.find("shop_bullet_1")) {
      if (auto* b = tab->get_component<eng::ui_button>()) b->click();
    }
    shop->gold_change_click(1);
    // Code 1 is the plus step of the iron for gold exchange, so the pop-up is shown with an amount
    // chosen instead of its empty start.
    for (int k = 0; k < 3; ++k) shop->consumables_plus_minus_click(1);
    // The result is read from the pop-up itself, so a tap that did not open it is reported as
    // false.
    return shop->consumables_pop_gold != nullptr && shop->consumables_pop_gold->active_self();
  }
  return false;
}

}  // namespace qm
