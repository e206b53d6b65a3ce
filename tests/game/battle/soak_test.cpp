// The auto play soak: its hero is the strongest the save keeps and passes the story bosses, past stage 1000
// too; a stage that stands still stops it with where and why; and game time is the engine's, which runs a
// frame of at most a third of a second.
#include "tools/soak/soak.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/store/kv_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/state_fields.hpp"

namespace {

TEST(Soak, AFrameLongerThanTheEnginesThirdOfASecondIsRefused) {
  qm::game_state gs;
  EXPECT_EQ(qm::soak::frame_refused(1.0 / 60.0), "");
  EXPECT_EQ(qm::soak::frame_refused(1.0 / 3.0), "");
  for (double frame : {0.34, 0.5, 2.0, 0.0, -1.0}) {
    EXPECT_NE(qm::soak::frame_refused(frame), "") << frame;
  }
  qm::soak::options o;
  o.frame = 0.5;
  const qm::soak::report r = qm::soak::run(gs, o);
  EXPECT_NE(r.error, "");
  EXPECT_EQ(r.game_seconds, 0.0);
}

// Every value the soak seeds is one the load keeps as it stands: nothing of its hero is clamped away.
TEST(Soak, TheHerosValuesAreOnesTheSaveKeeps) {
  eng::kv_store store;
  store.open_in_memory();
  qm::soak::seed_hero(store);
  int seeded = 0;
  for (const qm::state::field& f : qm::state::fields()) {
    if (!store.has_key(f.key) || f.type != qm::state::kind::int32) continue;
    const std::string text = std::to_string(store.get_int(f.key));
    const qm::state::verdict v = qm::state::check(f, text);
    EXPECT_EQ(v.why, qm::state::fault::none) << f.key << " " << text;
    EXPECT_EQ(v.text, text) << f.key;
    ++seeded;
  }
  EXPECT_GE(seeded, 8);
  EXPECT_EQ(store.get_int("PET_4_LEVEL"), 1) << "the fourth pet, without which the stage-1000 boss cannot fall";
  EXPECT_EQ(store.get_int("STAT_ATK"), 99998) << "a point for each level-up from 1 to the top level, 99999";
}

TEST(Soak, TheHeroPassesTheStage1000BossAndGoesOn) {
  qm::game_state gs;
  qm::soak::options o;
  o.hours = 0.1;
  o.frame = 0.1;
  o.seed = [](eng::kv_store& s) { qm::soak::seed_hero(s, 997); };
  const qm::soak::report r = qm::soak::run(gs, o);
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.stalled) << r.stall_stage << ": " << r.stall_why;
  EXPECT_EQ(r.first_stage, 997);
  EXPECT_GT(r.last_stage, 1001);
  EXPECT_EQ(r.falls, 0);
  EXPECT_TRUE(r.auto_play_on);
  EXPECT_NEAR(r.game_seconds, 360.0, 0.2);
  EXPECT_NEAR(r.stages_per_game_hour(), r.stages_cleared() * 10.0, 0.1);
}

// The hero the soak used to play, at level 300 with 300 points of CRI and without the fourth pet, loses to
// stage 1000's story boss:
// auto play goes back to the fourth wave after it, again and again. The soak stops there and says so.
TEST(Soak, AStageThatStandsStillStopsTheSoakWithWhereAndWhy) {
  qm::game_state gs;
  qm::soak::options o;
  o.hours = 1.0;
  o.frame = 0.1;
  o.stall_seconds = 300.0;
  o.seed = [](eng::kv_store& s) {
    qm::soak::seed_hero(s, 1000);
    s.set_int("PET_4_LEVEL", 0);
    s.set_int("PLAYER_LEVEL", 300);
    s.set_int("STAT_CRI", 300);
  };
  std::string said;
  const qm::soak::report r = qm::soak::run(gs, o, [&said](const std::string& line) { said += line; });
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.stalled);
  EXPECT_EQ(r.stall_stage, 1000);
  EXPECT_EQ(r.last_stage, 1000);
  EXPECT_NEAR(r.game_seconds, 300.0, 1.0) << "it stops where it stands, not at the end of its hour";
  EXPECT_NE(r.stall_why.find("lost to the stage's boss"), std::string::npos) << r.stall_why;
  EXPECT_NE(said.find("stage 1000 has not advanced"), std::string::npos) << said;
  EXPECT_NE(said.find(r.stall_why), std::string::npos) << said;
}

// Half a game-hour of auto play by the soak's own hero at sixty frames a second, sampled every five
// game-minutes, against the figures of the game before its physics world tested the triggers of still bodies
// itself (bench --soak 0.5 at 1/60 s, the samples): the same stage, kills, bosses and pickups asked for
// (gold, iron, keys, gems) at every sample, and the same keys and gems arrived. Gold and iron are left out:
// which pickup finds its pool full turns on where the flying ones are to the last bit.
TEST(Soak, AStretchOfPlayKeepsItsStagesKillsAndDrops) {
  qm::game_state gs;
  struct sample {
    int stage;
    long long kills, bosses;
    std::array<int, 4> drops;
    int keys, gems;
  };
  const std::vector<sample> before = {
      {1, 0, 0, {0, 0, 0, 0}, 0, 0},
      {15, 620, 14, {1107, 463, 35, 19}, 45, 19},
      {29, 1247, 28, {2191, 881, 70, 39}, 115, 39},
      {43, 1849, 43, {3272, 1323, 105, 60}, 218, 60},
      {58, 2475, 57, {4367, 1764, 136, 82}, 326, 82},
      {72, 3096, 72, {5444, 2184, 169, 104}, 455, 103},
      {87, 3699, 86, {6502, 2643, 202, 123}, 630, 123},
  };
  qm::soak::options o;
  o.hours = 0.5;
  o.frame = 1.0 / 60.0;
  o.sample_seconds = 300.0;
  const qm::soak::report r = qm::soak::run(gs, o);
  ASSERT_EQ(r.error, "");
  std::vector<qm::soak::tally> seen = r.tallies;
  seen.push_back(r.end);
  ASSERT_EQ(seen.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const sample& b = before[i];
    const qm::soak::tally& t = seen[i];
    const std::string at = "game-minute " + std::to_string(i * 5) + ": " + t.line();
    EXPECT_EQ(t.stage, b.stage) << at;
    EXPECT_EQ(t.kills, b.kills) << at;
    EXPECT_EQ(t.bosses, b.bosses) << at;
    EXPECT_EQ(t.drops, b.drops) << at;
    EXPECT_EQ(t.keys, b.keys) << at;
    EXPECT_EQ(t.gems, b.gems) << at;
  }
}

}  // namespace

namespace {

// Two hundred stages of auto play by the soak's hero at sixty frames a second, sampled every ten game-minutes:
// the figures of the game as it stood before its code was rearranged (the stages, kills, bosses, every pickup
// asked for and lost to a full pool, and the gold, iron, keys and gems the hero holds). A change that only moves
// code keeps every one. Gold and iron follow where the flying pickups are to the last bit, so a change to the
// physics world's contact order can move them: such a change takes the figures again and says so.
TEST(Soak, TwoHundredStagesOfAutoPlayKeepTheirFigures) {
  qm::game_state gs;
  const std::vector<std::string> before = {
      "stage 1 kills 0 bosses 0 drops 0 0 0 0 gold 0 iron 0 keys 0 gems 0 lost 0 0 0 0",
      "stage 29 kills 1247 bosses 28 drops 2191 881 70 39 gold 188894 iron 23950 keys 115 gems 39 lost 0 38 0 0",
      "stage 58 kills 2475 bosses 57 drops 4367 1764 136 82 gold 1470602 iron 188251 keys 326 gems 82 lost 0 75 0 0",
      "stage 87 kills 3699 bosses 86 drops 6502 2643 202 123 gold 4871652 iron 635815 keys 630 gems 123 lost 0 119 0 "
      "0",
      "stage 116 kills 4952 bosses 115 drops 9178 3652 289 157 gold 12756775 iron 1553046 keys 1163 gems 157 lost 131 "
      "234 0 0",
      "stage 145 kills 6195 bosses 144 drops 12160 4728 383 207 gold 26927776 iron 3113540 keys 1868 gems 207 lost 337 "
      "394 0 0",
      "stage 174 kills 7459 bosses 173 drops 15125 5763 474 256 gold 48104370 iron 5407116 keys 2681 gems 256 lost 519 "
      "522 0 0",
      "stage 203 kills 8722 bosses 202 drops 18106 6826 568 298 gold 77290079 iron 8604006 keys 3662 gems 298 lost 766 "
      "684 0 0",
  };
  qm::soak::options o;
  o.hours = 70.0 / 60.0;
  o.frame = 1.0 / 60.0;
  o.sample_seconds = 600.0;
  const qm::soak::report r = qm::soak::run(gs, o);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.falls, 0);
  std::vector<std::string> seen;
  for (const qm::soak::tally& t : r.tallies) seen.push_back(t.line());
  if (seen.size() < before.size()) seen.push_back(r.end.line());
  ASSERT_EQ(seen.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(seen[i], before[i]) << "game-minute " << i * 10;
  EXPECT_EQ(r.end.line(), before.back());
}

}  // namespace
