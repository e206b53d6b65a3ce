// What the battle asks of the story director. The scene connects each step to the director; in a scene
// without one (a test's battle) every step is empty and the battle goes on by itself.
#pragma once
#include <functional>

namespace qm {

struct story_link {
  std::function<void()> intro_1_start;             // the prologue's first fight is won
  std::function<void()> intro_2_start;             // the prologue's second fight begins
  std::function<void()> intro_3_player_die_start;  // the hero fell in the prologue
  std::function<void()> event_chk;                 // a stage is cleared: a scene, or the next stage
  std::function<void()> stage_no_delay;            // a boss arrives: the director's stage wait is off
  std::function<void()> big_attack_info;           // the prologue explains the boss counter panel
  std::function<bool(int)> scene_ahead;            // a story scene waits at this stage
  std::function<bool()> overlay_shown;             // the story's overlay is up
};

}  // namespace qm
