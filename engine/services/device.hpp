// The device: system language, screen sleep, vertical sync and the quit request.
//
// The platform hands in the functions that reach the window system (SDL); without them the settings
// are only kept, which is what the headless backend wants.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Maps a locale name ("ko_KR.UTF-8", "zh-Hant-TW", "pt_BR") to the language code the engine reports:
// "ko", "en", "ja", "ru", "zh_TW", "zh_CN", "pl", "it", "fr", "de", "pt", "id", "es", "tr", "ar",
// or "" for "C", "POSIX", empty, malformed and any other language. Traditional Chinese is zh_TW
// (also Hong Kong, Macau, "Hant"); other Chinese is zh_CN.
std::string language_from_locale(std::string_view locale);

// The English name of a code from language_from_locale ("Korean", "ChineseTraditional", ...);
// "Unknown" for "" and anything else.
std::string_view language_name(std::string_view code);

// The locale name that decides the language, by the usual precedence: LC_ALL, LC_MESSAGES, LANG
// (the first one set and non-empty), else the C library's current messages locale (may be null).
using env_lookup = std::function<const char*(const char* name)>;
std::string messages_locale(const env_lookup& getenv_fn, const char* c_library_locale);

struct device_hooks {
  // Called with true to keep the screen awake (no screen saver), false to let it sleep again.
  std::function<void(bool keep_awake)> set_keep_awake;
  // Applies a swap interval; false when the window system refused it.
  std::function<bool(int interval)> set_swap_interval;
  // Reads an environment variable; std::getenv when empty.
  env_lookup getenv;
};

class device {
 public:
  // Screen sleep timeouts: never sleep, or the system's own setting; positive values are seconds
  // (the desktop cannot time the screen itself, so it treats them as the system's setting).
  static constexpr int never_sleep = -1;
  static constexpr int system_setting = -2;
  static constexpr int max_vsync_count = 4;

  explicit device(device_hooks hooks = {});

  // Language code of the process locale (see language_from_locale).
  std::string system_language() const;
  std::string system_locale() const;

  void set_screen_sleep_timeout(int timeout);
  int screen_sleep_timeout() const { return sleep_timeout_; }

  // Frames per buffer swap: 0 no vsync, 1 every refresh (the default), up to max_vsync_count.
  // Out-of-range values are clamped; a refused change keeps the old count. Both are logged.
  void set_vsync_count(int count);
  int vsync_count() const { return vsync_count_; }

  // Seconds between two drawn frames while the game wants the window drawn seldom (a battery-saving
  // screen); 0 draws every frame. The game's frames run as always, only drawing is left out between.
  // Negative or non-finite values count as 0, values past max_redraw_interval as that.
  static constexpr double max_redraw_interval = 5.0;
  void set_redraw_interval(double seconds);
  double redraw_interval() const { return redraw_interval_; }

  // The game asks to quit; the app reads the flag, runs its save and exits.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  void clear_quit_request() { quit_requested_ = false; }

  void set_hooks(device_hooks hooks) { hooks_ = std::move(hooks); }

 private:
  device_hooks hooks_;
  int sleep_timeout_ = system_setting;
  int vsync_count_ = 1;
  double redraw_interval_ = 0.0;
  bool quit_requested_ = false;
};

}  // namespace eng
