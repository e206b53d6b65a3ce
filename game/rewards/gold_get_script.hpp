// Loot and rewards: what every kill pays, the pickups that burst from the hero and fly to the top bar
// (a currency is credited when its pickup arrives), the reward chest of the bosses, the adventure chest,
// the story's scripted drops, the grants behind a chest (recipes, armors, summons, companion armors, the
// fourth pet) and the three reward boxes that show them. One instance in the scene "play".
//
// The pickups are fixed pools of scene objects carried by Box2D bodies and target joints; their flights
// are stepped by this component each frame rather than by one timed sequence each, so a spawn never
// allocates. The loot bursts, the chest and the boxes are timed sequences.
#pragma once
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class ui_text;
class ui_image;
class sprite_renderer;
class rigid_body;
class collider;
class target_joint;
class camera;
}  // namespace eng

namespace qm {

class sword_script;
class armor_script;
class summon_script;
class effect_script;
class text_script;

// The four currencies a pickup carries.
enum class currency : std::uint8_t { gold, iron, key, gem };
inline constexpr int kCurrencyCount = 4;

class gold_get_script : public game_component {
 public:
  using game_component::game_component;

  // Pool sizes.
  static constexpr int gold_count = 20;
  static constexpr int iron_count = 7;
  static constexpr int key_count = 5;
  static constexpr int gem_count = 15;
  // A flight that has not reached its mark this long after it began homing lands anyway.
  static constexpr float flight_timeout = 4.0f;
  // Highest world height of a collector mark: the pull aims at 800, so a mark must stay below it.
  static constexpr float mark_ceiling = 780.0f;

  // ---------------------------------------------------------------- engine
  void start() override;
  void update() override;
  void fixed_update() override;

  // ---------------------------------------------------------------- loot of a kill
  void item_drop();
  void dungeon_drop();
  void adven_drop();
  void gem_drop_event();
  void gem_iron_drop_event();
  void key_drop_event();
  void boss_drop_test();

  eng::sequence iron_drop_delay();
  eng::sequence gold_drop_delay();
  eng::sequence gold_drop_delay_2();
  eng::sequence mimic_drop_delay();
  eng::sequence boss_drop();
  eng::sequence boss_king_drop();
  eng::sequence adven_drop_corou();
  eng::sequence gem_drop_event_corou();
  eng::sequence gem_iron_drop_event_corou();
  eng::sequence key_drop_event_corou();
  void adven_artifact_1_get() { adven_artifact_get(27); }
  void adven_artifact_2_get() { adven_artifact_get(28); }
  void adven_artifact_3_get() { adven_artifact_get(29); }

  // ---------------------------------------------------------------- pickups and totals
  void gold_drop() { spawn(currency::gold); }
  void iron_drop() { spawn(currency::iron); }
  void key_drop() { spawn(currency::key); }
  void gem_drop() { spawn(currency::gem); }
  void gold_total_set();
  void iron_total_set();
  void key_total_set();
  void gem_total_set();

  // ---------------------------------------------------------------- reward chests
  void treasure_chest_show();
  void treasure_chest_gold_show();
  eng::sequence treasure_chest_open();
  eng::sequence treasure_chest_hide();
  eng::sequence chest_drop_1_corou();
  eng::sequence chest_drop_2_corou();
  void sword_get_void();
  void treasure_chest_open_sword_get();
  void treasure_chest_open_gold_icon_get();
  void treasure_event();
  eng::sequence treasure_chest_show_event();
  // The boss's chest, decided at the kill: 1 the weapon chest, 2 the gold chest, 0 none; sets the drop wait.
  int boss_chest_roll();
  // What an opened gold chest holds beyond its pickups: the stage's special, else the content roll.
  void stage_special_or_roll();

  // ---------------------------------------------------------------- granted rewards and boxes
  eng::sequence get_fx_corou();
  eng::sequence get_fx_armor_corou();
  eng::sequence get_fx_friend_armor_corou();
  eng::sequence get_fx_summon_corou();
  eng::sequence treasure_chest_open_gold_icon_get_corou();
  void treasure_chest_open_armor_get();
  // Grants armor "h".."s" and fills the armor box (armor_h_get .. armor_s_get).
  void armor_get(char letter);
  void armor_g_get();
  void mammon_item_get();
  void lilith_item_get();
  void king_sword_get();
  void pet_sin_get();
  eng::sequence friend_aromr_drop(int num);
  void friend_armor_get(int num);
  eng::sequence friend_aromr_reset();
  void treasure_chest_open_summon_get();
  void summon_ent_first_get();
  void summon_ares_get();

  // ---------------------------------------------------------------- the pickups' members
  enum class flight : std::uint8_t { free, resting, homing };
  struct member {
    eng::scene_object* obj = nullptr;
    eng::rigid_body* body = nullptr;
    eng::collider* shape = nullptr;
    eng::target_joint* joint = nullptr;
    eng::ui_image* image = nullptr;  // what the player sees: drawn over the battle screen
    flight state = flight::free;
    float wait = 0.0f;         // the current wait of the flight
    double waited = 0.0;       // scaled seconds counted toward it
    float homing_for = 0.0f;   // scaled seconds since the pull began
    std::uint64_t since = 0;   // the frame in which the current wait began
    bool busy() const { return obj != nullptr && obj->active_self(); }
  };
  struct pickup_pool {
    currency kind = currency::gold;
    member* members = nullptr;
    int count = 0;
    eng::scene_object* mark = nullptr;     // top_<currency>_col_obj: the world point the flight aims at
    eng::scene_object* num_obj = nullptr;  // the total's number object, which pulses on arrival
    eng::ui_text* num_text = nullptr;
    float icon_x = 0.0f;  // the currency's icon in the top bar, canvas units
    float icon_y = 0.0f;
    // The arrival pulse: its step (0 idle) and the scaled time toward the next one.
    int pulse_step = 0;
    double pulse_waited = 0.0;
    std::uint64_t pulse_since = 0;
  };
  pickup_pool& pool(currency c) { return pools_[std::size_t(c)]; }
  const pickup_pool& pool(currency c) const { return pools_[std::size_t(c)]; }
  std::array<member, gold_count> gold_obj{};
  std::array<member, iron_count> iron_obj{};
  std::array<member, key_count> key_obj{};
  std::array<member, gem_count> gem_obj{};
  // Places the collector marks under the top bar's icons and the pickups' pictures over their bodies,
  // for the camera as it is now (run after the camera has moved this frame).
  void view_set();
  // How many members of a pool are busy.
  int busy_count(currency c) const;
  // Requests for a pickup since the scene started, by currency, and those of them lost to a full pool.
  std::array<int, kCurrencyCount> dropped_pickups{};
  std::array<int, kCurrencyCount> lost_pickups{};

  // ---------------------------------------------------------------- the reward boxes
  struct reward_box {
    eng::scene_object* obj = nullptr;
    eng::ui_image* image = nullptr;
    eng::ui_text* text = nullptr;
    std::vector<std::string> pictures;
    void set_picture(int entry);
    void set_text(const std::string& s);
  };
  reward_box weapon_box_fly;
  reward_box armor_box_fly;
  reward_box summon_box_fly;
  // 0 parked, 1 flying in, 2 flying out.
  int treasure_chest_fly_and_out_step_int = 0;
  int armor_treasure_chest_fly_and_out_step_int = 0;
  int summon_treasure_chest_fly_and_out_step_int = 0;
  eng::scene_object* summon_lv_up_obj = nullptr;
  eng::ui_text* mammon_item_name = nullptr;
  eng::ui_text* lilith_item_name = nullptr;

  // ---------------------------------------------------------------- instance state
  int ran_drop = 0;
  int ran_get_basic = 0;
  int ran_treasure_chest_show = 0;
  int gold_ran_lucky = 0;
  int gold_box_random = 0;
  int adven_artifact_ran = 0;
  int ran_x = 0;
  int ran_y = 0;
  int ran_x_rigid_pos = 0;
  int get_sword_ran = 0;
  int ran_content = 0;  // the gold chest's last content roll, 0..14
  int treasure_chest_gold_chk = 0;
  int friend_armor_num = 0;
  std::int64_t adven_gold_get = 0;
  std::string armor_dice_string;
  int armor_dice_int = 0;
  std::string armor_dice_final;
  bool gem_drop_sound = true;
  // The shared pickup wait: how long a new pickup rests before it homes.
  float gold_delay_time = 1.0f;
  eng::color top_ui_text_color{0.8f, 0.8f, 0.8f, 1.0f};
  const eng::sequence_wait get_num_ani_delay_time = eng::wait(0.03f);
  const eng::sequence_wait wait_01 = eng::wait(0.05f);
  const eng::sequence_wait adven_gold_delay_time = eng::wait(0.2f);
  const eng::sequence_wait wait_0015 = eng::wait(0.015f);

  // ---------------------------------------------------------------- scene references (any may be null)
  eng::scene_object* player_obj = nullptr;
  eng::scene_object* camera_obj = nullptr;
  eng::camera* main_camera = nullptr;
  eng::scene_object* ground_obj = nullptr;  // what the pickups and the chest land on; follows the view
  eng::scene_object* treasure_chest_obj = nullptr;
  eng::rigid_body* treasure_chest_body = nullptr;
  eng::collider* treasure_chest_shape = nullptr;
  eng::sprite_renderer* treasure_chest_sprite = nullptr;
  std::vector<std::string> treasure_chest_sprite_script;
  eng::scene_object* pet_sin_obj = nullptr;
  eng::scene_object* new_blacksmith_obj = nullptr;
  eng::scene_object* new_treasure_icon = nullptr;
  std::array<eng::scene_object*, 3> new_artifact_icon{};  // adventure artifacts 27, 28, 29
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  // The hero's steps the rewards call on (the scene connects them; skipped while empty): the battle's
  // home button marker, and the party shown again after a companion or pet is won.
  std::function<void()> new_battle_home_show;
  std::function<void()> friend_show_chk;
  sword_script* sword = nullptr;
  armor_script* armor = nullptr;
  summon_script* summon = nullptr;
  effect_script* effects = nullptr;
  text_script* texts = nullptr;

 private:
  // A request takes the first free member of its pool. With every member busy an ordinary request is
  // lost; one with `credit_when_full` (the story's drops, a promised grant) is credited at once instead.
  void spawn(currency c, bool credit_when_full = false);
  void step_flight(pickup_pool& p, member& m, float dt);
  void arrive(pickup_pool& p, member& m);
  void gain(pickup_pool& p);
  void step_pulse(pickup_pool& p, float dt);
  void total_set(currency c);
  void request(char what);  // 'g' gold, 'i' iron, 'k' key, 'm' gem
  void start_burst(int kind);
  eng::sequence gold_bursts(int count);
  void chest_show(int kind, int picture);
  void chest_picture(int entry);
  void chest_alpha(float a);
  void chest_drop_at_hero();
  eng::vec3 hero_position() const;
  void adven_artifact_get(int number);
  void play_box(int box);
  eng::sequence box_corou(int box);
  void box_motion(eng::scene_object* box, int step, float t);
  void summon_name_into_box(int index);
  std::string armor_name(int k);

  std::array<pickup_pool, kCurrencyCount> pools_{};
  // A chest shown while an earlier one still opens or fades takes the object over: one opening at a time.
  eng::cancel_token chest_token_;
  // Each box shows one reward at a time; a later one restarts its timeline.
  std::array<eng::cancel_token, 3> box_token_{};
};

}  // namespace qm
