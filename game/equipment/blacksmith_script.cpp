/*
 * Drives a forging from choice to result through the hero's stored state. Choosing a recipe fixes
 * its number, prices and duration in members, and the iron and gem clicks charge exactly those
 * figures. The recipe number then travels through the key-value store: both blacksmith_make_start
 * and blacksmith_make_end read it back from there, so it has to be written before either is
 * called. blacksmith_making_now locks selection and payment while a forging runs, and
 * blacksmith_make_end clears it, raises the weapon to level 1 and rebuilds the list without it.
 */
#include "game/equipment/blacksmith_script.hpp"

#include <climits>
#include <string>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/text.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/equipment/forge_catalog.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/equipment/weapon_catalog.hpp"
#include "game/state/countdowns.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {


namespace {

// The stored frame position of the chosen box.
constexpr std::string_view frame_x_key = "select_frame_pos_x";
constexpr std::string_view frame_y_key = "select_frame_pos_y";
constexpr std::string_view frame_z_key = "select_frame_pos_z";

// The background pictures of the four looks.
enum bg : int { bg_empty = 0, bg_selected = 1, bg_forging = 2, bg_finished = 3 };

constexpr int hammer_frames = 5;

using ui_ops::picture;
using ui_ops::set_picture;
using ui_ops::set_text;
using ui_ops::show;
using ui_ops::shown;
// Hides by alpha alone: the image's object stays active and keeps its picture, unlike with show.
// The tint is reset to white in both cases.
void set_opaque(eng::ui_image* img, bool on) {
  if (img != nullptr) img->set_color(eng::color{1, 1, 1, on ? 1.0f : 0.0f});
}
void move_to(eng::scene_object* o, float x, float y, float z) {
  if (o != nullptr) o->set_local_position(x, y, z);
}

sound_script* sound(game_state& gs) { return gs.sound; }
eng::kv_store* store() { return eng::context().store; }

// The conversion leaves its text in the shared gs.game.number_string, which the next conversion
// overwrites, so the caller gets a copy.
std::string short_number(game_state& gs, const eng::decimal& v) {
  number_string_convert(gs, v);
  return gs.game.number_string;
}

}  // namespace

void blacksmith_script::awake() { wait_effect_delay = eng::wait(0.033f); }

// ------------------------------------------------------------------------------------------ the list

void blacksmith_script::set_list_size(float height) {
  if (weapon_scroll == nullptr) return;
  // Positions are measured from the content's middle. With height 330 the top sits at y 165, and
  // for a viewport 200 high the content is placed at (200 - 330) / 2 = -65, which brings the two
  // top edges together.
  weapon_scroll->set_content_size(list_width, height);
  if (weapon_list_top != nullptr) weapon_list_top->set_local_position(0.0f, height * 0.5f, 0.0f);
  // The list shows from its top, as far as it reaches.
  weapon_scroll->set_content_position({0.0f, (weapon_scroll->viewport_size().y - height) * 0.5f});
}

// Collects the weapons at level -1 in ascending number and packs them into the boxes from 0 on, so
// a box's weapon changes whenever an earlier recipe leaves the list. Relies on no more than
// box_count weapons matching at once, as c indexes list_ directly.
void blacksmith_script::sword_make_get_set() {
  list_.fill(0);
  int c = 0;
  for (int n = 1; n < weapons::count; ++n) {
    if (forge::forgeable(n) && gs.game.sword_level[n] == -1) list_[std::size_t(c++)] = n;
  }
  // Whole rows of five plus one: 0 to 4 recipes give 110, 5 give 220, 12 give 330. An exact
  // multiple of five therefore leaves an empty row at the bottom.
  set_list_size(float(c / 5) * list_row + list_row);
  for (std::size_t k = 0; k < box_count; ++k) {
    const int w = list_[k];
    if (w == 0) {
      show(weapon_box_obj[k], false);
      continue;
    }
    show(weapon_box_obj[k], true);
    set_picture(weapon_box_Image[k], weapon_box_make_sprite_script, w);
    // A marker is lit here and put out only by a tap, the panel's closing or a hidden box.
    if (w == gs.blacksmith.new_sword_get_num) show(weapon_box_new_obj[k], true);
  }
}

// The list is redrawn first because that is what lights the marker of the newest recipe; the badge
// is then derived from the markers. Only afterwards are the markers of hidden boxes put out, so
// that a box reused later does not start with an old one.
void blacksmith_script::new_home_blacksmith_icon_chk() {
  sword_make_get_set();
  show(new_blacksmith_obj, false);
  bool any = false;
  for (const eng::scene_object* m : weapon_box_new_obj) any = any || shown(m);
  if (any) show(new_blacksmith_obj, true);
  if (gs.game.auto_play && shown(new_blacksmith_obj) && new_battle_home_show) new_battle_home_show();
  for (std::size_t k = 0; k < box_count; ++k) {
    if (!shown(weapon_box_obj[k])) show(weapon_box_new_obj[k], false);
  }
}

void blacksmith_script::new_home_blacksmith_icon_chk_2() {
  for (eng::scene_object* m : weapon_box_new_obj) show(m, false);
}

void blacksmith_script::end_pop_close_chk() {
  if (shown(blacksmith_make_step_4_obj)) show(blacksmith_make_step_4_obj, false);
}

// ------------------------------------------------------------------------------------------ the panel

void blacksmith_script::blacksmith_first_set() {
  // The looks are tried in order of precedence: a result not yet dismissed, then a running
  // forging, then the empty panel. The result has to come first, since its forging has already
  // cleared blacksmith_making_now and would otherwise fall through to the empty look and be lost
  // from view.
  sword_make_get_set();
  if (shown(blacksmith_make_step_4_obj)) {
    blacksmith_make_end();  // the result of a forging finished while auto play ran, shown again
    return;
  }
  if (gs.game.blacksmith_making_now != 0) {
    blacksmith_make_start();
    return;
  }
  set_picture(blacksmith_make_bg_Image, blacksmith_make_bg_sprite_script, bg_empty);
  show(blacksmith_make_text_obj, true);
  set_opaque(weapon_box_make_select_Image, false);
  set_opaque(weapon_box_make_what, false);
  show(blacksmith_make_step_2_obj, false);
  show(blacksmith_make_step_2_btn_set_obj, false);
  show(blacksmith_make_step_3_btn_set_obj, false);
  show(blacksmith_make_step_4_obj, false);
  show(blacksmith_no_cost_obj, false);
  move_to(weapon_make_frame_obj, frame_parked, frame_parked, frame_parked);
}

// Sets every part both ways, so it works from whichever look was shown before. The flag decides
// only the background and which of the two button sets appears.
void blacksmith_script::show_selected_look(bool forging) {
  set_picture(blacksmith_make_bg_Image, blacksmith_make_bg_sprite_script, forging ? bg_forging : bg_selected);
  show(blacksmith_make_text_obj, false);
  set_opaque(weapon_box_make_select_Image, true);
  set_opaque(weapon_box_make_what, true);
  show(blacksmith_make_step_2_obj, true);
  show(blacksmith_make_step_2_btn_set_obj, !forging);
  show(blacksmith_make_step_3_btn_set_obj, forging);
  show(blacksmith_make_step_4_obj, false);
  // A shortage told before stays until the next selection; a forging under way has none to tell.
  show(blacksmith_no_cost_obj, false);
  move_to(weapon_make_frame_obj, gs.blacksmith.select_frame_pos_x, gs.blacksmith.select_frame_pos_y, gs.blacksmith.select_frame_pos_z);
}

void blacksmith_script::select_make_sword() {
  // A selection would overwrite select_make_sword_num and blacksmith_time_total, which belong to
  // the forging under way.
  if (gs.game.blacksmith_making_now != 0) return;
  // Every box shows a recipe icon; any other name is not a recipe, and the click changes nothing.
  const int id = forge::number_of_icon(gs.blacksmith.blacksmith_select_sword_name);
  if (!forge::forgeable(id)) {
    eng::log::debug("blacksmith_select_sword_name = " + gs.blacksmith.blacksmith_select_sword_name + " is no recipe; ignored");
    return;
  }
  if (sound_script* s = sound(gs)) s->score_up_play();
  show_selected_look(false);

  select_make_sword_num = id;
  set_picture(weapon_box_make, weapon_box_make_sprite_script, id);
  if (text_manager != nullptr) {
    text_manager->sword_make_name_chk(id);
    set_text(blacksmith_make_select_name_text, gs.text.sword_make_name_string);
  }
  // Kept in the game state, not just displayed: the iron click stores this same total when the
  // forging starts.
  gs.game.blacksmith_time_total = forge::time_seconds(id, gs.game.artifact_shop[2] == 1);
  set_text(blacksmith_make_time_text, split_remainder(gs.game.blacksmith_time_total).text());
  // The price is fixed with the bonus in force at this moment. A bonus that changes later does not
  // alter the charge until the recipe is selected again, so the player pays what the panel shows.
  make_iron_cost = forge::iron_price(id, gs.game.sword_make_bonus);
  set_text(make_iron_cost_text, short_number(gs, eng::decimal(make_iron_cost)));
  make_gem_cost = forge::gem_price(id);
  set_text(make_gem_cost_text, std::to_string(make_gem_cost));
}

// After a finish select_make_sword_num still names the forged weapon, but its level is now 1, so a
// repeated tap on a pay button charges nothing.
bool blacksmith_script::pay_allowed() const {
  // Paying needs a chosen recipe that is still a recipe, and no forging under way.
  return forge::forgeable(select_make_sword_num) && gs.game.sword_level[select_make_sword_num] < 1 &&
         gs.game.blacksmith_making_now == 0;
}

void blacksmith_script::blacksmith_make_iron_click() {
  if (!pay_allowed()) return;
  // The payment is the last step that can refuse. Everything after it assumes the iron is gone, so
  // a new condition belongs above this line.
  if (!economy::spend_iron(gs, eng::decimal(make_iron_cost))) {
    show(blacksmith_no_cost_obj, true);
    // Set before the text is refreshed, which takes no argument: 1 marks an iron shortage, 2 a gem
    // shortage.
    gs.text.blacksmith_no_cost_what = 1;
    if (text_manager != nullptr) text_manager->blacksmith_no_cost_text_view();
    return;
  }
  run_step(hub.get_total_set);
  // Stops at INT_MAX, because one more would overflow a signed int.
  if (gs.archive.blacksmith_make_count < INT_MAX) gs.archive.blacksmith_make_count += 1;
  eng::kv_store* st = store();
  // Stored before blacksmith_make_start, which loads the position back; this also puts the frame
  // on the right box when a forging is shown again after a restart.
  if (st != nullptr) {
    st->set_float(frame_x_key, gs.blacksmith.select_frame_pos_x);
    st->set_float(frame_y_key, gs.blacksmith.select_frame_pos_y);
    st->set_float(frame_z_key, gs.blacksmith.select_frame_pos_z);
  }
  // With this shop artifact there is no countdown: the recipe number is stored, since
  // blacksmith_make_end reads it, and the forging finishes within the same click. The run number
  // stays as it was.
  if (gs.game.artifact_shop[2] == 1) {
    if (st != nullptr) st->set_int(state::keys::select_make_sword_num, select_make_sword_num);
    blacksmith_make_end();
    return;
  }
  if (st != nullptr) st->set_int(state::keys::blacksmith_time_total, gs.game.blacksmith_time_total);
  gs.game.blacksmith_time_progress = 0;
  gs.game.comback_second = 0;  // offline seconds of an earlier absence do not count for this forging
  if (st != nullptr) st->set_int(state::keys::select_make_sword_num, select_make_sword_num);
  // A new number makes an ad opened for an earlier forging worthless: one opened in run 3 cannot
  // finish run 4.
  ++forging_run_;
  blacksmith_make_start();
  run_step(hub.blacksmith_make_time_go);
  if (sound_script* s = sound(gs)) s->blacksmith_play();
  if (blacksmith_work_play) blacksmith_work_play();
  start_coroutine(weapon_make_effect_corou(), &effect_token_);
}

// Finishes at once, so neither duration, frame position nor run number is touched. The recipe
// number must be stored before blacksmith_make_end, which would otherwise award the weapon of the
// previous forging.
void blacksmith_script::blacksmith_make_gem_click() {
  if (!pay_allowed()) return;
  if (!economy::spend_gems(gs, make_gem_cost)) {
    show(blacksmith_no_cost_obj, true);
    gs.text.blacksmith_no_cost_what = 2;
    if (text_manager != nullptr) text_manager->blacksmith_no_cost_text_view();
    return;
  }
  run_step(hub.get_total_set);
  if (gs.archive.blacksmith_make_count < INT_MAX) gs.archive.blacksmith_make_count += 1;
  if (eng::kv_store* st = store()) st->set_int(state::keys::select_make_sword_num, select_make_sword_num);
  blacksmith_make_end();
  // Comes after blacksmith_make_end, which has by then saved the weapon's new level.
  state::save_now(gs, state::keys::gem_total);
}

void blacksmith_script::blacksmith_make_ad_click() {
  // The ad is for the forging under way now; a reward that comes after it has ended finishes nothing.
  ad_run_ = gs.game.blacksmith_making_now != 0 ? forging_run_ : -1;
  gs.reward_ad.ad_name = "blacksmith";
  run_step(hub.show_rewarded_video);
}

void blacksmith_script::blacksmith_ad_reward() {
  // -1 means no ad is pending. Run 0 is valid: forging_run_ starts at 0 with each new instance, so
  // a forging resumed from an earlier session has that number and can still be finished by an ad.
  const bool same = ad_run_ >= 0 && ad_run_ == forging_run_ && gs.game.blacksmith_making_now == 1;
  ad_run_ = -1;  // one finish per ad
  if (!same) {
    eng::log::debug("blacksmith_ad_reward: the ad's forging has ended; nothing finished");
    return;
  }
  blacksmith_make_end();
}

// Serves both a forging just paid for and one found running when the panel opens. It takes the
// recipe from the store, so it does not depend on what was selected in this session.
void blacksmith_script::blacksmith_make_start() {
  show_selected_look(true);
  eng::kv_store* st = store();
  int id = st != nullptr ? st->get_int(state::keys::select_make_sword_num) : 0;
  if (!forge::forgeable(id)) {
    eng::log::debug("SELECT_MAKE_SWORD_NUM = " + std::to_string(id) + " is no recipe; showing none");
    id = 0;
  }
  select_make_sword_num = id;
  set_picture(weapon_box_make, weapon_box_make_sprite_script, id);
  if (text_manager != nullptr) {
    text_manager->sword_make_name_chk(id);
    set_text(blacksmith_make_select_name_text, id != 0 ? gs.text.sword_make_name_string : std::string());
  }
  if (st != nullptr) {
    gs.blacksmith.select_frame_pos_x = st->get_float(frame_x_key);
    gs.blacksmith.select_frame_pos_y = st->get_float(frame_y_key);
    gs.blacksmith.select_frame_pos_z = st->get_float(frame_z_key);
  }
  // show_selected_look has already placed the frame from the values in memory; it is moved again
  // now that the stored position has replaced them.
  move_to(weapon_make_frame_obj, gs.blacksmith.select_frame_pos_x, gs.blacksmith.select_frame_pos_y, gs.blacksmith.select_frame_pos_z);
}

// Shared end of the instant, gem and ad finishes, and also run by blacksmith_first_set to show a
// result again. Whatever is added here must therefore bear repeating for the same weapon.
void blacksmith_script::blacksmith_make_end() {
  if (gs.game.auto_play) {
    run_step(hub.auto_new_sword_show);
    gs.blacksmith.black_make_end_use_autoplay_bool = true;
  }
  if (new_battle_home_show) new_battle_home_show();
  if (sound_script* s = sound(gs)) s->blacksmith_play();

  // Cleared in memory and in the store together, so that a restart does not take the finished
  // forging for a running one.
  gs.game.blacksmith_making_now = 0;
  eng::kv_store* st = store();
  if (st != nullptr) st->set_int(state::keys::blacksmith_making_now, 0);

  set_picture(blacksmith_make_bg_Image, blacksmith_make_bg_sprite_script, bg_finished);
  show(blacksmith_make_text_obj, false);
  set_opaque(weapon_box_make_select_Image, false);
  set_opaque(weapon_box_make_what, false);
  show(blacksmith_make_step_2_obj, false);
  show(blacksmith_make_step_2_btn_set_obj, false);
  show(blacksmith_make_step_3_btn_set_obj, false);
  show(blacksmith_make_step_4_obj, true);
  // The marker is for a player looking elsewhere; with the forge open the result itself is
  // visible.
  if (gs.home_ui.pop_open_name != pop::blacksmith) show(new_blacksmith, true);

  int id = st != nullptr ? st->get_int(state::keys::select_make_sword_num) : 0;
  if (!weapons::valid(id)) {
    eng::log::debug("SELECT_MAKE_SWORD_NUM = " + std::to_string(id) + " is not a weapon; showing weapon 0");
    id = 0;
  }
  // btn_blacksmith_now_use equips this number, so it must match the weapon shown in the result.
  select_make_sword_num = id;
  // A second finish of the same forging (a re-shown result) changes no level.
  if (forge::forgeable(id) && gs.game.sword_level[id] < 1) {
    gs.game.sword_level[id] = 1;
    state::save_now(gs, "SWORD_" + std::to_string(id) + "_LEVEL");
  }
  // Must follow the level change: the list takes only level -1, so the forged weapon drops out
  // here.
  sword_make_get_set();
  move_to(weapon_make_frame_obj, frame_parked, frame_parked, frame_parked);

  set_picture(weapon_box_make_end, weapon_box_now_sprite_script, id);
  if (text_manager != nullptr) {
    text_manager->sword_name_chk(id);
    set_text(blacksmith_make_end_name_text, gs.text.sword_name_string);
  }
  if (sword_manager != nullptr) {
    // Called before the damage text below, which shows gs.sword.sword_atk. Without a sword manager
    // that text shows whatever value is already there.
    sword_manager->sword_atk_set(id);
    gs.sword.new_sword_num = id;
    sword_manager->sword_get_set();
  }
  set_text(blacksmith_make_end_damage_text, short_number(gs, eng::decimal(gs.sword.sword_atk)));
}

// Shows frame 0 at once and frames 1 to 4 after one wait each, then holds the last for a fifth
// wait before turning transparent: 5 x 0.033 s, about 0.165 s in all.
eng::sequence blacksmith_script::weapon_make_effect_corou() {
  eng::ui_image* img = weapon_make_effect_Image;
  if (img == nullptr) co_return;
  img->set_color(eng::color{1, 1, 1, 1});
  set_picture(img, weapon_make_sprite_script, 0);
  for (int f = 1; f < hammer_frames; ++f) {
    co_await wait_effect_delay;
    set_picture(img, weapon_make_sprite_script, f);
  }
  co_await wait_effect_delay;
  img->set_color(eng::color{1, 1, 1, 0});
}

void blacksmith_script::btn_blacksmith_now_use() {
  if (sound_script* s = sound(gs)) s->sword_use_play();
  // An invalid number leaves the equipped weapon unchanged, though the panel still closes.
  if (weapons::valid(select_make_sword_num)) {
    gs.game.sword_now_num = select_make_sword_num;
    state::save_now(gs, "SWORD_NOW_NUM");
  }
  if (sound_script* s = sound(gs)) s->score_up_play();
  if (sword_manager != nullptr) sword_manager->sword_use_blacksmith_click();
  show(blacksmith_make_step_4_obj, false);
  show(blacksmith_pop_obj, false);
  // The forge is closed as its close button closes it: no pop-up stays named open with nothing shown.
  if (gs.home_ui.pop_open_name == pop::blacksmith) run_step(hub.pop_close);
}

void blacksmith_script::btn_blacksmith_show_weapon_pop() {
  if (sound_script* s = sound(gs)) {
    s->score_up_play();
    s->pop_open_play();
  }
  show(weapon_pop_obj, true);
  // The open name passes straight to the weapon panel. The forge is hidden without running
  // hub.pop_close, unlike in btn_blacksmith_now_use, because a pop-up remains open.
  gs.home_ui.pop_open_name = std::string(pop::weapon);
  if (sword_manager != nullptr) sword_manager->weapon_all_set();
  show(blacksmith_make_step_4_obj, false);
  show(blacksmith_pop_obj, false);
}

}  // namespace qm
