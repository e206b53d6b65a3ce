/*
 * Darkens the battle to save battery: opening takes over the input and slows the drawing, and a
 * check in each update() decides when to give both back. Every way out runs through release(), so
 * the flag, the dark screen, the capture and the redraw interval change together. The flag on_ is
 * tested at each entry point, so a second open or close does nothing.
 */
#include "game/battle/battery_save_script.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/player_act.hpp"
#include "game/texts/text_table.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {

// The hero is in the village, or on his way there: no battle to watch over.
bool battle_over(game_state& gs) { return gs.player.battle_ready >= 4 && !gs.home_ui.home_ui_close; }

void set_redraw(double seconds) {
  if (eng::device* d = eng::context().dev) d->set_redraw_interval(seconds);
}

}  // namespace

void battery_save_script::battery_save_open() {
  if (on_ || battle_over(gs)) return;
  if (player != nullptr) player->battle_out_pop_close();
  on_ = true;
  if (battery_save_obj != nullptr) battery_save_obj->set_active(true);
  line_refresh();
  eng::input_state::current().set_captured(true);
  set_redraw(redraw_seconds);
  eng::log::debug("battery saving on");
}

void battery_save_script::battery_save_close() {
  if (!on_) return;
  release();
  eng::log::debug("battery saving off");
}

void battery_save_script::release() {
  on_ = false;
  if (battery_save_obj != nullptr) battery_save_obj->set_active(false);
  eng::input_state::current().set_captured(false);
  set_redraw(0.0);
}

void battery_save_script::update() {
  if (!on_) return;
  // A key wakes the screen and goes no further (the capture kept it from the battle's controls).
  const bool asked = (continue_pop_obj != nullptr && continue_pop_obj->active_in_hierarchy()) ||
                     (story.overlay_shown && story.overlay_shown());
  if (eng::input_state::current().any_pressed() || asked || battle_over(gs)) {
    battery_save_close();
    return;
  }
  line_refresh();
}

// The capture and the redraw interval belong to the engine; if the component were destroyed while
// dark without this, they would stay set.
void battery_save_script::on_destroy() {
  if (on_) release();
}

// Rewritten only when the stage or the language changes.
void battery_save_script::line_refresh() {
  if (battery_save_line == nullptr) return;
  // Without a stage label shown_stage_ is compared with itself, so only a language change or an
  // empty line rewrites the text.
  const std::string& stage = stage_num_text != nullptr ? stage_num_text->text() : shown_stage_;
  if (stage == shown_stage_ && gs.text.language_string == shown_language_ && !battery_save_line->text().empty()) {
    return;
  }
  shown_stage_ = stage;
  shown_language_ = gs.text.language_string;
  int column = text_column(shown_language_);
  // A negative column cannot be looked up, so the note falls back to English.
  if (column < 0) column = kEnglishColumn;
  const std::string* note = game_text_table("battery_saving").find("wake", column);
  battery_save_line->set_text(shown_stage_ + "\n" + (note != nullptr ? *note : std::string()));
}

}  // namespace qm
