/*
 * Checks codes against the game's language list and turns a device's ISO form into one of them
 * through a fixed table.
 */
#include "game/state/language_codes.hpp"

#include <algorithm>

namespace qm {

bool is_language_code(std::string_view code) {
  return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

bool is_selectable_language(std::string_view code) { return is_language_code(code); }

std::string_view language_code_for_device(std::string_view iso) {
  struct row {
    std::string_view iso;
    std::string_view code;
  };
  static constexpr row rows[] = {
      {"ko", "KOREA"},     {"en", "ENGLISH"},  {"ru", "RUSIA"},  {"ja", "JAPAN"},   {"zh_CN", "CHINA"},
      {"zh_TW", "TAIWAN"}, {"de", "GERMANY"},  {"it", "ITALY"},  {"fr", "FRANCE"},  {"tr", "TURKEY"},
      {"id", "INDONESIA"}, {"pt", "PORTUGAL"}, {"es", "SPAIN"},  {"pl", "POLAND"},     {"ar", "EGYPT"},
  };
  // The match is exact: "zh_TW" gives "TAIWAN", but a bare "zh" or "en_US" equals no row and ends
  // as "ENGLISH".
  for (const row& r : rows) {
    if (r.iso == iso) return r.code;
  }
  return "ENGLISH";
}

}  // namespace qm
