/*
 * Runs the weapon panel, its upgrade pop-up and the equipping of a weapon. A tapped icon leaves
 * its sprite name in the game state, the pop-up turns that name into a weapon number, and the
 * upgrade and equip clicks then work on that number. Attack and cost figures pass through shared
 * fields that each lookup overwrites, so code here recomputes them right before it relies on them.
 * After a level or weapon change the display and the grid are redrawn from the game state. The
 * grid rebuild also records which box holds the equipped weapon, which scrolling to it needs.
 */
#include "game/equipment/sword_script.hpp"

#include <climits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/text.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/weapon_catalog.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {


namespace {

// The upgrade button held down: one level at the press, the next after this long, then one per step; after
// this many repeats the steps get shorter. Real seconds, so the pace is the same over a paused battle.
constexpr float hold_delay = 0.4f;
constexpr float hold_step = 0.1f;
constexpr float hold_step_fast = 0.05f;
constexpr int hold_fast_after = 20;

// The flashes' frame wait in scaled seconds, before the time scale stretches it.
constexpr float flash_step = 0.033f;
// One flash lasts 5 x 0.033 = 0.165 s at a time scale of 1.
constexpr int flash_frames = 5;

// The hero's held weapon during the prologue's first steps.
constexpr int prologue_weapon = 36;

using ui_ops::picture;
using ui_ops::set_picture;
using ui_ops::set_text;
using ui_ops::show;
using ui_ops::shown;
// A value as the number display writes it.
std::string short_number(game_state& gs, const eng::decimal& v) {
  // The conversion leaves its text in one shared string. Returning a copy lets a caller ask for
  // several numbers in a row without the later ones replacing the earlier.
  number_string_convert(gs, v);
  return gs.game.number_string;
}
std::string level_text(std::string_view prefix, int level) { return std::string(prefix) + std::to_string(level); }

sound_script* sound(game_state& gs) { return gs.sound; }

// Saves one weapon's level under its own key: weapon 62 goes to "SWORD_62_LEVEL". Call it after
// the level has changed.
void save_level(game_state& gs, int n) { state::save_now(gs, "SWORD_" + std::to_string(n) + "_LEVEL"); }

}  // namespace

// Gives the flashes a valid pace before any of them has computed its own; the automatic equip
// flash never computes one.
void sword_script::awake() { wait_effect_delay = eng::wait(flash_step); }

// Also repairs the state: a bad number is overwritten with 0, so later reads of sword_now_num are
// valid too. The repair is not saved here.
int sword_script::equipped_weapon(game_state& gs) {
  const int n = gs.game.sword_now_num;
  if (weapons::valid(n)) return n;
  eng::log::warn("sword_now_num = " + std::to_string(n) + " is not a weapon, using weapon 0");
  gs.game.sword_now_num = 0;
  return 0;
}

// Weapon 0 and numbers outside the catalogue count as unlocked, and the range test comes first so
// that sword_limit is not read for them. A hero exactly at the limit may use the weapon: limit 20
// locks level 19, not level 20.
bool sword_script::level_locked(int n) const {
  return n >= 1 && n < weapons::count && gs.game.player_level < gs.game.sword_limit[n];
}

// ------------------------------------------------------------------------------------------ catalogue

void sword_script::sword_atk_set(int num) {
  // A number without a weapon recomputes the previous weapon's figures.
  if (weapons::valid(num)) {
    sword_first_atk = weapons::base_attack[std::size_t(num)];
    sword_increase_level = gs.game.sword_level[num];
  }
  // All five results come from one base and one level, so attack, next attack, gain and cost
  // always belong together.
  const weapons::level_numbers r = weapons::numbers_at(sword_first_atk, sword_increase_level, gs.game.upgrade_bonus);
  gs.sword.sword_atk = r.attack;
  damage_sword = eng::decimal(r.attack);
  damage_next = r.next;
  damage_plus = r.plus;
  gs.sword.upgrade_cost = r.cost;
}

// Works out a second weapon's attack for comparison. It has its own base and result fields, so the
// attack that sword_atk_set left in gs.sword survives, but sword_increase_level is shared and
// changes.
void sword_script::sword_atk_chk_up_icon(int num) {
  if (weapons::valid(num)) {
    sword_first_atk_chk = weapons::base_attack[std::size_t(num)];
    sword_increase_level = gs.game.sword_level[num];
  }
  sword_atk_chk = weapons::attack_at(sword_first_atk_chk, sword_increase_level);
}

void sword_script::sword_level_get_set(int n) {
  // An invalid number keeps the previous level in the field.
  if (weapons::valid(n)) sword_get_level_view = gs.game.sword_level[n];
}

void sword_script::sword_limit_chk_void(int n) {
  // Weapon 0 is never locked and has no limit to look up.
  if (n >= 1 && n < weapons::count) sword_limit_chk = gs.game.sword_limit[n];
}

// ------------------------------------------------------------------------------------------ upgrade pop-up

void sword_script::sword_upgrade_pop_open() {
  // This text doubles as the lock flag: upgrade_pop_damage_set and sword_use_click treat any text
  // in it as a refusal. It must be emptied before the new weapon is looked at, or the last
  // weapon's lock would carry over.
  set_text(weapon_use_no_level, "");
  if (sound_script* s = sound(gs)) {
    s->score_up_play();
    s->pop_open_play();
  }
  show(weapon_upgrade_pop, true);
  const int n = weapons::number_of_icon(gs.sword.select_sword_name);
  // A name that matches no weapon leaves the earlier selection in place, and the rest of the
  // pop-up is then drawn for that one.
  if (n >= 0) {
    gs.sword.select_sword_num = n;
    set_text(weapon_select_lv_text, level_text("lv.", gs.game.sword_level[n]));
    if (level_locked(n)) {
      const std::string prefix = text_manager != nullptr ? text_manager->use_lv_no : std::string(kUseLvNoEnglish);
      set_text(weapon_use_no_level, prefix + std::to_string(gs.game.sword_limit[n]));
    }
  }
  set_picture(weapon_box_select_Image, weapon_box_sprite_script, gs.sword.select_sword_num);
  if (text_manager != nullptr) {
    // The name lookup answers through gs.text.sword_name_string, which sword_now_set uses as well,
    // so it is read at once.
    text_manager->sword_name_chk(gs.sword.select_sword_num);
    set_text(weapon_select_name_text, gs.text.sword_name_string);
  }
  // Comes last because it reads the lock text set above to choose the icon and the button face.
  upgrade_pop_damage_set();
}

void sword_script::upgrade_pop_damage_set() {
  sword_atk_set(gs.sword.select_sword_num);
  set_text(weapon_upgrade_cost_text, short_number(gs, eng::decimal(gs.sword.upgrade_cost)));
  // This object is more than a picture: weapon_upgrade_click and the hold loop read its visibility
  // as the answer to whether the gold falls short. Gold equal to the cost is enough.
  show(sword_cost_no_obj, gs.game.gold_total < eng::decimal(gs.sword.upgrade_cost));
  set_text(weapon_select_damage_text, short_number(gs, damage_sword));
  std::string plus = "+";
  plus += short_number(gs, eng::decimal(damage_plus));
  set_text(weapon_upgrade_plus_text, plus);
  set_text(weapon_upgrade_next_text, short_number(gs, eng::decimal(damage_next)));
  // Puts the equipped weapon's attack into sword_atk_chk, while gs.sword.sword_atk still holds the
  // selected weapon's. The arrow therefore shows only when the selected weapon is strictly
  // stronger.
  sword_atk_chk_up_icon(equipped_weapon(gs));
  show(up_icon_select, sword_atk_chk < gs.sword.sword_atk);
  // The level lock outranks the comparison: the icon is then shown even for a weaker weapon, with
  // picture 1 instead of the arrow.
  const bool notice = weapon_use_no_level != nullptr && !weapon_use_no_level->text().empty();
  if (notice) show(up_icon_select, true);
  set_picture(up_icon_select_Image, up_icon_sprite_script, notice ? 1 : 0);
  set_picture(weapon_use_btn_Image, weapon_use_btn_sprite_script, notice ? 1 : 0);
}

void sword_script::weapon_upgrade_click() {
  // The shared figures may describe another weapon by now (a pop-up left open while the weapon panel was
  // closed, a forge): the price and the gold test are those of the shown weapon at this moment.
  upgrade_pop_damage_set();
  if (shown(sword_cost_no_obj)) return;
  const int n = gs.sword.select_sword_num;
  if (gs.game.sword_level[n] == INT_MAX) return;  // the highest level a weapon can hold
  if (sound_script* s = sound(gs)) s->sword_upgrade_play();
  // The cost is still that of the current level, as the level rises only further down. If the
  // payment is refused, nothing has changed yet and the click ends.
  if (!economy::spend_gold(gs, eng::decimal(gs.sword.upgrade_cost))) return;
  run_step(hub.get_total_set);
  if (gs.archive.upgrade_count < INT_MAX) gs.archive.upgrade_count += 1;
  weapon_upgrade_effect_start();
  gs.game.sword_level[n] += 1;
  save_level(gs, n);
  set_text(weapon_select_lv_text, level_text("lv.", gs.game.sword_level[n]));
  damage_total_set();
  sword_now_set();
  sword_get_set();
  // The grid rebuild has overwritten sword_increase_level and sword_atk_chk, and the price has
  // moved with the level. This reloads everything for the selected weapon and renews the gold test
  // on which the hold loop depends.
  upgrade_pop_damage_set();
}

void sword_script::sword_upgrade_pop_close() {
  if (sound_script* s = sound(gs)) {
    s->pop_open_play();
    s->score_up_play();
  }
  // Lets a hold still waiting for its next step end there instead of buying another level.
  upgrade_held_ = false;
  show(weapon_upgrade_pop, false);
}

void sword_script::weapon_upgrade_press() {
  // A press repeated without a release in between is ignored, so one hold does not start a second
  // run of upgrades.
  if (upgrade_held_) return;
  upgrade_held_ = true;
  start_coroutine(upgrade_hold_corou(), &upgrade_hold_token_);
}

// Only lowers the flag; the sequence notices it after its current wait. A short tap still buys one
// level, because the first click comes before the flag is tested.
void sword_script::weapon_upgrade_release() { upgrade_held_ = false; }

eng::sequence sword_script::upgrade_hold_corou() {
  // Nominal times of a long hold: levels at 0 s, 0.4 s, 0.5 s and so on. The repeats numbered 0 to
  // 19 are each followed by 0.1 s, so repeat 20 comes at 2.4 s and from then on the step is 0.05
  // s.
  weapon_upgrade_click();
  co_await eng::wait_realtime(hold_delay);
  for (int repeats = 0; upgrade_held_; ++repeats) {
    // The hold ends with the pop-up, and once the gold runs short.
    if (weapon_upgrade_pop == nullptr || !weapon_upgrade_pop->active_in_hierarchy() || shown(sword_cost_no_obj)) break;
    weapon_upgrade_click();
    co_await eng::wait_realtime(repeats < hold_fast_after ? hold_step : hold_step_fast);
  }
  // Needed when the loop broke off by itself: with the flag still up, weapon_upgrade_press would
  // refuse the next press.
  upgrade_held_ = false;
}

void sword_script::weapon_upgrade_effect_start() {
  // One frame lasts 0.033 s of real time at whatever (non-zero) time scale runs now.
  wait_effect_delay = eng::wait(flash_step * eng::time::time_scale());
  for (int k = 0; k < int(weapon_upgrade_effect_Image.size()); ++k) {
    eng::ui_image* img = weapon_upgrade_effect_Image[std::size_t(k)];
    // Zero alpha means the slot is free. With all slots busy no flash starts, which a fast hold
    // can reach: 0.165 s flashes begun every 0.05 s would need a fourth slot. The upgrade itself
    // goes on regardless.
    if (img != nullptr && img->color().a == 0.0f) {
      start_coroutine(upgrade_effect(k));
      return;
    }
  }
}

eng::sequence sword_script::upgrade_effect(int slot) {
  eng::ui_image* img = weapon_upgrade_effect_Image[std::size_t(slot)];
  if (img == nullptr) co_return;
  // Full alpha also claims the slot; it stays claimed until the alpha returns to 0 after the last
  // frame.
  img->set_color(eng::color{1, 1, 1, 1});
  for (int f = 0; f < flash_frames; ++f) {
    img->set_sprite(picture(weapon_use_sprite_script, f));
    co_await wait_effect_delay;  // read at each step: a later start sets the pace of this one too
  }
  img->set_color(eng::color{1, 1, 1, 0});
}

eng::sequence sword_script::weapon_upgrade_effect_corou_1() { return upgrade_effect(0); }
eng::sequence sword_script::weapon_upgrade_effect_corou_2() { return upgrade_effect(1); }
eng::sequence sword_script::weapon_upgrade_effect_corou_3() { return upgrade_effect(2); }

// ------------------------------------------------------------------------------------------ the panel

float sword_script::scroll_offset() const {
  if (weapon_scroll == nullptr) return 0.0f;
  // The content's centre position when it is scrolled fully up. With a view of 400 and a content
  // of 1100 this is -350, so a content position of -130 means scrolled down by 220, two rows.
  const float top = (weapon_scroll->viewport_size().y - weapon_scroll->content_size().y) * 0.5f;
  return weapon_scroll->content_position().y - top;
}

void sword_script::set_grid_size(float height) {
  if (weapon_scroll == nullptr) return;
  // The scroll area places its content by the centre; the grid hangs from the content's top.
  const float offset = scroll_offset();
  // The offset above had to be taken first, since it depends on the old content height.
  weapon_scroll->set_content_size(grid_width, height);
  if (weapon_grid_top != nullptr) weapon_grid_top->set_local_position(0.0f, height * 0.5f, 0.0f);
  const float top = (weapon_scroll->viewport_size().y - height) * 0.5f;
  // Keeps the same rows in view while the list grows. With a view of 400 and an offset of 220,
  // growing from 1100 to 1210 moves the top position from -350 to -405 and the content from -130
  // to -185.
  weapon_scroll->set_content_position({0.0f, top + offset});
}

void sword_script::sword_get_set() {
  // A 0 past the first entry marks an unused box. That works because numbers are collected in
  // rising order, so weapon 0 can only stand in the first entry.
  std::array<int, box_count> entries{};  // filled up with 0
  int count = 0;
  for (int n = 0; n < weapons::count; ++n) {
    if (gs.game.sword_level[n] >= 1) entries[std::size_t(count++)] = n;
  }
  // Whole-number division: 9 weapons give 1 + 1 = 2 rows, 220 units high, while 10 give 2 + 1 = 3
  // rows, the last one empty.
  set_grid_size(float(count / 5) * grid_row + grid_row);

  // The arrows mark the weapons stronger than the equipped one, whatever figures the latest catalogue
  // call left behind.
  const int equipped = equipped_weapon(gs);
  const std::int64_t equipped_atk = weapons::attack_of(equipped, gs.game.sword_level[equipped]);
  // Stays -1 if no box shows the equipped weapon; the in-use marker is then hidden and
  // scroll_to_equipped does nothing.
  equipped_box_ = -1;
  auto place_frame = [this](std::size_t k) {
    equipped_box_ = int(k);
    if (weapon_box_obj[k] == nullptr) return;
    if (weapon_use_frame != nullptr) weapon_use_frame->set_local_position(weapon_box_obj[k]->local_position());
    if (sword_now_use_obj != nullptr) sword_now_use_obj->set_local_position(weapon_box_obj[k]->local_position());
  };

  {
    // The first box is handled apart from the loop, where a 0 would hide it. It takes no
    // new-weapon marker and no level lock.
    const int w = entries[0];
    show(weapon_box_obj[0], true);
    set_text(weapon_box_lv_text[0], level_text("Lv.", gs.game.sword_level[0]));
    set_picture(weapon_box_Image[0], weapon_box_sprite_script, w);
    if (gs.game.sword_now_num == w) place_frame(0);
    sword_atk_chk_up_icon(w);
    show(up_icon_obj[0], equipped_atk < sword_atk_chk);
  }
  for (std::size_t k = 1; k < box_count; ++k) {
    const int w = entries[k];
    if (w == 0) {
      show(weapon_box_obj[k], false);  // its markers keep their state
      continue;
    }
    show(weapon_box_obj[k], true);
    set_picture(weapon_box_Image[k], weapon_box_sprite_script, w);
    sword_level_get_set(w);
    set_text(weapon_box_lv_text[k], level_text("Lv.", sword_get_level_view));
    if (gs.game.sword_now_num == w) place_frame(k);
    sword_atk_chk_up_icon(w);
    show(up_icon_obj[k], equipped_atk < sword_atk_chk);
    // Only ever switches the marker on. Switching it off is left to sword_click and
    // new_sword_box_all_hide, so a rebuild after an upgrade does not lose it.
    if (gs.sword.new_sword_num == w) show(weapon_box_new_obj[k], true);
    sword_limit_chk_void(w);
    // As in the pop-up, the lock replaces the arrow and shows even on a weaker weapon. The other
    // branch must reset the picture, because the box may have shown a lock at the last rebuild.
    if (gs.game.player_level < sword_limit_chk) {
      show(up_icon_obj[k], true);
      set_picture(up_icon_Image[k], up_icon_sprite_script, 1);
    } else {
      set_picture(up_icon_Image[k], up_icon_sprite_script, 0);
    }
  }
  show(sword_now_use_obj, equipped_box_ >= 0);

  // Runs after the loop because it reads the boxes' markers, not new_sword_num.
  new_home_sword_icon_chk();
  collect_set();
}

void sword_script::new_home_sword_icon_chk() {
  bool any = false;
  for (std::size_t k = 1; k < box_count && !any; ++k) any = shown(weapon_box_new_obj[k]);
  show(new_sword_obj, any);
  run_step(any ? hub.auto_new_sword_show : hub.auto_new_sword_hide);
}

void sword_script::new_sword_box_all_hide() {
  for (std::size_t k = 1; k < box_count; ++k) show(weapon_box_new_obj[k], false);
  // Without this reset the next sword_get_set would mark the same weapon again.
  gs.sword.new_sword_num = no_new_sword;
  show(new_sword_obj, false);
  run_step(hub.auto_new_sword_hide);
}

// Counts owned weapons without weapon 0 and publishes the count in gs.sword; the similar count
// below stays in this component for the collection percentage.
void sword_script::get_sword_total_count() {
  int c = 0;
  for (int n = 1; n < weapons::count; ++n)
    if (gs.game.sword_level[n] != 0) ++c;
  gs.sword.sword_get_total_int = c;
  eng::log::debug("sword_get_total_int = " + std::to_string(c));
}

void sword_script::sword_get_make_total_count() {
  int c = 0;
  for (int n = 1; n < weapons::count; ++n)
    if (gs.game.sword_level[n] >= 1) ++c;
  sword_get_make_total_int = c;
  eng::log::debug("sword_get_make_total_int = " + std::to_string(c));
}

void sword_script::collect_set() {
  sword_get_make_total_count();
  sword_get_make_total_int_float = static_cast<float>(sword_get_make_total_int);
  // Weapon 0 is not counted, hence 71 and not 72. With 35 weapons the share is 35 / 71 = 0.49296,
  // shown as 49.3%; the two ends lose their decimal and read 0% and 100%.
  const float share = sword_get_make_total_int_float / 71.0f;
  collect_p = share * 100.0f;
  std::string t = eng::text_f(collect_p, 1) + "%";
  if (t == "100.0%") t = "100%";
  if (t == "0.0%") t = "0%";
  set_text(collect_p_text, t);
}

// ------------------------------------------------------------------------------------------ equipping

void sword_script::sword_use_click() {
  if (weapon_use_no_level != nullptr && !weapon_use_no_level->text().empty()) return;
  // The pop-up may have been opened before the hero's level fell (a revival): the limit holds now.
  if (level_locked(gs.sword.select_sword_num)) {
    const std::string prefix = text_manager != nullptr ? text_manager->use_lv_no : std::string(kUseLvNoEnglish);
    set_text(weapon_use_no_level, prefix + std::to_string(gs.game.sword_limit[gs.sword.select_sword_num]));
    // The text set just above makes this refresh switch the icon and the button to their locked
    // pictures. The equipped weapon stays as it was.
    upgrade_pop_damage_set();
    return;
  }
  if (sound_script* s = sound(gs)) s->sword_use_play();
  show(up_icon_select, false);
  // Must precede the calls below: sword_now_set and sword_get_set draw whatever weapon this number
  // names.
  gs.game.sword_now_num = gs.sword.select_sword_num;
  state::save_now(gs, "SWORD_NOW_NUM");
  damage_total_set();
  sword_now_set();
  sword_get_set();
  // Zero alpha means no equip flash is running, so quick repeated clicks do not start two on the
  // same image.
  if (weapon_use_effect_Image != nullptr && weapon_use_effect_Image->color().a == 0.0f) {
    start_coroutine(weapon_use_effect_corou());
  }
}

// Does not choose a weapon itself: it redraws for the sword_now_num already in the state, then
// brings the forge's list, its icon and its closing check up to date.
void sword_script::sword_use_blacksmith_click() {
  if (sound_script* s = sound(gs)) s->sword_use_play();
  damage_total_set();
  sword_now_set();
  sword_get_set();
  if (blacksmith_manager != nullptr) {
    blacksmith_manager->sword_make_get_set();
    blacksmith_manager->new_home_blacksmith_icon_chk();
    blacksmith_manager->end_pop_close_chk();
  }
}

void sword_script::weapon_all_set() {
  damage_total_set();
  sword_now_set();
  sword_get_set();
  // Needs the equipped box and the content height that sword_get_set has just settled.
  scroll_to_equipped();
}

void sword_script::scroll_to_equipped() {
  if (weapon_scroll == nullptr || equipped_box_ < 0) return;
  const eng::scene_object* box = weapon_box_obj[std::size_t(equipped_box_)];
  if (box == nullptr) return;
  // The box's row in the middle of the view, as far as the list reaches.
  const float view = weapon_scroll->viewport_size().y;
  const float top = (view - weapon_scroll->content_size().y) * 0.5f;
  // With a view of 400, a content of 1100 and a box at y -500, the position is -350 + 500 - 200 =
  // -50. That is 300 below the top, so rows 300 to 700 show and the box is in the middle.
  weapon_scroll->set_content_position({0.0f, top - box->local_position().y - view * 0.5f});
  // A box near an end gives a position past the list's edge: at y -55 the offset would be -145,
  // above the top.
  weapon_scroll->clamp_content();
}

// Redraws the equipped weapon wherever it is displayed. It saves nothing and leaves the grid
// alone.
void sword_script::sword_now_set() {
  const int n = equipped_weapon(gs);
  set_picture(weapon_now_main_Image, weapon_box_sprite_script, n);
  set_picture(weapon_box_now_Image, weapon_box_sprite_script, n);
  set_picture(armor_now_main_Image, armor_now_main_sprite_script, gs.game.armor_now_num);
  // The equipped weapon's own attack, not whichever weapon the shared figures last described.
  set_text(weapon_now_damage_text, short_number(gs, eng::decimal(weapons::attack_of(n, gs.game.sword_level[n]))));
  if (player_skeleton_ani != nullptr && player_skeleton_ani->has_rig()) {
    // Only the figure's hand is affected; icons, name, level and attack still show the weapon
    // really equipped.
    const bool prologue = gs.game.intro_chk <= 2;
    player_skeleton_ani->skeleton().set_attachment(
        "weapon", content::weapon_attachment(prologue ? prologue_weapon : n));
  }
  set_text(lv_sword_state_Text, level_text("Lv.", gs.game.sword_level[n]));
  set_text(weapon_now_level_text, level_text("Lv.", gs.game.sword_level[n]));
  if (text_manager != nullptr) {
    text_manager->sword_name_chk(n);
    set_text(weapon_now_name_text, gs.text.sword_name_string);
  }
}

void sword_script::auto_sword_set() {
  if (gs.game.auto_sword_get != 1) return;
  // By number alone: the highest owned weapon the hero may use, never weapon 0.
  for (int n = weapons::count - 1; n >= 1; --n) {
    // The search runs downwards and stops at the first match. With weapons 10, 20 and 30 owned,
    // limits of 5, 15 and 40 and a hero at level 20, weapon 20 is taken. Without a match the
    // equipped weapon stays.
    if (gs.game.player_level >= gs.game.sword_limit[n] && gs.game.sword_level[n] >= 1) {
      auto_sword_change_num = n;
      auto_sword_ok();
      return;
    }
  }
}

void sword_script::auto_sword_ok() {
  // Already equipped: no flash, no sound and no save.
  if (auto_sword_change_num == gs.game.sword_now_num) return;
  gs.game.sword_now_num = auto_sword_change_num;
  start_coroutine(weapon_auto_effect_corou());
  if (sound_script* s = sound(gs)) s->sword_use_play();
  sword_now_set();
  damage_total_set();
  state::save_now(gs, "SWORD_NOW_NUM");
}

eng::sequence sword_script::weapon_use_effect_corou() {
  // The field is shared, so this also sets the pace of an upgrade flash still running.
  wait_effect_delay = eng::wait(flash_step * eng::time::time_scale());
  eng::ui_image* img = weapon_use_effect_Image;
  if (img == nullptr) co_return;
  img->set_color(eng::color{1, 1, 1, 1});
  for (int f = 0; f < flash_frames; ++f) {
    img->set_sprite(picture(weapon_use_sprite_script, f));
    co_await wait_effect_delay;
  }
  img->set_color(eng::color{1, 1, 1, 0});
}

eng::sequence sword_script::weapon_auto_effect_corou() {
  eng::sprite_renderer* fx = weapon_auto_effect_sprite;
  if (fx == nullptr) co_return;
  fx->set_color(eng::color{1, 1, 1, 1});
  for (int f = 0; f < flash_frames; ++f) {
    fx->set_sprite(picture(weapon_use_sprite_script, f));
    // Uses the pace left by awake or by the latest upgrade or equip flash, as this sequence
    // computes none of its own.
    co_await wait_effect_delay;
  }
  fx->set_color(eng::color{1, 1, 1, 0});
}

void sword_script::weapon_auto_effect_start() { start_coroutine(weapon_auto_effect_corou()); }

void sword_script::king_sword_get() {
  // The story's grant never takes levels away from a sword already owned.
  if (gs.game.sword_level[62] < 1) gs.game.sword_level[62] = 1;
  save_level(gs, 62);
  // The home icon is switched on directly below; the mark on the weapon's box follows at the next
  // sword_get_set.
  gs.sword.new_sword_num = 62;
  show(new_sword_obj, true);
}

// Changes pictures only. The equipped numbers stay, so the next sword_now_set brings the real
// icons back.
void sword_script::intro_reset_main_sword_icon() {
  set_picture(armor_now_main_Image, armor_now_main_sprite_script, 0);
  set_picture(weapon_now_main_Image, weapon_box_sprite_script, 0);
}

// ------------------------------------------------------------------------------------------ icon taps

void sword_name_chk::sword_click() {
  const eng::ui_image* img = object().get_component<eng::ui_image>();
  const std::string name = img != nullptr ? img->sprite_name() : std::string();
  // A copy, so both tests below judge the pop-up that was open at the tap, even if a handler
  // changes the name meanwhile.
  const std::string open = gs.home_ui.pop_open_name;
  if (open == pop::weapon) {
    // Must be set before the pop-up opens, which finds its weapon by this name.
    gs.sword.select_sword_name = name;
    if (sword_manager_sword_script != nullptr) sword_manager_sword_script->sword_upgrade_pop_open();
    if (shown(new_icon)) {
      // Cleared together with the icon, or the next grid rebuild would show the marker again.
      gs.sword.new_sword_num = sword_script::no_new_sword;
      show(new_icon, false);
    }
  }
  if (open == pop::blacksmith) {
    const eng::vec3 p = (box != nullptr ? box : &object())->local_position();
    gs.blacksmith.select_frame_pos_x = p.x;
    gs.blacksmith.select_frame_pos_y = p.y;
    gs.blacksmith.select_frame_pos_z = p.z;
    gs.blacksmith.blacksmith_select_sword_name = name;
    if (blacksmith_pop_blacksmith_script != nullptr) blacksmith_pop_blacksmith_script->select_make_sword();
    if (shown(new_icon)) {
      gs.blacksmith.new_sword_get_num = sword_script::no_new_sword;
      show(new_icon, false);
    }
  }
}

}  // namespace qm
