// The forge's and the armory's text lookups: forge item names, armor names with their effect lines, and
// the forge's shortage message. Each reads one text table by key and language; a code outside the
// fifteen writes nothing, except the forge item name, which is then emptied.
#include <charconv>

#include "engine/ui/text.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {

// The digits of n, in a buffer the caller keeps.
std::string_view digits(int n, char (&buf)[12]) {
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
  (void)ec;
  return {buf, std::size_t(end - buf)};
}

}  // namespace

void text_script::sword_make_name_chk(int num) {
  // A number without an item (a stored recipe number gone bad) or an unknown code names nothing rather
  // than the item looked up before.
  const std::string* name = nullptr;
  const int column = text_column(gs.text.language_string);
  if (num >= 1 && num <= 71 && num != 62 && column >= 0) {
    char buf[12];
    name = game_text_table("forge_item_names").find(digits(num, buf), column);
  }
  if (name != nullptr) {
    gs.text.sword_make_name_string = *name;
  } else {
    gs.text.sword_make_name_string.clear();
  }
}

void text_script::set_text_armor_name(int num) {
  if (num < 0 || num > 22) return;
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  const text_table& t = game_text_table("armor_texts");
  char buf[12];
  const std::string n(digits(num, buf));
  const std::string* name = t.find("name_" + n, column);
  const std::string* skill = t.find("skill_" + n, column);
  if (name == nullptr || skill == nullptr) return;
  armor_name_string = *name;
  armor_skill_string = *skill;
}

void text_script::blacksmith_no_cost_text_view() {
  if (gs.text.blacksmith_no_cost_what != 1 && gs.text.blacksmith_no_cost_what != 2) return;
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  const std::string* text =
      game_text_table("forge_notices").find(gs.text.blacksmith_no_cost_what == 1 ? "no_iron" : "no_gem", column);
  if (text != nullptr && blacksmith_no_cost != nullptr) blacksmith_no_cost->set_text(*text);
}

void text_script::blacksmith_make_end_text_view() {
  const int column = text_column(gs.text.language_string);
  if (column < 0 || blacksmith_make_end_text == nullptr) return;
  if (const std::string* text = game_text_table("forge_notices").find("done", column)) {
    blacksmith_make_end_text->set_text(*text);
  }
}

}  // namespace qm
