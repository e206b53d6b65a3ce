// A call from the rewards into a neighbour that is still being built elsewhere: the big white flash. The
// bridge uses the neighbour's operation once it exists and otherwise does the nearest thing available, so
// the rewards build and play on either side of that addition. Once it exists, the caller can call it
// directly and this header goes.
#pragma once
#include "game/actors/effect_script.hpp"

namespace qm::bridge {

// The big white flash of a companion's new armor (the short flash until the big one exists).
template <class E = effect_script>
void white_flash_big(E* effects) {
  if (effects == nullptr) return;
  if constexpr (requires(E& e) { e.bg_white_on_big(); }) {
    effects->bg_white_on_big();
  } else {
    effects->bg_white_on_void();
  }
}

}  // namespace qm::bridge
