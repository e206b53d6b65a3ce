/*
 * Builds the language grid of the options panel and connects the scene's labels to the text
 * component. One table drives the grid: a row supplies the object name, the caption and, for some
 * languages, the member function that a press calls directly; the other rows open a confirmation
 * pop-up with their number. The wiring step walks the interface text ids, translates each into the
 * object name the scene uses, and stores the label found there. It finds only what already exists,
 * so it has to run after the builders that create the labels.
 */
#include "game/scenes/language_buttons.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/ui/ui.hpp"
#include "game/content/small_components.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"

namespace qm {

using namespace ui_build;

namespace {

struct language_button_def {
  const char* object;  // the image is text_script::btn_language_Image[n - 1], n the row's place from 1
  const char* name;    // the language, as its speakers write it
  void (text_script::*set)();  // a button without a notice applies its set at once
};

// The row order is the language number: row n supplies the number passed to language_set_pop_open
// and the slot n - 1 in btn_language_Image, so moving a row changes both. The row count must match
// kLanguageButtons: a surplus row does not compile, while a lacking one leaves null names that the
// builder would turn into strings.
constexpr language_button_def kButtons[text_script::kLanguageButtons] = {
    {"btn_english", "English", &text_script::text_english_set},
    {"btn_korea", "한국어", &text_script::text_korea_set},
    {"btn_rusia", "Русский", &text_script::text_rusia_set},
    {"btn_german", "Deutsch", nullptr},
    {"btn_france", "Français", nullptr},
    {"btn_italy", "Italiano", nullptr},
    {"btn_china", "简体中文", nullptr},
    {"btn_taiwan", "繁體中文", nullptr},
    {"btn_japan", "日本語", nullptr},
    {"btn_poland", "Polski", nullptr},
    {"btn_spain", "Español", nullptr},
    {"btn_portugal", "Português", nullptr},
    {"btn_turky", "Türkçe", nullptr},
    {"btn_indonesia", "Indonesia", nullptr},
    {"btn_egypt", "العربية", &text_script::text_egypt_set},
};

// The grid under the games row: five buttons a row, three rows, each tall enough to keep its caption clear of
// the outline.
constexpr float heading_y = -100.0f;
constexpr float first_row_y = -185.0f;
constexpr float row_pitch = 88.0f;
// Neighbouring buttons are 10 units apart across (196 - 186) and 8 down (88 - 80). The outer
// columns are centred at -392 and 392, so the grid reaches 485 units to either side.
constexpr float column_pitch = 196.0f;
constexpr float button_w = 186.0f;
constexpr float button_h = 80.0f;

// The scene's name of a label the panels name in their own way.
std::string scene_name_of(std::string_view id) {
  static constexpr std::pair<std::string_view, std::string_view> renamed[] = {
      {"sword_upgrade_btn_text", "weapon_upgrade_btn_text"},
      // The weapon panel has one close button, which both of its labels name.
      {"btn_weapon_pop_close_text", "sword_pop_close"},
      {"collect_text_weapon", "weapon_collect_caption"},
      {"collect_text_armor", "armor_collect_caption"},
      {"collect_text_summon", "summon_collect_caption"},
      {"dungeon_bottom_info_text", "dungeon_info_text"},
      {"dungeon_text_info_1", "dungeon_info_text_1"},
      {"dungeon_text_info_2", "dungeon_info_text_2"},
      {"dungeon_no_money_text_1", "dungeon_no_cost_text_1"},
      {"dungeon_no_money_text_2", "dungeon_no_cost_text_2"},
      {"adven_get_1_text", "adven_reward_1_text"},
      {"adven_get_2_text", "adven_reward_2_text"},
      {"adven_get_3_text", "adven_reward_3_text"},
      // The auto-play offer, its refusal and the bar shown while it plays.
      {"auto_play_text_1", "auto_play_pop_title"},
      {"auto_play_text_2", "auto_play_pop_text"},
      {"auto_play_ing_text", "auto_play_text_1"},
      {"auto_play_ing_text_2", "auto_play_text_2"},
      {"btn_auto_start_text", "auto_play_btn_text"},
      {"btn_auto_pop_close_text", "auto_play_pop_close_text"},
      {"auto_no_pop_text", "auto_play_no_pop_text"},
      {"btn_auto_no_text", "auto_play_no_pop_close_text"},
  };
  // The first match returns at once and its result is not looked up again. That matters because
  // some names stand on both sides: auto_play_ing_text becomes auto_play_text_1, which as an id of
  // its own becomes auto_play_pop_title.
  for (const auto& [from, to] : renamed) {
    if (id == from) return std::string(to);
  }
  // Numbered families: the box's caption.
  static constexpr std::array<std::array<std::string_view, 4>, 3> families = {{
      {"armor_use_text_", "", "armor_box_", "_btn_text"},
      {"summon_use_text_", "", "summon_box_", "_btn_text"},
      {"archive_item_", "_btn_text", "archive_", "_btn_text"},
  }};
  for (const auto& f : families) {
    // The strict size test comes first: it keeps the subtractions from wrapping below zero and
    // leaves at least one character for the number, since an empty one would pass the digit test.
    // For example, archive_item_12_btn_text has 24 characters, 13 of prefix and 9 of suffix, which
    // leaves "12" and gives archive_12_btn_text.
    if (id.size() > f[0].size() + f[1].size() && id.substr(0, f[0].size()) == f[0] &&
        id.substr(id.size() - f[1].size()) == f[1]) {
      const std::string_view n = id.substr(f[0].size(), id.size() - f[0].size() - f[1].size());
      if (n.find_first_not_of("0123456789") == std::string_view::npos) {
        return std::string(f[2]) + std::string(n) + std::string(f[3]);
      }
    }
  }
  // An id that no rule matches, including a family prefix followed by something other than digits,
  // is already the object's name.
  return std::string(id);
}

}  // namespace

void build_language_buttons(eng::scene& s, eng::scene_object* body, eng::scene_object* pops, text_script* text) {
  label(s, "language_setting_text", body, label_text(ui_label::language_setting_text), 0, heading_y, 700, 50, 40);
  sprite_script& looks_list = looks(*body, "btn_english_sprite_script");
  for (int n = 1; n <= text_script::kLanguageButtons; ++n) {
    const language_button_def& d = kButtons[n - 1];
    // Five to a row, counted from 0: n = 8 gives column 2 and row 1, so x = 0 and y = -185 - 88 =
    // -273.
    const int column = (n - 1) % 5;
    const int row = (n - 1) / 5;
    // English, Korean, Russian and Arabic switch at once; the others go through the notice.
    std::function<void()> press;
    // Without a text component the handler stays empty and the button is only drawn. The handlers
    // keep the raw pointer, so the component must live as long as the buttons can be pressed.
    if (text != nullptr && d.set != nullptr) {
      press = [text, set = d.set] { (text->*set)(); };
    } else if (text != nullptr) {
      press = [text, n] { text->language_set_pop_open(n); };
    }
    built_button b = button(s, d.object, body, looks_list.at(0), column_pitch * float(column - 2),
                            first_row_y - row_pitch * float(row), button_w, button_h, std::move(press),
                            std::string(d.object) + "_text", d.name, ink);
    if (text != nullptr) text->btn_language_Image[std::size_t(n - 1)] = b.img;
  }
  if (text == nullptr) return;
  text->btn_english_sprite_script = &looks_list;

  // The buttons above can refer to this pop-up before it exists, because their handlers run only
  // on a press.
  built_panel pop = panel(s, "language_set_pop", pops, 0, 0, 800, 520, "", "", true, "ui_panel_small");
  text->language_set_pop = pop.root;
  text->language_set_pop_text = &label(s, "language_set_pop_text", pop.body, "", 0, 90, 700, 180, 44);
  // The yes answer passes no language number; the text component was given it as n when the notice
  // opened.
  text->language_set_pop_text_yes =
      button(s, "language_set_pop_yes", pop.body, "ui_button_green", -170, -160, 280, 110,
             [text] { text->btn_language_select(); }, "language_set_pop_text_yes", "")
          .caption;
  text->language_set_pop_text_no =
      button(s, "language_set_pop_no", pop.body, "ui_button_red", 170, -160, 280, 110,
             [text] { text->language_set_pop_close(); }, "language_set_pop_text_no", "")
          .caption;
}

void wire_interface_labels(eng::scene& s, text_script& text) {
  for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
    // Entries that are plain strings have no label to find, and their slot in ui_labels is left as
    // it was.
    if (is_interface_string(ui_label(i))) continue;
    eng::scene_object* o = s.find(scene_name_of(kInterfaceTextIds[i]));
    // A label the scene lacks is stored as null, so whoever walks ui_labels must test each entry.
    text.ui_labels[i] = o != nullptr ? o->get_component<eng::ui_text>() : nullptr;
  }
  // Elements that have no label of their own and show another's.
  static constexpr std::pair<std::string_view, ui_label> copies[] = {
      {"btn_blacksmith_pop_close_text", ui_label::dungeon_close_btn_text},
      {"dungeon_info_close_text", ui_label::dungeon_close_btn_text},
      {"dark_item_no_text", ui_label::shop_no_gem_text},
      {"dark_get_btn_text", ui_label::shop_no_gem_btn_text},
      {"cloud_show_pop_title", ui_label::cloud_show_text},
      {"cloud_show_ok_text", ui_label::btn_option_ok_text},
  };
  // Emptied first so that wiring again does not list the same copies twice.
  text.ui_label_copies.clear();
  for (const auto& [name, id] : copies) {
    eng::scene_object* o = s.find(name);
    eng::ui_text* t = o != nullptr ? o->get_component<eng::ui_text>() : nullptr;
    // Unlike ui_labels, this list is not indexed by id, so a missing element is simply left out
    // and no null gets in.
    if (t != nullptr) text.ui_label_copies.emplace_back(id, t);
  }
}

}  // namespace qm
