// The script classifier: which writing systems a text uses and whether a cell is in its column's script.
#include "game/texts/script_check.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Characters outside the classifier's letter ranges add no bit, so digits, "%" and the full-width
// "！？" give 0, as the empty text does. Accented letters such as "Ż" do count as Latin.
TEST(script_check, TheScriptsOfATextAreItsLettersOnly) {
  using namespace qm::script;
  const struct {
    const char* text;
    unsigned bits;
  } cases[] = {
      {"Kelvo", latin},
      {"Żołnierz ¡Hola! ç", latin},
      {"Кузнец", cyrillic},
      {"هل أنت بخير؟", arabic},
      {"대장장이", hangul},
      {"ダンカン", kana},
      {"鍛冶屋ハンス", kana | han},
      {"铁匠", han},
      {"HP를 회복", latin | hangul},
      {"......!? 300% 3", 0u},
      {"……！？", 0u},
      {"", 0u},
  };
  // The whole set of bits is compared, so a script found beyond the expected ones fails as surely
  // as a missing one.
  for (const auto& c : cases) EXPECT_EQ(qm::scripts_of(c.text), c.bits) << c.text;
}

// The reasons are compared word for word with what wrong_script returns, so rewording one there
// means changing it here. A missing script is reported before a mixture: English text in the
// Korean column is "not in the column's script". POLAND, ITALY, ENGLISH and TURKEY have no branch
// of their own and take the Latin rule at the end.
TEST(script_check, ACellMustBeInItsColumnsScriptAlone) {
  const struct {
    const char* code;
    const char* text;
    const char* why;
  } cases[] = {
      {"KOREA", "괜찮으세요!?", ""},
      {"KOREA", "Are you okay!?", "not in the column's script"},
      {"KOREA", "HP를 회복할 수 있습니다!", "mixes in another script"},
      {"JAPAN", "大丈夫ですか！？", ""},
      {"JAPAN", "HPを回復できます！", "mixes in another script"},
      {"RUSIA", "Вы в порядке!?", ""},
      {"RUSIA", "Начнётся FEVER!", "mixes in another script"},
      {"EGYPT", "هل أنت بخير؟!", ""},
      {"EGYPT", "EGY", "not in the column's script"},
      {"TAIWAN", "你沒事吧！？", ""},
      {"TAIWAN", "你没事吧！？", "simplified characters in the traditional column"},
      {"TAIWAN", "寵物閃電", ""},
      {"TAIWAN", "宠物閃電", "simplified characters in the traditional column"},
      {"CHINA", "你没事吧！？", ""},
      {"CHINA", "真的嗎？", "traditional characters in the simplified column"},
      {"CHINA", "ベビードラゴン", "not in the column's script"},
      {"CHINA", "宝贝龙 300%/3s", "mixes in another script"},
      {"POLAND", "Nic ci nie jest!?", ""},
      {"ITALY", "Молот гиганта rotto", "mixes in another script"},
      {"ENGLISH", "Are you okay!?", ""},
      {"TURKEY", "İyi misin!?", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qm::wrong_script(c.code, c.text), c.why) << c.code << " " << c.text;
}

// The two lists of Chinese forms never share a character, or a text could fail both columns.
TEST(script_check, NoCharacterIsInBothChineseLists) {
  // A character written alike in both forms belongs in neither list. The comparison goes by code
  // point, since different Chinese characters often share some of their UTF-8 bytes.
  std::size_t shared = 0;
  qm::for_each_code_point(qm::simplified_only, [&](std::uint32_t c) {
    qm::for_each_code_point(qm::traditional_only, [&](std::uint32_t d) { shared += c == d ? 1u : 0u; });
  });
  EXPECT_EQ(shared, 0u);
}

}  // namespace
