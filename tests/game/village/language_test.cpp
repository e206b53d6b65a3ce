// The player's language in the game scene: the stored code, or one forced on the command line, which wins
// over the stored one here as it does on the title.
#include <gtest/gtest.h>

#include "engine/core/app_options.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/village_layout.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

class language : public qm::testing::village_fixture {
 protected:
  void SetUp() override {
    eng::app_options::reset();
    eng::ui_text::set_language_hint("");
  }
  void TearDown() override {
    eng::app_options::reset();
    eng::ui_text::set_language_hint("");
  }
};

TEST_F(language, TheForcedLanguageWinsOverTheStoredOneInTheVillage) {
  struct row {
    const char* forced;
    const char* stored;
    const char* shown;
    const char* font;        // the script's font tag the texts are drawn with
    const char* first_armor;  // the armory's first row, from the armors' text table
  };
  const row rows[] = {
      {"KOREA", "ENGLISH", "KOREA", "ko", "평범한 외출복"},
      {"", "KOREA", "KOREA", "ko", "평범한 외출복"},
      {"ENGLISH", "KOREA", "ENGLISH", "", "Street dress"},
      {"JAPAN", "", "JAPAN", "ja", "外出着"},
      // The right-to-left set has no labels of its own, but its names and its script's font.
      {"EGYPT", "KOREA", "EGYPT", "ar", "ملابس عامة"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.forced) + " over " + r.stored);
    h.scenes().unload();
    gs.reset();
    eng::ui_text::set_language_hint("");
    eng::app_options::current().language_override = r.forced;
    start([&](eng::kv_store& st) { st.set_string("LANGUAGE_STRING", r.stored); });
    EXPECT_EQ(gs.text.language_string, r.shown);
    EXPECT_EQ(eng::ui_text::language_hint(), r.font);
    ASSERT_TRUE(qm::village_open_pop(gs, *h.current(), "cloth"));
    EXPECT_EQ(text_of("armor_name_0"), r.first_armor);
  }
}

}  // namespace
