// Keyboard state as the game sees it: held keys and this frame's presses and releases.
// The platform (or the test harness) feeds events; the frame loop clears the per-frame edges.
#pragma once
#include <array>
#include <cstdint>

namespace eng {

enum class key : std::uint8_t { left, right, up, down, escape, enter, space, f1, count };

class input_state {
 public:
  static input_state& current();

  void key_down(key k);
  void key_up(key k);
  // True while the key is down, and in the frame it went down even if it came up again before the
  // frame ran (a quick tap between two frames still counts once).
  bool held(key k) const { return held_[idx(k)] || pressed_[idx(k)]; }
  // True in the frame the key went down (key repeat does not count).
  bool pressed(key k) const { return pressed_[idx(k)]; }
  bool released(key k) const { return released_[idx(k)]; }
  // A key the game has no name for went down: it counts for any_pressed() only.
  void other_key_down();
  // True in the frame any key went down, named or not, captured or not.
  bool any_pressed() const { return any_pressed_; }
  // While captured, keys going down reach no held or pressed state (a screen that wakes on any key takes the
  // key for itself); keys already held stay held.
  void set_captured(bool on) { captured_ = on; }
  bool captured() const { return captured_; }
  // Called by the frame loop at the end of each frame.
  void end_frame();
  void reset();

 private:
  static constexpr std::size_t idx(key k) { return static_cast<std::size_t>(k); }
  static constexpr std::size_t kCount = static_cast<std::size_t>(key::count);
  std::array<bool, kCount> held_{};
  std::array<bool, kCount> pressed_{};
  std::array<bool, kCount> released_{};
  bool any_pressed_ = false;
  bool captured_ = false;
};

}  // namespace eng
