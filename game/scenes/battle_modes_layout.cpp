// The battle's auto play screen, the adventure run's course and overlay, and their wiring.
#include "game/scenes/battle_modes_layout.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/battle/adven_script.hpp"
#include "game/battle/battery_save_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/scenes/battle_layout.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/scenes/village_layout.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_component.hpp"
#include "game/texts/interface_texts.hpp"

namespace qm {

using namespace ui_build;

namespace {

// ================================================================ the screen (canvas units)
namespace layout {
// The auto button, in the battle buttons' row beside the weapon button.
constexpr float auto_x = -110.0f;
constexpr float buttons_y = 690.0f;
constexpr float auto_w = 150.0f;
constexpr float auto_h = 100.0f;
// The offer and the notice.
constexpr float pop_w = 820.0f;
constexpr float offer_h = 640.0f;
constexpr float notice_h = 520.0f;
constexpr float pop_text_w = 700.0f;
constexpr int pop_text_size = 44;
constexpr float pop_button_w = 300.0f;
constexpr float pop_button_h = 120.0f;
// The auto play bar over the strips, its labels, the boss icon and the stop control at its right end.
constexpr float bar_y = -575.0f;
constexpr float bar_w = 900.0f;
constexpr float bar_h = 84.0f;
constexpr float bar_text_w = 600.0f;
constexpr int bar_text_size = 40;
constexpr float boss_icon_x = -330.0f;
constexpr float boss_icon = 64.0f;
constexpr float stop_x = 395.0f;
constexpr float stop = 72.0f;
// The adventure's top bar: slides between the run's heights (adven_script) under this anchor, so that out of
// view it hides behind the top bar of the totals; right of the weapon and auto buttons, left of the options.
constexpr float top_anchor_y = 260.0f;
constexpr float top_x = 185.0f;
constexpr float top_w = 440.0f;
constexpr float top_h = 84.0f;
// The progress icon rides from the bar's left end to the goal flag at its right (the course's goal times the
// icon's rate from the camera's x).
constexpr float track_x = -175.0f;
constexpr float run_icon = 60.0f;
constexpr float goal_icon = 56.0f;
// The hint, on the ground under the hero's feet (who stand lower than the screen's middle by the battle
// camera's rest); the jump faces over the whole of the two tap buttons, whose shape they have.
constexpr float hint_y = -260.0f - player_act::battle_camera_y * 960.0f / 770.0f;
constexpr float hint_w = 900.0f;
constexpr int hint_size = 60;
constexpr float tap_y = -760.0f;
constexpr float tap_x = 275.0f;
constexpr float jump_w = 500.0f;
constexpr float jump_h = 300.0f;
}  // namespace layout

constexpr std::uint32_t white = 0xFFFFFF;

// ================================================================ the course (world units)
namespace course {
constexpr float z = -5.0f;
// The ground: two long slabs, their top at the hero's feet.
constexpr float ground_h = 200.0f;
constexpr float ground_1_from = -2000.0f;
constexpr float ground_split = 14000.0f;
constexpr float ground_2_to = 30000.0f;
// A trap's picture has its spikes' base 36 under its centre line's top half: drawn so, the spikes stand on
// what carries them.
constexpr float trap_picture_base = 36.0f;
constexpr float stone_layer = 60.0f;  // a stone is a stack of planks of this height
// The goal: a flag and a tall trigger over it.
constexpr float goal_w = 100.0f;
constexpr float goal_h = 900.0f;
constexpr float goal_picture_base = 150.0f;
}  // namespace course

// The hero on the run: his ground sensor (in his own units, scaled by 175 with him) just under his feet.
constexpr eng::vec2 k_sensor_size{0.3f, 0.06f};

using K = course_piece::kind;
constexpr course_piece T(float dx, float base = 0.0f) { return {K::trap, dx, base}; }
constexpr course_piece S(float dx, float top) { return {K::stone, dx, top}; }

eng::sprite_renderer& sprite(eng::scene& s, std::string name, eng::scene_object* parent, std::string_view pic, float x,
                             float y, float z) {
  auto& o = s.create_object(std::move(name), parent);
  o.set_local_position(x, y, z);
  return o.add_component<eng::sprite_renderer>(pic);
}

void build_auto_play(eng::scene& s, eng::scene_object& root, player_act& player) {
  player_act* p = &player;
  built_button autob = button(s, "btn_auto", &root, "btn_auto", layout::auto_x, layout::buttons_y, layout::auto_w,
                              layout::auto_h, [p] { p->auto_play_pop_open(); });
  player.auto_btn_Button = autob.button;
  battle_button_caption(s, "text_auto", *autob.obj, label_text(ui_label::text_auto));

  // The offer.
  {
    built_panel offer =
        panel(s, "auto_play_pop", &root, 0, 0, layout::pop_w, layout::offer_h, "auto_play_pop_title", "Start Autoplay");
    player.auto_play_pop_obj = offer.root;
    label(s, "auto_play_pop_text", offer.body, "You can not enter the boss stage during auto play", 0, 40,
          layout::pop_text_w, 200, layout::pop_text_size);
    const float y = -layout::offer_h * 0.5f + 110.0f;
    button(s, "auto_play_btn", offer.body, "ui_button_green", -180, y, layout::pop_button_w, layout::pop_button_h,
           [p] { p->auto_play_btn(); }, "auto_play_btn_text", "Start");
    button(s, "auto_play_pop_close", offer.body, "ui_button_red", 180, y, layout::pop_button_w, layout::pop_button_h,
           [p] { p->auto_play_pop_close(); }, "auto_play_pop_close_text", "Close");
  }
  // The notice.
  {
    built_panel notice = panel(s, "auto_play_no_pop", &root, 0, 0, layout::pop_w, layout::notice_h, "", "");
    player.auto_play_no_pop_obj = notice.root;
    label(s, "auto_play_no_pop_text", notice.body, "Autoplay is not available in dungeons and boss battles!", 0, 60,
          layout::pop_text_w, 240, layout::pop_text_size);
    button(s, "auto_play_no_pop_close", notice.body, "ui_button_red", 0, -layout::notice_h * 0.5f + 110.0f,
           layout::pop_button_w, layout::pop_button_h, [p] { p->auto_play_no_pop_close(); },
           "auto_play_no_pop_close_text", "Close");
  }
  // The bar.
  {
    auto& bar = image(s, "auto_play_bottom_obj", &root, "ui_auto_bar", 0, layout::bar_y, layout::bar_w, layout::bar_h);
    player.auto_play_bottom_obj = &bar.object();
    player.auto_play_text_1 =
        &label(s, "auto_play_text_1", &bar.object(), "Autoplaying.", 0, 0, layout::bar_text_w, layout::bar_h - 12,
               layout::bar_text_size, white)
             .object();
    player.auto_play_text_2 =
        &label(s, "auto_play_text_2", &bar.object(), "Boss Clear Fail!", 0, 0, layout::bar_text_w,
               layout::bar_h - 12, layout::bar_text_size, 0xFFB0A0)
             .object();
    player.auto_play_text_2->set_active(false);
    player.auto_play_boss_icon =
        &marker(s, "auto_play_boss_icon", &bar.object(), "icon_kill", layout::boss_icon_x, 0, layout::boss_icon);
    button(s, "auto_play_end", &bar.object(), "icon_close", layout::stop_x, 0, layout::stop, layout::stop,
           [p] { p->auto_play_end(); });
    bar.object().set_active(false);
  }
}

void build_trap_piece(eng::scene& s, eng::scene_object& set, const course_piece& piece, std::size_t k) {
  const float set_y = adven_script::trap_height;
  if (piece.what == K::trap) {
    const float base = course_ground_top + piece.top;
    auto& o = s.create_object("trap", &set);
    o.set_local_position(piece.dx, base + course::trap_picture_base - set_y, 0.0f);
    o.add_component<eng::sprite_renderer>("adven_trap");
    auto& box = o.add_component<eng::box_collider>(eng::vec2{course_trap_w, course_trap_h},
                                                   eng::vec2{0.0f, course_trap_h * 0.5f - course::trap_picture_base});
    box.set_trigger(true);
    return;
  }
  auto& o = s.create_object("stone", &set);
  const float mid = course_ground_top + piece.top * 0.5f;
  o.set_local_position(piece.dx, mid - set_y, 0.0f);
  o.add_component<eng::box_collider>(eng::vec2{course_stone_w, piece.top});
  const int planks = std::max(1, int(piece.top / course::stone_layer + 0.5f));
  for (int i = 0; i < planks; ++i) {
    const float y = -piece.top * 0.5f + course::stone_layer * (float(i) + 0.5f);
    sprite(s, "stone_plank_" + std::to_string(k) + "_" + std::to_string(i), &o, "adven_platform", 0, y, 0);
  }
}

void build_course(eng::scene& s, adven_script& adven) {
  auto& layer = s.create_object("trap_obj");
  adven.trap_obj = &layer;
  // The ground of the run, in two slabs.
  const float grounds[2][2] = {{course::ground_1_from, course::ground_split}, {course::ground_split, course::ground_2_to}};
  for (int g = 0; g < 2; ++g) {
    auto& ground = s.create_object(g == 0 ? std::string(adven_ground_chk::ground_1) : std::string(adven_ground_chk::ground_2),
                                   &layer);
    const float w = grounds[g][1] - grounds[g][0];
    ground.set_local_position((grounds[g][0] + grounds[g][1]) * 0.5f, course_ground_top - course::ground_h * 0.5f,
                              course::z);
    ground.add_component<eng::box_collider>(eng::vec2{w, course::ground_h});
  }
  // The trap sets, parked until a course takes them.
  const auto& sets = trap_sets();
  for (std::size_t i = 0; i < sets.size() && i < adven.trap_set_obj.size(); ++i) {
    auto& set = s.create_object(std::string("trap_set_") + adven_script::all_trap_sets[i], &layer);
    set.set_local_position(0.0f, adven_script::parked_height, course::z);
    for (std::size_t k = 0; k < sets[i].size(); ++k) build_trap_piece(s, set, sets[i][k], k);
    adven.trap_set_obj[i] = &set;
  }
  // The goal, beyond the last trap.
  auto& goal = s.create_object("adven_win", &layer);
  goal.set_local_position(course_goal_x, course_ground_top + course::goal_h * 0.5f, course::z);
  goal.add_component<eng::box_collider>(eng::vec2{course::goal_w, course::goal_h}).set_trigger(true);
  sprite(s, "adven_goal_flag", &goal, "adven_goal", 0, course::goal_picture_base - course::goal_h * 0.5f, 0);
}

void build_overlay(eng::scene& s, eng::scene_object& root, adven_script& adven) {
  auto& ui = ui_obj(s, "adven_ui", &root, 0, 0, 1080, 1920);
  adven.trap_ui = &ui;
  auto& anchor = ui_obj(s, "adven_top_anchor", &root, layout::top_x, layout::top_anchor_y, 10, 10);
  auto& bar = image(s, "adven_top_set", &anchor, "ui_auto_bar", 0, adven_script::top_hidden_y, layout::top_w,
                    layout::top_h);
  adven.top_set = &bar.object();
  auto& track = ui_obj(s, "adven_track", &bar.object(), layout::track_x, 0, 10, 10);
  image(s, "adven_goal_icon", &track, "adven_goal", course_goal_x * adven_script::run_icon_rate, 0,
        layout::goal_icon * 0.53f, layout::goal_icon);
  adven.run_icon = &image(s, "adven_run_icon", &track, "portrait_player", 0, 0, layout::run_icon, layout::run_icon).object();
  auto& hint = label(s, "adven_info_text", &ui, "Tap the button to jump!", 0, layout::hint_y, layout::hint_w, 90,
                     layout::hint_size, white);
  hint.set_effect(eng::text_effect::outline, eng::color::rgb(0x2A1C10), {3.0f, -3.0f});
  adven.adven_info_text = &hint;
  for (int side = -1; side <= 1; side += 2) {
    image(s, side < 0 ? "adven_jump_left" : "adven_jump_right", &ui, "btn_jump", float(side) * layout::tap_x,
          layout::tap_y, layout::jump_w, layout::jump_h);
  }
  ui.set_active(false);
}

void build_hero_contacts(game_state& gs, eng::scene& s, player_act& player) {
  eng::scene_object& hero = player.object();
  if (player.player_body != nullptr) {
    player.player_body->set_fixed_rotation(true);
    player.player_body->set_gravity_scale(course_hero_gravity_scale);
  }
  player_act* p = &player;
  hero.add_component<eng::contact_listener>().on_contact_begin(
      [p](const std::string& other, eng::scene_object&) { p->player_contact(other); });
  auto& sensor = s.create_object("adven_ground_chk", &hero);
  sensor.add_component<eng::box_collider>(k_sensor_size).set_trigger(true);
  auto& chk = sensor.add_component<adven_ground_chk>(gs);
  sensor.add_component<eng::contact_listener>().on_contact_begin(
      [&chk](const std::string& other, eng::scene_object&) { chk.contact(other); });
}

}  // namespace

const std::vector<std::vector<course_piece>>& trap_sets() {
  // Spikes want a jump; a stone is a ledge to hop onto (the hero cannot walk through its side).
  static const std::vector<std::vector<course_piece>> sets = {
      /* a */ {T(0)},
      /* b */ {T(-300), T(300)},
      /* c */ {T(-500), T(0), T(500)},
      /* d */ {S(0, 60)},
      /* e */ {S(-200, 60), T(400)},
      /* f */ {T(-400), S(200, 60)},
      /* g */ {S(0, 60), T(450)},
      /* h */ {T(-450), T(0), T(450)},
      /* i */ {S(-250, 60), S(150, 120)},
      /* j */ {T(-250), S(250, 60)},
      /* k */ {T(-400), T(0), T(400)},
      /* l */ {S(-250, 60), T(300)},
      /* m */ {T(-350), S(150, 120)},
      /* n */ {S(-400, 60), S(0, 120), S(400, 180)},
      /* o */ {T(-200), T(200)},
      /* p */ {S(0, 180)},
      /* q */ {T(-550), S(0, 60), T(500)},
      /* r */ {T(-550), T(-150), S(300, 60)},
  };
  return sets;
}

battle_modes_parts build_battle_modes(game_state& gs, eng::scene& s, player_act& player, eng::scene_object* camera) {
  battle_modes_parts out;
  eng::scene_object* root = s.find("battle_ui_set");
  if (root != nullptr) build_auto_play(s, *root, player);

  auto& adven = s.create_object("adven_manager").add_component<adven_script>(gs);
  adven.camera_obj = camera;
  out.adven = &adven;
  player.adven = &adven;
  build_course(s, adven);
  if (root != nullptr) build_overlay(s, *root, adven);
  // What the run does not use goes away while it is on: no monster, no arrow strips, no fever.
  for (const char* name : {"monster_panel", "command_set_obj", "fever_bar_back", "fever_bar", "stage_num_text"}) {
    if (eng::scene_object* o = s.find(name)) adven.battle_only.push_back(o);
  }
  build_hero_contacts(gs, s, player);
  return out;
}

}  // namespace qm

// ================================================================ the pilot, screenshots and tools

namespace qm {

namespace {

// Runs the adventure as a careful player would: a jump as a trap comes near or as a stone stands in the way.
class adven_pilot_script : public game_component {
 public:
  using game_component::game_component;

  void fixed_update() override {
    if (player == nullptr || adven == nullptr || !gs.player.adven_bool || gs.player.battle_ready != 100) return;
    const float feet = player->object().world_position().y;
    const float front = player->object().world_position().x + adven_pilot::hero_half_width;
    for (eng::scene_object* set : adven->trap_set_obj) {
      if (set == nullptr || set->local_position().y != adven_script::trap_height) continue;
      for (eng::scene_object* piece : set->children()) {
        const float x = piece->world_position().x;
        const bool trap = piece->name() == "trap";
        const float left = x - (trap ? course_trap_w : course_stone_w) * 0.5f;
        const float gap = left - front;
        if (trap) {
          const float base = piece->world_position().y - course::trap_picture_base;
          if (gap >= 0.0f && gap < adven_pilot::trap_lead && feet < base + course_trap_h) player->player_jump();
        } else {
          auto* box = piece->get_component<eng::box_collider>();
          const float top = piece->world_position().y + (box != nullptr ? box->size().y * 0.5f : 0.0f);
          if (gap > -adven_pilot::hero_half_width && gap < adven_pilot::stone_lead && feet < top - 1.0f) {
            player->player_jump();
          }
        }
      }
    }
  }
  player_act* player = nullptr;
  adven_script* adven = nullptr;
};

// Opens the battle's input and then auto play from its offer, as a player would press the two buttons.
class auto_open_script : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (player == nullptr || done || !gs.game.command_start) return;
    done = true;
    player->auto_play_pop_open();
    if (start) player->auto_play_btn();
  }
  player_act* player = nullptr;
  bool start = true;
  bool done = false;
};

// Brings a battle to one of its pop-ups or screens once its input is open: four seconds on, the leave
// question as the home button opens it or the continue question after a hit the hero does not survive; a
// second into auto play, the battery-saving screen from the leave question's button.
class battle_moment_script : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (player == nullptr || done || !gs.game.command_start) return;
    // Some seconds in, once the notices of the battle's start have gone.
    if (name == "battery_save" && !gs.game.auto_play) return;
    if (++frames < (name == "battery_save" ? 60 : 240)) return;
    done = true;
    if (name == "leave" || name == "battery_save") player->battle_out_pop_open();
    if (name == "battery_save" && battery != nullptr) battery->battery_save_open();
    if (name == "continue" && hud != nullptr) {
      gs.battle_ui.hp_player_now = eng::decimal(1);
      hud->monster_attack();
    }
  }
  std::string name;
  player_act* player = nullptr;
  battle_ui_script* hud = nullptr;
  battery_save_script* battery = nullptr;
  bool done = false;
  int frames = 0;
};

}  // namespace

void add_adven_pilot(game_state& gs, eng::scene& s) {
  auto* player = s.find_component<player_act>();
  auto* adven = s.find_component<adven_script>();
  if (player == nullptr || adven == nullptr) return;
  auto& pilot = s.create_object("adven_pilot").add_component<adven_pilot_script>(gs);
  pilot.player = player;
  pilot.adven = adven;
}

bool battle_modes_open(game_state& gs, eng::scene& s, std::string_view name) {
  player_act* player = s.find_component<player_act>();
  if (player == nullptr) return false;
  if (gs.player.battle_ready != 5 || gs.home_ui.home_ui_close) return false;
  if (name == "auto" || name == "auto_offer" || name == "battery_save") {
    if (!battle_open(gs, s, "battle")) return false;
    auto& d = s.create_object("auto_open").add_component<auto_open_script>(gs);
    d.player = player;
    d.start = name != "auto_offer";
    if (name == "auto" || name == "auto_offer") return true;
  }
  if (name == "battery_save" || name == "leave" || name == "continue") {
    if (name != "battery_save" && !battle_open(gs, s, "battle")) return false;
    auto& m = s.create_object("battle_moment").add_component<battle_moment_script>(gs);
    m.name = std::string(name);
    m.player = player;
    m.hud = s.find_component<battle_ui_script>();
    m.battery = s.find_component<battery_save_script>();
    return true;
  }
  if (name == "wait") {
    // The home button pressed while the hero runs in: the request waits for the battle's start.
    if (!battle_open(gs, s, "battle")) return false;
    player->battle_out_pop_open();
    return player->home_pop_wait_obj != nullptr && player->home_pop_wait_obj->active_self();
  }
  if (name == "bonus") {
    // The shop's free supply box, taken: its pop-up over the shop.
    game_manager* gm = s.find_component<game_manager>();
    if (gm == nullptr || !home_ui_script::gate_open(gs, building::shop) || !village_open_pop(gs, s, pop::shop)) return false;
    gm->bonus_time_go();
    return gm->bonus_pop != nullptr && gm->bonus_pop->active_self();
  }
  if (name != "dungeon_run" && name != "adventure" && name != "adventure_course") return false;
  if (!home_ui_script::gate_open(gs, building::dungeon)) return false;
  // The keys the run costs, as a player who saved them up would have them.
  player->dungeon_no_cost_chk();
  economy::earn_keys(gs, std::max(0, std::max(player->dungeon_key_cost_1, player->dungeon_key_cost_2) - gs.game.key_total));
  if (!village_open_pop(gs, s, pop::dungeon)) return false;
  player->dungeon_no_cost_chk();
  if (name == "dungeon_run") {
    player->dungeon_start_nomal();
    return gs.player.dungeon_start_normal_bool;
  }
  player->dungeon_start_adven();
  if (gs.player.adven_bool) add_adven_pilot(gs, s);
  return gs.player.adven_bool;
}

}  // namespace qm
