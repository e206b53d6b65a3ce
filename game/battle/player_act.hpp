// The hero's component: movement, battle flow, strikes, death and continue, music.
//
// Only what the village and the ads need so far lives here; the battle fills in the rest.
#pragma once

#include "engine/scene/scene.hpp"

namespace qm {

class player_act : public eng::component {
 public:
  // A rewarded revival ad was asked for and has neither rewarded nor ended yet. While it is set and
  // the hero still lives with input shut, leaving the battle is refused.
  static inline bool reward_ad_wait = false;

  static void reset_statics() { reward_ad_wait = false; }

  // Shows the companions and pets the party owns.
  void friend_show_chk();
};

}  // namespace qm
