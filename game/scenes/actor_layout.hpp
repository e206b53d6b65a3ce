// The actors of the scene "play": the village's residents and guards and every figure the story scenes
// move, each with its rig, its spot and whether it is there when the scene starts, wired into the actor
// component. Every position is a named constant in actor_layout.cpp.
#pragma once

#include <array>

namespace eng {
class scene;
class scene_object;
class skeleton_animation;
}  // namespace eng

namespace qm {

class npc_script;
class blacksmith_script;

struct actor_wiring {
  eng::scene_object* hero = nullptr;      // the hero's figure, the origin of every story placement
  eng::scene_object* merchant = nullptr;  // the dark merchant's figure, which the village already shows
  blacksmith_script* forge = nullptr;     // its start of forging sends the blacksmith to his anvil
  // The five companions' party figures: a scene's walks move the companion the player sees behind the
  // hero, so each companion is one figure on the field whether he fights, talks or walks off.
  std::array<eng::skeleton_animation*, 5> party{};
};

void build_actors(eng::scene& s, npc_script& npc, const actor_wiring& w);

}  // namespace qm
