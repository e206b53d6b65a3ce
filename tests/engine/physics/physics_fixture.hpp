// A scene with a physics world for the physics tests: a fresh clock and log around each test, the scene built
// by the test, and short ways to reach its world and objects.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"

namespace eng::testing {

// Records every contact-begin notice its object receives.
class recorder final : public eng::contact_listener {
 public:
  recorder() {
    on_contact_begin([this](const std::string& name, eng::scene_object&) { names.push_back(name); });
  }
  std::vector<std::string> names;
};

class physics_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::time::reset();
    eng::log::clear();
  }
  void TearDown() override {
    scenes.unload();
    eng::time::reset();
  }

  // Loads a scene with a physics world and whatever `build` adds.
  eng::scene& load(const std::function<void(eng::scene&)>& build) {
    scenes.register_scene("test", [build](eng::scene& s) {
      s.add_system<eng::physics_world>();
      build(s);
    });
    scenes.load("test");
    return *scenes.current();
  }
  eng::physics_world& world() { return *eng::physics_world::of(*scenes.current()); }
  eng::scene_object& obj(const std::string& name) { return *scenes.current()->find(name); }

  eng::scene_manager scenes;
  eng::runtime rt{scenes};
};

}  // namespace eng::testing
