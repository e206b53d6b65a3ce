// The whole game state of one session: the game's record and each subsystem's shared record. The game
// session owns one; the scenes' builders hand it by reference to every component that reads or writes it,
// so no component keeps game state of its own beyond a scene, and a test makes a fresh one per case.
// It outlives scene loads (the title and the play scene share it); reset() makes it a new game's, as a
// fresh process would have it (the erase does that before the title is shown again).
#pragma once
#include "game/state/battle_records.hpp"
#include "game/state/equipment_records.hpp"
#include "game/state/game_record.hpp"
#include "game/state/rewards_records.hpp"
#include "game/state/story_records.hpp"
#include "game/state/village_records.hpp"

namespace qm {

class sound_script;

struct game_state {
  game_record game;
  // Battle.
  player_record player;
  battle_ui_record battle_ui;
  monster_record monster;
  command_record command;
  damage_num_record damage_num;
  // Equipment.
  sword_record sword;
  armor_record armor;
  blacksmith_record blacksmith;
  // Rewards.
  archive_record archive;
  treasure_record treasure;
  gold_get_record gold_get;
  summon_record summon;
  dark_shop_record dark_shop;
  // Village.
  home_ui_record home_ui;
  store_notice_record store_notice;
  reward_ad_record reward_ad;
  option_record option;
  npc_record npc;
  bg_repeat_record bg_repeat;
  effect_record effect;
  // Story and texts.
  event_record event;
  text_record text;

  // The play scene's sound player while one is live (it sets and clears this itself); null elsewhere.
  sound_script* sound = nullptr;

  game_state() = default;
  // One session's state is one object: the components hold it by reference, so it is never copied.
  game_state(const game_state&) = delete;
  game_state& operator=(const game_state&) = delete;

  // Every record back to a new game's values (a record added later is reset with the others); the sound
  // player stays as it is (it belongs to the scene).
  void reset();

 private:
  game_state(game_state&&) = default;
  game_state& operator=(game_state&&) = default;
};

}  // namespace qm
