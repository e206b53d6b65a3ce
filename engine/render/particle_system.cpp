/*
 * Simulates particles in a fixed pool whose live ones fill the front, [0, alive_). play() resets
 * the clock and emits the burst; advance() then emits what the rate and looping bursts owe, ages
 * and moves the live particles, and finally decides whether a one-shot play is over. Particles
 * live in world space, so they do not follow the object once emitted. All randomness comes from
 * one seeded generator, so the order of draws is part of the result.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr int kMaxCapacity = 4096;
// A relative margin of 2^-22: for an end at 0.8 s it is about 0.0000002 s.
constexpr double kReachMargin = 1.0 / double(1 << 22);

float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

particle_system::particle_system(const particle_settings& s) : drawable(drawable_kind::particles) { set_settings(s); }

void particle_system::set_settings(const particle_settings& s) {
  settings_ = s;
  if (settings_.capacity < 0 || settings_.capacity > kMaxCapacity) {
    log::debug("particle_system: capacity " + std::to_string(settings_.capacity) + " clamped");
    settings_.capacity = std::clamp(settings_.capacity, 0, kMaxCapacity);
  }
  // Swapping comes first; the negated tests after it then turn negative and NaN values into 0.
  if (settings_.lifetime_max < settings_.lifetime_min) std::swap(settings_.lifetime_min, settings_.lifetime_max);
  if (!(settings_.lifetime_min >= 0.0f)) settings_.lifetime_min = 0.0f;
  if (!(settings_.lifetime_max >= 0.0f)) settings_.lifetime_max = 0.0f;
  if (!(settings_.duration >= 0.0f)) settings_.duration = 0.0f;
  // Rebuilding the pool drops every live particle, and the system is left stopped until play() is
  // called.
  pool_.assign(std::size_t(settings_.capacity), particle{});
  alive_ = 0;
  playing_ = false;
  elapsed_ = 0.0;
  emit_carry_ = 0.0;
  set_seed(settings_.seed);
}

void particle_system::set_seed(std::uint32_t seed) {
  settings_.seed = seed;
  rng_ = 0x9E3779B97F4A7C15ull ^ std::uint64_t(seed);
}

float particle_system::next01() {
  // splitmix64: small, fast and the same on every machine.
  std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and never rounds
  // up to 1.
  return float(z >> 40) * (1.0f / 16777216.0f);  // 24 bits -> [0, 1)
}

// Bounds may come in either order, and equal bounds still use up one random draw.
float particle_system::range(float a, float b) { return a + (b - a) * next01(); }

void particle_system::play() {
  playing_ = true;
  elapsed_ = 0.0;
  next_burst_ = double(settings_.duration);
  emit_carry_ = 0.0;
  emit(settings_.burst);
}

void particle_system::stop(bool clear) {
  playing_ = false;
  emit_carry_ = 0.0;
  if (clear) alive_ = 0;
}

void particle_system::emit(int count) {
  if (count <= 0) return;
  const vec2 origin = object().world_position().xy();
  // Once the pool is full the remainder of the count is dropped, not queued, and uses no random
  // draws.
  for (int i = 0; i < count && alive_ < pool_.size(); ++i) {
    particle& p = pool_[alive_++];
    // Draws run angle, speed, offset, lifetime; reordering them would change the particles that a
    // given seed produces.
    const float angle = range(settings_.angle_min, settings_.angle_max) * kDegToRad;
    const float speed = range(settings_.speed_min, settings_.speed_max);
    const float dir_x = std::cos(angle);
    const float dir_y = std::sin(angle);
    float off = 0.0f;
    // The square root spreads particles evenly by area: a quarter of the draws fall below 0.25 and
    // land within half the radius, which is a quarter of the disc.
    if (settings_.spawn_radius > 0.0f) off = settings_.spawn_radius * std::sqrt(next01());
    p.position = {origin.x + dir_x * off, origin.y + dir_y * off};
    p.velocity = {dir_x * speed, dir_y * speed};
    p.age = 0.0f;
    p.lifetime = range(settings_.lifetime_min, settings_.lifetime_max);
  }
}

void particle_system::update() { advance(time::delta_time()); }

void particle_system::advance(float dt) {
  if (!(dt > 0.0f)) return;

  const double duration = double(settings_.duration);
  if (playing_) {
    const double before = elapsed_;
    elapsed_ += double(dt);
    if (settings_.rate > 0.0f) {
      double emitting = double(dt);
      // Only the part of the step inside the duration emits: with duration 0.5, a step from 0.45
      // to 0.55 counts as 0.05 s, and later steps count as 0.
      if (!settings_.loop) emitting = std::max(0.0, std::min(elapsed_, duration) - before);
      emit_carry_ += emitting * double(settings_.rate);
      // Whole particles are emitted and the fraction is kept: rate 10 with steps of 0.25 s owes
      // 2.5, so 2 come out now and 3 in the next step.
      const int n = int(emit_carry_);
      emit_carry_ -= n;
      emit(n);
    }
    if (settings_.loop && duration > 0.0) {
      // A looping system bursts again every duration.
      while (elapsed_ >= next_burst_) {
        // A long step catches up on each burst it passed: with duration 0.5, going from 0.4 to 1.6
        // s bursts three times.
        next_burst_ += duration;
        emit(settings_.burst);
      }
    }
  }

  // New particles age with the frame they were born in, so none outlives the playing time.
  for (std::size_t i = 0; i < alive_;) {
    particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and i stays put so that the moved one is also aged
      // in this step. Pool order is therefore not birth order.
      p = pool_[--alive_];
      continue;
    }
    // Velocity changes before position, so gravity already acts on this step's movement.
    p.velocity = p.velocity + settings_.gravity * dt;
    p.position = p.position + p.velocity * dt;
    ++i;
  }

  if (playing_ && !settings_.loop) {
    // "Reached" to float precision, as timed waits count it: 40 frames of 0.02f end a 0.8 s play.
    const double end = duration + double(settings_.lifetime_max);
    if (elapsed_ >= end - end * kReachMargin) playing_ = false;
  }
}

color particle_system::particle_color(const particle& p) const {
  // A lifetime of 0 reads as the end of life, which avoids dividing by zero.
  const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  const color& a = settings_.start_color;
  const color& b = settings_.end_color;
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

float particle_system::particle_size(const particle& p) const {
  const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return lerp(settings_.start_size, settings_.end_size, t);
}

}  // namespace eng
