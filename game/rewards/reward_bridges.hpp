// Calls from the rewards into neighbours that are still being built elsewhere: the summon names of the
// text component and the big white flash. Each bridge uses the neighbour's operation once it exists and
// otherwise does the nearest thing available, so the rewards build and play on either side of those
// additions. Once both exist, the callers can call them directly and this header goes.
#pragma once
#include <string>

#include "game/actors/effect_script.hpp"
#include "game/texts/text_script.hpp"

namespace qm::bridge {

// "Summon : " and summon i's name, for the summon reward box.
template <class T = text_script>
std::string summon_label(T* texts, int i) {
  if constexpr (requires(T& t) {
                  t.set_text_summon_name(i);
                  t.summon_string;
                  t.summon_name_string;
                }) {
    if (texts == nullptr) return {};
    texts->set_text_summon_name(i);
    return texts->summon_string + texts->summon_name_string;
  } else {
    (void)texts;
    (void)i;
    return {};
  }
}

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
