// The options panel: music and sound switches (stored at once, applied when the scene starts), the
// games-service sign-in switch, its leaderboard and achievement screens, the share button and the
// cloud-save pop-ups. Every handler is bound to a button of the panel by the scene builder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class effect_source;
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class cloudsave_script;
class sprite_script;

class option_script : public game_component {

 public:

  static constexpr std::string_view share_subject_korean = "켈보의 모험";
  static constexpr std::string_view share_subject = "Tessaroon";
  static constexpr std::string_view share_chooser_title = "Share";
  // Real seconds a notice (share, cloud) stays up.
  static constexpr float notice_seconds = 2.0f;

  explicit option_script(game_state& state);
  ~option_script() override;

  void start() override;

  void music_on_click();
  void music_off_click();
  void sound_on_click();
  void sound_off_click();
  void google_log_in_click();
  void google_log_out_click();
  void google_api_ranking_show();
  void google_api_archive_show();
  void share_btn_click();
  void cloud_save_pop_click();
  void cloud_save_click();
  void cloud_save_chk_click();
  void cloud_load_pop_click();
  void cloud_load_click();
  void cloud_pop_close();
  // The backup's view, from the load question: what the backup file holds, read and checked as a load
  // would read it (its stage, level, currencies, rebirths, weapon and time), or the notice to check the
  // file when it cannot be loaded.
  void cloud_show_click();
  void cloud_show_close();

  // The subject the share sends for a language code.
  static std::string_view share_subject_for(std::string_view language);
  // Shows a short notice on the panel for a few real seconds.
  void show_notice(std::string_view text);
  // Shows the save-done pop-up with a message.
  void show_cloud_result(std::string_view text);

  int music_on_off_chk = 0;
  int sound_on_off_chk = 0;

  // References wired by the scene builder (any may be null).
  eng::scene_object* music_obj = nullptr;
  eng::effect_source* sound_manager_source = nullptr;
  sprite_script* option_btn_music_sound_sprite_script = nullptr;
  eng::ui_image* option_btn_music_on_Image = nullptr;
  eng::ui_image* option_btn_music_off_Image = nullptr;
  eng::ui_image* option_btn_sound_on_Image = nullptr;
  eng::ui_image* option_btn_sound_off_Image = nullptr;
  sprite_script* option_btn_google_cloud_sprite_script = nullptr;
  eng::ui_image* option_btn_google_on_Image = nullptr;
  eng::ui_image* option_btn_google_off_Image = nullptr;
  eng::scene_object* cloud_save_pop_obj = nullptr;
  eng::scene_object* cloud_load_pop_obj = nullptr;
  eng::scene_object* cloud_save_final_pop_obj = nullptr;
  eng::ui_text* cloud_save_final_btn_text = nullptr;
  eng::ui_text* cloud_save_final_text = nullptr;
  eng::ui_text* option_btn_text = nullptr;
  eng::scene_object* option_notice_obj = nullptr;
  eng::ui_text* option_notice_text = nullptr;
  cloudsave_script* cloudsave_cloudsave_script = nullptr;
  // The backup's view: its title copies the view button's caption, its OK the options' OK.
  struct backup_view {
    eng::scene_object* pop = nullptr;
    eng::ui_text* title = nullptr;
    eng::scene_object* data_obj = nullptr;  // shown for a backup that loads
    eng::scene_object* chk_obj = nullptr;   // shown for one that does not: the notice to check it
    eng::ui_text* stage = nullptr;
    eng::ui_text* level = nullptr;
    eng::ui_text* gold = nullptr;
    eng::ui_text* iron = nullptr;
    eng::ui_text* gem = nullptr;
    eng::ui_text* key = nullptr;
    eng::ui_text* revival = nullptr;
    eng::ui_image* weapon_icon = nullptr;
    eng::ui_text* weapon_level = nullptr;
    eng::ui_text* time = nullptr;
  };
  backup_view cloud_show;

 private:
  void music_looks(bool on);
  void sound_looks(bool on);
  void google_looks(bool signed_in);
  eng::sequence share_corou();
  eng::sequence notice_corou();
  eng::sequence cloud_save_chk_corou();

  // Shared with the games service's sign-in callback, which may outlive this component.
  std::shared_ptr<bool> alive_;
  eng::cancel_token notice_token_;
};

}  // namespace qm
