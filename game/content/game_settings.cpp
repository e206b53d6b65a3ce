/*
 * Keeps one set of outside-service settings for the process and fills it in layers. The first call
 * to current() puts the built-in defaults into the slot, then applies the file named by the
 * environment variable and after it the one from the app options, so the command line wins where
 * both set a key. Both files go through apply_file to apply_text, which changes only the keys it
 * finds. Later calls return the same object until reset() empties the slot.
 */
#include "game/content/game_settings.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/app_options.hpp"
#include "engine/core/log.hpp"

namespace qm {

namespace {

// An empty optional means "not read yet". The static sits inside the function, so it is built on
// first use and does not depend on the order in which other files' globals are initialized.
std::optional<game_settings>& slot() {
  static std::optional<game_settings> s;
  return s;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// An empty string fails the length test, which is why apply_text lets an empty value through
// separately: it clears a device set by an earlier layer.
bool is_hex_id(std::string_view s) {
  if (s.size() != 32) return false;
  for (char c : s) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

}  // namespace

game_settings game_settings::defaults() {
  game_settings s;
  s.rewarded_ad_unit = "quillmoor-desktop-rewarded";
  s.banner_ad_unit = "quillmoor-desktop-banner";
#ifndef NDEBUG
  s.ads_test_device = "5A89E22B93F97618EE22154D946E8DC0";
#endif
  s.services_environment = "production";
  s.share_link = "https://quillmoor.example.org/get";
  return s;
}

game_settings& game_settings::current() {
  auto& s = slot();
  if (!s) {
    s = defaults();
    if (const char* env = std::getenv("QUILLMOOR_SETTINGS"); env != nullptr && *env != '\0') s->apply_file(env);
    if (const std::string& file = eng::app_options::current().settings_path; !file.empty()) s->apply_file(file);
  }
  return *s;
}

void game_settings::reset() { slot().reset(); }

void game_settings::apply_text(std::string_view text) {
  std::size_t line_no = 0;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // The last line may lack a newline. Without this test npos + 1 would wrap to 0, hand back the
    // same text and loop for ever.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++line_no;
    // The comment is cut before the '=' is looked for, so a value cannot hold a '#': "share_link =
    // a#b" stores "a".
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    // Only the first '=' splits the line, so a value may contain more of them.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      eng::log::warn("settings: line " + std::to_string(line_no) + " has no '=', skipped");
      continue;
    }
    const std::string_view key = trim(line.substr(0, eq));
    const std::string value(trim(line.substr(eq + 1)));
    if (key == "rewarded_ad_unit") {
      rewarded_ad_unit = value;
    } else if (key == "banner_ad_unit") {
      banner_ad_unit = value;
    } else if (key == "ads_test_device") {
      if (value.empty() || is_hex_id(value)) {
        ads_test_device = value;
      } else {
        eng::log::warn("settings: ads_test_device is not 32 hexadecimal characters, skipped");
      }
    } else if (key == "services_environment") {
      services_environment = value;
    } else if (key == "share_link") {
      share_link = value;
    } else {
      eng::log::warn("settings: unknown key \"" + std::string(key) + "\" skipped");
    }
  }
}

bool game_settings::apply_file(const std::filesystem::path& path) {
  // Binary mode keeps the "\r" of Windows line ends; trim() drops it in apply_text.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    eng::log::warn("settings: cannot read " + path.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  apply_text(text.str());
  return true;
}

}  // namespace qm
