/*
 * Exercises a typewriter component that writes a growing prefix of a string into the ui_text on
 * the same object. The fixture tests call start with a text and a pace in code points per second,
 * then pass seconds to advance by hand and compare the text after each step. The last test lets
 * runtime frames supply the time instead, so that the time scale comes into play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "ui_fixture.hpp"

namespace {

class typewriter_test : public ::testing::Test {
 protected:
  // Emptied before each test so that a log check can only match a message from that same test.
  void SetUp() override { eng::log::clear(); }
  // Members initialise in declaration order and each one below is built from an earlier one, so
  // this order must stay.
  eng::scene s_{"t"};
  eng::scene_object& o_ = s_.create_object("line");
  eng::ui_text& text_ = o_.add_component<eng::ui_text>();
  eng::typewriter& tw_ = o_.add_component<eng::typewriter>();
};

TEST_F(typewriter_test, reveals_hangul_one_code_point_at_a_time) {
  const std::string full = "\xEC\xBC\x88\xEB\xB3\xB4\xEC\x9D\x98 \xEB\xAA\xA8\xED\x97\x98";  // 켈보의 모험
  const std::vector<std::string> want = {
      "\xEC\xBC\x88",
      "\xEC\xBC\x88\xEB\xB3\xB4",
      "\xEC\xBC\x88\xEB\xB3\xB4\xEC\x9D\x98",
      "\xEC\xBC\x88\xEB\xB3\xB4\xEC\x9D\x98 ",
      "\xEC\xBC\x88\xEB\xB3\xB4\xEC\x9D\x98 \xEB\xAA\xA8",
      full,
  };
  // At 8 a second, each 0.125 s step makes exactly one code point due, and both numbers are exact
  // in binary.
  tw_.start(full, 8.0f);
  EXPECT_EQ(text_.text(), "");
  EXPECT_EQ(tw_.total(), 6u);
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    // Checked before the step, so after five of six code points the typewriter must still report
    // unfinished.
    EXPECT_FALSE(tw_.is_done());
    tw_.advance(0.125);
    EXPECT_TRUE(eng::utf8::valid(text_.text()));
    EXPECT_EQ(text_.text(), want[i]);
  }
  EXPECT_TRUE(tw_.is_done());
  EXPECT_FALSE(tw_.running());
  tw_.advance(1.0);
  EXPECT_EQ(text_.text(), full);

  tw_.restart();
  EXPECT_EQ(text_.text(), "");
  tw_.advance(0.3);  // 2.4 code points due: two shown
  EXPECT_EQ(text_.text(), want[1]);
  tw_.skip();
  EXPECT_EQ(text_.text(), full);
  EXPECT_TRUE(tw_.is_done());
}

TEST_F(typewriter_test, a_colour_tag_appears_whole_and_styles_each_prefix) {
  const std::string full = "a<color=#FF0000>bc</color>d";
  tw_.start(full, 4.0f);
  // Tags take no typing time: four steps cover the four letters, and a cut inside the colour gets
  // a closing tag added.
  const std::vector<std::string> want = {
      "a",
      "a<color=#FF0000>b</color>",
      "a<color=#FF0000>bc</color>",
      full,
  };
  const std::string plain = "abcd";
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    tw_.advance(0.25);
    EXPECT_EQ(text_.text(), want[i]);
    EXPECT_EQ(text_.plain_text(), plain.substr(0, i + 1));  // no tag ever shows as text
    const auto& runs = text_.runs();
    // The first prefix is only "a" and has no coloured run; from the second on, run 0 is "a" and
    // run 1 the coloured part.
    if (i >= 1) {
      ASSERT_GE(runs.size(), 2u);
      EXPECT_TRUE(runs[1].has_color);
      EXPECT_EQ(runs[1].tint, eng::color::rgb(0xFF0000));
    }
  }
  EXPECT_TRUE(tw_.is_done());
}

TEST_F(typewriter_test, nested_open_tags_are_closed_at_the_cut) {
  tw_.start("<b>x<size=20>yz</size></b>", 100.0f);
  // 0.02 s at 100 a second makes two code points due, x and y; the closing tags follow innermost
  // first.
  tw_.advance(0.02);
  EXPECT_EQ(text_.text(), "<b>x<size=20>y</size></b>");
  ASSERT_EQ(text_.runs().size(), 2u);
  EXPECT_EQ(text_.runs()[1].size, 20);
  EXPECT_TRUE(text_.runs()[1].bold);
}

TEST_F(typewriter_test, unpaired_tags_are_typed_as_text) {
  tw_.start("<b>x", 1.0f);
  // Without a closing tag, "<b>" counts as three ordinary characters, plus x.
  EXPECT_EQ(tw_.total(), 4u);
  const char* want[] = {"<", "<b", "<b>", "<b>x"};
  for (const char* w : want) {
    tw_.advance(1.0);
    EXPECT_EQ(text_.text(), w);
    EXPECT_EQ(text_.plain_text(), w);
  }
}

TEST_F(typewriter_test, malformed_utf8_never_splits_and_never_overruns) {
  // The literal is split after \xBC because the hex escape would otherwise take the following b as
  // another digit.
  const std::string full = "a\xEC\xBC" "b\xFF\xF0\x9F\x98\x80";  // truncated sequence, stray byte, emoji
  tw_.start(full, 1.0f);
  EXPECT_EQ(tw_.total(), 6u);  // a, \xEC, \xBC, b, \xFF, U+1F600
  for (int i = 0; i < 6; ++i) tw_.advance(1.0);
  EXPECT_EQ(text_.text(), full);
}

TEST_F(typewriter_test, empty_text_and_bad_pace_show_everything_at_once) {
  tw_.start("", 10.0f);
  EXPECT_TRUE(tw_.is_done());
  EXPECT_EQ(text_.text(), "");
  tw_.start("abc", 0.0f);
  EXPECT_TRUE(tw_.is_done());
  EXPECT_EQ(text_.text(), "abc");
  EXPECT_TRUE(eng::log::contains("typewriter: pace"));
}

// Scaled pace stops at time scale 0; an unscaled one keeps typing. Driven by the frame loop.
TEST(typewriter_frames, scaled_or_unscaled_time) {
  // The time scale is global state, so it is reset here and again at the end to keep it out of
  // other tests.
  eng::time::reset();
  eng::scene_manager scenes;
  eng::typewriter* scaled = nullptr;
  eng::typewriter* unscaled = nullptr;
  scenes.register_scene("t", [&](eng::scene& s) {
    auto& a = s.create_object("a");
    a.add_component<eng::ui_text>();
    scaled = &a.add_component<eng::typewriter>();
    auto& b = s.create_object("b");
    b.add_component<eng::ui_text>();
    unscaled = &b.add_component<eng::typewriter>();
    unscaled->set_unscaled_time(true);
  });
  ASSERT_TRUE(scenes.load("t"));
  eng::runtime rt(scenes);
  // The pointers are set by the scene's builder, so they are usable only after the load.
  scaled->start("abcdefgh", 8.0f);
  unscaled->start("abcdefgh", 8.0f);
  rt.frame(0.25);
  EXPECT_EQ(scaled->revealed(), 2u);
  EXPECT_EQ(unscaled->revealed(), 2u);
  eng::time::set_time_scale(0.0f);
  rt.frame(0.25);
  EXPECT_EQ(scaled->revealed(), 2u);
  EXPECT_EQ(unscaled->revealed(), 4u);
  eng::time::set_time_scale(0.5f);
  // Half scale turns 0.25 s into 0.125 s, one code point at 8 a second (2 to 3), while the
  // unscaled one gains two (4 to 6).
  rt.frame(0.25);
  EXPECT_EQ(scaled->revealed(), 3u);
  EXPECT_EQ(unscaled->revealed(), 6u);
  EXPECT_EQ(scaled->object().get_component<eng::ui_text>()->text(), "abc");
  eng::time::reset();
  scenes.unload();
}

}  // namespace
