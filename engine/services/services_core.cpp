/*
 * Both start-ups record the environment name at once but set the initialized flag and call back
 * only from a task posted through posts_, so the caller gets its answer at a later pump, never
 * inside initialize.
 */
#include "engine/services/services_core.hpp"

namespace eng {

void local_services_core::initialize(std::string environment_name, std::function<void()> on_success,
                                     std::function<void(const std::string& message)> /*on_failure*/) {
  environment_ = std::move(environment_name);
  posts_.post([this, done = std::move(on_success)] {
    initialized_ = true;
    if (done) done();
  });
}

void fake_services_core::initialize(std::string environment_name, std::function<void()> on_success,
                                    std::function<void(const std::string& message)> on_failure) {
  ++initialize_count_;
  environment_ = std::move(environment_name);
  // The failure is copied at the call, so a later fail_with() or succeed() does not change an
  // answer already on its way.
  posts_.post([this, failure = failure_, done = std::move(on_success), failed = std::move(on_failure)] {
    if (failure) {
      if (failed) failed(*failure);
      return;
    }
    initialized_ = true;
    if (done) done();
  });
}

}  // namespace eng
