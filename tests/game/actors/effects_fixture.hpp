// The game scene "play" on the headless harness with frames of 0.01 s (so the effects' 0.03 s and 0.05 s
// steps are whole frames), the effect component at hand, and a way to call it from inside a frame as the
// battle does, so that its waits count from that frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/actors/effect_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"

namespace qm_test {

// Runs one call in the next frame's per-frame updates.
class in_frame_call : public eng::component {
 public:
  void update() override {
    if (!pending) return;
    std::function<void()> f = std::move(pending);
    pending = nullptr;
    f();
  }
  std::function<void()> pending;
};

class effects_fixture : public fight_fixture {
 protected:
  void SetUp() override { use_frames_of(0.01); }
  void use_frames_of(double seconds) {
    eng::testing::harness_options o;
    o.frame_delta = seconds;
    make_harness(o);
  }
  // The village, with the in-frame caller ready.
  void open_village() {
    start_game();
    add_caller();
  }
  void add_caller() {
    caller = &h->current()->create_object("test_caller").add_component<in_frame_call>();
    h->frame();
  }
  // Runs f inside the next frame; the real time of that frame.
  double in_frame(std::function<void()> f) {
    caller->pending = std::move(f);
    h->frame();
    return now();
  }

  qm::effect_script& fx() { return *h->find<qm::effect_script>("effect_manager"); }
  eng::vec3 hero() { return player().object().world_position(); }
  static bool playing(const qm::effect_script::burst& b) { return b.fx != nullptr && b.fx->is_playing(); }
  static float alpha(const eng::sprite_renderer* r) { return r->alpha(); }

  in_frame_call* caller = nullptr;
};

}  // namespace qm_test
