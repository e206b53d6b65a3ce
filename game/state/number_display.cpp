#include "game/state/number_display.hpp"

#include <cstring>

#include "game/state/game_state.hpp"

namespace qm {

std::size_t format_number(const eng::decimal& amount, char* out) noexcept {
  char text[eng::decimal::max_text_size];
  const std::size_t n = amount.to_chars(text);
  // Integer digits of the plain text; an amount below 1 (or negative) shows "0".
  std::size_t digits = 0;
  while (digits < n && text[digits] != '.') ++digits;
  if (amount.is_negative() || text[0] == '0') {
    out[0] = '0';
    return 1;
  }
  if (digits <= 4) {
    std::memcpy(out, text, digits);
    return digits;
  }
  // From 10^4 up: three significant digits and the unit of the amount's power of 1000, the point placed
  // by the number of integer digits (x.yz, xy.z, xyz).
  static constexpr char kUnits[] = "KMGTPEABC";
  const std::size_t unit = (digits - 1) / 3;  // 1 = K .. 9 = C
  const std::size_t lead = (digits - 1) % 3 + 1;
  std::size_t len = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    if (i == lead) out[len++] = '.';
    out[len++] = text[i];
  }
  out[len++] = kUnits[unit - 1];
  return len;
}

void number_string_convert(game_state& gs, const eng::decimal& amount) {
  char buf[kNumberDisplayMax];
  gs.game.number_string.assign(buf, format_number(amount, buf));
}

void number_string_convert_2(game_state& gs, const eng::decimal& amount) {
  char buf[kNumberDisplayMax];
  gs.game.number_string_2.assign(buf, format_number(amount, buf));
}

}  // namespace qm
