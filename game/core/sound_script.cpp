/*
 * Turns game events into sound clips, which play sends to sound_manager_source and drops silently
 * when there is no source. Some events layer several clips by asking for them in the same call,
 * some pick one at random, and a few use sequences to space clips out or to hold a repeat back for
 * a while. The flags kill_sound_play_bool and level_up_sound do the holding back, and start
 * publishes this object as sound_singleton.
 */
#include "game/core/sound_script.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/store/kv_store.hpp"

namespace qm {

sound_script::~sound_script() {
  // Cleared only while it still points here, so a newer object that has taken the place keeps it.
  if (sound_singleton == this) sound_singleton = nullptr;
}

void sound_script::start() { sound_singleton = this; }

void sound_script::play(const char* clip) {
  if (sound_manager_source != nullptr) sound_manager_source->play_one_shot(clip);
}

void sound_script::item_get_play() { play("item_get"); }

void sound_script::coin_drop_play() {
  // The result indexes the three clips below, so it has to be 0, 1 or 2.
  coin_drop_ran = eng::random().range_int(0, 3);
  static constexpr const char* clips[] = {"coin_drop_1", "coin_drop_2", "coin_drop_3"};
  play(clips[coin_drop_ran]);
}

void sound_script::iron_drop_play() { play("iron_drop"); }
void sound_script::gem_drop_play() { play("gem_drop"); }
void sound_script::pop_open_play() { play("pop_open"); }
void sound_script::score_up_play() { play("score_up"); }
void sound_script::thunder_play() { play("thunder"); }
void sound_script::talk_1_play() { play("talk_1"); }
void sound_script::talk_2_play() { play("talk_2"); }
void sound_script::talk_3_play() { play("talk_3"); }
void sound_script::get_achive_play() { play("get_achive"); }
void sound_script::get_friend_play() { play("get_friend"); }
void sound_script::heal_play() { play("heal"); }
void sound_script::boss_kill_play() { play("boss_kill"); }

void sound_script::player_hit_play() {
  play("hit_2");
  play("player_hit");
}

void sound_script::sword_play() {
  play("hit_3");
  play("sword_1");
}

void sound_script::armor_use_play() {
  play("armor_use");
  play("sword_upgrade");
}

void sound_script::sword_upgrade_play() {
  play("hit_3");
  play("sword_1");
  play("sword_upgrade");
}

void sound_script::sword_use_play() {
  play("hit_3");
  play("sword_1");
  play("sword_use");
  play("blacksmith");
}

void sound_script::equip_1_play() { play("equip_1"); }
void sound_script::equip_2_play() { play("equip_2"); }
void sound_script::fever_start_play() { play("fever_start"); }

void sound_script::kill_variant() {
  ran_kill = eng::random().range_int(1, 4);
  switch (ran_kill) {
    case 1:
      play("kill_1");
      play("hit_2");
      break;
    case 2:
      play("kill_2");
      play("hit_1");
      break;
    default:
      play("kill_3");
      break;
  }
}

eng::sequence sound_script::kill_lock_corou() {
  kill_sound_play_bool = true;
  co_await eng::wait(kill_sound_delay_time);
  kill_sound_play_bool = false;
}

// The hit clip plays for every kill, but the kill clip is held back while the lock is set: kills
// within kill_sound_delay_time return before kill_variant.
void sound_script::kill_play() {
  play("hit_1");
  if (kill_sound_play_bool) return;
  start_coroutine(kill_lock_corou());
  kill_variant();
}

// Neither checks nor sets the lock, so a kill clip plays on each call.
void sound_script::kill_play_2() {
  play("hit_1");
  kill_variant();
}

void sound_script::kill_play_3() { play("kill_3"); }

// Two kill clips follow the hit, 0.17 and about 0.27 seconds after the call.
eng::sequence sound_script::kill_many_corou() {
  co_await eng::wait(0.17f);
  kill_variant();
  co_await eng::wait(0.1f);
  kill_variant();
}

void sound_script::kill_play_boss_many_play() {
  play("hit_1");
  start_coroutine(kill_many_corou());
}

eng::sequence sound_script::blacksmith_corou() {
  play("blacksmith");
  co_await eng::wait(0.3f);
  play("blacksmith");
}

void sound_script::blacksmith_play() { start_coroutine(blacksmith_corou()); }

eng::sequence sound_script::level_up_corou() {
  co_await eng::wait(1.0f);
  level_up_sound = false;
}

// A call while the flag is set stays silent: with level-ups at 0 and 0.5 seconds, the clip plays
// for the first alone.
void sound_script::level_up_play() {
  if (!level_up_sound) {
    level_up_sound = true;
    play("level_up");
  }
  start_coroutine(level_up_corou());
}

void sound_script::sound_on_off() {
  if (sound_manager_source == nullptr) return;
  // Read before the switch, so sound_chk is 1 when this call turns the source off and 0 when it
  // turns it on.
  sound_chk = sound_manager_source->enabled() ? 1 : 0;
  sound_manager_source->set_enabled(!sound_manager_source->enabled());
  if (auto* store = eng::context().store) store->set_int("SOUND_CHK", sound_chk);
}

}  // namespace qm
