// The effects allocate nothing once warm: every pooled burst, slash, flash, banner and skill effect of a battle,
// asked for again and again, reuses its objects and its sequences' frames. Counts the operator new calls of the
// test's own thread.
#include <gtest/gtest.h>

#include "tests/game/actors/effects_fixture.hpp"
#include "tests/harness/alloc_count.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


class effects_frames : public effects_fixture {
 protected:
  // Everything the battle asks of the effects, twice over, with the frames that play it out.
  void round() {
    for (int i = 0; i < 2; ++i) {
      in_frame([this] {
        qm::effect_script& e = fx();
        gs.game.combo_count = 10;
        e.effect_show_first();
        for (int k = 1; k <= 4; ++k) e.sword_effect_show(k);
        e.FX_hit();
        e.kill_effect_show();
        e.kill_effect_show();
        e.kill_effect_boss_show();
        e.player_damage_FX_show();
        e.FX_item_get_play();
        e.FX_command_failed_play();
        e.bg_white_on_void();
        e.bg_white_on_void_2();
        e.bg_white_on_big();
        e.fever_text_show();
        e.summon_effect_show();
        e.level_up_effect_show();
        e.boss_effect_show();
        e.level_up_effect_show_no_text();
        e.lightning_effect_show();
        e.pet_3_effect_show();
        e.friend_5_red_effect_start();
      });
      h->advance(0.1);
    }
    gs.effect.fever_bool = false;
    gs.effect.friend_5_red_effect_bool = false;
    h->advance(2.0);  // everything has played out
  }
};

TEST_F(effects_frames, EveryEffectOnceWarmAllocatesNothing) {
  open_village();
  h->audio().clear();
  round();
  h->audio().clear();
  const long before = qm_test::allocations_here();
  round();
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
}

}  // namespace
}  // namespace qm_test
