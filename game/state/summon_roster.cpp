/*
 * Answers questions about a summon from one fixed table: a code letter becomes an index, and the
 * index picks the row. The table holds no levels, only pointers to fields of the game record, so
 * level and attack follow whichever state is passed in. An index outside the table gives 0 for
 * both.
 */
#include "game/state/summon_roster.hpp"

#include <algorithm>
#include <climits>

namespace qm {

namespace {
using rk = summon_roster::rig_kind;
}  // namespace

const std::array<summon_roster::summon_row, summon_roster::kCount>& summon_roster::roster() {
  // Row order matters: index_of turns 'c' into 2, so the row of 'c' must stay third, and Ares must
  // stay at kAres.
  static const std::array<summon_row, kCount> rows = {{
      {'a', &game_record::summon_ent_lv, "ent", rk::wolf, 50, 30, 300, 4},
      {'b', &game_record::summon_wolf_lv, "wolf", rk::wolf, 40, 25, 250, 4},
      {'c', &game_record::summon_white_wolf_lv, "whitewolf", rk::wolf, 50, 25, 250, 3},
      {'d', &game_record::summon_lizard_lv, "lizardman", rk::wolf, 40, 20, 200, 3},
      {'e', &game_record::summon_turtle_lv, "turtleman", rk::wolf, 60, 35, 350, 4},
      {'f', &game_record::summon_crab_lv, "crab", rk::wolf, 60, 35, 350, 4},
      {'g', &game_record::summon_golem_lv, "golem", rk::golem, 110, 50, 500, 5},
      {'h', &game_record::summon_ice_golem_lv, "crystal", rk::golem, 130, 50, 500, 4},
      {'i', &game_record::summon_fire_golem_lv, "fire", rk::golem, 130, 60, 600, 5},
      {'j', &game_record::summon_sandman_lv, "desert", rk::golem, 110, 50, 500, 5},
      {'k', &game_record::summon_iron_golem_lv, "stone", rk::golem, 150, 60, 600, 4},
      {'l', &game_record::summon_skeleton_lv, "sking", rk::golem, 120, 45, 450, 4},
      {'m', &game_record::summon_oger_lv, "oger", rk::oger, 190, 60, 600, 4},
      {'n', &game_record::summon_oger_king_lv, "ogerking", rk::oger, 200, 75, 750, 5},
      {'o', nullptr, "ares", rk::ares, 300, 0, 1500, 4},
  }};
  return rows;
}

int summon_roster::index_of(char letter) { return letter >= 'a' && letter <= 'o' ? letter - 'a' : -1; }

int summon_roster::level_of(const game_state& gs, int i) {
  if (i < 0 || i >= kCount) return 0;
  const summon_row& r = roster()[std::size_t(i)];
  // A null level pointer marks the row with no stored level, which counts as fully grown.
  return r.level != nullptr ? gs.game.*r.level : kMaxLevel;
}

int summon_roster::attack_of(const game_state& gs, int i) {
  if (i < 0 || i >= kCount) return 0;
  const summon_row& r = roster()[std::size_t(i)];
  // Ares has no level to multiply, so its 1500 is the whole attack. A levelled row such as 'b' at
  // level 3 gives 25 x 3 + 250 = 325.
  if (r.level == nullptr) return r.atk_base;
  // Wide, so a level set anywhere cannot overflow it.
  const std::int64_t atk = std::int64_t(r.atk_step) * std::int64_t(gs.game.*r.level) + r.atk_base;
  return int(std::clamp<std::int64_t>(atk, INT32_MIN, INT32_MAX));
}

std::string_view summon_roster::rig_name(rig_kind k) {
  switch (k) {
    case rk::wolf: return "summon_wolf";
    case rk::golem: return "summon_golem";
    case rk::oger: return "summon_orger";
    case rk::ares: return "summon_ares";
  }
  return {};
}

}  // namespace qm
