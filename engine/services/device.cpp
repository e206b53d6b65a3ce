/*
 * Turns the process locale into one of a fixed set of language codes and keeps the screen and
 * drawing settings. The language path runs from the environment or C library locale through
 * messages_locale to language_from_locale, which splits the name and matches it against the table.
 * Setters bring vsync and redraw values into range before storing them, and reach the window
 * system only through hooks that may be empty.
 */
#include "engine/services/device.hpp"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/log.hpp"

namespace eng {

namespace {

struct language_entry {
  std::string_view code;
  std::string_view name;
};

constexpr std::array<language_entry, 15> kLanguages{{
    {"ko", "Korean"},
    {"en", "English"},
    {"ja", "Japanese"},
    {"ru", "Russian"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_CN", "ChineseSimplified"},
    {"pl", "Polish"},
    {"it", "Italian"},
    {"fr", "French"},
    {"de", "German"},
    {"pt", "Portuguese"},
    {"id", "Indonesian"},
    {"es", "Spanish"},
    {"tr", "Turkish"},
    {"ar", "Arabic"},
}};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

}  // namespace

std::string language_from_locale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or the tag form with '-' and a script subtag.
  const std::size_t cut = locale.find_first_of(".@");
  // With no '.' or '@', cut is npos and substr keeps the whole name.
  std::string_view base = locale.substr(0, cut);
  while (!base.empty() && base.front() == ' ') base.remove_prefix(1);
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);

  std::vector<std::string> parts;
  std::size_t start = 0;
  // Splits on either separator and lowercases each part, so "zh-Hant-TW" gives "zh", "hant", "tw".
  // An empty base still yields one empty part, which the length check rejects.
  while (start <= base.size()) {
    const std::size_t end = base.find_first_of("_-", start);
    const std::size_t stop = end == std::string_view::npos ? base.size() : end;
    parts.push_back(lowered(base.substr(start, stop - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.empty()) return "";
  const std::string& lang = parts.front();
  if (lang.size() < 2 || lang.size() > 3) return "";  // also "C" and "POSIX"
  if (!std::all_of(lang.begin(), lang.end(), is_alpha)) return "";

  // Chinese is settled before the table search because the table holds only zh_TW and zh_CN, which
  // a bare "zh" never equals. Any later part can select Traditional, so "zh_HK" gives zh_TW, while
  // "zh" or "zh_SG" gives zh_CN.
  if (lang == "zh") {
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::string& p = parts[i];
      if (p == "tw" || p == "hk" || p == "mo" || p == "hant") return "zh_TW";
    }
    return "zh_CN";
  }
  if (lang == "in") return "id";  // the old code for Indonesian
  for (const language_entry& e : kLanguages) {
    if (e.code == lang) return std::string(e.code);
  }
  return "";
}

std::string_view language_name(std::string_view code) {
  if (code.empty()) return "Unknown";
  for (const language_entry& e : kLanguages) {
    if (e.code == code) return e.name;
  }
  return "Unknown";
}

std::string messages_locale(const env_lookup& getenv_fn, const char* c_library_locale) {
  if (getenv_fn) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = getenv_fn(name);
      // An empty variable counts as unset: with LC_ALL="" and LANG="de_DE.UTF-8", the search moves
      // on to LANG.
      if (value != nullptr && value[0] != '\0') return value;
    }
  }
  return c_library_locale != nullptr ? c_library_locale : "";
}

device::device(device_hooks hooks) : hooks_(std::move(hooks)) {}

std::string device::system_locale() const {
  const env_lookup lookup = hooks_.getenv ? hooks_.getenv : env_lookup([](const char* n) { return std::getenv(n); });
  // A null locale argument makes setlocale report the current setting without changing it.
  return messages_locale(lookup, std::setlocale(LC_MESSAGES, nullptr));
}

std::string device::system_language() const { return language_from_locale(system_locale()); }

void device::set_screen_sleep_timeout(int timeout) {
  sleep_timeout_ = timeout;
  if (hooks_.set_keep_awake) hooks_.set_keep_awake(timeout == never_sleep);
}

void device::set_redraw_interval(double seconds) {
  // The finite test comes first because clamp would pass NaN through, and NaN never equals the
  // stored value. Infinity therefore gives 0, not the maximum, while 9.0 gives 5.0.
  const double wanted = std::isfinite(seconds) ? std::clamp(seconds, 0.0, max_redraw_interval) : 0.0;
  if (wanted == redraw_interval_) return;
  redraw_interval_ = wanted;
  log::debug("device: redraw interval " + std::to_string(wanted) + " s");
}

void device::set_vsync_count(int count) {
  int wanted = std::clamp(count, 0, max_vsync_count);
  if (wanted != count) log::debug("device: vsync count " + std::to_string(count) + " clamped to " + std::to_string(wanted));
  // The count is stored only after the hook accepts it, so vsync_count() keeps the last accepted
  // value. With no hook, the clamped count is simply stored.
  if (hooks_.set_swap_interval && !hooks_.set_swap_interval(wanted)) {
    log::debug("device: vsync count " + std::to_string(wanted) + " refused; keeping " + std::to_string(vsync_count_));
    return;
  }
  vsync_count_ = wanted;
}

}  // namespace eng
