/*
 * Registers the title and play builders by name; the play builder's lambda holds the game state by
 * reference, so that state must outlive it.
 */
#include "game/scenes/scenes.hpp"

#include <string>

#include "engine/scene/scene.hpp"
#include "game/scenes/play_scene.hpp"
#include "game/scenes/title_scene.hpp"
#include "game/state/game_state.hpp"

namespace qm {

void register_scenes(game_state& gs, eng::scene_manager& scenes) {
  scenes.register_scene(std::string(kTitleScene), build_title_scene);
  scenes.register_scene(std::string(kPlayScene), [&gs](eng::scene& s) { build_play_scene(gs, s); });
}

}  // namespace qm
