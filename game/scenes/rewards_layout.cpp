// The loot's objects, their look and their wiring.
#include "game/scenes/rewards_layout.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/content.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/scenes/battle_layout.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/state/game_component.hpp"

namespace qm {

namespace {

// ================================================================ the look
namespace world {
// The ground the pickups and the chest land on: its top at the hero's feet.
constexpr float ground_top = -6.0f;
constexpr float ground_w = 6000.0f;
constexpr float ground_h = 200.0f;
// Pickups: a round body a little smaller than the picture, bouncing a little.
constexpr float pickup_radius = 0.42f;  // of the picture's size
constexpr float pickup_bounce = 0.35f;
constexpr float pickup_friction = 0.6f;
// The pull toward the top bar: strong enough to lift a pickup that keeps a tenth of its fall weight
// (about 980 units/s^2) to the top in about half a second, damped so it curves in without overshooting.
constexpr float pull_force = 7000.0f;
constexpr float pull_frequency = 2.0f;
constexpr float pull_damping = 0.8f;
// The chest: a box on the ground in front of the hero.
constexpr float chest_z = -10.0f;
constexpr float chest_w = 150.0f;
constexpr float chest_h = 116.0f;
constexpr float chest_scale = 1.0f;
constexpr float pet_scale = 150.0f;
}  // namespace world

// A card that, eased in to its resting height, stays clear of the hero's head below it.
namespace box {
constexpr float w = 400.0f;
constexpr float h = 310.0f;
constexpr float frame = 180.0f;   // the glowing frame behind the item
constexpr float item = 150.0f;
constexpr float item_y = 45.0f;
constexpr float text_y = -100.0f;
constexpr float text_w = 370.0f;
constexpr float text_h = 72.0f;
constexpr int text_size = 40;
constexpr int text_min = 28;
constexpr float lv_up_x = 135.0f;
constexpr float lv_up_y = 110.0f;
constexpr float lv_up = 76.0f;
}  // namespace box

struct pickup_look {
  const char* name;     // "gold": members gold_1_obj .., pictures gold_1_img ..
  const char* picture;  // catalogue name
  float w, h;           // world units
};
constexpr pickup_look k_looks[kCurrencyCount] = {
    {"gold", "drop_gold", 58, 58}, {"iron", "drop_iron", 62, 62}, {"key", "drop_key", 80, 50}, {"gem", "drop_gem", 62, 62}};

constexpr std::uint32_t ink = 0x3A2410;

using ui_build::image;
using ui_build::ui_obj;

// One reward box: a card with a glowing frame round the item's picture and its name under it, parked
// outside the view.
gold_get_script::reward_box make_box(eng::scene& s, eng::scene_object* parent, const std::string& name,
                                     std::string_view list) {
  gold_get_script::reward_box b;
  auto& card = image(s, name, parent, "ui_notice_panel", 1000.0f, 1000.0f, box::w, box::h);
  b.obj = &card.object();
  image(s, name + "_frame", b.obj, "ui_box_selected", 0, box::item_y, box::frame, box::frame);
  b.pictures = content::sprite_list(list);
  b.image = &image(s, name + "_Image", b.obj, b.pictures.empty() ? "" : b.pictures[0], 0, box::item_y, box::item,
                   box::item);
  b.image->set_preserve_aspect(true);
  auto& t = ui_obj(s, name + "_Text", b.obj, 0, box::text_y, box::text_w, box::text_h).add_component<eng::ui_text>();
  t.set_font_size(box::text_size);
  t.set_best_fit(true);
  t.set_best_fit_min_size(box::text_min);
  t.set_best_fit_max_size(box::text_size);
  t.set_alignment(eng::text_anchor::middle_center);
  t.set_color(eng::color::rgb(ink));
  b.text = &t;
  return b;
}

// Runs after every other component's update: the camera has moved, so the marks and the pictures
// follow it in the same frame.
class pickup_view : public eng::component {
 public:
  void update() override {
    if (gold_get != nullptr) gold_get->view_set();
  }
  gold_get_script* gold_get = nullptr;
};

// The pools of pickups, one per currency: each member a body that falls, bounces and is pulled to the top
// bar, and its picture on the canvas; and the mark where each currency's pickups arrive.
void build_pickup_pools(eng::scene& s, eng::scene_object& canvas, gold_get_script& g, const rewards_wiring& w) {
  std::array<gold_get_script::member*, kCurrencyCount> members = {g.gold_obj.data(), g.iron_obj.data(),
                                                                  g.key_obj.data(), g.gem_obj.data()};
  const int counts[kCurrencyCount] = {gold_get_script::gold_count, gold_get_script::iron_count,
                                      gold_get_script::key_count, gold_get_script::gem_count};
  for (int c = 0; c < kCurrencyCount; ++c) {
    const pickup_look& look = k_looks[c];
    for (int i = 0; i < counts[c]; ++i) {
      gold_get_script::member& m = members[std::size_t(c)][i];
      const std::string stem = std::string(look.name) + "_" + std::to_string(i + 1);
      auto& o = s.create_object(stem + "_obj");
      m.obj = &o;
      m.body = &o.add_component<eng::rigid_body>(eng::body_type::dynamic);
      m.body->set_fixed_rotation(true);
      auto& shape = o.add_component<eng::circle_collider>(world::pickup_radius * std::max(look.w, look.h));
      shape.set_bounciness(world::pickup_bounce);
      shape.set_friction(world::pickup_friction);
      m.shape = &shape;
      m.joint = &o.add_component<eng::target_joint>();
      m.joint->set_max_force(world::pull_force);
      m.joint->set_frequency(world::pull_frequency);
      m.joint->set_damping_ratio(world::pull_damping);
      m.joint->set_enabled(false);
      o.set_active(false);
      m.image = &image(s, stem + "_img", &canvas, look.picture, 0, 0, look.w, look.h);
      m.image->set_preserve_aspect(true);
      m.image->object().set_active(false);
    }
    gold_get_script::pickup_pool& p = g.pool(currency(c));
    p.mark = &s.create_object(std::string("top_") + look.name + "_col_obj");
    p.icon_x = w.top.icon_x[c];
    p.icon_y = w.top.icon_y;
    p.num_text = w.top.totals[c];
    p.num_obj = p.num_text != nullptr ? &p.num_text->object() : nullptr;
  }
}

}  // namespace

void build_rewards(eng::scene& s, gold_get_script& g, const rewards_wiring& w) {
  if (eng::physics_world::of(s) == nullptr) s.add_system<eng::physics_world>();
  g.camera_obj = w.camera;
  g.main_camera = w.camera != nullptr ? w.camera->get_component<eng::camera>() : nullptr;
  if (w.player != nullptr) {
    player_act* player = w.player;
    g.new_battle_home_show = [player] { player->new_battle_home_show(); };
    g.friend_show_chk = [player] { player->friend_show_chk(); };
  }
  g.player_obj = w.player != nullptr ? &w.player->object() : nullptr;
  g.sword = w.sword;
  g.armor = w.armor;
  g.summon = w.summon;
  g.effects = w.effects;
  g.texts = w.text;
  g.new_blacksmith_obj = s.find("new_blacksmith");
  g.new_treasure_icon = s.find("new_item");
  for (int i = 0; i < 3; ++i) g.new_artifact_icon[std::size_t(i)] = s.find("treasure_box_" + std::to_string(27 + i) + "_new");

  // ---- the ground
  auto& ground = s.create_object("reward_ground");
  ground.set_local_position(0, world::ground_top - world::ground_h * 0.5f, 0);
  ground.add_component<eng::rigid_body>(eng::body_type::static_body);
  ground.add_component<eng::box_collider>(eng::vec2{world::ground_w, world::ground_h});
  g.ground_obj = &ground;

  // ---- the pictures' canvas: over the battle screen, under the village's pop-ups and the top bar
  auto& canvas = s.create_object("reward_canvas");
  canvas.add_component<eng::ui_canvas>().set_sort_order(-2);

  build_pickup_pools(s, canvas, g, w);

  // ---- the reward chest, invisible until a boss drops it
  {
    auto& chest = s.create_object("treasure_chest_obj");
    chest.set_local_position(0, world::ground_top + world::chest_h * 0.5f, world::chest_z);
    chest.set_local_scale(world::chest_scale, world::chest_scale);
    g.treasure_chest_sprite_script = content::sprite_list("treasure_chest_sprite_script");
    g.treasure_chest_sprite = &chest.add_component<eng::sprite_renderer>(
        g.treasure_chest_sprite_script.empty() ? "" : g.treasure_chest_sprite_script[0]);
    g.treasure_chest_sprite->set_alpha(0.0f);
    g.treasure_chest_body = &chest.add_component<eng::rigid_body>(eng::body_type::static_body);
    g.treasure_chest_body->set_fixed_rotation(true);
    auto& shape = chest.add_component<eng::box_collider>(eng::vec2{world::chest_w, world::chest_h});
    shape.set_trigger(true);
    shape.set_friction(0.8f);
    g.treasure_chest_shape = &shape;
    g.treasure_chest_obj = &chest;
  }
  // The fourth pet's figure, which the chest of stage 1000 shows above itself.
  {
    auto& pet = s.create_object("pet_sin_obj");
    pet.set_local_scale(world::pet_scale, world::pet_scale);
    pet.add_component<eng::skeleton_animation>(content::rig::pet_fourth).set_animation(0, "idle", true);
    pet.set_active(false);
    g.pet_sin_obj = &pet;
  }

  // ---- the reward boxes
  g.weapon_box_fly = make_box(s, &canvas, "weapon_box_fly", "weapon_box_fly_sprite_script");
  g.armor_box_fly = make_box(s, &canvas, "armor_box_fly", "armor_box_fly_sprite_script");
  g.summon_box_fly = make_box(s, &canvas, "summon_box_fly", "summon_box_fly_sprite_script");
  g.summon_lv_up_obj =
      &image(s, "summon_lv_up_obj", g.summon_box_fly.obj, "icon_upgrade", box::lv_up_x, box::lv_up_y, box::lv_up, box::lv_up)
           .object();
  g.summon_lv_up_obj->set_active(false);
  // The devils' items are named as the artifact panel names them, in whatever language it shows; without
  // that panel, by labels of their own (never shown themselves).
  auto item_label = [&](const char* panel_label, const char* name, const char* text) -> eng::ui_text* {
    if (eng::scene_object* o = s.find(panel_label)) {
      if (auto* t = o->get_component<eng::ui_text>()) return t;
    }
    auto& o = s.create_object(name, &canvas);
    o.set_active(false);
    return &o.add_component<eng::ui_text>(text);
  };
  g.mammon_item_name = item_label("mammon_artifact_name", "mammon_item_name", "Mammon's Soul");
  g.lilith_item_name = item_label("lilith_artifact_name", "lilith_item_name", "Wing of Lilith");

  s.create_object("pickup_view").add_component<pickup_view>().gold_get = &g;
}

// ================================================================ screenshots

namespace {

// Beats the boss as soon as it stands ready, so that its loot flies and its chest drops.
class boss_beater : public game_component {
 public:
  using game_component::game_component;

  void update() override {
    if (player == nullptr || done) return;
    if (!gs.game.command_start || gs.game.stage_sub_num != 5 || gs.monster.now_monster_num != 0) return;
    // A blow of exactly the hit points left.
    if (player->damage != nullptr) player->damage->apply_to_monster(gs.battle_ui.hp_monster_now);
    done = true;
  }
  player_act* player = nullptr;
  bool done = false;
};

}  // namespace

bool rewards_open(game_state& gs, eng::scene& s, const char* name) {
  if (std::string_view(name) != "boss_loot") return false;
  player_act* player = s.find_component<player_act>();
  if (player == nullptr || !battle_open(gs, s, "boss")) return false;
  s.create_object("boss_beater").add_component<boss_beater>(gs).player = player;
  return true;
}

}  // namespace qm
