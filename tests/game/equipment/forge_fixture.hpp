// The forge on the real game scene: the village fixture with a story far enough for the blacksmith, short
// ways to find recipes, open the forge, choose a recipe and come back after time away.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/core/game_manager.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/equipment/forge_catalog.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {

class forge_fixture : public village_fixture {
 public:

  // A save past the blacksmith's story with these recipes found and these amounts of iron and gems.
  static std::function<void(eng::kv_store&)> with(std::initializer_list<int> recipes, const char* iron = "0",
                                                  int gems = 0) {
    std::vector<int> r(recipes);
    std::string iron_text(iron);
    return [r, iron_text, gems](eng::kv_store& st) {
      st.set_int("EVENT_OK_COUNT", 50);
      st.set_int("PLAYER_LEVEL", 100);
      for (int n : r) st.set_int("SWORD_" + std::to_string(n) + "_LEVEL", -1);
      st.set_string("IRON_TOTAL", iron_text);
      st.set_int("GEM_TOTAL", gems);
    };
  }

  blacksmith_script& smith() { return *h.find_component<blacksmith_script>(); }

  void open_forge() {
    ASSERT_TRUE(village_open_pop(gs, *h.current(), "blacksmith"));
    ASSERT_TRUE(shown("blacksmith_pop"));
  }
  // The box that shows recipe n, or -1.
  int box_of(int n) {
    const std::string icon = forge::icon_name(n);
    for (int k = 0; k < blacksmith_script::box_count; ++k) {
      const std::string box = "weapon_box_make_" + std::to_string(k);
      if (shown(box) && sprite_of(box + "_icon") == icon) return k;
    }
    return -1;
  }
  // Taps recipe n's box in the open forge.
  void choose(int n) {
    const int k = box_of(n);
    ASSERT_GE(k, 0) << "recipe " << n << " is not in the forge";
    h.find<sword_name_chk>("weapon_box_make_" + std::to_string(k) + "_icon")->sword_click();
  }
  // The game quits (its full save runs), stays closed for `seconds` and starts again.
  void restart_after(std::int64_t seconds) {
    h.loop().notify_quit();
    h.advance_date(seconds);
    restart();
  }

  std::int64_t iron() const { return gs.game.iron_total.to_int64(); }
  // Which of the forge's four looks is shown.
  std::string look() {
    if (shown("blacksmith_make_step_4")) return "finished";
    if (shown("blacksmith_make_step_3_btn_set")) return "forging";
    if (shown("blacksmith_make_step_2_btn_set")) return "selected";
    if (shown("blacksmith_make_text")) return "empty";
    return "none";
  }
};

}  // namespace qm::testing
