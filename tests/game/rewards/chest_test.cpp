// The reward chest on the virtual clock: the boss chest's hop, two hits, opening and fade; the weapon
// reveal; the gold chest's specials and content roll; the story's chest; the adventure chest's gold.
#include <string>

#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/texts/text_script.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/equipment/blacksmith_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "tests/game/rewards/loot_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::currency;
using qm_test::loot_fixture;

class Chest : public loot_fixture {
 protected:
  eng::sprite_renderer& chest() { return *h->find<eng::sprite_renderer>("treasure_chest_obj"); }
  eng::rigid_body& chest_body() { return *h->find<eng::rigid_body>("treasure_chest_obj"); }
  // Frames until the chest shows the picture; the time it took, or a negative number.
  double until_picture(const std::string& name, double seconds) {
    const double start = now();
    return run_until([&] { return chest().sprite() == name && chest().alpha() > 0.0f; }, seconds) ? now() - start
                                                                                                     : -1.0;
  }
  void first_boss() {
    gs.monster.now_monster_num = 0;
    gs.game.stage_num = 1;
    gs.game.event_ok_count = 0;
    for (int n = 1; n < 72; ++n) gs.game.sword_level[n] = 0;
  }
};

// One frame of 1/60 s is the clock's grain.
constexpr double frame = 1.0 / 60.0;

TEST_F(Chest, TheBossChestHopsOutIsHitTwiceOpensAndFades) {
  first_boss();
  clear_pools();
  gold->item_drop();
  // Nine bursts 0.03 s apart, then 0.3 s: the closed weapon chest at the hero's side.
  const double shown = until_picture("chest_weapon_closed", 2.0);
  ASSERT_GT(shown, 0.0);
  EXPECT_NEAR(shown, 0.27 + 0.3, 0.06);
  EXPECT_EQ(chest().alpha(), 1.0f);
  EXPECT_EQ(chest_body().type(), eng::body_type::dynamic);
  EXPECT_EQ(chest_body().gravity_scale(), 300.0f);
  const eng::vec3 hero = h->object("player")->world_position();
  EXPECT_NEAR(h->object("treasure_chest_obj")->world_position().x, hero.x + 230.0f, 1.0f);
  EXPECT_GT(h->object("treasure_chest_obj")->world_position().y, hero.y) << "it hops up first";
  h->audio().clear();
  const int gold_before = int(coins());

  // Two hits at 1.4 s and 1.9 s; at the second it opens, settles and bursts.
  const double opened = until_picture("chest_weapon_open", 3.0);
  ASSERT_GT(opened, 0.0);
  EXPECT_NEAR(opened, 1.9, 2 * frame);
  EXPECT_EQ(chest_body().type(), eng::body_type::static_body);
  EXPECT_NEAR(h->object("treasure_chest_obj")->world_position().y, hero.y + 58.0f, 4.0f) << "landed beside the hero";
  h->advance(0.3);
  EXPECT_EQ(int(coins()) - gold_before, 9) << "three bursts of gold, iron, gold, gold";
  EXPECT_EQ(irons(), 3u);

  // At 3.9 s it fades in ten steps of 0.033 s and stays where it is, invisible.
  ASSERT_TRUE(run_until([&] { return chest().alpha() < 1.0f; }, 3.0));
  ASSERT_TRUE(run_until([&] { return chest().alpha() == 0.0f; }, 1.0));
  h->advance(1.0);
  EXPECT_EQ(chest().alpha(), 0.0f);
}

TEST_F(Chest, TheBossChestOpensOnTheClock) {
  first_boss();
  clear_pools();
  gold->item_drop();
  ASSERT_GT(until_picture("chest_weapon_closed", 2.0), 0.0);
  const double shown = now();
  ASSERT_GT(until_picture("chest_weapon_open", 3.0), 0.0);
  EXPECT_NEAR(now() - shown, 1.9, 2 * frame);
  ASSERT_TRUE(run_until([&] { return chest().alpha() < 1.0f; }, 3.0));
  EXPECT_NEAR(now() - shown, 3.9, 2 * frame);
  ASSERT_TRUE(run_until([&] { return chest().alpha() == 0.0f; }, 1.0));
  // Ten waits of 0.033 s: two frames each.
  EXPECT_NEAR(now() - shown, 3.9 + 10 * 2 * frame, 2 * frame);
}

TEST_F(Chest, TheFirstBossRevealsWeapon1AsARecipe) {
  first_boss();
  gs.blacksmith.new_sword_get_num = 10000;
  h->object("new_blacksmith")->set_active(false);
  gold->item_drop();
  ASSERT_GT(until_picture("chest_weapon_open", 4.0), 0.0);
  EXPECT_EQ(gs.game.sword_level[1], -1);
  EXPECT_EQ(h->store().get_int("SWORD_1_LEVEL", 0), -1) << "stored at once";
  EXPECT_EQ(gs.blacksmith.new_sword_get_num, 1);
  EXPECT_TRUE(h->object("new_blacksmith")->active_self());
  EXPECT_EQ(gold->treasure_chest_fly_and_out_step_int, 1) << "the weapon box flies in";
  EXPECT_EQ(h->find<eng::ui_image>("weapon_box_fly_Image")->sprite_name(), "weapon_9");
  EXPECT_FALSE(h->find<eng::ui_text>("weapon_box_fly_Text")->text().empty());
}

// An owned weapon 1 is never set back to a recipe: the first chest reveals the next unknown weapon.
TEST_F(Chest, TheFirstBossNeverDemotesAnOwnedWeapon1) {
  first_boss();
  gs.game.sword_level[1] = 5;
  h->store().set_int("SWORD_1_LEVEL", 5);
  gold->item_drop();
  ASSERT_GT(until_picture("chest_weapon_open", 4.0), 0.0);
  EXPECT_EQ(gs.game.sword_level[1], 5);
  EXPECT_EQ(h->store().get_int("SWORD_1_LEVEL", 0), 5);
  EXPECT_EQ(gs.game.sword_level[2], -1);
  EXPECT_EQ(gs.blacksmith.new_sword_get_num, 2);
}

TEST_F(Chest, AWeaponChestWithNothingLeftForTheStageRevealsNothingAndKeepsTheMarker) {
  gs.game.stage_num = 9;
  gs.game.event_ok_count = 100;
  for (int n = 1; n < 72; ++n) gs.game.sword_level[n] = n <= 10 ? -1 : 0;
  gs.sword.sword_get_total_int = 5;  // the reveal roll always succeeds below 10
  gs.blacksmith.new_sword_get_num = 7;
  gold->treasure_chest_open_sword_get();
  EXPECT_EQ(gs.blacksmith.new_sword_get_num, 7);
  EXPECT_EQ(gs.game.sword_level[11], 0);
  EXPECT_EQ(gold->treasure_chest_fly_and_out_step_int, 0) << "no box";
  gs.game.stage_num = 10;
  gold->sword_get_void();
  EXPECT_EQ(gs.game.sword_level[11], -1);
  EXPECT_EQ(gs.blacksmith.new_sword_get_num, 11);
}

TEST_F(Chest, TheRevealRollSucceedsOneTimeInNAndNeverPast70) {
  gs.game.stage_num = 300;
  gs.game.event_ok_count = 100;
  const std::pair<int, int> cases[] = {{9, 1}, {10, 2}, {45, 3}, {65, 5}};
  for (const auto& [known, n] : cases) {
    gs.sword.sword_get_total_int = known;
    eng::random().seed(std::uint64_t(known));
    int revealed = 0;
    for (int i = 0; i < 900; ++i) {
      for (int w = 1; w < 72; ++w) gs.game.sword_level[w] = 0;
      gold->sword_get_void();
      revealed += gs.game.sword_level[1] == -1 ? 1 : 0;
    }
    EXPECT_NEAR(revealed / 900.0, 1.0 / n, 0.04) << known << " known";
  }
  gs.sword.sword_get_total_int = 71;
  for (int w = 1; w < 72; ++w) gs.game.sword_level[w] = 0;
  gold->sword_get_void();
  EXPECT_EQ(gs.game.sword_level[1], 0);
}

// The gold chest's content roll pays only its pickups before story progress 19, whatever it rolls; from
// 19 each roll names its content.
TEST_F(Chest, TheGoldChestsContentRoll) {
  gs.game.stage_num = 120;
  gs.monster.monster_face_num = 31;  // the wolf boss: its chest raises the wolf summon
  for (const int story : {18, 600}) {
    gs.game.event_ok_count = story;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      eng::random().seed(seed);
      gs.game.armor_save_string = "ab";
      for (char c = 'h'; c <= 't'; ++c) *qm::armor_script::armor_get_flag(gs, c) = false;
      gs.game.summon_wolf_lv = 3;
      for (int n = 1; n < 72; ++n) gs.game.sword_level[n] = 0;
      gs.sword.sword_get_total_int = 0;
      gold->stage_special_or_roll();
      const int r = gold->ran_content;
      ASSERT_GE(r, 0);
      ASSERT_LT(r, 15);
      const bool armor = gs.game.armor_save_string.find_first_of("hijklmnopqrs") != std::string::npos;
      const bool summon = gs.game.summon_wolf_lv == 4;
      const bool recipe = gs.game.sword_level[1] == -1;
      const std::string where = "story " + std::to_string(story) + " roll " + std::to_string(r);
      if (story < 19) {
        EXPECT_FALSE(armor || summon || recipe) << where;
        continue;
      }
      EXPECT_EQ(armor, r == 0) << where;
      EXPECT_EQ(summon, r == 1 || r == 2) << where;
      EXPECT_EQ(recipe, r >= 3 && r <= 5) << where;
    }
  }
}

TEST_F(Chest, ARollOfFourOrFiveRevealsOnlyFromStoryProgress500) {
  gs.game.stage_num = 120;
  gs.game.event_ok_count = 400;
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 200 && checked < 4; ++seed) {
    eng::random().seed(seed);
    for (int n = 1; n < 72; ++n) gs.game.sword_level[n] = 0;
    gs.sword.sword_get_total_int = 0;
    gold->stage_special_or_roll();
    if (gold->ran_content != 4 && gold->ran_content != 5) continue;
    ++checked;
    EXPECT_EQ(gs.game.sword_level[1], 0);
  }
  EXPECT_EQ(checked, 4);
}

TEST_F(Chest, TheStageSpecialsShowTheirItemOnlyWhileTheStoryIsAhead) {
  struct special {
    int stage;
    int story;
    const char* picture;
  };
  const special cases[] = {{250, 100, "item_mammon"}, {350, 100, "item_lilith"}, {400, 100, "armor_7"},
                           {500, 100, "weapon_204"}};
  for (const special& c : cases) {
    gs.game.stage_num = c.stage;
    gs.game.event_ok_count = c.story;
    gold->stage_special_or_roll();
    EXPECT_EQ(h->find<eng::ui_image>("armor_box_fly_Image")->sprite_name(), c.picture) << c.stage;
    EXPECT_EQ(gold->armor_treasure_chest_fly_and_out_step_int, 1) << c.stage;
    h->advance(5.0);
  }
  EXPECT_EQ(h->find<eng::ui_text>("armor_box_fly_Text")->text(), gs.text.king_sword_name);
  gs.game.stage_num = 250;
  gs.game.event_ok_count = 100;
  gold->stage_special_or_roll();
  EXPECT_EQ(h->find<eng::ui_text>("armor_box_fly_Text")->text(), "Mammon's Soul");
  h->advance(5.0);
  // After its story the stage's chest is an ordinary gold chest: the content roll, no item.
  gs.game.event_ok_count = 250;
  h->find<eng::ui_image>("armor_box_fly_Image")->set_sprite("");
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    eng::random().seed(seed);
    gold->stage_special_or_roll();
    EXPECT_NE(h->find<eng::ui_image>("armor_box_fly_Image")->sprite_name(), "item_mammon") << "seed " << seed;
  }
}

TEST_F(Chest, TheStorysChestLandsRestsAndFadesWithoutOpening) {
  gold->treasure_event();
  EXPECT_EQ(chest().sprite(), "chest_gold_closed");
  EXPECT_EQ(chest().alpha(), 1.0f);
  EXPECT_EQ(chest_body().type(), eng::body_type::dynamic);
  const double start = now();
  ASSERT_TRUE(run_until([&] { return chest_body().type() == eng::body_type::static_body; }, 3.0));
  EXPECT_NEAR(now() - start, 1.5, 2 * frame);
  ASSERT_TRUE(run_until([&] { return chest().alpha() < 1.0f; }, 4.0));
  EXPECT_NEAR(now() - start, 4.5, 2 * frame);
  EXPECT_EQ(chest().sprite(), "chest_gold_closed") << "it never opens";
  const double fading = now();
  ASSERT_TRUE(run_until([&] { return chest().alpha() == 0.0f; }, 1.0));
  // Nine steps of two 0.015 s waits: 0.27 s on the scaled clock, a frame per wait at 60 frames a second.
  EXPECT_NEAR(now() - fading, 9 * 2 * frame, 2 * frame);
  EXPECT_EQ(busy(currency::gold) + busy(currency::gem), 0) << "it pays nothing";
}

TEST_F(Chest, TheAdventureChestsGoldIsPaidAtOnceAndShown) {
  gs.game.stage_num = 10;
  gs.game.gold_bonus = 50;
  gs.game.gold_total = eng::decimal(100);
  gold->treasure_chest_open_gold_icon_get();
  EXPECT_EQ(gold->adven_gold_get, 4510);
  EXPECT_EQ(gs.game.gold_total, eng::decimal(4610));
  EXPECT_EQ(h->store().get_string("GOLD_TOTAL", ""), "4610") << "stored with the totals";
  EXPECT_EQ(h->find<eng::ui_text>("armor_box_fly_Text")->text(), "4510");
  EXPECT_EQ(h->find<eng::ui_image>("armor_box_fly_Image")->sprite_name(), "icon_gold");
  EXPECT_FALSE(gs.gold_get.new_home_armor_bool) << "the gold box lights no badge";
}

}  // namespace

namespace {

using qm_test::loot_fixture;

// One chest object: a chest shown while an earlier one is still on its way takes it over, so the earlier
// opening neither opens the new chest early nor pays its contents a second time.
class ChestTakeover : public loot_fixture {};

TEST_F(ChestTakeover, AChestShownDuringAnotherOpensOnceOnItsOwnTimeline) {
  gs.game.stage_num = 120;
  gs.game.event_ok_count = 10;  // a gold chest with pickups only
  gs.monster.now_monster_num = 0;
  auto* chest = h->find<eng::sprite_renderer>("treasure_chest_obj");
  gold->treasure_chest_show();
  h->advance(1.0);
  clear_pools();
  gold->treasure_chest_gold_show();
  const double second = now();
  ASSERT_TRUE(run_until([&] { return chest->sprite() == "chest_gold_open"; }, 3.0));
  EXPECT_NEAR(now() - second, 1.9, 2.0 / 60.0);
  h->advance(0.3);
  EXPECT_EQ(coins(), 9u) << "one opening: three bursts of a gem, three gold and an iron";
  EXPECT_EQ(irons(), 3u);
}

}  // namespace
