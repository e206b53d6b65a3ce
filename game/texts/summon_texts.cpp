// The summon and achievement text lookups: summon names with their skill lines computed from the current
// levels, and the achievement goals. Each reads one text table by key and language; a code outside the
// fifteen writes nothing but what is said below.
#include <string>
#include <string_view>

#include "game/state/summon_roster.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {

// The text with its one "{name}" mark replaced by a number.
std::string filled(std::string_view text, std::string_view mark, int value) {
  std::string out(text);
  const std::size_t at = out.find(mark);
  if (at != std::string::npos) out.replace(at, mark.size(), std::to_string(value));
  return out;
}

}  // namespace

void text_script::set_text_summon_name(int num) {
  summon_atk_2_string = gs.game.dark_summon_atk_bool ? "% X2" : "%";
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  const text_table& t = game_text_table("summon_texts");
  if (const std::string* prefix = t.find("prefix", column)) summon_string = *prefix;
  if (num < 0 || num >= summon_roster::kCount) return;
  const std::string* name = t.find("name_" + std::to_string(num), column);
  const std::string* head = t.find("head", column);
  const std::string* tail = t.find("tail", column);
  if (name == nullptr || head == nullptr || tail == nullptr) return;
  const summon_roster::summon_row& r = summon_roster::roster()[std::size_t(num)];
  summon_name_string = *name;
  summon_skill_string = filled(*head, "{combo}", r.show_combo) + std::to_string(summon_roster::attack_of(gs, num)) +
                        summon_atk_2_string + filled(*tail, "{sec}", r.speed);
}

void text_script::archive_info_text_set(std::string_view key) {
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  if (const std::string* goal = game_text_table("archive_goals").find(key, column)) {
    gs.archive.archive_info_text = *goal;
  }
}

}  // namespace qm
