// The story's text checks: each kind of fault found on a small table of its own, a clean table that passes,
// the fit check's measuring (per language, at the best fit's smallest size, with half a unit of slack, and
// nothing without real fonts), the boxes the screen is built from, and every story table the program carries.
#include "game/story/line_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/embedded_data.hpp"
#include "game/story/story_boxes.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/script_check.hpp"
#include "game/texts/text_table.hpp"
#include "tests/game/story/story_fixture.hpp"

namespace {

using qm::text_table;
using qm::story::problem;
using cells = std::array<std::string, 15>;

// One row for a table built in memory. The texts stand in the column order of
// `qm::kLanguageCodes`, from KOREA at 0 and ENGLISH at 1 to EGYPT at 14, so an index from `column`
// picks the matching cell.
struct fixture_row {
  std::string key;
  cells texts;
};

// A table file of these rows (its header on line 1, the first row on line 2).
text_table table_of(const std::vector<fixture_row>& rows, std::string_view name = "f") {
  // Builds the tab-separated text and hands it to the game's own parser, so the fixtures are read
  // as a data file would be. Nothing is escaped here: a tab or a real line break inside a cell
  // would shift the columns or split the row.
  std::string file = "key";
  for (std::string_view code : qm::kLanguageCodes) file += "\t" + std::string(code);
  file += "\n";
  for (const fixture_row& r : rows) {
    file += r.key;
    for (const std::string& c : r.texts) file += "\t" + c;
    file += "\n";
  }
  // Parse problems become test failures without stopping the test, so a badly written fixture
  // shows up by its line and is not mistaken for a fault of the checks.
  std::vector<text_table::problem> bad;
  text_table t = text_table::parse(name, file, &bad);
  for (const auto& p : bad) ADD_FAILURE() << "fixture line " << p.line << ": " << p.what;
  return t;
}

// "Are you okay!?" as the sets write it.
const cells okay = {
    "괜찮으세요!?",    "Are you okay!?",        "大丈夫ですか！？", "Вы в порядке!?",     "你沒事吧！？",
    "你没事吧！？",    "Nic ci nie jest!?",     "Stai bene!?",      "Vous allez bien !?", "Ist alles in Ordnung!?",
    "Você está bem!?", "Kamu baik-baik saja!?", "¡¿Estás bien?!",   "İyi misin!?",        "هل أنت بخير؟!"};
// A line of names only: the Latin sets write it as the English one.
const cells names_only = {"던컨, 켈보!",    "Duncan, Kelvo!", "ダンカン、ケルボ！", "Дункан, Кельво!", "將健，凱爾沃！",
                          "将健，凯尔沃！", "Duncan, Kelvo!", "Duncan, Kelvo!",     "Duncan, Kelvo!",  "Duncan, Kelvo!",
                          "Duncan, Kelvo!", "Duncan, Kelvo!", "Duncan, Kelvo!",     "Duncan, Kelvo!",  "دنكان، كيلفو!"};
// The Latin sets keep the English "Blacksmith Hans" although `speakers()` gives translated plates
// such as "Kowal Hans". The row passes because the names that may stay come from the plates'
// English column.
const cells smith = {"대장장이 한스!",   "Blacksmith Hans!", "鍛冶屋ハンス！",   "Кузнец Ганс!",     "鐵匠漢斯！",
                     "铁匠汉斯！",       "Blacksmith Hans!", "Blacksmith Hans!", "Blacksmith Hans!", "Blacksmith Hans!",
                     "Blacksmith Hans!", "Blacksmith Hans!", "Blacksmith Hans!", "Blacksmith Hans!", "حداد!"};
// The same text in all 15 columns. The checks treat such a row as a case of its own, so it suits
// lines without letters, or tests that want that very fault.
cells everywhere(std::string_view text) {
  cells c;
  c.fill(std::string(text));
  return c;
}

// The plates the names come from.
const text_table& speakers() {
  // Parsed once and shared by the tests. "duncan" has to stay the first row, because the plate
  // test takes its cells through `rows()[0]`.
  static const text_table t = table_of({
      {"duncan",
       {"던컨", "Duncan", "ダンカン", "Дункан", "將健", "将健", "Duncan", "Duncan", "Duncan", "Duncan", "Duncan",
        "Duncan", "Duncan", "Duncan", "دنكان"}},
      {"blacksmith",
       {"대장장이 한스", "Blacksmith Hans", "鍛冶屋ハンス", "Кузнец Ганс", "鐵匠 漢斯", "铁匠 汉斯", "Kowal Hans",
        "Fabbro Hans", "Forgeron Hans", "Schmied Hans", "Ferreiro Hans", "Pandai besi Hans", "Herrero Hans",
        "Demirci Hans", "الحداد هانس"}},
      {"?", everywhere("???")},
  });
  return t;
}

std::vector<problem> dialog_faults(const std::vector<fixture_row>& rows) {
  std::vector<problem> out;
  qm::story::check_dialog_table("data/texts/f.tsv", table_of(rows), speakers(), out);
  return out;
}

// Joins the faults for a failure message, so a wrong count also shows which faults were found.
std::string texts(const std::vector<problem>& ps) {
  std::string s;
  for (const problem& p : ps) s += p.text() + "\n";
  return s;
}

// Index of a language code's column, used to index `cells`; callers cast it to an unsigned type,
// so the code must be one the table knows.
int column(std::string_view code) { return qm::text_column(code); }

TEST(line_checks, ACleanTablePasses) {
  // Each row is near a fault without being one: a real translation, names left in Latin letters, a
  // two-word name, and lines alike in every set that hold only punctuation, ASCII or full-width.
  const std::vector<fixture_row> rows = {
      {"1", okay},
      {"2", names_only},
      {"3", smith},
      {"4", everywhere("......")},
      {"5", everywhere("!?")},
      {"6", everywhere("……！！")},
  };
  const std::vector<problem> found = dialog_faults(rows);
  EXPECT_TRUE(found.empty()) << texts(found);
}

TEST(line_checks, EachFaultOfACellIsFoundWithItsLineKeyAndLanguage) {
  // Several of these texts could break more than one rule, and the case names the one that must be
  // reported. "EGY" in the Arabic column is also in the wrong script but counts as a placeholder,
  // and English text in JAPAN is a script fault, not an untranslated line.
  const struct {
    const char* code;
    const char* text;
    const char* what;  // after `"1" CODE: `
  } cases[] = {
      {"KOREA", "", "empty"},
      {"EGYPT", "   ", "empty"},
      {"JAPAN", "Are you okay!?", "not in the column's script"},
      {"KOREA", "HP가 괜찮으세요!?", "mixes in another script"},
      {"RUSIA", "Вы в порядке, Kelvo!?", "mixes in another script"},
      {"TAIWAN", "你没事吧！？", "simplified characters in the traditional column"},
      {"CHINA", "你沒事吧！？", "traditional characters in the simplified column"},
      {"FRANCE", "Вы в порядке!?", "not in the column's script"},
      {"EGYPT", "EGY", "placeholder \"EGY\""},
      {"EGYPT", " EGY\\s\\s", "placeholder \"EGY\""},
      {"POLAND", "POLAND", "placeholder \"POLAND\""},
      {"KOREA", "KOREA", "placeholder \"KOREA\""},
      {"ITALY", "Are you okay!?", "reads as the English text"},
      {"TURKEY", "Are you okay!?\\s\\s", "reads as the English text"},
  };
  for (const auto& c : cases) {
    // One cell of a good row is replaced, and the row is put between two good ones. Exactly one
    // fault must then come back, which shows both that the neighbours stay clean and that a cell
    // is not reported twice.
    cells bad = okay;
    bad[std::size_t(column(c.code))] = c.text;
    const std::vector<problem> found = dialog_faults({{"0", okay}, {"1", bad}, {"2", okay}});
    ASSERT_EQ(found.size(), 1u) << c.code << " \"" << c.text << "\"\n" << texts(found);
    EXPECT_EQ(found[0].file, "data/texts/f.tsv");
    EXPECT_EQ(found[0].line, 3) << "the row's line in the file";
    EXPECT_EQ(found[0].what, "\"1\" " + std::string(c.code) + ": " + c.what);
  }
}

// One text in every set is a line declared the same everywhere: dots and outcries only.
TEST(line_checks, ALineTheSameEverywhereMustHoldNoLetters) {
  // "Kelvo!" is a name, yet it is still a fault here: a name may repeat in the Latin sets, but not
  // in the Korean or Arabic one too. The fault is given once for the row, not once for each of the
  // 15 cells.
  for (const char* text : {"Hahaha!", "Kelvo!", "Duncan?", "???"}) {
    const std::vector<problem> found = dialog_faults({{"7", everywhere(text)}});
    const bool letters = std::string_view(text) != "???";
    ASSERT_EQ(found.size(), letters ? 1u : 0u) << text << "\n" << texts(found);
    if (letters) {
      EXPECT_EQ(found[0].line, 2);
      EXPECT_EQ(found[0].what, "\"7\": the same text in all 15 sets, and it has words (English left in every set)");
    }
  }
}

// Only names may read the same in a Latin set as in English; a word beside them must be translated, and a
// name's "'s" is a word.
TEST(line_checks, NamesAloneMayReadAsTheEnglishLine) {
  // "Hans!" and "Blacksmith!" are only parts of the name "Blacksmith Hans". A name has to appear
  // whole to be left in English, so both count as words.
  for (const char* english : {"Duncan, run!", "Kelvo's turn!", "Hans!", "Blacksmith!"}) {
    cells c = names_only;
    // Replaces the cells written purely in Latin script, which are ENGLISH and the eight sets
    // after CHINA. That makes nine changed cells but eight faults, since the English cell is the
    // one the others are compared with.
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (qm::scripts_of(c[i]) == qm::script::latin) c[i] = english;
    }
    const std::vector<problem> found = dialog_faults({{"9", c}});
    // The eight Latin sets beside ENGLISH: POLAND .. TURKEY.
    ASSERT_EQ(found.size(), 8u) << english << "\n" << texts(found);
    const char* latin_sets[] = {"POLAND", "ITALY", "FRANCE", "GERMANY", "PORTUGAL", "INDONESIA", "SPAIN", "TURKEY"};
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(found[i].what, "\"9\" " + std::string(latin_sets[i]) + ": reads as the English text");
    }
  }
}

TEST(line_checks, TheNamesAreTheHeroAndTheSpeakersEnglishNamesLongestFirst) {
  const std::vector<std::string> names = qm::story::line_names(speakers());
  EXPECT_EQ(names, (std::vector<std::string>{"Blacksmith Hans", "Duncan", "Kelvo"}));
}

TEST(line_checks, TheGamesOwnPlatesNameTheSpeakers) {
  // Without a table of plates, the game's: "Robin" is a speaker there.
  cells c = okay;
  // Columns 6 to 13 are the Latin sets POLAND to TURKEY. They repeat the English "Robin!", which
  // passes only if Robin is a known name; `speakers()` has no such row, so the result depends on
  // the overload without a plates argument using the game's table.
  for (std::size_t i = 6; i <= 13; ++i) c[i] = "Robin!";
  c[1] = "Robin!";
  c[0] = "로빈!";
  std::vector<problem> found;
  qm::story::check_dialog_table("data/texts/f.tsv", table_of({{"1", c}}), found);
  EXPECT_TRUE(found.empty()) << texts(found);
}

TEST(line_checks, PlatesMayKeepTheEnglishNameInLatinSetsOnly) {
  // A plate with markup and a number. The Latin letters inside the color tag must not count as
  // mixed script, while a unit after the number does: "3秒" passes in JAPAN and "3s" is a fault in
  // the cases below. ITALY keeps the English text whole, which a plate may do.
  const cells pet = {"베이비드래곤<color=#5CCC30> 300%/3초</color>",   "Baby dragon<color=#5CCC30> 300%/3s</color>",
                     "ベビードラゴン<color=#5CCC30> 300%/3秒</color>", "Дракончик<color=#5CCC30> 300%/3 с</color>",
                     "寶貝龍<color=#5CCC30> 300%/3秒</color>",         "宝贝龙<color=#5CCC30> 300%/3秒</color>",
                     "Smoczek<color=#5CCC30> 300%/3 s</color>",        "Baby dragon<color=#5CCC30> 300%/3s</color>",
                     "Bébé dragon<color=#5CCC30> 300%/3 s</color>",    "Babydrache<color=#5CCC30> 300%/3 s</color>",
                     "Dragão bebê<color=#5CCC30> 300%/3 s</color>",    "Bayi naga<color=#5CCC30> 300%/3 dtk</color>",
                     "Bebé dragón<color=#5CCC30> 300%/3 s</color>",    "Bebek ejderha<color=#5CCC30> 300%/3 sn</color>",
                     "تنين صغير<color=#5CCC30> 300%/3ث</color>"};
  std::vector<problem> found;
  const text_table clean = table_of({{"duncan", speakers().rows()[0].cells}, {"pet_3", pet}, {"?", everywhere("???")}});
  qm::story::check_name_table("data/texts/speaker_names.tsv", clean, found);
  EXPECT_TRUE(found.empty()) << texts(found);

  const struct {
    const char* key;
    const char* code;
    const char* text;
    const char* what;
  } cases[] = {
      {"pet_3", "JAPAN", "ベビードラゴン<color=#5CCC30> 300%/3s</color>", "mixes in another script"},
      {"duncan", "RUSIA", "Duncan", "not in the column's script"},
      {"duncan", "EGYPT", "", "empty"},
      {"duncan", "EGYPT", "EGY", "placeholder \"EGY\""},
  };
  for (const auto& c : cases) {
    // Both rows start from good copies in every round and only the cell named by the case is
    // changed, so the single fault expected can come from nowhere else.
    cells duncan = speakers().rows()[0].cells;
    cells pet_3 = pet;
    (std::string_view(c.key) == "duncan" ? duncan : pet_3)[std::size_t(column(c.code))] = c.text;
    std::vector<problem> got;
    qm::story::check_name_table("data/texts/speaker_names.tsv", table_of({{"duncan", duncan}, {"pet_3", pet_3}}), got);
    ASSERT_EQ(got.size(), 1u) << c.key << " " << c.code << "\n" << texts(got);
    EXPECT_EQ(got[0].what, "\"" + std::string(c.key) + "\" " + c.code + ": " + c.what);
  }
  std::vector<problem> got;
  // Latin text in the Korean, Japanese, Russian, Chinese and Arabic cells could give a fault for
  // each, but a row alike in every set is reported once as a whole.
  qm::story::check_name_table("data/texts/speaker_names.tsv", table_of({{"x", everywhere("Duncan")}}), got);
  EXPECT_EQ(got.size(), 1u) << "a name in every set alike, Korean and Arabic too";
}

TEST(line_checks, NoticeKeysAreATitleOrALine) {
  std::vector<problem> found;
  qm::story::check_notice_table("data/texts/story_notices.tsv",
                                table_of({{"shop_open_title", okay}, {"shop_open_line", okay}, {"shop_open", okay}}),
                                speakers(), found);
  ASSERT_EQ(found.size(), 1u) << texts(found);
  EXPECT_EQ(found[0].line, 4);
  EXPECT_EQ(found[0].what, "\"shop_open\": not a notice's <name>_title or <name>_line");
}

// ---- the fit check, on a stand-in for the fonts: every code point half its size wide ("i" a quarter, so
// that it is told from the estimate), each line its size high, no wrapping.
class line_fit : public ::testing::Test {
 protected:
  // A record of one call to the measuring function, kept so that tests can check which text was
  // measured, at what size, and under which language hint.
  struct measured {
    std::string text;
    std::string hint;
    int size = 0;
    bool followed = false;  // the hint had been handed to the fonts before this measure
  };
  // The measuring function and the language hint are global to `eng::ui_text`, so each test starts
  // by setting both to known values.
  void SetUp() override {
    eng::ui_text::set_language_hint("");
    eng::ui_text::set_measure([this](const eng::ui_text& t, int size) {
      // `w` is the width of the current line and `widest` the largest so far; a line break resets
      // only `w`. At size 28, "ai" is 14 + 7 = 21 wide and 28 high.
      float widest = 0.0f, w = 0.0f;
      int lines = 1;
      qm::for_each_code_point(t.plain_text(), [&](std::uint32_t c) {
        if (c == '\n') {
          ++lines;
          w = 0.0f;
          return;
        }
        w += (c == 'i' ? 0.25f : 0.5f) * float(size);
        widest = std::max(widest, w);
      });
      const std::string& hint = eng::ui_text::language_hint();
      // `followed_hint` holds the hint at the last call of the `follow()` callback. If the check
      // changes the language and measures before calling it, the two differ and the record says
      // so.
      calls.push_back({t.plain_text(), hint, size, followed_hint == hint});
      return eng::vec2{widest, float(lines * size)};
    });
  }
  // The installed function captures `this`, so it must be removed before the fixture is destroyed;
  // otherwise a later test that measures text would call into a dead object.
  void TearDown() override {
    eng::ui_text::reset_measure();
    eng::ui_text::set_language_hint("");
  }
  // The callback handed to the fit check, which is to call it after each change of language so
  // that the fonts can be switched. Here it only notes the hint in force.
  qm::story::fonts_follow follow() {
    return [this] { followed_hint = eng::ui_text::language_hint(); };
  }
  std::vector<problem> fit(const text_table& t, const qm::story::line_box& box) {
    std::vector<problem> out;
    // A true result means that the check really measured. Without it an empty list of faults would
    // prove nothing, as the check also reports none when there are no real fonts.
    EXPECT_TRUE(qm::story::check_line_fit("data/texts/f.tsv", t, box, out, follow()));
    return out;
  }
  std::vector<measured> calls;
  // Starts at a value that is no language hint, not even the empty one, so a measure taken before
  // the first callback is recorded as not followed.
  std::string followed_hint = "none";
};

TEST_F(line_fit, ATextWiderOrTallerThanItsBoxIsReportedWithItsSize) {
  // At size 28 a code point is 14 wide and a line 28 high.
  const qm::story::line_box box{140.0f, 60.0f, 34, 28};
  cells c = everywhere("abcdefghij");                    // 9 x 14 + 7 = 133
  c[std::size_t(column("GERMANY"))] = "abcdefghijklmn";  // 13 x 14 + 7 = 189
  c[std::size_t(column("EGYPT"))] = "abc\\nabc\\nabc";   // three lines: 84 high
  const std::vector<problem> found = fit(table_of({{"0", everywhere("ok")}, {"1", c}}), box);
  ASSERT_EQ(found.size(), 2u) << texts(found);
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].what, "\"1\" GERMANY: 189.0 x 28.0 at size 28 does not fit the 140.0 x 60.0 box");
  EXPECT_EQ(found[1].what, "\"1\" EGYPT: 42.0 x 84.0 at size 28 does not fit the 140.0 x 60.0 box");
}

// The slack applies to width and height alike: 140 in a 139.6 box is 0.4 over and passes, while in
// a 139.4 box it is 0.6 over and fails. A failing case gives 15 faults because all the columns
// hold the same text.
TEST_F(line_fit, HalfAUnitOfSlack) {
  // Ten "a" measure 140 at size 28.
  const struct {
    float width, height;
    bool fits;
  } cases[] = {{140.0f, 28.0f, true},
               {139.6f, 28.0f, true},
               {139.4f, 28.0f, false},
               {140.0f, 27.6f, true},
               {140.0f, 27.4f, false}};
  for (const auto& c : cases) {
    const std::vector<problem> found = fit(table_of({{"1", everywhere("aaaaaaaaaa")}}), {c.width, c.height, 28, 28});
    EXPECT_EQ(found.size(), c.fits ? 0u : 15u) << c.width << " x " << c.height;
  }
}

// Each cell in its own language's fonts, told to the fonts before it is measured, at the smallest size the
// best fit allows; an empty cell as the English text shown in its place.
TEST_F(line_fit, EachCellIsMeasuredInItsLanguageAtTheSmallestSize) {
  cells c;
  // Every cell gets a text of its own, so a recorded measure can be traced to its column. SPAIN is
  // emptied to show that the English "cell 1" is measured in its place, but still under SPAIN's
  // own hint.
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = "cell " + std::to_string(i);
  c[std::size_t(column("SPAIN"))] = "";
  // A hint other than the default, so that the check has something to restore after going through
  // the languages.
  eng::ui_text::set_language_hint("ja");
  fit(table_of({{"1", c}}), {1000.0f, 100.0f, 40, 30});
  EXPECT_EQ(eng::ui_text::language_hint(), "ja") << "the hint is left as it was";
  const char* tags[] = {"ko", "", "ja", "", "zh-Hant", "zh-Hans", "", "", "", "", "", "", "", "", "ar"};
  std::vector<measured> cellwise;
  // Only the measures of the table's own cells are compared; others made along the way, such as a
  // probe for real fonts, are left out.
  for (const measured& m : calls) {
    if (m.text.starts_with("cell ")) cellwise.push_back(m);
  }
  ASSERT_EQ(cellwise.size(), 15u);
  for (std::size_t i = 0; i < 15; ++i) {
    const std::string shown = i == std::size_t(column("SPAIN")) ? "cell 1" : "cell " + std::to_string(i);
    EXPECT_EQ(cellwise[i].text, shown) << i;
    EXPECT_EQ(cellwise[i].hint, tags[i]) << qm::kLanguageCodes[i];
    EXPECT_TRUE(cellwise[i].followed) << qm::kLanguageCodes[i];
    EXPECT_EQ(cellwise[i].size, 30) << qm::kLanguageCodes[i];
  }
  // A box whose best fit cannot shrink below its own size.
  calls.clear();
  // The font size 24 is below the best fit's minimum of 28, so the text is measured at 24, the
  // smaller of the two.
  fit(table_of({{"1", c}}), {1000.0f, 100.0f, 24, 28});
  for (const measured& m : calls) {
    if (m.text.starts_with("cell ")) {
      EXPECT_EQ(m.size, 24);
    }
  }
}

TEST_F(line_fit, WithoutRealFontsNothingIsMeasuredOrReported) {
  // Drops the function installed by `SetUp`. The 2000 letters would not fit a box 100 wide, so the
  // empty list shows that the check was skipped, which its false result also tells the caller.
  eng::ui_text::reset_measure();  // the headless estimate
  std::vector<problem> found;
  const std::string long_line(2000, 'W');
  EXPECT_FALSE(qm::story::check_line_fit("data/texts/f.tsv", table_of({{"1", everywhere(long_line)}}),
                                         qm::story::line_box{100.0f, 30.0f, 28, 28}, found));
  EXPECT_TRUE(found.empty());
  EXPECT_FALSE(qm::story::real_fonts_measure());
  EXPECT_FALSE(qm::story::check_story_fit("story_1", "data/texts/story_1.tsv", qm::game_text_table("story_1"), found));
  EXPECT_TRUE(found.empty());
}

// Each story table's rows in the box that shows them.
TEST_F(line_fit, TheStoryTablesRowsGoToTheirBoxes) {
  namespace sb = qm::story_boxes;
  // At half its size per letter, 400 letters are 200 times the font size wide, so the text
  // overflows its box and the fault names that box. That is how the test learns which box a row
  // was sent to.
  const std::string wide(400, 'a');
  const auto widths_measured = [&](std::string_view name, const text_table& t) {
    calls.clear();
    std::vector<problem> found;
    EXPECT_TRUE(qm::story::check_story_fit(name, "data/texts/" + std::string(name) + ".tsv", t, found, follow()));
    std::vector<std::string> out;
    // All the columns hold the same text and fail alike, so KOREA alone is kept. The tail from
    // "fit the " holds the box's size without the measured one.
    for (const problem& p : found) {
      if (p.what.starts_with("\"" + t.rows()[0].key + "\" KOREA"))
        out.push_back(p.what.substr(p.what.rfind("fit the ")));
    }
    return out;
  };
  const auto box_text = [](const sb::line_box& b) {
    // One decimal, as in the fault's own text, so that the two strings can be compared directly.
    char buf[64];
    std::snprintf(buf, sizeof buf, "fit the %.1f x %.1f box", double(b.width), double(b.height));
    return std::string(buf);
  };
  // In the prologue the box depends on the row's key: 1_1 goes to the speech bubble, 4_1 and 4_2
  // to the black screen. In the notices it depends on the key's ending.
  const struct {
    const char* table;
    const char* key;
    const sb::line_box* box;
  } cases[] = {
      {"story_12", "3", &sb::bubble_line},
      {"story_prologue", "1_1", &sb::bubble_line},
      {"story_prologue", "4_1", &sb::black_screen},
      {"story_prologue", "4_2", &sb::black_screen},
      {"story_notices", "shop_open_title", &sb::notice_title},
      {"story_notices", "shop_open_line", &sb::notice_body},
      {"speaker_names", "duncan", &sb::plate},
  };
  for (const auto& c : cases) {
    // Comparing with a list of one also shows that a row is checked against a single box.
    EXPECT_EQ(widths_measured(c.table, table_of({{c.key, everywhere(wide)}})),
              std::vector<std::string>{box_text(*c.box)})
        << c.table << " " << c.key;
  }
}

// ---- the boxes are the screen's: the story's texts are built at the boxes' sizes and best-fit ranges.
class story_boxes_on_screen : public qm_test::story_fixture {};

TEST_F(story_boxes_on_screen, TheTextsStandInTheCheckedBoxes) {
  start_at(1, 0);
  namespace sb = qm::story_boxes;
  // Ties the box constants to the objects the game builds. If a text is resized on the screen, its
  // constant has to change with it, or the fit check would measure against a box the player does
  // not see.
  const struct {
    const char* object;
    const sb::line_box* box;
  } texts_on_screen[] = {
      {"event_text_left", &sb::bubble_line},
      {"event_text_right", &sb::bubble_line},
      {"event_text_left_name_text", &sb::plate},
      {"event_text_right_name_text", &sb::plate},
      {"info_text_1", &sb::notice_title},
      {"info_text_2", &sb::notice_body},
      {"intro_all_black_text_Text", &sb::black_screen},
  };
  for (const auto& t : texts_on_screen) {
    eng::ui_text* text = h->find<eng::ui_text>(t.object);
    ASSERT_NE(text, nullptr) << t.object;
    const eng::ui_rect* rect = text->object().get_component<eng::ui_rect>();
    ASSERT_NE(rect, nullptr) << t.object;
    EXPECT_EQ(rect->width(), t.box->width) << t.object;
    EXPECT_EQ(rect->height(), t.box->height) << t.object;
    EXPECT_TRUE(text->best_fit()) << t.object;
    // The box's `font_size` is the upper end of the best-fit range and `min_size` the lower, which
    // is the end the fit check measures at.
    EXPECT_EQ(text->best_fit_max_size(), t.box->font_size) << t.object;
    EXPECT_EQ(text->best_fit_min_size(), t.box->min_size) << t.object;
  }
}

// ---- every story table the program carries passes every text check.
TEST(story_tables, EveryStoryTablePassesTheTextChecks) {
  const text_table& plates = qm::game_text_table("speaker_names");
  ASSERT_FALSE(plates.empty());
  std::vector<std::string> checked;
  for (const qm::embedded_file& f : qm::game_data().files) {
    const std::string_view path = f.path;
    if (!path.starts_with("data/texts/") || !path.ends_with(".tsv")) continue;
    // Cuts the 11 characters of "data/texts/" and the 4 of ".tsv", so "data/texts/story_1.tsv"
    // gives "story_1".
    const std::string_view name = path.substr(11, path.size() - 11 - 4);
    if (!name.starts_with("story_") && name != "speaker_names") continue;
    // The prefix used here and the game's own idea of a story table must agree, so a new story_
    // file that `is_story_table` does not know fails here.
    EXPECT_TRUE(qm::story::is_story_table(name)) << name;
    const text_table& t = qm::game_text_table(name);
    EXPECT_FALSE(t.empty()) << path;
    std::vector<problem> found;
    qm::story::check_story_texts(name, path, t, plates, found);
    // Each fault is added as a failure without stopping, so one run lists the faults of all the
    // tables.
    for (const problem& p : found) ADD_FAILURE() << p.text();
    checked.emplace_back(name);
  }
  // Guards the loop above: if the paths or the name filter changed and nothing matched, it would
  // pass without checking a table.
  for (const char* must : {"story_1", "story_prologue", "story_notices", "speaker_names"}) {
    EXPECT_NE(std::find(checked.begin(), checked.end(), must), checked.end()) << must;
  }
}

}  // namespace
