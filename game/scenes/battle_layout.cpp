// The battle's objects, screen and wiring.
#include "game/scenes/battle_layout.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/battle/battery_save_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/command_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/content/small_components.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/scenes/backdrop_layout.hpp"
#include "game/scenes/stage_banner.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/state/game_component.hpp"
#include "game/story/event_script.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {

// The battle's steps into the story, each connected to the director (all empty without one).
story_link story_link_of(event_script* ev) {
  story_link l;
  if (ev == nullptr) return l;
  l.intro_1_start = [ev] { ev->intro_1_start(); };
  l.intro_2_start = [ev] { ev->intro_2_start(); };
  l.intro_3_player_die_start = [ev] { ev->intro_3_player_die_start(); };
  l.event_chk = [ev] { ev->event_chk(); };
  l.stage_no_delay = [ev] { ev->stage_no_delay(); };
  l.big_attack_info = [ev] { ev->big_attack_info(); };
  l.scene_ahead = [ev](int stage) { return ev->scene_ahead(stage); };
  l.overlay_shown = [ev] { return ev->event_pop_obj != nullptr && ev->event_pop_obj->active_in_hierarchy(); };
  return l;
}

// ================================================================ the battle screen's layout
// Canvas units of the 1080 x 1920 reference, origin at the centre, y up.
namespace layout {
// Texts: no smaller than this, and this far inside their frames.
constexpr int text_min = 28;
constexpr float pad = 16.0f;

// Row of the battle buttons under the stage label (the options button of the village stays at the right).
constexpr float buttons_y = 690.0f;
constexpr float home_x = -430.0f;
constexpr float weapon_x = -270.0f;
constexpr float button_w = 150.0f;
constexpr float button_h = 100.0f;
// The words under the buttons (text over the world), between a button's lower edge and the panels.
constexpr float caption_dy = -(button_h * 0.5f + 22.0f);
constexpr float caption_w = 176.0f;
constexpr float caption_h = 34.0f;
constexpr int caption_size = 28;

// The two status panels: the hero on the left, the monster on the right.
constexpr float panel_y = 515.0f;
constexpr float panel_w = 520.0f;
constexpr float panel_h = 160.0f;
constexpr float hero_panel_x = -275.0f;
constexpr float monster_panel_x = 275.0f;
// Rows inside a panel, relative to its centre.
constexpr float row_top = 46.0f;
constexpr float row_bar = 0.0f;
constexpr float row_bottom = -48.0f;
constexpr float bar_h = 40.0f;
constexpr float thin_bar_h = 22.0f;
constexpr int label_size = 30;
// The hero panel: level and experience on top, the hit points, the experience bar.
constexpr float hero_bar_w = 340.0f;
constexpr float hero_bar_x = -70.0f;
constexpr float hero_pct_x = 180.0f;
// The monster panel: the portrait at its right end, level, hit points and the attack timer beside it.
constexpr float portrait = 124.0f;
constexpr float portrait_x = 180.0f;
constexpr float monster_bar_w = 300.0f;
constexpr float monster_bar_x = -90.0f;
// The fever gauge across the screen under the panels.
constexpr float fever_y = 410.0f;
constexpr float fever_w = 1000.0f;
constexpr float fever_h = 20.0f;

// The battle camera rests above the fighters' line (player_act::battle_camera_y), at its size 770: the
// fighters' feet stand this far below the screen's middle, and what the layout lays over the fight follows.
constexpr float feet_drop = player_act::battle_camera_y * 960.0f / 770.0f;

// The labels over the ground, under the fight: the status label (combo, miss, start; the check label
// after a wave takes its place), the milestone word, the counter chain's result. The damage numbers fly
// above them and never come down this far.
constexpr float combo_y = -110.0f - feet_drop;
constexpr int combo_size = 60;
constexpr float milestone_y = -194.0f - feet_drop;
constexpr int milestone_size = 56;
constexpr float result_y = -278.0f - feet_drop;
constexpr int result_size = 72;
constexpr float word_w = 900.0f;
constexpr float word_h = 84.0f;
// The start label flashes on the status label's line, below the stage banner that slides in with it.
constexpr float start_label_y = combo_y;
constexpr int start_label_size = 72;
// The fever gauge's word while a fever runs (the fever banner is the effects').
constexpr int fever_label_size = 30;

// The floating damage numbers fly on a canvas of their own, whose units are this many units of their
// flight: a number thrown up at 1200 to 1500 a second falls back under its gravity and rises 360 to 530
// units in its 0.55 s, which shows as 230 to 340 on the screen. Their parent sits at the fighters' feet,
// so they stay above the labels on the ground and under the status panels.
constexpr float numbers_scale = 1.55f;
constexpr float numbers_y = -150.0f - feet_drop / numbers_scale;
constexpr float number_w = 420.0f;
constexpr float number_h = 90.0f;
constexpr int number_size = 72;  // a normal strike's number is drawn at 0.8 of it
constexpr int single_size = 64;
// The hit effects over the monster, the command effects over the hit zone.
constexpr float hit_fx = 210.0f;
constexpr float command_fx = 130.0f;

// The boss counter panel: in view it lies over the covered strips; it comes down from 360 above.
constexpr float counter_y = -350.0f;
constexpr float counter_w = 900.0f;
constexpr float counter_h = 280.0f;
constexpr float counter_arrow = 120.0f;
constexpr float counter_pitch = 135.0f;
constexpr float counter_arrow_y = 30.0f;
constexpr float counter_flash = 170.0f;
constexpr float counter_bar_y = -92.0f;
constexpr float counter_bar_w = 760.0f;
constexpr float counter_bar_h = 26.0f;

// The arrow strips meet at the hit zone in the screen's centre: each strip starts at one edge (its
// slots at the strip's own 100 .. 470) and every correct tap moves it one pitch toward the centre.
constexpr float strip_y = -470.0f;
constexpr float strip_edge = 544.0f;  // |x| of each strip's start; a slot reaches the centre after one tap
constexpr float slot = 64.0f;
constexpr float zone = 42.0f;         // the hit-zone arrow; at its resting scale 2 it frames the arrow in it
constexpr float zone_scale = 2.0f;
constexpr float slot_radius = 5.0f;   // the slots' contact circles
// The hit zone takes a slot from just after it leaves its rest beside the centre until it has passed the
// centre; the recycling point takes it on the following tap.
constexpr float hit_zone_left = -66.0f;
constexpr float hit_zone_right = 30.0f;
constexpr float recycle_left = 40.0f;
constexpr float recycle_right = 110.0f;
constexpr float trigger_h = 200.0f;
constexpr float cover_h = 110.0f;

// The tap buttons.
constexpr float tap_y = -760.0f;
constexpr float tap_x = 275.0f;
constexpr float tap_w = 500.0f;
constexpr float tap_h = 300.0f;

// The pets' skill buttons, left (heal) and right (magic) just above the strips, each with its countdown
// over it and its percent label under it. The labels keep the pets' own sizes (25 at rest, up to 50 in a
// pulse) on a holder that draws them this much larger.
constexpr float pet_x = 440.0f;
constexpr float pet_y = -300.0f;
constexpr float pet_button = 150.0f;
constexpr float pet_top = 160.0f;
constexpr int pet_count_size = 72;
constexpr float pet_label_y = -392.0f;
constexpr float pet_label_scale = 1.6f;
constexpr float pet_label_w = 180.0f;  // in the holder's units
constexpr float pet_label_h = 60.0f;
constexpr int pet_label_rest = 25;
constexpr std::uint32_t heal_ink = 0x9CFF8C;
constexpr std::uint32_t magic_ink = 0xC8B4FF;

// The village's battle button, above its bottom bar.
constexpr float village_battle_y = 250.0f;  // in the bar's own units
constexpr float village_battle_w = 360.0f;
constexpr float village_battle_h = 140.0f;

// The notice of a leave request that waits for the stage to change: over the world between the stage
// banner and the status label, an hourglass and two lines on a dark plate.
constexpr float wait_y = 10.0f;
constexpr float wait_w = 700.0f;
constexpr float wait_h = 150.0f;
constexpr float wait_icon = 72.0f;
constexpr float wait_icon_x = -284.0f;  // inside the plate's 14-unit rim and the text's 16
constexpr float wait_text_x = 42.0f;
constexpr float wait_text_w = 556.0f;
constexpr float wait_text_h = 90.0f;
constexpr int wait_text_size = 36;

// Pop-ups.
constexpr float pop_w = 800.0f;
constexpr float pop_h = 560.0f;
// The leave-battle pop-up (the village's panel: its question at the top and its close button at the right of
// the lower row): the battery-saving button across its middle, the way home at the left of the lower row.
constexpr float leave_battery_y = 10.0f;
constexpr float leave_battery_w = 600.0f;
constexpr float leave_battery_h = 110.0f;
constexpr float leave_row_y = -185.0f;
constexpr float leave_button_x = -170.0f;
constexpr float leave_button_w = 280.0f;
constexpr float leave_button_h = 110.0f;

// The battery-saving screen: black over everything, one small line in its middle.
constexpr int battery_sort_order = 10;
constexpr float battery_line_w = 900.0f;
constexpr float battery_line_h = 110.0f;
constexpr int battery_line_size = 34;
constexpr std::uint32_t battery_ink = 0xE0D8C8;  // soft white: readable, not glaring on the black
}  // namespace layout

// The battle's world, in world units.
namespace world {
constexpr float monster_y = -8.0f;
constexpr float monster_scale = 175.0f;
constexpr float boss_scale = 175.0f;  // the boss rigs are taller by themselves
// A boss's head stays a text's padding under the fever gauge, the HUD's lowest part, while the camera rests
// (size 770, player_act::battle_camera_y above the fighters' line).
constexpr float boss_head_room = (layout::fever_y - layout::fever_h * 0.5f - layout::pad) * 770.0f / 960.0f +
                                 player_act::battle_camera_y - monster_y;
constexpr float cover_z = -30.0f;
// The dark backdrop of skills, fevers and the counter chain: behind the fighters, before the backdrops.
constexpr float skill_dark_z = 50.0f;
constexpr float light_z = -12.0f;
// The party: the companions walk on the hero's line, the pets fly at their own heights (the hero's
// component moves them), the summon stands on the monsters' ground. All wait far behind until they come.
constexpr float pet_scale = 150.0f;
constexpr float pet_start_x = -600.0f;
constexpr float pet_depth = -8.79f;
constexpr float summon_y = -8.0f;
constexpr float summon_park_x = -800.0f;
constexpr float summon_depth = -8.9f;
constexpr float summon_scale = 100.0f;  // the wolves, golems and ogres are the bosses' pictures, shown smaller beside the party
// Robin and Elisha stand a step behind Aron and Duncan, who share their spacings, and Kundu, drawn
// behind them all, a little further back.
constexpr std::array<float, 5> companion_y_offset{40.0f, 40.0f, 0.0f, 0.0f, 24.0f};
// The view's room for the party while the camera rests (size 770, 80 ahead of the hero): behind the hero
// to the screen's left edge, and above his line to the HUD's lowest edge.
constexpr float party_room_behind = 770.0f * 1080.0f / 1920.0f - 80.0f - 10.0f;
constexpr float party_room_up = boss_head_room + monster_y;
// The heal's sparkle over the hero.
constexpr float sparkle_depth = -7.05f;
}  // namespace world

constexpr std::uint32_t gold_ink = 0xFFE9A8;
constexpr std::uint32_t ink = 0x3A2410;
// Text over the world: white, outlined dark.
constexpr std::uint32_t world_ink = 0xFFFFFF;
constexpr std::uint32_t world_outline = 0x2A1C10;

// ---------------------------------------------------------------- builders

using ui_build::image;
using ui_build::ui_obj;

eng::ui_image& bar(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                   float y, float w, float h) {
  image(s, name + "_back", parent, "bar_back", x, y, w + 8.0f, h + 8.0f);
  auto& b = image(s, std::move(name), parent, sprite, x, y, w, h);
  b.set_fill(eng::image_fill::horizontal);
  return b;
}

eng::ui_text& label(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view text, float x,
                    float y, float w, float h, int size, std::uint32_t colour = gold_ink,
                    eng::text_anchor anchor = eng::text_anchor::middle_center) {
  auto& o = ui_obj(s, std::move(name), parent, x, y, w, h);
  auto& t = o.add_component<eng::ui_text>(text);
  t.set_font_size(size);
  t.set_best_fit(true);
  t.set_best_fit_min_size(layout::text_min);
  t.set_best_fit_max_size(size);
  t.set_alignment(anchor);
  t.set_color(eng::color::rgb(colour));
  t.set_effect(eng::text_effect::outline, eng::color::rgb(0x201810), {2.0f, -2.0f});
  return t;
}

// A label over the world: white with a dark outline.
eng::ui_text& world_label(eng::scene& s, std::string name, eng::scene_object* parent, float x, float y, float w,
                          float h, int size) {
  eng::ui_text& t = label(s, std::move(name), parent, "", x, y, w, h, size, world_ink);
  t.set_effect(eng::text_effect::outline, eng::color::rgb(world_outline), {3.0f, -3.0f});
  return t;
}

// One floating number: a text that a dynamic body carries, parked off the screen until launched.
damage_num_script::number number(eng::scene& s, std::string name, eng::scene_object* parent, int size,
                                 std::uint32_t colour) {
  damage_num_script::number n;
  eng::ui_text& t = world_label(s, std::move(name), parent, 1000, 1000, layout::number_w, layout::number_h, size);
  t.set_best_fit(false);
  t.set_font_size(size);
  t.set_color(eng::color::rgb(colour));
  n.obj = &t.object();
  n.text = &t;
  n.body = &t.object().add_component<eng::rigid_body>(eng::body_type::dynamic);
  n.body->set_fixed_rotation(true);
  n.body->set_gravity_scale(0.0f);
  return n;
}

struct built_button {
  eng::scene_object* obj = nullptr;
  eng::ui_button* button = nullptr;
  eng::ui_image* img = nullptr;
};

built_button button(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view sprite, float x,
                    float y, float w, float h, std::function<void()> on_click, std::string_view caption = {},
                    std::uint32_t caption_colour = 0xFFFFFF, std::string caption_name = {}) {
  built_button b;
  auto& o = ui_obj(s, name, parent, x, y, w, h);
  b.obj = &o;
  b.img = &o.add_component<eng::ui_image>(sprite);
  auto& feedback = o.add_component<btn_script>();
  b.button = &o.add_component<eng::ui_button>();
  b.button->set_on_click(std::move(on_click));
  b.button->set_on_press([&feedback] { feedback.mouse_down(); });
  b.button->set_on_release([&feedback] { feedback.mouse_up(); });
  if (!caption.empty()) {
    label(s, caption_name.empty() ? name + "_text" : std::move(caption_name), &o, caption, 0, 0,
          w - 2.0f * layout::pad, h - 2.0f * layout::pad, std::max(layout::text_min, int(h * 0.36f)), caption_colour);
  }
  return b;
}

eng::sprite_renderer& sprite(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view pic, float x,
                             float y, float z) {
  auto& o = s.create_object(std::move(name), parent);
  o.set_local_position(x, y, z);
  return o.add_component<eng::sprite_renderer>(pic);
}

eng::skeleton_animation& figure(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view rig,
                                float scale) {
  auto& o = s.create_object(std::move(name), parent);
  o.set_local_scale(-scale, scale);  // monsters come from the right and face the hero
  auto& f = o.add_component<eng::skeleton_animation>(rig);
  f.set_animation(0, "idle", true);
  o.set_active(false);
  return f;
}

// A pop-up: hidden at start, a dimmed layer that takes every click outside the panel, the panel.
eng::scene_object& popup(eng::scene& s, const std::string& name, eng::scene_object* parent, eng::scene_object*& body) {
  auto& root = ui_obj(s, name, parent, 0, 0, 1080, 1920);
  image(s, name + "_block", &root, "ui_popup_backdrop", 0, 0, 1080, 1920, true);
  body = &image(s, name + "_panel", &root, "ui_panel_small", 0, 0, layout::pop_w, layout::pop_h, true).object();
  root.set_active(false);
  return root;
}

// The battery-saving screen: a black button over everything that wakes the battle's screen when pressed,
// with the line of the stage and the note in its middle.
void battle_screen_dark(eng::scene& s, eng::scene_object& canvas, battery_save_script& battery) {
  auto& dark = image(s, "battery_save_obj", &canvas, "ui_black", 0, 0, 1080, 1920, true);
  dark.set_color(eng::color::rgb(0x000000));
  dark.object().add_component<eng::ui_button>().set_on_click([&battery] { battery.battery_save_close(); });
  eng::ui_text& line = label(s, "battery_save_line", &dark.object(), "", 0, 0, layout::battery_line_w,
                             layout::battery_line_h, layout::battery_line_size, layout::battery_ink);
  line.set_effect(eng::text_effect::outline, eng::color::rgb(world_outline), {2.0f, -2.0f});
  dark.object().set_active(false);
  battery.battery_save_obj = &dark.object();
  battery.battery_save_line = &line;
}

// Shows the battle screen while the hero is away from the village, and the village's rebirth button only
// while he is in it.
class battle_screen_view : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    const bool away = gs.home_ui.home_ui_close || gs.player.battle_ready != 5;
    // The battle's screen comes with the battle's world, once the village has gone under the black cover:
    // the village's menu never stands over the strike buttons.
    const bool village_shown = home_scenery != nullptr && home_scenery->active_self();
    if (battle_root != nullptr) battle_root->set_active(away && !village_shown);
    if (rebirth != nullptr) rebirth->set_active(!away);
    if (battle_button != nullptr) battle_button->set_active(!away);
    // The battle's backdrop replaces the village's scenery and never shows beside it.
    if (home_scenery != nullptr) {
      for (eng::scene_object* o : {battle_bg, battle_sky}) {
        if (o != nullptr) o->set_active(!home_scenery->active_self());
      }
    }
  }
  eng::scene_object* battle_root = nullptr;
  eng::scene_object* battle_bg = nullptr;
  eng::scene_object* battle_sky = nullptr;
  eng::scene_object* home_scenery = nullptr;
  eng::scene_object* rebirth = nullptr;
  eng::scene_object* battle_button = nullptr;
};

}  // namespace

eng::ui_text& battle_button_caption(eng::scene& s, std::string name, eng::scene_object& button, std::string_view text) {
  eng::ui_text& t = world_label(s, std::move(name), &button, 0, layout::caption_dy, layout::caption_w,
                                layout::caption_h, layout::caption_size);
  t.set_text(text);
  return t;
}

namespace {

// ---------------------------------------------------------------- the party

// The four pets' figures, the summon's four rigs and the heal's sparkle: world objects, in the village
// too, shown by the party refresh.
void build_party_world(eng::scene& s, player_act& player) {
  player.friend_y_offset = world::companion_y_offset;
  player.party_room_behind = world::party_room_behind;
  player.party_room_up = world::party_room_up;
  player.summon_line_y = world::summon_y;
  const float line_y = player.object().local_position().y;
  for (std::size_t i = 0; i < 5; ++i) {
    if (eng::skeleton_animation* f = player.friend_skelton_ani[i]) {
      const eng::vec3 p = f->object().local_position();
      f->object().set_local_position(p.x, line_y + world::companion_y_offset[i], p.z);
    }
  }
  static constexpr std::pair<const char*, std::string_view> pets[4] = {
      {"pet_heal_rig_obj", content::rig::pet_heal},
      {"pet_skill_rig_obj", content::rig::pet_magic},
      {"pet_dragon_rig_obj", content::rig::pet_dragon},
      {"pet_sin_rig_obj", content::rig::pet_fourth}};
  for (std::size_t i = 0; i < 4; ++i) {
    auto& o = s.create_object(pets[i].first);
    o.set_local_position(world::pet_start_x, player.pet_y_pos[i], world::pet_depth);
    o.set_local_scale(world::pet_scale, world::pet_scale);
    auto& f = o.add_component<eng::skeleton_animation>(pets[i].second);
    f.set_animation(0, "idle", true);
    o.set_active(false);
    player.pet_skelton_ani[i] = &f;
  }

  auto& holder = s.create_object("summon_obj");
  holder.set_local_position(world::summon_park_x, world::summon_y, world::summon_depth);
  holder.set_active(false);
  player.summon_obj = &holder;
  static constexpr std::pair<const char*, std::string_view> rigs[4] = {
      {"summon_wolf_obj", content::rig::summon_wolf},
      {"summon_golem_obj", content::rig::summon_golem},
      {"summon_orger_obj", content::rig::summon_orger},
      {"summon_ares_obj", content::rig::summon_ares}};
  for (std::size_t i = 0; i < 4; ++i) {
    auto& o = s.create_object(rigs[i].first, &holder);
    o.set_local_scale(world::summon_scale, world::summon_scale);
    auto& f = o.add_component<eng::skeleton_animation>(rigs[i].second);
    f.set_animation(0, "idle", true);
    f.set_alpha(0.0f);
    o.set_active(false);
    player.summon_skeleton_ani[i] = &f;
  }

  player.heal_effect_sprite_script = content::sprite_list("heal_effect_sprite_script");
  auto& sparkle = sprite(s, "heal_effect_sprite", nullptr,
                         player.heal_effect_sprite_script.empty() ? "" : player.heal_effect_sprite_script[0], 0, 0,
                         world::sparkle_depth);
  sparkle.set_alpha(0.0f);
  player.heal_effect_sprite = &sparkle;
}

// The pets' two skill buttons with their overlays, countdowns and percent labels.
void build_pet_buttons(game_state& gs, eng::scene& s, player_act& player, eng::scene_object& root) {
  struct row {
    const char* stem;  // the sprite lists' and objects' stem
    float x;
    const char* count;
    const char* per;
    std::uint32_t ink;
    std::function<void()> click;
  };
  const row rows[2] = {
      {"pet_heal", -layout::pet_x, "pet_1_count_text", "heal_per", layout::heal_ink,
       [&gs, &player] {
         if (!gs.game.auto_play) player.skill_heal();
       }},
      {"pet_magic", layout::pet_x, "pet_2_count_text", "magic_per", layout::magic_ink,
       [&gs, &player] {
         if (!gs.game.auto_play) player.skill_attack();
       }},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const row& r = rows[i];
    const std::string stem = r.stem;
    const std::vector<std::string>& looks = content::sprite_list(stem + "_sprite_script");
    const std::vector<std::string>& tops = content::sprite_list(stem + "_sprite_script_top");
    built_button b = button(s, stem + "_obj", &root, looks.size() > 1 ? looks[1] : "", r.x, layout::pet_y,
                            layout::pet_button, layout::pet_button, r.click);
    eng::ui_image& top = image(s, stem + "_Image_top", b.obj, tops.size() > 1 ? tops[1] : "", 0, 0, layout::pet_top,
                               layout::pet_top);
    eng::ui_text& count =
        world_label(s, r.count, b.obj, 0, 0, layout::pet_button, layout::pet_button * 0.6f, layout::pet_count_size);
    b.obj->set_active(false);

    auto& holder = s.create_object(stem + "_per_obj", &root);
    holder.set_local_position(r.x, layout::pet_label_y, 0);
    holder.set_local_scale(layout::pet_label_scale, layout::pet_label_scale);
    holder.add_component<eng::ui_rect>(layout::pet_label_w, layout::pet_label_h);
    eng::ui_text& per = world_label(s, r.per, &holder, 0, 0, layout::pet_label_w, layout::pet_label_h,
                                    layout::pet_label_rest);
    per.set_best_fit_min_size(1);
    per.set_color(eng::color::rgb(r.ink));
    // The holder draws the outline larger too.
    per.set_effect(eng::text_effect::outline, eng::color::rgb(world_outline), {1.4f, -1.4f});
    holder.set_active(false);

    if (i == 0) {
      player.pet_heal_obj = b.obj;
      player.pet_heal_Image = b.img;
      player.pet_heal_sprite_script = looks;
      player.pet_heal_Image_top = &top;
      player.pet_heal_sprite_script_top = tops;
      player.pet_1_count_text = &count;
      player.heal_per = &per;
      player.heal_per_obj = &holder;
    } else {
      player.pet_magic_obj = b.obj;
      player.pet_magic_Image = b.img;
      player.pet_magic_sprite_script = looks;
      player.pet_magic_Image_top = &top;
      player.pet_magic_sprite_script_top = tops;
      player.pet_2_count_text = &count;
      player.magic_per = &per;
      player.magic_per_obj = &holder;
    }
  }
}

}  // namespace

// ================================================================ the battle

namespace {

// The village's scenery under one root, so a battle can hide it.
eng::scene_object& gather_village_scenery(eng::scene& s) {
  auto& home_obj = s.create_object("home_obj");
  for (eng::scene_object* o : {s.find("home_bg"), s.find("home_ground"), s.find("home_road")}) {
    if (o != nullptr) o->set_parent(&home_obj, true);
  }
  for (const building_def& d : buildings) {
    if (eng::scene_object* house = s.find("home_house_" + std::string(d.pop_name))) house->set_parent(&home_obj, true);
  }
  return home_obj;
}

// The monsters: the wave rigs and the boss rigs, each set hidden at the right until a wave comes.
void build_monsters(eng::scene& s, monster_script& monster, player_act& player, event_script* events) {
  auto& wave_set = s.create_object("monster_set_1_obj");
  wave_set.set_local_position(700, world::monster_y, 0);
  wave_set.set_active(false);
  monster.monster_set_1_obj = &wave_set;
  monster.slime_obj = &figure(s, "slime_obj", &wave_set, content::rig::monster_slime, world::monster_scale);
  monster.goblin_obj = &figure(s, "goblin_obj", &wave_set, content::rig::monster_goblin, world::monster_scale);
  auto& boss_set = s.create_object("boss_set_obj");
  boss_set.set_local_position(700, world::monster_y, 0);
  boss_set.set_active(false);
  monster.boss_set_obj = &boss_set;
  static constexpr std::pair<const char*, std::string_view> bosses[monsters::boss_rig_count] = {
      {"boss_1_obj", content::rig::boss_1},       {"boss_2_obj", content::rig::boss_2},
      {"boss_3_obj", content::rig::boss_3},       {"boss_4_obj", content::rig::boss_4},
      {"boss_king_obj", content::rig::boss_king}, {"boss_devil_obj", content::rig::boss_devil}};
  for (std::size_t i = 0; i < monster.boss_obj.size(); ++i) {
    monster.boss_obj[i] = &figure(s, bosses[i].first, &boss_set, bosses[i].second, world::boss_scale);
  }
  monster.boss_scale = world::boss_scale;
  monster.boss_head_room = world::boss_head_room;
  monster.player_obj = &player.object();
  monster.player = &player;
  monster.story = story_link_of(events);
  monster.monster_face_sprite_script = content::sprite_list("monster_face_sprite_script");
}

// What the battle's world holds beside the monsters and the party.
struct battle_world {
  eng::scene_object* home_obj = nullptr;
  eng::rigid_body* hero_body = nullptr;
  eng::box_collider* hero_collider = nullptr;
  eng::sprite_renderer* cover = nullptr;
  eng::sprite_renderer* skill_dark = nullptr;
  eng::scene_object* light = nullptr;
};

// The hero's body, a trigger in battle and static outside the adventure run; the black cover of the
// run-ins, the dark backdrop of skills, and the column of light.
void build_hero_body_and_cover(eng::scene& s, eng::scene_object& hero, eng::scene_object* camera, battle_world& out) {
  out.hero_body = &hero.add_component<eng::rigid_body>(eng::body_type::static_body);
  out.hero_collider = &hero.add_component<eng::box_collider>(eng::vec2{0.5f, 1.6f}, eng::vec2{0.0f, 0.8f});
  out.hero_collider->set_trigger(true);

  out.cover = &sprite(s, "bg_black_bg", nullptr, "ui_black", 0, 0, world::cover_z);
  out.cover->set_alpha(0.0f);
  out.skill_dark = &sprite(s, "bg_black_skill", camera, "fx_dark", 0, 0, world::skill_dark_z);
  out.skill_dark->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  auto& light = s.create_object("revival_light_obj");
  light.set_local_position(0, 300, world::light_z);
  light.set_local_scale(0.0f, 1.0f);
  light.set_active(false);
  sprite(s, "revival_light_sprite", &light, "fx_revival_light", 0, 0, 0).object().set_local_scale(2.5f, 1.0f);
  out.light = &light;
}

// The screen's own canvas, under the village's (whose pop-ups open over a battle too) and the game's top
// bar, and its root; under everything of the screen, the alert tint that pulses while the monster is about
// to strike.
eng::scene_object& build_screen_root(eng::scene& s, battle_ui_script& hud) {
  auto& canvas = s.create_object("battle_canvas");
  canvas.add_component<eng::ui_canvas>().set_sort_order(-2);
  auto& root = ui_obj(s, "battle_ui_set", &canvas, 0, 0, 1080, 1920);
  root.set_active(false);
  hud.bg_alert_Image = &image(s, "bg_alert", &root, "ui_alert", 0, 0, 1080, 1920);
  hud.bg_alert_Image->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  return root;
}

// The notice of a leave request that waits; its active flag is the request.
void build_leave_wait_notice(eng::scene& s, eng::scene_object& root, player_act& player) {
  auto& plate =
      image(s, "home_pop_wait_obj", &root, "ui_name_plate", 0, layout::wait_y, layout::wait_w, layout::wait_h);
  image(s, "home_pop_wait_icon", &plate.object(), "icon_time", layout::wait_icon_x, 0, layout::wait_icon,
        layout::wait_icon);
  eng::ui_text& notice =
      label(s, "home_pop_wait_text", &plate.object(), label_text(ui_label::home_pop_wait_text), layout::wait_text_x, 0,
            layout::wait_text_w, layout::wait_text_h, layout::wait_text_size, world_ink);
  notice.set_alignment(eng::text_anchor::middle_left);
  plate.object().set_active(false);
  player.home_pop_wait_obj = &plate.object();
}

// The row of battle buttons at the top: the way home, with its word and its new mark, and the weapons.
void build_battle_buttons(eng::scene& s, eng::scene_object& root, player_act& player, home_ui_script* home) {
  built_button home_btn = button(s, "btn_home_battle", &root, "btn_home", layout::home_x, layout::buttons_y,
                                 layout::button_w, layout::button_h, [&player] { player.battle_out_pop_open(); });
  player.home_btn_Button = home_btn.button;
  battle_button_caption(s, "text_battle_out", *home_btn.obj, label_text(ui_label::text_battle_out));
  build_leave_wait_notice(s, root, player);
  auto& new_mark = image(s, "new_battle_home", home_btn.obj, "icon_new", -55, 35, 40, 40);
  new_mark.object().set_active(false);
  player.new_battle_home = &new_mark.object();
  built_button weapon_btn = button(s, "btn_weapon_battle", &root, "btn_weapon_battle", layout::weapon_x,
                                   layout::buttons_y, layout::button_h, layout::button_h, [home] {
                                     if (home != nullptr) home->btn_sword_click_auto();
                                   });
  if (home != nullptr) {
    home->new_auto_sword = &image(s, "new_auto_sword", weapon_btn.obj, "icon_new", 40, 35, 36, 36).object();
    home->new_auto_sword->set_active(false);
  }
}

// The hero's panel: level and experience on top, the hit points, the experience bar.
void build_hero_panel(eng::scene& s, eng::scene_object& root, battle_ui_script& hud) {
  auto& panel = image(s, "hero_panel", &root, "ui_panel_dark", layout::hero_panel_x, layout::panel_y, layout::panel_w,
                      layout::panel_h);
  eng::scene_object* p = &panel.object();
  const float left = -layout::panel_w * 0.5f + layout::pad;
  hud.lv_text = &label(s, "lv_text", p, "Lv.1", left + 75.0f, layout::row_top, 150, 44, layout::label_size, gold_ink,
                       eng::text_anchor::middle_left);
  hud.exp_text = &label(s, "exp_text", p, "0/40", 85.0f, layout::row_top, 300, 44, layout::label_size, gold_ink,
                        eng::text_anchor::middle_right);
  hud.hp_player_bar = &bar(s, "hp_bar_player", p, "bar_hp_player", layout::hero_bar_x, layout::row_bar,
                           layout::hero_bar_w, layout::bar_h);
  hud.hp_player_text = &label(s, "hp_player_text", p, "", layout::hero_bar_x, layout::row_bar,
                              layout::hero_bar_w - 2.0f * layout::pad, layout::bar_h, layout::label_size);
  hud.hp_player_text_p =
      &label(s, "hp_player_text_p", p, "100%", layout::hero_pct_x, layout::row_bar, 110, 44, layout::label_size);
  hud.exp_bar =
      &bar(s, "exp_bar", p, "bar_exp", 0, layout::row_bottom, layout::panel_w - 2.0f * layout::pad, layout::thin_bar_h);
}

// The monster's panel: the portrait at its right end, level, hit points and the attack timer beside it.
void build_monster_panel(eng::scene& s, eng::scene_object& root, battle_ui_script& hud, monster_script& monster,
                         player_act& player) {
  auto& panel = image(s, "monster_panel", &root, "ui_panel_dark", layout::monster_panel_x, layout::panel_y,
                      layout::panel_w, layout::panel_h);
  eng::scene_object* p = &panel.object();
  const float left = -layout::panel_w * 0.5f + layout::pad;
  monster.monster_face_Image = &image(
      s, "monster_face", p, monster.monster_face_sprite_script.empty() ? "" : monster.monster_face_sprite_script[0],
      layout::portrait_x, 0, layout::portrait, layout::portrait);
  auto& lv = label(s, "lv_monster_text", p, std::string(monster_script::no_level_text), left + 75.0f, layout::row_top,
                   150, 44, layout::label_size, gold_ink, eng::text_anchor::middle_left);
  monster.monster_lv_text = &lv;
  player.lv_monster_text = &lv;
  hud.hp_monster_text_p = &label(s, "hp_monster_text_p", p, "100%", 60.0f, layout::row_top, 110, 44, layout::label_size,
                                 gold_ink, eng::text_anchor::middle_right);
  hud.hp_monster_bar = &bar(s, "hp_bar_monster", p, "bar_hp_monster", layout::monster_bar_x, layout::row_bar,
                            layout::monster_bar_w, layout::bar_h);
  auto& hp_text = label(s, "hp_monster_text", p, "?/?", layout::monster_bar_x, layout::row_bar,
                        layout::monster_bar_w - 2.0f * layout::pad, layout::bar_h, layout::label_size);
  hud.hp_monster_text = &hp_text;
  player.hp_monster_text = &hp_text;
  hud.damage_bar = &bar(s, "damage_bar", p, "bar_monster_attack", layout::monster_bar_x, layout::row_bottom,
                        layout::monster_bar_w, layout::thin_bar_h);
  hud.damage_bar->set_fill_amount(0.0f);
  hud.damage_bar_warning = &image(s, "damage_bar_warning", p, "bar_monster_attack_warning", layout::monster_bar_x,
                                  layout::row_bottom, layout::monster_bar_w + 20.0f, layout::thin_bar_h + 18.0f);
  hud.damage_bar_warning->set_color({1.0f, 1.0f, 1.0f, 0.0f});
}

// The fever gauge across the screen under the panels, with its word while a fever runs.
void build_fever_gauge(eng::scene& s, eng::scene_object& root, battle_ui_script& hud) {
  hud.fever_bar = &bar(s, "fever_bar", &root, "bar_fever", 0, layout::fever_y, layout::fever_w, layout::fever_h);
  hud.fever_bar->set_fill_amount(0.0f);
  eng::ui_text& fever = world_label(s, "fever_label", &root, 0, layout::fever_y, 300, 44, layout::fever_label_size);
  fever.set_text("FEVER");
  fever.object().set_active(false);
  hud.fever_label = &fever.object();
}

// The status label (with the check label on its line), the milestone word and the battle-start label.
void build_status_labels(eng::scene& s, eng::scene_object& root, game_manager& gm, player_act& player,
                         monster_script& monster) {
  auto& combo = world_label(s, "combo_text", &root, 0, layout::combo_y, layout::word_w, layout::word_h,
                            layout::combo_size);
  gm.text_Text = &combo;
  player.combo_text_text = &combo;
  player.combo_text_obj = &combo.object();
  monster.combo_text_text = &combo;
  player.combo_text_chk_text =
      &world_label(s, "combo_text_chk", &root, 0, layout::combo_y, layout::word_w, layout::word_h, layout::combo_size);
  auto& milestone = world_label(s, "combo_text_2", &root, 0, layout::milestone_y, layout::word_w, layout::word_h,
                                layout::milestone_size);
  player.combo_text_2_text = &milestone;
  player.combo_text_2_obj = &milestone.object();
  auto& start_label = label(s, "text_battle_start", &root, label_text(ui_label::text_battle_start), 0,
                            layout::start_label_y, 900, 100, layout::start_label_size);
  start_label.object().set_active(false);
  player.text_battle_start = &start_label;
}

// The arrow strips: the holder fixed on the screen, the hit-zone arrow in its middle, and the two strips
// that move, each on an anchor at its edge.
struct strip_parts {
  eng::scene_object* strips = nullptr;
  eng::scene_object* strip_1 = nullptr;
  eng::scene_object* strip_2 = nullptr;
};

strip_parts build_strips(eng::scene& s, eng::scene_object& root, game_manager& gm, battle_ui_script& hud,
                         player_act& player) {
  strip_parts out;
  auto& strips = ui_obj(s, "command_set_obj", &root, 0, layout::strip_y, 1080, 200);
  out.strips = &strips;
  auto& zone = image(s, "command_now_obj", &strips, "", 0, 0, layout::zone, layout::zone);
  zone.object().set_local_scale(layout::zone_scale, layout::zone_scale);
  gm.command_now_Image_1 = &zone;
  gm.command_now_sprite_script_1 = content::sprite_list("command_now_sprite_script_1");
  if (gm.command_now_sprite_script_1.size() > 3) zone.set_sprite(gm.command_now_sprite_script_1[3]);
  player.command_now_obj = &zone.object();
  auto& anchor_1 = ui_obj(s, "command_anchor_1", &strips, layout::strip_edge, 0, 10, 10);
  auto& anchor_2 = ui_obj(s, "command_anchor_2", &strips, -layout::strip_edge, 0, 10, 10);
  out.strip_1 = &ui_obj(s, "command_set_1_obj", &anchor_1, 0, 0, 10, 10);
  out.strip_2 = &ui_obj(s, "command_set_2_obj", &anchor_2, 0, 0, 10, 10);
  gm.command_set_1_obj = out.strip_1;
  gm.command_set_2_obj = out.strip_2;
  hud.command_set_1_obj = out.strip_1;
  hud.command_set_2_obj = out.strip_2;
  player.command_set_1_obj = out.strip_1;
  player.command_set_2_obj = out.strip_2;
  hud.command_1_1_sprite_script = content::sprite_list("command_1_1_sprite_script");
  hud.command_2_1_sprite_script = content::sprite_list("command_2_1_sprite_script");
  return out;
}

// The tap buttons, whose looks the slots light while either side counts.
struct tap_buttons {
  eng::ui_image* left = nullptr;
  eng::ui_image* right = nullptr;
};

tap_buttons build_tap_buttons(eng::scene& s, eng::scene_object& root, game_manager& gm, player_act& player) {
  built_button left = button(s, "btn_left", &root, "btn_left", -layout::tap_x, layout::tap_y, layout::tap_w,
                             layout::tap_h, [&gm] { gm.left_tab(); });
  built_button right = button(s, "btn_right", &root, "btn_right", layout::tap_x, layout::tap_y, layout::tap_w,
                              layout::tap_h, [&gm] { gm.right_tab(); });
  player.btn_left_Image = left.img;
  player.btn_right_Image = right.img;
  player.btn_left_sprite_script = content::sprite_list("btn_left_sprite_script");
  player.btn_right_sprite_script = content::sprite_list("btn_right_sprite_script");
  return {left.img, right.img};
}

// The six pairs of slots, one on each strip, each pair moved and recycled by its command_script.
void build_slots(game_state& gs, eng::scene& s, const strip_parts& st, const tap_buttons& taps, game_manager& gm, battle_ui_script& hud,
                 bg_repeat_script& bg) {
  const std::vector<std::string>& looks_1 = content::sprite_list("command_1_1_sprite_script");
  const std::vector<std::string>& looks_2 = content::sprite_list("command_2_1_sprite_script");
  const std::vector<std::string>& left_looks = content::sprite_list("btn_left_sprite_script");
  const std::vector<std::string>& right_looks = content::sprite_list("btn_right_sprite_script");
  std::array<command_script*, 6> pairs{};
  for (std::size_t k = 0; k < 6; ++k) {
    const float x = 100.0f + command_script::pitch * float(k);
    auto& a = image(s, "command_1_" + std::to_string(k + 1), st.strip_1, looks_1.empty() ? "" : looks_1[0], -x, 0,
                    layout::slot, layout::slot);
    auto& b = image(s, "command_2_" + std::to_string(k + 1), st.strip_2, looks_2.empty() ? "" : looks_2[0], x, 0,
                    layout::slot, layout::slot);
    gm.command_1_slots[k] = &a.object();
    gm.command_2_slots[k] = &b.object();
    hud.command_1_slots[k] = &a.object();
    hud.command_2_slots[k] = &b.object();
    hud.command_1_images[k] = &a;
    hud.command_2_images[k] = &b;
    b.object().add_component<eng::circle_collider>(layout::slot_radius).set_trigger(true);
    command_script& c = b.object().add_component<command_script>(gs);
    c.command_1 = &a.object();
    c.command_1_Image = &a;
    c.command_1_sprite_script = looks_1;
    c.command_2 = &b.object();
    c.command_2_Image = &b;
    c.command_2_sprite_script = looks_2;
    c.btn_left_Image = taps.left;
    c.btn_left_sprite_script = left_looks;
    c.btn_right_Image = taps.right;
    c.btn_right_sprite_script = right_looks;
    pairs[k] = &c;
  }
  // Each pair is recycled behind the pair recycled before it: 6 after 1, then 5 after 6, and so on.
  for (std::size_t k = 0; k < 6; ++k) {
    const std::size_t last = (k + 1) % 6;
    pairs[k]->command_last_1 = gm.command_1_slots[last];
    pairs[k]->command_last_2 = gm.command_2_slots[last];
  }
  bg.roll_strips = [pairs] {
    for (command_script* c : pairs) {
      if (c != nullptr) c->ran_set();
    }
  };
}

// The two triggers on the second strip's path (fixed on the screen, not moving with the strip), and the
// covers over the strips while input is shut.
void build_strip_gates(eng::scene& s, eng::scene_object& strips, game_manager& gm, battle_ui_script& hud) {
  auto trigger = [&](const char* name, float lo, float hi) {
    auto& t = ui_obj(s, name, &strips, (lo + hi) * 0.5f, 0, hi - lo, layout::trigger_h);
    t.add_component<eng::box_collider>(eng::vec2{hi - lo, layout::trigger_h}).set_trigger(true);
  };
  trigger(command_script::hit_zone_name, layout::hit_zone_left, layout::hit_zone_right);
  trigger(command_script::recycle_name, layout::recycle_left, layout::recycle_right);
  const float half = 540.0f;
  gm.command_hide_obj[0] =
      &image(s, "command_hide_1_obj", &strips, "ui_black", -half * 0.5f, 0, half, layout::cover_h).object();
  gm.command_hide_obj[1] =
      &image(s, "command_hide_2_obj", &strips, "ui_black", half * 0.5f, 0, half, layout::cover_h).object();
  gm.command_hide_obj[2] =
      &image(s, "command_hide_3_obj", &strips, "ui_black", 0, 0, layout::zone * layout::zone_scale,
             layout::zone * layout::zone_scale)
           .object();
  for (eng::scene_object* c : gm.command_hide_obj) {
    c->get_component<eng::ui_image>()->set_color(eng::color::rgb(0x000000, 0.55f));
  }
  for (std::size_t k = 0; k < 6; ++k) {
    hud.command_2_colliders[k] = gm.command_2_slots[k]->get_component<eng::circle_collider>();
  }
}

// The strikes' effects: the command bursts over the hit zone, the hit bursts over the monster.
void build_strike_effects(eng::scene& s, eng::scene_object& strips, eng::scene_object& root,
                          damage_num_script& damage) {
  damage.command_effect_sprite_script = content::sprite_list("command_effect_sprite_script");
  damage.hit_effect_sprite_script = content::sprite_list("hit_effect_sprite_script");
  for (std::size_t k = 0; k < damage.command_effect_images.size(); ++k) {
    const float d = 8.0f * (float(k) - 2.0f);
    damage.command_effect_images[k] = &image(s, "command_effect_" + std::to_string(k + 1), &strips,
                                             damage.command_effect_sprite_script.empty()
                                                 ? ""
                                                 : damage.command_effect_sprite_script[0],
                                             d, -d * 0.5f, layout::command_fx, layout::command_fx);
  }
  static constexpr eng::vec2 k_hit_fx_at[4] = {{190.0f, 170.0f - layout::feet_drop},
                                               {260.0f, 110.0f - layout::feet_drop},
                                               {230.0f, 250.0f - layout::feet_drop},
                                               {160.0f, 80.0f - layout::feet_drop}};
  for (std::size_t k = 0; k < damage.hit_effect_images.size(); ++k) {
    damage.hit_effect_images[k] =
        &image(s, "hit_effect_" + std::to_string(k + 1), &root,
               damage.hit_effect_sprite_script.empty() ? "" : damage.hit_effect_sprite_script[0], k_hit_fx_at[k].x,
               k_hit_fx_at[k].y, layout::hit_fx, layout::hit_fx);
  }
}

// The boss counter panel, which comes down from above over the covered strips, with its six arrows, their
// flashes and its time bar; and the chain's result word on the ground under the fight.
void build_counter_panel(eng::scene& s, eng::scene_object& root, game_manager& gm, monster_script& monster,
                         player_act& player) {
  auto& holder = ui_obj(s, "command_attack_pos", &root, 0, layout::counter_y, layout::counter_w, layout::counter_h);
  auto& panel = ui_obj(s, "command_attack_set_obj", &holder, 0, 360, layout::counter_w, layout::counter_h);
  panel.set_active(false);
  monster.command_attack_set_obj = &panel;
  image(s, "command_attack_panel", &panel, "ui_counter_panel", 0, 0, layout::counter_w, layout::counter_h, true);
  gm.command_attack_sprite_script = content::sprite_list("command_attack_sprite_script");
  gm.command_attack_effect_sprite_script = content::sprite_list("command_attack_effect_sprite_script");
  for (std::size_t k = 0; k < 6; ++k) {
    const float x = layout::counter_pitch * (float(k) - 2.5f);
    gm.command_attack_Image[k] =
        &image(s, "command_attack_" + std::to_string(k + 1), &panel,
               gm.command_attack_sprite_script.empty() ? "" : gm.command_attack_sprite_script[0], x,
               layout::counter_arrow_y, layout::counter_arrow, layout::counter_arrow);
    auto& flash = image(s, "command_attack_effect_" + std::to_string(k + 1), &panel,
                        gm.command_attack_effect_sprite_script.empty() ? "" : gm.command_attack_effect_sprite_script[0],
                        x, layout::counter_arrow_y, layout::counter_flash, layout::counter_flash);
    flash.set_color({1.0f, 1.0f, 1.0f, 0.0f});
    gm.command_attack_effect_Image[k] = &flash;
  }
  monster.command_attack_time_bar = &bar(s, "command_attack_time_bar", &panel, "bar_counter_time", 0,
                                         layout::counter_bar_y, layout::counter_bar_w, layout::counter_bar_h);

  auto& result = world_label(s, "combo_text_3", &root, 0, layout::result_y, layout::word_w, layout::word_h,
                             layout::result_size);
  player.combo_text_3_text = &result;
  player.combo_text_3_obj = &result.object();
  monster.combo_3_text_text = &result;
}

// The floating numbers: the hero's pool of seven, then one for each other kind of hit.
void build_damage_numbers(eng::scene& s, eng::scene_object& root, damage_num_script& damage) {
  auto& space = s.create_object("damage_num_canvas", &root);
  space.add_component<eng::ui_canvas>().set_sort_order(-2);
  space.set_local_scale(layout::numbers_scale, layout::numbers_scale);
  auto& numbers = ui_obj(s, "damage_num_set", &space, 0, layout::numbers_y, 10, 10);
  for (std::size_t k = 0; k < damage.pool.size(); ++k) {
    damage.pool[k] = number(s, "damage_num_" + std::to_string(k + 1), &numbers, layout::number_size, 0xFFE340);
  }
  damage.player_num = number(s, "damage_num_player", &numbers, layout::single_size, 0xFF5A46);
  for (std::size_t k = 0; k < damage.friend_num.size(); ++k) {
    damage.friend_num[k] =
        number(s, "damage_num_friend_" + std::to_string(k + 1), &numbers, layout::single_size, 0xFFFFFF);
  }
  damage.summon_num = number(s, "damage_num_summon", &numbers, layout::single_size, 0xD8B4FF);
  damage.dragon_num = number(s, "damage_num_pet_dragon", &numbers, layout::single_size, 0xFFA040);
  damage.heal_num = number(s, "heal_num", &numbers, layout::single_size, 0x7CFF7C);
}

// The continue pop-up, with the village's pop-ups: over the top bar and the buttons of both screens.
void build_continue_pop(eng::scene& s, eng::scene_object& root, player_act& player, reward_ad_script* ads) {
  eng::scene_object* body = nullptr;
  eng::scene_object* pops = s.find("home_pop_set");
  auto& pop = popup(s, "continue_pop", pops != nullptr ? pops : &root, body);
  player.continue_pop_obj = &pop;
  label(s, "continue_pop_text", body, label_text(ui_label::continue_pop_text), 0, 170,
        layout::pop_w - 2.0f * layout::pad, 80, 52, ink);
  player.revivla_ad_count = &label(s, "revival_ad_count", body, "5", 0, 70, 200, 70, 48, ink);
  built_button go = button(
      s, "btn_continue", body, "ui_button_green", -180, -150, 300, 120, [&player] { player.game_continue(); },
      label_text(ui_label::continue_text_text), 0xFFFFFF, "continue_text_text");
  auto& ad = image(s, "continue_ad_icon", go.obj, "icon_ad", 120, 45, 64, 54);
  player.continue_ad_icon_obj = &ad.object();
  button(
      s, "btn_continue_leave", body, "ui_button_red", 180, -150, 300, 120, [&player] { player.battle_out(); },
      label_text(ui_label::continue_text_close_text), 0xFFFFFF, "continue_text_close_text");
  if (ads != nullptr) {
    ads->revival_ad_icon = player.continue_ad_icon_obj;
    ads->revivla_ad_count_text = player.revivla_ad_count;
  }
}

// The battery-saving screen, over everything the game draws, and its manager.
battery_save_script& build_battery_save(game_state& gs, eng::scene& s, const battle_wiring& w, player_act& player) {
  auto& battery = s.create_object("battery_save_manager").add_component<battery_save_script>(gs);
  auto& dark_canvas = s.create_object("battery_save_canvas");
  dark_canvas.add_component<eng::ui_canvas>().set_sort_order(layout::battery_sort_order);
  battle_screen_dark(s, dark_canvas, battery);
  battery.stage_num_text = w.text != nullptr ? w.text->stage_num_text_Text : nullptr;
  battery.continue_pop_obj = player.continue_pop_obj;
  battery.story = story_link_of(w.events);
  battery.player = &player;
  return battery;
}

// The leave pop-up's battery saving and way home (the pop-up itself is the village's).
void build_leave_buttons(eng::scene& s, battery_save_script& battery, player_act& player) {
  eng::scene_object* body = s.find("home_back_pop_panel");
  if (body == nullptr) return;
  button(
      s, "btn_battery_save", body, "ui_button_purple", 0, layout::leave_battery_y, layout::leave_battery_w,
      layout::leave_battery_h, [&battery] { battery.battery_save_open(); }, label_text(ui_label::battery_save_text),
      0xFFFFFF, "battery_save_text");
  button(
      s, "btn_homeback_ok", body, "ui_button_red", layout::leave_button_x, layout::leave_row_y, layout::leave_button_w,
      layout::leave_button_h, [&player] { player.battle_out(); }, label_text(ui_label::btn_homeback_text), 0xFFFFFF,
      "btn_homeback_text");
}

// The village's battle button, on its bottom bar (null without the bar).
eng::scene_object* build_village_battle_button(game_state& gs, eng::scene& s, player_act& player) {
  eng::scene_object* village_bar = s.find("home_bottom_ui_set");
  if (village_bar == nullptr) return nullptr;
  return button(s, "btn_battle_start", village_bar, "btn_battle_start", 0, layout::village_battle_y,
                layout::village_battle_w, layout::village_battle_h,
                [&gs, &player] {
                  if (gs.player.battle_ready == 5 && !gs.home_ui.home_ui_close) player.battle_start();
                })
      .obj;
}

void build_screen_view(game_state& gs, eng::scene& s, eng::scene_object& root, eng::scene_object& home_obj,
                       eng::scene_object* village_battle) {
  auto& view = s.create_object("battle_screen_view").add_component<battle_screen_view>(gs);
  view.battle_root = &root;
  view.rebirth = s.find("btn_revival");
  view.battle_button = village_battle;
  view.battle_bg = s.find("battle_bg_set");
  view.battle_sky = s.find("battle_sky");
  view.home_scenery = &home_obj;
}

// The hero's references to the battle's other parts.
void wire_player(eng::scene& s, const battle_wiring& w, const battle_parts& parts, const battle_world& world) {
  player_act& player = *w.player;
  bg_repeat_script& bg = *parts.backdrop;
  eng::scene_object* camera = w.camera;
  player.main_camera = camera != nullptr ? camera->get_component<eng::camera>() : nullptr;
  player.camera_obj = camera;
  player.bg_1_set = bg.layers[bg_repeat_script::bg_1].parent;
  player.bg_2_set = bg.layers[bg_repeat_script::bg_2].parent;
  player.wood_set = bg.layers[bg_repeat_script::wood].parent;
  player.cloud_set_obj = s.find("home_cloud_set");
  player.home_obj = world.home_obj;
  player.bg_black_bg_obj = &world.cover->object();
  player.bg_black_bg_sprite = world.cover;
  player.event_pop_obj = w.game->event_pop_obj;
  player.revival_light_obj = world.light;
  player.monster_1_obj = parts.monster->monster_set_1_obj;
  player.boss_1_obj = parts.monster->boss_set_obj;
  player.player_collider = world.hero_collider;
  player.player_body = world.hero_body;
  player.monster = parts.monster;
  player.hud = w.hud;
  player.damage = parts.damage;
  player.effects = w.effects;
  player.backdrop = &bg;
  player.npc = w.npc;
  player.texts = w.text;
  player.sword = w.sword;
  player.story = story_link_of(w.events);
  player.gold_get = w.gold_get;
  player.music_obj = s.find("music_set");
  if (w.events != nullptr) w.events->player = &player;
}

// The game manager's, the screen's, the numbers' and the monsters' references.
void wire_battle(eng::scene& s, const battle_wiring& w, const battle_parts& parts, const battle_world& world) {
  game_manager& gm = *w.game;
  battle_ui_script& hud = *w.hud;
  monster_script& monster = *parts.monster;
  gm.player = w.player;
  gm.event_pop_obj = w.events != nullptr ? w.events->event_pop_obj : nullptr;

  hud.bg_black_skill_sprite = world.skill_dark;
  hud.player = w.player;
  hud.monster = &monster;
  hud.sword = w.sword;
  hud.effects = w.effects;

  wire_player(s, w, parts, world);

  parts.damage->camera_obj = w.camera;
  parts.damage->player_obj = &w.player->object();
  parts.damage->player = w.player;
  parts.damage->effects = w.effects;
  gm.monster = &monster;
  monster.effect_manager_effect_script = w.effects;
  monster.bg_black_skill_sprite = world.skill_dark;
  if (w.home != nullptr) w.home->command_re_set = [&gm] { gm.command_re_set(); };
}

}  // namespace

battle_parts build_battle(game_state& gs, eng::scene& s, const battle_wiring& w) {
  battle_parts out;
  s.add_system<eng::physics_world>();
  player_act& player = *w.player;
  game_manager& gm = *w.game;
  battle_ui_script& hud = *w.hud;

  battle_world world;
  world.home_obj = &gather_village_scenery(s);

  // The components.
  bg_repeat_script& bg = build_backdrop(gs, s, w.camera);
  out.backdrop = &bg;
  bg.home_bg_obj = s.find("home_bg");
  out.damage = &s.create_object("damage_num_manager").add_component<damage_num_script>(gs);
  out.damage->hud = &hud;
  out.monster = &s.create_object("monster_manager").add_component<monster_script>(gs);
  monster_script& monster = *out.monster;

  // The world: the monsters, the party, the hero's body, the covers and the light.
  build_monsters(s, monster, player, w.events);
  build_party_world(s, player);
  build_hero_body_and_cover(s, player.object(), w.camera, world);

  // The screen, back to front: each part is drawn in front of those built before it.
  eng::scene_object& root = build_screen_root(s, hud);
  build_battle_buttons(s, root, player, w.home);
  build_hero_panel(s, root, hud);
  build_monster_panel(s, root, hud, monster, player);
  build_fever_gauge(s, root, hud);
  build_status_labels(s, root, gm, player, monster);
  const strip_parts strips = build_strips(s, root, gm, hud, player);
  const tap_buttons taps = build_tap_buttons(s, root, gm, player);
  build_pet_buttons(gs, s, player, root);
  build_slots(gs, s, strips, taps, gm, hud, bg);
  build_strip_gates(s, *strips.strips, gm, hud);
  build_strike_effects(s, *strips.strips, root, *out.damage);
  build_counter_panel(s, root, gm, monster, player);
  build_damage_numbers(s, root, *out.damage);
  if (w.text != nullptr) build_stage_banner(s, root, *w.text);  // slides in at each wave
  build_continue_pop(s, root, player, w.ads);
  battery_save_script& battery = build_battery_save(gs, s, w, player);
  build_leave_buttons(s, battery, player);
  eng::scene_object* village_battle = build_village_battle_button(gs, s, player);
  build_screen_view(gs, s, root, *world.home_obj, village_battle);

  wire_battle(s, w, out, world);
  return out;
}

// ================================================================ screenshots

namespace {

// Clears the waves at once once the battle has opened its input, so that the boss comes.
class boss_driver : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (player == nullptr || done || !gs.game.command_start || gs.game.stage_sub_num >= 5) return;
    gs.game.stage_sub_num = 4;
    gs.game.stage_monster_kill = monsters::kill_target(4);
    // A blow of exactly the hit points left.
    if (player->damage != nullptr) player->damage->apply_to_monster(gs.battle_ui.hp_monster_now);
    done = true;
  }
  player_act* player = nullptr;
  bool done = false;
};

// Fights the boss as a quick player would: taps the side the hit zone asks for 7.5 times a second until a
// fever runs and numbers are in the air; with `counter`, then lets the boss attack and taps the first two
// arrows of its counter chain. The hero is kept standing and the boss holds back until then.
class fever_driver : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (gm == nullptr) return;
    const bool boss_up = gs.game.command_start && gs.game.stage_sub_num == 5 &&
                         gs.monster.now_monster_num == 0 && gs.player.battle_ready == 1;
    if (!ready) {
      if (!boss_up) return;
      ready = true;
      gs.battle_ui.fever_num = 96.0f;
    }
    if (gs.battle_ui.fever_bool && !fever_seen) {
      fever_seen = true;
      eng::log::debug("fever_driver: fever at " + std::to_string(eng::time::realtime_since_startup()));
    }
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    if (!attacked) gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
    if (++frame % 8 != 0) return;
    if (gs.monster.boss_big_attack) {
      // The chain's arrows, once revealed.
      const int step = gs.game.command_attack_step;
      if (step >= 1 && step <= 2 && chain_taps < 2) {
        ++chain_taps;
        eng::log::debug("fever_driver: chain tap " + std::to_string(chain_taps) + " at " +
                        std::to_string(eng::time::realtime_since_startup()));
        if (gm->command_attack_what[std::size_t(step - 1)] == 1) {
          gm->right_tab();
        } else {
          gm->left_tab();
        }
      }
      return;
    }
    if (eng::time::time_scale() != 1.0f || !gs.game.command_start) return;
    if (gs.battle_ui.fever_bool && ++taps_after_fever > 5 && counter && !attacked) {
      attacked = true;
      gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_full;  // the boss strikes now
      return;
    }
    if (attacked) return;
    if (gs.game.command_now_num == 1) {
      gm->right_tab();
    } else {
      gm->left_tab();
    }
  }
  game_manager* gm = nullptr;
  bool counter = false;
  bool ready = false;
  bool attacked = false;
  bool fever_seen = false;
  int frame = 0;
  int taps_after_fever = 0;
  int chain_taps = 0;
};

// Fights the first waves beside the save's party: taps the side the hit zone asks for 15 times a second
// until the equipped summon comes, then fires the heal and the lightning once each as soon as their first
// cool-downs are over. The hero is kept standing and the monsters hold back.
class party_driver : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (gm == nullptr || player == nullptr || !gs.game.command_start) return;
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
    if (gs.game.summon_active_bool && !summoned) {
      summoned = true;
      eng::log::debug("party_driver: summon at " + std::to_string(eng::time::realtime_since_startup()));
    }
    // Each skill once, when its first cool-down (from the battle's start) is over.
    if (summoned && !healed && player->pet_1_count == 0) {
      player->skill_heal();
      healed = player->pet_1_count > 0;
      if (healed) eng::log::debug("party_driver: heal at " + std::to_string(eng::time::realtime_since_startup()));
    }
    if (summoned && !cast && player->pet_2_count == 0) {
      player->skill_attack();
      cast = player->pet_2_count > 0;
      if (cast) eng::log::debug("party_driver: lightning at " + std::to_string(eng::time::realtime_since_startup()));
    }
    if (summoned || ++frame % 4 != 0 || eng::time::time_scale() != 1.0f) return;
    if (gs.game.command_now_num == 1) {
      gm->right_tab();
    } else {
      gm->left_tab();
    }
  }
  game_manager* gm = nullptr;
  player_act* player = nullptr;
  bool summoned = false;
  bool healed = false;
  bool cast = false;
  int frame = 0;
};

}  // namespace

bool battle_open(game_state& gs, eng::scene& s, std::string_view name) {
  player_act* player = s.find_component<player_act>();
  const bool first_wave = name == "battle" || name == "banner";
  if (player == nullptr ||
      (!first_wave && name != "boss" && name != "fever" && name != "counter" && name != "party")) {
    return false;
  }
  if (gs.player.battle_ready != 5 || gs.home_ui.home_ui_close) return false;
  player->battle_start();
  if (name == "party") {
    auto& d = s.create_object("party_driver").add_component<party_driver>(gs);
    d.gm = s.find_component<game_manager>();
    d.player = player;
    return true;
  }
  if (!first_wave) s.create_object("boss_driver").add_component<boss_driver>(gs).player = player;
  if (name == "fever" || name == "counter") {
    auto& d = s.create_object("fever_driver").add_component<fever_driver>(gs);
    d.gm = s.find_component<game_manager>();
    d.counter = name == "counter";
  }
  return true;
}

}  // namespace qm
