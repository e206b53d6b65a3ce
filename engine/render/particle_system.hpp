// Small procedural particle bursts (hits, kills, item pick-ups). Each system owns a fixed pool of
// particles sized by its settings, simulates in scaled time and draws round dots (or a catalogue
// sprite) at its object's depth. The same seed gives the same particles.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"

namespace eng {

struct particle_settings {
  float duration = 0.5f;         // seconds of emission after play (the continuous part)
  int burst = 12;                // particles emitted at once by play()
  float rate = 0.0f;             // particles per second during the duration
  bool loop = false;             // emit again and again until stop()
  float lifetime_min = 0.4f;     // seconds
  float lifetime_max = 0.8f;
  float speed_min = 200.0f;      // world units per second
  float speed_max = 400.0f;
  float angle_min = 0.0f;        // emission direction in degrees, counter-clockwise from +x
  float angle_max = 360.0f;
  float spawn_radius = 0.0f;     // particles start within this distance of the object
  vec2 gravity{0.0f, -900.0f};   // world units per second squared
  color start_color = color::white();
  color end_color = color{1.0f, 1.0f, 1.0f, 0.0f};
  float start_size = 24.0f;      // world units
  float end_size = 8.0f;
  std::string sprite;            // catalogue sprite per particle; "" = a plain dot
  int capacity = 64;             // pool size; emissions beyond it are dropped
  std::uint32_t seed = 1;
};

struct particle {
  vec2 position;  // world
  vec2 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
};

class particle_system : public drawable {
 public:
  particle_system() : particle_system(particle_settings{}) {}
  explicit particle_system(const particle_settings& s);

  // Replaces the settings (and the pool, when the capacity changes); clears live particles and
  // reseeds. Meant for set-up, not per frame.
  void set_settings(const particle_settings& s);
  const particle_settings& settings() const { return settings_; }
  void set_seed(std::uint32_t seed);

  // Starts (or restarts) the system at its object's position: the burst now, then the rate over
  // the duration. Playing again while playing restarts the clock; live particles carry on.
  void play();
  // Stops emitting and playing; live particles fly on to the end of their lives unless cleared.
  void stop(bool clear = false);
  // True from play() for the duration plus the longest particle lifetime (always while looping),
  // until stop().
  bool is_playing() const { return playing_; }
  // Seconds of scaled time since play().
  double time_since_play() const { return elapsed_; }

  std::span<const particle> particles() const { return {pool_.data(), alive_}; }
  std::size_t alive_count() const { return alive_; }
  // Colour and size of a particle at its age (colour and size over life, linear).
  color particle_color(const particle& p) const;
  float particle_size(const particle& p) const;

  void advance(float dt);
  void update() override;

 private:
  void emit(int count);
  float next01();
  float range(float a, float b);

  particle_settings settings_;
  std::vector<particle> pool_;  // [0, alive_) alive
  std::size_t alive_ = 0;
  bool playing_ = false;
  double elapsed_ = 0.0;
  double next_burst_ = 0.0;  // looping: when the next burst is due
  double emit_carry_ = 0.0;  // fractional particles owed by the rate
  std::uint64_t rng_ = 0;
};

}  // namespace eng
