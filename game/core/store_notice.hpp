// The notice that the game's progress is not being saved: shown on the game screen when the store runs
// from memory because its file cannot be opened or written, with the store's reason, until the player
// taps it away.
#pragma once
#include <string>

#include "engine/scene/scene.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class store_notice_script : public eng::component {
 public:
  // The player has tapped the notice away (for the rest of the run).
  static inline bool dismissed = false;
  static void reset_statics() { dismissed = false; }

  void start() override;
  void dismiss();
  // The words shown for a store problem ("" for none).
  static std::string notice_for(const std::string& problem);

  eng::scene_object* notice_obj = nullptr;
  eng::ui_text* notice_text = nullptr;
};

}  // namespace qm
