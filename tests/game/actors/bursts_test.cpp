// The particle bursts: each pool's choice of member by which members still play, where each burst is placed
// from the hero, the warm-up that leaves every first member busy, the boss's own burst, and the faint flash.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/game/actors/effects_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using burst = qm::effect_script::burst;

class bursts : public effects_fixture {
 protected:
  // Every member of a pool stopped, moved far away, then the listed members (1-based) playing there.
  template <std::size_t N>
  void prepare(std::array<burst, N>& pool, std::initializer_list<int> busy) {
    for (burst& b : pool) {
      b.fx->stop(true);
      b.obj->set_world_position({far_x, far_y, b.obj->world_position().z});
    }
    for (int m : busy) pool[std::size_t(m - 1)].fx->play();
  }
  // The member a request placed at the strike point (1-based), 0 for none; every other member stayed away.
  template <std::size_t N>
  int taken(const std::array<burst, N>& pool) {
    int found = 0;
    for (std::size_t i = 0; i < N; ++i) {
      const eng::vec3 p = pool[i].obj->world_position();
      if (p.x == far_x && p.y == far_y) continue;
      EXPECT_EQ(found, 0) << "two members placed";
      EXPECT_FLOAT_EQ(p.x, hero().x + 200.0f);
      EXPECT_FLOAT_EQ(p.y, hero().y);
      EXPECT_TRUE(playing(pool[i]));
      found = int(i) + 1;
    }
    return found;
  }
  static constexpr float far_x = -5000.0f;
  static constexpr float far_y = -5000.0f;
};

struct pool_row {
  std::initializer_list<int> busy;
  int combo;
  int taken;
};

TEST_F(bursts, TheHitBurstTakesTheFirstFreeMemberFromTheFourthComboOn) {
  open_village();
  const pool_row rows[] = {
      {{}, 3, 0},         // a combo of 3 shows nothing
      {{}, 0, 0},         //
      {{}, 4, 1},         // from the fourth combo on
      {{1}, 4, 2},        //
      {{1, 2}, 5, 3},     //
      {{1, 2, 3}, 9, 0},  // all three play: dropped
      {{2, 3}, 4, 1},     // member 1 again once it is free, though 3 still plays
      {{1, 3}, 4, 2},     //
  };
  for (const pool_row& r : rows) {
    prepare(fx().hit_pool, r.busy);
    gs.game.combo_count = r.combo;
    fx().FX_hit();
    EXPECT_EQ(taken(fx().hit_pool), r.taken) << "combo " << r.combo << ", " << r.busy.size() << " busy";
  }
}

struct kill_row {
  std::initializer_list<int> busy_1;
  std::initializer_list<int> busy_2;
  int taken_1;
  int taken_2;
};

TEST_F(bursts, AKillTriesBothKillPoolsAndAlwaysFlashes) {
  open_village();
  const kill_row rows[] = {
      {{}, {}, 1, 1},
      {{1, 2}, {1}, 3, 2},
      {{1, 2, 3, 4}, {}, 5, 1},
      {{1, 2, 3, 4, 5}, {}, 0, 1},   // the first pool full: only the second shows
      {{}, {1, 2}, 1, 0},
      {{1, 2, 3, 4, 5}, {1, 2}, 0, 0},
      {{2, 3, 4, 5}, {2}, 1, 1},
  };
  for (const kill_row& r : rows) {
    prepare(fx().kill_pool_1, r.busy_1);
    prepare(fx().kill_pool_2, r.busy_2);
    fx().bg_white_renderer->set_alpha(0.0f);
    fx().kill_effect_show();
    EXPECT_EQ(taken(fx().kill_pool_1), r.taken_1);
    EXPECT_EQ(taken(fx().kill_pool_2), r.taken_2);
    EXPECT_FLOAT_EQ(alpha(fx().bg_white_renderer), 0.07f) << "the faint flash starts in any case";
  }
}

TEST_F(bursts, EachBurstStandsWhereTheHeroIsWhenItPlays) {
  open_village();
  player().object().set_local_position(1234.0f, 56.0f, player().object().local_position().z);
  qm::effect_script& e = fx();
  e.player_damage_FX_show();
  for (const burst& b : e.FX_blood_player) {
    EXPECT_TRUE(playing(b));
    EXPECT_FLOAT_EQ(b.obj->world_position().x, 1234.0f);
    EXPECT_FLOAT_EQ(b.obj->world_position().y, 56.0f + 30.0f);
  }
  // These three follow the hero's x only and keep their own height and depth.
  struct own_y {
    burst* b;
    void (qm::effect_script::*show)();
    float dx;
  } rows[] = {{&e.FX_item_get, &qm::effect_script::FX_item_get_play, 100.0f},
              {&e.FX_command_failed, &qm::effect_script::FX_command_failed_play, 100.0f},
              {&e.FX_blood_aron, &qm::effect_script::kill_effect_aron, 150.0f}};
  for (const own_y& r : rows) {
    const eng::vec3 before = r.b->obj->world_position();
    (e.*r.show)();
    const eng::vec3 p = r.b->obj->world_position();
    EXPECT_FLOAT_EQ(p.x, 1234.0f + r.dx);
    EXPECT_FLOAT_EQ(p.y, before.y);
    EXPECT_FLOAT_EQ(p.z, before.z);
    EXPECT_TRUE(playing(*r.b));
    // Asked again while it plays: it moves along with the hero and plays again.
    player().object().set_local_position(1500.0f, 56.0f, player().object().local_position().z);
    (e.*r.show)();
    EXPECT_FLOAT_EQ(r.b->obj->world_position().x, 1500.0f + r.dx);
    EXPECT_TRUE(playing(*r.b));
    player().object().set_local_position(1234.0f, 56.0f, player().object().local_position().z);
  }
}

TEST_F(bursts, AfterTheWarmUpTheFirstHitAndKillBurstsComeFromMemberTwo) {
  open_village();
  for (burst& b : fx().hit_pool) b.fx->stop(true);
  for (burst& b : fx().kill_pool_1) b.fx->stop(true);
  const float kill_x = fx().kill_pool_1[0].obj->world_position().x;
  fx().effect_show_first();
  EXPECT_FLOAT_EQ(fx().kill_pool_1[0].obj->world_position().y, 10000.0f);
  EXPECT_FLOAT_EQ(fx().kill_pool_1[0].obj->world_position().x, kill_x) << "only raised, not moved along";
  EXPECT_FLOAT_EQ(fx().hit_pool[0].obj->world_position().y, 10000.0f);
  EXPECT_TRUE(playing(fx().kill_pool_1[0]));
  EXPECT_TRUE(playing(fx().hit_pool[0]));
  EXPECT_FLOAT_EQ(alpha(fx().bg_white_renderer), 0.07f);
  // Right after it, the next hit and kill bursts take member 2.
  gs.game.combo_count = 10;
  fx().FX_hit();
  EXPECT_FLOAT_EQ(fx().hit_pool[1].obj->world_position().x, hero().x + 200.0f);
  EXPECT_TRUE(playing(fx().hit_pool[1]));
  fx().kill_effect_show();
  EXPECT_FLOAT_EQ(fx().kill_pool_1[1].obj->world_position().x, hero().x + 200.0f);
  EXPECT_FLOAT_EQ(fx().kill_pool_1[0].obj->world_position().y, 10000.0f) << "member 1 plays on out of view";
  // Every slash runs its frames unseen, for as long as its kind lasts (0.26 s at most).
  for (int f = 0; f < 30; ++f) {
    h->frame();
    for (const auto& kind : fx().sword_effect)
      for (const auto& d : kind) ASSERT_EQ(alpha(d.renderer), 0.0f);
  }
  for (std::size_t k = 0; k < 4; ++k) {
    const std::vector<std::string>& frames = fx().sword_effect_sprite_script[k];
    const std::size_t n = k == 3 ? 8 : 5;
    ASSERT_GE(frames.size(), n);
    for (const auto& d : fx().sword_effect[k]) EXPECT_EQ(d.renderer->sprite(), frames[n - 1]) << "its last frame";
  }
}

TEST_F(bursts, TheFaintFlashShowsForTwoStepsAndASecondOneIsCutShort) {
  open_village();
  eng::scene_object* camera = h->object("Main Camera");
  const float white_y = fx().bg_white_obj->world_position().y;
  std::vector<std::pair<double, float>> seen;
  float camera_x = 0.0f;
  const double t0 = in_frame([&] {
    camera->set_local_position(777.0f, 0.0f, camera->local_position().z);
    camera_x = camera->world_position().x;
    fx().bg_white_on_void();
  });
  EXPECT_FLOAT_EQ(fx().bg_white_obj->world_position().x, camera_x);
  EXPECT_FLOAT_EQ(fx().bg_white_obj->world_position().y, white_y);
  EXPECT_FLOAT_EQ(alpha(fx().bg_white_renderer), 0.07f);
  // A second flash 0.03 s later.
  h->frames(2);
  in_frame([&] { fx().bg_white_on_void(); });
  for (int f = 0; f < 12; ++f) {
    seen.push_back({now() - t0, alpha(fx().bg_white_renderer)});
    h->frame();
  }
  auto alpha_at = [&](double t) {
    for (const auto& s : seen)
      if (s.first > t - 0.002 && s.first < t + 0.002) return s.second;
    return -1.0f;
  };
  EXPECT_FLOAT_EQ(alpha_at(0.05), 0.07f);
  EXPECT_FLOAT_EQ(alpha_at(0.06), 0.0f) << "the first flash hides it 0.06 s after its start";
  EXPECT_FLOAT_EQ(alpha_at(0.08), 0.0f);
  EXPECT_FLOAT_EQ(alpha_at(0.09), 0.0f) << "and the second one's end sets 0 again";
}

// ---------------------------------------------------------------- the boss's burst

TEST_F(bursts, TheBossFallsWithItsOwnBurstPlayedOnce) {
  open_boss();
  calm();
  const burst& boss = fx().FX_blood_boss;
  ASSERT_FALSE(playing(boss));
  ASSERT_GE(boss.fx->settings().capacity, 2 * boss.fx->settings().burst) << "two plays would show";
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  EXPECT_TRUE(playing(boss));
  EXPECT_EQ(boss.fx->alive_count(), std::size_t(boss.fx->settings().burst)) << "one play for one boss";
  EXPECT_FLOAT_EQ(boss.obj->world_position().x, hero().x + 200.0f);
  EXPECT_FLOAT_EQ(boss.obj->world_position().y, hero().y);
  // The boss's two kill effects: two members of each pool.
  int first = 0;
  int second = 0;
  for (const burst& b : fx().kill_pool_1) first += playing(b) ? 1 : 0;
  for (const burst& b : fx().kill_pool_2) second += playing(b) ? 1 : 0;
  EXPECT_GE(first, 2);
  EXPECT_EQ(second, 2);
}

TEST_F(bursts, AWaveKillAndAStoryKillPlayNoBossBurst) {
  open_battle();
  calm();
  gs.battle_ui.hp_monster_now = eng::decimal(0);
  player().monster_kill_chk();
  EXPECT_FALSE(playing(fx().FX_blood_boss));
  EXPECT_TRUE(playing(fx().kill_pool_2[0]));
  // A story step's kill comes while the stage's sub-stage is still the boss's.
  gs.game.stage_sub_num = 5;
  fx().kill_effect_show();
  EXPECT_FALSE(playing(fx().FX_blood_boss));
}

}  // namespace
}  // namespace qm_test
