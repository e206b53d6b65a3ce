// Two strikes that land in the same frame on a monster with 1 hit point left: the first kills it, the
// second finds it defeated. One kill is counted, one drop asked for, one wave step taken, whatever the
// pair of sources (the hero, a companion, the summon, the dragon).
#include <gtest/gtest.h>

#include <string>

#include "game/rewards/archive_script.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using ms = qm::monster_script;

// A wave monster's drop at stage 1, by its roll: the gold and iron pickups asked for at once. The gold
// of a roll of 90..99 is the first of its timed burst, which drops it as it starts; the "one gold,
// always" comes on top of every row.
struct at_once {
  int gold;
  int iron;
};
at_once wave_drop_at_stage_1(int roll) {
  if (roll == 0) return {3, 0};
  if (roll == 1) return {2, 0};
  if (roll <= 20) return {2, 1};
  if (roll >= 90) return {2, 0};
  return {1, 0};
}

class strike_once : public fight_fixture {
 protected:
  qm::gold_get_script& gold() { return *h->find<qm::gold_get_script>("gold_get_manager"); }
  int busy(qm::currency c) { return gold().busy_count(c); }
  // A wave monster standing with its bar full, no pickup in the air, the hero safe.
  void ready_monster() {
    ASSERT_TRUE(run_until(
        [&] {
          calm();
          return gs.game.command_start && !gs.battle_ui.monster_defeated && gs.monster.now_monster_num == 1 &&
                 gs.battle_ui.hp_monster_now == gs.monster.monster_hp && busy(qm::currency::gold) == 0 &&
                 busy(qm::currency::iron) == 0;
        },
        10.0));
    ASSERT_NE(gs.monster.monster_face_num, 13) << "the mimic drops more later";
  }
  qm::strike_result by(const std::string& source) {
    if (source == "hero") return damage().damage_num_show();
    if (source == "companion") return damage().damage_num_friend(1);
    if (source == "summon") return damage().damage_num_summon();
    return damage().damage_num_pet_3();
  }
};

TEST_F(strike_once, TwoSourcesInOneFrameKillOnceAndDropOnce) {
  open_battle();
  gs.game.damage_total = eng::decimal(1000);
  gs.summon.summon_atk = 100;  // the summon strikes for the hero's damage, give or take a fifth
  struct pair {
    const char* first;
    const char* second;
  } pairs[] = {{"hero", "companion"}, {"companion", "dragon"}, {"summon", "hero"}, {"dragon", "summon"}};
  for (const pair& p : pairs) {
    const std::string what = std::string(p.first) + " then " + p.second;
    ready_monster();
    const std::int64_t kills = gs.archive.monster_kill_count;
    const int wave_kills = gs.game.stage_monster_kill;
    const eng::decimal exp = gs.game.player_now_exp;
    const int level = gs.game.player_level;
    gs.battle_ui.hp_monster_now = eng::decimal(1);

    const qm::strike_result a = by(p.first);
    const int drop_roll = gold().ran_drop;
    const qm::strike_result b = by(p.second);

    EXPECT_TRUE(a.killed) << what;
    EXPECT_FALSE(b.killed) << what << ": the second strike finds the monster defeated";
    EXPECT_EQ(gs.battle_ui.hp_monster_now, eng::decimal(1) - a.damage - b.damage) << what << ": both amounts came off";
    EXPECT_EQ(gs.archive.monster_kill_count, kills + 1) << what << ": one kill counted";
    EXPECT_EQ(gs.game.stage_monster_kill, wave_kills + 1) << what << ": one wave step";
    EXPECT_EQ(gold().ran_drop, drop_roll) << what << ": no second drop roll";
    const at_once want = wave_drop_at_stage_1(drop_roll);
    EXPECT_EQ(busy(qm::currency::gold), want.gold) << what << ": one drop's gold (roll " << drop_roll << ")";
    EXPECT_EQ(busy(qm::currency::iron), want.iron) << what << ": one drop's iron (roll " << drop_roll << ")";
    EXPECT_TRUE(gs.game.player_now_exp > exp || gs.game.player_level > level) << what << ": the kill's experience";
  }
}

}  // namespace
}  // namespace qm_test
