// The summon panel of the village ("summon"): the equipped summon stands above the panel in motion (its rig
// in the world, which the summon component shows while the panel is open), the panel holds the equipped
// summon's face and level, the collection percentage and the scrolling list of owned summons, each with its
// portrait, level, name, skill line, new marker and use button. Every position and size is a named constant
// of summon_panel.cpp, in canvas units of the 1080 x 1920 reference (the list in its own units, scaled as a
// whole; the preview in world units).
#pragma once

#include <string_view>
#include "game/state/game_state.hpp"

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class summon_script;
class home_ui_script;
class text_script;

// Builds the panel under `parent`, hidden, and the preview's four rigs in the world, parked; wires the summon
// component's references to them (the camera, whose x the preview follows, and the text component may be
// null). Returns the panel's root.
eng::scene_object* build_summon_panel(eng::scene& s, eng::scene_object* parent, summon_script& summon,
                                      home_ui_script& home, eng::scene_object* camera, text_script* text);

// For screenshots and tools, with the panel open: "summon_equip" equips the first owned summon that is not
// equipped, as its use button does (the flash playing). False for another name.
bool open_summon_pop(game_state& gs, eng::scene& s, std::string_view name);
inline constexpr std::string_view summon_equip_panel = "summon_equip";

}  // namespace qm
