// A battle under way on the headless harness (input open at the first wave, or at the boss), with the
// damage component and the labels of the fight at hand.
#pragma once

#include <ostream>
#include <string>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/damage_num_script.hpp"
#include "game/battle/monster_tables.hpp"
#include "game/core/home_ui_script.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace eng {
// Amounts in failure messages as their text.
inline void PrintTo(const decimal& d, std::ostream* os) { *os << d.to_string(); }
}  // namespace eng

namespace qm_test {

class fight_fixture : public battle_fixture {
 protected:
  // The village, the battle button, and the frames until the first wave takes taps.
  void open_battle() {
    start_game();
    start_battle();
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  }
  // The same, then the four waves cleared at once and the frames until the boss takes taps.
  void open_boss() {
    open_battle();
    gs.game.stage_sub_num = 4;
    gs.game.stage_monster_kill = qm::monsters::kill_target(4);
    gs.battle_ui.hp_monster_now = eng::decimal(0);
    player().monster_kill_chk();
    ASSERT_TRUE(run_until(
        [this] {
          return gs.game.command_start && gs.game.stage_sub_num == 5 &&
                 gs.monster.now_monster_num == 0;
        },
        8.0));
  }

  // The battle's auto button, then the offer's start button.
  void start_auto() {
    ASSERT_TRUE(h->click("btn_auto"));
    ASSERT_EQ(gs.home_ui.pop_open_name, "auto");
    ASSERT_TRUE(h->click("auto_play_btn"));
    ASSERT_TRUE(gs.game.auto_play);
  }

  qm::damage_num_script& damage() { return *h->find<qm::damage_num_script>("damage_num_manager"); }
  std::string text_of(const char* name) { return h->find<eng::ui_text>(name)->text(); }
  float alpha_of(const char* name) { return h->find<eng::ui_image>(name)->color().a; }
  eng::vec3 position_of(const char* name) { return h->object(name)->local_position(); }
  // Keeps the hero standing and the monster from striking on its own.
  void calm() {
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    gs.battle_ui.monstart_attack_x_pos = qm::battle_ui_script::attack_timer_empty;
  }
};

}  // namespace qm_test
