// The adventure run on the physics world: the course's layout, the jump's two conditions, a trap with and
// without the revival, the wait at the goal and the hint's blinks.
#include <algorithm>
#include <vector>

#include "engine/physics/physics.hpp"
#include "game/battle/adven_script.hpp"
#include "game/content/content.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "game/scenes/battle_modes_layout.hpp"
#include "tests/game/battle/fight_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using pa = qm::player_act;
using home = qm::home_ui_script;

constexpr double k_frame = 1.0 / 60.0;

class adventure : public fight_fixture {
 protected:
  void SetUp() override {
    fight_fixture::SetUp();
    prepare_store();
  }
  void prepare_store() {
    h->store().set_int("EVENT_OK_COUNT", 20);  // the dungeon opens above story progress 12
    h->store().set_int("KEY_TOTAL", 1000);
  }
  qm::adven_script& course() { return *h->find<qm::adven_script>("adven_manager"); }

  // The exploration from the dungeon panel; returns the time its start button was pressed.
  double press_start() {
    EXPECT_TRUE(h->click("btn_dungeon"));
    EXPECT_TRUE(run_until([this] { return player().dungeon_pop_obj->active_self(); }, 3.0));
    const double t = now();
    EXPECT_TRUE(h->click("dungeon_btn_1"));
    return t;
  }
  // The same, and the frames until the hero runs on the course.
  void enter_course() {
    start_game();
    press_start();
    ASSERT_TRUE(gs.player.adven_bool);
    ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 100; }, 3.0));
  }
  // Only trap set "a" (a single trap) stands on the course, at x; every other set waits out of reach.
  void lone_trap_at(float x) {
    for (eng::scene_object* set : course().trap_set_obj) {
      const eng::vec3 p = set->local_position();
      set->set_local_position(p.x, qm::adven_script::parked_height, p.z);
    }
    eng::scene_object* a = course().trap_set_obj[0];
    a->set_local_position(x, qm::adven_script::trap_height, a->local_position().z);
  }
  void no_traps() { lone_trap_at(-100000.0f); }
  void hero_to(float x) {
    eng::vec3 p = player().object().local_position();
    p.x = x;
    player().object().set_local_position(p);
  }
  float hero_vy() { return player().player_body->velocity().y; }
};

TEST_F(adventure, EveryCourseHasThirteenDifferentTrapSetsEveryTwoThousandUnitsAndParksTheOtherFive) {
  enter_course();
  std::vector<float> expected;
  for (int k = 1; k <= 13; ++k) expected.push_back(2000.0f * float(k));
  for (int round = 0; round < 40; ++round) {
    eng::random().seed(std::uint64_t(round) + 1);
    course().adven_start();
    std::vector<float> xs;
    int parked = 0;
    for (eng::scene_object* set : course().trap_set_obj) {
      const eng::vec3 p = set->local_position();
      if (p.y == 35.0f) {
        xs.push_back(p.x);
      } else {
        EXPECT_EQ(p.y, 5000.0f) << set->name();
        ++parked;
      }
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, expected) << "round " << round;  // 13 sets, one per place: no letter twice
    EXPECT_EQ(parked, 5);
    EXPECT_EQ(course().trap_total_string.size(), 5u);
  }
}

TEST_F(adventure, TheCourseIsNotTheSameEveryTime) {
  enter_course();
  auto order = [this] {
    std::vector<std::pair<float, int>> placed;
    for (int i = 0; i < 18; ++i) {
      const eng::vec3 p = course().trap_set_obj[std::size_t(i)]->local_position();
      if (p.y == 35.0f) placed.push_back({p.x, i});
    }
    std::sort(placed.begin(), placed.end());
    return placed;
  };
  course().adven_start();
  const auto first = order();
  bool differs = false;
  for (int round = 0; round < 5 && !differs; ++round) {
    course().adven_start();
    differs = order() != first;
  }
  EXPECT_TRUE(differs);
}

TEST_F(adventure, AJumpNeedsGroundAndPointThreeSecondsSinceTheLast) {
  enter_course();
  no_traps();
  // The hero falls onto the ground: its sensor arms the jump.
  ASSERT_TRUE(run_until([this] { return gs.player.jump_ready; }, 2.0));
  h->frames(5);
  const float ground_y = player().object().world_position().y;
  player().player_jump();
  EXPECT_FALSE(gs.player.jump_ready);
  EXPECT_FLOAT_EQ(hero_vy(), 2300.0f);
  EXPECT_FLOAT_EQ(player().player_body->velocity().x, 70.0f);
  const double t_jump = now();
  h->frames(6);
  EXPECT_GT(player().object().world_position().y, ground_y + 20.0f) << "he is in the air";
  // In the air a tap does nothing: the rise keeps slowing.
  const float vy = hero_vy();
  ASSERT_LT(vy, 2300.0f);
  player().player_jump();
  EXPECT_FLOAT_EQ(hero_vy(), vy);
  // A ground contact inside the 0.3 s does not allow a second jump yet.
  gs.player.jump_ready = true;
  ASSERT_LT(now() - t_jump, 0.3 - 2 * k_frame);
  player().player_jump();
  EXPECT_FLOAT_EQ(hero_vy(), vy);
  EXPECT_TRUE(gs.player.jump_ready) << "the refused tap spent nothing";
  gs.player.jump_ready = false;
  // Landed again, and well past the 0.3 s, the next tap jumps.
  ASSERT_TRUE(run_until([this] { return gs.player.jump_ready; }, 3.0)) << "the sensor touched the ground again";
  EXPECT_GE(now() - t_jump, 0.3);
  h->frames(2);
  player().player_jump();
  EXPECT_FLOAT_EQ(hero_vy(), 2300.0f);
}

TEST_F(adventure, TheJumpIsReArmedAfterPointThreeSeconds) {
  enter_course();
  no_traps();
  ASSERT_TRUE(run_until([this] { return gs.player.jump_ready; }, 2.0));
  player().player_jump();
  const double t_jump = now();
  // Ground under his feet all along (as if he had landed at once): refused until 0.3 s, then allowed.
  bool jumped = false;
  while (now() - t_jump < 0.5 && !jumped) {
    h->frame();
    gs.player.jump_ready = true;
    const float before = hero_vy();
    player().player_jump();
    jumped = hero_vy() != before || !gs.player.jump_ready;
    if (jumped) {
      EXPECT_GE(now() - t_jump, 0.3 - 1e-6);
      EXPECT_LT(now() - t_jump, 0.3 + 2 * k_frame);
    }
  }
  EXPECT_TRUE(jumped);
}

// The run's screen shows what the run uses: no monster's panel, no arrow strips, no fever gauge and no stage
// label while it is on (the jump faces cover the tap buttons); the battle's screen comes back with the village.
TEST_F(adventure, TheRunsScreenShowsOnlyWhatTheRunUses) {
  const char* battle_only[] = {"monster_panel", "command_set_obj", "fever_bar_back", "fever_bar", "stage_num_text"};
  start_game();
  for (const char* name : battle_only) EXPECT_TRUE(h->object(name)->active_self()) << name;
  press_start();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 100; }, 3.0));
  for (const char* name : battle_only) EXPECT_FALSE(h->object(name)->active_in_hierarchy()) << name;
  EXPECT_TRUE(h->object("adven_jump_left")->active_in_hierarchy());
  EXPECT_TRUE(h->object("adven_jump_right")->active_in_hierarchy());
  player().battle_out();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 5.0));
  for (const char* name : battle_only) EXPECT_TRUE(h->object(name)->active_self()) << name;
}

// However high he jumps, the view rises with him so that his head (and the arms he throws up) stays under
// the HUD's lowest edge, and it comes back down to rest when he lands.
TEST_F(adventure, TheViewKeepsTheJumpingHeroUnderTheHud) {
  enter_course();
  no_traps();
  ASSERT_TRUE(run_until([this] { return gs.player.jump_ready; }, 2.0));
  h->frames(5);
  eng::scene_object* cam = h->object("Main Camera");
  const float rest_y = cam->world_position().y;
  const float reach = qm::content::figure_setup_top(*player().player_skelton_ani) * pa::hero_scale;
  ASSERT_GT(reach, 100.0f);
  // The HUD's lowest edge (the fever gauge's, 400 canvas units over the middle) at the camera's size 770.
  const float hud_over_camera = 400.0f * 770.0f / 960.0f;
  player().player_jump();
  float highest = 0.0f;
  for (int i = 0; i < 90; ++i) {
    h->frame();
    const float head = player().object().world_position().y + reach;
    highest = std::max(highest, player().object().world_position().y);
    EXPECT_LT(head, cam->world_position().y + hud_over_camera) << "frame " << i;
  }
  EXPECT_GT(highest, rest_y + 200.0f) << "the jump went high enough to need the view";
  ASSERT_TRUE(run_until([this] { return gs.player.jump_ready; }, 3.0));
  h->advance(0.5);
  EXPECT_NEAR(cam->world_position().y, rest_y, 1.0f);
}

// On the keyboard: either arrow or the space bar.
TEST_F(adventure, TheArrowKeysAndTheSpaceBarJump) {
  enter_course();
  no_traps();
  for (eng::key k : {eng::key::left, eng::key::right, eng::key::space}) {
    ASSERT_TRUE(run_until([this] { return gs.player.jump_ready; }, 3.0));
    h->advance(0.4);  // past the last jump's re-arm
    ASSERT_TRUE(gs.player.jump_ready);
    h->key_press(k);
    EXPECT_FALSE(gs.player.jump_ready) << "key " << int(k);
    EXPECT_GT(hero_vy(), 1000.0f) << "key " << int(k);
  }
}

TEST_F(adventure, WithoutTheRevivalTheFirstTrapEndsTheRunAfterOneSecond) {
  enter_course();
  ASSERT_FALSE(player().adven_revival);
  lone_trap_at(600.0f);
  ASSERT_TRUE(run_until([this] { return !gs.player.adven_bool; }, 5.0)) << "he runs into the trap";
  const double t_trap = now();
  EXPECT_EQ(gs.battle_ui.hp_player_now, eng::decimal(0));
  EXPECT_EQ(gs.battle_ui.player_hp_percent, 0.0f);
  EXPECT_LT(player().object().world_position().x, 600.0f);
  ASSERT_TRUE(run_until([this] { return !gs.game.battle_start; }, 2.0));
  EXPECT_NEAR(now() - t_trap, 1.0, 2 * k_frame);
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 3.0));
  EXPECT_FALSE(gs.player.adven_bool);
  EXPECT_TRUE(player().player_collider->is_trigger());
}

TEST_F(adventure, WithShopArtifactOneTheFirstTrapRestartsOnANewCourseAndTheSecondEndsIt) {
  h->store().set_int("ARTIFACT_SHOP_1", 1);
  enter_course();
  ASSERT_TRUE(player().adven_revival);
  lone_trap_at(600.0f);
  ASSERT_TRUE(run_until([this] { return !gs.player.adven_bool; }, 5.0));
  const double t_trap = now();
  // One second later the revival takes him back to the start; the run is on again 0.9 s after that.
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 4; }, 2.0));
  EXPECT_NEAR(now() - t_trap, 1.0, 2 * k_frame);
  EXPECT_TRUE(gs.game.battle_start == false);
  ASSERT_TRUE(run_until([this] { return gs.player.adven_bool; }, 2.0));
  EXPECT_NEAR(now() - t_trap, 1.9, 2 * k_frame);
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);
  EXPECT_NEAR(player().object().local_position().x, -400.0f, 10.0f);
  int placed = 0;
  for (eng::scene_object* set : course().trap_set_obj) placed += set->local_position().y == 35.0f ? 1 : 0;
  EXPECT_EQ(placed, 13) << "a new course";
  EXPECT_FALSE(player().adven_revival) << "used up";
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 100; }, 2.0));
  // The second trap ends the run.
  lone_trap_at(600.0f);
  ASSERT_TRUE(run_until([this] { return !gs.player.adven_bool; }, 5.0));
  const double t_second = now();
  ASSERT_TRUE(run_until([this] { return !gs.game.battle_start; }, 2.0));
  EXPECT_NEAR(now() - t_second, 1.0, 2 * k_frame);
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 3.0));
}

// From the goal's contact to the hero's leave.
TEST_F(adventure, AtTheGoalTheHeroWaitsTenSecondsWhenTheChestHoldsNoNewArtifact) {
  h->store().set_int("ARTIFACT_27_LEVEL", 1);
  h->store().set_int("ARTIFACT_28_LEVEL", 1);
  h->store().set_int("ARTIFACT_29_LEVEL", 1);
  enter_course();
  no_traps();
  hero_to(27600.0f);
  ASSERT_TRUE(run_until([this] { return !gs.player.adven_bool; }, 3.0)) << "he reaches the goal";
  const double t_goal = now();
  EXPECT_FALSE(gs.player.player_go_right_bool);
  EXPECT_EQ(player().player_body->type(), eng::body_type::static_body);
  EXPECT_TRUE(gs.game.battle_start);
  ASSERT_TRUE(run_until([this] { return !gs.game.battle_start; }, 15.0));
  EXPECT_NEAR(now() - t_goal, 10.0, 2 * k_frame);
  EXPECT_FALSE(gs.gold_get.adven_item_get_bool);
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 5; }, 3.0));
}

TEST_F(adventure, AtTheGoalTheHeroWaitsThirteenSecondsWhenTheChestHoldsANewArtifact) {
  // Three draws in ten give one of the three artifacts; some seed among these does.
  bool granted = false;
  for (std::uint64_t seed = 1; seed <= 12 && !granted; ++seed) {
    make_harness(eng::testing::harness_options{});
    prepare_store();
    enter_course();
    no_traps();
    hero_to(27600.0f);
    eng::random().seed(seed);
    ASSERT_TRUE(run_until([this] { return !gs.player.adven_bool; }, 3.0));
    const double t_goal = now();
    ASSERT_TRUE(run_until([this] { return !gs.game.battle_start; }, 16.0));
    granted = gs.gold_get.adven_item_get_bool;
    EXPECT_NEAR(now() - t_goal, granted ? 13.0 : 10.0, 2 * k_frame) << "seed " << seed;
  }
  EXPECT_TRUE(granted);
}

TEST_F(adventure, TheHintBlinksFiftyTimesFromOneSecondAfterTheCourseIsLaid) {
  start_game();
  const double t_press = press_start();
  const double t_course = t_press + 0.9;  // the run-in's first step
  eng::scene_object* hint = h->object("adven_info_text");
  ASSERT_TRUE(run_until([&] { return now() >= t_course + 0.9; }, 3.0));
  EXPECT_FALSE(hint->active_in_hierarchy());
  ASSERT_TRUE(run_until([&] { return now() >= t_course + 1.1; }, 1.0));
  EXPECT_TRUE(hint->active_in_hierarchy());
  // Fifty blinks of two 0.033 s steps: out about 4.3 s after the course.
  ASSERT_TRUE(run_until([&] { return now() >= t_course + 4.2; }, 4.0));
  EXPECT_TRUE(hint->active_in_hierarchy());
  ASSERT_TRUE(run_until([&] { return now() >= t_course + 4.5; }, 1.0));
  EXPECT_FALSE(hint->active_in_hierarchy());
}

TEST_F(adventure, TheHintGoesOutAtOnceWhenTheRunStops) {
  enter_course();
  lone_trap_at(300.0f);
  eng::scene_object* hint = h->object("adven_info_text");
  ASSERT_TRUE(run_until([&] { return hint->active_in_hierarchy(); }, 2.0));
  ASSERT_TRUE(run_until([this] { return !gs.player.adven_bool; }, 5.0));
  h->frames(3);
  EXPECT_FALSE(hint->active_self());
}

TEST_F(adventure, TheTopBarSlidesInAndTheProgressIconFollowsTheCamera) {
  enter_course();
  no_traps();
  eng::scene_object* bar = h->object("adven_top_set");
  ASSERT_TRUE(run_until([&] { return bar->local_position().y <= 460.0f; }, 3.0));
  EXPECT_GT(bar->local_position().y, 460.0f - 15.0f);
  h->advance(2.0);
  eng::scene_object* icon = h->object("adven_run_icon");
  eng::scene_object* camera = h->object("Main Camera");
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(icon->local_position().x, camera->world_position().x * 0.0125f, 360.0f * 0.1f * 0.0125f);
}

// The careful player of the screenshots clears the whole course on the physics world.
TEST_F(adventure, ACarefulPlayerRunsTheWholeCourseToTheChest) {
  enter_course();
  qm::add_adven_pilot(gs, *h->current());
  ASSERT_TRUE(run_until([this] { return !gs.player.adven_bool; }, 90.0));
  EXPECT_GT(player().object().world_position().x, 26000.0f) << "a trap stopped him";
  EXPECT_FALSE(gs.player.player_go_right_bool);
  EXPECT_GT(gs.battle_ui.hp_player_now, eng::decimal(0));
}

}  // namespace
}  // namespace qm_test
