/*
 * Provides two sign-in services that answer through the queue: one keeps scores and achievements
 * locally, the other counts calls and returns a preset result. In both, signed_in_ turns true only
 * when the posted reply runs, not when sign_in is called.
 */
#include "engine/services/games_service.hpp"

namespace eng {

local_games_service::local_games_service(main_thread_queue& queue, local_games_settings settings)
    : settings_(std::move(settings)), posts_(queue) {
  if (settings_.reply_delay_frames < 1) settings_.reply_delay_frames = 1;
}

void local_games_service::sign_in(std::function<void(bool ok)> on_result) {
  const bool will_succeed = settings_.sign_in_succeeds;
  posts_.post(
      [this, will_succeed, session = session_, cb = std::move(on_result)] {
        // A sign-in posted in session 0 fails if sign_out has since raised session_ to 1. Failure
        // leaves signed_in_ untouched, so a stale reply cannot undo a newer sign-in.
        const bool ok = will_succeed && session == session_;
        if (ok) signed_in_ = true;
        if (cb) cb(ok);
      },
      settings_.reply_delay_frames);
}

void local_games_service::sign_out() {
  ++session_;
  signed_in_ = false;
}

void local_games_service::report_score(std::string_view board, std::int64_t score) {
  if (!signed_in_) return;
  auto it = best_scores_.find(board);
  if (it == best_scores_.end()) {
    // The first score is stored whatever its value, even a negative one; later ones must be
    // strictly higher.
    best_scores_.emplace(std::string(board), score);
  } else if (score > it->second) {
    it->second = score;
  }
}

void local_games_service::unlock_achievement(std::string_view id) {
  if (!signed_in_) return;
  achievements_.emplace(id);
}

fake_games_service::fake_games_service(main_thread_queue& queue, bool sign_in_result)
    : sign_in_result_(sign_in_result), posts_(queue) {}

void fake_games_service::sign_in(std::function<void(bool ok)> on_result) {
  ++sign_in_count_;
  posts_.post([this, ok = sign_in_result_, cb = std::move(on_result)] {
    signed_in_ = ok;
    if (cb) cb(ok);
  });
}

void fake_games_service::sign_out() {
  ++sign_out_count_;
  signed_in_ = false;
}

}  // namespace eng
