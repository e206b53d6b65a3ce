/*
 * Builds the forge panel's objects once and stores pointers to them in the forge component, which
 * is how that component reaches its labels, pictures and step groups afterwards. The entry point
 * at the end first stores the weapon and text components, then makes the work area, the buttons
 * and the list, in that order, because the later builders read pointers stored earlier. Clicks go
 * back to the forge component, except that the close button calls the home component and each
 * recipe box calls its own tap component. The click handlers hold plain pointers, so both
 * components must outlive the panel.
 */
#include "game/scenes/forge_panel.hpp"

#include <string>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

using namespace ui_build;

namespace {

// ---- the panel (panel-local coordinates, origin at its centre) ----
constexpr float panel_w = 1000, panel_h = 1560, panel_y = -60;
constexpr float pad = 16;  // inside every frame

// The work area under the title: its background shows the panel's look.
constexpr float work_y = 460, work_w = 920, work_h = 360;
// The icon's frame is 240 wide around x = -460 + 16 + 140 = -304, so it covers -424 to -184 in the
// work area.
constexpr float icon_x = -work_w / 2 + pad + 140, icon_frame = 240, icon = 200, hammer = 320;
// The text column takes what the icon leaves: from -304 + 120 + 30 = -154 to 460 - 16 - 20 = 424.
// That makes it 578 wide with its centre at 135, and widening the icon's frame narrows every text
// in the column.
constexpr float column_left = icon_x + icon_frame / 2 + 30, column_right = work_w / 2 - pad - 20;
constexpr float column_w = column_right - column_left, column_x = (column_left + column_right) / 2;
constexpr float name_y = 110, name_h = 76;
// The time row: its caption, the hourglass, the time.
constexpr float time_y = 20, time_h = 70, time_icon = 64, time_caption_w = 170;
// The notice and the result's line share the height -100; they belong to separate groups, step 2
// and step 4.
constexpr float notice_y = -100, notice_h = 84;
constexpr float hint_w = 840, hint_h = 200;
constexpr float done_y = -100, done_h = 70;  // the result's line under the attack

// The button row between the work area and the list.
constexpr float buttons_y = 180, pay_w = 420, pay_h = 160, pay_x = 230;
// Inside a button 160 high, the caption covers 10 to 66 and the price -56 to 4, so the two lines
// stay apart. Changing either height means checking that gap again.
constexpr float pay_caption_y = 38, pay_caption_h = 56, pay_price_y = -26, pay_price_h = 60, pay_icon = 56;
constexpr float ad_w = 580, ad_h = 150, ad_icon_w = 96, ad_icon_h = 80;
constexpr float result_w = 420, result_h = 140;

// The list: its own units (a content 515 wide, rows of five 110 apart), scaled as a whole.
constexpr float list_y = -280, list_frame_w = 920, list_frame_h = 690;
// Five boxes span 4 * 103 + 92 = 504 list units, about 776 canvas units at this scale, inside a
// frame 920 wide.
constexpr float list_scale = 1.54f;  // five boxes across the scroll's paper
constexpr float list_pad = 74 + 6;  // the scroll's rollers, and a little air under them
// The visible height is divided by the scale because the list works in its own units: (690 - 160)
// / 1.54 is about 344, a little over three rows of 110.
constexpr float list_view_h = (list_frame_h - 2 * list_pad) / list_scale;
constexpr float box_pitch_x = 103, box_size = 92, box_first_y = -55, box_icon = 72;  // inside the box's recess
// A badge of 28 centred at (-32, 32) reaches -46 and 46, flush with the upper left corner of a box
// of 92.
constexpr float box_new = 28, box_new_x = -32, box_new_y = 32;
// This is 8 units wider than the box on each side, which fits the 11 units left between
// neighbouring boxes (103 - 92).
constexpr float frame_size = 108;

// The button covers -745 to -635: 10 below the list's frame, which ends at -625, and 35 above the
// panel's edge at -780.
constexpr float close_y = -690, close_w = 340, close_h = 110;

constexpr int min_text = 28;  // the smallest text the panel ever shows, in canvas units

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red_ink = 0xB02418;
constexpr std::uint32_t light_green = 0xB8F5A0;

// A light text over the work area's dark backgrounds, outlined so it reads on each of the four.
eng::ui_text& bright(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view t, float x, float y,
                     float w, float h, int size, std::uint32_t colour = gold_ink,
                     eng::text_anchor anchor = eng::text_anchor::middle_left) {
  eng::ui_text& l = panel_text(s, std::move(name), parent, t, x, y, w, h, size, colour, anchor);
  // The outline is put on here, so a label made through panel_text directly has to be readable
  // without it.
  l.set_effect(eng::text_effect::outline, eng::color::rgb(0x2A1808), {2.0f, -2.0f});
  return l;
}

// A pay button: what it does above (the label `caption`), the price with its currency's icon below.
eng::ui_text* pay_button(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                         ui_label caption, std::string_view currency, std::function<void()> on_click) {
  // The button is made without a caption of its own, since it needs two lines. The name is passed
  // by copy because the icon and the price label below still build their names from it.
  built_button b = button(s, name, parent, sprite, x, 0, pay_w, pay_h, std::move(on_click));
  panel_text(s, std::string(kInterfaceTextIds[index_of(caption)]), b.obj, label_text(caption), 0, pay_caption_y,
             pay_w - 2 * pad, pay_caption_h, 40, white);
  // The price starts after the margin, the icon and a gap: -210 + 16 + 60 + 56 + 12 = -66. The
  // text is then 210 - 16 + 66 = 260 wide and centred at 64, and the icon's centre lies at -66 -
  // 12 - 28 = -106.
  const float price_left = -pay_w / 2 + pad + 60 + pay_icon + 12;
  const float price_w = pay_w / 2 - pad - price_left;
  picture(s, name + "_icon", b.obj, currency, price_left - 12 - pay_icon / 2, pay_price_y, pay_icon, pay_icon);
  // The price starts blank; the returned label is what the caller stores so that the amount can be
  // written later.
  return &panel_text(s, name + "_cost", b.obj, "", price_left + price_w / 2, pay_price_y, price_w, pay_price_h, 44,
                     white, eng::text_anchor::middle_left);
}

// Makes the hint and two groups laid over the same area, step 2 for the chosen recipe and step 4
// for the result. Both groups end up hidden and the hint is left on, so a fresh panel shows the
// hint. It must run before build_buttons, which hangs the result's buttons on step 4.
void build_work_area(eng::scene& s, eng::scene_object* body, blacksmith_script& smith, forge_panel_parts& out) {
  // A table without this entry gives null, and the result's line then starts empty instead of
  // reading through a null pointer.
  const std::string* done_english = game_text_table("forge_notices").find("done", kEnglishColumn);
  const std::string_view forge_done_english = done_english != nullptr ? std::string_view(*done_english) : "";
  auto& work_img = image(s, "blacksmith_make_bg", body, "forge_bg_empty", 0, work_y, work_w, work_h);
  smith.blacksmith_make_bg_Image = &work_img;
  // Everything below hangs on the background's object, so its coordinates count from the centre of
  // the work area and move with it when work_y changes.
  eng::scene_object* work = &work_img.object();

  smith.blacksmith_make_text_obj = &bright(s, "blacksmith_make_text", work, label_text(ui_label::blacksmith_make_text), 0, 0, hint_w,
                                           hint_h, 52, gold_ink, eng::text_anchor::middle_center)
                                        .object();

  // The chosen recipe: shown while it is chosen and while it is forged.
  auto& step2 = ui_obj(s, "blacksmith_make_step_2", work, 0, 0, work_w, work_h);
  smith.blacksmith_make_step_2_obj = &step2;
  smith.weapon_box_make_select_Image =
      &image(s, "weapon_box_make_select", &step2, "ui_box_selected", icon_x, 0, icon_frame, icon_frame);
  smith.weapon_box_make = &picture(s, "weapon_box_make", &step2, "", icon_x, 0, icon, icon);
  auto& fx = picture(s, "weapon_make_effect", &step2, "", icon_x, 0, hammer, hammer);
  // The effect lies over the icon at full transparency: its object stays active, and raising the
  // alpha is enough to show it.
  fx.set_color(eng::color{1, 1, 1, 0});
  smith.weapon_make_effect_Image = &fx;
  smith.blacksmith_make_select_name_text =
      &bright(s, "blacksmith_make_select_name_text", &step2, "", column_x, name_y, column_w, name_h, 46);
  bright(s, "blacksmith_time_text", &step2, label_text(ui_label::blacksmith_time_text),
         column_left + time_caption_w / 2, time_y, time_caption_w, time_h, 40);
  // The row is laid out from left to right: the caption ends at -154 + 170 = 16, the hourglass
  // begins at 28, and the time begins at 28 + 64 + 16 = 108. The time gets the remaining 316 units
  // up to 424, centred at 266.
  const float time_icon_left = column_left + time_caption_w + 12;
  smith.weapon_box_make_what = &picture(s, "weapon_box_make_what", &step2, "icon_time", time_icon_left + time_icon / 2,
                                        time_y, time_icon, time_icon);
  const float time_left = time_icon_left + time_icon + 16;
  eng::ui_text& time = bright(s, "blacksmith_maje_time_text", &step2, "", (time_left + column_right) / 2, time_y,
                              column_right - time_left, time_h, 52, white);
  smith.blacksmith_make_time_text = &time;
  // The caller gets the same label the forge component holds, so whatever either of them writes
  // replaces the other's text.
  out.time_text = &time;

  auto& notice = image(s, "blacksmith_no_cost", &step2, "ui_notice_panel", column_x, notice_y, column_w, notice_h);
  // The notice has its own switch, so showing step 2 does not bring it up as well.
  notice.object().set_active(false);
  smith.blacksmith_no_cost_obj = &notice.object();
  eng::ui_text& notice_text = panel_text(s, "blacksmith_no_cost_text", &notice.object(), "", 0, 0, column_w - 2 * pad,
                                         notice_h - 12, 38, red_ink);
  // The text component may be null. The notice's label is still made then, but nothing here keeps
  // a pointer to it.
  if (smith.text_manager != nullptr) smith.text_manager->blacksmith_no_cost = &notice_text;

  // The result.
  auto& step4 = ui_obj(s, "blacksmith_make_step_4", work, 0, 0, work_w, work_h);
  smith.blacksmith_make_step_4_obj = &step4;
  image(s, "weapon_box_make_end_frame", &step4, "ui_box_selected", icon_x, 0, icon_frame, icon_frame);
  smith.weapon_box_make_end = &picture(s, "weapon_box_make_end", &step4, "", icon_x, 0, icon, icon);
  smith.blacksmith_make_end_name_text =
      &bright(s, "blacksmith_make_end_name_text", &step4, "", column_x, name_y, column_w, name_h, 46);
  picture(s, "blacksmith_make_end_attack_icon", &step4, "icon_attack", column_left + time_icon / 2, time_y, time_icon,
          time_icon);
  // There is no caption in this row, so the number begins at -154 + 64 + 16 = -74 and has 498
  // units.
  const float attack_left = column_left + time_icon + 16;
  smith.blacksmith_make_end_damage_text =
      &bright(s, "blacksmith_make_end_damage_text", &step4, "", (attack_left + column_right) / 2, time_y,
              column_right - attack_left, time_h, 52, white);
  eng::ui_text& done = bright(s, "blacksmith_make_end_text", &step4, forge_done_english, column_x, done_y, column_w,
                              done_h, 40, light_green);
  if (smith.text_manager != nullptr) smith.text_manager->blacksmith_make_end_text = &done;
  // The groups are switched off only after their children are made and wired; the stored pointers
  // stay good while they are hidden.
  step4.set_active(false);
  step2.set_active(false);
}

// Makes three button rows at the same height. The pay row and the ad row hang on the panel's body
// and are switched by their own objects, while the result's row hangs on step 4 and follows it.
void build_buttons(eng::scene& s, eng::scene_object* body, blacksmith_script& smith) {
  blacksmith_script* f = &smith;
  auto& pay = ui_obj(s, "blacksmith_make_step_2_btn_set", body, 0, buttons_y, work_w, pay_h);
  smith.blacksmith_make_step_2_btn_set_obj = &pay;
  smith.make_iron_cost_text =
      pay_button(s, "blacksmith_make_iron_btn", &pay, "ui_button_green", -pay_x, ui_label::blacksmith_make_text_iron,
                 "icon_iron", [f] { f->blacksmith_make_iron_click(); });
  smith.make_gem_cost_text =
      pay_button(s, "blacksmith_make_gem_btn", &pay, "ui_button_purple", pay_x, ui_label::blacksmith_make_text_gem,
                 "icon_gem", [f] { f->blacksmith_make_gem_click(); });
  pay.set_active(false);

  auto& forging = ui_obj(s, "blacksmith_make_step_3_btn_set", body, 0, buttons_y, work_w, ad_h);
  smith.blacksmith_make_step_3_btn_set_obj = &forging;
  built_button ad = button(s, "blacksmith_make_ad_btn", &forging, "ui_button_yellow", 0, 0, ad_w, ad_h,
                           [f] { f->blacksmith_make_ad_click(); });
  // The icon begins at -290 + 16 + 24 = -250 and the caption at -250 + 96 + 16 = -138. The caption
  // runs to 290 - 16 = 274, so it is 412 wide and centred at 68.
  const float ad_left = -ad_w / 2 + pad + 24;
  picture(s, "blacksmith_make_ad_icon", ad.obj, "icon_ad", ad_left + ad_icon_w / 2, 0, ad_icon_w, ad_icon_h);
  const float caption_left = ad_left + ad_icon_w + 16;
  panel_text(s, "blacksmith_make_text_ad", ad.obj, label_text(ui_label::blacksmith_make_text_ad),
             (caption_left + ad_w / 2 - pad) / 2, 0, ad_w / 2 - pad - caption_left, ad_h - 2 * pad, 48, ink);
  forging.set_active(false);

  // The result's buttons belong to the result.
  eng::scene_object* step4 = smith.blacksmith_make_step_4_obj;
  // The parent sits at work_y, not at the body's origin, so the offset is 180 - 460 = -280.
  // Without the subtraction this row would not line up with the other two.
  auto& result = ui_obj(s, "blacksmith_make_end_btn_set", step4, 0, buttons_y - work_y, work_w, result_h);
  button(
      s, "btn_blacksmith_now_use", &result, "ui_button_green", -pay_x, 0, result_w, result_h,
      [f] { f->btn_blacksmith_now_use(); }, "btn_now_use_text", label_text(ui_label::btn_now_use_text))
      .caption->set_best_fit_min_size(min_text);
  button(
      s, "btn_blacksmith_show_weapon_pop", &result, "ui_button", pay_x, 0, result_w, result_h,
      [f] { f->btn_blacksmith_show_weapon_pop(); }, "view_sword_text", label_text(ui_label::view_sword_text))
      .caption->set_best_fit_min_size(min_text);
}

// Makes all the recipe boxes up front, each hidden, and files them in the forge component under
// their index. The weapon component is copied into each box here, so smith.sword_manager must be
// set before the call.
void build_list(game_state& gs, eng::scene& s, eng::scene_object* body, blacksmith_script& smith) {
  const built_list list = scrolled_list(s, body, "blacksmith", "list", list_y, list_frame_w, list_frame_h,
                                        list_scale, blacksmith_script::list_width, list_view_h,
                                        blacksmith_script::list_row, blacksmith_script::list_row);
  auto& top = *list.top;
  smith.weapon_scroll = list.scroll;
  smith.weapon_list_top = &top;

  // The chosen box's frame lies behind the boxes and shows as a gold rim around its box; it waits out of
  // view until a box is chosen.
  auto& frame = image(s, "weapon_make_frame", &top, "ui_frame_select", blacksmith_script::frame_parked,
                      blacksmith_script::frame_parked, frame_size, frame_size);
  smith.weapon_make_frame_obj = &frame.object();
  for (int k = 0; k < blacksmith_script::box_count; ++k) {
    const std::string n = std::to_string(k);
    const auto i = std::size_t(k);
    // Columns run from -2 to 2 around the centre and rows go downwards. Box 7 is in column 2 of
    // row 1: x = 0 and y = -55 - 110 = -165.
    const float x = float(k % 5 - 2) * box_pitch_x;
    const float y = box_first_y - float(k / 5) * blacksmith_script::list_row;
    auto& box = image(s, "weapon_box_make_" + n, &top, "ui_box", x, y, box_size, box_size).object();
    // The button is made with no handler because the tap component the handler needs can only be
    // added once the button's object exists.
    built_button icon_btn = button(s, "weapon_box_make_" + n + "_icon", &box, "", 0, 0, box_icon, box_icon, {});
    icon_btn.img->set_preserve_aspect(true);
    auto& tap = icon_btn.obj->add_component<sword_name_chk>(gs);
    tap.sword_manager_sword_script = smith.sword_manager;
    tap.blacksmith_pop_blacksmith_script = &smith;
    tap.box = &box;
    // The capture refers to the component on the button's object, not to a copy in the loop, so
    // the handler sees the fields set after this line too.
    icon_btn.button->set_on_click([&tap] { tap.sword_click(); });
    eng::scene_object& fresh =
        marker(s, "weapon_box_make_" + n + "_new", &box, "icon_new", box_new_x, box_new_y, box_new);
    tap.new_icon = &fresh;
    smith.weapon_box_obj[i] = &box;
    // The image kept here is the icon's, while the object kept above is the whole box. Hiding the
    // box therefore takes its icon and its badge with it.
    smith.weapon_box_Image[i] = icon_btn.img;
    smith.weapon_box_new_obj[i] = &fresh;
    box.set_active(false);
  }
}

}  // namespace

// Neither the parts returned nor the pointers stored in smith own anything. The home component
// must already have its weapon panel and badge, since both are copied during this call.
forge_panel_parts build_forge_panel(game_state& gs, eng::scene& s, eng::scene_object* parent, blacksmith_script& smith,
                                    home_ui_script& home, sword_script* sword, text_script* text) {
  home_ui_script* h = &home;
  forge_panel_parts out;
  // These two come before the builders: the work area hands its labels to the text component, and
  // the list passes the weapon component to each box.
  smith.sword_manager = sword;
  smith.text_manager = text;

  built_panel p = panel(s, "blacksmith_pop", parent, 0, panel_y, panel_w, panel_h, "pop_blacksmith", label_text(ui_label::pop_blacksmith));
  p.title->set_best_fit_min_size(min_text);
  out.root = p.root;
  out.body = p.body;
  smith.blacksmith_pop_obj = p.root;
  smith.weapon_pop_obj = home.weapon_pop_obj;
  smith.weapon_box_make_sprite_script = &looks(*p.root, "weapon_box_make_sprite_script");
  smith.weapon_box_now_sprite_script = &looks(*p.root, "weapon_box_now_sprite_script");
  smith.blacksmith_make_bg_sprite_script = &looks(*p.root, "blacksmith_make_bg_sprite_script");
  smith.weapon_make_sprite_script = &looks(*p.root, "weapon_make_sprite_script");

  build_work_area(s, p.body, smith, out);
  build_buttons(s, p.body, smith);
  build_list(gs, s, p.body, smith);
  // Closing goes through the home component; the forge component is not told from here.
  button(
      s, "blacksmith_pop_close", p.body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
      "btn_blacksmith_pop_close_text", label_text(ui_label::dungeon_close_btn_text))
      .caption->set_best_fit_min_size(min_text);

  // The village's forge badge serves both of the forge's badges.
  smith.new_blacksmith = home.new_blacksmith;
  // Both fields point at one object, so switching it through either one shows in the other.
  smith.new_blacksmith_obj = home.new_blacksmith;
  return out;
}

}  // namespace qm
