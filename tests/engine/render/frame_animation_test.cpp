/*
 * Checks that a frame animation steps through a list of sprite names with scaled game time and
 * passes each new picture to a sprite renderer or a callback. play() shows the first picture at
 * once, and frames() then advances the loop by a number of steps, at 60 Hz unless a step length is
 * given. Expected pictures follow from the elapsed time times the animation's rate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/frame_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "render_fixture.hpp"

namespace {

using frame_animation_loop = render_test::frame_loop;

const eng::sprite_list kLightning{"bolt_0", "bolt_1", "bolt_2", "bolt_3"};

// 20 frames per second on a 60 Hz loop: each picture holds for three frames.
TEST_F(frame_animation_loop, StepsAtItsRateThenLoopsOrHoldsTheLastFrame) {
  struct row {
    bool loop;
    std::vector<std::size_t> expect;  // frame shown after each loop frame 1..15
    bool playing_after;
  };
  const row rows[] = {
      {true, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 1}, true},
      {false, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.loop ? "loop" : "once");
    eng::scene_object& o = make(r.loop ? "fx_loop" : "fx_once");
    // No call links the two components; being on the same object is enough for the animation to
    // drive the renderer.
    auto& sprite = o.add_component<eng::sprite_renderer>();
    auto& anim = o.add_component<eng::frame_animation>(kLightning, 20.0f, r.loop);
    anim.play();
    EXPECT_EQ(sprite.sprite(), "bolt_0");  // shown at once
    for (std::size_t i = 0; i < r.expect.size(); ++i) {
      frames(1);
      EXPECT_EQ(anim.current_frame(), r.expect[i]) << "after frame " << i + 1;
      EXPECT_EQ(sprite.sprite(), kLightning.at(r.expect[i]));
      // Four pictures of three frames each end at loop frame 12. Up to frame 11 the single run
      // must still report playing, although the last picture appears at frame 9.
      if (!r.loop && i + 1 < 12) {
        EXPECT_TRUE(anim.is_playing()) << "after frame " << i + 1;
      }
    }
    EXPECT_EQ(anim.is_playing(), r.playing_after);
    o.set_active(false);
  }
}

// 0.02f is a hair below 1/50 s: two such frames must still complete a 1/25 s picture.
TEST_F(frame_animation_loop, WholeFramesAreNotLostToFloatSums) {
  eng::scene_object& o = make("slash");
  auto& anim = o.add_component<eng::frame_animation>(kLightning, 25.0f, true);
  anim.play();
  for (int i = 1; i <= 20; ++i) {
    // The cast keeps the float's small error in the double, which is the point of the test.
    frames(1, double(0.02f));
    // Whole pictures completed, wrapped at four: after frame 9 that is 9 / 2 = 4, back to picture
    // 0. A lost step would show the first change at frame 3 instead of 2.
    EXPECT_EQ(anim.current_frame(), std::size_t(i / 2) % 4) << "after frame " << i;
  }
}

TEST_F(frame_animation_loop, FreezesAtTimeScaleZeroAndFollowsOtherScales) {
  eng::scene_object& o = make("breath");
  auto& sprite = o.add_component<eng::sprite_renderer>();
  auto& anim = o.add_component<eng::frame_animation>(kLightning, 20.0f, false);
  anim.play();
  // Stops exactly on a picture change, so no part of a picture is left over and the counts below
  // are exact.
  frames(3);
  ASSERT_EQ(anim.current_frame(), 1u);

  eng::time::set_time_scale(0.0f);
  frames(600);
  EXPECT_EQ(anim.current_frame(), 1u);
  EXPECT_EQ(sprite.sprite(), "bolt_1");
  EXPECT_TRUE(anim.is_playing());

  // Half speed: a picture now holds for six frames.
  eng::time::set_time_scale(0.5f);
  frames(5);
  EXPECT_EQ(anim.current_frame(), 1u);
  frames(1);
  EXPECT_EQ(anim.current_frame(), 2u);

  eng::time::set_time_scale(1.0f);
  // Three frames lead to picture 3 and three more use up its time, which ends the run.
  frames(6);
  EXPECT_EQ(anim.current_frame(), 3u);
  EXPECT_FALSE(anim.is_playing());
}

TEST_F(frame_animation_loop, DrivesACallbackAndRestartsOnPlay) {
  eng::scene_object& o = make("fever_image");
  auto& anim = o.add_component<eng::frame_animation>(eng::sprite_list{"a", "b", "c"}, 10.0f, false);
  std::vector<std::string> shown;
  // Set before play(), because the first picture is reported from within that call.
  anim.set_callback([&](const std::string& name, std::size_t) { shown.push_back(name); });
  anim.play();
  frames(30);  // 0.5 s: a, b, c and done
  EXPECT_FALSE(anim.is_playing());
  anim.play();
  // The second run reports "a" at once and "b" at frame 6; "c" would need 12 frames.
  frames(7);
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
}

TEST_F(frame_animation_loop, EmptyListDoesNotPlayAndSaysSo) {
  eng::scene_object& o = make("no_frames");
  auto& anim = o.add_component<eng::frame_animation>();
  anim.play();
  frames(2);
  EXPECT_FALSE(anim.is_playing());
  // The warning comes once, not again in the frames that follow.
  EXPECT_EQ(eng::log::count("'no_frames' has no frames"), 1u);
}

TEST(SpriteList, OutOfRangeIsEmpty) {
  const eng::sprite_list l{"locked", "open"};
  EXPECT_EQ(l.at(1), "open");
  // Index 2 is the first past the end, and at() answers it without throwing.
  EXPECT_EQ(l.at(2), "");
  EXPECT_EQ(l.size(), 2u);
}

}  // namespace
