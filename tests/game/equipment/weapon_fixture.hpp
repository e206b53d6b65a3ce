// The weapon screens on the real game scene: the village fixture with short ways to own weapons, open the
// weapon panel, tap a weapon's icon and hold the upgrade button.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/ui_input.hpp"
#include "game/content/content.hpp"
#include "game/core/game_manager.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/equipment/weapon_catalog.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {

class weapon_fixture : public village_fixture {
 public:

  sword_script& sword() { return *h.find_component<sword_script>(); }

  // Opens the weapon panel as its village button does.
  void open_weapons() {
    ASSERT_TRUE(village_open_pop(gs, *h.current(), "weapon"));
    ASSERT_TRUE(shown("weapon_pop"));
  }
  // The box that shows weapon n, or -1.
  int box_of(int n) {
    const std::string icon = content::weapon_sprite(n);
    for (int k = 0; k < sword_script::box_count; ++k) {
      const std::string box = "weapon_box_" + std::to_string(k);
      if (shown(box) && sprite_of(box + "_icon") == icon) return k;
    }
    return -1;
  }
  // Taps weapon n's icon in the grid (the icon's own handler, wherever the list is scrolled).
  void tap(int n) {
    const int k = box_of(n);
    ASSERT_GE(k, 0) << "weapon " << n << " is not in the grid";
    h.find<sword_name_chk>("weapon_box_" + std::to_string(k) + "_icon")->sword_click();
  }
  // Opens the upgrade pop-up on weapon n.
  void open_upgrade(int n) {
    open_weapons();
    tap(n);
    ASSERT_TRUE(shown("weapon_upgrade_pop"));
  }

  // Presses and holds an object's button with the pointer; release() lets it go.
  void press(std::string_view name) {
    eng::rect r;
    ASSERT_TRUE(eng::ui::element_rect(*h.object(name), r));
    held_at_ = {r.cx, r.cy};
    h.ui().pointer_down(held_at_);
  }
  void release() { h.ui().pointer_up(held_at_); }

  std::int64_t gold() const { return gs.game.gold_total.to_int64(); }

 private:
  eng::vec2 held_at_{};
};

}  // namespace qm::testing
