// The game scene "play" on the headless harness at 60 frames a second with a save past the prologue, a
// battle opened from the village, and helpers to hand a cleared stage to the story director as the boss's
// clear does, to press the overlay's buttons and to record what the director asks of the others.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/app_options.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/monster_script.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/game_settings.hpp"
#include "game/core/game_manager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"
#include "game/story/event_script.hpp"
#include "game/texts/text_script.hpp"
#include "tests/harness/harness.hpp"

namespace qm_test {


class story_fixture : public ::testing::Test {
 protected:
  qm::game_state gs;
  void SetUp() override {
    eng::app_options::reset();
    qm::game_settings::reset();
    gs.reset();
    h = std::make_unique<eng::testing::harness>();
    qm::register_content();
    qm::register_scenes(gs, h->scenes());
    h->store().set_int("INTRO_CHK", 100);
    h->store().set_string("LANGUAGE_STRING", "ENGLISH");
  }
  void TearDown() override {
    h.reset();
    eng::app_options::reset();
    qm::game_settings::reset();
    gs.reset();
  }

  // The game at a stage with a story progress, in a battle whose input has just opened.
  void start_at(int stage, int progress) {
    h->store().set_int("STAGE_NUM", stage);
    h->store().set_int("EVENT_OK_COUNT", progress);
    ASSERT_TRUE(h->load(qm::kPlayScene));
    h->clear_log();  // the log's ring outlives a test
    h->frame();
    ASSERT_TRUE(h->click("btn_battle_start"));
    ASSERT_TRUE(run_until([this] { return gs.game.command_start; }, 5.0));
    // The boss has fallen: input shut, as the clear leaves it.
    gs.game.command_start = false;
  }
  // Records the director's calls into the other parts and the starts of the next stage.
  void record() {
    ev().on_call = [this](std::string_view owner, std::string_view op) {
      calls.push_back({now(), std::string(owner) + " " + std::string(op)});
    };
    ev().hooks.next_stage_corou_start = [this] { next_stages.push_back(now()); };
  }

  template <class F>
  bool run_until(F cond, double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
      if (cond()) return true;
      h->frame();
    }
    return cond();
  }
  // Seconds from now until the condition first holds after a frame (-1 when not within `limit`).
  template <class F>
  double time_until(F cond, double limit) {
    const double t0 = now();
    while (now() - t0 < limit) {
      h->frame();
      if (cond()) return now() - t0;
    }
    return -1.0;
  }

  qm::event_script& ev() { return *h->find<qm::event_script>("event_manager"); }
  std::string text_of(std::string_view object) {
    eng::ui_text* t = h->find<eng::ui_text>(object);
    return t != nullptr ? t->text() : std::string("<none>");
  }
  bool shown(std::string_view object) {
    eng::scene_object* o = h->object(object);
    return o != nullptr && o->active_in_hierarchy();
  }
  double now() const { return eng::time::realtime_since_startup(); }

  std::unique_ptr<eng::testing::harness> h;
  std::vector<std::pair<double, std::string>> calls;
  std::vector<double> next_stages;
};

}  // namespace qm_test
