#include "game/rewards/archive_script.hpp"

#include "engine/core/context.hpp"
#include "engine/store/kv_store.hpp"
#include "game/core/state_fields.hpp"

namespace qm {

void archive_script::reset_statics() {
  archive_step_1_stage = archive_step_2_level = archive_step_3_atk = archive_step_4_kill_1 = 0;
  archive_step_5_kill_2 = archive_step_6_upgrade = archive_step_7_make = archive_step_8_combo = 0;
  archive_step_9_dungeon = archive_step_10_heal = archive_step_11_magic = archive_step_12_revival = 0;
  monster_kill_count = monster_kill_count_2 = 0;
  monster_kill_count_string.clear();
  monster_kill_count_2_string.clear();
  upgrade_count = blacksmith_make_count = combo_max = dungeon_count = heal_count = magic_count = 0;
}

void archive_script::start() {
  gem_get_1 = 50;
  gem_get_2 = 100;
  gem_get_3 = 200;
  gem_get_4 = 350;
  gem_get_5 = 500;
  if (eng::kv_store* st = eng::context().store) state::load_rows(state::by_archive, *st);
}

// The achievements panel follows with the achievements screen.
void archive_script::archive_set() {}
void archive_script::new_archive_chk() {}

}  // namespace qm
