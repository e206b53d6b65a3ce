#include "game/rewards/treasure_script.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/state_fields.hpp"

namespace qm {

void treasure_script::reset_statics() { treasure_save_string.clear(); }

void treasure_script::start() {
  if (eng::kv_store* st = eng::context().store) state::load_rows(state::by_treasure, *st);
  eng::log::debug("treasure_save_string = " + treasure_save_string);
}

// The artifact panel follows with the artifact screen.
void treasure_script::treasure_get_set() {}
void treasure_script::new_icon_hide() {}

}  // namespace qm
