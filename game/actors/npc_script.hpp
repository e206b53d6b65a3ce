// The village residents. Here: hiding them.
#pragma once

#include "engine/scene/scene.hpp"

namespace qm {

class npc_script : public eng::component {
 public:
  // Hides every resident and the dark merchant's stall; the merchant's visit ends.
  void npc_all_hide();
  // Hides the three village people.
  void npc_people_hide();
  // Back in the village: the residents the story allows take their places (they come with the residents).
  void npc_set_void() {}

  eng::scene_object* dark_shop_cat = nullptr;
};

}  // namespace qm
