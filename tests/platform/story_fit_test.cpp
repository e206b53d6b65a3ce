// The story's texts laid out with the real fonts: a line too long for the bubble is found in its language,
// and every text of every story table the program carries fits the box the story's screen shows it in.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/fonts.hpp"
#include "engine/platform/painter.hpp"
#include "engine/ui/text.hpp"
#include "game/embedded_data.hpp"
#include "game/story/story_boxes.hpp"
#include "game/story/line_checks.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_table.hpp"

namespace {

using eng::platform::font_face;
using qm::story::problem;

bool fonts_missing(eng::platform::text_system& fonts) {
  for (font_face f : {font_face::latin, font_face::cjk_kr, font_face::cjk_jp, font_face::cjk_sc, font_face::cjk_tc,
                      font_face::arabic}) {
    if (!fonts.fonts().installed(f)) return true;
  }
  return false;
}

std::string texts(const std::vector<problem>& ps) {
  std::string s;
  for (const problem& p : ps) s += p.text() + "\n";
  return s;
}

class story_fit : public ::testing::Test {
 protected:
  void SetUp() override {
    if (fonts_missing(fonts)) GTEST_SKIP() << "Noto fonts not installed (fonts-noto-core, fonts-noto-cjk)";
  }
  qm::story::fonts_follow follow() {
    return [this] { fonts.sync_language(); };
  }
  eng::platform::text_system fonts;
};

TEST_F(story_fit, ALineTooLongForTheBubbleIsFoundInItsLanguage) {
  // Row 1 is the first line of stage 1 and fits; row 2 is long in German and in Korean only.
  const std::array<std::string, 15> fits = {
      "괜찮으세요!?",    "Are you okay!?",        "大丈夫ですか！？", "Вы в порядке!?",     "你沒事吧！？",
      "你没事吧！？",    "Nic ci nie jest!?",     "Stai bene!?",      "Vous allez bien !?", "Ist alles in Ordnung!?",
      "Você está bem!?", "Kamu baik-baik saja!?", "¡¿Estás bien?!",   "İyi misin!?",        "هل أنت بخير؟!"};
  std::array<std::string, 15> long_row = fits;
  long_row[std::size_t(qm::text_column("GERMANY"))] =
      "Ich bin Schmied. Komm in meiner Schmiede im Dorf vorbei, dann mache ich diese Waffe wieder brauchbar, "
      "und danach zeige ich dir noch, wie man sie richtig pflegt, damit sie dir auf deiner langen Reise durch "
      "die Berge, die Wälder und die Sümpfe bis zum Schloss des Dämonenkönigs nicht wieder zerbricht!";
  long_row[std::size_t(qm::text_column("KOREA"))] =
      "저는 대장장이예요. 마을에 있는 제 대장간에 오세요. 그 무기를 다시 쓸 수 있게 고쳐 드릴게요! 그리고 "
      "긴 여행 동안 무기가 다시 부러지지 않도록 손질하는 법도 알려 드릴게요. 산과 숲과 늪을 지나 마왕의 성까지 "
      "가는 길은 정말 멀고 험하니까요!";
  std::string file = "key";
  for (std::string_view code : qm::kLanguageCodes) file += "\t" + std::string(code);
  file += "\n1";
  for (const std::string& c : fits) file += "\t" + c;
  file += "\n2";
  for (const std::string& c : long_row) file += "\t" + c;
  file += "\n";
  const qm::text_table t = qm::text_table::parse("f", file);
  ASSERT_EQ(t.rows().size(), 2u);

  std::vector<problem> found;
  ASSERT_TRUE(qm::story::check_line_fit("data/texts/f.tsv", t, qm::story_boxes::bubble_line, found, follow()));
  ASSERT_EQ(found.size(), 2u) << texts(found);
  EXPECT_EQ(found[0].line, 3);
  EXPECT_TRUE(found[0].what.starts_with("\"2\" KOREA: ")) << found[0].what;
  EXPECT_TRUE(found[1].what.starts_with("\"2\" GERMANY: ")) << found[1].what;
  for (const problem& p : found) {
    EXPECT_NE(p.what.find(" at size 28 does not fit the 561.0 x 165.0 box"), std::string::npos) << p.what;
  }
}

TEST_F(story_fit, EveryStoryTextFitsItsBox) {
  int tables = 0;
  for (const qm::embedded_file& f : qm::game_data().files) {
    const std::string_view path = f.path;
    if (!path.starts_with("data/texts/") || !path.ends_with(".tsv")) continue;
    const std::string_view name = path.substr(11, path.size() - 11 - 4);
    if (!qm::story::is_story_table(name)) continue;
    std::vector<problem> found;
    EXPECT_TRUE(qm::story::check_story_fit(name, path, qm::game_text_table(name), found, follow())) << name;
    for (const problem& p : found) ADD_FAILURE() << p.text();
    ++tables;
  }
  EXPECT_GE(tables, 4);
}

}  // namespace
