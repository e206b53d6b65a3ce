// Stat points, the stat-point pop-up with its press-and-hold repeat, the automatic stat relic, the
// status screens (village and battle) and their texts.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/context.hpp"
#include "engine/numeric/float_math.hpp"
#include "engine/numeric/float_text.hpp"
#include "engine/services/device.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/small_components.hpp"
#include "game/content/ui_ops.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_detail.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

using namespace home_detail;

namespace {

// The numbers index press_tokens_, and the automatic choice stores them one higher, 1 to 4,
// because 0 there means no choice. A new order would change which stat a stored AUTO_STAT_INT
// stands for.
enum stat_kind : int { stat_hp_i = 0, stat_atk_i = 1, stat_cri_i = 2, stat_lucky_i = 3 };

// Gives a reference, so callers read and change the stat itself. A number outside 0 to 2 lands on
// stat_lucky.
int& stat_field(game_state& gs, int which) {
  switch (which) {
    case stat_hp_i: return gs.game.stat_hp;
    case stat_atk_i: return gs.game.stat_atk;
    case stat_cri_i: return gs.game.stat_cri;
    default: return gs.game.stat_lucky;
  }
}

using ui_ops::set_text;

// A wait that lasts `seconds` of real time at whatever time scale runs now.
eng::sequence_wait real_paced(float seconds) { return eng::wait(eng::time::time_scale() * seconds); }

// Without a device the count is taken as 1, which selects the slower repeat in press_corou.
int vsync_count() { return eng::context().dev != nullptr ? eng::context().dev->vsync_count() : 1; }

}  // namespace

// How many points one tap spends, growing with the unspent ones so that a large stock does not
// need a tap per point. The limits are exclusive: 20 gives 1, 21 gives 2, 51 gives 5, 101 gives
// 10, 501 gives 50 and 1001 gives 100. Zero or less gives 0.
int stat_spend_step(int unspent) {
  if (unspent < 1) return 0;
  int step = 1;
  if (unspent > 1000) {
    step = 100;
  } else if (unspent > 500) {
    step = 50;
  } else if (unspent > 100) {
    step = 10;
  } else if (unspent > 50) {
    step = 5;
  } else if (unspent > 20) {
    step = 2;
  }
  return step < unspent ? step : unspent;
}

// Works out one companion's attack percentage and seconds per attack. Each step of k adds 20 to
// the attack, and each step of l takes 2 percent off the period. With base 200, armor 200, period
// 2.5 (period_x100 250), k 3 and l 5, the attack is 60 + 200 + 200 = 460, of which 260 is shown as
// bonus. The period falls to 2.25, which is 25 hundredths saved, so speed is 2.25 and speed_plus
// 0.25. Going through whole hundredths keeps stray float digits out of the text.
companion_line build_companion_line(int base_atk, int armor_bonus, float period, int period_x100, std::int64_t k,
                                    std::int64_t l) {
  companion_line c;
  c.atk_total = k * 20 + base_atk + armor_bonus;
  const float p100 = static_cast<float>(period_x100);
  const float p = static_cast<float>(l) * -0.02f * period + period;
  const float r1 = eng::rhe(p * -100.0f + p100);
  c.speed = r1 * -0.01f + period;
  const float r2 = eng::rhe(c.speed * -100.0f + p100);
  c.speed_plus = r2 * 0.01f;
  c.text = std::to_string(c.atk_total) + "%/" + eng::text_g(c.speed) + "sec<color=#5CCC30> (+" +
           std::to_string(k * 20 + armor_bonus) + "%/+" + eng::text_n(c.speed_plus, 2) + ")</color>";
  return c;
}

// ------------------------------------------------------------------------------------------ spending

namespace {
// The points of `wanted` that a stat still takes: none past the most a hero can hold, which is also what
// the save keeps.
int room_for(game_state& gs, int which, int wanted) { return std::clamp(kMaxStatPoints - stat_field(gs, which), 0, wanted); }
}  // namespace

// Moves points from the unspent stock into one stat. With 120 unspent the step is 10, but a stat
// with room for 4 takes 4 and leaves 116. With nothing to move it returns before the click sound.
// The totals are refreshed before stat_pop_set, whose texts show them.
void home_ui_script::spend(int which) {
  if (gs.game.stat_total < 1) return;
  const int s = room_for(gs, which, stat_spend_step(gs.game.stat_total));
  if (s < 1) return;
  click_sound(gs);
  gs.game.stat_total -= s;
  stat_field(gs, which) += s;
  stat_totals_refresh(which, true);
  stat_pop_set();
}

// Recomputes the totals a stat feeds; the hand-spent HP point also fills the bar while in the village.
void home_ui_script::stat_totals_refresh(int which, bool refill_in_village) {
  switch (which) {
    case stat_hp_i:
      // The new maximum has to be there first: the refill copies it, and the bar is drawn last
      // from the result.
      if (sword_script_ref != nullptr) sword_script_ref->player_hp_total_set();
      if (refill_in_village && in_village()) gs.battle_ui.hp_player_now = gs.game.player_max_hp;
      if (battle_ui_script_ref != nullptr) battle_ui_script_ref->hp_player_set();
      break;
    case stat_atk_i:
      if (sword_script_ref != nullptr) sword_script_ref->damage_total_set();
      break;
    // The cri and lucky stats share one recomputation, the item totals.
    default:
      if (sword_script_ref != nullptr) sword_script_ref->item_total_set();
      break;
  }
}

void home_ui_script::stat_hp_click() { spend(stat_hp_i); }
void home_ui_script::stat_atk_click() { spend(stat_atk_i); }
void home_ui_script::stat_cri_click() { spend(stat_cri_i); }
void home_ui_script::stat_lucky_click() { spend(stat_lucky_i); }

int* home_ui_script::press_flag(int which) {
  switch (which) {
    case stat_hp_i: return &press_hp_chk;
    case stat_atk_i: return &press_atk_chk;
    case stat_cri_i: return &press_cri_chk;
    default: return &press_lucky_chk;
  }
}

// One hold at a time: while press_on is set, a press on another stat button is ignored. The flag
// is raised before the sequence starts, because the sequence ends as soon as it reads 0.
void home_ui_script::press(int which) {
  if (press_on) return;
  press_on = true;
  *press_flag(which) = 1;
  start_coroutine(press_corou(which), &press_tokens_[static_cast<std::size_t>(which)]);
}

// Does not cancel the sequence; press_corou sees the cleared flag at its next check and ends
// there.
void home_ui_script::press_stop(int which) {
  *press_flag(which) = 0;
  press_on = false;
}

void home_ui_script::press_hp() { press(stat_hp_i); }
void home_ui_script::press_atk() { press(stat_atk_i); }
void home_ui_script::press_cri() { press(stat_cri_i); }
void home_ui_script::press_lucky() { press(stat_lucky_i); }
void home_ui_script::press_hp_stop() { press_stop(stat_hp_i); }
void home_ui_script::press_atk_stop() { press_stop(stat_atk_i); }
void home_ui_script::press_cri_stop() { press_stop(stat_cri_i); }
void home_ui_script::press_lucky_stop() { press_stop(stat_lucky_i); }

// Spends once at once, so a short tap counts, and then repeats while the button is held. The first
// repeat comes after about 0.3 seconds plus 3 short waits, or, with a vsync count of 1, after
// about 0.5 seconds plus 6 short waits. The flag is read before each wait, so letting go stops the
// repeat within one short step.
eng::sequence home_ui_script::press_corou(int which) {
  int* flag = press_flag(which);
  spend(which);
  for (int i = 0; i < 3; ++i) {
    if (*flag == 0) co_return;
    // The battle's status screen runs at a time scale of 0.0001, where a plain wait of 0.1 would
    // last 1000 real seconds; real_paced asks for 0.00001 instead.
    co_await real_paced(0.1f);
  }
  const bool every_refresh = vsync_count() == 1;
  if (every_refresh) {
    for (int i = 0; i < 2; ++i) {
      if (*flag == 0) co_return;
      co_await real_paced(0.1f);
    }
  }
  const int waits = every_refresh ? 6 : 3;
  for (;;) {
    for (int i = 0; i < waits; ++i) {
      if (*flag == 0) co_return;
      co_await real_paced(0.01f);
    }
    // If the screen was closed under a held button, the hold is released here, so that no more
    // points are spent and press_on does not block the next press.
    if (!shown(state_pop_obj)) {
      press_stop(which);
      co_return;
    }
    spend(which);
  }
}

// ------------------------------------------------------------------------------------------ pop-up

void home_ui_script::set_stat_button_looks() {
  // Look 0 is used while there are points to spend, look 1 when there are none.
  const int look = gs.game.stat_total != 0 ? 0 : 1;
  for (eng::ui_image* img : stat_btn_image) set_look(img, btn_hp_up_sprite_script, look);
}

// Brings the pop-up in line with the stats and also stores them, so code that changes a stat or
// the unspent points calls this afterwards to have them kept.
void home_ui_script::stat_pop_set() {
  show(auto_stat_btn_obj, gs.game.auto_stat_get == 1);
  state_detail_set();
  if (eng::kv_store* st = eng::context().store) {
    auto batch = st->batch();
    st->set_int("STAT_TOTAL", gs.game.stat_total);
    st->set_int("STAT_HP", gs.game.stat_hp);
    st->set_int("STAT_ATK", gs.game.stat_atk);
    st->set_int("STAT_CRI", gs.game.stat_cri);
    st->set_int("STAT_LUCKY", gs.game.stat_lucky);
  }
  set_text(stat_total_text, std::to_string(gs.game.stat_total));
  set_text(stat_point_text, std::to_string(gs.game.stat_hp) + "\n" + std::to_string(gs.game.stat_atk) +
                                "\n" + std::to_string(gs.game.stat_cri) + "\n" +
                                std::to_string(gs.game.stat_lucky));
  set_stat_button_looks();
}

void home_ui_script::auto_stat_pop_open() {
  show(auto_stat_pop_obj, true);
  auto_stat_set(gs.game.auto_stat_int);
}

void home_ui_script::auto_stat_pop_close() { show(auto_stat_pop_obj, false); }

void home_ui_script::auto_stat_reset() {
  gs.game.auto_stat_int = 0;
  for (eng::ui_image* img : auto_stat_image) set_look(img, btn_hp_up_sprite_script, 1);
}

// Makes one stat the automatic choice. The argument is a copy, so auto_stat_reset can clear the
// field first even when the caller passed that same field. A number outside 1 to 4 leaves no
// choice, and that 0 is stored as well.
void home_ui_script::auto_stat_set(int num) {
  auto_stat_reset();
  if (num >= 1 && num <= 4) {
    gs.game.auto_stat_int = num;
    set_look(auto_stat_image[static_cast<std::size_t>(num - 1)], btn_hp_up_sprite_script, 0);
  }
  if (eng::kv_store* st = eng::context().store) st->set_int("AUTO_STAT_INT", gs.game.auto_stat_int);
}

// Puts the whole unspent stock into the chosen stat in one go, as far as it has room: of 70 points
// with room for 50, 20 stay unspent. Without a choice no points move and just the two marks go
// out. Unlike a tap on a stat button, it does not refill the hero's HP.
void home_ui_script::auto_stat_up() {
  if (gs.game.stat_total <= 0) return;
  click_sound(gs);
  const int choice = gs.game.auto_stat_int;
  if (choice >= 1 && choice <= 4) {
    const int which = choice - 1;
    const int s = room_for(gs, which, gs.game.stat_total);
    stat_field(gs, which) += s;
    gs.game.stat_total -= s;
    stat_totals_refresh(which, false);
    stat_pop_set();
  }
  show(new_auto_stat, false);
  show(stat_ready_icon_obj, false);
}

void home_ui_script::stat_ready_icon_chk() { show(stat_ready_icon_obj, gs.game.stat_total > 0); }
void home_ui_script::auto_new_stat_chk() { show(new_auto_stat, gs.game.stat_total > 0); }

void home_ui_script::pop_stat_point_open() {
  click_sound(gs);
  show(state_stat_pop_obj, true);
}

void home_ui_script::pop_stat_point_close() {
  click_sound(gs);
  show(state_stat_pop_obj, false);
  show(stat_how_arrow, false);
}

// Having opened the explanation once is what stops start_stat_hint from showing the arrow again.
void home_ui_script::stat_info_pop_open() {
  show(stat_info_pop, true);
  show(stat_how_arrow, false);
  stat_how_ok_bool = true;
}

void home_ui_script::stat_info_pop_close() { show(stat_info_pop, false); }

// ------------------------------------------------------------------------------------------ hint arrow

void home_ui_script::start_stat_hint() {
  // The hint is for a hero who has neither revived nor put a point into a stat; a single spent
  // point ends it.
  if (gs.game.revival_count == 0 && gs.game.stat_hp == 0 && gs.game.stat_atk == 0 &&
      gs.game.stat_cri == 0 && gs.game.stat_lucky == 0 && !stat_how_ok_bool) {
    start_coroutine(stat_how_arrow_corou(), &arrow_token_);
  }
}

eng::sequence home_ui_script::stat_how_arrow_corou() {
  show(stat_how_arrow, true);
  if (stat_how_arrow == nullptr) co_return;
  // With auto_play the arrow goes straight to its end height. At the battle screen's time scale of
  // 0.0001, one wait of the climb below would last 160 real seconds.
  if (gs.game.auto_play) {
    set_y(stat_how_arrow, -250.0f);
    co_return;
  }
  set_y(stat_how_arrow, -300.0f);
  // Climbs 2 units per step from -300. At exactly -250 the condition still holds, so it takes 26
  // steps and stops at -248.
  while (stat_how_arrow->local_position().y <= -250.0f) {
    co_await eng::wait(0.016f);
    set_y(stat_how_arrow, stat_how_arrow->local_position().y + 2.0f);
  }
}

// ------------------------------------------------------------------------------------------ status toggles

void home_ui_script::close_state_screen(bool from_battle) {
  gs.home_ui.pop_open_name.clear();
  show(state_pop_obj, false);
  // The party's name labels go with the screen they name.
  show(state_name_set, false);
  // Puts the hero back 100 to the left of the camera, at the height and depth kept when the screen
  // opened. In the village this is skipped during auto_play.
  if (player_obj != nullptr && (from_battle || !gs.game.auto_play)) {
    const float cam_x = camera_obj != nullptr ? camera_obj->local_position().x : 0.0f;
    player_obj->set_local_position(cam_x - 100.0f, p_y, p_z);
  }
  if (player_act_ref != nullptr) player_act_ref->state_friend_pos_down();
  show(bg_black_bg_state_pop, false);
  stat_ready_icon_chk();
  if (from_battle && player_act_ref != nullptr) player_act_ref->player_show();
  // Undoes the near standstill set by state_pop_click_auto; after a village screen it normally
  // changes nothing.
  eng::time::set_time_scale(1.0f);
}

// Opens the status screen in the village, or closes it when it is already up. The arrow, hint and
// click sound come before the prologue check, so they also happen when no screen opens.
void home_ui_script::state_pop_click() {
  // Hidden first, because start_stat_hint may show it again right away.
  show(stat_how_arrow, false);
  start_stat_hint();
  auto_new_stat_chk();
  show(state_stat_pop_obj, true);
  set_y(state_pop_obj, 61.0f);
  if (player_act_ref != nullptr) player_act_ref->player_show();
  click_sound(gs);
  // The name labels are shown with the screen only: before the prologue's end no screen opens.
  if (gs.game.intro_chk != kIntroDone) return;
  if (shown(state_pop_obj)) {
    close_state_screen(false);
    return;
  }
  show(state_name_set, true);
  gs.home_ui.pop_open_name = pop::state;
  show(state_pop_obj, true);
  p_y = -6.0f;
  if (player_obj != nullptr) {
    // The depth has to be read before the next line moves the hero in front of the screen;
    // close_state_screen restores it. The height is not read but fixed at -6 above.
    p_z = player_obj->local_position().z;
    player_obj->set_local_position(float(gs.home_ui.ui_select_pos_x), 305.0f, -9.0f);
  }
  state_set();
  stat_pop_set();
  show(bg_black_bg_state_pop, true);
  // Placed after the hero was moved, so the backdrop takes his new x.
  if (bg_black_bg_state_pop != nullptr && player_obj != nullptr) set_x(bg_black_bg_state_pop, player_obj->local_position().x);
}

// The battle's version of state_pop_click: the hero is hidden instead of moved, the screen sits
// higher, and the battle almost stands still while it is open.
void home_ui_script::state_pop_click_auto() {
  show(bg_black_bg_state_pop, true);
  if (bg_black_bg_state_pop != nullptr && player_obj != nullptr) set_x(bg_black_bg_state_pop, player_obj->local_position().x);
  show(stat_how_arrow, false);
  start_stat_hint();
  show(state_stat_pop_obj, true);
  show(state_name_set, false);
  if (player_act_ref != nullptr) player_act_ref->player_hide();
  set_y(state_pop_obj, 200.0f);
  click_sound(gs);
  // Close to a standstill but not zero: real_paced multiplies by this scale, and with 0 it would
  // ask for waits of no length, so a held stat button would lose its pacing.
  eng::time::set_time_scale(0.0001f);
  if (gs.game.intro_chk != kIntroDone) return;
  if (shown(state_pop_obj)) {
    close_state_screen(true);
    return;
  }
  gs.home_ui.pop_open_name = pop::state;
  show(state_pop_obj, true);
  p_y = -6.0f;
  if (player_obj != nullptr) p_z = player_obj->local_position().z;
  state_set();
  stat_pop_set();
  show(bg_black_bg_state_pop, true);
}

// ------------------------------------------------------------------------------------------ status texts

namespace {
// The name is returned as a copy, since name_string holds one name at a time and the next call
// replaces it. Without a text script the key itself is shown.
std::string speaker_name(text_script* t, std::string_view key) {
  if (t == nullptr) return std::string(key);
  t->name_string_set(key);
  return t->name_string;
}
}  // namespace

void home_ui_script::state_set() {
  show(friend_1_armor, false);
  show(friend_2_armor, false);
  for (eng::ui_text* t : {state_text_friend_1, state_text_friend_2, state_text_friend_1_atk, state_text_friend_2_atk}) {
    set_text(t, "");
  }

  const bool robin = gs.game.friend_1_get_bool == 1;
  const bool elisha = gs.game.friend_2_get_bool == 1;
  const bool duncan = gs.game.friend_3_get_bool == 1;
  const bool aron = gs.game.friend_4_get_bool == 1;
  const bool kundu = gs.game.friend_5_get_bool == 1;

  // Slot 1 is the left companion, slot 2 the right; each rule that holds overwrites the earlier ones.
  std::string left;
  std::string right;
  using line_fn = void (home_ui_script::*)();
  // The line function fills the member string that text refers to, so it has to run before text is
  // shown. Passing text by value would show the string from before the call.
  auto put = [&](std::string& name, eng::ui_text* name_text, eng::ui_text* atk_text, std::string_view key,
                 line_fn line, const std::string& text) {
    name = speaker_name(text_script_ref, key);
    (this->*line)();
    set_text(name_text, name);
    set_text(atk_text, text);
  };
  auto slot1 = [&](std::string_view key, line_fn line, const std::string& text) {
    put(left, state_text_friend_1, state_text_friend_1_atk, key, line, text);
  };
  auto slot2 = [&](std::string_view key, line_fn line, const std::string& text) {
    put(right, state_text_friend_2, state_text_friend_2_atk, key, line, text);
  };
  // The order of these rules decides who is shown when more than two companions are owned. Duncan
  // or aron alone goes left; together, duncan is left and aron right. Robin takes the left from
  // both, and with all three owned aron ends up on the right and duncan is not shown. Elisha keeps
  // the right until a later rule puts someone there, and kundu, coming last, takes it from whoever
  // has it.
  if (robin) slot1("robin", &home_ui_script::robin_state_set, state_text_friend_robin);
  if (elisha) slot2("elisha", &home_ui_script::elisha_state_set, state_text_friend_elisha);
  if (duncan) slot1("duncan", &home_ui_script::duncan_state_set, state_text_friend_duncan);
  if (aron) slot1("aron", &home_ui_script::aron_state_set, state_text_friend_aron);
  if (duncan && aron) {
    slot1("duncan", &home_ui_script::duncan_state_set, state_text_friend_duncan);
    slot2("aron", &home_ui_script::aron_state_set, state_text_friend_aron);
  }
  if (robin && duncan) {
    slot1("robin", &home_ui_script::robin_state_set, state_text_friend_robin);
    slot2("duncan", &home_ui_script::duncan_state_set, state_text_friend_duncan);
  }
  if (robin && aron) {
    slot1("robin", &home_ui_script::robin_state_set, state_text_friend_robin);
    slot2("aron", &home_ui_script::aron_state_set, state_text_friend_aron);
  }
  if (kundu) slot2("kundu", &home_ui_script::kundu_state_set, state_text_friend_kundu);

  set_text(state_text_name_player_text, speaker_name(text_script_ref, "player"));
  for (eng::ui_text* t : {state_text_name_left_text, state_text_name_right_text, state_text_name_pudy_text,
                          state_text_name_nero_text, state_text_name_pet_3_text, state_text_name_pet_4_text}) {
    set_text(t, "");
  }
  if (gs.game.pet_1_level >= 1) set_text(state_text_name_pudy_text, speaker_name(text_script_ref, "pudy"));
  if (gs.game.pet_2_level >= 1) set_text(state_text_name_nero_text, speaker_name(text_script_ref, "nero"));
  if (gs.game.pet_3_level >= 1) set_text(state_text_name_pet_3_text, speaker_name(text_script_ref, "pet_3"));
  if (gs.game.pet_4_level >= 1) set_text(state_text_name_pet_4_text, gs.text.pet_sin_name);
  set_text(state_text_name_left_text, left);
  set_text(state_text_name_right_text, right);

  if (player_act_ref != nullptr) player_act_ref->state_friend_pos_up();

  if (gs.game.x2_int == 2) {
    hp_x2 = " (X 2)";
    damage_x2 = " (X 2)";
  } else {
    hp_x2.clear();
    damage_x2.clear();
  }
  if (gs.game.artifact_shop[4] == 1) exp_x2 = " , X 2";

  set_text(state_text_level_Text, "LEVEL " + std::to_string(gs.game.player_level));

  if (gs.game.player_now_exp < eng::decimal(0)) gs.game.player_now_exp = eng::decimal(0);
  // Held in 64 bits, because twice the cube of the level no longer fits an int from level 1024 on.
  const std::int64_t lv = gs.game.player_level;
  static const eng::decimal zero_eight = eng::decimal::parse("0.8").value_or(eng::decimal(0));
  // Twice the cube of the level, times 0.8 of the level, plus 39: level 10 needs 2000 * 8 + 39 =
  // 16039.
  next_exp = eng::decimal(lv * lv * lv * 2) * (eng::decimal(lv) * zero_eight) + eng::decimal(39);
  number_string_convert(gs, gs.game.player_now_exp);
  // Copied, because the next conversion writes its result into the same number_string.
  const std::string exp_short = gs.game.number_string;
  number_string_convert(gs, next_exp);
  set_text(state_text_exp_Text, "EXP : " + exp_short + "/" + gs.game.number_string);

  // The bonus comes on top of a base of 10 percent here and 200 percent for the second pet: a heal
  // bonus of 5 reads 15% (+5%).
  if (gs.game.pet_1_level == 1) {
    pet_1_string = std::to_string(std::int64_t(gs.game.pet_heal_bonus) + 10) + "%<color=#5CCC30> (+" +
                   std::to_string(gs.game.pet_heal_bonus) + "%)</color>(+0.1% Combo)";
  } else {
    pet_1_string = "0";
  }
  if (gs.game.pet_2_level == 1) {
    pet_2_string = std::to_string(std::int64_t(gs.game.pet_skill_bonus) + 200) + "%<color=#5CCC30> (+" +
                   std::to_string(gs.game.pet_skill_bonus) + "%)</color>(+1% Combo)";
  } else {
    pet_2_string = "0";
  }
  state_detail_set();
}

// Builds the large text block of the screen. The X 2 marks and pet strings are made by state_set,
// so a call from stat_pop_set alone reuses the ones left from the last state_set.
void home_ui_script::state_detail_set() {
  // At 0.2 seconds per hit the rate is 1 / 0.2 = 5 hits a second, shown as the maximum.
  if (gs.game.auto_play_sec <= 0.2f) {
    autoplay_speed_string = "5 Hit/sec<color=#e000ff>(Max)</color>";
  } else {
    autoplay_speed_string = eng::text_g(gs.sword.auto_play_hit) + " Hit/sec";
  }
  number_string_convert(gs, gs.game.player_max_hp);
  // The second converter has its own result string, so the two references below can be held side
  // by side.
  number_string_convert_2(gs, gs.game.damage_total);
  const std::string& hp = gs.game.number_string;
  const std::string& dmg = gs.game.number_string_2;
  auto i = [](std::int64_t v) { return std::to_string(v); };

  std::string s;
  s.reserve(512);
  s += hp + "<color=#5CCC30> (+" + eng::text_g(gs.game.hp_bonus) + "%)</color><color=#e000ff>" + hp_x2 +
       "</color>\n";
  s += dmg + "<color=#5CCC30> (+" + eng::text_g(gs.game.damage_bonus) + "%)</color><color=#e000ff>" +
       damage_x2 + "</color>\n";
  // Sums of stored and derived values, formed wide so that no value can overflow them.
  s += i(std::int64_t(gs.game.cri_damage) + gs.game.cri_damage_bonus + gs.game.stat_cri) +
       "%<color=#5CCC30> (+" + i(gs.game.cri_damage_bonus) + "%)</color>\n";
  s += i(std::int64_t(gs.game.cri_rate) + gs.game.cri_rate_bonus) + "%<color=#5CCC30> (+" +
       i(gs.game.cri_rate_bonus) + "%)</color>\n";
  s += autoplay_speed_string + "\n";
  s += i(gs.game.defense_bonus) + "%\n";
  // The plus or minus that ends a piece here belongs to the value on the following line, which is
  // why it stands after the line break.
  s += eng::text_g(gs.game.fever_time + gs.game.fever_time_bonus) + " sec<color=#5CCC30> (+" +
       eng::text_g(gs.game.fever_time_bonus) + ")</color>\n+";
  s += i(gs.game.gold_bonus) + "%\n+";
  s += i(gs.game.iron_bonus) + "%\n+";
  s += i(gs.game.exp_bonus) + "%<color=#e000ff>" + exp_x2 + "</color>\n-";
  s += i(gs.game.upgrade_bonus) + "%\n-";
  s += i(gs.game.sword_make_bonus) + "%\n";
  s += pet_1_string + "\n";
  s += pet_2_string + "\n";
  s += i(gs.game.revival_count);
  set_text(state_text_2_Text, s);
}

// ------------------------------------------------------------------------------------------ companion lines

namespace {
// Two relic levels add up to the attack steps, and the two in artifact_l to the period steps. The
// first is widened before the addition, so the sum cannot overflow an int.
std::int64_t artifact_k(game_state& gs) { return std::int64_t(gs.game.artifact_level[21]) + gs.game.artifact_level[23]; }
std::int64_t artifact_l(game_state& gs) { return std::int64_t(gs.game.artifact_level[22]) + gs.game.artifact_level[24]; }
}  // namespace

// Fills the caller's text for one companion. The friend_atk fields are shared by the five of them
// and hold the line built last, so a companion's own values last beyond the next call in its text
// alone.
void home_ui_script::apply_companion_line(int base_atk, int armor_bonus, float period, int period_x100,
                                          std::string& text) {
  const companion_line c = build_companion_line(base_atk, armor_bonus, period, period_x100, artifact_k(gs), artifact_l(gs));
  // The sum is 64 bits wide and the field an int, so it is held to the int range instead of
  // wrapping.
  friend_atk_total_set = static_cast<int>(std::clamp<std::int64_t>(c.atk_total, INT32_MIN, INT32_MAX));
  friend_atk_speed_set = c.speed;
  friend_atk_speed_plus = c.speed_plus;
  friend_atk_speed_string = eng::text_n(c.speed_plus, 2);
  text = c.text;
}

void home_ui_script::robin_state_set() {
  set_text(state_text_friend_1, speaker_name(text_script_ref, "robin"));
  const bool up = gs.game.friend_1_up_bool == 1;
  show(friend_1_armor, up);
  // The armor doubles robin's base: without relics 200% becomes 400%, of which 200 is shown as
  // bonus.
  friend_1_armor_int = up ? 200 : 0;
  apply_companion_line(200, friend_1_armor_int, 2.5f, 250, state_text_friend_robin);
}

void home_ui_script::elisha_state_set() {
  set_text(state_text_friend_2, speaker_name(text_script_ref, "elisha"));
  const bool up = gs.game.friend_2_up_bool == 1;
  show(friend_2_armor, up);
  // For elisha too the armor equals the base, so without relics 300% becomes 600%.
  friend_2_armor_int = up ? 300 : 0;
  apply_companion_line(300, friend_2_armor_int, 3.3f, 330, state_text_friend_elisha);
}

// These three have no armor, so their bonus comes from relics alone. The period is given twice, in
// seconds and in hundredths, and the two must agree (3.1 and 310), or the saved time would be off
// by the difference.
void home_ui_script::duncan_state_set() { apply_companion_line(400, 0, 3.1f, 310, state_text_friend_duncan); }
void home_ui_script::aron_state_set() { apply_companion_line(350, 0, 3.4f, 340, state_text_friend_aron); }
void home_ui_script::kundu_state_set() { apply_companion_line(380, 0, 3.6f, 360, state_text_friend_kundu); }

}  // namespace qm
