// A story step's drops on the game scene: the pickups each drop throws out and what they pay on landing,
// kept out of the store by a quit in the middle of the scene and stored once the scene is seen to its end;
// the scripted chest and the summon boxes.
#include <cmath>
#include <string>

#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/content/content.hpp"
#include "game/rewards/gold_get_script.hpp"
#include "tests/game/story/fixture_story.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


// The iron pickup's worth at stage 46 without an iron bonus: the nearest whole number to 46 x 46 x 0.1
// (211.6), plus 1.
constexpr int kIronAt46 = 213;
// A key pickup's worth at stage 13: the nearest whole number to 0.05 x 13 (0.65), plus 1.
constexpr int kKeyAt13 = 2;

// Adds nothing to scene_fixture; it names the suite of the plain test and is the common base of
// the two parameterised fixtures.
class drop_calls : public scene_fixture {};

struct grant_case {
  const char* op;
  int stage;
  // Gains, not totals: the test adds them to its own starting amounts. The key drop's 5 pickups of
  // 2 make 10, so 7 keys become 17.
  int gems, keys, iron, ent;  // what the landed pickups (or the box) add
};

// gtest finds this by argument type, so it has to stay in the namespace of grant_case; a failure
// then prints the operation instead of raw bytes.
void PrintTo(const grant_case& c, std::ostream* os) { *os << c.op; }

class drop_grants : public drop_calls, public ::testing::WithParamInterface<grant_case> {};

// Follows one drop through three stages: paid into the running game, absent from the store after
// leaving mid-scene, and stored once the scene has been pressed to its end.
TEST_P(drop_grants, PayOnLandingAndReachTheStoreOnlyWithTheScenesEnd) {
  const grant_case& c = GetParam();
  // A second step follows the one with the drop, so the scene still has something to play after
  // the pickups have landed.
  play(c.stage, {std::string(kStop) + "show none\ndrop " + c.op + "\nwait 1\nnext", "show none\nnext"});
  // Known amounts to measure from. The iron bonus must be 0, because kIronAt46 is worked out
  // without one.
  gs.game.gem_total = 40;
  gs.game.key_total = 7;
  gs.game.iron_total = eng::decimal(500);
  gs.game.iron_bonus = 0;
  gs.game.summon_ent_lv = 1;
  // Puts the starting amounts into the store before the scene begins; the checks after the quit
  // compare against exactly these.
  game().game_save();

  ev().event_chk();
  EXPECT_FALSE(h->log_contains("not in the game yet"));
  // Landing and payment are awaited together, for at most 8 seconds. For the iron drop, 7 pickups
  // of 213 make 1491, so the iron must reach 1991.
  ASSERT_TRUE(run_until([&] { return landed() && gs.game.gem_total == 40 + c.gems && gs.game.key_total == 7 + c.keys &&
                                     gs.game.iron_total == eng::decimal(500 + c.iron) && gs.game.summon_ent_lv == 1 + c.ent; },
                        8.0))
      << "gems " << gs.game.gem_total << ", keys " << gs.game.key_total << ", iron " << gs.game.iron_total.to_string()
      << ", Ent " << gs.game.summon_ent_lv;
  // Leaves time for a late second payment to show before the same totals are checked again.
  h->advance(1.0);
  EXPECT_EQ(gs.game.gem_total, 40 + c.gems) << "nothing paid twice";
  EXPECT_EQ(gs.game.key_total, 7 + c.keys);
  EXPECT_EQ(gs.game.iron_total, eng::decimal(500 + c.iron));
  // The quit below proves something only while the scene is still running, so the test stops here
  // if it has ended.
  ASSERT_TRUE(ev().scene_running());

  // The player leaves in the middle of the scene.
  game().on_application_pause(true);
  game().on_application_quit();
  // The running game already holds the gains, 55 gems in the first case, while the store must
  // still say 40.
  EXPECT_EQ(stored("GEM_TOTAL"), 40);
  EXPECT_EQ(stored("KEY_TOTAL"), 7);
  EXPECT_EQ(stored_text("IRON_TOTAL"), "500");
  EXPECT_EQ(stored("SUMMON_ENT_LV"), 1);
  EXPECT_EQ(stored("EVENT_OK_COUNT"), c.stage - 1) << "the scene plays again, from the same state";

  // The same game goes on without reloading, so the gains in memory are still there to be stored.
  game().on_application_pause(false);
  press_to_end();
  // The stored count reaching this stage marks the scene as finished; the save that follows must
  // now let the gains through.
  ASSERT_TRUE(run_until([&] { return stored("EVENT_OK_COUNT") == c.stage; }, 5.0));
  game().game_save();
  EXPECT_EQ(stored("GEM_TOTAL"), 40 + c.gems) << "seen to its end, the drop is the game's";
  EXPECT_EQ(stored("KEY_TOTAL"), 7 + c.keys);
  EXPECT_EQ(stored_text("IRON_TOTAL"), std::to_string(500 + c.iron));
  EXPECT_EQ(stored("SUMMON_ENT_LV"), 1 + c.ent);
}

// The operation names become test names, so each must be unique within the suite and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(steps, drop_grants,
                         ::testing::Values(grant_case{"gem_drop_event", 3, 15, 0, 0, 0},
                                           grant_case{"key_drop_event", 13, 4, 5 * kKeyAt13, 0, 0},
                                           grant_case{"gem_iron_drop_event", 46, 15, 0, 7 * kIronAt46, 0},
                                           grant_case{"summon_ent_first_get", 19, 0, 0, 0, 1}),
                         [](const auto& p) { return std::string(p.param.op); });

TEST_F(drop_calls, TheScriptedChestIsTossedDownBesideTheHeroAndFadesWithoutAGrant) {
  play(13, {std::string(kStop) + "sound equip_1_play\ndrop treasure_event\nwait 0.5\nnext"});
  // Taken before event_chk starts the toss, so that they are the amounts and the place from before
  // the drop.
  const int gems = gs.game.gem_total, keys = gs.game.key_total;
  eng::scene_object* chest = h->object("treasure_chest_obj");
  auto* sprite = chest->get_component<eng::sprite_renderer>();
  auto* body = chest->get_component<eng::rigid_body>();
  const eng::vec3 hero = h->object("player")->world_position();
  ev().event_chk();
  EXPECT_EQ(sprite->sprite(), "chest_gold_closed");
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
  EXPECT_NEAR(chest->world_position().x, hero.x + 230.0f, 0.5f);
  EXPECT_EQ(body->type(), eng::body_type::dynamic);
  h->advance(1.6);
  EXPECT_EQ(body->type(), eng::body_type::static_body) << "it lies where it fell";
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
  // With the 1.6 seconds above, 5.2 seconds after the toss: still fully visible at the first
  // check, gone at this one.
  h->advance(3.0 + 0.6);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f) << "faded out after its hold";
  EXPECT_EQ(gs.game.gem_total, gems);
  EXPECT_EQ(gs.game.key_total, keys);
}

struct box_case {
  const char* op;
  int stage;
  // Used as an index twice: 14 picks the row name_14 of the text table and element 14 of the
  // sprite list.
  int summon;  // the box's summon
  int ent;     // what the Ent's level gains
};

void PrintTo(const box_case& c, std::ostream* os) { *os << c.op; }

class summon_boxes : public drop_calls, public ::testing::WithParamInterface<box_case> {};

// Checks the box's label and picture at once, then its flight by position. The Ent's level starts
// at 3, so the first box must make it 4 and the other leave it at 3.
TEST_P(summon_boxes, ShowTheirSummonAndOnlyTheFirstRaisesALevel) {
  const box_case& c = GetParam();
  play(c.stage, {std::string(kStop) + "show none\ndrop " + c.op + "\nwait 4\nnext"});
  gs.game.summon_ent_lv = 3;
  const std::string owned = gs.game.summon_save_string;
  eng::scene_object* box = h->object("summon_box_fly");
  ev().event_chk();
  const std::string name = tsv_cell("summon_texts.tsv", "name_" + std::to_string(c.summon), "ENGLISH");
  // An empty name would reduce the expected label to its bare prefix, so the test stops here.
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(text_of("summon_box_fly_Text"), "Summon : " + name);
  EXPECT_EQ(h->find<eng::ui_image>("summon_box_fly_Image")->sprite_name(),
            qm::content::sprite_list("summon_box_fly_sprite_script")[std::size_t(c.summon)]);
  EXPECT_FALSE(shown("summon_lv_up_obj"));
  EXPECT_EQ(gs.game.summon_ent_lv, 3 + c.ent);
  EXPECT_EQ(gs.game.summon_save_string, owned) << "the summon itself comes with the scene's end";
  h->advance(2.0);
  // Distance from the point (0, 400): a box at (30, 440) is 50 away and passes.
  EXPECT_LT(std::hypot(box->local_position().x, box->local_position().y - 400.0f), 60.0f) << "flown in";
  h->advance(3.0);
  EXPECT_EQ(box->local_position().x, 1000.0f) << "parked again after its show";
}

INSTANTIATE_TEST_SUITE_P(steps, summon_boxes,
                         ::testing::Values(box_case{"summon_ent_first_get", 19, 0, 1},
                                           box_case{"summon_ares_get", 450, 14, 0}),
                         [](const auto& p) { return std::string(p.param.op); });

}  // namespace
}  // namespace qm_test
