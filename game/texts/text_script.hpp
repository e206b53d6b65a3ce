// The localisation component. Here: the current language code, chosen when the scene starts from the
// stored code or else the device's language, and the battle HUD's stage label.
#pragma once
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class event_script;

class text_script : public eng::component {
 public:
  // The current language code ("ENGLISH", "KOREA", ...).
  static inline std::string language_string;
  static inline std::string king_sword_name;
  static inline std::string pet_sin_name;

  static void reset_statics();

  void start() override;
  // Applies the text set of a selectable code (writes language_string). False for any other text.
  bool apply_language(std::string_view code);
  // "STAGE <stage> - <wave>", or "PROLOGUE" while the prologue runs.
  void stage_num_set();
  // Shows the stage banner for the current stage and wave.
  void stage_text_view();
  // Writes the speaker's name for a key in the current language into name_string (unchanged for a key
  // without a row or a code without a text), and moves the dialog's right bubble: down on every call,
  // up again for the speakers who talk from above.
  void name_string_set(std::string_view key);

  std::string name_string;
  event_script* event_manager = nullptr;

  eng::ui_text* stage_num_text_Text = nullptr;
  // Motion of the stage banner's number and title; 2 = parked.
  float stage_view_ani_step = 0.0f;
  float stage_view_ani_step_2 = 0.0f;
};

}  // namespace qm
