// A running battle's frames: they allocate nothing between taps, and every picture, rig, skin and
// animation the battle names is one the content has. Counts the operator new calls of the test's own thread.

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "tests/harness/alloc_count.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


class battle_frames : public battle_fixture {};

TEST_F(battle_frames, FramesBetweenTapsAllocateNothing) {
  for (int n = 1; n <= 5; ++n) h->store().set_int("FRIEND_" + std::to_string(n) + "_GET_BOOL", 1);
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  // Strike a few times, so the strips have moved and the monster has been hurt and replaced.
  for (int i = 0; i < 20; ++i) {
    tap_correct();
    h->frames(6);
  }
  h->frames(60);  // every sequence the taps started has ended
  ASSERT_TRUE(gs.game.command_start);
  const long before = qm_test::allocations_here();
  for (int i = 0; i < 120; ++i) {
    gs.battle_ui.monstart_attack_x_pos = qm::battle_ui_script::attack_timer_empty;  // no attack now
    h->frame();
  }
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
}

// Strikes that hurt without killing: the damage, its floating number and effects, the combo and the HUD. Once
// the pool and the sequences have seen as much, the same again allocates nothing.
TEST_F(battle_frames, StrikesOnceWarmAllocateNothing) {
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  auto strikes = [&](int n) {
    for (int i = 0; i < n; ++i) {
      gs.monster.monster_hp = eng::decimal(1000000000000LL);
      gs.battle_ui.hp_monster_now = gs.monster.monster_hp;
      gs.battle_ui.monstart_attack_x_pos = qm::battle_ui_script::attack_timer_empty;
      gs.battle_ui.fever_num = 0.0f;
      gs.game.combo_count = 10;  // no milestone, no summon
      tap_correct();
      h->frames(4);
    }
    h->frames(60);
  };
  h->audio().clear();
  strikes(40);
  h->audio().clear();
  const long before = qm_test::allocations_here();
  strikes(40);
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
}

TEST_F(battle_frames, EveryNameTheBattleUsesIsInTheContent) {
  eng::log::clear();
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
  // A wave, its end, the boss, the boss's attack, the clear and the next stage.
  for (int i = 0; i < 2500 && gs.game.stage_num == 1; ++i) {
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    tap_correct();
    h->frames(3);
    if (i % 200 == 0) tap_wrong();
  }
  EXPECT_EQ(gs.game.stage_num, 2);
  const auto& sprites = eng::sprite_catalog::global();
  for (const auto& obj : h->current()->objects()) {
    for (const auto& c : obj->components()) {
      if (auto* img = dynamic_cast<const eng::ui_image*>(c.get())) {
        if (!img->sprite_name().empty()) {
          EXPECT_TRUE(sprites.contains(img->sprite_name())) << obj->name();
        }
      }
      if (auto* r = dynamic_cast<const eng::sprite_renderer*>(c.get())) {
        if (!r->sprite().empty()) {
          EXPECT_TRUE(sprites.contains(r->sprite())) << obj->name();
        }
      }
      if (auto* f = dynamic_cast<const eng::skeleton_animation*>(c.get())) {
        EXPECT_TRUE(f->has_rig()) << obj->name();
      }
    }
  }
  for (const auto& line : eng::log::lines()) {
    for (const char* bad : {"no animation", "no skin", "no slot", "unknown sprite", "no rig named", "no clip named"}) {
      EXPECT_EQ(line.find(bad), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace qm_test
