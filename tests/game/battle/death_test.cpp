// The hero's hit and death: the hit reaction and its counters, the death's slow motion and its three
// outcomes (the automatic revival, the continue pop-up counting down, the automatic restart in auto play),
// the continue through a rewarded ad, and a fallen hero who takes no further hits.
#include "engine/render/skeleton_animation.hpp"
#include "engine/ui/text.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud_t = qm::battle_ui_script;
using ms = qm::monster_script;
using pa = qm::player_act;

class death : public battle_fixture {
 protected:
  void open_battle() {
    start_game();
    start_battle();
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  }
  // The monster's attack lands on a hero with one hit point left.
  void fall() {
    gs.battle_ui.hp_player_now = eng::decimal(1);
    hud().monster_attack();
  }
  bool continue_shown() { return player().continue_pop_obj->active_self(); }
  std::string continue_count() { return player().revivla_ad_count->text(); }
  std::string combo_text() { return h->find<eng::ui_text>("combo_text")->text(); }
  // A continue through the rewarded ad: the ad plays and rewards, then the button is pressed again.
  void continue_by_ad() {
    ASSERT_TRUE(h->click("btn_continue"));
    h->frames(10);
    ASSERT_FALSE(player().continue_ad_icon_obj->active_self()) << "the ad has rewarded";
    ASSERT_TRUE(h->click("btn_continue"));
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 3.0));
  }
};

TEST_F(death, AHitBreaksTheComboAndEatsThePetCharges) {
  open_battle();
  gs.game.combo_count = 30;
  player().heal_combo_count = 70;
  gs.player.magic_combo_count = 75;
  gs.battle_ui.hp_player_now = gs.game.player_max_hp * eng::decimal(100);
  hud().monster_attack();
  EXPECT_EQ(gs.game.combo_count, 0);
  EXPECT_EQ(player().heal_combo_count, 20);
  EXPECT_EQ(gs.player.magic_combo_count, 25);
  EXPECT_FLOAT_EQ(player().chk_magic_combo_count, 2.0f) << "2.5 tens, halves to even";
  EXPECT_EQ(combo_text(), "Miss !") << "the miss word comes last";
  h->frames(2);
  EXPECT_EQ(player().player_skelton_ani->current_animation(0), "damage");
  // In auto play the word is "Damage!" and auto play pauses for 1.01 s.
  h->frames(60);
  gs.game.auto_play = true;
  player().player_damage_ani();
  EXPECT_EQ(combo_text(), "Damage!");
  EXPECT_FALSE(gs.game.auto_play);
  EXPECT_TRUE(gs.monster.auto_play_true_chk);
  const double back = now();
  ASSERT_TRUE(run_until([this] { return gs.game.auto_play; }, 2.0));
  EXPECT_NEAR(now() - back, 1.01, 2.0 / 60.0);
}

TEST_F(death, AManualDeathOpensTheContinuePopUpAtFive) {
  open_battle();
  fall();
  EXPECT_FALSE(gs.game.command_start);
  h->frames(8);
  EXPECT_EQ(player().player_skelton_ani->current_animation(0), "die");
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.1f);
  ASSERT_TRUE(run_until([this] { return continue_shown(); }, 4.0));
  EXPECT_EQ(continue_count(), "5");
  EXPECT_TRUE(player().continue_ad_icon_obj->active_self());
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 1.0f);
  EXPECT_FALSE(gs.game.command_start);
}

TEST_F(death, TheContinueCountsFiveDownToZeroAndThenRefuses) {
  open_battle();
  for (int n = 5; n >= 1; --n) {
    fall();
    ASSERT_TRUE(run_until([this] { return continue_shown(); }, 4.0));
    EXPECT_EQ(continue_count(), std::to_string(n));
    continue_by_ad();
    EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp) << "a continue heals fully";
    EXPECT_EQ(combo_text(), "Revival!");
    EXPECT_FALSE(continue_shown());
    h->frames(30);
  }
  fall();
  ASSERT_TRUE(run_until([this] { return continue_shown(); }, 4.0));
  EXPECT_EQ(continue_count(), "0");
  ASSERT_TRUE(h->click("btn_continue"));
  h->frames(120);
  EXPECT_TRUE(continue_shown()) << "no continue is left; only leaving remains";
  EXPECT_FALSE(gs.game.command_start);
  EXPECT_FALSE(gs.battle_ui.hp_player_now > eng::decimal(0));
}

TEST_F(death, TheShopsRevivalArtifactRevivesOncePerStage) {
  h->store().set_int("ARTIFACT_SHOP_1", 1);
  open_battle();
  fall();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 6.0));
  EXPECT_FALSE(continue_shown());
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);
  EXPECT_EQ(player().game_auto_revival_count, 1);
  h->frames(30);
  fall();
  ASSERT_TRUE(run_until([this] { return continue_shown(); }, 4.0));
  EXPECT_EQ(continue_count(), "5");
}

TEST_F(death, TheFirstDeathInAutoPlayRestartsWaveFourWithAutoPlay) {
  open_battle();
  gs.game.stage_sub_num = 5;  // against the boss
  gs.game.auto_play = true;
  fall();
  EXPECT_FALSE(gs.game.auto_play);
  EXPECT_TRUE(gs.monster.auto_play_true_chk);
  ASSERT_TRUE(run_until([this] { return gs.game.auto_play_boss_die; }, 4.0));
  const double restart = now();
  EXPECT_EQ(gs.game.stage_sub_num, 4);
  EXPECT_EQ(combo_text(), "Auto Play");
  EXPECT_FALSE(continue_shown());
  ASSERT_TRUE(run_until([this] { return gs.game.auto_play; }, 4.0));
  EXPECT_NEAR(now() - restart, 2.3, 2.0 / 60.0);
  EXPECT_TRUE(gs.game.command_start);
  EXPECT_EQ(gs.battle_ui.hp_player_now, gs.game.player_max_hp);
  // With the fall-back set, the next death in auto play opens the continue pop-up.
  h->frames(30);
  fall();
  ASSERT_TRUE(run_until([this] { return continue_shown(); }, 4.0));
}

// The restart opens its fight as the battle button does, but for its own steps: the boss theme has faded, so
// the battle theme comes back (a sad one still on goes) 1.6 s in, when the screen clears; the summon runs in
// with the companions from x -800, just behind the hero.
TEST_F(death, TheRestartBringsTheBattleThemeBackAndTheSummonInWithTheParty) {
  open_battle();
  gs.game.stage_sub_num = 5;
  gs.game.auto_play = true;
  player().sad_music_on();
  fall();
  ASSERT_TRUE(run_until([this] { return gs.game.auto_play_boss_die; }, 4.0));
  const double restart = now();
  ASSERT_TRUE(run_until([this] { return gs.player.battle_ready == 3; }, 2.0));
  EXPECT_NEAR(now() - restart, 0.9, 2.0 / 60.0);
  const eng::vec3 summon = h->object("summon_obj")->local_position();
  EXPECT_FLOAT_EQ(summon.x, -800.0f);
  EXPECT_FLOAT_EQ(summon.z, player().object().local_position().z + 0.011f);
  EXPECT_TRUE(player().sad_music_source.enabled()) << "nothing brings the battle theme back before the clear";
  ASSERT_TRUE(run_until([this] { return !player().sad_music_source.enabled(); }, 2.0));
  EXPECT_NEAR(now() - restart, 1.6, 2.0 / 60.0);
  EXPECT_TRUE(player().battle_music_source.enabled());
  EXPECT_FLOAT_EQ(player().battle_music_source.volume(), 1.0f);
}

TEST_F(death, APrologueDeathOnlyHandsOverToThePrologue) {
  open_battle();
  gs.game.intro_chk = 3;
  fall();
  h->advance(4.0);
  EXPECT_EQ(gs.game.intro_chk, 4);
  EXPECT_FALSE(continue_shown());
  EXPECT_FALSE(gs.game.auto_play_boss_die);
}

TEST_F(death, ASecondHitOnTheFallenHeroChangesNothing) {
  open_battle();
  fall();
  h->frames(3);
  hud().monster_attack();  // the next attack comes before the death has played out
  h->frames(3);
  hud().fever_minus();
  ASSERT_TRUE(run_until([this] { return continue_shown(); }, 4.0));
  EXPECT_EQ(continue_count(), "5") << "one death, one continue spent";
  h->frames(240);
  EXPECT_EQ(continue_count(), "5");
}

TEST_F(death, ABossAttackDuringTheDeathNeverReopensInput) {
  open_battle();
  gs.game.stage_sub_num = 5;
  monster().boss_name = "stone";
  monster().command_attack_y_pos = 360;
  fall();  // the death plays the boss's attack, whose opening shuts input for half a second
  h->advance(1.0);
  EXPECT_FALSE(gs.game.command_start) << "input stays shut for a fallen hero";
  ASSERT_TRUE(run_until([this] { return continue_shown(); }, 4.0));
  EXPECT_FALSE(gs.game.command_start);
}

TEST_F(death, AHitDuringAutoPlaysPauseThenLeavingKeepsAutoPlayOff) {
  open_battle();
  gs.game.auto_play = true;
  gs.battle_ui.hp_player_now = gs.game.player_max_hp * eng::decimal(100);
  player().player_damage_ani();
  ASSERT_FALSE(gs.game.auto_play);
  player().battle_out();
  h->advance(1.5);
  EXPECT_FALSE(gs.game.auto_play) << "the pause of a left battle does not come back in the village";
  EXPECT_EQ(gs.player.battle_ready, 5);
}

TEST_F(death, ADeathDuringTheHitPauseOfAutoPlayStillRestarts) {
  open_battle();
  gs.game.stage_sub_num = 5;
  gs.game.auto_play = true;
  gs.battle_ui.hp_player_now = gs.game.player_max_hp * eng::decimal(100);
  player().player_damage_ani();  // auto play pauses for 1.01 s
  h->frames(20);
  fall();  // and the hero falls within the pause
  ASSERT_TRUE(run_until([this] { return gs.game.auto_play_boss_die || gs.player.battle_ready == 4; }, 5.0));
  EXPECT_FALSE(continue_shown()) << "a death in auto play restarts the stage";
  EXPECT_EQ(gs.game.stage_sub_num, 4);
}

TEST_F(death, TheRevivalLightGrowsAndShrinksInAboutASecond) {
  open_battle();
  eng::scene_object* light = player().revival_light_obj;
  player().revival_light_start();
  EXPECT_TRUE(light->active_self());
  float widest = 0.0f;
  const double t0 = now();
  run_until(
      [&] {
        widest = std::max(widest, light->local_scale().x);
        return !light->active_self();
      },
      2.0);
  EXPECT_FLOAT_EQ(widest, 0.7f);
  // 14 + 14 + 1 steps of 0.03 s and the widest held 0.1 s: about one second.
  EXPECT_NEAR(now() - t0, 29 * 0.03 + 0.1, 0.15);
}

}  // namespace
}  // namespace qm_test
