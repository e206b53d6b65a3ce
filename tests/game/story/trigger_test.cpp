// The story trigger after a cleared stage: a stage with no story, one whose story was seen, one still ahead
// (with and without its scene written), the overlay's opening around the first step, and the stage the
// scene keeps although the stage changes under it.
#include <vector>

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/story/story_script.hpp"
#include "tests/game/story/story_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


class trigger : public story_fixture {
 protected:
  // Both lines coloured and written, as a scene leaves them.
  void dirty_lines() {
    for (const char* n : {"event_text_left", "event_text_right"}) {
      eng::ui_text* t = h->find<eng::ui_text>(n);
      t->set_text("old");
      t->set_color({1, 0, 0, 1});
    }
  }
  void expect_clean_lines() {
    for (const char* n : {"event_text_left", "event_text_right"}) {
      eng::ui_text* t = h->find<eng::ui_text>(n);
      EXPECT_EQ(t->text(), "") << n;
      EXPECT_EQ(t->color(), eng::color::white()) << n;
    }
  }
};

TEST_F(trigger, AStageWithoutAStoryOrWithItsStorySeenGoesStraightOn) {
  struct row {
    int stage;
    int progress;
  };
  // 15 and 501 have no story; 1, 45 and 250 have theirs seen already.
  const row rows[] = {{15, 14}, {501, 500}, {1, 1}, {45, 45}, {250, 250}, {46, 100}};
  start_at(2, 0);
  record();
  for (const row& r : rows) {
    next_stages.clear();
    gs.game.stage_num = r.stage;
    gs.game.event_ok_count = r.progress;
    ev().talk_step = 7;
    dirty_lines();
    ev().event_chk();
    EXPECT_EQ(next_stages.size(), 1u) << "stage " << r.stage << ": the next stage at once";
    EXPECT_EQ(ev().talk_step, 1) << r.stage;
    expect_clean_lines();
    EXPECT_FALSE(shown("event_pop_obj")) << r.stage;
    EXPECT_FALSE(ev().scene_running()) << r.stage;
  }
}

TEST_F(trigger, AStoryAheadPlaysAboveTheProgressWhateverCameBetween) {
  start_at(2, 0);
  record();
  // Progress 3 and stage 10 cleared: scene 10 plays, although 4 to 9 have not.
  gs.game.stage_num = 10;
  gs.game.event_ok_count = 3;
  ev().event_chk();
  EXPECT_TRUE(next_stages.empty());
  EXPECT_EQ(ev().talk_total, 8);
  EXPECT_EQ(ev().scene_stage(), 10);
  EXPECT_TRUE(h->log_contains("stage_10_archive_event!!!!!"));
}

TEST_F(trigger, StageOneOpensTheOverlayAfterItsFirstStepHasBegun) {
  start_at(1, 0);
  record();
  h->clear_log();
  dirty_lines();
  ev().event_chk();
  EXPECT_EQ(ev().talk_total, 10);
  EXPECT_EQ(ev().talk_step, 1);
  EXPECT_TRUE(shown("event_pop_obj"));
  EXPECT_TRUE(shown("event_pop_left")) << "step 1 opens the hero's bubble";
  EXPECT_FALSE(shown("event_pop_right"));
  EXPECT_EQ(text_of("event_text_left_name_text"), "Hero");
  EXPECT_FALSE(gs.player.player_go_right_bool) << "the party stops";
  EXPECT_EQ(h->object("event_pop_right")->local_position().y, 250.0f);
  EXPECT_EQ(h->object("event_bottom_black_bg_obj")->local_position().y, -615.0f);
  // Order A: the label, the first step's opening (its arrival and bubble), then the overlay's opening.
  const auto lines = h->log_lines();
  auto at = [&](std::string_view s) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(s) != std::string::npos) return int(i);
    return -1;
  };
  const int label = at("blacksmith_event!!!!!");
  const int arrival = at("npc npc_blacksmith_show_right");
  const int opening = at("auto_play = false");
  ASSERT_GE(label, 0);
  EXPECT_LT(label, arrival);
  EXPECT_LT(arrival, opening);
  EXPECT_EQ(calls.front().second, "npc npc_blacksmith_show_right");
}

TEST_F(trigger, OpeningASceneSendsTheSummonAwayDropsTheLeaveRequestAndStopsAutoPlay) {
  start_at(1, 0);
  record();
  int summon_hides = 0;
  int auto_ends = 0;
  ev().hooks.summon_hide = [&] { ++summon_hides; };
  ev().hooks.auto_play_end_event = [&] { ++auto_ends; };
  gs.game.summon_active_bool = true;
  h->object("home_pop_wait_obj")->set_active(true);
  gs.monster.auto_play_true_chk = true;
  ev().event_chk();
  EXPECT_TRUE(gs.event.event_sommon_hide_bool);
  EXPECT_EQ(summon_hides, 1);
  EXPECT_EQ(auto_ends, 1);
  EXPECT_TRUE(gs.event.auto_skip_bool);
  EXPECT_FALSE(h->object("home_pop_wait_obj")->active_self());
}

TEST_F(trigger, WithNoSummonOutTheSummonFlagKeepsItsValue) {
  start_at(1, 0);
  record();
  gs.game.summon_active_bool = false;
  gs.event.event_sommon_hide_bool = false;
  ev().event_chk();
  EXPECT_FALSE(gs.event.event_sommon_hide_bool);
  EXPECT_FALSE(gs.event.auto_skip_bool) << "auto play was off when the boss fell";
}

TEST_F(trigger, AStageWhoseSceneIsNotWrittenRunsItsEndAtOnce) {
  start_at(13, 12);
  record();
  // The game's own story with the dungeon's scene left out, whichever scenes are written.
  qm::story::story_data unwritten = qm::story::game_story();
  std::erase_if(unwritten.scenes, [](const qm::story::scene& s) { return s.stage == 13; });
  ev().story_source = &unwritten;
  ev().event_chk();
  EXPECT_TRUE(h->log_contains("stage_13_dungeon_event!!!!!"));
  EXPECT_TRUE(h->log_contains("story: stage 13 has no scene written yet; its end runs now"));
  EXPECT_FALSE(shown("event_pop_obj"));
  EXPECT_EQ(ev().event_end_count(), 1);
  EXPECT_EQ(gs.game.event_ok_count, 13) << "the dungeon's end records the progress before its 3 s";
  EXPECT_EQ(h->store().get_int("EVENT_OK_COUNT", -1), 12) << "stored only at the close";
  h->advance(3.1);
  EXPECT_EQ(h->store().get_int("EVENT_OK_COUNT", -1), 13);
  h->advance(0.5);
  EXPECT_EQ(next_stages.size(), 1u);
}

TEST_F(trigger, TheSceneKeepsItsStageWhenTheStageChangesUnderIt) {
  start_at(1, 0);
  record();
  ev().event_chk();
  gs.game.stage_num = 77;  // the debug panel's stage buttons, say
  for (int s = 2; s <= 11; ++s) {
    ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 2.0)) << s;
    ASSERT_TRUE(h->click("event_next_btn"));
    if (s <= 10) {
      EXPECT_TRUE(h->log_contains("stage_1_blacksmith_event_" + std::to_string(s))) << s;
    }
  }
  EXPECT_EQ(ev().event_end_count(), 1);
  h->advance(4.0);
  EXPECT_EQ(gs.game.event_ok_count, 1) << "stage 1's progress, not 77's";
  EXPECT_EQ(text_of("info_text_1"), "Blacksmith activity!  ") << "stage 1's notice";
  EXPECT_EQ(h->store().get_int("EVENT_OK_COUNT"), 1);
}

}  // namespace
}  // namespace qm_test
