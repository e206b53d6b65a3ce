// Atlas pictures on screen, from the fixture pictures the build rasterizes (tests/game/content/fixtures/art):
// nine-slice borders, bars cropped by their fill, pivots and ink crops, figures posed part by part with a skin
// borrowing the default skin's parts, hit flashes, the half-size pages of small windows, pages decoded only
// when drawn and freed once no screen or scene draws them, and frames that allocate nothing once warm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/offscreen.hpp"
#include "engine/platform/painter.hpp"
#include "engine/render/atlas_index.hpp"
#include "engine/render/render.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/alloc_count.hpp"
#include "tests/harness/harness.hpp"
#include "tests/platform/fixture_packs.hpp"

namespace {

using eng::color;
using eng::platform::offscreen_target;
using eng::platform::scene_painter;

struct rgb {
  int r, g, b;
};
rgb at(const offscreen_target& t, int x, int y) {
  const std::uint32_t p = t.pixel(x, y);
  return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
}
bool near(rgb a, rgb b, int tol = 12) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
constexpr rgb kBackdrop{28, 33, 43};  // the painter's empty canvas
constexpr rgb kFrame{0x40, 0x20, 0x10};
constexpr rgb kMiddle{0xF0, 0xE0, 0xC0};
constexpr rgb kGreen{0x20, 0xC0, 0x40};
constexpr rgb kYellow{0xF0, 0xD0, 0x20};
constexpr rgb kBody{0x30, 0x50, 0xD0};
constexpr rgb kArm{0xD0, 0x30, 0x30};
constexpr rgb kGreenArm{0x30, 0xC0, 0x30};

using fixture_packs::pack;

int count(const offscreen_target& t, int x0, int y0, int x1, int y1, rgb want, int tol = 24) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += near(at(t, x, y), want, tol) ? 1 : 0;
  return n;
}

class Atlas : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    eng::ui_text::set_language_hint("");
    ASSERT_FALSE(pack("ui").empty()) << "no fixture pack in " << QM_ART_FIXTURES;
    ASSERT_TRUE(eng::load_atlas_pack(catalog, pack("ui")).ok);
    ASSERT_TRUE(eng::load_atlas_pack(catalog, pack("characters")).ok);
    eng::rig_def rig;
    rig.name = "fixture_rig";
    rig.animations = {{"idle", 1.2f}, {"attack", 0.5f}, {"damage", 0.4f}};
    rig.skins = {"default", "green"};
    rig.slots = {{"weapon", ""}};
    rigs.add(rig);
  }

  eng::scene_object& canvas(eng::scene& s) {
    auto& c = s.create_object("Canvas");
    c.add_component<eng::ui_canvas>();
    return c;
  }
  eng::ui_image& image(eng::scene& s, eng::scene_object& parent, const char* sprite, float x, float y, float w,
                       float h) {
    auto& o = s.create_object(sprite, &parent);
    o.set_local_position(x, y, 0.0f);
    o.add_component<eng::ui_rect>(w, h);
    return o.add_component<eng::ui_image>(sprite);
  }
  void camera(eng::scene& s) {
    auto& cam = s.create_object("Main Camera");
    cam.set_local_position(0.0f, 0.0f, -10.0f);
    cam.add_component<eng::camera>(900.0f);
  }
  // The fixture figure, 280 world units tall (1.6 rig units at scale 175), feet at world (0, -150).
  eng::skeleton_animation& figure(eng::scene& s) {
    auto& o = s.create_object("fig");
    o.set_local_position(0.0f, -150.0f, 0.0f);
    o.set_local_scale(175.0f, 175.0f);
    return o.add_component<eng::skeleton_animation>("fixture_rig", rigs);
  }

  eng::sprite_catalog catalog;
  eng::rig_library rigs;
  eng::platform::text_system text;
  offscreen_target target{1080, 1920};
  scene_painter painter{target.renderer(), text, catalog};
};

TEST_F(Atlas, ASlicedPanelKeepsItsBorderWidthAtEverySize) {
  eng::scene s("panel");
  auto& c = canvas(s);
  // 600 x 200 units around the centre: pixels 240..840 across, 860..1060 down at this size.
  image(s, c, "fixture_panel", 0.0f, 0.0f, 600.0f, 200.0f);
  painter.draw_scene(&s);
  EXPECT_TRUE(near(at(target, 250, 960), kFrame));   // inside the 20-unit frame
  EXPECT_TRUE(near(at(target, 270, 960), kMiddle));  // past it (stretched whole, the frame would be 100 wide)
  EXPECT_TRUE(near(at(target, 830, 960), kFrame));
  EXPECT_TRUE(near(at(target, 540, 870), kFrame));
  EXPECT_TRUE(near(at(target, 540, 890), kMiddle));
  EXPECT_TRUE(near(at(target, 230, 960), kBackdrop));

  // At half the size (the half-size pages) the frame is 10 pixels wide: 20 units at 0.5 pixels each.
  offscreen_target small(540, 960);
  scene_painter p2(small.renderer(), text, catalog);
  p2.draw_scene(&s);
  EXPECT_TRUE(p2.pictures().half());
  EXPECT_TRUE(near(at(small, 125, 480), kFrame));
  EXPECT_TRUE(near(at(small, 136, 480), kMiddle));
}

TEST_F(Atlas, ASlicedPictureInTheWorldKeepsItsBordersMirroredOrNot) {
  // The panel as a world sprite three times as wide: 360 x 80 units, 384 x 85 pixels around the centre
  // (1920 pixels show 1800 units), its 20-unit frame 21 pixels wide whichever way it faces.
  eng::scene s("world panel");
  camera(s);
  auto& o = s.create_object("panel");
  o.add_component<eng::sprite_renderer>("fixture_panel");
  for (float facing : {1.0f, -1.0f}) {
    o.set_local_scale(3.0f * facing, 1.0f);
    painter.draw_scene(&s);
    EXPECT_TRUE(near(at(target, 540 - 192 + 8, 960), kFrame)) << facing;
    EXPECT_TRUE(near(at(target, 540 - 192 + 32, 960), kMiddle)) << facing;
    EXPECT_TRUE(near(at(target, 540 + 192 - 8, 960), kFrame)) << facing;
    EXPECT_TRUE(near(at(target, 540 + 192 - 32, 960), kMiddle)) << facing;
    EXPECT_TRUE(near(at(target, 540, 960), kMiddle)) << facing;
  }
}

TEST_F(Atlas, ABarShowsTheLeftPartOfItselfByItsFill) {
  eng::scene s("bar");
  auto& c = canvas(s);
  // 400 x 40 units: pixels 340..740 across, rows 940..980.
  auto& bar = image(s, c, "fixture_bar", 0.0f, 0.0f, 400.0f, 40.0f);
  bar.set_fill(eng::image_fill::horizontal);
  bar.set_fill_amount(0.75f);
  painter.draw_scene(&s);
  // Cropped: green to the middle of the picture (540), yellow to three quarters (640), then nothing.
  EXPECT_TRUE(near(at(target, 500, 960), kGreen));
  EXPECT_TRUE(near(at(target, 600, 960), kYellow));
  EXPECT_TRUE(near(at(target, 660, 960), kBackdrop));
  bar.set_fill_amount(0.0f);
  painter.draw_scene(&s);
  EXPECT_TRUE(near(at(target, 360, 960), kBackdrop));
}

TEST_F(Atlas, APictureStandsOnItsPivotCroppedToItsInk) {
  eng::scene s("dot");
  camera(s);
  auto& o = s.create_object("dot");
  o.add_component<eng::sprite_renderer>("fixture_dot");
  painter.draw_scene(&s);
  // The pivot is the box's bottom middle, the disc's centre 70 units above it: 1920 pixels show 1800 units.
  const int cy = int(960.0f - 70.0f * 1920.0f / 1800.0f);
  EXPECT_TRUE(near(at(target, 540, cy), {0xE0, 0x40, 0x40}));
  EXPECT_TRUE(near(at(target, 540, 950), kBackdrop));
  // Mirrored, it stays where it is (it is symmetric about its pivot).
  o.set_local_scale(-1.0f, 1.0f);
  painter.draw_scene(&s);
  EXPECT_TRUE(near(at(target, 540, cy), {0xE0, 0x40, 0x40}));
  const eng::sprite_def* d = catalog.find("fixture_dot");
  ASSERT_NE(d, nullptr);
  // 100 units at 1 pixel a unit, cropped to the disc's 40.
  EXPECT_NEAR(d->art.full.w, 40, 1);
  EXPECT_NEAR(d->art.full.h, 40, 1);
  EXPECT_TRUE(d->label.empty());
}

TEST_F(Atlas, AFigureSwingsItsArmPartByPart) {
  eng::scene s("fig");
  camera(s);
  auto& fig = figure(s);
  fig.set_animation(0, "idle", true);
  painter.draw_scene(&s);
  // The shoulder is 168 world units over the feet: pixel row 960 - 18 * 1920 / 1800 = 941.
  const int shoulder = 941;
  EXPECT_GT(count(target, 400, 700, 700, 1200, kBody), 1000);
  const int hanging_below = count(target, 400, shoulder + 5, 700, 1200, kArm);
  const int hanging_above = count(target, 400, 600, 700, shoulder - 10, kArm);
  EXPECT_GT(hanging_below, 500);
  EXPECT_EQ(hanging_above, 0);

  // The attack winds the arm up to 160 degrees at a third of the way: the arm is over the shoulder.
  fig.set_animation(0, "attack", false);
  fig.advance(0.35f * 0.5f);
  painter.draw_scene(&s);
  EXPECT_GT(count(target, 400, 600, 700, shoulder - 10, kArm), 500);
  EXPECT_GT(count(target, 400, 700, 700, 1200, kBody), 1000);

  // Facing left, the raised arm is on the other side of the body's middle.
  const int forward = count(target, 541, 600, 800, shoulder - 10, kArm);
  fig.object().set_local_scale(-175.0f, 175.0f);
  painter.draw_scene(&s);
  EXPECT_GT(forward, 200);
  EXPECT_GT(count(target, 280, 600, 539, shoulder - 10, kArm), 200);
  EXPECT_LT(count(target, 541, 600, 800, shoulder - 10, kArm), forward / 4);
}

TEST_F(Atlas, ASkinWithoutABodyWearsTheDefaultSkinsBody) {
  eng::scene s("skin");
  camera(s);
  auto& fig = figure(s);
  fig.set_animation(0, "idle", true);
  ASSERT_TRUE(fig.skeleton().set_skin("green"));
  painter.draw_scene(&s);
  EXPECT_GT(count(target, 400, 700, 700, 1200, kBody), 1000);
  EXPECT_GT(count(target, 400, 941, 700, 1200, kGreenArm), 500);
  EXPECT_EQ(count(target, 400, 700, 700, 1200, kArm), 0);
}

// The masked fixture: its "visor" part is the slot of that name, worn in the "masked_" animations and taken off
// in "bare_idle"; "idle" keys nothing.
TEST_F(Atlas, APartNamedAsASlotIsDrawnOnlyWhileTheSlotShowsIt) {
  eng::rig_def rig;
  rig.name = "fixture_masked";
  rig.animations = {{"idle", 1.2f}, {"masked_idle", 1.2f, {{"visor", "visor"}}}, {"bare_idle", 1.2f, {{"visor", ""}}}};
  rig.skins = {"default"};
  rig.slots = {{"visor", ""}};
  rigs.add(rig);
  eng::scene s("mask");
  camera(s);
  auto& o = s.create_object("masked");
  o.set_local_position(0.0f, -150.0f, 0.0f);
  o.set_local_scale(175.0f, 175.0f);
  auto& fig = o.add_component<eng::skeleton_animation>("fixture_masked", rigs);
  // The head spans 140..220 world units over the feet: pixel rows 960 - 70 * 1920 / 1800 = 885 down to 800.
  const auto visor = [&] { return count(target, 400, 760, 700, 900, kYellow); };
  const auto face = [&] { return count(target, 400, 760, 700, 900, kArm); };
  struct look {
    const char* animation;
    bool masked;
  };
  for (const look& l : {look{"masked_idle", true}, look{"bare_idle", false}, look{"idle", false}}) {
    fig.set_animation(0, l.animation, true);
    painter.draw_scene(&s);
    if (l.masked) {
      EXPECT_GT(visor(), 1500) << l.animation;
    } else {
      EXPECT_EQ(visor(), 0) << l.animation;
    }
    EXPECT_GT(face(), 1500) << l.animation << ": the head around the mask";
  }
  // The game's own attachment outranks the animation's: the mask stays off.
  fig.set_animation(0, "masked_idle", true);
  fig.skeleton().set_attachment("visor", "");
  painter.draw_scene(&s);
  EXPECT_EQ(visor(), 0);
}

TEST_F(Atlas, AHitFlashLightsTheFigureUp) {
  eng::scene s("flash");
  camera(s);
  auto& fig = figure(s);
  fig.set_animation(0, "idle", true);
  painter.draw_scene(&s);
  const rgb calm = at(target, 540, 1100);
  ASSERT_TRUE(near(calm, kBody));
  fig.set_animation(0, "damage", false);  // the flash is full at its start
  painter.draw_scene(&s);
  // White, even where the picture is dark.
  EXPECT_TRUE(near(at(target, 540, 1100), {255, 255, 255}, 8));
  EXPECT_EQ(painter.pictures().stats().white_pages, 1u);
  // Half way through the flash (a fifth of the hurt animation), half way to white.
  fig.advance(0.2f * 0.4f);
  painter.draw_scene(&s);
  const rgb half = at(target, 540, 1100);
  EXPECT_NEAR(half.r, (calm.r + 255) / 2, 16);
  EXPECT_NEAR(half.b, (calm.b + 255) / 2, 16);
  EXPECT_EQ(count(target, 0, 0, 1080, 650, kBackdrop, 3), 1080 * 650) << "the flash lit up more than the figure";
}

TEST_F(Atlas, PagesDecodeOnTheirFirstDrawAndSmallWindowsTakeTheHalfSet) {
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 0u);
  eng::scene s("ui");
  auto& c = canvas(s);
  image(s, c, "fixture_panel", 0.0f, 0.0f, 600.0f, 200.0f);
  painter.draw_scene(&s);
  // Only the page of the panel: the figures' page waits for a figure.
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 1u);
  EXPECT_FALSE(painter.pictures().half());
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 1u);

  offscreen_target small(540, 960);
  scene_painter p2(small.renderer(), text, catalog);
  p2.draw_scene(&s);
  EXPECT_TRUE(p2.pictures().half());
  const auto& pages = catalog.pages();
  std::size_t half_bytes = 0;
  for (const auto& p : pages)
    if (p.half && p.name.rfind("ui ", 0) == 0) half_bytes = std::size_t(p.width) * std::size_t(p.height) * 4;
  EXPECT_EQ(p2.pictures().live_pages(), 1u);
  EXPECT_EQ(p2.pictures().live_bytes(), half_bytes);
}

TEST_F(Atlas, PagesDecodedBeforehandAreTakenAndTheRestFreed) {
  // The app decodes the first screen's pages while its window opens and hands them over.
  auto early = eng::platform::decode_pages_of(catalog, {"fixture_panel", "fixture_bar", "no_such_picture",
                                                        "rig/fixture_rig/default/body"}, false);
  ASSERT_EQ(early.size(), 2u) << "one page for the two ui pictures, one for the figure's; none for an unknown name";
  for (auto& [page, surface] : early) painter.pictures().adopt(page, surface);
  eng::scene s("ui");
  auto& c = canvas(s);
  image(s, c, "fixture_panel", 0.0f, 0.0f, 600.0f, 200.0f);
  painter.draw_scene(&s);
  EXPECT_TRUE(near(at(target, 250, 960), kFrame));
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 1u);
  EXPECT_EQ(painter.pictures().live_pages(), 1u) << "the figure's page, not drawn, was freed (not made a texture)";
}

// A page no frame draws any more (the figure gone, a panel still shown) is freed with the white copies made
// from it, its bytes counted; a brief absence keeps it, and the figure drawn again decodes it again.
TEST_F(Atlas, APageNoFrameDrawsIsFreedWithItsWhiteCopies) {
  eng::scene s("leaving");
  camera(s);
  auto& fig = figure(s);
  fig.set_animation(0, "damage", false);  // flashing: a white copy of its pictures
  auto& c = canvas(s);
  image(s, c, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f);
  painter.draw_scene(&s);
  ASSERT_EQ(painter.pictures().live_pages(), 2u);
  const eng::sprite_def* body = catalog.find("rig/fixture_rig/default/body");
  ASSERT_NE(body, nullptr);
  const auto& page = catalog.pages()[std::size_t(body->art.full.page)];
  const std::size_t page_bytes = std::size_t(page.width) * std::size_t(page.height) * 4;
  const std::size_t whites = painter.pictures().white_bytes();
  EXPECT_GT(whites, 0u);
  // The white copies hold the flashing pictures only, not their page again.
  EXPECT_LT(whites, page_bytes / 2);
  const std::size_t both = painter.pictures().live_bytes();

  s.find("fig")->set_active(false);
  for (int f = 0; f < 10; ++f) painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().live_pages(), 2u) << "freed after a sixth of a second away";
  for (int f = 0; f < 290; ++f) painter.draw_scene(&s);  // five seconds of frames without the figure
  EXPECT_EQ(painter.pictures().live_pages(), 1u) << "the panel's page stays, drawn every frame";
  EXPECT_EQ(painter.pictures().live_bytes(), both - page_bytes);
  EXPECT_EQ(painter.pictures().white_bytes(), 0u);
  EXPECT_EQ(painter.pictures().stats().pages_freed, 1u);
  EXPECT_EQ(painter.pictures().stats().bytes_freed, page_bytes + whites);
  EXPECT_TRUE(near(at(target, 250, 360), kFrame)) << "the panel still drawn";

  s.find("fig")->set_active(true);
  fig.set_animation(0, "idle", true);
  const std::uint64_t decoded = painter.pictures().stats().pages_decoded;
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().stats().pages_decoded, decoded + 1);
  EXPECT_TRUE(near(at(target, 540, 1100), kBody)) << "the figure drawn again";
}

// Another scene's first frame frees, at its end, the pages it did not draw (the title's, as the game's come
// up), and keeps those it drew; the same scene built again is no other scene.
TEST_F(Atlas, AnotherScenesFirstFrameFreesThePagesItDoesNotDraw) {
  eng::scene title("title");
  camera(title);
  figure(title).set_animation(0, "idle", true);
  auto& c = canvas(title);
  image(title, c, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f);
  painter.draw_scene(&title);
  ASSERT_EQ(painter.pictures().live_pages(), 2u);
  const std::uint64_t decoded = painter.pictures().stats().pages_decoded;

  eng::scene play("play");
  camera(play);
  figure(play).set_animation(0, "idle", true);
  painter.draw_scene(&play);
  EXPECT_EQ(painter.pictures().live_pages(), 1u) << "the title's panel page went with the title";
  EXPECT_EQ(painter.pictures().stats().pages_decoded, decoded) << "the figure's page, drawn by both, stayed";
  EXPECT_TRUE(near(at(target, 540, 1100), kBody));

  eng::scene with_panel("play");
  camera(with_panel);
  auto& c2 = canvas(with_panel);
  image(with_panel, c2, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f);
  painter.draw_scene(&with_panel);
  ASSERT_EQ(painter.pictures().live_pages(), 2u);
  eng::scene rebuilt("play");
  camera(rebuilt);
  canvas(rebuilt);
  painter.draw_scene(&rebuilt);
  EXPECT_EQ(painter.pictures().live_pages(), 2u) << "a scene of the same name frees nothing at once";
}

// Pages that must be decoded first free those no frame has drawn for a quarter of a second (a new screen in
// place of the last), while a shorter absence keeps a page; a page that comes back soon after being freed is
// kept twice as long from then on.
TEST_F(Atlas, ANewScreensPagesFreeThoseOfTheScreenItReplaced) {
  constexpr int room = int(eng::platform::picture_painter::room_idle_frames);
  constexpr int idle = int(eng::platform::picture_painter::page_idle_frames);
  eng::scene s("screens");
  auto& c = canvas(s);
  auto& panel = image(s, c, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f).object();
  auto& body = image(s, c, "rig/fixture_rig/default/body", 0.0f, -300.0f, 200.0f, 300.0f).object();
  body.set_active(false);
  painter.draw_scene(&s);
  ASSERT_EQ(painter.pictures().live_pages(), 1u);

  panel.set_active(false);
  for (int f = 0; f < room + 5; ++f) painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().live_pages(), 1u) << "idle, but nothing needs the room";
  body.set_active(true);
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().live_pages(), 1u) << "the panel's page made room for the body's";
  EXPECT_EQ(painter.pictures().stats().pages_freed, 1u);

  // Back after a few frames away: the body's page, idle for less than the room rule's wait, stays.
  body.set_active(false);
  for (int f = 0; f < 3; ++f) painter.draw_scene(&s);
  panel.set_active(true);
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().live_pages(), 2u);
  EXPECT_TRUE(near(at(target, 250, 360), kFrame)) << "the panel drawn again";

  // The panel's page came back soon after it was freed: it now waits twice the idle time before it goes.
  panel.set_active(false);
  body.set_active(true);
  for (int f = 0; f < idle + 10; ++f) painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().live_pages(), 2u) << "kept past the first wait";
  for (int f = 0; f < idle; ++f) painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().live_pages(), 1u) << "freed after twice the wait";
}

// A page in sight of a frame is not freed to make room for another page that frame decodes, even where the
// other is drawn first and the first has been out of sight long enough to go.
TEST_F(Atlas, APageInSightIsNotFreedForOneDrawnBeforeIt) {
  constexpr int room = int(eng::platform::picture_painter::room_idle_frames);
  eng::scene s("in_sight");
  auto& c = canvas(s);
  auto& body = image(s, c, "rig/fixture_rig/default/body", 0.0f, -300.0f, 200.0f, 300.0f).object();
  auto& panel = image(s, c, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f).object();
  body.set_active(false);
  painter.draw_scene(&s);
  ASSERT_EQ(painter.pictures().stats().pages_decoded, 1u);
  panel.set_active(false);
  for (int f = 0; f < room + 5; ++f) painter.draw_scene(&s);
  // Both at once, the body (a page to decode) drawn before the panel (its page idle past the room rule's wait).
  body.set_active(true);
  panel.set_active(true);
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().stats().pages_freed, 0u);
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 2u) << "the panel's page was not decoded again";
  EXPECT_EQ(painter.pictures().live_pages(), 2u);
  EXPECT_TRUE(near(at(target, 250, 360), kFrame)) << "the panel drawn";
}

// Pages decoded together before a frame draws (a new screen's) are pages in sight of that frame: a page the
// frame decodes later on must not free them to make room, or they are decoded twice in one frame. A figure's
// page, once decoded only where the figure was drawn, is fetched with the others.
TEST_F(Atlas, PagesFetchedForAFrameAreNotFreedByAPageItDecodesLater) {
  constexpr int room = int(eng::platform::picture_painter::room_idle_frames);
  // A third page for the panel's picture: the same pixels under another page.
  const eng::sprite_def* panel_def = catalog.find("fixture_panel");
  ASSERT_NE(panel_def, nullptr);
  const eng::atlas_page ui_page = catalog.pages()[std::size_t(panel_def->art.full.page)];
  eng::sprite_def copy = *panel_def;
  copy.name = "fixture_panel_elsewhere";
  copy.art.full.page = catalog.add_page(eng::atlas_page{"ui full/elsewhere.png", ui_page.png, ui_page.width,
                                                        ui_page.height, false});
  copy.art.half = {};
  catalog.add(copy);

  eng::scene s("fetched");
  camera(s);
  auto& c = canvas(s);
  auto& panel = image(s, c, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f).object();
  auto& other = image(s, c, "fixture_panel_elsewhere", 0.0f, 200.0f, 600.0f, 200.0f).object();
  auto& fig = figure(s).object();
  panel.set_active(false);
  other.set_active(false);
  fig.set_active(false);
  for (int f = 0; f < room + 5; ++f) painter.draw_scene(&s);
  ASSERT_EQ(painter.pictures().stats().pages_decoded, 0u);
  // One frame: the two panels' pages and the figure's fetched together, side by side, before it draws.
  panel.set_active(true);
  other.set_active(true);
  fig.set_active(true);
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().stats().pages_freed, 0u);
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 3u) << "each page decoded once";
  EXPECT_EQ(painter.pictures().stats().pages_fetched, 3u) << "the figure's page too, not where it is drawn";
  EXPECT_EQ(painter.pictures().live_pages(), 3u);
  EXPECT_TRUE(near(at(target, 250, 360), kFrame)) << "the panel drawn";
}

// Particles drawn with a picture ask for its page with the frame's others, as sprites and figures do; a system
// with no live particle asks for nothing.
TEST_F(Atlas, AParticlesPictureIsFetchedWithTheFramesOtherPages) {
  eng::scene s("sparks");
  camera(s);
  auto& c = canvas(s);
  image(s, c, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f);
  auto& sparks_obj = s.create_object("sparks");
  eng::particle_settings settings;
  settings.sprite = "rig/fixture_rig/default/body";  // on the characters' page
  settings.burst = 6;
  auto& sparks = sparks_obj.add_component<eng::particle_system>(settings);
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 1u) << "no particle alive: only the panel's page";
  sparks.play();
  painter.draw_scene(&s);
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 2u);
  // A fresh painter draws both at once: fetched together, neither decoded where it is drawn.
  offscreen_target other(1080, 1920);
  scene_painter fresh(other.renderer(), text, catalog);
  fresh.draw_scene(&s);
  EXPECT_EQ(fresh.pictures().stats().pages_fetched, 2u);
}

TEST_F(Atlas, WhatAnOpaquePictureAcrossTheCanvasHidesIsNotDrawn) {
  eng::scene s("cover");
  camera(s);
  auto& fig = figure(s);
  fig.set_animation(0, "idle", true);
  auto& c = canvas(s);
  // The panel is opaque; across the lower half of the canvas it hides the figure's lower half.
  image(s, c, "fixture_panel", 0.0f, -480.0f, 1080.0f, 960.0f);
  painter.draw_scene(&s);
  EXPECT_GT(count(target, 400, 700, 700, 959, kBody), 500) << "the upper half shows";
  EXPECT_EQ(count(target, 400, 965, 700, 1200, kBody), 0);
  EXPECT_EQ(painter.pictures().stats().pages_decoded, 2u);

  // Across the whole canvas it hides everything behind it: the figure's page is not even decoded.
  eng::scene s2("cover_all");
  camera(s2);
  figure(s2).set_animation(0, "idle", true);
  auto& c2 = canvas(s2);
  image(s2, c2, "fixture_panel", 0.0f, 0.0f, 1080.0f, 1920.0f);
  offscreen_target other(1080, 1920);
  scene_painter p2(other.renderer(), text, catalog);
  p2.draw_scene(&s2);
  EXPECT_EQ(p2.pictures().stats().pages_decoded, 1u);
  EXPECT_EQ(p2.pictures().stats().quads, 9u) << "the panel's nine pieces only";
  EXPECT_TRUE(near(at(other, 540, 960), kMiddle));

  // A faded panel hides nothing.
  s2.find("fixture_panel")->get_component<eng::ui_image>()->set_color(color{1.0f, 1.0f, 1.0f, 0.5f});
  p2.draw_scene(&s2);
  EXPECT_EQ(p2.pictures().stats().pages_decoded, 2u);
}

TEST_F(Atlas, AWarmFrameAllocatesNothing) {
  eng::scene s("warm");
  camera(s);
  auto& fig = figure(s);
  fig.set_animation(0, "attack", true);
  auto& dot = s.create_object("dot");
  dot.set_local_position(300.0f, 300.0f, 0.0f);
  dot.add_component<eng::sprite_renderer>("fixture_dot");
  auto& c = canvas(s);
  image(s, c, "fixture_panel", 0.0f, 600.0f, 600.0f, 200.0f);
  auto& bar = image(s, c, "fixture_bar", 0.0f, 400.0f, 400.0f, 40.0f);
  bar.set_fill(eng::image_fill::horizontal);
  // A stand-in beside the pictures, and a text.
  eng::sprite_def stand_in;
  stand_in.name = "stand_in";
  stand_in.shape = eng::shape_kind::star;
  stand_in.size = {120.0f, 120.0f};
  stand_in.outline = color::black();
  stand_in.outline_width = 4.0f;
  stand_in.label = "Star";
  catalog.add(stand_in);
  auto& star = s.create_object("star");
  star.set_local_position(-300.0f, 300.0f, 0.0f);
  star.add_component<eng::sprite_renderer>("stand_in");
  auto& words = s.create_object("words", &c);
  words.set_local_position(0.0f, -500.0f, 0.0f);
  words.add_component<eng::ui_rect>(800.0f, 100.0f);
  words.add_component<eng::ui_text>("Gold <color=#FFD24A>1,234</color>").set_font_size(48);
  for (int i = 0; i < 3; ++i) painter.draw_scene(&s);
  const long before = qm_test::allocations_here();
  for (int i = 0; i < 10; ++i) {
    fig.advance(0.05f);
    bar.set_fill_amount(0.1f * float(i));
    painter.draw_scene(&s);
  }
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
}

// The game's own village, drawn again as it stands: no allocation (its pictures, stand-ins, texts, figures).
TEST(VillageFrame, RedrawingTheVillageAllocatesNothing) {
  qm::game_state gs;
  {
    eng::testing::harness h;
    qm::register_content();
    qm::register_scenes(gs, h.scenes());
    h.store().set_int("INTRO_CHK", qm::kIntroDone);
    ASSERT_TRUE(h.load(std::string(qm::kPlayScene)));
    h.advance(2.0);
    eng::platform::text_system text;
    offscreen_target small(540, 960);
    scene_painter p(small.renderer(), text);
    for (int i = 0; i < 3; ++i) p.draw_scene(h.current());
    EXPECT_GT(p.last_frame().world_items + p.last_frame().ui_items, 50u);
    const long before = qm_test::allocations_here();
    for (int i = 0; i < 5; ++i) p.draw_scene(h.current());
    EXPECT_EQ(qm_test::allocations_here() - before, 0);
  }
}

}  // namespace
