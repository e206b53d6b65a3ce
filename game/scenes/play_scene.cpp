// The game scene "play": the village backdrop, the battle HUD's frame and the components that hold and
// persist the game's state. The village and the battles fill it in; this file is the one place that wires
// the components' references, and it fixes their start order: every component loads its own stored keys
// before the game state's load runs its refreshes.
#include "game/scenes/play_scene.hpp"

#include "engine/core/context.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/debug_panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/core/options.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/core/sound_script.hpp"
#include "game/core/store_notice.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/shop_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/scenes/battle_layout.hpp"
#include "game/scenes/countdown_ui.hpp"
#include "game/scenes/hud_dimmer.hpp"
#include "game/scenes/shop_panel.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/scenes/village_layout.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {

eng::ui_text& make_label(eng::scene& s, eng::scene_object& parent, std::string name, float x, float y, float w, float h,
                         int size, eng::text_anchor anchor = eng::text_anchor::middle_center) {
  auto& o = s.create_object(std::move(name), &parent);
  o.set_local_position(x, y, 0);
  o.add_component<eng::ui_rect>(w, h);
  auto& t = o.add_component<eng::ui_text>();
  t.set_font_size(size);
  t.set_alignment(anchor);
  t.set_color(eng::color::white());
  t.set_effect(eng::text_effect::outline, eng::color::rgb(ui_build::outline_ink), {2.0f, -2.0f});
  return t;
}

// The top bar at its picture's size, its top edge on the canvas's; the slots' middle lies 66 units below
// that edge, and a total takes its slot right of the icon's socket (radius 36, 76 left of the middle).
constexpr float top_bar_h = 150, top_bar_y = 960 - top_bar_h / 2;
constexpr float slot_y = top_bar_h / 2 - 66 + 3;  // a little above: descenders reach lower than capitals
constexpr float total_left = -76 + 36 + 8, total_right = 116 - 16;
constexpr float socket_icon = 62;  // inside the socket's rim
constexpr float total_w = total_right - total_left, total_h = 52, total_dx = (total_left + total_right) / 2;

}  // namespace

void build_play_scene(eng::scene& s) {
  auto& cam = s.create_object("Main Camera");
  cam.set_local_position(0, 0, -10);
  cam.add_component<eng::camera>(900.0f);

  auto& canvas = s.create_object("canvas");
  canvas.add_component<eng::ui_canvas>();

  // The battle HUD's frame: the top bar with the four totals and the stage label. The bar's picture has four
  // slots, each with a round socket for its currency's icon at its left; a total fills the rest of its slot.
  auto& top = s.create_object("top_ui", &canvas);
  top.set_local_position(0, top_bar_y, 0);
  top.add_component<eng::ui_rect>(1080.0f, top_bar_h);
  top.add_component<eng::ui_image>("top_bar").set_raycast_target(false);
  auto total = [&](std::string name, float slot_x) -> eng::ui_text& {
    eng::ui_text& t = make_label(s, top, std::move(name), slot_x + total_dx, slot_y, total_w, total_h, 44,
                                 eng::text_anchor::middle_center);
    t.set_best_fit(true);
    t.set_best_fit_min_size(ui_build::least_text);
    t.set_best_fit_max_size(44);
    return t;
  };
  // Each currency's icon in its slot's socket (radius 36, 76 units left of the slot's middle).
  const char* const currency_icons[] = {"icon_gold", "icon_iron", "icon_key", "icon_gem"};
  for (int i = 0; i < 4; ++i) {
    const float slot_x = -390.0f + 260.0f * float(i);
    auto& icon = s.create_object(std::string(currency_icons[i]) + "_top", &top);
    icon.set_local_position(slot_x - 76, slot_y - 3, 0);
    icon.add_component<eng::ui_rect>(socket_icon, socket_icon);
    auto& img = icon.add_component<eng::ui_image>(currency_icons[i]);
    img.set_raycast_target(false);
    img.set_preserve_aspect(true);
  }
  auto& gold_text = total("gold_total_text", -390);
  auto& iron_text = total("iron_total_text", -130);
  auto& key_text = total("key_total_text", 130);
  auto& gem_text = total("gem_total_text", 390);
  // White with a dark outline over the sky and the clouds.
  auto& stage_text = make_label(s, canvas, "stage_num_text", 0, 758, 520, 70, 48);
  ui_build::outline_for_world(stage_text);

  // The shop's timed offers, the boost icon and the bonus pop-up go here, under the black cover.
  auto& reward_layer = s.create_object("reward_ui", &canvas);

  // A line under the top bar that says, when the save cannot be written, that progress is not saved and
  // why; a tap puts it away.
  auto& notice = s.create_object("store_notice", &canvas);
  notice.set_local_position(0, 600, 0);
  notice.add_component<eng::ui_rect>(1000.0f, 130.0f);
  notice.add_component<eng::ui_image>("ui_name_plate");
  auto& notice_button = notice.add_component<eng::ui_button>();
  // Two lines of light text, 16 units inside the plate's trim.
  auto& notice_text = make_label(s, notice, "store_notice_text", 0, 0, 1000 - 2 * (14 + 16), 130 - 2 * (14 + 16), 28);
  notice_text.set_best_fit(true);
  notice_text.set_best_fit_min_size(ui_build::least_text);
  notice_text.set_best_fit_max_size(28);
  notice_text.set_color(eng::color::rgb(ui_build::gold_ink));
  notice.set_active(false);
  auto& notice_manager = s.create_object("store_notice_manager").add_component<store_notice_script>();
  notice_manager.notice_obj = &notice;
  notice_manager.notice_text = &notice_text;
  notice_button.set_on_click([&notice_manager] { notice_manager.dismiss(); });

  // The black cover the start fades out; drawn over everything else.
  auto& black = s.create_object("bg_all_black", &canvas);
  black.add_component<eng::ui_rect>(1080.0f, 1920.0f);
  auto& black_image = black.add_component<eng::ui_image>("bg_all_black");
  black_image.set_raycast_target(false);
  black.set_active(false);

  // Components.
  auto& sound = s.create_object("sound_manager").add_component<sound_script>(eng::context().effects);
  auto& text = s.create_object("text_manager").add_component<text_script>();
  text.stage_num_text_Text = &stage_text;
  auto& armor = s.create_object("armor_manager").add_component<armor_script>();
  auto& summon = s.create_object("summon_manager").add_component<summon_script>();
  auto& treasure = s.create_object("treasure_manager").add_component<treasure_script>();
  auto& shop = s.create_object("shop_manager").add_component<shop_script>();
  auto& archive = s.create_object("archive_manager").add_component<archive_script>();
  auto& dark_shop = s.create_object("dark_shop_manager").add_component<dark_shop_script>();
  auto& gold_get = s.create_object("gold_get_manager").add_component<gold_get_script>();
  gold_get.gold_total_text = &gold_text;
  gold_get.iron_total_text = &iron_text;
  gold_get.key_total_text = &key_text;
  gold_get.gem_total_text = &gem_text;
  auto& sword = s.create_object("sword_manager").add_component<sword_script>();
  sword.summon_manager = &summon;
  sword.text_manager = &text;
  auto& blacksmith = s.create_object("blacksmith_manager").add_component<blacksmith_script>();
  sword.blacksmith_manager = &blacksmith;

  auto& gm = s.create_object("game_manager").add_component<game_manager>();
  shop.game_manager_ref = &gm;
  gm.bg_all_black_obj = &black;
  gm.bg_all_black_Image = &black_image;
  gm.sword_manager = &sword;
  sword.game_manager_ref = &gm;
  gm.shop_manager = &shop;
  gm.text_manager = &text;
  gm.gold_get_manager = &gold_get;
  gm.blacksmith_pop_blacksmith_script = &blacksmith;

  // The village: its world, its own canvas under this one, the hub and its pop-ups.
  village_wiring vw;
  vw.camera = &cam;
  vw.cover = &black;
  vw.cover_image = &black_image;
  vw.game = &gm;
  vw.sword = &sword;
  vw.blacksmith = &blacksmith;
  vw.armor = &armor;
  vw.treasure = &treasure;
  vw.summon = &summon;
  vw.dark_shop = &dark_shop;
  vw.shop = &shop;
  vw.archive = &archive;
  vw.text = &text;
  const village_parts village = build_village(s, vw);
  home_ui_script& home = *village.home;
  player_act& player = *village.player;
  battle_ui_script& hud = *village.battle_ui;
  gm.hooks.home_set = [&home] { home.home_set(); };
  gm.hooks.hp_player_refill = [&hud] {
    battle_ui_script::hp_player_now = game_manager::player_max_hp;
    hud.hp_player_set();
  };
  gm.hooks.friend_show_chk = [&player] { player.friend_show_chk(); };
  gm.hooks.battle_out_pop_open = [&player] { player.battle_out_pop_open(); };
  gm.hooks.erase_reset = [] {
    home_ui_script::home_ui_close = false;
    player_act::battle_ready = 5;
  };

  // The boost, bonus and forge labels and buttons; ads, banner, services and analytics.
  countdown_ui_parents reward_parents;
  reward_parents.canvas = &reward_layer;
  reward_parents.top_bar = &top;
  reward_parents.shop_panel = village.shop_panel;
  reward_parents.forge_panel = village.forge_panel;
  reward_parents.forge_time_text = village.forge_time_text;
  reward_parents.forge_button = village.forge_button;
  reward_ad_script& ads = build_countdown_ui(s, reward_parents, gm, &blacksmith);
  place_shop_offers(s);
  // The bonus pop-up lies on the main canvas, over every village panel: the back key takes it first.
  home.back_layers.insert(home.back_layers.begin(), {gm.bonus_pop, [&gm] { gm.bonus_pop_close(); }});
  home.banner_ad_script_ref = s.find_component<banner_ad_script>();

  // The battle: its world, its screen over the village's, and its components' wiring.
  battle_wiring bw;
  bw.camera = &cam;
  bw.game = &gm;
  bw.home = &home;
  bw.player = &player;
  bw.hud = &hud;
  bw.effects = village.effects;
  bw.events = village.events;
  bw.npc = village.npc;
  bw.text = &text;
  bw.sword = &sword;
  bw.gold_get = &gold_get;
  bw.ads = &ads;
  build_battle(s, bw);
  // What the pop-ups' layers cannot dim: the top bar and the stage label over them, and the village's own
  // buttons where the hero's panels leave their layer clear.
  auto& dimmer = s.create_object("hud_dimmer").add_component<hud_dimmer>();
  if (eng::scene_object* village_canvas = s.find("village_canvas")) dimmer.watch_layers(*village_canvas, "ui_popup_backdrop");
  dimmer.above = {&top, &stage_text.object(), &notice};
  for (const char* name : {"btn_revival", "btn_option", "home_bottom_ui_set"}) {
    if (eng::scene_object* o = s.find(name)) dimmer.below.push_back(o);
  }
  // Test buttons, over everything (only with --debug-panel in builds that carry them).
  build_debug_panel(s, canvas, gm);

  // The sound player first (the load may finish a forging and play its sound), then every component
  // that reads its own keys, and the game state last: its refreshes read what they loaded.
  s.set_start_order({&sound, &text, &armor, &summon, &treasure, &shop, &archive, &dark_shop, &gold_get, &sword,
                     &blacksmith, village.options, &gm});
}

}  // namespace qm
