// The battle's moments show their effects: a strike its slash and, from the fourth combo on, its hit burst; a
// kill its bursts and flash; a level gained the level-up banner; the boss's coming its banner; a fever's
// start the fever banner, which leaves once the start is over.
#include <gtest/gtest.h>

#include "engine/render/skeleton_animation.hpp"
#include "tests/game/actors/effects_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using hud = qm::battle_ui_script;

class battle_effects : public effects_fixture {
 protected:
  int hit_bursts_playing() {
    int n = 0;
    for (const auto& b : fx().hit_pool) n += playing(b) ? 1 : 0;
    return n;
  }
};

TEST_F(battle_effects, StrikesShowTheirHitBurstFromTheFourthComboOn) {
  open_battle();
  h->advance(1.0);  // the battle start's warm-up bursts have played out
  ASSERT_EQ(hit_bursts_playing(), 0);
  for (int combo = 1; combo <= 5; ++combo) {
    calm();
    gs.battle_ui.hp_monster_now = eng::decimal(1000000000LL);
    tap_correct();
    ASSERT_EQ(gs.game.combo_count, combo);
    EXPECT_EQ(hit_bursts_playing(), combo <= 3 ? 0 : 1) << "combo " << combo;
    h->advance(0.5);  // the strike and its burst are over
  }
}

TEST_F(battle_effects, AKillThatBringsALevelShowsTheLevelUpBanner) {
  open_battle();
  calm();
  eng::skeleton_animation* banner = fx().level_up_banner_ani;
  ASSERT_NE(banner, nullptr);
  EXPECT_NE(banner->current_animation(0), "levelup");
  const int level = gs.game.player_level;
  gs.game.player_now_exp = eng::decimal(100000);
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  h->frames(2);
  EXPECT_GT(gs.game.player_level, level);
  EXPECT_EQ(banner->current_animation(0), "levelup");
  EXPECT_EQ(alpha(fx().bg_white_renderer), 0.07f) << "the kill's faint flash";
}

TEST_F(battle_effects, TheBossComesUnderItsBanner) {
  open_battle();
  EXPECT_NE(fx().boss_banner_ani->current_animation(0), "boss") << "a wave has none";
  open_boss();
  EXPECT_EQ(fx().boss_banner_ani->current_animation(0), "boss");
}

TEST_F(battle_effects, AFeverStartBringsTheBannerInAndItLeavesWhenTheStartIsOver) {
  open_boss();
  calm();
  eng::scene_object* banner = fx().fever_text_obj;
  ASSERT_NE(banner, nullptr);
  gs.battle_ui.hp_monster_now = eng::decimal(1000000000LL);
  gs.battle_ui.fever_num = 99.0f;
  tap_correct();
  ASSERT_TRUE(gs.battle_ui.fever_bool) << "the hundredth point starts a fever";
  EXPECT_TRUE(gs.effect.fever_bool);
  // The start slows the game to a fiftieth; the banner comes in on real time all the same.
  h->advance(0.6);
  EXPECT_EQ(banner->local_position().x, 40.0f);
  // Once the slow start is over (0.03 s of game time), the battle lets it go and it eases out to the left.
  ASSERT_TRUE(run_until([this] { return !gs.effect.fever_bool; }, 3.0));
  h->advance(2.0);
  EXPECT_NEAR(banner->local_position().x, -700.0f, 1.0f);
}

}  // namespace
}  // namespace qm_test
