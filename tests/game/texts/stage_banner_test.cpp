// The stage label and the stage banner on the virtual clock: the label's text, the banner's lines, its
// timeline on a stage's first wave and on later ones, the boss wave, a banner started while one runs,
// and the slide in and out at several frame rates and while paused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/stage_banner.hpp"
#include "game/texts/text_script.hpp"
#include "tests/harness/harness.hpp"

namespace {

using qm::game_manager;

constexpr float parked = 800.0f;

class stage_banner : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override { make(60.0); }
  void TearDown() override {
    h.reset();
    gs.reset();
  }

  // A scene with the battle HUD's label and the banner, at this many frames a second, its first frame run.
  void make(double fps) {
    h.reset();
    gs.reset();
    eng::testing::harness_options o;
    o.frame_delta = 1.0 / fps;
    h = std::make_unique<eng::testing::harness>(o);
    h->register_scene("s", [this](eng::scene& s) {
      auto& root = s.create_object("battle");
      text = &s.create_object("text").add_component<qm::text_script>(gs);
      text->stage_num_text_Text = &s.create_object("stage_label").add_component<eng::ui_text>();
      qm::build_stage_banner(s, root, *text);
    });
    ASSERT_TRUE(h->load("s"));
    h->frame();
    gs.game.intro_chk = qm::kIntroDone;
    gs.text.language_string = "ENGLISH";
  }
  void at(int stage, int wave, int story_done = 0) {
    gs.game.stage_num = stage;
    gs.game.stage_sub_num = wave;
    gs.game.event_ok_count = story_done;
  }

  float number_x() const { return text->stage_num_obj->local_position().x; }
  float title_x() const { return text->stage_name_obj->local_position().x; }
  bool both_parked() const { return text->stage_view_ani_step == 2.0f && text->stage_view_ani_step_2 == 2.0f; }
  double now() const { return eng::time::scaled_time_since_startup(); }

  // The moments, in game time from the call, at which the banner's objects change state: the number
  // starts in, the title starts in, the number starts out, the title starts out, both are parked.
  struct timeline {
    double number_in = -1, title_in = -1, number_out = -1, title_out = -1, parked = -1;
    std::string title_text;  // the title line right after the call
  };
  timeline run_banner(double seconds) {
    timeline t;
    // Called between frames, the banner's times count from the game time of the next frame.
    const double start = now() + h->frame_delta();
    text->stage_text_view();
    t.title_text = text->stage_name->text();
    if (text->stage_view_ani_step == 1.0f) t.number_in = 0;
    while (now() - start < seconds) {
      h->frame();
      const double e = now() - start;
      if (t.title_in < 0 && text->stage_view_ani_step_2 == 1.0f) t.title_in = e;
      if (t.number_out < 0 && text->stage_view_ani_step < 1.0f) t.number_out = e;
      if (t.title_out < 0 && text->stage_view_ani_step_2 < 1.0f) t.title_out = e;
      if (t.parked < 0 && both_parked()) t.parked = e;
      if (t.title_in < 0) {
        EXPECT_EQ(title_x(), parked) << "the title waits at " << e;
      }
    }
    return t;
  }

  std::unique_ptr<eng::testing::harness> h;
  qm::text_script* text = nullptr;
};

constexpr double tick = 1e-6;

TEST_F(stage_banner, TheHudLabel) {
  const struct {
    int stage, wave, intro;
    const char* label;
  } cases[] = {
      {12, 3, 100, "STAGE 12 - 3"},
      {1, 1, 100, "STAGE 1 - 1"},
      {1000, 5, 100, "STAGE 1000 - 5"},
      {-3, -2, 100, "STAGE -3 - -2"},
      {500, 1, 0, "PROLOGUE"},
      {500, 1, 99, "PROLOGUE"},
      {12, 1, 101, "STAGE 12 - 1"},
  };
  for (const auto& c : cases) {
    at(c.stage, c.wave);
    gs.game.intro_chk = c.intro;
    text->stage_num_set();
    EXPECT_EQ(text->stage_num_text_Text->text(), c.label) << c.stage << " " << c.wave << " " << c.intro;
  }
  // The label alone never moves the banner.
  h->frames(10);
  EXPECT_EQ(number_x(), parked);
  EXPECT_EQ(title_x(), parked);
}

TEST_F(stage_banner, AFreshComponentStartsParked) {
  // Before its start routine has run, a banner must not read as sliding out.
  const qm::text_script fresh{gs};
  EXPECT_EQ(fresh.stage_view_ani_step, 2.0f);
  EXPECT_EQ(fresh.stage_view_ani_step_2, 2.0f);
  EXPECT_TRUE(both_parked());
  EXPECT_EQ(number_x(), parked);
  EXPECT_EQ(title_x(), parked);
}

TEST_F(stage_banner, AStagesFirstWaveWithItsTitle) {
  at(12, 1, 11);
  text->stage_num_text_Text->set_text("HUD");
  const timeline t = run_banner(3.5);
  EXPECT_EQ(text->stage_num->text(), "STAGE 12 - 1");
  EXPECT_EQ(text->stage_name->text(), "An old friend");
  EXPECT_EQ(text->stage_num_text_Text->text(), "HUD") << "the banner leaves the HUD label alone";
  EXPECT_NEAR(t.number_in, 0.0, tick);
  EXPECT_NEAR(t.title_in, 0.2, tick);
  EXPECT_NEAR(t.number_out, 1.7, tick);
  EXPECT_NEAR(t.title_out, 1.9, tick);
  EXPECT_NEAR(t.parked, 2.9, tick);
  EXPECT_EQ(number_x(), parked);
  EXPECT_EQ(title_x(), parked);
}

TEST_F(stage_banner, ALaterWaveWithItsTitleLineEmpty) {
  at(12, 3, 11);
  text->stage_name->set_text("X");
  const timeline t = run_banner(3.0);
  EXPECT_EQ(t.title_text, "") << "emptied at once";
  EXPECT_EQ(text->stage_num->text(), "STAGE 12 - 3");
  EXPECT_EQ(text->stage_name->text(), "");
  EXPECT_NEAR(t.title_in, 0.2, tick);
  EXPECT_NEAR(t.number_out, 1.2, tick);
  EXPECT_NEAR(t.title_out, 1.4, tick);
  EXPECT_NEAR(t.parked, 2.4, tick);
}

TEST_F(stage_banner, TheBossWaveSlidesNothing) {
  at(12, 5, 11);
  text->stage_text_view();
  EXPECT_EQ(text->stage_num->text(), "STAGE 12 - 5");
  EXPECT_EQ(text->stage_name->text(), "An old friend");
  for (int i = 0; i < 180; ++i) {
    h->frame();
    ASSERT_TRUE(both_parked()) << "frame " << i;
    ASSERT_EQ(number_x(), parked) << "frame " << i;
    ASSERT_EQ(title_x(), parked) << "frame " << i;
  }
}

TEST_F(stage_banner, ThePrologue) {
  at(500, 1, 0);
  gs.game.intro_chk = 0;
  text->stage_text_view();
  text->stage_num_set();
  EXPECT_EQ(text->stage_num->text(), "PROLOGUE");
  EXPECT_EQ(text->stage_num_text_Text->text(), "PROLOGUE");
  EXPECT_EQ(text->stage_name->text(), "A final battle!");
}

TEST_F(stage_banner, ASecondBannerDuringTheFirstRunsItsOwnCourse) {
  at(12, 1, 11);
  text->stage_text_view();
  h->advance(1.8);  // the number is sliding out, the title still in view
  ASSERT_LT(text->stage_view_ani_step, 1.0f);
  ASSERT_LT(number_x(), 0.0f);

  at(12, 2, 11);
  const timeline t = run_banner(3.5);
  // The second banner starts from the parked place and keeps its own times; the first one's last step
  // (1.1 s into the second) does not park the objects in mid-flight.
  EXPECT_NEAR(t.title_in, 0.2, tick);
  EXPECT_NEAR(t.number_out, 1.2, tick);
  EXPECT_NEAR(t.title_out, 1.4, tick);
  EXPECT_NEAR(t.parked, 2.4, tick);
  EXPECT_EQ(text->stage_name->text(), "");
}

TEST_F(stage_banner, NoJumpBackWhileTheSecondBannerEasesIn) {
  at(12, 1, 11);
  text->stage_text_view();
  h->advance(1.0);
  at(12, 2, 11);
  text->stage_text_view();
  EXPECT_EQ(number_x(), parked) << "the new banner starts from the right";
  float last = number_x();
  const double start = now();
  // The number eases in for 1.2 s: it only ever moves left, never back to the parked place.
  while (now() - start < 1.15) {
    h->frame();
    EXPECT_LT(number_x(), last) << "at " << now() - start;
    last = number_x();
  }
}

TEST_F(stage_banner, EasingInCoversATenthOfTheWayPerTenthOfASecond) {
  at(12, 1, 11);
  text->stage_text_view();
  h->frame();
  // One frame of 1/60 s: a sixth of the way from 800 to 0.
  EXPECT_NEAR(number_x(), parked * (1.0f - 10.0f / 60.0f), 1e-3);
  // The title, whose step is still 2, stays where it is while the number moves.
  EXPECT_EQ(title_x(), parked);
}

TEST_F(stage_banner, AFrameOfATenthOfASecondLandsTheEase) {
  make(10.0);
  at(12, 1, 11);
  text->stage_text_view();
  h->frame();
  EXPECT_EQ(number_x(), 0.0f);
}

// The slide-out goes by game time: t seconds after it begins the object has gone u(u + 1)/2 units to the
// left, u = 60 t, whatever the frame rate (at 60 frames a second: 1, 3, 6, 10, ... a frame).
class stage_banner_rates : public stage_banner, public ::testing::WithParamInterface<double> {};

TEST_P(stage_banner_rates, TheSlideOutGoesByTime) {
  const double fps = GetParam();
  make(fps);
  // The number in view, the title kept easing so that the banner is not parked; then the number slides.
  text->stage_num_obj->set_local_position(0, 0, 0);
  text->stage_view_ani_step_2 = 1.0f;
  text->stage_view_ani_step = 0.0f;
  const struct {
    double seconds;
    float gone;
  } points[] = {{1.0 / 6.0, 55.0f}, {1.0 / 3.0, 210.0f}, {0.5, 465.0f}};
  int frames = 0;
  for (const auto& p : points) {
    const int until = int(std::lround(p.seconds * fps));
    for (; frames < until; ++frames) h->frame();
    EXPECT_NEAR(number_x(), -p.gone, 0.05f) << fps << " fps, " << p.seconds << " s";
  }
  // It stops out of sight on the left instead of running on for ever.
  h->advance(2.0);
  EXPECT_EQ(number_x(), -parked);
}

INSTANTIATE_TEST_SUITE_P(frame_rates, stage_banner_rates, ::testing::Values(30.0, 60.0, 144.0));

TEST_F(stage_banner, PausedTheBannerStandsStill) {
  at(12, 1, 11);
  text->stage_text_view();
  h->advance(1.8);  // the number is sliding out
  ASSERT_LT(text->stage_view_ani_step, 1.0f);
  const float number = number_x();
  const float title = title_x();
  h->set_time_scale(0.0f);
  h->advance(5.0);
  EXPECT_EQ(number_x(), number) << "no slide while the game stands";
  EXPECT_EQ(title_x(), title);
  EXPECT_FALSE(both_parked()) << "nor do the waits run out";
  h->set_time_scale(1.0f);
  h->advance(1.2);
  EXPECT_TRUE(both_parked());
}

TEST_F(stage_banner, OneStepParkedAndTheOtherMovingMovesOnlyTheOther) {
  text->stage_view_ani_step = 1.0f;
  text->stage_view_ani_step_2 = 2.0f;
  text->stage_name_obj->set_local_position(123.0f, 0, 0);
  h->frames(5);
  EXPECT_LT(number_x(), parked);
  EXPECT_EQ(title_x(), 123.0f);
}

}  // namespace
