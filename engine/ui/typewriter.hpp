// Typewriter: reveals a text into the ui_text on the same object, one Unicode code point at a time.
//
// Paired rich-text tags are never typed: they appear whole with the first character they style, and
// tags still open at the cut are closed, so every shown prefix parses to the same styles as the full
// text. Unpaired tags are plain text and are typed like any other characters. Pace: floor(t x cps)
// code points after t seconds of scaled time (or unscaled, by flag), advanced in update().
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/ui/rich_text.hpp"

namespace eng {

class ui_text;

class typewriter : public component {
 public:
  // Starts typing `full` from nothing at `chars_per_second` (not positive: shows it all at once).
  void start(std::string_view full, float chars_per_second);
  // Types the same text again from nothing.
  void restart();
  // Shows the whole text now.
  void skip();
  bool is_done() const { return revealed_ >= unit_end_.size(); }
  bool running() const { return running_; }

  bool unscaled_time() const { return unscaled_; }
  void set_unscaled_time(bool on) { unscaled_ = on; }
  float chars_per_second() const { return cps_; }

  const std::string& full_text() const { return full_; }
  std::size_t revealed() const { return revealed_; }
  std::size_t total() const { return unit_end_.size(); }

  // Moves the clock on by that many seconds (update() passes this frame's delta).
  void advance(double seconds);
  void update() override;

 private:
  void show(std::size_t n);

  ui_text* target_ = nullptr;
  std::string full_;
  std::vector<std::size_t> unit_end_;  // byte offset just after each typed code point
  std::vector<rich_tag> tags_;         // paired tags of full_
  std::vector<const rich_tag*> open_;  // scratch: tags open at the cut
  std::string shown_;                  // scratch: the prefix written to the text
  rich_text_parser parser_;
  double elapsed_ = 0.0;
  float cps_ = 0.0f;
  std::size_t revealed_ = 0;
  bool running_ = false;
  bool unscaled_ = false;
};

}  // namespace eng
