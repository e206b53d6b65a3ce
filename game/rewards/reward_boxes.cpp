// What a chest or a story step grants beyond pickups, and the three reward boxes (weapon, armor, summon)
// that fly in to show it: the armor dice, the companions' armors of stages 600 to 800, summon levels by
// the defeated boss's face, the story's summons, the fourth pet and the story bosses' special items.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/content/sound_script.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/loot_rules.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {


void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

// Summon index 0..13: its level field and stored key.
struct summon_row {
  // Points straight into gs.game, so a write through it changes the live record; null when the
  // index has no row.
  int* level;
  const char* key;
};
summon_row summon_level(game_state& gs, int index) {
  struct summon_key {
    int game_record::*level;
    const char* key;
  };
  // The position in this table is the summon index, and the same index picks the box's picture and
  // name, so a row cannot be moved or inserted in the middle. Member pointers keep the table
  // constant; the game_state is bound only when a row is returned.
  static constexpr summon_key rows[] = {
      {&game_record::summon_ent_lv, "SUMMON_ENT_LV"},
      {&game_record::summon_wolf_lv, "SUMMON_WOLF_LV"},
      {&game_record::summon_white_wolf_lv, "SUMMON_WHITE_WOLF_LV"},
      {&game_record::summon_lizard_lv, "SUMMON_LIZARD_LV"},
      {&game_record::summon_turtle_lv, "SUMMON_TURTLE_LV"},
      {&game_record::summon_crab_lv, "SUMMON_CRAB_LV"},
      {&game_record::summon_golem_lv, "SUMMON_GOLEM_LV"},
      {&game_record::summon_ice_golem_lv, "SUMMON_ICE_GOLEM_LV"},
      {&game_record::summon_fire_golem_lv, "SUMMON_FIRE_GOLEM_LV"},
      {&game_record::summon_sandman_lv, "SUMMON_SANDMAN_LV"},
      {&game_record::summon_iron_golem_lv, "SUMMON_IRON_GOLEM_LV"},
      {&game_record::summon_skeleton_lv, "SUMMON_SKELETON_LV"},
      {&game_record::summon_oger_lv, "SUMMON_OGER_LV"},
      {&game_record::summon_oger_king_lv, "SUMMON_OGER_KING_LV"},
  };
  if (index < 0 || index >= int(std::size(rows))) return {nullptr, nullptr};
  return {&(gs.game.*rows[index].level), rows[index].key};
}

constexpr int kSummonTopLevel = 10;

void set_active(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

}  // namespace

// ------------------------------------------------------------------ the boxes

std::string gold_get_script::armor_name(int k) {
  if (texts == nullptr) return {};
  texts->set_text_armor_name(k);
  return texts->armor_name_string;
}

void gold_get_script::reward_box::set_picture(int entry) {
  // An entry outside the pictures leaves the box with the picture of its previous reward instead
  // of indexing past the end.
  if (image == nullptr || entry < 0 || entry >= int(pictures.size())) return;
  image->set_sprite(pictures[std::size_t(entry)]);
}

void gold_get_script::reward_box::set_text(const std::string& s) {
  if (text != nullptr) text->set_text(s);
}

// 0 the weapon box, 1 the armor box (its own badges), 2 the armor box for a companion's armor, 3 the
// summon box, 4 the armor box without badges.
void gold_get_script::play_box(int kind) {
  // Kinds 1, 2 and 4 share token 1 because all three move the armor box and its step counter; the
  // weapon and summon boxes have a token each. Nothing here fills the picture or the text, so the
  // caller sets them.
  switch (kind) {
    case 0:
      start_coroutine(get_fx_corou(), &box_token_[0]);
      break;
    case 1:
      start_coroutine(get_fx_armor_corou(), &box_token_[1]);
      break;
    case 2:
      start_coroutine(get_fx_friend_armor_corou(), &box_token_[1]);
      break;
    case 3:
      start_coroutine(get_fx_summon_corou(), &box_token_[2]);
      break;
    case 4:
      start_coroutine(treasure_chest_open_gold_icon_get_corou(), &box_token_[1]);
      break;
    default:
      break;
  }
}

// Runs one box's flight through its step counter: 1 at once, the effect and sound after 1 second,
// 2 at 3.5 seconds and 0 at 4.5. The index must be 0 to 2, the order of the two arrays, and is not
// checked.
eng::sequence gold_get_script::box_corou(int box) {
  reward_box* const boxes[3] = {&weapon_box_fly, &armor_box_fly, &summon_box_fly};
  int* const steps[3] = {&treasure_chest_fly_and_out_step_int, &armor_treasure_chest_fly_and_out_step_int,
                         &summon_treasure_chest_fly_and_out_step_int};
  // Puts the box at its starting point before the step becomes 1, since an earlier flight may have
  // left it elsewhere; z is kept so its depth does not change.
  if (eng::scene_object* o = boxes[box]->obj) o->set_local_position(70.0f, 170.0f, o->local_position().z);
  *steps[box] = 1;
  co_await eng::wait(1.0f);
  if (effects != nullptr) effects->FX_item_get_play();
  sound(gs, &sound_script::item_get_play);
  co_await eng::wait(2.5f);
  *steps[box] = 2;
  co_await eng::wait(1.0f);
  *steps[box] = 0;
}

eng::sequence gold_get_script::get_fx_corou() {
  if (new_battle_home_show) new_battle_home_show();
  co_await box_corou(0);
}

eng::sequence gold_get_script::get_fx_armor_corou() {
  // The fourth pet of stage 1000 is no armor: it lights no badge.
  if (gs.game.stage_num != 1000) {
    gs.gold_get.new_home_armor_bool = true;
    if (new_battle_home_show) new_battle_home_show();
  }
  co_await box_corou(1);
}

eng::sequence gold_get_script::get_fx_friend_armor_corou() {
  gs.gold_get.new_home_armor_bool = true;
  co_await box_corou(1);
}

eng::sequence gold_get_script::get_fx_summon_corou() {
  gs.gold_get.new_home_summon_bool = true;
  if (new_battle_home_show) new_battle_home_show();
  co_await box_corou(2);
}

eng::sequence gold_get_script::treasure_chest_open_gold_icon_get_corou() { co_await box_corou(1); }

// ------------------------------------------------------------------ armors

void gold_get_script::treasure_chest_open_armor_get() {
  // The letters are collected afresh on each opening, so an armor gained since the last one drops
  // out of the draw.
  armor_dice_string.clear();
  for (const loot::dice_armor& d : loot::dice_armors()) {
    const bool* owned = armor_script::armor_get_flag(gs, d.letter);
    if (owned != nullptr && !*owned) armor_dice_string.push_back(d.letter);
  }
  eng::log::debug("armor_dice_string = " + std::to_string(armor_dice_string.size()));
  if (armor_dice_string.empty()) return;  // every chest armor owned: nothing to draw
  armor_dice_int = eng::random().range_int(0, int(armor_dice_string.size()));
  armor_dice_final = std::string(1, armor_dice_string[std::size_t(armor_dice_int)]);
  eng::log::debug("armor_dice_final = " + armor_dice_final);
  armor_get(armor_dice_final[0]);
  play_box(1);
}

// Dresses the armor box and records the armor: its number, its letter in the saved string, then
// the save. A letter with no dice row changes nothing. The letter is appended without a search for
// a duplicate, so callers should pass one not yet owned, as the draw does.
void gold_get_script::armor_get(char letter) {
  const loot::dice_armor* d = loot::dice_armor_of(letter);
  if (d == nullptr) return;
  armor_box_fly.set_picture(d->picture);
  armor_box_fly.set_text(armor_name(d->armor));
  gs.armor.get_armor_num = d->armor;
  gs.game.armor_save_string.push_back(letter);
  state::save_now(gs, "ARMOR_SAVE_STRING");
  if (armor != nullptr) armor->armor_get_set();
}

// Only dresses the box: it saves nothing and starts no flight.
void gold_get_script::armor_g_get() {
  armor_box_fly.set_picture(4);
  armor_box_fly.set_text(armor_name(7));
}

void gold_get_script::mammon_item_get() {
  armor_box_fly.set_picture(13);
  armor_box_fly.set_text(mammon_item_name != nullptr ? mammon_item_name->text() : std::string());
}

void gold_get_script::lilith_item_get() {
  armor_box_fly.set_picture(14);
  armor_box_fly.set_text(lilith_item_name != nullptr ? lilith_item_name->text() : std::string());
}

void gold_get_script::king_sword_get() {
  armor_box_fly.set_picture(15);
  armor_box_fly.set_text(gs.text.king_sword_name);
}

void gold_get_script::pet_sin_get() {
  armor_box_fly.set_picture(23);
  armor_box_fly.set_text(gs.text.pet_sin_name);
  gs.game.pet_4_level = 1;
  // save_now gets a key and no value, so the level has to be in gs.game before the call.
  state::save_now(gs, "PET_4_LEVEL");
}

// ------------------------------------------------------------------ companions' armors

eng::sequence gold_get_script::friend_aromr_drop(int num) {
  gs.player.drop_wait_time = 5.0f;
  // A number outside 1 to 3 leaves the pending one as it was. friend_armor_get sets it back to 0
  // after the grant.
  if (num >= 1 && num <= 3) friend_armor_num = num;
  co_await eng::wait(1.0f);
  treasure_chest_gold_show();
}

// Numbers 1 and 2 set a companion's flag and refresh the companions through friend_aromr_reset; 3
// is an armor with a letter, recorded much like a chest armor. Picture and name numbers do not run
// in parallel: number 1 uses picture 20 and name 21, number 3 uses picture 22 and name 20.
void gold_get_script::friend_armor_get(int num) {
  switch (num) {
    case 1:
      armor_box_fly.set_picture(20);
      armor_box_fly.set_text(armor_name(21));
      gs.game.friend_1_up_bool = 1;
      state::save_now(gs, "FRIEND_1_UP_BOOL");
      start_coroutine(friend_aromr_reset());
      break;
    case 2:
      armor_box_fly.set_picture(21);
      armor_box_fly.set_text(armor_name(22));
      gs.game.friend_2_up_bool = 1;
      state::save_now(gs, "FRIEND_2_UP_BOOL");
      start_coroutine(friend_aromr_reset());
      break;
    case 3:
      armor_box_fly.set_picture(22);
      armor_box_fly.set_text(armor_name(20));
      gs.armor.get_armor_num = 20;
      // Owned once: a second grant adds no second letter.
      if (gs.game.armor_save_string.find('t') == std::string::npos) gs.game.armor_save_string.push_back('t');
      state::save_now(gs, "ARMOR_SAVE_STRING");
      gs.gold_get.new_home_armor_bool = true;
      if (new_battle_home_show) new_battle_home_show();
      if (armor != nullptr) armor->armor_get_set();
      break;
    default:
      break;
  }
  friend_armor_num = 0;
}

eng::sequence gold_get_script::friend_aromr_reset() {
  co_await eng::wait(1.0f);
  if (friend_show_chk) friend_show_chk();
  if (effects != nullptr) effects->bg_white_on_big();
  sound(gs, &sound_script::armor_use_play);
}

// ------------------------------------------------------------------ summons

void gold_get_script::summon_name_into_box(int index) {
  // "Summon : " and the summon's name.
  if (texts == nullptr) return;
  texts->set_text_summon_name(index);
  summon_box_fly.set_text(texts->summon_string + texts->summon_name_string);
}

// Turns the defeated boss's face into a summon row and raises that summon by one level. The
// level-up marker is hidden first, so it does not linger from an earlier reward when this one is a
// first summon or ends early.
void gold_get_script::treasure_chest_open_summon_get() {
  set_active(summon_lv_up_obj, false);
  const loot::face_summon* f = loot::summon_of_face(gs.monster.monster_face_num);
  if (f == nullptr) return;
  const summon_row row = summon_level(gs, f->index);
  // A summon at level 10 stops here before its level changes, so no box flies and nothing is
  // saved.
  if (row.level == nullptr || *row.level >= kSummonTopLevel) return;
  summon_name_into_box(f->index);
  *row.level += 1;
  summon_box_fly.set_picture(f->index);
  gs.summon.get_summon_num = f->index;
  // The level has already risen, so 1 means the summon is new and 2 to 10 an upgrade. Going from 0
  // to 1 adds the letter to the saved string; going from 3 to 4 shows the level-up marker and also
  // calls summon_now_set, with no second letter.
  if (*row.level == 1) {
    gs.game.summon_save_string.push_back(f->letter);
    state::save_now(gs, "SUMMON_SAVE_STRING");
    if (summon != nullptr) summon->summon_get_set();
  } else {
    set_active(summon_lv_up_obj, true);
    if (summon != nullptr) {
      summon->summon_get_set();
      summon->summon_now_set();
    }
  }
  play_box(3);
  state::save_now(gs, row.key);
}

void gold_get_script::summon_ent_first_get() {
  set_active(summon_lv_up_obj, false);
  summon_name_into_box(0);
  gs.game.summon_ent_lv += 1;
  summon_box_fly.set_picture(0);
  play_box(3);
}

void gold_get_script::summon_ares_get() {
  set_active(summon_lv_up_obj, false);
  // Index 14 lies past the last row of summon_level, which ends at 13, so this summon has a
  // picture and a name but no level to raise.
  summon_name_into_box(14);
  summon_box_fly.set_picture(14);
  play_box(3);
}

}  // namespace qm
