// The battle backdrop: the set each stage shows, the dim to black and back with the pictures swapped
// half-way, the wood strip's fade, the tiles' start positions, the leapfrog and the wrap-back by name, the
// strip re-roll, and on the game scene the tiles keeping up with a camera that runs far to the right.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "game/actors/bg_repeat_script.hpp"
#include "game/battle/battle_ui_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/alloc_count.hpp"
#include "tests/harness/harness.hpp"

namespace {

using qm::bg_repeat_script;

// The stage table as the game's design lists it: per set, its stages and stage ranges.
const std::map<int, std::string_view> k_listed = {
    {0,
     "2-3, 6-7, 16, 19-20, 26-28, 31-32, 38-39, 48-49, 51, 54, 57-58, 63-64, 77-78, 89-90, 138-139, 142-143, "
     "162, 210-211, 260, 270, 290, 380, 475"},
    {1, "40-42, 61-62, 72-73, 81-82"},
    {2, "1, 5, 37, 50, 67-68, 76, 79-80, 83-84, 91, 150, 365"},
    {3,
     "9-11, 13, 44-47, 55-56, 59-60, 94-95, 99-102, 130-131, 240-241, 300-301, 315, 330, 399-400, 450, "
     "497-500"},
    {4, "4, 12, 21, 24-25, 35-36, 43, 69-71, 87-88, 96-97, 103, 109-110, 129, 132, 169-171, 251"},
    {5, "14-15, 92-93, 119-120, 128, 160-161, 179-181, 230-231, 248, 425"},
    {6, "17-18, 29-30, 74-75"},
    {7, "8, 22-23, 33-34, 52-53, 65-66, 85-86, 98, 140-141, 199-200, 220-221, 249-250, 280, 349-351"},
    {8, "501-1000"},
};

std::map<int, int> expected_sets() {
  std::map<int, int> out;
  for (const auto& [set, text] : k_listed) {
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t j = text.find(',', i);
      if (j == std::string_view::npos) j = text.size();
      std::string_view item = text.substr(i, j - i);
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      int a = 0, b = 0;
      const std::size_t dash = item.find('-');
      std::from_chars(item.data(), item.data() + (dash == std::string_view::npos ? item.size() : dash), a);
      b = a;
      if (dash != std::string_view::npos) std::from_chars(item.data() + dash + 1, item.data() + item.size(), b);
      for (int s = a; s <= b; ++s) out[s] = set;
      i = j + 1;
    }
  }
  return out;
}

// A backdrop on its own: four layers of two tiles, nine pictures per layer ("ground_3" is set 3's ground).
class backdrop : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    h.register_scene("bg", [this](eng::scene& s) { build(s); });
  }

  void build(eng::scene& s) {
    auto& o = s.create_object("bg_repeat_manager");
    bg = &o.add_component<bg_repeat_script>(gs);
    static constexpr const char* stems[] = {"ground", "wood", "far_1", "far_2"};
    for (std::size_t i = 0; i < bg_repeat_script::layer_count; ++i) {
      bg_repeat_script::layer& l = bg->layers[i];
      for (std::size_t n = 0; n < pictures[i]; ++n)
        l.sprites.push_back(std::string(stems[i]) + "_" + std::to_string(n));
      eng::scene_object* parent = nullptr;
      if (i != bg_repeat_script::ground) {
        parent = &s.create_object(std::string(stems[i]) + "_parent");
        l.parent = parent;
      }
      for (std::size_t t = 0; t < 2; ++t) {
        auto& tile = s.create_object(std::string(bg_repeat_script::tile_names[i][t]), parent);
        l.tile[t] = &tile;
        l.renderer[t] = &tile.add_component<eng::sprite_renderer>(l.sprites.empty() ? "" : l.sprites[0]);
      }
    }
    auto& w = s.create_object("bg_repeat_wrap");
    wrap = &w.add_component<bg_repeat_script>(gs);
    wrap->l_r_chk = true;
    home = &s.create_object("home_bg");
    bg->home_bg_obj = home;
  }
  void load() {
    ASSERT_TRUE(h.load("bg"));
    h.frame();
  }
  eng::sprite_renderer& pic(std::size_t layer, std::size_t tile = 0) { return *bg->layers[layer].renderer[tile]; }
  void start_change(int num) { bg->start_coroutine(bg->bg_change(num)); }

  std::array<std::size_t, 4> pictures{9, 9, 9, 9};
  eng::testing::harness h;
  bg_repeat_script* bg = nullptr;
  bg_repeat_script* wrap = nullptr;
  eng::scene_object* home = nullptr;
};

TEST(backdrop_sets, EveryStageShowsTheSetOfItsBandAndTheOthersDrawOne) {
  const std::map<int, int> want = expected_sets();
  for (int stage = 1; stage <= 1200; ++stage) {
    const auto it = want.find(stage);
    EXPECT_EQ(bg_repeat_script::set_of_stage(stage), it == want.end() ? -1 : it->second) << "stage " << stage;
  }
  EXPECT_EQ(bg_repeat_script::set_of_stage(0), -1);
  EXPECT_EQ(bg_repeat_script::set_of_stage(-5), -1);
}

TEST_F(backdrop, TheDungeonAndTheAdventureRunShowSetThreeWhateverTheStage) {
  load();
  struct row {
    bool adventure, dungeon;
    int stage, set;
  };
  const row rows[] = {{false, false, 500, 3}, {false, false, 501, 8}, {false, false, 1000, 8}, {false, false, 17, 6},
                      {true, false, 17, 3},   {false, true, 501, 3},  {true, true, 40, 3}};
  for (const row& r : rows) {
    gs.player.adven_bool = r.adventure;
    gs.player.dungeon_start_normal_bool = r.dungeon;
    gs.game.stage_num = r.stage;
    bg->bg_set();
    EXPECT_EQ(gs.bg_repeat.bg_name, r.set) << r.stage;
  }
}

TEST_F(backdrop, AStageWithoutASetDrawsOneButNeverTheLast) {
  load();
  std::set<int> drawn;
  int redrawn = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    eng::random().seed(seed);
    gs.game.stage_num = 1000 + int(seed) * 2 + 1;  // 1003, 1005, ...: never listed
    bg->bg_set();
    const int first = gs.bg_repeat.bg_name;
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 8);  // set 8 belongs to stages 501-1000
    drawn.insert(first);
    // Asking again draws again: a restart may show another place.
    bg->bg_set();
    redrawn += gs.bg_repeat.bg_name != first ? 1 : 0;
  }
  EXPECT_GT(redrawn, 0);
  EXPECT_EQ(drawn.size(), 8u);  // every one of sets 0-7 comes up
  // The same seed gives the same draw.
  eng::random().seed(77);
  gs.game.stage_num = 2001;
  bg->bg_set();
  const int a = gs.bg_repeat.bg_name;
  gs.game.stage_num = 2003;
  eng::random().seed(77);
  bg->bg_set();
  EXPECT_EQ(gs.bg_repeat.bg_name, a);
}

// One value a display shows per step of the change: the ground's grey level, the wood strip's alpha and the
// pictures, sampled every frame (a step is two frames at 60 frames a second).
struct sample {
  float ground;
  float wood;
  std::string ground_pic, wood_pic, far_1_pic, far_2_pic;
};

TEST_F(backdrop, ASetChangeDimsInTwentyStepsSwapsThePicturesAndComesBackInTwenty) {
  load();
  start_change(5);
  EXPECT_EQ(gs.bg_repeat.bg_name, 5);
  std::vector<sample> seen;
  auto take = [&] {
    seen.push_back({pic(0).get_color().r, pic(1).get_color().a, pic(0).sprite(), pic(1).sprite(), pic(2).sprite(),
                    pic(3).sprite()});
  };
  take();  // the first step runs inside the call
  for (int f = 0; f < 120; ++f) {
    h.frame();
    take();
  }
  // Collapse the frames to the steps: a new value is a new step.
  std::vector<sample> steps;
  for (const sample& s : seen) {
    if (steps.empty() || s.ground != steps.back().ground) steps.push_back(s);
  }
  ASSERT_EQ(steps.size(), 41u);  // 20 down, 20 up, then white
  for (std::size_t k = 0; k < 20; ++k) {
    EXPECT_EQ(steps[k].ground_pic, "ground_0") << k;
    EXPECT_NEAR(steps[k].ground, 1.0f - 0.05f * float(k + 1), 1e-5f) << k;
    EXPECT_EQ(steps[k].wood, steps[k].ground) << k;  // the wood strip fades by alpha instead
    if (k > 0) { EXPECT_LT(steps[k].ground, steps[k - 1].ground); }
  }
  // The last step down goes just below black, and is kept as written.
  EXPECT_LT(steps[19].ground, 0.0f);
  EXPECT_GT(steps[19].ground, -0.001f);
  for (std::size_t k = 20; k < 40; ++k) {
    EXPECT_EQ(steps[k].ground_pic, "ground_5") << k;
    EXPECT_EQ(steps[k].wood_pic, "wood_5");
    EXPECT_EQ(steps[k].far_1_pic, "far_1_5");
    EXPECT_EQ(steps[k].far_2_pic, "far_2_5");
    EXPECT_NEAR(steps[k].ground, 0.05f * float(k - 19), 1e-5f) << k;
  }
  EXPECT_GT(steps[39].ground, 1.0f);
  EXPECT_EQ(pic(0).get_color(), eng::color::white());
  EXPECT_EQ(pic(1, 1).get_color(), eng::color::white());
  EXPECT_EQ(pic(3, 1).sprite(), "far_2_5");  // both tiles of a layer show the same set
  EXPECT_EQ(bg->now_bg, 5);
}

TEST_F(backdrop, ASecondChangeUnderWayEndsOnItsOwnPicturesFullyLit) {
  load();
  start_change(2);
  h.frames(13);  // part-way down
  start_change(7);
  h.frames(180);
  EXPECT_EQ(gs.bg_repeat.bg_name, 7);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pic(i).sprite().back(), '7') << i;
    EXPECT_EQ(pic(i).get_color(), eng::color::white()) << i;
  }
}

TEST_F(backdrop, ARepeatedRequestWhileTheChangeRunsLetsItFinishFullyLit) {
  load();
  start_change(2);
  h.frames(13);
  start_change(2);  // the same set again, as a restart right after the first battle's start asks
  h.frames(180);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pic(i).sprite().back(), '2') << i;
    EXPECT_EQ(pic(i).get_color(), eng::color::white()) << i;
  }
}

TEST_F(backdrop, ARequestForTheSetShownNamesItAndChangesNothing) {
  load();
  pic(0).set_color({0.5f, 0.5f, 0.5f, 1.0f});
  gs.bg_repeat.bg_name = 4;
  start_change(0);
  EXPECT_EQ(gs.bg_repeat.bg_name, 0);
  h.frames(10);
  EXPECT_EQ(pic(0).get_color().r, 0.5f);
  EXPECT_EQ(pic(0).sprite(), "ground_0");
}

TEST_F(backdrop, ASetWithoutPicturesIsIgnoredWithALogLine) {
  load();
  for (int bad : {-1, 9, 12345}) {
    h.clear_log();
    gs.bg_repeat.bg_name = 2;
    start_change(bad);
    h.frames(90);
    EXPECT_EQ(gs.bg_repeat.bg_name, 2) << bad;
    EXPECT_EQ(pic(0).sprite(), "ground_0");
    EXPECT_EQ(pic(0).get_color(), eng::color::white());
    EXPECT_TRUE(h.log_contains("no picture set " + std::to_string(bad)));
  }
}

TEST_F(backdrop, PictureListsOfUnequalLengthAreCheckedAtTheStartAndLimitTheSets) {
  pictures = {9, 9, 6, 9};
  load();
  EXPECT_TRUE(h.log_contains("picture lists of 9 9 6 9 pictures"));
  EXPECT_EQ(bg->set_count(), 6u);
  start_change(7);  // the far layer has no seventh picture
  h.frames(90);
  EXPECT_EQ(pic(2).sprite(), "far_1_0");
  start_change(5);
  h.frames(90);
  EXPECT_EQ(pic(2).sprite(), "far_1_5");
  EXPECT_EQ(pic(0).sprite(), "ground_5");
  // A stage without its own set draws among what every layer has.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    eng::random().seed(seed);
    gs.game.stage_num = 1001 + 2 * int(seed);
    bg->bg_set();
    EXPECT_LT(gs.bg_repeat.bg_name, 5);
  }
}

TEST_F(backdrop, TheWoodStripFadesOutInTwentyStepsAndComesBackAtOnce) {
  load();
  bg->bg_dark();
  std::vector<float> alphas{pic(1).get_color().a};
  for (int f = 0; f < 60; ++f) {
    h.frame();
    if (pic(1).get_color().a != alphas.back()) alphas.push_back(pic(1).get_color().a);
  }
  ASSERT_EQ(alphas.size(), 21u);  // 20 steps down, then back to full
  EXPECT_LT(alphas[19], 0.0f);
  EXPECT_EQ(alphas[20], 1.0f);
  EXPECT_EQ(pic(1, 1).get_color(), eng::color::white());
  EXPECT_EQ(pic(0).get_color(), eng::color::white());  // the ground is not touched
}

TEST_F(backdrop, TheResetPutsEachPairBackAndTheLeapfrogPutsATile1749AheadOfItsPartner) {
  load();
  for (std::size_t i = 1; i < 4; ++i) bg->layers[i].parent->set_local_position(-3000.0f + float(i) * 100.0f, 0, 0);
  for (auto& l : bg->layers) {
    l.tile[0]->set_local_position(8000.0f, 12.0f, 3.0f);
    l.tile[1]->set_local_position(-500.0f, 12.0f, 3.0f);
  }
  home->set_local_position(900.0f, 5.0f, 1.0f);
  bg->bg_reset_position();
  for (auto& l : bg->layers) {
    EXPECT_EQ(l.tile[0]->world_position().x, 0.0f);
    EXPECT_EQ(l.tile[1]->world_position().x, 1745.0f);
    EXPECT_EQ(l.tile[0]->world_position().y, 12.0f);  // only x moves
    EXPECT_EQ(l.tile[1]->world_position().z, 3.0f);
  }
  EXPECT_EQ(home->world_position().x, 0.0f);
  EXPECT_EQ(bg->layers[2].parent->world_position().x, 0.0f);

  for (std::size_t i = 0; i < 4; ++i) {
    bg_repeat_script::layer& l = bg->layers[i];
    bg->trigger_enter(*l.tile[0]);
    EXPECT_EQ(l.tile[0]->world_position().x, 1745.0f + 1749.0f) << i;
    bg->trigger_enter(*l.tile[1]);
    EXPECT_EQ(l.tile[1]->world_position().x, 1745.0f + 2.0f * 1749.0f) << i;
    EXPECT_EQ(l.tile[1]->world_position().y, 12.0f);
  }
  // The wrap-back role does not leapfrog.
  const float x = bg->layers[0].tile[0]->world_position().x;
  wrap->trigger_enter(*bg->layers[0].tile[0]);
  EXPECT_EQ(bg->layers[0].tile[0]->world_position().x, x);
}

TEST_F(backdrop, TheWrapBackMovesTheNamedObjectsLeftByTheirDistances) {
  load();
  eng::scene& s = *h.current();
  const std::pair<const char*, float> rows[] = {{"ground_set", 2000.0f}, {"wood_set", 1800.0f}, {"bg_top", 1650.0f},
                                                {"bg_1", 1500.0f},       {"bg_2", 1416.0f},     {"bg_3", 0.0f},
                                                {"ground_set_1", 0.0f},  {"cloud", 0.0f}};
  for (const auto& [name, distance] : rows) {
    auto& o = s.create_object(name);
    o.set_local_position(5000.0f, 40.0f, 2.0f);
    wrap->trigger_enter(o);
    EXPECT_EQ(o.world_position().x, 5000.0f - distance) << name;
    EXPECT_EQ(o.world_position().y, 40.0f);
    // The leapfrog role leaves an object of a wrap-back name alone.
    const float x = o.world_position().x;
    bg->trigger_enter(o);
    EXPECT_EQ(o.world_position().x, x) << name;
  }
}

TEST_F(backdrop, TheStripReRollNeverExpectsEitherSide) {
  load();
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    eng::random().seed(seed);
    gs.game.command_now_num = 2;
    bg->command_reset();
    seen.insert(gs.game.command_now_num);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

// ---------------------------------------------------------------- on the game scene

class backdrop_in_battle : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    qm::register_content();
    qm::register_scenes(gs, h.scenes());
    h.store().set_int("INTRO_CHK", 100);
    h.store().set_int("EVENT_OK_COUNT", 600);
  }
  eng::testing::harness h;
};

// A layer covers the view when some tile of it spans the camera's whole width.
bool covers(const bg_repeat_script::layer& l, float left, float right) {
  for (const eng::scene_object* t : l.tile) {
    const float x = t->world_position().x;
    if (x - 875.0f <= left && x + 875.0f >= right) return true;
  }
  // Or the two together, one on each side, overlapping.
  const float a = l.tile[0]->world_position().x;
  const float b = l.tile[1]->world_position().x;
  const float lo = std::min(a, b);
  const float hi = std::max(a, b);
  return lo - 875.0f <= left && hi + 875.0f >= right && hi - lo <= 1750.0f;
}

TEST_F(backdrop_in_battle, TheTilesKeepCoveringAViewThatRunsFarToTheRight) {
  h.store().set_int("STAGE_NUM", 40);
  ASSERT_TRUE(h.load("play"));
  h.frame();
  ASSERT_TRUE(h.click("btn_battle_start"));
  h.advance(2.5);
  auto* bg = h.find<bg_repeat_script>("bg_repeat_manager");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(gs.bg_repeat.bg_name, 1);  // stage 40's set
  eng::scene_object* cam = h.object("Main Camera");
  ASSERT_NE(cam, nullptr);
  const float half = cam->get_component<eng::camera>()->half_extents().x;
  // Steps of every size, as the camera's ease takes them, far beyond where the tiles stood.
  float x = cam->world_position().x;
  int leaps = 0;
  float first_ground = bg->layers[0].tile[0]->world_position().x;
  for (int i = 0; i < 2000 && x < 30000.0f; ++i) {
    // A slow-motion beat (a stage clear) slows the physics with the camera: hold the camera meanwhile.
    if (eng::time::time_scale() != 1.0f) {
      h.frame();
      continue;
    }
    x += float(5 + (i * 37) % 160);
    eng::vec3 p = cam->local_position();
    p.x = x;
    cam->set_local_position(p);
    // The hero must not fall meanwhile (a fall slows time, and the camera with it).
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    h.frame();
    // The battle keeps the camera where the hero is; put it back where the test runs it.
    p.x = x;
    cam->set_local_position(p);
    for (std::size_t l = 0; l < 4; ++l) {
      EXPECT_TRUE(covers(bg->layers[l], x - half, x + half)) << "layer " << l << " at camera x " << x;
    }
    if (bg->layers[0].tile[0]->world_position().x != first_ground) {
      ++leaps;
      first_ground = bg->layers[0].tile[0]->world_position().x;
    }
  }
  EXPECT_GE(x, 30000.0f);
  EXPECT_GT(leaps, 5);
  // Further on, the leapfrog itself allocates nothing.
  const long before = qm_test::allocations_here();
  int more = 0;
  for (int i = 0; i < 240; ++i) {
    gs.battle_ui.hp_player_now = gs.game.player_max_hp;
    gs.battle_ui.monstart_attack_x_pos = qm::battle_ui_script::attack_timer_empty;
    x += 50.0f;
    eng::vec3 p = cam->local_position();
    p.x = x;
    cam->set_local_position(p);
    h.frame();
    p.x = x;
    cam->set_local_position(p);
    if (bg->layers[0].tile[0]->world_position().x != first_ground) {
      ++more;
      first_ground = bg->layers[0].tile[0]->world_position().x;
    }
  }
  EXPECT_GT(more, 1);
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
  // The pair ends 1749 apart once both have leapt.
  EXPECT_EQ(std::fabs(bg->layers[0].tile[0]->world_position().x - bg->layers[0].tile[1]->world_position().x), 1749.0f);
}

// The pictures' own measures: the figures' feet go on the ground's path, 175 below its top edge; the wood
// strip covers the ground's lower part; the far layers rise behind it and the farthest reaches the top of the
// battle's view; nothing is left uncovered below the ground.
TEST_F(backdrop_in_battle, TheFiguresStandOnTheGroundsPathAndTheLayersFillTheView) {
  ASSERT_TRUE(h.load("play"));
  h.frame();
  ASSERT_TRUE(h.click("btn_battle_start"));
  h.advance(3.0);
  auto* bg = h.find<bg_repeat_script>("bg_repeat_manager");
  ASSERT_NE(bg, nullptr);
  const eng::sprite_catalog& pictures = eng::sprite_catalog::global();
  auto span = [&](std::size_t layer) {
    const eng::scene_object* t = bg->layers[layer].tile[0];
    const float h = pictures.get(bg->layers[layer].renderer[0]->sprite()).size.y * t->world_scale().y;
    const float y = t->world_position().y;
    return std::pair<float, float>{y - h * 0.5f, y + h * 0.5f};
  };
  const auto [ground_lo, ground_hi] = span(bg_repeat_script::ground);
  const auto [wood_lo, wood_hi] = span(bg_repeat_script::wood);
  const auto [far_1_lo, far_1_hi] = span(bg_repeat_script::bg_1);
  const auto [far_2_lo, far_2_hi] = span(bg_repeat_script::bg_2);
  const eng::scene_object* hero = h.object("player");
  EXPECT_FLOAT_EQ(ground_hi - 175.0f, hero->world_position().y);
  EXPECT_FLOAT_EQ(ground_hi - ground_lo, 420.0f);
  EXPECT_FLOAT_EQ(wood_lo, ground_lo);
  EXPECT_FLOAT_EQ(wood_hi - wood_lo, 260.0f);
  EXPECT_GT(far_1_hi, ground_hi);
  EXPECT_LT(far_1_lo, ground_hi);  // no gap between them
  EXPECT_GT(far_2_hi, far_1_hi);
  EXPECT_LT(far_2_lo, far_1_hi - 300.0f);  // behind far layer 1's opaque part
  const eng::scene_object* cam = h.object("Main Camera");
  const eng::camera* c = cam->get_component<eng::camera>();
  EXPECT_GE(far_2_hi, cam->world_position().y + c->orthographic_size());
  // The earth under the ground reaches below the lowest view the village's size 900 gives.
  const eng::scene_object* earth = h.object("ground_set_1_earth");
  ASSERT_NE(earth, nullptr);
  const float earth_h = pictures.get("ui_white").size.y * earth->world_scale().y;
  // It reaches a little under the ground picture, behind it: no row of pixels is left open between them,
  // where the far layers' light would show as a line across the screen.
  const float earth_top = earth->world_position().y + earth_h * 0.5f;
  EXPECT_GT(earth_top, ground_lo);
  EXPECT_LT(earth_top, ground_lo + 10.0f);
  EXPECT_GT(earth->world_position().z, bg->layers[bg_repeat_script::ground].tile[0]->world_position().z);
  // Over the farthest layer the sky goes on in its top colour, for the views that rise above it.
  const eng::scene_object* sky =
      h.object(std::string(bg_repeat_script::tile_names[bg_repeat_script::bg_2][0]) + "_sky");
  ASSERT_NE(sky, nullptr);
  const float sky_h = pictures.get("ui_white").size.y * sky->world_scale().y;
  EXPECT_LT(sky->world_position().y - sky_h * 0.5f, far_2_hi);
  EXPECT_GT(sky->world_position().y + sky_h * 0.5f, cam->world_position().y + c->orthographic_size() + 500.0f);
  EXPECT_LT(earth->world_position().y - earth_h * 0.5f, -900.0f);
  // Depths: the far layers behind the ground, the ground behind the figures, the wood strip in front.
  const float hero_z = hero->world_position().z;
  EXPECT_GT(bg->layers[bg_repeat_script::bg_2].tile[0]->world_position().z,
            bg->layers[bg_repeat_script::bg_1].tile[0]->world_position().z);
  EXPECT_GT(bg->layers[bg_repeat_script::bg_1].tile[0]->world_position().z,
            bg->layers[bg_repeat_script::ground].tile[0]->world_position().z);
  EXPECT_GT(bg->layers[bg_repeat_script::ground].tile[0]->world_position().z, hero_z);
  EXPECT_LT(bg->layers[bg_repeat_script::wood].tile[0]->world_position().z, hero_z);
}

}  // namespace
