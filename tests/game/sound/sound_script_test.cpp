// The sound-effect player's locks, random picks and delayed parts, on the recording audio backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/store/kv_store.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"
#include "tests/harness/harness.hpp"

namespace {

using eng::audio_event_kind;

// Each clip name the tests below expect is in this list. SetUp registers them all under these
// names as 441 samples of 0.1, so the tests check which clips are asked for and need no sound
// files.
const char* const kClips[] = {"armor_use", "sword_upgrade", "hit_1",      "hit_2",      "hit_3",    "sword_1",
                              "kill_1",    "kill_2",        "kill_3",     "coin_drop_1", "coin_drop_2", "coin_drop_3",
                              "iron_drop", "gem_drop",      "score_up",   "fever_start", "level_up", "player_hit",
                              "boss_kill", "item_get",      "get_achive", "get_friend", "heal",     "talk_1",
                              "talk_2",    "talk_3",        "thunder",    "pop_open",   "blacksmith", "sword_use",
                              "equip_1",   "equip_2"};

// The state is declared before the harness and so is destroyed after it: the sound_script in the
// harness's scene is built on gs and writes itself into it.
class sound_fixture : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    for (const char* c : kClips) eng::clip_library::shared().add(eng::audio_clip::from_samples(c, std::vector<float>(441, 0.1f)));
    // The builder runs when the scene is loaded, so player stays null until then; SetUp loads the
    // scene before a test body can use it.
    h.register_scene("s", [this](eng::scene& s) {
      player = &s.create_object("sound").add_component<qm::sound_script>(gs, eng::context().effects);
    });
    h.load("s");
    h.frame();  // start(): the player names itself in the state
    // Whatever loading and the first frame recorded is dropped, so played() and the counts start
    // from zero in each test.
    h.audio().clear();
  }

  // The one-shot clips since the last clear, in the order they were recorded; music events are
  // left out.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& e : h.audio().events_of(audio_event_kind::one_shot)) out.push_back(e.clip);
    return out;
  }
  // The variant is picked at random, so tests that only care how many kills sounded add up all
  // three clips.
  std::size_t kill_variants() {
    return h.audio().one_shot_count("kill_1") + h.audio().one_shot_count("kill_2") +
           h.audio().one_shot_count("kill_3");
  }

  eng::testing::harness h;
  qm::sound_script* player = nullptr;
};

TEST_F(sound_fixture, TheSoundPlayerNamesItselfInTheStateAtStart) { EXPECT_EQ(gs.sound, player); }

TEST_F(sound_fixture, MultiClipOperationsPlayTheirClipsInOrder) {
  using op = void (qm::sound_script::*)();
  const std::vector<std::pair<op, std::vector<std::string>>> rows = {
      {&qm::sound_script::player_hit_play, {"hit_2", "player_hit"}},
      {&qm::sound_script::sword_play, {"hit_3", "sword_1"}},
      {&qm::sound_script::armor_use_play, {"armor_use", "sword_upgrade"}},
      {&qm::sound_script::sword_upgrade_play, {"hit_3", "sword_1", "sword_upgrade"}},
      {&qm::sound_script::sword_use_play, {"hit_3", "sword_1", "sword_use", "blacksmith"}},
      {&qm::sound_script::talk_2_play, {"talk_2"}},
      {&qm::sound_script::kill_play_3, {"kill_3"}},
  };
  qm::sound_script* p = player;
  for (const auto& [fn, clips] : rows) {
    // Without this, each row would also see the clips of the rows before it.
    h.audio().clear();
    (p->*fn)();
    EXPECT_EQ(played(), clips);
  }
}

TEST_F(sound_fixture, KillLockAllowsOneVariantPerFifthOfASecond) {
  player->kill_play();
  // The first call's clip count depends on its roll (the third variant comes without a second
  // hit), so the locked call is measured as one more than this, not against a fixed number.
  const std::size_t after_first = played().size();
  h.advance(0.1);
  player->kill_play();  // locked: the hit only
  ASSERT_EQ(played().size(), after_first + 1);
  EXPECT_EQ(played().back(), "hit_1");
  EXPECT_EQ(kill_variants(), 1u);
  h.advance(0.15);  // 0.25 s after the first call: the lock has cleared
  player->kill_play();
  EXPECT_EQ(kill_variants(), 2u);
}

// The two calls come with no time between them, so any lock held by the first would leave the
// count at 1.
TEST_F(sound_fixture, KillPlay2NeverLocks) {
  player->kill_play_2();
  player->kill_play_2();
  EXPECT_FALSE(player->kill_sound_play_bool);
  EXPECT_EQ(kill_variants(), 2u);
}

TEST_F(sound_fixture, KillVariantClipsByRoll) {
  // Roll 1 plays kill_1 and hit_2, roll 2 kill_2 and hit_1, roll 3 kill_3 alone; find seeds for each.
  for (int want = 1; want <= 3; ++want) {
    // The probe starts from the same seed as the shared generator, so its first draw foretells the
    // roll kill_play_2 makes. A seed is used only when that draw is the wanted one, and the shared
    // generator must not be drawn from between seeding and the call.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
      eng::random().seed(seed);
      eng::rng probe(seed);
      if (probe.range_int(1, 4) != want) continue;
      h.audio().clear();
      player->kill_play_2();
      ASSERT_EQ(player->ran_kill, want);
      const std::vector<std::vector<std::string>> expect = {
          {"hit_1", "kill_1", "hit_2"}, {"hit_1", "kill_2", "hit_1"}, {"hit_1", "kill_3"}};
      // Rolls count from 1 and the table from 0, so roll 2 reads row 1: hit_1, kill_2, hit_1.
      EXPECT_EQ(played(), expect[want - 1]);
      break;
    }
  }
}

TEST_F(sound_fixture, LevelUpLockClearsAfterTheFirstPendingSecond) {
  player->level_up_play();  // t = 0: plays
  h.advance(0.5);
  player->level_up_play();  // t = 0.5: silent
  EXPECT_EQ(h.audio().one_shot_count("level_up"), 1u);
  h.advance(0.7);           // t = 1.2: the first sequence cleared the lock at 1.0
  player->level_up_play();
  EXPECT_EQ(h.audio().one_shot_count("level_up"), 2u);
}

// The first clip sounds at once and the second waits. A second at scale 0 adds nothing to that
// wait, while 0.35 s at scale 1 completes it.
TEST_F(sound_fixture, DelayedPartsWaitInScaledTime) {
  player->blacksmith_play();
  EXPECT_EQ(h.audio().one_shot_count("blacksmith"), 1u);
  h.set_time_scale(0.0f);  // a pop-up pauses the game
  h.advance(1.0);
  EXPECT_EQ(h.audio().one_shot_count("blacksmith"), 1u);
  h.set_time_scale(1.0f);
  h.advance(0.35);
  EXPECT_EQ(h.audio().one_shot_count("blacksmith"), 2u);

  // Nothing sounds on the call itself; the first variant is out by 0.2 s and the second by 0.32 s.
  player->kill_play_boss_many_play();
  EXPECT_EQ(kill_variants(), 0u);
  h.advance(0.2);
  EXPECT_EQ(kill_variants(), 1u);
  h.advance(0.12);
  EXPECT_EQ(kill_variants(), 2u);
}

TEST_F(sound_fixture, DisabledSourceIsSilentButStillRollsAndLocks) {
  eng::context().effects->set_enabled(false);
  player->kill_play();
  player->coin_drop_play();
  EXPECT_TRUE(played().empty());
  EXPECT_TRUE(player->kill_sound_play_bool);
  EXPECT_GE(player->ran_kill, 1);
  // Clips asked for while the source was off are not made up later: item_get is the only one
  // recorded.
  eng::context().effects->set_enabled(true);
  player->item_get_play();
  EXPECT_EQ(played(), std::vector<std::string>{"item_get"});
}

// The stored number is the state before the toggle: going from on to off writes 1, going back on
// writes 0.
TEST_F(sound_fixture, SoundOnOffTogglesAndStoresTheFormerState) {
  player->sound_on_off();
  EXPECT_FALSE(eng::context().effects->enabled());
  EXPECT_EQ(h.store().get_int("SOUND_CHK"), 1);
  player->sound_on_off();
  EXPECT_TRUE(eng::context().effects->enabled());
  EXPECT_EQ(h.store().get_int("SOUND_CHK"), 0);
}

// The generator is not seeded here. If the three clips are equally likely, 60 picks miss one of
// them with a chance below one in ten billion.
TEST_F(sound_fixture, CoinDropPicksEveryClip) {
  for (int i = 0; i < 60; ++i) player->coin_drop_play();
  EXPECT_GT(h.audio().one_shot_count("coin_drop_1"), 0u);
  EXPECT_GT(h.audio().one_shot_count("coin_drop_2"), 0u);
  EXPECT_GT(h.audio().one_shot_count("coin_drop_3"), 0u);
}

}  // namespace
