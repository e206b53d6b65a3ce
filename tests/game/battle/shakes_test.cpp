// The battle's shakes on the virtual clock: the kill shake's offsets, two kill shakes at once, the miss
// shake of a fallen hero (tint, no shake, input shut), and the hit-zone arrow's pulses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;

class shakes : public fight_fixture {
 protected:
  void SetUp() override {
    fight_fixture::SetUp();
    open_battle();
    h->frames(30);  // the battle start's own pulses are over
    calm();
    // The camera stops following the hero, so only the shakes move it.
    gs.game.battle_start = false;
  }
  eng::vec3 camera() { return h->find_component<eng::camera>()->object().local_position(); }
  void kill() {
    gs.battle_ui.hp_monster_now = eng::decimal(0);
    gs.battle_ui.monster_defeated = false;
    player().monster_kill_chk();
  }
};

TEST_F(shakes, AKillShakesTheCameraBackToWhereItWas) {
  const eng::vec3 c0 = camera();
  kill();
  EXPECT_TRUE(player().monster_kill_bool) << "the camera zooms in while it shakes";
  // The offsets from where it was, one per step of 0.03 s: -5, +7, -4, +2.
  std::vector<float> dx;
  for (int i = 0; i < 12; ++i) {
    const eng::vec3 c = camera();
    EXPECT_NEAR(c.y - c0.y, c.x - c0.x, 1e-4f);
    const float d = std::round((c.x - c0.x) * 1000.0f) / 1000.0f;
    if (dx.empty() || dx.back() != d) dx.push_back(d);
    h->frame();
  }
  EXPECT_EQ(dx, (std::vector<float>{-5.0f, 2.0f, -2.0f, 0.0f}));
  EXPECT_FALSE(player().monster_kill_bool);
}

TEST_F(shakes, TwoKillsInQuickSuccessionEndWhereTheyStarted) {
  const eng::vec3 c0 = camera();
  kill();
  h->frames(2);
  kill();
  h->frames(20);
  EXPECT_NEAR(camera().x, c0.x, 1e-4f);
  EXPECT_NEAR(camera().y, c0.y, 1e-4f);
}

TEST_F(shakes, AMissOfAFallenHeroTintsButDoesNotShake) {
  gs.battle_ui.hp_player_now = eng::decimal(0);
  gs.battle_ui.player_hp_percent = 0.0f;
  const eng::vec3 c0 = camera();
  gs.game.command_start = true;
  player().camera_miss();
  EXPECT_FALSE(gs.game.command_start);
  eng::skeleton_animation* hero = h->find<eng::skeleton_animation>("player");
  ASSERT_NE(hero, nullptr);
  const eng::color tint = hero->get_material_color("_Black");
  EXPECT_FLOAT_EQ(tint.r, 0.7f);
  EXPECT_FLOAT_EQ(tint.a, 1.0f);
  EXPECT_EQ(camera(), c0);
  h->advance(0.15);
  EXPECT_FLOAT_EQ(hero->get_material_color("_Black").a, 0.0f);
  EXPECT_EQ(camera(), c0);
  h->advance(0.5);
  EXPECT_FALSE(gs.game.command_start) << "a fallen hero gets no input back";
}

TEST_F(shakes, AMissShakesTheCameraAndTheStripsForAboutHalfASecond) {
  const eng::vec3 c0 = camera();
  gs.game.command_start = true;
  player().camera_miss();
  EXPECT_FLOAT_EQ(camera().x - c0.x, -25.0f);
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 2.0));
  EXPECT_NEAR(camera().x, c0.x, 1e-4f);
  EXPECT_NEAR(camera().y, c0.y, 1e-4f);
}

TEST_F(shakes, TheHitZoneArrowPulsesOnStrikesNotInAutoPlay) {
  eng::scene_object* zone = h->object("command_now_obj");
  auto pulse = [&](void (qm::player_act::*op)()) {
    // The scales it takes in turn, each held 0.03 s.
    std::vector<float> seen;
    (player().*op)();
    for (int i = 0; i < 14; ++i) {
      const float s = zone->local_scale().x;
      if (seen.empty() || seen.back() != s) seen.push_back(s);
      h->frame();
    }
    return seen;
  };
  EXPECT_EQ(pulse(&qm::player_act::command_shake), (std::vector<float>{3.0f, 2.9f, 2.6f, 2.2f, 2.0f}));
  EXPECT_EQ(pulse(&qm::player_act::command_shake_2), (std::vector<float>{2.4f, 2.3f, 2.2f, 2.0f}));
  gs.game.auto_play = true;
  EXPECT_EQ(pulse(&qm::player_act::command_shake), (std::vector<float>{2.0f}));
}

}  // namespace
}  // namespace qm_test
