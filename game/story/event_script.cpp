/*
 * Plays the story scenes that stand between stages. When a stage has an unseen scene, the overlay
 * opens and the scene's steps run as coroutines, each a list of actions sent through a handler
 * table and, for other components, a second call table. A press of the next button, by hand, key
 * or auto-skip countdown, moves to the following step; the press after the last step starts the
 * end, which hands out the row's rewards, stores the progress and asks for the next stage. From a
 * scene's beginning until that store, full saves are held at the state the scene found. The
 * prologue shares the button and the end but follows its own progress number.
 */
#include "game/story/event_script.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/numeric/decimal.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/scene/input.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/typewriter.hpp"
#include "game/actors/effect_script.hpp"
#include "game/actors/walks.hpp"
#include "game/battle/monster_script.hpp"
#include "game/content/content.hpp"
#include "game/content/sound_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "game/story/story_script.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {

using story::verb;

constexpr float kPopBandY = -615.0f;
// Its rows are keyed by the notice's name plus "_title" or "_line".
constexpr const char* kNoticeTable = "story_notices";

// The three line colours a step may give a side.
constexpr eng::color kLineColours[] = {{1, 1, 1, 1}, {0.5f, 1, 1, 1}, {1, 0, 0, 1}};

// Overlay parts may be missing from a scene, so this helper and the next ones take null and do
// nothing.
void set_text(eng::ui_text* t, std::string_view s) {
  if (t != nullptr) t->set_text(s);
}

void set_active(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

// Asks for the whole hierarchy: a button that is on inside a closed overlay counts as not shown.
bool shown(const eng::scene_object* o) { return o != nullptr && o->active_in_hierarchy(); }

void play(game_state& gs, void (sound_script::*clip)()) {
  if (gs.sound != nullptr) (gs.sound->*clip)();
}

// A hook nobody has set is an empty std::function, and calling that would throw.
void call_hook(const std::function<void()>& f) {
  if (f) f();
}

// A companion's party flag; a number that is no companion sets nothing (with a log line).
void set_friend_flag(game_state& gs, int n, int value) {
  switch (n) {
    case 1:
      gs.game.friend_1_get_bool = value;
      return;
    case 2:
      gs.game.friend_2_get_bool = value;
      return;
    case 3:
      gs.game.friend_3_get_bool = value;
      return;
    case 4:
      gs.game.friend_4_get_bool = value;
      return;
    case 5:
      gs.game.friend_5_get_bool = value;
      return;
  }
  eng::log::warn("story: no companion " + std::to_string(n));
}

// Appends an owned-item letter that the string does not hold yet; true when it changed.
bool own_letter(std::string& owned, std::string_view letter) {
  // An empty letter is found in every string, so it never changes the owned list.
  if (owned.find(letter) != std::string::npos) return false;
  owned += letter;
  return true;
}

// Writes the one key straight to the store, apart from the full save. It fails only for a key that
// has no row in the state table.
void store_now(game_state& gs, const std::string& key) {
  if (!state::save_now(gs, key)) eng::log::debug("story: could not store " + key);
}

// Arabic runs from the right edge of its box.
bool right_to_left(game_state& gs) { return gs.text.language_string == "EGYPT"; }
// Speech lines hang from the top of their bubble, while notice lines below are centred in height;
// only the side depends on the language.
eng::text_anchor line_anchor(game_state& gs) { return right_to_left(gs) ? eng::text_anchor::upper_right : eng::text_anchor::upper_left; }
void set_notice_line(game_state& gs, eng::ui_text* t, const std::string& s) {
  if (t == nullptr) return;
  t->set_text(s);
  t->set_alignment(right_to_left(gs) ? eng::text_anchor::middle_right : eng::text_anchor::middle_left);
}

}  // namespace

// A story set from outside takes the place of the game's own, and every lookup here goes through
// this method, so table and scenes come from the same story.
const story::story_data& event_script::source() const {
  return story_source != nullptr ? *story_source : story::game_story();
}

// The same test by which event_chk decides to play a scene, so the two must change together. With
// a stored count of 20, the row of stage 20 is behind and the row of stage 30 is ahead.
bool event_script::scene_ahead(int stage) const {
  const story::stage_row* row = source().table.find(stage);
  return row != nullptr && gs.game.event_ok_count < row->stage;
}

// ---------------------------------------------------------------- engine

void event_script::start() {
  // Only the target height is set here; fixed_update moves the panel towards it.
  event_info_y_pos = info_start;
  // A game that starts again (after an erase) must not inherit the last one's auto skip or summon.
  gs.event.auto_skip_bool = false;
  gs.event.event_sommon_hide_bool = false;
  gs.monster.auto_play_true_chk = false;

  // The action and call tables are built here, so a name without its handler is reported at the start.
  (void)action_table();
  (void)call_table();
  // Reports gaps in the story data at the start of the scene. A row without a scene is allowed and
  // only lowers the count; a written scene must have each step from 1 to the row's number, because
  // start_step cannot go on past a missing one.
  const story::story_data& data = source();
  int written = 0;
  for (const story::stage_row& row : data.table.rows) {
    const story::scene* sc = data.find_scene(row.stage);
    if (sc == nullptr) continue;
    ++written;
    for (int m = 1; m <= row.steps; ++m) {
      if (sc->find(m) == nullptr) eng::log::warn("story: " + story::step_id(row, m) + " is missing");
    }
  }
  eng::log::debug("story: " + std::to_string(data.table.rows.size()) + " story stages, " +
                  std::to_string(data.table.total_steps()) + " steps; " + std::to_string(written) +
                  " scenes written (the others end at once)");
}

void event_script::update() {
  // The stop button is offered only while there is a countdown to stop and the overlay is really
  // visible.
  set_active(event_skip_stop_btn, gs.event.auto_skip_bool && shown(event_pop_obj));
  // On a keyboard, Enter or Space presses the button that moves the story on, as a click on it would.
  const eng::input_state& in = eng::input_state::current();
  if (!in.pressed(eng::key::enter) && !in.pressed(eng::key::space)) return;
  // The next button is asked first, so one key press never works both buttons. If neither is
  // showing, the key does nothing.
  if (event_next_btn != nullptr && event_next_btn->active_in_hierarchy()) {
    next_button_click();
  } else if (intro_all_black_next_btn_obj != nullptr && intro_all_black_next_btn_obj->active_in_hierarchy()) {
    intro_all_black_hide_btn_click();
  }
}

void event_script::fixed_update() {
  if (event_info_set_obj == nullptr) return;
  eng::vec3 p = event_info_set_obj->local_position();
  // The panel covers a share of the remaining way on each tick, so it slows as it arrives. At a
  // fixed step of 0.02 s the share is 0.1: from 100 units away it moves 10, then 9. The clamp
  // keeps a step longer than 0.2 s from carrying it past the target.
  const float k = std::clamp(5.0f * eng::time::fixed_delta_time(), 0.0f, 1.0f);
  p.y += (float(event_info_y_pos) - p.y) * k;
  event_info_set_obj->set_local_position(p);
}

// ---------------------------------------------------------------- the trigger

void event_script::begin(int stage, int total) {
  // Resets everything that belongs to one scene, so nothing of the previous one leaks in. It
  // starts no step itself; event_chk does that afterwards.
  scene_stage_ = stage;
  talk_total = total;
  running_ = true;
  // May be null for a stage whose scene is not written; the caller has to check before starting a
  // step.
  scene_ = source().find_scene(stage);
  lines_ = scene_ != nullptr ? scene_->lines : nullptr;
  part_ = nullptr;
  part_id_.clear();
  slowed_ = false;
  // Steps are numbered from 1, so 0 means that no step has walked the figure yet.
  walked_by_.fill(0);
  // At a king stage the devil left standing as the boss is the one figure of him: the demon king's second
  // figure, which the steps place and walk off for him, is that boss for the scene.
  const story::stage_row* row = source().table.find(stage);
  if (row != nullptr && row->king && npc != nullptr && monster != nullptr && monster->devil_boss()) {
    npc->stand_in(actor::boss_king_2, monster->boss_now());
  }
  // From here until its progress is stored, a full save writes the game as this scene found it: what
  // its steps hand out in memory is only kept once the scene has been seen to its end.
  call_hook(hooks.save_hold);
  // Tells store_grant that its values must also reach the held rows, and event_end that there is a
  // hold to release.
  save_held_ = true;
}

void event_script::event_chk() {
  // The first step is started below without a press, so the count stands at 1 and the first press
  // asks for step 2.
  talk_step = 1;
  for (eng::ui_text* t : {event_text_left, event_text_right}) {
    if (t == nullptr) continue;
    t->set_text("");
    t->set_color(eng::color::white());
  }
  const story::stage_row* row = source().table.find(gs.game.stage_num);
  // Nothing to tell here, or told already: the battle goes on at once, and neither the overlay nor
  // the save hold is touched.
  if (row == nullptr || gs.game.event_ok_count >= row->stage) {
    call_hook(hooks.next_stage_corou_start);
    return;
  }
  begin(row->stage, row->steps);
  // An unwritten scene still runs its end, so the row's rewards and progress arrive as if it had
  // been played.
  if (scene_ == nullptr) {
    event_pop_open();
    eng::log::debug(row->label);
    eng::log::debug("story: stage " + std::to_string(row->stage) + " has no scene written yet; its end runs now");
    // Cleared before the end starts, so a press during the end's waits finds no scene to advance.
    running_ = false;
    ++end_count_;
    start_coroutine(event_end());
    return;
  }
  // Only 'A' starts its first step before the overlay opens; 'B' and the rest open first and
  // differ just in when the label is logged. Opening lowers the right bubble and sets auto skip
  // anew, so whatever a step has already done to those two by then is overwritten.
  switch (row->order) {
    case 'A':
      eng::log::debug(row->label);
      start_step(1);
      event_pop_open();
      break;
    case 'B':
      eng::log::debug(row->label);
      event_pop_open();
      start_step(1);
      break;
    default:
      event_pop_open();
      eng::log::debug(row->label);
      start_step(1);
      break;
  }
}

void event_script::event_pop_open() {
  set_active(event_pop_obj, true);
  // Read before the hide hook runs, so it records how the scene found the summon. It is only ever
  // raised here; a scene without an active summon leaves an earlier mark standing.
  if (gs.game.summon_active_bool) gs.event.event_sommon_hide_bool = true;
  call_hook(hooks.summon_hide);
  pop_right_down();
  if (event_bottom_black_bg_obj != nullptr) {
    // The band is put back in place in x and y but keeps its own depth, which decides what it
    // covers.
    const eng::vec3 p = event_bottom_black_bg_obj->local_position();
    event_bottom_black_bg_obj->set_local_position(0.0f, kPopBandY, p.z);
    event_bottom_black_bg_obj->set_active(true);
  }
  eng::log::debug(std::string("auto_play = ") + (gs.game.auto_play ? "true" : "false"));
  // Auto play as remembered by the battle becomes auto skip for this scene. It is copied before
  // the hook below ends auto play.
  gs.event.auto_skip_bool = gs.monster.auto_play_true_chk;
  call_hook(hooks.auto_play_end_event);
  set_active(home_pop_wait_obj, false);
}

// ---------------------------------------------------------------- the next button

void event_script::next_button_click() {
  // Guards clicks and keys against a hidden button. The countdown makes the same check itself,
  // while the press action goes straight to event_ok_btn_click and works with the button hidden.
  if (!shown(event_next_btn)) return;
  event_ok_btn_click();
}

void event_script::event_ok_btn_click() {
  if (!running_) {
    eng::log::debug("story: the next button was pressed with no scene running; nothing to start");
    return;
  }
  // A countdown belongs to the showing it started with; whoever presses, it ends here.
  skip_token_.cancel();
  // Clears what the finished step left: the countdown text, a centred left bubble, both lines and
  // the button. The next step has to open the button again through its own action.
  set_text(skip_text, "");
  set_pop_x(event_pop_left, pop_left_x);
  set_text(event_text_left, "");
  set_text(event_text_right, "");
  set_active(event_next_btn, false);
  // The press made at progress 2 drops the game into slow motion and moves on to 3.
  // dispatch_prologue has no part for 3, so the way on from there is through event_end, which
  // turns 3 into 4.
  if (gs.game.intro_chk == 2) {
    eng::time::set_time_scale(0.1f);
    gs.game.intro_chk = 3;
    set_pop_y(event_pop_left, pop_low);
  }
  play(gs, &sound_script::score_up_play);
  // Counts up first: with talk_total 3 the presses ask for steps 2 and 3, and the third press
  // gives 4, which is past the last step and starts the end.
  const int s = ++talk_step;
  if (s > talk_total) {
    // Must fall before the end coroutine starts, or a second press during its waits would start
    // the end again.
    running_ = false;
    ++end_count_;
    start_coroutine(event_end());
    return;
  }
  // Until the prologue is done, steps come from its current part; afterwards they come from the
  // stage's scene.
  if (gs.game.intro_chk < kIntroDone) {
    dispatch_prologue(s);
  } else {
    start_step(s);
  }
}

void event_script::dispatch_prologue(int s) {
  // The progress says which talking part a press belongs to; 2, 3 and 5 have none.
  std::string_view part;
  switch (gs.game.intro_chk) {
    case 0:
      part = "1";
      break;
    case 1:
      part = "2";
      break;
    case 4:
      part = "3";
      break;
    case 6:
      part = "5";
      break;
    default:
      break;
  }
  // Step 1 of a part is never reached by a press, since the count has already moved to 2 by the
  // first one.
  if (part.empty() || s < 2) {
    eng::log::warn("story: no prologue step for progress " + std::to_string(gs.game.intro_chk) + " and step " +
                   std::to_string(s) + "; the overlay stands");
    return;
  }
  // The loaded part must be the one the progress asks for. Step numbers repeat between parts, so
  // without the comparison of ids a part left from earlier could supply the wrong step.
  const story::step* st = part_ != nullptr ? part_->find(s) : nullptr;
  if (st == nullptr || part_id_ != part) {
    eng::log::warn("story: the prologue has no step " + story::prologue_step_id(part, s) +
                   "; the overlay stands");
    return;
  }
  eng::log::debug("story: " + story::prologue_step_id(part_id_, s));
  start_coroutine(play_step(st));
}

void event_script::start_step(int number) {
  // Needs begin to have run: it chooses the scene and the stage. A missing step is only logged,
  // and the scene stays where it is.
  const story::step* st = scene_ != nullptr ? scene_->find(number) : nullptr;
  const story::stage_row* row = source().table.find(scene_stage_);
  if (st == nullptr || row == nullptr) {
    eng::log::warn("story: stage " + std::to_string(scene_stage_) + " has no step " + std::to_string(number) +
                   "; the overlay stands");
    return;
  }
  eng::log::debug("story: " + story::step_id(*row, number));
  start_coroutine(play_step(st));
}

eng::sequence event_script::play_step(const story::step* st) {
  // Runs the actions in order, and only wait and ending let time pass. Nothing stops this
  // coroutine when the next step starts, so a quick press can leave two steps running side by
  // side, the older still sleeping in a wait.
  for (const story::action& a : st->actions) {
    if (a.v == verb::wait) {
      co_await eng::wait(a.x);
    } else if (a.v == verb::ending) {
      // An n of 0 brings the ending page down, and other values take it up; the step goes on once
      // the slide has finished.
      co_await ending_slide(a.n == 0);
    } else if (a.v != verb::npc || !walk_gives_way(*st, a)) {
      run(a);
    }
  }
}

// Keeps a late step from pulling a figure out of a newer step's walk. Say step 3 waits before
// walking a figure and the player presses on; step 4 walks the same figure and leaves 4 in its
// slot. When step 3 wakes, 4 > 3 and its walk is dropped.
bool event_script::walk_gives_way(const story::step& st, const story::action& a) {
  static_assert(actor_count <= kFigureSlots);
  const auto& ops = story::ops(story::owner::npc);
  // An unknown number is let through, so that call can report it.
  if (a.n < 0 || std::size_t(a.n) >= ops.size()) return false;
  const walks::walk_row* row = walks::find(ops[std::size_t(a.n)].name);
  // Operations that are not walks move no figure's claim and always run.
  if (row == nullptr) return false;
  int& by = walked_by_[std::size_t(row->who)];
  // Equal numbers pass, so one step may walk the same figure several times.
  if (by > st.number) {
    eng::log::debug("story: step " + std::to_string(st.number) + "'s " + std::string(ops[std::size_t(a.n)].name) +
                    " gives way to step " + std::to_string(by) + "'s walk of the same figure");
    return true;
  }
  by = st.number;
  return false;
}

// ---------------------------------------------------------------- the overlay

void event_script::set_pop_y(eng::scene_object* pop, float y) {
  // Changes the height alone; x and depth stay, so a bubble moved to the centre remains there.
  if (pop == nullptr) return;
  eng::vec3 p = pop->local_position();
  p.y = y;
  pop->set_local_position(p);
}

void event_script::set_pop_x(eng::scene_object* pop, float x) {
  if (pop == nullptr) return;
  eng::vec3 p = pop->local_position();
  p.x = x;
  pop->set_local_position(p);
}

void event_script::pop_left_on() {
  // Opens the overlay too, and empties both lines so that the new speaker's bubble does not appear
  // with old words in it.
  set_active(event_pop_obj, true);
  set_active(event_pop_right, false);
  set_active(event_pop_left, true);
  set_text(event_text_left, "");
  set_text(event_text_right, "");
}

void event_script::pop_right_on() {
  set_active(event_pop_obj, true);
  set_active(event_pop_right, true);
  set_active(event_pop_left, false);
  set_text(event_text_left, "");
  set_text(event_text_right, "");
}

void event_script::pop_left_pos_x_center() { set_pop_x(event_pop_left, pop_left_center_x); }
void event_script::pop_left_up() { set_pop_y(event_pop_left, pop_high); }
void event_script::pop_left_down() { set_pop_y(event_pop_left, pop_low); }

void event_script::pop_right_up() {
  // The height is kept apart from the object, so it is known even where the scene has no right
  // bubble. Every change of that bubble's height must update both.
  pop_right_height_ = pop_high;
  set_pop_y(event_pop_right, pop_high);
}

void event_script::pop_right_down() {
  pop_right_height_ = pop_low;
  set_pop_y(event_pop_right, pop_low);
}

void event_script::event_next_btn_open() {
  set_active(event_next_btn, true);
  // Numbers each showing of the button. A countdown carries the number it was started with and can
  // tell when a later showing has replaced it.
  ++showing_;
  if (gs.event.auto_skip_bool) start_coroutine(skip_time_go_corou(showing_), &skip_token_);
}

eng::sequence event_script::skip_time_go_corou(std::uint64_t showing) {
  // The text reads 3 at once, 2 after one second, 1 after two, and the press comes after three.
  // The first wait stands outside the loop, because 3 has to be seen before anything is taken off.
  int n = 3;
  set_text(skip_text, "Skip : 3");
  co_await eng::wait(1.0f);
  for (;;) {
    // Checked after each wait, so a stop made during the last second still prevents the press.
    if (!gs.event.auto_skip_bool) {
      set_text(skip_text, "");
      co_return;
    }
    // Its button was pressed meanwhile: the countdown is over, whoever shows the next one.
    if (showing != showing_ || !running_) co_return;
    --n;
    set_text(skip_text, "Skip : " + std::to_string(n));
    if (n == 0) {
      // The press cancels skip_token_, the token this very countdown runs under, so nothing may be
      // left to do after it but return.
      if (shown(event_next_btn)) event_ok_btn_click();
      co_return;
    }
    co_await eng::wait(1.0f);
  }
}

void event_script::event_skip_stop() {
  set_text(skip_text, "");
  // Both flags have to go: the second would otherwise switch auto skip on again at the next scene
  // and have event_end bring auto play back.
  gs.event.auto_skip_bool = false;
  gs.monster.auto_play_true_chk = false;
}

void event_script::string_reset(eng::typewriter* typewriter) {
  if (typewriter == nullptr) return;
  const eng::ui_text* label = typewriter->object().get_component<eng::ui_text>();
  if (label == nullptr) return;
  // Types the text already in the label, so the line must be set first. It is held as a copy,
  // since the label's own text may change while the typing runs.
  const std::string line = label->text();
  typewriter->start(line, type_chars_per_second);
}

void event_script::set_plate(bool left, std::string_view speaker) {
  if (text == nullptr) {
    eng::log::debug("story: no speaker lookup for \"" + std::string(speaker) + "\"");
    return;
  }
  // The lookup leaves its answer in text->name_string, which the next lookup replaces, so it is
  // read at once.
  text->name_string_set(speaker);
  set_text(left ? event_text_left_name_text : event_text_right_name_text, text->name_string);
  if (eng::ui_image* face = left ? event_face_left : event_face_right) {
    std::string picture = content::portrait_sprite(speaker);
    // The hero's face may come from the hook instead; an empty answer keeps the ordinary portrait.
    if (speaker == "player" && hooks.hero_face) {
      if (std::string dressed = hooks.hero_face(); !dressed.empty()) picture = std::move(dressed);
    }
    face->set_sprite(picture);
  }
}

void event_script::set_line(bool left, std::string_view key) {
  eng::ui_text* label = left ? event_text_left : event_text_right;
  const text_table* lines = lines_;
  const int column = text_column(gs.text.language_string);
  // An unknown language or a key without a row leaves the label as it was, and the typewriter
  // below then types that text again.
  if (label != nullptr && lines != nullptr && column >= 0) {
    if (const std::string* s = lines->find(key, column)) {
      label->set_text(*s);
      label->set_alignment(line_anchor(gs));
    }
  }
  string_reset(left ? left_typewriter_text : right_typewriter_text);
}

// ---------------------------------------------------------------- one action

eng::scene_object* event_script::figure(int index) const {
  // Figures assigned to the scene come first; only an empty slot goes on to the walkers. Null
  // means out of range or not in the scene, and callers must expect it.
  if (index < 0 || index >= int(figure_obj.size())) return nullptr;
  if (eng::scene_object* o = figure_obj[std::size_t(index)]) return o;
  // The foes and visitors after the party, in the vocabulary's order: the figures the walks move, unless the
  // one named is the devil left standing as the stage's boss for its story (a king stage), who plays himself.
  // The demon king is always his walking figure: at stage 500 that is the one the scene shows over Hans.
  static constexpr actor kActors[] = {actor::boss_king, actor::mammon, actor::lilith,    actor::ares,
                                      actor::boss_fire, actor::wolf,   actor::ares_human};
  constexpr int kFirstFoe = 6;
  // Index 6 is the first foe and takes kActors[0]; index 12 takes the seventh. The order of
  // kActors must match story::figures() from 6 onwards.
  if (index < kFirstFoe || index - kFirstFoe >= int(std::size(kActors))) return nullptr;
  const std::string_view name = story::figures()[std::size_t(index)];
  const story::stage_row* row = running_ ? source().table.find(scene_stage_) : nullptr;
  if (row != nullptr && row->king && monster != nullptr && monster->devil_boss() && name == monster->boss_name) {
    // If the battle has no boss figure just now, the search falls through to the walking figure.
    if (eng::skeleton_animation* boss = monster->boss_now()) return &boss->object();
  }
  return npc != nullptr ? npc->object_of(kActors[index - kFirstFoe]) : nullptr;
}

eng::skeleton_animation* event_script::figure_skeleton(int f) const {
  // The index has to be a valid one of story::figures(), because the log line below uses it to
  // find the name.
  eng::scene_object* o = figure(f);
  eng::skeleton_animation* sk = o != nullptr ? o->get_component<eng::skeleton_animation>() : nullptr;
  if (sk == nullptr) {
    eng::log::debug("story: figure " + std::string(story::figures()[std::size_t(f)]) + " is not in the scene yet");
  }
  return sk;
}

eng::scene_object* event_script::figure_object(int f) const {
  eng::scene_object* o = figure(f);
  if (o == nullptr) {
    eng::log::debug("story: figure " + std::string(story::figures()[std::size_t(f)]) + " is not in the scene yet");
  }
  return o;
}

void event_script::run(const story::action& a) {
  const action_rows& table = action_table();
  // The verb's own number is the index, which is why action_table places its handlers by verb and
  // not by the order they are written in.
  const auto i = std::size_t(a.v);
  if (i >= table.size() || !table[i]) {
    eng::log::warn("story: no handler for the action " + std::string(story::info(a.v).name));
    return;
  }
  table[i](*this, a);
}

bool event_script::has_action(std::string_view name) {
  const story::verb_info* v = story::find_verb(name);
  if (v == nullptr) return false;
  const action_rows& table = action_table();
  const auto i = std::size_t(v->v);
  return i < table.size() && table[i] != nullptr;
}

const event_script::action_rows& event_script::action_table() {
  // Built once, at the first use, and shared by all instances. The handlers capture nothing, so
  // plain function pointers are enough and the component is passed in with each call.
  static const action_rows table = [] {
    using story::side;
    using A = const story::action&;
    struct row {
      verb v;
      void (*run)(event_script&, A);
    };
    static constexpr row rows[] = {
        // ---- the overlay
        {verb::bubble, [](event_script& e, A a) { a.s == side::left ? e.pop_left_on() : e.pop_right_on(); }},
        {verb::show,
         [](event_script& e, A a) {
           // Switches the two bubbles only; unlike the bubble action it keeps the lines and does
           // not open the overlay.
           set_active(e.event_pop_left, a.s == side::left);
           set_active(e.event_pop_right, a.s == side::right);
         }},
        {verb::center, [](event_script& e, A) { e.pop_left_pos_x_center(); }},
        {verb::raise, [](event_script& e, A a) { a.s == side::left ? e.pop_left_up() : e.pop_right_up(); }},
        {verb::lower, [](event_script& e, A a) { a.s == side::left ? e.pop_left_down() : e.pop_right_down(); }},
        {verb::height,
         [](event_script& e, A a) {
           const bool left = a.s == side::left;
           e.set_pop_y(left ? e.event_pop_left : e.event_pop_right, a.x);
           if (!left) e.pop_right_height_ = a.x;
         }},
        {verb::plate, [](event_script& e, A a) { e.set_plate(a.s == side::left, a.word); }},
        {verb::colour,
         [](event_script& e, A a) {
           if (eng::ui_text* t = a.s == side::left ? e.event_text_left : e.event_text_right) {
             // The number indexes kLineColours directly, so it must be 0, 1 or 2.
             t->set_color(kLineColours[a.n]);
           }
         }},
        {verb::talk,
         [](event_script& e, A a) {
           play(e.gs, a.n == 1 ? &sound_script::talk_1_play
                : a.n == 2 ? &sound_script::talk_2_play
                           : &sound_script::talk_3_play);
         }},
        {verb::line, [](event_script& e, A a) { e.set_line(a.s == side::left, a.word); }},
        {verb::clear_lines,
         [](event_script& e, A) {
           set_text(e.event_text_left, "");
           set_text(e.event_text_right, "");
         }},
        {verb::next, [](event_script& e, A) { e.event_next_btn_open(); }},
        {verb::next_off, [](event_script& e, A) { set_active(e.event_next_btn, false); }},
        {verb::press, [](event_script& e, A) { e.event_ok_btn_click(); }},
        // The step player waits for these itself.
        {verb::ending, [](event_script&, A) {}},
        {verb::wait, [](event_script&, A) {}},
        // ---- the notice panel
        {verb::panel, [](event_script& e, A a) { e.event_info_y_pos = a.n == 1 ? info_shown : info_away; }},
        {verb::icon, [](event_script& e, A a) { e.show_icon(a.m, a.n); }},
        {verb::icons_off, [](event_script& e, A) { e.hide_icons(); }},
        {verb::notice, [](event_script& e, A a) { e.set_notice_text(a.n); }},
        {verb::armor_name,
         [](event_script& e, A a) {
           if (e.text != nullptr) {
             e.text->set_text_armor_name(a.n);
           } else {
             eng::log::debug("story: no text lookup for armor " + std::to_string(a.n) + "'s name");
           }
         }},
        {verb::armor_new, [](event_script& e, A a) { e.gs.armor.get_armor_num = a.n; }},
        // ---- figures
        {verb::anim,
         [](event_script& e, A a) {
           if (auto* sk = e.figure_skeleton(a.n)) sk->set_animation(0, a.word, a.m == 1);
         }},
        {verb::queue,
         [](event_script& e, A a) {
           // Goes on track 0, the one the anim action sets, so it belongs to the same sequence as
           // the animation before it.
           if (auto* sk = e.figure_skeleton(a.n)) sk->add_animation(0, a.word, true, 0.0f);
         }},
        {verb::turn,
         [](event_script& e, A a) {
           if (auto* o = e.figure_object(a.n)) {
             // Mirrors whatever way the figure faces now, so two turns cancel out; the action
             // cannot ask for left or right as such.
             eng::vec2 sc = o->local_scale();
             o->set_local_scale(-sc.x, sc.y);
           }
         }},
        {verb::depth,
         [](event_script& e, A a) {
           if (auto* o = e.figure_object(a.n)) {
             eng::vec3 p = o->world_position();
             p.z = a.x;
             o->set_world_position(p);
           }
         }},
        {verb::depth_of,
         [](event_script& e, A a) {
           if (auto* o = e.figure_object(a.n)) {
             if (auto* other = e.figure_object(a.m)) {
               // Sets the depth relative to the other figure: with that one at z -3 and an x of
               // -0.5, this one goes to -3.5. World positions are used because the two may hang
               // under different parents.
               eng::vec3 p = o->world_position();
               p.z = other->world_position().z + a.x;
               o->set_world_position(p);
             }
           }
         }},
        {verb::x_of_hero,
         [](event_script& e, A a) {
           if (auto* o = e.figure_object(a.n)) {
             if (auto* hero = e.figure_object(0)) {
               // Only x follows the hero, figure 0; with the hero at 2 and an x of -1.5 the figure
               // lands at 0.5. It is placed once and does not keep following.
               eng::vec3 p = o->world_position();
               p.x = hero->world_position().x + a.x;
               o->set_world_position(p);
             }
           }
         }},
        {verb::alpha,
         [](event_script& e, A a) {
           if (auto* sk = e.figure_skeleton(a.n)) sk->set_alpha(a.x);
         }},
        {verb::time_scale,
         [](event_script& e, A a) {
           eng::time::set_time_scale(a.x);
           // Remembers that the change came from a step, so event_end resets the scale only when a
           // step left it altered.
           e.slowed_ = a.x != 1.0f;
         }},
        {verb::party_stop, [](event_script& e, A) { e.gs.player.player_go_right_bool = false; }},
        {verb::party_flag, [](event_script& e, A a) { set_friend_flag(e.gs, a.n, a.m); }},
        // ---- calls, through the call table
        {verb::player, [](event_script& e, A a) { e.call(int(story::owner::player), a.n); }},
        {verb::npc, [](event_script& e, A a) { e.call(int(story::owner::npc), a.n); }},
        {verb::fx, [](event_script& e, A a) { e.call(int(story::owner::fx), a.n); }},
        {verb::sound, [](event_script& e, A a) { e.call(int(story::owner::sound), a.n); }},
        {verb::drop, [](event_script& e, A a) { e.call(int(story::owner::drop), a.n); }},
        {verb::monster, [](event_script& e, A a) { e.call(int(story::owner::monster), a.n); }},
        {verb::dream, [](event_script& e, A a) { e.call(int(story::owner::dream), a.n, a.m); }},
        {verb::fade, [](event_script& e, A a) { e.call(int(story::owner::fade), a.n); }},
        {verb::sword, [](event_script& e, A a) { e.call(int(story::owner::sword), a.n); }},
        {verb::tutorial, [](event_script& e, A a) { e.call(int(story::owner::tutorial), a.n); }},
        {verb::music, [](event_script& e, A a) { e.call(int(story::owner::music), a.n); }},
        // ---- grants (a scene's end)
        {verb::progress, [](event_script& e, A) { e.gs.game.event_ok_count = e.scene_stage_; }},
        {verb::join,
         [](event_script& e, A a) {
           set_friend_flag(e.gs, a.n, 1);
           // The key is built from the number, so companion 4 is stored as FRIEND_4_GET_BOOL. The
           // flag is set first, because the store reads the field.
           e.store_grant("FRIEND_" + std::to_string(a.n) + "_GET_BOOL");
         }},
        {verb::leave,
         [](event_script& e, A a) {
           set_friend_flag(e.gs, a.n, 0);
           e.store_grant("FRIEND_" + std::to_string(a.n) + "_GET_BOOL");
         }},
        {verb::pet,
         [](event_script& e, A a) {
           (a.n == 1 ? e.gs.game.pet_1_level : e.gs.game.pet_2_level) = 1;
           // The number must be 1 or 2: it picks the field above and is spelled into the key here.
           e.store_grant("PET_" + std::to_string(a.n) + "_LEVEL");
         }},
        {verb::armor_grant,
         [](event_script& e, A a) {
           // Stored even when the letter was owned already. A scene cut short before its progress
           // was stored plays again, and its grants must then settle on the same string without
           // doubling a letter.
           if (!own_letter(e.gs.game.armor_save_string, a.word)) eng::log::debug("story: armor " + a.word + " is owned already");
           e.store_grant("ARMOR_SAVE_STRING");
         }},
        {verb::summon_grant,
         [](event_script& e, A a) {
           if (!own_letter(e.gs.game.summon_save_string, a.word)) {
             eng::log::debug("story: summon " + a.word + " is owned already");
           }
           e.store_grant("SUMMON_SAVE_STRING");
         }},
        {verb::summon_level_store, [](event_script& e, A) { e.store_grant("SUMMON_ENT_LV"); }},
        {verb::summon_new,
         [](event_script& e, A a) {
           // The number is set before the call, so the summon component finds it when it runs.
           e.gs.summon.get_summon_num = a.n;
           if (e.summon != nullptr) e.summon->summon_get_set();
         }},
        {verb::artifact,
         [](event_script& e, A a) {
           if (a.n == 0) {
             e.gs.game.artifact_mammon = 1;
             e.store_grant("ARTIFACT_MAMMON");
           } else {
             e.gs.game.artifact_lilith = 1;
             e.store_grant("ARTIFACT_LILITH");
           }
         }},
        {verb::badge,
         [](event_script& e, A a) {
           if (eng::scene_object* b = e.badge_obj[std::size_t(a.n)]) {
             b->set_active(true);
           } else {
             eng::log::debug("story: the badge " + std::string(story::badges()[std::size_t(a.n)]) +
                             " comes with its menu");
           }
         }},
        {verb::hide, [](event_script& e, A) { set_active(e.friend_4_obj, false); }},
    };
    action_rows out(story::verbs().size());
    for (const row& r : rows) {
      const auto i = std::size_t(r.v);
      // On a duplicate the first handler stays and the second is dropped with a warning.
      if (i >= out.size() || out[i] != nullptr) {
        eng::log::warn("story: the action " + std::string(story::info(r.v).name) + " has two handlers");
        continue;
      }
      out[i] = r.run;
    }
    // Checks from the other side, so a verb added to the vocabulary without a handler is named at
    // the start and not first in the middle of a scene.
    for (const story::verb_info& v : story::verbs()) {
      if (out[std::size_t(v.v)] == nullptr) eng::log::warn("story: the action " + std::string(v.name) + " has no handler");
    }
    return out;
  }();
  return table;
}

void event_script::store_grant(const std::string& key) {
  // Stores the value at once, then takes it into the held rows. Without the second step the next
  // full save during the scene would write the value from before the grant over the one just
  // stored.
  store_now(gs, key);
  if (save_held_ && hooks.save_hold_refresh) hooks.save_hold_refresh(key);
}

void event_script::call(int owner_index, int op, int arg) {
  const auto o = story::owner(owner_index);
  const auto list = story::ops(o);
  // Operation numbers count within one owner's list, so the same number means different things for
  // different owners.
  if (op < 0 || std::size_t(op) >= list.size()) {
    eng::log::warn("story: " + std::string(story::owner_name(o)) + " has no operation " + std::to_string(op));
    return;
  }
  const story::op_info& info = list[std::size_t(op)];
  // Told before the ready check, so a listener also hears of operations that are not carried out.
  if (on_call) on_call(story::owner_name(o), info.name);
  if (!info.ready) {
    eng::log::debug("story: " + std::string(story::owner_name(o)) + " " + std::string(info.name) +
                    ": not in the game yet");
    return;
  }
  // Found by name, so the call table need not follow the vocabulary's order. The argument reaches
  // the handler as it is; in the action table only dream passes one.
  if (const call_row* row = find_call(o, info.name)) {
    row->run(*this, arg);
  } else {
    eng::log::warn("story: " + std::string(story::owner_name(o)) + " " + std::string(info.name) +
                   ": no handler in the call table");
  }
}

// ---------------------------------------------------------------- the scene's end

eng::sequence event_script::event_end() {
  hide_icons();
  if (npc != nullptr) npc->stand_in(actor::boss_king_2, nullptr);
  set_active(event_pop_obj, false);
  if (gs.monster.auto_play_true_chk) call_hook(hooks.auto_play_event_end_re_show);

  if (gs.game.intro_chk < kIntroDone) {
    // Each finished talk moves the prologue on: 1 to 2, 3 to 4, 4 to 5, and 6 to done. At 0 the
    // number stays and the battle starts. Nothing of the stage ending below runs for the prologue.
    switch (gs.game.intro_chk) {
      case 0:
        call_hook(hooks.battle_start);
        break;
      case 1:
        gs.game.damage_total = gs.monster.monster_hp * eng::decimal::from_parts(3, 4, false);
        call_hook(hooks.player_act_ani);
        gs.game.battle_start = true;
        gs.game.command_start = true;
        gs.game.intro_chk = 2;
        break;
      case 3:
        gs.game.intro_chk = 4;
        break;
      case 4:
        gs.game.intro_chk = 5;
        prologue_4();
        break;
      case 6:
        gs.game.intro_chk = kIntroDone;
        // Of the progress numbers set in this switch, this alone is written to the store at once.
        store_now(gs, std::string(state::keys::intro_chk));
        // The label said "PROLOGUE" until now; the village shows the stage the game goes on from.
        if (text != nullptr) text->stage_num_set();
        break;
      default:
        break;
    }
    co_return;
  }

  // Slow motion a step left on would stretch the end and every fight after it.
  if (slowed_ && eng::time::time_scale() != 1.0f) {
    eng::log::debug("story: stage " + std::to_string(scene_stage_) + "'s scene left the time scale at " +
                    std::to_string(eng::time::time_scale()) + "; back to 1 for its end");
    eng::time::set_time_scale(1.0f);
  }
  slowed_ = false;
  if (const story::stage_row* row = source().table.find(scene_stage_)) {
    // Rewards and closing actions of the stage, in the row's order. Waits are handled here because
    // their table handler is empty; ending has an empty handler as well, so in this list it would
    // do nothing. Walks run without the check for a newer step.
    for (const story::action& a : row->end) {
      if (a.v == verb::wait) {
        co_await eng::wait(a.x);
      } else {
        run(a);
      }
    }
  }
  event_info_y_pos = info_away;
  // The progress and the release of the held save in one moment: from now on the scene counts as seen.
  store_now(gs, std::string(state::keys::event_ok_count));
  if (save_held_) {
    // Cleared before the hook, so a grant made from inside it no longer tries to refresh rows that
    // are being let go.
    save_held_ = false;
    call_hook(hooks.save_release);
  }
  co_await eng::wait(0.5f);
  call_hook(hooks.next_stage_corou_start);
}

eng::sequence event_script::ending_slide(bool down) {
  if (end_text_set == nullptr) {
    eng::log::debug("story: the ending panel comes with the last scene");
    co_return;
  }
  // Out of sight above the screen the page is not drawn: it shows from its descent to the end of its rise.
  if (down) end_text_set->set_active(true);
  for (;;) {
    eng::vec3 p = end_text_set->local_position();
    // Moves 5 units per turn and stops at the first position past the limit. Coming down from 400
    // it takes 91 moves and rests at -55; going up again it ends at 405. A page already past the
    // limit does not move.
    if (down ? p.y < -50.0f : p.y > 400.0f) {
      if (!down) end_text_set->set_active(false);
      co_return;
    }
    p.y += down ? -5.0f : 5.0f;
    end_text_set->set_local_position(p);
    co_await eng::wait(0.016f);
  }
}

// ---------------------------------------------------------------- the notice panel

void event_script::show_icon(int list, int index) {
  // List 0 is the general icon, 1 the pet's, and all other numbers the armor's; picture and image
  // are chosen by the same rule and must stay in step.
  eng::ui_image* image = list == 0 ? info_icon_Image : list == 1 ? info_icon_pet_Image : info_icon_armor_Image;
  const std::vector<std::string>& sprites =
      list == 0 ? info_icon_sprite_script : list == 1 ? info_icon_pet_sprite_script : info_icon_armor_sprite_script;
  if (image == nullptr) return;
  // White undoes the zero alpha that hide_icons leaves. It comes before the index check, so a
  // number outside the list shows the icon with its former picture.
  image->set_color(eng::color::white());
  if (index >= 0 && index < int(sprites.size())) image->set_sprite(sprites[std::size_t(index)]);
}

void event_script::hide_icons() {
  for (eng::ui_image* i : {info_icon_Image, info_icon_pet_Image, info_icon_armor_Image}) {
    // Hidden by alpha alone: the objects stay active and keep their sprites, so show_icon needs
    // only the colour to bring them back.
    if (i != nullptr) i->set_color({1, 1, 1, 0});
  }
}

void event_script::set_notice_text(int setter) {
  const auto setters = story::notice_setters();
  // A failed name lookup may hand in a negative number; the notice then keeps its old words.
  if (setter < 0 || setter >= int(setters.size())) return;
  const std::string name(setters[std::size_t(setter)]);
  // The one notice whose title is not in the table, since it is the name of an armor.
  if (name == "cloth_open") {
    set_text_cloth_open();
    return;
  }
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  const text_table& table = game_text_table(kNoticeTable);
  // For stage_no_delay the keys are stage_no_delay_title and stage_no_delay_line. Each is looked
  // up by itself, so a missing one leaves only its own label unchanged.
  const std::string* title = table.find(name + "_title", column);
  const std::string* line = table.find(name + "_line", column);
  if (title != nullptr) set_notice_line(gs, info_text_1, *title);
  if (line != nullptr) set_notice_line(gs, info_text_2, *line);
}

void event_script::set_text_cloth_open() {
  // Shows whatever name was looked up last, so the armor's name has to be fetched before this
  // notice is set.
  if (text != nullptr) set_notice_line(gs, info_text_1, text->armor_name_string);
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  if (const std::string* line = game_text_table(kNoticeTable).find("cloth_open_line", column)) {
    set_notice_line(gs, info_text_2, *line);
  }
}

void event_script::set_text_stage_no_delay() {
  set_notice_text(story::find_in(story::notice_setters(), "stage_no_delay"));
}

void event_script::stage_no_delay() {
  // This notice is words only, so icons left by an earlier one are cleared first.
  hide_icons();
  start_coroutine(stage_no_delay_corou());
}

eng::sequence event_script::stage_no_delay_corou() {
  // The words are set before the panel is sent in, so it never slides in with the last notice's
  // text. Effect and sounds follow after 0.2 s, when the panel is on its way, and it is sent off 2
  // s later.
  set_text_stage_no_delay();
  event_info_y_pos = info_shown;
  co_await eng::wait(0.2f);
  if (effects != nullptr) effects->FX_item_get_play();
  play(gs, &sound_script::fever_start_play);
  play(gs, &sound_script::item_get_play);
  co_await eng::wait(2.0f);
  event_info_y_pos = info_away;
}

}  // namespace qm
