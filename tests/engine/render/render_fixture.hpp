// A scene driven by the real frame loop on a virtual clock, for the render tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace render_test {

// Each test gets a scene that starts without objects, loaded through a scene manager and stepped
// by hand with a fixed delta. SetUp resets the time state before the load; TearDown unloads first,
// then resets the time again and lets the log speak.
class frame_loop : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::time::reset();
    eng::log::set_quiet(true);
    eng::log::clear();
    scenes.register_scene("render_test", [](eng::scene&) {});
    ASSERT_TRUE(scenes.load("render_test"));
  }
  void TearDown() override {
    scenes.unload();
    eng::time::reset();
    eng::log::set_quiet(false);
  }

  eng::scene& sc() { return *scenes.current(); }
  eng::scene_object& make(const char* name, eng::vec3 pos = {}, eng::scene_object* parent = nullptr) {
    eng::scene_object& o = sc().create_object(name, parent);
    o.set_local_position(pos);
    return o;
  }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) loop.frame(dt);
  }

  eng::scene_manager scenes;
  // Takes the manager, so it stays declared after it.
  eng::runtime loop{scenes};
};

}  // namespace render_test
