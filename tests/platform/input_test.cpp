// Window events into the game: pixel to canvas mapping through the letterbox (high-DPI included), clicks,
// keys without repeats, the panels catching the pointer, and the window's pause, focus and close.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/input_router.hpp"
#include "engine/platform/overlays.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"
#include "tests/harness/harness.hpp"

namespace {

using eng::vec2;
using eng::platform::window_to_canvas;

// A letterbox fitted to an output of w x h pixels.
struct fitted : eng::ui_canvas {
  // Fitting in the constructor gives a letterbox that needs no scene or object, so the mapping can
  // be tested alone.
  fitted(int w, int h) { fit(w, h); }
};

// The tolerance is a hundredth of a unit on each axis, enough for float rounding in the scale and
// bar widths but far below one pixel.
void expect_near(vec2 a, vec2 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST(WindowToCanvas, LetterboxMapsPixelsToCanvasUnits) {
  // The default window: 540 x 960 points, half the canvas.
  const auto v = fitted(540, 960);
  // The canvas has its origin at the centre with y upwards, while window points start at the top
  // left with y downwards. The middle of the window therefore maps to zero, and its top edge to
  // +960.
  expect_near(window_to_canvas(v, {270.0f, 480.0f}, 540, 960), {0.0f, 0.0f});
  expect_near(window_to_canvas(v, {0.0f, 0.0f}, 540, 960), {-540.0f, 960.0f});
  expect_near(window_to_canvas(v, {540.0f, 960.0f}, 540, 960), {540.0f, -960.0f});
  // High DPI: 540 x 960 points backed by 1080 x 1920 pixels map the same way.
  const auto hi = fitted(1080, 1920);
  // Points are first scaled to output pixels, then to the canvas: (135, 240) becomes pixel (270,
  // 480), which lies 270 left of and 480 above the centre (540, 960).
  expect_near(window_to_canvas(hi, {135.0f, 240.0f}, 540, 960), {-270.0f, 480.0f});
  // A landscape window: bars left and right, points on a bar fall off the canvas.
  const auto wide = fitted(1920, 1080);
  expect_near(window_to_canvas(wide, {960.0f, 540.0f}, 1920, 1080), {0.0f, 0.0f});
  // The height decides the scale here: 1080 / 1920 = 0.5625, so the canvas is 607.5 pixels wide
  // and each bar is (1920 - 607.5) / 2 = 656.25. That x is the canvas's left edge.
  expect_near(window_to_canvas(wide, {656.25f, 0.0f}, 1920, 1080), {-540.0f, 960.0f});
  // Points on a bar are not clamped to the edge: (100 - 960) / 0.5625 is about -1529, well past
  // -540.
  EXPECT_LT(window_to_canvas(wide, {100.0f, 540.0f}, 1920, 1080).x, -540.0f);
  // A tall window: bars top and bottom.
  const auto tall = fitted(1080, 2400);
  // The width decides the scale, which is 1, so each bar is (2400 - 1920) / 2 = 240 pixels high
  // and the canvas top starts at y = 240.
  expect_near(window_to_canvas(tall, {540.0f, 240.0f}, 1080, 2400), {0.0f, 960.0f});
  // The round trip through the canvas.
  const vec2 c{123.0f, -456.0f};
  // The member functions work in output pixels, so they take no window size, unlike the free
  // function above.
  expect_near(wide.window_to_canvas(wide.canvas_to_window(c)), c);
}

TEST(KeyMap, TheGamesKeys) {
  EXPECT_EQ(eng::platform::key_for(SDLK_LEFT), eng::key::left);
  EXPECT_EQ(eng::platform::key_for(SDLK_RIGHT), eng::key::right);
  EXPECT_EQ(eng::platform::key_for(SDLK_UP), eng::key::up);
  EXPECT_EQ(eng::platform::key_for(SDLK_DOWN), eng::key::down);
  EXPECT_EQ(eng::platform::key_for(SDLK_ESCAPE), eng::key::escape);
  // The Android back button shares the escape action.
  EXPECT_EQ(eng::platform::key_for(SDLK_AC_BACK), eng::key::escape);
  EXPECT_EQ(eng::platform::key_for(SDLK_RETURN), eng::key::enter);
  EXPECT_EQ(eng::platform::key_for(SDLK_KP_ENTER), eng::key::enter);
  EXPECT_EQ(eng::platform::key_for(SDLK_SPACE), eng::key::space);
  // A key with no use in the game gives an empty optional, not a default key.
  EXPECT_FALSE(eng::platform::key_for(SDLK_a).has_value());
}

// Records the application notifications.
class listener : public eng::component {
 public:
  // Each call is appended, so a test can check the order and also catch a notification sent twice.
  void on_application_pause(bool p) override { pauses.push_back(p); }
  void on_application_focus(bool f) override { focus.push_back(f); }
  std::vector<bool> pauses;
  std::vector<bool> focus;
};

class Router : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder runs when the scene is loaded, and fills in the watcher and the click handler
    // that the tests read.
    h.register_scene("ui", [this](eng::scene& s) {
      auto& canvas = s.create_object("Canvas");
      canvas.add_component<eng::ui_canvas>();
      auto& b = s.create_object("button", &canvas);
      b.set_local_position(200.0f, -300.0f, 0.0f);
      b.add_component<eng::ui_rect>(200.0f, 100.0f);
      b.add_component<eng::ui_image>("");
      b.add_component<eng::ui_button>().set_on_click([this] { ++clicks; });
      watcher = &s.create_object("watcher").add_component<listener>();
    });
    ASSERT_TRUE(h.load("ui"));
    h.frame();
    // The window size in points equals the output size of the view, so points and pixels are the
    // same in these tests.
    router.set_window_size(540, 960);
  }
  SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Event window_event(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(id);
    return e;
  }
  SDL_Event key_event(Uint32 type, SDL_Keycode k, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = Uint8(repeat);
    return e;
  }
  // The button's centre (200, -300) in window points of a 540 x 960 window.
  static constexpr int bx = 270 + 100;
  // The y axis flips: canvas -300 at half scale is 150 points below the middle.
  static constexpr int by = 480 + 150;

  // The order of these members matters: the queue must exist before the two services built on it,
  // the services before the overlays that take their addresses, and the overlays before the
  // router.
  eng::testing::harness h;
  fitted view{540, 960};
  eng::main_thread_queue queue;
  eng::simulated_ads ads{queue, eng::simulated_ads_settings{1, 3.0}};
  eng::local_games_service games{queue};
  eng::platform::overlays top{&ads, &games, nullptr};
  eng::platform::input_router router{h.loop(), h.ui(), &top};
  // Null until the scene builder has run; the component belongs to the scene, not to the fixture.
  listener* watcher = nullptr;
  int clicks = 0;
};

TEST_F(Router, AClickOnTheButtonClicksIt) {
  router.handle(mouse(SDL_MOUSEBUTTONDOWN, bx, by), view);
  router.handle(mouse(SDL_MOUSEBUTTONUP, bx, by), view);
  EXPECT_EQ(clicks, 1);
  // Beside it: nothing.
  router.handle(mouse(SDL_MOUSEBUTTONDOWN, bx + 80, by), view);
  // 450 points across is canvas x 360, past the button's right edge at 300.
  router.handle(mouse(SDL_MOUSEBUTTONUP, bx + 80, by), view);
  EXPECT_EQ(clicks, 1);
  // The right button is not a tap.
  SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, bx, by);
  right.button.button = SDL_BUTTON_RIGHT;
  router.handle(right, view);
  // Only the type changes, so the release is also the right button's.
  right.type = SDL_MOUSEBUTTONUP;
  router.handle(right, view);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Router, AnOpenPanelTakesThePointerFromTheGame) {
  ads.load_rewarded("unit");
  // The load finishes through the queue, so it has to be pumped before the ad can be shown.
  for (int f = 1; f <= 3; ++f) queue.pump(f);
  ASSERT_TRUE(ads.show_rewarded());
  router.handle(mouse(SDL_MOUSEBUTTONDOWN, bx, by), view);
  router.handle(mouse(SDL_MOUSEBUTTONUP, bx, by), view);
  EXPECT_EQ(clicks, 0);
  // A click away from the panel's own button neither reaches the game nor closes the panel.
  EXPECT_TRUE(ads.panel_open());
  // The panel's own button, in window points.
  const eng::rect b = eng::platform::overlays::ad_button_rect();
  // The panel's button is given in canvas units, so it goes back through the letterbox to make a
  // click at its centre.
  const vec2 p = view.canvas_to_window({b.cx, b.cy});
  router.handle(mouse(SDL_MOUSEBUTTONDOWN, int(p.x), int(p.y)), view);
  router.handle(mouse(SDL_MOUSEBUTTONUP, int(p.x), int(p.y)), view);
  EXPECT_FALSE(ads.panel_open());
  router.handle(mouse(SDL_MOUSEBUTTONDOWN, bx, by), view);
  router.handle(mouse(SDL_MOUSEBUTTONUP, bx, by), view);
  // One click in total: the one that closed the panel did not fall through to the game.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Router, KeysGoToTheKeyStateWithoutRepeats) {
  router.handle(key_event(SDL_KEYDOWN, SDLK_ESCAPE), view);
  EXPECT_TRUE(eng::input_state::current().pressed(eng::key::escape));
  // A press lasts for one frame, while held stays true until the key is released.
  h.frame();
  EXPECT_FALSE(eng::input_state::current().pressed(eng::key::escape));
  router.handle(key_event(SDL_KEYDOWN, SDLK_ESCAPE, 1), view);  // held down: the system repeats
  EXPECT_FALSE(eng::input_state::current().pressed(eng::key::escape));
  EXPECT_TRUE(eng::input_state::current().held(eng::key::escape));
  router.handle(key_event(SDL_KEYUP, SDLK_ESCAPE), view);
  EXPECT_FALSE(eng::input_state::current().held(eng::key::escape));
  router.handle(key_event(SDL_KEYDOWN, SDLK_LEFT), view);
  EXPECT_TRUE(eng::input_state::current().held(eng::key::left));
}

TEST_F(Router, AKeyWithoutAUseStillCountsAsAnyKey) {
  router.handle(key_event(SDL_KEYDOWN, SDLK_a), view);
  EXPECT_TRUE(eng::input_state::current().any_pressed());
  h.frame();
  EXPECT_FALSE(eng::input_state::current().any_pressed());
  router.handle(key_event(SDL_KEYDOWN, SDLK_a, 1), view);  // a repeat is no new press
  // A release does not count as a press either.
  router.handle(key_event(SDL_KEYUP, SDLK_a), view);
  EXPECT_FALSE(eng::input_state::current().any_pressed());
}

TEST_F(Router, TheWindowPausesFocusesAndCloses) {
  router.handle(window_event(SDL_WINDOWEVENT_MINIMIZED), view);
  router.handle(window_event(SDL_WINDOWEVENT_MINIMIZED), view);  // told once
  EXPECT_TRUE(router.minimised());
  router.handle(window_event(SDL_WINDOWEVENT_RESTORED), view);
  // The whole list is compared, so a second pause from the repeated minimise would fail here.
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(router.minimised());

  // Losing focus mid-press lets go of the button without a click.
  router.handle(mouse(SDL_MOUSEBUTTONDOWN, bx, by), view);
  router.handle(window_event(SDL_WINDOWEVENT_FOCUS_LOST), view);
  // The release lands on the button, but the press it belonged to was dropped with the focus.
  router.handle(mouse(SDL_MOUSEBUTTONUP, bx, by), view);
  router.handle(window_event(SDL_WINDOWEVENT_FOCUS_GAINED), view);
  EXPECT_EQ(watcher->focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(clicks, 0);

  // Minimising or losing focus does not ask to quit; only the quit event below does.
  EXPECT_FALSE(router.quit());
  SDL_Event q{};
  q.type = SDL_QUIT;
  router.handle(q, view);
  EXPECT_TRUE(router.quit());
}

}  // namespace
