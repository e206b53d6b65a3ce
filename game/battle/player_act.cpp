#include "game/battle/player_act.hpp"

namespace qm {

// The party figures arrive with the battle; until then there is nothing to show.
void player_act::friend_show_chk() {}

}  // namespace qm
