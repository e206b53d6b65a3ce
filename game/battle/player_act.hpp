// The hero's component: movement, battle flow, strikes, death and continue, music.
//
// Only what the village and the ads need so far lives here; the battle fills in the rest.
#pragma once

#include <array>

#include "engine/scene/scene.hpp"

namespace eng {
class skeleton_animation;
}

namespace qm {

class player_act : public eng::component {
 public:
  // A rewarded revival ad was asked for and has neither rewarded nor ended yet. While it is set and
  // the hero still lives with input shut, leaving the battle is refused.
  static inline bool reward_ad_wait = false;
  // The hero's movement state: 1 fighting, 2 running into a battle, 3 fading in, 4 leaving, 5 in the
  // village, 10 running into the dungeon or the adventure run, 100 on the adventure run.
  static inline int battle_ready = 5;
  // The adventure run and the endless dungeon are on.
  static inline bool adven_bool = false;
  static inline bool dungeon_start_normal_bool = false;

  static void reset_statics() {
    reward_ad_wait = false;
    battle_ready = 5;
    adven_bool = false;
    dungeon_start_normal_bool = false;
  }

  // The hero is in the village when the scene starts.
  void awake() override { battle_ready = 5; }

  // Shows the companions and pets the party owns.
  void friend_show_chk();

  // The leave-battle pop-up: opens it (pop-up name "home_back", time stopped) once the prologue is done,
  // while the hero lives and time runs; with input shut the request waits (its marker is shown).
  void battle_out_pop_open();
  void battle_out_pop_close();
  // The auto-play offer and its notice.
  void auto_play_pop_close();
  void auto_play_no_pop_close();
  // The dungeon entry's price marks (they come with the dungeon).
  void dungeon_no_cost_chk() {}
  // The battle home button's new marker stays only while a new armor or summon waits.
  void new_battle_home_hide();
  // The party on the status screens: made visible or invisible, lined up and put back (the formation
  // comes with the party).
  void player_show();
  void player_hide();
  void state_friend_pos_up() {}
  void state_friend_pos_down() {}
  // The column of light of a revival (it comes with the continue).
  void revival_light_start() {}

  eng::skeleton_animation* player_skelton_ani = nullptr;
  std::array<eng::skeleton_animation*, 5> friend_skelton_ani{};
  eng::scene_object* home_back_pop_obj = nullptr;
  eng::scene_object* home_pop_wait_obj = nullptr;
  eng::scene_object* auto_play_pop_obj = nullptr;
  eng::scene_object* auto_play_no_pop_obj = nullptr;
  eng::scene_object* new_battle_home = nullptr;

 private:
  void party_alpha(float a);
};

}  // namespace qm
