#include "game/scenes/archive_panel.hpp"

#include <string>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/content/content.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/rewards/archive_script.hpp"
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

// The list of the twelve tracks, in canvas units (not scaled).
constexpr float list_y = 20, list_frame_w = 920, list_frame_h = 1240;
constexpr float list_rim = 74 + 6;  // the scroll's rollers, and a little air under them
constexpr float list_width = 780, row_pitch = 212, list_margin = 20;  // across the scroll's paper

// One track's row (row-local, origin at its centre).
constexpr float row_w = 770, row_h = 200;
constexpr float row_left = -row_w / 2 + pad, row_right = row_w / 2 - pad;
// The track's icon with its stars resting on the frame's lower edge.
constexpr float icon_frame = 112, icon = 92, icon_x = row_left + icon_frame / 2 + 4, icon_y = 24;
constexpr float star_size = 124, star_y = -36;
// The claim column on the right: the reward above, the claim button below it.
constexpr float claim_w = 184, claim_x = row_right - claim_w / 2;
constexpr float reward_y = 44, reward_w = 170, reward_gem = 44;
constexpr float btn_y = -36, btn_w = claim_w, btn_h = 80;
constexpr float done_size = 80;
// Between the icon and the claim column: the track's name, the goal of its current step under it in a
// softer ink (room for two lines), and the bar of that step.
constexpr float text_left = icon_x + icon_frame / 2 + 12, text_right = claim_x - claim_w / 2 - 8;
constexpr float text_w = text_right - text_left, text_x = (text_left + text_right) / 2;
constexpr float name_y = 62, name_h = 44;
constexpr float goal_y = 6, goal_h = 64;
constexpr float bar_y = -58, bar_h = 32, bar_fill_w = text_w - 8, bar_fill_h = 24;
constexpr int name_size = 36, goal_size = 30, reward_size = 36, caption_size = 28;
constexpr std::uint32_t goal_ink = 0x6B4A2A;

constexpr float close_y = -672, close_w = 340, close_h = 104;

// The claim flash over the claim column; the component sets its height.
constexpr float flash_size = 260;

void build_row(eng::scene& s, eng::scene_object* top, archive_script& archive, int k) {
  const std::string n = std::to_string(k);
  archive_script::track_refs& t = archive.tracks[std::size_t(k - 1)];
  archive_script* ap = &archive;
  const float y = -(list_margin / 2 + row_pitch / 2 + row_pitch * float(k - 1));
  auto& row = image(s, "archive_" + n + "_row", top, "ui_list_row", 0, y, row_w, row_h).object();

  image(s, "archive_" + n + "_icon_frame", &row, "ui_box", icon_x, icon_y, icon_frame, icon_frame);
  picture(s, "archive_" + n + "_icon", &row, content::achievement_sprite(k), icon_x, icon_y, icon, icon);
  t.star_Image =
      &picture(s, "archive_" + n + "_star_Image", &row, "archive_star_0", icon_x, star_y, star_size, star_size);

  text(s, "archive_" + n + "_text", &row, label_text(ui_label(int(ui_label::archive_1_text) + k - 1)), text_x, name_y,
       text_w, name_h, name_size, ink, eng::text_anchor::middle_left);
  t.info_text = &text(s, "archive_" + n + "_info_text", &row, "", text_x, goal_y, text_w, goal_h, goal_size,
                      goal_ink, eng::text_anchor::middle_left);
  image(s, "archive_" + n + "_bar_back", &row, "bar_back", text_x, bar_y, text_w, bar_h);
  t.bar = &image(s, "archive_" + n + "_bar", &row, "bar_archive", text_x, bar_y, bar_fill_w, bar_fill_h);
  t.bar->set_fill(eng::image_fill::horizontal);
  t.bar->set_fill_amount(0.0f);

  // The reward group: its own object at the row's origin, lowered a little while the step waits.
  auto& group = s.create_object("archive_" + n + "_gem_set_obj", &row);
  t.gem_set_obj = &group;
  t.gem_text =
      &gem_price(s, "archive_item_" + n + "_gem_text", &group, claim_x, reward_y, reward_w, reward_gem, reward_size);
  built_button claim = button(
      s, "archive_" + n + "_btn_obj", &row, "ui_button_green", claim_x, btn_y, btn_w, btn_h,
      [ap, k] { ap->archive_btn_click(k); }, "archive_" + n + "_btn_text", "Get");
  claim.caption->set_font_size(caption_size);
  claim.caption->set_best_fit_max_size(caption_size);
  claim.caption->set_best_fit_min_size(min_text);
  claim.obj->set_active(false);
  t.btn_obj = claim.obj;
  t.done_obj = &marker(s, "archive_" + n + "_done", &row, "icon_check", claim_x, 0, done_size);
}

}  // namespace

eng::scene_object* build_archive_panel(eng::scene& s, eng::scene_object* parent, archive_script& archive,
                                       home_ui_script& home, text_script* text_ref) {
  home_ui_script* h = &home;
  built_panel p = panel(s, "archive_pop", parent, 0, panel_y, panel_w, panel_h, "pop_achieve", label_text(ui_label::pop_achieve));
  p.title->set_best_fit_min_size(min_text);

  scaled_list l =
      list(s, "archive_list", p.body, list_y, list_frame_w, list_frame_h, list_rim, list_width, 1.0f, row_pitch);
  const float height = row_pitch * float(archive_script::kTracks) + list_margin;
  l.scroll->set_content_size(list_width, height);
  l.scroll->set_content_position({0.0f, (l.view_h - height) * 0.5f});
  l.top->set_local_position(0.0f, height * 0.5f, 0.0f);
  for (int k = 1; k <= archive_script::kTracks; ++k) build_row(s, l.top, archive, k);

  button(
      s, "archive_pop_close", p.body, "ui_button_red", 0, close_y, close_w, close_h, [h] { h->pop_close(); },
      "btn_archive_pop_close_text", label_text(ui_label::btn_archive_pop_close_text))
      .caption->set_best_fit_min_size(min_text);

  // The claim flash, over the claim column of the row claimed last.
  auto& fx = flash(s, "archive_get_effect_obj", p.root, claim_x, 0, flash_size);
  archive.archive_get_effect_obj = &fx.object();
  archive.archive_get_effect_Image = &fx;
  archive.archive_get_effect_sprite_script = &looks(fx.object(), "archive_get_effect_sprite_script");
  archive.archive_star_sprite_script = &looks(*p.root, "archive_star_sprite_script");

  archive.text_manager_text_script = text_ref;
  archive.new_archive_obj = home.new_achive;
  archive.lock_archive_obj = home.lock_obj[static_cast<std::size_t>(building::achievements)];
  return p.root;
}

bool open_archive_pop(game_state& gs, eng::scene& s, std::string_view name) {
  if (name != archive_claim_panel) return false;
  archive_script* archive = s.find_component<archive_script>();
  if (archive == nullptr || gs.home_ui.pop_open_name != pop::archive) return false;
  for (int k = 1; k <= archive_script::kTracks; ++k) {
    eng::scene_object* btn = archive->tracks[std::size_t(k - 1)].btn_obj;
    if (btn == nullptr || !btn->active_self()) continue;
    archive->archive_btn_click(k);
    break;
  }
  return true;
}

}  // namespace qm
