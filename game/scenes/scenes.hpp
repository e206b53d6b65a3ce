// The game's scenes: "kelvo_load" (the title) and "play" (the village and the battles).
#pragma once
#include "game/state/game_state.hpp"
#include "game/state/scene_names.hpp"

namespace eng {
class scene_manager;
}

namespace qm {

// Registers the builders of every scene of the game.
void register_scenes(game_state& gs, eng::scene_manager& scenes);

// Registers the game's procedural content (sprites, rigs, sound clips) in the engine's libraries.
// Safe to call more than once.
void register_content();

}  // namespace qm
