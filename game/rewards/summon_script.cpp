/*
 * Keeps the equipped summon's battle values and face in step with the saved letter, and lays out
 * the panel's list of owned summons. Two strings in the game state drive it: the equipped letter,
 * read by summon_now_set and summon_equip_set, and the owned letters, read by summon_get_set. A
 * click writes the equipped letter first and then runs both of its readers, the second of which
 * also saves it. Opening the preview ends in that same dressing step, so it shows the summon
 * equipped at that moment.
 */
#include "game/rewards/summon_script.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/text.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {

using rk = summon_script::rig_kind;

constexpr std::string_view owned_key = "SUMMON_SAVE_STRING";
constexpr std::string_view equipped_key = "SUMMON_NOW_STRING";

// Where the preview stands while the panel is open, and where it waits while it is closed.
constexpr float preview_y = 625.0f, preview_z = -9.0f;
constexpr float parked_x = -705.0f, parked_y = 310.0f;

using ui_ops::set_text;
using ui_ops::show;
using ui_ops::shown;
std::string level_label(game_state& gs, int i) { return "lv." + std::to_string(summon_script::level_of(gs, i)); }

}  // namespace

// ------------------------------------------------------------------------------------------ the roster

eng::skeleton_animation* summon_script::rig_of(rig_kind k) const {
  // Fifteen summons share four rigs and differ by skin. The result is null when the reference was
  // not wired, so callers test it.
  switch (k) {
    case rk::wolf: return summon_wolf_skeleton_ani;
    case rk::golem: return summon_golem_skeleton_ani;
    case rk::oger: return summon_oger_skeleton_ani;
    case rk::ares: return summon_ares_skeleton_ani;
  }
  return nullptr;
}

eng::scene_object* summon_script::rig_obj_of(rig_kind k) const {
  switch (k) {
    case rk::wolf: return summon_wolf_obj;
    case rk::golem: return summon_golem_obj;
    case rk::oger: return summon_oger_obj;
    case rk::ares: return summon_ares_obj;
  }
  return nullptr;
}

// ------------------------------------------------------------------------------------------ start

void summon_script::awake() { wait_effect_delay = eng::wait(0.033f); }

void summon_script::start() {
  // The load comes before summon_now_set, which derives its values from the state as it stands
  // then.
  if (eng::kv_store* st = eng::context().store) state::load_rows(gs, state::by_summon, *st);
  // Index 0 is a real summon, so -1 stands for none.
  gs.summon.get_summon_num = -1;
  summon_now_set();
}

// ------------------------------------------------------------------------------------------ the equipped summon

void summon_script::summon_now_set() {
  // The empty look is set first: face 0, no label, no plate. An empty or unknown letter matches
  // nothing in the loop and leaves just this.
  if (summon_face_Image != nullptr && summon_face_sprite_script != nullptr) {
    summon_face_Image->set_sprite(summon_face_sprite_script->at(0));
  }
  set_text(summon_lv_text, "");
  show(summon_lv_plate, false);
  const std::string& now = gs.game.summon_now_string;
  for (int i = 0; i < kCount; ++i) {
    const summon_row& r = roster()[std::size_t(i)];
    // The size is tested first, so now[0] is not looked at for an empty string.
    if (now.size() != 1 || now[0] != r.letter) continue;
    gs.summon.summon_show_combo = r.show_combo;
    gs.summon.summon_atk = attack_of(gs, i);
    gs.summon.summon_speed = r.speed;
    if (summon_face_Image != nullptr && summon_face_sprite_script != nullptr) {
      // Sprite 0 is the empty face, so summon 4 takes sprite 5.
      summon_face_Image->set_sprite(summon_face_sprite_script->at(std::size_t(i + 1)));
    }
    set_text(summon_lv_text, level_label(gs, i));
    show(summon_lv_plate, true);
  }
}

void summon_script::summon_equip_set() {
  // All rigs go off first, because the loop only switches the match on; the previous summon's rig
  // would otherwise stay beside it.
  for (rk k : {rk::wolf, rk::golem, rk::oger, rk::ares}) show(rig_obj_of(k), false);
  const std::string& now = gs.game.summon_now_string;
  for (int i = 0; i < kCount; ++i) {
    const summon_row& r = roster()[std::size_t(i)];
    if (now.size() == 1 && now[0] == r.letter) {
      show(rig_obj_of(r.rig), true);
      if (eng::skeleton_animation* fig = rig_of(r.rig)) {
        // Summons on one rig differ by skin, so the skin is set each time and the pose is reset
        // after it.
        fig->skeleton().set_skin(r.skin);
        fig->skeleton().set_to_setup_pose();
      }
      show(rows[std::size_t(i)].btn, false);
    } else {
      show(rows[std::size_t(i)].btn, true);
    }
  }
  // Runs on each call, also when the preview merely opens, since summon_pos_up ends here.
  state::save_now(gs, equipped_key);
}

// ------------------------------------------------------------------------------------------ the preview

void summon_script::summon_pos_up() {
  show(summon_obj, true);
  for (rk k : {rk::wolf, rk::golem, rk::oger, rk::ares}) {
    show(rig_obj_of(k), false);
    // summon_pos_reset leaves the rigs at alpha 0, so all four are restored here, whichever is
    // shown next.
    if (eng::skeleton_animation* fig = rig_of(k)) {
      fig->set_alpha(1.0f);
      fig->set_animation(0, "idle", true);
    }
  }
  if (summon_obj != nullptr) {
    summon_obj->set_local_scale(1.0f, 1.0f);
    const float x = camera_obj != nullptr ? camera_obj->local_position().x : 0.0f;
    summon_obj->set_local_position(x, preview_y, preview_z);
  }
  // Has to follow the loop, which has just hidden the rigs; this shows the equipped one again.
  // With nothing equipped the display stays empty.
  summon_equip_set();
}

const eng::scene_object* summon_script::preview_shown() const {
  // The parent counts too: after summon_pos_reset a rig may still be active itself, but its hidden
  // parent makes the result null.
  if (summon_obj == nullptr || !summon_obj->active_in_hierarchy()) return nullptr;
  for (rk k : {rk::wolf, rk::golem, rk::oger, rk::ares}) {
    const eng::scene_object* o = rig_obj_of(k);
    if (o != nullptr && o->active_in_hierarchy()) return o;
  }
  return nullptr;
}

void summon_script::summon_pos_reset() {
  show(summon_obj, false);
  for (rk k : {rk::wolf, rk::golem, rk::oger, rk::ares}) {
    if (eng::skeleton_animation* fig = rig_of(k)) fig->set_alpha(0.0f);
  }
  if (summon_obj != nullptr) summon_obj->set_local_position(parked_x, parked_y, preview_z);
}

// ------------------------------------------------------------------------------------------ the list

void summon_script::summon_get_set() {
  // A reference, so the cleaning and padding below change the game state itself.
  std::string& owned = gs.game.summon_save_string;
  // The stored string's own check: each code once in the order obtained, nothing but codes and filler, so a
  // code granted behind the filler or twice is counted and placed once.
  if (const state::field* f = state::find(owned_key)) owned = state::check(*f, owned).text;
  // With the filler gone, a letter's position is its row and the size is the number owned.
  std::erase(owned, '0');
  scroll_height = int(owned.size());
  // Has to run before the padding: it divides the string's size by kCount, and a padded string
  // would read as 100%.
  collect_set();
  // Back to fifteen characters: three owned letters get twelve '0' behind them, which the loop
  // below skips.
  if (owned.size() <= 14) owned.resize(kCount, '0');
  eng::log::debug("summon_save_string = " + owned);
  summon_name_set();

  // Three owned summons give 3 * 115 + 130 = 475, which puts the list's top at 237.5.
  const float height = float(scroll_height * row_pitch + list_margin);
  if (summon_scroll != nullptr) {
    // Keep the place in the list across refreshes.
    const float from_top = summon_scroll->content_position().y - summon_scroll->min_position().y;
    summon_scroll->set_content_size(list_width, height);
    const float x = summon_scroll->content_position().x;
    summon_scroll->set_content_position({x, summon_scroll->min_position().y + from_top});
    // The content may now be shorter than the kept offset allows, so clamping comes last.
    summon_scroll->clamp_content();
  }
  if (summon_list_top != nullptr) summon_list_top->set_local_position(0.0f, height * 0.5f, 0.0f);

  for (std::size_t p = 0; p < owned.size() && p < std::size_t(kCount); ++p) {
    if (owned[p] == '0') continue;
    // summon_view_set takes its input from these two members, so both are set before each call.
    summon_what_string.assign(1, owned[p]);
    // Rows run downwards: p = 0 gives -67, p = 1 gives -182, p = 2 gives -297.
    summon_y_pos = -(-first_row_y + row_pitch * int(p));
    summon_view_set();
  }
}

void summon_script::collect_set() {
  const std::string& owned = gs.game.summon_save_string;
  summon_get_total_float = float(owned.size());
  eng::log::debug("summon_get_total_float = " + eng::text_g(summon_get_total_float));
  // Three of fifteen show as 20.0%, one as 6.7%; only the two ends lose their decimal.
  collect_p = summon_get_total_float / float(kCount) * 100.0f;
  std::string t = eng::text_f(collect_p, 1) + "%";
  if (t == "100.0%") t = "100%";
  if (t == "0.0%") t = "0%";
  set_text(collect_p_text, t);
}

void summon_script::summon_name_set() {
  for (int i = 0; i < kCount; ++i) {
    if (Text_manager_text_script == nullptr) break;
    // The results land in the same two strings for each index, so they are copied to the row
    // before the next call.
    Text_manager_text_script->set_text_summon_name(i);
    set_text(rows[std::size_t(i)].name, Text_manager_text_script->summon_name_string);
    set_text(rows[std::size_t(i)].skill, Text_manager_text_script->summon_skill_string);
  }
}

void summon_script::summon_view_set() {
  if (summon_what_string.size() != 1) return;
  const int i = index_of(summon_what_string[0]);
  if (i < 0) return;
  row_refs& r = rows[std::size_t(i)];
  if (r.obj != nullptr) r.obj->set_local_position(0.0f, float(summon_y_pos), r.obj->local_position().z);
  set_text(r.lv, level_label(gs, i));
  if (gs.summon.get_summon_num == i) {
    show(new_summon, true);
    show(r.new_obj, true);
  }
}

// ------------------------------------------------------------------------------------------ equipping

void summon_script::summon_use_click(int num) {
  // Only an owned summon can be equipped: a row out of view keeps its button.
  if (num < 0 || num >= kCount) return;
  const char letter = roster()[std::size_t(num)].letter;
  if (gs.game.summon_save_string.find(letter) == std::string::npos) return;
  summon_use_effect_corou_start();
  // Written before the two calls below, which both read it.
  gs.game.summon_now_string.assign(1, letter);
  show(rows[std::size_t(num)].new_obj, false);
  summon_now_set();
  summon_equip_set();
  bool any_new = false;
  // The clicked row's marker is already off, so the badge stays on only while another row has one.
  for (const row_refs& r : rows) any_new = any_new || shown(r.new_obj);
  show(new_summon, any_new);
  // Cleared so that the next list refresh does not light the marker again.
  gs.summon.get_summon_num = -1;
}

void summon_script::summon_use_effect_corou_start() { start_coroutine(summon_use_effect_corou()); }

// Frame 0 shows at once, frames 1 to 4 follow one wait apart, and a fifth wait later the image
// turns transparent.
eng::sequence summon_script::summon_use_effect_corou() {
  if (sound_script* snd = gs.sound) snd->armor_use_play();
  eng::ui_image* img = summon_use_effect_Image;
  const sprite_script* frames = summon_use_sprite_script;
  auto frame = [img, frames](std::size_t k) {
    if (img != nullptr && frames != nullptr) img->set_sprite(frames->at(k));
  };
  if (img != nullptr) img->set_color(eng::color{1, 1, 1, 1});
  frame(0);
  for (std::size_t k = 1; k <= 4; ++k) {
    co_await wait_effect_delay;
    frame(k);
  }
  co_await wait_effect_delay;
  if (img != nullptr) img->set_color(eng::color{1, 1, 1, 0});
}

void summon_script::new_summon_box_all_hide() {
  // With the index kept, the next summon_view_set for that row would bring its marker back.
  gs.summon.get_summon_num = -1;
  for (row_refs& r : rows) show(r.new_obj, false);
}

}  // namespace qm
