/*
 * Builds small scenes, drives them through the runtime's frame loop and checks what the physics
 * world does to objects, contacts, triggers, joints and time. A test typically hands load() a
 * build callback, advances the clock with run_frames() or run_seconds(), then finds objects by
 * name and compares positions, velocities or the names gathered by recorders. Bodies appear only
 * at the first fixed step, so settings made in the build callback precede the Box2D body, while
 * those made after some frames act on a live one. Expected numbers are worked out from the 0.02 s
 * fixed step in world units, and the scene's clock is shared state, so a change of time scale
 * affects the frames that follow it.
 */
#include "engine/physics/physics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace {

using eng::body_type;
using eng::testing::recorder;
using eng::vec2;
using eng::vec3;

// Moves its object by a fixed amount in every fixed step (before the physics step).
class mover final : public eng::component {
 public:
  explicit mover(vec2 per_step) : per_step_(per_step) {}
  // Reads the position back each step and adds to it, so the shift accumulates: {4, 0} over 50
  // steps is 200 units, one second's travel. Depth is passed through unchanged.
  void fixed_update() override {
    const vec3 p = object().local_position();
    object().set_local_position(p.x + per_step_.x, p.y + per_step_.y, p.z);
  }

 private:
  vec2 per_step_;
};

// Shared base of the plain and the parameterized tests here, which adds stepping by frames and a
// short way to make a body.
class PhysicsTest : public eng::testing::physics_fixture {
 protected:
  // 60 frames of 1/60 s are one second of game time: 50 fixed steps.
  void run_frames(int n) {
    // A frame is shorter than a fixed step (about 0.0167 s against 0.02 s), so a single frame may
    // run no physics step at all. Tests that need one to have happened run at least two frames.
    for (int i = 0; i < n; ++i) rt.frame(1.0 / 60.0);
  }
  // The added 0.5 rounds to the nearest whole frame, so a product that falls just under an integer
  // is not cut down by one: 0.5 s gives 30.5, hence 30 frames.
  void run_seconds(double s) { run_frames(static_cast<int>(s * 60.0 + 0.5)); }

  // The position is local to the parent, if one is given. Gravity scale defaults to 0, so a body
  // stays where it is put unless the test asks for a fall; tests that place probes by hand depend
  // on this.
  eng::scene_object& add_body(eng::scene& s, const char* name, vec3 pos, body_type type, float gravity_scale = 0.0f,
                              eng::scene_object* parent = nullptr) {
    eng::scene_object& o = s.create_object(name, parent);
    o.set_local_position(pos);
    auto& rb = o.add_component<eng::rigid_body>(type);
    rb.set_gravity_scale(gravity_scale);
    return o;
  }
};

// ---- gravity and units ----

struct fall_case {
  // Multiplies the world gravity of 9.81 units/s^2: 100 gives 981, 200 gives 1962.
  float gravity_scale;
};
// GoogleTest finds this by argument type and prints its text for the parameter, where it would
// otherwise dump raw bytes.
void PrintTo(const fall_case& c, std::ostream* os) { *os << "gravity scale " << c.gravity_scale; }

// Joins the fixture to a parameter, so TEST_P bodies can use the same helpers as the TEST_F ones.
class FallTest : public PhysicsTest, public ::testing::WithParamInterface<fall_case> {};

TEST_P(FallTest, FallsUnderWorldGravityTimesScaleAndKeepsDepth) {
  const float scale = GetParam().gravity_scale;
  load([&](eng::scene& s) {
    eng::scene_object& parent = s.create_object("parent");
    // The parent's offset keeps local and world positions apart: a write-back that confused the
    // two would be wrong by 1000 units in x and 500 in y.
    parent.set_local_position(1000.0f, 500.0f, 0.0f);
    add_body(s, "ball", {0.0f, 0.0f, 7.0f}, body_type::dynamic, scale, &parent);
  });
  run_seconds(1.0);

  ASSERT_EQ(world().step_count(), 50u);
  // Semi-implicit Euler over 50 steps of 0.02 s: v = -g s t, y = -g s h^2 n(n+1)/2.
  const float g = 9.81f * scale;
  // The sum 1 + 2 + ... + 50 is 1275, so the factor on g is 0.0004 x 1275 = 0.51. At scale 1 the
  // drop is about 5.0 units, at scale 200 about 1000.6. The continuous formula g t^2 / 2 would
  // give 0.5 instead and miss the tolerance.
  const float expected_drop = g * 0.02f * 0.02f * (50.0f * 51.0f / 2.0f);
  const auto& rb = *obj("ball").get_component<eng::rigid_body>();
  // The tolerance grows with the speed, since float error does: 0.001 at scale 0, about 1.96 at
  // scale 200. The added 1 keeps it above zero when g is 0.
  EXPECT_NEAR(rb.velocity().y, -g, 1e-3f * (g + 1.0f));
  EXPECT_NEAR(rb.velocity().x, 0.0f, 1e-6f);
  const vec3 wp = obj("ball").world_position();
  EXPECT_NEAR(wp.y, 500.0f - expected_drop, 1e-3f * (expected_drop + 1.0f));
  EXPECT_FLOAT_EQ(wp.x, 1000.0f);
  EXPECT_FLOAT_EQ(wp.z, 7.0f);  // depth is the game's, never the physics'
  // With no force and no speed the floats have to come back unchanged, so exact equality replaces
  // the tolerance. Rounding from a conversion to metres and back would show up here.
  if (scale == 0.0f) {
    EXPECT_EQ(wp, (vec3{1000.0f, 500.0f, 7.0f}));  // not a hair of drift
    EXPECT_EQ(rb.velocity(), (vec2{0.0f, 0.0f}));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, FallTest, ::testing::Values(fall_case{0.0f}, fall_case{1.0f}, fall_case{200.0f}),
                         [](const auto& p) { return "gravity_scale_" + std::to_string(int(p.param.gravity_scale)); });

TEST_F(PhysicsTest, TossedBodyPeaksWhereTheGameUnitsSayAndReadsBackWhatWasSet) {
  // Placed by code, given gravity scale 300 and an upward speed of 800 units/s: peak 800^2 / (2 x 2943).
  load([&](eng::scene& s) { add_body(s, "chest", {0.0f, 0.0f, 3.0f}, body_type::dynamic, 0.0f); });
  // Two frames reach the first fixed step, so the body exists and the setters below act on it
  // rather than on a component still waiting for one. At gravity scale 0 it has not moved
  // meanwhile.
  run_frames(2);
  auto& rb = *obj("chest").get_component<eng::rigid_body>();
  ASSERT_TRUE(rb.has_body());
  obj("chest").set_world_position({230.0f, 150.0f, 3.0f});
  rb.set_gravity_scale(300.0f);
  rb.set_velocity({0.0f, 800.0f});
  // Read back before any further step, so the values must be exactly those set, with no loss from
  // unit conversion.
  EXPECT_EQ(rb.gravity_scale(), 300.0f);
  EXPECT_EQ(rb.velocity(), (vec2{0.0f, 800.0f}));

  float peak = -1e9f;
  // Height is sampled after each frame, as the peak falls between the start and the end. The
  // flight back to 150 takes about 2 x 800 / 2943 = 0.54 s, well within these 60 frames.
  for (int i = 0; i < 60; ++i) {
    run_frames(1);
    peak = std::max(peak, obj("chest").world_position().y);
    EXPECT_FLOAT_EQ(obj("chest").world_position().x, 230.0f);
  }
  // The ideal rise is 640000 / 5886, about 108.7 units. Each step applies gravity before moving,
  // which costs about half a step of the launch speed, 800 x 0.02 / 2 = 8 units, so a margin of 12
  // covers it.
  EXPECT_NEAR(peak, 150.0f + 800.0f * 800.0f / (2.0f * 2943.0f), 12.0f);  // less the step's own error
  EXPECT_LT(obj("chest").world_position().y, 150.0f);  // and fell back
}

TEST_F(PhysicsTest, KinematicBodyWithVelocityCarriesItsObject) {
  load([&](eng::scene& s) {
    // The gravity scale of 1 is there to be ignored: if it acted, the body would end about 5 units
    // lower and its speed would change.
    add_body(s, "platform", {0.0f, 0.0f, 0.0f}, body_type::kinematic, 1.0f)
        .get_component<eng::rigid_body>()
        ->set_velocity({100.0f, -50.0f});
  });
  run_seconds(1.0);
  EXPECT_NEAR(obj("platform").world_position().x, 100.0f, 0.01f);
  EXPECT_NEAR(obj("platform").world_position().y, -50.0f, 0.01f);  // no gravity on kinematic bodies
  EXPECT_EQ(obj("platform").get_component<eng::rigid_body>()->velocity(), (vec2{100.0f, -50.0f}));
}

struct spin_case {
  bool fixed_rotation;
  // In degrees relative to the parent, after one second at 90 degrees/s.
  float expected_local_rotation;
};
void PrintTo(const spin_case& c, std::ostream* os) {
  *os << (c.fixed_rotation ? "fixed" : "free") << " rotation, " << c.expected_local_rotation << " degrees after 1 s";
}

class SpinTest : public PhysicsTest, public ::testing::WithParamInterface<spin_case> {};

// The parent is turned by 30 degrees, so a free wheel must read 90 locally and 120 in the world.
// Writing the world angle into the local rotation would give 120 locally. A fixed wheel ignores
// its angular velocity and stays at 0 and 30.
TEST_P(SpinTest, RotationIsWrittenBackUnderARotatedParentUnlessFixed) {
  load([&](eng::scene& s) {
    eng::scene_object& parent = s.create_object("parent");
    parent.set_local_rotation(30.0f);
    eng::scene_object& wheel = add_body(s, "wheel", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 0.0f, &parent);
    wheel.add_component<eng::box_collider>(vec2{40.0f, 40.0f});
    auto* rb = wheel.get_component<eng::rigid_body>();
    rb->set_fixed_rotation(GetParam().fixed_rotation);
    rb->set_angular_velocity(90.0f);
  });
  run_seconds(1.0);
  EXPECT_NEAR(obj("wheel").local_rotation(), GetParam().expected_local_rotation, 0.01f);
  EXPECT_NEAR(obj("wheel").world_rotation(), 30.0f + GetParam().expected_local_rotation, 0.01f);
}

// The names produced here become part of the test names, which may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rotation, SpinTest, ::testing::Values(spin_case{false, 90.0f}, spin_case{true, 0.0f}),
                         [](const auto& p) { return std::string(p.param.fixed_rotation ? "fixed" : "free"); });

// ---- solid contacts ----

TEST_F(PhysicsTest, SolidFloorStopsAFallingBodyAndBothAreToldOnce) {
  // The ball has 265 units to fall at 981 units/s^2, which takes about 0.74 s, so two seconds
  // leave time to land and settle.
  load([&](eng::scene& s) {
    eng::scene_object& floor = s.create_object("floor");  // no rigid body: an implicit static one
    floor.add_component<eng::box_collider>(vec2{1000.0f, 20.0f});
    floor.add_component<recorder>();
    eng::scene_object& ball = add_body(s, "ball", {0.0f, 300.0f, 0.0f}, body_type::dynamic, 100.0f);
    ball.add_component<eng::box_collider>(vec2{50.0f, 50.0f});
    ball.add_component<recorder>();
  });
  run_seconds(2.0);
  // Resting on the floor's top (10) with its half height (25), within Box2D's contact skin.
  EXPECT_NEAR(obj("ball").world_position().y, 35.0f, 3.0f);
  EXPECT_NEAR(obj("ball").get_component<eng::rigid_body>()->velocity().y, 0.0f, 1.0f);
  // Comparing the whole list also proves the count: a body resting on the floor for many steps
  // must not be announced again.
  EXPECT_EQ(obj("floor").get_component<recorder>()->names, std::vector<std::string>{"ball"});
  EXPECT_EQ(obj("ball").get_component<recorder>()->names, std::vector<std::string>{"floor"});
  EXPECT_EQ(world().contact_count(), 1u);
}

// A ball 20 units across at 3000 units/s moves 60 units a step: from x = 0 it would stand at 60, then at 120,
// past a wall 10 units thick at x = 95..105 without ever overlapping it.
struct sweep_case {
  bool continuous;
  // Whether the ball is expected to end at the wall rather than beyond it.
  bool stopped;
};
void PrintTo(const sweep_case& c, std::ostream* os) { *os << (c.continuous ? "continuous" : "discrete"); }

class SweepTest : public PhysicsTest, public ::testing::WithParamInterface<sweep_case> {};

TEST_P(SweepTest, AFastBallMeetsAThinWallOnlyWithContinuousCollision) {
  load([&](eng::scene& s) {
    eng::scene_object& wall = s.create_object("wall");
    wall.set_local_position(100.0f, 0.0f, 0.0f);
    wall.add_component<eng::box_collider>(vec2{10.0f, 400.0f});
    wall.add_component<recorder>();
    eng::scene_object& ball = add_body(s, "ball", {0.0f, 0.0f, 0.0f}, body_type::dynamic);
    ball.add_component<eng::circle_collider>(10.0f);
    ball.get_component<eng::rigid_body>()->set_velocity({3000.0f, 0.0f});
  });
  EXPECT_TRUE(world().continuous()) << "on until switched off";
  // Set before any frame has run, so every step of the flight uses the chosen mode.
  world().set_continuous(GetParam().continuous);
  EXPECT_EQ(world().continuous(), GetParam().continuous);
  run_seconds(0.5);
  const float x = obj("ball").world_position().x;
  if (GetParam().stopped) {
    // Contact is expected at a centre of 95 - 10 = 85. The upper limit allows 1.5 units for the
    // skin, and the lower limit of 80 shows that the ball really travelled to the wall.
    EXPECT_LE(x, 86.5f) << "stopped at the wall's near face (95) less its radius, within the contact skin";
    EXPECT_GT(x, 80.0f);
    EXPECT_EQ(obj("wall").get_component<recorder>()->names, std::vector<std::string>{"ball"});
  } else {
    // Nothing slows the ball, so 25 steps of 60 units take it to about 1500.
    EXPECT_GT(x, 1000.0f) << "through the wall and on at full speed";
    EXPECT_TRUE(obj("wall").get_component<recorder>()->names.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SweepTest, ::testing::Values(sweep_case{true, true}, sweep_case{false, false}),
                         [](const auto& p) { return p.param.continuous ? "continuous" : "discrete"; });

TEST_F(PhysicsTest, HandlerMayChangeTheBodyItIsToldAbout) {
  // The notice comes after the Box2D step, so the handler may freeze the body where it landed.
  load([&](eng::scene& s) {
    s.create_object("goal").add_component<eng::box_collider>(vec2{1000.0f, 20.0f});
    eng::scene_object& hero = add_body(s, "hero", {0.0f, 200.0f, 0.0f}, body_type::dynamic, 100.0f);
    hero.add_component<eng::box_collider>(vec2{40.0f, 40.0f});
    auto* rb = hero.get_component<eng::rigid_body>();
    // The lambda keeps a plain pointer to a component of the same object that owns the listener.
    // The name check makes it react to the goal alone, which is a solid box here, not a trigger.
    hero.add_component<eng::contact_listener>().on_contact_begin([rb](const std::string& name, eng::scene_object&) {
      if (name == "goal") rb->set_type(body_type::static_body);
    });
  });
  run_seconds(1.5);
  auto* rb = obj("hero").get_component<eng::rigid_body>();
  ASSERT_EQ(rb->type(), body_type::static_body);
  const vec3 landed = obj("hero").world_position();
  // The hero rests with its half height of 20 on the goal's top at 10, which gives 30.
  EXPECT_NEAR(landed.y, 30.0f, 5.0f);
  run_seconds(1.0);
  // A static body is not moved by the step, so the position must match exactly after another
  // second, though the gravity scale is still 100.
  EXPECT_EQ(obj("hero").world_position(), landed);
  EXPECT_EQ(rb->velocity(), (vec2{0.0f, 0.0f}));
}

TEST_F(PhysicsTest, KinematicBodyMovedByItsObjectPushesABodyAndReachesATrigger) {
  // Half widths of 25 each make the boxes meet when their centres are 50 apart, so the pusher,
  // starting at 0, reaches the crate at x = 100. The goal spans 690 to 710, out of reach in the
  // first two seconds: the crate's leading edge is then near 475.
  load([&](eng::scene& s) {
    eng::scene_object& pusher = add_body(s, "pusher", {0.0f, 0.0f, 0.0f}, body_type::kinematic);
    pusher.add_component<eng::box_collider>(vec2{50.0f, 50.0f});
    pusher.add_component<mover>(vec2{4.0f, 0.0f});  // 200 units/s
    pusher.add_component<recorder>();
    eng::scene_object& crate = add_body(s, "crate", {150.0f, 0.0f, 0.0f}, body_type::dynamic);
    crate.add_component<eng::box_collider>(vec2{50.0f, 50.0f});
    eng::scene_object& goal = s.create_object("goal");
    goal.set_local_position(700.0f, 0.0f, 0.0f);
    goal.add_component<eng::box_collider>(vec2{20.0f, 200.0f}).set_trigger(true);
    goal.add_component<recorder>();
  });
  run_seconds(2.0);  // the pusher travels 400 units
  const float pusher_x = obj("pusher").world_position().x;
  EXPECT_NEAR(pusher_x, 400.0f, 0.01f);  // exactly where its object was put
  // The crate was shoved along ahead of the pusher, not passed through, and moves at its speed.
  EXPECT_GT(obj("crate").world_position().x, pusher_x + 45.0f);
  EXPECT_NEAR(obj("crate").get_component<eng::rigid_body>()->velocity().x, 200.0f, 10.0f);
  EXPECT_EQ(obj("pusher").get_component<recorder>()->names, std::vector<std::string>{"crate"});
  EXPECT_TRUE(obj("goal").get_component<recorder>()->names.empty());

  run_seconds(2.0);  // on to x = 800: the crate and then the pusher pass through the goal
  // The order in the list matters: the crate runs about 50 units ahead, so it has to be reported
  // before the pusher.
  EXPECT_EQ(obj("goal").get_component<recorder>()->names, (std::vector<std::string>{"crate", "pusher"}));
}

// ---- triggers ----

// The trigger rules hold whatever carries the moving collider: Box2D pairs dynamic bodies, the world
// itself pairs the static and kinematic ones.
struct entry_case {
  // Used both in failure messages and as the test's name suffix, so it has to stay a plain word.
  const char* label;
  bool has_body;
  // Read only when has_body is true; the collider-only case never uses it.
  body_type type;
};
void PrintTo(const entry_case& c, std::ostream* os) {
  *os << "a " << c.label << " carrier" << (c.has_body ? "" : " (a collider without a body)");
}

class TriggerEntryTest : public PhysicsTest, public ::testing::WithParamInterface<entry_case> {
 protected:
  // One probe per kind of carrier, identical otherwise, so the tests below demand the same notices
  // from each.
  void build() {
    const entry_case c = GetParam();
    load([c, this](eng::scene& s) {
      eng::scene_object& zone = s.create_object("zone");
      zone.add_component<eng::box_collider>(vec2{100.0f, 100.0f}).set_trigger(true);
      zone.add_component<recorder>();
      eng::scene_object& probe =
          c.has_body ? add_body(s, "probe", {-300.0f, 0.0f, 0.0f}, c.type) : s.create_object("probe");
      // Needed for the collider-only probe, which is created without a position and has to begin
      // clear of the zone; the first check expects silence.
      probe.set_local_position(-300.0f, 0.0f, 0.0f);
      probe.add_component<eng::circle_collider>(10.0f);
      probe.add_component<recorder>();
    });
  }
  // Returns the recorder's own vector by reference, so each call shows the notices received up to
  // that moment.
  std::vector<std::string>& zone_heard() { return obj("zone").get_component<recorder>()->names; }
  std::vector<std::string>& probe_heard() { return obj("probe").get_component<recorder>()->names; }
  void put_probe(float x) { obj("probe").set_local_position(x, 0.0f, 0.0f); }
};

// Each probe is moved by setting its object's position, even the dynamic one, which stays put
// afterwards because its gravity scale is 0. Leaving to x = 300 must add nothing to the list, yet
// it has to end the entry, or the return to -20 would not be told as a second one.
TEST_P(TriggerEntryTest, ReportsEachEntryOnceToBothParties) {
  build();
  run_frames(5);
  EXPECT_TRUE(zone_heard().empty());

  put_probe(0.0f);
  run_frames(10);
  put_probe(20.0f);  // moving about inside is not a new entry
  run_frames(10);
  EXPECT_EQ(zone_heard(), std::vector<std::string>{"probe"});
  EXPECT_EQ(probe_heard(), std::vector<std::string>{"zone"});

  put_probe(300.0f);
  run_frames(5);
  EXPECT_EQ(zone_heard().size(), 1u);
  put_probe(-20.0f);
  run_frames(5);
  EXPECT_EQ(zone_heard(), (std::vector<std::string>{"probe", "probe"}));
  EXPECT_EQ(probe_heard(), (std::vector<std::string>{"zone", "zone"}));
}

TEST_P(TriggerEntryTest, TouchingTheEdgeCountsAndAMissDoesNot) {
  build();
  put_probe(65.0f);  // zone half width 50 + radius 10 = 60: a 5-unit gap
  run_frames(10);
  EXPECT_TRUE(zone_heard().empty());
  // At 58 the shapes overlap by 2 units, enough to count for every carrier without depending on
  // the exact rounding at the edge.
  put_probe(58.0f);
  run_frames(10);
  EXPECT_EQ(zone_heard(), std::vector<std::string>{"probe"});
}

INSTANTIATE_TEST_SUITE_P(Carriers, TriggerEntryTest,
                         ::testing::Values(entry_case{"dynamic", true, body_type::dynamic},
                                           entry_case{"kinematic", true, body_type::kinematic},
                                           entry_case{"static", true, body_type::static_body},
                                           entry_case{"implicit", false, body_type::static_body}),
                         [](const auto& p) { return std::string(p.param.label); });

// The probe's box covers -10 to 10 and its circle 5 to 25 around its position, so both lie in the
// zone after the move. Notices are per pair of objects, so two overlapping colliders still give
// one name.
TEST_F(PhysicsTest, SeveralCollidersOnOneObjectMakeOneEntry) {
  load([&](eng::scene& s) {
    eng::scene_object& zone = s.create_object("zone");
    zone.add_component<eng::box_collider>(vec2{100.0f, 100.0f}).set_trigger(true);
    zone.add_component<recorder>();
    eng::scene_object& probe = add_body(s, "probe", {-300.0f, 0.0f, 0.0f}, body_type::kinematic);
    probe.add_component<eng::box_collider>(vec2{20.0f, 20.0f});
    probe.add_component<eng::circle_collider>(10.0f, vec2{15.0f, 0.0f});
  });
  run_frames(3);
  obj("probe").set_local_position(0.0f, 0.0f, 0.0f);
  run_frames(10);
  EXPECT_EQ(obj("zone").get_component<recorder>()->names, std::vector<std::string>{"probe"});
}

// The zone's half width is 50 times the holder's scale: 150 at 3, 125 at 2.5 and 50 at 1. The
// probe covers 115 to 125, so it is inside for the first two and outside for the last. A changed
// scale needs a changed shape, and that must not pass for leaving and entering again.
TEST_F(PhysicsTest, ColliderFollowsWorldScaleAndAResizeIsNoNewEntry) {
  load([&](eng::scene& s) {
    eng::scene_object& holder = s.create_object("holder");
    holder.set_local_scale(3.0f, 3.0f);
    eng::scene_object& zone = s.create_object("zone", &holder);
    zone.add_component<eng::box_collider>(vec2{100.0f, 100.0f}).set_trigger(true);
    zone.add_component<recorder>();
    s.create_object("probe").add_component<eng::circle_collider>(5.0f);
    // obj() looks in scenes.current(), so this relies on the scene already being current while its
    // build callback runs.
    obj("probe").set_local_position(120.0f, 0.0f, 0.0f);  // outside 50, inside 150
  });
  run_frames(5);
  EXPECT_EQ(obj("zone").get_component<recorder>()->names, std::vector<std::string>{"probe"});

  obj("holder").set_local_scale(2.5f, 2.5f);  // still overlapping: the running entry goes on
  run_frames(5);
  EXPECT_EQ(obj("zone").get_component<recorder>()->names.size(), 1u);
  obj("holder").set_local_scale(1.0f, 1.0f);  // shrunk away from the probe
  run_frames(5);
  obj("holder").set_local_scale(3.0f, 3.0f);  // grown over it again: a new entry
  run_frames(5);
  EXPECT_EQ(obj("zone").get_component<recorder>()->names, (std::vector<std::string>{"probe", "probe"}));
}

// ---- switching off ----

struct off_case {
  const char* label;
  // Switches the probe off or on in one particular way; the test passes false first and true
  // later.
  std::function<void(eng::scene_object& probe, bool on)> set;
};
void PrintTo(const off_case& c, std::ostream* os) { *os << c.label; }

class SwitchOffTest : public PhysicsTest, public ::testing::WithParamInterface<off_case> {};

// Five ways of switching off have to behave alike. Being off ends the running entry, moves made
// meanwhile go unnoticed, and switching on inside the zone starts a second entry.
TEST_P(SwitchOffTest, SwitchedOffProbeHasNoContactsAndSwitchingOnInsideIsANewEntry) {
  load([&](eng::scene& s) {
    eng::scene_object& zone = s.create_object("zone");
    zone.add_component<eng::box_collider>(vec2{100.0f, 100.0f}).set_trigger(true);
    zone.add_component<recorder>();
    eng::scene_object& holder = s.create_object("holder");
    eng::scene_object& probe = add_body(s, "probe", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 0.0f, &holder);
    probe.add_component<eng::box_collider>(vec2{20.0f, 20.0f});
    probe.add_component<recorder>();
  });
  // A reference to the live list, so the later checks see notices as they arrive. It stays usable
  // because the zone is never removed during the test.
  auto& heard = obj("zone").get_component<recorder>()->names;
  run_frames(5);
  ASSERT_EQ(heard.size(), 1u);

  GetParam().set(obj("probe"), false);
  run_frames(3);
  obj("probe").set_local_position(300.0f, 0.0f, 0.0f);  // out and back in while off
  run_frames(3);
  obj("probe").set_local_position(10.0f, 0.0f, 0.0f);
  run_frames(3);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(obj("probe").get_component<recorder>()->names.size(), 1u);

  GetParam().set(obj("probe"), true);  // on again while inside
  run_frames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"probe", "probe"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchOffTest,
    ::testing::Values(
        off_case{"deactivate_object", [](eng::scene_object& p, bool on) { p.set_active(on); }},
        off_case{"deactivate_parent", [](eng::scene_object& p, bool on) { p.parent()->set_active(on); }},
        off_case{"disable_collider",
                 [](eng::scene_object& p, bool on) { p.get_component<eng::box_collider>()->set_enabled(on); }},
        off_case{"unsimulate_body",
                 [](eng::scene_object& p, bool on) { p.get_component<eng::rigid_body>()->set_simulated(on); }},
        off_case{"disable_body",
                 [](eng::scene_object& p, bool on) { p.get_component<eng::rigid_body>()->set_enabled(on); }}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(PhysicsTest, InactiveBodyStandsStillAndResumesWhereItsObjectIs) {
  load([&](eng::scene& s) { add_body(s, "ball", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 100.0f); });
  run_frames(3);
  obj("ball").set_active(false);
  const vec3 held = obj("ball").world_position();
  run_seconds(1.0);
  EXPECT_EQ(obj("ball").world_position(), held);
  // Moved while inactive: on waking, the body must take up the object's new place and not return
  // to where it was held.
  obj("ball").set_world_position({500.0f, 500.0f, 0.0f});
  obj("ball").set_active(true);
  run_frames(2);
  EXPECT_NEAR(obj("ball").world_position().x, 500.0f, 1e-3f);
  EXPECT_LT(obj("ball").world_position().y, 500.0f);
  // A few steps of falling cost only a few units. Had the inactive second been made up for, the
  // ball would be about 500 units lower.
  EXPECT_GT(obj("ball").world_position().y, 490.0f);
}

// ---- time ----

TEST_F(PhysicsTest, StandsStillAtTimeScaleZero) {
  load([&](eng::scene& s) {
    eng::scene_object& zone = s.create_object("zone");
    zone.add_component<eng::box_collider>(vec2{100.0f, 100.0f}).set_trigger(true);
    zone.add_component<recorder>();
    add_body(s, "ball", {300.0f, 300.0f, 0.0f}, body_type::dynamic, 100.0f)
        .add_component<eng::circle_collider>(10.0f);
  });
  run_frames(2);
  // Step count and velocity are saved after at least one step, so the later comparison is made
  // against a ball that is already falling.
  const std::uint64_t steps = world().step_count();
  const vec2 v = obj("ball").get_component<eng::rigid_body>()->velocity();

  eng::time::set_time_scale(0.0f);
  obj("ball").set_world_position({0.0f, 0.0f, 0.0f});  // put into the zone by code
  run_seconds(2.0);
  EXPECT_EQ(world().step_count(), steps);
  EXPECT_EQ(obj("ball").world_position(), (vec3{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(obj("ball").get_component<eng::rigid_body>()->velocity(), v);
  // The overlap exists, but no step has run to find it. The notice is due only once the time scale
  // is back at 1.
  EXPECT_TRUE(obj("zone").get_component<recorder>()->names.empty());

  eng::time::set_time_scale(1.0f);
  run_frames(3);
  EXPECT_EQ(obj("zone").get_component<recorder>()->names, std::vector<std::string>{"ball"});
  EXPECT_LT(obj("ball").world_position().y, 0.0f);
}

TEST_F(PhysicsTest, TenthTimeScaleStepsATenthAsOften) {
  load([&](eng::scene& s) { add_body(s, "ball", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 100.0f); });
  eng::time::set_time_scale(0.1f);
  // 600 frames of 1/60 s scaled by 0.1 amount to one second of game time, hence 50 steps. The step
  // length stays 0.02 s; steps just come less often.
  run_seconds(10.0);
  EXPECT_EQ(world().step_count(), 50u);
  // Same fall as one second at full speed.
  EXPECT_NEAR(obj("ball").get_component<eng::rigid_body>()->velocity().y, -981.0f, 0.5f);
}

// ---- target joint ----

TEST_F(PhysicsTest, TargetJointPullsItsBodyToTheTargetAgainstGravity) {
  load([&](eng::scene& s) {
    eng::scene_object& gem = add_body(s, "gem", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 100.0f);
    gem.add_component<eng::circle_collider>(10.0f);
    auto& j = gem.add_component<eng::target_joint>();
    // Far above the gem's weight of about 981, so the force limit does not hold the spring back;
    // the next test covers the opposite case.
    j.set_max_force(100000.0f);
    j.set_frequency(5.0f);
    j.set_damping_ratio(1.0f);
    j.set_enabled(false);
  });
  auto& j = *obj("gem").get_component<eng::target_joint>();
  run_seconds(0.5);  // off: the gem falls
  EXPECT_FALSE(j.in_world());
  // 25 steps at 981 units/s^2 drop the gem by 0.0004 x 325 x 981, about 127.5 units, so -100 is
  // passed clearly.
  EXPECT_LT(obj("gem").world_position().y, -100.0f);

  j.set_target({300.0f, 200.0f});
  j.set_enabled(true);
  run_seconds(2.0);
  EXPECT_TRUE(j.in_world());
  // A 5 Hz spring sags g / w^2 (about 1 unit) under 981 units/s^2.
  EXPECT_NEAR(obj("gem").world_position().x, 300.0f, 3.0f);
  EXPECT_NEAR(obj("gem").world_position().y, 200.0f, 3.0f);

  j.set_target({-200.0f, 400.0f});  // retargeting moves it on
  run_seconds(2.0);
  EXPECT_NEAR(obj("gem").world_position().x, -200.0f, 3.0f);
  EXPECT_NEAR(obj("gem").world_position().y, 400.0f, 3.0f);

  j.set_enabled(false);  // let go: it falls again
  run_seconds(0.5);
  EXPECT_FALSE(j.in_world());
  // The same half second of fall from 400 ends near 272.
  EXPECT_LT(obj("gem").world_position().y, 300.0f);
}

TEST_F(PhysicsTest, WeakTargetJointCannotLiftAgainstGravity) {
  // Max force is in mass x units/s^2: a unit mass at gravity scale 100 weighs 981.
  load([&](eng::scene& s) {
    auto& j = add_body(s, "gem", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 100.0f).add_component<eng::target_joint>();
    // A pull of 500 against a weight of 981 leaves about 481 units/s^2 downward, so the gem sinks
    // although its target is above it.
    j.set_max_force(500.0f);
    j.set_target({0.0f, 300.0f});
  });
  run_seconds(1.0);
  EXPECT_LT(obj("gem").world_position().y, 0.0f);
}

// ---- lifetime and bad input ----

TEST_F(PhysicsTest, BodiesAreMadeAtTheFirstFixedStepAndGoWithTheScene) {
  scenes.register_scene("other", [](eng::scene& s) { s.create_object("nothing"); });
  load([&](eng::scene& s) {
    add_body(s, "a", {0.0f, 0.0f, 0.0f}, body_type::dynamic).add_component<eng::box_collider>();
    s.create_object("b").add_component<eng::circle_collider>();
    auto& j = add_body(s, "c", {0.0f, 0.0f, 0.0f}, body_type::dynamic).add_component<eng::target_joint>();
    j.set_target({10.0f, 10.0f});
  });
  EXPECT_EQ(world().body_count(), 0u);
  run_frames(2);
  EXPECT_EQ(world().body_count(), 3u);
  EXPECT_TRUE(obj("c").get_component<eng::target_joint>()->in_world());

  // A body added later joins at the next fixed step.
  add_body(*scenes.current(), "late", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 1.0f);
  run_frames(3);
  EXPECT_EQ(world().body_count(), 4u);
  EXPECT_TRUE(obj("late").get_component<eng::rigid_body>()->has_body());

  scenes.load("other");  // world and components go together (the sanitizers check the rest)
  run_frames(2);
  EXPECT_EQ(scenes.current()->name(), "other");
}

TEST_F(PhysicsTest, SceneWithoutWorldLogsAndRuns) {
  // Registered directly, because load() would add a physics world. The component then keeps the
  // velocity it was given, without a body to apply it to.
  scenes.register_scene("bare", [](eng::scene& s) {
    s.create_object("lonely").add_component<eng::rigid_body>().set_velocity({5.0f, 0.0f});
  });
  scenes.load("bare");
  run_frames(5);
  EXPECT_TRUE(eng::log::contains("no physics_world"));
  const auto* rb = scenes.current()->find("lonely")->get_component<eng::rigid_body>();
  EXPECT_FALSE(rb->has_body());
  EXPECT_EQ(rb->velocity(), (vec2{5.0f, 0.0f}));
}

TEST_F(PhysicsTest, BadValuesAreRefusedWithALogLine) {
  load([&](eng::scene& s) {
    eng::scene_object& o = add_body(s, "ball", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 2.0f);
    o.add_component<eng::box_collider>(vec2{0.0f, 0.0f});  // degenerate but legal: a tiny box
  });
  auto& rb = *obj("ball").get_component<eng::rigid_body>();
  auto& box = *obj("ball").get_component<eng::box_collider>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Four refused calls follow, each expected to log a line and leave the old value: gravity scale
  // stays 2, mass stays at its default of 1 and the size stays {0, 0}.
  rb.set_gravity_scale(nan);
  rb.set_velocity({nan, 1.0f});
  rb.set_mass(0.0f);
  box.set_size({-1.0f, 5.0f});
  EXPECT_EQ(rb.gravity_scale(), 2.0f);
  EXPECT_EQ(rb.mass(), 1.0f);
  EXPECT_EQ(box.size(), (vec2{0.0f, 0.0f}));
  EXPECT_GE(eng::log::count("physics:"), 4u);
  EXPECT_FALSE(world().set_pixels_per_meter(0.0f));

  // Scale is tested apart from the setters because it belongs to the object, which accepts it; the
  // collider has to cope when its shape is built. A valid scale later brings the shape back by
  // itself.
  obj("ball").set_local_scale(nan, 1.0f);  // a broken scale leaves the shape out instead of poisoning Box2D
  run_frames(5);
  EXPECT_FALSE(box.in_world());
  obj("ball").set_local_scale(1.0f, 1.0f);
  run_frames(2);
  EXPECT_TRUE(box.in_world());
  EXPECT_TRUE(std::isfinite(obj("ball").world_position().y));
  // 50 is a valid value, so this refusal comes from the timing alone. The scale has to be chosen
  // before the first fixed step.
  EXPECT_FALSE(world().set_pixels_per_meter(50.0f));  // bodies exist now
}

TEST_F(PhysicsTest, PixelsPerMeterDoesNotChangeTheMotionInWorldUnits) {
  // The same drop at two internal scales lands at the same place in world units.
  float landed[2] = {0.0f, 0.0f};
  const float ppm[2] = {100.0f, 50.0f};
  for (int k = 0; k < 2; ++k) {
    // Each pass starts from an empty scene manager, a reset clock and a reset frame timer. Time
    // left over from the first pass could otherwise add a step to the second and spoil the
    // comparison.
    scenes.unload();
    eng::time::reset();
    rt.reset_timer();
    load([&](eng::scene& s) {
      // Done in the build callback, while no bodies exist and the world still accepts a new scale.
      ASSERT_TRUE(eng::physics_world::of(s)->set_pixels_per_meter(ppm[k]));
      add_body(s, "ball", {0.0f, 0.0f, 0.0f}, body_type::dynamic, 100.0f);
    });
    run_seconds(0.5);
    landed[k] = obj("ball").world_position().y;
  }
  EXPECT_NEAR(landed[0], landed[1], 0.01f);
  // Half a second is 25 steps, so the sum is 325 and the drop about 127.5 units. This anchors both
  // results, which could otherwise agree with each other and still be wrong.
  EXPECT_NEAR(landed[0], -981.0f * 0.0004f * (25.0f * 26.0f / 2.0f), 0.05f);
}

}  // namespace
