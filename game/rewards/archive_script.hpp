// The achievements: twelve tracks of five steps each, their counters, the claimed steps, the gem rewards and
// the panel's rows (goal, reward, bar, stars, claim button), the claim flash and the home badge. The panel's
// objects are built by game/scenes/archive_panel.cpp, which wires them here.
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"
#include "game/state/hub_link.hpp"

namespace eng {
class ui_image;
class ui_text;
}  // namespace eng

namespace qm {

class text_script;
class sprite_script;

class archive_script : public game_component {
 public:
  using game_component::game_component;

  static constexpr int kTracks = 12;
  static constexpr int kSteps = archive_record::kSteps;

  // One more of a counted thing. A counter at the top of its range stays there: it is stored, and what
  // the game stores must load back as it was.
  template <class T>
  static void count_up(T& counter) {
    if (counter < std::numeric_limits<T>::max()) ++counter;
  }
  static void count_kill(game_state& gs) { count_up(gs.archive.monster_kill_count); }
  static void count_boss_kill(game_state& gs) { count_up(gs.archive.monster_kill_count_2); }

  // ---------------------------------------------------------------- the tracks
  // Track k's (1..12) claimed-step field and its stored key; null / "" for another k.
  static int* claimed_field(game_state& gs, int k);
  static std::string_view claimed_key(int k);
  // The counter value that makes step s (1..5) of track k claimable (track 1 counts the current stage, so
  // its goal "Stage 10" needs stage 11); 0 outside.
  static std::int64_t threshold(int k, int s);
  // Track k's counter as a 64-bit count (the total damage truncated, and saturated at the 64-bit range).
  static std::int64_t counter(const game_state& gs, int k);
  // Whether track k's counter has reached step s (the total damage compared as an exact decimal).
  static bool reached(const game_state& gs, int k, int s);
  // The bar of the open step s of track k: its share of the step's threshold in percent, as drawn (0..100).
  static int bar_of(const game_state& gs, int k, int s);

  // ---------------------------------------------------------------- operations
  void awake() override;
  void start() override;
  // Redraws all twelve tracks and shows the claim buttons of the steps that can be claimed.
  void archive_set();
  // Lights the home badge while a claim waits (never while the achievements are locked).
  void new_archive_chk();
  // Pays the open step of track num (1..12) when it can be claimed, and opens the next.
  void archive_btn_click(int num);
  void get_effect();
  eng::sequence get_effect_corou();

  // The gems of steps 1..5 (index 0..4).
  int reward(int step) const;

  // ---------------------------------------------------------------- instance state
  int gem_get_1 = 0, gem_get_2 = 0, gem_get_3 = 0, gem_get_4 = 0, gem_get_5 = 0;
  std::int64_t damege_achive_long = 0;  // the total damage truncated, for track 3's bar
  float effect_y_pos = 0.0f;            // the height of the claim flash
  eng::sequence_wait wait_effect_delay = eng::wait(0.033f);

  // ---------------------------------------------------------------- scene references (any may be null)
  // The game's manager, the village hub and the ads above (the scene connects them).
  hub_link hub;
  text_script* text_manager_text_script = nullptr;

  // One row per track (index k - 1).
  struct track_refs {
    eng::ui_text* info_text = nullptr;         // archive_<k>_info_text
    eng::ui_text* gem_text = nullptr;          // archive_item_<k>_gem_text
    eng::scene_object* gem_set_obj = nullptr;  // archive_<k>_gem_set_obj
    eng::ui_image* bar = nullptr;              // archive_<k>_bar
    eng::ui_image* star_Image = nullptr;       // archive_<k>_star_Image
    eng::scene_object* btn_obj = nullptr;      // archive_<k>_btn_obj
    eng::scene_object* done_obj = nullptr;     // the completed track's mark
  };
  std::array<track_refs, kTracks> tracks{};
  // Each track's bar as drawn, 0..100 (the bar's width in percent of the whole).
  std::array<int, kTracks> bar_scale{};
  sprite_script* archive_star_sprite_script = nullptr;  // the stars of 0..5 claimed steps
  eng::scene_object* archive_get_effect_obj = nullptr;
  eng::ui_image* archive_get_effect_Image = nullptr;
  sprite_script* archive_get_effect_sprite_script = nullptr;
  eng::scene_object* new_archive_obj = nullptr;   // the home badge
  eng::scene_object* lock_archive_obj = nullptr;  // the lock over the achievements' button

 private:
  void draw_track(int k);
};

}  // namespace qm
