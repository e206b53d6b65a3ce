// At stage 400 Ares is one figure: the devil boss the battle ended on. The scene's steps place the demon
// king's second figure beside the hero and walk it off for him; that is the boss himself, who stands 250
// units right of the hero at step 9 and has walked off and out of sight once step 18's walk is over.
#include "engine/render/skeleton_animation.hpp"
#include "game/battle/monster_tables.hpp"
#include "tests/e2e/story_e2e.hpp"

namespace qm_test {
namespace {

class story_stand_in : public story_play {};

TEST_F(story_stand_in, AresIsTheBossFigureThatStepsNineAndEighteenPlaceAndWalkOff) {
  save_at(400, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1");
  ASSERT_TRUE(fight_to_the_boss(false));
  qm::monster_script* monster = h->find_component<qm::monster_script>();
  ASSERT_NE(monster, nullptr);
  eng::skeleton_animation* ares = monster->boss_obj[std::size_t(qm::monsters::boss_rig::devil)];
  ASSERT_NE(ares, nullptr);
  eng::scene_object* hero = h->object("player");
  int step = 0;
  float at_step_9 = -1.0f;
  const double began = now();
  while (ev().event_end_count() == 0 && now() - began < 300.0) {
    if (shown("event_next_btn") && ev().talk_step != step) {
      step = ev().talk_step;
      if (step == 10) at_step_9 = ares->object().world_position().x - hero->world_position().x;
      if (step == 18) h->advance(4.0);  // step 18's walk off, about 3 s, watched out
      if (step == 18) {
        EXPECT_FALSE(ares->object().active_in_hierarchy()) << "Ares walked off and is hidden";
        EXPECT_GT(ares->object().world_position().x - hero->world_position().x, 800.0f);
      }
      ASSERT_TRUE(h->click("event_next_btn"));
      continue;
    }
    h->frame();
  }
  ASSERT_EQ(ev().event_end_count(), 1);
  EXPECT_NEAR(at_step_9, 250.0f, 1.0f) << "step 9 stands him 250 units right of the hero";
  EXPECT_TRUE(ares->object().active_in_hierarchy() == false);
}

}  // namespace
}  // namespace qm_test
