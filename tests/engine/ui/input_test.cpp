/*
 * Drives the UI from pointer events and clicks by object or name down to button handlers, and
 * checks the draw list built from the same scene. A window point is mapped to canvas units, the
 * topmost element that accepts the pointer is found there, and the press goes to the nearest
 * button at or above it in the hierarchy. That button is remembered until release, which ends the
 * hold and clicks if the pointer is still on it and it is still usable. The ui_scene tests read
 * the outcome from press, release and click counters.
 */
#include <gtest/gtest.h>

#include "ui_fixture.hpp"

namespace {

using eng::vec2;
using uitest::ui_scene;

TEST(ui_canvas, letterboxes_wide_and_tall_windows) {
  struct row {
    int w, h;
    float scale, off_x, off_y;
  };
  // The scale is the smaller of w / 1080 and h / 1920, and half the leftover goes to each side.
  // For 1920x1080 that is min(1.78, 0.5625) = 0.5625; the content is 607.5 wide, so each bar is
  // (1920 - 607.5) / 2 = 656.25.
  const row rows[] = {
      {1080, 1920, 1.0f, 0.0f, 0.0f},
      {1920, 1080, 0.5625f, 656.25f, 0.0f},  // wide: bars left and right
      {1080, 2400, 1.0f, 0.0f, 240.0f},      // tall: bars top and bottom
      {540, 960, 0.5f, 0.0f, 0.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    eng::scene s("t");
    auto& c = s.create_object("canvas").add_component<eng::ui_canvas>();
    c.fit(r.w, r.h);
    EXPECT_EQ(c.fitted().scale, r.scale);
    EXPECT_EQ(c.fitted().offset_x, r.off_x);
    EXPECT_EQ(c.fitted().offset_y, r.off_y);
    // Window centre is the canvas origin; the content corners are the canvas corners.
    EXPECT_EQ(c.window_to_canvas({r.w * 0.5f, r.h * 0.5f}), (vec2{0, 0}));
    // Window y grows downwards and canvas y upwards, so the window's top left content corner has a
    // positive canvas y.
    EXPECT_EQ(c.window_to_canvas({r.off_x, r.off_y}), (vec2{-540, 960}));
    EXPECT_EQ(c.window_to_canvas({r.w - r.off_x, r.h - r.off_y}), (vec2{540, -960}));
    const vec2 p{123.0f, -456.0f};
    const vec2 back = c.window_to_canvas(c.canvas_to_window(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
    EXPECT_TRUE(c.window_point_on_canvas({r.w * 0.5f, r.h * 0.5f}));
    // Rows without bars on this axis have no point outside the canvas to test.
    if (r.off_x > 0) {
      EXPECT_FALSE(c.window_point_on_canvas({r.off_x * 0.5f, r.h * 0.5f}));
    }
    if (r.off_y > 0) {
      EXPECT_FALSE(c.window_point_on_canvas({r.w * 0.5f, r.off_y * 0.5f}));
    }
  }
}

TEST(ui_canvas, refuses_an_empty_window) {
  eng::log::clear();
  eng::scene s("t");
  auto& c = s.create_object("canvas").add_component<eng::ui_canvas>();
  c.fit(1920, 1080);
  // The refused size must leave the earlier fit in place, so the scale read below is still that of
  // 1920x1080.
  c.fit(0, 1080);
  EXPECT_EQ(c.fitted().scale, 0.5625f);
  EXPECT_TRUE(eng::log::contains("ui_canvas: refusing window size 0x1080"));
}

TEST_F(ui_scene, click_reaches_a_button_and_runs_its_bound_int) {
  auto& b = button("ok", nullptr, 100, -200);
  int got = -1;
  b.button->set_on_click_int([&got](int v) { got = v; }, 7);
  tap({100, -200});
  EXPECT_EQ(b.clicks, 1);
  EXPECT_EQ(got, 7);
  tap({100 + 101, -200});  // just outside the 200-wide rect
  EXPECT_EQ(b.clicks, 1);
  // Clicking by name runs the whole press and release, so those counters rise along with the
  // clicks.
  EXPECT_TRUE(input_.click_name("ok"));
  EXPECT_EQ(b.clicks, 2);
  EXPECT_EQ(b.presses, 2);
  EXPECT_EQ(b.releases, 2);
}

TEST_F(ui_scene, a_button_under_an_inactive_parent_cannot_be_clicked) {
  auto& group = element("group", nullptr, 0, 0, 0, 0);
  auto& inner = element("inner", &group, 0, 0, 0, 0);
  auto& b = button("next", &inner, 0, 300);
  // The group is two levels above the button, whose own active flag and whose parent's stay set.
  // The check has to take in the whole chain of parents.
  group.set_active(false);
  tap({0, 300});
  EXPECT_FALSE(input_.click_object(*b.object));
  EXPECT_FALSE(input_.click_name("next"));
  EXPECT_FALSE(b.button->click());  // the code path refuses too
  EXPECT_EQ(b.clicks, 0);
  EXPECT_EQ(b.presses, 0);
  EXPECT_TRUE(eng::log::contains("cannot click 'next'"));
  // The same tap works once the group is back, so the refusals above came from the inactive parent
  // and not from a wrong position.
  group.set_active(true);
  tap({0, 300});
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(ui_scene, a_full_screen_panel_blocks_buttons_behind_it_but_not_on_it) {
  auto& behind = button("behind", nullptr, 0, 0);
  auto& modal = panel("modal");  // later sibling: drawn over `behind`
  auto& on_top = button("on_top", &modal, 0, -400);

  tap({0, 0});
  EXPECT_EQ(behind.clicks, 0);
  // Clicking through an object obeys the same cover rule as the pointer, so a script cannot press
  // what a player could not reach.
  EXPECT_FALSE(input_.click_object(*behind.object));
  EXPECT_TRUE(eng::log::contains("covered by 'modal'"));
  EXPECT_TRUE(input_.click_object(*on_top.object));
  tap({0, -400});
  // One click came from click_object and one from the tap.
  EXPECT_EQ(on_top.clicks, 2);

  // A panel that is not a raycast target lets the pointer through.
  modal.get_component<eng::ui_image>()->set_raycast_target(false);
  EXPECT_TRUE(input_.click_object(*behind.object));
  EXPECT_EQ(behind.clicks, 1);
  // So does a hidden one.
  modal.get_component<eng::ui_image>()->set_raycast_target(true);
  modal.set_active(false);
  tap({0, 0});
  EXPECT_EQ(behind.clicks, 2);
}

TEST_F(ui_scene, the_topmost_of_overlapping_buttons_gets_the_click) {
  auto& lower = button("lower", nullptr, 0, 0);
  auto& upper = button("upper", nullptr, 50, 0);  // later sibling, overlapping on x in [-50, 100]
  tap({0, 0});
  EXPECT_EQ(upper.clicks, 1);
  EXPECT_EQ(lower.clicks, 0);
  // The lower button spans x from -100 to 100 and the upper one from -50 to 150, so -80 lies on
  // the lower one alone.
  tap({-80, 0});  // only the lower one there
  EXPECT_EQ(lower.clicks, 1);

  // A canvas with a higher sort order lies above, whatever the creation order.
  auto& overlay_obj = scene_.create_object("overlay");
  overlay_obj.add_component<eng::ui_canvas>().set_sort_order(10);
  auto& over = button("over", &overlay_obj, 0, 0);
  // 20 against 10 puts the first canvas on top, and 0 further down puts it below again. A changed
  // sort order has to count at the next tap.
  canvas_.set_sort_order(20);
  tap({0, 0});
  EXPECT_EQ(upper.clicks, 2);
  EXPECT_EQ(over.clicks, 0);
  canvas_.set_sort_order(0);
  tap({0, 0});
  EXPECT_EQ(over.clicks, 1);
  EXPECT_EQ(upper.clicks, 2);
}

TEST_F(ui_scene, a_child_text_routes_to_its_button_and_a_child_button_wins) {
  auto& parent = button("parent_btn", nullptr, 0, 0, 400, 400);
  auto& label = element("label", parent.object, 0, 0, 400, 100);
  // Text does not catch the pointer by default. Turned on here, the label becomes the topmost hit
  // and the click must climb to its parent.
  label.add_component<eng::ui_text>("OK").set_raycast_target(true);
  tap({0, 0});
  EXPECT_EQ(parent.clicks, 1);
  EXPECT_TRUE(input_.click_name("label"));  // a name below the button finds the button
  EXPECT_EQ(parent.clicks, 2);
  auto& child = button("child_btn", parent.object, 0, 150, 100, 50);
  // The child covers y 125 to 175, clear of the label's -50 to 50. Both buttons lie under this
  // point, and the inner one takes the click alone.
  tap({0, 150});
  EXPECT_EQ(child.clicks, 1);
  EXPECT_EQ(parent.clicks, 2);
}

TEST_F(ui_scene, press_and_release_reach_a_hold_handler_and_release_off_does_not_click) {
  auto& b = button("plus", nullptr, 0, 0);
  input_.pointer_down({0, 0});
  EXPECT_TRUE(b.button->is_pressed());
  EXPECT_EQ(b.presses, 1);
  EXPECT_EQ(b.releases, 0);
  // The pointer moves but stays on the button, so the release still clicks.
  input_.pointer_move({10, 5});
  input_.pointer_up({10, 5});
  EXPECT_FALSE(b.button->is_pressed());
  EXPECT_EQ(b.releases, 1);
  EXPECT_EQ(b.clicks, 1);

  input_.pointer_down({0, 0});
  // The release goes to the button that was pressed, not to whatever lies under the pointer. A
  // hold handler therefore gets its end even when the click is lost.
  input_.pointer_move({500, 500});
  input_.pointer_up({500, 500});  // released elsewhere
  EXPECT_EQ(b.presses, 2);
  EXPECT_EQ(b.releases, 2);
  EXPECT_EQ(b.clicks, 1);

  // Hidden while held: the hold still ends, no click.
  input_.pointer_down({0, 0});
  b.object->set_active(false);
  input_.pointer_up({0, 0});
  EXPECT_EQ(b.releases, 3);
  EXPECT_EQ(b.clicks, 1);
  EXPECT_FALSE(b.button->is_pressed());
}

TEST_F(ui_scene, a_non_interactable_button_swallows_the_click) {
  auto& behind = button("behind", nullptr, 0, 0);
  // Same place and size as the one behind it and created later, so it covers that button fully.
  auto& off = button("off", nullptr, 0, 0);
  off.button->set_interactable(false);
  tap({0, 0});
  EXPECT_EQ(off.clicks + off.presses + off.releases, 0);
  // A button that is switched off still blocks the pointer; the click does not fall through to the
  // one behind.
  EXPECT_EQ(behind.clicks + behind.presses, 0);
  EXPECT_FALSE(input_.click_object(*off.object));
  EXPECT_FALSE(input_.click_object(*behind.object));
  EXPECT_FALSE(off.button->click());
  EXPECT_TRUE(eng::log::contains("button 'off' is not interactable"));
  off.button->set_interactable(true);
  tap({0, 0});
  EXPECT_EQ(off.clicks, 1);
  // Turned off between press and release: the hold ends without a click.
  input_.pointer_down({0, 0});
  off.button->set_interactable(false);
  input_.pointer_up({0, 0});
  // The first release belongs to the tap above, the second to this interrupted hold.
  EXPECT_EQ(off.releases, 2);
  EXPECT_EQ(off.clicks, 1);
}

TEST_F(ui_scene, click_by_name_picks_the_reachable_one_and_logs_misses) {
  auto& hidden = button("item", nullptr, 0, 0);
  auto& shown = button("item", nullptr, 0, 500);
  // The hidden button was created first, so a search that stopped at the first object of that name
  // would fail here.
  hidden.object->set_active(false);
  EXPECT_TRUE(input_.click_name("item"));
  EXPECT_EQ(shown.clicks, 1);
  EXPECT_EQ(hidden.clicks, 0);
  EXPECT_FALSE(input_.click_name("nothing_here"));
  EXPECT_TRUE(eng::log::contains("cannot click 'nothing_here': no such object"));
  // An object that exists but has no button gets a different message from a name that is not
  // found.
  element("plain", nullptr, 0, -500, 10, 10);
  EXPECT_FALSE(input_.click_name("plain"));
  EXPECT_TRUE(eng::log::contains("'plain' has no button"));
}

TEST_F(ui_scene, scaled_elements_hit_over_their_scaled_rect) {
  auto& b = button("pulse", nullptr, 0, 0, 100, 100);
  // 100 wide at scale 2 spans -100 to 100, so 90 is inside; unscaled, the edge would be at 50.
  b.object->set_local_scale(2.0f, 2.0f);
  tap({90, 90});
  EXPECT_EQ(b.clicks, 1);
  b.object->set_local_scale(-1.0f, 1.0f);  // a flip keeps the size
  // At scale -1 the width is still 100 and the edges are at -50 and 50: 90 misses and 45 hits. A
  // signed width would miss both.
  tap({90, 0});
  EXPECT_EQ(b.clicks, 1);
  tap({45, 0});
  EXPECT_EQ(b.clicks, 2);
}

TEST_F(ui_scene, draw_list_follows_canvas_order_then_hierarchy) {
  auto& overlay_obj = scene_.create_object("overlay");
  // This canvas gets its element before the main one does, yet sort order 5 puts o1 last in the
  // list.
  overlay_obj.add_component<eng::ui_canvas>().set_sort_order(5);
  element("o1", &overlay_obj, 0, 0, 10, 10).add_component<eng::ui_image>();
  auto& a = element("a", nullptr, 0, 0, 10, 10);
  a.add_component<eng::ui_image>();
  element("a_child", &a, 0, 0, 10, 10).add_component<eng::ui_text>("x");
  element("b", nullptr, 0, 0, 10, 10).add_component<eng::ui_image>();
  auto& gone = element("gone", nullptr, 0, 0, 10, 10);
  gone.add_component<eng::ui_image>();
  // An inactive object and a disabled graphic are both left out, by two separate switches.
  gone.set_active(false);
  auto& off = element("off", nullptr, 0, 0, 10, 10);
  off.add_component<eng::ui_image>().set_enabled(false);

  std::vector<eng::ui::draw_item> list;
  eng::ui::build_draw_list(scene_, list);
  std::vector<std::string> names;
  for (const auto& it : list) names.push_back(it.object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "a_child", "b", "o1"}));
  EXPECT_EQ(list[1].graphic->kind(), eng::ui_graphic_kind::text);
  EXPECT_EQ(list[3].canvas, overlay_obj.get_component<eng::ui_canvas>());
  // The same buffer address after the second build shows that a caller who keeps the vector
  // between frames pays for no new allocation.
  const auto* storage = list.data();
  eng::ui::build_draw_list(scene_, list);
  EXPECT_EQ(list.data(), storage);  // refilled in place
}

TEST_F(ui_scene, a_canvas_added_after_a_frame_draws_from_the_next) {
  element("a", nullptr, 0, 0, 10, 10).add_component<eng::ui_image>();
  std::vector<eng::ui::draw_item> list;
  // The first build runs before the popup exists, so a set of canvases remembered from it and not
  // refreshed would miss the popup.
  eng::ui::build_draw_list(scene_, list);
  ASSERT_EQ(list.size(), 1u);
  // A popup made later, on top of the first canvas.
  auto& popup = scene_.create_object("popup");
  popup.add_component<eng::ui_canvas>().set_sort_order(3);
  element("p1", &popup, 0, 0, 10, 10).add_component<eng::ui_image>();
  eng::ui::build_draw_list(scene_, list);
  std::vector<std::string> names;
  for (const auto& it : list) names.push_back(it.object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "p1"}));
  // Hiding the canvas object removes its elements from the list, though p1 itself was not touched.
  popup.set_active(false);
  eng::ui::build_draw_list(scene_, list);
  EXPECT_EQ(list.size(), 1u);
}

TEST(ui_input, a_click_that_loads_a_scene_leaves_nothing_dangling) {
  eng::scene_manager scenes;
  eng::ui_input input(scenes);
  int loads_seen = 0;
  auto build = [&](eng::scene& s) {
    auto& canvas = s.create_object("canvas");
    canvas.add_component<eng::ui_canvas>();
    auto& o = s.create_object("start", &canvas);
    o.add_component<eng::ui_rect>(200.0f, 100.0f);
    auto& b = o.add_component<eng::ui_button>();
    // The handler captures the manager and the counter but nothing from the scene, so it can
    // outlive neither a button nor a canvas it refers to.
    b.set_on_click([&scenes, &loads_seen] {
      ++loads_seen;
      scenes.load("play");  // at the end of the frame that follows: the handler finishes on its scene
    });
    b.set_on_click_int([](int) {}, 3);  // the int handler is still called safely
    b.set_on_release([] {});
  };
  scenes.register_scene("title", build);
  scenes.register_scene("play", build);
  // The pointer is used right after this load, with no apply_deferred between, so a load made
  // outside a click takes effect at once. The one inside the handler waits.
  ASSERT_TRUE(scenes.load("title"));
  input.pointer_down({0, 0});
  input.pointer_up({0, 0});
  EXPECT_EQ(loads_seen, 1);
  // The click has asked for the other scene, but the handler's own scene must still be the current
  // one here.
  EXPECT_EQ(scenes.current()->name(), "title");
  EXPECT_FALSE(input.pointer_held());
  scenes.apply_deferred();  // as the frame loop does at the end of the frame
  EXPECT_EQ(scenes.current()->name(), "play");
  EXPECT_TRUE(input.click_name("start"));
  EXPECT_EQ(loads_seen, 2);
  scenes.apply_deferred();
  input.pointer_down({0, 0});
  // The new scene has a button at the same spot. The release must neither reach the destroyed
  // button nor click the new one, so the count stays at 2.
  scenes.load("title");  // the host replaces it while held: the old press is forgotten, not released
  input.pointer_up({0, 0});
  EXPECT_EQ(loads_seen, 2);
}

}  // namespace
