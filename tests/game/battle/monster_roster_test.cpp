// Which monster a stage brings, with which rig, skin and portrait; the bosses fixed by stage, the random
// bosses with their backdrop variants and the story bosses; the monsters' animations by family and their
// approach; the wave step's decisions (kill target, the boss, rush mode).
#include <set>
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/battle/monster_tables.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

namespace mt = qm::monsters;
using ms = qm::monster_script;

// The wave monsters as the roster lists them: number, rig (s slime, g goblin), skin, portrait, what.
struct roster_row {
  // Must equal the row's place in k_roster counted from 1, because the scene test looks a monster
  // up as k_roster[n - 1].
  int n;
  char rig;
  const char* skin;
  int portrait;
  const char* what;
};
// Rows stay in number order without gaps. A row inserted or moved would make the scene test
// compare a drawn monster with its neighbour's rig, skin and portrait.
constexpr roster_row k_roster[] = {
    {1, 's', "slime", 1, ""},         {2, 's', "bird", 4, ""},
    {3, 's', "cactus", 3, ""},        {4, 's', "mushroom", 2, ""},
    {5, 's', "bee", 8, ""},           {6, 's', "snake", 7, ""},
    {7, 's', "mandragora", 5, ""},    {8, 's', "snail", 6, ""},
    {9, 's', "pig", 11, ""},          {10, 's', "frog", 10, ""},
    {11, 'g', "orc_soldier", 27, "orc_soldier"},
    {12, 'g', "soldier", 19, ""},     {13, 'g', "sorcerer", 20, ""},
    {14, 'g', "thief", 18, "thief"},  {15, 'g', "worker", 17, ""},
    {16, 'g', "frog", 21, "orc_soldier"},
    {17, 'g', "frog_g", 23, "orc_soldier"},
    {18, 'g', "frog_s", 22, "orc_soldier"},
    {19, 's', "bat", 9, ""},          {20, 's', "entbaby", 12, ""},
    {21, 's', "mimic", 13, ""},       {22, 's', "spider", 15, ""},
    {23, 's', "turtlebady", 14, ""},  {24, 's', "scolrpion", 16, ""},
    {25, 'g', "skeleton", 24, "orc_soldier"},
    {26, 'g', "s_sword", 26, "orc_soldier"},
    {27, 'g', "sspear", 25, "sspear"},
    {28, 'g', "hell_goblin", 58, ""}, {29, 'g', "hell_goblin_1", 59, ""},
    {30, 'g', "hell_goblin_2", 60, ""},
    {31, 's', "hell_pig", 61, ""},
};

// Reads the table through wave_look_of() alone, without a scene. The band test further down checks
// the same rows again on the rigs that monster_set() shows.
TEST(Roster, EveryWaveMonsterHasItsRigSkinAndPortrait) {
  for (const roster_row& r : k_roster) {
    const mt::wave_look* look = mt::wave_look_of(r.n);
    ASSERT_NE(look, nullptr) << r.n;
    // Any rig other than slime counts as 'g' here, so a third kind of rig would need its own
    // letter and its own case.
    EXPECT_EQ(look->rig == mt::wave_rig::slime ? 's' : 'g', r.rig) << r.n;
    EXPECT_EQ(look->skin, r.skin) << r.n;
    EXPECT_EQ(look->portrait, r.portrait) << r.n;
    EXPECT_EQ(look->what, r.what) << r.n;
  }
  // The numbers run from 1 to 31. Zero and 32 lie just outside and must give null rather than the
  // nearest row.
  EXPECT_EQ(mt::wave_look_of(0), nullptr);
  EXPECT_EQ(mt::wave_look_of(32), nullptr);
}

// A look depends on the number and the backdrop together. Number 4 is the lizardman on backdrop 1
// and the crab on 2; number 12 is the golem on 3, 5 and 6 but the desert one on 7.
TEST(Roster, RandomBossesFollowTheBackdrop) {
  struct row {
    int n;
    int bg;
    const char* family;
    const char* skin;
    int portrait;
    const char* what;
  } rows[] = {
      {11, 5, "stone", "crystal", 38, ""},  // the fire golem becomes the crystal one on backdrop 5
      {11, 0, "stone", "fire", 39, ""},
      {4, 1, "wolf", "lizardman", 33, "lizardman"},
      {4, 2, "wolf", "crab", 35, ""},
      {10, 1, "stone", "desert", 40, ""},
      {10, 4, "stone", "crystal", 38, ""},
      {12, 3, "stone", "golem", 37, ""},
      {12, 5, "stone", "golem", 37, ""},
      {12, 6, "stone", "golem", 37, ""},
      {12, 7, "stone", "desert", 40, ""},
      {0, 0, "orc", "orc_boss_1", 29, ""},
      {8, 0, "wolf", "ent", 36, "ent"},
      {19, 0, "orge", "ogerking", 44, ""},
      {24, 0, "stone", "hell_snake", 55, ""},
  };
  for (const row& r : rows) {
    const mt::boss_look* b = mt::random_boss(r.n, r.bg);
    ASSERT_NE(b, nullptr) << r.n;
    EXPECT_EQ(b->family, r.family) << r.n << " on " << r.bg;
    EXPECT_EQ(b->skin, r.skin) << r.n << " on " << r.bg;
    EXPECT_EQ(b->portrait, r.portrait) << r.n << " on " << r.bg;
    EXPECT_EQ(b->what, r.what) << r.n << " on " << r.bg;
  }
  // The top band is 20 to 25 with its end left out, so 24 is the highest number a draw can give
  // and 25 has no look.
  EXPECT_EQ(mt::random_boss(25, 0), nullptr);
}

// Skin and portrait do not settle `what`: stages 7 and 231 both bring the ent with portrait 36,
// yet `what` is empty for 7 and "ent" for 231. It matters because the attack clip can depend on
// it, as the action table below shows for the turtleman.
TEST(Roster, FixedBossesAndRandomBandsByStage) {
  struct row {
    std::int64_t s;
    const char* skin;  // "" = random
    int portrait;
    const char* what;
  } rows[] = {
      {1, "goblin_boss", 28, ""}, {2, "golem", 37, ""},  {7, "ent", 36, ""},       {231, "ent", 36, "ent"},
      {248, "ent", 36, "ent"},    {15, "crystal", 38, ""}, {17, "turtleman", 34, "turtleman"},
      {499, "minotaurus", 46, ""}, {400, "stone", 41, ""}, {11, "", 0, ""},        {500, "", 0, ""},
  };
  for (const row& r : rows) {
    const mt::boss_look* b = mt::fixed_boss(r.s);
    // An empty skin marks a stage without a fixed boss. The lookup must then return null, and the
    // row ends here because there is no look to compare.
    if (*r.skin == '\0') {
      EXPECT_EQ(b, nullptr) << r.s;
      continue;
    }
    ASSERT_NE(b, nullptr) << r.s;
    EXPECT_EQ(b->skin, r.skin) << r.s;
    EXPECT_EQ(b->portrait, r.portrait) << r.s;
    EXPECT_EQ(b->what, r.what) << r.s;
  }
  // The stages sit on both sides of each border: 49 and 50, 99 and 100, 500 and 501, 1000 and
  // 1001. Past 1000 the band goes back to 2 to 20, the same as for stages 100 to 500. The last
  // number is left out of the draw.
  struct band {
    std::int64_t s;
    int first;
    int last;
  } bands[] = {{49, 0, 9}, {50, 2, 15}, {99, 2, 15}, {100, 2, 20}, {500, 2, 20}, {501, 20, 25}, {1000, 20, 25},
               {1001, 2, 20}};
  for (const band& b : bands) {
    EXPECT_EQ(mt::random_boss_band(b.s).first, b.first) << b.s;
    EXPECT_EQ(mt::random_boss_band(b.s).last, b.last) << b.s;
  }
}

// The arguments are the stage, the count of finished story events and a level that ends the boss
// of stage 1000. Stage 250 has its boss at count 249 and loses it at 250.
TEST(Roster, StoryBossesWhileTheirStoryIsAhead) {
  ASSERT_NE(mt::story_boss(250, 249, 0), nullptr);
  EXPECT_EQ(mt::story_boss(250, 249, 0)->look.family, "mammon");
  EXPECT_EQ(mt::story_boss(250, 249, 0)->level, 3000);
  EXPECT_EQ(mt::story_boss(250, 250, 0), nullptr);
  EXPECT_EQ(mt::story_boss(350, 0, 0)->level, 5000);
  EXPECT_EQ(mt::story_boss(400, 399, 1)->look.portrait, 50);
  EXPECT_EQ(mt::story_boss(500, 499, 0)->look.family, "king");
  EXPECT_EQ(mt::story_boss(500, 499, 0)->level, 9999);
  EXPECT_EQ(mt::story_boss(500, 500, 0), nullptr);
  // Here the count plays no part: 5000 is far past the stage and the boss still comes. The third
  // argument ends it, as the row with 1 shows, while stage 400 above keeps its boss with a 1.
  EXPECT_EQ(mt::story_boss(1000, 5000, 0)->look.family, "sin");
  EXPECT_EQ(mt::story_boss(1000, 5000, 0)->level, 50000);
  EXPECT_EQ(mt::story_boss(1000, 5000, 1), nullptr);
  EXPECT_EQ(mt::story_boss(251, 0, 0), nullptr);
}

// ---------------------------------------------------------------- in the scene

class monster_scene : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    start_game();
  }
  // One wave step for an ordinary monster, without reaching the wave's end.
  void wave_step(int stage, int wave = 1) {
    gs.game.stage_num = stage;
    gs.game.stage_sub_num = wave;
    // From zero, one step cannot reach a kill target, the lowest being 11, so the stage and wave
    // set above stay as they are for the checks.
    gs.game.stage_monster_kill = 0;
    // One asks for an ordinary monster. The boss tests set 0 here, together with wave 5.
    gs.monster.now_monster_num = 1;
    monster().monster_set();
  }
  // Finds the rig by what is switched on in the scene, not by the monster's name. The slime is
  // asked first, so a slime left on beside a goblin would be returned and fail the goblin's rig
  // check. Null means that neither is shown.
  eng::skeleton_animation* shown_wave_rig() {
    if (monster().slime_obj->object().active_self()) return monster().slime_obj;
    if (monster().goblin_obj->object().active_self()) return monster().goblin_obj;
    return nullptr;
  }
};

// Two levels are in play. Level 6 is the strongest of the stage and gives monster_hp_chk, which
// the rush test measures against; level 3 is the monster that really appears and gives monster_hp.
TEST_F(monster_scene, StageOneBringsLevelThreeMonstersOfFiftyFiveHitPoints) {
  wave_step(1);
  EXPECT_EQ(monster().monster_level_chk, 6);
  EXPECT_EQ(monster().monster_hp_chk, *eng::decimal::parse("108.04901015"));
  EXPECT_EQ(monster().monster_level, 3);
  EXPECT_EQ(gs.monster.monster_hp, *eng::decimal::parse("55.9795"));
  EXPECT_EQ(monster().stage_next_monster_kill_count, 11);
  // The ordinary row of the power formula: 55.9795 x 0.0012 + 1 + 1 = 0.0671754 + 2.
  EXPECT_EQ(gs.game.monster_power, *eng::decimal::parse("2.0671754"));
}

TEST_F(monster_scene, EachStageBandDrawsItsOwnNumbersOnTheirRigs) {
  struct band {
    int stage;
    int first;
    // Included in the draw, unlike the last number of a boss band.
    int last;
  } bands[] = {{1, 1, 5}, {4, 1, 5}, {5, 1, 10}, {30, 6, 10}, {60, 6, 18}, {120, 11, 27}, {300, 6, 27},
               {700, 24, 31}, {1200, 6, 27}};
  // The fixed seed makes the draws repeat from run to run. The bands share one stream, so adding
  // or reordering rows changes what the later bands draw. The widest bands hold 22 numbers, for
  // which 300 draws leave ample room.
  eng::random().seed(99);
  for (const band& b : bands) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      wave_step(b.stage);
      const int n = monster().ran_monster_number;
      seen.insert(n);
      // These two checks stop the test instead of carrying on, because n is used as an index into
      // k_roster just below.
      ASSERT_GE(n, b.first) << "stage " << b.stage;
      ASSERT_LE(n, b.last) << "stage " << b.stage;
      const roster_row& r = k_roster[n - 1];
      eng::skeleton_animation* rig = shown_wave_rig();
      ASSERT_NE(rig, nullptr);
      EXPECT_EQ(rig == monster().slime_obj ? 's' : 'g', r.rig) << n;
      EXPECT_EQ(rig->skeleton().skin(), r.skin) << n;
      EXPECT_EQ(gs.monster.monster_face_num, r.portrait) << n;
      EXPECT_EQ(monster().monster_what, r.what) << n;
      EXPECT_EQ(monster().normal_monster_name, r.rig == 's' ? "slime" : "goblin");
    }
    // Every number of the band comes up.
    EXPECT_EQ(seen.size(), std::size_t(b.last - b.first + 1)) << "stage " << b.stage;
  }
}

TEST_F(monster_scene, TheBossOfAStageBringsItsLookLevelAndPortrait) {
  // Stage 15's boss is the crystal golem on the stone rig.
  gs.game.stage_num = 15;
  // Wave 5 with now_monster_num at 0 makes the next monster_set() a boss step.
  gs.game.stage_sub_num = 5;
  gs.monster.now_monster_num = 0;
  monster().monster_set();
  eng::skeleton_animation* stone = monster().boss_obj[std::size_t(mt::boss_rig::stone)];
  EXPECT_TRUE(stone->object().active_self());
  EXPECT_EQ(stone->skeleton().skin(), "crystal");
  EXPECT_EQ(monster().boss_name, "stone");
  EXPECT_EQ(gs.monster.monster_face_num, 38);
  EXPECT_EQ(monster().monster_face_Image->sprite_name(), "monster_face_38");
  EXPECT_FALSE(gs.game.command_start) << "the boss's arrival shuts input";
  const mt::level_range r = mt::boss_level_range(15);
  // The level is a roll from the range plus the stage's extra, so a lower bound is checked. For
  // stage 15 that is R(53) + R(1.575) = 53 + 2 = 55.
  EXPECT_GE(monster().monster_level, r.lo + mt::level_extra(15));
  // The arrival: a walk, then idle.
  EXPECT_EQ(stone->current_animation(0), "walk");

  // A random pick of 11 on backdrop 5 ends as the crystal golem with portrait 38 too.
  gs.bg_repeat.bg_name = 5;
  eng::random().seed(3);
  bool saw_11 = false;
  for (int i = 0; i < 400 && !saw_11; ++i) {
    gs.game.stage_num = 120;  // no fixed boss: a random one of [2, 20)
    // Set again before each draw, so that each pass is a boss step; the wave is still 5 from
    // above.
    gs.monster.now_monster_num = 0;
    monster().monster_set();
    // boss_ran keeps the number drawn, while the skin shows what the backdrop made of it. That is
    // how 11 can be told from other numbers that end as the crystal golem.
    if (monster().boss_ran == 11) {
      saw_11 = true;
      EXPECT_EQ(stone->skeleton().skin(), "crystal");
      EXPECT_EQ(gs.monster.monster_face_num, 38);
    }
  }
  // Without this the test would pass even if 11 never came up and nothing inside the loop had been
  // checked.
  EXPECT_TRUE(saw_11);
}

TEST_F(monster_scene, StoryBossesComeUntilTheirStoryIsDone) {
  gs.game.stage_sub_num = 5;
  gs.game.stage_num = 250;
  gs.game.event_ok_count = 249;
  gs.monster.now_monster_num = 0;
  monster().monster_set();
  eng::skeleton_animation* devil = monster().boss_obj[std::size_t(mt::boss_rig::devil)];
  EXPECT_TRUE(devil->object().active_self());
  EXPECT_EQ(devil->skeleton().skin(), "mammon");
  EXPECT_EQ(monster().boss_name, "mammon");
  // A story boss has its level from the table, with neither a roll nor the stage's extra, so it
  // can be compared exactly.
  EXPECT_EQ(monster().monster_level, 3000);
  EXPECT_EQ(gs.monster.monster_face_num, 48);

  gs.game.event_ok_count = 250;
  gs.monster.now_monster_num = 0;
  monster().monster_set();
  // Which boss takes over is left open. What counts is that mammon is gone and that the devil rig,
  // lit by the step before, is switched off again.
  EXPECT_NE(monster().boss_name, "mammon");
  EXPECT_FALSE(devil->object().active_self());

  gs.game.stage_num = 1000;
  // At stage 1000 this level decides and not the event count, which still stands at 250.
  gs.game.pet_4_level = 0;
  gs.monster.now_monster_num = 0;
  monster().monster_set();
  EXPECT_EQ(monster().boss_name, "sin");
  // Exactly the table's level: the extra of 7000 that stage 1000 would give is not added.
  EXPECT_EQ(monster().monster_level, 50000);
}

TEST_F(monster_scene, WaveEndsStartTheNextWaveAndAutoPlayRepeatsWaveFour) {
  gs.game.stage_num = 3;
  gs.game.stage_sub_num = 2;
  gs.monster.now_monster_num = 1;
  gs.game.stage_monster_kill = 10;  // the target of wave 2 is 11
  monster().monster_set();
  EXPECT_EQ(gs.game.stage_sub_num, 3);
  EXPECT_EQ(gs.game.stage_monster_kill, 0) << "the next wave's count starts again";

  gs.game.auto_play = true;
  gs.game.auto_play_boss_die = true;
  gs.game.stage_sub_num = 4;
  // The target of wave 4 is 12, so this step's kill is the one that ends the wave: 11 + 1 = 12.
  gs.game.stage_monster_kill = 11;
  monster().monster_set();
  EXPECT_EQ(gs.game.stage_sub_num, 4);
  // The count back at 0 shows that the wave did end and began anew, rather than merely not having
  // reached its target.
  EXPECT_EQ(gs.game.stage_monster_kill, 0);
  EXPECT_EQ(gs.monster.now_monster_num, 1);
}

// The dungeon start puts the wave at 3 and the kill count at -1, and both must hold through the
// steps that follow.
TEST_F(monster_scene, DungeonKillsAreNotCounted) {
  gs.player.dungeon_start_normal_bool = true;
  gs.game.stage_num = 10;
  monster().monster_dungeon_set_normal();
  EXPECT_EQ(gs.game.stage_sub_num, 3);
  EXPECT_EQ(gs.game.stage_monster_kill, -1);
  // Thirty steps are well past wave 3's target of 12, so a count that moved would have changed the
  // wave by now.
  for (int i = 0; i < 30; ++i) monster().monster_set();
  EXPECT_EQ(gs.game.stage_monster_kill, -1);
  EXPECT_EQ(gs.game.stage_sub_num, 3);
}

TEST_F(monster_scene, RushModeSwitchesOnAtAStageStartWhenTheStrikeIsStrong) {
  gs.game.stage_num = 1;
  gs.game.stage_sub_num = 1;
  // The share asked for depends on the companions: a quarter with none, a fifth with one, 14
  // percent with two.
  gs.player.friend_total = 0;
  // The strongest monster of stage 1 has 108.04901015 hit points: a quarter is 27.0122525375.
  gs.game.damage_total = eng::decimal(27);
  monster().monster_first_set();
  EXPECT_FALSE(gs.monster.rush_atk_bool);
  // Exactly the threshold, which is already enough; the 27 tried before falls just short of it.
  gs.game.damage_total = *eng::decimal::parse("27.0122525375");
  monster().monster_first_set();
  EXPECT_TRUE(gs.monster.rush_atk_bool);
  // Only a stage or wave start switches it on; any weaker wave step switches it off.
  gs.game.damage_total = eng::decimal(1);
  monster().monster_set();
  EXPECT_FALSE(gs.monster.rush_atk_bool);
  // Far above the threshold, so it is the kind of step and not the strike that keeps rush mode
  // off.
  gs.game.damage_total = eng::decimal(1000);
  monster().monster_set();
  EXPECT_FALSE(gs.monster.rush_atk_bool);
}

TEST_F(monster_scene, DuringThePrologueEveryMonsterHitsForTwentyNinePercent) {
  gs.game.intro_chk = 3;
  gs.game.player_max_hp = eng::decimal(1000);
  // Stage 500 would otherwise give more than 501, from the stage + 1 in the power formula. The 290
  // is 1000 x 0.29, so neither the stage nor the monster's hit points enter into it.
  wave_step(500);
  EXPECT_EQ(gs.game.monster_power, eng::decimal(290));
}

// Zero and a negative stage are both tried. Level 3 is a firm value to compare with, since stage
// 1's range for wave 1 is empty and gives its lower end.
TEST_F(monster_scene, AStageBelowOnePlaysAsStageOne) {
  wave_step(0);
  EXPECT_EQ(monster().monster_level, 3);
  wave_step(-40);
  EXPECT_EQ(monster().monster_level, 3);
  EXPECT_EQ(gs.monster.monster_hp, *eng::decimal::parse("55.9795"));
}

TEST_F(monster_scene, AStageOfOneHundredThousandHoldsItsHitPointsAtTheDecimalMaximum) {
  wave_step(100000);
  EXPECT_EQ(gs.monster.monster_hp, eng::decimal::max_value());
  // The power is worked out from the hit points held at the maximum, so it too must not wrap round
  // to a negative number.
  EXPECT_FALSE(gs.game.monster_power.is_negative());
  gs.game.stage_sub_num = 5;
  gs.monster.now_monster_num = 0;
  monster().monster_set();
  EXPECT_EQ(gs.monster.monster_hp, eng::decimal::max_value());
}

// ---------------------------------------------------------------- actions

TEST_F(monster_scene, AttacksHurtsAndDeathsByFamily) {
  // Each row sets the wave, name, `what` and big-attack flag by hand, without monster_set(), so
  // the clips follow from these values alone. `what` goes before the family's usual clip: a big
  // attack of the wolf family is attack_2, but attack_3 for the turtleman.
  struct row {
    int wave;
    const char* family;  // the boss's or the wave monster's
    const char* what;
    bool big;
    const char* attack;
    const char* hurt;
  } rows[] = {
      {1, "slime", "", false, "atk", "dmg"},
      {1, "goblin", "orc_soldier", false, "orc_s_attack", "dmg"},
      {1, "goblin", "thief", false, "g_t_attck", "dmg"},
      {1, "goblin", "sspear", false, "g_t_attck", "dmg"},
      {1, "goblin", "", false, "g_w_s_attack", "dmg"},
      {5, "king", "", false, "attack_1", "damage"},
      {5, "king", "", true, "attack_2", "damage"},
      {5, "stone", "", true, "attack_2", "damage"},
      {5, "orge", "", false, "attack_1", "dmg"},
      {5, "orc", "", true, "orc_boss_attack_2", "orc_boss_dmg"},
      {5, "goblin", "", false, "g_boss_attack_1", "g_boss_dmg"},
      {5, "wolf", "turtleman", true, "attack_3", "dmg"},
      {5, "wolf", "ent", false, "attack_1", "dmg"},
      {5, "wolf", "", true, "attack_2", "dmg"},
      {5, "lilith", "", false, "attack_1", "damage"},
  };
  gs.game.auto_play = true;  // no counter panel opens here
  for (const row& r : rows) {
    gs.game.stage_sub_num = r.wave;
    gs.monster.boss_big_attack = r.big;
    monster().monster_what = r.what;
    eng::skeleton_animation* fig = nullptr;
    if (r.wave == 5) {
      monster().boss_name = r.family;
      const std::string f = r.family;
      // Stands for the families not named below; in this table that is lilith.
      mt::boss_rig rig = mt::boss_rig::devil;
      if (f == "king") rig = mt::boss_rig::king;
      if (f == "stone") rig = mt::boss_rig::stone;
      if (f == "orge") rig = mt::boss_rig::orge;
      // Both families share one rig but not their clips, which begin with orc_boss or g_boss. The
      // boss's name therefore has to choose the clip as well as the rig.
      if (f == "orc" || f == "goblin") rig = mt::boss_rig::goblin_orc;
      if (f == "wolf") rig = mt::boss_rig::wolf;
      fig = monster().boss_obj[std::size_t(rig)];
    } else {
      monster().normal_monster_name = r.family;
      fig = std::string(r.family) == "slime" ? monster().slime_obj : monster().goblin_obj;
    }
    monster().monster_attack();
    EXPECT_EQ(fig->current_animation(0), r.attack) << r.family << " " << r.what << " big " << r.big;
    // Called while the attack is on track 0, so it also shows that the hurt clip replaces a
    // running attack.
    monster().monster_damage();
    EXPECT_EQ(fig->current_animation(0), r.hurt) << r.family << " " << r.what;
  }
  gs.monster.boss_big_attack = false;
}

TEST_F(monster_scene, ABossDeathSuspendsAutoPlayAndEndsRush) {
  gs.game.stage_sub_num = 5;
  // boss_die() goes by this name to find the rig and its clip; no boss step has set it here.
  monster().boss_name = "orc";
  gs.game.auto_play = true;
  gs.monster.rush_atk_bool = true;
  monster().boss_die();
  EXPECT_FALSE(gs.game.auto_play);
  // Auto play is suspended rather than forgotten: the flag goes up as auto_play goes down.
  EXPECT_TRUE(gs.monster.auto_play_true_chk);
  EXPECT_FALSE(gs.monster.rush_atk_bool);
  EXPECT_EQ(monster().boss_obj[std::size_t(mt::boss_rig::goblin_orc)]->current_animation(0), "orc_boss_die");
}

TEST_F(monster_scene, TheWaveClosesInOnTheHeroEachFixedStep) {
  wave_step(1);
  eng::scene_object& wave = *monster().monster_set_1_obj;
  const float hero_x = player().object().local_position().x;
  // The goal is hero x + 300, so the gap is 400. One step covers 0.04 of it, which is 16, and
  // leaves the wave at hero x + 684.
  wave.set_local_position(hero_x + 700.0f, 0.0f, 0.0f);
  // One fixed step of 0.02 s covers 2 x 0.02 of the way to hero x + 300.
  monster().fixed_update();
  EXPECT_FLOAT_EQ(wave.local_position().x, hero_x + 700.0f - 400.0f * 0.04f);
  EXPECT_FLOAT_EQ(wave.local_position().y, -8.0f);
  // Not while the party walks.
  gs.player.player_go_right_bool = true;
  // Read after the first step, so the check compares with where the wave stands now and not with
  // where it was put.
  const float before = wave.local_position().x;
  monster().fixed_update();
  EXPECT_FLOAT_EQ(wave.local_position().x, before);
}

TEST_F(monster_scene, TheDevilFadesOutInOnePointOneSeconds) {
  eng::skeleton_animation* devil = monster().boss_obj[std::size_t(mt::boss_rig::devil)];
  // Switched on by hand, since no boss step has shown it and the fade's end is seen by its going
  // off.
  devil->object().set_active(true);
  monster().devil_hide();
  EXPECT_FLOAT_EQ(devil->alpha(), 1.0f);
  h->advance(0.55);
  // Half of the 1.1 s has passed, so the alpha is near 0.5; the bound of 0.6 leaves room for the
  // frame steps.
  EXPECT_LT(devil->alpha(), 0.6f);
  EXPECT_TRUE(devil->object().active_self());
  // 0.55 + 0.6 = 1.15 s, just past the end of the fade. The alpha must be back at 1 once the rig
  // is off, or the devil would next appear invisible.
  h->advance(0.6);
  EXPECT_FALSE(devil->object().active_self());
  EXPECT_FLOAT_EQ(devil->alpha(), 1.0f) << "ready for its next appearance";
}

}  // namespace
}  // namespace qm_test
