// The pets in battle: the heal pet's and the magic pet's skills with their refusals, cool-downs, charges
// and percent labels, the upgraded pets' follow-ups, the dragon's own strikes every 3 s, and where the
// pets wait when the scene starts.
#include <charconv>
#include <iterator>
#include <string_view>

#include "engine/numeric/float_math.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/rewards/archive_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


// A percent label's best-fit size at rest; while it is larger the label pulses and the refresh leaves it.
constexpr int k_label_rest = 25;
// The pulses' sizes, each held 0.03 s except the largest, held 0.5 s.
constexpr int k_heal_pulse[] = {40, 43, 46, 48, 50, 49, 48, 47, 46, 43, 35, 30};
// The ten sizes give nine short steps and one long one, about 9 x 0.03 + 0.5 = 0.77 s; the heal
// pulse has eleven short ones, about 0.83 s. Neither list may contain k_label_rest, because that
// size tells pet_combo_set that the pulse is over.
constexpr int k_magic_pulse[] = {40, 43, 46, 48, 50, 48, 46, 43, 35, 30};
constexpr int k_pulse_peak = 50;
// The labels' caps.
constexpr int k_heal_cap = 101;
// The first percentage the label can't show as it is: pet_combo_set writes 9999% from here on, as
// it writes 100% from 101.
constexpr int k_magic_cap = 10000;
constexpr int k_cool_down = 10;
// The sparkle over the hero's head.
constexpr float k_sparkle_y = 150.0f;
constexpr float k_sparkle_depth = -0.05f;
constexpr float k_pet_park_x = -600.0f;

// Takes a pointer to a sound_script method, so that callers name the sound and the null test stays
// in one place.
void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

// The countdown text doubles as the skill's lock; without a label the count itself locks.
bool cooling(const eng::ui_text* text, int count) { return text != nullptr ? !text->text().empty() : count > 0; }

// The first call replaces what plays on track 0, the second queues the looping idle behind it, so
// the pet returns to rest with no timer here.
void play_attack(eng::skeleton_animation* rig) {
  if (rig == nullptr) return;
  rig->set_animation(0, "attack", false);
  rig->add_animation(0, "idle", true, 0.0f);
}

// "<n>%" without building a string on the heap.
void set_percent(eng::ui_text* t, int n) {
  if (t == nullptr) return;
  char buf[16];
  // One byte of the buffer is held back so that the percent sign still fits after the longest
  // number. If the conversion fails, the label keeps its old text.
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf) - 1, n);
  if (ec != std::errc()) return;
  *end++ = '%';
  t->set_text(std::string_view(buf, std::size_t(end - buf)));
}

void set_count(eng::ui_text* t, int n) {
  if (t == nullptr) return;
  char buf[16];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), n);
  if (ec == std::errc()) t->set_text(std::string_view(buf, std::size_t(end - buf)));
}

}  // namespace

// ------------------------------------------------------------------ looks and labels

void player_act::pet_icon_look(int pet, int look) {
  // Pet 1 is the heal pet and any other number falls to the magic pet. A look outside the sprite
  // list leaves the picture as it was, so a short list is tolerated.
  eng::ui_image* img = pet == 1 ? pet_heal_Image : pet_magic_Image;
  const std::vector<std::string>& looks = pet == 1 ? pet_heal_sprite_script : pet_magic_sprite_script;
  if (img != nullptr && look >= 0 && std::size_t(look) < looks.size()) img->set_sprite(looks[std::size_t(look)]);
}

void player_act::pet_top_look(int pet, int look) {
  eng::ui_image* img = pet == 1 ? pet_heal_Image_top : pet_magic_Image_top;
  const std::vector<std::string>& looks = pet == 1 ? pet_heal_sprite_script_top : pet_magic_sprite_script_top;
  if (img != nullptr && look >= 0 && std::size_t(look) < looks.size()) img->set_sprite(looks[std::size_t(look)]);
}

void player_act::set_heal_label(int percent) { set_percent(heal_per, percent); }
void player_act::set_magic_label(int percent) { set_percent(magic_per, percent); }

// Refreshes both labels from the charges, but only at the rest size, since label_pulse_corou owns
// a label while it is enlarged.
void player_act::pet_combo_set() {
  if (heal_per != nullptr && heal_per->best_fit_max_size() == k_label_rest) {
    // Ten charge points make one percent, with the fraction cut off: a bonus of 5 and a charge of
    // 37 give 5 + 3 + 10 = 18%.
    const int v = gs.game.pet_heal_bonus + int(eng::trunc(float(heal_combo_count) * 0.1f)) + 10;
    if (v >= k_heal_cap) {
      heal_per->set_text("100%");
      heal_combo_count -= 1;  // the charge holds at the cap
    } else {
      set_heal_label(v);
    }
  }
  if (magic_per != nullptr && magic_per->best_fit_max_size() == k_label_rest) {
    // The charge is lowered before the test for steps of ten below, and the two agree: with a
    // bonus of 9 and a charge of 9791 the sum is 10000, the charge drops to 9790, and the label is
    // written again as 9790 + 9 + 200 = 9999%.
    if (gs.game.pet_skill_bonus + gs.player.magic_combo_count + 200 >= k_magic_cap) {
      magic_per->set_text("9999%");
      gs.player.magic_combo_count -= 1;
    }
    // The label moves in steps of ten strikes.
    if (gs.player.magic_combo_count % 10 == 0) set_magic_label(gs.player.magic_combo_count + gs.game.pet_skill_bonus + 200);
  }
}

// Writes both labels without looking at their size, so unlike pet_combo_set it also changes the
// text during a pulse.
void player_act::pet_labels_after_hit() {
  set_heal_label(gs.game.pet_heal_bonus + int(eng::trunc(float(heal_combo_count) * 0.1f)) + 10);
  if (magic_per != nullptr) {
    char buf[32];
    // The magic figure comes from chk_magic_combo_count here, at ten percent a point, and not from
    // gs.player.magic_combo_count: a count of 3 with a bonus of 50 gives 30 + 250 = 280%. Text too
    // long for the buffer leaves the label alone.
    const std::string v = eng::text_g(chk_magic_combo_count * 10.0f + float(gs.game.pet_skill_bonus + 200));
    if (v.size() + 1 < sizeof(buf)) {
      v.copy(buf, v.size());
      buf[v.size()] = '%';
      magic_per->set_text(std::string_view(buf, v.size() + 1));
    }
  }
}

// Steps a label through its sizes after a cast, then returns it to rest and rewrites its
// percentage. Both casts start it after they have dealt their effect.
eng::sequence player_act::label_pulse_corou(int pet) {
  eng::ui_text* label = pet == 1 ? heal_per : magic_per;
  if (label == nullptr) co_return;
  const int* sizes = pet == 1 ? k_heal_pulse : k_magic_pulse;
  const std::size_t n = pet == 1 ? std::size(k_heal_pulse) : std::size(k_magic_pulse);
  for (std::size_t k = 0; k < n; ++k) {
    label->set_best_fit_max_size(sizes[k]);
    if (sizes[k] == k_pulse_peak) {
      co_await eng::wait(0.5f);
    } else {
      co_await wait_003;
    }
  }
  // Back at the rest size the label is open to pet_combo_set again.
  label->set_best_fit_max_size(k_label_rest);
  if (pet == 1) {
    set_heal_label(int(eng::rhe(float(heal_combo_count) * 0.1f)) + gs.game.pet_heal_bonus + 10);
  } else {
    // The magic charge is spent here, at the end of the pulse and not at the cast, so points
    // gathered during the pulse are dropped too. The label falls back to its base, such as 250%
    // for a bonus of 50.
    gs.player.magic_combo_count = 0;
    set_magic_label(gs.game.pet_skill_bonus + 200);
  }
}

// ------------------------------------------------------------------ cool-downs

void player_act::pet_heal_count_start() { start_coroutine(pet_count_corou(1), &pet_count_token_[0]); }
void player_act::pet_magic_count_start() { start_coroutine(pet_count_corou(2), &pet_count_token_[1]); }

// Runs one pet's cool-down: it shows 10, counts down once a second, and at 0 clears the text,
// which is what cooling() reads as ready. Battle state 5 ends it early in the same way.
eng::sequence player_act::pet_count_corou(int pet) {
  int& count = pet == 1 ? pet_1_count : pet_2_count;
  eng::ui_text* text = pet == 1 ? pet_1_count_text : pet_2_count_text;
  // An upgraded pet has its own pair of icon looks: 2 while cooling and 3 when ready, against 0
  // and 1 for the plain pet. The top image has a single pair, 0 and 1, for both.
  const bool up = (pet == 1 ? gs.game.pet_1_up : gs.game.pet_2_up) == 1;
  pet_icon_look(pet, up ? 2 : 0);
  pet_top_look(pet, 0);
  count = k_cool_down;
  for (;;) {
    set_count(text, count);
    // Tested before auto play, so a countdown that has run out still gets its ready look when auto
    // play is on.
    if (gs.player.battle_ready == 5 || count < 1) {
      pet_icon_look(pet, up ? 3 : 1);
      pet_top_look(pet, 1);
      if (text != nullptr) text->set_text("");
      co_return;
    }
    if (gs.game.auto_play) {
      // Auto play fires no skills: the countdown goes, the icon keeps its cooling look.
      if (text != nullptr) text->set_text("");
      count = 0;
      co_return;
    }
    co_await eng::wait(1.0f);
    count -= 1;
  }
}

// ------------------------------------------------------------------ the heal pet

void player_act::skill_heal() {
  // A heal is refused during a command attack, while cooling down, or when the hero has fallen;
  // the next line adds the pet's absence. No cool-down, sound or count is spent on a refused
  // press.
  if (gs.game.command_attack_step != 0 || cooling(pet_1_count_text, pet_1_count) || !hero_alive()) return;
  if (pet_heal_obj == nullptr || !pet_heal_obj->active_self()) return;
  sound(gs, &sound_script::heal_play);
  pet_top_look(1, 0);
  pet_heal_count_start();
  start_coroutine(pet_heal_effect_start(), &heal_fx_token_);
  archive_script::count_up(gs.archive.heal_count);
  // (10 + bonus + charge / 10) percent of the maximum.
  gs.player.heal_plus = eng::decimal(gs.game.pet_heal_bonus + 10);
  // With a bonus of 10 and a charge of 50 this makes 10 + 10 + 5 = 25, and the next line turns it
  // into 25 percent of the maximum, 500 of 2000. The charge is read with its fraction, which the
  // label cuts off.
  gs.player.heal_plus = gs.player.heal_plus + eng::decimal(float(heal_combo_count) * 0.1f);
  gs.player.heal_plus = gs.game.player_max_hp * (gs.player.heal_plus * eng::decimal::from_parts(1, 2, false));
  gs.battle_ui.hp_player_now += gs.player.heal_plus;
  start_coroutine(label_pulse_corou(1));
  if (hud != nullptr) hud->hp_player_set();
  if (damage != nullptr) damage->heal_start();
  // The upgraded pet adds the three smaller heals of heal_re_start and plays its attack; the plain
  // pet only changes its icon.
  if (gs.game.pet_1_up == 1) {
    start_coroutine(heal_re_start());
    play_attack(pet_skelton_ani[0]);
    pet_icon_look(1, 2);
  } else {
    pet_icon_look(1, 0);
  }
}

// Three follow-up heals, one second apart. The conditions are tested after the wait, because the
// hero may fall or the battle end in that second, and a failed test drops the remaining heals as
// well.
eng::sequence player_act::heal_re_start() {
  for (int k = 0; k < 3; ++k) {
    co_await eng::wait(1.0f);
    // A fallen hero stays fallen, and a battle that is over heals no one.
    if (!hero_alive() || !gs.game.battle_start) co_return;
    // 33 with three decimal places is 0.033, so a maximum of 1000 gives 33 points a time and 99
    // over the three. The charge plays no part here.
    gs.player.heal_plus = gs.game.player_max_hp * eng::decimal::from_parts(33, 3, false);
    gs.battle_ui.hp_player_now += gs.player.heal_plus;
    if (hud != nullptr) hud->hp_player_set();
    start_coroutine(pet_heal_effect_start(), &heal_fx_token_);
  }
}

eng::sequence player_act::pet_heal_effect_start() {
  heal_ani_count = 0;
  const std::size_t frames = heal_effect_sprite_script.size();
  // The last run left the sprite at alpha 0, so its colour has to be restored before the frames
  // can be seen.
  if (heal_effect_sprite != nullptr) heal_effect_sprite->set_color(eng::color::white());
  while (heal_ani_count < int(frames)) {
    if (heal_effect_sprite != nullptr) {
      heal_effect_sprite->set_sprite(heal_effect_sprite_script[std::size_t(heal_ani_count)]);
      // The hero's position is read again for each frame, so the sparkle stays over his head while
      // he moves.
      const eng::vec3 h = object().local_position();
      heal_effect_sprite->object().set_local_position(h.x, h.y + k_sparkle_y, h.z + k_sparkle_depth);
    }
    heal_ani_count += 1;
    co_await wait_003;
  }
  heal_ani_count = 0;
  if (heal_effect_sprite != nullptr) heal_effect_sprite->set_alpha(0.0f);
  // The heal charge is cleared once the frames are through. skill_heal has already used it by
  // then; points gathered while the sparkle played go with it, also after a follow-up heal.
  heal_combo_count = 0;
}

// ------------------------------------------------------------------ the magic pet

void player_act::skill_attack() {
  // Needs command_start to be set, no command attack in progress and an empty countdown. Like the
  // heal, a refused cast costs nothing.
  if (!gs.game.command_start || gs.game.command_attack_step != 0 || cooling(pet_2_count_text, pet_2_count)) return;
  // A defeated monster waiting for the next one takes no strike, the lightning's as the hero's.
  if (gs.battle_ui.monster_defeated) return;
  pet_top_look(2, 0);
  pet_magic_count_start();
  sound(gs, &sound_script::thunder_play);
  if (player_skelton_ani != nullptr) {
    player_skelton_ani->add_animation(0, "swing", true, 0.0f);
    player_skelton_ani->add_animation(0, "idle", true, 0.0f);
  }
  archive_script::count_up(gs.archive.magic_count);
  // Raised before strike() here and again before the second bolt, so the flag is already set when
  // the damage is worked out.
  gs.player.skill_attack_bool = true;
  gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
  if (effects != nullptr) effects->lightning_effect_show();
  // The argument picks which damage_num_script method goes with the strike; the dragon passes a
  // different one.
  strike(&damage_num_script::damage_num_show);
  start_coroutine(skill_zoom());
  start_coroutine(label_pulse_corou(2));
  if (gs.game.pet_2_up == 1) {
    play_attack(pet_skelton_ani[1]);
    start_coroutine(pet_2_attack_re());
    pet_icon_look(2, 2);
  } else {
    pet_icon_look(2, 0);
  }
}

// The upgraded pet's second bolt, 0.8 s after the first. It starts no new cool-down and no label
// pulse.
eng::sequence player_act::pet_2_attack_re() {
  co_await eng::wait(0.8f);
  // The second bolt belongs to the fight it was cast in.
  if (gs.player.battle_ready != 1 || !gs.game.battle_start) co_return;
  sound(gs, &sound_script::thunder_play);
  gs.battle_ui.monstart_attack_x_pos = battle_ui_script::attack_timer_empty;
  if (effects != nullptr) effects->lightning_effect_show();
  // Tested after the sound and the lightning: if the first bolt finished the monster, the second
  // is still seen and heard but strikes nothing.
  if (!(gs.battle_ui.hp_monster_now > eng::decimal(0)) || gs.battle_ui.monster_defeated) co_return;
  gs.player.skill_attack_bool = true;
  strike(&damage_num_script::damage_num_show);
  start_coroutine(skill_zoom());
}

eng::sequence player_act::skill_zoom() {
  if (effects != nullptr) effects->bg_white_on_void();
  // fixed_update reads this flag and pulls the camera in while it is set; when it drops 0.1 s
  // later the view eases back out.
  monster_kill_bool = true;
  co_await wait_01;
  monster_kill_bool = false;
}

// ------------------------------------------------------------------ the dragon

void player_act::pet_dragon_attack_start() {
  if (!pet_dragon_activate_bool) start_coroutine(pet_dragon_attack_corou(), &dragon_token_);
}

eng::sequence player_act::pet_dragon_attack_corou() {
  if (pet_dragon_activate_bool) co_return;
  pet_dragon_activate_bool = true;
  for (;;) {
    if (gs.game.pet_3_level == 0) break;
    co_await eng::wait(1.0f);
    bool left = false;
    // The rest of the 3 s is waited in two halves with the battle state tested before each and
    // once more after them, so a fight that ends stops the loop at the next whole second.
    for (int k = 0; k < 2 && !left; ++k) {
      if (gs.player.battle_ready != 1) {
        left = true;
      } else {
        co_await eng::wait(1.0f);
      }
    }
    if (left || gs.player.battle_ready != 1) break;
    // While the hero is moving on or an event holds the scene this strike is skipped, but the loop
    // runs on and tries again 3 s later.
    if (!gs.player.player_go_right_bool && !event_chk_bool) start_coroutine(pet_dragon_effect_show());
  }
  // Over: the dragon may start again when it fights again.
  pet_dragon_activate_bool = false;
}

// One dragon strike in two parts: the wind-up, then the hit 0.6 s later.
eng::sequence player_act::pet_dragon_effect_show() {
  if (party_battle_condition()) {
    play_attack(pet_skelton_ani[2]);
    pet_dragon_bool = true;
    co_await eng::wait(0.6f);
    if (effects != nullptr) effects->pet_3_effect_show();
  }
  // The condition is asked again because the fight may have changed during the wind-up. The flag
  // shows that a wind-up took place, so a call that skipped it can't land a hit.
  if (!party_battle_condition() || !pet_dragon_bool) co_return;
  pet_dragon_bool = false;
  if (effects != nullptr) effects->FX_hit();
  if (monster != nullptr) monster->monster_damage();
  sound(gs, &sound_script::player_hit_play);
  strike(&damage_num_script::damage_num_pet_3);
}

// ------------------------------------------------------------------ scene start

eng::sequence player_act::pet_skill_ani_delay() {
  co_await wait_01;
  // Slightly off the hero's own depth, the same 0.01 that fixed_update uses when it parks the pets
  // in state 3.
  const float z = object().local_position().z + 0.01f;
  for (eng::skeleton_animation* p : pet_skelton_ani) {
    if (p == nullptr) continue;
    const eng::vec3 q = p->object().local_position();
    // Only x and z are set; the height stays as the scene placed it.
    p->object().set_local_position(k_pet_park_x, q.y, z);
  }
  co_await wait_01;
  if (pet_skelton_ani[1] != nullptr) pet_skelton_ani[1]->set_animation(0, "idle", true);
}

}  // namespace qm
