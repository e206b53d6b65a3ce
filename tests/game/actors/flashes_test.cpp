// The flashes, banners and skill effects: the strong fade's values and times, the fever banner on real time
// and scaled time (and a second fever start), the fever, summon and revival flashes, the banners, the pets'
// lightning and breath, and the red tint.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "game/core/home_ui_script.hpp"
#include "tests/game/actors/effects_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


// Fixture for the flash tests. The tests start an effect inside in_frame, keep the time it returns
// as zero, then step frames and compare what the renderers and objects show with values and times
// worked out by hand.
class flashes : public effects_fixture {
 protected:
  // The white display's alphas as they change after a start, with the time each one came.
  std::vector<std::pair<double, float>> white_alphas(void (qm::effect_script::*start)()) {
    // The first entry is read before the loop steps a frame, so the value the start itself writes
    // is part of the list, at time 0.
    const double t0 = in_frame([this, start] { (fx().*start)(); });
    std::vector<std::pair<double, float>> seen{{0.0, alpha(fx().bg_white_renderer)}};
    for (int i = 0; i < 400; ++i) {
      h->frame();
      const float a = alpha(fx().bg_white_renderer);
      // Frames with an unchanged alpha add nothing, so a hold appears as a longer gap between two
      // times and not as repeated entries.
      if (a != seen.back().second) seen.push_back({now() - t0, a});
    }
    return seen;
  }
};

// ---------------------------------------------------------------- the strong fade

TEST_F(flashes, TheStrongFadeRisesToPointEightHoldsAndFallsInItsSteps) {
  use_frames_of(0.005);  // three frames to a 0.015 s step
  open_village();
  // The comparison below is exact, so the values stand as literals: adding 0.05f again and again
  // could round to a neighbouring float and fail.
  const float rise[] = {0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f};
  const float fall[] = {0.75f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f,
                        0.05f};
  // The values and the time each one comes, from the steps of 0.015 s and the hold of 0.1 s.
  std::vector<std::pair<double, float>> expected;
  // Worked through: eight rises take 0.12 s, 0.8 comes at 0.12 and holds to 0.22, then fifteen
  // falls of 0.015 s end at 0.445, when 0 comes. That makes 8 + 1 + 15 + 1 = 25 values.
  double t = 0.0;
  for (float a : rise) {
    expected.push_back({t, a});
    t += 0.015;
  }
  expected.push_back({t, 0.8f});
  t += 0.1;
  for (float a : fall) {
    expected.push_back({t, a});
    t += 0.015;
  }
  expected.push_back({t, 0.0f});
  ASSERT_EQ(expected.size(), 25u);
  EXPECT_NEAR(t, 23 * 0.015 + 0.1, 1e-9);

  for (auto start : {&qm::effect_script::bg_white_on_void_2, &qm::effect_script::bg_white_on_big}) {
    // Cleared for each start, so the sound count at the end of the pass belongs to this fade
    // alone.
    h->audio().clear();
    const auto seen = white_alphas(start);
    // Must stop the test on a mismatch, since the loop indexes both lists by the same k.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t k = 0; k < seen.size(); ++k) {
      EXPECT_EQ(seen[k].second, expected[k].second) << "value " << k << " written as it is";
      // The tolerance is half a frame of 0.005 s, so a value that comes one frame early or late
      // fails.
      EXPECT_NEAR(seen[k].first, expected[k].first, 0.0025) << "value " << k;
      EXPECT_LE(seen[k].second, 0.8f);
    }
    const std::size_t sounds = h->audio().one_shot_count("level_up");
    EXPECT_EQ(sounds, start == &qm::effect_script::bg_white_on_big ? 1u : 0u) << "only the big fade is heard";
  }
}

// ---------------------------------------------------------------- the fever banner

TEST_F(flashes, TheFeverBannerComesInOnRealTimeAtAnyTimeScale) {
  open_village();
  eng::scene_object* banner = fx().fever_text_obj;
  eng::scene_object* word = fx().fever_text;
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(word, nullptr);
  // At scale 0 scaled time stands still, so that pass succeeds only if the slide runs on real
  // time.
  for (float scale : {1.0f, 0.02f, 0.0f}) {
    h->set_time_scale(scale);
    in_frame([this] { fx().fever_text_show(); });
    EXPECT_TRUE(gs.effect.fever_bool);
    int frames = 0;
    bool stood = false;
    // The counter outlives the loop because the drift check needs it: 100 frames at 0.3 each put
    // the word at -30. The same figure is expected at each scale, so a start must also put the
    // word back at 0.
    for (; frames < 100; ++frames) {
      h->frame();
      const float x = banner->local_position().x;
      if (frames == 0) {
        EXPECT_GT(x, 600.0f) << "it slides in from 700";
      }
      if (fx().real_time >= 0.5) {
        EXPECT_EQ(x, 40.0f) << "at " << scale;
        stood = true;
      } else if (fx().real_time < 0.1) {
        // Eased by at most a fifth of the way a frame: still well short of 40 a tenth of a second in.
        EXPECT_GT(x, 100.0f) << "at " << scale;
        EXPECT_LT(x, 700.0f);
      } else {
        // Between 0.1 and 0.5 s the exact place is left open; the banner just may not overshoot
        // 40.
        EXPECT_GE(x, 40.0f);
      }
    }
    // Without this, a real_time that never reached 0.5 would skip the check for 40 unnoticed.
    EXPECT_TRUE(stood);
    // Its word drifts left by 0.3 a frame all along.
    EXPECT_NEAR(word->local_position().x, -0.3f * float(frames), 0.01f) << "at " << scale;

    // The battle ends the fever start: the banner leaves to the left on scaled time only.
    gs.effect.fever_bool = false;
    h->set_time_scale(0.0f);
    h->frames(50);
    EXPECT_EQ(banner->local_position().x, 40.0f) << "a pause holds it";
    h->set_time_scale(1.0f);
    h->advance(2.0);
    EXPECT_NEAR(banner->local_position().x, -700.0f, 0.1f);
    EXPECT_EQ(fx().real_time_minus, 0.0);
  }
}

TEST_F(flashes, ASecondFeverStartSlidesTheBannerInAgain) {
  open_village();
  eng::scene_object* banner = fx().fever_text_obj;
  h->set_time_scale(0.02f);
  in_frame([this] { fx().fever_text_show(); });
  h->advance(0.8);
  ASSERT_EQ(banner->local_position().x, 40.0f);
  // fever_bool has not been cleared since the first start, so the banner never left: the second
  // start has to reset both the place and the clock by itself.
  in_frame([this] { fx().fever_text_show(); });
  h->frame();
  EXPECT_GT(banner->local_position().x, 600.0f) << "from 700 again, not at 40 at once";
  // A clock carried over from the first start would read about 0.8 here and put the banner at 40
  // at once.
  EXPECT_LT(fx().real_time, 0.05);
  h->advance(0.5);
  EXPECT_EQ(banner->local_position().x, 40.0f);
}

TEST_F(flashes, TheFeverAndSummonFlashesHideTheirLastFrameAsTheyShowIt) {
  open_village();
  const std::vector<std::string>& frames = fx().fever_effect_sprite_script;
  const std::size_t n = frames.size();
  ASSERT_GE(n, 3u);
  // Both starts draw on this one renderer, so the rows run one after the other, each to its end.
  eng::sprite_renderer* r = fx().fever_effect.renderer;
  struct row {
    void (qm::effect_script::*start)();
    // One less than the list: the last picture comes together with alpha 0, and the loop below
    // records a picture only while alpha is above 0.
    std::size_t shown;
  } rows[] = {{&qm::effect_script::fever_text_show, n - 1}, {&qm::effect_script::summon_effect_show, n - 1}};
  // The hero stands where the test puts him: neither his own walk nor the village's camera moves him.
  player().set_enabled(false);
  h->find<qm::home_ui_script>("home_ui_manager")->set_enabled(false);
  for (const row& w : rows) {
    player().object().set_local_position(321.0f, -6.0f, player().object().local_position().z);
    // A marker name, so that a picture left over from the previous row cannot be taken for a frame
    // of this one.
    r->set_sprite("before");
    in_frame([this, &w] { (fx().*w.start)(); });
    std::vector<std::string> seen;
    for (int i = 0; i < 200; ++i) {
      // Looks before it steps, so the state right after the start counts too. A picture that stays
      // for several frames is recorded once.
      if (r->alpha() > 0.0f && (seen.empty() || seen.back() != r->sprite())) seen.push_back(r->sprite());
      if (r->alpha() > 0.0f) {
        EXPECT_FLOAT_EQ(r->alpha(), 0.5f);
      }
      h->frame();
    }
    EXPECT_EQ(r->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(fx().fever_effect.obj->world_position().x, hero().x) << "on the hero";
    EXPECT_FLOAT_EQ(player().object().local_position().x, 321.0f) << "who stood still";
    // What showed at alpha 0.5: the frames, after what was there before (the first wait still shows it).
    std::vector<std::string> want(frames.begin(), frames.begin() + std::ptrdiff_t(w.shown));
    if (!seen.empty() && seen.front() == "before") seen.erase(seen.begin());
    EXPECT_EQ(seen, want);
    gs.effect.fever_bool = false;
  }
  // The audio is not cleared between the rows, so this is the total of both starts.
  EXPECT_EQ(h->audio().one_shot_count("thunder"), 1u) << "the summon's thunder";
}

// ---------------------------------------------------------------- the revival flash and the banners

TEST_F(flashes, TheRevivalFlashShowsEveryFrameBesideTheHeroOrWhereHeFell) {
  open_village();
  const auto& flash = fx().level_up_effect;
  const std::size_t n = fx().level_up_sprite_script.size();
  ASSERT_GE(n, 2u);
  struct row {
    long hp;
    // Offset from the hero: 10 to his left with 30 health left, 220 to his left with none.
    float dx;
  } rows[] = {{30, -10.0f}, {0, -220.0f}};
  for (const row& w : rows) {
    gs.battle_ui.hp_player_now = eng::decimal(w.hp);
    const double t0 = in_frame([this] { fx().level_up_effect_show_no_text(); });
    EXPECT_FLOAT_EQ(flash.obj->world_position().x, hero().x + w.dx);
    EXPECT_EQ(flash.renderer->get_color(), (eng::color{1, 1, 1, 1}));
    // A second one while it shows does nothing.
    const float x = flash.obj->world_position().x;
    // Moves the hero 500 away first, so a second call that did place the flash again would visibly
    // shift it.
    player().object().set_local_position(hero().x + 500.0f, hero().y, player().object().local_position().z);
    fx().level_up_effect_show_no_text();
    EXPECT_FLOAT_EQ(flash.obj->world_position().x, x);
    double hidden = -1.0;
    // Starts at 1 for the picture already showing, so n pictures need n - 1 changes seen in the
    // loop.
    std::size_t changes = 1;
    std::string last = flash.renderer->sprite();
    for (int i = 0; i < 100 && hidden < 0.0; ++i) {
      h->frame();
      if (flash.renderer->sprite() != last) {
        last = flash.renderer->sprite();
        ++changes;
      }
      // If the flash never hides, hidden stays at -1 and the time check below fails.
      if (flash.renderer->alpha() == 0.0f) hidden = now() - t0;
    }
    EXPECT_EQ(changes, n) << "every frame shows";
    EXPECT_NEAR(hidden, 0.03 * double(n), 0.005) << "each for 0.03 s, the last one too";
    EXPECT_EQ(flash.renderer->get_color(), (eng::color{1, 1, 1, 0}));
  }
}

TEST_F(flashes, TheBannersPlayTheirAnimationAtTheViewsMiddle) {
  open_village();
  eng::scene_object* camera = h->object("Main Camera");
  struct row {
    void (qm::effect_script::*show)();
    eng::scene_object* obj;
    eng::skeleton_animation* ani;
    const char* animation;
    float y;
  } rows[] = {{&qm::effect_script::level_up_effect_show, fx().level_up_banner_obj, fx().level_up_banner_ani,
               "levelup", -120.0f},
              {&qm::effect_script::boss_effect_show, fx().boss_banner_obj, fx().boss_banner_ani, "boss", 100.0f}};
  for (const row& r : rows) {
    const float z = r.obj->world_position().z;
    // Plants an animation on track 1. A show that merely set track 0 would leave it there and fail
    // the check on track 1.
    r.ani->set_animation(1, "idle", true);
    float camera_x = 0.0f;
    in_frame([&] {
      // Read in the same frame as the show, since the village can move the camera and an earlier
      // reading could be stale.
      camera_x = camera->world_position().x;
      (fx().*r.show)();
    });
    EXPECT_FLOAT_EQ(r.obj->world_position().x, camera_x);
    EXPECT_FLOAT_EQ(r.obj->world_position().y, r.y);
    EXPECT_FLOAT_EQ(r.obj->world_position().z, z);
    EXPECT_EQ(r.ani->current_animation(0), r.animation);
    EXPECT_FALSE(r.ani->skeleton().has_animation(1)) << "its tracks cleared first";
    h->advance(3.0);
    EXPECT_EQ(r.ani->current_animation(0), r.animation) << "it stays at its end";
  }
}

// ---------------------------------------------------------------- the pets' skills and the red tint

TEST_F(flashes, TheLightningStrikesForEightStepsAndTheBreathFollowsTheHero) {
  open_village();
  const auto& bolt = fx().lightning_effect;
  const double t0 = in_frame([this] { fx().lightning_effect_show(); });
  EXPECT_TRUE(bolt.obj->active_self());
  EXPECT_FLOAT_EQ(bolt.obj->world_position().x, hero().x + 250.0f);
  double off = -1.0;
  for (int i = 0; i < 100 && off < 0.0; ++i) {
    h->frame();
    if (!bolt.obj->active_self()) off = now() - t0;
  }
  // Eight steps of 0.05 s make 0.4 s.
  EXPECT_NEAR(off, 0.4, 0.005);
  // Index 7 is the eighth picture; it is still on the renderer after the object is switched off.
  EXPECT_EQ(bolt.renderer->sprite(), fx().lightning_effect_sprite_script[7]);

  const auto& breath = fx().pet_3_effect;
  const double t1 = in_frame([this] { fx().pet_3_effect_show(); });
  EXPECT_FLOAT_EQ(alpha(breath.renderer), 1.0f);
  EXPECT_FLOAT_EQ(breath.obj->world_position().x, hero().x + 230.0f);
  double gone = -1.0;
  // Counts the picture shown at the start, so the 9 expected below is that one plus eight later
  // steps, the last of which hides the breath.
  int steps = 1;
  std::string last = breath.renderer->sprite();
  for (int i = 0; i < 100 && gone < 0.0; ++i) {
    // The hero walks on; each step of the breath places it anew at him.
    player().object().set_local_position(hero().x + 10.0f, hero().y, player().object().local_position().z);
    h->frame();
    if (alpha(breath.renderer) == 0.0f) gone = now() - t1;
    // The hiding step counts even if it leaves the picture as it was. The place is checked on step
    // frames alone, because between steps the hero moves 10 units a frame while the breath stays
    // put.
    if (breath.renderer->sprite() != last || gone >= 0.0) {
      last = breath.renderer->sprite();
      ++steps;
      EXPECT_FLOAT_EQ(breath.obj->world_position().x, hero().x + 230.0f) << "step " << steps;
    }
  }
  EXPECT_EQ(steps, 9);
  EXPECT_NEAR(gone, 0.4, 0.005);
  // The loop ends on the hiding frame, before the hero is moved again, so the distance still holds
  // exactly.
  EXPECT_FLOAT_EQ(breath.obj->world_position().x, hero().x + 230.0f) << "its last step at the hero too";
  EXPECT_TRUE(breath.obj->active_self()) << "hidden, not switched off";
}

TEST_F(flashes, TheRedTintLoopsUntilTheStoryStopsItAndResumesWhereItWas) {
  open_village();
  eng::sprite_renderer* red = fx().red_renderer;
  ASSERT_NE(red, nullptr);
  const std::vector<std::string>& frames = fx().red_sprite_script;
  const std::size_t n = frames.size();
  // With fewer than two frames, frames[1] below would be out of range.
  ASSERT_GE(n, 2u);
  in_frame([this] { fx().friend_5_red_effect_start(); });
  EXPECT_EQ(red->get_color(), (eng::color{1, 0, 0, 1}));
  EXPECT_EQ(red->sprite(), frames[1]) << "the frame after the first";
  // With four frames, for example, 12 frames of time show 2, 3, 0 and 1.
  h->frames(3 * int(n));  // n steps of 0.03 s: round to frame 1 again
  EXPECT_EQ(red->sprite(), frames[1]);
  h->frames(3);
  const std::string last = red->sprite();
  // The remainder covers a list of two, where the frame after 1 is 0 again.
  ASSERT_EQ(last, frames[2 % n]);
  in_frame([this] { gs.effect.friend_5_red_effect_bool = false; });
  // Three frames are one whole step, enough for the loop to meet the cleared flag wherever in its
  // step it was.
  h->frames(3);
  EXPECT_EQ(red->alpha(), 0.0f) << "hidden within one step";
  // Stopping hides the tint without moving on to another picture, which is what lets the next
  // start continue from here.
  EXPECT_EQ(red->sprite(), last);
  in_frame([this] { fx().friend_5_red_effect_start(); });
  // A start moves on before it shows, just as the first one showed frame 1 and not 0. After frame
  // 2 comes 3, or 0 in a list of three.
  EXPECT_EQ(red->sprite(), frames[3 % n]) << "on from the frame after the last one shown";
}

}  // namespace
}  // namespace qm_test
