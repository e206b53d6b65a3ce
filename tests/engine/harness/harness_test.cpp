// The harness drives a tiny scene of its own: frames on the virtual clock, clicks by object name,
// keys, the store and the log.
#include <gtest/gtest.h>

#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui.hpp"
#include "tests/harness/harness.hpp"

namespace {

using eng::testing::harness;

class counter : public eng::component {
 public:
  int updates = 0;
  int fixed = 0;
  int clicks = 0;
  int lefts = 0;
  bool resumed = false;
  void start() override {
    start_coroutine([](counter* self) -> eng::sequence {
      co_await eng::wait(1.0f);
      self->resumed = true;
    }(this));
  }
  void update() override {
    ++updates;
    if (eng::input_state::current().pressed(eng::key::left)) ++lefts;
  }
  void fixed_update() override { ++fixed; }
};

void build_tiny(eng::scene& s) {
  auto& root = s.create_object("root");
  root.add_component<counter>();
  auto& canvas = s.create_object("canvas");
  canvas.add_component<eng::ui_canvas>();
  auto& btn = s.create_object("ok_btn", &canvas);
  btn.add_component<eng::ui_rect>(200.0f, 100.0f);
  btn.add_component<eng::ui_image>();
  btn.add_component<eng::ui_button>().set_on_click([&root] { root.get_component<counter>()->clicks++; });
  auto& hidden_parent = s.create_object("hidden", &canvas);
  hidden_parent.set_active(false);
  auto& hidden_btn = s.create_object("hidden_btn", &hidden_parent);
  hidden_btn.add_component<eng::ui_rect>(200.0f, 100.0f);
  hidden_btn.add_component<eng::ui_image>();
  hidden_btn.add_component<eng::ui_button>().set_on_click([&root] { root.get_component<counter>()->clicks += 100; });
}

TEST(Harness, DrivesFramesClicksKeysAndSequences) {
  harness h;
  h.register_scene("tiny", build_tiny);
  ASSERT_TRUE(h.load("tiny"));
  auto* c = h.find<counter>("root");
  ASSERT_NE(c, nullptr);

  h.advance(1.0);
  EXPECT_EQ(eng::time::frame_count(), 60u);
  EXPECT_EQ(c->updates, 60);
  EXPECT_EQ(c->fixed, 50);
  // The wait began in frame 1 (start runs there), so it counts frames 2.. and is due at frame 61.
  EXPECT_FALSE(c->resumed);
  h.frame();
  EXPECT_TRUE(c->resumed);

  EXPECT_TRUE(h.click("ok_btn"));
  EXPECT_FALSE(h.click("hidden_btn"));  // under an inactive parent
  EXPECT_EQ(c->clicks, 1);

  h.key_press(eng::key::left);
  EXPECT_EQ(c->lefts, 1);
}

TEST(Harness, TimeScaleZeroStopsFixedStepsButNotUpdates) {
  harness h;
  h.register_scene("tiny", build_tiny);
  h.load("tiny");
  auto* c = h.find<counter>("root");
  h.set_time_scale(0.0f);
  h.advance(2.0);
  EXPECT_EQ(c->fixed, 0);
  EXPECT_EQ(c->updates, 120);
  EXPECT_FALSE(c->resumed);
}

TEST(Harness, StoreSurvivesReopenAndContextIsInstalled) {
  harness h;
  ASSERT_EQ(eng::context().store, &h.store());
  h.store().set_string("LANGUAGE_STRING", "KOREA");
  h.reopen_store();
  EXPECT_EQ(h.store().get_string("LANGUAGE_STRING"), "KOREA");
}

TEST(Harness, SeededGeneratorAndDateClockAreDeterministic) {
  int first = 0;
  {
    harness h;
    first = eng::random().range_int(0, 1000000);
    EXPECT_EQ(h.now().to_string(), "2026-12-26T12:00:00+01:00");
    h.advance_date(5400);
    EXPECT_EQ(h.now().to_string(), "2026-12-26T13:30:00+01:00");
  }
  harness again;
  EXPECT_EQ(eng::random().range_int(0, 1000000), first);
}

}  // namespace
