// The artifact panel on the real scene: the roll's price and pool, its animation and result, the upgrades
// and their prices, the list's places, and the mended faults (no owned artifact rolled again, nothing
// charged for a roll that cannot give anything, a confirm that tests the gems again, no upgrade of an
// artifact not owned).
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/content/content.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::home_ui_script;
using qm::treasure_script;
using qm::testing::rewards_fixture;

constexpr const char* all_24 = "abcdefghijklmnopqrstuvwx";

class artifacts : public rewards_fixture {
 protected:
  // Owns exactly the artifacts of `codes` at `level` (the string as stored), none of the others.
  void own(const std::string& codes, int level = 1) {
    for (int n = 1; n < qm::kArtifactSlots; ++n) gs.game.artifact_level[n] = 0;
    for (char c : codes) gs.game.artifact_level[treasure_script::artifact_of_code(c)] = level;
    for (int n = 1; n < qm::kArtifactSlots; ++n) {
      if (qm::artifact_exists(n)) h.store().set_int("ARTIFACT_" + std::to_string(n) + "_LEVEL", gs.game.artifact_level[n]);
    }
    h.store().set_string("TREASURE_SAVE_STRING", codes);
    treasure().treasure_get_set();
  }
  void open_artifacts() { open("artifact"); }
  std::string box(int n) { return "treasure_box_" + std::to_string(n); }
};

TEST_F(artifacts, TheRollCostsThreeHundredAndTwoHundredPerCodeButTheAdventureOnes) {
  start_at(400);
  const struct {
    std::string owned;
    int price;
  } cases[] = {{"", 300},
               {"a", 500},
               {"123", 300},
               {"1a2b", 700},
               {all_24, 300 + 200 * 24},
               {std::string(all_24) + "ABCD123", 300 + 200 * 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    own(c.owned);
    EXPECT_EQ(gs.treasure.treasure_gem_cost, c.price);
    EXPECT_EQ(text_of("treasure_gem_cost_text"), std::to_string(c.price));
  }
}

TEST_F(artifacts, TheRollButtonTestsTheGemsThenWhatIsLeft) {
  start_at(400);
  open_artifacts();
  const struct {
    int progress;
    std::string owned;
    int gems;
    const char* notice;  // null: the offer opens
  } cases[] = {
      {400, "", 299, "Not enough Gem!"},
      {400, "", 300, nullptr},
      {400, "123", 300, nullptr},  // the adventure artifacts never block a roll
      {400, all_24, 100000, "You will need to complete step 500 to get more artifacts."},
      {400, all_24, 5099, "Not enough Gem!"},  // the gems are tested first
      {500, all_24, 5100, nullptr},
      {500, std::string(all_24) + "ABCD", 100000, "Acquire all the treasures!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned + " at " + std::to_string(c.progress) + " with " + std::to_string(c.gems));
    gs.game.event_ok_count = c.progress;
    own(c.owned);
    gs.game.gem_total = c.gems;
    press("treaser_get_btn");
    EXPECT_TRUE(shown("treasure_get_pop"));
    if (c.notice == nullptr) {
      EXPECT_TRUE(shown("treasure_get_step_1"));
      EXPECT_FALSE(shown("treasure_get_step_no"));
      EXPECT_EQ(sprite_of("treasure_get_icon"), "info_artifact");
      EXPECT_EQ(text_of("treasure_get_cost_text"), std::to_string(gs.treasure.treasure_gem_cost));
    } else {
      EXPECT_TRUE(shown("treasure_get_step_no"));
      EXPECT_FALSE(shown("treasure_get_step_1"));
      EXPECT_EQ(text_of("treasure_no_text"), c.notice);
    }
    EXPECT_EQ(gs.game.gem_total, c.gems);
    press("treasure_get_pop_x");
  }
}

TEST_F(artifacts, TheRollShowsFortyTwoPicturesThenGivesTheArtifactLeft) {
  start_at(400);
  open_artifacts();
  // Artifacts 1..23 owned: the roll costs 300 + 23 x 200 and can only give artifact 24.
  own(std::string(all_24).substr(0, 23));
  gs.game.gem_total = 5000;
  press("treaser_get_btn");
  press("treaser_get_btn_ok");
  EXPECT_EQ(gs.game.gem_total, 100);
  EXPECT_EQ(h.store().get_int("GEM_TOTAL"), 100);
  EXPECT_TRUE(shown("treasure_get_step_2"));
  EXPECT_FALSE(shown("treasure_get_step_1"));
  EXPECT_EQ(played("talk_2"), 1u);

  // While it rolls the picture changes among artifacts 1..23 every 0.033 s.
  std::set<std::string> allowed;
  for (int n = 1; n <= 23; ++n) allowed.insert(qm::content::artifact_sprite(n));
  std::set<std::string> seen;
  for (int f = 0; f < 78; ++f) {  // 1.3 s
    seen.insert(sprite_of("treasure_get_icon"));
    h.frame();
  }
  for (const std::string& s : seen) EXPECT_TRUE(allowed.count(s) == 1) << s;
  EXPECT_GE(seen.size(), 10u);
  EXPECT_EQ(played("talk_2"), 2u);
  EXPECT_TRUE(shown("treasure_get_step_2"));
  EXPECT_EQ(gs.game.artifact_level[24], 0);

  run(0.2);  // 42 waits of 0.033 s end at 1.4 s
  EXPECT_TRUE(shown("treasure_get_step_3"));
  EXPECT_EQ(gs.game.artifact_level[24], 1);
  EXPECT_EQ(h.store().get_int("ARTIFACT_24_LEVEL"), 1);
  EXPECT_EQ(gs.treasure.treasure_save_string.front(), 'x');
  EXPECT_EQ(h.store().get_string("TREASURE_SAVE_STRING").front(), 'x');
  EXPECT_EQ(gs.treasure.get_treasure_num, 24);
  EXPECT_EQ(sprite_of("treasure_get_icon"), qm::content::artifact_sprite(24));
  EXPECT_EQ(text_of("treasure_get_name_text"), "Hope Earrings");
  EXPECT_EQ(text_of("treasure_get_skill_1_text"), "HP <color=#5CCC30>+20%</color>");
  EXPECT_EQ(played("get_achive"), 1u);
  EXPECT_GE(played("item_get"), 1u);
  // The newest artifact heads the list with its new marker until the hub closes a pop-up.
  EXPECT_EQ(local(box(24)).y, -67.0f);
  EXPECT_EQ(local(box(24)).x, 0.0f);
  EXPECT_TRUE(shown(box(24) + "_new"));
  EXPECT_EQ(gs.game.gem_total, 100);
  home().pop_close();
  EXPECT_FALSE(shown(box(24) + "_new"));
  EXPECT_EQ(gs.treasure.get_treasure_num, 0);
}

TEST_F(artifacts, EveryArtifactLeftIsEquallyLikely) {
  start_at(400);
  eng::random().seed(31);
  int got[34] = {};
  for (int i = 0; i < 800; ++i) {
    own(std::string(all_24).substr(0, 20));  // 21..24 are left
    treasure().treasure_get_end();
    ++got[gs.treasure.get_treasure_num];
  }
  for (int n = 21; n <= 24; ++n) EXPECT_NEAR(got[n], 200, 50) << n;
  EXPECT_EQ(got[21] + got[22] + got[23] + got[24], 800);
}

TEST_F(artifacts, ARolledArtifactIsThereAfterARestart) {
  start_at(400);
  open_artifacts();
  own("ab");
  gs.game.gem_total = 700;
  press("treaser_get_btn");
  press("treaser_get_btn_ok");
  run(1.5);
  const int n = gs.treasure.get_treasure_num;
  ASSERT_GE(n, 3);
  restart();
  EXPECT_EQ(gs.game.artifact_level[n], 1);
  EXPECT_EQ(gs.game.artifact_level[1], 1);
  EXPECT_EQ(gs.treasure.treasure_save_string.front(), treasure_script::code_of_artifact(n));
  EXPECT_EQ(gs.game.gem_total, 0);
}

TEST_F(artifacts, ClosingTheRollPanelDoesNotStopTheRoll) {
  start_at(400);
  open_artifacts();
  own(std::string(all_24).substr(1));  // only artifact 1 is left
  gs.game.gem_total = 300 + 200 * 23;
  press("treaser_get_btn");
  press("treaser_get_btn_ok");
  press("treasure_get_pop_x");
  EXPECT_FALSE(shown("treasure_get_pop"));
  run(1.5);
  EXPECT_EQ(gs.game.artifact_level[1], 1);
  EXPECT_EQ(gs.game.gem_total, 0);
}

TEST_F(artifacts, ASecondRollWaitsForTheFirstToEnd) {
  start_at(400);
  open_artifacts();
  own(std::string(all_24).substr(0, 22));  // 23 and 24 are left, at 4700 gems a roll
  gs.game.gem_total = 2 * 4700;
  press("treaser_get_btn");
  press("treaser_get_btn_ok");
  press("treasure_get_pop_x");
  // The roll button shows the roll that runs; no second one starts beside it.
  press("treaser_get_btn");
  EXPECT_TRUE(shown("treasure_get_step_2"));
  treasure().treasure_get_start();
  EXPECT_EQ(gs.game.gem_total, 4700);
  run(1.5);
  EXPECT_EQ(gs.game.artifact_level[23] + gs.game.artifact_level[24], 1);
  EXPECT_EQ(gs.game.gem_total, 4700);
}

TEST_F(artifacts, ARollThatFindsNothingAtItsEndGivesTheGemsBack) {
  start_at(400);
  open_artifacts();
  own(std::string(all_24).substr(0, 23));
  gs.game.gem_total = 5000;
  press("treaser_get_btn");
  press("treaser_get_btn_ok");
  ASSERT_EQ(gs.game.gem_total, 100);
  gs.game.artifact_level[24] = 1;  // the last artifact came another way meanwhile
  run(1.5);
  EXPECT_EQ(gs.game.gem_total, 5000);
  EXPECT_EQ(h.store().get_int("GEM_TOTAL"), 5000);
  EXPECT_TRUE(shown("treasure_get_step_no"));
  EXPECT_EQ(gs.treasure.get_treasure_num, 0);
}

TEST_F(artifacts, AnOwnedArtifactIsNeverRolledAgainNorItsLevelLowered) {
  // Artifacts 1..23 at level 5 whose codes are missing from the stored string: ownership is read from
  // the levels, so only artifact 24 can come out.
  start_at(400);
  open_artifacts();
  for (int n = 1; n <= 23; ++n) gs.game.artifact_level[n] = 5;
  h.store().set_string("TREASURE_SAVE_STRING", "");
  treasure().treasure_get_set();
  ASSERT_EQ(gs.treasure.treasure_gem_cost, 300);
  gs.game.gem_total = 300;
  press("treaser_get_btn");
  press("treaser_get_btn_ok");
  run(1.5);
  EXPECT_EQ(gs.treasure.get_treasure_num, 24);
  EXPECT_EQ(gs.game.artifact_level[24], 1);
  for (int n = 1; n <= 23; ++n) EXPECT_EQ(gs.game.artifact_level[n], 5) << n;
}

TEST_F(artifacts, NothingLeftToRollChargesNothing) {
  start_at(400);
  open_artifacts();
  // Every artifact owned by its level, none in the string: the price is the lowest, the pool empty.
  for (int n = 1; n <= 24; ++n) gs.game.artifact_level[n] = 1;
  h.store().set_string("TREASURE_SAVE_STRING", "");
  treasure().treasure_get_set();
  gs.game.gem_total = 1000;
  press("treaser_get_btn");
  EXPECT_TRUE(shown("treasure_get_step_no"));
  EXPECT_EQ(text_of("treasure_no_text"), "You will need to complete step 500 to get more artifacts.");
  EXPECT_EQ(gs.game.gem_total, 1000);

  // The last artifact comes some other way while the offer is open: the confirm refuses.
  own(std::string(all_24).substr(0, 23));
  gs.game.gem_total = 5000;
  press("treaser_get_btn");
  ASSERT_TRUE(shown("treasure_get_step_1"));
  gs.game.artifact_level[24] = 1;
  press("treaser_get_btn_ok");
  EXPECT_TRUE(shown("treasure_get_step_no"));
  EXPECT_EQ(gs.game.gem_total, 5000);
  run(1.5);
  EXPECT_EQ(gs.treasure.get_treasure_num, 0);
}

TEST_F(artifacts, TheConfirmTestsTheGemsAgain) {
  start_at(400);
  open_artifacts();
  own("");
  gs.game.gem_total = 300;
  press("treaser_get_btn");
  ASSERT_TRUE(shown("treasure_get_step_1"));
  gs.game.gem_total = 299;  // spent elsewhere while the offer stood open
  press("treaser_get_btn_ok");
  EXPECT_TRUE(shown("treasure_get_step_no"));
  EXPECT_EQ(text_of("treasure_no_text"), "Not enough Gem!");
  EXPECT_EQ(gs.game.gem_total, 299);
  run(1.5);
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(gs.game.artifact_level[n], 0) << n;
}

TEST_F(artifacts, AnUpgradeCostsItsStepTimesTheLevel) {
  start_at(400);
  open_artifacts();
  const struct {
    char code;
    int n, level, price;
  } cases[] = {{'a', 1, 1, 200}, {'a', 1, 9, 1800}, {'3', 29, 4, 800}, {'A', 30, 1, 400}, {'D', 33, 9, 3600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    own(std::string(1, c.code), c.level);
    const std::string b = box(c.n);
    EXPECT_EQ(text_of("treasure_up_gem_cost_" + std::to_string(c.n) + "_text"), std::to_string(c.price));
    EXPECT_EQ(text_of(b + "_lv"), "lv." + std::to_string(c.level));

    gs.game.gem_total = c.price - 1;
    press(b + "_btn");
    EXPECT_FALSE(shown("treasure_upgrade_pop"));
    EXPECT_EQ(text_of("treasure_no_text"), "Not enough Gem!");
    press("treasure_get_pop_x");

    gs.game.gem_total = c.price;
    press(b + "_btn");
    ASSERT_TRUE(shown("treasure_upgrade_pop"));
    EXPECT_EQ(text_of("treasure_upgrade_cost_text"), std::to_string(c.price));
    EXPECT_EQ(text_of("treasure_upgrade_lv_text"), "lv." + std::to_string(c.level));
    press("treaser_upgrade_btn_ok");
    EXPECT_EQ(gs.game.gem_total, 0);
    EXPECT_EQ(gs.game.artifact_level[c.n], c.level + 1);
    EXPECT_EQ(h.store().get_int("ARTIFACT_" + std::to_string(c.n) + "_LEVEL"), c.level + 1);
    EXPECT_EQ(h.store().get_int("GEM_TOTAL"), 0);
    EXPECT_EQ(text_of(b + "_lv"), "lv." + std::to_string(c.level + 1));
    EXPECT_EQ(text_of("treasure_upgrade_lv_text"), "lv." + std::to_string(c.level + 1));
    EXPECT_EQ(text_of("treasure_up_gem_cost_" + std::to_string(c.n) + "_text"),
              std::to_string(c.price / c.level * (c.level + 1)));
    press("treaser_upgrade_btn_no");
  }
}

TEST_F(artifacts, LevelTenIsTheTop) {
  start_at(400);
  open_artifacts();
  own("e", 9);
  gs.game.gem_total = 10000;
  press("treasure_box_5_btn");
  press("treaser_upgrade_btn_ok");
  EXPECT_EQ(gs.game.artifact_level[5], 10);
  EXPECT_EQ(gs.game.gem_total, 10000 - 1800);
  EXPECT_TRUE(shown("treasure_upgrade_pop"));
  EXPECT_EQ(text_of("treasure_upgrade_lv_text"), "lv.10");
  EXPECT_FALSE(shown("treaser_upgrade_btn_ok"));
  EXPECT_TRUE(shown("treaser_upgrade_max_text"));
  EXPECT_FALSE(shown("treasure_box_5_btn"));
  // A confirm that still came through changes nothing.
  treasure().treasure_upgrade_btn_ok_click();
  EXPECT_EQ(gs.game.artifact_level[5], 10);
  EXPECT_EQ(gs.game.gem_total, 10000 - 1800);
}

TEST_F(artifacts, TheUpgradePopUpAppendsWhatOneMoreLevelAdds) {
  start_at(400);
  open_artifacts();
  const struct {
    int n, level;
    const char* line_1;
    const char* line_2;
  } cases[] = {
      {5, 3, "ATK <color=#5CCC30>+210%</color><color=#FF40DA> +70%</color>",
       "Critical ATK <color=#5CCC30>+90%</color><color=#FF40DA> +30%</color>"},
      {13, 2, "ATK <color=#5CCC30>+100%</color><color=#FF40DA> +50%</color>",
       "Fever Time <color=#5CCC30>+0.4sec</color><color=#FF40DA> +0.2sec</color>"},
      {29, 1, "HP <color=#5CCC30>+50%</color><color=#FF40DA> +50%</color>",
       "Gold Bonus <color=#5CCC30>+100%</color><color=#FF40DA> +100%</color>"},
      {30, 2, "ATK <color=#5CCC30>+400%</color><color=#FF40DA> +200%</color>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    own(std::string(1, treasure_script::code_of_artifact(c.n)), c.level);
    gs.game.gem_total = 100000;
    press(box(c.n) + "_btn");
    EXPECT_EQ(text_of("treasure_upgrade_skill_1_text"), c.line_1);
    EXPECT_EQ(text_of("treasure_upgrade_skill_2_text"), c.line_2);
    press("treaser_upgrade_btn_no");
  }
}

TEST_F(artifacts, TheIncrementTakesTheUnitOfTheLanguageShown) {
  start_at(400);
  open_artifacts();
  const struct {
    void (qm::text_script::*set)();
    const char* line_2;
  } cases[] = {
      {&qm::text_script::text_korea_set, "피버 시간 <color=#5CCC30>+0.4초</color><color=#FF40DA> +0.2초</color>"},
      {&qm::text_script::text_japan_set, "フィーバー時間 <color=#5CCC30>+0.4秒</color><color=#FF40DA> +0.2秒</color>"},
      {&qm::text_script::text_english_set, "Fever Time <color=#5CCC30>+0.4sec</color><color=#FF40DA> +0.2sec</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line_2);
    (h.find_component<qm::text_script>()->*c.set)();
    own("m", 2);  // the fever artifact, 13
    gs.game.gem_total = 100000;
    press(box(13) + "_btn");
    EXPECT_EQ(text_of("treasure_upgrade_skill_2_text"), c.line_2);
    press("treaser_upgrade_btn_no");
  }
}

TEST_F(artifacts, AnArtifactNotOwnedIsNeverUpgraded) {
  start_at(400);
  open_artifacts();
  own("a");
  gs.game.gem_total = 1000;
  treasure().treasure_upgrade_click(7);
  EXPECT_FALSE(shown("treasure_upgrade_pop"));
  // Even a confirm aimed at it gives nothing: an upgrade from level 0 would be a free artifact.
  treasure().select_upgrade_treasure = 7;
  treasure().treasure_upgrade_btn_ok_click();
  EXPECT_EQ(gs.game.artifact_level[7], 0);
  EXPECT_EQ(gs.game.gem_total, 1000);
}

// A code in the stored string whose artifact stands at level 0 (a save that lost the level) is no owned
// artifact: no box offers it an upgrade for nothing, and the string keeps only what the levels own.
TEST_F(artifacts, ACodeWithoutALevelOffersNoUpgradeForNothing) {
  h.store().set_string("TREASURE_SAVE_STRING", "cab");
  h.store().set_int("ARTIFACT_1_LEVEL", 2);
  h.store().set_int("ARTIFACT_2_LEVEL", 4);  // artifact 3 ("c") has no level stored
  start_at(400);
  open_artifacts();
  EXPECT_EQ(gs.treasure.treasure_save_string, "ab");
  EXPECT_EQ(h.store().get_string("TREASURE_SAVE_STRING"), "ab");
  // The list's rows: the two owned artifacts, then the revival necklace; no row for artifact 3.
  EXPECT_FLOAT_EQ(local(box(1)).y, -67.0f);
  EXPECT_FLOAT_EQ(local(box(2)).y, -182.0f);
  EXPECT_FLOAT_EQ(local(box(0)).y, -297.0f);
  for (float row : {-67.0f, -182.0f, -297.0f, -412.0f}) EXPECT_NE(local(box(3)).y, row);
  gs.game.gem_total = 1000;
  treasure().treasure_upgrade_click(3);
  EXPECT_FALSE(shown("treasure_upgrade_pop"));
  EXPECT_EQ(gs.game.artifact_level[3], 0);
  EXPECT_EQ(gs.game.gem_total, 1000);
}

TEST_F(artifacts, TheListHasARowForEveryBoxItPlaces) {
  start_at(400);
  const struct {
    std::string owned;
    int mammon, lilith;
    std::vector<std::pair<int, float>> places;  // box, y
    float height;
  } cases[] = {
      {"", 1, 0, {{0, -67}, {25, -182}}, 230},
      {"ba", 0, 0, {{2, -67}, {1, -182}, {0, -297}}, 345},
      {"c", 1, 1, {{3, -67}, {0, -182}, {25, -297}, {26, -412}}, 460},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    gs.game.artifact_mammon = c.mammon;
    gs.game.artifact_lilith = c.lilith;
    own(c.owned);
    for (const auto& [n, y] : c.places) {
      EXPECT_EQ(local(box(n)).y, y) << n;
      EXPECT_EQ(local(box(n)).x, 0.0f) << n;
      // Each placed row lies inside the list, so scrolling reaches it.
      EXPECT_LE(-(y - 48.0f), c.height) << n;
    }
    EXPECT_EQ(treasure().treasure_scroll->content_size().y, c.height);
    EXPECT_EQ(treasure().treasure_scroll->content_size().x, 515.0f);
  }
  // Boxes of artifacts not owned stay out of the list's view.
  EXPECT_EQ(local(box(9)).x, 700.0f);
}

TEST_F(artifacts, TheRevivalNecklaceShowsTheRevivalCount) {
  start_at(400);
  const struct {
    int revivals;
    const char* text;
  } cases[] = {{0, "lv -"}, {1, "lv.1"}, {999, "lv.999"}, {1000, "Max"}};
  for (const auto& c : cases) {
    gs.game.revival_count = c.revivals;
    treasure().treasure_name_set();
    EXPECT_EQ(text_of("treasure_box_0_lv"), c.text);
  }
  gs.game.revival_count = 12;
  treasure().treasure_name_set();
  EXPECT_EQ(text_of("treasure_box_0_name"), "Reincarnation Necklace");
  EXPECT_EQ(text_of("treasure_box_0_skill_2"), "Now : <color=#5CCC30>+120%</color> (HP, ATK, Gold, Iron)");
}

TEST_F(artifacts, TheTopLineShowsTheHitPointAndAttackBonuses) {
  start_at(400);
  // Artifact 3 at level 2: hit points +200 %; artifact 1 at level 1: attack +100 %.
  own("ac");
  gs.game.artifact_level[3] = 2;
  treasure().treasure_get_set();
  EXPECT_EQ(text_of("treaser_total_text"),
            "HP<color=#43B02F> +200%</color>   |   ATK<color=#43B02F> +100%</color>");
}

TEST_F(artifacts, TheDetailButtonOpensTheStatusScreen) {
  start_at(400);
  open_artifacts();
  press("treaser_state_btn");
  EXPECT_FALSE(shown("artifact_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "state");
  EXPECT_TRUE(shown("state_pop"));
  EXPECT_FALSE(shown("state_stat_pop"));
}

TEST_F(artifacts, TheRepairKeepsEachOwnedArtifactOnce) {
  start_at(400);
  gs.game.artifact_level[2] = 3;
  gs.game.artifact_level[28] = 1;
  gs.game.artifact_level[31] = 2;
  gs.treasure.treasure_save_string = "bb2";
  treasure().artifact_fix();
  // From the last in the order 1..24, 27..29, 30..33 to the first.
  EXPECT_EQ(h.store().get_string("TREASURE_SAVE_STRING"), "B2b");
}

}  // namespace
