#include <gtest/gtest.h>

#include "ui_fixture.hpp"

namespace {

using eng::vec2;
using uitest::ui_scene;

// A 500 x 1000 viewport at (0, 200) with a 500 x 3000 list: content y in [-1000, 1000].
class scroll_scene : public ui_scene {
 protected:
  scroll_scene() {
    view_obj_.set_local_position(0, 200, 0);
    area_.set_viewport_size(500, 1000);
    area_.set_content(&content_);
    area_.set_content_size(500, 3000);
    content_.set_local_position(0, -1000, 3.0f);  // top of the list at the top of the view
  }
  eng::scene_object& view_obj_ = scene_.create_object("list_view", &canvas_obj_);
  eng::ui_scroll_area& area_ = view_obj_.add_component<eng::ui_scroll_area>();
  eng::scene_object& content_ = scene_.create_object("list_content", &view_obj_);
};

TEST_F(scroll_scene, range_follows_the_sizes) {
  EXPECT_EQ(area_.min_position().y, -1000.0f);
  EXPECT_EQ(area_.max_position().y, 1000.0f);
  area_.set_content_size(500, 600);  // shorter than the view: pinned to the top
  EXPECT_EQ(area_.min_position().y, 200.0f);
  EXPECT_EQ(area_.max_position().y, 200.0f);
  area_.set_viewport_size(400, 1000);
  area_.set_content_size(1000, 600);
  EXPECT_EQ(area_.max_position().x, 300.0f);  // left edges aligned
  EXPECT_EQ(area_.min_position().x, -300.0f);
}

TEST_F(scroll_scene, wheel_scrolls_within_the_clamped_range) {
  struct step {
    float notches;
    float want_y;
  };
  const step steps[] = {
      {1.0f, -1000.0f},  // already at the top
      {-1.0f, -900.0f},  // down one notch: content moves up
      {-2.5f, -650.0f},
      {-100.0f, 1000.0f},  // clamped at the bottom
      {3.0f, 700.0f},
      {100.0f, -1000.0f},
  };
  for (const step& s : steps) {
    area_.scroll_by_wheel(s.notches);
    EXPECT_EQ(area_.content_position().y, s.want_y) << s.notches;
  }
  EXPECT_EQ(content_.local_position().z, 3.0f);  // depth kept
  EXPECT_EQ(area_.content_position().x, 0.0f);   // horizontal off

  // Through the router: the wheel goes to the area under the pointer.
  input_.pointer_move({0, 200});
  input_.wheel(-1.0f);
  EXPECT_EQ(area_.content_position().y, -900.0f);
  input_.wheel_at({0, -700}, -1.0f);  // below the viewport: not this area
  EXPECT_EQ(area_.content_position().y, -900.0f);
}

TEST_F(scroll_scene, code_positions_stay_exact_until_clamped) {
  area_.set_content_position({0, 1234.5f});
  EXPECT_EQ(area_.content_position().y, 1234.5f);
  area_.clamp_content();
  EXPECT_EQ(area_.content_position().y, 1000.0f);
  content_.set_local_position(0, -40, 3);  // code may also move the content object itself
  EXPECT_EQ(area_.content_position().y, -40.0f);
}

TEST_F(scroll_scene, horizontal_only_area_scrolls_sideways) {
  area_.set_vertical(false);
  area_.set_horizontal(true);
  area_.set_content_size(2000, 1000);
  area_.set_content_position({750, 0});  // left edges aligned
  area_.scroll_by_wheel(-1.0f);
  EXPECT_EQ(area_.content_position(), (vec2{650, 0}));
  area_.scroll_by_wheel(-50.0f);
  EXPECT_EQ(area_.content_position(), (vec2{-750, 0}));
}

TEST_F(scroll_scene, children_move_with_the_content_and_are_clipped_to_the_view) {
  // Row 0 at the top of the view, row 5 below it.
  auto& row0 = button("row0", &content_, 0, 1400, 500, 200);
  auto& row5 = button("row5", &content_, 0, 400, 500, 200);
  auto& under = button("under", nullptr, 0, -550, 500, 200);  // below the view, on the main canvas
  EXPECT_EQ(row0.object->world_position().y, 200.0f + -1000.0f + 1400.0f);
  // row5 sits at canvas y -400: outside the viewport (-300 .. 700).
  tap({0, -400});
  EXPECT_EQ(row5.clicks, 0);
  EXPECT_FALSE(input_.click_object(*row5.object));
  // Where a clipped row overlaps another button, that button gets the pointer.
  row5.object->set_local_position(0, 500, 0);
  content_.set_local_position(0, -1200, 3);
  EXPECT_EQ(row5.object->world_position().y, -500.0f);
  tap({0, -500});
  EXPECT_EQ(under.clicks, 1);
  EXPECT_EQ(row5.clicks, 0);

  area_.set_content_position({0, -100});  // scroll row5 into view at canvas 600
  EXPECT_EQ(row5.object->world_position().y, 600.0f);
  tap({0, 600});
  EXPECT_EQ(row5.clicks, 1);
  EXPECT_TRUE(input_.click_object(*row5.object));

  // The renderer gets the viewport as the clip of the rows.
  std::vector<eng::ui::draw_item> list;
  eng::ui::build_draw_list(scene_, list);
  bool saw_row0 = false;
  for (const auto& it : list) {
    if (it.object != row0.object) continue;
    saw_row0 = true;
    EXPECT_TRUE(it.clipped);
    EXPECT_EQ(it.clip.cx, 0.0f);
    EXPECT_EQ(it.clip.cy, 200.0f);
    EXPECT_EQ(it.clip.w, 500.0f);
    EXPECT_EQ(it.clip.h, 1000.0f);
  }
  EXPECT_TRUE(saw_row0);
  const eng::rect vp = area_.viewport_rect();
  EXPECT_EQ(vp.cy, 200.0f);
  EXPECT_EQ(vp.h, 1000.0f);
}

TEST_F(scroll_scene, a_drag_scrolls_and_does_not_click_the_row_it_started_on) {
  auto& row = button("row", &content_, 0, 1400, 500, 200);  // canvas y 600
  input_.pointer_down({0, 600});
  EXPECT_TRUE(row.button->is_pressed());
  input_.pointer_move({0, 605});  // within the threshold: still a press
  EXPECT_TRUE(row.button->is_pressed());
  EXPECT_EQ(area_.content_position().y, -1000.0f);
  input_.pointer_move({0, 900});  // drag up by 300
  EXPECT_FALSE(row.button->is_pressed());
  EXPECT_EQ(row.releases, 1);
  EXPECT_EQ(area_.content_position().y, -700.0f);
  input_.pointer_move({0, 4000});  // clamped
  EXPECT_EQ(area_.content_position().y, 1000.0f);
  input_.pointer_up({0, 3500});
  EXPECT_EQ(area_.content_position().y, 1000.0f);
  EXPECT_FALSE(area_.dragging());
  EXPECT_EQ(row.clicks, 0);

  // Dragging down from the top cannot pass the top.
  area_.set_content_position({0, -1000});
  input_.pointer_down({0, 0});
  input_.pointer_move({0, -300});
  input_.pointer_up({0, -300});
  EXPECT_EQ(area_.content_position().y, -1000.0f);
  // A disabled axis does not move.
  input_.pointer_down({0, 0});
  input_.pointer_move({200, 0});
  input_.pointer_up({200, 0});
  EXPECT_EQ(area_.content_position().x, 0.0f);
}

}  // namespace
