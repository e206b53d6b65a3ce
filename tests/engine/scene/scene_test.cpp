#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/time/time.hpp"

namespace {

struct journal {
  std::vector<std::string> lines;
};

class probe : public eng::component {
 public:
  probe(journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  void awake() override { j_.lines.push_back(tag_ + ".awake"); }
  void start() override { j_.lines.push_back(tag_ + ".start"); }
  void update() override { ++updates; }
  void on_application_pause(bool p) override { j_.lines.push_back(tag_ + (p ? ".pause" : ".resume")); }
  void on_application_focus(bool f) override { j_.lines.push_back(tag_ + (f ? ".focus" : ".blur")); }
  void on_application_quit() override { j_.lines.push_back(tag_ + ".quit"); }
  void on_destroy() override { j_.lines.push_back(tag_ + ".destroy"); }
  int updates = 0;

 private:
  journal& j_;
  std::string tag_;
};

class scene_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::time::reset();
    eng::sequence_scheduler::current().destroy_all();
  }
  void TearDown() override {
    scenes.unload();
    eng::time::reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) loop.frame(1.0 / 60.0);
  }
  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  journal j;
};

TEST_F(scene_fixture, StartOrderIsTheBuildersChoiceAwakeIsAdditionOrder) {
  scenes.register_scene("s", [this](eng::scene& s) {
    auto& a = s.create_object("a").add_component<probe>(j, "a");
    auto& b = s.create_object("b").add_component<probe>(j, "b");
    auto& c = s.create_object("c").add_component<probe>(j, "c");
    s.set_start_order({&c, &a});
    (void)b;
  });
  ASSERT_TRUE(scenes.load("s"));
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.awake", "b.awake", "c.awake"}));
  j.lines.clear();
  frames(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.start", "a.start", "b.start"}));
}

TEST_F(scene_fixture, InactiveObjectsSkipUpdatesButKeepTheirSequences) {
  probe* p = nullptr;
  int ticks = 0;
  scenes.register_scene("s", [&](eng::scene& s) {
    auto& parent = s.create_object("parent");
    p = &s.create_object("child", &parent).add_component<probe>(j, "p");
  });
  scenes.load("s");
  frames(1);
  p->start_coroutine([](int* t) -> eng::sequence {
    for (;;) {
      ++*t;
      co_await eng::next_frame();
    }
  }(&ticks));
  scenes.current()->find("parent")->set_active(false);
  EXPECT_FALSE(p->object().active_in_hierarchy());
  const int before = p->updates;
  frames(5);
  EXPECT_EQ(p->updates, before);
  EXPECT_EQ(ticks, 5);  // once at start (between frames 1 and 2, so in frame 2), then once in each later frame
}

// The scene calls update() and fixed_update() only on classes that have their own, wherever in the class
// line it is declared; every other shape of class must still be called.
struct counts {
  int updates = 0;
  int fixed = 0;
};
class both : public eng::component {
 public:
  explicit both(counts& c) : c_(c) {}
  void update() override { ++c_.updates; }
  void fixed_update() override { ++c_.fixed; }

 protected:
  counts& c_;
};
class inherits_both : public both {  // declares neither: both's run
 public:
  using both::both;
};
class update_only : public eng::component {
 public:
  explicit update_only(counts& c) : c_(c) {}
  void update() override { ++c_.updates; }
  counts& c_;
};
class fixed_below_update : public update_only {  // update from its parent, its own fixed step
 public:
  using update_only::update_only;
  void fixed_update() override { ++c_.fixed; }
};
class private_overrides : public eng::component {  // overrides the scene can call but not name
 public:
  explicit private_overrides(counts& c) : c_(c) {}

 private:
  void update() override { ++c_.updates; }
  void fixed_update() override { ++c_.fixed; }
  counts& c_;
};
class overloads : public eng::component {  // an overload set beside the override
 public:
  explicit overloads(counts& c) : c_(c) {}
  void update() override { ++c_.updates; }
  void update(int n) { c_.updates += n; }
  counts& c_;
};

TEST_F(scene_fixture, EveryClassWithItsOwnUpdateIsCalledWhereverItIsDeclared) {
  counts c[6];
  scenes.register_scene("s", [&](eng::scene& s) {
    s.create_object("a").add_component<both>(c[0]);
    s.create_object("b").add_component<inherits_both>(c[1]);
    s.create_object("c").add_component<update_only>(c[2]);
    s.create_object("d").add_component<fixed_below_update>(c[3]);
    s.create_object("e").add_component<private_overrides>(c[4]);
    s.create_object("f").add_component<overloads>(c[5]);
    s.create_object("g").add_component<probe>(j, "g");
  });
  scenes.load("s");
  frames(1);  // the start pass; later frames also update
  const counts before[6] = {c[0], c[1], c[2], c[3], c[4], c[5]};
  // One second of frames is 60 updates and 50 fixed steps (0.02 s each).
  frames(60);
  struct expect {
    int updates;
    int fixed;
  };
  const expect want[6] = {{60, 50}, {60, 50}, {60, 0}, {60, 50}, {60, 50}, {60, 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(c[i].updates - before[i].updates, want[i].updates) << "class " << i;
    EXPECT_NEAR(c[i].fixed - before[i].fixed, want[i].fixed, 1) << "class " << i;
  }
}

TEST_F(scene_fixture, LoadDestroysTheOldScenesObjectsAndSequences) {
  bool resumed = false;
  scenes.register_scene("one", [&](eng::scene& s) {
    auto& c = s.create_object("x").add_component<probe>(j, "one");
    c.start_coroutine([](bool* r) -> eng::sequence {
      co_await eng::wait(0.5f);
      *r = true;
    }(&resumed));
  });
  scenes.register_scene("two", [&](eng::scene& s) { s.create_object("y").add_component<probe>(j, "two"); });
  scenes.load("one");
  EXPECT_EQ(eng::sequence_scheduler::current().count(), 1u);
  scenes.load("two");
  EXPECT_EQ(eng::sequence_scheduler::current().count(), 0u);
  frames(60);
  EXPECT_FALSE(resumed);
  EXPECT_NE(std::find(j.lines.begin(), j.lines.end(), "one.destroy"), j.lines.end());
  EXPECT_EQ(scenes.current()->find("x"), nullptr);
  EXPECT_NE(scenes.current()->find("y"), nullptr);
}

TEST_F(scene_fixture, ALoadFromInsideAFrameHappensAtItsEnd) {
  class loader : public eng::component {
   public:
    void update() override {
      eng::scene_manager* m = mgr;
      m->load("two");
      after_call = true;  // still alive: the old scene is not destroyed under our feet
    }
    eng::scene_manager* mgr = nullptr;
    bool after_call = false;
  };
  loader* l = nullptr;
  scenes.register_scene("one", [&](eng::scene& s) {
    l = &s.create_object("l").add_component<loader>();
    l->mgr = &scenes;
  });
  scenes.register_scene("two", [](eng::scene& s) { s.create_object("second"); });
  scenes.load("one");
  frames(1);
  EXPECT_EQ(scenes.current()->name(), "two");
  EXPECT_NE(scenes.current()->find("second"), nullptr);
}

TEST_F(scene_fixture, BackgroundLoadReplacesTheSceneNextFrame) {
  scenes.register_scene("one", [](eng::scene& s) { s.create_object("a"); });
  scenes.register_scene("two", [](eng::scene& s) { s.create_object("b"); });
  scenes.load("one");
  scenes.load_next_frame("two");
  EXPECT_EQ(scenes.current()->name(), "one");
  frames(1);
  EXPECT_EQ(scenes.current()->name(), "two");
  EXPECT_FALSE(scenes.load("nowhere"));
  EXPECT_TRUE(eng::log::contains("no scene named 'nowhere'"));
}

TEST_F(scene_fixture, NotificationsReachEveryComponentActiveOrNot) {
  scenes.register_scene("s", [&](eng::scene& s) {
    s.create_object("a").add_component<probe>(j, "a");
    auto& off = s.create_object("b");
    off.add_component<probe>(j, "b");
    off.set_active(false);
  });
  scenes.load("s");
  j.lines.clear();
  loop.notify_pause(true);
  loop.notify_focus(false);
  loop.notify_quit();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a.pause", "b.pause", "a.blur", "b.blur", "a.quit", "b.quit"}));
}

// Components that name their kind, as the UI's do, and one that does not.
constexpr std::uint32_t kind_shape = 1u << 0;
constexpr std::uint32_t kind_round = 1u << 1;
struct shape : eng::component {
  static constexpr std::uint32_t class_kind_bits = kind_shape;
};
struct circle : shape {
  static constexpr std::uint32_t class_kind_bits = kind_shape | kind_round;
};
struct square : shape {};  // a shape by its base's bits
struct label : eng::component {};

// A component is found by the class it is, its base's or its own, whatever bits that class names; an object
// knows the kinds of all its components.
TEST(scene_object_kinds, AComponentIsFoundByItsClassAndAnObjectKnowsItsKinds) {
  eng::scene s("kinds");
  auto& o = s.create_object("o");
  EXPECT_EQ(o.component_kinds(), 0u);
  EXPECT_EQ(o.get_component<shape>(), nullptr);
  auto& l = o.add_component<label>();
  EXPECT_EQ(o.component_kinds(), 0u);
  EXPECT_EQ(l.kind_bits(), 0u);
  auto& sq = o.add_component<square>();
  EXPECT_EQ(sq.kind_bits(), kind_shape);
  EXPECT_EQ(o.component_kinds(), kind_shape);
  EXPECT_EQ(o.get_component<circle>(), nullptr) << "a square is a shape, not a circle";
  auto& c = o.add_component<circle>();
  EXPECT_EQ(o.component_kinds(), kind_shape | kind_round);
  EXPECT_EQ(o.get_component<shape>(), &sq) << "the first shape";
  EXPECT_EQ(o.get_component<square>(), &sq);
  EXPECT_EQ(o.get_component<circle>(), &c);
  EXPECT_EQ(o.get_component<label>(), &l);
  EXPECT_EQ(o.get_component<eng::component>(), &l) << "a class without bits is looked for among all";
  // Kinds are the object's own: a child's do not show on its parent.
  auto& child = s.create_object("child", &o);
  child.add_component<circle>();
  auto& bare = s.create_object("bare");
  EXPECT_EQ(bare.get_component<circle>(), nullptr);
  EXPECT_EQ(bare.component_kinds(), 0u);
  EXPECT_EQ(child.component_kinds(), kind_shape | kind_round);
}

TEST(scene_object_transform, WorldPositionThroughScaledParents) {
  eng::scene s("t");
  auto& parent = s.create_object("p");
  parent.set_local_position(100, 50, 2);
  parent.set_local_scale(-2, 3);  // facing left
  auto& child = s.create_object("c", &parent);
  child.set_local_position(10, 10, 1);
  EXPECT_EQ(child.world_position(), (eng::vec3{80, 80, 3}));
  EXPECT_EQ(child.world_scale(), (eng::vec2{-2, 3}));
  child.set_world_position({0, 0, 0});
  EXPECT_EQ(child.local_position(), (eng::vec3{50, -50.0f / 3.0f, -2}));
  EXPECT_EQ(s.find("c"), &child);
  EXPECT_EQ(parent.find_child("c"), &child);
  // Re-parenting keeps the world position when asked.
  auto& other = s.create_object("o");
  other.set_local_position(5, 5, 0);
  child.set_parent(&other, true);
  EXPECT_NEAR(child.world_position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(child.world_position().y, 0.0f, 1e-4f);
  // A cycle is refused.
  other.set_parent(&child);
  EXPECT_EQ(other.parent(), nullptr);
}

TEST(input_state_keys, ACapturedPressOnlyCountsAsAnyKey) {
  auto& in = eng::input_state::current();
  in.reset();
  in.key_down(eng::key::right);  // held before the capture
  in.end_frame();
  in.set_captured(true);
  in.key_down(eng::key::escape);
  EXPECT_TRUE(in.any_pressed());
  EXPECT_FALSE(in.pressed(eng::key::escape));
  EXPECT_FALSE(in.held(eng::key::escape));
  EXPECT_TRUE(in.held(eng::key::right));
  in.end_frame();
  EXPECT_FALSE(in.any_pressed());
  // Released after the capture ends: the press never reached the game, nor does its release.
  in.set_captured(false);
  in.key_up(eng::key::escape);
  EXPECT_FALSE(in.released(eng::key::escape));
  // A key without a name counts for any key only; named keys count too once free.
  in.other_key_down();
  EXPECT_TRUE(in.any_pressed());
  in.end_frame();
  in.key_down(eng::key::left);
  EXPECT_TRUE(in.any_pressed());
  EXPECT_TRUE(in.pressed(eng::key::left));
  in.set_captured(true);
  in.reset();
  EXPECT_FALSE(in.captured());
}

TEST(input_state_keys, EdgesLastOneFrame) {
  auto& in = eng::input_state::current();
  in.reset();
  in.key_down(eng::key::escape);
  in.key_down(eng::key::escape);  // key repeat
  EXPECT_TRUE(in.pressed(eng::key::escape));
  EXPECT_TRUE(in.held(eng::key::escape));
  in.end_frame();
  EXPECT_FALSE(in.pressed(eng::key::escape));
  EXPECT_TRUE(in.held(eng::key::escape));
  in.key_up(eng::key::escape);
  EXPECT_TRUE(in.released(eng::key::escape));
  EXPECT_FALSE(in.held(eng::key::escape));
  // A tap whose press and release both land before a frame still counts as held in that frame.
  in.end_frame();
  in.key_down(eng::key::left);
  in.key_up(eng::key::left);
  EXPECT_TRUE(in.held(eng::key::left));
  EXPECT_TRUE(in.pressed(eng::key::left));
  in.end_frame();
  EXPECT_FALSE(in.held(eng::key::left));
  in.reset();
}

}  // namespace
