// What the weapons, the rewards and the battle ask of the game's manager, the village hub, the hero and
// the rewarded ads. The play scene connects every step once they all exist; with a
// step left empty (a screen built without the hub) the call is skipped and the caller goes on.
#pragma once
#include <functional>

namespace qm {

struct hub_link {
  // The game's manager.
  std::function<void()> get_total_set;              // the four totals redrawn
  std::function<void()> player_state_set;           // the derived values and every screen refreshed
  std::function<void()> dark_item_set;              // the relics' effects taken again
  std::function<void()> sword_limit_set;            // the weapons' level limits taken again
  std::function<void()> blacksmith_make_time_go;    // the forge's countdown started
  std::function<void()> stage_clear_save;           // the save of a cleared stage
  std::function<void()> first_command_roll;         // the arrow strips opened for a new battle
  std::function<void()> miss_func;                  // the miss of a wrong tap or a monster's hit
  std::function<void()> command_attack_command_set;  // the boss counter panel's arrows rolled
  // The hero.
  std::function<void()> friend_show_chk;  // the owned companions and pets shown
  // The village hub.
  std::function<void()> home_set;              // the village refreshed
  std::function<void()> auto_stat_up;          // the stat points spent by auto play
  std::function<void()> auto_new_stat_chk;     // the unspent-points marker
  std::function<void()> auto_new_sword_show;   // the new-weapon marker on
  std::function<void()> auto_new_sword_hide;   // the new-weapon marker off
  std::function<void()> pop_close;             // the open pop-up closed
  std::function<void()> state_pop_click;       // the status screen opened
  std::function<void()> pop_stat_point_close;  // the stat points' pop-up closed
  // The rewarded ads: shows the ad the game state's ad_name asks for.
  std::function<void()> show_rewarded_video;
};

// Runs a step when it is connected.
inline void run_step(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace qm
