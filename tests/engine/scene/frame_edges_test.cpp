// The edges of a frame: work that runs between two frames (clicks, notifications, service answers), loads asked
// for while game code runs, components added while the game runs, sequences started while a scene goes, and
// lists that grow while they are walked.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/services/main_thread_queue.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/ui_input.hpp"

namespace {

using lines = std::vector<std::string>;

class recorder : public eng::component {
 public:
  recorder(lines& out, std::string tag) : out_(out), tag_(std::move(tag)) {}
  void awake() override { out_.push_back(tag_ + ".awake"); }
  void start() override { out_.push_back(tag_ + ".start"); }
  void update() override {
    if (!updated_) out_.push_back(tag_ + ".update");
    updated_ = true;
  }

 private:
  lines& out_;
  std::string tag_;
  bool updated_ = false;
};

// Runs a hook in its update, once.
class updater : public eng::component {
 public:
  explicit updater(std::function<void(updater&)> f) : f_(std::move(f)) {}
  void update() override {
    if (auto f = std::exchange(f_, nullptr)) f(*this);
  }

 private:
  std::function<void(updater&)> f_;
};

// Notifications and the end of the scene call out.
class listener : public eng::component {
 public:
  std::function<void()> on_pause, on_gone;
  void on_application_pause(bool) override {
    if (on_pause) on_pause();
  }
  void on_destroy() override {
    if (on_gone) on_gone();
  }
};

eng::sequence note_frame(eng::sequence_wait w, std::uint64_t* frame) {
  co_await w;
  *frame = eng::time::frame_count();
}

class frame_edges : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::time::reset();
    eng::sequence_scheduler::current().destroy_all();
    eng::log::clear();
    eng::log::set_quiet(true);
    loop.add_frame_start_hook([this](const eng::frame_times&) { queue.pump(std::int64_t(eng::time::frame_count())); });
  }
  void TearDown() override {
    scenes.unload();
    queue.clear();
    eng::sequence_scheduler::current().destroy_all();
    eng::time::reset();
    eng::log::set_quiet(false);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) loop.frame(1.0 / 60.0);
  }
  // A canvas with one button named `name` at its centre; returns the button's object.
  static eng::scene_object& add_button(eng::scene& s, const std::string& name, std::function<void()> on_click) {
    eng::scene_object* canvas = s.find("canvas");
    if (canvas == nullptr) {
      canvas = &s.create_object("canvas");
      canvas->add_component<eng::ui_canvas>();
    }
    auto& b = s.create_object(name, canvas);
    b.add_component<eng::ui_rect>(200.0f, 100.0f);
    b.add_component<eng::ui_image>();
    b.add_component<eng::ui_button>().set_on_click(std::move(on_click));
    return b;
  }

  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  eng::main_thread_queue queue;
  eng::ui_input input{scenes};
  lines log;
};

// Input, notifications and service answers run at the start of the frame that follows: a wait started there
// begins in that frame, exactly as one started in that frame's updates, and never ends in it.
TEST_F(frame_edges, WaitStartedBetweenFramesBeginsInTheFrameThatFollows) {
  struct starts {
    std::uint64_t zero = 0, next = 0, half = 0;
  };
  starts click, pause, service, update;
  eng::component* owner = nullptr;
  auto start_waits = [&owner](starts& s) {
    owner->start_coroutine(note_frame(eng::wait(0.0f), &s.zero));
    owner->start_coroutine(note_frame(eng::next_frame(), &s.next));
    owner->start_coroutine(note_frame(eng::wait(0.5f), &s.half));
  };
  scenes.register_scene("s", [&](eng::scene& s) {
    auto& l = s.create_object("listener").add_component<listener>();
    l.on_pause = [&] { start_waits(pause); };
    owner = &l;
    s.create_object("updater");
    add_button(s, "go", [&] { start_waits(click); });
  });
  scenes.load("s");
  frames(5);
  // Between frames 5 and 6.
  ASSERT_TRUE(input.click_name("go"));
  loop.notify_pause(true);
  queue.post([&] { start_waits(service); });  // answered at the start of frame 6
  scenes.current()->find("updater")->add_component<updater>([&](updater&) { start_waits(update); });
  frames(1);  // frame 6 (the late updater starts and updates in it)
  for (const starts* s : {&click, &pause, &service, &update}) {
    EXPECT_EQ(s->zero, 0u);
    EXPECT_EQ(s->next, 0u);
  }
  frames(40);
  for (const starts* s : {&click, &pause, &service, &update}) {
    EXPECT_EQ(s->zero, 7u);
    EXPECT_EQ(s->next, 7u);
    EXPECT_EQ(s->half, 36u);  // 30 frames of 1/60 s after frame 6
  }
}

// A component added while the game runs is awoken, then started, before its first update, from wherever it
// was added.
TEST_F(frame_edges, ComponentAddedWhileRunningIsAwokenBeforeItStarts) {
  eng::scene_object* host = nullptr;
  scenes.register_scene("s", [&](eng::scene& s) {
    host = &s.create_object("host");
    host->add_component<updater>([&](updater&) { host->add_component<recorder>(log, "from_update"); });
    add_button(s, "go", [&] { host->add_component<recorder>(log, "from_click"); });
    s.create_object("seq").add_component<updater>([&](updater& u) {
      u.start_coroutine([](eng::scene_object* h, lines* out) -> eng::sequence {
        co_await eng::next_frame();
        h->add_component<recorder>(*out, "from_sequence");
      }(host, &log));
    });
  });
  scenes.load("s");
  frames(1);  // the updaters add theirs (the sequence waits for frame 2)
  ASSERT_TRUE(input.click_name("go"));
  frames(3);
  auto only = [this](const std::string& tag) {
    lines out;
    for (const std::string& l : log)
      if (l.rfind(tag + ".", 0) == 0) out.push_back(l);
    return out;
  };
  for (const char* tag : {"from_update", "from_click", "from_sequence"}) {
    EXPECT_EQ(only(tag), (lines{std::string(tag) + ".awake", std::string(tag) + ".start",
                                std::string(tag) + ".update"}))
        << tag;
  }
}

// A sequence started while the scene goes (in on_destroy, or by a component's destructor) ends with it.
TEST_F(frame_edges, SequencesStartedWhileTheSceneGoesEndWithIt) {
  class starts_when_destroyed : public eng::component {
   public:
    explicit starts_when_destroyed(int* resumed) : resumed_(resumed) {}
    ~starts_when_destroyed() override {
      eng::sequence_scheduler::current().start(nullptr, [](int* r) -> eng::sequence {
        co_await eng::wait(0.1f);
        ++*r;
      }(resumed_));
    }
    void on_destroy() override {
      start_coroutine([](starts_when_destroyed* self) -> eng::sequence {
        co_await eng::wait(0.1f);
        ++*self->resumed_;  // the component is gone by now
      }(this));
    }

   private:
    int* resumed_;
  };
  int resumed = 0;
  scenes.register_scene("one",
                        [&](eng::scene& s) { s.create_object("a").add_component<starts_when_destroyed>(&resumed); });
  scenes.register_scene("two", [](eng::scene& s) { s.create_object("b"); });
  scenes.load("one");
  frames(1);
  scenes.load("two");
  ASSERT_EQ(eng::sequence_scheduler::current().count(), 0u);
  frames(30);
  EXPECT_EQ(resumed, 0);
}

// Every component gets on_destroy, also one added by another's on_destroy (the list grows while it is walked).
TEST_F(frame_edges, ComponentAddedInOnDestroyIsDestroyedToo) {
  int gone = 0;
  scenes.register_scene("one", [&](eng::scene& s) {
    auto& o = s.create_object("a");
    auto& l = o.add_component<listener>();
    l.on_gone = [&gone, &o] {
      ++gone;
      o.add_component<listener>().on_gone = [&gone] { ++gone; };
    };
  });
  scenes.register_scene("two", [](eng::scene& s) { s.create_object("b"); });
  scenes.load("one");
  scenes.load("two");
  EXPECT_EQ(gone, 2);
}

// A load asked for while game code runs never replaces the scene under it: it happens at the end of the frame
// (for input, notifications and service answers between frames, the frame that follows).
TEST_F(frame_edges, LoadAskedForByGameCodeHappensAtTheEndOfTheFrame) {
  struct source {
    const char* name;
    std::function<void()> ask;  // asks for "two" the way this source would
  };
  std::function<void()> ask_now;
  std::string seen_after_load;  // the scene the asker sees right after load() returns
  auto asker = [&] {
    eng::scene* before = scenes.current();
    scenes.load("two");
    seen_after_load = scenes.current() == before && before != nullptr ? before->name() : "replaced";
  };
  const source sources[] = {
      {"click", [this] { ASSERT_TRUE(input.click_name("go")); }},
      {"pause notification", [this] { loop.notify_pause(true); }},
      {"service answer", [&] { queue.post(asker); }},
      {"update", [&] { ask_now = asker; }},
  };
  for (const source& src : sources) {
    SCOPED_TRACE(src.name);
    seen_after_load.clear();
    scenes.register_scene("one", [&](eng::scene& s) {
      s.create_object("listener").add_component<listener>().on_pause = asker;
      s.create_object("updater");
      add_button(s, "go", asker);
    });
    scenes.register_scene("two", [](eng::scene& s) { s.create_object("second"); });
    scenes.load("one");
    frames(2);
    // The "update" source asks from a component's update in the frame that follows.
    scenes.current()->find("updater")->add_component<updater>([&](updater&) {
      if (auto f = std::exchange(ask_now, nullptr)) f();
    });
    const std::uint64_t loads = scenes.load_count();
    src.ask();
    if (seen_after_load.empty()) {
      // The service answer and the update ask inside the next frame.
      EXPECT_EQ(scenes.current()->name(), "one");
    } else {
      EXPECT_EQ(seen_after_load, "one");
      EXPECT_EQ(scenes.current()->name(), "one");
    }
    frames(1);
    EXPECT_EQ(seen_after_load, "one");
    EXPECT_EQ(scenes.current()->name(), "two");
    EXPECT_EQ(scenes.load_count(), loads + 1);
  }
}

// A scene built while another is being built: the load asked for in awake waits too.
TEST_F(frame_edges, LoadAskedForWhileASceneIsBuiltWaitsForTheFrameEnd) {
  bool still_one = false;
  class asks_in_awake : public eng::component {
   public:
    asks_in_awake(eng::scene_manager& m, bool& still) : m_(m), still_(still) {}
    void awake() override {
      m_.load("two");
      still_ = m_.current() != nullptr && m_.current()->name() == "one" && &object().owner_scene() == m_.current();
    }

   private:
    eng::scene_manager& m_;
    bool& still_;
  };
  scenes.register_scene("one",
                        [&](eng::scene& s) { s.create_object("a").add_component<asks_in_awake>(scenes, still_one); });
  scenes.register_scene("two", [](eng::scene& s) { s.create_object("second"); });
  ASSERT_TRUE(scenes.load("one"));
  EXPECT_TRUE(still_one);
  EXPECT_EQ(scenes.current()->name(), "one");
  frames(1);
  EXPECT_EQ(scenes.current()->name(), "two");
}

// An unload asked for by game code waits for the end of the frame too.
TEST_F(frame_edges, UnloadAskedForByAClickWaitsForTheFrameEnd) {
  bool alive_after = false;
  scenes.register_scene("one", [&](eng::scene& s) {
    add_button(s, "go", [&] {
      scenes.unload();
      alive_after = scenes.current() != nullptr;
    });
  });
  scenes.load("one");
  frames(1);
  ASSERT_TRUE(input.click_name("go"));
  EXPECT_TRUE(alive_after);
  frames(1);
  EXPECT_EQ(scenes.current(), nullptr);
}

// Hooks added during the walk of their list first run in the next frame; a hook removed during the walk does
// not run again, not even later in that same walk; a hook may remove itself.
TEST_F(frame_edges, FrameHooksAddedOrRemovedDuringTheWalk) {
  lines calls;
  eng::runtime::hook_id b = 0, d = 0;
  for (bool start_list : {true, false}) {
    SCOPED_TRACE(start_list ? "frame-start hooks" : "frame-end hooks");
    calls.clear();
    eng::runtime r{scenes};
    auto add = [&r, start_list](std::function<void(const eng::frame_times&)> f) {
      return start_list ? r.add_frame_start_hook(std::move(f)) : r.add_frame_hook(std::move(f));
    };
    bool added = false;
    add([&](const eng::frame_times&) {
      calls.push_back("a");
      if (added) return;
      added = true;
      // Enough new hooks to move the list's storage.
      for (int i = 0; i < 64; ++i) add([&calls, i](const eng::frame_times&) {
          if (i == 0) calls.push_back("c");
        });
      r.remove_hook(b);
    });
    b = add([&](const eng::frame_times&) { calls.push_back("b"); });
    d = add([&](const eng::frame_times&) {
      calls.push_back("d");
      r.remove_hook(d);
    });
    r.frame(1.0 / 60.0);
    EXPECT_EQ(calls, (lines{"a", "d"}));
    calls.clear();
    r.frame(1.0 / 60.0);
    EXPECT_EQ(calls, (lines{"a", "c"}));
  }
}

// A scene system added while the systems are stepped takes part from the next step on.
TEST_F(frame_edges, SystemAddedDuringAStepJoinsFromTheNextStep) {
  class counting : public eng::scene_system {
   public:
    counting(eng::scene& s, int& updates, bool spawn) : s_(s), updates_(updates), spawn_(spawn) {}
    void frame_update(float, float) override {
      ++updates_;
      if (spawn_) {
        spawn_ = false;
        for (int i = 0; i < 16; ++i) s_.add_system<counting>(s_, updates_, false);
      }
    }

   private:
    eng::scene& s_;
    int& updates_;
    bool spawn_;
  };
  int updates = 0;
  scenes.register_scene("s", [&](eng::scene& s) {
    s.add_system<counting>(s, updates, true);
    s.add_system<counting>(s, updates, false);
  });
  scenes.load("s");
  frames(1);
  EXPECT_EQ(updates, 2);
  frames(1);
  EXPECT_EQ(updates, 2 + 18);
}

}  // namespace
