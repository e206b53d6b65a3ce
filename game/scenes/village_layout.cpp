// The village's objects, panels and buttons, and the wiring of the hub's references.
#include "game/scenes/village_layout.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/core/context.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/actors/effect_script.hpp"
#include "game/actors/npc_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/content/small_components.hpp"
#include "game/core/cloud_save.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/core/options.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/shop_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/scenes/actor_layout.hpp"
#include "game/scenes/archive_panel.hpp"
#include "game/scenes/armor_panel.hpp"
#include "game/scenes/artifact_panel.hpp"
#include "game/scenes/dark_panel.hpp"
#include "game/scenes/dungeon_panel.hpp"
#include "game/scenes/forge_panel.hpp"
#include "game/scenes/language_buttons.hpp"
#include "game/scenes/shop_panel.hpp"
#include "game/scenes/summon_panel.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/scenes/weapon_panel.hpp"
#include "game/state/game_state.hpp"
#include "game/story/event_script.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

using namespace ui_build;

namespace {

// The bottom bar (1080 x 340, its top 16 units a gold trim): two rows of building buttons, each with its
// caption under it, 16 units clear of the trim and of the canvas's lower edge.
constexpr float bar_icon = 104;
constexpr float bar_row_1 = 94, bar_row_2 = -62;
constexpr float bar_caption_dy = -70, bar_caption_w = 210, bar_caption_h = 34;
constexpr float state_btn_w = 196, state_btn_x = 540 - 6 - state_btn_w / 2;

// The options panel: four rows of a name and two switches, the games service and share buttons, a notice
// line and the OK button.
constexpr float option_w = 1040, option_h = 1400, option_y = -40;
constexpr float option_row_top = 520, option_row_pitch = 130;
constexpr float option_inner = option_w / 2 - panel_frame - frame_pad;  // 474 from the middle
constexpr float option_switch_w = 220, option_switch_h = 100;
constexpr float option_off_x = option_inner - option_switch_w / 2, option_on_x = option_off_x - option_switch_w - 40;
constexpr float option_name_w = 300, option_name_x = -option_inner + option_name_w / 2;
constexpr float option_service_w = 272, option_service_h = 110, option_service_y = 0, option_icon = 72;
constexpr float option_service_pitch = option_service_w + 24;
constexpr float option_notice_y = -273, option_ok_y = -490;  // the notice over the language grid

// The status screen: its panel's lower edge meets the stat-point pop-up's upper edge; its upper edge stays
// under the hero's name. The code puts the panel's root 61 above its anchor in the village (200 in a
// battle, where the hero is away).
constexpr float state_w = 1000, state_h = 776;
constexpr float state_root_y = 61, state_anchor_y = -510 + state_h / 2 - state_root_y;
constexpr float state_inner_x = state_w / 2 - panel_frame - frame_pad;  // 454
constexpr float state_inner_y = state_h / 2 - panel_frame - frame_pad;  // 342
constexpr float state_confirm_w = 190, state_confirm_h = 84;
constexpr float state_confirm_x = state_w / 2 - panel_frame - 12 - state_confirm_w / 2;
constexpr float state_header_y = state_inner_y - state_confirm_h / 2;
constexpr float state_level_w = 320, state_level_x = -state_inner_x + state_level_w / 2;
constexpr float state_exp_w = 400, state_exp_x = 60;
// Fifteen lines of the smallest text, one above the other.
constexpr float state_lines_h = 15 * least_text * 1.2f;
constexpr float state_lines_y = state_header_y - state_confirm_h / 2 - 12 - state_lines_h / 2;
constexpr float state_names_w = 330, state_names_x = -state_inner_x + state_names_w / 2;
constexpr float state_values_w = 2 * state_inner_x - state_names_w - 24;
constexpr float state_values_x = state_inner_x - state_values_w / 2;
constexpr float state_column_gap = 20, state_armor = 56;
constexpr float state_friend_atk_y = -state_inner_y + 17, state_friend_y = state_friend_atk_y + 38;

// The stat-point pop-up under the status screen, narrower than the bar so the status button beside it stays
// in reach: a title row, four rows of a stat's name, its points and its spend button, and a column of
// buttons at the right.
constexpr float stat_w = 840, stat_h = 440;
constexpr float stat_inner_x = stat_w / 2 - panel_frame - frame_pad, stat_inner_y = stat_h / 2 - panel_frame - frame_pad;
constexpr float stat_title_w = 300, stat_title_x = -stat_inner_x + stat_title_w / 2, stat_title_y = 140;
constexpr float stat_total_w = 120, stat_total_x = stat_title_x + stat_title_w / 2 + 10 + stat_total_w / 2;
constexpr float stat_pitch = 72, stat_first_row_y = 70, stat_rows_y = stat_first_row_y - 1.5f * stat_pitch;
constexpr float stat_names_w = 300, stat_names_x = -stat_inner_x + stat_names_w / 2;
constexpr float stat_points_w = 120, stat_points_x = -40;
constexpr float stat_spend_w = 110, stat_spend_h = 72, stat_spend_x = 80;
constexpr int stat_plus_size = 44;
// The column is narrow enough that the hint arrow beside the first spend button stays clear of it.
constexpr float stat_side_w = 170, stat_side_h = 84, stat_side_x = stat_w / 2 - panel_frame - stat_side_w / 2;
constexpr float stat_detail_y = 120, stat_auto_y = 20, stat_back_y = -130;

// A panel whose content arrives with a later screen: title, a short line, and a close button.
built_panel simple_panel(eng::scene& s, const std::string& name, eng::scene_object* parent, std::string title_name,
                         std::string_view title, std::string_view line, std::string close_label_name,
                         std::function<void()> on_close, bool dim = true, float y = -40, float h = 1400) {
  built_panel p = panel(s, name, parent, 0, y, 960, h, std::move(title_name), title, dim);
  label(s, name + "_text", p.body, line, 0, 60, 800, 300, 44);
  button(s, name + "_close", p.body, "ui_button_red", 0, -h * 0.5f + 110, 320, 120, std::move(on_close),
         std::move(close_label_name), "Close");
  return p;
}

// The backup's view and the button that opens it on the load question (panel-local units).
constexpr float cloud_view_question_h = 640, cloud_view_btn_y = -40, cloud_view_btn_w = 440;
constexpr float cloud_view_w = 820, cloud_view_h = 980;
constexpr float cloud_view_inner = cloud_view_w / 2 - panel_frame - frame_pad;  // 364 from the middle
constexpr float cloud_view_title_y = 380, cloud_view_stage_y = 270, cloud_view_level_y = 195;
// Three rows of two cells, each an icon and its amount; the time the file was written under them.
constexpr float cloud_view_cell_w = cloud_view_inner, cloud_view_icon = 72;
constexpr float cloud_view_row_1 = 95, cloud_view_pitch = 105;
constexpr float cloud_view_time_y = cloud_view_row_1 - 3 * cloud_view_pitch + 5;
constexpr float cloud_view_ok_y = -cloud_view_h / 2 + panel_frame + frame_pad + 60;
constexpr std::uint32_t cloud_view_soft_ink = 0x6B4A2A;

void build_cloud_view(eng::scene& s, eng::scene_object* pops, option_script& opt) {
  option_script* o = &opt;
  option_script::backup_view& v = opt.cloud_show;
  built_panel p = panel(s, "cloud_show_pop", pops, 0, 0, cloud_view_w, cloud_view_h, "", "", true, "ui_panel_small");
  v.pop = p.root;
  v.title = &label(s, "cloud_show_pop_title", p.body, label_text(ui_label::cloud_show_text), 0, cloud_view_title_y,
                   2 * cloud_view_inner, 80, 56);

  auto& data = ui_obj(s, "cloud_show_data", p.body, 0, 0, 2 * cloud_view_inner, cloud_view_h - 2 * panel_frame);
  v.data_obj = &data;
  v.stage = &label(s, "cloud_show_stage", &data, "", 0, cloud_view_stage_y, 2 * cloud_view_inner, 70, 52);
  v.level = &label(s, "cloud_show_level", &data, "", 0, cloud_view_level_y, 2 * cloud_view_inner, 56, 42,
                   cloud_view_soft_ink);
  auto cell = [&](const char* name, const char* icon, int column, int row) {
    const float cx = (column == 0 ? -0.5f : 0.5f) * cloud_view_cell_w;
    const float y = cloud_view_row_1 - cloud_view_pitch * float(row);
    const float left = cx - cloud_view_cell_w / 2 + frame_pad;
    eng::ui_image& pic = image(s, std::string(name) + "_icon", &data, icon, left + cloud_view_icon / 2, y,
                               cloud_view_icon, cloud_view_icon);
    pic.set_preserve_aspect(true);
    const float text_left = left + cloud_view_icon + 16, text_right = cx + cloud_view_cell_w / 2 - frame_pad;
    eng::ui_text& t = label(s, name, &data, "", (text_left + text_right) / 2, y, text_right - text_left, 64, 44, ink,
                            eng::text_anchor::middle_left);
    return std::pair<eng::ui_image*, eng::ui_text*>{&pic, &t};
  };
  v.gold = cell("cloud_show_gold", "icon_gold", 0, 0).second;
  v.iron = cell("cloud_show_iron", "icon_iron", 1, 0).second;
  v.gem = cell("cloud_show_gem", "icon_gem", 0, 1).second;
  v.key = cell("cloud_show_key", "icon_key", 1, 1).second;
  v.revival = cell("cloud_show_revival", "icon_revival", 0, 2).second;
  const auto weapon = cell("cloud_show_weapon", "", 1, 2);
  v.weapon_icon = weapon.first;
  v.weapon_level = weapon.second;
  image(s, "cloud_show_time_icon", &data, "icon_time", -150, cloud_view_time_y, 56, 56).set_preserve_aspect(true);
  v.time = &label(s, "cloud_show_time", &data, "", 60, cloud_view_time_y, 340, 56, 36, cloud_view_soft_ink,
                  eng::text_anchor::middle_left);

  // A backup that would not load: the backup's sign and the request to check the file.
  auto& chk = ui_obj(s, "cloud_show_chk", p.body, 0, 0, 2 * cloud_view_inner, cloud_view_h - 2 * panel_frame);
  v.chk_obj = &chk;
  image(s, "cloud_show_chk_icon", &chk, "icon_cloud", 0, 130, 200, 140).set_preserve_aspect(true);
  label(s, "cloud_pop_chk_text", &chk, label_text(ui_label::cloud_pop_chk_text), 0, -90, 2 * cloud_view_inner, 200,
        52);
  chk.set_active(false);

  button(s, "cloud_show_ok", p.body, "ui_button_green", 0, cloud_view_ok_y, 300, 110, [o] { o->cloud_show_close(); },
         "cloud_show_ok_text", label_text(ui_label::btn_option_ok_text));
}

eng::skeleton_animation& figure(eng::scene& s, std::string name, std::string_view rig, float x, float y, float z,
                                bool face_right = true) {
  auto& o = s.create_object(std::move(name));
  o.set_local_position(x, y, z);
  o.set_local_scale(face_right ? 175.0f : -175.0f, 175.0f);
  auto& fig = o.add_component<eng::skeleton_animation>(rig);
  return fig;
}

// ---------------------------------------------------------------- the world

// Keeps a backdrop layer at a share of the camera's x (the far hills move slower than the hill).
class parallax_layer : public eng::component {
 public:
  void update() override {
    if (camera == nullptr) return;
    eng::vec3 p = object().world_position();
    p.x = factor * camera->local_position().x;
    object().set_world_position(p);
  }
  eng::scene_object* camera = nullptr;
  float factor = 0.2f;
};
constexpr float far_hills_speed = 0.2f;

// The village's props, in world units (centre pivot). The fence and the bushes line the road's lower edge;
// the meadow below holds flowers, rocks and bushes, clear of its three footpaths (near x -1150, -150 and
// 1300) and the pond (near -1440, -420); the well and the lamps stand among the houses, the signpost where
// the middle footpath leaves the road. Lower on the screen is nearer: drawn in front.
struct village_prop {
  const char* sprite;
  float x, y, z;
};
constexpr village_prop village_props[] = {
    // along the road
    {"village_fence", -1560, -118, 50}, {"village_fence", -830, -118, 50},  {"village_fence", -440, -118, 50},
    {"village_fence", 40, -118, 50},    {"village_fence", 700, -118, 50},   {"village_fence", 1150, -118, 50},
    {"village_fence", 1700, -118, 50},  {"village_fence", 2150, -118, 50},  {"village_bush", -1330, -150, 49},
    {"village_bush", -560, -160, 49},   {"village_bush", 1390, -165, 49},   {"village_bush", 2370, -150, 49},
    {"village_signpost", -250, -195, 48},
    // among the houses
    {"village_well", 1475, 136, 32},    {"village_lamp", 235, 154, 28},     {"village_lamp", -650, 154, 28},
    {"village_lamp", 2130, 154, 28},
    // the meadow, near to far
    {"village_flowers", -900, -300, 58}, {"village_flowers", 560, -330, 58}, {"village_flowers", 1700, -290, 58},
    {"village_flowers", -1780, -600, 58}, {"village_flowers", 140, -470, 58}, {"village_rock", -1760, -250, 58},
    {"village_rock", 980, -560, 58},    {"village_rock", 880, -260, 58},    {"village_flowers", -560, -480, 57},
    {"village_flowers", 330, -560, 57}, {"village_flowers", 760, -430, 57}, {"village_flowers", 1080, -360, 57},
    {"village_flowers", 1580, -520, 57}, {"village_flowers", 2020, -420, 57}, {"village_flowers", 2320, -560, 57},
    {"village_flowers", -1450, -570, 57}, {"village_rock", -650, -330, 57},  {"village_rock", 420, -255, 57},
    {"village_rock", 1900, -300, 57},   {"village_rock", -1980, -420, 57},   {"village_bush", -830, -440, 56},
    {"village_bush", 640, -520, 56},    {"village_bush", 2170, -480, 56},    {"village_bush", -380, -565, 56},
    {"village_bush", 1020, -450, 56},   {"village_bush", -1880, -300, 56},   {"village_flowers", 260, -350, 57},
    {"village_rock", 360, -480, 57},    {"village_flowers", -330, -420, 57},
};

struct world_parts {
  eng::scene_object* home_bg = nullptr;
  eng::scene_object* far_hills = nullptr;
  eng::scene_object* clouds = nullptr;
  eng::scene_object* state_backdrop = nullptr;
  eng::scene_object* showcase = nullptr;
  eng::scene_object* chest = nullptr;
  eng::scene_object* merchant = nullptr;
  eng::scene_object* white = nullptr;
  eng::sprite_renderer* white_sprite = nullptr;
};

world_parts build_world(eng::scene& s) {
  world_parts wp;
  // The far backdrop follows the camera at 0.4 of its speed.
  auto& bg = s.create_object("home_bg");
  bg.set_local_position(0, 0, 200);
  wp.home_bg = &bg;
  auto add_sprite = [&s](std::string name, eng::scene_object* parent, std::string_view sprite, float x, float y,
                         float z) -> eng::sprite_renderer& {
    auto& o = s.create_object(std::move(name), parent);
    o.set_local_position(x, y, z);
    return o.add_component<eng::sprite_renderer>(sprite);
  };
  add_sprite("home_bg_sky", &bg, "village_sky", 0, 150, 100);
  // The far hills, bluer and paler, between the sky and the hill: a third layer, slower than the hill's.
  auto& far = add_sprite("home_bg_far_hills", &bg, "village_far_hills", 0, 380, 70);
  far.object().add_component<parallax_layer>().factor = far_hills_speed;
  wp.far_hills = &far.object();
  add_sprite("home_bg_hill", &bg, "village_hill", 0, 120, 50);
  for (int i = 0; i < 8; ++i) {
    add_sprite("home_bg_tree_" + std::to_string(i), &bg, "village_tree", -2100.0f + 600.0f * float(i), 180, 40);
  }

  // The clouds drift left and come back from the right, under the stage label's line.
  auto& clouds = s.create_object("home_cloud_set");
  clouds.set_local_position(0, 620, 150);
  wp.clouds = &clouds;
  static constexpr const char* cloud_pics[] = {"cloud_1", "cloud_2", "cloud_3"};
  for (int i = 0; i < 26; ++i) {
    const float y = (i % 3 == 0) ? -60.0f : (i % 3 == 1 ? -150.0f : -10.0f);
    add_sprite("home_cloud_" + std::to_string(i), &clouds, cloud_pics[i % 3], -4000.0f + 480.0f * float(i), y, 0);
  }

  // The ground and the road move with the camera, in tiles drawn at the raster they are seen at. Figures
  // stand on their position: the hero's feet at y -6 are on the road. The meadow's props lie on the ground's
  // holder, so the battle hides them with it.
  auto& ground = s.create_object("home_ground");
  auto& road = s.create_object("home_road");
  for (int i = 0; i < 3; ++i) {
    const float x = -1200.0f + 1600.0f * float(i);
    const std::string n = std::to_string(i + 1);
    add_sprite("home_ground_" + n, &ground, "village_ground_" + n, x, -510, 60);
    add_sprite("home_road_" + n, &road, "village_road_" + n, x, -40, 55);
  }
  int k = 0;
  for (const village_prop& p : village_props) {
    add_sprite("home_prop_" + std::to_string(k++), &ground, p.sprite, p.x, p.y, p.z);
  }

  // The houses, each at the camera x of its building.
  for (const building_def& d : buildings) {
    const std::string name(d.pop_name);
    std::string pic = name == "weapon" ? "weapon" : name;
    auto& house = add_sprite("home_house_" + name, nullptr, content::building_sprite(pic), float(d.x), 220, 30);
    (void)house;
  }

  // The merchant's figure by his stall, shown while he visits.
  auto& merchant = figure(s, "dark_shop_cat", content::rig::dark_merchant, 1900, -6, 10, false);
  merchant.set_animation(0, "idle", true);
  merchant.object().set_active(false);
  wp.merchant = &merchant.object();

  // The village's reward chest, parked away while the hub is shown.
  auto& chest = add_sprite("reasure_chest_obj", nullptr, "chest_weapon_closed", -1000, 1000, 20);
  wp.chest = &chest.object();

  // The dark backdrop behind the hero while the armor, summon and status pop-ups or the quit pop-up are open.
  // Twice its picture's width: it is put at the hero's x, which may still lag the camera's as he walks.
  auto& back = add_sprite("bg_black_bg_state_pop", nullptr, "fx_dark", 0, 0, -5);
  back.object().set_local_scale(2.0f, 1.0f);
  back.object().set_active(false);
  wp.state_backdrop = &back.object();
  // The lit stage of the status, armor and summon screens, under their figures' feet while they are open.
  auto& showcase = add_sprite("showcase_stage", nullptr, "ui_showcase", 0, 0, home_ui_script::showcase_z);
  showcase.object().set_active(false);
  wp.showcase = &showcase.object();

  // The white flash of the revival.
  auto& white = add_sprite("bg_white", nullptr, "fx_flash", 0, 0, -40);
  white.set_alpha(0.0f);
  wp.white = &white.object();
  wp.white_sprite = &white;
  return wp;
}

// The hero, facing the foe, and the five companions behind him (shown as they join).
struct party_parts {
  eng::skeleton_animation* hero = nullptr;
  player_act* player = nullptr;
  std::array<eng::skeleton_animation*, 5> friends{};
};

party_parts build_party(game_state& gs, eng::scene& s) {
  party_parts out;
  auto& hero = figure(s, "player", content::rig::hero, -100, -6, -8.8f);
  hero.set_animation(0, "idle", true);
  auto& player = hero.object().add_component<player_act>(gs);
  out.hero = &hero;
  out.player = &player;
  static constexpr std::pair<const char*, std::string_view> party[] = {
      {"friend_1", content::rig::robin}, {"friend_2", content::rig::elisha}, {"friend_3", content::rig::duncan},
      {"friend_4", content::rig::aron},  {"friend_5", content::rig::kundu}};
  std::array<eng::skeleton_animation*, 5> party_figs{};
  for (std::size_t i = 0; i < 5; ++i) {
    auto& f = figure(s, party[i].first, party[i].second, -300.0f - 150.0f * float(i), -6, -8.0f + 0.1f * float(i));
    // Facing the foe at the size the party and the story's walks give him.
    const float size = roster_of(actor(std::size_t(actor::friend_1) + i)).size;
    f.object().set_local_scale(size, size);
    f.object().set_active(false);
    party_figs[i] = &f;
  }
  out.friends = party_figs;
  return out;
}

// The building buttons of the bottom bar: where each sits, its caption, its looks and what a tap calls.
struct bar_slot {
  building b;
  float x, y;
  const char* label_name;
  ui_label caption;
  const char* list;
  void (home_ui_script::*click)();
};
constexpr bar_slot bar_slots[] = {
    {building::weapons, -440, bar_row_1, "text_sword", ui_label::text_sword, "btn_weapon_sprite_script",
     &home_ui_script::btn_sword_click},
    {building::blacksmith, -220, bar_row_1, "text_blacksmith", ui_label::text_blacksmith,
     "btn_blacksmith_sprite_script", &home_ui_script::btn_blacksmith_click},
    {building::armor, 0, bar_row_1, "text_cloth", ui_label::text_cloth, "btn_cloth_sprite_script",
     &home_ui_script::btn_cloth_click},
    {building::dungeon, 220, bar_row_1, "text_dungeon", ui_label::text_dungeon, "btn_dungeon_sprite_script",
     &home_ui_script::btn_dungeon_click},
    {building::shop, 440, bar_row_1, "text_shop", ui_label::text_shop, "btn_shop_sprite_script",
     &home_ui_script::btn_shop_click},
    {building::artifacts, -440, bar_row_2, "text_item", ui_label::text_item, "btn_artifact_sprite_script",
     &home_ui_script::btn_artifact_click},
    {building::achievements, -220, bar_row_2, "text_achieve", ui_label::text_achieve, "btn_archive_sprite_script",
     &home_ui_script::btn_achieve_click},
    {building::dark, 0, bar_row_2, "dark_btn_text", ui_label::dark_btn_text, "btn_dark_sprite_script",
     &home_ui_script::btn_dark_click},
    {building::summons, 220, bar_row_2, "text_summon", ui_label::text_summon, "btn_summon_sprite_script",
     &home_ui_script::pop_click_summon},
};

// The bottom bar: nine building buttons in two rows, and the status button.
eng::scene_object& build_bottom_bar(eng::scene& s, eng::scene_object& canvas, home_ui_script& home) {
  home_ui_script* h = &home;
  auto& bottom_anchor = ui_obj(s, "home_bottom_anchor", &canvas, 0, -1394, 10, 10);
  auto& bar = ui_obj(s, "home_bottom_ui_set", &bottom_anchor, 0, 604, 1080, 340);
  bar.add_component<eng::ui_image>("ui_bottom_bar").set_raycast_target(true);
  for (const bar_slot& sl : bar_slots) {
    const building_def& d = building_info(sl.b);
    const auto i = static_cast<std::size_t>(sl.b);
    const auto click = sl.click;
    built_button bb = button(s, std::string(d.button), &bar,
                             content::sprite_list(sl.list).empty() ? "ui_box" : content::sprite_list(sl.list)[1], sl.x,
                             sl.y, bar_icon, bar_icon, [h, click] { (h->*click)(); });
    label(s, sl.label_name, bb.obj, label_text(sl.caption), 0, bar_caption_dy, bar_caption_w, bar_caption_h, least_text,
          gold_ink);
    home.btn_image[i] = bb.img;
    home.btn_sprite_script[i] = &looks(*bb.obj, sl.list);
    if (d.gate >= 0) {
      home.lock_obj[i] = &marker(s, std::string("lock_") + std::string(d.pop_name), bb.obj, "icon_lock", 34, 34, 50);
      home.lock_obj[i]->set_active(true);
    }
  }
  if (home.lock_obj[static_cast<std::size_t>(building::dark)] != nullptr) {
    home.lock_obj[static_cast<std::size_t>(building::dark)]->set_name("dark_lock_obj");
  }
  // New markers (other screens show them) and the ready badges.
  auto btn_of = [&](building b) { return s.find(building_info(b).button); };
  auto new_mark = [&](std::string name, building b) {
    return &marker(s, std::move(name), btn_of(b), "icon_new", -38, 38, 40);
  };
  home.new_blacksmith = new_mark("new_blacksmith", building::blacksmith);
  home.new_shop = new_mark("new_shop", building::shop);
  home.new_item = new_mark("new_item", building::artifacts);
  home.new_dungeon = new_mark("new_dungeon", building::dungeon);
  home.new_achive = new_mark("new_achive", building::achievements);
  home.new_summon = new_mark("new_summon", building::summons);
  home.new_cloth_obj = new_mark("new_cloth_obj", building::armor);
  home.item_ready_icon_obj = &marker(s, "item_ready_icon_obj", btn_of(building::artifacts), "icon_stronger", 38, -26, 44);

  // The status button takes the last place of the lower row, as wide as the bar leaves it.
  built_button state_btn = button(s, "btn_state", &bar, "ui_button", state_btn_x, bar_row_2, state_btn_w, bar_icon,
                                  [h] { h->state_pop_click(); }, "text_state", label_text(ui_label::text_state));
  home.stat_ready_icon_obj =
      &marker(s, "stat_ready_icon_obj", state_btn.obj, "icon_stat_point", state_btn_w / 2 - 16, bar_icon / 2 - 10, 46);
  return bar;
}

// Rebirth and options under the top bar.
void build_corner_buttons(eng::scene& s, eng::scene_object& canvas, home_ui_script& home) {
  home_ui_script* h = &home;
  built_button rev = button(s, "btn_revival", &canvas, "ui_button_yellow", -400, 720, 220, 110,
                            [h] { h->btn_revival_click(); }, "text_revival", label_text(ui_label::text_revival), ink);
  home.btn_revival_Image = rev.img;
  home.btn_revival_sprite_script = &rev.obj->add_component<sprite_script>(
      std::vector<std::string>{"ui_button_grey", "ui_button_yellow"});
  home.lock_revival = &marker(s, "lock_revival", rev.obj, "icon_lock", 95, 40, 50);
  home.lock_revival->set_active(true);
  button(s, "btn_option", &canvas, "btn_option", 470, 720, 110, 110, [h] { h->option_click(); });
  outline_for_world(label(s, "text_option", s.find("btn_option"), "Option", -10, -76, 150, 36, least_text));
}

// The building pop-ups, each built by its own screen (a stand-in panel where the scene lacks its component).
void build_building_panels(game_state& gs, eng::scene& s, eng::scene_object& pops, home_ui_script& home, const village_wiring& w,
                           eng::skeleton_animation& hero, player_act& player, village_parts& out) {
  home_ui_script* h = &home;
  auto close = [h] { h->pop_close(); };
  if (w.sword != nullptr) {
    home.weapon_pop_obj = build_weapon_panel(gs, s, &pops, *w.sword, home, &hero.object(), s.find("btn_sword"));
  } else {
    home.weapon_pop_obj = simple_panel(s, "weapon_pop", &pops, "pop_sword", label_text(ui_label::pop_sword), "", "sword_pop_close", close).root;
  }
  if (w.blacksmith != nullptr) {
    const forge_panel_parts f = build_forge_panel(gs, s, &pops, *w.blacksmith, home, w.sword, w.text);
    home.blacksmith_pop_obj = f.root;
    out.forge_panel = f.body;
    out.forge_time_text = f.time_text;
  } else {
    built_panel f = simple_panel(s, "blacksmith_pop", &pops, "pop_blacksmith", label_text(ui_label::pop_blacksmith),
                                 "Select a weapon to produce", "btn_blacksmith_pop_close_text", close);
    home.blacksmith_pop_obj = f.root;
    out.forge_panel = f.body;
  }
  out.forge_button = s.find("btn_blacksmith");
  // Armor and summons show the hero above the panel.
  if (w.armor != nullptr) {
    home.cloth_pop_obj = build_armor_panel(s, &pops, *w.armor, home, &hero.object(), w.sword, w.text);
  } else {
    home.cloth_pop_obj = simple_panel(s, "cloth_pop", &pops, "pop_cloth", label_text(ui_label::pop_cloth), "The armor collection.",
                                      "btn_armor_pop_close_text", close, false, -390, 1100)
                             .root;
  }
  if (w.treasure != nullptr) {
    home.artifact_pop_obj = build_artifact_panel(s, &pops, *w.treasure, home, w.text);
  } else {
    home.artifact_pop_obj = simple_panel(s, "artifact_pop", &pops, "pop_item", label_text(ui_label::pop_item), "The artifact collection.",
                                         "btn_artifact_pop_close_text", close)
                                .root;
  }
  build_dungeon_panel(s, &pops, home, player);
  if (w.shop != nullptr) {
    const shop_panel_parts sp = build_shop_panel(gs, s, &pops, *w.shop, home);
    home.shop_pop_obj = sp.root;
    out.shop_panel = sp.offers_parent;
  } else {
    built_panel sp =
        simple_panel(s, "shop_pop", &pops, "pop_shop", label_text(ui_label::pop_shop), "Shop artifacts.", "btn_shop_pop_close_text", close);
    home.shop_pop_obj = sp.root;
    out.shop_panel = sp.body;
  }
  if (w.archive != nullptr) {
    home.archive_pop_obj = build_archive_panel(s, &pops, *w.archive, home, w.text);
  } else {
    home.archive_pop_obj = simple_panel(s, "archive_pop", &pops, "pop_achieve", label_text(ui_label::pop_achieve), "The achievements.",
                                        "btn_archive_pop_close_text", close)
                               .root;
  }
  if (w.summon != nullptr) {
    home.summon_pop_obj = build_summon_panel(s, &pops, *w.summon, home, w.camera, w.text);
  } else {
    home.summon_pop_obj = simple_panel(s, "summon_pop", &pops, "summon_pop_text", label_text(ui_label::summon_pop_text), "The summon roster.",
                                       "btn_summon_pop_close_text", close, false, -390, 1100)
                              .root;
  }
  if (w.dark_shop != nullptr) {
    home.dark_pop_obj = build_dark_panel(s, &pops, *w.dark_shop, home);
  } else {
    home.dark_pop_obj = simple_panel(s, "dark_pop", &pops, "dark_pop_text", label_text(ui_label::dark_pop_text), "The merchant's relics.",
                                     "dark_pop_text_close", close, true, -40, 1400)
                            .root;
  }
}

// The notice the merchant's button opens while he is not in the village: when and how often he comes.
void build_dark_no_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home) {
  home_ui_script* h = &home;
  built_panel n = panel(s, "dark_no_pop", &pops, 0, 0, 900, 620, "", "");
  home.dark_no_pop_obj = n.root;
  home.dark_no_text_obj[0] =
      &label(s, "dark_pop_no_text_1", n.body, label_text(ui_label::dark_pop_no_text_1), 0, 170, 820, 80, 40).object();
  home.dark_no_text_obj[1] =
      &label(s, "dark_pop_no_text_2", n.body, label_text(ui_label::dark_pop_no_text_2), 0, 60, 820, 120, 36).object();
  home.dark_no_text_obj[2] =
      &label(s, "dark_pop_no_text_3", n.body, label_text(ui_label::dark_pop_no_text_3), 0, 0, 820, 120, 40).object();
  home.dark_no_icon_obj[0] = &marker(s, "dark_no_icon_1", n.body, "icon_lock", -360, 230, 80);
  home.dark_no_icon_obj[1] = &marker(s, "dark_no_icon_2", n.body, "portrait_dark", 360, 230, 100);
  button(
      s, "dark_no_pop_close", n.body, "ui_button_red", 0, -220, 300, 110, [h] { h->dark_no_pop_close(); },
      "dark_pop_no_text_close", label_text(ui_label::dark_pop_no_text_close));
}

// The rebirth pop-up: what a rebirth pays, or why it cannot be done yet.
void build_revival_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home) {
  home_ui_script* h = &home;
  auto close = [h] { h->pop_close(); };
  built_panel r = panel(s, "revival_pop", &pops, 0, -40, 960, 1200, "pop_revival", label_text(ui_label::pop_revival));
  home.revival_pop_obj = r.root;
  auto& ok = ui_obj(s, "revival_ok_set", r.body, 0, 0, 960, 1200);
  label(s, "revival_yes_text_1", &ok, label_text(ui_label::revival_yes_text_1), 0, 380, 860, 160, 40);
  // A compensation row: its caption on the left, its gems on the right.
  auto reward_row = [&](int n, std::string_view caption, float y) {
    const std::string k = std::to_string(n);
    label(s, "revival_reward_text_" + k, &ok, caption, -120, y, 520, 60, 38, ink, eng::text_anchor::middle_left);
    return &label(s, "revival_reward_gem_" + k, &ok, "0", 300, y, 240, 60, 38);
  };
  home.revival_reward_gem_1 = reward_row(1, "Weapon compensation  :", 200);
  home.revival_reward_gem_2 = reward_row(2, "Level compensation  :", 120);
  home.revival_reward_gem_3 = reward_row(3, "Stage compensation :", 40);
  label(s, "revival_yes_text_2", &ok, label_text(ui_label::revival_yes_text_2), 0, -80, 400, 60, 44);
  image(s, "revival_gem_icon", &ok, "icon_gem", -170, -170, 80, 80);
  home.revival_gem_text = &label(s, "revival_gem_text", &ok, "0", 40, -170, 320, 80, 56);
  button(
      s, "btn_revival_ok", &ok, "ui_button_yellow", -180, -460, 320, 120, [h] { h->revival_click(); },
      "btn_revival_ok_text", label_text(ui_label::btn_revival_ok_text), ink);
  button(s, "btn_revival_pop_close_2", &ok, "ui_button_red", 180, -460, 320, 120, close, "btn_revival_pop_close_text_2",
         label_text(ui_label::btn_revival_pop_close_text_2));
  home.revival_ok_set = &ok;
  auto& no = ui_obj(s, "revival_no_set", r.body, 0, 0, 960, 1200);
  label(s, "revival_no_text_1", &no, label_text(ui_label::revival_no_text_1), 0, 200, 860, 200, 52);
  label(s, "revival_no_text_2", &no, label_text(ui_label::revival_no_text_2), 0, 0, 860, 100, 40);
  button(s, "btn_revival_pop_close_1", &no, "ui_button_red", 0, -460, 320, 120, close, "btn_revival_pop_close_text_1",
         label_text(ui_label::btn_revival_pop_close_text_1));
  home.revival_no_set = &no;
}

// The status screen (its panel leaves the top of the view to the hero and the party).
void build_state_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home) {
  home_ui_script* h = &home;
  auto& anchor = ui_obj(s, "state_pop_anchor", &pops, 0, state_anchor_y, 10, 10);
  auto& root = ui_obj(s, "state_pop", &anchor, 0, state_root_y, state_w, state_h);
  home.state_pop_obj = &root;
  // While the screen is open the village behind it takes no clicks; the hero stays in view above it.
  image(s, "state_pop_block", &root, "ui_popup_backdrop", 0, -(state_anchor_y + state_root_y), 1080, 2400, true)
      .set_color(eng::color::rgb(0x000000, 0.0f));
  eng::scene_object* panel = &image(s, "state_pop_panel", &root, "ui_panel", 0, 0, state_w, state_h, true).object();
  // The level, the experience and the confirm button in the header row; the figures in two columns under
  // it, one line each; the companions' attacks in the last row.
  home.state_text_level_Text = &label(s, "state_text_level", panel, "LEVEL 1", state_level_x, state_header_y,
                                      state_level_w, 60, 44, ink, eng::text_anchor::middle_left);
  home.state_text_exp_Text =
      &label(s, "state_text_exp", panel, "EXP : 0/40", state_exp_x, state_header_y, state_exp_w, 60, 34);
  label(s, "state_text_1_Text", panel, label_text(ui_label::state_text_1_Text), state_names_x, state_lines_y,
        state_names_w, state_lines_h, least_text, ink, eng::text_anchor::middle_left);
  home.state_text_2_Text = &label(s, "state_text_2_Text", panel, "", state_values_x, state_lines_y, state_values_w,
                                  state_lines_h, least_text, ink, eng::text_anchor::middle_left);
  for (int i = 0; i < 2; ++i) {
    const float left = i == 0 ? -state_inner_x : state_column_gap / 2;
    const float text_left = left + state_armor + 12, text_w = state_inner_x - state_column_gap / 2 - state_armor - 12;
    const std::string n = std::to_string(i + 1);
    eng::ui_text* name = &label(s, "state_text_friend_" + n, panel, "", text_left + text_w / 2, state_friend_y, text_w,
                                34, 30, ink, eng::text_anchor::middle_left);
    eng::ui_text* atk = &label(s, "state_text_friend_" + n + "_atk", panel, "", text_left + text_w / 2,
                               state_friend_atk_y, text_w, 34, least_text, ink, eng::text_anchor::middle_left);
    eng::scene_object* armor = &marker(s, "friend_" + n + "_armor", panel, "armor_friend_" + n, left + state_armor / 2,
                                       (state_friend_y + state_friend_atk_y) / 2, state_armor);
    (i == 0 ? home.state_text_friend_1 : home.state_text_friend_2) = name;
    (i == 0 ? home.state_text_friend_1_atk : home.state_text_friend_2_atk) = atk;
    (i == 0 ? home.friend_1_armor : home.friend_2_armor) = armor;
  }
  button(
      s, "btn_state_pop_close", panel, "ui_button_green", state_confirm_x, state_header_y, state_confirm_w,
      state_confirm_h, [h] { h->state_pop_click(); }, "btn_state_pop_close_text",
      label_text(ui_label::btn_state_pop_close_text));
  root.set_active(false);
}

// The name labels over the party.
void build_state_name_set(eng::scene& s, eng::scene_object& pops, home_ui_script& home) {
  auto& name_set = ui_obj(s, "state_name_set", &pops, 0, 0, 1080, 1920);
  home.state_name_set = &name_set;
  // On the front of the lit stage, under the feet of the hero (who stands on it at y 305 while the screen
  // is open, the camera at its size 770) and of the companions at his sides; the pets' over them.
  auto name_label = [&](const char* name, float x, float y, float width, float height, int size) {
    eng::ui_text& t = label(s, name, &name_set, "", x, y, width, height, size, gold_ink);
    t.set_effect(eng::text_effect::outline, eng::color::rgb(outline_ink), {2.0f, -2.0f});
    return &t;
  };
  home.state_text_name_player_text = name_label("state_text_name_player", 0, 333, 300, 44, 34);
  home.state_text_name_left_text = name_label("state_text_name_left", -213, 333, 200, 40, 30);
  home.state_text_name_right_text = name_label("state_text_name_right", 213, 333, 200, 40, 30);
  home.state_text_name_pudy_text = name_label("state_text_name_pudy", -200, 620, 200, 40, least_text);
  home.state_text_name_nero_text = name_label("state_text_name_nero", 200, 620, 200, 40, least_text);
  home.state_text_name_pet_3_text = name_label("state_text_name_pet_3", -280, 650, 170, 40, least_text);
  home.state_text_name_pet_4_text = name_label("state_text_name_pet_4", 280, 650, 170, 40, least_text);
  name_set.set_active(false);
}

// The stat-point pop-up under the status screen.
void build_state_stat_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home) {
  home_ui_script* h = &home;
  // Narrower than the bar, so the status button beside it stays in reach.
  auto& root = ui_obj(s, "state_stat_pop", &pops, -100, -735, 840, 440);
  root.add_component<eng::ui_image>("ui_panel").set_raycast_target(true);
  home.state_stat_pop_obj = &root;
  label(s, "total_point_text", &root, label_text(ui_label::total_point_text), stat_title_x, stat_title_y, stat_title_w,
        60, 38, ink, eng::text_anchor::middle_left);
  home.stat_total_text = &label(s, "stat_total_text", &root, "0", stat_total_x, stat_title_y, stat_total_w, 60, 44);
  // One line per spend button: the lines are as far apart as the buttons.
  const float spacing = stat_pitch / (36.0f * 1.2f);
  auto& names = label(s, "state_point_text", &root, label_text(ui_label::state_point_text), stat_names_x, stat_rows_y,
                      stat_names_w, 4 * stat_pitch, 36, ink, eng::text_anchor::middle_left);
  names.set_line_spacing(spacing);
  home.stat_point_text =
      &label(s, "stat_point_text", &root, "0\n0\n0\n0", stat_points_x, stat_rows_y, stat_points_w, 4 * stat_pitch, 36);
  home.stat_point_text->set_line_spacing(spacing);
  home.btn_hp_up_sprite_script = &root.add_component<sprite_script>(content::sprite_list("btn_hp_up_sprite_script"));
  static constexpr const char* spend_names[] = {"btn_hp_up", "btn_hp_atk", "btn_hp_cri", "btn_hp_mas"};
  using press_fn = void (home_ui_script::*)();
  static constexpr press_fn presses[] = {&home_ui_script::press_hp, &home_ui_script::press_atk,
                                         &home_ui_script::press_cri, &home_ui_script::press_lucky};
  static constexpr press_fn stops[] = {&home_ui_script::press_hp_stop, &home_ui_script::press_atk_stop,
                                       &home_ui_script::press_cri_stop, &home_ui_script::press_lucky_stop};
  for (int i = 0; i < 4; ++i) {
    // The spend buttons act on the press and repeat while held; a release ends the hold.
    built_button b =
        button(s, spend_names[i], &root, "btn_stat_active", stat_spend_x, stat_first_row_y - stat_pitch * float(i),
               stat_spend_w, stat_spend_h, {}, std::string(spend_names[i]) + "_text", "+");
    // A plus sign's ink is half its em: drawn larger than a word would be.
    b.caption->set_best_fit(false);
    b.caption->set_font_size(stat_plus_size);
    btn_script* feedback = b.obj->get_component<btn_script>();
    const press_fn down = presses[i];
    const press_fn up = stops[i];
    b.button->set_on_press([h, feedback, down] {
      feedback->mouse_down();
      (h->*down)();
    });
    b.button->set_on_release([h, feedback, up] {
      feedback->mouse_up();
      (h->*up)();
    });
    home.stat_btn_image[static_cast<std::size_t>(i)] = b.img;
  }
  button(
      s, "btn_stat_info", &root, "ui_button", stat_side_x, stat_detail_y, stat_side_w, stat_side_h,
      [h] { h->stat_info_pop_open(); }, "state_pop_more", label_text(ui_label::state_pop_more));
  built_button autob = button(s, "auto_stat_btn", &root, "icon_auto", stat_side_x, stat_auto_y, 150, 80,
                              [h] { h->auto_stat_pop_open(); });
  home.auto_stat_btn_obj = autob.obj;
  home.new_auto_stat = &marker(s, "new_auto_stat", autob.obj, "icon_new", 65, 30, 40);
  autob.obj->set_active(false);
  button(
      s, "btn_stat_pop_close", &root, "ui_button_red", stat_side_x, stat_back_y, stat_side_w, stat_side_h,
      [h] { h->pop_stat_point_close(); }, "state_pop_back", label_text(ui_label::state_pop_back));
  // The hint arrow rises towards the first spend button (its code moves it from 300 to 250 under its anchor).
  auto& arrow_anchor = ui_obj(s, "stat_how_arrow_anchor", &root, stat_spend_x + stat_spend_w / 2 + 40 - 120,
                              stat_first_row_y + 275, 10, 10);
  home.stat_how_arrow = &marker(s, "stat_how_arrow", &arrow_anchor, "ui_tutorial_arrow_left", 120, -300, 80);
  home.stat_how_arrow->set_local_scale(1.0f, 1.0f);
  root.set_active(false);
}

// What each stat does, one row each.
void build_stat_info_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home) {
  home_ui_script* h = &home;
  built_panel info = panel(s, "stat_info_pop", &pops, 0, -40, 960, 1100, "", "");
  home.stat_info_pop = info.root;
  static constexpr const char* info_names[4][2] = {{"state_info_text_1", "state_info_text_1_1"},
                                                   {"state_info_text_2", "state_info_text_2_1"},
                                                   {"state_info_text_3", "state_info_text_3_1"},
                                                   {"state_info_text_4", "state_info_text_4_1"}};
  static constexpr const char* info_texts[4][2] = {
      {"Vitality", "Maximum HP increases."},
      {"Strength", "Increases attack power."},
      {"Agility", "Increases Critical Damage and\nAutoPlay speed (Max : 5 Hit/sec)"},
      {"Lucky", "Increased gold and iron gains.\nIncreased gold box acquisition."}};
  for (int i = 0; i < 4; ++i) {
    const float y = 400.0f - 200.0f * float(i);
    label(s, info_names[i][0], info.body, info_texts[i][0], 0, y, 800, 60, 44);
    label(s, info_names[i][1], info.body, info_texts[i][1], 0, y - 75, 800, 90, 32);
  }
  button(
      s, "stat_info_pop_close", info.body, "ui_button_red", 0, -440, 300, 110, [h] { h->stat_info_pop_close(); },
      "btn_state_info_pop_close_text", label_text(ui_label::btn_state_info_pop_close_text));
}

// The stat the points go to on their own, or none.
void build_auto_stat_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home) {
  home_ui_script* h = &home;
  built_panel au =
      panel(s, "auto_stat_pop", &pops, 0, -40, 900, 900, "auto_stat_text_1", label_text(ui_label::auto_stat_text_1));
  home.auto_stat_pop_obj = au.root;
  label(s, "auto_stat_text_2", au.body, label_text(ui_label::auto_stat_text_2), 0, 250, 800, 100, 36);
  static constexpr const char* auto_names[] = {"auto_stat_hp", "auto_stat_atk", "auto_stat_cri", "auto_stat_luk"};
  static constexpr const char* auto_labels[][2] = {{"auto_stat_text_hp", "Vitality"},
                                                   {"auto_stat_text_atk", "Strength"},
                                                   {"auto_stat_text_agi", "Agility"},
                                                   {"auto_stat_text_luck", "Lucky"}};
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? -200.0f : 200.0f;
    const float y = i < 2 ? 90.0f : -60.0f;
    built_button b = button(
        s, auto_names[i], au.body, "btn_stat_greyed", x, y, 300, 110, [h, i] { h->auto_stat_set(i + 1); },
        auto_labels[i][0], auto_labels[i][1]);
    home.auto_stat_image[static_cast<std::size_t>(i)] = b.img;
  }
  button(
      s, "auto_stat_no", au.body, "ui_button_grey", -200, -300, 300, 110, [h] { h->auto_stat_set(0); },
      "auto_stat_text_no", label_text(ui_label::auto_stat_text_no));
  button(
      s, "auto_stat_pop_close", au.body, "ui_button_red", 200, -300, 300, 110, [h] { h->auto_stat_pop_close(); },
      "auto_stat_text_close", label_text(ui_label::auto_stat_text_close));
}

// The quit pop-up.
void build_end_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home, game_manager* gm) {
  home_ui_script* h = &home;
  auto close = [h] { h->pop_close(); };
  built_panel e = panel(s, "end_pop", &pops, 0, 0, 800, 520, "", "", true, "ui_panel_small");
  home.end_pop_obj = e.root;
  label(s, "end_pop_text", e.body, label_text(ui_label::end_pop_text), 0, 100, 700, 140, 48);
  button(
      s, "btn_game_end", e.body, "ui_button_red", -170, -150, 280, 110,
      [gm] {
        if (gm != nullptr) gm->game_quit();
      },
      "btn_game_end_text", label_text(ui_label::btn_game_end_text));
  button(s, "btn_game_end_pop_close", e.body, "ui_button_green", 170, -150, 280, 110, close,
         "btn_game_end_pop_close_text", label_text(ui_label::btn_game_end_pop_close_text));
}

// The leave-battle pop-up the back key opens in a battle (its way home and battery saving come with the
// battle, across its middle and at the left of the lower row)
void build_home_back_pop(eng::scene& s, eng::scene_object& pops, player_act& player) {
  built_panel b = panel(s, "home_back_pop", &pops, 0, 0, 800, 640, "", "", true, "ui_panel_small");
  label(s, "home_back_pop_text", b.body, label_text(ui_label::home_back_pop_text), 0, 175, 700, 150, 44);
  player_act* pa = &player;
  button(
      s, "btn_homeback_pop_close", b.body, "ui_button_green", 170, -185, 280, 110, [pa] { pa->battle_out_pop_close(); },
      "btn_homeback_pop_close_text", label_text(ui_label::btn_homeback_pop_close_text));
  player.home_back_pop_obj = b.root;
}

// The options' rows: a name and two switches each, and what each switch calls.
struct option_switch {
  const char* name;
  const char* label_name;
  ui_label text;
  void (option_script::*click)();
};
struct option_row {
  const char* label_name;
  ui_label text;
  option_switch on, off;
};
constexpr option_row option_rows[] = {
    {"option_text_music",
     ui_label::option_text_music,
     {"option_btn_music_on", "option_text_music_on", ui_label::option_text_music_on, &option_script::music_on_click},
     {"option_btn_music_off", "option_text_music_off", ui_label::option_text_music_off,
      &option_script::music_off_click}},
    {"option_text_sound",
     ui_label::option_text_sound,
     {"option_btn_sound_on", "option_text_sound_on", ui_label::option_text_sound_on, &option_script::sound_on_click},
     {"option_btn_sound_off", "option_text_sound_off", ui_label::option_text_sound_off,
      &option_script::sound_off_click}},
    {"option_text_google",
     ui_label::option_text_google,
     {"option_btn_google_on", "option_text_google_on", ui_label::option_text_google_on,
      &option_script::google_log_in_click},
     {"option_btn_google_off", "option_text_google_off", ui_label::option_text_google_off,
      &option_script::google_log_out_click}},
    {"option_text_cloud",
     ui_label::option_text_cloud,
     {"option_btn_cloud_save", "option_text_cloud_on", ui_label::option_text_cloud_on,
      &option_script::cloud_save_pop_click},
     {"option_btn_cloud_load", "option_text_cloud_off", ui_label::option_text_cloud_off,
      &option_script::cloud_load_pop_click}},
};

void build_option_rows(eng::scene& s, eng::scene_object* body, option_script& opt) {
  option_script* o = &opt;
  eng::ui_image* imgs[4][2] = {};
  for (int r = 0; r < 4; ++r) {
    const option_row& row = option_rows[r];
    const float y = option_row_top - option_row_pitch * float(r);
    label(s, row.label_name, body, label_text(row.text), option_name_x, y, option_name_w, 80, 44, ink,
          eng::text_anchor::middle_left);
    const char* sprite = r == 3 ? "ui_button" : "btn_option_off";
    auto switch_button = [&](const option_switch& sw, float x) {
      const auto click = sw.click;
      return button(
                 s, sw.name, body, sprite, x, y, option_switch_w, option_switch_h, [o, click] { (o->*click)(); },
                 sw.label_name, label_text(sw.text))
          .img;
    };
    imgs[r][0] = switch_button(row.on, option_on_x);
    imgs[r][1] = switch_button(row.off, option_off_x);
  }
  opt.option_btn_music_on_Image = imgs[0][0];
  opt.option_btn_music_off_Image = imgs[0][1];
  opt.option_btn_sound_on_Image = imgs[1][0];
  opt.option_btn_sound_off_Image = imgs[1][1];
  opt.option_btn_google_on_Image = imgs[2][0];
  opt.option_btn_google_off_Image = imgs[2][1];
}

// The games service and share: a button body each, its icon at the left and its caption beside it.
void build_option_services(eng::scene& s, eng::scene_object* body, option_script& opt) {
  option_script* o = &opt;
  auto icon_button = [&](const char* name, const char* icon, float x, std::function<void()> click,
                         const char* caption_name, std::string_view caption) {
    built_button b =
        button(s, name, body, "ui_button", x, option_service_y, option_service_w, option_service_h, std::move(click));
    const float icon_x = -option_service_w / 2 + button_edge + 12 + option_icon / 2;
    image(s, std::string(name) + "_icon", b.obj, icon, icon_x, button_edge / 2, option_icon, option_icon)
        .set_preserve_aspect(true);
    const float left = icon_x + option_icon / 2 + 8, right = option_service_w / 2 - button_edge - frame_pad;
    label(s, caption_name, b.obj, caption, (left + right) / 2, button_edge / 2, right - left,
          option_service_h - 2 * (button_edge + frame_pad) - button_edge, 36, 0xFFFFFF);
  };
  icon_button(
      "option_btn_ranking", "icon_leaderboard", -option_service_pitch, [o] { o->google_api_ranking_show(); },
      "option_text_ranking", label_text(ui_label::option_text_ranking));
  icon_button(
      "option_btn_archive", "icon_achievements", 0, [o] { o->google_api_archive_show(); }, "option_text_archive",
      label_text(ui_label::option_text_archive));
  icon_button(
      "option_btn_share", "icon_share", option_service_pitch, [o] { o->share_btn_click(); }, "option_text_share",
      label_text(ui_label::option_text_share));
}

// The options panel: the switches, the services, the languages and a notice line.
void build_option_pop(eng::scene& s, eng::scene_object& pops, home_ui_script& home, option_script& opt,
                      text_script* text) {
  home_ui_script* h = &home;
  built_panel p = panel(s, "option_pop", &pops, 0, option_y, option_w, option_h, "", "");
  home.option_pop_obj = p.root;
  opt.option_btn_music_sound_sprite_script =
      &p.body->add_component<sprite_script>(content::sprite_list("option_btn_music_sound_sprite_script"));
  opt.option_btn_google_cloud_sprite_script =
      &p.root->add_component<sprite_script>(content::sprite_list("option_btn_google_cloud_sprite_script"));
  build_option_rows(s, p.body, opt);
  build_option_services(s, p.body, opt);
  built_button ok = button(
      s, "btn_option_ok", p.body, "ui_button_green", 0, option_ok_y, 320, 120, [h] { h->option_pop_close(); },
      "btn_option_ok_text", label_text(ui_label::btn_option_ok_text));
  opt.option_btn_text = ok.caption;
  build_language_buttons(s, p.body, &pops, text);
  // A short notice for the share and the cloud.
  auto& notice = image(s, "option_notice", p.body, "ui_notice_panel", 0, option_notice_y, 800, 120);
  opt.option_notice_obj = &notice.object();
  opt.option_notice_text = &label(s, "option_notice_text", &notice.object(), "", 0, 0, 800 - 2 * (14 + frame_pad),
                                  120 - 2 * (14 + frame_pad), 38);
  notice.object().set_active(false);
}

// The cloud's pop-ups over the options.
void build_cloud_pops(eng::scene& s, eng::scene_object& pops, option_script& opt) {
  option_script* o = &opt;
  // The cloud's save and load questions: the question, a green yes and a red close.
  // The load question also offers a look at the backup before it replaces the game: a taller panel with
  // the view button between the question and the answers.
  auto cloud_question = [&](const std::string& key, std::string_view question, std::string_view yes,
                            std::function<void()> on_yes, bool with_view) {
    const float pop_h = with_view ? cloud_view_question_h : 520;
    const float question_y = with_view ? 140 : 90;
    const float answers_y = -pop_h / 2 + 100;
    built_panel q = panel(s, key + "_pop", &pops, 0, 0, 800, pop_h, "", "", true, "ui_panel_small");
    label(s, key + "_text", q.body, question, 0, question_y, 700, 180, 44);
    if (with_view) {
      button(
          s, "cloud_show_btn", q.body, "ui_button", 0, cloud_view_btn_y, cloud_view_btn_w, 110,
          [o] { o->cloud_show_click(); }, "cloud_show_text", label_text(ui_label::cloud_show_text));
    }
    button(s, key + "_yes", q.body, "ui_button_green", -170, answers_y, 280, 110, std::move(on_yes), key + "_text_yes",
           yes);
    button(
        s, key + "_no", q.body, "ui_button_red", 170, answers_y, 280, 110, [o] { o->cloud_pop_close(); },
        key + "_text_no", "Close");
    return q.root;
  };
  opt.cloud_save_pop_obj = cloud_question(
      "cloud_save", label_text(ui_label::cloud_save_text), label_text(ui_label::cloud_save_text_yes),
      [o] { o->cloud_save_click(); }, false);
  opt.cloud_load_pop_obj = cloud_question(
      "cloud_load", label_text(ui_label::cloud_load_text), label_text(ui_label::cloud_load_text_yes),
      [o] { o->cloud_load_click(); }, true);
  build_cloud_view(s, &pops, opt);

  built_panel cf = panel(s, "cloud_save_final_pop", &pops, 0, 0, 800, 520, "", "", true, "ui_panel_small");
  opt.cloud_save_final_text = &label(s, "cloud_save_final_text", cf.body, "", 0, 90, 700, 200, 44);
  opt.cloud_save_final_btn_text = button(
                                      s, "cloud_save_final_btn", cf.body, "ui_button_green", 0, -160, 300, 110,
                                      [o] { o->cloud_save_chk_click(); }, "cloud_save_final_btn_text", "OK")
                                      .caption;
  opt.cloud_save_final_pop_obj = cf.root;
}

// The hub's references.
void wire_hub(home_ui_script& home, const village_wiring& w, const village_parts& out, const world_parts& world,
              const party_parts& cast, eng::scene_object& bar) {
  player_act& player = *out.player;
  battle_ui_script& hud = *out.battle_ui;
  npc_script& npc = *out.npc;
  effect_script& fx = *out.effects;
  event_script& events = *out.events;
  eng::skeleton_animation& hero = *cast.hero;
  const std::array<eng::skeleton_animation*, 5>& party_figs = cast.friends;
  home.game_manager_ref = w.game;
  home.player_act_ref = &player;
  home.battle_ui_script_ref = &hud;
  home.sword_script_ref = w.sword;
  home.blacksmith_script_ref = w.blacksmith;
  home.armor_script_ref = w.armor;
  home.treasure_script_ref = w.treasure;
  home.summon_script_ref = w.summon;
  home.dark_shop_script_ref = w.dark_shop;
  home.archive_script_ref = w.archive;
  home.text_script_ref = w.text;
  home.bg_white_on_void = [&fx] { fx.bg_white_on_void(); };
  home.npc_people_hide = [&npc] { npc.npc_people_hide(); };
  home.all_black_bg_hide_revival_void = [&events] { events.all_black_bg_hide_revival_void(); };
  if (w.text != nullptr) {
    w.text->pop_right_down = [&events] { events.pop_right_down(); };
    w.text->pop_right_up = [&events] { events.pop_right_up(); };
  }
  home.event_pop_obj = events.event_pop_obj;
  home.bg_black_bg_state_pop = world.state_backdrop;
  home.showcase_obj = world.showcase;
  home.camera_obj = w.camera;
  home.player_obj = &hero.object();
  home.player_skelton_ani = &hero;
  for (std::size_t i = 0; i < 5; ++i) {
    home.friend_skelton_ani[i] = party_figs[i];
    home.friend_obj[i] = &party_figs[i]->object();
  }
  player.player_skelton_ani = &hero;
  player.friend_skelton_ani = party_figs;
  home.home_bg_obj = world.home_bg;
  home.home_cloud_set = world.clouds;
  home.home_bottom_ui_set = &bar;
  home.reasure_chest_obj = world.chest;
  home.dark_shop_cat = world.merchant;
  // The merchant's panel shows and hides his figure and the notice of his absence too.
  if (w.dark_shop != nullptr) {
    w.dark_shop->dark_shop_cat = world.merchant;
    w.dark_shop->dark_no_pop_obj = home.dark_no_pop_obj;
  }
}

// What the back key finds open, from the top of the screen down (the later a panel is made, the
// higher it is drawn); a panel without a closer is a named pop-up, closed by its name.
void add_back_layers(eng::scene& s, home_ui_script& home, option_script& opt) {
  home_ui_script* h = &home;
  option_script* o = &opt;
  auto layer = [&](std::string_view name, std::function<void()> closer = {}) {
    if (eng::scene_object* panel = s.find(name)) home.back_layers.push_back({panel, std::move(closer)});
  };
  layer("cloud_save_final_pop", [o] { o->cloud_save_chk_click(); });
  layer("cloud_show_pop", [o] { o->cloud_show_close(); });
  layer("cloud_load_pop", [o] { o->cloud_pop_close(); });
  layer("cloud_save_pop", [o] { o->cloud_pop_close(); });
  layer("option_pop");
  layer("home_back_pop");
  layer("end_pop");
  layer("auto_stat_pop", [h] { h->auto_stat_pop_close(); });
  layer("stat_info_pop", [h] { h->stat_info_pop_close(); });
  // The status screen and its stat-point pop-up open together and close together; the pop-up left open
  // on its own goes by its own close button.
  layer("state_pop");
  layer("state_stat_pop", [h] { h->pop_stat_point_close(); });
  layer("revival_pop");
  layer("dark_no_pop", [h] { h->dark_no_pop_close(); });
  for (const char* named : {"dark_pop", "summon_pop", "archive_pop", "shop_pop"}) layer(named);
  layer("dungeon_info_pop", [h] { h->dungeon_info_pop_close(); });
  for (const char* named : {"dungeon_pop", "artifact_pop", "cloth_pop", "blacksmith_pop", "weapon_pop"}) layer(named);
}

}  // namespace

// ---------------------------------------------------------------- the village

village_parts build_village(game_state& gs, eng::scene& s, const village_wiring& w) {
  village_parts out;
  const world_parts world = build_world(s);
  world.far_hills->get_component<parallax_layer>()->camera = w.camera;

  const party_parts cast = build_party(gs, s);
  eng::skeleton_animation& hero = *cast.hero;
  player_act& player = *cast.player;
  out.player = &player;
  const std::array<eng::skeleton_animation*, 5>& party_figs = cast.friends;

  // Neighbour components the hub calls that no other part of the scene holds yet.
  auto& hud = s.create_object("battle_ui_manager").add_component<battle_ui_script>(gs);
  out.battle_ui = &hud;
  auto& npc = s.create_object("npc_manager").add_component<npc_script>(gs);
  out.npc = &npc;
  // ---- the actors: the residents, the guards and the story's figures (game/scenes/actor_layout.cpp)
  build_actors(s, npc, {&hero.object(), world.merchant, w.blacksmith, party_figs});
  // ---- end of the actors
  auto& fx = s.create_object("effect_manager").add_component<effect_script>(gs);
  fx.camera_obj = w.camera;
  fx.bg_white_obj = world.white;
  fx.bg_white_renderer = world.white_sprite;
  out.effects = &fx;
  auto& events = s.create_object("event_manager").add_component<event_script>(gs);
  out.events = &events;

  // The village canvas lies under the game's main canvas (top bar, battle HUD, black cover).
  auto& canvas = s.create_object("village_canvas");
  canvas.add_component<eng::ui_canvas>().set_sort_order(-1);

  auto& home = s.create_object("home_ui_manager").add_component<home_ui_script>(gs);
  out.home = &home;
  eng::scene_object& bar = build_bottom_bar(s, canvas, home);
  build_corner_buttons(s, canvas, home);

  auto& pops = ui_obj(s, "home_pop_set", &canvas, 0, 0, 1080, 1920);
  build_building_panels(gs, s, pops, home, w, hero, player, out);
  build_dark_no_pop(s, pops, home);
  build_revival_pop(s, pops, home);
  build_state_pop(s, pops, home);
  build_state_name_set(s, pops, home);
  build_state_stat_pop(s, pops, home);
  build_stat_info_pop(s, pops, home);
  build_auto_stat_pop(s, pops, home);
  build_end_pop(s, pops, home, w.game);
  build_home_back_pop(s, pops, player);

  // ---- the options panel and its cloud pop-ups
  auto& opt_holder = s.create_object("option_manager");
  auto& opt = opt_holder.add_component<option_script>(gs);
  out.options = &opt;
  auto& cloud = opt_holder.add_component<cloudsave_script>(gs);
  out.cloud = &cloud;
  cloud.bg_all_black = w.cover;
  cloud.bg_all_black_Image = w.cover_image;
  cloud.game_manager_ref = w.game;
  opt.cloudsave_cloudsave_script = &cloud;
  opt.sound_manager_source = eng::context().effects;
  build_option_pop(s, pops, home, opt, w.text);
  build_cloud_pops(s, pops, opt);
  // The music is the hero's (its themes follow the village, the battle and the story); the switch only
  // turns their holder on and off.
  auto& music = s.create_object("music_set");
  opt.music_obj = &music;

  wire_hub(home, w, out, world, cast, bar);
  add_back_layers(s, home, opt);
  return out;
}

std::string_view village_pop_name(std::string_view name) {
  if (name == weapon_upgrade_panel) return pop::weapon;
  if (name == forge_select_panel || name == forge_forging_panel || name == forge_done_panel) return pop::blacksmith;
  if (name == artifact_roll_panel || name == artifact_upgrade_panel) return pop::artifact;
  if (name == shop_buy_panel || name == shop_exchange_panel) return pop::shop;
  if (name == dark_visit_panel || name == dark_buy_panel || name == dark_get_panel) return pop::dark;
  if (name == summon_equip_panel) return pop::summon;
  if (name == archive_claim_panel) return pop::archive;
  if (name == cloud_load_panel || name == cloud_show_panel) return pop::option;
  return name;
}

std::string village_open_refusal(game_state& gs, eng::scene& s, std::string_view name) {
  const std::string gems = std::to_string(gs.game.gem_total);
  auto short_of = [&](std::int64_t price, std::string_view what) {
    return "no gems for " + std::string(what) + ": it costs " + std::to_string(price) + " gems and the save has " +
           gems + " (give --store a save with more gems)";
  };
  if (name == artifact_upgrade_panel || name == artifact_roll_panel) {
    int owned = 0;
    std::int64_t cheapest = -1;
    for (char c : gs.treasure.treasure_save_string) {
      const int n = treasure_script::artifact_of_code(c);
      if (n == 0 || gs.game.artifact_level[n] < 1) continue;
      ++owned;
      if (gs.game.artifact_level[n] >= kArtifactMaxLevel) continue;
      const std::int64_t price = std::int64_t(treasure_script::upgrade_step(n)) * gs.game.artifact_level[n];
      if (cheapest < 0 || price < cheapest) cheapest = price;
    }
    if (name == artifact_upgrade_panel) {
      if (owned == 0) return "no artifact owned, so none to upgrade (give --store a save that owns one)";
      if (cheapest < 0) return "every artifact owned is at its top level, so none to upgrade";
      if (gs.game.gem_total < cheapest) return short_of(cheapest, "the upgrade");
      return {};
    }
    if (gs.game.gem_total < gs.treasure.treasure_gem_cost) {
      return short_of(gs.treasure.treasure_gem_cost, "the roll");
    }
    return "no artifact is left for the roll to give";
  }
  if (name == shop_buy_panel) {
    const shop_script* shop = s.find_component<shop_script>();
    for (int n = 1; n <= kShopItemCount; ++n) {
      if (gs.game.artifact_shop[n] == 1) continue;
      if (shop != nullptr && gs.game.gem_total < shop->price(n)) return short_of(shop->price(n), "the purchase");
      return {};
    }
    return "every shop artifact is owned, so none to buy";
  }
  if (name == dark_buy_panel || name == dark_get_panel) {
    const dark_shop_script* d = s.find_component<dark_shop_script>();
    if (d == nullptr) return {};
    for (int k = 1; k <= kRelicCount; ++k) {
      if (!d->offered(k)) continue;
      if (gs.game.gem_total < d->cost_of(k)) return short_of(d->cost_of(k), "the purchase");
      return {};
    }
    return "the dark merchant offers nothing this save does not own";
  }
  return {};
}

bool village_open_pop(game_state& gs, eng::scene& s, std::string_view name) {
  home_ui_script* h = s.find_component<home_ui_script>();
  if (h == nullptr) return false;
  if (name == weapon_upgrade_panel) {
    sword_script* sword = s.find_component<sword_script>();
    if (sword == nullptr || !village_open_pop(gs, s, pop::weapon) || gs.home_ui.pop_open_name != pop::weapon) {
      return false;
    }
    gs.sword.select_sword_name = content::weapon_sprite(sword_script::equipped_weapon(gs));
    sword->sword_upgrade_pop_open();
    return true;
  }
  if (name == forge_select_panel || name == forge_forging_panel || name == forge_done_panel) {
    if (!village_open_pop(gs, s, pop::blacksmith) || gs.home_ui.pop_open_name != pop::blacksmith) return false;
    // The first recipe's box, as its tap chooses it (a forge without recipes stays as it opened).
    eng::scene_object* box = s.find("weapon_box_make_0");
    eng::scene_object* icon = s.find("weapon_box_make_0_icon");
    auto* tap = icon != nullptr ? icon->get_component<sword_name_chk>() : nullptr;
    if (box != nullptr && box->active_self() && tap != nullptr) tap->sword_click();
    // Then its pay button, as a press pays (a shortage shows its notice instead).
    blacksmith_script* smith = s.find_component<blacksmith_script>();
    if (smith != nullptr && name == forge_forging_panel) smith->blacksmith_make_iron_click();
    if (smith != nullptr && name == forge_done_panel) smith->blacksmith_make_gem_click();
    return true;
  }
  if (name == cloud_load_panel || name == cloud_show_panel) {
    option_script* o = s.find_component<option_script>();
    if (o == nullptr) return false;
    h->option_click();
    o->cloud_load_pop_click();
    if (name == cloud_show_panel) o->cloud_show_click();
    return true;
  }
  // A panel's own pop-ups: the panel first, then the pop-up as its button opens it.
  const std::string_view owner = village_pop_name(name);
  if (owner != name && name != weapon_upgrade_panel && name != forge_select_panel && name != forge_forging_panel &&
      name != forge_done_panel) {
    if (name == dark_visit_panel || name == dark_buy_panel || name == dark_get_panel) {
      if (!open_dark_visit(gs, s)) return false;
      if (name == dark_visit_panel) return true;
    } else if (!village_open_pop(gs, s, owner) || gs.home_ui.pop_open_name != owner) {
      return false;
    }
    return open_artifact_pop(gs, s, name) || open_shop_pop(gs, s, name) || open_dark_pop(gs, s, name) ||
           open_summon_pop(gs, s, name) || open_archive_pop(gs, s, name);
  }
  if (name == pop::state) {
    if (gs.game.intro_chk != kIntroDone) {
      // The status screen as its button shows it after the prologue.
      const int intro = gs.game.intro_chk;
      gs.game.intro_chk = kIntroDone;
      h->state_pop_click();
      gs.game.intro_chk = intro;
    } else {
      h->state_pop_click();
    }
    return true;
  }
  if (name == pop::option) {
    h->option_click();
    return true;
  }
  if (name == pop::revival) {
    h->btn_revival_click();
    return true;
  }
  if (name == pop::end_pop) {
    h->end_pop_open();
    return true;
  }
  for (const building_def& d : buildings) {
    if (d.pop_name != name) continue;
    // Put the camera at the building so the click opens it at once, and the hero where he stands there.
    gs.home_ui.ui_select_pos_x = d.x;
    if (h->camera_obj != nullptr) {
      eng::vec3 c = h->camera_obj->local_position();
      c.x = float(d.x);
      h->camera_obj->set_local_position(c);
    }
    if (h->player_obj != nullptr) {
      eng::vec3 p = h->player_obj->local_position();
      p.x = float(d.x) - 100.0f;
      h->player_obj->set_local_position(p);
    }
    h->building_click(d.id);
    return true;
  }
  return false;
}

}  // namespace qm
