// The battery-saving screen of a battle. The screen goes dark but for one small line (the stage and how to
// come back), the window is drawn about once a second, and the game plays on exactly as before: auto play
// goes on fighting. Any tap, click or key brings the battle's screen back and does nothing else; so does the
// battle itself when it needs the player (the continue question after a lost fight, a story scene, the way
// home).
#pragma once

#include <string>

#include "engine/scene/scene.hpp"
#include "game/state/game_component.hpp"
#include "game/battle/story_link.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class player_act;

class battery_save_script : public game_component {
 public:
  using game_component::game_component;

  // Seconds between two drawn frames while the screen is dark.
  static constexpr double redraw_seconds = 1.0;

  // The leave-battle pop-up's battery-saving button: closes the pop-up (the battle runs on) and darkens the
  // screen. Nothing happens outside a battle.
  void battery_save_open();
  // Back to the battle's screen, drawn every frame again.
  void battery_save_close();
  bool battery_save_on() const { return on_; }

  void update() override;
  void on_destroy() override;

  // Wired by the scene.
  eng::scene_object* battery_save_obj = nullptr;  // the dark screen, a button over everything
  eng::ui_text* battery_save_line = nullptr;      // the stage and the note
  eng::ui_text* stage_num_text = nullptr;         // the stage label the line repeats
  eng::scene_object* continue_pop_obj = nullptr;
  story_link story;  // its overlay is the story scene's
  player_act* player = nullptr;

 private:
  void line_refresh();
  void release();

  bool on_ = false;
  std::string shown_stage_;
  std::string shown_language_;
};

}  // namespace qm
