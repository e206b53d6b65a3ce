// The village hub: the row of building buttons, the camera that pans from building to building, the
// pop-up panels and their routing by name, the back key, the quit pop-up, the new markers, the village
// refresh (home_set), the feature gates and the dark merchant's visit, the stat points and the status
// screens, and the revival. One instance in the scene "play"; the scene builder wires every reference.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class ui_text;
class ui_image;
class skeleton_animation;
}  // namespace eng

namespace qm {

class game_manager;
class player_act;
class battle_ui_script;
class sword_script;
class blacksmith_script;
class armor_script;
class treasure_script;
class summon_script;
class dark_shop_script;
class archive_script;
class text_script;
class banner_ad_script;
class sprite_script;

// The nine buildings of the village row.
enum class building : std::uint8_t { weapons, blacksmith, armor, dungeon, shop, artifacts, achievements, dark, summons };
inline constexpr int building_count = 9;

struct building_def {
  building id;
  std::string_view button;  // the scene object of its button
  int x;                    // camera x of the building
  std::string_view pop_name;
  int gate;                 // story progress needed; -1 none; the dark merchant's own test is separate
};

// The village row, in the order of the buttons.
inline constexpr std::array<building_def, building_count> buildings{{
    {building::weapons, "btn_sword", 0, pop::weapon, -1},
    {building::blacksmith, "btn_blacksmith", -400, pop::blacksmith, 1},
    {building::armor, "btn_cloth", -900, pop::cloth, -1},
    {building::dungeon, "btn_dungeon", -1150, pop::dungeon, 13},
    {building::shop, "btn_shop", 470, pop::shop, 5},
    {building::artifacts, "btn_item", 850, pop::artifact, 3},
    {building::achievements, "btn_achive", 1200, pop::archive, 10},
    {building::dark, "btn_dark", 1750, pop::dark, 351},
    {building::summons, "btn_summon", 1900, pop::summon, 19},
}};
const building_def& building_info(building b);

// Story progress that unlocks the dark merchant's building; the stage that never rolls his visit.
inline constexpr int dark_gate = 351;
inline constexpr int dark_never_stage = 352;
inline constexpr int dark_roll_range = 1500;
inline constexpr const char* remember_dark_shop_key = "REMEMBER_DARK_SHOP_STAGE";

// Stat points spent by one click with `unspent` points left (0 when there are none).
int stat_spend_step(int unspent);

// The gem reward of a revival and its three shares. The shares and their sum are 64-bit: at the largest
// levels and stages the level's and the stage's share pass the 32-bit range, and only the gems granted
// are held at it.
struct revival_reward {
  std::int64_t weapons = 0;  // W
  std::int64_t level = 0;    // G_L
  std::int64_t stage = 0;    // G_S
  std::int64_t bonus = 0;    // B
  int total = 0;             // W + G_L + G_S + B, held at 0..INT32_MAX
};
// levels: the 72 weapon levels; gem_bonus_percent: 3 x the level of artifact 19.
revival_reward compute_revival_reward(const int* weapon_levels, int player_level, int stage_num, int gem_bonus_percent);

// One companion's line on the status screen (see home_ui_script::robin_state_set and friends). K and L
// are sums of artifact levels; the sums are formed in 64 bits, so no level can overflow them.
struct companion_line {
  std::int64_t atk_total = 0;  // A + 20 K + U
  float speed = 0.0f;     // the period shown
  float speed_plus = 0.0f;  // its reduction from the base period
  std::string text;
};
companion_line build_companion_line(int base_atk, int armor_bonus, float period, int period_x100, std::int64_t k,
                                    std::int64_t l);

class home_ui_script : public game_component {
 public:
  using game_component::game_component;

  // ---- engine ----
  void awake() override;
  void update() override;
  void fixed_update() override;

  // ---- building buttons ----
  void btn_sword_click();
  void btn_blacksmith_click();
  void btn_cloth_click();
  void btn_dungeon_click();
  void btn_shop_click();
  void btn_artifact_click();
  void btn_achieve_click();
  void btn_dark_click();
  void pop_click_summon();
  void building_click(building b);

  void btn_revival_click();
  void option_click();
  void btn_sword_click_auto();
  void pop_click_main_sword();
  void pop_click_main_armor();
  void pop_click_main_summon();

  // Opens the pop-up of pop_open_name at once; the timed form waits 1 s first.
  void pop_open_2();
  eng::sequence pop_open();
  void run_menu();
  void pop_close();
  void option_pop_close();
  void end_pop_open();
  void home_set();
  void player_cloth_pos_up();
  void player_cloth_pos_down();
  void dungeon_info_pop_open();
  void dungeon_info_pop_close();
  void dark_no_pop_close();
  void auto_new_sword_show();
  void auto_new_sword_hide();

  // ---- feature gates and the dark merchant ----
  void ui_chk();
  // The gated buttons' looks and the two ready badges, without the merchant's visit (a refresh in battle).
  void ui_look_chk();
  void item_ready_icon_chk();
  // True while the building's gate holds now.
  static bool gate_open(const game_state& gs, building b);
  // True while a revival may be had: level 100 or more, once the prologue has been played (before it
  // the hero stands at the prologue's own level, which earns nothing).
  static bool revival_open(const game_state& gs);

  // ---- stat points ----
  void stat_hp_click();
  void stat_atk_click();
  void stat_cri_click();
  void stat_lucky_click();
  void press_hp();
  void press_atk();
  void press_cri();
  void press_lucky();
  void press_hp_stop();
  void press_atk_stop();
  void press_cri_stop();
  void press_lucky_stop();
  void stat_pop_set();
  void auto_stat_pop_open();
  void auto_stat_pop_close();
  void auto_stat_set(int num);
  void auto_stat_reset();
  void auto_stat_up();
  void stat_ready_icon_chk();
  void auto_new_stat_chk();
  void pop_stat_point_open();
  void pop_stat_point_close();
  void stat_info_pop_open();
  void stat_info_pop_close();

  // ---- status screens ----
  void state_pop_click();
  void state_pop_click_auto();
  void state_set();
  void state_detail_set();
  void robin_state_set();
  void elisha_state_set();
  void duncan_state_set();
  void aron_state_set();
  void kundu_state_set();
  eng::sequence stat_how_arrow_corou();

  // ---- revival ----
  void revival_gem_count_void();
  void revival_click();
  eng::sequence revival_corou();
  bool revival_running() const { return revival_token_.running(); }

  // ---- state ----
  bool pop_delay_bool = false;
  bool auto_sword_pop_banner_chk = false;
  float p_y = -6.0f;
  float p_z = -9.0f;
  // A timed building open is waiting for its second.
  bool pop_open_pending() const { return pop_open_token_.running(); }

  // Stat hold.
  bool press_on = false;
  int press_hp_chk = 0;
  int press_atk_chk = 0;
  int press_cri_chk = 0;
  int press_lucky_chk = 0;
  bool stat_how_ok_bool = false;

  // Status texts built on the way.
  std::string hp_x2;
  std::string damage_x2;
  std::string exp_x2;
  std::string pet_1_string;
  std::string pet_2_string;
  std::string autoplay_speed_string;
  std::string state_text_friend_robin;
  std::string state_text_friend_elisha;
  std::string state_text_friend_duncan;
  std::string state_text_friend_aron;
  std::string state_text_friend_kundu;
  eng::decimal next_exp;
  int friend_atk_total_set = 0;
  float friend_atk_speed_set = 0.0f;
  float friend_atk_speed_plus = 0.0f;
  std::string friend_atk_speed_string;
  int friend_1_armor_int = 0;
  int friend_2_armor_int = 0;

  // Revival.
  int revival_gem = 0;
  int revival_gem_count = 0;

  // ---- references wired by the scene builder (any may be null; what is missing is skipped) ----
  game_manager* game_manager_ref = nullptr;
  player_act* player_act_ref = nullptr;
  battle_ui_script* battle_ui_script_ref = nullptr;
  sword_script* sword_script_ref = nullptr;
  blacksmith_script* blacksmith_script_ref = nullptr;
  armor_script* armor_script_ref = nullptr;
  treasure_script* treasure_script_ref = nullptr;
  summon_script* summon_script_ref = nullptr;
  dark_shop_script* dark_shop_script_ref = nullptr;
  archive_script* archive_script_ref = nullptr;
  text_script* text_script_ref = nullptr;
  // The revival's white flash and the residents leaving the village (the scene connects them; skipped
  // while empty).
  std::function<void()> bg_white_on_void;
  std::function<void()> npc_people_hide;
  // The story's black cover lifted after a revival (the scene connects it; skipped while empty).
  std::function<void()> all_black_bg_hide_revival_void;
  banner_ad_script* banner_ad_script_ref = nullptr;
  // Puts the arrow strips back to their start (the battle's); skipped while empty.
  std::function<void()> command_re_set;
  // Every panel the back key may find open, from the top of the screen down, with what closes it. A
  // panel without a closer is a named pop-up, which the back key closes by its name; the others open
  // over the pop-ups (or on their own) without a name of their own. Wired by the scene builder.
  struct back_layer {
    eng::scene_object* panel = nullptr;
    std::function<void()> close;
  };
  std::vector<back_layer> back_layers;

  // Panels.
  eng::scene_object* weapon_pop_obj = nullptr;
  eng::scene_object* blacksmith_pop_obj = nullptr;
  eng::scene_object* cloth_pop_obj = nullptr;
  eng::scene_object* artifact_pop_obj = nullptr;
  eng::scene_object* revival_pop_obj = nullptr;
  eng::scene_object* dungeon_pop_obj = nullptr;
  eng::scene_object* shop_pop_obj = nullptr;
  eng::scene_object* archive_pop_obj = nullptr;
  eng::scene_object* option_pop_obj = nullptr;
  eng::scene_object* summon_pop_obj = nullptr;
  eng::scene_object* dark_pop_obj = nullptr;
  eng::scene_object* dark_no_pop_obj = nullptr;
  eng::scene_object* end_pop_obj = nullptr;
  eng::scene_object* dungeon_info_pop_obj = nullptr;
  eng::scene_object* state_pop_obj = nullptr;
  eng::scene_object* event_pop_obj = nullptr;
  eng::scene_object* bg_black_bg_state_pop = nullptr;
  // The lit stage the status, armor and summon screens show their figures on (a world picture behind them,
  // its pivot where the feet go), placed under the figure's feet while one of them is open.
  eng::scene_object* showcase_obj = nullptr;
  // Behind the figures on it (the hero at -9, his companions a hundredth behind him), in front of the
  // villagers (-8.7 and further back) and the dark backdrop (-5).
  static constexpr float showcase_z = -8.985f;

  // Scene objects this component moves.
  eng::scene_object* camera_obj = nullptr;
  eng::scene_object* player_obj = nullptr;
  eng::scene_object* home_bg_obj = nullptr;
  eng::scene_object* home_cloud_set = nullptr;
  eng::scene_object* home_bottom_ui_set = nullptr;
  eng::scene_object* command_set_obj = nullptr;
  eng::scene_object* battle_bottom_bar_set_obj = nullptr;
  eng::scene_object* state_area_obj = nullptr;
  eng::skeleton_animation* player_skelton_ani = nullptr;
  std::array<eng::skeleton_animation*, 5> friend_skelton_ani{};
  std::array<eng::scene_object*, 5> friend_obj{};

  // New markers.
  eng::scene_object* new_blacksmith = nullptr;
  eng::scene_object* new_shop = nullptr;
  eng::scene_object* new_item = nullptr;
  eng::scene_object* new_dungeon = nullptr;
  eng::scene_object* new_achive = nullptr;
  eng::scene_object* new_summon = nullptr;
  eng::scene_object* new_cloth_obj = nullptr;
  eng::scene_object* new_auto_sword = nullptr;

  // Gates: the button images with their look lists and the lock icons, by building; the revival's.
  std::array<eng::ui_image*, building_count> btn_image{};
  std::array<sprite_script*, building_count> btn_sprite_script{};
  std::array<eng::scene_object*, building_count> lock_obj{};
  eng::ui_image* btn_revival_Image = nullptr;
  sprite_script* btn_revival_sprite_script = nullptr;
  eng::scene_object* lock_revival = nullptr;
  eng::scene_object* reasure_chest_obj = nullptr;
  eng::scene_object* dark_shop_cat = nullptr;
  std::array<eng::scene_object*, 3> dark_no_text_obj{};
  std::array<eng::scene_object*, 2> dark_no_icon_obj{};
  eng::scene_object* item_ready_icon_obj = nullptr;

  // Stat points and the status screen.
  eng::scene_object* state_stat_pop_obj = nullptr;
  eng::scene_object* stat_info_pop = nullptr;
  eng::scene_object* auto_stat_pop_obj = nullptr;
  eng::scene_object* auto_stat_btn_obj = nullptr;
  eng::scene_object* state_name_set = nullptr;
  eng::scene_object* stat_how_arrow = nullptr;
  eng::scene_object* friend_1_armor = nullptr;
  eng::scene_object* friend_2_armor = nullptr;
  eng::scene_object* stat_ready_icon_obj = nullptr;
  eng::scene_object* new_auto_stat = nullptr;
  eng::ui_text* stat_total_text = nullptr;
  eng::ui_text* stat_point_text = nullptr;
  eng::ui_text* state_text_level_Text = nullptr;
  eng::ui_text* state_text_exp_Text = nullptr;
  eng::ui_text* state_text_2_Text = nullptr;
  eng::ui_text* state_text_friend_1 = nullptr;
  eng::ui_text* state_text_friend_2 = nullptr;
  eng::ui_text* state_text_friend_1_atk = nullptr;
  eng::ui_text* state_text_friend_2_atk = nullptr;
  eng::ui_text* state_text_name_player_text = nullptr;
  eng::ui_text* state_text_name_left_text = nullptr;
  eng::ui_text* state_text_name_right_text = nullptr;
  eng::ui_text* state_text_name_pudy_text = nullptr;
  eng::ui_text* state_text_name_nero_text = nullptr;
  eng::ui_text* state_text_name_pet_3_text = nullptr;
  eng::ui_text* state_text_name_pet_4_text = nullptr;
  // Spend buttons (HP, ATK, CRI, LUCKY) and the auto choices, all with looks from btn_hp_up_sprite_script.
  std::array<eng::ui_image*, 4> stat_btn_image{};
  std::array<eng::ui_image*, 4> auto_stat_image{};
  sprite_script* btn_hp_up_sprite_script = nullptr;

  // Revival pop-up.
  eng::scene_object* revival_ok_set = nullptr;
  eng::scene_object* revival_no_set = nullptr;
  eng::ui_text* revival_reward_gem_1 = nullptr;
  eng::ui_text* revival_reward_gem_2 = nullptr;
  eng::ui_text* revival_reward_gem_3 = nullptr;
  eng::ui_text* revival_gem_text = nullptr;

 private:
  void back_key();
  void building_click_steps(building b);
  eng::sequence pop_delay_corou();
  eng::sequence pop_delay_corou_2();
  void open_by_name(bool timed);
  void village_camera();
  void showcase_follow();
  void bars_and_clouds();
  void set_look(eng::ui_image* img, sprite_script* looks, int look);
  void set_stat_button_looks();
  void spend(int which);
  void stat_totals_refresh(int which, bool refill_in_village);
  void apply_companion_line(int base_atk, int armor_bonus, float period, int period_x100, std::string& text);
  void press(int which);
  void press_stop(int which);
  eng::sequence press_corou(int which);
  int* press_flag(int which);
  bool in_village() const;
  bool auto_play_on() const;
  bool boss_big_attack() const;
  const std::string& hero_animation() const;
  void close_state_screen(bool from_battle);
  void start_stat_hint();

  eng::cancel_token pop_open_token_;
  eng::cancel_token pop_delay_token_;
  eng::cancel_token revival_token_;
  eng::cancel_token arrow_token_;
  std::array<eng::cancel_token, 4> press_tokens_;
};

}  // namespace qm
