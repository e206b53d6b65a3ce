// The speaker lookup: the name in the current language, the unnamed speaker, keys without a row, and
// the right bubble's height that every call sets.
#include <gtest/gtest.h>

#include "game/story/event_script.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/speaker_names.hpp"
#include "game/texts/text_script.hpp"
#include "tests/harness/harness.hpp"
#include "game/state/game_state.hpp"

namespace {

// Runs speaker lookups inside a small scene and checks the name each leaves and the height of the
// right bubble. SetUp joins a text_script to an event_script by two callbacks, so the effect of a
// lookup on the bubble can be read from events. The lookup helper sets the language in the shared
// game state, calls name_string_set and returns name_string. That string survives from one call to
// the next, so the order of lookups within a test matters. The table test at the end needs no
// scene.
class speaker_names : public ::testing::Test {
 protected:
  // Declared before the harness and so destroyed after it: the components in the scene are built
  // on this state.
  qm::game_state gs;
  void SetUp() override {
    h.register_scene("s", [this](eng::scene& s) {
      text = &s.create_object("text").add_component<qm::text_script>(gs);
      events = &s.create_object("events").add_component<qm::event_script>(gs);
      text->pop_right_down = [this] { events->pop_right_down(); };
      text->pop_right_up = [this] { events->pop_right_up(); };
    });
    h.load("s");
  }
  std::string lookup(std::string_view code, std::string_view key) {
    gs.text.language_string.assign(code);
    text->name_string_set(key);
    return text->name_string;
  }
  eng::testing::harness h;
  qm::text_script* text = nullptr;
  qm::event_script* events = nullptr;
};

TEST_F(speaker_names, NamesInTheCurrentLanguage) {
  struct row {
    const char* code;
    const char* key;
    const char* name;
  };
  // Names must match byte for byte, colour tags included. The TAIWAN and CHINA pairs differ in one
  // character, so swapping those two columns would show.
  const row rows[] = {
      {"ENGLISH", "player", "Hero"},     {"KOREA", "player", "켈보"},          {"EGYPT", "player", "كيلفو"},
      {"GERMANY", "king_boss", "Der Teufel Chaos"}, {"TAIWAN", "robin", "坦賢"}, {"CHINA", "robin", "坦贤"}, {"INDONESIA", "aron", "Harun"},
      {"ENGLISH", "pet_3", "Baby dragon<color=#5CCC30> 300%/3s</color>"},
      {"POLAND", "pet_3", "mały smok<color=#5CCC30> 300%/3s</color>"},
      {"TAIWAN", "duncan", "將健"}, {"CHINA", "duncan", "将健"},
  };
  for (const row& r : rows) EXPECT_EQ(lookup(r.code, r.key), r.name) << r.code << " " << r.key;
}

TEST_F(speaker_names, TheUnnamedSpeakerIsThreeQuestionMarksInEveryLanguage) {
  EXPECT_EQ(lookup("KOREA", "?"), "???");
  text->name_string = "x";
  EXPECT_EQ(lookup("MARS", "?"), "???");
}

// A key the table does not hold names nobody rather than the speaker before; a code outside the fifteen
// writes nothing.
TEST_F(speaker_names, AKeyWithoutARowIsUnnamedAndLogged) {
  EXPECT_EQ(lookup("ENGLISH", "robin"), "Robin");
  EXPECT_EQ(lookup("ENGLISH", "Robin"), "???");  // keys are exact
  EXPECT_TRUE(h.log_contains("no speaker named \"Robin\""));
  EXPECT_EQ(lookup("ENGLISH", "robin"), "Robin");
  EXPECT_EQ(lookup("ENGLISH", ""), "???");
  EXPECT_EQ(lookup("ENGLISH", "robin"), "Robin");
  EXPECT_EQ(lookup("MARS", "duncan"), "Robin");  // no text for that code
}

TEST_F(speaker_names, EveryCallLowersTheRightBubbleAndFourSpeakersRaiseIt) {
  lookup("ENGLISH", "lilith");
  EXPECT_EQ(events->pop_right_height(), qm::event_script::pop_right_high);
  // Comes right after a raised bubble, so a low height here proves that the call lowered it.
  lookup("ENGLISH", "robin");
  EXPECT_EQ(events->pop_right_height(), qm::event_script::pop_right_low);
  lookup("MARS", "king_boss");  // raised even when no name is written
  EXPECT_EQ(events->pop_right_height(), qm::event_script::pop_right_high);
  lookup("ENGLISH", "ares_people");
  EXPECT_EQ(events->pop_right_height(), qm::event_script::pop_right_low);
  lookup("ENGLISH", "nobody");
  EXPECT_EQ(events->pop_right_height(), qm::event_script::pop_right_low);
}

TEST(speaker_table, EveryRowHasATextForEveryCode) {
  for (const qm::speaker_row& r : qm::speaker_rows()) {
    // The names run parallel to kLanguageCodes: one index serves both.
    for (std::size_t i = 0; i < r.names.size(); ++i) {
      EXPECT_FALSE(r.names[i].empty()) << r.key << " " << qm::kLanguageCodes[i];
    }
  }
  ASSERT_NE(qm::find_speaker("ares"), nullptr);
  EXPECT_EQ(qm::find_speaker("ares")->names, qm::find_speaker("ares_people")->names);
}

}  // namespace
