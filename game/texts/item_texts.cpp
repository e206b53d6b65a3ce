// The artifact texts: names from their table, effect lines computed from the current levels.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/numeric/float_text.hpp"
#include "game/core/game_manager.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {

using gm = game_manager;

constexpr std::string_view green = "<color=#5CCC30>";
constexpr std::string_view close_tag = "</color>";

// One artifact's two lines: a label (ending in the colour tag and the sign), a value per level, and the
// unit; a second line with no label is absent.
struct effect_line {
  std::string_view label;
  int per_level = 0;
};
struct effect_lines {
  effect_line first, second;
};

constexpr std::string_view atk = "ATK <color=#5CCC30>+";
constexpr std::string_view hp = "HP <color=#5CCC30>+";
constexpr std::string_view gold = "Gold bonus <color=#5CCC30>+";
constexpr std::string_view gold_cap = "Gold Bonus <color=#5CCC30>+";
constexpr std::string_view iron = "Iron bonus <color=#5CCC30>+";
constexpr std::string_view friends_atk = "ATK of all friends <color=#5CCC30>+";
constexpr std::string_view friends_speed = "ATK speed of friends <color=#5CCC30>+";

constexpr std::array<effect_lines, kArtifactSlots> lines = [] {
  std::array<effect_lines, kArtifactSlots> t{};
  t[1] = t[2] = {{atk, 100}, {}};
  t[3] = t[4] = {{hp, 100}, {}};
  t[5] = {{atk, 70}, {"Critical ATK <color=#5CCC30>+", 30}};
  t[6] = {{atk, 70}, {hp, 30}};
  t[7] = {{atk, 70}, {"Critical Chance <color=#5CCC30>+", 1}};
  t[8] = {{hp, 50}, {"Pudy-Healing <color=#5CCC30>+", 2}};
  t[9] = {{atk, 50}, {"Nero-Lightning <color=#5CCC30>+", 30}};
  t[10] = {{atk, 30}, {"Blacksmith discount <color=#5CCC30>", 3}};
  t[11] = {{atk, 30}, {"Weapon upgrade gold <color=#5CCC30>-", 3}};
  t[12] = {{hp, 70}, {atk, 30}};
  t[13] = {{atk, 50}, {"Fever Time <color=#5CCC30>+", 0}};  // seconds, written below
  t[14] = {{hp, 50}, {"Defense <color=#5CCC30>+", 2}};
  t[15] = {{gold_cap, 50}, {iron, 50}};
  t[16] = {{hp, 30}, {iron, 50}};
  t[17] = {{atk, 30}, {gold, 50}};
  t[18] = {{hp, 30}, {"Exp <color=#5CCC30>+", 5}};
  t[19] = {{hp, 30}, {"Gem when Rebirth <color=#5CCC30>+", 3}};
  t[20] = {{gold, 50}, {iron, 50}};
  t[21] = t[23] = {{atk, 20}, {friends_atk, 20}};
  t[22] = t[24] = {{hp, 20}, {friends_speed, 2}};
  t[27] = {{hp, 100}, {gold_cap, 50}};
  t[28] = {{hp, 100}, {iron, 50}};
  t[29] = {{hp, 50}, {gold_cap, 100}};
  t[30] = {{atk, 200}, {}};
  t[31] = {{hp, 200}, {}};
  t[32] = t[33] = {{hp, 100}, {atk, 100}};
  return t;
}();

constexpr int fever_artifact = 13;

std::string percent_line(const effect_line& l, std::int64_t level) {
  if (l.label.empty()) return {};
  std::string s(l.label);
  s += std::to_string(level * l.per_level);
  s += "%";
  s += close_tag;
  return s;
}

}  // namespace

void text_script::treasure_name_string(int num) {
  const bool known = num == 0 || (num >= 1 && num <= 33 && num != 25 && num != 26);
  if (!known) return;
  if (num == 0) {
    // Ten points per revival, at most 10000; the revival relic doubles it.
    std::int64_t v = std::min<std::int64_t>(std::int64_t(gm::revival_count) * 10, 10000);
    if (v < 0) v = 0;
    if (gm::dark_revival_bonus_bool) v *= 2;
    rebirth_bonus = int(v);
  }
  const int column = text_column(language_string);
  if (column < 0) return;
  if (const std::string* name = game_text_table("artifact_names").find(std::to_string(num), column)) {
    treasure_script::treasure_name_string = *name;
  }
  if (num == 0) {
    treasure_script::treasure_skill_1_string = "Rebirth will improve your ability";
    treasure_script::treasure_skill_2_string =
        "Now : " + std::string(green) + "+" + std::to_string(rebirth_bonus) + "%" + std::string(close_tag) +
        " (HP, ATK, Gold, Iron)";
    return;
  }
  const std::int64_t level = gm::artifact_level[num];
  const effect_lines& e = lines[std::size_t(num)];
  treasure_script::treasure_skill_1_string = percent_line(e.first, level);
  if (num == fever_artifact) {
    const float seconds = static_cast<float>(level) * 0.2f;
    treasure_script::treasure_skill_2_string =
        std::string(e.second.label) + eng::text_g(seconds) + "sec" + std::string(close_tag);
  } else {
    treasure_script::treasure_skill_2_string = percent_line(e.second, level);
  }
}

void text_script::treasure_top_total_text_string_set() {
  treasure_script::top_hp_text = "HP";
  treasure_script::top_d_text = "ATK";
}

void text_script::treasure_no_text_string_set(int what) {
  switch (what) {
    case 1:
      treasure_script::treasure_no_text_string = "Not enough Gem!";
      break;
    case 2:
      treasure_script::treasure_no_text_string = "You will need to complete step 500 to get more artifacts.";
      break;
    case 3:
      treasure_script::treasure_no_text_string = "Acquire all the treasures!";
      break;
    default:
      break;
  }
}

}  // namespace qm
