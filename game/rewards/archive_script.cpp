/*
 * Turns the player's counters into twelve achievement tracks with claimable steps and gem
 * payments. One table gives each track its claimed-step field, storage key and thresholds; the
 * static helpers look tracks up there, and the panel methods build the rows from them. Call start
 * first, because it sets the gem rewards and loads the saved rows. archive_set then redraws
 * everything from the game state, and archive_btn_click pays a step, redraws, starts the flash and
 * saves. The home badge reads the visibility of the claim buttons, so it is only as fresh as the
 * latest archive_set.
 */
#include "game/rewards/archive_script.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/numeric/decimal.hpp"
#include "engine/numeric/float_math.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/content/sound_script.hpp"
#include "game/content/ui_ops.hpp"
#include "game/state/economy.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

namespace {

using as = archive_script;

// The member pointer lets one constant table read and write the claimed step in whichever
// game_state is passed in.
struct track_def {
  int archive_record::*claimed;
  std::string_view key;
  std::int64_t thresholds[archive_script::kSteps];
  float eps;  // added to the counter before its share of the threshold is taken
};

// Row k - 1 belongs to track k. The switch in counter and the tracks array use the same numbering,
// so moving a row pairs a counter with the wrong goals and key. Thresholds must stay above 0,
// since reached and bar_of take 0 to mean there is no such step.
const track_def kTrackDefs[archive_script::kTracks] = {
    {&archive_record::archive_step_1_stage, "ARCHIVE_STEP_1_STAGE", {11, 51, 101, 251, 501}, 0.1f},
    {&archive_record::archive_step_2_level, "ARCHIVE_STEP_2_LEVEL", {30, 100, 250, 500, 1000}, 0.1f},
    {&archive_record::archive_step_3_atk, "ARCHIVE_STEP_3_ATK", {300, 1000, 20000, 1000000, 1000000000}, 0.1f},
    {&archive_record::archive_step_4_kill_1, "ARCHIVE_STEP_4_KILL_1", {1000, 5000, 20000, 50000, 100000}, 0.1f},
    {&archive_record::archive_step_5_kill_2, "ARCHIVE_STEP_5_KILL_2", {20, 100, 300, 600, 1000}, 0.1f},
    {&archive_record::archive_step_6_upgrade, "ARCHIVE_STEP_6_UPGRADE", {50, 100, 200, 500, 1000}, 0.1f},
    {&archive_record::archive_step_7_make, "ARCHIVE_STEP_7_MAKE", {10, 20, 30, 40, 50}, 0.1f},
    {&archive_record::archive_step_8_combo, "ARCHIVE_STEP_8_COMBO", {300, 500, 700, 1000, 1500}, 0.1f},
    {&archive_record::archive_step_9_dungeon, "ARCHIVE_STEP_9_DUNGEON", {5, 10, 25, 50, 100}, 0.1f},
    {&archive_record::archive_step_10_heal, "ARCHIVE_STEP_10_HEAL", {50, 100, 150, 200, 300}, 0.1f},
    {&archive_record::archive_step_11_magic, "ARCHIVE_STEP_11_MAGIC", {50, 100, 150, 200, 300}, 0.1f},
    {&archive_record::archive_step_12_revival, "ARCHIVE_STEP_12_REVIVAL", {2, 5, 10, 20, 40}, 0.001f},
};

// Tracks are numbered from 1, so 0 and 13 both give null, and the callers below turn that into
// null, an empty key or 0.
const track_def* def_of(int k) { return k >= 1 && k <= archive_script::kTracks ? &kTrackDefs[k - 1] : nullptr; }

// The reward group sits a little lower while its step cannot be claimed yet.
constexpr float waiting_group_y = -7.0f;

using ui_ops::set_text;
using ui_ops::show;
using ui_ops::shown;
// Changes only the local height; x and z keep the values the scene gave them.
void place_y(eng::scene_object* o, float y) {
  if (o == nullptr) return;
  const eng::vec3 p = o->local_position();
  o->set_local_position(p.x, y, p.z);
}

}  // namespace

// ------------------------------------------------------------------------------------------ the tracks

int* archive_script::claimed_field(game_state& gs, int k) {
  const track_def* d = def_of(k);
  return d != nullptr ? &(gs.archive.*d->claimed) : nullptr;
}

std::string_view archive_script::claimed_key(int k) {
  const track_def* d = def_of(k);
  return d != nullptr ? d->key : std::string_view{};
}

// Steps count from 1: threshold(1, 2) reads thresholds[1] of the first row, which is 51.
std::int64_t archive_script::threshold(int k, int s) {
  const track_def* d = def_of(k);
  if (d == nullptr || s < 1 || s > kSteps) return 0;
  return d->thresholds[s - 1];
}

std::int64_t archive_script::counter(const game_state& gs, int k) {
  switch (k) {
    case 1: return gs.game.stage_num;
    case 2: return gs.game.player_level;
    case 3: return gs.game.damage_total.to_int64();  // toward zero, saturated
    case 4: return gs.archive.monster_kill_count;
    case 5: return gs.archive.monster_kill_count_2;
    case 6: return gs.archive.upgrade_count;
    case 7: return gs.archive.blacksmith_make_count;
    case 8: return gs.archive.combo_max;
    case 9: return gs.archive.dungeon_count;
    case 10: return gs.archive.heal_count;
    case 11: return gs.archive.magic_count;
    case 12: return gs.game.revival_count;
    default: return 0;
  }
}

// A track or step outside the table has threshold 0 and is never reached, so a bad number cannot
// become claimable.
bool archive_script::reached(const game_state& gs, int k, int s) {
  const std::int64_t t = threshold(k, s);
  if (t <= 0) return false;
  // Track 3 compares the decimal total itself rather than the truncated and saturated value from
  // counter.
  if (k == 3) return !(gs.game.damage_total < eng::decimal(t));
  return counter(gs, k) >= t;
}

// At stage 6 the first step of track 1 gives (6 + 0.1) / 11 x 100, about 55.5 before rounding. The
// bar must not decide a claim: a total damage of 999999999 becomes 1000000000 in single precision
// and fills the bar of the last step, while reached still says no.
int archive_script::bar_of(const game_state& gs, int k, int s) {
  const track_def* d = def_of(k);
  const std::int64_t t = threshold(k, s);
  if (d == nullptr || t <= 0) return 0;
  // Single precision, step by step; a counter far past the threshold only fills the bar.
  float v = float(counter(gs, k));
  v = v + d->eps;
  v = v / float(t);
  v = v * 100.0f;
  v = eng::rhe(v);
  if (!(v > 0.0f)) return 0;
  // The upper limit is tested before the conversion, because a huge damage total divided by a
  // small threshold would not fit an int.
  return v >= 100.0f ? 100 : int(v);
}

// The values come from fields that are 0 until start has run, so a claim before that would pay no
// gems.
int archive_script::reward(int step) const {
  switch (step) {
    case 1: return gem_get_1;
    case 2: return gem_get_2;
    case 3: return gem_get_3;
    case 4: return gem_get_4;
    case 5: return gem_get_5;
    default: return 0;
  }
}

// ------------------------------------------------------------------------------------------ start

void archive_script::awake() { wait_effect_delay = eng::wait(0.033f); }

// Without a store only the rewards are set, and the game state keeps what it already holds.
void archive_script::start() {
  gem_get_1 = 50;
  gem_get_2 = 100;
  gem_get_3 = 200;
  gem_get_4 = 350;
  gem_get_5 = 500;
  // The claimed steps are read within 0..5 and the kill counts as whole numbers, 0 for anything else.
  if (eng::kv_store* st = eng::context().store) state::load_rows(gs, state::by_archive, *st);
}

// ------------------------------------------------------------------------------------------ the panel

void archive_script::archive_set() {
  eng::log::debug("archive_1_stage = " + std::to_string(gs.game.stage_num));
  eng::log::debug("archive_2_level = " + std::to_string(gs.game.player_level));
  eng::log::debug("ARCHIVE_3_ATK = " + gs.game.damage_total.to_string());
  eng::log::debug("archive_4_kill_1 = " + std::to_string(gs.archive.monster_kill_count));
  eng::log::debug("archive_5_kill_2 = " + std::to_string(gs.archive.monster_kill_count_2));
  eng::log::debug("upgrade_count = " + std::to_string(gs.archive.upgrade_count));
  eng::log::debug("blacksmith_make_count = " + std::to_string(gs.archive.blacksmith_make_count));
  eng::log::debug("combo_max = " + std::to_string(gs.archive.combo_max));
  eng::log::debug("dungeon_count = " + std::to_string(gs.archive.dungeon_count));
  eng::log::debug("heal_count = " + std::to_string(gs.archive.heal_count));
  eng::log::debug("magic_count = " + std::to_string(gs.archive.magic_count));
  eng::log::debug("revival_count = " + std::to_string(gs.game.revival_count));

  // The clamp comes before any drawing because the claimed step picks the text key, the reward and
  // the star picture. It writes back to the game state, not to a copy.
  for (const track_def& d : kTrackDefs) gs.archive.*d.claimed = std::clamp(gs.archive.*d.claimed, 0, kSteps);
  // Every row goes back to waiting first, since draw_track only ever turns a claim button on.
  // Without this, the button of a step just paid would stay visible.
  for (track_refs& t : tracks) {
    place_y(t.gem_set_obj, waiting_group_y);
    show(t.btn_obj, false);
  }
  // A total damage past the 64-bit range fills track 3's bar; its steps stay to be claimed.
  damege_achive_long = gs.game.damage_total.to_int64();
  // draw_track fills bar_scale, so it has to run for all tracks before the bars are set from it
  // below.
  for (int k = 1; k <= kTracks; ++k) draw_track(k);
  for (int& b : bar_scale) b = std::min(b, 100);
  for (int k = 1; k <= kTracks; ++k) {
    track_refs& t = tracks[std::size_t(k - 1)];
    if (t.bar != nullptr) t.bar->set_fill_amount(float(bar_scale[std::size_t(k - 1)]) / 100.0f);
    if (t.star_Image != nullptr && archive_star_sprite_script != nullptr) {
      t.star_Image->set_sprite(archive_star_sprite_script->at(std::size_t(gs.archive.*kTrackDefs[k - 1].claimed)));
    }
  }
}

void archive_script::draw_track(int k) {
  track_refs& t = tracks[std::size_t(k - 1)];
  const int c = gs.archive.*kTrackDefs[k - 1].claimed;
  // The key names the open step: track 3 with one step claimed asks for "3_2". A finished track
  // asks for "100" whatever its number.
  const std::string key = c < kSteps ? std::to_string(k) + "_" + std::to_string(c + 1) : std::string("100");
  if (text_manager_text_script != nullptr) text_manager_text_script->archive_info_text_set(key);
  set_text(t.info_text, gs.archive.archive_info_text);
  if (c >= kSteps) {
    show(t.gem_set_obj, false);
    show(t.done_obj, true);
    bar_scale[std::size_t(k - 1)] = 100;
    return;
  }
  const int s = c + 1;
  show(t.gem_set_obj, true);
  show(t.done_obj, false);
  set_text(t.gem_text, std::to_string(reward(s)));
  bar_scale[std::size_t(k - 1)] = bar_of(gs, k, s);
  if (reached(gs, k, s)) {
    show(t.btn_obj, true);
    place_y(t.gem_set_obj, 0.0f);
  }
}

// Looks at the buttons as last drawn, not at the counters, so a counter that has just reached its
// step lights the badge only after archive_set.
void archive_script::new_archive_chk() {
  if (shown(lock_archive_obj)) {
    show(new_archive_obj, false);
    return;
  }
  bool waiting = false;
  for (const track_refs& t : tracks) waiting = waiting || shown(t.btn_obj);
  show(new_archive_obj, waiting);
}

// ------------------------------------------------------------------------------------------ claims

void archive_script::archive_btn_click(int num) {
  int* claimed = claimed_field(gs, num);
  if (claimed == nullptr) return;
  // The open step pays once, and only when its counter has reached it: a second press of a button that has
  // not been redrawn yet, or a press on a complete track, pays nothing.
  const int c = std::clamp(*claimed, 0, kSteps);
  if (c >= kSteps || !reached(gs, num, c + 1)) return;
  economy::earn_gems(gs, reward(c + 1));
  *claimed = c + 1;
  // The height is taken before archive_set, which hides this button unless the next step is
  // claimable too. With no button, the flash reuses the previous height.
  if (eng::scene_object* btn = tracks[std::size_t(num - 1)].btn_obj) {
    const auto* r = btn->get_component<eng::ui_rect>();
    effect_y_pos = r != nullptr ? eng::ui::canvas_rect(*btn, r->size()).cy : btn->world_position().y;
  }
  run_step(hub.get_total_set);
  archive_set();
  get_effect();
  // All twelve keys are saved, not just the paid one, so a value that archive_set clamped on
  // another track is stored as well.
  for (int k = 1; k <= kTracks; ++k) state::save_now(gs, claimed_key(k));
}

void archive_script::get_effect() { start_coroutine(get_effect_corou()); }

eng::sequence archive_script::get_effect_corou() {
  if (sound_script* snd = gs.sound) {
    snd->item_get_play();
    snd->get_achive_play();
  }
  place_y(archive_get_effect_obj, effect_y_pos);
  eng::ui_image* img = archive_get_effect_Image;
  const sprite_script* frames = archive_get_effect_sprite_script;
  // Without a frame list the count is 0, so the loop and its waits are skipped and the image goes
  // straight to transparent.
  const std::size_t count = frames != nullptr ? frames->sprite_img.size() : 0;
  if (img != nullptr) img->set_color(eng::color{1, 1, 1, 1});
  for (std::size_t k = 0; k < count; ++k) {
    // The first frame shows at once, so ten frames take nine waits.
    if (k > 0) co_await wait_effect_delay;
    if (img != nullptr) img->set_sprite(frames->at(k));
  }
  // The last frame gives way to transparency at once.
  if (img != nullptr) img->set_color(eng::color{1, 1, 1, 0});
}

}  // namespace qm
