// The stage banner in the game scene: the battle button slides it in with the stage's story title in the
// save's language, the next wave brings it again without the title, and it is parked between banners.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.hpp"
#include "game/battle/monster_tables.hpp"
#include "engine/time/time.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/texts/script_check.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


class banner_play : public battle_fixture {
 protected:
  void save_at(int stage, int story_done, const char* language) {
    h->store().set_int("STAGE_NUM", stage);
    h->store().set_int("STAGE_SUB_NUM", 1);
    h->store().set_int("EVENT_OK_COUNT", story_done);
    h->store().set_string("LANGUAGE_STRING", language);
  }
  float x(const char* object) {
    const eng::scene_object* o = h->object(object);
    if (o == nullptr) ADD_FAILURE() << "no " << object << " in the scene";
    return o != nullptr ? o->local_position().x : -1.0f;
  }
  std::string line(const char* object) {
    const eng::ui_text* t = h->find<eng::ui_text>(object);
    if (t == nullptr) ADD_FAILURE() << "no " << object << " in the scene";
    return t != nullptr ? t->text() : std::string("?");
  }
};

TEST_F(banner_play, TheBattleButtonSlidesInTheStageAndItsTitle) {
  save_at(12, 11, "ENGLISH");
  start_game();
  h->advance(1.0);
  EXPECT_EQ(x("stage_num_obj"), 800.0f) << "parked in the village";
  EXPECT_EQ(x("stage_name_obj"), 800.0f);
  start_battle();
  h->advance(1.0);
  EXPECT_EQ(line("stage_banner_num"), "STAGE 12 - 1");
  EXPECT_EQ(line("stage_banner_name"), "An old friend");
  EXPECT_NEAR(x("stage_num_obj"), 0.0f, 1.0f) << "in view";
  EXPECT_NEAR(x("stage_name_obj"), 0.0f, 1.0f);
  EXPECT_TRUE(h->object("stage_name_plate")->active_self()) << "the title's plate under its text";
  h->advance(2.0);
  EXPECT_EQ(x("stage_num_obj"), 800.0f) << "parked again 2.9 s after the button";
  EXPECT_EQ(x("stage_name_obj"), 800.0f);
}

// A pop-up that pauses the game would hold the banner half slid out, cut at the screen's edge behind it: the
// banner waits out of sight until the game runs again, then goes on from where its slide stood.
TEST_F(banner_play, APausingPopUpTakesTheBannerOutOfSightUntilTheGameRunsAgain) {
  save_at(12, 11, "ENGLISH");
  start_game();
  start_battle();
  h->advance(2.3);  // sliding out
  const float num_x = x("stage_num_obj");
  ASSERT_LT(num_x, 0.0f);
  ASSERT_GT(num_x, -800.0f);
  eng::time::set_time_scale(0.0f);  // as the pausing pop-ups set it
  h->frames(2);
  EXPECT_FALSE(h->object("stage_num_obj")->active_self());
  EXPECT_FALSE(h->object("stage_name_obj")->active_self());
  EXPECT_FLOAT_EQ(x("stage_num_obj"), num_x) << "held where it stood";
  eng::time::set_time_scale(1.0f);
  h->frame();
  EXPECT_TRUE(h->object("stage_num_obj")->active_self());
  EXPECT_TRUE(h->object("stage_name_obj")->active_self());
  h->frames(10);
  EXPECT_LT(x("stage_num_obj"), num_x) << "and goes on";
}

TEST_F(banner_play, TheTitleIsInTheSavesLanguage) {
  save_at(12, 11, "RUSIA");
  start_game();
  start_battle();
  h->advance(1.0);
  const std::string title = line("stage_banner_name");
  EXPECT_FALSE(title.empty());
  EXPECT_EQ(qm::wrong_script("RUSIA", title), "") << title;
}

TEST_F(banner_play, APlayedStoryLeavesTheTitleLineEmptyAndThePlateAway) {
  save_at(12, 12, "ENGLISH");
  start_game();
  start_battle();
  h->advance(1.0);
  EXPECT_EQ(line("stage_banner_num"), "STAGE 12 - 1");
  EXPECT_EQ(line("stage_banner_name"), "");
  EXPECT_FALSE(h->object("stage_name_plate")->active_self());
}

TEST_F(banner_play, TheNextWaveBringsTheBannerBackWithoutTheTitle) {
  save_at(12, 11, "ENGLISH");
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  gs.game.stage_sub_num = 1;
  gs.game.stage_monster_kill = qm::monsters::kill_target(1) - 1;
  gs.battle_ui.hp_monster_now = eng::decimal(1);
  ASSERT_TRUE(h->click(gs.game.command_now_num == 1 ? "btn_right" : "btn_left"));
  ASSERT_TRUE(run_until([this] { return line("stage_banner_num") == "STAGE 12 - 2"; }, 3.0));
  EXPECT_EQ(line("stage_banner_name"), "");
  h->advance(0.5);
  EXPECT_LT(x("stage_num_obj"), 100.0f) << "the number has come in";
}

}  // namespace
}  // namespace qm_test
