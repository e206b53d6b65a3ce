// The story walks with the hero standing at x 0 and depth -7 and a step of 6: every walk's step count, end
// position, turns, animations, visibility and depth; the strict line, walks that end in their set-up,
// Elisha's masked and unmasked animations by stage, the Ent's fade, the frozen clock, a hidden figure, a
// walk superseding another, the safety time-out, figures with an offset parent, and the party flags, which
// no walk touches.
#include <cmath>
#include <limits>
#include <string>

#include "actors_fixture.hpp"
#include "engine/time/time.hpp"
#include "tests/harness/alloc_count.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {
namespace {


constexpr float P = std::numeric_limits<float>::quiet_NaN();  // the walk places its figure itself
constexpr int L = -1;                                          // looking left on screen
constexpr int R = 1;                                           // looking right

class walks : public actors_fixture {
 protected:
  void SetUp() override {
    actors_fixture::SetUp();
    start();
    // The village's placement, 0.05 s in, starts no resident's life (no story progress, the prologue's
    // people not yet come), so only the walks move the shop keeper, soldier 1 and resident 3.
    gs.game.event_ok_count = 0;
    gs.game.intro_chk = 2;
    h.advance(0.2);
    gs.game.intro_chk = 100;
    gs.game.event_ok_count = 600;
    // The village keeps the hero 100 left of its camera: the camera stands at 100, so he stands at 0.
    gs.home_ui.ui_select_pos_x = 100;
    if (eng::scene_object* cam = h.find_component<home_ui_script>()->camera_obj) {
      const eng::vec3 c = cam->local_position();
      cam->set_local_position({100.0f, c.y, c.z});
    }
    hero_at(0.0f, -7.0f);
    gs.game.stage_num = 150;
    // Walks run in story scenes, over whose dialog the party keeps still: the companions are the walks'.
    if (eng::scene_object* overlay = h.object("event_pop_obj")) overlay->set_active(true);
  }
  eng::skeleton_animation& body(actor a) { return *obj(a).get_component<eng::skeleton_animation>(); }
  int facing(actor a) { return body(a).facing() < 0.0f ? L : R; }
  // Turns a figure on screen, whichever way its rig is drawn.
  void look(actor a, int side) {
    const float size = std::fabs(obj(a).local_scale().y);
    const bool drawn_left = body(a).skeleton().rig().drawn_facing == eng::rig_facing::left;
    const bool positive = (side == L) == drawn_left;
    obj(a).set_local_scale(positive ? size : -size, size);
  }
  void put(actor a, float x, float z) {
    const eng::vec3 p = obj(a).world_position();
    obj(a).set_world_position({x, p.y, z});
  }
  // One frame with the hero held at x 0, depth -7 (in the village he would ease away to his own spot).
  void frame() {
    hero_at(0.0f, -7.0f);
    h.frame();
    hero_at(0.0f, -7.0f);
  }
  // Frames until the figure's walk is over (at most `frames`), counting its moves.
  int run(actor a, int frames = 2000) {
    int moves = 0;
    float last = x(a);
    for (int f = 0; f < frames && npc().walking(a); ++f) {
      frame();
      if (x(a) != last) ++moves;
      last = x(a);
    }
    return moves;
  }
};

struct walk_case {
  const char* name;
  actor who;
  float x0;  // where it stands before, or P
  int steps;
  float end_x;
  int walk_face;
  const char* walk_anim;  // "" none set
  int end_face;
  const char* end_anim;  // "" as it was
  bool shown;
  float end_z;
};

// Figures that stand already look left, play "idle" and are shown; the others are hidden until their walk
// places them. Stage 150 (Elisha masked), companion 4 at depth -6.5.
const walk_case k_cases[] = {
    {"npc_friend_1_show_right", actor::friend_1, P, 42, 248, L, "m_run", L, "m_idle", true, -7.01f},
    {"npc_friend_1_show_left", actor::friend_1, 238, 3, 256, L, "m_run", L, "m_idle", true, -7.01f},
    {"npc_friend_1_obj_go_left", actor::friend_1, 248, 67, -154, L, "m_run", R, "m_idle", true, -7.01f},
    {"npc_friend_1_obj_go_right_and_hide", actor::friend_1, 248, 59, 602, R, "m_run", R, "m_run", false, -7.01f},
    {"npc_friend_1_obj_go_left_and_hide", actor::friend_1, 248, 125, -502, L, "m_run", L, "m_run", false, -7.01f},
    {"npc_friend_1_go_player_pos", actor::friend_1, -250, 17, -148, L, "", L, "", true, -7.01f},
    {"npc_friend_1_go_self_pos", actor::friend_1, -148, 18, -256, L, "", L, "", true, -7.01f},
    {"npc_friend_2_show_right", actor::friend_2, P, 42, 248, L, "bad_run", L, "bad_idle", true, -7.01f},
    {"npc_friend_2_show_left", actor::friend_2, 238, 3, 256, L, "bad_run", L, "bad_idle", true, -7.01f},
    {"npc_friend_2_obj_go_left", actor::friend_2, 248, 67, -154, L, "bad_run", L, "g_idle", true, -7.01f},
    {"npc_friend_2_go_right", actor::friend_2, 248, 59, 602, R, "bad_run", R, "bad_run", false, -7.01f},
    {"npc_friend_2_obj_go_right_player_front_2", actor::friend_2, P, 76, 56, R, "bad_run", R, "bad_idle", true,
     -7.01f},
    {"npc_friend_3_show_right", actor::friend_3, P, 42, 248, L, "duncan_run", L, "duncan_idle", true, -7.01f},
    {"npc_friend_3_show_left", actor::friend_3, 238, 3, 256, L, "duncan_run", L, "duncan_idle", true, -7.01f},
    {"npc_friend_3_obj_go_left", actor::friend_3, 248, 67, -154, L, "duncan_run", R, "duncan_idle", true, -7.01f},
    {"npc_friend_3_obj_go_right_and_hide", actor::friend_3, 248, 59, 602, R, "duncan_run", R, "duncan_run", false,
     -7.01f},
    {"npc_friend_3_obj_go_left_and_hide", actor::friend_3, 248, 125, -502, L, "duncan_run", L, "duncan_run", false,
     -7.01f},
    {"npc_friend_3_obj_go_right_player_front", actor::friend_3, P, 84, 104, R, "duncan_run", R, "duncan_idle", true,
     -7.01f},
    {"npc_friend_3_obj_go_right_player_front_2", actor::friend_3, -400, 76, 56, R, "duncan_run", R, "duncan_idle",
     true, -7.01f},
    {"npc_friend_3_obj_go_player_pos_x", actor::friend_3, -400, 59, -46, R, "duncan_run", R, "duncan_idle", true,
     -7.01f},
    {"npc_friend_3_obj_go_left_pos_x", actor::friend_3, 248, 72, -184, L, "duncan_run", R, "duncan_idle", true,
     -7.01f},
    {"npc_friend_4_show_right", actor::friend_4, P, 42, 248, L, "aron_run", L, "aron_idle", true, -7.01f},
    {"npc_friend_4_show_left", actor::friend_4, 238, 3, 256, L, "aron_run", L, "aron_idle", true, -7.01f},
    {"npc_friend_4_obj_go_left", actor::friend_4, 248, 67, -154, L, "aron_run", R, "aron_idle", true, -7.01f},
    {"npc_friend_4_obj_go_right_and_hide", actor::friend_4, 248, 59, 602, R, "aron_run", R, "aron_run", false,
     -7.01f},
    {"npc_friend_4_obj_go_right_player_front", actor::friend_4, P, 84, 104, R, "aron_run", R, "aron_idle", true,
     -7.01f},
    {"npc_friend_4_obj_go_right_player_front_2", actor::friend_4, -400, 101, 206, R, "aron_run", R, "aron_idle", true,
     -7.01f},
    {"npc_friend_5_show_right", actor::friend_5, P, 34, 296, L, "orc_run", L, "orc_idle", true, -7.01f},
    {"npc_friend_5_show_left", actor::friend_5, 238, 3, 256, L, "orc_run", L, "orc_idle", true, -7.01f},
    {"npc_friend_5_obj_go_left", actor::friend_5, 248, 67, -154, L, "orc_run", R, "orc_idle", true, -7.01f},
    {"npc_friend_5_obj_go_right_and_hide", actor::friend_5, 248, 59, 602, R, "orc_run", R, "orc_run", false, -7.01f},
    {"npc_friend_5_obj_go_left_and_hide", actor::friend_5, 248, 125, -502, L, "orc_run", L, "orc_run", false,
     -7.01f},
    {"npc_friend_5_obj_go_right_player_front", actor::friend_5, P, 84, 104, R, "orc_run", R, "orc_idle", true,
     -7.01f},
    {"npc_friend_5_obj_go_right_player_front_2", actor::friend_5, -400, 76, 56, R, "orc_run", R, "orc_idle", true,
     -7.01f},
    {"npc_friend_5_obj_go_player_pos_x", actor::friend_5, -400, 59, -46, L, "orc_run", L, "orc_idle", true, -7.01f},
    {"npc_friend_5_obj_go_left_pos_x", actor::friend_5, 248, 44, -16, L, "orc_run", L, "orc_idle", true, -7.01f},
    {"pet_1_heal_show_right", actor::pet_heal, P, 42, 248, L, "", L, "", true, -7.01f},
    {"pet_1_heal_go_left", actor::pet_heal, 248, 67, -154, L, "", L, "", true, -7.01f},
    {"pet_2_magic_show_right", actor::pet_magic, P, 42, 248, L, "", L, "", true, -7.01f},
    {"pet_2_magic_go_left", actor::pet_magic, 248, 67, -154, L, "", L, "", true, -7.01f},

    {"npc_blacksmith_show_right", actor::event_blacksmith, P, 42, 248, L, "walk", L, "idle", true, -5.7f},
    {"npc_blacksmith_2_show_right", actor::event_blacksmith, P, 42, 248, L, "walk", L, "idle", true, -5.7f},
    {"npc_blacksmith_go_left", actor::event_blacksmith, 248, 125, -502, L, "walk", L, "walk", true, -100.0f},
    {"npc_blacksmith_go_right_and_hide", actor::event_blacksmith, 248, 59, 602, R, "walk", R, "walk", false, -7.01f},
    {"npc_shop_show_right", actor::shop_keeper, P, 42, 248, L, "walk", L, "idle", true, -5.7f},
    {"npc_shop_go_left", actor::shop_keeper, 248, 125, -502, L, "walk", L, "walk", true, -100.0f},
    {"npc_extra_show_right", actor::people_3, P, 42, 248, L, "walk", L, "idle", true, -5.7f},
    {"npc_extra_go_left", actor::people_3, 248, 125, -502, L, "walk", L, "walk", true, -100.0f},
    {"npc_soldier_1_show_right", actor::soldier_1, P, 42, 248, L, "walk", L, "idle", true, -5.7f},
    {"npc_soldier_1_go_left", actor::soldier_1, 248, 125, -502, L, "walk", L, "walk", true, -100.0f},
    {"npc_dark_shop_show_right", actor::dark_merchant, P, 42, 248, L, "walk", L, "idle", true, -5.7f},
    {"npc_dark_shop_go_left", actor::dark_merchant, 248, 125, -502, L, "walk", L, "idle", false, -100.0f},
    {"npc_people_treasure_show_right", actor::artifact_seller, P, 42, 248, L, "walk", L, "idle", true, -5.7f},
    {"npc_people_treasure_go_left", actor::artifact_seller, 248, 125, -502, L, "walk", L, "walk", true, -100.0f},
    {"npc_orc_show_right", actor::orc, P, 29, 326, L, "orc_run", L, "orc_idle", true, -7.01f},
    {"npc_orc_go_right", actor::orc, 326, 46, 602, R, "orc_run", R, "orc_run", false, -7.01f},
    {"npc_ent_show_right", actor::ent, P, 60, 298, L, "walk", L, "idle", true, -6.99f},
    {"npc_ent_go_left_and_hide", actor::ent, 298, 100, -2, L, "walk", L, "walk", false, -7.01f},
    {"npc_wolf_show_right", actor::wolf, P, 76, 244, L, "walk", L, "idle", true, -6.99f},
    {"npc_wolf_show_right_2", actor::wolf, P, 51, 394, L, "walk", L, "idle", true, -6.49f},
    {"npc_wolf_obj_go_right_and_hide", actor::wolf, 394, 68, 802, R, "walk", L, "walk", false, -6.499f},
    {"npc_wolf_obj_show_left_and_player_pos", actor::wolf, P, 97, 182, R, "walk", R, "idle", true, -7.0f},

    {"npc_lilith_show_right", actor::lilith, P, 76, 244, L, "walk", L, "idle", true, -6.99f},
    {"npc_lilith_obj_go_right_and_hide", actor::lilith, 244, 93, 802, R, "walk", L, "walk", false, -6.99f},
    {"npc_lilith_obj_show_left_and_player_pos", actor::lilith, P, 67, 2, R, "walk", R, "idle", true, -6.999f},
    {"npc_lilith_obj_show_left", actor::lilith, P, 92, 152, R, "walk", L, "idle", true, -6.999f},
    {"npc_lilith_obj_go_right_and_right_pos", actor::lilith, 2, 42, 254, R, "walk", L, "idle", true, -6.99f},
    {"npc_ares_show_right", actor::ares, P, 76, 244, L, "walk", L, "idle", true, -6.99f},
    {"npc_ares_obj_go_right_and_hide", actor::ares, 244, 93, 802, R, "walk", L, "walk", false, -6.99f},
    {"npc_ares_obj_go_right_and_right", actor::ares, 244, 35, 454, L, "walk", L, "walk", true, -6.99f},
    {"npc_ares_obj_go_left_pos_re", actor::ares, 454, 35, 244, L, "walk", L, "walk", true, -6.99f},
    {"npc_ares_obj_show_left_and_player_pos", actor::ares, P, 67, 2, R, "walk", R, "idle", true, -6.999f},
    {"npc_ares_obj_go_right_and_pos_right", actor::ares, 2, 50, 302, R, "walk", L, "idle", true, -6.999f},
    {"npc_people_ares_show_right", actor::ares_human, P, 59, 246, L, "walk", L, "idle", true, -7.0f},
    {"npc_people_ares_go_right_and_pos_right", actor::ares_human, 246, 15, 336, R, "walk", R, "idle", true, -7.0f},
    {"npc_people_ares_obj_go_right_and_hide", actor::ares_human, 336, 78, 804, R, "walk", R, "walk", false, -7.0f},
    {"npc_mammon_show_right", actor::mammon, P, 76, 244, L, "walk", L, "idle", true, -6.99f},
    {"npc_mammon_obj_go_right_and_hide", actor::mammon, 244, 93, 802, R, "walk", L, "walk", false, -6.99f},
    {"npc_mammon_obj_show_left_and_player_pos", actor::mammon, P, 59, -46, R, "walk", R, "idle", true, -6.999f},
    {"npc_mammon_obj_go_right_and_right_pos", actor::mammon, -46, 50, 254, R, "walk", L, "idle", true, -6.99f},
    {"npc_boss_king_show_right", actor::boss_king, P, 76, 244, L, "walk", L, "idle", true, -6.99f},
    // He ends back on his own spot (30, 0, 0).
    {"npc_boss_king_obj_go_right_and_hide", actor::boss_king, 244, 93, 30, R, "walk", L, "walk", false, 0.0f},
    {"npc_boss_king_obj_go_right_stage_170", actor::boss_king, 244, 35, 454, L, "walk", L, "idle", true, -6.99f},
    {"npc_boss_king_show_right_stage_170", actor::boss_king, 454, 35, 244, L, "walk", L, "idle", true, -6.99f},
    {"boss_king_2_obj_go_right_and_hide", actor::boss_king_2, 244, 93, 802, R, "walk", L, "walk", false, -6.99f},
    {"npc_boss_fire_show_right", actor::boss_fire, P, 42, 248, L, "idle", L, "idle", true, -5.7f},
};

TEST_F(walks, EveryWalkTakesItsStepsToItsEndAndLeavesItsFigureAsItsRowSaysAndThePartyAsItWas) {
  EXPECT_EQ(std::size(k_cases), 86u);
  put(actor::friend_4, 0.0f, -6.5f);
  for (const walk_case& c : k_cases) {
    SCOPED_TRACE(c.name);
    gs.game.friend_1_get_bool = gs.game.friend_2_get_bool = gs.game.friend_3_get_bool = 1;
    gs.game.friend_4_get_bool = gs.game.friend_5_get_bool = 1;
    const bool stands = !std::isnan(c.x0);
    obj(c.who).set_active(stands);
    look(c.who, L);
    body(c.who).set_animation(0, "idle", true);
    body(c.who).set_alpha(1.0f);
    if (stands) put(c.who, c.x0, -5.0f);
    const std::string before = body(c.who).current_animation();
    ASSERT_TRUE(npc().walk(c.name));
    // Set up within the call.
    EXPECT_TRUE(active(c.who));
    EXPECT_EQ(facing(c.who), c.walk_face);
    EXPECT_EQ(body(c.who).current_animation(), *c.walk_anim ? std::string(c.walk_anim) : before);
    EXPECT_TRUE(npc().walking(c.who));
    EXPECT_EQ(run(c.who), c.steps);
    EXPECT_FALSE(npc().walking(c.who));
    EXPECT_NEAR(x(c.who), c.end_x, 0.01f);
    EXPECT_NEAR(z(c.who), c.end_z, 1e-4f);
    EXPECT_EQ(facing(c.who), c.end_face);
    EXPECT_EQ(body(c.who).current_animation(), *c.end_anim ? std::string(c.end_anim) : before);
    EXPECT_EQ(active(c.who), c.shown);
    for (int flag : {gs.game.friend_1_get_bool, gs.game.friend_2_get_bool, gs.game.friend_3_get_bool, gs.game.friend_4_get_bool,
                     gs.game.friend_5_get_bool}) {
      EXPECT_EQ(flag, 1);
    }
    if (c.who == actor::friend_4) put(actor::friend_4, x(actor::friend_4), -6.5f);
  }
}

}  // namespace
}  // namespace qm::testing

namespace qm::testing {
namespace {

TEST_F(walks, OnTheLineIsNotPastItAndAWalkPastItsLineAlreadyEndsInsideItsCall) {
  // Robin at 238 with the hero at 0: 244, 250 (on the line), 256, where he stops.
  obj(actor::friend_1).set_active(true);
  put(actor::friend_1, 238, -5.0f);
  npc().walk("npc_friend_1_show_left");
  std::vector<float> xs;
  for (int f = 0; f < 20; ++f) {
    frame();
    if (xs.empty() || xs.back() != x(actor::friend_1)) xs.push_back(x(actor::friend_1));
  }
  EXPECT_EQ(xs, (std::vector<float>{238, 244, 250, 256}));
  EXPECT_EQ(facing(actor::friend_1), L);
  EXPECT_EQ(anim(actor::friend_1), "m_idle");

  // Already past the join walk's line: "m_run", then at once turned right with "m_idle", unmoved.
  put(actor::friend_1, -200, -5.0f);
  look(actor::friend_1, L);
  npc().walk("npc_friend_1_obj_go_left");
  EXPECT_FALSE(npc().walking(actor::friend_1));
  EXPECT_EQ(x(actor::friend_1), -200.0f);
  EXPECT_EQ(facing(actor::friend_1), R);
  EXPECT_EQ(anim(actor::friend_1), "m_idle");

  // The dark merchant past hero x - 500: straight to the hidden depth, "idle" and hidden.
  obj(actor::dark_merchant).set_active(true);
  put(actor::dark_merchant, -600, -5.7f);
  npc().walk("npc_dark_shop_go_left");
  EXPECT_FALSE(npc().walking(actor::dark_merchant));
  EXPECT_EQ(x(actor::dark_merchant), -600.0f);
  EXPECT_EQ(z(actor::dark_merchant), -100.0f);
  EXPECT_EQ(anim(actor::dark_merchant), "idle");
  EXPECT_FALSE(active(actor::dark_merchant));
}

struct elisha_case {
  const char* walk;
  int stage;
  const char* run;
  const char* idle;
};

TEST_F(walks, ElishaRunsAndStandsMaskedOrUnmaskedByTheStage) {
  const elisha_case cases[] = {
      {"npc_friend_2_show_right", 199, "bad_run", "bad_idle"},
      {"npc_friend_2_show_right", 200, "g_run", "g_idle"},
      {"npc_friend_2_show_left", 199, "bad_run", "bad_idle"},
      {"npc_friend_2_show_left", 200, "g_run", "g_idle"},
      {"npc_friend_2_obj_go_left", 200, "bad_run", "g_idle"},
      {"npc_friend_2_obj_go_left", 201, "g_run", "g_idle"},
      {"npc_friend_2_obj_go_left", 150, "bad_run", "g_idle"},
      {"npc_friend_2_go_right", 199, "bad_run", "bad_run"},
      {"npc_friend_2_go_right", 200, "g_run", "g_run"},
      {"npc_friend_2_obj_go_right_player_front_2", 150, "bad_run", "bad_idle"},
      {"npc_friend_2_obj_go_right_player_front_2", 300, "bad_run", "bad_idle"},
  };
  for (const elisha_case& c : cases) {
    SCOPED_TRACE(std::string(c.walk) + " at stage " + std::to_string(c.stage));
    gs.game.stage_num = c.stage;
    obj(actor::friend_2).set_active(true);
    put(actor::friend_2, std::string_view(c.walk).find("go_left") != std::string_view::npos ? 248.0f : 100.0f, -5);
    npc().walk(c.walk);
    EXPECT_EQ(anim(actor::friend_2), c.run);
    run(actor::friend_2);
    EXPECT_EQ(anim(actor::friend_2), c.idle);
  }
}

TEST_F(walks, TheEntFadesAHundredthAStepAndLeavesOnlyPastTheHeroAndBelowFourHundredths) {
  // Left of the hero already at full alpha: it walks on, fading, until the 97th step takes it below 0.04.
  obj(actor::ent).set_active(true);
  fig(actor::ent).set_alpha(1.0f);
  put(actor::ent, -10, -5.0f);
  npc().walk("npc_ent_go_left_and_hide");
  int steps = 0;
  float last = x(actor::ent);
  float alpha_at_96 = -1.0f;
  while (npc().walking(actor::ent) && steps < 200) {
    frame();
    if (x(actor::ent) != last) {
      ++steps;
      last = x(actor::ent);
      if (steps == 96) alpha_at_96 = fig(actor::ent).alpha();
    }
  }
  EXPECT_EQ(steps, 97);
  EXPECT_GE(alpha_at_96, 0.04f);
  EXPECT_NEAR(x(actor::ent), -10.0f - 97 * 3.0f, 0.01f);
  EXPECT_EQ(fig(actor::ent).alpha(), 0.0f);
  EXPECT_FALSE(active(actor::ent));

  // From where its entry stops, the hero's x is what it waits for: 100 steps, alpha set to exactly 0.
  npc().walk("npc_ent_show_right");
  EXPECT_EQ(x(actor::ent), 550.0f);
  EXPECT_EQ(fig(actor::ent).alpha(), 0.0f) << "the entry leaves the alpha alone";
  EXPECT_EQ(run(actor::ent), 60);
  fig(actor::ent).set_alpha(1.0f);
  npc().walk("npc_ent_go_left_and_hide");
  EXPECT_EQ(run(actor::ent), 100);
  EXPECT_NEAR(x(actor::ent), -2.0f, 0.01f);
  EXPECT_EQ(fig(actor::ent).alpha(), 0.0f);

  // Left of the hero and faded already: over inside the call.
  obj(actor::ent).set_active(true);
  fig(actor::ent).set_alpha(0.03f);
  npc().walk("npc_ent_go_left_and_hide");
  EXPECT_FALSE(npc().walking(actor::ent));
  EXPECT_FALSE(active(actor::ent));
}

TEST_F(walks, AWalkStartedWithTheClockStoppedIsSetUpAtOnceAndMovesOnlyWhenTimeRunsAgain) {
  eng::time::set_time_scale(0.0f);
  npc().walk("npc_friend_1_show_right");
  EXPECT_TRUE(active(actor::friend_1));
  EXPECT_EQ(x(actor::friend_1), 500.0f);
  EXPECT_EQ(facing(actor::friend_1), L);
  EXPECT_EQ(anim(actor::friend_1), "m_run");
  for (int f = 0; f < 600; ++f) frame();  // ten seconds stopped: no step, and no time-out either
  EXPECT_EQ(x(actor::friend_1), 500.0f);
  EXPECT_TRUE(npc().walking(actor::friend_1));
  eng::time::set_time_scale(1.0f);
  EXPECT_EQ(run(actor::friend_1), 42);
  EXPECT_EQ(x(actor::friend_1), 248.0f);
  EXPECT_EQ(anim(actor::friend_1), "m_idle");
}

TEST_F(walks, AHiddenFigureGoesOnWalkingUnseenAndEndsAsItsWalkSays) {
  npc().walk("npc_friend_3_show_right");
  for (int f = 0; f < 20; ++f) frame();
  obj(actor::friend_3).set_active(false);
  run(actor::friend_3);
  EXPECT_EQ(x(actor::friend_3), 248.0f);
  EXPECT_EQ(anim(actor::friend_3), "duncan_idle");
  EXPECT_FALSE(active(actor::friend_3));
  // An exit that leaves the activity alone walks a hidden king and hides him again.
  obj(actor::boss_king).set_active(false);
  put(actor::boss_king, 244, -5.0f);
  npc().walk("npc_boss_king_obj_go_right_and_hide");
  EXPECT_FALSE(active(actor::boss_king));
  EXPECT_EQ(run(actor::boss_king), 93);
  EXPECT_FALSE(active(actor::boss_king));
}

TEST_F(walks, ANewWalkOfAFigureSupersedesTheOneUnderWay) {
  // An entry and an exit in the same step: the exit alone moves Robin, from where the entry put him.
  npc().walk("npc_friend_1_show_right");
  npc().walk("npc_friend_1_obj_go_right_and_hide");
  EXPECT_EQ(x(actor::friend_1), 500.0f);
  EXPECT_EQ(facing(actor::friend_1), R);
  int steps = 0;
  float last = x(actor::friend_1);
  for (int f = 0; f < 240; ++f) {
    frame();
    if (x(actor::friend_1) != last) ++steps;
    last = x(actor::friend_1);
  }
  EXPECT_EQ(steps, 17);  // 500 + 17 x 6 = 602, then hidden
  EXPECT_EQ(x(actor::friend_1), 602.0f) << "the entry's steps are gone with it";
  EXPECT_FALSE(active(actor::friend_1));
  EXPECT_EQ(anim(actor::friend_1), "m_run") << "and so is its idle";
  // Walks of different figures run side by side.
  npc().walk("npc_wolf_show_right_2");
  npc().walk("npc_friend_4_show_right");
  EXPECT_TRUE(npc().walking(actor::wolf));
  EXPECT_TRUE(npc().walking(actor::friend_4));
}

TEST_F(walks, AWalkWhoseLineRunsAwayGivesUpAfterThreeHundredStepsWithItsEndActions) {
  obj(actor::friend_1).set_active(true);
  put(actor::friend_1, 248, -5.0f);
  h.clear_log();
  npc().walk("npc_friend_1_obj_go_right_and_hide");
  // The hero runs right as fast as Robin: 3 units a frame, 6 a step.
  float hero = 0.0f;
  int steps = 0;
  float last = x(actor::friend_1);
  for (int f = 0; f < 1000 && active(actor::friend_1); ++f) {
    hero += 3.0f;
    hero_at(hero, -7.0f);
    h.frame();
    if (x(actor::friend_1) != last) ++steps;
    last = x(actor::friend_1);
    if (f == 580) {
      EXPECT_TRUE(active(actor::friend_1)) << "still running after 9.7 s";
      EXPECT_LT(x(actor::friend_1), hero + 600.0f);
    }
  }
  EXPECT_EQ(steps, 300);  // ten seconds of game time
  EXPECT_FALSE(active(actor::friend_1));
  EXPECT_FALSE(npc().walking(actor::friend_1));
  EXPECT_EQ(gs.game.friend_1_get_bool, 0) << "untouched";
  EXPECT_EQ(h.log_count("npc_friend_1_obj_go_right_and_hide"), 2u) << "its start and its giving up";
}

// Figures whose walk starts 400 left of the hero, under a parent standing at x 100: they start at the
// world x the hero's x - 400 and take the steps a parentless figure takes.
struct parent_case {
  const char* walk;
  actor who;
  int steps;
  float end_x;
};

TEST_F(walks, AWalkFromBehindTheHeroStartsAtItsWorldPlaceWhateverTheFiguresParent) {
  eng::scene_object& parent = h.current()->create_object("walk_test_parent");
  parent.set_local_position(100.0f, 0.0f, 0.0f);
  const parent_case cases[] = {
      {"npc_lilith_obj_show_left_and_player_pos", actor::lilith, 67, 2},
      {"npc_lilith_obj_show_left", actor::lilith, 92, 152},
      {"npc_mammon_obj_show_left_and_player_pos", actor::mammon, 59, -46},
      {"npc_ares_obj_show_left_and_player_pos", actor::ares, 67, 2},
      {"npc_wolf_obj_show_left_and_player_pos", actor::wolf, 97, 182},
  };
  for (const parent_case& c : cases) {
    SCOPED_TRACE(c.walk);
    obj(c.who).set_parent(&parent, true);
    npc().walk(c.walk);
    EXPECT_EQ(x(c.who), -400.0f);
    EXPECT_EQ(run(c.who), c.steps);
    EXPECT_NEAR(x(c.who), c.end_x, 0.01f);
    EXPECT_EQ(obj(c.who).local_position().x, x(c.who) - 100.0f);
  }
}

TEST_F(walks, TheKingsExitPutsHimHomeAndSaysSoAresStandsAsHeCameAtStage450) {
  obj(actor::boss_king).set_active(true);
  put(actor::boss_king, 244, -5.0f);
  h.clear_log();
  npc().walk("npc_boss_king_obj_go_right_and_hide");
  run(actor::boss_king);
  EXPECT_FALSE(active(actor::boss_king));
  EXPECT_EQ(obj(actor::boss_king).local_position(), (eng::vec3{30.0f, 0.0f, 0.0f}));
  EXPECT_EQ(obj(actor::boss_king).local_scale().x, 410.0f);
  EXPECT_EQ(obj(actor::boss_king).local_scale().y, 410.0f);
  int lines = 0;
  for (const std::string& l : h.log_lines()) lines += l.find("npc_boss_king_obj") != std::string::npos &&
                                                      l.find("npc_boss_king_obj_go") == std::string::npos;
  EXPECT_EQ(lines, 1);

  for (int stage : {449, 450, 451}) {
    SCOPED_TRACE(stage);
    gs.game.stage_num = stage;
    npc().walk("npc_ares_obj_show_left_and_player_pos");
    run(actor::ares);
    EXPECT_EQ(anim(actor::ares), stage == 450 ? "walk" : "idle");
    EXPECT_EQ(facing(actor::ares), R);
  }

  // Ares's walks without a turn queue "idle" behind "walk", which plays out its round first.
  put(actor::ares, 244, -5.0f);
  look(actor::ares, L);
  npc().walk("npc_ares_obj_go_right_and_right");
  run(actor::ares);
  EXPECT_EQ(x(actor::ares), 454.0f);
  EXPECT_EQ(facing(actor::ares), L) << "moved right still looking left";
  EXPECT_EQ(anim(actor::ares), "walk");
  for (int f = 0; f < 60; ++f) frame();
  EXPECT_EQ(anim(actor::ares), "idle");
}

TEST_F(walks, AWalkOfUnknownNameDoesNothingButSaySo) {
  const std::size_t before = sequences();
  EXPECT_FALSE(npc().walk("npc_friend_9_show_right"));
  EXPECT_EQ(sequences(), before);
  EXPECT_TRUE(h.log_contains("npc_friend_9_show_right"));
}

TEST_F(walks, StepsAllocateNothing) {
  npc().walk("npc_friend_1_show_right");
  npc().walk("npc_ent_show_right");
  npc().walk("npc_wolf_show_right_2");
  frame();
  const long before = qm_test::allocations_here();
  for (int f = 0; f < 60; ++f) frame();  // about thirty steps of each
  EXPECT_EQ(qm_test::allocations_here() - before, 0);
  EXPECT_TRUE(npc().walking(actor::ent));
}

}  // namespace
}  // namespace qm::testing
