/*
 * Dresses the player in an armor and fills the armor panel from a string that holds one letter per
 * owned armor. start() reads the saved state and picks the worn or the prologue look;
 * armor_get_set() then tidies the string, lays out the rows and marks a newly obtained armor. A
 * click goes through armor_use_click(), which changes the worn number and leaves skin, face,
 * buttons and saving to armor_equip_set(). The rows are placed through two members,
 * armor_what_string and armor_y_pos, which must be set before each armor_view_set().
 */
#include "game/equipment/armor_script.hpp"

#include <algorithm>
#include <string>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/text.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {


namespace {

// Frames 0 to 4 of the effect; each stays up for one wait_effect_delay.
constexpr int use_frames = 5;
// The prologue's borrowed armor.
constexpr int prologue_armor = 2;

using ui_ops::picture;
using ui_ops::set_text;
using ui_ops::show;
using ui_ops::shown;

}  // namespace

// The flag of an armor's letter: 'h' is index 0 and 't' index 12. Null for the rest, including 'a'
// to 'g' and the '0' that pads the owned string, so callers test the pointer.
bool* armor_script::armor_get_flag(game_state& gs, char letter) {
  static constexpr bool armor_record::*flags[] = {&armor_record::armor_h_get_bool, &armor_record::armor_i_get_bool, &armor_record::armor_j_get_bool, &armor_record::armor_k_get_bool,
                                &armor_record::armor_l_get_bool, &armor_record::armor_m_get_bool, &armor_record::armor_n_get_bool, &armor_record::armor_o_get_bool,
                                &armor_record::armor_p_get_bool, &armor_record::armor_q_get_bool, &armor_record::armor_r_get_bool, &armor_record::armor_s_get_bool,
                                &armor_record::armor_t_get_bool};
  if (letter < 'h' || letter > 't') return nullptr;
  return &(gs.armor.*flags[letter - 'h']);
}

// 'a' is armor 1 and 't' armor 20, so an array indexed by the result needs 21 places. 0 means no
// armor letter, as for the padding '0'.
int armor_script::armor_of(char letter) { return letter >= 'a' && letter <= 't' ? letter - 'a' + 1 : 0; }

void armor_script::awake() { wait_effect_delay = eng::wait(0.033f); }

void armor_script::start() {
  if (eng::kv_store* st = eng::context().store) {
    state::load_rows(gs, state::by_armor, *st);
    intro_chk = st->get_int(state::keys::intro_chk);
  }
  // Before the intro is done the player wears the borrowed armor, whatever number is stored.
  if (intro_chk == kIntroDone) {
    armor_equip_set();
  } else {
    armor_equip_first_set();
  }
  eng::log::debug("armor_save_string = " + gs.game.armor_save_string);
  for (char c : gs.game.armor_save_string) {
    if (bool* flag = armor_get_flag(gs, c)) *flag = true;
  }
}

// ------------------------------------------------------------------------------------------ dressing

void armor_script::set_face(int face) {
  if (player_face_Image != nullptr) player_face_Image->set_sprite(picture(player_face_sprite_script, face));
}

void armor_script::set_skin(int armor) {
  if (player_skeleton_ani != nullptr && player_skeleton_ani->has_rig()) {
    player_skeleton_ani->skeleton().set_skin(content::armor_skin(armor));
  }
}

// Brings the player and the panel in line with armor_now_num: the worn armor's button is hidden
// and the others are shown. The number must be set before the call, since it is also saved here.
void armor_script::armor_equip_set() {
  const int now = gs.game.armor_now_num;
  // Face 0 is the default; the loop below replaces it when an armor from 1 up is worn.
  set_face(0);
  if (now != 0) {
    show(armor_box_btn[0], true);
  } else {
    set_skin(0);
    show(armor_box_btn[0], false);
    set_face(0);
  }
  for (int k = 1; k < box_count; ++k) {
    if (now == k) {
      set_skin(k);
      set_face(content::armor_face(k));
      show(armor_box_btn[std::size_t(k)], false);
    } else {
      show(armor_box_btn[std::size_t(k)], true);
    }
  }
  if (player_skeleton_ani != nullptr && player_skeleton_ani->has_rig())
    player_skeleton_ani->skeleton().set_to_setup_pose();
  // A skin change drops the held weapon: put it back.
  if (sword_manager != nullptr) sword_manager->sword_now_set();
  state::save_now(gs, "ARMOR_NOW_NUM");
  if (armor_now_main_Image != nullptr) armor_now_main_Image->set_sprite(picture(armor_now_main_sprite_script, now));
}

// Changes only the look: armor_now_num is neither touched nor saved, so the borrowed armor does
// not become the player's own.
void armor_script::armor_equip_first_set() {
  set_skin(prologue_armor);
  if (player_skeleton_ani != nullptr && player_skeleton_ani->has_rig())
    player_skeleton_ani->skeleton().set_to_setup_pose();
  set_face(content::armor_face(prologue_armor));
}

void armor_script::face_first_set() { set_face(0); }

std::string armor_script::face_sprite() const {
  return player_face_Image != nullptr ? player_face_Image->sprite_name() : std::string();
}

// ------------------------------------------------------------------------------------------ the panel

void armor_script::armor_get_set() {
  std::string& owned = gs.game.armor_save_string;
  // The stored string's own check: each letter once in the order obtained, unknown characters dropped.
  // A letter granted twice (a story scene replayed, a chest) thus counts once.
  if (const state::field* row = state::find("ARMOR_SAVE_STRING")) {
    state::verdict v = state::check(*row, owned);
    if (v.why != state::fault::none) {
      eng::log::debug("armor_save_string: \"" + owned + "\" " + std::string(state::describe(v.why)) + ", using \"" +
                      v.text + "\"");
    }
    owned = std::move(v.text);
  }
  // The padding has to go before the size is taken, or empty places would count as owned armors.
  // It is put back once collect_set() has used the count.
  std::erase(owned, '0');
  scroll_height = int(owned.size());
  collect_set();
  if (owned.size() < std::size_t(owned_places)) owned.resize(std::size_t(owned_places), '0');
  eng::log::debug("armor_save_string = " + owned);
  armor_name_set();
  armor_equip_set();

  const float height = float(scroll_height) * list_row + list_margin;
  if (armor_scroll != nullptr) {
    armor_scroll->set_content_size(list_width, height);
    if (armor_list_top != nullptr) armor_list_top->set_local_position(0.0f, height * 0.5f, 0.0f);
    // Lines up the top of the list with the top of the viewport. With a viewport of 400 and a
    // height of 1000 the position is (400 - 1000) / 2 = -300, and half the height above that is
    // 200, the viewport's own upper half.
    armor_scroll->set_content_position({0.0f, (armor_scroll->viewport_size().y - height) * 0.5f});
  }
  for (int i = 0; i < owned_places; ++i) {
    const char c = owned[std::size_t(i)];
    if (c == '0') continue;
    armor_what_string = c;
    // Rows follow the order in which the armors were obtained, not their numbers: string "ca" puts
    // armor 3 in the first row and armor 1 one list_row below.
    armor_y_pos = int(first_row_y - list_row * float(i));
    armor_view_set();
  }
}

// Needs scroll_height from the unpadded string. With 20 places, 7 armors give "35.0%"; only the
// two ends lose their decimal.
void armor_script::collect_set() {
  armor_get_total_float = float(scroll_height);
  const float share = armor_get_total_float / float(owned_places);
  collect_p = share * 100.0f;
  std::string t = eng::text_f(collect_p, 1) + "%";
  if (t == "100.0%") t = "100%";
  if (t == "0.0%") t = "0%";
  set_text(collect_p_text, t);
}

void armor_script::armor_name_set() {
  if (text_manager == nullptr) return;
  for (int k = 0; k < box_count; ++k) {
    text_manager->set_text_armor_name(k);
    // The text manager's two strings are overwritten for the next k, so they are copied out inside
    // the loop.
    set_text(armor_name[std::size_t(k)], text_manager->armor_name_string);
    set_text(armor_skill[std::size_t(k)], text_manager->armor_skill_string);
  }
}

void armor_script::armor_view_set() {
  const int armor = armor_of(armor_what_string);
  if (armor == 0) return;  // no letter of an armor: nothing to place
  if (eng::scene_object* box = armor_box_obj[std::size_t(armor)]) {
    box->set_local_position(0.0f, float(armor_y_pos), box->local_position().z);
  }
  if (bool* flag = armor_get_flag(gs, armor_what_string)) *flag = true;
  // Only the armor just obtained gets the mark; get_armor_num is 0 when there is none, which no
  // armor reaching this line equals.
  if (gs.armor.get_armor_num == armor) {
    show(armor_box_new[std::size_t(armor)], true);
    show(new_cloth, true);
  }
}

// Wears an owned armor: 3 needs 'c' in the string. For one not owned armor_now_num stays as it
// was, and the effect and the refresh below still run.
void armor_script::armor_use_click(int num) {
  // Armor 0 is always owned; another one only once its letter is in the owned string (its button is
  // out of view before).
  const bool owned =
      num == 0 || (num > 0 && num < box_count && gs.game.armor_save_string.find(char('a' + num - 1)) != std::string::npos);
  start_coroutine(armor_use_effect_corou(), &effect_token_);
  if (owned) {
    gs.game.armor_now_num = num;
    if (num >= 1) show(armor_box_new[std::size_t(num)], false);
  } else {
    eng::log::debug("armor_use_click: armor " + std::to_string(num) + " is not owned");
  }
  armor_equip_set();
  run_step(hub.player_state_set);
  // The clicked box's mark is already hidden here, so new_cloth stays on only while another box
  // still has one.
  bool any = false;
  for (int k = 1; k < box_count; ++k) any = any || shown(armor_box_new[std::size_t(k)]);
  show(new_cloth, any);
  // Cleared so that the next armor_get_set() does not mark the same armor as new again.
  gs.armor.get_armor_num = 0;
}

eng::sequence armor_script::armor_use_effect_corou() {
  // Played before the image is checked, so the sound does not depend on the effect's picture.
  if (sound_script* s = gs.sound) s->armor_use_play();
  eng::ui_image* img = armor_use_effect_Image;
  if (img == nullptr) co_return;
  img->set_color(eng::color{1, 1, 1, 1});
  img->set_sprite(picture(armor_use_sprite_script, 0));
  for (int f = 1; f < use_frames; ++f) {
    co_await wait_effect_delay;
    img->set_sprite(picture(armor_use_sprite_script, f));
  }
  // The last frame gets its full delay too, about 5 x 0.033 = 0.165 seconds in all; then zero
  // alpha hides the image.
  co_await wait_effect_delay;
  img->set_color(eng::color{1, 1, 1, 0});
}

// Clears the number as well as the marks, or the next armor_get_set() would show one again.
// new_cloth is left as it is.
void armor_script::armor_box_new_all_hide() {
  gs.armor.get_armor_num = 0;
  for (int k = 1; k < box_count; ++k) show(armor_box_new[std::size_t(k)], false);
}

}  // namespace qm
