// SDL events -> the game: the mouse (and touch, which SDL turns into mouse events) to the UI in canvas
// units, the arrow keys, Escape (the back key), Enter, Space and F1 to the key state, and the window's
// minimise, focus and close to the frame loop's notifications.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/math.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/canvas.hpp"

namespace eng {
class runtime;
class ui_input;
}  // namespace eng

namespace eng::platform {

class overlays;

// Window coordinates (SDL's points) -> canvas units, through the output's pixel size (high-DPI windows have
// more pixels than points). view holds the letterbox fitted to the output pixels.
vec2 window_to_canvas(const ui_canvas& view, vec2 window_point, int window_w, int window_h);

std::optional<key> key_for(SDL_Keycode code);

class input_router {
 public:
  input_router(runtime& loop, ui_input& ui, overlays* top = nullptr) : loop_(loop), ui_(ui), top_(top) {}

  // Window size in points (for the high-DPI ratio).
  void set_window_size(int w, int h) {
    window_w_ = w;
    window_h_ = h;
  }
  // Feeds one event. view: the letterbox of the current output.
  void handle(const SDL_Event& e, const ui_canvas& view);

  bool quit() const { return quit_; }
  bool minimised() const { return minimised_; }

 private:
  void pointer_down(vec2 c);
  void pointer_up(vec2 c);

  runtime& loop_;
  ui_input& ui_;
  overlays* top_;
  int window_w_ = 0;
  int window_h_ = 0;
  bool quit_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool button_down_ = false;
  bool overlay_press_ = false;
};

}  // namespace eng::platform
