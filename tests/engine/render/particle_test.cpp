/*
 * Checks the life of a particle system: play() emits the burst at once, later frames add particles
 * at the given rate during the duration, and playing ends when the last possible particle has
 * died. Most tests start from hit_burst() and change only the settings they are about. Time comes
 * from the fixture's frames(), scaled by the global time scale. Particles are read in place
 * through particles(), so a test that needs an earlier state has to copy it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "render_fixture.hpp"

namespace {

using particle_loop = render_test::frame_loop;

eng::particle_settings hit_burst() {
  eng::particle_settings s;
  s.duration = 0.5f;
  s.burst = 10;
  s.rate = 20.0f;
  s.lifetime_min = 0.2f;
  s.lifetime_max = 0.3f;
  // Enough room never to fill up: 10 from the burst and about 20 * 0.3 = 6 from the rate can be
  // alive together.
  s.capacity = 32;
  s.seed = 7;
  return s;
}

// Playing lasts the duration plus the longest particle life: 0.8 s.
TEST_F(particle_loop, PlaysForDurationPlusLongestLifetimeThenStops) {
  struct row {
    double frame;
    int frames_to_stop;
  };
  // The stop falls on the first frame that reaches 0.8 s. Steps of 0.3 s give 0.6 after two frames
  // and 0.9 after three, and 40 steps of 0.02f must count as 0.8 in spite of the float's error.
  const row rows[] = {{1.0 / 60.0, 48}, {double(0.02f), 40}, {1.0 / 30.0, 24}, {0.3, 3}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.frame);
    eng::scene_object& o = make("FX_hit_1");
    auto& fx = o.add_component<eng::particle_system>(hit_burst());
    EXPECT_FALSE(fx.is_playing());
    fx.play();
    EXPECT_TRUE(fx.is_playing());
    // The burst is there before any frame has run.
    EXPECT_EQ(fx.alive_count(), 10u);
    frames(r.frames_to_stop - 1, r.frame);
    EXPECT_TRUE(fx.is_playing());
    frames(1, r.frame);
    EXPECT_FALSE(fx.is_playing());
    EXPECT_EQ(fx.alive_count(), 0u);  // every particle has lived out its life by then

    // A pool member is free again and plays a second time.
    fx.play();
    EXPECT_TRUE(fx.is_playing());
    o.set_active(false);
  }
}

TEST_F(particle_loop, FrozenAtTimeScaleZero) {
  auto& fx = make("FX_kill_1").add_component<eng::particle_system>(hit_burst());
  fx.play();
  frames(6);
  // A copy, since the system's own particles would change along with any wrong update.
  const std::vector<eng::particle> before(fx.particles().begin(), fx.particles().end());
  eng::time::set_time_scale(0.0f);
  frames(600);
  EXPECT_TRUE(fx.is_playing());
  ASSERT_EQ(fx.alive_count(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(fx.particles()[i].position, before[i].position);
    EXPECT_EQ(fx.particles()[i].age, before[i].age);
  }
  eng::time::set_time_scale(1.0f);
  // 6 frames before the freeze and 42 after it make the usual 48, so the 600 frozen ones count for
  // nothing.
  frames(42);
  EXPECT_FALSE(fx.is_playing());
}

TEST_F(particle_loop, SameSeedSameParticlesOtherSeedOthers) {
  auto run = [&](std::uint32_t seed, const char* name) {
    eng::particle_settings s = hit_burst();
    s.seed = seed;
    auto& fx = make(name).add_component<eng::particle_system>(s);
    fx.play();
    return &fx;
  };
  // Systems a and b are stepped in the same frames, so they match only if neither takes random
  // numbers from the other.
  auto* a = run(7, "a");
  auto* b = run(7, "b");
  auto* c = run(8, "c");
  frames(10);
  ASSERT_EQ(a->alive_count(), b->alive_count());
  // Without live particles the loop below would compare nothing and still pass.
  ASSERT_GT(a->alive_count(), 0u);
  bool differs = false;
  for (std::size_t i = 0; i < a->alive_count(); ++i) {
    EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    EXPECT_EQ(a->particles()[i].lifetime, b->particles()[i].lifetime);
    // The bound keeps the read inside c's particles, whose number may differ with another seed.
    // One differing position is enough.
    if (i < c->alive_count() && !(a->particles()[i].position == c->particles()[i].position)) differs = true;
  }
  EXPECT_TRUE(differs);
}

TEST_F(particle_loop, EmitsAtItsObjectAndFallsWithGravity) {
  eng::scene_object& parent = make("effects", {100.0f, 20.0f, -5.0f});
  eng::scene_object& o = make("FX_item_get", {50.0f, 30.0f, 0.0f}, &parent);
  eng::particle_settings s;
  s.burst = 1;
  s.duration = 0.0f;
  s.speed_min = s.speed_max = 0.0f;
  s.lifetime_min = s.lifetime_max = 1.0f;
  s.gravity = {0.0f, -1000.0f};
  auto& fx = o.add_component<eng::particle_system>(s);
  fx.play();
  ASSERT_EQ(fx.alive_count(), 1u);
  // Particles are stored in world units: the parent's (100, 20) plus the local (50, 30).
  EXPECT_EQ(fx.particles()[0].position, (eng::vec2{150.0f, 50.0f}));
  frames(30);  // half a second
  const eng::particle& p = fx.particles()[0];
  EXPECT_FLOAT_EQ(p.position.x, 150.0f);
  // Semi-implicit steps fall a little further than the exact 125 units.
  EXPECT_LT(p.position.y, 50.0f - 125.0f);
  // Velocity is updated before position, so 30 steps fall 1000 / 3600 * (30 * 31 / 2), about 129.2
  // units, between the two bounds.
  EXPECT_GT(p.position.y, 50.0f - 135.0f);
  EXPECT_NEAR(p.velocity.y, -500.0f, 0.01f);
}

TEST_F(particle_loop, PoolHasFixedCapacity) {
  eng::particle_settings s = hit_burst();
  s.burst = 100;
  s.capacity = 16;
  auto& fx = make("FX_many").add_component<eng::particle_system>(s);
  fx.play();
  const eng::particle* storage = fx.particles().data();
  // Of the 100 particles asked for, those beyond the capacity are dropped.
  EXPECT_EQ(fx.alive_count(), 16u);
  for (int i = 0; i < 5; ++i) {
    frames(20);
    // Twenty frames are a third of a second, so play() is called again while the system is still
    // playing.
    fx.play();
    EXPECT_LE(fx.alive_count(), 16u);
    // An unchanged address shows that the storage was not reallocated.
    EXPECT_EQ(fx.particles().data(), storage);
  }
}

TEST_F(particle_loop, StopEndsPlayingAndClearRemovesParticles) {
  auto& fx = make("FX_stop").add_component<eng::particle_system>(hit_burst());
  fx.play();
  frames(3);
  fx.stop();
  EXPECT_FALSE(fx.is_playing());
  const std::size_t alive = fx.alive_count();
  ASSERT_GT(alive, 0u);
  frames(1);
  // Only four frames have passed, well below the shortest life of 0.2 s, so none may have died
  // yet.
  EXPECT_EQ(fx.alive_count(), alive);  // no new particles, the live ones fly on
  frames(30);
  // Emission going on to 0.5 s would leave particles alive here, so the zero also proves that
  // stop() ended it.
  EXPECT_EQ(fx.alive_count(), 0u);

  fx.play();
  // Passing true removes the fresh burst at once instead of letting it live out.
  fx.stop(true);
  EXPECT_EQ(fx.alive_count(), 0u);
}

TEST_F(particle_loop, LoopingPlaysUntilStopped) {
  eng::particle_settings s = hit_burst();
  s.loop = true;
  auto& fx = make("FX_fever").add_component<eng::particle_system>(s);
  fx.play();
  // Ten seconds, far beyond the 0.8 s after which a single run would stop.
  frames(600);
  EXPECT_TRUE(fx.is_playing());
  EXPECT_GT(fx.alive_count(), 0u);
  fx.stop();
  EXPECT_FALSE(fx.is_playing());
}

TEST(ParticleColour, ColourAndSizeFollowTheLife) {
  eng::particle_settings s;
  s.start_color = {1.0f, 0.0f, 0.0f, 1.0f};
  s.end_color = {0.0f, 0.0f, 1.0f, 0.0f};
  s.start_size = 20.0f;
  s.end_size = 10.0f;
  // Built without a scene object: colour and size depend only on the settings and the particle
  // passed in.
  const eng::particle_system fx(s);
  eng::particle p;
  p.lifetime = 2.0f;
  // A quarter of the life is over, so each value has gone a quarter of the way: red 1 to 0.75,
  // size 20 to 17.5.
  p.age = 0.5f;
  const eng::color c = fx.particle_color(p);
  EXPECT_FLOAT_EQ(c.r, 0.75f);
  EXPECT_FLOAT_EQ(c.b, 0.25f);
  EXPECT_FLOAT_EQ(c.a, 0.75f);
  EXPECT_FLOAT_EQ(fx.particle_size(p), 17.5f);
}

}  // namespace
