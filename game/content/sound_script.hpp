// The single sound-effect player. Every effect is a one-shot on the one shared effect source, so
// effects overlap freely and switching the source off silences them all. Delayed parts (the second
// blacksmith hammer, the multi-kill variants, the lock releases) wait in scaled game time.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class effect_source;
}

namespace qm {

class sound_script : public game_component {
 public:
  // The source all effects play on; the scene builder passes the engine's shared effect source. The
  // component names itself the game state's sound player when it starts (every caller plays through
  // gs.sound) and steps down when it goes.
  sound_script(game_state& state, eng::effect_source* source) : game_component(state), sound_manager_source(source) {}
  ~sound_script() override;

  void start() override;

  void item_get_play();
  void coin_drop_play();
  void iron_drop_play();
  void gem_drop_play();
  void pop_open_play();
  void score_up_play();
  void thunder_play();
  void talk_1_play();
  void talk_2_play();
  void talk_3_play();
  void get_achive_play();
  void get_friend_play();
  void heal_play();
  void boss_kill_play();
  void player_hit_play();
  void sword_play();
  void armor_use_play();
  void sword_upgrade_play();
  void sword_use_play();
  void equip_1_play();
  void equip_2_play();
  void fever_start_play();
  void kill_play();
  void kill_play_2();
  void kill_play_3();
  void kill_play_boss_many_play();
  void blacksmith_play();
  void level_up_play();
  void sound_on_off();

  eng::effect_source* sound_manager_source;
  bool kill_sound_play_bool = false;
  bool level_up_sound = false;
  int ran_kill = 0;
  int coin_drop_ran = 0;
  int sound_chk = 0;
  static constexpr float kill_sound_delay_time = 0.2f;

 private:
  void play(const char* clip, float gain);
  void play_all(std::string_view event, std::initializer_list<const char*> clips);
  int roll_kill_variant();
  void kill_variant(int variant, float scale);
  eng::sequence kill_lock_corou();
  eng::sequence kill_many_corou();
  eng::sequence blacksmith_corou();
  eng::sequence level_up_corou();
};

}  // namespace qm
