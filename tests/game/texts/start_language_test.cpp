// The language the game scene starts in: the stored code, or the one the command line gives for the run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/app_options.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/text_script.hpp"
#include "tests/harness/harness.hpp"

namespace {

std::string started_in(qm::game_state& gs, const char* stored, const char* forced) {
  gs.reset();
  eng::app_options::reset();
  eng::app_options::current().language_override = forced;
  std::string code;
  {
    eng::testing::harness h;
    h.store().set_string("LANGUAGE_STRING", stored);
    h.register_scene("s", [&gs](eng::scene& s) { s.create_object("text").add_component<qm::text_script>(gs); });
    h.load("s");
    h.frame();
    code = gs.text.language_string;
  }
  eng::app_options::reset();
  gs.reset();
  return code;
}

TEST(start_language, TheCommandLinesLanguageSpeaksForTheRun) {
  qm::game_state gs;
  const struct {
    const char* stored;
    const char* forced;
    const char* expected;
  } cases[] = {
      {"ENGLISH", "", "ENGLISH"},
      {"ENGLISH", "KOREA", "KOREA"},
      {"RUSIA", "EGYPT", "EGYPT"},
      {"RUSIA", "klingon", "RUSIA"},  // not a code: the stored one stays
      {"GERMANY", "german", "GERMANY"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(started_in(gs, c.stored, c.forced), c.expected) << c.stored << " / " << c.forced;
  }
}

}  // namespace
