/*
 * Draws and runs the ad panel, the games panel and the share notice on top of the game, in canvas
 * units with y pointing up. Pointer handling and drawing both test the ad panel first, so when
 * both panels are open, clicks go to the one on screen. A press sets a flag that the next release
 * consumes, and drawing reads the same flag to darken the button. Each of the three services may
 * be null.
 */
#include "engine/platform/overlays.hpp"

#include <cmath>
#include <string>

#include "engine/platform/painter.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/share_service.hpp"
#include "engine/services/simulated_ads.hpp"

namespace eng::platform {

namespace {

constexpr color kDim{0.0f, 0.0f, 0.0f, 0.78f};
constexpr color kPanel{0.16f, 0.17f, 0.22f, 1.0f};
constexpr color kFrame{0.85f, 0.75f, 0.45f, 1.0f};
constexpr color kButton{0.85f, 0.75f, 0.45f, 1.0f};
constexpr color kButtonDown{0.65f, 0.55f, 0.30f, 1.0f};
constexpr color kInk{0.95f, 0.95f, 0.95f, 1.0f};
constexpr color kDark{0.1f, 0.1f, 0.12f, 1.0f};

constexpr rect kAdPanel{0.0f, 0.0f, 860.0f, 1100.0f};
constexpr rect kGamesPanel{0.0f, 0.0f, 900.0f, 1400.0f};

}  // namespace

// Hit tests and drawing share these rects, so a button is clickable exactly where it is seen. This
// one spans y -465 to -335, inside an ad panel that ends at -550.
rect overlays::ad_button_rect() { return {0.0f, -400.0f, 420.0f, 130.0f}; }
rect overlays::games_button_rect() { return {0.0f, -570.0f, 420.0f, 130.0f}; }

void overlays::tick(double real_dt) {
  if (ads_ != nullptr) ads_->tick(real_dt);
  // Comparing serials instead of texts lets the same notice, shared twice, start its two seconds
  // again.
  if (share_ != nullptr && share_->notice_serial() != seen_serial_) {
    seen_serial_ = share_->notice_serial();
    notice_ = share_->last_notice();
    notice_left_ = notice_.empty() ? 0.0 : notice_seconds;
  }
  // A NaN step would turn the remaining time into NaN, and the notice would then stay up, since no
  // later comparison could clear it.
  if (notice_left_ > 0.0 && std::isfinite(real_dt) && real_dt > 0.0) {
    notice_left_ -= real_dt;
    if (notice_left_ <= 0.0) notice_.clear();
  }
}

bool overlays::modal() const {
  return (ads_ != nullptr && ads_->panel_open()) || (games_ != nullptr && games_->panel_open());
}

bool overlays::pointer_down(vec2 p) {
  // An open panel takes the press wherever it lands; the flag records whether it hit the button.
  if (ads_ != nullptr && ads_->panel_open()) {
    pressed_ad_ = ad_button_rect().contains(p);
    return true;
  }
  if (games_ != nullptr && games_->panel_open()) {
    pressed_games_ = games_button_rect().contains(p);
    return true;
  }
  return false;
}

bool overlays::pointer_up(vec2 p) {
  // A release belongs to the panel only when the press did (or the panel is open now).
  const bool was_ad = pressed_ad_;
  const bool was_games = pressed_games_;
  // Cleared before any return, so one press cannot serve two releases.
  pressed_ad_ = pressed_games_ = false;
  if (ads_ != nullptr && ads_->panel_open()) {
    // Closing needs both press and release on the button; sliding off it first cancels.
    if (was_ad && ad_button_rect().contains(p)) ads_->close();
    return true;
  }
  if (games_ != nullptr && games_->panel_open()) {
    if (was_games && games_button_rect().contains(p)) games_->close();
    return true;
  }
  // With no panel open now, a release is still taken if its press was on a panel's button.
  return was_ad || was_games;
}

void overlays::draw_ad(scene_painter& p) {
  p.fill_canvas_rect(ui_canvas::bounds(), kDim);
  p.fill_canvas_rect(kAdPanel, kPanel);
  p.outline_canvas_rect(kAdPanel, 8.0f, kFrame);
  p.canvas_text("Advertisement", {0.0f, 420.0f, 800.0f, 120.0f}, 72, kInk, text_anchor::middle_center, true);
  p.canvas_text("A simulated rewarded video", {0.0f, 300.0f, 800.0f, 80.0f}, 44, kInk, text_anchor::middle_center);
  // Read once so that the message, its colour and the button's label agree within a frame.
  const bool granted = ads_->reward_granted();
  if (granted) {
    scratch_ = "Reward granted";
  } else {
    scratch_ = "Reward in ";
    scratch_ += std::to_string(ads_->seconds_left());
    scratch_ += " s";
  }
  p.canvas_text(scratch_, {0.0f, 40.0f, 800.0f, 200.0f}, 96, granted ? kFrame : kInk, text_anchor::middle_center,
                true);
  const rect b = ad_button_rect();
  p.fill_canvas_rect(b, pressed_ad_ ? kButtonDown : kButton);
  p.canvas_text(granted ? "Close" : "Skip (no reward)", b, 48, kDark, text_anchor::middle_center, true);
}

void overlays::draw_games(scene_painter& p) {
  p.fill_canvas_rect(ui_canvas::bounds(), kDim);
  p.fill_canvas_rect(kGamesPanel, kPanel);
  p.outline_canvas_rect(kGamesPanel, 8.0f, kFrame);
  const bool boards = games_->panel() == games_panel::leaderboard;
  p.canvas_text(boards ? "Leaderboard" : "Achievements", {0.0f, 590.0f, 840.0f, 120.0f}, 72, kInk,
                text_anchor::middle_center, true);
  if (!games_->is_signed_in()) {
    p.canvas_text("Not signed in", {0.0f, 460.0f, 840.0f, 80.0f}, 44, kFrame, text_anchor::middle_center);
  } else {
    scratch_ = "Signed in as ";
    scratch_ += games_->player_name();
    p.canvas_text(scratch_, {0.0f, 460.0f, 840.0f, 80.0f}, 44, kFrame, text_anchor::middle_center);
  }
  scratch_.clear();
  int lines = 0;
  if (boards) {
    for (const auto& [board, score] : games_->best_scores()) {
      // The count is tested before it grows: entries 0 to 13 pass and the fifteenth stops the
      // loop, giving 14 rows.
      if (lines++ == 14) break;
      scratch_ += board;
      scratch_ += "   ";
      scratch_ += std::to_string(score);
      scratch_ += '\n';
    }
  } else {
    for (const std::string& id : games_->achievements()) {
      if (lines++ == 14) break;
      scratch_ += id;
      scratch_ += '\n';
    }
  }
  // The fallback text must come first, because back() on an empty string is undefined.
  if (scratch_.empty()) scratch_ = boards ? "No scores yet" : "No achievements yet";
  if (scratch_.back() == '\n') scratch_.pop_back();
  p.canvas_text(scratch_, {0.0f, 0.0f, 800.0f, 800.0f}, 44, kInk, text_anchor::upper_center);
  const rect b = games_button_rect();
  p.fill_canvas_rect(b, pressed_games_ ? kButtonDown : kButton);
  p.canvas_text("Close", b, 48, kDark, text_anchor::middle_center, true);
}

void overlays::draw(scene_painter& p) {
  if (ads_ != nullptr && ads_->panel_open()) {
    draw_ad(p);
  } else if (games_ != nullptr && games_->panel_open()) {
    draw_games(p);
  }
  // Drawn last, over any panel; its top at y -725 still clears the games panel's bottom at -700.
  if (!notice_.empty()) {
    const rect r{0.0f, -780.0f, 760.0f, 110.0f};
    p.fill_canvas_rect(r, color{0.0f, 0.0f, 0.0f, 0.8f});
    p.canvas_text(notice_, r, 44, kInk, text_anchor::middle_center);
  }
}

}  // namespace eng::platform
