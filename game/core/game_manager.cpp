/*
 * Loads the saved game into the shared state gs, runs its timed countdowns and writes it back.
 * Loading turns the gap since the stored close time into offline seconds, restarts the countdowns
 * marked as running, fills the other fields and refreshes the scene. After that the autosave, a
 * pause, a loss of focus and a quit all lead to game_save, which folds the offline seconds into
 * the stored progress and clears them. An erase empties the store, turns later game_save calls
 * away, then resets gs and loads the title.
 */
#include "game/core/game_manager.hpp"

#include <algorithm>
#include <memory>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/context.hpp"
#include "engine/core/datetime.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/device.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/core/reward_ad_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/shop_script.hpp"
#include "game/state/countdowns.hpp"
#include "game/state/economy.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "game/state/scene_names.hpp"
#include "game/state/state_fields.hpp"
#include "game/state/sword_limits.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {

// The countdowns add 1 to their progress per wait of this length, so progress counts seconds only
// while this stays at one second.
constexpr float kStepSeconds = 1.0f;

// Countdown sums are done in 64 bits and brought back to int here, so an extreme value stops at
// the int limit instead of wrapping.
int clamp_to_int(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}


// Shows a remainder in seconds as "m:ss" and keeps its minutes and seconds.
void show_remainder(std::int64_t remainder, int& m, int& s, std::string& m_text, std::string& s_text,
                    eng::ui_text* label_1, eng::ui_text* label_2 = nullptr) {
  // The minutes and seconds are kept as numbers as well as text because fold_countdowns later
  // works the progress out from them.
  remainder_parts r = split_remainder(remainder);
  m = r.m;
  s = r.s;
  m_text = std::move(r.m_string);
  s_text = std::move(r.s_string);
  if (label_1 != nullptr || label_2 != nullptr) {
    const std::string text = m_text + ":" + s_text;
    if (label_1 != nullptr) label_1->set_text(text);
    if (label_2 != nullptr) label_2->set_text(text);
  }
}

void set_local_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x = x;
  o->set_local_position(p);
}

void set_active(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// Hooks may be unset, and calling an empty std::function throws.
void call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

// ------------------------------------------------------------------ the store

eng::kv_store& game_manager::store() {
  // Without a store in the context, a store owned by this manager is made on first use and kept,
  // so values written through it can be read back later.
  if (eng::kv_store* s = eng::context().store) return *s;
  if (!fallback_store_) fallback_store_ = std::make_unique<eng::kv_store>();
  return *fallback_store_;
}

// ------------------------------------------------------------------ load

void game_manager::start() {
  // The load comes first, so the autosave writes loaded values and not the initial ones.
  load();
  start_coroutine(autosave_corou());
}

void game_manager::load() {
  using namespace state;
  eng::kv_store& st = store();
  eng::engine_context& ctx = eng::context();

  // Offline time since the stored close time (now when none is stored: no time away).
  game_close_time = st.get_string(keys::save_game_close_time, eng::date_time::now().to_string());
  // Marks the loaded close time as known and starts its clock now. game_comeback_chk then finds
  // almost no running time to subtract, and the whole gap counts as time away.
  saved_close_time_ = game_close_time;
  saved_realtime_ = eng::time::realtime_since_startup();
  if (!game_close_time.empty()) game_comeback_chk();

  if (ctx.dev != nullptr) ctx.dev->set_screen_sleep_timeout(eng::device::never_sleep);

  // The totals must be in place before any countdown starts, since each compares its progress with
  // its total.
  x2_time_total = kBoostCooldownSeconds;
  bonus_time_total = kBonusCooldownSeconds;
  bonus_time_total_2 = kBonusCooldownSeconds2;

  gs.game.battle_start = false;
  gs.game.command_start = false;
  gs.game.auto_play = false;
  gs.game.auto_play_sec = 0.5f;

  // These waits are made before bg_all_black_hide starts, because it waits on wait_sec_0033.
  wait_sec_command_delay = eng::wait(0.015f);
  wait_sec_0033 = eng::wait(0.033f);

  start_coroutine(bg_all_black_hide());

  // Countdowns that were running when the game closed go on from their stored progress.
  x2_time_wait_chk = st.get_int(keys::x2_int);
  // A stored 2 covers the whole cool-down, not just the boost. If the boost part is already over,
  // x2_time_go_corou sets x2_int back to 1 by itself.
  if (x2_time_wait_chk == 2) {
    gs.game.x2_int = 2;
    // Progress is loaded before the two sequences start; from a stale value they would end too
    // early or too late.
    load_rows(gs, by_game_manager, st, step::boost_progress);
    start_countdown(x2_slot_, x2_time_go_corou());
    start_countdown(x2_wait_slot_, x2_wait_time_go_corou());
  } else {
    x2_time_wait_chk = 1;
    gs.game.x2_int = 1;
  }
  // Any stored value other than 1 is taken as not running.
  bonus_time_act_chk = st.get_int(keys::bonus_time_act_chk) == 1 ? 1 : 0;
  if (bonus_time_act_chk == 1) {
    load_rows(gs, by_game_manager, st, step::bonus_progress);
    start_countdown(bonus_slot_, bonus_time_go_corou());
  }
  bonus_time_act_chk_2 = st.get_int(keys::bonus_time_act_chk_2) == 1 ? 1 : 0;
  if (bonus_time_act_chk_2 == 1) {
    load_rows(gs, by_game_manager, st, step::bonus_progress_2);
    start_countdown(bonus_slot_2_, bonus_time_go_corou_2());
  }

  load_rows(gs, by_game_manager, st, step::currency);
  load_rows(gs, by_game_manager, st, step::counts);
  load_rows(gs, by_game_manager, st, step::exp);
  load_rows(gs, by_game_manager, st, step::hero);  // level, revivals, forging
  if (gs.game.blacksmith_making_now == 1) {
    // The flag tested above comes from the hero rows, so this has to follow them, and the progress
    // has to be loaded before the countdown goes on from it.
    load_rows(gs, by_game_manager, st, step::forge_progress);
    blacksmith_make_time_go();
  }
  load_rows(gs, by_game_manager, st, step::collection);  // stage, weapons, artifacts

  gs.game.command_now_num = eng::random().range_int(0, 2);
  // Stage, sub-stage and level count from 1, so a zero is raised to 1.
  if (gs.game.stage_num == 0) gs.game.stage_num = 1;
  if (gs.game.stage_sub_num == 0) gs.game.stage_sub_num = 1;
  if (gs.game.player_level == 0) gs.game.player_level = 1;

  load_rows(gs, by_game_manager, st, step::story);
  // Replaces the loaded level during the prologue. game_save returns early until intro_chk is
  // kIntroDone, so it does not store this level while the prologue lasts.
  if (gs.game.intro_chk == 0) gs.game.player_level = kPrologueLevel;
  eng::log::debug("event_ok_count = " + std::to_string(gs.game.event_ok_count));

  if (gs.game.sword_level[0] == 0) gs.game.sword_level[0] = 1;
  gs.game.fever_time = 5.0f;
  gs.game.cri_damage = 200;
  gs.game.cri_rate = 5;

  load_rows(gs, by_game_manager, st, step::party);
  gs.game.pet_3_level = 0;  // the dragon comes only with its relic

  load_rows(gs, by_game_manager, st, step::relics);
  // Reads the relic letters loaded just above, and comes after pet_3_level is cleared so that
  // relic 'a' can set it again.
  dark_item_set();
  // dark_item_set sets the limits only for owners of relic 'i'; this call gives everyone else the
  // normal table. The refresh after it then works with the final limits.
  sword_limit_set();
  player_state_set();
}

// ------------------------------------------------------------------ offline clock

void game_manager::game_comeback_chk() {
  const eng::date_time now = eng::date_time::now();
  std::int64_t span_ms = 0;
  if (auto closed = eng::date_time::parse(game_close_time)) {
    span_ms = now.ms_since(*closed);
    // The device clock may have been set back since the save; a negative gap counts as no time
    // away.
    if (span_ms < 0) {
      eng::log::debug("game_close_time " + game_close_time + " is later than now; counting no time away");
      span_ms = 0;
    } else if (game_close_time == saved_close_time_) {
      // The frame loop ran for part of the gap; the countdowns counted that part themselves.
      const double ran = eng::time::realtime_since_startup() - saved_realtime_;
      // If the save was 600 seconds ago and the frame loop ran for 10 of them, 590 are counted.
      // This applies only to a close time this run loaded or stamped itself, as saved_realtime_
      // belongs to that one.
      span_ms = std::max<std::int64_t>(0, span_ms - static_cast<std::int64_t>(std::llround(ran * 1000.0)));
    }
  } else {
    eng::log::debug("game_close_time \"" + game_close_time.substr(0, 40) + "\" cannot be read; counting no time away");
  }

  // Each countdown gets its own copy because starting one again zeroes only its own offline
  // seconds. The values are assigned, not added, so repeating the check does not count the same
  // gap twice.
  const int seconds = clamp_to_int(span_ms / 1000);
  gs.game.comback_second = seconds;
  gs.game.comback_second_x2 = seconds;
  gs.game.comback_second_bonus = seconds;
  gs.game.comback_second_bonus_2 = seconds;

  constexpr std::int64_t hour = 3'600'000;
  static constexpr int kHours[] = {12, 10, 8, 6, 5, 4, 3};
  std::string line = "0~3 hour come back";
  for (int h : kHours) {
    // Only for the log: the hours run from high to low and the first match wins, so 7 hours away
    // is logged as 6.
    if (span_ms >= h * hour) {
      line = std::to_string(h) + " hour come back!";
      break;
    }
  }
  eng::log::debug(line);
  eng::log::debug("comback_second = " + std::to_string(seconds));
}

void game_manager::on_application_pause(bool paused) {
  if (paused) {
    eng::log::debug("pause");
    game_save();
    return;
  }
  // Resuming measures the gap from the close time in the store, not from a time kept in memory.
  game_close_time = store().get_string(state::keys::save_game_close_time, eng::date_time::now().to_string());
  game_comeback_chk();
  eng::log::debug("no_pause");
}

void game_manager::on_application_focus(bool focused) {
  if (!focused) {
    game_save();
    // The pop-up opens only in a battle that is taking commands by hand; auto play goes on without
    // it. The save comes first.
    if (gs.game.battle_start && gs.game.command_start && !gs.game.auto_play) call(hooks.battle_out_pop_open);
    return;
  }
  // A return to the app may report both a resume and a focus; the second check just replaces the
  // result of the first.
  game_close_time = store().get_string(state::keys::save_game_close_time, eng::date_time::now().to_string());
  game_comeback_chk();
  eng::log::debug("focus");
}

void game_manager::on_application_quit() { game_save(); }

eng::sequence game_manager::bg_all_black_hide() {
  if (bg_all_black_obj == nullptr || bg_all_black_Image == nullptr) co_return;
  bg_all_black_obj->set_active(true);
  bg_all_black_Image->set_color(eng::color::white());
  co_await wait_sec_0033;
  // With the wait above, the full cover stays for five short waits before the fade begins.
  for (int i = 0; i < 4; ++i) co_await wait_sec_0033;
  static constexpr float kSteps[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
  for (float a : kSteps) {
    bg_all_black_Image->set_alpha(a);
    co_await wait_sec_0033;
  }
  bg_all_black_Image->set_alpha(0.0f);
  bg_all_black_obj->set_active(false);
}

// ------------------------------------------------------------------ full save

void game_manager::fold_countdowns() {
  // Each countdown shows total - progress - offline seconds, so total - shown remainder is the
  // progress with the offline seconds of this run folded in.
  gs.game.blacksmith_time_progress =
      clamp_to_int(std::int64_t(gs.game.blacksmith_time_total) - 60 * std::int64_t(make_time_m) - make_time_s);
  // With a total of 1800 and 25:10 showing, the progress becomes 1800 - 1500 - 10 = 290. This must
  // run before game_save clears the offline seconds, or that time would be lost.
  gs.game.x2_time_progress = clamp_to_int(std::int64_t(x2_time_total) - 60 * std::int64_t(x2_wait_time_m) - x2_wait_time_s);
  gs.game.bonus_time_progress = clamp_to_int(std::int64_t(bonus_time_total) - 60 * std::int64_t(bonus_time_m) - bonus_time_s);
  gs.game.bonus_time_progress_2 =
      clamp_to_int(std::int64_t(bonus_time_total_2) - 60 * std::int64_t(bonus_time_m_2) - bonus_time_s_2);
}

// Writes the whole game as one batch. It folds the countdowns first, then writes the rows, and
// only then clears the offline seconds and notes the new close time.
void game_manager::game_save() {
  if (erase_started_) {
    eng::log::debug("game_save skipped: the store is being erased");
    return;
  }
  // Until the prologue is done, nothing is written here, the close time included.
  if (gs.game.intro_chk != kIntroDone) return;
  eng::kv_store& st = store();

  fold_countdowns();
  // One close time serves every row and saved_close_time_, because game_comeback_chk compares the
  // two as strings.
  const std::string close_time = eng::date_time::now().to_string();
  // A run bought at the dungeon plays on a wave of its own; the stage's own wave is the one it returns to.
  const int wave = gs.game.stage_sub_num;
  // Swapped in only while the rows are written; the wave being played is put back right after the
  // batch.
  if (player != nullptr && player->remember_sub_stage_bool) gs.game.stage_sub_num = player->remember_sub_stage;
  {
    // The batch lives only inside these braces, so it has ended before the checkpoint is
    // requested.
    auto batch = st.batch();
    if (!held_.empty()) {
      // The countdowns' progress is time gone by, not something the scene handed out: it stays current.
      for (std::string_view key : state::keys::countdown_progress) state::refresh(gs, held_, key);
      // While a story scene holds the game, the held copy is written in place of gs, so what the
      // scene has changed so far does not reach the store this way.
      for (state::held_row& r : held_) state::save(r, st, close_time);
    } else {
      for (const state::field& f : state::fields()) {
        if (f.saved) state::save(gs, f, st, close_time);
      }
    }
  }
  gs.game.stage_sub_num = wave;
  // Into the main file at once, off this thread (its syncs would hold up the frame): a journal damaged later
  // can then cost at most what came after this save.
  st.checkpoint_in_background();
  // The progress now holds the offline seconds; a running countdown must not add them again.
  gs.game.comback_second = gs.game.comback_second_x2 = gs.game.comback_second_bonus = gs.game.comback_second_bonus_2 = 0;
  // The close time and the clock reading are a pair: together they tell game_comeback_chk how much
  // of a later gap the frame loop covered.
  saved_close_time_ = close_time;
  saved_realtime_ = eng::time::realtime_since_startup();
}

void game_manager::stage_clear_save() { game_save(); }

// Takes a copy of the state that game_save writes until scene_save_release. A quit halfway through
// the scene thus stores the game as it was before the scene.
void game_manager::scene_save_hold() {
  held_ = state::hold(gs);
  eng::log::debug("game_save holds the game as the story scene found it");
}

// Brings one value of the held copy up to date, for a change that must be saved even though the
// scene is not over.
void game_manager::scene_save_refresh(std::string_view key) { state::refresh(gs, held_, key); }

// An empty held_ is what sends game_save back to gs. Nothing is saved here; the scene's results
// are written by the next save.
void game_manager::scene_save_release() {
  held_.clear();
  eng::log::debug("game_save writes the game as it is again");
}

// Waits before its first save, so starting it does not write at once.
eng::sequence game_manager::autosave_corou() {
  for (;;) {
    co_await eng::wait_realtime(kAutoSaveSeconds);
    game_save();
  }
}

void game_manager::game_quit() {
  if (eng::device* dev = eng::context().dev) dev->request_quit();
}

// ------------------------------------------------------------------ erase

void game_manager::all_delete() { erase_store(false); }
// Differs from all_delete in marking the prologue as done, so the new game starts after it.
void game_manager::all_delete_intro_skip() { erase_store(true); }

void game_manager::erase_store(bool intro_skip) {
  // From here on no save may write the old game back into the emptied store.
  erase_started_ = true;
  eng::kv_store& st = store();
  st.delete_all();
  if (intro_skip) {
    gs.game.intro_chk = kIntroDone;
    // Written after delete_all, which would remove it. The live intro_chk is lost in gs.reset, so
    // this stored mark is what carries the choice into the next load.
    st.set_int(state::keys::intro_chk, kIntroDone);
  }
  // The slot keeps a single erase sequence: a second press replaces the one that is waiting.
  start_coroutine(all_delete_corou(), &erase_slot_);
}

// Runs the hook, waits, resets gs and then asks for the title, so the title's scene finds fresh
// state.
eng::sequence game_manager::all_delete_corou() {
  call(hooks.erase_reset);
  gs.game.battle_start = false;
  co_await eng::wait(kEraseWaitSeconds);
  // The next game starts from the values a fresh process has, whatever no load sets included.
  gs.reset();
  eng::log::debug("all_delete: state reset, showing the title");
  if (eng::scene_manager* scenes = eng::context().scenes) scenes->load_next_frame(kTitleScene);
}

// ------------------------------------------------------------------ refresh

void game_manager::player_state_set() {
  if (sword_manager != nullptr) sword_manager->item_total_set();
  if (shop_manager != nullptr) shop_manager->shop_set();
  if (text_manager != nullptr) text_manager->stage_num_set();
  if (sword_manager != nullptr) {
    sword_manager->sword_now_set();
    sword_manager->damage_total_set();
    sword_manager->player_hp_total_set();
  }
  call(hooks.hp_player_refill);
  call(hooks.player_exp_set);
  get_total_set();
  call(hooks.friend_show_chk);
  call(hooks.home_set);
}

// Call this after any change to a balance. It floors the balances, redraws them and stores them
// straight from gs, without the prologue and hold checks that game_save makes.
void game_manager::get_total_set() {
  economy::floor_at_zero(gs);
  if (gold_get_manager != nullptr) {
    gold_get_manager->gold_total_set();
    gold_get_manager->iron_total_set();
    gold_get_manager->key_total_set();
    gold_get_manager->gem_total_set();
  }
  // The rows are looked up on the first call and kept for later ones.
  static const state::field* const rows[] = {state::find(state::keys::gold_total), state::find(state::keys::iron_total),
                                             state::find(state::keys::key_total), state::find(state::keys::gem_total)};
  eng::kv_store& st = store();
  auto batch = st.batch();
  for (const state::field* f : rows) state::save(gs, *f, st);
}

// ------------------------------------------------------------------ relics and level limits

void game_manager::dark_item_set() {
  const std::string& owned = gs.dark_shop.dark_item_get_string;
  eng::log::debug("dark_item_get_string = " + owned);
  // Each relic is one letter in the string, in any order: "ai" gives pet_3_level 1 and the relic
  // sword limits. A missing letter changes nothing, so an effect already set is not taken back
  // here.
  auto has = [&owned](char c) { return owned.find(c) != std::string::npos; };
  if (has('a')) gs.game.pet_3_level = 1;
  if (has('b')) gs.game.auto_sword_get = 1;
  if (has('c')) gs.game.auto_stat_get = 1;
  if (has('d')) gs.game.dark_d_int = 2000;
  if (has('e')) gs.game.dark_e_int = 2000;
  if (has('f')) {
    gs.game.dark_f_1_int = 1500;
    gs.game.dark_f_2_int = 20;
  }
  if (has('g')) {
    gs.game.dark_g_1_int = 1500;
    gs.game.dark_g_2_int = 300;
  }
  if (has('h')) gs.game.dark_h_int = 2000;
  if (has('i')) sword_limit_set();
  if (has('j')) gs.game.pet_2_up = 1;
  if (has('k')) gs.game.pet_1_up = 1;
  if (has('l')) gs.game.dark_defence_item_bool = true;
  if (has('m')) gs.game.dark_summon_atk_bool = true;
  if (has('n')) gs.game.dark_revival_bonus_bool = true;
  if (has('o')) gs.game.dark_o_int = 1000;
  player_state_set();
}

void game_manager::sword_limit_set() {
  const bool relic = gs.dark_shop.dark_item_get_string.find('i') != std::string::npos;
  const auto& table = relic ? kSwordLimitRelic : kSwordLimitNormal;
  // Copies the whole table, so sword_limit needs room for at least as many entries as the table
  // has.
  std::copy(table.begin(), table.end(), std::begin(gs.game.sword_limit));
}

// ------------------------------------------------------------------ boost and bonuses

void game_manager::x2_time_go() {
  // Only requests the ad; the boost begins in x2_time_go_start. The name is set before the ad is
  // shown and tells this ad from the "bonus" one.
  gs.reward_ad.ad_name = "x2";
  if (reward_ad_manager != nullptr) reward_ad_manager->ShowRewardedVideo();
}

void game_manager::x2_time_go_start() {
  // Offline seconds and progress go to zero before the sequences start; left over from the last
  // round, they could end the new boost at once.
  gs.game.comback_second_x2 = 0;
  gs.game.x2_int = 2;
  gs.game.x2_time_progress = 0;
  x2_time_wait_chk = 2;
  // Stored at once, so a boost started just before the app is killed is still known as running at
  // the next load.
  store().set_int(state::keys::x2_int, 2);
  if (shop_manager != nullptr) shop_manager->shop_item_get_set(0);
  set_active(shop_ad_atk_btn_obj, false);
  // Runs after x2_int becomes 2, so the recomputed totals take the boost into account.
  player_state_set();
  start_countdown(x2_slot_, x2_time_go_corou());
  start_countdown(x2_wait_slot_, x2_wait_time_go_corou());
}

void game_manager::bonus_time_go() {
  if (sound_script* snd = gs.sound) {
    snd->item_get_play();
    snd->get_achive_play();
  }
  // This call also pays the bonus out, so it must happen once per claim.
  bonus_pop_open(1);
  gs.game.comback_second_bonus = 0;
  gs.game.bonus_time_progress = 0;
  bonus_time_act_chk = 1;
  store().set_int(state::keys::bonus_time_act_chk, 1);
  set_active(bonus_ad_atk_btn_obj, false);
  start_countdown(bonus_slot_, bonus_time_go_corou());
}

void game_manager::bonus_time_go_2() {
  gs.reward_ad.ad_name = "bonus";
  if (reward_ad_manager != nullptr) reward_ad_manager->ShowRewardedVideo();
}

// The ad bonus has its own flag, progress and slot, so it can run beside the free one.
void game_manager::bonus_time_go_2_start() {
  if (sound_script* snd = gs.sound) {
    snd->item_get_play();
    snd->get_achive_play();
  }
  bonus_pop_open(2);
  gs.game.comback_second_bonus_2 = 0;
  gs.game.bonus_time_progress_2 = 0;
  bonus_time_act_chk_2 = 1;
  store().set_int(state::keys::bonus_time_act_chk_2, 1);
  set_active(bonus_ad_atk_btn_obj_2, false);
  start_countdown(bonus_slot_2_, bonus_time_go_corou_2());
}

void game_manager::bonus_pop_open(int num) {
  set_active(bonus_pop, true);
  // Any other number opens the pop-up without paying.
  if (num != 1 && num != 2) return;
  const bonus_amounts a = num == 1 ? free_bonus_amounts(gs.game.stage_num) : ad_bonus_amounts(gs.game.stage_num);
  bonus_gold = a.gold;
  bonus_iron = a.iron;
  bonus_gem = a.gem;
  auto show = [this](eng::ui_text* label, std::int64_t amount) {
    if (label == nullptr) return;
    // The converted text is left in gs.game.number_string, which the next conversion overwrites,
    // so it goes to the label right away.
    number_string_convert(gs, eng::decimal(amount));
    label->set_text(gs.game.number_string);
  };
  show(bonus_gold_text, bonus_gold);
  show(bonus_iron_text, bonus_iron);
  show(bonus_gem_text, bonus_gem);
  // The amounts shown are the amounts paid; get_total_set then redraws and stores the new
  // balances.
  economy::earn_gold(gs, eng::decimal(bonus_gold));
  economy::earn_iron(gs, eng::decimal(bonus_iron));
  economy::earn_gems(gs, bonus_gem);
  get_total_set();
}

void game_manager::bonus_pop_close() { set_active(bonus_pop, false); }

// ------------------------------------------------------------------ countdowns

void game_manager::start_countdown(eng::cancel_token& slot, eng::sequence seq) {
  // One sequence per countdown: a restart replaces the running one instead of counting twice.
  start_coroutine(std::move(seq), &slot);
}

// Shows the boost's remaining time and ends it after kBoostSeconds. It never advances the progress
// itself, so it depends on x2_wait_time_go_corou running beside it.
eng::sequence game_manager::x2_time_go_corou() {
  set_local_x(top_x2_obj, kBoostIconShownX);
  for (;;) {
    // The boost reads the progress that its cool-down advances.
    const std::int64_t elapsed = std::int64_t(gs.game.x2_time_progress) + gs.game.comback_second_x2;
    if (elapsed >= kBoostSeconds) {
      // Set back before the totals are recomputed, or they would keep the boost.
      gs.game.x2_int = 1;
      set_local_x(top_x2_obj, kBoostIconParkedX);
      if (sword_manager != nullptr) {
        sword_manager->damage_total_set();
        sword_manager->player_hp_total_set();
      }
      call(hooks.hp_player_refill);
      co_return;
    }
    show_remainder(kBoostSeconds - elapsed, x2_time_m, x2_time_s, x2_time_m_string, x2_time_s_string, top_x2_text);
    co_await eng::wait(kStepSeconds);
  }
}

// Runs the cool-down, which starts together with the boost and shares its progress.
eng::sequence game_manager::x2_wait_time_go_corou() {
  for (;;) {
    if (std::int64_t(gs.game.x2_time_progress) + gs.game.comback_second_x2 >= x2_time_total) {
      x2_time_wait_chk = 1;
      // The stored state changes only now, not when the boost ends, so a restart in between goes
      // on with the cool-down.
      store().set_int(state::keys::x2_int, 1);
      set_active(shop_ad_atk_btn_obj, true);
      co_return;
    }
    set_active(shop_ad_atk_btn_obj, false);
    // Progress moves before the text is drawn: a total of 3 shows 2, 1 and 0 seconds left and ends
    // on the fourth pass, after three waits. The test above keeps the remainder from going below
    // 0.
    gs.game.x2_time_progress = clamp_to_int(std::int64_t(gs.game.x2_time_progress) + 1);
    show_remainder(std::int64_t(x2_time_total) - gs.game.x2_time_progress - gs.game.comback_second_x2, x2_wait_time_m, x2_wait_time_s,
                   x2_wait_time_m_string, x2_wait_time_s_string, shop_x2_text);
    co_await eng::wait(kStepSeconds);
  }
}

eng::sequence game_manager::bonus_time_go_corou() {
  for (;;) {
    // Offline seconds count towards the end but stay apart from the progress until game_save folds
    // them in.
    if (std::int64_t(gs.game.bonus_time_progress) + gs.game.comback_second_bonus >= bonus_time_total) {
      bonus_time_act_chk = 0;
      store().set_int(state::keys::bonus_time_act_chk, 0);
      set_active(bonus_ad_atk_btn_obj, true);
      co_return;
    }
    set_active(bonus_ad_atk_btn_obj, false);
    gs.game.bonus_time_progress = clamp_to_int(std::int64_t(gs.game.bonus_time_progress) + 1);
    show_remainder(std::int64_t(bonus_time_total) - gs.game.bonus_time_progress - gs.game.comback_second_bonus, bonus_time_m,
                   bonus_time_s, bonus_time_m_string, bonus_time_s_string, shop_bonus_text);
    co_await eng::wait(kStepSeconds);
  }
}

// Works as bonus_time_go_corou does, on the second set of fields; a change to one usually belongs
// in the other.
eng::sequence game_manager::bonus_time_go_corou_2() {
  for (;;) {
    if (std::int64_t(gs.game.bonus_time_progress_2) + gs.game.comback_second_bonus_2 >= bonus_time_total_2) {
      bonus_time_act_chk_2 = 0;
      store().set_int(state::keys::bonus_time_act_chk_2, 0);
      set_active(bonus_ad_atk_btn_obj_2, true);
      co_return;
    }
    set_active(bonus_ad_atk_btn_obj_2, false);
    gs.game.bonus_time_progress_2 = clamp_to_int(std::int64_t(gs.game.bonus_time_progress_2) + 1);
    show_remainder(std::int64_t(bonus_time_total_2) - gs.game.bonus_time_progress_2 - gs.game.comback_second_bonus_2, bonus_time_m_2,
                   bonus_time_s_2, bonus_time_m_string_2, bonus_time_s_string_2, shop_bonus_text_2);
    co_await eng::wait(kStepSeconds);
  }
}

// Leaves the progress as it is, so load can use it to go on with a forging; for a new one the
// progress must be reset before this call.
void game_manager::blacksmith_make_time_go() {
  gs.game.blacksmith_making_now = 1;
  store().set_int(state::keys::blacksmith_making_now, 1);
  start_countdown(forge_slot_, blacksmith_make_start_corou());
}

eng::sequence game_manager::blacksmith_make_start_corou() {
  for (bool first = true;; first = false) {
    if (!first && gs.game.blacksmith_making_now == 0) {
      // Ended another way (gems, an ad) while this countdown waited.
      if (blacksmith_maje_time_text_home != nullptr) blacksmith_maje_time_text_home->set_text("");
      co_return;
    }
    if (std::int64_t(gs.game.blacksmith_time_progress) + gs.game.comback_second >= gs.game.blacksmith_time_total) {
      // The forge's own script finishes the work when it is there. Without it the flag is cleared
      // here, live and stored, so the next load does not start the countdown again.
      if (blacksmith_pop_blacksmith_script != nullptr) {
        blacksmith_pop_blacksmith_script->blacksmith_make_end();
      } else {
        gs.game.blacksmith_making_now = 0;
        store().set_int(state::keys::blacksmith_making_now, 0);
      }
      if (blacksmith_maje_time_text_home != nullptr) blacksmith_maje_time_text_home->set_text("");
      co_return;
    }
    gs.game.blacksmith_time_progress = clamp_to_int(std::int64_t(gs.game.blacksmith_time_progress) + 1);
    // The same time goes to the forge's label and to the one on the home screen, and either may be
    // null.
    show_remainder(std::int64_t(gs.game.blacksmith_time_total) - gs.game.blacksmith_time_progress - gs.game.comback_second, make_time_m,
                   make_time_s, make_time_m_string, make_time_s_string, blacksmith_maje_time_text,
                   blacksmith_maje_time_text_home);
    co_await eng::wait(kStepSeconds);
  }
}

}  // namespace qm
