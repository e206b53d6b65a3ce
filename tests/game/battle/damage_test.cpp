// The damage formulas: the hero's strike (critical roll, relic "o", the skill strike), the companions', the
// summon's and the dragon's strikes, and the monster's hit on the hero less the defence. Expected values are
// the worked examples of the rules and their bounds worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.hpp"
#include "engine/numeric/decimal.hpp"
#include "game/rewards/summon_script.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using eng::decimal;
using gm = qm::game_manager;
using dmg = qm::damage_num_script;

decimal dec(const char* text) { return *decimal::parse(text); }

class damage_formula : public fight_fixture {
 protected:
  void SetUp() override {
    fight_fixture::SetUp();
    start_game();
    gs.game.damage_total = decimal(1000);
    gs.game.cri_rate = 0;
    gs.game.cri_rate_bonus = 0;
    gs.game.cri_damage = 200;
    gs.game.stat_cri = 0;
    gs.game.cri_damage_bonus = 0;
    gs.game.dark_o_int = 0;
    gs.game.combo_count = 0;
    gs.monster.monster_hp = decimal(1000000000);
    gs.battle_ui.hp_monster_now = decimal(1000000000);
  }
  // A strike that is certainly critical (every roll of 0..99 is at most 99), or certainly not.
  void always_critical() { gs.game.cri_rate = 99; }
  void never_critical() { gs.game.cri_rate = -1; }
  decimal strike() {
    const decimal before = gs.battle_ui.hp_monster_now;
    damage().monster_damage_total_set();
    EXPECT_EQ(before - gs.battle_ui.hp_monster_now, gs.damage_num.damage_ran) << "the amount comes off the monster";
    return gs.damage_num.damage_ran;
  }
};

TEST_F(damage_formula, HeroStrikeWorkedExamples) {
  struct row {
    const char* what;
    int stat_cri, cri_bonus, relic_o, combo;
    bool skill;
    int charge, skill_bonus;
    const char* amount;
    const char* shown;
  } rows[] = {
      // 200 % critical damage multiplies by 200 x 0.0100001 = 2.00002, not 2.
      {"critical", 0, 0, 0, 0, false, 0, 0, "2000.02", "2000"},
      // Relic "o" adds the combo in percent: 2000.02 + 2000.02 x 1.5.
      {"relic o at combo 150", 0, 0, 1000, 150, false, 0, 0, "5000.05", "5000"},
      // A combo of 20000 counts as 10000: + 100 times the amount.
      {"relic o at combo 20000", 0, 0, 1000, 20000, false, 0, 0, "202002.02", "202K"},
      // Stat points and bonuses add percent points: 250 x 0.0100001 = 2.500025.
      {"critical 250 %", 10, 40, 0, 0, false, 0, 0, "2500.025", "2500"},
      // The skill strike replaces the rest: (50 + 0 + 200) x 0.0100001, whatever the relic and the roll.
      {"skill charge 50", 0, 0, 1000, 150, true, 50, 0, "2500.025", "2500"},
      {"skill with bonus", 0, 0, 0, 0, true, 10, 30, "2400.024", "2400"},
  };
  for (const row& r : rows) {
    always_critical();
    gs.game.stat_cri = r.stat_cri;
    gs.game.cri_damage_bonus = r.cri_bonus;
    gs.game.dark_o_int = r.relic_o;
    gs.game.combo_count = r.combo;
    gs.player.skill_attack_bool = r.skill;
    gs.player.magic_combo_count = r.charge;
    gs.game.pet_skill_bonus = r.skill_bonus;
    EXPECT_EQ(strike(), dec(r.amount)) << r.what;
    EXPECT_EQ(damage().damage_total_string, r.shown) << r.what;
    EXPECT_FLOAT_EQ(damage().color_G, dmg::green_strong) << r.what;
  }
  gs.player.skill_attack_bool = false;
}

TEST_F(damage_formula, ASkillStrikeIgnoresTheRollAndTheRelic) {
  gs.game.dark_o_int = 1000;
  gs.game.combo_count = 150;
  gs.player.skill_attack_bool = true;
  gs.player.magic_combo_count = 50;
  never_critical();
  EXPECT_EQ(strike(), dec("2500.025"));
  EXPECT_FLOAT_EQ(damage().color_G, dmg::green_strong) << "drawn like a critical strike";
  EXPECT_TRUE(h->log_contains("SKILL DAMAGE = 2.500025"));
  gs.player.skill_attack_bool = false;
}

TEST_F(damage_formula, ANormalStrikeIsTheDamageTimesItsRandomFactor) {
  never_critical();
  for (int i = 0; i < 500; ++i) {
    const decimal amount = strike();
    const float f = damage().ran_chk;
    ASSERT_GE(f, 0.8f);
    ASSERT_LE(f, 1.21f);
    // The factor keeps 7 significant digits on its way into the amount.
    ASSERT_EQ(amount, decimal(1000) * decimal(f));
    ASSERT_FLOAT_EQ(damage().color_G, dmg::green_normal);
  }
  // The top of the range: 1.21 exactly, so 1210 and not 1210.0000381.
  EXPECT_EQ(decimal(1000) * decimal(1.21f), decimal(1210));
}

TEST_F(damage_formula, ADrawAtTheTopOfTheRangeStrikesFor1210On1000) {
  never_critical();
  // This seed's critical roll comes first, then a factor draw at the very top of its range.
  eng::random().seed(456962);
  EXPECT_EQ(strike(), decimal(1210));
  EXPECT_EQ(damage().ran_chk, 1.21f);
  EXPECT_EQ(damage().damage_total_string, "1210");
}

TEST_F(damage_formula, ACriticalRollOfAtMostTheChanceIsCritical) {
  // A total chance c is critical on rolls 0..c: (c + 1) percent, every strike from 99 on.
  for (int total : {-1, 0, 5, 98, 99, 150}) {
    gs.game.cri_rate = total / 2;
    gs.game.cri_rate_bonus = total - total / 2;
    int criticals = 0;
    for (int i = 0; i < 1000; ++i) {
      strike();
      const bool critical = damage().color_G == dmg::green_strong;
      ASSERT_EQ(critical, damage().cri_rate <= total) << "roll " << damage().cri_rate << " against " << total;
      criticals += critical ? 1 : 0;
    }
    if (total < 0) { EXPECT_EQ(criticals, 0); }
    if (total == 0) { EXPECT_GT(criticals, 0) << "a roll of 0 is critical even at no chance"; }
    if (total >= 99) { EXPECT_EQ(criticals, 1000); }
  }
}

TEST_F(damage_formula, SmallAndLargeAmountsInTheShortForm) {
  always_critical();
  gs.game.damage_total = dec("0.4");  // 0.800008
  strike();
  EXPECT_EQ(damage().damage_total_string, "0");
  gs.game.damage_total = decimal(12345);  // 24690.49...
  strike();
  EXPECT_EQ(damage().damage_total_string, "24.6K");
}

class party_strike : public fight_fixture {};

TEST_F(party_strike, CompanionsSummonAndDragonByTheirFactors) {
  open_battle();
  struct row {
    const char* what;
    int companion;  // 0: the summon, -1: the dragon
    int up_1, up_2, artifact_21, artifact_23, summon_atk;
    bool relic_m;
    const char* lo;
    const char* hi;
  } rows[] = {
      {"companion 1 upgraded, artifacts at 10", 1, 1, 0, 10, 10, 0, false, "7.8", "8.2"},
      {"companion 1", 1, 0, 0, 0, 0, 0, false, "1.8", "2.2"},
      {"companion 2 upgraded", 2, 0, 1, 0, 0, 0, false, "5.8", "6.2"},
      {"companion 3", 3, 0, 0, 0, 0, 0, false, "3.8", "4.2"},
      {"companion 4", 4, 0, 0, 0, 0, 0, false, "3.3", "3.6"},
      {"companion 5 with artifact 21 at 5", 5, 0, 0, 5, 0, 0, false, "4.6", "5.0"},
      {"summon 300 % with relic m", 0, 0, 0, 0, 0, 300, true, "4.8", "7.2"},
      {"summon 300 %", 0, 0, 0, 0, 0, 300, false, "2.4", "3.6"},
      {"the dragon", -1, 0, 0, 0, 0, 0, false, "3", "3"},
  };
  for (const row& r : rows) {
    gs.game.damage_total = decimal(1000);
    gs.game.friend_1_up_bool = r.up_1;
    gs.game.friend_2_up_bool = r.up_2;
    gs.game.artifact_level[21] = r.artifact_21;
    gs.game.artifact_level[23] = r.artifact_23;
    gs.summon.summon_atk = r.summon_atk;
    gs.game.dark_summon_atk_bool = r.relic_m;
    const float green_before = damage().color_G;
    for (int i = 0; i < 200; ++i) {
      gs.battle_ui.hp_monster_now = decimal(1000000000);
      if (r.companion > 0) {
        damage().damage_num_friend(r.companion);
      } else if (r.companion == 0) {
        damage().damage_num_summon();
      } else {
        damage().damage_num_pet_3();
      }
      ASSERT_GE(gs.damage_num.damage_ran, decimal(1000) * dec(r.lo)) << r.what;
      ASSERT_LE(gs.damage_num.damage_ran, decimal(1000) * dec(r.hi)) << r.what;
      ASSERT_EQ(decimal(1000000000) - gs.battle_ui.hp_monster_now, gs.damage_num.damage_ran) << r.what;
      calm();
      h->frame();
    }
    EXPECT_FLOAT_EQ(damage().color_G, green_before) << r.what << ": the party's numbers keep their colour";
  }
  EXPECT_EQ(gs.damage_num.damage_ran, decimal(3000)) << "the dragon deals exactly three times the damage";
}

// ---------------------------------------------------------------- the monster's hit on the hero

class hero_hit : public fight_fixture {
 protected:
  // One hit of a monster of power 1000 on a hero who survives it; the share of the rolled hit it keeps.
  decimal hit_share() {
    gs.game.monster_power = decimal(1000);
    gs.game.player_max_hp = decimal(1000000);
    gs.battle_ui.hp_player_now = decimal(1000000);
    damage().damage_num_show_player();
    const decimal rolled = decimal(1000) * decimal(damage().ran_chk);
    EXPECT_EQ(decimal(1000000) - gs.battle_ui.hp_player_now, gs.damage_num.damage_ran) << "the hit lands at once";
    return gs.damage_num.damage_ran / rolled;
  }
};

TEST_F(hero_hit, DefenceAndRelicLTakeTheirShares) {
  open_battle();
  struct row {
    const char* what;
    int defence;
    bool relic_l;
    int combo;
    const char* share;
  } rows[] = {
      {"no defence", 0, false, 0, "1"},
      {"defence 30", 30, false, 0, "0.7"},
      // d 0.3, t = 0.3 + 0.1: 0.7 x 0.6.
      {"relic l at combo 100", 30, true, 100, "0.42"},
      // t is held at 0.9: 0.7 x 0.1.
      {"relic l at combo 1000", 30, true, 1000, "0.07"},
      // Every defence below 100 takes its own share, those past 90 too.
      {"defence 95", 95, false, 0, "0.05"},
      // 99 x 0.01 in single precision is 0.98999995, kept to seven digits as 0.9899999.
      {"defence 99", 99, false, 0, "0.0100001"},
      // d 0.95, t held at 0.9: 0.05 x 0.1.
      {"defence 95 with relic l", 95, true, 0, "0.005"},
      // A defence of 100 or more takes the whole hit, and the hero is never healed by one.
      {"defence 100", 100, false, 0, "0"},
      {"defence 150", 150, false, 0, "0"},
      {"defence 150 with relic l", 150, true, 0, "0"},
      // A negative defence (a damaged save) adds nothing to the hit.
      {"defence -20", -20, false, 0, "1"},
  };
  for (const row& r : rows) {
    gs.game.defense_bonus = r.defence;
    gs.game.dark_defence_item_bool = r.relic_l;
    for (int i = 0; i < 20; ++i) {
      gs.game.combo_count = r.combo;  // each hit breaks it
      EXPECT_EQ(hit_share(), dec(r.share)) << r.what;
      EXPECT_GE(gs.damage_num.damage_ran, decimal(0)) << r.what;
      h->frames(40);  // its number has landed and parked
    }
  }
}

TEST_F(hero_hit, ANegativePowerNeverHeals) {
  open_battle();
  gs.game.monster_power = decimal(-500);
  gs.game.player_max_hp = decimal(1000);
  gs.battle_ui.hp_player_now = decimal(400);
  damage().damage_num_show_player();
  EXPECT_EQ(gs.damage_num.damage_ran, decimal(0));
  EXPECT_EQ(gs.battle_ui.hp_player_now, decimal(400));
}

TEST_F(hero_hit, TheMissReadsTheComboBeforeItBreaksIt) {
  open_battle();
  gs.game.defense_bonus = 0;
  gs.game.dark_defence_item_bool = true;
  gs.game.combo_count = 500;
  gs.game.monster_power = decimal(1000);
  gs.game.player_max_hp = decimal(1000000);
  gs.battle_ui.hp_player_now = decimal(1000000);
  gm().miss_func();
  // t = min(0 + 0.5, 0.9): half the rolled hit.
  EXPECT_EQ(gs.damage_num.damage_ran, decimal(1000) * decimal(damage().ran_chk) * dec("0.5"));
  EXPECT_FLOAT_EQ(damage().defence_total_chk, 0.5f);
  EXPECT_EQ(gs.game.combo_count, 0);
}

}  // namespace
}  // namespace qm_test
