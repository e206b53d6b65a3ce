// Battery saving: the leave question's button darkens the screen and slows the window's drawing, the battle
// plays on exactly as it would have, and any tap or key (which goes no further) or the battle needing the
// player (the continue question, a story scene, the way home) brings the screen back.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/input.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battery_save_script.hpp"
#include "game/story/event_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using pa = qm::player_act;
using home = qm::home_ui_script;

class battery_save : public fight_fixture {
 protected:
  // The leave question from the home button, then its battery-saving button.
  void press_battery_save() {
    ASSERT_TRUE(h->click("btn_home_battle"));
    ASSERT_TRUE(shown("home_back_pop"));
    ASSERT_TRUE(h->click("btn_battery_save"));
  }
  bool shown(const char* name) { return h->object(name)->active_in_hierarchy(); }
  bool dark() { return shown("battery_save_obj"); }
  double redraw() { return h->dev().redraw_interval(); }
  std::string line() { return h->find<eng::ui_text>("battery_save_line")->text(); }

  // What the battle has done: enough to tell two runs apart.
  struct progress {
    int stage = 0, sub = 0, kills = 0, combo = 0, level = 0;
    std::string gold, exp;
    std::size_t sounds = 0;
    bool operator==(const progress&) const = default;
  };
  progress now_progress() {
    return {gs.game.stage_num, gs.game.stage_sub_num, gs.game.stage_monster_kill, gs.game.combo_count, gs.game.player_level,
            gs.game.gold_total.to_string(), gs.game.player_now_exp.to_string(), h->audio().events().size()};
  }
};

TEST_F(battery_save, TheLeaveQuestionsButtonDarkensTheScreenAndTheBattlePlaysOn) {
  open_battle();
  start_auto();
  h->advance(1.0);
  EXPECT_EQ(redraw(), 0.0) << "drawn every frame before";
  press_battery_save();
  EXPECT_TRUE(dark());
  EXPECT_FALSE(shown("home_back_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_EQ(eng::time::time_scale(), 1.0f) << "the question's pause is over";
  // A frame or so a second, no more.
  EXPECT_GE(redraw(), 0.5);
  // The one line: the stage as its label shows it, then the way back.
  const std::string stage = h->find<eng::ui_text>("stage_num_text")->text();
  EXPECT_EQ(line(), stage + "\nTap the screen or press any key to return");
  const int kills = gs.game.stage_monster_kill;
  h->advance(20.0);
  EXPECT_TRUE(dark());
  EXPECT_TRUE(gs.game.auto_play);
  EXPECT_GT(gs.game.stage_monster_kill, kills) << "auto play fights on in the dark";
}

TEST_F(battery_save, TheBattleRunsAsItWouldHaveWithTheScreenOn) {
  // The same seeded battle twice: once the question is closed, once the screen goes dark.
  std::vector<progress> runs;
  for (const char* button : {"btn_homeback_pop_close", "btn_battery_save"}) {
    SCOPED_TRACE(button);
    make_harness({});
    open_battle();
    start_auto();
    h->advance(1.0);
    ASSERT_TRUE(h->click("btn_home_battle"));
    ASSERT_TRUE(h->click(button));
    h->advance(30.0);
    runs.push_back(now_progress());
  }
  EXPECT_TRUE(dark());
  EXPECT_GT(runs[0].kills + runs[0].sub * 100, 0);
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(battery_save, AnyTapOrKeyBringsTheScreenBackAndGoesNoFurther) {
  struct wake {
    const char* what;
    std::function<void(eng::testing::harness&)> input;
  };
  const wake wakes[] = {
      {"a tap", [](eng::testing::harness& hh) { ASSERT_TRUE(hh.click("battery_save_obj")); }},
      {"Escape", [](eng::testing::harness& hh) { hh.key_press(eng::key::escape); }},
      {"Left", [](eng::testing::harness& hh) { hh.key_press(eng::key::left); }},
      {"Up", [](eng::testing::harness& hh) { hh.key_press(eng::key::up); }},
      {"a key without a use",
       [](eng::testing::harness& hh) {
         eng::input_state::current().other_key_down();
         hh.frame();
       }},
  };
  for (const wake& w : wakes) {
    SCOPED_TRACE(w.what);
    make_harness({});
    open_battle();
    start_auto();
    press_battery_save();
    h->advance(2.0);
    ASSERT_TRUE(dark());
    const int heal_before = player().pet_1_count;
    w.input(*h);
    EXPECT_FALSE(dark());
    EXPECT_EQ(redraw(), 0.0);
    EXPECT_FALSE(eng::input_state::current().captured());
    // The waking input did nothing else: no leave question, auto play still on, no skill.
    h->frames(3);
    EXPECT_FALSE(shown("home_back_pop"));
    EXPECT_EQ(gs.home_ui.pop_open_name, "");
    EXPECT_TRUE(gs.game.auto_play);
    EXPECT_EQ(player().pet_1_count, heal_before);
    // Keys reach the battle again.
    h->key_press(eng::key::escape);
    EXPECT_TRUE(shown("home_back_pop"));
  }
}

TEST_F(battery_save, TheContinueQuestionAStorySceneAndTheWayHomeBringTheScreenBack) {
  // A lost fight without auto play: the continue question shows.
  open_battle();
  press_battery_save();
  ASSERT_TRUE(dark());
  gs.battle_ui.hp_player_now = eng::decimal(1);
  h->find_component<qm::battle_ui_script>()->monster_attack();
  ASSERT_TRUE(run_until([this] { return player().continue_pop_obj->active_self(); }, 5.0));
  h->frame();
  EXPECT_FALSE(dark());
  EXPECT_EQ(redraw(), 0.0);

  // Sent home from the battle while dark.
  make_harness({});
  open_battle();
  press_battery_save();
  ASSERT_TRUE(dark());
  player().battle_out();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 3.0));
  h->frame();
  EXPECT_FALSE(dark());
  EXPECT_FALSE(eng::input_state::current().captured());

  // A story scene opens over the battle.
  make_harness({});
  open_battle();
  press_battery_save();
  h->frames(2);
  ASSERT_TRUE(dark());
  h->find_component<qm::event_script>()->event_pop_open();
  h->frame();
  EXPECT_FALSE(dark());
}

TEST_F(battery_save, NothingHappensInTheVillageAndALeavingSceneLetsGo) {
  start_game();
  auto* battery = h->find_component<qm::battery_save_script>();
  ASSERT_NE(battery, nullptr);
  battery->battery_save_open();
  EXPECT_FALSE(battery->battery_save_on());
  EXPECT_FALSE(dark());
  EXPECT_EQ(redraw(), 0.0);

  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  battery->battery_save_open();
  ASSERT_TRUE(dark());
  ASSERT_TRUE(eng::input_state::current().captured());
  // The scene goes (a load, the erase): the keys and the window's drawing come back with it.
  h->scenes().unload();
  EXPECT_FALSE(eng::input_state::current().captured());
  EXPECT_EQ(redraw(), 0.0);
}

}  // namespace
}  // namespace qm_test
