// The village's people: who is there by story progress, prologue step and level, their skins, their walks
// (a unit a step, within their bounds, pausing), the blacksmith at his anvil while a forge runs, the battle
// parking them, and a single chain per resident however often the village is shown again.
#include <algorithm>
#include <set>
#include <string>

#include "actors_fixture.hpp"
#include "engine/core/random.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "tests/harness/alloc_count.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {
namespace {


class residents : public actors_fixture {};

constexpr actor k_everyone[] = {actor::village_blacksmith, actor::cloth_seller, actor::shop_keeper,
                                actor::soldier_1,          actor::soldier_2,    actor::soldier_3,
                                actor::people_1,           actor::people_2,     actor::people_3};

TEST_F(residents, WhoIsInTheVillageFollowsTheStoryThePrologueAndTheLevel) {
  struct row {
    int progress, intro, level;
    std::set<actor> present;
  };
  const row rows[] = {
      {0, 0, 1, {actor::cloth_seller, actor::soldier_2}},
      {1, 0, 1, {actor::cloth_seller, actor::soldier_2, actor::village_blacksmith}},
      {2, 2, 1, {actor::cloth_seller, actor::soldier_2, actor::village_blacksmith}},
      {3, 2, 1, {actor::cloth_seller, actor::soldier_2, actor::village_blacksmith, actor::shop_keeper}},
      {7, 2, 1, {actor::cloth_seller, actor::soldier_2, actor::village_blacksmith, actor::shop_keeper}},
      {8,
       2,
       1,
       {actor::cloth_seller, actor::soldier_2, actor::village_blacksmith, actor::shop_keeper, actor::soldier_1}},
      {8,
       3,
       1,
       {actor::cloth_seller, actor::soldier_2, actor::village_blacksmith, actor::shop_keeper, actor::soldier_1,
        actor::soldier_3}},
      {0,
       100,
       2,
       {actor::cloth_seller, actor::soldier_2, actor::soldier_3, actor::people_1, actor::people_2, actor::people_3}},
      {0, 1, 5, {actor::cloth_seller, actor::soldier_2, actor::people_1, actor::people_2, actor::people_3}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "progress " << r.progress << ", prologue " << r.intro << ", level "
                                      << r.level);
    start();
    gs.game.event_ok_count = r.progress;
    gs.game.intro_chk = r.intro;
    gs.game.player_level = r.level;
    h.advance(0.1);
    for (actor a : k_everyone) EXPECT_EQ(active(a), r.present.count(a) == 1) << int(a);
    EXPECT_EQ(x(actor::soldier_2), r.intro < 2 ? 280.0f : 1530.0f);
    EXPECT_EQ(z(actor::soldier_2), r.intro < 2 ? -8.7f : -8.68f);
    EXPECT_EQ(x(actor::dark_merchant), 1870.0f);
    if (r.intro < 2) {
      EXPECT_EQ(x(actor::soldier_1), 80.0f);
      EXPECT_EQ(npc().state(resident::soldier_1).x_pos_first, 220);
    }
    h.scenes().unload();
  }
}

TEST_F(residents, TheBlacksmithsApprenticeTakesOverFromStory498) {
  for (int progress : {1, 497, 498, 600}) {
    start();
    gs.game.event_ok_count = progress;
    h.advance(0.1);
    EXPECT_EQ(fig(actor::village_blacksmith).skeleton().skin(), progress < 498 ? "blacksmith_1" : "blacksmith_2")
        << progress;
    h.scenes().unload();
  }
}

TEST_F(residents, AtLevelOneAfterARevivalTheNumberedResidentsAreDressedButAway) {
  start();
  gs.game.intro_chk = 100;
  gs.game.player_level = 1;
  h.advance(0.1);
  for (actor a : {actor::people_1, actor::people_2, actor::people_3}) {
    EXPECT_FALSE(active(a));
    EXPECT_EQ(fig(a).skeleton().skin().rfind("extra_", 0), 0u);
  }
}

TEST_F(residents, TheThreeNumberedResidentsAlwaysWearThreeDifferentSkins) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    start();
    eng::random().seed(seed);
    h.advance(0.1);
    std::set<std::string> skins;
    for (actor a : {actor::people_1, actor::people_2, actor::people_3}) {
      const std::string& s = fig(a).skeleton().skin();
      EXPECT_TRUE(s == "extra_1" || s == "extra_2" || s == "extra_3" || s == "extra_4" || s == "extra_5") << s;
      skins.insert(s);
    }
    EXPECT_EQ(skins.size(), 3u) << seed;
    h.scenes().unload();
  }
}

// Follows one resident frame by frame: how far each walk goes and how long it lasts.
struct walk_log {
  float min_x = 1e9f, max_x = -1e9f;
  int walks = 0;
  float longest = 0.0f;
  float biggest_step = 0.0f;
};

TEST_F(residents, ResidentsWalkAUnitAStepWithinTheirBoundsAndPause) {
  start();
  struct bound {
    actor a;
    float lo, hi;
    float z;
  };
  const bound bounds[] = {
      {actor::village_blacksmith, -550, -150, -8.7f}, {actor::cloth_seller, -1000, -600, -8.7f},
      {actor::shop_keeper, 400, 800, -8.7f},          {actor::soldier_1, 900, 1300, -8.7f},
      {actor::soldier_3, 400, 800, -8.66f},           {actor::people_1, -1100, 300, -8.68f},
      {actor::people_2, -600, 500, -8.68f},           {actor::people_3, -200, 900, -8.68f},
  };
  h.advance(0.1);
  std::array<walk_log, 8> logs{};
  std::array<float, 8> last{};
  std::array<float, 8> walking_since{};
  for (std::size_t i = 0; i < 8; ++i) last[i] = x(bounds[i].a);
  const double frame = h.frame_delta();
  for (int f = 0; f < 60 * 90; ++f) {
    h.frame();
    for (std::size_t i = 0; i < 8; ++i) {
      const bound& b = bounds[i];
      const float now = x(b.a);
      walk_log& l = logs[i];
      l.min_x = std::min(l.min_x, now);
      l.max_x = std::max(l.max_x, now);
      l.biggest_step = std::max(l.biggest_step, std::fabs(now - last[i]));
      const bool walking = anim(b.a) == "walk";
      if (walking) {
        // Each walk looks the way it goes.
        if (now != last[i]) { EXPECT_EQ(fig(b.a).facing(), now < last[i] ? -1.0f : 1.0f) << int(b.a); }
        if (walking_since[i] == 0.0f) ++l.walks;
        walking_since[i] += float(frame);
        l.longest = std::max(l.longest, walking_since[i]);
        EXPECT_FLOAT_EQ(z(b.a), b.z) << int(b.a);
      } else {
        walking_since[i] = 0.0f;
      }
      last[i] = now;
    }
  }
  for (std::size_t i = 0; i < 8; ++i) {
    const bound& b = bounds[i];
    const walk_log& l = logs[i];
    SCOPED_TRACE(int(b.a));
    // A walk takes its step before it tests the bound, so a resident at its bound that draws the outward
    // way again steps one unit further out each time: a few units at most over a minute and a half.
    EXPECT_GE(l.min_x, b.lo - 8.0f);
    EXPECT_LE(l.max_x, b.hi + 8.0f);
    EXPECT_EQ(l.biggest_step, 1.0f);  // one unit a step, never more
    EXPECT_GT(l.walks, 2);
    EXPECT_GT(l.max_x - l.min_x, 20.0f);
  }
  // Residents 1-3 walk 5 to 9 s unless a bound stops them, the others 1 or 2.
  EXPECT_LE(logs[1].longest, 2.2f);
  EXPECT_GT(std::max({logs[5].longest, logs[6].longest, logs[7].longest}), 4.0f);
}

TEST_F(residents, AWalkOfOneSecondCoversAboutThirtyUnits) {
  start();
  h.advance(0.1);
  // Catch the cloth seller at the start of a walk, then count a second of it.
  const actor a = actor::cloth_seller;
  int measured = 0;
  for (int f = 0; f < 60 * 60 && measured < 3; ++f) {
    const bool before = anim(a) == "walk";
    h.frame();
    if (before || anim(a) != "walk") continue;
    const float from = x(a);
    h.frames(30);
    if (anim(a) != "walk") continue;                   // a bound ended it early
    EXPECT_NEAR(std::fabs(x(a) - from), 15.0f, 1.5f);  // half a second: about 15 units
    ++measured;
  }
  EXPECT_GT(measured, 0);
}

TEST_F(residents, ABattleParksEveryoneAtHomeOutOfSightAndEndsTheMerchantsVisit) {
  start();
  h.advance(4.0);
  gs.home_ui.dark_shop_open_bool = true;
  obj(actor::dark_merchant).set_active(true);
  gs.game.battle_start = true;
  npc().npc_all_hide();
  EXPECT_FALSE(gs.home_ui.dark_shop_open_bool);
  for (actor a : k_everyone) EXPECT_FALSE(active(a)) << int(a);
  EXPECT_FALSE(active(actor::dark_merchant));
  EXPECT_FALSE(active(actor::event_blacksmith));
  EXPECT_FALSE(active(actor::orc));
  h.advance(12.0);  // pauses run out, the next step parks
  const std::pair<actor, float> homes[] = {{actor::village_blacksmith, -350}, {actor::cloth_seller, -800},
                                           {actor::shop_keeper, 600},         {actor::soldier_1, 1100},
                                           {actor::soldier_3, 600},           {actor::people_1, -900},
                                           {actor::people_2, -550},           {actor::people_3, 700}};
  for (const auto& [a, home] : homes) {
    EXPECT_EQ(x(a), home) << int(a);
    EXPECT_EQ(z(a), -100.0f) << int(a);
  }
  EXPECT_FALSE(fig(actor::people_1).skeleton().loop(0));  // "idle" once
  EXPECT_EQ(sequences(), 0u);                             // every chain ended
}

TEST_F(residents, TheRealBattleStartParksThemToo) {
  h.store().set_int("STAGE_NUM", 3);
  start();
  h.advance(3.0);
  ASSERT_TRUE(active(actor::cloth_seller));
  ASSERT_TRUE(h.click("btn_battle_start"));
  h.advance(3.0);
  EXPECT_TRUE(gs.game.battle_start);
  EXPECT_FALSE(active(actor::cloth_seller));
  h.advance(10.0);
  EXPECT_EQ(z(actor::cloth_seller), -100.0f);
}

TEST_F(residents, AForgeSendsTheBlacksmithToHisAnvilAndReleasesHimAfter) {
  start();
  h.advance(0.1);
  // Wait until he walks, then start the forge.
  for (int f = 0; f < 600 && anim(actor::village_blacksmith) != "walk"; ++f) h.frame();
  ASSERT_EQ(anim(actor::village_blacksmith), "walk");
  gs.game.blacksmith_making_now = 1;
  npc().blacksmith_work_play();
  EXPECT_EQ(x(actor::village_blacksmith), -350.0f);
  EXPECT_EQ(anim(actor::village_blacksmith), "blacksmith_work");
  h.advance(5.0);
  EXPECT_EQ(x(actor::village_blacksmith), -350.0f);
  EXPECT_EQ(anim(actor::village_blacksmith), "blacksmith_work");
  const int dir = npc().state(resident::blacksmith).ran_dir;
  gs.game.blacksmith_making_now = 0;
  // Within a second the loop's next pass lets him stand, and one or two seconds later he walks on, the way
  // he last meant to go.
  int idle_at = -1;
  int walk_at = -1;
  for (int f = 1; f <= 4 * 60 && walk_at < 0; ++f) {
    h.frame();
    if (idle_at < 0 && anim(actor::village_blacksmith) == "idle") idle_at = f;
    if (anim(actor::village_blacksmith) == "walk") walk_at = f;
  }
  ASSERT_GT(idle_at, 0);
  EXPECT_LE(idle_at, 61);
  ASSERT_GT(walk_at, idle_at);
  EXPECT_GE(walk_at - idle_at, 59);
  EXPECT_LE(walk_at - idle_at, 121);
  EXPECT_EQ(x(actor::village_blacksmith), dir < 1 ? -351.0f : -349.0f);
}

TEST_F(residents, AForgeRunningWhenTheVillageIsShownPutsHimAtTheAnvil) {
  start();
  gs.game.event_ok_count = 5;
  gs.game.blacksmith_making_now = 1;
  h.advance(0.1);
  EXPECT_TRUE(active(actor::village_blacksmith));
  EXPECT_EQ(anim(actor::village_blacksmith), "blacksmith_work");
  EXPECT_EQ(x(actor::village_blacksmith), -350.0f);
}

TEST_F(residents, TenBattleReturnsDuringAForgeLeaveOneChainPerResident) {
  start();
  h.advance(0.1);
  gs.game.blacksmith_making_now = 1;
  npc().blacksmith_work_play();
  for (int round = 0; round < 10; ++round) {
    gs.game.battle_start = true;
    npc().npc_all_hide();
    h.advance(1.0);  // a short battle: pausing chains outlive it
    gs.game.battle_start = false;
    h.advance(0.9);
    npc().npc_set_void();
    h.advance(0.5);
  }
  // Eight residents with lives: one sequence each, the blacksmith's at the anvil.
  EXPECT_LE(sequences(), 8u);
  gs.game.blacksmith_making_now = 0;
  // After the forge he walks at the usual pace: one unit every other frame, not ten.
  float largest = 0.0f;
  float last = x(actor::village_blacksmith);
  int units = 0;
  for (int f = 0; f < 60 * 8; ++f) {
    h.frame();
    const float now = x(actor::village_blacksmith);
    largest = std::max(largest, std::fabs(now - last));
    if (now != last) ++units;
    last = now;
  }
  EXPECT_EQ(largest, 1.0f);
  EXPECT_GT(units, 0);
  EXPECT_LE(sequences(), 8u);
}

TEST_F(residents, RepeatedPlacementsDuringThePrologueKeepSoldierOnesHomeByTheGate) {
  start();
  gs.game.intro_chk = 0;
  for (int i = 0; i < 3; ++i) {
    npc().npc_set_void();
    h.advance(0.1);
  }
  EXPECT_EQ(npc().state(resident::soldier_1).x_pos_first, 220);
}

TEST_F(residents, TheForgeStartCallsTheBlacksmithToTheAnvil) {
  start();
  gs.game.event_ok_count = 5;
  h.advance(0.1);
  auto* forge = h.find_component<blacksmith_script>();
  ASSERT_NE(forge, nullptr);
  ASSERT_TRUE(forge->blacksmith_work_play);
  gs.game.blacksmith_making_now = 1;
  forge->blacksmith_work_play();
  EXPECT_EQ(anim(actor::village_blacksmith), "blacksmith_work");
  EXPECT_EQ(x(actor::village_blacksmith), -350.0f);
}

TEST_F(residents, TheVillagesLifeAllocatesNothingFrameByFrame) {
  start();
  gs.game.blacksmith_making_now = 1;
  h.advance(3.0);  // every life has begun its walks; the blacksmith is at his anvil
  ASSERT_EQ(anim(actor::village_blacksmith), "blacksmith_work");
  const long before = qm_test::allocations_here();
  h.advance(20.0);  // walks, pauses and turns of all eight, the anvil's passes
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
}

}  // namespace
}  // namespace qm::testing
