// A component of the game: it is made with the session's game state and keeps it by reference for its
// whole life (the state outlives every scene). game_part gives the same to a component of another engine
// kind (a contact listener); game_component is the plain one.
#pragma once
#include "engine/scene/scene.hpp"
#include "game/state/game_state.hpp"

namespace qm {

template <class Base>
class game_part : public Base {
 public:
  explicit game_part(game_state& state) : gs(state) {}

 protected:
  game_state& gs;
};

using game_component = game_part<eng::component>;

}  // namespace qm
