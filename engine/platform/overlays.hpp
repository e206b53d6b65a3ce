// What the desktop stand-ins for the phone's own screens show on top of the game: the simulated rewarded-ad
// panel (a countdown, then the reward), the local games-service panel (leaderboard or achievements) and a
// short notice after a share. They catch the pointer while open, so the game behind gets no clicks.
#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace eng {
class simulated_ads;
class local_games_service;
class clipboard_share;
}  // namespace eng

namespace eng::platform {

class scene_painter;

class overlays {
 public:
  static constexpr double notice_seconds = 2.0;

  overlays(simulated_ads* ads, local_games_service* games, clipboard_share* share)
      : ads_(ads), games_(games), share_(share) {}

  // Real (unscaled) seconds since the last tick: runs the ad countdown and the notice timer.
  void tick(double real_dt);

  // True while a panel is open (the pointer belongs to it).
  bool modal() const;
  // Pointer in canvas units; true when the overlay took it.
  bool pointer_down(vec2 canvas_point);
  bool pointer_up(vec2 canvas_point);

  void draw(scene_painter& p);

  // Canvas rects of the panels' buttons (for drawing, clicking and tests).
  static rect ad_button_rect();
  static rect games_button_rect();
  const std::string& notice() const { return notice_; }

 private:
  void draw_ad(scene_painter& p);
  void draw_games(scene_painter& p);

  simulated_ads* ads_;
  local_games_service* games_;
  clipboard_share* share_;
  bool pressed_ad_ = false;
  bool pressed_games_ = false;
  unsigned seen_serial_ = 0;
  std::string notice_;
  double notice_left_ = 0.0;
  std::string scratch_;
};

}  // namespace eng::platform
