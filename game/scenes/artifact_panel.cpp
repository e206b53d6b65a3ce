/*
 * Builds the artifact panel and its two pop-ups as scene objects, and stores pointers to the
 * pieces that change in treasure_script. Buttons hold a pointer to that component, or to
 * home_ui_script for the panel's close button, and call its methods on a click, so this code makes
 * the layout while the component drives it. Slot numbers tie the parts together: the same n picks
 * a box, its entry in boxes, its picture and the argument of its upgrade click. The pop-ups have
 * to be built before the back key layers and the reset object, which take their roots from the
 * component. open_artifact_pop later goes through the same click methods and reports whether the
 * pop-up showed.
 */
#include "game/scenes/artifact_panel.hpp"

#include <string>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/content.hpp"
#include "game/content/small_components.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/rewards/treasure_script.hpp"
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

// The strip under the title: the bonuses and the detail button.
constexpr float strip_y = 610, strip_w = 920, strip_h = 96;
constexpr int detail_caption = 30;
// Measured from the strip's centre: 920 / 2 - 8 - 200 / 2 = 352, which leaves 8 units between the
// button and the strip's right end.
constexpr float detail_w = 200, detail_h = 84, detail_x = strip_w / 2 - 8 - detail_w / 2;
// The bonus line takes what the button leaves: it starts 4 + pad inside the strip's left end and
// stops pad short of the button's left edge at 252. Widening the button narrows the line by
// itself.
constexpr float total_left = -strip_w / 2 + 4 + pad, total_right = detail_x - detail_w / 2 - pad;
constexpr float total_h = 60;

// The list: its own units (a content 515 wide, rows 115 apart), scaled as a whole.
constexpr float list_y = 10, list_frame_w = 920, list_frame_h = 1090, list_rim = 74 + 6;  // the scroll's rollers and air
constexpr float list_scale = 1.54f;  // the rows across the scroll's paper
// Rows 115 apart with boxes 100 high leave a gap of 15, about 23 canvas units after scaling.
constexpr float list_width = 515, row_pitch = 115;
// A parked box reaches from 700 - 255 = 445 to 955, while the list ends at 515 / 2 = 257.5. A
// wider box or list has to keep that distance.
constexpr float parked_x = 700;  // right of the list, out of its view

// A box of the list (list units, origin at its centre).
constexpr float box_w = 510, box_h = 100, box_pad = 6;
// The row is laid out from its left edge: -255 + 6 + 38 puts the icon's centre at -211. The text
// column and the new mark are derived from it, so they follow if the frame changes size.
constexpr float icon_frame = 76, icon_x = -box_w / 2 + box_pad + icon_frame / 2, icon = 64;
// The centre at -38 + 12 = -26 makes the plate's lower edge flush with the frame's, over the
// bottom of the icon.
constexpr float plate_w = 56, plate_h = 24, plate_y = -icon_frame / 2 + plate_h / 2;
// The mark's centre lies 4 units inside the frame's upper left corner, at (-245, 34), so most of
// it sticks out past the frame.
constexpr float new_mark = 26, new_x = icon_x - icon_frame / 2 + 4, new_y = icon_frame / 2 - 4;
constexpr float btn_w = 114, btn_h = 84, btn_x = box_w / 2 - box_pad - btn_w / 2;
// The column starts at -211 + 38 + 6 = -167. It ends at 129 beside an upgrade button and at 249 in
// a box without one.
constexpr float column_left = icon_x + icon_frame / 2 + 6;
constexpr float column_right = btn_x - btn_w / 2 - 6;            // beside the upgrade button
constexpr float wide_column_right = box_w / 2 - box_pad;           // boxes without one
// The three lines cover 12 to 38, -10.5 to 10.5 and -33.5 to -12.5, so they stay apart and inside
// the box's half height of 50. A larger height for one needs the offsets moved too.
constexpr float name_y = 25, name_h = 26, line_1_y = 0, line_2_y = -23, line_h = 21;
// The caption and the price one above the other, each 16 canvas units inside the button.
constexpr float btn_caption_y = 19, btn_caption_h = 22, btn_price_y = -14, btn_gem = 24;
// Text sizes in list units (1.54 times larger on the canvas: 19 is the least, 29.3 canvas units).
constexpr int name_size = 22, line_size = 19, caption_size = 19;

// The bottom: the roll button with its price, and the close button.
constexpr float bottom_y = -660;
// The roll button spans -450 to 30 and the close button 150 to 450, which leaves the same margin
// of 50 on both sides of the 1000 wide panel.
constexpr float roll_w = 480, roll_h = 150, roll_x = -210;
constexpr float roll_caption_y = 28, roll_price_y = -28, roll_gem = 48;
constexpr int roll_price = 36;
constexpr float close_w = 300, close_h = 120, close_x = 300;

// ---- the roll pop-up ----
constexpr float get_w = 820, get_h = 1040;
constexpr float x_size = 96;
// The flash is larger than the frame and shows 30 units beyond it on each side. The frame covers
// 80 to 380 in height, which the texts of the offer and the result have to stay under.
constexpr float get_icon_y = 230, get_icon_frame = 300, get_icon = 250, get_flash = 360;
constexpr float get_price_y = -10, get_price_w = 300, get_gem = 64;
constexpr float get_name_y = 10, get_line_1_y = -80, get_line_2_y = -140, get_text_w = get_w - 2 * pad - 40;
// The notice covers -30 to 270 and so crosses the icon's area. The two are not meant to be seen
// together, which is why the icons have a parent object of their own that can be switched.
constexpr float get_notice_y = 120, get_notice_h = 300;
constexpr float get_btn_y = -370, get_btn_w = 300, get_btn_h = 120, get_btn_x = 170;

// ---- the upgrade pop-up ----
constexpr float up_w = 900, up_h = 1000;
constexpr float up_icon_x = -230, up_icon_y = 230, up_icon_frame = 260, up_icon = 220, up_flash = 320;
constexpr float up_level_y = 55, up_level_w = 260, up_level_h = 60;
// The text column begins 30 units right of the icon frame, at -230 + 130 + 30 = -70, and ends pad
// + 20 inside the pop-up's right edge.
constexpr float up_column_left = up_icon_x + up_icon_frame / 2 + 30, up_column_right = up_w / 2 - pad - 20;
constexpr float up_name_y = 320, up_line_1_y = 230, up_line_2_y = 160, up_name_h = 70, up_line_h = 56;
constexpr float up_cost_y = -80, up_cost_w = 340, up_gem = 72;
constexpr float up_btn_y = -330, up_btn_w = 320, up_btn_h = 120, up_btn_x = 180;

// Builds the row of slot n under the list's content and fills boxes[n]. Not each reference is set
// for each slot: 0 gets no new mark, 25 and 26 get no level text, and none of these three gets an
// upgrade button or price. Code that walks the boxes has to allow for that.
void build_box(eng::scene& s, eng::scene_object* top, treasure_script& t, int n) {
  const std::string k = std::to_string(n);
  treasure_script::box_refs& b = t.boxes[std::size_t(n)];
  auto& box = image(s, "treasure_box_" + k, top, "ui_list_row", parked_x, 0, box_w, box_h).object();
  b.obj = &box;
  image(s, "treasure_box_" + k + "_frame", &box, "ui_box", icon_x, 0, icon_frame, icon_frame);
  std::string pic = content::artifact_sprite(n);
  // Three slots replace the picture that artifact_sprite gives for their number. The override must
  // come before the picture is created below.
  if (n == 0) pic = "icon_revival";
  if (n == 25) pic = "item_mammon";
  if (n == 26) pic = "item_lilith";
  picture(s, "treasure_box_" + k + "_icon", &box, pic, icon_x, 0, icon, icon);

  const bool with_button = n != 0 && n != 25 && n != 26;
  // Text is placed by its centre and width, so the column's edges are converted. With a button,
  // -167 to 129 gives centre -19 and width 296; without one, -167 to 249 gives centre 41 and width
  // 416.
  const float right = with_button ? column_right : wide_column_right;
  const float cx = (column_left + right) * 0.5f, cw = right - column_left;
  const auto left = eng::text_anchor::middle_left;
  std::string name_obj = "treasure_box_" + k + "_name";
  std::string line_1_obj = "treasure_box_" + k + "_skill_1";
  std::string line_2_obj = "treasure_box_" + k + "_skill_2";
  std::string_view name = "", line_1 = "", line_2 = "";
  // The devils' artifacts keep fixed texts of the interface.
  if (n == 25) {
    // These objects drop the numbered naming pattern, so a lookup for treasure_box_25_name does
    // not find this text. The same holds for slot 26.
    name_obj = "mammon_artifact_name", line_1_obj = "mammon_artifact_info_1", line_2_obj = "mammon_artifact_info_2";
    name = "Mammon's Soul", line_1 = "Absorb a small amount of", line_2 = "life force when hit";
  } else if (n == 26) {
    name_obj = "lilith_artifact_name", line_1_obj = "lilith_artifact_info_1", line_2_obj = "lilith_artifact_info_2";
    name = "Wing of Lilith", line_1 = "Autoplay Attack Speed", line_2 = "Increased +1 Hit";
  }
  b.name_text = &text(s, name_obj, &box, name, cx, name_y, cw, name_h, name_size, ink, left, list_scale);
  b.skill_1_text =
      &text(s, line_1_obj, &box, line_1, cx, line_1_y, cw, line_h, line_size, ink, left, list_scale);
  b.skill_2_text =
      &text(s, line_2_obj, &box, line_2, cx, line_2_y, cw, line_h, line_size, ink, left, list_scale);

  if (n != 25 && n != 26) {
    // The level text is a child of the plate, so its position 0, 0 is the plate's centre and it
    // moves with the plate.
    auto& plate = image(s, "treasure_box_" + k + "_plate", &box, "ui_name_plate", icon_x, plate_y, plate_w, plate_h);
    b.level_text = &text(s, "treasure_box_" + k + "_lv", &plate.object(), "", 0, 0, plate_w - 4, plate_h - 2,
                         line_size, gold_ink, eng::text_anchor::middle_center, list_scale);
  }
  if (n != 0) b.new_obj = &marker(s, "treasure_box_" + k + "_new", &box, "icon_new", new_x, new_y, new_mark);
  if (!with_button) return;

  // The click runs long after this function has returned, so the handler copies the component's
  // pointer and the slot number. The component has to live as long as the button.
  treasure_script* tp = &t;
  built_button up = button(s, "treasure_box_" + k + "_btn", &box, "ui_button_green", btn_x, 0, btn_w, btn_h,
                           [tp, n] { tp->treasure_upgrade_click(n); });
  b.upgrade_btn = up.obj;
  // The caption and the price are children of the button, so they move and hide with it. They are
  // added by hand because both have to share its height, at the list's text scale.
  text(s, "treasure_box_btn_text_" + k, up.obj, "Upgrade", 0, btn_caption_y, btn_w - 16, btn_caption_h, caption_size, white,
       eng::text_anchor::middle_center, list_scale);
  b.up_gem_cost_text = &gem_price(s, "treasure_up_gem_cost_" + k + "_text", up.obj, 0, btn_price_y, btn_w - 24,
                                  btn_gem, line_size, white, list_scale);
}

// Builds the roll pop-up as one icon area and four layers of the same size: the offer, the
// rolling, the result and the notice. Their buttons share one height, and the result's middle
// button would cover parts of both offer buttons, so only one layer should be active at a time.
// Nothing here hides any of them; the component holds their pointers for that.
void build_roll_pop(eng::scene& s, eng::scene_object* root, treasure_script& t) {
  built_panel p = panel(s, "treasure_get_pop", root, 0, 0, get_w, get_h, "", "");
  eng::scene_object* body = p.body;
  t.treasure_get_pop = p.root;
  treasure_script* tp = &t;
  button(s, "treasure_get_pop_x", body, "ui_button_close", get_w / 2 - x_inset - x_size / 2, get_h / 2 - x_inset - x_size / 2,
         x_size, x_size, [tp] { tp->treasure_get_pop_close(); });

  // The icon set hangs on the body and not on a step, so the same picture can stay in view while
  // the steps change.
  auto& icons = ui_obj(s, "treasure_get_icon_set", body, 0, get_icon_y, get_icon_frame, get_icon_frame);
  t.get_icon_set = &icons;
  image(s, "treasure_get_icon_frame", &icons, "ui_box_selected", 0, 0, get_icon_frame, get_icon_frame);
  t.treasure_icon_Image = &picture(s, "treasure_get_icon", &icons, "", 0, 0, get_icon, get_icon);
  // The list's index is the artifact's number: entry 0 is the general picture, and entry 7, for
  // example, is artifact_sprite(7). The loop starts at 1 because 0 is taken, and inserting a
  // picture would shift those after it.
  std::vector<std::string> pictures{"info_artifact"};
  for (int n = 1; n < qm::kArtifactSlots; ++n) pictures.push_back(content::artifact_sprite(n));
  t.treasure_icon_sprite_script = &p.root->add_component<sprite_script>(pictures);
  // The roll's flash is added before the upgrade's because build_roll_pop is called first. The
  // order of the two calls therefore decides their places in this list.
  t.treasure_end_effect_Image.push_back(&flash(s, "treasure_end_effect", &icons, 0, 0, get_flash));

  const float left_btn = -get_btn_x, right_btn = get_btn_x;
  // 1: the offer.
  auto& offer = ui_obj(s, "treasure_get_step_1", body, 0, 0, get_w, get_h);
  t.get_step_1 = &offer;
  t.get_cost_text = &gem_price(s, "treasure_get_cost_text", &offer, 0, get_price_y, get_price_w, get_gem, 52);
  button(s, "treaser_get_btn_ok", &offer, "ui_button_green", left_btn, get_btn_y, get_btn_w, get_btn_h,
         [tp] { tp->treasure_get_start(); }, "treaser_get_btn_ok_text", label_text(ui_label::treaser_get_btn_ok_text));
  button(s, "treaser_get_btn_no", &offer, "ui_button_red", right_btn, get_btn_y, get_btn_w, get_btn_h,
         [tp] { tp->treasure_get_pop_close(); }, "treaser_get_btn_no_text", label_text(ui_label::treaser_get_btn_no_text));
  // 2: rolling (the picture alone).
  t.get_step_2 = &ui_obj(s, "treasure_get_step_2", body, 0, 0, get_w, get_h);
  // 3: the result.
  auto& result = ui_obj(s, "treasure_get_step_3", body, 0, 0, get_w, get_h);
  t.get_step_3 = &result;
  t.get_name_text = &text(s, "treasure_get_name_text", &result, "", 0, get_name_y, get_text_w, 70, 48);
  t.get_skill_1_text = &text(s, "treasure_get_skill_1_text", &result, "", 0, get_line_1_y, get_text_w, 54, 36);
  t.get_skill_2_text = &text(s, "treasure_get_skill_2_text", &result, "", 0, get_line_2_y, get_text_w, 54, 36);
  button(s, "treaser_get_btn_end", &result, "ui_button_green", 0, get_btn_y, get_btn_w, get_btn_h,
         [tp] { tp->treasure_get_pop_close(); }, "treaser_get_btn_end_text", label_text(ui_label::treaser_get_btn_end_text));
  // The notice.
  auto& notice = ui_obj(s, "treasure_get_step_no", body, 0, 0, get_w, get_h);
  t.get_step_no = &notice;
  t.treasure_no_text = &text(s, "treasure_no_text", &notice, "", 0, get_notice_y, get_text_w, get_notice_h, 48);
  button(s, "treaser_get_set_no_btn", &notice, "ui_button_green", 0, get_btn_y, get_btn_w, get_btn_h,
         [tp] { tp->treasure_get_pop_close(); }, "treaser_get_set_no_btn_text", label_text(ui_label::treaser_get_set_no_btn_text));
}

// Builds the upgrade pop-up once for all artifacts: the icon, level, name, effect lines and price
// start empty, and the component receives a pointer to each to fill in for the chosen slot.
void build_upgrade_pop(eng::scene& s, eng::scene_object* root, treasure_script& t) {
  built_panel p = panel(s, "treasure_upgrade_pop", root, 0, 0, up_w, up_h, "", "");
  eng::scene_object* body = p.body;
  t.treasure_upgrade_pop = p.root;
  treasure_script* tp = &t;
  button(s, "treasure_upgrade_pop_x", body, "ui_button_close", up_w / 2 - x_inset - x_size / 2,
         up_h / 2 - x_inset - x_size / 2, x_size, x_size, [tp] { tp->treasure_upgrade_pop_close(); });
  image(s, "treasure_upgrade_icon_frame", body, "ui_box", up_icon_x, up_icon_y, up_icon_frame, up_icon_frame);
  t.upgrade_icon_Image = &picture(s, "treasure_upgrade_icon", body, "", up_icon_x, up_icon_y, up_icon, up_icon);
  t.treasure_end_effect_Image.push_back(&flash(s, "treasure_upgrade_effect", body, up_icon_x, up_icon_y, up_flash));
  t.upgrade_level_text =
      &text(s, "treasure_upgrade_lv_text", body, "", up_icon_x, up_level_y, up_level_w, up_level_h, 44);
  const float cx = (up_column_left + up_column_right) * 0.5f, cw = up_column_right - up_column_left;
  const auto left = eng::text_anchor::middle_left;
  t.upgrade_name_text = &text(s, "treasure_upgrade_name_text", body, "", cx, up_name_y, cw, up_name_h, 44, ink, left);
  t.upgrade_skill_1_text =
      &text(s, "treasure_upgrade_skill_1_text", body, "", cx, up_line_1_y, cw, up_line_h, 34, ink, left);
  t.upgrade_skill_2_text =
      &text(s, "treasure_upgrade_skill_2_text", body, "", cx, up_line_2_y, cw, up_line_h, 34, ink, left);

  auto& cost = ui_obj(s, "treasure_upgrade_cost_set", body, 0, up_cost_y, up_cost_w, up_gem);
  // The price and the maximum text stand at the same height and would overlap. The price sits in a
  // set of its own so that it can be switched as a whole, and the maximum text starts hidden.
  t.upgrade_cost_set = &cost;
  t.upgrade_cost_text = &gem_price(s, "treasure_upgrade_cost_text", &cost, 0, 0, up_cost_w, up_gem, 52);
  t.upgrade_max_obj =
      &text(s, "treaser_upgrade_max_text", body, label_text(ui_label::treaser_upgrade_max_text), 0, up_cost_y, up_w - 2 * pad, 80, 56, red_ink).object();
  t.upgrade_max_obj->set_active(false);
  t.upgrade_ok_btn = button(s, "treaser_upgrade_btn_ok", body, "ui_button_green", -up_btn_x, up_btn_y, up_btn_w,
                            up_btn_h, [tp] { tp->treasure_upgrade_btn_ok_click(); }, "treaser_upgrade_btn_ok_text",
                            label_text(ui_label::treaser_upgrade_btn_ok_text))
                         .obj;
  button(s, "treaser_upgrade_btn_no", body, "ui_button_red", up_btn_x, up_btn_y, up_btn_w, up_btn_h,
         [tp] { tp->treasure_upgrade_pop_close(); }, "treaser_upgrade_btn_no_text", label_text(ui_label::treaser_upgrade_btn_no_text));
}

}  // namespace

eng::scene_object* build_artifact_panel(eng::scene& s, eng::scene_object* parent, treasure_script& treasure,
                                        home_ui_script& home, text_script* text_manager) {
  home_ui_script* h = &home;
  treasure_script* tp = &treasure;
  built_panel p = panel(s, "artifact_pop", parent, 0, panel_y, panel_w, panel_h, "pop_item", label_text(ui_label::pop_item));
  // A title too long for its space may shrink, but not below min_text.
  p.title->set_best_fit_min_size(min_text);
  eng::scene_object* body = p.body;

  // The bonuses and the detail button.
  auto& strip = image(s, "treasure_top_strip", body, "ui_list_row", 0, strip_y, strip_w, strip_h).object();
  treasure.treaser_total_text = &text(s, "treaser_total_text", &strip, "", (total_left + total_right) * 0.5f, 0,
                                      total_right - total_left, total_h, 36, ink, eng::text_anchor::middle_left);
  built_button detail = button(s, "treaser_state_btn", &strip, "ui_button", detail_x, 0, detail_w, detail_h,
                               [tp] { tp->detail_view_click(); }, "treaser_state_btn_text", label_text(ui_label::treaser_state_btn_text));
  // The size and both best fit limits are set together, so that the caption is 30 at most and
  // shrinks no further than min_text.
  detail.caption->set_font_size(detail_caption);
  detail.caption->set_best_fit_max_size(detail_caption);
  detail.caption->set_best_fit_min_size(min_text);

  // The list of owned artifacts.
  scaled_list l = list(s, "treasure_list", body, list_y, list_frame_w, list_frame_h, list_rim, list_width, list_scale,
                       row_pitch);
  treasure.treasure_scroll = l.scroll;
  treasure.treasure_list_top = l.top;
  // Each slot gets its box here, owned or not, since ownership is not looked at while building.
  // All start parked beside the list.
  for (int n = 0; n < qm::kArtifactSlots; ++n) build_box(s, l.top, treasure, n);

  // The roll button with its price, and the close button.
  built_button roll = button(s, "treaser_get_btn", body, "ui_button_yellow", roll_x, bottom_y, roll_w, roll_h,
                             [tp] { tp->treasure_get_btn_click(); });
  text(s, "treaser_get_btn_text", roll.obj, label_text(ui_label::treaser_get_btn_text), 0, roll_caption_y, roll_w - 2 * pad, 56, 42, ink);
  treasure.treasure_gem_cost_text =
      &gem_price(s, "treasure_gem_cost_text", roll.obj, 0, roll_price_y, 220, roll_gem, roll_price, ink);
  button(s, "artifact_pop_close", body, "ui_button_red", close_x, bottom_y, close_w, close_h,
         [h] { h->pop_close(); }, "btn_artifact_pop_close_text", label_text(ui_label::btn_artifact_pop_close_text));

  // These calls set treasure_get_pop and treasure_upgrade_pop, which are read below for the back
  // layers and the reset, so they have to come first. Both hang on the panel's root and not on its
  // body, as they lie over the whole panel.
  build_roll_pop(s, p.root, treasure);
  build_upgrade_pop(s, p.root, treasure);
  // The flash's frames.
  treasure.treasure_end_effect_sprite_script = &looks(*p.root, "archive_get_effect_sprite_script");

  treasure.text_manager = text_manager;

  // The back key closes the pop-ups first; closing the panel closes them too.
  home.back_layers.push_back({treasure.treasure_upgrade_pop, [tp] { tp->treasure_upgrade_pop_close(); }});
  home.back_layers.push_back({treasure.treasure_get_pop, [tp] { tp->treasure_get_pop_close(); }});
  // The reset object is created without a parent, outside the panel it watches, so hiding the
  // panel does not switch it off as well.
  auto& reset = s.create_object("artifact_pop_reset").add_component<sub_pop_reset>();
  reset.panel = p.root;
  reset.pops = {treasure.treasure_get_pop, treasure.treasure_upgrade_pop};
  return p.root;
}

bool open_artifact_pop(game_state& gs, eng::scene& s, std::string_view name) {
  treasure_script* t = s.find_component<treasure_script>();
  // The clicks are only passed on while the artifact panel is the open one; otherwise the call
  // changes nothing and returns false.
  if (t == nullptr || gs.home_ui.pop_open_name != pop::artifact) return false;
  if (name == artifact_roll_panel) {
    t->treasure_get_btn_click();
    // Checks the offer's layer as well as the pop-up: if the click leads to a different layer, the
    // result is false even though the pop-up itself may be open.
    return t->get_step_1 != nullptr && t->get_step_1->active_self() && t->treasure_get_pop->active_self();
  }
  if (name == artifact_upgrade_panel) {
    // Each character of the save string stands for an artifact, and those that map to 0 are passed
    // over. The first other one is clicked and its outcome returned, with no later one tried. An
    // empty string ends at the false below.
    for (char c : gs.treasure.treasure_save_string) {
      const int n = treasure_script::artifact_of_code(c);
      if (n == 0) continue;
      t->treasure_upgrade_click(n);
      return t->treasure_upgrade_pop != nullptr && t->treasure_upgrade_pop->active_self();
    }
  }
  return false;
}

}  // namespace qm
