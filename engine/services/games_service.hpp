// The games service: player sign-in, the leaderboard and achievement screens.
//
// sign_in reports its real result, at a later frame, on the main thread. Scores and achievements
// are optional for a game to report.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/main_thread_queue.hpp"

namespace eng {

class games_service {
 public:
  virtual ~games_service() = default;

  virtual void sign_in(std::function<void(bool ok)> on_result) = 0;
  virtual void sign_out() = 0;
  virtual bool is_signed_in() const = 0;
  virtual void show_leaderboard() = 0;
  virtual void show_achievements() = 0;
  virtual void report_score(std::string_view /*board*/, std::int64_t /*score*/) {}
  virtual void unlock_achievement(std::string_view /*id*/) {}
};

enum class games_panel { none, leaderboard, achievements };

struct local_games_settings {
  bool sign_in_succeeds = true;
  int reply_delay_frames = 1;
  std::string player_name = "Player";
};

// The desktop stand-in: sign-in succeeds unless the setting says otherwise; the two screens are a
// local panel that the app draws (opened whether or not the player is signed in; the app shows the
// signed-out state). Scores and achievements are kept locally while signed in.
class local_games_service final : public games_service {
 public:
  explicit local_games_service(main_thread_queue& queue, local_games_settings settings = {});

  // A sign-out while a sign-in is pending makes that sign-in report false.
  void sign_in(std::function<void(bool ok)> on_result) override;
  void sign_out() override;
  bool is_signed_in() const override { return signed_in_; }
  void show_leaderboard() override { panel_ = games_panel::leaderboard; }
  void show_achievements() override { panel_ = games_panel::achievements; }
  // Keeps the best score per board.
  void report_score(std::string_view board, std::int64_t score) override;
  void unlock_achievement(std::string_view id) override;

  bool panel_open() const { return panel_ != games_panel::none; }
  games_panel panel() const { return panel_; }
  void close() { panel_ = games_panel::none; }

  void set_sign_in_succeeds(bool ok) { settings_.sign_in_succeeds = ok; }
  const std::string& player_name() const { return settings_.player_name; }
  const std::map<std::string, std::int64_t, std::less<>>& best_scores() const { return best_scores_; }
  const std::set<std::string, std::less<>>& achievements() const { return achievements_; }

 private:
  local_games_settings settings_;
  std::uint64_t session_ = 0;  // bumped by sign_out; a sign-in from an older session fails
  bool signed_in_ = false;
  games_panel panel_ = games_panel::none;
  std::map<std::string, std::int64_t, std::less<>> best_scores_;
  std::set<std::string, std::less<>> achievements_;
  main_thread_poster posts_;
};

// For tests: sign-in answers with a settable result one pump later; every call is counted.
class fake_games_service final : public games_service {
 public:
  explicit fake_games_service(main_thread_queue& queue, bool sign_in_result = false);

  void sign_in(std::function<void(bool ok)> on_result) override;
  void sign_out() override;
  bool is_signed_in() const override { return signed_in_; }
  void show_leaderboard() override { ++leaderboard_shows_; }
  void show_achievements() override { ++achievement_shows_; }
  void report_score(std::string_view board, std::int64_t score) override {
    scores_.emplace_back(std::string(board), score);
  }
  void unlock_achievement(std::string_view id) override { unlocked_.emplace_back(id); }

  void set_sign_in_result(bool ok) { sign_in_result_ = ok; }
  int sign_in_count() const { return sign_in_count_; }
  int sign_out_count() const { return sign_out_count_; }
  int leaderboard_shows() const { return leaderboard_shows_; }
  int achievement_shows() const { return achievement_shows_; }
  const std::vector<std::pair<std::string, std::int64_t>>& scores() const { return scores_; }
  const std::vector<std::string>& unlocked() const { return unlocked_; }

 private:
  bool sign_in_result_;
  bool signed_in_ = false;
  int sign_in_count_ = 0;
  int sign_out_count_ = 0;
  int leaderboard_shows_ = 0;
  int achievement_shows_ = 0;
  std::vector<std::pair<std::string, std::int64_t>> scores_;
  std::vector<std::string> unlocked_;
  main_thread_poster posts_;
};

}  // namespace eng
