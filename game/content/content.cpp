#include "game/content/content.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/skeleton/rig.hpp"
#include "game/content/art.hpp"


namespace qm {

// Adds or replaces every entry by name, so a second call changes nothing and a call after the libraries
// were cleared fills them again. The tables and sounds are built on the first call only. The pictures of
// the atlases replace the procedural stand-ins of their names.
void register_content() {
  content::register_sprites(eng::sprite_catalog::global());
  content::register_art(eng::sprite_catalog::global());
  content::register_rigs(eng::rig_library::shared());
  content::register_clips(eng::clip_library::shared());
}

}  // namespace qm
