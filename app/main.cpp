#include <cstdio>

#include "game/game_info.hpp"

int main() {
  std::printf("%.*s %.*s: the game is not built yet.\n", int(qm::kGameTitle.size()), qm::kGameTitle.data(),
              int(qm::version().size()), qm::version().data());
  return 0;
}
