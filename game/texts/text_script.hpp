// The localisation component. Here: the current language code, chosen when the scene starts from the
// stored code or else the device's language, the battle HUD's stage label, and the weapon names.
#pragma once
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"

namespace eng {
class ui_text;
}

namespace qm {

class event_script;

inline constexpr std::string_view kKingSwordNameEnglish = "Demon King's Sword";
inline constexpr std::string_view kUseLvNoEnglish = "Player level is low!! Lv : ";

class text_script : public eng::component {
 public:
  // The current language code ("ENGLISH", "KOREA", ...).
  static inline std::string language_string;
  // Weapon 62's name in the current language; English until a text set names it.
  static inline std::string king_sword_name = std::string(kKingSwordNameEnglish);
  static inline std::string pet_sin_name;
  // The latest weapon name looked up by sword_name_chk.
  static inline std::string sword_name_string;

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

  // Writes weapon num's name (0..71) in the current language into sword_name_string; weapon 62 takes
  // king_sword_name. A number outside 0..71 or a code outside the fifteen leaves it unchanged; a name not
  // yet translated shows the English one.
  void sword_name_chk(int num);

  std::string name_string;
  // The armor name of the last armor lookup (the armor texts fill it); the armor notice's title.
  std::string armor_name_string;
  // The start of the weapon screens' level-lock notice; the level needed follows it.
  std::string use_lv_no = std::string(kUseLvNoEnglish);
  event_script* event_manager = nullptr;

  eng::ui_text* stage_num_text_Text = nullptr;
  // Motion of the stage banner's number and title; 2 = parked.
  float stage_view_ani_step = 0.0f;
  float stage_view_ani_step_2 = 0.0f;
};

}  // namespace qm
