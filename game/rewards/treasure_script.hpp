// The artifact collection. Here: the owned-artifact string, read back when the scene starts.
#pragma once
#include <string>

#include "engine/scene/scene.hpp"

namespace qm {

class treasure_script : public eng::component {
 public:
  // One code per owned artifact, newest first: "a".."x" = 1..24, "A".."D" = 30..33, "1".."3" = 27..29;
  // "0" is filler.
  static inline std::string treasure_save_string;

  static void reset_statics();

  void start() override;
  // Rebuilds the artifact panel from the stored string, then refreshes the state.
  void treasure_get_set();
  void new_icon_hide();
};

}  // namespace qm
