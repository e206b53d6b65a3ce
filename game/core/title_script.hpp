// The title screen of the first scene, "kelvo_load": keeps the screen awake, shows the title and a
// short notice in the player's language, and loads the game scene on a tap or after the title's
// animation.
#pragma once
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class title_script : public eng::component {
 public:
  // Seconds of the title's animation before the game scene loads by itself.
  static constexpr float auto_load_seconds = 3.0f;

  void start() override;

  // Loads the game scene "play" at once (not in the background).
  void loadgame();
  // Writes the title and the notice of a language code; false (nothing written) for an unknown code.
  bool text_set(std::string_view code);
  // One setter per language, each through text_set.
  void text_korea_set() { text_set("KOREA"); }
  void text_english_set() { text_set("ENGLISH"); }
  void text_japan_set() { text_set("JAPAN"); }
  void text_china_set() { text_set("CHINA"); }
  void text_taiwan_set() { text_set("TAIWAN"); }
  void text_rusia_set() { text_set("RUSIA"); }
  void text_germany_set() { text_set("GERMANY"); }
  void text_italy_set() { text_set("ITALY"); }
  void text_france_set() { text_set("FRANCE"); }
  void text_poland_set() { text_set("POLAND"); }
  void text_turkey_set() { text_set("TURKEY"); }
  void text_portugal_set() { text_set("PORTUGAL"); }
  void text_egypt_set() { text_set("EGYPT"); }
  void text_spain_set() { text_set("SPAIN"); }
  void text_indonesia_set() { text_set("INDONESIA"); }
  // The notice under the title for a language code ("" for an unknown code).
  static std::string_view notice_for(std::string_view code);
  // The code whose texts the title shows: the stored one when it has a set, else the device's.
  std::string shown_language() const { return shown_language_; }

  std::string language_string;
  eng::ui_text* title_text = nullptr;
  eng::ui_text* trans_text = nullptr;

 private:
  eng::sequence start_corou();
  eng::sequence title_animation_corou();
  std::string shown_language_;
  bool loading_ = false;
};

}  // namespace qm
