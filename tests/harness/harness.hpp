// Headless test harness: a scene manager and frame loop on a virtual clock, a seeded random generator,
// a temporary SQLite store, a settable date-time clock, fake services and a recording audio backend,
// all installed in eng::context() for the harness's lifetime. Tests register scenes (their own tiny
// ones or the game's), then drive frames, clicks and keys and read state and the debug log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/datetime.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/device.hpp"
#include "engine/services/fake_ads.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/main_thread_queue.hpp"
#include "engine/services/services_core.hpp"
#include "engine/services/share_service.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/ui_input.hpp"

namespace eng::testing {

struct harness_options {
  std::uint64_t seed = 20261226;
  double frame_delta = 1.0 / 60.0;  // real seconds per frame
  // Local date-time the clock starts at.
  std::string start_time = "2026-12-26T12:00:00+01:00";
  fake_ads_mode ads_mode = fake_ads_mode::fill;
  bool sign_in_result = true;
  // Store file inside the harness's temp folder; an existing path keeps its data (a "second process").
  std::filesystem::path store_path;
};

class harness {
 public:
  explicit harness(harness_options options = {});
  ~harness();
  harness(const harness&) = delete;
  harness& operator=(const harness&) = delete;

  // --- scenes ---
  void register_scene(std::string name, scene_manager::builder b) { scenes_.register_scene(std::move(name), std::move(b)); }
  bool load(std::string_view name);
  scene* current() const { return scenes_.current(); }

  // --- time ---
  void frame() { frames(1); }
  void frames(int n);
  // Runs frames of the frame delta until at least `seconds` of real time have passed.
  void advance(double seconds);
  void set_time_scale(float s);
  // Moves the wall-clock date (not the frame clock): offline time between sessions.
  void advance_date(std::int64_t seconds) { date_clock_->advance_seconds(seconds); }
  void set_date(const date_time& t) { date_clock_->set(t); }
  date_time now() const { return date_clock_->now(); }

  // --- input ---
  // Clicks the named object's button as a pointer press and release at its centre would (a blocked or
  // inactive button is not clicked), then runs one frame. Returns whether it clicked. The click is input of
  // that frame: a wait it starts begins there, a scene load it asks for happens at that frame's end.
  bool click(std::string_view object_name);
  void key_down(key k) { input_state::current().key_down(k); }
  void key_up(key k) { input_state::current().key_up(k); }
  // Press, one frame, release, one frame.
  void key_press(key k);
  ui_input& ui() { return ui_; }

  // --- lookups ---
  scene_object* object(std::string_view name) const;
  template <class T>
  T* find(std::string_view object_name) const {
    scene_object* o = object(object_name);
    return o ? o->get_component<T>() : nullptr;
  }
  template <class T>
  T* find_component() const {
    return scenes_.current() ? scenes_.current()->find_component<T>() : nullptr;
  }

  // --- the debug log ---
  std::vector<std::string> log_lines() const { return log::lines(); }
  bool log_contains(std::string_view text) const { return log::contains(text); }
  std::size_t log_count(std::string_view text) const { return log::count(text); }
  void clear_log() const { log::clear(); }

  // --- services ---
  scene_manager& scenes() { return scenes_; }
  runtime& loop() { return loop_; }
  kv_store& store() { return store_; }
  // Closes and reopens the store file, as a fresh process would find it.
  void reopen_store();
  const std::filesystem::path& store_path() const { return store_path_; }
  const std::filesystem::path& temp_dir() const { return temp_dir_; }
  main_thread_queue& queue() { return queue_; }
  fake_ads& ads() { return ads_; }
  fake_games_service& games() { return games_; }
  recording_share& share() { return share_; }
  fake_services_core& services() { return services_core_; }
  fake_analytics& analytics() { return analytics_; }
  device& dev() { return device_; }
  recording_audio_backend& audio() { return audio_; }
  effect_source& effects() { return effects_; }
  double frame_delta() const { return options_.frame_delta; }

 private:
  harness_options options_;
  std::filesystem::path temp_dir_;
  std::filesystem::path store_path_;
  std::shared_ptr<manual_date_clock> date_clock_;
  scene_manager scenes_;
  runtime loop_{scenes_};
  kv_store store_;
  main_thread_queue queue_;
  fake_ads ads_{queue_};
  fake_games_service games_{queue_};
  recording_share share_;
  fake_services_core services_core_{queue_};
  fake_analytics analytics_;
  device device_;
  recording_audio_backend audio_;
  effect_source effects_;
  ui_input ui_{scenes_};
};

}  // namespace eng::testing
