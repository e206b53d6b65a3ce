// The fifteen interface text sets: one family that differs only in its constants (the table below) and
// in the texts of data/texts/interface_labels.tsv; and the language buttons that apply them.
#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/small_components.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_fonts.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {

// The sets' codes by button number: code n - 1 is button n's. Each set's relic language is the dark
// merchant's (dark_shop_script::relic_language).
constexpr std::string_view kTextSets[text_script::kLanguageButtons] = {
    "ENGLISH", "KOREA", "RUSIA",  "GERMANY", "FRANCE",   "ITALY",  "CHINA",    "TAIWAN",
    "JAPAN",   "POLAND", "SPAIN", "PORTUGAL", "TURKEY", "INDONESIA", "EGYPT",
};

// The notice a button carries, written in the language it switches to.
constexpr text_script::language_notice kNotices[] = {
    {"Die Übersetzung ist noch nicht perfekt.\nWillst du wechseln?", "Ja.", "Nein."},
    {"La traduction n'est pas encore parfaite.\nVoulez-vous changer?", "Oui", "Non"},
    {"La traduzione non è ancora perfetta.\nVuoi cambiare?", "Sì.", "No."},
    {"翻译并不完美。\n你想切换吗？", "是", "否"},
    {"翻譯並不完美。\n你想切換嗎？", "是", "否"},
    {"まだ翻訳が完璧ではない。\nそれでも切り替えますか？", "はい。", "いいえ。"},
    {"Tłumaczenie nie jest jeszcze doskonałe.\nCzy chcesz się przełączyć?", "Tak", "Nie"},
    {"La traducción aún no es perfecta.\n¿Quieres cambiar?", "Sí", "No"},
    {"A tradução ainda não é perfeita.\nVocê quer mudar?", "Sim", "Não"},
    {"Çeviri henüz mükemmel değil.\nGeçmek ister misin?", "Evet", "Hayır"},
    {"Terjemahan belum sempurna.\nApakah Anda ingin beralih?", "Ya", "Tidak"},
};
// The first and last buttons with a notice. kNotices is indexed by num - 4, so its entries must
// stay in button order from 4 to 14: button 9 (JAPAN) reads entry 5.
constexpr int kFirstNoticeButton = 4;
constexpr int kLastNoticeButton = 14;

// Guards the index into kNotices; in btn_language_select it also turns away 0, the value that
// stands for no pending choice.
bool has_notice(int num) { return num >= kFirstNoticeButton && num <= kLastNoticeButton; }

}  // namespace

// Exact, case-sensitive search. Buttons count from 1, which leaves 0 free to mean no match:
// "KOREA" is found in entry 1 and gives 2.
int text_script::language_button(std::string_view code) {
  for (int n = 1; n <= kLanguageButtons; ++n) {
    if (kTextSets[n - 1] == code) return n;
  }
  return 0;
}

text_script::language_notice text_script::language_notice_for(int num) {
  return has_notice(num) ? kNotices[num - kFirstNoticeButton] : language_notice{};
}

// The code is checked before anything is written, so a false return leaves the previous language
// whole and start() can go on to the device's language.
bool text_script::apply_language(std::string_view code) {
  const int button = language_button(code);
  if (button == 0) return false;
  // From here on the table's own entry is used: start() passes a view of gs.text.language_string,
  // the very string the next line rewrites.
  const std::string_view set = kTextSets[button - 1];
  gs.text.language_string.assign(set);
  btn_language_set(button);
  set_text_language(set);
  interface_targets targets;
  targets.labels = ui_labels;
  // These three texts are plain strings rather than labels, so they are handed over by address to
  // be rewritten in place.
  targets.use_lv_no = &use_lv_no;
  targets.king_sword_name = &gs.text.king_sword_name;
  targets.pet_sin_name = &gs.text.pet_sin_name;
  apply_interface_texts(text_column(set), targets);
  // A copy takes its text from the table by id, not from the label it mirrors, so it is filled
  // even where that label is null.
  for (const auto& [id, to] : ui_label_copies) {
    if (to != nullptr) to->set_text(label_text(id, text_column(set)));
  }
  blacksmith_make_end_text_view();
  // The artifact panel reads the code just written; the relics come last.
  item_texts_refresh();
  return true;
}

// Each of these drops apply_language's result, so a literal spelled differently from its kTextSets
// entry would silently change nothing; "RUSIA" is the spelling the table holds.
void text_script::text_english_set() { apply_language("ENGLISH"); }
void text_script::text_korea_set() { apply_language("KOREA"); }
void text_script::text_rusia_set() { apply_language("RUSIA"); }
void text_script::text_germany_set() { apply_language("GERMANY"); }
void text_script::text_france_set() { apply_language("FRANCE"); }
void text_script::text_italy_set() { apply_language("ITALY"); }
void text_script::text_china_set() { apply_language("CHINA"); }
void text_script::text_taiwan_set() { apply_language("TAIWAN"); }
void text_script::text_japan_set() { apply_language("JAPAN"); }
void text_script::text_poland_set() { apply_language("POLAND"); }
void text_script::text_spain_set() { apply_language("SPAIN"); }
void text_script::text_portugal_set() { apply_language("PORTUGAL"); }
void text_script::text_turkey_set() { apply_language("TURKEY"); }
void text_script::text_indonesia_set() { apply_language("INDONESIA"); }
void text_script::text_egypt_set() { apply_language("EGYPT"); }

void text_script::language_set_pop_open(int num) {
  if (!has_notice(num)) return;
  // Stored before the call at the end, because btn_language_select takes the choice from this
  // field and not from an argument.
  language_set_pop_select_int = num;
  const language_notice& n = kNotices[num - kFirstNoticeButton];
  if (language_set_pop_text != nullptr) language_set_pop_text->set_text(n.line);
  if (language_set_pop_text_yes != nullptr) language_set_pop_text_yes->set_text(n.yes);
  if (language_set_pop_text_no != nullptr) language_set_pop_text_no->set_text(n.no);
  btn_language_select();
}

// The pending choice is not cleared here, so another call applies the same set again until
// language_set_pop_close puts it back to 0. A choice of 7 reads entry 6, CHINA.
void text_script::btn_language_select() {
  if (language_set_pop != nullptr) language_set_pop->set_active(false);
  if (has_notice(language_set_pop_select_int)) apply_language(kTextSets[language_set_pop_select_int - 1]);
}

void text_script::language_set_pop_close() {
  if (language_set_pop != nullptr) language_set_pop->set_active(false);
  language_set_pop_select_int = 0;
}

void text_script::btn_language_set(int num) {
  if (btn_english_sprite_script == nullptr) return;
  const std::string& off = btn_english_sprite_script->at(0);
  // Every button is reset first, so the earlier selection need not be remembered; the chosen one
  // then gets the second sprite.
  for (eng::ui_image* img : btn_language_Image) {
    if (img != nullptr) img->set_sprite(off);
  }
  if (num >= 1 && num <= kLanguageButtons) {
    if (eng::ui_image* img = btn_language_Image[std::size_t(num - 1)]) img->set_sprite(btn_english_sprite_script->at(1));
  }
}

}  // namespace qm
