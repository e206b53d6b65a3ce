/*
 * Lays out the dark merchant's panel and its three pop-ups, and hands the parts that change at run
 * time to dark_shop_script as raw pointers. Texts and pictures that depend on an offer are built
 * empty, and the buttons call back into that component or, for closing the whole panel, into
 * home_ui_script. The builder also registers the pop-ups for the back action and for the reset, so
 * it has to run the three pop-up builders before that wiring. The two open functions drive the
 * same components without a tap: open_dark_visit opens the panel, and open_dark_pop refuses to
 * work until that panel is the open one.
 */
#include "game/scenes/dark_panel.hpp"

#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/content.hpp"
#include "game/content/small_components.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/scenes/reward_panel_kit.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/scenes/village_layout.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/interface_texts.hpp"

namespace qm {

using namespace ui_build;
using namespace reward_ui;

namespace {

// ---- the panel (panel-local coordinates, origin at its centre) ----
constexpr float panel_w = 1000, panel_h = 1560, panel_y = -60;
// Two texts share this place, the fixed line and dark_text_2, so only one of them may be active at
// a time.
constexpr float top_text_y = 605, top_text_w = 860, top_text_h = 90;

// The list: its own units (a content 515 wide, rows 115 apart), scaled as a whole.
constexpr float list_y = 10, list_frame_w = 920, list_frame_h = 1090, list_rim = 74 + 6;  // the scroll's rollers and air
// A row of 510 list units comes out at 510 * 1.54 = 785.4 canvas units, inside the 920 of the
// frame.
constexpr float list_scale = 1.54f;  // the rows across the scroll's paper
// With boxes 100 high, a pitch of 115 leaves 15 units between rows.
constexpr float list_width = 515, row_pitch = 115;
// A box centred here has its left edge at 700 - 255 = 445, beyond the frame's half width of 460 /
// 1.54 = 298.7 list units.
constexpr float parked_x = 700;
// Between the offers and the owned relics: the collection share; where the offers stand, the notice that
// more relics come after stage 500.
constexpr float collect_y = -267, collect_w = 480, collect_h = 36;
// As wide as a row's box, so the plate lines up with the rows; its lower edge is at -267 - 33 =
// -300.
constexpr float collect_plate_w = 510, collect_plate_h = 66;
// Centred at the same height as the merchant's faded picture, so the two overlap if both are
// shown.
constexpr float no_500_y = -120, no_500_w = 480, no_500_h = 90;
// A box centred here has its top at -360 + 50 = -310, 10 units under the collection plate.
constexpr float first_owned_y = -360;
constexpr float away_y = -120, away_size = 180;  // the merchant's faded likeness while he is away

// A box of the list (list units, origin at its centre).
constexpr float box_w = 510, box_h = 100, box_pad = 6;
// The frame stands 6 units in from the box's left edge: icon_x = -255 + 6 + 38 = -211.
constexpr float icon_frame = 76, icon_x = -box_w / 2 + box_pad + icon_frame / 2, icon = 64;
// The mirror of the icon on the right edge: btn_x = 255 - 6 - 57 = 192.
constexpr float btn_w = 114, btn_h = 84, btn_x = box_w / 2 - box_pad - btn_w / 2;
// The texts get what the icon and the button leave, with 6 units of air on each side: from -211 +
// 38 + 6 = -167 to 192 - 57 - 6 = 129, or 296 wide. Widening the button narrows this column by
// itself.
constexpr float column_left = icon_x + icon_frame / 2 + 6, column_right = btn_x - btn_w / 2 - 6;
// The name covers 12 to 38 and the line -34 to 10, so only 2 units part them; a taller text box
// needs both centres moved.
constexpr float name_y = 25, name_h = 26, info_y = -12, info_h = 44;
// The caption and the price one above the other, each 16 canvas units inside the button.
constexpr float btn_caption_y = 19, btn_caption_h = 22, btn_price_y = -14, btn_gem = 24;
// Text sizes in list units (1.54 times larger on the canvas: 19 is the least, 29.3 canvas units).
constexpr int name_size = 22, line_size = 19, caption_size = 19;
// Larger than the 76 of the icon's frame, so the flash shows around it.
constexpr float flash_size = 110;

// The button's top is at -600, 65 units under the list's frame, which ends at 10 - 545 = -535.
constexpr float close_y = -660, close_w = 320, close_h = 120;

// ---- the buy pop-up ----
constexpr float buy_w = 820, buy_h = 1000, x_size = 96;
// The picture leaves a rim of 20 units inside its frame on each side.
constexpr float buy_icon_y = 250, buy_icon_frame = 240, buy_icon = 200;
constexpr float buy_name_y = 60, buy_info_y = -50, buy_text_w = buy_w - 2 * pad - 40;
constexpr float buy_price_y = -180, buy_price_w = 320, buy_gem = 64;
// Buttons at -170 and 170, each 300 wide, leave a gap of 40 between them.
constexpr float buy_btn_y = -360, buy_btn_w = 300, buy_btn_h = 120, buy_btn_x = 170;

// ---- the notice of a relic just bought ----
constexpr float get_w = 800, get_h = 620;
constexpr float get_title_y = 210, get_title_h = 80, get_text_w = get_w - 2 * (panel_frame + pad);
// The frame covers -15 to 155, which leaves 15 units under the title and 13 over the name; a
// larger frame would run into them.
constexpr float get_icon_y = 70, get_icon_frame = 170, get_icon = 140;
constexpr float get_name_y = -60, get_name_h = 64;
// Measured up from the panel's lower edge: the button's half height is 55, so the 60 leaves 5
// units over the frame and its padding.
constexpr float get_btn_y = -get_h / 2 + panel_frame + pad + 60, get_btn_w = 300, get_btn_h = 110;

// ---- the gem shortage notice ----
constexpr float no_gem_w = 800, no_gem_h = 520;

// Builds the row of relic k and fills d.boxes[k]. k counts from 1 to kRelicCount, so the array
// needs kRelicCount + 1 slots and slot 0 is not filled here.
void build_box(eng::scene& s, eng::scene_object* top, dark_shop_script& d, int k) {
  const std::string n = std::to_string(k);
  dark_shop_script::box_refs& b = d.boxes[std::size_t(k)];
  // Each box gets its own height, 115 for k = 1 and 230 for k = 2, so the boxes do not overlap
  // before they are placed in the list.
  auto& box = image(s, "box_" + n, top, "ui_list_row", parked_x, row_pitch * float(k), box_w, box_h).object();
  b.obj = &box;
  image(s, "box_" + n + "_frame", &box, "ui_box", icon_x, 0, icon_frame, icon_frame);
  // The relic's letter comes from its number: k = 1 gives 'a', k = 3 gives 'c'.
  picture(s, "box_" + n + "_icon", &box, content::relic_sprite(char('a' + k - 1)), icon_x, 0, icon, icon);
  // The column's centre and width from its edges: (-167 + 129) / 2 = -19 and 296.
  const float cx = (column_left + column_right) * 0.5f, cw = column_right - column_left;
  const auto left = eng::text_anchor::middle_left;
  b.name_text = &text(s, "dark_item_" + n + "_name", &box, "", cx, name_y, cw, name_h, name_size, ink, left, list_scale);
  b.info_text = &text(s, "dark_item_" + n + "_info", &box, "", cx, info_y, cw, info_h, line_size, ink, left, list_scale);
  // The lambda copies the pointer and k, since both the reference and the parameter end with this
  // call. The component must live as long as the button does.
  dark_shop_script* dp = &d;
  built_button buy =
      button(s, "box_" + n + "_btn", &box, "ui_button_green", btn_x, 0, btn_w, btn_h, [dp, k] { dp->dark_buy(k); });
  b.btn = buy.obj;
  b.btn_text = &text(s, "dark_item_" + n + "_btn", buy.obj, "Purchase", 0, btn_caption_y, btn_w - 16, btn_caption_h,
                     caption_size, white, eng::text_anchor::middle_center, list_scale);
  // The caption and the price are children of the button, so they move and hide with it.
  b.cost_text =
      &gem_price(s, "dark_cost_" + n + "_text", buy.obj, 0, btn_price_y, btn_w - 24, btn_gem, line_size, white, list_scale);
}

// Builds one pop-up that serves every relic: picture, name, line and price have no content of
// their own here, only pointers in d through which they are filled.
void build_buy_pop(eng::scene& s, eng::scene_object* root, dark_shop_script& d) {
  built_panel p = panel(s, "dark_buy_pop", root, 0, 0, buy_w, buy_h, "", "", true, "ui_panel_dark");
  eng::scene_object* body = p.body;
  d.dark_buy_pop = p.root;
  dark_shop_script* dp = &d;
  // The cross and the cancel button below both call dark_buy_pop_close, so the two ways out cannot
  // drift apart.
  button(s, "dark_buy_pop_x", body, "ui_button_close", buy_w / 2 - x_inset - x_size / 2, buy_h / 2 - x_inset - x_size / 2,
         x_size, x_size, [dp] { dp->dark_buy_pop_close(); });
  image(s, "dark_buy_icon_frame", body, "ui_box", 0, buy_icon_y, buy_icon_frame, buy_icon_frame);
  d.dark_buy_icon_Image = &picture(s, "dark_buy_icon", body, "", 0, buy_icon_y, buy_icon, buy_icon);
  // The leading entry takes index 0, so that relic k has its picture at index k, the same
  // numbering as d.boxes. Without it each relic would show its neighbour's picture.
  std::vector<std::string> pictures{""};
  for (int k = 1; k <= kRelicCount; ++k) pictures.push_back(content::relic_sprite(char('a' + k - 1)));
  d.dark_buy_icon_sprite_script = &p.root->add_component<sprite_script>(pictures);
  d.dark_buy_name_text = &text(s, "dark_buy_name_text", body, "", 0, buy_name_y, buy_text_w, 70, 48, gold_ink);
  d.dark_buy_info_text = &text(s, "dark_buy_info_text", body, "", 0, buy_info_y, buy_text_w, 110, 36, gold_ink);
  d.dark_buy_cost_text = &gem_price(s, "dark_buy_cost_text", body, 0, buy_price_y, buy_price_w, buy_gem, 52, gold_ink);
  button(s, "dark_item_buy", body, "ui_button_green", -buy_btn_x, buy_btn_y, buy_btn_w, buy_btn_h,
         [dp] { dp->dark_item_buy(); }, "dark_item_buy_btn", label_text(ui_label::dark_item_buy_btn));
  button(s, "dark_item_cancel", body, "ui_button_red", buy_btn_x, buy_btn_y, buy_btn_w, buy_btn_h,
         [dp] { dp->dark_buy_pop_close(); }, "dark_item_cancel_btn", label_text(ui_label::dark_item_cancel_btn));
}

// The notice has a fixed text, so the component needs only the root, to show and hide it.
void build_gem_notice(eng::scene& s, eng::scene_object* root, dark_shop_script& d) {
  built_panel p = panel(s, "gem_no_pop", root, 0, 0, no_gem_w, no_gem_h, "", "", true, "ui_panel_small");
  d.gem_no_pop = p.root;
  dark_shop_script* dp = &d;
  text(s, "dark_item_no_text", p.body, label_text(ui_label::shop_no_gem_text), 0, 90, no_gem_w - 2 * pad - 40, 140, 52);
  button(s, "dark_item_no", p.body, "ui_button_green", 0, -150, 300, 110, [dp] { dp->gem_no_pop_close(); },
         "dark_item_no_btn", label_text(ui_label::dark_item_no_btn));
}

// Like the buy pop-up, one object for all relics: the picture and the name are left empty and
// reached through d.
void build_get_pop(eng::scene& s, eng::scene_object* root, dark_shop_script& d) {
  built_panel p = panel(s, "dark_get_pop", root, 0, 0, get_w, get_h, "", "", true, "ui_panel_dark");
  d.dark_get_pop = p.root;
  text(s, "dark_get_text", p.body, label_text(ui_label::dark_get_text), 0, get_title_y, get_text_w, get_title_h, 56,
       gold_ink);
  image(s, "dark_get_icon_frame", p.body, "ui_box", 0, get_icon_y, get_icon_frame, get_icon_frame);
  d.dark_get_icon_Image = &picture(s, "dark_get_icon", p.body, "", 0, get_icon_y, get_icon, get_icon);
  d.dark_get_name_text =
      &text(s, "dark_get_name_text", p.body, "", 0, get_name_y, get_text_w, get_name_h, 44, white);
  dark_shop_script* dp = &d;
  button(s, "dark_get_btn", p.body, "ui_button_green", 0, get_btn_y, get_btn_w, get_btn_h,
         [dp] { dp->dark_get_pop_close(); }, "dark_get_btn_text", label_text(ui_label::dark_item_no_btn));
}

}  // namespace

// Both dark and home are captured by pointer in the button callbacks, so they must outlive the
// panel. The pointers stored in dark are valid only while the panel's objects exist.
eng::scene_object* build_dark_panel(eng::scene& s, eng::scene_object* parent, dark_shop_script& dark,
                                    home_ui_script& home) {
  home_ui_script* h = &home;
  built_panel p =
      panel(s, "dark_pop", parent, 0, panel_y, panel_w, panel_h, "dark_pop_text", label_text(ui_label::dark_pop_text), true, "ui_panel_dark");
  p.title->set_best_fit_min_size(min_text);
  eng::scene_object* body = p.body;

  dark.top_text_1_obj = &text(s, "dark_pop_text_info", body, label_text(ui_label::dark_pop_text_info),
                              0, top_text_y, top_text_w, top_text_h, 36, gold_ink)
                             .object();
  dark.dark_text_2 = &text(s, "dark_text_2", body, "", 0, top_text_y, top_text_w, top_text_h, 40, gold_ink);
  dark.top_text_2_obj = &dark.dark_text_2->object();
  // The fixed line starts visible and this one hidden, since they stand in the same place.
  dark.top_text_2_obj->set_active(false);

  scaled_list l =
      list(s, "dark_list", body, list_y, list_frame_w, list_frame_h, list_rim, list_width, list_scale, row_pitch);
  dark.dark_scroll = l.scroll;
  dark.dark_list_top = l.top;
  // The share heads the owned relics on a plate of its own across the list, so that with few rows around it
  // it reads as the list's heading, not as a word left in the middle of the paper.
  auto& plate = ui_build::image(s, "dark_collect_plate", l.top, "ui_box", 0, collect_y, collect_plate_w, collect_plate_h);
  // The plate is decoration; as a raycast target it would take the touches meant for the list.
  plate.set_raycast_target(false);
  // The caption fills the left half, right-aligned up to 0, and the share starts at 16: its centre
  // is 120 + 8 and its width 240 - 16. The pair therefore reads as one line whatever the number's
  // length.
  const float half = collect_w * 0.5f;
  text(s, "dark_pop_collect_text", &plate.object(), label_text(ui_label::dark_pop_collect_text), -half * 0.5f, 0, half,
       collect_h, 22, ink, eng::text_anchor::middle_right, list_scale);
  dark.collect_text = &text(s, "collect_text", &plate.object(), "0%", half * 0.5f + 8, 0, half - 16, collect_h, 22, ink,
                            eng::text_anchor::middle_left, list_scale);
  auto& away = picture(s, "dark_away_picture", l.top, "portrait_dark", 0, away_y, away_size, away_size);
  away.set_color(eng::color{1, 1, 1, 0.35f});
  dark.dark_away_obj = &away.object();
  dark.dark_no_500_text = &text(s, "dark_no_500_text", l.top, "", 0, no_500_y, no_500_w, no_500_h, 20, ink,
                                eng::text_anchor::middle_center, list_scale);
  dark.dark_no_500_text_obj = &dark.dark_no_500_text->object();
  dark.dark_no_500_text_obj->set_active(false);
  for (int k = 1; k <= kRelicCount; ++k) build_box(s, l.top, dark, k);
  // The flash over the newest owned relic, drawn over the rows.
  auto& fx = flash(s, "dark_get_effect", l.top, icon_x, first_owned_y, flash_size);
  dark.get_effect_obj = &fx.object();
  dark.get_effect_Image = &fx;
  dark.get_effect_sprite_script = &looks(*p.root, "summon_use_sprite_script");

  button(s, "dark_pop_close", body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
         "dark_pop_text_close", label_text(ui_label::dark_pop_text_close));

  // The pop-ups hang on the panel's root, not on the list, so they do not scroll, and they
  // disappear with the panel.
  build_buy_pop(s, p.root, dark);
  build_gem_notice(s, p.root, dark);
  build_get_pop(s, p.root, dark);

  dark_shop_script* dp = &dark;
  // Each entry takes the root pointer as it is now, which is why the pop-ups are built first. The
  // order is the reverse of the building order, with the one drawn topmost first.
  home.back_layers.push_back({dark.dark_get_pop, [dp] { dp->dark_get_pop_close(); }});
  home.back_layers.push_back({dark.gem_no_pop, [dp] { dp->gem_no_pop_close(); }});
  home.back_layers.push_back({dark.dark_buy_pop, [dp] { dp->dark_buy_pop_close(); }});
  // This object has no parent, so it stays active while the panel itself is hidden.
  auto& reset = s.create_object("dark_pop_reset").add_component<sub_pop_reset>();
  reset.panel = p.root;
  reset.pops = {dark.dark_buy_pop, dark.gem_no_pop, dark.dark_get_pop};
  return p.root;
}

// Nothing is changed when a component is missing or event_ok_count is below dark_gate. Past that
// check the visit is written into the game state, so the call is not a mere look at the panel.
bool open_dark_visit(game_state& gs, eng::scene& s) {
  home_ui_script* h = s.find_component<home_ui_script>();
  dark_shop_script* d = s.find_component<dark_shop_script>();
  if (h == nullptr || d == nullptr || gs.game.event_ok_count < dark_gate) return false;
  gs.home_ui.dark_shop_open_bool = true;
  if (h->dark_shop_cat != nullptr) h->dark_shop_cat->set_active(true);
  d->dark_dice_set();
  // The name is compared as well, so that success means this very panel is the open one.
  return village_open_pop(gs, s, pop::dark) && gs.home_ui.pop_open_name == pop::dark;
}

// Needs the merchant's panel open already and one of the two names, else it returns false before
// touching anything.
bool open_dark_pop(game_state& gs, eng::scene& s, std::string_view name) {
  dark_shop_script* d = s.find_component<dark_shop_script>();
  if (d == nullptr || (name != dark_buy_panel && name != dark_get_panel) || gs.home_ui.pop_open_name != pop::dark) {
    return false;
  }
  // Only the first offered relic is tried: every path after the offered check returns. With no
  // offer the loop runs out and the result is false.
  for (int k = 1; k <= kRelicCount; ++k) {
    if (!d->offered(k)) continue;
    d->dark_buy(k);
    // dark_buy reports nothing back, so success is read from whether the pop-up is showing.
    if (d->dark_buy_pop == nullptr || !d->dark_buy_pop->active_self()) return false;
    if (name != dark_get_panel) return true;
    // This goes through the real purchase, not a preview, and the notice being shown is again the
    // proof that it went through.
    d->dark_item_buy();
    return d->dark_get_pop != nullptr && d->dark_get_pop->active_self();
  }
  return false;
}

}  // namespace qm
