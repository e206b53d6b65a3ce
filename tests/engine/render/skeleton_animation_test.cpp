/*
 * Drives a skeleton animation component through whole frames and checks what its skeleton reports:
 * track time, current animation, alpha, black tint and facing. The fixture fills a rig library
 * before each test, and a component is made from a rig's name and that library. Tests that need
 * elapsed time count frames of 1/60 s, so 12 frames are 0.2 s.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "render_fixture.hpp"

namespace {

class figure : public render_test::frame_loop {
 protected:
  void SetUp() override {
    frame_loop::SetUp();
    eng::rig_def rig;
    rig.name = "hero_rig";
    rig.animations = {{"idle", 1.0f}, {"run", 0.5f}, {"damage", 0.4f}};
    rig.skins = {"default", "armor_2"};
    rig.slots = {{"weapon", "weapon/000"}};
    rigs.add(rig);
  }
  // Destroyed before the base class's scene manager, but TearDown has unloaded the scene by then,
  // so the components made with it are already gone.
  eng::rig_library rigs;
};

TEST_F(figure, AdvancesWithTheFrameLoopAndFreezesAtTimeScaleZero) {
  auto& hero = make("player").add_component<eng::skeleton_animation>("hero_rig", rigs);
  ASSERT_TRUE(hero.has_rig());
  ASSERT_TRUE(hero.set_animation(0, "damage", false));
  ASSERT_TRUE(hero.add_animation(0, "idle", true));

  frames(12);  // 0.2 s
  EXPECT_NEAR(hero.skeleton().track_time(0), 0.2, 1e-6);
  EXPECT_EQ(hero.current_animation(), "damage");

  eng::time::set_time_scale(0.0f);
  // Five seconds of unscaled time, far beyond the 0.4 s of "damage": a figure that ignored the
  // time scale would be in "idle" by now.
  frames(300);
  EXPECT_NEAR(hero.skeleton().track_time(0), 0.2, 1e-6);
  EXPECT_EQ(hero.current_animation(), "damage");

  eng::time::set_time_scale(1.0f);
  frames(12);  // 0.4 s: "damage" has played through, "idle" takes over
  EXPECT_EQ(hero.current_animation(), "idle");

  // The figure's own time scale multiplies the frame's scaled delta.
  hero.set_animation(0, "run", true);
  hero.set_time_scale(2.0f);
  eng::time::set_time_scale(0.5f);
  frames(60);
  // 60 frames of 1/60 s, times 0.5, times 2.0, make 1.0 s. "run" lasts 0.5 s, so the track time of
  // a looping animation counts on past its length.
  EXPECT_NEAR(hero.skeleton().track_time(0), 1.0, 1e-5);
}

TEST_F(figure, InactiveFigureDoesNotAdvance) {
  eng::scene_object& party = make("party");
  auto& hero = make("player", {}, &party).add_component<eng::skeleton_animation>("hero_rig", rigs);
  hero.set_animation(0, "idle", true);
  frames(6);
  // Only the parent is switched off. The first 6 frames gave 0.1 s; the 60 that follow must add
  // nothing.
  party.set_active(false);
  frames(60);
  EXPECT_NEAR(hero.skeleton().track_time(0), 0.1, 1e-6);
}

TEST_F(figure, AlphaAndTintBlackReadBackExactly) {
  auto& hero = make("player").add_component<eng::skeleton_animation>("hero_rig", rigs);
  for (float a : {0.0f, 1.0f, 0.03f, -0.01f, 0.97999996f, 1.25f}) {
    hero.set_alpha(a);
    EXPECT_EQ(hero.alpha(), a);
    EXPECT_EQ(hero.skeleton().alpha(), a);
  }
  const eng::color flash{0.7f, 0.7f, 0.7f, 1.0f};
  EXPECT_EQ(hero.get_material_color("_Black"), eng::color::clear());
  hero.set_material_color("_Black", flash);
  EXPECT_EQ(hero.get_material_color("_Black"), flash);
  EXPECT_EQ(hero.skeleton().black_tint(), flash);  // the figure is drawn with it
  EXPECT_TRUE(hero.has_material_color("_Black"));
}

TEST_F(figure, FacingFollowsTheSignOfTheWorldXScale) {
  eng::scene_object& party = make("party");
  eng::scene_object& o = make("player", {}, &party);
  auto& hero = o.add_component<eng::skeleton_animation>("hero_rig", rigs);
  struct row {
    float parent_x, own_x, facing;
  };
  // The signs multiply along the chain: -1 * -175 is positive, so that row faces 1. The size of
  // the scale must not show in the result.
  const row rows[] = {{1, 175, 1}, {1, -175, -1}, {-1, 175, -1}, {-1, -175, 1}};
  for (const row& r : rows) {
    party.set_local_scale(r.parent_x, 1.0f);
    o.set_local_scale(r.own_x, 175.0f);
    EXPECT_EQ(hero.facing(), r.facing);
  }
}

TEST_F(figure, ARigThatFacesLeftLooksLeftAtAPositiveScale) {
  eng::rig_def beast;
  beast.name = "beast_rig";
  beast.animations = {{"idle", 1.0f}};
  beast.drawn_facing = eng::rig_facing::left;
  rigs.add(beast);
  eng::scene_object& o = make("wolf");
  auto& wolf = o.add_component<eng::skeleton_animation>("beast_rig", rigs);
  o.set_local_scale(500.0f, 500.0f);
  EXPECT_EQ(wolf.facing(), -1.0f);
  o.set_local_scale(-500.0f, 500.0f);
  EXPECT_EQ(wolf.facing(), 1.0f);
  // A rig without the setting looks the way its scale's sign says.
  EXPECT_EQ(eng::rig_def{}.drawn_facing, eng::rig_facing::right);
}

TEST_F(figure, UnknownRigGivesAnEmptyFigure) {
  auto& ghost = make("ghost").add_component<eng::skeleton_animation>("no_rig", rigs);
  EXPECT_FALSE(ghost.has_rig());
  EXPECT_FALSE(ghost.set_animation(0, "idle", true));
  frames(3);
  EXPECT_EQ(ghost.current_animation(), "");
  // SetUp cleared the log, so the line that names the rig comes from this test.
  EXPECT_TRUE(eng::log::contains("no_rig"));
}

}  // namespace
