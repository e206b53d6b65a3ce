// What the player hears of the save itself, on the game screen:
// - a notice while the game's progress is not being saved (the store runs from memory because its file
//   cannot be opened or written, or writes stopped reaching it, as on a full disk), with the reason, until
//   the player taps it away or the saves reach the file again;
// - the pop-up of a damaged save: the store could not read the file and moved it aside, so a new game
//   starts; it names the file it was moved to and, when a backup lies beside it, offers to load that.
#pragma once
#include <string>

#include "engine/scene/scene.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class cloudsave_script;

class store_notice_script : public game_component {
 public:
  using game_component::game_component;

  void start() override;
  // Follows the store's problems and the language.
  void update() override;
  void dismiss();
  // The notice in a language for a store that cannot use its file (`problem`), or whose writes do not reach
  // it (`write_problem`); "" when the progress is saved.
  static std::string notice_for(const std::string& problem, const std::string& write_problem,
                                const std::string& language);

  // The damaged save's pop-up: loads the backup (the game starts again from it) or begins the new game.
  void damaged_load_click();
  void damaged_close_click();
  bool damaged_shown() const;

  eng::scene_object* notice_obj = nullptr;
  eng::ui_text* notice_text = nullptr;
  eng::scene_object* damaged_pop = nullptr;
  eng::ui_text* damaged_title = nullptr;
  eng::ui_text* damaged_line = nullptr;
  eng::ui_text* damaged_file = nullptr;
  eng::ui_text* damaged_offer = nullptr;
  eng::scene_object* damaged_load_btn = nullptr;
  eng::scene_object* damaged_close_btn = nullptr;
  eng::ui_text* damaged_load_text = nullptr;
  eng::ui_text* damaged_close_text = nullptr;
  cloudsave_script* cloud = nullptr;

 private:
  static std::string shown_language(const game_state& gs);
  void refresh_notice();
  void show_damaged(const std::string& moved_to);
  void write_damaged_texts();
  void show_answers();

  std::string shown_text_;
  std::string shown_why_;
  std::string moved_to_;
  bool backup_ok_ = false;
  std::string language_;
};

}  // namespace qm
