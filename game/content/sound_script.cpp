/*
 * Turns each game sound into one or more one-shots on the shared effect source. An operation looks
 * up its level by event name and gives that gain to all its clips through play(), which stays
 * silent without a source. Kills add a rolled variant, and the delayed parts run as coroutines
 * that share the two lock flags with the methods that start them. start() must have run before
 * callers can reach the player through gs.sound.
 */
#include "game/content/sound_script.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/store/kv_store.hpp"
#include "game/content/content.hpp"

namespace qm {

namespace {
// A kill's level by its variant: the hit and the variant's clips together.
const char* kill_event(int variant) {
  static constexpr const char* events[] = {"kill_play.1", "kill_play.2", "kill_play.3"};
  // A number outside 1..3 counts as variant 3, just as the default branch of kill_variant() does,
  // so level and clip agree.
  return events[variant >= 1 && variant <= 3 ? variant - 1 : 2];
}
}  // namespace

sound_script::~sound_script() {
  // Clears the pointer only while it still names this object; a player that has since taken over
  // stays registered.
  if (gs.sound == this) gs.sound = nullptr;
}

void sound_script::start() { gs.sound = this; }

// Every clip of one operation plays at that operation's level, so each sounds as loud as the others of its kind
// with all its clips together (a strike is two clips, a kill two or three).
void sound_script::play(const char* clip, float gain) {
  if (sound_manager_source != nullptr) sound_manager_source->play_one_shot(clip, gain);
}

void sound_script::play_all(std::string_view event, std::initializer_list<const char*> clips) {
  // The gain is looked up once for the whole operation: "sword_play" at -10.9 dB gives about 0.285
  // for both hit_3 and sword_1. An event without a row plays at 1.
  const float gain = content::sound_event_gain(event);
  for (const char* clip : clips) play(clip, gain);
}

void sound_script::item_get_play() { play_all("item_get_play", {"item_get"}); }

void sound_script::coin_drop_play() {
  // The roll indexes both tables, so clip and level belong together; it must stay within 0..2.
  coin_drop_ran = eng::random().range_int(0, 3);
  static constexpr const char* clips[] = {"coin_drop_1", "coin_drop_2", "coin_drop_3"};
  static constexpr const char* events[] = {"coin_drop_play.1", "coin_drop_play.2", "coin_drop_play.3"};
  play_all(events[coin_drop_ran], {clips[coin_drop_ran]});
}

void sound_script::iron_drop_play() { play_all("iron_drop_play", {"iron_drop"}); }
void sound_script::gem_drop_play() { play_all("gem_drop_play", {"gem_drop"}); }
void sound_script::pop_open_play() { play_all("pop_open_play", {"pop_open"}); }
void sound_script::score_up_play() { play_all("score_up_play", {"score_up"}); }
void sound_script::thunder_play() { play_all("thunder_play", {"thunder"}); }
void sound_script::talk_1_play() { play_all("talk_1_play", {"talk_1"}); }
void sound_script::talk_2_play() { play_all("talk_2_play", {"talk_2"}); }
void sound_script::talk_3_play() { play_all("talk_3_play", {"talk_3"}); }
void sound_script::get_achive_play() { play_all("get_achive_play", {"get_achive"}); }
void sound_script::get_friend_play() { play_all("get_friend_play", {"get_friend"}); }
void sound_script::heal_play() { play_all("heal_play", {"heal"}); }
void sound_script::boss_kill_play() { play_all("boss_kill_play", {"boss_kill"}); }
void sound_script::player_hit_play() { play_all("player_hit_play", {"hit_2", "player_hit"}); }
void sound_script::sword_play() { play_all("sword_play", {"hit_3", "sword_1"}); }
void sound_script::armor_use_play() { play_all("armor_use_play", {"armor_use", "sword_upgrade"}); }
void sound_script::sword_upgrade_play() { play_all("sword_upgrade_play", {"hit_3", "sword_1", "sword_upgrade"}); }
void sound_script::sword_use_play() { play_all("sword_use_play", {"hit_3", "sword_1", "sword_use", "blacksmith"}); }
void sound_script::equip_1_play() { play_all("equip_1_play", {"equip_1"}); }
void sound_script::equip_2_play() { play_all("equip_2_play", {"equip_2"}); }
void sound_script::fever_start_play() { play_all("fever_start_play", {"fever_start"}); }

int sound_script::roll_kill_variant() {
  ran_kill = eng::random().range_int(1, 4);
  return ran_kill;
}

// The variant's clips at `scale` times the level of a kill of that variant (the hit before it included).
void sound_script::kill_variant(int variant, float scale) {
  // Gains multiply where decibels would add: variant 1 at -15.7 dB (0.164) with the multi-kill
  // scale of -3.4 dB (0.676) plays at about 0.111, or -19.1 dB.
  const float g = content::sound_event_gain(kill_event(variant)) * scale;
  switch (variant) {
    case 1:
      play("kill_1", g);
      play("hit_2", g);
      break;
    case 2:
      play("kill_2", g);
      play("hit_1", g);
      break;
    default:
      play("kill_3", g);
      break;
  }
}

// Holds the kill lock for kill_sound_delay_time (0.2 s); meanwhile kill_play() plays the bare hit.
eng::sequence sound_script::kill_lock_corou() {
  kill_sound_play_bool = true;
  co_await eng::wait(kill_sound_delay_time);
  kill_sound_play_bool = false;
}

// The hit and the variant are one kill: the hit plays at the level of the variant that follows it, so the
// variant is rolled first (nothing else draws in between, the rolls come out as before).
void sound_script::kill_play() {
  // During the lock no variant is rolled and no new lock starts, so a run of quick kills cannot
  // keep extending it.
  if (kill_sound_play_bool) {
    play("hit_1", content::sound_event_gain("kill_play.locked"));
    return;
  }
  const int variant = roll_kill_variant();
  play("hit_1", content::sound_event_gain(kill_event(variant)));
  start_coroutine(kill_lock_corou());
  kill_variant(variant, 1.0f);
}

// The same hit and variant as kill_play(), but it neither checks the lock nor sets it.
void sound_script::kill_play_2() {
  const int variant = roll_kill_variant();
  play("hit_1", content::sound_event_gain(kill_event(variant)));
  kill_variant(variant, 1.0f);
}

void sound_script::kill_play_3() { play_all("kill_play_3", {"kill_3"}); }

// The variants sound about 0.17 s and 0.27 s after the opening hit. Each is rolled when its turn
// comes, so ran_kill ends up holding the second one.
eng::sequence sound_script::kill_many_corou() {
  const float scale = content::sound_event_gain("kill_play_boss_many_play");
  co_await eng::wait(0.17f);
  kill_variant(roll_kill_variant(), scale);
  co_await eng::wait(0.1f);
  kill_variant(roll_kill_variant(), scale);
}

void sound_script::kill_play_boss_many_play() {
  // One hit serves both variants. Its level is the product of two gains: -11.0 dB and -3.4 dB make
  // -14.4 dB, about 0.19.
  play("hit_1", content::sound_event_gain("kill_play.locked") * content::sound_event_gain("kill_play_boss_many_play"));
  start_coroutine(kill_many_corou());
}

// Two hammer blows 0.3 s apart, each at the operation's full level.
eng::sequence sound_script::blacksmith_corou() {
  play_all("blacksmith_play", {"blacksmith"});
  co_await eng::wait(0.3f);
  play_all("blacksmith_play", {"blacksmith"});
}

void sound_script::blacksmith_play() { start_coroutine(blacksmith_corou()); }

eng::sequence sound_script::level_up_corou() {
  co_await eng::wait(1.0f);
  level_up_sound = false;
}

void sound_script::level_up_play() {
  // A call that finds the flag set plays nothing, which keeps level-ups in quick succession from
  // piling up their sound.
  if (!level_up_sound) {
    level_up_sound = true;
    play_all("level_up_play", {"level_up"});
  }
  start_coroutine(level_up_corou());
}

void sound_script::sound_on_off() {
  if (sound_manager_source == nullptr) return;
  // Read before the switch flips, so the stored value is 1 when the source was on and is now being
  // turned off.
  sound_chk = sound_manager_source->enabled() ? 1 : 0;
  sound_manager_source->set_enabled(!sound_manager_source->enabled());
  if (auto* store = eng::context().store) store->set_int("SOUND_CHK", sound_chk);
}

}  // namespace qm
