// The artifact texts: names and effect lines from their tables (data/texts/artifact_names.tsv and
// artifact_lines.tsv), each line's value computed from the artifact's current level; and the artifact
// panel's top-line labels and refusals (artifact_notices.tsv).
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/numeric/float_text.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {


// Where a line's value goes in its text.
constexpr std::string_view value_mark = "{value}";

// Percent points per level of each artifact's first and second line (0: no such line). The fever
// artifact's second line is seconds, 0.2 a level; the revival necklace's comes from the revivals.
struct per_level {
  int first = 0, second = 0;
};
constexpr std::array<per_level, kArtifactSlots> per_level_of = [] {
  std::array<per_level, kArtifactSlots> t{};
  t[1] = t[2] = t[3] = t[4] = {100, 0};
  t[5] = t[6] = {70, 30};
  t[7] = {70, 1};
  t[8] = {50, 2};
  t[9] = {50, 30};
  t[10] = t[11] = {30, 3};
  t[12] = {70, 30};
  t[13] = {50, 0};
  t[14] = {50, 2};
  t[15] = {50, 50};
  t[16] = {30, 50};
  t[17] = {30, 50};
  t[18] = {30, 5};
  t[19] = {30, 3};
  t[20] = {50, 50};
  t[21] = t[23] = {20, 20};
  t[22] = t[24] = {20, 2};
  t[27] = t[28] = {100, 50};
  t[29] = {50, 100};
  t[30] = t[31] = {200, 0};
  t[32] = t[33] = {100, 100};
  return t;
}();

constexpr int fever_artifact = 13;
// The revival count the bonus stops growing at, and the points per revival.
constexpr std::int64_t revival_cap = 10000;
constexpr std::int64_t points_per_revival = 10;

// A stored level is used as it is: the product is taken wide and kept within what the game's stats hold.
std::string clamped_digits(std::int64_t v) {
  return std::to_string(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// The line's text with its value in place of the mark (a text without the mark is taken as it is).
std::string filled(const std::string& text, std::string_view value) {
  std::string out(text);
  const std::size_t at = out.find(value_mark);
  if (at != std::string::npos) out.replace(at, value_mark.size(), value);
  return out;
}

}  // namespace

void text_script::treasure_name_string(int num) {
  if (num != 0 && !artifact_exists(num)) return;
  if (num == 0) {
    // The bonus the stats apply: ten points per revival up to 10,000 revivals, doubled by the revival relic.
    const std::int64_t revivals = std::clamp<std::int64_t>(gs.game.revival_count, 0, revival_cap);
    std::int64_t v = revivals * points_per_revival;
    if (gs.game.dark_revival_bonus_bool) v *= 2;
    rebirth_bonus = int(v);
  }
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  const std::string n = std::to_string(num);
  const std::string* name = game_text_table("artifact_names").find(n, column);
  const text_table& lines = game_text_table("artifact_lines");
  const std::string* first = lines.find(n + "_1", column);
  const std::string* second = lines.find(n + "_2", column);
  if (name == nullptr || first == nullptr) return;
  gs.treasure.treasure_name_string = *name;
  if (num == 0) {
    gs.treasure.treasure_skill_1_string = *first;
    gs.treasure.treasure_skill_2_string = second != nullptr ? filled(*second, std::to_string(rebirth_bonus)) : "";
    return;
  }
  const std::int64_t level = gs.game.artifact_level[num];
  const per_level& p = per_level_of[std::size_t(num)];
  gs.treasure.treasure_skill_1_string = filled(*first, clamped_digits(level * p.first));
  if (second == nullptr) {
    gs.treasure.treasure_skill_2_string.clear();
  } else if (num == fever_artifact) {
    gs.treasure.treasure_skill_2_string = filled(*second, eng::text_g(static_cast<float>(level) * 0.2f));
  } else {
    gs.treasure.treasure_skill_2_string = filled(*second, clamped_digits(level * p.second));
  }
}

void text_script::treasure_top_total_text_string_set() {
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  const text_table& t = game_text_table("artifact_notices");
  const std::string* atk = t.find("top_atk", column);
  const std::string* hp = t.find("top_hp", column);
  if (atk != nullptr) gs.treasure.top_d_text = *atk;
  if (hp != nullptr) gs.treasure.top_hp_text = *hp;
}

void text_script::treasure_no_text_string_set(int what) {
  std::string_view key;
  switch (what) {
    case 1: key = "no_gem"; break;
    case 2: key = "no_500"; break;
    case 3: key = "all_owned"; break;
    default: return;
  }
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  if (const std::string* text = game_text_table("artifact_notices").find(key, column)) {
    gs.treasure.treasure_no_text_string = *text;
  }
}

}  // namespace qm
