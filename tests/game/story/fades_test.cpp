// The director's fixed fades on the game scene, timed on a clock of 100 frames a second (so that the
// ladders' waits of 0.1 s and 0.03 s are whole frames): the four dream flashbacks, the fallen allies'
// fade-outs and the revival's black flash.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app_options.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/game_settings.hpp"
#include "game/core/game_manager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"
#include "game/story/event_script.hpp"
#include "tests/harness/harness.hpp"

namespace qm_test {
namespace {

constexpr double kFrame = 0.01;

// Figures of the director, by index: the hero, then the five companions.
constexpr int kHero = 0, kRobin = 1, kElisha = 2, kDuncan = 3, kKundu = 5;

class fades : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    eng::app_options::reset();
    qm::game_settings::reset();
    gs.reset();
    eng::testing::harness_options o;
    o.frame_delta = kFrame;
    h = std::make_unique<eng::testing::harness>(o);
    qm::register_content();
    qm::register_scenes(gs, h->scenes());
    h->store().set_int("INTRO_CHK", 100);
    h->store().set_string("LANGUAGE_STRING", "ENGLISH");
    ASSERT_TRUE(h->load("play"));
    h->frames(20);
    ev = h->find<qm::event_script>("event_manager");
    ASSERT_NE(ev, nullptr);
    for (int f = 0; f <= kKundu; ++f) ASSERT_NE(skeleton(f), nullptr) << "figure " << f;
    ASSERT_NE(ev->bg_black_dream, nullptr);
  }
  void TearDown() override {
    h.reset();
    eng::app_options::reset();
    qm::game_settings::reset();
    gs.reset();
  }

  eng::skeleton_animation* skeleton(int f) const {
    eng::scene_object* o = ev->figure_obj[std::size_t(f)];
    return o != nullptr ? o->get_component<eng::skeleton_animation>() : nullptr;
  }
  float alpha(int f) const { return skeleton(f)->alpha(); }
  std::vector<eng::vec3> positions() const {
    std::vector<eng::vec3> out;
    for (int f = 0; f <= kKundu; ++f) out.push_back(ev->figure_obj[std::size_t(f)]->world_position());
    return out;
  }
  float backdrop() const { return ev->bg_black_dream->alpha(); }
  void set_all(float a) {
    for (int f = 0; f <= kKundu; ++f) skeleton(f)->set_alpha(a);
  }

  std::unique_ptr<eng::testing::harness> h;
  qm::event_script* ev = nullptr;
};

struct dream_case {
  const char* name;
  void (*op)(qm::event_script&, int);
  int first, second;  // the two figures that fade
};

const dream_case kDreams[] = {
    {"dream_duncan", [](qm::event_script& e, int n) { e.dream_duncan(n); }, kRobin, kKundu},
    {"dream_duncan_elisha", [](qm::event_script& e, int n) { e.dream_duncan_elisha(n); }, kRobin, kHero},
    {"dream_robin", [](qm::event_script& e, int n) { e.dream_robin(n); }, kElisha, kHero},
    {"dream_kundu", [](qm::event_script& e, int n) { e.dream_kundu(n); }, kRobin, kElisha},
};

TEST_F(fades, EachDreamLaddersTheBackdropAndItsTwoFiguresInTenthsOverNineTenthsOfASecond) {
  for (const dream_case& d : kDreams) {
    for (int phase : {1, 2}) {
      SCOPED_TRACE(std::string(d.name) + " " + std::to_string(phase));
      set_all(0.6f);
      ev->bg_black_dream->set_alpha(0.6f);
      d.op(*ev, phase);
      h->frame();  // a call between frames belongs to the next one: its waits count from there
      // Step k at k tenths of a second: at a start the backdrop 0.1 (k + 1) and the figures the rest of 1;
      // at an end the reverse.
      for (int k = 0; k <= 9; ++k) {
        const float up = 0.1f * float(k + 1);
        const float b = phase == 1 ? up : 1.0f - up;
        EXPECT_NEAR(backdrop(), b, 1e-6) << "step " << k;
        EXPECT_NEAR(alpha(d.first), 1.0f - b, 1e-6) << "step " << k;
        EXPECT_NEAR(alpha(d.second), 1.0f - b, 1e-6) << "step " << k;
        if (k < 9) {
          h->frames(9);
          EXPECT_NEAR(backdrop(), b, 1e-6) << "still step " << k << " a frame before the next";
          h->frame();
        }
      }
      // The ladder has ended on exact values and writes no more.
      h->frames(50);
      EXPECT_EQ(backdrop(), phase == 1 ? 1.0f : 0.0f);
      EXPECT_EQ(alpha(d.first), phase == 1 ? 0.0f : 1.0f);
      EXPECT_EQ(alpha(d.second), phase == 1 ? 0.0f : 1.0f);
      // The figures a dream leaves alone keep their alpha.
      for (int f = 0; f <= kKundu; ++f) {
        if (f != d.first && f != d.second) { EXPECT_EQ(alpha(f), 0.6f) << "figure " << f; }
      }
    }
  }
}

TEST_F(fades, ADreamWithAnotherPhaseChangesNothing) {
  for (const dream_case& d : kDreams) {
    for (int phase : {0, 3, -1, 12}) {
      set_all(0.6f);
      ev->bg_black_dream->set_alpha(0.25f);
      const std::vector<eng::vec3> before = positions();
      d.op(*ev, phase);
      h->frames(120);
      EXPECT_EQ(backdrop(), 0.25f) << d.name << " " << phase;
      for (int f = 0; f <= kKundu; ++f) EXPECT_EQ(alpha(f), 0.6f) << d.name << " " << phase << " figure " << f;
      const std::vector<eng::vec3> after = positions();
      for (std::size_t f = 0; f < before.size(); ++f) {
        EXPECT_EQ(after[f].x, before[f].x) << d.name << " " << phase << " figure " << f << ": no walk";
        EXPECT_EQ(after[f].z, before[f].z) << d.name << " " << phase << " figure " << f;
      }
    }
  }
}

TEST_F(fades, AnEndCalledTwiceEndsWithTheSecondLadder) {
  ev->dream_kundu(2);
  h->frames(31);  // the call's frame and 0.3 s
  EXPECT_NEAR(backdrop(), 0.6f, 1e-6);
  ev->dream_kundu(2);
  EXPECT_NEAR(backdrop(), 0.9f, 1e-6) << "the second call starts its own ladder at once";
  EXPECT_NEAR(alpha(kRobin), 0.1f, 1e-6);
  h->frame();
  // The first ladder has ended (0.9 s after the first call), the second is at its step 6; it ends 0.9 s
  // after its own call, 1.2 s after the first.
  h->frames(61);
  EXPECT_NEAR(backdrop(), 0.3f, 1e-6);
  EXPECT_NEAR(alpha(kRobin), 0.7f, 1e-6);
  h->frames(28);
  EXPECT_GT(backdrop(), 0.0f);
  h->frame();
  EXPECT_EQ(backdrop(), 0.0f);
  EXPECT_EQ(alpha(kRobin), 1.0f);
  EXPECT_EQ(alpha(kElisha), 1.0f);
}

TEST_F(fades, ElishaStaysInFrontOfTheDreamSheShares) {
  eng::scene_object* elisha = ev->figure_obj[kElisha];
  const eng::vec3 p = elisha->local_position();
  ev->dream_duncan_elisha(1);
  EXPECT_EQ(elisha->local_position().z, -7.0f);
  EXPECT_EQ(elisha->local_position().x, p.x);
  EXPECT_EQ(elisha->local_position().y, p.y);
  h->frames(100);
  ev->dream_duncan_elisha(2);
  h->frames(100);
  EXPECT_EQ(elisha->local_position().z, -7.0f) << "the end does not put her back";
}

TEST_F(fades, AFallenAllyFadesOutWhereHeLiesAndAgainWhenStartedAgain) {
  struct fade_case {
    const char* name;
    eng::sequence (*op)(qm::event_script&);
    int figure;
  };
  for (const fade_case& c : {fade_case{"dunacn_hide_corou", [](qm::event_script& e) { return e.dunacn_hide_corou(); }, kDuncan},
                             fade_case{"kundu_hide_corou", [](qm::event_script& e) { return e.kundu_hide_corou(); }, kKundu}}) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 2; ++round) {
      set_all(1.0f);
      eng::scene_object* o = ev->figure_obj[std::size_t(c.figure)];
      const bool active = o->active_self();
      const eng::vec3 at = o->world_position();
      ev->start_coroutine(c.op(*ev));
      h->frame();  // a call between frames belongs to the next one: its waits count from there
      for (int k = 0; k <= 9; ++k) {
        EXPECT_NEAR(alpha(c.figure), k < 9 ? 0.9f - 0.1f * float(k) : 0.0f, 1e-6) << "step " << k;
        if (k < 9) h->frames(10);
      }
      EXPECT_EQ(alpha(c.figure), 0.0f);
      EXPECT_EQ(o->active_self(), active);
      EXPECT_EQ(o->world_position().x, at.x);
      for (int f = 0; f <= kKundu; ++f) {
        if (f != c.figure) { EXPECT_EQ(alpha(f), 1.0f) << "figure " << f; }
      }
      h->frames(20);
    }
  }
}

TEST_F(fades, TheRevivalFlashTakesOnePointFiveFourSeconds) {
  eng::ui_image* img = ev->intro_all_black_Image;
  eng::scene_object* screen = ev->intro_all_black_obj;
  ASSERT_NE(img, nullptr);
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(screen->active_self());
  const float text_alpha = ev->intro_all_black_text_Text->color().a;
  ev->all_black_bg_hide_revival_void();
  EXPECT_TRUE(screen->active_self());
  EXPECT_NEAR(img->color().a, 0.1f, 1e-6);
  h->frame();  // a call between frames belongs to the next one: its waits count from there
  // In: 0.1 more every 0.03 s, opaque at 0.27 s.
  for (int k = 1; k <= 9; ++k) {
    h->frames(3);
    EXPECT_NEAR(img->color().a, k < 9 ? 0.1f + 0.1f * float(k) : 1.0f, 1e-6) << "at " << 0.03 * k << " s";
  }
  // A second of black; the fade starts at 1.27 s.
  h->frames(99);
  EXPECT_EQ(img->color().a, 1.0f);
  h->frame();
  EXPECT_NEAR(img->color().a, 0.9f, 1e-6);
  for (int k = 11; k <= 18; ++k) {
    h->frames(3);
    EXPECT_NEAR(img->color().a, 1.9f - 0.1f * float(k), 1e-6);
  }
  h->frames(2);
  EXPECT_TRUE(screen->active_self()) << "still on a frame before 1.54 s";
  h->frame();
  EXPECT_FALSE(screen->active_self());
  EXPECT_EQ(img->color().a, 0.0f);
  EXPECT_EQ(img->color().r, 1.0f);
  EXPECT_EQ(ev->intro_all_black_text_Text->color().a, text_alpha) << "the flash leaves the text alone";
  EXPECT_FALSE(ev->intro_all_black_next_btn_obj->active_self()) << "and the button";
}

}  // namespace
}  // namespace qm_test
