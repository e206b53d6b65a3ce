// The pickup pools in the game scene: a pickup rests, homes on its mark and pays its stage's worth once
// when it arrives; the pools' limits; the boss path's launch; the time-out of a flight held back.
#include <algorithm>
#include <limits>

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/rewards/loot_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::currency;
using qm_test::loot_fixture;

class Pickups : public loot_fixture {
 protected:
  gg::member& gold_member(int i) { return gold->gold_obj[std::size_t(i)]; }
  // Runs until every pickup of the pool has landed (at most the seconds given); true when they have.
  bool all_landed(currency c, double seconds) {
    return run_until([&] { return busy(c) == 0; }, seconds);
  }
};

TEST_F(Pickups, APickupRestsHomesAndPaysItsStagesWorthOnceWhenItArrives) {
  gs.game.stage_num = 100;
  gs.game.gold_bonus = 0;
  gs.game.gold_total = eng::decimal(0);
  gs.monster.now_monster_num = 1;
  const double start = now();
  gold->gold_drop();
  ASSERT_EQ(busy(currency::gold), 1);
  // It rests the shared wait of 1 s before the pull begins.
  ASSERT_TRUE(run_until([&] { return gold_member(0).state == gg::flight::homing; }, 2.0));
  EXPECT_GE(now() - start, 1.0 - 1e-6);
  EXPECT_LT(now() - start, 1.1);
  EXPECT_EQ(gs.game.gold_total, eng::decimal(0)) << "nothing is paid before the pickup arrives";
  ASSERT_TRUE(all_landed(currency::gold, 3.0)) << "the pull carries a pickup to the top bar";
  // Stage 100 without bonus: 3001 gold.
  EXPECT_EQ(gs.game.gold_total, eng::decimal(3001));
  EXPECT_EQ(gs.gold_get.monstet_drop_gold, 3001);
  EXPECT_EQ(h->find<eng::ui_text>("gold_total_text")->text(), "3001");
  h->advance(2.0);
  EXPECT_EQ(gs.game.gold_total, eng::decimal(3001)) << "credited once";
}

TEST_F(Pickups, EachCurrencyPaysItsOwnWorthAtArrival) {
  gs.game.stage_num = 501;
  gs.game.gold_bonus = 0;
  gs.game.iron_bonus = 0;
  gs.game.gold_total = eng::decimal(0);
  gs.game.iron_total = eng::decimal(0);
  gs.game.key_total = 0;
  gs.game.gem_total = 0;
  gs.monster.now_monster_num = 1;
  gold->gold_drop();
  gold->iron_drop();
  gold->key_drop();
  gold->gem_drop();
  // The worth is taken at arrival: a stage change while they fly pays the new stage's.
  gs.game.stage_num = 100;
  for (currency c : {currency::gold, currency::iron, currency::key, currency::gem}) ASSERT_TRUE(all_landed(c, 4.0));
  EXPECT_EQ(gs.game.gold_total, eng::decimal(3001));
  EXPECT_EQ(gs.game.iron_total, eng::decimal(1001));
  EXPECT_EQ(gs.game.key_total, 6);
  EXPECT_EQ(gs.game.gem_total, 1);
}

TEST_F(Pickups, TheTwentyFirstGoldIsLostWithItsGainButItsSoundPlays) {
  gs.game.stage_num = 10;
  gs.game.gold_total = eng::decimal(0);
  gs.monster.now_monster_num = 1;
  h->audio().clear();
  for (int i = 0; i < 21; ++i) gold->gold_drop();
  EXPECT_EQ(busy(currency::gold), 20);
  EXPECT_EQ(coins(), 21u);
  ASSERT_TRUE(all_landed(currency::gold, 4.0));
  EXPECT_EQ(gs.game.gold_total, eng::decimal(20 * 31)) << "stage 10 pays 31 a pickup; the 21st paid nothing";
}

TEST_F(Pickups, ALostRequestOnTheBossPathStillReplacesTheSharedWait) {
  gs.monster.now_monster_num = 0;
  for (int i = 0; i < 20; ++i) gold->gold_drop();
  ASSERT_EQ(busy(currency::gold), 20);
  bool changed = false;
  for (int i = 0; i < 5 && !changed; ++i) {
    gold->gold_delay_time = 1.0f;
    gold->gold_drop();
    changed = gold->gold_delay_time != 1.0f;
  }
  EXPECT_TRUE(changed);
  EXPECT_GE(gold->gold_delay_time, 1.1f);
  EXPECT_LE(gold->gold_delay_time, 1.7f);
}

TEST_F(Pickups, ARequestTakesTheLowestFreeMember) {
  gs.monster.now_monster_num = 1;
  for (int i = 0; i < 20; ++i) gold->gold_drop();
  h->frame();
  // Member 3 lands while the others still fly.
  gold_member(2).obj->set_active(false);
  h->frame();
  gold->gold_drop();
  EXPECT_TRUE(gold_member(2).busy());
  EXPECT_EQ(gold_member(2).state, gg::flight::resting);
  EXPECT_EQ(busy(currency::gold), 20);
}

TEST_F(Pickups, TheFirstFourGoldHomeWeightlessTheOthersKeepATenth) {
  gs.monster.now_monster_num = 1;
  for (int i = 0; i < 5; ++i) gold->gold_drop();
  gold->iron_drop();
  gold->key_drop();
  gold->gem_drop();
  ASSERT_TRUE(run_until([&] { return gold_member(4).state == gg::flight::homing; }, 2.0));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gold_member(i).body->gravity_scale(), 0.0f) << "gold " << i + 1;
  EXPECT_EQ(gold_member(4).body->gravity_scale(), 100.0f);
  EXPECT_EQ(gold->iron_obj[0].body->gravity_scale(), 100.0f);
  EXPECT_EQ(gold->key_obj[0].body->gravity_scale(), 100.0f);
  EXPECT_EQ(gold->gem_obj[0].body->gravity_scale(), 100.0f);
}

TEST_F(Pickups, ASpawnLeavesBesideTheHeroUpwardWithGravity300) {
  gs.monster.now_monster_num = 1;
  const eng::vec3 hero = h->object("player")->world_position();
  gold->gold_drop();
  const gg::member& m = gold_member(0);
  const eng::vec3 p = m.obj->world_position();
  EXPECT_GE(p.x, hero.x + 230.0f);
  EXPECT_LT(p.x, hero.x + 240.0f);
  EXPECT_EQ(p.y, hero.y + 50.0f);
  EXPECT_EQ(m.body->gravity_scale(), 300.0f);
  EXPECT_EQ(m.body->velocity().x, 0.0f);
  EXPECT_GE(m.body->velocity().y, 700.0f);
  EXPECT_LT(m.body->velocity().y, 1000.0f);
  EXPECT_EQ(m.wait, 1.0f);
}

TEST_F(Pickups, OnTheBossPathGoldBurstsSidewaysAndRestsItsOwnTimeWhileKeysGoStraightUp) {
  gs.monster.now_monster_num = 0;
  gold->gold_drop();
  const gg::member& g = gold_member(0);
  EXPECT_GE(g.body->velocity().x, -200.0f);
  EXPECT_LT(g.body->velocity().x, 200.0f);
  EXPECT_GE(g.body->velocity().y, 1200.0f);
  EXPECT_LT(g.body->velocity().y, 1500.0f);
  EXPECT_GE(g.wait, 1.1f);
  EXPECT_LE(g.wait, 1.7f);
  EXPECT_EQ(g.wait, gold->gold_delay_time);

  // A key draws nothing of the boss path: straight up, resting whatever the shared wait holds.
  gold->gold_delay_time = 1.25f;
  gold->key_drop();
  const gg::member& k = gold->key_obj[0];
  EXPECT_EQ(k.body->velocity().x, 0.0f);
  EXPECT_GE(k.body->velocity().y, 800.0f);
  EXPECT_LT(k.body->velocity().y, 1200.0f);
  EXPECT_EQ(k.wait, 1.25f);
  EXPECT_EQ(gold->gold_delay_time, 1.25f);
}

// The fastest a pickup leaves (the boss path's 1500 units/s up, under gravity 300) it comes back onto the reward
// ground and rests on its top, however hard it lands: a landing step may press it in, never past its centre.
TEST_F(Pickups, TheFastestLaunchLandsOnTheGroundAndRestsOnIt) {
  gs.monster.now_monster_num = 0;
  gold->gold_drop();
  gg::member& m = gold_member(0);
  m.body->set_velocity({0.0f, 1500.0f});
  m.wait = 2.5f;  // long enough to stop bouncing
  const double start = now();
  const eng::scene_object* ground = h->object("reward_ground");
  ASSERT_NE(ground, nullptr);
  const float top = ground->world_position().y + ground->get_component<eng::box_collider>()->size().y * 0.5f;
  const float radius = m.obj->get_component<eng::circle_collider>()->radius() * m.obj->world_scale().y;
  float lowest = 1e9f;
  float highest = -1e9f;
  while (m.state == gg::flight::resting && now() - start < 4.0) {
    h->frame();
    lowest = std::min(lowest, m.obj->world_position().y);
    highest = std::max(highest, m.obj->world_position().y);
  }
  EXPECT_EQ(m.state, gg::flight::homing);
  EXPECT_GT(highest, top + 300.0f) << "it flew";
  EXPECT_GT(lowest, top) << "its centre never went below the ground's top, let alone through the ground";
  EXPECT_NEAR(m.obj->world_position().y, top + radius, 3.0f) << "resting on the top when the pull begins";
  EXPECT_NEAR(m.body->velocity().y, 0.0f, 30.0f);
}

// A pickup whose pull cannot lift it never passes its mark. It must not hold its member for the whole
// session: it lands anyway, pays once and frees the member.
TEST_F(Pickups, AFlightHeldBackLandsPaysOnceAndFreesItsMember) {
  gs.game.stage_num = 10;
  gs.game.gold_total = eng::decimal(0);
  gs.monster.now_monster_num = 1;
  gold->gold_drop();
  gold_member(0).joint->set_max_force(0.0f);
  ASSERT_TRUE(run_until([&] { return gold_member(0).state == gg::flight::homing; }, 2.0));
  h->advance(0.5);
  EXPECT_LT(gold_member(0).obj->world_position().y, 400.0f) << "held on the ground";
  EXPECT_TRUE(all_landed(currency::gold, 10.0)) << "the member is free again";
  EXPECT_EQ(gs.game.gold_total, eng::decimal(31));
  h->advance(2.0);
  EXPECT_EQ(gs.game.gold_total, eng::decimal(31));
  gold_member(0).joint->set_max_force(7000.0f);
  gold->gold_drop();
  EXPECT_TRUE(gold_member(0).busy()) << "the freed member is taken again";
}

TEST_F(Pickups, KeyAndGemTotalsStopAtTheTopOfTheir32BitRange) {
  const int top = std::numeric_limits<int>::max();
  gs.game.stage_num = 100;
  gs.game.key_total = top - 2;
  gs.game.gem_total = top;
  gs.monster.now_monster_num = 1;
  gold->key_drop();
  gold->gem_drop();
  ASSERT_TRUE(all_landed(currency::key, 4.0));
  ASSERT_TRUE(all_landed(currency::gem, 4.0));
  EXPECT_EQ(gs.game.key_total, top);
  EXPECT_EQ(gs.game.gem_total, top);
}

TEST_F(Pickups, TheTotalTurnsWhiteAndPulsesOnArrivalThenRests) {
  gs.monster.now_monster_num = 1;
  eng::ui_text* text = h->find<eng::ui_text>("iron_total_text");
  ASSERT_NE(text, nullptr);
  const eng::color rest = text->color();
  EXPECT_EQ(rest, (eng::color{0.8f, 0.8f, 0.8f, 1.0f}));
  gold->iron_drop();
  ASSERT_TRUE(run_until([&] { return busy(currency::iron) == 0; }, 4.0));
  EXPECT_EQ(text->color(), eng::color::white());
  float largest = 1.0f;
  const double arrived = now();
  ASSERT_TRUE(run_until(
      [&] {
        largest = std::max(largest, text->object().local_scale().x);
        return text->color() == rest;
      },
      1.0));
  EXPECT_EQ(largest, 1.2f);
  EXPECT_EQ(text->object().local_scale().x, 1.0f);
  // Five steps of 0.03 s.
  EXPECT_GE(now() - arrived, 0.15 - 1e-6);
  EXPECT_LT(now() - arrived, 0.25);
}

TEST_F(Pickups, TheMarksSitUnderTheTopBarsIconsAndBelowThePullsHeight) {
  eng::scene_object* cam = h->object("Main Camera");
  eng::camera* camera = cam->get_component<eng::camera>();
  for (float size : {400.0f, 620.0f, 770.0f, 900.0f}) {
    camera->set_orthographic_size(size);
    h->frame();
    for (const char* name : {"gold", "iron", "key", "gem"}) {
      eng::scene_object* icon = h->object(std::string(name) + "_icon");
      eng::scene_object* mark = h->object(std::string("top_") + name + "_col_obj");
      ASSERT_NE(icon, nullptr);
      ASSERT_NE(mark, nullptr);
      // The hero's camera eases its size each step: the marks follow the size it has now.
      const float units = camera->orthographic_size() / 960.0f;
      const eng::vec3 c = cam->world_position();
      EXPECT_FLOAT_EQ(mark->world_position().x, c.x + icon->world_position().x * units) << name << " at " << size;
      EXPECT_LT(mark->world_position().y, 800.0f) << name << " at " << size;
      if (c.y + 900.0f * units < 780.0f) {
        EXPECT_FLOAT_EQ(mark->world_position().y, c.y + 900.0f * units) << name << " at " << size;
      }
    }
  }
}

TEST_F(Pickups, TheRedrawsWriteTheNumberDisplayOfEachTotal) {
  gs.game.gold_total = eng::decimal(123456);
  gs.game.iron_total = eng::decimal(9999);
  gs.game.key_total = 10000;
  gs.game.gem_total = 0;
  h->find<qm::game_manager>("game_manager")->get_total_set();
  EXPECT_EQ(h->find<eng::ui_text>("gold_total_text")->text(), "123K");
  EXPECT_EQ(h->find<eng::ui_text>("iron_total_text")->text(), "9999");
  EXPECT_EQ(h->find<eng::ui_text>("key_total_text")->text(), "10.0K");
  EXPECT_EQ(h->find<eng::ui_text>("gem_total_text")->text(), "0");
}

}  // namespace
