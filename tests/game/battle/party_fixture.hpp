// A battle with members of the party (companions, pets, a summon) seeded into the save, on the headless
// harness; the monster can be kept standing so that every strike of the party shows on its hit points.
#pragma once

#include <string>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {

class party_fixture : public fight_fixture {
 protected:
  // The companions 1..5 in the party.
  void seed_companions(std::initializer_list<int> members) {
    for (int n : members) h->store().set_int("FRIEND_" + std::to_string(n) + "_GET_BOOL", 1);
  }
  void seed_int(const std::string& key, int v) { h->store().set_int(key, v); }
  void seed_string(const std::string& key, const std::string& v) { h->store().set_string(key, v); }
  // Frames of this many real seconds each, for timings finer than 1/60 s.
  void fine_frames(double delta) {
    eng::testing::harness_options o;
    o.frame_delta = delta;
    make_harness(o);
  }

  // A monster no strike can kill and an attack timer that never fills, so the battle holds still (the
  // hero's hit points are left as they are).
  void hold() {
    gs.battle_ui.monstart_attack_x_pos = qm::battle_ui_script::attack_timer_empty;
    gs.monster.monster_hp = eng::decimal(1000000000000LL);
    if (gs.battle_ui.hp_monster_now < eng::decimal(1000000000LL)) {
      gs.battle_ui.hp_monster_now = gs.monster.monster_hp;
    }
  }
  // Runs frames for the seconds, holding the battle, and calls f after each frame.
  template <class F>
  void hold_for(double seconds, F f) {
    const double end = now() + seconds;
    while (now() < end) {
      hold();
      h->frame();
      f();
    }
  }
  void hold_for(double seconds) {
    hold_for(seconds, [] {});
  }

  eng::skeleton_animation& companion(int n) { return *player().friend_skelton_ani[std::size_t(n - 1)]; }
  eng::skeleton_animation& pet(int n) { return *player().pet_skelton_ani[std::size_t(n - 1)]; }

  // The moments at which a figure starts playing the animation (its rising edges), recorded over frames.
  struct edges {
    const eng::skeleton_animation* rig = nullptr;
    std::string animation;
    bool was = false;
    std::vector<double> at;
    void sample(double t) {
      const bool is = rig->current_animation(0) == animation;
      if (is && !was) at.push_back(t);
      was = is;
    }
  };
};

}  // namespace qm_test
