/*
 * Turns each SDL event into calls on the UI, the key state or the frame loop. Pointer positions go
 * through window_to_canvas first; a press is then offered to the overlays, and reaches the UI only
 * if they refuse it. overlay_press_ remembers an overlay's press until its release, so that the
 * moves and the release in between stay away from the UI. The minimise and focus flags reduce
 * repeated window events to one notification per change.
 */
#include "engine/platform/input_router.hpp"

#include "engine/platform/overlays.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/ui_input.hpp"

namespace eng::platform {

vec2 window_to_canvas(const ui_canvas& view, vec2 p, int window_w, int window_h) {
  const letterbox& box = view.fitted();
  // A 1600 pixel output in an 800 point window gives a ratio of 2, so point 100 becomes pixel 200.
  // While the window size is still 0 the ratio is 1.
  const float kx = window_w > 0 ? float(box.window_w) / float(window_w) : 1.0f;
  const float ky = window_h > 0 ? float(box.window_h) / float(window_h) : 1.0f;
  return view.window_to_canvas({p.x * kx, p.y * ky});
}

std::optional<key> key_for(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return key::left;
    case SDLK_RIGHT: return key::right;
    case SDLK_UP: return key::up;
    case SDLK_DOWN: return key::down;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return key::escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::enter;
    case SDLK_SPACE: return key::space;
    case SDLK_F1: return key::f1;
    default: return std::nullopt;
  }
}

void input_router::pointer_down(vec2 c) {
  button_down_ = true;
  // The overlays are asked before the bounds test, so they can also take presses on the letterbox
  // bars.
  if (top_ != nullptr && top_->pointer_down(c)) {
    overlay_press_ = true;
    return;
  }
  overlay_press_ = false;
  // Presses on the letterbox bars reach nothing.
  if (!ui_canvas::bounds().contains(c)) return;
  ui_.pointer_down(c);
}

void input_router::pointer_up(vec2 c) {
  button_down_ = false;
  // A modal overlay gets the release even when the UI took the press, as when it opened in
  // between. The UI's press is then cancelled, since its release will not reach it.
  if (overlay_press_ || (top_ != nullptr && top_->modal())) {
    overlay_press_ = false;
    if (top_ != nullptr) top_->pointer_up(c);
    if (ui_.pointer_held()) ui_.cancel();
    return;
  }
  if (ui_.pointer_held()) ui_.pointer_up(c);
}

void input_router::handle(const SDL_Event& e, const ui_canvas& view) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Key repeats are dropped, so a held key counts as one press.
      if (e.key.repeat != 0) break;
      const std::optional<key> k = key_for(e.key.keysym.sym);
      if (!k) {
        if (e.type == SDL_KEYDOWN) input_state::current().other_key_down();
        break;
      }
      if (e.type == SDL_KEYDOWN) {
        input_state::current().key_down(*k);
      } else {
        input_state::current().key_up(*k);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      pointer_down(window_to_canvas(view, {float(e.button.x), float(e.button.y)}, window_w_, window_h_));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      pointer_up(window_to_canvas(view, {float(e.button.x), float(e.button.y)}, window_w_, window_h_));
      break;
    case SDL_MOUSEMOTION:
      if (overlay_press_ || (top_ != nullptr && top_->modal())) break;
      ui_.pointer_move(window_to_canvas(view, {float(e.motion.x), float(e.motion.y)}, window_w_, window_h_));
      break;
    case SDL_MOUSEWHEEL: {
      if (top_ != nullptr && top_->modal()) break;
      // preciseY can hold fractions of a notch; when it is zero the whole count in y is used. A
      // flipped wheel reports the opposite sign, which is undone here.
      const float notches = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : float(e.wheel.y);
      const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      if (notches != 0.0f) ui_.wheel(notches * sign);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimised_) {
            minimised_ = true;
            loop_.notify_pause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) {
            minimised_ = false;
            loop_.notify_pause(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (focused_) {
            focused_ = false;
            // The button may be released over another window without an event here, so a held
            // press is cancelled now and cannot complete later.
            if (ui_.pointer_held()) ui_.cancel();
            button_down_ = overlay_press_ = false;
            loop_.notify_focus(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!focused_) {
            focused_ = true;
            loop_.notify_focus(true);
          }
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          set_window_size(e.window.data1, e.window.data2);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace eng::platform
