/*
 * Puts the composed text on the clipboard through the injected setter and turns the outcome,
 * including a missing or throwing setter, into a bool, a notice and a new serial.
 */
#include "engine/services/share_service.hpp"

#include <exception>

#include "engine/core/log.hpp"

namespace eng {

clipboard_share::clipboard_share(clipboard_setter set_clipboard) : set_clipboard_(std::move(set_clipboard)) {}

std::string clipboard_share::compose(std::string_view subject, std::string_view text) {
  std::string out;
  if (!subject.empty()) {
    out.reserve(subject.size() + 1 + text.size());
    out.append(subject);
    out.push_back('\n');
  }
  out.append(text);
  return out;
}

bool clipboard_share::share(std::string_view subject, std::string_view text, std::string_view /*chooser_title*/) {
  last_text_ = compose(subject, text);
  bool ok = false;
  if (set_clipboard_) {
    try {
      // The setter takes its string by value, so it works on a copy and last_text_ keeps the text
      // even when copying fails.
      ok = set_clipboard_(last_text_);
    } catch (const std::exception& e) {
      log::debug(std::string("share: clipboard failed: ") + e.what());
    } catch (...) {
      log::debug("share: clipboard failed");
    }
  }
  if (!ok) log::debug("share: could not copy to the clipboard");
  notice_.assign(ok ? copied_notice : failed_notice);
  ++notice_serial_;
  return ok;
}

}  // namespace eng
