// The story's fades and gestures, with the hero at x 0 and depth -7: the blacksmith's ghost pulsing, the two
// cross-fades whose alphas always add up to 1, the king flickering in and shaking, Ares, the wolf and the
// second king fading in their step counts, the single gestures, and every figure facing the way its sign
// says.
#include <cmath>
#include <vector>

#include "actors_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {
namespace {

class fades : public actors_fixture {
 protected:
  void SetUp() override {
    actors_fixture::SetUp();
    start();
    h.advance(0.2);
    hero_at(0.0f, -7.0f);
  }
  // The alphas a figure takes, one entry per change, with the frame it changed in.
  struct change {
    int frame;
    float alpha;
  };
  std::vector<change> watch(actor a, int frames) {
    std::vector<change> out{{0, fig(a).alpha()}};
    for (int f = 1; f <= frames; ++f) {
      h.frame();
      if (fig(a).alpha() != out.back().alpha) out.push_back({f, fig(a).alpha()});
    }
    return out;
  }
};

TEST_F(fades, EveryStoryFigureLooksLeftUntilAMoveTurnsItWhateverItsRigsSign) {
  for (const roster_row& r : roster) {
    eng::skeleton_animation* f = npc().ani_of(r.id);
    if (f == nullptr || r.id <= actor::people_3) continue;  // the residents' lives turn them
    // The companions are the party's own figures, behind the hero and facing the foe as he does.
    const bool companion = r.id >= actor::friend_1 && r.id <= actor::friend_5;
    EXPECT_EQ(f->facing(), companion ? 1.0f : -1.0f) << r.object;
    EXPECT_EQ(std::fabs(obj(r.id).local_scale().x), r.size) << r.object;
    EXPECT_EQ(obj(r.id).local_scale().y, r.size) << r.object;
  }
}

TEST_F(fades, TheGhostPulsesBeforeTheHeroUntilTheFlagIsClearedThenFadesAway) {
  fig(actor::event_blacksmith).skeleton().set_skin("blacksmith_2");
  npc().npc_blacksmith_ghost();
  EXPECT_TRUE(gs.npc.blacksmith_ghost_bool);
  EXPECT_TRUE(active(actor::event_blacksmith));
  EXPECT_EQ(x(actor::event_blacksmith), 250.0f);
  EXPECT_FLOAT_EQ(z(actor::event_blacksmith), -5.7f);
  EXPECT_EQ(scale_x(actor::event_blacksmith), -175.0f);
  EXPECT_EQ(fig(actor::event_blacksmith).facing(), -1.0f);
  EXPECT_EQ(fig(actor::event_blacksmith).skeleton().skin(), "blacksmith_1");
  EXPECT_EQ(anim(actor::event_blacksmith), "idle");
  fig(actor::event_blacksmith).set_alpha(0.5f);
  const std::vector<change> c = watch(actor::event_blacksmith, 6 * 50);
  // 0 after the first 0.1 s, up by tenths to 1 a second later, held for 0.2 s, down to 0 in 0.9 s, and the
  // next cycle from 0 again after 0.2 s more: 2.3 s a cycle.
  ASSERT_GE(c.size(), 23u);
  EXPECT_EQ(c[1].alpha, 0.0f);
  EXPECT_NEAR(c[1].frame, 6, 1);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(c[std::size_t(1 + i)].alpha, float(i) / 10.0f) << i;
  EXPECT_EQ(c[11].frame - c[1].frame, 60);
  EXPECT_EQ(c[12].alpha, 0.9f);
  EXPECT_EQ(c[12].frame - c[11].frame, 12);
  EXPECT_EQ(c[21].alpha, 0.0f);
  EXPECT_EQ(c[21].frame - c[12].frame, 54);
  EXPECT_EQ(c[22].alpha, 0.1f);
  EXPECT_EQ(c[22].frame - c[21].frame, 18);
  EXPECT_EQ(c[22].frame - c[2].frame, 138);  // 2.3 s
  EXPECT_TRUE(active(actor::event_blacksmith));
}

TEST_F(fades, AGhostWhoseFlagClearsAtOnceStillEndsItsFirstCycleThenFadesFromFull) {
  npc().npc_blacksmith_ghost();
  gs.npc.blacksmith_ghost_bool = false;
  fig(actor::event_blacksmith).set_alpha(0.5f);
  const std::vector<change> c = watch(actor::event_blacksmith, 60 * 4);
  // The whole first cycle (0 .. 1 .. 0), then 0.2 s later the fade-out from full, down by tenths.
  ASSERT_EQ(c.size(), 1u + 21u + 11u);
  EXPECT_EQ(c[21].alpha, 0.0f);
  EXPECT_EQ(c[21].frame - c[1].frame, 126);  // 2.1 s after the cycle's first value: it ran to its end
  EXPECT_EQ(c[22].alpha, 1.0f);
  EXPECT_EQ(c[22].frame - c[21].frame, 12);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(c[22 + std::size_t(i)].alpha, float(10 - i) / 10.0f);
  EXPECT_FALSE(active(actor::event_blacksmith));
}

TEST_F(fades, TheTwoCrossFadesKeepTheAlphasAddingUpToOne) {
  obj(actor::boss_king).set_active(true);
  npc().npc_blacksmith_overlab_show();
  EXPECT_TRUE(active(actor::event_blacksmith));
  EXPECT_EQ(x(actor::event_blacksmith), 250.0f);
  EXPECT_FLOAT_EQ(z(actor::event_blacksmith), -5.7f);
  EXPECT_EQ(scale_x(actor::event_blacksmith), -175.0f);
  struct pair {
    float smith, king;
  };
  auto run = [&](int frames) {
    std::vector<pair> seen{{fig(actor::event_blacksmith).alpha(), fig(actor::boss_king).alpha()}};
    for (int f = 0; f < frames; ++f) {
      h.frame();
      const pair p{fig(actor::event_blacksmith).alpha(), fig(actor::boss_king).alpha()};
      if (p.smith != seen.back().smith) seen.push_back(p);
    }
    return seen;
  };
  const std::vector<pair> in = run(60);
  ASSERT_EQ(in.size(), 11u);  // 0, 0.1, ... 1.0
  for (std::size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(in[i].smith + in[i].king, 1.0f) << i;
    EXPECT_FLOAT_EQ(in[i].smith, float(i) / 10.0f);
  }
  npc().npc_blacksmith_overlab_hide();
  const std::vector<pair> out = run(60);
  ASSERT_EQ(out.size(), 11u);
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].smith + out[i].king, 1.0f) << i;
    EXPECT_FLOAT_EQ(out[i].smith, float(10 - i) / 10.0f);
  }
  EXPECT_FLOAT_EQ(out[5].king, 0.5f);
  EXPECT_FLOAT_EQ(out[6].king, 0.6f);
  EXPECT_FLOAT_EQ(out[7].king, 0.7f);
  EXPECT_TRUE(active(actor::event_blacksmith));  // invisible, not gone
  EXPECT_EQ(fig(actor::event_blacksmith).alpha(), 0.0f);
}

TEST_F(fades, TheKingFlickersInJustBehindTheHeroAndStaysInvisible) {
  npc().king_boss_overlab();
  EXPECT_TRUE(active(actor::boss_king));
  EXPECT_EQ(fig(actor::boss_king).alpha(), 0.0f);
  EXPECT_EQ(x(actor::boss_king), 250.0f);
  EXPECT_FLOAT_EQ(z(actor::boss_king), -6.99f);
  EXPECT_EQ(scale_x(actor::boss_king), 410.0f);
  EXPECT_EQ(fig(actor::boss_king).facing(), -1.0f);  // a positive scale looks left for him
  const std::vector<change> c = watch(actor::boss_king, 60);
  ASSERT_EQ(c.size(), 21u);  // 0, up to 1 in tenths, down to 0
  EXPECT_EQ(c[10].alpha, 1.0f);
  EXPECT_EQ(c[11].alpha, 0.9f);
  EXPECT_EQ(c[11].frame - c[10].frame, 6);  // held for two more steps
  EXPECT_EQ(c[20].alpha, 0.0f);
  EXPECT_EQ(c[20].frame - c[1].frame, 42);  // 21 steps of 0.033 s after the first tenth
  EXPECT_TRUE(active(actor::boss_king));
}

TEST_F(fades, TheStruckKingShakesAndEndsWhereHeBegan) {
  obj(actor::boss_king).set_world_position({300.0f, -6.0f, -5.0f});
  npc().npc_king_boss_bounce();
  EXPECT_EQ(anim(actor::boss_king), "die");
  EXPECT_EQ(fig(actor::boss_king).skeleton().queued_count(0), 1u);
  std::vector<float> xs{x(actor::boss_king)};
  for (int f = 0; f < 60; ++f) {
    EXPECT_FLOAT_EQ(z(actor::boss_king), -6.99f);
    h.frame();
    if (x(actor::boss_king) != xs.back()) xs.push_back(x(actor::boss_king));
  }
  const std::vector<float> want = {285, 315, 285, 315, 285, 300, 285, 300};
  EXPECT_EQ(xs, want);
}

TEST_F(fades, AresFadesInNinetyEightStepsOrFortyEightFromHalf) {
  struct row {
    float from;
    int steps;
  };
  for (const row& r : {row{1.0f, 98}, row{0.5f, 48}, row{0.02f, 0}}) {
    fig(actor::ares).set_alpha(r.from);
    const std::size_t before = sequences();
    npc().ares_hide_corou_start();
    if (r.steps == 0) {
      EXPECT_EQ(fig(actor::ares).alpha(), 0.0f);
      EXPECT_EQ(sequences(), before);  // done at once, no wait
      continue;
    }
    const std::vector<change> c = watch(actor::ares, 2 * r.steps + 10);
    ASSERT_EQ(int(c.size()), r.steps + 1) << r.from;  // each lowering waits a step; the last sets 0
    EXPECT_EQ(c.back().alpha, 0.0f);
    EXPECT_EQ(c.back().frame - c[1].frame, 2 * (r.steps - 1)) << r.from;
  }
  // The same single-precision steps from 1 are below 0.04 from the 97th.
  float a = 1.0f;
  int n = 0;
  while (!(a < 0.04f)) {
    a = npc_script::lower_alpha(a, 0.01f);
    ++n;
  }
  EXPECT_EQ(n, 97);
}

TEST_F(fades, TheWolfFadesFromNineTenthsAtOnceEvenIfAlreadyInvisible) {
  fig(actor::wolf).set_alpha(0.0f);
  npc().wolf_obj_hide();
  EXPECT_EQ(fig(actor::wolf).alpha(), 0.9f);
  const std::vector<change> c = watch(actor::wolf, 70);
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[9].alpha, 0.0f);
  EXPECT_EQ(c[9].frame - c[1].frame, 48);  // a tenth every 0.1 s
  EXPECT_FALSE(active(actor::wolf));       // as it was: the fade does not touch the activity
}

TEST_F(fades, TheSecondKingFadesAndGoes) {
  obj(actor::boss_king_2).set_active(true);
  npc().boss_king_2_hide();
  EXPECT_EQ(fig(actor::boss_king_2).alpha(), 0.9f);
  const std::vector<change> c = watch(actor::boss_king_2, 30);
  ASSERT_EQ(c.size(), 10u);  // 0.9 .. 0.1, then 0
  EXPECT_EQ(c[8].alpha, 0.1f);
  EXPECT_EQ(c[9].alpha, 0.0f);
  EXPECT_EQ(c[9].frame - c[1].frame, 16);  // a tenth every 0.033 s
  EXPECT_FALSE(active(actor::boss_king_2));
}

TEST_F(fades, TheSingleGestures) {
  npc().npc_blacksmith_ani_work();
  EXPECT_EQ(anim(actor::event_blacksmith), "blacksmith_work");
  EXPECT_FALSE(fig(actor::event_blacksmith).skeleton().loop(0));
  EXPECT_EQ(fig(actor::event_blacksmith).skeleton().queued_count(0), 1u);

  npc().npc_friend_2_dir_right();
  EXPECT_EQ(scale_x(actor::friend_2), 165.0f);
  EXPECT_EQ(fig(actor::friend_2).facing(), 1.0f);
  npc().npc_friend_2_face();
  EXPECT_EQ(anim(actor::friend_2), "g_idle");

  ASSERT_FALSE(active(actor::boss_king_2));
  npc().boss_king_2_idle();
  EXPECT_EQ(x(actor::boss_king_2), 250.0f);
  EXPECT_FLOAT_EQ(z(actor::boss_king_2), -6.99f);
  EXPECT_FALSE(active(actor::boss_king_2));  // moved, still away

  npc().wolf_die();
  EXPECT_EQ(anim(actor::wolf), "die");
  EXPECT_FALSE(fig(actor::wolf).skeleton().loop(0));

  obj(actor::event_blacksmith).set_active(true);
  fig(actor::boss_king).set_alpha(0.0f);
  npc().king_boss_view();
  EXPECT_EQ(fig(actor::boss_king).alpha(), 1.0f);
  EXPECT_EQ(anim(actor::boss_king), "idle");
  EXPECT_FALSE(active(actor::event_blacksmith));
  npc().npc_boss_king_die();
  EXPECT_EQ(anim(actor::boss_king), "die");
  obj(actor::boss_king).set_active(true);
  npc().npc_boss_king_hide();
  EXPECT_FALSE(active(actor::boss_king));
}

}  // namespace
}  // namespace qm::testing
