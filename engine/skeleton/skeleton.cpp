/*
 * Plays a rig's animations on separate tracks, each with a current entry, a clock and a queue of
 * entries waiting to take over. update() advances the busy tracks, records starts and completions
 * in events_, and delivers them only after the tracks have moved, so a listener never sees a
 * half-advanced figure. Entries refer to animations by index into the rig. What a slot shows is
 * worked out on request from overrides, current animations and rig defaults.
 */
#include "engine/skeleton/skeleton.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

namespace {

const std::string kNone;

// Sums of float frame deltas land a hair either side of a boundary; within this relative margin it counts as reached.
constexpr double kMargin = 1.0 / 4194304.0;  // 2^-22

// The margin scales with the target, about one microsecond at 4 s. A target of 0 or less gets no
// margin.
bool reached(double t, double target) { return target <= 0.0 ? t >= target : t >= target - target * kMargin; }

// Whole cycles of a loop of length d played by time t.
double cycles(double t, double d) {
  if (d <= 0.0) return 0.0;
  double n = std::floor(t / d);
  if (n < 0.0) n = 0.0;
  // floor can land one short of a boundary: with d = 0.5 and t = 1.49999999 it gives 2, yet 1.5
  // counts as reached, so the result is 3.
  if (reached(t, (n + 1.0) * d)) n += 1.0;
  return n;
}

// Figures without a rig share this one empty definition. The constructor falls back to it on null,
// so the other methods dereference rig_ without a check.
const std::shared_ptr<const rig_def>& empty_rig() {
  static const std::shared_ptr<const rig_def> rig = std::make_shared<const rig_def>();
  return rig;
}

}  // namespace

skeleton::skeleton() : skeleton(empty_rig()) {}

skeleton::skeleton(std::shared_ptr<const rig_def> rig) : rig_(rig ? std::move(rig) : empty_rig()) {
  skin_ = rig_->default_skin();
  // Overrides are indexed like the rig's slots, so the two sizes must match.
  slot_override_.resize(rig_->slots.size());
  events_.reserve(16);
  // Room for a few queued entries per track, so the first chain of three (a run, a delayed run, an idle)
  // queued in the middle of a battle allocates nothing.
  for (track_state& t : tracks_) t.queue.reserve(4);
}

// An unknown name makes find() return null, which ends in the empty rig rather than a failure.
skeleton::skeleton(const rig_library& library, std::string_view rig_name) : skeleton(library.find(rig_name)) {}

// ---- tracks ----

bool skeleton::valid_track(int track, const char* what) const {
  if (track >= 0 && track < track_count) return true;
  log::debug("skeleton '" + rig_->name + "': " + what + " on track " + std::to_string(track) +
             ", which does not exist");
  return false;
}

int skeleton::find_animation(std::string_view animation, const char* what) const {
  int i = rig_->animation_index(animation);
  if (i < 0) log::debug("skeleton '" + rig_->name + "': " + what + ": no animation '" + std::string(animation) + "'");
  return i;
}

double skeleton::anim_duration(int anim) const {
  return anim >= 0 ? static_cast<double>(rig_->animations[static_cast<std::size_t>(anim)].duration) : 0.0;
}

const skeleton::track_state* skeleton::track_at(int track) const {
  return track >= 0 && track < track_count ? &tracks_[track] : nullptr;
}

bool skeleton::set_animation(int track, std::string_view animation, bool loop) {
  if (!valid_track(track, "set_animation")) return false;
  int anim = find_animation(animation, "set_animation");
  if (anim < 0) return false;
  track_state& t = tracks_[track];
  // Bad tracks and unknown names have returned by now, so a failed call leaves the track playing
  // as before. No start event is recorded here; advance_track() records one at a hand-over.
  t.queue.clear();
  t.current = entry{anim, loop, 0.0, false};
  t.time = 0.0;
  return true;
}

bool skeleton::add_animation(int track, std::string_view animation, bool loop, float delay) {
  if (!valid_track(track, "add_animation")) return false;
  int anim = find_animation(animation, "add_animation");
  if (anim < 0) return false;
  track_state& t = tracks_[track];
  const double d = std::isfinite(delay) ? static_cast<double>(delay) : 0.0;

  if (!t.busy()) {
    if (d <= 0.0) {
      t.current = entry{anim, loop, 0.0, false};
      t.time = 0.0;
    } else {
      // The empty current entry lets t.time measure the delay from 0 before the queued animation
      // takes over.
      t.current = entry{};
      t.time = 0.0;
      t.queue.push_back(entry{anim, loop, d, false});
    }
    return true;
  }

  // due counts from the start of the entry ahead, and a positive delay is used as it stands. Zero
  // or less means the end of that entry: a 2 s loop at 4.5 s has played 2 cycles, so due is 2 * 3
  // = 6, while a 2 s one-shot already at 3 s gives 3 and hands over at the next update.
  double due = d;
  if (d <= 0.0) {
    // Behind a queued entry (or an empty wait) nothing has played yet: its full length.
    const bool behind_current = t.queue.empty();
    const entry& prev = behind_current ? t.current : t.queue.back();
    const double len = anim_duration(prev.anim);
    const double elapsed = behind_current ? t.time : 0.0;
    if (prev.loop)
      due = len > 0.0 ? len * (cycles(elapsed, len) + 1.0) : elapsed;
    else
      due = std::max(len, elapsed);
  }
  t.queue.push_back(entry{anim, loop, due, false});
  return true;
}

void skeleton::clear_track(int track) {
  if (!valid_track(track, "clear_track")) return;
  track_state& t = tracks_[track];
  std::vector<entry> queue = std::move(t.queue);
  queue.clear();  // keeps its capacity, so a hurt animation per strike allocates nothing
  t = track_state{};
  t.queue = std::move(queue);
}

void skeleton::clear_tracks() {
  for (auto& t : tracks_) {
    t.current = entry{};
    t.time = 0.0;
    t.queue.clear();  // keeps its capacity
  }
}

void skeleton::update(double dt) {
  // A bad dt becomes a zero step instead of an early return, so entries already due still hand
  // over and recorded events still go out.
  double step = std::isfinite(dt) && dt > 0.0 ? dt * static_cast<double>(time_scale_) : 0.0;
  if (!(step > 0.0)) step = 0.0;  // a negative or NaN figure time scale holds the figure
  for (int i = 0; i < track_count; ++i)
    if (tracks_[i].busy()) advance_track(i, tracks_[i], step);
  dispatch_events();
}

// Splits the step at each hand-over it crosses, so a long step can run through several queued
// entries without losing time. With the clock at 0.9, a step of 0.3 and an entry due at 1.0, t1 is
// 1.2; the entry takes over and continues with 0.2. A completion is recorded before the start of
// the entry that follows it.
void skeleton::advance_track(int index, track_state& t, double step) {
  double t0 = t.time;
  double t1 = t0 + step;
  for (;;) {
    const bool hand_over = !t.queue.empty() && reached(t1, t.queue.front().due_after);
    const double due = hand_over ? t.queue.front().due_after : 0.0;
    if (t.current.anim >= 0) {
      // Time past the hand-over belongs to the next entry, so completion is judged only up to due.
      const double end = hand_over ? std::min(t1, due) : t1;
      const double len = anim_duration(t.current.anim);
      bool completed = false;
      if (t.current.loop && len > 0.0) {
        // A step that crosses several cycle ends still records a single completion.
        completed = cycles(end, len) > cycles(t0, len);
      } else if (!t.current.finished && reached(end, len)) {
        // The flag stops a one-shot, or a loop of zero length, from completing again on every
        // update.
        t.current.finished = true;
        completed = true;
      }
      if (completed) events_.push_back(event{true, index, t.current.anim});
    }
    if (!hand_over) {
      t.time = t1;
      return;
    }
    t.current = t.queue.front();
    t.queue.erase(t.queue.begin());
    t0 = 0.0;
    // reached() can accept a t1 slightly below due, which would leave a negative remainder.
    t1 = std::max(0.0, t1 - due);
    events_.push_back(event{false, index, t.current.anim});
  }
}

void skeleton::dispatch_events() {
  if (dispatching_) return;  // a listener's nested update: the outer loop delivers these too
  dispatching_ = true;
  // A listener may call update() and append to events_, so the size is read again on each pass and
  // the event is copied before the call; a reference could dangle once the vector grows.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const event e = events_[i];
    const std::string& name = rig_->animations[static_cast<std::size_t>(e.anim)].name;
    if (e.complete) {
      if (on_complete_) on_complete_(e.track, name);
    } else if (on_start_) {
      on_start_(e.track, name);
    }
  }
  events_.clear();
  dispatching_ = false;
}

// ---- read-back ----

const std::string& skeleton::current_animation(int track) const {
  const track_state* t = track_at(track);
  if (!t || t->current.anim < 0) return kNone;
  return rig_->animations[static_cast<std::size_t>(t->current.anim)].name;
}

bool skeleton::has_animation(int track) const {
  const track_state* t = track_at(track);
  return t && t->current.anim >= 0;
}

bool skeleton::loop(int track) const {
  const track_state* t = track_at(track);
  return t && t->current.anim >= 0 && t->current.loop;
}

double skeleton::track_time(int track) const {
  const track_state* t = track_at(track);
  return t && t->current.anim >= 0 ? t->time : 0.0;
}

float skeleton::duration(int track) const {
  const track_state* t = track_at(track);
  return t ? static_cast<float>(anim_duration(t->current.anim)) : 0.0f;
}

double skeleton::animation_time(int track) const {
  const track_state* t = track_at(track);
  if (!t || t->current.anim < 0) return 0.0;
  const double len = anim_duration(t->current.anim);
  if (len <= 0.0) return 0.0;
  if (!t->current.loop) return reached(t->time, len) ? len : t->time;
  // At a cycle end this gives 0, not len. When cycles() counts a boundary slightly early the
  // difference is just below zero, and the clamp lifts it to 0.
  const double in_cycle = t->time - cycles(t->time, len) * len;
  return std::clamp(in_cycle, 0.0, len);
}

float skeleton::progress(int track) const {
  const track_state* t = track_at(track);
  if (!t || t->current.anim < 0) return 0.0f;
  const double len = anim_duration(t->current.anim);
  // With no length to divide by, a one-shot stands at its end and a loop at its start.
  if (len <= 0.0) return t->current.loop ? 0.0f : 1.0f;
  return static_cast<float>(std::clamp(animation_time(track) / len, 0.0, 1.0));
}

bool skeleton::is_complete(int track) const {
  const track_state* t = track_at(track);
  if (!t || t->current.anim < 0) return false;
  // The clock of a loop keeps growing, so a loop counts as complete from the end of its first
  // cycle onwards.
  return reached(t->time, anim_duration(t->current.anim));
}

std::size_t skeleton::queued_count(int track) const {
  const track_state* t = track_at(track);
  return t ? t->queue.size() : 0;
}

std::vector<skeleton::queued_entry> skeleton::queued(int track) const {
  std::vector<queued_entry> out;
  const track_state* t = track_at(track);
  if (!t) return out;
  for (const entry& e : t->queue)
    out.push_back(queued_entry{rig_->animations[static_cast<std::size_t>(e.anim)].name, e.loop, e.due_after});
  return out;
}

// ---- skin and slots ----

bool skeleton::set_skin(std::string_view skin) {
  if (!rig_->has_skin(skin)) {
    log::debug("skeleton '" + rig_->name + "': no skin '" + std::string(skin) + "'");
    return false;
  }
  skin_.assign(skin);
  // Attachments set by hand do not survive set_skin(), even when the same skin is chosen again.
  for (auto& o : slot_override_) o.reset();
  return true;
}

void skeleton::set_to_setup_pose() {
  for (auto& o : slot_override_) o.reset();
}

bool skeleton::set_attachment(std::string_view slot, std::string_view attachment) {
  int i = rig_->slot_index(slot);
  if (i < 0) {
    log::debug("skeleton '" + rig_->name + "': no slot '" + std::string(slot) + "' for attachment '" +
               std::string(attachment) + "'");
    return false;
  }
  // An empty attachment is stored as an override too and keeps the slot empty; only a reset hands
  // the slot back to the animations and the default.
  slot_override_[static_cast<std::size_t>(i)] = std::string(attachment);
  return true;
}

// An override wins, then the current animations from the highest track down, then the slot's
// default: if tracks 0 and 2 both key the slot, track 2 decides. A finished one-shot still counts
// while it is current. The reference may point into an override, so copy the string before
// changing attachments or skin.
const std::string& skeleton::attachment(std::string_view slot) const {
  int i = rig_->slot_index(slot);
  if (i < 0) return kNone;
  if (const auto& o = slot_override_[static_cast<std::size_t>(i)]) return *o;
  for (int t = track_count - 1; t >= 0; --t) {
    const int anim = tracks_[t].current.anim;
    if (anim < 0) continue;
    for (const rig_slot_key& k : rig_->animations[static_cast<std::size_t>(anim)].keys)
      if (k.slot == slot) return k.attachment;
  }
  return rig_->slots[static_cast<std::size_t>(i)].default_attachment;
}

}  // namespace eng
