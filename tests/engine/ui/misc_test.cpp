/*
 * Checks three small rules the UI relies on: stepping through UTF-8 bytes, the part of an image
 * drawn for a fill amount, and when a button called from code runs its handlers. They share no
 * state. The image and button tests build a bare scene without a canvas, so no layout or pointer
 * input is involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ui_fixture.hpp"

namespace {

TEST(utf8, sequence_lengths) {
  struct row {
    std::string s;
    std::size_t len;
    bool valid;
  };
  const row rows[] = {
      {"a", 1, true},
      {"\xC3\xA9", 2, true},          // é
      {"\xEC\xBC\x88", 3, true},      // 켈
      {"\xF0\x9F\x98\x80", 4, true},  // U+1F600
      {"\xC3", 1, false},              // truncated
      {"\xEC\xBC", 1, false},          // truncated
      {"\xC0\xAF", 1, false},          // overlong
      {"\xE0\x80\xAF", 1, false},      // overlong
      {"\xED\xA0\x80", 1, false},      // surrogate
      {"\xF4\x90\x80\x80", 1, false},  // past U+10FFFF
      {"\x80", 1, false},              // lone continuation
      {"\xFF", 1, false},
  };
  // A malformed sequence has length 1, so a loop stepping by it moves on past the bad byte. Zero
  // comes back at the end of the string.
  for (const row& r : rows) {
    EXPECT_EQ(eng::utf8::sequence_length(r.s, 0), r.len) << r.s;
    EXPECT_EQ(eng::utf8::valid(r.s), r.valid) << r.s;
  }
  EXPECT_EQ(eng::utf8::sequence_length("", 0), 0u);
  // Two three-byte characters, a space and an x: 8 bytes, 4 code points. Code point 2 starts at
  // byte 6, and an index past the end gives the size.
  const std::string s = "\xEC\xBC\x88\xEB\xB3\xB4 x";
  EXPECT_EQ(eng::utf8::count(s), 4u);
  EXPECT_EQ(eng::utf8::offset_of(s, 2), 6u);
  EXPECT_EQ(eng::utf8::offset_of(s, 99), s.size());
}

TEST(ui_image, fill_amount_is_clamped_and_shapes_the_drawn_part) {
  eng::scene s("t");
  auto& img = s.create_object("bar").add_component<eng::ui_image>("bar");
  const std::pair<float, float> amounts[] = {{0.25f, 0.25f},
                                             {-1.0f, 0.0f},
                                             {1.5f, 1.0f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                             {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const auto& [in, want] : amounts) {
    img.set_fill_amount(in);
    EXPECT_EQ(img.fill_amount(), want) << in;
  }
  // A rect is a centre and a size, so this one spans x -100 to 300 and y 30 to 70.
  const eng::rect full{100, 50, 400, 40};
  img.set_fill_amount(0.25f);
  EXPECT_EQ(img.filled_area(full).w, 400.0f);  // no fill mode: whole rect
  img.set_fill(eng::image_fill::horizontal);
  eng::rect r = img.filled_area(full);
  // A quarter of 400 is 100. Keeping the left edge at -100 moves the centre from 100 to -50.
  EXPECT_EQ(r.w, 100.0f);
  EXPECT_EQ(r.cx - r.w * 0.5f, -100.0f);  // left edge kept
  img.set_fill(eng::image_fill::horizontal, true);
  r = img.filled_area(full);
  EXPECT_EQ(r.cx + r.w * 0.5f, 300.0f);  // right edge kept
  img.set_fill(eng::image_fill::vertical);
  r = img.filled_area(full);
  EXPECT_EQ(r.h, 10.0f);
  EXPECT_EQ(r.cy - r.h * 0.5f, 30.0f);  // bottom edge kept
}

TEST(ui_button, click_runs_both_handlers_only_when_usable) {
  eng::scene s("t");
  auto& o = s.create_object("btn");
  auto& b = o.add_component<eng::ui_button>();
  std::string order;
  b.set_on_click([&] { order += "p"; });
  b.set_on_click_int([&](int v) { order += std::to_string(v); }, 4);
  EXPECT_TRUE(b.click());
  EXPECT_EQ(order, "p4");
  // The refused clicks below add nothing to the string, so it goes from p4 straight to p4p9.
  b.set_on_click_int([&](int v) { order += std::to_string(v); }, 9);  // rebinding replaces
  b.set_interactable(false);
  EXPECT_FALSE(b.click());
  b.set_interactable(true);
  b.set_enabled(false);
  EXPECT_FALSE(b.click());
  b.set_enabled(true);
  EXPECT_TRUE(b.click());
  EXPECT_EQ(order, "p4p9");
  EXPECT_EQ(b.click_arg(), 9);
}

}  // namespace
