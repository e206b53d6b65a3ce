#include "game/scenes/armor_panel.hpp"

#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/content.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/texts/interface_texts.hpp"

namespace qm {

using namespace ui_build;

namespace {

// ---- the panel (panel-local coordinates, origin at its centre). Its top stays below the hero's feet,
// which the hub puts at canvas height 325 while the panel is open. ----
constexpr float panel_w = 1000, panel_h = 1200, panel_y = -330;
constexpr float pad = 16;  // inside every frame

// The header: the hero's face on the left, the title, the collection on the right.
// The panel's rim is wider than its padding: the header keeps this far from the edges.
constexpr float rim = 56;
constexpr float face_frame = 120, face = 104;
constexpr float header_y = panel_h / 2 - rim - face_frame / 2;
constexpr float face_x = -panel_w / 2 + rim + face_frame / 2;
constexpr float title_w = 420, title_h = 90;
constexpr float collect_w = 220, collect_x = panel_w / 2 - rim - collect_w / 2;
constexpr float collect_caption_y = header_y + 28, collect_y = header_y - 26;

// The list: its own units (a content 515 wide, one row of 115 per armor), scaled as a whole.
constexpr float list_y = -20, list_frame_w = 920, list_frame_h = 840;
constexpr float list_scale = 1.54f;  // the rows across the scroll's paper
constexpr float list_pad = 74 + 6;  // the scroll's rollers, and a little air under them
constexpr float list_view_h = (list_frame_h - 2 * list_pad) / list_scale;
// One armor's row.
constexpr float row_w = 500, row_h = 108, row_0_y = -67;
constexpr float row_icon_x = -200, row_icon_frame = 92, row_icon = 80;
constexpr float row_new_x = -236, row_new_y = 34, row_new = 28;
constexpr float row_text_left = -148, row_text_right = 104;
constexpr float row_text_w = row_text_right - row_text_left, row_text_x = (row_text_left + row_text_right) / 2;
constexpr float row_name_y = 28.5f, row_name_h = 34, row_skill_y = -11, row_skill_h = 45;
constexpr float row_use_x = 180, row_use_w = 120, row_use_h = 64, row_worn = 52;
// Where the rows of armors not owned wait, out of the list's view.
constexpr float row_parked_x = 2000;

constexpr float close_y = -510, close_w = 340, close_h = 110;

// The use effect flashes over the hero.
constexpr float effect_y = 470, effect_size = 380;

constexpr int min_text = 28;       // the smallest text the panel ever shows, in canvas units
constexpr least_size min_list_text{19};  // the same inside the scaled list (19 x 1.54 = 29)

constexpr std::uint32_t white = 0xFFFFFF;

void build_header(eng::scene& s, eng::scene_object* body, armor_script& armor) {
  image(s, "player_face_frame", body, "ui_box", face_x, header_y, face_frame, face_frame);
  armor.player_face_Image =
      &picture(s, "player_face", body, content::player_face_sprite(0), face_x, header_y, face, face);
  panel_text(s, "pop_cloth", body, label_text(ui_label::pop_cloth), 0, header_y, title_w, title_h, 60);
  panel_text(s, "armor_collect_caption", body, label_text(ui_label::collect_text_armor), collect_x, collect_caption_y,
             collect_w, 44, 30);
  armor.collect_p_text = &panel_text(s, "armor_collect_p_text", body, "0%", collect_x, collect_y, collect_w, 60, 46);
}

void build_row(eng::scene& s, eng::scene_object* top, armor_script& armor, int k) {
  const std::string n = std::to_string(k);
  const auto i = std::size_t(k);
  armor_script* a = &armor;
  auto& row = image(s, "armor_box_" + n, top, "ui_list_row", k == 0 ? 0.0f : row_parked_x, k == 0 ? row_0_y : 0.0f,
                    row_w, row_h)
                  .object();
  armor.armor_box_obj[i] = &row;
  image(s, "armor_box_" + n + "_frame", &row, "ui_box", row_icon_x, 0, row_icon_frame, row_icon_frame);
  picture(s, "armor_box_" + n + "_icon", &row, content::armor_sprite(k), row_icon_x, 0, row_icon, row_icon);
  if (k > 0)
    armor.armor_box_new[i] = &marker(s, "armor_box_" + n + "_new", &row, "icon_new", row_new_x, row_new_y, row_new);
  const auto left = eng::text_anchor::middle_left;
  armor.armor_name[i] = &panel_text(s, "armor_name_" + n, &row, "", row_text_x, row_name_y, row_text_w, row_name_h, 24,
                                    ink, left, min_list_text);
  armor.armor_skill[i] = &panel_text(s, "armor_skill_" + n, &row, "", row_text_x, row_skill_y, row_text_w, row_skill_h,
                                     19, ink, left, min_list_text);
  // The worn armor's mark, which its use button covers while the armor is not worn.
  picture(s, "armor_box_" + n + "_worn", &row, "icon_check", row_use_x, 0, row_worn, row_worn);
  built_button use = button(
      s, "armor_box_" + n + "_btn", &row, "ui_button_green", row_use_x, 0, row_use_w, row_use_h,
      [a, k] { a->armor_use_click(k); }, "armor_box_" + n + "_btn_text", "Equip", white);
  use.caption->set_best_fit_min_size(min_list_text.value);
  armor.armor_box_btn[i] = use.obj;
}

void build_list(eng::scene& s, eng::scene_object* body, armor_script& armor) {
  const built_list list = scrolled_list(s, body, "armor", "list", list_y, list_frame_w, list_frame_h, list_scale,
                                        armor_script::list_width, list_view_h, armor_script::list_row,
                                        armor_script::list_margin);
  auto& top = *list.top;
  armor.armor_scroll = list.scroll;
  armor.armor_list_top = &top;
  for (int k = 0; k < armor_script::box_count; ++k) build_row(s, &top, armor, k);
}

}  // namespace

eng::scene_object* build_armor_panel(eng::scene& s, eng::scene_object* parent, armor_script& armor,
                                     home_ui_script& home, eng::scene_object* hero,
                                     sword_script* sword, text_script* text_ref) {
  home_ui_script* h = &home;
  armor.sword_manager = sword;
  armor.text_manager = text_ref;
  // The hero stays in view above the panel: the layer outside it takes clicks without dimming.
  built_panel p = panel(s, "cloth_pop", parent, 0, panel_y, panel_w, panel_h, "", "", false);
  armor.player_face_sprite_script = &looks(*p.root, "player_face_sprite_script");
  armor.armor_now_main_sprite_script = &looks(*p.root, "armor_now_main_sprite_script");
  armor.armor_use_sprite_script = &looks(*p.root, "armor_use_sprite_script");

  build_header(s, p.body, armor);
  build_list(s, p.body, armor);
  button(
      s, "cloth_pop_close", p.body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
      "btn_armor_pop_close_text", label_text(ui_label::btn_armor_pop_close_text))
      .caption->set_best_fit_min_size(min_text);

  auto& fx = picture(s, "armor_use_effect", p.root, "", 0, effect_y, effect_size, effect_size);
  fx.set_color(eng::color{1, 1, 1, 0});
  armor.armor_use_effect_Image = &fx;

  armor.new_cloth = home.new_cloth_obj;
  if (hero != nullptr) armor.player_skeleton_ani = hero->get_component<eng::skeleton_animation>();
  return p.root;
}

}  // namespace qm
