// Stat points: the spend steps, the press-and-hold repeat in real time, the automatic setting and the
// status screen's texts.
#include <string>
#include <vector>

#include "engine/ui/layout.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace {

using qm::game_manager;
using qm::home_ui_script;

class stat_points : public qm::testing::village_fixture {
 protected:
  eng::vec2 centre(std::string_view name) {
    eng::rect r{};
    EXPECT_TRUE(eng::ui::element_rect(*h.object(name), r));
    return {r.cx, r.cy};
  }
  void press(std::string_view name) { h.ui().pointer_down(centre(name)); }
  void release(std::string_view name) { h.ui().pointer_up(centre(name)); }
  void open_status() {
    h.click("btn_state");
    ASSERT_TRUE(shown("state_pop"));
    ASSERT_TRUE(shown("state_stat_pop"));
  }
  // stat_hp after each of `frames` frames of a hold on the HP button.
  std::vector<int> hold_trace(int frames) {
    std::vector<int> out;
    press("btn_hp_up");
    out.push_back(gs.game.stat_hp);
    for (int i = 0; i < frames; ++i) {
      h.frame();
      out.push_back(gs.game.stat_hp);
    }
    release("btn_hp_up");
    return out;
  }
};

TEST_F(stat_points, StepsFollowTheUnspentPoints) {
  const std::pair<int, int> cases[] = {{1001, 100}, {1000, 50}, {501, 50}, {500, 10}, {101, 10}, {100, 5}, {51, 5},
                                       {50, 2},     {21, 2},    {20, 1},   {2, 1},    {1, 1},    {0, 0},  {-3, 0}};
  for (auto [unspent, step] : cases) EXPECT_EQ(qm::stat_spend_step(unspent), step) << unspent;
}

TEST_F(stat_points, ATapSpendsOneStepAndStoresTheStats) {
  start();
  open_status();
  gs.game.stat_total = 1001;
  press("btn_hp_atk");
  release("btn_hp_atk");
  h.frame();
  EXPECT_EQ(gs.game.stat_total, 901);
  EXPECT_EQ(gs.game.stat_atk, 100);
  EXPECT_EQ(h.store().get_int("STAT_TOTAL"), 901);
  EXPECT_EQ(h.store().get_int("STAT_ATK"), 100);
  EXPECT_EQ(text_of("stat_total_text"), "901");
  EXPECT_EQ(text_of("stat_point_text"), "0\n100\n0\n0");
}

TEST_F(stat_points, NoPointsNoSpendAndTheButtonsGreyOut) {
  start();
  gs.game.stat_total = 1;
  open_status();
  const std::string active = sprite_of("btn_hp_cri");
  press("btn_hp_cri");
  release("btn_hp_cri");
  EXPECT_EQ(gs.game.stat_cri, 1);
  EXPECT_NE(sprite_of("btn_hp_cri"), active);
  const std::size_t clicks = h.audio().one_shot_count("score_up");
  press("btn_hp_cri");
  release("btn_hp_cri");
  EXPECT_EQ(gs.game.stat_cri, 1);
  EXPECT_EQ(h.audio().one_shot_count("score_up"), clicks);  // not even the click
}

TEST_F(stat_points, AHoldRepeatsAtTheSameRealPaceAtAnyTimeScale) {
  start();
  open_status();
  gs.game.stat_total = 20;
  const std::vector<int> normal = hold_trace(90);
  // One step at once, half a second of lead-in, then one step every 0.1 s. The press is input of the frame
  // that follows it (index 1), so the waits count from there.
  EXPECT_EQ(normal[0], 1);
  EXPECT_EQ(normal[36], 1);
  EXPECT_EQ(normal[37], 2);
  EXPECT_EQ(normal[43], 3);
  EXPECT_EQ(normal[61], 6);

  h.frames(10);
  gs.game.stat_hp = 0;
  gs.game.stat_total = 20;
  eng::time::set_time_scale(0.0001f);
  const std::vector<int> slowed = hold_trace(90);
  EXPECT_EQ(slowed, normal);
}

TEST_F(stat_points, AHoldWithThreePointsSpendsThemAtTheFirstTwoCycles) {
  start();
  open_status();
  gs.game.stat_total = 3;
  const std::vector<int> trace = hold_trace(80);
  EXPECT_EQ(trace[0], 1);
  EXPECT_EQ(trace[36], 1);
  EXPECT_EQ(trace[37], 2);
  EXPECT_EQ(trace[43], 3);
  EXPECT_EQ(trace[80], 3);
  EXPECT_EQ(gs.game.stat_total, 0);
}

TEST_F(stat_points, AHoldStopsWhenTheStatusScreenCloses) {
  start();
  open_status();
  gs.game.stat_total = 20;
  press("btn_hp_up");
  h.frames(37);
  ASSERT_EQ(gs.game.stat_hp, 2);
  home().state_pop_click();  // the screen closes under the held button
  ASSERT_FALSE(shown("state_pop"));
  h.frames(30);
  EXPECT_EQ(gs.game.stat_hp, 2);
  EXPECT_FALSE(home().press_on);
  release("btn_hp_up");
}

TEST_F(stat_points, AnHpPointHealsInTheVillageButNotInABattle) {
  start();
  open_status();
  gs.game.stat_total = 10;
  gs.battle_ui.hp_player_now = eng::decimal(1);
  press("btn_hp_up");
  release("btn_hp_up");
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);

  gs.player.battle_ready = 1;
  gs.battle_ui.hp_player_now = eng::decimal(1);
  home().stat_hp_click();
  EXPECT_EQ(gs.battle_ui.hp_player_now, eng::decimal(1));
}

TEST_F(stat_points, AutoStatMovesEveryPointOrWithTheChoiceOffOnlyHidesTheBadges) {
  start();
  gs.game.stat_total = 7;
  home().auto_new_stat_chk();
  home().stat_ready_icon_chk();
  ASSERT_TRUE(shown("new_auto_stat"));
  home().auto_stat_set(0);
  home().auto_stat_up();
  EXPECT_EQ(gs.game.stat_total, 7);
  EXPECT_FALSE(shown("new_auto_stat"));
  EXPECT_FALSE(shown("stat_ready_icon_obj"));

  home().auto_stat_set(4);
  EXPECT_EQ(h.store().get_int("AUTO_STAT_INT"), 4);
  home().auto_stat_up();
  EXPECT_EQ(gs.game.stat_total, 0);
  EXPECT_EQ(gs.game.stat_lucky, 7);
  EXPECT_EQ(h.store().get_int("STAT_LUCKY"), 7);
}

// A stat holds at most the points a hero can gain, which is what the save keeps: a spend fills it up to
// there and the rest stays unspent, by tap and by the automatic choice alike.
TEST_F(stat_points, AStatTakesNoPointPastTheMostTheSaveKeeps) {
  constexpr int most = qm::kMaxPlayerLevel - 1;  // one point per level-up from level 1
  start();
  open_status();
  gs.game.stat_total = 1001;
  gs.game.stat_atk = most - 30;
  press("btn_hp_atk");
  release("btn_hp_atk");
  h.frame();
  EXPECT_EQ(gs.game.stat_atk, most);
  EXPECT_EQ(gs.game.stat_total, 971);
  EXPECT_EQ(h.store().get_int("STAT_ATK"), most);
  press("btn_hp_atk");
  release("btn_hp_atk");
  h.frame();
  EXPECT_EQ(gs.game.stat_total, 971) << "a full stat takes nothing";

  gs.game.stat_hp = most - 5;
  home().auto_stat_set(1);
  home().auto_stat_up();
  EXPECT_EQ(gs.game.stat_hp, most);
  EXPECT_EQ(gs.game.stat_total, 966);
  EXPECT_EQ(h.store().get_int("STAT_TOTAL"), 966);
}

TEST_F(stat_points, CompanionLines) {
  struct row {
    int atk, armor;
    float period;
    int period_x100, k, l;
    const char* text;
  };
  const row rows[] = {
      {200, 200, 2.5f, 250, 0, 0, "400%/2.5sec<color=#5CCC30> (+200%/+0.00)</color>"},   // Robin upgraded
      {300, 0, 3.3f, 330, 0, 1, "300%/3.23sec<color=#5CCC30> (+0%/+0.07)</color>"},      // Elisha, L = 1
      {200, 0, 2.5f, 250, 0, 20, "200%/1.5sec<color=#5CCC30> (+0%/+1.00)</color>"},      // Robin, L = 20
      {400, 0, 3.1f, 310, 0, 3, "400%/2.91sec<color=#5CCC30> (+0%/+0.19)</color>"},      // Duncan, L = 3
      {380, 0, 3.6f, 360, 2, 0, "420%/3.6sec<color=#5CCC30> (+40%/+0.00)</color>"},      // Kundu, K = 2
      // Past what the game reaches, the sums are still whole and exact: 20 x 2147483647 + 200.
      {200, 0, 2.5f, 250, 2147483647, 0, "42949673140%/2.5sec<color=#5CCC30> (+42949672940%/+0.00)</color>"},
  };
  for (const row& r : rows) EXPECT_EQ(qm::build_companion_line(r.atk, r.armor, r.period, r.period_x100, r.k, r.l).text, r.text);
}

TEST_F(stat_points, TheDetailTextHasEveryLineAndColour) {
  start();
  gs.game.player_max_hp = eng::decimal(1500);
  gs.game.damage_total = eng::decimal(250000);
  gs.game.hp_bonus = 12.5f;
  gs.game.damage_bonus = 0.0f;
  gs.game.cri_damage = 200;
  gs.game.cri_damage_bonus = 10;
  gs.game.stat_cri = 3;
  gs.game.cri_rate = 5;
  gs.game.cri_rate_bonus = 2;
  gs.game.auto_play_sec = 0.5f;
  gs.sword.auto_play_hit = 2.0f;
  gs.game.defense_bonus = 4;
  gs.game.fever_time = 5.0f;
  gs.game.fever_time_bonus = 0.5f;
  gs.game.gold_bonus = 3;
  gs.game.iron_bonus = 4;
  gs.game.exp_bonus = 5;
  gs.game.upgrade_bonus = 6;
  gs.game.sword_make_bonus = 7;
  gs.game.revival_count = 2;
  home().hp_x2 = " (X 2)";
  home().pet_1_string = "0";
  home().pet_2_string = "0";
  home().state_detail_set();
  EXPECT_EQ(text_of("state_text_2_Text"),
            "1500<color=#5CCC30> (+12.5%)</color><color=#e000ff> (X 2)</color>\n"
            "250K<color=#5CCC30> (+0%)</color><color=#e000ff></color>\n"
            "213%<color=#5CCC30> (+10%)</color>\n"
            "7%<color=#5CCC30> (+2%)</color>\n"
            "2 Hit/sec\n"
            "4%\n"
            "5.5 sec<color=#5CCC30> (+0.5)</color>\n"
            "+3%\n"
            "+4%\n"
            "+5%<color=#e000ff></color>\n"
            "-6%\n"
            "-7%\n"
            "0\n"
            "0\n"
            "2");
  gs.game.auto_play_sec = 0.2f;
  home().state_detail_set();
  EXPECT_NE(text_of("state_text_2_Text").find("\n5 Hit/sec<color=#e000ff>(Max)</color>\n"), std::string::npos);
}

TEST_F(stat_points, TheStatusScreenShowsLevelExperienceAndPets) {
  start();
  gs.game.player_level = 1;
  gs.game.player_now_exp = eng::decimal(-3);
  gs.game.pet_1_level = 1;
  gs.game.pet_heal_bonus = 6;
  gs.game.pet_2_level = 0;
  gs.game.x2_int = 2;
  open_status();
  EXPECT_EQ(text_of("state_text_level"), "LEVEL 1");
  EXPECT_EQ(text_of("state_text_exp"), "EXP : 0/40");  // 40.6, digits cut
  EXPECT_EQ(gs.game.player_now_exp, eng::decimal(0));
  EXPECT_EQ(home().pet_1_string, "16%<color=#5CCC30> (+6%)</color>(+0.1% Combo)");
  EXPECT_EQ(home().pet_2_string, "0");
  EXPECT_EQ(home().hp_x2, " (X 2)");
}

TEST_F(stat_points, CompanionSlotsFollowTheParty) {
  start();
  auto* text = h.find_component<qm::text_script>();
  auto name = [text](std::string_view key) {
    text->name_string_set(key);
    return text->name_string;
  };
  // Aron alone takes the first slot with his own line.
  gs.game.friend_4_get_bool = 1;
  open_status();
  EXPECT_EQ(text_of("state_text_friend_1"), name("aron"));
  EXPECT_EQ(text_of("state_text_friend_1_atk"), home().state_text_friend_aron);
  EXPECT_EQ(text_of("state_text_friend_2"), "");
  h.click("btn_state_pop_close");

  // Robin and Duncan: Robin left, Duncan right; Kundu takes the right slot over Elisha.
  gs.game.friend_4_get_bool = 0;
  gs.game.friend_1_get_bool = 1;
  gs.game.friend_3_get_bool = 1;
  open_status();
  EXPECT_EQ(text_of("state_text_friend_1"), name("robin"));
  EXPECT_EQ(text_of("state_text_friend_2"), name("duncan"));
  h.click("btn_state_pop_close");
  gs.game.friend_1_get_bool = 0;
  gs.game.friend_3_get_bool = 0;
  gs.game.friend_2_get_bool = 1;
  gs.game.friend_5_get_bool = 1;
  open_status();
  EXPECT_EQ(text_of("state_text_friend_2"), name("kundu"));
  EXPECT_EQ(text_of("state_text_name_right"), name("kundu"));
}

// Stored levels and points past what the game can reach show as the game's largest: an artifact's top
// level is 10, and a hero holds at most one point per level-up below the level cap.
TEST_F(stat_points, LevelsAndPointsPastTheGamesLimitsShowItsLargest) {
  start([](eng::kv_store& s) {
    for (int n : {19, 21, 22, 23, 24}) s.set_int("ARTIFACT_" + std::to_string(n) + "_LEVEL", 2147483647);
    s.set_int("STAT_CRI", 2147483647);
    s.set_int("FRIEND_1_GET_BOOL", 1);
    s.set_int("PLAYER_LEVEL", 100);
  });
  open_status();
  // Robin with K = 10 + 10 and L = 10 + 10: 20 x 20 + 200 %, period 2.5 x (1 - 0.4).
  EXPECT_EQ(text_of("state_text_friend_1_atk"), "600%/1.5sec<color=#5CCC30> (+400%/+1.00)</color>");
  const std::int64_t crit = std::int64_t(gs.game.cri_damage) + gs.game.cri_damage_bonus + 99998;
  EXPECT_NE(text_of("state_text_2_Text").find("\n" + std::to_string(crit) + "%<color=#5CCC30>"), std::string::npos)
      << text_of("state_text_2_Text");
  h.click("btn_state_pop_close");
  h.click("btn_revival");
  const std::string gems = text_of("revival_gem_text");
  EXPECT_NE(gems.find("<color=#5CCC30><size=1>(+30%)</size></color>"), std::string::npos) << gems;
}

TEST_F(stat_points, BeforeThePrologueEndsOnlyTheStatPopUpOpens) {
  start({}, false);
  h.click("btn_state");
  EXPECT_TRUE(shown("state_stat_pop"));
  EXPECT_FALSE(shown("state_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  EXPECT_FALSE(shown("state_name_set")) << "no screen opened, so no names over the party";
}

// The names over the party belong to the status screen: they go when it closes, whichever way it closes,
// and do not come back with the armor panel, a battle or the revival question.
TEST_F(stat_points, ThePartysNamesGoWithTheStatusScreen) {
  start([](eng::kv_store& s) { s.set_int("EVENT_OK_COUNT", 400); });
  // Its toggle (the status button, under the open screen) and its confirm button.
  const std::function<void()> closers[] = {[this] { home().state_pop_click(); },
                                           [this] { ASSERT_TRUE(h.click("btn_state_pop_close")); }};
  for (std::size_t k = 0; k < std::size(closers); ++k) {
    SCOPED_TRACE(k);
    open_status();
    EXPECT_TRUE(shown("state_name_set"));
    closers[k]();
    h.frame();
    EXPECT_FALSE(shown("state_pop"));
    EXPECT_FALSE(shown("state_name_set"));
  }
  home().building_click(qm::building::armor);
  h.frame();
  EXPECT_FALSE(shown("state_name_set")) << "over the armor panel";
  home().pop_close();
  h.click("btn_revival");
  EXPECT_FALSE(shown("state_name_set")) << "over the revival question";
}

}  // namespace
