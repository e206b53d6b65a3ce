// The game scene "play": the village backdrop, the battle HUD's frame and the components that hold and
// persist the game's state. The village and the battles fill it in; this file is the one place that wires
// the components' references, and it fixes their start order: every component loads its own stored keys
// before the game state's load runs its refreshes.
#include "game/scenes/play_scene.hpp"

#include "engine/core/context.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/services.hpp"
#include "game/content/sound_script.hpp"
#include "game/core/cloud_save.hpp"
#include "game/core/debug_panel.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/core/options.hpp"
#include "game/core/reward_ad_script.hpp"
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
#include "game/scenes/battle_modes_layout.hpp"
#include "game/scenes/countdown_ui.hpp"
#include "game/scenes/effects_layout.hpp"
#include "game/scenes/hud_dimmer.hpp"
#include "game/scenes/language_buttons.hpp"
#include "game/scenes/rewards_layout.hpp"
#include "game/scenes/shop_panel.hpp"
#include "game/scenes/story_layout.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/scenes/village_layout.hpp"
#include "game/state/game_state.hpp"
#include "game/story/event_script.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {

// The top bar: its four slots (x centres, width), the round icon socket in each, left of the slot's centre.
namespace top_bar {
// The bar at its picture's size, its top edge on the canvas's; the slots' middle lies 66 units below that edge.
constexpr float h = 150.0f;
constexpr float y = 960.0f - h / 2;
constexpr float slot_y = h / 2 - 66.0f;
constexpr float pull_y = 900.0f;  // the height the pickups home on, level with the icons (894)
constexpr float slot_x[4] = {-390.0f, -130.0f, 130.0f, 390.0f};
constexpr float slot_w = 232.0f;
constexpr float socket_offset = 76.0f;
constexpr float socket_radius = 36.0f;
constexpr float icon = 62.0f;  // inside the socket's rim
constexpr float gap = 8.0f;
constexpr float text_h = 52.0f;
constexpr int text_size = 44;
constexpr int text_min = 28;
}  // namespace top_bar

// The store's notice, low over the ground; the soft ink of the damaged save's file name.
constexpr float store_notice_y = -230.0f;
constexpr std::uint32_t store_damaged_soft_ink = 0x6B4A2A;

eng::ui_text& make_label(eng::scene& s, eng::scene_object& parent, std::string name, float x, float y, float w, float h,
                         int size, eng::text_anchor anchor = eng::text_anchor::middle_center) {
  auto& o = s.create_object(std::move(name), &parent);
  o.set_local_position(x, y, 0);
  o.add_component<eng::ui_rect>(w, h);
  auto& t = o.add_component<eng::ui_text>();
  t.set_font_size(size);
  t.set_alignment(anchor);
  t.set_color(eng::color::rgb(0xCCCCCC));  // a total turns white while its pickups arrive
  t.set_effect(eng::text_effect::outline, eng::color::rgb(ui_build::outline_ink), {2.0f, -2.0f});
  return t;
}

// What the scene's builders hand on to one another, as they make it.
struct play_parts {
  eng::scene_object* camera = nullptr;
  eng::scene_object* canvas = nullptr;
  eng::scene_object* top = nullptr;
  eng::ui_text* stage_text = nullptr;
  eng::scene_object* reward_layer = nullptr;
  eng::scene_object* notice = nullptr;
  store_notice_script* notice_manager = nullptr;
  eng::scene_object* black = nullptr;
  eng::ui_image* black_image = nullptr;
  rewards_wiring rw;
  sound_script* sound = nullptr;
  text_script* text = nullptr;
  armor_script* armor = nullptr;
  summon_script* summon = nullptr;
  treasure_script* treasure = nullptr;
  shop_script* shop = nullptr;
  archive_script* archive = nullptr;
  dark_shop_script* dark_shop = nullptr;
  gold_get_script* gold_get = nullptr;
  sword_script* sword = nullptr;
  blacksmith_script* blacksmith = nullptr;
  game_manager* gm = nullptr;
  village_parts village;
  reward_ad_script* ads = nullptr;
  battle_parts battle;
};

// The battle HUD's frame: the top bar with the four totals and the stage label. The bar's picture has four
// slots, each with a round socket for its currency's icon at its left; a total fills the rest of its slot.
void build_top_bar(eng::scene& s, play_parts& p) {
  eng::scene_object& canvas = *p.canvas;
  rewards_wiring& rw = p.rw;
  auto& top = s.create_object("top_ui", &canvas);
  top.set_local_position(0, top_bar::y, 0);
  top.add_component<eng::ui_rect>(1080.0f, top_bar::h);
  top.add_component<eng::ui_image>("top_bar").set_raycast_target(false);
  rw.top.icon_y = top_bar::pull_y;
  static constexpr const char* currencies[4][2] = {
      {"gold", "icon_gold"}, {"iron", "icon_iron"}, {"key", "icon_key"}, {"gem", "icon_gem"}};
  for (int c = 0; c < 4; ++c) {
    const float slot = top_bar::slot_x[c];
    const float icon_x = slot - top_bar::socket_offset;
    auto& icon = s.create_object(std::string(currencies[c][0]) + "_icon", &top);
    icon.set_local_position(icon_x, top_bar::slot_y, 0);
    icon.add_component<eng::ui_rect>(top_bar::icon, top_bar::icon);
    auto& icon_image = icon.add_component<eng::ui_image>(currencies[c][1]);
    icon_image.set_raycast_target(false);
    icon_image.set_preserve_aspect(true);
    // The amount fills the slot from the socket's edge to the slot's end, a frame's padding inside it.
    const float left = icon_x + top_bar::socket_radius + top_bar::gap;
    const float right = slot + top_bar::slot_w * 0.5f - ui_build::frame_pad;
    // A little above the slot's middle: descenders reach lower than capitals.
    auto& total = make_label(s, top, std::string(currencies[c][0]) + "_total_text", (left + right) * 0.5f,
                             top_bar::slot_y + 3, right - left, top_bar::text_h, top_bar::text_size);
    total.set_best_fit(true);
    total.set_best_fit_min_size(top_bar::text_min);
    total.set_best_fit_max_size(top_bar::text_size);
    rw.top.icon_x[c] = icon_x;
    rw.top.totals[c] = &total;
  }
  // White with a dark outline over the sky and the clouds.
  auto& stage_text = make_label(s, canvas, "stage_num_text", 0, 758, 520, 70, 48);
  ui_build::outline_for_world(stage_text);
  p.top = &top;
  p.stage_text = &stage_text;
}

// A line that says, when the save cannot be written, that progress is not saved and why; a tap puts it
// away. It lies low over the ground, where neither the village's buttons nor the battle's bars are.
void build_store_notice(game_state& gs, eng::scene& s, play_parts& p) {
  eng::scene_object& canvas = *p.canvas;
  auto& notice = s.create_object("store_notice", &canvas);
  notice.set_local_position(0, store_notice_y, 0);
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
  auto& notice_manager = s.create_object("store_notice_manager").add_component<store_notice_script>(gs);
  notice_manager.notice_obj = &notice;
  notice_manager.notice_text = &notice_text;
  notice_button.set_on_click([&notice_manager] { notice_manager.dismiss(); });
  p.notice = &notice;
  p.notice_manager = &notice_manager;
}

// The black cover the start fades out; drawn over everything else.
void build_cover(eng::scene& s, play_parts& p) {
  eng::scene_object& canvas = *p.canvas;
  auto& black = s.create_object("bg_all_black", &canvas);
  black.add_component<eng::ui_rect>(1080.0f, 1920.0f);
  auto& black_image = black.add_component<eng::ui_image>("bg_all_black");
  black_image.set_raycast_target(false);
  black.set_active(false);
  p.black = &black;
  p.black_image = &black_image;
}

// A damaged save's pop-up, over the cover: the game starts new, and the player is told why.
void build_damaged_pop(eng::scene& s, eng::scene_object& canvas, store_notice_script& notice_manager) {
  using namespace ui_build;
  constexpr float w = 900, h = 820;
  built_panel p =
      panel(s, "store_damaged_pop", &canvas, 0, 0, w, h, "store_damaged_title", "", true, "ui_panel_small");
  notice_manager.damaged_pop = p.root;
  notice_manager.damaged_title = p.title;
  constexpr float inner = w - 2 * (panel_frame + frame_pad);
  notice_manager.damaged_line = &label(s, "store_damaged_line", p.body, "", 0, 190, inner, 100, 40);
  // Up to three lines of a long path.
  auto& file = label(s, "store_damaged_file", p.body, "", 0, 70, inner, 120, 32, store_damaged_soft_ink);
  file.set_best_fit_min_size(least_text);
  notice_manager.damaged_file = &file;
  notice_manager.damaged_offer = &label(s, "store_damaged_offer", p.body, "", 0, -65, inner, 130, 40);
  const float answers_y = -h / 2 + panel_frame + frame_pad + 70;
  built_button load = button(
      s, "store_damaged_load", p.body, "ui_button_green", -210, answers_y, 380, 130,
      [&notice_manager] { notice_manager.damaged_load_click(); }, "store_damaged_load_text");
  built_button close = button(
      s, "store_damaged_close", p.body, "ui_button_red", 210, answers_y, 380, 130,
      [&notice_manager] { notice_manager.damaged_close_click(); }, "store_damaged_close_text");
  notice_manager.damaged_load_btn = load.obj;
  notice_manager.damaged_load_text = load.caption;
  notice_manager.damaged_close_btn = close.obj;
  notice_manager.damaged_close_text = close.caption;
}

// The components that hold the game's state, each on an object of its own, and their references.
void build_components(game_state& gs, eng::scene& s, play_parts& p) {
  eng::ui_text& stage_text = *p.stage_text;
  eng::scene_object& black = *p.black;
  eng::ui_image& black_image = *p.black_image;
  auto& sound = s.create_object("sound_manager").add_component<sound_script>(gs, eng::context().effects);
  auto& text = s.create_object("text_manager").add_component<text_script>(gs);
  text.stage_num_text_Text = &stage_text;
  auto& armor = s.create_object("armor_manager").add_component<armor_script>(gs);
  auto& summon = s.create_object("summon_manager").add_component<summon_script>(gs);
  auto& treasure = s.create_object("treasure_manager").add_component<treasure_script>(gs);
  auto& shop = s.create_object("shop_manager").add_component<shop_script>(gs);
  auto& archive = s.create_object("archive_manager").add_component<archive_script>(gs);
  auto& dark_shop = s.create_object("dark_shop_manager").add_component<dark_shop_script>(gs);
  auto& gold_get = s.create_object("gold_get_manager").add_component<gold_get_script>(gs);
  auto& sword = s.create_object("sword_manager").add_component<sword_script>(gs);
  sword.summon_now_set = [&summon] { summon.summon_now_set(); };
  sword.text_manager = &text;
  auto& blacksmith = s.create_object("blacksmith_manager").add_component<blacksmith_script>(gs);
  sword.blacksmith_manager = &blacksmith;

  auto& gm = s.create_object("game_manager").add_component<game_manager>(gs);
  gm.bg_all_black_obj = &black;
  gm.bg_all_black_Image = &black_image;
  gm.sword_manager = &sword;
  gm.shop_manager = &shop;
  gm.text_manager = &text;
  gm.gold_get_manager = &gold_get;
  gm.blacksmith_pop_blacksmith_script = &blacksmith;
  p.sound = &sound;
  p.text = &text;
  p.armor = &armor;
  p.summon = &summon;
  p.treasure = &treasure;
  p.shop = &shop;
  p.archive = &archive;
  p.dark_shop = &dark_shop;
  p.gold_get = &gold_get;
  p.sword = &sword;
  p.blacksmith = &blacksmith;
  p.gm = &gm;
}

// The village: its world, its own canvas under this one, the hub and its pop-ups.
void build_village_part(game_state& gs, eng::scene& s, play_parts& p) {
  eng::scene_object& black = *p.black;
  eng::ui_image& black_image = *p.black_image;
  text_script& text = *p.text;
  village_wiring vw;
  vw.camera = p.camera;
  vw.cover = &black;
  vw.cover_image = &black_image;
  vw.game = p.gm;
  vw.sword = p.sword;
  vw.blacksmith = p.blacksmith;
  vw.armor = p.armor;
  vw.treasure = p.treasure;
  vw.summon = p.summon;
  vw.dark_shop = p.dark_shop;
  vw.shop = p.shop;
  vw.archive = p.archive;
  vw.text = &text;
  p.village = build_village(gs, s, vw);
  // What a language switch rewrites besides the labels.
  if (treasure_script* t = p.treasure) text.treasure_text_set = [t] { t->treasure_text_set(); };
  if (dark_shop_script* d = p.dark_shop) {
    // The relic texts go by the language's three-letter code; a language without one leaves them.
    text.dark_item_name_set = [&gs, d](const std::string& label) {
      const std::string_view three = dark_shop_script::relic_language(gs.text.language_string);
      if (!three.empty()) d->dark_item_name_set(three, label);
    };
  }
  if (eng::scene_object* buy = s.find("shop_buy_btn_ok_text")) text.shop_buy_btn_ok_text = buy->get_component<eng::ui_text>();
}

// What the game state calls back in the hub, the battle's screen and the hero.
void wire_game_hooks(game_state& gs, game_manager& gm, const village_parts& village) {
  home_ui_script& home = *village.home;
  player_act& player = *village.player;
  battle_ui_script& hud = *village.battle_ui;
  gm.hooks.home_set = [&home] { home.home_set(); };
  gm.hooks.hp_player_refill = [&gs, &hud] {
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    hud.hp_player_set();
  };
  gm.hooks.player_exp_set = [&hud] { hud.player_exp_set(); };
  gm.hooks.friend_show_chk = [&player] { player.friend_show_chk(); };
  gm.hooks.battle_out_pop_open = [&player] { player.battle_out_pop_open(); };
  gm.hooks.erase_reset = [&gs] {
    gs.home_ui.home_ui_close = false;
    gs.player.battle_ready = 5;
  };
}

// The steps the weapons, the rewards and the battle take in the game's manager, the hub and the ads.
hub_link hub_link_of(game_manager& gm, home_ui_script& home, player_act& player, reward_ad_script* ads) {
  hub_link l;
  l.get_total_set = [&gm] { gm.get_total_set(); };
  l.player_state_set = [&gm] { gm.player_state_set(); };
  l.dark_item_set = [&gm] { gm.dark_item_set(); };
  l.sword_limit_set = [&gm] { gm.sword_limit_set(); };
  l.blacksmith_make_time_go = [&gm] { gm.blacksmith_make_time_go(); };
  l.stage_clear_save = [&gm] { gm.stage_clear_save(); };
  l.first_command_roll = [&gm] { gm.first_command_roll(); };
  l.miss_func = [&gm] { gm.miss_func(); };
  l.command_attack_command_set = [&gm] { gm.command_attack_command_set(); };
  l.friend_show_chk = [&player] { player.friend_show_chk(); };
  l.home_set = [&home] { home.home_set(); };
  l.auto_stat_up = [&home] { home.auto_stat_up(); };
  l.auto_new_stat_chk = [&home] { home.auto_new_stat_chk(); };
  l.auto_new_sword_show = [&home] { home.auto_new_sword_show(); };
  l.auto_new_sword_hide = [&home] { home.auto_new_sword_hide(); };
  l.pop_close = [&home] { home.pop_close(); };
  l.state_pop_click = [&home] { home.state_pop_click(); };
  l.pop_stat_point_close = [&home] { home.pop_stat_point_close(); };
  if (ads != nullptr) l.show_rewarded_video = [ads] { ads->ShowRewardedVideo(); };
  return l;
}

// Connects the subsystems below the hub to it, once the manager, the hub and the ads all exist.
void connect_hub(play_parts& p) {
  const hub_link link = hub_link_of(*p.gm, *p.village.home, *p.village.player, p.ads);
  for (hub_link* h : {&p.sword->hub, &p.blacksmith->hub, &p.armor->hub, &p.treasure->hub, &p.dark_shop->hub,
                      &p.shop->hub, &p.archive->hub, &p.gold_get->hub, &p.village.player->hub,
                      &p.village.battle_ui->hub, &p.battle.monster->hub}) {
    *h = link;
  }
}

// The boost, bonus and forge labels and buttons; ads, banner, services and analytics.
void build_reward_ui(game_state& gs, eng::scene& s, play_parts& p) {
  const village_parts& village = p.village;
  home_ui_script& home = *village.home;
  game_manager& gm = *p.gm;
  store_notice_script& notice_manager = *p.notice_manager;
  eng::scene_object& reward_layer = *p.reward_layer;
  countdown_ui_parents reward_parents;
  reward_parents.canvas = &reward_layer;
  reward_parents.top_bar = p.top;
  reward_parents.shop_panel = village.shop_panel;
  reward_parents.forge_panel = village.forge_panel;
  reward_parents.forge_time_text = village.forge_time_text;
  reward_parents.forge_button = village.forge_button;
  p.ads = &build_countdown_ui(gs, s, reward_parents, gm, p.blacksmith);
  place_shop_offers(s);
  // The bonus pop-up lies on the main canvas, over every village panel: the back key takes it first.
  home.back_layers.insert(home.back_layers.begin(), {gm.bonus_pop, [&gm] { gm.bonus_pop_close(); }});
  // The damaged save's pop-up lies over everything: the back key answers it first, with the new game.
  home.back_layers.insert(home.back_layers.begin(),
                          {notice_manager.damaged_pop, [&notice_manager] { notice_manager.damaged_close_click(); }});
  banner_ad_script* banner = s.find_component<banner_ad_script>();
  home.banner_ad_script_ref = banner;
  village.player->banner_ad = banner;
}

// The battle: its world, its screen over the village's, and its components' wiring.
void build_battle_part(game_state& gs, eng::scene& s, play_parts& p) {
  const village_parts& village = p.village;
  player_act& player = *village.player;
  eng::scene_object& cam = *p.camera;
  battle_wiring bw;
  bw.camera = &cam;
  bw.game = p.gm;
  bw.home = village.home;
  bw.player = &player;
  bw.hud = village.battle_ui;
  bw.effects = village.effects;
  bw.events = village.events;
  bw.npc = village.npc;
  bw.text = p.text;
  bw.sword = p.sword;
  bw.gold_get = p.gold_get;
  bw.ads = p.ads;
  p.battle = build_battle(gs, s, bw);
  // What the pop-ups' layers cannot dim: the top bar and the stage label over them, and the village's own
  // buttons where the hero's panels leave their layer clear.
  auto& dimmer = s.create_object("hud_dimmer").add_component<hud_dimmer>();
  if (eng::scene_object* village_canvas = s.find("village_canvas")) dimmer.watch_layers(*village_canvas, "ui_popup_backdrop");
  dimmer.above = {p.top, &p.stage_text->object(), p.notice};
  for (const char* name : {"btn_revival", "btn_option", "home_bottom_ui_set"}) {
    if (eng::scene_object* o = s.find(name)) dimmer.below.push_back(o);
  }
  // Auto play's screen and the adventure run's course, under the battle's.
  build_battle_modes(gs, s, player, &cam);
}

// The loot: its pictures over the battle screen.
void build_loot(eng::scene& s, play_parts& p) {
  rewards_wiring& rw = p.rw;
  rw.camera = p.camera;
  rw.game = p.gm;
  rw.player = p.village.player;
  rw.sword = p.sword;
  rw.armor = p.armor;
  rw.summon = p.summon;
  rw.effects = p.village.effects;
  rw.text = p.text;
  build_rewards(s, *p.gold_get, rw);
}

// The story's dialog overlay and notice panel, and the director's wiring.
void build_story_part(eng::scene& s, play_parts& p) {
  const village_parts& village = p.village;
  story_wiring sw;
  sw.events = village.events;
  sw.game = p.gm;
  sw.home = village.home;
  sw.player = village.player;
  sw.text = p.text;
  sw.effects = village.effects;
  sw.npc = village.npc;
  sw.summon = p.summon;
  sw.sword = p.sword;
  sw.armor = p.armor;
  sw.gold_get = p.gold_get;
  sw.monster = p.battle.monster;
  build_story(s, sw);
}

// The effects' bursts, slashes, flashes, banners and bomb, placed from the hero when they play.
void build_effects_part(eng::scene& s, play_parts& p) {
  const village_parts& village = p.village;
  home_ui_script& home = *village.home;
  player_act& player = *village.player;
  effects_wiring ew;
  ew.effects = village.effects;
  ew.camera = p.camera;
  ew.hero = &player.object();
  ew.hero_figure = home.player_skelton_ani;
  ew.battle_screen = s.find("battle_ui_set");
  ew.friend_4 = home.friend_obj[3];
  ew.friend_5 = home.friend_obj[4];
  ew.fire_boss = village.events != nullptr ? village.events->figure_obj[10] : nullptr;
  ew.npc = village.npc;
  build_effects(s, ew);
}

}  // namespace

void build_play_scene(game_state& gs, eng::scene& s) {
  play_parts p;
  auto& cam = s.create_object("Main Camera");
  cam.set_local_position(0, 0, -10);
  cam.add_component<eng::camera>(900.0f);

  auto& canvas = s.create_object("canvas");
  canvas.add_component<eng::ui_canvas>();
  p.camera = &cam;
  p.canvas = &canvas;
  build_top_bar(s, p);
  // The shop's timed offers, the boost icon and the bonus pop-up go here, under the black cover.
  auto& reward_layer = s.create_object("reward_ui", &canvas);
  p.reward_layer = &reward_layer;
  build_store_notice(gs, s, p);
  build_cover(s, p);
  build_damaged_pop(s, canvas, *p.notice_manager);
  build_components(gs, s, p);
  game_manager& gm = *p.gm;
  text_script& text = *p.text;
  build_village_part(gs, s, p);
  wire_game_hooks(gs, gm, p.village);
  build_reward_ui(gs, s, p);
  build_battle_part(gs, s, p);
  connect_hub(p);
  build_loot(s, p);
  build_story_part(s, p);
  build_effects_part(s, p);
  if (effect_script* fx = p.village.effects) text.boss_effect_show = [fx] { fx->boss_effect_show(); };
  wire_interface_labels(s, text);
  p.notice_manager->cloud = s.find_component<cloudsave_script>();
  // Test buttons, over everything (only with --debug-panel in builds that carry them).
  build_debug_panel(s, canvas, gm);

  // The sound player first (the load may finish a forging and play its sound), then every component
  // that reads its own keys, and the game state last: its refreshes read what they loaded.
  s.set_start_order({p.sound, &text, p.armor, p.summon, p.treasure, p.shop, p.archive, p.dark_shop, p.gold_get,
                     p.sword, p.blacksmith, p.village.options, &gm});
}

}  // namespace qm
