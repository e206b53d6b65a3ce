#include "game/texts/text_script.hpp"

#include <charconv>

#include "engine/core/app_options.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/services/device.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/text.hpp"
#include "game/state/state_fields.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/speaker_names.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

void text_script::start() {
  load_text_tables();
  eng::engine_context& ctx = eng::context();
  if (ctx.store != nullptr) state::load_rows(gs, state::by_text, *ctx.store);
  // A language given on the command line speaks for this run, over the stored one, as on the title.
  if (const std::string& forced = eng::app_options::current().language_override; is_language_code(forced)) {
    gs.text.language_string = forced;
  }
  const std::string iso = ctx.dev != nullptr ? ctx.dev->system_language() : std::string();
  eng::log::debug("systemLanguage = " + std::string(eng::language_name(iso)));
  // A stored text that is none of the codes may be any bytes of any length: the log gets its start.
  const bool a_code = gs.text.language_string.empty() || is_language_code(gs.text.language_string);
  eng::log::debug("language_string = " + (a_code ? gs.text.language_string : gs.text.language_string.substr(0, 40) + "..."));
  if (!apply_language(gs.text.language_string)) {
    // Nothing stored, or a text that is no code (an edited or damaged save): the device's language
    // decides, and English where the game has no set for it; the next save stores the code chosen.
    if (!a_code) eng::log::warn("the stored language is not one of the game's: the device's language is used");
    apply_language(language_code_for_device(iso));
  }
  stage_view_ani_step = 2.0f;
  stage_view_ani_step_2 = 2.0f;
  stage_num_set();
}

void text_script::name_string_set(std::string_view key) {
  if (pop_right_down) pop_right_down();
  const speaker_row* row = find_speaker(key);
  if (row == nullptr) {
    // A key the story data should not hold: an unnamed plate, never the previous speaker's name.
    eng::log::warn("no speaker named \"" + std::string(key) + "\"");
    name_string = "???";
    return;
  }
  if (row->bubble == kBubbleHigh && pop_right_up) pop_right_up();
  if (row->key == "?") {
    name_string = "???";  // an unnamed speaker, in every language
    return;
  }
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    if (gs.text.language_string == kLanguageCodes[i]) {
      name_string.assign(row->names[i]);
      return;
    }
  }
}

void text_script::sword_name_chk(int num) {
  if (num < 0 || num > 71) return;
  if (num == 62) {
    gs.text.sword_name_string = gs.text.king_sword_name;
    return;
  }
  const int column = text_column(gs.text.language_string);
  if (column < 0) return;
  char key[4];
  const auto [end, ec] = std::to_chars(key, key + sizeof key, num);
  (void)ec;
  const std::string_view k(key, std::size_t(end - key));
  if (const std::string* name = game_text_table("weapon_names").find(k, column)) gs.text.sword_name_string = *name;
}

}  // namespace qm
