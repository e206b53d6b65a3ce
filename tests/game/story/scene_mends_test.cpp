// What the director mends in a scene's actions, played from scenes of the tests' own on the game scene: the
// armor's name looked up for the armor notice, and slow motion that a scene leaves on (a prologue part's
// own slow motion left alone).
#include <string>
#include <vector>

#include "engine/time/time.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/story/fixture_story.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

class scene_mends : public scene_fixture {};

// ---------------------------------------------------------------- the armor's name

struct armor_case {
  const char* language;
  int armor;
};

void PrintTo(const armor_case& c, std::ostream* os) { *os << "armor " << c.armor << " in " << c.language; }

class armor_notice : public scene_mends, public ::testing::WithParamInterface<armor_case> {};

TEST_P(armor_notice, TheNoticeTitleIsTheArmorsNameInTheLanguage) {
  const armor_case& c = GetParam();
  const std::string n = std::to_string(c.armor);
  play(30, {std::string(kStop) + "show none\npanel up\nicon armor " + n + "\narmor_new " + n + "\narmor_name " + n +
                "\nnotice cloth_open\nwait 2.5\npanel down\nnext"});
  gs.text.language_string = c.language;
  h->find_component<qm::text_script>()->armor_name_string = "an armor looked up earlier";
  ev().event_chk();
  const std::string name = tsv_cell("armor_texts.tsv", "name_" + n, c.language);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(text_of("info_text_1"), name);
  if (std::string_view(c.language) == "ENGLISH") {
    EXPECT_EQ(text_of("info_text_2"), "Available in armor menu!  ");
  }
}

INSTANTIATE_TEST_SUITE_P(languages, armor_notice,
                         ::testing::Values(armor_case{"ENGLISH", 1}, armor_case{"ENGLISH", 3}, armor_case{"KOREA", 2},
                                           armor_case{"GERMANY", 3}, armor_case{"EGYPT", 1}),
                         [](const auto& p) {
                           return std::string(p.param.language) + "_" + std::to_string(p.param.armor);
                         });

TEST_F(scene_mends, ArmorOnesNameInEnglishIsSteelArmor) {
  play(7, {std::string(kStop) + "show none\narmor_name 1\nnotice cloth_open\nwait 0.5\nnext"});
  ev().event_chk();
  EXPECT_EQ(text_of("info_text_1"), "Steel armor");
}

// ---------------------------------------------------------------- slow motion left on

struct slow_case {
  const char* name;
  const char* step_1;
  const char* step_2;
  bool faulty;  // the scene check finds it at fault (a step hands on a slowed game): played all the same, as
                // one that slipped past the check, to try the director's guard behind it
  bool mended;  // the director sets the time scale back at the end, with its line
};

void PrintTo(const slow_case& c, std::ostream* os) { *os << c.name; }

class slow_motion : public scene_mends, public ::testing::WithParamInterface<slow_case> {};

TEST_P(slow_motion, NeverOutlivesItsScene) {
  const slow_case& c = GetParam();
  const std::vector<std::string> steps = {std::string(kStop) + c.step_1 + "\nwait 0.1\nnext",
                                          std::string(c.step_2) + "\nnext"};
  if (c.faulty) {
    play_faulty(28, steps, "leaves the time scale at");
  } else {
    play(28, steps);
  }
  ev().event_chk();
  ASSERT_TRUE(press_next(30.0));
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 30.0));
  const float during = eng::time::time_scale();
  ASSERT_TRUE(h->click("event_next_btn"));
  ASSERT_EQ(ev().event_end_count(), 1);
  EXPECT_EQ(eng::time::time_scale(), 1.0f) << "from the end's start";
  EXPECT_EQ(h->log_count("back to 1 for its end"), c.mended ? 1u : 0u);
  if (c.mended) {
    EXPECT_LT(during, 1.0f) << "the director leaves it alone while the scene plays";
  }
  eng::time::set_time_scale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    scenes, slow_motion,
    ::testing::Values(slow_case{"left_on", "time_scale 0.2", "show none", true, true},
                      slow_case{"left_on_by_a_later_step", "show none", "time_scale 0.5", true, true},
                      slow_case{"set_back_in_its_step", "time_scale 0.2\nwait 0.1\ntime_scale 1", "show none", false,
                                false},
                      slow_case{"set_back_by_the_next_step", "time_scale 0.2", "time_scale 1", true, false},
                      slow_case{"never_slowed", "show none", "show none", false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The prologue's own slow motion (its defeat's chain) is the prologue's business.
TEST_F(scene_mends, AProloguePartsSlowMotionIsLeftAsItIs) {
  const std::string blank = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
  std::string lines = "key\tKOREA\tENGLISH\tJAPAN\tRUSIA\tTAIWAN\tCHINA\tPOLAND\tITALY\tFRANCE\tGERMANY\tPORTUGAL\t"
                      "INDONESIA\tSPAIN\tTURKEY\tEGYPT\n";
  lines += "4_1\t\tThe first black text" + blank.substr(1) + "\n";
  lines += "4_2\t\tThe second black text" + blank.substr(1) + "\n";
  std::string prologue;
  for (const char* part : {"1", "2", "hint", "5"}) prologue += std::string("part ") + part + " 1\nstep 1\n\tnext\n";
  prologue += "part 3 1\nstep 1\n\ttime_scale 0.5\n\twait 0.1\n\tnext\n";
  start_at(2, 1);
  story = std::make_unique<fixture_story>("stage 2 test 1 no_arrival\n\tprogress\n",
                                          std::vector<std::pair<int, std::string>>{}, "", prologue, lines);
  // The check holds the prologue's steps to the same rule; played all the same, the director still leaves
  // the prologue's time as it finds it.
  ASSERT_EQ(story->faults(), "data/story/prologue.story:15: step 1 leaves the time scale at 0.5: set it back "
                             "(\"time_scale 1\") later in the same step\n");
  ev().story_source = &story->data();
  h->object("event_pop_obj")->set_active(true);  // on since the prologue's fight began

  ev().intro_3_player_die_start();
  EXPECT_EQ(eng::time::time_scale(), 0.5f);
  ASSERT_TRUE(press_next(30.0));
  EXPECT_EQ(gs.game.intro_chk, 5) << "the defeat's end ran";
  EXPECT_EQ(eng::time::time_scale(), 0.5f);
  EXPECT_EQ(h->log_count("back to 1 for its end"), 0u);
  eng::time::set_time_scale(1.0f);
}

}  // namespace
}  // namespace qm_test
