// The actors' figures and their wiring.
#include "game/scenes/actor_layout.hpp"

#include <string>
#include <string_view>

#include "engine/render/skeleton_animation.hpp"
#include "engine/scene/scene.hpp"
#include "game/actors/npc_script.hpp"
#include "game/content/content.hpp"
#include "game/equipment/blacksmith_script.hpp"

namespace qm {

namespace {

// World units. Everyone stands with the hero on the village road (and on the battle's path), feet at y -6;
// the numbered residents a step further up the road, behind the others.
namespace world {
constexpr float road_y = -6.0f;
constexpr float people_y = 0.0f;
constexpr float story_z = -5.7f;  // until a story step places them
constexpr float home_z = -8.7f;
constexpr float second_home_z = -8.68f;
}  // namespace world

// Each figure: its rig, where it stands when the scene starts (the village placement moves most of them
// before anyone sees them) and whether it is there. The story's figures wait, hidden, until a scene step
// calls them.
struct figure_row {
  actor id;
  std::string_view rig;
  float x;
  float y;
  float z;
  bool shown;
};

using namespace content;
constexpr figure_row k_figures[] = {
    {actor::village_blacksmith, rig::blacksmith, -350, world::road_y, world::home_z, false},
    {actor::event_blacksmith, rig::blacksmith, 0, world::road_y, world::story_z, false},
    {actor::cloth_seller, rig::cloth_seller, -800, world::road_y, world::home_z, false},
    {actor::shop_keeper, rig::shopkeeper, 600, world::road_y, world::home_z, false},
    {actor::soldier_1, rig::soldier, 1100, world::road_y, world::second_home_z, false},
    {actor::soldier_2, rig::soldier, 1530, world::road_y, world::second_home_z, false},
    {actor::soldier_3, rig::soldier, 600, world::road_y, world::home_z + 0.04f, false},
    {actor::people_1, rig::villager, -700, world::people_y, world::second_home_z, false},
    {actor::people_2, rig::villager, -100, world::people_y, world::second_home_z, false},
    {actor::people_3, rig::villager, 500, world::people_y, world::second_home_z, false},
    {actor::artifact_seller, rig::artifact_seller, 0, world::road_y, world::story_z, false},
    {actor::friend_1, rig::robin, 0, world::road_y, world::story_z, false},
    {actor::friend_2, rig::elisha, 0, world::road_y, world::story_z, false},
    {actor::friend_3, rig::duncan, 0, world::road_y, world::story_z, false},
    {actor::friend_4, rig::aron, 0, world::road_y, world::story_z, false},
    {actor::friend_5, rig::kundu, 0, world::road_y, world::story_z, false},
    {actor::pet_heal, rig::pet_heal, 0, world::road_y, world::story_z, false},
    {actor::pet_magic, rig::pet_magic, 0, world::road_y, world::story_z, false},
    {actor::orc, rig::orc, 0, world::road_y, world::story_z, false},
    {actor::ent, rig::ent, 0, world::road_y, world::story_z, false},
    {actor::wolf, rig::wolf, 0, world::road_y, world::story_z, false},
    {actor::boss_king, rig::chaos, 0, world::road_y, world::story_z, false},
    {actor::boss_king_2, rig::chaos_2, 0, world::road_y, world::story_z, false},
    {actor::lilith, rig::lilith, 0, world::road_y, world::story_z, false},
    {actor::mammon, rig::mammon, 0, world::road_y, world::story_z, false},
    {actor::ares, rig::ares, 0, world::road_y, world::story_z, false},
    {actor::ares_human, rig::ares_human, 0, world::road_y, world::story_z, false},
    {actor::boss_fire, rig::fire_boss, 0, world::road_y, world::story_z, false},
};

}  // namespace

void build_actors(eng::scene& s, npc_script& npc, const actor_wiring& w) {
  npc.player_obj = w.hero;
  for (const figure_row& f : k_figures) {
    const std::size_t companion = std::size_t(f.id) - std::size_t(actor::friend_1);
    if (f.id >= actor::friend_1 && f.id <= actor::friend_5 && w.party[companion] != nullptr) {
      npc.obj[std::size_t(f.id)] = &w.party[companion]->object();
      npc.ani[std::size_t(f.id)] = w.party[companion];
      continue;
    }
    const roster_row& r = roster_of(f.id);
    auto& o = s.create_object(std::string(r.object));
    o.set_local_position(f.x, f.y, f.z);
    // Looking left, towards the hero's usual side, until a move turns them.
    o.set_local_scale(r.left_at_positive ? r.size : -r.size, r.size);
    auto& fig = o.add_component<eng::skeleton_animation>(f.rig);
    fig.set_animation(0, "idle", true);
    o.set_active(f.shown);
    npc.obj[std::size_t(f.id)] = &o;
    if (r.animated) npc.ani[std::size_t(f.id)] = &fig;
  }
  // The dark merchant is the village's own figure by his stall.
  if (w.merchant != nullptr) {
    npc.obj[std::size_t(actor::dark_merchant)] = w.merchant;
    npc.ani[std::size_t(actor::dark_merchant)] = w.merchant->get_component<eng::skeleton_animation>();
  }
  if (w.forge != nullptr) w.forge->blacksmith_work_play = [&npc] { npc.blacksmith_work_play(); };
}

}  // namespace qm
