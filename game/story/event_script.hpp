// The story director: after a boss falls it plays the stage's story scene once (the stage table and the
// scenes are data under data/story/), step by step through the dialog overlay with its next button and
// the skip countdown of auto play, then applies what the scene grants, stores the progress and starts the
// next stage. It also owns the notice panel (unlocks, joins, armors, the rush notice) and the revival's
// black fade.
//
// One scene at a time: the opener (event_chk) captures the stage and marks the scene running; a press of
// the next button counts only while it runs, and the press after the last step ends it, so its end runs
// once. A skip countdown belongs to one showing of the next button and ends with it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {
class ui_image;
class ui_text;
class typewriter;
}  // namespace eng

namespace qm {

class player_act;
class text_script;
class effect_script;
class npc_script;
class summon_script;

namespace story {
struct action;
struct step;
struct scene;
struct stage_row;
}  // namespace story

class event_script : public eng::component {
 public:
  // ---------------------------------------------------------------- class-level state
  // The scene presses its next buttons itself after a countdown (auto play was on when the boss fell).
  static inline bool auto_skip_bool = false;
  // A story scene sent the summon away; the next stage brings it back.
  static inline bool event_sommon_hide_bool = false;
  static void reset_statics();

  // ---------------------------------------------------------------- engine
  // The scene start-up: the notice panel's first target, the class-level flags of an earlier game
  // cleared, and a check of the story data (one log line per gap).
  void start() override;
  // The skip-stop button is there while auto skip is on.
  void update() override;
  // The notice panel eases toward its target.
  void fixed_update() override;

  // ---------------------------------------------------------------- the trigger
  // After a stage clear: the stage's story scene when it has one still ahead, else the next stage.
  void event_chk();
  void event_pop_open();

  // ---------------------------------------------------------------- the next button
  // Empties the lines and the skip text, hides the button and starts the next step, or after the last
  // step the scene's end. Called by the button, the skip countdown and a step that ends the scene itself.
  void event_ok_btn_click();
  // The button's own handler: a press counts only while the button is shown.
  void next_button_click();

  // ---------------------------------------------------------------- the overlay
  static constexpr float pop_left_x = -130.0f;
  static constexpr float pop_left_center_x = -30.0f;
  static constexpr float pop_low = 250.0f;
  static constexpr float pop_high = 320.0f;
  static constexpr float pop_right_low = pop_low;
  static constexpr float pop_right_high = pop_high;
  static constexpr float pop_hint = 130.0f;
  void pop_left_on();
  void pop_right_on();
  void pop_left_pos_x_center();
  void pop_left_up();
  void pop_left_down();
  void pop_right_up();
  void pop_right_down();
  float pop_right_height() const { return pop_right_height_; }
  // Shows the next button; in auto skip a countdown presses it 3 s later.
  void event_next_btn_open();
  // The skip-stop button: no more countdowns, and auto play stays off after the scene.
  void event_skip_stop();
  // Restarts a typewriter on the text now in its label: the label empties and types it again.
  void string_reset(eng::typewriter* typewriter);

  // ---------------------------------------------------------------- the notice panel
  // The panel's two lines from a notice of the text table (an index into story::notice_setters()).
  void set_notice_text(int setter);
  void set_text_cloth_open();
  void set_text_stage_no_delay();
  // The rush notice: the icons hidden, "Rush!" for 2.2 s.
  void stage_no_delay();

  // ---------------------------------------------------------------- the prologue (its scenes come later)
  // What every opener of a talking part of the prologue does: step 1 of `total` is on, the part runs.
  void begin_prologue_part(int total);
  void intro_1_start() {}
  void intro_2_start();
  void intro_3_player_die_start();
  void big_attack_info() {}
  // The black story screen of the prologue.
  void prologue_4();

  // The revival's black fade: shown, alpha 0.1 up to 0.9 in short waits, 1 for a second, down again, hidden.
  void all_black_bg_hide_revival_void();

  // ---------------------------------------------------------------- state
  int talk_step = 0;
  int talk_total = 0;
  // Target height of the notice panel: 360 at the start, 60 shown, 400 away.
  int event_info_y_pos = 0;
  static constexpr int info_shown = 60;
  static constexpr int info_away = 400;
  static constexpr int info_start = 360;
  // The stage whose scene runs or ran last (captured by event_chk), and whether it still runs.
  int scene_stage() const { return scene_stage_; }
  bool scene_running() const { return running_; }
  // How many scene ends have started (a test reads it).
  int event_end_count() const { return end_count_; }
  // The dialog typewriters' pace, in code points per second.
  static constexpr float type_chars_per_second = 40.0f;

  // What the director asks of the hero and the equipment, wired by the scene (tests put fakes here).
  struct links {
    std::function<void()> next_stage_corou_start;
    std::function<void()> summon_hide;
    std::function<void()> auto_play_end_event;
    std::function<void()> auto_play_event_end_re_show;
    std::function<void()> all_idle;
    std::function<void()> friend_show_chk;
    std::function<void()> new_battle_home_show;
    std::function<void()> battle_start;
    std::function<void()> player_act_ani;
    std::function<void()> king_sword_get;
  };
  links hooks;
  // Every call of a story action into another part (owner and operation), before it runs: a trace for
  // tests and debugging.
  std::function<void(std::string_view, std::string_view)> on_call;

  // ---------------------------------------------------------------- the scene's objects (any may be null)
  eng::scene_object* event_pop_obj = nullptr;
  eng::scene_object* event_pop_left = nullptr;
  eng::scene_object* event_pop_right = nullptr;
  eng::ui_text* event_text_left = nullptr;
  eng::ui_text* event_text_right = nullptr;
  eng::ui_text* event_text_left_name_text = nullptr;
  eng::ui_text* event_text_right_name_text = nullptr;
  eng::ui_image* event_face_left = nullptr;
  eng::ui_image* event_face_right = nullptr;
  eng::typewriter* left_typewriter_text = nullptr;
  eng::typewriter* right_typewriter_text = nullptr;
  eng::scene_object* event_next_btn = nullptr;
  eng::ui_text* skip_text = nullptr;
  eng::scene_object* event_skip_stop_btn = nullptr;
  eng::scene_object* event_bottom_black_bg_obj = nullptr;
  eng::scene_object* home_pop_wait_obj = nullptr;
  eng::scene_object* end_text_set = nullptr;

  eng::scene_object* event_info_set_obj = nullptr;
  eng::ui_text* info_text_1 = nullptr;
  eng::ui_text* info_text_2 = nullptr;
  eng::ui_image* info_icon_Image = nullptr;
  eng::ui_image* info_icon_pet_Image = nullptr;
  eng::ui_image* info_icon_armor_Image = nullptr;
  std::vector<std::string> info_icon_sprite_script;
  std::vector<std::string> info_icon_pet_sprite_script;
  std::vector<std::string> info_icon_armor_sprite_script;

  // The menus' "new" badges, in the order of story::badges(), and companion 4's party figure.
  std::array<eng::scene_object*, 8> badge_obj{};
  eng::scene_object* friend_4_obj = nullptr;
  // The story's figures, in the order of story::figures() (the hero first).
  std::array<eng::scene_object*, 13> figure_obj{};

  eng::scene_object* all_black_bg_obj = nullptr;
  eng::ui_image* all_black_bg_Image = nullptr;

  player_act* player = nullptr;
  text_script* text = nullptr;
  effect_script* effects = nullptr;
  npc_script* npc = nullptr;
  summon_script* summon = nullptr;

 private:
  void begin(int stage, int total);
  void start_step(int number);
  void dispatch_prologue(int s);
  eng::sequence play_step(const story::step* st);
  eng::sequence skip_time_go_corou(std::uint64_t showing);
  eng::sequence event_end();
  eng::sequence stage_no_delay_corou();
  eng::sequence ending_slide(bool down);
  eng::sequence all_black_bg_hide_revival();
  // One action of a step or an end that takes no time.
  void run(const story::action& a);
  void call(int owner, int op);
  void set_line(bool left, std::string_view key);
  void set_plate(bool left, std::string_view speaker);
  void set_pop_y(eng::scene_object* pop, float y);
  void set_pop_x(eng::scene_object* pop, float x);
  void show_icon(int list, int index);
  void hide_icons();
  eng::scene_object* figure(int index) const;

  const story::scene* scene_ = nullptr;
  int scene_stage_ = 0;
  bool running_ = false;
  int end_count_ = 0;
  std::uint64_t showing_ = 0;  // counts the showings of the next button; a countdown presses for its own
  eng::cancel_token skip_token_;
  float pop_right_height_ = pop_right_low;
};

}  // namespace qm
