// The story data reaches the walks by their names: every walk is a working operation of the figures' part,
// and a scene's step that names one makes its figure walk.
#include <set>
#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "game/actors/npc_script.hpp"
#include "game/actors/walks.hpp"
#include "game/story/story_vocabulary.hpp"
#include "tests/game/story/fixture_story.hpp"

namespace qm_test {
namespace {

TEST(walk_calls, EveryWalkIsAWorkingFigureOperationOfItsOwnName) {
  std::set<std::string_view> names;
  for (const qm::walks::walk_row& w : qm::walks::all()) {
    names.insert(w.name);
    const int op = qm::story::find_op(qm::story::owner::npc, w.name);
    ASSERT_GE(op, 0) << w.name;
    EXPECT_TRUE(qm::story::ops(qm::story::owner::npc)[std::size_t(op)].ready) << w.name;
  }
  EXPECT_EQ(names.size(), 86u);
}

class walk_calls_scene : public story_fixture {};

TEST_F(walk_calls_scene, StageOnesFirstStepWalksTheBlacksmithInFromTheRight) {
  start_at(1, 0);
  qm::npc_script* npc = h->find_component<qm::npc_script>();
  ASSERT_NE(npc, nullptr);
  eng::scene_object* smith = npc->object_of(qm::actor::event_blacksmith);
  eng::scene_object* hero = h->object("player");
  ev().event_chk();
  // Set up within the step: shown, 500 right of the hero, looking left, walking.
  EXPECT_TRUE(smith->active_self());
  EXPECT_NEAR(smith->world_position().x - hero->world_position().x, 500.0f, 0.5f);
  auto* body = smith->get_component<eng::skeleton_animation>();
  EXPECT_EQ(body->current_animation(), "walk");
  EXPECT_EQ(body->facing(), -1.0f);
  EXPECT_TRUE(npc->walking(qm::actor::event_blacksmith));
  // 42 steps of 0.033 s: about 1.4 s, then he stands just past hero x + 250 with "idle".
  EXPECT_GT(time_until([&] { return !npc->walking(qm::actor::event_blacksmith); }, 3.0), 1.3);
  const float dx = smith->world_position().x - hero->world_position().x;
  EXPECT_LT(dx, 250.0f);
  EXPECT_GE(dx, 244.0f);
  EXPECT_EQ(body->current_animation(), "idle");
  EXPECT_FALSE(h->log_contains("npc_blacksmith_show_right: not in the game yet"));
}

// A companion is one figure on the field: the one behind the hero in the party is the one a scene walks in
// and off, and with the overlay closed again he takes his place behind the hero.
class party_walks : public scene_fixture {};

TEST_F(party_walks, ACompanionInThePartyIsTheFigureTheSceneWalks) {
  h->store().set_int("FRIEND_4_GET_BOOL", 1);
  play(28, {std::string(kStop) + "npc npc_friend_4_show_right\nwait 0.1\nnext", "npc npc_friend_4_obj_go_left\nnext"});
  eng::scene_object* aron = h->object("friend_4");
  eng::scene_object* hero = h->object("player");
  ASSERT_NE(aron, nullptr);
  ASSERT_TRUE(aron->active_in_hierarchy()) << "in the party, behind the hero";
  EXPECT_LT(aron->world_position().x, hero->world_position().x);
  qm::npc_script* npc = h->find_component<qm::npc_script>();
  EXPECT_EQ(npc->object_of(qm::actor::friend_4), aron);

  ev().event_chk();
  EXPECT_NEAR(aron->world_position().x - hero->world_position().x, 500.0f, 0.5f) << "walks in from the right";
  ASSERT_TRUE(run_until([&] { return !npc->walking(qm::actor::friend_4); }, 5.0));
  EXPECT_NEAR(aron->world_position().x - hero->world_position().x, 250.0f, 6.0f);
  int arons = 0;
  for (const char* name : {"friend_4", "npc_friend_4_obj"}) {
    if (eng::scene_object* o = h->object(name); o != nullptr && o->active_in_hierarchy()) ++arons;
  }
  EXPECT_EQ(arons, 1) << "one Aron on the field";

  ASSERT_TRUE(press_next(5.0));  // step 2: he runs back to his place
  ASSERT_TRUE(run_until([&] { return !npc->walking(qm::actor::friend_4); }, 5.0));
  EXPECT_LT(aron->world_position().x, hero->world_position().x - 140.0f);
  EXPECT_EQ(aron->get_component<eng::skeleton_animation>()->facing(), 1.0f) << "facing the foe again";
}

// A step's walk that comes due after the player has pressed on gives way to a later step's walk of the same
// figure: pressed on quickly, Chaos walks off and hides as the later step has him, and the earlier step's walk,
// a second late, does not bring him back to stand at the hero's side.
class late_walks : public scene_fixture {};

TEST_F(late_walks, AnEarlierStepsLateWalkGivesWayToALaterStepsWalkOfTheSameFigure) {
  for (const bool quick : {true, false}) {
    SCOPED_TRACE(quick ? "pressed on within the second" : "pressed on after the late walk");
    play(315, {std::string(kStop) + "npc npc_boss_king_show_right\nwait 0.1\nnext",
               "runs_on\nnext\nwait 1\nnpc npc_boss_king_obj_go_right_stage_170", "next",
               "npc npc_boss_king_obj_go_right_and_hide\nnext"});
    qm::npc_script* npc = h->find_component<qm::npc_script>();
    ASSERT_NE(npc, nullptr);
    eng::scene_object* king = npc->object_of(qm::actor::boss_king);
    ASSERT_NE(king, nullptr);
    ev().event_chk();
    ASSERT_TRUE(run_until([&] { return !npc->walking(qm::actor::boss_king); }, 5.0));
    ASSERT_TRUE(press_next(5.0));  // step 2: its walk a second after its button
    if (!quick) {
      h->advance(1.2);
      EXPECT_TRUE(npc->walking(qm::actor::boss_king)) << "step 2's late walk runs when nothing came after it";
    }
    ASSERT_TRUE(press_next(5.0));  // step 3
    ASSERT_TRUE(press_next(5.0));  // step 4: Chaos off to the right, and hidden
    ASSERT_TRUE(run_until([&] { return !npc->walking(qm::actor::boss_king); }, 10.0));
    h->advance(2.0);
    EXPECT_FALSE(npc->walking(qm::actor::boss_king));
    const float from_hero = king->world_position().x - h->object("player")->world_position().x;
    EXPECT_FALSE(king->active_in_hierarchy()) << "Chaos stands " << from_hero << " from the hero";
    EXPECT_EQ(h->log_contains("gives way to step 4's walk of the same figure"), quick);
  }
}

// The foes a scene animates are the figures on the field: Chaos walked in by a step is the one its next step
// makes strike, and at a king stage the devil left standing as the stage's boss is the Ares the scene turns.
class foe_figures : public scene_fixture {};

TEST_F(foe_figures, AStepAnimatesTheChaosItWalkedIn) {
  play(450, {std::string(kStop) + "npc npc_boss_king_show_right\nwait 0.1\nnext",
             "anim king_boss attack_2 loop\nqueue king_boss idle\nnext"});
  qm::npc_script* npc = h->find_component<qm::npc_script>();
  ASSERT_NE(npc, nullptr);
  ev().event_chk();
  ASSERT_TRUE(run_until([&] { return !npc->walking(qm::actor::boss_king); }, 5.0));
  ASSERT_TRUE(press_next(5.0));
  h->frame();
  auto* body = npc->object_of(qm::actor::boss_king)->get_component<eng::skeleton_animation>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->current_animation(), "attack_2");
  EXPECT_FALSE(h->log_contains("figure king_boss is not in the scene yet"));
}

}  // namespace
}  // namespace qm_test
