// The game record's life: the load when the game scene starts, the offline clock, the full save, the
// erase of the store, the countdowns that run on real time and the state refresh.
//
// One instance lives in the scene "play". The record itself (game_state::game, with every other shared
// record) belongs to the session and outlives the scene; the erase makes it a new game's again.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/store/kv_store.hpp"
#include "game/state/game_component.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"

namespace eng {
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class sword_script;
class shop_script;
class text_script;
class gold_get_script;
class blacksmith_script;
class reward_ad_script;
class player_act;
class command_script;
class monster_script;

class game_manager : public game_component {
 public:
  using game_component::game_component;

  // ---------------------------------------------------------------- component
  void start() override;
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;
  void on_application_quit() override;

  // Offline seconds from game_close_time into comback_second and its three twins.
  void game_comeback_chk();
  // The start fade-in of the black cover.
  eng::sequence bg_all_black_hide();

  // The full save: every persisted key in one atomic batch, once the prologue is finished.
  void game_save();
  // Called by the battle when a stage is cleared, so a crash loses at most the stage in progress.
  void stage_clear_save();
  // While a story scene plays, the full save writes the game as the scene found it (what its steps hand
  // out in memory is kept only once the scene has been seen to its end); a key the scene's end stores at
  // once is taken into that state; the release lets the full save write the game as it is again.
  void scene_save_hold();
  void scene_save_refresh(std::string_view key);
  void scene_save_release();
  bool scene_save_held() const { return !held_.empty(); }
  // The quit button of the quit pop-up.
  void game_quit();
  // Erase the store and show the title again (the second form starts without the prologue).
  void all_delete();
  void all_delete_intro_skip();
  eng::sequence all_delete_corou();
  bool erase_started() const { return erase_started_; }

  // The full refresh of derived values and screens, and the currency update.
  void player_state_set();
  void get_total_set();

  // Relics and weapon level limits.
  void dark_item_set();
  void sword_limit_set();

  // The boost and the two bonuses of the shop.
  void x2_time_go();        // the boost's ad button
  void x2_time_go_start();  // the boost's ad has granted its reward
  void bonus_time_go();     // the free bonus button
  void bonus_time_go_2();   // the ad bonus button
  void bonus_time_go_2_start();
  void bonus_pop_open(int num);  // 1 free bonus, 2 ad bonus: shows and grants it
  void bonus_pop_close();

  // Countdowns (each returns its sequence; the game state starts each in its own slot).
  eng::sequence x2_time_go_corou();
  eng::sequence x2_wait_time_go_corou();
  eng::sequence bonus_time_go_corou();
  eng::sequence bonus_time_go_corou_2();
  void blacksmith_make_time_go();
  eng::sequence blacksmith_make_start_corou();

  // ---------------------------------------------------------------- arrow-command input (the battle's)
  // Each frame: the strips ease, the hit-zone arrow shows the side, the arrow keys tap; each fixed step:
  // the covers close the strips while input is shut.
  void update() override;
  void fixed_update() override;
  // A tap of the left or right button (or arrow key).
  void left_tab();
  void right_tab();
  // Either tap, by side (0 left, 1 right): the side the hit zone asks for, or either in a fever, strikes.
  void side_tab(int side);
  // A correct tap: the strips advance, the combo rises, the hero strikes.
  void command_match();
  void combo_max_chk();
  // A wrong tap, or the monster's attack: the miss shake and hit, the combo breaks.
  void miss_func();
  // Opens the strips for a new battle: the battle-start roll of ten slots, then the layout reset.
  void first_command_roll();
  // Both strips and their twelve slots back to the start layout; the arrows stay.
  void command_re_set();
  // The input lock after a correct tap.
  bool command_input_delay = false;

  // ---------------------------------------------------------------- the boss counter panel (the battle's)
  // Rolls the six arrows and reveals them; a tap of a side (0 left, 1 right) while the chain runs; the
  // six arrows tapped in order.
  void command_attack_command_set();
  void command_attack_tap(int side);
  void command_success();
  // The six arrows and their looks (0 left, 1 right, 3 left lit, 4 right lit), the side each asks for,
  // the flash over each arrow and its frames.
  std::array<eng::ui_image*, 6> command_attack_Image{};
  std::vector<std::string> command_attack_sprite_script;
  std::array<int, 6> command_attack_what{};
  std::array<eng::ui_image*, 6> command_attack_effect_Image{};
  std::vector<std::string> command_attack_effect_sprite_script;
  monster_script* monster = nullptr;
  eng::sequence command_attack_reveal();
  eng::sequence command_attack_flash(std::size_t k);

  // The debug panel's operations (defined with the panel, in builds that carry it).
  void test_btn_on_off();
  void event_reset();
  void test_stage_plus();
  void test_stage_minus();
  void test_friend_show();
  void test_gold_get();

  // ---------------------------------------------------------------- instance state
  std::string game_close_time;
  int x2_time_total = 0;
  int bonus_time_total = 0;
  int bonus_time_total_2 = 0;
  int x2_time_wait_chk = 0;
  int bonus_time_act_chk = 0;
  int bonus_time_act_chk_2 = 0;
  eng::sequence_wait wait_sec_command_delay = eng::wait(0.015f);
  eng::sequence_wait wait_sec_0033 = eng::wait(0.033f);

  // Remainders as each countdown last showed them (the full save folds the progress from them).
  int x2_time_m = 0, x2_time_s = 0;
  std::string x2_time_m_string, x2_time_s_string;
  int x2_wait_time_m = 0, x2_wait_time_s = 0;
  std::string x2_wait_time_m_string, x2_wait_time_s_string;
  int bonus_time_m = 0, bonus_time_s = 0;
  std::string bonus_time_m_string, bonus_time_s_string;
  int bonus_time_m_2 = 0, bonus_time_s_2 = 0;
  std::string bonus_time_m_string_2, bonus_time_s_string_2;
  int make_time_m = 0, make_time_s = 0;
  std::string make_time_m_string, make_time_s_string;

  // The amounts of the last bonus granted.
  std::int64_t bonus_gold = 0;
  std::int64_t bonus_iron = 0;
  std::int64_t bonus_gem = 0;

  // Scene references (wired by the scene builder; any may be null).
  eng::scene_object* test_btn_set = nullptr;
  int test_friend_step = 0;
  eng::scene_object* bg_all_black_obj = nullptr;
  eng::ui_image* bg_all_black_Image = nullptr;
  eng::scene_object* top_x2_obj = nullptr;
  eng::ui_text* top_x2_text = nullptr;
  eng::scene_object* shop_ad_atk_btn_obj = nullptr;
  eng::ui_text* shop_x2_text = nullptr;
  eng::scene_object* bonus_ad_atk_btn_obj = nullptr;
  eng::ui_text* shop_bonus_text = nullptr;
  eng::scene_object* bonus_ad_atk_btn_obj_2 = nullptr;
  eng::ui_text* shop_bonus_text_2 = nullptr;
  eng::scene_object* bonus_pop = nullptr;
  eng::ui_text* bonus_gold_text = nullptr;
  eng::ui_text* bonus_iron_text = nullptr;
  eng::ui_text* bonus_gem_text = nullptr;
  eng::ui_text* blacksmith_maje_time_text = nullptr;
  eng::ui_text* blacksmith_maje_time_text_home = nullptr;
  blacksmith_script* blacksmith_pop_blacksmith_script = nullptr;
  sword_script* sword_manager = nullptr;
  shop_script* shop_manager = nullptr;
  text_script* text_manager = nullptr;
  gold_get_script* gold_get_manager = nullptr;
  reward_ad_script* reward_ad_manager = nullptr;

  // The battle's input: the status label, the strips and their slots, the hit-zone arrow and its looks,
  // the covers over the strips, the story overlay, the hero.
  eng::ui_text* text_Text = nullptr;
  eng::scene_object* command_set_1_obj = nullptr;
  eng::scene_object* command_set_2_obj = nullptr;
  std::array<eng::scene_object*, 6> command_1_slots{};
  std::array<eng::scene_object*, 6> command_2_slots{};
  eng::ui_image* command_now_Image_1 = nullptr;
  std::vector<std::string> command_now_sprite_script_1;
  std::array<eng::scene_object*, 3> command_hide_obj{};
  eng::scene_object* event_pop_obj = nullptr;
  player_act* player = nullptr;

  // Steps owned by the battle HUD, the hero and the village hub, connected by the scene builder.
  // Each is skipped while empty.
  struct neighbour_hooks {
    std::function<void()> hp_player_refill;     // hero hit points := player_max_hp, redraw the hp bar
    std::function<void()> player_exp_set;       // redraw the experience bar
    std::function<void()> friend_show_chk;      // show the owned companions and pets
    std::function<void()> home_set;             // refresh the village
    std::function<void()> battle_out_pop_open;  // the leave-battle pop-up
    std::function<void()> erase_reset;          // village menu open flag off, hero back in the village
  };
  neighbour_hooks hooks;

 private:
  // The store the game reads and writes; an empty in-memory one of this component's own when the
  // context has none, so the game still runs.
  eng::kv_store& store();
  std::unique_ptr<eng::kv_store> fallback_store_;
  void load();
  void start_countdown(eng::cancel_token& slot, eng::sequence seq);
  void fold_countdowns();
  eng::sequence autosave_corou();
  void erase_store(bool intro_skip);

  eng::cancel_token x2_slot_;
  eng::cancel_token x2_wait_slot_;
  eng::cancel_token bonus_slot_;
  eng::cancel_token bonus_slot_2_;
  eng::cancel_token forge_slot_;
  eng::cancel_token erase_slot_;
  eng::sequence command_delay_corou();
  eng::sequence command_roll_corou();
  bool erase_started_ = false;
  std::vector<state::held_row> held_;
  // What this instance last wrote as the close time, and the frame clock then: a return to the
  // foreground counts only the part of the gap during which the frame loop did not run.
  std::string saved_close_time_;
  double saved_realtime_ = 0.0;
};

}  // namespace qm
