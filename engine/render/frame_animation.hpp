// Frame-by-frame pictures: a sprite list stepped at a frame rate of scaled time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace eng {

// An ordered list of sprite names (animation frames, or the looks of a button: 0 normal, 1 selected).
struct sprite_list {
  std::vector<std::string> sprites;

  sprite_list() = default;
  sprite_list(std::initializer_list<std::string> names) : sprites(names) {}
  explicit sprite_list(std::vector<std::string> names) : sprites(std::move(names)) {}

  std::size_t size() const { return sprites.size(); }
  bool empty() const { return sprites.empty(); }
  // The name at index i, or "" when the list has no such entry.
  const std::string& at(std::size_t i) const;
};

// Steps its target through a sprite list: frame k shows from k / rate to (k + 1) / rate seconds
// of scaled time after play(). Looping wraps to frame 0; a one-shot animation holds its last frame
// and stops playing once that frame's time is over. Nothing moves at time scale 0.
class frame_animation : public component {
 public:
  // Receives each frame's sprite name and index as it comes up (a UI image, a custom display).
  using frame_callback = std::function<void(const std::string& sprite, std::size_t index)>;

  frame_animation() = default;
  frame_animation(sprite_list frames, float frames_per_second, bool loop)
      : frames_(std::move(frames)), rate_(frames_per_second), loop_(loop) {}

  void set_frames(sprite_list frames);
  const sprite_list& frames() const { return frames_; }
  // Frames per second of scaled time; <= 0 holds the current frame.
  void set_frame_rate(float frames_per_second) { rate_ = frames_per_second; }
  float frame_rate() const { return rate_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  // Plays from the start when the component starts.
  void set_play_on_start(bool p) { play_on_start_ = p; }

  // Targets: a sprite renderer (by default the one on the same object) and/or a callback.
  void set_target(sprite_renderer* r) { target_ = r; }
  void set_callback(frame_callback cb) { callback_ = std::move(cb); }

  // Restarts from frame 0 and shows it at once. An empty list logs and does not play.
  void play();
  // Stops on the frame now showing.
  void stop() { playing_ = false; }
  bool is_playing() const { return playing_; }
  std::size_t current_frame() const { return frame_; }

  // Moves the animation on by dt seconds (update() does this with the frame's scaled delta).
  void advance(float dt);

  void start() override;
  void update() override;

 private:
  void show(std::size_t index);

  sprite_list frames_;
  float rate_ = 12.0f;
  bool loop_ = true;
  bool play_on_start_ = false;
  bool playing_ = false;
  double position_ = 0.0;  // in frames since the start of the current cycle
  std::size_t frame_ = 0;
  sprite_renderer* target_ = nullptr;
  bool target_looked_up_ = false;
  frame_callback callback_;
};

}  // namespace eng
