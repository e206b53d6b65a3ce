/*
 * Puts test buttons on the canvas, and each press calls a game_manager operation that changes the
 * live state in gs. Most operations then refresh the display through a hook, the text manager or
 * get_total_set. build_debug_panel makes the toggle button and the hidden panel and leaves the
 * panel in gm.test_btn_set, which is what the toggle flips. With QM_DEBUG_PANEL off, two stubs
 * keep callers building and report that there is no panel.
 */
#include "game/core/debug_panel.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/app_options.hpp"
#include "engine/core/context.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/economy.hpp"
#include "game/state/state_fields.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

#if QM_DEBUG_PANEL

bool debug_panel_enabled() { return eng::app_options::current().debug_panel; }

// ------------------------------------------------------------------ the operations

void game_manager::test_btn_on_off() {
  if (test_btn_set != nullptr) test_btn_set->set_active(!test_btn_set->active_self());
}

// Clears the live count and the stored one together, so a load before the next full save does not
// bring the old count back.
void game_manager::event_reset() {
  gs.game.event_ok_count = 0;
  if (eng::kv_store* st = eng::context().store) st->set_int(state::keys::event_ok_count, 0);
}

// Moves event_ok_count along with the stage, so the story count keeps step with the jump. The hook
// is tested first because calling an empty std::function throws.
void game_manager::test_stage_plus() {
  if (gs.game.stage_num >= kMaxStage) return;
  gs.game.stage_num += 1;
  gs.game.event_ok_count += 1;
  if (text_manager != nullptr) text_manager->stage_num_set();
  if (hooks.home_set) hooks.home_set();
}

void game_manager::test_stage_minus() {
  // Nothing in the game handles a stage below 1.
  if (gs.game.stage_num <= 1) return;
  gs.game.stage_num -= 1;
  // The count can lag behind the stage: after event_reset at stage 5 it is 0, and a step down must
  // leave it at 0, not -1.
  gs.game.event_ok_count = std::max(0, gs.game.event_ok_count - 1);
  if (text_manager != nullptr) text_manager->stage_num_set();
  if (hooks.home_set) hooks.home_set();
}

// Each press shows the next party of a nine-step cycle. Step 1, for example, reads {1, 3} and
// turns on friends 1 and 3.
void game_manager::test_friend_show() {
  const int s = test_friend_step;
  test_friend_step = s + 1;
  gs.game.pet_1_level = gs.game.pet_2_level = gs.game.pet_3_level = 1;
  int* const friends[] = {&gs.game.friend_1_get_bool, &gs.game.friend_2_get_bool, &gs.game.friend_3_get_bool, &gs.game.friend_4_get_bool,
                          &gs.game.friend_5_get_bool};
  // Clears the previous party first, since the loop below only turns friends on.
  for (int* f : friends) *f = 0;
  // The companions of each step of the cycle, by number; the ninth step has none and starts over.
  static constexpr int kParty[9][2] = {{1, 0}, {1, 3}, {1, 4}, {1, 5}, {3, 0}, {3, 4}, {4, 0}, {1, 2}, {0, 0}};
  if (s == 8) test_friend_step = 0;
  if (s >= 0 && s < 9) {
    for (int n : kParty[s]) {
      // A 0 fills the unused place of a smaller party; companion n sits at index n - 1.
      if (n > 0) *friends[n - 1] = 1;
    }
  }
  if (hooks.friend_show_chk) hooks.friend_show_chk();
}

void game_manager::test_gold_get() {
  economy::earn_gold(gs, eng::decimal(std::int64_t{1111111111111111111}));
  economy::earn_iron(gs, eng::decimal(100000));
  economy::earn_keys(gs, 1000);
  economy::earn_gems(gs, 1000);
  // Floors the balances at zero, refreshes their labels and writes all four to the store.
  get_total_set();
}

// ------------------------------------------------------------------ the panel

namespace {

eng::ui_button& make_button(eng::scene& s, eng::scene_object& parent, std::string name, std::string label, float x,
                            float y, float w, float h, std::function<void()> fn) {
  auto& o = s.create_object(std::move(name), &parent);
  o.set_local_position(x, y, 0);
  o.add_component<eng::ui_rect>(w, h);
  o.add_component<eng::ui_image>("ui_button_grey");
  // The name was moved into the object above, so the label's name is built from o.name().
  auto& text_obj = s.create_object(o.name() + "_text", &o);
  text_obj.add_component<eng::ui_rect>(w, h);
  auto& t = text_obj.add_component<eng::ui_text>(label);
  t.set_font_size(36);
  t.set_best_fit(true);
  t.set_best_fit_min_size(16);
  t.set_best_fit_max_size(36);
  t.set_alignment(eng::text_anchor::middle_center);
  t.set_color(eng::color::white());
  // The label takes no raycasts, so a press is meant for the button under it.
  t.set_raycast_target(false);
  auto& b = o.add_component<eng::ui_button>();
  b.set_on_click(std::move(fn));
  return b;
}

}  // namespace

eng::scene_object* build_debug_panel(eng::scene& s, eng::scene_object& canvas, game_manager& gm) {
  if (!debug_panel_enabled()) return nullptr;
  game_manager* g = &gm;
  // The toggle hangs on the canvas, not on the panel, so it stays usable while the panel is
  // hidden. The click handlers keep a plain pointer, so gm must outlive the buttons.
  make_button(s, canvas, "test_btn_on_off", "TEST", 470, 580, 120, 80, [g] { g->test_btn_on_off(); });

  auto& panel = s.create_object("test_btn_set", &canvas);
  panel.set_local_position(-330, 220, 0);
  panel.add_component<eng::ui_rect>(360.0f, 860.0f);
  panel.add_component<eng::ui_image>("ui_panel_dark");
  struct row {
    const char* name;
    const char* label;
    void (game_manager::*op)();
  };
  static constexpr row kRows[] = {
      {"test_event_reset", "STORY RESET", &game_manager::event_reset},
      {"test_all_delete", "ERASE", &game_manager::all_delete},
      {"test_all_delete_intro_skip", "ERASE (NO PROLOGUE)", &game_manager::all_delete_intro_skip},
      {"test_stage_plus", "STAGE +1", &game_manager::test_stage_plus},
      {"test_stage_minus", "STAGE -1", &game_manager::test_stage_minus},
      {"test_friend_show", "PARTY", &game_manager::test_friend_show},
      {"test_gold_get", "CURRENCIES", &game_manager::test_gold_get},
  };
  // Seven rows 110 apart run from 330 down to -330, which centres the column on the panel; an
  // added row needs a new start or a taller panel.
  float y = 330.0f;
  for (const row& r : kRows) {
    auto op = r.op;
    make_button(s, panel, r.name, r.label, 0, y, 320, 90, [g, op] { (g->*op)(); });
    y -= 110.0f;
  }
  panel.set_active(false);
  gm.test_btn_set = &panel;
  return &panel;
}

#else

bool debug_panel_enabled() { return false; }
eng::scene_object* build_debug_panel(eng::scene&, eng::scene_object&, game_manager&) { return nullptr; }

#endif

}  // namespace qm
