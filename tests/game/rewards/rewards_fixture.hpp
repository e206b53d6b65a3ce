// The artifact, dark merchant and shop panels on the real game scene: the village fixture with a save far
// enough in the story to open all three, and short ways to reach their components and buttons.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/scroll_area.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/rewards/dark_shop_script.hpp"
#include "game/rewards/shop_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {

class rewards_fixture : public village_fixture {
 public:

  // A save past the merchant's arrival (story progress 400) with the given keys on top.
  home_ui_script& start_at(int progress, const std::function<void(eng::kv_store&)>& seed = {}) {
    return start([progress, seed](eng::kv_store& st) {
      st.set_int("EVENT_OK_COUNT", progress);
      st.set_int("STAGE_NUM", 352);  // a stage at which the merchant never rolls a visit by himself
      st.set_int("PLAYER_LEVEL", 50);
      if (seed) seed(st);
    });
  }

  treasure_script& treasure() { return *h.find_component<treasure_script>(); }
  dark_shop_script& dark() { return *h.find_component<dark_shop_script>(); }
  shop_script& shop() { return *h.find_component<shop_script>(); }

  void open(std::string_view panel) {
    ASSERT_TRUE(village_open_pop(gs, *h.current(), panel)) << panel;
    ASSERT_EQ(gs.home_ui.pop_open_name, village_pop_name(panel)) << panel;
  }
  // Presses an object's button the way a click does, wherever its list is scrolled.
  void press(std::string_view name) {
    eng::scene_object* o = h.object(name);
    ASSERT_NE(o, nullptr) << name;
    auto* b = o->get_component<eng::ui_button>();
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(o->active_in_hierarchy()) << name << " is hidden";
    b->click();
  }
  eng::vec3 local(std::string_view name) {
    eng::scene_object* o = h.object(name);
    return o != nullptr ? o->local_position() : eng::vec3{-1e9f, -1e9f, 0};
  }
  std::size_t played(std::string_view clip) { return h.audio().one_shot_count(clip); }
  // The merchant arrives, as a visit roll that succeeds makes him.
  void merchant_visits() {
    gs.home_ui.dark_shop_open_bool = true;
    h.object("dark_shop_cat")->set_active(true);
    dark().dark_dice_set();
  }
};

}  // namespace qm::testing
