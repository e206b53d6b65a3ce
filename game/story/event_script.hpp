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
#include "game/state/game_component.hpp"
#include "game/texts/speaker_names.hpp"

namespace eng {
class skeleton_animation;
class sprite_renderer;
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
class music_track;
class gold_get_script;
class monster_script;

class text_table;

namespace story {
struct prologue_part;
struct action;
struct step;
struct scene;
struct stage_row;
struct story_data;
enum class owner : std::uint8_t;
}  // namespace story

class event_script : public game_component {
 public:
  using game_component::game_component;

  // ---------------------------------------------------------------- engine
  // The scene start-up: the notice panel's first target, the story record's flags of an earlier game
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
  static constexpr float pop_low = float(kBubbleLow);
  static constexpr float pop_high = float(kBubbleHigh);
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

  // ---------------------------------------------------------------- the prologue
  // Its talking parts are data (data/story/prologue.story); these open them and run what lies between.
  // What every opener of a talking part does: step 1 of `total` is on, the part runs.
  void begin_prologue_part(int total);
  void intro_1_start();
  void intro_2_start();
  // The one-line hint at the boss's first chained attack; once per prologue.
  void big_attack_info();
  void intro_3_player_die_start();
  // The black story screen: its first text fades in, its button shows 2 s later.
  void prologue_4();
  // The screen's button: the first press resets the game to stage 1 behind the black, the second fades
  // the screen out and opens the return to the village.
  void intro_all_black_hide_btn_click();
  void intro_5_village();
  // The command tutorial's jumping arrow.
  void tutorial_arrow_start();
  void battle_music_volume_off();
  // The screen's button presses so far: 0 until the first, then 1 for as long as the scene lives.
  int all_black_step_chk = 0;
  // The prologue part on screen ("1", "2", "hint", "3", "5"; empty outside the prologue's talks).
  const std::string& prologue_part_id() const { return part_id_; }

  // ---------------------------------------------------------------- dreams and fades
  // 1 fades a dream in (the dream backdrop up, two figures out), 2 fades it back out; other values do
  // nothing.
  void dream_duncan(int num);
  void dream_duncan_elisha(int num);
  void dream_robin(int num);
  void dream_kundu(int num);
  // A fallen ally's fade-out where he lies, unstarted: the caller starts it on the director.
  eng::sequence dunacn_hide_corou();
  eng::sequence kundu_hide_corou();
  // The revival's black flash: 0.27 s in, a second black, 0.27 s out.
  void all_black_bg_hide_revival_void();
  eng::sequence all_black_bg_hide_revival();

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
  // Whether the stage is a story stage whose scene has not been seen yet (its row exists and the story
  // progress is below it).
  bool scene_ahead(int stage) const;
  // Where the director reads the stage table, the scenes and the prologue: the game's own story unless a
  // test puts a fixture here.
  const story::story_data* story_source = nullptr;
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
    std::function<void()> sad_music_on;
    std::function<void()> battle_start;
    std::function<void()> player_act_ani;
    std::function<void()> king_sword_get;
    // The prologue's reset and return.
    std::function<void()> revival_light_start;
    std::function<void()> battle_out;
    std::function<void()> player_state_set;
    std::function<void()> face_first_set;
    // The portrait of the hero as he is dressed now ("" when there is none): his lines show it.
    std::function<std::string()> hero_face;
    std::function<void()> armor_equip_set;
    std::function<void()> intro_reset_main_sword_icon;
    // A story scene holds the full save at the state it began with, until its progress is stored; a key
    // its end stores at once joins the held state.
    std::function<void()> save_hold;
    std::function<void(std::string_view)> save_hold_refresh;
    std::function<void()> save_release;
  };
  links hooks;
  // Every call of a story action into another part (owner and operation), before it runs: a trace for
  // tests and debugging.
  std::function<void(std::string_view, std::string_view)> on_call;
  // Whether a story call (a part and its operation's name) has a handler in the director's call table.
  static bool has_call(story::owner who, std::string_view name);
  // Whether a story action (by the name a story file writes) has a handler in the director's action table.
  static bool has_action(std::string_view name);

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

  // The black story screen (the prologue's, and the revival's flash).
  eng::scene_object* intro_all_black_obj = nullptr;
  eng::ui_image* intro_all_black_Image = nullptr;
  eng::ui_text* intro_all_black_text_Text = nullptr;
  eng::scene_object* intro_all_black_next_btn_obj = nullptr;
  // The command tutorial.
  eng::scene_object* tutorial_box_1_obj = nullptr;
  eng::scene_object* tutorial_box_2_obj = nullptr;
  eng::scene_object* tutorial_box_3_obj = nullptr;
  eng::scene_object* tutorial_arrow_obj = nullptr;
  eng::scene_object* tutorial_arrow_left_obj = nullptr;
  eng::scene_object* tutorial_arrow_right_obj = nullptr;
  eng::scene_object* btn_left_tutorial_obj = nullptr;
  eng::scene_object* btn_right_tutorial_obj = nullptr;
  eng::ui_image* command_now_tutorial_Image = nullptr;
  std::vector<std::string> command_now_tutorial_sprite_script;
  // The dream backdrop over the stage, behind the figures a dream leaves in view.
  eng::sprite_renderer* bg_black_dream = nullptr;
  // Its lower part, drawn again in front of the scenery that passes in front of the figures; faded with it.
  eng::sprite_renderer* bg_black_dream_front = nullptr;
  // The backdrop the new game moves aside; the prologue's reset puts it back at x 0.
  eng::scene_object* bg_obj = nullptr;
  music_track* battle_music = nullptr;
  music_track* house_music = nullptr;

  player_act* player = nullptr;
  text_script* text = nullptr;
  effect_script* effects = nullptr;
  npc_script* npc = nullptr;
  summon_script* summon = nullptr;
  // The drops a step hands out, and the battle's boss figure a step moves.
  gold_get_script* gold_get = nullptr;
  monster_script* monster = nullptr;

 private:
  const story::story_data& source() const;
  void begin(int stage, int total);
  void start_step(int number);
  void dispatch_prologue(int s);
  eng::sequence play_step(const story::step* st);
  // True when a step's walk must give way: a later step has already walked the same figure (the player
  // pressed on before this step's late walk came due).
  bool walk_gives_way(const story::step& st, const story::action& a);
  eng::sequence skip_time_go_corou(std::uint64_t showing);
  eng::sequence event_end();
  eng::sequence stage_no_delay_corou();
  eng::sequence ending_slide(bool down);
  // One action of a step or an end that takes no time, by the action table.
  void run(const story::action& a);
  // One handler per action, indexed by the action (built once).
  using action_rows = std::vector<void (*)(event_script&, const story::action&)>;
  static const action_rows& action_table();
  void call(int owner, int op, int arg = 0);
  // The story's calls by their operation's name, one handler each (the argument is a dream's phase).
  struct call_row {
    story::owner who;
    std::string_view name;
    std::function<void(event_script&, int arg)> run;
  };
  using call_rows = std::vector<call_row>;
  // Built once, sorted by part and name.
  static const call_rows& call_table();
  static const call_row* find_call(story::owner who, std::string_view name);
  static void add_calls(call_rows& rows);
  static void add_tutorial_calls(call_rows& rows);
  static void add_music_calls(call_rows& rows);
  static void add_dream_calls(call_rows& rows);
  // The prologue.
  void open_part(std::string_view id);
  void dispatch_first();
  eng::sequence tutorial_arrow_corou();
  eng::sequence battle_music_volume_off_corou();
  eng::sequence all_black_bg_show();
  eng::sequence all_black_bg_intro_2();
  eng::sequence all_black_bg_hide();
  eng::sequence prologue_4_corou();
  void set_black_alpha(float a);
  void set_black_text_alpha(float a);
  void set_black_text(std::string_view key);
  // Dreams and fades.
  void dream(std::string_view name, int num);
  eng::sequence dream_ladder(int first, int second, bool start);
  eng::sequence hide_ladder(int figure);
  void set_figure_alpha(int figure, float a);
  void store_grant(const std::string& key);
  void set_line(bool left, std::string_view key);
  void set_plate(bool left, std::string_view speaker);
  void set_pop_y(eng::scene_object* pop, float y);
  void set_pop_x(eng::scene_object* pop, float x);
  void show_icon(int list, int index);
  void hide_icons();
  eng::scene_object* figure(int index) const;
  // The figure's skeleton or object, with a log line when it is not in the scene.
  eng::skeleton_animation* figure_skeleton(int index) const;
  eng::scene_object* figure_object(int index) const;

  const story::scene* scene_ = nullptr;
  const story::prologue_part* part_ = nullptr;
  std::string part_id_;
  const text_table* lines_ = nullptr;  // the table the running scene or part speaks from
  bool hint_opened_ = false;           // the boss hint has been shown in this prologue
  bool save_held_ = false;
  bool slowed_ = false;  // a step of the running scene set slow motion and none has set it back yet
  // By figure: the last step of the running scene or prologue part that started a walk of it (0: none).
  static constexpr std::size_t kFigureSlots = 64;  // at least the actors' count (checked where it is used)
  std::array<int, kFigureSlots> walked_by_{};
  int scene_stage_ = 0;
  bool running_ = false;
  int end_count_ = 0;
  std::uint64_t showing_ = 0;  // counts the showings of the next button; a countdown presses for its own
  eng::cancel_token skip_token_;
  float pop_right_height_ = pop_right_low;
};

}  // namespace qm
