// A canvas scene for the UI tests: elements are objects with a ui_rect under the canvas object.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/ui.hpp"

namespace uitest {

struct counting_button {
  eng::ui_button* button = nullptr;
  eng::ui_image* image = nullptr;
  eng::scene_object* object = nullptr;
  int clicks = 0;
  int presses = 0;
  int releases = 0;
};

class ui_scene : public ::testing::Test {
 protected:
  void SetUp() override { eng::log::clear(); }

  eng::scene_object& element(const std::string& name, eng::scene_object* parent, float x, float y, float w,
                             float h) {
    eng::scene_object& o = scene_.create_object(name, parent ? parent : &canvas_obj_);
    o.set_local_position(x, y, 0.0f);
    o.add_component<eng::ui_rect>(w, h);
    return o;
  }

  // An image button; the counters live in the fixture's storage (stable addresses).
  counting_button& button(const std::string& name, eng::scene_object* parent, float x, float y, float w = 200,
                          float h = 100) {
    counting_button& c = buttons_[count_++];
    c.object = &element(name, parent, x, y, w, h);
    c.image = &c.object->add_component<eng::ui_image>("btn");
    c.button = &c.object->add_component<eng::ui_button>();
    c.button->set_on_click([&c] { ++c.clicks; });
    c.button->set_on_press([&c] { ++c.presses; });
    c.button->set_on_release([&c] { ++c.releases; });
    return c;
  }

  // A full-screen panel image (a modal backdrop).
  eng::scene_object& panel(const std::string& name, eng::scene_object* parent = nullptr) {
    eng::scene_object& o = element(name, parent, 0, 0, 1080, 1920);
    o.add_component<eng::ui_image>("panel");
    return o;
  }

  void tap(eng::vec2 p) {
    input_.pointer_down(p);
    input_.pointer_up(p);
  }

  eng::scene scene_{"ui_test"};
  eng::scene_object& canvas_obj_ = scene_.create_object("canvas");
  eng::ui_canvas& canvas_ = canvas_obj_.add_component<eng::ui_canvas>();
  eng::ui_input input_{scene_};

 private:
  counting_button buttons_[16];
  int count_ = 0;
};

}  // namespace uitest
