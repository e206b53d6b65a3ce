// The achievements on the real scene: each track's thresholds, goals and rewards, the bars, claims that pay
// once from the reward table, a counter far past its steps, the total-damage track beyond the 64-bit range,
// the stars, the home badge and the lock, the claim flash, and what the load makes of stored steps and
// kill counts.
#include <climits>
#include <functional>
#include <string>

#include "engine/numeric/decimal.hpp"
#include "game/rewards/archive_script.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::archive_script;
using qm::testing::rewards_fixture;
using as = archive_script;

// What each track counts, as the game raises it, and its steps as the rules give them: the counter value that
// opens each step (the stage track counts the stage the hero has reached, one past the one cleared), and the
// English goal texts.
struct track_case {
  // One-based track number. The tables here are zero-based, so track k sits at kTracks[k - 1] and
  // kKeys[k - 1], and the row must stand in that place.
  int k;
  // Writes the raw counter only and draws nothing. Most targets are int fields, so the 64-bit
  // value is narrowed; the thresholds used here all fit.
  std::function<void(qm::game_state&, std::int64_t)> set;
  // A step opens when the counter equals its threshold, so the tests probe threshold - 1 (closed)
  // and threshold (open). For the stage track that is 10 and then 11.
  std::int64_t thresholds[5];
  const char* goals[5];
};

// Keep the rows in order of k without gaps: the bar test finds a track by kTracks[c.k - 1], not by
// searching for k.
const track_case kTracks[] = {
    {1,
     [](qm::game_state& gs, std::int64_t v) { gs.game.stage_num = int(v); },
     {11, 51, 101, 251, 501},
     {"Stage 10", "Stage 50", "Stage 100", "Stage 250", "Stage 500 "}},
    {2,
     [](qm::game_state& gs, std::int64_t v) { gs.game.player_level = int(v); },
     {30, 100, 250, 500, 1000},
     {"Level 30", "Level 100", "Level 250", "Level 500", "Level 1000"}},
    {3,
     [](qm::game_state& gs, std::int64_t v) { gs.game.damage_total = eng::decimal(v); },
     {300, 1000, 20000, 1000000, 1000000000},
     {"ATK 300", "ATK 1000", "ATK 20000(20K)", "ATK 1000000(1M)", "ATK 1000000000(1G)"}},
    {4,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.monster_kill_count = v; },
     {1000, 5000, 20000, 50000, 100000},
     {"Monster kill 1000", "Monster kill 5000", "Monster kill 20K", "Monster kill 50K", "Monster kill 100k"}},
    {5,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.monster_kill_count_2 = v; },
     {20, 100, 300, 600, 1000},
     {"Boss kills 20", "Boss kills 100", "Boss kills 300", "Boss kills 600", "Boss kills 1000"}},
    {6,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.upgrade_count = int(v); },
     {50, 100, 200, 500, 1000},
     {"Weapon upgrade 50 times", "Weapon upgrade 100 times", "Weapon upgrade 200 times", "Weapon upgrade 500 times",
      "Weapon upgrade 1000 times"}},
    {7,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.blacksmith_make_count = int(v); },
     {10, 20, 30, 40, 50},
     {"Produced 10 times", "Produced 20 times", "Produced 30 times", "Produced 40 times", "Produced 50 times"}},
    {8,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.combo_max = int(v); },
     {300, 500, 700, 1000, 1500},
     {"Combo 300", "Combo 500", "Combo 700", "Combo 1000", "Combo 1500"}},
    {9,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.dungeon_count = int(v); },
     {5, 10, 25, 50, 100},
     {"Dungeon 5 enters", "Dungeon 10 enters", "Dungeon 25 enters", "Dungeon 50 enters", "Dungeon 100 enters"}},
    {10,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.heal_count = int(v); },
     {50, 100, 150, 200, 300},
     {"Healing 50 times", "Healing 100 times", "Healing 150 times", "Healing 200 times", "Healing 300 times"}},
    {11,
     [](qm::game_state& gs, std::int64_t v) { gs.archive.magic_count = int(v); },
     {50, 100, 150, 200, 300},
     {"Lightning 50 times", "Lightning 100 times", "Lightning 150 times", "Lightning 200 times",
      "Lightning 300 times"}},
    {12,
     [](qm::game_state& gs, std::int64_t v) { gs.game.revival_count = int(v); },
     {2, 5, 10, 20, 40},
     {"Rebirth 2 times", "Rebirth 5 times", "Rebirth 10 times", "Rebirth 20 times", "Rebirth 40 times"}},
};
// Gems for steps 1 to 5, the same for every track. They add up to 1200, the total that several
// tests expect from a finished track.
constexpr int kRewards[] = {50, 100, 200, 350, 500};
// Store keys in track order. A claim must write its new step number here at once, without a full
// save.
constexpr const char* kKeys[] = {"ARCHIVE_STEP_1_STAGE",  "ARCHIVE_STEP_2_LEVEL",  "ARCHIVE_STEP_3_ATK",
                                 "ARCHIVE_STEP_4_KILL_1", "ARCHIVE_STEP_5_KILL_2", "ARCHIVE_STEP_6_UPGRADE",
                                 "ARCHIVE_STEP_7_MAKE",   "ARCHIVE_STEP_8_COMBO",  "ARCHIVE_STEP_9_DUNGEON",
                                 "ARCHIVE_STEP_10_HEAL",  "ARCHIVE_STEP_11_MAGIC", "ARCHIVE_STEP_12_REVIVAL"};

class achievements : public rewards_fixture {
 protected:
  // Dereferences the lookup directly, so the scene must have been started with start_at() first.
  archive_script& archive() { return *h.find_component<archive_script>(); }
  // Every counter at 0 (the stage at 1, the hero at level 1), then the panel drawn again.
  void zero_counters() {
    // Only the counters in gs change; the claimed steps stay as they are. What is on screen
    // follows when the caller runs archive_set() or home_set().
    for (const track_case& t : kTracks) t.set(gs, 0);
    // The loop has just written 0 to the stage and the level as well, so these two lines must come
    // after it.
    gs.game.stage_num = 1;
    gs.game.player_level = 1;
  }
  // Builds the scene name of a part of a row, for example archive_9_btn_obj for track 9 and
  // "btn_obj".
  std::string track(int k, std::string_view part) { return "archive_" + std::to_string(k) + "_" + std::string(part); }
  // Reads the visible button, so the answer is as old as the last draw of the panel.
  bool claimable(int k) { return shown(track(k, "btn_obj")); }
  // The drawn percentage, 0 to 100; bar_scale is zero-based, so track 1 is element 0.
  int bar(int k) { return archive().bar_scale[std::size_t(k - 1)]; }
  std::string goal(int k) { return text_of(track(k, "info_text")); }
  // The reward label is named archive_item_<k>_gem_text, a different pattern from the other parts,
  // so track() cannot build it.
  std::string reward(int k) { return text_of("archive_item_" + std::to_string(k) + "_gem_text"); }
  // Number of steps already claimed, 0 to 5, read from the game state and not from the screen.
  int claimed(int k) { return *as::claimed_field(gs, k); }
  // Goes through the button as a player would. Tests that need to get past a hidden button call
  // archive_btn_click() themselves.
  void claim(int k) { press(track(k, "btn_obj")); }
};

// Each pass claims one step, and the next pass builds on it, so the steps must run in order from 1
// to 5 within a track.
TEST_F(achievements, EachStepOpensAtItsThresholdAndPaysItsReward) {
  start_at(400);
  open("archive");
  for (const track_case& t : kTracks) {
    for (int s = 1; s <= 5; ++s) {
      SCOPED_TRACE("track " + std::to_string(t.k) + " step " + std::to_string(s));
      zero_counters();
      // Lowering the counter to zero must not take back claimed steps; the s - 1 claims of the
      // earlier passes still stand.
      ASSERT_EQ(claimed(t.k), s - 1);
      t.set(gs, t.thresholds[s - 1] - 1);
      archive().archive_set();
      EXPECT_FALSE(claimable(t.k));
      EXPECT_EQ(goal(t.k), t.goals[s - 1]);
      EXPECT_EQ(reward(t.k), std::to_string(kRewards[s - 1]));
      // The star counts claimed steps, not reached ones, so it stays at s - 1 until the claim is
      // made.
      EXPECT_EQ(sprite_of(track(t.k, "star_Image")), "archive_star_" + std::to_string(s - 1));
      t.set(gs, t.thresholds[s - 1]);
      archive().archive_set();
      ASSERT_TRUE(claimable(t.k));
      EXPECT_EQ(bar(t.k), 100);
      // Read just before the claim because the total keeps growing over all tracks and steps; only
      // the difference belongs to this step.
      const int gems = gs.game.gem_total;
      claim(t.k);
      EXPECT_EQ(gs.game.gem_total, gems + kRewards[s - 1]);
      EXPECT_EQ(claimed(t.k), s);
      EXPECT_EQ(h.store().get_int(kKeys[t.k - 1]), s);
      EXPECT_EQ(h.store().get_int("GEM_TOTAL"), gs.game.gem_total);
    }
    EXPECT_EQ(goal(t.k), "Complete");
    EXPECT_FALSE(shown(track(t.k, "gem_set_obj")));
    EXPECT_EQ(bar(t.k), 100);
    EXPECT_EQ(sprite_of(track(t.k, "star_Image")), "archive_star_5");
  }
  // Every track paid 1200 gems.
  EXPECT_EQ(gs.game.gem_total, 12 * 1200);
}

// The bar is the counter plus a small offset, divided by the open step's threshold, rounded to the
// nearest percent and capped at 100. Nothing is claimed here, so the first threshold applies
// throughout.
TEST_F(achievements, TheBarShowsTheCountersShareOfTheOpenStep) {
  start_at(400);
  open("archive");
  zero_counters();
  const struct {
    int k;
    std::int64_t value;
    int bar;
  } cases[] = {
      {1, 1, 10},     // 1.1 of 11
      {1, 11, 100},   // 101 shown as 100
      {9, 0, 2},      // 0.1 of 5
      {11, 25, 50},   // lightning half way
      {12, 0, 0},     // 0.001 of 2
      {12, 1, 50},    // 1.001 of 2
      {4, 999, 100},  // 99.91 rounds up, yet the step still waits
      {3, 150, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("track " + std::to_string(c.k) + " at " + std::to_string(c.value));
    kTracks[c.k - 1].set(gs, c.value);
    archive().archive_set();
    EXPECT_EQ(bar(c.k), c.bar);
    // Whether a step can be claimed depends on the counter itself, never on the rounded bar: 999
    // of 1000 kills draws 100 but offers no button.
    EXPECT_EQ(claimable(c.k), c.value >= kTracks[c.k - 1].thresholds[0]);
  }
}

TEST_F(achievements, StageElevenPaysFiftyAndOpensStageFifty) {
  start_at(400);
  gs.game.stage_num = 11;
  open("archive");
  EXPECT_EQ(bar(1), 100);
  ASSERT_TRUE(claimable(1));
  EXPECT_EQ(reward(1), "50");
  // Cleared after opening, so the total below is exactly what the claim paid.
  gs.game.gem_total = 0;
  claim(1);
  EXPECT_EQ(gs.game.gem_total, 50);
  EXPECT_EQ(h.store().get_int("ARCHIVE_STEP_1_STAGE"), 1);
  // No archive_set() is called after the claim, so the claim itself must redraw the row with the
  // next goal.
  EXPECT_EQ(goal(1), "Stage 50");
  // The same counter is now measured against 51 instead of 11: 21.76 percent, rounded up to 22.
  EXPECT_EQ(bar(1), 22);  // 11.1 / 51
  EXPECT_FALSE(claimable(1));
}

TEST_F(achievements, ACounterPastEveryStepPaysEachStepOnceInARow) {
  start_at(400);
  gs.archive.dungeon_count = 120;
  open("archive");
  gs.game.gem_total = 0;
  for (int s = 1; s <= 5; ++s) {
    // The button has to be back right after each claim, since 120 is past the last threshold of
    // 100.
    ASSERT_TRUE(claimable(9)) << s;
    claim(9);
  }
  EXPECT_EQ(gs.game.gem_total, 50 + 100 + 200 + 350 + 500);
  EXPECT_EQ(goal(9), "Complete");
  EXPECT_FALSE(shown(track(9, "gem_set_obj")));
  EXPECT_FALSE(claimable(9));
  EXPECT_EQ(bar(9), 100);
  // A complete track pays nothing more, whatever calls it.
  archive().archive_btn_click(9);
  EXPECT_EQ(gs.game.gem_total, 1200);
  EXPECT_EQ(claimed(9), 5);
}

TEST_F(achievements, AClaimPaysOnceAndOnlyWhenItsStepIsReached) {
  start_at(400);
  // With thresholds of 50 and 100, a count of 60 leaves exactly one claim to make.
  gs.archive.heal_count = 60;  // step 1 reached, step 2 not
  open("archive");
  gs.game.gem_total = 0;
  archive().archive_btn_click(10);
  // A second press before the row is drawn again, or a stale binding, pays nothing.
  archive().archive_btn_click(10);
  // Had the second call paid step 2 as well, the total would be 150.
  EXPECT_EQ(gs.game.gem_total, 50);
  EXPECT_EQ(claimed(10), 1);
  EXPECT_EQ(h.store().get_int("ARCHIVE_STEP_10_HEAL"), 1);
  // Neither does a track number outside the twelve.
  for (int num : {0, 13, -1}) archive().archive_btn_click(num);
  EXPECT_EQ(gs.game.gem_total, 50);
}

TEST_F(achievements, AClaimPaysFromTheRewardTableNotFromTheLabel) {
  start_at(400);
  gs.archive.combo_max = 300;
  open("archive");
  gs.game.gem_total = 1000;
  // Changed after the panel was drawn. A payout read from the label would give 1000999 instead of
  // 1050.
  h.find<eng::ui_text>("archive_item_8_gem_text")->set_text("999999");
  claim(8);
  EXPECT_EQ(gs.game.gem_total, 1050);
}

TEST_F(achievements, GemsSaturateAtTheirLargestValue) {
  start_at(400);
  gs.archive.magic_count = 50;
  open("archive");
  // Only 10 of the 50 gems fit. A plain int addition would overflow, so the sum has to stop at the
  // maximum.
  gs.game.gem_total = INT32_MAX - 10;
  claim(11);
  EXPECT_EQ(gs.game.gem_total, INT32_MAX);
  // The step counts as claimed even though part of its reward was cut off.
  EXPECT_EQ(claimed(11), 1);
}

TEST_F(achievements, ATotalDamageBeyondTheLongRangeKeepsItsStepsToClaim) {
  start_at(400);
  open("archive");
  // The first two values still fit a 64-bit integer; the third, with 27 digits, is far above its
  // limit of about 9.2 x 10^18 and can only be given as text.
  for (const char* damage : {"10000000000000000", "10000000000000001", "123456789012345678901234567"}) {
    SCOPED_TRACE(damage);
    gs.archive.archive_step_3_atk = 0;
    gs.game.damage_total = *eng::decimal::parse(damage);
    archive().archive_set();
    // Drawing the panel must not advance or complete the track by itself, however large the damage
    // is.
    EXPECT_EQ(claimed(3), 0);
    EXPECT_EQ(goal(3), "ATK 300");
    EXPECT_EQ(bar(3), 100);
    EXPECT_TRUE(claimable(3));
  }
  gs.game.gem_total = 0;
  // Uses the 27-digit damage left by the loop's last pass, which lies past all five thresholds.
  for (int s = 1; s <= 5; ++s) claim(3);
  EXPECT_EQ(gs.game.gem_total, 1200);
  EXPECT_EQ(goal(3), "Complete");
}

TEST_F(achievements, TheBadgeLightsWhileAClaimWaitsUnlessTheAchievementsAreLocked) {
  start_at(400);
  zero_counters();
  home().home_set();
  EXPECT_FALSE(shown("new_achive"));
  // Exactly the first threshold of the upgrade track, so one claim is waiting.
  gs.archive.upgrade_count = 50;
  home().home_set();
  EXPECT_TRUE(shown("new_achive"));
  // Locked: the badge stays off, though a claim waits.
  h.object("lock_archive")->set_active(true);
  // Runs the badge check alone after the lock object was switched on by hand; the waiting claim
  // from above is still there.
  archive().new_archive_chk();
  EXPECT_FALSE(shown("new_achive"));
}

TEST_F(achievements, TheClaimFlashPlaysOverTheClaimedRowAndEndsClear) {
  start_at(400);
  gs.archive.blacksmith_make_count = 10;
  open("archive");
  // Taken after the panel opens, so sounds played before the claim do not count.
  const std::size_t got = played("get_achive"), item = played("item_get");
  claim(7);
  EXPECT_EQ(played("get_achive"), got + 1);
  EXPECT_EQ(played("item_get"), item + 1);
  auto* img = h.find<eng::ui_image>("archive_get_effect_obj");
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->color().a, 1.0f);
  EXPECT_EQ(img->sprite_name(), "fx_archive_get_0");
  const eng::scene_object* btn = h.object("archive_7_btn_obj");
  // The flash is one shared object, so it has to be moved to the claimed row; its height is
  // compared with the centre of that row's button.
  const float btn_y = eng::ui::canvas_rect(*btn, btn->get_component<eng::ui_rect>()->size()).cy;
  EXPECT_NEAR(local("archive_get_effect_obj").y, btn_y, 0.01f);
  // Four waits of 0.033 s to the last frame, which gives way to transparency at once.
  run(0.25);
  // The flash ends by turning transparent. The 0.25 s run leaves room beyond the 4 x 0.033 = 0.132
  // s it needs.
  EXPECT_EQ(img->color().a, 0.0f);
}

TEST_F(achievements, StoredStepsAreReadWithinTheirFiveSteps) {
  // The lambda fills the store before the load reads it, so the values below have passed through
  // the load's limits.
  start_at(400, [](eng::kv_store& st) {
    st.set_int("ARCHIVE_STEP_1_STAGE", -1);
    st.set_int("ARCHIVE_STEP_2_LEVEL", INT32_MIN);
    st.set_int("ARCHIVE_STEP_6_UPGRADE", 9);
    st.set_int("ARCHIVE_STEP_7_MAKE", 3);
    st.set_int("UPGRADE_COUNT", -40);
    st.set_int("DUNGEON_COUNT", INT32_MIN);
  });
  // Counts are never below zero.
  EXPECT_EQ(gs.archive.upgrade_count, 0);
  EXPECT_EQ(gs.archive.dungeon_count, 0);
  EXPECT_EQ(gs.archive.archive_step_1_stage, 0);
  EXPECT_EQ(gs.archive.archive_step_2_level, 0);
  // Steps are clamped to 0..5: 9 becomes 5, -1 becomes 0, and 3 stays. Step 5 then shows as a
  // finished track.
  EXPECT_EQ(gs.archive.archive_step_6_upgrade, 5);
  EXPECT_EQ(gs.archive.archive_step_7_make, 3);
  open("archive");
  EXPECT_EQ(sprite_of(track(1, "star_Image")), "archive_star_0");
  EXPECT_EQ(sprite_of(track(2, "star_Image")), "archive_star_0");
  EXPECT_EQ(goal(1), "Stage 10");
  EXPECT_EQ(goal(6), "Complete");
  EXPECT_EQ(sprite_of(track(6, "star_Image")), "archive_star_5");
}

TEST_F(achievements, StoredKillCountsParseAsWholeNumbersOrZero) {
  const struct {
    const char* stored;
    std::int64_t count;
  } cases[] = {{"", 0},
               {"12345678901234", 12345678901234},
               {"abc", 0},
               {"12x", 0},
               {"-5", 0},
               {"99999999999999999999", 0},
               {"9223372036854775807", INT64_MAX}};
  // Parsing is all or nothing: "12x" gives 0, not 12, and a number too large for 64 bits gives 0
  // instead of the maximum, while INT64_MAX itself is accepted.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The fixture is started once per case, so the old scene and state go first; otherwise a count
    // from the previous case could hide a failed load.
    h.scenes().unload();
    gs.reset();
    start_at(400, [&c](eng::kv_store& st) {
      st.set_string("MONSTER_KILL_COUNT", c.stored);
      st.set_string("MONSTER_KILL_COUNT_2", c.stored);
    });
    EXPECT_EQ(gs.archive.monster_kill_count, c.count);
    EXPECT_EQ(gs.archive.monster_kill_count_2, c.count);
    // The text is kept as stored, even where the count was refused and became 0.
    EXPECT_EQ(gs.archive.monster_kill_count_string, c.stored);
  }
  // A count far past the last step fills the bar and leaves the steps to claim.
  open("archive");
  // The last case is still loaded, so this runs with INT64_MAX kills, where careless arithmetic in
  // the bar would overflow.
  EXPECT_TRUE(claimable(4));
  EXPECT_EQ(bar(4), 100);
}

TEST_F(achievements, CountersGoToTheFullSaveAndComeBack) {
  start_at(400);
  // Above the 32-bit range, so a narrowing anywhere between save and load would show. All eight
  // counters get different values, so two swapped keys would show too.
  gs.archive.monster_kill_count = 5000000000LL;
  gs.archive.monster_kill_count_2 = 77;
  gs.archive.upgrade_count = 12;
  gs.archive.blacksmith_make_count = 3;
  gs.archive.combo_max = 321;
  gs.archive.dungeon_count = 4;
  gs.archive.heal_count = 5;
  gs.archive.magic_count = 6;
  game().game_save();
  // Kill counts are stored as decimal text, unlike the step numbers, which are stored as ints.
  EXPECT_EQ(h.store().get_string("MONSTER_KILL_COUNT"), "5000000000");
  restart();
  EXPECT_EQ(gs.archive.monster_kill_count, 5000000000LL);
  EXPECT_EQ(gs.archive.monster_kill_count_2, 77);
  EXPECT_EQ(gs.archive.upgrade_count, 12);
  EXPECT_EQ(gs.archive.blacksmith_make_count, 3);
  EXPECT_EQ(gs.archive.combo_max, 321);
  EXPECT_EQ(gs.archive.dungeon_count, 4);
  EXPECT_EQ(gs.archive.heal_count, 5);
  EXPECT_EQ(gs.archive.magic_count, 6);
}

}  // namespace
