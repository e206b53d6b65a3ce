// The reward chest: the weapon chest and the gold chest that hop out beside the hero after a boss, take
// two hits and open into pickups and their contents; the weapon reveal; the story's chest that never
// opens; the adventure chest's gold.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/content/sound_script.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/loot_rules.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {


// Takes the sound as a member pointer so that the null check sits in one place; without a sound
// script nothing plays.
void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

bool first_boss(game_state& gs) { return gs.game.stage_num == 1 && gs.game.event_ok_count == 0; }

}  // namespace

// ------------------------------------------------------------------ the chest object

void gold_get_script::chest_picture(int entry) {
  // An entry outside the list leaves the current picture in place.
  if (treasure_chest_sprite == nullptr || entry < 0 || entry >= int(treasure_chest_sprite_script.size())) return;
  treasure_chest_sprite->set_sprite(treasure_chest_sprite_script[std::size_t(entry)]);
}

void gold_get_script::chest_alpha(float a) {
  if (treasure_chest_sprite != nullptr) treasure_chest_sprite->set_alpha(a);
}

// Opaque white, a dynamic body at the hero's side that hops up and falls back to the ground.
void gold_get_script::chest_drop_at_hero() {
  if (treasure_chest_sprite != nullptr) treasure_chest_sprite->set_color(eng::color::white());
  // This and the next line undo chest_settle, which left the same object static and passable after
  // its previous use.
  if (treasure_chest_shape != nullptr) treasure_chest_shape->set_trigger(false);
  if (treasure_chest_body != nullptr) treasure_chest_body->set_type(eng::body_type::dynamic);
  if (treasure_chest_obj != nullptr) {
    const eng::vec3 hero = hero_position();
    treasure_chest_obj->set_local_position(hero.x + 230.0f, hero.y + 150.0f, treasure_chest_obj->local_position().z);
  }
  // The hop comes after the body is made dynamic and placed, as a static body would not be moved
  // by velocity or gravity.
  if (treasure_chest_body != nullptr) {
    treasure_chest_body->set_gravity_scale(300.0f);
    treasure_chest_body->set_velocity(0.0f, 800.0f);
  }
}

// The kind is stored before the coroutine starts, but treasure_chest_open reads it only when the
// chest opens, about 1.9 seconds later.
void gold_get_script::chest_show(int kind, int picture) {
  chest_alpha(1.0f);
  treasure_chest_gold_chk = kind;
  chest_picture(picture);
  chest_drop_at_hero();
  start_coroutine(treasure_chest_open(), &chest_token_);
}

// The weapon chest is kind 1 with picture 0 closed and 1 open; the gold chest is kind 0 with
// pictures 2 and 3.
void gold_get_script::treasure_chest_show() { chest_show(1, 0); }
void gold_get_script::treasure_chest_gold_show() { chest_show(0, 2); }

// Settled on the ground once opened: the pickups it bursts into pass through it.
static void chest_settle(eng::rigid_body* body, eng::collider* shape) {
  if (body != nullptr) body->set_type(eng::body_type::static_body);
  if (shape != nullptr) shape->set_trigger(true);
}

// The hits fall at 1.4 and 1.9 seconds, and the second one opens the chest. It then stays open for
// 2 seconds before fading.
eng::sequence gold_get_script::treasure_chest_open() {
  // The same stage and level test in stage_special_or_roll leads to pet_sin_get, so the object
  // appears here before the gold chest hands over its content.
  if (gs.game.stage_num == 1000 && gs.game.pet_4_level == 0 && pet_sin_obj != nullptr) {
    const eng::vec3 hero = hero_position();
    pet_sin_obj->set_active(true);
    pet_sin_obj->set_local_position(hero.x + 230.0f, hero.y + 250.0f, hero.z);
  }
  co_await eng::wait(1.4f);
  if (effects != nullptr) effects->FX_hit();
  co_await eng::wait(0.5f);
  if (effects != nullptr) effects->FX_hit();
  if (treasure_chest_gold_chk != 0) {
    chest_picture(1);
    // The pickups run in their own coroutine, so the chest settles and its content is decided
    // without waiting for the bursts to end.
    start_coroutine(chest_drop_1_corou());
    chest_settle(treasure_chest_body, treasure_chest_shape);
    sword_get_void();
  } else {
    chest_picture(3);
    start_coroutine(chest_drop_2_corou());
    chest_settle(treasure_chest_body, treasure_chest_shape);
    stage_special_or_roll();
  }
  co_await eng::wait(2.0f);
  co_await treasure_chest_hide();
}

eng::sequence gold_get_script::treasure_chest_hide() {
  // Ten steps from alpha 1.0 down to 0.1, about a third of a second in all, before the chest is
  // set to 0.
  for (int k = 10; k >= 1; --k) {
    chest_alpha(float(k) * 0.1f);
    co_await eng::wait(0.033f);
  }
  chest_alpha(0.0f);
  // Left where it is, invisible: it must not stand in the way of later pickups.
  chest_settle(treasure_chest_body, treasure_chest_shape);
}

eng::sequence gold_get_script::chest_drop_1_corou() {
  gem_drop_sound = false;
  co_await wait_01;
  // Three bursts make nine gold_drop and three iron_drop calls; the first burst comes after two
  // waits.
  for (int b = 0; b < 3; ++b) {
    co_await wait_01;
    gold_drop();
    iron_drop();
    gold_drop();
    gold_drop();
  }
  gem_drop_sound = true;
}

eng::sequence gold_get_script::chest_drop_2_corou() {
  gem_drop_sound = false;
  // One sound is played for the whole shower, while gem_drop_sound stays off until the last burst
  // is out.
  sound(gs, &sound_script::gem_drop_play);
  for (int b = 0; b < 3; ++b) {
    if (b > 0) co_await wait_01;
    gem_drop();
    gold_drop();
    gold_drop();
    iron_drop();
    gold_drop();
  }
  gem_drop_sound = true;
}

// ------------------------------------------------------------------ contents of the gold chest

void gold_get_script::stage_special_or_roll() {
  // Fixed stage gifts are tested first and each one returns, so a chest gives either its gift or
  // the roll. The story count keeps a gift from repeating: at stage 250 with a count of 250 or
  // more, the chest falls through to the roll.
  const int s = gs.game.stage_num;
  const int story = gs.game.event_ok_count;
  if (s == 250 && story < 250) {
    mammon_item_get();
    play_box(1);
    return;
  }
  if (s == 350 && story < 350) {
    lilith_item_get();
    play_box(1);
    return;
  }
  if (s == 400 && story < 400) {
    armor_g_get();
    play_box(1);
    return;
  }
  if (s == 500 && story < 500) {
    king_sword_get();
    play_box(1);
    return;
  }
  // friend_armor_num must match the stage: 1 at 600, 2 at 700 and 3 at 800. Any other pairing goes
  // on to the roll.
  if ((s == 600 && friend_armor_num == 1) || (s == 700 && friend_armor_num == 2)) {
    friend_armor_get(friend_armor_num);
    play_box(2);
    return;
  }
  if (s == 800 && friend_armor_num == 3) {
    friend_armor_get(3);
    play_box(1);
    return;
  }
  if (s == 1000 && gs.game.pet_4_level == 0) {
    pet_sin_get();
    play_box(1);
    return;
  }

  ran_content = eng::random().range_int(0, 15);
  const int r = ran_content;
  bool armor_missing = false;
  // One unowned armor from the dice list is enough; a letter without a flag is skipped.
  for (const loot::dice_armor& d : loot::dice_armors()) {
    if (const bool* owned = armor_script::armor_get_flag(gs, d.letter); owned != nullptr && !*owned) armor_missing = true;
  }
  // Many rolls add nothing to the pickups. A 0 with every dice armor owned gives nothing, and a 4
  // gives nothing at a story count of 300 but tries for a weapon recipe from 500 on.
  if (r == 0 && story >= 19 && armor_missing) {
    treasure_chest_open_armor_get();
  } else if ((r == 1 || r == 2) && story >= 19) {
    treasure_chest_open_summon_get();
  } else if ((r == 3 && story >= 19) || ((r == 4 || r == 5) && story >= 500)) {
    sword_get_void();
  }
}

// ------------------------------------------------------------------ weapon recipes

void gold_get_script::sword_get_void() {
  const int known = gs.sword.sword_get_total_int;
  const int n = loot::reveal_roll_range(known);
  // A range of 0 ends the attempt before the first-boss rule below, so even that chest reveals
  // nothing then.
  if (n == 0) return;
  // Only a 0 reveals a recipe, and the first boss forces that result after the draw has been made.
  get_sword_ran = eng::random().range_int(0, n);
  if (first_boss(gs)) get_sword_ran = 0;
  if (get_sword_ran == 0) treasure_chest_open_sword_get();
}

void gold_get_script::treasure_chest_open_sword_get() {
  // Weapon 1 at the first boss too, but only while it is unknown: a known weapon is never set back to a
  // recipe, and the first chest then reveals the next unknown one.
  const int n = loot::next_reveal(gs.game.sword_level, gs.game.stage_num);
  if (n < 1) {
    // Nothing left for this stage: an earlier recipe's marker stays.
    eng::log::debug("new_sword_get_num = " + std::to_string(gs.blacksmith.new_sword_get_num));
    return;
  }
  // The level -1 marks a recipe that is known. It is saved at once under the weapon's own key,
  // such as "SWORD_5_LEVEL" for weapon 5.
  gs.game.sword_level[n] = -1;
  state::save_now(gs, "SWORD_" + std::to_string(n) + "_LEVEL");
  gs.blacksmith.new_sword_get_num = n;
  if (new_blacksmith_obj != nullptr) new_blacksmith_obj->set_active(true);
  eng::log::debug("new_sword_get_num = " + std::to_string(n));
  weapon_box_fly.set_picture(n);
  if (texts != nullptr) {
    // The name travels through gs.text.sword_make_name_string, so this call has to come before the
    // text is set from it.
    texts->sword_make_name_chk(n);
    weapon_box_fly.set_text(gs.text.sword_make_name_string);
  }
  play_box(0);
}

// ------------------------------------------------------------------ the story's chest and the adventure's gold

void gold_get_script::treasure_event() { start_coroutine(treasure_chest_show_event(), &chest_token_); }

// Unlike treasure_chest_open, this one takes no hits, drops nothing and keeps picture 2
// throughout.
eng::sequence gold_get_script::treasure_chest_show_event() {
  chest_alpha(1.0f);
  chest_picture(2);
  chest_drop_at_hero();
  co_await eng::wait(1.5f);
  if (treasure_chest_body != nullptr) treasure_chest_body->set_type(eng::body_type::static_body);
  co_await eng::wait(3.0f);
  // Starts at 0.9 because the chest is already fully opaque, and each step lasts two waits.
  for (int k = 9; k >= 1; --k) {
    chest_alpha(float(k) * 0.1f);
    co_await wait_0015;
    co_await wait_0015;
  }
  chest_alpha(0.0f);
  chest_settle(treasure_chest_body, treasure_chest_shape);
}

void gold_get_script::treasure_chest_open_gold_icon_get() {
  play_box(4);
  armor_box_fly.set_picture(16);
  const std::int64_t amount = loot::adventure_chest_gold(gs.game.stage_num, gs.game.gold_bonus);
  adven_gold_get = amount;
  economy::earn_gold(gs, eng::decimal(amount));
  // The converted amount is read back from gs.game.number_string on the next line, so the two must
  // stay in this order.
  number_string_convert(gs, eng::decimal(amount));
  armor_box_fly.set_text(gs.game.number_string);
  run_step(hub.get_total_set);
}

}  // namespace qm
