// The panel of test buttons for trying the game out: story reset, erase, stage steps, party cycle and
// a currency grant. It exists only in builds that carry it (QM_DEBUG_PANEL: every debug build) and
// only when the app was started with --debug-panel; the buttons are game_manager operations.
#pragma once

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class game_manager;

// True when this build carries the panel and the app's options ask for it.
bool debug_panel_enabled();

// Adds the toggle button and the hidden panel "test_btn_set" to the canvas and binds them to gm.
// Returns the panel, or null (and adds nothing) when the panel is not enabled.
eng::scene_object* build_debug_panel(eng::scene& s, eng::scene_object& canvas, game_manager& gm);

}  // namespace qm
