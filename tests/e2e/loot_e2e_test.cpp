// The loot played headless from the village's battle button: a stage fought by taps pays every pickup
// it asked for into the top bar, and the first boss's chest holds the party until it has opened, also
// when the frames are coarse.
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/monster_tables.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/state/game_state.hpp"
#include "game/state/number_display.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace qm_test {
namespace {

using gm = qm::game_manager;

class loot_e2e : public battle_fixture {
 protected:
  std::size_t coins() const {
    return h->audio().one_shot_count("coin_drop_1") + h->audio().one_shot_count("coin_drop_2") +
           h->audio().one_shot_count("coin_drop_3");
  }
  qm::gold_get_script& gold() { return *h->find<qm::gold_get_script>("gold_get_manager"); }
  bool all_landed() {
    for (int c = 0; c < qm::kCurrencyCount; ++c) {
      if (gold().busy_count(qm::currency(c)) > 0) return false;
    }
    return true;
  }
  // Clears the first four waves at once, so that the boss comes.
  void skip_to_boss() {
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 8.0));
    gs.game.stage_sub_num = 4;
    gs.game.stage_monster_kill = qm::monsters::kill_target(4);
    gs.battle_ui.hp_monster_now = eng::decimal(0);
    player().monster_kill_chk();
    ASSERT_TRUE(
        run_until([this] { return gs.game.command_start && gs.game.stage_sub_num == 5 && gs.monster.now_monster_num == 0; },
                  12.0));
  }
};

TEST_F(loot_e2e, AStageByTapsPaysEveryPickupItAskedForIntoTheTopBar) {
  h->store().set_int("STAT_ATK", 300);
  start_game();
  gs.game.gold_total = eng::decimal(0);
  gs.game.iron_total = eng::decimal(0);
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  h->audio().clear();
  const double began = now();
  while (gs.game.stage_num == 1 && now() - began < 300.0) {
    if (gs.game.command_start) {
      tap_correct();
      h->frames(4);
    } else {
      h->frame();
    }
  }
  ASSERT_EQ(gs.game.stage_num, 2);
  ASSERT_TRUE(run_until([&] { return all_landed(); }, 10.0));
  // At stage 1 every pickup is worth 1: each request pays once, but for those a full pool lost.
  EXPECT_GT(coins(), 43u) << "every kill pays at least one gold";
  const auto& lost = gold().lost_pickups;
  EXPECT_EQ(gs.game.gold_total, eng::decimal(std::int64_t(coins()) - lost[0]));
  EXPECT_EQ(gs.game.iron_total, eng::decimal(std::int64_t(h->audio().one_shot_count("iron_drop")) - lost[1]));
  EXPECT_LT(lost[0], int(coins()) / 2) << "most pickups find a free member";
  EXPECT_GE(gs.game.key_total, 2) << "the boss pays two to four keys";
  EXPECT_LE(gs.game.key_total, 4);
  EXPECT_GE(gs.game.gem_total, 1);
  number_string_convert(gs, gs.game.gold_total);
  EXPECT_EQ(h->find<eng::ui_text>("gold_total_text")->text(), gs.game.number_string);
  // The next get_total_set stores what the pickups paid.
  gm().get_total_set();
  EXPECT_EQ(h->store().get_string("GOLD_TOTAL", ""), gs.game.gold_total.to_string());
}

// With frames of a quarter second the boss's bursts end well after the stage clear has read the drop
// wait: the wait for the first boss's chest must still be the chest's 4 s.
TEST_F(loot_e2e, TheFirstBossChestHoldsThePartyEvenWithCoarseFrames) {
  eng::testing::harness_options o;
  o.frame_delta = 0.25;
  make_harness(o);
  h->store().set_int("EVENT_OK_COUNT", 0);
  start_game();
  start_battle();
  skip_to_boss();
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  ASSERT_TRUE(run_until([] { return eng::time::time_scale() == 0.1f; }, 2.0));
  ASSERT_TRUE(run_until([] { return eng::time::time_scale() == 1.0f; }, 4.0));
  const double slow_end = now();
  auto* chest = h->find<eng::sprite_renderer>("treasure_chest_obj");
  bool opened = false;
  ASSERT_TRUE(run_until(
      [&] {
        opened = opened || chest->sprite() == "chest_weapon_open";
        return gs.player.player_go_right_bool;
      },
      8.0));
  EXPECT_TRUE(opened) << "the party walks on only after the chest has opened";
  EXPECT_NEAR(now() - slow_end, 4.0, 0.26) << "the weapon chest's wait";
  EXPECT_EQ(gs.game.sword_level[1], -1) << "the first recipe";
}

}  // namespace
}  // namespace qm_test
