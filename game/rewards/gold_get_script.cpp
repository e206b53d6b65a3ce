/*
 * Writes the gold, iron, key and gem totals held by game_manager into their labels.
 */
#include "game/rewards/gold_get_script.hpp"

#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"

namespace qm {

namespace {
// The conversion leaves its result in a static string shared by all callers, so it must be copied
// to the label straight away. A null label skips the conversion too.
void show(eng::ui_text* label, const eng::decimal& amount) {
  if (label == nullptr) return;
  game_manager::number_string_convert(amount);
  label->set_text(game_manager::number_string);
}
}  // namespace

void gold_get_script::gold_total_set() { show(gold_total_text, game_manager::gold_total); }
void gold_get_script::iron_total_set() { show(iron_total_text, game_manager::iron_total); }
void gold_get_script::key_total_set() { show(key_total_text, eng::decimal(game_manager::key_total)); }
void gold_get_script::gem_total_set() { show(gem_total_text, eng::decimal(game_manager::gem_total)); }

// The pickups and the chests follow with the loot.
void gold_get_script::item_drop() {}
void gold_get_script::dungeon_drop() {}
void gold_get_script::adven_drop() {}
void gold_get_script::friend_armor_get(int) {}

}  // namespace qm
