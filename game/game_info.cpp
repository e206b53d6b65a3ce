#include "game/game_info.hpp"

namespace qm {
std::string_view version() { return "0.1.0"; }
}  // namespace qm
