/*
 * Checks how a camera maps world points to view pixels and decides what it can see, on objects
 * built with the fixture's make(). The expected numbers rest on a 1080 x 1920 view, which the
 * camera has before set_view_size() is called. The orthographic size is half the view's height in
 * world units, and world y points up while view y points down.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "render_fixture.hpp"

namespace {

using camera_view = render_test::frame_loop;

// Portrait 1080 x 1920 at size 900: 1800 units tall, 1012.5 wide, 1920 / 1800 pixels per unit.
TEST_F(camera_view, MapsWorldToViewAndBack) {
  auto& cam = make("Main Camera", {100.0f, 50.0f, 0.0f}).add_component<eng::camera>(900.0f);
  EXPECT_FLOAT_EQ(cam.half_extents().x, 506.25f);
  struct row {
    eng::vec3 world;
    eng::vec2 view;
  };
  // In the last row the point is 300 units right of and above the camera, or 300 * 1920 / 1800 =
  // 320 pixels, giving 540 + 320 = 860 and 960 - 320 = 640.
  const row rows[] = {
      {{100.0f, 50.0f, -7.0f}, {540.0f, 960.0f}},      // centre
      {{100.0f, 950.0f, 0.0f}, {540.0f, 0.0f}},        // top edge
      {{100.0f, -850.0f, 0.0f}, {540.0f, 1920.0f}},    // bottom edge
      {{606.25f, 50.0f, 0.0f}, {1080.0f, 960.0f}},     // right edge
      {{-406.25f, 950.0f, 0.0f}, {0.0f, 0.0f}},        // top-left corner
      {{400.0f, 350.0f, 0.0f}, {860.0f, 640.0f}},
  };
  for (const row& r : rows) {
    const eng::vec2 v = cam.world_to_view(r.world);
    EXPECT_NEAR(v.x, r.view.x, 1e-3f);
    EXPECT_NEAR(v.y, r.view.y, 1e-3f);
    const eng::vec3 back = cam.view_to_world(r.view);
    // Only x and y come back, since a view point carries no depth.
    EXPECT_NEAR(back.x, r.world.x, 1e-3f);
    EXPECT_NEAR(back.y, r.world.y, 1e-3f);
  }

  // Zooming in to 400 and following the object.
  cam.set_orthographic_size(400.0f);
  cam.object().set_local_position(-300.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(cam.pixels_per_unit(), 2.4f);
  // 100 units right of and above the moved camera is 240 pixels.
  const eng::vec2 v = cam.world_to_view({-200.0f, 100.0f, 0.0f});
  EXPECT_NEAR(v.x, 780.0f, 1e-3f);
  EXPECT_NEAR(v.y, 720.0f, 1e-3f);

  // Landscape view: the width follows the aspect.
  cam.set_view_size(1920, 1080);
  EXPECT_NEAR(cam.half_extents().x, 400.0f * 16.0f / 9.0f, 1e-3f);
}

TEST_F(camera_view, DepthRangeHidesTheParkingDepth) {
  auto& cam = make("Main Camera").add_component<eng::camera>();
  struct row {
    float z;
    bool visible;
  };
  // Both ends of the default range, -50 and 1000, count as inside.
  const row rows[] = {
      {-100.0f, false}, {-50.01f, false}, {-50.0f, true}, {-10.0f, true}, {-8.7f, true}, {-7.0f, true},
      {-5.7f, true},    {0.0f, true},     {100.0f, true}, {1000.0f, true}, {1000.5f, false},
  };
  for (const row& r : rows) {
    EXPECT_EQ(cam.in_depth_range(r.z), r.visible) << "z " << r.z;
    EXPECT_EQ(cam.is_visible({0.0f, 0.0f, r.z}), r.visible) << "z " << r.z;
  }
  // The range moves with the camera.
  cam.object().set_local_position(0.0f, 0.0f, -10.0f);
  // With the camera at z -10 the range runs from -60 to 990.
  EXPECT_TRUE(cam.in_depth_range(-60.0f));
  EXPECT_FALSE(cam.in_depth_range(-100.0f));
  EXPECT_FALSE(cam.in_depth_range(995.0f));
}

TEST_F(camera_view, IsVisibleChecksTheRectangleWithSize) {
  auto& cam = make("Main Camera").add_component<eng::camera>(900.0f);  // x in [-506.25, 506.25]
  EXPECT_TRUE(cam.is_visible({0.0f, 0.0f, -7.0f}, {10.0f, 10.0f}));
  // The position is the box's centre: its left edge, 600 - 50 = 550, lies past 506.25, while a
  // width of 200 reaches back to 500.
  EXPECT_FALSE(cam.is_visible({600.0f, 0.0f, -7.0f}, {100.0f, 100.0f}));
  EXPECT_TRUE(cam.is_visible({600.0f, 0.0f, -7.0f}, {200.0f, 100.0f}));  // overlaps the right edge
  EXPECT_FALSE(cam.is_visible({0.0f, 1000.0f, -7.0f}, {100.0f, 100.0f}));
  EXPECT_FALSE(cam.is_visible({0.0f, 0.0f, -100.0f}, {5000.0f, 5000.0f}));
}

TEST_F(camera_view, RefusesNonsenseAndFindsTheMainCamera) {
  auto& off = make("Off Camera").add_component<eng::camera>();
  // The inactive camera is created first, so main_of() has to pass over it.
  off.object().set_active(false);
  auto& cam = make("Main Camera").add_component<eng::camera>(900.0f);
  EXPECT_EQ(eng::camera::main_of(sc()), &cam);

  // Each refused call keeps the old values and logs one message, hence the count of 3.
  cam.set_orthographic_size(0.0f);
  cam.set_view_size(0, 100);
  cam.set_clip(10.0f, -10.0f);
  EXPECT_EQ(cam.orthographic_size(), 900.0f);
  EXPECT_EQ(cam.view_width(), 1080);
  EXPECT_EQ(cam.near_clip(), -50.0f);
  EXPECT_EQ(eng::log::count("camera: ignoring"), 3u);
}

}  // namespace
