// The reward boxes' timeline and easing, and the grants behind them: the armor dice, summon levels by the
// boss's face, the companions' armors, the fourth pet and the badges each lights.
#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/effect_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "tests/game/rewards/loot_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm_test::loot_fixture;

// One frame at 60 a second. The timeline checks allow two of these, about 0.033 s, on either side
// of the expected moment.
constexpr double frame = 1.0 / 60.0;

// Works on the gold manager, game state and scene that loot_fixture supplies. The box tests read a
// step number for each box: 1 while it flies in and stays, 2 while it flies out, 0 once it is
// done.
class RewardBoxes : public loot_fixture {
 protected:
  // The name must exist in the scene, because the pointer is dereferenced unchecked.
  eng::scene_object& box(const char* name) { return *h->object(name); }
  bool battle_badge() { return h->object("new_battle_home")->active_self(); }
  // Puts out both village flags and the battle button's badge, so that whatever is lit afterwards
  // was lit by the grant under test.
  void clear_badges() {
    gs.gold_get.new_home_armor_bool = false;
    gs.gold_get.new_home_summon_bool = false;
    h->object("new_battle_home")->set_active(false);
  }
  // Writes the flag of each letter from h to s: false for those in the argument, true for the
  // rest. "hlr" leaves three armors missing and nine owned. The saved string is separate, so the
  // tests set it themselves.
  void own_all_dice_armors_but(const std::string& missing) {
    for (char c = 'h'; c <= 's'; ++c) *qm::armor_script::armor_get_flag(gs, c) = missing.find(c) == std::string::npos;
  }
};

TEST_F(RewardBoxes, ABoxFliesInStaysAndFliesOutOnItsTimeline) {
  eng::scene_object& b = box("weapon_box_fly");
  EXPECT_EQ(b.local_position().x, 1000.0f) << "parked";
  EXPECT_EQ(b.local_position().y, 1000.0f);
  h->audio().clear();
  // The coroutine's first part runs inside this call: the start position and step 1 are checked
  // with no frame in between.
  gold->start_coroutine(gold->get_fx_corou());
  EXPECT_EQ(b.local_position().x, 70.0f);
  EXPECT_EQ(b.local_position().y, 170.0f);
  EXPECT_EQ(gold->treasure_chest_fly_and_out_step_int, 1);
  const double start = now();
  // The item-get sound at 1 s.
  ASSERT_TRUE(run_until([&] { return h->audio().one_shot_count("item_get") == 1; }, 2.0));
  EXPECT_NEAR(now() - start, 1.0, 2 * frame);
  // Eased toward (0, 400) by 3 x 0.02 of the way each physics step.
  ASSERT_TRUE(run_until([&] { return gold->treasure_chest_fly_and_out_step_int == 2; }, 3.0));
  // At 6% a step, 3.5 s of 0.02 s steps is 175 steps, which leaves less than 0.01 of the way, well
  // within the tolerance of 1.
  EXPECT_NEAR(now() - start, 3.5, 2 * frame);
  EXPECT_NEAR(b.local_position().x, 0.0f, 1.0f);
  EXPECT_NEAR(b.local_position().y, 400.0f, 1.0f);
  h->advance(0.5);
  // Checked exactly, unlike x above: easing by 6% a step would still leave a small remainder here.
  EXPECT_EQ(b.local_position().x, 0.0f);
  EXPECT_GT(b.local_position().y, 600.0f) << "flying out toward 800";
  ASSERT_TRUE(run_until([&] { return gold->treasure_chest_fly_and_out_step_int == 0; }, 1.0));
  // The 3.5 s of flying in and staying plus 1 s of flying out.
  EXPECT_NEAR(now() - start, 4.5, 2 * frame);
  // The parked position is read one frame after the step falls to 0, so the two need not happen
  // together.
  h->frame();
  EXPECT_EQ(b.local_position().x, 1000.0f);
  EXPECT_EQ(b.local_position().y, 1000.0f);
}

TEST_F(RewardBoxes, OneEasingStepMovesAFixedShareOfTheWay) {
  // The step is set by hand with no coroutine running, so the single fixed_update below is all
  // that moves the box.
  gold->treasure_chest_fly_and_out_step_int = 1;
  eng::scene_object& b = box("weapon_box_fly");
  b.set_local_position(70.0f, 170.0f, b.local_position().z);
  gold->fixed_update();
  // t = 3 x 0.02: 6% of the way to (0, 400).
  EXPECT_FLOAT_EQ(b.local_position().x, 70.0f - 70.0f * 0.06f);
  // That is 170 + 13.8 = 183.8, while x loses 4.2 and stands at 65.8. The share is taken of what
  // is left, so each step is shorter than the one before.
  EXPECT_FLOAT_EQ(b.local_position().y, 170.0f + 230.0f * 0.06f);
}

TEST_F(RewardBoxes, ALaterRewardRestartsTheBoxTimeline) {
  gold->summon_ent_first_get();
  // The first box now has 0.5 s of its stay left. If its timeline kept running, the step would
  // change after that 0.5 s instead of the 3.5 s expected below.
  h->advance(3.0);
  gold->summon_ares_get();  // a second summon box while the first is still shown
  const double again = now();
  EXPECT_EQ(gold->summon_treasure_chest_fly_and_out_step_int, 1);
  EXPECT_EQ(box("summon_box_fly").local_position().y, 170.0f);
  ASSERT_TRUE(run_until([&] { return gold->summon_treasure_chest_fly_and_out_step_int != 1; }, 5.0));
  EXPECT_NEAR(now() - again, 3.5, 2 * frame) << "the first box's timeline does not cut the second short";
}

TEST_F(RewardBoxes, TheArmorDiceWithOnlySMissingGrantsS) {
  own_all_dice_armors_but("s");
  gs.game.armor_save_string = "ab";
  gs.game.stage_num = 120;
  // With one candidate left the result must not depend on the draw, hence several seeds.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    eng::random().seed(seed);
    // The string and the flag are both put back each round, so that s is missing again.
    gs.game.armor_save_string = "ab";
    *qm::armor_script::armor_get_flag(gs, 's') = false;
    gold->treasure_chest_open_armor_get();
    EXPECT_EQ(gold->armor_dice_final, "s");
    EXPECT_EQ(gs.game.armor_save_string.find('s') != std::string::npos, true);
    EXPECT_NE(h->store().get_string("ARMOR_SAVE_STRING", "").find('s'), std::string::npos) << "stored at once";
    // The number is the letter's place in the alphabet: s is 19th, and t gives 20 further down.
    EXPECT_EQ(gs.armor.get_armor_num, 19);
    EXPECT_EQ(h->find<eng::ui_image>("armor_box_fly_Image")->sprite_name(), "armor_19");
  }
}

TEST_F(RewardBoxes, TheArmorDiceDrawsEveryMissingArmorAlike) {
  gs.game.stage_num = 120;
  int drawn[3] = {};
  // Seeded once, outside the loop: the run is repeatable, yet the 600 draws still differ from one
  // another.
  eng::random().seed(99);
  for (int i = 0; i < 600; ++i) {
    own_all_dice_armors_but("hlr");
    gs.game.armor_save_string.clear();
    gold->treasure_chest_open_armor_get();
    std::erase(gs.game.armor_save_string, '0');  // the panel's padding
    ASSERT_EQ(gs.game.armor_save_string.size(), 1u);
    const char c = gs.game.armor_save_string[0];
    ASSERT_TRUE(c == 'h' || c == 'l' || c == 'r') << c;
    ++drawn[c == 'h' ? 0 : c == 'l' ? 1 : 2];
  }
  // Each letter is expected 200 times; 0.06 of 600 allows 36 more or fewer, so 164 to 236.
  for (int n : drawn) EXPECT_NEAR(n / 600.0, 1.0 / 3.0, 0.06);
}

TEST_F(RewardBoxes, ASummonsFirstChestAddsItsLetterWithoutTheLevelUpMark) {
  gs.monster.monster_face_num = 32;  // the white wolf
  gs.game.summon_white_wolf_lv = 0;
  gs.game.summon_save_string = "a";
  clear_badges();
  gold->treasure_chest_open_summon_get();
  EXPECT_EQ(gs.game.summon_white_wolf_lv, 1);
  EXPECT_NE(gs.game.summon_save_string.find('c'), std::string::npos);
  EXPECT_NE(h->store().get_string("SUMMON_SAVE_STRING", "").find('c'), std::string::npos);
  EXPECT_EQ(h->store().get_int("SUMMON_WHITE_WOLF_LV", 0), 1);
  // Letter c gives 2, one less than its place in the alphabet, whereas the armor numbers equal
  // theirs.
  EXPECT_EQ(gs.summon.get_summon_num, 2);
  EXPECT_FALSE(h->object("summon_lv_up_obj")->active_self());
  EXPECT_EQ(gold->summon_treasure_chest_fly_and_out_step_int, 1);
  EXPECT_EQ(h->find<eng::ui_image>("summon_box_fly_Image")->sprite_name(), "summon_c");
  EXPECT_TRUE(gs.gold_get.new_home_summon_bool);
  EXPECT_TRUE(battle_badge());
}

TEST_F(RewardBoxes, ASummonAtLevel9ReachesTenWithTheMarkAndAtTenGetsNothing) {
  gs.monster.monster_face_num = 44;  // the ogre king
  gs.game.summon_oger_king_lv = 9;
  gs.game.summon_save_string = "n";
  gold->treasure_chest_open_summon_get();
  EXPECT_EQ(gs.game.summon_oger_king_lv, 10);
  EXPECT_TRUE(h->object("summon_lv_up_obj")->active_self());
  // The padding is stripped from a copy, leaving the game's own string as it was.
  std::string owned = gs.game.summon_save_string;
  std::erase(owned, '0');
  EXPECT_EQ(owned, "n") << "no second letter";
  EXPECT_EQ(h->store().get_int("SUMMON_OGER_KING_LV", 0), 10);
  // Outlasts the first box's 4.5 s. Otherwise its step would still be running and the "no box"
  // check below could not tell the two calls apart.
  h->advance(5.0);
  ASSERT_EQ(gold->summon_treasure_chest_fly_and_out_step_int, 0);
  gold->treasure_chest_open_summon_get();
  EXPECT_EQ(gs.game.summon_oger_king_lv, 10);
  EXPECT_FALSE(h->object("summon_lv_up_obj")->active_self()) << "the mark is hidden all the same";
  EXPECT_EQ(gold->summon_treasure_chest_fly_and_out_step_int, 0) << "no box";
}

TEST_F(RewardBoxes, ABossWithoutASummonGrantsNothing) {
  gs.monster.monster_face_num = 30;
  const std::string before = gs.game.summon_save_string;
  gold->treasure_chest_open_summon_get();
  EXPECT_EQ(gs.game.summon_save_string, before);
  EXPECT_EQ(gold->summon_treasure_chest_fly_and_out_step_int, 0);
}

TEST_F(RewardBoxes, TheFourthPetLightsNoBadgeArmorTLightsBoth) {
  gs.game.stage_num = 1000;
  gs.game.pet_4_level = 0;
  clear_badges();
  gold->stage_special_or_roll();
  EXPECT_EQ(gs.game.pet_4_level, 1);
  EXPECT_EQ(h->store().get_int("PET_4_LEVEL", 0), 1);
  EXPECT_EQ(h->find<eng::ui_image>("armor_box_fly_Image")->sprite_name(), "pet_4");
  EXPECT_EQ(gold->armor_treasure_chest_fly_and_out_step_int, 1);
  EXPECT_FALSE(gs.gold_get.new_home_armor_bool);
  EXPECT_FALSE(battle_badge());
  // Lets the pet's box finish before the next grant uses the same one.
  h->advance(5.0);

  gs.game.stage_num = 800;
  gs.game.armor_save_string = "ab";
  // A companion number is left pending on purpose: the grant of t must also bring it back to 0.
  gold->friend_armor_num = 3;
  clear_badges();
  gold->stage_special_or_roll();
  std::string owned = gs.game.armor_save_string;
  std::erase(owned, '0');
  EXPECT_EQ(owned, "abt");
  EXPECT_EQ(h->store().get_string("ARMOR_SAVE_STRING", "").find('t') != std::string::npos, true);
  EXPECT_EQ(gs.armor.get_armor_num, 20);
  EXPECT_TRUE(gs.gold_get.new_home_armor_bool);
  EXPECT_TRUE(battle_badge());
  EXPECT_EQ(gold->friend_armor_num, 0);
  // A second grant adds no second "t".
  gold->friend_armor_get(3);
  EXPECT_EQ(std::count(gs.game.armor_save_string.begin(), gs.game.armor_save_string.end(), 't'), 1);
}

TEST_F(RewardBoxes, ACompanionsArmorPaysOnceAndRefreshesTheParty) {
  gs.game.stage_num = 600;
  gs.game.friend_1_up_bool = 0;
  gs.monster.now_monster_num = 0;
  clear_badges();
  // The companion is chosen at the drop, but the flag is set only when the chest opens, about 2.9
  // s later.
  gold->item_drop();
  EXPECT_EQ(gold->friend_armor_num, 1);
  // The gold chest comes 1 s later and opens 1.9 s after that.
  ASSERT_TRUE(run_until([&] { return gs.game.friend_1_up_bool == 1; }, 4.0));
  // A second later the party shows its new armor under the big white fade: the level-up sound, and the
  // white over the view up to 0.8 and back to nothing.
  const eng::sprite_renderer* white = h->find<qm::effect_script>("effect_manager")->bg_white_renderer;
  // Taken as a baseline, since earlier play may already have counted this sound.
  const std::size_t ups = h->audio().one_shot_count("level_up");
  float peak = 0.0f;
  // 120 frames are 2 s, enough for the one-second delay and the whole fade. The peak is gathered
  // frame by frame because the white is gone again by the end.
  for (int i = 0; i < 120; ++i) {
    h->frame();
    peak = std::max(peak, white->alpha());
  }
  EXPECT_EQ(peak, 0.8f);
  EXPECT_EQ(white->alpha(), 0.0f);
  EXPECT_EQ(h->audio().one_shot_count("level_up"), ups + 1);
  EXPECT_EQ(h->store().get_int("FRIEND_1_UP_BOOL", 0), 1);
  EXPECT_EQ(gold->friend_armor_num, 0);
  EXPECT_EQ(h->find<eng::ui_image>("armor_box_fly_Image")->sprite_name(), "armor_friend_1");
  EXPECT_TRUE(gs.gold_get.new_home_armor_bool);
  EXPECT_FALSE(battle_badge()) << "a companion's armor lights only the village's badge";
  h->advance(6.0);
  // Another gold chest at stage 600 in the same run is an ordinary one.
  gold->treasure_chest_gold_show();
  // Longer than the 1.9 s a gold chest takes to open, so the checks below see it after opening.
  h->advance(2.5);
  EXPECT_EQ(gold->friend_armor_num, 0);
  EXPECT_EQ(gs.game.friend_1_up_bool, 1);
}

TEST_F(RewardBoxes, TheStorysSummonsShowTheirBox) {
  gs.game.summon_ent_lv = 0;
  gold->summon_ent_first_get();
  EXPECT_EQ(gs.game.summon_ent_lv, 1);
  EXPECT_EQ(h->find<eng::ui_image>("summon_box_fly_Image")->sprite_name(), "summon_a");
  EXPECT_EQ(gold->summon_treasure_chest_fly_and_out_step_int, 1);
  // The first box runs out its 4.5 s, so the second summon starts from a parked box and not by a
  // restart.
  h->advance(5.0);
  gold->summon_ares_get();
  EXPECT_EQ(h->find<eng::ui_image>("summon_box_fly_Image")->sprite_name(), "summon_o");
}

}  // namespace
