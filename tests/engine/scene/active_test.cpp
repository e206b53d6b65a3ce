// Which components run their updates after objects are switched on and off and moved between parents.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/time/time.hpp"
#include "tests/harness/alloc_count.hpp"

namespace {

// Tags in the order the components ran. Updates and fixed steps are kept apart so that one frame
// can be checked for both.
struct journal {
  std::vector<std::string> updates;
  std::vector<std::string> fixed;
};

class tagged : public eng::component {
 public:
  tagged(journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
  void update() override {
    // Noted before the hook runs, so a component whose hook switches its own object off still
    // appears for that frame.
    j_.updates.push_back(tag_);
    if (on_update) on_update();
  }
  void fixed_update() override { j_.fixed.push_back(tag_); }
  std::function<void()> on_update;

 private:
  // The journal must outlive the component. Tests empty it by assigning a new value in place,
  // which keeps this reference good.
  journal& j_;
  std::string tag_;
};

// Active in the hierarchy, by its plain meaning: the object and every ancestor are active.
bool by_chain(const eng::scene_object& o) {
  for (const eng::scene_object* p = &o; p != nullptr; p = p->parent()) {
    if (!p->active_self()) return false;
  }
  return true;
}

// a > b > c, and d on its own; one tagged component each, added in that order.
struct tree {
  // The pointers lead into the loaded scene and dangle after an unload, so a tree is built anew
  // for each case.
  eng::scene_object* a;
  eng::scene_object* b;
  eng::scene_object* c;
  eng::scene_object* d;
  eng::scene* s;
  journal* j;
};

class active_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::time::reset();
    // The scheduler is not a member of the fixture, so sequences left by an earlier test have to
    // be dropped here.
    eng::sequence_scheduler::current().destroy_all();
  }
  void TearDown() override {
    scenes.unload();
    eng::time::reset();
  }
  tree build() {
    tree t{};
    // The builder holds the local t by reference, so it may run only in the load below. Each
    // build() registers it again under the same name before loading.
    scenes.register_scene("s", [&](eng::scene& s) {
      t.s = &s;
      t.j = &j;
      t.a = &s.create_object("a");
      t.b = &s.create_object("b", t.a);
      t.c = &s.create_object("c", t.b);
      t.d = &s.create_object("d");
      for (auto* o : {t.a, t.b, t.c, t.d}) o->add_component<tagged>(j, o->name());
    });
    scenes.load("s");
    return t;
  }
  eng::scene_manager scenes;
  eng::runtime loop{scenes};
  journal j;
};

struct activation_case {
  const char* what;
  std::function<void(tree&)> change;  // between frames
  std::vector<std::string> updated;   // in addition order
};

TEST_F(active_fixture, UpdatesFollowTheActiveStateThroughTheHierarchy) {
  const std::vector<activation_case> cases = {
      {"nothing switched off", [](tree&) {}, {"a", "b", "c", "d"}},
      {"a middle object off", [](tree& t) { t.b->set_active(false); }, {"a", "d"}},
      {"a root off", [](tree& t) { t.a->set_active(false); }, {"d"}},
      {"a root off and on again",
       [](tree& t) {
         t.a->set_active(false);
         t.a->set_active(true);
       },
       {"a", "b", "c", "d"}},
      {"a child off by itself stays off when its root comes back",
       [](tree& t) {
         t.c->set_active(false);
         t.a->set_active(false);
         // Switching the root leaves c's own flag alone: b comes back with a, while c is still off
         // by itself.
         t.a->set_active(true);
       },
       {"a", "b", "d"}},
      {"a parent on again below a child that is off",
       [](tree& t) {
         t.b->set_active(false);
         t.c->set_active(false);
         t.b->set_active(true);
       },
       {"a", "b", "d"}},
      {"moved out from under an inactive parent", [](tree& t) {
         t.b->set_active(false);
         // c's own flag was never cleared, so leaving b is enough to make it run. It still comes
         // before d, its new parent, because updates go by order of addition and not by depth.
         t.c->set_parent(t.d);
       },
       {"a", "c", "d"}},
      {"moved under an inactive parent",
       [](tree& t) {
         t.d->set_active(false);
         t.c->set_parent(t.d);
       },
       {"a", "b"}},
      {"moved under a parent that is then switched off and on",
       [](tree& t) {
         t.c->set_parent(t.d);
         t.d->set_active(false);
         t.d->set_active(true);
       },
       {"a", "b", "c", "d"}},
      {"moved to the roots from under an inactive root",
       [](tree& t) {
         t.a->set_active(false);
         // A null parent makes b a root. It and c no longer depend on a, which stays off.
         t.b->set_parent(nullptr);
       },
       {"b", "c", "d"}},
      {"an inactive object moved under an active parent stays off",
       [](tree& t) {
         t.b->set_active(false);
         t.b->set_parent(t.d);
       },
       {"a", "d"}},
      {"a refused move under its own descendant changes nothing",
       [](tree& t) {
         t.a->set_active(false);
         // c lies below a, so this move would close a loop in the parent chain. The tree must stay
         // as it was, with b and c still held off by a.
         t.a->set_parent(t.c);
       },
       {"d"}},
      {"an object made under an inactive parent, then the parent on",
       [](tree& t) {
         t.b->set_active(false);
         // e's component is added while b is off and misses the starting frame. Once b is on, it
         // must start and run both its fixed step and its update within the one measured frame.
         auto& e = t.s->create_object("e", t.b);
         e.add_component<tagged>(*t.j, "e");
         t.b->set_active(true);
       },
       {"a", "b", "c", "d", "e"}},
      {"an object made under an inactive parent", [](tree& t) {
         t.b->set_active(false);
         t.s->create_object("e", t.c).add_component<tagged>(*t.j, "e");
       },
       {"a", "d"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    j = journal{};
    tree t = build();
    // The loop is shared by all the cases, so its timer is reset before the next one begins.
    loop.reset_timer();
    loop.frame(1.0 / 60.0);  // start
    k.change(t);
    // Checked before another frame runs: the state must be right as soon as the change returns.
    // by_chain works it out from the own flags alone, as an independent answer to compare with.
    for (const auto& o : t.s->objects()) EXPECT_EQ(o->active_in_hierarchy(), by_chain(*o)) << o->name();
    j = journal{};
    // The starting frame's 1/60 s is short of a 0.02 s step. Together they make about 0.0367 s,
    // which holds one step and leaves about 0.0167 s.
    loop.frame(0.02);  // one fixed step and one update
    EXPECT_EQ(j.updates, k.updated);
    EXPECT_EQ(j.fixed, k.updated);
    scenes.unload();
  }
}

TEST_F(active_fixture, ASwitchDuringTheWalkCountsForTheRestOfThatFrame) {
  tree t = build();
  loop.frame(1.0 / 60.0);
  auto* ta = t.a->get_component<tagged>();
  auto* tc = t.c->get_component<tagged>();
  ta->on_update = [&] { t.b->set_active(false); };        // b and c skip this very frame
  tc->on_update = [&] { t.a->set_active(false); };
  t.d->get_component<tagged>()->on_update = [&] { t.b->set_active(true); };  // too late for b this frame
  j = journal{};
  loop.frame(1.0 / 60.0);
  EXPECT_EQ(j.updates, (std::vector<std::string>{"a", "d"}));
  // Without this hook b stays on, since d switched it on at the end of the last walk. The next
  // frame therefore runs all four, and c switches a off after a and b have had their turn.
  ta->on_update = nullptr;
  j = journal{};
  loop.frame(1.0 / 60.0);
  EXPECT_EQ(j.updates, (std::vector<std::string>{"a", "b", "c", "d"}));  // c now switches a off
  j = journal{};
  // a is off now and holds b and c off with it. d still sets b active, but b's own flag was
  // already on and cannot outweigh its root.
  loop.frame(1.0 / 60.0);
  EXPECT_EQ(j.updates, (std::vector<std::string>{"d"}));
}

// Counts without a journal, so the frame itself is all that could allocate.
class counter : public eng::component {
 public:
  void update() override {
    ++updates;
    if (toggle != nullptr) toggle->set_active(!toggle->active_self());
  }
  void fixed_update() override { ++fixed; }
  // Flipped after every update; null means nothing to flip. It must not be this counter's own
  // object or an ancestor, or the first flip would stop the updates that have to switch it back
  // on.
  eng::scene_object* toggle = nullptr;
  int updates = 0;
  int fixed = 0;
};

TEST_F(active_fixture, AWarmFrameAllocatesNothing) {
  std::vector<counter*> live;
  std::vector<counter*> hidden;
  scenes.register_scene("big", [&](eng::scene& s) {
    auto& shown = s.create_object("shown");
    auto& panel = s.create_object("panel");
    for (int i = 0; i < 50; ++i) {
      auto& row = s.create_object("row", &shown);
      live.push_back(&s.create_object("cell", &row).add_component<counter>());
      auto& off = s.create_object("off", &panel);
      hidden.push_back(&s.create_object("cell", &off).add_component<counter>());
    }
    // Switched off while the scene is still being built, so the hidden cells never see a frame in
    // which they are active.
    panel.set_active(false);
    // Child 1 is the row that holds live[1]. The counter that flips it, live[0], sits in row 0 and
    // so keeps running.
    live.front()->toggle = shown.children()[1];  // switches a row on and off every frame
  });
  scenes.load("big");
  // The row goes off and on several times here, so storage that grows on the first switches has
  // grown before the count is taken.
  for (int i = 0; i < 10; ++i) loop.frame(1.0 / 60.0);
  const long before = qm_test::allocations_here();
  for (int i = 0; i < 60; ++i) loop.frame(1.0 / 60.0);
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
  for (counter* c : hidden) EXPECT_EQ(c->updates + c->fixed, 0);
  // 70 frames of 1/60 s hold 70 / 60 / 0.02 = 58 whole fixed steps.
  EXPECT_EQ(live.back()->updates, 70);
  EXPECT_EQ(live.back()->fixed, 58);
  // live[0] updates first and flips the row before live[1] has its turn: off in frame 1, on in
  // frame 2. live[1] thus runs in the even frames, 35 of 70.
  EXPECT_EQ(live[1]->updates, 35);  // its row is on every other frame
}

}  // namespace

namespace {

// Writes down each object it is told about.
class told final : public eng::activity_watcher {
 public:
  // Keeps the name and not the object. A switched component is also noted under the name of the
  // object it belongs to.
  void activity_changed(eng::scene_object& o) override { names.push_back(o.name()); }
  std::vector<std::string> names;
};

struct watch_case {
  const char* what;
  std::function<void(tree&)> change;
  std::vector<std::string> told;  // the watched objects told, in order
};

// b and c are watched: a watcher hears of each flip of its object's active state in the hierarchy (whichever
// object above caused it) and of each component switched on or off, and of nothing that changes neither.
TEST_F(active_fixture, AWatcherHearsOfEachFlipOfItsObjectAndItsComponents) {
  const std::vector<watch_case> cases = {
      {"b off", [](tree& t) { t.b->set_active(false); }, {"b", "c"}},
      {"a off", [](tree& t) { t.a->set_active(false); }, {"b", "c"}},
      {"c off", [](tree& t) { t.c->set_active(false); }, {"c"}},
      {"c off, then a off", [](tree& t) {
         t.c->set_active(false);
         // c is already inactive when a goes off, so only b flips and c is not told a second time.
         t.a->set_active(false);
       }, {"c", "b"}},
      {"a set active again", [](tree& t) { t.a->set_active(true); }, {}},
      {"d off", [](tree& t) { t.d->set_active(false); }, {}},
      {"c under d, which is off", [](tree& t) {
         t.d->set_active(false);
         // c goes from an active chain to an inactive one, which is a single flip although its own
         // flag does not change. d is not watched.
         t.c->set_parent(t.d);
       }, {"c"}},
      {"b's component off and on", [](tree& t) {
         t.b->get_component<tagged>()->set_enabled(false);
         // b's active state never changes here; both calls come from the component's own switch.
         t.b->get_component<tagged>()->set_enabled(true);
       }, {"b", "b"}},
      {"b's component enabled again", [](tree& t) { t.b->get_component<tagged>()->set_enabled(true); }, {}},
      {"a's component off", [](tree& t) { t.a->get_component<tagged>()->set_enabled(false); }, {}},
  };
  for (const watch_case& wc : cases) {
    tree t = build();
    told w;
    t.b->set_watcher(&w);
    t.c->set_watcher(&w);
    EXPECT_EQ(t.b->watcher(), &w);
    wc.change(t);
    // No frame has run since the build, so the calls must come during the change itself. When a
    // goes off, b is told before its child c.
    EXPECT_EQ(w.names, wc.told) << wc.what;
    // Detached before the unload, while t.b and t.c still point at live objects.
    t.b->set_watcher(nullptr);
    t.c->set_watcher(nullptr);
    scenes.unload();
  }
}

}  // namespace
