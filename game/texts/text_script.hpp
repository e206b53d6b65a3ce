// The localisation component. Here: the current language code, chosen when the scene starts from the
// stored code or else the device's language, the battle HUD's stage label and the stage banner with the
// story titles, and the item, weapon and speaker names.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/texts/interface_label_ids.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class ui_image;
class ui_text;
}

namespace qm {

class sprite_script;

inline constexpr std::string_view kUseLvNoEnglish = "Player level is low!! Lv : ";

class text_script : public game_component {
 public:
  using game_component::game_component;

  void start() override;
  // Applies the text set of a code (language_sets.cpp): the code, its button, every interface label, the
  // three strings, the artifact panel and, last, the dark merchant's relics. False (nothing written) for
  // any text that is not one of the fifteen codes.
  bool apply_language(std::string_view code);

  // Language sets and buttons (language_sets.cpp). One text set per code, all through apply_language.
  void text_english_set();
  void text_korea_set();
  void text_rusia_set();
  void text_germany_set();
  void text_france_set();
  void text_italy_set();
  void text_china_set();
  void text_taiwan_set();
  void text_japan_set();
  void text_poland_set();
  void text_spain_set();
  void text_portugal_set();
  void text_turkey_set();
  void text_indonesia_set();
  void text_egypt_set();
  // The press of language buttons 4..14: fills the translation notice in the language being chosen and
  // switches at once (the notice is never shown); any other number does nothing.
  void language_set_pop_open(int num);
  // Hides the notice and applies the pending choice (4..14; other values apply nothing).
  void btn_language_select();
  // Hides the notice and clears the pending choice.
  void language_set_pop_close();
  // Marks button num (1..15) selected and every other one unselected; other numbers mark none.
  void btn_language_set(int num);
  // The button of a code (1 English .. 15 Arabic), 0 for any other text.
  static int language_button(std::string_view code);
  // The translation notice of a button (line, yes, no); empty texts for a button without one.
  struct language_notice {
    std::string_view line, yes, no;
  };
  static language_notice language_notice_for(int num);

  static constexpr int kLanguageButtons = 15;
  // btn_english_Image, btn_korea_Image, btn_rusia_Image, btn_german_Image, btn_france_Image,
  // btn_italy_Image, btn_china_Image, btn_taiwan_Image, btn_japan_Image, btn_poland_Image, btn_spain_Image,
  // btn_portugal_Image, btn_turky_Image, btn_indonesia_Image, btn_egypt_Image: button n at n - 1.
  std::array<eng::ui_image*, kLanguageButtons> btn_language_Image{};
  // The buttons' two looks: 0 unselected, 1 selected.
  sprite_script* btn_english_sprite_script = nullptr;
  eng::scene_object* language_set_pop = nullptr;
  eng::ui_text* language_set_pop_text = nullptr;
  eng::ui_text* language_set_pop_text_yes = nullptr;
  eng::ui_text* language_set_pop_text_no = nullptr;
  int language_set_pop_select_int = 0;
  // Every interface label by its id (interface_label_ids.hpp); null for the strings.
  std::array<eng::ui_text*, kInterfaceTextCount> ui_labels{};
  // Elements without a label of their own that show another element's label (the forge's close button shows
  // the pop-ups' "Close"): each set writes them after the labels.
  std::vector<std::pair<ui_label, eng::ui_text*>> ui_label_copies;
  // The item texts a language switch rewrites (item_refresh.cpp): weapon 62's name, every row of the
  // artifact panel (the revival necklace's too), the shop's purchase label and, with it, the dark
  // merchant's relic texts and buy buttons.
  void item_texts_refresh();
  // The artifact panel's rows, and the dark merchant's relic texts and buy buttons given the purchase label
  // (the scene connects them; skipped while empty).
  std::function<void()> treasure_text_set;
  std::function<void(const std::string& purchase_label)> dark_item_name_set;
  eng::ui_text* shop_buy_btn_ok_text = nullptr;
  // Stage label and banner (stage_texts.cpp).
  // The HUD's stage label: "STAGE <stage> - <wave>", or "PROLOGUE" while the prologue runs.
  void stage_num_set();
  // Shows the stage banner for the current stage and wave: writes its number line and title line, then
  // slides it in and out, or at the boss wave plays the boss effect instead. A banner still on its way is
  // stopped and parked first, so two banners never fight over the same objects.
  void stage_text_view();
  // The banner's slide: the number eases in at once and the title 0.2 s later; they stay 1.5 s on a
  // stage's first wave (1 s on later waves, whose title line it empties), slide out 0.2 s apart and are
  // parked again 1 s later (2.9 s or 2.4 s in all, in game time).
  eng::sequence stage_view_ani_corou();
  // Writes the current stage's story title in the current language into stage_name while its story is
  // still ahead (stages 1 and 501 always, stage 1000 until the fourth pet is won), else the empty text;
  // a stage without a title or a code outside the fifteen also writes the empty text.
  void stage_name_language_set();
  // Moves the banner: parked off to the right while both steps are 2, easing in at 1, sliding out to the
  // left below 1.
  void update() override;
  // Writes the speaker's name for a key in the current language into name_string (unchanged for a key
  // without a row or a code without a text), and moves the dialog's right bubble: down on every call,
  // up again for the speakers who talk from above.
  void name_string_set(std::string_view key);

  // Writes weapon num's name (0..71) in the current language into sword_name_string; weapon 62 takes
  // king_sword_name. A number outside 0..71 or a code outside the fifteen leaves it unchanged; a name not
  // yet translated shows the English one.
  void sword_name_chk(int num);

  // Writes the forge item name of weapon num's recipe (1..71 except 62: the weapon's broken form) in the
  // current language into sword_make_name_string; any other number, or a code outside the fifteen, writes
  // the empty text, so a label never shows the previous item's name.
  void sword_make_name_chk(int num);
  // Writes armor num's name and effect line (0..20 the hero's armors, 21 and 22 the companions') in the
  // current language into armor_name_string and armor_skill_string; other numbers or codes write nothing.
  void set_text_armor_name(int num);
  // Writes the forge's shortage message for blacksmith_no_cost_what (1 iron, 2 gems) into the forge's
  // text; any other value writes nothing.
  void blacksmith_no_cost_text_view();
  // Writes the forge's result line ("Forging complete!") in the current language; a language switch does too.
  void blacksmith_make_end_text_view();
  std::string armor_name_string;
  std::string armor_skill_string;
  eng::ui_text* blacksmith_no_cost = nullptr;
  eng::ui_text* blacksmith_make_end_text = nullptr;
  // Artifact texts (item_texts.cpp). Writes artifact num's name and its two effect lines, with the values of
  // its current level, into gs.treasure.treasure_name_string, treasure_skill_1_string and
  // treasure_skill_2_string (the second empty for an artifact with one line); num 0 is the revival necklace,
  // whose values come from the revival count (also kept in rebirth_bonus). Numbers 1..24 and 27..33 and 0
  // only; other numbers and codes outside the fifteen leave the strings unchanged. Names and lines come from
  // data/texts/artifact_names.tsv and artifact_lines.tsv; a value past what the stats hold is kept to it.
  void treasure_name_string(int num);
  // The artifact panel's top-line labels into gs.treasure.top_hp_text and top_d_text.
  void treasure_top_total_text_string_set();
  // The artifact panel's notice into gs.treasure.treasure_no_text_string: 1 not enough gems, 2 more
  // artifacts after stage 500, 3 every artifact acquired; other values leave it unchanged.
  void treasure_no_text_string_set(int what);
  // Summon texts (summon_texts.cpp). Writes the percent marker ("% X2" with the summon relic, else "%") and the
  // reward box's prefix on every call, then, for num 0..14, summon num's name and its two-line skill text (the
  // combo at which it joins, its attack percent at its current level, the seconds between strikes). A code
  // outside the fifteen writes only the marker; other numbers leave the name and the skill unchanged.
  void set_text_summon_name(int num);
  std::string summon_atk_2_string;
  std::string summon_string;
  std::string summon_name_string;
  std::string summon_skill_string;
  // Writes the achievement goal of a key ("3_2": track 3, step 2; "100": a complete track) in the current
  // language into gs.archive.archive_info_text; any other key or code leaves it unchanged.
  void archive_info_text_set(std::string_view key);

  std::string name_string;
  // The revival value the revival necklace's second line shows.
  int rebirth_bonus = 0;
  // The start of the weapon screens' level-lock notice; the level needed follows it.
  std::string use_lv_no = std::string(kUseLvNoEnglish);
  // The story's right bubble lowered and raised for the speaker looked up (the scene connects them to the
  // director; skipped while empty).
  std::function<void()> pop_right_down;
  std::function<void()> pop_right_up;
  // The boss banner plays at the boss wave in place of the stage banner.
  std::function<void()> boss_effect_show;

  eng::ui_text* stage_num_text_Text = nullptr;
  // The stage banner: its number line and title line, the objects that carry them and slide, and the
  // title's picture, which shows only while the title line has a text.
  eng::ui_text* stage_num = nullptr;
  eng::ui_text* stage_name = nullptr;
  eng::scene_object* stage_num_obj = nullptr;
  eng::scene_object* stage_name_obj = nullptr;
  eng::scene_object* stage_name_plate = nullptr;
  // Motion of the banner's number and title: 2 parked, 1 easing in, 0 and below sliding out (the value
  // is the slide's speed, in units per 1/60 s). A fresh component starts parked.
  float stage_view_ani_step = 2.0f;
  float stage_view_ani_step_2 = 2.0f;

 private:
  void stage_banner_park();
  eng::cancel_token stage_view_token_;
};

}  // namespace qm
