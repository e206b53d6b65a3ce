// The short number display: the table of thresholds, cut digits, and the two output fields.
#include <gtest/gtest.h>

#include <string>

#include "engine/numeric/decimal.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"

namespace {

using qm::game_manager;

// Checks the text that both converters write for an amount, which they leave in a field of the
// game state and do not return. A table of amounts and expected texts is run through both, and
// further tests cover the ends of the decimal range and the separation of the two fields.
eng::decimal dec(const char* text) { return eng::decimal::parse(text).value(); }

struct display_case {
  const char* amount;
  const char* shown;
};

// Digits are cut, never rounded. Below 10000 the whole part is shown; from there on three digits
// and a letter that changes with every factor of 1000. So 12345 is 12.345 thousands and shows
// "12.3K", and 99999.999 stays "99.9K". Negative amounts show "0".
const display_case kCases[] = {
    {"0", "0"},
    {"0.99", "0"},
    {"-1", "0"},
    {"-123456789", "0"},
    {"-0.5", "0"},
    {"1", "1"},
    {"1.9", "1"},
    {"99.99", "99"},
    {"100", "100"},
    {"1234.5", "1234"},
    {"9999.99", "9999"},
    {"10000", "10.0K"},
    {"12345", "12.3K"},
    {"99999", "99.9K"},
    {"99999.999", "99.9K"},
    {"100000", "100K"},
    {"999999", "999K"},
    {"1000000", "1.00M"},
    {"1999999.99", "1.99M"},
    {"12345678", "12.3M"},
    {"123456789", "123M"},
    {"1234500000", "1.23G"},
    {"1000000000000", "1.00T"},
    {"999999999999999", "999T"},
    {"1000000000000000", "1.00P"},
    {"1000000000000000000", "1.00E"},
    {"12345678901234567890", "12.3E"},
    {"1000000000000000000000", "1.00A"},
    {"999999999999999999999999", "999A"},
    {"1000000000000000000000000", "1.00B"},
    {"123456789012345678901234567", "123B"},
    {"1250000000000000000000000000", "1.25C"},
    {"10000000000000000000000000000", "10.0C"},
    {"79228162514264337593543950335", "79.2C"},
    {"1.00", "1"},
    {"10000.0000000000000000000001", "10.0K"},
};

TEST(NumberDisplay, BothConvertersFollowTheTable) {
  qm::game_state gs;
  for (const display_case& c : kCases) {
    number_string_convert(gs, dec(c.amount));
    EXPECT_EQ(gs.game.number_string, c.shown) << c.amount;
    number_string_convert_2(gs, dec(c.amount));
    EXPECT_EQ(gs.game.number_string_2, c.shown) << c.amount;
  }
}

TEST(NumberDisplay, TheLargestAmountAndIntegersFromCallers) {
  qm::game_state gs;
  number_string_convert(gs, eng::decimal::max_value());
  EXPECT_EQ(gs.game.number_string, "79.2C");
  // The largest 64-bit integer, about 9.22 times 10 to the 18th power.
  number_string_convert(gs, eng::decimal(std::int64_t{9'223'372'036'854'775'807}));
  EXPECT_EQ(gs.game.number_string, "9.22E");
  number_string_convert(gs, eng::decimal::min_value());
  EXPECT_EQ(gs.game.number_string, "0");
}

// The second call replaces the first text and does not append to it. A caller needing two texts at
// once therefore has to use both converters.
TEST(NumberDisplay, EachConverterWritesOnlyItsOwnField) {
  qm::game_state gs;
  number_string_convert(gs, dec("12345"));
  number_string_convert(gs, dec("1000000"));
  EXPECT_EQ(gs.game.number_string, "1.00M");  // only the second is left
  number_string_convert_2(gs, dec("42"));
  EXPECT_EQ(gs.game.number_string, "1.00M");
  EXPECT_EQ(gs.game.number_string_2, "42");
}

}  // namespace
