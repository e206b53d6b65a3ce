// Options: the switches are stored and applied at the next start, the sign-in switch shows the real
// state, the games-service screens, the share and the cloud-save panel's sign-in rule.
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/context.hpp"
#include "engine/services/share_service.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/game_settings.hpp"
#include "game/core/options.hpp"
#include "game/state/game_state.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"

namespace {

using qm::option_script;

// Presses the option switches and checks their effect in four places: the fake services, the
// stored settings, the button sprites and the time scale. Each switch is a pair of buttons, and
// the chosen one carries the btn_option_on sprite, even when it is the one that turns the setting
// off. Sign-in results need a few frames to arrive, so tests advance frames before reading them.
// restart() brings the game up again from the store, which shows what was really saved.
class options : public qm::testing::village_fixture {
 protected:
  void open_options() {
    h.click("btn_option");
    // A failed assertion here ends only this helper, and the calling test goes on.
    ASSERT_TRUE(shown("option_pop"));
  }
};

TEST_F(options, AnEmptyStoreMeansMusicAndSoundOnAndASignIn) {
  start();
  h.frames(2);
  EXPECT_TRUE(shown("music_set"));
  EXPECT_TRUE(h.effects().enabled());
  EXPECT_EQ(h.games().sign_in_count(), 1);
  // 0 means the game signs in at the start, 1 that the player has switched it off.
  EXPECT_EQ(gs.option.google_login_chk, 0);
  EXPECT_EQ(sprite_of("option_btn_music_on"), "btn_option_on");
  EXPECT_EQ(sprite_of("option_btn_music_off"), "btn_option_off");
}

TEST_F(options, SwitchesSurviveARestart) {
  start();
  open_options();
  h.click("option_btn_music_off");
  // Taken after the music press, so that only the sound press is measured.
  const std::size_t clicks = h.audio().one_shot_count("score_up");
  h.click("option_btn_sound_off");
  EXPECT_EQ(h.audio().one_shot_count("score_up"), clicks);  // the sound-off press itself is silent
  h.click("option_btn_google_off");
  EXPECT_FALSE(shown("music_set"));
  EXPECT_FALSE(h.effects().enabled());

  restart();
  EXPECT_FALSE(shown("music_set"));
  EXPECT_FALSE(h.effects().enabled());
  EXPECT_EQ(sprite_of("option_btn_sound_off"), "btn_option_on");
  EXPECT_EQ(gs.option.google_login_chk, 1);
  // The stored 1 keeps the second start from signing in, so the count stays at 1.
  EXPECT_EQ(h.games().sign_in_count(), 1);  // only the first start signed in
  EXPECT_EQ(sprite_of("option_btn_google_off"), "btn_option_on");

  open_options();
  h.click("option_btn_music_on");
  h.click("option_btn_sound_on");
  restart();
  EXPECT_TRUE(shown("music_set"));
  EXPECT_TRUE(h.effects().enabled());
}

TEST_F(options, TheSignInSwitchShowsTheRealResult) {
  // Set before start(), because the start itself tries to sign in.
  h.games().set_sign_in_result(false);
  start();
  h.frames(3);
  EXPECT_FALSE(h.games().is_signed_in());
  EXPECT_EQ(sprite_of("option_btn_google_on"), "btn_option_off");
  EXPECT_EQ(sprite_of("option_btn_google_off"), "btn_option_on");

  h.games().set_sign_in_result(true);
  open_options();
  h.click("option_btn_google_on");
  // The sign-in result is awaited over frames, while the sign-out further down is read right after
  // its click.
  h.frames(3);
  EXPECT_TRUE(h.games().is_signed_in());
  EXPECT_EQ(sprite_of("option_btn_google_on"), "btn_option_on");
  h.click("option_btn_google_off");
  EXPECT_FALSE(h.games().is_signed_in());
  EXPECT_EQ(sprite_of("option_btn_google_on"), "btn_option_off");
}

TEST_F(options, CloudSaveWhileSignedOutSignsInAndOpensNothing) {
  // Stored before the start, so the game comes up signed out and the count below begins without an
  // automatic sign-in.
  h.store().set_int("GOOGLE_LOGIN_CHK", 1);
  start();
  open_options();
  const int before = h.games().sign_in_count();
  h.click("option_btn_cloud_save");
  EXPECT_FALSE(shown("cloud_save_pop"));
  EXPECT_EQ(h.games().sign_in_count(), before + 1);
  // Asking for the cloud save turns the sign-in switch back on and stores that at once, before any
  // result is in.
  EXPECT_EQ(gs.option.google_login_chk, 0);
  EXPECT_EQ(h.store().get_int("GOOGLE_LOGIN_CHK"), 0);
  // Once these frames have brought the result, the same button opens the panel.
  h.frames(3);
  h.click("option_btn_cloud_save");
  EXPECT_TRUE(shown("cloud_save_pop"));
}

TEST_F(options, LeaderboardAndAchievementScreens) {
  start();
  open_options();
  h.click("option_btn_ranking");
  h.click("option_btn_archive");
  EXPECT_EQ(h.games().leaderboard_shows(), 1);
  EXPECT_EQ(h.games().achievement_shows(), 1);
}

TEST_F(options, ShareSendsTheSubjectOfTheLanguageAndTheLink) {
  start();
  open_options();
  // Changed directly in the state: the subject is chosen at the press, so one session can cover
  // the Korean title and the one German gets.
  gs.text.language_string = "KOREA";
  h.click("option_btn_share");
  gs.text.language_string = "GERMANY";
  h.click("option_btn_share");
  ASSERT_EQ(h.share().calls().size(), 2u);
  EXPECT_EQ(h.share().calls()[0].subject, "켈보의 모험");
  EXPECT_EQ(h.share().calls()[1].subject, "Tessaroon");
  EXPECT_EQ(h.share().calls()[1].text, qm::game_settings::current().share_link);
  EXPECT_EQ(h.share().calls()[1].chooser_title, "Share");
}

TEST_F(options, WithoutAShareServiceTheOptionsSaySo) {
  start();
  open_options();
  eng::context().share = nullptr;
  h.click("option_btn_share");
  // Put back before the checks, so that a failure there cannot leave the shared context without
  // its service.
  eng::context().share = &h.share();
  EXPECT_TRUE(shown("option_notice"));
  EXPECT_EQ(text_of("option_notice_text"), "Sharing is not available");
  // Real seconds: the options may be open over a paused battle.
  eng::time::set_time_scale(0.0f);
  run(option_script::notice_seconds + 0.1);
  EXPECT_FALSE(shown("option_notice"));
}

TEST_F(options, InTheVillageTimeRunsAndInABattleItStops) {
  start();
  open_options();
  EXPECT_EQ(eng::time::time_scale(), 1.0f);
  h.click("btn_option_ok");
  EXPECT_FALSE(shown("option_pop"));
  EXPECT_EQ(gs.home_ui.pop_open_name, "");
  // This alone makes the options treat the moment as a battle; closing them must bring the scale
  // from 0 back to 1.
  gs.player.battle_ready = 1;
  h.click("btn_option");
  EXPECT_TRUE(shown("option_pop"));
  EXPECT_EQ(eng::time::time_scale(), 0.0f);
  h.click("btn_option_ok");
  EXPECT_EQ(eng::time::time_scale(), 1.0f);
}

}  // namespace
