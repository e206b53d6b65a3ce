// The story stage titles: the title line by stage, story progress, the fourth pet and the language code,
// and the English title of every stage that has one.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "tests/harness/harness.hpp"

namespace {

using qm::game_manager;

class stage_titles : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    h.register_scene("s", [this](eng::scene& s) {
      text = &s.create_object("text").add_component<qm::text_script>(gs);
      text->stage_name = &s.create_object("stage_name").add_component<eng::ui_text>();
    });
    h.load("s");
    h.frame();
  }

  // The title line after a lookup, which starts from "X" so that a lookup writing nothing shows.
  std::string title(int stage, std::string_view code, int story_done = 0, int pet_4 = 0) {
    gs.game.stage_num = stage;
    gs.game.event_ok_count = story_done;
    gs.game.pet_4_level = pet_4;
    gs.text.language_string.assign(code);
    text->stage_name->set_text("X");
    text->stage_name_language_set();
    return text->stage_name->text();
  }

  eng::testing::harness h;
  qm::text_script* text = nullptr;
};

TEST_F(stage_titles, GatesByStoryProgressAndTheFourthPet) {
  const struct {
    int stage, story_done, pet_4;
    const char* code;
    const char* expected;
  } cases[] = {
      // A title shows while the stage's own story scene is still ahead.
      {12, 11, 0, "ENGLISH", "An old friend"},
      {12, 0, 0, "ENGLISH", "An old friend"},
      {12, 12, 0, "ENGLISH", ""},
      {12, 499, 0, "ENGLISH", ""},
      {500, 499, 0, "ENGLISH", "A final battle!"},
      {500, 500, 0, "ENGLISH", ""},
      // The first stage and the first past the story show theirs on every pass, after a revival too.
      {1, 499, 0, "ENGLISH", "The beginning of a new tale!"},
      {1, 1000, 1, "ENGLISH", "The beginning of a new tale!"},
      {501, 0, 0, "ENGLISH", "The unknown world ..."},
      {501, 1000, 1, "ENGLISH", "The unknown world ..."},
      // Stage 1000 until its boss has given the fourth pet, whatever the story.
      {1000, 0, 0, "ENGLISH", "Ancient existence"},
      {1000, 1000, 0, "ENGLISH", "Ancient existence"},
      {1000, 0, 1, "ENGLISH", ""},
      {1000, 0, 2, "ENGLISH", ""},
      {1000, 0, -1, "ENGLISH", ""},
      // Stages without a title: stage 7 has a story scene but no title.
      {7, 0, 0, "ENGLISH", ""},
      {15, 0, 0, "KOREA", ""},
      {502, 0, 0, "EGYPT", ""},
      {999, 0, 0, "ENGLISH", ""},
      {0, 0, 0, "ENGLISH", ""},
      {-12, 0, 0, "ENGLISH", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(title(c.stage, c.code, c.story_done, c.pet_4), c.expected)
        << "stage " << c.stage << ", story " << c.story_done << ", pet " << c.pet_4 << ", " << c.code;
  }
}

TEST_F(stage_titles, EveryLanguageHasATitleForStage1000AndForAnOpenGate) {
  for (std::string_view code : qm::kLanguageCodes) {
    for (int stage : {1, 12, 350, 351, 500, 501, 1000}) {
      const std::string t = title(stage, code);
      EXPECT_FALSE(t.empty()) << stage << " " << code;
      EXPECT_NE(t, "X") << stage << " " << code << ": the title line kept its old text";
    }
  }
}

TEST_F(stage_titles, ACodeOutsideTheFifteenEmptiesTheTitleLine) {
  // No previous text stays on the banner, whether the gate is open or not.
  for (std::string_view code : {"", "english", "MARS", "EGYPT "}) {
    EXPECT_EQ(title(12, code, 0), "") << "'" << code << "'";
    EXPECT_EQ(title(12, code, 12), "") << "'" << code << "'";
    EXPECT_EQ(title(7, code), "") << "'" << code << "'";
  }
}

TEST_F(stage_titles, EveryStageWithATitleInEnglish) {
  const struct {
    int stage;
    const char* title;
  } titles[] = {
      {1, "The beginning of a new tale!"},
      {2, "Save the forest!"},
      {3, "I wonder about treasure"},
      {4, "I like the noisy thing!"},
      {5, "Please! Open the store!"},
      {6, "It is strong if together!"},
      {8, "The devil is tired"},
      {9, "I feel a strong power from you!"},
      {10, "Please expect a gift"},
      {11, "With the best hero!"},
      {12, "An old friend"},
      {13, "The key to dungeon"},
      {14, "Fight together!"},
      {16, "Duncan is a celebrity"},
      {18, "West defense is dangerous!"},
      {19, "Focus and summon me!"},
      {20, "Is Robin too rich?"},
      {22, "You are my rivals!"},
      {24, "Aron has no sense of direction"},
      {26, "Orc tribe's Kundu"},
      {28, "Rich Hunter Robin"},
      {30, "Save a soldier"},
      {31, "We are great team!"},
      {32, "Find a colleague"},
      {35, "Devil Lilith"},
      {38, "Killing the devil is yours!"},
      {39, "Are we the people of Kundu?"},
      {44, "The smell of the demon"},
      {45, "Demon and Duncan"},
      {46, "Be careful, Hans!"},
      {47, "Kundu rules the world!"},
      {50, "The kingdom is in danger!"},
      {51, "Calm down! Kundu!"},
      {55, "Fallen Hero. Ares"},
      {60, "I'll hug you!"},
      {65, "Soul collector. Mammon"},
      {69, "Be careful of temptation!"},
      {70, "Familiar technology!"},
      {77, "Any new products?"},
      {85, "Color of the Soul"},
      {90, "With Robin!"},
      {95, "Rival duel!"},
      {99, "What is your...?"},
      {100, "A real hero in your heart..."},
      {101, "We'll fight hard!"},
      {102, "You can not be alone!"},
      {103, "I'm really sorry..."},
      {110, "Kundu! Waking up!"},
      {120, "There is hope!"},
      {130, "I just want to get stronger ..."},
      {140, "Your soul is my collection"},
      {150, "I am proud of you!"},
      {160, "Aron's wolf"},
      {169, "The warrior's stars are blurred"},
      {170, "The most honorable thing"},
      {171, "Spirit of Orc Warrior"},
      {180, "The Last Wolf Warrior"},
      {181, "Goods of a friend"},
      {190, "I like cute people!"},
      {199, "Why are you helping the devil?"},
      {200, "The identity of rivals!"},
      {210, "A human will that can not be lost"},
      {220, "Enemy of the wolf tribe"},
      {230, "Aron's Wolf"},
      {240, "Free their souls ..."},
      {248, "Why...are you not attacking?"},
      {249, "Lend the power of the wolf!"},
      {250, "I will go to my friends"},
      {251, "A powerful force is...justice"},
      {260, "Elisha! Let's join together!"},
      {270, "You are my friend!"},
      {280, "It will never happen!"},
      {290, "I'll make you the best!"},
      {300, "I hope not to see you again..."},
      {315, "You're alive because of me."},
      {330, "Please let me know your name!"},
      {349, "Lilith! Go back to your world!"},
      {350, "Battle! Lilith!"},
      {351, "Dark merchant"},
      {365, "A blacksmith successor"},
      {380, "Give me your courage."},
      {399, "I'll show you the real strength."},
      {400, "The real strength is ..."},
      {425, "I will always support you!"},
      {450, "The Last Guardian of the Kingdom"},
      {475, "You're the best hero!"},
      {498, "Hans hurts."},
      {499, "A complete devil"},
      {500, "A final battle!"},
      {501, "The unknown world ..."},
      {1000, "Ancient existence"},
  };
  static_assert(sizeof titles / sizeof titles[0] == 91);
  for (const auto& t : titles) EXPECT_EQ(title(t.stage, "ENGLISH"), t.title) << t.stage;
  // No other stage has one.
  int titled = 0;
  for (int stage = 1; stage <= 1001; ++stage) titled += title(stage, "ENGLISH").empty() ? 0 : 1;
  EXPECT_EQ(titled, 91);
}

TEST_F(stage_titles, TheSameStageInEveryColumn) {
  // Each column answers with its own language's text: the titles of one stage differ between the
  // languages that do not share a script's words (the two Chinese columns may agree).
  for (int stage : {12, 19, 500}) {
    std::string english = title(stage, "ENGLISH");
    for (std::string_view code : qm::kLanguageCodes) {
      if (code == "ENGLISH") continue;
      EXPECT_NE(title(stage, code), english) << stage << " " << code;
    }
  }
  EXPECT_EQ(title(350, "EGYPT"), "مبارزة! ليليث!");
  EXPECT_EQ(title(500, "EGYPT"), "معركة نهائية");
}

}  // namespace
