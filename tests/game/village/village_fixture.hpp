// The village on the real game scene: the harness with the game's scenes and content, the game state reset
// around each test, a finished prologue by default, and short ways to reach the hub and its objects.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/input.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/harness.hpp"

namespace qm::testing {

class village_fixture : public ::testing::Test {
 public:
  qm::game_state gs;
  village_fixture() {
    register_content();
    register_scenes(gs, h.scenes());
  }

  // Stores the keys a test needs, builds the game scene and lets its start-up run.
  home_ui_script& start(const std::function<void(eng::kv_store&)>& seed = {}, bool prologue_done = true) {
    if (prologue_done) h.store().set_int("INTRO_CHK", kIntroDone);
    if (seed) seed(h.store());
    EXPECT_TRUE(h.load(std::string(kPlayScene)));
    h.frames(2);
    home_ui_script* home = h.find_component<home_ui_script>();
    EXPECT_NE(home, nullptr);
    return *home;
  }
  // A fresh process on the same store file.
  home_ui_script& restart() {
    h.scenes().unload();
    h.reopen_store();
    gs.reset();
    EXPECT_TRUE(h.load(std::string(kPlayScene)));
    h.frames(2);
    return *h.find_component<home_ui_script>();
  }

  home_ui_script& home() { return *h.find_component<home_ui_script>(); }
  game_manager& game() { return *h.find_component<game_manager>(); }
  bool shown(std::string_view name) {
    eng::scene_object* o = h.object(name);
    return o != nullptr && o->active_self();
  }
  std::string sprite_of(std::string_view name) {
    auto* img = h.find<eng::ui_image>(name);
    return img != nullptr ? img->sprite_name() : std::string("<none>");
  }
  std::string text_of(std::string_view name) {
    auto* t = h.find<eng::ui_text>(name);
    return t != nullptr ? t->text() : std::string("<none>");
  }
  // Frames for `seconds` of real time at the harness's frame rate.
  void run(double seconds) { h.advance(seconds); }
  // Holds Escape for one frame and lets it go.
  void back() { h.key_press(eng::key::escape); }

  eng::testing::harness h;
};

}  // namespace qm::testing
