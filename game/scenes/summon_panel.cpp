#include "game/scenes/summon_panel.hpp"

#include <string>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/content.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/scenes/reward_panel_kit.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/state/game_state.hpp"

namespace qm {

using namespace ui_build;
using namespace reward_ui;

namespace {

// ---- the panel (panel-local coordinates, origin at its centre). Its top stays below the preview's feet. ----
constexpr float panel_w = 1000, panel_h = 1200, panel_y = -330;

// The header: the equipped summon's face with its level on the left, the title, the collection on the right.
// The panel's rim is wider than its padding: the header keeps this far from the edges.
constexpr float rim = 56;
constexpr float face_frame = 128, face = 108;
constexpr float header_y = panel_h / 2 - rim - face_frame / 2;
constexpr float face_x = -panel_w / 2 + rim + face_frame / 2;
constexpr float face_plate_w = 112, face_plate_h = 40, face_plate_y = header_y - face_frame / 2 + face_plate_h / 2 - 4;
constexpr float title_w = 420, title_h = 90;
constexpr float collect_w = 220, collect_x = panel_w / 2 - rim - collect_w / 2;
constexpr float collect_caption_y = header_y + 28, collect_y = header_y - 26;
constexpr int title_size = 60, collect_caption_size = 30, collect_size = 46, face_level_size = 30;

// The list: its own units (a content 515 wide, one row of 115 per summon), scaled as a whole.
constexpr float list_y = -20, list_frame_w = 920, list_frame_h = 840;
constexpr float list_rim = 74 + 6;  // the scroll's rollers, and a little air under them
constexpr float list_scale = 1.54f;  // the rows across the scroll's paper
// One summon's row (list units, origin at its centre).
constexpr float row_w = 500, row_h = 108;
constexpr float icon_x = -200, icon_frame = 92, icon = 80;
constexpr float plate_w = 58, plate_h = 24, plate_y = -icon_frame / 2 + plate_h / 2;
constexpr float new_x = icon_x - icon_frame / 2 + 4, new_y = icon_frame / 2 - 4, new_mark = 28;
constexpr float text_left = -148, text_right = 106;
constexpr float text_w = text_right - text_left, text_x = (text_left + text_right) / 2;
constexpr float name_y = 28.5f, name_h = 34, skill_y = -11, skill_h = 45;
constexpr float use_x = 180, use_w = 120, use_h = 64, equipped_mark = 52;
// Text sizes in list units (1.54 times larger on the canvas: 19 is the least, 29 canvas units).
constexpr int name_size = 24, line_size = 19, caption_size = 24;
// Where the rows of summons not owned wait, out of the list's view.
constexpr float row_parked_x = 2000;

constexpr float close_y = -510, close_w = 340, close_h = 110;

// The equip flash plays over the preview.
constexpr float effect_y = 500, effect_size = 420;

// ---- the preview (world units). The summon component stands the display at world height 625 at the
// camera's x; its rigs stand lower inside it, feet just above the panel's top edge. ----
constexpr float rig_y = -318, rig_z = 0;
// The bosses' creatures are drawn smaller than in their own fights, so each fits between the panel and the
// stage label; Ares keeps a man's size.
constexpr float beast_scale = 108, ares_scale = 132;

eng::skeleton_animation& preview_rig(eng::scene& s, std::string name, eng::scene_object* display, std::string_view rig,
                                     float scale) {
  auto& o = s.create_object(std::move(name), display);
  o.set_local_position(0, rig_y, rig_z);
  o.set_local_scale(scale, scale);
  auto& fig = o.add_component<eng::skeleton_animation>(rig);
  fig.set_animation(0, "idle", true);
  fig.set_alpha(0.0f);
  o.set_active(false);
  return fig;
}

void build_preview(eng::scene& s, summon_script& summon) {
  using rk = summon_script::rig_kind;
  auto& display = s.create_object("summon_preview");
  display.set_local_position(-705, 310, -9);
  display.set_active(false);
  summon.summon_obj = &display;
  summon.summon_wolf_skeleton_ani =
      &preview_rig(s, "summon_preview_wolf", &display, summon_script::rig_name(rk::wolf), beast_scale);
  summon.summon_golem_skeleton_ani =
      &preview_rig(s, "summon_preview_golem", &display, summon_script::rig_name(rk::golem), beast_scale);
  summon.summon_oger_skeleton_ani =
      &preview_rig(s, "summon_preview_oger", &display, summon_script::rig_name(rk::oger), beast_scale);
  summon.summon_ares_skeleton_ani =
      &preview_rig(s, "summon_preview_ares", &display, summon_script::rig_name(rk::ares), ares_scale);
  summon.summon_wolf_obj = &summon.summon_wolf_skeleton_ani->object();
  summon.summon_golem_obj = &summon.summon_golem_skeleton_ani->object();
  summon.summon_oger_obj = &summon.summon_oger_skeleton_ani->object();
  summon.summon_ares_obj = &summon.summon_ares_skeleton_ani->object();
}

void build_header(eng::scene& s, eng::scene_object* body, summon_script& summon) {
  image(s, "summon_face_frame", body, "ui_box", face_x, header_y, face_frame, face_frame);
  summon.summon_face_Image = &picture(s, "summon_face", body, "summon_face_none", face_x, header_y, face, face);
  auto& plate = image(s, "summon_lv_plate", body, "ui_name_plate", face_x, face_plate_y, face_plate_w, face_plate_h);
  summon.summon_lv_plate = &plate.object();
  summon.summon_lv_text = &text(s, "summon_lv_text", &plate.object(), "", 0, 0, face_plate_w - 8, face_plate_h - 4,
                                face_level_size, gold_ink);
  plate.object().set_active(false);
  text(s, "summon_pop_text", body, label_text(ui_label::summon_pop_text), 0, header_y, title_w, title_h, title_size);
  text(s, "summon_collect_caption", body, label_text(ui_label::collect_text_summon), collect_x, collect_caption_y, collect_w, 44,
       collect_caption_size);
  summon.collect_p_text =
      &text(s, "summon_collect_p_text", body, "0%", collect_x, collect_y, collect_w, 60, collect_size);
}

void build_row(eng::scene& s, eng::scene_object* top, summon_script& summon, int i) {
  const std::string n = std::to_string(i);
  const summon_script::summon_row& r = summon_script::roster()[std::size_t(i)];
  summon_script::row_refs& refs = summon.rows[std::size_t(i)];
  summon_script* sp = &summon;
  const auto left = eng::text_anchor::middle_left;
  auto& row = image(s, "summon_box_" + n + "_obj", top, "ui_list_row", row_parked_x, 0, row_w, row_h).object();
  refs.obj = &row;
  image(s, "summon_box_" + n + "_frame", &row, "ui_box", icon_x, 0, icon_frame, icon_frame);
  picture(s, "summon_box_" + n + "_icon", &row, content::summon_sprite(r.letter), icon_x, 0, icon, icon);
  image(s, "summon_box_" + n + "_plate", &row, "ui_name_plate", icon_x, plate_y, plate_w, plate_h);
  refs.lv = &text(s, "summon_lv_" + n, &row, "", icon_x, plate_y, plate_w - 4, plate_h - 2, line_size, gold_ink,
                  eng::text_anchor::middle_center, list_scale);
  refs.new_obj = &marker(s, "summon_box_" + n + "_new", &row, "icon_new", new_x, new_y, new_mark);
  refs.name = &text(s, "summon_name_" + n, &row, "", text_x, name_y, text_w, name_h, name_size, ink, left, list_scale);
  refs.skill =
      &text(s, "summon_skill_" + n, &row, "", text_x, skill_y, text_w, skill_h, line_size, ink, left, list_scale);
  // The equipped summon's mark, which the use button covers on every other row.
  picture(s, "summon_box_" + n + "_equipped", &row, "icon_check", use_x, 0, equipped_mark, equipped_mark);
  built_button use = button(s, "summon_box_" + n + "_btn", &row, "ui_button_green", use_x, 0, use_w, use_h,
                            [sp, i] { sp->summon_use_click(i); });
  text(s, "summon_box_" + n + "_btn_text", use.obj, "Equip", 0, 0, use_w - 2 * 8, use_h - 2 * 6, caption_size, white,
       eng::text_anchor::middle_center, list_scale);
  refs.btn = use.obj;
}

}  // namespace

eng::scene_object* build_summon_panel(eng::scene& s, eng::scene_object* parent, summon_script& summon,
                                      home_ui_script& home, eng::scene_object* camera, text_script* text_ref) {
  home_ui_script* h = &home;
  // The preview stays in view above the panel: the layer outside it takes clicks without dimming.
  built_panel p = panel(s, "summon_pop", parent, 0, panel_y, panel_w, panel_h, "", "", false);
  summon.summon_face_sprite_script = &looks(*p.root, "summon_face_sprite_script");
  summon.summon_use_sprite_script = &looks(*p.body, "summon_use_sprite_script");

  build_header(s, p.body, summon);
  scaled_list l = list(s, "summon_list", p.body, list_y, list_frame_w, list_frame_h, list_rim,
                       summon_script::list_width, list_scale, float(summon_script::row_pitch));
  summon.summon_scroll = l.scroll;
  summon.summon_list_top = l.top;
  for (int i = 0; i < summon_script::kCount; ++i) build_row(s, l.top, summon, i);
  button(
      s, "summon_pop_close", p.body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
      "btn_summon_pop_close_text", label_text(ui_label::btn_summon_pop_close_text))
      .caption->set_best_fit_min_size(min_text);

  summon.summon_use_effect_Image = &flash(s, "summon_use_effect", p.root, 0, effect_y, effect_size);

  build_preview(s, summon);
  summon.camera_obj = camera;
  summon.Text_manager_text_script = text_ref;
  summon.new_summon = home.new_summon;
  return p.root;
}

bool open_summon_pop(game_state& gs, eng::scene& s, std::string_view name) {
  if (name != summon_equip_panel) return false;
  summon_script* summon = s.find_component<summon_script>();
  if (summon == nullptr || gs.home_ui.pop_open_name != pop::summon) return false;
  for (char c : gs.game.summon_save_string) {
    const int i = summon_script::index_of(c);
    if (i < 0 || gs.game.summon_now_string == std::string(1, c)) continue;
    summon->summon_use_click(i);
    break;
  }
  return true;
}

}  // namespace qm
