// The story's bomb: its fade-in and frame loop with a flash at each pass, and the end's timeline: when it
// explodes and ends at each kind of stage, the size it has swollen to and the size it shrinks to, and what the
// explosion does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "tests/game/actors/effects_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


class bomb : public effects_fixture {};

struct stage_row {
  int stage;
  bool with_start;       // the scene brings the bomb in in the same step
  int explosion_waits;   // waits of 0.03 s before the explosion
  int end_waits;         // and before its end
  float first_size;
};

TEST_F(bomb, TheEndExplodesAndEndsAfterItsWaitsAtTheSizesOfItsSteps) {
  open_village();
  const stage_row rows[] = {
      {250, false, 31, 43, 2.35f},
      {350, false, 31, 43, 2.35f},
      {250, true, 31, 43, 2.35f},
      {499, true, 43, 55, 0.0f},
      {500, true, 43, 55, 0.0f},
  };
  qm::effect_script& e = fx();
  for (const stage_row& r : rows) {
    gs.game.stage_num = r.stage;
    e.FX_blood_aron.fx->stop(true);
    e.FX_command_failed.fx->stop(true);
    e.friend_4_obj->set_active(true);
    const double t0 = in_frame([&e, &r] {
      if (r.with_start) e.bomb_effect_start();
      e.bomb_effect_end();
    });
    EXPECT_FLOAT_EQ(e.bomb_effect.obj->local_scale().x, r.first_size) << r.stage;
    EXPECT_FLOAT_EQ(e.bomb_effect.obj->world_position().x, hero().x + 300.0f);
    EXPECT_EQ(e.bomb_effect.obj->world_position().z, 0.0f);
    double exploded = -1.0;
    double ended = -1.0;
    float swollen = 0.0f;
    for (int i = 0; i < 400 && ended < 0.0; ++i) {
      h->frame();
      if (exploded < 0.0 && playing(e.FX_blood_aron)) {
        exploded = now() - t0;
        swollen = e.bomb_effect.obj->local_scale().x;
        EXPECT_FLOAT_EQ(alpha(e.bomb_effect.renderer), 0.9f);
        EXPECT_FALSE(e.friend_4_obj->active_self()) << "the blast takes Aron's figure";
        EXPECT_EQ(e.player_skeleton_ani->current_animation(0), "damage");
      }
      if (ended < 0.0 && playing(e.FX_command_failed)) {
        ended = now() - t0;
        EXPECT_EQ(alpha(e.bomb_effect.renderer), 0.0f);
      }
    }
    EXPECT_NEAR(exploded, 0.03 * r.explosion_waits, 0.005) << r.stage;
    EXPECT_NEAR(ended, 0.03 * r.end_waits, 0.005) << r.stage;
    // From 2.35 it swells by 3.58 to 5.93, and shrinks by 1.3 to 4.63.
    EXPECT_NEAR(swollen, 5.93f, 1e-5f) << r.stage;
    EXPECT_NEAR(e.bomb_effect.obj->local_scale().x, 4.63f, 1e-5f) << r.stage;
    EXPECT_EQ(e.bomb_effect.obj->local_scale().x, e.bomb_effect.obj->local_scale().y);
    h->advance(0.3);  // the frame loop has seen it hidden
  }
}

TEST_F(bomb, ItFadesInAndItsFramesCycleWithAFlashAtEachPassUntilItIsHidden) {
  open_village();
  qm::effect_script& e = fx();
  const std::vector<std::string>& frames = e.bomb_effect_sprite_script;
  const std::size_t n = frames.size();
  ASSERT_GE(n, 3u);
  e.bomb_ani_count = 0;
  in_frame([&e] { e.bomb_effect_start(); });
  EXPECT_FLOAT_EQ(e.bomb_effect.obj->local_scale().x, 2.35f);
  EXPECT_FLOAT_EQ(alpha(e.bomb_effect.renderer), 0.1f);
  std::vector<float> fade{alpha(e.bomb_effect.renderer)};
  std::vector<std::string> shown;
  std::vector<bool> flashed;
  float white = alpha(e.bomb_effect.renderer);
  for (int i = 0; i < int(12 * n) + 6; ++i) {
    h->frame();
    const float a = alpha(e.bomb_effect.renderer);
    if (a != fade.back()) fade.push_back(a);
    if (shown.empty() || e.bomb_effect.renderer->sprite() != shown.back()) {
      shown.push_back(e.bomb_effect.renderer->sprite());
      flashed.push_back(alpha(e.bg_white_renderer) == 0.07f);
    }
    white = alpha(e.bg_white_renderer);
  }
  (void)white;
  EXPECT_EQ(fade, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
  // The first pass: frames 1 to n - 1 (the picture it had first is frame 0), then 0 with a flash.
  ASSERT_GE(shown.size(), n + 1);
  for (std::size_t k = 1; k <= n; ++k) {
    EXPECT_EQ(shown[k], frames[k % n]) << k;
    EXPECT_EQ(flashed[k], k == n) << k;
  }
  // Hidden: the loop stops at its next check and flashes no more.
  e.bomb_effect.renderer->set_alpha(0.0f);
  h->advance(0.1);
  const std::string last = e.bomb_effect.renderer->sprite();
  const int count = e.bomb_ani_count;
  for (int i = 0; i < 100; ++i) {
    h->frame();
    ASSERT_NE(alpha(e.bg_white_renderer), 0.07f);
  }
  EXPECT_EQ(e.bomb_effect.renderer->sprite(), last);
  EXPECT_EQ(e.bomb_ani_count, count);
}

}  // namespace
}  // namespace qm_test
