// Start-up of the game-services core and of analytics.
//
// services_core::initialize is asynchronous: exactly one of on_success / on_failure(message) runs,
// at a later frame, on the main thread. Analytics starts without an answer.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/main_thread_queue.hpp"

namespace eng {

class services_core {
 public:
  virtual ~services_core() = default;
  virtual void initialize(std::string environment_name, std::function<void()> on_success,
                          std::function<void(const std::string& message)> on_failure) = 0;
  virtual bool initialized() const = 0;
};

class analytics_service {
 public:
  virtual ~analytics_service() = default;
  virtual void initialize() = 0;
  virtual bool initialized() const = 0;
};

// Desktop: nothing to start; succeeds one pump later.
class local_services_core final : public services_core {
 public:
  explicit local_services_core(main_thread_queue& queue) : posts_(queue) {}
  void initialize(std::string environment_name, std::function<void()> on_success,
                  std::function<void(const std::string& message)> on_failure) override;
  bool initialized() const override { return initialized_; }
  const std::string& environment() const { return environment_; }

 private:
  std::string environment_;
  bool initialized_ = false;
  main_thread_poster posts_;
};

// For tests: succeeds, or fails with the message set by fail_with(); counts the calls.
class fake_services_core final : public services_core {
 public:
  explicit fake_services_core(main_thread_queue& queue) : posts_(queue) {}
  void initialize(std::string environment_name, std::function<void()> on_success,
                  std::function<void(const std::string& message)> on_failure) override;
  bool initialized() const override { return initialized_; }

  void fail_with(std::string message) { failure_ = std::move(message); }
  void succeed() { failure_.reset(); }
  int initialize_count() const { return initialize_count_; }
  const std::string& environment() const { return environment_; }

 private:
  std::optional<std::string> failure_;
  std::string environment_;
  int initialize_count_ = 0;
  bool initialized_ = false;
  main_thread_poster posts_;
};

// Desktop: no analytics are sent.
class local_analytics final : public analytics_service {
 public:
  void initialize() override { initialized_ = true; }
  bool initialized() const override { return initialized_; }

 private:
  bool initialized_ = false;
};

// For tests: counts the start-ups.
class fake_analytics final : public analytics_service {
 public:
  void initialize() override { ++initialize_count_; }
  bool initialized() const override { return initialize_count_ > 0; }
  int initialize_count() const { return initialize_count_; }

 private:
  int initialize_count_ = 0;
};

}  // namespace eng
