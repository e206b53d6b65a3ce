// Every boss family as the battle plays it: the rig it stands on, its rest, its two attacks and what it
// returns to, its hit, its death, its arrival, its depth by the hero, whether it is a devil and whether it
// stays standing for its stage's scene, and the row of its attack power. One row per family, written out
// from the game's rules; each is played through monster_script on the real scene.
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "game/battle/monster_tables.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

namespace mt = qm::monsters;
using ms = qm::monster_script;

struct boss_row {
  const char* family;
  mt::boss_rig rig;
  const char* rest;
  const char* attack;      // not big
  const char* big_attack;  // big
  const char* hurt;
  const char* death;
  bool walks_in;  // its arrival: "walk" once, then its rest
  bool by_hero;   // +0.1 behind the hero at rest, hit and death; -0.1 in front when it attacks
  bool devil;
  int stage_of_scene;  // the stage whose scene it speaks in (it stays standing there); 0: none
  const char* power;   // hp x this + 3 s + 2 (at s <= 500)
};

constexpr boss_row k_bosses[] = {
    {"goblin", mt::boss_rig::goblin_orc, "g_boss_idle", "g_boss_attack_1", "g_boss_attack_2", "g_boss_dmg",
     "g_boss_die", false, false, false, 0, "0.0002"},
    {"orc", mt::boss_rig::goblin_orc, "orc_boss_idle", "orc_boss_attack_1", "orc_boss_attack_2", "orc_boss_dmg",
     "orc_boss_die", true, false, false, 0, "0.0002"},
    {"stone", mt::boss_rig::stone, "idle", "attack_1", "attack_2", "damage", "die", true, false, false, 0, "0.0002"},
    {"orge", mt::boss_rig::orge, "idle", "attack_1", "attack_2", "dmg", "die", true, false, false, 0, "0.0002"},
    {"wolf", mt::boss_rig::wolf, "idle", "attack_1", "attack_2", "dmg", "die", true, false, false, 0, "0.0002"},
    {"king", mt::boss_rig::king, "idle", "attack_1", "attack_2", "damage", "die", true, false, false, 0, "0.000012"},
    {"mammon", mt::boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", true, false, true, 250,
     "0.000015"},
    {"lilith", mt::boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", true, false, true, 350,
     "0.000015"},
    {"ares", mt::boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", true, false, true, 400,
     "0.000015"},
    {"sin", mt::boss_rig::devil, "idle", "attack_1", "attack_2", "damage", "die", true, true, true, 0,
     "0.00000003"},
};

class boss_family : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    start_game();
    gs.game.auto_play = true;  // no counter panel opens on an attack here
    gs.game.stage_sub_num = 5;
    gs.monster.now_monster_num = 0;
  }
  eng::skeleton_animation* rig(mt::boss_rig r) { return monster().boss_obj[std::size_t(r)]; }
  float hero_z() { return player().object().local_position().z; }
  static float z(const eng::skeleton_animation* f) { return f->object().local_position().z; }
  // The animation queued behind the current one, "" for none.
  static std::string then(const eng::skeleton_animation* f) {
    const auto q = f->skeleton().queued(0);
    return q.empty() ? std::string() : std::string(q.front().animation);
  }
};

TEST_F(boss_family, EachFamilyStandsOnItsRigAndPlaysItsOwnAnimations) {
  for (const boss_row& b : k_bosses) {
    SCOPED_TRACE(b.family);
    monster().boss_name = b.family;
    monster().monster_what.clear();
    eng::skeleton_animation* fig = rig(b.rig);
    ASSERT_NE(fig, nullptr);
    EXPECT_EQ(monster().boss_now(), fig);
    EXPECT_EQ(monster().devil_boss(), b.devil);

    monster().monster_idle();
    EXPECT_EQ(fig->current_animation(0), b.rest);
    EXPECT_TRUE(fig->skeleton().loop(0)) << "the rest loops";

    for (bool big : {false, true}) {
      gs.monster.boss_big_attack = big;
      monster().monster_attack();
      EXPECT_EQ(fig->current_animation(0), big ? b.big_attack : b.attack) << "big " << big;
      EXPECT_EQ(then(fig), b.rest) << "back to its rest after the attack";
    }
    gs.monster.boss_big_attack = false;

    monster().monster_damage();
    EXPECT_EQ(fig->current_animation(0), b.hurt);
    EXPECT_EQ(then(fig), b.rest) << "back to its rest after the hit";

    gs.game.auto_play = true;
    monster().boss_die();
    EXPECT_EQ(fig->current_animation(0), b.death);
    EXPECT_FALSE(fig->skeleton().loop(0)) << "a death plays once";
    EXPECT_EQ(then(fig), "") << "and nothing follows it";
  }
}

TEST_F(boss_family, ABossArrivesWalkingUnlessItIsTheGoblin) {
  struct arrival {
    int stage;
    const char* family;
  } arrivals[] = {{1, "goblin"}, {3, "orc"}, {2, "stone"}, {4, "wolf"}, {95, "orge"}};
  gs.game.event_ok_count = 1000;
  for (const arrival& a : arrivals) {
    SCOPED_TRACE(a.family);
    gs.game.stage_num = a.stage;
    gs.game.stage_monster_kill = 0;
    gs.monster.now_monster_num = 0;
    gs.game.stage_sub_num = 5;
    monster().monster_set();
    ASSERT_EQ(monster().boss_name, a.family) << "stage " << a.stage << "'s fixed boss";
    const boss_row* b = nullptr;
    for (const boss_row& r : k_bosses)
      if (std::string(r.family) == a.family) b = &r;
    ASSERT_NE(b, nullptr);
    eng::skeleton_animation* fig = rig(b->rig);
    if (b->walks_in) {
      EXPECT_EQ(fig->current_animation(0), "walk");
      EXPECT_EQ(then(fig), b->rest);
    } else {
      EXPECT_EQ(fig->current_animation(0), b->rest);
      EXPECT_EQ(then(fig), "");
    }
  }
}

TEST_F(boss_family, OnlyTheLastDevilStandsByTheHero) {
  for (const boss_row& b : k_bosses) {
    SCOPED_TRACE(b.family);
    monster().boss_name = b.family;
    eng::skeleton_animation* fig = rig(b.rig);
    const float start = -3.0f;
    eng::vec3 p = fig->object().local_position();
    fig->object().set_local_position(p.x, p.y, start);

    monster().monster_idle();
    EXPECT_FLOAT_EQ(z(fig), b.by_hero ? hero_z() + 0.1f : start) << "at rest";
    monster().monster_attack();
    EXPECT_FLOAT_EQ(z(fig), b.by_hero ? hero_z() - 0.1f : start) << "attacking";
    monster().monster_damage();
    EXPECT_FLOAT_EQ(z(fig), b.by_hero ? hero_z() + 0.1f : start) << "hit";
    monster().monster_attack();
    monster().boss_die();
    EXPECT_FLOAT_EQ(z(fig), b.by_hero ? hero_z() + 0.1f : start) << "dying";
  }
}

TEST_F(boss_family, TheDevilsWhoSpeakInTheirSceneStayStandingWhileItIsAhead) {
  for (const boss_row& b : k_bosses) {
    SCOPED_TRACE(b.family);
    monster().boss_name = b.family;
    eng::skeleton_animation* fig = rig(b.rig);
    const int stage = b.stage_of_scene != 0 ? b.stage_of_scene : 500;
    gs.game.stage_num = stage;
    gs.game.event_ok_count = stage - 1;  // that stage's scene is still ahead
    monster().monster_idle();
    gs.game.auto_play = false;
    monster().boss_die();
    if (b.stage_of_scene != 0) {
      EXPECT_EQ(fig->current_animation(0), b.rest) << "no death before its scene at stage " << stage;
    } else {
      EXPECT_EQ(fig->current_animation(0), b.death);
    }
    // Once the scene has been seen, the same fall is a death.
    gs.game.event_ok_count = stage;
    monster().boss_die();
    EXPECT_EQ(fig->current_animation(0), b.death);
  }
}

TEST_F(boss_family, ABossOfNoKnownFamilyMovesNoRig) {
  for (std::size_t i = 0; i < monster().boss_obj.size(); ++i) monster().boss_obj[i]->set_animation(0, "idle", true);
  monster().boss_name = "dragon";
  EXPECT_EQ(monster().boss_now(), nullptr);
  EXPECT_FALSE(monster().devil_boss());
  monster().monster_idle();
  monster().monster_attack();
  monster().monster_damage();
  monster().boss_die();
  for (std::size_t i = 0; i < monster().boss_obj.size(); ++i) {
    EXPECT_EQ(monster().boss_obj[i]->current_animation(0), "idle") << "rig " << i;
  }
}

TEST(BossPower, EachFamilyTakesItsRowOfTheAttackPower) {
  const eng::decimal hp(1000000);
  for (const boss_row& b : k_bosses) {
    SCOPED_TRACE(b.family);
    for (std::int64_t s : {10, 500}) {
      const eng::decimal want = hp * *eng::decimal::parse(b.power) + eng::decimal(3 * s + 2);
      EXPECT_EQ(mt::monster_power(false, b.family, s, hp), want) << "stage " << s;
    }
  }
  // A family with no row of its own is a regular boss.
  EXPECT_EQ(mt::monster_power(false, "", 10, hp), hp * *eng::decimal::parse("0.0002") + eng::decimal(32));
  // Past stage 500 the regular row changes; the story bosses keep theirs.
  EXPECT_EQ(mt::monster_power(false, "stone", 600, hp), hp * *eng::decimal::parse("0.00002") + eng::decimal(601));
  EXPECT_EQ(mt::monster_power(false, "sin", 1000, hp),
            hp * *eng::decimal::parse("0.00000003") + eng::decimal(3002));
}

TEST(BossPower, AnUnknownFamilyHasNoTraitsAndNoFigure) {
  EXPECT_EQ(mt::boss_traits_of("dragon"), nullptr);
  EXPECT_EQ(mt::boss_traits_of(""), nullptr);
  EXPECT_EQ(mt::boss_traits_of("slime"), nullptr) << "a wave monster is no boss";
  EXPECT_EQ(mt::wave_traits_of("stone"), nullptr) << "a boss is no wave monster";
}

}  // namespace
}  // namespace qm_test
