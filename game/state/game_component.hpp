// A component of the game: it is made with the session's game state and keeps it by reference for its
// whole life (the state outlives every scene).
#pragma once
#include "engine/scene/scene.hpp"
#include "game/state/game_state.hpp"

namespace qm {

class game_component : public eng::component {
 public:
  explicit game_component(game_state& state) : gs(state) {}

 protected:
  game_state& gs;
};

}  // namespace qm
