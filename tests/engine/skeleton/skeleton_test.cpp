/*
 * Tests eng::skeleton, which plays named animations on numbered tracks, and eng::rig_library,
 * which checks and stores the rig definitions a skeleton is built from. Most tests set an
 * animation, queue others behind it, step update by a fixed delta and check which entry plays and
 * at what time. Others cover slot attachments, where a value set by hand, the keys of playing
 * animations and the rig's default compete for what a slot shows. Refused names are checked
 * through the shared log capture, which the fixture clears before a test and unmutes after it.
 */
#include "engine/skeleton/skeleton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace {

// The game hands the frame's scaled delta over as a float.
constexpr float kDt = 1.0f / 60.0f;

// Durations are picked so that hand-overs fall on whole frames at 60 Hz, such as 0.8 s at frame 48
// and 0.5 s at frame 30. The library is a local that ends with this function, and the shared
// pointer keeps the definition alive for the skeleton.
std::shared_ptr<const eng::rig_def> hero_rig() {
  eng::rig_def def;
  def.name = "hero";
  def.animations = {{"idle", 1.0f},   {"walk", 1.0f},  {"run", 0.5f},     {"attack", 0.8f},
                    {"damage", 0.4f}, {"die", 0.7f},   {"revival", 1.2f}, {"swing", 0.6f}};
  def.skins = {"default", "soldier", "mdefault"};
  def.slots = {{"weapon", ""}, {"body", "body"}};
  eng::rig_library lib;
  return lib.add(std::move(def));
}

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::set_quiet(true);
    eng::log::clear();
  }
  void TearDown() override { eng::log::set_quiet(false); }
  void frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) fig.update(dt);
  }
  // Built anew for each test, as gtest makes a fresh fixture object, so no track or skin carries
  // over.
  eng::skeleton fig{hero_rig()};
};

// ---- when a queued entry takes over ----

struct queue_case {
  const char* what;
  const char* first;
  bool first_loop;
  int frames_before_add;  // the queue call comes after this many frames of the first entry
  float delay;
  int takes_over_at;  // first update (counted from the first entry's start) that shows "idle"
  float dt = kDt;
};

// gtest finds this by argument-dependent lookup and prints the description in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const queue_case& c, std::ostream* os) { *os << c.what; }

// gtest allows only letters, digits and underscores in these names, so the free-text description
// can't be used and the index takes its place.
std::string case_name(const ::testing::TestParamInfo<queue_case>& p) { return "case" + std::to_string(p.index); }

class QueueTiming : public SkeletonTest, public ::testing::WithParamInterface<queue_case> {};

TEST_P(QueueTiming, QueuedEntryTakesOverInItsFrame) {
  const queue_case& c = GetParam();
  ASSERT_TRUE(fig.set_animation(0, c.first, c.first_loop));
  // Runs before the queue call, so a case can add its entry in the middle of a cycle or after a
  // one-shot has ended.
  frames(c.frames_before_add, c.dt);
  ASSERT_TRUE(fig.add_animation(0, "idle", true, c.delay));
  // Checks the name at every update, not just at the hand-over, so one frame early fails as surely
  // as one frame late. It goes two frames past the change to see that the new entry stays.
  for (int f = c.frames_before_add + 1; f <= c.takes_over_at + 2; ++f) {
    fig.update(c.dt);
    const std::string expected = f >= c.takes_over_at ? "idle" : c.first;
    ASSERT_EQ(fig.current_animation(0), expected) << c.what << ", frame " << f;
  }
  EXPECT_TRUE(fig.loop(0));
  EXPECT_EQ(fig.queued_count(0), 0u);
}

// A delay above 0 counts from the start of the entry in front; 0 means the end of its current
// cycle. Run, 0.5 s long and queued after 72 frames (1.2 s), ends its cycle at 1.5 s, frame 90.
// With delay 1 the moment, 1.0 s, has passed, so frame 73 takes over. With 0.02 s steps, 26 frames
// are 0.52 s and the cycle ends at 1.0 s, frame 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueueTiming,
    ::testing::Values(
        queue_case{"delay 0 behind a 0.8 s one-shot: at 0.8 s", "attack", false, 0, 0.0f, 48},
        queue_case{"delay 0 behind a looping 1.0 s entry: at 1.0 s", "walk", true, 0, 0.0f, 60},
        queue_case{"delay 1 behind a looping 0.5 s run: 1 s after its start", "run", true, 0, 1.0f, 60},
        queue_case{"delay 2.5 behind a looping 1.0 s entry", "walk", true, 0, 2.5f, 150},
        queue_case{"delay 0 queued mid-cycle: the end of that cycle (1.5 s)", "run", true, 72, 0.0f, 90},
        queue_case{"delay 1 queued after 1.2 s: already due, next update", "run", true, 72, 1.0f, 73},
        queue_case{"delay 0 behind a finished one-shot: next update", "attack", false, 60, 0.0f, 61},
        queue_case{"negative delay counts as 0", "attack", false, 0, -0.3f, 48},
        // 40 steps of 0.02f sum to a hair below 0.8: still the 40th step
        queue_case{"fixed steps: 0.8 s one-shot", "attack", false, 0, 0.0f, 40, 0.02f},
        queue_case{"fixed steps: looping 1.0 s entry", "walk", true, 0, 0.0f, 50, 0.02f},
        queue_case{"fixed steps: queued mid-cycle", "run", true, 26, 0.0f, 50, 0.02f}),
    case_name);

TEST_F(SkeletonTest, OverflowCarriesIntoTheNewEntry) {
  fig.set_animation(0, "attack", false);  // 0.8 s
  fig.add_animation(0, "idle", true, 0.0f);
  // Three steps reach 0.75 s, just short of the 0.8 s end. The fourth reaches 1.0 s, and the 0.2 s
  // beyond the end belongs to idle; dropping it would make chained animations drift with the frame
  // rate.
  frames(3, 0.25f);
  EXPECT_EQ(fig.current_animation(0), "attack");
  fig.update(0.25f);  // 1.0 s: idle has run for 0.2 s
  EXPECT_EQ(fig.current_animation(0), "idle");
  EXPECT_NEAR(fig.track_time(0), 0.2, 1e-7);
}

TEST_F(SkeletonTest, QueuedEntriesPlayInTurn) {
  fig.set_animation(0, "revival", false);  // 1.2 s
  fig.add_animation(0, "swing", true, 0.0f);  // 0.6 s loop, 1.2 s .. 1.8 s
  fig.add_animation(0, "idle", true, 0.0f);
  auto q = fig.queued(0);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].animation, "swing");
  // due_after is measured from the start of the entry in front, not from now: 1.2 s after revival
  // starts, then 0.6 s after swing starts.
  EXPECT_NEAR(q[0].due_after, 1.2, 1e-6);
  EXPECT_EQ(q[1].animation, "idle");
  EXPECT_NEAR(q[1].due_after, 0.6, 1e-6);

  // Pairs of frame and name on both sides of the two hand-overs: 1.2 s is frame 72, 1.8 s is frame
  // 108. The last pair, far later, shows that idle stays once the queue is empty.
  const std::vector<std::pair<int, std::string>> expect = {
      {71, "revival"}, {72, "swing"}, {107, "swing"}, {108, "idle"}, {400, "idle"}};
  int f = 0;
  for (const auto& [frame, name] : expect) {
    // The numbers in the table count from the start, so the loop steps just the difference.
    frames(frame - f);
    f = frame;
    EXPECT_EQ(fig.current_animation(0), name) << "frame " << frame;
  }
}

TEST_F(SkeletonTest, SeveralHandOversInOneUpdate) {
  fig.set_animation(0, "attack", false);      // ends at 0.8
  fig.add_animation(0, "swing", true, 0.0f);  // 0.8 .. 1.4
  fig.add_animation(0, "idle", true, 0.0f);
  // One long step passes both ends: 0.8 s go to attack, 0.6 s to one cycle of swing, and the
  // remaining 0.6 s to idle. Handling one hand-over per update would leave swing playing.
  fig.update(2.0);
  EXPECT_EQ(fig.current_animation(0), "idle");
  EXPECT_NEAR(fig.track_time(0), 0.6, 1e-6);
}

TEST_F(SkeletonTest, OneShotHoldsItsLastFrame) {
  fig.set_animation(0, "die", false);
  frames(120);
  EXPECT_EQ(fig.current_animation(0), "die");
  EXPECT_FALSE(fig.loop(0));
  EXPECT_TRUE(fig.is_complete(0));
  // The time is held at the stored float duration exactly, so the expected value is 0.7f widened
  // to double; the literal 0.7 would differ. The track time, by contrast, runs on to about 2.0 s.
  EXPECT_EQ(fig.animation_time(0), static_cast<double>(0.7f));
  EXPECT_EQ(fig.progress(0), 1.0f);
  EXPECT_GT(fig.track_time(0), 1.9);
}

TEST_F(SkeletonTest, LoopWrapsItsTime) {
  fig.set_animation(0, "walk", true);
  frames(30);
  EXPECT_FALSE(fig.is_complete(0));
  frames(60);  // 1.5 s
  // For a loop, complete means that at least one cycle has ended: false at 0.5 s, true at 1.5 s,
  // where the wrapped time is 0.5 s.
  EXPECT_TRUE(fig.is_complete(0));
  EXPECT_NEAR(fig.animation_time(0), 0.5, 1e-5);
  EXPECT_NEAR(fig.progress(0), 0.5f, 1e-5f);
}

TEST_F(SkeletonTest, SetReplacesAtOnceAndDropsTheQueue) {
  fig.set_animation(0, "walk", true);
  fig.add_animation(0, "idle", true, 0.0f);
  frames(30);
  ASSERT_TRUE(fig.set_animation(0, "damage", false));
  EXPECT_EQ(fig.current_animation(0), "damage");
  EXPECT_EQ(fig.track_time(0), 0.0);
  EXPECT_EQ(fig.queued_count(0), 0u);
  // 200 frames go far beyond the end of walk's cycle at 1.0 s, where the queued idle would have
  // taken over had it survived the set.
  frames(200);
  EXPECT_EQ(fig.current_animation(0), "damage");
}

TEST_F(SkeletonTest, AddOnAnEmptyTrack) {
  fig.add_animation(0, "idle", true, 0.0f);
  EXPECT_EQ(fig.current_animation(0), "idle");  // at once, like set

  // With nothing playing, the delay counts from the call itself: 0.5 s is frame 30. Until then the
  // track is empty, and its name reads as an empty string.
  fig.add_animation(1, "swing", false, 0.5f);
  EXPECT_EQ(fig.current_animation(1), "");
  frames(29);
  EXPECT_EQ(fig.current_animation(1), "");
  frames(1);
  EXPECT_EQ(fig.current_animation(1), "swing");
  EXPECT_EQ(fig.current_animation(0), "idle");  // tracks are independent
}

TEST_F(SkeletonTest, ClearTracksEmptiesEveryTrack) {
  fig.set_animation(0, "walk", true);
  fig.add_animation(0, "idle", true, 0.0f);
  fig.set_animation(2, "swing", true);
  fig.clear_tracks();
  EXPECT_EQ(fig.current_animation(0), "");
  EXPECT_EQ(fig.current_animation(2), "");
  EXPECT_EQ(fig.queued_count(0), 0u);
  // Two seconds of updates, so an entry left in some queue would have had time to start.
  frames(120);
  EXPECT_EQ(fig.current_animation(0), "");
  // A cleared track behaves like one never used: an entry added with delay 0 starts at once.
  fig.add_animation(0, "idle", true, 0.0f);
  EXPECT_EQ(fig.current_animation(0), "idle");

  fig.set_animation(3, "run", true);
  fig.clear_track(3);
  EXPECT_EQ(fig.current_animation(3), "");
  EXPECT_EQ(fig.current_animation(0), "idle");
}

TEST_F(SkeletonTest, FigureTimeScaleMultipliesTheStep) {
  fig.set_time_scale(0.5f);
  fig.set_animation(0, "walk", true);
  fig.add_animation(0, "idle", true, 0.0f);
  // At half speed, walk's 1.0 s takes 120 frames, so the hand-over is scaled along with the
  // playback.
  frames(119);
  EXPECT_EQ(fig.current_animation(0), "walk");
  frames(1);
  EXPECT_EQ(fig.current_animation(0), "idle");
  // Scale 0 freezes the figure: the exact comparison below would catch even a tiny step.
  fig.set_time_scale(0.0f);
  const double t = fig.track_time(0);
  frames(10);
  EXPECT_EQ(fig.track_time(0), t);
}

TEST_F(SkeletonTest, UnknownAnimationLogsAndChangesNothing) {
  fig.set_animation(0, "walk", true);
  fig.add_animation(0, "idle", true, 0.0f);
  frames(10);
  const double t = fig.track_time(0);

  EXPECT_FALSE(fig.set_animation(0, "fly", true));
  EXPECT_TRUE(eng::log::contains("'fly'"));
  EXPECT_FALSE(fig.add_animation(0, "swim", true, 0.0f));
  EXPECT_TRUE(eng::log::contains("'swim'"));
  // track_count is one past the last valid index, so it is refused like an unknown name. Reading a
  // negative track gives an empty name.
  EXPECT_FALSE(fig.set_animation(eng::skeleton::track_count, "walk", true));

  EXPECT_EQ(fig.current_animation(0), "walk");
  // A refused call must leave the running entry and its queue as they were; restarting walk would
  // put the time back to 0.
  EXPECT_EQ(fig.track_time(0), t);
  EXPECT_EQ(fig.queued_count(0), 1u);
  EXPECT_EQ(fig.current_animation(-1), "");
}

// ---- skin, slots, colour ----

TEST_F(SkeletonTest, SkinChangeDropsTheWeaponAttachment) {
  EXPECT_EQ(fig.skin(), "default");
  EXPECT_EQ(fig.attachment("weapon"), "");
  ASSERT_TRUE(fig.set_attachment("weapon", "weapon/036"));
  EXPECT_EQ(fig.attachment("weapon"), "weapon/036");

  // A skin change puts slots back to their defaults: the weapon becomes empty, while the body slot
  // returns to "body".
  ASSERT_TRUE(fig.set_skin("soldier"));
  EXPECT_EQ(fig.skin(), "soldier");
  EXPECT_EQ(fig.attachment("weapon"), "");
  EXPECT_EQ(fig.attachment("body"), "body");

  fig.set_attachment("weapon", "weapon/012");
  fig.set_attachment("body", "");  // an emptied slot reads as empty, not as its default
  EXPECT_EQ(fig.attachment("body"), "");
  fig.set_to_setup_pose();
  EXPECT_EQ(fig.attachment("weapon"), "");
  EXPECT_EQ(fig.attachment("body"), "body");
}

TEST_F(SkeletonTest, UnknownSkinOrSlotLogsAndChangesNothing) {
  fig.set_skin("mdefault");
  fig.set_attachment("weapon", "weapon/036");
  // The refusal must come before the slots are reset, or a misspelt skin would cost the figure its
  // weapon.
  EXPECT_FALSE(fig.set_skin("knight"));
  EXPECT_TRUE(eng::log::contains("'knight'"));
  EXPECT_EQ(fig.skin(), "mdefault");
  EXPECT_EQ(fig.attachment("weapon"), "weapon/036");

  EXPECT_FALSE(fig.set_attachment("shield", "shield/1"));
  EXPECT_TRUE(eng::log::contains("'shield'"));
  EXPECT_EQ(fig.attachment("shield"), "");
}

// A knight who wears his helmet in his battle animations and takes it off to rest: "helm" is keyed on by
// "fight_idle" and "fight_run", off by "rest", and left alone by "walk".
std::shared_ptr<const eng::rig_def> knight_rig(eng::rig_library& lib) {
  eng::rig_def def;
  def.name = "knight";
  // The inner pairs are slot and attachment. An empty attachment is a key as well: it hides the
  // helm, unlike walk, which has no pair and leaves the slot to lower tracks or the default.
  def.animations = {{"fight_idle", 1.0f, {{"helm", "helm"}}},
                    {"fight_run", 0.5f, {{"helm", "helm"}}},
                    {"rest", 1.0f, {{"helm", ""}}},
                    {"walk", 1.0f},
                    {"wave", 0.4f, {{"helm", "crown"}}}};
  def.skins = {"default", "gold"};
  def.slots = {{"helm", ""}, {"weapon", ""}};
  return lib.add(std::move(def));
}

// Adds a second figure, built from the knight rig, beside the base fixture's hero. Its frames
// hides the inherited one, so a call in these tests steps the knight and leaves fig alone.
class KeyedSlots : public SkeletonTest {
 protected:
  void SetUp() override {
    SkeletonTest::SetUp();
    knight = eng::skeleton(knight_rig(lib));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) knight.update(kDt);
  }
  eng::rig_library lib;
  eng::skeleton knight;
};

TEST_F(KeyedSlots, TheSlotShowsWhatThePlayingAnimationKeys) {
  struct step {
    const char* animation;
    const char* helm;  // what the slot shows while it plays
  };
  // "walk" keys nothing: the slot falls back to its empty default, not to the last key.
  const step steps[] = {{"fight_idle", "helm"}, {"rest", ""}, {"fight_run", "helm"}, {"walk", ""}, {"wave", "crown"}};
  EXPECT_EQ(knight.attachment("helm"), "") << "the setup pose, before any animation";
  // The steps run in this order on purpose: walk follows an animation that shows the helm, so a
  // key that lingered would be seen.
  for (const step& s : steps) {
    ASSERT_TRUE(knight.set_animation(0, s.animation, true));
    EXPECT_EQ(knight.attachment("helm"), s.helm) << s.animation;
    EXPECT_EQ(knight.attachment("weapon"), "") << "a slot no animation keys, under " << s.animation;
  }
}

TEST_F(KeyedSlots, AQueuedAnimationKeysTheSlotWhenItTakesOver) {
  knight.set_animation(0, "fight_run", true);
  knight.add_animation(0, "rest", true, 0.0f);
  frames(29);  // 0.483 s: still running
  EXPECT_EQ(knight.attachment("helm"), "helm");
  // Frame 31 is about 0.517 s, one frame past the hand-over at 0.5 s.
  frames(2);  // past 0.5 s: resting
  EXPECT_EQ(knight.current_animation(0), "rest");
  EXPECT_EQ(knight.attachment("helm"), "");
}

// Where several tracks key one slot, the highest track that has a key decides. A higher track
// without a key doesn't cover the one below it.
TEST_F(KeyedSlots, AHigherTrackKeysOverALowerOne) {
  knight.set_animation(0, "fight_idle", true);
  knight.set_animation(1, "rest", true);
  EXPECT_EQ(knight.attachment("helm"), "");
  knight.set_animation(1, "walk", true);  // keys nothing: track 0's key shows
  EXPECT_EQ(knight.attachment("helm"), "helm");
  knight.clear_track(1);
  knight.set_animation(1, "wave", false);
  EXPECT_EQ(knight.attachment("helm"), "crown");
  frames(30);  // the one-shot wave holds its last frame, and its key with it
  EXPECT_EQ(knight.attachment("helm"), "crown");
}

TEST_F(KeyedSlots, ASetAttachmentHoldsThroughKeysUntilTheSkinOrSetupPoseDropsIt) {
  knight.set_animation(0, "fight_idle", true);
  // An attachment set by hand outranks the animation keys, and an empty one counts as set: the
  // helm stays off although the playing animation keys it on.
  ASSERT_TRUE(knight.set_attachment("helm", ""));
  EXPECT_EQ(knight.attachment("helm"), "");
  knight.set_animation(0, "fight_run", true);
  EXPECT_EQ(knight.attachment("helm"), "") << "a later keying animation does not put it back";
  // The change clears the hand-set value but doesn't stop the animation, so fight_run's key
  // decides again at once.
  ASSERT_TRUE(knight.set_skin("gold"));
  EXPECT_EQ(knight.attachment("helm"), "helm") << "the skin change drops it: the key shows again";
  knight.set_attachment("helm", "crown");
  knight.set_to_setup_pose();
  EXPECT_EQ(knight.attachment("helm"), "helm");
}

TEST(RigLibrary, AKeyOnASlotTheRigDoesNotHaveIsDropped) {
  eng::log::set_quiet(true);
  eng::log::clear();
  eng::rig_library lib;
  eng::rig_def def;
  def.name = "squire";
  // One key names a slot the rig lacks and one a slot it has. The bad key alone is dropped, with a
  // log line, and the rig is still stored with the good one.
  def.animations = {{"idle", 1.0f, {{"cloak", "cloak"}, {"helm", "helm"}}}};
  def.slots = {{"helm", ""}};
  auto stored = lib.add(std::move(def));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(eng::log::contains("'cloak'"));
  eng::skeleton squire(stored);
  squire.set_animation(0, "idle", true);
  EXPECT_EQ(squire.attachment("helm"), "helm");
  EXPECT_EQ(squire.attachment("cloak"), "");
  eng::log::set_quiet(false);
}

TEST_F(SkeletonTest, AlphaReadsBackExactly) {
  // Compared exactly, with values outside 0 to 1 and others that an 8-bit channel couldn't hold,
  // so neither clamping nor rounding would pass.
  for (float a : {0.37f, 0.0f, 1.0f, -0.25f, 1.5f, 1e-7f, 0.1f + 0.2f}) {
    fig.set_alpha(a);
    EXPECT_EQ(fig.alpha(), a);
  }
  fig.set_color({0.2f, 0.4f, 0.6f, 1.0f});
  fig.set_alpha(0.37f);
  // set_alpha replaces the fourth component alone; red, green and blue keep what set_color gave
  // them.
  EXPECT_EQ(fig.get_color(), (eng::color{0.2f, 0.4f, 0.6f, 0.37f}));

  EXPECT_EQ(fig.black_tint(), eng::color::clear());
  fig.set_black_tint({0.7f, 0.7f, 0.7f, 1.0f});
  EXPECT_EQ(fig.black_tint(), (eng::color{0.7f, 0.7f, 0.7f, 1.0f}));
}

// ---- listeners ----

TEST_F(SkeletonTest, ListenersSeeStartsAndCompletions) {
  std::vector<std::string> seen;
  fig.set_start_listener([&](int track, const std::string& a) {
    seen.push_back("start " + std::to_string(track) + " " + a);
  });
  fig.set_complete_listener([&](int track, const std::string& a) {
    seen.push_back("done " + std::to_string(track) + " " + a);
  });
  fig.set_animation(0, "attack", false);
  fig.add_animation(0, "walk", true, 0.0f);
  frames(48 + 120);  // attack ends at 0.8 s, walk then loops twice
  // No start is reported for attack: set_animation puts it on directly, and the start heard here
  // comes from the queued hand-over. The 120 frames after 0.8 s hold two full cycles of walk,
  // hence two completions.
  const std::vector<std::string> expect = {"done 0 attack", "start 0 walk", "done 0 walk", "done 0 walk"};
  EXPECT_EQ(seen, expect);
}

TEST_F(SkeletonTest, ListenerMayChangeTheFigure) {
  // The listener replaces the very entry whose completion is being reported, so update can't go on
  // using that entry after the call.
  fig.set_complete_listener([&](int, const std::string& a) {
    if (a == "die") fig.set_animation(0, "revival", false);
  });
  fig.set_animation(0, "die", false);
  frames(42);  // 0.7 s
  EXPECT_EQ(fig.current_animation(0), "revival");
  // Die ends at 0.7 s, frame 42. The new entry begins at 0 because set_animation starts afresh,
  // unlike a queued hand-over, which carries the overflow.
  EXPECT_EQ(fig.track_time(0), 0.0);
}

// ---- rig library ----

TEST(RigLibrary, RegistersByNameAndCleansBadData) {
  eng::log::set_quiet(true);
  eng::log::clear();
  eng::rig_library lib;
  eng::rig_def def;
  def.name = "slime";
  def.animations = {{"idle", 0.9f}, {"hop", -1.0f}};
  def.skins = {"green", "red"};
  ASSERT_TRUE(lib.add(def));
  EXPECT_TRUE(eng::log::contains("'hop'"));
  ASSERT_TRUE(lib.contains("slime"));
  // The negative duration is stored as 0 and logged; the entry keeps its place in the list, so its
  // index stays valid.
  EXPECT_EQ(lib.find("slime")->animations[1].duration, 0.0f);
  // A definition without a name can't be found again, so it is refused and a null pointer comes
  // back.
  EXPECT_FALSE(lib.add(eng::rig_def{}));

  eng::skeleton slime(lib, "slime");
  // This rig has no skin called "default", and the first in its list is taken.
  EXPECT_EQ(slime.skin(), "green");
  EXPECT_TRUE(slime.set_animation(0, "idle", true));

  eng::skeleton ghost(lib, "ghost");  // unknown rig: an empty figure, never a crash
  EXPECT_TRUE(eng::log::contains("'ghost'"));
  // With no rig behind it the figure knows no animation, so sets are refused, slots read empty and
  // update has nothing to move.
  EXPECT_FALSE(ghost.set_animation(0, "idle", true));
  EXPECT_EQ(ghost.attachment("weapon"), "");
  ghost.update(1.0);
  eng::log::set_quiet(false);
}

}  // namespace
