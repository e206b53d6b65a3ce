// A story step's calls into the hero's music and into the battle's devil boss, played from scenes of the
// tests' own on the game scene; and the devil bosses who still stand when their scene opens.
#include <string>
#include <vector>

#include "engine/render/skeleton_animation.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "tests/game/story/fixture_story.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

// The accessors look their component up on each call and dereference the result unchecked, so the
// game scene must be loaded first, by play() or start_at().
class battle_calls : public scene_fixture {
 protected:
  qm::player_act& hero() { return *h->find<qm::player_act>("player"); }
  qm::monster_script& monster() { return *h->find_component<qm::monster_script>(); }
  eng::skeleton_animation& devil() { return *h->find<eng::skeleton_animation>("boss_devil_obj"); }
};

// ---------------------------------------------------------------- the sad music

TEST_F(battle_calls, SadMusicPlaysBesideTheOthersUntilTheNextStageBringsTheBattleMusicBack) {
  // Each string is one step of the scene: event_chk() runs the first, and press_next() goes on to
  // the next or, after the last, ends the scene.
  play(350, {std::string(kStop) + "player sad_music_on\nwait 0.5\nnext"});
  qm::player_act& p = hero();
  ASSERT_TRUE(p.battle_music_source.enabled());
  ASSERT_FALSE(p.sad_music_source.enabled());
  // A volume other than 1 serves two checks: the sad music must leave it at 0.4, and the next
  // stage must bring it back to 1.
  p.battle_music_source.set_volume(0.4f);  // as a story fade may have left it
  const qm::music_track* others[] = {&p.house_music_source, &p.battle_music_source, &p.boss_music_source,
                                     &p.boss_king_source, &p.dungeon_music_source};
  // On or off and volume of the five other tracks, taken before the step runs and compared by
  // index afterwards.
  std::vector<std::pair<bool, float>> before;
  for (const qm::music_track* t : others) before.push_back({t->enabled(), t->volume()});

  ev().event_chk();
  EXPECT_TRUE(p.sad_music_source.enabled());
  EXPECT_FALSE(h->log_contains("sad_music_on: not in the game yet"));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(others[i]->enabled(), before[i].first) << "track " << i << " untouched";
    EXPECT_EQ(others[i]->volume(), before[i].second) << "track " << i;
  }
  ASSERT_TRUE(press_next());
  ASSERT_EQ(ev().event_end_count(), 1);
  EXPECT_TRUE(p.sad_music_source.enabled()) << "through the scene's end";
  ASSERT_TRUE(run_until([this] { return gs.game.stage_num == 351; }, 5.0));
  EXPECT_FALSE(p.sad_music_source.enabled());
  EXPECT_TRUE(p.battle_music_source.enabled());
  EXPECT_EQ(p.battle_music_source.volume(), 1.0f);
}

// ---------------------------------------------------------------- the devil boss

TEST_F(battle_calls, TheDevilBossGroggyStepsAsideFallsAndFadesOutOnCue) {
  play(250, {std::string(kStop) + "monster devil_groggy\nwait 0.5\nnext", "monster lilith_pos_x_left\nnext",
             "monster devil_die\nnext", "monster devil_hide\nwait 0.5\nnext"});
  // This comes before event_chk() because the scene's monster lines act on the devil figure, which
  // has to be showing by then.
  monster().king_boss_set();  // Mammon on the devil figure, as at the stage's first clear
  eng::skeleton_animation& d = devil();
  ASSERT_TRUE(d.object().active_in_hierarchy());

  ev().event_chk();
  EXPECT_EQ(d.current_animation(), "groggy");
  // Track 0 does not loop, so the boss goes down once and does not start over; the same holds for
  // the fall below.
  EXPECT_FALSE(d.skeleton().loop(0));
  const eng::vec3 at = d.object().local_position();

  ASSERT_TRUE(press_next());
  // The step is relative to where the boss stood when groggy: 100 to the left, with y and z
  // unchanged.
  EXPECT_EQ(d.object().local_position(), (eng::vec3{at.x - 100.0f, at.y, at.z}));

  ASSERT_TRUE(press_next());
  EXPECT_EQ(d.current_animation(), "die");
  EXPECT_FALSE(d.skeleton().loop(0));

  ASSERT_TRUE(press_next());
  EXPECT_EQ(d.alpha(), 1.0f);
  // Ten steps of 0.1 s down to 0, then hidden 0.1 s later with its opacity back at 1.
  std::vector<float> seen;
  // The condition also records the opacity each time it is checked, up to the check that finds the
  // figure hidden. The bounds are 1.1 s less one frame and 1.1 s plus twelve, about 1.08 to 1.3 s,
  // which leaves each of the eleven waits room to end a frame late.
  const double gone = time_until(
      [&] {
        seen.push_back(d.alpha());
        return !d.object().active_self();
      },
      3.0);
  EXPECT_GE(gone, 1.1 - 1.0 / 60.0);
  EXPECT_LE(gone, 1.1 + 12.0 / 60.0);
  EXPECT_EQ(d.alpha(), 1.0f);
  // The last sample is left out because the figure is hidden by then and its opacity is back at 1,
  // which would read as a rise. The sample before it is the last one visible and must be 0.
  for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1]) << "frame " << i;
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[seen.size() - 2], 0.0f) << "transparent before it goes";
}

// One boss's death: the stage and story progress to start at, the name the boss bears, and whether
// he should still be standing afterwards. The reason is printed when the check fails.
struct fall_case {
  int stage;
  int progress;
  const char* boss;
  bool stands;
  const char* why;
};

// GoogleTest finds this by its name and argument type, and prints a failing case in words instead
// of raw bytes.
void PrintTo(const fall_case& c, std::ostream* os) {
  *os << c.boss << " at stage " << c.stage << ", progress " << c.progress;
}

class devil_falls : public battle_calls, public ::testing::WithParamInterface<fall_case> {};

TEST_P(devil_falls, StandsForItsSceneOrDies) {
  const fall_case& c = GetParam();
  start_at(c.stage, c.progress);
  qm::monster_script& m = monster();
  m.king_boss_set();
  // The name is set after king_boss_set(), so the case decides who dies whatever that call chose.
  m.boss_name = c.boss;
  eng::skeleton_animation& d = devil();
  d.object().set_active(true);
  // Starting from a looping idle means that a "die" seen later can only have come after
  // boss_die().
  d.set_animation(0, "idle", true);
  m.boss_die();
  h->frames(30);
  if (c.stands) {
    EXPECT_NE(d.current_animation(), "die") << c.why;
    EXPECT_TRUE(d.object().active_in_hierarchy());
  } else {
    EXPECT_EQ(d.current_animation(), "die") << c.why;
  }
}

// In the three standing cases progress is one short of the stage. Each falling case breaks one
// condition: progress has reached the stage (250 at 250) or passed it (420 at 400), the stage has
// no scene (252), or the name is another (sin at 250, otherwise the same as the first). Test names
// join boss, stage and progress, as in mammon_250_249, and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    bosses, devil_falls,
    ::testing::Values(fall_case{250, 249, "mammon", true, "Mammon speaks in stage 250's scene"},
                      fall_case{350, 349, "lilith", true, "Lilith in stage 350's"},
                      fall_case{400, 399, "ares", true, "Ares in stage 400's"},
                      fall_case{250, 250, "mammon", false, "the scene has been seen"},
                      fall_case{400, 420, "ares", false, "the story is past it"},
                      fall_case{252, 251, "lilith", false, "no story stage"},
                      fall_case{250, 249, "sin", false, "not one of the three"}),
    [](const auto& p) { return std::string(p.param.boss) + "_" + std::to_string(p.param.stage) + "_" +
                                  std::to_string(p.param.progress); });

}  // namespace
}  // namespace qm_test
