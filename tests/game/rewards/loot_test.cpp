// What each kind of kill asks for: the wave roll with its stage extras and the mimic, the boss's bursts by
// pattern and stage, the chest odds, the story bosses, the dungeon roll and the story's scripted drops.
// Requests are counted by their sounds (a coin or iron sound plays for every request, even one the full
// pool loses), keys by the busy members.
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "game/battle/player_act.hpp"
#include "game/state/state_fields.hpp"
#include "game/equipment/armor_script.hpp"
#include "tests/game/rewards/loot_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::currency;
using qm_test::loot_fixture;

// The wave table as the game's rules give it: requested at once (gold, iron), and the burst started.
enum class burst { none, iron, gold_short, gold_long };
// Makes kills in the running play scene and compares what they drop with tables written out here,
// separately from those in the game's rules. A test seeds the random generator, empties the pools,
// triggers the drop, lets the bursts run out and then counts sounds and busy pickups. The roll is
// read back from the manager, and the expected counts are worked out from it, so no test depends
// on which roll a seed gives. Emptying the pools also clears the sounds, so it has to come before
// each counted kill.
struct wave_row {
  int gold;
  int iron;
  burst b;
};
// The tests rise and each relies on those before it having failed. Roll 15 is past 9 and within
// 20: one gold and one iron at once, plus the iron burst. Whatever is above 89 gets the long gold
// burst.
wave_row wave_row_of(int roll) {
  if (roll == 0) return {2, 0, burst::iron};
  if (roll == 1) return {1, 0, burst::iron};
  if (roll <= 9) return {1, 1, burst::none};
  if (roll <= 20) return {1, 1, burst::iron};
  if (roll <= 40) return {0, 0, burst::iron};
  if (roll <= 49) return {0, 0, burst::none};
  if (roll <= 70) return {0, 0, burst::gold_short};
  if (roll <= 89) return {0, 0, burst::none};
  return {0, 0, burst::gold_long};
}
// The short burst is empty up to stage 100, brings 1 gold from 101 and 2 from 201.
int short_burst_gold(int stage) { return (stage >= 101 ? 1 : 0) + (stage >= 201 ? 1 : 0); }
// The tests fall from the highest stage, so the first that holds decides: stage 250 fails 401 and
// 301 and gets 4.
int long_burst_gold(int stage) {
  if (stage >= 401) return 6;
  if (stage >= 301) return 5;
  if (stage >= 201) return 4;
  if (stage >= 101) return 3;
  return 2;
}
int extra_gold(int stage) {
  if (stage >= 801) return 3;
  if (stage >= 601) return 2;
  if (stage >= 501) return 1;
  return 0;
}

class Loot : public loot_fixture {
 protected:
  // One kill's requests once its bursts are over (they end within 0.3 s, long before a pickup lands).
  void kill_and_settle() {
    gold->item_drop();
    // The wait must outlast the bursts but stay short of a landing, because keys are counted by
    // the members still busy.
    h->advance(0.35);
  }
  void set_known_weapons(int known) {
    // Writes every slot from 1 to 71, so a call replaces what an earlier one set. -1 counts as
    // known and 0 as unknown: with known = 4, slots 1 to 4 hold -1 and the rest 0.
    for (int n = 1; n < 72; ++n) gs.game.sword_level[n] = n <= known ? -1 : 0;
  }
};

TEST_F(Loot, EveryWaveRollAsksForItsTableRowTheStageExtrasAndOneGold) {
  // Monster number 1 makes this a wave kill; the boss tests use 0. Face 0 keeps the mimic, face
  // 13, out of the counts.
  gs.monster.now_monster_num = 1;
  gs.monster.monster_face_num = 0;
  int rolls_seen[100] = {};
  for (int stage : {1, 100, 101, 201, 301, 401, 500, 501, 600, 601, 800, 801}) {
    gs.game.stage_num = stage;
    for (int k = 0; k < 12; ++k) {
      // k stays below 100, so no two pairs of stage and k share a seed.
      eng::random().seed(std::uint64_t(stage) * 100 + std::uint64_t(k));
      clear_pools();
      kill_and_settle();
      const int roll = gold->ran_drop;
      ASSERT_GE(roll, 0);
      ASSERT_LT(roll, 100);
      ++rolls_seen[roll];
      const wave_row r = wave_row_of(roll);
      // The 1 is the gold that comes with every wave kill. Stage 801 with roll 95 expects 0 + 1 +
      // 3, and 6 more from the long burst: 10 coins.
      int g = r.gold + 1 + extra_gold(stage);
      if (r.b == burst::gold_short) g += short_burst_gold(stage);
      if (r.b == burst::gold_long) g += long_burst_gold(stage);
      const int i = r.iron + (r.b == burst::iron ? 1 : 0);
      EXPECT_EQ(int(coins()), g) << "stage " << stage << " roll " << roll;
      EXPECT_EQ(int(irons()), i) << "stage " << stage << " roll " << roll;
      EXPECT_EQ(busy(currency::key) + busy(currency::gem), 0) << "a wave kill pays no keys or gems";
    }
  }
  int rows = 0;
  for (int roll = 0; roll < 100; ++roll) rows += rolls_seen[roll] > 0 ? 1 : 0;
  // The comparisons above only cover rolls that came up, so this makes sure the 144 kills did not
  // keep hitting the same few rows.
  EXPECT_GT(rows, 50) << "the seeds cover most of the table";
}

TEST_F(Loot, QuietRollsPayOneGoldUpToStage500AndMoreAbove) {
  gs.monster.now_monster_num = 1;
  gs.monster.monster_face_num = 0;
  const std::pair<int, int> cases[] = {{1, 1}, {500, 1}, {501, 2}, {600, 2}, {601, 3}, {800, 3}, {801, 4}};
  for (const auto& [stage, expected] : cases) {
    gs.game.stage_num = stage;
    int tried = 0;
    // Seeds are tried until three quiet rolls have come up. 28 of the 100 rolls are quiet, so the
    // limit of 399 seeds leaves ample room, and the count after the loop catches a search that
    // ended short.
    for (std::uint64_t seed = 1; tried < 3 && seed < 400; ++seed) {
      eng::random().seed(seed);
      clear_pools();
      kill_and_settle();
      const int roll = gold->ran_drop;
      if (!((roll >= 41 && roll <= 49) || (roll >= 71 && roll <= 89))) continue;
      ++tried;
      EXPECT_EQ(int(coins()), expected) << "stage " << stage << " roll " << roll;
      EXPECT_EQ(irons(), 0u);
    }
    EXPECT_EQ(tried, 3) << "stage " << stage;
  }
}

TEST_F(Loot, TheMimicAtStage450AddsNineGoldAndSixIron) {
  gs.monster.now_monster_num = 1;
  gs.game.stage_num = 450;
  for (std::uint64_t seed : {3u, 17u, 29u}) {
    eng::random().seed(seed);
    gs.monster.monster_face_num = 0;
    clear_pools();
    kill_and_settle();
    // Has to be saved now, because the next clear_pools wipes the sounds these counts come from.
    // The second kill uses the same seed, so its wave roll is the same and the difference is the
    // mimic's own share.
    const std::size_t plain_gold = coins(), plain_iron = irons();
    eng::random().seed(seed);
    gs.monster.monster_face_num = 13;
    clear_pools();
    kill_and_settle();
    EXPECT_EQ(coins(), plain_gold + 9) << "seed " << seed;
    EXPECT_EQ(irons(), plain_iron + 6) << "seed " << seed;
  }
}

TEST_F(Loot, TheMimicsBurstGrowsWithTheStage) {
  gs.monster.now_monster_num = 1;
  // Each row is stage, gold and iron on top of the plain kill. Both grow by one per band, and the
  // last band agrees with the 9 and 6 at stage 450 in the test before.
  const std::array<std::array<int, 3>, 5> cases = {{{100, 5, 2}, {101, 6, 3}, {201, 7, 4}, {301, 8, 5}, {401, 9, 6}}};
  for (const auto& [stage, g, i] : cases) {
    gs.game.stage_num = stage;
    eng::random().seed(5);
    gs.monster.monster_face_num = 0;
    clear_pools();
    kill_and_settle();
    const std::size_t plain_gold = coins(), plain_iron = irons();
    eng::random().seed(5);
    gs.monster.monster_face_num = 13;
    clear_pools();
    kill_and_settle();
    EXPECT_EQ(int(coins() - plain_gold), g) << "stage " << stage;
    EXPECT_EQ(int(irons() - plain_iron), i) << "stage " << stage;
  }
}

// Per pattern 0..2 and stage band: the boss's nine bursts in all.
TEST_F(Loot, TheBossBurstsByPatternAndStage) {
  struct band {
    int stage;
    int gold, iron, keys;  // burst 9's share
  };
  const band bands[] = {{100, 3, 1, 0}, {101, 3, 1, 1}, {201, 3, 2, 1}, {301, 4, 2, 1}, {401, 4, 3, 1}};
  struct pattern {
    int gold, iron, keys, gems;  // bursts 5 to 7
  };
  // Added to the fixed bursts and the band's share: stage 401 with pattern 1 gives 3 + 2 + 3 + 4 =
  // 12 gold, 4 + 3 + 3 = 10 iron, 1 + 2 + 1 = 4 keys and 1 gem.
  const pattern patterns[3] = {{3, 2, 1, 0}, {2, 3, 2, 0}, {4, 2, 1, 1}};
  gs.monster.now_monster_num = 0;
  gs.game.stat_lucky = 0;
  bool seen[3] = {};
  for (const band& b : bands) {
    gs.game.stage_num = b.stage;
    for (std::uint64_t seed = 1; seed <= 9; ++seed) {
      eng::random().seed(seed * 7 + std::uint64_t(b.stage));
      clear_pools();
      kill_and_settle();
      const int r = gold->ran_get_basic;
      ASSERT_GE(r, 0);
      ASSERT_LT(r, 3);
      seen[r] = true;
      const pattern& p = patterns[r];
      // Bursts 1 to 4: a gem, a key, four iron and three gold; burst 8: three gold.
      EXPECT_EQ(int(coins()), 3 + p.gold + 3 + b.gold) << "stage " << b.stage << " pattern " << r;
      EXPECT_EQ(int(irons()), 4 + p.iron + b.iron) << "stage " << b.stage << " pattern " << r;
      EXPECT_EQ(busy(currency::key), 1 + p.keys + b.keys) << "stage " << b.stage << " pattern " << r;
      EXPECT_EQ(int(gems()), 1 + p.gems) << "stage " << b.stage << " pattern " << r;
    }
  }
  // The expected counts are looked up by the pattern drawn, so a pattern that never came up would
  // otherwise go untested unnoticed.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// The stage clear reads the drop wait 0.35 s after the kill, before the last burst: the kill sets it.
TEST_F(Loot, TheBossKillSetsTheDropWaitAtOnce) {
  gs.monster.now_monster_num = 0;
  gs.game.stage_num = 37;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    eng::random().seed(seed);
    clear_pools();
    // A value the drop does not set, so a wait left over from the kill before cannot pass for a
    // new one. No time is advanced before the reading below.
    gs.player.drop_wait_time = -1.0f;
    gold->item_drop();
    // A 0 in either roll means that its chest comes, and a chest of either kind lengthens the wait
    // from 2 to 4 seconds.
    const bool chest = gold->ran_treasure_chest_show == 0 || gold->gold_box_random == 0;
    EXPECT_EQ(gs.player.drop_wait_time, chest ? 4.0f : 2.0f) << "seed " << seed;
  }
  gs.game.stage_num = 250;
  gs.game.event_ok_count = 100;
  gs.player.drop_wait_time = -1.0f;
  gold->item_drop();
  EXPECT_EQ(gs.player.drop_wait_time, 4.0f) << "a story boss's chest";
  gs.game.stage_num = 600;
  gs.game.friend_1_up_bool = 0;
  gs.player.drop_wait_time = -1.0f;
  gold->item_drop();
  EXPECT_EQ(gs.player.drop_wait_time, 5.0f) << "a companion's armor";
  EXPECT_EQ(gold->friend_armor_num, 1);
}

TEST_F(Loot, TheFirstBossAlwaysDropsTheWeaponChest) {
  gs.monster.now_monster_num = 0;
  gs.game.stage_num = 1;
  gs.game.event_ok_count = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    eng::random().seed(seed);
    clear_pools();
    // The log is emptied before each kill, so the missing line further down speaks for this kill
    // alone.
    h->clear_log();
    gold->item_drop();
    EXPECT_EQ(gold->ran_treasure_chest_show, 0);
    EXPECT_EQ(gs.player.drop_wait_time, 4.0f);
    EXPECT_FALSE(h->log_contains("ran_treasure_chest_show = ")) << "no roll is made";
  }
}

// The weapon chest comes one time in m, m by the weapons known; with seeded draws the shares hold.
TEST_F(Loot, TheWeaponChestOddsFollowTheWeaponsKnown) {
  gs.game.stage_num = 40;
  const std::pair<int, int> cases[] = {{4, 2}, {5, 3}, {45, 9}, {70, 12}};
  for (const auto& [known, m] : cases) {
    set_known_weapons(known);
    eng::random().seed(std::uint64_t(known));
    int zeros = 0, top = 0;
    const int draws = 1200;
    for (int i = 0; i < draws; ++i) {
      gold->boss_chest_roll();
      ASSERT_GE(gold->ran_treasure_chest_show, 0);
      ASSERT_LT(gold->ran_treasure_chest_show, m) << known << " known";
      zeros += gold->ran_treasure_chest_show == 0 ? 1 : 0;
      top = std::max(top, gold->ran_treasure_chest_show);
    }
    // The highest draw fixes the range exactly. The share alone could not, since 1/11 and 1/12
    // both lie within the tolerance of 0.035.
    EXPECT_EQ(top, m - 1) << known << " known";
    EXPECT_NEAR(double(zeros) / draws, 1.0 / m, 0.035) << known << " known";
    EXPECT_EQ(gs.sword.sword_get_total_int, known) << "the roll counts the weapons first";
  }
}

TEST_F(Loot, LuckMakesTheGoldChestLikelier) {
  gs.game.stage_num = 40;
  // With 70 weapons known the weapon chest comes only one time in 12, so about 2750 of the 3000
  // draws go on to the gold-chest roll.
  set_known_weapons(70);
  const std::pair<int, int> cases[] = {{99, 0}, {100, 1}, {999, 4}, {1000, 5}};
  for (const auto& [luck, tier] : cases) {
    gs.game.stat_lucky = luck;
    eng::random().seed(std::uint64_t(luck));
    int rolls = 0, gold_chests = 0, top = 0;
    for (int i = 0; i < 3000; ++i) {
      gold->boss_chest_roll();
      if (gold->ran_treasure_chest_show == 0) continue;  // the weapon chest came: no gold-chest roll
      ++rolls;
      EXPECT_EQ(gold->gold_ran_lucky, tier) << "luck " << luck;
      gold_chests += gold->gold_box_random == 0 ? 1 : 0;
      top = std::max(top, gold->gold_box_random);
    }
    EXPECT_EQ(top, 9 - tier) << "luck " << luck;
    // The gold chest comes one time in 10 - tier: one in 10 at luck 99, one in 5 at luck 1000.
    EXPECT_NEAR(double(gold_chests) / rolls, 1.0 / (10 - tier), 0.03) << "luck " << luck;
  }
}

// Which drop each special stage's boss gets, by its condition.
TEST_F(Loot, StoryBossesAndCompanionArmorsByStageAndCondition) {
  enum class drop { boss, king, friend_armor };
  struct special {
    int stage;
    int story;
    int friend_1, friend_2, pet_4;
    const char* armors;
    drop expected;
  };
  // Most stages appear twice, once with the condition open and once with it met: 250 gives the
  // story drop at progress 249 and the ordinary one at 250. Stage 800 turns on the letter t among
  // the armors, stage 1000 on the level of pet 4, and 300 is a plain boss stage for comparison.
  const special cases[] = {
      {250, 249, 0, 0, 0, "", drop::king},          {250, 250, 0, 0, 0, "", drop::boss},
      {350, 300, 0, 0, 0, "", drop::king},          {400, 399, 0, 0, 0, "", drop::king},
      {500, 499, 0, 0, 0, "", drop::king},          {500, 600, 0, 0, 0, "", drop::boss},
      {600, 1000, 0, 0, 0, "", drop::friend_armor}, {600, 1000, 1, 0, 0, "", drop::boss},
      {700, 1000, 1, 0, 0, "", drop::friend_armor}, {700, 1000, 1, 1, 0, "", drop::boss},
      {800, 1000, 1, 1, 0, "ab", drop::friend_armor}, {800, 1000, 1, 1, 0, "abt", drop::boss},
      {1000, 1000, 1, 1, 0, "abt", drop::king},     {1000, 1000, 1, 1, 1, "abt", drop::boss},
      {300, 100, 0, 0, 0, "", drop::boss},
  };
  gs.monster.now_monster_num = 0;
  for (const special& c : cases) {
    gs.game.stage_num = c.stage;
    gs.game.event_ok_count = c.story;
    gs.game.friend_1_up_bool = c.friend_1;
    gs.game.friend_2_up_bool = c.friend_2;
    gs.game.pet_4_level = c.pet_4;
    h->store().set_string("ARMOR_SAVE_STRING", c.armors);
    // The store holds the armors while the live string is empty, so the check for stage 800 below
    // can only pass if the drop loads them.
    gs.game.armor_save_string.clear();
    // Cleared so that an armor number from an earlier row cannot satisfy this one.
    gold->friend_armor_num = 0;
    eng::random().seed(11);
    clear_pools();
    kill_and_settle();
    const std::string where = "stage " + std::to_string(c.stage) + " story " + std::to_string(c.story);
    switch (c.expected) {
      case drop::king:
        // 14 gold, 6 iron, 2 keys and 5 gems, then always the gold chest.
        EXPECT_EQ(coins(), 14u) << where;
        EXPECT_EQ(irons(), 6u) << where;
        EXPECT_EQ(busy(currency::key), 2) << where;
        EXPECT_EQ(gems(), 5u) << where;
        EXPECT_EQ(gs.player.drop_wait_time, 4.0f) << where;
        break;
      case drop::friend_armor:
        EXPECT_EQ(coins(), 0u) << where;
        EXPECT_EQ(gs.player.drop_wait_time, 5.0f) << where;
        // Stage 600 gives armor 1, 700 gives 2 and 800 gives 3.
        EXPECT_EQ(gold->friend_armor_num, c.stage / 100 - 5) << where;
        break;
      case drop::boss:
        // The pattern is not read here, so the count is held between the poorest and the richest
        // boss drop: 3 + 2 + 3 + 3 = 11 and 3 + 4 + 3 + 4 = 14.
        EXPECT_GE(coins(), 11u) << where;
        EXPECT_LE(coins(), 14u) << where;
        EXPECT_EQ(gold->friend_armor_num, 0) << where;
        break;
    }
    if (c.stage == 800) {
      // Only the beginning is compared, which leaves room for letters added behind the stored
      // ones.
      EXPECT_EQ(gs.game.armor_save_string.substr(0, std::string(c.armors).size()), c.armors)
          << "stage 800 reads the stored armors back";
    }
    h->advance(6.0);  // the chest, if any, has opened and gone
  }
}

TEST_F(Loot, TheDungeonRollAndItsOneGold) {
  gs.monster.now_monster_num = 1;
  gs.game.stage_num = 250;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    eng::random().seed(seed);
    clear_pools();
    gold->dungeon_drop();
    h->advance(0.35);
    const int roll = gold->ran_drop;
    // g starts at 1 for the gold that comes with every dungeon kill; the branches add the roll's
    // share and its burst. Rolls 41 to 49 and 71 to 89 match no branch and stay at that one gold.
    int g = 1, i = 0, m = 0;
    if (roll == 0) {
      m = 1;
    } else if (roll == 1) {
      g += 2;
    } else if (roll <= 9) {
      g += 1;
      i += 1;
    } else if (roll <= 20) {
      g += 2;
      // One iron from the row itself and one from the burst it starts.
      i += 2;
    } else if (roll <= 40) {
      g += 1;
      i += 1;
    } else if (roll >= 50 && roll <= 70) {
      // At stage 250 the short burst adds 2 gold and the long one below adds 4.
      g += short_burst_gold(250);
    } else if (roll >= 90) {
      g += long_burst_gold(250);
    }
    EXPECT_EQ(int(coins()), g) << "roll " << roll;
    EXPECT_EQ(int(irons()), i) << "roll " << roll;
    EXPECT_EQ(int(gems()), m) << "roll " << roll;
  }
}

TEST_F(Loot, TheStorysScriptedDropsFillThePoolsExactly) {
  gs.monster.now_monster_num = 1;
  clear_pools();
  gold->gem_drop_event();
  h->advance(0.35);
  // The pool is asked here because the sounds cannot tell: fifteen gems make one sound between
  // them.
  EXPECT_EQ(busy(currency::gem), 15);
  EXPECT_EQ(gems(), 1u) << "the gems sound once, not once each";
  // The flag must end up true again, or gems dropped later would stay silent and a count by sound
  // would miss them.
  EXPECT_TRUE(gold->gem_drop_sound);

  clear_pools();
  gold->gem_iron_drop_event();
  h->advance(0.35);
  EXPECT_EQ(busy(currency::gem), 15);
  EXPECT_EQ(busy(currency::iron), 7);
  EXPECT_EQ(irons(), 7u);
  EXPECT_EQ(gems(), 1u);
  EXPECT_TRUE(gold->gem_drop_sound);

  clear_pools();
  gold->key_drop_event();
  h->advance(0.35);
  EXPECT_EQ(busy(currency::key), 5);
  EXPECT_EQ(busy(currency::gem), 4);
  // Four gems are busy, so the one sound at the start makes five. In this event the gems are not
  // silenced as in the two before it.
  EXPECT_EQ(gems(), 5u) << "one sound first, then each gem its own";
  EXPECT_EQ(h->find<eng::sprite_renderer>("treasure_chest_obj")->sprite(), "chest_gold_open");
}

}  // namespace
