// The weapon slashes: the instance a request takes by which instances are hidden, where each kind stands in
// front of the hero, each frame's time at the time scales of play, slow motion and a pause, and the strike
// cycle's kinds.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/game/actors/effects_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


class slashes : public effects_fixture {
 protected:
  std::vector<double> frame_times(int kind, float scale, double& visible);
};

struct choice_row {
  std::array<float, 3> alphas;  // of instances 1..3 before the request
  int taken;
};

TEST_F(slashes, ARequestTakesTheFirstHiddenInstanceElseTheLast) {
  open_village();
  const choice_row rows[] = {
      {{0.0f, 0.0f, 0.0f}, 1}, {{1.0f, 0.0f, 0.0f}, 2}, {{1.0f, 1.0f, 0.0f}, 3}, {{1.0f, 1.0f, 1.0f}, 3},
      {{0.0f, 1.0f, 1.0f}, 1}, {{1.0f, 0.0f, 1.0f}, 2}, {{0.5f, 0.0f, 0.0f}, 2},  // any alpha but 0 is busy
      {{1e-7f, 1e-7f, 0.0f}, 3},
  };
  for (int kind = 1; kind <= 4; ++kind) {
    auto& inst = fx().sword_effect[std::size_t(kind - 1)];
    const float dx = kind == 1 ? 170.0f : 220.0f;
    for (const choice_row& r : rows) {
      for (std::size_t i = 0; i < 3; ++i) {
        inst[i].renderer->set_alpha(r.alphas[i]);
        inst[i].obj->set_local_position(-9000.0f, 150.0f, -9.4f);
      }
      fx().sword_effect_show(kind);
      for (std::size_t i = 0; i < 3; ++i) {
        const bool is_taken = int(i) + 1 == r.taken;
        const eng::vec3 p = inst[i].obj->world_position();
        EXPECT_EQ(p.x == hero().x + dx, is_taken) << "kind " << kind << " instance " << i + 1;
        EXPECT_FLOAT_EQ(p.y, 150.0f) << "its own height";
        EXPECT_FLOAT_EQ(p.z, -9.4f) << "and depth";
        if (is_taken) {
          EXPECT_EQ(alpha(inst[i].renderer), 1.0f) << "shown before the request returns";
        }
      }
    }
  }
}

// The time each picture shows, in seconds of real time, for a slash of a kind at a time scale.
std::vector<double> slashes::frame_times(int kind, float scale, double& visible) {
  qm::effect_script& fx = this->fx();
  slashes& f = *this;
  const eng::sprite_renderer* r = fx.sword_effect[std::size_t(kind - 1)][0].renderer;
  const std::vector<std::string>& pictures = fx.sword_effect_sprite_script[std::size_t(kind - 1)];
  f.h->set_time_scale(scale);
  const double t0 = f.in_frame([&fx, kind] { fx.sword_effect_show(kind); });
  std::vector<double> changes{0.0};
  std::string shown = r->sprite();
  EXPECT_EQ(shown, pictures[0]);
  visible = -1.0;
  for (int i = 0; i < 2000 && visible < 0.0; ++i) {
    f.h->frame();
    if (r->alpha() == 0.0f) visible = eng::time::realtime_since_startup() - t0;
    if (r->sprite() != shown) {
      shown = r->sprite();
      changes.push_back(eng::time::realtime_since_startup() - t0);
      EXPECT_EQ(shown, pictures[changes.size() - 1]) << "the frames in order";
    }
  }
  changes.push_back(visible);
  std::vector<double> durations;
  for (std::size_t k = 1; k < changes.size(); ++k) durations.push_back(changes[k] - changes[k - 1]);
  f.h->set_time_scale(1.0f);
  return durations;
}

TEST_F(slashes, EachFrameShowsItsTimeInScaledTime) {
  open_village();
  const std::vector<double> five = {0.03, 0.05, 0.03, 0.03, 0.03};
  const std::vector<double> eight = {0.03, 0.05, 0.03, 0.03, 0.03, 0.03, 0.03, 0.03};
  struct row {
    int kind;
    float scale;
  } rows[] = {{1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.0f}, {1, 0.1f}, {4, 0.1f}};
  for (const row& r : rows) {
    const std::vector<double>& expected = r.kind == 4 ? eight : five;
    double visible = 0.0;
    const std::vector<double> got = frame_times(r.kind, r.scale, visible);
    ASSERT_EQ(got.size(), expected.size()) << "kind " << r.kind << " at " << r.scale;
    double total = 0.0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_NEAR(got[k], expected[k] / r.scale, 0.005) << "kind " << r.kind << " frame " << k << " at " << r.scale;
      total += expected[k];
    }
    EXPECT_NEAR(total, r.kind == 4 ? 0.26 : 0.17, 1e-9);
    EXPECT_NEAR(visible, total / r.scale, 0.005);
  }
}

TEST_F(slashes, APauseHoldsTheSlashOnItsFrameShown) {
  open_village();
  const auto& inst = fx().sword_effect[1][0];
  h->set_time_scale(0.0f);
  in_frame([this] { fx().sword_effect_2_show(); });
  h->advance(2.0);
  EXPECT_EQ(alpha(inst.renderer), 1.0f);
  EXPECT_EQ(inst.renderer->sprite(), fx().sword_effect_sprite_script[1][0]);
  h->set_time_scale(1.0f);
  h->advance(0.3);
  EXPECT_EQ(alpha(inst.renderer), 0.0f);
}

TEST_F(slashes, AllThreeBusyTheLaterSlashIsCutShortByTheEarlierOne) {
  open_village();
  const auto& inst = fx().sword_effect[0];
  const double t0 = in_frame([this] {
    fx().sword_effect_1_show();
    fx().sword_effect_1_show();
    fx().sword_effect_1_show();
  });
  h->frames(4);  // 0.04 s: all three on their second frame
  double hidden = -1.0;
  in_frame([this] { fx().sword_effect_1_show(); });  // takes instance 3 again
  for (int i = 0; i < 40 && hidden < 0.0; ++i) {
    h->frame();
    if (alpha(inst[2].renderer) == 0.0f) hidden = now() - t0;
  }
  EXPECT_NEAR(hidden, 0.17, 0.005) << "the earlier slash's end hides the later one";
}

TEST_F(slashes, TheStrikesShowKinds1_2_4_3InTurn) {
  open_battle();
  calm();
  auto shown_kind = [this]() {
    int kind = 0;
    for (int k = 0; k < 4; ++k) {
      for (const auto& d : fx().sword_effect[std::size_t(k)]) {
        if (alpha(d.renderer) == 1.0f) kind = k + 1;
      }
    }
    return kind;
  };
  const int expected[] = {1, 2, 4, 3, 1, 2};
  for (int want : expected) {
    gs.battle_ui.hp_monster_now = eng::decimal(1000000000LL);
    h->advance(0.3);  // the last slash is over
    calm();
    tap_correct();
    EXPECT_EQ(shown_kind(), want);
    const auto& d = fx().sword_effect[std::size_t(want - 1)][0];
    EXPECT_FLOAT_EQ(d.obj->world_position().x, hero().x + (want == 1 ? 170.0f : 220.0f));
  }
}

// A frame list shorter than its kind's frames (or empty) keeps the last picture it had for the missing
// frames; the slash still shows for its whole time and hides.
TEST_F(slashes, AShortFrameListKeepsItsLastPictureAndStillEnds) {
  open_village();
  auto& frames = fx().sword_effect_sprite_script[3];
  const eng::sprite_renderer* r = fx().sword_effect[3][0].renderer;
  for (std::size_t size : {std::size_t(2), std::size_t(0)}) {
    frames.resize(size);
    const std::string before = r->sprite();
    fx().sword_effect_4_show();
    EXPECT_EQ(alpha(r), 1.0f);
    h->advance(0.1);
    EXPECT_EQ(r->sprite(), size == 0 ? before : frames[1]);
    h->advance(0.3);
    EXPECT_EQ(alpha(r), 0.0f) << size;
  }
}

}  // namespace
}  // namespace qm_test
