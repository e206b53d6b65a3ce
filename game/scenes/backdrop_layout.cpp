// The battle backdrop's objects.
#include "game/scenes/backdrop_layout.hpp"

#include <string>

#include "engine/core/math.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/content/content.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {

// World units. The pictures are 1750 wide and repeat side by side; the figures' feet stand at y -6, on the
// ground's path, which runs 175 below the ground's top edge.
namespace world {
constexpr float tile_w = 1750.0f;
constexpr float feet_y = -6.0f;
constexpr float path_below_top = 175.0f;
constexpr float ground_h = 420.0f;
constexpr float ground_top = feet_y + path_below_top;
constexpr float ground_bottom = ground_top - ground_h;
// The wood strip passes in front of the figures over the ground's lower part.
constexpr float wood_h = 260.0f;
// The far layers are lowered from where they would stand over a full-height view, so that the view above
// the battle's buttons shows the hills of far layer 1 rising over the ground and, over them, the distant
// land and the sky of far layer 2 up to the top bar.
constexpr float far_1_h = 700.0f;
constexpr float far_1_top = ground_top + 330.0f;
constexpr float far_2_h = 1100.0f;
constexpr float far_2_top = 870.0f;  // up to the top of the battle view, the camera resting above the fighters
// The earth under the ground, behind the arrow strips and the tap buttons, down past the lowest view.
constexpr float fill_h = 760.0f;
constexpr float fill_pic_w = 1080.0f;  // the plain picture it is made of
constexpr float fill_pic_h = 1920.0f;
// The sky over the farthest layer, for the views that rise above it (the adventure run's jumps).
constexpr float sky_h = 900.0f;
// The fills reach this far under their tile's edge (they are drawn behind it), so that no pixel row is left
// between the two where the view's scale rounds their edges apart.
constexpr float seam = 4.0f;
// Depths: the far layers and the ground behind the village's own backdrop (which hides them in the
// village), the wood strip in front of the figures.
constexpr float far_2_z = 400.0f;
constexpr float far_1_z = 380.0f;
constexpr float ground_z = 340.0f;
constexpr float fill_z = 1.0f;  // just behind its ground tile
constexpr float wood_z = -20.0f;
// The triggers ride on the camera, beyond the widest view (half width 506 at the village's size 900): a
// tile's marker at its right end reaches the leapfrog trigger once the whole tile is behind the view. Each
// trigger reaches far out, so that no camera step can jump over a marker.
constexpr float trigger_near = 990.0f;
constexpr float trigger_far = 3000.0f;
constexpr float trigger_y = 100.0f;
constexpr float trigger_h = 800.0f;  // the tiles' markers at any camera height, not the arrow strips far below
constexpr float marker = 10.0f;
}  // namespace world

// The earth under each set's ground: its lowest colour, a little darker.
constexpr std::uint32_t k_fill_colours[content::backdrop_set_count] = {
    0x2A5D24, 0x846A43, 0x1F3715, 0x50535C, 0x464F20, 0x8C959F, 0x8C7D58, 0x1F1826, 0x280C0E,
};
// The sky over each set's farthest layer: the colour at its top.
constexpr std::uint32_t k_sky_colours[content::backdrop_set_count] = {
    0xBADDF3, 0xBFD4D7, 0xBBDCE0, 0xBCC7E5, 0xB8D9E0, 0xC0DBF1, 0xAAD6EE, 0x666088, 0x75373D,
};

struct layer_row {
  const char* parent;  // the parent the battle slides, or null
  const char* list;    // the picture list by set
  float centre_y;
  float z;
};

constexpr layer_row k_layers[bg_repeat_script::layer_count] = {
    {nullptr, "ground_1_sprite_script", world::ground_top - world::ground_h * 0.5f, world::ground_z},
    {"wood_set", "bg_front_1_sprite_script", world::ground_bottom + world::wood_h * 0.5f, world::wood_z},
    {"bg_1_set", "bg_1_1_sprite_script", world::far_1_top - world::far_1_h * 0.5f, world::far_1_z},
    {"bg_2_set", "bg_2_1_sprite_script", world::far_2_top - world::far_2_h * 0.5f, world::far_2_z},
};

eng::scene_object& trigger(eng::scene& s, const char* name, eng::scene_object* camera, float side) {
  auto& o = s.create_object(name, camera);
  const float w = world::trigger_far - world::trigger_near;
  o.set_local_position(side * (world::trigger_near + w * 0.5f), world::trigger_y, 0.0f);
  o.add_component<eng::box_collider>(eng::vec2{w, world::trigger_h}).set_trigger(true);
  return o;
}

}  // namespace

bg_repeat_script& build_backdrop(game_state& gs, eng::scene& s, eng::scene_object* camera) {
  if (eng::physics_world::of(s) == nullptr) s.add_system<eng::physics_world>();
  auto& root = s.create_object("battle_bg_set");

  // The leapfrog trigger behind the view carries the instance the battle calls; the wrap-back trigger
  // ahead of it sends the objects of the wrap-back names back.
  auto& back = trigger(s, "bg_repeat_manager", camera, -1.0f);
  auto& bg = back.add_component<bg_repeat_script>(gs);
  auto& ahead = trigger(s, "bg_repeat_wrap", camera, 1.0f);
  ahead.add_component<bg_repeat_script>(gs).l_r_chk = true;

  for (std::size_t i = 0; i < bg_repeat_script::layer_count; ++i) {
    const layer_row& r = k_layers[i];
    bg_repeat_script::layer& l = bg.layers[i];
    l.sprites = content::sprite_list(r.list);
    eng::scene_object* parent = &root;
    if (r.parent != nullptr) {
      parent = &s.create_object(r.parent, &root);
      l.parent = parent;
    }
    for (std::size_t t = 0; t < 2; ++t) {
      auto& tile = s.create_object(std::string(bg_repeat_script::tile_names[i][t]), parent);
      tile.set_local_position(t == 0 ? 0.0f : bg_repeat_script::reset_spacing, r.centre_y, r.z);
      auto& pic = tile.add_component<eng::sprite_renderer>(l.sprites.empty() ? "" : l.sprites[0]);
      // The marker at the tile's right end, which the leapfrog trigger meets; a trigger itself, so the loot
      // falling through the battle never lands on it.
      tile.add_component<eng::box_collider>(eng::vec2{world::marker, world::marker},
                                            eng::vec2{world::tile_w * 0.5f - world::marker, 0.0f})
          .set_trigger(true);
      l.tile[t] = &tile;
      l.renderer[t] = &pic;
      if (i == bg_repeat_script::ground) {
        auto& fill = s.create_object(std::string(bg_repeat_script::tile_names[i][t]) + "_earth", &tile);
        fill.set_local_position(0.0f, world::ground_bottom + world::seam - world::fill_h * 0.5f - r.centre_y,
                                world::fill_z);
        fill.set_local_scale(world::tile_w / world::fill_pic_w, world::fill_h / world::fill_pic_h);
        l.fill[t] = &fill.add_component<eng::sprite_renderer>("ui_white");
      } else if (i == bg_repeat_script::bg_2) {
        auto& fill = s.create_object(std::string(bg_repeat_script::tile_names[i][t]) + "_sky", &tile);
        fill.set_local_position(0.0f, world::far_2_top - world::seam + world::sky_h * 0.5f - r.centre_y,
                                world::fill_z);
        fill.set_local_scale(world::tile_w / world::fill_pic_w, world::sky_h / world::fill_pic_h);
        l.fill[t] = &fill.add_component<eng::sprite_renderer>("ui_white");
      }
    }
  }
  for (std::uint32_t c : k_fill_colours) bg.layers[bg_repeat_script::ground].fill_colours.push_back(eng::color::rgb(c));
  for (eng::sprite_renderer* f : bg.layers[bg_repeat_script::ground].fill)
    f->set_color(eng::color::rgb(k_fill_colours[0]));
  for (std::uint32_t c : k_sky_colours) bg.layers[bg_repeat_script::bg_2].fill_colours.push_back(eng::color::rgb(c));
  for (eng::sprite_renderer* f : bg.layers[bg_repeat_script::bg_2].fill) f->set_color(eng::color::rgb(k_sky_colours[0]));
  return bg;
}

}  // namespace qm
