/*
 * Replaces a session's records with fresh ones while keeping its sound player.
 */
#include "game/state/game_state.hpp"

namespace qm {

void game_state::reset() {
  sound_script* const player = sound;
  *this = game_state{};
  sound = player;
}

}  // namespace qm
