#include "game/battle/battle_ui_script.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"

namespace qm {

void battle_ui_script::hp_player_set() {
  const eng::decimal& max = game_manager::player_max_hp;
  float f = 0.0f;
  if (max > eng::decimal(0)) f = (hp_player_now / max).to_float();
  if (!(f > 0.0f)) f = 0.0f;
  if (f > 1.0f) f = 1.0f;
  player_hp_percent = f;
  if (hp_player_bar != nullptr) hp_player_bar->set_fill_amount(f);
  if (hp_player_text != nullptr) {
    game_manager::number_string_convert(hp_player_now);
    hp_player_text->set_text(game_manager::number_string);
  }
}

}  // namespace qm
