// A player who picks a language of another script sees no English word on the village or in any of its
// panels: every caption, button and panel line comes from the language's texts. The only Latin words left are
// the ones the game writes the same in every language (the stage and level lines, the fever banner) and the
// language buttons, each named in its own language.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/text.hpp"
#include "game/core/home_ui_script.hpp"
#include "game/scenes/village_layout.hpp"
#include "tests/game/village/village_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm::testing {

namespace {

// Words the game shows as they are in every language (and "Combo", "BGM", which those languages use too).
const std::regex& kept_words() {
  static const std::regex r("STAGE|LEVEL|EXP|FEVER|PROLOGUE|ATK|HP|Lv|Combo|BGM");
  return r;
}
const std::regex& english_word() {
  static const std::regex r("[A-Za-z]{3,}");
  return r;
}

// The status screen's value column writes its units ("Hit/sec", "sec") the same in every language.
bool is_kept_as_it_is(std::string_view name) { return name == "state_text_2_Text"; }

bool is_language_button(std::string_view name) {
  return name.substr(0, 4) == "btn_" && name.size() > 5 && name.substr(name.size() - 5) == "_text" &&
         (name.find("english") != std::string_view::npos || name.find("france") != std::string_view::npos ||
          name.find("german") != std::string_view::npos || name.find("indonesia") != std::string_view::npos ||
          name.find("italy") != std::string_view::npos || name.find("poland") != std::string_view::npos ||
          name.find("portugal") != std::string_view::npos || name.find("spain") != std::string_view::npos ||
          name.find("turky") != std::string_view::npos);
}

}  // namespace

class no_english_left : public village_fixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // Every text object of the scene (shown or not) whose text still has an English word, as "object | text".
  std::set<std::string> english_texts() {
    std::set<std::string> out;
    for (const auto& o : h.current()->objects()) {
      const auto* t = o->get_component<eng::ui_text>();
      if (t == nullptr || is_language_button(o->name()) || is_kept_as_it_is(o->name())) continue;
      const std::string rest = std::regex_replace(t->plain_text(), kept_words(), "");
      if (std::regex_search(rest, english_word())) out.insert(o->name() + " | " + t->plain_text());
    }
    return out;
  }
};

TEST_P(no_english_left, TheVillageAndEveryPanelSpeakTheChosenLanguage) {
  const char* code = GetParam();
  // Every building open (the dark merchant's too), so every panel can be opened.
  constexpr std::string_view panels[] = {
      pop::weapon,  pop::blacksmith, pop::cloth, pop::dungeon, pop::shop,  pop::artifact, pop::archive,
      pop::dark,    pop::summon,     pop::option, pop::state,  pop::revival, pop::end_pop, weapon_upgrade_panel,
      forge_select_panel};
  for (const std::string_view panel : panels) {
    start([code](eng::kv_store& st) {
      st.set_string("LANGUAGE_STRING", code);
      st.set_int("EVENT_OK_COUNT", 400);
      st.set_int("STAGE_NUM", 400);
    });
    ASSERT_TRUE(village_open_pop(gs, *h.current(), panel)) << panel;
    h.frames(3);
    for (const std::string& left : english_texts()) {
      ADD_FAILURE() << code << ", " << panel << ": " << std::regex_replace(left, std::regex("\n"), " / ");
    }
    h.scenes().unload();
    gs.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(OtherScripts, no_english_left, ::testing::Values("KOREA", "RUSIA", "EGYPT", "JAPAN"));

}  // namespace qm::testing
