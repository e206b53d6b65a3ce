// The effects' objects in the scene "play": every particle burst with its look, the twelve slash sprites, the
// fever banner on the battle screen, the fever, level-up, lightning and breath displays, the skeletal level-up
// and boss banners, the red tint on the orc and the bomb; and the effect component's wiring to them. Every
// position, size and particle look is a named constant in effects_layout.cpp, so an effect can be restyled in
// one place.
#pragma once

#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
class skeleton_animation;
}  // namespace eng

namespace qm {

class effect_script;
class npc_script;

// What the scene already holds (any may be null but the component).
struct effects_wiring {
  effect_script* effects = nullptr;
  eng::scene_object* camera = nullptr;         // the main camera's object
  eng::scene_object* hero = nullptr;           // the hero's object
  eng::skeleton_animation* hero_figure = nullptr;
  eng::scene_object* battle_screen = nullptr;  // the battle screen's root, where the fever banner goes
  eng::scene_object* friend_4 = nullptr;       // the party's Aron, whom the blast takes
  eng::scene_object* friend_5 = nullptr;       // the party's Kundu, who wears the red tint
  eng::scene_object* fire_boss = nullptr;      // the fire boss's story figure
  npc_script* npc = nullptr;
};

void build_effects(eng::scene& s, const effects_wiring& w);

// For screenshots: starts a battle from the village and freezes it (as a pause would) on an effect:
// "strike" a slash with its hit burst, "kill" the kill bursts, "level_up" a kill that levels the hero up with
// its banner, "fever_banner" the fever banner standing in, "boss_banner" the boss's banner as the boss comes,
// "blast" the story's bomb as it swells. False when the name is not one of these or no battle can start.
bool effects_open(game_state& gs, eng::scene& s, std::string_view name);
bool is_effects_panel(std::string_view name);

}  // namespace qm
