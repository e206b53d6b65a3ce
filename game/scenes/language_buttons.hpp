// The options panel's language buttons with their heading and the translation notice, and the wiring
// of every interface label to the text component.
#pragma once

#include "engine/scene/scene.hpp"

namespace qm {

class text_script;

// The heading, the fifteen language buttons (English .. Arabic, each named in its own language) in the
// options panel `body`, and the notice pop-up (never shown: a press switches at once) under `pops`.
void build_language_buttons(eng::scene& s, eng::scene_object* body, eng::scene_object* pops, text_script* text);

// Gives the text component every interface label the scene has, found by its id as object name (the
// scene builder's one search; the sets never search).
void wire_interface_labels(eng::scene& s, text_script& text);

}  // namespace qm
