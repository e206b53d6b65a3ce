// One animated figure on a rig: animation tracks, skin, slot attachments, colour.
//
// Each track plays one entry at a time and may hold a queue of entries waiting behind it. Track 0 is the body;
// higher tracks layer on top (the renderer applies them in track order).
//
// Timing. update(dt) adds dt x time_scale() to every busy track. Times are kept in double. An entry due T seconds
// after its predecessor's start takes over in the first update where the predecessor's time reaches T, "reaches"
// taken to float precision (a relative margin of 2^-22, as timed waits use, so 48 steps of 1/60 s reach 0.8 s);
// the time past T carries into the new entry. Several entries can take over within one update.
//
// When a queued entry is due (fixed when it is queued):
//   delay > 0   delay seconds after the previous entry's start;
//   delay <= 0  once the previous entry has played through: its duration; for a looping entry already running, the
//               end of the loop cycle in progress (a looping 1.0 s entry at 2.3 s hands over at 3.0 s).
// On an empty track, add_animation with delay <= 0 acts as set_animation; with delay > 0 the track stays empty
// until the delay has passed.
//
// A looping entry wraps its time; a one-shot entry with nothing queued holds its last frame (its animation time
// stays at the duration and is_complete() is true).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/skeleton/rig.hpp"

namespace eng {

class skeleton {
 public:
  static constexpr int track_count = 8;

  // A queued entry as read back by tests and tools.
  struct queued_entry {
    std::string_view animation;
    bool loop = false;
    double due_after = 0.0;  // seconds after the previous entry's start
  };

  // Called from update() with the track and the entry's animation name. Listeners may change the figure.
  using listener = std::function<void(int track, const std::string& animation)>;

  // A figure on an empty rig (plays nothing; every name is unknown).
  skeleton();
  explicit skeleton(std::shared_ptr<const rig_def> rig);
  // Looks the rig up in the library; an unknown name gives an empty rig (the library logs).
  skeleton(const rig_library& library, std::string_view rig_name);

  const rig_def& rig() const { return *rig_; }

  // --- animation ---
  // Replaces the track's entry and its queue at once; the new entry starts at time 0. An unknown animation or track
  // logs a line and changes nothing (returns false).
  bool set_animation(int track, std::string_view animation, bool loop);
  // Queues an entry behind the track's last one (see the timing rules above). Unknown names log, change nothing.
  bool add_animation(int track, std::string_view animation, bool loop, float delay = 0.0f);
  void clear_track(int track);
  void clear_tracks();

  // dt is already scaled by the caller (the frame's scaled delta); the figure's own time scale multiplies it.
  // Negative or non-finite steps count as 0.
  void update(double dt);
  void set_time_scale(float s) { time_scale_ = s; }
  float time_scale() const { return time_scale_; }

  // --- read-back per track (an out-of-range track reads as empty) ---
  // The playing entry's animation name; "" when the track is empty (or only waiting for a delayed entry).
  const std::string& current_animation(int track) const;
  bool has_animation(int track) const;
  bool loop(int track) const;
  // Seconds since the entry started, unbounded.
  double track_time(int track) const;
  // The time the pose is taken at: wrapped into [0, duration) for a loop, clamped to the duration for a one-shot.
  double animation_time(int track) const;
  // animation_time / duration in [0, 1] (0 for a zero-length animation, except a finished one-shot: 1).
  float progress(int track) const;
  // The entry has played through at least once.
  bool is_complete(int track) const;
  float duration(int track) const;
  std::size_t queued_count(int track) const;
  std::vector<queued_entry> queued(int track) const;

  void set_start_listener(listener l) { on_start_ = std::move(l); }
  // Fires each time an entry plays through (every cycle of a loop, once for a one-shot).
  void set_complete_listener(listener l) { on_complete_ = std::move(l); }

  // --- skin and slots ---
  // Switches the skin and drops every attachment set with set_attachment (slots show what the playing
  // animations key, else their defaults).
  // An unknown skin logs and changes nothing.
  bool set_skin(std::string_view skin);
  const std::string& skin() const { return skin_; }
  // The setup pose: drops the attachments set with set_attachment. Tracks, skin and colours are untouched.
  void set_to_setup_pose();
  // Shows the named attachment in the slot ("" empties it). An unknown slot logs and changes nothing.
  bool set_attachment(std::string_view slot, std::string_view attachment);
  // What the slot shows now: the attachment set on it, else what a playing animation keys on it (the highest
  // track's, as later tracks draw over earlier ones), else its default; "" for an empty or unknown slot. So a
  // set attachment holds through later animations until a skin change or the setup pose drops it; keys hold
  // only while their animation plays.
  const std::string& attachment(std::string_view slot) const;

  // --- colour (kept exactly as written, also outside [0, 1]; clamped only when drawn) ---
  float alpha() const { return color_.a; }
  void set_alpha(float a) { color_.a = a; }
  color get_color() const { return color_; }
  void set_color(color c) { color_ = c; }
  // Lifts the figure's dark tones towards this colour: (0, 0, 0, 0) is neutral, (0.7, 0.7, 0.7, 1) washes the
  // figure out for a hit flash.
  color black_tint() const { return black_tint_; }
  void set_black_tint(color c) { black_tint_ = c; }

 private:
  struct entry {
    int anim = -1;  // -1: nothing (an empty track waiting for a delayed entry)
    bool loop = false;
    double due_after = 0.0;  // for queued entries: seconds after the previous entry's start
    bool finished = false;   // a one-shot's completion has been reported
  };
  struct track_state {
    entry current;
    double time = 0.0;  // of the current entry (or of the wait on an empty track)
    std::vector<entry> queue;
    bool busy() const { return current.anim >= 0 || !queue.empty(); }
  };
  struct event {
    bool complete;  // else start
    int track;
    int anim;
  };

  bool valid_track(int track, const char* what) const;
  int find_animation(std::string_view animation, const char* what) const;
  double anim_duration(int anim) const;
  const track_state* track_at(int track) const;
  void advance_track(int index, track_state& t, double step);
  void dispatch_events();

  std::shared_ptr<const rig_def> rig_;
  track_state tracks_[track_count];
  float time_scale_ = 1.0f;
  std::string skin_;
  std::vector<std::optional<std::string>> slot_override_;  // per rig slot; set by set_attachment
  color color_ = color::white();
  color black_tint_ = color::clear();
  listener on_start_;
  listener on_complete_;
  std::vector<event> events_;
  bool dispatching_ = false;
};

}  // namespace eng
