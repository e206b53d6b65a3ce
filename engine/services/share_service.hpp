// Sharing a short text (the phone's share sheet).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class share_service {
 public:
  virtual ~share_service() = default;
  // True when the text was handed on.
  virtual bool share(std::string_view subject, std::string_view text, std::string_view chooser_title) = 0;
};

// The desktop share: copies "subject\ntext" (just the text when the subject is empty) to the
// clipboard through the setter the platform passes in, and leaves a notice for the app to show.
class clipboard_share final : public share_service {
 public:
  using clipboard_setter = std::function<bool(std::string)>;

  static constexpr std::string_view copied_notice = "Copied to clipboard";
  static constexpr std::string_view failed_notice = "Could not copy to clipboard";

  explicit clipboard_share(clipboard_setter set_clipboard);

  bool share(std::string_view subject, std::string_view text, std::string_view chooser_title) override;

  // The notice of the latest share ("" before any); the serial grows with every share, so the app
  // can tell a new notice from an old one with the same text.
  const std::string& last_notice() const { return notice_; }
  unsigned notice_serial() const { return notice_serial_; }
  const std::string& last_text() const { return last_text_; }
  void clear_notice() { notice_.clear(); }

  static std::string compose(std::string_view subject, std::string_view text);

 private:
  clipboard_setter set_clipboard_;
  std::string notice_;
  std::string last_text_;
  unsigned notice_serial_ = 0;
};

// For tests: records every share and answers with a settable result.
class recording_share final : public share_service {
 public:
  struct call {
    std::string subject;
    std::string text;
    std::string chooser_title;
  };

  explicit recording_share(bool result = true) : result_(result) {}
  bool share(std::string_view subject, std::string_view text, std::string_view chooser_title) override {
    calls_.push_back({std::string(subject), std::string(text), std::string(chooser_title)});
    return result_;
  }
  void set_result(bool ok) { result_ = ok; }
  const std::vector<call>& calls() const { return calls_; }

 private:
  bool result_;
  std::vector<call> calls_;
};

}  // namespace eng
