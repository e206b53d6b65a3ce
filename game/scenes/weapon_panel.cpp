#include "game/scenes/weapon_panel.hpp"

#include <string>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/small_components.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/interface_texts.hpp"

namespace qm {

using namespace ui_build;

namespace {

// ---- the panel (panel-local coordinates, origin at its centre) ----
constexpr float panel_w = 1000, panel_h = 1560, panel_y = -60;
constexpr float pad = 16;  // inside every frame

// The equipped weapon's card under the title.
constexpr float card_y = 500, card_w = 920, card_h = 250;
constexpr float card_icon_x = -card_w / 2 + pad + 100, card_icon_frame = 200, card_icon = 170;
constexpr float card_text_x = -16, card_text_w = 424;  // the name, level and attack column
constexpr float card_name_y = 70, card_level_y = 8, card_attack_y = -62;
constexpr float card_attack_icon = 52;
constexpr float card_collect_x = 328, card_collect_w = 232;  // the collection column
constexpr float card_collect_caption_y = 40, card_collect_y = -20;

// The grid: its own units (a content 515 wide, rows of five 110 apart), scaled as a whole.
constexpr float grid_y = -95, grid_frame_w = 920, grid_frame_h = 900;
constexpr float grid_scale = 1.54f;  // five boxes across the scroll's paper
constexpr float grid_pad = 74 + 6;  // the scroll's rollers, and a little air under them
constexpr float grid_view_h = (grid_frame_h - 2 * grid_pad) / grid_scale;
// The first row hangs low enough for the in-use marker on its upper rim to stay in the view.
constexpr float box_pitch_x = 103, box_size = 92, box_first_y = -64;
constexpr float box_icon = 64, box_icon_y = 0;  // inside the box's recess
// The level on a small plate over the box's lower rim.
constexpr float box_plate_w = 70, box_plate_h = 24, box_plate_y = -box_size / 2 + box_plate_h / 2 + 2;
constexpr int box_level_size = 19;  // 29 canvas units at the grid's scale
constexpr float box_new = 28, box_new_x = -32, box_new_y = 32;
constexpr float box_status_w = 30, box_status_h = 36, box_status_x = 32, box_status_y = 30;
constexpr float frame_size = 104;
// The in-use marker: a plate across the equipped box's upper rim, reaching past the box into the gaps beside
// it (never to the next box) and above it (never to the level plate of the row above).
constexpr float use_mark_w = 108, use_mark_h = 28, use_mark_y = box_size / 2 + 2;
constexpr int use_mark_size = 20;  // 31 canvas units at the grid's scale
constexpr least_size use_mark_least{19};  // 29

constexpr float close_y = -680, close_w = 340, close_h = 120;

// ---- the upgrade pop-up (its own panel, over the weapon panel) ----
constexpr float up_w = 920, up_h = 1160, up_y = -20;
constexpr float up_name_y = 490, up_name_w = up_w - 2 * (panel_frame + pad) - 20, up_name_h = 80;
constexpr float up_icon_x = -250, up_icon_y = 280, up_icon_frame = 260, up_icon = 220, up_effect = 300;
constexpr float up_status_x = up_icon_x + 110, up_status_y = up_icon_y + 110, up_status_w = 70, up_status_h = 84;
constexpr float up_level_y = 100, up_level_w = 260, up_level_h = 56;
// The figures right of the icon, as a small table: what each is on the left (a picture, or the words where
// a picture would not say it), the values on the right.
constexpr float up_stats_left = -90, up_stats_right = up_w / 2 - 60;
constexpr float up_caption_w = 260, up_value_w = 230, up_row_h = 64, up_row_icon = 56;
constexpr float up_attack_y = 370, up_next_y = 280, up_plus_y = 190;
constexpr float up_notice_y = 20, up_notice_w = 840, up_notice_h = 60;
// The price stands over the button it pays for.
constexpr float up_button_y = -280, up_button_w = 380, up_button_h = 140, up_button_x = 200;
constexpr float up_cost_y = -150, up_cost_icon = 72, up_cost_icon_x = -up_button_x - up_button_w / 2 + 60;
constexpr float up_close_y = -up_h / 2 + panel_frame + pad + 60, up_close_w = 340, up_close_h = 120;

constexpr int min_text = 28;  // the smallest text the panel ever shows, in canvas units

constexpr std::uint32_t red_ink = 0xB02418;
constexpr std::uint32_t green_ink = 0x2E8B24;
constexpr std::uint32_t white = 0xFFFFFF;

void build_card(eng::scene& s, eng::scene_object* body, sword_script& sword) {
  auto& card = image(s, "weapon_now_card", body, "ui_list_row", 0, card_y, card_w, card_h).object();
  image(s, "weapon_now_frame", &card, "ui_box_selected", card_icon_x, 0, card_icon_frame, card_icon_frame);
  sword.weapon_box_now_Image = &picture(s, "weapon_box_now", &card, "", card_icon_x, 0, card_icon, card_icon);
  auto& flash = picture(s, "weapon_use_effect", &card, "", card_icon_x, 0, card_icon_frame + 40, card_icon_frame + 40);
  flash.set_color(eng::color{1, 1, 1, 0});
  sword.weapon_use_effect_Image = &flash;

  const auto left = eng::text_anchor::middle_left;
  sword.weapon_now_name_text =
      &panel_text(s, "weapon_now_name_text", &card, "", card_text_x, card_name_y, card_text_w, 60, 44, ink, left);
  sword.weapon_now_level_text =
      &panel_text(s, "weapon_now_level_text", &card, "", card_text_x, card_level_y, card_text_w, 50, 36, ink, left);
  const float icon_x = card_text_x - card_text_w / 2 + card_attack_icon / 2;
  picture(s, "weapon_now_attack_icon", &card, "icon_attack", icon_x, card_attack_y, card_attack_icon, card_attack_icon);
  const float atk_w = card_text_w - card_attack_icon - 12;
  sword.weapon_now_damage_text =
      &panel_text(s, "weapon_now_damage_text", &card, "", card_text_x + (card_text_w - atk_w) / 2, card_attack_y, atk_w,
                  56, 40, ink, left);

  panel_text(s, "weapon_collect_caption", &card, label_text(ui_label::collect_text_weapon), card_collect_x,
             card_collect_caption_y, card_collect_w, 40, 30);
  sword.collect_p_text =
      &panel_text(s, "collect_p_text", &card, "0%", card_collect_x, card_collect_y, card_collect_w, 64, 48);
}

void build_grid(game_state& gs, eng::scene& s, eng::scene_object* body, sword_script& sword) {
  const built_list grid = scrolled_list(s, body, "weapon", "grid", grid_y, grid_frame_w, grid_frame_h, grid_scale,
                                        sword_script::grid_width, grid_view_h, sword_script::grid_row,
                                        sword_script::grid_row);
  auto& top = *grid.top;
  sword.weapon_scroll = grid.scroll;
  sword.weapon_grid_top = &top;

  // The equipped weapon's frame lies behind its box and shows as a gold rim around it.
  sword.weapon_use_frame =
      &image(s, "weapon_use_frame", &top, "ui_frame_select", 0, box_first_y, frame_size, frame_size).object();
  for (int k = 0; k < sword_script::box_count; ++k) {
    const std::string n = std::to_string(k);
    const auto i = std::size_t(k);
    const float x = float(k % 5 - 2) * box_pitch_x;
    const float y = box_first_y - float(k / 5) * sword_script::grid_row;
    auto& box = image(s, "weapon_box_" + n, &top, "ui_box", x, y, box_size, box_size).object();
    built_button icon = button(s, "weapon_box_" + n + "_icon", &box, "", 0, box_icon_y, box_icon, box_icon, {});
    icon.img->set_preserve_aspect(true);
    auto& tap = icon.obj->add_component<sword_name_chk>(gs);
    tap.sword_manager_sword_script = &sword;
    tap.blacksmith_pop_blacksmith_script = sword.blacksmith_manager;
    icon.button->set_on_click([&tap] { tap.sword_click(); });
    sword.weapon_box_obj[i] = &box;
    sword.weapon_box_Image[i] = icon.img;
    auto& plate = image(s, "weapon_box_" + n + "_plate", &box, "ui_name_plate", 0, box_plate_y, box_plate_w,
                        box_plate_h);
    sword.weapon_box_lv_text[i] =
        &panel_text(s, "weapon_box_" + n + "_lv", &plate.object(), "", 0, 0, box_plate_w - 4, box_plate_h - 2,
                    box_level_size, gold_ink, eng::text_anchor::middle_center, least_size{box_level_size});
    eng::scene_object& fresh = marker(s, "weapon_box_" + n + "_new", &box, "icon_new", box_new_x, box_new_y, box_new);
    tap.new_icon = &fresh;
    sword.weapon_box_new_obj[i] = &fresh;
    auto& status = image(s, "up_icon_" + n, &box, "up_icon_stronger", box_status_x, box_status_y, box_status_w,
                         box_status_h);
    status.set_preserve_aspect(true);
    status.object().set_active(false);
    sword.up_icon_obj[i] = &status.object();
    sword.up_icon_Image[i] = &status;
    box.set_active(k == 0);
  }
  // Drawn over every box; the rebuild puts it on the equipped weapon's box with the frame.
  auto& mark = ui_obj(s, "sword_now_use_mark", &top, 0, box_first_y, box_size, box_size);
  auto& plate = image(s, "sword_now_use_plate", &mark, "ui_name_plate", 0, use_mark_y, use_mark_w, use_mark_h);
  panel_text(s, "sword_now_use", &plate.object(), label_text(ui_label::sword_now_use), 0, 0, use_mark_w - 4,
             use_mark_h - 2, use_mark_size, gold_ink, eng::text_anchor::middle_center, use_mark_least);
  sword.sword_now_use_obj = &mark;
}

void build_upgrade_pop(eng::scene& s, eng::scene_object* root, sword_script& sword) {
  built_panel p = panel(s, "weapon_upgrade_pop", root, 0, up_y, up_w, up_h, "", "");
  // A panel inside the weapon panel: opening it keeps the open pop-up's name and the time scale.
  eng::scene_object* body = p.body;
  sword.weapon_upgrade_pop = p.root;
  sword_script* sw = &sword;

  sword.weapon_select_name_text =
      &panel_text(s, "weapon_select_name_text", body, "", 0, up_name_y, up_name_w, up_name_h, 52);

  image(s, "weapon_select_frame", body, "ui_box", up_icon_x, up_icon_y, up_icon_frame, up_icon_frame);
  sword.weapon_box_select_Image = &picture(s, "weapon_box_select", body, "", up_icon_x, up_icon_y, up_icon, up_icon);
  for (int k = 0; k < 3; ++k) {
    auto& fx = picture(s, "weapon_upgrade_effect_" + std::to_string(k + 1), body, "", up_icon_x, up_icon_y, up_effect,
                       up_effect);
    fx.set_color(eng::color{1, 1, 1, 0});
    sword.weapon_upgrade_effect_Image[std::size_t(k)] = &fx;
  }
  auto& status = picture(s, "up_icon_select", body, "up_icon_stronger", up_status_x, up_status_y, up_status_w,
                         up_status_h);
  status.object().set_active(false);
  sword.up_icon_select = &status.object();
  sword.up_icon_select_Image = &status;
  sword.weapon_select_lv_text =
      &panel_text(s, "weapon_select_lv_text", body, "lv.1", up_icon_x, up_level_y, up_level_w, up_level_h, 40);

  // The attack now (the sword, as on the equipped weapon's card), after the upgrade, and the difference
  // (the arrow of a stronger weapon).
  const auto left = eng::text_anchor::middle_left;
  const auto right = eng::text_anchor::middle_right;
  const float caption_x = up_stats_left + up_caption_w / 2;
  const float value_x = up_stats_right - up_value_w / 2;
  const float row_icon_x = up_stats_left + up_row_icon / 2;
  picture(s, "weapon_select_damage_icon", body, "icon_attack", row_icon_x, up_attack_y, up_row_icon, up_row_icon);
  sword.weapon_select_damage_text =
      &panel_text(s, "weapon_select_damage_text", body, "", value_x, up_attack_y, up_value_w, up_row_h, 48, ink, right);
  panel_text(s, "sword_upgrade_after", body, label_text(ui_label::sword_upgrade_after), caption_x, up_next_y,
             up_caption_w, up_row_h, 34, ink, left);
  sword.weapon_upgrade_next_text =
      &panel_text(s, "weapon_upgrade_next_text", body, "", value_x, up_next_y, up_value_w, up_row_h, 48, ink, right);
  picture(s, "weapon_upgrade_plus_icon", body, "icon_stronger", row_icon_x, up_plus_y, up_row_icon, up_row_icon);
  sword.weapon_upgrade_plus_text = &panel_text(s, "weapon_upgrade_plus_text", body, "", value_x, up_plus_y, up_value_w,
                                               up_row_h, 44, green_ink, right);

  sword.weapon_use_no_level =
      &panel_text(s, "weapon_use_no_level", body, "", 0, up_notice_y, up_notice_w, up_notice_h, 34, red_ink);

  picture(s, "weapon_upgrade_cost_icon", body, "icon_gold", up_cost_icon_x, up_cost_y, up_cost_icon, up_cost_icon);
  const float cost_left = up_cost_icon_x + up_cost_icon / 2 + 16;
  const float cost_w = -pad - cost_left;  // up to the middle of the pop-up
  sword.weapon_upgrade_cost_text = &panel_text(s, "weapon_upgrade_cost_text", body, "", cost_left + cost_w / 2,
                                               up_cost_y, cost_w, 70, 52, ink, left);

  // The upgrade acts on the press and repeats while held; the grey cover stands for "not enough gold" and
  // takes the presses while it is shown.
  built_button up = button(s, "weapon_upgrade_btn", body, "ui_button_green", -up_button_x, up_button_y, up_button_w,
                           up_button_h, {}, "weapon_upgrade_btn_text", label_text(ui_label::sword_upgrade_btn_text));
  btn_script* feedback = up.obj->get_component<btn_script>();
  up.button->set_on_press([sw, feedback] {
    feedback->mouse_down();
    sw->weapon_upgrade_press();
  });
  up.button->set_on_release([sw, feedback] {
    feedback->mouse_up();
    sw->weapon_upgrade_release();
  });
  built_button no_gold = button(s, "sword_cost_no", body, "ui_button_grey", -up_button_x, up_button_y, up_button_w,
                                up_button_h, {}, "sword_cost_no_text", label_text(ui_label::sword_cost_no_text), 0xE8E8E8);
  no_gold.obj->set_active(false);
  sword.sword_cost_no_obj = no_gold.obj;
  built_button use = button(s, "weapon_use_btn", body, "ui_button", up_button_x, up_button_y, up_button_w, up_button_h,
                            [sw] { sw->sword_use_click(); }, "sword_upgrade_pop_use",
                            label_text(ui_label::sword_upgrade_pop_use), white);
  sword.weapon_use_btn_Image = use.img;
  sword.weapon_use_btn_sprite_script =
      &use.obj->add_component<sprite_script>(std::vector<std::string>{"ui_button", "ui_button_grey"});

  button(s, "weapon_upgrade_pop_close", body, "ui_button_red", 0, up_close_y, up_close_w, up_close_h,
         [sw] { sw->sword_upgrade_pop_close(); }, "sword_upgrade_pop_close",
         label_text(ui_label::sword_upgrade_pop_close))
      .caption->set_best_fit_min_size(min_text);
}

}  // namespace

eng::scene_object* build_weapon_panel(game_state& gs, eng::scene& s, eng::scene_object* parent, sword_script& sword,
                                      home_ui_script& home, eng::scene_object* hero, eng::scene_object* sword_button) {
  home_ui_script* h = &home;
  built_panel p = panel(s, "weapon_pop", parent, 0, panel_y, panel_w, panel_h, "pop_sword", label_text(ui_label::pop_sword));
  p.title->set_best_fit_min_size(min_text);
  sword.weapon_box_sprite_script = &looks(*p.root, "weapon_box_sprite_script");
  sword.up_icon_sprite_script = &looks(*p.root, "up_icon_sprite_script");
  sword.weapon_use_sprite_script = &looks(*p.root, "weapon_use_sprite_script");
  sword.armor_now_main_sprite_script = &looks(*p.root, "armor_now_main_sprite_script");

  build_card(s, p.body, sword);
  build_grid(gs, s, p.body, sword);
  button(s, "weapon_pop_close", p.body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
         "sword_pop_close", label_text(ui_label::sword_pop_close));
  build_upgrade_pop(s, p.root, sword);

  if (sword_button != nullptr) sword.new_sword_obj = &marker(s, "new_sword_obj", sword_button, "icon_new", -45, 45, 44);
  if (hero != nullptr) {
    sword.player_skeleton_ani = hero->get_component<eng::skeleton_animation>();
    // The automatic switch flashes over the hero (world units: undo the figure's scale).
    auto& fx_obj = s.create_object("weapon_auto_effect", hero);
    const float k = 1.0f / hero->local_scale().y;
    fx_obj.set_local_position(0.0f, 0.8f, -0.1f);
    fx_obj.set_local_scale(k, k);
    auto& fx = fx_obj.add_component<eng::sprite_renderer>("");
    fx.set_color(eng::color{1, 1, 1, 0});
    sword.weapon_auto_effect_sprite = &fx;
  }
  return p.root;
}

}  // namespace qm
