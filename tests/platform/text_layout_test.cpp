// Fonts per language, runs split by font coverage, word wrap and right-to-left order. Most cases use fake
// metrics (fixed coverage, every code point half an em wide) so the expectations are exact; a few check the
// real Noto fonts when they are installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/fonts.hpp"
#include "engine/platform/painter.hpp"
#include "engine/platform/text_layout.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"

namespace {

using eng::platform::font_face;
using eng::platform::font_span;
using eng::platform::layout_request;
using eng::platform::text_layout;

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

class fake_metrics final : public eng::platform::text_metrics {
 public:
  bool provides(font_face f, char32_t c) override {
    switch (f) {
      case font_face::latin: return in(c, 0x20, 0x24F) || in(c, 0x400, 0x4FF) || in(c, 0x2000, 0x206F);
      case font_face::arabic:
        return in(c, 0x20, 0x21) || in(c, 0x2C, 0x2E) || in(c, 0x30, 0x3A) || in(c, 0x600, 0x6FF);
      default:
        return in(c, 0x20, 0x7E) || in(c, 0x3000, 0x30FF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xAC00, 0xD7AF) ||
               in(c, 0xFF00, 0xFFEF);
    }
  }
  float width_em(font_face, bool, bool, std::string_view text) override {
    float n = 0.0f;
    for (std::size_t i = 0; i < text.size();) {
      eng::platform::decode_utf8(text, i);
      n += 0.5f;
    }
    return n;
  }
};

std::vector<std::pair<std::string, font_face>> spans_of(std::string_view text, font_face primary) {
  fake_metrics m;
  std::vector<std::pair<std::string, font_face>> out;
  for (const font_span& s : eng::platform::split_by_font(text, primary, m)) {
    out.emplace_back(std::string(text.substr(s.begin, s.length)), s.face);
  }
  return out;
}

// The line's pieces in visual order, as text.
std::vector<std::string> line_texts(const text_layout& l, std::size_t line) {
  std::vector<std::string> out;
  const auto& L = l.lines.at(line);
  for (std::size_t i = L.first_piece; i < L.first_piece + L.piece_count; ++i) {
    out.emplace_back(l.piece_text(l.pieces[i]));
  }
  return out;
}

text_layout lay(std::string_view text, float wrap, font_face primary = font_face::latin, int size = 10,
                std::span<const eng::text_run> runs = {}) {
  fake_metrics m;
  layout_request r;
  r.text = text;
  r.runs = runs;
  r.base_size = size;
  r.wrap_width = wrap;
  r.primary = primary;
  text_layout out;
  eng::platform::layout_text(r, m, out);
  return out;
}

TEST(FontChoice, EachLanguageTagStartsWithItsScriptsFont) {
  const std::pair<const char*, font_face> cases[] = {
      {"ko", font_face::cjk_kr},      {"ko-KR", font_face::cjk_kr},   {"ja", font_face::cjk_jp},
      {"zh-Hans", font_face::cjk_sc}, {"zh", font_face::cjk_sc},      {"zh-Hant", font_face::cjk_tc},
      {"zh-TW", font_face::cjk_tc},   {"zh_HK", font_face::cjk_tc},   {"ar", font_face::arabic},
      {"ar-EG", font_face::arabic},   {"", font_face::latin},         {"ru", font_face::latin},
      {"en", font_face::latin},       {"KOREA", font_face::latin},  // the game's own codes are the game's
  };
  for (const auto& [code, face] : cases) {
    EXPECT_EQ(eng::platform::face_for_language(code), face) << code;
  }
  EXPECT_TRUE(eng::platform::right_to_left(font_face::arabic));
  EXPECT_FALSE(eng::platform::right_to_left(font_face::cjk_kr));
}

TEST(FontChoice, RunsSplitWhereTheFontLacksGlyphs) {
  using V = std::vector<std::pair<std::string, font_face>>;
  EXPECT_EQ(spans_of("Level 레벨", font_face::latin), (V{{"Level ", font_face::latin}, {"레벨", font_face::cjk_kr}}));
  EXPECT_EQ(spans_of("Level 레벨", font_face::cjk_kr), (V{{"Level 레벨", font_face::cjk_kr}}));
  // Punctuation and digits stay in the run they sit in.
  EXPECT_EQ(spans_of("HP 100 체력!", font_face::latin), (V{{"HP 100 ", font_face::latin}, {"체력!", font_face::cjk_kr}}));
  // Kana goes to the Japanese forms, other Han to Simplified Chinese, unless a CJK language chose its own.
  EXPECT_EQ(spans_of("ひらがな and 漢字", font_face::latin),
            (V{{"ひらがな ", font_face::cjk_jp}, {"and ", font_face::latin}, {"漢字", font_face::cjk_sc}}));
  EXPECT_EQ(spans_of("漢字", font_face::cjk_tc), (V{{"漢字", font_face::cjk_tc}}));
  EXPECT_EQ(spans_of("المرحلة 5", font_face::arabic), (V{{"المرحلة 5", font_face::arabic}}));
  EXPECT_EQ(spans_of("Bonjour مرحبا", font_face::latin),
            (V{{"Bonjour ", font_face::latin}, {"مرحبا", font_face::arabic}}));
  EXPECT_EQ(spans_of("Привет", font_face::latin), (V{{"Привет", font_face::latin}}));
  EXPECT_TRUE(spans_of("", font_face::latin).empty());
}

TEST(FontChoice, MalformedUtf8DecodesAsReplacementOneByteAtATime) {
  const std::string bad = "a\xC3(\xE2\x82\xF0\x9F\x98\x80";
  std::vector<char32_t> cps;
  for (std::size_t i = 0; i < bad.size();) cps.push_back(eng::platform::decode_utf8(bad, i));
  EXPECT_EQ(cps, (std::vector<char32_t>{'a', 0xFFFD, '(', 0xFFFD, 0xFFFD, 0x1F600}));
}

TEST(TextLayout, WrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
  const text_layout l = lay("aaa bbb ccc", 40.0f);  // words 15 wide, spaces 5
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(line_texts(l, 0), std::vector<std::string>{"aaa bbb"});
  EXPECT_EQ(line_texts(l, 1), std::vector<std::string>{"ccc"});
  EXPECT_FLOAT_EQ(l.lines[0].width, 35.0f);
  EXPECT_FLOAT_EQ(l.lines[1].width, 15.0f);
  EXPECT_FLOAT_EQ(l.width, 35.0f);
  EXPECT_FLOAT_EQ(l.lines[1].top, 12.0f);
  EXPECT_FLOAT_EQ(l.height, 24.0f);

  const text_layout one = lay("aaa bbb ccc", 0.0f);
  EXPECT_EQ(one.lines.size(), 1u);
  EXPECT_FLOAT_EQ(one.width, 55.0f);
}

TEST(TextLayout, ALongWordStaysWholeAndSticksOut) {
  const text_layout l = lay("aaaaaaaaaa b", 20.0f);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(line_texts(l, 0), std::vector<std::string>{"aaaaaaaaaa"});
  EXPECT_FLOAT_EQ(l.width, 50.0f);
}

TEST(TextLayout, NewlinesAlwaysBreakAndEmptyLinesKeepTheirHeight) {
  const text_layout l = lay("a\n\nb", 0.0f);
  ASSERT_EQ(l.lines.size(), 3u);
  EXPECT_EQ(l.lines[1].piece_count, 0u);
  EXPECT_FLOAT_EQ(l.lines[1].height, 12.0f);
  EXPECT_EQ(line_texts(l, 2), std::vector<std::string>{"b"});
  EXPECT_TRUE(lay("", 10.0f).lines.empty());
}

TEST(TextLayout, HanAndKanaBreakBetweenCharactersButNotBeforeClosingMarks) {
  const text_layout l = lay("漢字漢字漢字", 12.0f, font_face::cjk_jp);  // 5 wide each
  ASSERT_EQ(l.lines.size(), 3u);
  EXPECT_EQ(line_texts(l, 0), std::vector<std::string>{"漢字"});
  const text_layout k = lay("漢字。漢", 15.0f, font_face::cjk_jp);
  ASSERT_EQ(k.lines.size(), 2u);
  EXPECT_EQ(line_texts(k, 0), std::vector<std::string>{"漢字。"});
  EXPECT_EQ(line_texts(k, 1), std::vector<std::string>{"漢"});
  // Without room for the mark, the character before it goes down with it rather than the mark sticking out.
  const text_layout n = lay("漢字。漢", 10.0f, font_face::cjk_jp);
  ASSERT_EQ(n.lines.size(), 3u);
  EXPECT_EQ(line_texts(n, 0), std::vector<std::string>{"漢"});
  EXPECT_EQ(line_texts(n, 1), std::vector<std::string>{"字。"});
  EXPECT_LE(n.width, 10.0f);
}

// A word keeps its punctuation, and the two go down together when they do not fit: a line never sticks out
// past the wrap width behind a first piece that fitted.
TEST(TextLayout, AWordAndItsPunctuationWrapTogether) {
  const struct {
    const char* text;
    float wrap;
    std::vector<std::string> first_line;
  } cases[] = {
      {"aaa bbb.", 35.0f, {"aaa"}},                                          // "bbb" would fit, "bbb." does not
      {"aaa bbb.", 40.0f, {"aaa bbb."}},   {"aaa bb...cc", 50.0f, {"aaa"}},  // no break between "..." and "cc"
      {"aaa l'bbb", 40.0f, {"aaa"}},  // the apostrophe joins the word's two halves
      {"aaa l'bbb", 45.0f, {"aaa l'bbb"}},
  };
  for (const auto& c : cases) {
    const text_layout l = lay(c.text, c.wrap);
    EXPECT_EQ(line_texts(l, 0), c.first_line) << c.text << " in " << c.wrap;
    EXPECT_LE(l.width, c.wrap) << c.text << " in " << c.wrap;
  }
}

// A line is measured as it will be drawn: one string, whose width (kerning, rounding) differs from the sum of
// its words' and spaces' widths.
TEST(TextLayout, ALineIsWeighedAtTheWidthItIsDrawn) {
  // Half an em a code point, and each space between two words a fifth of an em wider in context.
  class spaced_metrics final : public eng::platform::text_metrics {
   public:
    bool provides(font_face, char32_t) override { return true; }
    float width_em(font_face, bool, bool, std::string_view text) override {
      float n = 0.0f;
      for (std::size_t i = 0; i < text.size(); ++i) {
        n += 0.5f;
        if (text[i] == ' ' && i > 0 && i + 1 < text.size()) n += 0.2f;
      }
      return n;
    }
  };
  for (const float wrap : {26.0f, 27.0f}) {
    spaced_metrics m;
    layout_request r;
    r.text = "aa bb";  // the words and the space 25 wide apart, 27 together
    r.base_size = 10;
    r.wrap_width = wrap;
    text_layout out;
    eng::platform::layout_text(r, m, out);
    EXPECT_EQ(out.lines.size(), wrap < 27.0f ? 2u : 1u) << wrap;
    EXPECT_LE(out.width, wrap) << wrap;
  }
}

TEST(TextLayout, StyledRunsBecomePiecesAndTheLargestSizeSetsTheLine) {
  // "aa <size=20>bb</size> cc" with the tags removed.
  const std::vector<eng::text_run> runs = {{0, 3}, {3, 2, false, {}, 20, false}, {5, 3}};
  const text_layout l = lay("aa bb cc", 0.0f, font_face::latin, 10, runs);
  ASSERT_EQ(l.lines.size(), 1u);
  EXPECT_EQ(line_texts(l, 0), (std::vector<std::string>{"aa ", "bb", " cc"}));
  EXPECT_EQ(l.pieces[1].run, 1);
  EXPECT_EQ(l.pieces[1].size, 20);
  EXPECT_FLOAT_EQ(l.pieces[1].x, 15.0f);
  EXPECT_FLOAT_EQ(l.pieces[2].x, 35.0f);
  EXPECT_EQ(l.lines[0].max_size, 20);
  EXPECT_FLOAT_EQ(l.height, 24.0f);
}

TEST(TextLayout, ArabicLinesRunRightToLeftWithLatinAndDigitsKeptInOrder) {
  {
    const text_layout l = lay("مرحبا abc", 0.0f, font_face::arabic);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_EQ(line_texts(l, 0), (std::vector<std::string>{"abc", "مرحبا "}));
    EXPECT_FALSE(l.pieces[0].rtl);
    EXPECT_TRUE(l.pieces[1].rtl);
    EXPECT_FLOAT_EQ(l.pieces[1].x, 15.0f);
  }
  {
    const text_layout l = lay("المرحلة 12", 0.0f, font_face::arabic);
    EXPECT_EQ(line_texts(l, 0), (std::vector<std::string>{"12", "المرحلة "}));
    EXPECT_FALSE(l.pieces[0].rtl);
    EXPECT_EQ(l.pieces[0].face, font_face::arabic);
  }
  {
    // Two Arabic words around a Latin one: the Arabic words swap sides, the Latin word reads forwards.
    const text_layout l = lay("واحد two اثنان", 0.0f, font_face::arabic);
    EXPECT_EQ(line_texts(l, 0), (std::vector<std::string>{"اثنان", " ", "two", "واحد "}));
  }
  {
    // On a left-to-right line an Arabic word is shaped right to left in place.
    const text_layout l = lay("Hi مرحبا you", 0.0f, font_face::latin);
    std::string joined;
    for (const auto& s : line_texts(l, 0)) joined += s;
    EXPECT_EQ(joined, "Hi مرحبا you");
    bool any_rtl = false;
    for (const auto& p : l.pieces) any_rtl = any_rtl || (p.rtl && l.piece_text(p) == "مرحبا");
    EXPECT_TRUE(any_rtl);
  }
}

// Mixed lines by the Unicode bidirectional algorithm (UAX #9): each case's visual order worked out by hand
// from its rules. Numbers after a Latin word count as Latin (W7), a percent sign sticks to the number before
// it (W5), a line of digits and signs alone reads left to right however its paragraph runs, and on an Arabic
// line the runs go from right to left while each Latin run reads forwards.
TEST(TextLayout, MixedArabicLinesFollowTheBidirectionalAlgorithm) {
  struct mixed {
    const char* text;
    const char* visual;  // the pieces left to right, split by "|" (the fake fonts split runs by coverage)
    const char* rtl;     // per piece: "r" shaped right to left, "l" left to right
  };
  const mixed cases[] = {
      // A number and its percent sign on a line of their own.
      {"26.7%", "26.7|%", "ll"},
      // An Arabic word, then a Latin word with a number and a percent sign: the Latin run keeps its sign.
      {"زيادة ATK 30%", "ATK 30%|زيادة ", "lr"},
      // A line that starts with a Latin word reads left to right, its unit beside its number.
      {"ATK : 300% / 4", "ATK : 300% / 4", "l"},
      // An Arabic word before a colon and a Latin phrase: the Arabic word stands on the right.
      {"استدعى : Combo 50", "Combo 50|استدعى : ", "lr"},
      // European digits after an Arabic word are an Arabic number (W2): each one on the left of its word.
      {"المرحلة 12 من 20", "20| من |12|المرحلة ", "lrlr"},
  };
  for (const mixed& c : cases) {
    SCOPED_TRACE(c.text);
    const text_layout l = lay(c.text, 0.0f, font_face::arabic);
    ASSERT_EQ(l.lines.size(), 1u);
    std::string visual;
    std::string rtl;
    for (const std::string& piece : line_texts(l, 0)) visual += (visual.empty() ? "" : "|") + piece;
    for (const auto& p : l.pieces) rtl += p.rtl ? "r" : "l";
    EXPECT_EQ(visual, c.visual);
    EXPECT_EQ(rtl, c.rtl);
    // The pieces lie side by side from the line's left edge.
    float x = 0.0f;
    for (const auto& p : l.pieces) {
      EXPECT_FLOAT_EQ(p.x, x);
      x += p.width;
    }
  }
  // A paragraph's first letter sets its direction in any language: an Arabic one runs right to left, a Latin
  // one left to right.
  EXPECT_EQ(line_texts(lay("استدعى : Combo 50", 0.0f, font_face::latin), 0),
            (std::vector<std::string>{"Combo 50", "استدعى : "}));
  EXPECT_EQ(line_texts(lay("Combo 50 : استدعى", 0.0f, font_face::latin), 0),
            (std::vector<std::string>{"Combo 50 : ", "استدعى"}));
  // Each line of a text is a paragraph of its own.
  const text_layout two = lay("زيادة 5%\n26.7%", 0.0f, font_face::arabic);
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_EQ(line_texts(two, 1), std::vector<std::string>{"26.7%"});
}

TEST(TextLayout, RunsAreShapedInTheScriptOfTheirLetters) {
  const std::pair<const char*, const char*> cases[] = {
      {"ATK", "Latn"}, {"Комбо", "Cyrl"}, {"استدعى", "Arab"}, {"콤보", "Hang"},
      {"コンボ", "Kana"}, {"連擊", "Hani"}, {"12.5%", "Zyyy"}, {" : 300", "Zyyy"}, {"50 Combo", "Latn"},
  };
  for (const auto& [text, tag] : cases) EXPECT_STREQ(eng::platform::script_tag(text), tag) << text;
}

// ---- with the installed fonts ----

class RealFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fonts.ttf_ready() || !fonts.installed(font_face::latin) || !fonts.installed(font_face::cjk_kr)) {
      GTEST_SKIP() << "Noto fonts not installed (fonts-noto-core, fonts-noto-cjk)";
    }
  }
  eng::platform::font_library fonts;
};

TEST_F(RealFonts, LatinAndHangulSplitIntoTwoRunsUnlessKoreanIsTheLanguage) {
  const std::string s = "Level 레벨";
  const auto en = eng::platform::split_by_font(s, font_face::latin, fonts);
  ASSERT_EQ(en.size(), 2u);
  EXPECT_EQ(s.substr(en[1].begin, en[1].length), "레벨");
  EXPECT_EQ(en[1].face, font_face::cjk_kr);
  EXPECT_EQ(eng::platform::split_by_font(s, font_face::cjk_kr, fonts).size(), 1u);
}

TEST_F(RealFonts, WidthsGrowWithTheTextAndBoldIsWider) {
  const float a = fonts.width_em(font_face::latin, false, false, "Quillmoor");
  const float b = fonts.width_em(font_face::latin, false, false, "Quillmoor Quillmoor");
  EXPECT_GT(a, 2.0f);
  EXPECT_GT(b, 2.0f * a);
  EXPECT_GT(fonts.width_em(font_face::latin, true, false, "Quillmoor"), a);
  // Cached: asking again gives the same answer.
  EXPECT_EQ(fonts.width_em(font_face::latin, false, false, "Quillmoor"), a);
}

TEST_F(RealFonts, TheCjkCollectionOpensTheRightRegionalFace) {
  for (font_face f : {font_face::cjk_kr, font_face::cjk_jp, font_face::cjk_sc, font_face::cjk_tc}) {
    TTF_Font* font = fonts.render_font(f, false, false, 32);
    ASSERT_NE(font, nullptr);
    const std::string family = TTF_FontFaceFamilyName(font);
    const std::string want = f == font_face::cjk_kr   ? "KR"
                             : f == font_face::cjk_jp ? "JP"
                             : f == font_face::cjk_sc ? "SC"
                                                      : "TC";
    EXPECT_EQ(family, "Noto Sans CJK " + want);
  }
}

TEST_F(RealFonts, LayoutsAreCachedByContent) {
  layout_request r;
  r.text = "Cached text";
  r.base_size = 40;
  const auto built = fonts.stats().layouts_built;
  const float w1 = fonts.layout(r).width;
  const float w2 = fonts.layout(r).width;
  EXPECT_EQ(w1, w2);
  EXPECT_EQ(fonts.stats().layouts_built, built + 1);
  r.base_size = 80;
  EXPECT_NEAR(fonts.layout(r).width, 2.0f * w1, 0.01f * w1);
  EXPECT_EQ(fonts.stats().layouts_built, built + 2);
}

TEST(TextSystem, BestFitUsesRealMetricsAndFollowsTheLanguage) {
  eng::ui_text::set_language_hint("");
  eng::platform::text_system text;
  if (!text.fonts().installed(font_face::latin)) GTEST_SKIP() << "fonts-noto-core not installed";
  eng::scene s("t");
  auto& o = s.create_object("label");
  o.add_component<eng::ui_rect>(400.0f, 100.0f);
  auto& t = o.add_component<eng::ui_text>("The quick brown fox jumps over the lazy dog");
  t.set_best_fit(true);
  t.set_best_fit_min_size(10);
  t.set_best_fit_max_size(80);
  const int size = t.resolved_font_size();
  EXPECT_GT(size, 10);
  EXPECT_LT(size, 80);
  const eng::vec2 fit = t.measure(size);
  EXPECT_LE(fit.x, 400.0f);
  EXPECT_LE(fit.y, 100.0f);
  const eng::vec2 over = t.measure(size + 1);
  EXPECT_TRUE(over.x > 400.0f || over.y > 100.0f);
  EXPECT_GT(fit.y, float(size));  // it wrapped onto more than one line

  eng::ui_text::set_language_hint("ko");
  text.sync_language();
  EXPECT_EQ(text.primary(), font_face::cjk_kr);
  eng::ui_text::set_language_hint("");
  text.sync_language();
  EXPECT_EQ(text.primary(), font_face::latin);
}

TEST(TextSystem, ArabicTextsThatLineUpLeftLineUpRight) {
  eng::scene s("t");
  auto& o = s.create_object("label");
  auto& t = o.add_component<eng::ui_text>("نص");
  using eng::text_anchor;
  const std::pair<text_anchor, text_anchor> arabic[] = {
      {text_anchor::upper_left, text_anchor::upper_right},     {text_anchor::middle_left, text_anchor::middle_right},
      {text_anchor::lower_left, text_anchor::lower_right},     {text_anchor::middle_center, text_anchor::middle_center},
      {text_anchor::upper_right, text_anchor::upper_right},    {text_anchor::lower_center, text_anchor::lower_center},
  };
  eng::ui_text::set_language_hint("ar");
  {
    eng::platform::text_system text;
    for (const auto& [set, drawn] : arabic) {
      t.set_alignment(set);
      EXPECT_EQ(text.anchor_of(t), drawn) << int(set);
    }
    eng::ui_text::set_language_hint("en");
    text.sync_language();
    for (const auto& [set, drawn] : arabic) {
      t.set_alignment(set);
      EXPECT_EQ(text.anchor_of(t), set) << int(set);
    }
  }
  eng::ui_text::set_language_hint("");
}

TEST(TextSystem, GoingAwayRestoresTheHeadlessEstimate) {
  eng::scene s("t");
  auto& o = s.create_object("label");
  auto& t = o.add_component<eng::ui_text>("abcd");
  { eng::platform::text_system text; }
  EXPECT_EQ(t.measure(20), eng::ui_text::monospace_measure(t, 20));
}

TEST(MissingFonts, AreNamedWithTheirPackageAndTextsStillLayOut) {
  ::setenv("QM_FONT_DIR", "/nonexistent/quillmoor-fonts", 1);
  eng::log::clear();
  {
    eng::platform::font_library fonts;
    ::unsetenv("QM_FONT_DIR");
    EXPECT_FALSE(fonts.installed(font_face::latin));
    EXPECT_EQ(eng::log::count("install the Debian package fonts-noto-core"), 2u);  // Latin and Arabic
    EXPECT_EQ(eng::log::count("install the Debian package fonts-noto-cjk"), 1u);   // one line for the collection
    EXPECT_FALSE(fonts.provides(font_face::latin, 'A'));
    EXPECT_EQ(fonts.render_font(font_face::latin, false, false, 20), nullptr);
    layout_request r;
    r.text = "Still laid out";
    r.base_size = 20;
    r.wrap_width = 60.0f;
    EXPECT_GT(fonts.layout(r).lines.size(), 1u);
  }
  ::unsetenv("QM_FONT_DIR");
}

}  // namespace
