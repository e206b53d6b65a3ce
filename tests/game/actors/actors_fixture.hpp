// The game scene "play" on the headless harness at 60 frames a second, with the actor component and its
// figures, the game state reset around each test, and short ways to read a figure.
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/skeleton_animation.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/actors/npc_script.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/harness.hpp"

namespace qm::testing {

class actors_fixture : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    register_content();
    register_scenes(gs, h.scenes());
    h.store().set_int("INTRO_CHK", 100);
    h.store().set_int("EVENT_OK_COUNT", 600);
    h.store().set_int("PLAYER_LEVEL", 20);
  }

  // Builds "play" and runs its first frame (every component starts, the game loads). The village's
  // placement reads the story progress 0.05 s later, so a test may still change it.
  npc_script& start() {
    EXPECT_TRUE(h.load("play"));
    h.frame();
    npc_script* n = h.find_component<npc_script>();
    EXPECT_NE(n, nullptr);
    return *n;
  }
  npc_script& npc() { return *h.find_component<npc_script>(); }
  eng::scene_object& obj(actor a) { return *npc().object_of(a); }
  eng::skeleton_animation& fig(actor a) { return *npc().ani_of(a); }
  bool active(actor a) { return obj(a).active_self(); }
  float x(actor a) { return obj(a).world_position().x; }
  float z(actor a) { return obj(a).world_position().z; }
  float scale_x(actor a) { return obj(a).local_scale().x; }
  std::string anim(actor a) { return fig(a).current_animation(0); }
  std::size_t sequences() {
    return eng::sequence_scheduler::current().count(static_cast<const eng::component*>(&npc()));
  }
  // Puts the hero where the story places figures from.
  void hero_at(float x, float z) {
    eng::scene_object* hero = h.object("player");
    eng::vec3 p = hero->world_position();
    hero->set_world_position({x, p.y, z});
  }

  eng::testing::harness h;
};

}  // namespace qm::testing
