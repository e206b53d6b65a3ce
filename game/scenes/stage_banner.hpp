// The stage banner of the battle screen: the ribbon with the stage and wave number and, under it, the plate
// with the stage's story title, which the text component slides in and out at each wave.
#pragma once

namespace eng {
class scene;
class scene_object;
}  // namespace eng

namespace qm {

class text_script;

// Builds the banner under the battle screen's root and wires it into the text component.
void build_stage_banner(eng::scene& s, eng::scene_object& battle_root, text_script& text);

}  // namespace qm
