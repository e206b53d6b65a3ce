// The harness drives a tiny scene of its own: frames on the virtual clock, clicks by object name,
// keys, the store and the log.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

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

// The harness's click and key helpers put their input at the start of the frame they run: a wait started by
// the click begins in that frame, and a load asked for by the click or a key happens at that frame's end, after
// the handler is done with the old scene.
TEST(Harness, ClicksAndKeysRunAtTheStartOfTheirFrame) {
  harness h;
  struct state {
    std::uint64_t clicked_in = 0, zero = 0;
    std::string seen_by_click, seen_by_key;
  };
  state st;
  auto scene_name = [&h] { return h.current() != nullptr ? h.current()->name() : std::string("none"); };
  class key_loader : public eng::component {
   public:
    explicit key_loader(std::function<void()> f) : f_(std::move(f)) {}
    void update() override {
      if (eng::input_state::current().pressed(eng::key::escape)) f_();
    }

   private:
    std::function<void()> f_;
  };
  h.register_scene("one", [&](eng::scene& s) {
    auto& root = s.create_object("root");
    auto& c = root.add_component<key_loader>([&] {
      h.scenes().load("two");
      st.seen_by_key = scene_name();
    });
    auto& canvas = s.create_object("canvas");
    canvas.add_component<eng::ui_canvas>();
    auto& wait_btn = s.create_object("wait_btn", &canvas);
    wait_btn.add_component<eng::ui_rect>(200.0f, 100.0f);
    wait_btn.add_component<eng::ui_image>();
    wait_btn.add_component<eng::ui_button>().set_on_click([&st, &c] {
      st.clicked_in = eng::time::frame_count() + 1;  // the frame about to run
      c.start_coroutine([](std::uint64_t* at) -> eng::sequence {
        co_await eng::wait(0.0f);
        *at = eng::time::frame_count();
      }(&st.zero));
    });
    auto& load_btn = s.create_object("load_btn", &canvas);
    load_btn.set_local_position(0.0f, 300.0f, 0.0f);
    load_btn.add_component<eng::ui_rect>(200.0f, 100.0f);
    load_btn.add_component<eng::ui_image>();
    load_btn.add_component<eng::ui_button>().set_on_click([&] {
      h.scenes().load("two");
      st.seen_by_click = scene_name();
    });
  });
  h.register_scene("two", [](eng::scene& s) { s.create_object("second"); });
  ASSERT_TRUE(h.load("one"));
  h.frames(3);

  ASSERT_TRUE(h.click("wait_btn"));  // clicks, then runs frame 4
  EXPECT_EQ(st.clicked_in, 4u);
  EXPECT_EQ(st.zero, 0u);  // not in the frame it began
  h.frame();
  EXPECT_EQ(st.zero, 5u);

  ASSERT_TRUE(h.click("load_btn"));
  EXPECT_EQ(st.seen_by_click, "one");
  EXPECT_EQ(scene_name(), "two");

  ASSERT_TRUE(h.load("one"));
  h.key_press(eng::key::escape);
  EXPECT_EQ(st.seen_by_key, "one");
  EXPECT_EQ(scene_name(), "two");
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
