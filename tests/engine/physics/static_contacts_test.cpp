// Triggers among static bodies, worlds without a moving body, and shapes changed while switched off: the
// cases where the world decides contacts itself rather than leaving them to a Box2D step.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace {

using eng::body_type;
using eng::testing::recorder;
using eng::vec2;
using eng::vec3;

constexpr float kStep = 0.02f;
constexpr float kPpm = eng::physics_world::default_pixels_per_meter;

class StaticContactsTest : public eng::testing::physics_fixture {
 protected:
  std::vector<std::string>& heard(const std::string& name) { return obj(name).get_component<recorder>()->names; }
  // Fixed steps straight on the world, so a notice can be pinned to its step.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world().fixed_step(kStep);
  }
};

// ---- static overlaps against Box2D's own test ----

// A probe beside the zone: its shape, where it sits and how it is turned.
struct probe_spec {
  std::string name;
  bool box;
  vec2 size;  // box size, or the radius in x
  vec2 pos;   // world units
  float rot;  // degrees
  bool trigger;
};

// The Box2D shape and transform the world builds for a root object at scale 1.
struct built_shape {
  b2PolygonShape poly;
  b2CircleShape circle;
  bool box = true;
  b2Transform xf;
  const b2Shape* shape() const { return box ? static_cast<const b2Shape*>(&poly) : &circle; }
};

built_shape build_like_the_world(const probe_spec& p) {
  built_shape b;
  b.box = p.box;
  const float min_extent = 0.5f * b2_linearSlop;
  if (p.box) {
    b.poly.SetAsBox(std::max(min_extent, std::fabs(p.size.x * 1.0f) / kPpm * 0.5f),
                    std::max(min_extent, std::fabs(p.size.y * 1.0f) / kPpm * 0.5f), b2Vec2(0.0f, 0.0f), 0.0f);
  } else {
    b.circle.m_radius = std::max(min_extent, p.size.x * 1.0f / kPpm);
    b.circle.m_p.Set(0.0f, 0.0f);
  }
  constexpr float deg_to_rad = 3.14159265358979323846f / 180.0f;
  b.xf.Set(b2Vec2(p.pos.x / kPpm, p.pos.y / kPpm), p.rot * deg_to_rad);
  return b;
}

// Probes placed at a table of distances from the zone's edge, side on, end on and off its corner, from well
// inside the shapes' rounding skin to well clear of it, near the origin and far from it (where float steps
// are coarse).
std::vector<probe_spec> probes_around(const std::string& zone, vec2 zone_pos, vec2 zone_half_m) {
  std::vector<probe_spec> out;
  const float deltas_m[] = {-0.3f, -0.1f, -0.05f, -0.01f, -1e-3f, -1e-4f, -1e-5f, -1e-6f, 0.0f,
                            1e-6f, 1e-5f, 1e-4f,  1e-3f,  0.01f,  0.05f, 0.1f};
  const float skin = b2_polygonRadius;
  struct look {
    bool box;
    vec2 size;
    float rot;
  };
  const look looks[] = {{false, {10.0f, 0.0f}, 0.0f}, {true, {30.0f, 20.0f}, 0.0f}, {true, {30.0f, 20.0f}, 30.0f}};
  int n = 0;
  for (const look& l : looks) {
    // Core half extents and reach (the two rounding radii) of this probe against the zone's box.
    const float hx = l.box ? l.size.x / kPpm * 0.5f : 0.0f;
    const float hy = l.box ? l.size.y / kPpm * 0.5f : 0.0f;
    const float reach = skin + (l.box ? skin : l.size.x / kPpm);
    for (int dir = 0; dir < 3; ++dir) {
      for (float d : deltas_m) {
        // A turned box is left to Box2D whatever the distance; only clear cases keep the table honest there.
        if (l.rot != 0.0f && std::fabs(d) < 0.01f) continue;
        float x = 0.0f;
        float y = 0.0f;
        if (dir == 0) {
          x = zone_half_m.x + hx + reach + d;
          y = 0.3f * zone_half_m.y;
        } else if (dir == 1) {
          x = -0.2f * zone_half_m.x;
          y = -(zone_half_m.y + hy + reach + d);
        } else {
          const float diag = (reach + d) / std::sqrt(2.0f);
          x = -(zone_half_m.x + hx + diag);
          y = zone_half_m.y + hy + diag;
        }
        out.push_back({zone + "_p" + std::to_string(n++), l.box, l.size,
                       {zone_pos.x + x * kPpm, zone_pos.y + y * kPpm}, l.rot, (n % 2) == 0});
      }
    }
  }
  return out;
}

TEST_F(StaticContactsTest, OverlapsAmongStaticBodiesAreThoseBox2DFinds) {
  // Three zones: at the origin, 500 m out and 10 km out.
  const vec2 zone_size{100.0f, 60.0f};
  const vec2 zone_half_m{zone_size.x / kPpm * 0.5f, zone_size.y / kPpm * 0.5f};
  const std::vector<std::pair<std::string, vec2>> zones = {
      {"near", {0.0f, 0.0f}}, {"out", {50000.0f, 120.0f}}, {"far", {1000000.0f, -40.0f}}};
  std::vector<probe_spec> all;
  for (const auto& [name, pos] : zones) {
    for (probe_spec& p : probes_around(name, pos, zone_half_m)) all.push_back(p);
  }
  load([&](eng::scene& s) {
    for (const auto& [name, pos] : zones) {
      eng::scene_object& z = s.create_object(name);
      z.set_local_position(pos.x, pos.y, 0.0f);
      z.add_component<eng::box_collider>(zone_size).set_trigger(true);
      z.add_component<recorder>();
    }
    for (const probe_spec& p : all) {
      eng::scene_object& o = s.create_object(p.name);
      o.set_local_position(p.pos.x, p.pos.y, 0.0f);
      o.set_local_rotation(p.rot);
      eng::collider& c = p.box ? static_cast<eng::collider&>(o.add_component<eng::box_collider>(p.size))
                               : o.add_component<eng::circle_collider>(p.size.x);
      c.set_trigger(p.trigger);
      o.add_component<recorder>();
    }
  });
  steps(1);

  int overlapping = 0;
  int apart = 0;
  for (const probe_spec& p : all) {
    const std::string zone = p.name.substr(0, p.name.find('_'));
    const vec2 zpos = std::find_if(zones.begin(), zones.end(), [&](const auto& z) { return z.first == zone; })->second;
    const built_shape z = build_like_the_world({zone, true, zone_size, zpos, 0.0f, true});
    const built_shape b = build_like_the_world(p);
    const bool expected = b2TestOverlap(z.shape(), 0, b.shape(), 0, z.xf, b.xf);
    (expected ? overlapping : apart) += 1;
    // Probes side by side may touch each other too; only the zone counts here.
    const auto& names = heard(p.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), zone), expected ? 1 : 0) << p.name << " at " << p.pos.x << ", "
                                                                                << p.pos.y;
  }
  // The table straddles the edge: both outcomes occur.
  EXPECT_GT(overlapping, 40);
  EXPECT_GT(apart, 40);

  // Standing still changes nothing: no second notice in later steps.
  steps(3);
  std::size_t total = 0;
  for (const auto& [name, pos] : zones) total += heard(name).size();  // zones hear probes only
  EXPECT_EQ(total, static_cast<std::size_t>(overlapping));
}

// A trigger box moved by code to set distances from a static circle and a static box, near the origin and
// 10 km out. Box2D rounds boxes by a skin of 1 unit (2 x linear slop at 100 units a meter), so the zone (half
// width 50) meets the circle (radius 10) within 61 units centre to centre, and the box (half width 15)
// within 50 + 1 + 15 + 1 = 67.
struct sweep_case {
  const char* label;
  float base;  // world x of the target
  bool box;
  float out;  // how far past the reach the zone steps out between two visits inside (negative: stays in)
};
void PrintTo(const sweep_case& c, std::ostream* os) {
  *os << (c.box ? "box" : "disc") << " at x " << long(c.base) << ", the zone "
      << (c.out >= 0.0f ? "stepping out " : "staying ") << std::abs(c.out) << (c.out >= 0.0f ? " past" : " within")
      << " its reach";
}

class MovedTriggerTest : public StaticContactsTest, public ::testing::WithParamInterface<sweep_case> {};

TEST_P(MovedTriggerTest, EntersInTheStepItReachesAndLeavesInTheStepItClears) {
  const sweep_case c = GetParam();
  const float reach = c.box ? 67.0f : 61.0f;
  load([&](eng::scene& s) {
    eng::scene_object& z = s.create_object("zone");
    z.set_local_position(c.base - 400.0f, 0.0f, 0.0f);
    z.add_component<eng::box_collider>(vec2{100.0f, 40.0f}).set_trigger(true);
    z.add_component<recorder>();
    eng::scene_object& t = s.create_object("target");
    t.set_local_position(c.base, 0.0f, 0.0f);
    if (c.box) {
      t.add_component<eng::box_collider>(vec2{30.0f, 30.0f});
    } else {
      t.add_component<eng::circle_collider>(10.0f);
    }
  });
  // Far from the origin a float step of the position is 1/16 unit and Box2D's test is a few of those off.
  const float edge = std::fabs(c.base) > 1000.0f ? 2.0f : 0.5f;
  auto visit = [&](float gap) {
    obj("zone").set_local_position(c.base - gap, 0.0f, 0.0f);
    steps(1);
    return heard("zone").size();
  };
  EXPECT_EQ(visit(reach + edge), 0u);  // just short
  EXPECT_EQ(visit(reach - edge), 1u);  // in: told in this very step
  EXPECT_EQ(visit(reach - 5.0f), 1u);  // moving about inside
  const bool clears = c.out > 0.0f;
  EXPECT_EQ(visit(reach + c.out), 1u);
  // Back in: a new entry exactly when the one step outside ended the first.
  EXPECT_EQ(visit(reach - 5.0f), clears ? 2u : 1u);
  EXPECT_EQ(visit(reach - 5.0f), clears ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, MovedTriggerTest,
    ::testing::Values(sweep_case{"disc_out", 0.0f, false, 0.5f}, sweep_case{"disc_stays", 0.0f, false, -0.5f},
                      sweep_case{"box_out", 0.0f, true, 0.5f}, sweep_case{"box_stays", 0.0f, true, -0.5f},
                      sweep_case{"far_disc_out", 1000000.0f, false, 2.0f},
                      sweep_case{"far_disc_stays", 1000000.0f, false, -2.0f},
                      sweep_case{"far_box_out", 1000000.0f, true, 2.0f},
                      sweep_case{"far_box_stays", 1000000.0f, true, -2.0f}),
    [](const auto& p) { return std::string(p.param.label); });

// ---- worlds with no moving body ----

// What brings a still probe into the zone of a world where nothing else moves.
struct wake_case {
  const char* label;
  std::function<void(eng::scene_object& probe)> prepare;  // in the scene build: switched off or static
  std::function<void(eng::scene_object& probe)> wake;
  // A probe already reported while static and made dynamic inside: the entry runs on with no new notice,
  // however the zone moves.
  bool runs_on = false;
};
void PrintTo(const wake_case& c, std::ostream* os) { *os << c.label; }

class QuietWorldTest : public StaticContactsTest, public ::testing::WithParamInterface<wake_case> {
 protected:
  // How the zone moves by code: not at all, in every step, or only in the steps before the wake.
  enum class zone_moves { never, always, before };

  // Steps to the probe's first notice after the wake, in a world of static bodies only or with a dynamic
  // witness far away that keeps Box2D stepping throughout.
  int steps_to_notice(bool witness, zone_moves moves) {
    scenes.unload();
    eng::time::reset();
    const wake_case c = GetParam();
    load([&](eng::scene& s) {
      eng::scene_object& zone = s.create_object("zone");
      zone.add_component<eng::box_collider>(vec2{100.0f, 100.0f}).set_trigger(true);
      zone.add_component<recorder>();
      eng::scene_object& probe = s.create_object("probe");
      probe.set_local_position(10.0f, 0.0f, 0.0f);
      probe.add_component<eng::rigid_body>(body_type::dynamic).set_gravity_scale(0.0f);
      probe.add_component<eng::box_collider>(vec2{20.0f, 20.0f});
      probe.add_component<recorder>();
      c.prepare(probe);
      if (witness) {
        eng::scene_object& w = s.create_object("witness");
        w.set_local_position(100000.0f, 0.0f, 0.0f);
        w.add_component<eng::rigid_body>(body_type::dynamic).set_gravity_scale(0.0f);
        w.add_component<eng::circle_collider>(5.0f);
      }
    });
    eng::scene_object& zone = obj("zone");
    auto nudge = [&](bool woken) {
      if (moves == zone_moves::never || (woken && moves == zone_moves::before)) return;
      const vec3 p = zone.local_position();
      zone.set_local_position(p.x == 0.0f ? 1.0f : 0.0f, p.y, p.z);  // keeps the probe inside either way
    };
    for (int k = 0; k < 20; ++k) {
      nudge(false);
      steps(1);
    }
    const std::size_t before = heard("zone").size();
    c.wake(obj("probe"));
    for (int k = 1; k <= 10; ++k) {
      nudge(true);
      steps(1);
      if (heard("zone").size() > before) {
        EXPECT_EQ(heard("probe").back(), "zone");
        return k;
      }
    }
    return -1;
  }
};

TEST_P(QuietWorldTest, ABodyWokenInsideATriggerIsToldInTheSameStepAsInABusyWorld) {
  for (const zone_moves moves : {zone_moves::never, zone_moves::always, zone_moves::before}) {
    const int quiet = steps_to_notice(false, moves);
    const int busy = steps_to_notice(true, moves);
    if (GetParam().runs_on) {
      EXPECT_EQ(busy, -1) << "zone moves: " << static_cast<int>(moves);
    } else {
      EXPECT_GT(busy, 0) << "zone moves: " << static_cast<int>(moves);
    }
    EXPECT_EQ(quiet, busy) << "zone moves: " << static_cast<int>(moves);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wakes, QuietWorldTest,
    ::testing::Values(
        wake_case{"activated", [](eng::scene_object& p) { p.set_active(false); },
                  [](eng::scene_object& p) { p.set_active(true); }},
        wake_case{"collider_enabled", [](eng::scene_object& p) { p.get_component<eng::box_collider>()->set_enabled(false); },
                  [](eng::scene_object& p) { p.get_component<eng::box_collider>()->set_enabled(true); }},
        wake_case{"simulated", [](eng::scene_object& p) { p.get_component<eng::rigid_body>()->set_simulated(false); },
                  [](eng::scene_object& p) { p.get_component<eng::rigid_body>()->set_simulated(true); }},
        wake_case{"made_dynamic",
                  [](eng::scene_object& p) {
                    p.get_component<eng::rigid_body>()->set_type(body_type::static_body);
                    p.set_local_position(200.0f, 0.0f, 0.0f);  // a static probe inside would already be told
                  },
                  [](eng::scene_object& p) {
                    // In by the next step: 190 units, inside Box2D's limit of 2 m a step.
                    p.get_component<eng::rigid_body>()->set_type(body_type::dynamic);
                    p.get_component<eng::rigid_body>()->set_velocity({-9500.0f, 0.0f});
                  }},
        // Static inside, told once; made dynamic, it goes on touching the zone.
        wake_case{"made_dynamic_inside",
                  [](eng::scene_object& p) { p.get_component<eng::rigid_body>()->set_type(body_type::static_body); },
                  [](eng::scene_object& p) { p.get_component<eng::rigid_body>()->set_type(body_type::dynamic); },
                  true}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(StaticContactsTest, QuietWorldKeepsTimeAndStillStopsAFallingBody) {
  // A floor alone for a while, then a ball dropped onto it: it lands and rests as in a world that never
  // stood still.
  float rest[2] = {0.0f, 0.0f};
  for (int quiet_steps : {0, 200}) {
    scenes.unload();
    eng::time::reset();
    load([&](eng::scene& s) {
      s.create_object("floor").add_component<eng::box_collider>(vec2{1000.0f, 20.0f});
      eng::scene_object& ball = s.create_object("ball");
      ball.set_local_position(0.0f, 300.0f, 0.0f);
      ball.add_component<eng::rigid_body>(body_type::dynamic).set_gravity_scale(100.0f);
      ball.add_component<eng::box_collider>(vec2{50.0f, 50.0f});
      ball.add_component<recorder>();
      ball.set_active(false);
    });
    steps(quiet_steps);
    obj("ball").set_active(true);
    steps(100);
    EXPECT_EQ(world().step_count(), static_cast<std::uint64_t>(quiet_steps + 100));
    EXPECT_EQ(heard("ball"), std::vector<std::string>{"floor"});
    rest[quiet_steps == 0 ? 0 : 1] = obj("ball").world_position().y;
  }
  // On the floor's top (10) by its half height (25), within the contact skin; the same either way.
  EXPECT_NEAR(rest[0], 35.0f, 3.0f);
  EXPECT_EQ(rest[0], rest[1]);
}

// ---- shapes changed while switched off ----

struct reshape_case {
  const char* label;
  std::function<void(eng::scene_object& probe, bool grow)> change;
};
void PrintTo(const reshape_case& c, std::ostream* os) { *os << c.label; }

class ReshapeWhileOffTest : public StaticContactsTest, public ::testing::WithParamInterface<reshape_case> {};

TEST_P(ReshapeWhileOffTest, ShapeChangedWhileOffIsTheOneThatCountsWhenBackOn) {
  // The probe's box sits 100 units right of a zone of half width 50: at size 20 it misses, at 200 it reaches.
  for (const bool grow : {true, false}) {
    scenes.unload();
    eng::time::reset();
    load([&](eng::scene& s) {
      eng::scene_object& zone = s.create_object("zone");
      zone.add_component<eng::box_collider>(vec2{100.0f, 100.0f}).set_trigger(true);
      zone.add_component<recorder>();
      eng::scene_object& holder = s.create_object("holder");
      eng::scene_object& probe = s.create_object("probe", &holder);
      probe.set_local_position(100.0f, 0.0f, 0.0f);
      probe.add_component<eng::box_collider>(grow ? vec2{20.0f, 20.0f} : vec2{200.0f, 20.0f});
      probe.add_component<recorder>();
    });
    steps(3);
    ASSERT_EQ(heard("zone").size(), grow ? 0u : 1u);
    obj("probe").set_active(false);
    steps(3);
    GetParam().change(obj("probe"), grow);
    steps(3);
    EXPECT_TRUE(obj("probe").get_component<eng::box_collider>()->in_world());
    obj("probe").set_active(true);
    steps(1);
    // Grown: a first entry. Shrunk: no new one (the old entry ended when the probe went off).
    EXPECT_EQ(heard("zone").size(), 1u) << (grow ? "grown" : "shrunk");
    steps(3);
    EXPECT_EQ(heard("zone").size(), 1u) << (grow ? "grown" : "shrunk");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReshapeWhileOffTest,
    ::testing::Values(
        reshape_case{"size",
                     [](eng::scene_object& p, bool grow) {
                       p.get_component<eng::box_collider>()->set_size(grow ? vec2{200.0f, 20.0f} : vec2{20.0f, 20.0f});
                     }},
        reshape_case{"parent_scale",
                     [](eng::scene_object& p, bool grow) {
                       // Scaling the parent moves the probe too: 100 -> 50 (grown) keeps it near the zone.
                       p.parent()->set_local_scale(grow ? 0.5f : 2.0f, 1.0f);
                       p.set_local_position(grow ? 200.0f : 50.0f, 0.0f, 0.0f);
                       p.get_component<eng::box_collider>()->set_size(grow ? vec2{400.0f, 20.0f} : vec2{10.0f, 20.0f});
                     }},
        reshape_case{"offset",
                     [](eng::scene_object& p, bool grow) {
                       auto* box = p.get_component<eng::box_collider>();
                       box->set_size(vec2{20.0f, 20.0f});
                       box->set_offset(grow ? vec2{-60.0f, 0.0f} : vec2{100.0f, 0.0f});
                     }}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
