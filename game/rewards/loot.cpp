// What every kill pays: the wave monster's roll with its stage extras and the mimic's burst, the boss's
// bursts and chest roll, the story bosses' drops, the dungeon roll, the adventure chest and the story's
// scripted drops. Each of them only asks for pickups, one request per pickup.
#include <string>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/kv_store.hpp"
#include "game/actors/effect_script.hpp"
#include "game/content/sound_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/loot_rules.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {


// A wave monster with this face number gets mimic_drop_delay on top of its ordinary roll, not in
// place of it.
constexpr int kMimicFace = 13;

void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

// True only while event_ok_count is still below the stage: at stage 250 a count of 249 gives the
// story drop, and 250 gives the ordinary boss drop.
bool story_boss_ahead(game_state& gs, int stage) {
  return (stage == 250 || stage == 350 || stage == 400 || stage == 500) && gs.game.event_ok_count < stage;
}

}  // namespace

// Turns one letter of a roll row or burst pattern into one pickup request. An unknown letter is
// ignored, so a typo in a table loses a pickup without any error.
void gold_get_script::request(char what) {
  switch (what) {
    case 'g':
      gold_drop();
      break;
    case 'i':
      iron_drop();
      break;
    case 'k':
      key_drop();
      break;
    case 'm':
      gem_drop();
      break;
    default:
      break;
  }
}

// Takes the burst as a plain int, so callers cast the row's enum value. A row with burst::none
// starts nothing.
void gold_get_script::start_burst(int kind) {
  switch (loot::burst(kind)) {
    case loot::burst::iron_drop_delay:
      start_coroutine(iron_drop_delay());
      break;
    case loot::burst::gold_drop_delay:
      start_coroutine(gold_drop_delay());
      break;
    case loot::burst::gold_drop_delay_2:
      start_coroutine(gold_drop_delay_2());
      break;
    case loot::burst::none:
      break;
  }
}

// ------------------------------------------------------------------ a kill

void gold_get_script::item_drop() {
  // spawn overwrites this rest time with a random 1.1 to 1.7 s while now_monster_num is 0, so each
  // kill puts it back to 1 s. Otherwise a wave pickup would rest for whatever the last boss left
  // behind.
  gold_delay_time = 1.0f;
  const int stage = gs.game.stage_num;
  if (gs.monster.now_monster_num == 1) {
    // The rows cover rolls 0 to 99. A roll of 15 asks for iron and gold, starts iron_drop_delay
    // for one more iron, and the fixed gold below follows; at stage 650 two extra gold come on
    // top.
    ran_drop = eng::random().range_int(0, 100);
    const loot::roll_row& row = loot::wave_roll(ran_drop);
    for (char c : row.before) request(c);
    start_burst(int(row.starts));
    for (char c : row.after) request(c);
    // Paid whatever the roll was, so a row that asks for nothing, such as 41 to 49, still yields
    // gold.
    gold_drop();
    for (int i = loot::wave_extra_gold(stage); i > 0; --i) gold_drop();
    if (gs.monster.monster_face_num == kMimicFace) start_coroutine(mimic_drop_delay());
    return;
  }

  // From here on the kill is not a wave monster's. The special cases are tried in turn and each
  // returns, so exactly one drop sequence starts; the ordinary boss drop is what remains when none
  // applies.
  if (story_boss_ahead(gs, stage) || (stage == 1000 && gs.game.pet_4_level == 0)) {
    start_coroutine(boss_king_drop());
    return;
  }
  if (stage == 600 && gs.game.friend_1_up_bool != 1) {
    start_coroutine(friend_aromr_drop(1));
    return;
  }
  if (stage == 700 && gs.game.friend_2_up_bool != 1) {
    start_coroutine(friend_aromr_drop(2));
    return;
  }
  if (stage == 800) {
    // Read back from the store: the armor string in memory may hold the panel's padding only.
    if (eng::kv_store* st = eng::context().store) {
      // With no store or no such field, the string already in memory decides.
      if (const state::field* f = state::find("ARMOR_SAVE_STRING")) state::load(gs, *f, *st);
    }
    // The dice armors end at letter 's', so 't' is not one of their codes. While it is absent the
    // stage 800 boss gives drop 3; once it is there, this boss pays like an ordinary one.
    if (gs.game.armor_save_string.find('t') == std::string::npos) {
      start_coroutine(friend_aromr_drop(3));
      return;
    }
  }
  start_coroutine(boss_drop());
}

// Same order as a wave kill, but with the dungeon's own table and without stage extras or a mimic
// burst. A roll of 0 gives one gem and the closing gold.
void gold_get_script::dungeon_drop() {
  gold_delay_time = 1.0f;
  ran_drop = eng::random().range_int(0, 100);
  const loot::roll_row& row = loot::dungeon_roll(ran_drop);
  for (char c : row.before) request(c);
  start_burst(int(row.starts));
  for (char c : row.after) request(c);
  gold_drop();
}

// ------------------------------------------------------------------ small bursts

eng::sequence gold_get_script::iron_drop_delay() {
  co_await wait_01;
  iron_drop();
}

// Adds nothing below stage 101, one gold from 101 and two from 201. The stage is read after the
// wait, not at the kill.
eng::sequence gold_get_script::gold_drop_delay() {
  co_await wait_01;
  if (gs.game.stage_num >= 101) gold_drop();
  if (gs.game.stage_num >= 201) gold_drop();
}

// Gives two gold at the lowest stages and one more from each of 101, 201, 301 and 401, so six at
// most. The last two sit in nested tests because each brings its own wait.
eng::sequence gold_get_script::gold_drop_delay_2() {
  gold_drop();
  co_await wait_01;
  if (gs.game.stage_num >= 101) gold_drop();
  if (gs.game.stage_num >= 201) gold_drop();
  co_await wait_01;
  if (gs.game.stage_num >= 301) {
    gold_drop();
    co_await wait_01;
    if (gs.game.stage_num >= 401) {
      gold_drop();
      co_await wait_01;
    }
  }
  gold_drop();
}

// The loop gives four gold and two iron, each stage tier adds one of both, and one gold closes it:
// five gold and two iron at stage 1, nine gold and six iron from stage 401.
eng::sequence gold_get_script::mimic_drop_delay() {
  for (int i = 0; i < 2; ++i) {
    gold_drop();
    gold_drop();
    iron_drop();
    co_await wait_01;
  }
  if (gs.game.stage_num >= 101) {
    gold_drop();
    iron_drop();
  }
  if (gs.game.stage_num >= 201) {
    gold_drop();
    iron_drop();
  }
  if (gs.game.stage_num >= 301) {
    co_await wait_01;
    gold_drop();
    iron_drop();
  }
  if (gs.game.stage_num >= 401) {
    co_await wait_01;
    gold_drop();
    iron_drop();
  }
  gold_drop();
}

// ------------------------------------------------------------------ the boss

// The weapon chest and the gold chest rolls. The stage clear reads the drop wait 0.35 s after the kill,
// before the bursts end, so the chest is decided at the kill. 1: weapon chest, 2: gold chest, 0: none.
int gold_get_script::boss_chest_roll() {
  // Called before the total is read below. Without a sword script the stored total is used as it
  // stands.
  if (sword != nullptr) sword->get_sword_total_count();
  const int known = gs.sword.sword_get_total_int;
  // At stage 1 with no event done the roll is set to 0 outright, so this boss gives the weapon
  // chest for certain.
  if (gs.game.stage_num == 1 && gs.game.event_ok_count == 0) {
    ran_treasure_chest_show = 0;
  } else {
    // The more weapons are known, the wider the range and the rarer the chest: 12 known weapons
    // give a range of 4, and 70 or more give 12.
    ran_treasure_chest_show = eng::random().range_int(0, loot::weapon_chest_range(known));
    eng::log::debug("ran_treasure_chest_show = " + std::to_string(ran_treasure_chest_show));
  }
  gs.player.drop_wait_time = 2.0f;
  if (ran_treasure_chest_show == 0) {
    gs.player.drop_wait_time = 4.0f;
    return 1;
  }
  gold_ran_lucky = loot::luck_tier(gs.game.stat_lucky);
  eng::log::debug("gold_ran_lucky = " + std::to_string(gold_ran_lucky));
  // Reached only when the weapon chest missed, so the two chests never come together. Luck narrows
  // the range from 10 at tier 0 to 5 at tier 5, which doubles the chance of a 0.
  gold_box_random = eng::random().range_int(0, 10 - gold_ran_lucky);
  if (gold_box_random == 0) {
    gs.player.drop_wait_time = 4.0f;
    return 2;
  }
  return 0;
}

eng::sequence gold_get_script::boss_drop() {
  ran_get_basic = eng::random().range_int(0, 3);
  const int chest = boss_chest_roll();
  // Copied to a local because the member can be rolled again by another boss_drop while this one
  // waits; the pattern must stay the one chosen at the start.
  const int basic = ran_get_basic;
  co_await get_num_ani_delay_time;
  // Burst 1, then three of iron and gold.
  gem_drop();
  key_drop();
  iron_drop();
  for (int i = 0; i < 3; ++i) {
    co_await get_num_ani_delay_time;
    iron_drop();
    gold_drop();
  }
  // Bursts 5 to 7 by the pattern.
  static constexpr const char* patterns[3][3] = {
      {"kg", "ig", "ig"}, {"kk", "ig", "iig"}, {"mk", "igg", "igg"}};
  // One row is three bursts. With basic at 2 they are gem and key, then iron and two gold, then
  // the same again.
  for (const char* burst : patterns[basic]) {
    co_await get_num_ani_delay_time;
    for (const char* c = burst; *c != '\0'; ++c) request(*c);
  }
  co_await get_num_ani_delay_time;
  gold_drop();
  gold_drop();
  gold_drop();
  co_await get_num_ani_delay_time;
  // Burst 9 by the stage.
  const int s = gs.game.stage_num;
  // The tests run from the highest tier down, so the first match wins: stage 350 gives "kiig", and
  // below 101 only one iron comes before the three gold.
  const char* last = "i";
  if (s >= 401) {
    last = "kiiig";
  } else if (s >= 301) {
    last = "kiig";
  } else if (s >= 201) {
    last = "kii";
  } else if (s >= 101) {
    last = "ki";
  }
  for (const char* c = last; *c != '\0'; ++c) request(*c);
  gold_drop();
  gold_drop();
  gold_drop();
  if (chest == 0) co_return;
  co_await eng::wait(0.3f);
  if (chest == 1) {
    treasure_chest_show();
  } else {
    treasure_chest_gold_show();
  }
}

eng::sequence gold_get_script::boss_king_drop() {
  // Set at the kill: the stage clear reads it before the last burst.
  gs.player.drop_wait_time = 4.0f;
  // A fixed payout with no roll: 14 gold, 6 iron, 5 gems and 2 keys over nine bursts, followed by
  // the gold chest every time.
  static constexpr const char* bursts[] = {"mki", "gg", "gg", "ig", "mmm", "ggg", "iii", "ggg", "mkiggg"};
  for (const char* burst : bursts) {
    co_await get_num_ani_delay_time;
    for (const char* c = burst; *c != '\0'; ++c) request(*c);
  }
  co_await eng::wait(0.3f);
  treasure_chest_gold_show();
}

// Starts the ordinary boss sequence directly, skipping the story checks and the reset of
// gold_delay_time in item_drop.
void gold_get_script::boss_drop_test() { start_coroutine(boss_drop()); }

// ------------------------------------------------------------------ the adventure chest

void gold_get_script::adven_drop() { start_coroutine(adven_drop_corou()); }

// Shows the chest, strikes it twice, opens it, pays 25 small bursts and then rolls for an
// artifact. With the three opening gold this asks for 59 gold, 10 iron and 9 gems.
eng::sequence gold_get_script::adven_drop_corou() {
  co_await eng::wait(0.3f);
  chest_alpha(1.0f);
  chest_picture(2);
  chest_drop_at_hero();
  co_await eng::wait(1.4f);
  if (effects != nullptr) effects->FX_hit();
  co_await eng::wait(0.5f);
  if (effects != nullptr) effects->FX_hit();
  chest_picture(3);
  treasure_chest_open_gold_icon_get();
  gold_drop();
  gold_drop();
  gold_drop();
  co_await adven_gold_delay_time;
  // G gem and two gold, I iron and two gold, T three gold.
  static constexpr const char* groups[5] = {"GGIIT", "GGIIT", "TGIIT", "GGIIT", "GGIIT"};
  bool artifact = false;
  for (int g = 0; g < 5; ++g) {
    for (int b = 0; b < 5; ++b) {
      switch (groups[g][b]) {
        case 'G':
          gem_drop();
          break;
        case 'I':
          iron_drop();
          break;
        default:
          gold_drop();
          break;
      }
      gold_drop();
      gold_drop();
      if (g == 4 && b == 4) break;  // the artifact roll comes with the last burst
      co_await adven_gold_delay_time;
    }
  }
  // Cleared before the roll, so it ends up true only when this chest gave a new artifact.
  gs.gold_get.adven_item_get_bool = false;
  adven_artifact_ran = eng::random().range_int(0, 10);
  // Rolls 0 to 2 stand for artifacts 27 to 29, so a roll of 1 is number 28. An artifact whose
  // level is not 0 gives nothing, and there is no second roll.
  if (adven_artifact_ran >= 0 && adven_artifact_ran <= 2) {
    const int number = 27 + adven_artifact_ran;
    if (gs.game.artifact_level[number] == 0) {
      artifact = true;
      if (adven_artifact_ran == 0) adven_artifact_1_get();
      if (adven_artifact_ran == 1) adven_artifact_2_get();
      if (adven_artifact_ran == 2) adven_artifact_3_get();
      if (new_battle_home_show) new_battle_home_show();
      const char letter = char('1' + adven_artifact_ran);
      // The code goes to the front of the string, '1' to '3' for rolls 0 to 2. The string and the
      // level are both changed in gs before their save_now calls.
      gs.treasure.treasure_save_string.insert(gs.treasure.treasure_save_string.begin(), letter);
      gs.game.artifact_level[number] = 1;
      gs.treasure.get_treasure_num = number;
      state::save_now(gs, "ARTIFACT_" + std::to_string(number) + "_LEVEL");
      gs.gold_get.adven_item_get_bool = true;
      state::save_now(gs, "TREASURE_SAVE_STRING");
      if (new_treasure_icon != nullptr) new_treasure_icon->set_active(true);
      if (eng::scene_object* marker = new_artifact_icon[std::size_t(adven_artifact_ran)]) marker->set_active(true);
    }
  }
  // A new artifact keeps the chest up for 4 s in all instead of 1 s.
  if (artifact) co_await eng::wait(3.0f);
  co_await eng::wait(1.0f);
  start_coroutine(treasure_chest_hide(), &chest_token_);
}

void gold_get_script::adven_artifact_get(int number) {
  play_box(1);
  // Artifacts 27 to 29 use pictures 17 to 19. The name is requested from the text script before it
  // is read back from gs.
  armor_box_fly.set_picture(17 + (number - 27));
  if (texts != nullptr) {
    texts->treasure_name_string(number);
    armor_box_fly.set_text(gs.treasure.treasure_name_string);
  }
}

// ------------------------------------------------------------------ the story's scripted drops
// What a story drop throws out is the scene's gift: a pickup its pool cannot take is credited at once.

void gold_get_script::gem_drop_event() { start_coroutine(gem_drop_event_corou()); }
void gold_get_script::gem_iron_drop_event() { start_coroutine(gem_iron_drop_event_corou()); }

void gold_get_script::key_drop_event() {
  chest_picture(3);
  start_coroutine(key_drop_event_corou());
}

// Fifteen gems in five bursts under a single sound. Clearing gem_drop_sound keeps spawn from
// playing one per gem; it must be set again at the end, or later gem drops stay silent.
eng::sequence gold_get_script::gem_drop_event_corou() {
  sound(gs, &sound_script::gem_drop_play);
  gem_drop_sound = false;
  for (int b = 0; b < 5; ++b) {
    if (b > 0) co_await wait_01;
    spawn(currency::gem, true);
    spawn(currency::gem, true);
    spawn(currency::gem, true);
  }
  gem_drop_sound = true;
}

eng::sequence gold_get_script::gem_iron_drop_event_corou() {
  sound(gs, &sound_script::gem_drop_play);
  gem_drop_sound = false;
  // Iron per burst, seven in total beside the fifteen gems.
  static constexpr int irons[5] = {2, 1, 1, 1, 2};
  for (int b = 0; b < 5; ++b) {
    if (b > 0) co_await wait_01;
    spawn(currency::gem, true);
    spawn(currency::gem, true);
    spawn(currency::gem, true);
    for (int i = 0; i < irons[b]; ++i) spawn(currency::iron, true);
  }
  gem_drop_sound = true;
}

// Five keys and four gems in all. spawn has no sound of its own for keys, so the one played here
// announces them.
eng::sequence gold_get_script::key_drop_event_corou() {
  sound(gs, &sound_script::gem_drop_play);
  spawn(currency::key, true);
  spawn(currency::key, true);
  spawn(currency::gem, true);
  for (int b = 0; b < 3; ++b) {
    co_await wait_01;
    spawn(currency::key, true);
    spawn(currency::gem, true);
  }
}

}  // namespace qm
