// The back key: what it opens, what it closes for each pop-up name, its debounce and its time scales.
#include <functional>
#include <string>

#include "game/battle/battle_ui_script.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm::home_ui_script;
using qm::player_act;

class back_key : public qm::testing::village_fixture {};

// A battle with arrow input open, as the battle sequences leave it.
void enter_battle(qm::game_state& gs) {
  gs.player.battle_ready = 1;
  gs.game.battle_start = true;
  gs.game.command_start = true;
  gs.home_ui.home_ui_close = true;
}

TEST_F(back_key, HeldKeyAlternatesTheQuitPopUpAtTheDebouncePace) {
  start();
  h.key_down(eng::key::escape);
  h.frame();
  EXPECT_EQ(gs.home_ui.pop_open_name, "end_pop");
  EXPECT_TRUE(shown("end_pop"));
  EXPECT_EQ(eng::time::time_scale(), 0.000001f);
  // Half a second of real time passes at that scale before the held key acts again.
  h.frames(29);
  EXPECT_EQ(gs.home_ui.pop_open_name, "end_pop");
  h.frames(3);
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_FALSE(shown("end_pop"));
  EXPECT_EQ(eng::time::time_scale(), 1.0f);
  // After a close, 0.2 s.
  h.frames(11);
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  h.frames(3);
  EXPECT_EQ(gs.home_ui.pop_open_name, "end_pop");
  h.key_up(eng::key::escape);
}

struct route {
  const char* name;
  std::function<void(qm::testing::village_fixture&)> open;
  const char* panel;
};

TEST_F(back_key, EachPopUpNameHasItsCloser) {
  start();
  const route routes[] = {
      {"end_pop", [](qm::testing::village_fixture& f) { f.home().end_pop_open(); }, "end_pop"},
      {"option", [](qm::testing::village_fixture& f) { f.h.click("btn_option"); }, "option_pop"},
      {"weapon", [this](qm::testing::village_fixture& f) { qm::village_open_pop(gs, *f.h.current(), "weapon"); }, "weapon_pop"},
      {"cloth", [this](qm::testing::village_fixture& f) { qm::village_open_pop(gs, *f.h.current(), "cloth"); }, "cloth_pop"},
      {"revival", [](qm::testing::village_fixture& f) { f.h.click("btn_revival"); }, "revival_pop"},
      {"state", [](qm::testing::village_fixture& f) { f.h.click("btn_state"); }, "state_pop"},
      {"home_back",
       [this](qm::testing::village_fixture& f) {
         enter_battle(gs);
         f.h.find_component<player_act>()->battle_out_pop_open();
       },
       "home_back_pop"},
      {"auto",
       [this](qm::testing::village_fixture&) {
         // As the auto-play offer leaves it.
         enter_battle(gs);
         gs.home_ui.pop_open_name = "auto";
         eng::time::set_time_scale(0.0f);
       },
       nullptr},
      {"auto_no",
       [this](qm::testing::village_fixture&) {
         enter_battle(gs);
         gs.home_ui.pop_open_name = "auto_no";
         eng::time::set_time_scale(0.0f);
       },
       nullptr},
  };
  for (const route& r : routes) {
    SCOPED_TRACE(r.name);
    r.open(*this);
    h.frame();
    ASSERT_EQ(gs.home_ui.pop_open_name, r.name);
    if (r.panel != nullptr) {
      ASSERT_TRUE(shown(r.panel));
    }
    back();
    EXPECT_EQ(gs.home_ui.pop_open_name, "");
    if (r.panel != nullptr) {
      EXPECT_FALSE(shown(r.panel));
    }
    EXPECT_EQ(eng::time::time_scale(), 1.0f);
    EXPECT_TRUE(home().pop_delay_bool);
    run(0.25);
    EXPECT_FALSE(home().pop_delay_bool);
    // Back to the village for the next row.
    gs.player.battle_ready = 5;
    gs.game.battle_start = false;
    gs.game.command_start = false;
    gs.home_ui.home_ui_close = false;
  }
}

// What can be open in the village, top panel first: the back key closes the panel on top, as its own
// close button would, and only with nothing left open does it offer to quit.
struct layer_case {
  const char* what;
  std::function<void(qm::testing::village_fixture&)> open;
  const char* panel;      // the panel on top, which the back key closes
  const char* beneath;    // the pop-up name left open under it ("" for none)
  const char* under_panel;  // the panel left open under it, if any
};

TEST_F(back_key, ThePanelOnTopClosesFirst) {
  start([](eng::kv_store& s) {
    s.set_int("EVENT_OK_COUNT", 19);           // the shop and the dungeon are open, the merchant's gate not
    s.set_string("DARK_ITEM_GET_STRING", "c");  // the automatic stat setting is offered
  });
  using F = qm::testing::village_fixture;
  const layer_case cases[] = {
      {"stat points left open after the status screen",
       [](F& f) {
         f.h.click("btn_state");
         f.h.click("btn_state_pop_close");
       },
       "state_stat_pop", "", nullptr},
      // The status screen opens with its stat points, and one press closes the two.
      {"the status screen with its stat points", [](F& f) { f.h.click("btn_state"); }, "state_stat_pop", "", nullptr},
      {"the stat how-to over the status screen",
       [](F& f) {
         f.h.click("btn_state");
         f.h.click("btn_stat_info");
       },
       "stat_info_pop", "state", "state_stat_pop"},
      {"the automatic setting over the status screen",
       [](F& f) {
         f.h.click("btn_state");
         f.h.click("auto_stat_btn");
       },
       "auto_stat_pop", "state", "state_stat_pop"},
      {"the dungeon's information",
       [this](F& f) {
         qm::village_open_pop(gs, *f.h.current(), "dungeon");
         f.h.click("dungeon_info_btn");
       },
       "dungeon_info_pop", "dungeon", "dungeon_pop"},
      {"the merchant's notice before his gate", [](F& f) { f.h.click("btn_dark"); }, "dark_no_pop", "", nullptr},
      {"the free bonus over the shop",
       [this](F& f) {
         qm::village_open_pop(gs, *f.h.current(), "shop");
         f.h.click("shop_bullet_2");  // the advertisement rewards' tab
         f.h.click("bonus_ad_atk_btn");
       },
       "bonus_pop", "shop", "shop_pop"},
      {"the cloud save question over the options",
       [](F& f) {
         f.h.click("btn_option");
         f.h.click("option_btn_cloud_save");
       },
       "cloud_save_pop", "option", "option_pop"},
      {"the cloud load question over the options",
       [](F& f) {
         f.h.click("btn_option");
         f.h.click("option_btn_cloud_load");
       },
       "cloud_load_pop", "option", "option_pop"},
      {"the backup's view over the load question",
       [](F& f) {
         f.h.click("btn_option");
         f.h.click("option_btn_cloud_load");
         f.h.click("cloud_show_btn");
       },
       "cloud_show_pop", "option", "cloud_load_pop"},
      {"the cloud's answer over the options",
       [](F& f) {
         f.h.click("btn_option");
         f.h.click("option_btn_cloud_load");
         f.h.click("cloud_load_yes");  // no backup yet: the answer says so
       },
       "cloud_save_final_pop", "option", "option_pop"},
  };
  for (const layer_case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open(*this);
    h.frame();
    ASSERT_TRUE(shown(c.panel));
    back();
    EXPECT_FALSE(shown(c.panel));
    EXPECT_FALSE(shown("end_pop"));
    EXPECT_EQ(gs.home_ui.pop_open_name, c.beneath);
    if (c.under_panel != nullptr) {
      EXPECT_TRUE(shown(c.under_panel));
    }
    // Then whatever lies beneath, one panel a press, and at last nothing is open.
    for (int i = 0; i < 4 && !gs.home_ui.pop_open_name.empty(); ++i) {
      run(0.3);
      back();
    }
    run(0.3);
    if (shown("state_stat_pop")) {
      back();
      run(0.3);
    }
    EXPECT_EQ(gs.home_ui.pop_open_name, "");
    for (const char* p : {"state_pop", "state_stat_pop", "stat_info_pop", "auto_stat_pop", "dungeon_pop", "shop_pop",
                          "bonus_pop", "option_pop", "cloud_save_pop", "cloud_load_pop", "cloud_show_pop",
                          "cloud_save_final_pop",
                          "dark_no_pop", "end_pop"}) {
      EXPECT_FALSE(shown(p)) << p << " is still open";
    }
  }
  // With nothing open the back key asks to quit.
  back();
  EXPECT_EQ(gs.home_ui.pop_open_name, "end_pop");
}

TEST_F(back_key, InBattleItAsksToLeaveOnceThePrologueIsDone) {
  start();
  enter_battle(gs);
  h.key_down(eng::key::escape);
  h.frame();
  h.key_up(eng::key::escape);
  EXPECT_EQ(gs.home_ui.pop_open_name, "home_back");
  EXPECT_TRUE(shown("home_back_pop"));
  EXPECT_EQ(eng::time::time_scale(), 0.000001f);
}

TEST_F(back_key, InBattleDuringThePrologueItOffersToQuit) {
  start({}, false);
  enter_battle(gs);
  h.key_press(eng::key::escape);
  EXPECT_EQ(gs.home_ui.pop_open_name, "end_pop");
  EXPECT_TRUE(shown("end_pop"));
}

TEST_F(back_key, ARefusedLeavePopUpLeavesNameTimeAndDebounceAlone) {
  start();
  enter_battle(gs);
  // The fever start's slow motion: the leave pop-up only opens at time scale 1.
  eng::time::set_time_scale(0.02f);
  h.key_down(eng::key::escape);
  h.frame();
  h.key_up(eng::key::escape);
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_FALSE(shown("home_back_pop"));
  EXPECT_EQ(eng::time::time_scale(), 0.02f);
  EXPECT_FALSE(home().pop_delay_bool);
}

TEST_F(back_key, IgnoredWhileTheHeroIsDownOrABigAttackOrTheAdventureRuns) {
  start();
  const std::function<void(bool)> blockers[] = {
      [this](bool on) { gs.battle_ui.hp_player_now = on ? eng::decimal(0) : eng::decimal(100); },
      [this](bool on) { gs.monster.boss_big_attack = on; },
      [this](bool on) { gs.player.adven_bool = on; },
  };
  for (const auto& block : blockers) {
    block(true);
    back();
    EXPECT_EQ(gs.home_ui.pop_open_name, "");
    block(false);
  }
  back();
  EXPECT_EQ(gs.home_ui.pop_open_name, "end_pop");
}

TEST_F(back_key, OutsideTheVillageAndWithoutOpenInputItDoesNothing) {
  start();
  gs.player.battle_ready = 2;  // running into a battle: input still shut
  back();
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_EQ(eng::time::time_scale(), 1.0f);
}

}  // namespace
