/*
 * Forwards each ad event to the listener registered for it in listeners_, and drops the event when
 * that listener is empty.
 */
#include "engine/services/ads_service.hpp"

namespace eng {

namespace {
template <typename Fn, typename... Args>
void call(const Fn& listener, const Args&... args) {
  // Assigning listeners_ from inside a callback would destroy the std::function being run; this
  // local copy keeps the callable and its captures alive until it returns.
  Fn fn = listener;
  if (fn) fn(args...);
}
}  // namespace

void ads_service::notify_loaded() const { call(listeners_.on_loaded); }
void ads_service::notify_load_failed(const std::string& error) const {
  call(listeners_.on_load_failed, error);
}
void ads_service::notify_opened() const { call(listeners_.on_opened); }
void ads_service::notify_show_failed(const std::string& error) const {
  call(listeners_.on_show_failed, error);
}
void ads_service::notify_closed() const { call(listeners_.on_closed); }
void ads_service::notify_reward(const std::string& type, double amount) const {
  call(listeners_.on_reward, type, amount);
}
void ads_service::notify_paid(std::int64_t value_micros, const std::string& currency) const {
  call(listeners_.on_paid, value_micros, currency);
}

}  // namespace eng
