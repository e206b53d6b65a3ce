/*
 * Checks the text component from the stored string to the font size it resolves to. set_text keeps
 * the source untouched; plain_text and runs come from parsing it, where tags that form a proper
 * pair become styles and the rest stays as visible text. Best fit then looks for the largest whole
 * size whose measured extent fits the object's ui_rect. Both results are cached and must be
 * renewed when something they depend on changes. The measuring function is shared by all texts, so
 * a test that installs one has to put the default back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.hpp"

namespace {

using eng::color;
using eng::text_run;

TEST(ui_text, reads_back_text_and_colour_exactly) {
  eng::scene s("t");
  auto& o = s.create_object("label");
  auto& t = o.add_component<eng::ui_text>();
  // Leading/trailing blanks, a real newline, a zero-width space, Hangul, a stray closer.
  const std::string written = "  \xEC\xBC\x88\xEB\xB3\xB4\xEC\x9D\x98\n\xE2\x80\x8B <color=#5CCC30>+5</color></b> \n";
  // The colour pair is a valid tag and the last closer is not, yet text() must return both as
  // written. Parsing shows up in plain_text and runs alone.
  t.set_text(written);
  EXPECT_EQ(t.text(), written);
  // Alpha is stored without clamping, so values outside 0 to 1 have to read back bit for bit.
  for (float a : {0.0f, 1.0f, 0.07f, 1.5f, -0.25f, 0.1f + 0.2f}) {
    t.set_color({0.2f, 0.4f, 0.6f, a});
    EXPECT_EQ(t.color().a, a);
  }
  t.set_alpha(2.75f);
  EXPECT_EQ(t.color(), (color{0.2f, 0.4f, 0.6f, 2.75f}));
  // The defaults differ: a label lets the pointer through to what lies behind it, while an image
  // catches it.
  EXPECT_FALSE(t.raycast_target());

  auto& img = s.create_object("icon").add_component<eng::ui_image>();
  EXPECT_TRUE(img.raycast_target());
  img.set_sprite("weapon_036");
  img.set_color({1, 1, 1, 0.0f});
  EXPECT_EQ(img.sprite_name(), "weapon_036");
  EXPECT_EQ(img.color().a, 0.0f);
  img.set_alpha(-3.0f);  // unclamped until drawn
  EXPECT_EQ(img.color().a, -3.0f);
}

// The defaults describe a run without tags, so a row names just the fields up to the last one that
// differs. As rgb 0 means no tag, the table cannot expect a black one.
struct run_want {
  std::string text;
  std::uint32_t rgb = 0;  // 0: no colour tag
  float alpha = 1.0f;
  int size = 0;
  bool bold = false;
};

struct parse_case {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::string src;
  std::string plain;
  std::vector<run_want> runs;
};
// The source text on one line, its line breaks written as \n.
void PrintTo(const parse_case& c, std::ostream* os) {
  *os << "the text \"";
  // gtest finds this printer through the type's namespace, so it has to stay in the same one as
  // parse_case.
  for (char ch : c.src) *os << (ch == '\n' ? std::string("\\n") : std::string(1, ch));
  *os << "\"";
}

class rich_text_table : public ::testing::TestWithParam<parse_case> {};

TEST_P(rich_text_table, parses_into_runs) {
  const parse_case& c = GetParam();
  eng::scene s("t");
  auto& t = s.create_object("label").add_component<eng::ui_text>(c.src);
  EXPECT_EQ(t.text(), c.src);
  EXPECT_EQ(t.plain_text(), c.plain);
  const auto& runs = t.runs();
  // The loop indexes both lists with the same i, so a different length must end the test here.
  ASSERT_EQ(runs.size(), c.runs.size());
  std::string joined;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    const run_want& w = c.runs[i];
    EXPECT_EQ(t.run_text(runs[i]), w.text);
    EXPECT_EQ(runs[i].has_color, w.rgb != 0);
    // Without a colour tag the tint is left unchecked; has_color tells a reader whether to use it.
    if (w.rgb != 0) {
      EXPECT_EQ(runs[i].tint, color::rgb(w.rgb, w.alpha));
    }
    EXPECT_EQ(runs[i].size, w.size);
    EXPECT_EQ(runs[i].bold, w.bold);
    joined += t.run_text(runs[i]);
  }
  // The runs joined in order must give the plain text, with no gap and no overlap.
  EXPECT_EQ(joined, c.plain);
}

// A tag counts when its value is valid and its own closer arrives while it is the innermost open
// tag; otherwise it stays as text. In crossed_pairs the </b> meets an open colour tag and becomes
// text, </color> then closes the colour, and <b> is left unclosed and stays visible. Neighbouring
// runs of equal style merge, so an empty pair leaves one run. Eight hex digits carry alpha in the
// last two: 80 is 128 / 255.
const parse_case kParseCases[] = {
    {"empty", "", "", {}},
    {"plain", "hello", "hello", {{"hello"}}},
    {"colour", "<color=#FF0000>red</color> x", "red x", {{"red", 0xFF0000}, {" x"}}},
    {"colour_lower_hex", "<color=#ff40da>p</color>", "p", {{"p", 0xFF40DA}}},
    {"colour_alpha", "<color=#00FF0080>a</color>", "a", {{"a", 0x00FF00, 128.0f / 255.0f}}},
    {"size", "<size=30>big</size>", "big", {{"big", 0, 1, 30}}},
    {"bold", "<b>bold</b>!", "bold!", {{"bold", 0, 1, 0, true}, {"!"}}},
    {"nested",
     "<b>a<color=#5CCC30>b<size=20>c</size></color></b>d",
     "abcd",
     {{"a", 0, 1, 0, true}, {"b", 0x5CCC30, 1, 0, true}, {"c", 0x5CCC30, 1, 20, true}, {"d"}}},
    {"newline_kept", "L1\n<color=#FF0000>L2</color>\n", "L1\nL2\n", {{"L1\n"}, {"L2", 0xFF0000}, {"\n"}}},
    {"empty_pair_merges", "a<b></b>b", "ab", {{"ab"}}},
    {"unclosed_colour", "<color=#FF0000>abc", "<color=#FF0000>abc", {{"<color=#FF0000>abc"}}},
    {"stray_closer", "abc</b>", "abc</b>", {{"abc</b>"}}},
    {"bad_size", "<size=abc>x</size>", "<size=abc>x</size>", {{"<size=abc>x</size>"}}},
    {"size_zero", "<size=0>x</size>", "<size=0>x</size>", {{"<size=0>x</size>"}}},
    {"unknown_tag", "<colour>x", "<colour>x", {{"<colour>x"}}},
    {"bad_hex", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>"}}},
    {"short_hex", "<color=#F00>x</color>", "<color=#F00>x</color>", {{"<color=#F00>x</color>"}}},
    {"lone_lt", "<", "<", {{"<"}}},
    {"lt_in_word", "a<b", "a<b", {{"a<b"}}},
    {"unterminated_closer", "<b>a</b", "<b>a</b", {{"<b>a</b"}}},
    {"double_lt", "<<b>x</b>", "<x", {{"<"}, {"x", 0, 1, 0, true}}},
    {"crossed_pairs",
     "<b><color=#FF0000>x</b></color>",
     "<b>x</b>",
     {{"<b>"}, {"x</b>", 0xFF0000}}},
    {"stray_inside_pair", "<color=#FF0000>a</b>b</color>", "a</b>b", {{"a</b>b", 0xFF0000}}},
    {"upper_case_name", "<B>x</B>", "<B>x</B>", {{"<B>x</B>"}}},
};

INSTANTIATE_TEST_SUITE_P(cases, rich_text_table, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<parse_case>& p) { return std::string(p.param.name); });

TEST(ui_text, rich_text_off_shows_tags) {
  eng::scene s("t");
  auto& t = s.create_object("label").add_component<eng::ui_text>("<b>x</b>");
  // The tags were given at construction, so switching rich text off has to affect a string that is
  // already set.
  t.set_rich_text(false);
  EXPECT_EQ(t.plain_text(), "<b>x</b>");
  ASSERT_EQ(t.runs().size(), 1u);
  EXPECT_FALSE(t.runs()[0].bold);
}

TEST(ui_text, runs_are_cached_until_the_text_changes) {
  eng::scene s("t");
  auto& t = s.create_object("label").add_component<eng::ui_text>("<b>a</b>b");
  // An unchanged buffer address is taken as the sign that the runs were not built again.
  const text_run* first = t.runs().data();
  const std::string* plain = &t.plain_text();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(t.runs().data(), first);
    EXPECT_EQ(t.plain_text().data(), plain->data());
  }
  t.set_text("<b>a</b>b");  // same string: nothing to redo
  EXPECT_EQ(t.runs().data(), first);
  // A different string must drop the cached result, which shows in the size and the plain text.
  t.set_text("<size=9>z</size>");
  ASSERT_EQ(t.runs().size(), 1u);
  EXPECT_EQ(t.runs()[0].size, 9);
  EXPECT_EQ(t.plain_text(), "z");
}

TEST(ui_text, run_colour_takes_the_text_alpha) {
  eng::scene s("t");
  auto& t = s.create_object("label").add_component<eng::ui_text>("a<color=#FF0000>b</color>");
  t.set_color({0, 0, 1, 0.5f});
  const auto& runs = t.runs();
  ASSERT_EQ(runs.size(), 2u);
  // A run without a colour tag takes the text's colour whole. The tagged one takes red from its
  // tag, but fades with the text's alpha of 0.5.
  EXPECT_EQ(t.run_color(runs[0]), (color{0, 0, 1, 0.5f}));
  EXPECT_EQ(t.run_color(runs[1]), (color{1, 0, 0, 0.5f}));
}

TEST(ui_text, line_count_follows_newlines) {
  eng::scene s("t");
  auto& t = s.create_object("label").add_component<eng::ui_text>();
  // The count is the number of newlines plus one, so a trailing newline opens another line. The
  // empty string is the exception with 0.
  const std::pair<const char*, int> cases[] = {{"", 0}, {"a", 1}, {"a\nb", 2}, {"a\n", 2}, {"\n\n\n", 4}};
  for (const auto& [src, lines] : cases) {
    t.set_text(src);
    EXPECT_EQ(t.line_count(), lines) << src;
  }
}

// ---- best fit ----

class best_fit : public ::testing::Test {
 protected:
  // The measuring function outlives the fixture. One left installed would change later tests and
  // could refer to a counter that no longer exists.
  void TearDown() override { eng::ui_text::reset_measure(); }
  // Members are initialised in the order declared, so the scene has to come before the references
  // made from it.
  eng::scene s_{"t"};
  eng::scene_object& o_ = s_.create_object("label");
  eng::ui_rect& box_ = o_.add_component<eng::ui_rect>(100.0f, 40.0f);
  eng::ui_text& t_ = o_.add_component<eng::ui_text>("abcdefghij");  // 10 code points
};

TEST_F(best_fit, picks_the_largest_size_that_fits_within_min_and_max) {
  t_.set_best_fit(true);
  t_.set_best_fit_min_size(10);
  t_.set_best_fit_max_size(40);
  struct row {
    float w, h;
    int want;
  };
  // Monospace estimate: width 0.5 x size per code point (5 x size here), height = size.
  const row rows[] = {
      {100, 40, 20},    // width-bound: 5s <= 100
      {1000, 25, 25},   // height-bound
      {1000, 1000, 40}, // capped at max
      {10, 40, 10},     // nothing fits: min
      {100.5f, 40, 20},
  };
  // Sizes are whole numbers: at width 100.5 size 20 needs 100 and 21 needs 105, so 20 stays. At
  // width 10 even the minimum needs 50, and it is returned although it overflows.
  for (const row& r : rows) {
    box_.set_size(r.w, r.h);
    EXPECT_EQ(t_.resolved_font_size(), r.want) << r.w << "x" << r.h;
  }
  box_.set_size(100, 40);
  t_.set_text("abcde");  // shorter: fits larger
  // Five code points need 2.5 x 40 = 100 of width and 40 of height, exactly the box, so an extent
  // equal to the limit still fits.
  EXPECT_EQ(t_.resolved_font_size(), 40);
  t_.set_best_fit_max_size(25);  // the max is state the game writes and reads
  EXPECT_EQ(t_.best_fit_max_size(), 25);
  EXPECT_EQ(t_.resolved_font_size(), 25);
  // With best fit off, the minimum and maximum no longer matter and the plain font size is used.
  t_.set_best_fit(false);
  t_.set_font_size(14);
  EXPECT_EQ(t_.resolved_font_size(), 14);
}

TEST_F(best_fit, uses_the_installed_measurement) {
  t_.set_best_fit(true);
  t_.set_best_fit_min_size(1);
  t_.set_best_fit_max_size(50);
  // Resolving once before the swap fills the cache, so the next result also shows that installing
  // a measurement drops the cached size.
  EXPECT_EQ(t_.resolved_font_size(), 20);
  int calls = 0;
  eng::ui_text::set_measure([&calls](const eng::ui_text&, int size) {
    ++calls;
    return eng::vec2{float(size) * 3.0f, float(size)};
  });
  EXPECT_EQ(t_.resolved_font_size(), 33);  // 3 x 33 = 99 <= 100
  // How many calls the search makes is left open; what counts is that a second request adds none.
  const int after_first = calls;
  EXPECT_EQ(t_.resolved_font_size(), 33);
  EXPECT_EQ(calls, after_first);  // cached while nothing changed
  eng::ui_text::reset_measure();
  // Removing the measurement has to drop the cached 33 too, though neither text nor box has
  // changed.
  EXPECT_EQ(t_.resolved_font_size(), 20);
}

TEST_F(best_fit, size_tags_stay_and_lines_add_height) {
  t_.set_text("ab\ncd\nef");
  // Three lines of 2 code points: width s, height 3s (spacing 1) -> 13 for 100 x 40.
  t_.set_best_fit(true);
  t_.set_best_fit_min_size(5);
  t_.set_best_fit_max_size(60);
  // Size 13 is 39 high and 14 would be 42, over the 40 available; the width of 13 is far from its
  // limit.
  EXPECT_EQ(t_.resolved_font_size(), 13);
  t_.set_line_spacing(2.0f);
  // Spacing 2 doubles the height to 6 x size: 36 for 6, 42 for 7. Changing it must also renew the
  // cached size.
  EXPECT_EQ(t_.resolved_font_size(), 6);
  // At size 10 the widest line is 2 x 0.5 x 10 = 10, and three lines at spacing 2 are 60 high.
  const eng::vec2 m = eng::ui_text::monospace_measure(t_, 10);
  EXPECT_EQ(m.x, 10.0f);
  EXPECT_EQ(m.y, 60.0f);
}

}  // namespace
