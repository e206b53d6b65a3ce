// Elisha's two looks on her figure as the story shows her: the masked rival of the early scenes and of stage
// 200 until she shows her face, and her face from then on, in the later scenes and once she is in the party,
// in either of her skins. Her mask is the "visor" slot of her rig (game/content/content_data.cpp), drawn only
// while the slot shows it.
#include <string>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "tests/game/story/story_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

class elisha_look : public story_fixture {
 protected:
  eng::skeleton_animation& elisha() {
    eng::skeleton_animation* sk = h->find<eng::skeleton_animation>("friend_2");
    EXPECT_NE(sk, nullptr);
    return *sk;
  }
  bool masked() { return elisha().skeleton().attachment("visor") == "visor"; }

  // Plays the current stage's scene, pressing each step's button `pause` seconds after it shows, and reads at
  // every button whether she is in view and wears her mask: one entry per step.
  struct seen {
    bool shown;
    bool masked;
    std::string animation;
  };
  std::vector<seen> play_scene(double pause) {
    std::vector<seen> out;
    const int ends = ev().event_end_count();
    ev().event_chk();
    while (ev().event_end_count() == ends && out.size() < 60) {
      if (!run_until([this] { return shown("event_next_btn"); }, 10.0)) break;
      h->advance(pause);
      out.push_back({elisha().object().active_in_hierarchy(), masked(), elisha().current_animation(0)});
      h->click("event_next_btn");
    }
    return out;
  }
};

// A reader who takes 3 s over each line, and one who presses as soon as the button shows: at that pace her run
// in front of the hero at step 3 is still under way at step 6 and ends after it, in the masked rival's idle.
class stage_200 : public elisha_look, public ::testing::WithParamInterface<double> {};

TEST_P(stage_200, MaskedUntilStepSixThenHerFaceWhateverThePace) {
  start_at(200, 199);
  const std::vector<seen> steps = play_scene(GetParam());
  ASSERT_EQ(steps.size(), 16u);
  for (std::size_t i = 2; i < steps.size(); ++i) {
    const int step = int(i) + 1;
    // Step 16 sends her off to the right: a slow reader sees her gone.
    if (step < 16) {
      EXPECT_TRUE(steps[i].shown) << "step " << step;
    }
    EXPECT_EQ(steps[i].masked, step < 6) << "step " << step << " (" << steps[i].animation << ")";
  }
  // Still unmasked once her run at step 16 has hidden her, and when she comes again.
  h->advance(4.0);
  EXPECT_FALSE(masked());
}

INSTANTIATE_TEST_SUITE_P(paces, stage_200, ::testing::Values(3.0, 0.0),
                         [](const auto& p) { return p.param > 0.0 ? std::string("reading") : std::string("pressing"); });

TEST_F(elisha_look, TheMaskedRivalOfTheEarlyScenesWearsHerMask) {
  for (int stage : {9, 22, 70}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    gs.game.stage_num = stage;
    gs.game.event_ok_count = stage - 1;
    if (stage == 9) {
      start_at(9, 8);
      record();  // each scene's end leaves the stage where it is
    }
    int in_view = 0;
    for (const seen& s : play_scene(1.0)) {
      if (!s.shown) continue;
      ++in_view;
      EXPECT_TRUE(s.masked) << s.animation;
    }
    EXPECT_GT(in_view, 3);
    h->advance(4.0);
  }
}

TEST_F(elisha_look, TheLaterScenesShowHerFace) {
  for (int stage : {260, 270}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    if (stage == 260) {
      start_at(260, 259);
      record();
    } else {
      gs.game.stage_num = stage;
      gs.game.event_ok_count = stage - 1;
    }
    int in_view = 0;
    for (const seen& s : play_scene(0.5)) {
      if (!s.shown) continue;
      ++in_view;
      EXPECT_FALSE(s.masked) << s.animation;
    }
    EXPECT_GT(in_view, 5);
    h->advance(4.0);
  }
  // The end of stage 270: she has joined and fights beside the hero with her face shown.
  EXPECT_EQ(gs.game.friend_2_get_bool, 1);
  EXPECT_TRUE(elisha().object().active_in_hierarchy());
  EXPECT_FALSE(masked()) << elisha().current_animation(0);
}

// In the party, in her first skin and in the one her upgrade dresses her in.
class in_the_party : public elisha_look, public ::testing::WithParamInterface<int> {};

TEST_P(in_the_party, SheFightsWithHerFaceShown) {
  h->store().set_int("FRIEND_2_GET_BOOL", 1);
  h->store().set_int("FRIEND_2_UP_BOOL", GetParam());
  start_at(275, 270);
  ASSERT_TRUE(elisha().object().active_in_hierarchy());
  EXPECT_EQ(elisha().skeleton().skin(), GetParam() == 1 ? "girl_new" : "default");
  const double end = now() + 5.0;
  while (now() < end) {
    ASSERT_FALSE(masked()) << elisha().current_animation(0);
    h->frames(6);
  }
}

INSTANTIATE_TEST_SUITE_P(skins, in_the_party, ::testing::Values(0, 1),
                         [](const auto& p) { return p.param == 1 ? std::string("upgraded") : std::string("first"); });

}  // namespace
}  // namespace qm_test
